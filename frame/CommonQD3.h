#pragma once

#include <string>

#include "frame/ProgGenBase.h"

class Quarvo2Base;

// The commands of the main window that the frame does not own: the File and
// Utility menus by tag, the start of the interface, the close query, the
// deletion and copying of jobs and the options in succession.
class CommonQD3 {
public:
    explicit CommonQD3(Quarvo2Base* proprietario) : proprietario(proprietario) {}
    virtual ~CommonQD3() = default;

    virtual void importaVecchioFormato() {}
    virtual int cancellaLavoro(const std::string&) { return 0; }
    virtual void configura() {}
    // The report options dialog; the configuration is written on OK. Always 1.
    virtual int opzioniStampaRelazione() { return 1; }

    void eseguiMenuFile(int tag);
    void avvioInterfaccia();
    // True when the main window may close.
    bool chiusuraRichiesta();
    void eseguiMenuUtilita(int tag);
    void eliminaLavoroScelto();
    void opzioniInSuccessione();
    // Copies the files of another work folder into the current one, renaming
    // those named after the other job; then saves the job.
    int copiaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine);

    Quarvo2Base* proprietario;

protected:
    // The open dialog of a job file: the title of the key, the filter of key
    // 20712 with the job extension, the folder.
    ProgGenBase::RichiestaFile richiestaFileLavoro(int chiaveTitolo, const std::string& cartella) const;
};
