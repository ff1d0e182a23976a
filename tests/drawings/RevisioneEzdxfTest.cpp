// Version-2000 files opened by an independent reader, ezdxf (Debian's
// python3-ezdxf): its recover step and its auditor must find nothing to
// report and nothing to repair, and must keep every entity. Skipped only
// when no Python with ezdxf is installed (a failure in CI).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/LayerOGL.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/drawings/RevisioneEzdxf.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/TestEnv.h"

namespace {

// Layers, every entity kind and both dimension styles, one of them with
// coincident points (no direction: its text alone).
void disegnoCompleto(FDCDxf_dxflib& w) {
    w.linea2D(0, 0, 30, 0);
    w.impostaLayer("CLS");
    w.linea(0, 0, 0, 30, 60, 5);
    w.arco(0, 0, 0, 90, 10);
    w.punto(15, 30, 0, "BARRE");
    w.cerchio2D(5, 5, 0.8, "BARRE");
    w.cerchio(25, 5, 1, 0.8, "BARRE");
    w.cubo(0, 0, 0, 2, "BARRE");
    w.impostaLayer("QUOTE");
    w.impostaTesto(2.5);
    w.testo(15, -5, "30", 0);
    w.testoGiustificato(-5, 30, "@16 L=250", 90, FDCDxf_dxflib::kDestra);
    w.testoGiustificato(0, -10, "A", 0, FDCDxf_dxflib::kSinistra);
    w.quota(0, 0, 30, 0, 0, -3, 15, -3, "30", 1, 1);
    w.quota(30, 60, 0, 0, 40, 50, 20, 35, "", 1, 0);
    w.quota(0, 0, 0, 60, -3, 0, -3, 30, "non scritto", 0, 0);
    w.quota(5, 5, 5, 5, 5, 8, 5, 8, "0", 0, 1);
}

TEST(RevisioneEzdxf, Version2000FileOpensWithoutAuditErrors) {
    for (int estremi : {1, 2}) {
        TestCartella c;
        RisponditoreTest r;
        {
            GestLayersOGL layers{nullptr, nullptr};
            layers.nuovoLayer("CLS", 0x0000FF, 1, LayerOGL::kContinua, 2);
            layers.nuovoLayer("BARRE", 0xFF0000, 5, LayerOGL::kTratteggiata, 1);
            layers.nuovoLayer("QUOTE", 0x00FF00, 3, LayerOGL::kTrattoPunto, 1);
            layers.nuovoLayer("PUNTI", 0x808080, 8, LayerOGL::kPunti, 1);
            FDCDxf_dxflib w(c.file("disegno").c_str(), 2000.0f, estremi, estremi, &layers);
            disegnoCompleto(w);
            ASSERT_TRUE(w.chiudi());
        }
        ASSERT_TRUE(r.boxes.empty());
        const RevisioneEzdxf e = revisioneEzdxf(c.file("disegno.dxf"));
        RICHIEDI_CLIENTE(e.eseguito, "Python 3 with ezdxf");
        EXPECT_EQ(e.codice, 0) << e.uscita;

        std::vector<std::string> attese = {"LINE 0",      "LINE CLS",     "ARC CLS",
                                           "POINT BARRE", "CIRCLE BARRE", "CIRCLE BARRE"};
        attese.insert(attese.end(), 12, "LINE BARRE");
        const std::string linee = "LINE LINE LINE INSERT INSERT TEXT";  // extension lines, line, arrows, text
        attese.insert(attese.end(),
                      {"TEXT QUOTE", "TEXT QUOTE", "TEXT QUOTE", "DIMENSION QUOTE Standard *D1: " + linee,
                       "DIMENSION QUOTE Standard *D2: " + linee, "DIMENSION QUOTE Standard2 *D3: TEXT",
                       "DIMENSION QUOTE Standard2 *D4: TEXT"});
        EXPECT_EQ(e.entita, attese) << "ends " << estremi;
    }
}

// A layer list that holds a layer without a name (a caller's slip): the
// file's layer table has an entry for every named layer and none without a
// name, its count is the number of its entries, every entity lies on a layer
// of the table (the nameless layer's figure on the current one), and the
// library is never asked for a nameless entry (it would say so on stderr).
TEST(RevisioneEzdxf, ALayerWithoutANameHasNoEntryAndNoEntity) {
    for (float versione : {2000.0f, 12.0f}) {
        SCOPED_TRACE(versione);
        TestCartella c;
        RisponditoreTest r;
        testing::internal::CaptureStderr();
        {
            GestLayersOGL layers{nullptr, nullptr};
            layers.nuovoLayer("CLS", 0x0000FF, 1, LayerOGL::kContinua, 2);
            layers.nuovoLayer("", 0x00FF00, 3, LayerOGL::kContinua, 1);
            layers.nuovoLayer("BARRE", 0xFF0000, 5, LayerOGL::kTratteggiata, 1);
            FDCDxf_dxflib w(c.file("disegno").c_str(), versione, 1, 1, &layers);
            w.impostaLayer("CLS");
            w.linea2D(0, 0, 30, 0, "");  // a figure of the nameless layer
            w.cerchio2D(5, 5, 0.8, "BARRE");
            ASSERT_TRUE(w.chiudi());
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(r.boxes.empty());

        LetturaDxf x;
        ASSERT_TRUE(x.leggi(c.file("disegno.dxf")));
        std::vector<std::string> nomi;
        for (const auto& l : x.record("LAYER")) nomi.push_back(l.valore(2));
        EXPECT_EQ(nomi, (std::vector<std::string>{"0", "CLS", "BARRE"}));
        const auto tabella = x.record("TABLE", "LAYER");
        ASSERT_EQ(tabella.size(), 1u);
        EXPECT_EQ(tabella[0].valore(70), "3");
        EXPECT_EQ(x.entitaPerLayer["LINE@CLS"], 1);
        EXPECT_EQ(x.entitaPerLayer["CIRCLE@BARRE"], 1);

        if (versione < FDCDxf_dxflib::kVersioneLibreria) continue;
        const RevisioneEzdxf e = revisioneEzdxf(c.file("disegno.dxf"));
        RICHIEDI_CLIENTE(e.eseguito, "Python 3 with ezdxf");
        EXPECT_EQ(e.codice, 0) << e.uscita;
        EXPECT_EQ(e.tabella, (std::vector<std::string>{"0", "CLS", "BARRE"}));
        EXPECT_EQ(e.entita, (std::vector<std::string>{"LINE CLS", "CIRCLE BARRE"}));
    }
}

}  // namespace
