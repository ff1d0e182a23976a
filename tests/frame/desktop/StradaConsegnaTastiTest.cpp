// The keys typed while one window closes and the next opens reach the next,
// in the order typed: real X key events (xdotool) sent at once and at 20, 70
// and 150 ms a key, into windows opened as the user opens them, under a
// window manager; the test sets no field nor focus, it reads what the windows
// show and what the job holds after OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "foundations/Unita.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "frame/gui/TDlgDatiCad.h"
#include "materials/DatiMate2.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "model/DatiCad.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/gui/DialoghiFerriQt.h"
#include "model/gui/TDlgDatiArma.h"
#include "model/gui/TDlgDatiPrez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "reports/gui/TDlgOutTens.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AltroSchermo.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

using Editore = Quarvo2Base::EditoreDati;

// Milliseconds between two keys: at once (the program takes them in only
// once all are sent), then from a fast typist to a slow one.
constexpr int kRitmi[] = {0, 20, 70, 150};
// Past this a window that should have come, or a value that should show, is
// not waited for any more.
constexpr int kAttesaPassoMs = 6000;

// The main window with the editors of `veri` real, the others scripted.
class FinestraTasti : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (veri.count(quale) == 0) return FinestraProva::apriEditore(quale);
        registro.push_back(std::string("editore:") + nomeEditore(quale));
        return TQuarvo2::apriEditore(quale);
    }
    bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
        return salvaVero ? TQuarvo2::dialogoSalva(r, scelto) : FinestraProva::dialogoSalva(r, scelto);
    }
    std::set<EditoreDati> veri;
    bool salvaVero = false;  // the real Save dialog
};

// A new job saved under a name, the real section editor and bar editor.
struct Lavoro {
    Lavoro() : sezione(&w), condivisa(DlgInputDatiSez, &sezione), barre(w) {
        w.sezioneVera = true;
        salvato = w.nuovoLavoroSalvato(file);
    }
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato metodo;
    FinestraTasti w;
    TDlgInputDatiSez sezione;
    const Ripristina<TDlgInputDatiSez*> condivisa;
    EditorFerriProva barre;
    const std::string file = t.file("Trave.qvo");
    bool salvato = false;
};

// The modal window of that class in front with the keyboard.
template <class Finestra>
Finestra* attiva() {
    auto* f = dynamic_cast<Finestra*>(QApplication::activeModalWidget());
    return f != nullptr && f->isActiveWindow() ? f : nullptr;
}

// The whole number a field shows (it shows its value with decimals once
// left); -1 when it shows none.
int valore(const QLineEdit& campo) {
    bool numero = false;
    const double v = campo.text().toDouble(&numero);
    return numero ? static_cast<int>(std::lround(v)) : -1;
}

// Closes the modal window of that class in front, as Esc does.
template <class Finestra>
void rifiuta() {
    QDialog* f = attiva<Finestra>();  // its reject() may be its own protected one
    QTimer::singleShot(0, f, [f] { f->reject(); });
}

QString testoNelFuoco(const QWidget* finestra) {
    const auto* campo =
        finestra != nullptr ? qobject_cast<const QLineEdit*>(finestra->focusWidget()) : nullptr;
    return campo != nullptr ? campo->text() : QStringLiteral("<no field>");
}

// The digits of a number as keys.
QStringList cifre(int v) {
    QStringList tasti;
    for (const QChar c : QString::number(v)) tasti << QString(c);
    return tasti;
}

// The keys (xdotool's names), after a click on `clic` when given, through
// the X server at `ritmoMs` a key: at once the program is busy until all are
// sent, else they go on while the program runs.
class Tastiera {
  public:
    bool batti(const QStringList& tasti, int ritmoMs, const QWidget* clic = nullptr) {
        if (clic == nullptr) return battiDopo(std::nullopt, tasti, ritmoMs);
        return battiDopo(clic->mapToGlobal(clic->rect().center()), tasti, ritmoMs);
    }
    // The same after a click at that point of the screen (a menu's item).
    bool battiDopo(std::optional<QPoint> clic, const QStringList& tasti, int ritmoMs) {
        QStringList eventi;
        if (clic) {
            eventi << QStringLiteral("mousemove") << QString::number(clic->x()) << QString::number(clic->y())
                   << QStringLiteral("click") << QStringLiteral("1");
        }
        if (!tasti.isEmpty())
            eventi << QStringLiteral("key") << QStringLiteral("--delay") << QString::number(ritmoMs) << tasti;
        return esegui(eventi, ritmoMs == 0);
    }
    // xdotool's commands, all sent before the program goes on (`subito`) or
    // while it runs.
    bool esegui(const QStringList& eventi, bool subito) {
        if (subito) return QProcess::execute(QStringLiteral("xdotool"), eventi) == 0;
        processi.push_back(std::make_unique<QProcess>());
        processi.back()->start(QStringLiteral("xdotool"), eventi);
        return processi.back()->waitForStarted();
    }
    // Every key sent, without waiting.
    bool fatta() const {
        return std::all_of(processi.begin(), processi.end(),
                           [](const auto& p) { return p->state() == QProcess::NotRunning; });
    }
    bool finita() {
        for (auto& p : processi)
            if (!QTest::qWaitFor([&] { return p->state() == QProcess::NotRunning; }, kAttesaPassoMs) ||
                p->exitCode() != 0)
                return false;
        return true;
    }

  private:
    std::vector<std::unique_ptr<QProcess>> processi;
};

// One thing the user does once the program shows what `quando` reads; what
// it shows otherwise is said when it never comes.
struct Passo {
    const char* atteso;
    std::function<bool()> quando;
    std::function<void()> fai;
    std::function<QString()> visto = [] { return QString(); };
};

// Runs `comando` (which may wait in a window's own loop) and the steps, each
// once its state shows; a step that never comes is a failure, and the windows
// left open are then closed so that the command ends. The boxes that come
// after the last step are closed as they come.
void recita(const std::function<void()>& comando, std::vector<Passo> passi) {
    std::size_t passo = 0;
    bool fallito = false;
    bool inCorso = false;
    QElapsedTimer tempo;
    tempo.start();
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (inCorso) return;
        if (fallito) {
            if (QWidget* m = QApplication::activeModalWidget()) QTimer::singleShot(0, m, [m] { m->close(); });
            return;
        }
        if (passo >= passi.size()) {
            // The windows the command opens after the ones read: closed.
            if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                if (m->isActiveWindow()) QTimer::singleShot(0, m, [m] { m->reject(); });
            return;
        }
        if (passi[passo].quando()) {
            inCorso = true;
            passi[passo++].fai();
            inCorso = false;
            tempo.restart();
        } else if (tempo.hasExpired(kAttesaPassoMs)) {
            ADD_FAILURE() << "never came: " << passi[passo].atteso
                          << "; shown: " << passi[passo].visto().toStdString();
            fallito = true;
        }
    });
    sonda.start(10);
    comando();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fallito || passo >= passi.size(); }, 2 * kAttesaPassoMs));
    sonda.stop();
}

// The job's values read after OK, then again from the job saved and opened
// again through the real open.
void dopoOkERiaperto(Lavoro& l, const std::function<void()>& verifica) {
    for (const char* quando : {"after OK", "opened again"}) {
        SCOPED_TRACE(quando);
        verifica();
        if (std::string(quando) == "after OK") {
            ASSERT_TRUE(l.w.salvaERiapri(l.file));
        }
    }
}

// The bar editor the succession opens after the rules, cancelled.
Passo annullaBarre(Lavoro& l) {
    return {"the bar editor", [&] { return l.barre.dlg.isActiveWindow(); },
            [&] { QTimer::singleShot(0, &l.barre.dlg, [&] { l.barre.dlg.ButtonCancel->click(); }); }};
}

// One hand-over of the table: what brings the first window up, the keys
// typed as it closes, and what the next shows of them.
struct Caso {
    const char* nome;
    std::function<void(Lavoro&, int ritmoMs, Tastiera&, int giro)> esegui;  // giro: 0 first opening
};

// The drawing options once every key is in: 12 in "Percorso Cad", then OK.
Passo percorsoCadBattuto(Tastiera& k) {
    return {"12 in Percorso Cad",
            [&k] {
                return k.fatta() && attiva<TDlgDatiCad>() != nullptr &&
                       attiva<TDlgDatiCad>()->EditNomeCad->text() == "12";
            },
            [] {
                TDlgDatiCad* d = attiva<TDlgDatiCad>();
                QTimer::singleShot(0, d, [d] { d->ButtonOkClick(); });
            },
            [] { return testoNelFuoco(attiva<TDlgDatiCad>()); }};
}

// Opzioni > In successione: Return in "Opzioni generali", then 1 2: the CAD
// path of the next window, kept after its OK.
void opzioniInSuccessione(Lavoro& l, int ritmo, Tastiera& k, int) {
    l.w.impostazioniVere = true;
    l.w.opzioniDisegnoVere = true;
    l.w.datiCad->percorsoCad.clear();
    recita([&] { l.w.premi("MnOpziSucc"); },
           {{"Opzioni generali", [] { return attiva<TDlgConfQvoDrv>() != nullptr; },
             [&] {
                 EXPECT_TRUE(k.batti({"Return", "1", "2"}, ritmo));
             }},
            percorsoCadBattuto(k)});
    EXPECT_EQ(l.w.datiCad->percorsoCad, "12");
    l.w.impostazioniVere = false;
    l.w.opzioniDisegnoVere = false;
}

// The section editor of the data in succession, OK clicked and 9 typed at
// once: the 9 in "Dati armature".
void dallaSezioneAlleArmature(Lavoro& l, int ritmo, Tastiera& k, int) {
    l.w.veri = {Editore::Arma};
    recita([&] { l.w.premi("MnDatiInSucc"); },
           {{"the section editor", [&] { return l.sezione.isActiveWindow(); },
             [&] { EXPECT_TRUE(k.batti({"9"}, ritmo, l.sezione.ButtonOk)); }},
            {"9 in Dati armature",
             [] { return attiva<TDlgDatiArma>() != nullptr && testoNelFuoco(attiva<TDlgDatiArma>()) == "9"; },
             rifiuta<TDlgDatiArma>, [] { return testoNelFuoco(QApplication::activeModalWidget()); }},
            annullaBarre(l)});
    l.w.veri.clear();
}

// The bar editor of the data in succession, OK clicked and 7777 Tab typed at
// once: the first load of the grid, kept after the grid's OK.
void dalleBarreAlleSollecitazioni(Lavoro& l, int ritmo, Tastiera& k, int) {
    l.w.veri = {Editore::Sollecitazioni};
    l.w.sollSlu->numComb = 0;
    TDlgSollec2* griglia = nullptr;
    recita(
        [&] {
            l.w.inSuccessione = 1;
            l.w.inputInSuccessione(1);
        },
        {{"the bar editor", [&] { return l.barre.dlg.isActiveWindow(); },
          [&] {
              EXPECT_TRUE(k.batti({"7", "7", "7", "7", "Tab"}, ritmo, l.barre.dlg.ButtonOk));
          }},
         {"the loads grid", [&] { return (griglia = attiva<TDlgSollec2>()) != nullptr; }, [] {}},
         {"7777 Tab in the grid's first N",
          [&] { return k.fatta() && std::abs(griglia->Griglia[0]->cella(1, 1).toDouble() - 7777.0) < 0.5; },
          [&] { QTimer::singleShot(0, griglia, [&] { griglia->ButtonOk->click(); }); },
          [&] { return griglia->Griglia[0]->cella(1, 1); }}});
    dopoOkERiaperto(l, [&] {
        ASSERT_EQ(l.w.sollSlu->numComb, 1);
        EXPECT_EQ(l.w.sollSlu->n[0], 7777.0);
    });
    l.w.veri.clear();
}

// "Dati armature": x typed in its field and Return, the error box, then
// Return 9 8 at once: the box closes and 98 replaces the x.
void dopoUnErrore(Lavoro& l, int ritmo, Tastiera& k, int) {
    const BoxReale box(&l.w);
    l.w.veri = {Editore::Arma};
    recita(
        [&] { l.w.premi("MnDatiArma"); },
        {{"Dati armature", [] { return attiva<TDlgDatiArma>() != nullptr; },
          [&] {
              EXPECT_TRUE(k.batti({"x", "Return", "Return", "9", "8"}, ritmo));
          }},
         {"98 in the field named",
          [] { return attiva<TDlgDatiArma>() != nullptr && testoNelFuoco(attiva<TDlgDatiArma>()) == "98"; },
          rifiuta<TDlgDatiArma>, [] { return testoNelFuoco(QApplication::activeModalWidget()); }}});
    l.w.veri.clear();
}

// Data in succession: Return in the options, an Escape at once: the
// materials box takes it and closes unchanged, the section editor comes.
void escNeiMateriali(Lavoro& l, int ritmo, Tastiera& k, int) {
    l.w.veri = {Editore::Opzioni, Editore::Materiale};
    const std::string materiale = l.w.datiMate->nomeMateriale;
    recita([&] { l.w.premi("MnDatiInSucc"); },
           {{"the options", [] { return attiva<QDialog>() != nullptr; },
             [&] {
                 EXPECT_TRUE(k.batti({"Return", "Escape"}, ritmo));
             }},
            {"the section editor, the materials closed", [&] { return l.sezione.isActiveWindow(); },
             [&] { QTimer::singleShot(0, &l.sezione, [&] { l.sezione.reject(); }); },
             [] {
                 return QApplication::activeModalWidget() != nullptr
                            ? QApplication::activeModalWidget()->windowTitle()
                            : QStringLiteral("no box");
             }},
            annullaBarre(l)});
    EXPECT_EQ(l.w.datiMate->nomeMateriale, materiale);
    l.w.veri.clear();
}

// Data in succession: Return in the options, OK clicked in the materials box
// and Tab 4 5 Tab 7 5 Tab: the section editor's base and height, kept after
// its OK (46 and 76 the next time).
void dimensioniDopoIMateriali(Lavoro& l, int ritmo, Tastiera& k, int giro) {
    // Other values each time: the editor opens on the last ones.
    const int base = 45 + giro;
    const int altezza = 75 + giro;
    l.w.veri = {Editore::Opzioni, Editore::Materiale};
    recita([&] { l.w.premi("MnDatiInSucc"); },
           {{"the options",
             [] { return attiva<QDialog>() != nullptr && attiva<TDlgDatiMateriali>() == nullptr; },
             [&] { EXPECT_TRUE(k.batti({"Return"}, 0)); }},
            {"the materials", [] { return attiva<TDlgDatiMateriali>() != nullptr; },
             [&] {
                 EXPECT_TRUE(k.batti(QStringList{"Tab"} + cifre(base) + QStringList{"Tab"} + cifre(altezza) +
                                         QStringList{"Tab"},
                                     ritmo, attiva<TDlgDatiMateriali>()->ButtonOk));
             }},
            {"the base and height typed in the section editor",
             [&] {
                 return l.sezione.isActiveWindow() && k.fatta() && valore(*l.sezione.Edit[0]) == base &&
                        valore(*l.sezione.Edit[1]) == altezza;
             },
             [&] { QTimer::singleShot(0, &l.sezione, [&] { l.sezione.ButtonOk->click(); }); },
             [&] { return l.sezione.Edit[0]->text() + " x " + l.sezione.Edit[1]->text(); }},
            annullaBarre(l)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !l.sezione.isVisible(); }, kAttesaPassoMs));
    dopoOkERiaperto(l, [&] {
        EXPECT_EQ(l.w.formaSez->base, base);
        EXPECT_EQ(l.w.formaSez->altezza, altezza);
    });
    l.w.veri.clear();
}

// Alt+L in the bar editor, then 2 Tab 3 Tab 0.15 s later: the window of the
// insertion along a side takes them, 2 in its first field, 3 in the next.
void altLNellEditorBarre(Lavoro& l, int ritmo, Tastiera& k, int) {
    recita([&] { l.w.premi("MnDatiFerri"); },
           {{"the bar editor", [&] { return l.barre.dlg.isActiveWindow(); },
             [&] {
                 EXPECT_TRUE(k.esegui({"key", "alt+l", "sleep", "0.15", "key", "--delay",
                                       QString::number(ritmo), "2", "Tab", "3", "Tab"},
                                      false));
             }},
            {"2 and 3 in the side's window",
             [&] {
                 auto* d = attiva<TDlgInsFerLato>();
                 return d != nullptr && k.fatta() && d->Edit1->text() == "2" && d->Edit2->text() == "3";
             },
             rifiuta<TDlgInsFerLato>,
             [] {
                 auto* d = attiva<TDlgInsFerLato>();
                 return d != nullptr ? d->Edit1->text() + " | " + d->Edit2->text()
                                     : QStringLiteral("no window");
             }},
            {"the bar editor again", [&] { return l.barre.dlg.isActiveWindow(); },
             [&] { QTimer::singleShot(0, &l.barre.dlg, [&] { l.barre.dlg.ButtonCancel->click(); }); }}});
}

// What the results window showed and how it closed, whenever it came.
class RisultatiVisti : public QObject {
  public:
    RisultatiVisti() { qApp->installEventFilter(this); }
    ~RisultatiVisti() override { qApp->removeEventFilter(this); }
    bool chiusa = false;
    QString combinazione;  // its first line, as it closed
    int esito = -1;        // QDialog::Accepted by its OK

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Hide) return false;
        if (auto* f = dynamic_cast<TDlgOutTens*>(o)) {
            chiusa = true;
            combinazione = f->LabelComb->text();
            esito = f->result();
        }
        return false;
    }
};

QAbstractButton* pulsanteSi(const QMessageBox& box) {
    for (QAbstractButton* b : box.buttons())
        if (box.buttonRole(b) == QMessageBox::YesRole) return b;
    return nullptr;
}

QString finestraDavanti() {
    const QWidget* m = QApplication::activeModalWidget();
    return m != nullptr ? m->windowTitle() : QStringLiteral("no window");
}

// Verifica stati limite, Si clicked on "Vuoi vedere i risultati?" and Return
// typed at once: the results window that comes takes it, its OK closes it and
// the report follows.
void returnDopoSiAiRisultati(Lavoro& l, int ritmo, Tastiera& k, int) {
    const BoxReale box(&l.w);
    const RisultatiVisti risultati;
    l.w.calcoloVero = true;
    recita([&] { l.w.premi("MnCalcVerTuttoSl"); },
           {{"Vuoi vedere i risultati?",
             [] {
                 auto* b = attiva<QMessageBox>();
                 return b != nullptr && b->text().contains(QStringLiteral("Vuoi vedere i risultati")) &&
                        pulsanteSi(*b) != nullptr;
             },
             [&] { EXPECT_TRUE(k.batti({"Return"}, ritmo, pulsanteSi(*attiva<QMessageBox>()))); },
             finestraDavanti},
            {"the report, the results window closed by Return",
             [&] { return k.fatta() && risultati.chiusa && attiva<TDlgEditorRtf>() != nullptr; },
             rifiuta<TDlgEditorRtf>, finestraDavanti}});
    EXPECT_EQ(risultati.esito, QDialog::Accepted);
    EXPECT_FALSE(risultati.combinazione.isEmpty());
    l.w.calcoloVero = false;
}

// The item of that command in the menu bar's menu that holds it, on the
// screen; the menu's header when `intestazione`.
QPoint voceDiMenu(const FinestraTasti& w, const char* nome, bool intestazione) {
    const QAction* voce = w.voce(nome);
    for (QAction* a : w.menuBar()->actions()) {
        const QMenu* m = a->menu();
        if (m == nullptr || !m->actions().contains(voce)) continue;
        if (intestazione) return w.menuBar()->mapToGlobal(w.menuBar()->actionGeometry(a).center());
        return m->mapToGlobal(m->actionGeometry(const_cast<QAction*>(voce)).center());
    }
    ADD_FAILURE() << nome << " is in no menu";
    return {};
}

// Dati > Prezzi unitari clicked in its menu and 123 Tab 456 typed at once:
// the prices of the concrete and of the bars, kept after OK and in the job
// saved and opened again (124 and 457 the next time).
void prezziDalMenu(Lavoro& l, int ritmo, Tastiera& k, int giro) {
    const int cls = 123 + giro;
    const int barre = 456 + giro;
    l.w.veri = {Editore::Prezzi};
    const auto menuAperto = [&] {
        const QWidget* f = QApplication::activePopupWidget();
        return f != nullptr && f->isVisible() && qobject_cast<const QMenu*>(f) != nullptr;
    };
    recita([] {},
           {{"the main window", [&] { return l.w.isActiveWindow(); },
             [&] { EXPECT_TRUE(k.battiDopo(voceDiMenu(l.w, "MnDatiPrezzi", true), {}, 0)); }},
            {"the Dati menu", menuAperto,
             [&] {
                 EXPECT_TRUE(k.battiDopo(voceDiMenu(l.w, "MnDatiPrezzi", false),
                                         cifre(cls) + QStringList{"Tab"} + cifre(barre), ritmo));
             }},
            {"the prices typed in Prezzi unitari",
             [&] {
                 auto* d = attiva<TDlgDatiPrez>();
                 return d != nullptr && k.fatta() && valore(*d->Edit[0]) == cls && valore(*d->Edit[1]) == barre;
             },
             [] {
                 TDlgDatiPrez* d = attiva<TDlgDatiPrez>();
                 QTimer::singleShot(0, d, [d] { d->ButtonOk->click(); });
             },
             [] {
                 auto* d = attiva<TDlgDatiPrez>();
                 return d != nullptr ? d->Edit[0]->text() + " | " + d->Edit[1]->text() : finestraDavanti();
             }}});
    dopoOkERiaperto(l, [&] {
        EXPECT_EQ(l.w.datiPrez->prezzoCls, cls);
        EXPECT_EQ(l.w.datiPrez->prezzoBarre, barre);
    });
    l.w.veri.clear();
}

// Dati > Forma sezione clicked in its menu and Down Down typed at once: the
// type box of the section editor, which opens on it, moves two types on;
// kept after OK and in the job saved and opened again.
void frecceNelTipoDiForma(Lavoro& l, int ritmo, Tastiera& k, int) {
    const int tipo = l.w.formaSez->tipoForma;
    const int atteso = tipo + 2;
    const auto menuAperto = [] {
        const auto* m = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
        return m != nullptr && m->isVisible();
    };
    recita([] {},
           {{"the main window", [&] { return l.w.isActiveWindow(); },
             [&] { EXPECT_TRUE(k.battiDopo(voceDiMenu(l.w, "MnDatiForma", true), {}, 0)); }},
            {"the Dati menu", menuAperto,
             [&] {
                 EXPECT_TRUE(k.battiDopo(voceDiMenu(l.w, "MnDatiForma", false), {"Down", "Down"}, ritmo));
             }},
            {"the type two on in the section editor",
             [&] {
                 return l.sezione.isActiveWindow() && k.fatta() &&
                        l.sezione.ComboBoxFor->currentIndex() + 1 == atteso;
             },
             [&] { QTimer::singleShot(0, &l.sezione, [&] { l.sezione.ButtonOk->click(); }); },
             [&] { return l.sezione.ComboBoxFor->currentText() + " / " + finestraDavanti(); }}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !l.sezione.isVisible(); }, kAttesaPassoMs));
    dopoOkERiaperto(l, [&] { EXPECT_EQ(l.w.formaSez->tipoForma, atteso); });
}

// The texts of the message boxes that came up while it lived.
class BoxVisti : public QObject {
  public:
    BoxVisti() { qApp->installEventFilter(this); }
    ~BoxVisti() override { qApp->removeEventFilter(this); }
    QStringList testi;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* b = qobject_cast<QMessageBox*>(o)) testi << b->text();
        return false;
    }
};

constexpr int kLarghezzaEditore = 1200;
// The window manager places a window it resized: a place kept this long is
// where the next click lands.
constexpr qint64 kPostoFermoMs = 200;

// The report editor widened, a click into its font size box, then x Tab
// Return 1 6 Return typed at once: leaving the box with 12 and an x says so in a
// box, which the Return closes; the box gives the keyboard back to the size,
// all selected, which the 16 replaces and the last Return applies. The keys
// typed after the Tab never reach the editor behind the box, nor are lost.
void dopoUnErroreDelTab(Lavoro& l, int ritmo, Tastiera& k, int) {
    const BoxReale box(&l.w);
    const BoxVisti visti;
    const std::string file = l.t.file("Nota.rtf");
    scriviTestoFile(file, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dominio resistente\\par}");
    TDlgEditorRtf* e = l.w.editorRtf();
    QPoint posto;
    QElapsedTimer fermo;
    const auto boxFermo = [&] {
        if (!e->isActiveWindow() || e->width() != kLarghezzaEditore || !e->cmbFontSize->isVisible()) return false;
        const QPoint p = e->cmbFontSize->mapToGlobal(e->cmbFontSize->rect().center());
        if (p != posto || !fermo.isValid()) {
            posto = p;
            fermo.start();
        }
        return fermo.hasExpired(kPostoFermoMs);
    };
    recita([&] { l.w.apriEditorInterno(file); },
           {{"the report editor", [e] { return e->isActiveWindow(); },
             // Widened as the user does, for the tool bar to show the box.
             [e] { e->resize(kLarghezzaEditore, e->height()); }},
            {"the report editor with its size box in place", boxFermo,
             [&] { EXPECT_TRUE(k.batti({}, 0, e->cmbFontSize)); }},
            {"the keyboard in the size box", [e] { return e->focusWidget() == e->cmbFontSize; },
             [&] { EXPECT_TRUE(k.batti({"x", "Tab", "Return", "1", "6", "Return"}, ritmo)); }},
            {"16 in the size box, the box said once",
             [&] {
                 return e->isActiveWindow() && k.fatta() && visti.testi.size() == 1 &&
                        e->cmbFontSize->currentText() == "16" && e->focusWidget() == e->cmbFontSize;
             },
             [e] {
                 e->rve->document()->setModified(false);
                 QTimer::singleShot(0, e, [e] { e->close(); });
             },
             [&] {
                 return e->cmbFontSize->currentText() + " | text: " + e->rve->toPlainText() +
                        " | boxes: " + visti.testi.join(" / ") + " | " + finestraDavanti();
             }}});
    EXPECT_TRUE(QTest::qWaitFor([e] { return !e->isVisible(); }, kAttesaPassoMs));
    ASSERT_EQ(visti.testi.size(), 1);
    EXPECT_TRUE(visti.testi[0].contains(QStringLiteral("Dimensione del carattere"))) << visti.testi[0].toStdString();
}

// The hand-overs between the data windows: dialogs and the two modeless
// editors, in the data successions.
const Caso kCasiDati[] = {
    {"Opzioni > In successione", opzioniInSuccessione},
    {"section editor OK, Dati armature", dallaSezioneAlleArmature},
    {"bar editor OK, loads grid", dalleBarreAlleSollecitazioni},
    {"Escape into Dati materiali", escNeiMateriali},
    {"materials OK, section editor", dimensioniDopoIMateriali},
    {"Alt+L in the bar editor", altLNellEditorBarre},
};

// The hand-overs to and from message boxes, and from the menus.
const Caso kCasiBoxEMenu[] = {
    {"Tab out of a bad size, error box", dopoUnErroreDelTab},
    {"after an error box", dopoUnErrore},
    {"Si to the results, Return", returnDopoSiAiRisultati},
    {"Down Down into the section editor's type", frecceNelTipoDiForma},
    {"Prezzi from its menu", prezziDalMenu},
};

// Each hand-over at each pace, on the windows' first opening in the main
// window and on the next: the keys reach the next window and its fields.
// Then once more on a screen of the other size.
void ogniCasoAOgniRitmo(std::span<const Caso> casi) {
    for (const Caso& c : casi)
        for (int ritmo : kRitmi) {
            SCOPED_TRACE(std::string(c.nome) + ", " + std::to_string(ritmo) + " ms a key");
            Lavoro l;
            ASSERT_TRUE(l.salvato);
            // Loads in kg, set once the program has read its settings.
            const ImpostaUnita unita(kUnitaTecniche);
            const Ripristina<int> inKg(sollecitazioniK, 0);
            for (int giro = 0; giro < 2; ++giro) {
                SCOPED_TRACE(giro == 0 ? "first opening" : "next opening");
                ASSERT_TRUE(attivaFinestra(l.w));
                Tastiera k;
                c.esegui(l, ritmo, k, giro);
                EXPECT_TRUE(k.finita());
            }
            ASSERT_TRUE(l.w.salvaERiapri(l.file));
            l.w.close();
        }
    ancheSullAltroSchermo();
}

// Two tests, each within the time a window test is given with its run on
// the other screen.
TEST(StradaConsegnaTasti, TheKeysTypedAsOneWindowClosesReachTheNext) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    ogniCasoAOgniRitmo(kCasiDati);
}

TEST(StradaConsegnaTasti, TheKeysTypedAroundABoxOrAMenuReachTheWindowMeant) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    ogniCasoAOgniRitmo(kCasiBoxEMenu);
}

// The first start of the program (no settings yet): the settings in
// succession, Return in "Opzioni generali" and 1 2 at once or at a typist's
// pace: the CAD path of the next window, kept after its OK.
TEST(StradaConsegnaTasti, TheKeysTypedAheadAtTheFirstStartReachTheNextSettings) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    for (int ritmo : kRitmi) {
        SCOPED_TRACE(std::to_string(ritmo) + " ms a key");
        TestCartella t;
        RisponditoreTest r;
        FinestraTasti w;
        w.impostazioniVere = true;
        w.opzioniDisegnoVere = true;
        Tastiera k;
        recita([&] { w.mostraAllAvvio(); },
               {{"Opzioni generali", [] { return attiva<TDlgConfQvoDrv>() != nullptr; },
                 [&] {
                     EXPECT_TRUE(k.batti({"Return", "1", "2"}, ritmo));
                 }},
                percorsoCadBattuto(k)});
        EXPECT_TRUE(k.finita());
        EXPECT_EQ(w.datiCad->percorsoCad, "12");
        w.close();
    }
}

// A calculation asked on a job with no name: OK on "Il lavoro non ha ancora
// un nome" (Return), then JobA typed at once or at a typist's pace: the name
// field of the Save dialog that follows has it.
TEST(StradaConsegnaTasti, TheNameTypedAfterTheNoticeReachesTheSaveDialog) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    for (int ritmo : kRitmi) {
        SCOPED_TRACE(std::to_string(ritmo) + " ms a key");
        TestCartella t;
        RisponditoreTest r;
        FinestraTasti w;
        w.avvia();
        w.premi("ToolButtonNew");
        datiLavoroNuovo(w);
        ASSERT_TRUE(attivaFinestra(w));
        auto box = std::make_unique<BoxReale>(&w);
        w.salvaVero = true;
        w.calcoloVero = true;
        Tastiera k;
        QString nome;
        recita([&] { w.eseguiCalcolo(); },
               {{"the notice of the job with no name",
                 [] {
                     auto* b = attiva<QMessageBox>();
                     return b != nullptr && b->text().contains(QStringLiteral("non ha ancora un nome"));
                 },
                 [&] { EXPECT_TRUE(k.batti({"Return", "J", "o", "b", "A"}, ritmo)); }},
                {"JobA in the Save dialog's name",
                 [&] {
                     auto* d = attiva<QFileDialog>();
                     auto* campo = d != nullptr ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                     nome = campo != nullptr ? campo->text() : QString();
                     return k.fatta() && nome == QStringLiteral("JobA");
                 },
                 rifiuta<QFileDialog>, [&] { return nome; }}});
        EXPECT_TRUE(k.finita());
        box.reset();
        w.salvaVero = false;
        w.calcoloVero = false;
        // The job was never named: closed without saving it.
        r.rispostaPredefinita = Id::No;
        w.close();
    }
}

// The keyboard layout of the display for the object's lifetime (setxkbmap),
// the one before given back after.
class Tastierino {
  public:
    explicit Tastierino(const QString& layout) {
        QProcess q;
        q.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        q.waitForFinished();
        for (const QString& riga : QString::fromLocal8Bit(q.readAllStandardOutput()).split('\n'))
            if (riga.startsWith(QStringLiteral("layout:"))) prima = riga.mid(7).trimmed();
        impostato = QProcess::execute(QStringLiteral("setxkbmap"), {layout}) == 0;
    }
    ~Tastierino() {
        if (!prima.isEmpty()) QProcess::execute(QStringLiteral("setxkbmap"), {prima});
    }
    bool impostato = false;

  private:
    QString prima;
};

// In the section editor, whose menus are disabled, Alt+D on the base is no
// text: Tab, Alt+D, 5 leave 5 (it was d5). With the Italian layout AltGr is
// not Alt: AltGr+ò types @ in the CAD path.
TEST(StradaConsegnaTasti, ALetterWithAltIsNeverTextAltGrStillTypes) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    Lavoro l;
    ASSERT_TRUE(l.salvato);
    ASSERT_TRUE(attivaFinestra(l.w));
    Tastiera k;
    l.w.premi("MnDatiForma");
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.sezione.isActiveWindow(); }, kAttesaPassoMs));
    ASSERT_TRUE(k.batti({"Tab", "alt+d", "5"}, 20));
    ASSERT_TRUE(k.finita());
    // Waited for the 5 itself: the Tab alone already shows the base as 30.000.
    EXPECT_TRUE(QTest::qWaitFor([&] { return l.sezione.Edit[0]->text() == "5"; }, kAttesaPassoMs));
    EXPECT_EQ(l.sezione.Edit[0]->text(), "5");
    l.sezione.ButtonCancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !l.sezione.isVisible(); }, kAttesaPassoMs));

    if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) {
        if (inIntegrazioneContinua()) FAIL() << "setxkbmap not installed (CI)";
        return;
    }
    const Tastierino italiana(QStringLiteral("it"));
    ASSERT_TRUE(italiana.impostato);
    l.w.opzioniDisegnoVere = true;
    QString visto;
    recita([&] { l.w.premi("MnOpziCad"); },
           {{"Dati CAD", [] { return attiva<TDlgDatiCad>() != nullptr; },
             [&] {
                 EXPECT_TRUE(k.batti({"ISO_Level3_Shift+ograve", "x"}, 20));
             }},
            {"@x in Percorso Cad",
             [&] { return k.fatta() && attiva<TDlgDatiCad>()->EditNomeCad->text() == "@x"; },
             rifiuta<TDlgDatiCad>, [] { return testoNelFuoco(attiva<TDlgDatiCad>()); }}});
    l.w.opzioniDisegnoVere = false;
    l.w.close();
}

}  // namespace
