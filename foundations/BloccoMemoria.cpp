#include "foundations/BloccoMemoria.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

// The large page of the system's transparent huge pages.
constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;
// Below this the block is taken from the heap: a mapping of its own would
// cost more than it saves.
constexpr std::size_t kMinimoMappato = std::size_t{1} << 20;

#ifndef MADV_POPULATE_WRITE
constexpr int kRiempiScrittura = 23;  // Linux 5.14
#else
constexpr int kRiempiScrittura = MADV_POPULATE_WRITE;
#endif

}  // namespace

BloccoMemoria::BloccoMemoria(std::size_t byte) : dimensione(byte) {
    if (byte == 0) return;
    if (byte >= kMinimoMappato && byte <= SIZE_MAX - kPaginaGrande) {
        // Mapped with room to start on a large page; large pages asked for
        // (a hint: where the system has none the pages are ordinary ones) and
        // every page written in by the kernel at once (where it cannot, the
        // pages come at their first write, as from the heap).
        dimensioneMappata = byte + kPaginaGrande;
        void* m = mmap(nullptr, dimensioneMappata, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            mappato = m;
            const auto indirizzo = reinterpret_cast<std::uintptr_t>(m);
            inizio = reinterpret_cast<unsigned char*>((indirizzo + kPaginaGrande - 1) & ~(kPaginaGrande - 1));
#ifdef MADV_HUGEPAGE
            (void)madvise(inizio, byte, MADV_HUGEPAGE);
#endif
            (void)madvise(inizio, byte, kRiempiScrittura);
            return;
        }
        dimensioneMappata = 0;
    }
    inizio = static_cast<unsigned char*>(::operator new(byte));
}

BloccoMemoria::~BloccoMemoria() {
    if (mappato != nullptr)
        munmap(mappato, dimensioneMappata);
    else
        ::operator delete(inizio);
}

void* BloccoMemoria::prendi(std::size_t byte, std::size_t allineamento) noexcept {
    if (inizio == nullptr || allineamento == 0) return nullptr;
    // Aligned in the address space, not only from the block's start.
    const auto base = reinterpret_cast<std::uintptr_t>(inizio);
    std::size_t da = usato.load(std::memory_order_relaxed);
    for (;;) {
        const std::uintptr_t indirizzo = base + da;
        const std::uintptr_t allineatoIndirizzo = (indirizzo + allineamento - 1) / allineamento * allineamento;
        if (allineatoIndirizzo < indirizzo) return nullptr;
        const std::size_t allineato = da + (allineatoIndirizzo - indirizzo);
        if (allineato < da || allineato > dimensione || byte > dimensione - allineato) return nullptr;
        if (usato.compare_exchange_weak(da, allineato + byte, std::memory_order_relaxed)) return inizio + allineato;
    }
}
