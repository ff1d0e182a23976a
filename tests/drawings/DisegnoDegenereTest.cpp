#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawings/DisSez.h"
#include "drawings/FiguraOGL.h"
#include "drawings/LayerOGL.h"
#include "drawings/QuotaOGL.h"
#include "model/DatiCad.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/TestEnv.h"

// The construction drawing's own guards: geometry that no check let through
// still never reaches a conversion to a whole number as a value the drawing
// cannot hold, and the drawing reads only the vertices its outline has.

namespace {

struct Degenere : ::testing::Test {
    RisponditoreTest r;
    DatiCad cad{nullptr, 1};
    GestLayersOGL layers{nullptr, nullptr};
    GestLineeOGL linee{nullptr, &layers, &cad};
    GestCerchiOGL cerchi{nullptr, &layers, &cad};
    GestArchiOGL archi{nullptr, &layers, &cad};
    GestQuoteOGL quote{nullptr, &layers, &cad};
    FormaSez forma{nullptr, "", ""};

    void SetUp() override {
        for (const char* n : {"CLS", "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1", "P1", "P2", "P3", "P4", "P5"})
            layers.nuovoLayer(n, 0xFF, 1, LayerOGL::kContinua, 1);
        quote.impostaAltezzaTesto(2.0f);
    }
    DisSez staffe() {
        DisSez d(nullptr, &linee, &quote, &cerchi, &archi);
        d.diamStaffe = 8.0;
        d.copriferro = 3.0;
        d.passoStaffe = 25.0;
        d.forma = &forma;
        linee.setLayerCorrente("STAFFE");
        archi.setLayerCorrente("STAFFE");
        quote.setLayerCorrente("QUOTEFERRI");
        return d;
    }
    int figure() const {
        return linee.numeroElementi() + quote.numeroElementi() + archi.numeroElementi() + cerchi.numeroElementi();
    }
};

// The outline that folds back on its left side (-15,25 -> -15,10 -> -15,25):
// at the fold the stirrup's corner has no inside angle and its inset point
// lies at infinity. The stirrup is neither drawn nor measured, and the
// internal error says so; before, its side lengths went to long as NaN.
TEST_F(Degenere, AStirrupOnASpikeIsNotDrawnAndSaysSo) {
    forma.tipoForma = TipoForma::Generica;
    const std::vector<PuntoSez> p = {{-15, -25}, {-15, 25}, {-15, 10}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}};
    double b[4];
    DisSez d = staffe();
    EXPECT_EQ(d.disegnaStaffa(0, 0, 6, p.data(), 2, &b[0], &b[1], &b[2], &b[3], true, true), 0.0);
    EXPECT_EQ(figure(), 0);
    EXPECT_GT(b[0], b[1]) << "the box stays empty";
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_NE(r.erroriInterni[0].testo.find("staffa non disegnabile"), std::string::npos);
}

// Tie counts from a distance are bounded before they become an int: a
// distance of 1e-300 cm asks for 1e302 ties, a length that is not a number
// for none.
TEST_F(Degenere, TieCountsFromAnyDistanceStayWithinTheRules) {
    DisSez d = staffe();
    d.metodoLegature = 1;
    EXPECT_EQ(d.numeroLegature(44.0, 0, 1e-300), kMaxPezziFila);
    EXPECT_EQ(d.numeroLegature(NAN, 0, 20.0), 0);
    EXPECT_EQ(d.numeroLegature(-44.0, 0, 20.0), 0);
    d.legatureObbligatorie = 1;
    d.distMaxLegature = 1e-300;
    EXPECT_EQ(d.numeroLegature(44.0, 0, 20.0), kMaxPezziFila);
    d.metodoLegature = 0;
    EXPECT_EQ(d.numeroLegature(44.0, 2000000000, 20.0), kMaxPezziFila);
}

// A rectangle-type outline of three corners: the ties and stirrups of a
// rectangle run on five points. None is laid, the internal error says why,
// and nothing past the list is read.
TEST_F(Degenere, ARectangleOfThreeCornersGetsNoTransverseLayout) {
    forma.tipoForma = TipoForma::Rettangolare;
    forma.base = 30;
    forma.altezza = 50;
    generaRettangolo(forma);
    forma.numVertici = 4;
    forma.numLati = 3;
    forma.vertici[3] = forma.vertici[0];
    DisSez d = staffe();
    d.nStaffeBase = d.nStaffeAlt = 2;
    d.nSpillBase = d.nSpillAlt = 2;
    d.spessMinStaffe = 10.0;
    d.altezzaTesto = 2.0f;
    double e[4] = {1e6, -1e6, 1e6, -1e6};
    EXPECT_EQ(d.disegnaArmatureTrasversali(0, 0, 30, 50, &e[0], &e[1], &e[2], &e[3], true, true), 1);
    EXPECT_EQ(linee.numeroElementi(), 0);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_NE(r.erroriInterni[0].testo.find("non corrisponde alla sua forma"), std::string::npos);
}

}  // namespace
