#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The ties of a column as the site reads them: a 40 x 40 column with 20 mm
// bars evenly on its sides, saved, opened again, verified by the calculation
// command, and the "<job>.dxf" and Distinta.rtf it wrote read back. A tie
// runs square across the section, from a bar to the bar facing it: where its
// nominal end falls midway between two bars (an even count of bars a side
// under one tie), both ends take bars of the same row, never one each side
// of the centre. Its hooks, on opposite sides of the bars (S form), still
// make it lean by their two radii over its length.

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMezzoLato = 20.0;       // cm, the 40 x 40 column
constexpr double kCopriferro = 2.8;       // cm
constexpr double kDiametro = 20.0;        // mm
constexpr double kRaggio = 1.0;           // cm
constexpr double kTolleranza = 0.02;      // cm: the DXF holds the figures as floats
// The centre of the corner bars: cover plus radius from both faces.
constexpr double kSpigolo = kMezzoLato - kCopriferro - kRaggio;  // 16.2

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct Punto {
    double x, y;
};

// n bars on every side of the column (corners shared), listed clockwise from
// the bottom-left corner: up the left side, along the top, down the right
// side, back along the bottom. In this order the first of two bars equally
// near the middle of the top is the left one, of the bottom the right one.
std::vector<PuntoSez> barreSuiLati(int n) {
    const double passo = 2 * kSpigolo / (n - 1);
    std::vector<PuntoSez> p;
    for (int i = 0; i < n - 1; ++i) p.push_back({-kSpigolo, -kSpigolo + i * passo});
    for (int i = 0; i < n - 1; ++i) p.push_back({-kSpigolo + i * passo, kSpigolo});
    for (int i = 0; i < n - 1; ++i) p.push_back({kSpigolo, kSpigolo - i * passo});
    for (int i = 0; i < n - 1; ++i) p.push_back({kSpigolo - i * passo, -kSpigolo});
    return p;
}

struct Legatura {
    Punto a, b;  // the centres of the two bars it goes round
};

struct Letto {
    std::vector<Legatura> legature;  // in the section
    std::vector<double> lunghezze;   // the schedule's tie marks, cm
    std::vector<int> pezzi;          // their pieces per section
    std::string distinta;
};

bool spigolo(Punto p) {
    return std::fabs(std::fabs(p.x) - kSpigolo) < kTolleranza && std::fabs(std::fabs(p.y) - kSpigolo) < kTolleranza;
}

// The column with n bars a side and `legature` ties each way, verified; the
// ties of its DXF (each body's two ends on the bars it is tangent to) and
// the tie rows of its schedule.
Letto calcola(int n, int legature) {
    Letto letto;
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    FinestraCalcolo w;
    preparaLavoroTrave(w, t.percorso());
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::Rettangolare;
    f.valoriDefault();
    f.base = f.altezza = 2 * kMezzoLato;
    EXPECT_EQ(generaForma(f, false), 1);
    const std::vector<PuntoSez> barre = barreSuiLati(n);
    w.ferri->numFerri = int(barre.size());
    for (std::size_t i = 0; i < barre.size(); ++i) {
        w.ferri->posizioni[i] = barre[i];
        w.ferri->aree[i] = kPi * kDiametro * kDiametro / 400.0;
    }
    DatiArma& a = *w.datiArma;
    a.copriferro = kCopriferro;
    a.nStaffeBase = a.nStaffeAlt = 1;
    a.nSpillBase = a.nSpillAlt = legature;
    a.metSpi = 0;
    a.formaLeg = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = -100000.0;
    s.mx[0] = 1000.0;
    s.my[0] = 0.0;
    w.segnaModificato();
    EXPECT_TRUE(w.salvaLavoro());
    FinestraCalcolo l;
    EXPECT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    l.datiCad->creaSempreDxf = 1;
    l.datiCad->disegnaStaffe = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = 0;
    EXPECT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;
    EXPECT_TRUE(r.erroriInterni.empty());

    LetturaDxf x;
    EXPECT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    std::vector<Punto> centri;
    for (std::size_t i = 0; i < x.cerchi.size(); ++i)
        if (x.layerCerchi[i] == "BARRE") centri.push_back({x.cerchi[i].cx, x.cerchi[i].cy});
    EXPECT_EQ(centri.size(), barre.size());
    // A tie's body is tangent to its two bars: each end lies a bar radius
    // plus half the tie (0.4 cm) from a bar's centre. Stirrup lines run
    // along the faces, clear of the middle bars by that much too, so only
    // lines whose both ends sit on middle bars are tie bodies.
    const double rho = kRaggio + 0.05 * a.diamStaffe;
    const auto suFerro = [&](Punto p, Punto& centro) {
        for (const Punto c : centri)
            if (std::fabs(std::hypot(p.x - c.x, p.y - c.y) - rho) < kTolleranza && !spigolo(c)) {
                centro = c;
                return true;
            }
        return false;
    };
    for (std::size_t i = 0; i < x.linee.size(); ++i) {
        const DL_LineData& d = x.linee[i];
        if (x.layerLinee[i] != "STAFFE" || std::max(std::fabs(d.x1), std::fabs(d.x2)) > kMezzoLato) continue;
        Legatura g;
        if (std::hypot(d.x2 - d.x1, d.y2 - d.y1) > kMezzoLato && suFerro({d.x1, d.y1}, g.a) &&
            suFerro({d.x2, d.y2}, g.b))
            letto.legature.push_back(g);
    }

    const auto b = leggiByteFile(l.cartellaLavoro + "Distinta.rtf");
    const std::vector<RunLetto> run = leggiRtf(std::string(b.begin(), b.end())).run;
    for (std::size_t i = 0; i < run.size(); ++i) {
        letto.distinta += run[i].testo + "|";
        // A tie row: "Legat. (x n  ogni s cm):", pieces per metre, diameter, length.
        int pezzi = 0;
        if (std::sscanf(run[i].testo.c_str(), "Legat. (x %d", &pezzi) == 1 && i + 3 < run.size()) {
            letto.pezzi.push_back(pezzi);
            letto.lunghezze.push_back(std::atof(run[i + 3].testo.c_str()));
        }
    }
    return letto;
}

// The developed length of a tie between two 20 mm bars L apart, tied with an
// 8 mm bar (ds = 0.8, bends r = 3 ds = 2.4, 135-degree hooks, S form): it
// runs past each bar by 1.5 ds + 2 / 2 = 2.2, its bends set back r from its
// ends, its hooks r either side of its axis; the body |H1 H2| =
// sqrt((L + 4.4 - 4.8)^2 + 4.8^2) truncated, each half bend trunc(2.4 x
// 3 pi / 8) = 2, each tail 10 ds = 8: 2 x 8 + body + 4 x 2.
double lunghezzaLegatura(double L) {
    const double corpo = std::trunc(std::hypot(L + 4.4 - 4.8, 4.8));
    return 2 * 8 + corpo + 4 * 2;
}

struct Caso {
    int barreLato;
    int legature;
};

class StradaLegatureQuadre : public ::testing::TestWithParam<Caso> {};

TEST_P(StradaLegatureQuadre, EachTieRunsFromABarToTheBarFacingIt) {
    const Caso c = GetParam();
    const Letto letto = calcola(c.barreLato, c.legature);
    // One tie across the base and one across the height for each count.
    ASSERT_EQ(int(letto.legature.size()), 2 * c.legature) << letto.distinta;
    for (const Legatura& g : letto.legature) {
        const bool verticale = std::fabs(g.a.y - g.b.y) > kMezzoLato;
        // Square: the two bars on one vertical (across the base) or one
        // horizontal (across the height).
        const double scarto = verticale ? g.a.x - g.b.x : g.a.y - g.b.y;
        EXPECT_NEAR(scarto, 0.0, kTolleranza)
            << "tie from (" << g.a.x << ", " << g.a.y << ") to (" << g.b.x << ", " << g.b.y << ")";
    }
    // The schedule: two marks (across the base, across the height), each of
    // `legature` pieces of the square tie's length: 2 x 16.2 = 32.4 between
    // the bars' centres, body trunc(sqrt(32^2 + 4.8^2)) = 32, 56 cm.
    ASSERT_EQ(letto.lunghezze.size(), 2u) << letto.distinta;
    EXPECT_DOUBLE_EQ(lunghezzaLegatura(2 * kSpigolo), 56.0);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(letto.pezzi[k], c.legature) << letto.distinta;
        EXPECT_DOUBLE_EQ(letto.lunghezze[k], lunghezzaLegatura(2 * kSpigolo)) << letto.distinta;
    }
}

// Six bars a side (20 bars): one tie each way falls midway between the two
// middle bars (x = +-3.24), two fall near one bar each; five bars a side
// (16 bars): one tie falls on the middle bar, two near one bar each.
INSTANTIATE_TEST_SUITE_P(Pilastri, StradaLegatureQuadre,
                         ::testing::Values(Caso{6, 1}, Caso{6, 2}, Caso{5, 1}, Caso{5, 2}, Caso{4, 1}),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::to_string(i.param.barreLato) + "_barre_" +
                                    std::to_string(i.param.legature) + "_legature";
                         });

}  // namespace
