#include "platform/ArchivioZip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>

#include "foundations/Cp1252.h"
#include "foundations/ErroriSistema.h"
#include "foundations/FileBinario.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Messaggi.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kTipoFile = 0170000;
constexpr unsigned kTipoLink = 0120000;
constexpr unsigned kTipoCartella = 0040000;

constexpr int kChiaveNonZip = 30630;
constexpr int kChiaveZipDanneggiato = 30631;
constexpr int kChiaveDatiCompressiDanneggiati = 30632;
constexpr int kChiaveCompressioneNonSupportata = 30633;
constexpr int kChiaveZipCifrato = 30634;
constexpr int kChiaveErroreZipGenerico = 30635;
constexpr int kChiaveNonFileRegolare = 30628;
constexpr int kChiaveZipTroppoGrande = 31850;

// The Italian text of a libzip error: its own for the common ones, the
// system's (testoErroreSistema) for a failed read or write.
std::string testoErroreZip(const zip_error_t* e) {
    const int codice = zip_error_code_zip(e);
    switch (codice) {
        case ZIP_ER_NOZIP: return leggiMessaggio(kChiaveNonZip);
        case ZIP_ER_INCONS:
        case ZIP_ER_EOF: return leggiMessaggio(kChiaveZipDanneggiato);
        case ZIP_ER_CRC:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA: return leggiMessaggio(kChiaveDatiCompressiDanneggiati);
        case ZIP_ER_COMPNOTSUPP: return leggiMessaggio(kChiaveCompressioneNonSupportata);
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return leggiMessaggio(kChiaveZipCifrato);
        case ZIP_ER_MEMORY: return testoErroreSistema(ENOMEM);
        case ZIP_ER_EXISTS: return testoErroreSistema(EEXIST);
        case ZIP_ER_NOENT: return testoErroreSistema(ENOENT);
        case ZIP_ER_RDONLY: return testoErroreSistema(EROFS);
        default: break;
    }
    const int sistema = zip_error_code_system(e);
    if (zip_error_system_type(e) == ZIP_ET_SYS && sistema != 0) return testoErroreSistema(sistema);
    return leggiMessaggio(kChiaveErroreZipGenerico, codice);
}

std::string erroreZip(zip_t* z) { return testoErroreZip(zip_get_error(z)); }

std::string erroreApertura(int codice) {
    zip_error_t e;
    zip_error_init_with_code(&e, codice);
    std::string testo = testoErroreZip(&e);
    zip_error_fini(&e);
    return testo;
}

std::string erroreSistema(const std::string& chi, int codice) { return chi + ": " + testoErroreSistema(codice); }

struct ChiudiZip {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};

std::string ultimoComponente(const std::string& nome) {
    const std::size_t p = nome.find_last_of("/\\");
    return p == std::string::npos ? nome : nome.substr(p + 1);
}

// The bytes of the zip libzip wrote into the memory source.
bool leggiSorgente(zip_source_t* s, std::string& dati) {
    if (zip_source_open(s) != 0) return false;
    dati.clear();
    char blocco[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(s, blocco, sizeof blocco)) > 0) dati.append(blocco, static_cast<std::size_t>(n));
    zip_source_close(s);
    return n == 0;
}

// Writes the zip's bytes to a new file beside the target, created with the
// permissions it keeps (never more open than that for a moment), forced to
// the disk, then renamed over the target.
bool scriviAccanto(const std::string& percorsoZip, std::string_view dati, unsigned permessi, std::string& errore) {
    const std::string provvisorio = percorsoZip + ".tmp";
    ::unlink(provvisorio.c_str());
    const mode_t modo = permessi != 0 ? static_cast<mode_t>(permessi & 0777) : 0666;
    const int fd = ::open(provvisorio.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modo);
    if (fd < 0) {
        errore = erroreSistema(percorsoZip, errno);
        return false;
    }
    // Exactly the job's bits, whatever the umask took away.
    bool ok = permessi == 0 || ::fchmod(fd, modo) == 0;
    ok = ok && scriviTutto(fd, dati.data(), dati.size()) && ::fsync(fd) == 0;
    int codice = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        codice = errno;
    }
    if (ok && std::rename(provvisorio.c_str(), percorsoZip.c_str()) != 0) {
        ok = false;
        codice = errno;
    }
    if (!ok) {
        ::unlink(provvisorio.c_str());
        errore = erroreSistema(percorsoZip, codice);
        return false;
    }
    sincronizzaCartella(percorsoZip);
    return true;
}

}  // namespace

bool nomeVoceZipPericoloso(const std::string& nome) {
    if (nome.empty()) return false;
    if (nome[0] == '/' || nome[0] == '\\') return true;
    if (nome.size() >= 2 && nome[1] == ':') return true;
    std::size_t inizio = 0;
    while (inizio <= nome.size()) {
        std::size_t fine = nome.find_first_of("/\\", inizio);
        if (fine == std::string::npos) fine = nome.size();
        if (nome.compare(inizio, fine - inizio, "..") == 0 && fine - inizio == 2) return true;
        inizio = fine + 1;
    }
    return false;
}

bool scriviZip(const std::string& percorsoZip, const std::vector<VoceZip>& voci, std::string& errore,
               unsigned permessi) {
    // The zip is made in memory and written by us, so its file is created
    // with the job's permissions: libzip's own temporary file would take the
    // umask's until changed.
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_t* z = memoria ? zip_open_from_source(memoria, ZIP_TRUNCATE, &ze) : nullptr;
    if (!z) {
        errore = percorsoZip + ": " + testoErroreZip(&ze);
        zip_error_fini(&ze);
        if (memoria) zip_source_free(memoria);
        return false;
    }
    zip_error_fini(&ze);
    // Kept past zip_close, which writes into it.
    zip_source_keep(memoria);
    const auto scarta = [&](std::string motivo) {
        errore = std::move(motivo);
        zip_discard(z);
        zip_source_free(memoria);
        return false;
    };
    // Each file read whole, never through a symbolic link; the bytes live
    // until the zip is written.
    std::vector<std::string> contenuti(voci.size());
    std::uint64_t totale = 0;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const VoceZip& v = voci[k];
        bool nonRegolare = false;
        std::uintmax_t dimensione = 0;
        const int fd = apriFileRegolare(v.sorgente, nonRegolare, dimensione);
        if (fd < 0)
            return scarta(nonRegolare ? v.sorgente + ": " + leggiMessaggio(kChiaveNonFileRegolare)
                                      : erroreSistema(v.sorgente, errno));
        struct stat st {};
        const bool conModo = ::fstat(fd, &st) == 0;
        ::close(fd);
        // A file is taken only as large as the open of an archive accepts an
        // entry, so every zip written can be opened again: a larger one is
        // refused from its size, before a byte of it is read.
        const std::uint64_t massimo = LimitiZip{}.maxByteVoce;
        if (dimensione > massimo)
            return scarta(leggiMessaggio(kChiaveFileTroppoGrande, testoDaPercorso(v.sorgente).c_str(),
                                         static_cast<unsigned long long>(dimensione),
                                         static_cast<unsigned long long>(massimo)));
        totale += dimensione;
        if (totale > LimitiZip{}.maxByteTotali)
            return scarta(leggiMessaggio(kChiaveZipTroppoGrande, static_cast<unsigned long long>(totale),
                                           static_cast<unsigned long long>(LimitiZip{}.maxByteTotali)));
        if (!conModo || !leggiFileRegolare(v.sorgente, contenuti[k], nonRegolare, massimo, false))
            return scarta(erroreSistema(v.sorgente, errno));
        zip_source_t* s = zip_source_buffer(z, contenuti[k].data(), contenuti[k].size(), 0);
        const zip_int64_t i = s ? zip_file_add(z, v.nome.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            if (s) zip_source_free(s);
            return scarta(v.sorgente + ": " + erroreZip(z));
        }
        const zip_uint32_t attributi = (static_cast<zip_uint32_t>(st.st_mode) & 0xFFFFu) << 16;
        zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, attributi);
    }
    if (zip_close(z) != 0) return scarta(percorsoZip + ": " + erroreZip(z));
    std::string dati;
    const bool letto = leggiSorgente(memoria, dati);
    zip_source_free(memoria);
    if (!letto) {
        errore = erroreSistema(percorsoZip, ENOMEM);
        return false;
    }
    // An empty zip leaves no bytes: the empty archive is written as it is.
    if (dati.empty()) dati.assign("PK\x05\x06", 4).append(18, '\0');
    return scriviAccanto(percorsoZip, dati, permessi, errore);
}

namespace {

// An entry to extract: where it is in the zip, the name of its file in the
// folder, the size it declares and the permission bits it carries.
struct VoceDaEstrarre {
    zip_uint64_t indice = 0;
    std::string nome;
    std::string file;
    std::uint64_t dimensione = 0;
    unsigned permessi = 0;  // 0: not stored
};

bool fallisci(EstrazioneZip& e, EsitoZip esito, const std::string& motivo, const std::string& voce = {},
              std::uint64_t valore = 0) {
    e.esito = esito;
    e.motivo = motivo;
    e.voce = voce;
    e.valore = valore;
    return false;
}

// Reads the directory of the zip and checks every entry against the limits
// before anything is written.
bool elencaVoci(zip_t* z, const std::string& percorsoZip, EstrazioneZip& e, std::vector<VoceDaEstrarre>& voci) {
    const zip_int64_t n = zip_get_num_entries(z, 0);
    if (n < 0) return fallisci(e, EsitoZip::Danneggiato, percorsoZip + ": " + erroreZip(z));
    if (static_cast<std::uint64_t>(n) > e.limiti.maxVoci)
        return fallisci(e, EsitoZip::TroppeVoci, percorsoZip, {}, static_cast<std::uint64_t>(n));
    std::uint64_t totale = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, indice, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return fallisci(e, EsitoZip::Danneggiato, percorsoZip + ": " + erroreZip(z));
        const std::string nome = st.name;
        zip_uint8_t sistema = 0;
        zip_uint32_t attributi = 0;
        zip_file_get_external_attributes(z, indice, 0, &sistema, &attributi);
        const unsigned modo = sistema == ZIP_OPSYS_UNIX ? (attributi >> 16) : 0;
        if ((modo & kTipoFile) == kTipoLink)
            return fallisci(e, EsitoZip::VoceCollegamento, percorsoZip + ": " + nome, nome);
        if (nomeVoceZipPericoloso(nome))
            return fallisci(e, EsitoZip::VoceNonAmmessa, percorsoZip + ": " + nome, nome);
        const bool cartellaVoce = (!nome.empty() && (nome.back() == '/' || nome.back() == '\\')) ||
                                  (modo & kTipoFile) == kTipoCartella;
        if (cartellaVoce) continue;
        VoceDaEstrarre v;
        v.indice = indice;
        v.nome = nome;
        v.file = ultimoComponente(nome);
        if (v.file.empty() || v.file == ".") continue;
        v.dimensione = st.size;
        // Only the read, write and execute bits: set-user, set-group and
        // sticky bits never come from an archive.
        v.permessi = modo & 0777;
        if (v.dimensione > e.limiti.maxByteVoce)
            return fallisci(e, EsitoZip::VoceTroppoGrande, percorsoZip, nome, v.dimensione);
        totale += v.dimensione;
        if (totale > e.limiti.maxByteTotali) return fallisci(e, EsitoZip::TroppoGrande, percorsoZip, nome, totale);
        voci.push_back(std::move(v));
    }
    return true;
}

// Streams one entry to its file, never holding more than a buffer of it, and
// checks that its data are exactly as long as it declares.
bool estraiVoce(zip_t* z, const VoceDaEstrarre& v, const std::string& dest, EstrazioneZip& e) {
    zip_file_t* f = zip_fopen_index(z, v.indice, 0);
    if (!f) return fallisci(e, EsitoZip::Danneggiato, v.nome + ": " + erroreZip(z), v.nome);
    // A later entry of the same name replaces an earlier one, as it always did.
    ::unlink(dest.c_str());
    // Created with the bits the entry carries (always readable and writable
    // by the user), which the user's umask then narrows as for any new file:
    // an archive never makes a file more open than the user's own would be.
    const mode_t modo = static_cast<mode_t>(v.permessi ? (v.permessi | S_IRUSR | S_IWUSR) : 0666);
    const int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modo);
    if (fd < 0) {
        zip_fclose(f);
        return fallisci(e, EsitoZip::NonScritto, erroreSistema(dest, errno), v.nome);
    }
    std::vector<char> buffer(1 << 16);
    std::uint64_t scritti = 0;
    bool ok = true;
    zip_int64_t letti = 0;
    while (ok && (letti = zip_fread(f, buffer.data(), buffer.size())) > 0) {
        scritti += static_cast<std::uint64_t>(letti);
        if (scritti > v.dimensione)
            ok = fallisci(e, EsitoZip::DimensioneErrata, v.nome, v.nome, v.dimensione);
        else if (!scriviTutto(fd, buffer.data(), static_cast<std::size_t>(letti)))
            ok = fallisci(e, EsitoZip::NonScritto, erroreSistema(dest, errno), v.nome);
    }
    if (ok && letti < 0) {
        zip_error_t* errore = zip_file_get_error(f);
        // The data ended before the size the entry declares.
        const bool corta = zip_error_code_zip(errore) == ZIP_ER_INCONS && scritti < v.dimensione;
        ok = corta ? fallisci(e, EsitoZip::DimensioneErrata, v.nome, v.nome, v.dimensione)
                   : fallisci(e, EsitoZip::Danneggiato, v.nome + ": " + testoErroreZip(errore), v.nome);
    }
    zip_fclose(f);
    if (ok && scritti != v.dimensione) ok = fallisci(e, EsitoZip::DimensioneErrata, v.nome, v.nome, v.dimensione);
    // The job's files must be on the disk before the folder takes its place.
    if (ok && ::fsync(fd) != 0) ok = fallisci(e, EsitoZip::NonScritto, erroreSistema(dest, errno), v.nome);
    if (::close(fd) != 0 && ok) ok = fallisci(e, EsitoZip::NonScritto, erroreSistema(dest, errno), v.nome);
    return ok;
}

// A new name beside the target: ".<name>.<pid>.<n>.<kind>".
fs::path accanto(const fs::path& destinazione, const char* tipo) {
    const std::string base = "." + destinazione.filename().string() + "." + std::to_string(::getpid()) + ".";
    std::error_code ec;
    for (int n = 0;; ++n) {
        fs::path p = destinazione.parent_path() / (base + std::to_string(n) + "." + tipo);
        if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
}

// Puts the complete folder in the target's place. An existing target is set
// aside whole first and put back if the new folder cannot take its place;
// its files that the archive does not hold (and its sub-folders) then move
// into the new folder.
bool mettiAlPosto(const fs::path& nuova, const fs::path& destinazione, EstrazioneZip& e) {
    std::error_code ec;
    const fs::file_status stato = fs::symlink_status(destinazione, ec);
    if (!fs::exists(stato)) {
        fs::rename(nuova, destinazione, ec);
        if (ec) return fallisci(e, EsitoZip::NonScritto, erroreSistema(destinazione.string(), ec.value()));
        sincronizzaCartella(destinazione.string());
        return true;
    }
    if (!fs::is_directory(stato))
        return fallisci(e, EsitoZip::NonScritto,
                        erroreSistema(destinazione.string(), fs::is_symlink(stato) ? ELOOP : ENOTDIR));
    fs::permissions(nuova, fs::status(destinazione, ec).permissions(), ec);
    const fs::path vecchia = accanto(destinazione, "precedente");
    fs::rename(destinazione, vecchia, ec);
    if (ec) return fallisci(e, EsitoZip::NonScritto, erroreSistema(destinazione.string(), ec.value()));
    fs::rename(nuova, destinazione, ec);
    if (ec) {
        std::error_code ritorno;
        fs::rename(vecchia, destinazione, ritorno);
        return fallisci(e, EsitoZip::NonScritto, erroreSistema(destinazione.string(), ec.value()));
    }
    bool tutti = true;
    for (fs::directory_iterator it(vecchia, ec), fine; !ec && it != fine; it.increment(ec)) {
        const fs::path qui = destinazione / it->path().filename();
        std::error_code ec2;
        if (fs::exists(fs::symlink_status(qui, ec2))) continue;
        fs::rename(it->path(), qui, ec2);
        if (ec2) tutti = false;
    }
    // The replaced files go; anything that could not move back stays where it is.
    if (tutti && !ec) fs::remove_all(vecchia, ec);
    sincronizzaCartella(destinazione.string());
    return true;
}

}  // namespace

bool estraiZipPiatto(const std::string& percorsoZip, const std::string& cartella, EstrazioneZip& e) {
    e.esito = EsitoZip::Estratto;
    int codice = 0;
    std::unique_ptr<zip_t, ChiudiZip> z(zip_open(percorsoZip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codice));
    if (!z) return fallisci(e, EsitoZip::Danneggiato, percorsoZip + ": " + erroreApertura(codice));
    std::vector<VoceDaEstrarre> voci;
    if (!elencaVoci(z.get(), percorsoZip, e, voci)) return false;

    fs::path dest = fs::path(cartella);
    if (!dest.has_filename()) dest = dest.parent_path();  // "<folder>/" names the folder
    // A file of the archive takes the place only of a file: a folder (the
    // job's backups), a link or anything else of that name in the target
    // refuses the whole archive, before anything is written.
    for (const VoceDaEstrarre& v : voci) {
        if (std::find(e.nomiCartelle.begin(), e.nomiCartelle.end(), v.file) != e.nomiCartelle.end())
            return fallisci(e, EsitoZip::NomeCartella, (dest / v.file).string(), v.nome);
        struct stat st {};
        if (::lstat((dest / v.file).c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return fallisci(e, EsitoZip::TipoDiverso, (dest / v.file).string(), v.nome);
    }
    std::error_code ec;
    fs::create_directories(dest.parent_path(), ec);
    const fs::path nuova = accanto(dest, "estrazione");
    if (::mkdir(nuova.c_str(), 0777) != 0)
        return fallisci(e, EsitoZip::NonScritto, erroreSistema(nuova.string(), errno));
    bool ok = true;
    for (const VoceDaEstrarre& v : voci)
        if (!(ok = estraiVoce(z.get(), v, (nuova / v.file).string(), e))) break;
    if (ok) ok = mettiAlPosto(nuova, dest, e);
    if (!ok) fs::remove_all(nuova, ec);
    return ok;
}
