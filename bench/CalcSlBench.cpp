// Ultimate verification of every combination, along the load ray and at
// constant axial force: a 30 x 50 rectangle with 8 bars under 5000
// combinations and a tee with two holes under 500. Items are combinations, so
// the report gives the time per combination. One load-ray verification of
// the rectangle is also timed alone, one combination per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "bench/SezioneBench.h"
#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"

namespace {

using namespace banco;

constexpr double kNonTrovata = -99999.0;

// metodoSL: 1 along the load ray, 0 at constant axial force.
void verifica(benchmark::State& stato, Sezione& s, int metodoSL) {
    ParametriCalcSl propri;
    propri.metodoSL = metodoSL;
    for (auto _ : stato) {
        CalcSl calcolo(s.parametri(), propri);
        benchmark::DoNotOptimize(calcolo._verificheNew(0, 0));
    }
    stato.SetItemsProcessed(stato.iterations() * s.slu.numComb);
    stato.counters["fattore"] = s.risultati.fattSicurezza;
    // Combinations whose resistance was not found (their factor is -100 000).
    int nonTrovate = 0;
    for (int i = 0; i < s.slu.numComb; ++i)
        if (s.risultati.sicComb[static_cast<std::size_t>(i)] < kNonTrovata) ++nonTrovate;
    stato.counters["nonTrovate"] = nonTrovate;
}

void rettangolo30x50Con8Barre(Sezione& s) {
    s.rettangolo30x50Con8Barre();
    s.combinazioni(5000, -200000.0, 30000.0, 1500000.0, 800000.0);
}

// The same rectangle under the one combination of the command benchmark
// (20 t of compression, 8 t*m): the whole verification of one combination,
// fixed costs included.
void rettangolo30x50UnaCombinazione(Sezione& s) {
    rettangolo30x50Con8Barre(s);
    s.slu.numComb = 1;
    s.slu.n[0] = -20000.0;
    s.slu.mx[0] = 800000.0;
    s.slu.my[0] = 0.0;
}

// Flange 80 x 15 on a web 30 x 60, two 14 x 15 holes in the web.
void sezioneTForata(Sezione& s) {
    s.forma.tipoForma = TipoForma::Generica;
    const PuntoSez contorno[] = {{-15, 0}, {-15, 60}, {-40, 60}, {-40, 75}, {40, 75}, {40, 60}, {15, 60},
                                 {15, 0},  {-15, 0},  {-7, 10},  {7, 10},   {7, 25},  {-7, 25}, {-7, 10},
                                 {-15, 0}, {-7, 35},  {7, 35},   {7, 50},   {-7, 50}, {-7, 35}, {-15, 0}};
    int i = 0;
    for (const PuntoSez& p : contorno) s.forma.vertici[static_cast<std::size_t>(i++)] = p;
    s.forma.numVertici = i;
    s.forma.numLati = 8;
    for (double x : {-10.0, -5.0, 0.0, 5.0, 10.0}) s.ferro(x, 4.0, 20.0);
    for (double x : {-35.0, -12.0, 12.0, 35.0}) s.ferro(x, 71.0, 16.0);
    s.combinazioni(500, -300000.0, 40000.0, 4000000.0, 2000000.0);
}

void esegui(benchmark::State& stato, void (*sezione)(Sezione&), int metodoSL) {
    const Ripristina<int> unita(unitaTecniche, 1);
    cartellaProvvisoria();
    Sezione s;
    sezione(s);
    verifica(stato, s, metodoSL);
}

void Rettangolo30x50Con8Barre(benchmark::State& stato) {
    esegui(stato, rettangolo30x50Con8Barre, 1);
}
void Rettangolo30x50UnaCombinazione(benchmark::State& stato) {
    esegui(stato, rettangolo30x50UnaCombinazione, 1);
}
void SezioneTForata(benchmark::State& stato) {
    esegui(stato, sezioneTForata, 1);
}
void Rettangolo30x50Con8BarreNCostante(benchmark::State& stato) {
    esegui(stato, rettangolo30x50Con8Barre, 0);
}
void SezioneTForataNCostante(benchmark::State& stato) {
    esegui(stato, sezioneTForata, 0);
}

// One load-ray verification per iteration, the combinations of the rectangle
// in turn, after one run has computed the axial points of the section.
void VerificaRaggioRettangolo30x50Con8Barre(benchmark::State& stato) {
    const Ripristina<int> unita(unitaTecniche, 1);
    cartellaProvvisoria();
    Sezione s;
    rettangolo30x50Con8Barre(s);
    ParametriCalcSl propri;
    propri.metodoSL = 1;
    CalcSl calcolo(s.parametri(), propri);
    calcolo._verificheNew(0, 0);
    int i = 0;
    int nonTrovate = 0;
    for (auto _ : stato) {
        double inclinazione = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        benchmark::DoNotOptimize(calcolo.calcResistenzaDeviata(i, inclinazione, nulli, trovato));
        if (trovato == 0) ++nonTrovate;
        i = (i + 1) % s.slu.numComb;
    }
    stato.SetItemsProcessed(stato.iterations());
    stato.counters["nonTrovate"] = nonTrovate;
}

}  // namespace

BENCHMARK(VerificaRaggioRettangolo30x50Con8Barre)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rettangolo30x50Con8Barre)->Unit(benchmark::kMillisecond);
BENCHMARK(Rettangolo30x50UnaCombinazione)->Unit(benchmark::kMicrosecond);
BENCHMARK(SezioneTForata)->Unit(benchmark::kMillisecond);
BENCHMARK(Rettangolo30x50Con8BarreNCostante)->Unit(benchmark::kMillisecond);
BENCHMARK(SezioneTForataNCostante)->Unit(benchmark::kMillisecond);
