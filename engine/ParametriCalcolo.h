#pragma once

#include <cstdint>
#include <string>

#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/PuntoSez.h"

class DatiSoll;
class FDC;
class Ferri;
class FormaSez;
class Materiale;
class RisulSez2;

// Everything a calculation object receives when it is built: the job's
// objects by address (none is owned), a copy of the job's reinforcement rules
// and options as the job keeps them (a run may change its copy), and the run
// values set by the caller. Lengths cm, diameters mm, angles degrees, areas cm2.
struct ParametriCalcComm : ValoriArma, ValoriOpzioni {
    // --- references ---
    FDC* fdc = nullptr;                   // main view; the design draws the bars on it
    std::string cartellaRisultati;     // work folder of the results; empty: none written
    // Program folder, where a design that asks to resize the section leaves
    // the empty marker "ridimens.ver"; empty: no marker. Never the folder the
    // program was started from.
    std::string cartellaProgramma;
    Materiale* materiale = nullptr;
    std::int32_t* numFerri = nullptr;  // the job's bar count, rewritten by a design
    PuntoSez* posFerri = nullptr;      // the job's bar centres (1000 slots)
    double* areeFerri = nullptr;       // the job's bar areas (1000 slots)
    FormaSez* formaSez = nullptr;
    DatiSoll* sollSlu = nullptr;  // ultimate (or allowable-stress) set, engine convention
    RisulSez2* risultati = nullptr;

    // --- run values set by the caller ---
    std::int32_t nBracci = 0;
    std::uint8_t varianteElem = 0;
    std::uint8_t opzioneA = 0;
    std::uint8_t opzioneB = 0;
    std::uint8_t opzioneC = 0;
    std::int32_t latoSupDato = -1;  // first sides to reinforce, -1 computed
    std::int32_t latoInfDato = -1;
    std::int32_t metodoCalcolo = 1;  // 0 allowable stresses, 1 limit states
};

// The limit-state class's own values.
struct ParametriCalcSl {
    DatiSoll* sollRare = nullptr;
    DatiSoll* sollFreq = nullptr;
    DatiSoll* sollQPerm = nullptr;
    std::int32_t metodoSL = 1;  // 0 constant axial force, 1 constant eccentricity
};

// The job as the driver hands it to a limit-state run.
struct LavoroCalcolo {
    FDC* fdc = nullptr;
    std::string cartellaRisultati;
    std::string cartellaProgramma;  // see ParametriCalcComm
    RisulSez2* risultati = nullptr;
    Ferri* ferri = nullptr;
    Materiale* materiale = nullptr;
    FormaSez* forma = nullptr;
    DatiSoll* sollSlu = nullptr;
    DatiSoll* sollRare = nullptr;
    DatiSoll* sollFreq = nullptr;
    DatiSoll* sollQPerm = nullptr;
    const ValoriOpzioni* opzioni = nullptr;
    const ValoriArma* arma = nullptr;
    std::int32_t metodoSL = 1;
};

// The values of the base as the driver passes them: rules and options of the
// job, every run byte 0 and both first sides computed.
ParametriCalcComm parametriCalcComm(const LavoroCalcolo& lavoro);
ParametriCalcSl parametriCalcSl(const LavoroCalcolo& lavoro);
