// Moment-curvature curves at constant axial force: 100 ultimate combinations
// of the 30 x 50 rectangle with 8 bars of 16 mm (axial forces from 15 t of
// tension to 150 t of compression, moments about both axes), each curve of
// 61 points from zero curvature to the constant-N resistance. Items are
// combinations. "Retti" bends every combination about one principal axis
// (the neutral axis does not turn), "Deviati" about both.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/SezioneBench.h"
#include "engine/CalcSl.h"
#include "engine/MomentoCurvatura.h"
#include "engine/SezionePoligono.h"
#include "foundations/Unita.h"

namespace {

using namespace banco;

constexpr int kCombinazioni = 100;

// QUARVO_HOME as it was before the benchmark set it.
struct CartellaBanco {
    CartellaBanco() {
        if (const char* v = std::getenv("QUARVO_HOME")) prima = v;
        const auto p = std::filesystem::temp_directory_path() / "quarvo_bench_momcurv";
        std::filesystem::create_directories(p);
        setenv("QUARVO_HOME", p.c_str(), 1);
    }
    ~CartellaBanco() {
        if (prima)
            setenv("QUARVO_HOME", prima->c_str(), 1);
        else
            unsetenv("QUARVO_HOME");
    }
    std::optional<std::string> prima;
};

void curve(benchmark::State& stato, double myMax) {
    const int unitaPrima = unitaTecniche;
    unitaTecniche = 1;
    {
        CartellaBanco cartella;
        Sezione s;
        s.rettangolo30x50Con8Barre();
        s.combinazioni(kCombinazioni, -150000.0, 15000.0, 1500000.0, myMax);
        ParametriCalcSl propri;
        propri.metodoSL = 0;
        CalcSl calcolo(s.parametri(), propri);
        calcolo.preparaMomCurv();
        std::vector<CurvaMomCurv> risultato;
        for (auto _ : stato) {
            calcolo.curveMomCurv(risultato);
            benchmark::DoNotOptimize(risultato.data());
        }
        int complete = 0, punti = 0;
        for (const CurvaMomCurv& c : risultato) {
            complete += c.completa() ? 1 : 0;
            punti += static_cast<int>(c.punti.size());
        }
        stato.SetItemsProcessed(stato.iterations() * kCombinazioni);
        stato.counters["complete"] = complete;
        stato.counters["punti"] = punti;
        stato.counters["impronta"] = impronta(risultato);
    }
    unitaTecniche = unitaPrima;
}

// The 200-sided polygon of bench/SezioneBench.h under its 5000 combinations:
// the curves of every combination ("Curve"), and the same job's
// verification at constant N ("Verifica"), which the curves are compared
// with (the curves' time over the verification's).
// "larghe" says which form of the outline's sums ran: 1 four at a time
// (AVX2), 0 two at a time.
void Poligono200Vertici5000Combinazioni(benchmark::State& stato, bool curveMomCurv) {
    stato.counters["larghe"] = SezionePoligono::largheInUso();
    const int unitaPrima = unitaTecniche;
    unitaTecniche = 1;
    {
        CartellaBanco cartella;
        Sezione s;
        s.poligono200Vertici(5000);
        ParametriCalcSl propri;
        propri.metodoSL = 0;
        std::vector<CurvaMomCurv> risultato;
        for (auto _ : stato) {
            CalcSl calcolo(s.parametri(), propri);
            if (curveMomCurv) {
                calcolo.preparaMomCurv();
                calcolo.curveMomCurv(risultato);
                benchmark::DoNotOptimize(risultato.data());
            } else {
                benchmark::DoNotOptimize(calcolo._verificheNew(0, 0));
            }
        }
        stato.SetItemsProcessed(stato.iterations() * s.slu.numComb);
        if (curveMomCurv) stato.counters["impronta"] = impronta(risultato);
    }
    unitaTecniche = unitaPrima;
}

void CurveMomCurvPoligono200Vertici5000(benchmark::State& stato) {
    Poligono200Vertici5000Combinazioni(stato, true);
}
// The same curves with the sums two at a time, as on a processor without
// AVX2.
void CurveMomCurvPoligono200Vertici5000DueAllaVolta(benchmark::State& stato) {
    const bool prima = SezionePoligono::usaLarghe(false);
    Poligono200Vertici5000Combinazioni(stato, true);
    SezionePoligono::usaLarghe(prima);
}
void VerificaPoligono200Vertici5000(benchmark::State& stato) {
    Poligono200Vertici5000Combinazioni(stato, false);
}

void CurveMomCurvRetti100(benchmark::State& stato) {
    curve(stato, 0.0);
}
void CurveMomCurvDeviati100(benchmark::State& stato) {
    curve(stato, 800000.0);
}

}  // namespace

BENCHMARK(CurveMomCurvRetti100)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveMomCurvDeviati100)->Unit(benchmark::kMillisecond);
BENCHMARK(VerificaPoligono200Vertici5000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(CurveMomCurvPoligono200Vertici5000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(CurveMomCurvPoligono200Vertici5000DueAllaVolta)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);
