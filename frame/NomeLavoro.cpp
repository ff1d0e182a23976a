/*
 * Checks and tidies the names given for job files. It tests whether the name fits the code page,
 * trims blanks at both ends and around the extension, and adds the extension when it is missing.
 * It also asks before a job on disk is replaced. Trimming compares UTF-8 byte sequences, so
 * multi-byte blanks are removed whole.
 */
#include "frame/NomeLavoro.h"

#include <string_view>

#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"
#include "frame/ProgGenBase.h"
#include "frame/ProgGenBaseTesti.h"

bool nomeLavoroAmmesso(const std::string& percorsoFile) {
    if (rappresentabileInCp1252(nomeFile(percorsoFile))) return true;
    avviso(kChiaveNomeNonRappresentabile);
    return false;
}

namespace {

// The blanks of a name as UTF-8: the ASCII ones, NEL and the no-break space,
// the spaces U+2000 to U+200B, the line and paragraph separators, the narrow
// no-break space, the medium mathematical space, the ideographic space and
// the byte-order mark.
const char* const kSpazi[] = {" ", "\t", "\n", "\v", "\f", "\r", "\xC2\x85", "\xC2\xA0",
                              "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
                              "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
                              "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\x8B",
                              "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
                              "\xE3\x80\x80", "\xEF\xBB\xBF"};

std::string senzaSpaziAiLati(std::string s) {
    // Passes repeat until one removes nothing, because taking away one blank can expose another of
    // a different kind. Example: " \t Trave" loses " ", then "\t", then " ".
    for (bool tolto = true; tolto;) {
        tolto = false;
        for (const std::string_view spazio : kSpazi) {
            if (s.starts_with(spazio)) {
                s.erase(0, spazio.size());
                tolto = true;
            }
            if (s.ends_with(spazio)) {
                s.erase(s.size() - spazio.size());
                tolto = true;
            }
        }
    }
    return s;
}

}  // namespace

std::string nomeLavoroSenzaSpazi(const std::string& percorso, const std::string& estensione) {
    const std::string cartella = cartellaFile(percorso);
    // Only the part after the folder is trimmed; the folder part returned by cartellaFile is kept
    // as given.
    std::string nome = senzaSpaziAiLati(percorso.substr(cartella.size()));
    std::string coda;
    // Example: "Trave .qvo " trims to "Trave .qvo". Its ".qvo" tail is set aside with its letter
    // case, and "Trave " trims to "Trave", giving "Trave.qvo".
    if (ugualiSenzaCase(estensioneFile(nome), estensione)) {
        coda = nome.substr(nome.size() - estensione.size());
        nome = senzaSpaziAiLati(nome.erase(nome.size() - estensione.size()));
    }
    // Blanks only, before or after the extension is set aside (" .qvo" leaves ""), give an empty
    // result for the caller to refuse.
    if (nome.empty()) return {};
    return cartella + nome + coda;
}

std::string fileLavoroDaNome(const std::string& percorso, const std::string& estensione) {
    std::string file = nomeLavoroSenzaSpazi(percorso, estensione);
    // The comparison ignores letter case, so "Trave.QVO" keeps its extension as written instead of
    // gaining a second one.
    if (!file.empty() && !ugualiSenzaCase(estensioneFile(file), estensione)) file += estensione;
    return file;
}

bool sovrascritturaLavoroConsentita(const std::string& fileLavoro, int chiave) {
    const RichiestaBox r{chiave, titoloAvviso, leggiMessaggio(chiave, testoDaPercorso(fileLavoro).c_str()),
                         Mb::YesNo | Mb::IconQuestion | Mb::DefButton2};
    return dialoghi().box(r) == Id::Yes;
}

std::string nomeLavoroTesto(const ProgGenBase& lavoro) { return testoDaPercorso(lavoro.nomeLavoro); }
