// The resistance domain: the meridians through the six strain fields, their
// rows and angles, the axial ends, the three reference systems, the points
// against an independent fibre integration, and the moment-curvature
// preparation against the verification.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/CalcSl.h"
#include "engine/CampoDominio.h"
#include "tests/engine/GrigliaProva.h"
#include "tests/engine/LavoroProva.h"

namespace {

using std::numbers::pi;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

GrigliaPunti grigliaVuota(int righe, int n) {
    return GrigliaPunti(static_cast<std::size_t>(righe),
                        std::vector<PuntoDominio>(static_cast<std::size_t>(6 * n + 1), {kNaN, kNaN, kNaN}));
}

class CalcSlDominioTest : public ::testing::Test {
  protected:
    CalcSlDominioTest() { job.ferriRettangolo(3, 16.0, 4.0); }
    std::unique_ptr<CalcSl> calcolo() {
        return job.calcoloSl();
    }
    // Force and moment scales of the section: f2 Ac and f2 Ac h.
    double scalaN() const { return job.mat.f2 * 1500.0; }
    double scalaM() const { return scalaN() * 50.0; }
    void confronta(const PuntoDominio& a, const PuntoDominio& b, double quota, const char* cosa,
                   double salto = 0.0) const {
        EXPECT_NEAR(a.z, b.z, quota * scalaN() + salto) << cosa;
        EXPECT_NEAR(a.x, b.x, quota * scalaM() + salto * 50.0) << cosa;
        EXPECT_NEAR(a.y, b.y, quota * scalaM() + salto * 50.0) << cosa;
    }
    // The bar law fyd + Eh eps jumps by Eh epsYd at yield: a bar exactly at
    // yield (the end of field 3) falls on either branch by rounding, which
    // moves N by up to this (kg) and the moments by as much times the depth.
    double saltoSnervamento() const {
        double as = 0.0;
        for (int i = 0; i < job.ferri.numFerri; ++i) as += job.ferri.aree[static_cast<std::size_t>(i)];
        const Materiale& m = job.mat;
        return (m.K - 1.0) * m.fyd / (m.epsSu / 0.9) * m.fyd / m.Es * as;
    }
    LavoroProva job;
};

TEST_F(CalcSlDominioTest, FourAnglesTenStepsFillFiveRowsAndFourPrincipalRows) {
    auto c = calcolo();
    GrigliaPunti g = grigliaVuota(5, 10), aux = grigliaVuota(4, 10);
    int punti = -7;
    ASSERT_EQ(c->calcDominio(CalcSl::kRifBaricentro, 4, 10, g, punti, aux), 1);
    EXPECT_EQ(punti, 305);
    ASSERT_EQ(g.size(), 5u);
    ASSERT_EQ(aux.size(), 4u);
    EXPECT_EQ(g[0].size(), 61u);
    EXPECT_TRUE(scritta(g));
    EXPECT_TRUE(scritta(aux));
    // Rows at 0, pi/2, pi, 3 pi/2, 2 pi; the principal rows at 0, pi, pi/2, 3 pi/2.
    for (std::size_t j = 0; j < 61; ++j) {
        confronta(g[0][j], aux[0][j], 1e-12, "0");
        confronta(g[1][j], aux[2][j], 1e-12, "pi/2");
        confronta(g[2][j], aux[1][j], 1e-12, "pi");
        confronta(g[3][j], aux[3][j], 1e-12, "3 pi/2");
        confronta(g[4][j], g[0][j], 1e-9, "2 pi", saltoSnervamento());
        // The section is symmetric about both axes: the meridian at 0
        // (compressed top) bends about x only, the one at pi the other way,
        // the one at pi/2 (compressed left side) about y only.
        const double salto = saltoSnervamento();
        EXPECT_NEAR(g[0][j].y, 0.0, 1e-9 * scalaM() + salto * 50.0);
        EXPECT_NEAR(g[2][j].x, -g[0][j].x, 1e-9 * scalaM() + salto * 50.0);
        EXPECT_NEAR(g[2][j].z, g[0][j].z, 1e-9 * scalaN() + salto);
        EXPECT_NEAR(g[1][j].x, 0.0, 1e-9 * scalaM() + salto * 50.0);
    }
    // Top compressed: Mx = sum F y < 0 in the bending fields; left side compressed: My = -sum F x < 0.
    EXPECT_LT(g[0][30].x, -0.1 * scalaM());
    EXPECT_LT(g[1][30].y, -0.05 * scalaM());
}

// Uniform epsSu and uniform -epsC0 at the ends of every meridian, in every
// reference system, on a tee with two holes in its web (no symmetry in x
// once moved off the origin).
TEST_F(CalcSlDominioTest, EveryMeridianRunsFromPureTensionToPureCompression) {
    job.sezioneTForata();
    for (int i = 0; i < job.forma.numVertici; ++i) job.forma.vertici[static_cast<std::size_t>(i)].x += 20.0;
    for (int i = 0; i < job.ferri.numFerri; ++i) job.ferri.posizioni[static_cast<std::size_t>(i)].x += 20.0;
    auto c = calcolo();
    double mxT = 0, myT = 0, nT = 0, mxC = 0, myC = 0, nC = 0;
    c->puntiAssiali(mxT, myT, nT, mxC, myC, nC);
    // By hand: the bars (5 phi20 + 4 phi16 = 23.7504 cm2) at epsSu reach
    // fyd + Eh epsSu; uniform -epsC0 puts the net area of the outline at -f2
    // and the bars at their stress of -epsC0.
    const Materiale& m = job.mat;
    const double as = 5.0 * pi + 4.0 * pi * 0.64, eh = (m.K - 1.0) * m.fyd / (m.epsSu / 0.9);
    const double epsYd = m.fyd / m.Es;
    const double sigmaC = -m.epsC0 <= -epsYd ? -m.fyd - eh * m.epsC0 : -m.Es * m.epsC0;
    const double area = 80.0 * 15.0 + 30.0 * 60.0 - 2.0 * 14.0 * 15.0;
    EXPECT_NEAR(nT, as * (m.fyd + eh * m.epsSu), 1e-6 * nT);
    EXPECT_NEAR(nC, -m.f2 * area + as * sigmaC, 1e-6 * std::fabs(nC));

    for (int sistema : {CalcSl::kRifBaricentro, CalcSl::kRifPrincipale, CalcSl::kRifOrigine}) {
        GrigliaPunti g = grigliaVuota(9, 5), aux = grigliaVuota(4, 5);
        int punti = 0;
        ASSERT_EQ(c->calcDominio(sistema, 8, 5, g, punti, aux), 1);
        EXPECT_EQ(punti, 9 * 31);
        for (const GrigliaPunti* gr : {&g, &aux})
            for (const auto& riga : *gr) {
                EXPECT_NEAR(riga.front().z, nT, 1e-9 * nT) << sistema;
                EXPECT_NEAR(riga.back().z, nC, 1e-9 * std::fabs(nC)) << sistema;
                // The same point whatever the angle of the meridian.
                confronta(riga.front(), g[0].front(), 1e-9, "tension");
                confronta(riga.back(), g[0].back(), 1e-5, "compression");
            }
        if (sistema == CalcSl::kRifPrincipale) {
            // The principal frame about the centroid, as the axial points.
            confronta(g[0].front(), {mxT, myT, nT}, 1e-9, "tension, principal");
            confronta(g[0].back(), {mxC, myC, nC}, 1e-5, "compression, principal");
        }
    }
}

// The American family sweeps the same six fields with its own concrete law
// and ends where its axial point does (uniform -epsCu without the pivot).
TEST_F(CalcSlDominioTest, AmericanFamilyMeridiansEndAtItsAxialPoints) {
    job.materialeAci();
    auto c = calcolo();
    double mxT = 0, myT = 0, nT = 0, mxC = 0, myC = 0, nC = 0;
    c->puntiAssiali(mxT, myT, nT, mxC, myC, nC);
    GrigliaPunti g = grigliaVuota(5, 4), aux = grigliaVuota(4, 4);
    int punti = 0;
    ASSERT_EQ(c->calcDominio(CalcSl::kRifPrincipale, 4, 4, g, punti, aux), 1);
    EXPECT_TRUE(scritta(g));
    for (const auto& riga : g) {
        confronta(riga.front(), {mxT, myT, nT}, 1e-9, "tension");
        confronta(riga.back(), {mxC, myC, nC}, 1e-9, "compression");
    }
    // By hand: f'c 280 x 0.85 over 1500 cm2 and 6 phi16 yielded at 4200, no hardening.
    EXPECT_NEAR(nC, -(0.85 * 280.0 * 1500.0 + 6.0 * pi * 0.64 * 4200.0), 1e-6);
}

// Moments about the origin exceed those about the centroid (xG, yG) by
// (N yG, -N xG): Mx = sum F y, My = -sum F x.
TEST_F(CalcSlDominioTest, ReferenceSystemTwoOffsetsByNTimesTheCentroid) {
    job.sezioneTForata();
    for (int i = 0; i < job.forma.numVertici; ++i) job.forma.vertici[static_cast<std::size_t>(i)].x += 20.0;
    for (int i = 0; i < job.ferri.numFerri; ++i) job.ferri.posizioni[static_cast<std::size_t>(i)].x += 20.0;
    auto c = calcolo();
    GrigliaPunti g0 = grigliaVuota(7, 4), g2 = grigliaVuota(7, 4), aux = grigliaVuota(4, 4);
    int punti = 0;
    ASSERT_EQ(c->calcDominio(CalcSl::kRifBaricentro, 6, 4, g0, punti, aux), 1);
    ASSERT_EQ(c->calcDominio(CalcSl::kRifOrigine, 6, 4, g2, punti, aux), 1);
    const double xG = job.forma.xG, yG = job.forma.yG;
    EXPECT_NEAR(xG, 20.0, 1e-9);
    EXPECT_GT(yG, 40.0);
    double scostamento = 0.0;
    for (std::size_t r = 0; r < g0.size(); ++r)
        for (std::size_t j = 0; j < g0[r].size(); ++j) {
            const PuntoDominio& a = g0[r][j];
            confronta(g2[r][j], {a.x + a.z * yG, a.y - a.z * xG, a.z}, 1e-9, "origin", saltoSnervamento());
            scostamento = std::max(scostamento, std::fabs(a.z * yG));
        }
    EXPECT_GT(scostamento, 0.5 * scalaM());  // the offset is no rounding
}

// The principal-axes meridians do not depend on how the section is drawn: a
// section turned by 30 degrees gives, in its principal frame, the meridians
// of the section drawn straight.
TEST_F(CalcSlDominioTest, PrincipalSystemIsInvariantUnderTurningTheDrawing) {
    GrigliaPunti dritta = grigliaVuota(9, 4), aux = grigliaVuota(4, 4);
    int punti = 0;
    {
        auto c = calcolo();
        ASSERT_EQ(c->calcDominio(CalcSl::kRifPrincipale, 8, 4, dritta, punti, aux), 1);
    }
    const double a = pi / 6.0, ca = std::cos(a), sa = std::sin(a);
    const auto ruota = [&](PuntoSez& p) { p = {p.x * ca - p.y * sa, p.x * sa + p.y * ca}; };
    job.forma.tipoForma = TipoForma::Generica;
    for (int i = 0; i < job.forma.numVertici; ++i) ruota(job.forma.vertici[static_cast<std::size_t>(i)]);
    for (int i = 0; i < job.ferri.numFerri; ++i) ruota(job.ferri.posizioni[static_cast<std::size_t>(i)]);
    GrigliaPunti girata = grigliaVuota(9, 4);
    auto c = calcolo();
    ASSERT_EQ(c->calcDominio(CalcSl::kRifPrincipale, 8, 4, girata, punti, aux), 1);
    for (std::size_t r = 0; r < dritta.size(); ++r)
        for (std::size_t j = 0; j < dritta[r].size(); ++j)
            confronta(girata[r][j], dritta[r][j], 1e-9, "turned", saltoSnervamento());
}

// --- the points against an independent fibre integration -------------------

// The strain plane through (ya, ea) and (yb, eb) over the ordinate of the
// section turned by w, y' = -x sin w + y cos w, summed over square fibres of
// 0.1 cm (midpoint rule) of the 30 x 50 rectangle centred on the origin and
// over the bars: parabola-rectangle concrete, sigma = f2 (2 r + r^2) with
// r = eps / epsC0 down to -epsC0, then -f2 (NTC 2008 4.1.2.1.2.2, EN 1992-1-1
// 3.1.7); bars elastic up to fyd, then fyd + Eh eps with Eh reaching K fyd at
// epsUk = epsUd / 0.9 (NTC 2008 4.1.2.1.2.3). Resultants N, Mx = sum F y,
// My = -sum F x; the bar areas are not taken off the concrete.
PuntoDominio fibre(const LavoroProva& job, double w, double ya, double ea, double yb, double eb) {
    const Materiale& m = job.mat;
    const double eh = (m.K - 1.0) * m.fyd / (m.epsSu / 0.9), epsYd = m.fyd / m.Es;
    const double sw = std::sin(w), cw = std::cos(w);
    const auto eps = [&](double x, double y) {
        return ea + (eb - ea) * ((-x * sw + y * cw) - ya) / (yb - ya);
    };
    PuntoDominio r{0.0, 0.0, 0.0};
    constexpr double lato = 0.1;
    for (int i = 0; i < 300; ++i)
        for (int j = 0; j < 500; ++j) {
            const double x = -15.0 + (i + 0.5) * lato, y = -25.0 + (j + 0.5) * lato;
            const double e = eps(x, y);
            if (e >= 0.0) continue;
            const double rr = std::max(e / m.epsC0, -1.0);
            const double f = m.f2 * (2.0 * rr + rr * rr) * lato * lato;
            r.z += f;
            r.x += f * y;
            r.y -= f * x;
        }
    for (int k = 0; k < job.ferri.numFerri; ++k) {
        const PuntoSez& p = job.ferri.posizioni[static_cast<std::size_t>(k)];
        const double e = eps(p.x, p.y);
        const double s = e >= epsYd ? m.fyd + eh * e : (e <= -epsYd ? -m.fyd + eh * e : m.Es * e);
        const double f = s * job.ferri.aree[static_cast<std::size_t>(k)];
        r.z += f;
        r.x += f * p.y;
        r.y -= f * p.x;
    }
    return r;
}

// The field boundaries and two inner points of the meridians at 0 and at 45
// degrees, each plane stated by the strains at two fibres: the top fibre of
// the turned section, the lowest bar, the bottom fibre and the pivot of the
// last field at 3/7 of the depth below the top.
TEST_F(CalcSlDominioTest, PointsMatchAnIndependentFibreIntegration) {
    const Materiale& m = job.mat;
    const double su = m.epsSu, cu = m.epsCu, c0 = m.epsC0, yd = m.fyd / m.Es;
    const int n = 4;
    // The engine's strips (two per cm) leave about 5e-4 of the squash load in
    // the thin compressed zone at the end of field 2; 2000 strips leave what
    // the fibres themselves leave along the neutral axis.
    for (const auto& [strisce, quota] : {std::pair{30.0, 1e-3}, std::pair{2000.0, 5e-5}}) {
        auto c = calcolo();
        c->nStrisceMin = strisce;
        GrigliaPunti g = grigliaVuota(9, n), aux = grigliaVuota(4, n);
        int punti = 0;
        ASSERT_EQ(c->calcDominio(CalcSl::kRifBaricentro, 8, n, g, punti, aux), 1);
        for (int riga : {0, 1}) {
            const double w = riga * pi / 4.0, sw = std::sin(w), cw = std::cos(w);
            // Extremes over the corners and the bars of y' = -x sin w + y cos w.
            double top = -1e9, bottom = 1e9, barra = 1e9;
            for (double x : {-15.0, 15.0})
                for (double y : {-25.0, 25.0}) {
                    top = std::max(top, -x * sw + y * cw);
                    bottom = std::min(bottom, -x * sw + y * cw);
                }
            for (int k = 0; k < job.ferri.numFerri; ++k) {
                const PuntoSez& p = job.ferri.posizioni[static_cast<std::size_t>(k)];
                barra = std::min(barra, -p.x * sw + p.y * cw);
            }
            const double perno = top - (cu - c0) / cu * (top - bottom);
            struct Caso {
                int punto;
                double ya, ea, yb, eb;
                const char* cosa;
            };
            const Caso casi[] = {
                {0, top, su, barra, su, "uniform tension"},
                {n, top, 0.0, barra, su, "end of field 1"},
                {n + n / 2, top, -cu / 2.0, barra, su, "inside field 2"},
                {2 * n, top, -cu, barra, su, "end of field 2"},
                {2 * n + n / 2, top, -cu, barra, (su + yd) / 2.0, "inside field 3"},
                {3 * n + n / 2, top, -cu, barra, yd / 2.0, "inside field 4"},
                {4 * n, top, -cu, barra, 0.0, "end of field 4"},
                {5 * n, top, -cu, bottom, 0.0, "end of field 5"},
                {5 * n + n / 2, perno, -c0, bottom, -c0 / 2.0, "inside field 6"},
                {6 * n, top, -c0, bottom, -c0, "uniform compression"},
            };
            for (const Caso& k : casi) {
                const PuntoDominio atteso = fibre(job, w, k.ya, k.ea, k.yb, k.eb);
                const PuntoDominio& p = g[static_cast<std::size_t>(riga)][static_cast<std::size_t>(k.punto)];
                SCOPED_TRACE(k.cosa);
                SCOPED_TRACE(riga);
                confronta(p, atteso, quota, k.cosa);
            }
        }
    }
}

// Bars drawn on the top edge leave the meridian at 0 no depth from the top
// fibre to the lowest bar: the fields then turn about the lowest fibre, and
// every point is a number (the steel pivot used to divide by zero).
TEST_F(CalcSlDominioTest, BarsOnTheCompressedEdgeGiveFinitePoints) {
    job.ferri.numFerri = 0;
    for (double x : {-10.0, 0.0, 10.0}) job.ferro(x, 25.0, 16.0);
    auto c = calcolo();
    GrigliaPunti g = grigliaVuota(5, 6), aux = grigliaVuota(4, 6);
    int punti = 0;
    ASSERT_EQ(c->calcDominio(CalcSl::kRifBaricentro, 4, 6, g, punti, aux), 1);
    EXPECT_TRUE(scritta(g));
    EXPECT_TRUE(scritta(aux));
    confronta(g[0].front(), g[2].front(), 1e-9, "tension");
    confronta(g[0].back(), g[2].back(), 1e-9, "compression");
}

// --- fields and requests ------------------------------------------------------

// The six fields join: each starts on the plane where the previous one ends.
TEST_F(CalcSlDominioTest, FieldsJoinAndAnUnknownFieldIsSaid) {
    LimitiDeformazione l{0.0675, 0.0035, 0.002, 3.0 / 7.0, false};
    const double yMin = -25.0, yMax = 25.0, yFerro = -20.2, epsYd = 0.0019;
    CampoDeformazione precedente, f;
    for (int i = 1; i <= kCampiDominio; ++i) {
        ASSERT_TRUE(impostaCampoDominio(i, l, epsYd, yMin, yMax, yFerro, 10, f));
        EXPECT_NEAR(f.passo * 10.0, f.kFine - f.kInizio, 1e-15);
        if (i > 1) {
            EXPECT_NEAR(f.kInizio, precedente.kFine, 1e-15) << i;
            // The same strain at both ends of the depth.
            for (double y : {yMin, yMax})
                EXPECT_NEAR(f.c(f.kInizio) + f.kInizio * y,
                            precedente.c(precedente.kFine) + precedente.kFine * y, 1e-15)
                    << i;
        }
        precedente = f;
    }
    EXPECT_EQ(f.kFine, 0.0);
    EXPECT_NEAR(f.c(0.0), -0.002, 1e-15);
    // The American family without the pivot ends at uniform -epsCu.
    l.ultimoSuEpsCu = true;
    ASSERT_TRUE(impostaCampoDominio(6, l, epsYd, yMin, yMax, yFerro, 10, f));
    EXPECT_NEAR(f.c(0.0), -0.0035, 1e-15);
    EXPECT_FALSE(impostaCampoDominio(7, l, epsYd, yMin, yMax, yFerro, 10, f));

    auto c = calcolo();
    c->impostaCampoDominio(0, yMin, yMax, yFerro, 10);
    ASSERT_EQ(job.risponditore.boxes.size(), 1u);
    EXPECT_EQ(job.risponditore.boxes[0].testo, "DOMINIO Di Sicurezza");
}

// A request the grids or the reference systems cannot take writes nothing
// and is reported (an unknown reference system used to leave the geometry of
// the last computation in place and sweep it again).
TEST_F(CalcSlDominioTest, RequestsTheGridsCannotTakeWriteNothing) {
    auto c = calcolo();
    struct Caso {
        int sistema, angoli, n, righe, righeAux, passiGriglia;
        const char* cosa;
    };
    const Caso casi[] = {
        {3, 4, 10, 5, 4, 10, "unknown reference system"},
        {-1, 4, 10, 5, 4, 10, "negative reference system"},
        {0, 0, 10, 1, 4, 10, "no angles"},
        {0, 4, 0, 5, 4, 0, "no steps"},
        {0, 4, 10, 4, 4, 10, "a row short"},
        {0, 4, 10, 5, 4, 9, "rows too short"},
        {0, 4, 10, 5, 3, 10, "three principal rows"},
    };
    for (const Caso& k : casi) {
        GrigliaPunti g = grigliaVuota(k.righe, k.passiGriglia),
                     aux = grigliaVuota(k.righeAux, k.passiGriglia);
        int punti = 0;
        job.risponditore.erroriInterni.clear();
        EXPECT_EQ(c->calcDominio(k.sistema, k.angoli, k.n, g, punti, aux), 0) << k.cosa;
        EXPECT_FALSE(job.risponditore.erroriInterni.empty()) << k.cosa;
        EXPECT_TRUE(intatta(g)) << k.cosa;
        EXPECT_TRUE(intatta(aux)) << k.cosa;
    }
}

// --- moment-curvature preparation --------------------------------------------

void combinazioniMomCurv(LavoroProva& j) {
    j.combinazione(-50000.0, 800000.0, 300000.0);
    j.combinazione(-100000.0, -500000.0, 200000.0);
    j.combinazione(20000.0, 300000.0, -100000.0);
    j.combinazione(0.0, 1000000.0, 0.0);
    j.combinazione(-150000.0, 200000.0, 900000.0);
}

// Each combination's factor along its load ray is the verification's.
TEST_F(CalcSlDominioTest, MomentCurvaturePreparationLeavesTheVerificationFactors) {
    combinazioniMomCurv(job);
    auto v = calcolo();
    ASSERT_EQ(v->_verificheNew(0, 0), 1);
    const std::vector<double> verifica(job.risultati.sicComb.begin(), job.risultati.sicComb.begin() + 5);

    LavoroProva altro;
    altro.ferriRettangolo(3, 16.0, 4.0);
    combinazioniMomCurv(altro);
    altro.combinazione(-30000.0, 0.0, 0.0);  // no moment: factor 0
    const LavoroCalcolo l = altro.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    GrigliaPunti g = grigliaVuota(5, 10), aux = grigliaVuota(4, 10);
    int punti = 123;
    ASSERT_EQ(c.calcMomCurv(CalcSl::kRifBaricentro, 10, punti, g, aux), 1);
    const RisulSez2& r = altro.risultati;
    ASSERT_EQ(r.nComb, 6);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(r.sicComb[i], verifica[i], 1e-9 * verifica[i]) << i;
        EXPECT_GT(r.sicComb[i], 0.1) << i;
        EXPECT_EQ(r.tipoVerificaComb[i], 1) << i;
        EXPECT_NEAR(r.moduloRComb[i] / r.moduloSComb[i], r.sicComb[i], 1e-12) << i;
    }
    EXPECT_EQ(r.sicComb[5], 0.0);
    // The axial values of the record, as the verification leaves them.
    EXPECT_EQ(r.nRd, job.risultati.nRd);
    EXPECT_EQ(r.nLimite, r.nRd);
    EXPECT_EQ(r.nRt, job.risultati.nRt);
    EXPECT_EQ(r.hXi, job.risultati.hXi);
    // No grid is written and the point counter is left alone.
    EXPECT_TRUE(intatta(g));
    EXPECT_TRUE(intatta(aux));
    EXPECT_EQ(punti, 123);
    EXPECT_EQ(c.contaPuntiMomCurv(CalcSl::kRifBaricentro, 10, aux), 4 * 61);
}

// Nrd of the 2008 code by hand: -(0.8 fcd Ac + As fyd).
TEST_F(CalcSlDominioTest, DomainStoresNrdAndTheAxialLimit) {
    auto c = calcolo();
    GrigliaPunti g = grigliaVuota(2, 1), aux = grigliaVuota(4, 1);
    int punti = 0;
    ASSERT_EQ(c->calcDominio(CalcSl::kRifBaricentro, 1, 1, g, punti, aux), 1);
    EXPECT_EQ(punti, 14);
    const double as = 6.0 * pi * 0.64;
    EXPECT_NEAR(job.risultati.nRd, -(0.8 * job.mat.fcd * 1500.0 + as * job.mat.fyd), 1e-6);
    EXPECT_EQ(job.risultati.nLimite, job.risultati.nRd);
}

}  // namespace
