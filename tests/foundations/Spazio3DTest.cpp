#include <gtest/gtest.h>

#include <cmath>

#include "foundations/Spazio3D.h"

namespace {

double valutaPiano(const Piano& p, const Punto3D& q) {
    return p.a * q.x + p.b * q.y + p.c * q.z + p.d;
}

TEST(Spazio3DTest, Determinante) {
    // hand calc by the first row: 2(3*0 - 2*0) - 1(1*0 - 2*1) + 1(1*0 - 3*1) = 0 + 2 - 3 = -1
    EXPECT_DOUBLE_EQ(determinante3x3(2, 1, 1, 1, 3, 2, 1, 0, 0), -1.0);
    EXPECT_DOUBLE_EQ(determinante3x3(1, 0, 0, 0, 1, 0, 0, 0, 1), 1.0);
}

TEST(Spazio3DTest, SistemaBenPosto) {
    // 2x + y - z = 8; -3x - y + 2z = -11; -2x + y + 2z = -3 has the solution (2, 3, -1)
    // (substitute: 4 + 3 + 1 = 8; -6 - 3 - 2 = -11; -4 + 3 - 2 = -3).
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(risolviSistema3x3(2, 1, -1, -3, -1, 2, -2, 1, 2, 8, -11, -3, x, y, z));
    EXPECT_NEAR(x, 2.0, 1e-12);
    EXPECT_NEAR(y, 3.0, 1e-12);
    EXPECT_NEAR(z, -1.0, 1e-12);
}

TEST(Spazio3DTest, SistemaSingolare) {
    struct Caso {
        const char* nome;
        double a[9];
    };
    const Caso casi[] = {
        {"third row = first + second", {1, 2, 3, 4, 5, 6, 5, 7, 9}},
        {"determinant 1e-9, below the threshold", {1e-3, 0, 0, 0, 1e-3, 0, 0, 0, 1e-3}},
        {"not a number", {NAN, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const Caso& c : casi) {
        double x = 7, y = 8, z = 9;
        const double* a = c.a;
        EXPECT_FALSE(
            risolviSistema3x3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], 1, 2, 3, x, y, z))
            << c.nome;
        EXPECT_EQ(x, 7);  // untouched
        EXPECT_EQ(y, 8);
        EXPECT_EQ(z, 9);
    }
    // Just above the threshold the system is solved.
    double x = 0, y = 0, z = 0;
    EXPECT_TRUE(risolviSistema3x3(1e-2, 0, 0, 0, 1e-2, 0, 0, 0, 1e-2, 1, 2, 3, x, y, z));
    EXPECT_NEAR(z, 300.0, 1e-9);
}

TEST(Spazio3DTest, PianoPerTrePunti) {
    // hand calc: the plane through the unit points of the axes is x + y + z - 1 = 0
    Piano p;
    ASSERT_TRUE(pianoPer3Punti({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, p));
    EXPECT_DOUBLE_EQ(p.a, 1.0);
    EXPECT_DOUBLE_EQ(p.b, 1.0);
    EXPECT_DOUBLE_EQ(p.c, 1.0);
    EXPECT_DOUBLE_EQ(p.d, -1.0);

    const Punto3D q1{3, -2, 5}, q2{-1, 4, 0.5}, q3{7, 7, -3};
    ASSERT_TRUE(pianoPer3Punti(q1, q2, q3, p));
    for (const Punto3D& q : {q1, q2, q3}) EXPECT_NEAR(valutaPiano(p, q), 0.0, 1e-9);

    Piano intatto{9, 9, 9, 9};
    EXPECT_FALSE(pianoPer3Punti({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, intatto));  // aligned
    EXPECT_FALSE(pianoPer3Punti({1, 2, 3}, {1, 2, 3}, {1, 2, 3}, intatto));  // coincident
    EXPECT_EQ(intatto.a, 9);
    EXPECT_EQ(intatto.d, 9);
}

TEST(Spazio3DTest, PianiPerRetta) {
    const Punto3D linee[][2] = {
        {{0, 0, 0}, {5, 0, 0}},    // along x: planes y and z
        {{1, 2, 3}, {1, 2, 9}},    // along z
        {{1, 2, 3}, {4, 6, 3}},    // in a plane z = const
        {{1, -2, 3}, {4, 6, -5}},  // general
    };
    for (const auto& l : linee) {
        Piano p1, p2;
        ASSERT_TRUE(pianiPerRetta(l[0], l[1], p1, p2));
        for (const Punto3D& q : {l[0], l[1]}) {
            EXPECT_NEAR(valutaPiano(p1, q), 0.0, 1e-9);
            EXPECT_NEAR(valutaPiano(p2, q), 0.0, 1e-9);
        }
    }
    Piano p1{9, 9, 9, 9}, p2{9, 9, 9, 9};
    EXPECT_FALSE(pianiPerRetta({1, 2, 3}, {1, 2, 3}, p1, p2));
    EXPECT_EQ(p1.a, 9);
    EXPECT_EQ(p2.a, 9);
}

TEST(Spazio3DTest, IntersecaRettaPiano) {
    // hand calc: the line t(1, 2, 3) meets z = 1.5 at t = 0.5
    const Piano z15{0, 0, 1, -1.5};
    Punto3D q;
    ASSERT_TRUE(intersecaRettaPiano({0, 0, 0}, {1, 2, 3}, z15, q));
    EXPECT_NEAR(q.x, 0.5, 1e-12);
    EXPECT_NEAR(q.y, 1.0, 1e-12);
    EXPECT_NEAR(q.z, 1.5, 1e-12);

    Punto3D intatto{7, 7, 7};
    EXPECT_FALSE(intersecaRettaPiano({0, 0, 1}, {1, 0, 1}, z15, intatto));      // parallel
    EXPECT_FALSE(intersecaRettaPiano({0, 0, 1.5}, {1, 0, 1.5}, z15, intatto));  // lying in the plane
    EXPECT_FALSE(intersecaRettaPiano({1, 1, 1}, {1, 1, 1}, z15, intatto));      // coincident points
    EXPECT_EQ(intatto, (Punto3D{7, 7, 7}));
}

}  // namespace
