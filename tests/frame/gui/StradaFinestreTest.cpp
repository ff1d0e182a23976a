// The main window as a desktop user drives it: the keys of the commands, the
// notices before a dialog opens, the places windows open at.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWindow>
#include <fstream>
#include <functional>
#include <iterator>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <string>

#include "foundations/Globali.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "frame/gui/FinestraGuida.h"
#include "foundations/FileIni.h"
#include "model/Ferri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveSalvaPrimaDelCalcolo = 30600;

// The main window that notes, when the Save dialog opens, how many boxes
// had been shown before it.
class FinestraConteggio : public FinestraProva {
  public:
    explicit FinestraConteggio(const RisponditoreTest& r) : risponditore(r) {}
    bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
        boxPrimaDelDialogo = static_cast<int>(risponditore.boxes.size());
        return FinestraProva::dialogoSalva(r, scelto);
    }
    const RisponditoreTest& risponditore;
    int boxPrimaDelDialogo = -1;
};

// A calculation asked on the untitled job says why the Save dialog opens, and
// says it before the dialog; a named job is calculated without the notice.
TEST(StradaFinestre, CalculationOfTheUntitledJobSaysWhyItAsksForAName) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end
    FinestraConteggio w(r);
    w.calcoloVero = true;
    w.percorsoSalva = t.file("Trave.qvo");
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.premi("ToolButtonVerTuttoSL");
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_EQ(r.boxes.front().chiave, kChiaveSalvaPrimaDelCalcolo);
    EXPECT_NE(r.boxes.front().testo.find("prima del calcolo va salvato"), std::string::npos)
        << r.boxes.front().testo;
    EXPECT_EQ(w.boxPrimaDelDialogo, 1);
    EXPECT_EQ(w.fileLavoro, w.percorsoSalva);

    // The job has its name now: the next calculation asks nothing first.
    r.boxes.clear();
    w.premi("ToolButtonVerTuttoSL");
    EXPECT_FALSE(r.mostrata(kChiaveSalvaPrimaDelCalcolo));
    w.close();
}

// The main window that records the view commands instead of running them.
class FinestraVista : public FinestraProva {
  public:
    void comandoVista(int tag) override { registro.push_back("vista:" + std::to_string(tag)); }
};

// Presses a key on the active main window as the user does.
void premiTasto(QWidget& w, Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    // The display may be shared with other tests: the window is made the
    // application's active one, as the window manager does on a click.
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::activeWindow(), &w);
    QTest::keyClick(&w, tasto, modificatori);
    QApplication::processEvents();
}

// The desktop's standard keys run the commands of the File and Help menus,
// and the menus show them.
TEST(StradaFinestre, StandardKeysRunTheFileAndHelpCommands) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    struct Caso {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        const char* voce;
        std::string registrato;
    };
    const Caso casi[] = {
        {Qt::Key_S, Qt::ControlModifier, "MnFileSave", "salva:Salva con Nome"},  // the untitled job
        {Qt::Key_O, Qt::ControlModifier, "MnFileOpen", "apri:"},
        {Qt::Key_F1, Qt::NoModifier, "MnHelpSomm_1", "aiuto:0"},
    };
    for (const Caso& c : casi) {
        FinestraProva w;
        w.avvia();
        premiTasto(w, c.tasto, c.modificatori);
        ASSERT_FALSE(w.registro.empty()) << c.voce;
        EXPECT_EQ(w.registro.front().rfind(c.registrato, 0), 0u) << w.registro.front();
        EXPECT_EQ(w.voce(c.voce)->shortcut(), QKeySequence(c.tasto | c.modificatori)) << c.voce;
        w.close();
    }
    {
        // Ctrl+N makes a new job: the modified one asks first.
        FinestraProva w;
        w.avvia();
        w.premi("ToolButtonNew");
        datiLavoroNuovo(w);
        r.boxes.clear();
        premiTasto(w, Qt::Key_N, Qt::ControlModifier);
        EXPECT_FALSE(r.boxes.empty());
        EXPECT_EQ(w.ferri->numFerri, 0);
        w.close();
    }
    {
        // Ctrl+Q closes the program.
        FinestraProva w;
        w.avvia();
        premiTasto(w, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(w.isVisible());
    }
}

// F5 to F12 run the view commands their hints name while the view bar is
// shown (graphic editing), and nothing else then: the menus are off, so
// Ctrl+S does not save half an edit. "Previous view" has its button.
TEST(StradaFinestre, ViewKeysWorkDuringGraphicEditingOnly) {
    TestCartella t;
    RisponditoreTest r;
    FinestraVista w;
    w.avvia();
    const std::pair<Qt::Key, int> tasti[] = {{Qt::Key_F5, 871}, {Qt::Key_F6, 872},  {Qt::Key_F7, 874},
                                             {Qt::Key_F8, 873}, {Qt::Key_F9, 879},  {Qt::Key_F10, 876},
                                             {Qt::Key_F11, 877}, {Qt::Key_F12, 880}};
    w.iniziaModoGrafico(1);
    for (const auto& [tasto, tag] : tasti) {
        w.registro.clear();
        premiTasto(w, tasto);
        EXPECT_EQ(w.registro, std::vector<std::string>{"vista:" + std::to_string(tag)}) << tag;
    }
    w.registro.clear();
    premiTasto(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.registro.empty());

    // The previous view is a button of the view bar, with its key in the hint.
    QAction* precedente = w.voce("ToolButtonCadPrec2");
    ASSERT_NE(precedente, nullptr);
    EXPECT_EQ(tagVoce(precedente), 880);
    EXPECT_TRUE(precedente->toolTip().startsWith("Vista precedente (F12)\n")) << precedente->toolTip().toStdString();
    bool inBarra = false;
    for (QToolBar* b : w.findChildren<QToolBar*>())
        if (b->isVisible() && b->actions().contains(precedente)) inBarra = true;
    EXPECT_TRUE(inBarra);
    // The pan button no longer reads as the move to the right.
    EXPECT_TRUE(w.voce("ToolButtonCadPan2")->toolTip().startsWith("Pan\n"));

    w.terminaModoGrafico(1);
    w.registro.clear();
    premiTasto(w, Qt::Key_F5);
    EXPECT_TRUE(w.registro.empty());
    w.close();
}

// Every tool button shows a picture from the icon theme and reads its caption
// as tooltip; every bar fits a window 1280 pixels wide with nothing behind
// its "»" button; links to addresses that are not set are not offered.
TEST(StradaFinestre, ToolButtonsHavePicturesAndFitTheWindow) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.resize(1280, 900);
    w.avvia();
    w.iniziaModoGrafico(0);
    w.mostraBarraVista(true);  // the view bar too, beside the others
    QApplication::processEvents();
    int pulsanti = 0;
    for (QToolBar* b : w.findChildren<QToolBar*>()) {
        if (!b->isVisible()) continue;
        SCOPED_TRACE(b->objectName().toStdString());
        if (auto* espandi = b->findChild<QToolButton*>("qt_toolbar_ext_button")) {
            EXPECT_FALSE(espandi->isVisible()) << "items behind the extension button";
        }
        for (QAction* a : b->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            SCOPED_TRACE(a->objectName().toStdString());
            ++pulsanti;
            EXPECT_FALSE(a->icon().name().isEmpty()) << "no picture of the icon theme";
            const QImage figura = a->icon().pixmap(24, 24).toImage();
            int pieni = 0;
            for (int y = 0; y < figura.height(); ++y)
                for (int x = 0; x < figura.width(); ++x) pieni += qAlpha(figura.pixel(x, y)) > 0;
            EXPECT_GT(pieni, 24) << "blank picture";
            auto* pulsante = qobject_cast<QToolButton*>(b->widgetForAction(a));
            ASSERT_NE(pulsante, nullptr);
            EXPECT_TRUE(pulsante->isVisible());
            EXPECT_EQ(pulsante->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QString didascalia = a->text().remove('&');
            if (didascalia.endsWith("...")) didascalia.chop(3);
            EXPECT_EQ(a->toolTip().section('\n', 0, 0), didascalia);
        }
    }
    EXPECT_GT(pulsanti, 30);
    w.terminaModoGrafico(0);
    // The maker's site and social pages are not set in this build.
    for (const char* nome : {"MnHelpFacebook", "MnHelpTwitter", "MnHelpLinkedIn", "MnHelpYouTube",
                             "ToolButtonWebHome", "MnHelpWebHome", "MnHelpDillo", "MnHelpWeb", "MnHelpSegnala"})
        EXPECT_FALSE(w.voce(nome)->isVisible()) << nome;
    EXPECT_TRUE(w.voce("MnHelpSomm_1")->isVisible());
    w.close();

    // A site that is set is offered.
    const std::string host = hostWeb;
    hostWeb = "www.quarvo.it";
    {
        FinestraProva s;
        EXPECT_TRUE(s.voce("ToolButtonWebHome")->isVisible());
        EXPECT_TRUE(s.voce("MnHelpWebHome")->isVisible());
        EXPECT_FALSE(s.voce("MnHelpFacebook")->isVisible());
    }
    hostWeb = host;
}

// The Help menu's PDF manual, printed when the program was built, opens.
TEST(StradaFinestre, HelpMenuOpensThePdfManual) {
    TestCartella t;
    RisponditoreTest r;
    // A desktop with a program for PDF files (the one without is in ProgrammiEsterni).
    struct ConLettorePdf : FinestraProva {
        bool applicazionePerTipo(const std::string& tipo) const override { return tipo == "application/pdf"; }
    } w;
    w.avvia();
    w.premi("MnHelpUsoGuida");
    EXPECT_TRUE(r.boxes.empty()) << (r.boxes.empty() ? "" : r.boxes.front().testo);
    ASSERT_EQ(w.registro.size(), 1u);
    ASSERT_EQ(w.registro[0].rfind("desktop:", 0), 0u) << w.registro[0];
    const std::string pdf = w.registro[0].substr(8);
    EXPECT_EQ(fs::path(pdf).filename(), "man_qvo_pdf.pdf");
    std::ifstream f(pdf, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(testo.rfind("%PDF-", 0), 0u);
    // A page for the contents and one at least for each help page.
    std::size_t pagine = 0;
    for (std::size_t i = 0; (i = testo.find("/Type /Page\n", i)) != std::string::npos; ++i) ++pagine;
    for (std::size_t i = 0; (i = testo.find("/Type /Page\r", i)) != std::string::npos; ++i) ++pagine;
    for (std::size_t i = 0; (i = testo.find("/Type /Page ", i)) != std::string::npos; ++i) ++pagine;
    for (std::size_t i = 0; (i = testo.find("/Type /Page/", i)) != std::string::npos; ++i) ++pagine;
    EXPECT_GT(pagine, 45u);
    w.close();
}

// A window manager's frame for every window: 4 pixels on the sides and
// below, a title bar of 24 above (the test display has no window manager).
struct CorniceSimulata {
    static constexpr QMargins kCornice{4, 24, 4, 4};
    CorniceSimulata() {
        impostaCorniceSimulata([](const QWidget*) { return kCornice; });
    }
    ~CorniceSimulata() { impostaCorniceSimulata(nullptr); }
};

// The main window with the real loads editor, which the test moves and closes.
class FinestraSoll : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// Opens the loads editor through its menu item; `azione` runs on it, then OK.
QRect apriSollecitazioni(FinestraSoll& w, const std::function<void(QDialog*)>& azione) {
    QRect vista;
    nelModale([&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vista = d->geometry();
        azione(d);
        d->accept();
    });
    w.premi("MnDatiSoll");
    return vista;
}

// "Sollecitazioni" opens again exactly where the user left it, time after
// time; the ini file keeps the window's own rectangle, its frame left out.
TEST(StradaFinestre, TheLoadsEditorOpensAgainWhereItWasLeft) {
    TestCartella t;
    RisponditoreTest r;
    CorniceSimulata cornice;
    FinestraSoll w;
    w.avvia();
    const QRect posto(200, 150, 700, 500);
    apriSollecitazioni(w, [&](QDialog* d) { d->setGeometry(posto); });
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DLGSOLL", "top", -1), posto.top());
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DLGSOLL", "left", -1), posto.left());
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DLGSOLL", "heigh", -1), posto.height());
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DLGSOLL", "width", -1), posto.width());
    for (int volta = 0; volta < 3; ++volta)
        EXPECT_EQ(apriSollecitazioni(w, [](QDialog*) {}), posto) << volta;
    w.close();
}

// A window manager whose dialogs have a wider frame than the main window
// (10 pixels on the sides and below, a title bar of 30): before a dialog is
// mapped its frame is not known, and the main window's stands in for it;
// once it was, its own is known, also after it is hidden again.
struct CornicePropria {
    static constexpr QMargins kDialogo{10, 30, 10, 10};
    CornicePropria() {
        impostaCorniceSimulata([](const QWidget* w) {
            const bool dialogo = qobject_cast<const QDialog*>(w) != nullptr;
            return dialogo && w->windowHandle() ? kDialogo : CorniceSimulata::kCornice;
        });
    }
    ~CornicePropria() { impostaCorniceSimulata(nullptr); }
};

// "Sollecitazioni" opens again at exactly the size it had, however many
// times, though its frame differs from the main window's.
TEST(StradaFinestre, TheLoadsEditorKeepsItsSizeAcrossOpenings) {
    TestCartella t;
    RisponditoreTest r;
    CornicePropria cornice;
    FinestraSoll w;
    w.avvia();
    const QRect posto(200, 150, 700, 500);
    apriSollecitazioni(w, [&](QDialog* d) { d->setGeometry(posto); });
    for (int volta = 0; volta < 4; ++volta) {
        const QRect vista = apriSollecitazioni(w, [](QDialog*) {});
        EXPECT_EQ(vista.size(), posto.size()) << volta;
        EXPECT_EQ(vista.topLeft(), posto.topLeft()) << volta;
    }
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DLGSOLL", "heigh", -1), posto.height());
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DLGSOLL", "width", -1), posto.width());
    w.close();
}

// Every window opens wholly on its screen, frame included: a stored place
// that runs past the screen's edge, and the help window however it was moved.
TEST(StradaFinestre, WindowsOpenWhollyOnTheirScreen) {
    TestCartella t;
    RisponditoreTest r;
    CorniceSimulata cornice;
    FinestraSoll w;
    w.avvia();
    const QRect area = w.screen()->availableGeometry();
    auto sulloSchermo = [&area](const QRect& cliente) {
        return area.contains(cliente.marginsAdded(CorniceSimulata::kCornice));
    };
    // Stored past the bottom, past the right edge, and the frame alone past the top.
    const QRect salvati[] = {{100, area.bottom() - 200, 600, 400},
                             {area.right() - 300, 100, 600, 400},
                             {100, area.top() + 10, 600, 400}};
    for (const QRect& s : salvati) {
        FileIni ini(fileIni);
        ini.scriviIntero("DLGSOLL", "top", s.top());
        ini.scriviIntero("DLGSOLL", "left", s.left());
        ini.scriviIntero("DLGSOLL", "heigh", s.height());
        ini.scriviIntero("DLGSOLL", "width", s.width());
        const QRect vista = apriSollecitazioni(w, [](QDialog*) {});
        EXPECT_TRUE(sulloSchermo(vista)) << s.top() << " " << s.left() << " -> " << vista.top() << " "
                                         << vista.left() << " " << vista.height();
    }

    // The help window: on the screen when it opens, and back on it when the
    // next page is asked after it was moved past the bottom.
    struct ConGuida : FinestraProva {
        void aiutoContesto(int contesto) override { ProgGenBase::aiutoContesto(contesto); }
    } g;
    g.avvia();
    g.premi("MnHelpSomm_1");
    ASSERT_NE(g.finestraGuida, nullptr);
    EXPECT_TRUE(sulloSchermo(g.finestraGuida->geometry()));
    g.finestraGuida->move(area.left() + 50, area.bottom() - 100);
    g.premi("MnHelpGui");
    EXPECT_TRUE(sulloSchermo(g.finestraGuida->geometry())) << g.finestraGuida->geometry().top();
    g.close();
    w.close();
}

// While the bars are edited, F5 to F12 move, zoom and fit the drawing of the
// main window as their hints say, pressed on the main window or on the bar
// editor in front of it: the picture changes.
TEST(StradaFinestre, ViewKeysChangeTheDrawingTheUserSees) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    EditorFerriProva barre(w);
    w.resize(900, 700);
    w.avvia();
    w.premi("ToolButtonNew");
    w.premi("MnDatiFerri");
    QApplication::processEvents();
    ASSERT_TRUE(barre.dlg.isVisible());
    auto immagine = [&w] {
        w.PaintBox1->ridisegna();
        w.PaintBox1->repaint();
        return w.PaintBox1->grab().toImage();
    };
    struct Tasto {
        Qt::Key tasto;
        QWidget* dove;
        const char* cosa;
        std::function<bool(const FinestraMondo&, const FinestraMondo&)> fatto;
    };
    auto centro = [](const FinestraMondo& f) { return QPointF((f.xMin + f.xMax) / 2, (f.yMin + f.yMax) / 2); };
    auto larghezza = [](const FinestraMondo& f) { return f.xMax - f.xMin; };
    const Tasto tasti[] = {
        {Qt::Key_F5, &w, "F5 up", [&](auto& a, auto& b) { return centro(b).y() > centro(a).y(); }},
        {Qt::Key_F6, &w, "F6 down", [&](auto& a, auto& b) { return centro(b).y() < centro(a).y(); }},
        {Qt::Key_F7, &w, "F7 left", [&](auto& a, auto& b) { return centro(b).x() < centro(a).x(); }},
        {Qt::Key_F8, &barre.dlg, "F8 right", [&](auto& a, auto& b) { return centro(b).x() > centro(a).x(); }},
        {Qt::Key_F10, &w, "F10 zoom in", [&](auto& a, auto& b) { return larghezza(b) < larghezza(a); }},
        {Qt::Key_F11, &barre.dlg, "F11 zoom out", [&](auto& a, auto& b) { return larghezza(b) > larghezza(a); }},
        {Qt::Key_F12, &w, "F12 previous view", [&](auto& a, auto& b) { return larghezza(b) < larghezza(a); }},
        {Qt::Key_F5, &w, "F5 up again", [&](auto& a, auto& b) { return centro(b).y() > centro(a).y(); }},
        {Qt::Key_F9, &w, "F9 fit", [&](auto& a, auto& b) { return centro(b).y() < centro(a).y(); }},
    };
    for (const Tasto& k : tasti) {
        ASSERT_TRUE(attivaFinestra(*k.dove)) << k.cosa;
        const QImage prima = immagine();
        const FinestraMondo a = w.fdc->finestra;
        EXPECT_TRUE(premiTasto(*k.dove, k.tasto, [&] {
            QApplication::processEvents();
            return k.fatto(a, w.fdc->finestra);
        })) << k.cosa;
        EXPECT_NE(prima, immagine()) << k.cosa;
    }
    QTest::mouseClick(barre.dlg.ButtonCancel, Qt::LeftButton);
    w.close();
}

}  // namespace
