#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/gui/Testo.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/frame/gui/FinestraRisultatiLetta.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

// The results of a job shown again in the program's window after another job
// of another code ran by the other method and was saved: the results window
// lists what the job's own run found, and the report the Results menu writes
// is the one its run wrote. The material archive is shared by the two jobs, and
// the other run set the job's material for its own code. On the road: both
// jobs saved and opened through the real open, the calculations from their
// menu items, the window from its own.

namespace {

// Yes to every question (the D.M. 1996 job keeps the material's gammaC) but
// the offer to show the results after a run: they are opened by their
// command.
struct Risposte : RisponditoreTest {
    int box(const RichiestaBox& b) override {
        const int risposta = RisponditoreTest::box(b);
        return b.chiave == kChiaveVediRisultati ? Id::No : risposta;
    }
};

// The beam with its shear under the code, saved in its folder; its file.
std::string salva(const std::string& cartella, int norma) {
    Quarvo2Base w;
    EXPECT_TRUE(salvaTraveConTaglio(w, cartella, norma));
    return w.fileLavoro;
}

// What the window shows of the job open: its results window and the report
// of the Results menu.
struct Mostrati {
    std::vector<std::pair<std::string, QColor>> finestra;
    std::string relazione;
};

// The text of a report, line by line (its picture of the section is the
// window's drawing as it stands, which the results window leaves coloured).
std::string testoLinee(const std::string& percorso) {
    std::string t;
    for (const auto& run : leggiRtf(leggiTestoFile(percorso)).run) t += run.testo + "\n";
    return t;
}

Mostrati mostra(FinestraProva& w, RisponditoreTest& r) {
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    w.premi("MnRisulVediRis");
    EXPECT_TRUE(letta.mostrata);
    Mostrati m;
    for (const auto& [testo, colore] : letta.righe) m.finestra.emplace_back(cp(testo), colore);
    // The report the Results menu writes before it opens it in the editor.
    std::remove((w.cartellaLavoro + "Relaz.rtf").c_str());
    EXPECT_EQ(w.outSez->outRelazione(0), 1);
    m.relazione = testoLinee(w.cartellaLavoro + "Relaz.rtf");
    return m;
}

void verifica(FinestraProva& w, const std::string& lavoro, int metodo) {
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    metodoCalcolo = metodo;
    w.metodoSL = 1;
    w.partiRelazione.fill(1);
    w.abilitaComandiMetodo();
    w.premi(metodo == 1 ? "MnCalcVerTuttoSl" : "MnCalcVerTuttoTa");
}

TEST(StradaRisultatiDelLavoro, TheWindowAndTheReportShownAgainAreThoseOfTheJobsOwnRun) {
    struct Caso {
        const char* nome;
        int norma, metodo, normaAltro, metodoAltro;
    };
    for (const Caso& c : {Caso{"NTC 2018 by limit states, then D.M. 1996 by allowable stresses", kNormaNTC2018, 1,
                               kNormaDM96, 0},
                          Caso{"D.M. 1996 by allowable stresses, then NTC 2018 by limit states", kNormaDM96, 0,
                               kNormaNTC2018, 1}}) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        MetodoSalvato m;
        Risposte r;
        r.rispostaPredefinita = Id::Yes;
        const std::string lavoro = salva(t.percorso() + "A/", c.norma);
        const std::string altro = salva(t.percorso() + "B/", c.normaAltro);
        FinestraProva w;
        w.calcoloVero = true;
        w.tipoEditor = 0;
        w.percorsoEditor.clear();
        w.avvia();
        verifica(w, lavoro, c.metodo);
        const std::string scritta = testoLinee(w.cartellaLavoro + "Relaz.rtf");
        ASSERT_FALSE(scritta.empty());
        const Mostrati prima = mostra(w, r);
        ASSERT_FALSE(prima.finestra.empty());
        EXPECT_EQ(prima.relazione, scritta);

        // The other job run and saved by its menu item: the archive file keeps
        // the values its run set.
        verifica(w, altro, c.metodoAltro);
        w.segnaModificato();
        w.premi("MnFileSave");
        EXPECT_EQ(w.fileLavoro, altro);

        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        const Mostrati dopo = mostra(w, r);
        EXPECT_EQ(dopo.finestra, prima.finestra);
        EXPECT_EQ(dopo.relazione, scritta);
    }
}

}  // namespace
