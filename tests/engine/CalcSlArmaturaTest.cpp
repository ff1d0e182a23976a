#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "tests/engine/LavoroProva.h"

namespace {

constexpr double kPi = std::numbers::pi;

double area(double diametro) {
    return kPi * diametro * diametro / 400.0;
}

class CalcSlArmaturaTest : public ::testing::Test {
  protected:
    std::unique_ptr<CalcSl> verifica(int atteso = 1) {
        const LavoroCalcolo l = job.lavoro();
        auto c = std::make_unique<CalcSl>(parametriCalcComm(l), parametriCalcSl(l));
        EXPECT_EQ(c->_verificheNew(0, 0), atteso);
        return c;
    }
    LavoroProva job;
    RisulSez2& r = job.risultati;
};

// Columns 30 x 50 (Ac = 1500 cm2), NTC 2008, B450C: fyd = 4500 / 1.15 kg/cm2.
// 4.1.6.1.2: As >= max(0.10 NEd / fyd, 0.003 Ac = 4.5 cm2), As <= 0.04 Ac = 60 cm2, bars >= 12 mm;
// 7.4.6.2.2 (seismic): As >= 0.01 Ac = 15 cm2. At least 4 bars.
struct CasoPilastro {
    int barrePerLato;  // bars at top and at bottom (ferriRettangolo)
    double diametro;
    int tipoAnalisi;
    double n;  // kg
    int esito;
    int ritorno;
};

class PilastroTest : public CalcSlArmaturaTest, public ::testing::WithParamInterface<CasoPilastro> {};

TEST_P(PilastroTest, ColumnLimits) {
    const CasoPilastro& k = GetParam();
    job.opzioni.elemCostr = 0;
    job.opzioni.tipoAnalisi = k.tipoAnalisi;
    job.ferriRettangolo(k.barrePerLato, k.diametro, 4.0);
    job.combinazione(k.n, 300000.0, 0.0);
    verifica(k.ritorno);
    EXPECT_EQ(r.esitoArmLong, k.esito);
    EXPECT_DOUBLE_EQ(r.nSdMax, k.n);
}

INSTANTIATE_TEST_SUITE_P(NTC2008, PilastroTest,
                         ::testing::Values(
                             // 6 phi16 = 12.06 cm2: between 4.5 and 60 cm2.
                             CasoPilastro{3, 16.0, 0, -50000.0, 1, 1},
                             // seismic: 12.06 < 15 cm2.
                             CasoPilastro{3, 16.0, 1, -50000.0, -1, 1},
                             // N = -600 t: 0.10 x 600000 / 3913 = 15.3 cm2 > 12.06 cm2.
                             CasoPilastro{3, 16.0, 0, -600000.0, -1, 1},
                             // 6 phi10 = 4.71 cm2 passes the ratio, but the bars are below 12 mm.
                             CasoPilastro{3, 10.0, 0, -50000.0, -3, 1},
                             // 6 phi40 = 75.4 cm2 > 60 cm2: the verification stops.
                             CasoPilastro{3, 40.0, 0, -50000.0, -2, 0}));

// Three bars are too few whatever their area: 3 phi26 = 15.9 cm2.
TEST_F(CalcSlArmaturaTest, ColumnWithThreeBars) {
    job.opzioni.elemCostr = 0;
    job.ferro(-11.0, -21.0, 26.0);
    job.ferro(11.0, -21.0, 26.0);
    job.ferro(0.0, 21.0, 26.0);
    job.combinazione(-50000.0, 300000.0, 0.0);
    verifica();
    EXPECT_EQ(r.esitoArmLong, -4);
}

// A circular column needs 6 bars: r = 25 cm with 5 phi20 fails the count.
TEST_F(CalcSlArmaturaTest, CircularColumnNeedsSixBars) {
    job.opzioni.elemCostr = 0;
    job.cerchio(25.0);
    for (int j = 0; j < 5; ++j) {
        const double a = 2.0 * kPi * j / 5.0;
        job.ferro(20.0 * std::cos(a), 20.0 * std::sin(a), 20.0);
    }
    job.combinazione(-50000.0, 300000.0, 0.0);
    verifica();
    EXPECT_EQ(r.esitoArmLong, -4);
}

// A beam with no moment and no tension is a compressed beam (10), not checked.
TEST_F(CalcSlArmaturaTest, CompressedBeamWithoutMoment) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-50000.0, 0.5, 0.0);
    verifica();
    EXPECT_EQ(r.esitoArmLong, 10);
    EXPECT_EQ(r.conArmMinima, 0);
}

// D.M. 1996 beam in bending: the tensile steel must reach 0.15 % Ac = 2.25 cm2.
// 2 phi12 at the bottom (2.262 cm2) passes; 2 phi10 (1.571 cm2) falls short.
class TraveDM96Test : public CalcSlArmaturaTest, public ::testing::WithParamInterface<double> {};

TEST_P(TraveDM96Test, OlderCodeBeamMinimum) {
    const double d = GetParam();
    job.opzioni.norma = kNormaDM96;
    job.materiale(kNormaDM96, 300.0, 2530, 2);
    for (double x : {-10.0, 10.0}) job.ferro(x, -20.0, d);
    job.combinazione(0.0, 200000.0, 0.0);
    verifica();
    EXPECT_EQ(r.conArmMinima, 1);
    EXPECT_NEAR(r.afTesa, 2.0 * area(d), 1e-9);
    const bool manca = d < 11.0;
    EXPECT_EQ(r.esitoArmLong, manca ? -1 : 1);
    EXPECT_EQ(r.esitoArmMinTrave, manca ? -1 : 1);
    EXPECT_NEAR(r.afMinTrave, manca ? 0.0015 * 1500.0 : 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Diametri, TraveDM96Test, ::testing::Values(12.0, 10.0));

}  // namespace
