#include "foundations/FileBinario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "foundations/Cp1252.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Impronta.h"
#include "foundations/LetturaDescrittore.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"

namespace {

// Bytes gathered before they are handed to a file being written.
constexpr std::size_t kBloccoScrittura = 1 << 18;
// Bytes read from a file at a time while its fields are taken.
constexpr std::size_t kBloccoLettura = 1 << 16;

std::string cartellaDi(const std::string& percorso) {
    const auto pos = percorso.find_last_of('/');
    return pos == std::string::npos ? std::string() : percorso.substr(0, pos + 1);
}

std::string nomeDi(const std::string& percorso) {
    const auto pos = percorso.find_last_of('/');
    return pos == std::string::npos ? percorso : percorso.substr(pos + 1);
}

template <typename T>
void inLittleEndian(T v, unsigned char* b) {
    std::memcpy(b, &v, sizeof v);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof v);
}

template <typename T>
T daLittleEndian(unsigned char* b) {
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
    T v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

}  // namespace

bool esisteFile(const std::string& percorso) {
    struct stat st;
    return ::stat(percorso.c_str(), &st) == 0;
}

bool esisteNonRegolare(const std::string& percorso) {
    struct stat st;
    return ::stat(percorso.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

void segnalaValoreNonFinito(const FileBinario& f) {
    if (f.valoreNonFinito()) errore(kChiaveValoreNonFinito, testoDaPercorso(f.percorso()).c_str());
}

int apriFileRegolare(const std::string& percorso, bool& nonRegolare) {
    std::uintmax_t dimensione = 0;
    return apriFileRegolare(percorso, nonRegolare, dimensione);
}

int apriFileRegolare(const std::string& percorso, bool& nonRegolare, std::uintmax_t& dimensione) {
    nonRegolare = false;
    dimensione = 0;
    // A symbolic link is never followed: a job's file cannot stand for a
    // file elsewhere.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        // A folder may refuse O_RDONLY on some systems; it is still not a file.
        nonRegolare = errno == ELOOP || esisteNonRegolare(percorso);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        nonRegolare = true;
        ::close(fd);
        return -1;
    }
    dimensione = static_cast<std::uintmax_t>(st.st_size);
    return fd;
}

bool scriviTutto(int fd, const void* dati, std::size_t n) {
    const auto* b = static_cast<const char*>(dati);
    std::size_t fatto = 0;
    while (fatto < n) {
        const ssize_t k = ::write(fd, b + fatto, n - fatto);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        fatto += static_cast<std::size_t>(k);
    }
    return true;
}

int apriFileInScrittura(const std::string& percorso) {
    // Never waits on a named pipe; a folder refuses to open for writing.
    constexpr int kModo = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    int fd = ::open(percorso.c_str(), kModo, 0666);
    // A symbolic link under the name goes, never the file it points to: a new
    // file takes its place.
    if (fd < 0 && errno == ELOOP && ::unlink(percorso.c_str()) == 0)
        fd = ::open(percorso.c_str(), kModo | O_EXCL, 0666);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// What stands under a name that is no regular file, as a message names it: a
// symbolic link, a folder, a named pipe, anything else a device.
std::string cosaAlPosto(const struct stat& st) {
    constexpr int kChiaveUnaCartella = 32273;
    constexpr int kChiaveUnaPipe = 32274;
    constexpr int kChiaveUnDispositivo = 32275;
    constexpr int kChiaveUnCollegamento = 32440;
    const int cosa = S_ISLNK(st.st_mode)    ? kChiaveUnCollegamento
                     : S_ISDIR(st.st_mode)  ? kChiaveUnaCartella
                     : S_ISFIFO(st.st_mode) ? kChiaveUnaPipe
                                            : kChiaveUnDispositivo;
    return caricaStringa(cosa);
}

}  // namespace

void segnalaFileNonScritto(const std::string& percorso) {
    constexpr int kChiaveNonFileAlPosto = 32268;
    constexpr int kChiaveNonScritto = 10317;
    struct stat st;
    if (::lstat(percorso.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
        errore(kChiaveNonScritto, testoDaPercorso(percorso).c_str());
        return;
    }
    errore(kChiaveNonFileAlPosto, testoDaPercorso(percorso).c_str(), cosaAlPosto(st).c_str());
}

std::string cosaAlPosto(const std::string& percorso) {
    struct stat st;
    if (::lstat(percorso.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return cosaAlPosto(st);
}

void segnalaFileNonRegolare(const std::string& percorso) {
    std::string cosa = cosaAlPosto(percorso);
    // Gone since it was refused: said as what it was refused for.
    if (cosa.empty()) cosa = caricaStringa(kChiaveOggettoAltroTipo);
    errore(kChiaveFileNonRegolare, testoDaPercorso(percorso).c_str(), cosa.c_str());
}

bool creaFileVuoto(const std::string& percorso) { return scriviFileDiretto(percorso, std::string_view()); }

bool scriviFileDiretto(const std::string& percorso, std::string_view dati) {
    return scriviFileDiretto(percorso, [dati](const std::function<bool(std::string_view)>& scrivi) { return scrivi(dati); });
}

bool scriviFileDiretto(const std::string& percorso,
                       const std::function<bool(const std::function<bool(std::string_view)>&)>& produci) {
    // A named pipe, a device or a folder under the name is neither opened
    // nor replaced; a link is replaced, never written through.
    struct stat st;
    if (::lstat(percorso.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    std::string temporaneo;
    const int fd = creaFileTemporaneo(percorso, temporaneo);
    if (fd < 0) return false;
    const auto scrivi = [fd](std::string_view pezzo) { return scriviTutto(fd, pezzo.data(), pezzo.size()); };
    bool ok = produci(scrivi);
    ok = ::close(fd) == 0 && ok;
    // The new file takes the name by a rename, so another name of the old
    // file (a hard link elsewhere) keeps its bytes. The old file goes first:
    // a rename over an existing file makes the file system write the new
    // one out at once, which a file made again on request does not need.
    if (ok) {
        ::unlink(percorso.c_str());
        ok = std::rename(temporaneo.c_str(), percorso.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temporaneo.c_str());
        ::unlink(percorso.c_str());
    }
    return ok;
}

bool leggiFinoAllaFine(int fd, const std::function<bool(const char*, std::size_t)>& consuma) {
    char blocco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || !consuma(blocco, static_cast<std::size_t>(n))) return false;
    }
}

namespace {

// The bytes of a regular file open on fd, told to be `dimensione` long; the
// descriptor is closed.
bool leggiDescrittore(int fd, std::uintmax_t dimensione, std::uintmax_t massimo, std::string& dati) {
    std::string letti;
    bool ok = true;
    // The bytes the file holds when opened, read straight into place; a file
    // that tells no size (a system file) is read to its end.
    if (dimensione > 0 && dimensione < letti.max_size()) {
        letti.resize(static_cast<std::size_t>(dimensione));
        std::size_t fatto = 0;
        while (ok && fatto < letti.size()) {
            const ssize_t n = ::read(fd, letti.data() + fatto, letti.size() - fatto);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            fatto += static_cast<std::size_t>(n);
        }
        letti.resize(fatto);
    } else {
        ok = leggiFinoAllaFine(fd, [&letti, massimo](const char* b, std::size_t n) {
            if (n > massimo - letti.size()) return false;
            letti.append(b, n);
            return true;
        });
    }
    ::close(fd);
    if (ok) dati = std::move(letti);
    return ok;
}

}  // namespace

bool leggiFileRegolare(const std::string& percorso, std::string& dati, bool& nonRegolare, std::uintmax_t massimo,
                       bool segnala, bool* troppoGrande) {
    if (troppoGrande) *troppoGrande = false;
    std::uintmax_t dimensione = 0;
    const int fd = apriFileRegolare(percorso, nonRegolare, dimensione);
    if (fd < 0) return false;
    if (dimensione > massimo) {
        // Refused from its size alone, before a byte is read or room made.
        ::close(fd);
        if (troppoGrande) *troppoGrande = true;
        if (segnala)
            errore(kChiaveFileTroppoGrande, testoDaPercorso(percorso).c_str(),
                   static_cast<unsigned long long>(dimensione), static_cast<unsigned long long>(massimo));
        return false;
    }
    return leggiDescrittore(fd, dimensione, massimo, dati);
}

FileBinario::~FileBinario() {
    if (aperto()) abbandona();
}

bool FileBinario::apriLettura(const std::string& percorso) {
    return apriLettura(percorso, std::numeric_limits<std::uintmax_t>::max());
}

bool FileBinario::apriLettura(const std::string& percorso, std::uintmax_t massimo) {
    if (aperto()) return false;
    fineRaggiunta = rifiutato = nonFinito = false;
    percorsoFinale = percorso;
    bool nonRegolare = false;
    letti.clear();
    std::uintmax_t dimensione = 0;
    const int descrittore = apriFileRegolare(percorso, nonRegolare, dimensione);
    if (descrittore >= 0 && dimensione > massimo) {
        // Refused from its size alone: a file far larger than its layout
        // allows is never read into memory.
        ::close(descrittore);
        fallito = rifiutato = true;
        errore(kChiaveFileTroppoGrande, testoDaPercorso(percorso).c_str(),
               static_cast<unsigned long long>(dimensione), static_cast<unsigned long long>(massimo));
        return false;
    }
    fallito = descrittore < 0;
    if (nonRegolare) {
        rifiutato = true;
        segnalaFileNonRegolare(percorso);
    }
    if (fallito) return false;
    // Nothing is read yet: each field takes its bytes when it is read.
    fdLettura = descrittore;
    restantiNoti = dimensione > 0;
    restanti = dimensione;
    sorgente = {};
    posizione = 0;
    stato = Stato::Lettura;
    return true;
}

bool FileBinario::apriLetturaMemoria(std::string_view dati, const std::string& percorso) {
    if (aperto()) return false;
    fineRaggiunta = rifiutato = nonFinito = false;
    percorsoFinale = percorso;
    fallito = dati.empty();
    if (fallito) return false;
    letti.clear();
    fdLettura = -1;
    sorgente = dati;
    posizione = 0;
    stato = Stato::Lettura;
    return true;
}

int creaFileTemporaneo(const std::string& percorso, std::string& temporaneo) {
    struct stat st;
    // A symbolic link under the name is replaced by the rename, never
    // followed: the new file takes nothing from the file it points to.
    const bool esiste = ::lstat(percorso.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
    if (esiste && ::access(percorso.c_str(), W_OK) != 0) return -1;
    // The new file takes the permissions of the one it replaces (a private
    // job stays private), and is never more open than that while written.
    const mode_t modo = esiste ? (st.st_mode & 0777) : 0666;
    static unsigned contatore = 0;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        temporaneo = cartellaDi(percorso) + "." + nomeDi(percorso) + "." + std::to_string(::getpid()) + "." +
                     std::to_string(++contatore) + ".tmp";
        const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd >= 0) {
            if (esiste) ::fchmod(fd, st.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    return -1;
}

bool FileBinario::apriScrittura(const std::string& percorso, ScritturaFile tipo) {
    if (aperto()) return false;
    percorsoFinale = percorso;
    tipoScrittura = tipo;
    impronta = kImprontaVuota;
    if (tipo != ScritturaFile::Diretta) {
        fd = creaFileTemporaneo(percorso, percorsoTemporaneo);
        if (fd < 0) return false;
    }
    buffer.clear();
    stato = Stato::Scrittura;
    fallito = false;
    return true;
}

bool FileBinario::apriScritturaMemoria(std::string& destinazione) {
    if (aperto()) return false;
    percorsoFinale.clear();
    tipoScrittura = ScritturaFile::Durevole;
    impronta = kImprontaVuota;
    buffer.clear();
    memoria = &destinazione;
    stato = Stato::Scrittura;
    fallito = false;
    return true;
}

bool FileBinario::versa() {
    if (tipoScrittura == ScritturaFile::DiLavoro) impronta = continuaImpronta(impronta, buffer);
    const bool ok = scriviTutto(fd, buffer.data(), buffer.size());
    buffer.clear();
    return ok;
}

bool FileBinario::chiudi() {
    if (!aperto()) return false;
    if (stato == Stato::Lettura) {
        stato = Stato::Chiuso;
        if (fdLettura >= 0) ::close(fdLettura);
        fdLettura = -1;
        sorgente = {};
        letti = std::string();
        return !fallito;
    }
    stato = Stato::Chiuso;
    if (memoria) {
        const bool ok = !fallito;
        if (ok) memoria->swap(buffer);
        buffer.clear();
        memoria = nullptr;
        fallito = !ok;
        return ok;
    }
    if (tipoScrittura == ScritturaFile::Diretta) {
        const bool ok = !fallito && scriviFileDiretto(percorsoFinale, buffer);
        buffer.clear();
        fallito = !ok;
        return ok;
    }
    const bool suDisco = tipoScrittura == ScritturaFile::Durevole;
    bool ok = !fallito && versa() && (!suDisco || ::fsync(fd) == 0);
    ok = ::close(fd) == 0 && ok;
    fd = -1;
    if (ok) {
        // A work file complete under its temporary name takes the place of
        // the old one, which goes first: a rename that replaces a file makes
        // the file system write the new one out at once, which a file
        // written again at every run does not need.
        if (!suDisco) ::unlink(percorsoFinale.c_str());
        ok = std::rename(percorsoTemporaneo.c_str(), percorsoFinale.c_str()) == 0;
    }
    if (ok && suDisco) sincronizzaCartella(percorsoFinale);
    if (!ok) ::unlink(percorsoTemporaneo.c_str());
    fallito = !ok;
    return ok;
}

void FileBinario::abbandona() {
    if (!aperto()) return;
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
        ::unlink(percorsoTemporaneo.c_str());
    }
    if (fdLettura >= 0) ::close(fdLettura);
    fdLettura = -1;
    memoria = nullptr;
    buffer.clear();
    sorgente = {};
    letti = std::string();
    stato = Stato::Chiuso;
    fallito = true;
}

void FileBinario::scriviGrezzo(const unsigned char* b, std::size_t n) {
    if (stato != Stato::Scrittura || fallito) {
        fallito = true;
        return;
    }
    buffer.append(reinterpret_cast<const char*>(b), n);
    // A large file goes to the disk in blocks, so that a full disk is met
    // while writing and the memory held stays small.
    if (fd >= 0 && buffer.size() >= kBloccoScrittura && !versa()) fallito = true;
}

bool FileBinario::riempi(std::size_t n) {
    if (fdLettura < 0) return false;
    const std::size_t presenti = sorgente.size() - posizione;
    // A field longer than what the file still holds: no room is made for it
    // (a damaged or hostile length costs nothing).
    if (restantiNoti && n - presenti > restanti) return false;
    letti.erase(0, posizione);
    posizione = 0;
    bool ok = true;
    while (letti.size() < n) {
        // The buffer is filled up to a block (a longer field grows it a
        // block at a time, as its bytes arrive).
        std::size_t blocco = std::min(std::max(kBloccoLettura, n) - letti.size(), kBloccoLettura);
        if (restantiNoti) blocco = static_cast<std::size_t>(std::min<std::uintmax_t>(blocco, restanti));
        if (blocco == 0) break;
        const std::size_t prima = letti.size();
        letti.resize(prima + blocco);
        const ssize_t k = ::read(fdLettura, letti.data() + prima, blocco);
        letti.resize(prima + static_cast<std::size_t>(std::max<ssize_t>(k, 0)));
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) ok = false;
        if (k <= 0) break;
        if (restantiNoti) restanti -= static_cast<std::uintmax_t>(k);
    }
    sorgente = letti;
    // A file that cannot be read is no file to take data from.
    if (!ok) segnaFallito();
    return ok && letti.size() >= n;
}

const unsigned char* FileBinario::prossimi(std::size_t n) {
    if (stato != Stato::Lettura || fallito) {
        fallito = true;
        return nullptr;
    }
    if (n > sorgente.size() - posizione && !riempi(n)) {
        posizione = sorgente.size();
        fallito = true;
        if (!rifiutato) fineRaggiunta = true;
        return nullptr;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(sorgente.data()) + posizione;
    posizione += n;
    return p;
}

// Reads into a buffer of the caller; on failure the buffer is untouched and
// the caller leaves its target alone.
bool FileBinario::leggiGrezzo(unsigned char* b, std::size_t n) {
    const unsigned char* p = prossimi(n);
    if (p == nullptr) return false;
    if (n > 0) std::memcpy(b, p, n);
    return true;
}

template <typename T>
bool FileBinario::leggiReale(T& v) {
    unsigned char b[sizeof(T)];
    if (!leggiGrezzo(b, sizeof(T))) return false;
    const T letto = daLittleEndian<T>(b);
    if (soloFiniti && !std::isfinite(letto)) {
        nonFinito = true;
        segnaFallito();
        return false;
    }
    v = letto;
    return true;
}

void FileBinario::scriviByte(std::uint8_t v) { scriviGrezzo(&v, 1); }

void FileBinario::scriviInt16(std::int16_t v) {
    unsigned char b[2];
    inLittleEndian(v, b);
    scriviGrezzo(b, 2);
}

void FileBinario::scriviInt32(std::int32_t v) {
    unsigned char b[4];
    inLittleEndian(v, b);
    scriviGrezzo(b, 4);
}

void FileBinario::scriviFloat32(float v) {
    unsigned char b[4];
    inLittleEndian(v, b);
    scriviGrezzo(b, 4);
}

void FileBinario::scriviFloat64(double v) {
    unsigned char b[8];
    inLittleEndian(v, b);
    scriviGrezzo(b, 8);
}

void FileBinario::scriviBytes(const void* dati, std::size_t n) {
    scriviGrezzo(static_cast<const unsigned char*>(dati), n);
}

void FileBinario::scriviTesto(const std::string& testo, std::size_t larghezza) {
    if (larghezza == 0) return;
    const std::size_t n = std::min(testo.size(), larghezza - 1);
    scriviGrezzo(reinterpret_cast<const unsigned char*>(testo.data()), n);
    scriviZeri(larghezza - n);
}

void FileBinario::scriviZeri(std::size_t n) {
    static constexpr unsigned char kZeri[256] = {};
    while (n > 0) {
        const std::size_t k = std::min(n, sizeof kZeri);
        scriviGrezzo(kZeri, k);
        n -= k;
    }
}

bool FileBinario::leggiByte(std::uint8_t& v) {
    unsigned char b;
    if (!leggiGrezzo(&b, 1)) return false;
    v = b;
    return true;
}

bool FileBinario::leggiInt16(std::int16_t& v) {
    unsigned char b[2];
    if (!leggiGrezzo(b, 2)) return false;
    v = daLittleEndian<std::int16_t>(b);
    return true;
}

bool FileBinario::leggiInt32(std::int32_t& v) {
    unsigned char b[4];
    if (!leggiGrezzo(b, 4)) return false;
    v = daLittleEndian<std::int32_t>(b);
    return true;
}

bool FileBinario::leggiFloat32(float& v) { return leggiReale(v); }

bool FileBinario::leggiFloat64(double& v) { return leggiReale(v); }

bool FileBinario::leggiBytes(void* dati, std::size_t n) {
    return leggiGrezzo(static_cast<unsigned char*>(dati), n);
}

bool FileBinario::leggiTesto(std::string& testo, std::size_t larghezza) {
    const unsigned char* p = prossimi(larghezza);
    if (p == nullptr) return false;
    const auto* c = reinterpret_cast<const char*>(p);
    testo.assign(c, static_cast<std::size_t>(std::find(c, c + larghezza, '\0') - c));
    return true;
}

bool FileBinario::allaFine() {
    if (stato != Stato::Lettura || fallito || posizione < sorgente.size()) return false;
    return !riempi(1) && !fallito;
}

bool FileBinario::salta(std::size_t n) {
    return prossimi(n) != nullptr;
}

std::int16_t FileBinario::int16() {
    std::int16_t v = 0;
    leggiInt16(v);
    return v;
}

std::int32_t FileBinario::int32() {
    std::int32_t v = 0;
    leggiInt32(v);
    return v;
}

float FileBinario::float32() {
    float v = 0;
    leggiFloat32(v);
    return v;
}

double FileBinario::float64() {
    double v = 0;
    leggiFloat64(v);
    return v;
}
