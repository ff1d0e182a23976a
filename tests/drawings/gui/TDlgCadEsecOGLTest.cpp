// The construction drawing as the user reaches it: the job opened through the
// job reader, calculated, the drawing's window opened by the results command,
// its DXF and print commands used from the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <functional>
#include <vector>

#include "drawings/DisSez.h"
#include "drawings/Disegno.h"
#include "drawings/QuotaOGL.h"
#include "drawings/gui/StampaQt.h"
#include "drawings/gui/TDlgCadEsecOGL.h"
#include "frame/gui/TDlgRotOrig.h"
#include "frame/Calcoli.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/TabellaStringhe.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/GeneratoriForma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "platform/gui/GruppoRadio.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/gui/DisegnoEsecutivoProva.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"
#include "tests/support/gui/CopioneModale.h"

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
    EXPECT_TRUE(r.mostrata(32541));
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
    EXPECT_EQ(visti[0].testo, qs(caricaStringa(32541)));
    // It says the drags that move the drawing: a left drag alone does nothing.
    EXPECT_TRUE(visti[0].testo.contains(QStringLiteral("tasto destro")));
    EXPECT_TRUE(visti[0].testo.contains(QStringLiteral("premuto Ctrl")));
    EXPECT_FALSE(visti[0].testo.contains(QStringLiteral("trascinarlo con il mouse")));
    EXPECT_FALSE(visti[0].testo.isEmpty());
    EXPECT_EQ(visti[0].genitore, finestra);
    EXPECT_TRUE(visti[0].inPrimoPiano);
    EXPECT_TRUE(visti[0].schermo.contains(visti[0].cornice));
}

// The preview on the panel: the white paper's box, and the pixels of the
// drawing (neither the workspace nor the paper nor the page frame's red)
// inside and outside it; the frame's label stands above the paper, in the
// band left out.
struct AnteprimaVista {
    QRect carta;
    int dentro = 0, fuori = 0, cornice = 0;
};
AnteprimaVista anteprimaVista(const QImage& img) {
    AnteprimaVista a;
    const auto colore = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (colore(x, y) == 0xFFFFFF) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return a;
    a.carta = QRect(QPoint(x0, y0), QPoint(x1, y1));
    const QRect margine = a.carta.adjusted(-2, -2, 2, 2);
    const int etichetta = a.carta.height() / 8;  // the label's band above the paper
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = colore(x, y);
            a.cornice += c == 0xFF0000 ? 1 : 0;
            if (c == 0x808080 || c == 0xFFFFFF || c == 0xFF0000) continue;  // workspace, paper, frame
            if (margine.contains(x, y))
                ++a.dentro;
            else if (!(y < a.carta.top() && y >= a.carta.top() - etichetta))
                ++a.fuori;
        }
    return a;
}

// The preview shows what the paper will show after every command: turned a
// quarter through "Opzioni stampa diretta" and fitted ("Adatta"), after a
// print and after "Esporta Dxf", the drawing and its legend lie on the
// white page and the preview's items stay as they were.
TEST_F(DisegnoEsecutivo, PreviewShowsThePaperAfterEveryCommand) {
    const QString pdf = QString::fromStdString(t.file("anteprima.pdf"));
    l.stampanti->dialogo = [pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    l.percorsoSalva = t.file("anteprima.dxf");
    struct Visto {
        std::string dopo;
        AnteprimaVista vista;
        bool fineAnteprima = false, anteprima = true;
    };
    std::vector<Visto> visti;
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
        ASSERT_NE(f.OpenGLLumoPanelEsec, nullptr);
        const auto guarda = [&](const char* dopo) {
            f.OpenGLLumoPanelEsec->update();
            QApplication::processEvents();
            visti.push_back({dopo, anteprimaVista(f.OpenGLLumoPanelEsec->grabFramebuffer()),
                             f.barre->voce("MnCadFileFineAnte")->isEnabled(), f.barre->voce("MnCadFileAnte")->isEnabled()});
        };
        f.barre->voce("MnCadFileAnte")->trigger();
        guarda("Anteprima");
        alComparire(
            &f, [] { return dynamic_cast<TDlgRotOrig*>(QApplication::activeModalWidget()); },
            [](QWidget* w) {
                auto* d = static_cast<TDlgRotOrig*>(w);
                d->RadioGroupRot->voce(1)->click();  // 90
                d->ButtonOkClick();
            });
        f.barre->voce("ToolCadRotOrig")->trigger();
        f.barre->voce("MnCadZAda_1")->trigger();
        guarda("Opzioni stampa diretta 90, Adatta");
        f.barre->voce("MnCadFilePrint")->trigger();
        guarda("Stampa");
        f.barre->voce("MnCadFileDxf")->trigger();
        guarda("Esporta Dxf");
    });
    ASSERT_TRUE(vista);
    for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
    EXPECT_EQ(l.datiCad->rotazione, 1);
    ASSERT_EQ(visti.size(), 4u);
    for (const Visto& v : visti) {
        SCOPED_TRACE(v.dopo);
        EXPECT_GT(v.vista.carta.width(), 100) << "the white page shows";
        EXPECT_GT(v.vista.carta.height(), 100);
        EXPECT_GT(v.vista.dentro, 500) << "the drawing on the page";
        EXPECT_EQ(v.vista.fuori, 0) << "the drawing off the page";
        EXPECT_GT(v.vista.cornice, 2 * (v.vista.carta.width() + v.vista.carta.height())) << "the page frame";
        EXPECT_TRUE(v.fineAnteprima);
        EXPECT_FALSE(v.anteprima);
    }
    EXPECT_TRUE(fs::exists(pdf.toStdString()));
    EXPECT_TRUE(fs::exists(l.percorsoSalva));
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
            // The view is repainted by the event loop: a busy machine may
            // need a few turns before the picture shows the move.
            const bool cambiata = premiTasto(f, k.tasto, [&] {
                for (int i = 0; i < 20; ++i) {
                    QApplication::processEvents();
                    if (f.OpenGLLumoPanelEsec->grabFramebuffer() != prima) return true;
                    QTest::qWait(25);
                }
                return false;
            });
            if (!cambiata) tastiSenzaEffetto.push_back(k.cosa);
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

// An allowable-stress job (D.M. 1996) verified, then a look at its resistance
// domain, which runs in limit states, then the construction drawing: the
// legend's steel line is the allowable stress of the verification drawn
// ("sigma="), not the limit states' strength ("fyk=").
TEST_F(DisegnoEsecutivo, TheLegendSpeaksOfTheMethodOfTheResultsAfterAViewer) {
    l.datiOpzioni->norma = 0;
    l.datiOpzioni->tipoAnalisi = 0;
    metodoCalcolo = 0;
    l.abilitaComandiMetodo();
    r.rispostaPredefinita = Id::No;
    r.risposte = {Id::Yes};  // the material's gammaC is kept
    ASSERT_EQ(eseguiCalcolo(l), 1);
    ASSERT_EQ(metodoCalcolo, 0);
    r.boxes.clear();
    // The domain viewer, opened and closed by the user.
    l.creaFileSegnale("vistoWarnMouse7.txt");
    bool vistoDominio = false;
    QTimer chiusura;
    chiusura.setInterval(20);
    QObject::connect(&chiusura, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || !m->isVisible() || dynamic_cast<TDlgCadEsecOGL*>(m) != nullptr) return;
        vistoDominio = true;
        chiusura.stop();
        m->close();
    });
    chiusura.start();
    r.risposte = {Id::Yes};  // the material's gammaC is kept
    l.premi("MnRisulVediDomin");
    chiusura.stop();
    ASSERT_TRUE(vistoDominio) << l.registro.size();
    EXPECT_EQ(metodoCalcolo, 1) << "the viewer ran in limit states";
    r.boxes.clear();
    std::vector<std::string> legenda;
    const bool aperta = nellaFinestra([&](TDlgCadEsecOGL&) {
        for (ElemBase* e = l.esecSez->disegno->listaQuote()->primo; e != nullptr; e = e->successivo) {
            const std::string& t = static_cast<QuotaOGL*>(e)->testo;
            if (t.find("ACCIAIO") != std::string::npos) legenda.push_back(t);
        }
    });
    ASSERT_TRUE(aperta);
    ASSERT_EQ(legenda.size(), 1u);
    EXPECT_NE(legenda[0].find("sigma="), std::string::npos) << legenda[0];
    EXPECT_EQ(legenda[0].find("fyk"), std::string::npos) << legenda[0];
}


// The rectangle of the pixels that are not the window's background.
QRect rettangoloDisegnato(const QImage& img, Colore sfondo) {
    const QRgb s = qRgb(int(sfondo & 0xFF), int((sfondo >> 8) & 0xFF), int((sfondo >> 16) & 0xFF)) & 0xFFFFFF;
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != s) r |= QRect(x, y, 1, 1);
    return r;
}

// Regression: a font chosen through "Opzioni stampa diretta" in the drawing's
// window ("TXT Grafico", whose labels are wider than a system font's, or
// another system font) redrew the texts in the view the user had left: the
// bar labels were cut at the panel's edge until the user fitted the view. A
// change of the drawing's font fits the view again: the whole drawing shows
// inside the panel.
TEST_F(DisegnoEsecutivo, ChangingTheFontFitsTheDrawingAgain) {
    struct Caso {
        const char* nome;
        std::uint8_t tipoFont;  // before the change
        std::function<void(TDlgRotOrig&)> scegli;
        std::uint8_t tipoFontDopo;
    };
    const Caso casi[] = {
        {"TXT Grafico", 1, [](TDlgRotOrig& d) { d.RadioButtonGrafico->click(); }, 0},
        {"another system font", 1,
         [](TDlgRotOrig& d) {
             d.RadioButtonWindow->click();
             ASSERT_GT(d.FontName->count(), 1);
             d.FontName->setCurrentIndex(d.FontName->currentIndex() == 0 ? 1 : 0);
         },
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        l.datiCad->tipoFont = c.tipoFont;
        l.datiCad->nomeFont.clear();
        const std::string fontPrima = l.datiCad->nomeFont;
        QRect adattato, ingrandito, dopo;
        QSize pannello;
        const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
            ASSERT_NE(f.OpenGLLumoPanelEsec, nullptr);
            const auto guarda = [&f, &pannello] {
                f.OpenGLLumoPanelEsec->update();
                QApplication::processEvents();
                const QImage img = f.OpenGLLumoPanelEsec->grabFramebuffer();
                pannello = img.size();
                return rettangoloDisegnato(img, f.coloreFinestra);
            };
            adattato = guarda();
            // The user zooms in: the drawing reaches past the panel's edges.
            f.barre->voce("MnCadZPiu_1")->trigger();
            f.barre->voce("MnCadZPiu_1")->trigger();
            ingrandito = guarda();
            QTimer::singleShot(50, [&c] {
                if (auto* d = dynamic_cast<TDlgRotOrig*>(QApplication::activeModalWidget())) {
                    c.scegli(*d);
                    d->ButtonOkClick();
                }
            });
            f.barre->voce("ToolCadRotOrig")->trigger();
            dopo = guarda();
        });
        ASSERT_TRUE(vista);
        for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
        r.boxes.clear();
        EXPECT_EQ(l.datiCad->tipoFont, c.tipoFontDopo);
        if (c.tipoFontDopo == 1) { EXPECT_NE(l.datiCad->nomeFont, fontPrima); }
        const QRect dentro = QRect(QPoint(0, 0), pannello).adjusted(1, 1, -1, -1);
        const auto testo = [&pannello](const QRect& v) {
            return std::to_string(v.x()) + "," + std::to_string(v.y()) + " " + std::to_string(v.width()) + "x" +
                   std::to_string(v.height()) + " in " + std::to_string(pannello.width()) + "x" +
                   std::to_string(pannello.height());
        };
        EXPECT_TRUE(dentro.contains(adattato)) << testo(adattato);
        EXPECT_FALSE(dentro.contains(ingrandito)) << testo(ingrandito);
        EXPECT_FALSE(dopo.isEmpty());
        EXPECT_TRUE(dentro.contains(dopo)) << "after the font change: " << testo(dopo);
    }
}

}  // namespace

namespace {

// "Opzioni stampa diretta" from the drawing's window lists the system's fonts
// and shows the stored one selected: the default "Arial", which a Linux
// desktop draws with a substitute, and a font the system has.
TEST_F(DisegnoEsecutivo, PrintLayoutListsTheFontsAndSelectsTheStoredOne) {
    const QStringList famiglie = QFontDatabase::families();
    ASSERT_GT(famiglie.size(), 1);
    for (const QString& memorizzato : {QStringLiteral("Arial"), famiglie.last()}) {
        SCOPED_TRACE(memorizzato.toStdString());
        l.datiCad->tipoFont = 1;
        l.datiCad->nomeFont = cp(memorizzato);
        QStringList elenco;
        QString scelto, campione;
        bool abilitato = false;
        ASSERT_TRUE(nellaFinestra([&](TDlgCadEsecOGL& f) {
            QTimer::singleShot(50, [&] {
                if (auto* d = dynamic_cast<TDlgRotOrig*>(QApplication::activeModalWidget())) {
                    for (int i = 0; i < d->FontName->count(); ++i) elenco.append(d->FontName->itemText(i));
                    scelto = d->FontName->currentText();
                    campione = d->Label2->font().family();
                    abilitato = d->FontName->isEnabled();
                    d->reject();
                }
            });
            f.barre->voce("ToolCadRotOrig")->trigger();
        }));
        EXPECT_EQ(scelto, memorizzato);
        EXPECT_EQ(campione, memorizzato);
        EXPECT_TRUE(abilitato);
        EXPECT_GE(elenco.size(), famiglie.size());
        for (const QString& famiglia : famiglie) EXPECT_TRUE(elenco.contains(famiglia)) << famiglia.toStdString();
        EXPECT_EQ(l.datiCad->nomeFont, cp(memorizzato));
    }
}

}  // namespace

namespace {

// The drawing's pixels in the bands along the panel's four edges, each two
// pixels wide: something cut by the view's edge.
int pixelAiBordi(const QImage& img, Colore sfondo) {
    const QRgb s = qRgb(int(sfondo & 0xFF), int((sfondo >> 8) & 0xFF), int((sfondo >> 16) & 0xFF)) & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool bordo = x < 2 || x >= img.width() - 2 || y < 2 || y >= img.height() - 2;
            if (bordo && (img.pixel(x, y) & 0xFFFFFF) != s) ++n;
        }
    return n;
}

// The fitted view cuts nothing at the panel's edges: at the window's size,
// then after each resize to the sizes given.
void nullaTagliatoAiBordi(TDlgCadEsecOGL& f, std::initializer_list<QSize> dimensioni) {
    ASSERT_NE(f.OpenGLLumoPanelEsec, nullptr);
    auto immagine = [&] {
        QApplication::processEvents();
        f.OpenGLLumoPanelEsec->update();
        QApplication::processEvents();
        return f.OpenGLLumoPanelEsec->grabFramebuffer();
    };
    QTest::qWait(100);
    EXPECT_EQ(pixelAiBordi(immagine(), f.coloreFinestra), 0) << "first view";
    for (const QSize dimensione : dimensioni) {
        SCOPED_TRACE(dimensione.width());
        f.resize(dimensione);
        EXPECT_EQ(pixelAiBordi(immagine(), f.coloreFinestra), 0) << "after the window's resize";
    }
}

// A tee with a tie across its web, whose label is the drawing's rightmost
// text. The fitted view holds the whole drawing with its texts; when the
// window's size changes before the user has moved the view (the window
// manager placing or maximising it after it showed), the view is fitted
// again, as "Adatta" would; a view the user zoomed stays as the user left it.
TEST_F(DisegnoEsecutivo, TheFittedViewStaysFittedWhenTheWindowResizes) {
    formaTee(*l.formaSez);
    const PuntoSez barre[] = {{-11, -26}, {0, -26}, {11, -26}, {-45, 26}, {-11, 26}, {0, 26}, {11, 26}, {45, 26}};
    l.ferri->numFerri = 8;
    for (std::size_t i = 0; i < 8; ++i) {
        l.ferri->posizioni[i] = barre[i];
        l.ferri->aree[i] = 2.0106193;
    }
    l.datiArma->nSpillBase = 1;
    l.segnaModificato();
    ASSERT_EQ(eseguiCalcolo(l), 1);
    scriviStatoFinestra(40, 40, 700, 1150, 0, "DlgCadEsecDrvOGL");
    ASSERT_TRUE(nellaFinestra([&](TDlgCadEsecOGL& f) {
        nullaTagliatoAiBordi(f, {QSize(720, 700), QSize(1100, 420)});
        // The user zooms in: a resize keeps the user's view.
        f.barre->voce("MnCadZPiu_1")->trigger();
        f.barre->voce("MnCadZPiu_1")->trigger();
        const float altezza = f.fdcogl->vista.box[LatoBox::Alto] - f.fdcogl->vista.box[LatoBox::Basso];
        f.resize(900, 600);
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(f.fdcogl->vista.box[LatoBox::Alto] - f.fdcogl->vista.box[LatoBox::Basso], altezza);
    }));
}

// A round section whose bars are all alike gets one legend, "Barre long.:"
// aligned right and its count and diameter after it, left of the section.
// The fitted view holds it whole, in the stroke font and in the system font,
// at the window's size and after resizes: the view's box counts each text
// from its anchor along its width (a text aligned right lies before its
// anchor), not the anchor alone, which cut the legend at the left edge.
TEST_F(DisegnoEsecutivo, TheFittedViewHoldsTheRoundSectionsBarLegend) {
    cerchioSeiFerri16(l);
    l.segnaModificato();
    ASSERT_EQ(eseguiCalcolo(l), 1);
    for (const std::uint8_t tipoFont : {std::uint8_t(0), std::uint8_t(1)}) {
        SCOPED_TRACE(tipoFont == 0 ? "stroke font" : "system font");
        l.datiCad->tipoFont = tipoFont;
        l.datiCad->nomeFont.clear();
        ASSERT_TRUE(nellaFinestra([&](TDlgCadEsecOGL& f) {
            nullaTagliatoAiBordi(f, {QSize(720, 700), QSize(1100, 420), QSize(500, 800)});
        }));
    }
}

}  // namespace

namespace {

// A V section whose bottom pin has a single bar to join: the calculation's
// drawing says the pin is left out, and the drawing's window opened after it
// on the same data does not say it again.
TEST_F(DisegnoEsecutivo, TheBottomPinLeftOutIsSaidByTheCalculationNotAgainByTheWindow) {
    sezioneVUnaBarraAlFondo(l);
    ASSERT_EQ(l.formaSez->numVertici, 7);
    l.datiArma->nSpillLargAli = 1;
    l.segnaModificato();
    const auto avvisi = [&] {
        return std::count_if(r.boxes.begin(), r.boxes.end(),
                             [](const RisponditoreTest::Box& b) { return b.chiave == kChiaveSpilloneDegenere; });
    };
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_EQ(avvisi(), 1);
    ASSERT_TRUE(nellaFinestra([](TDlgCadEsecOGL&) {}));
    EXPECT_EQ(avvisi(), 1);
}

}  // namespace
