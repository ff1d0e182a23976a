#include "frame/NomeLavoro.h"

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"
#include "frame/ProgGenBase.h"
#include "frame/ProgGenBaseTesti.h"

bool nomeLavoroAmmesso(const std::string& percorsoFile) {
    if (rappresentabileInCp1252(nomeFile(percorsoFile))) return true;
    avviso(kChiaveNomeNonRappresentabile);
    return false;
}

std::string nomeLavoroSenzaSpazi(const std::string& percorso, const std::string& estensione) {
    const std::string cartella = cartellaFile(percorso);
    std::string nome = percorso.substr(cartella.size());
    std::string coda;
    if (ugualiSenzaCase(estensioneFile(nome), estensione)) {
        coda = nome.substr(nome.size() - estensione.size());
        nome.erase(nome.size() - estensione.size());
    }
    const auto primo = nome.find_first_not_of(' ');
    if (primo == std::string::npos) return {};
    nome = nome.substr(primo, nome.find_last_not_of(' ') - primo + 1);
    return cartella + nome + coda;
}

std::string nomeLavoroTesto(const ProgGenBase& lavoro) { return testoDaPercorso(lavoro.nomeLavoro); }
