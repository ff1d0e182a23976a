#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>

#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

std::int32_t int32In(const std::vector<unsigned char>& b, std::size_t offset) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + offset, sizeof v);  // little-endian, as the file
    return v;
}

std::string testoIn(const std::vector<unsigned char>& b, std::size_t offset, std::size_t larghezza) {
    const char* p = reinterpret_cast<const char*>(b.data() + offset);
    return std::string(p, strnlen(p, larghezza));
}

struct InfoLavoro : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;

    void SetUp() override {
        preparaLavoroTrave(q, t.percorso());
        r.rispostaPredefinita = Id::No;  // never save the job in use before an open
    }
    // A second job, saved without a record of its own.
    std::string altroLavoro() {
        const std::string job = t.file("Altro.qvo");
        fs::create_directories(t.file("Altro.lav"));
        scriviByteFile(job, {});
        fs::copy_file(q.cartellaLavoro + "dati.qv2", t.file("Altro.lav/dati.qv2"));
        return job;
    }
};

// The record written by a save: 1152 bytes, the program's version, the save
// time, the author and the notes at their offsets.
TEST_F(InfoLavoro, ASaveWritesTheRecordInItsLayout) {
    q.autore = "Ing. Rossi";
    q.note = "Trave T1\r\nPiano secondo";
    ASSERT_TRUE(q.salvaLavoro());
    const auto b = leggiByteFile(q.cartellaLavoro + "dati.dau");
    ASSERT_EQ(b.size(), 1152u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(int32In(b, 12 + 4 * i), versioneProgramma[i]);
    const std::time_t ora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ora, &t);
    EXPECT_EQ(int32In(b, 28), t.tm_year + 1900);
    EXPECT_GE(int32In(b, 36), 1);
    EXPECT_LE(int32In(b, 36), 31);
    EXPECT_GE(int32In(b, 8), 2000) << "the executable's year";
    EXPECT_EQ(testoIn(b, 52, 100), "Ing. Rossi");
    EXPECT_EQ(testoIn(b, 152, 1000), "Trave T1\r\nPiano secondo");
}

// Saved, another job opened, then the first opened again through the real
// open: the author and notes come back with the job, and never travel to a
// job that has no record.
TEST_F(InfoLavoro, TheAuthorAndNotesComeBackWithTheirJobOnly) {
    const std::string trave = q.fileLavoro;
    q.autore = "Ing. Bianchi";
    q.note = "Nota";
    ASSERT_TRUE(q.salvaLavoro());
    const std::string altro = altroLavoro();

    q.apriLavoro(&altro);
    ASSERT_EQ(q.fileLavoro, altro);
    EXPECT_EQ(q.autore, "");
    EXPECT_EQ(q.note, "");
    EXPECT_EQ(q.dataSalvataggio[2], 0) << "never saved with a record";

    q.apriLavoro(&trave);
    ASSERT_EQ(q.fileLavoro, trave);
    EXPECT_EQ(q.autore, "Ing. Bianchi");
    EXPECT_EQ(q.note, "Nota");
    EXPECT_GT(q.dataSalvataggio[2], 0);
    EXPECT_EQ(q.versioneLavoro[0], versioneProgramma[0]);
}

// Regression: a record whose author fills all 100 bytes (no terminator) was
// read whole but written back with 99, so every save shortened it. The author
// read is the one a save keeps; the notes likewise; saving and opening again
// change nothing more.
TEST_F(InfoLavoro, AFullWidthAuthorReadsAsASaveWritesIt) {
    const std::string trave = q.fileLavoro;
    ASSERT_TRUE(q.salvaLavoro());
    auto b = leggiByteFile(q.cartellaLavoro + "dati.dau");
    ASSERT_EQ(b.size(), 1152u);
    std::string autore;
    for (int i = 0; i < 100; ++i) autore += static_cast<char>('A' + i % 26);
    std::memcpy(b.data() + 52, autore.data(), 100);
    std::memset(b.data() + 152, 'n', 1000);
    scriviByteFile(q.cartellaLavoro + "dati.dau", b);
    const std::string altro = altroLavoro();
    q.apriLavoro(&altro);
    q.apriLavoro(&trave);
    ASSERT_EQ(q.fileLavoro, trave);
    EXPECT_EQ(q.autore, autore.substr(0, 99));
    EXPECT_EQ(q.note, std::string(999, 'n'));
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(q.salvaLavoro());
        const auto scritto = leggiByteFile(q.cartellaLavoro + "dati.dau");
        EXPECT_EQ(testoIn(scritto, 52, 100), autore.substr(0, 99));
        EXPECT_EQ(testoIn(scritto, 152, 1000), std::string(999, 'n'));
        q.apriLavoro(&altro);
        q.apriLavoro(&trave);
        EXPECT_EQ(q.autore, autore.substr(0, 99));
    }
}

// A record cut after the save month: what it holds is read, the save day
// stays 0 (so no save date is shown), the rest keeps its values.
TEST_F(InfoLavoro, AShortRecordKeepsWhatItHoldsAndNoSaveDay) {
    q.autore = "Ing. Verdi";
    ASSERT_TRUE(q.salvaLavoro());
    const std::string trave = q.fileLavoro;
    auto b = leggiByteFile(q.cartellaLavoro + "dati.dau");
    b.resize(36);
    scriviByteFile(q.cartellaLavoro + "dati.dau", b);
    const std::string altro = altroLavoro();
    q.apriLavoro(&altro);
    q.apriLavoro(&trave);
    ASSERT_EQ(q.fileLavoro, trave);
    EXPECT_EQ(q.dataSalvataggio[0], int32In(b, 28));
    EXPECT_EQ(q.dataSalvataggio[2], 0);
    EXPECT_EQ(q.autore, "");
}

// An open that is refused leaves the job in use with its author and notes.
TEST_F(InfoLavoro, ARefusedOpenKeepsTheRecordOfTheJobInUse) {
    q.autore = "Ing. Neri";
    q.note = "Da verificare";
    ASSERT_TRUE(q.salvaLavoro());
    const std::string inUso = q.fileLavoro;
    // A job whose data file is a folder: the open resets the job, the load
    // is refused, and the job in use comes back.
    const std::string rotto = t.file("Rotto.qvo");
    scriviByteFile(rotto, {});
    fs::create_directories(t.file("Rotto.lav/dati.qv2"));
    q.apriLavoro(&rotto);
    EXPECT_EQ(q.fileLavoro, inUso);
    EXPECT_EQ(q.autore, "Ing. Neri");
    EXPECT_EQ(q.note, "Da verificare");
}

// A record that cannot be written fails the save, which says so and keeps
// the job marked as changed.
TEST_F(InfoLavoro, ARecordThatCannotBeWrittenFailsTheSave) {
    // A folder where the record goes: nothing can be renamed over it.
    const std::string record = q.cartellaLavoro + "dati.dau";
    fs::create_directories(record + "/dentro");
    q.autore = "Ing. Gialli";
    q.segnaModificato();
    EXPECT_FALSE(q.salvaLavoro());
    EXPECT_TRUE(r.mostrata(32268));  // a folder in the record's place
    EXPECT_TRUE(q.controllaModificato());
}

}  // namespace
