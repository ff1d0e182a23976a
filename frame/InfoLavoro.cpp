// The job record "dati.dau" of the work folder: who wrote the job, the notes,
// and the program and time of its last save (1152 bytes, little-endian).
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/SovrascritturaFile.h"
#include "frame/ProgGenBase.h"

namespace {

const char* const kNomeInfoLavoro = "dati.dau";
constexpr std::size_t kLarghezzaAutore = 100;
constexpr std::size_t kLarghezzaNote = 1000;
constexpr int kLivelloInfoLavoro = 131;
constexpr int kChiaveFileNonApribile = 10318;  // "Impossibile aprire il file: %s"
constexpr int kGiornoSalvataggio = 2;          // index of the day in dataSalvataggio
// The record's whole size: 3 + 4 + 6 int32, the author and the notes.
constexpr std::uintmax_t kDimensioneInfoLavoro = 13 * 4 + kLarghezzaAutore + kLarghezzaNote;
constexpr int kChiaveSovrascriviInfoLavoro = 32803;

}  // namespace

void ProgGenBase::azzeraInfoLavoro() {
    autore.clear();
    note.clear();
    dataProgrammaLavoro = {};
    versioneLavoro = {};
    dataSalvataggio = {};
}

int ProgGenBase::dataEseguibile(int& giorno, int& mese, int& anno) {
    const char* const eseguibile = "/proc/self/exe";
    struct stat st {};
    std::tm t{};
    if (::stat(eseguibile, &st) != 0 || localtime_r(&st.st_mtime, &t) == nullptr) {
        errore(kChiaveFileNonApribile, eseguibile);
        return 1;
    }
    giorno = t.tm_mday;
    mese = t.tm_mon + 1;
    anno = t.tm_year + 1900;
    return 1;
}

// The record always holds the job's own author and notes: writing it with
// only the first fields (a save before the window is shown) would put an
// empty record over the author and the notes of the job.
void ProgGenBase::scriviInfoLavoro(FileBinario& f) {
    int g = 0, m = 0, a = 0;
    dataEseguibile(g, m, a);
    dataProgrammaLavoro = {g, m, a};
    for (std::size_t i = 0; i < versioneLavoro.size(); ++i) versioneLavoro[i] = versioneProgramma[i];
    const std::time_t ora = std::time(nullptr);
    std::tm t{};
    if (localtime_r(&ora, &t) != nullptr)
        dataSalvataggio = {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
    for (int v : dataProgrammaLavoro) f.scriviInt32(v);
    for (int v : versioneLavoro) f.scriviInt32(v);
    for (int v : dataSalvataggio) f.scriviInt32(v);
    f.scriviTesto(autore, kLarghezzaAutore);
    f.scriviTesto(note, kLarghezzaNote);
}

void ProgGenBase::leggiInfoLavoro(FileBinario& f, int /*livello*/) {
    const auto leggi = [&f](int& v) {
        std::int32_t x = v;
        if (f.leggiInt32(x)) v = x;
    };
    for (int& v : dataProgrammaLavoro) leggi(v);
    dataSalvataggio[kGiornoSalvataggio] = 0;
    for (int& v : versioneLavoro) leggi(v);
    for (int& v : dataSalvataggio) leggi(v);
    // At most the characters a save writes back (the width less the
    // terminator): a field filled to its last byte would otherwise lose a
    // character at every save.
    if (f.leggiTesto(autore, kLarghezzaAutore)) autore.resize(std::min(autore.size(), kLarghezzaAutore - 1));
    if (f.leggiTesto(note, kLarghezzaNote)) note.resize(std::min(note.size(), kLarghezzaNote - 1));
}

bool ProgGenBase::salvaInfoLavoro() {
    const std::string percorso = cartellaLavoro + kNomeInfoLavoro;
    // A file refused for its size when the job was read is someone's: kept
    // when the user says so, and the rest of the job saved.
    if (!sovrascritturaConsentita(percorso, kDimensioneInfoLavoro, kChiaveSovrascriviInfoLavoro)) return true;
    FileBinario f;
    bool ok = f.apriScrittura(percorso);
    if (ok) {
        scriviInfoLavoro(f);
        ok = f.chiudi();
    }
    if (!ok) segnalaFileNonScritto(percorso);
    return ok;
}

int ProgGenBase::caricaInfoLavoro() {
    const std::string percorso = cartellaLavoro + kNomeInfoLavoro;
    if (!esisteFile(percorso)) return 0;
    FileBinario f;
    // A file larger than the record is no record the program wrote: refused
    // from its size, naming it, rather than read as an empty author.
    if (!f.apriLettura(percorso, kDimensioneInfoLavoro)) return 0;
    leggiInfoLavoro(f, kLivelloInfoLavoro);
    return 1;
}
