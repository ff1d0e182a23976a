#include "model/BaseFileDef.h"

#include "foundations/Cartelle.h"
#include "frame/ProgGenBase.h"

namespace {

std::string cartellaDi(const ProgGenBase* proprietario) {
    return proprietario ? proprietario->cartellaProgramma : cartellaProgrammaPredefinita();
}

}  // namespace

int BaseFileDef::inizializza() {
    if (caricaDef(cartellaDi(proprietario), nomeDefault, kEstDef) == 1) return 1;
    valoriDefault();
    return salvaDefault() ? 1 : 0;
}

bool BaseFileDef::salvaDefault() {
    return salvaDef(cartellaDi(proprietario), nomeDefault, kEstDef);
}
