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
// a single bar to join (said once for those data, whatever generates the drawing),
// saved, opened again through the job reader and calculated by the
// calculation command with the automatic DXF on. The bar schedule and
// "<job>.dxf" both come from the one drawing of the run.

namespace {

constexpr int kChiaveSpilloneDegenere = 29940;
// Width of a character of the drawing's texts over their height.
constexpr double kLarghezzaCarattere = 0.7;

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
        sezioneVUnaBarraAlFondo(w);
        ASSERT_EQ(w.formaSez->numVertici, 7);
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
// drawing on their own, the stirrup in what they write; the bottom pin left
// out of the same data was said by the run and is not said again.
TEST_F(StradaDisegnoUnico, ScheduleAndDxfCommandsGenerateTheirOwnDrawing) {
    l.datiCad->creaSempreDxf = 0;
    calcola();
    std::filesystem::remove(distinta());

    r.boxes.clear();
    l.outSez->vediDistinta();
    EXPECT_EQ(avvisiSpillone(), 0);
    EXPECT_EQ(l.aperti, std::vector<std::string>{distinta()});
    EXPECT_EQ(righeStaffe().size(), 1u);
    EXPECT_EQ(figure(*l.disegno), 0);

    r.boxes.clear();
    l.salvaCome = l.cartellaLavoro + "scelto.dxf";
    l.esecSez->esportaDxf();
    EXPECT_EQ(avvisiSpillone(), 0);
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(l.salvaCome));
    EXPECT_GT(x.entitaPerLayer["LINE@STAFFE"], 0);
    EXPECT_FALSE(std::filesystem::exists(dxf()));
}

// The bottom pin left out is said once for the data it was found in: by the
// run, and not again by the drawing generated when its window opens, nor by
// a second run of the same data; a change of the bars says it again.
TEST_F(StradaDisegnoUnico, TheBottomPinLeftOutIsSaidOnceForItsData) {
    calcola();
    EXPECT_EQ(avvisiSpillone(), 1);
    EXPECT_EQ(l.esecSez->esegui(), 1);  // what the window's opening generates
    l.esecSez->cancellaDisegno();
    EXPECT_EQ(avvisiSpillone(), 1);
    calcola();
    EXPECT_EQ(avvisiSpillone(), 0);
    l.ferri->posizioni[1].x += 0.5;
    l.segnaModificato();
    calcola();
    EXPECT_EQ(avvisiSpillone(), 1);
}

// The label of each row of ties, and the bottom pin's, stands clear of the
// details: no line of the exploded ties runs through either line of its
// text, nor does a length the details are dimensioned with lie on it (the
// row of the left flange wrote its label 1 h above its detail, and its
// second line lay on the number of the hook below it). Read back from the
// DXF the run wrote.
TEST_F(StradaDisegnoUnico, TheTieRowLabelsStandClearOfTheirDetails) {
    // A bar by each face of each flange, midway along it (the flanges at 45
    // degrees, bars 3.8 cm inside the faces), for the ties to join; the
    // corner bar stays.
    const PuntoSez barre[] = {{0, 8}, {-18.52, 23.90}, {-13.29, 29.13}, {14.99, 20.37}, {11.88, 23.48}};
    for (std::size_t i = 0; i < 5; ++i) l.ferri->posizioni[i] = barre[i];
    l.segnaModificato();
    calcola();
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(dxf()));
    double xSezione = -1e9;
    for (std::size_t i = 0; i < x.linee.size(); ++i)
        if (x.layerLinee[i] == "CLS") xSezione = std::max({xSezione, x.linee[i].x1, x.linee[i].x2});
    struct Riga {
        double x, y, h;
        std::size_t n;
    };
    std::vector<Riga> righe;  // the labels' lines: "Leg. ..." and the "L=..." under it
    for (std::size_t i = 0; i < x.testi.size(); ++i) {
        const DL_TextData& t = x.testi[i];
        if (!t.text.starts_with("Leg. ") || i + 1 >= x.testi.size()) continue;
        for (const DL_TextData* d : {&t, static_cast<const DL_TextData*>(&x.testi[i + 1])}) {
            const bool ancorato = d->hJustification != 0 || d->vJustification != 0;
            // "%%c" is one character, the diameter sign.
            std::size_t n = d->text.size();
            for (std::size_t k = d->text.find("%%c"); k != std::string::npos; k = d->text.find("%%c", k + 3)) n -= 2;
            righe.push_back({ancorato ? d->apx : d->ipx, ancorato ? d->apy : d->ipy, d->height, n});
        }
    }
    ASSERT_EQ(righe.size(), 6u) << "two rows of ties and the bottom pin, two lines each";
    // The details' dimension texts, centred on their points, as tall as the labels'.
    for (const DL_DimensionData& q : x.quote) {
        if (q.mpx <= xSezione) continue;
        const double w = kLarghezzaCarattere * q.text.size() * righe[0].h;
        for (const Riga& r : righe) {
            const double wr = kLarghezzaCarattere * r.n * r.h;
            const bool sovrapposti = std::fabs(q.mpx - r.x) < (w + wr) / 2 &&
                                     q.mpy + r.h / 2 > r.y && q.mpy - r.h / 2 < r.y + r.h;
            EXPECT_FALSE(sovrapposti) << "the length \"" << q.text << "\" at (" << q.mpx << ", " << q.mpy
                                      << ") under the label line at (" << r.x << ", " << r.y << ")";
        }
    }
    for (std::size_t i = 0; i < x.linee.size(); ++i) {
        const DL_LineData& d = x.linee[i];
        if (x.layerLinee[i] != "STAFFE" || std::min(d.x1, d.x2) <= xSezione) continue;
        for (const Riga& r : righe) {
            // The text centred on its point, above it, its characters about
            // 0.7 of their height wide (Arial's capitals and digits).
            const double w = kLarghezzaCarattere * r.n * r.h;
            const double x0 = r.x - w / 2, x1 = r.x + w / 2, y0 = r.y, y1 = r.y + r.h;
            for (int k = 0; k <= 200; ++k) {
                const double px = d.x1 + (d.x2 - d.x1) * k / 200.0, py = d.y1 + (d.y2 - d.y1) * k / 200.0;
                if (px > x0 && px < x1 && py > y0 && py < y1) {
                    ADD_FAILURE() << "tie line (" << d.x1 << ", " << d.y1 << ")-(" << d.x2 << ", " << d.y2
                                  << ") through the label line at (" << r.x << ", " << r.y << ")";
                    break;
                }
            }
        }
    }
}

}  // namespace
