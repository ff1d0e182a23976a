// Every window the program opens comes up above the window the user works
// in and takes input there: help, the zoom-window prompt, the report editor,
// the drawing's options and printer dialogs, raised from the modal viewers,
// from the construction drawing's window and from the dialogs of the main
// window. Keys and clicks go through the display's own path (QWindow), which
// a modal window blocks for every window that is not its own.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawings/gui/TDlgCadEsecOGL.h"
#include "foundations/gui/TDlgZoomW_OGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "frame/Calcoli.h"
#include "frame/gui/FinestraGuida.h"
#include "model/DatiCad.h"
#include "model/DatiSoll.h"
#include "platform/gui/GestoreBarre.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"
#include "tests/support/gui/CopioneModale.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace fs = std::filesystem;

namespace {

// The main window with the real help, the real dialogs and the real
// construction drawing; programs and the calculation are scripted.
class FinestraVera : public FinestraProva {
  public:
    FinestraVera() {
        esecutivoVero = true;
        tipoEditor = 3;  // the program's own report editor
    }
    void aiutoContesto(int contesto) override {
        registro.push_back("aiuto:" + std::to_string(contesto));
        ProgGenBase::aiutoContesto(contesto);
    }
    void aiutoSezione(int contesto, const std::string& sezione) override {
        registro.push_back("aiuto:" + std::to_string(contesto) + "#" + sezione);
        ProgGenBase::aiutoSezione(contesto, sezione);
    }
    int apriEditore(EditoreDati quale) override {
        if (!dialoghiVeri) return FinestraProva::apriEditore(quale);
        registro.push_back(std::string("editore:") + nomeEditore(quale));
        return TQuarvo2::apriEditore(quale);
    }
    bool editoreModeless(EditoreDati quale) const override {
        return dialoghiVeri ? TQuarvo2::editoreModeless(quale) : FinestraProva::editoreModeless(quale);
    }
    // The real dialogs once the window has started (the first start's
    // settings in succession stay scripted).
    void avviaConDialoghi() {
        avvia();
        dialoghiVeri = true;
    }
    bool dialoghiVeri = false;
};

// The steps of a user, each run when its condition holds; every step runs
// from a timer of its own, so a step that opens a modal window (and waits in
// its loop) does not stop the next.
class Copione {
  public:
    struct Passo {
        std::string cosa;
        std::function<bool()> pronto;
        std::function<void()> azione;
        bool attende;
    };
    // `attende`: the action opens a window that waits for the user (a modal
    // dialog, the zoom window's prompt), so the next steps run meanwhile;
    // the others run alone.
    void aggiungi(std::string cosa, std::function<bool()> pronto, std::function<void()> azione,
                  bool attende = false) {
        passi.push_back({std::move(cosa), std::move(pronto), std::move(azione), attende});
    }
    void avvia() { prossimo(); }
    bool finito() const { return indice >= passi.size(); }
    // What the script waited for in vain (empty when it ended).
    std::string mancato;
    // Runs when the script gives up: closes what it left open.
    std::function<void()> pulizia;

  private:
    void prossimo() {
        QTimer::singleShot(10, [this] { passo(); });
    }
    void passo() {
        if (finito() || !mancato.empty()) return;
        // A step waits while an action that does not wait for the user runs.
        if (inCorso > 0) {
            prossimo();
            return;
        }
        Passo& p = passi[indice];
        if (!p.pronto()) {
            if (++attese > 600) {
                mancato = p.cosa;
                if (pulizia) pulizia();
                return;
            }
            prossimo();
            return;
        }
        attese = 0;
        ++indice;
        prossimo();  // before the action, which may wait in a modal loop
        const bool attende = p.attende;
        if (!attende) ++inCorso;
        p.azione();
        if (!attende) --inCorso;
    }
    std::vector<Passo> passi;
    int inCorso = 0;
    std::size_t indice = 0;
    int attese = 0;
};

// The owner window of a window: the window its owner widget sits in.
QWidget* proprietarioDi(QWidget* w) {
    QWidget* p = w->window()->parentWidget();
    return p != nullptr ? p->window() : nullptr;
}

// Whether the modal window in front blocks the window's input.
bool bloccata(QWidget* w) {
    QWidget* m = QApplication::activeModalWidget();
    if (m == nullptr) return false;
    for (QWidget* p = w->window(); p != nullptr; p = proprietarioDi(p))
        if (p == m->window()) return false;
    return true;
}

// Counts the key presses and clicks that reach the widgets of a window.
class ContaInput : public QObject {
  public:
    explicit ContaInput(QWidget* finestra) : finestra(finestra) { qApp->installEventFilter(this); }
    ~ContaInput() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (w != nullptr && w->window() == finestra) {
            if (e->type() == QEvent::KeyPress) ++tasti;
            if (e->type() == QEvent::MouseButtonPress) ++clic;
        }
        return false;
    }
    QWidget* finestra;
    int tasti = 0;
    int clic = 0;
};

// The window shown in front of `apritore`: above it (its own window, so the
// desktop keeps it above), not blocked by a modal window, and it takes a key
// and a click sent the way the display sends them.
void verificaDavanti(QWidget* aperta, QWidget* apritore, const std::string& cosa) {
    SCOPED_TRACE(cosa);
    ASSERT_NE(aperta, nullptr);
    EXPECT_TRUE(aperta->isVisible());
    EXPECT_EQ(proprietarioDi(aperta), apritore->window())
        << "owned by " << (proprietarioDi(aperta) ? proprietarioDi(aperta)->metaObject()->className() : "nothing");
    QWindow* wa = aperta->window()->windowHandle();
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(wa->transientParent(), apritore->window()->windowHandle());
    EXPECT_FALSE(bloccata(aperta)) << "blocked by " << QApplication::activeModalWidget()->metaObject()->className();
    ContaInput conta(aperta->window());
    QTest::keyClick(wa, Qt::Key_Shift);
    QTest::mouseClick(wa, Qt::LeftButton, {}, QPoint(1, 1));
    QApplication::processEvents();
    EXPECT_GT(conta.tasti, 0) << "the key did not reach it";
    EXPECT_GT(conta.clic, 0) << "the click did not reach it";
}

QAbstractButton* pulsanteAiuto(QWidget* d) {
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("&?") && b->isVisible()) return b;
    return nullptr;
}

// The steps that open help from `apritore` (with `apri`) and check it shows
// in front of it, then close it as the user does.
void aiutoDavanti(Copione& c, FinestraVera& w, std::function<QWidget*()> apritore, const std::string& cosa,
                  std::function<void(QWidget*)> apri, std::string pagina = {}) {
    c.aggiungi(
        cosa, [apritore] { return apritore() != nullptr; },
        [&w, apritore, apri] {
            w.registro.clear();
            apri(apritore());
        });
    c.aggiungi(
        cosa + ": help shown",
        [&w] { return w.finestraGuida != nullptr && w.finestraGuida->isVisible(); },
        [&w, apritore, cosa, pagina] {
            verificaDavanti(w.finestraGuida, apritore(), cosa + ": help");
            // The window's own page (and section), not another's.
            if (!pagina.empty()) {
                const QUrl u = w.finestraGuida->Browser->source();
                const std::string letta =
                    u.fileName().toStdString() + (u.hasFragment() ? "#" + u.fragment().toStdString() : "");
                EXPECT_EQ(letta, pagina) << cosa;
            }
            w.finestraGuida->close();
        });
}

// Presses the window's key as the display delivers it, the window made
// active as after the user's click on it. Other test programs share the
// virtual display and may take its focus for a moment: the key still goes to
// this window's handle, as the display hands it to the active window.
void tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::qWait(50);  // the activation a window closed just now hands on
    (void)attivaFinestra(*w->window());
    QTest::keyClick(w->window()->windowHandle(), k, m);
}

// The zoom-window prompt from an OpenGL window: above it; "?" opens help in
// front of the OpenGL window; Esc ends the command and the prompt goes.
void promptDavanti(Copione& c, FinestraVera& w, std::function<QWidget*()> finestra, const std::string& cosa,
                   std::function<void(QWidget*)> apri) {
    c.aggiungi(cosa, [finestra] { return finestra() != nullptr; }, [finestra, apri] { apri(finestra()); }, true);
    c.aggiungi(
        cosa + ": prompt shown", [] { return visibile<TDlgZoomW_OGL>() != nullptr; },
        [&w, finestra, cosa] {
            TDlgZoomW_OGL* p = visibile<TDlgZoomW_OGL>();
            verificaDavanti(p, finestra(), cosa + ": prompt");
            w.registro.clear();
            QTest::mouseClick(p->ButtonHelp, Qt::LeftButton);
            EXPECT_EQ(w.registro, std::vector<std::string>{"aiuto:133"}) << cosa;
            if (w.finestraGuida != nullptr) {
                verificaDavanti(w.finestraGuida, finestra(), cosa + ": prompt's help");
                w.finestraGuida->close();
            }
            tasto(p, Qt::Key_Escape);
        });
    c.aggiungi(cosa + ": prompt gone", [] { return visibile<TDlgZoomW_OGL>() == nullptr; }, [] {});
}

template <class T>
std::function<QWidget*()> modaleDi() {
    return [] {
        auto* f = dynamic_cast<T*>(QApplication::activeModalWidget());
        return f != nullptr && f->isVisible() ? f : nullptr;
    };
}

struct FinestreDavanti : ::testing::Test {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    FinestraVera w;
    Copione c;

    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        c.pulizia = [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->isWindow() && dynamic_cast<QMainWindow*>(t) == nullptr) t->close();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* m = dynamic_cast<TFormOGL*>(t); m != nullptr && m->isVisible()) m->close();
        };
    }
    void TearDown() override { EXPECT_EQ(c.mancato, "") << "waited in vain for: " << c.mancato; }
};

// From the two viewers: help by "?" and F1, the zoom window's prompt, the
// report in the editor, and, in the domain viewer, the display options with
// their help.
TEST_F(FinestreDavanti, WindowsOpenedFromTheViewersComeUpInFrontOfThem) {
    w.avviaConDialoghi();
    fs::create_directories(w.cartellaLavoro);
    datiLavoroNuovo(w);
    w.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
    struct Visualizzatore {
        const char* comando;
        std::function<QWidget*()> finestra;
        std::string pagina;
    };
    const Visualizzatore visualizzatori[] = {
        {"MnRisulVediDomin", modaleDi<TDlgVediDominio2>(), "contesto_164.htm"},
        {"MnRisulVediMomCurv", modaleDi<TDlgVediMomCurv>(),
         std::string("contesto_164.htm#") + ImpostazioniDominio::kSezioneAiutoMomCurv}};
    for (const Visualizzatore& v : visualizzatori) {
        SCOPED_TRACE(v.comando);
        Copione copione;
        copione.pulizia = c.pulizia;
        auto f = v.finestra;
        auto voce = [f](const char* nome) {
            return dynamic_cast<FormVisualizzatore*>(f())->BarreStrumenti2->voce(nome);
        };
        aiutoDavanti(copione, w, f, "viewer ?", [voce](QWidget*) { voce("MnCadHelp")->trigger(); }, v.pagina);
        aiutoDavanti(copione, w, f, "viewer F1", [](QWidget* v) { tasto(v, Qt::Key_F1); }, v.pagina);
        promptDavanti(copione, w, f, "viewer zoom window", [](QWidget* v) { tasto(v, Qt::Key_F12); });
        copione.aggiungi("report", [f] { return f() != nullptr; }, [voce] { voce("MnStampaRelazione")->trigger(); });
        copione.aggiungi(
            "report editor shown", [] { return visibile<TDlgEditorRtf>() != nullptr; },
            [this, f] {
                TDlgEditorRtf* e = visibile<TDlgEditorRtf>();
                verificaDavanti(e, f(), "report editor");
                // A size the editor refuses: its box comes up in front of the
                // editor, on the screen, with the field's name, and the
                // focus goes back into the box.
                BoxReale box(&w);
                e->resize(1200, e->height());  // the size box is in the toolbar, not in its overflow
                QApplication::processEvents();
                (void)attivaFinestra(*e);
                const auto visti = box.cattura([e] {
                    e->cmbFontSize->setFocus();
                    e->cmbFontSize->lineEdit()->selectAll();
                    QTest::keyClicks(e->cmbFontSize->lineEdit(), "abc");
                    QTest::keyClick(e->cmbFontSize->lineEdit(), Qt::Key_Return);
                });
                ASSERT_EQ(visti.size(), 1u);
                EXPECT_NE(visti[0].testo.indexOf("Dimensione del carattere"), -1) << visti[0].testo.toStdString();
                EXPECT_EQ(visti[0].genitore, e);
                EXPECT_EQ(visti[0].transitorio, e->windowHandle());
                EXPECT_TRUE(visti[0].inPrimoPiano);
                EXPECT_TRUE(visti[0].schermo.contains(visti[0].cornice));
                // The editor's focus is in the size box again.
                EXPECT_TRUE(e->focusWidget() == e->cmbFontSize->lineEdit() || e->focusWidget() == e->cmbFontSize)
                    << "focus in " << (e->focusWidget() ? e->focusWidget()->metaObject()->className() : "nothing");
                e->cmbFontSize->lineEdit()->setText("12");
                tasto(e, Qt::Key_Escape);
            });
        copione.aggiungi(
            "report editor closed", [] { return visibile<TDlgEditorRtf>() == nullptr; },
            [f] { tasto(f(), Qt::Key_E, Qt::ControlModifier); });
        copione.aggiungi("viewer closed", [f] { return f() == nullptr; }, [] {});
        copione.avvia();
        w.premi(v.comando);
        for (int i = 0; i < 100 && !copione.finito() && copione.mancato.empty(); ++i) QTest::qWait(20);
        EXPECT_TRUE(copione.finito()) << "waited in vain for: " << copione.mancato;
    }
    w.close();
}

// From the construction drawing's window: "?", the drawing options (and their
// help), the printer's page set-up, the zoom window's prompt.
TEST_F(FinestreDavanti, WindowsOpenedFromTheDrawingComeUpInFrontOfIt) {
    Quarvo2Base lavoro;
    metodoCalcolo = 1;
    ASSERT_TRUE(salvaTraveInFlessione(lavoro, t.percorso()));
    w.avviaConDialoghi();
    ASSERT_EQ(caricaNellaFinestra(lavoro, w), 1);
    w.datiCad->creaSempreDxf = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    w.creaFileSegnale(TDlgCadEsecOGL::kFileSegnaleMouse);
    auto f = [] { return static_cast<QWidget*>(visibile<TDlgCadEsecOGL>()); };
    auto voce = [f](const char* nome) { return dynamic_cast<TDlgCadEsecOGL*>(f())->barre->voce(nome); };
    aiutoDavanti(c, w, f, "drawing ?", [voce](QWidget*) { voce("MnCadHelp2")->trigger(); }, "contesto_113.htm");
    aiutoDavanti(c, w, f, "drawing F1", [](QWidget* d) { tasto(d, Qt::Key_F1); }, "contesto_113.htm");
    c.aggiungi("drawing options", [f] { return f() != nullptr; }, [voce] { voce("MnCadOpzConf")->trigger(); }, true);
    auto opzioni = [f]() -> QWidget* {
        QWidget* m = QApplication::activeModalWidget();
        return m != nullptr && m != f() && dynamic_cast<QDialog*>(m) != nullptr && m->isVisible() ? m : nullptr;
    };
    c.aggiungi("drawing options shown", [opzioni] { return opzioni() != nullptr; },
               [opzioni, f] { verificaDavanti(opzioni(), f(), "drawing options"); });
    aiutoDavanti(c, w, opzioni, "drawing options ?", [](QWidget* d) {
        QAbstractButton* b = pulsanteAiuto(d);
        ASSERT_NE(b, nullptr);
        b->click();
    });
    c.aggiungi("drawing options closed", [opzioni] { return opzioni() != nullptr; },
               [opzioni] { tasto(opzioni(), Qt::Key_Escape); });
    c.aggiungi("page set-up", [f] { return f() != nullptr && QApplication::activeModalWidget() == f(); },
               [voce] { voce("MnCadOpzImpStam")->trigger(); }, true);
    c.aggiungi(
        "page set-up shown", [] { return visibile<QPageSetupDialog>() != nullptr; },
        [f] {
            QPageSetupDialog* d = visibile<QPageSetupDialog>();
            verificaDavanti(d, f(), "page set-up");
            d->reject();
        });
    promptDavanti(c, w, f, "drawing zoom window", [voce](QWidget*) { voce("MnCadZWin_1")->trigger(); });
    c.aggiungi("drawing closed", [f] { return f() != nullptr && QApplication::activeModalWidget() == f(); },
               [voce] { voce("MnCadFileExit_1")->trigger(); });
    c.avvia();
    w.premi("MnRisulEsec");
    for (int i = 0; i < 100 && !c.finito() && c.mancato.empty(); ++i) QTest::qWait(20);
    EXPECT_TRUE(c.finito());
    w.close();
}

// The dialogs of the main window: "?" and F1 open help above the dialog,
// which can be read and closed while the dialog stays open.
TEST_F(FinestreDavanti, HelpOfEveryDialogComesUpInFrontOfIt) {
    w.avviaConDialoghi();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    struct Dialogo {
        const char* comando;
        int contesto;
    };
    const Dialogo dialoghi[] = {{"MnDatiOpziCalc", 0}, {"MnDatiMaterial", 0}, {"MnDatiArma", 0},
                                {"MnDatiSoll", 0},     {"MnDatiPrezzi", 0},   {"MnOpziGrid", TdlgPianIns2D::kContestoAiuto}};
    for (const Dialogo& d : dialoghi) {
        SCOPED_TRACE(d.comando);
        Copione copione;
        copione.pulizia = c.pulizia;
        auto dialogo = []() -> QWidget* {
            auto* m = dynamic_cast<QDialog*>(QApplication::activeModalWidget());
            return m != nullptr && m->isVisible() ? m : nullptr;
        };
        aiutoDavanti(copione, w, dialogo, "?", [](QWidget* d) {
            QAbstractButton* b = pulsanteAiuto(d);
            ASSERT_NE(b, nullptr);
            b->click();
        });
        const int contesto = d.contesto;
        copione.aggiungi("context", [] { return true; }, [&w = this->w, contesto] {
            if (contesto != 0) { EXPECT_EQ(w.registro.front(), "aiuto:" + std::to_string(contesto)); }
        });
        aiutoDavanti(copione, w, dialogo, "F1", [](QWidget* d) { tasto(d, Qt::Key_F1); });
        copione.aggiungi("dialog closed", [dialogo] { return dialogo() != nullptr; },
                         [dialogo] { tasto(dialogo(), Qt::Key_Escape); });
        copione.avvia();
        w.premi(d.comando);
        for (int i = 0; i < 100 && !copione.finito() && copione.mancato.empty(); ++i) QTest::qWait(20);
        EXPECT_TRUE(copione.finito()) << "waited in vain for: " << copione.mancato;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    w.close();
}

}  // namespace
