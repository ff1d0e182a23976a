/*
 * Builds a job through Quarvo2Base, opens the calculation menu dialog on it, clicks one button and
 * checks what the click changed: the global metodoCalcolo, the job's progettoBarre and
 * progettoStaffe flags, the dialog's result, the message boxes caught by RisponditoreTest and
 * whether risult.ris was written. Each test sets the job's fields before it builds the dialog.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "engine/Calcoli.h"
#include "engine/gui/TDlgMenuCalc.h"
#include "foundations/Globali.h"
#include "foundations/NonDisponibile.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(TDlgMenuCalc, ButtonsSetMethodAndDesignFlags) {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    w.creaOggettiLavoro();
    const struct {
        int metodoPrima;
        // A pointer to member lets one table reach the same button on each freshly built dialog.
        QPushButton* TDlgMenuCalc::*pulsante;
        int metodo, barre, staffe;
    } casi[] = {
        {1, &TDlgMenuCalc::ButtonPrSL, 1, 1, 1},
        {1, &TDlgMenuCalc::ButtonVerTuttoSL, 1, 0, 0},
        {1, &TDlgMenuCalc::ButtonVerBarProgStafSL, 1, 0, 1},
        {0, &TDlgMenuCalc::ButtonVerTA, 0, 0, 7},  // stirrup flag unchanged
        {0, &TDlgMenuCalc::ButtonPrTA, 0, 1, 7},
    };
    for (const auto& c : casi) {
        metodoCalcolo = c.metodoPrima;
        // Seven is a sentinel: a button that leaves the stirrup flag alone still shows 7 after the
        // click.
        w.progettoStaffe = 7;
        w.chiediSostituzioneBarre = 0;
        // A new dialog for each case, because each click ends by accepting the dialog.
        TDlgMenuCalc dlg(nullptr, w);
        QPushButton* b = dlg.*c.pulsante;
        ASSERT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(metodoCalcolo, c.metodo);
        EXPECT_EQ(w.progettoBarre, c.barre);
        EXPECT_EQ(w.progettoStaffe, c.staffe);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

TEST(TDlgMenuCalc, LimitStateDesignAsksBeforeReplacingBars) {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    w.creaOggettiLavoro();
    metodoCalcolo = 1;
    w.chiediSostituzioneBarre = 1;
    w.ferri->numFerri = 2;
    w.progettoBarre = 0;
    TDlgMenuCalc dlg(nullptr, w);
    EXPECT_FALSE(dlg.ButtonVerTA->isEnabled());
    // The first question is answered No, so the bar design stops before running and the dialog is
    // not accepted.
    r.risposte = {Id::No};
    dlg.ButtonPrSL->click();
    EXPECT_TRUE(r.mostrata(20128));
    EXPECT_EQ(w.progettoBarre, 0);  // nothing ran
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

}  // namespace

namespace {

// "Prog. staffe S.L." verifies the bars and designs the stirrups. The stirrup
// design is not available in this version: the command says so and runs
// nothing (it used to verify and answer "Calcoli eseguiti"). "Verif. tutto
// S.L." on the same job runs.
TEST(TDlgMenuCalc, StirrupDesignIsNotAvailable) {
    TestCartella t;
    RisponditoreTest r;
    // Any question a box asks gets No unless a test queues another answer.
    r.rispostaPredefinita = Id::No;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000;  // kg
    s.mx[0] = 5000;  // kg*m
    metodoCalcolo = 1;
    {
        TDlgMenuCalc dlg(nullptr, w);
        dlg.ButtonVerBarProgStafSL->click();
    }
    EXPECT_TRUE(r.mostrata(kChiaveNonDisponibile));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(std::filesystem::exists(w.cartellaLavoro + "risult.ris"));

    // Cleared so the checks after the second click see only its own boxes.
    r.boxes.clear();
    {
        TDlgMenuCalc dlg(nullptr, w);
        dlg.ButtonVerTuttoSL->click();
    }
    EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_TRUE(std::filesystem::exists(w.cartellaLavoro + "risult.ris"));
}

}  // namespace
