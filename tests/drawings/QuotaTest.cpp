#include <gtest/gtest.h>

#include <cmath>

#include "drawings/Layer.h"
#include "drawings/Quota.h"
#include "foundations/FDC.h"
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

}  // namespace
