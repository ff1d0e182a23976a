// Serviceability checks of a 30 x 50 rectangle with 8 bars of 16 mm: the
// stress limits (rare and quasi-permanent sets) and the crack widths
// (frequent and quasi-permanent sets), each set holding 5000 combinations
// spread by a fixed pseudo-random sequence, the stress checks on the cracked
// section as new materials have it. Items are combinations of one set.
#include <benchmark/benchmark.h>

#include "bench/SezioneBench.h"
#include "engine/CalcSl.h"
#include "foundations/Unita.h"
#include "model/GeneratoriForma.h"

namespace {

constexpr int kCombinazioni = 5000;

struct SezioneEsercizio : banco::Sezione {
    SezioneEsercizio() : rare(nullptr, 0, 0), freq(nullptr, 0, 0), qPerm(nullptr, 0, 0) {
        banco::cartellaProvvisoria();
        materiale.verTensSempreParz = 1;
        rettangolo30x50Con8Barre();
        // Service loads: N from -100 t to 20 t, Mx within 15 t m, My within 5 t m.
        combinazioni(kCombinazioni, -100000.0, 20000.0, 1.5e6, 5e5);
        for (DatiSoll* s : {&rare, &freq, &qPerm}) s->copia(slu);
        slu.numComb = 0;
    }
    ParametriCalcSl propri() {
        ParametriCalcSl p;
        p.sollRare = &rare;
        p.sollFreq = &freq;
        p.sollQPerm = &qPerm;
        return p;
    }
    DatiSoll rare, freq, qPerm;
    // Set after the base, as the section's materials were always computed before it.
    banco::Ripristina<int> unita{unitaTecniche, 1};
};

void Esercizio5000Combinazioni(benchmark::State& stato) {
    SezioneEsercizio s;
    for (auto _ : stato) {
        CalcSl calcolo(s.parametri(), s.propri());
        benchmark::DoNotOptimize(calcolo.verifCombSLETens(0));
        benchmark::DoNotOptimize(calcolo.verifCombSLEFess(0));
    }
    stato.SetItemsProcessed(stato.iterations() * kCombinazioni);
    stato.counters["wkFreq"] = s.risultati.wkFreq;
    stato.counters["tensClsRara"] = s.risultati.tensClsRara;
}

// The stress limits alone.
void Tensioni5000Combinazioni(benchmark::State& stato) {
    SezioneEsercizio s;
    for (auto _ : stato) {
        CalcSl calcolo(s.parametri(), s.propri());
        benchmark::DoNotOptimize(calcolo.verifCombSLETens(0));
    }
    stato.SetItemsProcessed(stato.iterations() * kCombinazioni);
}

}  // namespace

BENCHMARK(Esercizio5000Combinazioni)->Unit(benchmark::kMillisecond);
BENCHMARK(Tensioni5000Combinazioni)->Unit(benchmark::kMillisecond);
