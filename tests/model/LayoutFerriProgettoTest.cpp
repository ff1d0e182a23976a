#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/ServiziProva.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "foundations/LimitiSezione.h"
#include "model/LayoutFerriProgetto.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kEps = 1e-9;
const std::vector<double> kDiametri{20, 16};  // the first available diameter is 20 mm

struct Dimensioni {
    double base, altezza, spessore, baseSup, baseInf, spessore2;
};

class LayoutFerriTest : public ::testing::Test {
  protected:
    TestCartella cartella;
    RisponditoreTest risponditore;
    ServiziProva frame;

    // The generated outline of a shape, neither centred nor turned.
    std::unique_ptr<FormaSez> forma(int tipo, const Dimensioni& d) {
        auto f = std::make_unique<FormaSez>(&frame, "", "sez");
        f->tipoForma = tipo;
        f->base = d.base;
        f->altezza = d.altezza;
        f->spessore = d.spessore;
        f->baseSup = d.baseSup;
        f->baseInf = d.baseInf;
        f->spessore2 = d.spessore2;
        EXPECT_EQ(generaForma(*f), 1);
        return f;
    }
};

// Inverted tee, top width 40, height 60: foot height, haunch, left and right flange per variant.
Dimensioni composta(double hp, double hi, double bL, double bR) {
    return {40, 60, hp, bL, bR, hi};
}

struct CasoForma {
    const char* nome;
    int tipo;
    Dimensioni dim;
    int sottoTipo;
    int lati;
    std::set<int> senzaFerri;  // latiConFerri
    std::set<int> conAltezza;  // ferriPerLato: c - 1
    std::set<int> conBase;     // ferriPerLato: b - 1
};

const std::vector<CasoForma>& casiForma() {
    static const std::vector<CasoForma> casi{
        {"rectangle", TipoForma::Rettangolare, {30, 60, 0, 0, 0, 0}, 0, 4, {}, {0, 2}, {1, 3}},
        {"tee", TipoForma::SezT, {30, 60, 10, 55, 0, 0}, 0, 8, {1, 6}, {0, 6}, {3, 7}},
        {"I", TipoForma::SezI, {30, 60, 10, 55, 45, 10}, 0, 12, {2, 3, 8, 9}, {2, 8}, {5, 11}},
        {"channel", TipoForma::SezC, {30, 60, 10, 0, 45, 10}, 0, 8, {4, 5}, {0, 4}, {1, 7}},
        {"variant 7", TipoForma::TRovescia, composta(25, 10, 10, 10), 7, 8, {2, 5}, {2, 4}, {3, 7}},
        {"variant 8", TipoForma::TRovescia, composta(25, 0, 10, 10), 8, 8, {2, 5}, {2, 4}, {3, 7}},
        {"variant 9", TipoForma::TRovescia, composta(25, 10, 0, 10), 9, 6, {3}, {0, 2}, {1, 5}},
        {"variant 10", TipoForma::TRovescia, composta(25, 0, 0, 10), 10, 6, {3}, {0, 2}, {1, 5}},
        {"variant 11", TipoForma::TRovescia, composta(25, 10, 10, 0), 11, 6, {2}, {2, 4}, {3, 5}},
        {"variant 12", TipoForma::TRovescia, composta(25, 0, 10, 0), 12, 6, {2}, {2, 4}, {3, 5}},
        {"variant 13", TipoForma::TRovescia, composta(25, 10, 0, 0), 13, 4, {}, {0, 2}, {1, 3}},
        {"variant 0", TipoForma::TRovescia, composta(50, 10, 10, 10), 0, 6, {}, {0, 4}, {2, 5}},
        {"variant 1", TipoForma::TRovescia, composta(60, 0, 10, 10), 1, 4, {}, {0, 2}, {1, 3}},
        {"variant 2", TipoForma::TRovescia, composta(50, 10, 0, 10), 2, 5, {}, {0, 3}, {2, 4}},
        {"variant 3", TipoForma::TRovescia, composta(60, 0, 0, 10), 3, 4, {}, {0, 2}, {1, 3}},
        {"variant 4", TipoForma::TRovescia, composta(50, 10, 10, 0), 4, 5, {}, {0, 3}, {2, 4}},
        {"variant 5", TipoForma::TRovescia, composta(60, 0, 10, 0), 5, 4, {}, {0, 2}, {1, 3}},
        {"variant 6", TipoForma::TRovescia, composta(60, 0, 0, 0), 6, 4, {}, {0, 2}, {1, 3}},
        {"circle", TipoForma::Circolare, {10, 0, 0, 0, 0, 0}, 0, 35, {}, {}, {}},
        {"trapezoid", TipoForma::Trapezoidale, {0, 60, 0, 30, 40, 0}, 0, 4, {}, {}, {}},
    };
    return casi;
}

TEST_F(LayoutFerriTest, SidesWithBarsAndCountsPerShapeAndVariant) {
    const StaffeProgetto staffe{3, 4, 0, 0};  // b = 3, c = 4
    for (const CasoForma& caso : casiForma()) {
        SCOPED_TRACE(caso.nome);
        const auto f = forma(caso.tipo, caso.dim);
        ASSERT_EQ(f->numLati, caso.lati);
        if (caso.tipo == TipoForma::TRovescia) {
            EXPECT_EQ(f->sottoTipo, caso.sottoTipo);
        }

        const std::vector<int> flag = latiConFerri(*f);
        ASSERT_EQ(static_cast<int>(flag.size()), caso.lati);
        for (int k = 0; k < caso.lati; ++k)
            EXPECT_EQ(flag[k], caso.senzaFerri.count(k) ? 0 : 1) << "side " << k;

        for (int nonSovrapposte : {1, 0}) {
            SCOPED_TRACE(nonSovrapposte);
            // Overlapping stirrups add one to every count that is not 0.
            const int extra = nonSovrapposte ? 0 : 1;
            std::vector<int> n;
            ferriPerLato(*f, 5.0, nonSovrapposte, staffe, n);
            ASSERT_EQ(static_cast<int>(n.size()), caso.lati);
            for (int k = 0; k < caso.lati; ++k) {
                const int atteso =
                    caso.conAltezza.count(k) ? 3 + extra : (caso.conBase.count(k) ? 2 + extra : 0);
                EXPECT_EQ(n[k], atteso) << "side " << k;
            }
        }
        // A smallest stirrup thickness above the web width: no counts at all.
        std::vector<int> n;
        ferriPerLato(*f, 1000.0, 1, staffe, n);
        for (int k = 0; k < caso.lati; ++k) EXPECT_EQ(n[k], 0) << "side " << k;
    }
}

void attendiPosizioni(const std::vector<PosizioniLato>& pos, const std::vector<int>& n, int lato,
                      const std::vector<PuntoSez>& attese) {
    ASSERT_EQ(n[lato], static_cast<int>(attese.size())) << "side " << lato;
    for (std::size_t k = 0; k < attese.size(); ++k) {
        EXPECT_NEAR(pos[lato][k].x, attese[k].x, kEps) << "side " << lato << " position " << k;
        EXPECT_NEAR(pos[lato][k].y, attese[k].y, kEps) << "side " << lato << " position " << k;
    }
    for (std::size_t k = attese.size(); k < kMaxPosizioniLato; ++k) {
        EXPECT_EQ(pos[lato][k], (PuntoSez{kPosizioneVuota, kPosizioneVuota}))
            << "side " << lato << " slot " << k;
    }
}

struct Layout {
    std::vector<int> n;
    std::vector<PosizioniLato> pos;
};

Layout layout(const FormaSez& f, const StaffeProgetto& s, int nonSovrapposte, double spessMin = 10.0) {
    Layout l;
    ferriPerLato(f, spessMin, nonSovrapposte, s, l.n);
    EXPECT_EQ(posizioniFerriProgetto(f, 3.0, kDiametri, 10.0, nonSovrapposte, spessMin, l.n, s, l.pos), 1);
    return l;
}

TEST_F(LayoutFerriTest, RectanglePositionsSplitEachCoverSide) {
    // hand calc: 30 x 60, cover 3 + 20 mm / 2: cover points (-11, -26), (-11, 26), (11, 26), (11, -26).
    const auto f = forma(TipoForma::Rettangolare, {30, 60, 0, 0, 0, 0});
    const Layout a = layout(*f, {3, 4, 0, 0}, 1);
    const double x = 22.0 / 3;
    attendiPosizioni(a.pos, a.n, 0, {{-11, -13}, {-11, 0}, {-11, 13}});
    attendiPosizioni(a.pos, a.n, 1, {{-11 + x, 26}, {11 - x, 26}});
    attendiPosizioni(a.pos, a.n, 2, {{11, 13}, {11, 0}, {11, -13}});
    attendiPosizioni(a.pos, a.n, 3, {{11 - x, -26}, {-11 + x, -26}});
    // Overlapping: 4 and 3 positions, 52 / 5 and 22 / 4 apart.
    const Layout s = layout(*f, {3, 4, 0, 0}, 0);
    attendiPosizioni(s.pos, s.n, 0,
                     {{-11, -26 + 10.4}, {-11, -26 + 20.8}, {-11, -26 + 31.2}, {-11, -26 + 41.6}});
    attendiPosizioni(s.pos, s.n, 1, {{-5.5, 26}, {0, 26}, {5.5, 26}});
    // Smallest stirrup thickness 40 > base 30: nothing.
    const Layout nulla = layout(*f, {3, 4, 0, 0}, 1, 40.0);
    for (int lato = 0; lato < 4; ++lato) attendiPosizioni(nulla.pos, nulla.n, lato, {});
}

TEST_F(LayoutFerriTest, TeeWebFacesGetTheirEnds) {
    // Tee web 30, height 60, flange 55 x 10. Cover points: C0 (-11, -26), C1 (-11, 24) (reflex corner),
    // C3 (-23.5, 26), C4 (23.5, 26), C6 (11, 24), C7 (11, -26). Full face 60 - 6 - 1 = 53.
    const auto f = forma(TipoForma::SezT, {30, 60, 10, 55, 0, 0});
    const Layout vuoto = layout(*f, {0, 0, 0, 0}, 1);
    for (int lato = 0; lato < 8; ++lato) attendiPosizioni(vuoto.pos, vuoto.n, lato, {});
    // c = 2 side by side: one spread position at mid face, then both ends: count 3.
    const Layout a = layout(*f, {0, 2, 0, 0}, 1);
    attendiPosizioni(a.pos, a.n, 0, {{-11, 0.5}, {-11, -26}, {-11, 27}});
    attendiPosizioni(a.pos, a.n, 6, {{11, 0.5}, {11, -26}, {11, 27}});
    // b = 2: the flange top between the web's verticals (w = 12.5) and the bottom.
    const Layout b = layout(*f, {2, 0, 0, 0}, 1);
    attendiPosizioni(b.pos, b.n, 3, {{0, 26}});
    attendiPosizioni(b.pos, b.n, 7, {{0, -26}});
    attendiPosizioni(b.pos, b.n, 0, {{-11, -26}, {-11, 27}});  // b >= 1: the ends as well
}

TEST_F(LayoutFerriTest, InvertedTeeVariantSevenPutsTheJunctionFirst) {
    // B 40, H 60, foot 25, haunch 10, flanges 10: web faces x = -20 and 20 from y = 5 to 30.
    // Top of the left face C3 = (-16, 26); junction 60 - 25 - 10 = 25 below it; face 53 long.
    const auto f = forma(TipoForma::TRovescia, composta(25, 10, 10, 10));
    const Layout a = layout(*f, {0, 3, 0, 0}, 1);
    attendiPosizioni(a.pos, a.n, 2, {{-16, 1}, {-16, 26 - 53.0 / 3}, {-16, 26 - 106.0 / 3}});
    attendiPosizioni(a.pos, a.n, 4, {{16, 1}, {16, 26 - 53.0 / 3}, {16, 26 - 106.0 / 3}});
    // Side 7 always gets both ends of the web's span: C0 + 10 and C7 - 10 along the bottom.
    attendiPosizioni(a.pos, a.n, 7, {{-16, -26}, {16, -26}});
    // Variant 8 (no haunch): no junction position.
    const auto g = forma(TipoForma::TRovescia, composta(25, 0, 10, 10));
    const Layout b = layout(*g, {0, 3, 0, 0}, 1);
    EXPECT_EQ(b.n[2], 2);
}

TEST_F(LayoutFerriTest, ChannelAlwaysHasTheFlangePositions) {
    // Channel: web 30, height 60, flanges 45 x 10. C0 (4, 4), C1 (4, 56), C2 (41, 56), C3 (41, 54),
    // C6 (41, 6), C7 (41, 4): |C7 - C6| = |C3 - C2| = 2. t = 30 - 6 - 1 = 23.
    const auto f = forma(TipoForma::SezC, {30, 60, 10, 0, 45, 10});
    const Layout a = layout(*f, {0, 0, 0, 0}, 1);
    attendiPosizioni(a.pos, a.n, 0, {{4, 6}, {4, 54}});
    attendiPosizioni(a.pos, a.n, 7, {{27, 4}});
    attendiPosizioni(a.pos, a.n, 1, {{27, 56}});
    attendiPosizioni(a.pos, a.n, 4, {});
}

TEST_F(LayoutFerriTest, AngleLegs) {
    // Angle: vertical leg 30, height 60, horizontal leg 45 x 10. C0 (4, 4), C1 (4, 56), C2 (26, 56),
    // C3 (26, 6), C4 (41, 6), C5 (41, 4); t1 = 30 - 6 - 1 = 23, t2 = 10 - 6 - 1 = 3.
    const auto f = forma(TipoForma::SezL, {30, 60, 0, 0, 45, 10});
    const Layout a = layout(*f, {2, 3, 2, 2}, 1);
    attendiPosizioni(a.pos, a.n, 1, {{15, 56}});
    attendiPosizioni(a.pos, a.n, 4, {{41, 5}});
    attendiPosizioni(a.pos, a.n, 3, {{22.5, 6.5}});
    attendiPosizioni(a.pos, a.n, 2, {{27 - 1.0 / 3, 4 + 52.0 / 3}, {27 - 2.0 / 3, 4 + 104.0 / 3}});
    // Side 5: f1 = 2 over 37 (one leg at the middle), then b = 2 over t1 (11.5 and 23).
    attendiPosizioni(a.pos, a.n, 5, {{22.5, 4}, {15.5, 4}, {27, 4}});
    // Side 0: c = 3 over 52, then f2 = 2 over t2.
    attendiPosizioni(a.pos, a.n, 0, {{4, 4 + 52.0 / 3}, {4, 4 + 104.0 / 3}, {4, 5.5}, {4, 7}});
    // Overlapping: each group of two or more grows by one.
    const Layout s = layout(*f, {2, 3, 2, 2}, 0);
    attendiPosizioni(s.pos, s.n, 5,
                     {{4 + 37.0 / 3, 4}, {4 + 74.0 / 3, 4}, {4 + 23.0 / 3, 4}, {4 + 46.0 / 3, 4}, {27, 4}});
}

TEST_F(LayoutFerriTest, InvertedTeeWithoutWebUsesTheInnerStirrupsOfItsRectangle) {
    // Variant 1: a 60 x 60 rectangle (top 40 with flanges of 10). Web rectangle x -20..20:
    // two stirrups side by side over 40 - 8 = 32, each 16 + 8 wide: bar centres at x -16, 0, 0, 16.
    const auto f = forma(TipoForma::TRovescia, composta(60, 0, 10, 10));
    ASSERT_EQ(f->sottoTipo, 1);
    const Layout a = layout(*f, {2, 0, 0, 0}, 1);
    attendiPosizioni(a.pos, a.n, 1, {{-16, 26}, {0, 26}, {0, 26}, {16, 26}});
    attendiPosizioni(a.pos, a.n, 3, {{-16, -26}, {0, -26}, {0, -26}, {16, -26}});
    attendiPosizioni(a.pos, a.n, 0, {});
    attendiPosizioni(a.pos, a.n, 2, {});
}

TEST_F(LayoutFerriTest, ShapesWithoutRulesKeepFlagsAndGetNoPositions) {
    const auto f = forma(TipoForma::Circolare, {10, 0, 0, 0, 0, 0});
    const Layout a = layout(*f, {3, 4, 2, 2}, 1);
    ASSERT_EQ(a.n.size(), 35u);
    for (int lato = 0; lato < 35; ++lato) attendiPosizioni(a.pos, a.n, lato, {});
}

TEST_F(LayoutFerriTest, TablesAreSizedByTheSidesOfTheOutline) {
    // Regression: the tables held 100 sides while an outline may have up to 200 points.
    auto f = std::make_unique<FormaSez>(&frame, "", "sez");
    f->tipoForma = TipoForma::Poligonale;
    f->numLati = 150;
    f->base = 2;
    ASSERT_EQ(generaForma(*f), 1);
    ASSERT_EQ(f->numLati, 150);
    EXPECT_EQ(latiConFerri(*f).size(), 150u);
    const Layout a = layout(*f, {3, 4, 0, 0}, 1);
    EXPECT_EQ(a.n.size(), 150u);
    EXPECT_EQ(a.pos.size(), 150u);
    EXPECT_EQ(a.pos[149][29], (PuntoSez{kPosizioneVuota, kPosizioneVuota}));
}

TEST_F(LayoutFerriTest, MoreThanThirtyPositionsOnASideAreReportedAndBounded) {
    // Regression: a side's 30 positions were written past their end.
    const auto f = forma(TipoForma::Rettangolare, {30, 600, 0, 0, 0, 0});
    const Layout a = layout(*f, {1, 40, 0, 0}, 1);
    EXPECT_EQ(a.n[0], kMaxPosizioniLato);
    EXPECT_FALSE(risponditore.erroriInterni.empty());
}

TEST_F(LayoutFerriTest, DegenerateOutlineIsReportedAndWritesNothing) {
    auto f = forma(TipoForma::Rettangolare, {30, 60, 0, 0, 0, 0});
    f->vertici[1] = f->vertici[0];  // a side of no length
    Layout l;
    ferriPerLato(*f, 10, 1, {3, 4, 0, 0}, l.n);
    EXPECT_EQ(posizioniFerriProgetto(*f, 3.0, kDiametri, 10.0, 1, 10, l.n, {3, 4, 0, 0}, l.pos), 0);
    ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
    EXPECT_EQ(risponditore.erroriInterni[0].testo, "atan(0//0) commsezQd3 6calcCopriferro()");
    for (int lato = 0; lato < 4; ++lato) {
        EXPECT_EQ(l.pos[lato][0], (PuntoSez{kPosizioneVuota, kPosizioneVuota}));
    }
}

}  // namespace

// What the rules accept, the design lays: every shape with every stirrup
// count at the rules' bound keeps each side within its positions, with and
// without overlapping stirrups; one more on the angle would not.
TEST_F(LayoutFerriTest, StirrupCountsTheRulesAcceptKeepEverySideWithinItsPositions) {
    std::vector<std::pair<const char*, std::unique_ptr<FormaSez>>> forme;
    for (const CasoForma& caso : casiForma()) forme.emplace_back(caso.nome, forma(caso.tipo, caso.dim));
    forme.emplace_back("angle", forma(TipoForma::SezL, {30, 60, 0, 0, 45, 10}));
    const auto errori = [&](const FormaSez& f, int n, int nonSovrapposte) {
        risponditore.erroriInterni.clear();
        Layout l;
        const StaffeProgetto s{n, n, n, n};
        ferriPerLato(f, 1.0, nonSovrapposte, s, l.n);
        posizioniFerriProgetto(f, 3.0, kDiametri, 10.0, nonSovrapposte, 1.0, l.n, s, l.pos);
        return risponditore.erroriInterni.size();
    };
    for (auto& [nome, f] : forme)
        for (int nonSovrapposte : {0, 1}) EXPECT_EQ(errori(*f, kMaxStaffeLato, nonSovrapposte), 0u) << nome;
    EXPECT_GT(errori(*forme.back().second, kMaxStaffeLato + 1, 0), 0u);
}
