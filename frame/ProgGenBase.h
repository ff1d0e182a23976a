#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/PercorsiFissi.h"
#include "foundations/ServiziProgramma.h"
#include "reports/ImpostazioniRelazione.h"

class FDC;
class FileBinario;

// Version word of the configuration file.
extern float versioneConfig;

// The generic application frame without its window: the job on disk (an
// empty job file beside its ".lav" work folder), the untitled job, new, open,
// save, save as and close, the last and recent jobs, the markers, the caption
// and the frame's configuration. The program's data are reached only through
// the virtual operations, which the program overrides; the window's part
// (dialogs, caption, window state, repaint, starting programs) comes through
// the hooks at the end, which the window overrides and tests script.
class ProgGenBase : public ServiziProgramma {
public:
    static constexpr int kMaxRecenti = 11;
    static constexpr int kMaxVociMenuRecenti = 10;
    static constexpr std::size_t kLarghezzaPercorso = ::kLarghezzaPercorso;
    static constexpr std::size_t kMaxPercorsoLavoro = ::kMaxPercorsoLavoro;
    static constexpr std::size_t kMaxPercorsoProgramma = ::kMaxPercorsoProgramma;

    ProgGenBase();
    ~ProgGenBase() override = default;
    ProgGenBase(const ProgGenBase&) = delete;
    ProgGenBase& operator=(const ProgGenBase&) = delete;

    unsigned char mostrato = 0;
    unsigned char promemoriaPendente = 0;
    int modoVista = 0;  // 1 section, 2 construction drawing, 3 results, 5 nothing
    FDC* fdc = nullptr;  // the main window's drawing device, created and deleted by the main window
    std::string cartellaProgramma;  // P, ends with '/'
    std::string fileConfig;
    std::string fileLavoro;     // job file
    std::string dirFileLavoro;  // folder of the job file, ends with '/'
    std::string nomeLavoro;
    std::string estLavoro = ".qvo";
    std::string estDati = ".qv2";
    std::string cartellaLavoro;  // W, ends with '/'
    // Known from the start, so no archive path is ever relative to the folder
    // the program was started from.
    std::string cartellaLibreria = cartellaProgramma + "Library/";
    const std::string& cartellaDelProgramma() const override { return cartellaProgramma; }
    const std::string& cartellaDellaLibreria() const override { return cartellaLibreria; }
    const std::string& cartellaDelLavoro() const override { return cartellaLavoro; }
    std::string percorsoEditor;  // empty: the desktop's application for the file
    int tipoEditor = 0;          // 3: the program's own report editor
    std::string testoRiservato;
    int interoRiservato = 0;
    unsigned char modificato = 0;
    unsigned char lavoroPresente = 0;
    int modoRidisegno = 0;
    std::array<std::string, 9> nomiLayer;
    std::vector<std::string> recenti;  // most recent first, at most kMaxRecenti
    // The job record: author (at most 100 characters), notes (at most 1000),
    // the date of the executable that last saved the job (day, month, year),
    // its version (major, minor, release, build) and when the job was last
    // saved (year, month, day, hour, minute, second; day 0: never saved with
    // this information).
    std::string autore;
    std::string note;
    std::array<int, 3> dataProgrammaLavoro{};
    std::array<int, 4> versioneLavoro{};
    std::array<int, 6> dataSalvataggio{};
    unsigned char avviato = 0;
    int numBackup = 0;

    // --- the job record "dati.dau" of the work folder ---
    // Writes the record (the program's version and date, now as the save
    // time, the author and the notes); false when it cannot be written.
    bool salvaInfoLavoro();
    // Reads the record of the work folder; 0 when there is none (nothing
    // changes), 1 when read. Fields after the end of a short record keep
    // their values, except the save day, which is then 0.
    int caricaInfoLavoro();
    void scriviInfoLavoro(FileBinario& f);
    void leggiInfoLavoro(FileBinario& f, int livello);
    // Day, month and year of the program's own executable file; 1.
    int dataEseguibile(int& giorno, int& mese, int& anno);
    // A job without a record: no author, no notes, never saved with them.
    void azzeraInfoLavoro();

    // --- virtual operations of the frame ---
    virtual bool salvaSeModificato();
    virtual void cancellaRisultati() {}
    virtual void aggiornaTitolo();
    // The configuration is a few kilobytes: a file beyond this is no
    // configuration of the program's, refused from its size (30640), and
    // written over only with the user's consent.
    static constexpr std::uintmax_t kMassimoFileConfig = std::uintmax_t{64} << 10;
    virtual bool leggiConfig();
    bool scriviConfig() override;
    virtual void applicaConfig() {}
    virtual void configInSuccessione() {}
    virtual void configDefault();
    virtual void scriviConfigProgramma(FileBinario&) {}
    virtual void leggiConfigProgramma(FileBinario&) {}
    virtual void dopoConfig() {}
    virtual void scriviDati(FileBinario&) {}
    virtual int leggiDati(FileBinario&) { return 1; }
    virtual void aggiornaMenuRecenti() {}
    virtual void FormResize() {}
    virtual void chiudiLavoro();
    virtual void chiudiProgramma() {}
    virtual int spostaLavoro(const std::string& vecchiaCartella);
    virtual void copiaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine);
    virtual int codiceNormativa() { return 0; }
    virtual void impostaCodiceNormativa(int) {}
    virtual void eliminaLavoro(const std::string& fileLavoro);
    // Writes the job's data; false when it could not be written.
    virtual bool salvaLavoro() { return true; }
    virtual void inizializzaLavoro() {}
    virtual void aggiornaComandi() {}
    // > 0 loaded, 0 invalid or of another version, -1 data missing or unreadable.
    virtual int caricaLavoro() { return 1; }
    virtual void azzeraDati() {}
    // A copy of the job's data taken before an open replaces it, and put back
    // when the open is refused, so the job in use stays as it was (unsaved
    // changes included). Without an override the job is read again from its
    // files instead (ripristinaDatiLavoro false).
    virtual void conservaDatiLavoro() {}
    virtual bool ripristinaDatiLavoro() { return false; }
    virtual void scartaDatiConservati() {}
    virtual bool nomeValido(const std::string& percorso, const std::string& nome);
    virtual void cambioCartellaLavoro(const std::string&) {}
    virtual void dopoCambioLavoro() {}
    // Makes the numbered zip backup of the job in W/Backup (the last
    // numBackup are kept; an older one goes only after the new one is
    // complete); true when it was made, else a message says what failed.
    virtual bool backupLavoro();
    // Names of files of the work folder that backups and archives leave out
    // (results that do not belong to the data file saved beside them).
    virtual std::vector<std::string> fileNonArchiviati() const { return {}; }
    // The job file and its work folder (with a copy of the configuration)
    // into a zip the user names; true when it was written.
    virtual bool archiviaLavoro();
    // A job archive opened as a new job in a folder the user chooses; true
    // when it was extracted and opened.
    virtual bool apriArchivioLavoro();

    // --- operations ---
    void impostaAmbiente();
    void avvio();
    void nuovoLavoro();
    // Opens the job at the path, or asks for one when null.
    void apriLavoro(const std::string* percorso);
    int salva();
    int salvaConNome(int copiaTutto);
    void segnaModificato() override;
    // Modified in what is no calculation data (the job's author and notes):
    // the results stay.
    void segnaModificatoInfo();
    bool controllaModificato();
    void cancellaModificato();
    // The window shows whether the job has unsaved changes (`modificato`).
    virtual void mostraModificato() {}
    int leggiUltimoLavoro(std::string& percorso);
    void scriviUltimoLavoro(const std::string& percorso);
    void leggiRecenti();
    void scriviRecenti();
    int aggiungiRecente(const std::string& percorso, int flag);
    struct VoceMenuRecente {
        int tag = 0;
        bool visibile = false;
        bool abilitata = false;
        std::string testo;
    };
    std::array<VoceMenuRecente, kMaxRecenti> riempiMenuRecenti() const;
    void apriRecente(int tag);
    int verificaFileSegnale(const std::string& nome) const override;
    void cancellaFileSegnale(const std::string& nome);
    void creaFileSegnale(const std::string& nome) override;
    void chiusura();
    void apriInEditor(const std::string& file) override;
    // A report file in the program's own editor when it is the chosen one
    // (and this frame has it), else in the configured editor.
    void apriRelazioneInEditor(const std::string& file) override;
    // Starts the editor: the configured one, else (the program's own editor
    // or no program named) the desktop's application for the reports; says
    // why when it cannot.
    void avviaEditor();
    // Starts a configured program without arguments: the error box of the key
    // when it does not exist, the launch failure when it cannot be started;
    // true when it was started.
    bool avviaProgrammaConfigurato(const std::string& programma, int chiaveNonTrovato);
    // The job information dialog: on OK a changed author or changed notes
    // are taken and the job is marked modified. Always 1.
    int modificaInfoLavoro();
    // Every 30 days (day numbers from "Prec_agg"), asks whether to look at
    // the list of changes on the maker's site; always 1.
    int controllaAggiornamenti();
    int controllaAggiornamenti(double oggi);
    // The maker's page of the list of changes of this program.
    std::string paginaModifiche() const;
    // The web pages, mail links and the PDF manual of the Help menu by the
    // item's tag (a page or mail link that no application opens is
    // reported); false for a tag it does not handle.
    bool eseguiVoceAiuto(int tag);
    // The help folder inside the program folder.
    std::string cartellaGuida() const;
    void apriCartellaProgramma();
    void apriCartellaLavoro() override;

    // Name of the untitled job (key 10578) and its test.
    static std::string nomeSenzanome();
    bool eSenzanome() const;
    // Caption of the main window.
    std::string testoTitolo() const;

    // --- window hooks ---
    using RichiestaFile = ::RichiestaFile;
    struct StatoFinestra {
        int stato = 2;  // 0 normal, 1 minimised, 2 maximised
        int top = 0, left = 0, altezza = 0, larghezza = 0;
    };
    // Open dialog of an existing file; false on Cancel.
    bool dialogoApri(const RichiestaFile& richiesta, std::string& scelto) override;
    // Save dialog with the overwrite prompt; false on Cancel.
    bool dialogoSalva(const RichiestaFile& richiesta, std::string& scelto) override;
    virtual void impostaTitolo(const std::string&) {}
    // Where the first save of the untitled job starts: the folder of the most
    // recent job that still has one, else the user's documents.
    std::string cartellaNuoviLavori() const;
    // The user's documents folder (the home folder here; the window's is the
    // desktop's documents folder when it exists).
    virtual std::string cartellaDocumenti() const;
    void ridisegna() override {}
    virtual StatoFinestra statoFinestra() const { return {}; }
    // The state the start gives the window: the one kept from the last run,
    // else the window's own.
    StatoFinestra statoFinestraAvvio() const;
    virtual void applicaStatoFinestra(const StatoFinestra&) {}
    // Starts a program with its arguments (never through a shell).
    virtual bool avviaProgramma(const std::string& programma, const std::vector<std::string>& argomenti);
    // Opens a file or folder with the desktop's application for it.
    bool apriConDesktop(const std::string& percorso) override;
    // Starts the desktop's default application for the first MIME type that
    // has one (no file); false when none has one or it cannot be started.
    virtual bool avviaApplicazionePredefinita(const std::vector<std::string>& tipiMime);
    // Whether the desktop has an application that opens files of the MIME
    // type (true when it cannot tell).
    virtual bool applicazionePerTipo(const std::string& /*tipoMime*/) const { return true; }
    // Shows the program's own report editor on a file (empty: a new
    // document), beside the window; false when this frame has none.
    virtual bool apriEditorInterno(const std::string& /*file*/ = "") { return false; }
    // Shows the text of a key in the notice box for a while (it stays until nascondiNotizia).
    void mostraNotizia(int /*chiave*/, int /*millisecondi*/) override {}
    void nascondiNotizia() override {}
    // Opens a web address or a mail link with the desktop; false when it cannot.
    virtual bool apriIndirizzo(const std::string&) { return false; }
    // Opens the help page of a context (0: the contents). The pages are
    // written into the help folder at the first use in a run; a page that
    // cannot be written or that the help does not have is reported.
    void aiutoContesto(int contesto) override;
    void aiutoSezione(int contesto, const std::string& sezione) override;
    // Both: the page written if need be, then shown (at the section, if any).
    void apriPaginaGuida(int contesto, const std::string& sezione);
    // Shows a help page (a file of the help folder); false when it cannot.
    virtual bool mostraGuida(const std::string& pagina) { return apriConDesktop(pagina); }
    // The folder chooser with the caption of the key, starting at the folder;
    // the chosen folder ends with '/'. False on Cancel.
    virtual bool dialogoCartella(int /*chiaveTitolo*/, const std::string& /*inizio*/, std::string& /*scelta*/) {
        return false;
    }
    // Asks for a name (the box starts with it); false on Cancel.
    virtual bool dialogoNome(std::string& /*nome*/) { return false; }
    // The busy pointer on (true) or back to normal (false).
    void puntatoreAttesa(bool) override {}
    // The job information dialog on the author and the notes; false on Cancel.
    virtual bool dialogoInfoLavoro(std::string& autore, std::string& note);

private:
    bool guidaScritta = false;

    void impostaPercorsiLavoro(const std::string& fileJob);
    void impostaSenzanome();
    // caricaLavoro, with what its readers say gathered: shown as said when
    // the job is read; for a job refused, one box naming what was wrong and
    // what the program did (a new untitled job at the start, else the job
    // in use kept).
    int caricaLavoroDetto(bool allAvvio);
    std::string fileSegnaleModificato() const;
};
