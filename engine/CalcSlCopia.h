#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <optional>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"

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
    CopiaDiLavoro(CalcSl& origine, int i, bool senzaRaggio);
    ~CopiaDiLavoro();
    CopiaDiLavoro(const CopiaDiLavoro&) = delete;
    CopiaDiLavoro& operator=(const CopiaDiLavoro&) = delete;
    CalcSl& calcolo() { return copia; }

  private:
    struct Prestiti {
        Prestiti(CalcSl& c, bool reticolo);
        // What this holds and what c holds change hands.
        void scambia(CalcSl& c);
        bool reticolo;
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
    // A copy of r without its per-combination vectors, which go to vettori.
    static RisulSez2 senzaVettori(RisulSez2& r, RisulSez2& vettori);
    static CalcSl senzaPrestiti(const CalcSl& c);

    CalcSl& origine;
    std::size_t k;
    std::vector<double> riga;
    std::optional<double> valore;
    std::optional<VersoEccMinima> verso;
    RisulSez2 vettori;
    RisulSez2 risultati;
    Prestiti prestiti;
    CalcSl copia;
};
