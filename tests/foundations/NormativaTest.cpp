/*
 * Tests calcolaDaNormativa, which fills 18 concrete properties for a code number, and
 * calcolaAcciaioDaNormativa, which fills the steel properties. Expected values are hand-computed
 * from the clauses cited at each check. Both functions write through reference outputs, so the
 * helpers start every output at kIntatto; a test can then tell a value left unwritten from one
 * computed. Codes fall into families through famigliaNormativa. The DM 96, NTC 2005, NTC 2008 and
 * American families are checked in technical units and SI, and codes outside them must write
 * nothing. RisponditoreTest collects internal reports, and most tests require none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

namespace {

// Outputs left untouched keep this value.
constexpr double kIntatto = -777.0;
// Relative tolerance used by vicino.
constexpr double kRel = 1e-9;

// The 18 outputs of calcolaDaNormativa.
struct Cls {
    // One field per output, in the order calcolaDaNormativa takes them.
    double e = kIntatto, fck = kIntatto, fcd = kIntatto, fcm = kIntatto, fctm = kIntatto, fcfm = kIntatto,
           fctk = kIntatto, fctd = kIntatto, f2 = kIntatto, epsCu = kIntatto, epsC0 = kIntatto,
           fbd = kIntatto, coeN = kIntatto, esponente = kIntatto, tensAmmCls = kIntatto, tauC0 = kIntatto,
           tauC1 = kIntatto, tensAmmAcc = kIntatto;
};

// Fields follow the inputs of calcolaDaNormativa in order. classe is the class code, such as 2530
// for C25/30, and alfa defaults to 0.85.
struct Ingresso {
    int norma;
    double rck, rcm, gammaC;
    int tipoAcciaio;
    double fyk;
    int classe;
    double alfa = 0.85;
};

// c is taken by value, so a caller can preset an output the code reads, as the American tests do
// with fck.
Cls calcola(const Ingresso& i, Cls c = {}) {
    calcolaDaNormativa(i.norma, i.rck, i.rcm, i.gammaC, i.tipoAcciaio, i.fyk, i.classe, i.alfa, c.e, c.fck,
                       c.fcd, c.fcm, c.fctm, c.fcfm, c.fctk, c.fctd, c.f2, c.epsCu, c.epsC0, c.fbd, c.coeN,
                       c.esponente, c.tensAmmCls, c.tauC0, c.tauC1, c.tensAmmAcc);
    return c;
}

// The outputs of calcolaAcciaioDaNormativa.
struct Acciaio {
    double fyk = kIntatto, fyd = kIntatto, fyks = kIntatto, fyds = kIntatto, es = kIntatto, epsSu = kIntatto,
           k = kIntatto, coeN = kIntatto, tensAmmAcc = kIntatto, tensAmmStaffe = kIntatto;
};

// Starts from the same untouched values as calcola; no output needs a preset here.
Acciaio calcolaAcciaio(int norma, int barre, int staffe, double gammaS, double rck) {
    Acciaio a;
    calcolaAcciaioDaNormativa(norma, barre, staffe, gammaS, rck, a.fyk, a.fyd, a.fyks, a.fyds, a.es, a.epsSu,
                              a.k, a.coeN, a.tensAmmAcc, a.tensAmmStaffe);
    return a;
}

void vicino(double atteso, double valore, const char* nome) {
    // The band is 1e-9 of the expected value plus 1e-12: 2600 allows about 2.6e-6, and an expected
    // 0 still has a small band.
    EXPECT_NEAR(valore, atteso, std::fabs(atteso) * kRel + 1e-12) << nome;
}

// A stress given in MPa, as the internal value of the unit system.
double mpa(double v) {
    return daMPa(v);
}

class NormativaTest : public ::testing::Test {
  protected:
    RisponditoreTest risponditore;
};

// The family depends on the number alone. 70 is unknown while 71 is American, and 4, right after
// the NTC codes, is unknown.
TEST_F(NormativaTest, Famiglie) {
    struct {
        int norma;
        FamigliaNormativa famiglia;
    } casi[] = {
        {0, FamigliaNormativa::DM96},         {1, FamigliaNormativa::NTC2005},
        {2, FamigliaNormativa::NTC2008},      {3, FamigliaNormativa::NTC2008},
        {35, FamigliaNormativa::Eurocodice2}, {105, FamigliaNormativa::Americana},
        {108, FamigliaNormativa::Americana},  {200, FamigliaNormativa::Americana},
        {300, FamigliaNormativa::Americana},  {71, FamigliaNormativa::Americana},
        {70, FamigliaNormativa::Sconosciuta}, {4, FamigliaNormativa::Sconosciuta},
        {-1, FamigliaNormativa::Sconosciuta},
    };
    for (const auto& c : casi) EXPECT_EQ(famigliaNormativa(c.norma), c.famiglia) << c.norma;
}

// NTC 2008, C25/30 taken as Rck 300 kg/cm2 in technical units (1 MPa = 10 kg/cm2).
TEST_F(NormativaTest, NTC2008Rck300InUnitaTecniche) {
    ImpostaUnita u(kUnitaTecniche);
    for (int norma : {2, 3}) {
        SCOPED_TRACE(norma);
        // Inputs: Rck 300, Rcm 0, gammaC 1.5, B450C bars with fyk 4500, class C25/30.
        const Cls c = calcola({norma, 300.0, 0.0, 1.5, kB450C, 4500.0, 2530});
        vicino(249.0, c.fck, "fck");                 // 11.2.10.1: fck = 0.83 Rck
        vicino(329.0, c.fcm, "fcm");                 // 11.2.10.1: fcm = fck + 8 MPa = 32.9 MPa
        vicino(314471.6143994348, c.e, "Ec");        // 11.2.10.3: 22000 (32.9 / 10)^0.3 = 31447.16 MPa
        vicino(141.1, c.fcd, "fcd");                 // 4.1.2.1.1.1: 0.85 * 249 / 1.5
        vicino(141.1, c.f2, "f2");                   // f2 = fcd
        vicino(25.58119448166962, c.fctm, "fctm");   // 11.2.10.2: 0.30 * 24.9^(2/3) = 2.558 MPa
        vicino(30.69743337800354, c.fcfm, "fcfm");   // 1.2 fctm
        vicino(17.906836137168735, c.fctk, "fctk");  // 0.7 fctm
        vicino(11.937890758112488, c.fctd, "fctd");  // fctk / 1.5
        vicino(26.860254205753098, c.fbd, "fbd");    // 4.1.2.1.1.4: 2.25 fctk / 1.5
        vicino(0.0035, c.epsCu, "epsCu");
        vicino(0.002, c.epsC0, "epsC0");
        vicino(15.0, c.coeN, "n");
        vicino(93.75, c.tensAmmCls, "sigma_c");        // 0.3125 Rck
        vicino(5.595886292865229, c.tauC0, "tau_c0");  // 0.3125 fctk
        vicino(25.0, c.tauC1, "tau_c1");               // Rck / 12
        vicino(2600.0, c.tensAmmAcc, "sigma_s");       // B450C as FeB44k: 2600 kg/cm2
        // NTC 2008 leaves the parabola exponent unwritten.
        EXPECT_EQ(c.esponente, kIntatto);
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

// The same class in SI: every MPa value of the code is exact.
TEST_F(NormativaTest, NTC2008Rck30MPaInSI) {
    ImpostaUnita u(kUnitaSI);
    // fck 24.9 MPa is 0.83 * 30.
    const Cls c = calcola({2, mpa(30.0), 0.0, 1.5, kB450C, mpa(450.0), 2530});
    vicino(mpa(24.9), c.fck, "fck");
    vicino(mpa(32.9), c.fcm, "fcm");
    vicino(mpa(31447.161439943484), c.e, "Ec");  // 22000 (3.29)^0.3 MPa
    vicino(mpa(0.85 * 24.9 / 1.5), c.fcd, "fcd");
    vicino(mpa(2.558119448166962), c.fctm, "fctm");  // 0.30 * 24.9^(2/3) MPa
    vicino(mpa(0.7 * 2.558119448166962), c.fctk, "fctk");
    vicino(0.3125 * mpa(30.0), c.tensAmmCls, "sigma_c");
    vicino(mpa(255.0), c.tensAmmAcc, "sigma_s");  // 255 MPa
}

// The concrete values take the partial factor of the code, whatever the
// record holds: gammaC 1.6 for code 0 (D.M. 9/1/1996), 1.5 for codes 2 and 3
// (NTC 2008 4.1.2.1.1.1). C25/30 (Rck 300 kg/cm2) with B450C; a record of 1.5
// under code 0 used to give fcd 6.7 % too high.
TEST_F(NormativaTest, GammaCDellaNormaQualunqueSiaIlRecord) {
    ImpostaUnita u(kUnitaTecniche);
    constexpr double fck = 249.0;                // 0.83 Rck
    constexpr double fctkDM = 18.194503271022082;  // 0.7 * 0.58 * 300^(2/3)
    constexpr double fctkNTC = 17.906836137168735;  // 0.7 * 0.30 * 24.9^(2/3) MPa
    struct {
        int norma;
        double gammaRecord;
        double fcd, f2, fctd, fbd;
    } casi[] = {
        {0, 1.5, fck / 1.6, 0.85 * fck / 1.6, fctkDM / 1.6, 2.25 * fctkDM / 1.6},
        {0, 1.6, fck / 1.6, 0.85 * fck / 1.6, fctkDM / 1.6, 2.25 * fctkDM / 1.6},
        {2, 1.5, 0.85 * fck / 1.5, 0.85 * fck / 1.5, fctkNTC / 1.5, 2.25 * fctkNTC / 1.5},
        {2, 1.6, 0.85 * fck / 1.5, 0.85 * fck / 1.5, fctkNTC / 1.5, 2.25 * fctkNTC / 1.5},
        {3, 1.5, 0.85 * fck / 1.5, 0.85 * fck / 1.5, fctkNTC / 1.5, 2.25 * fctkNTC / 1.5},
        {3, 1.6, 0.85 * fck / 1.5, 0.85 * fck / 1.5, fctkNTC / 1.5, 2.25 * fctkNTC / 1.5},
    };
    // The record's gammaC is ignored: code 0 uses 1.6 and codes 2 and 3 use 1.5. Only code 0
    // multiplies fcd by 0.85 to get f2; the NTC codes apply 0.85 inside fcd and set f2 equal to
    // it.
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "norma " << c.norma << " gammaC " << c.gammaRecord);
        // For example, code 2 gives fcd = 0.85 * 249 / 1.5 = 141.1, and code 0 gives 249 / 1.6 =
        // 155.625.
        const Cls v = calcola({c.norma, 300.0, 0.0, c.gammaRecord, kB450C, 4500.0, 2530});
        vicino(fck, v.fck, "fck");
        vicino(c.fcd, v.fcd, "fcd");
        vicino(c.f2, v.f2, "f2");
        vicino(c.fctd, v.fctd, "fctd");
        vicino(c.fbd, v.fbd, "fbd");
    }
    // Out of range or absurd, the record's value changes nothing either.
    for (double gamma : {0.0, 0.05, 1.4, 6.0}) {
        SCOPED_TRACE(gamma);
        // gammaC values of 0, 0.05, 1.4 and 6.0 all give 141.1 under code 2.
        vicino(0.85 * fck / 1.5, calcola({2, 300.0, 0.0, gamma, kB450C, 4500.0, 2530}).fcd, "NTC 2008");
        // Code 0 is run with FeB44k bars (fyk 4400) and must give 155.625 each time.
        vicino(fck / 1.6, calcola({0, 300.0, 0.0, gamma, kFeB44k, 4400.0, 2530}).fcd, "DM 96");
    }
    // Code 1: fcd = Rck / 1.9 without gammaC; fctd and fbd with 1.6.
    const Cls ntc2005 = calcola({1, 300.0, 380.0, 1.5, kFeB44k, 4400.0, 2530});
    // 300 / 1.9 = 157.89; here the 1.6 enters only fctd and fbd.
    vicino(300.0 / 1.9, ntc2005.fcd, "fcd NTC 2005");
    vicino(ntc2005.fctk / 1.6, ntc2005.fctd, "fctd NTC 2005");
    vicino(2.25 * ntc2005.fctk / 1.6, ntc2005.fbd, "fbd NTC 2005");
}

// C50/60 is the last ordinary class; C55/67 takes the high-strength laws.
TEST_F(NormativaTest, NTC2008ClassiOrdinarieEAltaResistenza) {
    ImpostaUnita u(kUnitaTecniche);
    // C50/60: fck = 0.83 * 600 = 498, i.e. 49.8 MPa, still on the ordinary laws with 3.5 and 2 per
    // mille.
    const Cls ordinaria = calcola({2, 600.0, 0.0, 1.5, kB450C, 4500.0, 5060});
    vicino(40.607615030805455, ordinaria.fctm, "fctm C50/60");  // 0.30 * 49.8^(2/3) MPa
    vicino(0.0035, ordinaria.epsCu, "epsCu C50/60");
    vicino(0.002, ordinaria.epsC0, "epsC0 C50/60");

    // Rck 670 gives fck 556.1 and fcm 636.1, i.e. 55.61 and 63.61 MPa, which feed the
    // high-strength formulas checked below.
    const Cls alta = calcola({2, 670.0, 0.0, 1.5, kB450C, 4500.0, 5567});
    vicino(556.1, alta.fck, "fck C55/67");
    vicino(636.1, alta.fcm, "fcm C55/67");
    // 11.2.10.2: fctm = 2.12 ln(1 + 63.61 / 10) MPa (the ordinary law would give 4.37 MPa)
    vicino(42.31935081322327, alta.fctm, "fctm C55/67");
    // EN 1992-1-1 Table 3.1, C55/67: eps_c2 = 2.0 + 0.085 (55.61 - 50)^0.53 = 2.2 per mille,
    // eps_cu2 = 2.6 + 35 ((90 - 55.61) / 100)^4 = 3.1 per mille
    vicino(0.002212016295618647, alta.epsC0, "epsC0 C55/67");
    vicino(0.0030895496536414435, alta.epsCu, "epsCu C55/67");
}

// A high-strength class with an Rck below 50 MPa has no power of a negative base.
TEST_F(NormativaTest, NTC2008AltaResistenzaConRckBassoNonDaNaN) {
    ImpostaUnita u(kUnitaTecniche);
    // Class C55/67 with Rck 400 gives fck 332 (33.2 MPa), below 50 MPa, and epsC0 must fall back
    // to 0.002.
    const Cls c = calcola({2, 400.0, 0.0, 1.5, kB450C, 4500.0, 5567});
    EXPECT_FALSE(std::isnan(c.epsC0));
    vicino(0.002, c.epsC0, "epsC0");
}

// DM 9/1/1996, Rck 300 kg/cm2.
TEST_F(NormativaTest, DM96Rck300) {
    ImpostaUnita u(kUnitaTecniche);
    // The record holds gammaC 0, yet DM 96 uses 1.6, so fcd = 249 / 1.6.
    const Cls c = calcola({0, 300.0, 0.0, 0.0, kFeB44k, 4400.0, 2530});
    vicino(311769.14536239795, c.e, "Ec");      // 2.1.3: 18000 sqrt(300) kg/cm2
    vicino(249.0, c.fck, "fck");                // 0.83 Rck
    vicino(155.625, c.fcd, "fcd");              // 249 / 1.6 (gammaC 0 replaced by 1.6)
    vicino(132.28125, c.f2, "f2");              // 0.85 fcd
    vicino(25.99214753003155, c.fctm, "fctm");  // 2.1.2: 0.58 * 300^(2/3) kg/cm2
    vicino(1.2 * 25.99214753003155, c.fcfm, "fcfm");
    vicino(18.194503271022082, c.fctk, "fctk");
    vicino(11.3715645443888, c.fctd, "fctd");  // fctk / 1.6
    vicino(25.5860202248748, c.fbd, "fbd");    // 2.25 fctk / 1.6
    vicino(0.0035, c.epsCu, "epsCu");
    vicino(0.002, c.epsC0, "epsC0");
    vicino(15.0, c.coeN, "n");
    // The allowable stresses grow linearly with Rck above 150. For example, sigma_c = 60 + 150 / 4
    // = 97.5 and tau_c0 = 4 + 150 / 75 = 6.
    vicino(97.5, c.tensAmmCls, "sigma_c");          // 60 + (300 - 150) / 4
    vicino(6.0, c.tauC0, "tau_c0");                 // 4 + (300 - 150) / 75
    vicino(18.285714285714285, c.tauC1, "tau_c1");  // 14 + (300 - 150) / 35
    vicino(2600.0, c.tensAmmAcc, "sigma_s");        // FeB44k
    // DM 96 writes neither fcm nor the exponent.
    EXPECT_EQ(c.fcm, kIntatto);
    EXPECT_EQ(c.esponente, kIntatto);
}

TEST_F(NormativaTest, DM96Rck30MPaInSI) {
    ImpostaUnita u(kUnitaSI);
    const double rck = mpa(30.0);
    // Bars FeB44k with fyk 430 MPa; the record's gammaC is 1.6.
    const Cls c = calcola({0, rck, 0.0, 1.6, kFeB44k, mpa(430.0), 2530});
    vicino(mpa(31220.185777794468), c.e, "Ec");                   // 2.1.3: 5700 sqrt(30) MPa
    vicino(mpa(2.6068213384352004), c.fctm, "fctm");              // 2.1.2: 0.27 * 30^(2/3) MPa
    // The kg/cm2 formula takes the internal SI Rck as it is, so the expectation repeats that
    // formula instead of converting a technical-unit result.
    vicino(60.0 + (rck - 150.0) / 4.0, c.tensAmmCls, "sigma_c");  // the kg/cm2 formula on the internal Rck
    vicino(mpa(255.0), c.tensAmmAcc, "sigma_s");                  // FeB44k: 255 MPa
}

// NTC 2005, Rck 300 and Rcm 380 kg/cm2.
TEST_F(NormativaTest, NTC2005Rck300) {
    for (int sistema : {kUnitaTecniche, kUnitaSI}) {
        SCOPED_TRACE(sistema);
        ImpostaUnita u(sistema);
        // Rck 30 and Rcm 38 MPa are given in each system's internal units. The Ec and fctm
        // expectations are the same numbers in both systems.
        const double rck = sistema == kUnitaTecniche ? 300.0 : mpa(30.0);
        const double rcm = sistema == kUnitaTecniche ? 380.0 : mpa(38.0);
        const Cls c = calcola({1, rck, rcm, 1.6, kFeB44k, 4400.0, 2530});
        // Ec = 11000 Rcm^(1/3) with Rcm 38 MPa, times 10 in both unit systems
        vicino(369817.29474788596, c.e, "Ec");
        vicino(0.83 * rck, c.fck, "fck");
        vicino(rck / 1.9, c.fcd, "fcd");
        vicino(c.fcd, c.f2, "f2");
        vicino(26.29068276024797, c.fctm, "fctm");  // 0.48 sqrt(30) MPa, times 10
        vicino(0.7 * 26.29068276024797 / 1.6, c.fctd, "fctd");
        vicino(0.3125 * rck, c.tensAmmCls, "sigma_c");
        vicino(rck / 12.0, c.tauC1, "tau_c1");
        // fyk / 1.6 from Rck 25 MPa
        vicino(4400.0 / 1.6, c.tensAmmAcc, "sigma_s");
        // NTC 2005 leaves fcm unwritten.
        EXPECT_EQ(c.fcm, kIntatto);
    }
}

// ACI 318M-08 and the codes of its family, f'c 28 MPa.
TEST_F(NormativaTest, FamigliaAmericanaOrdinaria) {
    for (int sistema : {kUnitaTecniche, kUnitaSI}) {
        ImpostaUnita u(sistema);
        for (int norma : {105, 108, 200, 300}) {
            SCOPED_TRACE(testing::Message() << "norma " << norma << " unita " << sistema);
            // fck is preset because the American codes read f'c from it instead of deriving it
            // from Rck. The check below requires it to come back unchanged.
            Cls prima;
            prima.fck = daMPaSI(28.0);
            // This Rck feeds only the allowable-stress outputs: 0.3125 * 350 = 109.375 and 350 /
            // 12.
            const double rck = 350.0;
            const Cls c = calcola({norma, rck, 0.0, 1.5, kGrado60, daMPaSI(420.0), 2530}, prima);
            vicino(daMPaSI(28.0), c.fck, "f'c read only");
            vicino(0.85 * daMPaSI(28.0), c.fcd, "fcd");  // 10.2.7.1: 0.85 f'c
            vicino(c.fcd, c.f2, "f2");
            vicino(daMPaSI(24870.062324007155), c.e, "Ec");      // 8.5.1: 4700 sqrt(28) MPa
            // fct = sqrt(28) / 1.8 = 2.94 MPa, and fctd equals it; tau_c0 is 0.3125 of it.
            vicino(daMPaSI(2.9397236789606564), c.fctk, "fct");  // 8.6.1: sqrt(28) / 1.8 MPa
            vicino(c.fctk, c.fctd, "fctd");
            vicino(2.0, c.esponente, "exponent");
            vicino(0.002, c.epsC0, "epsC0");
            vicino(0.003, c.epsCu, "epsCu");  // 10.2.3
            vicino(15.0, c.coeN, "n");
            vicino(0.3125 * rck, c.tensAmmCls, "sigma_c");
            vicino(0.3125 * c.fctk, c.tauC0, "tau_c0");
            vicino(rck / 12.0, c.tauC1, "tau_c1");
            vicino(daMPaSI(420.0), c.tensAmmAcc, "sigma_s = fyk");
            // The American path writes none of fcm, fctm, fcfm or fbd.
            for (double v : {c.fcm, c.fctm, c.fcfm, c.fbd}) EXPECT_EQ(v, kIntatto);
        }
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

// f'c 60 MPa takes the parabola of EN 1992-1-1 Table 3.1 (C60/75: n 1.6, 2.3 and 2.9 per mille).
TEST_F(NormativaTest, FamigliaAmericanaAltaResistenza) {
    ImpostaUnita u(kUnitaSI);
    Cls prima;
    prima.fck = daMPaSI(60.0);
    // With f'c 60 MPa, (90 - 60) / 100 = 0.3 and 0.3^4 = 0.0081. The exponent is 1.4 + 23.4 *
    // 0.0081 = 1.58954, and the ultimate strain is 2.6 + 35 * 0.0081 = 2.8835 per mille.
    const Cls c = calcola({108, 700.0, 0.0, 1.5, kGrado60, daMPaSI(420.0), 2530}, prima);
    vicino(1.58954, c.esponente, "n = 1.4 + 23.4 (0.3)^4");
    vicino(0.0022880175327183224, c.epsC0, "eps_c2 = 2.0 + 0.085 * 10^0.53 per mille");
    vicino(0.0028835, c.epsCu, "eps_cu2 = 2.6 + 35 (0.3)^4 per mille");
}

// From the internal 500 kg/cm2 (49.05 MPa) up to 50 MPa the high-strength law
// would raise a negative base to 0.53: the strain stays 2 per mille.
TEST_F(NormativaTest, FamigliaAmericanaSogliaAltaResistenzaNonDaNaN) {
    ImpostaUnita u(kUnitaTecniche);
    // Both values lie in the band where f'c already counts as high strength, yet f'c - 50 MPa is
    // not positive. Each must give the ordinary 0.002.
    for (double fc : {500.0, daMPaSI(50.0)}) {
        Cls prima;
        prima.fck = fc;
        const Cls c = calcola({108, 600.0, 0.0, 1.5, kGrado60, 4281.35, 2530}, prima);
        EXPECT_FALSE(std::isnan(c.epsC0)) << fc;
        vicino(0.002, c.epsC0, "epsC0");
    }
}

// Codes without values (Eurocode 2, the gap 4 to 70, negatives): one report, nothing written.
TEST_F(NormativaTest, CodiceSconosciutoSegnalatoUnaVoltaSenzaScrivere) {
    ImpostaUnita u(kUnitaTecniche);
    // 35 is Eurocode 2, which has no values here; 4, 70 and -1 are unknown codes.
    for (int norma : {35, 4, 70, -1}) {
        SCOPED_TRACE(norma);
        risponditore.erroriInterni.clear();
        const Cls c = calcola({norma, 300.0, 380.0, 1.5, kB450C, 4500.0, 2530});
        // Exactly one level 0 report naming calcolaDaNormativa() is filed per code, and every
        // output keeps kIntatto.
        ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
        EXPECT_EQ(risponditore.erroriInterni[0].testo, "calcolaDaNormativa()");
        EXPECT_EQ(risponditore.erroriInterni[0].livello, 0);
        for (double v : {c.e, c.fck, c.fcd, c.fcm, c.fctm, c.fcfm, c.fctk, c.fctd, c.f2, c.epsCu, c.epsC0,
                         c.fbd, c.coeN, c.esponente, c.tensAmmCls, c.tauC0, c.tauC1, c.tensAmmAcc})
            EXPECT_EQ(v, kIntatto);
    }
}

// The bars change between rows while the stirrups stay B450C, so fyks is 450 MPa in every row.
// epsSu is 0.9 times the characteristic elongation: 0.9 * 7.5 % = 0.0675. FeB44k under code 3 gets
// 0.01 and K 1.
TEST_F(NormativaTest, AcciaioNTC2008) {
    ImpostaUnita u(kUnitaTecniche);
    struct {
        int norma, barre;
        double epsSu, k;
    } casi[] = {
        {2, kB450C, 0.0675, 1.15},  // 11.3.2.1: B450C eps_uk 7.5%, (ft/fy)k 1.15; 0.9 eps_uk
        {3, kB450C, 0.0675, 1.15},
        {2, kB450A, 0.0225, 1.05},  // 11.3.2.1: B450A eps_uk 2.5%, (ft/fy)k 1.05; 0.9 eps_uk
        {3, kFeB44k, 0.01, 1.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.norma << " " << c.barre);
        // gammaS 1.15 gives fyd = fyk / 1.15 and fyds = 450 MPa / 1.15. Es is 2100000 and both
        // allowable stresses are 2600 for every grade.
        const Acciaio a = calcolaAcciaio(c.norma, c.barre, kB450C, 1.15, 300.0);
        vicino(calcFykDaTipoAcc(c.barre), a.fyk, "fyk");
        vicino(a.fyk / 1.15, a.fyd, "fyd");
        vicino(daMPaSI(450.0), a.fyks, "fyks");
        vicino(daMPaSI(450.0) / 1.15, a.fyds, "fyds");
        vicino(2100000.0, a.es, "Es");
        vicino(c.epsSu, a.epsSu, "epsSu");
        vicino(c.k, a.k, "K");
        vicino(15.0, a.coeN, "n");
        vicino(2600.0, a.tensAmmAcc, "sigma_s");
        vicino(2600.0, a.tensAmmStaffe, "sigma_s stirrups");
    }
}

TEST_F(NormativaTest, AcciaioDM96ENTC2005) {
    {
        ImpostaUnita u(kUnitaSI);
        // FeB44k: 430 MPa; Es 206000 MPa; allowable 255 MPa; gammaS 0 replaced by 1.15.
        const Acciaio a = calcolaAcciaio(0, kFeB44k, kFeB32k, 0.0, mpa(30.0));
        vicino(daMPaSI(430.0), a.fyk, "fyk");
        vicino(daMPaSI(430.0) / 1.15, a.fyd, "fyd");
        vicino(daMPaSI(315.0), a.fyks, "fyks");
        vicino(daMPaSI(206000.0), a.es, "Es");
        vicino(0.01, a.epsSu, "epsSu");
        vicino(1.0, a.k, "K");
        vicino(mpa(255.0), a.tensAmmAcc, "sigma_s");
        vicino(mpa(155.0), a.tensAmmStaffe, "sigma_s stirrups");
    }
    {
        ImpostaUnita u(kUnitaTecniche);
        // NTC 2005 with Rck 250: fyk / 1.6 = 4400 / 1.6.
        const Acciaio a = calcolaAcciaio(1, kFeB44k, kFeB44k, 1.15, 250.0);
        vicino(4400.0, a.fyk, "fyk");
        vicino(2750.0, a.tensAmmAcc, "sigma_s");
        vicino(2750.0, a.tensAmmStaffe, "sigma_s stirrups");
    }
}

// American codes write only Es, epsSu and K. K in these rows is either a ratio of two strengths,
// such as 620 / 420 for kGrado60, or a fixed 1.5 or 1.1.
TEST_F(NormativaTest, AcciaioFamigliaAmericana) {
    ImpostaUnita u(kUnitaTecniche);
    struct {
        int norma, barre;
        double epsSu, k;
    } casi[] = {
        {105, kGrado40, 0.11, 1.5},           {108, kGrado60, 0.09, 620.0 / 420.0},
        {108, kGrado75, 0.07, 690.0 / 520.0}, {200, kADN420, 0.12, 500.0 / 420.0},
        {200, kATR500N, 0.06, 1.1},           {300, kA44_28H, 0.16, 440.0 / 280.0},
        {300, kA63_42H, 0.08, 1.5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.norma << " " << c.barre);
        const Acciaio a = calcolaAcciaio(c.norma, c.barre, kB450C, 1.15, 300.0);
        vicino(daMPaSI(200000.0), a.es, "Es");  // ACI 318M-08 8.5.2: 200000 MPa
        vicino(c.epsSu, a.epsSu, "epsSu");
        vicino(c.k, a.k, "K");
        for (double v : {a.fyk, a.fyd, a.fyks, a.fyds, a.coeN, a.tensAmmAcc, a.tensAmmStaffe})
            EXPECT_EQ(v, kIntatto);
    }
    // A grade without elongation leaves epsSu and K as they were.
    for (int grado : {kAcciaioUtente, kB450C}) {
        // kAcciaioUtente and kB450C have no elongation under code 108, so epsSu and K keep
        // kIntatto.
        const Acciaio a = calcolaAcciaio(108, grado, kB450C, 1.15, 300.0);
        EXPECT_EQ(a.epsSu, kIntatto);
        EXPECT_EQ(a.k, kIntatto);
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

// Unlike calcolaDaNormativa, the steel function files no report for codes 35, 4 and 70, and it
// writes nothing for them.
TEST_F(NormativaTest, AcciaioCodiceSenzaValoriNonScriveNeSegnala) {
    ImpostaUnita u(kUnitaTecniche);
    for (int norma : {35, 4, 70}) {
        const Acciaio a = calcolaAcciaio(norma, kB450C, kB450C, 1.15, 300.0);
        for (double v :
             {a.fyk, a.fyd, a.fyks, a.fyds, a.es, a.epsSu, a.k, a.coeN, a.tensAmmAcc, a.tensAmmStaffe})
            EXPECT_EQ(v, kIntatto) << norma;
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

}  // namespace
