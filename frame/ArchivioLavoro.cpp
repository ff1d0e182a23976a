// Numbered zip backups of a job, its archive into a zip the user names, and
// the opening of such an archive as a new job.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/FileLavoro.h"
#include "frame/NomeLavoro.h"
#include "frame/ProgGenBase.h"
#include "platform/ArchivioZip.h"

namespace fs = std::filesystem;

namespace {

const char* const kCartellaBackup = "Backup/";
const char* const kNumeroBackup = "dati.nbk";
constexpr int kChiaveBackupFallito = 29780;
constexpr int kChiaveArchivioNonCreato = 29781;
constexpr int kChiaveArchivioNonAperto = 29782;
constexpr int kChiaveVoceNonAmmessa = 29783;
constexpr int kChiaveVoceCollegamento = 32442;
constexpr int kChiaveNomeNonValido = 29784;
constexpr int kChiaveTroppeVoci = 30547;
constexpr int kChiaveVoceTroppoGrande = 30548;
constexpr int kChiaveArchivioTroppoGrande = 30549;
constexpr int kChiaveDimensioneErrata = 30550;
constexpr int kChiaveTipoDiverso = 30641;
constexpr int kChiaveNomeCartellaBackup = 31986;
constexpr int kChiaveNonCartella = 31985;
constexpr int kChiaveCartellaNonCreata = 31987;
constexpr int kChiaveLavoroNonAperto = 30642;
constexpr int kChiaveCartellaCollegamento = 30643;
constexpr int kChiaveNomeFileDati = 10579;
// Above any number of backups a job can reach.
constexpr int kMassimoNumeroBackup = 999999999;
constexpr int kChiaveTitoloArchivia = 10899;
constexpr int kChiaveFiltroArchivi = 10901;
constexpr int kChiaveTitoloApriArchivio = 10902;
constexpr int kChiaveCartellaDestinazione = 10478;
constexpr int kChiaveLavoroEsistente = 10431;

std::string nomeBackup(const std::string& cartella, const std::string& nome, int numero) {
    char b[32];
    std::snprintf(b, sizeof b, "_%04d.zip", numero);
    return cartella + nome + b;
}

// The backups of the job in the folder, by the names the backups are
// written under: number and path.
std::vector<std::pair<int, std::string>> backupDelLavoro(const std::string& cartella, const std::string& nome) {
    std::vector<std::pair<int, std::string>> trovati;
    const std::string prefisso = nome + "_";
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() <= prefisso.size() + 4 || file.compare(0, prefisso.size(), prefisso) != 0 ||
            !file.ends_with(".zip"))
            continue;
        const std::string cifre = file.substr(prefisso.size(), file.size() - prefisso.size() - 4);
        if (cifre.empty() || cifre.size() > 9 || cifre.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int k = std::stoi(cifre);
        if (nomeBackup(cartella, nome, k) == cartella + file) trovati.emplace_back(k, cartella + file);
    }
    return trovati;
}

std::string senzaBarraFinale(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The busy pointer for the life of the object.
class Attesa {
public:
    explicit Attesa(ProgGenBase& w) : w_(w) { w_.puntatoreAttesa(true); }
    ~Attesa() { w_.puntatoreAttesa(false); }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    ProgGenBase& w_;
};

// The job file by its bare name, then every file directly in the work folder
// as "<work folder name>/<file>", in name order.
std::vector<VoceZip> contenutoLavoro(const ProgGenBase& w) {
    std::vector<VoceZip> voci;
    voci.push_back({w.fileLavoro, fs::path(w.fileLavoro).filename().string()});
    const std::string cartella = senzaBarraFinale(w.cartellaLavoro);
    const std::string prefisso = fs::path(cartella).filename().string() + "/";
    std::vector<std::string> nomi;
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) nomi.push_back(it->path().filename().string());
    }
    std::sort(nomi.begin(), nomi.end());
    const std::vector<std::string> esclusi = w.fileNonArchiviati();
    for (const std::string& n : nomi)
        if (std::find(esclusi.begin(), esclusi.end(), n) == esclusi.end())
            voci.push_back({w.cartellaLavoro + n, prefisso + n});
    return voci;
}

// The permission bits of the job's data file (0 when it is missing): a zip
// of the job is as private as the job.
unsigned permessiLavoro(const ProgGenBase& w) {
    struct stat st {};
    const std::string dati = w.cartellaLavoro + caricaStringa(kChiaveNomeFileDati) + w.estDati;
    return ::stat(dati.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 0777) : 0u;
}

// The message of an archive that was not opened; nothing of it was extracted.
void segnalaArchivioNonAperto(const std::string& archivio, const EstrazioneZip& e) {
    const auto n = [](std::uint64_t v) { return static_cast<unsigned long long>(v); };
    switch (e.esito) {
        case EsitoZip::VoceNonAmmessa:
            errore(kChiaveVoceNonAmmessa, testoDaPercorso(e.voce).c_str());
            break;
        case EsitoZip::VoceCollegamento:
            errore(kChiaveVoceCollegamento, testoDaPercorso(e.voce).c_str());
            break;
        case EsitoZip::TroppeVoci:
            errore(kChiaveTroppeVoci, testoDaPercorso(archivio).c_str(), n(e.valore), n(e.limiti.maxVoci));
            break;
        case EsitoZip::VoceTroppoGrande:
            errore(kChiaveVoceTroppoGrande, testoDaPercorso(e.voce).c_str(),
                   testoDaPercorso(archivio).c_str(), n(e.valore), n(e.limiti.maxByteVoce));
            break;
        case EsitoZip::TroppoGrande:
            errore(kChiaveArchivioTroppoGrande, testoDaPercorso(archivio).c_str(), n(e.limiti.maxByteTotali));
            break;
        case EsitoZip::TipoDiverso:
            errore(kChiaveTipoDiverso, testoDaPercorso(e.voce).c_str());
            break;
        case EsitoZip::NomeCartella:
            errore(kChiaveNomeCartellaBackup, testoDaPercorso(e.voce).c_str());
            break;
        case EsitoZip::DimensioneErrata:
            errore(kChiaveDimensioneErrata, testoDaPercorso(e.voce).c_str(),
                   testoDaPercorso(archivio).c_str(), n(e.valore));
            break;
        default:
            errore(kChiaveArchivioNonAperto, e.motivo.c_str());
            break;
    }
}

}  // namespace

bool ProgGenBase::backupLavoro() {
    const std::string cartella = cartellaLavoro + kCartellaBackup;
    // The backups live in the job's own folder: a link there (or in the work
    // folder's place) leads elsewhere, where no backup is written and none
    // deleted.
    const auto collegamento = [](const std::string& c) {
        if (!cartellaLavoroCollegamento(c)) return false;
        errore(kChiaveBackupFallito, leggiMessaggio(kChiaveCartellaCollegamento, testoDaPercorso(c).c_str()).c_str());
        return true;
    };
    if (collegamento(cartellaLavoro)) return false;
    std::error_code ec;
    fs::create_directories(cartella, ec);
    if (collegamento(cartella)) return false;
    if (esisteCartella(cartella) != 1) {
        // Said with its reason: a file (or anything else) holds the folder's
        // name, or the folder could not be made.
        const std::string nome = testoDaPercorso(cartella);
        const bool occupato = ::access(senzaBarraFinale(cartella).c_str(), F_OK) == 0;
        errore(kChiaveBackupFallito, occupato ? leggiMessaggio(kChiaveNonCartella, nome.c_str()).c_str()
                                              : leggiMessaggio(kChiaveCartellaNonCreata, nome.c_str()).c_str());
        return false;
    }
    const std::string fileNumero = cartellaLavoro + kNumeroBackup;
    int n = 0;
    {
        FileBinario f;
        if (f.apriLettura(fileNumero)) n = f.int32();
    }
    const auto esistenti = backupDelLavoro(cartella, nomeLavoro);
    // A number no run of saves reaches (a damaged or hostile file) goes on
    // after the last backup there is, rather than overflowing.
    if (n < 0 || n >= kMassimoNumeroBackup) {
        n = 0;
        for (const auto& [k, file] : esistenti) n = std::max(n, k);
    }
    n += 1;
    {
        FileBinario f;
        bool scritto = f.apriScrittura(fileNumero);
        if (scritto) {
            f.scriviInt32(n);
            scritto = f.chiudi();
        }
        if (!scritto) {
            errore(kChiaveBackupFallito, testoDaPercorso(fileNumero).c_str());
            return false;
        }
    }
    const std::string zipNuovo = nomeBackup(cartella, nomeLavoro, n);
    std::string motivo;
    bool fatto;
    {
        Attesa attesa(*this);
        fatto = scriviZip(zipNuovo, contenutoLavoro(*this), motivo, permessiLavoro(*this));
    }
    if (!fatto) {
        errore(kChiaveBackupFallito, motivo.c_str());
        return false;
    }
    // Only now that the new one is complete do the oldest go: every backup
    // of the job numbered n - numBackup or below, looked for among the
    // folder's files (a count read from the job never sets how long this takes).
    const int tenuti = std::max(numBackup, 1);
    for (const auto& [k, vecchio] : esistenti)
        if (k <= n - tenuti) std::remove(vecchio.c_str());
    return true;
}

bool ProgGenBase::archiviaLavoro() {
    const RichiestaFile r{caricaStringa(kChiaveTitoloArchivia), caricaStringa(kChiaveFiltroArchivi), ".zip",
                          cartellaProgramma, nomeLavoro + ".zip"};
    std::string scelto;
    if (!dialogoSalva(r, scelto)) return false;
    // The configuration travels with the job.
    if (::access(fileConfig.c_str(), F_OK) == 0) {
        const std::string copia = cartellaLavoro + fs::path(fileConfig).filename().string();
        if (copiaFile(fileConfig, copia) != 1) {
            errore(kChiaveArchivioNonCreato, testoDaPercorso(copia).c_str());
            return false;
        }
    }
    std::string motivo;
    bool fatto;
    {
        Attesa attesa(*this);
        fatto = scriviZip(scelto, contenutoLavoro(*this), motivo, permessiLavoro(*this));
    }
    if (!fatto) errore(kChiaveArchivioNonCreato, motivo.c_str());
    return fatto;
}

bool ProgGenBase::apriArchivioLavoro() {
    // The job in use first: its unsaved changes are saved or given up before
    // anything is extracted (an archive may replace its very folder).
    if (!salvaSeModificato()) return false;
    const RichiestaFile r{caricaStringa(kChiaveTitoloApriArchivio), caricaStringa(kChiaveFiltroArchivi), ".zip",
                          cartellaProgramma, ""};
    std::string archivio;
    if (!dialogoApri(r, archivio)) return false;
    std::string d;
    if (!dialogoCartella(kChiaveCartellaDestinazione, cartellaProgramma, d)) return false;
    if (d.empty() || d.back() != '/') d += '/';
    // The job the archive becomes: the archive's name, or the name typed,
    // by the rule of every job name (no blanks at its ends, the extension
    // once). Another job of that name on disk, its file or its work folder,
    // is replaced only on Yes; No asks for another name.
    const auto fileDelNome = [&](const std::string& n) {
        const std::string f = fileLavoroDaNome(d + n, estLavoro);
        if (f.empty() || n.find('/') != std::string::npos || nomeFile(f) == "." || nomeFile(f) == "..") {
            errore(kChiaveNomeNonValido, testoDaPercorso(n).c_str());
            return std::string();
        }
        return f;
    };
    std::string nome = fs::path(archivio).stem().string();
    std::string job = fileDelNome(nome);
    while (job.empty() || (lavoroSulDisco(job) && !sovrascritturaLavoroConsentita(job, kChiaveLavoroEsistente))) {
        if (!job.empty()) nome = nomeFile(job);
        if (!dialogoNome(nome)) return false;
        job = fileDelNome(nome);
    }
    // A name the open would refuse is refused before anything is extracted.
    if (!percorsoMemorizzabile(job) || !nomeLavoroAmmesso(job)) return false;
    const std::string lavoro = cartellaLavoroDi(job);
    // Nothing is extracted through a link in the work folder's place.
    if (cartellaLavoroCollegamento(lavoro)) {
        errore(kChiaveArchivioNonAperto, leggiMessaggio(kChiaveCartellaCollegamento, testoDaPercorso(lavoro).c_str()).c_str());
        return false;
    }
    EstrazioneZip estrazione;
    // The backups' folder name is the job's own: a file of that name would
    // stop every later backup.
    estrazione.nomiCartelle = {std::string(kCartellaBackup, std::strlen(kCartellaBackup) - 1)};
    bool estratto;
    {
        Attesa attesa(*this);
        estratto = estraiZipPiatto(archivio, lavoro, estrazione);
    }
    if (!estratto) {
        segnalaArchivioNonAperto(archivio, estrazione);
        return false;
    }
    {
        FileBinario f;
        if (!f.apriScrittura(job) || !f.chiudi()) {
            errore(kChiaveArchivioNonAperto, testoDaPercorso(job).c_str());
            return false;
        }
    }
    // The question about the job in use was answered above.
    cancellaModificato();
    apriLavoro(&job);
    // The open refused the job it found (and said why): the archive did not
    // give a job.
    if (fileLavoro != job) {
        errore(kChiaveLavoroNonAperto, testoDaPercorso(lavoro).c_str());
        return false;
    }
    return true;
}
