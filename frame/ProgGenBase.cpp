#include "frame/ProgGenBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "foundations/BaseFile.h"
#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/FileBinario.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/FileLavoro.h"
#include "frame/NomeLavoro.h"
#include "platform/FileIni.h"

float versioneConfig = 5.3f;

namespace {

constexpr int kChiaveSenzanome = 10578;
constexpr int kChiaveNomeFileDati = 10579;
constexpr int kChiaveApriLavoro = 10236;
constexpr int kChiaveSalvaConNome = 10237;
constexpr int kChiaveFile = 10238;
constexpr int kChiaveDatiModificati = 10396;
constexpr int kChiaveDatiMancanti = 10399;
constexpr int kChiaveDatiNonValidi = 10400;
constexpr int kChiaveVersioneSuccessiva = 10401;
constexpr int kChiaveEditorNonTrovato = 10341;
constexpr int kChiaveFileNonTrovato = 10344;
constexpr int kChiaveAvvioFallito = 29441;
constexpr int kChiaveNessunEditor = 29442;
constexpr int kTipoEditorInterno = 3;
constexpr int kChiaveNomeRiservato = 11890;
constexpr int kChiavePrimoLayer = 10564;
constexpr int kVersioneConfigFrame = 126;
constexpr std::int16_t kTrailerConfig = 12;

const char* const kFileUltimo = "Prec_nom";
const char* const kFileRecenti = "List_Prec";
const char* const kFileCartellaApri = "nome_dir_open";
const char* const kSegnaleChiusura = "chiusura.ok";
const char* const kSegnaleModificato = "isdirty";
const char* const kEstensioneCartellaLavoro = ".lav/";

std::string minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool ugualiSenzaCase(const std::string& a, const std::string& b) { return minuscolo(a) == minuscolo(b); }

std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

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

}  // namespace

ProgGenBase::ProgGenBase() : cartellaProgramma(cartellaProgrammaPredefinita()) {}

std::string ProgGenBase::nomeSenzanome() { return caricaStringa(kChiaveSenzanome); }

bool ProgGenBase::eSenzanome() const { return ugualiSenzaCase(nomeLavoro, nomeSenzanome()); }

std::string ProgGenBase::fileSegnaleModificato() const { return cartellaLavoro + kSegnaleModificato + estDati; }

void ProgGenBase::impostaPercorsiLavoro(const std::string& fileJob) {
    fileLavoro = fileJob;
    dirFileLavoro = cartellaFile(fileJob);
    nomeLavoro = nomeFile(fileJob);
    cartellaLavoro = dirFileLavoro + nomeLavoro + kEstensioneCartellaLavoro;
}

void ProgGenBase::impostaSenzanome() {
    impostaPercorsiLavoro(cartellaProgramma + nomeSenzanome() + estLavoro);
    creaPercorso(cartellaLavoro);
    // The job file exists so that the job can be picked in a file dialog.
    if (!esisteFile(fileLavoro)) {
        if (std::FILE* f = std::fopen(fileLavoro.c_str(), "wb")) std::fclose(f);
    }
}

void ProgGenBase::impostaAmbiente() {
    cartellaLibreria = cartellaProgramma + "Library/";
    caricaTitoliBox();
    for (std::size_t i = 0; i < nomiLayer.size(); ++i)
        nomiLayer[i] = caricaStringa(kChiavePrimoLayer + static_cast<int>(i));
}

void ProgGenBase::avvisoCaricamento(int r) {
    if (r == 0)
        avviso(versioneDatiLetta > versioneDati ? kChiaveVersioneSuccessiva : kChiaveDatiNonValidi);
    else
        avviso(kChiaveDatiMancanti);
}

void ProgGenBase::avvio() {
    // Saves of an earlier run cut short (the configuration, the defaults
    // files, the settings) leave their temporary files in the program folder.
    rimuoviTemporaneiOrfani(cartellaProgramma);
    fileConfig = cartellaProgramma + "Dati_cfg" + estDati;
    configDefault();
    if (!leggiConfig()) {
        configDefault();
        configInSuccessione();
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
        errore(kChiaveFileNonRegolare, testoDaPercorso(candidato).c_str());
        riapribile = false;
    }
    if (riapribile && !percorsoMemorizzabile(candidato)) riapribile = false;
    if (riapribile && !nomeLavoroAmmesso(candidato)) riapribile = false;
    creaFileSegnale(kSegnaleChiusura);

    const bool noto = letto || !ugualiSenzaCase(candidato, nomeSenzanome());
    if (noto && riapribile) {
        impostaPercorsiLavoro(candidato);
        creaPercorso(cartellaLavoro);
        inizializzaLavoro();
        azzeraDati();
        const int r = caricaLavoro();
        if (r < 1) {
            avvisoCaricamento(r);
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

    FileIni ini(fileIni);
    StatoFinestra s = statoFinestra();
    s.stato = ini.leggiIntero("DIMWIN", "Winstato", s.stato);
    if (s.stato == 0) {
        s.top = ini.leggiIntero("DIMWIN", "x", s.top);
        s.left = ini.leggiIntero("DIMWIN", "y", s.left);
        s.altezza = ini.leggiIntero("DIMWIN", "cy", s.altezza);
        s.larghezza = ini.leggiIntero("DIMWIN", "cx", s.larghezza);
    }
    applicaStatoFinestra(s);

    aggiornaTitolo();
    aggiornaComandi();
    avviato = 1;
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
            if (!leggiTestoFisso(fileCartellaApri, iniziale, false) || esisteCartella(iniziale) != 1)
                iniziale = cartellaProgramma;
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
            errore(kChiaveFileNonRegolare, testoDaPercorso(scelto).c_str());
            if (percorso) break;
            continue;
        }
        if (!percorsoMemorizzabile(scelto) || !nomeLavoroAmmesso(scelto)) {
            if (percorso) break;
            continue;
        }
        const std::string vecchiaCartella = cartellaLavoro;
        const int vecchioPresente = lavoroPresente;
        conservaDatiLavoro();
        impostaPercorsiLavoro(scelto);
        // The job objects are reset before every load.
        azzeraDati();
        const int r = caricaLavoro();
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
        avvisoCaricamento(r);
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
    for (;;) {
        const std::string iniziale = eSenzanome() ? std::string() : nomeLavoro;
        const RichiestaFile r{caricaStringa(kChiaveSalvaConNome),
                              caricaStringa(kChiaveFile) + " " + nomeProgramma, estLavoro, dirFileLavoro, iniziale};
        if (!dialogoSalva(r, scelto)) {
            aggiornaComandi();
            return 0;
        }
        if (estensioneFile(scelto).empty()) scelto += estLavoro;
        if (percorsoMemorizzabile(scelto) && nomeValido(scelto, nomeFile(scelto))) break;
    }
    const std::string vecchiaCartella = cartellaLavoro;
    const std::string vecchioNome = nomeLavoro;
    const std::string vecchioFile = fileLavoro;
    const bool eraSenzanome = eSenzanome();

    impostaPercorsiLavoro(scelto);
    if (esisteCartella(cartellaLavoro) != 1 && ::mkdir(cartellaLavoro.c_str(), 0777) != 0) {
        errore(kChiaveFileNonScrivibile, cartellaLavoro.c_str());
        impostaPercorsiLavoro(vecchioFile);
        aggiornaComandi();
        return 0;
    }
    if (!esisteFile(fileLavoro)) {
        if (std::FILE* f = std::fopen(fileLavoro.c_str(), "wb")) std::fclose(f);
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

void ProgGenBase::segnaModificato() {
    modificato = 1;
    if (cartellaLavoro.empty()) return;
    if (std::FILE* f = std::fopen(fileSegnaleModificato().c_str(), "wb")) std::fclose(f);
    risultatiSuperati();
}

bool ProgGenBase::controllaModificato() {
    modificato = !cartellaLavoro.empty() && esisteFile(fileSegnaleModificato()) ? 1 : 0;
    return modificato != 0;
}

void ProgGenBase::cancellaModificato() {
    if (!cartellaLavoro.empty()) std::remove(fileSegnaleModificato().c_str());
    modificato = 0;
}

std::string ProgGenBase::testoTitolo() const {
    char t[kLunghezzaBufferTesto];
    const std::string nome = maiuscolo(nomeProgramma);
    if (avviato)
        std::snprintf(t, sizeof t, "%s - Ver. %d.%d - %s", nome.c_str(), versioneProgramma[0], versioneProgramma[1],
                      testoDaPercorso(fileLavoro).c_str());
    else
        std::snprintf(t, sizeof t, "%s - %s", nome.c_str(), testoDaPercorso(fileLavoro).c_str());
    return t;
}

void ProgGenBase::aggiornaTitolo() {
    impostaTitolo(testoTitolo());
    if (aggiungiRecente(fileLavoro, 1)) scriviRecenti();
    aggiornaMenuRecenti();
}

int ProgGenBase::leggiUltimoLavoro(std::string& percorso) {
    if (leggiTestoFisso(cartellaProgramma + kFileUltimo + estDati, percorso, true)) return 1;
    percorso = nomeSenzanome();
    return 0;
}

void ProgGenBase::scriviUltimoLavoro(const std::string& percorso) {
    scriviTestoFisso(cartellaProgramma + kFileUltimo + estDati, percorso, true);
}

void ProgGenBase::leggiRecenti() {
    recenti.clear();
    FileBinario f;
    if (!f.apriLettura(cartellaProgramma + kFileRecenti + estDati)) return;
    std::int16_t n = 0;
    if (!f.leggiInt16(n) || n < 1 || n > kMaxRecenti) return;
    for (int i = 0; i < n; ++i) {
        std::string p;
        if (!f.leggiTesto(p, kLarghezzaPercorso)) break;
        if (esisteFile(p)) recenti.push_back(p);
    }
}

void ProgGenBase::scriviRecenti() {
    FileBinario f;
    if (!f.apriScrittura(cartellaProgramma + kFileRecenti + estDati)) return;
    f.scriviInt16(static_cast<std::int16_t>(recenti.size()));
    for (const auto& p : recenti) f.scriviTesto(p, kLarghezzaPercorso);
    f.chiudi();
}

int ProgGenBase::aggiungiRecente(const std::string& percorso, int flag) {
    if (ugualiSenzaCase(nomeFile(percorso), nomeSenzanome())) return 0;
    const auto trovato = std::find_if(recenti.begin(), recenti.end(),
                                      [&](const std::string& p) { return ugualiSenzaCase(p, percorso); });
    if (flag == 1) {
        if (trovato != recenti.end()) recenti.erase(trovato);
        recenti.insert(recenti.begin(), percorso.substr(0, kLarghezzaPercorso - 2));
        if (recenti.size() > static_cast<std::size_t>(kMaxRecenti)) recenti.resize(kMaxRecenti);
    } else if (trovato != recenti.end()) {
        recenti.erase(trovato);
    }
    std::vector<std::string> unici;
    for (const auto& p : recenti) {
        if (std::none_of(unici.begin(), unici.end(), [&](const std::string& u) { return ugualiSenzaCase(u, p); }))
            unici.push_back(p);
    }
    recenti = std::move(unici);
    return 1;
}

std::array<ProgGenBase::VoceMenuRecente, ProgGenBase::kMaxRecenti> ProgGenBase::riempiMenuRecenti() const {
    std::array<VoceMenuRecente, kMaxRecenti> voci;
    for (int i = 0; i < kMaxRecenti; ++i) voci[i].tag = i + 1;
    int k = 0;
    for (std::size_t j = 0; j < recenti.size(); ++j) {
        if (ugualiSenzaCase(recenti[j], fileLavoro)) continue;
        ++k;
        if (k > kMaxVociMenuRecenti) break;
        char t[kLunghezzaBufferTesto];
        std::snprintf(t, sizeof t, "&%d) %s", k, recenti[j].c_str());
        voci[j].testo = t;
        voci[j].visibile = true;
        voci[j].abilitata = true;
    }
    return voci;
}

void ProgGenBase::apriRecente(int tag) {
    if (tag < 1 || tag > static_cast<int>(recenti.size())) return;
    const std::string percorso = recenti[static_cast<std::size_t>(tag - 1)];
    apriLavoro(&percorso);
}

int ProgGenBase::verificaFileSegnale(const std::string& nome) const {
    return esisteFile(cartellaProgramma + nome) ? 0 : 1;
}

void ProgGenBase::cancellaFileSegnale(const std::string& nome) { std::remove((cartellaProgramma + nome).c_str()); }

void ProgGenBase::creaFileSegnale(const std::string& nome) {
    creaPercorsoSilenzioso(cartellaProgramma);
    if (std::FILE* f = std::fopen((cartellaProgramma + nome).c_str(), "wb")) std::fclose(f);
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

void ProgGenBase::configDefault() {
    percorsoEditor.clear();
    testoRiservato.clear();
    dirFileLavoro.clear();
    righePerPagina = 64;
    margineNumPagina = 47;
    inserisciNumPagina = 0;
    primaPagina = 1;
    margineSinistro = 3;
    tipoEditor = 3;
    interoRiservato = 0;
    numBackup = 10;
}

bool ProgGenBase::scriviConfig() {
    FileBinario f;
    bool ok = f.apriScrittura(fileConfig);
    if (ok) {
        f.scriviFloat32(versioneConfig);
        f.scriviInt32(kVersioneConfigFrame);
        scriviPercorsoProgramma(f, percorsoEditor);
        f.scriviTesto(testoRiservato, kLarghezzaPercorso);
        f.scriviTesto(dirFileLavoro, kLarghezzaPercorso);
        f.scriviInt32(righePerPagina);
        f.scriviInt32(margineNumPagina);
        f.scriviByte(inserisciNumPagina);
        f.scriviInt32(primaPagina);
        f.scriviInt32(margineSinistro);
        f.scriviInt32(tipoEditor);
        f.scriviInt32(interoRiservato);
        scriviConfigProgramma(f);
        f.scriviInt32(numBackup);
        f.scriviInt16(kTrailerConfig);
        ok = f.chiudi();
    }
    if (!ok) errore(kChiaveFileNonScrivibile, fileConfig.c_str());
    return ok;
}

bool ProgGenBase::leggiConfig() {
    FileBinario f;
    if (!f.apriLettura(fileConfig)) return false;
    float v = 0;
    if (!f.leggiFloat32(v) || v != versioneConfig) return false;
    const std::int32_t versione = f.int32();
    f.leggiTesto(percorsoEditor, kLarghezzaPercorso);
    f.leggiTesto(testoRiservato, kLarghezzaPercorso);
    f.leggiTesto(dirFileLavoro, kLarghezzaPercorso);
    righePerPagina = f.int32();
    margineNumPagina = f.int32();
    f.leggiByte(inserisciNumPagina);
    primaPagina = f.int32();
    margineSinistro = f.int32();
    tipoEditor = f.int32();
    interoRiservato = f.int32();
    leggiConfigProgramma(f);
    if (versione > 124) numBackup = f.int32();
    if (versione < 126) tipoEditor = 3;
    std::int16_t trailer = 0;
    return f.leggiInt16(trailer) && trailer == kTrailerConfig;
}

void ProgGenBase::apriInEditor(const std::string& file) {
    if (!percorsoEditor.empty() && !esisteFile(percorsoEditor)) {
        errore(kChiaveEditorNonTrovato);
        return;
    }
    if (!esisteFile(file)) {
        errore(kChiaveFileNonTrovato);
        return;
    }
    if (percorsoEditor.empty())
        apriConDesktop(file);
    else if (!avviaProgramma(percorsoEditor, {file}))
        errore(kChiaveAvvioFallito, percorsoEditor.c_str());
}

void ProgGenBase::apriRelazioneInEditor(const std::string& file) {
    if (tipoEditor == kTipoEditorInterno && apriEditorInterno(file)) return;
    apriInEditor(file);
}

void ProgGenBase::avviaEditor() {
    if (tipoEditor == kTipoEditorInterno && apriEditorInterno()) return;
    if (tipoEditor != kTipoEditorInterno && !percorsoEditor.empty()) {
        avviaProgrammaConfigurato(percorsoEditor, kChiaveEditorNonTrovato);
        return;
    }
    // The reports are RTF documents; a plain text editor will do without one.
    static const std::vector<std::string> kTipiDocumento = {"text/rtf", "application/rtf", "text/plain"};
    if (!avviaApplicazionePredefinita(kTipiDocumento)) errore(kChiaveNessunEditor);
}

bool ProgGenBase::avviaProgrammaConfigurato(const std::string& programma, int chiaveNonTrovato) {
    if (!esisteFile(programma)) {
        errore(chiaveNonTrovato);
        return false;
    }
    if (avviaProgramma(programma, {})) return true;
    errore(kChiaveAvvioFallito, programma.c_str());
    return false;
}

void ProgGenBase::apriCartellaProgramma() { apriConDesktop(cartellaProgramma); }

void ProgGenBase::apriCartellaLavoro() { apriConDesktop(cartellaLavoro); }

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
        segnaModificato();
    }
    return 1;
}
