/*
 * Counts the processors this process may use, and touches fresh memory for the first time by
 * zeroing it in 4 MiB pieces on several threads, each taking the next piece index from the counter
 * suFili shares.
 */
#include "foundations/Processori.h"

#include <sched.h>

#include <algorithm>
#include <cstring>
#include <thread>

unsigned processoriDisponibili() {
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) {
        const int n = CPU_COUNT(&insieme);
        if (n > 0) return static_cast<unsigned>(n);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void scriviPrima(void* p, std::size_t n, std::size_t fili) {
    // Pieces are 4 MiB: n = 10 MiB gives 3 pieces, the last of 2 MiB, so at most 3 threads run.
    constexpr std::size_t kPezzo = std::size_t{4} << 20;
    constexpr std::size_t kMassimoFili = 8;
    const std::size_t pezzi = (n + kPezzo - 1) / kPezzo;
    if (fili == 0) fili = std::min<std::size_t>(processoriDisponibili(), kMassimoFili);
    fili = std::min(fili, pezzi);
    if (fili < 2) return;  // one thread: the fill's own first write is as quick
    auto* inizio = static_cast<unsigned char*>(p);
    suFili(fili, pezzi, [&](std::atomic<std::size_t>& prossima) {
        for (std::size_t k = prossima++; k < pezzi; k = prossima++)
            std::memset(inizio + k * kPezzo, 0, std::min(kPezzo, n - k * kPezzo));
    });
}
