#include "frame/ProgGenBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "foundations/BaseFile.h"
#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/FileBinario.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "foundations/SovrascritturaFile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/FileLavoro.h"
#include "frame/NomeLavoro.h"
#include "frame/ProgGenBaseTesti.h"
#include "foundations/FileIni.h"

namespace {

constexpr int kChiaveSenzanome = 10578;
constexpr int kChiaveNomeFileDati = 10579;
constexpr int kChiaveApriLavoro = 10236;
constexpr int kChiaveSalvaConNome = 10237;
constexpr int kChiaveFile = 10238;
constexpr int kChiaveDatiModificati = 10396;
constexpr int kChiaveNonAperto = 29785;
constexpr int kChiaveDatiMancanti = 10399;
constexpr int kChiaveDatiNonValidi = 10400;
constexpr int kChiaveVersioneSuccessiva = 10401;
constexpr int kChiaveNomeRiservato = 11890;
constexpr int kChiavePrimoLayer = 10564;

const char* const kFileCartellaApri = "nome_dir_open";
const char* const kSegnaleChiusura = "chiusura.ok";
const char* const kSegnaleModificato = "isdirty";

std::string minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

}  // namespace

bool ugualiSenzaCase(const std::string& a, const std::string& b) { return minuscolo(a) == minuscolo(b); }

bool scriviTestoFisso(const std::string& percorso, const std::string& testo, bool conSpare) {
    FileBinario f;
    if (!f.apriScrittura(percorso)) return false;
    if (conSpare) f.scriviInt32(0);
    f.scriviTesto(testo, ProgGenBase::kLarghezzaPercorso);
    return f.chiudi();
}

bool leggiTestoFisso(const std::string& percorso, std::string& testo, bool conSpare) {
    FileBinario f;
    if (!f.apriLettura(percorso)) return false;
    if (conSpare) f.salta(4);
    return f.leggiTesto(testo, ProgGenBase::kLarghezzaPercorso);
}

ProgGenBase::ProgGenBase() : cartellaProgramma(cartellaProgrammaPredefinita()) {}

std::string ProgGenBase::nomeSenzanome() { return caricaStringa(kChiaveSenzanome); }

bool ProgGenBase::eSenzanome() const { return ugualiSenzaCase(nomeLavoro, nomeSenzanome()); }

std::string ProgGenBase::fileSegnaleModificato() const { return cartellaLavoro + kSegnaleModificato + estDati; }

void ProgGenBase::impostaPercorsiLavoro(const std::string& fileJob) {
    fileLavoro = fileJob;
    dirFileLavoro = cartellaFile(fileJob);
    nomeLavoro = nomeFile(fileJob);
    cartellaLavoro = cartellaLavoroDi(fileJob);
}

void ProgGenBase::impostaSenzanome() {
    impostaPercorsiLavoro(cartellaProgramma + nomeSenzanome() + estLavoro);
    // The untitled job's folder is the program's own: a link in its place
    // goes (never what it leads to), and a folder is made.
    if (cartellaLavoroCollegamento(cartellaLavoro)) cancellaFileLavoro(fileLavoro);
    creaPercorso(cartellaLavoro);
    // The job file exists so that the job can be picked in a file dialog.
    if (!esisteFile(fileLavoro)) {
        creaFileVuoto(fileLavoro);
    }
}

void ProgGenBase::impostaAmbiente() {
    cartellaLibreria = cartellaProgramma + "Library/";
    caricaTitoliBox();
    for (std::size_t i = 0; i < nomiLayer.size(); ++i)
        nomiLayer[i] = caricaStringa(kChiavePrimoLayer + static_cast<int>(i));
}

namespace {

constexpr int kChiaveNonFileLavoro = 31858;
constexpr int kChiaveInUsoInvariato = 31859;
constexpr int kChiaveNuovoSenzanome = 31860;

// Gathers the plain messages said while a job is read (questions are still
// asked at once), so that a job, read or refused, is told in one box.
class RaccoltaMessaggi : public Dialoghi {
public:
    RaccoltaMessaggi() : reale(installaDialoghi(this)) {}
    ~RaccoltaMessaggi() override { installaDialoghi(reale); }
    RaccoltaMessaggi(const RaccoltaMessaggi&) = delete;
    RaccoltaMessaggi& operator=(const RaccoltaMessaggi&) = delete;

    int box(const RichiestaBox& r) override {
        if ((r.flags & Mb::ButtonsMask) != Mb::Ok) return reale->box(r);
        raccolti.push_back(r);
        return Id::Ok;
    }
    void erroreInterno(int livello, const std::string& testo) override { reale->erroreInterno(livello, testo); }

    // The messages of a job that was read, in one box: each names the file
    // and what was wrong with it, one after the other.
    void mostra() {
        if (!raccolti.empty()) reale->box(raccolti.size() == 1 ? raccolti.front() : riunite());
        raccolti.clear();
    }
    // One box for a job that was refused: what its readers saw (or, when
    // none said it, what the version word tells) and what the program did.
    void mostraRifiuto(int r, const std::string& fileLavoro, int conseguenza) {
        RichiestaBox b = riunite();
        int chiave = b.chiave;
        std::string testo = b.testo;
        raccolti.clear();
        if (testo.empty()) {
            const float v = versioneDatiLetta;
            chiave = r != 0 ? kChiaveDatiMancanti
                     : !(v >= kVersioneDatiMinima && v <= kVersioneDatiMassima) ? kChiaveNonFileLavoro
                     : v > versioneDati ? kChiaveVersioneSuccessiva
                                        : kChiaveDatiNonValidi;
            testo = leggiMessaggio(chiave, testoDaPercorso(fileLavoro).c_str());
        }
        testo += "\n" + leggiMessaggio(conseguenza, testoDaPercorso(fileLavoro).c_str());
        reale->box(RichiestaBox{chiave, b.titolo, testo, b.flags});
    }

private:
    // The messages gathered as one box: the key of the first, their texts a
    // line each, an error's title and icon when one of them is an error.
    RichiestaBox riunite() const {
        RichiestaBox b{raccolti.empty() ? 0 : raccolti.front().chiave, titoloAvviso, "",
                       Mb::Ok | Mb::IconExclamation};
        for (const RichiestaBox& r : raccolti) {
            if (!b.testo.empty()) b.testo += "\n";
            b.testo += testoBox(r);
            if ((r.flags & Mb::IconMask) == Mb::IconHand) {
                b.flags = Mb::Ok | Mb::IconHand;
                b.titolo = r.titolo;
            }
        }
        return b;
    }

    Dialoghi* reale;
    std::vector<RichiestaBox> raccolti;
};

}  // namespace

int ProgGenBase::caricaLavoroDetto(bool allAvvio) {
    // A version word not read stays outside every version.
    versioneDatiLetta = 0.0f;
    RaccoltaMessaggi messaggi;
    const int r = caricaLavoro();
    if (r > 0)
        messaggi.mostra();
    else
        messaggi.mostraRifiuto(r, fileLavoro, allAvvio ? kChiaveNuovoSenzanome : kChiaveInUsoInvariato);
    return r;
}

void ProgGenBase::avvio() {
    // Saves of an earlier run cut short (the configuration, the defaults
    // files, the settings) leave their temporary files in the program folder.
    rimuoviTemporaneiOrfani(cartellaProgramma);
    fileConfig = cartellaProgramma + "Dati_cfg" + estDati;
    configDefault();
    if (!leggiConfig()) {
        configDefault();
        // A file refused for its size was named; the program runs on the
        // defaults and asks for no settings: the file is someone's.
        if (!fileOltreMisura(fileConfig, kMassimoFileConfig)) configInSuccessione();
    }
    scriviConfig();
    applicaConfig();
    dopoConfig();

    // The untitled job of a previous run goes.
    impostaPercorsiLavoro(cartellaProgramma + nomeSenzanome() + estLavoro);
    eliminaLavoro(fileLavoro);

    std::string candidato;
    const bool letto = leggiUltimoLavoro(candidato) == 1;
    const std::string parametro = FileIni(fileIni).leggiStringa("PARAMWINMAIN", "par");
    if (!parametro.empty()) candidato = parametro;

    const bool chiusoInOrdine = verificaFileSegnale(kSegnaleChiusura) != 0;
    bool riapribile = esisteFile(candidato) && chiusoInOrdine;
    if (riapribile && esisteNonRegolare(candidato)) {
        segnalaFileNonRegolare(candidato);
        riapribile = false;
    }
    if (riapribile && !percorsoMemorizzabile(candidato)) riapribile = false;
    if (riapribile && !nomeLavoroAmmesso(candidato)) riapribile = false;
    if (riapribile && !cartellaLavoroAmmessa(cartellaLavoroDi(candidato), kChiaveCartellaLavoroNonAperta))
        riapribile = false;
    creaFileSegnale(kSegnaleChiusura);

    const bool noto = letto || !ugualiSenzaCase(candidato, nomeSenzanome());
    if (noto && riapribile) {
        impostaPercorsiLavoro(candidato);
        creaPercorso(cartellaLavoro);
        inizializzaLavoro();
        azzeraDati();
        const int r = caricaLavoroDetto(true);
        if (r < 1) {
            cancellaModificato();
            nuovoLavoro();
            salvaLavoro();
        }
    } else {
        lavoroPresente = 1;
        impostaSenzanome();
        aggiornaTitolo();
        inizializzaLavoro();
        salvaLavoro();
    }

    applicaStatoFinestra(statoFinestraAvvio());

    aggiornaTitolo();
    aggiornaComandi();
    avviato = 1;
}

ProgGenBase::StatoFinestra ProgGenBase::statoFinestraAvvio() const {
    FileIni ini(fileIni);
    StatoFinestra s = statoFinestra();
    s.stato = ini.leggiIntero("DIMWIN", "Winstato", s.stato);
    if (s.stato == 0) {
        s.top = ini.leggiIntero("DIMWIN", "x", s.top);
        s.left = ini.leggiIntero("DIMWIN", "y", s.left);
        s.altezza = ini.leggiIntero("DIMWIN", "cy", s.altezza);
        s.larghezza = ini.leggiIntero("DIMWIN", "cx", s.larghezza);
    }
    return s;
}

void ProgGenBase::nuovoLavoro() {
    if (salvaSeModificato()) {
        const std::string vecchiaCartella = cartellaLavoro;
        const bool eraSenzanome = eSenzanome();
        lavoroPresente = 1;
        cambioCartellaLavoro(vecchiaCartella);
        // A new job over the untitled one starts from an empty folder.
        if (eraSenzanome) eliminaLavoro(fileLavoro);
        impostaSenzanome();
        aggiornaTitolo();
        inizializzaLavoro();
        cancellaModificato();
    }
    aggiornaComandi();
    ridisegna();
}

void ProgGenBase::apriLavoro(const std::string* percorso) {
    if (!salvaSeModificato()) {
        aggiornaComandi();
        return;
    }
    const std::string fileCartellaApri = cartellaProgramma + kFileCartellaApri + estDati;
    for (;;) {
        const std::string vecchioFile = fileLavoro;
        const bool eraSenzanome = eSenzanome();
        std::string scelto;
        if (percorso) {
            scelto = *percorso;
        } else {
            std::string iniziale;
            // Before any choice in this dialog: where the last job is (the
            // program folder holds no job of the user's).
            if (!leggiTestoFisso(fileCartellaApri, iniziale, false) || esisteCartella(iniziale) != 1)
                iniziale = cartellaNuoviLavori();
            const RichiestaFile r{caricaStringa(kChiaveApriLavoro),
                                  caricaStringa(kChiaveNomeFileDati) + " " + nomeProgramma, estLavoro, iniziale, ""};
            if (!dialogoApri(r, scelto)) {
                aggiornaComandi();
                return;
            }
            scriviTestoFisso(fileCartellaApri, cartellaFile(scelto), false);
        }
        // Only a regular file names a job; a path that a record file could
        // not hold whole is refused before anything changes.
        if (esisteNonRegolare(scelto)) {
            segnalaFileNonRegolare(scelto);
            if (percorso) break;
            continue;
        }
        // A work folder that is a link leads out of the job: nothing is read
        // through it, and the job in use stays.
        if (!percorsoMemorizzabile(scelto) || !nomeLavoroAmmesso(scelto) ||
            !cartellaLavoroAmmessa(cartellaLavoroDi(scelto), kChiaveCartellaLavoroNonAperta)) {
            if (percorso) break;
            continue;
        }
        const std::string vecchiaCartella = cartellaLavoro;
        const int vecchioPresente = lavoroPresente;
        conservaDatiLavoro();
        impostaPercorsiLavoro(scelto);
        // The job objects are reset before every load.
        azzeraDati();
        const int r = caricaLavoroDetto(false);
        if (r > 0) {
            scartaDatiConservati();
            cambioCartellaLavoro(vecchiaCartella);
            aggiornaTitolo();
            cambioCartellaLavoro(cartellaLavoro);
            dopoCambioLavoro();
            scriviUltimoLavoro(scelto);
            // The untitled job goes only once another job has taken its place.
            if (eraSenzanome && !ugualiSenzaCase(vecchioFile, fileLavoro)) eliminaLavoro(vecchioFile);
            break;
        }
        impostaPercorsiLavoro(vecchioFile);
        if (ripristinaDatiLavoro()) {
            lavoroPresente = vecchioPresente;
        } else {
            azzeraDati();
            caricaLavoro();
        }
        if (percorso) break;
    }
    FormResize();
    ridisegna();
    aggiornaComandi();
}

bool ProgGenBase::salvaSeModificato() {
    if (!controllaModificato()) return true;
    const int r = dialoghi().box(RichiestaBox{kChiaveDatiModificati, titoloAvviso,
                                              leggiMessaggio(kChiaveDatiModificati),
                                              Mb::YesNoCancel | Mb::IconQuestion});
    if (r == Id::Cancel) return false;
    if (r == Id::Yes) {
        if (salva() == 0) return false;
        backupLavoro();
    }
    return true;
}

void ProgGenBase::chiudiLavoro() {
    if (salvaSeModificato()) {
        cancellaModificato();
        lavoroPresente = 0;
        ridisegna();
    }
    aggiornaComandi();
}

int ProgGenBase::salva() {
    int r;
    if (eSenzanome()) {
        r = salvaConNome(1);
    } else {
        r = salvaLavoro() ? 1 : 0;
        if (r == 1) scriviConfig();
    }
    aggiornaComandi();
    return r;
}

bool ProgGenBase::nomeValido(const std::string& percorso, const std::string& nome) {
    // The untitled job's name would be deleted with it.
    if (ugualiSenzaCase(nome, nomeSenzanome())) {
        avviso(kChiaveNomeRiservato, testoDaPercorso(nome).c_str());
        return false;
    }
    return nomeLavoroAmmesso(percorso);
}

int ProgGenBase::salvaConNome(int copiaTutto) {
    std::string scelto;
    // The untitled job lives in the program folder, no place for the user's
    // jobs: its first save starts where the last job was, else in the
    // user's documents.
    const std::string cartella = eSenzanome() ? cartellaNuoviLavori() : dirFileLavoro;
    for (;;) {
        const std::string iniziale = eSenzanome() ? std::string() : nomeLavoro;
        // The dialog would ask about the name as typed; the question is
        // asked below about the job the name really writes.
        RichiestaFile r{caricaStringa(kChiaveSalvaConNome),
                        caricaStringa(kChiaveFile) + " " + nomeProgramma, estLavoro, cartella, iniziale};
        r.chiediSovrascrittura = false;
        if (!dialogoSalva(r, scelto)) {
            aggiornaComandi();
            return 0;
        }
        // Blanks at the ends of the name are no part of it ("Trave " is
        // "Trave"). A job is its ".qvo" file: a name with a dot of its own
        // ("Ponte v1.5") takes the extension too, so that its work folder is
        // its own and not one it would share with "Ponte v1.6".
        scelto = fileLavoroDaNome(scelto, estLavoro);
        if (scelto.empty()) {
            avviso(kChiaveNomeDiSoliSpazi);
            continue;
        }
        if (!percorsoMemorizzabile(scelto) || !nomeValido(scelto, nomeFile(scelto)) ||
            !cartellaLavoroAmmessa(cartellaLavoroDi(scelto), kChiaveCartellaLavoroNonUsata))
            continue;
        // Another job of that name, its file or its work folder, is replaced
        // only on Yes; No asks for a name again.
        if (stessoFile(scelto, fileLavoro) || !lavoroSulDisco(scelto) || sovrascritturaLavoroConsentita(scelto))
            break;
    }
    const std::string vecchiaCartella = cartellaLavoro;
    const std::string vecchioNome = nomeLavoro;
    const std::string vecchioFile = fileLavoro;
    const bool eraSenzanome = eSenzanome();

    impostaPercorsiLavoro(scelto);
    if (esisteCartella(cartellaLavoro) != 1 && ::mkdir(cartellaLavoro.c_str(), 0777) != 0) {
        errore(kChiaveFileNonScrivibile, testoDaPercorso(cartellaLavoro).c_str());
        impostaPercorsiLavoro(vecchioFile);
        aggiornaComandi();
        return 0;
    }
    if (!esisteFile(fileLavoro)) {
        creaFileVuoto(fileLavoro);
    }
    scriviUltimoLavoro(fileLavoro);
    cambioCartellaLavoro(vecchiaCartella);
    aggiornaTitolo();
    cambioCartellaLavoro(cartellaLavoro);
    dopoCambioLavoro();
    bool ok = true;
    if (copiaTutto || eraSenzanome) {
        copiaLavoro(vecchiaCartella, vecchioNome);
        // Unsaved changes were in memory only: write them too.
        ok = salvaLavoro();
    } else {
        spostaLavoro(vecchiaCartella);
        ok = salvaLavoro();
    }
    if (ok && eraSenzanome) eliminaLavoro(vecchioFile);
    aggiornaComandi();
    return ok ? 1 : 0;
}

int ProgGenBase::spostaLavoro(const std::string&) { return 1; }

void ProgGenBase::copiaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine) {
    copiaCartellaLavoro(cartellaOrigine, nomeOrigine, cartellaLavoro, nomeLavoro);
}

void ProgGenBase::eliminaLavoro(const std::string& fileJob) { cancellaFileLavoro(fileJob); }

// The results of the data as they were stay in the work folder: their stamp
// ties them to those data, so no reader takes them while the job differs,
// and an edit thrown away finds them again.
void ProgGenBase::segnaModificato() { segnaModificatoInfo(); }

void ProgGenBase::segnaModificatoInfo() {
    modificato = 1;
    mostraModificato();
    if (cartellaLavoro.empty()) return;
    creaFileVuoto(fileSegnaleModificato());
}

bool ProgGenBase::controllaModificato() {
    modificato = !cartellaLavoro.empty() && esisteFile(fileSegnaleModificato()) ? 1 : 0;
    mostraModificato();
    return modificato != 0;
}

void ProgGenBase::cancellaModificato() {
    if (!cartellaLavoro.empty()) std::remove(fileSegnaleModificato().c_str());
    modificato = 0;
    mostraModificato();
}

std::string ProgGenBase::testoTitolo() const {
    char t[kLunghezzaBufferTesto];
    const std::string nome = maiuscolo(nomeProgramma);
    // One form from the first job on, start-up included.
    std::snprintf(t, sizeof t, "%s - Ver. %d.%d - %s", nome.c_str(), versioneProgramma[0], versioneProgramma[1],
                  testoDaPercorso(fileLavoro).c_str());
    return t;
}

std::string ProgGenBase::cartellaNuoviLavori() const {
    for (const std::string& p : recenti) {
        const std::string c = cartellaFile(p);
        if (!c.empty() && esisteCartella(c) == 1) return c;
    }
    return cartellaDocumenti();
}

std::string ProgGenBase::cartellaDocumenti() const {
    const char* casa = std::getenv("HOME");
    if (casa && *casa && esisteCartella(std::string(casa) + "/") == 1) return std::string(casa) + "/";
    return dirFileLavoro;
}

void ProgGenBase::aggiornaTitolo() {
    impostaTitolo(testoTitolo());
    if (aggiungiRecente(fileLavoro, 1)) scriviRecenti();
    aggiornaMenuRecenti();
}

int ProgGenBase::verificaFileSegnale(const std::string& nome) const {
    return esisteFile(cartellaProgramma + nome) ? 0 : 1;
}

void ProgGenBase::cancellaFileSegnale(const std::string& nome) { std::remove((cartellaProgramma + nome).c_str()); }

void ProgGenBase::creaFileSegnale(const std::string& nome) {
    creaPercorsoSilenzioso(cartellaProgramma);
    creaFileVuoto(cartellaProgramma + nome);
}

void ProgGenBase::chiusura() {
    FileIni ini(fileIni);
    const StatoFinestra s = statoFinestra();
    ini.scriviIntero("DIMWIN", "Winstato", s.stato);
    if (s.stato == 0) {
        ini.scriviIntero("DIMWIN", "x", s.top);
        ini.scriviIntero("DIMWIN", "y", s.left);
        ini.scriviIntero("DIMWIN", "cy", s.altezza);
        ini.scriviIntero("DIMWIN", "cx", s.larghezza);
    }
    for (auto& n : nomiLayer) n.clear();
    cancellaFileSegnale(kSegnaleChiusura);
}

// A folder no program of the desktop opened is said, as for the manual.
void ProgGenBase::apriCartellaProgramma() {
    if (!apriConDesktop(cartellaProgramma))
        errore(kChiaveNonAperto, testoDaPercorso(cartellaProgramma).c_str());
}

void ProgGenBase::apriCartellaLavoro() {
    if (!apriConDesktop(cartellaLavoro)) errore(kChiaveNonAperto, testoDaPercorso(cartellaLavoro).c_str());
}

bool ProgGenBase::dialogoApri(const RichiestaFile&, std::string&) { return false; }

bool ProgGenBase::dialogoSalva(const RichiestaFile&, std::string&) { return false; }

bool ProgGenBase::avviaProgramma(const std::string&, const std::vector<std::string>&) { return false; }

bool ProgGenBase::apriConDesktop(const std::string&) { return false; }

bool ProgGenBase::avviaApplicazionePredefinita(const std::vector<std::string>&) { return false; }

bool ProgGenBase::dialogoInfoLavoro(std::string&, std::string&) {
    funzioneNonDisponibile();
    return false;
}

// A change of letter case is a change too: the author and the notes are kept
// as typed.
int ProgGenBase::modificaInfoLavoro() {
    std::string a = autore;
    std::string n = note;
    if (!dialogoInfoLavoro(a, n)) return 1;
    if (a != autore || n != note) {
        autore = a;
        note = n;
        segnaModificatoInfo();
    }
    return 1;
}
