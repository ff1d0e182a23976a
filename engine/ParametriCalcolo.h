#pragma once

#include <cstdint>
#include <string>

#include "model/PuntoSez.h"

class DatiSoll;
class FDC;
class Ferri;
class FormaSez;
class Materiale;
class RisulSez2;
struct ValoriArma;
struct ValoriOpzioni;

// Everything a calculation object receives when it is built: the job's
// objects by address (none is owned) and the values of the reinforcement
// rules and of the options. Lengths cm, diameters mm, angles degrees, areas
// cm2. The names are those of the calculation base's fields.
struct ParametriCalcComm {
    // --- references ---
    FDC* fdc = nullptr;                   // main view; the design draws the bars on it
    std::string cartellaRisultati;     // work folder of the results; empty: none written
    Materiale* materiale = nullptr;
    std::int32_t* numFerri = nullptr;  // the job's bar count, rewritten by a design
    PuntoSez* posFerri = nullptr;      // the job's bar centres (1000 slots)
    double* areeFerri = nullptr;       // the job's bar areas (1000 slots)
    FormaSez* formaSez = nullptr;
    DatiSoll* sollSlu = nullptr;  // ultimate (or allowable-stress) set, engine convention
    RisulSez2* risultati = nullptr;

    // --- reinforcement rules ---
    std::int32_t numDiametri = 0;
    const double* diametri = nullptr;  // available diameters, ascending
    double diamReggiStaffe = 0.0;      // stirrup-holder bar diameter
    std::int32_t diamMaggiori = 0;     // 1 inner, 2 outer
    double copriferro = 0.0;
    double distMinBarreLat = 0.0;
    double distMinBarreStrati = 0.0;
    std::int32_t nStaffeBase = 0;
    std::int32_t nStaffeAlt = 0;
    std::int32_t nStaffeLargAli = 0;
    std::int32_t nStaffeSpesAli = 0;
    std::int32_t nLegatureBase = 0;
    std::int32_t nLegatureAlt = 0;
    std::int32_t nLegatureLargAli = 0;
    std::int32_t nLegatureSpesAli = 0;
    std::int32_t staffeNonSovrapposte = 0;
    std::int32_t uncino180 = 0;
    std::int32_t metodoLegature = 0;  // 0 least number, 1 largest distance
    double distMaxLegBase = 0.0;
    double distMaxLegAlt = 0.0;
    double distMaxLegLargAli = 0.0;
    double distMaxLegSpesAli = 0.0;
    double distMinReggiLeg = 0.0;
    double spessMinStaffe = 0.0;
    double latoMinConBarre = 0.0;
    std::uint8_t simmX = 0;
    std::uint8_t simmY = 0;
    std::uint8_t ferriUguali = 0;
    std::uint8_t simmSoloPilastri = 0;
    std::uint8_t senzaArmTrasv = 0;
    double diamStaffe = 0.0;
    double passoStaffe = 0.0;
    double passoPiegati = 0.0;
    double inclinStaffe = 0.0;
    double inclinPiegati = 0.0;
    double percStaffe = 0.0;
    double percPiegati = 0.0;
    std::int32_t nBracciPiegati = 0;
    std::uint8_t insStaffe = 0;
    std::uint8_t insPiegati = 0;

    // --- options ---
    std::int32_t norma = 0;
    std::int32_t elemCostr = 0;  // 1 beam, 0 column
    std::int32_t tipoTrave = 0;  // 0 in elevation, 1 foundation
    std::int32_t posSez = 0;     // 1 end section or critical zone
    std::int32_t carConc = 0;
    std::int32_t flagArmInf = 0;
    std::int32_t tipoAnalisi = 0;  // 1 seismic
    std::int32_t normSism = 0;     // 0 none; 1, 2, 7; 4 American family
    std::uint8_t cir65 = 0;
    std::int32_t classDutt = 0;   // 0 high, 1 low
    std::int32_t opzioneNrd = 0;  // spiral reinforcement (American family)
    double rappMNLim = 0.0;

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
    std::int32_t flagEccAgg = 0;
    std::uint8_t verifEcc = 0;
    std::uint8_t verifEccSoloPil = 0;
    std::int32_t flagTrasDiag = 0;
    double lungLiberaInflessX = 0.0;
    double lungLiberaInflessY = 0.0;
    std::uint8_t armaSempreTg = 0;
    std::uint8_t soloStaffeTaglio = 0;
    std::int32_t metodoSL = 1;  // 0 constant axial force, 1 constant eccentricity
    std::int32_t ambiente = 0;
    std::int32_t sensibArma = 0;
    std::uint8_t formGenCorte = 0;
    std::uint8_t redisTors = 0;
};

// The job as the driver hands it to a limit-state run.
struct LavoroCalcolo {
    FDC* fdc = nullptr;
    std::string cartellaRisultati;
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
