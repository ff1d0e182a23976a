// Limit-state shear and stirrups of the American family against hand
// calculations of ACI 318-08: Vc by (11-3), (11-4), (11-7), (11-8); the
// no-reinforcement limit of 11.4.6.1; Vs = Vu / phi - Vc (11-1, 11-2) and its
// limit 0.66 sqrt(fc') bw d (11.4.7.9); Av/s = Vs / (fyt d) (11-15); the
// minimums of 11.4.6.3; the pitch limits of 11.4.5.1 and 11.4.5.3 and the
// column ties of 7.10.5.2. Code 200 (CIRSOC 201-05) writes the same
// constants as fractions (2/3, 1/6, 1/16 ...).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/CalcSl.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Normativa.h"
#include "model/GeneratoriForma.h"
#include "tests/engine/LavoroProva.h"

namespace {

// 30 x 50 with 3 + 3 phi16 at 4 cm cover: bar centres 4.8 cm from the faces.
constexpr double kD = 50.0 - 4.8;
constexpr double kBw = 30.0;
constexpr double kMPa = 0.0981;        // kg/cm2 -> MPa
constexpr double kKg = 0.1019367991845056;  // N -> kg

class CalcSlTaglioAciTest : public ::testing::Test {
  protected:
    void SetUp() override {
        job.ferriRettangolo(3, 16.0, 4.0);
        job.materialeAci();
        job.mat.leggeCls = 0;
        job.mat.phiTrazione = 0.9;
        job.mat.phiStaffe = 0.65;
        job.mat.phiSpirale = 0.75;
        job.mat.epsTy = 0.002;
        job.mat.epsTt = 0.005;
        job.mat.phiTaglioTorsione = 0.75;
        job.mat.fyds = 4200.0;
        job.mat.lambdaCls = 1.0;
        job.mat.fctSpecificato = 0;
        job.opzioni.formGenCorte = 0;
    }
    std::unique_ptr<CalcSl> verifica(int progettoStaffe = 1) {
        auto c = job.calcoloSl();
        EXPECT_EQ(c->_verificheNew(0, progettoStaffe), 1);
        return c;
    }
    // sqrt(fc') in MPa of f'c = 280 kg/cm2 (27.47 MPa): 5.241.
    static double radFc() { return std::sqrt(280.0 * kMPa); }
    // (11-3): Vc = 0.17 lambda sqrt(fc') bw d, in kg.
    static double vcSemplice(double k = 0.17) { return k * radFc() * kBw * kD * 100.0 * kKg; }
    LavoroProva job;
    RisulSez2& r = job.risultati;
};

}  // namespace

// One table over the four codes of the family.
TEST(CostantiACITest, PerCode) {
    struct Caso {
        int norma;
        double kVs, kV, kN, kRho, kV0, kS3, kS2, smax, diametri, kR, kT, kL, kL2;
    };
    const Caso casi[] = {
        {kNormaACI318_05, 0.66, 0.17, 0.29, 17.0, 0.16, 0.062, 0.35, 60.0, 16.0, 0.33, 0.083, 0.42, 0.175},
        {kNormaACI318_08, 0.66, 0.17, 0.29, 17.0, 0.16, 0.062, 0.35, 60.0, 16.0, 0.33, 0.083, 0.42, 0.175},
        {kNormaCIRSOC201, 2.0 / 3.0, 1.0 / 6.0, 0.3, 120.0 / 7.0, 1.0 / 7.0, 1.0 / 16.0, 0.33, 40.0, 12.0, 1.0 / 3.0,
         1.0 / 12.0, 5.0 / 12.0, 1.0 / 6.0},
        {kNormaNCh430, 2.0 / 3.0, 1.0 / 6.0, 0.3, 120.0 / 7.0, 1.0 / 7.0, 1.0 / 16.0, 0.33, 60.0, 16.0, 1.0 / 3.0,
         1.0 / 12.0, 5.0 / 12.0, 1.0 / 6.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.norma);
        const CostantiACI k = costantiACI(c.norma);
        EXPECT_DOUBLE_EQ(k.kVs, c.kVs);
        EXPECT_DOUBLE_EQ(k.kV, c.kV);
        EXPECT_DOUBLE_EQ(k.kN, c.kN);
        EXPECT_DOUBLE_EQ(k.kRho, c.kRho);
        EXPECT_DOUBLE_EQ(k.kV0, c.kV0);
        EXPECT_DOUBLE_EQ(k.kS3, c.kS3);
        EXPECT_DOUBLE_EQ(k.kS2, c.kS2);
        EXPECT_DOUBLE_EQ(k.passoMassimo, c.smax);
        EXPECT_DOUBLE_EQ(k.diametriPilastro, c.diametri);
        EXPECT_DOUBLE_EQ(k.kR, c.kR);
        EXPECT_DOUBLE_EQ(k.kT, c.kT);
        EXPECT_DOUBLE_EQ(k.kL, c.kL);
        EXPECT_DOUBLE_EQ(k.kL2, c.kL2);
    }
}

// The 30 x 50 beam under ACI 318-08, Mx = 8 t m, Vu = 30 t, simplified
// formulas, stirrups phi8 with two legs, designed. By hand:
//   sqrt(fc') = sqrt(27.47) = 5.241 MPa; B = 300 x 452 = 135600 mm2;
//   Vc = 0.17 x 5.241 x 135600 = 120816 N = 12315 kg;
//   Vs = 30000 / 0.75 - 12315 = 27685 kg <= Vs,max = 0.66 x 5.241 x 135600 N = 47812 kg;
//   Av/s = 27685 x 100 / (4200 x 45.2) + 0.01 = 14.59 cm2/m;
//   Vs > 0.33 sqrt(fc') bw d = 23906 kg: smax = 60 / 2 = 30, d / 4 = 11.3;
//   s = 2 x 100 x 0.503 / 14.59 = 6.89 cm; As = 14.59 cm2/m.
TEST_F(CalcSlTaglioAciTest, BeamEndToEndAgainstHandValues) {
    job.combinazione(0.0, 8e5, 0.0, 0.0, 30000.0, 0.0);
    verifica();
    EXPECT_GE(r.fattSicurezza, 1.0);
    EXPECT_EQ(r.combTaglio, 1);
    EXPECT_NEAR(r.radFc, radFc() / kMPa, 1e-6);
    EXPECT_NEAR(radFc(), 5.241, 1e-3);
    const double vc = vcSemplice();
    EXPECT_NEAR(vc, 12315.0, 1.0);
    EXPECT_NEAR(r.vResCls, vc, 1e-6 * vc);
    EXPECT_NEAR(r.vS, 30000.0 / 0.75 - vc, 1e-6 * vc);
    EXPECT_NEAR(r.vSMax, 0.66 * radFc() * kBw * kD * 100.0 * kKg, 1e-3);
    EXPECT_EQ(r.esitoTaglio, 1);
    EXPECT_EQ(r.armTaglioNonNec, 0);
    const double av = (30000.0 / 0.75 - vc) * 100.0 / (4200.0 * kD) + 0.01;
    EXPECT_NEAR(av, 14.59, 0.01);
    EXPECT_NEAR(r.avS, av, 1e-9 * av);
    EXPECT_EQ(r.nBracci, 2);
    EXPECT_DOUBLE_EQ(r.passo12Diam, 30.0);
    const double a1 = areaDaDiametro(8.0);
    EXPECT_NEAR(r.passoStaffe, 2.0 * 100.0 * a1 / av, 1e-9);
    EXPECT_NEAR(r.passoStaffe, 6.89, 0.01);
    EXPECT_NEAR(r.asStaffe, av, 1e-9 * av);
}

// A shear across the plane of bending is checked in its own direction, never
// dropped, as under the Italian codes: the Vc, Vs and Av/s formulas of ACI
// 318-08 11.2-11.4 act on the shear in the plane of the web width bw and the
// depth d, so each component takes its own. The 30 x 50 beam bent by
// Mx = 8 t m (neutral axis along x) under Ty = 1 t and Tx = 20 t: Tx is
// checked along x, with d = 15 + 10.2 = 25.2 cm (the outer bars 4.8 cm from
// the sides) and bw = 50 cm. By hand, B = 500 x 252 = 126000 mm2;
//   Vc = 0.17 x 5.241 x 126000 = 112263 N = 11444 kg;
//   Vs = 20000 / 0.75 - 11444 = 15223 kg <= 0.66 x 5.241 x 126000 N = 44428 kg;
//   Av/s = 15223 x 100 / (4200 x 25.2) + 0.01 = 14.39 cm2/m,
// where the in-plane shear of 1 t alone (Vu <= 0.5 phi Vc) needed no shear
// reinforcement. The in-plane shear stays beside it.
TEST_F(CalcSlTaglioAciTest, AShearAcrossThePlaneOfBendingIsCheckedInItsOwnDirection) {
    job.combinazione(0.0, 8e5, 0.0, 20000.0, 1000.0, 0.0);
    verifica();
    constexpr double kDAltra = 25.2, kBwAltra = 50.0;
    const double vc = 0.17 * radFc() * kBwAltra * kDAltra * 100.0 * kKg;
    EXPECT_NEAR(vc, 11444.0, 1.0);
    EXPECT_NEAR(r.vEd, 20000.0, 1e-6);
    EXPECT_NEAR(r.dTaglio, kDAltra, 1e-9);
    EXPECT_NEAR(r.bw, kBwAltra, 1e-9);
    EXPECT_NEAR(r.vResCls, vc, 1e-6 * vc);
    EXPECT_EQ(r.armTaglioNonNec, 0);
    EXPECT_EQ(r.esitoTaglio, 1);
    const double av = (20000.0 / 0.75 - vc) * 100.0 / (4200.0 * kDAltra) + 0.01;
    EXPECT_NEAR(av, 14.39, 0.01);
    EXPECT_NEAR(r.avS, av, 1e-9 * av);
    EXPECT_NEAR(r.dStaffe, kDAltra, 1e-9);
    // The in-plane component, beside it.
    EXPECT_NEAR(r.vTaglioAltra, 1000.0, 1e-6);
    EXPECT_NEAR(r.dTaglioAltra, kD, 1e-9);
    EXPECT_NEAR(r.bwTaglioAltra, kBw, 1e-9);
    // The stirrups are designed for it: 2 x 0.503 x 100 / 14.39 = 6.99 cm.
    ASSERT_GT(r.nBracci, 0);
    EXPECT_NEAR(r.passoStaffe, std::min(r.nBracci * 100.0 * areaDaDiametro(8.0) / av, kDAltra / 2.0), 1e-9);
}

// Vc by axial force (simplified): compression (11-4) and tension (11-8).
TEST_F(CalcSlTaglioAciTest, AxialForceInTheSimplifiedVc) {
    const double ag = 30.0 * 50.0;
    struct Caso {
        double n;
        double vc;
    };
    const Caso casi[] = {
        {-150000.0, vcSemplice() * (1.0 + 150000.0 / (14.0 * ag) * kMPa)},
        {20000.0, vcSemplice() * (1.0 - 0.29 * 20000.0 / ag * kMPa)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.combinazione(c.n, 1e6, 0.0, 0.0, 8000.0, 0.0);
        verifica();
        EXPECT_EQ(r.combTaglio, 1);
        EXPECT_NEAR(r.vResCls, c.vc, 1e-6 * vcSemplice());
    }
}

// Detailed formulas in compression with Mm < 0: Vc = Vc1 (11-7) =
// 0.29 sqrt(fc') bw d sqrt(1 + 0.29 Nu / Ag).
TEST_F(CalcSlTaglioAciTest, DetailedCompressionWithNegativeMm) {
    job.opzioni.formGenCorte = 1;
    const double nu = 100000.0, ag = 1500.0;
    job.combinazione(-nu, 1e5, 0.0, 0.0, 8000.0, 0.0);
    verifica();
    EXPECT_LT(r.mMTaglio, 0.0);
    const double vc1 = 0.29 * radFc() * kBw * kD * 100.0 * std::sqrt(1.0 + 0.29 * nu / ag * kMPa) * kKg;
    EXPECT_NEAR(r.vC1, vc1, 1e-6 * vc1);
    EXPECT_NEAR(r.vResCls, vc1, 1e-6 * vc1);
}

// sqrt(fc') capped at 8.3 MPa only with the flag; lambda from fct never above 1.
TEST_F(CalcSlTaglioAciTest, RootCapAndLambda) {
    job.mat.fck = 1000.0;  // 98.1 MPa: sqrt = 9.90
    for (const int cap : {0, 1}) {
        SCOPED_TRACE(cap);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.mat.limiteRadiceFc = static_cast<std::uint8_t>(cap);
        job.combinazione(0.0, 1e6, 0.0, 0.0, 8000.0, 0.0);
        verifica();
        const double atteso = cap != 0 ? 8.3 : std::sqrt(1000.0 * kMPa);
        EXPECT_NEAR(r.radFc * kMPa, atteso, 1e-9);
        EXPECT_NEAR(r.vResCls, 0.17 * atteso * kBw * kD * 100.0 * kKg, 1e-6);
    }
    struct CasoL {
        double fct, lambda;
    };
    job.mat.fck = 280.0;
    job.mat.fctSpecificato = 1;
    for (const CasoL& c : {CasoL{60.0, 1.0}, CasoL{20.0, 20.0 * kMPa * 1.8 / std::sqrt(280.0 * kMPa)}}) {
        SCOPED_TRACE(c.fct);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.mat.fctd = c.fct;
        job.combinazione(0.0, 1e6, 0.0, 0.0, 8000.0, 0.0);
        verifica();
        EXPECT_NEAR(r.lambdaCls, c.lambda, 1e-12);
        EXPECT_LE(r.lambdaCls, 1.0);
    }
}

// Vu <= 0.5 phi Vc: no reinforcement needed and, in a beam, no stirrup
// design; with "always reinforce" the minimums of 11.4.6.3 give the pitch
// (0.35 bw s / fyt governs 0.062 sqrt(fc') bw s / fyt at 5.241 MPa), bounded by d / 2.
// Vs > Vs,max: -3 and no stirrups.
TEST_F(CalcSlTaglioAciTest, NoReinforcementAndStrutLimit) {
    job.combinazione(0.0, 1e6, 0.0, 0.0, 0.55 * 0.75 * vcSemplice(), 0.0);
    verifica();
    EXPECT_EQ(r.armTaglioNonNec, 0);
    EXPECT_GT(r.passoStaffe, 0.0);

    r = RisulSez2{};
    job.slu.numComb = 0;
    job.combinazione(0.0, 1e6, 0.0, 0.0, 0.45 * 0.75 * vcSemplice(), 0.0);
    verifica();
    EXPECT_EQ(r.armTaglioNonNec, 1);
    EXPECT_EQ(r.passoStaffe, 0.0);

    r = RisulSez2{};
    job.opzioni.armaSempreTg = 1;
    verifica();
    EXPECT_EQ(r.armTaglioNonNec, 0);
    const double m2 = 0.35 * kBw * 100.0 / (4200.0 * kMPa);
    EXPECT_NEAR(r.passoStaffe, std::min(2.0 * 100.0 * areaDaDiametro(8.0) / m2, kD / 2.0), 1e-9);
    EXPECT_DOUBLE_EQ(r.passo12Diam, 60.0);

    r = RisulSez2{};
    job.opzioni.armaSempreTg = 0;
    job.slu.numComb = 0;
    const double vsMax = 0.66 * radFc() * kBw * kD * 100.0 * kKg;
    job.combinazione(0.0, 1e6, 0.0, 0.0, 0.75 * (vcSemplice() + 1.01 * vsMax), 0.0);
    verifica();
    EXPECT_EQ(r.esitoTaglio, -3);
    EXPECT_EQ(r.passoStaffe, 0.0);
}

// smax: 60 cm (40 for code 200) while Vs <= 0.33 sqrt(fc') bw d, halved
// beyond; the pitch limit d / 2 = 22.6 governs below, so a large stirrup
// (phi 14) shows smax / 2 above.
TEST_F(CalcSlTaglioAciTest, LargestPitchAndHalving) {
    struct Caso {
        int norma;
        double quotaVs;  // Vs over 0.33 sqrt(fc') bw d
        double smax;
    };
    const Caso casi[] = {
        {kNormaACI318_08, 0.5, 60.0}, {kNormaACI318_08, 1.5, 30.0},
        {kNormaCIRSOC201, 0.5, 40.0}, {kNormaCIRSOC201, 1.5, 20.0},
        {kNormaNCh430, 1.5, 30.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.norma << " " << c.quotaVs);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.opzioni.norma = c.norma;
        job.arma.diamStaffe = 14.0;
        const double kv = c.norma == kNormaACI318_08 ? 0.17 : 1.0 / 6.0;
        const double vs = c.quotaVs * 0.33 * (radFc() / kMPa) * kBw * kD;
        job.combinazione(0.0, 1e6, 0.0, 0.0, 0.75 * (vcSemplice(kv) + vs), 0.0);
        verifica();
        EXPECT_DOUBLE_EQ(r.passo12Diam, c.smax);
        if (c.quotaVs > 1.0) { EXPECT_NEAR(r.passoStaffe, std::min(c.smax, kD / 4.0) , 1e-9); }
    }
}

// A column without shear: the ties of 7.10.5.2, 16 bar diameters (12 for
// code 200), 48 tie diameters, the least dimension.
TEST_F(CalcSlTaglioAciTest, ColumnTieLimits) {
    struct Caso {
        int norma;
        double passo;
    };
    for (const Caso& c : {Caso{kNormaACI318_05, 16.0 * 1.6}, Caso{kNormaACI318_08, 16.0 * 1.6},
                          Caso{kNormaCIRSOC201, 12.0 * 1.6}, Caso{kNormaNCh430, 16.0 * 1.6}}) {
        SCOPED_TRACE(c.norma);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.opzioni.norma = c.norma;
        job.opzioni.elemCostr = 0;
        job.combinazione(-50000.0, 1e6, 0.0, 0.0, 0.0, 0.0);
        verifica();
        EXPECT_NEAR(r.diamMinLong, 1.6, 1e-9);
        EXPECT_NEAR(r.passoStaffe, c.passo, 1e-9);
    }
}

// The fallback web width and depth of a missing value.
TEST_F(CalcSlTaglioAciTest, FallbackWidthAndDepth) {
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    double bw = 0.0, d = 0.0;
    c.completaBwD(0.0, 0.0, bw, d);
    EXPECT_DOUBLE_EQ(bw, 30.0);  // min(b, h) of the rectangle
    EXPECT_DOUBLE_EQ(d, 47.0);   // h - 3 without an effective depth
    c.completaBwD(25.0, 40.0, bw, d);
    EXPECT_DOUBLE_EQ(bw, 25.0);
    EXPECT_DOUBLE_EQ(d, 40.0);
}

// Torsion of the solid 30 x 50 beam (ACI 318-08 11.5): Acp = 150000 mm2,
// Pcp = 1600 mm; Tcr / 4 = 0.083 phi sqrt(fc') Acp^2 / Pcp = 0.083 x 0.75 x
// 5.241 x 150000^2 / 1600 = 4.59e6 N mm (46.8 t cm). Mt = 2 t m is considered
// (either sign, the same results): tau = sqrt(tauv^2 + (Tu ph / 1.7 Aoh^2)^2)
// (11-18), At / s = Tu / (phi 2 Ao fyt) with Ao = 0.85 Aoh (11-21);
// Mt = 0.3 t m stays below the threshold.
TEST_F(CalcSlTaglioAciTest, SolidBeamTorsion) {
    const double tcr4 = 0.083 * 0.75 * radFc() * 150000.0 * 150000.0 / 1600.0;
    EXPECT_NEAR(tcr4, 4.59e6, 0.01e6);
    for (const double mt : {2e5, -2e5}) {
        SCOPED_TRACE(mt);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.combinazione(0.0, 5e5, 0.0, 0.0, 8000.0, mt);
        verifica();
        EXPECT_EQ(r.torsioneConsiderata, 1);
        EXPECT_EQ(r.combTorsione, 1);
        EXPECT_NEAR(r.aCp, 1500.0, 1e-9);
        EXPECT_NEAR(r.pCp, 160.0, 1e-9);
        EXPECT_EQ(r.sezionePiena, 1);
        EXPECT_NEAR(r.tCr4, tcr4 * kKg * 0.1, 1e-6);
        const double tu = 2e5 / kKg * 10.0;  // N mm
        EXPECT_NEAR(r.tRifACI, 2e5, 1e-6);
        const double aoh = r.aOh * 100.0, ph = r.pH * 10.0;
        EXPECT_GT(aoh, 0.0);
        EXPECT_LT(aoh, 150000.0);
        const double b = kBw * kD * 100.0;
        const double tauV = 8000.0 / kKg / b, tauT = tu * ph / (1.7 * aoh * aoh);
        EXPECT_NEAR(r.tensTors, std::hypot(tauV, tauT), 1e-9);
        const double fyt = 4200.0 * kMPa;
        EXPECT_NEAR(r.asTorsione, tu / (0.75 * 2.0 * 0.85 * aoh * fyt) * 10.0, 1e-9);
        EXPECT_EQ(r.esitoTorsione, 1);
    }
    r = RisulSez2{};
    job.slu.numComb = 0;
    job.combinazione(0.0, 5e5, 0.0, 0.0, 8000.0, 3e4);
    verifica();
    EXPECT_EQ(r.torsioneConsiderata, 0);
    EXPECT_EQ(r.asTorsione, 0.0);
}

// The axial factor of the torsion threshold, ACI 318-08 11.5.1(a):
// Tcr/4 x sqrt(1 + Nu / (0.33 Ag lambda sqrt(fc'))), Nu positive in
// compression. 0.33 x 150000 x 5.241 = 259430 N: a tension of 10 t (98100 N)
// gives sqrt(1 - 0.378) = 0.789; 30 t (294300 N) would take the root below
// zero, and the factor stays 0 (the threshold vanishes, the torsion is
// considered) with no undefined number reaching the results.
TEST_F(CalcSlTaglioAciTest, AxialFactorOfTheTorsionThresholdInTension) {
    const double tcr4 = 0.083 * 0.75 * radFc() * 150000.0 * 150000.0 / 1600.0;  // N mm, no axial force
    const double base = 0.33 * 150000.0 * radFc();
    struct Caso {
        double n;  // engine sign: tension positive
        double fattore;
        bool considerata;  // Tu = 3e4 kg cm = 2.94e6 N mm against the threshold
    };
    const Caso casi[] = {
        {0.0, 1.0, false},
        {-50000.0, std::sqrt(1.0 + 50000.0 / kKg / base), false},
        {10000.0, std::sqrt(1.0 - 10000.0 / kKg / base), false},
        {30000.0, 0.0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.combinazione(c.n, 5e5, 0.0, 0.0, 8000.0, 3e4);
        verifica();
        ASSERT_EQ(r.combTorsione, 1);
        EXPECT_TRUE(std::isfinite(r.tCr4));
        EXPECT_NEAR(r.tCr4, tcr4 * c.fattore * kKg * 0.1, 1e-6 * tcr4 * kKg * 0.1 + 1e-9);
        EXPECT_EQ(r.torsioneConsiderata, c.considerata ? 1 : 0);
        EXPECT_TRUE(std::isfinite(r.tensTors));
    }
}

// A ring under torsion alone, ACI 318-08 11.5.3.1 and 11.5.3.3: with a thin
// wall (Aoh / ph, half the radius of the stirrup line, above t) the stress is
// Tu / (1.7 Aoh t), with a thick one Tu ph / (1.7 Aoh^2); both hollow. A solid
// circle of the same size takes the root of the sum of squares (here the
// torsion term alone). Tu = 2 t m = 2e5 x 9.81 x 10 N mm.
TEST_F(CalcSlTaglioAciTest, ThinAndThickRingAgainstSolidSection) {
    struct Caso {
        const char* nome;
        int tipo;
        double raggio, spessore;
        bool sottile;
    };
    const Caso casi[] = {
        {"thin ring: R 50, t 8 (Aoh / ph about 233 mm > 80 mm)", TipoForma::CircolareCava, 50.0, 8.0, true},
        {"thick ring: R 30, t 20 (Aoh / ph about 133 mm < 200 mm)", TipoForma::CircolareCava, 30.0, 20.0, false},
        {"solid circle R 30", TipoForma::Circolare, 30.0, 0.0, false},
    };
    const double tu = 2e5 / kKg * 10.0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.forma.tipoForma = c.tipo;
        job.forma.base = c.raggio;
        job.forma.spessore = c.spessore;
        if (c.tipo == TipoForma::CircolareCava)
            ASSERT_EQ(generaCorona(job.forma), 1);
        else
            generaCerchio(job.forma);
        job.ferri.numFerri = 0;
        const double rb = c.raggio - 5.0;
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4.0;
            job.ferro(rb * std::cos(a), rb * std::sin(a), 16.0);
        }
        job.combinazione(-10000.0, 2e5, 0.0, 0.0, 0.0, 2e5);
        verifica();
        ASSERT_EQ(r.combTorsione, 1);
        ASSERT_EQ(r.torsioneConsiderata, 1);
        const double aoh = r.aOh * 100.0, ph = r.pH * 10.0;
        ASSERT_GT(aoh, 0.0);
        const bool cava = c.tipo == TipoForma::CircolareCava;
        EXPECT_EQ(r.sezionePiena, cava ? 0 : 1);
        if (cava) { EXPECT_EQ(aoh / ph > 10.0 * c.spessore, c.sottile); }
        EXPECT_DOUBLE_EQ(r.bTors, c.sottile ? c.spessore : 0.0);
        const double tauT = c.sottile ? tu / (1.7 * aoh * 10.0 * c.spessore) : tu * ph / (1.7 * aoh * aoh);
        EXPECT_NEAR(r.tensTors, tauT, 1e-9 * tauT);
        if (cava) { EXPECT_NEAR(r.aCp, std::numbers::pi * c.raggio * c.raggio, 0.01 * r.aCp); }
    }
}

// Torsion redistributed (ACI 318-08 11.5.2.2): Tu,red = 0.33 phi lambda
// sqrt(fc') Acp^2 / Pcp = 0.33 x 0.75 x 5.241 x 150000^2 / 1600 = 18.24e6 N mm
// stands in for a larger Tu (3 t m = 29.43e6 N mm) in the threshold and the
// steel; without the option Tu itself is used.
TEST_F(CalcSlTaglioAciTest, RedistributedTorsion) {
    const double tuRed = 0.33 * 0.75 * radFc() * 150000.0 * 150000.0 / 1600.0;
    EXPECT_NEAR(tuRed, 18.24e6, 0.01e6);
    const double tu = 3e5 / kKg * 10.0;
    const double fyt = 4200.0 * kMPa;
    for (const int redis : {0, 1}) {
        SCOPED_TRACE(redis);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.opzioni.redisTors = static_cast<std::uint8_t>(redis);
        job.combinazione(0.0, 5e5, 0.0, 0.0, 8000.0, 3e5);
        verifica();
        ASSERT_EQ(r.torsioneConsiderata, 1);
        ASSERT_EQ(r.esitoTorsione, 1);
        const double usato = redis ? tuRed : tu;
        EXPECT_NEAR(r.tRifACI, usato * kKg * 0.1, 1e-6 * usato);
        if (redis) { EXPECT_NEAR(r.tuRed, tuRed * kKg * 0.1, 1e-6 * tuRed); }
        const double aoh = r.aOh * 100.0;
        EXPECT_NEAR(r.asTorsione, usato / (0.75 * 2.0 * 0.85 * aoh * fyt) * 10.0, 1e-9 * r.asTorsione);
    }
}

// A given pitch outside the design: larger than the smallest limit it fails
// (esitoPassoStaffe 0), within it it stands; the designed pitch never fails.
TEST_F(CalcSlTaglioAciTest, GivenPitchAgainstTheLimits) {
    struct Caso {
        int progetto;
        double passo;
        int esito;
    };
    for (const Caso& c : {Caso{0, 5.0, 1}, Caso{0, 8.0, 0}, Caso{1, 8.0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.progetto << " " << c.passo);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.arma.passoStaffe = c.passo;
        job.combinazione(0.0, 8e5, 0.0, 0.0, 30000.0, 0.0);
        verifica(c.progetto);
        EXPECT_NEAR(r.passoStaffe, 6.89, 0.01);  // the beam above
        EXPECT_EQ(r.esitoPassoStaffe, c.esito);
    }
}
