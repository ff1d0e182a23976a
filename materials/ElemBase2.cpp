#include "materials/ElemBase2.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "foundations/Cp1252.h"
#include "foundations/ErrVirtual.h"

// The names of the concrete classes carry '/' ("C25/30_B450C"). A name is
// never part of a file name; '\\' and the other characters of paths stay out.
// Besides these, the letters of the code page beyond ASCII (accented Latin
// letters: "Calcestruzzo è", "Però"), one byte each in the archive's records.
// Messages 10340 and 10352 list exactly these characters.
const char* const caratteriNomeAmmessi = "ABCDEFGHIJKLMNOPQRSTUVXYWZabcdefghijklmnopqrstuvwxyz_1234567890 /";

namespace {

constexpr int kModuloColore = 250;
constexpr int kMinimoColore = 2;

int componenteCasuale() {
    return std::rand() % kModuloColore + kMinimoColore;
}

// Red, then green, then blue, each 2 to 251.
Colore coloreCasuale() {
    const Colore r = static_cast<Colore>(componenteCasuale());
    const Colore g = static_cast<Colore>(componenteCasuale());
    const Colore b = static_cast<Colore>(componenteCasuale());
    return r | (g << 8) | (b << 16);
}

// A Latin letter of Windows-1252 beyond ASCII: À to ÿ but × and ÷, and Š Œ Ž š œ ž Ÿ.
bool letteraAccentata(unsigned char c) {
    constexpr unsigned char kPer = 0xD7, kDiviso = 0xF7;
    if (c >= 0xC0) return c != kPer && c != kDiviso;
    switch (c) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: return true;
        default: return false;
    }
}

// A name's byte as names compare: ASCII letters by their small letter, as
// always (the order of the archives stays), accented letters by their capital.
int chiaveConfronto(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? std::tolower(b) : maiuscolaCp1252(b);
}

}  // namespace

int confrontaNomi(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = chiaveConfronto(a[i]);
        const int cb = chiaveConfronto(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool nomiUguali(const std::string& a, const std::string& b) {
    return confrontaNomi(a, b) == 0;
}

bool nomeElementoValido(const std::string& nome) {
    const auto ammesso = [](char c) {
        return std::strchr(caratteriNomeAmmessi, c) != nullptr || letteraAccentata(static_cast<unsigned char>(c));
    };
    return !nome.empty() && nome.size() <= kMaxNomeElemento && std::find(nome.begin(), nome.end(), '\0') == nome.end() &&
           std::all_of(nome.begin(), nome.end(), ammesso);
}

std::string nomeElementoCorretto(const std::string& nome) {
    if (nomeElementoValido(nome)) return nome;
    std::string corretto = nome.substr(0, kMaxNomeElemento);
    for (char& c : corretto)
        if (!nomeElementoValido(std::string(1, c))) c = '_';
    return corretto.empty() ? std::string("_") : corretto;
}

ElemBase2::ElemBase2(GestElemBase2* gestore) : gestore(gestore), colore(coloreCasuale()) {}

int ElemBase2::copiaDatiElemento(const ElemBase2&) {
    return errVirtual("copiaDatiElemento");
}

int ElemBase2::scriviDatiElementoVar(FileBinario&) {
    return errVirtual("scriviDatiElementoVar");
}

int ElemBase2::leggiDatiElementoVar(FileBinario&) {
    errVirtual("leggiDatiElementoVar");
    return 0;
}

int ElemBase2::leggiDatiElementoVar(FileBinario&, CorpoPrecedente) {
    errVirtual("leggiDatiElementoVar");
    return 0;
}

int ElemBase2::scriviDatiElementoVarNew(FileBinario&) {
    return errVirtual("scriviDatiElementoVarNew");
}

int ElemBase2::leggiDatiElementoVarNew(FileBinario&) {
    errVirtual("leggiDatiElementoVarNew");
    return 0;
}

int ElemBase2::preEliminazione() {
    return errVirtual("preEliminazione");
}

int ElemBase2::nuovoColore(std::string& testo) {
    colore = coloreCasuale();
    if (testo.empty()) return 1;
    std::string vuoto;
    const int r = dopoNuovoColore(0, vuoto);
    testo.clear();
    return r;
}

int ElemBase2::dopoNuovoColore(int, std::string&) {
    return 1;
}
