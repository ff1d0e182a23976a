#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/FiguraOGL.h"
#include "drawings/Layer.h"
#include "drawings/LayerOGL.h"
#include "drawings/Quota.h"
#include "foundations/FDC.h"
#include "model/DatiCad.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/RegistraFigure.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/TestEnv.h"

namespace {

struct Liste {
    RisponditoreTest r;
    TelaProva tela;
    FDC fdc{nullptr, &tela, -60.0, -60.0, 60.0, 60.0};
    GestLayers layers{nullptr, &fdc};
    GestQuote quote{nullptr, &layers};
    Liste() {
        layers.nuovoLayer("QUOTE", 0x00FF00, 4, 0, 0);
        quote.impostaStile("quote", 0.0f, 2.0f, 2.0f, 6, 8);
    }
    Quota& ultima() { return *static_cast<Quota*>(quote.ultimo()); }
    PuntoPixel pixel(double x, double y) const {
        PuntoPixel p;
        fdc.vistaAPixel(x, y, p.x, p.y);
        return p;
    }
    // Drawing units of a length of pixels.
    double unita(int pixel) const {
        double u0, v0, u1, v1;
        fdc.pixelAVista(0, 0, u0, v0);
        fdc.pixelAVista(pixel, 0, u1, v1);
        return std::fabs(u1 - u0);
    }
};

TEST(Quota, TextIsTheMeasuredLength) {
    Liste l;
    EXPECT_DOUBLE_EQ(l.quote.inserisci_(0, 0, 250, 0, 1), 250.0);
    EXPECT_EQ(l.ultima().testo, "250");
    l.quote.inserisci_(0, 0, 249.6f, 0, 1);
    EXPECT_EQ(l.ultima().testo, "250");
    l.quote.inserisci_(0, 0, 10, 0, 1, "");
    EXPECT_EQ(l.ultima().testo, "10");
    l.quote.inserisci_(0, 0, 10, 0, 1, "@16");
    EXPECT_EQ(l.ultima().testo, "@16");
    EXPECT_EQ(l.ultima().layer, l.layers.cerca("QUOTE"));  // names compared without case
    EXPECT_FLOAT_EQ(l.ultima().altezzaCarattere, 2.0f);
}

// Types 6 and 7 put the text on the left or the right of the points as given;
// the dimension then reads from left to right, or upwards.
TEST(Quota, SideTypesAndDirection) {
    struct Caso {
        float x1, y1, x2, y2;
        int tipo;
        int tipoAtteso;
        float x1Atteso, y1Atteso;
        double angolo;
    };
    const Caso casi[] = {
        {0, 0, 100, 0, 6, 4, 0, 0, 0.0},        {100, 0, 0, 0, 6, 5, 0, 0, 0.0},
        {0, 0, 0, 100, 6, 4, 0, 0, M_PI / 2},   {0, 100, 0, 0, 6, 5, 0, 0, M_PI / 2},
        {0, 100, 0, 0, 7, 4, 0, 0, M_PI / 2},   {0, 0, 100, 0, 7, 5, 0, 0, 0.0},
        {10, 0, 0, 10, 6, 5, 0, 10, -M_PI / 4},
    };
    for (const Caso& c : casi) {
        Liste l;
        l.quote.inserisci_(c.x1, c.y1, c.x2, c.y2, c.tipo);
        const Quota& q = l.ultima();
        EXPECT_EQ(q.tipo, c.tipoAtteso) << c.x1 << "," << c.y1 << " " << c.tipo;
        EXPECT_FLOAT_EQ(q.x1, c.x1Atteso);
        EXPECT_FLOAT_EQ(q.y1, c.y1Atteso);
        EXPECT_NEAR(q.angolo, c.angolo, 1e-6);  // computed in single precision
    }
}

TEST(Quota, CoincidentPointsGiveAZeroDimension) {
    Liste l;
    l.quote.inserisci_(5, 5, 5, 5, 6);
    const Quota& q = l.ultima();
    EXPECT_EQ(q.testo, "0");
    EXPECT_DOUBLE_EQ(q.angolo, 0.0);
    EXPECT_FLOAT_EQ(q.x2, 5.01f);
    EXPECT_EQ(q.tipo, 5);
}

TEST(Quota, UnknownLayerIsReported) {
    Liste l;
    l.quote.impostaStile("NESSUNO", 0.0f, 1.0f, 1.0f, 6, 8);
    EXPECT_TRUE(l.r.mostrata(GestFigure::kChiaveLayerInesistente));
    EXPECT_EQ(l.quote.layerCorrente, nullptr);
}

TEST(Quota, DrawnTextTakesTheLayerColourAndTheDiameterSign) {
    Liste l;
    l.quote.inserisci_(0, 0, 20, 0, 6, "@16");
    l.quote.disegnaTutte(nullptr, false);
    ASSERT_EQ(l.tela.scritte.size(), 1u);
    EXPECT_EQ(l.tela.scritte[0].testo,
              "\xD8"
              "16");
    EXPECT_EQ(l.tela.scritte[0].colore, 0x00FF00u);
    EXPECT_EQ(l.ultima().allineamentoVerticale, 6);  // text-only types centre their line
    EXPECT_EQ(l.quote.coloreCorrente, 0x00FF00u);
}

// The system-font text on screen, measured through the canvas (a cell of 30
// pixels, characters 12 wide on average): the anchor of every kind of figure,
// in the cell height h' of the font, on a horizontal dimension 40 long.
TEST(QuotaFontSistema, AnchorTableOnScreen) {
    struct Caso {
        int tipo, orizzontale, verticale;
        double u;        // share of L
        double v;        // in h'
        int allineamento;  // written
    };
    const Caso casi[] = {
        {4, 6, 8, 0.5, 0.2, 6 | 24},    {10, 6, 8, 0.5, 0.3, 6 | 24},  {11, 0, 8, 0.0, 0.1, 0 | 24},
        {5, 2, 8, 1.0, -0.8, 2 | 24},   {8, 6, 0, 0.5, -1.2, 6 | 24},  {9, 6, 8, 0.5, -0.8, 6 | 24},
        {0, 6, 6, 0.5, -0.3, 6 | 24},   {0, 0, 0, 0.0, -0.6, 0 | 0},   {0, 2, 8, 1.0, 0.0, 2 | 8},
        {1, 0, 8, 0.5, 0.2, 6 | 8},     {2, 2, 8, 0.5, 1.2, 6 | 8},    {3, 6, 8, 0.5, -0.8, 6 | 8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo * 100 + c.orizzontale * 10 + c.verticale);
        Liste l;
        l.tela.cellaFont = 30;
        l.tela.mediaFont = 12;
        l.quote.impostaStile("QUOTE", 0.0f, 2.0f, 2.0f, c.orizzontale, c.verticale);
        l.quote.inserisci_(-20, 0, 20, 0, c.tipo);
        l.quote.disegnaTutte(nullptr, false);
        ASSERT_EQ(l.tela.scritte.size(), 1u);
        const auto& w = l.tela.scritte[0];
        const double hc = l.unita(30);
        const PuntoPixel atteso = l.pixel(-20 + 40 * c.u, c.v * hc);
        EXPECT_EQ(w.punto, atteso);
        EXPECT_EQ(w.allineamento, c.allineamento);
        EXPECT_EQ(w.testo, "40");
        EXPECT_TRUE(w.trasparente);
        EXPECT_EQ(w.font.inclinazione, 0);
        // hand calc: 2 units are 2 x 2.5 = 5 pixels, the cell 1.7 x 5 = 8.5, truncated.
        EXPECT_EQ(w.font.altezzaCella, 8);
        EXPECT_EQ(w.font.nome, "Arial");
    }
}

// A full dimension in the system font draws its line, ticks and extension
// marks of the font's height, each segment with its end pixel, in the layer's
// colour and style.
TEST(QuotaFontSistema, FullDimensionLinesOnScreen) {
    Liste l;
    l.layers.nuovoLayer("TRATTI", 0x0000FF, 1, 1, 0);
    l.tela.cellaFont = 30;
    l.tela.mediaFont = 12;
    l.quote.impostaStile("TRATTI", 0.0f, 2.0f, 2.0f, 0, 8);
    l.quote.inserisci_(-20, 0, 20, 0, 1);
    l.quote.disegnaTutte(nullptr, false);
    const double h = l.unita(30), t = h / 3.0;
    const double attesi[][4] = {{-20, 0, 20, 0}, {-20 - t, -t, -20 + t, t}, {20 - t, -t, 20 + t, t},
                                {-20, -h, -20, h}, {20, -h, 20, h}};
    ASSERT_EQ(l.tela.tratti.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& tr = l.tela.tratti[2 * i];
        const auto& fine = l.tela.tratti[2 * i + 1];
        EXPECT_EQ(tr.da, l.pixel(attesi[i][0], attesi[i][1])) << i;
        EXPECT_EQ(tr.a, l.pixel(attesi[i][2], attesi[i][3])) << i;
        EXPECT_EQ(fine.da, tr.a);
        EXPECT_EQ(fine.a, (PuntoPixel{tr.a.x + 1, tr.a.y}));
        EXPECT_EQ(tr.colore, 0x0000FFu);
        EXPECT_EQ(fine.colore, 0x0000FFu);
        EXPECT_EQ(tr.stile, 1);
    }
    EXPECT_EQ(l.ultima().allineamentoOrizzontale, 6);
}

// In the stroke font the side dimension "30" (type 4, characters 2 high)
// draws no system text: its strokes, pixel by pixel, in the layer's colour.
TEST(QuotaFontGrafico, SideDimensionStrokesOnScreen) {
    Liste l;
    DatiCad cad{nullptr, 1};
    cad.tipoFont = 0;
    l.quote.inserisci_(0, 0, 0, 30, 6);  // upwards: the text on the left
    l.quote.disegnaTutte(&cad, false);
    EXPECT_TRUE(l.tela.scritte.empty());
    ASSERT_EQ(l.tela.tratti.size(), 2u * (12u + 8u));
    // The 3 starts at local (15 - 2 + 2/6, 1 + 5 x 2/6), turned upwards: x = -v, y = u.
    const auto& primo = l.tela.tratti[0];
    EXPECT_EQ(primo.da, l.pixel(-(1 + 10.0 / 6.0), 13 + 2.0 / 6.0));
    EXPECT_EQ(primo.colore, 0x00FF00u);
    // A white layer stays white: the main window never previews.
    Liste b;
    b.layers.nuovoLayer("BIANCO", 0xFFFFFF, 7, 0, 0);
    b.quote.impostaStile("BIANCO", 0.0f, 2.0f, 2.0f, 6, 8);
    b.quote.inserisci_(0, 0, 0, 30, 6);
    b.quote.disegnaTutte(&cad, false);
    for (const auto& tr : b.tela.tratti) EXPECT_EQ(tr.colore, 0xFFFFFFu);
}

// On paper the dimension prints in the layer's pen: the system font from the
// page's metrics (the paper anchors), or the stroke font's segments.
TEST(QuotaStampa, SystemAndStrokeFontOnPaper) {
    const int fattorePrima = fattoreStampa;
    fattoreStampa = 10;
    Liste l;
    l.layers.nuovoLayer("BIANCO", 0xFFFFFF, 7, 2, 3);
    l.quote.impostaStile("BIANCO", 0.0f, 10.0f, 10.0f, 6, 8);
    l.quote.inserisci_(0, 0, 100, 0, 6);  // type 4
    DatiCad cad{nullptr, 1};
    CartaRegistra carta;
    l.ultima().stampa(carta, &cad);
    EXPECT_EQ(carta.altezzaFont, 150);  // 1.5 h k
    const auto t = carta.di("testo");
    ASSERT_EQ(t.size(), 1u);
    // h' = 150 / 10 = 15: the baseline 0.2 h' = 3 above the line, at L / 2.
    EXPECT_EQ(t[0].v[0], 500);
    EXPECT_EQ(t[0].v[1], 30);
    EXPECT_EQ(t[0].allineamento, 6 | 24);
    EXPECT_EQ(t[0].colore, 0u);  // white prints black
    EXPECT_EQ(t[0].stile, 2);
    EXPECT_EQ(t[0].spessore, 3);
    EXPECT_EQ(carta.penneAperte, 0);

    cad.tipoFont = 0;
    CartaRegistra grafica;
    l.ultima().stampa(grafica, &cad);
    EXPECT_TRUE(grafica.di("testo").empty());
    const auto s = grafica.di("linea");
    ASSERT_EQ(s.size(), 4u + 8u + 8u);  // "100"
    // The 1 starts at (35 + 10/6, 5 + 40/6) x 10.
    EXPECT_EQ(s[0].v[0], int((35 + 10.0 / 6.0) * 10));
    EXPECT_EQ(s[0].v[1], int((5 + 40.0 / 6.0) * 10));
    EXPECT_EQ(grafica.di("pixel").size(), s.size());
    fattoreStampa = fattorePrima;
}

// DXF below version 2000: a full dimension as lines and a text; the side
// types as a text at L/2, h above or below the line.
TEST(QuotaDxf, LinesAndTextsOfTheDimensions) {
    TestCartella cartella;
    const std::string file = cartella.file("q.dxf");
    Liste l;
    l.quote.impostaStile("QUOTE", 0.0f, 10.0f, 10.0f, 6, 8);
    l.quote.inserisci_(0, 0, 100, 0, 1, "ABCDE");
    l.quote.inserisci_(0, 0, 100, 0, 6);  // 4
    l.quote.inserisci_(100, 0, 0, 0, 6);  // 5, swapped
    {
        DispositivoRegistra schermo;
        GestLayersOGL layers{nullptr, &schermo};
        layers.nuovoLayer("QUOTE", 0x00FF00, 3, LayerOGL::kContinua, 1);
        FDCDxf_dxflib w(file.c_str(), 12, 1, 1, &layers);
        for (ElemBase* e = l.quote.primo; e; e = e->successivo) static_cast<Quota*>(e)->scriviDxf(&w, 5, 0);
        EXPECT_TRUE(w.chiudi());
    }
    LetturaDxf d;
    ASSERT_TRUE(d.leggi(file));
    const double t = 10.0 / 3.0;
    const double attese[][4] = {{5, 0, 105, 0}, {5 - t, -t, 5 + t, t}, {105 - t, -t, 105 + t, t},
                                {5, -10, 5, 10}, {105, -10, 105, 10}};
    ASSERT_EQ(d.linee.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(d.linee[i].x1, attese[i][0], 1e-5) << i;
        EXPECT_NEAR(d.linee[i].y1, attese[i][1], 1e-5) << i;
        EXPECT_NEAR(d.linee[i].x2, attese[i][2], 1e-5) << i;
        EXPECT_NEAR(d.linee[i].y2, attese[i][3], 1e-5) << i;
    }
    EXPECT_EQ(d.entitaPerLayer.at("LINE@QUOTE"), 5);
    ASSERT_EQ(d.testi.size(), 3u);
    EXPECT_EQ(d.testi[0].text, "ABCDE");
    const double y[] = {10, 10, -10};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(d.testi[i].apx, 55, 1e-5) << i;
        EXPECT_NEAR(d.testi[i].apy, y[i], 1e-5) << i;
    }
    EXPECT_EQ(d.testi[1].text, "100");
    // The points stay moved.
    EXPECT_FLOAT_EQ(l.ultima().x1, 5.0f);
}

// A side whose end lies beyond the float range (a vertex of 1e39 cm): the
// dimension has no direction to write along and writes nothing, where the
// text's turn was a NaN taken as an int.
TEST(QuotaFontSistema, ADimensionWithNoFiniteDirectionWritesNothing) {
    Liste l;
    l.quote.inserisci_(0, 0, std::numeric_limits<float>::infinity(), 0, 6, "12");
    l.quote.inserisci_(0, 0, 20, std::numeric_limits<float>::quiet_NaN(), 6, "13");
    l.quote.disegnaTutte(nullptr, false);
    EXPECT_TRUE(l.tela.scritte.empty());
}

}  // namespace
