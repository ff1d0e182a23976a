#include "foundations/Cartelle.h"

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

std::string cartellaXdg(const char* variabile, const char* sottoCasa) {
    std::string home = daAmbiente("QUARVO_HOME");
    if (!home.empty()) return conBarra(home);
    std::string base = daAmbiente(variabile);
    if (base.empty()) {
        std::string casa = daAmbiente("HOME");
        if (casa.empty()) casa = "/tmp";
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
