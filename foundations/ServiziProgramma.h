#pragma once

#include <string>

// What a file dialog shows: its title, the filter "descrizione (*estensione)"
// (or, when descrizione holds '|', the list "description|patterns|..."), the
// folder and the file name it starts with.
struct RichiestaFile {
    std::string titolo;
    std::string descrizione;
    std::string estensione;  // with its dot
    std::string cartella;
    std::string nome;
    // A save dialog asks before it names a file that exists; off where the
    // caller asks itself about the name it will really write.
    bool chiediSovrascrittura = true;
};

// The few things the core asks of the program around it. The program's frame
// implements them; tests use a recording implementation. Core objects hold
// this, never the main window.
class ServiziProgramma {
public:
    virtual ~ServiziProgramma() = default;

    // The program folder (ends with '/').
    virtual const std::string& cartellaDelProgramma() const = 0;
    // The Library folder of the archives (ends with '/').
    virtual const std::string& cartellaDellaLibreria() const = 0;
    // The work folder of the job in use (ends with '/'), for the side files of
    // a record object; the calculation, the reports and the drawings take it
    // from the job's records (DatiLavoro).
    virtual const std::string& cartellaDelLavoro() const = 0;
    // The job's data changed (the modified mark and its marker file).
    virtual void segnaModificato() = 0;
    // The window draws its view again.
    virtual void ridisegna() = 0;
    // The help page of a context (0: the contents).
    virtual void aiutoContesto(int contesto) = 0;
    // The help page of a context opened at one of its sections (an anchor of
    // the page); without one of its own, the page from its top.
    virtual void aiutoSezione(int contesto, const std::string& sezione) {
        (void)sezione;
        aiutoContesto(contesto);
    }
    // The text of a key in the notice box until nascondiNotizia.
    virtual void mostraNotizia(int chiave, int millisecondi) = 0;
    virtual void nascondiNotizia() = 0;
    // The busy pointer on (true) or back to normal (false).
    virtual void puntatoreAttesa(bool attesa) = 0;
    // Open dialog of an existing file; false on Cancel.
    virtual bool dialogoApri(const RichiestaFile& richiesta, std::string& scelto) = 0;
    // Save dialog with the overwrite prompt; false on Cancel.
    virtual bool dialogoSalva(const RichiestaFile& richiesta, std::string& scelto) = 0;
    // The once-per-installation hints of the drawing and viewer windows: a
    // marker file of the program folder; non-zero while it is missing.
    virtual int verificaFileSegnale(const std::string& nome) const = 0;
    virtual void creaFileSegnale(const std::string& nome) = 0;
    // The files and the work folder the viewers write, opened for the user:
    // a report in the editor, any file or folder with the desktop.
    virtual void apriRelazioneInEditor(const std::string& file) = 0;
    virtual bool apriConDesktop(const std::string& percorso) = 0;
    virtual void apriCartellaLavoro() = 0;
    // The program's configuration written again after an editor changed a
    // program-wide value (the import folder, the currency); false when it
    // could not be written.
    virtual bool scriviConfig() = 0;

    // Reports: a written file opened in the configured editor (or by the
    // desktop when none is named); says why when it cannot.
    virtual void apriInEditor(const std::string& file) = 0;
};
