/*
 * Tests convertiDiametriLavoro, which moves bar areas and rule diameters from one diameter system
 * to another. The fixture sets two counted bars plus a third area past the count, and rule
 * diameters that include a zero. The global sistemaDiametri is set to the target system before
 * each call and restored afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundations/DiametriBarre.h"
#include "frame/ConversioneDiametriLavoro.h"
#include "frame/ProgGenBase.h"
#include "model/DatiArma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace {

class ConversioneDiametriLavoroTest : public ::testing::Test {
  protected:
    ConversioneDiametriLavoroTest() : forma(&prog, "", "") {
        // Ferri keeps the addresses of forma, copriferro, diamMaggiori and vedi, so those members
        // are declared before ferri and outlive it.
        ferri = std::make_unique<Ferri>(&forma, &copriferro, &diamMaggiori, &vedi, &vedi, &vedi);
        ferri->numFerri = 2;
        ferri->aree[0] = areaDaDiametro(16);
        ferri->aree[1] = areaDaDiametro(20);
        ferri->aree[2] = areaDaDiametro(30);  // beyond the count: untouched
        regole.diametri = {12, 14, 16, 0, 20};
        regole.diamStaffe = 8;
        regole.diamReggiStaffe = 10;
    }
    // Restores the global sistemaDiametri so that one test cannot change another's starting state.
    ~ConversioneDiametriLavoroTest() override { sistemaDiametri = prima; }

    // Diameter in millimetres of bar i, worked back from its stored area.
    double diametro(int i) const { return diametroDaArea(ferri->aree[static_cast<std::size_t>(i)]); }

    TestCartella cartella;
    RisponditoreTest risponditore;
    ProgGenBase prog;
    FormaSez forma;
    double copriferro = 2.8;
    int diamMaggiori = 2;
    unsigned char vedi = 0;
    std::unique_ptr<Ferri> ferri;
    ValoriArma regole;
    int prima = sistemaDiametri;
};

TEST_F(ConversioneDiametriLavoroTest, DaiMillimetriAlleMisureUSEIndietro) {
    sistemaDiametri = SistemaDiametri::Imperial;
    ASSERT_TRUE(convertiDiametriLavoro(SistemaDiametri::Millimetri, *ferri, regole));
    EXPECT_NEAR(diametro(0), 15.875, 1e-12);  // 16 mm -> #5
    EXPECT_NEAR(diametro(1), 19.05, 1e-12);   // 20 mm -> #6
    EXPECT_NEAR(diametro(2), 30.0, 1e-12);
    // 12 and 14 mm -> #4 (12.7), 16 -> #5, 0 stays 0, 20 -> #6
    EXPECT_EQ(regole.diametri, (std::array<double, 5>{12.7, 12.7, 15.875, 0, 19.05}));
    EXPECT_EQ(regole.diamStaffe, 9.525);
    EXPECT_EQ(regole.diamReggiStaffe, 9.525);
    EXPECT_TRUE(risponditore.boxes.empty());

    // Back with Yes: whole millimetres.
    sistemaDiametri = SistemaDiametri::Millimetri;
    // The reverse conversion asks for confirmation, which the queued Yes answers. Diameters then
    // round to whole millimetres: 15.875 gives 16, 19.05 gives 19 and 9.525 gives 10.
    risponditore.risposte = {Id::Yes};
    ASSERT_TRUE(convertiDiametriLavoro(SistemaDiametri::Imperial, *ferri, regole));
    EXPECT_TRUE(risponditore.mostrata(10434));
    EXPECT_NEAR(diametro(0), 16.0, 1e-12);
    EXPECT_NEAR(diametro(1), 19.0, 1e-12);
    EXPECT_EQ(regole.diametri, (std::array<double, 5>{13, 13, 16, 0, 19}));
    EXPECT_EQ(regole.diamStaffe, 10.0);
}

TEST_F(ConversioneDiametriLavoroTest, RifiutoONessunCambioLascianoTutto) {
    const ValoriArma regolePrima = regole;
    const double area0 = ferri->aree[0];
    sistemaDiametri = SistemaDiametri::Millimetri;
    risponditore.risposte = {Id::No};
    // The queued No refuses this conversion. The box count of one checked below shows that the
    // next call returns false without asking, and rules and areas stay as they were.
    EXPECT_FALSE(convertiDiametriLavoro(SistemaDiametri::SoftMetric, *ferri, regole));
    sistemaDiametri = SistemaDiametri::SoftMetric;
    EXPECT_FALSE(convertiDiametriLavoro(SistemaDiametri::Imperial, *ferri, regole));
    EXPECT_EQ(regole, regolePrima);
    EXPECT_EQ(ferri->aree[0], area0);
    EXPECT_EQ(risponditore.boxes.size(), 1u);
}

}  // namespace
