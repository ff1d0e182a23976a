// Ultimate verification of every combination, along the load ray and at
// constant axial force: a 30 x 50 rectangle with 8 bars under the first 100,
// 1000 and 5000 of its combinations (a beam, whose least steel reads the
// ultimate state under the acting axial force, and the same section as a
// column, which reads none; and the column with one moment and the least
// eccentricity, whose sides are tried on working copies) and a tee with two
// holes under 500. Items are combinations, so the report gives the time per
// combination, which stays the same from 100 to 5000 when the run is linear
// in them. One load-ray
// verification of the rectangle is also timed alone, one combination per
// iteration.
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
    s.rettangolo30x50Con5000Combinazioni();
}

// The first n combinations of the rectangle: a beam, or a column whose
// loads carry no shear nor torsion.
void rettangolo(benchmark::State& stato, int metodoSL, int elemCostr) {
    const Ripristina<int> unita(unitaTecniche, 1);
    cartellaProvvisoria();
    Sezione s;
    s.rettangolo30x50Con5000Combinazioni();
    s.slu.numComb = static_cast<int>(stato.range(0));
    s.elemCostr = elemCostr;
    if (elemCostr == 0) s.slu.conTaglio = s.slu.conTorsione = 0;
    verifica(stato, s, metodoSL);
}

// The same rectangle under the one combination of the command benchmark:
// the whole verification of one combination, fixed costs included.
void rettangolo30x50UnaCombinazione(Sezione& s) {
    s.rettangolo30x50UnaCombinazione();
}

void sezioneTForata(Sezione& s) {
    s.tForataCon500Combinazioni();
}

void esegui(benchmark::State& stato, void (*sezione)(Sezione&), int metodoSL) {
    const Ripristina<int> unita(unitaTecniche, 1);
    cartellaProvvisoria();
    Sezione s;
    sezione(s);
    verifica(stato, s, metodoSL);
}

void Rettangolo30x50Con8Barre(benchmark::State& stato) {
    rettangolo(stato, 1, 1);
}
void Rettangolo30x50Con8BarrePilastro(benchmark::State& stato) {
    rettangolo(stato, 1, 0);
}
void Rettangolo30x50UnaCombinazione(benchmark::State& stato) {
    esegui(stato, rettangolo30x50UnaCombinazione, 1);
}
void SezioneTForata(benchmark::State& stato) {
    esegui(stato, sezioneTForata, 1);
}
// The column under the same axial forces with one moment only, the least
// eccentricity added: on the axis without moment each compressed
// combination tries both sides on working copies of the run.
void Rettangolo30x50Con8BarrePilastroEccMinima(benchmark::State& stato) {
    const Ripristina<int> unita(unitaTecniche, 1);
    cartellaProvvisoria();
    Sezione s;
    s.rettangolo30x50Con5000Combinazioni();
    s.slu.numComb = static_cast<int>(stato.range(0));
    s.elemCostr = 0;
    s.slu.conTaglio = s.slu.conTorsione = 0;
    std::fill(s.slu.my.begin(), s.slu.my.end(), 0.0);
    s.flagEccAgg = 1;
    verifica(stato, s, 1);
}
void Rettangolo30x50Con8BarreNCostante(benchmark::State& stato) {
    rettangolo(stato, 0, 1);
}
void SezioneTForataNCostante(benchmark::State& stato) {
    esegui(stato, sezioneTForata, 0);
}

// The one-combination verification of a section met for the first time: the
// bars' diameter goes round eight values, more sections than the program
// keeps grids for, so every iteration works out the grid of its section
// (where the ray crosses it).
void Rettangolo30x50UnaCombinazioneSezioneNuova(benchmark::State& stato) {
    const Ripristina<int> unita(unitaTecniche, 1);
    cartellaProvvisoria();
    Sezione s;
    rettangolo30x50UnaCombinazione(s);
    ParametriCalcSl propri;
    propri.metodoSL = 1;
    int giro = 0;
    for (auto _ : stato) {
        const double d = 16.0 + 0.25 * giro;
        giro = (giro + 1) % 8;
        for (int i = 0; i < s.numFerri; ++i) s.aree[static_cast<std::size_t>(i)] = std::numbers::pi * d * d / 400.0;
        CalcSl calcolo(s.parametri(), propri);
        benchmark::DoNotOptimize(calcolo._verificheNew(0, 0));
    }
    stato.SetItemsProcessed(stato.iterations());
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
// The load ray beside constant N on the same combinations.
BENCHMARK(Rettangolo30x50Con8Barre)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(Rettangolo30x50Con8BarreNCostante)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(Rettangolo30x50Con8BarrePilastro)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(Rettangolo30x50Con8BarrePilastroEccMinima)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(Rettangolo30x50UnaCombinazione)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rettangolo30x50UnaCombinazioneSezioneNuova)->Unit(benchmark::kMicrosecond);
BENCHMARK(SezioneTForata)->Unit(benchmark::kMillisecond);
BENCHMARK(SezioneTForataNCostante)->Unit(benchmark::kMillisecond);
