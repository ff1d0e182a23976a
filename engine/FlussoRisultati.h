#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundations/FileBinario.h"

// The two directions of the results files: the same visit of the fields
// writes them (Scrittore) or reads them (Lettore).
namespace flusso_risultati {

struct Scrittore {
    FileBinario& f;
    void operator()(std::int32_t& x) { f.scriviInt32(x); }
    void operator()(double& x) { f.scriviFloat64(x); }
    void operator()(float& x) { f.scriviFloat32(x); }
    void operator()(std::uint8_t& x) { f.scriviByte(x); }
    // n elements; an element the array does not hold is written as 0 (the
    // counts of the engine never exceed the arrays). The capacity is the
    // reader's to check.
    template <typename T>
    void vettore(const std::vector<T>& a, std::int32_t n, std::int32_t /*capacita*/ = 0) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(n, 0)); ++i) {
            T x = i < a.size() ? a[i] : T{};
            (*this)(x);
        }
    }
};

struct Lettore {
    FileBinario& f;
    void operator()(std::int32_t& x) { f.leggiInt32(x); }
    void operator()(double& x) { f.leggiFloat64(x); }
    void operator()(float& x) { f.leggiFloat32(x); }
    void operator()(std::uint8_t& x) { f.leggiByte(x); }
    // A count beyond the capacity means a file not written by this program.
    template <typename T>
    void vettore(std::vector<T>& a, std::int32_t& n, std::int32_t capacita) {
        if (n < 0 || n > capacita) {
            n = 0;
            f.segnaErrore();
            return;
        }
        const auto conteggio = static_cast<std::size_t>(n);
        if (a.size() < conteggio) a.resize(conteggio);
        for (std::size_t i = 0; i < conteggio; ++i) (*this)(a[i]);
    }
};

}  // namespace flusso_risultati
