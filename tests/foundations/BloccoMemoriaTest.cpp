// A block of memory made ready at once hands out aligned pieces that never
// overlap, from one thread or several, until it is used up; the arrays made
// for it take their memory there, their copies and what outgrows it the
// heap; its memory is in the process as soon as it is made and goes back to
// the system with it.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "foundations/BloccoMemoria.h"

namespace {

struct Pezzo {
    std::uintptr_t inizio = 0, fine = 0;
};

// The pieces sorted by address follow one another without overlapping.
void senzaSovrapposizioni(std::vector<Pezzo> pezzi) {
    std::sort(pezzi.begin(), pezzi.end(), [](const Pezzo& a, const Pezzo& b) { return a.inizio < b.inizio; });
    for (std::size_t i = 1; i < pezzi.size(); ++i)
        ASSERT_LE(pezzi[i - 1].fine, pezzi[i].inizio) << "piece " << i << " overlaps the one before it";
}

// From the heap (small) and from a mapping of its own (large).
class BloccoMemoriaDimensioni : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BloccoMemoriaDimensioni, PiecesAreAlignedDisjointAndInsideTheBlockUntilItIsUsedUp) {
    const std::size_t dimensione = GetParam();
    BloccoMemoria blocco(dimensione);
    ASSERT_EQ(blocco.capacita(), dimensione);
    // Sizes and alignments in turn: 1, 8, 16 and 64 bytes apart.
    const std::pair<std::size_t, std::size_t> richieste[] = {{3, 1}, {56, 8}, {17, 16}, {100, 64}};
    std::vector<Pezzo> pezzi;
    std::size_t rifiutato = 0;  // the request refused, with its alignment
    for (std::size_t k = 0;; ++k) {
        const auto [byte, allineamento] = richieste[k % std::size(richieste)];
        void* p = blocco.prendi(byte, allineamento);
        if (p == nullptr) {
            rifiutato = byte + allineamento;
            break;
        }
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        ASSERT_EQ(a % allineamento, 0u) << "piece " << k;
        ASSERT_TRUE(blocco.contiene(p));
        ASSERT_TRUE(blocco.contiene(static_cast<unsigned char*>(p) + byte - 1));
        static_cast<unsigned char*>(p)[byte - 1] = 1;  // writable to its last byte
        pezzi.push_back({a, a + byte});
    }
    ASSERT_FALSE(pezzi.empty());
    senzaSovrapposizioni(pezzi);
    // Refused only when it could not fit in what was left (the first piece,
    // of alignment 1, is at the block's start).
    EXPECT_LT(dimensione - (pezzi.back().fine - pezzi.front().inizio), rifiutato);
    EXPECT_EQ(blocco.prendi(dimensione, 1), nullptr);
    // A piece refused leaves the block as it was: what still fits is given.
    BloccoMemoria esatto(dimensione);
    ASSERT_NE(esatto.prendi(dimensione - 100, 1), nullptr);
    EXPECT_EQ(esatto.prendi(101, 1), nullptr);
    EXPECT_NE(esatto.prendi(100, 1), nullptr);
    EXPECT_EQ(esatto.prendi(1, 1), nullptr);
    int fuori = 0;
    EXPECT_FALSE(blocco.contiene(&fuori));
}

INSTANTIATE_TEST_SUITE_P(DalloHeapEMappato, BloccoMemoriaDimensioni,
                         ::testing::Values(std::size_t{1000}, std::size_t{3} << 20));

TEST(BloccoMemoria, PiecesTakenFromSeveralThreadsDoNotOverlap) {
    constexpr std::size_t kFili = 8, kPezzi = 2000, kByte = 56;
    BloccoMemoria blocco(kFili * kPezzi * kByte);
    std::vector<std::vector<Pezzo>> presi(kFili);
    std::vector<std::thread> fili;
    for (std::size_t f = 0; f < kFili; ++f)
        fili.emplace_back([&blocco, &mieI = presi[f]] {
            for (std::size_t k = 0; k < kPezzi; ++k)
                if (void* p = blocco.prendi(kByte, 8)) {
                    const auto a = reinterpret_cast<std::uintptr_t>(p);
                    mieI.push_back({a, a + kByte});
                }
        });
    for (std::thread& f : fili) f.join();
    std::vector<Pezzo> tutti;
    for (const auto& p : presi) tutti.insert(tutti.end(), p.begin(), p.end());
    // The block holds exactly every piece asked for.
    EXPECT_EQ(tutti.size(), kFili * kPezzi);
    senzaSovrapposizioni(tutti);
    EXPECT_EQ(blocco.prendi(kByte, 8), nullptr);
}

using Numeri = std::vector<double, AllocatoreBlocco<double>>;

TEST(AllocatoreBlocco, ArraysForTheBlockTakeItsMemoryTheirCopiesAndWhatOutgrowsItTheHeap) {
    auto blocco = std::make_shared<BloccoMemoria>(100 * sizeof(double));
    Numeri primo{AllocatoreBlocco<double>(blocco)};
    primo.reserve(60);
    for (int k = 0; k < 60; ++k) primo.push_back(k + 0.5);
    EXPECT_TRUE(blocco->contiene(primo.data()));
    // The second does not fit in what is left: it grows on the heap and keeps its values.
    Numeri secondo{AllocatoreBlocco<double>(blocco)};
    secondo.reserve(30);
    EXPECT_TRUE(blocco->contiene(secondo.data()));
    for (int k = 0; k < 50; ++k) secondo.push_back(-k);
    EXPECT_FALSE(blocco->contiene(secondo.data()));
    for (int k = 0; k < 50; ++k) ASSERT_EQ(secondo[static_cast<std::size_t>(k)], -k);
    // A copy lives on the heap and outlives the block and its arrays.
    Numeri copia = primo;
    EXPECT_FALSE(blocco->contiene(copia.data()));
    const BloccoMemoria* indirizzo = blocco.get();
    std::weak_ptr<BloccoMemoria> osservato = blocco;
    blocco.reset();
    EXPECT_FALSE(osservato.expired()) << "the arrays made for the block keep it";
    EXPECT_EQ(primo.get_allocator(), Numeri::allocator_type(osservato.lock()));
    // Moved, an array keeps the block's memory and the block with it.
    Numeri spostato = std::move(primo);
    primo = Numeri{};
    secondo = Numeri{};
    EXPECT_FALSE(osservato.expired());
    EXPECT_TRUE(osservato.lock().get() == indirizzo && indirizzo->contiene(spostato.data()));
    spostato = Numeri{};
    EXPECT_TRUE(osservato.expired()) << "the block goes with the last array that used it";
    ASSERT_EQ(copia.size(), 60u);
    for (int k = 0; k < 60; ++k) ASSERT_EQ(copia[static_cast<std::size_t>(k)], k + 0.5);
}

double residenteMB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1.0;
    long totale = 0, residente = 0;
    const int letti = std::fscanf(f, "%ld %ld", &totale, &residente);
    std::fclose(f);
    return letti == 2 ? static_cast<double>(residente) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0
                      : -1.0;
}

// Whether the kernel fills a mapping in at once when asked (Linux 5.14 on).
bool riempimentoDisponibile() {
#ifndef MADV_POPULATE_WRITE
    constexpr int MADV_POPULATE_WRITE = 23;
#endif
    const long pagina = sysconf(_SC_PAGESIZE);
    void* m = mmap(nullptr, static_cast<std::size_t>(pagina), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                   -1, 0);
    if (m == MAP_FAILED) return false;
    const bool si = madvise(m, static_cast<std::size_t>(pagina), MADV_POPULATE_WRITE) == 0;
    munmap(m, static_cast<std::size_t>(pagina));
    return si;
}

TEST(BloccoMemoria, ItsMemoryIsInTheProcessOnceMadeAndGoesBackWithIt) {
    ASSERT_TRUE(riempimentoDisponibile()) << "this system's kernel does not fill a mapping in at once";
    constexpr double kMB = 32.0;
    const double prima = residenteMB();
    ASSERT_GE(prima, 0.0);
    double fatto = 0.0;
    {
        BloccoMemoria blocco(static_cast<std::size_t>(kMB) << 20);
        fatto = residenteMB();
    }
    const double dopo = residenteMB();
    EXPECT_GE(fatto - prima, 0.95 * kMB) << "the block's pages come only at their first write";
    EXPECT_LT(dopo - prima, 1.0) << "the block's memory stayed with the process";
}

}  // namespace
