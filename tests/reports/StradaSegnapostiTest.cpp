#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// What a report prints stands for something the run did: the combination
// named is the one that governs, each verdict is written once and a load set
// the job does not have prints no line. The job saved, opened again through
// the job reader, the calculation command run and "Relaz.rtf" read back.

namespace {

class StradaSegnaposti : public ::testing::Test, protected RelazioneLetta {
  protected:
    void SetUp() override {
        metodo = metodoCalcolo;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }

    // The 30 x 50 beam of preparaLavoroTrave, its bars of the given
    // diameter, under the given load sets, calculated by the command.
    void calcola(int metodoRichiesto, double diametro, void (*carichi)(Quarvo2Base&)) {
        metodoCalcolo = metodoRichiesto;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        for (int i = 0; i < w.ferri->numFerri; ++i) w.ferri->aree[i] = std::numbers::pi * diametro * diametro / 400.0;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiOpzioni->elemCostr = 1;
        carichi(w);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.metodoSL = metodoRichiesto;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
        const int esito = eseguiCalcolo(l);
        std::string boxes;
        for (const auto& b : r.boxes) boxes += std::to_string(b.chiave) + " " + b.testo + "; ";
        ASSERT_EQ(esito, 1) << boxes;
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

// Allowable stresses, two bending combinations (kg*m, bottom in tension):
// the second, 8 t*m, governs the stresses. With bars of 16 mm the cracked
// section (n = 15) has its neutral axis 13.6 cm below the top (15 x^2 +
// 241.2 x - 6030 = 0), so the three bottom bars and the two at mid-height
// are in tension; the tension reinforcement each combination is held to is
// the bars beyond the axis through the centroid on the stretched side, the
// three bottom ones (those at mid-height lie on that axis): Aft = 3 x 2.01
// = 6.03 cm2 > 0.0015 x 1500 = 2.25 cm2, one "VERIFICHE POSITIVE". With
// bars of 6 mm: Aft = 3 x 0.283 = 0.85 cm2 < 2.25 cm2, one red "VERIFICHE
// NEGATIVE". Both combinations bend the beam the same way: the first of the
// equal ones governs.
TEST_F(StradaSegnaposti, TheAllowableStressSteelLineNamesItsCombinationAndOneVerdict) {
    struct Caso {
        double diametro;  // mm
        double aft;       // cm2, by hand above
        const char* confronto;
        const char* verdetto;
        const char* altro;
    };
    for (const Caso c : {Caso{16, 6.03, ">", "VERIFICHE POSITIVE", "VERIFICHE NEGATIVE"},
                         Caso{6, 0.85, "<", "*** VERIFICHE NEGATIVE ****", "VERIFICHE POSITIVE"}}) {
        SCOPED_TRACE(c.diametro);
        r.risposte = {Id::Yes};  // keep the material's gammaC under D.M. 1996
        calcola(0, c.diametro, [](Quarvo2Base& w) {
            w.datiOpzioni->norma = 0;
            aggiungiCombinazione(*w.sollSlu, 0, -2000);
            aggiungiCombinazione(*w.sollSlu, 0, -8000);
        });
        ASSERT_EQ(ris.metodo, 0);
        ASSERT_EQ(ris.combFless, 2);
        EXPECT_NEAR(ris.afTesa, c.aft, 0.005);
        EXPECT_EQ(ris.combAfTesa, 1);
        const std::string riga = formattaC("Armatura tesa (comb. 1): Aft=%.2f cm\xB2 %s 0.0015\x95" "AreaCls=2.25 cm\xB2",
                                           c.aft, c.confronto);
        EXPECT_TRUE(contiene(riga)) << testo;
        EXPECT_FALSE(contiene("(comb. 0)")) << testo;
        EXPECT_EQ(conta(c.verdetto), 1) << testo;
        EXPECT_EQ(conta(c.altro), 0) << testo;
    }
}

// Limit states with rare and quasi-permanent combinations but no frequent
// one: the crack block of environment 0 checks the frequent and the
// quasi-permanent sets. The frequent set, absent, prints no combination line
// (no "n.ro 0"); its check is said not performed, once, by the name of its
// set, so that the verdict below it reads as the quasi-permanent set's; the
// quasi-permanent line names its combination 1.
TEST_F(StradaSegnaposti, AnAbsentLoadSetPrintsNoCombinationLine) {
    calcola(1, 16, [](Quarvo2Base& w) {
        w.datiOpzioni->norma = 3;
        w.datiOpzioni->normSism = 0;
        aggiungiCombinazione(*w.sollSlu, 20000, -8000);
        aggiungiCombinazione(*w.sollRare, 20000, -3000);
        aggiungiCombinazione(*w.sollQPerm, 20000, -2000);
    });
    ASSERT_EQ(ris.combFessFreq, 0);
    ASSERT_EQ(ris.combFessQp, 1);
    EXPECT_TRUE(contiene("VERIFICHE S.L.E.: FESSURAZIONE")) << testo;
    EXPECT_FALSE(contiene("Comb. freq. n.ro")) << testo;
    EXPECT_FALSE(contiene("n.ro 0")) << testo;
    EXPECT_TRUE(contiene(formattaC("Comb. q. per. n.ro 1: Tens. min. cls= %.2f", tensioneUtente(ris.tensMinQp))))
        << testo;
    EXPECT_TRUE(contiene("SLE Fessuraz. cls (comb. frequenti): verifica non eseguita")) << testo;
    EXPECT_EQ(conta("verifica non eseguita"), 1) << testo;
    const std::size_t detta = testo.find("(comb. frequenti): verifica non eseguita");
    EXPECT_LT(detta, testo.find("Comb. q. per. n.ro 1: Tens. min. cls"));
    EXPECT_FALSE(contiene("TUTTE POSITIVE")) << testo;
}

// The crack width of the beam bent by 60 kN m in its frequent and
// quasi-permanent combinations (NTC 2018, environment 0): the mean crack
// spacing srm = 2 (c + s / 10) + k2 k3 phi / rho takes the clear cover of the
// bars as placed, c = 25 - 21 - 0.8 = 3.2 cm for the 16 mm bars whose centres
// lie 4 cm from the bottom face, not the rules' 2.8 cm; the report prints it.
TEST_F(StradaSegnaposti, TheCrackSpacingTakesTheCoverOfTheBarsAsPlaced) {
    calcola(1, 16, [](Quarvo2Base& w) {
        w.datiOpzioni->norma = 3;
        w.datiOpzioni->normSism = 0;
        w.datiOpzioni->ambiente = 0;
        w.datiOpzioni->sensibArma = 1;
        aggiungiCombinazione(*w.sollSlu, 0, -8000);
        aggiungiCombinazione(*w.sollRare, 0, -6000);
        aggiungiCombinazione(*w.sollFreq, 0, -6000);
        aggiungiCombinazione(*w.sollQPerm, 0, -6000);
    });
    ASSERT_DOUBLE_EQ(l.datiArma->copriferro, 2.8);
    ASSERT_EQ(ris.combFessFreq, 1);
    const auto& p = ris.fessFreq;  // srm, esm, Aceff, As, phi, s
    ASSERT_GT(p[0], 0.0);
    const double k2k3 = double(ris.coeffFessFreq[0]) * double(ris.coeffFessFreq[1]);
    EXPECT_NEAR(p[0], 2 * (3.2 + 0.1 * p[5]) + k2k3 * p[4] * p[2] / p[3], 1e-6);
    // s = 11 cm between the bars, phi = 1.6 cm, k2 k3 = 0.4 x 0.125, rho =
    // 6.03 / 517.73: srm = 2 (3.2 + 1.1) + 0.05 x 1.6 / 0.011651 = 15.467 cm
    // (14.667 with the rules' cover).
    EXPECT_NEAR(p[0], 15.467, 0.001);
    EXPECT_TRUE(contiene(formattaC("c=3.20 cm; Aceff=%.2f cm", p[2]))) << testo;
    EXPECT_TRUE(contiene("c: copriferro netto della barra tesa di riferimento, come posta")) << testo;
}

}  // namespace
