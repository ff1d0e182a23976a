/*
 * Reports a virtual operation that no subclass overrode, then returns -1.
 */
#include "foundations/ErrVirtual.h"

#include "foundations/Messaggi.h"

namespace {
constexpr int kLivelloErrVirtual = 0;
}

int errVirtual(const char* nomeRoutine) {
    // A null name prints as an empty string.
    segnalaErrore(kLivelloErrVirtual, "Virtual function called: %s", nomeRoutine ? nomeRoutine : "");
    return -1;
}
