/*
 * Tests the steel-grade table: fyk per grade in both unit systems, grade names, yield strain and
 * bar weights. calcFykDaTipoAcc answers in kg/cm2 in both systems. In technical units the Italian
 * FeB grades keep round table values such as 4400, while the other grades, and every grade in SI,
 * give the MPa value times kKgCm2PerMPa. A grade outside the table returns 0 and raises one
 * internal error, caught by the fixture's RisponditoreTest.
 */
#include <gtest/gtest.h>

#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kTol = 1e-9;

class TipiAcciaioTest : public ::testing::Test {
  protected:
    RisponditoreTest risponditore;
};

// The grade table: fyk in MPa, and in kg/cm2 the Italian grades of technical units.
TEST_F(TipiAcciaioTest, FykPerGradoNeiDueSistemi) {
    // A tecnica of 0 marks a grade with no technical-units value, for which the converted MPa
    // value is expected.
    struct {
        int tipo;
        const char* nome;
        double mpa, tecnica;
    } casi[] = {
        {kFeB22k, "FeB22k", 215, 2200},
        {kFeB32k, "FeB32k", 315, 3200},
        {kFeB38k, "FeB38k", 375, 3800},
        {kFeB44k, "FeB44k", 430, 4400},
        {kB450A, "B450A", 450, 0},
        {kB450C, "B450C", 450, 0},
        {kGrado40, "Grado 40 [280]", 280, 0},
        {kGrado60, "Grado 60 [420]", 420, 0},
        {kGrado75, "Grado 75 [520]", 520, 0},
        {kADN220, "ADN 220", 220, 0},
        {kADN220S, "ADN 220 S", 220, 0},
        {kADN420, "ADN 420", 420, 0},
        {kADN420S, "ADN 420 S", 420, 0},
        {kATR500N, "ATR 500 N", 500, 0},
        {kAM500N, "AM 500 N", 500, 0},
        {kA44_28H, "A44-28H", 280, 0},
        {kA56_35H, "A56-35H", 350, 0},
        {kA63_42H, "A63-42H", 420, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        {
            ImpostaUnita u(kUnitaTecniche);
            EXPECT_NEAR(calcFykDaTipoAcc(c.tipo), c.tecnica > 0 ? c.tecnica : c.mpa * kKgCm2PerMPa, kTol);
            // For a listed grade the name comes from the table, and the user name and fy passed in
            // are ignored.
            EXPECT_EQ(nomeTipoAcciaio(c.tipo, "altro", 4000.0), c.nome);
        }
        ImpostaUnita u(kUnitaSI);
        EXPECT_NEAR(calcFykDaTipoAcc(c.tipo), c.mpa * kKgCm2PerMPa, kTol);
    }
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

TEST_F(TipiAcciaioTest, EsempiFyk) {
    ImpostaUnita t(kUnitaTecniche);
    // B450A has no technical value, so both systems give 450 * 10.1937 = 4587.16.
    EXPECT_NEAR(calcFykDaTipoAcc(kB450A), 4587.16, 0.005);  // 450 MPa * 10.1937
    EXPECT_NEAR(calcFykDaTipoAcc(kFeB44k), 4400.0, kTol);
    ImpostaUnita s(kUnitaSI);
    EXPECT_NEAR(calcFykDaTipoAcc(kB450A), 4587.16, 0.005);
    // FeB44k in SI goes through 430 MPa, giving 4383.28 instead of the 4400 it has in technical
    // units.
    EXPECT_NEAR(calcFykDaTipoAcc(kFeB44k), 4383.28, 0.005);  // 430 MPa * 10.1937
    EXPECT_NEAR(calcFykDaTipoAcc(kFeB22k), 2191.64, 0.005);
}

TEST_F(TipiAcciaioTest, FykGradoSconosciuto) {
    for (int sistema : {kUnitaTecniche, kUnitaSI}) {
        ImpostaUnita u(sistema);
        // kAcciaioUtente, 6 and -1 all lie outside the table and must fail the same way.
        for (int tipo : {kAcciaioUtente, 6, -1}) {
            risponditore.erroriInterni.clear();
            EXPECT_EQ(calcFykDaTipoAcc(tipo), 0.0);
            ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
            EXPECT_EQ(risponditore.erroriInterni[0].testo,
                      sistema == kUnitaTecniche ? "calcFykDaTipoAcc() 2" : "calcFykDaTipoAcc(");
        }
    }
}

TEST_F(TipiAcciaioTest, NomeDiUnAcciaioDellUtente) {
    {
        // The second argument picks the SI stress label: the two blocks expect different label
        // texts for the same 392.40.
        ImpostaUnita u(kUnitaSI, 1);
        EXPECT_EQ(nomeTipoAcciaio(kAcciaioUtente, "", 4000.0), "fy=392.40 MPa");  // 4000 * 0.0981
        // A non-empty user name is returned unchanged.
        EXPECT_EQ(nomeTipoAcciaio(kAcciaioUtente, "S500", 4000.0), "S500");
    }
    {
        ImpostaUnita u(kUnitaSI, 0);
        EXPECT_EQ(nomeTipoAcciaio(kAcciaioUtente, "", 4000.0), "fy=392.40 N/mm\xB2");
    }
    ImpostaUnita u(kUnitaTecniche);
    // In technical units the given fy is shown unconverted, with two decimals.
    EXPECT_EQ(nomeTipoAcciaio(kAcciaioUtente, "", 4000.0), "fy=4000.00 Kg/cm\xB2");
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

// ACI 318M-08 10.3.3: eps_y = fy / Es; 420 MPa / 200000 MPa = 0.0021.
TEST_F(TipiAcciaioTest, DeformazioneSnervamento) {
    // Every listed code and 420-class grade must give the same strain; both moduli pass through
    // daMPaSI, so their ratio does not depend on the units.
    for (int norma : {105, 108, 200, 300})
        for (int tipo : {kGrado60, kADN420, kADN420S, kA63_42H})
            EXPECT_NEAR(deformazioneSnervamento(tipo, norma, daMPaSI(200000.0), daMPaSI(420.0)), 0.0021,
                        1e-15);
    // An Es of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(deformazioneSnervamento(kGrado60, 108, 0.0, 4000.0), 0.0);
}

// 4 bars of 16 mm, 3 m: 4 * 2.0106 cm2 * 300 cm = 2412.7 cm3 * 7.85 g/cm3 = 18.94 kg.
TEST_F(TipiAcciaioTest, PesoBarre) {
    // Arguments are bar count, diameter in mm and length in cm; the result is in kg.
    EXPECT_NEAR(pesoBarre(4, 16, 300.0), 18.94, 0.005);
    EXPECT_NEAR(pesoBarre(1, 10, 100.0), 0.6165, 0.00005);  // 0.617 kg/m of a 10 mm bar
    EXPECT_EQ(pesoBarre(0, 16, 300.0), 0.0);
}

// A diameter that is not a whole number of millimetres weighs as it is:
// #5 (15.875 mm) 1.979 cm2, 1.554 kg/m (1.043 lb/ft in the ASTM bar table);
// 16.5 mm 2.138 cm2, 1.679 kg/m.
TEST_F(TipiAcciaioTest, PesoBarreDiametroNonIntero) {
    // 15.875 mm gives pi * 1.5875^2 / 4 = 1.979 cm2, times 100 cm and 7.85 g/cm3, which is 1553.8
    // g = 1.5538 kg.
    EXPECT_NEAR(pesoBarre(1, 15.875, 100.0), 1.5538, 0.00005);
    EXPECT_NEAR(pesoBarre(2, 16.5, 100.0), 2 * 1.6785, 0.0001);
}

}  // namespace
