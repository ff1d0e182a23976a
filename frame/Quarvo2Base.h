#pragma once

#include <array>
#include <memory>
#include <string>

#include "frame/ProgGenBase.h"
#include "engine/GrigliaDominio.h"
#include "viewers/VistaBase.h"
#include "engine/LetturaRisultati.h"
#include "model/DatiLavoro.h"

class CommonQvoDrv;
class DatiArma;
class DatiCad;
class DatiMate2;
class GestMateriali;
class Materiale;
class OutSezRtfS;
class DatiOpzioni;
class DatiPrez;
class DatiSoll;
class Disegno;
class EsecSez;
class Ferri;
class FormaSez;

// The program's side of the main window without its window: the job objects
// it owns and the program-wide members that the editors, the calculation,
// the reports, the drawings and the viewers reach through it.
// The job data file is damaged: it ends before the data its layout declares
// (the file and the data it ends in); it is of the older layout that held no
// material choice (the file and the data that took their defaults).
constexpr int kChiaveFileDanneggiato = 31680;
constexpr int kChiaveVersionePrecedente = 31681;

class Quarvo2Base : public ProgGenBase, public ImpostazioniLavoro, public LetturaRisultati {
public:
    Quarvo2Base();
    ~Quarvo2Base() override;

    // Builds the job objects in their fixed order; each loads its defaults
    // file or writes its built-in one.
    void creaOggettiLavoro();
    // Deletes them in the fixed order of the destruction.
    void distruggiOggettiLavoro();

    // The data editors, in the order of the data entry in succession.
    // The settings dialogs follow them.
    enum class EditoreDati { Opzioni, Materiale, Forma, Arma, Ferri, Sollecitazioni, Prezzi, OpzioniDisegno,
                             OpzioniRelazione, MenuCalcoli, ImpostazioniGenerali, ParametriVisibilita };
    // Opens an editor; 1 when it was confirmed. Editors that are not available say so.
    virtual int apriEditore(EditoreDati quale);
    // True when the section and bar editors are modeless windows that continue
    // the data entry in succession from their close.
    virtual bool apriEditoreModeless() const { return false; }
    // The same for one editor: whether the chain waits for its close.
    virtual bool editoreModeless(EditoreDati /*quale*/) const { return apriEditoreModeless(); }
    // Runs the calculation of metodoCalcolo with the design flags; 0 when it did not run.
    virtual int eseguiCalcolo();

    // Data entry in succession: step 0 options, material, section (whose
    // editor continues with step 1 when it closes); 1 rules and bars (step 2
    // on close); 2 loads and prices, then the calculation menu when asked.
    void inputInSuccessione(int passo);
    // Enables the calculation commands of the current method.
    virtual void abilitaComandiMetodo() {}
    // Lays out the side panel by the settings (shown, side, width).
    virtual void aggiornaPannello() {}
    // The display settings dialog; on OK the configuration is written and
    // the panel and the drawing follow the new settings.
    void parametriVisibilita();
    // View commands 871-880 of the graphic editing.
    virtual void comandoVista(int /*tag*/) {}

    // The configuration file of the program (ConfigQuarvo).
    void configDefault() override;
    bool leggiConfig() override;
    bool scriviConfig() override;
    void applicaConfig() override;
    void configInSuccessione() override;
    // Autosave timer interval in ms; 0 stops the timer.
    virtual void impostaTimerBackup(int /*intervalloMs*/) {}

    void azzeraDati() override;
    // Start of work on a job: view, Library folder, materials archive, data reset.
    void inizializzaLavoro() override;
    // The checks before a calculation and before a domain view.
    bool controllaPrimaDelCalcolo();
    bool controllaPrimaDelDominio();
    // The job's material found by name in the archive; null when missing.
    Materiale* materialeLavoro() const;
    int codiceNormativa() override;
    void impostaCodiceNormativa(int codice) override;

    void cancellaRisultati() override;
    // The job's reader corrected the data it read (values outside their
    // ranges, data its version did not hold): results written before are of
    // the data as the file held them.
    bool datiCorrettiInLettura = false;
    // The results of the job's data as they are now, for the report writer.
    bool caricaRisultatiDelLavoro(RisulSez2& r, SceltaCalcolo* scelta, bool* vettori,
                                  bool* rifiutoDetto = nullptr, std::string* motivoVettori = nullptr) override;
    // When the stored results are of the job's material as the archive no
    // longer holds it (its values changed since the run, given true when the
    // caller found so; or the job held it under a name the archive renamed or
    // lost), says so naming it; true when said.
    bool avvisoMaterialeDeiRisultati(bool valoriCambiati = false);
    std::vector<std::string> fileNonArchiviati() const override;
    bool salvaLavoro() override;
    int caricaLavoro() override;
    // Body of the job data file: every data object's record in the fixed order.
    void scriviDati(FileBinario& f) override;
    // Reads the records and says, in the order of the file's faults, what
    // took a default, what lies beyond the bounds, what an older version
    // lacked and a cover the outline cannot hold.
    int leggiDati(FileBinario& f) override;
    void copiaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine) override;
    void conservaDatiLavoro() override;
    bool ripristinaDatiLavoro() override;
    void scartaDatiConservati() override;
    void eliminaLavoro(const std::string& fileLavoro) override;

    std::unique_ptr<CommonQvoDrv> comandi;
    // The job's data kept while another job is being opened.
    struct CopiaDatiLavoro;
    std::unique_ptr<CopiaDatiLavoro> copiaDati;
    std::unique_ptr<FormaSez> formaSez;
    std::unique_ptr<DatiSoll> sollSlu;    // ultimate (or allowable-stress) loads, with shear and torsion
    std::unique_ptr<DatiSoll> sollRare;   // serviceability sets
    std::unique_ptr<DatiSoll> sollFreq;
    std::unique_ptr<DatiSoll> sollQPerm;
    std::unique_ptr<DatiOpzioni> datiOpzioni;
    std::unique_ptr<GestMateriali> materiali;
    std::unique_ptr<DatiMate2> datiMate;
    std::unique_ptr<DatiArma> datiArma;
    std::unique_ptr<Ferri> ferri;
    std::unique_ptr<DatiPrez> datiPrez;
    std::unique_ptr<DatiCad> datiCad;
    std::unique_ptr<EsecSez> esecSez;
    std::unique_ptr<Disegno> disegno;
    std::unique_ptr<OutSezRtfS> outSez;
    // The job's records as the core takes them (set by creaOggettiLavoro).
    DatiLavoro lavoro;

    unsigned char inSuccessione = 0;
    unsigned char calcoloInSuccessione = 0;
    int larghezzaPannello = 0;
    int pannelloVisibile = 0;
    int pannelloADestra = 0;
    unsigned char chiediSostituzioneBarre = 0;
    int minutiAutosave = 10;

    // The four load sets: ultimate, rare, frequent, quasi-permanent.
    std::array<DatiSoll*, 4> insiemiSoll() const;

    // The resistance-domain grids: allocated, filled and freed by the domain
    // viewer while it is open; puntiDominio is the count of its last run.
    GrigliaDominio dominio;
    int puntiDominio = 0;
    // What a result viewer opened from this window takes: the services, the
    // job's records, the grids above and the viewers' runs of the calculation.
    ContestoVisualizzatore contestoVisualizzatori();

    // Path of the materials archive in the Library folder.
    std::string percorsoArchivioMateriali() const;
    // Plan view of the section on the drawing device (the outline's view defaults).
    virtual void impostaVistaSezione() {}

private:
    // The records of the job data file in their order; 0 when one was
    // refused or the file ends inside one (said). senzaMateriale: the file
    // has no material choice, of an older layout.
    int leggiRecordDati(FileBinario& f, bool& senzaMateriale);
    // Fits the window to the outline in memory and writes the job's view file.
    void scriviVistaSezione();

    // The work folder whose view file was missing at the start of work: the
    // load that follows writes it again with the window of the job's section.
    std::string cartellaVistaNuova;
};
