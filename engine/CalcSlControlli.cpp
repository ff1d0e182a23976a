// Member steel checks of the limit-state class that follow the combinations:
// the effective depth of the governing combination with its x/d, the bar
// shearing check and the bottom steel for shear of seismic beams.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/LarghezzaSezione.h"
#include "model/RetteSezione.h"

namespace {

// Below this total bar area (cm2) the bar shearing check has nothing to check.
constexpr double kAreaFerriMinima = 0.1;
constexpr int kPosizioneEstremita = 1;
constexpr int kPosizioneCritica = 2;
constexpr int kTraveElevazione = 0;
constexpr int kTraveFondazione = 1;

}  // namespace

double CalcSl::altezzaUtile(double& xSuD) {
    const RisulSez2& r = *risultati;
    const int nf = std::clamp(*numFerri, 0, kMaxFerri);
    if (nf == 0) return 0.0;
    const int nv = std::clamp(r.numVerticiTens, 0, std::min(numVertici, RisulSez2::kMaxVertici));
    const int nb = std::clamp(r.numFerriTens, 0, std::min(nf, RisulSez2::kMaxBarre));
    bool positiva = false, negativa = false;
    for (int i = 0; i < nv; ++i) {
        const double e = r.epsVertici[static_cast<std::size_t>(i)];
        positiva = positiva || e > 0.0;
        negativa = negativa || e < 0.0;
    }
    if (positiva && negativa && nb > 0) {
        // The most shortened vertex and the most stretched bar, the first of equal values.
        int v = 0, b = 0;
        for (int i = 1; i < nv; ++i)
            if (r.epsVertici[static_cast<std::size_t>(i)] < r.epsVertici[static_cast<std::size_t>(v)]) v = i;
        for (int j = 1; j < nb; ++j)
            if (r.epsBarre[static_cast<std::size_t>(j)] > r.epsBarre[static_cast<std::size_t>(b)]) b = j;
        const Retta zero{r.coeffPiano[0], r.coeffPiano[1], r.coeffPiano[2]};
        const double d1 = distanzaPuntoRettaCoef(vertici[v], zero);
        const double d2 = distanzaPuntoRettaCoef(posFerri[b], zero);
        // A plane without a zero line (a = b = 0) gives -1: measured as a
        // section that is not partialised.
        if (d1 >= 0.0 && d2 >= 0.0 && d1 + d2 > 0.0) {
            xSuD = d1 / (d1 + d2);
            return d1 + d2;
        }
    }
    // Entirely shortened or entirely stretched: the spread of the bars in the principal axes.
    std::vector<PuntoSez> contorno(static_cast<std::size_t>(std::max(numVertici, 0)));
    std::vector<PuntoSez> barre(static_cast<std::size_t>(nf));
    coordinateRuotateVettore(numVertici, vertici, r.xgCls, r.ygCls, angoloPrincipale, contorno.data());
    coordinateRuotateVettore(nf, posFerri, r.xgCls, r.ygCls, angoloPrincipale, barre.data());
    const EstremiY e = calcEstremiY(numVertici, contorno, barre);
    xSuD = 1.0;
    return e.yMaxFerri - e.yMinFerri;
}

namespace {

// Largest resultant shear of the ultimate combinations and its number (1-based,
// the first of equal values; 0 when every shear is 0).
void taglioMassimo(const DatiSoll& s, double& v, std::int32_t& comb) {
    v = 0.0;
    comb = 0;
    const auto n = static_cast<std::size_t>(std::max(s.numComb, 0));
    if (s.tx.size() < n || s.ty.size() < n) return;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = std::sqrt(s.tx[i] * s.tx[i] + s.ty[i] * s.ty[i]);
        if (t > v) {
            v = t;
            comb = static_cast<std::int32_t>(i + 1);
        }
    }
}

}  // namespace

int CalcSl::verifTranciamento() {
    RisulSez2& r = *risultati;
    r.esitoTranciamento = 1;
    taglioMassimo(*sollSlu, r.vSu, r.combTranciamento);
    double area = 0.0;
    for (int j = 0; j < std::clamp(*numFerri, 0, kMaxFerri); ++j) area += areeFerri[j];
    if (area < kAreaFerriMinima) {
        // Nothing was checked: no combination is given as the check's own.
        r.combTranciamento = 0;
        r.tauMaxTr = 0.0;
        return 0;
    }
    r.tauMaxTr = r.vSu / area;
    if (r.tauMaxTr > materiale->fyd) {
        r.esitoTranciamento = 0;
        return 0;
    }
    return 1;
}

int CalcSl::verifArmInfTaglio() {
    RisulSez2& r = *risultati;
    if (r.trave != 1 || !dettagliSismici() || (posSez != kPosizioneEstremita && posSez != kPosizioneCritica) ||
        flagArmInf == 0)
        return 1;
    taglioMassimo(*sollSlu, r.vSu, r.combTranciamento);
    double superiore = 0.0, inferiore = 0.0;
    areaFerriLati(r.latoIniziale2, r.latoIniziale1, superiore, inferiore);
    r.conArmInfTaglio = 1;
    r.afTaglioRichiesta = r.vSu / materiale->fyd;
    if (tipoTrave == kTraveElevazione)
        r.afInf = inferiore;
    else if (tipoTrave == kTraveFondazione)
        r.afInf = superiore;
    else
        return 1;
    if (r.afInf < r.afTaglioRichiesta) {
        r.esitoArmInfTaglio = 0;
        return 0;
    }
    return 1;
}

