// A received job whose results, report or data files are far larger than
// their layout allows (sparse files, as a hostile or broken copy leaves
// them): every command that reads one refuses it from its size, naming it,
// before a byte is read; and a damaged or foreign data file is told in one
// box that says what was seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/NonDisponibile.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "reports/OutSezRtfS.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveTroppoGrande = 30640;
constexpr int kChiaveBackupFallito = 29780;
constexpr int kChiaveRiepilogoNonScritto = 32459;
constexpr std::uintmax_t kSessantaGiga = std::uintmax_t{60} << 30;

struct Finestra : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

struct FileSmisurati : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    const Ripristina<int> metodo{metodoCalcolo, metodoCalcolo};  // put back whatever a test sets
    Finestra w;

    void SetUp() override {
        metodoCalcolo = 1;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        r.rispostaPredefinita = Id::No;
        ASSERT_EQ(eseguiCalcolo(w), 1);
        r.boxes.clear();
    }
    // The sparse files go before the test folder gathers what the test wrote.
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(t.percorso(), ec))
            if (e.is_regular_file(ec) && e.file_size(ec) >= kSessantaGiga) fs::remove(e.path(), ec);
    }
    // The file made 60 GB long without a byte written (a sparse file).
    void gonfia(const std::string& nome) { fs::resize_file(w.cartellaLavoro + nome, kSessantaGiga); }
    bool detto(int chiave, const std::string& nome) const {
        for (const auto& b : r.boxes)
            if (b.chiave == chiave && b.testo.find(nome) != std::string::npos) return true;
        return false;
    }
};

// Results ▸ Distinta and Results ▸ Relazione on a 60 GB results file: the
// file is named and refused at once.
TEST_F(FileSmisurati, OversizeResultsAreRefusedByNameBeforeAnyRead) {
    for (const char* nome : {"risult.ris", "VettRisult.ris"}) {
        SCOPED_TRACE(nome);
        ASSERT_EQ(eseguiCalcolo(w), 1);
        gonfia(nome);
        r.boxes.clear();
        if (std::string(nome) == "risult.ris") {
            EXPECT_EQ(w.outSez->outDistinta(), 0);
            EXPECT_TRUE(detto(kChiaveTroppoGrande, nome));
        }
        r.boxes.clear();
        w.partiRelazione.fill(1);
        EXPECT_EQ(w.outSez->outRelazione(0), std::string(nome) == "risult.ris" ? 0 : 1);
        // Without its vectors the report is written without the summary,
        // which its box names with the file and its size.
        EXPECT_TRUE(detto(std::string(nome) == "risult.ris" ? kChiaveTroppoGrande : kChiaveRiepilogoNonScritto, nome));
    }
}

// A 60 GB job record (author and notes): refused by name from its size,
// rather than read as an empty author or skipped without a word; the job
// itself opens.
TEST_F(FileSmisurati, AnOversizeJobRecordIsRefusedByName) {
    gonfia("dati.dau");
    Finestra l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    EXPECT_TRUE(detto(kChiaveTroppoGrande, "dati.dau"));
}

// A 60 GB report in the work folder: the save's backup refuses it by name
// and writes no zip, rather than reading it whole.
TEST_F(FileSmisurati, AnOversizeReportIsNotTakenIntoTheBackup) {
    std::ofstream(w.cartellaLavoro + "Relaz.rtf") << "{\\rtf1}";
    gonfia("Relaz.rtf");
    EXPECT_FALSE(w.backupLavoro());
    EXPECT_TRUE(detto(kChiaveBackupFallito, "Relaz.rtf"));
    // Refused from its size, not after a failed read.
    EXPECT_TRUE(detto(kChiaveBackupFallito, cp1252DaUtf8("più di quanto ne possa occupare")));
    bool zip = false;
    for (const auto& e : fs::directory_iterator(w.cartellaLavoro + "Backup"))
        zip = zip || e.path().extension() == ".zip";
    EXPECT_FALSE(zip);
}

// Data files refused at open: one box, which says what was seen and that the
// job in use stays.
TEST_F(FileSmisurati, ARefusedJobIsToldInOneBoxSayingWhatWasSeen) {
    struct Caso {
        const char* nome;
        std::string byte;
        const char* visto;
    };
    const float nuova = versioneDati + 1.0f;
    std::string versioneNuova(4, '\0');
    std::memcpy(versioneNuova.data(), &nuova, 4);
    const Caso casi[] = {
        {"garbage", std::string("QUESTO NON E' UN LAVORO, SOLO TESTO QUALUNQUE.......", 52),
         "non è un file di dati di un lavoro"},
        {"newer", versioneNuova + std::string(200, '\0'), "versione successiva"},
        {"cut", std::string("\0\0\xA0\x40\x01\0\0\0", 8), "danneggiato"},
    };
    const std::string inUso = w.fileLavoro;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra altro;
        preparaLavoroTrave(altro, t.file(std::string("ricevuti_") + c.nome + "/"));
        altro.segnaModificato();
        ASSERT_TRUE(altro.salvaLavoro());
        const std::string ricevuto = altro.fileLavoro;
        std::ofstream(altro.cartellaLavoro + "dati.qv2", std::ios::binary | std::ios::trunc) << c.byte;
        r.boxes.clear();
        w.apriLavoro(&ricevuto);
        EXPECT_EQ(w.fileLavoro, inUso);
        ASSERT_EQ(r.boxes.size(), 1u) << r.boxes.back().testo;
        const std::string& testo = r.boxes[0].testo;
        EXPECT_NE(testo.find(cp1252DaUtf8(c.visto)), std::string::npos) << testo;
        EXPECT_NE(testo.find(cp1252DaUtf8("quello in uso non è cambiato")), std::string::npos) << testo;
        EXPECT_EQ(testo.find("precedente"), std::string::npos) << testo;
    }
}

// The last job, damaged, at the start: one box naming the file, what is
// wrong with it and that a new untitled job is open (no job was in use).
TEST_F(FileSmisurati, ADamagedLastJobAtTheStartIsToldInOneBoxTrueToTheMoment) {
    Finestra altro;
    preparaLavoroTrave(altro, t.file("ricevuti/"));
    altro.segnaModificato();
    ASSERT_TRUE(altro.salvaLavoro());
    const std::string ricevuto = altro.fileLavoro;
    std::ofstream(altro.cartellaLavoro + "dati.qv2", std::ios::binary | std::ios::trunc)
        << std::string("\0\0\xA0\x40\x01\0\0\0", 8);
    Finestra g;
    g.creaOggettiLavoro();
    g.scriviUltimoLavoro(ricevuto);
    r.boxes.clear();
    g.avvio();
    EXPECT_TRUE(g.eSenzanome());
    std::vector<std::string> messaggi;
    // (The bare frame of this test has no settings windows: it says so.)
    for (const auto& b : r.boxes)
        if ((b.flags & Mb::ButtonsMask) == Mb::Ok && b.chiave != kChiaveNonDisponibile) messaggi.push_back(b.testo);
    ASSERT_EQ(messaggi.size(), 1u);
    const std::string& testo = messaggi[0];
    EXPECT_NE(testo.find("dati.qv2"), std::string::npos) << testo;
    EXPECT_NE(testo.find(cp1252DaUtf8("danneggiato")), std::string::npos) << testo;
    EXPECT_NE(testo.find(cp1252DaUtf8("è aperto un nuovo lavoro senza nome")), std::string::npos) << testo;
    EXPECT_EQ(testo.find("quello in uso"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("precedente"), std::string::npos) << testo;
    g.chiusura();
}

}  // namespace
