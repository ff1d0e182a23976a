#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "foundations/Dialoghi.h"
#include "model/ControlloContorno.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/GeometriaContorno.h"
#include "tests/support/TestEnv.h"

namespace {

using Punti = std::vector<PuntoSez>;

void generica(FormaSez& f, const Punti& p) {
    f.tipoForma = TipoForma::Generica;
    f.numVertici = static_cast<int>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) f.vertici[i] = p[i];
    f.numLati = f.contaLati();
}

// A 30 x 50 outline typed vertex by vertex, clockwise from the bottom left
// corner, with one more point on its left side.
const Punti kRettangoloGenerico = {{-15, -25}, {-15, 10}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}};

struct Caso {
    const char* nome;
    Punti punti;
    const char* difetto;  // a part of the text that names it; nullptr: sound
};

// Outlines with and without holes; the defects name the vertices by the
// numbers the editor shows.
const Caso kCasi[] = {
    {"the issue's fold on the left side: -15,25 -> -15,10 -> -15,25",
     {{-15, -25}, {-15, 25}, {-15, 10}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}},
     "al vertice 2 il contorno torna indietro lungo il lato da cui arriva (vertici 1, 2, 3: una punta senza area)"},
    {"a fold that goes back only part of the way", {{-15, -25}, {-15, 25}, {-15, 10}, {-15, 20}, {15, 25}, {15, -25}, {-15, -25}},
     "al vertice 2"},
    {"two equal consecutive vertices", {{-15, -25}, {-15, 25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}},
     "i vertici 2 e 3 coincidono"},
    {"a spike at the first vertex, across the closing repeat",
     {{-30, -25}, {-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-30, -25}}, "al vertice 1"},
    {"a vertex beyond 100 m", {{-15, -25}, {-15, 1e39}, {15, 25}, {15, -25}, {-15, -25}},
     "la coordinata y del vertice 2"},
    {"a point on a side, going on the same way", kRettangoloGenerico, nullptr},
    {"a hole reached along a bridge and left along it",
     {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}, {-5, -10}, {5, -10}, {5, 10}, {-5, 10}, {-5, -10}, {-15, -25}},
     nullptr},
    {"two holes entered along one line from the outer corner",
     {{-30, -30}, {-30, 30}, {30, 30}, {30, -30}, {-30, -30}, {-20, -20}, {-10, -20}, {-10, -10}, {-20, -10}, {-20, -20},
      {-30, -30}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {-30, -30}},
     nullptr},
};

TEST(ControlloContorno, SpikesCoincidentVerticesAndFarVerticesAreNamedSoundListsPass) {
    TestCartella t;
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        FormaSez f(nullptr, "", "");
        generica(f, c.punti);
        const std::string d = difettoContorno(f);
        if (!c.difetto) {
            EXPECT_EQ(d, "");
        } else {
            EXPECT_NE(d.find(c.difetto), std::string::npos) << d;
        }
    }
}

// The section editor's OK: a spike is refused with its vertices, an empty
// outline (the job without a section) and a sound one pass without a box.
TEST(ControlloContorno, TheEditorRefusesASpikeOnOkAndAcceptsAnEmptyOrSoundOutline) {
    TestCartella t;
    RisponditoreTest r;
    FormaSez f(nullptr, "", "");
    generica(f, kCasi[0].punti);
    EXPECT_FALSE(contornoAccettabile(f));
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 30790);
    EXPECT_NE(r.boxes[0].testo.find("al vertice 2"), std::string::npos) << r.boxes[0].testo;
    r.boxes.clear();
    generica(f, kRettangoloGenerico);
    EXPECT_TRUE(contornoAccettabile(f));
    f.numVertici = 0;
    EXPECT_TRUE(contornoAccettabile(f));
    EXPECT_TRUE(r.boxes.empty());
}

// No outline that the generators make from dimensions the editor accepts is
// refused: the parametric shapes, with their rotations, over a range of
// dimensions. Collinear points and thin walls are sound.
TEST(ControlloContorno, EveryGeneratedShapeIsSound) {
    TestCartella t;
    const double valori[] = {0.5, 3.0, 10.0, 25.0, 60.0, 240.0};
    int provate = 0;
    for (int tipo = TipoForma::Rettangolare; tipo <= TipoForma::TRovescia; ++tipo) {
        for (double a : valori)
            for (double b : valori)
                for (double rotazione : {0.0, 33.0, -90.0}) {
                    FormaSez f(nullptr, "", "");
                    ASSERT_EQ(impostaTipoForma(f, tipo), 1);
                    // The dimensions in the relations the editor's checks ask for.
                    f.base = a;
                    f.altezza = 4 * a + b;
                    f.spessore = std::min(b, a) / 4;
                    f.spessore2 = std::min(b, a) / 4;
                    f.baseSup = f.baseInf = a + b;
                    if (tipo == TipoForma::TRovescia) {
                        f.spessore = b;
                        f.spessore2 = a / 2;
                        f.baseSup = b > 20 ? 0.0 : b;
                        f.baseInf = a > 20 ? 0.0 : a;
                    }
                    if (tipo == TipoForma::Poligonale || tipo == TipoForma::PoligonaleCava) f.numLati = int(b) + 3;
                    f.rotazione = rotazione;
                    if (!aggiornaForma(f)) continue;  // refused with its own message
                    ++provate;
                    SCOPED_TRACE(std::to_string(tipo) + " " + std::to_string(a) + " " + std::to_string(b));
                    EXPECT_EQ(difettoConteggiForma(f), "");
                    EXPECT_EQ(difettoContorno(f), "");
                }
    }
    EXPECT_GT(provate, 400);
}

// A shape whose list does not hold the vertices its type makes is named with
// both counts: a rectangle (type 2) of three corners.
TEST(ControlloContorno, AShapeWithFewerVerticesThanItsTypeMakesIsNamed) {
    TestCartella t;
    FormaSez f(nullptr, "", "");
    ASSERT_EQ(impostaTipoForma(f, TipoForma::Rettangolare), 1);
    EXPECT_EQ(difettoConteggiForma(f), "");
    f.numVertici = 4;
    f.numLati = 3;
    f.vertici[3] = f.vertici[0];
    const std::string d = difettoConteggiForma(f);
    EXPECT_NE(d.find("\"Rettangolare\" ha 4 vertici e 3 lati, mentre la forma ne genera 5 e 4"), std::string::npos) << d;
    // The generic type's list is the user's.
    f.tipoForma = TipoForma::Generica;
    EXPECT_EQ(difettoConteggiForma(f), "");
}

double areaBarra(double diametroMm) { return std::numbers::pi * diametroMm * diametroMm / 400.0; }

// A bar whose circle is not wholly in the concrete: its centre outside, in a
// hole, or its circle across a side; a bar touching a face from inside is in.
TEST(ControlloContorno, BarsOutsideTheConcreteOrInAHoleAreNamedWithTheirPlace) {
    TestCartella t;
    FormaSez f(nullptr, "", "");
    generica(f, {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}, {-20, -20}, {-10, -10}, {10, -10}, {10, 10}, {-10, 10},
                 {-10, -10}, {-20, -20}});
    Ferri barre(&f, nullptr, nullptr, nullptr, nullptr, nullptr);
    const PuntoSez posti[] = {{-16, -16}, {-19, 0}, {0, 0}, {25, 0}, {16, 9.5}, {-10.5, 0}};
    barre.numFerri = 6;
    for (std::size_t i = 0; i < 6; ++i) {
        barre.posizioni[i] = posti[i];
        barre.aree[i] = areaBarra(20.0);
    }
    // 1: inside; 2: 1 cm from the face with a radius of 1 cm, touching;
    // 3: in the hole; 4: outside; 5: inside; 6: its circle crosses the hole's face.
    EXPECT_EQ(barreFuoriDalCalcestruzzo(f, barre), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(elencoBarre(barre, {2, 3, 5}), "n. 3 (x = 0.0, y = 0.0), n. 4 (x = 25.0, y = 0.0), n. 6 (x = -10.5, y = 0.0)");
    EXPECT_EQ(elencoBarre(barre, {0, 1, 2, 3}, 2), "n. 1 (x = -16.0, y = -16.0), n. 2 (x = -19.0, y = 0.0) e altre 2");

    // The editors ask and keep the user's answer; no question without such bars.
    RisponditoreTest r;
    r.risposte = {Id::No};
    EXPECT_FALSE(confermaBarreFuori(f, barre));
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_NE(r.boxes[0].testo.find("resterebbero fuori dal calcestruzzo"), std::string::npos);
    EXPECT_NE(r.boxes[0].testo.find("n. 4 (x = 25.0, y = 0.0)"), std::string::npos) << r.boxes[0].testo;
    r.risposte = {Id::Yes};
    EXPECT_TRUE(confermaBarreFuori(f, barre));
    barre.numFerri = 2;
    r.boxes.clear();
    EXPECT_TRUE(confermaBarreFuori(f, barre));
    EXPECT_TRUE(r.boxes.empty());
}

// --- the loops of a generic outline in any order ---

// A 40 x 60 outline with a 20 x 36 hole: 2400 - 720 = 1680 cm2, centroid at
// y = (2400 * 30 - 720 * 30) / 1680 = 30.
const Punti kEsterno = {{-20, 0}, {-20, 60}, {20, 60}, {20, 0}, {-20, 0}};  // clockwise
const Punti kForo = {{-10, 12}, {10, 12}, {10, 48}, {-10, 48}, {-10, 12}};  // counter-clockwise

Punti rovescio(Punti p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// a first, then b reached from a's first vertex and left back to it.
Punti coppia(const Punti& a, const Punti& b) {
    Punti l = a;
    l.insert(l.end(), b.begin(), b.end());
    l.push_back(a.front());
    return l;
}

struct CasoAnelli {
    const char* nome;
    Punti punti;
    bool riordinati;  // ordinaAnelli changes the list
};

// Whatever loop comes first and whichever way each runs, the section the
// calculation takes is the outline with its hole: 1680 cm2, the outer
// contour first and clockwise from its own first vertex.
TEST(AnelliContorno, TheOuterContourComesFirstClockwiseWithItsHolesTheOtherWay) {
    TestCartella t;
    const CasoAnelli casi[] = {
        {"the usual order", coppia(kEsterno, kForo), false},
        {"the hole first", coppia(kForo, kEsterno), true},
        {"the hole first, both loops the other way", coppia(rovescio(kForo), rovescio(kEsterno)), true},
        {"the usual order, the hole the same way as the outer contour", coppia(kEsterno, rovescio(kForo)),
         true},
        {"the usual order, both loops the other way", coppia(rovescio(kEsterno), rovescio(kForo)), false},
    };
    for (const CasoAnelli& c : casi) {
        SCOPED_TRACE(c.nome);
        FormaSez f(nullptr, "", "");
        generica(f, c.punti);
        EXPECT_EQ(difettoContorno(f), "");
        DatiFormaSez d = f;
        EXPECT_EQ(ordinaAnelli(d), c.riordinati);
        rendiContornoOrario(f);
        double area = 0.0, xg = 0.0, yg = 0.0;
        calcAreaBaricentro(f.vertici.data(), f.numVertici, area, xg, yg);
        EXPECT_NEAR(area, 1680.0, 1e-9);
        EXPECT_NEAR(xg, 0.0, 1e-9);
        EXPECT_NEAR(yg, 30.0, 1e-9);
        EXPECT_EQ(f.numLati, 4);
        EXPECT_EQ(f.numVertici, 11);
        EXPECT_EQ(f.vertici[0], (PuntoSez{-20, 0}));
        EXPECT_EQ(f.vertici[10], (PuntoSez{-20, 0}));
        // The hole keeps its own first vertex.
        EXPECT_EQ(f.vertici[5], (PuntoSez{-10, 12}));
    }
}

// Two pieces side by side are a section as they are; a first loop inside
// another, where no loop holds them all, is refused with the loops named.
TEST(AnelliContorno, PiecesSideBySideStayAHoleFirstWithNoOuterContourIsNamed) {
    TestCartella t;
    const Punti destra = {{40, 10}, {40, 60}, {60, 60}, {60, 10}, {40, 10}};
    FormaSez f(nullptr, "", "");
    generica(f, coppia(kEsterno, destra));
    const DatiFormaSez prima = f;
    EXPECT_EQ(difettoContorno(f), "");
    EXPECT_FALSE(rendiContornoOrario(f));
    EXPECT_TRUE(std::equal(prima.vertici.begin(), prima.vertici.end(), f.vertici.begin()));

    Punti l = coppia(kForo, kEsterno);
    l.insert(l.end(), destra.begin(), destra.end());
    l.push_back(kForo.front());
    generica(f, l);
    EXPECT_EQ(
        difettoContorno(f),
        "il primo anello del contorno (vertici 1-5) sta dentro l'anello dei vertici 6-10, e nessun anello "
        "contiene tutti gli altri: manca il contorno esterno che racchiude i fori");
    RisponditoreTest r;
    EXPECT_FALSE(contornoAccettabile(f));
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 30790);
    // A parametric shape is its generator's: its loops are never moved.
    FormaSez cava(nullptr, "", "");
    impostaTipoForma(cava, TipoForma::RettangolareCava);
    const DatiFormaSez generata = cava;
    EXPECT_FALSE(ordinaAnelli(cava));
    EXPECT_TRUE(std::equal(generata.vertici.begin(), generata.vertici.end(), cava.vertici.begin()));
}

}  // namespace
