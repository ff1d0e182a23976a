// Results files tied to the job data they were computed from: read only while
// the job holds those data, never from a record that is damaged or that names
// other bytes, and left out of the archives of data they do not describe.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/ImprontaRisultati.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

struct Impronta : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    void SetUp() override {
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        RisulSez2 ris;
        ris.metodo = 1;
        ris.combFless = 1;
        ris.passoStaffe = 12.5;
        ASSERT_TRUE(ris.salvaDef(w.cartellaLavoro, "risult", "ris"));
    }
    // Limit-state results of two combinations, with their factors.
    static void dueCombinazioni(RisulSez2& r) {
        r.metodo = 1;
        r.nComb = 2;
        r.dimensionaCombinazioni(2);
        r.sicComb = {1.25, 0.75};
    }
    std::string fileDati() const { return w.cartellaLavoro + "dati.qv2"; }
    bool presenti(SceltaCalcolo* s = nullptr) {
        RisulSez2 letti;
        return caricaRisultatiLavoro(w.lavoro, letti, s);
    }
};

TEST_F(Impronta, ResultsBelongToTheDataTheyWereRegisteredWith) {
    SceltaCalcolo scelta;
    scelta.progettoStaffe = 0;
    scelta.torsioneTrascurata = {2, 30000.0, 150000.0, 25.0};
    scelta.regolaBarre = SceltaCalcolo::kProgettoTuttiILati;
    scelta.taglioETorsione = {2.2154, 1, 2, 10193.7, 26.0, 2.5, 4.37, 0.511};
    scelta.barreTorsione = {5, 6, 62.0, 35.0, 1, 12.5, -15.0};
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, scelta));
    SceltaCalcolo letta;
    ASSERT_TRUE(presenti(&letta));
    EXPECT_EQ(letta, scelta);

    // Any change of the data the results came from makes them absent; the
    // same data again make them present.
    const std::function<void(Quarvo2Base&, double)> modifiche[] = {
        [](Quarvo2Base& q, double d) { q.ferri->posizioni[0].x += d; },
        [](Quarvo2Base& q, double d) { q.sollSlu->mx[0] += 100 * d; },
        [](Quarvo2Base& q, double d) { q.datiArma->passoStaffe += d; },
    };
    for (const auto& modifica : modifiche) {
        modifica(w, 1.0);
        EXPECT_FALSE(presenti());
        modifica(w, -1.0);
        EXPECT_TRUE(presenti());
    }

    // The job as saved and opened again: the same data, the results stand.
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    RisulSez2 letti;
    EXPECT_TRUE(caricaRisultatiLavoro(l.lavoro, letti));
}

// The report takes the per-combination values with the results, against one
// reading of the record: only limit-state results, and only when the vectors
// file is the one registered with the same data.
TEST_F(Impronta, VectorsComeWithLimitStateResultsOnlyWhenTheyBelong) {
    RisulSez2 conVettori;
    dueCombinazioni(conVettori);
    ASSERT_TRUE(conVettori.salvaDef(w.cartellaLavoro, "risult", "ris"));
    conVettori.scriviVettori(w.cartellaLavoro);
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris", "VettRisult.ris"}, SceltaCalcolo{}));
    const auto leggi = [&](RisulSez2& r) {
        bool vettori = true;
        const bool ok = caricaRisultatiLavoro(w.lavoro, r, nullptr, &vettori);
        return std::pair{ok, vettori};
    };
    RisulSez2 letti;
    EXPECT_EQ(leggi(letti), std::pair(true, true));
    ASSERT_EQ(letti.sicComb.size(), 2u);
    EXPECT_EQ(letti.sicComb[1], 0.75);

    // A vectors file other than the registered one: the results alone.
    const std::string vettori = w.cartellaLavoro + "VettRisult.ris";
    auto byte = leggiByteFile(vettori);
    byte.back() ^= 1;
    scriviByteFile(vettori, byte);
    RisulSez2 senza;
    EXPECT_EQ(leggi(senza), std::pair(true, false));

    // Allowable-stress results have no vectors to read.
    RisulSez2 ta;
    ta.metodo = 0;
    ASSERT_TRUE(ta.salvaDef(w.cartellaLavoro, "risult", "ris"));
    conVettori.scriviVettori(w.cartellaLavoro);
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris", "VettRisult.ris"}, SceltaCalcolo{}));
    RisulSez2 tensioni;
    EXPECT_EQ(leggi(tensioni), std::pair(true, false));
    EXPECT_TRUE(tensioni.sicComb.empty() || tensioni.sicComb[1] != 0.75);
}

// The calculation ties the files with the stamps of the bytes it wrote: a
// file it did not write (its write failed, or the method writes none) is not
// tied, even when an older one lies under its name.
TEST_F(Impronta, AFileTheRunDidNotWriteIsNotTiedToItsData) {
    RisulSez2 conVettori;
    dueCombinazioni(conVettori);
    ASSERT_EQ(conVettori.scriviVettori(w.cartellaLavoro), 0);
    ASSERT_TRUE(conVettori.improntaVettori.has_value());
    ASSERT_TRUE(conVettori.salvaDef(w.cartellaLavoro, "risult", "ris"));
    ASSERT_TRUE(conVettori.improntaSalvata.has_value());
    const auto leggi = [&] {
        RisulSez2 letti;
        bool vettori = false;
        const bool ok = caricaRisultatiLavoro(w.lavoro, letti, nullptr, &vettori);
        return std::pair{ok, vettori};
    };
    ASSERT_TRUE(registraRisultatiScritti(
        w.lavoro,
        {{"risult.ris", conVettori.improntaSalvata}, {"VettRisult.ris", conVettori.improntaVettori}},
        SceltaCalcolo{}));
    EXPECT_EQ(leggi(), std::pair(true, true));

    // The next run writes its results but not the vectors: the old vectors
    // file is still there, and is not taken for this run's.
    ASSERT_TRUE(fs::exists(w.cartellaLavoro + "VettRisult.ris"));
    ASSERT_TRUE(registraRisultatiScritti(
        w.lavoro, {{"risult.ris", conVettori.improntaSalvata}, {"VettRisult.ris", std::nullopt}},
        SceltaCalcolo{}));
    EXPECT_EQ(leggi(), std::pair(true, false));
}

TEST_F(Impronta, ResultsFileOrRecordThatDoNotMatchAreAbsent) {
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, SceltaCalcolo{}));
    ASSERT_TRUE(presenti());
    const std::string record = w.cartellaLavoro + ImprontaRisultati::kNomeFile;
    const std::string risultati = w.cartellaLavoro + "risult.ris";
    const auto byteRecord = leggiByteFile(record);
    const auto byteRisultati = leggiByteFile(risultati);
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
    };
    const Caso casi[] = {
        {"record missing", [&] { fs::remove(record); }},
        {"record cut", [&] { scriviByteFile(record, {byteRecord.begin(), byteRecord.end() - 3}); }},
        {"record of another kind", [&] {
             auto b = byteRecord;
             b[0] ^= 0xFF;
             scriviByteFile(record, b);
         }},
        {"results written by another run", [&] {
             RisulSez2 altro;
             altro.metodo = 1;
             altro.combFless = 2;
             ASSERT_TRUE(altro.salvaDef(w.cartellaLavoro, "risult", "ris"));
         }},
        {"results file missing", [&] { fs::remove(risultati); }},
    };
    for (const Caso& c : casi) {
        c.guasta();
        EXPECT_FALSE(presenti()) << c.nome;
        scriviByteFile(record, byteRecord);
        scriviByteFile(risultati, byteRisultati);
        EXPECT_TRUE(presenti()) << c.nome;
    }
}

// Records written before the terms of shear and torsion together were kept
// (version 2, its entries 56 + 44 + 12 + 8 bytes shorter) or before the
// arrangement of the torsion bars, the least depth of the shear checks and
// the pairs of bars too close were (version 3, 44 + 12 + 8 bytes shorter)
// still tie their results, without
// what they did not keep; a record whose values are not such values ties
// nothing.
TEST_F(Impronta, AnOlderRecordTiesItsResultsWithoutWhatItDidNotKeep) {
    SceltaCalcolo scelta;
    scelta.progettoStaffe = 0;
    scelta.regolaBarre = SceltaCalcolo::kProgettoLati;
    scelta.taglioETorsione = {2.2154, 1, 2, 10193.7, 26.0, 2.5, 4.37, 0.511};
    scelta.barreTorsione = {5, 6, 62.0, 35.0, 1, 12.5, -15.0};
    scelta.altezzaPasso = {26.0, 2};
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, scelta));
    const std::string record = w.cartellaLavoro + ImprontaRisultati::kNomeFile;
    const auto byte = leggiByteFile(record);
    // After the terms, the arrangement of the torsion bars, the least depth of
    // the shear checks and the pairs of bars too close (none: two counts),
    // then the run's material (none: its flag).
    constexpr std::size_t kTermini = 8 + 2 * 4 + 5 * 8, kBarre = 3 * 4 + 4 * 8, kAltezza = 8 + 4, kRavvicinate = 2 * 4;
    constexpr std::size_t kMateriale = 4;
    constexpr std::size_t kVersione4 = kBarre + kAltezza + kRavvicinate + kMateriale;
    ASSERT_GT(byte.size(), kTermini + kVersione4);
    SceltaCalcolo letta;
    ASSERT_TRUE(presenti(&letta));
    EXPECT_EQ(letta, scelta);
    struct Caso {
        unsigned char versione;
        std::size_t tolti;
        bool termini;
    };
    for (const Caso& c : {Caso{2, kTermini + kVersione4, false}, Caso{3, kVersione4, true}}) {
        SCOPED_TRACE(int(c.versione));
        const auto fine = byte.end() - static_cast<std::ptrdiff_t>(c.tolti);
        auto vecchio = std::vector<unsigned char>(byte.begin(), fine);
        vecchio[4] = c.versione;
        scriviByteFile(record, vecchio);
        letta = {};
        ASSERT_TRUE(presenti(&letta));
        EXPECT_EQ(letta.progettoStaffe, 0);
        EXPECT_EQ(letta.regolaBarre, SceltaCalcolo::kProgettoLati);
        EXPECT_EQ(letta.taglioETorsione, c.termini ? scelta.taglioETorsione : RisulSez2::TaglioETorsione{});
        EXPECT_EQ(letta.barreTorsione, RisulSez2::DisposizioneBarreTorsione{});
        EXPECT_EQ(letta.altezzaPasso, RisulSez2::AltezzaPasso{});
    }
    // Legs no section has, a bar number beyond any list, a depth combination
    // beyond any load set: not a record this program wrote.
    for (const std::size_t dove :
         {kVersione4 + 5 * 8 + 4 - 3, kVersione4 - 3, kRavvicinate + kMateriale + 1, kMateriale}) {
        auto guasto = byte;
        guasto[guasto.size() - dove] = 0x7F;
        scriviByteFile(record, guasto);
        EXPECT_FALSE(presenti()) << dove;
    }
}

// The pairs of bars too close a run found go with its results: the count and
// the first twelve pairs, read back as written. A record of version 3 (no
// pairs) ties its results with none; pairs that no job holds (a bar number
// out of range, a count below the pairs written, a distance not finite)
// make the record one this program did not write.
TEST_F(Impronta, ThePairsOfBarsTooCloseAreKeptWithTheResults) {
    SceltaCalcolo scelta;
    scelta.numBarreRavvicinate = 14;
    for (int i = 0; i < SceltaCalcolo::kMaxBarreRavvicinate; ++i)
        scelta.barreRavvicinate.push_back({i, i + 1, 0.4, 2.0});
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, scelta));
    SceltaCalcolo letta;
    ASSERT_TRUE(presenti(&letta));
    EXPECT_EQ(letta.numBarreRavvicinate, 14);
    EXPECT_EQ(letta.barreRavvicinate, scelta.barreRavvicinate);

    const std::string record = w.cartellaLavoro + ImprontaRisultati::kNomeFile;
    const auto byte = leggiByteFile(record);
    constexpr std::size_t kCoppia = 2 * 4 + 2 * 8;
    // Version 3 keeps neither the torsion bars (44 bytes) nor the least depth
    // (12), nor the run's material (its flag).
    constexpr std::size_t kMateriale = 4;
    const std::size_t coda =
        3 * 4 + 4 * 8 + 8 + 4 + 2 * 4 + SceltaCalcolo::kMaxBarreRavvicinate * kCoppia + kMateriale;
    auto versione3 = std::vector<unsigned char>(byte.begin(), byte.end() - coda);
    versione3[4] = 3;
    scriviByteFile(record, versione3);
    ASSERT_TRUE(presenti(&letta));
    EXPECT_EQ(letta.numBarreRavvicinate, 0);
    EXPECT_TRUE(letta.barreRavvicinate.empty());

    const std::size_t primaCoppia = byte.size() - kMateriale - SceltaCalcolo::kMaxBarreRavvicinate * kCoppia;
    struct Guasto {
        const char* nome;
        std::size_t posto;
        unsigned char valore;
    };
    for (const Guasto g : {Guasto{"a bar number of no job", primaCoppia + 4 + 2, 0x7F},
                           Guasto{"fewer pairs counted than written", primaCoppia - 8, 3},
                           Guasto{"a distance not finite", primaCoppia + 8 + 7, 0x7F}}) {
        auto guasto = byte;
        guasto[g.posto] = g.valore;
        if (std::string(g.nome) == "a distance not finite") guasto[g.posto - 1] = 0xF0;
        scriviByteFile(record, guasto);
        EXPECT_FALSE(presenti()) << g.nome;
    }
}

TEST_F(Impronta, ArchivesLeaveOutResultsThatDoNotBelongToTheSavedData) {
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, SceltaCalcolo{}));
    // Results of the saved data go with them.
    EXPECT_TRUE(risultatiNonDelFileDati(w.cartellaLavoro, fileDati(), UINTMAX_MAX).empty());
    EXPECT_TRUE(w.fileNonArchiviati().empty());

    // Results of data never saved (a design in memory) do not, nor their record.
    w.ferri->posizioni[0].x += 1.0;
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, SceltaCalcolo{}));
    const std::vector<std::string> esclusi{"risult.ris", ImprontaRisultati::kNomeFile};
    EXPECT_EQ(w.fileNonArchiviati(), esclusi);
    // Saved: they belong to the data file and go with it.
    ASSERT_TRUE(w.salvaLavoro());
    EXPECT_TRUE(w.fileNonArchiviati().empty());
    // A results file with no record never goes.
    fs::remove(w.cartellaLavoro + ImprontaRisultati::kNomeFile);
    EXPECT_EQ(w.fileNonArchiviati(), esclusi);
}

// The stamp of the data is the stamp of the bytes a save writes.
TEST_F(Impronta, DataStampIsTheStampOfTheSavedFile) {
    std::uint64_t memoria = 0, file = 0;
    ASSERT_TRUE(improntaDatiLavoro(w.lavoro, memoria));
    ASSERT_TRUE(improntaFile(fileDati(), file, UINTMAX_MAX));
    EXPECT_EQ(memoria, file);
    w.sollSlu->n[0] = 1.0;
    ASSERT_TRUE(improntaDatiLavoro(w.lavoro, memoria));
    EXPECT_NE(memoria, file);
}

}  // namespace

// The material values a run calculated with go with its results: read back
// as written, and what its readers print whatever the shared archive holds
// since. A record of version 4 (none kept) ties its results without them,
// and the readers then take the archive's material under the job's code,
// whatever code another job's run left in it; a kept record that is not a
// material record makes the record one this program did not write.
TEST_F(Impronta, TheMaterialOfTheRunIsKeptWithTheResults) {
    w.datiOpzioni->norma = kNormaNTC2018;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    RisulSez2 ris;
    ris.metodo = 1;
    ASSERT_TRUE(ris.salvaDef(w.cartellaLavoro, "risult", "ris"));
    Materiale* archivio = w.materialeLavoro();
    ASSERT_NE(archivio, nullptr);
    ASSERT_TRUE(archivio->valoriPerNormaLavoro(kNormaNTC2018));
    const ValoriMateriale delCalcolo = *archivio;
    SceltaCalcolo scelta;
    registraMaterialeCalcolo(w.lavoro, scelta);
    ASSERT_TRUE(scelta.materiale.has_value());
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, scelta));
    SceltaCalcolo letta;
    ASSERT_TRUE(presenti(&letta));
    ASSERT_TRUE(letta.materiale.has_value());
    EXPECT_EQ(*letta.materiale, delCalcolo);

    // Another job's run under D.M. 1996 sets the archive's material for its code.
    ASSERT_TRUE(archivio->valoriPerNormaLavoro(kNormaDM96));
    ASSERT_GT(std::fabs(archivio->fcd - delCalcolo.fcd), 1.0);
    const auto letto = materialeDeiRisultati(w.lavoro, letta);
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(static_cast<const ValoriMateriale&>(*letto), delCalcolo);
    EXPECT_EQ(letto->nome, archivio->nome);
    // Values the user gave the archive since are not the run's either.
    const ValoriMateriale dm96 = *archivio;
    archivio->fcd = 123.0;
    EXPECT_DOUBLE_EQ(materialeDeiRisultati(w.lavoro, letta)->fcd, delCalcolo.fcd);
    static_cast<ValoriMateriale&>(*archivio) = dm96;

    const std::string record = w.cartellaLavoro + ImprontaRisultati::kNomeFile;
    const auto byte = leggiByteFile(record);
    // The record as version 4 wrote it: without the material (its flag gone).
    SceltaCalcolo senza = scelta;
    senza.materiale.reset();
    ASSERT_TRUE(registraRisultati(w.lavoro, {"risult.ris"}, senza));
    auto versione4 = leggiByteFile(record);
    versione4.resize(versione4.size() - 4);
    versione4[4] = 4;
    scriviByteFile(record, versione4);
    ASSERT_TRUE(presenti(&letta));
    EXPECT_FALSE(letta.materiale.has_value());
    const auto rifatto = materialeDeiRisultati(w.lavoro, letta);
    ASSERT_NE(rifatto, nullptr);
    EXPECT_EQ(static_cast<const ValoriMateriale&>(*rifatto), delCalcolo);

    // The material's record closes the entry: its size stands just before it.
    const std::size_t dimensione = byte.size() - versione4.size() - 4 - 4;
    ASSERT_GT(dimensione, 0u);
    ASSERT_LE(dimensione, ImprontaRisultati::kMaxByteMateriale);
    const std::size_t posto = byte.size() - dimensione - 4;
    // A size one short of the record, one beyond the record: not such a record.
    for (const int scarto : {-1, 1}) {
        auto guasto = byte;
        const auto n = static_cast<std::int32_t>(dimensione) + scarto;
        for (std::size_t b = 0; b < 4; ++b) guasto[posto + b] = static_cast<unsigned char>(n >> (8 * b));
        scriviByteFile(record, guasto);
        EXPECT_FALSE(presenti()) << scarto;
    }
}
