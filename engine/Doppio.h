#pragma once

#include <cstring>

// Two doubles worked on at once (two strips, two bars, two points of a grid).
// Every operation acts on each of the two as it would on a double alone, with
// the same rounding, so a loop taking its items two at a time gives the same
// bits as one taking them one by one; only sums across the items must still be
// added one item after the other.
using Doppio = double __attribute__((vector_size(16)));

inline Doppio leggiDoppio(const double* p) {
    Doppio x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

inline void scriviDoppio(double* p, Doppio x) {
    std::memcpy(p, &x, sizeof x);
}

// Bit 0 set when the first is above 0, bit 1 when the second is (not for NaN).
inline unsigned positivi(Doppio x) {
    const auto sopra = x > 0.0;
#if defined(__SSE2__)
    // The comparison's lanes are all ones or all zeros: their sign bits.
    return static_cast<unsigned>(__builtin_ia32_movmskpd(reinterpret_cast<Doppio>(sopra)));
#else
    return static_cast<unsigned>(sopra[0] & 1) | static_cast<unsigned>(sopra[1] & 1) << 1;
#endif
}
