#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"

// The member steel checks after the combinations: effective depth and x/d
// (with the ductility check of the older codes), bar shearing and the bottom
// steel of seismic beams against the shear.

namespace {

double area(double d) {
    return std::numbers::pi * d * d / 400.0;
}

// Area coefficient of the parabola-rectangle block for a section that reaches
// epsCu at its top fibre: 1 - epsC0 / (3 epsCu).
double coeffStressBlock(double epsC0, double epsCu) {
    return 1.0 - epsC0 / (3.0 * epsCu);
}

class CalcSlControlli : public ::testing::Test {
  protected:
    CalcSlControlli() {
        job.opzioni.norma = kNormaDM96;
        job.opzioni.elemCostr = 1;
        job.materiale(kNormaDM96, 300.0, 2530, kFeB44k);
        job.ferri.numFerri = 0;
    }
    std::unique_ptr<CalcSl> calcolo() {
        return job.calcoloSl();
    }
    LavoroProva job;
    RisulSez2& r = job.risultati;
};

// A 30 x 50 beam under pure bending with its bars 5 cm above the bottom face
// (d = 45 cm), Rck 300, FeB44k: under D.M. 1996 fcd = 0.83 * 300 / 1.6, block
// stress f2 = 0.85 fcd, fyd = 4400 / 1.15. With the concrete at epsCu and the
// bars yielding, the parabola-rectangle block gives x = As fyd / (alpha f2 b),
// alpha = 1 - epsC0 / (3 epsCu). Five bars of 25 mm: x / d = 0.650, beyond
// 0.45 (below the yield limit 0.0035 / (0.0035 + fyd / Es) = 0.658, so the
// bars yield); four of 20 mm: x / d = 0.33. The check is the older codes' only.
TEST_F(CalcSlControlli, DuctilityOfABeamUnderBending) {
    struct Caso {
        const char* nome;
        int norma, barre;
        double diametro;
        int esito;
    };
    const Caso casi[] = {
        {"heavily reinforced, code 0", kNormaDM96, 5, 25.0, 0},
        {"heavily reinforced, code 1", kNormaNTC2005, 5, 25.0, 0},
        {"lightly reinforced, code 0", kNormaDM96, 4, 20.0, 1},
        {"heavily reinforced, code 2 has no such check", kNormaNTC2008, 5, 25.0, 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        LavoroProva lavoro;
        lavoro.opzioni.norma = k.norma;
        lavoro.opzioni.elemCostr = 1;
        lavoro.materiale(k.norma, 300.0, 2530, kFeB44k);
        lavoro.ferri.numFerri = 0;
        for (int i = 0; i < k.barre; ++i) lavoro.ferro(-11.0 + 22.0 * i / (k.barre - 1), -20.0, k.diametro);
        lavoro.combinazione(0.0, -2000000.0, 0.0);
        const LavoroCalcolo l = lavoro.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        ASSERT_EQ(c._verificheNew(0, 0), 1);
        const RisulSez2& ris = lavoro.risultati;
        ASSERT_EQ(ris.combFless, 1);
        EXPECT_NEAR(ris.hUtile, 45.0, 1e-6);
        const Materiale& m = lavoro.mat;
        const double as = k.barre * area(k.diametro);
        const double x = as * m.fyd / (coeffStressBlock(m.epsC0, m.epsCu) * m.f2 * 30.0);
        EXPECT_NEAR(ris.xSuD, x / 45.0, 2e-3);
        EXPECT_EQ(ris.esitoDuttilita, k.esito);
    }
}

// Partialised: the most shortened vertex (the first of two equal ones) and the
// most stretched bar measured from the zero line. The line x + y = 0 leaves
// the top corners (-15, 25) and (15, 25) at 10 / sqrt 2 and 40 / sqrt 2; with
// equal strains the first, (-15, 25), is taken. The bar (11, -20) lies at
// 9 / sqrt 2 on the other side.
TEST_F(CalcSlControlli, EffectiveDepthOfAPartialisedSection) {
    job.ferro(-11.0, -20.0, 20.0);
    job.ferro(11.0, -20.0, 20.0);
    auto c = calcolo();
    r.coeffPiano = {1.0, 1.0, 0.0};
    r.numVerticiTens = 4;  // (-15,-25) (-15,25) (15,25) (15,-25)
    r.epsVertici[0] = 0.001;
    r.epsVertici[1] = -0.0035;
    r.epsVertici[2] = -0.0035;
    r.epsVertici[3] = 0.002;
    r.numFerriTens = 2;
    r.epsBarre[0] = 0.004;
    r.epsBarre[1] = 0.005;
    double xd = -1.0;
    const double d = c->altezzaUtile(xd);
    const double d1 = 10.0 / std::sqrt(2.0), d2 = 9.0 / std::sqrt(2.0);
    EXPECT_NEAR(d, d1 + d2, 1e-12);
    EXPECT_NEAR(xd, d1 / (d1 + d2), 1e-12);
}

// Entirely compressed (or stretched): x/d = 1 and the spread of the bars'
// ordinates in the principal axes; without bars 0.
TEST_F(CalcSlControlli, EffectiveDepthOfACompressedSectionAndWithoutBars) {
    double xd = -1.0;
    EXPECT_EQ(calcolo()->altezzaUtile(xd), 0.0);
    EXPECT_EQ(xd, -1.0);

    job.ferriRettangolo(2, 16.0, 4.0);  // ordinates -20.2 and 20.2
    for (double segno : {-1.0, 1.0}) {
        auto c = calcolo();
        r.numVerticiTens = 4;
        for (int i = 0; i < 4; ++i) r.epsVertici[static_cast<std::size_t>(i)] = segno * (0.001 + 0.0005 * i);
        r.numFerriTens = 4;
        xd = 0.0;
        const double d = c->altezzaUtile(xd);
        EXPECT_EQ(xd, 1.0);
        // The 30 x 50 rectangle's principal axis of the larger inertia is x:
        // the bars' ordinates turned by the principal angle.
        double yMin = 1e9, yMax = -1e9;
        const double a = c->angoloPrincipale;
        for (int j = 0; j < 4; ++j) {
            const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(j)];
            const double y = -p.x * std::sin(a) + p.y * std::cos(a);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
        EXPECT_NEAR(d, yMax - yMin, 1e-9);
        EXPECT_NEAR(d, 40.4, 1e-9);
    }
}

// Largest resultant shear over the total bar area against fyd. Six bars of
// 16 mm: 12.06 cm2; fyd = 4400 / 1.15 = 3826 kg/cm2, so 46 144 kg at most.
TEST_F(CalcSlControlli, BarShearing) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const double as = 6.0 * area(16.0);
    struct Caso {
        const char* nome;
        std::vector<std::pair<double, double>> tagli;
        int ritorno, esito, comb;
        double v;
    };
    const Caso casi[] = {
        {"passes", {{100.0, 0.0}, {24000.0, 32000.0}, {-20000.0, 0.0}}, 1, 1, 2, 40000.0},
        {"the first of equal shears stays", {{100.0, 0.0}, {0.0, 5000.0}, {5000.0, 0.0}, {0.0, -5000.0}}, 1, 1, 2,
         5000.0},
        {"fails", {{0.0, 47000.0}, {0.0, -1000.0}}, 0, 0, 1, 47000.0},
        {"no shear", {{0.0, 0.0}}, 1, 1, 0, 0.0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        job.slu.numComb = 0;
        for (const auto& [tx, ty] : k.tagli) job.combinazione(-1000.0, 0.0, 0.0, tx, ty);
        auto c = calcolo();
        ASSERT_EQ(c->angoloPrincipale, 0.0);  // the shears stay as given
        r.esitoTranciamento = 1;
        const double fyd = job.mat.fyd;
        if (k.esito == 1 && k.v > 0.0) { ASSERT_LT(k.v / as, fyd); }
        EXPECT_EQ(c->verifTranciamento(), k.ritorno);
        EXPECT_EQ(r.esitoTranciamento, k.esito);
        EXPECT_EQ(r.combTranciamento, k.comb);
        EXPECT_NEAR(r.vSu, k.v, 1e-9);
        EXPECT_NEAR(r.tauMaxTr, k.v / as, 1e-9);
    }
}

// Without bars nothing is checked: 0 for the design loop, the outcome stays
// satisfied-as-default and no combination is given as the check's own, so
// the report does not print a shearing stress for it.
TEST_F(CalcSlControlli, BarShearingWithoutBarsChecksNothing) {
    job.combinazione(-1000.0, 0.0, 0.0, 0.0, 1000.0);
    auto c = calcolo();
    EXPECT_EQ(c->verifTranciamento(), 0);
    EXPECT_EQ(r.esitoTranciamento, 1);
    EXPECT_EQ(r.combTranciamento, 0);
    EXPECT_EQ(r.tauMaxTr, 0.0);
}

// Bottom steel of a seismic beam's end section against Vsu / fyd: the bars
// near the bottom first side for a beam in elevation, near the top one for a
// foundation beam. Bottom 3 x 20 mm (9.42 cm2), top 2 x 12 mm (2.26 cm2);
// Vsu = 20 000 kg needs 20 000 / 3826 = 5.23 cm2.
TEST_F(CalcSlControlli, BottomSteelForShearOfSeismicBeams) {
    struct Caso {
        const char* nome;
        int normSism, posSez, flagArmInf, tipoTrave;
        int ritorno, con;
        double afInf;
    };
    const double inf = 3.0 * area(20.0), sup = 2.0 * area(12.0);
    const Caso casi[] = {
        {"beam in elevation, end section", kSismNTC2008, 1, 1, 0, 1, 1, inf},
        {"foundation beam, critical zone", kSismNTC2008, 2, 1, 1, 0, 1, sup},
        {"another kind of beam", kSismNTC2008, 1, 1, 2, 1, 1, 0.0},
        {"intermediate section", kSismNTC2008, 3, 1, 1, 1, 0, 0.0},
        {"check not asked", kSismNTC2008, 1, 0, 1, 1, 0, 0.0},
        {"no seismic detailing", kSismDM96, 1, 1, 1, 1, 0, 0.0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        job.ferri.numFerri = 0;
        for (double x : {-11.0, 0.0, 11.0}) job.ferro(x, -20.0, 20.0);
        for (double x : {-11.0, 11.0}) job.ferro(x, 20.0, 12.0);
        job.opzioni.normSism = k.normSism;
        job.opzioni.cir65 = 0;
        job.opzioni.posSez = k.posSez;
        job.opzioni.flagArmInf = k.flagArmInf;
        job.opzioni.tipoTrave = k.tipoTrave;
        r.conArmInfTaglio = 0;
        r.afInf = 0.0;
        r.esitoArmInfTaglio = 1;
        job.slu.numComb = 0;
        job.combinazione(0.0, -100000.0, 0.0, 0.0, 12000.0);
        job.combinazione(0.0, -100000.0, 0.0, 0.0, -20000.0);
        auto c = calcolo();
        ASSERT_EQ(r.trave, 1);
        EXPECT_EQ(c->verifArmInfTaglio(), k.ritorno);
        EXPECT_EQ(r.esitoArmInfTaglio, k.ritorno);
        EXPECT_EQ(r.conArmInfTaglio, k.con);
        EXPECT_NEAR(r.afInf, k.afInf, 1e-9);
        if (k.con) {
            EXPECT_EQ(r.combTranciamento, 2);
            EXPECT_NEAR(r.afTaglioRichiesta, 20000.0 / job.mat.fyd, 1e-12);
        }
    }
}

}  // namespace
