#pragma once

#include <cstdint>
#include <string>

#include "frame/CommonQD3.h"

// The command controller of this program: deletes jobs and results, runs the
// construction-drawing commands, switches the method, chains data entry and
// calculation in succession, and writes and reads the job data file.
// The largest job data file the layout allows (every list at its largest);
// a larger one is refused from its size, unread.
std::uintmax_t dimensioneMassimaFileDati();

class CommonQvoDrv : public CommonQD3 {
public:
    explicit CommonQvoDrv(Quarvo2Base* proprietario) : CommonQD3(proprietario) {}

    // Imports a project of the DOS version with its configuration into a new
    // untitled job, marked modified. A file that is not a DOS project, or
    // whose counts do not fit the job, is refused and the job stays as it was.
    void importaVecchioFormato() override;
    // Deletes the job's work folder (only a folder ending in ".lav") and then
    // its job file; the result of the last deletion (1 done).
    int cancellaLavoro(const std::string& fileLavoro) override;
    // The general settings dialog; on OK the configuration is written and
    // applied, the job's diameters follow a change of the bar designation
    // system, and the side panel is laid out again.
    void configura() override;
    int opzioniStampaRelazione() override;

    // The job saved to its work folder: the materials archive, the empty job
    // file, the data file and the view file. The modified marker goes only
    // after the data file was written completely. False on any failure.
    bool salvaLavoro();
    // > 0 loaded, 0 not loaded (missing, or of a newer version).
    int caricaLavoro();
    // The data file "dati" + data extension; false (after message 10317) when
    // it could not be written completely.
    bool scriviFileDati();
    // 1 read, 0 missing or of a newer version.
    int leggiFileDati();
    // The checks on the job's data before a calculation.
    bool controllaDatiCalcolo();

    void inSuccessioneCompleta(int conMenu);
    void eseguiMenuEsec(int tag);
    void cancellaRisultati();
    void cambiaMetodo();

    // Folder of the last DOS project chosen; where the next import starts.
    std::string cartellaImportDos;

private:
    std::string fileDati() const;
};
