#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tests/support/ServiziProva.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/GeometriaContorno.h"
#include "tests/support/TestEnv.h"

namespace {

using std::numbers::pi;

// Hand calculations: each shape as a sum of rectangles and right triangles
// (a hole as a negative part), each with its own area and centre.
struct Parte {
    double a, x, y;
};
Parte rett(double x1, double y1, double x2, double y2) {
    return {(x2 - x1) * (y2 - y1), (x1 + x2) / 2.0, (y1 + y2) / 2.0};
}
// Right angle at (xa, ya), legs dx along x and dy along y (signed).
Parte tri(double xa, double ya, double dx, double dy) {
    return {std::fabs(dx * dy) / 2.0, xa + dx / 3.0, ya + dy / 3.0};
}
Parte foro(Parte p) {
    return {-p.a, p.x, p.y};
}
// Regular polygon of n sides and circumradius R about the origin:
// A = n R^2 sin(2 pi / n) / 2.
Parte poligono(int n, double R) {
    return {n * R * R * std::sin(2.0 * pi / n) / 2.0, 0.0, 0.0};
}

struct Atteso {
    double area, xG, yG;
};
Atteso somma(std::initializer_list<Parte> parti) {
    double a = 0, sx = 0, sy = 0;
    for (const Parte& p : parti) {
        a += p.a;
        sx += p.a * p.x;
        sy += p.a * p.y;
    }
    return {a, sx / a, sy / a};
}

struct Caso {
    const char* nome;
    int tipo;
    std::function<void(FormaSez&)> dimensioni;
    int numVertici;
    int numLati;
    int sottoTipo;  // -1: not a tee with haunches
    Atteso atteso;
};

void imposta(FormaSez& f, double base, double altezza, double spessore, double baseSup, double baseInf,
             double spessore2) {
    f.base = base;
    f.altezza = altezza;
    f.spessore = spessore;
    f.baseSup = baseSup;
    f.baseInf = baseInf;
    f.spessore2 = spessore2;
}

// Inverted tee: top width 40, height 60, foot hp, left flange bL, right flange bR, haunch hi.
std::function<void(FormaSez&)> tRovescia(double hp, double bL, double bR, double hi) {
    return [=](FormaSez& f) { imposta(f, 40, 60, hp, bL, bR, hi); };
}

// Symmetric V (flanges t, length L, inclination a): the inner corner lies on
// the axis at t tan a along each flange from the outer corner, so each flange
// is a right trapezoid of height t and sides L and L - t tan a.
double areaVSimmetrica(double t, double L, double gradi) {
    return t * (2.0 * L - t * std::tan(gradi * pi / 180.0));
}

const double kR5 = 20.0 - 5.0 / std::cos(pi / 35.0);      // hole of the ring R 20, wall 5
const double kR7 = 20.0 - 4.0 / std::cos(pi / 6.0);       // hole of the hexagon R 20, wall 4
const double kUV = (450.0 * 22.5 + 350.0 * 5.0) / 800.0;  // V at 45 degrees: an L in the flange axes
const double kC45 = std::cos(pi / 4.0);

const Caso kCasi[] = {
    {"rettangolo", 2, [](FormaSez& f) { imposta(f, 30, 60, 0, 0, 0, 0); }, 5, 4, -1,
     somma({rett(-15, -30, 15, 30)})},
    {"rettangolo cavo", 3, [](FormaSez& f) { imposta(f, 30, 60, 10, 0, 0, 5); }, 11, 4, -1,
     somma({rett(-15, -30, 15, 30), foro(rett(-10, -20, 10, 20))})},
    {"cerchio", 4, [](FormaSez& f) { f.base = 10; }, 36, 35, -1, somma({poligono(35, 10)})},
    {"corona", 5, [](FormaSez& f) { imposta(f, 20, 0, 5, 0, 0, 0); }, 73, 35, -1,
     somma({poligono(35, 20), foro(poligono(35, kR5))})},
    // Square of side 10: circumradius 10 / (2 sin 45).
    {"quadrato", 6, [](FormaSez& f) { f.base = 10, f.numLati = 4; }, 5, 4, -1, somma({rett(-5, -5, 5, 5)})},
    {"quadrato dal raggio", 6, [](FormaSez& f) { f.base = -10, f.numLati = 4; }, 5, 4, -1,
     somma({poligono(4, 10)})},
    {"esagono", 6, [](FormaSez& f) { f.base = 10, f.numLati = 6; }, 7, 6, -1, somma({poligono(6, 10)})},
    {"esagono cavo", 7, [](FormaSez& f) { f.base = 20, f.numLati = 6, f.spessore = 4; }, 15, 6, -1,
     somma({poligono(6, 20), foro(poligono(6, kR7))})},
    {"poligono cavo di 98 lati", 7, [](FormaSez& f) { f.base = -50, f.numLati = 98, f.spessore = 4; }, 199, 98, -1,
     somma({poligono(98, 50), foro(poligono(98, 50 - 4 / std::cos(pi / 98)))})},
    {"trapezio", 8, [](FormaSez& f) { imposta(f, 0, 30, 0, 20, 40, 0); }, 5, 4, -1,
     somma({rett(-10, -15, 10, 15), tri(-10, -15, -10, 30), tri(10, -15, 10, 30)})},
    {"T", 9, [](FormaSez& f) { imposta(f, 30, 60, 10, 55, 0, 0); }, 9, 8, -1,
     somma({rett(-15, -30, 15, 20), rett(-27.5, 20, 27.5, 30)})},
    {"I", 10, [](FormaSez& f) { imposta(f, 20, 80, 10, 60, 40, 15); }, 13, 12, -1,
     somma({rett(-20, -40, 20, -25), rett(-10, -25, 10, 30), rett(-30, 30, 30, 40)})},
    {"C", 11, [](FormaSez& f) { imposta(f, 10, 50, 8, 30, 30, 8); }, 9, 8, -1,
     somma({rett(0, 0, 10, 50), rett(10, 0, 30, 8), rett(10, 42, 30, 50)})},
    {"L", 12, [](FormaSez& f) { imposta(f, 10, 40, 0, 0, 30, 10); }, 7, 6, -1,
     somma({rett(0, 0, 10, 40), rett(10, 0, 30, 10)})},
    // At 45 degrees the flanges are at right angles: an L of legs 45 x 10 in the
    // flange axes u (left) and w (right), A = 450 + 350 = 800, centre u = w = kUV;
    // x = cos45 (w - u), y = sin45 (u + w).
    {"V a 45 gradi", 13,
     [](FormaSez& f) {
         imposta(f, 10, 45, 0, 0, 45, 10);
         f.inclinazione = 45;
     },
     7, 6, -1, Atteso{800.0, 0.0, kC45 * 2.0 * kUV}},
    {"V a 25 gradi", 13,
     [](FormaSez& f) {
         imposta(f, 10, 45, 0, 0, 45, 10);
         f.inclinazione = 25;
     },
     7, 6, -1, Atteso{areaVSimmetrica(10, 45, 25), 0.0, NAN}},
    // Inverted tee, web (hp + hi < H): sub-types 7 to 13.
    {"T rovescia 7", 14, tRovescia(25, 10, 15, 10), 9, 8, 7,
     somma({rett(-20, -30, 20, 30), rett(-30, -30, -20, -5), tri(-20, -5, -10, 10), rett(20, -30, 35, -5),
            tri(20, -5, 15, 10)})},
    {"T rovescia 8", 14, tRovescia(25, 10, 15, 0), 9, 8, 8,
     somma({rett(-20, -30, 20, 30), rett(-30, -30, -20, -5), rett(20, -30, 35, -5)})},
    {"T rovescia 9", 14, tRovescia(25, 0, 15, 10), 7, 6, 9,
     somma({rett(-20, -30, 20, 30), rett(20, -30, 35, -5), tri(20, -5, 15, 10)})},
    {"T rovescia 10", 14, tRovescia(25, 0, 15, 0), 7, 6, 10,
     somma({rett(-20, -30, 20, 30), rett(20, -30, 35, -5)})},
    {"T rovescia 11", 14, tRovescia(25, 10, 0, 10), 7, 6, 11,
     somma({rett(-20, -30, 20, 30), rett(-30, -30, -20, -5), tri(-20, -5, -10, 10)})},
    {"T rovescia 12", 14, tRovescia(25, 10, 0, 0), 7, 6, 12,
     somma({rett(-20, -30, 20, 30), rett(-30, -30, -20, -5)})},
    {"T rovescia 13", 14, tRovescia(25, 0, 0, 10), 5, 4, 13, somma({rett(-20, -30, 20, 30)})},
    // No web (hp + hi = H): sub-types 0 to 6.
    {"T rovescia 0", 14, tRovescia(45, 10, 15, 15), 7, 6, 0,
     somma({rett(-20, -30, 20, 30), rett(-30, -30, -20, 15), tri(-20, 15, -10, 15), rett(20, -30, 35, 15),
            tri(20, 15, 15, 15)})},
    {"T rovescia 1", 14, tRovescia(60, 10, 15, 0), 5, 4, 1, somma({rett(-30, -30, 35, 30)})},
    {"T rovescia 2", 14, tRovescia(45, 0, 15, 15), 6, 5, 2,
     somma({rett(-20, -30, 20, 30), rett(20, -30, 35, 15), tri(20, 15, 15, 15)})},
    {"T rovescia 3", 14, tRovescia(60, 0, 15, 0), 5, 4, 3, somma({rett(-20, -30, 35, 30)})},
    {"T rovescia 4", 14, tRovescia(45, 10, 0, 15), 6, 5, 4,
     somma({rett(-20, -30, 20, 30), rett(-30, -30, -20, 15), tri(-20, 15, -10, 15)})},
    {"T rovescia 5", 14, tRovescia(60, 10, 0, 0), 5, 4, 5, somma({rett(-30, -30, 20, 30)})},
    {"T rovescia 6", 14, tRovescia(45, 0, 0, 15), 5, 4, 6, somma({rett(-20, -30, 20, 30)})},
};

double areaConSegno(const FormaSez& f, int da, int a) {
    double area = 0, x, y;
    calcAreaBaricentro(f.vertici.data() + da, a - da + 1, area, x, y);
    return area;
}

class GeneratoriFormaTest : public ::testing::Test {
protected:
    TestCartella cartella;
    RisponditoreTest risponditore;
    ServiziProva frame;
    FormaSez f{&frame, "", "sez"};

    // The case's type with the built-in values, then its dimensions.
    void prepara(const Caso& c) {
        f.tipoForma = c.tipo;
        f.valoriDefault();
        c.dimensioni(f);
    }
};

TEST_F(GeneratoriFormaTest, EveryShapeGivesAClockwiseOutlineOfTheHandCalculatedArea) {
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        prepara(c);
        ASSERT_EQ(generaForma(f), 1);
        EXPECT_EQ(f.numVertici, c.numVertici);
        EXPECT_EQ(f.numLati, c.numLati);
        if (c.sottoTipo >= 0) {
            EXPECT_EQ(f.sottoTipo, c.sottoTipo);
        }
        EXPECT_EQ(f.vertici[f.numVertici - 1], f.vertici[0]);
        // The outer contour runs clockwise (positive signed area).
        EXPECT_GT(areaConSegno(f, 0, f.numLati), 0.0);
        // A hole runs counter-clockwise between its bridges.
        if (f.numVertici > f.numLati + 2) {
            EXPECT_LT(areaConSegno(f, f.numLati + 1, f.numVertici - 2), 0.0);
        }
        const InerzieSez in = calcInerzie(f.vertici.data(), f.numVertici);
        const double tol = 1e-9 * c.atteso.area;
        EXPECT_NEAR(in.area, c.atteso.area, tol);
        EXPECT_NEAR(in.xG, c.atteso.xG, 1e-9);
        if (!std::isnan(c.atteso.yG)) {
            EXPECT_NEAR(in.yG, c.atteso.yG, 1e-9);
        }
        // Round shapes give the exact circle in place of the polygon.
        if (c.tipo != TipoForma::Circolare && c.tipo != TipoForma::CircolareCava) {
            EXPECT_NEAR(f.calcArea(), c.atteso.area, tol);
        }
        EXPECT_TRUE(risponditore.boxes.empty());
    }
}

// The inverted tee spans -H/2 to H/2 in every variant.
TEST_F(GeneratoriFormaTest, InvertedTeeSpansTheWholeHeight) {
    for (const Caso& c : kCasi) {
        if (c.tipo != TipoForma::TRovescia) continue;
        SCOPED_TRACE(c.nome);
        f.tipoForma = c.tipo;
        c.dimensioni(f);
        generaForma(f);
        double ymin = 1e9, ymax = -1e9;
        for (int i = 0; i < f.numVertici; ++i) {
            ymin = minimo(ymin, f.vertici[i].y);
            ymax = massimo(ymax, f.vertici[i].y);
        }
        EXPECT_EQ(ymin, -30.0);
        EXPECT_EQ(ymax, 30.0);
    }
}

TEST_F(GeneratoriFormaTest, CircleVertices) {
    f.tipoForma = TipoForma::Circolare;
    f.base = 10;
    generaCerchio(f);
    // The first at -90 - 360/70 degrees, each next 360/35 further clockwise.
    for (int i = 0; i < 35; ++i) {
        const double t = (-90.0 - 360.0 / 70.0 - i * 360.0 / 35.0) * pi / 180.0;
        EXPECT_NEAR(f.vertici[i].x, 10 * std::cos(t), 1e-12) << i;
        EXPECT_NEAR(f.vertici[i].y, 10 * std::sin(t), 1e-12) << i;
    }
    EXPECT_EQ(f.vertici[35], f.vertici[0]);
    // The first side is horizontal at the bottom.
    EXPECT_NEAR(f.vertici[0].y, f.vertici[34].y, 1e-12);
}

TEST_F(GeneratoriFormaTest, SquarePolygonHasAHorizontalBottomSide) {
    f.tipoForma = TipoForma::Poligonale;
    f.base = 10;
    f.numLati = 4;
    generaPoligono(f);
    EXPECT_NEAR(f.vertici[0].x, -5.0, 1e-12);
    EXPECT_NEAR(f.vertici[0].y, -5.0, 1e-12);
    EXPECT_NEAR(f.vertici[1].x, -5.0, 1e-12);
    EXPECT_NEAR(f.vertici[1].y, 5.0, 1e-12);
    EXPECT_NEAR(f.vertici[3].x, 5.0, 1e-12);
    EXPECT_NEAR(f.vertici[3].y, -5.0, 1e-12);
    EXPECT_DOUBLE_EQ(raggioPoligono(-10, 4), 10.0);
    EXPECT_DOUBLE_EQ(raggioPoligono(10, 4), 10.0 / (2.0 * std::sin(pi / 4.0)));
}

// Hollow polygon: outer 0..n clockwise, inner n+1..2n+1 counter-clockwise
// starting in the direction of vertex 0, vertex 2n+2 equal to vertex 0.
TEST_F(GeneratoriFormaTest, HollowPolygonLayout) {
    f.tipoForma = TipoForma::PoligonaleCava;
    f.base = -20;
    f.numLati = 5;
    f.spessore = 3;
    ASSERT_EQ(generaPoligonoCavo(f), 1);
    const int n = 5;
    EXPECT_EQ(f.numVertici, 2 * n + 3);
    EXPECT_NEAR(std::atan2(f.vertici[n + 1].y, f.vertici[n + 1].x),
                std::atan2(f.vertici[0].y, f.vertici[0].x), 1e-12);
    EXPECT_NEAR(f.vertici[2 * n + 1].x, f.vertici[n + 1].x, 1e-12);
    EXPECT_NEAR(f.vertici[2 * n + 1].y, f.vertici[n + 1].y, 1e-12);
    EXPECT_EQ(f.vertici[2 * n + 2], f.vertici[0]);
    // Wall measured across the sides: apothems 20 cos 36 and 20 cos 36 - 3.
    const double apoEst = -f.vertici[0].y;
    const double apoInt = -f.vertici[n + 1].y;
    EXPECT_NEAR(apoEst - apoInt, 3.0, 1e-12);
}

// The number of sides reaches the generators clamped.
TEST_F(GeneratoriFormaTest, PolygonSidesAreClamped) {
    const struct { int tipo, lati, atteso; } casi[] = {{6, 2, 3}, {6, 500, 198}, {7, 1, 3}, {7, 150, 98}};
    for (const auto& c : casi) {
        f.tipoForma = c.tipo;
        f.base = -100;
        f.spessore = 5;
        f.numLati = c.lati;
        ASSERT_EQ(generaForma(f), 1);
        EXPECT_EQ(f.numLati, c.atteso);
        EXPECT_LE(f.numVertici, kMaxVerticiFormaSez);
    }
}

// A circumradius of 1 cm or less leaves the editor's wall limit without a
// hole: refused with a message, the outline kept.
TEST_F(GeneratoriFormaTest, HollowPolygonWithoutAHoleIsRefused) {
    const double d = 2.0 * pi / 5.0;
    const struct {
        double base, spessore;
    } casi[] = {{-1.0, std::cos(d / 2.0) * (1.0 - 1.0)},
                {-0.8, std::cos(d / 2.0) * (0.8 - 1.0)},
                {-10.0, 0.0},
                {-10.0, 10.0 * std::cos(d / 2.0)},
                {-10.0, 50.0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.base);
        f.tipoForma = TipoForma::Rettangolare;
        f.valoriDefault();
        generaRettangolo(f);
        FormaSez prima(&frame, "", "sez");
        prima.copia(f);
        f.tipoForma = TipoForma::PoligonaleCava;
        prima.tipoForma = TipoForma::PoligonaleCava;
        f.numLati = prima.numLati = 5;
        f.base = prima.base = c.base;
        f.spessore = prima.spessore = c.spessore;
        risponditore.boxes.clear();
        EXPECT_EQ(generaPoligonoCavo(f), 0);
        EXPECT_TRUE(risponditore.mostrata(kChiavePoligonoCavoNonValido));
        EXPECT_TRUE(f.uguale(prima));
    }
    // Just above: circumradius 1.5 with the editor's limit leaves a hole of radius 1.
    f.base = -1.5;
    f.spessore = std::cos(d / 2.0) * (1.5 - 1.0);
    risponditore.boxes.clear();
    EXPECT_EQ(generaPoligonoCavo(f), 1);
    EXPECT_NEAR(std::hypot(f.vertici[6].x, f.vertici[6].y), 1.0, 1e-12);
    EXPECT_TRUE(risponditore.boxes.empty());
}

// At 0 or 90 degrees the inner faces of the V are parallel: refused, outline kept.
TEST_F(GeneratoriFormaTest, VWithParallelInnerFacesIsRefused) {
    for (double gradi : {0.0, 90.0, 180.0, -90.0}) {
        SCOPED_TRACE(gradi);
        ASSERT_EQ(impostaTipoForma(f, TipoForma::SezV), 1);
        FormaSez prima(&frame, "", "sez");
        prima.copia(f);
        f.inclinazione = prima.inclinazione = gradi;
        risponditore.boxes.clear();
        EXPECT_EQ(generaSezV(f), 0);
        EXPECT_EQ(aggiornaForma(f), 0);
        EXPECT_TRUE(risponditore.mostrata(kChiaveSezVNonValida));
        EXPECT_TRUE(f.uguale(prima));
    }
}

// Switching to a type: built-in dimensions, rotation 0, the default outline;
// types 9 to 13 centred on their centroid.
TEST_F(GeneratoriFormaTest, SwitchingToEveryTypeGivesItsDefaultOutline) {
    for (int tipo = TipoForma::Rettangolare; tipo <= TipoForma::TRovescia; ++tipo) {
        SCOPED_TRACE(tipo);
        f.rotazione = 33;
        ASSERT_EQ(impostaTipoForma(f, tipo), 1);
        EXPECT_EQ(f.tipoForma, tipo);
        EXPECT_EQ(f.rotazione, 0.0);
        if (tipo == TipoForma::Poligonale || tipo == TipoForma::PoligonaleCava) {
            EXPECT_EQ(f.numLati, 5);
        }
        EXPECT_GT(areaConSegno(f, 0, f.numLati), 0.0);
        double a, x, y;
        calcAreaBaricentro(f.vertici.data(), f.numVertici, a, x, y);
        EXPECT_GT(a, 0.0);
        if (tipo >= TipoForma::SezT && tipo <= TipoForma::SezV) {
            EXPECT_NEAR(x, 0.0, 1e-9);
            EXPECT_NEAR(y, 0.0, 1e-9);
        }
    }
    EXPECT_TRUE(risponditore.boxes.empty());
    // Default inverted tee: B 40, H 60, hp 25, flanges 10, haunch 10: sub-type 7.
    EXPECT_EQ(f.sottoTipo, 7);
}

// After a dimension changes: types 8 to 13 centred, then every type but 1, 4
// and 5 rotated by the stored rotation; the area does not change.
TEST_F(GeneratoriFormaTest, DimensionChangeCentresAndRotates) {
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        prepara(c);
        f.rotazione = 30;
        ASSERT_EQ(aggiornaForma(f), 1);
        const InerzieSez in = calcInerzie(f.vertici.data(), f.numVertici);
        EXPECT_NEAR(in.area, c.atteso.area, 1e-9 * c.atteso.area);
        const bool centrata = c.tipo >= TipoForma::Trapezoidale && c.tipo <= TipoForma::SezV;
        const bool ruotata = c.tipo != TipoForma::Circolare && c.tipo != TipoForma::CircolareCava;
        if (centrata) {
            EXPECT_NEAR(in.xG, 0.0, 1e-9);
            EXPECT_NEAR(in.yG, 0.0, 1e-9);
        } else if (!std::isnan(c.atteso.yG)) {
            const double t = (ruotata ? 30.0 : 0.0) * pi / 180.0;
            EXPECT_NEAR(in.xG, c.atteso.xG * std::cos(t) - c.atteso.yG * std::sin(t), 1e-9);
            EXPECT_NEAR(in.yG, c.atteso.xG * std::sin(t) + c.atteso.yG * std::cos(t), 1e-9);
        }
    }
    // The rectangle's first corner turned by 30 degrees counter-clockwise.
    impostaTipoForma(f, TipoForma::Rettangolare);
    f.rotazione = 30;
    aggiornaForma(f);
    const double t = pi / 6.0;
    EXPECT_NEAR(f.vertici[0].x, -15 * std::cos(t) + 30 * std::sin(t), 1e-12);
    EXPECT_NEAR(f.vertici[0].y, -15 * std::sin(t) - 30 * std::cos(t), 1e-12);
}

TEST_F(GeneratoriFormaTest, GenericOutlineIsNotGenerated) {
    f.tipoForma = TipoForma::Generica;
    FormaSez prima(&frame, "", "sez");
    prima.copia(f);
    f.rotazione = 45;
    prima.rotazione = 45;
    EXPECT_EQ(aggiornaForma(f), 1);
    EXPECT_TRUE(f.uguale(prima));
}

}  // namespace
