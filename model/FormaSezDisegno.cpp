/*
 * Draws the section outline on its drawing device and fits the device's window around it.
 * latoPonte is shared by two of the drawing methods: disegna moves the pen without drawing across
 * a side that joins the same two points as another side, and disegnaNumLati leaves such sides
 * unnumbered. Every drawing method returns at once when fdc is null. After each numbering pass the
 * text alignment is set back to bottom-left.
 */
#include <algorithm>
#include <cmath>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "model/FormaSez.h"

namespace {

// Modes of adattaVista: 1 refits only when a vertex lies outside the current window, 3 never
// refits, and any other value (2) always refits.
constexpr int kRidisegnoSeEsce = 1;
constexpr int kRidisegnoMai = 3;
constexpr double kEstremoIniziale = 1e6;
constexpr double kSemiLatoVuoto = 60.0;          // cm, the window of an outline without extent
// For example, a 30 x 60 outline gets 0.1 × 60 = 6 cm of margin on every side.
constexpr float kMargineVista = 0.1f;            // share of the larger extent
constexpr double kTolleranzaPonte = 0.1;         // cm: ends of two sides that coincide
constexpr double kStessoPunto = 1e-9;            // cm: a vertex repeated (the closing one)
constexpr int kPresetUnitaSezione = 10;
constexpr Colore kBianco = 0xFFFFFF;
constexpr Colore kNero = 0;

constexpr int kAllineaBasso = AllineaTesto::Basso | AllineaTesto::Sinistra;         // 8
constexpr int kAllineaDestra = AllineaTesto::LineaBase | AllineaTesto::Destra;      // 26
constexpr int kAllineaSinistra = AllineaTesto::LineaBase | AllineaTesto::Sinistra;  // 24
constexpr int kAllineaCentroBase = AllineaTesto::LineaBase | AllineaTesto::Centro;  // 30

bool vicini(const PuntoSez& a, const PuntoSez& b, double tolleranza) {
    return distanza2D(a.x, a.y, b.x, b.y) < tolleranza;
}

}  // namespace

// Compares side i with every other side in both directions. A hole reached along A→B and left
// along B→A makes both of those sides bridges. i + 1 must index a vertex.
bool FormaSez::latoPonte(int i) const {
    const PuntoSez& a = vertici[i];
    const PuntoSez& b = vertici[i + 1];
    for (int j = 0; j + 1 < numVertici; ++j) {
        // Side i always matches itself, so it is skipped.
        if (j == i) continue;
        const PuntoSez& c = vertici[j];
        const PuntoSez& d = vertici[j + 1];
        if ((vicini(a, c, kTolleranzaPonte) && vicini(b, d, kTolleranzaPonte)) ||
            (vicini(b, c, kTolleranzaPonte) && vicini(a, d, kTolleranzaPonte)))
            return true;
    }
    return false;
}

void FormaSez::adattaVista(int modoRidisegno, double margineAggiunto) {
    if (!fdc || modoRidisegno == kRidisegnoMai) return;
    double xMin = kEstremoIniziale, yMin = kEstremoIniziale;
    double xMax = -kEstremoIniziale, yMax = -kEstremoIniziale;
    for (int k = 0; k < numVertici; ++k) {
        xMin = std::min(xMin, vertici[k].x);
        xMax = std::max(xMax, vertici[k].x);
        yMin = std::min(yMin, vertici[k].y);
        yMax = std::max(yMax, vertici[k].y);
    }
    const FinestraMondo& f = fdc->finestra;
    // In mode 1 an empty list always refits, to the default window.
    if (modoRidisegno == kRidisegnoSeEsce && numVertici > 0 && xMin >= f.xMin && xMax <= f.xMax &&
        yMin >= f.yMin && yMax <= f.yMax)
        return;
    // An empty list, a single point or a flat outline (all vertices on one horizontal or vertical
    // line) has no usable extent. It gets the 120 x 120 cm window centred on the origin, and the
    // extent along the other axis is dropped too.
    if (numVertici <= 0 || !(xMin < xMax) || !(yMin < yMax)) {
        xMin = yMin = -kSemiLatoVuoto;
        xMax = yMax = kSemiLatoVuoto;
    }
    // A negative added margin counts as 0. Example: x 0..30 and y 0..60 with margineAggiunto 5
    // give m = 6 + 5 = 11, so the window is x -11..41 and y -11..71.
    const float m = kMargineVista * static_cast<float>(std::max(xMax - xMin, yMax - yMin)) +
                    static_cast<float>(std::max(margineAggiunto, 0.0));
    fdc->impostaFinestra(xMax + m, xMin - m, yMax + m, yMin - m);
}

void FormaSez::disegna() {
    if (!fdc || numVertici <= 0) return;
    fdc->impostaColorePenna(coloreLineeSez);
    fdc->spostaA(vertici[0].x, vertici[0].y);
    // Bridge sides become pen moves, so each hole is drawn as its own closed loop.
    for (int i = 0; i + 1 < numVertici; ++i) {
        const PuntoSez& p = vertici[i + 1];
        if (latoPonte(i))
            fdc->spostaA(p.x, p.y);
        else
            fdc->lineaA(p.x, p.y);
    }
}

void FormaSez::disegnaNumVertici() {
    if (!fdc) return;
    fdc->impostaColoreTesto(coloreNumVertici);
    const int f = fdc->dimFont();
    for (int k = 0; k < numVertici; ++k) {
        const PuntoSez& p = vertici[k];
        fdc->spostaA(p.x, p.y);
        // The closing vertex, and any vertex that returns to an earlier one, finds its twin among
        // the vertices before it.
        const bool ripetuto = std::any_of(vertici.begin(), vertici.begin() + k,
                                          [&p](const PuntoSez& q) { return vicini(p, q, kStessoPunto); });
        // A repeated vertex has its number on the left, so both numbers show.
        if (ripetuto) {
            fdc->spostaRelativo(-f, -f);
            fdc->impostaAllineamento(kAllineaDestra);
        } else {
            fdc->spostaRelativo(f, -f);
            fdc->impostaAllineamento(kAllineaSinistra);
        }
        fdc->testoPenna(formattaC("%d", k + 1));
    }
    fdc->impostaAllineamento(kAllineaBasso);
}

void FormaSez::disegnaNumLati() {
    if (!fdc || numVertici <= 0) return;
    const int f = fdc->dimFont();
    // The text colour contrasts with the background: white on black, black otherwise.
    fdc->impostaColoreTesto(coloreSfondo == kNero ? kBianco : kNero);
    for (int i = 0; i + 1 < numVertici; ++i) {
        if (latoPonte(i)) continue;
        const PuntoSez& a = vertici[i];
        const PuntoSez& b = vertici[i + 1];
        const double angolo = std::atan2(b.y - a.y, b.x - a.x);
        fdc->spostaA((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
        fdc->impostaAllineamento(kAllineaCentroBase);
        // A side along +x (angle 0) shifts the number by (0, f), and one along +y (angle π/2)
        // shifts it by (f, 0). The casts truncate toward zero.
        fdc->spostaRelativo(static_cast<int>(f * std::sin(angolo)), static_cast<int>(f * std::cos(angolo)));
        // The number is the side's index plus one even where bridges were skipped, so the numbers
        // shown can have gaps.
        fdc->testoPenna(formattaC("%d", i + 1));
    }
    fdc->impostaAllineamento(kAllineaBasso);
}

void FormaSez::impostaVista() {
    if (!fdc) return;
    fdc->angoloElevazione = M_PI / 2.0;
    fdc->angoloAzimut = -M_PI / 2.0;
    // The projection is refreshed after both angles are set, so it takes both of them.
    fdc->aggiornaProiezione();
    fdc->impostaUnita(kPresetUnitaSezione);
}
