#include "model/BaseFileDef.h"

#include "frame/ProgGenBase.h"

int BaseFileDef::inizializza() {
    if (caricaDef(proprietario->cartellaProgramma, nomeDefault, kEstDef) == 1) return 1;
    valoriDefault();
    return salvaDefault() ? 1 : 0;
}

bool BaseFileDef::salvaDefault() {
    return salvaDef(proprietario->cartellaProgramma, nomeDefault, kEstDef);
}
