/*
 * Tests the section report writer `OutSezRtfS`, from writing the RTF report to the overall outcome
 * flags and the list of checks not performed. `RelazioneProva` replaces each report part with one
 * that writes only its own name. The text read back from the saved file therefore shows which
 * parts ran, and in what order, under each set of switches, method and code. Most cases save a
 * results record through `RisulSez2::salvaDef` and register it with `registraRisultatiProva`
 * before they build the writer. They then call `outRelazione`, `vediRelazione`, or
 * `caricaRisultati` followed by `esitoVerifiche`. Messages are caught by the test responder and
 * checked by their numeric key.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/RisulSez2.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/FinestraDesktop.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/TestEnv.h"
#include "tests/support/RisultatiProva.h"

namespace {

using FinestraProva = FinestraDesktop;

// A report writer whose parts write their own names, so the order and the
// gates of the parts can be read in the saved file.
struct RelazioneProva : OutSezRtfS {
    // The writer gets pointers to the window's view mode and editor type, not copies of their
    // values, so later changes to `q.tipoEditor` reach an already built writer, as the editor test
    // relies on.
    explicit RelazioneProva(FinestraProva& q)
        : OutSezRtfS(q.lavoro, &q, &q, q.esecSez.get(), &q.modoVista, &q.tipoEditor) {}
    // Each override writes its bare name, so a full limit-state report reads back as
    // "titolo;dati;masse;…", one run per part.
    void parteTitolo(FileRtf& f) override { f.scrivi(1, "titolo"); }
    void parteDati(FileRtf& f) override { f.scrivi(1, "dati"); }
    void parteMasse(FileRtf& f) override { f.scrivi(1, "masse"); }
    void parteCombinazioni(FileRtf& f) override { f.scrivi(1, "combinazioni"); }
    void parteVerifiche(FileRtf& f) override { f.scrivi(1, "verifiche"); }
    void outRelSl(FileRtf& f) override { f.scrivi(1, "sl"); }
    void outRelTa(FileRtf& f) override { f.scrivi(1, "ta"); }
    void parteIntersezioni(FileRtf& f) override { f.scrivi(1, "intersezioni"); }
    void riepilogoSlu(FileRtf& f) override { f.scrivi(1, "riepilogo"); }
    void riepilogoSluAci(FileRtf& f) override { f.scrivi(1, "riepilogoAci"); }
};

class OutSezRtfSTest : public ::testing::Test {
  protected:
    // The program folder is set before `creaOggettiLavoro`. The work folder ends in a slash so
    // file names such as "Relaz.rtf" can be appended directly. `fill(1)` turns on all nine report
    // switches, and editor type 2 makes `vediRelazione` record the opened path in `q.aperti`.
    void SetUp() override {
        q.cartellaProgramma = cartella.percorso();
        q.creaOggettiLavoro();
        q.cartellaLavoro = cartella.file("lavoro.lav/");
        std::filesystem::create_directories(q.cartellaLavoro);
        q.partiRelazione.fill(1);
        q.tipoEditor = 2;
        q.percorsoEditor.clear();
    }
    // Saves a results record with one combination under the names "risult"/"ris". The vectors file
    // is written only on request, which is how the missing-summary case is produced. `ASSERT_TRUE`
    // here returns only from this helper.
    void salvaRisultati(int metodo, bool conVettori) {
        RisulSez2 r;
        r.metodo = metodo;
        r.nComb = 1;
        ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
        if (conVettori) r.scriviVettori(q.cartellaLavoro);
    }
    // Parses the RTF runs, trims their leading spaces, drops runs made only of spaces, and ends
    // each run with ';'. For example, runs "  titolo", " " and "dati" give "titolo;dati;".
    std::string testoRelazione(const std::string& nome) {
        const auto b = leggiByteFile(q.cartellaLavoro + nome);
        std::string t;
        for (const auto& run : leggiRtf(std::string(b.begin(), b.end())).run)
            if (const auto inizio = run.testo.find_first_not_of(' '); inizio != std::string::npos)
                t += run.testo.substr(inizio) + ";";
        return t;
    }

    // Members are built in declaration order, so the temporary folder exists before the window and
    // is destroyed after it.
    TestCartella cartella;
    RisponditoreTest risponditore;
    FinestraProva q;
};

}  // namespace

// `SetUp` saves no results record, so `outRelazione` returns 0 and shows message 10343. No report
// file appears, and viewing then opens nothing.
TEST_F(OutSezRtfSTest, MissingResultsWriteNothing) {
    ASSERT_TRUE(registraRisultatiProva(q));
    RelazioneProva rel(q);
    EXPECT_EQ(rel.outRelazione(0), 0);
    EXPECT_TRUE(risponditore.mostrata(10343));
    EXPECT_FALSE(esisteFile(q.cartellaLavoro + "Relaz.rtf"));
    rel.vediRelazione();
    EXPECT_TRUE(q.aperti.empty());
}

TEST_F(OutSezRtfSTest, ReportPartsFollowTheSwitches) {
    struct Caso {
        const char* nome;
        std::array<unsigned char, 9> parti;
        int metodo;
        bool vettori;
        int norma;
        const char* atteso;
    };
    // The switch positions exercised here are as follows. Position 0 gives the title, 1 the data,
    // 3 the checks together with the method's stress part, and 7 the summary. Positions 2, 4, 5, 6
    // and 8 are on or off together in every case, so these cases do not single out their parts.
    // The masses are written in every case.
    const Caso casi[] = {
        {"all parts, limit states",
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         1,
         true,
         3,
         "titolo;dati;masse;combinazioni;verifiche;sl;intersezioni;riepilogo;"},
        {"every switch off: the masses alone", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, 3, "masse;"},
        {"allowable stresses: no summary",
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         0,
         true,
         0,
         "titolo;dati;masse;combinazioni;verifiche;ta;intersezioni;"},
        // The summary asked for and not written is said where it stands.
        {"no vectors file: the summary said missing",
         {0, 0, 0, 1, 0, 0, 0, 1, 0},
         1,
         false,
         3,
         "masse;verifiche;sl;Riepilogo SLU di tutte le combinazioni non scritto: il file VettRisult.ris manca nella "
         "cartella del lavoro. Eseguire di nuovo i calcoli.;"},
        {"American family summary", {0, 0, 0, 0, 0, 0, 0, 1, 0}, 1, true, 108, "masse;riepilogoAci;"},
        {"vertex, bar and serviceability switches add no part of their own",
         {0, 0, 0, 0, 1, 1, 0, 0, 1},
         1,
         true,
         3,
         "masse;"},
    };
    // Each case runs against the same work folder, so the vectors file is removed first. Otherwise
    // a previous case's file would hide the missing-summary case.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::filesystem::remove(q.cartellaLavoro + "VettRisult.ris");
        salvaRisultati(c.metodo, c.vettori);
        q.partiRelazione = c.parti;
        // With `norma` 108 the summary switch yields `riepilogoSluAci` instead of `riepilogoSlu`.
        q.datiOpzioni->norma = c.norma;
        ASSERT_TRUE(registraRisultatiProva(q));
        RelazioneProva rel(q);
        EXPECT_EQ(rel.outRelazione(0), 1);
        EXPECT_EQ(testoRelazione("Relaz.rtf"), c.atteso);
        // Only that report says, after it, what it lacks.
        EXPECT_EQ(risponditore.mostrata(32459), !c.vettori && c.metodo == 1 && c.parti[7] != 0);
        // Clears the recorded boxes so the next case's `mostrata(32459)` sees only its own
        // messages.
        risponditore.boxes.clear();
    }
}

// Argument 1 writes "Ris.rtf" and argument 0 writes "Relaz.rtf". The two files must be byte for
// byte equal, and `percorsoRelazione(1)` must name the first.
TEST_F(OutSezRtfSTest, ResultsDocumentEqualsTheCalculationReport) {
    salvaRisultati(1, true);
    ASSERT_TRUE(registraRisultatiProva(q));
    RelazioneProva rel(q);
    ASSERT_EQ(rel.outRelazione(1), 1);
    ASSERT_EQ(rel.outRelazione(0), 1);
    EXPECT_EQ(leggiByteFile(q.cartellaLavoro + "Ris.rtf"), leggiByteFile(q.cartellaLavoro + "Relaz.rtf"));
    EXPECT_EQ(rel.percorsoRelazione(1), q.cartellaLavoro + "Ris.rtf");
}

TEST_F(OutSezRtfSTest, UnwritableReportGivesFailure) {
    salvaRisultati(1, true);
    // A directory with the report's name cannot be opened as a file. `outRelazione` then returns 0
    // and shows 32268, and `vediRelazione` opens nothing.
    std::filesystem::create_directory(q.cartellaLavoro + "Relaz.rtf");  // a folder stands in the way
    ASSERT_TRUE(registraRisultatiProva(q));
    RelazioneProva rel(q);
    EXPECT_EQ(rel.outRelazione(0), 0);
    ASSERT_TRUE(risponditore.mostrata(32268));  // a folder in the report's place, said as such
    rel.vediRelazione();
    EXPECT_TRUE(q.aperti.empty());
}

// Editor type 2 records the path in `q.aperti`. Type 3 instead calls `apriEditorRelazione` with
// the path and modal set to true, leaving `q.aperti` at its single earlier entry.
TEST_F(OutSezRtfSTest, ViewReportOpensTheFileInTheChosenEditor) {
    salvaRisultati(1, true);
    ASSERT_TRUE(registraRisultatiProva(q));
    RelazioneProva rel(q);
    rel.vediRelazione();
    EXPECT_EQ(q.aperti, (std::vector<std::string>{q.cartellaLavoro + "Relaz.rtf"}));
    q.tipoEditor = 3;
    std::vector<std::pair<std::string, bool>> interni;
    rel.apriEditorRelazione = [&](const std::string& p, bool modale) { interni.emplace_back(p, modale); };
    rel.vediRelazione();
    EXPECT_EQ(interni, (std::vector<std::pair<std::string, bool>>{{q.cartellaLavoro + "Relaz.rtf", true}}));
    EXPECT_EQ(q.aperti.size(), 1u);
}

namespace {

// Every outcome of the record set to satisfied or failed.
void impostaEsiti(RisulSez2& r, bool ok) {
    // Most outcomes use 1 for satisfied and 0 for failed.
    for (std::int32_t* e :
         {&r.esitoTensioni, &r.esitoArmLong, &r.esitoDiamStaffe, &r.esitoNMax, &r.esitoNTrazione,
          &r.esitoSforzoSismico, &r.esitoTranciamento, &r.esitoArmInfTaglio, &r.esitoDuttilita,
          &r.esitoCompCentrata, &r.esitoSleClsRara, &r.esitoSleClsQp, &r.esitoSleAccRara, &r.esitoFessRara,
          &r.esitoFessQp, &r.esitoFessFreq, &r.esitoTaglioSenzaArm})
        *e = ok ? 1 : 0;
    // The shear and torsion outcome codes use -3 for failure rather than 0. This lets a case set
    // the shear code to -2 separately.
    for (std::int32_t* e : {&r.esitoTaglio, &r.esitoTorsione, &r.esitoArmTorsione, &r.esitoTaglioTorsione})
        *e = ok ? 1 : -3;
    r.esitoInterasse = ok ? 1 : 0;
    for (std::uint8_t* b :
         {&r.esitoTaglioCiclico, &r.esitoDimPilastro, &r.esitoRappLatiPilastro, &r.eccentricitaOk,
          &r.esitoBaseTrave, &r.esitoRappTrave, &r.esitoEpsT, &r.esitoPassoStaffe})
        *b = ok ? 1 : 0;
    // With the bottom steel for shear marked as checked, its failure counts. One case clears both
    // to show that it then does not.
    r.conArmInfTaglio = 1;
}

}  // namespace

TEST_F(OutSezRtfSTest, OverallOutcomeFlags) {
    struct Caso {
        const char* nome;
        int metodo;
        bool ok;
        std::function<void(RisulSez2&)> ritocco;
        int norma;
        bool senzaArmTaglio;
        int tutte, nessuna, armLong;
    };
    // A hook that leaves the record as `impostaEsiti` set it.
    auto niente = [](RisulSez2&) {};
    // `nessuna` is 1 only in the two all-failed cases on the last line and the ninth line of this
    // table. Changing `norma` to 1, or providing shear reinforcement, turns it back to 0.
    const Caso casi[] = {
        {"limit states, all satisfied", 1, true, niente, 3, false, 1, 0, 1},
        {"edge-bar condition not met", 1, true, [](RisulSez2& r) { r.condDuttilita[2] = 0; }, 3, false, 0, 0,
         -24},
        {"two edge bars missing", 1, true, [](RisulSez2& r) { r.dueBarreBordi = 0; }, 3, false, 0, 0, -24},
        {"allowable stresses ignore the edge bars", 0, true, [](RisulSez2& r) { r.dueBarreBordi = 0; }, 0,
         false, 1, 0, 1},
        {"shear code -2 is acceptable with limit states", 1, true, [](RisulSez2& r) { r.esitoTaglio = -2; },
         3, false, 1, 0, 1},
        {"but not with allowable stresses", 0, true, [](RisulSez2& r) { r.esitoTaglio = -2; }, 0, false, 0, 0,
         1},
        {"serviceability does not count for allowable stresses", 0, true,
         [](RisulSez2& r) { r.esitoSleClsRara = 0; }, 0, false, 1, 0, 1},
        {"bottom steel for shear counts only when checked", 1, true,
         [](RisulSez2& r) { r.conArmInfTaglio = 0, r.esitoArmInfTaglio = 0; }, 3, false, 1, 0, 1},
        {"all failed, code 3, no shear reinforcement", 1, false, niente, 3, true, 0, 1, 0},
        {"all failed, code 1", 1, false, niente, 1, true, 0, 0, 0},
        {"all failed, with shear reinforcement", 1, false, niente, 2, false, 0, 0, 0},
        {"all failed but one", 1, false, [](RisulSez2& r) { r.esitoFessQp = 1; }, 3, true, 0, 0, 0},
        {"allowable stresses, all failed", 0, false, niente, 2, true, 0, 1, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RisulSez2 r;
        r.metodo = c.metodo;
        impostaEsiti(r, c.ok);
        c.ritocco(r);
        ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
        q.datiOpzioni->norma = c.norma;
        q.datiArma->nonArmaTg = c.senzaArmTaglio;
        ASSERT_TRUE(registraRisultatiProva(q));
        RelazioneProva rel(q);
        // `caricaRisultati` must return 1 before `esitoVerifiche`, which reads the loaded record
        // and the model options.
        ASSERT_EQ(rel.caricaRisultati(), 1);
        rel.esitoVerifiche();
        EXPECT_EQ(rel.tutteVerificate, c.tutte);
        EXPECT_EQ(rel.nessunaVerificata, c.nessuna);
        // Under limit states, a failed edge-bar condition rewrites the loaded `esitoArmLong` to
        // -24. Allowable stresses leave it at 1.
        EXPECT_EQ(rel.risultati->esitoArmLong, c.armLong);
        // The file keeps the stored value.
        RisulSez2 letto;
        ASSERT_EQ(letto.caricaDef(q.cartellaLavoro, "risult", "ris"), 1);
        // The rewrite happens in memory only: reading the file again still gives the value that
        // was saved.
        EXPECT_EQ(letto.esitoArmLong, c.ok ? 1 : 0);
    }
}

// The extremes follow the model's vertex and bar counts, not the record's. With `numVertici` 2,
// the third strain 7.0 is skipped, giving a maximum of 2.0 and a minimum of -3.5. With no bars,
// both steel extremes are 0.
TEST_F(OutSezRtfSTest, StressExtremes) {
    RisulSez2 r;
    r.epsVertici[0] = -3.5;
    r.epsVertici[1] = 2.0;
    r.epsVertici[2] = 7.0;  // beyond the vertices of the outline
    r.epsBarre[0] = 10.0;
    r.epsBarre[1] = -1.0;
    r.numVerticiTens = 3;
    r.numFerriTens = 2;
    ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
    q.formaSez->numVertici = 2;
    q.ferri->numFerri = 0;
    ASSERT_TRUE(registraRisultatiProva(q));
    RelazioneProva rel(q);
    ASSERT_EQ(rel.caricaRisultati(), 1);
    rel.esitoVerifiche();
    EXPECT_DOUBLE_EQ(rel.tensCMax, 2.0);
    EXPECT_DOUBLE_EQ(rel.tensCMin, -3.5);
    EXPECT_DOUBLE_EQ(rel.tensFMax, 0.0);  // no bars
    EXPECT_DOUBLE_EQ(rel.tensFMin, 0.0);
    // Raising the bar count and calling `estremiTensioni` again recomputes from the already loaded
    // strains, 10.0 and -1.0, without reloading.
    q.ferri->numFerri = 2;
    rel.estremiTensioni();
    EXPECT_DOUBLE_EQ(rel.tensFMax, 10.0);
    EXPECT_DOUBLE_EQ(rel.tensFMin, -1.0);
}

// The checks this version does not carry out, by method, code and loads:
// ductility of the older codes on a governing combination whose x/d the
// results do not hold, shear of the
// American family with any combination, torsion of the American family when
// a combination has a torque, serviceability for the Italian codes. The
// Italian shear, torsion and interaction are calculated and reported: they
// are in no list.
TEST_F(OutSezRtfSTest, ChecksNotPerformedByCodeAndLoads) {
    // `attese` holds message keys, and `nonEseguite` must equal it exactly, order included.
    struct Caso {
        const char* nome;
        int metodo, norma, combFless, numComb;
        double mt;  // kg*m, as the user gives it
        std::vector<int> attese;
        std::vector<int> riportate;  // carried out and written by the report
        double xSuD = 0.0;            // x/d of the governing combination, 0 when not computed
    };
    const Caso casi[] = {
        {"NTC 2018, bending and shear", 1, 3, 1, 1, 0.0, {21156, 21148, 21157}, {21142}},
        {"D.M. 1996 with torsion, x/d not computed", 1, 0, 1, 1, 5.0, {21133, 21156, 21148, 21157},
         {21142, 21143, 21145}},
        {"D.M. 1996 with torsion, x/d computed", 1, 0, 1, 1, 5.0, {21156, 21148, 21157},
         {21133, 21142, 21143, 21145}, 0.3},
        {"NTC 2005 without a governing combination", 1, 1, 0, 1, 0.0, {21156, 21148, 21157}, {21142}},
        {"a torque within 0.01 kg*m is not checked", 1, 2, 1, 1, 0.005, {21156, 21148, 21157}, {21142}},
        {"ACI 318-08 with torsion", 1, 108, 1, 1, -5.0, {21142, 21143}, {}},
        {"a code without shear formulas", 1, 35, 1, 1, 5.0, {21142, 21143, 21145, 21156, 21148, 21157}, {}},
        {"no combinations", 1, 3, 0, 0, 0.0, {21156, 21148, 21157}, {}},
        {"allowable stresses", 0, 0, 1, 1, 5.0, {}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RisulSez2 r;
        r.metodo = c.metodo;
        r.combFless = c.combFless;
        r.xSuD = c.xSuD;
        ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
        q.datiOpzioni->norma = c.norma;
        q.sollSlu->numComb = c.numComb;
        // Sets the torque of the first combination only. The case with 0.005 kg*m shows that a
        // value within 0.01 counts as no torque.
        q.sollSlu->mt[0] = c.mt;
        ASSERT_TRUE(registraRisultatiProva(q));
        RelazioneProva rel(q);
        ASSERT_EQ(rel.caricaRisultati(), 1);
        rel.esitoVerifiche();
        EXPECT_EQ(rel.nonEseguite, c.attese);
        // Each key the report carries out must be absent from the not-performed list.
        for (int k : c.riportate) EXPECT_FALSE(rel.nonEseguita(k)) << k;
    }
}

// The serviceability checks count as carried out when the results record
// the combinations they evaluated (or a failure): the results window and the
// report then show their outcome. Missing sets, a code without them or an environment out
// of range leave them not performed.
TEST_F(OutSezRtfSTest, ServiceabilityChecksCarriedOutByTheirResults) {
    struct Caso {
        const char* nome;
        int norma, ambiente;
        void (*imposta)(RisulSez2&);
        std::vector<int> nonEseguite, eseguite;
    };
    // Gives every serviceability set a governing combination: 2 for the rare and quasi-permanent
    // stress sets, 1 for the frequent and quasi-permanent crack sets.
    const auto tutte = [](RisulSez2& r) {
        r.combSleClsRara = r.combSleClsQp = r.combSleAccRara = 2;
        r.combFessFreq = r.combFessQp = 1;
    };
    const Caso casi[] = {
        {"every set evaluated", 3, 0, tutte, {}, {21156, 21148, 21157}},
        {"the rare set for the cracks",
         0,
         2,
         [](RisulSez2& r) {
             r.combSleClsRara = r.combSleClsQp = r.combSleAccRara = 1;
             r.combFessFreq = r.combFessRara = 1;
         },
         {},
         {21156, 21148, 21157}},
        {"no frequent combination",
         2,
         0,
         [](RisulSez2& r) {
             r.combSleClsRara = r.combSleClsQp = r.combSleAccRara = 1;
             r.combFessQp = 1;
         },
         {21157},
         {21156, 21148}},
        {"no bars: no steel stress",
         2,
         1,
         [](RisulSez2& r) {
             r.combSleClsRara = r.combSleClsQp = 1;
             r.combFessFreq = r.combFessQp = 1;
         },
         {21148},
         {21156, 21157}},
        {"failed without a governing combination",
         2,
         0,
         [](RisulSez2& r) {
             r.esitoSleClsRara = r.esitoSleAccRara = 0;
             r.esitoFessFreq = 0;
         },
         {},
         {21156, 21148, 21157}},
        {"no rare or quasi-permanent combination", 3, 0, [](RisulSez2&) {}, {21156, 21148, 21157}, {}},
        {"environment out of range", 3, 3, tutte, {21157}, {21156, 21148}},
        {"very aggressive, older code: the rare crack set is the one asked for",
         0,
         2,
         [](RisulSez2& r) {
             r.combSleClsRara = r.combSleClsQp = r.combSleAccRara = 1;
             r.combFessFreq = r.combFessQp = 1;
         },
         {21157},
         {21156, 21148}},
        {"American family", 108, 0, tutte, {}, {}},
    };
    // The serviceability keys of a list, in its order.
    const auto sle = [](const std::vector<int>& v) {
        std::vector<int> out;
        for (int k : v)
            if (k == 21156 || k == 21148 || k == 21157) out.push_back(k);
        return out;
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RisulSez2 r;
        r.metodo = 1;
        c.imposta(r);
        ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
        q.datiOpzioni->norma = c.norma;
        q.datiOpzioni->ambiente = c.ambiente;
        // One combination with no torque keeps torsion out of the list.
        q.sollSlu->numComb = 1;
        q.sollSlu->mt[0] = 0.0;
        ASSERT_TRUE(registraRisultatiProva(q));
        RelazioneProva rel(q);
        ASSERT_EQ(rel.caricaRisultati(), 1);
        rel.esitoVerifiche();
        // Filtering keeps the order, so both which keys are not performed and their order are
        // checked.
        EXPECT_EQ(sle(rel.nonEseguite), c.nonEseguite);
        for (int k : c.eseguite) EXPECT_FALSE(rel.nonEseguita(k)) << k;
    }
    q.datiOpzioni->ambiente = 0;
}

// A results file whose stirrup-leg count no section can have (the stirrup
// pitch lines multiply it by 100) is refused as missing results: no report is
// written from it.
TEST_F(OutSezRtfSTest, ResultsWithALegCountNoSectionHasWriteNothing) {
    // Thirty million legs times 100 is 3,000,000,000, above the largest 32-bit signed value,
    // 2,147,483,647.
    RisulSez2 r;
    r.metodo = 1;
    r.nComb = 1;
    r.combStaffe = 1;
    r.nBracci = 30000000;
    ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
    r.scriviVettori(q.cartellaLavoro);
    RelazioneProva rel(q);
    // The record and vectors files both exist, yet `outRelazione` returns 0 with the same message
    // 10343 as when results are missing, and writes no file.
    EXPECT_EQ(rel.outRelazione(0), 0);
    EXPECT_TRUE(risponditore.mostrata(10343));
    EXPECT_FALSE(esisteFile(q.cartellaLavoro + "Relaz.rtf"));
}
