#pragma once

#include <string>

// Two values printed side by side with the relation their printed figures
// bear out, for a check that holds one value to a bound: at least the bound
// (a minimum) or at most it (a maximum). A value that meets the bound is
// printed with the strict relation when the figures differ and with ">=" or
// "<=" when they print alike; one that misses it by less than the last
// printed digit is printed with as many more decimals as tell the two apart.
struct ConfrontoStampato {
    std::string valore;
    std::string relazione;
    std::string limite;
};

// valore >= limite passes.
ConfrontoStampato confrontoMinimo(double valore, double limite, int decimali = 2);
// valore <= limite passes.
ConfrontoStampato confrontoMassimo(double valore, double limite, int decimali = 2);
