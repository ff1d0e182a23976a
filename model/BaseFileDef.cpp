/*
 * Loads, resets and writes a defaults file in the owner's program folder, or the default program
 * folder when there is no owner.
 */
#include "model/BaseFileDef.h"

#include "foundations/Cartelle.h"
#include "foundations/ServiziProgramma.h"

namespace {

std::string cartellaDi(const ServiziProgramma* proprietario) {
    return proprietario ? proprietario->cartellaDelProgramma() : cartellaProgrammaPredefinita();
}

}  // namespace

int BaseFileDef::inizializza() {
    // Any load result other than 1 replaces every value with the built-in ones before writing.
    if (caricaDef(cartellaDi(proprietario), nomeDefault, kEstDef) == 1) return 1;
    valoriDefault();
    return salvaDefault() ? 1 : 0;
}

bool BaseFileDef::salvaDefault() {
    return salvaDef(cartellaDi(proprietario), nomeDefault, kEstDef);
}
