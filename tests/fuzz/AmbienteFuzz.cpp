/*
 * Creates the fuzz targets' shared environment and writes each input as a file; the constructor
 * exports the new folder as QUARVO_HOME and passes itself to installaDialoghi.
 */
#include "tests/fuzz/AmbienteFuzz.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

AmbienteFuzz::AmbienteFuzz() {
    std::setlocale(LC_ALL, "C");
    const char* tmp = std::getenv("TMPDIR");
    std::string modello = std::string(tmp && *tmp ? tmp : "/tmp") + "/quarvo_fuzz_XXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so modello then holds the created folder's path.
    if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    cartella_ = modello + "/";
    ::setenv("QUARVO_HOME", cartella_.c_str(), 1);
    installaDialoghi(this);
}

void AmbienteFuzz::erroreInterno(int livello, const std::string& testo) {
    std::fprintf(stderr, "Errore interno (livello %d) durante l'input: %s\n", livello, testo.c_str());
    std::fflush(stderr);
    std::abort();
}

void scriviInput(const std::string& percorso, const std::uint8_t* dati, std::size_t n) {
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(n));
}
