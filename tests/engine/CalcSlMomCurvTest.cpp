// Moment-curvature curves at constant axial force: a beam against a hand
// calculation at first yield and at the ultimate point, a tie whose hardening
// bars hold the plane on the jump of their law past first yield, a column whose last
// point is the verification's constant-N resistance, a biaxial combination
// whose resisting moment stays in the plane of the acting one, and the
// curves that cannot be traced.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include "bench/SezioneBench.h"
#include "engine/CalcSl.h"
#include "engine/MomentoCurvatura.h"
#include "engine/RisulSez2.h"
#include "engine/SezionePoligono.h"
#include "foundations/Unita.h"
#include "tests/engine/LavoroProva.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

namespace {

using std::numbers::pi;

// Every point of two curves, to the bit.
void stessiPunti(const CurvaMomCurv& a, const CurvaMomCurv& b) {
    ASSERT_EQ(a.punti.size(), b.punti.size());
    for (std::size_t j = 0; j < a.punti.size(); ++j) {
        const PuntoMomCurv &p = a.punti[j], &q = b.punti[j];
        for (const auto& [x, y] : {std::pair{p.chi, q.chi},
                                   {p.m, q.m},
                                   {p.mx, q.mx},
                                   {p.my, q.my},
                                   {p.theta, q.theta},
                                   {p.epsC, q.epsC},
                                   {p.epsS, q.epsS}})
            EXPECT_EQ(x, y) << j;
    }
}

class CalcSlMomCurvTest : public ::testing::Test {
  protected:
    // The object as the moment-curvature run prepares it.
    std::unique_ptr<CalcSl> calcolo() {
        auto c = job.calcoloSl();
        c->preparaMomCurv();
        return c;
    }
    CurvaMomCurv curva(int i) {
        auto c = calcolo();
        CurvaMomCurv k;
        EXPECT_EQ(c->curvaMomCurv(i, k), 1);
        return k;
    }
    LavoroProva job;
};

// Hand calculation, 30 x 50 rectangle, 3 + 3 phi16 (As = As' = 6.0319 cm2), d = 45.2,
// d' = 4.8 cm, NTC 2008 C25/30 and B450C: parabola-rectangle f2 = fcd = 141.1 kg/cm2
// with eps_c0 = 2, eps_cu = 3.5 per mille; fyd = 3988.83, Es = 2 100 000 kg/cm2,
// eps_yd = 1.8994 per mille. N = 0, bending about x with the top compressed.
// First yield (the tensioned bars reach eps_yd with the top fibre below eps_c0; the
// method of Park and Paulay, Reinforced Concrete Structures, 1975, 10.2): neutral
// axis at depth x, chi = eps_yd / (d - x), top strain eps_c = chi x, concrete force
// C = b f2 / chi (eps_c^2 / eps_c0 - eps_c^3 / (3 eps_c0^2)) at a depth
// x - b f2 (2 eps_c^3 / (3 eps_c0) - eps_c^4 / (4 eps_c0^2)) / (chi^2 C), top bars
// As Es chi (x - d'), bottom bars As fyd; equilibrium C + Fs' = T gives
// x = 12.8833 cm, eps_c = 0.7572 per mille, C = 18 041.9, Fs' = 6018.1, T = 24 060.1 kg,
// C at 4.4495 cm from the top, so chi_y = 5.8776e-5 1/cm and
// My = C (25 - 4.4495) + Fs' (25 - 4.8) + T (45.2 - 25) = 978 349.8 kg cm.
// Ultimate (the hand calculation of the constant-N test of the verification): the top
// fibre at -3.5 per mille with x = 5.5741 cm, chi_u = 0.0035 / 5.5741 = 6.2790e-4 1/cm,
// MRd = 1 067 793.5 kg cm.
TEST_F(CalcSlMomCurvTest, BeamAtZeroAxialForceMatchesHandCalculation) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(0.0, 500000.0, 0.0);
    const CurvaMomCurv k = curva(0);
    ASSERT_EQ(k.esito, EsitoCurva::Completa);
    ASSERT_GE(k.punti.size(), 60u);
    ASSERT_GE(k.snervamento, 1);
    ASSERT_EQ(k.ultimo, static_cast<int>(k.punti.size()) - 1);
    EXPECT_TRUE(k.snervamentoAcciaio);
    const PuntoMomCurv& y = k.punti[static_cast<std::size_t>(k.snervamento)];
    const PuntoMomCurv& u = k.punti.back();
    EXPECT_NEAR(y.chi, 5.8776e-5, 5.8776e-5 * 1e-3);
    EXPECT_NEAR(y.m, 978349.8, 978349.8 * 1e-3);
    EXPECT_NEAR(y.epsS, 1.8994e-3, 1.8994e-3 * 1e-4);
    EXPECT_NEAR(y.epsC, -0.7572e-3, 0.7572e-3 * 1e-3);
    EXPECT_NEAR(u.chi, 6.2790e-4, 6.2790e-4 * 1e-3);
    EXPECT_NEAR(u.m, 1067793.5, 1067793.5 * 1e-3);
    EXPECT_NEAR(u.epsC, -0.0035, 0.0035 * 1e-6);
    EXPECT_NEAR(k.duttilita(), 6.2790e-4 / 5.8776e-5, 6.2790e-4 / 5.8776e-5 * 2e-3);
    // From zero curvature and moment, curvatures growing, closer together near yield.
    EXPECT_EQ(k.punti.front().chi, 0.0);
    EXPECT_NEAR(k.punti.front().m, 0.0, 1.0);
    for (std::size_t j = 1; j < k.punti.size(); ++j) EXPECT_GT(k.punti[j].chi, k.punti[j - 1].chi) << j;
    const auto passo = [&](int j) {
        return k.punti[static_cast<std::size_t>(j)].chi - k.punti[static_cast<std::size_t>(j - 1)].chi;
    };
    const double medio = u.chi / static_cast<double>(k.punti.size() - 1);
    EXPECT_LT(passo(k.snervamento), medio);
    EXPECT_LT(passo(k.snervamento + 1), medio);
    // Elastic branch: the moment grows with the curvature up to yield.
    for (int j = 1; j <= k.snervamento; ++j)
        EXPECT_GT(k.punti[static_cast<std::size_t>(j)].m, k.punti[static_cast<std::size_t>(j - 1)].m) << j;
}

// Hand calculation, a tie whose bars harden: 30 x 30 rectangle, 3 + 3 phi12
// (As = As' = 3.3929 cm2) at 10.4 cm above and below the centroid (cover 4 cm to the
// bar surface), h' = 20.8 cm; B450C with k = ft/fy = 1.35 and eps_su = 1 per cent:
// fyd = 3988.83, Es = 2 100 000 kg/cm2, eps_yd = 1.89944 per mille, hardening slope
// Eh = 0.35 fyd / (10/9 x 0.01) = 125 648 kg/cm2, so the force of a layer jumps by
// As Eh eps_yd = 809.8 kg where it reaches yield. N = 25 400 kg of tension (94 per cent
// of 2 As fyd = 27 067.6 kg), bending about x with the bottom bars the more stretched.
// At first yield the whole section is in tension and only the bars carry: the bottom
// ones at eps_yd (As fyd = 13 533.8 kg), the top ones elastic at eps_yd - chi h', and
// N = As fyd + As Es (eps_yd - chi h') gives chi_y = (2 As fyd - N) / (As Es h')
// = 1.12520e-5 1/cm; the top bars at 1.66540 per mille carry 11 866.2 kg, so
// My = (13 533.8 - 11 866.2) x 10.4 = 17 342.7 kg cm about the centroid, which is the
// domain's axis point of this symmetric section; the top fibre at
// eps_yd - 25.4 chi_y = +1.61364 per mille.
// Past chi_y the bottom bars hold the plane on the jump of their law until the top
// bars have shed those 809.8 kg, up to chi_y + 809.8 / (As Es h') = 1.672e-5 1/cm: the
// yield point is where the elastic branch reaches eps_yd, the start of that stretch.
TEST_F(CalcSlMomCurvTest, TieWhoseBarsHardenYieldsWhereTheElasticBranchReachesYield) {
    job.rettangolo(30.0, 30.0);
    job.ferriRettangolo(3, 12.0, 4.0);
    job.mat.K = 1.35;
    job.mat.epsSu = 0.01;
    job.combinazione(25400.0, 100000.0, 0.0);
    auto c = calcolo();
    ASSERT_NEAR(c->pendenzaIncrudimento, 125648.2, 0.1);
    CurvaMomCurv k;
    ASSERT_EQ(c->curvaMomCurv(0, k), 1);
    ASSERT_EQ(k.esito, EsitoCurva::Completa);
    ASSERT_GE(k.snervamento, 1);
    ASSERT_LT(k.snervamento, k.ultimo);
    EXPECT_TRUE(k.snervamentoAcciaio);
    const PuntoMomCurv& y = k.punti[static_cast<std::size_t>(k.snervamento)];
    EXPECT_NEAR(y.chi, 1.12520e-5, 1.12520e-5 * 1e-3);
    EXPECT_NEAR(y.m, 17342.7, 17342.7 * 1e-3);
    EXPECT_NEAR(y.mx, 17342.7, 17342.7 * 1e-3);
    EXPECT_NEAR(y.epsS, 1.89944e-3, 1.89944e-3 * 1e-3);
    EXPECT_NEAR(y.epsC, 1.61364e-3, 1.61364e-3 * 1e-3);
}

// The last point of a column's curve is the resistance the verification at
// constant axial force finds for the same combination (its own run).
TEST_F(CalcSlMomCurvTest, ColumnEndsOnTheVerificationsConstantNResistance) {
    job.rettangolo(40.0, 40.0);
    job.ferriRettangolo(4, 20.0, 3.0);
    job.ferriSuiLati(2, 20.0, 3.0);
    job.combinazione(-150000.0, 1500000.0, 0.0);
    job.combinazione(-60000.0, -900000.0, 400000.0);
    job.combinazione(-250000.0, 300000.0, -700000.0);
    job.metodoSL = 0;
    std::vector<CurvaMomCurv> curve;
    calcolo()->curveMomCurv(curve);
    ASSERT_EQ(curve.size(), 3u);

    RisulSez2 verifica;
    {
        LavoroCalcolo l = job.lavoro();
        l.risultati = &verifica;
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        ASSERT_EQ(c._verificheNew(0, 0), 1);
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(i);
        const CurvaMomCurv& k = curve[i];
        ASSERT_EQ(k.esito, EsitoCurva::Completa);
        ASSERT_EQ(verifica.tipoVerificaComb[i], 1);
        const PuntoMomCurv& u = k.punti.back();
        const double mx = verifica.mxiRDomComb[i], my = verifica.myiRDomComb[i];
        const double m = std::hypot(mx, my);
        EXPECT_NEAR(u.mx, mx, m * 1e-6);
        EXPECT_NEAR(u.my, my, m * 1e-6);
        EXPECT_NEAR(u.m, verifica.moduloRComb[i], verifica.moduloRComb[i] * 1e-6);
        // The ultimate plane keeps the limit strains: concrete at most eps_cu.
        EXPECT_GE(u.epsC, -0.0035 * (1.0 + 1e-9));
    }
}

// A biaxial combination on a rectangle: the neutral axis turns with the
// curvature, and the resisting moment stays parallel to the acting one.
TEST_F(CalcSlMomCurvTest, BiaxialResistingMomentStaysParallel) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.ferriSuiLati(2, 16.0, 4.0);
    job.combinazione(-80000.0, 900000.0, 500000.0);
    job.combinazione(0.0, -300000.0, 700000.0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CurvaMomCurv k = curva(i);
        ASSERT_EQ(k.esito, EsitoCurva::Completa);
        ASSERT_GE(k.punti.size(), 60u);
        const double phi = std::atan2(k.myS - k.myA, k.mxS - k.mxA);
        double thetaMin = k.punti[1].theta, thetaMax = thetaMin;
        for (std::size_t j = 1; j < k.punti.size(); ++j) {
            const PuntoMomCurv& p = k.punti[j];
            const double psi = std::atan2(p.my - k.myA, p.mx - k.mxA);
            EXPECT_LE(std::fabs(std::remainder(psi - phi, 2.0 * pi)), 1e-6) << j;
            EXPECT_GT(p.m, 0.0) << j;
            thetaMin = std::min(thetaMin, p.theta);
            thetaMax = std::max(thetaMax, p.theta);
        }
        // The plane of the neutral axis is not the plane of bending: it turns.
        EXPECT_GT(thetaMax - thetaMin, 1e-3);
    }
}

// The curves that cannot be traced say why; none is given as complete.
TEST_F(CalcSlMomCurvTest, CurvesThatCannotBeTracedSaySo) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-900000.0, 100000.0, 0.0);  // beyond the axial limit
    job.combinazione(80000.0, 100000.0, 0.0);    // beyond the tensile resistance
    job.combinazione(-50000.0, 0.0, 0.0);        // no moment from the axis
    std::vector<CurvaMomCurv> curve;
    calcolo()->curveMomCurv(curve);
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[0].esito, EsitoCurva::OltreLimiteAssiale);
    EXPECT_EQ(curve[1].esito, EsitoCurva::OltreLimiteAssiale);
    EXPECT_EQ(curve[2].esito, EsitoCurva::SenzaMomento);
    for (const CurvaMomCurv& k : curve) {
        EXPECT_FALSE(k.completa());
        EXPECT_EQ(k.ultimo, -1);
    }
}

// A tee with two holes whose bars are not symmetric about its centroid,
// under a high compression: the moment of the uniform plane lies off the
// domain's axis point, so at small curvatures no plane bends in the plane of
// the acting moment. The curve stops there, says at which curvature, and
// is neither complete nor given an ultimate point.
TEST_F(CalcSlMomCurvTest, CurveWithoutEquilibriumStopsAndSaysWhere) {
    job.sezioneTForata();
    job.combinazione(-247197.0, -3289846.0, 1410744.0);
    const CurvaMomCurv k = curva(0);
    EXPECT_EQ(k.esito, EsitoCurva::Interrotta);
    EXPECT_FALSE(k.completa());
    EXPECT_EQ(k.ultimo, -1);
    ASSERT_FALSE(k.punti.empty());
    EXPECT_GT(k.chiInterruzione, k.punti.back().chi);
    for (const PuntoMomCurv& p : k.punti) EXPECT_TRUE(std::isfinite(p.m) && std::isfinite(p.chi));
}

// The curves of every combination of the job, traced together, against each
// traced alone on a fresh calculation: the same to the bit. Gives how many
// are complete.
int curveComeSole(LavoroProva& job) {
    std::vector<CurvaMomCurv> insieme;
    {
        auto c = job.calcoloSl();
        c->preparaMomCurv();
        c->curveMomCurv(insieme);
    }
    EXPECT_EQ(static_cast<int>(insieme.size()), job.slu.numComb);
    auto c = job.calcoloSl();
    c->preparaMomCurv();
    int complete = 0;
    for (std::size_t i = 0; i < insieme.size(); ++i) {
        SCOPED_TRACE(i);
        CurvaMomCurv sola;
        c->curvaMomCurv(static_cast<int>(i), sola);
        const CurvaMomCurv& k = insieme[i];
        EXPECT_EQ(k.esito, sola.esito);
        EXPECT_EQ(k.snervamento, sola.snervamento);
        EXPECT_EQ(k.ultimo, sola.ultimo);
        EXPECT_EQ(k.punti.size(), sola.punti.size());
        for (std::size_t j = 0; j < std::min(k.punti.size(), sola.punti.size()); ++j) {
            EXPECT_EQ(k.punti[j].chi, sola.punti[j].chi) << j;
            EXPECT_EQ(k.punti[j].theta, sola.punti[j].theta) << j;
            EXPECT_EQ(k.punti[j].mx, sola.punti[j].mx) << j;
            EXPECT_EQ(k.punti[j].my, sola.punti[j].my) << j;
            EXPECT_EQ(k.punti[j].m, sola.punti[j].m) << j;
            EXPECT_EQ(k.punti[j].epsC, sola.punti[j].epsC) << j;
            EXPECT_EQ(k.punti[j].epsS, sola.punti[j].epsS) << j;
        }
        complete += k.completa() ? 1 : 0;
    }
    return complete;
}

// The curves of a large set are traced side by side: each is the one traced
// alone, to the bit, whatever the thread that traced it.
TEST_F(CalcSlMomCurvTest, CurvesTracedTogetherAreThoseTracedAlone) {
    job.sezioneTForata();
    // The first without a curve: beyond the axial limit.
    job.combinazione(-9000000.0, 100000.0, 0.0);
    job.combinazioniSparse(160, -300000.0, 340000.0, 4000000.0, 2000000.0);
    // Most of the spread combinations give a whole curve.
    EXPECT_GT(curveComeSole(job), 100);
}

// Under a law integrated over the strips (the American parabola) the
// ultimate points are found first and the curves traced after them, one
// after the other: each is still the one traced alone.
TEST_F(CalcSlMomCurvTest, CurvesOverTheStripsTracedAfterTheirUltimatePointsAreThoseTracedAlone) {
    job.materialeAci();
    job.mat.phiStaffe = 0.65;  // the reduction of the axial limit of tied columns
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-9000000.0, 100000.0, 0.0);
    job.combinazioniSparse(12, -150000.0, 165000.0, 1500000.0, 800000.0);
    EXPECT_GT(curveComeSole(job), 6);
}

// What the search for the ultimate points leaves: each curve's own header
// and the combination's fields of the results record.
struct UltimiTrovati {
    std::vector<CurvaMomCurv> curve;
    std::vector<std::int32_t> tipo;
    std::vector<std::vector<double>> campi;
};

UltimiTrovati ultimiTrovati(const std::vector<CurvaMomCurv>& curve, const RisulSez2& r) {
    UltimiTrovati u{curve, r.tipoVerificaComb, {}};
    for (const auto* v : {&r.mxi0Comb, &r.myi0Comb, &r.mxiRDomComb, &r.myiRDomComb, &r.moduloRComb,
                          &r.moduloSComb, &r.nRDomComb})
        u.campi.push_back(*v);
    return u;
}

// The ultimate points of a set found side by side, each thread on a working
// copy of the calculation, against those found one by one on one object:
// the same to the bit, curve by curve and in the results record. On the
// outline (parabola-rectangle) and over the strips (the American parabola).
TEST(CalcSlMomCurvFili, UltimatePointsFoundSideBySideAreThoseFoundOneByOne) {
    for (const bool strisce : {false, true}) {
        SCOPED_TRACE(strisce ? "strips" : "outline");
        const auto prepara = [strisce](LavoroProva& job) {
            if (strisce) {
                job.materialeAci();
                job.mat.phiStaffe = 0.65;
                job.ferriRettangolo(3, 16.0, 4.0);
                job.combinazione(-9000000.0, 100000.0, 0.0);
                job.combinazioniSparse(40, -150000.0, 165000.0, 1500000.0, 800000.0);
            } else {
                job.sezioneTForata();
                job.combinazione(-9000000.0, 100000.0, 0.0);
                job.combinazioniSparse(120, -300000.0, 340000.0, 4000000.0, 2000000.0);
            }
            auto c = job.calcoloSl();
            c->preparaMomCurv();
            return c;
        };
        LavoroProva insiemeJob, soleJob;
        std::vector<CurvaMomCurv> insieme;
        prepara(insiemeJob)->curveMomCurv(insieme, 4);
        const UltimiTrovati affiancati = ultimiTrovati(insieme, insiemeJob.risultati);
        auto c = prepara(soleJob);
        std::vector<CurvaMomCurv> sole(insieme.size());
        for (std::size_t i = 0; i < sole.size(); ++i) c->curvaMomCurv(static_cast<int>(i), sole[i]);
        const UltimiTrovati unoAUno = ultimiTrovati(sole, soleJob.risultati);
        const LavoroProva& job = soleJob;
        ASSERT_EQ(affiancati.curve.size(), static_cast<std::size_t>(job.slu.numComb));
        int conUltimo = 0;
        for (std::size_t i = 0; i < sole.size(); ++i) {
            SCOPED_TRACE(i);
            const CurvaMomCurv &a = affiancati.curve[i], &b = unoAUno.curve[i];
            EXPECT_EQ(a.esito, b.esito);
            for (const auto& [x, y] : {std::pair{a.n, b.n},
                                       {a.mxS, b.mxS},
                                       {a.myS, b.myS},
                                       {a.mxA, b.mxA},
                                       {a.myA, b.myA},
                                       {a.phi, b.phi}})
                EXPECT_EQ(x, y);
            EXPECT_EQ(a.ultimo, b.ultimo);
            EXPECT_EQ(a.snervamento, b.snervamento);
            // The curve traced from it (over the strips, on this object
            // after the copies searched): every point.
            stessiPunti(a, b);
            conUltimo += a.ultimo >= 0 ? 1 : 0;
        }
        EXPECT_GT(conUltimo, static_cast<int>(sole.size()) / 2);
        EXPECT_EQ(affiancati.tipo, unoAUno.tipo);
        ASSERT_EQ(affiancati.campi.size(), unoAUno.campi.size());
        for (std::size_t v = 0; v < unoAUno.campi.size(); ++v)
            EXPECT_EQ(affiancati.campi[v], unoAUno.campi[v]) << v;
    }
}

// A thread keeps the arrays of the turned outline from one curve to the
// next, also from one section to another: the curve of a rectangle traced
// right after a curve of a circle of many vertices is, to the bit, the one a
// thread that traced nothing before gives.
TEST(CalcSlMomCurvFilo, CurveAfterAnotherSectionsCurveIsTheSameToTheBit) {
    LavoroProva cerchio, rettangolo;
    cerchio.cerchio(30.0);
    for (int k = 0; k < 6; ++k)
        cerchio.ferro(24.0 * std::cos(pi * k / 3.0), 24.0 * std::sin(pi * k / 3.0), 20.0);
    cerchio.combinazione(-120000.0, 1800000.0, 600000.0);
    rettangolo.ferriRettangolo(3, 16.0, 4.0);
    rettangolo.combinazione(-40000.0, 900000.0, 300000.0);
    const auto traccia = [](LavoroProva& job) {
        auto c = job.calcoloSl();
        c->preparaMomCurv();
        CurvaMomCurv k;
        EXPECT_EQ(c->curvaMomCurv(0, k), 1);
        return k;
    };
    CurvaMomCurv sola, dopo, delCerchio;
    std::thread([&] { sola = traccia(rettangolo); }).join();
    std::thread([&] {
        delCerchio = traccia(cerchio);
        dopo = traccia(rettangolo);
    }).join();
    ASSERT_EQ(delCerchio.esito, EsitoCurva::Completa);
    ASSERT_EQ(sola.esito, EsitoCurva::Completa);
    EXPECT_EQ(dopo.esito, sola.esito);
    EXPECT_EQ(dopo.snervamento, sola.snervamento);
    stessiPunti(dopo, sola);
}

// The curvatures of a curve: 0 first, chi_u last, chi_y among them, denser near it.
// The curves to the bit: the fingerprint of every number of the curves of
// the benchmarks' sets (bench/SezioneBench.h: the 30 x 50 rectangle bent
// about one axis and about both, and the 200-sided polygon), as the version
// that first traced them gave them. The tracing may get faster, never other
// numbers: the sums over the outline summed in another order change them.
TEST(CurveMomCurvImpronte, TheBenchmarksCurvesKeepTheirBits) {
    const Ripristina unita(unitaTecniche, 1);
    const TestCartella cartella;
    struct Caso {
        const char* nome;
        std::function<void(banco::Sezione&)> sezione;
        double impronta;
    };
    const Caso casi[] = {
        {"rectangle, one axis",
         [](banco::Sezione& s) {
             s.rettangolo30x50Con8Barre();
             s.combinazioni(100, -150000.0, 15000.0, 1500000.0, 0.0);
         },
         3765514610396376.0},
        {"rectangle, both axes",
         [](banco::Sezione& s) {
             s.rettangolo30x50Con8Barre();
             s.combinazioni(100, -150000.0, 15000.0, 1500000.0, 800000.0);
         },
         2855144482753179.0},
        {"200-sided polygon", [](banco::Sezione& s) { s.poligono200Vertici(100); }, 917766038828527.0},
    };
    // Both forms of the outline's sums: two at a time, and four at a time
    // (AVX2) where this processor has it, the program's choice there.
    const bool prima = SezionePoligono::largheInUso();
    for (const bool larghe : {false, true}) {
        if (larghe && !SezionePoligono::largheDisponibili()) {
            std::cout << "[ forma    ] four at a time: not run, this processor has no AVX2\n";
            continue;
        }
        SezionePoligono::usaLarghe(larghe);
        ASSERT_EQ(SezionePoligono::largheInUso(), larghe);
        std::cout << "[ forma    ] " << (larghe ? "four at a time (AVX2)" : "two at a time") << "\n";
        SCOPED_TRACE(larghe ? "four at a time" : "two at a time");
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            banco::Sezione s;
            c.sezione(s);
            ParametriCalcSl propri;
            propri.metodoSL = 0;
            CalcSl calcolo(s.parametri(), propri);
            calcolo.preparaMomCurv();
            std::vector<CurvaMomCurv> curve;
            calcolo.curveMomCurv(curve);
            EXPECT_EQ(banco::impronta(curve), c.impronta);
        }
    }
    SezionePoligono::usaLarghe(prima);
}

TEST(CurvatureCurva, ThroughYieldAndDenserNearIt) {
    const std::vector<double> c = curvatureCurva(1.0, 10.0, 30, 30);
    ASSERT_EQ(c.size(), 61u);
    EXPECT_EQ(c.front(), 0.0);
    EXPECT_EQ(c[30], 1.0);
    EXPECT_EQ(c.back(), 10.0);
    EXPECT_LT(c[30] - c[29], c[1] - c[0]);
    EXPECT_LT(c[31] - c[30], c[60] - c[59]);
    const std::vector<double> senza = curvatureCurva(0.0, 10.0, 30, 30);
    ASSERT_EQ(senza.size(), 61u);
    EXPECT_EQ(senza.back(), 10.0);
    for (std::size_t j = 1; j < senza.size(); ++j) EXPECT_GT(senza[j], senza[j - 1]);
}

}  // namespace
