/*
 * Tests the FDC drawing device over a recording test canvas. Covered are the fitting of the world
 * window to the pixel area, the drawing plane and axes chosen from the view angles, and
 * world-to-pixel round trips and rounding. Drawing of points, circles, texts, grid, axes and
 * rubber bands is checked too, along with the view history and the binary view file. Each
 * Dispositivo builds the device as the main window does, on a 400 x 300 canvas with window -20 to
 * 20, giving scale 7.5 px/cm and origin pixel (200, 150). View-file tests write into a
 * TestCartella and compare bytes with immagineVista, a hand-built 180-byte image, while
 * RisponditoreTest records any message box.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <chrono>
#include <cmath>
#include <cstring>

#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/GestPVista.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/TestEnv.h"

namespace {

// The device as the main window creates it: window -20 ... 20 on both axes.
struct Dispositivo {
    explicit Dispositivo(int w = 400, int h = 300) : tela(w, h), fdc(nullptr, &tela, -20, 20, 20, -20) {}
    TelaProva tela;
    FDC fdc;
};

// Setting the angles alone changes nothing until aggiornaProiezione recomputes axes, eye and
// plane, so tests change angles only through this helper.
void impostaAngoli(FDC& f, double el, double az) {
    f.angoloElevazione = el;
    f.angoloAzimut = az;
    f.aggiornaProiezione();
}

// The 3-D point of the drawing plane with coordinates (a, b).
Punto3D puntoDelPiano(const FDC& f, double a, double b) {
    // Places plane coordinates (a, b) in 3-D with the remaining coordinate fixed at
    // terzaCoordinata; XY and any unlisted plane code take the default branch.
    const double t = f.terzaCoordinata;
    switch (f.piano) {
        case PianoDisegno::XZ:
            return {a, t, b};
        case PianoDisegno::YZ:
            return {t, a, b};
        default:
            return {a, b, t};
    }
}

TEST(FDC, NewDeviceOnTheExampleArea) {
    // 400 x 300 pixels, window -20 ... 20: scale = min(400/40, 300/40) = 7.5; the
    // half width 200 px spans 200/7.5 = 26.67 cm, so the window widens to +-26.67.
    Dispositivo d;
    const FDC& f = d.fdc;
    EXPECT_DOUBLE_EQ(f.scala, 7.5);
    EXPECT_NEAR(f.finestra.xMin, -80.0 / 3.0, 1e-12);
    EXPECT_NEAR(f.finestra.xMax, 80.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(f.finestra.yMin, -20.0);
    EXPECT_DOUBLE_EQ(f.finestra.yMax, 20.0);
    // The origin pixel is where world (0, 0) lands: half of 400 and half of 300.
    EXPECT_EQ(f.origineDispositivo, (PuntoPixel{200, 150}));
    int px = 0, py = 0;
    f.pianoAPixel(0, 0, px, py);
    EXPECT_EQ(px, 200);
    EXPECT_EQ(py, 150);
    // Default view: looking down z, x to the right and y upwards.
    EXPECT_NEAR(f.asseU.x, 1.0, 1e-12);
    EXPECT_NEAR(f.asseV.y, 1.0, 1e-12);
    EXPECT_EQ(f.piano, PianoDisegno::XY);
    EXPECT_EQ(f.pronto, 0);
    EXPECT_EQ(f.nomeFont, "Courier New");
    EXPECT_EQ(f.stileFont, StileCarattere::Grassetto);
    EXPECT_EQ(f.coloreTestoAttuale, 0xFFFFFFu);
    EXPECT_EQ(f.allineamentoTesto, 8);
    EXPECT_TRUE(f.viste->vuota());
    // Preset 1 of the constructor.
    EXPECT_DOUBLE_EQ(f.passoGriglia, 1.0);
    EXPECT_DOUBLE_EQ(f.passoSnap, 0.1);
}

TEST(FDC, DegenerateWindowRequestChangesNothing) {
    Dispositivo d;
    const FinestraMondo prima = d.fdc.finestra;
    // Both window and scale must survive the three refused requests below.
    const double scala = d.fdc.scala;
    // Refused requests: zero width, a height of only 1e-7, and a NaN bound.
    d.fdc.impostaFinestra(5, 5, 0, 10);
    d.fdc.impostaFinestra(0, 10, 3, 3 + 1e-7);
    d.fdc.impostaFinestra(0, NAN, 0, 10);
    EXPECT_EQ(d.fdc.finestra.xMin, prima.xMin);
    EXPECT_EQ(d.fdc.finestra.yMax, prima.yMax);
    EXPECT_EQ(d.fdc.scala, scala);
}

TEST(FDC, ControlWithoutAreaKeepsAFiniteScale) {
    // Regression: a zero-sized control stored a scale of 0 and pixel-to-world
    // conversions then divided by zero.
    TelaProva tela(0, 0);
    FDC f(nullptr, &tela, -20, 20, 20, -20);
    EXPECT_GT(f.scala, 0.0);
    double u = 0, v = 0;
    // With a zero scale this conversion would divide by zero.
    f.pixelAVista(10, 10, u, v);
    EXPECT_TRUE(std::isfinite(u) && std::isfinite(v));
}

struct CasoFinestra {
    const char* nome;
    int w, h;
    double xA, xB, yA, yB;
    double xMin, xMax, yMin, yMax, scala;
    PuntoPixel origine;
};

TEST(FDC, WindowFitsTheDeviceKeepingTheRequestedCentre) {
    const CasoFinestra casi[] = {
        // zoom in on -20..20 x -15..15: scale = min(400/32, 300/22) = 12.5, half height 150/12.5 = 12
        {"zoom in", 400, 300, -16, 16, 11, -11, -16, 16, -12, 12, 12.5, {200, 150}},
        // pan by (-5, -3): scale 10, origin x = 25 * 10, origin y = 12 * 10
        {"pan", 400, 300, -25, 15, 12, -18, -25, 15, -18, 12, 10.0, {250, 120}},
        // fit 0..100 x 0..50: scale = min(4, 6) = 4, centre (50, 25), half height 150/4 = 37.5
        {"fit", 400, 300, 100, 0, 50, 0, 0, 100, -12.5, 62.5, 4.0, {0, 250}},
        // pairs given in either order
        {"reversed", 640, 480, 10, -10, -10, 10, -40.0 / 3, 40.0 / 3, -10, 10, 24.0, {320, 240}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TelaProva tela(c.w, c.h);
        FDC f(nullptr, &tela, -20, 20, 20, -20);
        // Bounds may come in either order; the device keeps their centre, picks the smaller of the
        // two scales, and widens the other axis to fill the canvas.
        f.impostaFinestra(c.xA, c.xB, c.yA, c.yB);
        EXPECT_NEAR(f.finestra.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(f.finestra.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(f.finestra.yMin, c.yMin, 1e-9);
        EXPECT_NEAR(f.finestra.yMax, c.yMax, 1e-9);
        EXPECT_DOUBLE_EQ(f.scala, c.scala);
        // The origin is the pixel of world (0, 0). In the fit case: x = (0 - 0) * 4 = 0 and y =
        // (62.5 - 0) * 4 = 250.
        EXPECT_EQ(f.origineDispositivo, c.origine);
    }
}

struct CasoPiano {
    double el, az;
    int preset;
    int piano;
};

TEST(FDC, PlaneCodeFromTheViewAngles) {
    // The plane follows the axis the line of sight runs along. An oblique view uses the preset
    // plane (0 XY, 1 XZ), but falls back to XY when the view lies parallel to that preset plane,
    // as with D.y = 0 for preset 1 or D.x = 0 for preset 2.
    const CasoPiano casi[] = {
        {M_PI / 2, -M_PI / 2, 0, PianoDisegno::XY},  // default: from above
        {-M_PI / 2, 0.3, 0, PianoDisegno::XY},       // from below
        {0, 0, 0, PianoDisegno::YZ},                 // along x
        {0, M_PI / 2, 0, PianoDisegno::XZ},          // along y
        {0, M_PI / 4, 0, PianoDisegno::YZ},          // horizontal, oblique in plan
        {M_PI / 4, M_PI / 6, 0, PianoDisegno::XY},   // oblique: the preset plane
        {M_PI / 4, M_PI / 6, 1, PianoDisegno::XZ},
        {M_PI / 4, 0.0, 1, PianoDisegno::XY},       // D.y = 0 with preset 1
        {M_PI / 4, M_PI / 2, 2, PianoDisegno::XY},  // D.x = 0 with preset 2
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "el " << c.el << " az " << c.az << " preset " << c.preset);
        Dispositivo d;
        d.fdc.pianoPreimpostato = c.preset;
        impostaAngoli(d.fdc, c.el, c.az);
        EXPECT_EQ(d.fdc.piano, c.piano);
        const Punto3D &u = d.fdc.asseU, &v = d.fdc.asseV, &w = d.fdc.direzioneVista;
        // Whatever the plane, u and v must be unit vectors, orthogonal to each other and to the
        // view direction.
        EXPECT_NEAR(u.x * u.x + u.y * u.y + u.z * u.z, 1.0, 1e-12);
        EXPECT_NEAR(v.x * v.x + v.y * v.y + v.z * v.z, 1.0, 1e-12);
        EXPECT_NEAR(u.x * v.x + u.y * v.y + u.z * v.z, 0.0, 1e-12);
        EXPECT_NEAR(u.x * w.x + u.y * w.y + u.z * w.z, 0.0, 1e-12);
        EXPECT_NEAR(v.x * w.x + v.y * w.y + v.z * w.z, 0.0, 1e-12);
    }
}

TEST(FDC, ObliqueViewKeepsTheVerticalUpwards) {
    // Looking from above at 45 degrees from the south: x stays to the right and
    // the z axis leans upwards on the screen.
    Dispositivo d;
    impostaAngoli(d.fdc, M_PI / 4, -M_PI / 2);
    EXPECT_NEAR(d.fdc.asseU.x, 1.0, 1e-12);
    EXPECT_GT(d.fdc.asseV.z, 0.0);
    // sqrt(0.5) is cos 45 degrees: v is split equally between y and z.
    EXPECT_NEAR(d.fdc.asseV.y, std::sqrt(0.5), 1e-12);
}

TEST(FDC, WorldToScreenRoundTripsForWindowsAndAngles) {
    struct Finestra {
        int w, h;
        double x1, x2, y1, y2;
    };
    const Finestra finestre[] = {
        {400, 300, -20, 20, -20, 20}, {640, 480, 0, 100, -10, 50}, {800, 600, -1000, 1000, -500, 500}};
    const double angoli[][2] = {{M_PI / 2, -M_PI / 2}, {M_PI / 2, 0.7}, {0, 0},
                                {0, M_PI / 2},         {0, 2.0},        {M_PI / 4, -M_PI / 2},
                                {M_PI / 3, M_PI / 6},  {-0.4, 1.1}};
    const double terze[] = {0.0, 5.0};
    const double punti[][2] = {{0, 0}, {12.5, -3}, {-7.25, 18}, {99, 42}};
    // Three windows, eight angle pairs, two third coordinates and four points. The first inner
    // check is the exact view round trip, the second the pixel round trip.
    for (const auto& fin : finestre) {
        for (const auto& ang : angoli) {
            for (double terza : terze) {
                SCOPED_TRACE(testing::Message() << fin.w << "x" << fin.h << " el " << ang[0] << " az "
                                                << ang[1] << " third " << terza);
                TelaProva tela(fin.w, fin.h);
                FDC f(nullptr, &tela, -20, 20, 20, -20);
                f.impostaFinestra(fin.x1, fin.x2, fin.y1, fin.y2);
                impostaAngoli(f, ang[0], ang[1]);
                f.terzaCoordinata = terza;
                for (const auto& ab : punti) {
                    // Each point is built on the drawing plane, so back-projection from (u, v) has
                    // a unique answer.
                    const Punto3D p = puntoDelPiano(f, ab[0], ab[1]);
                    double u = 0, v = 0, x = 0, y = 0, z = 0;
                    f.proietta(p.x, p.y, p.z, u, v);
                    f.vistaAPunto3D(u, v, x, y, z);
                    EXPECT_NEAR(x, p.x, 1e-9);
                    EXPECT_NEAR(y, p.y, 1e-9);
                    EXPECT_NEAR(z, p.z, 1e-9);
                    // Through the pixels the point comes back within one pixel.
                    int px = 0, py = 0;
                    f.punto3DAPixel(p.x, p.y, p.z, px, py);
                    f.pixelAPunto3D(px, py, x, y, z);
                    // One pixel in world units is 1/scale; the summed error over x, y and z must
                    // stay within two of them.
                    const double unPixel = 1.0 / f.scala + 1e-9;
                    EXPECT_LE(std::fabs(x - p.x) + std::fabs(y - p.y) + std::fabs(z - p.z), 2 * unPixel);
                }
                // Whole pixels come back exactly.
                for (const PuntoPixel q :
                     {PuntoPixel{0, 0}, PuntoPixel{123, 77}, PuntoPixel{fin.w - 1, fin.h - 1}}) {
                    double x = 0, y = 0, z = 0;
                    int px = 0, py = 0;
                    f.pixelAPunto3D(q.x, q.y, x, y, z);
                    f.punto3DAPixel(x, y, z, px, py);
                    EXPECT_EQ(px, q.x);
                    EXPECT_EQ(py, q.y);
                }
            }
        }
    }
}

TEST(FDC, PixelRoundingSendsAnExactHalfTowardsZero) {
    Dispositivo d;
    const double s = d.fdc.scala;
    struct Caso {
        double u;
        int px;
    };
    // Offsets in pixels are c.u * s. +0.5 and -0.5 stay at 200, while ±0.6 round away from it. 1.5
    // goes to 201, not 202, and 5e-7 stays at 200.
    const Caso casi[] = {{0.5 / s, 200}, {0.6 / s, 201}, {-0.5 / s, 200}, {-0.6 / s, 199},
                         {1.5 / s, 201}, {2.7 / s, 203}, {5e-7 / s, 200}};
    for (const auto& c : casi) {
        int px = 0, py = 0;
        d.fdc.vistaAPixel(c.u, c.u, px, py);
        EXPECT_EQ(px, c.px) << c.u * s;
        EXPECT_EQ(py, 350 - c.px) << c.u * s;  // origin y 150, v upwards
    }
}

TEST(FDC, FarPointsStayInsideTheIntegerRange) {
    Dispositivo d;
    int px = 0, py = 0;
    // Huge values are clamped instead of overflowing int: x = 1e300 lands right of the origin and
    // y = -1e300 below it, both still positive.
    d.fdc.pianoAPixel(1e300, -1e300, px, py);
    EXPECT_GT(px, 0);
    EXPECT_GT(py, 0);
    // NaN yields a negative pixel, off the canvas.
    d.fdc.pianoAPixel(NAN, 0, px, py);
    EXPECT_LT(px, 0);
}

TEST(FDC, LineOfSightParallelToThePlaneIsReported) {
    TestCartella t;
    RisponditoreTest r;
    Dispositivo d;
    // Viewing along x while drawing on XY puts the line of sight in the plane. vistaAPunto3D must
    // then show one box and give the view direction a z of 0.01, so the intersection stays finite.
    impostaAngoli(d.fdc, 0, 0);      // horizontal view along x
    d.fdc.piano = PianoDisegno::XY;  // but drawing on XY
    double x = 0, y = 0, z = 0;
    d.fdc.vistaAPunto3D(1, 2, x, y, z);
    // Exactly one box: the degenerate view is reported once per conversion.
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].testo, "n3-W ==0");
    EXPECT_DOUBLE_EQ(d.fdc.direzioneVista.z, 0.01);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    EXPECT_DOUBLE_EQ(z, 0.0);
}

TEST(FDC, SmallCircleHasOnePixelRadius) {
    Dispositivo d;  // scale 7.5
    // 0.01 cm is 0.075 px, still drawn with a 1-pixel radius around (200, 150).
    d.fdc.cerchio(0, 0, 0.01);
    d.fdc.cerchio(0, 0, 1.0);   // 7.5 px: an exact half rounds down to 7
    d.fdc.cerchio(0, 0, 1.01);  // 7.575 px rounds up to 8
    ASSERT_EQ(d.tela.ellissi.size(), 3u);
    EXPECT_EQ(d.tela.ellissi[0].box, (RettangoloPixel{199, 149, 201, 151}));
    EXPECT_EQ(d.tela.ellissi[1].box, (RettangoloPixel{193, 143, 207, 157}));
    EXPECT_EQ(d.tela.ellissi[2].box, (RettangoloPixel{192, 142, 208, 158}));
}

TEST(FDC, PointKeepsTheStoredPenColour) {
    Dispositivo d;
    d.fdc.impostaColorePenna(0x0000FF);
    // punto draws a one-pixel stroke in its own colour but leaves the stored pen colour that the
    // following line uses.
    d.fdc.punto(1, 1, 0x00FF00);
    d.fdc.linea(0, 0, 10, 0);
    ASSERT_EQ(d.tela.tratti.size(), 2u);
    EXPECT_EQ(d.tela.tratti[0].colore, 0x00FF00u);
    EXPECT_EQ(d.tela.tratti[0].a.x - d.tela.tratti[0].da.x, 1);
    EXPECT_EQ(d.tela.tratti[1].colore, 0x0000FFu);
    EXPECT_EQ(d.fdc.colorePennaAttuale, 0x0000FFu);
    EXPECT_EQ(d.tela.tratti[1].da, (PuntoPixel{200, 150}));
    // 10 cm at 7.5 px/cm is 75 px.
    EXPECT_EQ(d.tela.tratti[1].a, (PuntoPixel{275, 150}));
}

TEST(FDC, FontColourLastsUntilTheNextText) {
    Dispositivo d;
    d.fdc.impostaColoreTesto(0x112233);
    // The colour passed to impostaFont shows in coloreTesto(), while coloreTestoAttuale, which the
    // next text is drawn with, keeps the earlier colour.
    d.fdc.impostaFont(0, 12, "Arial", 0xABCDEF, 14);
    EXPECT_EQ(d.fdc.coloreTesto(), 0xABCDEFu);
    EXPECT_EQ(d.fdc.coloreTestoAttuale, 0x112233u);
    d.fdc.testo(0, 0, "%d", 42);
    ASSERT_EQ(d.tela.scritte.size(), 1u);
    const auto& s = d.tela.scritte[0];
    EXPECT_EQ(s.testo, "42");
    EXPECT_EQ(s.colore, 0x112233u);
    EXPECT_EQ(s.allineamento, 14);
    EXPECT_EQ(s.font.nome, "Arial");
    EXPECT_EQ(s.font.dimensione, 12);
    // Texts are transparent unless testoTrasparente is cleared, as OpaqueTextWhenAsked does.
    EXPECT_TRUE(s.trasparente);
    EXPECT_EQ(s.punto, (PuntoPixel{200, 150}));
}

TEST(FDC, LongTextIsCutAtItsLimit) {
    Dispositivo d;
    d.fdc.testo(0, 0, "%s", std::string(300, 'x').c_str());
    // Emptied first, so the length check measures only what impostaNomeFont stored.
    d.fdc.nomeFont = "";
    d.fdc.impostaNomeFont(std::string(150, 'f'));
    ASSERT_EQ(d.tela.scritte.size(), 1u);
    // The 300-character text is cut to kMaxTesto and the 150-character name to kMaxNomeFont.
    EXPECT_EQ(d.tela.scritte[0].testo, std::string(FDC::kMaxTesto, 'x'));
    EXPECT_EQ(d.fdc.nomeFont.size(), FDC::kMaxNomeFont);
}

TEST(FDC, OpaqueTextWhenAsked) {
    Dispositivo d;
    d.fdc.testoTrasparente = 0;
    d.fdc.spostaA(1, 1);
    d.fdc.testoPenna("a");
    ASSERT_EQ(d.tela.scritte.size(), 1u);
    EXPECT_FALSE(d.tela.scritte[0].trasparente);
    EXPECT_EQ(d.tela.scritte[0].punto, (PuntoPixel{207, 143}));  // 7.5 px per cm, halves down
}

// ---- views ----

TEST(FDC, HistoryKeepsTheLast21Views) {
    Dispositivo d;
    FDC& f = d.fdc;
    // Twenty-five views, each marked by its own elevation and xMin.
    for (int i = 0; i < 25; ++i) {
        f.angoloElevazione = 0.01 * i;
        f.finestra.xMin = -i;
        f.memorizzaVista();
    }
    // Only the newest 21 are kept: views 24 down to 4, restored newest first, with the first four
    // dropped.
    EXPECT_EQ(f.viste->numeroElementi(), 21);
    for (int i = 24; i >= 4; --i) {
        f.ripristinaVista();
        EXPECT_DOUBLE_EQ(f.angoloElevazione, 0.01 * i);
        EXPECT_DOUBLE_EQ(f.finestra.xMin, -i);
    }
    EXPECT_TRUE(f.viste->vuota());
    f.angoloElevazione = 7;
    // Restoring from an empty history leaves the current view as it is.
    f.ripristinaVista();
    EXPECT_DOUBLE_EQ(f.angoloElevazione, 7);
}

TEST(FDC, RestoredViewBringsBackAnglesWindowTargetAndScale) {
    Dispositivo d;
    FDC& f = d.fdc;
    // Stores the default view before anything changes.
    f.memorizzaVista();
    const FinestraMondo prima = f.finestra;
    const double scala = f.scala;
    impostaAngoli(f, 0.3, 0.2);
    f.puntoMira = {1, 2, 3};
    f.impostaFinestra(0, 1, 0, 1);
    f.ripristinaVista();
    // Angles, window, scale, target and plane all return to the default: seen from above with x to
    // the right.
    EXPECT_DOUBLE_EQ(f.angoloElevazione, M_PI / 2);
    EXPECT_DOUBLE_EQ(f.angoloAzimut, -M_PI / 2);
    EXPECT_DOUBLE_EQ(f.finestra.xMin, prima.xMin);
    EXPECT_DOUBLE_EQ(f.finestra.yMin, prima.yMin);
    EXPECT_DOUBLE_EQ(f.scala, scala);
    EXPECT_DOUBLE_EQ(f.puntoMira.x, 0.0);
    EXPECT_EQ(f.piano, PianoDisegno::XY);
}

// Appends the 8 bytes of a double's bit pattern, least significant first.
void aggiungiDouble(std::vector<unsigned char>& v, std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) v.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}
// The same for a 32-bit integer.
void aggiungiInt(std::vector<unsigned char>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<unsigned char>(x >> (8 * i)));
}

// The view of ViewFileGoldenImage: elevation 0.5, azimuth -1.5, window -10 ... 30
// by -5 ... 20, target (1, 2, 3), eye (4, 5, 6), scale 7.5, origin (200, 150).
std::vector<unsigned char> immagineVista() {
    std::vector<unsigned char> v;
    aggiungiDouble(v, 0x3FE0000000000000);  // 0.5
    aggiungiDouble(v, 0xBFF8000000000000);  // -1.5
    aggiungiDouble(v, 0xC024000000000000);  // xMin -10
    aggiungiDouble(v, 0x403E000000000000);  // xMax 30
    aggiungiDouble(v, 0x4034000000000000);  // yMax 20
    aggiungiDouble(v, 0xC014000000000000);  // yMin -5
    aggiungiDouble(v, 0x3FF0000000000000);  // target 1, 2, 3
    aggiungiDouble(v, 0x4000000000000000);
    aggiungiDouble(v, 0x4008000000000000);
    aggiungiDouble(v, 0x4010000000000000);  // eye 4, 5, 6
    aggiungiDouble(v, 0x4014000000000000);
    aggiungiDouble(v, 0x4018000000000000);
    aggiungiDouble(v, 0x401E000000000000);  // scale 7.5
    aggiungiInt(v, 200);                    // origin x
    aggiungiInt(v, 150);                    // origin y
    aggiungiInt(v, 150);                    // origin y again
    // Thirteen doubles (104 bytes) and three ints (12) precede these 60 reserved bytes, so the
    // trailer sits at offset 176 and the file is 180 bytes long.
    v.insert(v.end(), 4 + 32 + 24, 0);      // reserved
    aggiungiInt(v, 12);                     // trailer
    return v;
}

// A view file is never read or written relative to the current folder.
TEST(FDC, ViewFileNeedsAnAbsoluteFolder) {
    TestCartella t;
    std::filesystem::create_directories(t.file("corrente/rel"));
    const auto prima = std::filesystem::current_path();
    std::filesystem::current_path(t.file("corrente"));
    Dispositivo d;
    // An empty folder and a relative one are both refused: nothing is written into the working
    // directory, and a valid file placed there is not read.
    for (const std::string cartella : {"", "rel/"}) {
        d.fdc.scriviVista(cartella, "dati");
        scriviByteFile(t.file("corrente/") + cartella + "altra.vst", immagineVista());
        EXPECT_EQ(d.fdc.leggiVista(cartella, "altra"), 0) << cartella;
    }
    // Restored before the existence checks, so later tests run in the original directory.
    std::filesystem::current_path(prima);
    EXPECT_FALSE(std::filesystem::exists(t.file("corrente/dati.vst")));
    EXPECT_FALSE(std::filesystem::exists(t.file("corrente/rel/dati.vst")));
}

TEST(FDC, ViewFileGoldenImage) {
    TestCartella t;
    Dispositivo d;
    FDC& f = d.fdc;
    f.angoloElevazione = 0.5;
    f.angoloAzimut = -1.5;
    // Braced in the member order xMin, yMax, xMax, yMin.
    f.finestra = {-10, 20, 30, -5};
    f.puntoMira = {1, 2, 3};
    f.puntoOcchio = {4, 5, 6};
    f.scala = 7.5;
    f.origineDispositivo = {200, 150};
    std::string senzaBarra = t.percorso();
    // The trailing separator is removed: a folder without it must still receive dati.vst inside
    // it.
    senzaBarra.pop_back();
    f.scriviVista(senzaBarra, "dati");
    const auto byte = leggiByteFile(t.file("dati.vst"));
    // The size is 180 bytes, matching the layout built by immagineVista.
    EXPECT_EQ(byte.size(), 180u);
    EXPECT_EQ(byte, immagineVista());
}

TEST(FDC, ViewFileReadsTheGoldenImageAndRefitsTheWindow) {
    TestCartella t;
    scriviByteFile(t.file("dati.vst"), immagineVista());
    Dispositivo d;
    // A successful read returns 1.
    ASSERT_EQ(d.fdc.leggiVista(t.percorso(), "dati"), 1);
    const FDC& f = d.fdc;
    EXPECT_DOUBLE_EQ(f.angoloElevazione, 0.5);
    EXPECT_DOUBLE_EQ(f.angoloAzimut, -1.5);
    EXPECT_DOUBLE_EQ(f.puntoMira.z, 3.0);
    // The eye follows the angles again: target + D.
    EXPECT_DOUBLE_EQ(f.puntoOcchio.z, 3.0 + std::sin(0.5));
    // -10 ... 30 by -5 ... 20 on 400 x 300: scale min(10, 12) = 10, centre (10, 7.5).
    EXPECT_DOUBLE_EQ(f.scala, 10.0);
    EXPECT_DOUBLE_EQ(f.finestra.xMin, -10.0);
    EXPECT_DOUBLE_EQ(f.finestra.yMax, 22.5);
    EXPECT_DOUBLE_EQ(f.finestra.yMin, -7.5);
    // Refitted on 400 x 300 around (10, 7.5) at scale 10, the half height is 15, giving -7.5 to
    // 22.5. The origin is x = 10 * 10 = 100 and y = 22.5 * 10 = 225.
    EXPECT_EQ(f.origineDispositivo, (PuntoPixel{100, 225}));
}

TEST(FDC, ViewFileRoundTripRestoresTheViewExactly) {
    TestCartella t;
    Dispositivo a;
    impostaAngoli(a.fdc, 0.7, 0.25);
    a.fdc.puntoMira = {3, -4, 5};
    a.fdc.aggiornaProiezione();
    a.fdc.impostaFinestra(-13.25, 41, 7, -2.5);
    a.fdc.scriviVista(t.percorso(), "dati");
    const auto primaScrittura = leggiByteFile(t.file("dati.vst"));

    Dispositivo b;
    ASSERT_EQ(b.fdc.leggiVista(t.percorso(), "dati"), 1);
    EXPECT_EQ(b.fdc.angoloElevazione, a.fdc.angoloElevazione);
    EXPECT_EQ(b.fdc.angoloAzimut, a.fdc.angoloAzimut);
    EXPECT_EQ(b.fdc.puntoMira, a.fdc.puntoMira);
    EXPECT_EQ(b.fdc.puntoOcchio, a.fdc.puntoOcchio);
    EXPECT_EQ(b.fdc.scala, a.fdc.scala);
    EXPECT_DOUBLE_EQ(b.fdc.finestra.xMin, a.fdc.finestra.xMin);
    EXPECT_DOUBLE_EQ(b.fdc.finestra.yMax, a.fdc.finestra.yMax);
    EXPECT_EQ(b.fdc.origineDispositivo, a.fdc.origineDispositivo);
    // Writing the view that was read back gives identical bytes, so nothing is lost or refitted
    // between read and write.
    b.fdc.scriviVista(t.percorso(), "dati");
    EXPECT_EQ(leggiByteFile(t.file("dati.vst")), primaScrittura);
}

TEST(FDC, ForeignOrShortViewFilesAreRefusedAndLeaveTheView) {
    TestCartella t;
    struct Caso {
        const char* nome;
        std::vector<unsigned char> byte;
    };
    auto trailer13 = immagineVista();
    // Offset 176 is the low byte of the trailer, which is 12 in a valid file.
    trailer13[176] = 13;
    auto corto = immagineVista();
    // Two truncations: at 100 bytes, and at 178, which cuts the trailer in half.
    corto.resize(100);
    auto senzaTrailer = immagineVista();
    senzaTrailer.resize(178);
    auto scalaZero = immagineVista();
    // Bytes 96 to 103 hold the scale; all zeros make it 0.0.
    std::fill(scalaZero.begin() + 96, scalaZero.begin() + 104, 0);
    auto nan = immagineVista();
    nan[6] = 0xF8, nan[7] = 0x7F;  // elevation NaN
    const Caso casi[] = {{"trailer 13", trailer13},
                         {"short", corto},
                         {"no trailer", senzaTrailer},
                         {"scale 0", scalaZero},
                         {"NaN", nan}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        scriviByteFile(t.file("dati.vst"), c.byte);
        Dispositivo d;
        const FinestraMondo prima = d.fdc.finestra;
        // Every refused file returns 0 and leaves the view as built: elevation pi/2, the original
        // window and scale 7.5.
        EXPECT_EQ(d.fdc.leggiVista(t.percorso(), "dati"), 0);
        EXPECT_DOUBLE_EQ(d.fdc.angoloElevazione, M_PI / 2);
        EXPECT_DOUBLE_EQ(d.fdc.finestra.xMin, prima.xMin);
        EXPECT_DOUBLE_EQ(d.fdc.scala, 7.5);
    }
    Dispositivo d;
    // A missing file is refused the same way.
    EXPECT_EQ(d.fdc.leggiVista(t.percorso(), "mancante"), 0);
}

// The view file with its window (bytes 16-47) replaced: xMin, xMax, yMax, yMin.
std::vector<unsigned char> vistaConFinestra(double xMin, double xMax, double yMax, double yMin) {
    auto v = immagineVista();
    const double valori[] = {xMin, xMax, yMax, yMin};
    // Overwrites the four window doubles at offsets 16, 24, 32 and 40, in file order.
    for (int i = 0; i < 4; ++i) std::memcpy(v.data() + 16 + 8 * i, &valori[i], 8);
    return v;
}

// Regression: a view file whose window lay far from the origin (or was
// inverted, or collapsed to a point as an early save wrote it) was applied,
// and drawing the axes of such a window never ended.
TEST(FDC, DistantInvertedOrCollapsedViewWindowsAreRefused) {
    TestCartella t;
    struct Caso {
        const char* nome;
        double xMin, xMax, yMax, yMin;
        int atteso;
    };
    // Windows with min above max, with no size, or at 1e9 or 1e12 from the origin are refused,
    // while an offset of 9e6 is still accepted.
    const Caso casi[] = {
        {"distant", -50, 50, 1e12 + 100, 1e12, 0},
        {"distant in x", -1e9, -1e9 + 40, 20, -5, 0},
        {"inverted y", -10, 30, -1e12, 1e12, 0},
        {"inverted x", 30, -10, 20, -5, 0},
        {"collapsed", 0, 0, 0, 0, 0},
        {"far but within reach", 9e6, 9e6 + 40, 20, -5, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        scriviByteFile(t.file("dati.vst"), vistaConFinestra(c.xMin, c.xMax, c.yMax, c.yMin));
        Dispositivo d;
        const FinestraMondo prima = d.fdc.finestra;
        EXPECT_EQ(d.fdc.leggiVista(t.percorso(), "dati"), c.atteso);
        // Only refused files are checked for an untouched view; the accepted one is refitted.
        if (c.atteso == 0) {
            EXPECT_EQ(d.fdc.finestra.xMin, prima.xMin);
            EXPECT_EQ(d.fdc.finestra.yMax, prima.yMax);
            EXPECT_DOUBLE_EQ(d.fdc.angoloElevazione, M_PI / 2);
        }
    }
    // A target far away is refused as well.
    auto lontano = immagineVista();
    const double mira = 1e12;
    // Offset 48 holds the target's x, the first double after the window.
    std::memcpy(lontano.data() + 48, &mira, 8);
    scriviByteFile(t.file("dati.vst"), lontano);
    Dispositivo d;
    EXPECT_EQ(d.fdc.leggiVista(t.percorso(), "dati"), 0);
}

// Regression: before it has an area the device held a window of zeros, and
// that collapsed window went into the view file of a new job.
TEST(FDC, ControlWithoutAreaHoldsTheWindowAsked) {
    TelaProva tela(0, 0);
    FDC f(nullptr, &tela, -20, 20, 20, -20);
    // With no area the requested window is kept as given, not replaced with zeros.
    EXPECT_EQ(f.finestra.xMin, -20.0);
    EXPECT_EQ(f.finestra.xMax, 20.0);
    EXPECT_EQ(f.finestra.yMin, -20.0);
    EXPECT_EQ(f.finestra.yMax, 20.0);
    // Reversed pairs are still sorted into min and max with no area to fit.
    f.impostaFinestra(66, -6, 72, -12);
    EXPECT_EQ(f.finestra.xMin, -6.0);
    EXPECT_EQ(f.finestra.xMax, 66.0);
    EXPECT_EQ(f.finestra.yMin, -12.0);
    EXPECT_EQ(f.finestra.yMax, 72.0);
    TestCartella t;
    f.scriviVista(t.percorso(), "dati");
    Dispositivo d;
    // The view written by a device with no area reads back as valid.
    ASSERT_EQ(d.fdc.leggiVista(t.percorso(), "dati"), 1);
}

TEST(FDC, ViewFileInAMissingFolderIsSilentlySkipped) {
    TestCartella t;
    RisponditoreTest r;
    Dispositivo d;
    // Writing into a folder that does not exist creates nothing and shows no box.
    d.fdc.scriviVista(t.file("non/esiste"), "dati");
    EXPECT_FALSE(esisteFile(t.file("non/esiste/dati.vst")));
    EXPECT_TRUE(r.boxes.empty());
}

TEST(FDC, UnitPresets) {
    struct Caso {
        int preset;
        double griglia, snap, basso, alto;
    };
    // Presets 10 and 100 scale the grid step, snap and limits. Preset 1 and an unknown value such
    // as 7 both give step 1, snap 0.1 and limits -5 to 20.
    const Caso casi[] = {
        {10, 10, 1, -60, 60}, {100, 100, 100, -600, 600}, {1, 1, 0.1, -5, 20}, {7, 1, 0.1, -5, 20}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.preset);
        Dispositivo d;
        d.fdc.grigliaVisibile = 0;
        d.fdc.snap = 0;
        d.fdc.piano = PianoDisegno::YZ;
        d.fdc.terzaCoordinata = 4;
        // Besides the steps, every preset turns grid and snap on and resets the plane to XY at
        // third coordinate 0.
        d.fdc.impostaUnita(c.preset);
        EXPECT_DOUBLE_EQ(d.fdc.passoGriglia, c.griglia);
        EXPECT_DOUBLE_EQ(d.fdc.passoSnap, c.snap);
        EXPECT_DOUBLE_EQ(d.fdc.limitiGriglia.xMin, c.basso);
        EXPECT_DOUBLE_EQ(d.fdc.limitiGriglia.xMax, c.alto);
        EXPECT_DOUBLE_EQ(d.fdc.limitiGriglia.yMin, c.basso);
        EXPECT_DOUBLE_EQ(d.fdc.limitiGriglia.yMax, c.alto);
        EXPECT_EQ(d.fdc.grigliaVisibile, 1);
        EXPECT_EQ(d.fdc.snap, 1);
        EXPECT_EQ(d.fdc.piano, PianoDisegno::XY);
        EXPECT_EQ(d.fdc.terzaCoordinata, 0.0);
    }
}

// ---- grid and axes ----

TEST(FDC, GridPointsCoverTheLimits) {
    Dispositivo d;
    d.fdc.impostaUnita(10);  // step 10, limits -60 ... 60: 13 x 13 points
    d.fdc.disegnaGriglia(0x123456);
    ASSERT_EQ(d.tela.tratti.size(), 169u);
    for (const auto& t : d.tela.tratti) {
        EXPECT_EQ(t.colore, 0x123456u);
        // Each grid point is drawn as a stroke one pixel long.
        EXPECT_EQ(t.a.x, t.da.x + 1);
    }
    d.tela.azzera();
    // With the grid hidden, nothing is drawn.
    d.fdc.grigliaVisibile = 0;
    d.fdc.disegnaGriglia(0);
    EXPECT_TRUE(d.tela.tratti.empty());
}

TEST(FDC, ZeroNegativeOrTinyGridStepDrawsNoGrid) {
    // A step of 1e-12 counts as unusable just like zero, negative or NaN steps.
    for (double passo : {0.0, -5.0, 1e-12, static_cast<double>(NAN)}) {
        SCOPED_TRACE(passo);
        Dispositivo d;
        d.fdc.passoGriglia = passo;
        d.fdc.disegnaGriglia(0);
        EXPECT_TRUE(d.tela.tratti.empty());
    }
}

TEST(FDC, AutomaticTickStep) {
    struct Caso {
        double w, passo, atteso;
    };
    // 0.1 w rounded to a multiple of |step|: 10 -> 10; 3 to a multiple of 50 is 0, so 50;
    // 2.6 to a multiple of 1 is 3.
    const Caso casi[] = {{100, -5, 10}, {30, -50, 50}, {26, -1, 3}, {100, 2, 2}};
    for (const auto& c : casi) {
        Dispositivo d;
        d.fdc.passoGriglia = c.passo;
        EXPECT_DOUBLE_EQ(d.fdc.passoTacche(c.w), c.atteso) << c.w << " " << c.passo;
        // The step chosen by passoTacche is also stored in passoGriglia.
        EXPECT_DOUBLE_EQ(d.fdc.passoGriglia, c.atteso);
    }
}

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(FDC, AxesWithTicksLabelsAndNames) {
    Dispositivo d;  // window -26.7 ... 26.7 by -20 ... 20
    d.fdc.impostaUnita(10);
    d.fdc.grigliaVisibile = 0;
    // Set to invert so the test can tell that the axes are drawn in copy mode and the caller's
    // mode is put back.
    d.tela.modo = ModoPenna::Inverti;
    d.fdc.disegnaAssi("X", "Y", TipoAssi::AssiTaccheGriglia);
    const auto testi = d.tela.testi();
    EXPECT_TRUE(contiene(testi, "X"));
    EXPECT_TRUE(contiene(testi, "Y"));
    // No vertical tick fits below top - s = 17.6 - 10; horizontal ones at +-10 only.
    EXPECT_TRUE(contiene(testi, "10"));
    EXPECT_TRUE(contiene(testi, "-10"));
    EXPECT_FALSE(contiene(testi, "20"));
    // Labels and lines all use the same axis colour, whatever colour was set before.
    for (const auto& s : d.tela.scritte) EXPECT_EQ(s.colore, 0x808000u) << s.testo;
    for (const auto& t : d.tela.tratti) EXPECT_EQ(t.colore, 0x808000u);
    // The axis lines are dotted, the rest solid; the pen mode comes back.
    EXPECT_EQ(d.tela.tratti[0].stile, StilePenna::Punti);
    EXPECT_EQ(d.tela.tratti[1].stile, StilePenna::Continua);
    EXPECT_EQ(d.tela.tratti[0].modo, ModoPenna::Copia);
    EXPECT_EQ(d.tela.modo, ModoPenna::Inverti);
    EXPECT_EQ(d.tela.stile, StilePenna::Continua);
    EXPECT_EQ(d.tela.allineamento, 8);
    // The name of y sits 2 pixels right of the arrow tip at the top margin.
    const auto& y = *std::find_if(d.tela.scritte.begin(), d.tela.scritte.end(),
                                  [](const TelaProva::Scritta& s) { return s.testo == "Y"; });
    int px = 0, py = 0;
    // The arrow tip is 6 percent of the 40 cm window height below the top.
    d.fdc.pianoAPixel(0, 20 - 0.06 * 40, px, py);
    // Two pixels right of the tip at the same height.
    EXPECT_EQ(y.punto, (PuntoPixel{px + 2, py}));
}

TEST(FDC, AxesOnlyWhereZeroIsInside) {
    Dispositivo d;
    // The window becomes 10 to 50 by -15 to 15. x = 0 is outside, so no vertical axis and no Y
    // name, while y = 0 is inside.
    d.fdc.impostaFinestra(10, 50, -10, 10);
    d.fdc.disegnaAssi("X", "Y", TipoAssi::AssiTacche);
    EXPECT_FALSE(contiene(d.tela.testi(), "Y"));
    EXPECT_TRUE(contiene(d.tela.testi(), "X"));
}

TEST(FDC, HalfStepLabelsCarryDecimals) {
    Dispositivo d;
    d.fdc.impostaFinestra(-5, 5, -5, 5);
    d.fdc.passoGriglia = 0.5;
    d.fdc.disegnaAssi("X", "Y", TipoAssi::AssiTacche);
    const auto testi = d.tela.testi();
    EXPECT_TRUE(contiene(testi, "1.00"));  // vertical axis "%.2f"
    EXPECT_TRUE(contiene(testi, "-1.00"));
    EXPECT_TRUE(contiene(testi, "1.5"));  // horizontal axis "%.1f"
    EXPECT_TRUE(contiene(testi, "-1.5"));
}

TEST(FDC, NamesOnlyAndZeroStepDrawNoTicks) {
    for (int tipo : {TipoAssi::AssiNomi, TipoAssi::AssiTaccheGriglia}) {
        Dispositivo d;
        d.fdc.passoGriglia = tipo == TipoAssi::AssiNomi ? 5.0 : 0.0;
        d.fdc.disegnaAssi("X", "Y", tipo);
        // Only the two axis names are written, Y first.
        EXPECT_EQ(d.tela.testi(), (std::vector<std::string>{"Y", "X"}));
        // two axis lines and two arrow heads of two strokes
        EXPECT_EQ(d.tela.tratti.size(), 6u);
    }
}

// Regression: the tick loops counted from the origin, so the axes of a window
// at y = 1e12 took some 1e11 steps (and never ended where adding the step no
// longer changed the value). Ticks now run between the window's ends.
TEST(FDC, AxesOfADistantWindowEndAtOnceWithTheirTicks) {
    struct Caso {
        const char* nome;
        FinestraMondo finestra;  // xMin, yMax, xMax, yMin
        std::vector<std::string> etichette;
    };
    // Window -50 ... 50 by 1e12 ... 1e12 + 100, step 10: bottom = 1e12 + 3,
    // top = 1e12 + 94, so the ticks are 1e12 + 10 ... 1e12 + 80 (below top - s).
    std::vector<std::string> lontane;
    // Eight labels, from 1e12 + 10 to 1e12 + 80, written with no decimals.
    for (int k = 1; k <= 8; ++k) lontane.push_back(formattaC("%.0f", 1e12 + 10.0 * k));
    const Caso casi[] = {
        {"distant", {-50, 1e12 + 100, 50, 1e12}, lontane},
        {"distant below", {-50, -1e12, 50, -1e12 - 100}, {}},
        {"inverted", {50, -1e12, -50, 1e12}, {}},
        {"beyond the precision of the step", {-50, 1e17 + 1000, 50, 1e17}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Dispositivo d;
        d.fdc.finestra = c.finestra;
        d.fdc.passoGriglia = 10.0;
        d.fdc.grigliaVisibile = 0;
        const auto inizio = std::chrono::steady_clock::now();
        d.fdc.disegnaAssi("X", "Y", TipoAssi::AssiTacche);
        // The one-second bound makes sure the tick loops end; a loop stepping from the origin
        // would take about 1e11 steps.
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(1));
        std::vector<std::string> numeri;
        for (const auto& testo : d.tela.testi())
            if (testo != "X" && testo != "Y") numeri.push_back(testo);
        if (std::string(c.nome) == "distant below") {
            // -1e12 - 100 ... -1e12: bottom = -1e12 - 97, top = -1e12 - 6; the
            // negative ticks lie above bottom + s: -1e12 - 80 ... -1e12 - 10.
            EXPECT_EQ(numeri.size(), 8u);
            EXPECT_TRUE(contiene(numeri, formattaC("%.0f", -1e12 - 10.0)));
            EXPECT_TRUE(contiene(numeri, formattaC("%.0f", -1e12 - 80.0)));
            EXPECT_FALSE(contiene(numeri, formattaC("%.0f", -1e12 - 90.0)));
        } else {
            // Inverted windows, and a value so large that adding 10 no longer changes it, give no
            // numeric labels at all.
            EXPECT_EQ(numeri, c.etichette);
        }
    }
}

// ---- rubber band and snap ----

TEST(FDC, RubberRectangleIsDrawnInvertedAndErasedOnce) {
    Dispositivo d;
    d.fdc.pixelAncora = {10, 20};
    d.fdc.pixelCorrente = {50, 70};
    // Four dotted sides in invert mode, starting along the top from the anchor; the canvas returns
    // to copy mode afterwards.
    d.fdc.disegnaRettangoloElastico();
    ASSERT_EQ(d.tela.tratti.size(), 4u);
    EXPECT_EQ(d.tela.tratti[0].da, (PuntoPixel{10, 20}));
    EXPECT_EQ(d.tela.tratti[0].a, (PuntoPixel{50, 20}));
    EXPECT_EQ(d.tela.tratti[2].a, (PuntoPixel{10, 70}));
    for (const auto& t : d.tela.tratti) {
        EXPECT_EQ(t.modo, ModoPenna::Inverti);
        EXPECT_EQ(t.stile, StilePenna::Punti);
    }
    EXPECT_EQ(d.tela.modo, ModoPenna::Copia);
    d.fdc.pixelCorrente = {90, 90};  // the pointer moved: the band on screen is erased
    d.fdc.inputAttivo = 1;
    d.fdc.modoElastico = Elastico::Rettangolo;
    // Erasing redraws the band at the pixels it was drawn with, ending again at (10, 70) rather
    // than at the new pointer. The second call draws nothing because the band is no longer
    // visible.
    d.fdc.cancellaElastico();
    d.fdc.cancellaElastico();
    ASSERT_EQ(d.tela.tratti.size(), 8u);
    EXPECT_EQ(d.tela.tratti[6].a, (PuntoPixel{10, 70}));
    EXPECT_EQ(d.fdc.elasticoVisibile, 0);
}

TEST(FDC, RubberLineFromAFixedAnchor) {
    Dispositivo d;
    d.fdc.azzeraInput();
    d.fdc.fissaAncora(2, 4, 0);
    EXPECT_EQ(d.fdc.modoElastico, Elastico::Linea);
    // (2, 4) at 7.5 px/cm from origin (200, 150) gives 200 + 15 = 215 and 150 - 30 = 120.
    EXPECT_EQ(d.fdc.pixelAncora, (PuntoPixel{215, 120}));
    EXPECT_EQ(d.fdc.ultimoPixel, d.fdc.pixelAncora);
    d.fdc.pixelCorrente = {0, 0};
    d.fdc.disegnaLineaElastica();
    ASSERT_EQ(d.tela.tratti.size(), 1u);
    EXPECT_EQ(d.tela.tratti[0].a, (PuntoPixel{0, 0}));
}

TEST(FDC, SnapRoundsTheTwoCoordinatesOfThePlane) {
    Dispositivo d;
    d.fdc.passoSnap = 1;
    double x = 3.4, y = 7.6, z = 2.7;
    // On XY, x and y snap while z stays; on XZ, z snaps while y stays.
    d.fdc.arrotondaSnap(x, y, z);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 8);
    EXPECT_DOUBLE_EQ(z, 2.7);
    d.fdc.piano = PianoDisegno::XZ;
    x = 3.4, y = 7.6, z = 2.7;
    d.fdc.arrotondaSnap(x, y, z);
    EXPECT_DOUBLE_EQ(y, 7.6);
    EXPECT_DOUBLE_EQ(z, 3);
}

TEST(FDC, ZeroSnapStepLeavesThePoint) {
    Dispositivo d;
    d.fdc.passoSnap = 0;
    double x = 3.4, y = 7.6, z = 0;
    // A zero step leaves the point unrounded instead of dividing by zero.
    d.fdc.arrotondaSnap(x, y, z);
    EXPECT_DOUBLE_EQ(x, 3.4);
    EXPECT_DOUBLE_EQ(y, 7.6);
}

}  // namespace
