#pragma once

#include <string>
#include <vector>

#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "viewers/VistaDominio.h"

// The main window of the viewer tests: it records the notices, and counts the
// domain builds by the notice that each one shows.
struct FinestraDominio : Quarvo2Base {
    std::vector<std::string> registro;
    int costruzioni = 0;
    void mostraNotizia(int chiave, int) override {
        registro.push_back("notizia " + std::to_string(chiave));
        if (chiave == VistaDominio::kChiaveAttendere) ++costruzioni;
    }
    void nascondiNotizia() override { registro.push_back("nascondi"); }
};

// One ultimate combination in the user's convention (kg and kg*m, N positive
// in compression).
inline void aggiungiCombinazione(DatiSoll& s, double n, double mx, double my) {
    const auto i = static_cast<std::size_t>(s.numComb++);
    s.n[i] = n;
    s.mx[i] = mx;
    s.my[i] = my;
}
