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
#include "foundations/TabellaStringhe.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/TestEnv.h"

// Stirrups, ties and pins of the flanged shapes, the V and the inverted tee:
// the polygons they run on, the marks they fill, their details' places.

namespace {

constexpr double kPi = std::numbers::pi;

using Punti = std::vector<PuntoSez>;

void attendiPunti(const PuntoSez* p, int n, const Punti& atteso, const std::string& nome) {
    ASSERT_EQ(int(atteso.size()), n) << nome;
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(p[i].x, atteso[std::size_t(i)].x, 1e-9) << nome << " point " << i;
        EXPECT_NEAR(p[i].y, atteso[std::size_t(i)].y, 1e-9) << nome << " point " << i;
    }
}

// A closed polygon: its n + 1 points, the last repeating the first.
void attendiPoligono(const PoligonoTrasversale& q, const Punti& angoli, int gancio, const std::string& nome) {
    Punti chiuso(angoli);
    chiuso.push_back(angoli.front());
    ASSERT_EQ(q.n, int(angoli.size())) << nome;
    attendiPunti(q.p.data(), q.n + 1, chiuso, nome);
    EXPECT_EQ(q.gancio, gancio) << nome;
}

void formaDi(FormaSez& f, int tipo, double base, double altezza, double spessore, double baseSup, double baseInf,
             double spessore2) {
    f.tipoForma = tipo;
    f.base = base;
    f.altezza = altezza;
    f.spessore = spessore;
    f.baseSup = baseSup;
    f.baseInf = baseInf;
    f.spessore2 = spessore2;
    f.rotazione = 0;
    ASSERT_EQ(generaForma(f), 1);
}

}  // namespace

// ------------------------------------------------------------ polygons

TEST(PoligoniFlangiati, WebAndFlangesOfEachShape) {
    RisponditoreTest r;  // boxes of the outline's defaults file
    struct Caso {
        const char* nome;
        int tipo;
        double b, H, s, B, Bi, s2;
        Punti vertici, anima, ala1, ala2;
        int gancioAli;
    };
    const Caso casi[] = {
        {"tee",
         TipoForma::SezT, 30, 60, 12, 80, 0, 0,
         {{-15, -30}, {-15, 18}, {-40, 18}, {-40, 30}, {40, 30}, {40, 18}, {15, 18}, {15, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-40, 18}, {-40, 30}, {40, 30}, {40, 18}},
         {},
         2},
        {"I",
         TipoForma::SezI, 20, 80, 15, 60, 50, 12,
         {{-25, -40}, {-25, -28}, {-10, -28}, {-10, 25}, {-30, 25}, {-30, 40}, {30, 40}, {30, 25}, {10, 25},
          {10, -28}, {25, -28}, {25, -40}},
         {{-10, -40}, {-10, 40}, {10, 40}, {10, -40}},
         {{-30, 25}, {-30, 40}, {30, 40}, {30, 25}},
         {{-25, -40}, {-25, -28}, {25, -28}, {25, -40}},
         2},
        {"channel",
         TipoForma::SezC, 15, 70, 0, 0, 40, 12,
         {{0, 0}, {0, 70}, {40, 70}, {40, 58}, {15, 58}, {15, 12}, {40, 12}, {40, 0}},
         {{0, 0}, {0, 70}, {15, 70}, {15, 0}},
         {{0, 58}, {0, 70}, {40, 70}, {40, 58}},
         {{0, 0}, {0, 12}, {40, 12}, {40, 0}},
         1},
        {"angle",
         TipoForma::SezL, 20, 60, 0, 0, 50, 15,
         {{0, 0}, {0, 60}, {20, 60}, {20, 15}, {50, 15}, {50, 0}},
         {{0, 0}, {0, 60}, {20, 60}, {20, 0}},
         {{0, 0}, {0, 15}, {50, 15}, {50, 0}},
         {},
         2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FormaSez f{nullptr, "", ""};
        formaDi(f, c.tipo, c.b, c.H, c.s, c.B, c.Bi, c.s2);
        Punti v(c.vertici);
        v.push_back(c.vertici.front());
        attendiPunti(f.vertici.data(), f.numVertici, v, "outline");
        PoligoniFlangiati p;
        ASSERT_TRUE(poligoniFlangiati(f, p));
        attendiPoligono(p.anima, c.anima, 2, "web");
        attendiPoligono(p.ala1, c.ala1, c.gancioAli, "first flange");
        if (!c.ala2.empty())
            attendiPoligono(p.ala2, c.ala2, c.gancioAli, "second flange");
        else
            EXPECT_EQ(p.ala2.n, 0);
    }
    // Another shape, or an outline that lost its vertices, has no flanges.
    FormaSez f{nullptr, "", ""};
    formaDi(f, TipoForma::Rettangolare, 30, 50, 0, 0, 0, 0);
    PoligoniFlangiati p;
    EXPECT_FALSE(poligoniFlangiati(f, p));
    formaDi(f, TipoForma::SezT, 30, 60, 12, 80, 0, 0);
    f.numVertici = 5;
    EXPECT_FALSE(poligoniFlangiati(f, p));
}

// Every inverted-tee sub-type: b = 30, H = 60, flanges L = 25 and R = 35 when
// present, cover 3 (d = 3.6). The outline, the web strip and the foot stirrup.
TEST(PoligoniTRovescia, OutlineWebAndFootOfEverySubType) {
    RisponditoreTest r;  // boxes of the outline's defaults file
    struct Caso {
        int sottoTipo;
        double sp, sp2, L, R;
        Punti vertici, anima, piede;
        int gancioPiede;
    };
    const Caso casi[] = {
        {0, 40, 20, 25, 35,
         {{-40, -30}, {-40, 10}, {-15, 30}, {15, 30}, {50, 10}, {50, -30}},
         {{-17.6, -30}, {-17.6, 30}, {17.6, 30}, {17.6, -30}},
         {{-40, -30}, {-40, 10}, {-15, 30}, {15, 30}, {50, 10}, {50, -30}},
         2},
        {1, 60, 0, 25, 35,
         {{-40, -30}, {-40, 30}, {50, 30}, {50, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-40, -30}, {-40, 30}, {50, 30}, {50, -30}},
         2},
        {2, 40, 20, 0, 35,
         {{-15, -30}, {-15, 30}, {15, 30}, {50, 10}, {50, -30}},
         {{-15, -30}, {-15, 30}, {18, 30}, {18, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {50, 10}, {50, -30}},
         2},
        {3, 60, 0, 0, 35,
         {{-15, -30}, {-15, 30}, {50, 30}, {50, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 30}, {50, 30}, {50, -30}},
         2},
        {4, 40, 20, 25, 0,
         {{-40, -30}, {-40, 10}, {-15, 30}, {15, 30}, {15, -30}},
         {{-17.6, -30}, {-17.6, 30}, {15, 30}, {15, -30}},
         {{-40, -30}, {-40, 10}, {-15, 30}, {15, 30}, {15, -30}},
         2},
        {5, 60, 0, 25, 0,
         {{-40, -30}, {-40, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-40, -30}, {-40, 30}, {15, 30}, {15, -30}},
         2},
        {6, 50, 10, 0, 0,
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {},
         0},
        {7, 20, 10, 25, 35,
         {{-40, -30}, {-40, -10}, {-15, 0}, {-15, 30}, {15, 30}, {15, 0}, {50, -10}, {50, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-12, 0}, {12, 0}, {50, -10}, {50, -30}, {-40, -30}, {-40, -10}},
         1},
        {8, 20, 0, 25, 35,
         {{-40, -30}, {-40, -10}, {-15, -10}, {-15, 30}, {15, 30}, {15, -10}, {50, -10}, {50, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-40, -30}, {-40, -10}, {50, -10}, {50, -30}},
         1},
        {9, 20, 10, 0, 35,
         {{-15, -30}, {-15, 30}, {15, 30}, {15, 0}, {50, -10}, {50, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 0}, {12, 0}, {50, -10}, {50, -30}},
         1},
        {10, 20, 0, 0, 35,
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -10}, {50, -10}, {50, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, -10}, {50, -10}, {50, -30}},
         1},
        {11, 20, 10, 25, 0,
         {{-40, -30}, {-40, -10}, {-15, 0}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-40, -10}, {-12, 0}, {15, 0}, {15, -30}, {-40, -30}},
         2},
        {12, 20, 0, 25, 0,
         {{-40, -30}, {-40, -10}, {-15, -10}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-40, -30}, {-40, -10}, {15, -10}, {15, -30}},
         2},
        {13, 20, 10, 0, 0,
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
         {},
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("sub-type " + std::to_string(c.sottoTipo));
        FormaSez f{nullptr, "", ""};
        formaDi(f, TipoForma::TRovescia, 30, 60, c.sp, c.L, c.R, c.sp2);
        ASSERT_EQ(f.sottoTipo, c.sottoTipo);
        Punti v(c.vertici);
        v.push_back(c.vertici.front());
        attendiPunti(f.vertici.data(), f.numVertici, v, "outline");
        PoligonoTrasversale anima, piede;
        ASSERT_EQ(animaTRovescia(f, 3.0, anima), EsitoAnima::Valida);
        attendiPoligono(anima, c.anima, 2, "web");
        if (c.piede.empty()) {
            EXPECT_FALSE(piedeTRovescia(f, 3.0, piede));
        } else {
            ASSERT_TRUE(piedeTRovescia(f, 3.0, piede));
            attendiPoligono(piede, c.piede, c.gancioPiede, "foot");
        }
    }
}

TEST(PoligoniTRovescia, HaunchWideningDependsOnTheCoverOnlyOnTheLeft) {
    RisponditoreTest r;  // boxes of the outline's defaults file
    // With cover 5 (d = 5.6) sub-type 0 and 4 widen the strip by 4.6 on a
    // haunched side; sub-type 2 keeps its 3 cm.
    FormaSez f{nullptr, "", ""};
    PoligonoTrasversale a;
    formaDi(f, TipoForma::TRovescia, 30, 60, 40, 25, 35, 20);
    ASSERT_EQ(animaTRovescia(f, 5.0, a), EsitoAnima::Valida);
    attendiPoligono(a, {{-19.6, -30}, {-19.6, 30}, {19.6, 30}, {19.6, -30}}, 2, "sub-type 0");
    formaDi(f, TipoForma::TRovescia, 30, 60, 40, 25, 0, 20);
    ASSERT_EQ(animaTRovescia(f, 5.0, a), EsitoAnima::Valida);
    attendiPoligono(a, {{-19.6, -30}, {-19.6, 30}, {15, 30}, {15, -30}}, 2, "sub-type 4");
    formaDi(f, TipoForma::TRovescia, 30, 60, 40, 0, 35, 20);
    ASSERT_EQ(animaTRovescia(f, 5.0, a), EsitoAnima::Valida);
    attendiPoligono(a, {{-15, -30}, {-15, 30}, {18, 30}, {18, -30}}, 2, "sub-type 2");
}

TEST(PoligoniTRovescia, RotatedOutlineCarriesItsPolygons) {
    RisponditoreTest r;  // boxes of the outline's defaults file
    const double t = 30 * kPi / 180;
    const auto ruota = [&](PuntoSez p) {
        return PuntoSez{p.x * std::cos(t) - p.y * std::sin(t), p.x * std::sin(t) + p.y * std::cos(t)};
    };
    const auto ruotaForma = [&](FormaSez& f) {
        for (int i = 0; i < f.numVertici; ++i) f.vertici[std::size_t(i)] = ruota(f.vertici[std::size_t(i)]);
    };
    FormaSez f{nullptr, "", ""};
    PoligonoTrasversale p;
    // Sub-type 7 turned: the web faces are no longer vertical, so the foot
    // stirrup keeps the haunch corners unshifted.
    formaDi(f, TipoForma::TRovescia, 30, 60, 20, 25, 35, 10);
    ruotaForma(f);
    ASSERT_TRUE(piedeTRovescia(f, 3.0, p));
    attendiPoligono(p,
                    {ruota({-15, 0}), ruota({15, 0}), ruota({50, -10}), ruota({50, -30}), ruota({-40, -30}),
                     ruota({-40, -10})},
                    1, "sub-type 7 foot");
    ASSERT_EQ(animaTRovescia(f, 3.0, p), EsitoAnima::Valida);
    attendiPoligono(p, {ruota({-15, -30}), ruota({-15, 30}), ruota({15, 30}), ruota({15, -30})}, 2, "sub-type 7 web");
    // Sub-types 9 and 11 likewise.
    formaDi(f, TipoForma::TRovescia, 30, 60, 20, 0, 35, 10);
    ruotaForma(f);
    ASSERT_TRUE(piedeTRovescia(f, 3.0, p));
    attendiPoligono(p, {ruota({-15, -30}), ruota({-15, 0}), ruota({15, 0}), ruota({50, -10}), ruota({50, -30})}, 1,
                    "sub-type 9 foot");
    formaDi(f, TipoForma::TRovescia, 30, 60, 20, 25, 0, 10);
    ruotaForma(f);
    ASSERT_TRUE(piedeTRovescia(f, 3.0, p));
    attendiPoligono(p, {ruota({-40, -10}), ruota({-15, 0}), ruota({15, 0}), ruota({15, -30}), ruota({-40, -30})}, 2,
                    "sub-type 11 foot");
    // Sub-type 0 turned: the strip follows the turned top side.
    formaDi(f, TipoForma::TRovescia, 30, 60, 40, 25, 35, 20);
    ruotaForma(f);
    ASSERT_EQ(animaTRovescia(f, 3.0, p), EsitoAnima::Valida);
    attendiPoligono(p, {ruota({-17.6, -30}), ruota({-17.6, 30}), ruota({17.6, 30}), ruota({17.6, -30})}, 2,
                    "sub-type 0 web");
    // A top side of no length has no direction: no strip.
    formaDi(f, TipoForma::TRovescia, 0, 60, 40, 25, 35, 20);
    ASSERT_EQ(f.sottoTipo, 0);
    EXPECT_EQ(animaTRovescia(f, 3.0, p), EsitoAnima::LatoNullo);
}

TEST(PoligoniSezV, CoverLinePointKIsTheInsetCornerOfVertexK) {
    RisponditoreTest r;  // boxes of the outline's defaults file
    FormaSez f{nullptr, "", ""};
    f.inclinazione = 45;
    formaDi(f, TipoForma::SezV, 15, 60, 0, 0, 50, 12);
    ASSERT_EQ(f.numVertici, 7);
    std::array<PuntoSez, 7> c;
    ASSERT_TRUE(copriferroSezV(f, 3.6, c));
    const auto& V = f.vertici;
    // Distance of a point from the line through two vertices.
    const auto dist = [](PuntoSez p, PuntoSez a, PuntoSez b) {
        return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
    };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const PuntoSez prec = V[std::size_t((k + 5) % 6)], v = V[std::size_t(k)], succ = V[std::size_t(k + 1)];
        EXPECT_NEAR(dist(c[std::size_t(k)], prec, v), 3.6, 1e-9);
        EXPECT_NEAR(dist(c[std::size_t(k)], v, succ), 3.6, 1e-9);
        // Inside, to the right of both clockwise sides.
        const auto destra = [](PuntoSez p, PuntoSez a, PuntoSez b) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0;
        };
        EXPECT_TRUE(destra(c[std::size_t(k)], prec, v));
        EXPECT_TRUE(destra(c[std::size_t(k)], v, succ));
    }
    EXPECT_EQ(c[6].x, c[0].x);
    EXPECT_EQ(c[6].y, c[0].y);
}

// ------------------------------------------------------------ layout

namespace {

struct Impostazioni {
    int nStaffeBase = 0, nStaffeAlt = 0, nStaffeLargAli = 0, nStaffeSpesAli = 0;
    int nSpillBase = 0, nSpillAlt = 0, nSpillLargAli = 0, nSpillSpesAli = 0;
    double distSpillBase = 0, distSpillAlt = 0, distSpillLargAli = 0, distSpillSpesAli = 0;
    int metodoLegature = 0;
    int disegnaStaffe = 1;
    double spessMin = 0;
};

Impostazioni tutte() {
    Impostazioni t;
    t.nStaffeBase = t.nStaffeAlt = t.nStaffeLargAli = t.nStaffeSpesAli = 2;
    t.nSpillBase = t.nSpillAlt = t.nSpillLargAli = t.nSpillSpesAli = 1;
    return t;
}

using Pezzi = std::array<std::int32_t, 4>;

}  // namespace

// The construction drawing's layers and lists, text height 2, the main
// window that receives the bar schedule; stirrup 8 mm, cover 3.
struct FormeTrasversali : ::testing::Test {
    RisponditoreTest r;
    DatiCad cad{nullptr, 1};
    GestLayersOGL layers{nullptr, nullptr};
    GestLineeOGL linee{nullptr, &layers, &cad};
    GestCerchiOGL cerchi{nullptr, &layers, &cad};
    GestArchiOGL archi{nullptr, &layers, &cad};
    GestQuoteOGL quote{nullptr, &layers, &cad};
    Quarvo2Base finestra;
    FormaSez forma{nullptr, "", ""};
    std::vector<PuntoSez> pos;
    std::vector<double> aree;
    double box[4] = {1e6, -1e6, 1e6, -1e6};
    static constexpr double h = 2.0;

    void SetUp() override {
        for (const char* n : {"CLS", "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1", "P1", "P2", "P3", "P4", "P5"})
            layers.nuovoLayer(n, 0xFF, 1, LayerOGL::kContinua, 1);
        quote.impostaAltezzaTesto(float(h));
    }
    void barra(double x, double y, double d) {
        pos.push_back({x, y});
        aree.push_back(kPi * d * d / 400.0);
    }
    DisSez traccia(const Impostazioni& t) {
        linee.svuota();
        quote.svuota();
        cerchi.svuota();
        archi.svuota();
        box[0] = box[2] = 1e6;
        box[1] = box[3] = -1e6;
        DisSez d(&finestra, &linee, &quote, &cerchi, &archi);
        d.nomiLayer = &finestra.nomiLayer;
        d.distintaLavoro = &finestra.distintaBarre;
        EXPECT_EQ(d.disegna(0, 0, &forma, int(pos.size()), pos.data(), aree.data(), 8.0, 3.0, 0, t.nStaffeBase,
                            t.nStaffeAlt, t.nStaffeLargAli, t.nStaffeSpesAli, t.nSpillBase, t.nSpillAlt,
                            t.nSpillLargAli, t.nSpillSpesAli, 0, 0, t.metodoLegature, 0, t.distSpillBase,
                            t.distSpillAlt, t.distSpillLargAli, t.distSpillSpesAli, t.disegnaStaffe, t.spessMin, 0,
                            0.0, &box[0], &box[1], &box[2], &box[3], 25.0, 0),
                  1);
        return d;
    }
    // Mark labels ("St.", "Leg." and their "L=" lines) in the order drawn.
    std::vector<QuotaOGL*> marche() {
        std::vector<QuotaOGL*> v;
        for (ElemBase* e = quote.primo; e; e = e->successivo) {
            auto* q = static_cast<QuotaOGL*>(e);
            if (q->layer == nullptr || q->layer->nome != "TESTO1") continue;
            if (q->testo.rfind("St.", 0) == 0 || q->testo.rfind("Leg.", 0) == 0 || q->testo.rfind("L=", 0) == 0)
                v.push_back(q);
        }
        return v;
    }
    // Leftmost abscissa of the stirrup layer's lines right of x.
    double primaAscissaOltre(double x) {
        double m = 1e9;
        for (ElemBase* e = linee.primo; e; e = e->successivo) {
            auto* l = static_cast<LineaOGL*>(e);
            if (l->layer->nome != "STAFFE") continue;
            const double a = std::min(l->x1, l->x2);
            if (a > x + 1e-6) m = std::min(m, a);
        }
        return m;
    }
    // Largest abscissa of the outline.
    double xMaxSezione() const {
        double m = -1e9;
        for (int i = 0; i < forma.numVertici; ++i) m = std::max(m, forma.vertici[std::size_t(i)].x);
        return m;
    }
    // A V (45 degrees, flanges 60 x 15 and 50 x 12) with a bar at each end of
    // the two ties of each flange row, on the cover line, and one at the inset
    // bottom point (20 mm, first in the list) and at the inset inner corner.
    void vConBarre() {
        forma.inclinazione = 45;
        formaDi(forma, TipoForma::SezV, 15, 60, 0, 0, 50, 12);
        std::array<PuntoSez, 7> c;
        ASSERT_TRUE(copriferroSezV(forma, 3.6, c));
        barra(c[0].x, c[0].y, 20);
        barra(c[3].x, c[3].y, 16);
        const auto fila = [&](PuntoSez p1, PuntoSez p2, PuntoSez q1, PuntoSez q2) {
            const double L = std::hypot(q2.x - q1.x, q2.y - q1.y), Lr = std::hypot(p2.x - p1.x, p2.y - p1.y);
            const double t = std::atan2(p2.y - p1.y, p2.x - p1.x);
            for (int i = 1; i <= 2; ++i) {
                const PuntoSez a{p1.x + i * Lr / 3 * std::cos(t), p1.y + i * Lr / 3 * std::sin(t)};
                barra(a.x, a.y, 16);
                barra(a.x + L * std::sin(t), a.y - L * std::cos(t), 16);
            }
        };
        fila(c[2], c[3], c[1], c[2]);
        fila(c[3], c[4], c[4], c[5]);
    }
};

TEST_F(FormeTrasversali, MarksOfEveryShapeAndSubType) {
    struct Caso {
        const char* nome;
        int tipo;
        double b, H, s, B, Bi, s2;
        Pezzi staffe, legature;
    };
    const Pezzi animaPiede{2, 2, 1, 0}, soloAnima{2, 2, 0, 0}, legatureAnima{1, 1, 0, 0};
    const Caso casi[] = {
        {"tee", TipoForma::SezT, 30, 60, 12, 80, 0, 0, {2, 2, 1, 0}, legatureAnima},
        {"I", TipoForma::SezI, 20, 80, 15, 60, 50, 12, {2, 2, 1, 1}, legatureAnima},
        {"channel", TipoForma::SezC, 15, 70, 0, 0, 40, 12, {2, 2, 2, 0}, legatureAnima},
        {"angle", TipoForma::SezL, 20, 60, 0, 0, 50, 15, {2, 2, 2, 2}, {1, 1, 1, 1}},
        {"inverted tee 0", TipoForma::TRovescia, 30, 60, 40, 25, 35, 20, animaPiede, legatureAnima},
        {"inverted tee 1", TipoForma::TRovescia, 30, 60, 60, 25, 35, 0, animaPiede, legatureAnima},
        {"inverted tee 2", TipoForma::TRovescia, 30, 60, 40, 0, 35, 20, animaPiede, legatureAnima},
        {"inverted tee 3", TipoForma::TRovescia, 30, 60, 60, 0, 35, 0, animaPiede, legatureAnima},
        {"inverted tee 4", TipoForma::TRovescia, 30, 60, 40, 25, 0, 20, animaPiede, legatureAnima},
        {"inverted tee 5", TipoForma::TRovescia, 30, 60, 60, 25, 0, 0, animaPiede, legatureAnima},
        {"inverted tee 6", TipoForma::TRovescia, 30, 60, 50, 0, 0, 10, soloAnima, legatureAnima},
        {"inverted tee 7", TipoForma::TRovescia, 30, 60, 20, 25, 35, 10, animaPiede, legatureAnima},
        {"inverted tee 8", TipoForma::TRovescia, 30, 60, 20, 25, 35, 0, animaPiede, legatureAnima},
        {"inverted tee 9", TipoForma::TRovescia, 30, 60, 20, 0, 35, 10, animaPiede, legatureAnima},
        {"inverted tee 10", TipoForma::TRovescia, 30, 60, 20, 0, 35, 0, animaPiede, legatureAnima},
        {"inverted tee 11", TipoForma::TRovescia, 30, 60, 20, 25, 0, 10, animaPiede, legatureAnima},
        {"inverted tee 12", TipoForma::TRovescia, 30, 60, 20, 25, 0, 0, animaPiede, legatureAnima},
        {"inverted tee 13", TipoForma::TRovescia, 30, 60, 20, 0, 0, 10, soloAnima, legatureAnima},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        formaDi(forma, c.tipo, c.b, c.H, c.s, c.B, c.Bi, c.s2);
        finestra.distintaBarre.pezzi1 = {7, 7, 7, 7};
        const DisSez d = traccia(tutte());
        EXPECT_TRUE(r.erroriInterni.empty());
        EXPECT_EQ(d.distinta.pezziStaffe, c.staffe);
        EXPECT_EQ(d.distinta.pezziLegature, c.legature);
        int marcheAttese = 0;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(d.distinta.lunghezzaStaffe[k] > 0, c.staffe[k] > 0) << "stirrup mark " << k + 1;
            EXPECT_EQ(d.distinta.lunghezzaLegature[k] > 0, c.legature[k] > 0) << "tie mark " << k + 1;
            marcheAttese += (c.staffe[k] > 0) + (c.legature[k] > 0);
        }
        // Each filled mark has its two-line label; the main window gets the record.
        EXPECT_EQ(marche().size(), std::size_t(2 * marcheAttese));
        EXPECT_EQ(finestra.distintaBarre.pezzi1, d.distinta.pezziStaffe);
        EXPECT_EQ(finestra.distintaBarre.lunghezza1, d.distinta.lunghezzaStaffe);
        EXPECT_EQ(finestra.distintaBarre.pezzi2, d.distinta.pezziLegature);
        EXPECT_EQ(finestra.distintaBarre.lunghezza2, d.distinta.lunghezzaLegature);
        r.erroriInterni.clear();
    }
}

TEST_F(FormeTrasversali, FlangeStirrupLengthsAndLabelPlaces) {
    // Tee flange 80 x 12: inset 2.6 each side, 74.8 and 6.8 truncated, two hooks of 10.
    formaDi(forma, TipoForma::SezT, 30, 60, 12, 80, 0, 0);
    Impostazioni t;
    t.nStaffeLargAli = 1;
    DisSez d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{0, 0, 1, 0}));
    EXPECT_DOUBLE_EQ(d.distinta.lunghezzaStaffe[2], 2 * 74 + 2 * 6 + 20);
    // The flange detail starts 4 h right of the section; its label 3.5 h below it.
    EXPECT_NEAR(primaAscissaOltre(xMaxSezione()), xMaxSezione() + 4 * h, 1e-4);
    auto m = marche();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[0]->y1, 18 + 2.6 - 3.5 * h, 1e-4);
    EXPECT_EQ(m[1]->testo, "L=" + std::to_string(2 * 74 + 2 * 6 + 20));

    // A tee whose height exceeds the flange by 1 cm or less: only the flange.
    formaDi(forma, TipoForma::SezT, 30, 13, 12, 80, 0, 0);
    d = traccia(tutte());
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{0, 0, 1, 0}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{}));

    // I: top label 3 h above its detail, bottom label 4.5 h below.
    formaDi(forma, TipoForma::SezI, 20, 80, 15, 60, 50, 12);
    d = traccia(t);
    m = marche();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NEAR(m[0]->y1, 40 - 2.6 + 3 * h, 1e-4);
    EXPECT_NEAR(m[2]->y1, -40 + 2.6 - 4.5 * h, 1e-4);
    // Both flange counts 0: no flange stirrups, however thick the flanges.
    d = traccia(Impostazioni{});
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
    // Only the bottom flange reaches the minimum thickness: only mark 4.
    t.spessMin = 30;
    formaDi(forma, TipoForma::SezI, 20, 80, 15, 60, 50, 35);
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{0, 0, 0, 1}));
}

TEST_F(FormeTrasversali, ChannelFlangesShareOneMarkOfTwoPieces) {
    formaDi(forma, TipoForma::SezC, 15, 70, 0, 0, 40, 12);
    forma.spessore = 3;  // not a dimension of the channel
    Impostazioni t;
    t.nStaffeSpesAli = 1;
    t.spessMin = 10;
    DisSez d = traccia(t);
    // Each flange 40 x 12: 34.8 and 6.8 truncated, two hooks of 10.
    const int L = 2 * 34 + 2 * 6 + 20;
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{0, 0, 2, 0}));
    EXPECT_DOUBLE_EQ(d.distinta.lunghezzaStaffe[2], L);
    auto m = marche();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1]->testo, "L=(" + std::to_string(L) + " x 2)");
    EXPECT_NEAR(m[0]->y1, 2.6 - 6 * h, 1e-4);
    // Both flanges drawn in the section and as details: 2 x 2 stirrups.
    EXPECT_EQ(archi.numeroElementi(), 4 * 5);
    // The flange stirrups follow s2 alone: thinner than the minimum, none.
    forma.spessore = 30;
    forma.spessore2 = 8;
    ASSERT_EQ(generaForma(forma), 1);
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
}

TEST_F(FormeTrasversali, AngleTiesOfTheHorizontalLegAloneStartBesideTheSection) {
    formaDi(forma, TipoForma::SezL, 20, 60, 0, 0, 50, 15);
    Impostazioni t;
    t.nSpillLargAli = 1;
    DisSez d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{0, 0, 1, 0}));
    // The tie's detail lies 4 h right of the section (its hooks reach furthest left).
    EXPECT_NEAR(primaAscissaOltre(xMaxSezione()), xMaxSezione() + 4 * h, 1e-4);
    // With ties on both legs the horizontal leg's row follows the vertical
    // leg's, and the extents hold both.
    t.nSpillBase = 1;
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{1, 0, 1, 0}));
    std::vector<LineaOGL*> l;
    for (ElemBase* e = linee.primo; e; e = e->successivo)
        if (static_cast<LineaOGL*>(e)->layer->nome == "STAFFE") l.push_back(static_cast<LineaOGL*>(e));
    // Each tie in the section, then as its detail (a body and two tails).
    ASSERT_EQ(l.size(), 12u);
    double fineVerticale = -1e9, inizioOrizzontale = 1e9, massimo = -1e9;
    for (int i = 3; i < 6; ++i) fineVerticale = std::max<double>(fineVerticale, std::max(l[i]->x1, l[i]->x2));
    for (int i = 9; i < 12; ++i) inizioOrizzontale = std::min<double>(inizioOrizzontale, std::min(l[i]->x1, l[i]->x2));
    for (LineaOGL* s : l) massimo = std::max<double>(massimo, std::max(s->x1, s->x2));
    EXPECT_GT(inizioOrizzontale, fineVerticale + 4 * h - 1e-4);
    EXPECT_GE(box[1], massimo);
}

TEST_F(FormeTrasversali, VStirrupTieRowsAndPin) {
    vConBarre();
    Impostazioni t;
    t.nStaffeBase = 1;
    t.nSpillLargAli = 2;
    DisSez d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{1, 0, 0, 0}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{0, 1, 2, 2}));
    for (int k = 1; k < 4; ++k) EXPECT_GT(d.distinta.lunghezzaLegature[k], 0.0) << k;
    // Labels: the stirrup, the left row (above), the right row (below), the pin.
    auto m = marche();
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[3]->testo, "L=(" + std::to_string(int(d.distinta.lunghezzaLegature[2])) + " x 2)");
    EXPECT_EQ(m[5]->testo, "L=(" + std::to_string(int(d.distinta.lunghezzaLegature[3])) + " x 2)");
    EXPECT_EQ(m[7]->testo, "L=" + std::to_string(int(d.distinta.lunghezzaLegature[1])));
    EXPECT_LT(m[4]->y1, m[2]->y1);
    // The drawing's extents hold every detail, the pin's and those before it.
    for (ElemBase* e = linee.primo; e; e = e->successivo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (std::min(l->x1, l->x2) <= xMaxSezione()) continue;
        for (const auto& [x, y] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
            EXPECT_GE(x, box[0] - 1e-4);
            EXPECT_LE(x, box[1] + 1e-4);
            EXPECT_GE(y, box[2] - 1e-4);
            EXPECT_LE(y, box[3] + 1e-4);
        }
    }

    // Both flanges thinner than the minimum: no stirrup, still the rows and the pin.
    t.spessMin = 20;
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{0, 1, 2, 2}));
    // Method 0 without a flange count: no rows, no pin.
    t.nSpillLargAli = 0;
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{}));
    // Method 1 with a distance: the pin again.
    t.metodoLegature = 1;
    t.distSpillLargAli = 1000;
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziLegature[1], 1);
}

TEST_F(FormeTrasversali, VPinEndDiameterFromTheFirstBarToo) {
    vConBarre();
    Impostazioni t;
    t.nSpillLargAli = 1;
    const double con20 = traccia(t).distinta.lunghezzaLegature[1];
    // The bar nearest to the bottom point is the first of the list: its 20 mm
    // give an overhang of 1 + 1.5 ds; 16 mm give 1.5 ds, one centimetre less.
    aree[0] = kPi * 16 * 16 / 400.0;
    const double con16 = traccia(t).distinta.lunghezzaLegature[1];
    EXPECT_DOUBLE_EQ(con20 - con16, 1.0);
}

TEST_F(FormeTrasversali, VTieRowsStartFromTheSameAbscissa) {
    vConBarre();
    Impostazioni t;
    t.nSpillLargAli = 1;
    traccia(t);
    // Each tie is drawn in the section, then as its detail: body and two
    // tails each. The left row's tie, then the right row's, then the pin.
    std::vector<LineaOGL*> l;
    for (ElemBase* e = linee.primo; e; e = e->successivo)
        if (static_cast<LineaOGL*>(e)->layer->nome == "STAFFE") l.push_back(static_cast<LineaOGL*>(e));
    ASSERT_EQ(l.size(), 18u);
    // Both details are the section's ties moved by the same step to the right.
    const double passo = l[3]->x1 - l[0]->x1;
    EXPECT_GT(passo, xMaxSezione());
    EXPECT_NEAR(l[9]->x1 - l[6]->x1, passo, 1e-4);
    EXPECT_NEAR(l[3]->y1, l[0]->y1, 1e-4);
    EXPECT_NEAR(l[9]->y1, l[6]->y1, 1e-4);
}

TEST_F(FormeTrasversali, VRightRowAlonePlacesItsDetailBesideTheSection) {
    // A short left flange (30) and a long right one (60): by distance 20 the
    // left row lays no tie, the right row one or more.
    forma.inclinazione = 45;
    formaDi(forma, TipoForma::SezV, 15, 30, 0, 0, 60, 12);
    Impostazioni t;
    t.metodoLegature = 1;
    t.distSpillLargAli = 20;
    DisSez d = traccia(t);
    ASSERT_EQ(d.distinta.pezziLegature[2], 0);
    ASSERT_GT(d.distinta.pezziLegature[3], 0);
    // Its detail starts 4 h right of the section, and the extents hold it.
    double xMin = 1e9, xMax = -1e9;
    for (ElemBase* e = linee.primo; e; e = e->successivo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (l->layer->nome != "STAFFE" || std::min(l->x1, l->x2) <= xMaxSezione()) continue;
        xMin = std::min<double>(xMin, std::min(l->x1, l->x2));
        xMax = std::max<double>(xMax, std::max(l->x1, l->x2));
    }
    EXPECT_NEAR(xMin, xMaxSezione() + 4 * h, 1e-4);
    EXPECT_LE(xMax, box[1]);
    EXPECT_LT(box[1], xMaxSezione() + 200);
}

TEST_F(FormeTrasversali, DegeneratePinIsRefusedAndNotScheduled) {
    forma.inclinazione = 45;
    formaDi(forma, TipoForma::SezV, 15, 60, 0, 0, 50, 12);
    Impostazioni t;
    t.nStaffeBase = 1;
    t.nSpillLargAli = 1;
    // No bars: nothing to join; the producer says so (once for the data).
    DisSez d = traccia(t);
    EXPECT_TRUE(d.spilloneDegenere);
    EXPECT_EQ(d.distinta.pezziLegature[1], 0);
    EXPECT_EQ(d.distinta.lunghezzaLegature[1], 0.0);
    EXPECT_EQ(finestra.distintaBarre.pezzi2[1], 0);
    EXPECT_EQ(finestra.distintaBarre.lunghezza2[1], 0.0);
    EXPECT_EQ(d.distinta.pezziStaffe[0], 1);
    // One bar, nearest to both ends.
    r.boxes.clear();
    barra(1, 10, 16);
    const int lineePrima = [&] {
        Impostazioni senza = t;
        senza.nSpillLargAli = 0;
        traccia(senza);
        return linee.numeroElementi();
    }();
    r.boxes.clear();
    d = traccia(t);
    EXPECT_TRUE(d.spilloneDegenere);
    EXPECT_EQ(d.distinta.pezziLegature[1], 0);
    EXPECT_EQ(d.distinta.lunghezzaLegature[1], 0.0);
    for (QuotaOGL* q : marche()) EXPECT_EQ(q->testo.find("-1"), std::string::npos) << q->testo;
    // Only the tie rows were added; no pin in the section or as a detail.
    const int righe = d.distinta.pezziLegature[2] + d.distinta.pezziLegature[3];
    EXPECT_EQ(linee.numeroElementi(), lineePrima + 2 * 3 * righe);
}

TEST_F(FormeTrasversali, InvertedTeeEdgeCases) {
    // Sub-type 13: the web stirrups go around the outline, no foot stirrup.
    formaDi(forma, TipoForma::TRovescia, 30, 60, 20, 0, 0, 10);
    DisSez d = traccia(tutte());
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{2, 2, 0, 0}));

    // Flange counts 0: no foot stirrup in any sub-type.
    Impostazioni t = tutte();
    t.nStaffeLargAli = t.nStaffeSpesAli = 0;
    formaDi(forma, TipoForma::TRovescia, 30, 60, 20, 25, 35, 10);
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{2, 2, 0, 0}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{1, 1, 0, 0}));

    // Web counts 0 with a foot stirrup: its detail starts 4 h right of the section.
    t = Impostazioni{};
    t.nStaffeLargAli = 1;
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{0, 0, 1, 0}));
    EXPECT_NEAR(primaAscissaOltre(xMaxSezione()), xMaxSezione() + 4 * h, 1e-4);
    // Its label 4 h above the detail in sub-type 7...
    auto m = marche();
    ASSERT_EQ(m.size(), 2u);
    double yMaxStaffa = -1e9;
    for (ElemBase* e = linee.primo; e; e = e->successivo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (l->layer->nome == "STAFFE" && std::min(l->x1, l->x2) > xMaxSezione()) yMaxStaffa = std::max<double>(yMaxStaffa, std::max(l->y1, l->y2));
    }
    EXPECT_NEAR(m[0]->y1, yMaxStaffa + 4 * h, 1e-4);
    // ... 3.5 h in sub-type 8.
    formaDi(forma, TipoForma::TRovescia, 30, 60, 20, 25, 35, 0);
    d = traccia(t);
    m = marche();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[0]->y1, -10 - 2.6 + 3.5 * h, 1e-4);

    // Minimum thickness above b: no web stirrups; the foot and the ties stay.
    t = tutte();
    t.spessMin = 31;
    formaDi(forma, TipoForma::TRovescia, 30, 60, 40, 25, 35, 0);
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{0, 0, 1, 0}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{1, 1, 0, 0}));
    // Above the foot's height in sub-types 7 to 12: no foot stirrup.
    t.spessMin = 21;
    formaDi(forma, TipoForma::TRovescia, 30, 60, 20, 25, 35, 10);
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{2, 2, 0, 0}));
    // Sub-types 0 to 5 compare with the whole height instead.
    formaDi(forma, TipoForma::TRovescia, 30, 60, 60, 25, 35, 0);
    ASSERT_EQ(forma.sottoTipo, 1);
    d = traccia(t);
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{2, 2, 1, 0}));

    // A web of no width (sub-type 0): the foot's outline has a side of no
    // length, so no foot stirrup; the top side has no direction, so no web
    // stirrups and no ties. Nothing is recorded.
    formaDi(forma, TipoForma::TRovescia, 0, 60, 40, 25, 35, 20);
    ASSERT_EQ(forma.sottoTipo, 0);
    d = traccia(tutte());
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
    EXPECT_EQ(d.distinta.pezziLegature, (Pezzi{}));
    EXPECT_TRUE(marche().empty());
    ASSERT_FALSE(r.erroriInterni.empty());
    EXPECT_EQ(r.erroriInterni.back().testo, "atan2: dissez");
}

TEST_F(FormeTrasversali, OutlineNotMadeAsItsShapeGetsNoLayout) {
    formaDi(forma, TipoForma::SezI, 20, 80, 15, 60, 50, 12);
    forma.numVertici = 9;  // an I with a tee's vertex count
    finestra.distintaBarre.pezzi1 = {1, 1, 1, 1};
    DisSez d = traccia(tutte());
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
    EXPECT_EQ(finestra.distintaBarre.pezzi1, (std::array<int, 4>{}));
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].testo, caricaStringa(29941));
    // An inverted tee whose sub-type does not match its outline.
    formaDi(forma, TipoForma::TRovescia, 30, 60, 20, 25, 35, 10);
    forma.sottoTipo = 1;
    d = traccia(tutte());
    EXPECT_EQ(d.distinta.pezziStaffe, (Pezzi{}));
    EXPECT_EQ(r.erroriInterni.size(), 2u);
}

TEST_F(FormeTrasversali, MeasuringAloneGivesTheSameScheduleForEveryNewShape) {
    struct Caso {
        int tipo;
        double b, H, s, B, Bi, s2;
    };
    const Caso casi[] = {{TipoForma::SezT, 30, 60, 12, 80, 0, 0},   {TipoForma::SezI, 20, 80, 15, 60, 50, 12},
                         {TipoForma::SezC, 15, 70, 0, 0, 40, 12},   {TipoForma::SezL, 20, 60, 0, 0, 50, 15},
                         {TipoForma::TRovescia, 30, 60, 20, 25, 35, 10}, {TipoForma::SezV, 15, 60, 0, 0, 50, 12}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        pos.clear();
        aree.clear();
        if (c.tipo == TipoForma::SezV)
            vConBarre();
        else
            formaDi(forma, c.tipo, c.b, c.H, c.s, c.B, c.Bi, c.s2);
        const DisSez a = traccia(tutte());
        const int figure = linee.numeroElementi() + archi.numeroElementi() + quote.numeroElementi();
        DisSez b(&finestra, &linee, &quote, &cerchi, &archi);
        b.forma = &forma;
        b.numFerri = int(pos.size());
        b.posFerri = pos.data();
        b.areeFerri = aree.data();
        b.diamStaffe = 8;
        b.copriferro = 3;
        b.passoStaffe = 25;
        b.disegnaStaffe = 1;
        b.nStaffeBase = b.nStaffeAlt = b.nStaffeLargAli = b.nStaffeSpesAli = 2;
        b.nSpillBase = b.nSpillAlt = b.nSpillLargAli = b.nSpillSpesAli = 1;
        double e[4] = {1e6, -1e6, 1e6, -1e6};
        EXPECT_EQ(b.disegnaArmatureTrasversali(0, 0, 0, 0, &e[0], &e[1], &e[2], &e[3], false, false), 1);
        EXPECT_EQ(linee.numeroElementi() + archi.numeroElementi() + quote.numeroElementi(), figure);
        EXPECT_EQ(b.distinta.pezziStaffe, a.distinta.pezziStaffe);
        EXPECT_EQ(b.distinta.lunghezzaStaffe, a.distinta.lunghezzaStaffe);
        EXPECT_EQ(b.distinta.pezziLegature, a.distinta.pezziLegature);
        EXPECT_EQ(b.distinta.lunghezzaLegature, a.distinta.lunghezzaLegature);
        EXPECT_EQ(e[0], 1e6);
    }
}
