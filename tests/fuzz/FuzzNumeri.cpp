// The reader of numbers typed or imported: the input is the text of a typed
// cell of the loads grid and, written as a file, a vertex file and a load
// file of both kinds (one combination a line, and the ".csp" sets). The
// typed text is read as the cells read it and must agree with the check of
// the numeric fields: a text the fields refuse ("+-8") is never a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "foundations/TestoNumerico.h"
#include "foundations/UtilFile.h"
#include "model/ImportSoll.h"
#include "model/ImportVert.h"
#include "model/LetturaImportSoll.h"
#include "tests/fuzz/AmbienteFuzz.h"

namespace {

// A cell's text longer than this is read only as a file.
constexpr std::size_t kMaxTestoCella = 256;

void leggiComeCella(const std::string& testo) {
    constexpr double kMassimo = std::numeric_limits<double>::max();
    double valore = 0.0;
    const bool numero = testoInReale(testo, valore);
    if (numero != numeroValido(testo, -kMassimo, kMassimo) || (numero && !std::isfinite(valore)))
        std::abort();
    for (int n = 1; n <= 3; ++n) numeroNelTesto(testo, n, valore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static AmbienteFuzz ambiente;
    static const std::string file = ambiente.cartella() + "importato.txt";
    const std::string testo(reinterpret_cast<const char*>(dati), n);
    if (n <= kMaxTestoCella) leggiComeCella(testo);
    scriviInput(file, dati, n);
    std::vector<PuntoSez> punti;
    leggiFileVertici(file, 1, punti);
    const ImpostazioniImportSoll imp = ImpostazioniImportSoll::predefinite(1);
    leggiFileTesto(file, imp, 1);
    leggiFileCsp(file, imp, 4, 1);
    return 0;
}
