#pragma once

#include <cstdarg>
#include <string>

// Numbers as text, independent of the user's locale: a decimal point is always
// '.', whatever LC_NUMERIC the process runs under (an Italian locale must not
// turn it into a comma in files, reports or drawings).

// printf formatting in the "C" locale; the result is never truncated. A
// floating value that rounds to zero at the precision asked is printed
// without a minus sign ("0.00", never "-0.00"): only a format that numbers
// its arguments ("%1$s") is handed to printf as it stands.
std::string formattaC(const char* formato, ...) __attribute__((format(printf, 1, 2)));
std::string vformattaC(const char* formato, std::va_list args);

// The value as formattaC("%*.*f", larghezza, decimali, valore) prints it,
// without going through a format: the same characters, made quickly (the
// long tables of a report print tens of thousands of numbers).
std::string fissoC(double valore, int decimali, int larghezza = 0);

// The value with the fewest decimals, 0 to 3, that show it ("16", "12.5",
// "9.525"). 1e-8 is added first; a negative value is printed without decimals.
std::string formatoMinimo(double valore);

// The fractional part of the value, with the value's sign.
double parteFrazionaria(double valore);

// Two numbers a message compares ("a 1.96 cm netti (minimo 2.00 cm)"), with
// the same decimals, at least `decimaliMinimi`: as many more, up to 4, as
// it takes for two different values to read different, so the comparison
// reads as true as it is.
struct TestiConfronto {
    std::string a, b;
};
TestiConfronto testiConfronto(double a, double b, int decimaliMinimi = 1);
