#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"

namespace {

class CalcSlResistenzaTest : public ::testing::Test {
  protected:
    std::unique_ptr<CalcSl> calcolo() {
        return job.calcoloSl();
    }
    // Safety factor of the last combination along its load ray.
    double fattore(CalcSl& c, double* theta = nullptr) {
        double t = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        const double f = c.calcResistenzaDeviata(job.slu.numComb - 1, t, nulli, trovato);
        EXPECT_EQ(trovato, 1);
        EXPECT_EQ(nulli, 0);
        if (theta) *theta = t;
        return f;
    }
    LavoroProva job;
};

// Hand calculation, 30 x 50 rectangle, C25/30 (fcd = 0.85 x 249 / 1.5 = 141.1 kg/cm2),
// B450C (fyd = 450 MPa x 10.1937 / 1.15 = 3988.83, Es = 2 100 000,
// Eh = 0.15 fyd / (10/9 x 0.0675) = 7977.66 kg/cm2), 3 + 3 phi16 (As = 6.0319 cm2 each
// face) with 4 cm cover: d = 45.2, d' = 4.8 cm. Pure bending, extreme fibre at -3.5 per
// mille, parabola-rectangle block C = 17/21 b x fcd at 99/238 x from the edge:
// 17/21 b fcd x^2 + As Es ecu (x - d') = As (fyd x + Eh ecu (d - x)) gives x = 5.5741 cm,
// es = 24.88 per mille (below epsSu), es' = 0.486 per mille (elastic), C = 19100.7 kg,
// Fs' = 6156.6 kg, T = As (fyd + Eh es) = 25257.4 kg;
// MRd = C (d - 99/238 x) + Fs' (d - d') = 1 067 793.5 kg cm.
TEST_F(CalcSlResistenzaTest, RectangleInPureBendingMatchesHandCalculation) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(0.0, 500000.0, 0.0);
    auto c = calcolo();
    const double f = fattore(*c);
    EXPECT_NEAR(f * 500000.0, 1067793.5, 1067793.5 * 0.001);
    EXPECT_NEAR(c->nRes, 0.0, 2.0);
}

// Diamond, by hand: 40 x 40 square, 4 phi20 at the corners (centres at +-15 cm),
// N = -50 000 kg with Mx = My = 800 000 kg cm, i.e. bending about a diagonal.
// Along the diagonal the section is a rhombus of half-diagonal D = 28.284 cm with
// one bar 7.071 cm below the compressed vertex, two on the centre line and one
// 7.071 cm above the far vertex. With the compressed vertex at -3.5 per mille and the
// neutral axis at depth x, the compressed triangle (width 2u at depth u) carries
// f2 (r x)^2 on the plateau and 2 f2 (2/3 x s0 - 5/12 s0^2) on the parabola
// (s0 = x ec0 / ecu, r = 3/7). The ray N / M = -50 000 / 1 131 371 holds at
// x = 26.338 cm (concrete -65 918 kg, far bar yielding at 3.08 per mille):
// NR = -62 492.1 kg, |MR| = 1 414 034.9 kg cm, factor 1.24984.
TEST_F(CalcSlResistenzaTest, SquareUnderBiaxialBendingWithAxialForceMatchesHandCalculation) {
    job.rettangolo(40.0, 40.0);
    for (double x : {-15.0, 15.0})
        for (double y : {-15.0, 15.0}) job.ferro(x, y, 20.0);
    job.combinazione(-50000.0, 800000.0, 800000.0);
    auto c = calcolo();
    EXPECT_NEAR(fattore(*c), 1.24984, 1.24984 * 0.001);
    EXPECT_NEAR(c->nRes, -62492.1, 62492.1 * 0.002);
    EXPECT_NEAR(std::hypot(c->mxRes, c->myRes), 1414034.9, 1414034.9 * 0.002);
}

// Circle of radius 25 cm (the 35-sided polygon of the outline generator, area
// 1952.97 cm2, vertex at the top), 8 phi16 at 45 degrees on the radius 20.2 cm,
// N = -80 000 kg, Mx = -1 000 000 kg cm (top compressed). The compressed segment
// integrated over the polygon's exact chord widths (Simpson, 20 000 intervals) puts
// the ray N / M = 0.08 at x = 31.848 cm: NR = -160 723.0 kg, MR = 2 009 037.8 kg cm,
// factor 2.00904.
TEST_F(CalcSlResistenzaTest, CircleMatchesIntegrationOverItsChords) {
    job.cerchio(25.0);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4.0;
        job.ferro(20.2 * std::cos(a), 20.2 * std::sin(a), 16.0);
    }
    job.combinazione(-80000.0, -1000000.0, 0.0);
    auto c = calcolo();
    EXPECT_NEAR(fattore(*c), 2.00904, 2.00904 * 0.001);
    EXPECT_NEAR(c->nRes, -160723.0, 160723.0 * 0.002);
    EXPECT_NEAR(c->myRes, 0.0, 1.0);
}

// A doubly symmetric section gives the same factor for the four signs of a moment
// and symmetric resisting points; its resisting moment about the other axis is nil.
TEST_F(CalcSlResistenzaTest, DoublySymmetricRectangleIsSymmetric) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const double casi[][3] = {{-50000, 400000, 200000},
                              {-50000, -400000, 200000},
                              {-50000, 400000, -200000},
                              {-50000, -400000, -200000}};
    for (const auto& k : casi) job.combinazione(k[0], k[1], k[2]);
    job.combinazione(0.0, 300000.0, 0.0);
    auto c = calcolo();
    double riferimento = 0.0, mx = 0.0, my = 0.0;
    for (int i = 0; i < 4; ++i) {
        double t = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        const double f = c->calcResistenzaDeviata(i, t, nulli, trovato);
        ASSERT_EQ(trovato, 1);
        if (i == 0) {
            riferimento = f;
            mx = c->mxRes;
            my = c->myRes;
        }
        EXPECT_NEAR(f, riferimento, riferimento * 1e-9) << i;
        EXPECT_NEAR(std::fabs(c->mxRes), std::fabs(mx), std::fabs(mx) * 1e-9) << i;
        EXPECT_NEAR(std::fabs(c->myRes), std::fabs(my), std::fabs(my) * 1e-9) << i;
        EXPECT_GT(c->mxRes * job.slu.mx[i], 0.0);
        EXPECT_GT(c->myRes * job.slu.my[i], 0.0);
    }
    fattore(*c);
    EXPECT_NEAR(c->myRes, 0.0, 1e-6);
}

// Scaling the actions by k divides the factor by k; a ray inside the domain gives
// a factor above 1, outside below 1.
TEST_F(CalcSlResistenzaTest, ScalingTheActionsDividesTheFactor) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-40000.0, 300000.0, 150000.0);
    for (double k : {0.5, 2.0, 4.0}) job.combinazione(-40000.0 * k, 300000.0 * k, 150000.0 * k);
    auto c = calcolo();
    std::vector<double> f;
    for (int i = 0; i < job.slu.numComb; ++i) {
        double t = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        f.push_back(c->calcResistenzaDeviata(i, t, nulli, trovato));
    }
    EXPECT_GT(f[0], 1.0);
    EXPECT_NEAR(f[1], f[0] / 0.5, f[0] * 2e-3);
    EXPECT_NEAR(f[2], f[0] / 2.0, f[0] * 1e-3);
    EXPECT_NEAR(f[3], f[0] / 4.0, f[0] * 1e-3);
    EXPECT_LT(f[3], 1.0);
}

// Mirror invariance: the section mirrored about the y axis under the mirrored
// action (My reversed) has the same factor. Rotation invariance: turning the
// section, its bars and the acting moment together leaves the factor unchanged.
TEST_F(CalcSlResistenzaTest, MirrorAndRotationLeaveTheFactorUnchanged) {
    // An unsymmetric layout: two bars at the bottom left, one at the top right.
    const auto armatura = [this](double segnoX) {
        job.ferri.numFerri = 0;
        job.ferro(segnoX * -10.0, -20.0, 20.0);
        job.ferro(segnoX * -2.0, -20.0, 20.0);
        job.ferro(segnoX * 10.0, 20.0, 14.0);
    };
    armatura(1.0);
    job.combinazione(-30000.0, -250000.0, 90000.0);
    double t = 0.0;
    const double f0 = fattore(*calcolo(), &t);

    armatura(-1.0);
    job.slu.my[0] = -90000.0;
    EXPECT_NEAR(fattore(*calcolo()), f0, f0 * 2e-3);

    armatura(1.0);
    job.slu.my[0] = 90000.0;
    for (double gradi : {30.0, 90.0, 200.0}) {
        SCOPED_TRACE(gradi);
        LavoroProva ruotato;
        ruotato.ferri.numFerri = 0;
        ruotato.ferro(-10.0, -20.0, 20.0);
        ruotato.ferro(-2.0, -20.0, 20.0);
        ruotato.ferro(10.0, 20.0, 14.0);
        ruotato.forma.ruota(gradi);
        ruotato.ferri.ruota(gradi);
        const double a = gradi * std::numbers::pi / 180.0;
        ruotato.combinazione(-30000.0, -250000.0 * std::cos(a) - 90000.0 * std::sin(a),
                             -250000.0 * std::sin(a) + 90000.0 * std::cos(a));
        const LavoroCalcolo l = ruotato.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        double tr = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        EXPECT_NEAR(c.calcResistenzaDeviata(0, tr, nulli, trovato), f0, f0 * 2e-3);
        EXPECT_EQ(trovato, 1);
    }
}

// Both moments below 1 in size: no search, factor 0 with the null-moment flag.
TEST_F(CalcSlResistenzaTest, NullMomentsAreFlagged) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-10000.0, 0.5, -0.9);
    auto c = calcolo();
    double t = 1.0;
    std::uint8_t nulli = 0, trovato = 0;
    EXPECT_DOUBLE_EQ(c->calcResistenzaDeviata(0, t, nulli, trovato), 0.0);
    EXPECT_EQ(nulli, 1);
    EXPECT_EQ(trovato, 1);
}

// The found plane is stored: neutral axis crossing the outline twice, strains of
// the vertices and bars on the plane, and the combination's vectors.
TEST_F(CalcSlResistenzaTest, FoundPlaneIsStored) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(0.0, 500000.0, 0.0);
    auto c = calcolo();
    fattore(*c);
    EXPECT_EQ(c->numIncroci, 2);
    // Compression at the bottom (Mx > 0): the axis lies 5.574 cm above the bottom face.
    for (int j = 0; j < c->numIncroci; ++j) EXPECT_NEAR(c->yIncroci[j], -25.0 + 5.5741, 0.01);
    double epsMin = 1.0;
    for (double e : c->epsVertici) epsMin = std::min(epsMin, e);
    EXPECT_NEAR(epsMin, -0.0035, 1e-9);
    EXPECT_EQ(job.risultati.tipoVerificaComb[0], 1);
    EXPECT_NEAR(job.risultati.moduloSComb[0], 500000.0, 1e-6);
}

// Pure tension: every bar at fyd + Eh epsSu, no concrete; pure compression: the
// whole section at -2 per mille, concrete f2 Ac and bars at -fyd - Eh 0.002.
TEST_F(CalcSlResistenzaTest, AxialPointsMatchClosedForms) {
    job.ferriRettangolo(3, 16.0, 4.0);
    auto c = calcolo();
    double mxT, myT, nT, mxC, myC, nC;
    c->puntiAssiali(mxT, myT, nT, mxC, myC, nC);
    const double as = 6.0 * std::numbers::pi * 0.64;
    const double fyd = job.mat.fyd, eh = c->pendenzaIncrudimento;
    EXPECT_NEAR(nT, as * (fyd + eh * 0.0675), 1e-6);
    EXPECT_NEAR(nC, -141.1 * 1500.0 - as * (fyd + eh * 0.002), 1e-6);
    for (double m : {mxT, myT, mxC, myC}) EXPECT_NEAR(m, 0.0, 1e-6);
}

// Four bars in a row parallel to the neutral axis yield together: the bar law
// jumps there by 4 As Eh eps_yd (about 120 kg), more than the tolerance on the ray.
// The bisection on the curvature closes its bracket on the jump and takes that
// plane, where it used to run out of evaluations and report no resistance.
TEST_F(CalcSlResistenzaTest, RayThroughTheYieldJumpOfABarRowIsFound) {
    for (double y : {-20.2, 20.2})
        for (double x : {-10.2, -3.4, 3.4, 10.2}) job.ferro(x, y, 16.0);
    job.combinazione(-30684.4, -767521.0, -131438.0);
    auto c = calcolo();
    const double mx = -767521.0, my = -131438.0, n = -30684.4;
    const double phi = std::atan2(my, mx), mPhi = std::hypot(mx, my);
    const double scala = std::max(std::fabs(std::trunc(mPhi)), std::fabs(std::trunc(-n)));
    double k = 0.0, cc = 0.0;
    EXPECT_EQ(
        c->resistenzaInclinata(mx, my, n, 0.0, std::cos(phi), std::sin(phi), -n / scala, mPhi / scala, k, cc),
        1);
    EXPECT_GT(fattore(*c), 1.0);
}

// Along the load ray the line of the ray can cross the boundary on the far side
// of the origin before it crosses on the acting side: the tee's pure-tension
// resultant carries a moment. The table of the field ends is worked out here
// through the strips, as the search lays it (one step per field, principal
// frame), and the search at that inclination must settle in the field of the
// first crossing on the acting side, not in the first field crossed.
TEST_F(CalcSlResistenzaTest, TheFirstCrossingOnTheActingSideChoosesTheField) {
    job.sezioneTForata();
    job.combinazione(-1000.0, 100000.0, 0.0);
    auto c = calcolo();
    const double pi = std::numbers::pi;
    int oltre = 0, soloOpposto = 0;
    for (int it = 0; it < 32; ++it) {
        const double theta = it * pi / 16.0;
        // The table: pure tension, the ends of fields 1 and 2, pure compression.
        double tn[4], tmx[4], tmy[4];
        c->ruotaGeometria(theta);
        const double rot = c->angoloPrincipale - theta;
        for (int j = 0; j < 4; ++j) {
            c->impostaCampo(std::min(j, 2) + 1, c->sezione.yMin, c->sezione.yMax, c->sezione.yFerroMin);
            const double k = j < 3 ? c->campo.kInizio : c->campo.kFine;
            c->piano = {k, c->campo.c(k)};
            double mx = 0.0, my = 0.0;
            c->integraStrisce(tn[j], mx, my);
            CalcSl::ruotaInverso(mx, my, std::cos(rot), std::sin(rot), tmx[j], tmy[j]);
        }
        for (int ia = 0; ia < 36; ++ia) {
            for (double n : {-250000.0, -100000.0, -20000.0, 20000.0, 80000.0}) {
                const double phi = ia * pi / 18.0 - pi + 0.01, m = 2000000.0;
                const double mx = m * std::cos(phi), my = m * std::sin(phi);
                const double scala = std::max(std::fabs(std::trunc(m)), std::fabs(std::trunc(-n)));
                const double p = -n / scala, q = m / scala;
                double g[4];
                for (int j = 0; j < 4; ++j)
                    g[j] = q * tn[j] + p * (tmx[j] * std::cos(phi) + tmy[j] * std::sin(phi));
                int primo = 0, atteso = 0;
                for (int j = 1; j < 4 && atteso == 0; ++j) {
                    if (g[j] * g[j - 1] >= 0.0) continue;
                    const double t = g[j - 1] / (g[j - 1] - g[j]);
                    const double nP = tn[j - 1] + t * (tn[j] - tn[j - 1]);
                    const double mP = (tmx[j - 1] + t * (tmx[j] - tmx[j - 1])) * std::cos(phi) +
                                      (tmy[j - 1] + t * (tmy[j] - tmy[j - 1])) * std::sin(phi);
                    if (primo == 0) primo = j;
                    if (nP * n + mP * m > 0.0) atteso = j;
                }
                // Only the rays whose first crossing lies on the far side:
                // with a crossing on the acting side further on, or with none
                // (then the first crossing is taken).
                if (primo == 0 || atteso == primo) continue;
                ++(atteso != 0 ? oltre : soloOpposto);
                double k = 0.0, cc = 0.0;
                ASSERT_EQ(c->resistenzaInclinata(mx, my, n, theta, std::cos(phi), std::sin(phi), p, q, k, cc),
                          1)
                    << theta << " " << phi << " " << n;
                EXPECT_EQ(c->campoTrovato, atteso != 0 ? atteso : primo) << theta << " " << phi << " " << n;
            }
        }
    }
    // Both cases this test is about must be met, or it would prove nothing.
    EXPECT_GT(oltre, 0);
    EXPECT_GT(soloOpposto, 0);
}

// A tee with holes, unsymmetric about x: its pure-tension and pure-compression
// resultants carry moments, the resisting direction turns fast with the
// inclination, and the boundary meets the line of the ray on the far side of the
// origin first. Of a spread of 300 combinations at most one is left without a
// resisting point (its resisting direction jumps across the acting one); every
// other resisting point lies on its own ray (same side, same moment direction
// within the 0.01 rad of the search) and its factor is NR / N.
TEST_F(CalcSlResistenzaTest, UnsymmetricTeeFindsItsRays) {
    job.sezioneTForata();
    job.combinazioniSparse(300, -300000.0, 340000.0, 4000000.0, 2000000.0);
    auto c = calcolo();
    int cercate = 0, perse = 0;
    for (int i = 0; i < job.slu.numComb; ++i) {
        const double n = c->sollSlu->n[i], mx = c->sollSlu->mx[i], my = c->sollSlu->my[i];
        if (n > c->nrt * 0.999 || n < -385000.0) continue;  // beyond the axial limits: no search
        double t = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        const double f = c->calcResistenzaDeviata(i, t, nulli, trovato);
        ++cercate;
        if (trovato == 0) {
            ++perse;
            continue;
        }
        const double dir =
            std::remainder(std::atan2(c->myRes, c->mxRes) - std::atan2(my, mx), 2.0 * std::numbers::pi);
        EXPECT_LT(std::fabs(dir), 0.0101) << i;
        EXPECT_GT(c->nRes * n + c->mxRes * mx + c->myRes * my, 0.0) << i;
        if (std::fabs(n) > 1000.0) {
            EXPECT_NEAR(c->nRes / n, f, f * 2e-3) << i << " N " << n << " Mx " << mx << " My " << my;
        }
    }
    EXPECT_GT(cercate, 250);
    EXPECT_LE(perse, 1) << cercate;
}

}  // namespace

namespace {

// The pure-compression point comes from the uniform strain exactly: turning a
// circle's polygon and its bars leaves its N unchanged and its moment the same
// size (the strips used to move N by 1e-4 of itself).
TEST(CalcSlPuntiAssiali, PureCompressionDoesNotMoveWhenTheCircleTurns) {
    double nRif = 0.0, mRif = 0.0;
    for (double gradi : {0.0, 7.0, 45.0, 100.0}) {
        SCOPED_TRACE(gradi);
        LavoroProva job;
        job.cerchio(25.0);
        job.ferri.numFerri = 0;
        for (int k = 0; k < 7; ++k)
            job.ferro(20.0 * std::cos(k * 0.9), 20.0 * std::sin(k * 0.9), 16.0 + 2.0 * (k % 2));
        job.forma.ruota(gradi);
        job.ferri.ruota(gradi);
        const LavoroCalcolo l = job.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        double mxT, myT, nT, mxC, myC, nC;
        c.puntiAssiali(mxT, myT, nT, mxC, myC, nC);
        if (gradi == 0.0) {
            nRif = nC;
            mRif = std::hypot(mxC, myC);
            // Hand value: -f2 A of the polygon plus the bars at -fyd - Eh 0.002.
            double as = 0.0;
            for (int j = 0; j < job.ferri.numFerri; ++j) as += job.ferri.aree[static_cast<std::size_t>(j)];
            EXPECT_NEAR(nC, -job.mat.f2 * c.areaContorno - as * (job.mat.fyd + c.pendenzaIncrudimento * 0.002),
                        std::fabs(nC) * 1e-12);
        }
        EXPECT_NEAR(nC, nRif, std::fabs(nRif) * 1e-12);
        EXPECT_NEAR(std::hypot(mxC, myC), mRif, mRif * 1e-9);
    }
}

}  // namespace

namespace {

// American family (ACI 318-08 9.3.2): the factor is phi times the ratio of the
// resisting to the acting vector, phi of the largest bar strain et of the plane
// found: 0.65 tied (0.75 spiral) up to the yield strain ety, 0.90 from 0.005,
// and linear between, rising with et: phi = 0.65 + 0.25 (et - ety) / (0.005 - ety).
// The compressions are chosen so that et falls well inside the transition and
// away from its middle, where a reversed interpolation would give other values.
TEST(CalcSlPhiTest, TransitionPhiRisesWithTheTensileStrain) {
    const struct {
        int spirale;
        double phiC;
    } membri[] = {{0, 0.65}, {1, 0.75}};
    for (const auto& m : membri) {
        for (double n : {-55000.0, -65000.0}) {
            SCOPED_TRACE(std::to_string(m.spirale) + " " + std::to_string(n));
            LavoroProva prova;
            prova.materialeAci();
            prova.opzioni.opzioneCalcolo = m.spirale;
            prova.mat.phiTrazione = 0.9;
            prova.mat.phiStaffe = 0.65;
            prova.mat.phiSpirale = 0.75;
            prova.mat.epsTy = 0.002;
            prova.mat.epsTt = 0.005;
            prova.ferriRettangolo(3, 16.0, 4.0);
            prova.combinazione(n, 1500000.0, 0.0);
            const LavoroCalcolo l = prova.lavoro();
            CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
            double t = 0.0;
            std::uint8_t nulli = 0, trovato = 0;
            const double f = c.calcResistenzaDeviata(0, t, nulli, trovato);
            ASSERT_EQ(trovato, 1);
            double et = -1.0;
            for (int j = 0; j < prova.ferri.numFerri; ++j) et = std::max(et, c.epsFerri[j]);
            const double quota = (et - 0.002) / (0.005 - 0.002);
            ASSERT_GT(quota, 0.05);
            ASSERT_LT(quota, 0.95);
            ASSERT_GT(std::fabs(quota - 0.5), 0.05);
            const double phi = m.phiC + (0.9 - m.phiC) * quota;
            EXPECT_NEAR(c.phiR, phi, 1e-12);
            const RisulSez2& r = prova.risultati;
            EXPECT_NEAR(f, phi * r.moduloRComb[0] / r.moduloSComb[0], 1e-12);
        }
    }
}

}  // namespace
