#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/Disegno.h"
#include "frame/Calcoli.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// A tee beam on the user's road: the job saved with its stirrup and tie
// rules, opened again through the job reader, calculated by the calculation
// command, and the construction drawing's DXF that the run wrote read back
// through dxflib's reader.

namespace {

struct FinestraTee : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct StradaTee : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraTee w;
    FinestraTee l;
    int metodo = metodoCalcolo;

    void SetUp() override {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        // Web 30 x 60, flange 80 x 12; three 16 mm bars at the bottom, four in the flange.
        FormaSez& f = *w.formaSez;
        f.tipoForma = TipoForma::SezT;
        f.base = 30;
        f.altezza = 60;
        f.spessore = 12;
        f.baseSup = 80;
        ASSERT_EQ(generaForma(f), 1);
        const PuntoSez barre[] = {{-11, -26}, {0, -26}, {11, -26}, {-35, 26}, {-11, 26}, {11, 26}, {35, 26}};
        w.ferri->numFerri = 7;
        for (std::size_t i = 0; i < 7; ++i) {
            w.ferri->posizioni[i] = barre[i];
            w.ferri->aree[i] = std::numbers::pi * 16.0 * 16.0 / 400.0;
        }
        // Two web stirrups along the base, the flange stirrup, one tie across the web.
        DatiArma& a = *w.datiArma;
        a.nStaffeBase = 2;
        a.nStaffeAlt = 0;
        a.nStaffeLargAli = 1;
        a.nStaffeSpesAli = 0;
        a.nSpillBase = 1;
        a.nSpillAlt = 0;
        a.spessMinStaffe = 10;
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 0.0;
        w.sollSlu->mx[0] = -5000.0;
        w.sollSlu->my[0] = 0.0;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }
};

TEST_F(StradaTee, CalculationWritesTheTeeStirrupsAndTiesToTheJobsDxf) {
    ASSERT_EQ(l.formaSez->tipoForma, TipoForma::SezT);
    ASSERT_EQ(l.datiArma->nStaffeLargAli, 1);
    l.datiCad->creaSempreDxf = 1;
    l.datiCad->disegnaStaffe = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = 0;
    r.risposte = {Id::Yes};
    ASSERT_EQ(eseguiCalcolo(l), 1);
    const std::string dxf = l.cartellaLavoro + l.nomeLavoro + ".dxf";
    ASSERT_TRUE(std::filesystem::exists(dxf));
    EXPECT_TRUE(r.erroriInterni.empty());
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(dxf));
    EXPECT_EQ(x.entitaPerLayer["LINE@CLS"], 8);
    EXPECT_EQ(x.entitaPerLayer["CIRCLE@BARRE"], 7);
    // In the section and as details: two web stirrups and the flange stirrup,
    // 4 sides and 2 hook tails, 3 bends and 2 hook bends each; the tie, a
    // body and 2 tails, 2 hook bends.
    EXPECT_EQ(x.entitaPerLayer["LINE@STAFFE"], 2 * 3 * 6 + 2 * 3);
    EXPECT_EQ(x.entitaPerLayer["ARC@STAFFE"], 2 * 3 * 5 + 2 * 2);
    // Every bend of a stirrup has the radius of an 8 mm stirrup, 3 ds, or a
    // smaller one that holds its corner bar; a tie's hook goes round its 16 mm
    // bar (0.8 + 0.4).
    const double r = 3 * 0.1 * l.datiArma->diamStaffe;
    int giri = 0;
    for (const auto& a : x.archi) {
        EXPECT_LE(a.radius, r + 1e-5);
        EXPECT_GE(a.radius, 1.2 - 1e-5);
        giri += std::fabs(a.radius - 1.2) < 1e-5;
    }
    EXPECT_GE(giri, 4);
    // The three marks' labels.
    std::vector<std::string> lunghezze;
    int staffe = 0, legature = 0;
    for (const auto& s : x.testi) {
        if (s.text.rfind("L=", 0) == 0) lunghezze.push_back(s.text);
        staffe += s.text.rfind("St. ", 0) == 0;
        legature += s.text.rfind("Leg. ", 0) == 0;
    }
    EXPECT_EQ(staffe, 2);
    EXPECT_EQ(legature, 1);
    ASSERT_EQ(lunghezze.size(), 3u);
    // The bar schedule of the main window: marks 1 (web, 2 pieces) and 3
    // (flange), tie mark 1; the flange stirrup 80 x 12 inset 2.4 each side.
    EXPECT_EQ(l.distintaBarre.pezzi1, (std::array<int, 4>{2, 0, 1, 0}));
    EXPECT_EQ(l.distintaBarre.pezzi2, (std::array<int, 4>{1, 0, 0, 0}));
    const double ds = 0.1 * l.datiArma->diamStaffe, c = l.datiArma->copriferro;
    EXPECT_DOUBLE_EQ(l.distintaBarre.lunghezza1[2],
                     2 * std::trunc(80 - 2 * (c - ds / 2)) + 2 * std::trunc(12 - 2 * (c - ds / 2)) + 2 * 10);
    EXPECT_EQ(lunghezze[1], "L=" + std::to_string(int(l.distintaBarre.lunghezza1[2])));
    EXPECT_GT(l.distintaBarre.lunghezza1[0], 0.0);
    EXPECT_GT(l.distintaBarre.lunghezza2[0], 0.0);
}

}  // namespace
