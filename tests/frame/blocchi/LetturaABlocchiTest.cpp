// A program of its own: it replaces the allocator to see the largest block
// asked of it, which no other test may share (a sanitizer pairs each
// allocation with its own release, and sees nothing of a program whose
// allocator is replaced).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "tests/frame/LavoroGrande.h"

namespace {

constexpr int kChiaveDanneggiato = 31680;
constexpr int kChiaveFerriNonValidi = 21610;

using Byte = std::vector<unsigned char>;

// The largest block asked of the allocator while osservaBlocchi is set.
std::atomic<bool> osservaBlocchi{false};
std::atomic<std::size_t> bloccoMassimo{0};

void* richiedi(std::size_t n) {
    if (osservaBlocchi.load(std::memory_order_relaxed)) {
        std::size_t m = bloccoMassimo.load();
        while (n > m && !bloccoMassimo.compare_exchange_weak(m, n)) {
        }
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Every allocation of this program passes through here, single objects and
// arrays alike, and every release through free: the pairs stay matched.
void* operator new(std::size_t n) {
    return richiedi(n);
}
void* operator new[](std::size_t n) {
    return richiedi(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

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
        {"5000 combinations declared, none held", conConteggi(kMaxFerri, kMaxCombinazioni),
         kChiaveDanneggiato},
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
        // The allocator of the program is the one above: it saw the read's blocks.
        EXPECT_GT(bloccoMassimo.load(), 0u);
        ASSERT_TRUE(apri(lavoro));
    }
}

}  // namespace
