// Every window the program opens has its own help page: F1 anywhere in it,
// and its "?" (a button or a menu item), open that window's page in the help
// window, in front of it. Each window is opened the way a user opens it, on a
// job that has its results, and its help is asked through the display.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drawings/gui/TDlgCadEsecOGL.h"
#include "foundations/gui/TDlgQuadro.h"
#include "foundations/gui/TDlgSelezDir.h"
#include "frame/Calcoli.h"
#include "frame/gui/FinestraGuida.h"
#include "frame/gui/TDlgMenuCalc.h"
#include "model/DatiCad.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "viewers/ImpostazioniDominio.h"

namespace {

// The main window with the real help and every window real.
class FinestraConGuida : public FinestraProva {
  public:
    FinestraConGuida() {
        esecutivoVero = true;
        tipoEditor = 3;  // the program's own report editor
    }
    // Started as a user's first start leaves it (the settings asked in
    // succession answered as they come), then with its windows real.
    void avviaConFinestreVere() {
        avvia();
        vere = true;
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
        registro.push_back(std::string("editore:") + nomeEditore(quale));
        return vere ? TQuarvo2::apriEditore(quale) : 0;
    }
    bool editoreModeless(EditoreDati quale) const override { return vere && TQuarvo2::editoreModeless(quale); }
    bool vere = false;
};

std::set<QWidget*> visibili() {
    std::set<QWidget*> v;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) v.insert(t);
    return v;
}

// The window that came up since `prima`: the modal one in front, else a new
// top-level window (not a menu, not the help). None while a notice says a
// window is being built (the viewers' first picture).
QWidget* finestraNuova(const std::set<QWidget*>& prima) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<TDlgQuadro*>(w)) return nullptr;
    if (QWidget* m = QApplication::activeModalWidget(); m != nullptr && m->isVisible() && !prima.count(m)) return m;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !prima.count(w) && !qobject_cast<QMenu*>(w) && !dynamic_cast<FinestraGuida*>(w))
            return w;
    return nullptr;
}

// The window's actions: its own and those of its menu bars and their menus.
std::vector<QAction*> azioni(QWidget* f) {
    std::vector<QAction*> v;
    for (QAction* a : f->findChildren<QAction*>()) v.push_back(a);
    std::function<void(const QList<QAction*>&)> aggiungi = [&](const QList<QAction*>& lista) {
        for (QAction* a : lista) {
            v.push_back(a);
            if (a->menu() != nullptr) aggiungi(a->menu()->actions());
        }
    };
    for (QMenuBar* b : f->findChildren<QMenuBar*>()) aggiungi(b->actions());
    return v;
}

bool eAiuto(const QString& t) { return t == QStringLiteral("&?") || t == QStringLiteral("?"); }

// The window's "?": a button shown in it, else an item of its menus.
std::function<void()> pulsanteAiuto(QWidget* f) {
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (eAiuto(b->text()) && b->isVisible() && b->window() == f) return [b] { b->click(); };
    for (QAction* a : azioni(f))
        if (eAiuto(a->text()) && a->isVisible() && a->isEnabled()) return [a] { a->trigger(); };
    return {};
}

// A button (or menu item) of the window by its text as read.
std::function<void()> comando(QWidget* f, const QString& testo) {
    auto come = [](QString t) { return t.remove(u'&'); };
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (come(b->text()) == testo && b->isVisible() && b->window() == f) return [b] { b->click(); };
    for (QAction* a : azioni(f))
        if (come(a->text()) == testo && a->isEnabled()) return [a] { a->trigger(); };
    return {};
}

// The owner window of a window.
QWidget* proprietarioDi(QWidget* w) {
    QWidget* p = w->window()->parentWidget();
    return p != nullptr ? p->window() : nullptr;
}

struct Finestra {
    const char* nome;
    std::function<void()> apri;
    // Buttons or menu items clicked in turn, each in the window the one before
    // opened; the last window opened is the one whose help is asked.
    std::vector<QString> percorso;
    int contesto;
    std::string sezione;
};

class Prova {
  public:
    Prova(FinestraConGuida& w) : w(w) {}

    // The help window shows the page of the context (at the section), above
    // the window that asked for it.
    void guidaMostrata(QWidget* f, const Finestra& r, const std::string& come) {
        SCOPED_TRACE(come);
        FinestraGuida* g = w.finestraGuida;
        ASSERT_NE(g, nullptr) << "no help came up";
        ASSERT_TRUE(g->isVisible()) << "no help came up";
        const QUrl pagina = g->Browser->source();
        EXPECT_EQ(pagina.fileName().toStdString(), "contesto_" + std::to_string(r.contesto) + ".htm");
        EXPECT_EQ(pagina.fragment().toStdString(), r.sezione);
        EXPECT_FALSE(g->Browser->document()->isEmpty());
        if (!r.sezione.empty()) {
            EXPECT_NE(g->Browser->toHtml().indexOf(QString::fromStdString(r.sezione)), -1)
                << "the page has no such section";
        }
        EXPECT_EQ(proprietarioDi(g), f->window()) << "not in front of the window";
        ASSERT_NE(g->windowHandle(), nullptr);
        EXPECT_EQ(g->windowHandle()->transientParent(), f->window()->windowHandle());
        g->close();
    }

    void chiedi(QWidget* f, const Finestra& r) {
        // F1 through the display, with the focus wherever the window keeps it.
        // A window still building its first picture may take a while to
        // answer.
        for (int i = 0; i < 30 && (w.finestraGuida == nullptr || !w.finestraGuida->isVisible()); ++i) {
            QTest::qWait(50);
            (void)attivaFinestra(*f);
            QTest::keyClick(f->windowHandle(), Qt::Key_F1);
            QApplication::processEvents();
        }
        guidaMostrata(f, r, "F1");
        const auto aiuto = pulsanteAiuto(f);
        ASSERT_TRUE(aiuto) << "the window has no \"?\"";
        aiuto();
        QApplication::processEvents();
        guidaMostrata(f, r, "\"?\"");
    }

    static void chiudi(QWidget* f) {
        if (auto* d = qobject_cast<QDialog*>(f))
            d->reject();
        else
            f->close();
    }

    // Runs `apri`, waits for the window it opens and goes along `percorso`;
    // in the last window asks for help. False when a window never came up.
    bool esplora(const Finestra& r, const std::function<void()>& apri, std::size_t passo) {
        const std::set<QWidget*> prima = visibili();
        bool fatto = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* f = finestraNuova(prima);
            if (f == nullptr || fatto) return;
            timer.stop();
            fatto = true;
            if (passo < r.percorso.size()) {
                const auto c = comando(f, r.percorso[passo]);
                EXPECT_TRUE(c) << r.percorso[passo].toStdString();
                if (c) {
                    EXPECT_TRUE(esplora(r, c, passo + 1)) << "nothing opened from " << r.percorso[passo].toStdString();
                }
            } else {
                chiedi(f, r);
            }
            chiudi(f);
        });
        timer.start();
        apri();
        for (int i = 0; i < 300 && !fatto; ++i) QTest::qWait(20);
        timer.stop();
        return fatto;
    }

  private:
    FinestraConGuida& w;
};

TEST(AiutoOgniFinestra, F1AndTheHelpButtonOpenTheWindowsOwnPageInFrontOfIt) {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base lavoro;
    metodoCalcolo = 1;
    ASSERT_TRUE(salvaTraveInFlessione(lavoro, t.percorso()));
    FinestraConGuida w;
    w.cartellaProgramma = t.percorso();
    EditoriCondivisi editori(&w);
    w.avviaConFinestreVere();
    ASSERT_EQ(caricaNellaFinestra(lavoro, w), 1);
    w.datiCad->creaSempreDxf = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    // The once-only mouse hints belong to other tests.
    w.creaFileSegnale(TDlgCadEsecOGL::kFileSegnaleMouse);
    w.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
    r.boxes.clear();

    auto premi = [&w](const char* nome) { return [&w, nome] { w.premi(nome); }; };
    const Finestra finestre[] = {
        // Data.
        {"calculation options", premi("MnDatiOpziCalc"), {}, 138, ""},
        {"material", premi("MnDatiMaterial"), {}, 122, ""},
        {"section", premi("MnDatiForma"), {}, 109, ""},
        {"reinforcement rules", premi("MnDatiArma"), {}, 101, ""},
        {"bars", premi("MnDatiFerri"), {}, 132, ""},
        {"loads", premi("MnDatiSoll"), {}, 104, ""},
        {"load import settings", premi("MnDatiSoll"), {"Importa da file"}, 131, ""},
        {"prices", premi("MnDatiPrezzi"), {}, 103, ""},
        {"rotation", premi("MnDatiRuotaSez"), {}, 120, ""},
        // The calculation chosen at the end of the data in succession.
        {"calculation menu", [&w] { w.apriEditore(Quarvo2Base::EditoreDati::MenuCalcoli); }, {}, 118, ""},
        // Results.
        {"results window", premi("MnRisulVediRis"), {}, 119, ""},
        {"report editor", premi("MnRisulRelaz"), {}, 134, ""},
        // The viewers and the construction drawing: modal windows of their
        // own, their help and that of the dialogs they open asked from inside
        // them.
        {"domain viewer", premi("MnRisulVediDomin"), {}, 164, ""},
        {"domain display options", premi("MnRisulVediDomin"), {"Opzioni grafiche..."}, 165, ""},
        {"moment-curvature viewer", premi("MnRisulVediMomCurv"), {}, 164, ImpostazioniDominio::kSezioneAiutoMomCurv},
        {"moment-curvature display options", premi("MnRisulVediMomCurv"), {"Opzioni grafiche..."}, 165, ""},
        {"construction drawing", premi("MnRisulEsec"), {}, 113, ""},
        {"construction drawing options", premi("MnRisulEsec"), {"Opzioni esecutivi..."}, 129, ""},
        // Settings.
        {"general settings", premi("MnOpziConf"), {}, 128, ""},
        {"drawing settings", premi("MnOpziCad"), {}, 129, ""},
        {"grid", premi("MnOpziGrid"), {}, 116, ""},
        {"display settings", premi("MnParamVisib"), {}, 157, ""},
        {"report settings", premi("MnOpziRel"), {}, 136, ""},
        {"tool bars", premi("MnTBPersonalizza"), {}, 159, ""},
        // The folder an archived job is extracted into.
        {"folder chooser",
         [&w, &t] {
             std::string scelta;
             w.dialogoCartella(TDlgSelezDir::kChiaveDestinazione, t.percorso(), scelta);
         },
         {},
         TDlgSelezDir::kContestoAiuto,
         ""},
    };
    Prova prova(w);
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        w.registro.clear();
        EXPECT_TRUE(prova.esplora(f, f.apri, 0)) << "the window never came up";
        for (int i = 0; i < 100 && QApplication::activeModalWidget() != nullptr; ++i) QTest::qWait(20);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    for (const auto& b : r.boxes) ADD_FAILURE() << "box " << b.chiave << ": " << b.testo;
    w.close();
}

}  // namespace
