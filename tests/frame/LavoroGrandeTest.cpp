#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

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
constexpr int kChiaveDanneggiato = 31680;
constexpr int kChiaveFerriNonValidi = 21610;

using Byte = std::vector<unsigned char>;

// The largest block asked of the allocator while osservaBlocchi is set.
std::atomic<bool> osservaBlocchi{false};
std::atomic<std::size_t> bloccoMassimo{0};

}  // namespace

// Every allocation of this test program passes through here.
void* operator new(std::size_t n) {
    if (osservaBlocchi.load(std::memory_order_relaxed)) {
        std::size_t m = bloccoMassimo.load();
        while (n > m && !bloccoMassimo.compare_exchange_weak(m, n)) {
        }
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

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
    // The largest job the layout allows (1000 bars, 5000 combinations in
    // each load set), saved.
    void salvaIlPiuGrande() {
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
    salvaIlPiuGrande();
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
        // One box: the size, then that the job in use stays.
        EXPECT_FALSE(r.mostrata(kChiaveDatiNonValidi));
        EXPECT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.ferri->numFerri, kMaxFerri);
    }
}

}  // namespace

namespace {

// Regression: an accepted data file (up to about 1 MB) was read whole into
// memory before its first record. It is read record by record as the job is
// made from it: opening the largest job through the open command asks for
// no block near the file's size, and neither does a hostile file that
// declares the most bars and combinations the layout allows and holds none
// of them, or one whose bar count is beyond any job (both refused).
TEST_F(LavoroGrande, TheDataFileIsReadAsTheJobNeedsItNeverWhole) {
    salvaIlPiuGrande();
    const Byte intero = leggiByteFile(dati);
    ASSERT_GT(intero.size(), 600000u);
    const std::string lavoro = w.fileLavoro;
    // The first load set begins with its count, 5000, and its first axial
    // force, 1000.0.
    Byte inizioSoll(12);
    const std::int32_t conteggio = kMaxCombinazioni;
    const double primo = 1000.0;
    std::memcpy(inizioSoll.data(), &conteggio, 4);
    std::memcpy(inizioSoll.data() + 4, &primo, 8);
    const auto soll = std::search(intero.begin(), intero.end(), inizioSoll.begin(), inizioSoll.end());
    ASSERT_NE(soll, intero.end());
    // The saved job up to its first load set (the version word, the bars
    // with their count, the outline), the bar count replaced, then the first
    // load set's count and nothing more.
    const auto conConteggi = [&](std::int32_t ferri, std::int32_t combinazioni) {
        Byte b(intero.begin(), soll);
        std::memcpy(b.data() + 4, &ferri, 4);
        const auto* c = reinterpret_cast<const unsigned char*>(&combinazioni);
        b.insert(b.end(), c, c + 4);
        return b;
    };
    struct Caso {
        const char* nome;
        Byte contenuto;
        int chiave;  // 0: the job opens
    };
    const Caso casi[] = {
        {"the largest job", intero, 0},
        {"5000 combinations declared, none held", conConteggi(kMaxFerri, kMaxCombinazioni), kChiaveDanneggiato},
        {"a bar count beyond any job", conConteggi(2147483647, 0), kChiaveFerriNonValidi},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string job = copiaLunga("Letto", 0);
        scriviByteFile(t.file("Letto.lav/dati.qv2"), c.contenuto);
        r.boxes.clear();
        bloccoMassimo = 0;
        osservaBlocchi = true;
        const bool aperto = apri(job);
        osservaBlocchi = false;
        EXPECT_EQ(aperto, c.chiave == 0);
        if (c.chiave) {
            EXPECT_TRUE(r.mostrata(c.chiave));
        } else {
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_EQ(w.sollQPerm->numComb, kMaxCombinazioni);
        }
        // The largest block is the buffer the file is read through (64 KiB)
        // or a load set's column (5000 values): a tenth of the file's size.
        EXPECT_LT(bloccoMassimo.load(), 70000u);
        ASSERT_TRUE(apri(lavoro));
    }
}

}  // namespace
