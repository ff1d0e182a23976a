/*
 * Tests the figure lists (lines, circles, arcs, and dimensions with free texts) and the drawing
 * that holds them, checking what each list stores, what it puts out on a recording screen device
 * and a recording paper surface, and what lands in DXF files that are written and read back. Each
 * fixture builds a layer manager over the recording screen, then lists that share those layers and
 * one settings object, so changing a settings field changes the next draw of every list. Paper
 * tests set the global fattoreStampa and drawing tests set the global coloreSfondoCad, so the
 * fixtures save both on construction and restore them in TearDown. Most expected numbers are
 * traced from the text height h, the character width and the dimension length L.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include <cmath>
#include <numbers>

#include "drawings/Disegno.h"
#include "drawings/FDCDxf_dxflib.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "foundations/ColoriSchermo.h"
#include "model/DatiCad.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/RegistraFigure.h"
#include "tests/support/TestEnv.h"

namespace {

// Used both for dimension angles, which are stored in radians, and to turn atan2 results into
// degrees in the arc table.
constexpr double kPi = std::numbers::pi;

// A layer list with the drawing's usual layers and lists on the recording device.
struct Figure : ::testing::Test {
    RisponditoreTest r;
    // Every list keeps a pointer to these settings, so tests can set estremiQuote,
    // posizioneTestoQuote or stampaColori after construction and the next draw follows the new
    // value.
    DatiCad cad{nullptr, 1};
    DispositivoRegistra schermo;
    // Members are initialised in declaration order, so the device and the layers exist before the
    // lists that take their addresses.
    GestLayersOGL layers{nullptr, &schermo};
    GestLineeOGL linee{nullptr, &layers, &cad};
    GestCerchiOGL cerchi{nullptr, &layers, &cad};
    GestArchiOGL archi{nullptr, &layers, &cad};
    GestQuoteOGL quote{nullptr, &layers, &cad};
    // The arguments are name, screen colour, DXF colour, line style and width, as the drawing's
    // layer test confirms. The colour and paper tests rely on these values: BARRE is red and 5
    // wide, CLS is blue, dashed and 2 wide, and TESTO1 is white.
    LayerOGL* barre = layers.nuovoLayer("BARRE", 0xFF0000, 5, LayerOGL::kContinua, 5);
    LayerOGL* cls = layers.nuovoLayer("CLS", 0x0000FF, 1, LayerOGL::kTratteggiata, 2);
    LayerOGL* bianco = layers.nuovoLayer("TESTO1", 0xFFFFFF, 7, LayerOGL::kContinua, 1);
    // Paper tests set the global print factor to 10; restoring it keeps later tests on the
    // starting value.
    int fattorePrima = fattoreStampa;
    void TearDown() override { fattoreStampa = fattorePrima; }
};

// Walks the list from primo through successivo and casts each element to a line, so it may only be
// given lists that hold lines. The pointers are the list's own figures, so later changes to the
// list, such as a turn, show through them.
std::vector<LineaOGL*> lineeDi(const GestLineeOGL& l) {
    std::vector<LineaOGL*> v;
    for (ElemBase* e = l.primo; e; e = e->successivo) v.push_back(static_cast<LineaOGL*>(e));
    return v;
}

// Called right after an insert to read back the figure just made.
QuotaOGL* ultimaQuota(const GestQuoteOGL& q) { return static_cast<QuotaOGL*>(q.ultimo()); }

// ---------------------------------------------------------------- layers

TEST_F(Figure, LayerIsLookedUpWithoutCaseAndStaysCurrentForLaterInserts) {
    linee.setLayerCorrente("barre");
    EXPECT_EQ(linee.layerCorrente, barre);
    // The named layer replaces BARRE as current. The next two inserts, with a null and an empty
    // name, and the relative line all keep CLS.
    linee.inserisci_(0, 0, 1, 0, "cls");
    linee.inserisci_(1, 0, 2, 0, nullptr);
    linee.inserisci_(2, 0, 3, 0, "");
    linee.lineaRelativa(1, 1);
    for (LineaOGL* l : lineeDi(linee)) EXPECT_EQ(l->layer, cls);
    // Every name was found, so no message box is raised.
    EXPECT_TRUE(r.boxes.empty());
    // Circles keep their own current layer.
    cerchi.inserisci_(0, 0, 1, "BARRE");
    EXPECT_EQ(static_cast<CerchioOGL*>(cerchi.ultimo())->layer, barre);
    // The circle insert on BARRE leaves the lines' current layer at CLS.
    EXPECT_EQ(linee.layerCorrente, cls);
}

TEST_F(Figure, UnknownLayerIs10324AndFiguresAfterItHaveNoLayerAndPutNothingOut) {
    linee.setLayerCorrente("CLS");
    linee.inserisci_(0, 0, 1, 1, "STAFFE");
    ASSERT_EQ(r.boxes.size(), 2u);  // the lookup with the name, then the figure without a layer
    EXPECT_EQ(r.boxes[0].chiave, 10324);
    EXPECT_NE(r.boxes[0].testo.find("STAFFE"), std::string::npos);
    EXPECT_EQ(r.boxes[1].chiave, 10324);
    // The current layer becomes null rather than staying CLS, so this figure and any later ones
    // have no layer until a name is found.
    EXPECT_EQ(linee.layerCorrente, nullptr);
    ASSERT_EQ(linee.numeroElementi(), 1);
    EXPECT_EQ(lineeDi(linee)[0]->layer, nullptr);
    // An empty name in the dimensions' style is an unknown layer too.
    quote.impostaStile("", 0, 10, 10, 6, 8);
    EXPECT_EQ(quote.layerCorrente, nullptr);
    // The empty name raised one more box, for three in all.
    EXPECT_EQ(r.boxes.size(), 3u);
    linee.disegnaTutte(false);
    // A figure without a layer produces no screen op and no paper op.
    EXPECT_TRUE(schermo.ops.empty());
    CartaRegistra carta;
    linee.stampaTutte(carta);
    EXPECT_TRUE(carta.ops.empty());
}

// ------------------------------------------------------------------ arcs

// A figure whose drawing throws: the figures after it are still drawn, and
// one Italian message says how many failed and why, never an exception's own
// text (which said "std::bad_alloc" or "vector::_M_realloc_insert" once for
// each figure).
struct FiguraCheLancia : FiguraOGL {
    // memoria picks what disegna throws: std::bad_alloc when true, std::length_error otherwise.
    // Writing and printing do nothing, so only screen drawing fails.
    FiguraCheLancia(GestElemBase* g, LayerOGL* l, bool memoria) : FiguraOGL(g, l), memoria(memoria) {}
    void disegna(bool, const DatiCad*) override {
        if (memoria) throw std::bad_alloc();
        throw std::length_error("vector::_M_realloc_insert");
    }
    void scriviDxf(FDCDxf_dxflib*, float, float) override {}
    void stampa(SuperficieStampa&, const DatiCad*) override {}
    bool memoria;
};

TEST_F(Figure, FiguresThatFailAreSaidOnceInWordsAndTheOthersDrawn) {
    // The first figure always throws length_error. In the second pass only the last figure throws
    // bad_alloc, yet the wording becomes "memoria insufficiente", so a single memory failure among
    // them decides the reason.
    for (bool memoria : {false, true}) {
        SCOPED_TRACE(memoria);
        // A fresh list each pass keeps failures from piling up, while it still uses the fixture's
        // layers and settings.
        GestLineeOGL lista{nullptr, &layers, &cad};
        lista.setLayerCorrente("BARRE");
        lista.aggiungi(new FiguraCheLancia(&lista, barre, false));
        lista.inserisci_(0, 0, 10, 0);
        lista.aggiungi(new FiguraCheLancia(&lista, barre, memoria));
        // Clearing here means only this pass's message and ops are counted.
        r.boxes.clear();
        schermo.ops.clear();
        lista.disegnaTutte(false);
        ASSERT_EQ(r.boxes.size(), 1u);
        // The count 2 is the two throwing figures. The box count above shows the message is raised
        // once, not once per figure.
        const std::string atteso = std::string("2 figure del disegno non si sono potute disegnare (") +
                                   (memoria ? "memoria insufficiente" : "errore interno del programma") + ")";
        EXPECT_NE(r.boxes[0].testo.find(atteso), std::string::npos) << r.boxes[0].testo;
        EXPECT_EQ(r.boxes[0].testo.find("vector"), std::string::npos);
        EXPECT_FALSE(schermo.ops.empty());  // the line between them was drawn
    }
}

TEST_F(Figure, ArcThroughTwoPointsTable) {
    struct Caso {
        float x1, y1, x2, y2, r;
        double xc, yc, inizio, fine;
    };
    // Centre on the right of P1->P2 at distance r from both points; the arc
    // runs counter-clockwise from P2 to P1. Radius 10: centre (1, -sqrt(99)),
    // angles atan2(sqrt(99), +-1).
    const double a10 = std::atan2(std::sqrt(99.0), 1.0) * 180.0 / kPi;
    // Worked case 1: the chord (0,0)-(2,0) has midpoint (1,0) and half-chord 1. The right of +x is
    // -y, so the centre is (1, -sqrt(100-1)). P2 then lies at atan2(sqrt(99), 1), about 84.3
    // degrees, and P1 at 180 minus that. Case 4: the chord points +y and r equals half the chord,
    // so the centre is the midpoint (0,1), P2 is at 90 and P1 at -90.
    const Caso casi[] = {
        {0, 0, 2, 0, 10, 1.0, -std::sqrt(99.0), a10, 180.0 - a10},
        {0, 0, 2, 0, 1, 1.0, 0.0, 0.0, 180.0},
        {0, 0, 2, 0, 0.5, 0.5, 0.0, 0.0, 180.0},  // chord longer than 2r: centre on the chord, r from P1
        {0, 0, 0, 2, 1, 0.0, 1.0, 90.0, -90.0},
    };
    archi.setLayerCorrente("BARRE");
    for (const Caso& c : casi) {
        ArcoOGL* a = archi.inserisci_(c.x1, c.y1, c.x2, c.y2, c.r);
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(a->xc, c.xc, 1e-5);
        EXPECT_NEAR(a->yc, c.yc, 1e-5);
        EXPECT_NEAR(a->angoloIniziale, c.inizio, 1e-4);
        EXPECT_NEAR(a->angoloFinale, c.fine, 1e-4);
        // The radius is stored as given even when the centre was put on the chord, as with 0.5.
        EXPECT_EQ(a->raggio, c.r);
        EXPECT_EQ(a->layer, barre);
    }
    // Pins the formula-built expectation to a plain number.
    EXPECT_NEAR(casi[0].inizio, 84.3, 0.05);
    EXPECT_TRUE(r.erroriInterni.empty());
}

TEST_F(Figure, ArcFailuresAddNothing) {
    archi.setLayerCorrente("BARRE");
    // Coincident points give null without an internal error.
    EXPECT_EQ(archi.inserisci_(3, 4, 3, 4, 5), nullptr);
    EXPECT_TRUE(r.erroriInterni.empty());
    // A zero radius with distinct points gives null and logs exactly one internal error naming the
    // atan2 call.
    EXPECT_EQ(archi.inserisci_(0, 0, 2, 0, 0), nullptr);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_NE(r.erroriInterni[0].testo.find("Atan2 GestArchiOGL::inserisci_ 1"), std::string::npos);
    // Neither failure leaves a figure behind.
    EXPECT_EQ(archi.numeroElementi(), 0);
}

// ------------------------------------------------ relative lines and extents

TEST_F(Figure, RelativeLinesFollowThePenPoint) {
    linee.setLayerCorrente("CLS");
    // spostaA places the pen. Each relative line starts at the pen and moves it to its own end.
    linee.spostaA(0, 0);
    linee.lineaRelativa(10, 0);
    linee.lineaRelativa(10, 0);
    auto v = lineeDi(linee);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(std::vector<float>({v[0]->x1, v[0]->y1, v[0]->x2, v[0]->y2}), std::vector<float>({0, 0, 10, 0}));
    EXPECT_EQ(std::vector<float>({v[1]->x1, v[1]->y1, v[1]->x2, v[1]->y2}), std::vector<float>({10, 0, 20, 0}));
    EXPECT_EQ(linee.xPenna, 20.0);
    EXPECT_EQ(linee.yPenna, 0.0);
    // An absolute line moves the pen to its end.
    linee.inserisci_(5, 5, 7, 8, nullptr);
    // The absolute line ended at (7,8), so the relative (0,2) runs from y 8 to 10.
    linee.lineaRelativa(0, 2);
    EXPECT_EQ(lineeDi(linee).back()->y1, 8.0f);
    EXPECT_EQ(lineeDi(linee).back()->y2, 10.0f);
}

TEST_F(Figure, ExtentsOfTheFigureLists) {
    double x0, y0, x1, y1;
    // With no figures the count is 0 and the bounds keep their starting values: minima at 1e16 and
    // maxima at -1e16.
    EXPECT_EQ(estensioneFigure(nullptr, nullptr, nullptr, nullptr, nullptr, &cerchi, x0, y0, x1, y1), 0);
    EXPECT_EQ(x0, 1e16);
    EXPECT_EQ(y1, -1e16);
    // Circles count by their centre only.
    cerchi.inserisci_(0, 0, 100, "BARRE");
    cerchi.inserisci_(10, -5, 100, nullptr);
    EXPECT_EQ(estensioneFigure(nullptr, nullptr, nullptr, nullptr, nullptr, &cerchi, x0, y0, x1, y1), 2);
    // Radius 100 circles at (0,0) and (10,-5) give exactly the box of their centres.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({0, -5, 10, 0}));
    linee.inserisci_(-20, 3, 4, 30, "CLS");
    quote.impostaStile("TESTO1", 0, 4, 5, 0, 8);
    quote.inserisciQuota(0, 0, 0, 100, 1);  // vertical: no widening by its text
    EXPECT_EQ(estensioneFigure(&quote, nullptr, nullptr, &linee, nullptr, &cerchi, x0, y0, x1, y1), 6);
    // The line sets x0 to -20, and the vertical dimension's P2 sets y1 to 100. The line's y of 30
    // lies inside.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({-20, -5, 10, 100}));
    // A free text reaches along its direction by its length n * w (5 x 4),
    // before its anchor when aligned right, about it when centred, and
    // across by its height (5) as its vertical alignment says: the box of a
    // fitted view holds it whole. Horizontal ("Barre long.:" is aligned right):
    GestQuoteOGL testi(nullptr, &layers, &cad);
    // "ABCDE" at width 4 is 20 long. Angle 0, left, vertical 8: x 100..120 and y 100..105 above
    // the anchor. Right aligned: x 80..100, plus 100.01 from the second point. Centred 6/6: x
    // 90..110 and y 97.5..102.5. Vertical 0: y 95..100. At 270 the length runs to y 80, or up to
    // 120 when right aligned, with 99.99 from the second point.
    struct Caso {
        float angolo;
        int orizzontale, verticale;
        double x0, y0, x1, y1;
    };
    // (The second point of a free text, 0.01 along it, counts too.)
    for (const Caso c : {Caso{0, 0, 8, 100, 100, 120, 105}, Caso{0, 2, 8, 80, 100, 100.01, 105},
                         Caso{0, 6, 6, 90, 97.5, 110, 102.5}, Caso{0, 2, 0, 80, 95, 100.01, 100},
                         // Pointing down: its length below the anchor, its height to the right.
                         Caso{270, 0, 8, 100, 80, 105, 100}, Caso{270, 2, 8, 100, 99.99, 105, 120}}) {
        SCOPED_TRACE(std::to_string(c.angolo) + " " + std::to_string(c.orizzontale) + " " +
                     std::to_string(c.verticale));
        // Emptying the list between cases keeps each box down to one text.
        testi.svuota();
        testi.impostaStile("TESTO1", c.angolo, 4, 5, c.orizzontale, c.verticale);
        testi.inserisciTesto(100, 100, "ABCDE");
        estensioneFigure(&testi, nullptr, nullptr, nullptr, nullptr, nullptr, x0, y0, x1, y1);
        EXPECT_NEAR(x0, c.x0, 1e-4);
        EXPECT_NEAR(y0, c.y0, 1e-4);
        EXPECT_NEAR(x1, c.x1, 1e-4);
        EXPECT_NEAR(y1, c.y1, 1e-4);
    }
}

// ---------------------------------------------------------- dimensions

TEST_F(Figure, DimensionConstructionTable) {
    struct Caso {
        float x1, y1, x2, y2;
        int tipo;
        int tipoAtteso;
        float p1x, p1y, p2x, p2y;
        double angolo;
        const char* testo;
        double distanza;
    };
    // Worked cases: 249.6 prints as "250" while the returned distance stays 249.6. Type 6 becomes
    // 4, or 5 when the points were swapped, and type 7 does the reverse. The diagonal is swapped
    // to start at (0,10), giving -pi/4 and "14" from 14.14. Equal points get P2 moved 0.01 along x
    // and the text "0".
    const Caso casi[] = {
        {0, 0, 250, 0, 1, 1, 0, 0, 250, 0, 0.0, "250", 250},
        {0, 0, 249.6f, 0, 1, 1, 0, 0, 249.6f, 0, 0.0, "250", 249.6f},
        {100, 0, 0, 0, 6, 5, 0, 0, 100, 0, 0.0, "100", 100},           // swapped to read left to right
        {0, 0, 100, 0, 6, 4, 0, 0, 100, 0, 0.0, "100", 100},
        {0, 0, 0, 100, 6, 4, 0, 0, 0, 100, kPi / 2, "100", 100},
        {0, 100, 0, 0, 7, 4, 0, 0, 0, 100, kPi / 2, "100", 100},        // swapped, reads upwards
        {0, 0, 100, 0, 7, 5, 0, 0, 100, 0, 0.0, "100", 100},
        {10, 0, 0, 10, 3, 3, 0, 10, 10, 0, -kPi / 4, "14", std::sqrt(200.0)},
        {5, 5, 5, 5, 1, 1, 5, 5, 5.01f, 5, 0.0, "0", 0},                  // equal points
    };
    // The style's 30 degrees do not reach dimensions, whose angle comes from their points. The
    // width 3, height 4 and layer CLS do reach them.
    quote.impostaStile("CLS", 30, 3, 4, 0, 8);
    for (const Caso& c : casi) {
        const double d = quote.inserisciQuota(c.x1, c.y1, c.x2, c.y2, c.tipo);
        QuotaOGL* q = ultimaQuota(quote);
        SCOPED_TRACE(c.tipo);
        EXPECT_NEAR(d, c.distanza, 1e-4);
        EXPECT_EQ(q->tipo, c.tipoAtteso);
        EXPECT_EQ(std::vector<float>({q->x1, q->y1, q->x2, q->y2}), std::vector<float>({c.p1x, c.p1y, c.p2x, c.p2y}));
        EXPECT_NEAR(q->angolo, c.angolo, 1e-12);
        EXPECT_EQ(q->testo, c.testo);
        EXPECT_EQ(q->testoEsplicito, 0);
        EXPECT_EQ(q->colore, -1);
        EXPECT_EQ(q->layer, cls);
        EXPECT_EQ(q->larghezzaCarattere, 3.0f);
        EXPECT_EQ(q->altezzaCarattere, 4.0f);
    }
    // Given texts.
    quote.inserisci_(0, 0, 10, 0, 1, "ab", 0);
    EXPECT_EQ(ultimaQuota(quote)->testo, "ab");
    EXPECT_EQ(ultimaQuota(quote)->testoEsplicito, 1);
    quote.inserisci_(0, 0, 10, 0, 1, "ab", 1);
    EXPECT_EQ(ultimaQuota(quote)->testo, "ab");
    EXPECT_EQ(ultimaQuota(quote)->testoEsplicito, 0);
    quote.inserisci_(0, 0, 10, 0, 1, "", 0);
    EXPECT_EQ(ultimaQuota(quote)->testo, "10");
    EXPECT_EQ(ultimaQuota(quote)->testoEsplicito, 0);
    quote.inserisci_(0, 0, 12, 0, 1, nullptr, 0);
    EXPECT_EQ(ultimaQuota(quote)->testo, "12");
}

TEST_F(Figure, FreeTextsTakeTheListStyle) {
    quote.impostaStile("TESTO1", 90, 3, 4, 6, 0);
    // The style angle is given in degrees and stored in radians.
    EXPECT_NEAR(quote.angolo, kPi / 2, 1e-7);
    QuotaOGL* t = quote.inserisciTesto(20, 30, "A");
    EXPECT_EQ(t->tipo, 0);
    EXPECT_NEAR(t->angolo, kPi / 2, 1e-7);
    EXPECT_FLOAT_EQ(t->x2, 20.0f);
    // A free text's second point is 0.01 along its angle, here straight up from (20,30).
    EXPECT_FLOAT_EQ(t->y2, 30.01f);
    EXPECT_EQ(t->testoEsplicito, 1);
    EXPECT_EQ(t->allineamentoOrizzontale, 6);
    EXPECT_EQ(t->allineamentoVerticale, 0);
    // inserisciTestoGiust overrides only the horizontal alignment, while inserisciTestoGiustTipo
    // overrides both.
    t = quote.inserisciTestoGiust(0, 0, "B", 2);
    EXPECT_EQ(t->allineamentoOrizzontale, 2);
    EXPECT_EQ(t->allineamentoVerticale, 0);
    t = quote.inserisciTestoGiustTipo(0, 0, "C", 0, 8);
    EXPECT_EQ(t->allineamentoOrizzontale, 0);
    EXPECT_EQ(t->allineamentoVerticale, 8);
    // One value sets both character width and height.
    quote.impostaAltezzaTesto(7);
    EXPECT_EQ(quote.larghezzaCarattere, 7.0f);
    EXPECT_EQ(quote.altezzaCarattere, 7.0f);
}

// The segments of a drawn dimension, as (x1, y1, x2, y2) in drawing units.
std::vector<std::array<double, 4>> segmenti(const DispositivoRegistra& d) {
    std::vector<std::array<double, 4>> v;
    // A recorded "linea" op keeps its start in v[0], v[1] and its end in v[3], v[4]. The third
    // value is skipped.
    for (const auto& o : d.di("linea")) v.push_back({o.v[0], o.v[1], o.v[3], o.v[4]});
    return v;
}

// Segments are compared in recorded order, so each expected list also fixes the order: dimension
// line, end marks, then extension marks.
void attesiSegmenti(const std::vector<std::array<double, 4>>& v, const std::vector<std::array<double, 4>>& attesi) {
    ASSERT_EQ(v.size(), attesi.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(v[i][j], attesi[i][j], 1e-9) << "segment " << i << " value " << j;
}

TEST_F(Figure, FullDimensionOnScreenTicksAndTextOutside) {
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    quote.inserisciQuota(0, 0, 100, 0, 1);  // text "100": 3 x 0.6 font units, scale 10: 18 wide
    quote.disegnaTutte(false);
    // t = h/3: each end gets a 45 degree stroke from (-t,-t) to (t,t) about its point, and the
    // extension marks run plus or minus h across.
    const double t = 10.0 / 3.0;
    attesiSegmenti(segmenti(schermo), {{0, 0, 100, 0},
                                       {-t, -t, t, t},
                                       {100 - t, -t, 100 + t, t},
                                       {0, -10, 0, 10},
                                       {100, -10, 100, 10}});
    auto testi = schermo.di("testo");
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].testo, "100");
    // Text "100" is 18 wide, so its left edge is L/2 - 9 = 41, with v[2] holding the height 10.
    EXPECT_NEAR(testi[0].v[0], 50 - 9, 1e-9);  // centred on L/2
    EXPECT_NEAR(testi[0].v[1], 2, 1e-9);       // 0.2 h above the line
    EXPECT_NEAR(testi[0].v[2], 10, 1e-9);
    // Drawing sets the figure's horizontal alignment to centred (6), although the style gave 0.
    EXPECT_EQ(ultimaQuota(quote)->allineamentoOrizzontale, 6);
    EXPECT_EQ(schermo.tipoLinea, LayerOGL::kTratteggiata);
    // The screen width is 1 although CLS was made 2 wide.
    EXPECT_EQ(schermo.spessore, 1);
}

TEST_F(Figure, FullDimensionWithArrowsAndLineMovedByType) {
    cad.estremiQuote = 2;
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    quote.inserisciQuota(0, 0, 100, 0, 2);  // the line moved by +h
    quote.disegnaTutte(false);
    // Each arrow stroke runs a = 0.8667 x 6 along the line and b = 3 across, starting from the end
    // point. Type 2 lifts the line by h = 10, and the extension marks span 0..20 about it.
    const double a = 0.866666666 * 6, b = 3;
    attesiSegmenti(segmenti(schermo), {{0, 10, 100, 10},
                                       {0, 10, a, 10 + b},
                                       {0, 10, a, 10 - b},
                                       {100, 10, 100 - a, 10 + b},
                                       {100, 10, 100 - a, 10 - b},
                                       {0, 0, 0, 20},
                                       {100, 0, 100, 20}});
}

TEST_F(Figure, TextInsideBreaksTheLineOrDropsItWhenItDoesNotFit) {
    cad.posizioneTestoQuote = 2;
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    quote.inserisciQuota(0, 0, 100, 0, 1);  // text 18 wide fits: gap (100 - 1.6 * 18) / 2
    quote.disegnaTutte(false);
    // The gap leaves 1.6 times the text width open: (100 - 28.8) / 2 = 35.6 on each side. The
    // baseline sits at -h/3.
    const double g = (100 - 1.6 * 18) / 2, t = 10.0 / 3.0;
    attesiSegmenti(segmenti(schermo), {{0, 0, g, 0},
                                       {100 - g, 0, 100, 0},
                                       {-t, -t, t, t},
                                       {100 - t, -t, 100 + t, t},
                                       {0, -10, 0, 10},
                                       {100, -10, 100, 10}});
    EXPECT_NEAR(schermo.di("testo")[0].v[1], -10.0 / 3.0, 1e-9);
    // 8 characters: 48 wide on a length of 20; no line and no ends, the height becomes 0.4 L = 8.
    schermo.ops.clear();
    quote.svuota();
    quote.inserisci_(0, 0, 20, 0, 1, "ABCDEFGH", 0);
    quote.disegnaTutte(false);
    attesiSegmenti(segmenti(schermo), {{0, -8, 0, 8}, {20, -8, 20, 8}});
    auto testo = schermo.di("testo")[0];
    EXPECT_NEAR(testo.v[2], 8, 1e-9);
    // At the shrunk height 8, the 8 characters are 0.6 x 8 x 8 = 38.4 wide, centred on 10, and the
    // baseline is -8/3.
    EXPECT_NEAR(testo.v[0], 10 - 0.6 * 8 * 8 / 2, 1e-9);
    EXPECT_NEAR(testo.v[1], -8.0 / 3.0, 1e-9);
    // The figure keeps its size.
    EXPECT_EQ(ultimaQuota(quote)->altezzaCarattere, 10.0f);
}

TEST_F(Figure, TextOnlyTypesSitOnTheirSideAndTurnWithTheDimension) {
    struct Caso {
        int tipo;
        double v;
    };
    // Offsets across the line, in h, per text-only type. Types 4, 10 and 11 sit on the positive
    // side, and 5, 8 and 9 on the negative.
    const Caso casi[] = {{4, 0.2}, {10, 0.3}, {11, 0.1}, {5, -1.15}, {8, -1.55}, {9, -1.15}};
    quote.impostaStile("CLS", 0, 10, 10, 6, 8);
    for (const Caso& c : casi) {
        schermo.ops.clear();
        quote.svuota();
        quote.inserisciQuota(0, 0, 0, 100, c.tipo);  // vertical: the positive side is x < 0
        quote.disegnaTutte(false);
        EXPECT_TRUE(schermo.di("linea").empty());
        auto t = schermo.di("testo");
        ASSERT_EQ(t.size(), 1u);
        // Corner (L/2 - 9, v h) in the frame turned by 90 degrees about P1.
        EXPECT_NEAR(t[0].v[0], -c.v * 10, 1e-9) << c.tipo;
        EXPECT_NEAR(t[0].v[1], 50 - 9, 1e-9) << c.tipo;
        EXPECT_NEAR(t[0].v[3], 90, 1e-9);
        // Drawing sets the vertical alignment to 6 for these types.
        EXPECT_EQ(ultimaQuota(quote)->allineamentoVerticale, 6);
    }
}

TEST(TestoDxf, AtBecomesTheDiameterCode) {
    // Each @ becomes %%c.
    EXPECT_EQ(testoDxf("4@16"), "4%%c16");
    EXPECT_EQ(testoDxf("@@"), "%%c%%c");
    EXPECT_EQ(testoDxf("L=250"), "L=250");
    // The 199 limit applies after expansion: 100 '@' would grow to 300 characters.
    EXPECT_EQ(testoDxf(std::string(300, 'x')).size(), 199u);
    EXPECT_EQ(testoDxf(std::string(100, '@')).size(), 199u);
}

TEST_F(Figure, AtIsTheDiameterSignOnScreenAndPaper) {
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    quote.inserisciTesto(0, 0, "2@16");
    quote.disegnaTutte(false);
    // On screen and paper each @ becomes the single byte 0xD8.
    EXPECT_EQ(schermo.di("testo")[0].testo, "2\xD8" "16");
    // A free text keeps its size: only full dimensions shrink their text.
    EXPECT_NEAR(schermo.di("testo")[0].v[2], 10, 1e-9);
    CartaRegistra carta;
    fattoreStampa = 10;
    quote.stampaTutte(carta);
    EXPECT_EQ(carta.di("testo")[0].testo, "2\xD8" "16");
    // Hanging from its point on paper: 0.6 h' below it, h' = 150 / 10.
    quote.svuota();
    quote.inserisciTestoGiustTipo(0, 0, "2@16", 0, 0);
    carta.ops.clear();
    quote.stampaTutte(carta);
    // h' is 15, so the text hangs 0.6 x 15 = 9 units below its point, which is -90 on paper at
    // factor 10.
    EXPECT_EQ(carta.di("testo")[0].v[1], -90);
    EXPECT_EQ(carta.di("testo")[0].allineamento, 0);
    // Only the output is converted; the stored text keeps the @.
    EXPECT_EQ(ultimaQuota(quote)->testo, "2@16");
}

// ------------------------------------------------------------- colours

TEST_F(Figure, ColourRulesOnScreenThroughTheDrawingInterface) {
    // The three lines are drawn in order, then the text, so the colour list is line, line, line,
    // text.
    linee.inserisci_(0, 0, 1, 0, "TESTO1");  // white
    linee.inserisci_(0, 0, 1, 0, "BARRE");   // 0xFF0000
    LineaOGL* verde = linee.inserisci_(0, 0, 1, 0, nullptr);
    verde->colore = 0x00FF00;
    quote.impostaStile("TESTO1", 0, 10, 10, 0, 8);
    quote.inserisciTesto(0, 0, "T");
    auto colori = [&](bool anteprima) {
        schermo.ops.clear();
        linee.disegnaTutte(anteprima);
        quote.disegnaTutte(anteprima);
        std::vector<Colore> c;
        for (const auto& o : schermo.ops) c.push_back(o.colore);
        return c;
    };
    // On screen each figure takes its layer colour unless it has its own override, as the green
    // line does.
    EXPECT_EQ(colori(false), (std::vector<Colore>{0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFFFF}));
    // Preview turns white into 0 and keeps other layer colours. Drawing the texts leaves the
    // list's current colour at 0.
    EXPECT_EQ(colori(true), (std::vector<Colore>{0, 0xFF0000, 0x00FF00, 0}));
    EXPECT_EQ(quote.coloreCorrente, 0u);
    cad.stampaColori = 0;
    EXPECT_EQ(colori(false), (std::vector<Colore>{0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFFFF}));
    // With stampaColori 0 the preview also drops red to 0, but the figure's own override still
    // shows.
    EXPECT_EQ(colori(true), (std::vector<Colore>{0, 0, 0x00FF00, 0}));
    // Without settings the preview keeps the layer's colour.
    GestLineeOGL senza(nullptr, &layers, nullptr);
    senza.inserisci_(0, 0, 1, 0, "TESTO1");
    schermo.ops.clear();
    senza.disegnaTutte(true);
    EXPECT_EQ(schermo.ops[0].colore, 0xFFFFFFu);
}

TEST_F(Figure, ColourAndWidthRulesOnPaper) {
    fattoreStampa = 10;
    linee.inserisci_(0.55f, 1, 2, 3, "TESTO1");
    LineaOGL* rossa = linee.inserisci_(0, 0, 1, 0, "BARRE");
    rossa->colore = 0x00FF00;  // the override is not used on paper
    cerchi.inserisci_(1, 2, 0.5f, "BARRE");
    archi.setLayerCorrente("CLS");
    archi.inserisci_(0, 0, 2, 0, 1);
    CartaRegistra carta;
    linee.stampaTutte(carta);
    cerchi.stampaTutte(carta);
    archi.stampaTutte(carta);
    auto l = carta.di("linea");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].colore, 0u);
    // Coordinates are multiplied by the print factor: 0.55 becomes 5, not 6, while 1, 2 and 3
    // become 10, 20 and 30. The white layer prints as 0.
    EXPECT_EQ(std::vector<int>(l[0].v, l[0].v + 4), std::vector<int>({5, 10, 20, 30}));
    // Paper takes the layer colour and width, not the figure's green override.
    EXPECT_EQ(l[1].colore, 0xFF0000u);
    EXPECT_EQ(l[1].spessore, 5);
    auto c = carta.di("ellisse");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].spessore, 0);  // one device pixel whatever the layer says
    // The circle at (1,2) with radius 0.5 is printed by its box, (0.5,1.5)-(1.5,2.5) times 10.
    EXPECT_EQ(std::vector<int>(c[0].v, c[0].v + 4), std::vector<int>({5, 15, 15, 25}));
    auto a = carta.di("arco");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].stile, LayerOGL::kTratteggiata);
    EXPECT_EQ(a[0].spessore, 2);
    // The arc about (1,0) with radius 1 is printed as its box (0,-10)-(20,10) and then its start
    // (20,0) and end (0,0). It keeps CLS's dashed style and width 2.
    EXPECT_EQ(std::vector<int>(a[0].v, a[0].v + 8), std::vector<int>({0, -10, 20, 10, 20, 0, 0, 0}));
    // Every pen opened while printing has been released.
    EXPECT_EQ(carta.penneAperte, 0);
    cad.stampaColori = 0;
    carta.ops.clear();
    linee.stampaTutte(carta);
    // With stampaColori 0 the red line prints as 0 too.
    EXPECT_EQ(carta.di("linea")[1].colore, 0u);
}

TEST_F(Figure, DimensionOnPaperUsesTheFontMetricsAndPaperColour) {
    fattoreStampa = 10;
    quote.impostaStile("TESTO1", 0, 10, 10, 0, 8);
    quote.inserisciQuota(0, 0, 100, 0, 1);
    quote.disegnaTutte(false);  // the screen colour is white
    CartaRegistra carta;
    quote.stampaTutte(carta);
    // 1.5 x h 10 x factor 10 = 150.
    EXPECT_EQ(carta.altezzaFont, 150);  // 1.5 h k
    EXPECT_EQ(carta.nomeFont, "Arial");
    EXPECT_EQ(carta.inclinazioneFont, 0);
    // h' = 150 / 10 = 15: marks of +-15 at both ends, text 0.2 h' above the line.
    auto l = carta.di("linea");
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(std::vector<int>(l[3].v, l[3].v + 4), std::vector<int>({0, -150, 0, 150}));
    // Drawing on screen first, in white, does not carry over to paper.
    for (const auto& p : carta.di("pixel")) EXPECT_EQ(p.colore, 0u);  // the paper's black, not the screen's white
    EXPECT_EQ(carta.di("pixel").size(), 5u);
    auto t = carta.di("testo");
    ASSERT_EQ(t.size(), 1u);
    // L/2 = 50 and 0.2 h' = 3, both times 10. The alignment combines 6 and 8.
    EXPECT_EQ(t[0].v[0], 500);
    EXPECT_EQ(t[0].v[1], 30);
    EXPECT_EQ(t[0].allineamento, 6 | 8);
    EXPECT_TRUE(carta.trasparente);
    EXPECT_EQ(carta.penneAperte, 0);
}

// ------------------------------------------------------------------ DXF

struct FigureDxf : Figure {
    TestCartella cartella;
    std::string file = cartella.file("f.dxf");
    // The writer lives in its own block so it is closed and destroyed before the file is read
    // back, and chiudi must report success. It receives the settings' text position and end style
    // and the layers.
    LetturaDxf scrivi(float versione) {
        {
            FDCDxf_dxflib w(file.c_str(), versione, cad.posizioneTestoQuote, cad.estremiQuote, &layers);
            linee.scriviDxf(&w, 0, 0);
            quote.scriviDxf(&w, 0, 0);
            cerchi.scriviDxf(&w, 0, 0);
            archi.scriviDxf(&w, 0, 0);
            EXPECT_TRUE(w.chiudi());
        }
        LetturaDxf l;
        EXPECT_TRUE(l.leggi(file));
        return l;
    }
};

TEST_F(FigureDxf, DimensionOffsetsPerType) {
    struct Caso {
        int tipo;
        double k;  // offset of the line and text across the direction, in h
        const char* stile;
    };
    // k is in h. Type 1 uses the style "Standard" and the others "Standard2".
    const Caso casi[] = {{1, 1.0, "Standard"},   {4, 1.0, "Standard2"},  {10, 2.0, "Standard2"},
                         {11, 0.5, "Standard2"}, {5, -1.35, "Standard2"}, {8, -1.7, "Standard2"},
                         {9, -1.1, "Standard2"}};
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    for (const Caso& c : casi) quote.inserisciQuota(0, 0, 0, 100, c.tipo);  // vertical: +k lies at x < 0
    const LetturaDxf l = scrivi(2000);
    ASSERT_EQ(l.quote.size(), std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        SCOPED_TRACE(casi[i].tipo);
        const double k = casi[i].k * 10;
        // On a vertical dimension +k lies at negative x, so both points sit at x = -k·10, with the
        // definition point at P2's y and the text point at L/2.
        EXPECT_NEAR(l.quote[i].dpx, -k, 1e-6);  // definition point about P2
        EXPECT_NEAR(l.quote[i].dpy, 100, 1e-6);
        EXPECT_NEAR(l.quote[i].mpx, -k, 1e-6);  // text point about P1 at L/2
        EXPECT_NEAR(l.quote[i].mpy, 50, 1e-6);
        EXPECT_EQ(l.quote[i].style, casi[i].stile);
        EXPECT_NEAR(l.quoteAllineate[i].epy2, 100, 1e-6);
    }
    // All seven are written as DIMENSION entities on CLS, with no separate TEXT.
    EXPECT_EQ(l.entitaPerLayer.at("DIMENSION@CLS"), 7);
    EXPECT_EQ(l.entitaPerLayer.count("TEXT@CLS"), 0u);
}

TEST_F(FigureDxf, TextsAndMovedLinesAreJustifiedTexts) {
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    quote.inserisciQuota(0, 0, 100, 0, 2);
    quote.inserisciQuota(0, 0, 100, 0, 3);
    quote.inserisciTestoGiustTipo(10, 20, "4@16", 2, 8);
    quote.inserisciTestoGiustTipo(10, 20, "A", 0, 0);
    const LetturaDxf l = scrivi(2000);
    // Types 2 and 3 and the free texts all go out as justified TEXT entities, none as DIMENSION.
    EXPECT_TRUE(l.quote.empty());
    ASSERT_EQ(l.testi.size(), 4u);
    EXPECT_NEAR(l.testi[0].apx, 50, 1e-6);
    EXPECT_NEAR(l.testi[0].apy, 5, 1e-6);  // vertical 8: h/2 up
    EXPECT_EQ(l.testi[2].text, "4%%c16");
    EXPECT_EQ(l.testi[2].hJustification, 2);
    // The free text's anchor is moved h/2 up from y 20 for vertical 8, and h/2 down to 15 for
    // vertical 0.
    EXPECT_NEAR(l.testi[2].apy, 25, 1e-5);
    EXPECT_NEAR(l.testi[3].apy, 15, 1e-5);  // vertical 0: h/2 down
    EXPECT_EQ(l.testi[3].hJustification, 0);
}

TEST_F(FigureDxf, LongTextShrinksTheTypeOneDimensionForGood) {
    quote.impostaStile("CLS", 0, 10, 10, 0, 8);
    // Writing shrinks the character size to 0.4 L = 8 and stores it in the figure, not just in the
    // file.
    quote.inserisci_(0, 0, 20, 0, 1, "ABCDE", 0);  // 50 > 0.6 * 20, w 10 > 0.4 * 20
    const LetturaDxf l = scrivi(2000);
    EXPECT_EQ(ultimaQuota(quote)->altezzaCarattere, 8.0f);
    EXPECT_EQ(ultimaQuota(quote)->larghezzaCarattere, 8.0f);
    ASSERT_EQ(l.quote.size(), 1u);
    // The definition point still uses the old height 10.
    EXPECT_NEAR(l.quote[0].dpy, 10, 1e-6);  // the offset keeps the height before
    EXPECT_EQ(l.quote[0].text, "ABCDE");
}

TEST_F(FigureDxf, VersionTwelvePiecesOfADimension) {
    struct Caso {
        int posizione, estremi;
        std::vector<std::array<double, 4>> linee;
        double testoY;
    };
    const double t = 10.0 / 3.0, a = 0.866 * 6, b = 3;
    // Version 12 splits a dimension into LINE pieces plus one TEXT. With the text inside, the gap
    // is 1.2 times 5 x 10 and the text sits on the line at y 0. Outside, it sits h = 10 above. The
    // arrows use 0.866 x 6 along the line and 3 across.
    const Caso casi[] = {
        // Text inside, 5 characters of width 10 on 100: pieces of (100 - 1.2 * 50) / 2 = 20.
        {2, 1, {{0, 0, 20, 0}, {80, 0, 100, 0}, {-t, -t, t, t}, {100 - t, -t, 100 + t, t}, {0, -10, 0, 10}, {100, -10, 100, 10}}, 0},
        {1, 1, {{0, 0, 100, 0}, {-t, -t, t, t}, {100 - t, -t, 100 + t, t}, {0, -10, 0, 10}, {100, -10, 100, 10}}, 10},
        {1, 2, {{0, 0, 100, 0}, {0, 0, a, b}, {0, 0, a, -b}, {100, 0, 100 - a, b}, {100, 0, 100 - a, -b}, {0, -10, 0, 10}, {100, -10, 100, 10}}, 10},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.posizione * 10 + c.estremi);
        cad.posizioneTestoQuote = c.posizione;
        cad.estremiQuote = c.estremi;
        quote.svuota();
        quote.impostaStile("CLS", 0, 10, 10, 0, 8);
        quote.inserisci_(0, 0, 100, 0, 1, "ABCDE", 0);
        const LetturaDxf l = scrivi(12);
        ASSERT_EQ(l.linee.size(), c.linee.size());
        for (std::size_t i = 0; i < c.linee.size(); ++i) {
            EXPECT_NEAR(l.linee[i].x1, c.linee[i][0], 1e-5) << i;
            EXPECT_NEAR(l.linee[i].y1, c.linee[i][1], 1e-5) << i;
            EXPECT_NEAR(l.linee[i].x2, c.linee[i][2], 1e-5) << i;
            EXPECT_NEAR(l.linee[i].y2, c.linee[i][3], 1e-5) << i;
        }
        // Every piece is a LINE entity on CLS.
        EXPECT_EQ(l.entitaPerLayer.at("LINE@CLS"), int(c.linee.size()));
        ASSERT_EQ(l.testi.size(), 1u);
        EXPECT_NEAR(l.testi[0].apx, 50, 1e-5);
        EXPECT_NEAR(l.testi[0].apy, c.testoY, 1e-5);
        EXPECT_TRUE(l.quote.empty());
    }
}

TEST_F(FigureDxf, LinesCirclesAndArcsWithTheirLayers) {
    linee.inserisci_(1, 2, 3, 4, "CLS");
    cerchi.inserisci_(5, 6, 0.8f, "BARRE");
    archi.setLayerCorrente("BARRE");
    archi.inserisci_(0, 0, 2, 0, 1);
    for (float v : {2000.0f, 12.0f}) {
        const LetturaDxf l = scrivi(v);
        ASSERT_EQ(l.linee.size(), 1u);
        // Both DXF versions write lines, circles and arcs the same way, with their own layers and
        // the arc's 0 and 180 degree angles.
        EXPECT_EQ(l.linee[0].x2, 3.0);
        ASSERT_EQ(l.cerchi.size(), 1u);
        EXPECT_NEAR(l.cerchi[0].cx, 5, 1e-6);
        EXPECT_NEAR(l.cerchi[0].radius, 0.8, 1e-6);
        ASSERT_EQ(l.archi.size(), 1u);
        EXPECT_NEAR(l.archi[0].angle1, 0, 1e-6);
        EXPECT_NEAR(l.archi[0].angle2, 180, 1e-6);
        EXPECT_EQ(l.entitaPerLayer.at("LINE@CLS"), 1);
        EXPECT_EQ(l.entitaPerLayer.at("CIRCLE@BARRE"), 1);
        EXPECT_EQ(l.entitaPerLayer.at("ARC@BARRE"), 1);
    }
}

// --------------------------------------------------------------- drawing

struct DisegnoProva : ::testing::Test {
    RisponditoreTest r;
    TestCartella cartella;
    DatiCad cad{nullptr, 1};
    DispositivoRegistra schermo;
    Disegno d{nullptr, &schermo, nullptr, &cad};
    Colore sfondoPrima = coloreSfondoCad;
    void SetUp() override {
        // A black background is set before each test, so layer colours are kept unless a test
        // changes it. CLS is made first.
        coloreSfondoCad = 0x000000;
        d.nuovoLayer("CLS", 0x0000FF, 1, 0, 1);
    }
    void TearDown() override { coloreSfondoCad = sfondoPrima; }
};

TEST_F(DisegnoProva, LayerOfTheBackgroundColourSwapsToBlackOrWhite) {
    struct Caso {
        Colore sfondo, colore, atteso;
    };
    // A layer whose colour equals the background turns black, or white on a black background. Grey
    // 0x808080 turns black. Any other colour is kept.
    const Caso casi[] = {{0xFFFFFF, 0xFFFFFF, 0x000000},
                         {0x000000, 0x000000, 0xFFFFFF},
                         {0x808080, 0x808080, 0x000000},
                         {0x000000, 0xFFFFFF, 0xFFFFFF},
                         {0xFFFFFF, 0x00FF00, 0x00FF00}};
    for (const Caso& c : casi) {
        coloreSfondoCad = c.sfondo;
        LayerOGL* l = d.nuovoLayer("X", c.colore, 7, 1, 3);
        EXPECT_EQ(l->colore, c.atteso) << std::hex << c.sfondo << " " << c.colore;
        // DXF colour, line style and width are kept as given whatever the swap.
        EXPECT_EQ(l->coloreDxf, 7);
        EXPECT_EQ(l->tipoLinea, 1);
        EXPECT_EQ(l->spessore, 3);
    }
}

TEST_F(DisegnoProva, ExtentsTakeCircleCentresAndFullArcBoxes) {
    double x0, y0, x1, y1;
    d.estensione(&x0, &y0, &x1, &y1);
    // An empty drawing starts at 1e6 and -1e6.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({1e6, 1e6, -1e6, -1e6}));
    d.listaLinee()->inserisci_(0, 0, 10, 10, "CLS");
    d.listaCerchi()->inserisci_(1000, 1000, 50, "CLS");
    d.listaArchi()->setLayerCorrente("CLS");
    // P1 (-100,10) to P2 (-90,0) with radius 10 puts the centre at (-100,0).
    ArcoOGL* a = d.listaArchi()->inserisci_(-100, 10, -90, 0, 10);  // a quarter about (-100, 0)
    ASSERT_NE(a, nullptr);
    d.estensione(&x0, &y0, &x1, &y1);
    // -110 and -10 come from the arc's full circle, which the quarter itself never reaches.
    EXPECT_NEAR(x0, -110, 1e-4);
    EXPECT_NEAR(y0, -10, 1e-4);
    EXPECT_EQ(x1, 1000);
    EXPECT_EQ(y1, 1000);
    // The page frame counts too.
    d.testiBordo->impostaStile("CLS", 0, 1, 1, 0, 8);
    d.testiBordo->inserisciTesto(0, 2000, "T");
    d.estensione(&x0, &y0, &x1, &y1);
    EXPECT_EQ(y1, 2000);
}

TEST_F(DisegnoProva, PreviewDrawsThePageFrameFirstAndOnlyThere) {
    d.lineeBordo->inserisci_(-1, -1, -2, -2, "CLS");
    d.listaLinee()->inserisci_(1, 1, 2, 2, "CLS");
    d.listaCerchi()->inserisci_(5, 5, 1, "CLS");
    d.disegna(true);
    // Preview draws the frame line first, then the lines, then the circle.
    ASSERT_EQ(schermo.ops.size(), 3u);
    EXPECT_EQ(schermo.ops[0].v[0], -1);
    EXPECT_EQ(schermo.ops[1].v[0], 1);
    EXPECT_EQ(schermo.ops[2].tipo, "cerchio");
    schermo.ops.clear();
    d.disegna(false);
    // A normal draw leaves the frame out.
    ASSERT_EQ(schermo.ops.size(), 2u);
    EXPECT_EQ(schermo.ops[0].v[0], 1);
    // Printing never puts out the page frame.
    CartaRegistra carta;
    d.stampa(carta);
    EXPECT_EQ(carta.di("linea").size(), 1u);
    EXPECT_EQ(carta.di("ellisse").size(), 1u);
}

TEST_F(DisegnoProva, TurnIsClockwiseAboutThePointAndArcAnglesFollow) {
    d.listaLinee()->inserisci_(10, 0, 10, 5, "CLS");
    d.listaArchi()->setLayerCorrente("CLS");
    d.listaArchi()->inserisci_(0, 0, 2, 0, 1);
    d.listaQuote()->impostaStile("CLS", 0, 2, 2, 0, 8);
    d.listaQuote()->inserisciQuota(0, 0, 100, 0, 1);
    // A clockwise turn by pi/2 maps (x, y) to (y, -x): (10,0) goes to (0,-10) and (10,5) to
    // (5,-10). The arc centre (1,0) goes to (0,-1), and its angles 0 and 180 become -90 and 90.
    d.ruotaTrasla(0, 0, kPi / 2);
    auto l = lineeDi(*d.listaLinee());
    EXPECT_NEAR(l[0]->x1, 0, 1e-5);
    EXPECT_NEAR(l[0]->y1, -10, 1e-5);
    EXPECT_NEAR(l[0]->x2, 5, 1e-5);
    EXPECT_NEAR(l[0]->y2, -10, 1e-5);
    auto* a = static_cast<ArcoOGL*>(d.listaArchi()->primo);
    EXPECT_NEAR(a->xc, 0, 1e-5);
    EXPECT_NEAR(a->yc, -1, 1e-5);
    EXPECT_NEAR(a->angoloIniziale, -90, 1e-4);
    EXPECT_NEAR(a->angoloFinale, 90, 1e-4);
    // The turned dimension draws its line along its turned points.
    d.disegna(false);
    auto s = segmenti(schermo);
    ASSERT_GE(s.size(), 2u);  // the line, then the dimension's line
    EXPECT_NEAR(s[1][0], 0, 1e-4);
    EXPECT_NEAR(s[1][2], 0, 1e-4);
    // The dimension from (0,0) to (100,0) now runs to (0,-100).
    EXPECT_NEAR(s[1][3], -100, 1e-4);
    // Moving the origin.
    d.ruotaTrasla(-3, 4, 0);
    // With zero angle the point is subtracted: (0,-10) - (-3,4) = (3,-14).
    EXPECT_NEAR(l[0]->x1, 3, 1e-5);
    EXPECT_NEAR(l[0]->y1, -14, 1e-5);
}

TEST_F(DisegnoProva, PageFittingForEveryQuarterTurnInBothOriginModes) {
    // The figure's points turned clockwise by q quarter turns.
    auto gira = [](int q, double x, double y) -> std::array<double, 2> {
        switch (q) {
            case 1: return {y, -x};
            case 2: return {-x, -y};
            case 3: return {-y, x};
            default: return {x, y};
        }
    };
    for (int modo : {0, 1}) {
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(modo * 10 + q);
            d.cancella();
            d.nuovoLayer("CLS", 0x0000FF, 1, 0, 1);
            d.listaLinee()->inserisci_(0, 0, 100, 50, "CLS");
            // Arguments: mode, corner, quarter turns, then the page width and height.
            d.adattaPagina(modo, 10, 20, q, 301, 200);
            auto p = gira(q, 0, 0), s = gira(q, 100, 50);
            const double xmin = std::min(p[0], s[0]), ymin = std::min(p[1], s[1]);
            const double w = std::abs(s[0] - p[0]), h = std::abs(s[1] - p[1]);
            // Mode 1: lower-left corner at (10, 20); mode 0: centred, corner truncated to whole units.
            const double cx = modo ? 10 : std::trunc((301 - w) * 0.5);
            const double cy = modo ? 20 : std::trunc((200 - h) * 0.5);
            auto* l = static_cast<LineaOGL*>(d.listaLinee()->primo);
            EXPECT_NEAR(l->x1, p[0] - xmin + cx, 1e-3);
            EXPECT_NEAR(l->y1, p[1] - ymin + cy, 1e-3);
            EXPECT_NEAR(l->x2, s[0] - xmin + cx, 1e-3);
            EXPECT_NEAR(l->y2, s[1] - ymin + cy, 1e-3);
        }
    }
}

TEST_F(DisegnoProva, DxfOfAnEmptyDrawingAndBothFormsCarryTheSameEntities) {
    for (float v : {2000.0f, 12.0f}) {
        const std::string f = cartella.file("vuoto" + std::to_string(int(v)) + ".dxf");
        ASSERT_TRUE(d.esportaDxf(f.c_str(), v));
        LetturaDxf l;
        ASSERT_TRUE(l.leggi(f));
        // An empty drawing still writes its layers but no entities.
        EXPECT_TRUE(l.entitaPerLayer.empty());
        EXPECT_FALSE(l.layers.empty());
    }
    d.listaLinee()->inserisci_(0, 0, 1, 1, "CLS");
    d.listaCerchi()->inserisci_(0, 0, 1, "CLS");
    d.listaArchi()->setLayerCorrente("CLS");
    d.listaArchi()->inserisci_(0, 0, 2, 0, 1);
    d.listaQuote()->impostaStile("CLS", 0, 2, 2, 0, 8);
    d.listaQuote()->inserisciTesto(3, 3, "T");
    d.testiBordo->impostaStile("CLS", 0, 2, 2, 0, 8);
    d.testiBordo->inserisciTesto(3, 3, "FRAME");
    d.lineeBordo->inserisci_(0, 0, 9, 9, "CLS");
    std::map<std::string, int> entita[2];
    int i = 0;
    for (float v : {2000.0f, 12.0f}) {
        const std::string f = cartella.file("pieno" + std::to_string(int(v)) + ".dxf");
        ASSERT_TRUE(d.esportaDxf(f.c_str(), v));
        LetturaDxf l;
        ASSERT_TRUE(l.leggi(f));
        entita[i++] = l.entitaPerLayer;
    }
    EXPECT_EQ(entita[0], entita[1]);
    // The frame's line and text are not exported, and both versions hold the same count on each
    // layer.
    EXPECT_EQ(entita[0], (std::map<std::string, int>{{"LINE@CLS", 1}, {"CIRCLE@CLS", 1}, {"ARC@CLS", 1}, {"TEXT@CLS", 1}}));
}

TEST_F(DisegnoProva, UnwritableFileIsReportedOnce) {
    d.listaLinee()->inserisci_(0, 0, 1, 1, "CLS");
    const std::string f = cartella.file("manca/x.dxf");
    // The folder is missing, so export fails with one box keyed 10317.
    EXPECT_FALSE(d.esportaDxf(f.c_str(), 2000));
    EXPECT_EQ(r.boxes.size(), 1u);
    EXPECT_TRUE(r.mostrata(10317));
}

TEST_F(DisegnoProva, ClearingEmptiesEveryListAndTheLayers) {
    d.listaLinee()->inserisci_(0, 0, 1, 1, "CLS");
    d.lineeBordo->inserisci_(0, 0, 1, 1, "CLS");
    // One call sets the text size of both the dimension list and the frame texts.
    d.impostaAltezzaTesto(3);
    EXPECT_EQ(d.listaQuote()->altezzaCarattere, 3.0f);
    EXPECT_EQ(d.testiBordo->larghezzaCarattere, 3.0f);
    d.cancella();
    EXPECT_TRUE(d.layers->vuota());
    EXPECT_TRUE(d.listaLinee()->vuota());
    EXPECT_TRUE(d.lineeBordo->vuota());
    // After cancella the lists have no current layer but still draw to the same screen device.
    EXPECT_EQ(d.listaLinee()->layerCorrente, nullptr);
    EXPECT_EQ(d.listaLinee()->contesto, &schermo);
}

}  // namespace
