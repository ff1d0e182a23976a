#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ParametriCalcolo.h"
#include "model/LayoutFerriProgetto.h"

// Calculation base of the allowable-stress and limit-state classes: one
// object per run. It keeps the job's objects by address (a design rewrites
// the bars in place), the values of the rules and options, the per-side
// tables of the automatic bar design, and settles once per run the element
// type, the stirrup and stirrup-holder diameters and the seismic geometric
// checks of the section.
class CalcComm : public ParametriCalcComm {
  public:
    static constexpr int kMaxLati = 100;
    static constexpr int kPosizioniLegature = 50;
    // Tie positions a side starts with as empty.
    static constexpr int kLegatureVuote = 30;
    static constexpr int kPuntiTabLato = 600;
    // Coordinate of an empty slot of the tie positions.
    static constexpr double kLegaturaVuota = 1e100;

    explicit CalcComm(const ParametriCalcComm& parametri);
    virtual ~CalcComm() = default;
    CalcComm(const CalcComm&) = delete;
    CalcComm& operator=(const CalcComm&) = delete;

    // The run's element type in the results record: a beam becomes a column
    // under the older seismic rules when its axial force is high.
    void aggiornaElemCostr();
    // Shortest and longest side into RisulSez2::lMin and lMax (bridge sides skipped).
    void latoMinMax();
    // First side to reinforce at the bottom and at the top (1 .. numLati).
    int latoInferiore() const;
    int latoSuperiore() const;
    // The detailing rules of seismic zones apply to this run.
    bool dettagliSismici() const;

    // --- operations of the automatic bar design, built with it ---
    void numeroLegature();
    void armaturaMinima();
    int primoSchema();
    int disposizioneIniziale();
    int aggiungiFerriLato(int lato, bool ricostruisci, bool coppia, float fattore);
    int aggiungiFerriTuttiLati();
    int applicaSimmetria(bool suX, bool suY, bool uguali, bool disponi);
    int uguagliaLati(int latoA, int latoB, bool disponi);
    int progArmLongTor(bool verifica, double limite, int& motivo, int& lato, double& area);
    // Side whose bar spacing is too large, or 0.
    int verifInterasseBarre(int& motivo);
    // Side to reinforce for the longitudinal torsion steel, or 0.
    int verifArmLongTorsione(double areaRichiesta, int& motivo);
    int calcNumBracci(double angolo, FormaSez* forma);
    void disegnaFerri(int colore);

    // --- numeric settings of the iterations (raised for one combination and restored) ---
    double nStrisceMin = 30.0;  // least number of strips of an integration
    double tolleranza = 1e-6;   // relative tolerance of the iterative solutions

    // --- section ---
    std::int32_t numVertici = 0;  // closing repeat counted
    PuntoSez* vertici = nullptr;
    std::int32_t tipoForma = 0;
    std::int32_t sottoTipo = 0;
    std::int32_t numLati = 0;
    double base = 0.0;

    // --- derived by the constructor ---
    double diamMinStaffe = 6.0;            // mm
    double diamMinPilastri = 0.0;          // stirrup-holder (corner) bar diameter, mm
    double diamMinPilastriAdottato = 0.0;  // the same after the seismic rule of beams, mm
    std::vector<double> valComb;           // one value per ultimate combination
    std::int32_t progettoStaffe = 0;       // set by the verification entry

    // --- per-side tables of the bar design ---
    // Filled by the design layout of the shape, one entry per side (100 empty
    // entries for circle and ring); an empty position is kPosizioneVuota.
    std::vector<int> latoConFerri;
    std::vector<int> nFerriLato;
    std::vector<PosizioniLato> posFerriProg;
    std::array<std::int32_t, kMaxLati> nPosLegature{};
    std::vector<std::array<PuntoSez, kPosizioniLegature>> posLegature;
    std::vector<std::vector<PuntoSez>> tabLato;  // numLati x 600
    std::vector<std::vector<double>> tabLato2;   // numLati x 600
    std::vector<PuntoSez> estremiLato;           // numLati + 1
    std::vector<double> areaArmLato;
    std::vector<double> areaArmLato2;
    std::vector<double> valLato3;
    double areaQuanto = 0.0;

  private:
    void preparaTabelleLati();
    void schemaProgetto();
    void impostaDiametri();
    void diametroReggiStaffe();
    void geometriaSismica();
    // First available diameter of at least d mm, or 0 when none.
    double primoDiametroAlmeno(double d) const;
};

// Tie-holder positions along the inset outline; 1 done, 0 when no side has ties.
int posizionaReggiSpilloni(CalcComm& calcolo);
