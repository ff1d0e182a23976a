#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "engine/CalcComm.h"
#include "engine/CalcSl.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiOpzioni.h"
#include "model/GeneratoriForma.h"
#include "tests/engine/FibreIndipendenti.h"
#include "tests/engine/LavoroProva.h"

// The automatic bar design of the calculation base: the tie positions, the
// steel of the sides and the bars it lays.

namespace {

double area(double d) {
    return std::numbers::pi * d * d / 400.0;
}

// Safety factor of a fresh verification of the job's bars (into a results
// record of its own); -1 when the verification cannot complete.
double fattoreVerifica(LavoroProva& job) {
    RisulSez2 verifica;
    LavoroCalcolo l = job.lavoro();
    l.risultati = &verifica;
    CalcSl v(parametriCalcComm(l), parametriCalcSl(l));
    return v._verificheNew(0, 0) == 1 ? verifica.fattSicurezza : -1.0;
}

class ProgettoBarre : public ::testing::Test {
  protected:
    ProgettoBarre() {
        job.opzioni.elemCostr = 0;
        job.arma.copriferro = 3.0;
        diametri({12, 14, 16, 18, 20});
        job.arma.diamReggiStaffe = 12.0;
    }
    std::unique_ptr<CalcComm> costruisci() {
        return std::make_unique<CalcComm>(parametriCalcComm(job.lavoro()));
    }
    void diametri(std::initializer_list<double> d) {
        job.arma.numDiametri = static_cast<int>(d.size());
        std::copy(d.begin(), d.end(), job.arma.diametri.begin());
    }
    void generica(std::initializer_list<PuntoSez> punti) {
        job.forma.tipoForma = TipoForma::Generica;
        int i = 0;
        for (const PuntoSez& p : punti) job.forma.vertici[static_cast<std::size_t>(i++)] = p;
        job.forma.vertici[static_cast<std::size_t>(i++)] = *punti.begin();
        job.forma.numVertici = i;
        job.forma.numLati = i - 1;
    }
    void tRovescia(double b, double h, double piede, double sx, double dx, double raccordo) {
        job.forma.tipoForma = TipoForma::TRovescia;
        job.forma.base = b;
        job.forma.altezza = h;
        job.forma.spessore = piede;
        job.forma.baseSup = sx;
        job.forma.baseInf = dx;
        job.forma.spessore2 = raccordo;
        generaSezComposta(job.forma);
    }
    void sezV() {
        job.forma.tipoForma = TipoForma::SezV;
        job.forma.inclinazione = 45.0;
        job.forma.altezza = 60.0;
        job.forma.base = 20.0;
        job.forma.baseInf = 50.0;
        job.forma.spessore2 = 20.0;
        ASSERT_EQ(generaSezV(job.forma), 1);
    }
    // Bars laid on side k by the last layout (slots after the corners).
    static int barreLato(const CalcComm& c, int k) {
        int n = 0;
        const auto& t = c.tabLato[static_cast<std::size_t>(k - 1)];
        while (t[static_cast<std::size_t>(n + 2)].x != -1e6) ++n;
        return n;
    }
    LavoroProva job;
};

// --- tie counts and holder positions ---

// A 30 x 60 rectangle, cover 3, ties by a largest distance of 19 cm along the
// height: trunc((60 - 6) / 19) = 2 ties on sides 1 and 3, dividing the side of
// the outline inset by cover + 1 cm into three equal parts.
TEST_F(ProgettoBarre, TiesByDistanceDivideTheInsetSide) {
    job.rettangolo(30, 60);
    job.arma.metSpi = 1;
    job.arma.distSpillAlt = 19.0;
    auto c = costruisci();
    EXPECT_EQ(c->nPosLegature[0], 2);
    EXPECT_EQ(c->nPosLegature[2], 2);
    EXPECT_EQ(c->nPosLegature[1], 0);
    EXPECT_EQ(c->nPosLegature[3], 0);
    // Side 1 runs up the left face, inset to x = -11, from y = -26 to 26.
    EXPECT_NEAR(c->posLegature[0][0].x, -11.0, 1e-9);
    EXPECT_NEAR(c->posLegature[0][0].y, -26.0 + 52.0 / 3.0, 1e-9);
    EXPECT_NEAR(c->posLegature[0][1].y, -26.0 + 104.0 / 3.0, 1e-9);
    EXPECT_NEAR(c->posLegature[2][0].x, 11.0, 1e-9);
    EXPECT_NEAR(c->posLegature[2][0].y, 26.0 - 52.0 / 3.0, 1e-9);
}

struct CasoLegature {
    const char* nome;
    int metodo, nBase, tipoAnalisi, norma, normSism;
    double distBase;
    int attesiBase;
    int sismiche;
};

// The count of the base sides (2 and 4) of a 50 x 50 column, cover 3.
TEST_F(ProgettoBarre, TieCountsByMethodAndSeismicRule) {
    const CasoLegature casi[] = {
        {"least number", 0, 3, 0, kNormaNTC2008, 0, 0.0, 3, 0},
        {"least number 0 ignores the distances", 0, 0, 0, kNormaNTC2008, 0, 10.0, 0, 0},
        {"largest distance", 1, 5, 0, kNormaNTC2008, 0, 20.0, 2, 0},
        // Code 2 with seismic analysis: at least trunc(44 / 25) = 1 tie.
        {"seismic column", 0, 0, 1, kNormaNTC2008, kSismNTC2008, 0.0, 1, 1},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.risultati = RisulSez2{};
        job.rettangolo(50, 50);
        job.arma.metSpi = k.metodo;
        job.arma.nSpillBase = k.nBase;
        job.arma.distSpillBase = k.distBase;
        job.opzioni.tipoAnalisi = k.tipoAnalisi;
        job.opzioni.norma = k.norma;
        job.opzioni.normSism = k.normSism;
        auto c = costruisci();
        EXPECT_EQ(c->nPosLegature[1], k.attesiBase);
        EXPECT_EQ(c->nPosLegature[3], k.attesiBase);
        EXPECT_EQ(job.risultati.legatureSismiche, k.sismiche);
        if (k.sismiche) { EXPECT_EQ(job.risultati.passoLegatureSismico, 25.0); }
    }
}

// Circles, rings and generic outlines have no ties; a circle never gets the
// seismic tie rule.
TEST_F(ProgettoBarre, NoTiesWithoutStirrupShapes) {
    job.arma.nSpillBase = job.arma.nSpillAlt = 3;
    job.opzioni.tipoAnalisi = 1;
    job.opzioni.normSism = kSismNTC2008;
    job.cerchio(30);
    auto c = costruisci();
    EXPECT_EQ(job.risultati.legatureSismiche, 0);
    for (int n : c->nPosLegature) EXPECT_EQ(n, 0);
    generica({{0, 0}, {0, 50}, {40, 50}, {40, 0}});
    auto g = costruisci();
    for (int n : g->nPosLegature) EXPECT_EQ(n, 0);
}

// A count above the 50 positions of a side is cut to 50.
TEST_F(ProgettoBarre, TieCountIsBoundedByTheSlots) {
    job.rettangolo(30, 1000);
    job.arma.metSpi = 1;
    job.arma.distSpillAlt = 5.0;  // trunc(994 / 5) = 198
    auto c = costruisci();
    EXPECT_EQ(c->nPosLegature[0], CalcComm::kPosizioniLegature);
    EXPECT_FALSE(job.risponditore.erroriInterni.empty());
}

// --- first sides ---

TEST_F(ProgettoBarre, LowestAndHighestSides) {
    // Rectangle from its bottom-left corner: bottom side 4, top side 2.
    job.rettangolo(30, 50);
    auto c = costruisci();
    EXPECT_EQ(c->latoInferiore(), 4);
    EXPECT_EQ(c->latoSuperiore(), 2);
    // The lowest vertex in the middle of the list, towards its lower
    // neighbour; equal neighbours give the later side.
    generica({{0, 10}, {0, 50}, {40, 50}, {40, 0}, {20, 0}});
    c = costruisci();
    EXPECT_EQ(c->latoInferiore(), 4);  // vertex 3 (40, 0): neighbours 50 and 0
    EXPECT_EQ(c->latoSuperiore(), 2);  // vertex 1 (0, 50): neighbours 10 and 50
    // V at 45 degrees: the highest vertex is the outer top corner of the
    // longer flange (vertex 2, fixed side 3); the lowest is vertex 0, the
    // origin, whose side is 1 since vertex 1 stands higher than vertex 5.
    sezV();
    c = costruisci();
    EXPECT_EQ(c->latoSuperiore(), 3);
    EXPECT_EQ(c->latoInferiore(), 1);
}

// --- steel per side ---

// A non-seismic rectangular column with no shear: every side the area of two
// corner bars, which its corners already carry: four corner bars only under
// D.M. 1996. The NTC codes keep a column's bars at most 30 cm apart: the 50 cm
// sides, 50 - 2 x 3.6 = 42.8 cm between corner centres, take one bar more at
// mid-side (12 mm, on the corners' row) in the first layout already.
TEST_F(ProgettoBarre, NonSeismicColumnStartsWithFourCornerBars) {
    job.rettangolo(30, 50);
    job.opzioni.norma = kNormaNTC2018;
    auto ntc = costruisci();
    ntc->armaturaMinima();
    ASSERT_EQ(ntc->primoSchema(), 1);
    ASSERT_EQ(job.ferri.numFerri, 6);
    for (int i = 4; i < 6; ++i) {
        const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::fabs(p.x), 15.0 - 3.6, 1e-9);
        EXPECT_NEAR(p.y, 0.0, 1e-9);
        EXPECT_NEAR(job.ferri.aree[static_cast<std::size_t>(i)], area(12), 1e-9);
    }
    job.opzioni.norma = kNormaDM96;
    auto c = costruisci();
    c->armaturaMinima();
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(c->areaArmLato[static_cast<std::size_t>(k)], 2 * area(12), 1e-6);
    ASSERT_EQ(c->primoSchema(), 1);
    ASSERT_EQ(job.ferri.numFerri, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(job.ferri.aree[static_cast<std::size_t>(i)], area(12), 1e-9);
        // Corner bars at cover + radius from both faces.
        EXPECT_NEAR(std::fabs(job.ferri.posizioni[static_cast<std::size_t>(i)].x), 15.0 - 3.6, 1e-9);
        EXPECT_NEAR(std::fabs(job.ferri.posizioni[static_cast<std::size_t>(i)].y), 25.0 - 3.6, 1e-9);
    }
}

// A seismic column 40 x 40, cover 3: at least trunc((40 - 6 - 1.2) 0.04) + 2 =
// 3 bars on every side: one bar between the corner bars.
TEST_F(ProgettoBarre, SeismicColumnHasABarEvery25Centimetres) {
    job.rettangolo(40, 40);
    job.opzioni.normSism = kSismNTC2008;
    job.opzioni.norma = kNormaNTC2008;
    auto c = costruisci();
    ASSERT_TRUE(c->dettagliSismici());
    c->armaturaMinima();
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(c->areaArmLato[static_cast<std::size_t>(k)], 3 * area(12), 1e-5);
    ASSERT_EQ(c->primoSchema(), 1);
    EXPECT_EQ(job.ferri.numFerri, 8);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(barreLato(*c, k), 1);
}

// A seismic beam 30 x 50: its bottom and top sides carry at least
// 1.4 Ac / fy (fy in MPa), the other sides two corner bars.
TEST_F(ProgettoBarre, SeismicBeamMinimumOfTheFirstSides) {
    job.rettangolo(30, 50);
    job.opzioni.elemCostr = 1;
    job.opzioni.normSism = kSismNTC2008;
    job.opzioni.norma = kNormaNTC2008;
    job.opzioni.tipoAnalisi = 1;
    job.risultati.areaCls = 1500.0;
    auto c = costruisci();
    ASSERT_TRUE(c->regoleSismicheTravi());
    ASSERT_EQ(job.risultati.trave, 1);
    c->armaturaMinima();
    const double s = 1.4 * 1500.0 / inMPaSI(job.mat.fyk);
    ASSERT_GT(s, 2 * area(12));
    EXPECT_NEAR(c->areaArmLato[3], s, 1e-9);  // bottom
    EXPECT_NEAR(c->areaArmLato[1], s, 1e-9);  // top
    EXPECT_NEAR(c->areaArmLato[0], 2 * area(12), 1e-6);
    EXPECT_NEAR(c->areaArmLato[2], 2 * area(12), 1e-6);
}

// A seismic circular column, radius 20, cover 3: max(max(6, 5) 1.131, 0.01
// 1256.6) = 12.57 cm2, laid as trunc(12.57 / 1.131 - 0.01) + 1 = 12 bars of 12.
TEST_F(ProgettoBarre, SeismicCircularColumn) {
    job.cerchio(20);
    job.opzioni.normSism = kSismNTC2008;
    job.opzioni.norma = kNormaNTC2008;
    job.risultati.areaCls = std::numbers::pi * 400.0;
    auto c = costruisci();
    c->armaturaMinima();
    EXPECT_NEAR(c->areaArmLato[0], 0.01 * std::numbers::pi * 400.0, 1e-9);
    ASSERT_EQ(c->primoSchema(), 1);
    ASSERT_EQ(job.ferri.numFerri, 12);
    for (int i = 0; i < 12; ++i) {
        const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::hypot(p.x, p.y), 20.0 - 3.0 - 0.6, 1e-9);
        EXPECT_NEAR(job.ferri.aree[static_cast<std::size_t>(i)], area(12), 1e-12);
    }
}

// The least clear distance between the bars laid round a circle: centre to
// centre, straight, less one diameter.
double interferroMinimo(const Ferri& f) {
    double minimo = 1e9;
    for (int i = 0; i < f.numFerri; ++i)
        for (int j = 0; j < i; ++j) {
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            const PuntoSez p = f.posizioni[a], q = f.posizioni[b];
            const double raggi = std::sqrt(f.aree[a] / std::numbers::pi) + std::sqrt(f.aree[b] / std::numbers::pi);
            minimo = std::min(minimo, std::hypot(p.x - q.x, p.y - q.y) - raggi);
        }
    return minimo;
}

struct CasoCerchio {
    const char* nome;
    double raggio, copriferro, area;  // cm, cm, cm2
    int elemCostr;
    std::vector<double> diametri;  // mm, empty: 12 to 20
    int barre;
    double diametro;  // mm
};

// The circular layout: from the least admissible diameter up, the fewest bars
// of it that carry the steel, never fewer than six nor than the largest
// spacing of a column asks, laid when they stand at least one diameter and
// 2 cm apart (clear, straight between the bars: 2 r sin(pi / n) - d) on the
// circle of their centres, r = R - cover - d / 2. Hand values:
TEST_F(ProgettoBarre, CircularLayoutLaysTheFewestBarsOfTheSmallestDiameterThatFits) {
    const std::vector<CasoCerchio> casi = {
        // R 20, cover 3, 12 phi12 (13.57 >= 12.57 cm2): r = 16.4, clear 32.8
        // sin(15 deg) - 1.2 = 7.29 cm (arc 2 pi 16.4 / 12 - 1.2 = 7.39).
        {"12 phi12", 20, 3, 12 * area(12), 0, {}, 12, 12},
        // One bar's steel: still six bars.
        {"six at least", 20, 3, area(12), 0, {}, 6, 12},
        // 40 phi12 would stand 32.8 sin(4.5 deg) - 1.2 = 1.37 cm apart; of 14
        // mm, trunc(45.24 / 1.539 - 0.01) + 1 = 30 bars on r = 16.3: 32.6
        // sin(6 deg) - 1.4 = 2.008 cm clear.
        {"40 phi12 go up to 30 phi14", 20, 3, 40 * area(12), 0, {}, 30, 14},
        // Cover 3.1: 32 phi12 on r = 16.3 stand 32.6 sin(5.625 deg) - 1.2 =
        // 1.995 cm apart, below 2 cm (the arc, 2 pi 16.3 / 32 - 1.2 = 2.0005,
        // would pass them); trunc(36.19 / 1.539 - 0.01) + 1 = 24 phi14 on r =
        // 16.2 stand 32.4 sin(7.5 deg) - 1.4 = 2.829 cm apart.
        {"32 phi12 a hair too close: 24 phi14", 20, 3.1, 32 * area(12), 0, {}, 24, 14},
        // A column of the NTC codes: bars at most 30 cm apart. R 60, cover 3:
        // 2 pi 56.4 / 30 = 11.8, so 12 bars of 12 for the steel of six.
        {"NTC column spacing", 60, 3, 6 * area(12), 0, {}, 12, 12},
        // A beam: six bars whatever the circle.
        {"beam", 60, 3, 6 * area(12), 1, {}, 6, 12},
        // The bars of a column are never below 12 mm; a beam's may be.
        {"column: 12 mm at least", 20, 3, 6 * area(8), 0, {8, 10, 12, 16}, 6, 12},
        {"beam: 8 mm", 20, 3, 6 * area(8), 1, {8, 10, 12, 16}, 6, 8},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.cerchio(k.raggio);
        job.arma.copriferro = k.copriferro;
        job.opzioni.elemCostr = k.elemCostr;
        if (k.diametri.empty())
            diametri({12, 14, 16, 18, 20});
        else
            diametri({k.diametri[0], k.diametri[1], k.diametri[2], k.diametri[3]});
        auto c = costruisci();
        c->areaArmLato[0] = k.area;
        ASSERT_EQ(c->progettaCerchio(), 1);
        ASSERT_EQ(job.ferri.numFerri, k.barre);
        EXPECT_NEAR(c->areaQuanto, area(k.diametro), 1e-12);
        const double r = k.raggio - k.copriferro - k.diametro / 20.0;
        for (int i = 0; i < job.ferri.numFerri; ++i) {
            const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
            EXPECT_NEAR(std::hypot(p.x, p.y), r, 1e-9) << i + 1;
            EXPECT_NEAR(job.ferri.aree[static_cast<std::size_t>(i)], area(k.diametro), 1e-12) << i + 1;
        }
        EXPECT_GE(interferroMinimo(job.ferri), std::max(2.0, k.diametro / 10.0) - 1e-9);
        EXPECT_FALSE(job.risponditore.mostrata(20160));
    }
}

// Steel no diameter lays round the circle at the clear distance: 20160, and
// the bars laid before stay as they were (none closer than 2 cm). Beyond the
// job's 1000 bars with every diameter: 20155.
TEST_F(ProgettoBarre, CircularLayoutThatFitsNoDiameterLaysNothingCloser) {
    job.cerchio(20);
    auto c = costruisci();
    c->areaArmLato[0] = 12 * area(12);
    ASSERT_EQ(c->progettaCerchio(), 1);
    const std::vector<PuntoSez> prima(job.ferri.posizioni.begin(), job.ferri.posizioni.begin() + 12);
    // The most steel round it: 25 phi20 on r = 16 (32 sin(7.2 deg) - 2 =
    // 2.01 cm clear), 78.5 cm2; 500 bars of 12 are 565 cm2.
    c->areaArmLato[0] = 500 * area(12);
    EXPECT_EQ(c->progettaCerchio(), 0);
    EXPECT_TRUE(job.risponditore.mostrata(20160));
    ASSERT_EQ(job.ferri.numFerri, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(job.ferri.posizioni[static_cast<std::size_t>(i)].x, prima[static_cast<std::size_t>(i)].x);
        EXPECT_EQ(job.ferri.posizioni[static_cast<std::size_t>(i)].y, prima[static_cast<std::size_t>(i)].y);
    }
    EXPECT_NEAR(c->areaQuanto, area(12), 1e-12);
    EXPECT_FALSE(job.risponditore.mostrata(20155));
    // R 2000: 5000 bars of 12 are 1800 of 20, more than the job holds.
    job.cerchio(2000);
    auto g = costruisci();
    g->areaArmLato[0] = 5000 * area(12);
    EXPECT_EQ(g->progettaCerchio(), 0);
    EXPECT_TRUE(job.risponditore.mostrata(20155));
    EXPECT_EQ(job.ferri.numFerri, 12);
}

// A ring's bars keep the cover from the hole too. R 30, cover 2.8: the
// hole's vertices lie at 30 - t / cos(pi / 35); a bar of 12 on r = 30 - 2.8 -
// 0.6 = 26.6 reaches in to 26.0. A wall of 6 puts the hole at 23.98: 2.02 cm
// of cover, less than 2.8 (the wall asks 2 x 2.8 + 1.2 = 6.8 cm): nothing
// laid, and the box says so. A wall of 7 puts it at 22.97: 3.03 cm.
TEST_F(ProgettoBarre, ARingKeepsTheCoverFromItsHole) {
    job.arma.copriferro = 2.8;
    job.forma.tipoForma = TipoForma::CircolareCava;
    job.forma.base = 30.0;
    for (const double spessore : {7.0, 6.0}) {
        SCOPED_TRACE(spessore);
        job.forma.spessore = spessore;
        ASSERT_EQ(generaCorona(job.forma, false), 1);
        job.ferri.numFerri = 0;
        auto c = costruisci();
        c->areaArmLato[0] = 6 * area(12);
        const int esito = c->progettaCerchio();
        const double foro = 30.0 - spessore / std::cos(std::numbers::pi / 35.0);
        if (spessore == 7.0) {
            ASSERT_EQ(esito, 1);
            ASSERT_EQ(job.ferri.numFerri, 6);
            for (int i = 0; i < 6; ++i) {
                const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
                EXPECT_NEAR(std::hypot(p.x, p.y) - 0.6 - foro, 26.0 - foro, 1e-9);
                EXPECT_GE(std::hypot(p.x, p.y) - 0.6 - foro, 2.8);
            }
            EXPECT_FALSE(job.risponditore.mostrata(31955));
        } else {
            EXPECT_EQ(esito, 0);
            EXPECT_EQ(job.ferri.numFerri, 0);
            ASSERT_TRUE(job.risponditore.mostrata(31955));
            std::string testo;
            for (const auto& b : job.risponditore.boxes)
                if (b.chiave == 31955) testo = b.testo;
            for (const char* parte : {"spessa 6.0 cm", "(\xD8" "12)", "copriferro di 2.8 cm", "ne chiede 6.8"})
                EXPECT_NE(testo.find(parte), std::string::npos) << parte << "\n" << testo;
            EXPECT_FALSE(job.risponditore.mostrata(20160));
        }
    }
}

// The steel of a circle is one: a quantum for every side gives it one
// quantum, not one per side of its 35-sided outline.
TEST_F(ProgettoBarre, EverySideOfACircleIsOneQuantum) {
    job.cerchio(20);
    auto c = costruisci();
    c->areaArmLato[0] = 12 * area(12);
    ASSERT_EQ(c->progettaCerchio(), 1);
    ASSERT_EQ(c->aggiungiFerriTuttiLati(), 1);
    EXPECT_NEAR(c->areaArmLato[0], 13 * area(12), 1e-9);
    EXPECT_EQ(job.ferri.numFerri, 13);
}

// --- where a quantum goes ---

struct CasoDeviazione {
    const char* nome;
    int lato;
    std::set<int> cresciuti;
};

// Sides that stand for others: the steel of a quantum aimed at a side, without
// symmetry, by shape.
TEST_F(ProgettoBarre, QuantumRedirection) {
    const auto prova = [this](const std::vector<CasoDeviazione>& casi) {
        for (const auto& k : casi) {
            SCOPED_TRACE(k.nome);
            auto c = costruisci();
            const int n = job.forma.numLati;
            for (int i = 0; i < n; ++i) {
                c->areaArmLato[static_cast<std::size_t>(i)] = 10.0;
                c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
            }
            c->areaQuanto = area(12);
            ASSERT_EQ(c->aggiungiFerriLato(k.lato, false, true, 1.0f), 1);
            std::set<int> cresciuti;
            for (int i = 0; i < n; ++i) {
                const double a = c->areaArmLato[static_cast<std::size_t>(i)];
                if (a != 10.0) {
                    cresciuti.insert(i + 1);
                    EXPECT_NEAR(a, 10.0 + area(12), 1e-9) << "side " << i + 1;
                }
            }
            EXPECT_EQ(cresciuti, k.cresciuti);
        }
    };
    // 20 x 60 rectangle with the least side with bars 25 cm: the short sides
    // carry no bars, their steel goes to the long sides 1 and 3.
    job.rettangolo(20, 60);
    job.arma.spesMinBarre = 25.0;
    prova({{"rect side 2", 2, {1, 3}}, {"rect side 4", 4, {1, 3}}, {"rect side 1", 1, {1}}, {"rect side 3", 3, {3}}});
    job.rettangolo(60, 20);
    prova({{"flat rect side 1", 1, {2, 4}}, {"flat rect side 2", 2, {2}}});
    job.arma.spesMinBarre = 10.0;
    sezV();
    prova({{"V side 1", 1, {1, 6}},
           {"V side 6", 6, {1, 6}},
           {"V side 3", 3, {3, 4}},
           {"V side 2", 2, {1, 3, 4, 6}},
           {"V side 5", 5, {1, 3, 4, 6}}});
    tRovescia(30, 80, 20, 25, 25, 10);  // web, both feet, haunch: sub-type 7
    ASSERT_EQ(job.forma.sottoTipo, 7);
    prova({{"T7 side 1", 1, {8}}, {"T7 side 6", 6, {8}}, {"T7 side 5", 5, {4}}, {"T7 side 4", 4, {4}}});
    tRovescia(30, 80, 20, 0, 25, 10);  // right foot only: sub-type 9
    ASSERT_EQ(job.forma.sottoTipo, 9);
    prova({{"T9 side 1", 1, {2, 6}}, {"T9 side 5", 5, {6}}, {"T9 side 3", 3, {2}}, {"T9 side 2", 2, {2}}});
}

// A V never gets steel on its sides 2 and 5.
TEST_F(ProgettoBarre, VSidesTwoAndFiveCarryNoSteel) {
    sezV();
    auto c = costruisci();
    c->armaturaMinima();
    EXPECT_EQ(c->areaArmLato[1], 0.0);
    EXPECT_EQ(c->areaArmLato[4], 0.0);
    for (int k : {0, 2, 3, 5}) EXPECT_NEAR(c->areaArmLato[static_cast<std::size_t>(k)], 2 * area(12), 1e-6);
}

struct CasoSimmetria {
    const char* nome;
    bool simmSoloPilas;
    int elemCostr;
    double crescita1, area3;
};

// Symmetry about Y on a rectangle: a quantum on side 1 grows it by half a
// quantum and side 3 takes the same; with "symmetry of columns only" a beam
// gets the whole quantum and no partner.
TEST_F(ProgettoBarre, SymmetryAboutYSharesTheQuantum) {
    const double q = area(12);
    const CasoSimmetria casi[] = {
        {"column", false, 0, q / 2, 10.0 + q / 2},
        {"beam, symmetry always", false, 1, q / 2, 10.0 + q / 2},
        {"beam, columns only", true, 1, q, 10.0},
        {"column, columns only", true, 0, q / 2, 10.0 + q / 2},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.risultati = RisulSez2{};
        job.rettangolo(30, 50);
        job.arma.armSimmY = 1;
        job.arma.simmSoloPilas = k.simmSoloPilas ? 1 : 0;
        job.opzioni.elemCostr = k.elemCostr;
        auto c = costruisci();
        for (int i = 0; i < 4; ++i) {
            c->areaArmLato[static_cast<std::size_t>(i)] = 10.0;
            c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
        }
        c->areaQuanto = q;
        ASSERT_EQ(c->aggiungiFerriLato(1, true, true, 1.0f), 1);
        EXPECT_NEAR(c->areaArmLato[0], 10.0 + k.crescita1, 1e-9);
        EXPECT_NEAR(c->areaArmLato[2], k.area3, 1e-9);
    }
}

struct CasoCoppie {
    const char* nome;
    int tipo;
    bool x, y, uguali;
    std::vector<double> attese;
};

// The pairs made equal by the symmetry options, from side areas 1, 2, 3, ...
TEST_F(ProgettoBarre, SymmetryPairs) {
    const CasoCoppie casi[] = {
        {"rect about Y", TipoForma::Rettangolare, false, true, false, {3, 2, 3, 4}},
        {"rect about X", TipoForma::Rettangolare, true, false, false, {1, 4, 3, 4}},
        {"rect identical", TipoForma::Rettangolare, false, false, true, {4, 4, 4, 4}},
        {"tee about Y", TipoForma::SezT, false, true, false, {7, 6, 5, 4, 5, 6, 7, 8}},
        {"tee about X", TipoForma::SezT, true, false, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"channel about X", TipoForma::SezC, true, false, false, {1, 8, 7, 6, 5, 6, 7, 8}},
        {"angle about Y only", TipoForma::SezL, false, true, false, {1, 2, 3, 4, 5, 6}},
        {"angle both", TipoForma::SezL, true, true, false, {6, 5, 4, 4, 5, 6}},
        {"V about X", TipoForma::SezV, true, false, false, {6, 5, 4, 4, 5, 6}},
        // The pairs about Y first, then those about X: (2, 10) makes side 2
        // 10 before (2, 4) gives it to side 4.
        {"I both", TipoForma::SezI, true, true, false, {11, 10, 9, 10, 7, 12, 7, 10, 9, 10, 11, 12}},
        {"inverted tee 7 about Y", TipoForma::TRovescia, false, true, false, {7, 6, 5, 4, 5, 6, 7, 8}},
        {"inverted tee 7 about X", TipoForma::TRovescia, true, false, false, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.forma.tipoForma = k.tipo;
        job.forma.base = 30;
        job.forma.altezza = 60;
        job.forma.spessore = 10;
        job.forma.spessore2 = 10;
        job.forma.baseSup = 60;
        job.forma.baseInf = 40;
        if (k.tipo == TipoForma::SezV)
            sezV();
        else
            generaForma(job.forma);
        auto c = costruisci();
        ASSERT_EQ(job.forma.numLati, static_cast<int>(k.attese.size()));
        for (std::size_t i = 0; i < k.attese.size(); ++i) c->areaArmLato[i] = static_cast<double>(i + 1);
        ASSERT_EQ(c->applicaSimmetria(k.x, k.y, k.uguali, false), 1);
        for (std::size_t i = 0; i < k.attese.size(); ++i) EXPECT_EQ(c->areaArmLato[i], k.attese[i]) << "side " << i + 1;
    }
}

// --- bars of a side ---

// A length along a row: half the first bar, then for every real bar the
// larger of the clear distance and the neighbouring diameters plus the bar.
// 16 mm bars, clear distance 2 cm: 11 bars take 0.8 + 10 x 3.6 = 36.8 cm, 12
// take 40.4.
TEST_F(ProgettoBarre, RowLength) {
    job.rettangolo(30, 50);
    auto c = costruisci();
    const std::vector<double> l(20, 1.6);
    EXPECT_NEAR(c->ingombroFerri(l, 1, 11, 2.0), 36.8, 1e-9);
    EXPECT_NEAR(c->ingombroFerri(l, 1, 12, 2.0), 40.4, 1e-9);
    EXPECT_NEAR(c->ingombroFerri(l, 3, 3, 2.0), 1.6, 1e-12);
    // A bar larger than the clear distance sets the gap; a corner without bar adds nothing.
    const std::vector<double> m{0.1, 2.5, 1.2};
    EXPECT_NEAR(c->ingombroFerri(m, 1, 3, 2.0), 0.05 + (2.5 + 2.5) + (2.5 + 1.2), 1e-12);
}

// Other bars of a side from its area, with one diameter available: u = (A -
// corners) / bar; none for u = 0, trunc(u - 0.01) + 1 otherwise (2 for 2.005,
// 3 for 2.02).
TEST_F(ProgettoBarre, BarsOfASideFromItsArea) {
    const double casi[][2] = {{0.0, 0}, {1.0, 1}, {2.005, 2}, {2.02, 3}};
    diametri({12});
    for (const auto& k : casi) {
        SCOPED_TRACE(k[0]);
        job.rettangolo(30, 50);
        auto c = costruisci();
        for (int i = 0; i < 4; ++i) c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
        c->areaArmLato[1] = 2 * area(12) + k[0] * area(12);
        ASSERT_EQ(c->progettaLato(2), 1);
        EXPECT_EQ(barreLato(*c, 2), static_cast<int>(k[1]));
        EXPECT_NEAR(c->areaQuanto, area(12), 1e-12);
    }
}

struct CasoFile {
    double distanzaStrati;
    PuntoSez terzo;
};

// A side of 40 cm between corner centres with 16 mm bars: 11 bars in the
// first row, the other 3 in a second row shifted inwards by the row distance
// plus one diameter; its third bar in the middle when the row distance is 2 cm
// or more, behind the first bar of the first row when it is less.
TEST_F(ProgettoBarre, SecondRowOfASide) {
    const CasoFile casi[] = {{2.0, {0.0, 11.4 - 3.6}}, {1.5, {-16.0, 11.4 - 3.1}}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.distanzaStrati);
        job.rettangolo(47.2, 30);
        job.arma.copriferro = 2.8;
        job.arma.distMinBarreStrati = k.distanzaStrati;
        diametri({16});
        job.arma.diamReggiStaffe = 16;
        auto c = costruisci();
        for (int i = 0; i < 4; ++i) c->areaArmLato2[static_cast<std::size_t>(i)] = area(16);
        c->areaArmLato[1] = 14 * area(16);
        std::vector<double> lista(600, 1.6);
        int conta = 14;
        EXPECT_EQ(c->calcPosFerLatoProg(2, lista, conta, 2.0, k.distanzaStrati), 2);
        const auto& t = c->tabLato[1];
        EXPECT_NEAR(t[0].x, -20.0, 1e-9);
        EXPECT_NEAR(t[1].x, 20.0, 1e-9);
        for (int m = 2; m <= 10; ++m) {
            EXPECT_NEAR(t[static_cast<std::size_t>(m)].x, -20.0 + 4.0 * (m - 1), 1e-9) << m;
            EXPECT_NEAR(t[static_cast<std::size_t>(m)].y, 11.4, 1e-9) << m;
        }
        const double y2 = 11.4 - (k.distanzaStrati + 1.6);
        EXPECT_NEAR(t[11].x, -20.0, 1e-9);
        EXPECT_NEAR(t[11].y, y2, 1e-9);
        EXPECT_NEAR(t[12].x, 20.0, 1e-9);
        EXPECT_NEAR(t[13].x, k.terzo.x, 1e-9);
        EXPECT_NEAR(t[13].y, k.terzo.y, 1e-9);
        EXPECT_EQ(t[14].x, -1e6);
        // Through the side layout: the same 14 bars.
        ASSERT_EQ(c->progettaLato(2), 1);
        EXPECT_EQ(barreLato(*c, 2), 12);
    }
}

// The fewest bars first: a side of the 30 x 50 column (NTC 2018, no seismic
// analysis: bars at most 30 cm apart) between corner bars of 12 mm, asked to
// carry A, takes for each count of bars between the corners, from the one
// the spacing asks, the smallest diameter whose bars carry A (the corners take
// a larger diameter with them). The 30 cm side, 22.8 cm between corner
// centres, asks no bar between them; the 50 cm side, 42.8 cm, one.
//   A = 4.5 cm2 on the 30 cm side: 2 x 1.131 short; corners of 14 mm, 2 x
//     1.539 = 3.08 short; of 16 mm, 2 x 2.011 = 4.02 short; of 18 mm, 2 x
//     2.545 = 5.09: two bars of 18 mm (not two of 12 and three more of 12).
//   A = 8.0 cm2 on the 30 cm side: two bars of 20 mm give 6.28, short; with
//     one between, 3 x 1.131 = 3.39, 3 x 1.539 = 4.62, 3 x 2.011 = 6.03, 3 x
//     2.545 = 7.63 short, 3 x 3.142 = 9.42: three of 20 mm.
//   A = 4.5 cm2 on the 50 cm side: one bar between the corners at least; 3 x
//     1.131 = 3.39 short, 3 x 1.539 = 4.62: three of 14 mm.
TEST_F(ProgettoBarre, FewerLargerBarsBeforeMoreSmallOnes) {
    struct Caso {
        int lato;
        double area;
        int barre;        // between the corners
        double diametro;  // of every bar of the side
    };
    for (const Caso k : {Caso{1, 4.5, 0, 18}, Caso{1, 8.0, 1, 20}, Caso{2, 4.5, 1, 14}}) {
        SCOPED_TRACE(k.lato * 100 + k.area);
        job.rettangolo(50, 30);  // sides 1 and 3 of 30 cm, 2 and 4 of 50 cm
        job.opzioni.norma = kNormaNTC2018;
        auto c = costruisci();
        for (int i = 0; i < 4; ++i) c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
        c->areaArmLato[static_cast<std::size_t>(k.lato - 1)] = k.area;
        ASSERT_EQ(c->progettaLato(k.lato), 1);
        EXPECT_EQ(barreLato(*c, k.lato), k.barre);
        const int fine = k.lato % 4;
        EXPECT_NEAR(c->areaArmLato2[static_cast<std::size_t>(k.lato - 1)], area(k.diametro), 1e-9);
        EXPECT_NEAR(c->areaArmLato2[static_cast<std::size_t>(fine)], area(k.diametro), 1e-9);
        for (int m = 0; m < k.barre; ++m)
            EXPECT_NEAR(c->tabLato2[static_cast<std::size_t>(k.lato - 1)][static_cast<std::size_t>(m)],
                        area(k.diametro), 1e-9);
    }
}

// The least clear distance between bars of a row: the rules' 1 cm is raised
// to the 2 cm of the Italian codes. A side of 40 cm between corner centres
// with 16 mm bars (one diameter available): 11 bars in the first row (0.8 +
// 10 x 3.6 = 36.8 cm; 12 need 40.4), not the 13 that 1 cm would let in (0.8
// + 12 x 3.2 = 39.2); the other 3 go to a second row.
TEST_F(ProgettoBarre, RowsKeepTheCodesLeastClearDistance) {
    job.rettangolo(47.2, 30);
    job.arma.copriferro = 2.8;
    job.arma.distMinBarreLat = 1.0;
    diametri({16});
    job.arma.diamReggiStaffe = 16;
    auto c = costruisci();
    for (int i = 0; i < 4; ++i) c->areaArmLato2[static_cast<std::size_t>(i)] = area(16);
    c->areaArmLato[1] = 14 * area(16);
    ASSERT_EQ(c->progettaLato(2), 1);
    const auto& t = c->tabLato[1];
    int primaRiga = 2;  // the corners
    for (int m = 2; t[static_cast<std::size_t>(m)].x != -1e6; ++m)
        primaRiga += std::fabs(t[static_cast<std::size_t>(m)].y - t[0].y) < 1e-9;
    EXPECT_EQ(primaRiga, 11);
    for (int m = 2; m < 11; ++m) EXPECT_NEAR(t[static_cast<std::size_t>(m)].x, -20.0 + 4.0 * (m - 1), 1e-9) << m;
}

// A short side of a generic outline keeps its corner bars and raises them by
// one diameter per layout; at the largest diameter the warning 10351 comes
// once and the least side with bars is halved, so the 5 cm side is then laid
// out as any other.
TEST_F(ProgettoBarre, ShortSideOfAGenericOutline) {
    generica({{0, 0}, {0, 40}, {40, 40}, {40, 4}, {37, 0}});  // side 4: 5 cm
    diametri({12, 14, 16});
    job.arma.spesMinBarre = 10.0;
    auto c = costruisci();
    for (int i = 0; i < 5; ++i) {
        c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
        c->areaArmLato[static_cast<std::size_t>(i)] = 2 * area(12);
    }
    avvisoDisposizioneBarre = 1;
    const double attesi[] = {14, 16, 16};
    for (double d : attesi) {
        ASSERT_EQ(c->progettaLato(4), 1);
        EXPECT_NEAR(c->areaArmLato2[3], area(d), 1e-9);
        EXPECT_NEAR(c->areaArmLato2[4], area(d), 1e-9);
        EXPECT_EQ(barreLato(*c, 4), 0);
    }
    EXPECT_EQ(std::count_if(job.risponditore.boxes.begin(), job.risponditore.boxes.end(),
                            [](const auto& b) { return b.chiave == 10351; }),
              1);
    EXPECT_EQ(c->spesMinBarre, 5.0);
    EXPECT_EQ(avvisoDisposizioneBarre, 0);
    // Now laid out as any other side, without the warning again: its corner
    // bars stand at the inset of the chamfer's ends, (36.4, 5.2) and
    // (35.2, 3.6), 2.0 cm apart, with no room for a bar between them. The
    // steel its area asks stays with its corner bars, at the largest
    // diameter already: no bar of a further row midway between the rows of
    // the faces that meet the chamfer.
    c->areaArmLato[3] = 2 * area(16) + area(12);
    ASSERT_EQ(c->progettaLato(4), 1);
    EXPECT_EQ(barreLato(*c, 4), 0);
    EXPECT_NEAR(c->areaArmLato2[3], area(16), 1e-9);
    EXPECT_NEAR(c->areaArmLato2[4], area(16), 1e-9);
    EXPECT_EQ(std::count_if(job.risponditore.boxes.begin(), job.risponditore.boxes.end(),
                            [](const auto& b) { return b.chiave == 10351; }),
              1);
}

// --- messages ---

// More than 500 bars on a side: 20159 and the layout fails.
TEST_F(ProgettoBarre, TooManyBarsOnASide) {
    job.rettangolo(30, 50);
    diametri({12});
    auto c = costruisci();
    for (int i = 0; i < 4; ++i) c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
    c->areaArmLato[1] = 501 * area(12);
    EXPECT_EQ(c->progettaLato(2), 0);
    EXPECT_TRUE(job.risponditore.mostrata(20159));
    // Refused before any row is tried: no bar written.
    EXPECT_EQ(job.ferri.numFerri, 0);
    EXPECT_EQ(c->tabLato[1][2].x, -1e6);
}

// Bars that need more than four rows even with the largest diameter: the
// bars that fit are laid, then 20159.
TEST_F(ProgettoBarre, BarsBeyondFourRows) {
    job.rettangolo(30, 50);
    diametri({12});
    auto c = costruisci();
    for (int i = 0; i < 4; ++i) c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
    c->areaArmLato[1] = 60 * area(12);
    EXPECT_EQ(c->progettaLato(2), 0);
    EXPECT_TRUE(job.risponditore.mostrata(20159));
    EXPECT_GT(job.ferri.numFerri, 4);
    EXPECT_LT(barreLato(*c, 2), 58);
}

// Coincident vertices: a zero-length side says 20166 and lays nothing, with
// no division by zero.
TEST_F(ProgettoBarre, CoincidentVertices) {
    generica({{0, 0}, {0, 40}, {0, 40}, {40, 40}, {40, 0}});
    job.arma.spesMinBarre = 0.0;
    auto c = costruisci();
    for (int i = 0; i < 5; ++i) {
        c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
        c->areaArmLato[static_cast<std::size_t>(i)] = 4 * area(12);
    }
    EXPECT_EQ(c->progettaLato(2), 0);
    EXPECT_TRUE(job.risponditore.mostrata(20166));
    EXPECT_EQ(c->primoSchema(), 0);
    for (int i = 0; i < job.ferri.numFerri; ++i) {
        EXPECT_TRUE(std::isfinite(job.ferri.posizioni[static_cast<std::size_t>(i)].x));
        EXPECT_TRUE(std::isfinite(job.ferri.posizioni[static_cast<std::size_t>(i)].y));
    }
}

// The tables can ask for more than the 1000 bars of the job: the list stops
// at 1000 and 20155 is said.
TEST_F(ProgettoBarre, BarListStopsAtItsCapacity) {
    job.rettangolo(1100, 1100);
    diametri({12});
    job.arma.diamReggiStaffe = 0.0;
    auto c = costruisci();
    for (int i = 0; i < 4; ++i) {
        c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
        c->areaArmLato[static_cast<std::size_t>(i)] = 300 * area(12);
        ASSERT_EQ(c->progettaLato(i + 1), 1);
    }
    EXPECT_EQ(c->assFerri(), 0);
    EXPECT_TRUE(job.risponditore.mostrata(20155));
    EXPECT_EQ(job.ferri.numFerri, 1000);
}

// --- rebuilding the bars: stirrup holders ---

constexpr int kReggiAggiunto = -1;  // a holder bar added at the position
constexpr int kNessunReggi = -2;    // neither moved nor added

struct CasoReggi {
    const char* nome;
    PuntoSez posizione;
    int numFerri;  // after the rebuild
    int spostato;  // bar moved onto the position, or kReggiAggiunto, kNessunReggi
};

// A holder position near a side bar (under 4 cm) moves that bar; near a
// corner bar it adds a holder bar, unless within 2 cm, where the corner
// moves, or where the holder would stand closer to the corner than the
// least clear distance: 3 cm between the centres of two 12 mm bars is 3 -
// 1.2 = 1.8 cm clear, under one diameter and 2 cm; at 4 cm, 2.8 cm clear.
TEST_F(ProgettoBarre, HolderMovesOrAddsABar) {
    const CasoReggi casi[] = {
        {"3 cm from a side bar", {0.0, 18.4}, 5, 4},
        {"4 cm from a corner bar", {-11.4, 17.4}, 6, kReggiAggiunto},
        {"3 cm from a corner bar", {-11.4, 18.4}, 5, kNessunReggi},
        {"1.5 cm from a corner bar", {-11.4, 19.9}, 5, 1},
        {"far from every bar", {0.0, 0.0}, 6, kReggiAggiunto},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.rettangolo(30, 50);
        auto c = costruisci();
        // Four corner bars and one side bar in the middle of side 2 (the top).
        const PuntoSez angoli[] = {{-11.4, -21.4}, {-11.4, 21.4}, {11.4, 21.4}, {11.4, -21.4}};
        for (int i = 0; i < 4; ++i) {
            c->latoConFerri[static_cast<std::size_t>(i)] = 1;
            c->areaArmLato2[static_cast<std::size_t>(i)] = area(12);
            c->estremiLato[static_cast<std::size_t>(i)] = angoli[i];
            c->tabLato[static_cast<std::size_t>(i)][2] = {-1e6, 0.0};
        }
        c->tabLato[1][2] = {0.0, 21.4};
        c->tabLato2[1][0] = area(12);
        c->tabLato[1][3] = {-1e6, 0.0};
        std::fill(c->nFerriLato.begin(), c->nFerriLato.end(), 0);
        c->nPosLegature.fill(0);
        c->nFerriLato[1] = 1;
        c->posFerriProg[1][0] = k.posizione;
        ASSERT_EQ(c->assFerri(), 1);
        ASSERT_EQ(job.ferri.numFerri, k.numFerri);
        if (k.spostato >= 0) {
            EXPECT_EQ(job.ferri.posizioni[static_cast<std::size_t>(k.spostato)], k.posizione);
        } else if (k.spostato == kReggiAggiunto) {
            EXPECT_EQ(job.ferri.posizioni[5], k.posizione);
            EXPECT_NEAR(job.ferri.aree[5], area(12), 1e-12);
        } else {
            for (int i = 0; i < job.ferri.numFerri; ++i)
                EXPECT_FALSE(job.ferri.posizioni[static_cast<std::size_t>(i)] == k.posizione) << i;
        }
    }
}

// A side whose corner bars differ in diameter: the 12 mm corner of the
// top of a 30 x 50 rectangle (cover 3.0) stands at (-11.4, 21.4), 3.0 + 0.6
// from the top and left faces, the 20 mm corner at (11.0, 21.0), 3.0 + 1.0
// from the top and right faces. A 12 mm bar laid midway took the line
// through the two corners, y = 21.4 - 0.4 x 11.4 / 22.4 = 21.196 at x = 0,
// 0.2 cm deeper than the 12 mm corner beside it on the same row; it now
// stands at the cover plus its radius, y = 25 - 3.0 - 0.6 = 21.4, its face
// on the line of the corners' faces.
TEST_F(ProgettoBarre, ABarBetweenCornersOfTwoDiametersStandsAtItsCover) {
    job.rettangolo(30, 50);
    auto c = costruisci();
    const PuntoSez angoli[] = {{-11.4, -21.4}, {-11.4, 21.4}, {11.0, 21.0}, {11.4, -21.4}};
    const double diametri[] = {12, 12, 20, 12};
    for (int i = 0; i < 4; ++i) {
        c->latoConFerri[static_cast<std::size_t>(i)] = 1;
        c->areaArmLato2[static_cast<std::size_t>(i)] = area(diametri[i]);
        c->estremiLato[static_cast<std::size_t>(i)] = angoli[i];
        c->tabLato[static_cast<std::size_t>(i)][2] = {-1e6, 0.0};
    }
    c->tabLato[1][2] = {0.0, 21.196};
    c->tabLato2[1][0] = area(12);
    c->tabLato[1][3] = {-1e6, 0.0};
    std::fill(c->nFerriLato.begin(), c->nFerriLato.end(), 0);
    c->nPosLegature.fill(0);
    ASSERT_EQ(c->assFerri(), 1);
    ASSERT_EQ(job.ferri.numFerri, 5);
    EXPECT_NEAR(job.ferri.posizioni[4].x, 0.0, 1e-9);
    EXPECT_NEAR(job.ferri.posizioni[4].y, 21.4, 1e-9);
}

// Sides 1 and 3 of a 30 x 50 rectangle made equal, as the rules' symmetry
// does (uguagliaLati) and as a job symmetric in outline and loads does (the
// quantum of side 1 shared with its mirror, side 3). Side 3's corner bars
// are 20 mm (as a neighbour's layout leaves them), side 1's 12 mm, the only
// diameter of the rules, so that side 1's own layout keeps them. The merge
// grows side 1's corners to 20 mm; laid where the 12 mm bars stood, 3.0 +
// 0.6 from the faces, they stood 0.4 cm inside the cover. Every bar stands
// at the cover plus its radius: the 20 mm corners 3.0 + 1.0 from both faces.
TEST_F(ProgettoBarre, CornerBarsGrownByTheMirrorSideStandAtTheirCover) {
    const auto copriferroRispettato = [this](const CalcComm& c) {
        const auto& v = job.forma.vertici;
        for (int i = 0; i < job.ferri.numFerri; ++i) {
            const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
            const double r = 0.05 * diametroDaArea(job.ferri.aree[static_cast<std::size_t>(i)]);
            for (int k = 0; k < 4; ++k) {
                const PuntoSez a = v[static_cast<std::size_t>(k)], b = v[static_cast<std::size_t>(k + 1)];
                const double d = std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
                                 std::hypot(b.x - a.x, b.y - a.y);
                EXPECT_GE(d, c.copriferro + r - 1e-9)
                    << "bar " << i << " at (" << p.x << ", " << p.y << "), face " << k + 1;
            }
        }
    };
    diametri({12});
    for (const bool regole : {true, false}) {
        SCOPED_TRACE(regole ? "rules' symmetry" : "symmetric job");
        job.risultati = RisulSez2{};
        job.rettangolo(30, 50);
        job.slu.numComb = 1;
        job.slu.n[0] = 0.0;
        job.slu.mx[0] = 5000.0;
        auto c = costruisci();
        const double diam[] = {12, 12, 20, 20};
        const double aree[] = {regole ? 8.0 : 2 * area(12), 2 * area(12), 2 * area(20), 2 * area(12)};
        for (std::size_t i = 0; i < 4; ++i) {
            c->latoConFerri[i] = 1;
            c->areaArmLato[i] = aree[i];
            c->areaArmLato2[i] = area(diam[i]);
        }
        for (int k = 1; k <= 4; ++k) ASSERT_EQ(c->progettaLato(k), 1);
        c->areaQuanto = area(12);
        const int esito = regole ? c->uguagliaLati(1, 3, true) : c->aggiungiFerriLato(1, false, true, 1.0f);
        ASSERT_EQ(esito, 1);
        EXPECT_NEAR(c->areaArmLato[0], c->areaArmLato[2], 1e-9);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(c->areaArmLato2[i], area(20), 1e-9) << "corner " << i;
        // No stirrup holders: a holder at a corner moves the corner bar to
        // its own place and would hide where the layout put it.
        std::fill(c->nFerriLato.begin(), c->nFerriLato.end(), 0);
        c->nPosLegature.fill(0);
        ASSERT_EQ(c->assFerri(), 1);
        copriferroRispettato(*c);
    }
}

// The two long sides of a 30 x 50 rectangle run the other way round the
// outline (one from its bottom corner up, the other from its top corner
// down), their top corner bars 20 mm (as the top face's layout leaves them),
// their bottom ones 12 mm, and the same steel, which the 12 mm bars do not
// lay in one bar between the corners: a trial of 14 mm bars reads the
// corner bars. Both sides read the larger one and keep them: each side lays
// the same bars as its mirror, and no side shrinks a corner bar another side
// grew. Read by its end alone, the side running down took the 12 mm bottom
// corner for its own and laid its trial's 14 mm bars in both its corners,
// the top one shrunk from 20 mm.
TEST_F(ProgettoBarre, SidesRunEitherWayReadTheLargerCornerAndShrinkNone) {
    job.rettangolo(30, 50);
    auto c = costruisci();
    const auto& v = job.forma.vertici;
    std::array<double, 4> prima{};
    for (std::size_t i = 0; i < 4; ++i) {
        c->latoConFerri[i] = 1;
        prima[i] = area(v[i].y > 0.0 ? 20 : 12);
        c->areaArmLato2[i] = prima[i];
    }
    // Sides 1 and 3 (vertex 0 to 1, 2 to 3) are the long ones, run opposite ways.
    ASSERT_NEAR(v[0].x, v[1].x, 1e-9);
    ASSERT_NEAR(v[2].x, v[3].x, 1e-9);
    ASSERT_LT((v[1].y - v[0].y) * (v[3].y - v[2].y), 0.0);
    const double acciaio = area(12) + area(20) + 2 * area(14);
    c->areaArmLato[0] = c->areaArmLato[2] = acciaio;
    ASSERT_EQ(c->progettaLato(1), 1);
    ASSERT_EQ(c->progettaLato(3), 1);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GE(c->areaArmLato2[i], prima[i] - 1e-12) << "corner " << i << " at y " << v[i].y;
    // Corner by corner, bottom and top, and the bars between them.
    const auto inBasso = [&v](std::size_t a, std::size_t b) { return v[a].y < v[b].y ? a : b; };
    EXPECT_NEAR(c->areaArmLato2[inBasso(0, 1)], c->areaArmLato2[inBasso(2, 3)], 1e-12);
    EXPECT_NEAR(c->areaArmLato2[0 + 1 - inBasso(0, 1)], c->areaArmLato2[2 + 3 - inBasso(2, 3)], 1e-12);
    ASSERT_EQ(barreLato(*c, 1), barreLato(*c, 3));
    for (int m = 0; m < barreLato(*c, 1); ++m)
        EXPECT_NEAR(c->tabLato2[0][static_cast<std::size_t>(m)], c->tabLato2[2][static_cast<std::size_t>(m)], 1e-12);
}

// A quantum on a side whose steel is short of two stirrup holders (10 mm
// holders, bars of 12 to 20 mm) starts the side's corners from the list's
// least diameter, 12 mm. A corner bar another side grew to 20 mm stays 20
// mm: set back, it undid that side's steel, and laying every side in turn
// (a quantum on each) left larger corners where the sides laid last put
// them, the mirrored drawing of a job getting other corner bars.
TEST_F(ProgettoBarre, ASideStartingFromTheLeastDiameterKeepsACornerAnotherSideGrew) {
    job.rettangolo(30, 50);
    auto c = costruisci();
    c->diamReggiStaffe = 10.0;
    for (std::size_t i = 0; i < 4; ++i) {
        c->latoConFerri[i] = 1;
        c->areaArmLato2[i] = area(10);
        c->areaArmLato[i] = 2 * area(10);
    }
    // Side 4 runs from corner 3 to corner 0; corner 3 was grown by side 3.
    c->areaArmLato2[3] = area(20);
    c->areaQuanto = area(12);
    ASSERT_LT(c->areaArmLato[3], 2 * area(10) + 0.1);
    ASSERT_EQ(c->aggiungiFerriLato(4, false, true, 1.0f), 1);
    EXPECT_GE(c->areaArmLato2[3], area(20) - 1e-12);
    EXPECT_GE(c->areaArmLato2[0], area(12) - 1e-12);
}

// Two places that mirror each other about the vertical line tie; the loads
// pick one by their moment vectors summed and turned by a right angle,
// (-My, Mx): (2000, 4000) kg cm summed from (5000, 2000) and (-1000, 0)
// give (-2000, 4000), which points to the left-hand place. The job drawn
// mirrored (My the other way) picks the right-hand one, the job turned by
// 90 degrees (places and moments turned) the turned left-hand one. Moments
// along the line of the mirror pick neither; without moments the shears
// summed pick; one place alone is no choice.
TEST_F(ProgettoBarre, TiesArePickedByTheLoadsAndTurnAndMirrorWithThem) {
    job.rettangolo(30, 50);
    auto c = costruisci();
    DatiSoll& s = job.slu;
    const auto carichi = [&s](std::initializer_list<std::array<double, 4>> comb) {
        s.numComb = 0;
        for (const auto& [mx, my, tx, ty] : comb) {
            const auto i = static_cast<std::size_t>(s.numComb++);
            s.n[i] = 0.0;
            s.mx[i] = mx;
            s.my[i] = my;
            s.tx[i] = tx;
            s.ty[i] = ty;
            s.mt[i] = 0.0;
        }
    };
    const std::vector<PuntoSez> orizzontali{{-10, 0}, {10, 0}}, verticali{{0, -10}, {0, 10}};
    carichi({{5000, 2000, 0, 0}, {-1000, 0, 0, 0}});
    EXPECT_EQ(c->sceltaDeiCarichi(orizzontali, -1), 0);
    carichi({{5000, -2000, 0, 0}, {-1000, 0, 0, 0}});  // mirrored
    EXPECT_EQ(c->sceltaDeiCarichi(orizzontali, -1), 1);
    carichi({{-2000, 5000, 0, 0}, {0, -1000, 0, 0}});  // turned: (Mx, My) -> (-My, Mx)
    EXPECT_EQ(c->sceltaDeiCarichi(verticali, -1), 0);
    carichi({{5000, 0, 0, 300}, {-1000, 0, 0, 0}});  // along the line of the mirror
    EXPECT_EQ(c->sceltaDeiCarichi(orizzontali, -1), -1);
    carichi({{0, 0, 300, 0}});  // no moment: the shear points right
    EXPECT_EQ(c->sceltaDeiCarichi(orizzontali, -1), 1);
    carichi({{5000, 2000, 0, 0}});
    EXPECT_EQ(c->sceltaDeiCarichi({{-10, 0}}, -1), -1);
}

// Tie-holder positions add a holder bar only when no bar is nearer than the
// least distance of the rules.
TEST_F(ProgettoBarre, TieHoldersKeepTheirDistance) {
    job.rettangolo(30, 60);
    job.arma.metSpi = 1;
    job.arma.distSpillAlt = 20.0;
    job.arma.distMinRSpi = 3.0;
    job.opzioni.norma = kNormaDM96;  // no bar at mid-side for the spacing of the NTC codes
    auto c = costruisci();
    c->armaturaMinima();
    ASSERT_EQ(c->primoSchema(), 1);
    // Four corners and the two ties of each long side.
    EXPECT_EQ(job.ferri.numFerri, 8);
    job.arma.distMinRSpi = 20.0;  // every tie position within 20 cm of a corner bar
    auto d = costruisci();
    d->armaturaMinima();
    ASSERT_EQ(d->primoSchema(), 1);
    EXPECT_EQ(job.ferri.numFerri, 4);
}

// --- perimeter bar spacing ---

// The spacing of the bars along each inset side, with the reasons: 3 no bars,
// 2 a spacing above the limit, 1 too little perimeter steel for torsion.
TEST_F(ProgettoBarre, PerimeterSpacingAndReasons) {
    job.rettangolo(30, 50);
    job.arma.copriferro = 2.8;
    job.ferri.numFerri = 0;
    auto c = costruisci();
    int motivo = -1, lato = -1;
    double a = -1;
    EXPECT_EQ(c->progArmLongTor(true, 30.1, motivo, lato, a), 1);
    EXPECT_EQ(motivo, 3);

    // One bar in the middle of the top side, on the inset line (cover + 0.6):
    // the top side's spacing is its whole inset length, 30 - 6.8 = 23.2.
    job.ferro(0.0, 25.0 - 3.4, 12.0);
    EXPECT_EQ(c->progArmLongTor(false, 0.0, motivo, lato, a), 0);
    EXPECT_EQ(lato, 2);
    EXPECT_NEAR(a, area(12), 1e-12);
    EXPECT_EQ(c->progArmLongTor(true, 23.1, motivo, lato, a), 2);
    EXPECT_EQ(motivo, 2);
    EXPECT_EQ(c->progArmLongTor(true, 23.3, motivo, lato, a), 0);

    // Four corner bars: the long sides are 43.2 apart, the top 23.2.
    job.ferri.numFerri = 0;
    for (double x : {-11.6, 11.6})
        for (double y : {-21.6, 21.6}) job.ferro(x, y, 12.0);
    EXPECT_EQ(c->verifInterasseBarre(motivo), 3);  // the right side, checked after the top
    EXPECT_EQ(motivo, 2);
    EXPECT_EQ(c->verifArmLongTorsione(1.0, motivo), 3);  // 43.2 > 35.1
    // Six bars: a middle bar on each long side, 21.6 apart; 30.1 holds,
    // the torsion steel decides.
    job.ferro(-11.6, 0.0, 12.0);
    job.ferro(11.6, 0.0, 12.0);
    EXPECT_EQ(c->verifInterasseBarre(motivo), 0);
    EXPECT_EQ(c->verifArmLongTorsione(6 * area(12) - 0.01, motivo), 0);
    // The side of the largest spacing, the last of equal ones: the bottom (23.2).
    EXPECT_EQ(c->verifArmLongTorsione(6 * area(12) + 0.01, motivo), 4);
    EXPECT_EQ(motivo, 1);
}

// The bar-spacing check of columns under NTC runs in the verification: four
// corner bars of a 30 x 60 column leave 53 cm between bars on the long sides.
TEST_F(ProgettoBarre, NtcColumnSpacingCheckRuns) {
    struct Caso {
        int barreLungo;
        int esito;
    };
    for (const Caso k : {Caso{2, -5}, Caso{4, 1}}) {
        SCOPED_TRACE(k.barreLungo);
        LavoroProva lavoro;
        lavoro.opzioni.elemCostr = 0;
        lavoro.opzioni.norma = kNormaNTC2008;
        lavoro.rettangolo(30, 60);
        lavoro.arma.copriferro = 3.0;
        for (int i = 0; i < k.barreLungo; ++i) {
            const double y = -26.0 + 52.0 * i / (k.barreLungo - 1);
            lavoro.ferro(-11.0, y, 20.0);
            lavoro.ferro(11.0, y, 20.0);
        }
        lavoro.combinazione(-50000.0, 0.0, 0.0);
        CalcSl c(parametriCalcComm(lavoro.lavoro()), parametriCalcSl(lavoro.lavoro()));
        ASSERT_EQ(c._verificheNew(0, 0), 1);
        ASSERT_GE(lavoro.risultati.fattSicurezza, 1.0);
        EXPECT_EQ(lavoro.risultati.esitoInterasse, k.esito);
    }
}

}  // namespace

namespace {

struct CasoForma {
    const char* nome;
    int tipo;
    double base, altezza, spessore, baseSup, baseInf, spessore2;
    int sottoTipo;  // expected for the inverted tee, -1 otherwise
};

// The whole limit-state design on every family of outline: it ends, lays bars
// inside the concrete, and when it converges the bars pass the verification.
TEST(ProgettoForme, DesignOfEveryShapeLaysBarsInsideTheSection) {
    const CasoForma casi[] = {
        {"rectangle", TipoForma::Rettangolare, 30, 60, 0, 0, 0, 0, -1},
        {"hollow rectangle", TipoForma::RettangolareCava, 60, 80, 15, 0, 0, 15, -1},
        {"circle", TipoForma::Circolare, 25, 0, 0, 0, 0, 0, -1},
        {"ring", TipoForma::CircolareCava, 40, 0, 12, 0, 0, 0, -1},
        {"tee", TipoForma::SezT, 30, 70, 15, 90, 0, 0, -1},
        {"I", TipoForma::SezI, 30, 80, 15, 70, 60, 15, -1},
        {"channel", TipoForma::SezC, 20, 80, 15, 0, 50, 15, -1},
        {"angle", TipoForma::SezL, 30, 70, 0, 0, 70, 25, -1},
        {"V", TipoForma::SezV, 20, 60, 0, 0, 50, 20, -1},
        {"generic", TipoForma::Generica, 0, 0, 0, 0, 0, 0, -1},
        {"inverted tee 0", TipoForma::TRovescia, 30, 60, 20, 25, 25, 40, 0},
        {"inverted tee 1", TipoForma::TRovescia, 30, 60, 60, 25, 25, 0, 1},
        {"inverted tee 2", TipoForma::TRovescia, 30, 60, 20, 0, 25, 40, 2},
        {"inverted tee 3", TipoForma::TRovescia, 30, 60, 60, 0, 25, 0, 3},
        {"inverted tee 4", TipoForma::TRovescia, 30, 60, 20, 25, 0, 40, 4},
        {"inverted tee 5", TipoForma::TRovescia, 30, 60, 60, 25, 0, 0, 5},
        {"inverted tee 6", TipoForma::TRovescia, 30, 60, 60, 0, 0, 0, 6},
        {"inverted tee 7", TipoForma::TRovescia, 30, 80, 20, 25, 25, 10, 7},
        {"inverted tee 8", TipoForma::TRovescia, 30, 80, 20, 25, 25, 0, 8},
        {"inverted tee 9", TipoForma::TRovescia, 30, 80, 20, 0, 25, 10, 9},
        {"inverted tee 10", TipoForma::TRovescia, 30, 80, 20, 0, 25, 0, 10},
        {"inverted tee 11", TipoForma::TRovescia, 30, 80, 20, 25, 0, 10, 11},
        {"inverted tee 12", TipoForma::TRovescia, 30, 80, 20, 25, 0, 0, 12},
        {"inverted tee 13", TipoForma::TRovescia, 30, 80, 20, 0, 0, 0, 13},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        for (int elem : {0, 1}) {
            SCOPED_TRACE(elem == 0 ? "column" : "beam");
            LavoroProva job;
            job.opzioni.elemCostr = elem;
            job.forma.tipoForma = k.tipo;
            job.forma.base = k.base;
            job.forma.altezza = k.altezza;
            job.forma.spessore = k.spessore;
            job.forma.baseSup = k.baseSup;
            job.forma.baseInf = k.baseInf;
            job.forma.spessore2 = k.spessore2;
            job.forma.inclinazione = 45.0;
            if (k.tipo == TipoForma::Generica) {
                // A trapezoid with a chamfered corner, clockwise.
                const PuntoSez p[] = {{-30, -30}, {-20, 30}, {20, 30}, {30, -20}, {20, -30}, {-30, -30}};
                std::copy(std::begin(p), std::end(p), job.forma.vertici.begin());
                job.forma.numVertici = 6;
                job.forma.numLati = 5;
            } else {
                ASSERT_EQ(aggiornaForma(job.forma), 1);
            }
            if (k.sottoTipo >= 0) { ASSERT_EQ(job.forma.sottoTipo, k.sottoTipo); }
            job.ferri.numFerri = 0;
            job.combinazione(-80000.0, 1500000.0, 300000.0);
            CalcSl c(parametriCalcComm(job.lavoro()), parametriCalcSl(job.lavoro()));
            const int r = c.progettaArmatura();
            EXPECT_EQ(r, 1);
            for (const auto& b : job.risponditore.boxes) ADD_FAILURE() << "box " << b.chiave << " " << b.testo;
            for (const auto& e : job.risponditore.erroriInterni) ADD_FAILURE() << "internal " << e.testo;
            ASSERT_GT(job.ferri.numFerri, 0);
            const int nv = job.forma.tipoForma == TipoForma::Circolare || job.forma.tipoForma == TipoForma::CircolareCava
                               ? job.forma.numVertici
                               : job.forma.numLati + 1;
            for (int i = 0; i < job.ferri.numFerri; ++i) {
                const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
                EXPECT_NE(puntoInPoligono(p.x, p.y, job.forma.vertici.data(), nv, 0.0), 0)
                    << "bar " << i << " at " << p.x << ", " << p.y;
                EXPECT_GT(job.ferri.aree[static_cast<std::size_t>(i)], 0.5);
            }
            if (r == 1) { EXPECT_GE(fattoreVerifica(job), 1.0); }
        }
    }
}

}  // namespace

namespace {

struct CasoPosizioni {
    const char* nome;
    int tipo;
    double base, altezza, spessore, baseSup, baseInf, spessore2;
    std::vector<int> conte;  // ties of each side with 2 along the base and 3 along the height
};

// Tie counts by shape (web base 2, web height 3; the angle's flange length 1
// and thickness 1), every position filled and inside the concrete. The web of
// the inverted tee with the left foot only (sub-types 11, 12) is measured down
// from its top corner: from the haunch up its last tie stood above the section.
TEST(ProgettoLegature, PositionsOfEveryShapeLieInsideTheSection) {
    const CasoPosizioni casi[] = {
        {"rectangle", TipoForma::Rettangolare, 40, 70, 0, 0, 0, 0, {3, 2, 3, 2}},
        {"tee", TipoForma::SezT, 40, 80, 15, 100, 0, 0, {3, 0, 0, 2, 0, 0, 3, 2}},
        {"I", TipoForma::SezI, 40, 90, 15, 90, 80, 15, {0, 0, 3, 0, 0, 2, 0, 0, 3, 0, 0, 2}},
        {"channel", TipoForma::SezC, 40, 90, 15, 0, 70, 15, {3, 2, 0, 0, 3, 0, 0, 2}},
        {"angle", TipoForma::SezL, 40, 90, 0, 0, 90, 30, {4, 2, 3, 1, 1, 3}},
        {"inverted tee 7", TipoForma::TRovescia, 40, 100, 25, 30, 30, 10, {0, 0, 3, 2, 3, 0, 0, 2}},
        {"inverted tee 9", TipoForma::TRovescia, 40, 100, 25, 0, 30, 10, {3, 2, 3, 0, 0, 2}},
        {"inverted tee 11", TipoForma::TRovescia, 40, 100, 25, 30, 0, 10, {0, 0, 3, 2, 3, 2}},
        {"inverted tee 6", TipoForma::TRovescia, 40, 100, 100, 0, 0, 0, {3, 2, 3, 2}},
        {"V", TipoForma::SezV, 20, 60, 0, 0, 50, 20, {1, 0, 1, 1, 0, 1}},
        // Sub-types 0 to 5: the pins of the web box decide the counts.
        {"inverted tee 0", TipoForma::TRovescia, 40, 100, 30, 30, 30, 70, {}},
        {"inverted tee 1", TipoForma::TRovescia, 40, 100, 100, 30, 30, 0, {}},
        {"inverted tee 2", TipoForma::TRovescia, 40, 100, 30, 0, 30, 70, {}},
        {"inverted tee 3", TipoForma::TRovescia, 40, 100, 100, 0, 30, 0, {}},
        {"inverted tee 4", TipoForma::TRovescia, 40, 100, 30, 30, 0, 70, {}},
        {"inverted tee 5", TipoForma::TRovescia, 40, 100, 100, 30, 0, 0, {}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        LavoroProva job;
        job.opzioni.elemCostr = 0;
        job.arma.copriferro = 3.0;
        job.arma.metSpi = 0;
        job.arma.nSpillBase = 2;
        job.arma.nSpillAlt = 3;
        job.arma.nSpillLargAli = 1;
        job.arma.nSpillSpesAli = 1;
        job.forma.tipoForma = k.tipo;
        job.forma.base = k.base;
        job.forma.altezza = k.altezza;
        job.forma.spessore = k.spessore;
        job.forma.baseSup = k.baseSup;
        job.forma.baseInf = k.baseInf;
        job.forma.spessore2 = k.spessore2;
        job.forma.inclinazione = 45.0;
        ASSERT_EQ(aggiornaForma(job.forma), 1);
        if (!k.conte.empty()) { ASSERT_EQ(job.forma.numLati, static_cast<int>(k.conte.size())); }
        CalcComm c(parametriCalcComm(job.lavoro()));
        int tutte = 0;
        for (std::size_t s = 0; s < static_cast<std::size_t>(job.forma.numLati); ++s) {
            if (!k.conte.empty()) { EXPECT_EQ(c.nPosLegature[s], k.conte[s]) << "side " << s + 1; }
            tutte += c.nPosLegature[s];
            for (int i = 0; i < c.nPosLegature[s]; ++i) {
                const PuntoSez p = c.posLegature[s][static_cast<std::size_t>(i)];
                EXPECT_NE(p.x, -1e6) << "side " << s + 1 << " tie " << i;
                EXPECT_NE(puntoInPoligono(p.x, p.y, job.forma.vertici.data(), job.forma.numLati + 1, 0.0), 0)
                    << "side " << s + 1 << " tie " << i << " at " << p.x << ", " << p.y;
            }
        }
        EXPECT_GT(tutte, 0);
        EXPECT_TRUE(job.risponditore.erroriInterni.empty());
    }
}

}  // namespace

namespace {

// Eleven combinations go through the six envelope rows first; the load set is
// then exactly as it was given, and the design passes every combination.
TEST(ProgettoInviluppo, TheLoadSetIsRestoredAfterTheEnvelope) {
    LavoroProva job;
    job.opzioni.elemCostr = 0;
    job.rettangolo(40, 60);
    job.ferri.numFerri = 0;
    job.combinazioniSparse(11, -150000.0, 100000.0, 2000000.0, 800000.0);
    job.slu.tx[3] = 1234.5;
    job.slu.mt[7] = -77.25;
    CalcSl c(parametriCalcComm(job.lavoro()), parametriCalcSl(job.lavoro()));
    // The object designs on its own set of ultimate combinations.
    DatiSoll& s = *c.sollSlu;
    const DatiSoll prima = s;
    ASSERT_EQ(c.progettaArmatura(), 1);
    EXPECT_EQ(s.numComb, 11);
    for (auto [a, b] : {std::pair{&s.n, &prima.n}, {&s.mx, &prima.mx}, {&s.my, &prima.my}, {&s.tx, &prima.tx},
                        {&s.ty, &prima.ty}, {&s.mt, &prima.mt}})
        EXPECT_EQ(*a, *b);
    EXPECT_GE(fattoreVerifica(job), 1.0);
}

// A 40 x 40 column without bars, cover 3 cm, bars of 12 to 24 mm.
void pilastroSenzaBarre(LavoroProva& job) {
    job.opzioni.elemCostr = 0;
    job.rettangolo(40, 40);
    job.arma.copriferro = 3.0;
    job.arma.numDiametri = 5;
    job.arma.diametri = {12, 14, 16, 20, 24};
    job.arma.diamReggiStaffe = 12.0;
    job.ferri.numFerri = 0;
}

// A 40 x 40 column under 300 combinations (N 30 to 130 t, Mx within 14 t*m,
// My within 9 t*m). Between the verifications of every combination the loop
// verifies the envelope and the weakest combinations found, and lays the
// steel it laid verifying every combination each time: four corner bars of
// 20 mm and one bar at mid-side (the 30 cm spacing of NTC columns: 40 - 2 x
// 3.6 = 32.8 cm between corner centres), 20 mm on the sides bent most, 12 mm
// on the others; the fewest bars that carry the steel, not 16 phi12. Two
// verifications of every combination suffice: one after the envelope step,
// whose weakest combinations govern the rest of the design, and the last. The
// design's results are those of every combination, with the factor of a
// fresh verification of its bars.
TEST(ProgettoInviluppo, TheRowsLayTheSteelOfEveryCombination) {
    LavoroProva job;
    pilastroSenzaBarre(job);
    job.combinazioniSparse(300, -130000.0, 100000.0, 1400000.0, 900000.0);
    CalcSl c(parametriCalcComm(job.lavoro()), parametriCalcSl(job.lavoro()));
    ASSERT_EQ(c.progettaArmatura(), 1);
    ASSERT_EQ(job.ferri.numFerri, 8);
    int venti = 0, dodici = 0;
    for (int i = 0; i < 8; ++i) {
        const double a = job.ferri.aree[static_cast<std::size_t>(i)];
        venti += std::fabs(a - area(20)) < 1e-9;
        dodici += std::fabs(a - area(12)) < 1e-9;
        const PuntoSez p = job.ferri.posizioni[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.y)), 20 - 3 - 1, 1e-9);  // the corners' row
    }
    EXPECT_EQ(venti, 6);
    EXPECT_EQ(dodici, 2);
    EXPECT_EQ(c.verificheComplete, 2);
    EXPECT_LT(c.verificheComplete, c.verificheProgetto);
    EXPECT_EQ(job.risultati.nComb, 300);
    const double fresco = fattoreVerifica(job);
    EXPECT_GE(fresco, 1.0);
    EXPECT_NEAR(job.risultati.fattSicurezza, fresco, 1e-6 * fresco);
}

// A design that cannot converge (a 40 x 40 column under up to 250 t and 30
// t*m, beyond the steel limit) stops on the envelope rows; its results are
// still those of every combination with the bars it left: their count, and
// the least factor a verification of those bars finds (0.87, where the
// envelope rows alone gave 0.99).
TEST(ProgettoInviluppo, AFailedDesignKeepsTheResultsOfEveryCombination) {
    LavoroProva job;
    pilastroSenzaBarre(job);
    job.combinazioniSparse(1000, -250000.0, 240000.0, 3000000.0, 2000000.0);
    CalcSl c(parametriCalcComm(job.lavoro()), parametriCalcSl(job.lavoro()));
    ASSERT_EQ(c.progettaArmatura(), 0);
    EXPECT_EQ(job.risultati.nComb, 1000);
    RisulSez2 verifica;
    LavoroCalcolo l = job.lavoro();
    l.risultati = &verifica;
    CalcSl v(parametriCalcComm(l), parametriCalcSl(l));
    v._verificheNew(0, 0);
    EXPECT_LT(verifica.fattSicurezza, 1.0);
    EXPECT_NEAR(job.risultati.fattSicurezza, verifica.fattSicurezza, 1e-6 * verifica.fattSicurezza);
}

}  // namespace

namespace {

// A generic outline whose every side is shorter than the least side with
// bars keeps corner bars only; once they reach the largest diameter a quantum
// changes no bar. Under a moment no such section carries, the design stops
// soon as not converged instead of verifying the same bars again and again.
TEST(ProgettoStallo, QuantaThatLayNoBarEndTheDesign) {
    LavoroProva job;
    job.opzioni.elemCostr = 0;
    job.forma.tipoForma = TipoForma::Generica;
    const PuntoSez p[] = {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    std::copy(std::begin(p), std::end(p), job.forma.vertici.begin());
    job.forma.numVertici = 5;
    job.forma.numLati = 4;
    job.arma.spesMinBarre = 25.0;
    job.arma.numDiametri = 3;
    job.arma.diametri = {12, 14, 16, 0, 0};
    job.arma.diamReggiStaffe = 12;
    job.ferri.numFerri = 0;
    job.combinazione(0.0, 5000000.0, 0.0);
    avvisoDisposizioneBarre = 0;  // the warning was shown already in this run
    CalcSl c(parametriCalcComm(job.lavoro()), parametriCalcSl(job.lavoro()));
    EXPECT_EQ(c.progettaArmatura(), 0);
    EXPECT_LE(c.verificheProgetto, CalcSl::kMaxAggiunteVane + 5);
    ASSERT_EQ(job.ferri.numFerri, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(job.ferri.aree[static_cast<std::size_t>(i)], area(16), 1e-9);
}

}  // namespace

namespace {

// Columns under compression and bending: the loop chooses where to add steel
// by the strain field in which the governing combination fails, as the
// resistance search found it. A square column under a large axial force
// fails with the concrete crushed (field 2): steel goes to the tensioned side
// a few times, then to the compressed side, and the design converges on the
// side strategy below the 4 % steel limit (with every failure read as
// field 1 it piled steel on the tensioned side up to the limit). The 40 x 40 under 2000 kN, 150 and 80 kN m is not reached by the side
// strategy within the limit; started again from the first layout and grown
// on every side together, it converges near the 31 cm2 a symmetric layout
// needs. In engine units: kg = kN x 1000 / 9.81, kg cm = kN m x 100000 / 9.81.
TEST(ProgettoPilastri, TheStrainFieldOfTheSearchChoosesTheSide) {
    struct Caso {
        double lato, nKN, mxKNm, myKNm;
        CalcSl::RegolaProgetto regola;
        double areaMassima;  // cm2
    };
    const Caso casi[] = {
        {40, 1500, 150, 80, CalcSl::RegolaProgetto::Lati, 0.04 * 1600},
        {30, 1000, 60, 30, CalcSl::RegolaProgetto::Lati, 0.04 * 900},
        {40, 2500, 100, 50, CalcSl::RegolaProgetto::Lati, 0.04 * 1600},
        {40, 1500, 150, 0, CalcSl::RegolaProgetto::Lati, 0.04 * 1600},
        {40, 2000, 150, 80, CalcSl::RegolaProgetto::TuttiILati, 36.0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.lato << " N " << k.nKN << " Mx " << k.mxKNm << " My " << k.myKNm);
        LavoroProva job;
        job.opzioni.elemCostr = 0;
        job.rettangolo(k.lato, k.lato);
        job.ferri.numFerri = 0;
        const double kg = 1000.0 * kKgPerN;
        job.combinazione(-k.nKN * kg, k.mxKNm * kg * 100.0, k.myKNm * kg * 100.0);
        CalcSl c(parametriCalcComm(job.lavoro()), parametriCalcSl(job.lavoro()));
        ASSERT_EQ(c.progettaArmatura(), 1);
        for (const auto& b : job.risponditore.boxes) ADD_FAILURE() << "box " << b.chiave << " " << b.testo;
        EXPECT_EQ(c.regolaProgetto, k.regola);
        double totale = 0.0, compresso = 0.0;
        for (int i = 0; i < job.ferri.numFerri; ++i) {
            const auto j = static_cast<std::size_t>(i);
            totale += job.ferri.aree[j];
            // A positive Mx stretches the top: the bottom half is compressed.
            if (job.ferri.posizioni[j].y < 0.0) compresso += job.ferri.aree[j];
        }
        EXPECT_LE(totale, k.areaMassima);
        EXPECT_GE(fattoreVerifica(job), 1.0);
        // An integration apart from the engine agrees that the bars resist
        // (fibres of 0.5 cm; its own tolerance is far below 1 %).
        const FibreIndipendenti fibre(job.forma.vertici.data(), job.forma.numVertici, job.ferri.posizioni.data(),
                                      job.ferri.aree.data(), job.ferri.numFerri, leggiFibreDi(job.mat), 0.5);
        EXPECT_GE(fibre.fattore(job.slu.n[0], job.slu.mx[0], job.slu.my[0]), 0.99);
        if (k.myKNm == 0.0) {
            EXPECT_EQ(c.campoRottura, 2);
            EXPECT_GT(compresso, 2.0 * area(12) + 0.1);  // more than its two corner bars
        }
    }
}

}  // namespace

namespace {

// The first bar of the job without its mirror about x = asse (the same area
// at the mirrored place); empty when every bar has one.
std::string senzaSpecchio(const Ferri& f, double asse) {
    for (int i = 0; i < f.numFerri; ++i) {
        const PuntoSez p = f.posizioni[static_cast<std::size_t>(i)];
        bool trovato = false;
        for (int j = 0; j < f.numFerri && !trovato; ++j) {
            const PuntoSez q = f.posizioni[static_cast<std::size_t>(j)];
            trovato = std::fabs(q.x + p.x - 2.0 * asse) < 1e-6 && std::fabs(q.y - p.y) < 1e-6 &&
                      std::fabs(f.aree[static_cast<std::size_t>(j)] - f.aree[static_cast<std::size_t>(i)]) < 1e-9;
        }
        if (!trovato)
            return "bar " + std::to_string(i + 1) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") of " +
                   std::to_string(f.aree[static_cast<std::size_t>(i)]) + " cm2";
    }
    return {};
}

}  // namespace

// A V beam under Mx alone, its outline symmetric about x = 0. Its lowest
// vertex is shared by the two outer faces and its two flange tops stand
// level: the first sides, whose corners take the larger corner diameter
// (12 mm against 10), are one of each pair (the right outer face, the left
// inner one), and the flange tip and top corner of the other half kept
// 10 mm. Each corner takes its mirror's bar, and the first layout is
// symmetric.
TEST_F(ProgettoBarre, TheFirstLayoutOfASymmetricVIsSymmetric) {
    sezV();
    job.forma.baseInf = job.forma.altezza;  // both flanges 60 x 20
    ASSERT_EQ(generaSezV(job.forma), 1);
    job.opzioni.elemCostr = 1;
    diametri({10, 12});
    job.arma.diamReggiStaffe = 10.0;
    job.slu.numComb = 1;
    job.slu.n[0] = 0.0;
    job.slu.mx[0] = 1.0e6;
    auto c = costruisci();
    c->diamMinPilastriAdottato = 12.0;
    c->armaturaMinima();
    ASSERT_EQ(c->primoSchema(), 1);
    ASSERT_GT(job.ferri.numFerri, 0);
    EXPECT_EQ(senzaSpecchio(job.ferri, 0.0), "");
    // Every corner with a bar keeps the larger one.
    for (int k = 0; k < c->numLati; ++k)
        if (c->latoConFerri[static_cast<std::size_t>(k)] != 0) {
            EXPECT_NEAR(c->areaArmLato2[static_cast<std::size_t>(k)], area(12), 1e-9) << "corner " << k;
        }
}

// A 30 x 60 column under Mx alone, 18 mm corner bars, the diameters 14 to
// 26 mm, the long faces at 6.93 cm2. Half a 14 mm quantum on the left face
// (the other half goes to its mirror) asks 7.70 cm2: with 18 mm corners
// one 14 mm bar is too little and two are more bars than needed, so the
// left face took 22 mm corners and one 22 mm bar between them; the right
// face, laid after it with the 22 mm corners it shares by the mirror, was
// content with one 14 mm bar. Both faces are laid again with the corners
// they end with: one 14 mm bar each.
TEST_F(ProgettoBarre, AFaceAndItsMirrorHoldTheSameBars) {
    job.rettangolo(30, 60);
    diametri({14, 18, 22, 26});
    job.arma.diamReggiStaffe = 14.0;
    job.slu.numComb = 1;
    job.slu.n[0] = 0.0;
    job.slu.mx[0] = 1.0e6;
    auto c = costruisci();
    const double lato = 2 * area(18) + 1.837;
    const double aree[] = {lato, 2 * area(18), lato, 2 * area(18)};
    for (std::size_t i = 0; i < 4; ++i) {
        c->latoConFerri[i] = 1;
        c->areaArmLato[i] = aree[i];
        c->areaArmLato2[i] = area(18);
    }
    for (int k = 1; k <= 4; ++k) ASSERT_EQ(c->progettaLato(k), 1);
    c->areaQuanto = area(14);
    ASSERT_EQ(c->aggiungiFerriLato(1, true, true, 1.0f), 1);
    EXPECT_NEAR(c->areaArmLato[0], lato + area(14) / 2.0, 1e-9);
    EXPECT_NEAR(c->areaArmLato[2], c->areaArmLato[0], 1e-9);
    EXPECT_EQ(senzaSpecchio(job.ferri, 0.0), "");
    for (const int k : {1, 3}) {
        ASSERT_EQ(barreLato(*c, k), 1) << "side " << k;
        EXPECT_NEAR(c->tabLato2[static_cast<std::size_t>(k - 1)][0], area(14), 1e-9) << "side " << k;
    }
}

// A 73 x 40 beam under Mx alone, 20 mm bars only, cover 3.26: sixteen bars
// on the bottom row, corners at x = +-32.24, and the inner stirrup's legs
// holding the bars nearest x = +-12.24. Twelve bars are spread again in the
// gaps of 20.00, 24.48 and 20.00 cm: one at a time into the widest spacing,
// the tie between the two outer gaps to the first, they went 3, 5 and 4 (the
// left bars 5.00 apart, the right ones 4.00). Taken in mirrored pairs they
// go 4, 4 and 4, 4.00 and 4.90 apart, the least clear distance kept.
TEST_F(ProgettoBarre, ARowSpreadAgainBetweenMirroredHoldersIsSymmetric) {
    job.opzioni.elemCostr = 1;
    job.arma.copriferro = 3.26;
    job.rettangolo(73, 40);
    diametri({20});
    job.arma.diamReggiStaffe = 20.0;
    job.slu.numComb = 1;
    job.slu.n[0] = 0.0;
    job.slu.mx[0] = 1.0e6;
    auto c = costruisci();
    const int fondo = c->latoInferiore();
    for (std::size_t i = 0; i < 4; ++i) {
        c->latoConFerri[i] = 1;
        c->areaArmLato[i] = (static_cast<int>(i) == fondo - 1 ? 16 : 2) * area(20);
        c->areaArmLato2[i] = area(20);
    }
    for (int k = 1; k <= 4; ++k) ASSERT_EQ(c->progettaLato(k), 1);
    ASSERT_EQ(barreLato(*c, fondo), 14);
    std::fill(c->nFerriLato.begin(), c->nFerriLato.end(), 0);
    c->nPosLegature.fill(0);
    const auto f = static_cast<std::size_t>(fondo - 1);
    const double y = -20.0 + 3.26 + 1.0;
    c->nFerriLato[f] = 2;
    c->posFerriProg[f][0] = {-12.24, y};
    c->posFerriProg[f][1] = {12.24, y};
    ASSERT_EQ(c->assFerri(), 1);
    EXPECT_EQ(senzaSpecchio(job.ferri, 0.0), "");
    std::vector<double> riga;
    for (int i = 0; i < job.ferri.numFerri; ++i)
        if (std::fabs(job.ferri.posizioni[static_cast<std::size_t>(i)].y - y) < 1e-6)
            riga.push_back(job.ferri.posizioni[static_cast<std::size_t>(i)].x);
    std::sort(riga.begin(), riga.end());
    ASSERT_EQ(riga.size(), 16u);
    for (std::size_t m = 0; m + 1 < riga.size(); ++m) EXPECT_GE(riga[m + 1] - riga[m], 4.0 - 1e-6) << "gap " << m;
}
