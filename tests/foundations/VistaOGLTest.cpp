#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <utility>

#include "foundations/VistaOGL.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A window's view on a panel of w x h pixels, box kept across resizes.
void suPannello(VistaOGL& v, int w, int h) {
    v.frazionePasso = 0.1f;
    v.ridimensiona(w, h);
    v.boxAttivo = true;
}

void attendiBox(const VistaOGL& v, double l, double r, double b, double t) {
    EXPECT_NEAR(v.box[LatoBox::Sinistra], l, 1e-4);
    EXPECT_NEAR(v.box[LatoBox::Destra], r, 1e-4);
    EXPECT_NEAR(v.box[LatoBox::Basso], b, 1e-4);
    EXPECT_NEAR(v.box[LatoBox::Alto], t, 1e-4);
}

std::vector<unsigned char> leggiTutto(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(VistaOGL, ResizeResetsAnInactiveBoxToTheDefaultWidenedByTheAspect) {
    VistaOGL v;
    v.ridimensiona(800, 400);
    attendiBox(v, -40, 40, -20, 20);
    EXPECT_FLOAT_EQ(v.rapportoAspetto, 2.0f);
    EXPECT_EQ(v.viewport, (ViewportGL{0, 0, 800, 400}));
}

TEST(VistaOGL, ResizeOfAnActiveBoxOnlyFitsItsAspect) {
    VistaOGL v;
    suPannello(v, 400, 400);
    attendiBox(v, -20, 20, -20, 20);
    v.traslazione[0] = 3.0f;
    v.ridimensiona(600, 400);  // aspect 1.5: width 60, widened symmetrically
    attendiBox(v, -30, 30, -20, 20);
    EXPECT_FLOAT_EQ(v.traslazione[0], 3.0f);
}

TEST(VistaOGL, ResizeResetsABoxThatNoLongerHoldsTheOrigin) {
    VistaOGL v;
    suPannello(v, 400, 400);
    v.box[LatoBox::Sinistra] = 1.0f;  // origin outside
    v.traslazione[1] = 5.0f;
    v.ridimensiona(400, 400);
    attendiBox(v, -20, 20, -20, 20);
    EXPECT_FLOAT_EQ(v.traslazione[1], 0.0f);
}

TEST(VistaOGL, ZeroHeightPanelAndWildAspectsUseTheSubstitute) {
    VistaOGL v;
    v.ridimensiona(500, 0);  // h 1, aspect 500: out of range
    EXPECT_FLOAT_EQ(v.rapportoAspetto, 2.0f);
    EXPECT_EQ(v.altezza, 1);
}

TEST(VistaOGL, ImplausibleBoxesAreReplacedAtTheNextProjection) {
    struct Caso {
        const char* nome;
        float box[4];
        float pan[3];
    };
    const Caso casi[] = {
        {"narrow", {0.0f, 0.05f, -20, 20}, {0, 0, 0}},
        {"flat", {-20, 20, 3.0f, 3.05f}, {0, 0, 0}},
        {"huge pan", {-20, 20, -20, 20}, {9e7f, 0, 0}},
        {"bottom above limit", {-20, 20, 60000, 70000}, {0, 0, 0}},
        {"right below limit", {-70000, -60000, -20, 20}, {0, 0, 0}},
        {"nan", {NAN, 20, -20, 20}, {0, 0, 0}},
    };
    for (const Caso& c : casi) {
        VistaOGL v;
        suPannello(v, 400, 400);
        std::memcpy(v.box, c.box, sizeof v.box);
        std::memcpy(v.traslazione, c.pan, sizeof v.traslazione);
        v.calcolaProiezione();
        SCOPED_TRACE(c.nome);
        attendiBox(v, -20, 20, -20, 20);
        EXPECT_FLOAT_EQ(v.traslazione[0], 0.0f);
    }
    VistaOGL buona;
    suPannello(buona, 400, 400);
    buona.box[LatoBox::Destra] = 30.0f;
    buona.calcolaProiezione();
    EXPECT_FLOAT_EQ(buona.box[LatoBox::Destra], 30.0f);
}

TEST(VistaOGL, PlaneCodeFromRotations) {
    struct Caso {
        float rotX, rotZ;
        int preimpostato, atteso;
    };
    const Caso casi[] = {
        {0, 33, 2, PianoOGL::XY},
        {-0.9f, 0, 2, PianoOGL::XY},
        {-180, 90, 2, PianoOGL::XY},
        {-179.5f, 0, 1, PianoOGL::XY},
        {-90, 0, 0, PianoOGL::XZ},
        {-90, 180, 0, PianoOGL::XZ},
        {-90, 179.2f, 0, PianoOGL::XZ},
        {-90, 90, 0, PianoOGL::YZ},
        {-90, -90, 0, PianoOGL::YZ},
        {-89.5f, 0, 2, 2},
        {-89.5f, 0, 0, 0},
        {-40, -30, 1, 1},
    };
    for (const Caso& c : casi) {
        VistaOGL v;
        v.rotazione[0] = c.rotX;
        v.rotazione[2] = c.rotZ;
        v.pianoPreimpostato = c.preimpostato;
        v.aggiornaPiano();
        EXPECT_EQ(v.piano, c.atteso) << c.rotX << " " << c.rotZ;
    }
}

TEST(VistaOGL, PerspectiveUsesTheNearValueAsATranslation) {
    VistaOGL v;
    suPannello(v, 400, 400);
    v.prospettiva = true;
    v.rotazione[0] = v.rotazione[1] = v.rotazione[2] = 0.0f;
    v.calcolaProiezione();
    // The origin sits 500 in front of the eye: centre of the panel, depth of
    // a 0.1 ... 2000 perspective at distance 500.
    PuntoFinestra f;
    ASSERT_TRUE(v.modelloAFinestra(0, 0, 0, f));
    EXPECT_NEAR(f.x, 200.0, 1e-9);
    EXPECT_NEAR(f.y, 200.0, 1e-9);
    const double n = 0.1, lo = 2000.0, d = 500.0;
    const double zNdc = ((lo + n) / (n - lo) * -d + 2 * lo * n / (n - lo)) / d;
    EXPECT_NEAR(f.z, (1 + zNdc) / 2, 1e-9);
    // A point 10 along x at that distance: tan(30 deg) * 500 is half the panel.
    ASSERT_TRUE(v.modelloAFinestra(10, 0, 0, f));
    EXPECT_NEAR(f.x, 200.0 + 10.0 / (std::tan(kPi / 6) * 500.0) * 200.0, 1e-9);
}

TEST(VistaOGL, OrthographicProjectionAndPickingRoundTrip) {
    VistaOGL v;
    suPannello(v, 400, 400);
    v.rotazione[0] = v.rotazione[1] = v.rotazione[2] = 0.0f;  // plan view
    v.calcolaProiezione();
    EXPECT_EQ(v.punto3DAPixel(10, -5, 0), (PuntoPixel{300, 150}));
    Punto3D p;
    ASSERT_TRUE(v.pixelAPunto3D(300, 150, p));
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, -5, 1e-9);
    EXPECT_NEAR(p.z, 0, 1e-9);

    // A default 3-D view: a point of the plane z = 0 comes back from its pixel.
    v.vistaDefault();
    v.calcolaProiezione();
    ASSERT_EQ(v.piano, PianoOGL::XY);
    PuntoFinestra f;
    ASSERT_TRUE(v.modelloAFinestra(7, 3, 0, f));
    ASSERT_TRUE(v.pixelAPunto3D(f.x, f.y, p));
    EXPECT_NEAR(p.x, 7, 1e-6);
    EXPECT_NEAR(p.y, 3, 1e-6);
    EXPECT_NEAR(p.z, 0, 1e-9);
    // The plane XZ at y = 2 when seen from the front.
    v.rotazione[0] = -90.0f;
    v.rotazione[2] = 0.0f;
    v.terzaCoordinata = 2.0;
    v.calcolaProiezione();
    ASSERT_EQ(v.piano, PianoOGL::XZ);
    ASSERT_TRUE(v.modelloAFinestra(4, 2, 6, f));
    ASSERT_TRUE(v.pixelAPunto3D(f.x, f.y, p));
    EXPECT_NEAR(p.x, 4, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-9);
    EXPECT_NEAR(p.z, 6, 1e-6);
}

TEST(VistaOGL, DefaultViewTurnsAboutZThenTiltsAboutX) {
    // rotZ -30 then rotX -40 applied to (10, 0, 0), by hand:
    // about z: (10 cos 30, -10 sin 30, 0) = (8.660, -5, 0);
    // about x by -40: y = -5 cos 40 = -3.830, z = 5 sin 40 = 3.214.
    // Box -20 ... 20 on 400 pixels: 10 pixels per unit about (200, 200).
    VistaOGL v;
    suPannello(v, 400, 400);
    PuntoFinestra f;
    ASSERT_TRUE(v.modelloAFinestra(10, 0, 0, f));
    EXPECT_NEAR(f.x, 200 + 10 * 10 * std::cos(kPi / 6), 1e-4);
    EXPECT_NEAR(f.y, 200 - 10 * 5 * std::cos(40 * kPi / 180), 1e-4);
    // Depth: the eye z 3.214 maps through near -500, far 1000.
    const double zOcchio = 5 * std::sin(40 * kPi / 180);
    EXPECT_NEAR(f.z, (zOcchio * -2.0 / 1500 - 500.0 / 1500 + 1) / 2, 1e-6);
    // A pivot moves the centre of the turn: the pivot itself stays put.
    v.centroRotazione[0] = 5;
    v.centroRotazione[1] = 5;
    v.calcolaProiezione();
    ASSERT_TRUE(v.modelloAFinestra(5, 5, 0, f));
    EXPECT_NEAR(f.x, 250, 1e-4);
    EXPECT_NEAR(f.y, 250, 1e-4);
}

TEST(VistaOGL, PickingFailsWithZerosOnAnEdgeOnPlane) {
    VistaOGL v;
    suPannello(v, 400, 400);
    v.rotazione[0] = -90.0f;  // looking along y ...
    v.rotazione[2] = 0.0f;
    v.calcolaProiezione();
    v.piano = PianoOGL::XY;  // ... at the plane z = 0, seen edge-on
    Punto3D p{1, 1, 1};
    EXPECT_FALSE(v.pixelAPunto3D(200, 100, p));
    EXPECT_EQ(p, (Punto3D{0, 0, 0}));
}

TEST(VistaOGL, ArcVertexSets) {
    auto gradi = [](const Punto3D& p) {
        double a = std::atan2(p.y - 2.0, p.x - 1.0) * 180.0 / kPi;
        return a < -1e-9 ? a + 360.0 : a;
    };
    // 5pi/3 -> pi/6: 300 ... 360, then 0 ... 30, in steps of about 2 degrees
    // (the sweep in whole degrees, halved: 2pi - 5pi/3 comes out a hair under 60).
    auto pezzi = VistaOGL::verticiArco(1, 2, 5 * kPi / 3, kPi / 6, 3);
    ASSERT_EQ(pezzi.size(), 2u);
    ASSERT_EQ(pezzi[0].size(), 30u);
    ASSERT_EQ(pezzi[1].size(), 15u);  // pi/6 likewise a hair under 30
    EXPECT_NEAR(gradi(pezzi[0].front()), 300, 1e-9);
    EXPECT_NEAR(gradi(pezzi[0][1]), 300 + 60.0 / 29, 1e-9);
    EXPECT_NEAR(std::hypot(pezzi[0].back().x - 1, pezzi[0].back().y - 2), 3, 1e-12);
    EXPECT_NEAR(pezzi[0].back().x, 4, 1e-12);
    EXPECT_NEAR(gradi(pezzi[1].front()), 0, 1e-9);
    EXPECT_NEAR(gradi(pezzi[1].back()), 30, 1e-9);
    // -pi/6 -> pi/6: the start becomes 11pi/6, 330 ... 360 and 0 ... 30.
    pezzi = VistaOGL::verticiArco(1, 2, -kPi / 6, kPi / 6, 3);
    ASSERT_EQ(pezzi.size(), 2u);
    EXPECT_EQ(pezzi[0].size(), 16u);  // 2pi - 11pi/6 rounds to a full 30
    EXPECT_NEAR(gradi(pezzi[0].front()), 330, 1e-9);
    EXPECT_NEAR(gradi(pezzi[0].back()), 0, 1e-9);
    EXPECT_EQ(pezzi[1].size(), 15u);
    EXPECT_NEAR(gradi(pezzi[1].back()), 30, 1e-9);
    // One piece; a sweep below 2 degrees still gets 2 steps.
    pezzi = VistaOGL::verticiArco(0, 0, 0, kPi / 2, 1);
    ASSERT_EQ(pezzi.size(), 1u);
    EXPECT_EQ(pezzi[0].size(), 46u);
    pezzi = VistaOGL::verticiArco(0, 0, 0.1, 0.11, 1);
    ASSERT_EQ(pezzi[0].size(), 3u);
    for (const Punto3D& p : pezzi[0]) EXPECT_EQ(p.z, 0.0);
    // Values from a damaged drawing neither hang nor exhaust memory.
    EXPECT_TRUE(VistaOGL::verticiArco(0, 0, NAN, 1, 1)[0].empty());
    EXPECT_TRUE(VistaOGL::verticiArco(0, 0, 0, 1, INFINITY)[0].empty());
    EXPECT_EQ(VistaOGL::verticiArco(0, 0, 0, 1e12, 1)[0].size(), 100001u);
    // The circle: 37 vertices every 10 degrees, closed.
    auto c = VistaOGL::verticiCerchio(1, 2, 5, 3);
    ASSERT_EQ(c.size(), 37u);
    EXPECT_NEAR(gradi(c[1]), 10, 1e-9);
    EXPECT_NEAR(c.front().x, c.back().x, 1e-12);
    EXPECT_NEAR(c.front().y, c.back().y, 1e-12);
    EXPECT_EQ(c[7].z, 5.0);
}

TEST(VistaOGL, ViewCommandArithmetic) {
    struct Caso {
        int tag;
        float rotX, rotZ;  // before
        float attesoX, attesoZ;
    };
    const Caso casi[] = {
        {1772, -5, 0, 0, 0},    {1772, -40, 0, -31, 0},  {1773, -175, 0, -180, 0}, {1773, -40, 0, -49, 0},
        {1770, 0, 350, 0, 10},  {1770, 0, 340, 0, 360},  {1771, 0, 10, 0, -10},    {1771, 0, -350, 0, -370},
        {1786, 0, 1, -45, -25}, {1787, 0, 1, -45, -330}, {1788, 0, 1, -45, 155},   {1789, 0, 1, -45, 205},
        {1790, -9, 1, 0, 0},    {1791, 0, 1, -180, 0},   {1792, 0, 1, -90, 0},     {1793, 0, 1, -90, 180},
        {1794, 0, 1, -90, 90},  {1795, 0, 1, -90, -90},
    };
    for (const Caso& c : casi) {
        VistaOGL v;
        suPannello(v, 400, 400);
        v.rotazione[0] = c.rotX;
        v.rotazione[1] = 7;
        v.rotazione[2] = c.rotZ;
        ASSERT_TRUE(v.eseguiComando(c.tag));
        EXPECT_FLOAT_EQ(v.rotazione[0], c.attesoX) << c.tag;
        EXPECT_FLOAT_EQ(v.rotazione[2], c.attesoZ) << c.tag;
        if (VistaOGL::vistaPreimpostata(c.tag)) {
            EXPECT_FLOAT_EQ(v.rotazione[1], 0) << c.tag;
        }
    }

    // Pans and zooms: s = 0.1 x the larger side (box 80 x 40 on 800 x 400: s = 8, a = 2).
    struct CasoBox {
        int tag;
        float pan[3];
        float box[4];
    };
    const CasoBox casiBox[] = {
        {1774, {8, 0, 0}, {-40, 40, -20, 20}},  {1775, {-8, 0, 0}, {-40, 40, -20, 20}},
        {1776, {0, -8, 0}, {-40, 40, -20, 20}}, {1777, {0, 8, 0}, {-40, 40, -20, 20}},
        {1780, {0, 0, 0}, {-56, 56, -28, 28}},  {1781, {0, 0, 0}, {-24, 24, -12, 12}},
    };
    for (const CasoBox& c : casiBox) {
        VistaOGL v;
        suPannello(v, 800, 400);
        ASSERT_TRUE(v.eseguiComando(c.tag));
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v.traslazione[i], c.pan[i]) << c.tag;
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(v.box[i], c.box[i]) << c.tag;
    }
    // In perspective the zooms move along z.
    VistaOGL p;
    suPannello(p, 800, 400);
    p.prospettiva = true;
    p.eseguiComando(1781);
    EXPECT_FLOAT_EQ(p.traslazione[2], 8);
    p.eseguiComando(1780);
    p.eseguiComando(1780);
    EXPECT_FLOAT_EQ(p.traslazione[2], -8);
    attendiBox(p, -40, 40, -20, 20);
    // Tags that are not commands of the dispatcher change nothing.
    for (int tag : {1778, 1779, 1782, 1783, 1784, 1785, 1796}) {
        VistaOGL v;
        suPannello(v, 800, 400);
        EXPECT_FALSE(v.eseguiComando(tag)) << tag;
        VistaOGL nuova;
        suPannello(nuova, 800, 400);
        EXPECT_EQ(v.valoriVista(), nuova.valoriVista()) << tag;
    }
}

TEST(VistaOGL, WheelAtTheCentreZoomsSymmetrically) {
    VistaOGL v;
    suPannello(v, 800, 400);  // box -40 ... 40, -20 ... 20; l = 0.04 x 80 = 3.2
    v.zoomRotella(true, 0.5, 0.5);
    attendiBox(v, -40 + 3.2, 40 - 3.2, -20 + 1.6, 20 - 1.6);
    v.zoomRotella(false, 0.5, 0.5);  // l is now 0.04 x 73.6
    const double l = 0.04 * 73.6;
    attendiBox(v, -36.8 - l, 36.8 + l, -18.4 - l / 2, 18.4 + l / 2);
}

TEST(VistaOGL, WheelAtAnEdgeKeepsThePointUnderThePointer) {
    struct Caso {
        double fx, fy;
    };
    for (const Caso& c : {Caso{0, 0}, Caso{1, 1}, Caso{0.25, 0.9}}) {
        for (bool piu : {true, false}) {
            VistaOGL v;
            suPannello(v, 800, 400);
            v.rotazione[0] = v.rotazione[2] = 0;
            v.calcolaProiezione();
            // The model point under the pointer (fy counts from the top).
            Punto3D prima;
            ASSERT_TRUE(v.pixelAPunto3D(c.fx * 800, (1 - c.fy) * 400, prima));
            v.zoomRotella(piu, c.fx, c.fy);
            PuntoFinestra f;
            ASSERT_TRUE(v.modelloAFinestra(prima.x, prima.y, 0, f));
            EXPECT_NEAR(f.x, c.fx * 800, 1e-3) << c.fx << " " << piu;
            EXPECT_NEAR(f.y, (1 - c.fy) * 400, 1e-3) << c.fy << " " << piu;
        }
    }
    // In perspective the wheel moves along z.
    VistaOGL p;
    suPannello(p, 800, 400);
    p.prospettiva = true;
    p.zoomRotella(true, 0, 0);
    EXPECT_NEAR(p.traslazione[2], 3.2, 1e-5);
    attendiBox(p, -40, 40, -20, 20);
}

TEST(VistaOGL, FullWidthDragIsAFullTurn) {
    VistaOGL v;
    suPannello(v, 800, 400);
    v.puntoBoxSottoPixel(0, 200, v.puntoTrascinamento[0], v.puntoTrascinamento[1]);
    ASSERT_TRUE(v.trascina(TrascinamentoOGL::Ruota, 800, 200));
    EXPECT_NEAR(v.rotazione[2], -30 + 360, 1e-3);
    EXPECT_NEAR(v.rotazione[0], -40, 1e-4);
    // Another full width passes 360 and loses a turn.
    v.puntoBoxSottoPixel(0, 200, v.puntoTrascinamento[0], v.puntoTrascinamento[1]);
    v.trascina(TrascinamentoOGL::Ruota, 800, 200);
    EXPECT_NEAR(v.rotazione[2], 330, 1e-3);
    // A quarter of the height tilts by 90 degrees, kept within -180 ... 0.
    v.trascina(TrascinamentoOGL::Ruota, 800, 300);
    EXPECT_NEAR(v.rotazione[0], -130, 1e-3);
    v.trascina(TrascinamentoOGL::Ruota, 800, 400);
    EXPECT_FLOAT_EQ(v.rotazione[0], -180);
    v.trascina(TrascinamentoOGL::Ruota, 800, 0);
    EXPECT_FLOAT_EQ(v.rotazione[0], 0);
    // A degenerate box stops the rotation without change.
    v.box[LatoBox::Destra] = v.box[LatoBox::Sinistra];
    const float prima = v.rotazione[2];
    EXPECT_FALSE(v.trascina(TrascinamentoOGL::Ruota, 100, 100));
    EXPECT_EQ(v.rotazione[2], prima);
}

TEST(VistaOGL, DragMovesAndZooms) {
    VistaOGL v;
    suPannello(v, 800, 400);  // 10 pixels = 1 cm
    v.puntoBoxSottoPixel(400, 200, v.puntoTrascinamento[0], v.puntoTrascinamento[1]);
    v.trascina(TrascinamentoOGL::Sposta, 450, 170);
    EXPECT_NEAR(v.traslazione[0], 5, 1e-5);
    EXPECT_NEAR(v.traslazione[1], -3, 1e-5);
    attendiBox(v, -40, 40, -20, 20);
    EXPECT_NEAR(v.puntoTrascinamento[0], 5, 1e-5);
    v.trascina(TrascinamentoOGL::Zoom, 450, 190);  // d = 2: a = 2
    attendiBox(v, -36, 36, -18, 18);
}

TEST(VistaOGL, GridPointCounts) {
    VistaOGL v;
    v.impostaUnita(10);
    auto punti = v.puntiGriglia();
    EXPECT_EQ(punti.size(), 14u * 13u);  // the column x = 0 is walked twice
    std::set<std::pair<long, long>> distinti;
    for (const Punto3D& p : punti) {
        EXPECT_EQ(p.z, 0.0);
        EXPECT_NEAR(std::remainder(p.x, 10.0), 0.0, 1e-9);
        distinti.insert({std::lround(p.x), std::lround(p.y)});
    }
    EXPECT_EQ(distinti.size(), 169u);
    EXPECT_EQ(distinti.begin()->first, -60);
    EXPECT_EQ(distinti.rbegin()->first, 60);

    v.impostaUnita(1);  // -5 ... 20 by 1: x 21 + 6, y 21 + 5
    EXPECT_EQ(v.puntiGriglia().size(), 27u * 26u);
    v.impostaUnita(100);  // -600 ... 600 by 100
    EXPECT_EQ(v.puntiGriglia().size(), 14u * 13u);
    // In XZ the grid stands in the plane y = third coordinate.
    v.piano = PianoOGL::XZ;
    v.terzaCoordinata = 7;
    for (const Punto3D& p : v.puntiGriglia()) ASSERT_EQ(p.y, 7.0);
    v.grigliaVisibile = false;
    EXPECT_TRUE(v.puntiGriglia().empty());
    // A zero or NaN step draws no grid rather than looping.
    v.grigliaVisibile = true;
    v.passiGriglia[0] = 0;
    EXPECT_TRUE(v.puntiGriglia().empty());
    v.passiGriglia[0] = NAN;
    EXPECT_TRUE(v.puntiGriglia().empty());
}

TEST(VistaOGL, GridLinesAndLabels) {
    VistaOGL v;
    v.impostaUnita(1);
    v.grigliaLinee = true;
    const auto linee = v.lineeGriglia();
    std::vector<std::string> etichetteX;
    std::vector<std::string> etichetteY;
    int lineeX = 0;
    for (const LineaGrigliaOGL& l : linee) {
        const bool lineaX = l.da.x == l.a.x;
        if (lineaX) {
            ++lineeX;
            EXPECT_EQ(l.da.y, -5.0);
            EXPECT_EQ(l.a.y, 20.0);
            if (!l.etichetta.empty()) {
                etichetteX.push_back(l.etichetta);
                EXPECT_EQ(l.puntoEtichetta, (Punto3D{l.da.x, 0, 0}));
                // Below the x axis and right of its own line: a minus sign
                // at the text's start is crossed by neither.
                EXPECT_EQ(std::make_pair(l.dx, l.dy), std::make_pair(3, -12));
            }
        } else {
            EXPECT_EQ(l.da.x, 20.0);  // from upper x to lower x
            EXPECT_EQ(l.a.x, -5.0);
            if (!l.etichetta.empty()) {
                etichetteY.push_back(l.etichetta);
                // Right of the y axis and with its baseline above its own line.
                EXPECT_EQ(std::make_pair(l.dx, l.dy), std::make_pair(5, 3));
            }
        }
    }
    EXPECT_EQ(lineeX, 26);
    EXPECT_EQ(linee.size(), 52u);
    ASSERT_EQ(etichetteX.size(), 25u);
    EXPECT_EQ(etichetteX.front(), "1");
    EXPECT_EQ(etichetteX[19], "20");
    EXPECT_EQ(etichetteX[20], "-1");
    EXPECT_EQ(etichetteX.back(), "-5");
    EXPECT_EQ(etichetteY.size(), 25u);

    // Scaled axes scale the lines but not the labels.
    v.scalaAssi[0] = 2;
    v.grigliaLinee = false;
    for (const LineaGrigliaOGL& l : v.lineeGriglia()) {
        EXPECT_TRUE(l.etichetta.empty());
        if (l.da.x != l.a.x) {
            EXPECT_EQ(l.da.x, 40.0);
        }
    }
    // XZ: x lines run along z, z lines from upper x to lower x, labels below the z lines.
    v.grigliaLinee = true;
    v.scalaAssi[0] = 1;
    v.piano = PianoOGL::XZ;
    for (const LineaGrigliaOGL& l : v.lineeGriglia()) {
        EXPECT_EQ(l.da.y, 0.0);
        if (l.etichetta.empty()) continue;
        // Each beside its own line: right of an x line, below a z line.
        if (l.da.x == l.a.x) {
            EXPECT_EQ(std::make_pair(l.dx, l.dy), std::make_pair(5, 3));
        } else {
            EXPECT_EQ(std::make_pair(l.dx, l.dy), std::make_pair(3, -12));
        }
    }
}

TEST(VistaOGL, HistoryHoldsTheLast21Views) {
    VistaOGL v;
    suPannello(v, 400, 400);
    for (int i = 0; i < 30; ++i) {
        v.rotazione[2] = static_cast<float>(i);
        v.memorizzaVista();
    }
    EXPECT_EQ(v.viste.numeroElementi(), 21);
    v.rotazione[2] = 99;
    v.box[LatoBox::Destra] = 50;
    ASSERT_TRUE(v.ripristinaVista());
    EXPECT_FLOAT_EQ(v.rotazione[2], 29);
    EXPECT_FLOAT_EQ(v.box[LatoBox::Destra], 20);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(v.ripristinaVista());
    EXPECT_FLOAT_EQ(v.rotazione[2], 9);  // the oldest kept
    EXPECT_FALSE(v.ripristinaVista());
    EXPECT_FLOAT_EQ(v.rotazione[2], 9);
}

TEST(VistaOGL, ViewpointFileBytes) {
    TestCartella t;
    VistaOGL v;
    suPannello(v, 400, 400);
    ASSERT_TRUE(v.scriviVista(t.percorso(), "vista3d"));
    const auto byte = leggiTutto(t.file("vista3dOGL.vst"));
    ASSERT_EQ(byte.size(), 53u);
    const float attesi[12] = {-20, 20, -20, 20, -500, 1000, -40, 0, -30, 0, 0, 0};
    for (int i = 0; i < 12; ++i) {
        float f;
        std::memcpy(&f, &byte[4 * i], 4);
        EXPECT_EQ(f, attesi[i]) << i;
    }
    EXPECT_EQ(byte[0], 0x00);  // little-endian -20.0f = 0xC1A00000
    EXPECT_EQ(byte[3], 0xC1);
    EXPECT_EQ(byte[2], 0xA0);
    EXPECT_EQ(byte[48], 0);
    EXPECT_EQ(std::vector<unsigned char>(byte.begin() + 49, byte.end()),
              (std::vector<unsigned char>{12, 0, 0, 0}));

    v.prospettiva = true;
    v.traslazione[1] = 2.5f;
    ASSERT_TRUE(v.scriviVista(t.percorso(), "vista3d"));
    const auto dopo = leggiTutto(t.file("vista3dOGL.vst"));
    ASSERT_EQ(dopo.size(), 53u);
    EXPECT_EQ(dopo[48], 1);
    float pan;
    std::memcpy(&pan, &dopo[40], 4);
    EXPECT_EQ(pan, 2.5f);
    // A folder that cannot take the file: nothing written, nothing reported.
    EXPECT_FALSE(v.scriviVista(t.file("manca/"), "vista3d"));
}

TEST(VistaOGL, CentreOnPointAndFitRectangle) {
    VistaOGL v;
    suPannello(v, 800, 400);
    v.rotazione[0] = v.rotazione[2] = 0;
    v.calcolaProiezione();
    // The model point under pixel (600, 300) ends within 10 pixels of the centre.
    Punto3D m;
    ASSERT_TRUE(v.pixelAPunto3D(600, 300, m));
    v.centraSuPunto(600, 300);
    PuntoFinestra f;
    ASSERT_TRUE(v.modelloAFinestra(m.x, m.y, m.z, f));
    EXPECT_LE(std::fabs(f.x - 400), 10.0);
    EXPECT_LE(std::fabs(f.y - 200), 10.0);
    // A centred 200 x 50 rectangle is zoomed until it nearly fills the panel,
    // no corner beyond the 1/20 margin.
    Punto3D a;
    Punto3D b;
    ASSERT_TRUE(v.pixelAPunto3D(300, 225, a));
    ASSERT_TRUE(v.pixelAPunto3D(500, 175, b));
    v.adattaRettangolo(500, 300, 225, 175);
    PuntoFinestra fa;
    PuntoFinestra fb;
    ASSERT_TRUE(v.modelloAFinestra(a.x, a.y, 0, fa));
    ASSERT_TRUE(v.modelloAFinestra(b.x, b.y, 0, fb));
    EXPECT_GE(fa.x, 40 - 1e-6);
    EXPECT_LE(fb.x, 760 + 1e-6);
    EXPECT_GE(fb.y, 20 - 1e-6);
    EXPECT_LE(fa.y, 380 + 1e-6);
    // The x extent is the tighter one: the rectangle spans most of the width.
    EXPECT_GT(fb.x - fa.x, 0.8 * 720);
    EXPECT_FLOAT_EQ(v.frazionePasso, 0.1f);
}

TEST(VistaOGL, SnapRoundsTheCoordinatesOfTheDrawingPlane) {
    VistaOGL v;  // snap 0.1
    double x = 1.26, y = -0.34, z = 5.55;
    v.arrotondaSnap(x, y, z);
    EXPECT_NEAR(x, 1.3, 1e-12);
    EXPECT_NEAR(y, -0.3, 1e-12);
    EXPECT_EQ(z, 5.55);
    v.piano = PianoOGL::YZ;
    x = 1.26;
    v.arrotondaSnap(x, y, z);
    EXPECT_EQ(x, 1.26);
    EXPECT_NEAR(z, 5.5, 1e-12);
}
