#include <gtest/gtest.h>

#include <filesystem>

#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The way a new user goes: a new job, the default 30 x 60 rectangle with four
// bars, one load combination, the limit-state verification, save, close and
// reopen. The section, bar and load editors are not built yet, so their data
// are set as the editors would leave them.
TEST(PercorsoUtente, NewJobVerifiedSavedAndReopened) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end
    const std::string lavoro = t.file("Trave.qvo");
    {
        FinestraProva w;
        w.calcoloVero = true;
        w.percorsoSalva = lavoro;
        w.avvia();
        w.premi("ToolButtonNew");
        ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
        datiLavoroNuovo(w);
        const DatiSoll& s = *w.sollSlu;

        // At constant eccentricity: at constant axial force (the default) this
        // run does not converge yet.
        w.metodoSL = 1;
        metodoCalcolo = 1;
        w.abilitaComandiMetodo();
        w.premi("MnCalcVerTuttoSl");
        // The untitled job was saved under its name first; the results are in its folder.
        EXPECT_EQ(w.fileLavoro, lavoro);
        EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
        EXPECT_TRUE(r.mostrata(20116));  // offer to show the results
        // The loads are back as entered.
        EXPECT_EQ(s.n[0], 20000.0);
        EXPECT_EQ(s.mx[0], 10000.0);

        w.premi("MnFileSave");
        EXPECT_FALSE(w.controllaModificato());
        EXPECT_TRUE(w.close());
    }
    FinestraProva w;
    w.avvia();
    EXPECT_EQ(w.fileLavoro, lavoro);
    ASSERT_EQ(w.ferri->numFerri, 4);
    EXPECT_EQ(w.ferri->posizioni[2].x, 11.0);
    ASSERT_EQ(w.sollSlu->numComb, 1);
    EXPECT_EQ(w.sollSlu->mx[0], 10000.0);
    // The offer of the results, and the notice that the untitled job is saved first.
    for (const auto& b : r.boxes) EXPECT_TRUE(b.chiave == 20116 || b.chiave == 30600) << b.chiave << " " << b.testo;
}

}  // namespace
