// The resistance domain of the 30 x 50 rectangle with 8 bars of 16 mm at 36
// angles and 10 steps per field: (36 + 1) meridians and the 4 principal ones,
// (36 + 5) x 61 strip integrations. "Motore" times the computation on the
// limit-state object the viewer's run builds; "Comando" the whole run of the
// viewer (load snapshot, conversion, domain, acting moments, "risult2.ris").
#include <benchmark/benchmark.h>

#include "engine/CalcSl.h"
#include "frame/Calcoli.h"
#include "foundations/Globali.h"
#include "engine/GrigliaDominio.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kAngoli = 36;
constexpr int kPassiCampo = 10;

struct LavoroDominio {
    LavoroDominio() {
        preparaLavoroTrave(w, cartella.percorso());
        // 20 t of compression and 8 t*m (the user's convention, kg and kg*m).
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 20000.0;
        w.sollSlu->mx[0] = 8000.0;
        griglia.dimensiona(kAngoli, kPassiCampo);
    }
    TestCartella cartella;
    RisponditoreTest risposte;
    Quarvo2Base w;
    GrigliaDominio griglia;
};

void DominioRettangolo30x50Motore(benchmark::State& stato) {
    LavoroDominio l;
    int punti = 0;
    eseguiCalcoloVisualizzatore(l.w, [&](CalcSl& c) {
        for (auto _ : stato)
            benchmark::DoNotOptimize(c.calcDominio(CalcSl::kRifBaricentro, kAngoli, kPassiCampo,
                                                   l.griglia.grigliaDominio, punti,
                                                   l.griglia.grigliaDominioAux));
        return 1;
    });
    stato.counters["integrazioni"] = (kAngoli + 5) * (6 * kPassiCampo + 1);
    stato.counters["punti"] = punti;
}

void DominioRettangolo30x50Comando(benchmark::State& stato) {
    LavoroDominio l;
    int punti = 0;
    AzioniVisualizzatore azioni;
    for (auto _ : stato)
        benchmark::DoNotOptimize(eseguiCalcoloDominio(l.w, CalcSl::kRifBaricentro, kAngoli, kPassiCampo,
                                                      punti, l.griglia.grigliaDominio,
                                                      l.griglia.grigliaDominioAux, azioni));
}

}  // namespace

BENCHMARK(DominioRettangolo30x50Motore)->Unit(benchmark::kMillisecond);
BENCHMARK(DominioRettangolo30x50Comando)->Unit(benchmark::kMillisecond);
