#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "drawings/EsecSez.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/BarreUguali.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

// A verification whose web struts fail in one combination stops there: the
// combinations after it are never verified. On the user's road (the job
// saved and opened through the job reader, the calculation command, the
// results files and the report read back, the report written again by a
// program that opened the job afresh) they are said not verified, with the
// actions that act on them and no factor, and the report still says what the
// run did after its loop and gives its verdict.
//
// The beam "Trave" (30 x 50, eight bars of 16 mm 4 cm from the faces, C25/30,
// NTC 2018) under four ultimate combinations (kg, kg m, compression positive):
//   1: N 20 000, Mx 5 000, Ty 8 000
//   2: N 190 000, Mx 1 000, Ty 15 000
//   3: N 10 000, Mx 8 000, Ty 5 000
//   4: N 0, Mx -6 000, My 1 500
// Combination 2, NTC 2018 [4.1.28] and [4.1.22]: sigma cp = 190 000 / 1 500 =
// 126.67 kg/cm2 = 0.8977 fcd (fcd = 0.85 x 249 / 1.5 = 141.1 kg/cm2), alpha c
// = 2.5 (1 - 0.8977) = 0.2557; VRcd is largest at cot theta = 1: 0.9 x 46 x 30
// x 0.2557 x 0.5 x 141.1 x 0.5 = 11 204 kg < 15 000 kg. No stirrups save it:
// the loop stops at combination 2, combinations 3 and 4 are not verified.
// The summary prints MSxi with the sign of the principal axes, opposite to the
// Mx given here (as for every row).

namespace {

constexpr const char* kInterrotto =
    "Calcolo interrotto alla comb. n.ro 2: verifica a taglio, SEZIONE NON ADATTA";
constexpr const char* kNonEseguite = "Comb. n.ro 3 - 4: verifiche SLU non eseguite";
// "Risultati mancanti. Eseguire i calcoli." (the drawing without results).
constexpr int kChiaveRisultatiMancanti = 10343;
constexpr const char* kRosso =
    "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU";

class StradaCalcoloInterrotto : public ::testing::Test {
  protected:
    void SetUp() override {
        metodo = metodoCalcolo;
        metodoCalcolo = 1;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = kNormaNTC2018;
        w.datiOpzioni->tipoAnalisi = 0;
        DatiSoll& s = *w.sollSlu;
        const double carichi[4][4] = {
            {20000, 5000, 0, 8000}, {190000, 1000, 0, 15000}, {10000, 8000, 0, 5000}, {0, -6000, 1500, 0}};
        s.numComb = 4;
        for (std::size_t i = 0; i < 4; ++i) {
            s.n[i] = carichi[i][0];
            s.mx[i] = carichi[i][1];
            s.my[i] = carichi[i][2];
            s.tx[i] = 0;
            s.ty[i] = carichi[i][3];
            s.mt[i] = 0;
        }
        // One combination of each serviceability kind, checked after the loop.
        for (DatiSoll* e : {w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get()}) {
            e->numComb = 1;
            e->n[0] = 30000;
            e->mx[0] = 4000;
            e->my[0] = 0;
        }
    }
    void TearDown() override { metodoCalcolo = metodo; }

    // Saves w, opens it in l and runs the calculation command with every
    // report part (and, with dxf, the drawing's DXF asked for).
    void esegui(int progetto, bool dxf = false) {
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        l.datiCad->creaSempreDxf = dxf ? 1 : 0;
        l.metodoSL = w.metodoSL;
        l.progettoBarre = progetto;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
    }
    // The same, then reads the results file, the vectors and the report.
    void calcola(int progetto) {
        ASSERT_NO_FATAL_FAILURE(esegui(progetto));
        leggi(l.cartellaLavoro);
    }
    void leggi(const std::string& cartella) {
        ris = RisulSez2{};
        ASSERT_EQ(ris.caricaDef(cartella, "risult", "ris"), 1);
        ASSERT_TRUE(ris.leggiVettori(cartella));
        testo = testoRelazione(cartella + "Relaz.rtf");
        celle = celleRtf(leggiTestoFile(cartella + "Relaz.rtf"));
    }
    bool contiene(const std::string& s) const { return testo.find(s) != std::string::npos; }
    // The 12 cells of combination comb in the summary of the combinations.
    std::vector<std::string> rigaRiepilogo(int comb) const {
        const auto titolo = std::find(celle.begin(), celle.end(), "sic.");
        if (titolo == celle.end() || titolo - celle.begin() < 9) return {};
        // The header and unit rows of 12 cells each, then one row per combination.
        const auto riga = titolo - 9 + 24 + 12 * (comb - 1);
        if (celle.end() - riga < 12) return {};
        return {riga, riga + 12};
    }

    const ImpostaUnita unita{kUnitaTecniche, 0, 0};
    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    Quarvo2Base l;
    RisulSez2 ris;
    std::string testo;
    std::vector<std::string> celle;
};

}  // namespace

// The stop is stored with the results, the unreached rows keep their actions,
// the summary says them not verified with no factor, and the limit-state
// part goes on to the serviceability checks and the verdict.
TEST_F(StradaCalcoloInterrotto, TheCombinationsAfterTheStopAreSaidNotVerified) {
    calcola(0);
    ASSERT_EQ(ris.esitoTaglio, -3);
    EXPECT_EQ(ris.combInterruzione(), 2);
    EXPECT_FALSE(ris.combNonRaggiunta(1));
    EXPECT_TRUE(ris.combNonRaggiunta(2));
    EXPECT_TRUE(ris.combNonRaggiunta(3));
    // The actions of combination 3 as the engine takes them (N negative in
    // compression, kg and kg cm): the centred rectangle's principal axes are
    // the reference axes.
    ASSERT_GE(ris.nSComb.size(), 4u);
    EXPECT_DOUBLE_EQ(ris.nSComb[2], -10000.0);
    EXPECT_DOUBLE_EQ(std::fabs(ris.mxiSComb[2]), 800000.0);
    EXPECT_DOUBLE_EQ(std::fabs(ris.myiSComb[3]), 150000.0);

    // The summary: rows 3 and 4 with their actions, nothing found, "I"; red close.
    for (int comb : {3, 4}) {
        SCOPED_TRACE(comb);
        const std::vector<std::string> riga = rigaRiepilogo(comb);
        ASSERT_EQ(riga.size(), 12u) << testo;
        EXPECT_EQ(riga[0], std::to_string(comb));
        for (std::size_t k = 4; k <= 9; ++k) EXPECT_EQ(riga[k], "--") << k;
        EXPECT_EQ(riga[10], "-");
        EXPECT_EQ(riga[11], "I");
    }
    EXPECT_EQ(rigaRiepilogo(3)[1], "10000");
    EXPECT_EQ(rigaRiepilogo(3)[2], "-8000");
    EXPECT_EQ(rigaRiepilogo(4)[1], "0");
    EXPECT_EQ(rigaRiepilogo(4)[2], "6000");
    EXPECT_EQ(rigaRiepilogo(4)[3], "1500");
    EXPECT_NE(std::find(celle.begin(), celle.end(), kRosso), celle.end());
    EXPECT_TRUE(contiene(
        "con una I se non \xE8 stata verificata perch\xE9 il calcolo si \xE8 interrotto alla comb. n.ro 2"))
        << testo;

    // The limit-state part: the failed struts, then what the run did after
    // its loop, the stop said once in the part and once under the summary,
    // the negative verdict and the strain tables.
    const auto primaTaglio = testo.find("*** SEZIONE NON ADATTA ***");
    ASSERT_NE(primaTaglio, std::string::npos) << testo;
    const auto sle = testo.find("VERIFICHE S.L.E.: TENSIONI");
    EXPECT_NE(sle, std::string::npos) << testo;
    EXPECT_GT(sle, primaTaglio);
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
    EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE"));
    EXPECT_TRUE(contiene("VERTICI SEZIONE:"));
    std::size_t volte = 0;
    for (auto p = testo.find(kInterrotto); p != std::string::npos; p = testo.find(kInterrotto, p + 1))
        ++volte;
    EXPECT_EQ(volte, 2u) << testo;
    EXPECT_TRUE(contiene(kNonEseguite));
}

// The unreached rows show the actions the same combinations show when the
// loop reaches them: the same job with combination 2's shear at 5 000 kg,
// which its struts carry, verifies all four.
TEST_F(StradaCalcoloInterrotto, TheUnreachedRowsShowTheActionsTheCombinationsHave) {
    calcola(0);
    ASSERT_EQ(ris.combInterruzione(), 2);
    const std::vector<std::string> ferma3 = rigaRiepilogo(3), ferma4 = rigaRiepilogo(4);
    const std::vector<double> n = ris.nSComb, mx = ris.mxiSComb, my = ris.myiSComb;
    w.sollSlu->ty[1] = 5000;
    calcola(0);
    ASSERT_EQ(ris.combInterruzione(), 0);
    EXPECT_FALSE(contiene(kInterrotto));
    for (std::size_t i : {2u, 3u}) {
        EXPECT_DOUBLE_EQ(n[i], ris.nSComb[i]) << i;
        EXPECT_DOUBLE_EQ(mx[i], ris.mxiSComb[i]) << i;
        EXPECT_DOUBLE_EQ(my[i], ris.myiSComb[i]) << i;
    }
    const std::vector<std::string> raggiunta3 = rigaRiepilogo(3), raggiunta4 = rigaRiepilogo(4);
    ASSERT_EQ(raggiunta3.size(), 12u);
    ASSERT_EQ(raggiunta4.size(), 12u);
    ASSERT_EQ(ferma3.size(), 12u);
    ASSERT_EQ(ferma4.size(), 12u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ferma3[k], raggiunta3[k]) << k;
        EXPECT_EQ(ferma4[k], raggiunta4[k]) << k;
    }
    EXPECT_NE(raggiunta3[9], "--");  // verified: a factor
}

// The mark survives the results files: a program that opens the job afresh
// writes the same report from the stored results, and the results window's
// source (the report writer's lists) names the stop.
TEST_F(StradaCalcoloInterrotto, TheStopIsReadBackFromTheStoredResults) {
    calcola(0);
    const std::string primo = leggiTestoFile(l.cartellaLavoro + "Relaz.rtf");
    Quarvo2Base riaperto;
    ASSERT_EQ(riapriLavoro(w, riaperto), 1);
    riaperto.partiRelazione.fill(1);
    ASSERT_TRUE(riaperto.outSez->outRelazione(0));
    leggi(riaperto.cartellaLavoro);
    EXPECT_EQ(ris.combInterruzione(), 2);
    EXPECT_EQ(leggiTestoFile(riaperto.cartellaLavoro + "Relaz.rtf"), primo);
    EXPECT_TRUE(contiene(kInterrotto));
    EXPECT_EQ(riaperto.outSez->testiInterruzione(), (std::vector<std::string>{kInterrotto, kNonEseguite}));
}

// The design of the bars stops at the same struts ("SEZIONE NON ADATTA"):
// the section must be resized and no bars can serve it. The design has
// failed: the boxes say why and that it was given up, no results are
// written, the job keeps its eight bars; the construction drawing (bars
// and, the stirrups never designed, none of them) is neither written to the
// DXF nor offered: the drawing command says the results are missing, as
// before any calculation.
TEST_F(StradaCalcoloInterrotto, TheDesignStoppedAtTheStrutsLeavesNothingToDraw) {
    ASSERT_NO_FATAL_FAILURE(esegui(1, true));
    EXPECT_TRUE(r.mostrata(kChiaveInadattaTaglio));
    EXPECT_TRUE(r.mostrata(kChiaveProgettoAnnullato));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    RisulSez2 letti;
    EXPECT_NE(letti.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + "Relaz.rtf"));
    EXPECT_TRUE(stesseBarre(*l.ferri, *w.ferri));
    r.boxes.clear();
    EXPECT_EQ(l.esecSez->esegui(), 0);
    EXPECT_TRUE(r.mostrata(kChiaveRisultatiMancanti));
}

// The minimum eccentricities are checked over the combinations the loop
// reached: combinations 3 and 4, never checked, are never named as the least
// eccentric (a row left empty would read as an eccentricity of 0 cm).
TEST_F(StradaCalcoloInterrotto, TheEccentricitiesNameOnlyReachedCombinations) {
    w.datiOpzioni->verifEcc = 1;
    w.datiOpzioni->verifEccSoloPil = 0;
    calcola(0);
    ASSERT_EQ(ris.combInterruzione(), 2);
    ASSERT_EQ(ris.conVerificaEcc, 1);
    EXPECT_TRUE(contiene("Verifiche eccentricit\xE0 lungo direzioni principali d'inerzia")) << testo;
    for (const char* nome : {"comb. 3  ecc", "comb. 4  ecc"}) EXPECT_FALSE(contiene(nome)) << nome << testo;
    EXPECT_TRUE(contiene("comb. 2  eccxi=MyiS/NS:") || contiene("comb. 1  eccxi=MyiS/NS:")) << testo;
}

// A combination beyond the axial limits gets no bending factor and no shear
// check; the others are checked. Combination 2 at N 400 000 kg exceeds NRd
// of the beam (fcd Ac + fyd As = 141.1 x 1 500 + 3 913 x 16.08 = 274 600 kg):
// type "C" in the summary, no shear check, and the report says so naming it,
// once in the checks (the summary of the ultimate combinations lists it
// again, as every ultimate check not performed); combination 1's shear is
// checked and never said not performed, nor is the shear as a whole.
TEST_F(StradaCalcoloInterrotto, TheShearOfACombinationBeyondTheAxialLimitIsSaidNotPerformed) {
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 400000;
    calcola(0);
    ASSERT_GE(ris.tipoVerificaComb.size(), 2u);
    EXPECT_EQ(ris.tipoVerificaComb[1], 3);
    EXPECT_EQ(ris.esitoNMax, 0);
    EXPECT_EQ(ris.combTaglio, 1);
    EXPECT_EQ(ris.combInterruzione(), 0);
    EXPECT_TRUE(contiene("VERIFICHE TAGLIO comb. n.ro: 1;")) << testo;
    EXPECT_EQ(rigaRiepilogo(2).at(10), "C");
    const auto conta = [](const std::string& in, const std::string& riga) {
        std::size_t volte = 0;
        for (auto p = in.find(riga); p != std::string::npos; p = in.find(riga, p + 1)) ++volte;
        return volte;
    };
    const std::string riga =
        "SLU Taglio (comb. n.ro 2, sforzo normale oltre i limiti della sezione): verifica non eseguita";
    const auto riepilogo = testo.find("Fattore di sicurezza SLU per sforzo normale e flessione per tutte");
    ASSERT_NE(riepilogo, std::string::npos) << testo;
    EXPECT_EQ(conta(testo.substr(0, riepilogo), riga), 1u) << testo;
    EXPECT_EQ(conta(testo, riga), 2u) << testo;
    EXPECT_FALSE(contiene("comb. n.ro 1, sforzo normale oltre")) << testo;
    EXPECT_FALSE(contiene("SLU Taglio: verifica non eseguita")) << testo;
    EXPECT_FALSE(contiene("Torsione (comb.")) << testo;
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE")) << testo;

    // With a torsion in both combinations (kg m; combination 1's above the
    // fifth of TRcd, 3 822 kg m, below which it would be neglected):
    // combination 2's torsion and interaction are said not performed too,
    // combination 1's checked.
    s.conTorsione = 1;
    s.mt[0] = 1500;
    s.mt[1] = 300;
    calcola(0);
    EXPECT_EQ(ris.combTorsione, 1) << testo;
    const std::string prima = testo.substr(0, testo.find("Fattore di sicurezza SLU per sforzo normale e flessione per tutte"));
    for (const char* nome : {"SLU Taglio", "Torsione", "SLU Taglio+Tors"}) {
        SCOPED_TRACE(nome);
        const std::string suo =
            std::string(nome) + " (comb. n.ro 2, sforzo normale oltre i limiti della sezione): verifica non eseguita";
        EXPECT_EQ(conta(prima, suo), 1u) << testo;
        EXPECT_EQ(conta(testo, std::string(nome) + ": verifica non eseguita"), 0u) << testo;
    }
    EXPECT_FALSE(contiene("comb. n.ro 1, sforzo normale oltre")) << testo;
}
