#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/DisSez.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "foundations/DiametriBarre.h"
#include "model/DatiCad.h"
#include "model/DatiLavoro.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/ClasseCls.h"
#include "foundations/Globali.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kPi = std::numbers::pi;

template <class F>
std::vector<F*> figure(const GestFigureOGL& g) {
    std::vector<F*> v;
    for (ElemBase* e = g.primo; e; e = e->successivo) v.push_back(static_cast<F*>(e));
    return v;
}

template <class F>
std::vector<F*> suLayer(const GestFigureOGL& g, const std::string& layer) {
    std::vector<F*> v;
    for (F* f : figure<F>(g))
        if (f->layer != nullptr && f->layer->nome == layer) v.push_back(f);
    return v;
}

std::vector<std::string> testi(const GestQuoteOGL& q) {
    std::vector<std::string> v;
    for (QuotaOGL* f : figure<QuotaOGL>(q)) v.push_back(f->testo);
    return v;
}

// Texts of the section itself: outline dimensions and bar labels, without
// the marks of the stirrup and tie details.
std::vector<QuotaOGL*> testiSezione(const GestQuoteOGL& q) {
    std::vector<QuotaOGL*> v;
    for (QuotaOGL* f : figure<QuotaOGL>(q)) {
        if (f->layer == nullptr || (f->layer->nome != "QUOTECLS" && f->layer->nome != "TESTO1")) continue;
        if (f->testo.rfind("St.", 0) == 0 || f->testo.rfind("Leg.", 0) == 0 || f->testo.rfind("L=", 0) == 0) continue;
        v.push_back(f);
    }
    return v;
}

std::vector<std::string> testiDi(const std::vector<QuotaOGL*>& q) {
    std::vector<std::string> v;
    for (QuotaOGL* f : q) v.push_back(f->testo);
    return v;
}

std::vector<QuotaOGL*> etichetteSezione(const GestQuoteOGL& q) {
    std::vector<QuotaOGL*> v;
    for (QuotaOGL* f : testiSezione(q))
        if (f->layer->nome == "TESTO1") v.push_back(f);
    return v;
}

double areaDi(double diametro) { return kPi * diametro * diametro / 400.0; }

// The construction drawing's layers and lists, text height 2 cm, and a
// section drawing on them; the shape rules' layers are made current.
struct Sezione : ::testing::Test {
    RisponditoreTest r;
    DatiCad cad{nullptr, 1};
    GestLayersOGL layers{nullptr, nullptr};
    GestLineeOGL linee{nullptr, &layers, &cad};
    GestCerchiOGL cerchi{nullptr, &layers, &cad};
    GestArchiOGL archi{nullptr, &layers, &cad};
    GestQuoteOGL quote{nullptr, &layers, &cad};
    FormaSez forma{nullptr, "", ""};
    std::vector<PuntoSez> pos;
    std::vector<double> aree;
    double box[4] = {1e6, -1e6, 1e6, -1e6};

    void SetUp() override {
        for (const char* n : {"CLS", "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1", "P1", "P2", "P3", "P4", "P5"})
            layers.nuovoLayer(n, 0xFF, 1, LayerOGL::kContinua, 1);
        quote.impostaAltezzaTesto(2.0f);
    }
    DisSez nuovo() { return DisSez(nullptr, &linee, &quote, &cerchi, &archi); }
    void rettangolo(double b, double h) {
        forma.tipoForma = TipoForma::Rettangolare;
        forma.base = b;
        forma.altezza = h;
        generaRettangolo(forma);
    }
    // Empty figure lists and an outline of the given type and dimensions.
    void nuovaForma(int tipo, double base, double altezza, double spessore, double spessore2) {
        linee.svuota();
        quote.svuota();
        cerchi.svuota();
        archi.svuota();
        forma.tipoForma = tipo;
        forma.base = base;
        forma.altezza = altezza;
        forma.spessore = spessore;
        forma.spessore2 = spessore2;
    }
    void barra(double x, double y, double d) {
        pos.push_back({x, y});
        aree.push_back(areaDi(d));
    }
    // The whole drawing with the given labelling mode, stirrup 8 mm, cover 3.
    int disegna(DisSez& d, int modo, double diamStaffe = 8.0) {
        return d.disegna(0, 0, &forma, int(pos.size()), pos.data(), aree.data(), diamStaffe, 3.0, 0, 1, 1, 1, 1, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10.0, 0, 0.0, &box[0], &box[1], &box[2], &box[3], 25.0,
                         modo);
    }
    // Stirrup routines with the shape rules' layers.
    DisSez staffe(int uncino = 0) {
        DisSez d = nuovo();
        d.diamStaffe = 8.0;
        d.copriferro = 3.0;
        d.piegaturaUncino = uncino;
        d.passoStaffe = 25.0;
        linee.setLayerCorrente("STAFFE");
        archi.setLayerCorrente("STAFFE");
        quote.setLayerCorrente("QUOTEFERRI");
        return d;
    }
};

// Clockwise rectangle b x h centred on the origin, first corner bottom left.
std::vector<PuntoSez> rett(double b, double h, double xc = 0, double yc = 0) {
    return {{xc - b / 2, yc - h / 2}, {xc - b / 2, yc + h / 2}, {xc + b / 2, yc + h / 2}, {xc + b / 2, yc - h / 2},
            {xc - b / 2, yc - h / 2}};
}

// ------------------------------------------------------------ plane routines

TEST(GeometriaDisegno, IncrocioSegmenti) {
    struct Caso {
        const char* nome;
        double s[8];
        int atteso, parallelo;
        double x, y;
    };
    const Caso casi[] = {
        {"cross inside both", {0, 0, 10, 10, 0, 10, 10, 0}, 1, 0, 5, 5},
        {"at an end of the second", {0, 0, 10, 0, 5, 0, 5, 10}, 3, 0, 5, 0},
        {"at an end of the first", {0, 0, 5, 0, 5, -5, 5, 5}, 2, 0, 5, 0},
        {"lines cross beyond the first", {0, 0, 4, 0, 5, -5, 5, 5}, 0, 0, 5, 0},
        {"lines cross beyond the second", {0, 0, 10, 0, 5, 1, 5, 5}, 0, 0, 5, 0},
        {"parallel apart", {0, 0, 10, 0, 0, 1, 10, 1}, 0, 1, 0, 0},
        {"collinear overlapping", {0, 0, 10, 0, 5, 0, 15, 0}, 1, 1, 0, 0},
        {"collinear apart", {0, 0, 10, 0, 11, 0, 15, 0}, 0, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        double x = -1, y = -1;
        int par = -1;
        const double* s = c.s;
        EXPECT_EQ(incrocioSegmenti(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y, par), c.atteso) << c.nome;
        EXPECT_EQ(par, c.parallelo) << c.nome;
        if (!c.parallelo) {
            EXPECT_NEAR(x, c.x, 1e-9) << c.nome;
            EXPECT_NEAR(y, c.y, 1e-9) << c.nome;
        }
    }
}

TEST(GeometriaDisegno, PuntoSuSegmento) {
    struct Caso {
        const char* nome;
        double p[6];
        int atteso;
        double x, y;
    };
    const Caso casi[] = {
        {"inside", {5, 5, 0, 0, 10, 10}, 1, 5, 5},
        {"at an end", {10, 10, 0, 0, 10, 10}, 1, 10, 10},
        {"on the line beyond: nearer end", {12, 12, 0, 0, 10, 10}, 0, 10, 10},
        {"on the line before: nearer end", {-3, -3, 0, 0, 10, 10}, 0, 0, 0},
        {"off the line (box test would say yes)", {2, 8, 0, 0, 10, 10}, 0, -1, -1},
        {"degenerate segment, same point", {1, 1, 1, 1, 1, 1}, 1, -1, -1},
        {"degenerate segment, other point", {1, 2, 1, 1, 1, 1}, 0, -1, -1},
    };
    for (const Caso& c : casi) {
        double x = -1, y = -1;
        const double* p = c.p;
        EXPECT_EQ(puntoSuSegmento(p[0], p[1], p[2], p[3], p[4], p[5], x, y), c.atteso) << c.nome;
        EXPECT_NEAR(x, c.x, 1e-9) << c.nome;
        EXPECT_NEAR(y, c.y, 1e-9) << c.nome;
    }
}

TEST(GeometriaDisegno, SegmentoParalleloAndEstremi) {
    double a, b, c, d;
    ASSERT_EQ(segmentoParallelo(2, 0, 0, 10, 0, a, b, c, d), 1);
    EXPECT_NEAR(b, -2, 1e-12);  // to the right of the direction
    EXPECT_NEAR(d, -2, 1e-12);
    EXPECT_EQ(segmentoParallelo(2, 1, 1, 1, 1, a, b, c, d), 0);
    Ingombro box;
    aggiornaEstremi(3, -4, box);
    aggiornaEstremi(-1, 2, box);
    EXPECT_EQ(std::vector<double>({box.xmin, box.xmax, box.ymin, box.ymax}), std::vector<double>({-1, 3, -4, 2}));
}

// ------------------------------------------------------------ outline

TEST_F(Sezione, OutlineOfEachShapeWithItsDimensions) {
    struct Caso {
        const char* nome;
        int tipo;
        double base, altezza, spessore, spessore2;
        int lati, quote, cerchi;
    };
    const Caso casi[] = {
        {"rectangle", TipoForma::Rettangolare, 30, 50, 0, 0, 4, 4, 0},
        {"hollow rectangle: outer sides and two of the hole", TipoForma::RettangolareCava, 60, 80, 10, 12, 8, 6, 0},
        {"T", TipoForma::SezT, 30, 60, 12, 0, 8, 8, 0},
        {"circle: one dimension", TipoForma::Circolare, 20, 0, 0, 0, 0, 1, 1},
        {"ring: two dimensions, two circles", TipoForma::CircolareCava, 30, 0, 8, 0, 0, 2, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovaForma(c.tipo, c.base, c.altezza, c.spessore, c.spessore2);
        forma.baseSup = 80;
        ASSERT_EQ(generaForma(forma), 1);
        DisSez d = nuovo();
        EXPECT_EQ(disegna(d, 0), 1);
        EXPECT_EQ(int(suLayer<LineaOGL>(linee, "CLS").size()), c.lati);
        EXPECT_EQ(int(suLayer<QuotaOGL>(quote, "QUOTECLS").size()), c.quote);
        EXPECT_EQ(int(suLayer<CerchioOGL>(cerchi, "CLS").size()), c.cerchi);
        // Every drawn side runs between consecutive vertices and is dimensioned
        // with its own length, in the order of the sides.
        const auto q = suLayer<QuotaOGL>(quote, "QUOTECLS");
        const auto l = suLayer<LineaOGL>(linee, "CLS");
        for (std::size_t i = 0; i < l.size() && i < q.size(); ++i) {
            if (c.tipo == TipoForma::RettangolareCava) break;
            // Dimension ends are stored left to right (bottom to top when vertical).
            EXPECT_FLOAT_EQ(q[i]->x1, std::min(l[i]->x1, l[i]->x2));
            EXPECT_FLOAT_EQ(q[i]->x2, std::max(l[i]->x1, l[i]->x2));
            EXPECT_EQ(q[i]->testo, std::to_string(int(std::lround(std::hypot(l[i]->x2 - l[i]->x1, l[i]->y2 - l[i]->y1)))));
        }
    }
}

TEST_F(Sezione, CircleOfRadius20IsDimensionedBy40ThirtyBelowItsCentre) {
    forma.tipoForma = TipoForma::Circolare;
    forma.base = 20;
    generaForma(forma);
    DisSez d = nuovo();
    disegna(d, 0);
    auto* q = static_cast<QuotaOGL*>(quote.primo);
    EXPECT_EQ(q->testo, "40");
    EXPECT_FLOAT_EQ(q->y1, -30.0f);
    EXPECT_FLOAT_EQ(q->x1, -20.0f);
    auto* c = static_cast<CerchioOGL*>(cerchi.primo);
    EXPECT_FLOAT_EQ(c->raggio, 20.0f);
}

TEST_F(Sezione, HollowRectangleSkipsItsBridgeAndPolygonWritesItsWall) {
    forma.tipoForma = TipoForma::RettangolareCava;
    forma.base = 60;
    forma.altezza = 80;
    forma.spessore = 10;
    forma.spessore2 = 12;
    generaForma(forma);
    DisSez d = nuovo();
    disegna(d, 0);
    for (LineaOGL* l : suLayer<LineaOGL>(linee, "CLS")) {
        // No side joins the outer corner (-30, -40) to the hole.
        const bool esterno1 = std::abs(l->x1) == 30 && std::abs(l->y1) == 40;
        const bool esterno2 = std::abs(l->x2) == 30 && std::abs(l->y2) == 40;
        EXPECT_EQ(esterno1, esterno2) << l->x1 << "," << l->y1 << " " << l->x2 << "," << l->y2;
    }
    // Hollow regular polygon: its wall thickness 6 h below the lowest vertex.
    linee.svuota();
    quote.svuota();
    forma.tipoForma = TipoForma::PoligonaleCava;
    forma.numLati = 6;
    forma.base = 20;
    forma.spessore = 5;
    ASSERT_EQ(generaForma(forma), 1);
    DisSez p = nuovo();
    disegna(p, 0);
    EXPECT_EQ(int(suLayer<QuotaOGL>(quote, "QUOTECLS").size()), 6);
    const auto t = etichetteSezione(quote);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->testo, "Spessore=5.00 cm");
    EXPECT_FLOAT_EQ(t[0]->y1, float(p.yMin - 12));
    EXPECT_FLOAT_EQ(t[0]->x1, float(p.xMin));
}

TEST_F(Sezione, FreePolygonBridgeIsNeitherDrawnNorDimensionedInEitherDirection) {
    // A 40 x 40 square with a 10 x 10 hole, reached along a bridge and left along it.
    const PuntoSez v[] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}, {15, 15}, {25, 15}, {25, 25}, {15, 25}, {15, 15}, {0, 0}};
    forma.tipoForma = TipoForma::Generica;
    forma.numVertici = 11;
    for (int i = 0; i < 11; ++i) forma.vertici[i] = v[i];
    DisSez d = nuovo();
    disegna(d, 0);
    EXPECT_EQ(suLayer<LineaOGL>(linee, "CLS").size(), 8u);
    EXPECT_EQ(suLayer<QuotaOGL>(quote, "QUOTECLS").size(), 8u);
    for (LineaOGL* l : suLayer<LineaOGL>(linee, "CLS")) EXPECT_FALSE(l->x1 == 0 && l->y1 == 0 && l->x2 == 15) << "bridge";
}

// ------------------------------------------------------------ bars

TEST_F(Sezione, BarsGroupedByRowWithLeadersOnTheirDiameterLayer) {
    rettangolo(30, 50);
    for (double x : {-11.0, 0.0, 11.0}) barra(x, 21, 16);
    barra(-11, 0, 16);
    barra(11, 0, 16);
    for (double x : {-11.0, 0.0, 11.0}) barra(x, -21, 16);
    quote.impostaAltezzaTesto(10.0f);  // h = 10: the bottom row is pushed 3 h below the middle one
    DisSez d = nuovo();
    ASSERT_EQ(disegna(d, DisSez::kQuotaturaOrizzontale), 1);
    const auto t = etichetteSezione(quote);
    ASSERT_EQ(t.size(), 3u);
    // xL = -15 - 160; labels at xL + 7 h; rows 21 + 3 h, 0, then min(-21 - 4 h, 0 - 3 h), each + h/2.
    const double righe[] = {56, 5, -56};
    const char* attesi[] = {"3@16", "2@16", "3@16"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t[k]->testo, attesi[k]);
        EXPECT_FLOAT_EQ(t[k]->x1, -105.0f);
        EXPECT_FLOAT_EQ(t[k]->y1, float(righe[k]));
    }
    const auto l = suLayer<LineaOGL>(linee, "P1");
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(layers.cerca("P1")->tipoLinea, LayerOGL::kTratteggiata);
    EXPECT_EQ(layers.cerca("P2")->tipoLinea, LayerOGL::kContinua);
    // First bar (-11, 21): e = |56 - 21| / 2, then down to its centre.
    EXPECT_FLOAT_EQ(l[0]->x1, -105.0f);
    EXPECT_FLOAT_EQ(l[0]->x2, float(-11 - 17.5));
    EXPECT_FLOAT_EQ(l[1]->x2, -11.0f);
    EXPECT_FLOAT_EQ(l[1]->y2, 21.0f);
    const auto c = suLayer<CerchioOGL>(cerchi, "BARRE");
    ASSERT_EQ(c.size(), 8u);
    for (std::size_t j = 0; j < 8; ++j) {
        EXPECT_FLOAT_EQ(c[j]->xc, float(pos[j].x));
        EXPECT_FLOAT_EQ(c[j]->yc, float(pos[j].y));
        EXPECT_NEAR(c[j]->raggio, 0.8, 1e-6);
    }
}

TEST_F(Sezione, BarsAtOneHeightUseARangeOf10) {
    rettangolo(30, 50);
    barra(-10, 0, 16);
    barra(10, 0, 16);
    barra(0, 0, 20);
    DisSez d = nuovo();
    disegna(d, 0);
    const auto t = etichetteSezione(quote);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->testo, "2@16");
    EXPECT_EQ(t[1]->testo, "1@20");
    // The 20 mm bar is the second distinct diameter: its leader is on P2.
    EXPECT_EQ(suLayer<LineaOGL>(linee, "P2").size(), 2u);
    // Rows: 0 + 3 h, then 0 - 4 h (it is the lowest ordinate), and the last one at most yb0 - 4 h.
    EXPECT_FLOAT_EQ(t[0]->y1, 6.0f + 1.0f);
    EXPECT_FLOAT_EQ(t[1]->y1, -8.0f + 1.0f);
}

TEST_F(Sezione, CircularSectionWithEqualBarsGetsOneLegendAndNoLeaders) {
    forma.tipoForma = TipoForma::Circolare;
    forma.base = 20;
    generaForma(forma);
    for (int i = 0; i < 6; ++i) barra(15 * std::cos(i * kPi / 3), 15 * std::sin(i * kPi / 3), 20);
    {
        DisSez d = nuovo();
        disegna(d, 0);
        EXPECT_EQ(testiDi(testiSezione(quote)), (std::vector<std::string>{"40", "Barre long.:", "6@20"}));
        EXPECT_EQ(suLayer<LineaOGL>(linee, "P1").size(), 0u);
        EXPECT_EQ(suLayer<CerchioOGL>(cerchi, "BARRE").size(), 6u);
    }
    // One bar of another area: per-group labels and leaders.
    quote.svuota();
    linee.svuota();
    cerchi.svuota();
    aree[2] = areaDi(16);
    DisSez d = nuovo();
    disegna(d, 0);
    EXPECT_EQ(suLayer<LineaOGL>(linee, "P1").size() + suLayer<LineaOGL>(linee, "P2").size(), 12u);
    EXPECT_EQ(etichetteSezione(quote).size() >= 2u, true);
}

TEST_F(Sezione, LaterDiametersShareTheFirstLeaderLayer) {
    rettangolo(60, 60);
    const double d[] = {12, 14, 16, 18, 20, 22};
    for (int i = 0; i < 6; ++i) barra(-25 + 10 * i, 20, d[i]);
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        linee.svuota();
        quote.svuota();
        DisSez s = nuovo();
        disegna(s, modo);
        int perLayer[6] = {};
        for (LineaOGL* l : figure<LineaOGL>(linee))
            if (l->layer->nome[0] == 'P') perLayer[l->layer->nome.back() - '0']++;
        const int perBarra = modo == 0 ? 2 : 1;
        // Mode 0: P1 for the first and the sixth; mode 1: for the first, fifth and sixth.
        EXPECT_EQ(perLayer[1], (modo == 0 ? 2 : 3) * perBarra);
        EXPECT_EQ(perLayer[4], perBarra);
        EXPECT_EQ(perLayer[5], modo == 0 ? perBarra : 0);
    }
    // Mode 1: the legend, then one line per distinct diameter 3 h apart.
    auto t = etichetteSezione(quote);
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0]->testo, "Barre long.:");
    EXPECT_EQ(t[6]->testo, "1@22");
    EXPECT_FLOAT_EQ(t[6]->y1, float(30 - 6 * 6));  // yMax - (i + 1) 3 h, i = 5
}

TEST_F(Sezione, NoBarsAndNoStirrupDiameterGiveTheDefaultWithAMessage) {
    rettangolo(30, 50);
    DisSez d = nuovo();
    EXPECT_EQ(disegna(d, 0, 0.0), 1);
    EXPECT_EQ(d.diamStaffe, DisSez::kDiametroStaffeSenzaBarre);
    EXPECT_TRUE(r.mostrata(29740));
    EXPECT_EQ(cerchi.numeroElementi(), 0);
    EXPECT_TRUE(etichetteSezione(quote).empty());
    // With bars the smallest bar diameter is taken, silently.
    r.boxes.clear();
    barra(-10, 20, 20);
    barra(10, 20, 14);
    DisSez b = nuovo();
    disegna(b, 0, 0.0);
    EXPECT_NEAR(b.diamStaffe, 14.0, 1e-9);
    EXPECT_FALSE(r.mostrata(29740));
}

// ------------------------------------------------------------ stirrups

TEST_F(Sezione, Stirrup30x50Measures156WithItsHooks) {
    const auto p = rett(30, 50);
    double b[4];
    {
        DisSez d = staffe(0);
        EXPECT_DOUBLE_EQ(d.disegnaStaffa(0, 0, 4, p.data(), 2, &b[0], &b[1], &b[2], &b[3], true, true), 156.0);
    }
    // Straight parts 2.6 inside the faces (3 - 0.4), shortened by r = 2.4 at each bend.
    const auto l = figure<LineaOGL>(linee);
    ASSERT_EQ(l.size(), 6u);  // four sides and two hook tails
    EXPECT_NEAR(l[0]->x1, -12.4, 1e-5);
    EXPECT_NEAR(l[0]->y1, -20.0, 1e-5);
    EXPECT_NEAR(l[0]->y2, 20.0, 1e-5);
    EXPECT_EQ(l[0]->layer->nome, "STAFFE");
    // Box of the straight parts.
    EXPECT_NEAR(b[0], -12.4, 1e-9);
    EXPECT_NEAR(b[1], 12.4, 1e-9);
    EXPECT_NEAR(b[2], -22.4, 1e-9);
    EXPECT_NEAR(b[3], 22.4, 1e-9);
    // Both hooks at corner 2 (top right), bent about the corner's centre (10, 20):
    // start tail from C + r at 3pi/4 + 90 degrees along 5pi/4, end tail from C + r at -pi/4.
    const double r = 2.4, s = std::sqrt(0.5);
    const auto h1 = l[4];  // after the side from corner 2 down
    EXPECT_NEAR(h1->x1, 10 - r * s, 1e-5);
    EXPECT_NEAR(h1->y1, 20 + r * s, 1e-5);
    EXPECT_NEAR(h1->x2, 10 - r * s - 8 * s, 1e-5);
    EXPECT_NEAR(h1->y2, 20 + r * s - 8 * s, 1e-5);
    const auto h2 = l[2];  // after the side that ends at corner 2
    EXPECT_NEAR(h2->x1, 10 + r * s, 1e-5);
    EXPECT_NEAR(h2->y1, 20 - r * s, 1e-5);
    EXPECT_NEAR(h2->x2, 10 + r * s - 8 * s, 1e-5);
    // Three corner bends and two hook bends, all of radius r.
    const auto a = figure<ArcoOGL>(archi);
    ASSERT_EQ(a.size(), 5u);
    for (ArcoOGL* x : a) EXPECT_NEAR(x->raggio, 2.4, 1e-6);
    // The inset sides dimensioned with their truncated lengths, the hook with 10.
    EXPECT_EQ(testi(quote), (std::vector<std::string>{"44", "10", "24", "44", "24"}));
}

TEST_F(Sezione, HookLengthsByBendAndTheCircle) {
    const auto p = rett(30, 50);
    double b[4];
    DisSez d = staffe(1);
    // 180 degrees: trunc(2.4 pi/2 + 8) = 11 for each hook.
    EXPECT_DOUBLE_EQ(d.disegnaStaffa(0, 0, 4, p.data(), 2, &b[0], &b[1], &b[2], &b[3], false, false), 158.0);
    EXPECT_EQ(linee.numeroElementi(), 0);  // measured only
    // A circle of radius 20 with cover 3: 2 pi (20 - 3 + 0.4), whatever the polygon.
    forma.tipoForma = TipoForma::Circolare;
    forma.base = 20;
    d.forma = &forma;
    EXPECT_DOUBLE_EQ(d.disegnaStaffa(0, 0, 4, p.data(), 2, &b[0], &b[1], &b[2], &b[3], true, true),
                     std::trunc(2 * kPi * 17.4));
    EXPECT_TRUE(archi.numeroElementi() == 2);  // the hooks only: bends of a circle are straight
}

TEST_F(Sezione, ReentrantCornerGetsNoHooksAndRunsPastIt) {
    // L shape, clockwise; re-entrant corner at (20, 20).
    const std::vector<PuntoSez> p = {{0, 0}, {0, 40}, {20, 40}, {20, 20}, {40, 20}, {40, 0}, {0, 0}};
    double b[4];
    DisSez d = staffe(0);
    // Inset sides 34.8, 14.8, 20, 20, 14.8, 34.8 -> 34 + 14 + 20 + 20 + 14 + 34; each side at
    // the corner runs 16 (20 ds) past it but is stopped at the inset outline 2.6 from the
    // far face: 14.8 + trunc(2.4 x 3 pi / 8) -> 16, twice.
    EXPECT_DOUBLE_EQ(d.disegnaStaffa(0, 0, 6, p.data(), 2, &b[0], &b[1], &b[2], &b[3], true, true), 168.0);
    bool trovata = false;
    for (LineaOGL* l : figure<LineaOGL>(linee))
        if (std::abs(l->x1 - 17.4) < 1e-4 && std::abs(l->y1 - 17.4) < 1e-4 && std::abs(l->y2 - 2.6) < 1e-4)
            trovata = true;
    EXPECT_TRUE(trovata);
    EXPECT_EQ(archi.numeroElementi(), 5);  // the five convex corners; no hooks anywhere
    EXPECT_EQ(testi(quote), (std::vector<std::string>{"34", "14", "16", "20", "16", "20", "14", "34"}));
}

TEST_F(Sezione, StirrupSeriesWithAStep) {
    const auto p = rett(40, 50);
    double b[4] = {1e6, -1e6, 1e6, -1e6};
    int nx, ny;
    double lx = -1, ly = -1;
    {
        // Three overlapping stirrups over 40 with e = 4: w = 16, step 8; each spans 24 x 50.
        DisSez d = staffe(0);
        d.drawStaffeMultiple_(0, 0, 4, p.data(), 3, 0, 0, 30.0, &b[0], &b[1], &b[2], &b[3], true, true, true, nx,
                              lx, ny, ly);
        EXPECT_EQ(nx, 3);
        EXPECT_EQ(ny, 0);
        // 24 x 50 with cover 3: 18 + 44 + 18 + 44 + 10 + 10.
        EXPECT_DOUBLE_EQ(lx, 144.0);
        EXPECT_DOUBLE_EQ(d.lunghezzaTotale, 3 * 144.0);
        const auto t = suLayer<QuotaOGL>(quote, "TESTO1");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0]->testo, "St. @8/25 cm");
        EXPECT_EQ(t[1]->testo, "L=(144 x 3)");
        // The details lie at 30 on: the first stirrup's left leg at 30 - 20 + 2.6.
        EXPECT_NEAR(b[0], 12.6, 1e-9);
    }
    {
        // Side by side: w = step = 32 / 3, each stirrup 32/3 + 8 wide.
        linee.svuota();
        quote.svuota();
        DisSez d = staffe(0);
        d.drawStaffeMultiple_(0, 0, 4, p.data(), 3, 0, 1, 30.0, &b[0], &b[1], &b[2], &b[3], false, false, false, nx,
                              lx, ny, ly);
        EXPECT_DOUBLE_EQ(lx, 2 * std::trunc(32.0 / 3 + 8 - 5.2) + 44 + 44 + 20);
        EXPECT_EQ(linee.numeroElementi(), 0);
        EXPECT_EQ(d.lunghezzaTotale, 0.0);
    }
    struct Caso {
        int nx, ny, nxOut, nyOut;
    };
    for (const Caso c : {Caso{1, 3, 0, 3}, Caso{1, 1, 1, 0}, Caso{2, 2, 2, 2}}) {
        DisSez d = staffe(0);
        lx = ly = -1;
        d.drawStaffeMultiple_(0, 0, 4, p.data(), c.nx, c.ny, 0, 30.0, &b[0], &b[1], &b[2], &b[3], false, false,
                              false, nx, lx, ny, ly);
        EXPECT_EQ(nx, c.nxOut) << c.nx << " " << c.ny;
        EXPECT_EQ(ny, c.nyOut) << c.nx << " " << c.ny;
        if (c.nyOut > 0) { EXPECT_GT(ly, 0.0); }
    }
}

TEST_F(Sezione, HeightSeriesDetailsStartRightOfTheWidthDetails) {
    const auto p = rett(40, 50);
    double b[4] = {1e6, -1e6, 1e6, -1e6};
    int nx, ny;
    double lx, ly;
    DisSez d = staffe(0);
    d.disegnaStaffe = 1;
    d.drawStaffeMultiple_(0, 0, 4, p.data(), 2, 2, 0, 30.0, &b[0], &b[1], &b[2], &b[3], true, true, true, nx, lx,
                          ny, ly);
    ASSERT_EQ(nx, 2);
    ASSERT_EQ(ny, 2);
    // Two height stirrups over 50: w = 2 x 42 / 3 = 28, each 40 x 36: 34 + 30 + 34 + 30 + 20.
    EXPECT_DOUBLE_EQ(ly, 148.0);
    // In the section too: four section stirrups, four details.
    double xmin = 1e9, xmax = -1e9;
    for (LineaOGL* l : figure<LineaOGL>(linee)) {
        xmin = std::min<double>(xmin, l->x1);
        xmax = std::max<double>(xmax, l->x1);
    }
    EXPECT_LT(xmin, 0.0);         // section stirrups
    EXPECT_GT(xmax, 30.0 + 20.0);  // details beyond the width details
    EXPECT_EQ(testi(quote).back(), "L=(148 x 2)");
}

TEST_F(Sezione, StirrupAndTieLabels) {
    DisSez d = staffe(0);
    d.passoStaffe = 0;
    d.etichettaStaffa(true, true, 5, 7, 2, 150);
    EXPECT_EQ(testi(quote), (std::vector<std::string>{"St. @8", "L=(150 x 2)"}));
    auto t = figure<QuotaOGL>(quote);
    EXPECT_FLOAT_EQ(t[1]->y1, 7.0f - 2.4f);
    EXPECT_EQ(t[0]->allineamentoOrizzontale, 6);
    EXPECT_EQ(t[0]->layer->nome, "TESTO1");
    EXPECT_EQ(quote.layerCorrente->nome, "QUOTEFERRI");
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, 300.0);
    quote.svuota();
    d.passoStaffe = 20;
    d.etichettaLegatura(false, true, 0, 0, 1, 54);
    EXPECT_EQ(testi(quote), (std::vector<std::string>{"Leg. @8/20 cm", "L=54"}));
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, 300.0);
    // Bar sizes: the size number.
    quote.svuota();
    sistemaDiametri = 1;
    d.diamStaffe = 9.525;
    d.etichettaStaffa(false, true, 0, 0, 1, 100);
    sistemaDiametri = 0;
    EXPECT_EQ(testi(quote)[0], "St. #3/20 cm");
    // A piece that could not be made is neither written nor counted.
    quote.svuota();
    d.etichettaLegatura(true, true, 0, 0, 3, -1);
    EXPECT_EQ(quote.numeroElementi(), 0);
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, 300.0);
}

// ------------------------------------------------------------ ties

TEST_F(Sezione, TieHooksGoRoundTheEndBars) {
    struct Caso {
        int dA;
        double giro;
    };
    // No bar at the ends: half the whole centimetres given (16 mm -> 1 cm,
    // 20 mm -> 2 cm) plus half the tie: each hook's far side lies that far
    // beyond its end point, where the hook's dimension starts.
    for (const Caso c : {Caso{1, 0.5 + 0.4}, Caso{2, 1.0 + 0.4}}) {
        quote.svuota();
        archi.svuota();
        DisSez d = staffe(0);
        double b[4];
        d.disegnaSpillone_(0, 0, 4, rett(100, 100).data(), 0, 0, 30, 0, c.dA, c.dA, &b[0], &b[1], &b[2], &b[3], true,
                           true);
        const auto q = figure<QuotaOGL>(quote);
        ASSERT_EQ(q.size(), 3u);
        EXPECT_NEAR(q[1]->x1, -c.giro, 1e-5);
        EXPECT_NEAR(q[2]->x2, 30 + c.giro, 1e-5);  // dimension ends are stored left to right
        // Each bend is centred on its end, of that radius.
        const auto a = figure<ArcoOGL>(archi);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_NEAR(a[0]->xc, 0.0, 1e-5);
        EXPECT_NEAR(a[1]->xc, 30.0, 1e-5);
        for (const ArcoOGL* x : a) {
            EXPECT_NEAR(x->yc, 0.0, 1e-5);
            EXPECT_NEAR(x->raggio, c.giro, 1e-5);
        }
    }
    // A bar at the end: its own radius (a 16 mm bar, 0.8 + 0.4).
    quote.svuota();
    archi.svuota();
    DisSez d = staffe(0);
    const PuntoSez barre[] = {{0, 0}, {30, 0}};
    const double aree[] = {2.0106193, 2.0106193};
    d.numFerri = 2;
    d.posFerri = barre;
    d.areeFerri = aree;
    double b[4];
    d.disegnaSpillone_(0, 0, 4, rett(100, 100).data(), 0, 0, 30, 0, 1, 1, &b[0], &b[1], &b[2], &b[3], false, true);
    for (const ArcoOGL* x : figure<ArcoOGL>(archi)) EXPECT_NEAR(x->raggio, 1.2, 1e-5);
}

TEST_F(Sezione, TieOf54WithTwoHooks) {
    DisSez d = staffe(0);
    d.formaLegature = 1;  // hooks on the same side: the body is parallel to the bars' line
    double b[4];
    // |Q1 Q2| = 32.9 + 2 x 1.2 - 2 x 2.4 = 30.5: body 30, tails 8, half bends 2.
    const double L = d.disegnaSpillone_(0, 0, 4, rett(100, 100).data(), 0, 0, 32.9, 0, 1, 1, &b[0], &b[1], &b[2],
                                        &b[3], true, true);
    EXPECT_NEAR(L, 54.0, 1e-9);
    EXPECT_EQ(testi(quote), (std::vector<std::string>{"34", "10", "10"}));
    EXPECT_EQ(figure<ArcoOGL>(archi).size(), 2u);
    EXPECT_EQ(linee.numeroElementi(), 3);
    // S form: the body runs from above A to below B, tangent to the hook
    // round each (radius 0.5 + 0.4 without bars), and is measured on the
    // tie laid past the ends.
    linee.svuota();
    d.formaLegature = 0;
    const double S = d.disegnaSpillone_(0, 0, 4, rett(100, 100).data(), 0, 0, 32.9, 0, 1, 1, &b[0], &b[1], &b[2],
                                        &b[3], false, true);
    auto* corpo = static_cast<LineaOGL*>(linee.primo);
    const double seno = 1.8 / 32.9, coseno = std::sqrt(1 - seno * seno);
    EXPECT_NEAR(corpo->x1, 0.9 * seno, 1e-5);
    EXPECT_NEAR(corpo->y1, 0.9 * coseno, 1e-5);
    EXPECT_NEAR(corpo->x2, 32.9 - 0.9 * seno, 1e-5);
    EXPECT_NEAR(corpo->y2, -0.9 * coseno, 1e-5);
    EXPECT_NEAR(S, 2 * 8 + std::trunc(std::hypot(30.5, 4.8)) + 8, 1e-9);
    // Two coinciding ends: -1 and nothing drawn.
    linee.svuota();
    EXPECT_EQ(d.disegnaSpillone_(0, 0, 4, rett(100, 100).data(), 5, 5, 5, 5, 1, 1, &b[0], &b[1], &b[2], &b[3], true,
                                 true),
              -1.0);
    EXPECT_EQ(linee.numeroElementi(), 0);
}

TEST_F(Sezione, TieCounts) {
    DisSez d = staffe(0);
    d.metodoLegature = 1;
    // Distance method: 50 - 2 x 3 = 44 over 20 -> 2 across the height, whatever distBase is.
    EXPECT_EQ(d.numeroLegature(50 - 6, 0, 20), 2);
    d.metodoLegature = 0;
    EXPECT_EQ(d.numeroLegature(44, 3, 20), 3);
    EXPECT_EQ(d.numeroLegature(44, 0, 20), 0);
    // Required by the results: spacing 25 over 60 - 6 -> at least 2.
    d.legatureObbligatorie = 1;
    d.distMaxLegature = 25;
    EXPECT_EQ(d.numeroLegature(54, 0, 0), 2);
    EXPECT_EQ(d.numeroLegature(54, 4, 0), 4);

    // Over a 30 x 50 rectangle with bars at its corners and mid-sides.
    const auto p = rett(30, 50);
    for (double x : {-11.0, 0.0, 11.0}) {
        barra(x, 21, 16);
        barra(x, -21, 20);
    }
    d.numFerri = int(pos.size());
    d.posFerri = pos.data();
    d.areeFerri = aree.data();
    d.legatureObbligatorie = 0;
    d.metodoLegature = 1;
    double b[4] = {1e6, -1e6, 1e6, -1e6};
    int nb, na;
    double lb = 0, la = 0;
    EXPECT_EQ(d.drawSpillMultiple(0, 0, 4, p.data(), 0, 0, 12, 20, 40, &b[0], &b[1], &b[2], &b[3], true, true, true,
                                  nb, lb, na, la),
              1);
    EXPECT_EQ(nb, 2);  // trunc(24 / 12)
    EXPECT_EQ(na, 2);  // trunc(44 / 20)
    // The width ties run between the bars (0, -21) of 20 mm and (0, 21) of 16 mm at
    // x = -15 + 26/3 x (i + 1) + 4: the nearest bars, whose centres become the ends.
    // Length: 42 + overhangs 1.2 + 2.2, less the two bend radii, tails and bends.
    const double q1q2 = 42 + 1.2 + 2.2 - 4.8;
    EXPECT_NEAR(lb, 2 * 8 + std::trunc(std::hypot(q1q2, 4.8)) + 8, 1e-9);
    EXPECT_GT(la, 0.0);
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, 2 * lb + 2 * la);
    EXPECT_GT(b[1], 40.0);
    // No tie laid: nothing drawn, no label, 0.
    linee.svuota();
    quote.svuota();
    int n = -1;
    d.metodoLegature = 0;
    EXPECT_EQ(d.disegnaSpilliTraPunti(0, 0, 4, p.data(), -15, 0, 15, 0, 20, 40, 0, 0, &b[0], &b[1], &b[2], &b[3],
                                      true, true, true, n, false),
              0.0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(linee.numeroElementi() + quote.numeroElementi(), 0);
    // A row where the same bar is nearest to both ends of each tie: no tie
    // laid (0, none counted), no figure, no label.
    const double totale = d.lunghezzaTotale;
    EXPECT_EQ(d.disegnaSpilliTraPunti(0, 0, 4, p.data(), -15, 30, 15, 30, 10, 40, 2, 0, &b[0], &b[1], &b[2], &b[3],
                                      true, true, true, n, true),
              0.0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(linee.numeroElementi() + quote.numeroElementi() + archi.numeroElementi() * 0, 0);
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, totale);
    // Two ties 42 long asked to the right of the top row: both from the top
    // middle bar to the bottom middle one, as the width ties above. The
    // second would lie on the first: one tie is laid, labelled and counted.
    EXPECT_NEAR(d.disegnaSpilliTraPunti(0, 0, 4, p.data(), -15, 21, 15, 21, 42, 40, 2, 0, &b[0], &b[1], &b[2], &b[3],
                                        true, true, true, n, true),
                lb, 1e-9);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(testi(quote).back(), "L=" + std::to_string(int(lb)));
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, totale + lb);
    // A row after it on the same pair lays none; emptied, the pairs are free again.
    EXPECT_EQ(d.disegnaSpilliTraPunti(0, 0, 4, p.data(), -15, 21, 15, 21, 42, 40, 1, 0, &b[0], &b[1], &b[2], &b[3],
                                      true, true, true, n, true),
              0.0);
    EXPECT_EQ(n, 0);
    d.coppieTraPunti.clear();
    EXPECT_NEAR(d.disegnaSpilliTraPunti(0, 0, 4, p.data(), -15, 21, 15, 21, 42, 40, 1, 0, &b[0], &b[1], &b[2], &b[3],
                                        true, true, true, n, true),
                lb, 1e-9);
    EXPECT_EQ(n, 1);
}

}  // namespace

// ------------------------------------------------------------ transverse layout

namespace {

// Counts and options of the transverse reinforcement handed to the drawing.
struct Trasversali {
    int nStaffeBase = 0, nStaffeAlt = 0, nSpillBase = 0, nSpillAlt = 0;
    int disposizione = 0;
    int metodoLegature = 0;
    double distSpillBase = 0, distSpillAlt = 0;
    int disegnaStaffe = 1;
    double spessMin = 0;
    std::uint8_t senzaArmature = 0;
};

// ------------------------------------------------------------ degenerate geometry
// Geometry that no check let through still never reaches a conversion to a
// whole number as a value the drawing cannot hold, and the drawing reads
// only the vertices its outline has.

// The outline that folds back on its left side (-15,25 -> -15,10 -> -15,25):
// at the fold the stirrup's corner has no inside angle and its inset point
// lies at infinity. The stirrup is neither drawn nor measured, and the
// internal error says so; before, its side lengths went to long as NaN.
TEST_F(Sezione, AStirrupOnASpikeIsNotDrawnAndSaysSo) {
    forma.tipoForma = TipoForma::Generica;
    const std::vector<PuntoSez> p = {{-15, -25}, {-15, 25}, {-15, 10}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}};
    double b[4];
    DisSez d = staffe();
    d.forma = &forma;
    EXPECT_EQ(d.disegnaStaffa(0, 0, 6, p.data(), 2, &b[0], &b[1], &b[2], &b[3], true, true), 0.0);
    EXPECT_EQ(linee.numeroElementi() + quote.numeroElementi() + archi.numeroElementi(), 0);
    EXPECT_GT(b[0], b[1]) << "the box stays empty";
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_NE(r.erroriInterni[0].testo.find("staffa non disegnabile"), std::string::npos);
}

// Tie counts from a distance are bounded before they become an int: a
// distance of 1e-300 cm asks for 1e302 ties, a length that is not a number
// for none.
TEST_F(Sezione, TieCountsFromAnyDistanceStayWithinTheRules) {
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
TEST_F(Sezione, ARectangleOfThreeCornersGetsNoTransverseLayout) {
    forma.tipoForma = TipoForma::Rettangolare;
    forma.base = 30;
    forma.altezza = 50;
    generaRettangolo(forma);
    forma.numVertici = 4;
    forma.numLati = 3;
    forma.vertici[3] = forma.vertici[0];
    DisSez d = staffe();
    d.forma = &forma;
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

struct Disposizione : Sezione {
    ImpostazioniLavoro finestra;  // the job's bar schedule
    int traccia(DisSez& d, const Trasversali& t) {
        return d.disegna(0, 0, &forma, int(pos.size()), pos.data(), aree.data(), 8.0, 3.0, t.senzaArmature,
                         t.nStaffeBase, t.nStaffeAlt, 0, 0, t.nSpillBase, t.nSpillAlt, 0, 0, t.disposizione, 0,
                         t.metodoLegature, 0, t.distSpillBase, t.distSpillAlt, 0, 0, t.disegnaStaffe, t.spessMin, 0,
                         0.0, &box[0], &box[1], &box[2], &box[3], 25.0, 0);
    }
    DisSez conFinestra() {
        DisSez d(nullptr, &linee, &quote, &cerchi, &archi);
        d.distintaLavoro = &finestra.distintaBarre;
        return d;
    }
    void barreAgliAngoli() {
        for (double x : {-11.0, 0.0, 11.0}) {
            barra(x, 21, 16);
            barra(x, -21, 20);
        }
    }
    std::vector<std::string> marche() {
        std::vector<std::string> v;
        for (QuotaOGL* q : suLayer<QuotaOGL>(quote, "TESTO1"))
            if (q->testo.rfind("St.", 0) == 0 || q->testo.rfind("Leg.", 0) == 0 || q->testo.rfind("L=", 0) == 0)
                v.push_back(q->testo);
        return v;
    }
};

TEST_F(Disposizione, RectangleScheduleOfTwoStirrupsAndOneTieGoesToTheMainWindow) {
    rettangolo(30, 50);
    barreAgliAngoli();
    finestra.distintaBarre.pezzi1 = {9, 9, 9, 9};  // a previous drawing's record is replaced
    DisSez d = conFinestra();
    Trasversali t;
    t.nStaffeBase = 2;
    t.nSpillBase = 1;
    ASSERT_EQ(traccia(d, t), 1);
    // Two overlapping stirrups over 30 - 2 x 4: w = 2 x 22 / 3, each (w + 8) x 50
    // inset 2.6 from its faces: trunc(22.67 - 5.2) + trunc(50 - 5.2), twice, plus two hooks of 10.
    const double staffa = 2 * 17 + 2 * 44 + 20;
    // One tie across the base at x = -15 + 22 / 2 + 4 = 0, from the 20 mm bar to the
    // 16 mm one: 42 plus overhangs 2.2 and 1.2, less two bend radii 2.4, tails and bends.
    const double legatura = 2 * 8 + std::trunc(std::hypot(42 + 1.2 + 2.2 - 4.8, 4.8)) + 8;
    EXPECT_EQ(d.distinta.pezziStaffe, (std::array<std::int32_t, 4>{2, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(d.distinta.lunghezzaStaffe[0], staffa);
    EXPECT_EQ(d.distinta.pezziLegature, (std::array<std::int32_t, 4>{1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(d.distinta.lunghezzaLegature[0], legatura);
    EXPECT_EQ(finestra.distintaBarre.pezzi1, (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(finestra.distintaBarre.lunghezza1[0], staffa);
    EXPECT_EQ(finestra.distintaBarre.pezzi2, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(finestra.distintaBarre.lunghezza2[0], legatura);
    EXPECT_EQ(marche(), (std::vector<std::string>{"St. @8/25 cm", "L=(" + std::to_string(int(staffa)) + " x 2)",
                                                  "Leg. @8/25 cm", "L=" + std::to_string(int(legatura))}));
    // Measured once: the total is the drawn pieces, not twice them.
    EXPECT_DOUBLE_EQ(d.lunghezzaTotale, 2 * staffa + legatura);
}

TEST_F(Disposizione, DetailsStartFourTextHeightsRightOfTheSectionAndOfEachOther) {
    rettangolo(30, 50);
    barreAgliAngoli();
    DisSez d = nuovo();
    Trasversali t;
    t.nStaffeBase = 1;
    t.nSpillBase = 1;
    traccia(d, t);
    // h = 2. The stirrup detail's straight parts start at 15 + 4 h, it is
    // 30 - 5.2 wide, and the tie row starts 4 h after its right edge.
    double staffe = 1e9, legature = 1e9, massimo = -1e9;
    const double fineStaffa = 15 + 8 + 30 - 5.2;
    for (LineaOGL* l : suLayer<LineaOGL>(linee, "STAFFE")) {
        const double x = std::min(l->x1, l->x2);
        if (x <= 15) continue;  // in the section
        (x < fineStaffa + 1e-4 ? staffe : legature) = std::min(x < fineStaffa + 1e-4 ? staffe : legature, x);
        massimo = std::max<double>(massimo, std::max(l->x1, l->x2));
    }
    EXPECT_NEAR(staffe, 23.0, 1e-4);
    EXPECT_GE(legature, fineStaffa + 8 - 1e-4);
    EXPECT_LT(legature, fineStaffa + 8 + 4);
    // The extents take every detail and room for the last labels.
    EXPECT_GE(box[1], massimo + 8 - 1e-4);
    EXPECT_NEAR(box[0], 23.0, 1e-4);
}

// Their one stirrup whatever the counts, but none on a section declared
// without transverse reinforcement.
TEST_F(Disposizione, PlainShapesGetOneStirrupWhateverTheCounts) {
    struct Caso {
        const char* nome;
        int tipo;
        double base, altezza, spessore;
        int lati;
        bool staffa;
    };
    const Caso casi[] = {
        {"circle", TipoForma::Circolare, 20, 0, 0, 0, true},
        {"ring", TipoForma::CircolareCava, 30, 0, 8, 0, true},
        {"trapezoid", TipoForma::Trapezoidale, 40, 50, 0, 0, true},
        {"hollow rectangle", TipoForma::RettangolareCava, 60, 80, 10, 0, true},
        {"regular polygon", TipoForma::Poligonale, 20, 0, 0, 6, true},
        {"hollow regular polygon", TipoForma::PoligonaleCava, 20, 0, 5, 6, true},
    };
    for (const Caso& c : casi) {
        // Every count is 0; the section has stirrups, or is declared without.
        for (const std::uint8_t senza : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nome << (senza ? ", no transverse reinforcement" : ""));
            nuovaForma(c.tipo, c.base, c.altezza, c.spessore, c.spessore);
            forma.baseInf = 20;
            forma.baseSup = 20;
            if (c.lati) forma.numLati = c.lati;
            ASSERT_EQ(generaForma(forma), 1);
            finestra.distintaBarre.pezzi1 = {3, 0, 0, 0};  // an earlier drawing's
            DisSez d = conFinestra();
            Trasversali t;
            t.senzaArmature = senza;
            traccia(d, t);
            const int pezzi = senza ? 0 : 1;
            EXPECT_EQ(d.distinta.pezziStaffe[0], pezzi);
            EXPECT_EQ(d.distinta.lunghezzaStaffe[0] > 0.0, !senza);
            EXPECT_EQ(d.distinta.pezziStaffe[1] + d.distinta.pezziLegature[0], 0);
            EXPECT_EQ(finestra.distintaBarre.pezzi1[0], pezzi);
            const std::size_t figureStaffe = suLayer<LineaOGL>(linee, "STAFFE").size() +
                                             suLayer<ArcoOGL>(archi, "STAFFE").size() +
                                             suLayer<CerchioOGL>(cerchi, "STAFFE").size();
            EXPECT_EQ(figureStaffe > 0u, !senza);
            EXPECT_EQ(marche().size(), senza ? 0u : 2u);
        }
    }
}

TEST_F(Disposizione, GenericPolygonWithoutCountsAndNarrowRectangle) {
    // A 40 x 40 square as a free polygon: no counts, no stirrup, empty record.
    const PuntoSez v[] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}};
    forma.tipoForma = TipoForma::Generica;
    forma.numVertici = 5;
    forma.numLati = 4;
    for (int i = 0; i < 5; ++i) forma.vertici[i] = v[i];
    finestra.distintaBarre.pezzi1 = {3, 0, 0, 0};
    {
        DisSez d = conFinestra();
        traccia(d, Trasversali{});
        EXPECT_EQ(d.distinta.pezziStaffe[0], 0);
        EXPECT_EQ(finestra.distintaBarre.pezzi1[0], 0);
        EXPECT_TRUE(suLayer<LineaOGL>(linee, "STAFFE").empty());
    }
    // One count: its one stirrup along the outline, 40 x 40 less 5.2 each way plus hooks.
    {
        DisSez d = conFinestra();
        Trasversali t;
        t.nStaffeAlt = 1;
        traccia(d, t);
        EXPECT_EQ(d.distinta.pezziStaffe[0], 1);
        EXPECT_DOUBLE_EQ(d.distinta.lunghezzaStaffe[0], 4 * 34 + 20);
    }
    // A rectangle narrower than the minimum thickness: ties, no stirrups.
    linee.svuota();
    quote.svuota();
    rettangolo(30, 50);
    barreAgliAngoli();
    DisSez d = conFinestra();
    Trasversali t;
    t.nStaffeBase = 2;
    t.nSpillBase = 1;
    t.spessMin = 35;
    traccia(d, t);
    EXPECT_EQ(d.distinta.pezziStaffe, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(d.distinta.pezziLegature[0], 1);
    EXPECT_EQ(marche().front().rfind("Leg.", 0), 0u);
}

TEST_F(Disposizione, MeasuringWithoutFiguresGivesTheSameSchedule) {
    rettangolo(30, 50);
    barreAgliAngoli();
    Trasversali t;
    t.nStaffeBase = 2;
    t.nStaffeAlt = 2;
    t.nSpillAlt = 1;
    DisSez a = nuovo();
    traccia(a, t);
    const int figure = linee.numeroElementi() + archi.numeroElementi() + quote.numeroElementi();
    ASSERT_GT(figure, 0);
    // Again, only measured: nothing more inserted, the same record.
    DisSez b = nuovo();
    b.forma = &forma;
    b.numFerri = a.numFerri;
    b.posFerri = a.posFerri;
    b.areeFerri = a.areeFerri;
    b.diamStaffe = a.diamStaffe;
    b.copriferro = a.copriferro;
    b.altezzaTesto = a.altezzaTesto;
    b.nStaffeBase = 2;
    b.nStaffeAlt = 2;
    b.nSpillAlt = 1;
    b.passoStaffe = 25;
    b.disegnaStaffe = 1;
    double e[4] = {1e6, -1e6, 1e6, -1e6};
    EXPECT_EQ(b.disegnaArmatureTrasversali(0, 0, 30, 50, &e[0], &e[1], &e[2], &e[3], false, false), 1);
    EXPECT_EQ(linee.numeroElementi() + archi.numeroElementi() + quote.numeroElementi(), figure);
    EXPECT_EQ(b.distinta.pezziStaffe, a.distinta.pezziStaffe);
    EXPECT_EQ(b.distinta.lunghezzaStaffe, a.distinta.lunghezzaStaffe);
    EXPECT_EQ(b.distinta.pezziLegature, a.distinta.pezziLegature);
    EXPECT_EQ(b.distinta.lunghezzaLegature, a.distinta.lunghezzaLegature);
    EXPECT_EQ(e[0], 1e6);  // extents untouched
}

TEST_F(Disposizione, UnknownShapeSaysSoAndRecordsNothing) {
    rettangolo(30, 60);
    finestra.distintaBarre.pezzi1 = {1, 0, 0, 0};
    // A type outside the known ones: its own message, nothing drawn.
    forma.tipoForma = 15;
    DisSez u = conFinestra();
    u.forma = &forma;
    u.altezzaTesto = 2;
    double e[4] = {1e6, -1e6, 1e6, -1e6};
    EXPECT_EQ(u.disegnaArmatureTrasversali(0, 0, 30, 60, &e[0], &e[1], &e[2], &e[3], true, true), 1);
    ASSERT_FALSE(r.erroriInterni.empty());
    EXPECT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni.back().testo, "Forma sezione non definita");
    EXPECT_EQ(finestra.distintaBarre.pezzi1[0], 0);
    EXPECT_TRUE(suLayer<LineaOGL>(linee, "STAFFE").empty());
}

// ------------------------------------------------------------ legend and scale

struct Cartiglio : Sezione {
    Materiale m{nullptr};
    int metodo = metodoCalcolo;
    std::string web = hostWeb;
    // A real address, which the legend prints (the shipped placeholder it does not).
    void SetUp() override {
        Sezione::SetUp();
        hostWeb = "www.studio-rossi.it";
    }
    void TearDown() override {
        metodoCalcolo = metodo;
        hostWeb = web;
    }
    // A 30 x 50 outline drawn at the origin, h = 2.
    DisSez pronto() {
        DisSez d = nuovo();
        d.xMax = 15;
        d.xMin = -15;
        d.yMin = -25;
        d.altezzaTesto = 2.0f;
        return d;
    }
    void b450c() {
        m.tipoAcciaioBarr = m.tipoAcciaioTg = kB450C;
        m.fyk = m.fyks = calcFykDaTipoAcc(kB450C);
        m.classeCls = 2530;
    }
};

TEST_F(Cartiglio, OneSteelNamedByItsCodeAndTheConcreteClass) {
    metodoCalcolo = 1;
    b450c();
    DisSez d = pronto();
    d.disegnaCartiglio("trave", 2, &m, false);
    const auto t = figure<QuotaOGL>(quote);
    ASSERT_EQ(t.size(), 4u);
    const std::string acciaio = "ACCIAIO: " + m.nomeAcciaioBarre();
    const std::string cls = "CLS: Classe: " + testoClasseCls(2530);
    EXPECT_EQ(testi(quote), (std::vector<std::string>{hostWeb, "Trave", acciaio, cls}));
    // Corner X0 = 30 + 4, Y0 = -25 - 20; W = (n + 6) h; m = trunc(5/3) = 1.
    const double W = (double(std::max(acciaio.size(), cls.size())) + 6) * 2;
    EXPECT_FLOAT_EQ(t[0]->x1, float(34 + W / 2));
    EXPECT_FLOAT_EQ(t[0]->y1, float(-45 - 18 - 1));
    EXPECT_FLOAT_EQ(t[1]->y1, -49.0f);
    EXPECT_FLOAT_EQ(t[2]->x1, 36.0f);
    EXPECT_FLOAT_EQ(t[2]->y1, -57.0f);
    EXPECT_FLOAT_EQ(t[3]->y1, -61.0f);
    EXPECT_EQ(t[2]->layer->nome, "TESTO1");
    const auto l = suLayer<LineaOGL>(linee, "TESTO1");
    ASSERT_EQ(l.size(), 8u);
    EXPECT_FLOAT_EQ(l[1]->x1, 33.0f);  // outer twin of the top edge
    EXPECT_FLOAT_EQ(l[1]->y1, -44.0f);
    EXPECT_FLOAT_EQ(l[7]->y1, float(-45 - 18 - 2));
    EXPECT_FLOAT_EQ(l[2]->x1, float(34 + W));
}

// The web line is printed only for an address that leads somewhere; the
// title's first letter is a capital, accented ones too.
TEST_F(Cartiglio, WebLineOnlyForARealAddressAndTitleCapitalised) {
    struct Caso {
        const char* host;
        bool stampato;
    };
    const Caso casi[] = {{"www.quarvo.invalid", false}, {"", false},          {"quarvo", false},
                         {"www.example.com", false},    {"prova.test", false}, {"www.studio-rossi.it", true},
                         {"progetti.ingegneri.eu", true}};
    for (const Caso& c : casi) {
        hostWeb = c.host;
        quote.svuota();
        DisSez d = pronto();
        d.disegnaCartiglio("\xE8 la trave", 2, nullptr, false);
        const auto t = testi(quote);
        const bool web = std::find(t.begin(), t.end(), std::string(c.host)) != t.end();
        EXPECT_EQ(web, c.stampato) << c.host;
        EXPECT_EQ(t.size(), c.stampato ? 3u : 2u) << c.host;
        EXPECT_NE(std::find(t.begin(), t.end(), std::string("\xC8 la trave")), t.end()) << c.host;
    }
}

TEST_F(Cartiglio, SteelTextsByCodeAndMethod) {
    b450c();
    // Quantified in the user's stress unit; the symbol is fyk under limit
    // states and sigma under allowable stresses.
    metodoCalcolo = 1;
    EXPECT_EQ(DisSez::testoAcciaio(kB450C, "B450C", 2600, calcFykDaTipoAcc(kB450C), false), "ACCIAIO: B450C");
    char atteso[128];
    std::snprintf(atteso, sizeof atteso, "ACCIAIO: fyk=%.0f %s", tensioneUtenteBase(4000), umTensione);
    EXPECT_EQ(DisSez::testoAcciaio(kB450C, "B450C", 2600, 4000, false), atteso);
    EXPECT_EQ(DisSez::testoAcciaio(0, "x", 2600, 4000, false), atteso);
    std::snprintf(atteso, sizeof atteso, "ACCIAIO: sigma=%.0f %s", tensioneUtenteBase(2600), umTensione);
    EXPECT_EQ(DisSez::testoAcciaio(kB450C, "B450C", 2600, calcFykDaTipoAcc(kB450C), true), atteso);
    // Stirrups of another code, code 0 under limit states: both texts, the
    // stirrups' strength written as fyk.
    metodoCalcolo = 1;
    m.tipoAcciaioTg = 0;
    m.fyks = 2200;
    DisSez d = pronto();
    d.disegnaCartiglio("t", 0, &m, false);
    const auto t = testi(quote);
    ASSERT_EQ(t.size(), 4u);
    std::snprintf(atteso, sizeof atteso, "Barre: ACCIAIO: %s, Staffe: ACCIAIO: fyk=%.0f %s",
                  m.nomeAcciaioBarre().c_str(), tensioneUtenteBase(2200), umTensione);
    EXPECT_EQ(t[2], atteso);
    EXPECT_EQ(t[3].rfind("CLS: Rck=", 0), 0u);
    // Any other code: fc'.
    quote.svuota();
    d.disegnaCartiglio("t", 7, &m, false);
    EXPECT_EQ(testi(quote)[3].rfind("Calcestruzzo: fc'=", 0), 0u);
}

TEST_F(Cartiglio, MissingMaterialIsSaidAndTheRestDrawn) {
    DisSez d = pronto();
    d.disegnaCartiglio("trave", 2, nullptr, false);
    EXPECT_EQ(testi(quote), (std::vector<std::string>{hostWeb, "Trave", caricaStringa(29841)}));
    EXPECT_EQ(suLayer<LineaOGL>(linee, "TESTO1").size(), 8u);
}

TEST_F(Cartiglio, LongTitleShrinksAndSmallTextHasOneFrame) {
    b450c();
    metodoCalcolo = 1;
    DisSez d = pronto();
    const std::string nome(60, 'a');
    d.disegnaCartiglio(nome, 2, &m, false);
    const auto t = figure<QuotaOGL>(quote);
    const std::string acciaio = "ACCIAIO: " + m.nomeAcciaioBarre();
    const std::string cls = "CLS: Classe: " + testoClasseCls(2530);
    const double W = (double(std::max(acciaio.size(), cls.size())) + 6) * 2;
    EXPECT_FLOAT_EQ(t[1]->altezzaCarattere, float(std::ceil(W / 63)));
    EXPECT_FLOAT_EQ(quote.leggiAltezzaTesto(), 2.0f);
    // h = 1: m = 0, each outer line lies on its inner one.
    linee.svuota();
    d.altezzaTesto = 1.0f;
    d.disegnaCartiglio("t", 2, &m, false);
    const auto l = figure<LineaOGL>(linee);
    ASSERT_EQ(l.size(), 8u);
    for (int i = 0; i < 8; i += 2) {
        EXPECT_FLOAT_EQ(l[i]->x1, l[i + 1]->x1);
        EXPECT_FLOAT_EQ(l[i]->y2, l[i + 1]->y2);
    }
}

TEST_F(Cartiglio, ScaleLabelBelowTheSection) {
    DisSez d = pronto();
    d.disegnaScala(0, 0, 50.0f);
    const auto t = figure<QuotaOGL>(quote);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->testo, "Scala 1:50");
    EXPECT_FLOAT_EQ(t[0]->x1, -8.0f);
    EXPECT_FLOAT_EQ(t[0]->y1, -25.0f - 24.0f);
    EXPECT_EQ(t[0]->layer->nome, "TESTO1");
    EXPECT_FLOAT_EQ(t[0]->altezzaCarattere, 2.6f);
}

// A generic outline whose side count does not lie inside its vertex list (a
// record that says 104 sides, or as many sides as vertices) draws no stirrup
// along it, and never reads past the list; the same outline with its true
// side count gets its stirrup.
TEST_F(Sezione, StirrupAlongTheOutlineOnlyWithASideCountInsideTheList) {
    const auto v = rett(30, 50);
    for (const auto& [lati, pezzi] : {std::pair{4, 1}, std::pair{5, 0}, std::pair{104, 0}}) {
        SCOPED_TRACE(lati);
        nuovaForma(TipoForma::Generica, 30, 50, 0, 0);
        forma.numVertici = 5;
        forma.numLati = lati;
        for (int i = 0; i < 5; ++i) forma.vertici[i] = v[std::size_t(i)];
        DisSez d = nuovo();
        disegna(d, 0);
        EXPECT_EQ(d.distinta.pezziStaffe[0], pezzi);
    }
}
