#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <optional>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"

// What a working copy is made of: the copy of the run, its results record
// and what is lent to it. Kept by a run from one combination's copy to the
// next (CalcSl::scortaCopie), the copy is assigned the run's state
// again each time instead of built and destroyed, so that its vectors keep
// their storage; its state is the run's all the same, as a new copy's. The
// caches of the search are the exception. The copy keeps the inclinations
// it laid out itself and takes the run's current one
// (SezioneStrisce::allinea), which integrates to the same bits; and it keeps
// its own tables of the sweep, each emptied when what it was worked out for
// differs in any bit. So the copy of every combination neither copies the
// run's caches nor works out again what its search worked out before.
class CalcSl::ScortaDiLavoro {
  public:
    struct Prestiti {
        // What this holds and what c holds change hands.
        void scambia(CalcSl& c);
        bool reticolo = false;
        std::vector<double> valComb;
        std::vector<VersoEccMinima> versiEccComb;
        std::vector<std::vector<PuntoSez>> tabLato;
        std::vector<std::vector<double>> tabLato2;
        std::vector<PosizioniLato> posFerriProg;
        std::vector<std::array<PuntoSez, kPosizioniLegature>> posLegature;
        InsiemeEsercizio rare, freq, qPerm;
        std::vector<double> retN, retMx, retMy, retA, retB, retN0, retMx0, retMy0, chiaveRet, chiaveNuova;
        std::vector<std::uint32_t> retFatto;
        std::vector<std::pair<int, int>> retAttraversate;
    };
    std::vector<double> riga;
    RisulSez2 vettori;
    RisulSez2 risultati;
    Prestiti prestiti;
    std::unique_ptr<CalcSl> copia;
    // What the copy keeps of its own (its strips and its tables of the
    // sweep), and where the copy's and the run's wait while the rest of the
    // run is assigned to the copy (both empty otherwise).
    struct Propri {
        void scambia(CalcSl& c);
        SezioneStrisce sezione;
        std::vector<TabellaGiro> tabelleGiro;
    };
    Propri propriCopia, propriRun;
};

// A working copy of a run for the search of combination i: every state the
// search changes is the copy's, and so is its results record, as with a
// copy of the whole object. The per-combination vectors (the run's and its
// record's), the design's tables of the sides and the serviceability sets
// are lent to the copy instead, for as long as it lives: the search of
// combination i reads and writes only row i of them, which goes back as it
// was; the run holds none of them meanwhile. So is the grid of the load
// ray's planes for a copy that searches only at constant axial force
// (senzaRaggio), which never reads it.
class CalcSl::CopiaDiLavoro {
  public:
    // Made in the storage of scorta, which the copy after it reuses; one
    // copy at a time uses it.
    CopiaDiLavoro(CalcSl& origine, int i, bool senzaRaggio, ScortaDiLavoro& scorta);
    ~CopiaDiLavoro();
    CopiaDiLavoro(const CopiaDiLavoro&) = delete;
    CopiaDiLavoro& operator=(const CopiaDiLavoro&) = delete;
    CalcSl& calcolo() { return *scorta.copia; }

  private:
    // Lends the run's rows to a copy of the run made in scorta.
    void presta(bool senzaRaggio);
    ScortaDiLavoro& scorta;
    CalcSl& origine;
    std::size_t k;
    std::optional<double> valore;
    std::optional<VersoEccMinima> verso;
};
