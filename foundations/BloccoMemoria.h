#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

// One block of memory made ready at once, from which many small arrays that
// live and die together take their pieces: the points of thousands of
// curves. Asked for one array at a time, the same memory costs a page fault
// per page the first time it is written (each a trip through the kernel,
// dear under a hypervisor); the block is asked for in large pages where the
// system gives them and filled in before it is handed out, so those faults
// are a few. Its pieces are never given back one by one: the whole block
// goes back to the system when the last array using it is gone.
class BloccoMemoria {
  public:
    explicit BloccoMemoria(std::size_t byte);
    ~BloccoMemoria();
    BloccoMemoria(const BloccoMemoria&) = delete;
    BloccoMemoria& operator=(const BloccoMemoria&) = delete;

    // A piece of `byte` aligned to `allineamento`; nullptr once the block is
    // used up. Safe from several threads.
    void* prendi(std::size_t byte, std::size_t allineamento) noexcept;
    std::size_t capacita() const { return dimensione; }
    // Whether p lies in the block.
    bool contiene(const void* p) const noexcept {
        const std::less<const void*> prima;
        return !prima(p, inizio) && prima(p, inizio + dimensione);
    }

  private:
    unsigned char* inizio = nullptr;
    std::size_t dimensione = 0;
    void* mappato = nullptr;  // what the system mapped (nullptr: from the heap)
    std::size_t dimensioneMappata = 0;
    std::atomic<std::size_t> usato{0};
};

// The allocator of the arrays that take their pieces from a block; without a
// block, or once it is used up, the ordinary heap. A copy of an array made by
// copying is on the heap: only the arrays made for the block share it.
template <class T>
class AllocatoreBlocco {
  public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    AllocatoreBlocco() noexcept = default;
    explicit AllocatoreBlocco(std::shared_ptr<BloccoMemoria> b) noexcept : blocco(std::move(b)) {}
    template <class U>
    AllocatoreBlocco(const AllocatoreBlocco<U>& altro) noexcept : blocco(altro.blocco) {}

    T* allocate(std::size_t n) {
        if (blocco && n <= static_cast<std::size_t>(-1) / sizeof(T))
            if (void* p = blocco->prendi(n * sizeof(T), alignof(T))) return static_cast<T*>(p);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!dalBlocco(p)) std::allocator<T>().deallocate(p, n);
    }
    AllocatoreBlocco select_on_container_copy_construction() const { return {}; }

    template <class U>
    bool operator==(const AllocatoreBlocco<U>& altro) const noexcept {
        return blocco == altro.blocco;
    }

  private:
    template <class U>
    friend class AllocatoreBlocco;
    bool dalBlocco(const T* p) const noexcept { return blocco && blocco->contiene(p); }
    std::shared_ptr<BloccoMemoria> blocco;
};
