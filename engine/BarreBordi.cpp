#include "engine/BarreBordi.h"

#include <algorithm>
#include <cmath>

#include "foundations/DiametriBarre.h"
#include "foundations/Normativa.h"

namespace {

// NTC 2008 7.4.6.2.1 and NTC 2018 7.4.6.2.1: at least two bars of 14 mm
// along the top and the bottom of a beam; 12 mm in the older rules.
constexpr double kDiametroNTC = 14.0;       // mm
constexpr double kDiametroPrecedenti = 12.0;  // mm
// A diameter read back from an area may fall short of its nominal value by rounding.
constexpr double kTolleranzaDiametro = 0.05;  // mm
constexpr double kCmPerMm = 0.1;
// The band of an edge: a quarter of the section's depth.
constexpr double kQuotaAltezzaBordo = 0.25;
// NTC 2008 and 2018 7.4.6.2.1: 1.4 / fyk <= rho <= rho,comp + 3.5 / fyk;
// rho,comp >= rho / 2 in the critical zones, >= rho / 4 elsewhere (fyk MPa).
// Foundation beams: rho >= 0.2 %. D.M. 1996 seismic rules: rho <= 7 / fyk.
constexpr double kRhoMinimoFyk = 1.4;
constexpr double kRhoMinimoFondazione = 0.002;
constexpr double kDuttilitaNTC = 3.5;
constexpr double kDuttilitaDM96 = 7.0;
constexpr double kQuotaComprCritica = 0.5;
constexpr double kQuotaCompr = 0.25;

}  // namespace

double diametroMinimoBordi(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018 ? kDiametroNTC : kDiametroPrecedenti;
}

BarreBordi contaBarreBordi(std::span<const PuntoSez> vertici, std::span<const PuntoSez> barre,
                           std::span<const double> aree, double copriferro, double diamStaffe, int norma) {
    BarreBordi b;
    b.diametroMinimo = diametroMinimoBordi(norma);
    if (vertici.empty()) return b;
    const auto [basso, alto] =
        std::minmax_element(vertici.begin(), vertici.end(), [](PuntoSez p, PuntoSez q) { return p.y < q.y; });
    const double yMin = basso->y, yMax = alto->y;
    const double quarto = kQuotaAltezzaBordo * (yMax - yMin);
    const std::size_t n = std::min(barre.size(), aree.size());
    for (std::size_t j = 0; j < n; ++j) {
        const double d = diametroDaArea(aree[j]);  // mm
        const double fascia =
            std::max(quarto, copriferro + (diamStaffe + (std::isfinite(d) ? d : 0.0)) * kCmPerMm);
        const double dalSopra = yMax - barre[j].y, dalSotto = barre[j].y - yMin;
        const bool sopra = dalSopra <= fascia && (dalSotto > fascia || dalSopra <= dalSotto);
        const bool sotto = !sopra && dalSotto <= fascia;
        if (!sopra && !sotto) continue;
        (sopra ? b.areaSuperiore : b.areaInferiore) += aree[j];
        if (!std::isfinite(d) || d < b.diametroMinimo - kTolleranzaDiametro) continue;
        ++(sopra ? b.superiori : b.inferiori);
    }
    return b;
}

RapportiBordi rapportiBordi(const BarreBordi& b, double ac, double fyk, bool nuove, bool fondazione, bool ntc,
                            bool zonaCritica) {
    RapportiBordi r;
    if (!(ac > 0.0)) return r;
    r.rhoSuperiore = b.areaSuperiore / ac;
    r.rhoInferiore = b.areaInferiore / ac;
    if (nuove && ntc) r.quotaCompr = zonaCritica ? kQuotaComprCritica : kQuotaCompr;
    // Without a steel strength the limits in fyk are not known.
    if (!(fyk > 0.0)) return r;
    r.minimo =
        nuove && fondazione ? std::max(kRhoMinimoFondazione, kRhoMinimoFyk / fyk) : kRhoMinimoFyk / fyk;
    if (nuove) {
        r.margine = kDuttilitaNTC / fyk;
    } else {
        r.massimo = kDuttilitaDM96 / fyk;
    }
    return r;
}

bool RapportiBordi::margineRispettato(bool superioreTeso) const {
    const double rho = superioreTeso ? rhoSuperiore : rhoInferiore;
    const double comp = superioreTeso ? rhoInferiore : rhoSuperiore;
    return !(margine > 0.0) || rho <= comp + margine;
}

bool RapportiBordi::quotaRispettata(bool superioreTeso) const {
    const double rho = superioreTeso ? rhoSuperiore : rhoInferiore;
    const double comp = superioreTeso ? rhoInferiore : rhoSuperiore;
    return comp >= quotaCompr * rho;
}

bool RapportiBordi::massimoRispettato(bool superioreTeso) const {
    return !(massimo > 0.0) || (superioreTeso ? rhoSuperiore : rhoInferiore) <= massimo;
}

bool RapportiBordi::duttilita() const {
    for (const bool superiore : {true, false})
        if (!margineRispettato(superiore) || !quotaRispettata(superiore) || !massimoRispettato(superiore))
            return false;
    return true;
}
