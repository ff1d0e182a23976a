#pragma once

#include <cstdint>
#include <string_view>

// 64-bit FNV-1a stamp of bytes: the stamp of nothing is kImprontaVuota, and
// the stamp of a + b is continuaImpronta(continuaImpronta(kImprontaVuota, a), b).
constexpr std::uint64_t kImprontaVuota = 14695981039346656037ull;

inline std::uint64_t continuaImpronta(std::uint64_t h, std::string_view dati) {
    constexpr std::uint64_t kPrimo = 1099511628211ull;
    for (char c : dati) {
        h ^= static_cast<unsigned char>(c);
        h *= kPrimo;
    }
    return h;
}
