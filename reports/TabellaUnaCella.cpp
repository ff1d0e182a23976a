/*
 * Builds a 1 by 1 table, has FileRtf format it at full width, then empties its cell.
 */
#include "reports/TabellaUnaCella.h"

std::unique_ptr<TabellaRtf> tabellaUnaCella(FileRtf& f) {
    constexpr int kLarghezzaPiena = 100;
    auto t = std::make_unique<TabellaRtf>(1, 1);
    f.formattaTabella(*t, 1, 1, kLarghezzaPiena);
    t->cella(0, 0).cancella();
    return t;
}
