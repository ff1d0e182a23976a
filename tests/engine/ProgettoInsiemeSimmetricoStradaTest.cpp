#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// Designs of jobs whose set of ultimate combinations maps onto itself under
// a mirror (the ± pairs of moments that seismic combinations come in), on
// the user's road: a new job's section and rules, saved, opened again
// through the job reader, designed by the calculation command, its bars and
// the results file read back.

namespace {

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

constexpr double kKg = 1000.0 * kKgPerN;  // kN -> kg
constexpr double kTonnellata = 1000.0;    // t -> kg
// Two places (cm) and two areas (cm2) of one layout computed alike.
constexpr double kPosto = 1e-6;
constexpr double kArea = 1e-9;
// Two factors of mirror-image combinations on mirror-image bars: the results
// file holds them to the search's precision.
constexpr double kFattore = 1e-6;

// One ultimate combination: N (compression positive), Mx, My, Tx, Ty in the
// unit of the case (kN or t, times m for the moments).
struct Carico {
    double n, mx, my, tx, ty;
};

using Trasformazione = std::function<PuntoSez(PuntoSez)>;

double diametro(double area) { return 20.0 * std::sqrt(area / std::numbers::pi); }

std::string elenco(const Ferri& f) {
    std::ostringstream s;
    for (int i = 0; i < f.numFerri; ++i)
        s << " (" << f.posizioni[i].x << ", " << f.posizioni[i].y << ") " << diametro(f.aree[i]) << " mm";
    return s.str();
}

// Each bar of a, carried by t, has a bar of b there of its area, and the
// counts agree.
::testing::AssertionResult barreTrasformate(const Ferri& a, const Ferri& b, const Trasformazione& t) {
    if (a.numFerri != b.numFerri)
        return ::testing::AssertionFailure() << a.numFerri << " bars against " << b.numFerri << ":" << elenco(a)
                                             << "\n against" << elenco(b);
    for (int i = 0; i < a.numFerri; ++i) {
        const PuntoSez p = t(a.posizioni[i]);
        bool trovata = false;
        for (int j = 0; j < b.numFerri && !trovata; ++j)
            trovata = std::hypot(b.posizioni[j].x - p.x, b.posizioni[j].y - p.y) < kPosto &&
                      std::fabs(b.aree[j] - a.aree[i]) < kArea;
        if (!trovata)
            return ::testing::AssertionFailure() << "the bar (" << a.posizioni[i].x << ", " << a.posizioni[i].y
                                                 << ") of " << diametro(a.aree[i]) << " mm has none at (" << p.x
                                                 << ", " << p.y << "):" << elenco(a) << "\n against" << elenco(b);
    }
    return ::testing::AssertionSuccess();
}

PuntoSez attraversoY(PuntoSez p) { return {-p.x, p.y}; }
PuntoSez attraversoX(PuntoSez p) { return {p.x, -p.y}; }

void quadrato40(FormaSez& f) {
    f.tipoForma = TipoForma::Rettangolare;
    f.base = 40;
    f.altezza = 40;
    generaRettangolo(f);
}

// A job designed on the road, its bars and results as the files give them.
struct LavoroProgettato {
    TestCartella t;
    RisponditoreTest r;
    Finestra l;
    RisulSez2 ris;
    int metodo = metodoCalcolo;
    ~LavoroProgettato() { metodoCalcolo = metodo; }

    // A new job of the outline and element (1 beam, 0 column), NTC 2018, the
    // combinations given (unita: kg per unit of the case), saved, opened
    // again in l, designed in limit states by the calculation command; the
    // results are read from the file the run wrote. The job may be changed (a mirror) before it is saved.
    void progetta(const std::function<void(FormaSez&)>& forma, int elemento, const std::vector<Carico>& carichi,
                  double unita, const std::function<void(Quarvo2Base&)>& cambia = {}) {
        metodoCalcolo = 1;
        Finestra w;
        w.cartellaLavoro = t.percorso() + "Pilastro.lav/";
        w.fileLavoro = t.percorso() + "Pilastro.qvo";
        w.nomeLavoro = "Pilastro";
        w.creaOggettiLavoro();
        w.inizializzaLavoro();
        std::filesystem::create_directories(w.cartellaLavoro);
        w.datiOpzioni->norma = kNormaNTC2018;
        w.datiOpzioni->elemCostr = elemento;
        forma(*w.formaSez);
        w.ferri->numFerri = 0;
        DatiSoll& s = *w.sollSlu;
        s.numComb = static_cast<int>(carichi.size());
        for (std::size_t i = 0; i < carichi.size(); ++i) {
            s.n[i] = carichi[i].n * unita;
            s.mx[i] = carichi[i].mx * unita;
            s.my[i] = carichi[i].my * unita;
            s.tx[i] = carichi[i].tx * unita;
            s.ty[i] = carichi[i].ty * unita;
        }
        if (cambia) cambia(w);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        l.progettoBarre = 1;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
        ASSERT_GT(l.ferri->numFerri, 0);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_TRUE(ris.leggiVettori(l.cartellaLavoro));
    }

    // The factor of combination i (0-based) of the results.
    double fattore(std::size_t i) const { return i < ris.sicComb.size() ? ris.sicComb[i] : -1.0; }
};

struct Caso {
    const char* nome;
    std::function<void(FormaSez&)> forma;
    int elemento;
    std::vector<Carico> carichi;
    double unita;
    // The mirrors the set maps onto itself under, about the section's centre lines.
    bool attraversoY, attraversoX;
    // Combinations (0-based) that are each other's mirror image.
    std::vector<std::pair<std::size_t, std::size_t>> coppie;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Sets that map onto themselves although no combination is its own mirror:
// the new job's beam under four ± pairs of biaxial moments, and a column
// under ± Mx, in kN and in t. A design that lays each quantum where the
// first failing combination asks piles its bars on one face, and mirror
// images of one combination then get factors far apart.
const Caso kCasi[] = {
    {"nuovo_lavoro_quattro_coppie", quadrato40, 1,
     {{1500, 150, 150, 40, 40}, {1500, -150, 150, 40, -40}, {1500, 150, -150, -40, 40}, {1500, -150, -150, -40, -40}},
     kKg, true, true, {{0, 2}, {1, 3}, {0, 1}, {2, 3}}},
    {"pilastro_Mx_piu_meno_200", quadrato40, 0, {{1500, 200, 0, 0, 0}, {1500, -200, 0, 0, 0}}, kKg, true, true,
     {{0, 1}}},
    {"pilastro_150t_Mx_piu_meno_20tm", quadrato40, 0, {{150, 20, 0, 0, 0}, {150, -20, 0, 0, 0}}, kTonnellata, true,
     true, {{0, 1}}},
    // Eleven combinations or more: the design runs first on the envelope
    // rows (the least and the largest N, Mx and My, the first of equal ones),
    // here the first combination three times, the one of largest N and the
    // two of largest Mx, which do not map onto themselves.
    {"pilastro_dodici_combinazioni", quadrato40, 0,
     {{300, 100, 0, 0, 0}, {300, -100, 0, 0, 0}, {600, 120, 0, 0, 0}, {600, -120, 0, 0, 0}, {900, 140, 0, 0, 0},
      {900, -140, 0, 0, 0}, {1200, 160, 0, 0, 0}, {1200, -160, 0, 0, 0}, {1500, 200, 0, 0, 0}, {1500, -200, 0, 0, 0},
      {1800, 150, 0, 0, 0}, {1800, -150, 0, 0, 0}},
     kKg, true, true, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}},
};

class ProgettoInsiemeSimmetrico : public ::testing::TestWithParam<Caso> {};

// The bars map onto themselves under every mirror the set does, the
// combinations each other's mirror give one factor, and every combination
// passes.
TEST_P(ProgettoInsiemeSimmetrico, TheDesignMapsOntoItselfAndPasses) {
    const Caso& c = GetParam();
    LavoroProgettato p;
    ASSERT_NO_FATAL_FAILURE(p.progetta(c.forma, c.elemento, c.carichi, c.unita));
    const Ferri& f = *p.l.ferri;
    if (c.attraversoY) {
        EXPECT_TRUE(barreTrasformate(f, f, attraversoY)) << "about the vertical line";
    }
    if (c.attraversoX) {
        EXPECT_TRUE(barreTrasformate(f, f, attraversoX)) << "about the horizontal line";
    }
    for (const auto& [i, j] : c.coppie)
        EXPECT_NEAR(p.fattore(i), p.fattore(j), kFattore) << "combinations " << i + 1 << " and " << j + 1;
    for (std::size_t i = 0; i < c.carichi.size(); ++i) EXPECT_GE(p.fattore(i), 1.0) << "combination " << i + 1;
    EXPECT_GE(p.ris.fattSicurezza, 1.0);
    EXPECT_EQ(p.ris.numFerriTens, f.numFerri);
}

INSTANTIATE_TEST_SUITE_P(Casi, ProgettoInsiemeSimmetrico, ::testing::ValuesIn(kCasi),
                         [](const auto& i) { return std::string(i.param.nome); });

// An L of equal legs (60 long, 25 thick) is its own mirror across its
// diagonal through the outer corner. The twin drawn across it keeps the
// outline and takes the moments turned as an axial vector, (Mx, My) to
// (-My, -Mx): its design is the original's mirrored, bar for bar, with the
// same factor. A design that takes the outline's sides in their order gives
// both the very same bars instead, and two different factors.
void elleLatiUguali(FormaSez& f) {
    f.tipoForma = TipoForma::SezL;
    f.altezza = 60;
    f.baseInf = 60;
    f.base = 25;
    f.spessore2 = 25;
    generaSezL(f);
}

PuntoSez attraversoDiagonale(PuntoSez p) { return {p.y, p.x}; }

TEST(ProgettoElleSimmetrica, TheTwinAcrossTheDiagonalGetsTheMirroredBars) {
    LavoroProgettato originale;
    ASSERT_NO_FATAL_FAILURE(originale.progetta(elleLatiUguali, 0, {{1500, 120, 100, 0, 0}}, kKg));
    LavoroProgettato gemello;
    ASSERT_NO_FATAL_FAILURE(gemello.progetta(elleLatiUguali, 0, {{1500, -100, -120, 0, 0}}, kKg));
    EXPECT_TRUE(barreTrasformate(*originale.l.ferri, *gemello.l.ferri, attraversoDiagonale));
    EXPECT_NEAR(originale.fattore(0), gemello.fattore(0), kFattore);
    EXPECT_GE(originale.fattore(0), 1.0);
}

}  // namespace

