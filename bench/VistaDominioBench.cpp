// Opening the domain viewer on the 30 x 50 rectangle with 8 bars of 16 mm,
// 5000 ultimate combinations and the default 100 meridians and 40 points a
// field: the grids allocated, the domain computed through the viewer's run
// and every combination checked (its section, its eccentricity outline, its
// ray) - what the window does before its first frame.
#include <benchmark/benchmark.h>

#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "viewers/VistaDominio.h"

namespace {

constexpr int kCombinazioni = 5000;

void ApreVistaDominio5000Combinazioni(benchmark::State& stato) {
    TestCartella cartella;
    RisponditoreTest risposte;
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    DatiSoll& s = *w.sollSlu;
    unsigned seme = 12345;
    const auto caso = [&seme] {
        seme = seme * 1103515245u + 12345u;
        return static_cast<double>((seme >> 8) & 0xFFFF) / 65535.0;
    };
    s.numComb = kCombinazioni;
    for (std::size_t i = 0; i < kCombinazioni; ++i) {  // kg and kg*m, compression positive
        s.n[i] = -60000 + 280000 * caso();
        s.mx[i] = -25000 + 50000 * caso();
        s.my[i] = -15000 + 30000 * caso();
    }
    VistaDominio v(w.contestoVisualizzatori());
    v.fileImpostazioni = cartella.file("Dati_cfg_dominio.qv2");
    v.caricaImpostazioni();
    int esito = 0;
    for (auto _ : stato) {
        v.liberaDominio();
        v.allocaDominio();
        esito = v.costruisciDominio();
        benchmark::DoNotOptimize(esito);
    }
    stato.counters["esito"] = esito;
    stato.counters["punti"] = w.puntiDominio;
}

}  // namespace

BENCHMARK(ApreVistaDominio5000Combinazioni)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
