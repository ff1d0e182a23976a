// The calculation command on a job folder with one ultimate combination:
// the checks, the load snapshot, the conversion, the verification, the
// results files and the loads put back. "Motore" leaves the reports out (the
// engine's time); "ConRelazione" is the whole command, reports included.
// "SezioneNuova" runs it, reports included, on a section met for the first
// time, as the engine benchmark of that name does (the bars' diameter goes
// round eight values): the command's time against that verification's.
// The same command with 5000 combinations on the same 30 x 50 with eight
// bars, spread as the engine benchmark spreads them, compares with that
// benchmark's verification of 5000 combinations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numbers>

#include "bench/SezioneBench.h"
#include "frame/Calcoli.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "reports/OutSezRtfS.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

void comandoCalcolo(benchmark::State& stato, bool conRelazione, bool cinquemila = false, bool sezioneNuova = false) {
    TestCartella cartella;
    RisponditoreTest risposte;
    risposte.rispostaPredefinita = Id::No;  // no results window afterwards
    const banco::Ripristina<int> metodo(metodoCalcolo, 1);
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    // 20 t of compression and 8 t*m (the user's convention, kg and kg*m).
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 8000.0;
    if (cinquemila) banco::cinquemilaCombinazioniUtente(*w.sollSlu);
    // The whole report: every section the user can choose.
    w.partiRelazione.fill(1);
    if (!conRelazione) w.outSez.reset();
    int giro = 0;
    for (auto _ : stato) {
        if (sezioneNuova) {
            const double d = 16.0 + 0.25 * giro;
            giro = (giro + 1) % 8;
            for (int i = 0; i < w.ferri->numFerri; ++i)
                w.ferri->aree[static_cast<std::size_t>(i)] = std::numbers::pi * d * d / 400.0;
        }
        benchmark::DoNotOptimize(eseguiCalcolo(w));
        risposte.boxes.clear();
    }
}

void ComandoCalcoloUnaCombinazioneMotore(benchmark::State& stato) {
    comandoCalcolo(stato, false);
}
void ComandoCalcoloUnaCombinazioneConRelazione(benchmark::State& stato) {
    comandoCalcolo(stato, true);
}
void ComandoCalcoloUnaCombinazioneConRelazioneSezioneNuova(benchmark::State& stato) {
    comandoCalcolo(stato, true, false, true);
}
void ComandoCalcolo5000CombinazioniConRelazione(benchmark::State& stato) {
    comandoCalcolo(stato, true, true);
}

}  // namespace

BENCHMARK(ComandoCalcoloUnaCombinazioneMotore)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComandoCalcoloUnaCombinazioneConRelazione)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComandoCalcoloUnaCombinazioneConRelazioneSezioneNuova)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComandoCalcolo5000CombinazioniConRelazione)->Unit(benchmark::kMillisecond);
// What the user waits for: one run on a job just opened, repeated on a fresh
// job each time (take the median).
BENCHMARK(ComandoCalcolo5000CombinazioniConRelazione)
    ->Name("ComandoCalcolo5000CombinazioniConRelazioneUnGiro")
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);
