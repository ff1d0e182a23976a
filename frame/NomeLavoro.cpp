#include "frame/NomeLavoro.h"

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"
#include "frame/ProgGenBase.h"

bool nomeLavoroAmmesso(const std::string& percorsoFile) {
    if (rappresentabileInCp1252(nomeFile(percorsoFile))) return true;
    avviso(kChiaveNomeNonRappresentabile);
    return false;
}

std::string nomeLavoroTesto(const ProgGenBase& lavoro) { return testoDaPercorso(lavoro.nomeLavoro); }
