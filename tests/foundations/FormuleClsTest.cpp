/*
 * Checks concrete formulas and strength-class helpers under both unit systems. Each case runs once
 * in technical units and once in SI. Stresses pass through daMPa, so the expected values do not
 * depend on the system.
 */
#include <gtest/gtest.h>

#include "foundations/ClasseCls.h"
#include "foundations/FormuleCls.h"
#include "foundations/Unita.h"
#include "tests/support/ImpostaUnita.h"

namespace {

constexpr double kTol = 1e-9;

// ACI 318M-08 10.2.7.3 (CIRSOC 201-05: from 30 MPa): 0.85, less 0.05 each 7 MPa, at least 0.65.
TEST(FormuleClsTest, Beta1) {
    // Each row gives f'c in MPa, a code number and the expected factor. For code 200 the reduction
    // starts at 30 MPa, so 40 MPa gives 0.85 - 0.05 * 10 / 7. The other codes start at 28 MPa and
    // give 0.85 - 0.05 * 12 / 7.
    struct {
        double fcMPa;
        int norma;
        double beta1;
    } casi[] = {
        {40, 108, 0.85 - 0.05 * 12 / 7},  // 0.764
        {40, 105, 0.85 - 0.05 * 12 / 7},
        {40, 300, 0.85 - 0.05 * 12 / 7},
        {40, 200, 0.85 - 0.05 * 10 / 7},  // 0.7786
        {28, 108, 0.85},
        {30, 200, 0.85},
        {29, 200, 0.85},
        {20, 108, 0.85},
        {70, 108, 0.65},
        {70, 200, 0.65},
        {56, 108, 0.65},  // 0.85 - 0.05 * 28 / 7 = 0.65 exactly
    };
    // Each pass builds an ImpostaUnita for its system inside the loop body, and every case is
    // checked under it.
    for (int sistema : {kUnitaTecniche, kUnitaSI}) {
        ImpostaUnita u(sistema);
        for (const auto& c : casi)
            EXPECT_NEAR(calcolaBeta1(daMPa(c.fcMPa), c.norma), c.beta1, kTol) << c.fcMPa << " " << c.norma;
    }
}

// tau_Rd = Rck^(2/3) / 28 MPa: Rck 30 MPa gives 0.3448 MPa.
TEST(FormuleClsTest, TauRd) {
    {
        ImpostaUnita u(kUnitaTecniche);
        EXPECT_NEAR(calcTauRd(300.0), 3.4481763735915344, kTol);
    }
    ImpostaUnita u(kUnitaSI);
    EXPECT_NEAR(calcTauRd(daMPa(30.0)), 0.34481763735915344 * kKgCm2PerMPa, kTol);
}

// A class code holds fck and Rck as two pairs of digits: 5567 is C55/67. fckDaClasse and
// rckDaClasse return the two strengths in internal units.
TEST(FormuleClsTest, ClasseCls) {
    for (int sistema : {kUnitaTecniche, kUnitaSI}) {
        ImpostaUnita u(sistema);
        EXPECT_EQ(testoClasseCls(2530), "C25/30");
        EXPECT_EQ(testoClasseCls(5060), "C50/60");
        EXPECT_EQ(testoClasseCls(5567), "C55/67");
        EXPECT_EQ(testoClasseCls(2025), "C20/25");
        EXPECT_NEAR(fckDaClasse(2530), daMPa(25.0), kTol);
        EXPECT_NEAR(rckDaClasse(2530), daMPa(30.0), kTol);
        EXPECT_NEAR(rckDaClasse(5567), daMPa(67.0), kTol);
    }
    // In technical units 1 MPa is 10 internal units, so C25/30 gives fck 250 and C50/60 gives Rck
    // 600.
    ImpostaUnita u(kUnitaTecniche);
    EXPECT_NEAR(fckDaClasse(2530), 250.0, kTol);
    EXPECT_NEAR(rckDaClasse(5060), 600.0, kTol);
}

}  // namespace
