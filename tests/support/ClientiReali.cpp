/*
 * Detects the external clients the tests rely on: inIntegrazioneContinua reads CI, pythonConEzdxf
 * probes Python interpreters once and caches the answer, and xdotoolPresente searches PATH for an
 * executable xdotool.
 */
#include "tests/support/ClientiReali.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

bool inIntegrazioneContinua() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

const char* pythonConEzdxf() {
    // The lambda runs on the first call only, so later calls return the cached pointer without
    // starting a shell again.
    static const char* const trovato = [] {
        for (const char* interprete : {"/usr/bin/python3", "python3"}) {
            const std::string prova = std::string(interprete) + " -c 'import ezdxf' >/dev/null 2>&1";
            if (std::system(prova.c_str()) == 0) return interprete;
        }
        return "";
    }();
    return trovato;
}

bool ezdxfPresente() {
    return *pythonConEzdxf() != '\0';
}

bool xdotoolPresente() {
    const char* percorsi = std::getenv("PATH");
    std::string cartelle = percorsi != nullptr ? percorsi : "";
    std::size_t inizio = 0;
    // The <= lets a trailing empty entry be reached, and empty entries, as in "/a::/b", are
    // skipped.
    while (inizio <= cartelle.size()) {
        const std::size_t fine = std::min(cartelle.find(':', inizio), cartelle.size());
        const std::string cartella = cartelle.substr(inizio, fine - inizio);
        if (!cartella.empty() && access((cartella + "/xdotool").c_str(), X_OK) == 0) return true;
        inizio = fine + 1;
    }
    return false;
}
