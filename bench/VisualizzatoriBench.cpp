// The two viewers opened and closed on the job of the 30 x 50 rectangle with
// 8 bars of 16 mm under the engine benchmark's 5000 combinations (so that
// their times compare with that benchmark's verification of 5000
// combinations): the domain viewer's build before its first frame, the
// moment-curvature viewer's curves. Besides the time, the resident size of
// the process (MB) while the viewer is open and after it closed, each less
// the size before it opened: what a viewer keeps after it closed; of the
// curves, the fingerprint of every number the viewer holds (`impronta`).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

#include "bench/SezioneBench.h"
#include "engine/CalcComm.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "viewers/VistaDominio.h"
#include "viewers/VistaMomCurv.h"

namespace {

// Opens the viewer made by `apri` (which answers whether it built), closes
// it, and records the time of the whole and the resident sizes.
template <class Apri>
void apriEChiudi(benchmark::State& stato, Apri apri) {
    const banco::Ripristina<int> metodo(metodoCalcolo, 1);
    const banco::Ripristina<unsigned char> avviso(avvisoDisposizioneBarre, avvisoDisposizioneBarre);
    TestCartella cartella;
    RisponditoreTest risposte;
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    banco::cinquemilaCombinazioniUtente(*w.sollSlu);
    double aperto = 0.0, dopo = 0.0, impronta = 0.0;
    int esito = 0;
    for (auto _ : stato) {
        const double prima = banco::residenteMB();
        esito = apri(stato, w, cartella, aperto, impronta);
        dopo = banco::residenteMB();
        aperto -= prima;
        dopo -= prima;
        risposte.boxes.clear();
    }
    stato.counters["esito"] = esito;
    stato.counters["MBaperto"] = aperto;
    stato.counters["MBdopo"] = dopo;
    if (impronta != 0.0) stato.counters["impronta"] = impronta;
}

void ApreEChiudeVistaDominio5000Combinazioni(benchmark::State& stato) {
    apriEChiudi(stato, [](benchmark::State&, Quarvo2Base& w, TestCartella& cartella, double& aperto, double&) {
        VistaDominio v(w.contestoVisualizzatori());
        v.fileImpostazioni = cartella.file("Dati_cfg_dominio.qv2");
        v.caricaImpostazioni();
        v.allocaDominio();
        const int esito = v.costruisciDominio();
        aperto = banco::residenteMB();
        return esito;
    });
}

void ApreEChiudeVistaMomCurv5000Combinazioni(benchmark::State& stato) {
    apriEChiudi(stato, [](benchmark::State& s, Quarvo2Base& w, TestCartella& cartella, double& aperto,
                          double& impronta) {
        VistaMomCurv v(w.contestoVisualizzatori());
        v.fileImpostazioni = cartella.file("Dati_cfg_dominio.qv2");
        v.caricaImpostazioni();
        const int esito = v.costruisciCurve();
        aperto = banco::residenteMB();
        s.PauseTiming();
        impronta = banco::impronta(v.curve);
        s.ResumeTiming();
        return esito;
    });
}

}  // namespace

BENCHMARK(ApreEChiudeVistaDominio5000Combinazioni)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ApreEChiudeVistaMomCurv5000Combinazioni)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
