#include "platform/ArchivioZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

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

struct VoceLetta {
    std::string nome;
    std::vector<char> dati;
    unsigned permessi = 0;  // 0: not stored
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

bool scriviZip(const std::string& percorsoZip, const std::vector<VoceZip>& voci, std::string& errore) {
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
    if (std::rename(provvisorio.c_str(), percorsoZip.c_str()) != 0) {
        errore = percorsoZip + ": impossibile sostituire il file";
        std::remove(provvisorio.c_str());
        return false;
    }
    return true;
}

bool estraiZipPiatto(const std::string& percorsoZip, const std::string& cartella, std::string& errore,
                     std::string* voceRifiutata) {
    int codice = 0;
    std::unique_ptr<zip_t, ChiudiZip> z(zip_open(percorsoZip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codice));
    if (!z) {
        errore = percorsoZip + ": " + erroreApertura(codice);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    std::vector<VoceLetta> lette;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            errore = percorsoZip + ": " + erroreZip(z.get());
            return false;
        }
        const std::string nome = st.name;
        zip_uint8_t sistema = 0;
        zip_uint32_t attributi = 0;
        zip_file_get_external_attributes(z.get(), static_cast<zip_uint64_t>(i), 0, &sistema, &attributi);
        const unsigned modo = sistema == ZIP_OPSYS_UNIX ? (attributi >> 16) : 0;
        const bool link = (modo & kTipoFile) == kTipoLink;
        if (link || nomeVoceZipPericoloso(nome)) {
            if (voceRifiutata) *voceRifiutata = nome;
            errore = percorsoZip + ": " + nome;
            return false;
        }
        const bool cartellaVoce = (!nome.empty() && (nome.back() == '/' || nome.back() == '\\')) ||
                                  (modo & kTipoFile) == kTipoCartella;
        if (cartellaVoce) continue;
        VoceLetta v;
        v.nome = ultimoComponente(nome);
        if (v.nome.empty() || v.nome == ".") continue;
        v.permessi = modo & 07777;
        zip_file_t* f = zip_fopen_index(z.get(), static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            errore = percorsoZip + ": " + nome + ": " + erroreZip(z.get());
            return false;
        }
        char buffer[65536];
        zip_int64_t letti;
        while ((letti = zip_fread(f, buffer, sizeof buffer)) > 0) v.dati.insert(v.dati.end(), buffer, buffer + letti);
        const bool integro = letti == 0;
        std::string motivo = integro ? std::string() : zip_error_strerror(zip_file_get_error(f));
        zip_fclose(f);
        if (!integro) {
            errore = percorsoZip + ": " + nome + ": " + motivo;
            return false;
        }
        lette.push_back(std::move(v));
    }
    std::error_code ec;
    fs::create_directories(cartella, ec);
    for (const VoceLetta& v : lette) {
        const std::string dest = (fs::path(cartella) / v.nome).string();
        // A link already in the folder is replaced, never followed.
        if (fs::is_symlink(fs::symlink_status(dest, ec))) fs::remove(dest, ec);
        std::ofstream f(dest, std::ios::binary | std::ios::trunc);
        f.write(v.dati.data(), static_cast<std::streamsize>(v.dati.size()));
        f.close();
        if (!f) {
            errore = dest + ": scrittura non riuscita";
            return false;
        }
        if (v.permessi) ::chmod(dest.c_str(), v.permessi | S_IRUSR | S_IWUSR);
    }
    return true;
}
