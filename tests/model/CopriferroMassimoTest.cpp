#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/CopriferroMassimo.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace {

// The largest cover is the radius of the largest circle inside the outer
// contour, worked out by hand for each outline.
TEST(CopriferroMassimo, RadiusOfTheLargestCircleInside) {
    const double r3 = std::sqrt(3.0);
    struct Caso {
        const char* nome;
        std::vector<PuntoSez> contorno;
        double raggio;
    } casi[] = {
        // Half the smaller side.
        {"rectangle 40 x 60", {{-20, -30}, {-20, 30}, {20, 30}, {20, -30}, {-20, -30}}, 20.0},
        // Right triangle 30-40-50: r = (a + b - c) / 2 = 10.
        {"triangle 30-40-50", {{0, 0}, {0, 40}, {30, 0}, {0, 0}}, 10.0},
        // Equilateral triangle of side 2 sqrt(3): r = side / (2 sqrt(3)) = 1.
        {"equilateral triangle", {{-r3, -1}, {0, 2}, {r3, -1}, {-r3, -1}}, 1.0},
        // Tee: web 30 x 50 under a flange 100 x 20. Wider than the web's 15
        // and the flange's 10: the circle on the axis touching the top face
        // and the two inner corners of the flange, its centre t above the
        // underside: (20 - t)^2 = 15^2 + t^2, t = 4.375, r = 20 - t = 15.625.
        {"tee",
         {{-15, 0}, {-15, 50}, {-50, 50}, {-50, 70}, {50, 70}, {50, 50}, {15, 50}, {15, 0}, {-15, 0}},
         15.625},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(raggioInscritto(c.contorno), c.raggio, kPrecisioneCopriferroMassimo);
        std::vector<PuntoSez> inverso(c.contorno.rbegin(), c.contorno.rend());
        EXPECT_NEAR(raggioInscritto(inverso), c.raggio, kPrecisioneCopriferroMassimo);
    }
}

// On the job's outline: a cover below the radius passes, one at it or above
// it is refused, with the largest cover said to the field's one decimal.
TEST(CopriferroMassimo, CoverOfTheOutlineAgainstTheRadius) {
    RisponditoreTest r;
    FormaSez f(nullptr, "Sezione", "S");
    f.tipoForma = TipoForma::Rettangolare;
    f.numVertici = 5;
    f.numLati = 4;
    const PuntoSez v[] = {{-20, -30}, {-20, 30}, {20, 30}, {20, -30}, {-20, -30}};
    std::copy(std::begin(v), std::end(v), f.vertici.begin());
    double massimo = -1.0;
    EXPECT_TRUE(copriferroAmmesso(19.9, f, massimo));
    EXPECT_TRUE(copriferroAmmesso(19.999, f, massimo));
    EXPECT_FALSE(copriferroAmmesso(20.0, f, massimo));
    EXPECT_FALSE(copriferroAmmesso(25.0, f, massimo));
    EXPECT_NEAR(massimo, 19.9, 1e-12);
    // No outline yet: nothing to compare.
    FormaSez vuota(nullptr, "Sezione", "S");
    vuota.numVertici = 0;
    vuota.numLati = 0;
    EXPECT_TRUE(copriferroAmmesso(25.0, vuota, massimo));
}

}  // namespace
