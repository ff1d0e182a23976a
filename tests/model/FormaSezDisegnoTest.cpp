#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawings/QuoteLatiSezione.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "model/DatiCad.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/TestEnv.h"

namespace {

// An outline drawn on a device with a recording 400 x 300 canvas.
struct Disegno {
    TestCartella t;
    RisponditoreTest r;
    TelaProva tela{400, 300};
    FDC fdc{nullptr, &tela, -60.0, -60.0, 60.0, 60.0};
    FormaSez forma{nullptr, "", "sez"};
    DatiCad cad{nullptr, 1};

    Disegno() { forma.fdc = &fdc; }
    void vertici(const std::vector<PuntoSez>& v) {
        forma.numVertici = static_cast<int>(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) forma.vertici[i] = v[i];
    }
    void rettangolo() {
        forma.tipoForma = TipoForma::Rettangolare;
        generaRettangolo(forma);
    }
    void rettangoloCavo() {
        forma.tipoForma = TipoForma::RettangolareCava;
        generaRettangoloCavo(forma);
    }
    PuntoPixel pixel(double x, double y) const {
        PuntoPixel p;
        fdc.vistaAPixel(x, y, p.x, p.y);
        return p;
    }
};

// 30 x 60 rectangle centred on the origin, clockwise from (-15, -30):
// left side up, top side right, right side down, bottom side left.
TEST(FormaSezDisegno, SideDimensionsOfA30x60Rectangle) {
    Disegno d;
    d.rettangolo();
    d.forma.adattaVista(2);
    disegnaQuoteLati(d.forma, d.cad);
    ASSERT_EQ(d.tela.testi(), (std::vector<std::string>{"60", "30", "60", "30"}));
    const double s = d.fdc.scala;
    for (const auto& w : d.tela.scritte) {
        EXPECT_EQ(w.colore, coloreLatiSez);
        EXPECT_EQ(w.allineamento, 30);  // centred on the baseline
        EXPECT_TRUE(w.trasparente);
        EXPECT_EQ(w.font.nome, "Arial");
        // hand calc: characters 60 / 35 = 1.714 cm high, a font cell 1.7 times that = 2.914 cm
        EXPECT_NEAR(w.font.altezzaCella / s, 1.7 * 60.0 / 35.0, 2.0 / s);
    }
    const auto& sc = d.tela.scritte;
    // Every text stands outside the concrete, in the middle of its side.
    const PuntoPixel sx = d.pixel(-15, 0), alto = d.pixel(0, 30), dx = d.pixel(15, 0),
                     basso = d.pixel(0, -30);
    EXPECT_LT(sc[0].punto.x, sx.x);
    EXPECT_NEAR(sc[0].punto.y, sx.y, 1);
    EXPECT_LT(sc[1].punto.y, alto.y);
    EXPECT_NEAR(sc[1].punto.x, alto.x, 1);
    EXPECT_GT(sc[2].punto.x, dx.x);
    EXPECT_GT(sc[3].punto.y, basso.y);
    // hand calc: above the top side the baseline is 0.2 cell = 0.583 cm above it
    EXPECT_NEAR((alto.y - sc[1].punto.y) / s, 0.2 * sc[1].font.altezzaCella / s, 1.5 / s);
    // Vertical sides read upwards (90 degrees), horizontal ones from left to right.
    EXPECT_EQ(sc[0].font.inclinazione, 900);
    EXPECT_EQ(sc[1].font.inclinazione, 0);
    EXPECT_EQ(sc[2].font.inclinazione, 900);
    EXPECT_EQ(sc[3].font.inclinazione, 0);
    EXPECT_TRUE(d.r.boxes.empty());
}

// The 30 x 50 rectangle with the stroke font: characters 50 / 35 high and
// wide, four texts of strokes (each with its end pixel) in the sides' colour,
// each on the left of its side as given, that is outside the concrete; no
// text of a system font.
TEST(FormaSezDisegno, SideDimensionsOfA30x50RectangleInTheStrokeFont) {
    Disegno d;
    d.forma.base = 30;
    d.forma.altezza = 50;
    d.rettangolo();
    d.forma.adattaVista(2);
    d.cad.tipoFont = 0;
    disegnaQuoteLati(d.forma, d.cad);
    EXPECT_TRUE(d.tela.scritte.empty());
    // "50": 5 has 8 strokes, 0 has 8; "30": 3 has 12. Twice for the end pixels.
    ASSERT_EQ(d.tela.tratti.size(), 2u * (16 + 20 + 16 + 20));
    for (const auto& tr : d.tela.tratti) EXPECT_EQ(tr.colore, coloreLatiSez);
    const double h = 50.0 / 35.0;
    const double x50 = (50 - 2 * h) / 2, x30 = (30 - 2 * h) / 2;  // the texts are centred on their sides
    // First stroke of each text: the 5 from grid (5, 6), the 3 from (1, 5).
    struct Atteso {
        std::size_t tratto;
        double x, y;
    };
    const Atteso attesi[] = {
        {0, -15 - (h / 2 + h), -25 + x50 + 5 * h / 6},             // left side upwards: the text at x < -15
        {32, -15 + x30 + h / 6, 25 + h / 2 + 5 * h / 6},            // top side to the right: above
        {72, 15 - (-1.5 * h + h), -25 + x50 + 5 * h / 6},          // right side, read upwards: at x > 15
        {104, -15 + x30 + h / 6, -25 - 1.5 * h + 5 * h / 6},       // bottom side: below
    };
    for (const Atteso& a : attesi) {
        EXPECT_EQ(d.tela.tratti[a.tratto].da, d.pixel(a.x, a.y)) << a.tratto;
        EXPECT_EQ(d.tela.tratti[a.tratto + 1].a.x, d.tela.tratti[a.tratto].a.x + 1);  // the end pixel
    }
    EXPECT_TRUE(d.r.boxes.empty());
}

// L shape, clockwise: (0,0) up 60, right 20, down 40, right 30, down 20, left 50.
TEST(FormaSezDisegno, SideDimensionsOfAnLShape) {
    Disegno d;
    d.vertici({{0, 0}, {0, 60}, {20, 60}, {20, 20}, {50, 20}, {50, 0}, {0, 0}});
    d.forma.adattaVista(2);
    disegnaQuoteLati(d.forma, d.cad);
    EXPECT_EQ(d.tela.testi(), (std::vector<std::string>{"60", "20", "40", "30", "20", "50"}));
    // The inner corner's sides have their texts outside the concrete too.
    const auto& sc = d.tela.scritte;
    EXPECT_GT(sc[2].punto.x, d.pixel(20, 40).x);  // right of the side at x = 20
    EXPECT_LT(sc[3].punto.y, d.pixel(35, 20).y);  // above the side at y = 20
}

TEST(FormaSezDisegno, HollowRectangleLeavesOutItsBridgeSides) {
    Disegno d;
    d.rettangoloCavo();
    ASSERT_EQ(d.forma.numVertici, 11);
    EXPECT_TRUE(d.forma.latoPonte(4));
    EXPECT_TRUE(d.forma.latoPonte(9));
    EXPECT_FALSE(d.forma.latoPonte(0));
    EXPECT_FALSE(d.forma.latoPonte(5));
    d.forma.adattaVista(2);
    disegnaQuoteLati(d.forma, d.cad);
    // Four outer and four inner lengths: 30 - 2 x 10 = 10 wide, 60 - 2 x 10 = 40 high.
    EXPECT_EQ(d.tela.testi(), (std::vector<std::string>{"60", "30", "60", "30", "10", "40", "10", "40"}));

    d.tela.azzera();
    d.forma.disegna();
    ASSERT_EQ(d.tela.tratti.size(), 8u);  // two closed rectangles
    const PuntoPixel esterno = d.pixel(-15, -30), interno = d.pixel(-5, -20);
    for (const auto& tr : d.tela.tratti) {
        EXPECT_EQ(tr.colore, coloreLineeSez);
        const bool daEsterno = tr.da == esterno || tr.a == esterno;
        const bool aInterno = tr.da == interno || tr.a == interno;
        EXPECT_FALSE(daEsterno && aInterno);  // no line along a bridge
    }
    EXPECT_EQ(d.tela.tratti[0].da, esterno);
    EXPECT_EQ(d.tela.tratti[4].da, interno);
}

TEST(FormaSezDisegno, NothingIsDrawnWithoutVertices) {
    Disegno d;
    d.forma.numVertici = 0;
    d.forma.disegna();
    disegnaQuoteLati(d.forma, d.cad);
    d.forma.disegnaNumLati();
    d.forma.disegnaNumVertici();
    EXPECT_TRUE(d.tela.tratti.empty());
    EXPECT_TRUE(d.tela.scritte.empty());
}

TEST(FormaSezDisegno, FittingByViewMode) {
    // hand calc: the 30 x 60 rectangle with a margin of 0.1 x 60 = 6 asks for
    // x -21..21, y -36..36; the 400 x 300 canvas keeps the height: 300 / 72 px/cm.
    Disegno d;
    d.rettangolo();
    d.forma.adattaVista(2);
    EXPECT_DOUBLE_EQ(d.fdc.scala, 300.0 / 72.0);
    EXPECT_NEAR(d.fdc.finestra.yMax, 36.0, 1e-9);
    EXPECT_NEAR(d.fdc.finestra.yMin, -36.0, 1e-9);
    EXPECT_LE(d.fdc.finestra.xMin, -21.0);

    // Mode 1: a vertex moved inside the window changes nothing; outside, the view refits.
    const FinestraMondo prima = d.fdc.finestra;
    d.forma.vertici[2] = {20, 35};
    d.forma.adattaVista(1);
    EXPECT_DOUBLE_EQ(d.fdc.finestra.yMax, prima.yMax);
    d.forma.vertici[2] = {20, 50};
    d.forma.adattaVista(1);
    EXPECT_GT(d.fdc.finestra.yMax, 50.0);
    // Mode 3 never fits.
    d.rettangolo();
    const FinestraMondo ora = d.fdc.finestra;
    d.forma.adattaVista(3);
    EXPECT_DOUBLE_EQ(d.fdc.finestra.yMax, ora.yMax);

    // hand calc: an empty outline asks for -60..60 plus 12: -72..72.
    d.forma.numVertici = 0;
    d.forma.adattaVista(2);
    EXPECT_NEAR(d.fdc.finestra.yMax, 72.0, 1e-9);
    EXPECT_NEAR(d.fdc.finestra.yMin, -72.0, 1e-9);
    // So does an outline without height.
    d.vertici({{0, 0}, {10, 0}, {0, 0}});
    d.forma.adattaVista(1);
    EXPECT_NEAR(d.fdc.finestra.yMax, 72.0, 1e-9);
}

TEST(FormaSezDisegno, VertexNumbersOfAClosedTriangle) {
    Disegno d;
    d.vertici({{0, 0}, {0, 30}, {30, 0}, {0, 0}});
    d.forma.adattaVista(2);
    d.forma.disegnaNumVertici();
    ASSERT_EQ(d.tela.testi(), (std::vector<std::string>{"1", "2", "3", "4"}));
    const int f = d.fdc.dimFont();
    const auto& sc = d.tela.scritte;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(sc[k].allineamento, 24);
    EXPECT_EQ(sc[3].allineamento, 26);  // the closing repeat stands to the left
    const PuntoPixel v1 = d.pixel(0, 0);
    EXPECT_EQ(sc[0].punto, (PuntoPixel{v1.x + f, v1.y - f}));
    EXPECT_EQ(sc[3].punto, (PuntoPixel{v1.x - f, v1.y - f}));
    EXPECT_EQ(sc[0].colore, coloreNumVertici);
    EXPECT_EQ(d.fdc.allineamentoTesto, 8);
}

TEST(FormaSezDisegno, SideNumbersBesideTheirMidpoints) {
    Disegno d;
    d.rettangoloCavo();
    d.forma.adattaVista(2);
    d.forma.disegnaNumLati();
    // Bridge sides 5 and 10 (1-based) are not numbered.
    EXPECT_EQ(d.tela.testi(), (std::vector<std::string>{"1", "2", "3", "4", "6", "7", "8", "9"}));
    const int f = d.fdc.dimFont();
    const auto& sc = d.tela.scritte;
    // Side 2 runs right along the top (angle 0): shifted (0, f), below its midpoint.
    const PuntoPixel m = d.pixel(0, 30);
    EXPECT_EQ(sc[1].punto, (PuntoPixel{m.x, m.y + f}));
    EXPECT_EQ(sc[1].allineamento, 30);
    EXPECT_EQ(sc[1].colore, 0u);  // black on the white background
    const Colore prima = coloreSfondo;
    coloreSfondo = 0;
    d.tela.azzera();
    d.forma.disegnaNumLati();
    EXPECT_EQ(d.tela.scritte[0].colore, 0xFFFFFFu);
    coloreSfondo = prima;
}

TEST(FormaSezDisegno, PlanViewWithTheSectionGrid) {
    Disegno d;
    d.fdc.angoloElevazione = 0.3;
    d.fdc.impostaUnita(1);
    d.forma.impostaVista();
    EXPECT_DOUBLE_EQ(d.fdc.angoloElevazione, M_PI / 2.0);
    EXPECT_DOUBLE_EQ(d.fdc.angoloAzimut, -M_PI / 2.0);
    EXPECT_DOUBLE_EQ(d.fdc.passoGriglia, 10.0);
    EXPECT_DOUBLE_EQ(d.fdc.passoSnap, 1.0);
}

}  // namespace
