#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "drawings/EsecSez.h"
#include "drawings/LayerOGL.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "tests/drawings/RevisioneEzdxf.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The layers of the construction drawing as a CAD program finds them in the
// DXF that the calculation command writes: the job "Trave" saved, opened
// again through the job reader and calculated, the file read back by ezdxf.
// The program's window has its layer names from the string table; a frame
// that has not loaded them, or a producer given none, draws on the usual
// names. Either way the layer table holds "0", the six layers of the drawing
// and the five leader layers, by their names and none without a name, every
// entity lies on one of them, the drawing is the same, and nothing is said
// on stderr or in a box.

namespace {

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

enum class NomiLayer { NonCaricati, Nessuno, DellaTabella };

struct Caso {
    const char* nome;
    NomiLayer nomi;
};

const std::vector<std::string> kTabella = {"0",          "CLS",    "QUOTECLS", "STAFFE", "BARRE", "QUOTEFERRI",
                                           "TESTO1",     "P1",     "P2",       "P3",     "P4",    "P5"};

TEST(StradaLayerDxf, EveryEntityOfTheCalculationsDxfLiesOnANamedLayerOfTheTable) {
    const Caso casi[] = {{"frame names not loaded", NomiLayer::NonCaricati},
                         {"no names given to the producer", NomiLayer::Nessuno},
                         {"names of the string table", NomiLayer::DellaTabella}};
    struct Metodo {
        int prima = metodoCalcolo;
        Metodo() { metodoCalcolo = 1; }
        ~Metodo() { metodoCalcolo = prima; }
    } metodo;
    std::map<std::string, int> primo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        FinestraCalcolo w;
        FinestraCalcolo l;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        ASSERT_EQ(riapriLavoro(w, l), 1);
        if (c.nomi == NomiLayer::DellaTabella) l.impostaAmbiente();
        if (c.nomi == NomiLayer::Nessuno) l.esecSez->nomiLayer = nullptr;
        l.datiCad->creaSempreDxf = 1;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        r.risposte = {Id::Yes};
        testing::internal::CaptureStderr();
        const int esito = eseguiCalcolo(l);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(esito, 1);
        for (const auto& b : r.boxes)
            if (b.chiave == GestLayersOGL::kChiaveLayerInesistente) ADD_FAILURE() << b.testo;

        const RevisioneEzdxf e = revisioneEzdxf(l.cartellaLavoro + l.nomeLavoro + ".dxf");
        RICHIEDI_CLIENTE(e.eseguito, "Python 3 with ezdxf");
        EXPECT_EQ(e.codice, 0) << e.uscita;
        EXPECT_EQ(e.tabella, kTabella);
        std::map<std::string, int> perLayer;
        for (const std::string& riga : e.entita) {
            const std::string layer = layerEntita(riga);
            EXPECT_NE(std::find(e.tabella.begin(), e.tabella.end(), layer), e.tabella.end()) << riga;
            ++perLayer[layer];
        }
        // The outline, its dimensions, the stirrup, the bars, the texts and the leaders.
        for (const char* n : {"CLS", "QUOTECLS", "STAFFE", "BARRE", "TESTO1", "P1"})
            EXPECT_GT(perLayer[n], 0) << n;
        if (primo.empty())
            primo = perLayer;
        else
            EXPECT_EQ(perLayer, primo);
    }
}

}  // namespace
