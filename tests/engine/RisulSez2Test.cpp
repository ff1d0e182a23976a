#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/RisulSez2.h"
#include "tests/support/TestEnv.h"

namespace {

template <typename T>
T leggiA(const std::vector<unsigned char>& b, std::size_t off) {
    T v;
    std::memcpy(&v, &b.at(off), sizeof v);
    return v;
}

constexpr std::size_t kTesta = 4;          // version word of the record file
constexpr std::size_t kSegmento1 = 198;
constexpr std::size_t kSegmento2 = 65;
constexpr std::size_t kSegmento3 = 4;
constexpr std::size_t kSegmento4 = 1848;

std::size_t inizioSegmento4(int np, int nv, int nb) {
    return kTesta + kSegmento1 + 16 * np + kSegmento2 + 8 * nv + kSegmento3 + 8 * nb;
}

TEST(RisulSez2, BodyLengthGrowsWithTheArrays) {
    TestCartella t;
    const struct {
        int np, nv, nb;
    } casi[] = {{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, 0, 7}, {3, 5, 11}};
    for (const auto& c : casi) {
        RisulSez2 r;
        r.nPuntiAsse = c.np;
        r.numVerticiTens = c.nv;
        r.numFerriTens = c.nb;
        ASSERT_TRUE(r.salvaDef(t.percorso(), "risult", "ris"));
        const auto b = leggiByteFile(t.file("risult.ris"));
        EXPECT_EQ(b.size(), kTesta + 2115 + 8 * (2 * c.np + c.nv + c.nb) + 2);
        EXPECT_EQ(kSegmento1 + kSegmento2 + kSegmento3 + kSegmento4, 2115u);
    }
}

TEST(RisulSez2, FieldsSitAtTheirOffsets) {
    TestCartella t;
    RisulSez2 r;
    r.metodo = 1;
    r.esitoPassoStaffe = 0;
    r.caratReagente[5] = 6.5;
    r.nPuntiAsse = 2;
    r.xPuntiAsse[1] = -3.25;
    r.yPuntiAsse[0] = 7.75;
    r.numVerticiTens = 1;
    r.epsVertici[0] = -0.0035;
    r.numFerriTens = 3;
    r.epsBarre[2] = 0.01;
    r.combFless = 4;
    r.rappResTaglio = 1.75;
    r.cotTetaStaffe = 2.5;
    r.coeffFessQp[3] = 0.5f;
    r.condDuttilita[3] = 0;
    r.myFessFreq = 123.0;
    ASSERT_TRUE(r.salvaDef(t.percorso(), "risult", "ris"));
    const auto b = leggiByteFile(t.file("risult.ris"));
    EXPECT_EQ(leggiA<std::int32_t>(b, kTesta + 0), 1);
    EXPECT_EQ(b.at(kTesta + 73), 0);  // esitoPassoStaffe
    EXPECT_EQ(leggiA<double>(b, kTesta + 186), 6.5);
    EXPECT_EQ(leggiA<std::int32_t>(b, kTesta + 194), 2);
    EXPECT_EQ(leggiA<double>(b, kTesta + 198 + 8), -3.25);        // xPuntiAsse[1]
    EXPECT_EQ(leggiA<double>(b, kTesta + 198 + 16), 7.75);        // yPuntiAsse[0]
    const std::size_t s2 = kTesta + 198 + 32;
    EXPECT_EQ(leggiA<std::int32_t>(b, s2 + 61), 1);                // numVerticiTens
    EXPECT_EQ(leggiA<double>(b, s2 + 65), -0.0035);
    const std::size_t s3 = s2 + 65 + 8;
    EXPECT_EQ(leggiA<std::int32_t>(b, s3), 3);
    EXPECT_EQ(leggiA<double>(b, s3 + 4 + 16), 0.01);
    const std::size_t s4 = inizioSegmento4(2, 1, 3);
    EXPECT_EQ(s4, s3 + 4 + 24);
    EXPECT_EQ(leggiA<std::int32_t>(b, s4 + 0), 4);
    // Rows 109/110 are written again as 124/125.
    EXPECT_EQ(leggiA<double>(b, s4 + 408), 1.75);
    EXPECT_EQ(leggiA<double>(b, s4 + 416), 2.5);
    EXPECT_EQ(leggiA<double>(b, s4 + 528), 1.75);
    EXPECT_EQ(leggiA<double>(b, s4 + 536), 2.5);
    EXPECT_EQ(leggiA<float>(b, s4 + 1256), 0.5f);
    EXPECT_EQ(b.at(s4 + 1320), 0);
    EXPECT_EQ(leggiA<double>(b, s4 + 1840), 123.0);
    EXPECT_EQ(b.size(), s4 + kSegmento4 + 2);
}

TEST(RisulSez2, RoundTripGivesBackEveryByte) {
    TestCartella t;
    RisulSez2 r;
    // Distinct values in every byte of the body: write, overwrite the body
    // with a counting pattern that keeps the counts, read and write again.
    r.nPuntiAsse = 1;
    r.numVerticiTens = 2;
    r.numFerriTens = 3;
    // The combination numbers and the stirrup legs are bounded counts too:
    // each gets a distinct valid value, by which its place is found.
    std::int32_t RisulSez2::*const limitati[] = {
        &RisulSez2::combTensMedia,  &RisulSez2::combAfTesa,     &RisulSez2::combAfTesaMax,
        &RisulSez2::combAfComprMax, &RisulSez2::combAfCompr,    &RisulSez2::combFless,
        &RisulSez2::combNMax,       &RisulSez2::combNTraz,      &RisulSez2::combTaglio,
        &RisulSez2::combTranciamento, &RisulSez2::combStaffe,   &RisulSez2::combTorsione,
        &RisulSez2::combTensAcc,    &RisulSez2::combTaglioTorsione, &RisulSez2::combSleClsRara,
        &RisulSez2::combSleClsQp,   &RisulSez2::combSleAccRara, &RisulSez2::combFessRara,
        &RisulSez2::combFessQp,     &RisulSez2::combFessFreq,   &RisulSez2::combEpsT,
        &RisulSez2::combStaffeTaglioTorsione, &RisulSez2::nBracci};
    std::int32_t valore = 4001;
    for (auto campo : limitati) r.*campo = valore++;
    ASSERT_TRUE(r.salvaDef(t.percorso(), "a", "ris"));
    auto b = leggiByteFile(t.file("a.ris"));
    std::vector<std::size_t> conteggi = {kTesta + 194, kTesta + 198 + 16 + 61, kTesta + 198 + 16 + 65 + 16};
    for (std::int32_t v = 4001; v < valore; ++v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        const auto dove = std::search(b.begin() + kTesta, b.end(), p, p + 4);
        ASSERT_NE(dove, b.end()) << v;
        conteggi.push_back(static_cast<std::size_t>(dove - b.begin()));
    }
    for (std::size_t i = kTesta; i + 2 < b.size(); ++i) {
        bool inConteggio = false;
        for (auto c : conteggi) inConteggio = inConteggio || (i >= c && i < c + 4);
        if (!inConteggio) b[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    scriviByteFile(t.file("a.ris"), b);
    RisulSez2 letto;
    ASSERT_EQ(letto.caricaDef(t.percorso(), "a", "ris"), 1);
    ASSERT_TRUE(letto.salvaDef(t.percorso(), "b", "ris"));
    auto atteso = b;
    // Rows 124/125 are read into the fields of 109/110, so the rewrite carries them twice.
    const std::size_t s4 = inizioSegmento4(1, 2, 3);
    std::memcpy(&atteso[s4 + 528], &b[s4 + 528], 16);
    std::memcpy(&atteso[s4 + 408], &b[s4 + 528], 16);
    EXPECT_EQ(leggiByteFile(t.file("b.ris")), atteso);
}

// Each counted array at its capacity is read back; one more element is
// refused although the file holds every element its counts announce (the
// writer does not stop at the capacity, so the file is whole).
TEST(RisulSez2, CountsBeyondTheCapacitiesAreRefused) {
    TestCartella t;
    const struct {
        const char* nome;
        int np, nv, nb;
    } casi[] = {
        {"axis crossings", RisulSez2::kMaxPuntiAsse, 0, 0},
        {"vertex values", 0, RisulSez2::kMaxVertici, 0},
        {"bar values", 0, 0, RisulSez2::kMaxBarre},
    };
    for (const auto& c : casi) {
        for (int oltre : {0, 1}) {
            SCOPED_TRACE(std::string(c.nome) + (oltre ? " beyond the capacity" : " at the capacity"));
            RisulSez2 r;
            r.nPuntiAsse = c.np + (c.np ? oltre : 0);
            r.numVerticiTens = c.nv + (c.nv ? oltre : 0);
            r.numFerriTens = c.nb + (c.nb ? oltre : 0);
            r.combFless = 7;
            ASSERT_TRUE(r.salvaDef(t.percorso(), "risult", "ris"));
            const auto b = leggiByteFile(t.file("risult.ris"));
            ASSERT_EQ(b.size(),
                      kTesta + 2115 + 8 * (2 * r.nPuntiAsse + r.numVerticiTens + r.numFerriTens) + 2);
            RisulSez2 letto;
            EXPECT_EQ(letto.caricaDef(t.percorso(), "risult", "ris"), oltre ? 0 : 1);
            EXPECT_EQ(letto.combFless, oltre ? 0 : 7);
        }
    }
}

// The vectors file: 5000 combinations are read, 5001 are refused although the
// file holds all of them; a file shorter than its count leaves the vectors as
// they were.
TEST(RisulSez2, VectorsFileBeyondTheCapacityOrShortIsRefused) {
    TestCartella t;
    for (int n : {RisulSez2::kMaxCombinazioni, RisulSez2::kMaxCombinazioni + 1}) {
        SCOPED_TRACE(n);
        std::vector<unsigned char> b(4 + 293 * static_cast<std::size_t>(n), 0);
        std::memcpy(b.data(), &n, 4);
        b[4] = 8;  // tipoVerificaComb[0]
        scriviByteFile(t.file("VettRisult.ris"), b);
        RisulSez2 letto;
        const bool atteso = n <= RisulSez2::kMaxCombinazioni;
        EXPECT_EQ(letto.leggiVettori(t.percorso()), atteso);
        EXPECT_EQ(letto.nComb, atteso ? n : 0);
        EXPECT_EQ(letto.tipoVerificaComb.empty() ? 0 : letto.tipoVerificaComb[0], atteso ? 8 : 0);
    }

    RisulSez2 r;
    r.nComb = 2;
    r.dimensionaCombinazioni(2);
    r.sicComb = {1.5, 2.5};
    ASSERT_EQ(r.scriviVettori(t.percorso()), 0);
    auto b = leggiByteFile(t.file("VettRisult.ris"));
    const std::int32_t tre = 3;
    std::memcpy(b.data(), &tre, 4);
    scriviByteFile(t.file("VettRisult.ris"), b);
    RisulSez2 letto;
    letto.nComb = 1;
    letto.dimensionaCombinazioni(1);
    letto.sicComb[0] = 9.0;
    EXPECT_FALSE(letto.leggiVettori(t.percorso()));
    EXPECT_EQ(letto.nComb, 1);
    ASSERT_EQ(letto.sicComb.size(), 1u);
    EXPECT_EQ(letto.sicComb[0], 9.0);
}

// A vectors file that is a folder, a named pipe or a device is refused at
// once with its message, and the vectors in memory stay exactly as they were.
TEST(RisulSez2, VectorsFileThatIsNotARegularFileLeavesTheVectors) {
    TestCartella t;
    RisponditoreTest risposte;
    RisulSez2 r;
    r.nComb = 2;
    r.dimensionaCombinazioni(2);
    r.sicComb = {1.5, 2.5};
    r.tipoVerificaComb = {3, 4};
    const std::string vettori = t.file("VettRisult.ris");
    const std::vector<std::function<void()>> casi = {
        [&] { std::filesystem::create_directory(vettori); },
        [&] { ASSERT_EQ(::mkfifo(vettori.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", vettori); },
    };
    for (std::size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        std::filesystem::remove_all(vettori);
        casi[i]();
        risposte.boxes.clear();
        EXPECT_FALSE(r.leggiVettori(t.percorso()));
        EXPECT_TRUE(risposte.mostrata(kChiaveFileNonRegolare));
        EXPECT_EQ(r.nComb, 2);
        EXPECT_EQ(r.sicComb, (std::vector<double>{1.5, 2.5}));
        EXPECT_EQ(r.tipoVerificaComb, (std::vector<std::int32_t>{3, 4}));
    }
}

// A vectors file that cannot be written is said with its path, never taken
// for written.
TEST(RisulSez2, VectorsFileThatCannotBeWrittenIsSaid) {
    TestCartella t;
    RisponditoreTest risposte;
    RisulSez2 r;
    EXPECT_EQ(r.scriviVettori(t.file("assente/")), -1);
    ASSERT_TRUE(risposte.mostrata(kChiaveFileNonScrivibile));
    EXPECT_NE(risposte.boxes.back().testo.find("assente/VettRisult.ris"), std::string::npos);
}

// A fresh record holds no per-combination rows; a run sizes them to its
// combinations, keeping the rows it already has.
TEST(RisulSez2, CombinationRowsAreSizedToTheCombinationsPresent) {
    RisulSez2 r;
    EXPECT_TRUE(r.sicComb.empty());
    EXPECT_TRUE(r.coeffAsseComb[2].empty());
    r.dimensionaCombinazioni(1);
    r.sicComb[0] = 3.0;
    r.dimensionaCombinazioni(4);
    EXPECT_EQ(r.sicComb.size(), 4u);
    EXPECT_EQ(r.eccOkComb.size(), 4u);
    EXPECT_EQ(r.cotTetaComb.size(), 4u);
    EXPECT_EQ(r.sicComb[0], 3.0);
    EXPECT_EQ(r.sicComb[3], 0.0);
    r.dimensionaCombinazioni(RisulSez2::kMaxCombinazioni + 10);
    EXPECT_EQ(r.tipoVerificaComb.size(), static_cast<std::size_t>(RisulSez2::kMaxCombinazioni));
}

TEST(RisulSez2, InitialAndResetValues) {
    RisulSez2 r;
    EXPECT_EQ(r.esitoTensioni, 1);
    EXPECT_EQ(r.esitoPassoStaffe, 1);
    EXPECT_EQ(r.metodo, 0);
    EXPECT_EQ(r.fattSicurezza, 0.0);
    EXPECT_EQ(r.epsTMax, -1e10);
    EXPECT_EQ(r.vMin, 1e10);
    r.esitoTaglio = -3;
    r.fattSicurezza = 0.8;
    r.nS = 5;
    r.reimposta();
    EXPECT_EQ(r.esitoTaglio, 1);
    EXPECT_EQ(r.fattSicurezza, 1e6);
    EXPECT_EQ(r.afTesaMax, -1e6);
    EXPECT_EQ(r.mnCostante, -1);
    EXPECT_EQ(r.nS, 5.0);  // not named by the reset
}

TEST(RisulSez2, VectorsFile) {
    TestCartella t;
    RisulSez2 r;
    ASSERT_EQ(r.scriviVettori(t.percorso()), 0);
    EXPECT_EQ(leggiByteFile(t.file("VettRisult.ris")).size(), 4u);

    r.nComb = 3;
    r.dimensionaCombinazioni(3);
    r.tipoVerificaComb[0] = 1;
    r.tipoVerificaComb[1] = 8;
    r.tipoVerificaComb[2] = 4;
    r.eccOkComb[1] = 1;
    r.sicComb[2] = 1.25;
    r.coeffAsseComb[2][0] = -9.5;
    r.cotTetaComb[2] = 2.5;
    ASSERT_EQ(r.scriviVettori(t.percorso()), 0);
    const auto b = leggiByteFile(t.file("VettRisult.ris"));
    ASSERT_EQ(b.size(), 883u);  // 4 + 293 n
    EXPECT_EQ(leggiA<std::int32_t>(b, 4), 1);
    EXPECT_EQ(leggiA<std::int32_t>(b, 8), 8);
    EXPECT_EQ(leggiA<std::int32_t>(b, 12), 4);
    EXPECT_EQ(leggiA<double>(b, b.size() - 8), 2.5);

    RisulSez2 letto;
    ASSERT_TRUE(letto.leggiVettori(t.percorso()));
    EXPECT_EQ(letto.nComb, 3);
    EXPECT_EQ(letto.tipoVerificaComb[1], 8);
    EXPECT_EQ(letto.eccOkComb[1], 1);
    EXPECT_EQ(letto.sicComb[2], 1.25);
    EXPECT_EQ(letto.coeffAsseComb[2][0], -9.5);
    EXPECT_EQ(letto.cotTetaComb[2], 2.5);

    RisulSez2 vuoto;
    EXPECT_FALSE(vuoto.leggiVettori(t.file("assente/")));
    EXPECT_EQ(vuoto.nComb, 0);
}

}  // namespace

namespace {

// The counts of a results file are bounded as those of a job file: a
// combination number outside 0..5000 or a number of stirrup legs beyond
// 100000 (whose product by 100 the report takes in int) refuses the file; at
// the bounds it is read.
TEST(RisulSez2, CombinationNumbersAndLegsBeyondTheirBoundsAreRefused) {
    TestCartella t;
    struct Caso {
        const char* nome;
        std::function<void(RisulSez2&, int)> imposta;  // the value at its bound, plus the excess given
    };
    const Caso casi[] = {
        {"stirrup legs", [](RisulSez2& r, int oltre) { r.nBracci = RisulSez2::kMaxBracci + oltre; }},
        {"negative stirrup legs", [](RisulSez2& r, int oltre) { r.nBracci = -oltre; }},
        {"shear combination", [](RisulSez2& r, int oltre) { r.combTaglio = RisulSez2::kMaxCombinazioni + oltre; }},
        {"crack combination", [](RisulSez2& r, int oltre) { r.combFessQp = RisulSez2::kMaxCombinazioni + oltre; }},
        {"negative bending combination", [](RisulSez2& r, int oltre) { r.combFless = -oltre; }},
    };
    for (const Caso& c : casi) {
        for (int oltre : {0, 1, 30000000}) {
            SCOPED_TRACE(std::string(c.nome) + " + " + std::to_string(oltre));
            RisulSez2 r;
            c.imposta(r, oltre);
            r.afTesa = 12.5;
            ASSERT_TRUE(r.salvaDef(t.percorso(), "risult", "ris"));
            RisulSez2 letto;
            EXPECT_EQ(letto.caricaDef(t.percorso(), "risult", "ris"), oltre ? 0 : 1);
            if (!oltre) {
                EXPECT_EQ(letto.afTesa, 12.5);
            }
        }
    }
}

}  // namespace
