/*
 * Tests the allowable-stress functions for steel and concrete against hand-worked values, for each
 * design-code number and unit system. The fixture's RisponditoreTest collects internal-error
 * messages in erroriInterni, so a case passes only if the value matches and exactly the expected
 * messages, or none, were raised. ImpostaUnita switches the unit system for its scope. Steel
 * results are compared in kg/cm2 in both systems, with the SI expectations converted through
 * kKgCm2PerMPa.
 */
#include <gtest/gtest.h>

#include "foundations/TensioniAmmissibili.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kTol = 1e-9;

class TensioniAmmissibiliTest : public ::testing::Test {
  protected:
    // A fixture member, so one collector lives through the whole test and gathers the errors of
    // every call in it.
    RisponditoreTest risponditore;
};

// DM 9/1/1996 allowable steel stresses by grade, codes 0, 2 and 3.
TEST_F(TensioniAmmissibiliTest, AcciaioPerGrado) {
    struct {
        int tipo;
        double tecnica, mpa;
    } casi[] = {
        {kFeB22k, 1200.0, 115.0}, {kFeB32k, 1600.0, 155.0}, {kFeB38k, 2200.0, 215.0},
        {kFeB44k, 2600.0, 255.0}, {kB450A, 2600.0, 255.0},  {kB450C, 2600.0, 255.0},
    };
    // Codes 0, 2 and 3 must give the same table, and the fyk of 9999 and Rck of 300 passed in must
    // not change it: only the grade decides.
    for (int norma : {0, 2, 3}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(testing::Message() << "norma " << norma << " tipo " << c.tipo);
            {
                ImpostaUnita u(kUnitaTecniche);
                EXPECT_NEAR(calcTensAcc(c.tipo, 9999.0, 300.0, norma), c.tecnica, kTol);
            }
            ImpostaUnita u(kUnitaSI);
            // In SI the table values are in MPa, but the result still comes back in kg/cm2, for
            // example 255 MPa times kKgCm2PerMPa.
            EXPECT_NEAR(calcTensAcc(c.tipo, 9999.0, 300.0, norma), c.mpa * kKgCm2PerMPa, kTol);
        }
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

TEST_F(TensioniAmmissibiliTest, AcciaioGradoSconosciuto) {
    for (int sistema : {kUnitaTecniche, kUnitaSI}) {
        ImpostaUnita u(sistema);
        risponditore.erroriInterni.clear();
        // A user steel has no table value under code 2. The result is 0 with exactly one internal
        // error, whose text differs between the two unit systems.
        EXPECT_EQ(calcTensAcc(kAcciaioUtente, 4400.0, 300.0, 2), 0.0);
        ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
        EXPECT_EQ(risponditore.erroriInterni[0].testo,
                  sistema == kUnitaTecniche ? "calcTensAcc() 2" : "calcTensAcc(");
    }
}

// NTC 2005: fyk / 1.6 from Rck 25 MPa (0.1 Rck >= 24.999), fyk / 2.4 below.
TEST_F(TensioniAmmissibiliTest, AcciaioNTC2005EEurocodice) {
    ImpostaUnita u(kUnitaTecniche);
    // Code 1 with Rck 250 kg/cm2 takes 0.1 Rck = 25 MPa, so the value is 4400 / 1.6 = 2750.
    EXPECT_NEAR(calcTensAcc(kFeB44k, 4400.0, 250.0, 1), 2750.0, kTol);
    // 249.99 * 0.1 = 24.999 meets the threshold, which is inclusive.
    EXPECT_NEAR(calcTensAcc(kFeB44k, 4400.0, 249.99, 1), 2750.0, kTol);       // 24.999 still counts
    EXPECT_NEAR(calcTensAcc(kFeB44k, 4400.0, 240.0, 1), 4400.0 / 2.4, kTol);  // 1833.3
    // For a user steel the fyk passed in is used directly: 5000 / 1.6 = 3125.
    EXPECT_NEAR(calcTensAcc(kAcciaioUtente, 5000.0, 300.0, 1), 3125.0, kTol);
    // Code 35 tests Rck in MPa the same way.
    EXPECT_NEAR(calcTensAcc(kFeB44k, 4400.0, 250.0, 35), 2750.0, kTol);
    EXPECT_NEAR(calcTensAcc(kFeB44k, 4400.0, 240.0, 35), 4400.0 / 2.4, kTol);
    EXPECT_TRUE(risponditore.erroriInterni.empty());
    {
        // In SI, 250 kg/cm2 is 24.525 MPa: below the threshold.
        ImpostaUnita si(kUnitaSI);
        // The same 250 in SI becomes 250 * 0.0981 = 24.525 MPa, below 24.999, so the /2.4 branch
        // applies.
        EXPECT_NEAR(calcTensAcc(kFeB44k, 4400.0, 250.0, 35), 4400.0 / 2.4, kTol);
    }
    // Code 108 is not handled for steel. It returns 0 and raises one error, which is the only one
    // in the list because the calls above raised none.
    EXPECT_EQ(calcTensAcc(kFeB44k, 4400.0, 250.0, 108), 0.0);
    ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
    EXPECT_EQ(risponditore.erroriInterni[0].testo, "calcTensAcc() 3");
}

// DM 9/1/1996 for Rck 250 kg/cm2: sigma_c 85, tau_c0 5.33, tau_c1 16.86 kg/cm2.
TEST_F(TensioniAmmissibiliTest, ClsDM96) {
    EXPECT_NEAR(calcTensCls(250.0, 0), 85.0, kTol);                    // 60 + (250 - 150) / 4
    // The 99 passed in the fctk position does not enter the code-0 result.
    EXPECT_NEAR(calcTauC0(250.0, 99.0, 0), 4.0 + 100.0 / 75.0, kTol);  // 4 + (Rck - 150) / 75
    EXPECT_NEAR(calcTauC1(250.0, 0), 14.0 + 100.0 / 35.0, kTol);       // 14 + (Rck - 150) / 35
}

TEST_F(TensioniAmmissibiliTest, ClsNTC) {
    for (int norma : {1, 2, 3}) {
        // 0.3125 * 250 = 78.125, and the same for codes 1, 2 and 3.
        EXPECT_NEAR(calcTensCls(250.0, norma), 78.125, kTol);   // 0.3125 Rck
        EXPECT_NEAR(calcTauC0(250.0, 16.0, norma), 5.0, kTol);  // 0.3125 fctk
        EXPECT_NEAR(calcTauC1(300.0, norma), 25.0, kTol);       // Rck / 12
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

TEST_F(TensioniAmmissibiliTest, ClsCodiciSenzaValori) {
    // Each case pairs a captureless lambda, converted to a plain function pointer, with the exact
    // ordered list of error texts it must raise.
    struct {
        int norma;
        double (*calcola)();
        std::vector<std::string> testi;
    } casi[] = {
        {35, [] { return calcTensCls(300.0, 35); }, {"calcTensCls()", "calcTensCls() 2"}},
        {35, [] { return calcTauC0(300.0, 18.0, 35); }, {"calcTauC0(", "calcTauC0() 2"}},
        {35, [] { return calcTauC1(300.0, 35); }, {"calcTauC1(", "calcTauC1() 2"}},
        {108, [] { return calcTensCls(300.0, 108); }, {"calcTensCls() 2"}},
        {108, [] { return calcTauC0(300.0, 18.0, 108); }, {"calcTauC0() 2"}},
        {4, [] { return calcTauC1(300.0, 4); }, {"calcTauC1() 2"}},
    };
    // The error list is cleared before each case, so the comparison sees only that case's
    // messages.
    for (const auto& c : casi) {
        risponditore.erroriInterni.clear();
        EXPECT_EQ(c.calcola(), 0.0);
        // Collecting the texts into a vector checks their count and order in a single comparison.
        std::vector<std::string> testi;
        for (const auto& e : risponditore.erroriInterni) testi.push_back(e.testo);
        EXPECT_EQ(testi, c.testi) << c.norma;
    }
}

}  // namespace
