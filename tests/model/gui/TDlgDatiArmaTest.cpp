/*
 * Tests the reinforcement-rules dialog TDlgDatiArma. Each test builds a Prova (temporary folder,
 * recording responder, frame and the DatiArma bound to it), opens the dialog on that DatiArma and
 * drives its widgets. It then checks what OK, Cancel or "Salva come predefiniti" leave in the
 * data, in the frame's modified flag, in the defaults file and among the recorded messages.
 * SistemaDiametri_ switches the global bar-designation system for one test and puts it back,
 * because that system decides whether diameters are typed in edits or picked from size lists. A
 * rejected entry is recognised either by its message key or by the field name inside the message
 * text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "foundations/DiametriBarre.h"
#include "frame/ProgGenBase.h"
#include "model/gui/TDlgDatiArma.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Message keys compared with what the responder records. The cases below show when each appears:
// no diameter left at or above the least accepted, no transverse kind ticked, and stirrup and
// bent-bar shares that do not add up to 100.
constexpr int kChiaveDiametriNonValidi = 10329;
constexpr int kChiaveSenzaTrasversale = 20476;
constexpr int kChiaveSommaPercentuali = 20477;

// Frame whose help requests are appended to contesti, so a test can compare the exact sequence of
// contexts asked.
struct ProgProva : ProgGenBase {
    // Puts the job folder inside the test's own temporary folder.
    explicit ProgProva(const TestCartella& t) { cartellaLavoro = t.file("lavoro.lav/"); }
    void aiutoContesto(int contesto) override { contesti.push_back(contesto); }
    std::vector<int> contesti;
};

// Restores the bar designation system.
struct SistemaDiametri_ {
    // Saves the current system before overwriting it. The destructor restores it even when an
    // ASSERT ends the test early, so later tests start from the usual system.
    explicit SistemaDiametri_(int s) : precedente(sistemaDiametri) { sistemaDiametri = s; }
    ~SistemaDiametri_() { sistemaDiametri = precedente; }
    int precedente;
};

// Members are built in declaration order: t before prog(t), and prog before arma(&prog). The frame
// therefore gets an existing folder, and the data gets a constructed frame. r collects the message
// boxes (key and text) and the internal errors that the tests read back.
struct Prova {
    Prova() : prog(t), arma(&prog) {}
    TestCartella t;
    RisponditoreTest r;
    ProgProva prog;
    DatiArma arma;
};

// In millimetres the diameters are edits and the size lists are hidden. Every value except
// copriferro comes from the defaults a fresh DatiArma loads.
TEST(TDlgDatiArma, ShowsTheRulesOnTwoPages) {
    Prova p;
    SistemaDiametri_ mm(SistemaDiametri::Millimetri);
    p.arma.copriferro = 3.25;
    TDlgDatiArma dlg(nullptr, &p.arma);
    EXPECT_EQ(dlg.windowTitle(), "Dati armature");
    EXPECT_EQ(dlg.pagine->currentWidget(), dlg.TabSheetBarre);
    EXPECT_EQ(dlg.pagine->tabText(1), "Sta&ffe e Legature");
    EXPECT_EQ(dlg.LabelDiam[0]->text(), "Diametro n.ro &1 :");
    EXPECT_EQ(dlg.LabelDiam[4]->text(), "Diametro n.ro &5 :");
    EXPECT_EQ(dlg.EditDiam[0]->text(), "12.000");
    EXPECT_EQ(dlg.EditDiam[4]->text(), "20.000");
    // Six characters fit "12.000", a two-digit diameter with the three decimals shown.
    EXPECT_EQ(dlg.EditDiam[0]->maxLength(), 6);
    EXPECT_TRUE(dlg.ComboBoxDiaACI[0]->isHidden());
    EXPECT_FALSE(dlg.EditDiam[0]->isHidden());
    // 3.25 formatted with one decimal comes out as "3.2".
    EXPECT_EQ(dlg.EditCopriferro->text(), "3.2");  // one decimal
    EXPECT_EQ(dlg.EditSpesMinBarre->text(), "10");
    EXPECT_EQ(dlg.EditDiamStaffe->text(), "8.000");
    EXPECT_EQ(dlg.LabelDiamStaffe->text(), "&Diametro staffe  (mm):");
    EXPECT_EQ(dlg.LabelDiamReggiStaffe->text(), "Diametro &reggistaffe (mm):");
    EXPECT_EQ(dlg.EditDistMinRSpi->text(), "3");
    EXPECT_TRUE(dlg.CheckSimmSoloPilas->isChecked());
    EXPECT_FALSE(dlg.CheckBoxArmSimmX->isChecked());
    // indice() is the position of the checked button in the group, counted from 0.
    EXPECT_EQ(dlg.RadioGroupSov->indice(), 1);
    EXPECT_EQ(dlg.RadioGroupMetSpi->indice(), 0);
    EXPECT_EQ(dlg.LabelNSpill[0]->text(), "&Numero legature minimo lungo la base dell'anima:");
    EXPECT_EQ(dlg.EditNSpill[0]->maxLength(), 3);
    EXPECT_EQ(dlg.ButtonSalvaDef->text(), "Salva come &predefiniti");
}

// An OK with nothing edited still gives result 1, but it must neither mark the job nor raise a
// message.
TEST(TDlgDatiArma, UnchangedOkDoesNotMarkTheJobModified) {
    Prova p;
    TDlgDatiArma dlg(nullptr, &p.arma);
    dlg.ButtonOk->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(p.prog.modificato, 0);
    EXPECT_TRUE(p.r.boxes.empty());
}

// Regression: with bar sizes the lists show the nearest size and OK read the
// size's diameter back, so an unchanged OK turned 14 mm into 12.7 mm (#4).
TEST(TDlgDatiArma, UnchangedBarSizesKeepTheDiameters) {
    // Both systems show sizes in lists instead of diameter edits.
    for (int sistema : {SistemaDiametri::Imperial, SistemaDiametri::SoftMetric}) {
        SCOPED_TRACE(sistema);
        Prova p;
        SistemaDiametri_ s(sistema);
        // 14 mm is not itself a size, so its list can only show a neighbouring size.
        p.arma.diametri = {12.0, 14.0, 16.0, 18.0, 20.0};
        p.arma.diamStaffe = 8.0;
        p.arma.diamReggiStaffe = 10.0;
        const ValoriArma prima = p.arma;
        TDlgDatiArma dlg(nullptr, &p.arma);
        EXPECT_EQ(dlg.ComboBoxDiaACI[1]->currentIndex(), 2);  // shown as the size of 12.7 mm
        dlg.ButtonOk->click();
        EXPECT_EQ(dlg.result(), 1);
        // Compares only the ValoriArma part of the data, which holds the values the dialog edits.
        EXPECT_TRUE(static_cast<const ValoriArma&>(p.arma) == prima);
        EXPECT_EQ(p.prog.modificato, 0);
        // A size chosen by the user gives its diameter.
        TDlgDatiArma dlg2(nullptr, &p.arma);
        // Only the stirrup list is changed. Index 3 gives 15.875 mm, while the untouched second
        // diameter list keeps 14 mm.
        dlg2.ComboBoxDiamStaffe->setCurrentIndex(3);
        dlg2.ButtonOk->click();
        EXPECT_EQ(p.arma.diamStaffe, 15.875);
        EXPECT_EQ(p.arma.diametri[1], 14.0);
        EXPECT_EQ(p.prog.modificato, 1);
    }
}

// Diameters typed as 0, 20, 3, 12, 0 are filtered and sorted. The zeros and 3 are dropped, and 12
// and 20 are sorted ascending and padded with zeros. That leaves numDiametri 2 and {12, 20, 0, 0,
// 0}.
TEST(TDlgDatiArma, ChangedRulesAreCopiedBackWithTheDiametersSortedAndFiltered) {
    Prova p;
    SistemaDiametri_ mm(SistemaDiametri::Millimetri);
    TDlgDatiArma dlg(nullptr, &p.arma);
    const char* diametri[] = {"0", "20", "3", "12", "0"};
    for (int k = 0; k < 5; ++k) dlg.EditDiam[k]->setText(diametri[k]);
    dlg.EditCopriferro->setText("3.5");
    dlg.CheckBoxArmSimmX->setChecked(true);
    // impostaIndice sets the group's choice directly instead of clicking a button.
    dlg.RadioGroupUnc->impostaIndice(1);
    // The second stirrup-count field is the one stored in nStaffeAlt.
    dlg.EditNStaffe[1]->setText("3");
    dlg.EditDiamReggiStaffe->setText("14");
    dlg.ButtonOk->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(p.prog.modificato, 1);
    EXPECT_EQ(p.arma.numDiametri, 2);
    EXPECT_EQ(p.arma.diametri, (std::array<double, 5>{12.0, 20.0, 0.0, 0.0, 0.0}));
    EXPECT_DOUBLE_EQ(p.arma.copriferro, 3.5);
    EXPECT_EQ(p.arma.armSimmX, 1);
    EXPECT_EQ(p.arma.uncino, 1);
    EXPECT_EQ(p.arma.nStaffeAlt, 3);
    EXPECT_DOUBLE_EQ(p.arma.diamReggiStaffe, 14.0);
    // The fields not edited keep the defaults loaded at construction.
    EXPECT_EQ(p.arma.nStaffeBase, 1);  // untouched fields keep their values
    EXPECT_DOUBLE_EQ(p.arma.passoStaffe, 25.0);
}

// A cancelled dialog leaves the data equal to a fresh DatiArma built from the same frame, which is
// the defaults.
TEST(TDlgDatiArma, CancelTouchesNothing) {
    Prova p;
    TDlgDatiArma dlg(nullptr, &p.arma);
    dlg.EditCopriferro->setText("4");
    dlg.CheckBoxInsPiegati->setChecked(true);
    dlg.ButtonCancel->click();
    EXPECT_EQ(dlg.result(), 2);
    EXPECT_EQ(p.prog.modificato, 0);
    EXPECT_TRUE(p.arma.uguale(DatiArma(&p.prog)));
    EXPECT_DOUBLE_EQ(p.arma.copriferro, 2.8);
}

// Saving defaults writes the form's current values to the defaults file. The job's data and its
// modified flag stay as they were.
TEST(TDlgDatiArma, SaveAsDefaultsWritesTheFormEvenWhenCancelled) {
    Prova p;
    TDlgDatiArma dlg(nullptr, &p.arma);
    dlg.EditCopriferro->setText("4");
    dlg.EditDiam[0]->setText("24");
    dlg.ButtonSalvaDef->click();
    dlg.ButtonCancel->click();
    EXPECT_DOUBLE_EQ(p.arma.copriferro, 2.8);
    EXPECT_EQ(p.prog.modificato, 0);
    DatiArma nuovi(&p.prog);  // loads the defaults file
    EXPECT_DOUBLE_EQ(nuovi.copriferro, 4.0);
    // The first diameter changed from 12 to 24 gives 24, 14, 16, 18, 20, and these are saved
    // sorted as 14 to 24.
    EXPECT_EQ(nuovi.diametri, (std::array<double, 5>{14.0, 16.0, 18.0, 20.0, 24.0}));
    EXPECT_EQ(nuovi.numDiametri, 5);
}

// For each case, the save shows exactly one message and the defaults file is left unchanged.
TEST(TDlgDatiArma, SaveAsDefaultsRefusesWhatOkWouldRefuse) {
    using Azione = std::function<void(TDlgDatiArma&)>;
    const std::pair<Azione, int> casi[] = {
        {[](TDlgDatiArma& d) { d.EditCopriferro->setText("51"); }, 0},
        {[](TDlgDatiArma& d) {
             for (QLineEdit* e : d.EditDiam) e->setText("4");
         },
         kChiaveDiametriNonValidi},
        {[](TDlgDatiArma& d) { d.CheckBoxInsStaffe->setChecked(false); }, kChiaveSenzaTrasversale},
    };
    SistemaDiametri_ mm(SistemaDiametri::Millimetri);
    for (const auto& [azione, chiave] : casi) {
        Prova p;
        TDlgDatiArma dlg(nullptr, &p.arma);
        // A valid edit added in every case, so a save that did get through would show up in the
        // reloaded defaults.
        dlg.EditDistMinBarreLat->setText("7");
        azione(dlg);
        dlg.ButtonSalvaDef->click();
        ASSERT_EQ(p.r.boxes.size(), 1u);
        // A key of 0 stands for a field message, whose key is not checked.
        if (chiave) {
            EXPECT_EQ(p.r.boxes[0].chiave, chiave);
        }
        dlg.ButtonCancel->click();
        DatiArma nuovi(&p.prog);  // the defaults file as it was
        // The reloaded defaults still equal the job's untouched data, proving nothing was written.
        EXPECT_TRUE(nuovi.uguale(p.arma));
        EXPECT_EQ(nuovi.numDiametri, 5);
    }
}

// Under bar-size systems the lists replace the diameter edits and the labels speak of sizes.
// Diameters are read from the chosen list entries.
TEST(TDlgDatiArma, BarSizesReplaceTheDiameterEdits) {
    struct Caso {
        int sistema;
        const char* primo;   // size shown for 12 mm (nearest 12.7)
        const char* staffe;  // for 8 mm (nearest 9.525)
        const char* dimensione;
    };
    // For each system, the texts expected for 12 mm, for 8 mm and for the entry at index 6.
    const Caso casi[] = {{SistemaDiametri::Imperial, "#4", "#3", "#8"},
                         {SistemaDiametri::SoftMetric, "#13", "#10", "#25"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sistema);
        Prova p;
        SistemaDiametri_ s(c.sistema);
        TDlgDatiArma dlg(nullptr, &p.arma);
        EXPECT_FALSE(dlg.ComboBoxDiaACI[0]->isHidden());
        EXPECT_TRUE(dlg.EditDiam[0]->isHidden());
        EXPECT_TRUE(dlg.EditDiamStaffe->isHidden());
        // Each diameter list has 12 entries.
        EXPECT_EQ(dlg.ComboBoxDiaACI[0]->count(), 12);
        EXPECT_EQ(dlg.ComboBoxDiaACI[0]->currentText(), c.primo);
        EXPECT_EQ(dlg.ComboBoxDiamStaffe->currentText(), c.staffe);
        EXPECT_EQ(dlg.LabelDiamStaffe->text(), "&Dimensione staffe:");
        EXPECT_EQ(dlg.LabelDiamReggiStaffe->text(), "Dimensione &reggistaffe:");

        // "--" gives 0 and is dropped; the hidden edits are not checked.
        dlg.ComboBoxDiaACI[0]->setCurrentIndex(6);
        for (int k = 1; k < 5; ++k) dlg.ComboBoxDiaACI[k]->setCurrentIndex(0);
        dlg.ComboBoxDiaACI[3]->setCurrentIndex(2);
        dlg.ComboBoxDiamStaffe->setCurrentIndex(2);
        dlg.EditDiamStaffe->setText("not a number");
        dlg.EditDiam[1]->setText("999");
        EXPECT_EQ(dlg.ComboBoxDiaACI[0]->currentText(), c.dimensione);
        dlg.ButtonOk->click();
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_TRUE(p.r.boxes.empty());
        EXPECT_EQ(p.arma.numDiametri, 2);
        EXPECT_EQ(p.arma.diametri, (std::array<double, 5>{12.7, 25.4, 0.0, 0.0, 0.0}));
        // Stirrup index 2 is also the 12.7 mm size.
        EXPECT_DOUBLE_EQ(p.arma.diamStaffe, 12.7);
        // 10 mm is shown as its nearest size (9.525 mm); left untouched it stays 10 mm.
        EXPECT_DOUBLE_EQ(p.arma.diamReggiStaffe, 10.0);
    }
}

// For each case OK shows one message, the result stays 0 and the data and modified flag are
// unchanged.
TEST(TDlgDatiArma, ChecksKeepTheDialogOpenWithTheirMessage) {
    using Azione = std::function<void(TDlgDatiArma&)>;
    // Builds an action that types into the field named by a pointer to member, so one helper
    // serves every single-edit case.
    auto testo = [](QLineEdit* TDlgDatiArma::*campo, const char* t) {
        return [campo, t](TDlgDatiArma& d) { (d.*campo)->setText(t); };
    };
    struct Caso {
        const char* nome;
        Azione azione;
        int chiave;         // key of the message, 0 for a field message
        const char* campo;  // text in the field message
    };
    const Caso casi[] = {
        {"cover", testo(&TDlgDatiArma::EditCopriferro, "51"), 0, "Copriferro"},
        {"side spacing", testo(&TDlgDatiArma::EditDistMinBarreLat, "-1"), 0, "Distanza minima laterale"},
        {"layer spacing", testo(&TDlgDatiArma::EditDistMinBarreStrati, "301"), 0,
         "Distanza minima tra strati"},
        {"pin holders", testo(&TDlgDatiArma::EditDistMinRSpi, "0.5"), 0, "reggilegature"},
        {"inclination", testo(&TDlgDatiArma::EditInclinStaffe, "30"), 0, "Inclinaz."},
        {"pitch", testo(&TDlgDatiArma::EditPassoPiegati, "0"), 0, "Passo"},
        {"legs", testo(&TDlgDatiArma::EditNumBracciPiegati, "11"), 0, "Nr bracci"},
        {"stirrup diameter", testo(&TDlgDatiArma::EditDiamStaffe, "3"), 0, "Diametro staffe"},
        // No bar is thicker than the bound the calculation takes.
        {"stirrup diameter beyond a bar's", testo(&TDlgDatiArma::EditDiamStaffe, "101"), 0, "4.000 \xF7 100.000)"},
        {"not a number", testo(&TDlgDatiArma::EditSpessMinStaffe, "1,5"), 0, "Spessore minimo"},
        {"diameter", [](TDlgDatiArma& d) { d.EditDiam[2]->setText("51"); }, 0, "Diametro n.ro 3"},
        {"stirrup count", [](TDlgDatiArma& d) { d.EditNStaffe[3]->setText("301"); }, 0, "spessore dell'ala"},
        // More stirrups than the bar design has positions on a side: the bound is named.
        {"stirrups beyond a side's positions", [](TDlgDatiArma& d) { d.EditNStaffe[0]->setText("15"); }, 0,
         "0 \xF7 14)"},
        {"pin count", [](TDlgDatiArma& d) { d.EditNSpill[0]->setText("301"); }, 0,
         "Numero legature minimo lungo la base"},
        // More ties than the calculation keeps along a dimension: the bound is named.
        {"pins beyond a dimension's positions", [](TDlgDatiArma& d) { d.EditNSpill[2]->setText("26"); }, 0,
         "0 \xF7 25)"},
        {"pin distance",
         [](TDlgDatiArma& d) {
             // Switching the pin rule to distances turns the pin fields into distance fields.
             // 800.5 is then outside their range.
             d.RadioGroupMetSpi->voce(1)->click();
             d.EditNSpill[1]->setText("800.5");
         },
         0, "Distanza max legature lungo l'altezza"},
        {"no diameter of 5 mm",
         [](TDlgDatiArma& d) {
             // Every nonzero value is below 5, so no diameter survives the filter and the key
             // message appears.
             const char* v[] = {"4", "0", "4.99", "0", "3"};
             for (int k = 0; k < 5; ++k) d.EditDiam[k]->setText(v[k]);
         },
         kChiaveDiametriNonValidi, nullptr},
        {"no transverse kind",
         [](TDlgDatiArma& d) {
             // With both kinds unchecked there is no transverse reinforcement. Here "no transverse
             // reinforcement" itself is left off.
             d.CheckBoxInsStaffe->setChecked(false);
             d.CheckBoxInsPiegati->setChecked(false);
         },
         kChiaveSenzaTrasversale, nullptr},
        {"shares not 100",
         [](TDlgDatiArma& d) {
             // 60 + 30 = 90, not 100, with both kinds ticked.
             d.CheckBoxInsPiegati->setChecked(true);
             d.EditPercStaffe->setText("60");
             d.EditPercPiegati->setText("30");
         },
         kChiaveSommaPercentuali, nullptr},
    };
    SistemaDiametri_ mm(SistemaDiametri::Millimetri);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova p;
        // Set before prima is taken, so the snapshot includes it.
        p.arma.distSpillAlt = 20.0;
        const ValoriArma prima = p.arma;
        TDlgDatiArma dlg(nullptr, &p.arma);
        c.azione(dlg);
        dlg.ButtonOk->click();
        // Result 0 means the dialog was neither accepted nor rejected.
        EXPECT_EQ(dlg.result(), 0);  // still open
        ASSERT_EQ(p.r.boxes.size(), 1u);
        if (c.chiave)
            EXPECT_EQ(p.r.boxes[0].chiave, c.chiave);
        else
            EXPECT_NE(p.r.boxes[0].testo.find(c.campo), std::string::npos) << p.r.boxes[0].testo;
        // A refused check copies nothing back into the data.
        EXPECT_EQ(static_cast<const ValoriArma&>(p.arma), prima);
        EXPECT_EQ(p.prog.modificato, 0);
    }
}

// After the diameter message, the diameter edits are refilled from the working copy (12 and 20 mm
// at the ends), while the cover keeps its typed "3". A second OK then passes.
TEST(TDlgDatiArma, InvalidDiametersShowTheWorkingCopyAgain) {
    Prova p;
    SistemaDiametri_ mm(SistemaDiametri::Millimetri);
    TDlgDatiArma dlg(nullptr, &p.arma);
    dlg.EditCopriferro->setText("3");
    // Every diameter below the least accepted.
    for (QLineEdit* e : dlg.EditDiam) e->setText("1");
    dlg.ButtonOk->click();
    EXPECT_TRUE(p.r.mostrata(kChiaveDiametriNonValidi));
    EXPECT_EQ(dlg.EditDiam[0]->text(), "12.000");
    EXPECT_EQ(dlg.EditDiam[4]->text(), "20.000");
    EXPECT_EQ(dlg.EditCopriferro->text(), "3");  // the other entries stay as typed
    dlg.ButtonOk->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_DOUBLE_EQ(p.arma.copriferro, 3.0);
}

// Each case passes with no message. The share sum is only refused when both kinds are ticked: 100
// + 30 passes with stirrups alone, and 20 + 45 passes with bent bars alone.
TEST(TDlgDatiArma, AcceptedTransverseChoices) {
    struct Caso {
        const char* nome;
        bool nonArmaTg, staffe, piegati;
        const char* percStaffe;
        const char* percPiegati;
    };
    const Caso casi[] = {
        {"no transverse reinforcement", true, false, false, "100", "0"},
        {"stirrups alone, any bent-bar share", false, true, false, "100", "30"},
        {"bent bars alone", false, false, true, "20", "45"},
        {"both adding up to 100", false, true, true, "33.3", "66.7"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova p;
        TDlgDatiArma dlg(nullptr, &p.arma);
        dlg.CheckBoxNonArmaTg->setChecked(c.nonArmaTg);
        dlg.CheckBoxInsStaffe->setChecked(c.staffe);
        dlg.CheckBoxInsPiegati->setChecked(c.piegati);
        dlg.EditPercStaffe->setText(c.percStaffe);
        dlg.EditPercPiegati->setText(c.percPiegati);
        dlg.ButtonOk->click();
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_TRUE(p.r.boxes.empty());
        EXPECT_EQ(p.arma.nonArmaTg, c.nonArmaTg);
        EXPECT_EQ(p.arma.insStaffe, c.staffe);
        EXPECT_EQ(p.arma.insPiegati, c.piegati);
    }
}

// Each pin rule keeps its own text. Counts 2 switch to distances "150.00" (two decimals); typing
// 200, going back gives 2, typing 4, and switching again shows "200.00". OK stores both 200 and 4.
TEST(TDlgDatiArma, PinRuleRelabelsTheFieldsAndKeepsWhatWasTyped) {
    Prova p;
    p.arma.nSpillBase = 2;
    p.arma.distSpillBase = 150.0;
    TDlgDatiArma dlg(nullptr, &p.arma);
    EXPECT_EQ(dlg.EditNSpill[0]->text(), "2");
    dlg.RadioGroupMetSpi->voce(1)->click();
    EXPECT_EQ(dlg.LabelNSpill[0]->text(), "&Distanza max legature lungo la base dell'anima (cm):");
    EXPECT_EQ(dlg.LabelNSpill[3]->text(), "Dista&nza max legature nello spessore dell'ala (cm):");
    EXPECT_EQ(dlg.EditNSpill[0]->text(), "150.00");
    EXPECT_EQ(dlg.EditNSpill[0]->maxLength(), 6);
    dlg.EditNSpill[0]->setText("200");
    dlg.RadioGroupFormaLeg->voce(1)->click();  // the shape alone changes nothing shown
    EXPECT_EQ(dlg.EditNSpill[0]->text(), "200");
    dlg.RadioGroupMetSpi->voce(0)->click();
    EXPECT_EQ(dlg.EditNSpill[0]->text(), "2");
    dlg.EditNSpill[0]->setText("4");
    dlg.RadioGroupMetSpi->voce(1)->click();
    EXPECT_EQ(dlg.EditNSpill[0]->text(), "200.00");
    dlg.ButtonOk->click();
    EXPECT_EQ(p.arma.metSpi, 1);
    EXPECT_EQ(p.arma.formaLeg, 1);
    EXPECT_DOUBLE_EQ(p.arma.distSpillBase, 200.0);
    EXPECT_EQ(p.arma.nSpillBase, 4);
    EXPECT_EQ(p.prog.modificato, 1);
}

// The transverse group, the stirrups group and the inclination edit are disabled while the box is
// checked. The pins group stays enabled. Clicking the box enables the others again.
TEST(TDlgDatiArma, NoTransverseReinforcementDisablesItsGroups) {
    Prova p;
    p.arma.nonArmaTg = 1;
    TDlgDatiArma dlg(nullptr, &p.arma);
    EXPECT_FALSE(dlg.GroupBoxArmaTrasv->isEnabled());
    EXPECT_FALSE(dlg.GroupBoxStaff->isEnabled());
    EXPECT_FALSE(dlg.EditInclinStaffe->isEnabled());
    EXPECT_TRUE(dlg.GroupBoxSpill->isEnabled());
    dlg.CheckBoxNonArmaTg->click();
    EXPECT_TRUE(dlg.GroupBoxArmaTrasv->isEnabled());
    EXPECT_TRUE(dlg.GroupBoxStaff->isEnabled());
    EXPECT_TRUE(dlg.EditInclinStaffe->isEnabled());
}

// The lambda finds the dialog as the active modal widget, edits the cover and presses the key.
// Return returns 1 and Escape returns 2.
TEST(TDlgDatiArma, ModalRunGivesOneForOkAndTwoForEscape) {
    Prova p;
    for (auto [tasto, atteso] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Escape, 2}}) {
        nelModale([tasto = tasto] {
            auto* dlg = dynamic_cast<TDlgDatiArma*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->EditCopriferro->setText("3.1");
            QTest::keyClick(dlg, tasto);
        });
        EXPECT_EQ(TDlgDatiArma::inputDati(p.arma, nullptr), atteso);
    }
    // 3.1 comes from the Return run. The modified flag set by that run stays at 1.
    EXPECT_DOUBLE_EQ(p.arma.copriferro, 3.1);
    EXPECT_EQ(p.prog.modificato, 1);
}

// Both the button and F1 ask for context 101, once each.
TEST(TDlgDatiArma, HelpButtonAndF1OpenContext101) {
    Prova p;
    TDlgDatiArma dlg(nullptr, &p.arma);
    dlg.ButtonHelp->click();
    QTest::keyClick(&dlg, Qt::Key_F1);
    EXPECT_EQ(p.prog.contesti, (std::vector<int>{101, 101}));
}

}  // namespace
