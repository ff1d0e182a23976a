/*
 * Keeps the current box handler in a file-local pointer that starts at a console handler and is
 * never null. dialoghi() hands it out and installaDialoghi swaps it.
 */
#include "foundations/Dialoghi.h"

#include <cstdio>

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"

namespace {
DialoghiConsole consolePredefinita;
Dialoghi* corrente = &consolePredefinita;
}  // namespace

Dialoghi* installaDialoghi(Dialoghi* d) {
    Dialoghi* prima = corrente;
    corrente = d ? d : &consolePredefinita;
    return prima;
}

Dialoghi& dialoghi() { return *corrente; }

std::string testoBox(const RichiestaBox& r) {
    // A ready text wins. Key 0 with no text gives the empty text, and a key whose table string is
    // empty shows kNonAssegnato.
    if (!r.testo.empty() || r.chiave == 0) return r.testo;
    const std::string& t = caricaStringa(r.chiave);
    return t.empty() ? std::string(kNonAssegnato) : t;
}

int DialoghiConsole::box(const RichiestaBox& r) {
    // Title and text are turned to UTF-8 for the terminal.
    std::fprintf(stderr, "[%s] %s\n", utf8DaCp1252(r.titolo).c_str(), utf8DaCp1252(testoBox(r)).c_str());
    // Answers as a user who declines. Only the button bits count: No for yes/no, Cancel where a
    // cancel button exists, otherwise Ok.
    switch (r.flags & Mb::ButtonsMask) {
        case Mb::YesNo:
            return Id::No;
        case Mb::YesNoCancel:
        case Mb::OkCancel:
            return Id::Cancel;
        default:
            return Id::Ok;
    }
}

void DialoghiConsole::erroreInterno(int livello, const std::string& testo) {
    std::fprintf(stderr, "[Error %d] %s\n", livello, utf8DaCp1252(testo).c_str());
}
