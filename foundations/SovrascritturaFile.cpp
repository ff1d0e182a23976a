#include "foundations/SovrascritturaFile.h"

#include <sys/stat.h>

#include <set>

#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"

namespace {

// The files the user chose to keep.
std::set<std::string>& fileTenuti() {
    static std::set<std::string> r;
    return r;
}

// The files whose refusal for their size was said.
std::set<std::string>& fileSegnalati() {
    static std::set<std::string> r;
    return r;
}

}  // namespace

bool rifiutoGiaDetto(const std::string& percorso, std::uintmax_t massimo) {
    return fileOltreMisura(percorso, massimo) && !fileSegnalati().insert(percorso).second;
}

bool fileOltreMisura(const std::string& percorso, std::uintmax_t massimo) {
    struct stat st;
    return ::lstat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<std::uintmax_t>(st.st_size) > massimo;
}

bool sovrascritturaConsentita(const std::string& percorso, std::uintmax_t massimo, int chiave) {
    if (!fileOltreMisura(percorso, massimo)) return true;
    if (fileTenuti().contains(percorso)) return false;
    // A Yes is not kept: the file written is the program's own, and one that
    // grows that large again is asked for anew.
    if (domandaErroreNo(chiave, testoDaPercorso(percorso).c_str()) == Id::Yes) return true;
    fileTenuti().insert(percorso);
    return false;
}
