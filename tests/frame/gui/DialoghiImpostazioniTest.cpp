// The general settings, display settings and report options dialogs: what
// their controls show of the settings, what they write back, and that Cancel
// or an unchanged OK leave everything as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "frame/CommonQvoDrv.h"
#include "frame/ConfigQuarvo.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "frame/gui/TDlgOpziStamRel.h"
#include "frame/gui/TDlgParamVisib.h"
#include "platform/gui/CampioneColore.h"
#include "platform/gui/GruppoRadio.h"
#include "platform/gui/SceltaFont.h"
#include "foundations/gui/Testo.h"
#include "reports/ImpostazioniRelazione.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// The program-wide settings that these dialogs write, put back after each test.
struct ImpostazioniSalvate {
    // Each member initializer copies its global when the struct is built, so declaring `salvate`
    // before a test touches anything captures the state the test started from.
    int unita = unitaTecniche, mpa = etichettaMPa, k = sollecitazioniK, metodo = metodoCalcolo,
        diametri = sistemaDiametri, ed = edizione;
    // The eleven colours are kept in a fixed order; the destructor's pointer array must list the
    // same globals in the same order, because restoring pairs them by index.
    std::array<Colore, 11> colori = {coloreSfondo,  coloreAssi,      coloreLineeSez, coloreLatiSez,
                                     coloreNumVertici, coloreFerri,  coloreNumFerri, coloreSfondoCad,
                                     coloreExtra1,  coloreExtra2,    coloreExtra3};
    // This runs when the test's scope ends, including after a failed ASSERT returns early, so one
    // test's settings never reach the next.
    ~ImpostazioniSalvate() {
        unitaTecniche = unita;
        etichettaMPa = mpa;
        sollecitazioniK = k;
        metodoCalcolo = metodo;
        sistemaDiametri = diametri;
        edizione = ed;
        // Same order as the `colori` initializer: slot i of one is written back to slot i of the
        // other.
        Colore* c[] = {&coloreSfondo,  &coloreAssi,  &coloreLineeSez, &coloreLatiSez, &coloreNumVertici, &coloreFerri,
                       &coloreNumFerri, &coloreSfondoCad, &coloreExtra1, &coloreExtra2, &coloreExtra3};
        for (std::size_t i = 0; i < colori.size(); ++i) *c[i] = colori[i];
        // The report settings are not copied by this struct; they are put back to their defaults
        // instead.
        defaultStampa();
        // Runs last because the unit labels are derived from the unit and MPa settings restored
        // above.
        impostaEtichetteUnita();
    }
};

// The main window's settings without a window: records what the dialogs ask of it.
class FinestraImpostazioni : public Quarvo2Base {
  public:
    // The configuration file is placed in the test's own folder before anything can write it, so
    // each test reads and writes only its own copy.
    explicit FinestraImpostazioni(const TestCartella& t) {
        fileConfig = t.file("Dati_cfg.qv2");
        // The CAD data is built with a pointer to this window, and configDefault then loads the
        // default settings the dialogs start from.
        datiCad = std::make_unique<DatiCad>(this, 1);
        configDefault();
    }
    // The CAD data is released here, while the whole window object still exists, because it was
    // built with a pointer to it.
    ~FinestraImpostazioni() override { datiCad.reset(); }
    // Records metodoCalcolo at the moment of the call, so a test can check that the global was
    // already updated when the commands were enabled.
    void abilitaComandiMetodo() override { metodoAbilitato.push_back(metodoCalcolo); }
    // Records each backup timer interval in milliseconds; a test checks for one entry of minutes
    // times 60000.
    void impostaTimerBackup(int ms) override { intervalliTimer.push_back(ms); }
    void aiutoContesto(int contesto) override { aiuti.push_back(contesto); }

    std::vector<int> metodoAbilitato;
    std::vector<int> intervalliTimer;
    std::vector<int> aiuti;
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<char> byteFile(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `azione` on the modal dialog once its loop has started.
void sulDialogoModale(std::function<void(QWidget*)> azione) {
    // The action is queued before the code that opens the dialog, because exec() blocks until the
    // dialog closes.
    nelModale([azione] {
        // The topmost modal widget is taken, so a handler queued from inside another handler
        // reaches the dialog opened on top of the first one.
        QWidget* w = QApplication::activeModalWidget();
        // An ASSERT here only leaves the lambda: the action is skipped, the failure is recorded
        // and the test goes on.
        ASSERT_NE(w, nullptr);
        azione(w);
    });
}

// The message text for a key as a QString, for comparing with control labels.
QString testo(int chiave) { return qs(testoMessaggio(chiave)); }

// ---------------------------------------------------------------- general settings

struct CasoGenerale {
    // The first seven fields are what the program holds before the dialog opens; the last five are
    // the expected indices of the radio groups.
    int unitaTecniche, etichettaMPa, sollecitazioniK, metodoCalcolo, metodoSL, chiedi, tipoEditor;
    // What the controls show.
    int voceUnita, voceTensioni, voceMetodo, voceMetodoSL, voceEditor;
};

TEST(TDlgConfQvoDrv, ControlsShowTheSettingsAndAnUntouchedOkGivesThemBack) {
    // Row one, for example: unit 1 shows item 0, method 1 shows item 0 and editor type 3 shows
    // item 0. In row four an MPa flag of 7 shows item 1 and reads back as 1, limit-state method 5
    // reads back as 1, and editor type 0 shows item 1 and reads back as 2.
    const CasoGenerale casi[] = {
        {1, 0, 1, 1, 0, 1, 3, 0, 0, 0, 0, 0},
        {0, 1, 0, 0, 1, 0, 2, 1, 1, 1, 1, 1},
        {0, 0, 1, 1, 1, 1, 3, 1, 0, 0, 1, 0},
        // Values the dialog maps: any MPa flag, limit-state method or editor type other than 3.
        {1, 7, 0, 1, 5, 0, 0, 0, 1, 0, 1, 1},
    };
    TestCartella t;
    ImpostazioniSalvate salvate;
    for (const CasoGenerale& c : casi) {
        // Each index is 0 or 1, so the trace is one digit per index: row four gives 1011, while
        // row one gives 0 as its leading zeros vanish.
        SCOPED_TRACE(c.voceUnita * 10000 + c.voceTensioni * 1000 + c.voceMetodo * 100 + c.voceMetodoSL * 10 +
                     c.voceEditor);
        // A fresh window per case, all in the same folder; nothing is written to the file here.
        FinestraImpostazioni w(t);
        unitaTecniche = c.unitaTecniche;
        etichettaMPa = c.etichettaMPa;
        sollecitazioniK = c.sollecitazioniK;
        metodoCalcolo = c.metodoCalcolo;
        w.metodoSL = c.metodoSL;
        w.chiediSostituzioneBarre = static_cast<unsigned char>(c.chiedi);
        w.tipoEditor = c.tipoEditor;
        w.percorsoEditor = "/usr/bin/mousepad";
        w.minutiAutosave = 25;
        w.numBackup = 7;
        // caricaDati must run before any control is read: the dialog is built empty and filled
        // from the window and globals only by that call.
        TDlgConfQvoDrv dlg(nullptr, &w);
        dlg.caricaDati();
        EXPECT_EQ(dlg.RadioGroupUnita->indice(), c.voceUnita);
        EXPECT_EQ(dlg.RadioGroupUnitaTens->indice(), c.voceTensioni);
        EXPECT_EQ(dlg.CheckBoxSollK->isChecked(), c.sollecitazioniK != 0);
        EXPECT_EQ(dlg.RadioGroupMetodo->indice(), c.voceMetodo);
        EXPECT_EQ(dlg.RadioGroupMetodoSL->indice(), c.voceMetodoSL);
        EXPECT_EQ(dlg.CheckBoxAvvertiProgSez->isChecked(), c.chiedi != 0);
        EXPECT_EQ(dlg.RadioEdit->indice(), c.voceEditor);
        EXPECT_EQ(dlg.NomeEditor->text(), "/usr/bin/mousepad");
        EXPECT_EQ(dlg.EditSalvAut->text(), "25");
        EXPECT_EQ(dlg.EditMaxNumBackup->text(), "7");
        // Control reactions as shown: the editor path only for another editor,
        // the stress units only in newton, the limit-state method only under limit states.
        EXPECT_EQ(dlg.NomeEditor->isEnabled(), c.voceEditor == 1);
        EXPECT_EQ(dlg.BtnEdit->isEnabled(), c.voceEditor == 1);
        // Item 1 of the unit group is newton, the only choice that enables the stress units.
        EXPECT_EQ(dlg.RadioGroupUnitaTens->isEnabled(), c.voceUnita == 1);
        // The check box label follows the unit: message 10500 for item 0, 10501 otherwise.
        EXPECT_EQ(dlg.CheckBoxSollK->text(), testo(c.voceUnita == 0 ? 10500 : 10501));
        EXPECT_EQ(dlg.RadioGroupMetodoSL->isEnabled(), c.voceMetodo == 0);

        // leggiDati returns false when a field is refused; ASSERT stops the case there, since
        // nothing after it would be written.
        ASSERT_TRUE(dlg.leggiDati());
        EXPECT_EQ(unitaTecniche, c.unitaTecniche);
        EXPECT_EQ(etichettaMPa, c.etichettaMPa != 0 ? 1 : 0);
        EXPECT_EQ(sollecitazioniK, c.sollecitazioniK);
        EXPECT_EQ(metodoCalcolo, c.metodoCalcolo);
        EXPECT_EQ(w.metodoSL, c.metodoSL != 0 ? 1 : 0);
        EXPECT_EQ(w.chiediSostituzioneBarre, c.chiedi);
        // The editor group has two items, so every type other than 3 comes back as 2.
        EXPECT_EQ(w.tipoEditor, c.tipoEditor == 3 ? 3 : 2);
        EXPECT_EQ(w.percorsoEditor, "/usr/bin/mousepad");
        EXPECT_EQ(w.minutiAutosave, 25);
        EXPECT_EQ(w.numBackup, 7);
        // leggiDati enables the method commands exactly once, after metodoCalcolo already holds
        // the new value.
        EXPECT_EQ(w.metodoAbilitato, std::vector<int>{c.metodoCalcolo});
        // The autosave minutes go to the timer as milliseconds: 25 × 60000 = 1,500,000.
        EXPECT_EQ(w.intervalliTimer, std::vector<int>{25 * 60000});
    }
}

TEST(TDlgConfQvoDrv, ChangedControlsGiveTheirSettings) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    TDlgConfQvoDrv dlg(nullptr, &w);
    dlg.caricaDati();
    // Item 0 of the unit group stores 1, the reverse of its index.
    dlg.RadioGroupUnita->voce(0)->click();  // kg
    dlg.CheckBoxSollK->setChecked(true);
    dlg.RadioGroupMetodo->voce(1)->click();  // allowable stresses
    dlg.RadioGroupMetodoSL->impostaIndice(1);
    dlg.CheckBoxAvvertiProgSez->setChecked(false);
    dlg.RadioEdit->voce(1)->click();
    // A path is kept as the file system names it (UTF-8), not as report text.
    dlg.NomeEditor->setText(QString::fromUtf8("/opt/\u00e9diteur/bin/ed it"));
    dlg.EditSalvAut->setText("0");
    dlg.EditMaxNumBackup->setText("3");
    ASSERT_TRUE(dlg.leggiDati());
    EXPECT_EQ(unitaTecniche, 1);
    EXPECT_EQ(std::string(umForzaBase), "Kg");  // the unit labels follow at once
    EXPECT_EQ(sollecitazioniK, 1);
    EXPECT_EQ(metodoCalcolo, 0);
    EXPECT_EQ(w.metodoSL, 1);
    EXPECT_EQ(w.chiediSostituzioneBarre, 0);
    EXPECT_EQ(w.tipoEditor, 2);
    // The literal is split so that the `d` after `\xa9` is not read as part of the hex escape.
    EXPECT_EQ(w.percorsoEditor, "/opt/\xc3\xa9" "diteur/bin/ed it");
    // No autosave: the timer stops.
    EXPECT_EQ(w.minutiAutosave, 0);
    // A zero interval reaches the timer as 0 milliseconds.
    EXPECT_EQ(w.intervalliTimer, std::vector<int>{0});
    EXPECT_EQ(w.numBackup, 3);
}

// The dependent controls react to a click at once, with no leggiDati call.
TEST(TDlgConfQvoDrv, UnitAndMethodChoicesEnableTheirDependants) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    TDlgConfQvoDrv dlg(nullptr, &w);
    dlg.caricaDati();
    dlg.RadioGroupUnita->voce(0)->click();
    EXPECT_FALSE(dlg.RadioGroupUnitaTens->isEnabled());
    EXPECT_EQ(dlg.CheckBoxSollK->text(), testo(10500));
    dlg.RadioGroupUnita->voce(1)->click();
    EXPECT_TRUE(dlg.RadioGroupUnitaTens->isEnabled());
    EXPECT_EQ(dlg.CheckBoxSollK->text(), testo(10501));
    dlg.RadioGroupMetodo->voce(1)->click();
    EXPECT_FALSE(dlg.RadioGroupMetodoSL->isEnabled());
    dlg.RadioGroupMetodo->voce(0)->click();
    EXPECT_TRUE(dlg.RadioGroupMetodoSL->isEnabled());
    dlg.RadioEdit->voce(1)->click();
    EXPECT_TRUE(dlg.NomeEditor->isEnabled());
    dlg.RadioEdit->voce(0)->click();
    EXPECT_FALSE(dlg.NomeEditor->isEnabled());
}

// A refused field keeps the dialog open and changes nothing at all.
TEST(TDlgConfQvoDrv, InvalidFieldKeepsTheDialogOpenAndChangesNothing) {
    // A pointer to a dialog member lets each case pick which line edit it fills.
    struct Caso {
        QLineEdit* TDlgConfQvoDrv::*campo;
        const char* testo;
    };
    const Caso casi[] = {
        {&TDlgConfQvoDrv::EditMaxNumBackup, "0"},  // at least one backup
        {&TDlgConfQvoDrv::EditMaxNumBackup, "1001"},
        {&TDlgConfQvoDrv::EditSalvAut, "-1"},
        {&TDlgConfQvoDrv::EditSalvAut, "10x"},
    };
    TestCartella t;
    ImpostazioniSalvate salvate;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        // Each case gets its own responder; the checks read the message boxes it collects.
        RisponditoreTest r;
        FinestraImpostazioni w(t);
        TDlgConfQvoDrv dlg(nullptr, &w);
        dlg.caricaDati();
        // The unit is changed as well, so a refused OK shows in unitaTecniche staying 0 instead of
        // becoming 1.
        dlg.RadioGroupUnita->voce(0)->click();
        (dlg.*c.campo)->setText(c.testo);
        // The dialog is shown so that isVisible tells whether OK closed it.
        dlg.show();
        dlg.ButtonOk->click();
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_EQ(r.boxes.size(), 1u);
        // The refusal message is found by its Italian opening words, in the box's text.
        EXPECT_NE(r.boxes[0].testo.find("Nella casella"), std::string::npos) << r.boxes[0].testo;
        EXPECT_EQ(unitaTecniche, 0);
        // 10 and 10 are the defaults set by configDefault, left untouched by the refused OK.
        EXPECT_EQ(w.numBackup, 10);
        EXPECT_EQ(w.minutiAutosave, 10);
        EXPECT_TRUE(w.intervalliTimer.empty());
        // Closes the dialog, which is still open, before the next case builds another one.
        dlg.reject();
    }
}

// Regression: the editor path was cut at 255 characters as it was shown and as
// the browse button set it. It is shown whole; one that its settings field
// cannot hold whole is refused on OK (29505), the dialog stays open and no
// setting changes.
TEST(TDlgConfQvoDrv, AnEditorPathTooLongIsRefusedNeverCut) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    RisponditoreTest r;
    FinestraImpostazioni w(t);
    // "/opt/" is 5 bytes, so 5 + 251 gives 256.
    const std::string lungo = "/opt/" + std::string(251, 'e');  // 256 bytes
    TDlgConfQvoDrv dlg(nullptr, &w);
    dlg.caricaDati();
    dlg.RadioEdit->voce(1)->click();
    dlg.RadioGroupUnita->voce(0)->click();
    dlg.NomeEditor->setText(QString::fromStdString(lungo));
    // The line edit holds all 256 bytes; nothing is cut on entry.
    EXPECT_EQ(cp(dlg.NomeEditor->text()), lungo);
    dlg.show();
    dlg.ButtonOk->click();
    EXPECT_TRUE(r.mostrata(29505));
    EXPECT_TRUE(dlg.isVisible());
    // Type 3 and an empty path are what the window had before: the editor choice from the click
    // was not applied either.
    EXPECT_EQ(w.tipoEditor, 3);
    EXPECT_EQ(unitaTecniche, 0);
    EXPECT_TRUE(w.percorsoEditor.empty());
    // One byte less fits and is taken whole.
    dlg.NomeEditor->setText(QString::fromStdString(lungo.substr(0, 255)));
    dlg.ButtonOk->click();
    // An accepted OK closes the dialog, so the same dialog is not clicked again.
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(w.percorsoEditor, lungo.substr(0, 255));
    // A path held in memory is shown whole.
    w.percorsoEditor = lungo;
    TDlgConfQvoDrv g(nullptr, &w);
    g.caricaDati();
    EXPECT_EQ(cp(g.NomeEditor->text()), lungo);
}

TEST(TDlgConfQvoDrv, ItalianEditionHasOneDiameterSystemOtherEditionsOneMethod) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    {
        // The edition is set before the window is built; the diameter system and method are set
        // after it.
        edizione = 0;
        FinestraImpostazioni w(t);
        sistemaDiametri = 1;
        metodoCalcolo = 0;
        TDlgConfQvoDrv dlg(nullptr, &w);
        dlg.caricaDati();
        // Edition 0 hides the diameter choice, and reading forces the system to 0 even though 1
        // was set.
        EXPECT_TRUE(dlg.RadioGroupUnitaDiametri->isHidden());
        EXPECT_FALSE(dlg.RadioGroupMetodo->isHidden());
        ASSERT_TRUE(dlg.leggiDati());
        EXPECT_EQ(sistemaDiametri, 0);
        EXPECT_EQ(metodoCalcolo, 0);
    }
    {
        // Edition 2 shows the diameter choice but hides the method, and reading forces the method
        // to 1 even though 0 was set.
        edizione = 2;
        FinestraImpostazioni w(t);
        metodoCalcolo = 0;
        TDlgConfQvoDrv dlg(nullptr, &w);
        dlg.caricaDati();
        EXPECT_FALSE(dlg.RadioGroupUnitaDiametri->isHidden());
        EXPECT_TRUE(dlg.RadioGroupMetodo->isHidden());
        dlg.RadioGroupUnitaDiametri->impostaIndice(2);
        ASSERT_TRUE(dlg.leggiDati());
        EXPECT_EQ(sistemaDiametri, 2);
        EXPECT_EQ(metodoCalcolo, 1);
    }
}

// The controller's command: Cancel writes nothing; OK writes and applies.
TEST(TDlgConfQvoDrv, ConfigureWritesOnlyOnOk) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    // The window opens the real dialog modally for the general settings only; exec() returning 1
    // means it was accepted.
    struct Finestra : FinestraImpostazioni {
        using FinestraImpostazioni::FinestraImpostazioni;
        int apriEditore(EditoreDati quale) override {
            if (quale != EditoreDati::ImpostazioniGenerali) return 0;
            TDlgConfQvoDrv dlg(nullptr, this);
            dlg.caricaDati();
            return dlg.exec() == 1 ? 1 : 0;
        }
        // Counts panel refreshes, which the command asks for only after an accepted dialog.
        void aggiornaPannello() override { ++pannelli; }
        int pannelli = 0;
    } f(t);
    // The command object is given this window, so configura reaches apriEditore and
    // aggiornaPannello above.
    f.comandi = std::make_unique<CommonQvoDrv>(&f);
    sulDialogoModale([](QWidget* d) {
        auto* dlg = qobject_cast<TDlgConfQvoDrv*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->RadioGroupUnita->voce(0)->click();
        dlg->ButtonCancel->click();
    });
    f.comandi->configura();
    // Cancel leaves no configuration file in the folder, and the unit stays at its default.
    EXPECT_FALSE(std::filesystem::exists(f.fileConfig));
    EXPECT_EQ(unitaTecniche, 0);
    EXPECT_EQ(f.pannelli, 0);
    sulDialogoModale([](QWidget* d) {
        auto* dlg = qobject_cast<TDlgConfQvoDrv*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->RadioGroupUnita->voce(0)->click();
        dlg->ButtonOk->click();
    });
    f.comandi->configura();
    ASSERT_TRUE(std::filesystem::exists(f.fileConfig));
    const std::vector<char> b = byteFile(f.fileConfig);
    // The file has the fixed size the configuration reader and writer use.
    ASSERT_EQ(b.size(), ConfigQuarvo::kDimensioneFile);
    std::int32_t unita = 0;
    // The four bytes at offset 801 are read with memcpy, which copies them whatever their
    // alignment, and compared with the unit just chosen.
    std::memcpy(&unita, &b[801], 4);
    EXPECT_EQ(unita, 1);
    // One refresh in total: the cancelled run added none.
    EXPECT_EQ(f.pannelli, 1);
}

// ---------------------------------------------------------------- display settings

TEST(TDlgParamVisib, ControlsShowTheSettingsAndOkGivesThemBack) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    struct Caso {
        int larghezza, visibile, destra;
        unsigned char lati, numeri, diametri, coordinate;
    };
    // Widths 160, 0 and 999, each with a different mix of flags.
    const Caso casi[] = {{160, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 1}, {999, 1, 0, 1, 0, 1, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.larghezza);
        FinestraImpostazioni w(t);
        w.larghezzaPannello = c.larghezza;
        w.pannelloVisibile = c.visibile;
        w.pannelloADestra = c.destra;
        w.vediLatiSez = c.lati;
        w.vediNumBarre = c.numeri;
        w.vediDiametri = c.diametri;
        w.vediCoordBarre = c.coordinate;
        TDlgParamVisib dlg(nullptr, &w);
        dlg.caricaDati();
        EXPECT_EQ(dlg.EditLargPan->text(), QString::number(c.larghezza));
        // The width field takes at most four characters, so 9999 is the largest width that can be
        // typed.
        EXPECT_EQ(dlg.EditLargPan->maxLength(), 4);
        EXPECT_EQ(dlg.RadioVisPan->indice(), c.visibile);
        EXPECT_EQ(dlg.RadioPosPan->indice(), c.destra);
        EXPECT_EQ(dlg.CheckBoxVetiLunLatiSez->isChecked(), c.lati != 0);
        EXPECT_EQ(dlg.CheckBoxVediNumBarre->isChecked(), c.numeri != 0);
        EXPECT_EQ(dlg.CheckBoxVediDiametri->isChecked(), c.diametri != 0);
        EXPECT_EQ(dlg.CheckBoxVediCooBar->isChecked(), c.coordinate != 0);
        // Everything toggled.
        dlg.RadioVisPan->impostaIndice(1 - c.visibile);
        dlg.RadioPosPan->impostaIndice(1 - c.destra);
        dlg.EditLargPan->setText("321");
        for (QCheckBox* b : {dlg.CheckBoxVetiLunLatiSez, dlg.CheckBoxVediNumBarre, dlg.CheckBoxVediDiametri,
                             dlg.CheckBoxVediCooBar})
            b->setChecked(!b->isChecked());
        dlg.leggiDati();
        EXPECT_EQ(w.larghezzaPannello, 321);
        EXPECT_EQ(w.pannelloVisibile, 1 - c.visibile);
        EXPECT_EQ(w.pannelloADestra, 1 - c.destra);
        // A set flag reads back as 0 and a clear one as 1 after the toggle.
        EXPECT_EQ(w.vediLatiSez, c.lati ? 0 : 1);
        EXPECT_EQ(w.vediNumBarre, c.numeri ? 0 : 1);
        EXPECT_EQ(w.vediDiametri, c.diametri ? 0 : 1);
        EXPECT_EQ(w.vediCoordBarre, c.coordinate ? 0 : 1);
    }
}

TEST(TDlgParamVisib, PanelWidthIsTakenAsTyped) {
    TestCartella t;
    FinestraImpostazioni w(t);
    // Text that is not a number gives 0, a decimal keeps only its whole part (12.9 gives 12), and
    // empty text gives 0.
    for (const auto& [scritto, atteso] : std::vector<std::pair<QString, int>>{{"abc", 0}, {"12.9", 12}, {"", 0}}) {
        w.larghezzaPannello = 160;
        TDlgParamVisib dlg(nullptr, &w);
        dlg.caricaDati();
        dlg.EditLargPan->setText(scritto);
        dlg.leggiDati();
        EXPECT_EQ(w.larghezzaPannello, atteso) << scritto.toStdString();
    }
}

// The two presets, colour by colour (background, axes, outline, side lengths,
// vertex numbers, bars, spare, bar numbers).
TEST(TDlgParamVisib, PresetsTable) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    struct Caso {
        QPushButton* TDlgParamVisib::*pulsante;
        // Eight colours in the dialog's slot order, the order listed above the test.
        std::array<Colore, 8> colori;
    };
    const Caso casi[] = {
        {&TDlgParamVisib::ButtonPredNero,
         {0x000000, 0xAAAA00, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFFFF00, 0x00FF00, 0x0000FF}},
        {&TDlgParamVisib::ButtonPredBianco,
         {0xFFFFFF, 0x808000, 0x008000, 0xFF0000, 0xFF00FF, 0x800000, 0x008080, 0x0000FF}},
    };
    for (const Caso& c : casi) {
        // Taken afresh for each preset: the second pass compares with the colour the first pass's
        // leggiDati stored.
        const Colore ferriPrima = coloreFerri;
        TDlgParamVisib dlg(nullptr, &w);
        dlg.caricaDati();
        (dlg.*c.pulsante)->click();
        // A preset only fills the dialog's working colours; `<< i` names the failing slot.
        for (int i = 0; i < TDlgParamVisib::kNumColori; ++i) EXPECT_EQ(dlg.coloreLavoro(i), c.colori[i]) << i;
        // The swatches show them, each on the background.
        EXPECT_EQ(dlg.Shape[TDlgParamVisib::Ferri]->colore(), c.colori[5]);
        EXPECT_EQ(dlg.Shape[TDlgParamVisib::Sfondo]->colore(), c.colori[0]);
        // Only the working colours: nothing reaches the settings before OK.
        EXPECT_EQ(coloreFerri, ferriPrima);
        dlg.leggiDati();
        // The program's globals in slot order: slot 6, the spare, is stored in coloreExtra3 and
        // slot 7 in coloreNumFerri.
        const Colore programma[] = {coloreSfondo,     coloreAssi,  coloreLineeSez, coloreLatiSez,
                                    coloreNumVertici, coloreFerri, coloreExtra3,   coloreNumFerri};
        for (int i = 0; i < TDlgParamVisib::kNumColori; ++i) EXPECT_EQ(programma[i], c.colori[i]) << i;
    }
}

TEST(TDlgParamVisib, BlackPresetThenCancelLeavesEveryColour) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    struct Finestra : FinestraImpostazioni {
        using FinestraImpostazioni::FinestraImpostazioni;
        // The real dialog is run modally for the display parameters only; exec() returning 1 means
        // OK.
        int apriEditore(EditoreDati quale) override {
            if (quale != EditoreDati::ParametriVisibilita) return 0;
            TDlgParamVisib dlg(nullptr, this);
            dlg.caricaDati();
            return dlg.exec() == 1 ? 1 : 0;
        }
    } f(t);
    sulDialogoModale([](QWidget* d) {
        auto* dlg = qobject_cast<TDlgParamVisib*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->ButtonPredNero->click();
        dlg->ButtonCancel->click();
    });
    f.parametriVisibilita();
    // After Cancel the background and bar colours are still the values the window started with,
    // not the black preset.
    EXPECT_EQ(coloreSfondo, 0xFFFFFFu);
    EXPECT_EQ(coloreFerri, 0x808000u);
    EXPECT_FALSE(std::filesystem::exists(f.fileConfig));
    // OK writes the choice into the configuration file.
    sulDialogoModale([](QWidget* d) {
        auto* dlg = qobject_cast<TDlgParamVisib*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->ButtonPredNero->click();
        dlg->CheckBoxVediNumBarre->setChecked(false);
        dlg->ButtonOk->click();
    });
    // Set after the handler is queued but before the dialog opens, so the dialog loads 1 and the
    // handler clears it.
    f.vediNumBarre = 1;
    f.parametriVisibilita();
    EXPECT_EQ(f.vediNumBarre, 0);
    // Defaults and a set flag first, so the 0 and the black colours seen after leggiConfig can
    // only come from the file.
    f.configDefault();
    f.vediNumBarre = 1;
    ASSERT_EQ(f.leggiConfig(), true);
    EXPECT_EQ(f.vediNumBarre, 0);
    EXPECT_EQ(coloreSfondo, 0u);
    EXPECT_EQ(coloreAssi, 0xAAAA00u);
    EXPECT_EQ(coloreExtra3, 0x00FF00u);
}

TEST(TDlgParamVisib, ColourButtonStartsAtTheColourAndStoresTheChoice) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    TDlgParamVisib dlg(nullptr, &w);
    dlg.caricaDati();
    // Queued first because the colour button opens the colour dialog modally and blocks until it
    // closes.
    sulDialogoModale([](QWidget* d) {
        auto* c = qobject_cast<QColorDialog*>(d);
        ASSERT_NE(c, nullptr);
        // A Colore keeps red in its lowest byte, so 0x0000FF is shown as pure red.
        EXPECT_EQ(c->currentColor(), QColor(0xFF, 0, 0));  // the outline's 0x0000FF
        c->setCurrentColor(QColor(0x10, 0x20, 0x30));
        c->accept();
    });
    dlg.Button[TDlgParamVisib::LineeCls]->click();
    // The chosen red 0x10, green 0x20 and blue 0x30 are stored as 0x302010, in the same byte
    // order.
    EXPECT_EQ(dlg.coloreLavoro(TDlgParamVisib::LineeCls), 0x302010u);
    EXPECT_EQ(dlg.Shape[TDlgParamVisib::LineeCls]->colore(), 0x302010u);
    // The global keeps its value: the choice stays in the working colour until leggiDati.
    EXPECT_EQ(coloreLineeSez, 0x0000FFu);
}

// ---------------------------------------------------------------- report options

TEST(TDlgOpziStamRel, FontRowsMapTheStoredFontsAndBack) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    const char* nomi[] = {"Testo", "Titoli", "Tabelle", "Intestazioni"};
    for (int f = 0; f < 4; ++f) {
        fontRelNome[f] = nomi[f];
        fontRelDim[f] = 10 + f;
        // A different style bit, size and colour per font, so a row that reads the wrong font
        // shows in every field.
        fontRelStile[f] = 1u << f;
        coloriRel[f] = 0x100000u * static_cast<unsigned>(f + 1);
    }
    coloriRel[4] = 0x444444;
    coloriRel[5] = 0x555555;
    coloreLineeTab = 0x666666;
    tabelleCentrate = 0;
    TDlgOpziStamRel dlg(nullptr, &w);
    dlg.caricaDati();
    // Rows: body text, titles, table headings, tables.
    const int fontAtteso[] = {0, 1, 3, 2};
    for (int r = 0; r < 4; ++r) {
        const int f = fontAtteso[r];
        EXPECT_EQ(dlg.fontLavoro[r].nome, nomi[f]) << r;
        EXPECT_EQ(dlg.fontLavoro[r].dimensione, 10 + f) << r;
        EXPECT_EQ(dlg.fontLavoro[r].stile, 1u << f) << r;
        EXPECT_EQ(dlg.fontLavoro[r].colore, 0x100000 * (f + 1)) << r;
    }
    // coloriRel slots 4 and 5 hold the headings' and tables' backgrounds, coloreLineeTab the table
    // lines.
    EXPECT_EQ(dlg.sfondoIntestazioni, 0x444444u);
    EXPECT_EQ(dlg.sfondoTabelle, 0x555555u);
    EXPECT_EQ(dlg.lineeTabelle, 0x666666u);
    EXPECT_FALSE(dlg.CheckBoxCentraTab->isChecked());
    // The third row is stored as the table headings' font, the fourth as the tables'.
    dlg.fontLavoro[2] = {"Arial", 9, 0, 0x0000FF};
    dlg.fontLavoro[3] = {"Courier", 7, 2, 0x00FF00};
    dlg.sfondoIntestazioni = 0x010203;
    dlg.CheckBoxCentraTab->setChecked(true);
    dlg.leggiDati();
    EXPECT_EQ(fontRelNome[3], "Arial");
    EXPECT_EQ(fontRelDim[3], 9);
    EXPECT_EQ(coloriRel[3], 0x0000FFu);
    // Row 3 was written to font 2 and row 2 to font 3, the mapping of loading run backwards.
    EXPECT_EQ(fontRelNome[2], "Courier");
    EXPECT_EQ(fontRelDim[2], 7);
    EXPECT_EQ(fontRelStile[2], 2u);
    EXPECT_EQ(coloriRel[2], 0x00FF00u);
    EXPECT_EQ(fontRelNome[0], "Testo");
    EXPECT_EQ(fontRelNome[1], "Titoli");
    EXPECT_EQ(coloriRel[4], 0x010203u);
    // The table background was not changed in the dialog, so its slot keeps the value loaded.
    EXPECT_EQ(coloriRel[5], 0x555555u);
    EXPECT_EQ(tabelleCentrate, 1);
}

TEST(TDlgOpziStamRel, HeaderLinesAndPartsMapBothWays) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    w.intestazione = {"Riga uno", "", "Riga tre", "Riga quattro"};
    // Alternating flags, so each box must read its own part.
    w.partiRelazione = {1, 0, 1, 0, 1, 0, 1, 0, 1};
    TDlgOpziStamRel dlg(nullptr, &w);
    dlg.caricaDati();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dlg.EditRig[i]->text(), qs(w.intestazione[i]));
        EXPECT_EQ(dlg.EditRig[i]->maxLength(), 70);
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(dlg.CheckBox[i]->isChecked(), i % 2 == 0) << i;
        // The nine labels are messages 21199 to 21207 in order.
        EXPECT_EQ(dlg.CheckBox[i]->text(), testo(21199 + i)) << i;
    }
    // The & marks the keyboard mnemonic of the label.
    EXPECT_EQ(dlg.CheckBox[0]->text(), "&5)  Titolo con le righe personalizzate ed il nome del lavoro.");
    EXPECT_EQ(dlg.CheckBox[8]->text(), "&d)  Tabelle con le verifiche sle per tutte le combinazioni.");
    // A line longer than 70 characters cannot be typed.
    dlg.EditRig[1]->clear();
    // Typed key by key, the field keeps only its first 70 characters.
    QTest::keyClicks(dlg.EditRig[1], QString(75, 'x'));
    EXPECT_EQ(dlg.EditRig[1]->text().size(), 70);
    // Button2 clears all nine parts and Button1 sets them all; each is read back with leggiDati.
    dlg.Button2->click();  // none
    dlg.leggiDati();
    EXPECT_EQ(w.intestazione[1], std::string(70, 'x'));
    EXPECT_EQ(w.intestazione[3], "Riga quattro");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.partiRelazione[i], 0) << i;
    dlg.Button1->click();  // all
    dlg.leggiDati();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.partiRelazione[i], 1) << i;
}

TEST(TDlgOpziStamRel, TableFontChangedThenCancelKeepsTheStoredFont) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    // Defaults first, so the stored tables' font is the one the font dialog must show: Times New
    // Roman, size 8.
    defaultStampa();
    struct Finestra : FinestraImpostazioni {
        using FinestraImpostazioni::FinestraImpostazioni;
        int apriEditore(EditoreDati quale) override {
            if (quale != EditoreDati::OpzioniRelazione) return 0;
            TDlgOpziStamRel dlg(nullptr, this);
            dlg.caricaDati();
            return dlg.exec() == 1 ? 1 : 0;
        }
    } f(t);
    f.comandi = std::make_unique<CommonQvoDrv>(&f);
    bool fontChiesto = false;
    // Nested queues: the font dialog's handler is queued before the click that opens it, and that
    // handler queues the rejection of the colour dialog before its own OK.
    sulDialogoModale([&fontChiesto](QWidget* d) {
        auto* dlg = qobject_cast<TDlgOpziStamRel*>(d);
        ASSERT_NE(dlg, nullptr);
        // The font dialog of the tables' row, then the colour dialog of their background.
        sulDialogoModale([&fontChiesto](QWidget* fd) {
            auto* sf = qobject_cast<TDlgSceltaFont*>(fd);
            ASSERT_NE(sf, nullptr);
            fontChiesto = true;
            EXPECT_EQ(sf->ComboNome->currentText(), "Times New Roman");
            EXPECT_EQ(sf->SpinDimensione->value(), 8);
            EXPECT_FALSE(sf->ButtonColore->isHidden());  // the font colour is an effect offered
            sf->SpinDimensione->setValue(14);
            sulDialogoModale([](QWidget* cd) { qobject_cast<QDialog*>(cd)->reject(); });
            sf->ButtonOk->click();
        });
        // The tables' row button opens the font dialog; the new size lands only in the dialog's
        // working copy.
        dlg->ButtonEse[TDlgOpziStamRel::Tabelle]->click();
        EXPECT_EQ(dlg->fontLavoro[TDlgOpziStamRel::Tabelle].dimensione, 14);
        dlg->ButtonCancel->click();
    });
    EXPECT_EQ(f.comandi->opzioniStampaRelazione(), 1);
    EXPECT_TRUE(fontChiesto);
    // Font slot 2 is the tables' font, still at 8 after Cancel, and no file was written.
    EXPECT_EQ(fontRelDim[2], 8);
    EXPECT_FALSE(std::filesystem::exists(f.fileConfig));
    // The same with OK: stored and written.
    sulDialogoModale([](QWidget* d) {
        auto* dlg = qobject_cast<TDlgOpziStamRel*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->fontLavoro[TDlgOpziStamRel::Tabelle].dimensione = 14;
        dlg->ButtonOk->click();
    });
    EXPECT_EQ(f.comandi->opzioniStampaRelazione(), 1);
    EXPECT_EQ(fontRelDim[2], 14);
    // Defaults again, so the 14 seen after leggiConfig comes from the written file.
    defaultStampa();
    ASSERT_TRUE(f.leggiConfig());
    EXPECT_EQ(fontRelDim[2], 14);
}

TEST(SceltaFont, WithoutColourNoEffectsAreOfferedAndTheyAreKept) {
    // kSenzaColore as the colour means no colour is to be chosen.
    FontScelto f{"Courier New", 9, StileCarattere::Sottolineato, TDlgSceltaFont::kSenzaColore};
    TDlgSceltaFont dlg(nullptr, f);
    EXPECT_TRUE(dlg.ButtonColore->isHidden());
    EXPECT_TRUE(dlg.CheckSottolineato->isHidden());
    dlg.CheckGrassetto->setChecked(true);
    const FontScelto s = dlg.scelto();
    EXPECT_EQ(s.colore, TDlgSceltaFont::kSenzaColore);
    // Underline, which cannot be changed here, is kept and bold is added to it.
    EXPECT_EQ(s.stile, StileCarattere::Sottolineato | StileCarattere::Grassetto);
    EXPECT_EQ(s.dimensione, 9);
    EXPECT_EQ(s.nome, "Courier New");
}

// ---------------------------------------------------------------- unchanged OK, every accepted value

// An OK on an untouched dialog changes no byte of the configuration.
TEST(DialoghiImpostazioni, UntouchedOkChangesNothing) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    // Settings away from the defaults, so that a dialog that resets one shows.
    unitaTecniche = 1;
    sollecitazioniK = 1;
    metodoCalcolo = 0;
    w.metodoSL = 1;
    w.tipoEditor = 2;
    w.percorsoEditor = "/usr/bin/gedit";
    w.larghezzaPannello = 222;
    w.pannelloVisibile = 0;
    w.vediDiametri = 1;
    coloreFerri = 0x123456;
    coloreExtra1 = 0x654321;
    w.intestazione[2] = "Progetto";
    w.partiRelazione[4] = 0;
    fontRelNome[3] = "Serif";
    fontRelStile[1] = StileCarattere::Grassetto | StileCarattere::Barrato;
    coloreLineeTab = 0x0A0B0C;
    righePerPagina = 55;
    inserisciNumPagina = 1;
    // The file written here is the baseline every byte is compared with.
    ASSERT_TRUE(w.scriviConfig());
    const std::vector<char> prima = byteFile(w.fileConfig);
    {
        TDlgConfQvoDrv dlg(nullptr, &w);
        dlg.caricaDati();
        ASSERT_TRUE(dlg.leggiDati());
    }
    {
        TDlgParamVisib dlg(nullptr, &w);
        dlg.caricaDati();
        dlg.leggiDati();
    }
    {
        TDlgOpziStamRel dlg(nullptr, &w);
        dlg.caricaDati();
        dlg.leggiDati();
    }
    ASSERT_TRUE(w.scriviConfig());
    EXPECT_EQ(byteFile(w.fileConfig), prima);
    // Put back by hand: ImpostazioniSalvate does not copy these two.
    righePerPagina = 64;
    inserisciNumPagina = 0;
}

// Values accepted by the dialogs, written and read back at the next start.
TEST(DialoghiImpostazioni, EveryAcceptedValueSurvivesARestart) {
    TestCartella t;
    ImpostazioniSalvate salvate;
    FinestraImpostazioni w(t);
    {
        TDlgConfQvoDrv dlg(nullptr, &w);
        dlg.caricaDati();
        dlg.RadioGroupUnita->voce(1)->click();
        dlg.RadioGroupUnitaTens->impostaIndice(1);
        dlg.CheckBoxSollK->setChecked(true);
        dlg.RadioGroupMetodo->voce(1)->click();
        dlg.RadioGroupMetodoSL->impostaIndice(1);
        dlg.CheckBoxAvvertiProgSez->setChecked(false);
        dlg.RadioEdit->voce(1)->click();
        // 255 bytes, the longest editor path accepted.
        dlg.NomeEditor->setText(QString(255, 'e'));
        ASSERT_TRUE(dlg.leggiDati());
    }
    {
        TDlgParamVisib dlg(nullptr, &w);
        dlg.caricaDati();
        dlg.ButtonPredNero->click();
        dlg.RadioVisPan->impostaIndice(0);
        dlg.RadioPosPan->impostaIndice(0);
        // Four digits, the most the width field takes.
        dlg.EditLargPan->setText("9999");
        for (QCheckBox* b : {dlg.CheckBoxVetiLunLatiSez, dlg.CheckBoxVediNumBarre, dlg.CheckBoxVediDiametri,
                             dlg.CheckBoxVediCooBar})
            b->setChecked(true);
        dlg.leggiDati();
    }
    {
        TDlgOpziStamRel dlg(nullptr, &w);
        dlg.caricaDati();
        // 70 characters in each header line, its maximum length.
        for (int i = 0; i < 4; ++i) dlg.EditRig[i]->setText(QString(70, QChar('a' + i)));
        // All parts cleared, then only the last set, so a shift by one part would show.
        dlg.Button2->click();
        dlg.CheckBox[8]->setChecked(true);
        for (int r = 0; r < 4; ++r)
            dlg.fontLavoro[r] = {std::string(99, static_cast<char>('A' + r)), 30 + r,
                                 StileCarattere::Grassetto | StileCarattere::Corsivo | StileCarattere::Barrato,
                                 0x010101u * static_cast<unsigned>(r + 1)};
        dlg.sfondoIntestazioni = 0xABCDEF;
        dlg.sfondoTabelle = 0xFEDCBA;
        dlg.lineeTabelle = 0x0F0F0F;
        dlg.CheckBoxCentraTab->setChecked(false);
        dlg.leggiDati();
    }
    ASSERT_TRUE(w.scriviConfig());

    // What the dialogs now show is what the next start must show.
    auto vista = [](Quarvo2Base& f) {
        std::vector<std::string> v;
        TDlgConfQvoDrv g(nullptr, &f);
        g.caricaDati();
        // Seven digits: the unit, stress unit, K check, method, limit-state method, replacement
        // warning and editor indices.
        v.push_back(std::to_string(g.RadioGroupUnita->indice()) + std::to_string(g.RadioGroupUnitaTens->indice()) +
                    std::to_string(g.CheckBoxSollK->isChecked()) + std::to_string(g.RadioGroupMetodo->indice()) +
                    std::to_string(g.RadioGroupMetodoSL->indice()) +
                    std::to_string(g.CheckBoxAvvertiProgSez->isChecked()) + std::to_string(g.RadioEdit->indice()));
        v.push_back(cp(g.NomeEditor->text()));
        TDlgParamVisib p(nullptr, &f);
        p.caricaDati();
        for (int i = 0; i < TDlgParamVisib::kNumColori; ++i) v.push_back(std::to_string(p.coloreLavoro(i)));
        v.push_back(cp(p.EditLargPan->text()) + std::to_string(p.RadioVisPan->indice()) +
                    std::to_string(p.RadioPosPan->indice()) + std::to_string(p.CheckBoxVetiLunLatiSez->isChecked()) +
                    std::to_string(p.CheckBoxVediNumBarre->isChecked()) +
                    std::to_string(p.CheckBoxVediDiametri->isChecked()) +
                    std::to_string(p.CheckBoxVediCooBar->isChecked()));
        TDlgOpziStamRel r(nullptr, &f);
        r.caricaDati();
        for (QLineEdit* e : r.EditRig) v.push_back(cp(e->text()));
        for (QCheckBox* c : r.CheckBox) v.push_back(std::to_string(c->isChecked()));
        for (const FontScelto& fs : r.fontLavoro)
            v.push_back(fs.nome + "/" + std::to_string(fs.dimensione) + "/" + std::to_string(fs.stile) + "/" +
                        std::to_string(fs.colore));
        v.push_back(std::to_string(r.sfondoIntestazioni) + "/" + std::to_string(r.sfondoTabelle) + "/" +
                    std::to_string(r.lineeTabelle) + "/" + std::to_string(r.CheckBoxCentraTab->isChecked()));
        return v;
    };
    const std::vector<std::string> scritta = vista(w);
    // Newton, stress item 1, K checked, allowable stresses, limit-state item 1, no warning and
    // another editor, as chosen above.
    EXPECT_EQ(scritta[0], "1111101");
    // The next start: defaults first, then the file.
    FinestraImpostazioni dopo(t);
    // These globals are shared by both windows; they are cleared so that a match proves
    // leggiConfig restored them.
    etichettaMPa = 0;
    sollecitazioniK = 0;
    ASSERT_TRUE(dopo.leggiConfig());
    EXPECT_EQ(vista(dopo), scritta);
    // The autosave interval and the backups are not stored: the next start has 10 and 10.
    EXPECT_EQ(dopo.minutiAutosave, 10);
    EXPECT_EQ(dopo.numBackup, 10);
}

}  // namespace
