#include "platform/ArchivioZip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "foundations/FileBinario.h"
#include "foundations/FileTemporanei.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kTipoFile = 0170000;
constexpr unsigned kTipoLink = 0120000;
constexpr unsigned kTipoCartella = 0040000;

std::string erroreZip(zip_t* z) { return zip_error_strerror(zip_get_error(z)); }

std::string erroreApertura(int codice) {
    zip_error_t e;
    zip_error_init_with_code(&e, codice);
    std::string testo = zip_error_strerror(&e);
    zip_error_fini(&e);
    return testo;
}

struct ChiudiZip {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};

std::string ultimoComponente(const std::string& nome) {
    const std::size_t p = nome.find_last_of("/\\");
    return p == std::string::npos ? nome : nome.substr(p + 1);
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
    const std::string provvisorio = percorsoZip + ".tmp";
    std::remove(provvisorio.c_str());
    int codice = 0;
    zip_t* z = zip_open(provvisorio.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    if (!z) {
        errore = percorsoZip + ": " + erroreApertura(codice);
        return false;
    }
    for (const VoceZip& v : voci) {
        struct stat st {};
        if (::stat(v.sorgente.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            errore = v.sorgente + ": file non leggibile";
            zip_discard(z);
            return false;
        }
        zip_source_t* s = zip_source_file(z, v.sorgente.c_str(), 0, -1);
        zip_int64_t i = s ? zip_file_add(z, v.nome.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            if (s) zip_source_free(s);
            errore = v.sorgente + ": " + erroreZip(z);
            zip_discard(z);
            return false;
        }
        const zip_uint32_t attributi = (static_cast<zip_uint32_t>(st.st_mode) & 0xFFFFu) << 16;
        zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, attributi);
    }
    if (zip_close(z) != 0) {
        errore = percorsoZip + ": " + erroreZip(z);
        zip_discard(z);
        std::remove(provvisorio.c_str());
        return false;
    }
    // An empty zip leaves no file behind: write the empty archive ourselves.
    if (!fs::exists(provvisorio)) {
        static const unsigned char kVuoto[22] = {0x50, 0x4b, 0x05, 0x06};
        std::ofstream f(provvisorio, std::ios::binary);
        f.write(reinterpret_cast<const char*>(kVuoto), sizeof kVuoto);
        if (!f) {
            errore = percorsoZip + ": scrittura non riuscita";
            return false;
        }
    }
    if (permessi != 0 && ::chmod(provvisorio.c_str(), permessi & 0777) != 0) {
        errore = percorsoZip + ": impossibile impostare i permessi";
        std::remove(provvisorio.c_str());
        return false;
    }
    if (std::rename(provvisorio.c_str(), percorsoZip.c_str()) != 0) {
        errore = percorsoZip + ": impossibile sostituire il file";
        std::remove(provvisorio.c_str());
        return false;
    }
    return true;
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
        if ((modo & kTipoFile) == kTipoLink || nomeVoceZipPericoloso(nome))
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
    const int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          v.permessi ? 0600 : 0666);
    if (fd < 0) {
        zip_fclose(f);
        return fallisci(e, EsitoZip::NonScritto, dest + ": " + std::strerror(errno), v.nome);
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
            ok = fallisci(e, EsitoZip::NonScritto, dest + ": " + std::strerror(errno), v.nome);
    }
    if (ok && letti < 0) {
        zip_error_t* errore = zip_file_get_error(f);
        // The data ended before the size the entry declares.
        const bool corta = zip_error_code_zip(errore) == ZIP_ER_INCONS && scritti < v.dimensione;
        ok = corta ? fallisci(e, EsitoZip::DimensioneErrata, v.nome, v.nome, v.dimensione)
                   : fallisci(e, EsitoZip::Danneggiato, v.nome + ": " + zip_error_strerror(errore), v.nome);
    }
    zip_fclose(f);
    if (ok && scritti != v.dimensione) ok = fallisci(e, EsitoZip::DimensioneErrata, v.nome, v.nome, v.dimensione);
    if (ok && v.permessi && ::fchmod(fd, v.permessi | S_IRUSR | S_IWUSR) != 0)
        ok = fallisci(e, EsitoZip::NonScritto, dest + ": " + std::strerror(errno), v.nome);
    // The job's files must be on the disk before the folder takes its place.
    if (ok && ::fsync(fd) != 0) ok = fallisci(e, EsitoZip::NonScritto, dest + ": " + std::strerror(errno), v.nome);
    if (::close(fd) != 0 && ok) ok = fallisci(e, EsitoZip::NonScritto, dest + ": " + std::strerror(errno), v.nome);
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
        if (ec) return fallisci(e, EsitoZip::NonScritto, destinazione.string() + ": " + ec.message());
        sincronizzaCartella(destinazione.string());
        return true;
    }
    if (!fs::is_directory(stato))
        return fallisci(e, EsitoZip::NonScritto, destinazione.string() + ": non è una cartella");
    fs::permissions(nuova, fs::status(destinazione, ec).permissions(), ec);
    const fs::path vecchia = accanto(destinazione, "precedente");
    fs::rename(destinazione, vecchia, ec);
    if (ec) return fallisci(e, EsitoZip::NonScritto, destinazione.string() + ": " + ec.message());
    fs::rename(nuova, destinazione, ec);
    if (ec) {
        std::error_code ritorno;
        fs::rename(vecchia, destinazione, ritorno);
        return fallisci(e, EsitoZip::NonScritto, destinazione.string() + ": " + ec.message());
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
    std::error_code ec;
    fs::create_directories(dest.parent_path(), ec);
    const fs::path nuova = accanto(dest, "estrazione");
    if (::mkdir(nuova.c_str(), 0777) != 0)
        return fallisci(e, EsitoZip::NonScritto, nuova.string() + ": " + std::strerror(errno));
    bool ok = true;
    for (const VoceDaEstrarre& v : voci)
        if (!(ok = estraiVoce(z.get(), v, (nuova / v.file).string(), e))) break;
    if (ok) ok = mettiAlPosto(nuova, dest, e);
    if (!ok) fs::remove_all(nuova, ec);
    return ok;
}
