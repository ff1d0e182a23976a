// The detailing check of the clear distance between the bars, as the run
// recorded it: the pairs of bars closer than the least clear distance, a
// failed check that the report, the results window and the verdict read
// from the one record of the run.

#include "engine/ImprontaRisultati.h"
#include "model/Interferro.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

using namespace RigheSl;

namespace {
// "e altre %d" after the pairs the record names.
constexpr int kChiaveAltreCoppie = 30788;
}  // namespace

bool OutSezRtfS::interferroInsufficiente() const {
    return scelta.numBarreRavvicinate > 0;
}

void OutSezRtfS::interferroBarre(FileRtf& f) {
    if (!interferroInsufficiente()) return;
    // The bars' surfaces at least the larger diameter and 2 cm apart (NTC
    // 2018 and EN 1992-1-1 8.2), and the rules' distance.
    f.scrivi(2, "VERIFICA INTERFERRO (distanza netta tra le barre non minore del diametro maggiore, di 2 cm "
                "e della distanza minima dei Dati armatura)");
    // The pairs the record holds, and how many more it counted.
    std::string elenco = elencoBarreRavvicinate(scelta.barreRavvicinate);
    const int altre = scelta.numBarreRavvicinate - int(scelta.barreRavvicinate.size());
    if (altre > 0) elenco += " " + leggiMessaggio(kChiaveAltreCoppie, altre);
    f.scrivi(1, "Barre pi\xF9 vicine della distanza netta minima: %s", elenco.c_str());
    marcaNegativa(f, 1);
}
