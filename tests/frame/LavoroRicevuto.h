#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "drawings/EsecSez.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The beam of the calculation tests as the user's window holds it, saved and
// in use, and jobs received from elsewhere: the road tests of what a job
// read, imported or typed may hold.

// The main window without a screen: no notice box, no repaint.
struct FinestraSenzaSchermo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct MetodoCalcoloSalvato {
    int prima = metodoCalcolo;
    ~MetodoCalcoloSalvato() { metodoCalcolo = prima; }
};

// The text of the first box of that key (empty when none was shown).
inline std::string testoDi(const RisponditoreTest& r, int chiave) {
    for (const auto& b : r.boxes)
        if (b.chiave == chiave) return b.testo;
    return {};
}

// The beam "Trave" in flexure, saved and in use in w, in limit states; every
// question answered No (no results window, no save of the job in use).
struct LavoroRicevuto : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    MetodoCalcoloSalvato m;
    FinestraSenzaSchermo w;

    void SetUp() override {
        metodoCalcolo = 1;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        r.rispostaPredefinita = Id::No;  // no results window, no save of the job in use
    }
    // The commands of the Results menu that read the stored results (the
    // report, the results view, the construction drawing, the bar
    // schedule), on a verification's results; the results window they open
    // sets finestraMostrata instead of showing.
    std::vector<std::pair<const char*, std::function<int()>>> comandiRisultati() {
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        w.impostaAmbiente();
        w.outSez->mostraFinestraRisultati = [this] { finestraMostrata = true; };
        return {{"report", [this] { return w.outSez->outRelazione(0); }},
                {"results view", [this] { return w.outSez->vediRisultati(); }},
                {"construction drawing", [this] { return w.esecSez->esegui(); }},
                {"bar schedule", [this] { return w.outSez->outDistinta(); }}};
    }
    bool finestraMostrata = false;

    // The job saved with the change, as a colleague would send it; the
    // path of its job file.
    std::string salvaCome(const std::function<void(Quarvo2Base&)>& cambia) {
        FinestraSenzaSchermo altro;
        preparaLavoroTrave(altro, t.file("ricevuti/"));
        altro.sollSlu->numComb = 1;
        altro.sollSlu->mx[0] = -5000.0;
        cambia(altro);
        altro.segnaModificato();
        EXPECT_TRUE(altro.salvaLavoro());
        return altro.fileLavoro;
    }
};
