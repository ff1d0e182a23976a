#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Quarvo2Base.h"
#include "frame/RuotaSezione.h"
#include "model/DatiArma.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/support/BarreUguali.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The design of the bars and the member checks on the user's road: the job
// saved, opened through the job reader, calculated by the calculation
// command, the results read back from the files the run wrote.

namespace {

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

// The beam "Trave" (30 x 50) under D.M. 1996 with five bars of 24 mm whose
// centres lie 5 cm above the bottom face (d = 45 cm), bent by the moment
// given (kg*m, user's convention) with the bottom in tension.
void travePesante(Quarvo2Base& w, double mx) {
    w.datiOpzioni->norma = kNormaDM96;
    w.datiOpzioni->elemCostr = 1;
    w.ferri->numFerri = 5;
    for (std::size_t i = 0; i < 5; ++i) {
        w.ferri->posizioni[i] = {-11.0 + 5.5 * static_cast<double>(i), -20.0};
        w.ferri->aree[i] = std::numbers::pi * 24.0 * 24.0 / 400.0;
    }
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 0.0;
    s.mx[0] = mx;
    s.my[0] = 0.0;
}

struct ProgettoStrada : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraCalcolo w;
    void SetUp() override {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    // Runs the calculation command on the job opened again from its file.
    RisulSez2 calcola(FinestraCalcolo& l, int progetto) {
        l.progettoBarre = progetto;
        l.progettoStaffe = 0;
        r.boxes.clear();
        r.risposte = {Id::Yes};  // go on with the material's gammaC under code 0
        EXPECT_EQ(eseguiCalcolo(l), 1);
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        RisulSez2 ris;
        EXPECT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        return ris;
    }
};

// The heavily reinforced beam fails its ductility check: x/d = 0.61 against
// 0.45 (stress block of the parabola-rectangle law with the bars yielding:
// x = As fyd / ((1 - epsC0 / (3 epsCu)) f2 b)). The design of the same beam
// under 40 t*m, where the tensioned steel alone would leave x/d near 0.7,
// reinforces the compressed side until the ductility check passes, and a
// fresh verification of the designed bars agrees.
TEST_F(ProgettoStrada, DuctilityFailureIsFoundAndTheDesignRepairsIt) {
    travePesante(w, -20000.0);
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    FinestraCalcolo l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    ASSERT_EQ(l.codiceNormativa(), kNormaDM96);

    const RisulSez2 verifica = calcola(l, 0);
    const Materiale& m = *l.materialeLavoro();
    const double as = 5.0 * std::numbers::pi * 24.0 * 24.0 / 400.0;
    const double x = as * m.fyd / ((1.0 - m.epsC0 / (3.0 * m.epsCu)) * m.f2 * 30.0);
    ASSERT_LT(x / 45.0, m.epsCu / (m.epsCu + m.fyd / m.Es));  // the bars yield
    EXPECT_EQ(verifica.combFless, 1);
    EXPECT_GE(verifica.fattSicurezza, 1.0);
    EXPECT_NEAR(verifica.hUtile, 45.0, 1e-6);
    EXPECT_NEAR(verifica.xSuD, x / 45.0, 2e-3);
    EXPECT_GT(verifica.xSuD, 0.6);
    EXPECT_EQ(verifica.esitoDuttilita, 0);

    // The design under 40 t*m.
    l.sollSlu->mx[0] = -40000.0;
    const RisulSez2 progetto = calcola(l, 1);
    EXPECT_FALSE(r.mostrata(kChiaveInadattaTaglio));
    EXPECT_GE(progetto.fattSicurezza, 1.0);
    EXPECT_EQ(progetto.esitoDuttilita, 1);
    EXPECT_LE(progetto.xSuD, 0.45);
    EXPECT_GT(progetto.hUtile, 0.0);
    double sopra = 0.0;
    for (int i = 0; i < l.ferri->numFerri; ++i)
        if (l.ferri->posizioni[static_cast<std::size_t>(i)].y > 0.0) sopra += l.ferri->aree[static_cast<std::size_t>(i)];
    EXPECT_GT(sopra, 5.0);  // well beyond two holders of 12 mm: compressed steel was designed

    const RisulSez2 ancora = calcola(l, 0);
    EXPECT_GE(ancora.fattSicurezza, 1.0);
    EXPECT_EQ(ancora.esitoTensioni, 1);
    EXPECT_EQ(ancora.esitoDuttilita, 1);
    EXPECT_LE(ancora.xSuD, 0.45);
    EXPECT_EQ(ancora.esitoTranciamento, 1);
}

// A beam whose concrete cannot carry the shear, designed in limit states
// (NTC 2008: 500 t on its strut) and in allowable stresses (D.M. 1996: 40 t,
// tau = 40 000 / (0.9 x 46 x 30) = 32.2 kg/cm2 above tau c1 = 18.3 kg/cm2
// of its concrete): the design says the section must be resized
// (20127) and that it was given up (32160), leaves the empty marker
// "ridimens.ver" in the program folder (never in the folder the program was
// started from: a run from a checkout left one in it), writes no results and
// puts back the bars the job had (the eight of the beam), not the last ones
// it tried.
TEST_F(ProgettoStrada, ASectionThatMustBeResized) {
    namespace fs = std::filesystem;
    const fs::path prima = fs::current_path();
    const fs::path avvio = fs::path(t.percorso()) / "avvio";
    fs::create_directories(avvio);
    fs::current_path(avvio);
    const fs::path segno = fs::path(w.cartellaProgramma) / "ridimens.ver";
    struct Caso {
        int norma, metodo;
        double ty;  // kg
    };
    for (const Caso c : {Caso{kNormaNTC2008, 1, 500000.0}, Caso{kNormaDM96, 0, 40000.0}}) {
        SCOPED_TRACE(c.metodo == 1 ? "limit states" : "allowable stresses");
        fs::remove(segno);
        metodoCalcolo = c.metodo;
        w.datiOpzioni->norma = c.norma;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 10000.0;
        s.mx[0] = 5000.0;
        s.ty[0] = c.ty;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        FinestraCalcolo l;
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.progettoBarre = 1;
        l.progettoStaffe = 0;
        r.boxes.clear();
        r.risposte = {Id::Yes};  // go on with the material's gammaC under code 0
        EXPECT_EQ(eseguiCalcolo(l), 1);
        EXPECT_TRUE(r.mostrata(kChiaveInadattaTaglio));
        EXPECT_TRUE(r.mostrata(kChiaveProgettoAnnullato));
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        EXPECT_TRUE(fs::exists(segno));
        if (fs::exists(segno)) { EXPECT_EQ(fs::file_size(segno), 0u); }
        EXPECT_TRUE(fs::is_empty(avvio));
        RisulSez2 ris;
        EXPECT_NE(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_TRUE(stesseBarre(*l.ferri, *w.ferri));
    }
    metodoCalcolo = 1;
    fs::current_path(prima);
}

}  // namespace

// Stirrups of a turned section. The rules give one stirrup across the base
// (2 legs carrying a shear that runs along the height) and two across the
// height (4 legs carrying a shear along the base). The 30 x 50 member is bent
// about its own x axis, with Ty = 15 t along its height: the 2 legs of the
// base carry it, and a column's confinement core is the base's, 30 - 2c.
// Turned by 30 degrees counter-clockwise with the section command, its loads
// turned with it (Mx' = Mx cos 30, My' = Mx sin 30, Tx' = -Ty sin 30,
// Ty' = Ty cos 30), the shear still runs along the section's height: the same
// 2 legs, the same steel per metre, the same pitch and the same core width.
// Read from risult.ris of the jobs saved, opened again and calculated by the
// command, for a beam and for a column.
TEST_F(ProgettoStrada, LegsOfATurnedSectionFollowItsOwnAxes) {
    const auto prepara = [](Quarvo2Base& q, int elemCostr, double gradi) {
        q.datiOpzioni->norma = kNormaNTC2018;
        q.datiOpzioni->elemCostr = elemCostr;
        q.datiArma->nStaffeBase = 1;
        q.datiArma->nStaffeAlt = 2;
        const double a = gradi * std::numbers::pi / 180.0;
        const double mx = -12000.0, ty = 15000.0;
        DatiSoll& s = *q.sollSlu;
        s.numComb = 1;
        s.n[0] = 0.0;
        s.mx[0] = mx * std::cos(a);
        s.my[0] = mx * std::sin(a);
        s.tx[0] = -ty * std::sin(a);
        s.ty[0] = ty * std::cos(a);
        if (gradi != 0.0) ruotaSezione(q, gradi);
        q.segnaModificato();
        return q.salvaLavoro();
    };
    for (const int elemCostr : {1, 0}) {
        SCOPED_TRACE(elemCostr == 1 ? "beam" : "column");
        TestCartella t1, t2;
        FinestraCalcolo w1, w2, diritta, ruotata;
        preparaLavoroTrave(w1, t1.percorso());
        preparaLavoroTrave(w2, t2.percorso());
        ASSERT_TRUE(prepara(w1, elemCostr, 0.0));
        ASSERT_TRUE(prepara(w2, elemCostr, 30.0));
        ASSERT_EQ(riapriLavoro(w1, diritta), 1);
        ASSERT_EQ(riapriLavoro(w2, ruotata), 1);
        ASSERT_DOUBLE_EQ(ruotata.formaSez->rotazione, 30.0);

        const RisulSez2 d = calcola(diritta, 0);
        ASSERT_EQ(d.combTaglio, 1);
        EXPECT_EQ(d.nBracci, 2);
        ASSERT_GT(d.asStaffe, 0.0);
        const RisulSez2 g = calcola(ruotata, 0);
        EXPECT_EQ(g.combTaglio, 1);
        EXPECT_EQ(g.nBracci, d.nBracci);
        EXPECT_NEAR(g.vEd, d.vEd, 1e-3);
        EXPECT_NEAR(g.bw, d.bw, 1e-6);
        EXPECT_NEAR(g.cotTeta, d.cotTeta, 1e-6);
        EXPECT_NEAR(g.asStaffeTaglio, d.asStaffeTaglio, 1e-6);
        EXPECT_NEAR(g.asStaffe, d.asStaffe, 1e-6);
        EXPECT_NEAR(g.passoStaffe, d.passoStaffe, 1e-6);
        EXPECT_EQ(g.esitoTaglio, d.esitoTaglio);
        EXPECT_NEAR(g.bst, d.bst, 1e-6);
        if (elemCostr == 0) {
            ASSERT_GT(d.bst, 0.0);
            EXPECT_LT(d.bst, 30.0);  // across the 30 cm base, not the 50 cm height
        }
    }
}
