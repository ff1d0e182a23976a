/*
 * Tests the options dialog TDlgDatiOpzioni for the Italian codes. It covers the four pages'
 * contents, copying changes back, Cancel, saving defaults, range checks, and the controls that
 * follow the code and the seismic choices. Prova starts from values away from the defaults,
 * including a buckling length with more decimals than its field shows. MetodoSalvato restores the
 * global calculation method that some checks depend on. Shared helpers from ProvaOpzioni run the
 * change, no-change and help cases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "foundations/Globali.h"
#include "frame/ProgGenBase.h"
#include "model/gui/TDlgDatiOpzioni.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/Testo.h"
#include "tests/model/gui/ProvaOpzioni.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// The job's options with values away from the defaults.
struct Prova : ProvaOpzioni {
    // r2 is not on any page, so the invariant checks it keeps 7.5.
    Prova() {
        opzioni.norma = kNormaDM96;
        opzioni.normSism = kSismDM96;
        opzioni.tipoAnalisi = 1;
        opzioni.elemCostr = 0;
        opzioni.posSez = 1;
        opzioni.sollNote = 2;
        opzioni.ambiente = 1;
        opzioni.rappMNLim = 500.0;
        opzioni.lungLiberaInflessX = 123.45;  // more decimals than the field shows
        opzioni.lungLiberaInflessY = 300.0;
        opzioni.r2 = 7.5;
    }
};

// Restores the calculation method after a test.
struct MetodoSalvato {
    // Captures metodoCalcolo when the object is built and writes it back on destruction, even
    // after an ASSERT failure.
    int prima = metodoCalcolo;
    ~MetodoSalvato() { metodoCalcolo = prima; }
};

// The element group lists the beam first, so elemCostr 0 shows at index 1 (column), and posSez 1
// shows at index 0. 123.45 is shown with one decimal as "123.5".
TEST(TDlgDatiOpzioni, ShowsTheOptionsOnTheFourPages) {
    Prova p;
    TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
    EXPECT_EQ(dlg.windowTitle(), "Opzioni di calcolo");
    ASSERT_EQ(dlg.PageControl->count(), 4);
    EXPECT_EQ(dlg.PageControl->currentIndex(), 0);
    EXPECT_EQ(dlg.PageControl->tabText(0), QString::fromUtf8("Normativa e sismicità"));
    EXPECT_EQ(dlg.PageControl->tabText(3), "Tensioni ammissibili");
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->indice(), 0);
    EXPECT_EQ(dlg.RadioGroupTipoAnalisi->indice(), 1);
    EXPECT_EQ(dlg.RadioGroupNormSism->indice(), 0);
    EXPECT_EQ(dlg.RadioGroupElemCostr->indice(), 1);  // column
    EXPECT_EQ(dlg.RadioGroupPosSez->indice(), 0);     // end of the element
    EXPECT_EQ(dlg.RadioGroupCarConc->indice(), 1);
    EXPECT_EQ(dlg.RadioGroupSollNote->indice(), 1);
    EXPECT_EQ(dlg.RadioGroupAmbiente->indice(), 1);
    EXPECT_EQ(dlg.EditrappMNLim->text(), "500");
    EXPECT_EQ(dlg.EditrappMNLim->maxLength(), 5);
    EXPECT_EQ(dlg.EditLungLiberaInflessX->text(), "123.5");
    EXPECT_EQ(dlg.EditLungLiberaInflessX->maxLength(), 6);
    EXPECT_EQ(dlg.LabelLungLiberaInflessY->text(),
              "&Lunghezza libera di inflessione dir. Y (per NTC 2018) HLy (cm):");
    EXPECT_EQ(dlg.ButtonSalvaDef->text(), "Salva come &predefiniti");
    // A column has no beam type.
    EXPECT_FALSE(dlg.RadioGroupTipoTrave->isEnabled());
}

// A field left unedited is not read back, so 123.45 survives even though the dialog showed
// "123.5".
TEST(TDlgDatiOpzioni, UnchangedOkDoesNotMarkTheJobModified) {
    Prova p;
    const DatiOpzioni prima = p.opzioni;
    TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
    dlg.ButtonOk->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(p.prog.modificato, 0);
    EXPECT_TRUE(p.opzioni.uguale(prima));
    // The untouched field keeps the value it could not show whole.
    EXPECT_EQ(p.opzioni.lungLiberaInflessX, 123.45);
}

// Each change reaches the job's options on OK and marks the job modified.
TEST(TDlgDatiOpzioni, ChangedCodeOrOptionIsCopiedBackAndMarksTheJob) {
    // Code positions store their own number and set the matching seismic rules. Other mappings:
    // posSez index 1 stores 3, carConc index 0 stores 1, and sollNote index 0 stores 1.
    provaModifiche<TDlgDatiOpzioni, Prova>(
        {
            {"code 2018 sets its seismic rules",
             [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupNormeTecniche, 3); },
             [](const DatiOpzioni& o) {
                 EXPECT_EQ(o.norma, 3);
                 EXPECT_EQ(o.normSism, kSismNTC2018);
             }},
            {"code 2005", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupNormeTecniche, 1); },
             [](const DatiOpzioni& o) {
                 EXPECT_EQ(o.norma, 1);
                 EXPECT_EQ(o.normSism, kSismOrdinanza3274);
             }},
            {"code 2008", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupNormeTecniche, 2); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.normSism, kSismNTC2008); }},
            {"ordinance with code 0", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupNormSism, 1); },
             [](const DatiOpzioni& o) {
                 EXPECT_EQ(o.norma, 0);
                 EXPECT_EQ(o.normSism, kSismOrdinanza3274);
             }},
            {"beam in a foundation",
             [](TDlgDatiOpzioni& d) {
                 scegli(d.RadioGroupElemCostr, 0);
                 scegli(d.RadioGroupTipoTrave, 1);
             },
             [](const DatiOpzioni& o) {
                 EXPECT_EQ(o.elemCostr, 1);
                 EXPECT_EQ(o.tipoTrave, 1);
             }},
            {"intermediate section", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupPosSez, 1); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.posSez, 3); }},
            {"concentrated load", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupCarConc, 0); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.carConc, 1); }},
            {"principal axes", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupSollNote, 0); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.sollNote, 1); }},
            {"very aggressive", [](TDlgDatiOpzioni& d) { scegli(d.RadioGroupAmbiente, 2); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.ambiente, 2); }},
            {"ratio M/N", [](TDlgDatiOpzioni& d) { d.EditrappMNLim->setText("20"); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.rappMNLim, 20.0); }},
            {"buckling length", [](TDlgDatiOpzioni& d) { d.EditLungLiberaInflessX->setText("450.5"); },
             [](const DatiOpzioni& o) { EXPECT_EQ(o.lungLiberaInflessX, 450.5); }},
            {"check boxes",
             [](TDlgDatiOpzioni& d) {
                 d.CheckBoxflagEccAgg->setChecked(true);
                 d.CheckBoxVerifEcc->setChecked(false);
                 d.CheckBoxConsidFatica->setChecked(true);
                 d.CheckBoxTgTorSezInt->setChecked(true);
                 d.CheckBoxflagArmInf->setChecked(false);
             },
             [](const DatiOpzioni& o) {
                 EXPECT_EQ(o.flagEccAgg, 1);
                 EXPECT_EQ(o.verifEcc, 0);
                 EXPECT_EQ(o.considFatica, 1);
                 EXPECT_EQ(o.tgTorSezInt, 1);
                 EXPECT_EQ(o.flagArmInf, 0);
             }},
        },
        [](const Prova& p) {
            // r2 keeps 7.5, and no case may raise an internal error.
            EXPECT_EQ(p.opzioni.r2, 7.5);
            EXPECT_TRUE(p.r.erroriInterni.empty());
        });
}

// With code index 3, normSism is stored as 7 even though the seismic group shows index 0.
TEST(TDlgDatiOpzioni, Code2018StoresItsSeismicRulesWhateverTheSeismicGroupShows) {
    Prova p;
    TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
    dlg.RadioGroupNormSism->impostaIndice(0);
    scegli(dlg.RadioGroupNormeTecniche, 3);
    dlg.ButtonOk->click();
    EXPECT_EQ(p.opzioni.normSism, 7);
}

TEST(TDlgDatiOpzioni, CancelTouchesNothing) {
    provaNessunaModifica<TDlgDatiOpzioni, Prova>([](TDlgDatiOpzioni& d) {
        scegli(d.RadioGroupNormeTecniche, 2);
        d.EditrappMNLim->setText("77");
    });
}

// The job keeps norma 0 and rappMNLim 500. The defaults get code 2 with its seismic rules,
// rappMNLim 80, and the untouched sollNote 2 and full 123.45.
TEST(TDlgDatiOpzioni, SaveAsDefaultsWritesTheShownValuesEvenWhenCancelled) {
    Prova p;
    TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
    scegli(dlg.RadioGroupNormeTecniche, 2);
    dlg.EditrappMNLim->setText("80");
    dlg.ButtonSalvaDef->click();
    dlg.ButtonCancel->click();
    EXPECT_EQ(p.opzioni.norma, 0);
    EXPECT_EQ(p.opzioni.rappMNLim, 500.0);
    EXPECT_EQ(p.prog.modificato, 0);
    DatiOpzioni nuove(&p.prog);  // loads the defaults file
    EXPECT_EQ(nuove.norma, 2);
    EXPECT_EQ(nuove.normSism, kSismNTC2008);
    EXPECT_EQ(nuove.rappMNLim, 80.0);
    EXPECT_EQ(nuove.sollNote, 2);
    EXPECT_EQ(nuove.lungLiberaInflessX, 123.45);
}

// "Salva come predefiniti" checks what OK checks: a value OK refuses is said
// and the defaults file stays as it was (every new job starts from it).
TEST(TDlgDatiOpzioni, SaveAsDefaultsRefusesWhatOkRefuses) {
    // Each case sets metodoCalcolo, which MetodoSalvato puts back at the end of the test.
    MetodoSalvato metodo;
    struct Caso {
        const char* nome;
        std::function<QLineEdit*(TDlgDatiOpzioni&)> campo;
        const char* testo;
        int metodo;
        int chiave;  // 0: the message of a numeric field, naming it
        const char* nomeCampo;
    };
    const Caso casi[] = {
        {"not a number", [](TDlgDatiOpzioni& d) { return d.EditrappMNLim; }, "abc", 1, 0, "Rapporto M/N"},
        {"below 10", [](TDlgDatiOpzioni& d) { return d.EditrappMNLim; }, "5", 1, 0, "Rapporto M/N"},
        {"buckling length above 9000", [](TDlgDatiOpzioni& d) { return d.EditLungLiberaInflessX; }, "9500", 1, 0, "Lunghezza libera"},
        {"allowable stresses with NTC 2008 in a seismic zone", nullptr, "", 0, 20162, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova p;
        metodoCalcolo = c.metodo;
        // The defaults file is read as bytes before and after the save, so any write shows as a
        // difference.
        const std::string def = p.prog.cartellaDelProgramma() + kFileDefOpzioni + ".def";
        const auto prima = leggiByteFile(def);
        ASSERT_FALSE(prima.empty());
        TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
        if (c.campo) {
            QLineEdit* e = c.campo(dlg);
            // Ctrl+A selects the whole field and the typed keys replace it, as a user would type.
            e->setFocus();
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, c.testo);
        } else {
            // Code index 2 with metodo 0 and the Prova's seismic analysis is the combination
            // refused with key 20162.
            scegli(dlg.RadioGroupNormeTecniche, 2);
        }
        // Cleared so that only the message raised by the save is counted.
        p.r.boxes.clear();
        QTest::mouseClick(dlg.ButtonSalvaDef, Qt::LeftButton);
        ASSERT_EQ(p.r.boxes.size(), 1u);
        const int chiave = p.r.boxes[0].chiave;
        if (c.chiave != 0)
            EXPECT_EQ(chiave, c.chiave);
        else
            EXPECT_NE(p.r.boxes[0].testo.find(c.nomeCampo), std::string::npos) << p.r.boxes[0].testo;
        // The M/N ratio has no upper limit: the range says 1e+50, not fifty-one digits.
        if (std::string(c.nome) == "below 10") {
            EXPECT_NE(p.r.boxes[0].testo.find("(10 \xF7 1e+50)"), std::string::npos) << p.r.boxes[0].testo;
        }
        // The refused save leaves the file byte for byte as it was.
        EXPECT_EQ(leggiByteFile(def), prima);
        dlg.ButtonCancel->click();
    }
}

// Enabling and captions that follow the code and the seismic choices.
TEST(TDlgDatiOpzioni, CodeDependentControlsFollowTheCodeAndTheSeismicity) {
    // For each code, analysis and ordinance choice: which groups are enabled, and the captions
    // expected.
    struct Caso {
        int norma, sismica, ordinanza;
        bool normSism, cir65, classDutt;
        const char* eccMinima;
        const char* posSez;
        const char* ambiente;
    };
    const Caso casi[] = {
        {0, 0, 0, false, false, false, "max(2 cm, h/30)", "Posizione della sezione", "Ambiente"},
        {0, 0, 1, false, false, false, "max(2 cm, h/30)", "Posizione della sezione", "Ambiente"},
        {0, 1, 0, true, true, false, "max(2 cm, h/30)", "Posizione della sezione", "Ambiente"},
        {0, 1, 1, true, false, true, "max(2 cm, h/30)", "Posizione della sezione", "Ambiente"},
        {1, 0, 0, false, false, false, "max(2 cm, 0.05h)", "Sezione in zona critica?",
         "Condizioni ambientali"},
        {1, 1, 0, false, false, true, "max(2 cm, 0.05h)", "Sezione in zona critica?",
         "Condizioni ambientali"},
        {2, 1, 1, false, false, true, "max(2 cm, 0.05h)", "Sezione in zona critica?",
         "Condizioni ambientali"},
        {3, 0, 0, false, false, false, "max(2 cm, HL/200)", "Sezione in zona critica?",
         "Condizioni ambientali"},
        {3, 1, 0, false, false, true, "max(2 cm, HL/200)", "Sezione in zona critica?",
         "Condizioni ambientali"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.norma << c.sismica << c.ordinanza);
        // The same state reached on opening and by clicks.
        for (const bool conClic : {false, true}) {
            Prova p;
            if (!conClic) {
                p.opzioni.norma = c.norma;
                p.opzioni.tipoAnalisi = c.sismica;
                // Code 0 takes its seismic rules from the ordinance choice. The other codes store
                // 7.
                p.opzioni.normSism = c.norma == 0 ? c.ordinanza : 7;
            }
            TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
            if (conClic) {
                scegli(dlg.RadioGroupTipoAnalisi, c.sismica);
                scegli(dlg.RadioGroupNormSism, c.ordinanza);
                scegli(dlg.RadioGroupNormeTecniche, c.norma);
            }
            // Seismic rules are enabled only with code 0 and seismic analysis. Cir65 is enabled
            // without the ordinance, ductility class with it, and for the later codes whenever the
            // analysis is seismic.
            EXPECT_EQ(dlg.RadioGroupNormSism->isEnabled(), c.normSism);
            EXPECT_EQ(dlg.CheckBoxCir65->isEnabled(), c.cir65);
            EXPECT_EQ(dlg.RadioGroupClassDutt->isEnabled(), c.classDutt);
            EXPECT_EQ(
                dlg.CheckBoxflagEccAgg->text(),
                QString::fromUtf8("&1) Considera l'eccentricità aggiuntiva se inferiore a ") + c.eccMinima);
            EXPECT_EQ(dlg.CheckBoxVerifEcc->text(),
                      QString("&2) Verifica che l'eccentricita M/N non sia inferiore a ") + c.eccMinima);
            EXPECT_EQ(
                dlg.CheckBoxVerifEccSoloPil->text(),
                QString::fromUtf8("&3) Considera l'eccentricità aggiuntiva e verificala solo nei pilastri"));
            EXPECT_EQ(dlg.RadioGroupPosSez->title(), c.posSez);
            EXPECT_EQ(dlg.RadioGroupAmbiente->title(), c.ambiente);
            EXPECT_EQ(dlg.RadioGroupAmbiente->voce(1)->text(),
                      c.norma == 0 ? "&6) Moderatamente aggressivo" : "&6) Aggressive");
            EXPECT_EQ(dlg.RadioGroupPosSez->voce(0)->text(),
                      c.norma == 0 ? QString::fromUtf8("&Estremità") : "&Si");
        }
    }
}

// The beam type follows the element choice: enabled for the beam (index 0), disabled for the
// column.
TEST(TDlgDatiOpzioni, BeamTypeOnlyForABeam) {
    Prova p;
    TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
    scegli(dlg.RadioGroupElemCostr, 0);
    EXPECT_TRUE(dlg.RadioGroupTipoTrave->isEnabled());
    scegli(dlg.RadioGroupElemCostr, 1);
    EXPECT_FALSE(dlg.RadioGroupTipoTrave->isEnabled());
}

// Each entry outside its range or not a number keeps the dialog open and leaves the options
// unchanged.
TEST(TDlgDatiOpzioni, FieldOutOfRangeKeepsTheDialogOpen) {
    struct Caso {
        QLineEdit* TDlgDatiOpzioni::*campo;
        const char* testo;
    };
    const Caso casi[] = {
        {&TDlgDatiOpzioni::EditrappMNLim, "5"},
        {&TDlgDatiOpzioni::EditrappMNLim, "abc"},
        {&TDlgDatiOpzioni::EditLungLiberaInflessX, "9000.1"},
        {&TDlgDatiOpzioni::EditLungLiberaInflessY, "-1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Prova p;
        const DatiOpzioni prima = p.opzioni;
        TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
        scegli(dlg.RadioGroupNormeTecniche, 3);
        (dlg.*c.campo)->setText(c.testo);
        dlg.ButtonOk->click();
        EXPECT_EQ(dlg.result(), 0);
        ASSERT_EQ(p.r.boxes.size(), 1u);
        // rfind from position 0 checks that the message starts with "Nella casella".
        EXPECT_EQ(p.r.boxes[0].testo.rfind("Nella casella", 0), 0u) << p.r.boxes[0].testo;
        EXPECT_TRUE(p.opzioni.uguale(prima));
        EXPECT_EQ(p.prog.modificato, 0);
    }
}

// With metodo 0 (allowable stresses), OK is refused with 20162 for code 2 in a seismic analysis,
// or for code 0 seismic with the ordinance. Non-seismic or code 0 without the ordinance pass, and
// metodo 1 passes every case.
TEST(TDlgDatiOpzioni, AllowableStressesOnlyWithTheDecreeAndWithoutTheOrdinance) {
    MetodoSalvato m;
    struct Caso {
        int metodo, norma, sismica, ordinanza;
        bool rifiutato;
    };
    const Caso casi[] = {
        {0, 2, 1, 0, true},  {0, 0, 1, 1, true},  {0, 0, 1, 0, false},
        {0, 2, 0, 0, false}, {1, 2, 1, 0, false}, {1, 0, 1, 1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.metodo << c.norma << c.sismica << c.ordinanza);
        metodoCalcolo = c.metodo;
        Prova p;
        TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
        // The ordinance and the analysis are chosen before the code.
        scegli(dlg.RadioGroupNormSism, c.ordinanza);
        scegli(dlg.RadioGroupTipoAnalisi, c.sismica);
        scegli(dlg.RadioGroupNormeTecniche, c.norma);
        dlg.ButtonOk->click();
        EXPECT_EQ(p.r.mostrata(20162), c.rifiutato);
        EXPECT_EQ(dlg.result(), c.rifiutato ? 0 : 1);
        // On refusal the stored code stays at the Prova's 0.
        EXPECT_EQ(p.opzioni.norma, c.rifiutato ? 0 : c.norma);
    }
}

// An Eurocode value has no button here (index -1). OK keeps it and reports one internal error
// naming leggiForm.
TEST(TDlgDatiOpzioni, CodeOutsideTheItalianOnesIsKeptAndReported) {
    Prova p;
    p.opzioni.norma = kNormaEurocodice2;
    TDlgDatiOpzioni dlg(nullptr, &p.opzioni);
    EXPECT_EQ(dlg.RadioGroupNormeTecniche->indice(), -1);
    dlg.ButtonOk->click();
    EXPECT_EQ(p.opzioni.norma, kNormaEurocodice2);
    ASSERT_EQ(p.r.erroriInterni.size(), 1u);
    EXPECT_NE(p.r.erroriInterni[0].testo.find("TDlgDatiOpzioni::leggiForm() 2"), std::string::npos);
}

// Each run flips the check box. The Return run stores the flip, and the Escape run's flip is
// discarded.
TEST(TDlgDatiOpzioni, ModalRunGivesOneForOkAndTwoForEscape) {
    Prova p;
    for (auto [tasto, atteso] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Escape, 2}}) {
        nelModale([tasto = tasto] {
            auto* dlg = dynamic_cast<TDlgDatiOpzioni*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->CheckBoxflagTrasDiag->setChecked(!dlg->CheckBoxflagTrasDiag->isChecked());
            QTest::keyClick(dlg, tasto);
        });
        EXPECT_EQ(TDlgDatiOpzioni::inputDati(p.opzioni, nullptr), atteso);
    }
    // The single kept flip leaves flagTrasDiag at 1 and the job marked.
    EXPECT_EQ(p.opzioni.flagTrasDiag, 1);
    EXPECT_EQ(p.prog.modificato, 1);
}

// Both the button and F1 ask for context 138, the same context the ACI dialog uses.
TEST(TDlgDatiOpzioni, HelpButtonAndF1OpenContext138) {
    provaAiuto<TDlgDatiOpzioni>();
}

}  // namespace
