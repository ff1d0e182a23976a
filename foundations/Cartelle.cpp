#include "foundations/Cartelle.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

std::string conBarra(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

std::string daAmbiente(const char* nome) {
    const char* v = std::getenv(nome);
    return v && *v ? std::string(v) : std::string();
}

// A relative folder made absolute against the current folder, so that paths
// built from it stay right whatever folder a later call runs in.
std::string assoluta(const std::string& s) {
    if (s.empty() || s.front() == '/') return s;
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer)) return "/tmp/" + s;
    return conBarra(buffer) + s;
}

std::string cartellaXdg(const char* variabile, const char* sottoCasa) {
    std::string home = daAmbiente("QUARVO_HOME");
    if (!home.empty()) return conBarra(assoluta(home));
    std::string base = daAmbiente(variabile);
    // A relative XDG folder is not valid and is ignored.
    if (!base.empty() && base.front() != '/') base.clear();
    if (base.empty()) {
        std::string casa = daAmbiente("HOME");
        if (casa.empty() || casa.front() != '/') casa = "/tmp";
        base = conBarra(casa) + sottoCasa;
    }
    return conBarra(conBarra(base) + "quarvo");
}

}  // namespace

std::string cartellaProgrammaPredefinita() { return cartellaXdg("XDG_DATA_HOME", ".local/share"); }

std::string cartellaIni() { return cartellaXdg("XDG_CONFIG_HOME", ".config"); }

std::string unisciPercorso(const std::string& cartella, const std::string& nome) {
    if (cartella.empty()) return nome;
    if (cartella.back() == '/') return cartella + nome;
    return cartella + '/' + nome;
}
