// Tie counts of the rules along the dimensions of the outline.
#include "engine/ContoLegature.h"

#include <algorithm>
#include <cmath>

#include "engine/CalcComm.h"
#include "engine/ProgettoComune.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Normativa.h"
#include "model/FormaSez.h"

namespace {

// Largest tie distance of the seismic rule of columns (cm).
constexpr double kPassoLegatureNTC = 25.0;
// The seismic tie distance (cm) of the older rules, used when the NTC seismic case does not hold.
constexpr double kPassoLegature = 30.0;

// A count beyond any bound, which two of them still add up to in an int.
constexpr double kContoEnorme = 1e6;

// trunc(l / d) for a positive d; 0 below 0, kContoEnorme beyond it.
int quante(double l, double d) {
    // The quotient is capped before the cast, so a huge l / d cannot overflow int. For example, l
    // 44 with d 10 gives trunc(4.4) = 4.
    const double q = std::trunc(std::fmin(l / d, kContoEnorme));
    return q > 0.0 ? static_cast<int>(q) : 0;
}

}  // namespace

bool dettagliSismici(const ParametriCalcComm& p) {
    // The older rules apply to a seismic analysis under normSism 0 with cir65 set. The newer ones
    // apply to normSism 1, 2 or 7 without opzioneC.
    const bool regoleDM96 = p.tipoAnalisi != 0 && p.normSism == 0 && p.cir65 != 0;
    const bool regoleNuove = (p.normSism == 1 || p.normSism == 2 || p.normSism == 7) && p.opzioneC == 0;
    return regoleDM96 || regoleNuove;
}

int travePerLegature(const ParametriCalcComm& p) {
    const bool traveSismicaDM96 = p.elemCostr == 1 && p.norma == kNormaDM96 && p.tipoAnalisi != 0 &&
                                  p.normSism == 0 && p.cir65 != 0;
    // Such a beam is counted as a column (0), which lets the seismic tie distance apply in
    // contaLegature.
    return traveSismicaDM96 ? 0 : p.elemCostr;
}

ContoLegature contaLegature(const ParametriCalcComm& p, int trave) {
    ContoLegature c;
    const FormaSez& f = *p.formaSez;
    const bool ntcSismica = progetto::codiceNTC(p.norma) && p.tipoAnalisi != 0;
    // Only non-round columns under the seismic detailing rules get a seismic distance. This
    // happens for posSez 1, or always when the run is an NTC seismic analysis.
    if (trave == 0 && !formaTonda(f.tipoForma) && dettagliSismici(p) && (p.posSez == 1 || ntcSismica))
        c.passoSismico = ntcSismica ? kPassoLegatureNTC : kPassoLegature;
    const auto conta = [&](double dim, int nMin, double distMax) {
        const double l = dim - 2.0 * p.copriferro;
        int n = 0;
        // metSpi 0 takes the fixed count and metSpi 1 derives it from the spacing along the
        // dimension less two covers. The seismic distance can only raise n, never lower it.
        if (p.metSpi == 0 && nMin > 0)
            n = nMin;
        else if (p.metSpi == 1 && distMax > 0.0)
            n = quante(l, distMax);
        if (c.passoSismico > 0.0) n = std::max(n, quante(l, c.passoSismico));
        return std::max(n, 0);
    };
    c.base = conta(f.base, p.nSpillBase, p.distSpillBase);
    c.altezza = conta(f.altezza, p.nSpillAlt, p.distSpillAlt);
    if (f.tipoForma == TipoForma::SezL) {
        c.largAli = conta(f.baseInf, p.nSpillLargAli, p.distSpillLargAli);
        c.spesAli = conta(f.spessore2, p.nSpillSpesAli, p.distSpillSpesAli);
    }
    if (f.tipoForma == TipoForma::SezV) {
        // A fixed count gives both arms the flange's count. The spacing rule measures each arm
        // between vertices 2-3 and 3-4, and needs more than four vertices.
        if (p.metSpi == 0 && p.nSpillLargAli > 0) {
            c.braccioV1 = c.braccioV2 = p.nSpillLargAli;
        } else if (p.metSpi == 1 && p.distSpillLargAli > 0.0 && f.numVertici > 4) {
            c.braccioV1 = conta(progetto::distanza(f.vertici[2], f.vertici[3]), 0, p.distSpillLargAli);
            c.braccioV2 = conta(progetto::distanza(f.vertici[3], f.vertici[4]), 0, p.distSpillLargAli);
        }
    }
    return c;
}

int legatureOltreLimite(const ContoLegature& c, int& n) {
    // Checked in this order, so the first count over the limit is reported. Both V arms report as
    // rule 2, the flange length.
    const std::pair<int, int> conteggi[] = {{0, c.base},      {1, c.altezza},   {2, c.largAli},
                                            {3, c.spesAli},   {2, c.braccioV1}, {2, c.braccioV2}};
    for (const auto& [regola, conto] : conteggi)
        if (conto > kMaxLegatureLato) {
            n = conto;
            return regola;
        }
    return -1;
}
