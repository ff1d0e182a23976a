// Limit-state design of the bars of a 40 x 40 column under 5000 ultimate
// combinations (N 30 to 130 t, Mx within 14 t*m, My within 9 t*m), from no
// bars to a layout that passes every combination: the envelope loop on six
// rows, then the loop on all of them, which verifies every combination only
// when the rows it carries (the envelope and the weakest combinations found)
// ask for nothing more. The counters give the design's result
// (1 converged), the verifications it took and those of them on every
// combination, the bars laid and the factor of a fresh verification of them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/SezioneBench.h"
#include "engine/CalcSl.h"
#include "frame/Calcoli.h"
#include "engine/ParametriCalcolo.h"
#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Normativa.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

void ProgettoPilastro40x40Con5000Combinazioni(benchmark::State& stato) {
    TestCartella cartella;
    RisponditoreTest risposte;
    risposte.rispostaPredefinita = Id::No;
    Quarvo2Base w;
    preparaLavoroTrave(w, cartella.percorso());
    w.datiOpzioni->elemCostr = 0;
    FormaSez& f = *w.formaSez;
    f.base = 40.0;
    f.altezza = 40.0;
    generaRettangolo(f);
    Materiale* m = w.materialeLavoro();
    if (m == nullptr) {
        stato.SkipWithError("no material");
        return;
    }
    m->valoriPerNormaLavoro(w.codiceNormativa());
    // The engine's convention: N negative in compression (kg), moments kg*cm.
    DatiSoll& s = *w.sollSlu;
    banco::Casuale caso;
    constexpr int kCombinazioni = 5000;
    for (int i = 0; i < kCombinazioni; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.n[k] = -30000.0 - 100000.0 * caso();
        s.mx[k] = 1400000.0 * (2.0 * caso() - 1.0);
        s.my[k] = 900000.0 * (2.0 * caso() - 1.0);
        s.tx[k] = s.ty[k] = s.mt[k] = 0.0;
    }
    s.numComb = kCombinazioni;
    RisulSez2 risultati;
    LavoroCalcolo l = lavoroDi(w, risultati);
    int esito = 0, verifiche = 0, complete = 0;
    for (auto _ : stato) {
        w.ferri->numFerri = 0;
        CalcSl calcolo(parametriCalcComm(l), parametriCalcSl(l));
        esito = calcolo.progettaArmatura();
        verifiche = calcolo.verificheProgetto;
        complete = calcolo.verificheComplete;
    }
    stato.counters["esito"] = esito;
    stato.counters["verifiche"] = verifiche;
    stato.counters["complete"] = complete;
    stato.counters["barre"] = w.ferri->numFerri;
    // A fresh verification of the designed bars.
    RisulSez2 verifica;
    l.risultati = &verifica;
    CalcSl controllo(parametriCalcComm(l), parametriCalcSl(l));
    stato.counters["verificaFinale"] = controllo._verificheNew(0, 0) == 1 ? verifica.fattSicurezza : -1.0;
}

}  // namespace

BENCHMARK(ProgettoPilastro40x40Con5000Combinazioni)->Unit(benchmark::kMillisecond)->Iterations(3);
