// The reader of numbers typed or imported: the input is the text of a typed
// cell of the loads grid and, written as a file, a vertex file and a load
// file of both kinds (one combination a line, and the ".csp" sets). The
// typed text is read as the cells read it and must agree with the check of
// the numeric fields: a text the fields refuse ("+-8") is never a number.
// What the imports accept lies within the bounds of the calculation.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "foundations/LimitiSezione.h"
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

// What an import accepts the calculation takes: every coordinate finite
// within 10000 cm, every load finite within its bound (in kg, the settings
// being technical units). Anything else is a finding.
void righeNeiLimiti(const std::vector<RigaSoll>& righe) {
    for (const RigaSoll& r : righe)
        for (double v : r)
            if (!(std::fabs(v) <= kLimiteAzione)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static AmbienteFuzz ambiente;
    static const std::string file = ambiente.cartella() + "importato.txt";
    const std::string testo(reinterpret_cast<const char*>(dati), n);
    if (n <= kMaxTestoCella) leggiComeCella(testo);
    scriviInput(file, dati, n);
    std::vector<PuntoSez> punti;
    if (leggiFileVertici(file, 1, punti) == 1)
        for (const PuntoSez& p : punti)
            if (!(std::fabs(p.x) <= kLimiteLunghezza && std::fabs(p.y) <= kLimiteLunghezza)) std::abort();
    const ImpostazioniImportSoll imp = ImpostazioniImportSoll::predefinite(1);
    righeNeiLimiti(leggiFileTesto(file, imp, 1).righe);
    for (const auto& insieme : leggiFileCsp(file, imp, 4, 1).insiemi) righeNeiLimiti(insieme);
    return 0;
}
