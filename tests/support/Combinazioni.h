#pragma once

#include <cstddef>

#include "model/DatiSoll.h"

// Appends a combination to a load set (its units are the set's).
inline void aggiungiCombinazione(DatiSoll& s, double n, double mx, double my = 0, double tx = 0, double ty = 0,
                                 double mt = 0) {
    const auto i = static_cast<std::size_t>(s.numComb++);
    s.n[i] = n;
    s.mx[i] = mx;
    s.my[i] = my;
    s.tx[i] = tx;
    s.ty[i] = ty;
    s.mt[i] = mt;
}
