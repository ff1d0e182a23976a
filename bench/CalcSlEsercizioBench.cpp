// Serviceability checks of a 30 x 50 rectangle with 8 bars of 16 mm: the
// stress limits (rare and quasi-permanent sets) and the crack widths
// (frequent and quasi-permanent sets), each set holding 5000 combinations
// spread by a fixed pseudo-random sequence, the stress checks on the cracked
// section as new materials have it. Items are combinations of one set.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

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

constexpr int kCombinazioni = 5000;

struct SezioneEsercizio {
    SezioneEsercizio()
        : forma(nullptr, "", ""), slu(nullptr, 1, 1), rare(nullptr, 0, 0), freq(nullptr, 0, 0),
          qPerm(nullptr, 0, 0) {
        const auto cartella = std::filesystem::temp_directory_path() / "quarvo_bench";
        std::filesystem::create_directories(cartella);
        setenv("QUARVO_HOME", cartella.c_str(), 1);
        unitaTecniche = 1;
        Materiale& m = materiale;
        m.Rck = 300.0;
        m.classeCls = 2530;
        m.tipoAcciaioBarr = kB450C;
        m.gammaC = 1.5;
        m.gammaS = 1.15;
        m.alfaRidFc = 0.85;
        m.fyk = calcFykDaTipoAcc(kB450C);
        m.verTensSempreParz = 1;
        double scarto[6]{};
        calcolaDaNormativa(kNormaNTC2018, m.Rck, 0.0, m.gammaC, kB450C, m.fyk, m.classeCls, m.alfaRidFc, m.E,
                           m.fck, m.fcd, m.fcm, m.fctm, m.fcfm, m.fctk, m.fctd, m.f2, m.epsCu, m.epsC0, m.fbd,
                           m.coeN, m.esponenteParabola, scarto[0], scarto[1], scarto[2], scarto[3]);
        calcolaAcciaioDaNormativa(kNormaNTC2018, kB450C, kB450C, m.gammaS, m.Rck, m.fyk, m.fyd, m.fyks,
                                  m.fyds, m.Es, m.epsSu, m.K, m.coeN, scarto[4], scarto[5]);
        forma.tipoForma = TipoForma::Rettangolare;
        forma.base = 30.0;
        forma.altezza = 50.0;
        generaRettangolo(forma);
        for (double y : {-20.2, 20.2})
            for (double x : {-10.2, -3.4, 3.4, 10.2}) {
                posizioni[static_cast<std::size_t>(numFerri)] = {x, y};
                aree[static_cast<std::size_t>(numFerri++)] = std::numbers::pi * 0.64;
            }
        std::uint32_t seme = 12345u;
        const auto caso = [&seme]() {
            seme = seme * 1664525u + 1013904223u;
            return (seme >> 8) / 16777216.0;
        };
        for (DatiSoll* s : {&rare, &freq, &qPerm}) {
            for (std::size_t k = 0; k < kCombinazioni; ++k) {
                s->n[k] = -100000.0 + 120000.0 * caso();
                s->mx[k] = 1.5e6 * (2.0 * caso() - 1.0);
                s->my[k] = 5e5 * (2.0 * caso() - 1.0);
            }
            s->numComb = kCombinazioni;
        }
    }
    ParametriCalcComm parametri() {
        ParametriCalcComm p;
        p.materiale = &materiale;
        p.numFerri = &numFerri;
        p.posFerri = posizioni.data();
        p.areeFerri = aree.data();
        p.formaSez = &forma;
        p.sollSlu = &slu;
        p.risultati = &risultati;
        p.copriferro = 3.0;
        p.norma = kNormaNTC2018;
        p.elemCostr = 1;
        return p;
    }
    ParametriCalcSl propri() {
        ParametriCalcSl p;
        p.sollRare = &rare;
        p.sollFreq = &freq;
        p.sollQPerm = &qPerm;
        return p;
    }

    FormaSez forma;
    DatiSoll slu, rare, freq, qPerm;
    Materiale materiale{nullptr};
    RisulSez2 risultati;
    std::int32_t numFerri = 0;
    std::array<PuntoSez, 1000> posizioni{};
    std::array<double, 1000> aree{};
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
