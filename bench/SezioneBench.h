#pragma once

// The section, material and folder the engine benchmarks share: a C25/30
// concrete with B450C bars of NTC 2018, bars by centre and diameter, the
// ultimate set filled by a fixed pseudo-random sequence, and the parameters
// of the calculation base.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "engine/MomentoCurvatura.h"
#include "engine/ParametriCalcolo.h"
#include "engine/RisulSez2.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/Ripristina.h"
#include "tests/support/SezioneTForata.h"

namespace banco {

// A fingerprint of every number of the curves (FNV-1a over their bits,
// folded into 52 bits so that the counter, a double, holds it exactly):
// two builds that trace the same curves to the bit print the same value.
inline double impronta(const std::vector<CurvaMomCurv>& curve) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mescola = [&h](double v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        for (int k = 0; k < 8; ++k) {
            h ^= (b >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (const CurvaMomCurv& c : curve) {
        mescola(static_cast<double>(c.punti.size()));
        for (const PuntoMomCurv& p : c.punti)
            for (double v : {p.chi, p.m, p.mx, p.my, p.epsC, p.epsS, p.theta}) mescola(v);
    }
    return static_cast<double>((h ^ (h >> 52)) & ((1ull << 52) - 1));
}

// The resident size of the process (MB), from /proc/self/statm.
inline double residenteMB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0.0;
    long totale = 0, residente = 0;
    const int letti = std::fscanf(f, "%ld %ld", &totale, &residente);
    std::fclose(f);
    if (letti != 2) return 0.0;
    return static_cast<double>(residente) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

using ::Ripristina;

// The defaults files of the job objects go to a folder of the benchmark's own.
inline void cartellaProvvisoria() {
    static const std::string cartella = [] {
        const auto p = std::filesystem::temp_directory_path() / "quarvo_bench";
        std::filesystem::create_directories(p);
        setenv("QUARVO_HOME", p.c_str(), 1);
        return p.string();
    }();
}

inline void c25b450c(Materiale& m) {
    static_cast<ValoriMateriale&>(m) = ValoriMateriale{};
    m.Rck = 300.0;
    m.classeCls = 2530;
    m.tipoAcciaioBarr = kB450C;
    m.gammaC = 1.5;
    m.gammaS = 1.15;
    m.alfaRidFc = 0.85;
    m.fyk = calcFykDaTipoAcc(kB450C);
    double scarto[8]{};
    calcolaDaNormativa(kNormaNTC2018, m.Rck, 0.0, m.gammaC, kB450C, m.fyk, m.classeCls, m.alfaRidFc, m.E,
                       m.fck, m.fcd, m.fcm, m.fctm, m.fcfm, m.fctk, m.fctd, m.f2, m.epsCu, m.epsC0, m.fbd,
                       m.coeN, m.esponenteParabola, scarto[0], scarto[1], scarto[2], scarto[3]);
    calcolaAcciaioDaNormativa(kNormaNTC2018, kB450C, kB450C, m.gammaS, m.Rck, m.fyk, m.fyd, m.fyks, m.fyds,
                              m.Es, m.epsSu, m.K, m.coeN, scarto[4], scarto[5]);
}

// A fixed pseudo-random sequence in [0, 1), the same in every benchmark run.
struct Casuale {
    std::uint32_t seme = 12345u;
    double operator()() {
        seme = seme * 1664525u + 1013904223u;
        return (seme >> 8) / 16777216.0;
    }
};

// The engine benchmark's 5000 combinations (N -200 to 30 t with tension
// positive, Mx within 15 t*m, My within 8 t*m) in the user's convention of a
// job: compression positive, kg and kg*m, no shear.
inline void cinquemilaCombinazioniUtente(DatiSoll& s) {
    Casuale caso;
    constexpr int kCombinazioni = 5000;
    for (int i = 0; i < kCombinazioni; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.n[k] = -(-200000.0 + 230000.0 * caso());
        s.mx[k] = 15000.0 * (2.0 * caso() - 1.0);
        s.my[k] = 8000.0 * (2.0 * caso() - 1.0);
        s.tx[k] = s.ty[k] = s.mt[k] = 0.0;
    }
    s.numComb = kCombinazioni;
}

struct Sezione {
    Sezione() : forma(nullptr, "", ""), slu(nullptr, 1, 1) { c25b450c(materiale); }
    void ferro(double x, double y, double d) {
        posizioni[static_cast<std::size_t>(numFerri)] = {x, y};
        aree[static_cast<std::size_t>(numFerri++)] = std::numbers::pi * d * d / 400.0;
    }
    // Combinations spread over the domain by a fixed pseudo-random sequence.
    void combinazioni(int n, double nMin, double nMax, double mxMax, double myMax) {
        Casuale caso;
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            slu.n[k] = nMin + (nMax - nMin) * caso();
            slu.mx[k] = mxMax * (2.0 * caso() - 1.0);
            slu.my[k] = myMax * (2.0 * caso() - 1.0);
        }
        slu.numComb = n;
    }
    // The 30 x 50 rectangle with 8 bars of 16 mm, four at the top and four at the bottom.
    void rettangolo30x50Con8Barre() {
        forma.tipoForma = TipoForma::Rettangolare;
        forma.base = 30.0;
        forma.altezza = 50.0;
        generaRettangolo(forma);
        for (double y : {-20.2, 20.2})
            for (double x : {-10.2, -3.4, 3.4, 10.2}) ferro(x, y, 16.0);
    }
    // The rectangle under 5000 combinations spread over its domain.
    void rettangolo30x50Con5000Combinazioni() {
        rettangolo30x50Con8Barre();
        combinazioni(5000, -200000.0, 30000.0, 1500000.0, 800000.0);
    }
    // The rectangle under the one combination of the command benchmark
    // (20 t of compression, 8 t*m).
    void rettangolo30x50UnaCombinazione() {
        rettangolo30x50Con5000Combinazioni();
        slu.numComb = 1;
        slu.n[0] = -20000.0;
        slu.mx[0] = 800000.0;
        slu.my[0] = 0.0;
    }
    // A regular polygon of 200 sides (circumradius 30 cm) with eight bars of
    // 20 mm on a circle of 24 cm, under the first n of the combinations
    // spread over the rectangle's domain.
    void poligono200Vertici(int n) {
        constexpr int kLati = 200;
        forma.tipoForma = TipoForma::Generica;
        forma.numLati = kLati;
        forma.numVertici = kLati + 1;
        generaPoligonoRegolare(forma, 30.0, 2.0 * std::numbers::pi / kLati, 0.0);
        for (int k = 0; k < 8; ++k) {
            const double a = 2.0 * std::numbers::pi * k / 8;
            ferro(24.0 * std::cos(a), 24.0 * std::sin(a), 20.0);
        }
        combinazioni(5000, -200000.0, 30000.0, 1500000.0, 800000.0);
        slu.numComb = n;
    }
    // Flange 80 x 15 on a web 30 x 60, two 14 x 15 holes in the web, nine
    // bars, under 500 combinations.
    void tForataCon500Combinazioni() {
        sezioneTForata(forma, [this](double x, double y, double d) { ferro(x, y, d); });
        combinazioni(500, -300000.0, 40000.0, 4000000.0, 2000000.0);
    }
    // A plain record with every field zero.
    template <class T>
    static T tuttoZero() {
        static_assert(std::is_trivially_copyable_v<T>);
        T t;
        std::memset(static_cast<void*>(&t), 0, sizeof t);
        return t;
    }
    // The benchmark jobs keep every reinforcement rule and option at zero but
    // those set here (the plain records of the job hold no pointers).
    ParametriCalcComm parametri() {
        ParametriCalcComm p;
        static_cast<ValoriArma&>(p) = tuttoZero<ValoriArma>();
        static_cast<ValoriOpzioni&>(p) = tuttoZero<ValoriOpzioni>();
        p.materiale = &materiale;
        p.numFerri = &numFerri;
        p.posFerri = posizioni.data();
        p.areeFerri = aree.data();
        p.formaSez = &forma;
        p.sollSlu = &slu;
        p.risultati = &risultati;
        p.numDiametri = 3;
        std::copy(std::begin(diametri), std::end(diametri), p.diametri.begin());
        p.diamReggiStaffe = 12.0;
        p.copriferro = 3.0;
        p.norma = kNormaNTC2018;
        p.elemCostr = elemCostr;
        p.flagEccAgg = flagEccAgg;
        p.posSez = 3;
        return p;
    }

    FormaSez forma;
    DatiSoll slu;
    Materiale materiale{nullptr};
    RisulSez2 risultati;
    std::int32_t numFerri = 0;
    std::int32_t elemCostr = 1;  // 1 beam, 0 column
    int flagEccAgg = 0;          // 1: the least eccentricity added to the moments
    std::array<PuntoSez, 1000> posizioni{};
    std::array<double, 1000> aree{};
    double diametri[3] = {12.0, 16.0, 20.0};
};

}  // namespace banco
