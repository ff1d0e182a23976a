/*
 * Parses the string table compiled into the program into one map at the first lookup, then serves
 * lookups and overrides from that map. Each line is a decimal key, a tab and the text, which is
 * unescaped and turned from UTF-8 into Windows-1252.
 */
#include "foundations/TabellaStringhe.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "foundations/Cp1252.h"

extern const char tabellaStringheDati[];
extern const std::size_t tabellaStringheLunghezza;

namespace {

// Only n and t after a backslash become newline and tab; any other escaped character stands for
// itself, and a lone trailing backslash is kept.
std::string togliEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::unordered_map<int, std::string> leggiTabella() {
    std::unordered_map<int, std::string> tabella;
    const std::string_view dati(tabellaStringheDati, tabellaStringheLunghezza);
    std::size_t pos = 0;
    while (pos < dati.size()) {
        std::size_t fine = dati.find('\n', pos);
        if (fine == std::string_view::npos) fine = dati.size();
        std::string_view riga = dati.substr(pos, fine - pos);
        pos = fine + 1;
        // Drops a carriage return, so files with either line ending read alike.
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (riga.empty() || riga.front() == '#') continue;
        const std::size_t tab = riga.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string chiave(riga.substr(0, tab));
        char* resto = nullptr;
        const long k = std::strtol(chiave.c_str(), &resto, 10);
        // Skips keys that are empty or not wholly decimal, such as "12a"; a repeated key keeps its
        // last text.
        if (resto == chiave.c_str() || *resto != '\0') continue;
        tabella[static_cast<int>(k)] = cp1252DaUtf8(togliEscape(riga.substr(tab + 1)));
    }
    return tabella;
}

std::unordered_map<int, std::string>& tabella() {
    // Built at the first call to either public function; impostaStringa then changes this same
    // map.
    static std::unordered_map<int, std::string> t = leggiTabella();
    return t;
}

}  // namespace

const std::string& caricaStringa(int chiave) {
    // An absent key returns a reference to this one empty string, never a new one.
    static const std::string vuoto;
    const auto& t = tabella();
    const auto it = t.find(chiave);
    return it == t.end() ? vuoto : it->second;
}

void impostaStringa(int chiave, const std::string& testo) { tabella()[chiave] = testo; }
