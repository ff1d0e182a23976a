#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "drawings/DisSez.h"
#include "drawings/Disegno.h"
#include "foundations/DiametriBarre.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// The job "Trave" saved and opened again through the job reader, its section
// drawn into the job's drawing as the construction drawing does: the eleven
// layers, the text height of the drawing options at their scale, the rules
// of the job, with its stirrup laid out by the section's shape.
struct StradaDisSez : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    Quarvo2Base l;
    double box[4] = {1e6, -1e6, 1e6, -1e6};
    double lunghezzaStaffa = 0.0;

    void SetUp() override {
        preparaLavoroTrave(w, t.percorso());
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        Disegno& d = *l.disegno;
        d.cancella();
        for (int i = 0; i < 6; ++i) d.nuovoLayer(l.nomiLayer[i].c_str(), 0x00FF00, 3, 0, 1);
        for (const char* p : {"P1", "P2", "P3", "P4", "P5"}) d.nuovoLayer(p, 0x808080, 8, 1, 1);
        d.impostaAltezzaTesto(float(l.datiCad->altezzaTestoQuote * l.datiCad->scala * 0.1));

        const FormaSez& f = *l.formaSez;
        const DatiArma& a = *l.datiArma;
        const Ferri& b = *l.ferri;
        DisSez s(&l, d.listaLinee(), d.listaQuote(), d.listaCerchi(), d.listaArchi());
        s.nomiLayer = &l.nomiLayer;
        s.distintaLavoro = &l.distintaBarre;
        ASSERT_FLOAT_EQ(s.altezzaTesto, 4.0f);  // 2 mm at 1:20
        ASSERT_EQ(s.disegna(0, 0, &f, b.numFerri, b.posizioni.data(), b.aree.data(), a.diamStaffe, a.copriferro,
                            a.nonArmaTg, a.nStaffeBase, a.nStaffeAlt, a.nStaffeLargAli, a.nStaffeSpesAli,
                            a.nSpillBase, a.nSpillAlt, a.nSpillLargAli, a.nSpillSpesAli, a.dispStaffe, a.uncino,
                            a.metSpi, a.formaLeg, a.distSpillBase, a.distSpillAlt, a.distSpillLargAli,
                            a.distSpillSpesAli, l.datiCad->disegnaStaffe, a.spessMinStaffe, 0, 0.0, &box[0],
                            &box[1], &box[2], &box[3], a.passoStaffe, l.datiCad->metodoQuotaturaBarre),
                  1);
        // The job's one stirrup around the section, in it and as its detail,
        // measured into the bar schedule of the main window.
        lunghezzaStaffa = s.distinta.lunghezzaStaffe[0];
    }
};

TEST_F(StradaDisSez, OutlineBarsAndStirrupFollowTheJob) {
    const FormaSez& f = *l.formaSez;
    const Ferri& b = *l.ferri;
    ASSERT_EQ(f.numVertici, 5);
    Disegno& d = *l.disegno;
    // Outline: one line per side between consecutive vertices, on the concrete layer.
    int i = 0;
    for (ElemBase* e = d.listaLinee()->primo; e; e = e->successivo) {
        auto* s = static_cast<LineaOGL*>(e);
        if (s->layer->nome != "CLS") continue;
        EXPECT_FLOAT_EQ(s->x1, float(f.vertici[i].x));
        EXPECT_FLOAT_EQ(s->y1, float(f.vertici[i].y));
        EXPECT_FLOAT_EQ(s->x2, float(f.vertici[i + 1].x));
        EXPECT_FLOAT_EQ(s->y2, float(f.vertici[i + 1].y));
        ++i;
    }
    EXPECT_EQ(i, 4);
    // Bars: one circle each at its centre with its radius.
    i = 0;
    for (ElemBase* e = d.listaCerchi()->primo; e; e = e->successivo, ++i) {
        auto* c = static_cast<CerchioOGL*>(e);
        ASSERT_LT(i, b.numFerri);
        EXPECT_EQ(c->layer->nome, "BARRE");
        EXPECT_FLOAT_EQ(c->xc, float(b.posizioni[i].x));
        EXPECT_FLOAT_EQ(c->yc, float(b.posizioni[i].y));
        EXPECT_NEAR(c->raggio, 0.05 * diametroDaArea(b.aree[i]), 1e-6);
    }
    EXPECT_EQ(i, 8);
    // Labels of the bar rows: 3 at the top, 2 at the sides, 3 at the bottom, all 16 mm.
    std::vector<std::string> etichette, marche;
    for (ElemBase* e = d.listaQuote()->primo; e; e = e->successivo) {
        auto* q = static_cast<QuotaOGL*>(e);
        if (q->layer->nome != "TESTO1") continue;
        const bool marca = q->testo.rfind("St.", 0) == 0 || q->testo.rfind("L=", 0) == 0;
        (marca ? marche : etichette).push_back(q->testo);
    }
    ASSERT_GE(etichette.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(etichette.begin(), etichette.begin() + 3),
              (std::vector<std::string>{"3@16", "2@16", "3@16"}));
    // The job's stirrup (8 mm, cover 2.8): inset 2.4 from each face: 25 + 45 + 25 + 45 + two hooks of 10.
    const double ds = 0.1 * l.datiArma->diamStaffe, c = l.datiArma->copriferro;
    const double lato = [&](double v) { return std::trunc(v - 2 * (c - ds / 2)); }(30);
    EXPECT_DOUBLE_EQ(lunghezzaStaffa, 2 * lato + 2 * std::trunc(50 - 2 * (c - ds / 2)) + 2 * 10);
    EXPECT_DOUBLE_EQ(lunghezzaStaffa, 160.0);
    EXPECT_EQ(marche, (std::vector<std::string>{"St. @8/25 cm", "L=160"}));
    // The main window's bar schedule: that one stirrup, no ties.
    EXPECT_EQ(l.distintaBarre.pezzi1, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(l.distintaBarre.lunghezza1[0], 160.0);
    EXPECT_EQ(l.distintaBarre.pezzi2, (std::array<int, 4>{}));
}

TEST_F(StradaDisSez, DxfOfTheSectionDrawingReadsBack) {
    const std::string file = l.cartellaLavoro + "TraveSezione.dxf";
    ASSERT_TRUE(l.disegno->esportaDxf(file.c_str(), l.datiCad->versioneDxf));
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(file));
    EXPECT_EQ(x.entitaPerLayer["LINE@CLS"], 4);
    EXPECT_EQ(x.entitaPerLayer["CIRCLE@BARRE"], 8);
    // Two stirrups (section and detail), each of 4 sides and 2 hook tails, 3 bends and 2 hook bends.
    EXPECT_EQ(x.entitaPerLayer["LINE@STAFFE"], 12);
    EXPECT_EQ(x.entitaPerLayer["ARC@STAFFE"], 10);
    // Leaders of the 16 mm bars on the first leader layer, two segments each; dashed.
    EXPECT_EQ(x.entitaPerLayer["LINE@P1"], 16);
    const auto p1 = x.record("LAYER", "P1");
    ASSERT_EQ(p1.size(), 1u);
    EXPECT_EQ(p1[0].valore(6), "DASHED");
    // Every bar circle at a bar of the job; every arc of radius 3 ds.
    std::set<std::pair<double, double>> barre;
    for (int i = 0; i < l.ferri->numFerri; ++i) barre.insert({l.ferri->posizioni[i].x, l.ferri->posizioni[i].y});
    for (const auto& c : x.cerchi) EXPECT_TRUE(barre.count({c.cx, c.cy})) << c.cx << "," << c.cy;
    for (const auto& a : x.archi) EXPECT_NEAR(a.radius, 2.4, 1e-5);
    // The diameter sign written as DXF's own code.
    bool segno = false;
    for (const auto& t : x.testi) segno = segno || t.text.find("%%c16") != std::string::npos;
    EXPECT_TRUE(segno);
}

}  // namespace
