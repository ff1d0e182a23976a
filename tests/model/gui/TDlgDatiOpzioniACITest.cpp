/*
 * Tests the options dialog for the American codes, TDlgDatiOpzioniACI, through the shared helpers
 * provaModifiche, provaNessunaModifica and provaAiuto. Prova starts the job on ACI 318-08 and
 * moves the options this dialog never shows away from their defaults. The invariant check can
 * therefore tell whether the dialog wrote to them. Other tests check the shown state, reopening,
 * saving defaults, and a code outside the American family.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "foundations/Globali.h"
#include "frame/ProgGenBase.h"
#include "model/gui/TDlgDatiOpzioniACI.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/model/gui/ProvaOpzioni.h"
#include "tests/support/TestEnv.h"

namespace {

// The job's options under ACI 318-08, with the options this dialog does not
// show away from their defaults.
struct Prova : ProvaOpzioni {
    // Values the dialog does not show (normSism, tipoTrave, posSez, tipoAnalisi, ambiente,
    // rappMNLim) are checked as unchanged after every modification case.
    Prova() {
        opzioni.norma = kNormaACI318_08;
        opzioni.normSism = kSismAmericana;
        opzioni.normBar = 1;
        opzioni.elemCostr = 1;
        opzioni.sollNote = 3;
        opzioni.armaSempreTg = 0;
        opzioni.formGenCorte = 1;
        opzioni.redisTors = 0;
        opzioni.tipoTrave = 1;
        opzioni.posSez = 1;
        opzioni.tipoAnalisi = 1;
        opzioni.ambiente = 2;
        opzioni.rappMNLim = 250.0;
    }
};

// CIRSOC shows at index 2. sollNote 3 shows at index 2 and elemCostr 1 at index 0, since the
// element group lists the beam first.
TEST(TDlgDatiOpzioniACI, ShowsTheAmericanCodesAndTheBarStandards) {
    Prova p;
    p.opzioni.norma = kNormaCIRSOC201;
    TDlgDatiOpzioniACI dlg(nullptr, &p.opzioni);
    EXPECT_EQ(dlg.windowTitle(), "Opzioni di calcolo");
    ASSERT_EQ(dlg.PageControl->count(), 2);
    EXPECT_EQ(dlg.PageControl->currentIndex(), 0);
    EXPECT_EQ(dlg.PageControl->tabText(1), "Opzioni");
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->voce(0)->text(), "ACI 318-0&8 - USA");
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->voce(3)->text(), "&NCh 430 Of.2008 - Chile");
    EXPECT_EQ(dlg.RadioGroupNormBar->title(), "Normativa per le barre");
    EXPECT_EQ(dlg.RadioGroupElemCostr->voce(1)->text(), "&Pilastro (Elemento compresso)");
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->indice(), 2);
    EXPECT_EQ(dlg.RadioGroupNormBar->indice(), 1);
    EXPECT_EQ(dlg.RadioGroupElemCostr->indice(), 0);
    EXPECT_EQ(dlg.RadioGroupSollNote->indice(), 2);
    EXPECT_TRUE(dlg.CheckBoxFormGenCorte->isChecked());
    EXPECT_FALSE(dlg.CheckBoxRedisTors->isChecked());
    EXPECT_EQ(dlg.ButtonSalvaDef->text(), "Salva come &predefiniti");
    // The Italian seismic choices are not offered.
    for (const GruppoRadio* g : dlg.findChildren<GruppoRadio*>())
        EXPECT_NE(g->title(), "Normativa antisismica da utilizzare");
}

TEST(TDlgDatiOpzioniACI, UnchangedOkAndCancelTouchNothing) {
    // The change is applied only on the Cancel run. The OK run leaves the form untouched.
    provaNessunaModifica<TDlgDatiOpzioniACI, Prova>([](TDlgDatiOpzioniACI& d) {
        scegli(d.RadioGroupNormeTecniche, 3);
        d.CheckBoxRedisTors->setChecked(true);
    });
}

// Radio positions map to stored values: code index 2 to 200, 1 to 105, 3 to 300. Column (index 1)
// stores elemCostr 0, and principal axes (index 0) store sollNote 1.
TEST(TDlgDatiOpzioniACI, ChangedOptionIsCopiedBackAndMarksTheJob) {
    provaModifiche<TDlgDatiOpzioniACI, Prova>(
        {
            {"CIRSOC", [](TDlgDatiOpzioniACI& d) { scegli(d.RadioGroupNormeTecniche, 2); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.norma, 200); }},
            {"ACI 318-05", [](TDlgDatiOpzioniACI& d) { scegli(d.RadioGroupNormeTecniche, 1); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.norma, 105); }},
            {"NCh", [](TDlgDatiOpzioniACI& d) { scegli(d.RadioGroupNormeTecniche, 3); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.norma, 300); }},
            {"bar standard", [](TDlgDatiOpzioniACI& d) { scegli(d.RadioGroupNormBar, 2); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.normBar, 2); }},
            {"column", [](TDlgDatiOpzioniACI& d) { scegli(d.RadioGroupElemCostr, 1); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.elemCostr, 0); }},
            {"principal axes", [](TDlgDatiOpzioniACI& d) { scegli(d.RadioGroupSollNote, 0); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.sollNote, 1); }},
            {"shear and torsion",
             [](TDlgDatiOpzioniACI& d) {
                 d.CheckBoxArmaSempreTG->setChecked(true);
                 d.CheckBoxFormGenCorte->setChecked(false);
                 d.CheckBoxRedisTors->setChecked(true);
             },
             [](const DatiOpzioni& o) {
                 EXPECT_EQ(o.armaSempreTg, 1);
                 EXPECT_EQ(o.formGenCorte, 0);
                 EXPECT_EQ(o.redisTors, 1);
             }},
        },
        // The options the dialog does not show keep their values.
        [](const Prova& p) {
            EXPECT_EQ(p.opzioni.normSism, kSismAmericana);
            EXPECT_EQ(p.opzioni.tipoTrave, 1);
            EXPECT_EQ(p.opzioni.posSez, 1);
            EXPECT_EQ(p.opzioni.tipoAnalisi, 1);
            EXPECT_EQ(p.opzioni.ambiente, 2);
            EXPECT_EQ(p.opzioni.rappMNLim, 250.0);
        });
}

// The scope closes the first dialog before reopening, and the stored code is shown again at index
// 2.
TEST(TDlgDatiOpzioniACI, ChosenCodeShowsAgainOnReopening) {
    Prova p;
    {
        TDlgDatiOpzioniACI dlg(nullptr, &p.opzioni);
        scegli(dlg.RadioGroupNormeTecniche, 2);
        dlg.ButtonOk->click();
    }
    TDlgDatiOpzioniACI dlg(nullptr, &p.opzioni);
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->indice(), 2);
}

// The job keeps ACI 318-08 and stays unmarked, while the defaults file receives NCh and bar
// standard 2.
TEST(TDlgDatiOpzioniACI, SaveAsDefaultsWritesTheShownValuesEvenWhenCancelled) {
    Prova p;
    TDlgDatiOpzioniACI dlg(nullptr, &p.opzioni);
    scegli(dlg.RadioGroupNormeTecniche, 3);
    scegli(dlg.RadioGroupNormBar, 2);
    dlg.ButtonSalvaDef->click();
    dlg.ButtonCancel->click();
    EXPECT_EQ(p.opzioni.norma, kNormaACI318_08);
    EXPECT_EQ(p.prog.modificato, 0);
    // Read back in an edition of the American codes, which keeps the code.
    const int prima = edizione;
    // edizione is switched to 1 only while the defaults are loaded and restored right after, so
    // later tests see the usual value.
    edizione = 1;
    DatiOpzioni nuove(&p.prog);  // loads the defaults file
    edizione = prima;
    EXPECT_EQ(nuove.norma, kNormaNCh430);
    EXPECT_EQ(nuove.normBar, 2);
    // rappMNLim, never shown, is saved with the job's value.
    EXPECT_EQ(nuove.rappMNLim, 250.0);
}

// A code this dialog does not list checks no button (index -1). OK keeps the code, leaves the job
// unmarked and reports one internal error naming leggiForm.
TEST(TDlgDatiOpzioniACI, CodeOutsideTheFamilyIsKeptAndReported) {
    Prova p;
    p.opzioni.norma = kNormaNTC2018;
    TDlgDatiOpzioniACI dlg(nullptr, &p.opzioni);
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->indice(), -1);
    dlg.ButtonOk->click();
    EXPECT_EQ(p.opzioni.norma, kNormaNTC2018);
    EXPECT_EQ(p.prog.modificato, 0);
    ASSERT_EQ(p.r.erroriInterni.size(), 1u);
    EXPECT_NE(p.r.erroriInterni[0].testo.find("TDlgDatiOpzioniACI::leggiForm() 2"), std::string::npos);
}

// The help button and F1 each ask for context 138.
TEST(TDlgDatiOpzioniACI, HelpButtonAndF1OpenContext138) {
    provaAiuto<TDlgDatiOpzioniACI>();
}

}  // namespace
