/*
 * Tests the unit conversions and labels that depend on the global settings unitaTecniche,
 * etichettaMPa and edizione. The fixture saves these in SetUp and restores them in TearDown, then
 * recomputes the label strings, so one test's settings never reach another. Tests change the
 * settings through imposta, or directly when the MPa label is involved. The expected numbers
 * follow the factor 0.0981 between kg/cm2 and MPa and 9.81 between tonnes and kN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundations/Globali.h"
#include "foundations/Unita.h"

namespace {

// Saves and restores the program-wide unit settings around each test.
class UnitaTest : public ::testing::Test {
  protected:
    // Copied before the test body runs, so anything the body changes can be put back.
    void SetUp() override {
        tecnichePrima = unitaTecniche;
        mpaPrima = etichettaMPa;
        edizionePrima = edizione;
    }
    void TearDown() override {
        unitaTecniche = tecnichePrima;
        etichettaMPa = mpaPrima;
        edizione = edizionePrima;
        // The labels are derived from the settings, so they are recomputed after the restore;
        // otherwise they would keep the last test's values.
        impostaEtichetteUnita();
    }
    // Sets only the units and the edition: etichettaMPa is left as it is and the labels are not
    // recomputed.
    void imposta(int tecniche, int ed = 0) {
        unitaTecniche = tecniche;
        edizione = ed;
    }

  private:
    // The zero defaults are overwritten by SetUp before any test body runs.
    int tecnichePrima = 0, mpaPrima = 0, edizionePrima = 0;
};

constexpr double kTol = 1e-12;

TEST_F(UnitaTest, FattoriInversi) {
    // The extended-precision inverses agree with 1/0.0981 and 1/9.81 to the last digits.
    EXPECT_NEAR(kKgCm2PerMPa, 1.0 / kMPaPerKgCm2, 1e-13);
    EXPECT_NEAR(kKgPerN, 1.0 / kNPerKg, 1e-15);
    // The correction is the ratio of the exact factor to the technical-units one.
    EXPECT_NEAR(kCorrezioneMPaTecnico, kKgCm2PerMPa / kKgCm2PerMPaTecnico, 1e-15);
}

TEST_F(UnitaTest, ConversioniDiVisualizzazioneInSI) {
    imposta(0);
    // 100 kg/cm2 * 0.0981 = 9.81 MPa, and back.
    EXPECT_NEAR(tensioneUtente(100.0), 9.81, kTol);
    EXPECT_NEAR(tensioneUtenteBase(100.0), 9.81, kTol);
    // Tolerance 1e-11 because 9.81 goes back to 100 through the extended-precision inverse factor.
    EXPECT_NEAR(tensioneInterna(9.81), 100.0, 1e-11);
    EXPECT_NEAR(tensioneInternaBase(9.81), 100.0, 1e-11);
    // 2 t * 9.81 = 19.62 kN, and back.
    EXPECT_NEAR(forzaUtente(2.0), 19.62, kTol);
    EXPECT_NEAR(forzaUtenteBase(2.0), 19.62, kTol);
    EXPECT_NEAR(forzaInterna(19.62), 2.0, kTol);
}

TEST_F(UnitaTest, ConversioniDiVisualizzazioneInUnitaTecniche) {
    for (int tecniche : {1, 2}) {  // any non-zero value means technical units
        imposta(tecniche);
        // In technical units every display conversion is the identity, checked with exact
        // equality, including negative values and zero.
        for (double v : {-3.5, 0.0, 100.0, 12345.678}) {
            EXPECT_EQ(tensioneUtente(v), v);
            EXPECT_EQ(tensioneUtenteBase(v), v);
            EXPECT_EQ(tensioneInterna(v), v);
            EXPECT_EQ(tensioneInternaBase(v), v);
            EXPECT_EQ(forzaUtente(v), v);
            EXPECT_EQ(forzaUtenteBase(v), v);
            EXPECT_EQ(forzaInterna(v), v);
        }
    }
}

TEST_F(UnitaTest, AndataERitornoInEntrambiISistemi) {
    for (int tecniche : {0, 1}) {
        imposta(tecniche);
        for (double v : {-250.0, 0.001, 1.0, 300.0, 4.5e6}) {
            // The bound is relative, 1e-12 of the value, plus 1e-15 absolute so that 0.001 and
            // 4.5e6 each get a fitting tolerance.
            EXPECT_NEAR(tensioneInterna(tensioneUtente(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
            EXPECT_NEAR(tensioneUtente(tensioneInterna(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
            EXPECT_NEAR(forzaInterna(forzaUtente(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
            EXPECT_NEAR(forzaUtente(forzaInterna(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
            EXPECT_NEAR(daMPaSI(inMPaSI(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
            EXPECT_NEAR(daKNSI(inKNSI(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
            EXPECT_NEAR(daMPa(inMPa(v)), v, 1e-12 * std::abs(v) + 1e-15) << v;
        }
    }
}

TEST_F(UnitaTest, ConversioniDelleFormule) {
    struct Caso {
        int tecniche;
        int edizione;
        double daMPa25, inMPa250, daKN10;
    };
    // Rounded factors only in technical units (exactly 1) of the Italian edition.
    const Caso casi[] = {
        {1, 0, 250.0, 25.0, 1.0},
        {0, 0, 25 * 10.19367991845056, 250 * 0.0981, 10 * 0.1019367991845056},
        {1, 2, 25 * 10.19367991845056, 250 * 0.0981, 10 * 0.1019367991845056},
        {2, 0, 25 * 10.19367991845056, 250 * 0.0981, 10 * 0.1019367991845056},
    };
    for (const Caso& c : casi) {
        imposta(c.tecniche, c.edizione);
        EXPECT_NEAR(daMPa(25.0), c.daMPa25, kTol) << c.tecniche << "/" << c.edizione;
        EXPECT_NEAR(inMPa(250.0), c.inMPa250, kTol) << c.tecniche << "/" << c.edizione;
        EXPECT_NEAR(daKN(10.0), c.daKN10, kTol) << c.tecniche << "/" << c.edizione;
        // The SI forms never change.
        EXPECT_NEAR(daMPaSI(25.0), 254.8419979612640, kTol);
        EXPECT_NEAR(inMPaSI(250.0), 24.525, kTol);
        EXPECT_NEAR(daKNSI(9.81), 1.0, kTol);
        EXPECT_NEAR(inKNSI(1.0), 9.81, kTol);
    }
    // Back in SI, daMPa gives the same value as daMPaSI.
    imposta(0);
    EXPECT_NEAR(daMPa(25.0), 254.8419979612640, kTol);
}

TEST_F(UnitaTest, EtichetteDelleUnita) {
    struct Caso {
        int tecniche, mpa;
        const char *forzaBase, *forza, *tensione, *tensioneTesto;
    };
    // etichettaMPa changes the labels only in SI; in technical units both cases expect the same
    // strings.
    const Caso casi[] = {
        {1, 0, "Kg", "Ton", "Kg/cm\xB2", "Kg/cm^2"},
        {1, 1, "Kg", "Ton", "Kg/cm\xB2", "Kg/cm^2"},
        {0, 0, "N", "kN", "N/mm\xB2", "N/mm^2"},
        {0, 1, "N", "kN", "MPa", "MPa"},
    };
    for (const Caso& c : casi) {
        // Set directly because imposta does not touch etichettaMPa; impostaEtichetteUnita must
        // then run for the strings to follow.
        unitaTecniche = c.tecniche;
        etichettaMPa = c.mpa;
        impostaEtichetteUnita();
        EXPECT_STREQ(umForzaBase, c.forzaBase);
        EXPECT_STREQ(umForza, c.forza);
        EXPECT_STREQ(umTensione, c.tensione);
        EXPECT_STREQ(umTensioneTesto, c.tensioneTesto);
    }
}

}  // namespace
