#include "foundations/FormatoNumeri.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kSpintaFormatoMinimo = 1e-8;
constexpr double kSogliaDecimale = 0.0001;
constexpr std::size_t kCapienzaIniziale = 256;

// The "C" locale, created once and never freed.
locale_t localeC() {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches the calling thread to the "C" locale for its lifetime.
class LocaleCTemporaneo {
  public:
    LocaleCTemporaneo() : precedente(localeC() ? ::uselocale(localeC()) : nullptr) {}
    ~LocaleCTemporaneo() {
        if (precedente) ::uselocale(precedente);
    }
    LocaleCTemporaneo(const LocaleCTemporaneo&) = delete;
    LocaleCTemporaneo& operator=(const LocaleCTemporaneo&) = delete;

  private:
    locale_t precedente;
};

}  // namespace

std::string vformattaC(const char* formato, std::va_list args) {
    LocaleCTemporaneo c;
    std::string out(kCapienzaIniziale, '\0');
    std::va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(out.data(), out.size(), formato, copia);
    va_end(copia);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) >= out.size()) {
        out.assign(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), formato, args);
    }
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string formattaC(const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    std::string out = vformattaC(formato, args);
    va_end(args);
    return out;
}

double parteFrazionaria(double valore) {
    double intera = 0.0;
    return std::modf(valore, &intera);
}

std::string formatoMinimo(double valore) {
    const double v = valore + kSpintaFormatoMinimo;
    const double f = parteFrazionaria(v);
    const char* formato = "%.3f";
    if (f < kSogliaDecimale)
        formato = "%.0f";
    else if (parteFrazionaria(10.0 * f) < kSogliaDecimale)
        formato = "%.1f";
    else if (parteFrazionaria(100.0 * f) < kSogliaDecimale)
        formato = "%.2f";
    return formattaC(formato, v);
}
