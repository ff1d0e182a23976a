#include "reports/ConfrontoStampato.h"

#include "foundations/FormatoNumeri.h"

namespace {

// Decimals a shortfall may be printed with before the two are written alike.
constexpr int kDecimaliMassimi = 6;

// segno +1: valore must reach limite; -1: valore must stay within it.
ConfrontoStampato confronta(double valore, double limite, int decimali, int segno) {
    const bool soddisfatta = segno > 0 ? valore >= limite : valore <= limite;
    const char* stretta = (valore > limite) ? ">" : "<";
    const char* uguale = soddisfatta ? (segno > 0 ? ">=" : "<=") : (segno > 0 ? "<=" : ">=");
    for (int d = decimali;; ++d) {
        ConfrontoStampato c{fissoC(valore, d), "", fissoC(limite, d)};
        if (c.valore != c.limite) {
            c.relazione = stretta;
            return c;
        }
        if (soddisfatta || d >= kDecimaliMassimi) {
            c.relazione = uguale;
            return c;
        }
    }
}

}  // namespace

ConfrontoStampato confrontoMinimo(double valore, double limite, int decimali) {
    return confronta(valore, limite, decimali, 1);
}

ConfrontoStampato confrontoMassimo(double valore, double limite, int decimali) {
    return confronta(valore, limite, decimali, -1);
}
