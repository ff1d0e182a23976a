#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/CalcTa.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "foundations/Messaggi.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/GeometriaContorno.h"

// The allowable-stress design of the bars: the minimum layout, then bars added
// on one chosen side until every stress and steel check passes, then shear,
// torsion and the stirrups.

namespace {

constexpr int kChiaveEquilibrioImpossibile = 20157;
constexpr double kIniziale = 1e6;
constexpr double kAzioneMinima = 1.0;
// The most tensioned bar counts as overstressed at the allowable stress / 1.1.
constexpr double kFattoreAcciaioProgetto = 1.1;
constexpr double kAlMinimo = 0.1;
// Marker left in the work folder when the section must be resized.

enum Strategia { kNessuna = 0, kLatoTeso = 1, kLatoCompresso = 2, kTuttiLati = 3, kLatoTesoMinima = 4, kTorsione = -1 };

}  // namespace

int CalcTa::verificheProgetto(std::vector<double>& valori) {
    RisulSez2& r = *risultati;
    r.esitoTensioni = r.esitoCompCentrata = r.esitoArmLong = r.esitoDiamStaffe = 1;
    r.afTesa = kIniziale;
    r.conArmMinima = 0;
    combArmMinima = 0;
    tensVerticiArmMinima.clear();
    r.tensMediaMax = -kIniziale;
    r.nCompMax = 0.0;
    const int nf = static_cast<int>(aree().size());
    areaFerriTot = 0.0;
    for (int k = 0; k < nf; ++k) areaFerriTot += areeFerri[k];
    valori.assign(static_cast<std::size_t>(std::max(soll->numComb, 0)), 0.0);

    Governo g = inizioGoverno();
    for (int j = 0; j < soll->numComb; ++j) {
        const Azioni a = azioni(j);
        if (a.nulle() || !a.flessione()) continue;
        double sigmaS = 0.0;
        if (!tensioniCombinazione(j, a, kFattoreAcciaioProgetto, g, sigmaS)) {
            errore(kChiaveEquilibrioImpossibile, j + 1);
            continue;
        }
        if (nf > 0) valori[static_cast<std::size_t>(j)] = sigmaS;
    }
    const double theta = angoloAsseNeutro(r.combFless, r.coeffPiano[1], r.coeffPiano[0]);
    if (r.combFless != 0) r.hUtile = altezzaUtile(theta);
    if (r.combFless != 0) r.afTesa = areaFerriTesi(r.epsBarre);
    r.combAfTesa = r.combFless;
    verificheArmatura();
    if (r.afTesa == kIniziale) r.afTesa = 0.0;
    if (r.tensMediaMax == -kIniziale) r.tensMediaMax = 0.0;
    return r.trave == 0 && r.esitoArmLong == -2 ? 0 : 1;
}

int CalcTa::verificheTaglioTorsProgetto(double areaPerimetrale, const std::vector<double>& valori) {
    RisulSez2& r = *risultati;
    r.esitoTorsione = r.esitoArmTorsione = r.esitoTaglio = r.esitoTaglioTorsione = 1;
    r.esitoTaglioSenzaArm = r.esitoPassoStaffe = 1;
    r.forzaStaffeMax = r.tauMax = r.tauTotTT = r.tauTors = r.tensAccTot = 0.0;
    for (int j = 0; j < soll->numComb; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const Azioni a = azioni(j);
        const double mx = a.mx, my = a.my, tx = a.tx, ty = a.ty, mt = a.mt;
        bool saltato = false;
        if (r.combFless != 0) {
            const bool taglio = std::fabs(tx) >= kAzioneMinima || std::fabs(ty) >= kAzioneMinima;
            if (a.flessione() && taglio && soll->conTaglio &&
                calcTensioni(kModoSezioneParzializzata, a.n, mx, my) >= 0)
                verificaTaglio(j, kModoSezioneParzializzata);
            else
                saltato = true;
        } else if (std::fabs(mx) < kAzioneMinima && std::fabs(my) < kAzioneMinima &&
                   std::fabs(tx) < kAzioneMinima && ty != 0.0) {
            if (verificaTaglio(j, kModoSezioneParzializzata) == 0) errore(kChiaveEquilibrioImpossibile, j + 1);
        }
        if (std::fabs(mt) > kAzioneMinima) {
            verificaTorsione(j, areaPerimetrale, k < valori.size() ? valori[k] : 0.0);
            if (r.combFless != 0 && !saltato) verificaTaglioTorsione(j);
        }
    }
    return 1;
}

int CalcTa::latoPiuTeso() const {
    return latoTeso(risultati->epsVertici);
}

int CalcTa::latoTesoArmMinima() const {
    return tensVerticiArmMinima.empty() ? latoPiuTeso() : latoTeso(tensVerticiArmMinima);
}

int CalcTa::latoTeso(const std::vector<double>& v) const {
    const int l = numLati;
    if (l < 1 || static_cast<int>(v.size()) <= l) return 1;
    int i = 0;
    double minimo = kIniziale;
    for (int p = 0; p <= l; ++p)
        if (v[static_cast<std::size_t>(p)] < minimo) {
            minimo = v[static_cast<std::size_t>(p)];
            i = p;
        }
    const auto at = [&](int p) { return v[static_cast<std::size_t>(p)]; };
    if (i > 0 && i < l) return at(i - 1) >= at(i + 1) ? i + 1 : i;
    return at(1) >= at(l - 1) ? l : 1;
}

int CalcTa::latoPiuCompresso() const {
    const std::vector<double>& v = risultati->epsVertici;
    const int l = numLati;
    if (l < 1 || static_cast<int>(v.size()) <= l) return 1;
    int i = 0;
    double massimo = -kIniziale;
    for (int p = 0; p <= l; ++p)
        if (v[static_cast<std::size_t>(p)] > massimo) {
            massimo = v[static_cast<std::size_t>(p)];
            i = p;
        }
    const auto at = [&](int p) { return v[static_cast<std::size_t>(p)]; };
    if (i > 0 && i < l) return at(i - 1) <= at(i + 1) ? i + 1 : i;
    return at(1) > at(l - 1) ? 1 : l;
}

int CalcTa::aggiungiFerriStrategia(int strategia, int& lato) {
    if (strategia != kLatoTeso && strategia != kLatoCompresso && strategia != kLatoTesoMinima) return 1;
    lato = strategia == kLatoCompresso ? latoPiuCompresso()
           : strategia == kLatoTeso    ? latoPiuTeso()
                                       : latoTesoArmMinima();
    const int r = aggiungiFerriLato(lato, true, true, 1.0f);
    return r > 0 ? 1 : r;
}

int CalcTa::sceltaStrategia(int& flagCls, int& flagPilastro) const {
    const RisulSez2& r = *risultati;
    const bool cls = r.esitoTensioni == -1 || r.esitoCompCentrata == 0;
    if (cls && flagCls == 1) {
        flagCls = 0;
        return kLatoCompresso;
    }
    if (r.esitoTensioni == -2 || cls) {
        flagCls = 1;
        return kLatoTeso;
    }
    if (r.esitoArmLong == -1) {
        if (r.trave == 0 && flagPilastro == 0) {
            flagPilastro = 1;
            return kLatoCompresso;
        }
        if (elemCostr == 1 || (elemCostr == 0 && flagPilastro == 1)) {
            flagPilastro = 0;
            // A beam short of its least steel: the tension side of the
            // combination that falls short, which need not be the one whose
            // stresses govern.
            return r.trave == 1 && combArmMinima != 0 ? kLatoTesoMinima : kLatoTeso;
        }
    }
    return kNessuna;
}

int CalcTa::primaDisposizione() {
    for (int k = 0; k < kMaxFerri; ++k) {
        posFerri[k] = PuntoSez{};
        areeFerri[k] = 0.0;
    }
    *numFerri = 0;
    armaturaMinima();
    return primoSchema();
}

int CalcTa::cicloProgetto(bool tuttiILati) {
    RisulSez2& r = *risultati;
    std::vector<double> valori;
    int flagCls = 1, flagPilastro = 1;
    double areaPerimetrale = 0.0;
    // A quantum meant for one side: on that side, or on all of them.
    const auto aggiungi = [&](int lato) { return tuttiILati ? aggiungiFerriTuttiLati() : aggiungiFerriLato(lato, true, true, 1.0f); };
    // Every iteration adds bars; a design that has not settled after this
    // many has not converged.
    for (int iterazione = 0; iterazione < maxIterazioniProgetto; ++iterazione) {
        // A column beyond the largest steel: more steel cannot mend it.
        if (verificheProgetto(valori) == 0) return 0;
        int strategia = sceltaStrategia(flagCls, flagPilastro);
        int lato = 0;
        const int a = tuttiILati && strategia != kNessuna ? aggiungiFerriTuttiLati()
                                                          : aggiungiFerriStrategia(strategia, lato);
        if (a <= 0) return a;
        if (strategia == kNessuna) {
            const BarreTorsione barre = barreTorsione();
            areaPerimetrale = barre.area;
            r.esitoTorsione = r.esitoArmTorsione = 1;
            r.tauTors = r.tensAccTot = 0.0;
            for (int j = 0; j < soll->numComb; ++j) {
                const auto k = static_cast<std::size_t>(j);
                if (soll->conTorsione && std::fabs(soll->mt[k]) > kAzioneMinima)
                    verificaTorsione(j, areaPerimetrale, k < valori.size() ? valori[k] : 0.0);
            }
            if ((r.combTaglioTorsione != 0 || r.combTorsione != 0) && r.alMin > kAlMinimo) {
                int latoAggiunta = 0;
                if (*numFerri <= 0)
                    latoAggiunta = 1;
                else if (!barre.contate.empty() && barre.distanzaEccessiva())
                    latoAggiunta = latoSezioneDiTorsione(barre.latoDistanza);
                else if (r.esitoArmTorsione == -4)
                    latoAggiunta = latoSezioneDiTorsione(barre.latoDistanzaUltimo);
                if (latoAggiunta != 0) {
                    const int b = aggiungi(latoAggiunta);
                    if (b <= 0) return b;
                    strategia = kTorsione;
                }
            }
        }
        if (strategia == kNessuna && verificaTranciamento() == 0) {
            strategia = kTuttiLati;
            const int b = aggiungiFerriTuttiLati();
            if (b <= 0) return b;
        }
        if (strategia == kNessuna) {
            verificheTaglioTorsProgetto(areaPerimetrale, valori);
            calcStaffe_();
            return 1;
        }
    }
    return 0;
}

int CalcTa::progettaArmatura() {
    RisulSez2& r = *risultati;
    const SpecchiDelProgetto specchi(*this);
    int risultato = primaDisposizione();
    const bool primoRiuscito = risultato > 0;
    if (primoRiuscito) {
        risultato = cicloProgetto(false);
        // Bars piled on one side up to the largest steel: from the first
        // layout again, every side growing alike, as the limit-state design
        // does before it gives up. A circle's quanta go all round it already.
        if (risultato == 0 && r.trave == 0 && r.esitoArmLong == -2 && !formaTonda(tipoForma) &&
            primaDisposizione() > 0)
            risultato = cicloProgetto(true);
    }
    // Given up at the largest steel, as the limit-state design: the reason,
    // and the job's bars put back by the caller. The stresses the loop
    // checked never ask for less steel, so it would only lay more.
    if (primoRiuscito && risultato == 0 && r.trave == 0 && r.esitoArmLong == -2 && armaturaMassima > 0.0)
        diciOltreArmaturaMassima();
    if (risultato == -2) return risultato;
    const bool adatta = r.esitoTaglio >= -1 && r.esitoTorsione >= -1 && r.esitoArmTorsione >= -1 &&
                        r.esitoTaglioTorsione >= -1;
    if (adatta) return risultato;
    lasciaSegnoRidimensiona();
    return -1;
}
