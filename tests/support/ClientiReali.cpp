#include "tests/support/ClientiReali.h"

#include <cstdlib>
#include <string>

bool inIntegrazioneContinua() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

const char* pythonConEzdxf() {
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
