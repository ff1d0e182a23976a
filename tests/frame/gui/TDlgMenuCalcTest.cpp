#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "frame/gui/TDlgMenuCalc.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Globali.h"
#include "foundations/NonDisponibile.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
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
        w.progettoStaffe = 7;
        w.chiediSostituzioneBarre = 0;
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
    r.risposte = {Id::No};
    dlg.ButtonPrSL->click();
    EXPECT_TRUE(r.mostrata(20128));
    EXPECT_EQ(w.progettoBarre, 0);  // nothing ran
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

}  // namespace

namespace {

// "Prog. staffe S.L." verifies the bars and designs the stirrups: the run
// answers "Calcoli eseguiti" and the results file holds the designed pitch,
// no more than the pitch of the shear's steel (NL 100 A1 / Asw) nor the
// 33.3 cm of beams. "Verif. tutto S.L." on the same job verifies the given
// 25 cm stirrups against the admissible pitch.
TEST(TDlgMenuCalc, StirrupDesignRunsTheVerificationWithDesignedStirrups) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000;   // kg
    s.mx[0] = 5000;   // kg*m
    s.ty[0] = 20000;  // kg
    metodoCalcolo = 1;
    {
        TDlgMenuCalc dlg(nullptr, w);
        dlg.ButtonVerBarProgStafSL->click();
    }
    EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    RisulSez2 letti;
    ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(letti.combTaglio, 1);
    EXPECT_EQ(letti.esitoTaglio, 1);
    EXPECT_EQ(letti.nBracci, 2);
    ASSERT_GT(letti.asStaffeTaglio, 0.0);
    const double a1 = areaDaDiametro(w.datiArma->diamStaffe);
    EXPECT_GT(letti.passoStaffe, 0.0);
    EXPECT_LE(letti.passoStaffe, 2.0 * 100.0 * a1 / letti.asStaffeTaglio + 1e-9);
    EXPECT_LE(letti.passoStaffe, 33.3);
    EXPECT_EQ(letti.esitoPassoStaffe, 1);  // a design has no given pitch to fail

    r.boxes.clear();
    w.datiArma->passoStaffe = 40.0;
    {
        TDlgMenuCalc dlg(nullptr, w);
        dlg.ButtonVerTuttoSL->click();
    }
    EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    ASSERT_EQ(letti.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(letti.esitoPassoStaffe, 0);  // 40 cm given, at most 33.3 admitted
}

}  // namespace

namespace {

// "Progetto S.L." from the menu on a beam and on a column under twelve
// combinations (through the envelope first): the bars are replaced after the
// question, the design converges ("Calcoli eseguiti", no 20126), its results
// pass, and "Verif. tutto S.L." of the designed bars agrees.
TEST(TDlgMenuCalc, LimitStateDesignOfABeamAndOfAColumnConverges) {
    for (int elem : {1, 0}) {
        SCOPED_TRACE(elem == 1 ? "beam" : "column");
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->elemCostr = elem;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 12;
        for (int i = 0; i < 12; ++i) {
            const auto k = static_cast<std::size_t>(i);
            s.n[k] = 10000.0 + 4000.0 * i;                // kg, compression positive
            s.mx[k] = (i % 2 == 0 ? 1.0 : -1.0) * (2000.0 + 500.0 * i);  // kg*m
            s.my[k] = (i % 3 == 0 ? 1.0 : -1.0) * 300.0 * (i % 4);
        }
        metodoCalcolo = 1;
        w.chiediSostituzioneBarre = 1;
        r.risposte = {Id::Yes};  // replace the bars
        {
            TDlgMenuCalc dlg(nullptr, w);
            dlg.ButtonPrSL->click();
        }
        EXPECT_TRUE(r.mostrata(20128));
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
        EXPECT_GT(w.ferri->numFerri, 0);
        RisulSez2 progetto;
        ASSERT_EQ(progetto.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_GE(progetto.fattSicurezza, 1.0);

        r.boxes.clear();
        {
            TDlgMenuCalc dlg(nullptr, w);
            dlg.ButtonVerTuttoSL->click();
        }
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        RisulSez2 verifica;
        ASSERT_EQ(verifica.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_GE(verifica.fattSicurezza, 1.0);
        EXPECT_EQ(verifica.esitoTensioni, 1);
        // The automatic design does not lay the bars by the seismic rule of
        // the edges of beams (the job's code asks for it); the verification
        // performs that rule and says when the designed bars fall short.
        if (elem == 1 && verifica.dueBarreBordi == 0) {
            EXPECT_EQ(verifica.esitoArmLong, -24);
        } else {
            EXPECT_GT(verifica.esitoArmLong, 0);
        }
    }
}

}  // namespace
