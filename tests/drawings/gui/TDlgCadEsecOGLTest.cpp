// The construction drawing as the user reaches it: the job opened through the
// job reader, calculated, the drawing's window opened by the results command,
// its DXF and print commands used from the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "drawings/Disegno.h"
#include "drawings/gui/StampaQt.h"
#include "drawings/gui/TDlgCadEsecOGL.h"
#include "frame/Calcoli.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/TabellaStringhe.h"
#include "model/DatiCad.h"
#include "model/DatiSoll.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/gui/DisegnoEsecutivoProva.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"

namespace fs = std::filesystem;

namespace {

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
    const bool vista = stampaInPdf(pdf, 2);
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

// The window's menus are in its menu bar, so every item the user is told of
// is there (the printer set-up among the options, the view commands the
// first-use hint names); the keys of the view hints move the drawing; a hint
// on the status bar reads without its short part; the window stays above the
// program's own windows only.
TEST_F(DisegnoEsecutivo, MenusKeysAndHintsAreThoseTheWindowPromises) {
    QStringList menu;
    QStringList opzioni, vista;
    bool sopraTutti = true;
    std::vector<std::string> tastiSenzaEffetto;
    QString stato;
    const bool aperta = nellaFinestra([&](TDlgCadEsecOGL& f) {
        sopraTutti = f.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        for (QAction* a : f.menuBar()->actions()) {
            menu << a->text();
            if (QMenu* m = a->menu(); m != nullptr && m->objectName() == "MnCadOpz")
                for (QAction* v : m->actions()) opzioni << v->text();
            if (QMenu* m = a->menu(); m != nullptr && m->objectName() == "MnCadPV")
                for (QAction* v : m->actions()) vista << v->text();
        }
        struct Tasto {
            Qt::Key tasto;
            const char* cosa;
        };
        const Tasto tasti[] = {{Qt::Key_F5, "F5"},  {Qt::Key_F6, "F6"},   {Qt::Key_F7, "F7"},  {Qt::Key_F8, "F8"},
                               {Qt::Key_F10, "F10"}, {Qt::Key_F11, "F11"}, {Qt::Key_F9, "F9"}};
        for (const Tasto& k : tasti) {
            // The keys are the menus': the window must be the active one.
            ASSERT_TRUE(attivaFinestra(f));
            f.ridisegna();
            QApplication::processEvents();
            const QImage prima = f.OpenGLLumoPanelEsec->grabFramebuffer();
            QTest::keyClick(f.windowHandle(), k.tasto);
            QApplication::processEvents();
            if (f.OpenGLLumoPanelEsec->grabFramebuffer() == prima) tastiSenzaEffetto.push_back(k.cosa);
        }
        // The pointer over the fit button: its hint on the status bar.
        QAction* adatta = f.barre->voce("ToolButtonAdatta_2");
        adatta->showStatusText(&f);
        QApplication::processEvents();
        stato = f.statusBar()->currentMessage();
    });
    ASSERT_TRUE(aperta);
    EXPECT_EQ(menu, (QStringList{"&File", "&Punto di vista", "&Opzioni", "&?"}));
    EXPECT_TRUE(opzioni.contains("&Imposta stampante...")) << opzioni.join(", ").toStdString();
    EXPECT_TRUE(vista.contains("Zoom &Finestra")) << vista.join(", ").toStdString();
    EXPECT_TRUE(tastiSenzaEffetto.empty()) << tastiSenzaEffetto.front();
    EXPECT_FALSE(stato.isEmpty());
    EXPECT_FALSE(stato.contains('|')) << stato.toStdString();
    EXPECT_FALSE(sopraTutti);
}

}  // namespace
