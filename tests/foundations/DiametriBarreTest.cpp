/*
 * Tests how bar diameters in millimetres convert to and from cross-section areas and the numbered
 * standard sizes of two numbering systems. It also covers the per-system display value and the
 * question asked when the system changes. The fixture restores the global sistemaDiametri after
 * each test, because one test rewrites it case by case. Tests that may raise message boxes install
 * a RisponditoreTest and inspect the boxes it records. Unknown sizes must each produce exactly one
 * box with a function-specific key, and valid lookups must produce none. kTabella is the reference
 * table that several tests walk in both directions.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "foundations/DiametriBarre.h"
#include "tests/support/TestEnv.h"

namespace {

class DiametriBarreTest : public ::testing::Test {
  protected:
    // Puts back the system that was active before the test body, so a test that sets
    // sistemaDiametri does not leak its choice into later tests.
    void TearDown() override { sistemaDiametri = prima; }
    // Initialised when the fixture is constructed, which happens before the test body can change
    // the global.
    int prima = sistemaDiametri;
};

TEST_F(DiametriBarreTest, AreaEDiametro) {
    // hand calc: a 16 mm bar has A = pi * 16^2 / 400 = 0.64 pi = 2.0106 cm2
    EXPECT_NEAR(areaDaDiametro(16), std::numbers::pi * 256 / 400, 1e-15);
    // Feeding the area of 16 mm back must give 16 mm within 1e-12, so diametroDaArea inverts
    // areaDaDiametro.
    EXPECT_NEAR(diametroDaArea(areaDaDiametro(16)), 16.0, 1e-12);
    // hand calc: 20 mm, A = pi * 400 / 400 = pi cm2
    EXPECT_NEAR(diametroDaArea(std::numbers::pi), 20.0, 1e-12);
    // Zero area maps to exactly zero diameter, not to NaN.
    EXPECT_EQ(diametroDaArea(0), 0.0);
}

// One row per standard size: index, inch-pound number, soft-metric number, mm.
struct Misura {
    int indice, imperial, softMetric;
    double mm;
};
// Eleven sizes with indices 1 to 11; index 0 is the "--" entry of the name lists, which is why
// misureImperial()[m.indice] lines up with each row.
constexpr Misura kTabella[] = {
    {1, 3, 10, 9.525},   {2, 4, 13, 12.7},      {3, 5, 16, 15.875},    {4, 6, 19, 19.05},
    {5, 7, 22, 22.225},  {6, 8, 25, 25.4},      {7, 9, 29, 28.6512},   {8, 10, 32, 32.258},
    {9, 11, 36, 35.814}, {10, 14, 43, 43.0022}, {11, 18, 57, 57.3278},
};

TEST_F(DiametriBarreTest, TabellaNeiDueVersi) {
    // Every lookup in the loop is of a valid size, so the recorder must end with no boxes.
    RisponditoreTest r;
    for (const Misura& m : kTabella) {
        EXPECT_EQ(diametroImperial(m.imperial), m.mm);
        EXPECT_EQ(diametroSoftMetric(m.softMetric), m.mm);
        EXPECT_EQ(numeroImperial(m.mm), m.imperial);
        EXPECT_EQ(numeroSoftMetric(m.mm), m.softMetric);
        // A diameter 0.009 mm above the standard is still recognised; MisureSconosciuteSegnalate
        // shows that 0.015 mm off is not.
        EXPECT_EQ(numeroImperial(m.mm + 0.009), m.imperial);  // within 0.01 mm
        EXPECT_EQ(indiceDiametroStandard(m.mm), m.indice);
        EXPECT_EQ(diametroDaIndice(m.indice), m.mm);
        // The nearest standard to a standard diameter is the diameter itself.
        EXPECT_EQ(diametroStandardVicino(m.mm), m.mm);
        EXPECT_EQ(misureImperial()[m.indice], "#" + std::to_string(m.imperial));
        EXPECT_EQ(misureSoftMetric()[m.indice], "#" + std::to_string(m.softMetric));
    }
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(DiametriBarreTest, ElenchiDelleMisure) {
    const std::vector<std::string> imperial = {"--", "#3", "#4",  "#5",  "#6",  "#7",
                                               "#8", "#9", "#10", "#11", "#14", "#18"};
    const std::vector<std::string> soft = {"--",  "#10", "#13", "#16", "#19", "#22",
                                           "#25", "#29", "#32", "#36", "#43", "#57"};
    EXPECT_EQ(misureImperial(), imperial);
    EXPECT_EQ(misureSoftMetric(), soft);
}

TEST_F(DiametriBarreTest, MisureSconosciuteSegnalate) {
    struct Caso {
        double risultato;
        int chiave;
    };
    RisponditoreTest r;
    // The calls run in order while the array is built, so box i belongs to case i; both imperial
    // number lookups, at 16 mm and at 9.54 mm, share key 10348.
    const Caso casi[] = {
        {diametroImperial(12), 10346},
        {diametroSoftMetric(12), 10347},
        {static_cast<double>(numeroImperial(16)), 10348},  // 16 mm is no US size
        {static_cast<double>(numeroSoftMetric(16)), 10349},
        {static_cast<double>(numeroImperial(9.54)), 10348},  // 0.015 off 9.525
    };
    // Asserted rather than expected so that the indexing of r.boxes below cannot run past its end.
    ASSERT_EQ(r.boxes.size(), std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        EXPECT_EQ(casi[i].risultato, 0.0);
        EXPECT_EQ(r.boxes[i].chiave, casi[i].chiave);
    }
    EXPECT_EQ(r.boxes[0].testo, "Dimensione diametro Imperial non valida");
}

TEST_F(DiametriBarreTest, DiametroStandardVicino) {
    struct Caso {
        double d, atteso;
    };
    // Only a standard closer than 100 mm is taken: 150 is 92.67 from 57.3278 and maps to it, 160
    // is 102.67 away and gives 0, and -5 is 14.525 from 9.525.
    const Caso casi[] = {
        {11.11, 9.525},                  // 1.585 from 9.525, 1.59 from 12.7
        // Exact ties in binary (both distances are the same double): the
        // smaller diameter is kept.
        {14.2875, 12.7},                 // 1.5875 from 12.7 and from 15.875
        {23.8125, 22.225},               // 1.5875 from 22.225 and from 25.4
        {-90.475, 0},                    // exactly 100 mm from 9.525: not closer than 100
        {16, 15.875},   {150, 57.3278},  // 92.67 away
        {160, 0},                        // nothing closer than 100 mm
        {0, 0},         {-5, 9.525},
    };
    for (const Caso& c : casi) EXPECT_EQ(diametroStandardVicino(c.d), c.atteso) << c.d;
}

TEST_F(DiametriBarreTest, IndiciFuoriTabella) {
    // Valid indices are 1 to 11; zero, negatives and anything from 12 on give 0.0.
    for (int i : {-1, 0, 12, 100}) EXPECT_EQ(diametroDaIndice(i), 0.0) << i;
    // 16 mm is no standard size, so its index is 0, the same as for 0 mm.
    EXPECT_EQ(indiceDiametroStandard(16), 0);
    EXPECT_EQ(indiceDiametroStandard(0), 0);
}

TEST_F(DiametriBarreTest, TestoEValorePerSistema) {
    struct Caso {
        int sistema;
        double d;
        const char* testo;
        int sistemaAtteso;
        double valore;
    };
    // System 0 shows the millimetre value itself. System 1 shows the imperial number of the
    // nearest standard, for example 16 mm, which is near 15.875, giving 5. System 2 and any other
    // value show the soft-metric number, for example 12.7 giving 13.
    const Caso casi[] = {
        {0, 12.7, "12.7", 0, 12.7}, {0, 16, "16", 0, 16}, {0, 9.525, "9.525", 0, 9.525},
        {1, 16, "5", 1, 5},         {1, 25, "8", 1, 8},   {1, 12.7, "4", 1, 4},
        {2, 12.7, "13", 2, 13},     {2, 25, "25", 2, 25}, {2, 43.0022, "43", 2, 43},
        {7, 12.7, "13", 2, 13},  // any other value behaves as soft metric
        {1, 160, "0", 1, 0},     // no standard size near
    };
    RisponditoreTest r;
    for (const Caso& c : casi) {
        sistemaDiametri = c.sistema;
        EXPECT_EQ(testoDiametro(c.d), c.testo) << c.sistema << " " << c.d;
        double valore = -1;
        // The return value is the system actually used, so the case with 7 reports 2.
        EXPECT_EQ(diametroPerSistema(c.d, valore), c.sistemaAtteso);
        EXPECT_EQ(valore, c.valore) << c.sistema << " " << c.d;
    }
    EXPECT_TRUE(r.boxes.empty());  // neither asks through a box
}

TEST_F(DiametriBarreTest, ConversioneTraSistemi) {
    RisponditoreTest r;
    // Going from millimetres (0) to either numbered system always moves diameters to standard
    // sizes without asking; between the numbered systems, and from 0 to 0, nothing is converted.
    EXPECT_EQ(chiediConversioneDiametri(0, 1), ConversioneDiametri::AlloStandard);
    EXPECT_EQ(chiediConversioneDiametri(0, 2), ConversioneDiametri::AlloStandard);
    EXPECT_EQ(chiediConversioneDiametri(1, 2), ConversioneDiametri::Nessuna);
    EXPECT_EQ(chiediConversioneDiametri(2, 1), ConversioneDiametri::Nessuna);
    EXPECT_EQ(chiediConversioneDiametri(0, 0), ConversioneDiametri::Nessuna);
    EXPECT_TRUE(r.boxes.empty());

    // Queued answers are consumed by the next boxes in order: Yes makes 1 to 0 convert, No makes 2
    // to 0 leave the diameters.
    r.risposte = {Id::Yes, Id::No};
    EXPECT_EQ(chiediConversioneDiametri(1, 0), ConversioneDiametri::AlMillimetro);
    EXPECT_EQ(chiediConversioneDiametri(2, 0), ConversioneDiametri::Nessuna);
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[0].chiave, 10434);
    // The question is shown with Yes/No buttons.
    EXPECT_EQ(r.boxes[0].flags & Mb::ButtonsMask, Mb::YesNo);

    // 16 mm -> nearest standard 15.875 -> back to whole millimetres: 16
    const double us = convertiDiametro(16, ConversioneDiametri::AlloStandard);
    EXPECT_EQ(us, 15.875);
    // AlMillimetro rounds to whole millimetres: 15.875 becomes 16, 12.7 becomes 13.
    EXPECT_EQ(convertiDiametro(us, ConversioneDiametri::AlMillimetro), 16.0);
    EXPECT_EQ(convertiDiametro(12.7, ConversioneDiametri::AlMillimetro), 13.0);
    EXPECT_EQ(convertiDiametro(12.7, ConversioneDiametri::Nessuna), 12.7);
    EXPECT_EQ(convertiDiametro(0, ConversioneDiametri::AlloStandard), 0.0);
    // no standard size within 100 mm: the diameter is kept, not turned into 0
    EXPECT_EQ(convertiDiametro(180, ConversioneDiametri::AlloStandard), 180.0);
}

}  // namespace
