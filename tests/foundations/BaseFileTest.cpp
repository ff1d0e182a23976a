#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "foundations/BaseFile.h"
#include "foundations/Impronta.h"
#include "tests/support/TestEnv.h"

namespace {

// A tiny record: int16, float64, 8-character text.
struct RecordProva : BaseFile {
    RecordProva() : BaseFile(nullptr) {}
    ScritturaFile tipo = ScritturaFile::Durevole;
    ScritturaFile tipoScrittura() const override { return tipo; }
    std::int16_t a = 0;
    double b = 0.0;
    std::string c;
    int scrivi(FileBinario& f) override {
        f.scriviInt16(a);
        f.scriviFloat64(b);
        f.scriviTesto(c, 8);
        return 1;
    }
    int leggi(FileBinario& f) override {
        f.leggiInt16(a);
        f.leggiFloat64(b);
        f.leggiTesto(c, 8);
        return 1;
    }
};

const std::vector<unsigned char> kImmagine = {
    0x00, 0x00, 0xA0, 0x40,                          // float32 5.0
    0x39, 0x30,                                      // int16 12345
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // float64 1.5
    'a',  'b',  'c',  0,    0,    0,    0,    0,     // text of 8
    0x01, 0x00};                                     // trailer

// A durable file and a work file (not forced to disk) hold the same bytes.
TEST(BaseFile, WritesTheGoldenImage) {
    for (ScritturaFile tipo : {ScritturaFile::Durevole, ScritturaFile::DiLavoro}) {
        TestCartella t;
        RisponditoreTest r;
        RecordProva rec;
        rec.tipo = tipo;
        rec.a = 12345;
        rec.b = 1.5;
        rec.c = "abc";
        ASSERT_TRUE(rec.salvaDef(t.percorso(), "prova", "def"));
        EXPECT_EQ(leggiByteFile(t.file("prova.def")), kImmagine);
        EXPECT_TRUE(r.boxes.empty());
    }
}

TEST(BaseFile, ExtensionWithOrWithoutDotAndFolderWithOrWithoutSlash) {
    TestCartella t;
    std::string senzaBarra = t.percorso();
    senzaBarra.pop_back();
    EXPECT_EQ(percorsoRecord(senzaBarra, "prova", "def"), t.file("prova.def"));
    EXPECT_EQ(percorsoRecord(t.percorso(), "prova", ".def"), t.file("prova.def"));
    EXPECT_EQ(percorsoRecord(t.percorso(), "risult", "ris"), t.file("risult.ris"));
}

TEST(BaseFile, ReadsTheGoldenImage) {
    TestCartella t;
    scriviByteFile(t.file("prova.def"), kImmagine);
    RecordProva rec;
    ASSERT_EQ(rec.caricaDef(t.percorso(), "prova", ".def"), 1);
    EXPECT_EQ(rec.a, 12345);
    EXPECT_DOUBLE_EQ(rec.b, 1.5);
    EXPECT_EQ(rec.c, "abc");
}

TEST(BaseFile, TrailerValueAndVersionWordAreNotChecked) {
    TestCartella t;
    auto img = kImmagine;
    img[img.size() - 2] = 7;           // trailer 7
    img[2] = 0x80;                     // version 4.0
    img.push_back(0xEE);               // a byte beyond the trailer
    scriviByteFile(t.file("prova.def"), img);
    RecordProva rec;
    EXPECT_EQ(rec.caricaDef(t.percorso(), "prova", "def"), 1);
    EXPECT_EQ(rec.a, 12345);
}

TEST(BaseFile, TruncatedOrMissingFileIsRefusedAndDeleted) {
    TestCartella t;
    for (std::size_t taglio : {std::size_t{2}, std::size_t{1}, kImmagine.size() - 6}) {
        auto img = kImmagine;
        img.resize(img.size() - taglio);
        scriviByteFile(t.file("prova.def"), img);
        RecordProva rec;
        EXPECT_EQ(rec.caricaDef(t.percorso(), "prova", "def"), 0) << taglio;
        EXPECT_FALSE(std::filesystem::exists(t.file("prova.def")));
    }
    RecordProva rec;
    EXPECT_EQ(rec.caricaDef(t.percorso(), "assente", "def"), 0);
}

TEST(BaseFile, UnwritableFolderIsReportedBy10317) {
    TestCartella t;
    RisponditoreTest r;
    RecordProva rec;
    const std::string cartella = t.file("non/esiste");
    EXPECT_FALSE(rec.salvaDef(cartella, "prova", "def"));
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, kChiaveFileNonScrivibile);
    EXPECT_NE(r.boxes[0].testo.find(cartella + "/prova.def"), std::string::npos);
}

// A save that fails half-way (the disk full) leaves the previous file intact,
// whether the file is durable or a work file.
class BaseFileScrittura : public ::testing::TestWithParam<ScritturaFile> {};

TEST_P(BaseFileScrittura, FailedWriteKeepsThePreviousFile) {
    TestCartella t;
    RisponditoreTest r;
    scriviByteFile(t.file("prova.def"), kImmagine);
    struct Grande : RecordProva {
        int scrivi(FileBinario& f) override {
            f.scriviZeri(1 << 20);
            return 1;
        }
    } grande;
    grande.tipo = GetParam();
    EXPECT_FALSE(conDiscoPieno([&] { return grande.salvaDef(t.percorso(), "prova", "def"); }));
    EXPECT_TRUE(r.mostrata(kChiaveFileNonScrivibile));
    EXPECT_EQ(leggiByteFile(t.file("prova.def")), kImmagine);
    // No temporary file is left behind.
    int file = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.percorso())) {
        (void)e;
        ++file;
    }
    EXPECT_EQ(file, 1);
}

INSTANTIATE_TEST_SUITE_P(DurevoleEDiLavoro, BaseFileScrittura,
                         ::testing::Values(ScritturaFile::Durevole, ScritturaFile::DiLavoro));

TEST(FileBinario, FixedTextIsCutToItsWidth) {
    TestCartella t;
    {
        FileBinario f;
        ASSERT_TRUE(f.apriScrittura(t.file("testo.bin")));
        f.scriviTesto("abcdefghij", 5);
        ASSERT_TRUE(f.chiudi());
    }
    EXPECT_EQ(leggiByteFile(t.file("testo.bin")), (std::vector<unsigned char>{'a', 'b', 'c', 'd', 0}));
    FileBinario f;
    ASSERT_TRUE(f.apriLettura(t.file("testo.bin")));
    std::string s;
    EXPECT_TRUE(f.leggiTesto(s, 5));
    EXPECT_EQ(s, "abcd");
    std::uint8_t oltre = 9;
    EXPECT_FALSE(f.leggiByte(oltre));
    // A read past the end leaves its target as it was.
    EXPECT_EQ(oltre, 9);
    EXPECT_FALSE(f.buono());
    EXPECT_TRUE(f.troncato());
}

// Written into memory, a record gives the bytes a save writes, and a write
// given up leaves the destination as it was.
TEST(FileBinario, MemoryHoldsTheBytesASaveWrites) {
    RecordProva r;
    r.a = 12345;
    r.b = 1.5;
    r.c = "abc";
    std::string memoria = "prima";
    FileBinario f;
    ASSERT_TRUE(f.apriScritturaMemoria(memoria));
    f.scriviFloat32(5.0f);
    r.scrivi(f);
    f.scriviInt16(1);
    EXPECT_EQ(memoria, "prima");
    ASSERT_TRUE(f.chiudi());
    EXPECT_EQ(std::vector<unsigned char>(memoria.begin(), memoria.end()), kImmagine);

    std::string intatta = "prima";
    {
        FileBinario g;
        ASSERT_TRUE(g.apriScritturaMemoria(intatta));
        g.scriviInt32(7);
        g.abbandona();
        EXPECT_FALSE(g.chiudi());
    }
    {
        // Left open, it is given up as well.
        FileBinario g;
        ASSERT_TRUE(g.apriScritturaMemoria(intatta));
        g.scriviInt32(7);
    }
    EXPECT_EQ(intatta, "prima");
}

// A file larger than the block the writer hands to the disk at a time comes
// back whole and in order, field by field, and the stamp taken while writing
// it is the stamp of its bytes. Read back through the reader's own blocks,
// with fields across their edges (one byte first puts every int32 across
// them), it ends exactly at its last byte; cut inside the third block, every
// field before the cut is read, the one across it fails, and the file is
// told cut short.
TEST(FileBinario, AFileOfManyBlocksIsReadBackFieldByField) {
    TestCartella t;
    constexpr std::int32_t kCampi = 300000;  // 1.2 MB of fields, several blocks
    std::uint64_t impronta = 0;
    {
        FileBinario f;
        ASSERT_TRUE(f.apriScrittura(t.file("grande.bin"), ScritturaFile::DiLavoro));
        f.scriviByte(0x5a);
        for (std::int32_t i = 0; i < kCampi; ++i) f.scriviInt32(i * 7 + 1);
        f.scriviTesto("fine", 8);
        ASSERT_TRUE(f.chiudi());
        impronta = f.improntaScritta();
    }
    EXPECT_EQ(std::filesystem::file_size(t.file("grande.bin")), 1u + 4u * kCampi + 8u);
    // The stamp taken while writing is the stamp of the file's bytes.
    const auto byte = leggiByteFile(t.file("grande.bin"));
    EXPECT_EQ(impronta, continuaImpronta(kImprontaVuota, std::string_view(reinterpret_cast<const char*>(byte.data()),
                                                                         byte.size())));
    constexpr std::size_t kTaglio = 150003;  // inside the third block of 64 KiB, two bytes into a field
    scriviByteFile(t.file("tagliato.bin"), std::vector<unsigned char>(byte.begin(), byte.begin() + kTaglio));
    for (const bool intero : {true, false}) {
        SCOPED_TRACE(intero ? "whole" : "cut");
        FileBinario f;
        ASSERT_TRUE(f.apriLettura(t.file(intero ? "grande.bin" : "tagliato.bin")));
        std::uint8_t primo = 0;
        EXPECT_TRUE(f.leggiByte(primo));
        EXPECT_EQ(primo, 0x5a);
        std::int32_t v = 0, letti = 0, sbagliati = 0;
        for (std::int32_t i = 0; i < kCampi && f.leggiInt32(v); ++i, ++letti)
            if (v != i * 7 + 1) ++sbagliati;
        EXPECT_EQ(sbagliati, 0);
        EXPECT_EQ(letti, intero ? kCampi : std::int32_t((kTaglio - 1) / 4));
        std::string testo;
        EXPECT_EQ(f.leggiTesto(testo, 8), intero);
        EXPECT_EQ(testo, intero ? "fine" : "");
        EXPECT_EQ(f.allaFine(), intero);
        EXPECT_EQ(f.troncato(), !intero);
        EXPECT_EQ(f.chiudi(), intero);
    }
}

// A file is read whole, whether it tells its size or not (a system file
// tells none).
TEST(FileBinario, AFileIsReadWholeWithOrWithoutItsSize) {
    TestCartella t;
    const std::string contenuto(70000, 'q');
    ASSERT_TRUE(scriviFileDiretto(t.file("a.bin"), contenuto));
    std::string letti;
    bool nonRegolare = true;
    ASSERT_TRUE(leggiFileRegolare(t.file("a.bin"), letti, nonRegolare, kMassimoFileIntero));
    EXPECT_FALSE(nonRegolare);
    EXPECT_EQ(letti, contenuto);

    std::string sistema;
    ASSERT_TRUE(leggiFileRegolare("/proc/self/status", sistema, nonRegolare, kMassimoFileIntero));
    EXPECT_NE(sistema.find("Name:"), std::string::npos);

    // The record reader reads a file that tells no size to its end too.
    FileBinario f;
    ASSERT_TRUE(f.apriLettura("/proc/self/status"));
    std::string campo;
    EXPECT_TRUE(f.leggiTesto(campo, 5));
    EXPECT_EQ(campo, "Name:");
    EXPECT_FALSE(f.salta(std::size_t{1} << 40));
    EXPECT_TRUE(f.troncato());
}

// A report is written over the old one and cut to its own length.
TEST(FileDiretto, WritesOverALongerFileAndCutsIt) {
    TestCartella t;
    scriviByteFile(t.file("r.rtf"), std::vector<unsigned char>(5000, 'x'));
    ASSERT_TRUE(scriviFileDiretto(t.file("r.rtf"), "{\\rtf1 nuovo}"));
    EXPECT_EQ(leggiByteFile(t.file("r.rtf")), (std::vector<unsigned char>{'{', '\\', 'r', 't', 'f', '1', ' ', 'n', 'u', 'o', 'v', 'o', '}'}));
    ASSERT_TRUE(scriviFileDiretto(t.file("nuovo.rtf"), "abc"));
    EXPECT_EQ(leggiByteFile(t.file("nuovo.rtf")), (std::vector<unsigned char>{'a', 'b', 'c'}));
}

// A write cut short (the disk full) leaves no file under the name: neither
// the part written nor the old report.
TEST(FileDiretto, AWriteCutShortLeavesNoFile) {
    TestCartella t;
    scriviByteFile(t.file("r.rtf"), kImmagine);
    EXPECT_FALSE(conDiscoPieno([&] { return scriviFileDiretto(t.file("r.rtf"), std::string(1 << 20, 'x')); }));
    EXPECT_FALSE(std::filesystem::exists(t.file("r.rtf")));
}

// A folder or a named pipe under the name is refused at once and left there.
TEST(FileDiretto, NeitherAFolderNorANamedPipeIsWrittenOver) {
    TestCartella t;
    std::filesystem::create_directory(t.file("cartella.rtf"));
    EXPECT_FALSE(scriviFileDiretto(t.file("cartella.rtf"), "abc"));
    EXPECT_TRUE(std::filesystem::is_directory(t.file("cartella.rtf")));
    ASSERT_EQ(::mkfifo(t.file("tubo.rtf").c_str(), 0600), 0);
    EXPECT_FALSE(scriviFileDiretto(t.file("tubo.rtf"), "abc"));
    EXPECT_TRUE(std::filesystem::is_fifo(t.file("tubo.rtf")));
}

}  // namespace
