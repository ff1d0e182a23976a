#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <string>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TelaQt.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// Pixels of the colour within one pixel of (x, y).
int pixelVicini(const QImage& img, int x, int y, Colore c) {
    const QRgb atteso = TelaQt::qcolore(c).rgb();
    int n = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.rect().contains(x + dx, y + dy) && img.pixel(x + dx, y + dy) == atteso) ++n;
    return n;
}

// Pixels of the colour in the box of drawing units (x1, y1)-(x2, y2).
int pixelNelRiquadro(const FDC& fdc, const QImage& img, double x1, double y1, double x2, double y2, Colore c) {
    int ax, ay, bx, by;
    fdc.vistaAPixel(x1, y1, ax, ay);
    fdc.vistaAPixel(x2, y2, bx, by);
    const QRgb atteso = TelaQt::qcolore(c).rgb();
    int n = 0;
    for (int x = std::min(ax, bx); x <= std::max(ax, bx); ++x)
        for (int y = std::min(ay, by); y <= std::max(ay, by); ++y)
            if (img.rect().contains(x, y) && img.pixel(x, y) == atteso) ++n;
    return n;
}

// A pixel of text of the colour drawn over the background: the text colour
// or, at a glyph's smoothed edge, a mix of the two (the same share of the
// text colour in each channel) with at least a third of the text colour.
// Which pixels a system font covers, and how fully, depends on the font the
// machine resolves the name to; that some are there does not.
bool inchiostro(QRgb p, QRgb fondo, QRgb colore) {
    const int canali[3][3] = {{qRed(p), qRed(fondo), qRed(colore)},
                              {qGreen(p), qGreen(fondo), qGreen(colore)},
                              {qBlue(p), qBlue(fondo), qBlue(colore)}};
    // The share from the channel where the two colours differ most.
    int c = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(canali[i][2] - canali[i][1]) > std::abs(canali[c][2] - canali[c][1])) c = i;
    const int scarto = canali[c][2] - canali[c][1];
    if (scarto == 0) return false;
    const double quota = double(canali[c][0] - canali[c][1]) / scarto;
    if (quota < 1.0 / 3.0 || quota > 1.0 + 1e-9) return false;
    for (const auto& k : canali)
        if (std::abs(k[0] - (k[1] + quota * (k[2] - k[1]))) > 24) return false;
    return true;
}

// Text pixels of the colour over the background in the box of drawing units
// (x1, y1)-(x2, y2).
int inchiostroNelRiquadro(const FDC& fdc, const QImage& img, double x1, double y1, double x2, double y2,
                          Colore c) {
    int ax, ay, bx, by;
    fdc.vistaAPixel(x1, y1, ax, ay);
    fdc.vistaAPixel(x2, y2, bx, by);
    const QRgb colore = TelaQt::qcolore(c).rgb(), fondo = TelaQt::qcolore(coloreSfondo).rgb();
    int n = 0;
    for (int x = std::min(ax, bx); x <= std::max(ax, bx); ++x)
        for (int y = std::min(ay, by); y <= std::max(ay, by); ++y)
            if (img.rect().contains(x, y) && inchiostro(img.pixel(x, y), fondo, colore)) ++n;
    return n;
}

// The user's 30 x 50 rectangle without bars, saved, closed and opened again
// through the real open; the main window shows the side lengths in the font
// the drawing options choose.
struct Strada {
    Strada() {
        w.percorsoSalva = lavoro;
        w.resize(800, 600);
        w.avvia();
        w.premi("ToolButtonNew");
        FormaSez& f = *w.formaSez;
        f.base = 30;
        f.altezza = 50;
        generaRettangolo(f);
        w.ferri->numFerri = 0;
        w.segnaModificato();
        w.premi("MnFileSave");
        w.chiudiLavoro();
        w.apriLavoro(&lavoro);
        w.vediLatiSez = 1;
    }
    const QImage& ridipinto() {
        w.PaintBox1->ridisegna();
        w.PaintBox1->repaint();
        return w.PaintBox1->immagine();
    }
    // The pixel of a point of a side's text: grid point (gx, gy) of the
    // character at pen x0 + pen, about P1 turned by 90 degrees when verticale.
    void pixel(double ox, double oy, bool verticale, double u, double v, int& px, int& py) const {
        if (verticale)
            w.fdc->vistaAPixel(ox - v, oy + u, px, py);
        else
            w.fdc->vistaAPixel(ox + u, oy + v, px, py);
    }

    TestCartella t;
    RisponditoreTest r;
    const std::string lavoro = t.file("Trave.qvo");
    FinestraProva w;
};

TEST(StradaQuoteLati, SideLengthsOfThe30x50RectangleInTheStrokeFont) {
    Strada s;
    ASSERT_EQ(s.w.fileLavoro, s.lavoro);
    ASSERT_EQ(s.w.formaSez->numVertici, 5);
    s.w.datiCad->tipoFont = 0;
    const QImage& img = s.ridipinto();
    const double h = 50.0 / 35.0, g = h / 6.0;  // character height and one grid unit
    const double x30 = (30 - 2 * h) / 2, x50 = (50 - 2 * h) / 2;
    struct Punto {
        const char* cosa;
        double ox, oy;
        bool verticale;
        double u, v;
        bool tratto;  // on a stroke, or inside a glyph where nothing is drawn
    };
    const Punto punti[] = {
        // "30" above the top side, baseline h/2 above it, from (-15 + x30, 25).
        {"top 3, upper left stroke", -15, 25, false, x30 + 1.5 * g, h / 2 + 5.5 * g, true},
        {"top 0, right stroke", -15, 25, false, x30 + h + 4 * g, h / 2 + 3 * g, true},
        {"top 0, inside", -15, 25, false, x30 + h + 2.5 * g, h / 2 + 3 * g, false},
        // "30" below the bottom side, its baseline 1.5 h below it.
        {"bottom 0, left stroke", -15, -25, false, x30 + h + 1 * g, -1.5 * h + 3 * g, true},
        // "50" left of the left side, reading upwards from (-15, -25).
        {"left 5, top bar", -15, -25, true, x50 + 3 * g, h / 2 + 6 * g, true},
        {"left 0, inside", -15, -25, true, x50 + h + 2.5 * g, h / 2 + 3 * g, false},
        // "50" right of the right side, reading upwards from (15, -25).
        {"right 5, top bar", 15, -25, true, x50 + 3 * g, -1.5 * h + 6 * g, true},
    };
    for (const Punto& p : punti) {
        int px, py;
        s.pixel(p.ox, p.oy, p.verticale, p.u, p.v, px, py);
        if (p.tratto)
            EXPECT_GT(pixelVicini(img, px, py, coloreLatiSez), 0) << p.cosa;
        else
            EXPECT_EQ(pixelVicini(img, px, py, coloreLatiSez), 0) << p.cosa;
    }
    // Nothing of the texts on the concrete's side of the top edge.
    EXPECT_EQ(pixelNelRiquadro(*s.w.fdc, img, -5, 24.5, 5, 22, coloreLatiSez), 0);
    EXPECT_TRUE(s.r.boxes.empty());
}

// The system font is "Arial" as the machine resolves it, smoothed: the
// text is found by its colour over the background, whatever the font.
TEST(StradaQuoteLati, SideLengthsInASystemFontAndNoneWhenHidden) {
    Strada s;
    s.w.datiCad->tipoFont = 1;
    const QImage img = s.ridipinto();
    const double h = 50.0 / 35.0;
    // The text over the top side's middle and under the bottom side's, on
    // the concrete's side nothing.
    EXPECT_GT(inchiostroNelRiquadro(*s.w.fdc, img, -2 * h, 25.3, 2 * h, 25 + 2 * h, coloreLatiSez), 5);
    EXPECT_GT(inchiostroNelRiquadro(*s.w.fdc, img, -2 * h, -25.3, 2 * h, -25 - 2 * h, coloreLatiSez), 5);
    EXPECT_EQ(inchiostroNelRiquadro(*s.w.fdc, img, -5, 24.5, 5, 22, coloreLatiSez), 0);
    s.w.vediLatiSez = 0;
    const QImage& senza = s.ridipinto();
    EXPECT_EQ(inchiostroNelRiquadro(*s.w.fdc, senza, -2 * h, 25.3, 2 * h, 25 + 2 * h, coloreLatiSez), 0);
    EXPECT_EQ(inchiostroNelRiquadro(*s.w.fdc, senza, -2 * h, -25.3, 2 * h, -25 - 2 * h, coloreLatiSez), 0);
}

// A received job whose outline lies beyond the float range, opened through
// the real open over the rectangle in use: the open refuses it and says
// which vertex, and the window goes on showing the rectangle with its side
// lengths, pixel for pixel, in either font. Before, the job opened and the
// side dimensions, their ends infinite as floats, turned their texts by a
// NaN taken as an int.
TEST(StradaQuoteLati, AJobWithAVertexBeyondTheFloatRangeIsRefusedAndTheViewStays) {
    Strada s;
    ASSERT_EQ(s.w.fileLavoro, s.lavoro);
    Quarvo2Base ricevuto;
    preparaLavoroTrave(ricevuto, s.t.file("ricevuti/"));
    // An outline along the line x = 1e39 cm, 0 -> 50 -> 100 -> 0 in y: as
    // floats both ends of each side lie at infinity, and none runs back
    // over another side's two ends, so each gets its dimension.
    FormaSez& f = *ricevuto.formaSez;
    f.tipoForma = TipoForma::Generica;
    f.vertici[0] = {1e39, 0};
    f.vertici[1] = {1e39, 50};
    f.vertici[2] = {1e39, 100};
    f.vertici[3] = {1e39, 0};
    f.numVertici = 4;
    f.numLati = f.contaLati();
    ricevuto.segnaModificato();
    ASSERT_TRUE(ricevuto.salvaLavoro());
    for (int font : {1, 0}) {
        SCOPED_TRACE(font ? "system font" : "stroke font");
        s.w.datiCad->tipoFont = font;
        const QImage prima = s.ridipinto();
        s.r.boxes.clear();
        s.w.apriLavoro(&ricevuto.fileLavoro);
        EXPECT_EQ(s.w.fileLavoro, s.lavoro);
        std::string testo;
        for (const auto& b : s.r.boxes)
            if (b.chiave == 30784) testo = b.testo;
        EXPECT_NE(testo.find("la coordinata x del vertice 1"), std::string::npos) << testo;
        EXPECT_TRUE(s.ridipinto() == prima);
    }
}

}  // namespace
namespace {

// The axis names stand clear of the side lengths: nothing of the side
// lengths' colour in the box where each name is written (right of its
// arrow's tip, a character of the axes' font high and wide), in either font.
TEST(StradaQuoteLati, AxisNamesStandClearOfTheSideLengths) {
    Strada s;
    for (const std::uint8_t tipoFont : {std::uint8_t(0), std::uint8_t(1)}) {
        SCOPED_TRACE(int(tipoFont));
        s.w.datiCad->tipoFont = tipoFont;
        const QImage& img = s.ridipinto();
        const FDC& f = *s.w.fdc;
        const FinestraMondo& g = f.finestra;
        const double w = g.xMax - g.xMin, h = g.yMax - g.yMin;
        // The arrows' tips: the vertical axis 6 % below the top, the
        // horizontal 9 % left of the right edge.
        const std::pair<const char*, std::pair<double, double>> punte[] = {{"Y", {0.0, g.yMax - 0.06 * h}},
                                                                          {"X", {g.xMax - 0.09 * w, 0.0}}};
        const int L = f.dimFont();
        const QRgb colore = TelaQt::qcolore(coloreLatiSez).rgb(), fondo = TelaQt::qcolore(coloreSfondo).rgb();
        const QRgb assi = TelaQt::qcolore(coloreAssi).rgb();
        for (const auto& [nome, punta] : punte) {
            SCOPED_TRACE(nome);
            int px = 0, py = 0;
            f.pianoAPixel(punta.first, punta.second, px, py);
            const QRect riquadro(QPoint(px + 1, py - L - 2), QPoint(px + L + 3, py + 2));
            int quote = 0, nomi = 0;
            for (int x = riquadro.left(); x <= riquadro.right(); ++x)
                for (int y = riquadro.top(); y <= riquadro.bottom(); ++y) {
                    if (!img.rect().contains(x, y)) continue;
                    quote += inchiostro(img.pixel(x, y), fondo, colore);
                    nomi += inchiostro(img.pixel(x, y), fondo, assi);
                }
            EXPECT_GT(nomi, 0) << "the name is not there";
            EXPECT_EQ(quote, 0) << "a side length over the axis name";
        }
    }
}

}  // namespace
