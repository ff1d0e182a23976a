// The calculation command on a job folder with one ultimate combination:
// the checks, the load snapshot, the conversion, the verification, the
// results files and the loads put back. "Motore" leaves the reports out (the
// engine's time); "ConRelazione" is the whole command, reports included.
#include <benchmark/benchmark.h>

#include "engine/Calcoli.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

void comandoCalcolo(benchmark::State& stato, bool conRelazione) {
    TestCartella cartella;
    RisponditoreTest risposte;
    risposte.rispostaPredefinita = Id::No;  // no results window afterwards
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    // 20 t of compression and 8 t*m (the user's convention, kg and kg*m).
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 8000.0;
    if (!conRelazione) w.outSez.reset();
    for (auto _ : stato) {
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

}  // namespace

BENCHMARK(ComandoCalcoloUnaCombinazioneMotore)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComandoCalcoloUnaCombinazioneConRelazione)->Unit(benchmark::kMicrosecond);
