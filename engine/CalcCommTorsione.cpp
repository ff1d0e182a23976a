// The longitudinal torsion bars: the part of the section that carries the
// torsion, the bars along its perimeter, how far apart they stand and the
// side of the outline that more bars go to.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/CalcComm.h"
#include "engine/RisulSez2.h"
#include "model/Ferri.h"

namespace {

// A point farther than this (cm) from a line is off it; overlaps within it tie.
constexpr double kSullaRetta = 1e-6;

}  // namespace

std::vector<PuntoSez> CalcComm::contornoTorsione() const {
    const int n = std::min(numLati, numVertici - 1);
    if (vertici == nullptr || n < 3) return {};
    std::vector<PuntoSez> c(vertici, vertici + n + 1);
    c.back() = c.front();
    return c;
}

BarreTorsione CalcComm::barreTorsione() const {
    const int nf = numFerri != nullptr ? std::clamp(*numFerri, 0, kMaxFerri) : 0;
    const double dMin = numDiametri > 0 ? diametri[0] : 0.0;
    // The line of the bars' axes at the cover and the smallest bar, and the
    // band of one more cover inside it.
    return esaminaBarreTorsione(contornoTorsione(), copriferro + 0.05 * dMin, copriferro + 0.1,
                                !formaTonda(tipoForma), std::span<const PuntoSez>(posFerri, static_cast<std::size_t>(nf)),
                                std::span<const double>(areeFerri, static_cast<std::size_t>(nf)));
}

int CalcComm::latoSezioneDiTorsione(int lato) const {
    const std::vector<PuntoSez> c = contornoTorsione();
    if (lato < 0 || static_cast<std::size_t>(lato) + 1 >= c.size()) return 0;
    const PuntoSez a = c[static_cast<std::size_t>(lato)], b = c[static_cast<std::size_t>(lato) + 1];
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (!(l > kSullaRetta)) return 0;
    const double tx = (b.x - a.x) / l, ty = (b.y - a.y) / l;
    const auto fuori = [&](PuntoSez p) { return std::fabs((p.x - a.x) * ty - (p.y - a.y) * tx) > kSullaRetta; };
    const auto lungo = [&](PuntoSez p) { return (p.x - a.x) * tx + (p.y - a.y) * ty; };
    int scelto = 0;
    double comune = 0.0;
    const int n = std::min(numLati, numVertici - 1);
    for (int k = 1; k <= n; ++k) {
        const PuntoSez p = vertici[k - 1], q = vertici[k];
        if (fuori(p) || fuori(q)) continue;
        const double s1 = lungo(p), s2 = lungo(q);
        const double sovrapposto = std::min(std::max(s1, s2), l) - std::max(std::min(s1, s2), 0.0);
        if (sovrapposto > comune + kSullaRetta) {
            comune = sovrapposto;
            scelto = k;
        }
    }
    return scelto;
}

int CalcComm::verifArmLongTorsione(double areaRichiesta, int& motivo) {
    motivo = 0;
    if (numFerri == nullptr || *numFerri <= 0) {
        motivo = 3;
        return 1;
    }
    const BarreTorsione b = barreTorsione();
    if (b.contate.empty()) {
        motivo = 1;
        return 0;
    }
    // Of equal largest distances (two mirror faces of a symmetric outline),
    // the one the loads pick, so that the job drawn mirrored or turned grows
    // the mirrored or turned face; without loads that pick one, the first
    // along the contour, or the last.
    const auto scelto = [this, &b](int predefinito) {
        if (b.distanzeMassime.size() < 2) return predefinito;
        std::vector<PuntoSez> posti;
        for (const BarreTorsione::DistanzaMassima& d : b.distanzeMassime) posti.push_back(d.mezzo);
        const int i = sceltaDeiCarichi(posti, -1);
        return i < 0 ? predefinito : b.distanzeMassime[static_cast<std::size_t>(i)].lato;
    };
    if (b.distanzaEccessiva()) {
        motivo = 2;
        return latoSezioneDiTorsione(scelto(b.latoDistanza));
    }
    if (b.area < areaRichiesta) {
        motivo = 1;
        return latoSezioneDiTorsione(scelto(b.latoDistanzaUltimo));
    }
    return 0;
}

double CalcComm::areaBarrePerimetrali() {
    return barreTorsione().area;
}

void CalcComm::memorizzaBarreTorsione(const BarreTorsione& barre) {
    RisulSez2::DisposizioneBarreTorsione& d = risultati->barreTorsione;
    d = {};
    d.limite = kInterasseBarreTorsione;
    if (barre.barra1 >= 0) {
        d.barra1 = barre.barra1 + 1;
        d.barra2 = barre.barra2 + 1;
        d.distanza = barre.distanza;
    }
    d.verticiSenzaBarra = static_cast<std::int32_t>(barre.verticiSenzaBarra.size());
    if (!barre.verticiSenzaBarra.empty()) {
        const std::vector<PuntoSez> c = contornoTorsione();
        const auto v = static_cast<std::size_t>(barre.verticiSenzaBarra.front());
        if (v < c.size()) {
            d.xVertice = c[v].x;
            d.yVertice = c[v].y;
        }
    }
}
