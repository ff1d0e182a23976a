#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawings/Disegno.h"
#include "drawings/EsecSez.h"
#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/reports/FinestraDesktop.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// One calculation, one construction drawing: a V section whose bottom pin has
// a single bar to join (the drawing warns of it each time it is generated),
// saved, opened again through the job reader and calculated by the
// calculation command with the automatic DXF on. The bar schedule and
// "<job>.dxf" both come from the one drawing of the run.

namespace {

constexpr int kChiaveSpilloneDegenere = 29940;

struct FinestraV : FinestraDesktop {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override {
        scelto = salvaCome;
        return !scelto.empty();
    }
    std::string salvaCome;
};

int figure(Disegno& d) {
    return d.listaLinee()->numeroElementi() + d.listaQuote()->numeroElementi() +
           d.listaCerchi()->numeroElementi() + d.listaArchi()->numeroElementi();
}

struct StradaDisegnoUnico : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraV w;
    FinestraV l;
    int metodo = metodoCalcolo;

    void SetUp() override {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        // Flanges 60 x 15 and 50 x 12 at 45 degrees from the bottom corner
        // (0, 0); the inner corner is near (2.1, 19.1).
        FormaSez& f = *w.formaSez;
        f.tipoForma = TipoForma::SezV;
        f.inclinazione = 45;
        f.base = 15;
        f.altezza = 60;
        f.spessore = 0;
        f.baseSup = 0;
        f.baseInf = 50;
        f.spessore2 = 12;
        ASSERT_EQ(generaForma(f), 1);
        // One bar in the corner, nearest to both ends of the bottom pin, and
        // two in each flange, far from both.
        const PuntoSez barre[] = {{0, 8}, {-15.9, 26.5}, {-31.5, 42.1}, {17.0, 25.5}, {26.9, 35.4}};
        w.ferri->numFerri = 5;
        for (std::size_t i = 0; i < 5; ++i) {
            w.ferri->posizioni[i] = barre[i];
            w.ferri->aree[i] = w.ferri->aree[0];
        }
        DatiArma& a = *w.datiArma;
        a.nStaffeBase = 1;
        a.nSpillLargAli = 1;
        // A shear that asks for stirrups, so the schedule lists them.
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 0.0;
        w.sollSlu->mx[0] = -3000.0;
        w.sollSlu->my[0] = 0.0;
        w.sollSlu->ty[0] = 3000.0;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        l.tipoEditor = 2;
        l.percorsoEditor.clear();
        l.datiCad->creaSempreDxf = 1;
        l.datiCad->disegnaStaffe = 1;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }

    std::string distinta() const { return l.cartellaLavoro + "Distinta.rtf"; }
    std::string dxf() const { return l.cartellaLavoro + l.nomeLavoro + ".dxf"; }
    long avvisiSpillone() const {
        return std::count_if(r.boxes.begin(), r.boxes.end(),
                             [](const RisponditoreTest::Box& b) { return b.chiave == kChiaveSpilloneDegenere; });
    }
    // The first cells of the schedule's stirrup and tie rows.
    std::vector<std::string> righeStaffe() const {
        const auto b = leggiByteFile(distinta());
        std::vector<std::string> out;
        for (const RigaRtf& riga : righeTabelle(std::string(b.begin(), b.end())))
            if (!riga.celle.empty() &&
                (riga.celle[0].starts_with("Staffe (x") || riga.celle[0].starts_with("Legat. (x")))
                out.push_back(riga.celle[0]);
        return out;
    }
    void calcola() {
        r.boxes.clear();
        ASSERT_EQ(eseguiCalcolo(l), 1);
        RisulSez2 risultati;
        ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_NE(risultati.passoStaffe, 0.0);
    }
};

TEST_F(StradaDisegnoUnico, OneRunGeneratesTheDrawingOnceForScheduleAndDxf) {
    ASSERT_EQ(l.formaSez->tipoForma, TipoForma::SezV);
    ASSERT_EQ(l.ferri->numFerri, 5);
    calcola();
    EXPECT_EQ(avvisiSpillone(), 1);
    EXPECT_TRUE(r.erroriInterni.empty());

    // The schedule holds the stirrup of the drawing (no tie: the pin was refused).
    EXPECT_EQ(l.distintaBarre.pezzi1[0], 1);
    EXPECT_GT(l.distintaBarre.lunghezza1[0], 0.0);
    const std::vector<std::string> staffe = righeStaffe();
    ASSERT_EQ(staffe.size(), 1u);
    EXPECT_TRUE(staffe[0].starts_with("Staffe (x 1  ogni ")) << staffe[0];

    // The DXF holds the same stirrup: its mark, its length, its lines and bends.
    ASSERT_TRUE(std::filesystem::exists(dxf()));
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(dxf()));
    EXPECT_EQ(x.entitaPerLayer["CIRCLE@BARRE"], 5);
    EXPECT_GT(x.entitaPerLayer["LINE@STAFFE"], 0);
    EXPECT_GT(x.entitaPerLayer["ARC@STAFFE"], 0);
    int marche = 0, lunghezze = 0;
    const std::string lunghezza = "L=" + std::to_string(int(l.distintaBarre.lunghezza1[0]));
    for (const auto& s : x.testi) {
        marche += s.text.starts_with("St. ");
        lunghezze += s.text == lunghezza;
    }
    EXPECT_EQ(marche, 1);
    EXPECT_EQ(lunghezze, 1);

    // The drawing is left empty.
    EXPECT_EQ(figure(*l.disegno), 0);
}

// Without the automatic DXF the run still generates the drawing once, for
// the schedule, and writes no DXF.
TEST_F(StradaDisegnoUnico, WithoutTheAutomaticDxfTheScheduleStillHasTheStirrup) {
    l.datiCad->creaSempreDxf = 0;
    calcola();
    EXPECT_EQ(avvisiSpillone(), 1);
    EXPECT_EQ(righeStaffe().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dxf()));
    EXPECT_EQ(figure(*l.disegno), 0);
}

// After the run the schedule command and the DXF command each generate the
// drawing on their own: one warning each, the stirrup in what they write.
TEST_F(StradaDisegnoUnico, ScheduleAndDxfCommandsGenerateTheirOwnDrawing) {
    l.datiCad->creaSempreDxf = 0;
    calcola();
    std::filesystem::remove(distinta());

    r.boxes.clear();
    l.outSez->vediDistinta();
    EXPECT_EQ(avvisiSpillone(), 1);
    EXPECT_EQ(l.aperti, std::vector<std::string>{distinta()});
    EXPECT_EQ(righeStaffe().size(), 1u);
    EXPECT_EQ(figure(*l.disegno), 0);

    r.boxes.clear();
    l.salvaCome = l.cartellaLavoro + "scelto.dxf";
    l.esecSez->esportaDxf();
    EXPECT_EQ(avvisiSpillone(), 1);
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(l.salvaCome));
    EXPECT_GT(x.entitaPerLayer["LINE@STAFFE"], 0);
    EXPECT_FALSE(std::filesystem::exists(dxf()));
}

}  // namespace
