#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "tests/engine/LavoroProva.h"

namespace {

using std::numbers::pi;

class CalcSlNCostanteTest : public ::testing::Test {
  protected:
    std::unique_ptr<CalcSl> calcolo() {
        auto c = job.calcoloSl();
        // What the verification prepares before its loop.
        c->puntiAssiali(c->mxT, c->myT, c->nT, c->mxC, c->myC, c->nC);
        job.risultati.nRd = job.risultati.nLimite = c->calcolaNrd(areaFerri());
        c->mxL = c->mxC * job.risultati.nLimite / c->nC;
        c->myL = c->myC * job.risultati.nLimite / c->nC;
        return c;
    }
    double areaFerri() const {
        double a = 0.0;
        for (int j = 0; j < job.ferri.numFerri; ++j) a += job.ferri.aree[static_cast<std::size_t>(j)];
        return a;
    }
    // Factor of combination i at constant N.
    static double fattoreN(CalcSl& c, int i, std::uint8_t atteso = 1) {
        double t = 0.0;
        std::uint8_t trovato = 0;
        const double f = c.verificaDominio(i, t, trovato);
        EXPECT_EQ(trovato, atteso) << i;
        return f;
    }
    // Factor of combination i along its load ray.
    static double fattoreRaggio(CalcSl& c, int i) {
        double t = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        const double f = c.calcResistenzaDeviata(i, t, nulli, trovato);
        EXPECT_EQ(trovato, 1) << i;
        return f;
    }
    LavoroProva job;
    RisulSez2& r = job.risultati;
};

// Hand calculation, 30 x 50 rectangle, C25/30 (fcd = 141.1 kg/cm2), B450C (fyd = 3988.83,
// Es = 2 100 000, Eh = 7977.66 kg/cm2, eps_yd = 1.8994 per mille), 3 + 3 phi16 (As = 6.0319
// cm2 each face), d = 45.2, d' = 4.8 cm; moments about the centroid, compression
// negative. Top fibre at -3.5 per mille, neutral axis at depth x: parabola-rectangle
// block C = 17/21 b fcd x at 99/238 x from the edge, bars by the law sigma = fyd + Eh eps
// beyond yield; C - Fs' - T = -N fixes x and MRd = C (h/2 - 99/238 x) + Fs' (h/2 - d')
// + T (d - h/2):
//   N = 0:         x = 5.5741, MRd = 1 067 793.5 kg cm (as along the ray, horizontal there)
//   N = -50 000:   x = 14.6606, C = 50 237.6, es' = 2.354, Fs' = 24 173.3, es = 7.291 per
//                  mille, T = 24 410.9 kg; MRd = 1 930 976.9
//   N = -150 000:  x = 38.8313, C = 133 063.6, es' = 3.067, Fs' = 24 207.7, es = 0.574 per
//                  mille (elastic), T = 7271.3 kg; MRd = 1 813 155.5
//   N = +20 000:   x = 4.0561, C = 13 899.2, top bars in tension (0.642 per mille,
//                  -8130.7 kg), es = 35.50 per mille, T = 25 768.5 kg; MRd = 680 311.0
// The factor at constant N is MRd(N) / MEd, whatever the sign of MEd.
TEST_F(CalcSlNCostanteTest, RectangleMatchesHandCalculation) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const struct {
        double n, mEd, mRd;
    } casi[] = {
        {0.0, 500000.0, 1067793.5},        {-50000.0, 800000.0, 1930976.9}, {-50000.0, -2500000.0, 1930976.9},
        {-150000.0, 1500000.0, 1813155.5}, {20000.0, 400000.0, 680311.0},
    };
    for (const auto& k : casi) job.combinazione(k.n, k.mEd, 0.0);
    auto c = calcolo();
    for (int i = 0; i < job.slu.numComb; ++i) {
        const auto& k = casi[i];
        SCOPED_TRACE(k.n);
        const double f = fattoreN(*c, i);
        EXPECT_NEAR(f, k.mRd / std::fabs(k.mEd), k.mRd / std::fabs(k.mEd) * 1e-3);
        EXPECT_NEAR(c->nRes, k.n, 1.0);
        EXPECT_NEAR(c->mxRes, std::copysign(k.mRd, k.mEd), k.mRd * 1e-3);
        EXPECT_NEAR(c->myRes, 0.0, 1e-6);
        EXPECT_EQ(r.tipoVerificaComb[i], 1);
        EXPECT_DOUBLE_EQ(r.mxi0Comb[i], 0.0);  // the axis of a doubly symmetric section
        EXPECT_NEAR(r.moduloRComb[i] / r.moduloSComb[i], f, 1e-12);
        EXPECT_DOUBLE_EQ(c->marcatoreMetodo, 0.0);
    }
}

// Moments on the domain's axis: the factor is the axial one, check type 8.
// Compression: nLimite = Nrd = -(0.8 fcd Ac + As fyd) = -(0.8 x 141.1 x 1500 + 12.064 x
// 3988.83) = -217 441 kg, so N = -100 000 gives 2.17441. Tension: NT = As (fyd + Eh
// eps_su) = 12.064 x (3988.83 + 7977.66 x 0.0675) = 54 616.4 kg, so N = +40 000 gives
// 1.36541. The strains are those of the uniform planes: -2 and +67.5 per mille.
TEST_F(CalcSlNCostanteTest, AxialCombinationsTakeTheAxialFactor) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-100000.0, 0.0, 0.0);
    job.combinazione(40000.0, 0.5, -0.5);
    auto c = calcolo();
    const double as = 6.0 * pi * 0.64, fyd = job.mat.fyd, eh = c->pendenzaIncrudimento;
    const double nrd = -(0.8 * 141.1 * 1500.0 + as * fyd), nt = as * (fyd + eh * 0.0675);

    EXPECT_NEAR(fattoreN(*c, 0), nrd / -100000.0, 1e-9);
    EXPECT_NEAR(fattoreN(*c, 0), 2.17441, 1e-5);
    EXPECT_EQ(r.tipoVerificaComb[0], 8);
    EXPECT_NEAR(r.nRDomComb[0], nrd, 1e-6);
    EXPECT_NEAR(r.moduloRComb[0], -nrd, 1e-6);
    EXPECT_NEAR(r.moduloSComb[0], 100000.0, 1e-9);
    EXPECT_NEAR(c->nRes, nrd, 1e-6);
    for (double e : c->epsVertici) EXPECT_DOUBLE_EQ(e, -0.002);

    EXPECT_NEAR(fattoreN(*c, 1), nt / 40000.0, 1e-9);
    EXPECT_NEAR(fattoreN(*c, 1), 1.36541, 1e-5);
    EXPECT_EQ(r.tipoVerificaComb[1], 8);
    EXPECT_NEAR(r.nRDomComb[1], nt, 1e-6);
    EXPECT_EQ(c->numIncroci, 0);  // the neutral axis lies far away
    for (std::size_t j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(c->epsFerri[j], 0.0675);
}

// Beyond the pure-compression or the pure-tension resultant no field holds N.
TEST_F(CalcSlNCostanteTest, AxialForceBeyondTheSectionIsNotFound) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const double nC = calcolo()->nC, nT = calcolo()->nT;
    job.combinazione(nC * 1.05, 100000.0, 0.0);
    job.combinazione(nT * 1.05, 0.0, 100000.0);
    job.combinazione(nC * 0.95, 100000.0, 0.0);
    auto c = calcolo();
    EXPECT_DOUBLE_EQ(fattoreN(*c, 0, 0), -1.0);
    EXPECT_DOUBLE_EQ(fattoreN(*c, 1, 0), -1.0);
    EXPECT_GT(fattoreN(*c, 2), 0.0);
}

// The two methods against each other, uniaxial bending. The ray through S = (MEd, NEd)
// meets the boundary at s (MEd, NEd), so s = MRd(s NEd) / MEd, while the factor at
// constant N is f = MRd(NEd) / MEd; both exceed 1 exactly when S lies inside.
// Between N = 0 and the balanced point (here Nbal ~ -100 000 kg: x = ecu d / (ecu + eyd)
// = 29.3 cm) MRd grows with compression: a safe S has s NEd more compressed, MRd(s NEd)
// > MRd(NEd), so 1 < f < s; an unsafe one s < f < 1. Beyond the balanced point, and in
// tension, MRd falls as N moves away from it: 1 < s < f and f < s < 1. (Each s NEd stays
// on the branch of its NEd.)
TEST_F(CalcSlNCostanteTest, FactorsOfTheTwoMethodsBracketEachOther) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const struct {
        double n, m;
        bool nDentro;  // f lies between 1 and s
    } casi[] = {
        {-50000.0, 1500000.0, true},   {-50000.0, 2500000.0, true}, {-150000.0, 1400000.0, false},
        {-150000.0, 2200000.0, false}, {20000.0, 500000.0, false},  {20000.0, 900000.0, false},
    };
    for (const auto& k : casi) job.combinazione(k.n, k.m, 0.0);
    auto c = calcolo();
    for (int i = 0; i < job.slu.numComb; ++i) {
        SCOPED_TRACE(i);
        const double f = fattoreN(*c, i), s = fattoreRaggio(*c, i);
        EXPECT_EQ(f > 1.0, s > 1.0);
        const double interno = casi[i].nDentro ? f : s, esterno = casi[i].nDentro ? s : f;
        EXPECT_LT(std::fabs(interno - 1.0), std::fabs(esterno - 1.0));
        EXPECT_GT((interno - 1.0) * (esterno - 1.0), 0.0);
    }
}

// An unsymmetric layout, its mirror under the mirrored action, and the section with
// its bars and actions turned together: the same factor. The axis point moves with N.
TEST_F(CalcSlNCostanteTest, MirrorAndRotationLeaveTheFactorUnchanged) {
    const auto armatura = [](LavoroProva& l, double segnoX) {
        l.ferri.numFerri = 0;
        l.ferro(segnoX * -10.0, -20.0, 20.0);
        l.ferro(segnoX * -2.0, -20.0, 20.0);
        l.ferro(segnoX * 10.0, 20.0, 14.0);
    };
    armatura(job, 1.0);
    job.combinazione(-30000.0, -250000.0, 90000.0);
    auto c0 = calcolo();
    const double f0 = fattoreN(*c0, 0);
    EXPECT_GT(std::fabs(r.mxi0Comb[0]), 1000.0);  // the pure-compression point has a moment

    armatura(job, -1.0);
    job.slu.my[0] = -90000.0;
    EXPECT_NEAR(fattoreN(*calcolo(), 0), f0, f0 * 1e-4);

    for (double gradi : {30.0, 90.0, 200.0}) {
        SCOPED_TRACE(gradi);
        LavoroProva ruotato;
        armatura(ruotato, 1.0);
        ruotato.forma.ruota(gradi);
        ruotato.ferri.ruota(gradi);
        const double a = gradi * pi / 180.0;
        ruotato.combinazione(-30000.0, -250000.0 * std::cos(a) - 90000.0 * std::sin(a),
                             -250000.0 * std::sin(a) + 90000.0 * std::cos(a));
        const LavoroCalcolo l = ruotato.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        c.puntiAssiali(c.mxT, c.myT, c.nT, c.mxC, c.myC, c.nC);
        EXPECT_NEAR(fattoreN(c, 0), f0, f0 * 1e-4);
    }
}

// Four bars in a row parallel to the neutral axis yield together: N jumps there by
// 4 As Eh eps_yd (about 122 kg), more than the tolerance on N. An axial force inside the
// jump closes the curvature bracket on it and takes that plane.
TEST_F(CalcSlNCostanteTest, AxialForceInsideTheYieldJumpOfABarRowIsFound) {
    for (double y : {-20.2, 20.2})
        for (double x : {-10.2, -3.4, 3.4, 10.2}) job.ferro(x, y, 16.0);
    auto c = calcolo();
    c->ruotaGeometria(0.0);
    // Field 2, top fibre (y' = 25) at -3.5 per mille, bottom row (y' = -20.2) at yield.
    const double kY = (c->epsYd + 0.0035) / (-20.2 - 25.0);
    const auto n = [&](double k) {
        return c->sezione.integra({k, -0.0035 - k * 25.0}, c->leggeCls, c->leggeAcciaio).n;
    };
    const double prima = n(kY * (1.0 + 1e-9)), dopo = n(kY * (1.0 - 1e-9));
    ASSERT_GT(std::fabs(dopo - prima), 100.0);
    double k = 0.0, cc = 0.0;
    ASSERT_EQ(c->resistenzaInclinataNCost((prima + dopo) / 2.0, 0.0, k, cc), 1);
    EXPECT_NEAR(k, kY, std::fabs(kY) * 1e-9);
}

// A tee with holes, unsymmetric about x: the axis of its domain carries moments. Every
// combination of a spread within the axial limits finds the point of its cut: N as
// acting, the moment from the axis point in the acting direction, factor the ratio of
// the two moments from the axis point. The direction is met within 1e-6 rad but where
// the search meets a jump of the integration itself (the strip count changes with the
// depth, N is met within 1 kg): there within 1e-4 rad.
TEST_F(CalcSlNCostanteTest, UnsymmetricTeeFindsItsCuts) {
    job.sezioneTForata();
    job.combinazioniSparse(300, -300000.0, 340000.0, 4000000.0, 2000000.0);
    auto c = calcolo();
    int cercate = 0, fuoriTolleranza = 0;
    for (int i = 0; i < job.slu.numComb; ++i) {
        const double n = c->sollSlu->n[i], mx = c->sollSlu->mx[i], my = c->sollSlu->my[i];
        if (n > c->nT * 0.999 || n < c->nC * 0.999) continue;
        ++cercate;
        const double f = fattoreN(*c, i);
        const double mxA = r.mxi0Comb[i], myA = r.myi0Comb[i];
        EXPECT_NEAR(c->nRes, n, 2.0) << i;
        const double dir = std::remainder(
            std::atan2(c->myRes - myA, c->mxRes - mxA) - std::atan2(my - myA, mx - mxA), 2.0 * pi);
        EXPECT_LT(std::fabs(dir), 1e-4) << i;
        if (std::fabs(dir) > CalcSl::kTolleranzaDirezioneNCost) ++fuoriTolleranza;
        EXPECT_NEAR(std::hypot(c->mxRes - mxA, c->myRes - myA) / std::hypot(mx - mxA, my - myA), f, f * 1e-12)
            << i;
    }
    EXPECT_GT(cercate, 250);
    EXPECT_LE(fuoriTolleranza, 3);
}

// The whole verification with the constant-N method (the program's default): the
// factors of the hand calculation above (MRd / MEd: 1 930 976.9 / 800 000, 1 813 155.5 /
// 1 500 000, 680 311.0 / 400 000) and the axial one (217 441 / 100 000); the second
// combination governs. Every vector of the combination is stored and written.
TEST_F(CalcSlNCostanteTest, VerificationLoopStoresEachCombination) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.metodoSL = 0;
    job.combinazione(-50000.0, 800000.0, 0.0);
    job.combinazione(-150000.0, 1500000.0, 0.0);
    job.combinazione(-100000.0, 0.0, 0.0);
    job.combinazione(20000.0, 400000.0, 0.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    ASSERT_EQ(c._verificheNew(0, 0), 1);
    const double attesi[] = {2.41372, 1.20877, 2.17441, 1.70078};
    const int tipi[] = {1, 1, 8, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r.sicComb[i], attesi[i], attesi[i] * 1e-3);
        EXPECT_EQ(r.tipoVerificaComb[i], tipi[i]);
        EXPECT_DOUBLE_EQ(r.mnCostComb[i], 0.0);
        EXPECT_NEAR(r.nRComb[i], i == 2 ? r.nLimite : job.slu.n[i], 1.0);
    }
    EXPECT_EQ(r.combFless, 2);
    EXPECT_DOUBLE_EQ(r.fattSicurezza, r.sicComb[1]);
    EXPECT_EQ(r.mnCostante, 0);
    EXPECT_NEAR(r.mxiR, 1813155.5, 1813155.5 * 1e-3);
    EXPECT_NEAR(r.nRDomComb[2], r.nLimite, 1e-6);
    // Field 2 at N = -50 000: the compressed fibre at -3.5 per mille, the tensioned bars
    // at 7.291 per mille, three bars in tension.
    EXPECT_NEAR(r.epsMinVerticiComb[0], -0.0035, 1e-9);
    EXPECT_NEAR(r.epsMaxBarreComb[0], 0.007291, 2e-5);
    EXPECT_NEAR(r.afTesaComb[0], 3.0 * pi * 0.64, 1e-9);
    EXPECT_EQ(r.nPuntiAsse, 2);
    RisulSez2 letto;
    ASSERT_TRUE(letto.leggiVettori(job.cartella.percorso()));
    EXPECT_DOUBLE_EQ(letto.sicComb[3], r.sicComb[3]);
    EXPECT_EQ(letto.tipoVerificaComb[2], 8);
    EXPECT_DOUBLE_EQ(letto.mnCostComb[0], 0.0);
}

// Along the load ray a combination without moment has no ray to follow: it is
// verified at constant N, on its axial force.
TEST_F(CalcSlNCostanteTest, CombinationWithoutMomentIsVerifiedAtConstantN) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.metodoSL = 1;
    job.combinazione(-100000.0, 0.0, 0.0);
    job.combinazione(-40000.0, 300000.0, 0.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    ASSERT_EQ(c._verificheNew(0, 0), 1);
    EXPECT_EQ(r.tipoVerificaComb[0], 8);
    EXPECT_NEAR(r.sicComb[0], 2.17441, 1e-5);
    EXPECT_DOUBLE_EQ(r.mnCostComb[0], 0.0);
    EXPECT_DOUBLE_EQ(r.mnCostComb[1], 1.0);
    EXPECT_GT(r.sicComb[1], r.sicComb[0]);
    EXPECT_EQ(r.combFless, 1);
    EXPECT_EQ(r.mnCostante, 0);
}

// A centred column load under the minimum-eccentricity rule (NTC 2008: 0.05 x 50 = 2.5 cm
// on Mx, max(0.05 x 30, 2) = 2 cm on My) is checked with the raised moments, not on the
// axis: Mx = 250 000, My = 200 000 kg cm, |MS| = 320 156.2 from the axis at the centroid.
TEST_F(CalcSlNCostanteTest, MinimumEccentricityMovesACentredLoadOffTheAxis) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.metodoSL = 0;
    job.opzioni.norma = kNormaNTC2008;
    job.opzioni.elemCostr = 0;
    job.opzioni.verifEcc = 1;
    job.opzioni.flagEccAgg = 1;
    job.combinazione(-100000.0, 0.0, 0.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    ASSERT_EQ(c._verificheNew(0, 0), 1);
    EXPECT_EQ(r.tipoVerificaComb[0], 1);
    EXPECT_DOUBLE_EQ(r.mxiEccComb[0], 250000.0);
    EXPECT_DOUBLE_EQ(r.myiEccComb[0], 200000.0);
    EXPECT_EQ(r.eccOkComb[0], 1);
    EXPECT_NEAR(r.moduloSComb[0], 320156.2, 0.1);
    EXPECT_NEAR(r.sicComb[0], r.moduloRComb[0] / r.moduloSComb[0], 1e-12);
    EXPECT_NEAR(std::atan2(r.myiRComb[0], r.mxiRComb[0]), std::atan2(200000.0, 250000.0), 1e-5);
    EXPECT_DOUBLE_EQ(r.mxiSEcc, 250000.0);
}

}  // namespace

namespace {

// Three bars of an unsymmetric layout: the pure-compression point carries a
// moment, so the domain's axis leaves the N axis as soon as N is not 0.
void armaturaAsimmetrica(LavoroProva& l) {
    l.ferri.numFerri = 0;
    l.ferro(-10.0, -20.0, 20.0);
    l.ferro(-2.0, -20.0, 20.0);
    l.ferro(10.0, 20.0, 14.0);
}

// At N = 0 the axis point is the origin, whatever the combination checked
// before: the factor is the one the combination has alone, and the load ray
// (which stays in the plane N = 0) gives the same factor independently.
TEST_F(CalcSlNCostanteTest, NoAxialForceMeasuresFromTheOriginAfterACompressedCombination) {
    armaturaAsimmetrica(job);
    job.combinazione(-200000.0, -250000.0, 90000.0);
    job.combinazione(0.0, 150000.0, 40000.0);
    auto c = calcolo();
    fattoreN(*c, 0);
    ASSERT_GT(std::hypot(r.mxi0Comb[0], r.myi0Comb[0]), 20000.0);  // far from the origin
    const double f = fattoreN(*c, 1);
    EXPECT_DOUBLE_EQ(r.mxi0Comb[1], 0.0);
    EXPECT_DOUBLE_EQ(r.myi0Comb[1], 0.0);
    EXPECT_NEAR(r.moduloSComb[1], std::hypot(150000.0, 40000.0), 1e-6);
    EXPECT_NEAR(f, fattoreN(*calcolo(), 1), f * 1e-12);
    EXPECT_NEAR(f, fattoreRaggio(*c, 1), f * 1e-3);
}

// Divisions by an axial force that may be nil. Without bars the pure-tension
// resultant is 0: a tensile N finds no cut and no axis point is made of 0 / 0.
// A combination without axial force whose moments lie on the axis (below
// 1 kg cm) has nothing to resist: the factor of a null combination, not N / 0.
TEST_F(CalcSlNCostanteTest, NilAxialForcesGiveNoDivisionByZero) {
    job.combinazione(5000.0, 200000.0, 0.0);
    job.combinazione(0.0, 0.5, -0.3);
    auto c = calcolo();
    ASSERT_DOUBLE_EQ(c->nT, 0.0);
    EXPECT_DOUBLE_EQ(fattoreN(*c, 0, 0), -1.0);
    EXPECT_DOUBLE_EQ(r.mxi0Comb[0], 0.0);
    EXPECT_DOUBLE_EQ(r.myi0Comb[0], 0.0);

    const double f = fattoreN(*c, 1);
    EXPECT_DOUBLE_EQ(f, 60.0);
    EXPECT_EQ(r.tipoVerificaComb[1], 8);
}

}  // namespace
