// Limit-state design of the longitudinal bars: minimum reinforcement, first
// layout, then verify and add one steel quantum where the checks ask for it
// until none does. On a large load set the loop verifies a few rows of it
// (the envelope and the weakest combinations found so far) between
// verifications of every combination, and ends only on one of these.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/ProgettoComune.h"
#include "engine/RisulSez2.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"

namespace {

using progetto::codiceNTC;

constexpr double kAzioneNulla = 0.001;
// Combinations from which the envelope step runs first.
constexpr int kCombinazioniInviluppo = 11;
// Weakest combinations of a verification of every combination that join the
// rows the loop verifies next: of all, and of each sector of the moment's
// direction.
constexpr int kDeboliTutti = 16;
constexpr int kSettoriMomento = 8;
constexpr int kDeboliSettore = 2;
constexpr int kMaxFallimenti = 5;
constexpr int kMaxCampo2 = 7;
constexpr double kMinimaArmaturaTorsione = 0.1;
// The rules hold no available diameter.
constexpr int kChiaveSenzaDiametri = 29620;


}  // namespace

// Rows of the load set (indices into the whole set, repeated ones allowed)
// that stand in for it while the design loop verifies them: they are written
// over the first rows of the set, and the whole set is put back after.
struct CalcSl::RigheProgetto {
    explicit RigheProgetto(DatiSoll& s)
        : carichi(s), numComb(s.numComb), vettori{&s.n, &s.mx, &s.my, &s.tx, &s.ty, &s.mt} {
        for (std::size_t v = 0; v < vettori.size(); ++v) copie[v] = *vettori[v];
    }
    ~RigheProgetto() { ripristina(); }
    RigheProgetto(const RigheProgetto&) = delete;
    RigheProgetto& operator=(const RigheProgetto&) = delete;

    // Writes the rows in place of the set; false (the set left whole) when,
    // standing in for it, they are not fewer than half its combinations: the
    // loop might as well verify them all every time.
    bool carica() {
        ripristina();
        if (poiTutte && 2 * righe.size() >= static_cast<std::size_t>(numComb)) return false;
        for (std::size_t j = 0; j < righe.size(); ++j)
            for (std::size_t v = 0; v < vettori.size(); ++v)
                (*vettori[v])[j] = copie[v][static_cast<std::size_t>(righe[j])];
        carichi.numComb = static_cast<int>(righe.size());
        caricate = true;
        return true;
    }
    void ripristina() {
        if (!caricate) return;
        for (std::size_t v = 0; v < vettori.size(); ++v) *vettori[v] = copie[v];
        carichi.numComb = numComb;
        caricate = false;
    }
    // Adds to the rows, once each and in the set's order, the combinations
    // of the least resistance-to-action ratio that the verification of every
    // combination just run found: the weakest of all, and the weakest of each
    // sector of the moment's direction, where a layout grown against the
    // weakest may be short next.
    void aggiungiPiuDeboli(const RisulSez2& r) {
        std::vector<std::pair<double, int>> rapporti;
        const auto n = std::min({static_cast<std::size_t>(numComb), r.tipoVerificaComb.size(),
                                 r.moduloRComb.size(), r.moduloSComb.size()});
        for (std::size_t k = 0; k < n; ++k) {
            const int tipo = r.tipoVerificaComb[k];
            // Null or negligible actions have no ratio.
            if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 8) continue;
            if (!(r.moduloSComb[k] > 0.0)) continue;
            rapporti.emplace_back(r.moduloRComb[k] / r.moduloSComb[k], static_cast<int>(k));
        }
        std::sort(rapporti.begin(), rapporti.end());
        std::array<int, kSettoriMomento> perSettore{};
        int tutti = 0;
        for (const auto& [rapporto, k] : rapporti) {
            const auto i = static_cast<std::size_t>(k);
            const double angolo = std::atan2(copie[2][i], copie[1][i]) + std::numbers::pi;
            const auto settore =
                std::min(static_cast<std::size_t>(angolo / (2.0 * std::numbers::pi) * kSettoriMomento),
                         static_cast<std::size_t>(kSettoriMomento - 1));
            const bool scelta = tutti < kDeboliTutti || perSettore[settore] < kDeboliSettore;
            if (!scelta) continue;
            ++tutti;
            ++perSettore[settore];
            righe.push_back(k);
        }
        ordina();
    }
    // The rows in the set's order, each once.
    void ordina() {
        std::sort(righe.begin(), righe.end());
        righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    }

    DatiSoll& carichi;
    const int numComb;
    std::array<std::vector<double>*, 6> vettori;
    std::array<std::vector<double>, 6> copie;
    std::vector<int> righe;
    // The rows stand in the set.
    bool caricate = false;
    // Once the rows ask for nothing, every combination is verified: the loop
    // ends only when that verification asks for nothing either.
    bool poiTutte = false;
};

int CalcSl::aggiungiFerriStrategia(int strategia, int& lato) {
    if (strategia != 1 && strategia != 2 && strategia != kStrategiaArmMinima) return 1;
    lato = strategia == 2 ? latoPiuCompresso() : strategia == 1 ? latoPiuTeso() : latoTesoArmMinima();
    const int r = aggiungiFerriLato(lato, true, true, 1.0f);
    return r > 0 ? 1 : r;
}

int CalcSl::verificaProgetto() {
    return _verificheNew(1, 1);
}

int CalcSl::aggiungiSuLato(int lato) {
    return aggiungiFerriLato(lato, true, true, 1.0f);
}

int CalcSl::aggiungiSuTuttiLati() {
    return aggiungiFerriTuttiLati();
}

int CalcSl::cicloProgetto(RigheProgetto* righe) {
    RisulSez2& r = *risultati;
    int fallimenti = 0, campo2 = 0, vane = 0;
    bool assiale = true, colonna = false;
    std::vector<PuntoSez> posizioni;
    std::vector<double> aree;
    // The job's bars as they stand, to see whether an added quantum changed any.
    const auto fotografia = [this](std::vector<PuntoSez>& p, std::vector<double>& a) {
        const int n = std::clamp(*numFerri, 0, kMaxFerri);
        p.assign(posFerri, posFerri + n);
        a.assign(areeFerri, areeFerri + n);
    };
    for (int iterazione = 0; iterazione < kMaxIterazioniProgetto; ++iterazione) {
        int strategia = 0, lato = 0;
        const bool tutte = righe == nullptr || !righe->caricate;
        ++verificheProgetto;
        if (tutte) ++verificheComplete;
        const int v = verificaProgetto();
        if (righe != nullptr && righe->poiTutte && tutte && v != 0) righe->aggiungiPiuDeboli(r);
        if (v == 0) {
            if (r.esitoArmLong == -2 || fallimenti >= kMaxFallimenti) return 0;
            r.esitoTensioni = 0;
            campoRottura = 1;
            ++fallimenti;
        }
        bool aggiunto = false;
        int esito = 1;
        fotografia(posizioni, aree);
        // Growing every side together, a quantum aimed at one side goes to all.
        const auto strategiaScelta = [&](int s) {
            if (regolaProgetto == RegolaProgetto::TuttiILati) {
                strategia = 3;
                esito = aggiungiSuTuttiLati();
            } else {
                strategia = s;
                esito = aggiungiFerriStrategia(s, lato);
            }
            aggiunto = true;
        };
        const auto suLato = [&](int l) {
            esito = aggiungiSuLato(l);
            aggiunto = true;
        };
        const bool pilastro = elemCostr == 0;
        if (latoBordoCarente > 0) {
            // A seismic edge rule of the beam: steel on the edge it falls short on.
            if (regolaProgetto == RegolaProgetto::TuttiILati) {
                esito = aggiungiSuTuttiLati();
                aggiunto = true;
            } else {
                suLato(latoBordoCarente);
            }
            strategia = 3;
        } else if (r.comprInferioreTesa != 0 || r.esitoEpsT == 0) {
            strategiaScelta(2);
        } else if (r.esitoArmMinTrave == -1) {
            // The tension side of the combination short of its least steel,
            // which need not be the one that governs the bending.
            strategiaScelta(kStrategiaArmMinima);
        } else if (pilastro && r.conFlessione == 0 &&
                   (r.esitoTensioni == 0 || r.esitoNMax == 0 || r.esitoNTrazione == 0 ||
                    r.esitoArmLong == -1)) {
            esito = aggiungiSuTuttiLati();
            strategia = 3;
            aggiunto = true;
        } else {
            const bool flessione = r.esitoTensioni == 0;
            if ((flessione && (campoRottura == 1 || (campoRottura == 2 && campo2 < kMaxCampo2))) ||
                ((r.esitoNMax == 0 || r.esitoNTrazione == 0) && !assiale) ||
                (nonArmaTg != 0 && r.esitoTaglioSenzaArm == 0)) {
                ++campo2;
                assiale = true;
                strategiaScelta(1);
            } else if (flessione || (r.esitoNMax == 0 && assiale)) {
                campo2 = 0;
                assiale = false;
                strategiaScelta(2);
            } else if ((r.esitoArmLong == -1 && pilastro && !colonna) || r.esitoDuttilita < 1) {
                colonna = true;
                strategiaScelta(2);
            } else if ((r.esitoArmLong == -1 && !pilastro) || (r.esitoNTrazione == 0 && assiale) ||
                       (r.esitoArmLong == -1 && pilastro && colonna)) {
                colonna = false;
                strategiaScelta(1);
            }
        }
        if (!aggiunto && codiceNTC(norma) && r.trave == 0) {
            int motivo = 0;
            if (const int l = verifInterasseBarre(motivo); l > 0) suLato(l);
        }
        if (!aggiunto && (r.combTaglioTorsione != 0 || r.combTorsione != 0) && r.alMin > kMinimaArmaturaTorsione) {
            int motivo = 0;
            if (const int l = verifArmLongTorsione(r.alMin, motivo); l > 0) suLato(l);
        }
        if (!aggiunto) {
            if (r.esitoSleClsRara == 0 || r.esitoSleClsQp == 0)
                strategiaScelta(2);
            else if (r.esitoSleAccRara == 0 || r.esitoFessRara == 0 || r.esitoFessQp == 0 || r.esitoFessFreq == 0)
                strategiaScelta(1);
        }
        // Member steel of the Italian codes: the bottom steel of a seismic
        // beam against the shear, then the bar shearing.
        if (!aggiunto && norma < kSogliaNormeAmericane) {
            if (verifArmInfTaglio() == 0) {
                suLato(tipoTrave == 0 ? r.latoIniziale1 : r.latoIniziale2);
                strategia = 3;
            } else if (verifTranciamento() == 0) {
                esito = aggiungiSuTuttiLati();
                strategia = 3;
                aggiunto = true;
            }
        }
        if (!aggiunto) {
            if (tutte || !righe->poiTutte) return 1;
            righe->ripristina();
            continue;
        }
        if (esito <= 0) return esito;
        // A quantum that lays no bar (corner bars of short sides already at
        // the largest diameter) would repeat the same verification for ever.
        std::vector<PuntoSez> dopoPosizioni;
        std::vector<double> dopoAree;
        fotografia(dopoPosizioni, dopoAree);
        vane = dopoPosizioni == posizioni && dopoAree == aree ? vane + 1 : 0;
        if (vane >= kMaxAggiunteVane) return 0;
        // After a verification of every combination that asked for steel,
        // back to the rows, grown by its weakest combinations.
        if (righe != nullptr && righe->poiTutte && tutte) righe->carica();
    }
    return 0;
}

// Empties the job's bars and lays the minimum reinforcement and the first
// layout; the first layout's result.
int CalcSl::primaDisposizione() {
    *numFerri = 0;
    for (int i = 0; i < kMaxFerri; ++i) {
        posFerri[i] = {0.0, 0.0};
        areeFerri[i] = 0.0;
    }
    armaturaMinima();
    return primoSchema();
}

// The design loop on the load set: on all its combinations when they are few,
// else first on the six envelope rows and then on all of them, verifying
// every combination only when the rows (the envelope and the weakest
// combinations of each such verification) ask for nothing more. Whatever the
// rows, the loop ends on the verification of every combination: its result
// is the design's.
int CalcSl::progettaSuCarichi() {
    DatiSoll& s = *sollSlu;
    const int n = s.numComb;
    const auto significativa = [&s](int i, bool conTaglio) {
        const auto k = static_cast<std::size_t>(i);
        bool sig = std::fabs(s.n[k]) >= kAzioneNulla || std::fabs(s.mx[k]) >= kAzioneNulla ||
                   std::fabs(s.my[k]) >= kAzioneNulla;
        if (conTaglio)
            sig = sig || std::fabs(s.mt[k]) >= kAzioneNulla || std::fabs(s.tx[k]) >= kAzioneNulla ||
                  std::fabs(s.ty[k]) >= kAzioneNulla;
        return sig;
    };
    if (n < kCombinazioniInviluppo) {
        bool qualcuna = false;
        for (int i = 0; i < n && !qualcuna; ++i) qualcuna = significativa(i, true);
        return qualcuna ? cicloProgetto() : 1;
    }
    std::array<int, 6> scelta{-1, -1, -1, -1, -1, -1};
    std::array<double, 6> estremo{1e20, -1e20, 1e20, -1e20, 1e20, -1e20};
    bool qualcuna = false;
    for (int i = 0; i < n; ++i) {
        if (!significativa(i, false)) continue;
        qualcuna = true;
        const auto k = static_cast<std::size_t>(i);
        const std::array<double, 3> val{s.n[k], s.mx[k], s.my[k]};
        for (std::size_t c = 0; c < 3; ++c) {
            if (val[c] < estremo[2 * c]) {
                estremo[2 * c] = val[c];
                scelta[2 * c] = i;
            }
            if (val[c] > estremo[2 * c + 1]) {
                estremo[2 * c + 1] = val[c];
                scelta[2 * c + 1] = i;
            }
        }
    }
    if (!qualcuna) return 1;
    RigheProgetto righe(s);
    righe.righe.assign(scelta.begin(), scelta.end());
    righe.carica();
    int esito = cicloProgetto(&righe);
    if (esito > 0) {
        righe.ripristina();
        righe.ordina();
        righe.poiTutte = true;
        esito = cicloProgetto(&righe);
    }
    if (righe.caricate) {
        // A design that stopped on the rows: its results are what every
        // combination gives with the bars it left.
        righe.ripristina();
        ++verificheProgetto;
        ++verificheComplete;
        verificaProgetto();
    }
    return esito;
}

// Where the minimum eccentricities are checked, the design takes them into
// its bending: its bars resist the least eccentricity the code asks (NTC
// 2018 4.1.2.3.4: e >= max(0.005 l0, 2 cm)). The check itself holds the
// loads as the job gives them, which no steel can change: it fails in the
// design as in a verification of the same bars unless the options add the
// eccentricity to the loads (azioniCorrette).
bool CalcSl::eccentricitaMinimaDelProgetto() const {
    return verifEcc != 0 && (verifEccSoloPil == 0 || elemCostr == 0);
}

int CalcSl::progettaArmatura() {
    RisulSez2& r = *risultati;
    const SpecchiDelProgetto specchi(*this);
    verificheProgetto = verificheComplete = 0;
    eccMinimaSoloDelProgetto = eccentricitaMinimaDelProgetto() && flagEccAgg == 0;
    if (eccentricitaMinimaDelProgetto()) flagEccAgg = 1;
    regolaProgetto = RegolaProgetto::Lati;
    if (numDiametri <= 0) {
        errore(kChiaveSenzaDiametri);
        return 0;
    }
    int esito = primaDisposizione();
    const bool primoRiuscito = esito > 0;
    if (primoRiuscito) {
        inProgetto = 1;
        esito = progettaSuCarichi();
        // The side strategy may pile steel on one side up to the steel limit
        // where a section reinforced all round resists. Before giving up, the
        // design starts again from the first layout (every side at its
        // minimum) and grows every side by one quantum at a time. A circle's
        // quanta went all round it already: it would only repeat the loop.
        if (esito == 0 && r.esitoArmLong == -2 && !formaTonda(tipoForma) && primaDisposizione() > 0) {
            regolaProgetto = RegolaProgetto::TuttiILati;
            esito = progettaSuCarichi();
        }
    }
    // Given up at the largest steel: the reason, not a search that did not
    // converge. The job's bars are put back by the caller.
    if (primoRiuscito && esito == 0 && r.esitoArmLong == -2 && armaturaMassima > 0.0) diciOltreArmaturaMassima();
    if (primoRiuscito && esito != 0 && r.fattSicurezza >= 1.0) verifInversioneTaglio();
    if (r.sezioneNonAdattaTaglioTorsione() || r.esitoSforzoSismico < 1) {
        lasciaSegnoRidimensiona();
        return -1;
    }
    return esito;
}

bool CalcSl::carichiSimmetrici(bool asseY, double centro) const {
    // The ultimate set moved to the centroid, which a symmetric outline holds
    // on its line, and to the principal axes (trasferisciCarichi).
    const double teta = angoloDeiCarichi();
    return sollSlu != nullptr && sollSlu->numComb > 0 && progetto::insiemeSpeculare(sollSlu, asseY, teta, 0.0) &&
           progetto::insiemeSpeculare(sollRare, asseY, 0.0, centro) &&
           progetto::insiemeSpeculare(sollFreq, asseY, 0.0, centro) &&
           progetto::insiemeSpeculare(sollQPerm, asseY, 0.0, centro);
}
