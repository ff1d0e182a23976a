// What the user types reaches the job: the keys pressed one after the other
// with no pause, where the focus is in a window just opened from the main
// window, then OK with the mouse; the job saved, closed and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundations/Unita.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgSollec2.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

QWidget* fuoco() {
    return QApplication::focusWidget();
}

// Keys pressed one after the other with no pause: each goes where the focus
// is when it is pressed (the first digit in a grid opens the cell, which
// takes the next ones).
void batti(const char* testo) {
    for (const char* c = testo; *c != '\0'; ++c) QTest::keyClick(fuoco(), *c);
}

// Lets the window manager map, frame and focus what was shown.
void assesta() {
    QApplication::processEvents();
    QTest::qWait(150);
    QApplication::processEvents();
}

// The main window with the real loads editor and section editor.
class FinestraDati : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// The main window with the real options, materials and section editors, as
// Data > In succession opens them one after the other.
class FinestraSuccessione : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Opzioni || quale == EditoreDati::Materiale) {
            registro.push_back(std::string("editore:") + nomeEditore(quale));
            return TQuarvo2::apriEditore(quale);
        }
        return FinestraProva::apriEditore(quale);
    }
};

// A new job saved under a name, with no loads yet, and the real editors.
template <class Finestra>
struct LavoroNuovoIn {
    LavoroNuovoIn() : sezione(&w), condivisa(DlgInputDatiSez, &sezione) {
        w.sezioneVera = true;
        salvato = w.nuovoLavoroSalvato(lavoro);
        w.sollSlu->numComb = 0;
        w.segnaModificato();
        w.premi("MnFileSave");
    }
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato metodo;
    Finestra w;
    TDlgInputDatiSez sezione;
    const Ripristina<TDlgInputDatiSez*> condivisa;
    const std::string lavoro = t.file("Trave.qvo");
    bool salvato = false;
};
using LavoroNuovo = LavoroNuovoIn<FinestraDati>;

// Data > Loads on a new job, then 250000, Tab, 80000, Tab, 0, Return at once
// into the window just opened, and OK: the first combination is N = 250000,
// Mx = 80000 as typed (kept with the other sign), My = 0, on disk too.
TEST(StradaDigitazione, TheLoadsTypedIntoTheGridJustOpenedAreTheFirstCombination) {
    RICHIEDI_GESTORE_FINESTRE();
    LavoroNuovo l;
    ASSERT_TRUE(l.salvato);
    metodoCalcolo = 1;
    // Loads in kg, set once the program has read its settings.
    const ImpostaUnita unita(kUnitaTecniche);
    const Ripristina<int> inKg(sollecitazioniK, 0);
    FinestraDati& w = l.w;
    ASSERT_TRUE(attivaFinestra(w));
    bool aperto = false;
    nelModale([&] {
        auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aperto = true;
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }, 3000));
        assesta();
        batti("250000");
        QTest::keyClick(fuoco(), Qt::Key_Tab);
        batti("80000");
        QTest::keyClick(fuoco(), Qt::Key_Tab);
        batti("0");
        QTest::keyClick(fuoco(), Qt::Key_Return);
        QTest::mouseClick(d->ButtonOk, Qt::LeftButton);
        if (d->isVisible()) d->reject();
    });
    w.premi("MnDatiSoll");
    ASSERT_TRUE(aperto);
    for (const char* quando : {"after OK", "opened again"}) {
        SCOPED_TRACE(quando);
        const DatiSoll& s = *w.sollSlu;
        ASSERT_EQ(s.numComb, 1);
        EXPECT_EQ(s.n[0], 250000.0);
        EXPECT_EQ(s.mx[0], -80000.0);
        EXPECT_EQ(s.my[0], 0.0);
        if (std::string(quando) == "after OK") {
            ASSERT_TRUE(w.salvaERiapri(l.lavoro));
        }
    }
    w.close();
}

// Past this the keys typed are no longer waited for in the fields, nor the
// section editor's closing after OK (a program slowed by the sanitizers
// takes seconds).
constexpr int kAttesaCampiMs = 10000;
constexpr double kTolleranzaCampo = 1e-9;

// A dimension of the section editor: the text typed in its field and the
// member of the outline that keeps it.
using Misura = std::pair<const char*, double FormaSez::*>;
using Misure = std::vector<Misura>;  // the fields from the first, in order

const Misure kMisureT = {
    {"40", &FormaSez::base}, {"70", &FormaSez::altezza}, {"12", &FormaSez::spessore}, {"80", &FormaSez::baseSup}};
const Misure kMisureL = {
    {"30", &FormaSez::base}, {"60", &FormaSez::altezza}, {"50", &FormaSez::baseInf}, {"30", &FormaSez::spessore2}};
const Misure kMisureTRovescia = {{"45", &FormaSez::base},     {"85", &FormaSez::altezza}, {"20", &FormaSez::spessore},
                                 {"10", &FormaSez::spessore2}, {"25", &FormaSez::baseSup}, {"35", &FormaSez::baseInf}};

// Data > Section on the new job: the section editor active, the keyboard in
// its type box.
void apriSezione(LavoroNuovo& l) {
    ASSERT_TRUE(attivaFinestra(l.w));
    l.w.premi("MnDatiForma");
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.sezione.isActiveWindow(); }, 3000));
    assesta();
    ASSERT_EQ(fuoco(), l.sezione.ComboBoxFor);
}

// OK with the mouse: the outline holds the shape and every value typed, after
// OK and once the job is saved and opened again.
template <class Finestra>
void okEOutlineCome(LavoroNuovoIn<Finestra>& l, int tipo, const Misure& misure) {
    // The click comes after the keys, as the user's does: the keys sent
    // through the X server may still be on their way to the fields (a busy or
    // slowed program takes them in later), and the click below does not wait
    // behind them. Keys lost or in the wrong field time the wait out, and the
    // checks after OK say what each field took.
    (void)QTest::qWaitFor(
        [&] {
            for (std::size_t i = 0; i < misure.size(); ++i)
                if (std::abs(l.sezione.Edit[i]->text().toDouble() - std::stod(misure[i].first)) > kTolleranzaCampo)
                    return false;
            return true;
        },
        kAttesaCampiMs);
    QTest::mouseClick(l.sezione.ButtonOk, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !l.sezione.isVisible(); }, kAttesaCampiMs));
    for (const char* quando : {"after OK", "opened again"}) {
        SCOPED_TRACE(quando);
        const FormaSez& f = *l.w.formaSez;
        EXPECT_EQ(f.tipoForma, tipo);
        for (const Misura& m : misure) EXPECT_EQ(f.*m.second, std::stod(m.first)) << "typed " << m.first;
        if (std::string(quando) == "after OK") {
            ASSERT_TRUE(l.w.salvaERiapri(l.lavoro));
        }
    }
}

// Each shape chosen with the keyboard in the section editor just opened
// (Down in its type box, where the window puts the keyboard), every
// dimension typed after a Tab with no pause, then Tab and OK with the mouse:
// each value is the one the outline has, on disk too, the fourth field of
// the T (flange width) and of the L (flange thickness) among them.
TEST(StradaDigitazione, EveryDimensionTypedInTheSectionEditorReachesTheOutline) {
    RICHIEDI_GESTORE_FINESTRE();
    struct Caso {
        const char* nome;
        int tipo;
        Misure misure;
    };
    const Caso casi[] = {
        {"A T", TipoForma::SezT, kMisureT},
        {"Ad L", TipoForma::SezL, kMisureL},
        {"Ad I",
         TipoForma::SezI,
         {{"30", &FormaSez::base},
          {"80", &FormaSez::altezza},
          {"70", &FormaSez::baseSup},
          {"15", &FormaSez::spessore},
          {"60", &FormaSez::baseInf},
          {"12", &FormaSez::spessore2}}},
        {"Rettangolare cava",
         TipoForma::RettangolareCava,
         {{"50", &FormaSez::base}, {"90", &FormaSez::altezza}, {"11", &FormaSez::spessore}, {"9", &FormaSez::spessore2}}},
        {"A T rovescia", TipoForma::TRovescia, kMisureTRovescia},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LavoroNuovo l;
        ASSERT_TRUE(l.salvato);
        ASSERT_NO_FATAL_FAILURE(apriSezione(l));
        while (l.sezione.ComboBoxFor->currentIndex() + 1 < c.tipo) QTest::keyClick(fuoco(), Qt::Key_Down);
        for (const Misura& m : c.misure) {
            QTest::keyClick(fuoco(), Qt::Key_Tab);
            batti(m.first);
        }
        QTest::keyClick(fuoco(), Qt::Key_Tab);
        okEOutlineCome(l, c.tipo, c.misure);
        l.w.close();
    }
}

// Keys and clicks through the X server, sent all at once; the program takes
// them in only once xdotool is done, as a program still busy with the first
// of them does.
bool inviaSubito(const QStringList& eventi) {
    return QProcess::execute(QStringLiteral("xdotool"), eventi) == 0;
}

QStringList clicSu(const QWidget& w, QPoint p) {
    const QPoint g = w.mapToGlobal(p);
    return {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()), QStringLiteral("click"),
            QStringLiteral("1")};
}

// Milliseconds between two keys of a brisk typist.
constexpr int kRitmoDattilografo = 120;

// How the shape is chosen in the list opened from the type box.
enum class Scelta { Clic, Tastiera };

// The shape chosen in the type box's list of the section editor just opened
// (opened by a click and the shape clicked, or opened with Alt+Down and the
// shape taken with Down and Return), then at once, before the program has
// taken in the choice, Tab and each dimension from the first, then Tab and
// OK with the mouse: each value typed is the one the outline has, on disk
// too. The keys pressed while the list was closing went to the list and were
// lost: every field kept its value, or, with the first keys alone lost, the
// values landed one field early and the fourth kept the built-in 55 (T) or
// 10 (L).
TEST(StradaDigitazione, TheDimensionsTypedAsTheShapeListClosesReachTheOutline) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    struct Caso {
        const char* nome;
        int tipo;
        Scelta scelta;
        Misure misure;
    };
    const Caso casi[] = {
        {"A T, clicked", TipoForma::SezT, Scelta::Clic, kMisureT},
        {"Ad L, clicked", TipoForma::SezL, Scelta::Clic, kMisureL},
        {"A T, by the keyboard", TipoForma::SezT, Scelta::Tastiera, kMisureT},
        {"A T rovescia, clicked", TipoForma::TRovescia, Scelta::Clic, kMisureTRovescia},
    };
    const QStringList tasti = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LavoroNuovo l;
        ASSERT_TRUE(l.salvato);
        ASSERT_NO_FATAL_FAILURE(apriSezione(l));
        QComboBox& tipi = *l.sezione.ComboBoxFor;
        QAbstractItemView& elenco = *tipi.view();
        const QStringList apri = c.scelta == Scelta::Clic ? clicSu(tipi, tipi.rect().center())
                                                         : QStringList{QStringLiteral("key"), QStringLiteral("alt+Down")};
        ASSERT_TRUE(inviaSubito(apri));
        ASSERT_TRUE(QTest::qWaitFor([&] { return elenco.isVisible(); }, 3000));
        assesta();
        QStringList eventi;
        if (c.scelta == Scelta::Clic) {
            eventi = clicSu(*elenco.viewport(), elenco.visualRect(elenco.model()->index(c.tipo - 1, 0)).center());
            eventi << tasti;
        } else {
            eventi = tasti;
            for (int i = elenco.currentIndex().row() + 1; i < c.tipo; ++i) eventi << QStringLiteral("Down");
            eventi << QStringLiteral("Return");
        }
        for (const Misura& m : c.misure) {
            eventi << QStringLiteral("Tab");
            for (const char* cifra = m.first; *cifra != '\0'; ++cifra) eventi << QString(QChar::fromLatin1(*cifra));
        }
        eventi << QStringLiteral("Tab");
        ASSERT_TRUE(inviaSubito(eventi));
        assesta();
        ASSERT_EQ(tipi.currentIndex() + 1, c.tipo);
        okEOutlineCome(l, c.tipo, c.misure);
        l.w.close();
    }
}


// The active box of the succession, once the window manager has given it
// the keyboard.
template <class Finestra>
Finestra* attiva() {
    auto* f = dynamic_cast<Finestra*>(QApplication::activeModalWidget());
    return f != nullptr && f->isActiveWindow() ? f : nullptr;
}

// Data > In succession on a new job, the options closed with Return; then,
// in the materials box, a click on its OK or its Annulla and the section
// editor's keys (Tab and each dimension from the first, then Tab) sent all
// at once, before the editor has appeared; OK with the mouse. After OK each
// value typed is the one the outline has, on disk too: the keys reached the
// editor in the order typed, not the box that was closing nor the main window
// behind (they stayed in the hidden box, and the editor kept its built-in
// dimensions). After Annulla they go where the keyboard then is: the section
// editor, which the succession opens next all the same. Typed at a typist's
// pace after OK, while the program goes on, they reach the editor all the
// same.
TEST(StradaDigitazione, TheDimensionsTypedAheadOfTheSectionEditorReachTheOutline) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    const Misure battute = {{"40", &FormaSez::base}, {"70", &FormaSez::altezza}};
    struct Caso {
        const char* nome;
        QPushButton* TDlgDatiMateriali::*chiude;
        bool arrivano;  // whether the keys typed reach the editor
        int ritardoMs;  // between two keys: 0 all at once, else a typist's pace
    };
    const Caso casi[] = {
        {"materials confirmed", &TDlgDatiMateriali::ButtonOk, true, 0},
        {"materials cancelled", &TDlgDatiMateriali::ButtonCancel, true, 0},
        {"materials confirmed, typed at a typist's pace", &TDlgDatiMateriali::ButtonOk, true, kRitmoDattilografo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LavoroNuovoIn<FinestraSuccessione> l;
        ASSERT_TRUE(l.salvato);
        FinestraSuccessione& w = l.w;
        TDlgInputDatiSez& sezione = l.sezione;
        const int tipo = w.formaSez->tipoForma;
        // What the outline is to hold after OK, in the text of a typed value.
        Misure attese = battute;
        std::vector<std::string> prima;
        for (const Misura& m : battute) prima.push_back(QString::number(w.formaSez.get()->*m.second).toStdString());
        if (!c.arrivano) {
            for (size_t i = 0; i < attese.size(); ++i) attese[i].first = prima[i].c_str();
        }
        ASSERT_TRUE(attivaFinestra(w));
        QStringList eventi = {QStringLiteral("key"), QStringLiteral("--delay"), QString::number(c.ritardoMs)};
        for (const Misura& m : battute) {
            eventi << QStringLiteral("Tab");
            for (const char* cifra = m.first; *cifra != '\0'; ++cifra) eventi << QString(QChar::fromLatin1(*cifra));
        }
        eventi << QStringLiteral("Tab");
        // Each box in turn, without waiting inside the box's own loop: the
        // options closed with Return, then the keys into the materials box,
        // at a typist's pace while the program goes on.
        bool opzioniChiuse = false;
        bool inviati = false;
        QProcess battitura;
        QTimer passi;
        QObject::connect(&passi, &QTimer::timeout, [&] {
            TDlgDatiMateriali* materiali = attiva<TDlgDatiMateriali>();
            if (!opzioniChiuse && attiva<QDialog>() != nullptr && materiali == nullptr) {
                assesta();
                opzioniChiuse = inviaSubito({QStringLiteral("key"), QStringLiteral("Return")});
            } else if (opzioniChiuse && !inviati && materiali != nullptr) {
                assesta();
                const QPushButton& pulsante = *(materiali->*c.chiude);
                const QStringList tutti = clicSu(pulsante, pulsante.rect().center()) + eventi;
                if (c.ritardoMs == 0) {
                    inviati = inviaSubito(tutti);
                } else {
                    battitura.start(QStringLiteral("xdotool"), tutti);
                    inviati = battitura.waitForStarted();
                }
                passi.stop();
            }
        });
        passi.start(50);
        w.premi("MnDatiInSucc");
        passi.stop();
        ASSERT_TRUE(inviati);
        ASSERT_TRUE(QTest::qWaitFor([&] { return battitura.state() == QProcess::NotRunning; }, 10000));
        ASSERT_EQ(battitura.exitCode(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isActiveWindow(); }, 3000));
        assesta();
        okEOutlineCome(l, tipo, attese);
        w.close();
    }
}

}  // namespace

namespace {

// Milliseconds between two keys: all at once, then three typists.
constexpr int kRitmi[] = {0, 20, 70, 150};

// The keys that type each L dimension after a Tab, from the first field, and
// Tab out of the last.
QStringList tastiMisureL(int ritmo) {
    QStringList eventi = {QStringLiteral("key"), QStringLiteral("--delay"), QString::number(ritmo)};
    for (const Misura& m : kMisureL) {
        eventi << QStringLiteral("Tab");
        for (const char* cifra = m.first; *cifra != '\0'; ++cifra) eventi << QString(QChar::fromLatin1(*cifra));
    }
    eventi << QStringLiteral("Tab");
    return eventi;
}

// A button of the section editor clicked through X; the window, out of sight
// while the button's work runs, is back with the keyboard.
void cliccaEAttendi(TDlgInputDatiSez& sezione, QPushButton& pulsante) {
    ASSERT_TRUE(inviaSubito(clicSu(pulsante, pulsante.rect().center())));
    assesta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isVisible() && sezione.isActiveWindow(); }, 3000));
    assesta();
}

// The L chosen in the type box's list, opened by a click.
void scegliLDallElenco(TDlgInputDatiSez& sezione) {
    QComboBox& tipi = *sezione.ComboBoxFor;
    QAbstractItemView& elenco = *tipi.view();
    ASSERT_TRUE(inviaSubito(clicSu(tipi, tipi.rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return elenco.isVisible(); }, 3000));
    assesta();
    const QRect voce = elenco.visualRect(elenco.model()->index(TipoForma::SezL - 1, 0));
    ASSERT_TRUE(inviaSubito(clicSu(*elenco.viewport(), voce.center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !elenco.isVisible(); }, 3000));
    assesta();
}

// In one run of the program the section editor opened again and again; in
// each opening the L reached after other shapes (by the keyboard in the type
// box, through each shape in turn) or after a button that takes the window
// out of sight and back ("Annulla modifiche", or a vertex tool of the
// generic outline, the L then chosen from the list); then Tab and each L
// dimension from the first, Tab, all sent through X at once or at a typist's
// pace, and OK with the mouse: every value is the one the outline has, on
// disk too. The window put its buttons after the last field shown whenever
// it came back into sight, so after a panel with fewer fields Tab from
// "Larghezza ala" went on to the buttons, past "Spess. ala", for the rest
// of the run.
TEST(StradaDigitazione, TheLFieldsTakeTheirValuesInOrderWhateverCameBeforeInTheRun) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    enum class Prima { Forme, AnnullaModifiche, StrumentoVertici };
    struct Via {
        const char* nome;
        Prima prima;
        std::vector<int> forme;  // the shapes passed by the keyboard, the L last
    };
    // The first opening starts on the job's rectangle, the others on the L.
    const Via vie[] = {
        {"Annulla modifiche on the rectangle", Prima::AnnullaModifiche, {}},
        {"the keyboard through the rectangle", Prima::Forme, {TipoForma::Rettangolare, TipoForma::SezL}},
        {"a vertex tool on the generic outline", Prima::StrumentoVertici, {}},
        {"the keyboard through the generic outline and the T",
         Prima::Forme,
         {TipoForma::Generica, TipoForma::SezT, TipoForma::SezL}},
    };
    LavoroNuovo l;  // one editor for the whole run, as the program has
    ASSERT_TRUE(l.salvato);
    TDlgInputDatiSez& sezione = l.sezione;
    for (const int ritmo : kRitmi)
        for (const Via& v : vie) {
            if (v.prima == Prima::AnnullaModifiche && ritmo != kRitmi[0]) continue;
            SCOPED_TRACE(std::string(v.nome) + ", " + std::to_string(ritmo) + " ms a key");
            ASSERT_NO_FATAL_FAILURE(apriSezione(l));
            QStringList eventi = tastiMisureL(ritmo);
            switch (v.prima) {
                case Prima::AnnullaModifiche:
                    ASSERT_NO_FATAL_FAILURE(cliccaEAttendi(sezione, *sezione.ButtonAnn));
                    ASSERT_NO_FATAL_FAILURE(scegliLDallElenco(sezione));
                    break;
                case Prima::StrumentoVertici:
                    ASSERT_TRUE(inviaSubito({QStringLiteral("key"), QStringLiteral("Home")}));
                    ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.ButtonChiudiSez->isVisible(); }, 3000));
                    ASSERT_NO_FATAL_FAILURE(cliccaEAttendi(sezione, *sezione.ButtonChiudiSez));
                    ASSERT_NO_FATAL_FAILURE(scegliLDallElenco(sezione));
                    break;
                case Prima::Forme: {
                    QStringList forme;
                    for (const int tipo : v.forme) {
                        forme << QStringLiteral("Home");
                        for (int i = TipoForma::Generica; i < tipo; ++i) forme << QStringLiteral("Down");
                    }
                    eventi = eventi.mid(0, 3) + forme + eventi.mid(3);
                    break;
                }
            }
            ASSERT_TRUE(inviaSubito(eventi));
            assesta();
            ASSERT_EQ(sezione.ComboBoxFor->currentIndex() + 1, TipoForma::SezL);
            okEOutlineCome(l, TipoForma::SezL, kMisureL);
        }
    l.w.close();
}

}  // namespace
