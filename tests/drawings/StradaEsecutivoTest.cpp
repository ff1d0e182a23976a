#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "drawings/Disegno.h"
#include "drawings/EsecSez.h"
#include "frame/Calcoli.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The construction drawing on the user's road: the job "Trave" saved, opened
// again through the job reader, calculated by the calculation command, and
// the DXF that the run wrote read back through dxflib's reader.

namespace {

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

int figure(Disegno& d) {
    return d.listaLinee()->numeroElementi() + d.listaQuote()->numeroElementi() +
           d.listaCerchi()->numeroElementi() + d.listaArchi()->numeroElementi();
}

struct StradaEsecutivo : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraCalcolo w;
    FinestraCalcolo l;
    int metodo = metodoCalcolo;

    void SetUp() override {
        metodoCalcolo = 1;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }
    std::string dxf() const { return l.cartellaLavoro + l.nomeLavoro + ".dxf"; }
    void calcola() {
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        r.risposte = {Id::Yes};
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_TRUE(std::filesystem::exists(l.cartellaLavoro + "risult.ris"));
    }
};

TEST_F(StradaEsecutivo, CalculationWritesTheJobsDxfAndEmptiesTheDrawing) {
    l.datiCad->creaSempreDxf = 1;
    calcola();
    ASSERT_TRUE(std::filesystem::exists(dxf()));
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(dxf()));
    // The eleven layers with the colours of the drawing options.
    for (const char* n : {"CLS", "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1", "P1", "P2", "P3", "P4", "P5"})
        EXPECT_EQ(x.record("LAYER", n).size(), 1u) << n;
    const auto& c = l.datiCad->coloriDxf;
    const std::pair<const char*, int> colori[] = {{"CLS", c[0]},  {"QUOTECLS", c[3]}, {"STAFFE", c[2]},
                                                  {"BARRE", c[1]}, {"TESTO1", c[5]},  {"P1", c[4]},
                                                  {"P3", c[0]},    {"P5", c[1]}};
    for (const auto& [nome, colore] : colori) {
        const auto r = x.record("LAYER", nome);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(std::abs(std::stoi(r[0].valore(62))), colore) << nome;
    }
    EXPECT_EQ(x.record("LAYER", "P2")[0].valore(6), "DASHED");
    // The outline, the eight bars, the one stirrup in the section and as its
    // detail (4 sides and 2 hook tails each), the legend box's eight lines.
    EXPECT_EQ(x.entitaPerLayer["LINE@CLS"], 4);
    EXPECT_EQ(x.entitaPerLayer["CIRCLE@BARRE"], 8);
    EXPECT_EQ(x.entitaPerLayer["LINE@STAFFE"], 12);
    EXPECT_EQ(x.entitaPerLayer["ARC@STAFFE"], 10);
    EXPECT_EQ(x.entitaPerLayer["LINE@TESTO1"], 8);
    bool scala = false, titolo = false, web = false;
    for (const auto& s : x.testi) {
        scala = scala || s.text == "Scala 1:20";
        titolo = titolo || s.text == "Trave";
        web = web || s.text == hostWeb;
    }
    EXPECT_TRUE(scala);
    EXPECT_TRUE(titolo);
    // The shipped web address is a placeholder: the legend prints no web line.
    EXPECT_FALSE(web) << hostWeb;
    // The drawing is left empty; the bar schedule of the main window keeps the stirrup.
    EXPECT_EQ(figure(*l.disegno), 0);
    EXPECT_EQ(l.distintaBarre.pezzi1, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(l.distintaBarre.lunghezza1[0], 160.0);
}

TEST_F(StradaEsecutivo, NoDxfWhenTheOptionsDoNotAskForIt) {
    l.datiCad->creaSempreDxf = 0;
    calcola();
    EXPECT_FALSE(std::filesystem::exists(dxf()));
}

TEST_F(StradaEsecutivo, MissingResultsSay10343AndLeaveTheDrawing) {
    l.disegno->nuovoLayer("X", 0, 1, 0, 0);
    l.disegno->listaLinee()->setLayerCorrente("X");
    l.disegno->listaLinee()->inserisci_(0, 0, 1, 1, "X");
    r.boxes.clear();
    EXPECT_EQ(l.esecSez->esegui(), 0);
    EXPECT_TRUE(r.mostrata(10343));
    EXPECT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(figure(*l.disegno), 1);
    EXPECT_FALSE(std::filesystem::exists(dxf()));
}

TEST_F(StradaEsecutivo, GeneratingTwiceGivesTheSameDrawing) {
    l.datiCad->creaSempreDxf = 0;
    calcola();
    ASSERT_EQ(l.esecSez->esegui(), 1);
    const int prima = figure(*l.disegno);
    EXPECT_GT(prima, 0);
    ASSERT_EQ(l.esecSez->esegui(), 1);
    EXPECT_EQ(figure(*l.disegno), prima);
    l.esecSez->cancellaDisegno();
    EXPECT_EQ(figure(*l.disegno), 0);
}

TEST(PaginaEsecutivo, PageInDrawingUnits) {
    EXPECT_EQ(EsecBase::misuraPagina(200, 20.0f), 400);
    EXPECT_EQ(EsecBase::misuraPagina(287, 20.0f), 574);
    EXPECT_EQ(EsecBase::misuraPagina(287, 25.0f), 717);  // 717.5 truncated
}

}  // namespace
