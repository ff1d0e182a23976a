/*
 * Routes the File and Utilities menu tags to the owning Quarvo2Base window (proprietario), which
 * does the actual work; the class also handles start-up, the close request, the options sequence
 * and copying a job. Tags from 1 to kMaxRecenti open a recent job, and any other tag goes through
 * a switch, where unknown tags do nothing. Deleting a job runs in this order: a file dialog over
 * the job extension, a refusal if the open job was chosen, a Yes/No confirmation, then a refresh
 * of the recent-jobs list and the display.
 */
#include "frame/CommonQD3.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "drawings/EsecSez.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/FileLavoro.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"

namespace {

constexpr int kChiaveSalvataggioEffettuato = 10297;
constexpr int kMsNotiziaSalvataggio = 500;
constexpr int kChiaveSoloSalvataggio = 29440;
constexpr int kChiaveCadNonTrovato = 10335;
constexpr int kChiaveNessunCad = 29443;
constexpr int kChiaveEliminaSezione = 20711;
constexpr int kChiaveFiltroElimina = 20712;  // the job files
constexpr int kChiaveLavoroCorrente = 10330;
constexpr int kChiaveConfermaElimina = 10268;
constexpr int kAiutoFile = 126;
constexpr int kAiutoUtilita = 115;
constexpr int kChiaveNessunaCalcolatrice = 31691;
constexpr int kChiaveCalcolatriceNonAvviata = 31692;

// Returns an upper-cased copy; the cast to unsigned char keeps std::toupper defined for bytes
// above 127, such as Cp1252 letters.
std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The first calculator program found on the PATH.
std::string calcolatrice() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    const std::string percorsi = path;
    // The candidate names are tried in this order, and each name is looked for in every PATH
    // directory before the next name is tried, so gnome-calculator in the last directory wins over
    // kcalc in the first.
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc", "qalculate-gtk"}) {
        std::size_t inizio = 0;
        // Using <= lets the last segment after the final ':' be read; when no ':' remains, fine
        // becomes size() and inizio becomes size()+1, which ends the loop. For example,
        // "/bin:/usr/bin" gives the segments "/bin" and "/usr/bin".
        while (inizio <= percorsi.size()) {
            const std::size_t fine = std::min(percorsi.find(':', inizio), percorsi.size());
            const std::string cartella = percorsi.substr(inizio, fine - inizio);
            // Empty entries, from a leading, trailing or doubled ':', are skipped instead of
            // standing for the current directory.
            if (!cartella.empty()) {
                const std::string p = cartella + "/" + nome;
                if (::access(p.c_str(), X_OK) == 0) return p;
            }
            inizio = fine + 1;
        }
    }
    // An empty result means PATH is unset or no candidate is executable, and case 556 reports that
    // as kChiaveNessunaCalcolatrice.
    return {};
}

}  // namespace

void CommonQD3::eseguiMenuFile(int tag) {
    Quarvo2Base& w = *proprietario;
    // Recent-job tags are handled before the switch, so they never collide with the fixed menu
    // tags from 101 upwards.
    if (tag >= 1 && tag <= ProgGenBase::kMaxRecenti) {
        w.apriRecente(tag);
        return;
    }
    switch (tag) {
        case 101:
            w.nuovoLavoro();
            break;
        case 102:
            w.apriLavoro(nullptr);
            break;
        case 104:
            if (w.salva() == 1) {
                // The notice says what was done: the backup only when one was made.
                const bool backup = w.backupLavoro();
                // The notice appears only when salva returned 1 and datiSalvati is set; it is
                // shown for kMsNotiziaSalvataggio and then hidden.
                if (datiSalvati) {
                    w.mostraNotizia(backup ? kChiaveSalvataggioEffettuato : kChiaveSoloSalvataggio,
                                    kMsNotiziaSalvataggio);
                    w.nascondiNotizia();
                }
            }
            break;
        case 105:
            w.salvaConNome(0);
            break;
        case 106:
            w.aiutoContesto(kAiutoFile);
            break;
        case 107:
            w.chiudiProgramma();
            break;
        default:
            break;
    }
}

void CommonQD3::avvioInterfaccia() {
    proprietario->avvio();
    proprietario->FormResize();
}

// Closing goes ahead or is cancelled according to what salvaSeModificato returns.
bool CommonQD3::chiusuraRichiesta() { return proprietario->salvaSeModificato(); }

void CommonQD3::eseguiMenuUtilita(int tag) {
    Quarvo2Base& w = *proprietario;
    switch (tag) {
        case 550:
            importaVecchioFormato();
            break;
        case 551:
            w.archiviaLavoro();
            break;
        case 552:
            w.apriArchivioLavoro();
            break;
        case 555:
            eliminaLavoroScelto();
            break;
        case 556: {
            const std::string calc = calcolatrice();
            if (calc.empty())
                errore(kChiaveNessunaCalcolatrice);
            else if (!w.avviaProgramma(calc, {}))
                errore(kChiaveCalcolatriceNonAvviata, testoDaPercorso(calc).c_str());
            break;
        }
        case 557:
            w.avviaEditor();
            break;
        case 558: {
            // A null datiCad is treated the same as having no CAD path configured.
            const std::string cad = w.datiCad ? w.datiCad->percorsoCad : std::string();
            if (!cad.empty()) {
                w.avviaProgrammaConfigurato(cad, kChiaveCadNonTrovato);
                break;
            }
            // No CAD program named: the desktop's application for DXF drawings.
            static const std::vector<std::string> kTipiDxf = {"image/vnd.dxf", "image/x-dxf",
                                                              "application/dxf"};
            if (!w.avviaApplicazionePredefinita(kTipiDxf)) errore(kChiaveNessunCad);
            break;
        }
        case 559:
            w.apriCartellaProgramma();
            break;
        case 560:
            w.apriCartellaLavoro();
            break;
        case 561:
            w.aiutoContesto(kAiutoUtilita);
            break;
        default:
            break;
    }
}

ProgGenBase::RichiestaFile CommonQD3::richiestaFileLavoro(int chiaveTitolo, const std::string& cartella) const {
    const Quarvo2Base& w = *proprietario;
    char filtro[kLunghezzaBufferTesto];
    const std::string est = maiuscolo(w.estLavoro);
    // The filter text comes from a message template that takes the upper-case extension twice.
    leggiMessaggioBuf(kChiaveFiltroElimina, filtro, est.c_str(), est.c_str());
    // The dialog shows the description part of the filter.
    std::string descrizione = filtro;
    // Everything from the first " (" onward is dropped; if there is no " (", find returns npos and
    // substr keeps the whole text.
    descrizione = descrizione.substr(0, descrizione.find(" ("));
    return {caricaStringa(chiaveTitolo), descrizione, w.estLavoro, cartella, ""};
}

void CommonQD3::eliminaLavoroScelto() {
    Quarvo2Base& w = *proprietario;
    const ProgGenBase::RichiestaFile r =
        richiestaFileLavoro(kChiaveEliminaSezione, w.dirFileLavoro.empty() ? w.cartellaProgramma : w.dirFileLavoro);
    std::string scelto;
    if (!w.dialogoApri(r, scelto)) return;
    // The job that is currently open can never be deleted.
    if (stessoFile(scelto, w.fileLavoro)) {
        errore(kChiaveLavoroCorrente);
        return;
    }
    const int risposta =
        dialoghi().box(RichiestaBox{kChiaveConfermaElimina, titoloAvviso,
                                    leggiMessaggio(kChiaveConfermaElimina, testoDaPercorso(scelto).c_str()),
                                    Mb::YesNo | Mb::IconExclamation | Mb::DefButton2});
    if (risposta == Id::Yes) cancellaLavoro(scelto);
    // This runs whether or not the user confirmed, and the recent list is written back only when
    // aggiungiRecente returns true.
    if (w.aggiungiRecente(scelto, 0)) w.scriviRecenti();
    w.aggiornaMenuRecenti();
    w.ridisegna();
}

void CommonQD3::opzioniInSuccessione() {
    // The three option steps run one after another, and the configuration is written only once,
    // after the last of them.
    configura();
    proprietario->apriEditore(Quarvo2Base::EditoreDati::OpzioniDisegno);
    opzioniStampaRelazione();
    proprietario->scriviConfig();
}

int CommonQD3::copiaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine) {
    Quarvo2Base& w = *proprietario;
    // The source job is copied into the current job's folder and name, saved, and then
    // spostaLavoro is called with the source folder; the method always returns 1.
    copiaCartellaLavoro(cartellaOrigine, nomeOrigine, w.cartellaLavoro, w.nomeLavoro);
    w.salvaLavoro();
    w.spostaLavoro(cartellaOrigine);
    return 1;
}
