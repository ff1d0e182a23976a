#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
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
    int conta(const std::string& s) const {
        int n = 0;
        for (std::size_t p = testo.find(s); p != std::string::npos; p = testo.find(s, p + 1)) ++n;
        return n;
    }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

// Allowable stresses, two bending combinations (kg*m, bottom in tension):
// the second, 8 t*m, governs. With bars of 16 mm the cracked section (n = 15)
// has its neutral axis 13.6 cm below the top (15 x^2 + 241.2 x - 6030 = 0),
// so the three bottom bars and the two at mid-height are in tension: Aft =
// 5 x 2.01 = 10.05 cm2 > 0.0015 x 1500 = 2.25 cm2, one "VERIFICHE
// POSITIVE". With bars of 6 mm: Aft = 5 x 0.283 = 1.41 cm2 < 2.25 cm2, one
// red "VERIFICHE NEGATIVE".
TEST_F(StradaSegnaposti, TheAllowableStressSteelLineNamesItsCombinationAndOneVerdict) {
    struct Caso {
        double diametro;  // mm
        double aft;       // cm2, by hand above
        const char* confronto;
        const char* verdetto;
        const char* altro;
    };
    for (const Caso c : {Caso{16, 10.05, ">", "VERIFICHE POSITIVE", "VERIFICHE NEGATIVE"},
                         Caso{6, 1.41, "<", "*** VERIFICHE NEGATIVE ****", "VERIFICHE POSITIVE"}}) {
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
        EXPECT_EQ(ris.combAfTesa, 2);
        const std::string riga = formattaC("Armatura tesa (comb. 2): Aft=%.2f cm\xB2 %s 0.0015\x95" "AreaCls=2.25 cm\xB2",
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
// (no "n.ro 0"); its check is said not performed; the quasi-permanent line
// names its combination 1.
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
    EXPECT_TRUE(contiene("SLE Fessuraz. cls: verifica non eseguita")) << testo;
}

}  // namespace
