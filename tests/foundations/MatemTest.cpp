#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "foundations/Matem.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(MatemTest, ValoreInIntervallo) {
    struct Caso {
        float x, lo, hi, tol;
        bool atteso;
    };
    const Caso casi[] = {
        {1.05f, 0, 1, 0.1f, true},   // within tol above hi
        {1.2f, 0, 1, 0.1f, false},   // beyond the band
        {0.5f, 0, 1, 0.1f, true},    // inside
        {-0.05f, 0, 1, 0.1f, true},  // within tol below lo
        {-0.2f, 0, 1, 0.1f, false},
        {0.0f, 0, 1, 0.0f, false},  // strict comparisons: an end with no tolerance is outside
        {0.5f, 0, 1, 0.0f, true},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(valoreInIntervallo(c.x, c.lo, c.hi, c.tol), c.atteso) << c.x;
        EXPECT_EQ(dentroIntervallo(c.x, c.lo, c.hi, c.tol), c.atteso) << c.x;
    }
}

TEST(MatemTest, IncrocioRettaSegmento) {
    struct Caso {
        const char* nome;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int atteso;
        double x, y;  // expected outputs (y = 77 when left untouched)
    };
    const Caso casi[] = {
        // hand calc: y = x meets x + y = 2 at (1, 1)
        {"crossing", 0, 0, 1, 1, 0, 2, 2, 0, 1, 1, 1},
        // the crossing (1.5, 1.5) of y = x with x + y = 3 lies off the segment: written, result 0
        {"off segment", 0, 0, 1, 1, 3, 0, 4, -1, 0, 1.5, 1.5},
        {"parallel 0.0005 apart", 0, 0, 10, 0, 2, 0.0005, 5, 0.0005, 1, 2, 0.0005},
        {"parallel 1 apart", 0, 0, 10, 0, 2, 1, 5, 1, 0, kNessunIncrocio, 77},
        // nearly parallel (det 1e-5): the first end is 0.0015 away, the second 0.0005
        {"parallel, second end", 0, 0, 0.01, 0, 0, 0.0015, 0.05, 0.0005, 1, 0.05, 0.0005},
        {"line of zero length", 1, 1, 1, 1, 0, 2, 2, 0, 0, kNessunIncrocio, 77},
        {"segment of zero length", 0, 0, 1, 1, 3, 3, 3, 3, 0, kNessunIncrocio, 77},
        // the segment's range is widened by 0.001 at both ends, closed
        {"within end margin", 5, 0, 5, 1, 0, 0, 4.9995, 0, 1, 5, 0},
        {"beyond end margin", 5, 0, 5, 1, 0, 0, 4.99, 0, 0, 5, 0},
    };
    for (const Caso& c : casi) {
        double x = 77, y = 77;
        EXPECT_EQ(incrocioRettaSegmento(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.atteso)
            << c.nome;
        EXPECT_NEAR(x, c.x, 1e-9) << c.nome;
        EXPECT_NEAR(y, c.y, 1e-9) << c.nome;
    }
}

TEST(MatemTest, LunghezzeEDistanze) {
    RisponditoreTest r;
    EXPECT_DOUBLE_EQ(distanza2D(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(distanza2D(3, 4, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(moduloVettore2D(-3, 4), 5.0);
    EXPECT_DOUBLE_EQ(moduloVettore3D(1, 2, -2), 3.0);
    EXPECT_DOUBLE_EQ(distanza3D(1, 1, 1, 2, 3, -1), 3.0);
    EXPECT_DOUBLE_EQ(distanza2D(0, 0, 1e12, 0), 1e12);  // the limit itself is accepted
    EXPECT_TRUE(r.erroriInterni.empty());
}

TEST(MatemTest, LunghezzeOltreIlLimiteSegnalate) {
    TestCartella cartella;
    RisponditoreTest r;
    struct Caso {
        double risultato;
        const char* testo;
    };
    const Caso casi[] = {
        {distanza2D(0, 0, 2e12, 0), "Si e' cercato di calcolare il modulo di DX=2e+12, DY=0"},
        {moduloVettore2D(1, -3e12), "Si e' cercato di calcolare il modulo di DX=1, DY=-3e+12."},
        {moduloVettore3D(0, 0, 5e12), "Si e' cercato di calcolare il modulo di DX=0, DY=0, DZ=5e+12."},
        {distanza3D(0, 0, 0, 0, 2e12, 1), "Si e' cercato di calcolare il modulo di DX=0, DY=2e+12, DZ=1."},
    };
    ASSERT_EQ(r.erroriInterni.size(), std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        EXPECT_EQ(casi[i].risultato, 0.0);
        EXPECT_EQ(r.erroriInterni[i].livello, 1);
        EXPECT_EQ(r.erroriInterni[i].testo, casi[i].testo);
    }
}

TEST(MatemTest, LunghezzaRifiutataConSondaDiDebug) {
    TestCartella cartella;
    std::ofstream(cartella.file("eseguiDebug.txt")) << "1";
    RisponditoreTest r;
    EXPECT_EQ(distanza2D(0, 0, 2e12, 0), 0.0);
    ASSERT_EQ(r.erroriInterni.size(), 2u);
    EXPECT_EQ(r.erroriInterni[1].livello, 1);
    EXPECT_EQ(r.erroriInterni[1].testo, "calcolo modulo");
}

TEST(MatemTest, DistanzaPuntoRetta) {
    EXPECT_DOUBLE_EQ(distanzaPuntoRetta(0, 5, 0, 0, 10, 0), 5.0);
    EXPECT_DOUBLE_EQ(distanzaPuntoRetta(0, 5, 10, 0, 0, 0), 5.0);  // either direction of the line
    // hand calc: (0, 0) from x + y = 2 is 2 / sqrt(2)
    EXPECT_DOUBLE_EQ(distanzaPuntoRetta(0, 0, 0, 2, 2, 0), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(distanzaPuntoRetta(3, 3, 1, 1, 1, 1), -1.0);  // coincident points
}

TEST(MatemTest, PuntoSuSegmento) {
    struct Caso {
        const char* nome;
        double px, py, x1, y1, x2, y2;
        float tol;
        bool atteso;
    };
    const Caso casi[] = {
        {"bounding-box test", 2, 8, 0, 0, 10, 10, 0.01f, true},
        {"on the diagonal", 5, 5, 0, 0, 10, 10, 0.01f, true},
        {"beyond the end", 11, 11, 0, 0, 10, 10, 0.01f, false},
        {"along y, inside the band", 0.005, 5, 0, 0, 0, 10, 0.01f, true},
        {"along y, off the band", 0.02, 5, 0, 0, 0, 10, 0.01f, false},
        {"along y, past the end within tol", 0, 10.0005, 0, 0, 0, 10, 0.01f, true},
        {"along x, off the band", 5, -0.02, 0, 0, 10, 0, 0.01f, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(puntoSuSegmento(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tol), c.atteso) << c.nome;
        // symmetric in the two ends
        EXPECT_EQ(puntoSuSegmento(c.px, c.py, c.x2, c.y2, c.x1, c.y1, c.tol), c.atteso)
            << c.nome << " swapped";
    }
}

TEST(MatemTest, PuntoInPoligono) {
    // Square 10 x 10, listed without repeating the first vertex.
    const double x[] = {0, 0, 10, 10};
    const double y[] = {0, 10, 10, 0};
    const Punto2D v[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Caso {
        const char* nome;
        double px, py;
        int atteso;
    };
    const Caso casi[] = {
        {"on edge P0-P1", 0, 5, 1},
        {"on edge P1-P2", 5, 10, 1},
        {"on a vertex", 10, 10, 1},
        {"centre", 5, 5, 1},
        {"outside", 15, 5, 0},
        {"outside, within tol of an edge", -0.005, 5, 1},
        // the closing edge P3-P0 takes no part in the edge test, and the crossing
        // count leaves a point on its bottom side outside
        {"on the closing edge", 5, 0, 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(puntoInPoligono(c.px, c.py, x, y, 4, 0.01), c.atteso) << c.nome;
        EXPECT_EQ(puntoInPoligono(c.px, c.py, v, 4, 0.01), c.atteso) << c.nome;
    }
    // With the first vertex repeated, the closing edge is an ordinary edge.
    const Punto2D chiuso[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(puntoInPoligono(5, 0, chiuso, 5, 0.01), 1);
}

TEST(MatemTest, PuntoInPoligonoAccettaIlRiquadroDiUnLatoObliquo) {
    // Triangle under the diagonal y = x: (2, 8) lies above it, outside the
    // triangle, yet inside the diagonal's bounding box.
    const Punto2D t[] = {{0, 0}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(puntoInPoligono(2, 8, t, 4, 0.01), 1);
    EXPECT_EQ(puntoInPoligono(8, 2, t, 4, 0.01), 1);
    EXPECT_EQ(puntoInPoligono(-2, 8, t, 4, 0.01), 0);
}

}  // namespace

namespace {

TEST(MatemTest, ArrotondaMultiplo) {
    struct Caso {
        double x, passo, atteso;
    };
    const Caso casi[] = {
        {12.5, 1, 12},                                                // an exact half rounds down
        {12.50000002, 1, 13},                                         // from 0.50000001 up
        {-7.6, 1, -8},                                                // the sign of x is kept
        {-7.4, 1, -7},        {0.0000005, 1, 0},                      // below 1e-6
        {0.4, 1, 0},                                                  // whole part 0
        {7.3, -2, 8},                                                 // only |passo| counts
        {26, 2.5, 25},        {2.5, 0, 2.5},                          // a step of 0 leaves the value as it is
        {-3.25, 0, -3.25},    {0.0000005, 0, 0}, {4.0, 1e-320, 4.0},  // the quotient overflows: left as it is
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(arrotondaMultiplo(c.x, c.passo), c.atteso) << c.x << " " << c.passo;
    EXPECT_TRUE(std::isnan(arrotondaMultiplo(NAN, 1)));
    EXPECT_DOUBLE_EQ(arrotondaMultiplo(5, NAN), 5);
    EXPECT_FALSE(std::signbit(arrotondaMultiplo(-0.3, 1)));  // 0, not -0
}

}  // namespace
