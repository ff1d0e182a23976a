// The section as the limit-state calculation turns it: the outline and the
// bars about the centroid, their strips, the extreme ordinates and depths.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "engine/SezionePoligono.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

using std::numbers::pi;

// Spare room of the turned outline and capacity of the bar list.
constexpr int kVerticiExtra = 50;
constexpr int kSlotFerri = 1000;

}  // namespace

// Must run before any turn: it sizes the buffers the ruota* methods write into and sets the
// centroid they turn about. The outline buffer gets 50 spare vertices, and the bar buffers get a
// fixed 1000 slots.
void CalcSl::preparaGeometria() {
    contornoRuotato.assign(static_cast<std::size_t>(numVertici + kVerticiExtra), PuntoSez{});
    ferriRuotati.assign(kSlotFerri, PuntoSez{});
    epsVertici.assign(static_cast<std::size_t>(numVertici), 0.0);
    epsFerri.assign(kSlotFerri, 0.0);
    const InerzieSez in = calcInerzie(vertici, numVertici);
    risultati->areaCls = in.area;
    // areaCls keeps the area exactly as calcInerzie returns it, while areaContorno drops any sign.
    areaContorno = std::fabs(in.area);
    // For a circular shape the polygon area is replaced by the exact pi base², with base used as
    // the radius: base 20 gives 1256.6.
    if (tipoForma == TipoForma::Circolare) risultati->areaCls = pi * base * base;
    if (tipoForma == TipoForma::CircolareCava) {
        // For a ring, base 20 and spessore 5 give an inner radius of 15 and an area of pi (400 -
        // 225) = 549.8.
        const double interno = base - formaSez->spessore;
        risultati->areaCls = pi * (base * base - interno * interno);
    }
    risultati->xgCls = in.xG;
    risultati->ygCls = in.yG;
    angoloPrincipale = in.alfa;
    derivaMateriale();
    inProgetto = 0;
    xIncroci.fill(0.0);
    yIncroci.fill(0.0);
}

void CalcSl::ruotaInverso(double a, double b, double t, double& ra, double& rb) {
    // Works out cos and sin of t once, then hands them to the overload that takes them directly.
    ruotaInverso(a, b, std::cos(t), std::sin(t), ra, rb);
}

// Outline and bars turned about the centroid by theta, and their strips.
void CalcSl::ruotaGeometria(double theta) {
    // Turns about the centroid set by preparaGeometria, so it is only meaningful after that call.
    ruotaGeometria(theta, risultati->xgCls, risultati->ygCls);
}

void CalcSl::ruotaGeometria(double theta, double x0, double y0) {
    ruotaPunti(theta, x0, y0);
    // The strips are rebuilt from the spans just written, so they always match the latest turn.
    sezione.prepara(contornoSezioneRuotato(), ferriSezioneRuotati(), areeSezione(), nStrisceMin);
}

// Writes only into the caller's spans and leaves this object's buffers untouched. Both counts are
// clamped to the span sizes, and the bar count also to 1000, so no write goes past either span.
void CalcSl::ruotaPunti(double cosTheta, double sinTheta, std::span<PuntoSez> contorno,
                        std::span<PuntoSez> ferri) const {
    const double x0 = risultati->xgCls, y0 = risultati->ygCls;
    const int nc = std::clamp(numVertici, 0, static_cast<int>(contorno.size()));
    const int nf = std::clamp(*numFerri, 0, std::min(kSlotFerri, static_cast<int>(ferri.size())));
    coordinateRuotateVettore(nc, vertici, x0, y0, cosTheta, sinTheta, contorno.data());
    coordinateRuotateVettore(nf, posFerri, x0, y0, cosTheta, sinTheta, ferri.data());
}

std::optional<bool> CalcSl::sensoContornoGirato() const {
    // A negative vertex count is read as an empty outline.
    const auto nc = static_cast<std::size_t>(std::max(numVertici, 0));
    return SezionePoligono::sensoPerOgniGiro({vertici, nc}, risultati->xgCls, risultati->ygCls);
}

void CalcSl::ruotaPunti(double theta, double x0, double y0) {
    // Writes numVertici points into contornoRuotato, so it relies on the sizing done by
    // preparaGeometria.
    coordinateRuotateVettore(numVertici, vertici, x0, y0, theta, contornoRuotato.data());
    coordinateRuotateVettore(std::clamp(*numFerri, 0, kSlotFerri), posFerri, x0, y0, theta, ferriRuotati.data());
}

std::span<const PuntoSez> CalcSl::contornoSezioneRuotato() const {
    return {contornoRuotato.data(), static_cast<std::size_t>(std::max(numVertici, 0))};
}

std::span<const PuntoSez> CalcSl::ferriSezioneRuotati() const {
    // Clamped to 0..1000, the same bar count that ruotaPunti wrote.
    return {ferriRuotati.data(), static_cast<std::size_t>(std::clamp(*numFerri, 0, kSlotFerri))};
}

std::span<const double> CalcSl::areeSezione() const {
    return {areeFerri, static_cast<std::size_t>(std::clamp(*numFerri, 0, kSlotFerri))};
}

// Outline and bars turned about the centroid by angolo: extreme ordinates of
// the outline and of the bars (the outline's lowest without bars).
CalcSl::Estremi CalcSl::estremiRuotati(double angolo) {
    const int nf = std::clamp(*numFerri, 0, kSlotFerri);
    ruotaPunti(angolo, risultati->xgCls, risultati->ygCls);
    // Seeded from vertex 0, so the outline needs at least one vertex.
    Estremi e{contornoRuotato[0].y, contornoRuotato[0].y, 0.0, 0.0};
    for (int i = 1; i < numVertici; ++i) {
        e.yMin = std::min(e.yMin, contornoRuotato[static_cast<std::size_t>(i)].y);
        e.yMax = std::max(e.yMax, contornoRuotato[static_cast<std::size_t>(i)].y);
    }
    // With no bars, the bar extremes copy the outline's, so the max and min in profondita are
    // unchanged.
    e.yFerroMin = nf > 0 ? ferriRuotati[0].y : e.yMin;
    e.yFerroMax = nf > 0 ? ferriRuotati[0].y : e.yMax;
    for (int i = 1; i < nf; ++i) {
        e.yFerroMin = std::min(e.yFerroMin, ferriRuotati[static_cast<std::size_t>(i)].y);
        e.yFerroMax = std::max(e.yFerroMax, ferriRuotati[static_cast<std::size_t>(i)].y);
    }
    return e;
}

// Depth of outline and bars across the axis at angolo.
double CalcSl::profondita(double angolo) {
    const Estremi e = estremiRuotati(angolo);
    // Takes the wider of the two spans: an outline from -30 to 30 with bars at -26 and 32 gives 32
    // - (-30) = 62.
    return std::max(e.yMax, e.yFerroMax) - std::min(e.yMin, e.yFerroMin);
}
