// The construction drawing as the user reaches it: the job opened through the
// job reader, calculated, the drawing's window opened by the results command,
// its DXF and print commands used from the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "drawings/Disegno.h"
#include "drawings/gui/StampaQt.h"
#include "drawings/gui/TDlgCadEsecOGL.h"
#include "engine/Calcoli.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/TabellaStringhe.h"
#include "frame/DatiCad.h"
#include "model/DatiSoll.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/Testo.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/BoxReale.h"

namespace fs = std::filesystem;

namespace {

struct DisegnoEsecutivo : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato metodo;
    Quarvo2Base w;
    FinestraProva l;

    void SetUp() override {
        metodoCalcolo = 1;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        l.esecutivoVero = true;
        l.avvia();
        // The job reader on the running window, whose objects stay those it made.
        l.cartellaLavoro = w.cartellaLavoro;
        l.fileLavoro = w.fileLavoro;
        l.nomeLavoro = w.nomeLavoro;
        l.inizializzaLavoro();
        ASSERT_EQ(l.caricaLavoro(), 1);
        l.datiCad->creaSempreDxf = 0;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_TRUE(fs::exists(l.cartellaLavoro + "risult.ris"));
        // The once-per-installation mouse hint belongs to another test.
        l.creaFileSegnale(TDlgCadEsecOGL::kFileSegnaleMouse);
        r.boxes.clear();
    }

    // Runs `azione` on the drawing's window once it shows with its view, then
    // closes it with its own command; false when it never showed.
    bool nellaFinestra(std::function<void(TDlgCadEsecOGL&)> azione) {
        bool vista = false;
        int attese = 0;
        auto* attesa = new QTimer(&l);
        attesa->setInterval(10);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            auto* f = dynamic_cast<TDlgCadEsecOGL*>(QApplication::activeModalWidget());
            if (++attese > 500) {  // never showed: the test fails, the run goes on
                attesa->stop();
                attesa->deleteLater();
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* g = dynamic_cast<TDlgCadEsecOGL*>(t)) g->close();
                return;
            }
            if (f == nullptr || !f->isVisible()) return;
            if (f->OpenGLLumoPanelEsec != nullptr && !f->OpenGLLumoPanelEsec->contestoPronto() && attese < 200) return;
            attesa->stop();
            attesa->deleteLater();
            vista = true;
            azione(*f);
            f->barre->voce("MnCadFileExit_1")->trigger();
        });
        attesa->start();
        l.premi("MnRisulEsec");
        return vista;
    }
};

int pixelNonDiSfondo(const QImage& img, Colore sfondo) {
    const QRgb s = qRgb(int(sfondo & 0xFF), int((sfondo >> 8) & 0xFF), int((sfondo >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (s & 0xFFFFFF)) ++n;
    return n;
}

TEST_F(DisegnoEsecutivo, ResultsCommandShowsTheDrawingAndItsDxfCommandWritesIt) {
    const std::string dxf = t.file("esecutivo.dxf");
    l.percorsoSalva = dxf;
    int disegnati = -1;
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
        EXPECT_EQ(l.disegno->fdcogl, f.dispositivo());
        if (f.OpenGLLumoPanelEsec != nullptr) {
            QApplication::processEvents();
            disegnati = pixelNonDiSfondo(f.OpenGLLumoPanelEsec->grabFramebuffer(), f.coloreFinestra);
        }
        f.barre->voce("MnCadFileDxf")->trigger();
    });
    for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
    ASSERT_TRUE(vista);
    EXPECT_GT(disegnati, 100) << "the drawing shows on the panel";
    EXPECT_FALSE(r.mostrata(11891));  // no longer "not available"
    EXPECT_FALSE(r.mostrata(10343));
    // Leaving the drawing empties it; nothing points at the closed window.
    EXPECT_EQ(l.disegno->listaLinee()->numeroElementi(), 0);
    EXPECT_EQ(l.disegno->fdcogl, nullptr);
    EXPECT_EQ(l.modoVista, 1);
    // The file chosen in the dialog holds the section in its own coordinates.
    EXPECT_NE(std::find(l.registro.begin(), l.registro.end(), "salva:Esporta disegno Dxf"), l.registro.end());
    ASSERT_TRUE(fs::exists(dxf));
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(dxf));
    for (const char* n : {"CLS", "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1", "P1", "P5"})
        EXPECT_EQ(x.record("LAYER", n).size(), 1u) << n;
    EXPECT_TRUE(x.record("LAYER", "BORDOANTEPRIMA").empty());
    EXPECT_EQ(x.entitaPerLayer["LINE@CLS"], 4);
    EXPECT_EQ(x.entitaPerLayer["CIRCLE@BARRE"], 8);
}

// The streams of a PDF file, inflated.
std::vector<QByteArray> flussiPdf(const QByteArray& pdf) {
    std::vector<QByteArray> flussi;
    qsizetype da = 0;
    while (true) {
        const qsizetype inizio = pdf.indexOf("stream\n", da);
        if (inizio < 0) break;
        const qsizetype dati = inizio + 7;
        const qsizetype fine = pdf.indexOf("endstream", dati);
        if (fine < 0) break;
        QByteArray compresso = pdf.mid(dati, fine - dati);
        // qUncompress wants the expected size first; it grows the buffer when short.
        compresso.prepend(QByteArray("\x00\x10\x00\x00", 4));
        flussi.push_back(qUncompress(compresso));
        da = fine + 9;
    }
    return flussi;
}

TEST_F(DisegnoEsecutivo, PointerCoordinatesAndPreviewItems) {
    QString coordinate, sotto;
    double cx = 0, cy = 0;
    bool anteprima = true, fineAnteprima = false, dopo = false;
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
        ASSERT_NE(f.OpenGLLumoPanelEsec, nullptr);
        double xmax, ymax, xmin, ymin;
        ASSERT_GT(l.esecSez->estensione(&xmax, &ymax, &xmin, &ymin), 0);
        cx = (xmin + xmax) / 2;
        cy = (ymin + ymax) / 2;
        // The fitted view has the drawing's centre under the panel's centre.
        f.letturaMouse(f.OpenGLLumoPanelEsec->width() / 2, f.OpenGLLumoPanelEsec->height() / 2);
        coordinate = f.pannelloCoordinate->text();
        // Lower on the screen is lower on the drawing.
        f.letturaMouse(f.OpenGLLumoPanelEsec->width() / 2, f.OpenGLLumoPanelEsec->height() * 3 / 4);
        sotto = f.pannelloCoordinate->text();
        anteprima = f.barre->voce("MnCadFileAnte")->isEnabled();
        fineAnteprima = f.barre->voce("ToolButtonCadFineAnte")->isEnabled();
        f.mostraAnteprima(true);
        dopo = f.barre->voce("MnCadFileAnte")->isEnabled() || !f.barre->voce("MnCadFileFineAnte")->isEnabled();
    });
    ASSERT_TRUE(vista);
    EXPECT_TRUE(anteprima);
    EXPECT_FALSE(fineAnteprima);
    EXPECT_FALSE(dopo);
    const QRegularExpression formato(QStringLiteral("^x= (-?\\d+\\.\\d\\d), y= (-?\\d+\\.\\d\\d)$"));
    const auto m = formato.match(coordinate);
    ASSERT_TRUE(m.hasMatch()) << coordinate.toStdString();
    // Within the ten pixels the centring allows, a few centimetres at this zoom.
    EXPECT_NEAR(m.captured(1).toDouble(), cx, 15.0);
    EXPECT_NEAR(m.captured(2).toDouble(), cy, 15.0);
    const auto n = formato.match(sotto);
    ASSERT_TRUE(n.hasMatch()) << sotto.toStdString();
    EXPECT_LT(n.captured(2).toDouble(), m.captured(2).toDouble() - 10.0);
}

TEST_F(DisegnoEsecutivo, MouseHintShowsOncePerInstallation) {
    const std::string segnale = l.cartellaProgramma + TDlgCadEsecOGL::kFileSegnaleMouse;
    std::filesystem::remove(segnale);
    TDlgCadEsecOGL f(&l, *l.esecSez);
    f.Timer1Timer();
    EXPECT_TRUE(r.mostrata(29902));
    EXPECT_TRUE(fs::exists(segnale));
    r.boxes.clear();
    f.Timer1Timer();
    EXPECT_TRUE(r.boxes.empty());
}

// The hint comes up over the drawing's window, not under the main window,
// with the text of its key although the call passes the key alone.
TEST_F(DisegnoEsecutivo, MouseHintComesUpInFrontOfTheDrawingWithItsText) {
    BoxReale box(&l);
    std::vector<BoxReale::Visto> visti;
    QWidget* finestra = nullptr;
    ASSERT_TRUE(nellaFinestra([&](TDlgCadEsecOGL& f) {
        finestra = &f;
        std::filesystem::remove(l.cartellaProgramma + TDlgCadEsecOGL::kFileSegnaleMouse);
        visti = box.cattura([&] { f.Timer1Timer(); });
        ASSERT_EQ(visti.size(), 1u);
        EXPECT_EQ(visti[0].transitorio, f.windowHandle());
    }));
    ASSERT_EQ(visti.size(), 1u);
    EXPECT_EQ(visti[0].testo, qs(caricaStringa(29902)));
    EXPECT_FALSE(visti[0].testo.isEmpty());
    EXPECT_EQ(visti[0].genitore, finestra);
    EXPECT_TRUE(visti[0].inPrimoPiano);
    EXPECT_TRUE(visti[0].schermo.contains(visti[0].cornice));
}

TEST_F(DisegnoEsecutivo, PrintToAPdfFileHoldsTheDrawingOnItsPage) {
    const QString pdf = QString::fromStdString(t.file("esecutivo.pdf"));
    l.stampanti->dialogo = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setCopyCount(2);
        return true;
    };
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) { f.barre->voce("MnCadFilePrint")->trigger(); });
    ASSERT_TRUE(vista);
    EXPECT_TRUE(r.boxes.empty()) << (r.boxes.empty() ? 0 : r.boxes[0].chiave);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    EXPECT_TRUE(dati.startsWith("%PDF"));
    // Two copies, two A4 pages (595 x 842 points).
    EXPECT_EQ(dati.count("/Type /Page\n") + dati.count("/Type /Page\r"), 2);
    const QRegularExpression a4(QStringLiteral("/MediaBox \\[0 0 595(\\.\\d+)? 841\\.\\d+|/MediaBox \\[0 0 595(\\.\\d+)? 842"));
    EXPECT_TRUE(a4.match(QString::fromLatin1(dati)).hasMatch());
    // Each page draws the section: the outline, the stirrup and its detail,
    // the leaders and the legend box, about 40 segments.
    int segmenti = 0;
    for (const QByteArray& s : flussiPdf(dati)) segmenti += int(s.count(" l\n"));
    EXPECT_GT(segmenti, 60);
}

}  // namespace
