#include "foundations/FileIni.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Messaggi.h"
#include "foundations/SovrascritturaFile.h"
#include "foundations/UtilFile.h"

namespace {

// The largest ini file read: settings take a few kilobytes.
constexpr std::uintmax_t kMassimoFileIni = std::uintmax_t{1} << 20;

std::string minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string pulito(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Name of the section on a "[name]" line, or nothing.
bool nomeSezione(const std::string& riga, std::string& nome) {
    const std::string r = pulito(riga);
    if (r.size() < 2 || r.front() != '[') return false;
    const auto fine = r.find(']');
    if (fine == std::string::npos) return false;
    nome = minuscolo(pulito(r.substr(1, fine - 1)));
    return true;
}

// A value enclosed in a pair of double or single quotes: the reader drops them.
bool traVirgolette(const std::string& v) {
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

bool spazio(char c) { return c == ' ' || c == '\t'; }

// The file's rule for values: the reader trims blanks at both ends and then
// drops one pair of enclosing quotes.
std::string valoreLetto(const std::string& testo) {
    std::string v = pulito(testo);
    if (traVirgolette(v)) v = v.substr(1, v.size() - 2);
    return v;
}

// A value that the reader would change (blanks at an end, enclosing quotes)
// is written inside double quotes, so it reads back exactly as given.
std::string valoreScritto(const std::string& v) {
    if (v.empty()) return v;
    if (spazio(v.front()) || spazio(v.back()) || traVirgolette(v)) return '"' + v + '"';
    return v;
}

// Text that would break the line structure: a line break (or a NUL) would
// end the line and start another, a section or key line of its own.
bool spezzaRiga(const std::string& s) {
    return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool chiaveRiga(const std::string& riga, std::string& chiave, std::string& valore) {
    const auto uguale = riga.find('=');
    if (uguale == std::string::npos) return false;
    chiave = minuscolo(pulito(riga.substr(0, uguale)));
    valore = valoreLetto(riga.substr(uguale + 1));
    return !chiave.empty();
}

}  // namespace

FileIni::FileIni(const std::string& nome)
    : percorsoFile(nome.find('/') == std::string::npos ? unisciPercorso(cartellaIni(), nome) : nome) {}

std::vector<std::string> FileIni::righe() const {
    // Something that is not a regular file (a pipe, a device, a folder) at
    // the ini's path reads as an empty ini, at once.
    std::vector<std::string> out;
    std::string testo;
    bool nonRegolare = false;
    // An ini file is a few lines of settings: one beyond kMassimoFileIni is
    // not read (said once per file) and reads as empty.
    if (!leggiFileRegolare(percorsoFile, testo, nonRegolare, kMassimoFileIni, false)) {
        struct stat st;
        if (fileOltreMisura(percorsoFile, kMassimoFileIni) && !rifiutoGiaDetto(percorsoFile, kMassimoFileIni) &&
            ::lstat(percorsoFile.c_str(), &st) == 0)
            errore(kChiaveFileTroppoGrande, testoDaPercorso(percorsoFile).c_str(),
                   static_cast<unsigned long long>(st.st_size),
                   static_cast<unsigned long long>(kMassimoFileIni));
        return out;
    }
    std::istringstream in(testo);
    std::string r;
    while (std::getline(in, r)) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        out.push_back(r);
    }
    return out;
}

// The whole file goes to a temporary file of its own (two running programs
// never share one) and replaces the ini only once written, synced and closed.
// An ini refused for its size is written over only with the user's consent.
bool FileIni::salva(const std::vector<std::string>& righe) const {
    if (!sovrascritturaConsentita(percorsoFile, kMassimoFileIni)) return false;
    const auto barra = percorsoFile.find_last_of('/');
    if (barra != std::string::npos) creaPercorsoSilenzioso(percorsoFile.substr(0, barra));
    std::string testo;
    for (const auto& r : righe) testo += r + "\r\n";
    std::string tmp;
    const int fd = creaFileTemporaneo(percorsoFile, tmp);
    if (fd < 0) return false;
    bool ok = scriviTutto(fd, testo.data(), testo.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), percorsoFile.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    sincronizzaCartella(percorsoFile);
    return true;
}

std::string FileIni::leggiStringa(const std::string& sezione, const std::string& chiave,
                                  const std::string& predefinito) const {
    const std::string s = minuscolo(sezione), k = minuscolo(chiave);
    bool dentro = false;
    for (const auto& r : righe()) {
        std::string nome, ch, val;
        if (nomeSezione(r, nome)) {
            dentro = nome == s;
        } else if (dentro && chiaveRiga(r, ch, val) && ch == k) {
            return val;
        }
    }
    return predefinito;
}

int FileIni::leggiIntero(const std::string& sezione, const std::string& chiave, int predefinito) const {
    const std::string v = leggiStringa(sezione, chiave, "");
    if (v.empty()) return predefinito;
    char* fine = nullptr;
    const long n = std::strtol(v.c_str(), &fine, 10);
    return fine == v.c_str() ? predefinito : static_cast<int>(n);
}

bool FileIni::scriviStringa(const std::string& sezione, const std::string& chiave, const std::string& testo) {
    if (spezzaRiga(sezione) || spezzaRiga(chiave) || spezzaRiga(testo) || chiave.find('=') != std::string::npos ||
        pulito(chiave).empty())
        return false;
    const std::string valore = valoreScritto(testo);
    const std::string s = minuscolo(sezione), k = minuscolo(chiave);
    auto rr = righe();
    bool dentro = false;
    std::size_t fineSezione = rr.size();
    bool trovata = false;
    for (std::size_t i = 0; i < rr.size(); ++i) {
        std::string nome, ch, val;
        if (nomeSezione(rr[i], nome)) {
            if (dentro) {
                fineSezione = i;
                break;
            }
            dentro = nome == s;
            trovata = trovata || dentro;
        } else if (dentro && chiaveRiga(rr[i], ch, val) && ch == k) {
            rr[i] = chiave + "=" + valore;
            return salva(rr);
        }
    }
    if (!trovata) {
        rr.push_back("[" + sezione + "]");
        fineSezione = rr.size();
    }
    // Insert after the section's last non-empty line.
    std::size_t pos = fineSezione;
    while (pos > 0 && pulito(rr[pos - 1]).empty()) --pos;
    rr.insert(rr.begin() + static_cast<std::ptrdiff_t>(pos), chiave + "=" + valore);
    return salva(rr);
}

bool FileIni::scriviIntero(const std::string& sezione, const std::string& chiave, int valore) {
    return scriviStringa(sezione, chiave, std::to_string(valore));
}

bool FileIni::cancellaSezione(const std::string& sezione) {
    const std::string s = minuscolo(sezione);
    std::vector<std::string> out;
    bool dentro = false;
    for (const auto& r : righe()) {
        std::string nome;
        if (nomeSezione(r, nome)) dentro = nome == s;
        if (!dentro) out.push_back(r);
    }
    return salva(out);
}
