// The viewers reached from the results menu on a job whose stored results
// are of its material as it was: a verification run, then the job's steel
// made weaker through the material window's own steps and the job saved.
// Each viewer's command says, in the one message naming the material that
// the other outputs say, that the stored results are of the material as it
// was; the viewer then opens and calculates with the material as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <string>

#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "materials/DatiMate2.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/gui/SupportoVisualizzatori.h"
#include "viewers/gui/FormVisualizzatore.h"

namespace {

constexpr int kChiaveMaterialeCambiato = 32697;

// Presses the viewer's item; true when its window showed (closed at once).
bool apreVisualizzatore(FinestraProva& w, const char* voce) { return nelVisualizzatoreDalMenu(w, voce); }

TEST(StradaMaterialeVisualizzatori, TheViewersSayTheStoredResultsAreOfTheMaterialAsItWas) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window after the run
    const std::string lavoro = t.file("Trave.qvo");
    FinestraProva w;
    w.calcoloVero = true;
    ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    w.premi("MnCalcVerTuttoSl");
    ASSERT_TRUE(std::filesystem::exists(w.cartellaLavoro + "risult.ris"));

    // Before the material changes the viewers say nothing of it.
    r.boxes.clear();
    ASSERT_TRUE(apreVisualizzatore(w, "MnRisulVediDomin"));
    EXPECT_FALSE(r.mostrata(kChiaveMaterialeCambiato));

    // The material window on the job's material: a weaker steel, recomputed, OK.
    Materiale* mat = w.materialeLavoro();
    ASSERT_NE(mat, nullptr);
    const std::string nome = mat->nome;
    Materiale copia(w.materiali.get());
    copia.nome = nome;
    copia.copiaDatiElemento(*mat);
    r.risposte = {Id::Yes, Id::Yes};
    const int norma = w.datiOpzioni->norma;
    ASSERT_EQ(cambioAcciaio(copia, false, kFeB32k, norma, "prova"), Aggiorna::Tutto);
    ASSERT_TRUE(accettaMateriale(copia, *mat, norma, true));
    r.risposte.clear();
    w.premi("MnFileSave");

    const std::string atteso = leggiMessaggio(kChiaveMaterialeCambiato, nome.c_str());
    for (const char* voce : {"MnRisulVediDomin", "MnRisulVediMomCurv"}) {
        SCOPED_TRACE(voce);
        r.boxes.clear();
        EXPECT_TRUE(apreVisualizzatore(w, voce));
        ASSERT_TRUE(r.mostrata(kChiaveMaterialeCambiato));
        for (const auto& b : r.boxes) {
            if (b.chiave != kChiaveMaterialeCambiato) continue;
            EXPECT_EQ(b.testo, atteso);
        }
    }
}

}  // namespace

namespace {

constexpr int kChiaveMaterialeNonDefinito = 10386;
constexpr int kChiaveMaterialeFuoriLimite = 32267;

// The job's own material "Mio" no longer in the archive (renamed to "Altro"
// by another session) and the archive's default, which the job reader puts
// in its place (11407 at the opening), holding Fcm = 0, which its window
// refuses. Opened through the real open, each viewer's command names the
// job's material as the other outputs do (32697 where stored results are of
// it, 10386 before any calculation), never a value of the default, and no
// viewer opens.
TEST(StradaMaterialeVisualizzatori, TheJobsMaterialMissingFromTheArchiveIsNamed) {
    for (const bool calcolato : {true, false}) {
        SCOPED_TRACE(calcolato);
        TestCartella t;
        MetodoSalvato m;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        const std::string lavoro = t.file("Trave.qvo");
        FinestraProva w;
        w.calcoloVero = true;
        ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
        Materiale* base = w.materialeLavoro();
        ASSERT_NE(base, nullptr);
        auto* mio = new Materiale(w.materiali.get());
        mio->copiaDatiElemento(*base);
        mio->nome = "Mio";
        w.materiali->inserisci(mio);
        w.datiMate->nomeMateriale = "Mio";
        w.segnaModificato();
        w.premi("MnFileSave");
        metodoCalcolo = 1;
        w.abilitaComandiMetodo();
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        if (calcolato) w.premi("MnCalcVerTuttoSl");
        w.chiudiLavoro();
        w.materiali->cercaMateriale("Mio")->nome = "Altro";
        Materiale* predefinito = w.materiali->cercaMateriale(GestMateriali::nomeMaterialeDefault());
        ASSERT_NE(predefinito, nullptr);
        predefinito->fcm = 0.0;
        r.boxes.clear();
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        ASSERT_TRUE(r.mostrata(11407));

        const std::string atteso = calcolato ? leggiMessaggio(kChiaveMaterialeCambiato, "Mio")
                                             : leggiMessaggio(kChiaveMaterialeNonDefinito, "Mio");
        for (const char* voce : {"MnRisulVediDomin", "MnRisulVediMomCurv"}) {
            SCOPED_TRACE(voce);
            r.boxes.clear();
            EXPECT_FALSE(apreVisualizzatore(w, voce));
            EXPECT_FALSE(r.mostrata(kChiaveMaterialeFuoriLimite));
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].testo, atteso);
        }
        // The results window says the same of the stored results.
        if (calcolato) {
            r.boxes.clear();
            w.premi("MnRisulVediRis");
            ASSERT_FALSE(r.boxes.empty());
            EXPECT_EQ(r.boxes[0].testo, atteso);
        }
    }
}

}  // namespace
