/*
 * Saves the beam job, reopens it into a second main window and draws its section the way the
 * construction drawing does, then checks that drawing three ways. The fixture fills the reopened
 * job's drawing once per test through disegnaSezione, so every test starts from the same four
 * sides, eight bar circles and one width dimension. The tests then read that geometry back from
 * the drawing's own lists, after fitting it to a page, from DXF files written at two versions, and
 * from the calls it makes on a recording screen and paper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawings/Disegno.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/RegistraFigure.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// The job's section put into its drawing the way the construction drawing
// does it: outline sides on the concrete layer, bars as circles of their
// diameter on the bar layer, the width dimensioned below; millimetres.
void disegnaSezione(Quarvo2Base& w) {
    Disegno& d = *w.disegno;
    d.cancella();
    // Layers 0, 1 and 3 of the job's names become the concrete, dimension and bar layers; index 2
    // gets no layer here.
    d.nuovoLayer(w.nomiLayer[0].c_str(), 0x0000FF, 1, 0, 3);
    d.nuovoLayer(w.nomiLayer[1].c_str(), 0xFFFF00, 4, 0, 1);
    d.nuovoLayer(w.nomiLayer[3].c_str(), 0xFF0000, 5, 0, 2);
    d.impostaAltezzaTesto(w.datiCad->altezzaTestoQuote * w.datiCad->scala);
    const FormaSez& f = *w.formaSez;
    // Stopping one short of numVertici gives 4 sides for the 5 vertices, so the last vertex must
    // repeat the first to close the outline.
    for (int i = 0; i + 1 < f.numVertici; ++i)
        d.listaLinee()->inserisci_(float(f.vertici[i].x * 10), float(f.vertici[i].y * 10),
                                   float(f.vertici[i + 1].x * 10), float(f.vertici[i + 1].y * 10),
                                   w.nomiLayer[0].c_str());
    for (int i = 0; i < w.ferri->numFerri; ++i) {
        // Areas are in cm² and coordinates in cm, scaled by 10 to mm. The diameter in mm is
        // 10·√(4A/π) = √(400A/π); for a 16 mm bar, A ≈ 2.0106 gives √256 = 16, so the radius is 8.
        const double diametro = std::sqrt(400.0 * w.ferri->aree[i] / std::numbers::pi);
        d.listaCerchi()->inserisci_(float(w.ferri->posizioni[i].x * 10), float(w.ferri->posizioni[i].y * 10),
                                    float(diametro / 2), w.nomiLayer[3].c_str());
    }
    // Only the lowest y is needed, because the dimension is placed below the section.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9;
    for (int i = 0; i < f.numVertici; ++i) {
        x0 = std::min(x0, f.vertici[i].x * 10);
        x1 = std::max(x1, f.vertici[i].x * 10);
        y0 = std::min(y0, f.vertici[i].y * 10);
    }
    d.listaQuote()->impostaStile(w.nomiLayer[1], 0, 40, 40, 6, 8);
    // Drawn 100 mm below the lowest point: for the 30 x 50 section this spans -150 to 150 at y =
    // -350, and its text reads "300".
    d.listaQuote()->inserisciQuota(float(x0), float(y0 - 100), float(x1), float(y0 - 100), 1);
}

struct StradaDisegno : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    Quarvo2Base l;
    void SetUp() override {
        preparaLavoroTrave(w, t.percorso());
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        ASSERT_EQ(l.formaSez->numVertici, 5);
        ASSERT_EQ(l.ferri->numFerri, 8);
        l.impostaAmbiente();  // the layer names of the string table, as the main window has them
        ASSERT_EQ(l.nomiLayer[3], "BARRE");
        disegnaSezione(l);
    }
};

TEST_F(StradaDisegno, FiguresOfTheReopenedJobFollowItsOutlineAndBars) {
    Disegno& d = *l.disegno;
    // Four sides from five vertices, since the fifth closes the outline.
    ASSERT_EQ(d.listaLinee()->numeroElementi(), 4);
    // Every side runs between two consecutive vertices of the 30 x 50 rectangle.
    int i = 0;
    for (ElemBase* e = d.listaLinee()->primo; e; e = e->successivo, ++i) {
        auto* s = static_cast<LineaOGL*>(e);
        EXPECT_FLOAT_EQ(s->x1, float(l.formaSez->vertici[i].x * 10));
        EXPECT_FLOAT_EQ(s->y2, float(l.formaSez->vertici[i + 1].y * 10));
        EXPECT_EQ(s->layer->nome, "CLS");
        // Each side starts at a corner of the rectangle centred on the origin.
        EXPECT_TRUE(std::abs(s->x1) == 150.0f && std::abs(s->y1) == 250.0f);
    }
    ASSERT_EQ(d.listaCerchi()->numeroElementi(), 8);
    i = 0;
    for (ElemBase* e = d.listaCerchi()->primo; e; e = e->successivo, ++i) {
        auto* c = static_cast<CerchioOGL*>(e);
        EXPECT_FLOAT_EQ(c->xc, float(w.ferri->posizioni[i].x * 10));
        EXPECT_FLOAT_EQ(c->yc, float(w.ferri->posizioni[i].y * 10));
        EXPECT_NEAR(c->raggio, 8.0, 1e-5);  // 16 mm bars
        EXPECT_EQ(c->layer->nome, "BARRE");
    }
    auto* q = static_cast<QuotaOGL*>(d.listaQuote()->primo);
    EXPECT_EQ(q->testo, "300");
    EXPECT_EQ(q->altezzaCarattere, 40.0f);  // 2 mm at 1:20
    // Extents: the outline and the dimension; the bars lie inside.
    double x0, y0, x1, y1;
    d.estensione(&x0, &y0, &x1, &y1);
    // The extents take y0 from the dimension (-350) rather than from the outline (-250).
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({-150, -350, 150, 250}));
    // Turned a quarter and centred on a 4200 x 2970 page: the section lies on
    // its side, every bar keeps its distance from the outline's corner.
    d.adattaPagina(0, 0, 0, 1, 4200, 2970);
    d.estensione(&x0, &y0, &x1, &y1);
    // The quarter turn swaps the 300 x 600 box. Centring then gives x0 = (4200 − 600)/2 = 1800 and
    // y0 = (2970 − 300)/2 = 1335.
    EXPECT_NEAR(x1 - x0, 600, 1e-3);
    EXPECT_NEAR(y1 - y0, 300, 1e-3);
    EXPECT_NEAR(x0, 1800, 1e-3);
    EXPECT_NEAR(y0, 1335, 1e-3);
    auto* primoLato = static_cast<LineaOGL*>(d.listaLinee()->primo);
    auto* primaBarra = static_cast<CerchioOGL*>(d.listaCerchi()->primo);
    // A rotation plus a shift keeps distances, so the first bar's distance to the first corner
    // matches its distance in the job.
    EXPECT_NEAR(std::hypot(primaBarra->xc - primoLato->x1, primaBarra->yc - primoLato->y1),
                std::hypot(w.ferri->posizioni[0].x * 10 - l.formaSez->vertici[0].x * 10,
                           w.ferri->posizioni[0].y * 10 - l.formaSez->vertici[0].y * 10),
                1e-3);
}

TEST_F(StradaDisegno, DxfOfTheJobsDrawingReadsBackWithTheSectionsGeometry) {
    // The job's own DXF version is checked, and also version 12, where the dimension cannot be
    // written as an entity.
    for (float versione : {l.datiCad->versioneDxf, 12.0f}) {
        SCOPED_TRACE(versione);
        const std::string file = l.cartellaLavoro + "Trave" + std::to_string(int(versione)) + ".dxf";
        ASSERT_TRUE(l.disegno->esportaDxf(file.c_str(), versione));
        LetturaDxf x;
        ASSERT_TRUE(x.leggi(file));
        EXPECT_EQ(x.layers.size() >= 3, true);
        EXPECT_EQ(x.entitaPerLayer["LINE@CLS"], 4);
        ASSERT_EQ(x.cerchi.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(x.cerchi[i].cx, w.ferri->posizioni[i].x * 10, 1e-4);
            EXPECT_NEAR(x.cerchi[i].cy, w.ferri->posizioni[i].y * 10, 1e-4);
            EXPECT_NEAR(x.cerchi[i].radius, 8.0, 1e-4);
        }
        double xmin = 1e9, xmax = -1e9;
        for (const auto& s : x.linee) {
            // Only horizontal segments count, so that the outline's width, and any horizontal
            // dimension lines, must all stay within -150 to 150.
            if (s.y1 != s.y2) continue;
            xmin = std::min({xmin, s.x1, s.x2});
            xmax = std::max({xmax, s.x1, s.x2});
        }
        // From version 2000 the dimension is written as a DIMENSION entity.
        if (versione >= 2000) {
            ASSERT_EQ(x.quoteAllineate.size(), 1u);
            EXPECT_NEAR(x.quoteAllineate[0].epx1, -150, 1e-4);
            EXPECT_NEAR(x.quoteAllineate[0].epx2, 150, 1e-4);
            EXPECT_EQ(x.quote[0].text, "300");  // its text written out, as the screen shows it
            EXPECT_EQ(x.entitaPerLayer["DIMENSION@QUOTECLS"], 1);
        } else {
            // The dimension as lines and its text "300".
            EXPECT_GT(x.entitaPerLayer["LINE@QUOTECLS"], 0);
            ASSERT_EQ(x.testi.size(), 1u);
            EXPECT_EQ(x.testi[0].text, "300");
        }
        EXPECT_EQ(xmin, -150);
        EXPECT_EQ(xmax, 150);
    }
}

TEST_F(StradaDisegno, ScreenAndPaperOfTheJobsDrawing) {
    DispositivoRegistra schermo;
    l.disegno->impostaDispositivo(&schermo);
    l.disegno->disegna(false);
    // The screen gets one call per primitive, so the dimension adds five segments and one text.
    EXPECT_EQ(schermo.di("linea").size(), 4u + 5u);  // the sides, then the dimension's five segments
    EXPECT_EQ(schermo.di("cerchio").size(), 8u);
    ASSERT_EQ(schermo.di("testo").size(), 1u);
    EXPECT_EQ(schermo.di("testo")[0].testo, "300");
    CartaRegistra carta;
    l.disegno->stampa(carta);
    // On paper each bar circle is drawn as an ellipse.
    EXPECT_EQ(carta.di("ellisse").size(), 8u);
    EXPECT_EQ(carta.di("testo")[0].testo, "300");
    // Every pen opened while printing has to be closed again.
    EXPECT_EQ(carta.penneAperte, 0);
    // The recorder is local, so the drawing is left without a device before the recorder goes out
    // of scope.
    l.disegno->impostaDispositivo(nullptr);
}

}  // namespace
