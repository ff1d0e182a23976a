#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "foundations/FileBinario.h"
#include "frame/CommonQvoDrv.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveDatiNonValidi = 10400;

struct LavoroGrande : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    std::string dati;

    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        dati = w.cartellaLavoro + "dati.qv2";
    }
    // The job "Grande" opened through the open command: true when it became the job in use.
    bool apri(const std::string& job) {
        w.apriLavoro(&job);
        return w.fileLavoro == job;
    }
    // A copy of the saved job under another name, its data file given the length n
    // (zeros after the job's bytes, which the reader never reaches; a hole in the file).
    std::string copiaLunga(const std::string& nome, std::uintmax_t n) {
        const std::string lav = t.file(nome + ".lav/");
        fs::create_directories(lav);
        fs::copy_file(dati, lav + "dati.qv2", fs::copy_options::overwrite_existing);
        fs::resize_file(lav + "dati.qv2", n);
        scriviByteFile(t.file(nome + ".qvo"), {});
        return t.file(nome + ".qvo");
    }
};

// The largest job the layout allows (1000 bars, 5000 combinations in each
// load set, every outline slot) is saved and opens; a data file one byte
// longer than the largest the layout allows, or a sparse file of 60 GB, is
// refused from its size before it is read (no memory taken, no wait), with a
// message that names it, and the job in use stays.
TEST_F(LavoroGrande, AFileLargerThanAnyJobIsRefusedUnread) {
    w.ferri->numFerri = kMaxFerri;
    for (int i = 0; i < kMaxFerri; ++i) {
        w.ferri->posizioni[i] = {-10.0 + 0.02 * i, 0.0};
        w.ferri->aree[i] = 0.01;
    }
    for (DatiSoll* s : w.insiemiSoll()) {
        s->numComb = kMaxCombinazioni;
        for (int k = 0; k < kMaxCombinazioni; ++k) s->n[k] = 1000.0 + k;
    }
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    const std::uintmax_t massimo = dimensioneMassimaFileDati();
    ASSERT_LE(fs::file_size(dati), massimo);
    const std::string lavoro = w.fileLavoro;

    const std::string alLimite = copiaLunga("AlLimite", massimo);
    r.boxes.clear();
    EXPECT_TRUE(apri(alLimite));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.ferri->numFerri, kMaxFerri);
    EXPECT_EQ(w.sollQPerm->numComb, kMaxCombinazioni);
    ASSERT_TRUE(apri(lavoro));

    for (const std::uintmax_t n : {massimo + 1, std::uintmax_t{60} << 30}) {
        SCOPED_TRACE(n);
        const std::string troppo = copiaLunga("Troppo", n);
        r.boxes.clear();
        const auto inizio = std::chrono::steady_clock::now();
        EXPECT_FALSE(apri(troppo));
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(2));
        ASSERT_TRUE(r.mostrata(kChiaveFileTroppoGrande));
        EXPECT_NE(r.boxes[0].testo.find("Troppo.lav/dati.qv2"), std::string::npos) << r.boxes[0].testo;
        EXPECT_NE(r.boxes[0].testo.find(std::to_string(n)), std::string::npos) << r.boxes[0].testo;
        EXPECT_TRUE(r.mostrata(kChiaveDatiNonValidi));
        EXPECT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.ferri->numFerri, kMaxFerri);
    }
}

}  // namespace
