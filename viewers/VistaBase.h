#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/AzioniVisualizzatore.h"
#include "engine/PuntoDominio.h"
#include "viewers/ImpostazioniDominio.h"

class GrigliaDominio;
class ServiziProgramma;
struct CurvaMomCurv;
struct DatiLavoro;

// What the program that opens a viewer gives it: its services, the job's
// records, the domain grids it keeps while a viewer is open with the count of
// the last run, the extension of its data files and the viewers' runs of the
// calculation on the job.
struct ContestoVisualizzatore {
    ServiziProgramma* servizi = nullptr;
    DatiLavoro* lavoro = nullptr;
    GrigliaDominio* dominio = nullptr;
    int* puntiDominio = nullptr;
    std::string estDati;
    // The domain run: the grids written and counted in puntiDominio, the acting
    // moments and the calculation's verdict of every combination.
    std::function<int(int sistema, int numMeridiani, int puntiPerCampo, int& puntiDominio, GrigliaPunti& griglia,
                      GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni)>
        calcolaDominio;
    // The moment-curvature run: the curves of every ultimate combination, the acting moments.
    std::function<int(int sistema, int puntiPerCampo, int& puntiDominio, GrigliaPunti& griglia,
                      GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni, std::vector<CurvaMomCurv>* curve)>
        calcolaMomCurv;
};

// What the domain and moment-curvature viewers hold alike besides their
// settings: what the program gave them, the labels of the force unit and of
// the moment axes, the combination shown and the decimals of the readouts.
class VistaBase : public ImpostazioniDominio {
  public:
    explicit VistaBase(const ContestoVisualizzatore& contesto)
        : proprietario(contesto.servizi), lavoro(contesto.lavoro), dominio(contesto.dominio), contesto(contesto) {}
    virtual ~VistaBase() = default;
    VistaBase(const VistaBase&) = delete;
    VistaBase& operator=(const VistaBase&) = delete;

    // Number of ultimate combinations of the job.
    int numeroCombinazioni() const;
    // The axis labels of the axis system: "Mxg"/"Myg" or "Mxi"/"Myi".
    void impostaEtichetteAssi();
    // The job's work folder and the program folder (empty without a program).
    const std::string& cartellaLavoro() const;
    const std::string& cartellaProgramma() const;
    // The job's name as the core's text (empty without a job).
    std::string nomeLavoro() const;

    ServiziProgramma* proprietario;
    DatiLavoro* lavoro;
    GrigliaDominio* dominio;
    ContestoVisualizzatore contesto;
    char etichettaForza[20] = {};
    char etichettaMx[10] = {};
    char etichettaMy[10] = {};
    int combCorrente = 0;
    int decimali = 2;
};
