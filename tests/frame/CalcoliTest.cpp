#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/ImprontaRisultati.h"
#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Unita.h"
#include "foundations/Globali.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Normativa.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

// A folder, a pipe or a device in place of a file the program writes.
constexpr int kChiaveNonFileAlPosto = 32268;

namespace {

// A job with a scripted window: records the notice box and the repaints.
struct FinestraCalcolo : Quarvo2Base {
    std::vector<std::string> registro;
    void mostraNotizia(int chiave, int) override { registro.push_back("notizia " + std::to_string(chiave)); }
    void nascondiNotizia() override { registro.push_back("nascondi"); }
    void ridisegna() override { registro.push_back("ridisegna"); }
};

std::vector<unsigned char> immagineCarichi(Quarvo2Base& w, const std::string& file) {
    for (DatiSoll* s : w.insiemiSoll()) s->salvaDef(w.cartellaLavoro, file, "bin");
    std::vector<unsigned char> tutto;
    // The four sets one after the other (each file is rewritten by the next).
    for (DatiSoll* s : w.insiemiSoll()) {
        s->salvaDef(w.cartellaLavoro, file, "bin");
        const auto b = leggiByteFile(w.cartellaLavoro + file + ".bin");
        tutto.insert(tutto.end(), b.begin(), b.end());
    }
    return tutto;
}

struct Calcoli : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraCalcolo w;
    void SetUp() override {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        r.rispostaPredefinita = Id::No;  // do not open the report afterwards
    }
    // The job saved and opened again in l through the job reader, as the user does.
    bool salvaERiapri(FinestraCalcolo& l) {
        w.segnaModificato();
        return w.salvaLavoro() && riapriLavoro(w, l) == 1;
    }
};

TEST_F(Calcoli, EndToEndVerificationOfASavedAndReopenedJob) {
    // kg and kg*m in the user's convention, N positive in compression.
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);   // well inside the domain
    aggiungiCombinazione(*w.sollSlu, 20000, 40000, 0);  // far outside: 40 t*m
    FinestraCalcolo l;
    ASSERT_TRUE(salvaERiapri(l));
    l.metodoSL = 1;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));

    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(risultati.metodo, 1);
    EXPECT_EQ(risultati.combFless, 2);           // the 40 t*m combination governs
    EXPECT_LT(risultati.fattSicurezza, 1.0);
    ASSERT_TRUE(risultati.leggiVettori(l.cartellaLavoro));
    ASSERT_EQ(risultati.nComb, 2);
    EXPECT_GT(risultati.sicComb[0], 1.0);
    EXPECT_LT(risultati.sicComb[1], 1.0);
    // Five times the moment at the same N: a far smaller margin.
    EXPECT_GT(risultati.sicComb[0], 4.0 * risultati.sicComb[1]);
    // A verification does not modify the job.
    EXPECT_FALSE(l.controllaModificato());
    // The loads are back as the user entered them.
    EXPECT_EQ(l.sollSlu->mx[1], 40000.0);
    EXPECT_EQ(l.sollSlu->n[0], 20000.0);
}

TEST_F(Calcoli, NoticeIsShownDuringTheRunAndHiddenAfter) {
    aggiungiCombinazione(*w.sollSlu, 10000, 5000, 1000);
    ASSERT_EQ(eseguiCalcolo(w), 1);
    const std::vector<std::string> attesi = {"notizia 20138", "nascondi", "ridisegna"};
    EXPECT_EQ(w.registro, attesi);
}

TEST_F(Calcoli, RefusedChecksChangeNothing) {
    // No loads: 20145, nothing runs, no results file.
    EXPECT_EQ(eseguiCalcolo(w), 0);
    EXPECT_TRUE(r.mostrata(20145));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    EXPECT_TRUE(w.registro.empty());
}

// The cracked doubly reinforced rectangle under a moment about x alone,
// integrated independently: the depth x of the neutral axis from the
// compressed face zeroes the first moment of the homogenised section,
// b x^2 / 2 = sum n As_i (d_i - x) (bars on both sides, concrete displaced by
// the bars not deducted), found by bisection; I = b x^3 / 3 + sum n As_i (d_i - x)^2;
// sigma_c = M x / I, sigma_s,i = n M (x - d_i) / I (compression positive).
namespace {

struct RettangoloFessurato {
    double b, h, n;
    std::vector<std::pair<double, double>> barre;  // (depth from the compressed face, area)
    double x() const {
        const auto f = [&](double x) {
            double s = b * x * x / 2.0;
            for (auto [d, a] : barre) s -= n * a * (d - x);
            return s;
        };
        double lo = 0.0, hi = h;
        for (int i = 0; i < 200; ++i) ((f((lo + hi) / 2.0) > 0.0) ? hi : lo) = (lo + hi) / 2.0;
        return (lo + hi) / 2.0;
    }
    double inerzia() const {
        const double xx = x();
        double i = b * xx * xx * xx / 3.0;
        for (auto [d, a] : barre) i += n * a * (d - xx) * (d - xx);
        return i;
    }
};

}  // namespace

// "Verifiche T.A." on a job opened through the real open: the results file
// holds the allowable-stress outcomes of the governing combination, its
// stresses match an independent integration, the loads come back as they
// were, and the report carries the shear and stirrup results of the file.
TEST_F(Calcoli, AllowableStressVerificationOfAReopenedJob) {
    w.sollSlu->conTaglio = 1;
    aggiungiCombinazione(*w.sollSlu, 0, -4000, 0);  // 4 t*m, top compressed
    aggiungiCombinazione(*w.sollSlu, 0, -8000, 0);  // 8 t*m: governs
    w.sollSlu->ty[1] = 6000;                // kg
    w.partiRelazione.fill(1);
    FinestraCalcolo l;
    ASSERT_TRUE(salvaERiapri(l));
    metodoCalcolo = 0;
    l.progettoBarre = 0;
    l.partiRelazione.fill(1);
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_FALSE(r.mostrata(11891));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));

    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(ris.metodo, 0);
    EXPECT_EQ(ris.combFless, 2);
    const Materiale& m = *l.materialeLavoro();
    const double n = m.coeN;
    ASSERT_GT(n, 0.0);
    const double a16 = std::numbers::pi * 16.0 * 16.0 / 400.0;
    // 3 bars 4 cm from the top, 2 at mid-depth, 3 at 46 cm.
    RettangoloFessurato hand{30.0, 50.0, n, {{4.0, 3 * a16}, {25.0, 2 * a16}, {46.0, 3 * a16}}};
    const double mom = 800000.0;  // kg*cm
    const double sc = mom * hand.x() / hand.inerzia();
    const double ss = n * mom * (46.0 - hand.x()) / hand.inerzia();
    double maxCls = -1e9, minFerri = 1e9;
    for (double v : ris.epsVertici) maxCls = std::max(maxCls, v);
    for (double v : ris.epsBarre) minFerri = std::min(minFerri, v);
    EXPECT_NEAR(maxCls, sc, 1e-3 * sc);
    EXPECT_NEAR(minFerri, -ss, 1e-3 * ss);
    const double ammCls = m.tensAmmCls != 0.0 ? m.tensAmmCls : 60.0;
    EXPECT_EQ(ris.esitoTensioni, sc > ammCls ? -1 : (ss > m.tensAmmAcc ? -2 : 1));
    EXPECT_EQ(ris.combTaglio, 2);
    EXPECT_NEAR(ris.vEd, 6000.0, 1e-9);
    EXPECT_GT(ris.tauMax, 0.0);
    EXPECT_GT(ris.passoStaffe, 0.0);
    EXPECT_NEAR(ris.hUtile, 46.0, 1e-6);
    // The loads are back as the user entered them; a verification modifies nothing.
    EXPECT_EQ(l.sollSlu->mx[1], -8000.0);
    EXPECT_EQ(l.sollSlu->n[0], 0.0);
    EXPECT_FALSE(l.controllaModificato());
    const auto rtf = leggiByteFile(l.cartellaLavoro + "Relaz.rtf");
    const std::string testo(rtf.begin(), rtf.end());
    EXPECT_EQ(testo.find("gli esiti sono nella finestra dei risultati"), std::string::npos);
    EXPECT_NE(testo.find("VERIFICHE TAGLIO"), std::string::npos);
    EXPECT_NE(testo.find(formattaC("=%.4f ", tensioneUtente(ris.tauMax))), std::string::npos);
    EXPECT_NE(testo.find(formattaC("ogni %.1f cm", ris.passoStaffe)), std::string::npos);
}

// A singular stress system (a beam without bars cannot carry a moment once
// cracked): message 20157 with the combination, "not converged", and no
// results file, so that nothing stale is read for this run.
TEST_F(Calcoli, AllowableStressSingularSystemLeavesNoResults) {
    w.ferri->numFerri = 0;
    aggiungiCombinazione(*w.sollSlu, 0, 5000, 0);
    metodoCalcolo = 0;
    w.progettoBarre = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(r.mostrata(kChiaveEquilibrioImpossibile));
    EXPECT_TRUE(r.mostrata(kChiaveNonConverge));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
}

// "Progetto T.A.": bars are laid until the stresses pass; the job is marked
// modified and the results hold the designed section.
TEST_F(Calcoli, AllowableStressDesignLaysBarsThatPass) {
    aggiungiCombinazione(*w.sollSlu, 0, -12000, 0);
    metodoCalcolo = 0;
    w.progettoBarre = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_TRUE(w.controllaModificato());
    EXPECT_GT(w.ferri->numFerri, 0);
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(ris.metodo, 0);
    EXPECT_EQ(ris.esitoTensioni, 1);
    EXPECT_EQ(ris.numFerriTens, w.ferri->numFerri);
}

// A failed design says one reason, in one error box: its own (a side that
// cannot take its bars, a system without equilibrium) or, having none,
// "non converge" (20126); never its own followed by 20126.
bool unaRagione(const RisponditoreTest& r) {
    const auto errori = std::count_if(r.boxes.begin(), r.boxes.end(), [](const auto& b) {
        return (b.flags & Mb::IconMask) == Mb::IconHand && (b.flags & Mb::ButtonsMask) == Mb::Ok;
    });
    return r.mostrata(kChiaveNonConverge) ? errori == 0 : errori == 1;
}

std::string chiaviMostrate(const RisponditoreTest& r) {
    std::string t;
    for (const auto& b : r.boxes) t += std::to_string(b.chiave) + ": " + b.testo + "\n";
    return t;
}

// A design that cannot succeed (500 t*m on a 30 x 50 beam): "not
// converged", the job's bars restored as they were, no results file, and
// the job as it was before the run: unmodified when it was saved (it was
// left marked modified, and closing asked to save what had not changed),
// modified when it held unsaved changes.
TEST_F(Calcoli, AllowableStressDesignThatFailsRestoresTheBars) {
    aggiungiCombinazione(*w.sollSlu, 0, -500000, 0);
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_FALSE(w.controllaModificato());
    const int prima = w.ferri->numFerri;
    const auto posizioni = w.ferri->posizioni;
    const auto aree = w.ferri->aree;
    metodoCalcolo = 0;
    w.progettoBarre = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(unaRagione(r)) << chiaviMostrate(r);
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    ASSERT_EQ(w.ferri->numFerri, prima);
    EXPECT_EQ(w.ferri->posizioni, posizioni);
    EXPECT_EQ(w.ferri->aree, aree);
    EXPECT_FALSE(w.controllaModificato());

    w.segnaModificato();
    r.boxes.clear();
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(unaRagione(r)) << chiaviMostrate(r);
    EXPECT_EQ(w.ferri->posizioni, posizioni);
    EXPECT_TRUE(w.controllaModificato());
}

// "Progetto" on a job opened through the real open: the bars are designed,
// the job is marked modified, the designed bars are saved with the job, and
// the verification run after the design is the one the results hold: a fresh
// verification of the saved bars finds the same safety factor.
TEST_F(Calcoli, DesignOfAReopenedJobLaysBarsThatPassTheVerification) {
    aggiungiCombinazione(*w.sollSlu, 0, 15000, 0);    // 15 t*m on the 30 x 50 beam
    aggiungiCombinazione(*w.sollSlu, 5000, -6000, 0);  // hogging, smaller
    FinestraCalcolo l;
    ASSERT_TRUE(salvaERiapri(l));
    const int barrePrima = l.ferri->numFerri;
    l.metodoSL = 1;
    l.partiRelazione.fill(1);
    metodoCalcolo = 1;
    l.progettoBarre = 1;
    l.progettoStaffe = 1;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_FALSE(r.mostrata(11891));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_TRUE(l.controllaModificato());

    const int n = l.ferri->numFerri;
    ASSERT_GE(n, 4);
    EXPECT_NE(n, barrePrima);
    double sotto = 0.0, sopra = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const PuntoSez p = l.ferri->posizioni[k];
        // Every bar inside the concrete, clear of the cover.
        EXPECT_LT(std::fabs(p.x), 15.0 - 3.0 + 1e-6) << i;
        EXPECT_LT(std::fabs(p.y), 25.0 - 3.0 + 1e-6) << i;
        (p.y < 0 ? sotto : sopra) += l.ferri->aree[k];
    }
    // The larger moment stretches the top fibres (Mx = integral of sigma y dA,
    // tension positive): more steel at the top.
    EXPECT_GT(sopra, sotto);

    RisulSez2 progetto;
    ASSERT_EQ(progetto.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_GE(progetto.fattSicurezza, 1.0);
    ASSERT_TRUE(progetto.leggiVettori(l.cartellaLavoro));
    ASSERT_EQ(progetto.nComb, 2);
    EXPECT_GE(progetto.sicComb[0], 1.0);
    EXPECT_GE(progetto.sicComb[1], 1.0);
    EXPECT_EQ(l.sollSlu->mx[0], 15000.0);

    // The designed bars go with the job and verify as the design said.
    ASSERT_TRUE(l.salvaLavoro());
    FinestraCalcolo v;
    ASSERT_EQ(riapriLavoro(l, v), 1);
    ASSERT_EQ(v.ferri->numFerri, n);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(v.ferri->posizioni[k], l.ferri->posizioni[k]);
        EXPECT_EQ(v.ferri->aree[k], l.ferri->aree[k]);
    }
    v.metodoSL = 1;
    v.progettoBarre = 0;
    v.progettoStaffe = 0;
    ASSERT_EQ(eseguiCalcolo(v), 1);
    RisulSez2 verifica;
    ASSERT_EQ(verifica.caricaDef(v.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_NEAR(verifica.fattSicurezza, progetto.fattSicurezza, 1e-9);
    EXPECT_EQ(verifica.esitoTensioni, 1);
}

// Without the combination table in the report no verification follows the
// design: the results are those of the design's last verification and no
// per-combination file is written (nor one of an earlier run left behind).
TEST_F(Calcoli, DesignWithoutTheTableWritesNoCombinationVectors) {
    aggiungiCombinazione(*w.sollSlu, 0, 15000, 0);
    ASSERT_EQ(eseguiCalcolo(w), 1);  // a verification first: it writes the vectors
    ASSERT_TRUE(fs::exists(w.cartellaLavoro + "VettRisult.ris"));
    w.partiRelazione.fill(1);
    w.partiRelazione[7] = 0;
    w.progettoBarre = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_GE(ris.fattSicurezza, 1.0);
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "VettRisult.ris"));
}

// Rules without an available diameter: the design says why it cannot run,
// and the bars stay as they were.
TEST_F(Calcoli, DesignWithoutDiametersSaysSo) {
    aggiungiCombinazione(*w.sollSlu, 0, 15000, 0);
    const int numPrima = w.ferri->numFerri;
    w.datiArma->numDiametri = 0;
    metodoCalcolo = 1;
    w.progettoBarre = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(r.mostrata(29620));
    // That is the reason: no "non converge" after it.
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    EXPECT_EQ(w.ferri->numFerri, numPrima);
}

// A design that cannot lay its bars puts the previous bars back, says that
// the calculation did not converge and writes no results.
TEST_F(Calcoli, AFailedDesignRestoresTheBars) {
    // 50 000 t of compression on a 30 x 50 section: no reinforcement the
    // rules allow resists it.
    aggiungiCombinazione(*w.sollSlu, 5e7, 15000, 0);
    const std::vector<PuntoSez> prima(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + w.ferri->numFerri);
    const int numPrima = w.ferri->numFerri;
    metodoCalcolo = 1;
    w.progettoBarre = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(unaRagione(r)) << chiaviMostrate(r);
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    ASSERT_EQ(w.ferri->numFerri, numPrima);
    for (int i = 0; i < numPrima; ++i) EXPECT_EQ(w.ferri->posizioni[static_cast<std::size_t>(i)], prima[static_cast<std::size_t>(i)]);
}

TEST_F(Calcoli, LoadsAreIdenticalAfterEveryPath) {
    aggiungiCombinazione(*w.sollSlu, 12345.5, 6789.25, -321.125);
    w.sollSlu->tx[0] = 1500;
    w.sollSlu->mt[0] = 250;
    aggiungiCombinazione(*w.sollRare, 9000, 4000, 100);
    aggiungiCombinazione(*w.sollQPerm, 7000, 3000, 50);
    const auto prima = immagineCarichi(w, "prima");

    // Success.
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_EQ(immagineCarichi(w, "dopo"), prima);

    // A failed design: the loads as they were, and the results of the run
    // before as they were (no results of its own).
    const auto risultati = leggiByteFile(w.cartellaLavoro + "risult.ris");
    ASSERT_FALSE(risultati.empty());
    aggiungiCombinazione(*w.sollSlu, 5e7, 15000, 0);
    const auto conRottura = immagineCarichi(w, "rottura");
    w.progettoBarre = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "risult.ris"), risultati);
    EXPECT_EQ(immagineCarichi(w, "dopo"), conRottura);
}

// A run that writes no results (a design given up) leaves those of the run
// before as they were: still the job's, since its data did not change.
TEST_F(Calcoli, AFailedRunLeavesTheResultsOfTheRunBefore) {
    aggiungiCombinazione(*w.sollSlu, 10000, 5000, 0);
    ASSERT_EQ(eseguiCalcolo(w), 1);
    const auto risultati = leggiByteFile(w.cartellaLavoro + "risult.ris");
    const auto vettori = leggiByteFile(w.cartellaLavoro + "VettRisult.ris");
    ASSERT_FALSE(risultati.empty());
    ASSERT_FALSE(vettori.empty());
    // A design that fails (50 000 t of compression that no reinforcement
    // resists) puts the bars back and writes no results of its own.
    aggiungiCombinazione(*w.sollSlu, 5e7, 15000, 0);
    ASSERT_EQ(eseguiCalcolo(w), 1);
    const auto verificati = leggiByteFile(w.cartellaLavoro + "risult.ris");
    const auto verificatiVettori = leggiByteFile(w.cartellaLavoro + "VettRisult.ris");
    metodoCalcolo = 1;
    w.progettoBarre = 1;
    eseguiCalcolo(w);
    EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "risult.ris"), verificati);
    EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "VettRisult.ris"), verificatiVettori);
    EXPECT_NE(verificati, risultati);
    w.progettoBarre = 0;
    RisulSez2 letti;
    bool conVettori = false;
    EXPECT_TRUE(caricaRisultatiLavoro(w.lavoro, letti, nullptr, &conVettori));
    EXPECT_TRUE(conVettori);
}

TEST_F(Calcoli, ViewerRunnerWritesItsOwnResultsAndForcesLimitStates) {
    aggiungiCombinazione(*w.sollSlu, 10000, 5000, 0);
    aggiungiCombinazione(*w.sollRare, 9000, 4000, 100);
    metodoCalcolo = 0;
    w.progettoBarre = 1;
    double nVisto = 0;
    const int risultato = eseguiCalcoloVisualizzatore(w, [&](CalcSl& c) {
        nVisto = c.sollSlu->n[0];  // converted: N negative in compression
        return 42;
    });
    EXPECT_EQ(risultato, 42);
    EXPECT_EQ(metodoCalcolo, 1);
    EXPECT_EQ(w.progettoBarre, 0);
    EXPECT_EQ(nVisto, -10000.0);
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult2.ris"));
    EXPECT_EQ(w.sollSlu->n[0], 10000.0);
    EXPECT_EQ(w.sollRare->mx[0], 4000.0);  // the serviceability sets are not converted
}

}  // namespace

namespace {

// A window whose report writer is real: the calculation command writes
// "Relaz.rtf" through it.
double fcdDelLavoro(Quarvo2Base& w) {
    return w.materialeLavoro() ? w.materialeLavoro()->fcd : 0.0;
}

// Jobs are opened through the real open, one after the other in one program:
// the material of a code-0 job opened after a code-2 job takes the code-0
// values when it is calculated (the default material used to keep the values
// of the code in force when the archive was made, 6.7 % too high in fcd).
TEST_F(Calcoli, Code0JobOpenedAfterACode2JobComputesCode0Values) {
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    w.datiOpzioni->norma = kNormaNTC2008;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    r.risposte = {Id::Yes, Id::No};  // keep gammaC 1.5 if asked; no results window
    ASSERT_EQ(eseguiCalcolo(w), 1);
    const double fck = w.materialeLavoro()->fck;
    EXPECT_NEAR(fcdDelLavoro(w), 0.85 * fck / 1.5, 1e-9);

    // The same job saved under code 0 and opened again.
    w.datiOpzioni->norma = kNormaDM96;
    FinestraCalcolo l;
    ASSERT_TRUE(salvaERiapri(l));
    ASSERT_EQ(l.codiceNormativa(), kNormaDM96);
    r.boxes.clear();
    r.risposte = {Id::Yes, Id::No};  // gammaC 1.5 under code 0: go on (the code's 1.6 is used)
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_TRUE(r.mostrata(10423));
    const Materiale& m = *l.materialeLavoro();
    EXPECT_NEAR(m.fcd, m.fck / 1.6, 1e-9);  // D.M. 9/1/1996: gammaC 1.6
    EXPECT_NEAR(m.f2, 0.85 * m.fck / 1.6, 1e-9);
}

// On the real road (job saved, opened, calculated, results files read back):
// a factor below 0.001 is stored and failing while the other combination keeps
// its result, and no "not converging" message discards the run.
TEST_F(Calcoli, FactorBelowOneThousandthIsStoredOnTheRealRoad) {
    aggiungiCombinazione(*w.sollSlu, 0, 5.0e7, 0);  // 50 000 t*m: factor about 0.0002
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    FinestraCalcolo l;
    ASSERT_TRUE(salvaERiapri(l));
    l.metodoSL = 1;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_FALSE(r.mostrata(kChiaveEquilibrioImpossibile));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_LT(risultati.fattSicurezza, 0.001);
    EXPECT_GT(risultati.fattSicurezza, 0.0);
    EXPECT_EQ(risultati.combFless, 1);
    EXPECT_EQ(risultati.esitoTensioni, 0);
    ASSERT_TRUE(risultati.leggiVettori(l.cartellaLavoro));
    EXPECT_DOUBLE_EQ(risultati.sicComb[0], risultati.fattSicurezza);
    EXPECT_GT(risultati.sicComb[1], 1.0);
}

// A combination without a resisting point is said by its number (20157) and
// the run still writes its results, that combination without a factor.
TEST_F(Calcoli, UnsolvedCombinationIsSaidByItsNumber) {
    w.ferri->numFerri = 0;  // plain concrete: no resistance to bending without N
    aggiungiCombinazione(*w.sollSlu, 20000, 100, 0);
    aggiungiCombinazione(*w.sollSlu, 0, 1000, 0);
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_TRUE(r.mostrata(kChiaveEquilibrioImpossibile));
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(risultati.esitoTensioni, 0);
    ASSERT_TRUE(risultati.leggiVettori(w.cartellaLavoro));
    EXPECT_DOUBLE_EQ(risultati.sicComb[1], -100000.0);
}

// The viewers' entry does not build the limit-state object without the material.
TEST_F(Calcoli, ViewerRunnerRefusesAMissingMaterial) {
    aggiungiCombinazione(*w.sollSlu, 10000, 5000, 0);
    w.datiMate->nomeMateriale = "nessuno";
    bool eseguito = false;
    EXPECT_EQ(eseguiCalcoloVisualizzatore(w, [&](CalcSl&) {
                  eseguito = true;
                  return 1;
              }),
              -1);
    EXPECT_FALSE(eseguito);
    EXPECT_TRUE(r.mostrata(10386));
}

}  // namespace

namespace {

// A results file that cannot be written is said (a folder in its place:
// 32268) and the run stops there: no report and no "Calcoli eseguiti", which
// the same job gets once the file can be written.
TEST_F(Calcoli, ResultsFileThatCannotBeWrittenEndsTheRunWithItsMessage) {
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    fs::create_directories(w.cartellaLavoro + "risult.ris/occupato");
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(r.mostrata(kChiaveNonFileAlPosto));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "Relaz.rtf"));

    fs::remove_all(w.cartellaLavoro + "risult.ris");
    r.boxes.clear();
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(10317));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Relaz.rtf"));
}

// A folder in place of the record that ties the results to the job
// ("risult.imp"): the run's results are never read as the job's, and the
// run says so, naming the file and what stands there, instead of ending
// without a box. The folder gone, the next run writes and offers them.
TEST_F(Calcoli, ARecordOfTheResultsThatCannotBeWrittenIsSaid) {
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    fs::create_directories(w.cartellaLavoro + "risult.imp/occupato");
    ASSERT_EQ(eseguiCalcolo(w), 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, kChiaveNonFileAlPosto);
    EXPECT_NE(r.boxes[0].testo.find(w.cartellaLavoro + "risult.imp"), std::string::npos) << r.boxes[0].testo;
    EXPECT_NE(r.boxes[0].testo.find("una cartella"), std::string::npos) << r.boxes[0].testo;
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "Relaz.rtf"));

    fs::remove_all(w.cartellaLavoro + "risult.imp");
    r.boxes.clear();
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveNonFileAlPosto));
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Relaz.rtf"));
}

// The per-combination file that cannot be written is said with its path.
TEST_F(Calcoli, VectorsFileThatCannotBeWrittenIsSaid) {
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    fs::create_directories(w.cartellaLavoro + "VettRisult.ris/occupato");
    ASSERT_EQ(eseguiCalcolo(w), 1);
    ASSERT_TRUE(r.mostrata(kChiaveNonFileAlPosto));
    bool conPercorso = false;
    for (const auto& b : r.boxes)
        conPercorso = conPercorso ||
                      (b.chiave == kChiaveNonFileAlPosto && b.testo.find("VettRisult.ris") != std::string::npos);
    EXPECT_TRUE(conPercorso);
}

}  // namespace

namespace {

// The job of one combination on the real road: saved, opened through the
// program's open command, calculated, and the results files read back. The
// per-combination file holds that one combination (4 + 293 bytes), the
// results record its governing values, and the report is written.
TEST_F(Calcoli, OneCombinationThroughTheRealOpen) {
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());

    FinestraCalcolo l;
    l.cartellaProgramma = t.percorso();
    l.creaOggettiLavoro();
    l.inizializzaLavoro();
    const std::string file = w.fileLavoro;
    l.apriLavoro(&file);
    ASSERT_EQ(l.fileLavoro, w.fileLavoro);
    ASSERT_EQ(l.sollSlu->numComb, 1);
    l.metodoSL = 1;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(r.mostrata(10317));

    EXPECT_EQ(fs::file_size(l.cartellaLavoro + "VettRisult.ris"), 4u + 293u);
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(risultati.metodo, 1);
    EXPECT_EQ(risultati.combFless, 1);
    EXPECT_GT(risultati.fattSicurezza, 1.0);
    ASSERT_TRUE(risultati.leggiVettori(l.cartellaLavoro));
    EXPECT_EQ(risultati.nComb, 1);
    ASSERT_EQ(risultati.sicComb.size(), 1u);
    EXPECT_DOUBLE_EQ(risultati.sicComb[0], risultati.fattSicurezza);
    EXPECT_DOUBLE_EQ(risultati.nSComb[0], -20000.0);  // the engine's convention
    EXPECT_TRUE(fs::exists(l.cartellaLavoro + "Relaz.rtf"));
    EXPECT_EQ(l.sollSlu->n[0], 20000.0);  // the loads as the user gave them
}

}  // namespace

// Loads at the limit the loads window and the checks before a calculation
// take, saved and read back: verified and designed, by limit states and by
// allowable stresses, the moment moved by the shear, every part of the
// report; on the beam and on the beam enlarged 20 and 200 times (6 x 10 m,
// and 60 x 100 m, the largest a dimension may be). The run ends with its
// results and no internal-error box: the lengths of vectors the guarded
// routines refuse beyond a component of 1e12 (the moments go in kg*cm, and
// a section's resisting moments and the moments moved by the shear pass it
// on large sections) gave a length of 0, and with it R/S.
TEST_F(Calcoli, LoadsAtTheirLimitRunWithoutAnInternalError) {
    const double a = kLimiteAzione;
    const PuntoSez barre[] = {{-11, -21}, {0, -21}, {11, -21}, {-11, 21}, {0, 21}, {11, 21}, {-11, 0}, {11, 0}};
    for (const double scala : {1.0, 20.0, 200.0})
        for (const int progetto : {0, 1})
            for (const int metodo : {1, 0})
                for (const double n : {0.0, a, -a}) {
                    SCOPED_TRACE(testing::Message() << "scale " << scala << ", design " << progetto << ", method "
                                                    << metodo << ", N " << n);
                    w.formaSez->base = 30.0 * scala;
                    w.formaSez->altezza = 50.0 * scala;
                    generaRettangolo(*w.formaSez);
                    for (std::size_t i = 0; i < 8; ++i)
                        w.ferri->posizioni[i] = {barre[i].x * scala, barre[i].y * scala};
                    w.sollSlu->numComb = 0;
                    aggiungiCombinazione(*w.sollSlu, n, a, -a, a, -a, a);
                    w.sollSlu->conTaglio = 1;
                    w.datiOpzioni->flagTrasDiag = 1;
                    w.partiRelazione.fill(1);
                    FinestraCalcolo l;
                    ASSERT_TRUE(salvaERiapri(l));
                    metodoCalcolo = metodo;
                    l.progettoBarre = progetto;
                    l.partiRelazione.fill(1);
                    r.erroriInterni.clear();
                    r.boxes.clear();
                    EXPECT_EQ(eseguiCalcolo(l), 1);
                    for (const auto& e : r.erroriInterni) ADD_FAILURE() << e.testo;
                    // A verification has its results; a design that finds no
                    // bars for such loads says why (not only "Calcoli
                    // eseguiti") and leaves none.
                    RisulSez2 ris;
                    const bool risultati = ris.caricaDef(l.cartellaLavoro, "risult", "ris") == 1;
                    if (progetto == 0) { EXPECT_TRUE(risultati); }
                    const bool detto = std::any_of(r.boxes.begin(), r.boxes.end(), [](const auto& b) {
                        return b.chiave != kChiaveVediRisultati;
                    });
                    if (!risultati) { EXPECT_TRUE(detto); }
                }
}
