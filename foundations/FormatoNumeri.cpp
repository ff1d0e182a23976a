/*
 * Prints printf formats and fixed-point numbers with '.' as decimal point whatever the user's
 * locale, by switching the calling thread to a shared "C" locale for each call. A format is
 * normally split at each '%' and every conversion printed alone with its own argument, so a
 * floating value that rounds to zero can be reprinted from 0 without its minus sign. A format with
 * numbered arguments cannot be read in order piece by piece and goes to vsnprintf whole. fissoC
 * skips formats through std::to_chars, and formatoMinimo and testiConfronto choose how many
 * decimals to show.
 */
#include "foundations/FormatoNumeri.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <type_traits>

namespace {

// Lifts a value stored just under a round number: 12.4999999999 becomes 12.5000000099, so
// formatoMinimo picks "%.1f" and prints "12.5".
constexpr double kSpintaFormatoMinimo = 1e-8;
constexpr double kSogliaDecimale = 0.0001;
// Output longer than this costs stampaIntera a second vsnprintf; fissoC falls back to formattaC
// when a fixed number does not fit.
constexpr std::size_t kCapienzaIniziale = 256;

// The "C" locale, created once and never freed.
locale_t localeC() {
    // A static local is built once on the first call; if newlocale fails it stays null and
    // LocaleCTemporaneo switches nothing.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches the calling thread to the "C" locale for its lifetime.
class LocaleCTemporaneo {
  public:
    // uselocale returns the locale it replaces, LC_GLOBAL_LOCALE when the thread had none of its
    // own, so the destructor always has something to restore.
    LocaleCTemporaneo() : precedente(localeC() ? ::uselocale(localeC()) : nullptr) {}
    ~LocaleCTemporaneo() {
        if (precedente) ::uselocale(precedente);
    }
    LocaleCTemporaneo(const LocaleCTemporaneo&) = delete;
    LocaleCTemporaneo& operator=(const LocaleCTemporaneo&) = delete;

  private:
    locale_t precedente;
};

// printf of the whole format at once; the result is never truncated.
std::string stampaIntera(const char* formato, std::va_list args) {
    std::string out(kCapienzaIniziale, '\0');
    std::va_list copia;
    va_copy(copia, args);
    // The first pass reads a copy because a va_list is used up by reading; the second pass can
    // then read args itself. n does not count the terminating NUL, so 300 characters give n = 300
    // >= 256 and a 301-byte buffer, cut back to 300 below.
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

// printf of one conversion with its one argument.
template <typename T>
std::string stampaUna(const std::string& conversione, T valore) {
    // With a null buffer and size 0 snprintf only returns the length it would write.
    const int n = std::snprintf(nullptr, 0, conversione.c_str(), valore);
    if (n < 0) return std::string();
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), conversione.c_str(), valore);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// A format that numbers its arguments ("%1$d") is printed as it stands.
bool conversioniPosizionali(const char* formato) {
    for (const char* p = std::strchr(formato, '%'); p; p = std::strchr(p + 1, '%')) {
        const char* q = p + 1;
        while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
        // Digits followed by '$' right after a '%', as in "%1$d"; "%$" has no digits and does not
        // count.
        if (*q == '$' && q > p + 1) return true;
    }
    return false;
}

// True when the printed value shows only zero digits: "-0.00", "-0.000e+00",
// "-0". An exponent is not part of the value's digits.
bool mostraZero(const std::string& testo, char conversione) {
    for (char ch : testo) {
        // Only for e and g output the digits after 'e' are an exponent and are not looked at:
        // "-1e-05" has a '1' first and keeps its sign.
        if ((ch == 'e' || ch == 'E') && conversione != 'f' && conversione != 'F') break;
        if (ch >= '1' && ch <= '9') return false;
    }
    return true;
}

// A floating conversion; a value that rounds to zero is printed without a
// minus sign, as an engineer reads it ("0.00", never "-0.00").
template <typename T>
std::string stampaReale(const std::string& conversione, char tipo, T valore) {
    std::string out = stampaUna(conversione, valore);
    // signbit is also true for -0.0; "-inf" and "-nan" are left as printed.
    if (!std::signbit(valore) || !std::isfinite(valore)) return out;
    const bool esadecimale = tipo == 'a' || tipo == 'A';
    // Hexadecimal output shows the exact value, so only an exact zero counts there. The reprint
    // keeps flags and width: "%+.2f" of -0.001 gives "-0.00", then "+0.00".
    if (esadecimale ? valore == T(0) : mostraZero(out, tipo)) out = stampaUna(conversione, T(0));
    return out;
}

enum class Lunghezza { Nessuna, Char, Short, Long, LongLong, LongDouble, IntMax, Size, PtrDiff };

// p is moved past the length letters; 'q' and 'Z' are read as ll and z.
Lunghezza leggiLunghezza(const char*& p) {
    switch (*p) {
        case 'h':
            ++p;
            if (*p == 'h') return ++p, Lunghezza::Char;
            return Lunghezza::Short;
        case 'l':
            ++p;
            if (*p == 'l') return ++p, Lunghezza::LongLong;
            return Lunghezza::Long;
        case 'q':
            return ++p, Lunghezza::LongLong;
        case 'L':
            return ++p, Lunghezza::LongDouble;
        case 'j':
            return ++p, Lunghezza::IntMax;
        case 'z':
        case 'Z':
            return ++p, Lunghezza::Size;
        case 't':
            return ++p, Lunghezza::PtrDiff;
        default:
            return Lunghezza::Nessuna;
    }
}

// Char and Short take the int branch because a variadic call promotes them to int; L on an integer
// conversion does too.
std::string stampaIntero(const std::string& conv, Lunghezza l, bool conSegno, std::va_list& args) {
    switch (l) {
        case Lunghezza::Long:
            return conSegno ? stampaUna(conv, va_arg(args, long))
                            : stampaUna(conv, va_arg(args, unsigned long));
        case Lunghezza::LongLong:
            return conSegno ? stampaUna(conv, va_arg(args, long long))
                            : stampaUna(conv, va_arg(args, unsigned long long));
        case Lunghezza::IntMax:
            return conSegno ? stampaUna(conv, va_arg(args, std::intmax_t))
                            : stampaUna(conv, va_arg(args, std::uintmax_t));
        case Lunghezza::Size:
            return conSegno ? stampaUna(conv, va_arg(args, std::make_signed_t<std::size_t>))
                            : stampaUna(conv, va_arg(args, std::size_t));
        case Lunghezza::PtrDiff:
            return stampaUna(conv, va_arg(args, std::ptrdiff_t));
        default:
            return conSegno ? stampaUna(conv, va_arg(args, int)) : stampaUna(conv, va_arg(args, unsigned));
    }
}

// One conversion from '%' on: its text is rebuilt with the values of '*'
// width and precision written in, then printed with its argument. p is left
// after the conversion character.
std::string stampaConversione(const char*& p, std::va_list& args) {
    const char* inizio = p++;
    std::string flag;
    while (*p && std::strchr("-+ #0'I", *p)) flag += *p++;
    std::string larghezza;
    if (*p == '*') {
        ++p;
        // As in printf a negative '*' width means left-justify: -5 becomes flag '-' and width "5".
        // The long long cast keeps INT_MIN from overflowing when negated.
        const int w = va_arg(args, int);
        if (w < 0) flag += '-';
        larghezza = std::to_string(w < 0 ? -static_cast<long long>(w) : w);
    } else {
        while (std::isdigit(static_cast<unsigned char>(*p))) larghezza += *p++;
    }
    std::string precisione;
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            ++p;
            const int pr = va_arg(args, int);
            if (pr >= 0) precisione = "." + std::to_string(pr);  // a negative one counts as none
        } else {
            precisione = ".";
            while (std::isdigit(static_cast<unsigned char>(*p))) precisione += *p++;
        }
    }
    const char* inizioLunghezza = p;
    const Lunghezza l = leggiLunghezza(p);
    const std::string lunghezza(inizioLunghezza, p);
    const char tipo = *p;
    // A format that ends inside a conversion is copied from its '%' as it stands, and p rests on
    // the NUL, ending the caller's loop.
    if (!tipo) return std::string(inizio, p);
    ++p;
    // Example: "%*.*f" with 8 and 2 from the arguments becomes "%8.2f".
    const std::string conv = "%" + flag + larghezza + precisione + lunghezza + tipo;
    switch (tipo) {
        case 'd':
        case 'i':
            return stampaIntero(conv, l, true, args);
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            return stampaIntero(conv, l, false, args);
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            return l == Lunghezza::LongDouble ? stampaReale(conv, tipo, va_arg(args, long double))
                                              : stampaReale(conv, tipo, va_arg(args, double));
        case 'c':
            return l == Lunghezza::Long ? stampaUna(conv, va_arg(args, std::wint_t))
                                        : stampaUna(conv, va_arg(args, int));
        case 's':
            return l == Lunghezza::Long ? stampaUna(conv, va_arg(args, const wchar_t*))
                                        : stampaUna(conv, va_arg(args, const char*));
        case 'p':
            return stampaUna(conv, va_arg(args, void*));
        case 'n':
            // The pointer is still taken so the arguments after it stay in step.
            va_arg(args, void*);  // nothing is stored through a format
            return std::string();
        case '%':
            return "%";
        default:
            // An unknown conversion letter is copied literally and takes no argument.
            return std::string(inizio, p);
    }
}

// The format printed conversion by conversion, so that every floating value
// is seen on its own.
std::string stampaPerPezzi(const char* formato, std::va_list& args) {
    std::string out;
    const char* p = formato;
    // Literal text up to the next '%' is copied; stampaConversione then moves p past the
    // conversion.
    while (*p) {
        const char* percento = std::strchr(p, '%');
        if (!percento) {
            out += p;
            break;
        }
        out.append(p, percento);
        p = percento;
        out += stampaConversione(p, args);
    }
    return out;
}

}  // namespace

// The locale switch lasts only for this call. Printing reads a copy, so the caller's list is
// unchanged and its va_end still pairs with its va_start.
std::string vformattaC(const char* formato, std::va_list args) {
    LocaleCTemporaneo c;
    std::va_list copia;
    va_copy(copia, args);
    std::string out =
        conversioniPosizionali(formato) ? stampaIntera(formato, copia) : stampaPerPezzi(formato, copia);
    va_end(copia);
    return out;
}

std::string formattaC(const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    std::string out = vformattaC(formato, args);
    va_end(args);
    return out;
}

std::string fissoC(double valore, int decimali, int larghezza) {
    // A negative precision counts as none (six decimals), as in printf.
    if (decimali < 0) decimali = 6;
    char b[kCapienzaIniziale];
    const auto r = std::isfinite(valore)
                       ? std::to_chars(b, b + sizeof b, valore, std::chars_format::fixed, decimali)
                       : std::to_chars_result{nullptr, std::errc::value_too_large};
    if (r.ec != std::errc{}) return formattaC("%*.*f", larghezza, decimali, valore);
    const char* inizio = b;
    // A value that rounds to zero shows no sign.
    if (*inizio == '-' && std::all_of(inizio + 1, static_cast<const char*>(r.ptr), [](char c) { return c == '0' || c == '.'; }))
        ++inizio;
    const auto n = static_cast<std::size_t>(r.ptr - inizio);
    std::string out;
    // A negative width pads on the right, as '-' does in printf: 3.14 at width -7 gives "3.14   ",
    // at 7 "   3.14". Negating as long long keeps INT_MIN from overflowing.
    if (larghezza < 0) {
        out.assign(inizio, n);
        if (n < static_cast<std::size_t>(-static_cast<long long>(larghezza))) out.resize(static_cast<std::size_t>(-static_cast<long long>(larghezza)), ' ');
        return out;
    }
    if (n < static_cast<std::size_t>(larghezza)) out.assign(static_cast<std::size_t>(larghezza) - n, ' ');
    out.append(inizio, n);
    return out;
}

double parteFrazionaria(double valore) {
    double intera = 0.0;
    return std::modf(valore, &intera);
}

std::string formatoMinimo(double valore) {
    // Example: 9.525 gives f = 0.525; 10 f leaves 0.25 and 100 f leaves 0.5, both above the
    // threshold, so "%.3f". 16 gives f near 1e-8 and "%.0f". A negative value has a negative f,
    // always under the threshold.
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

TestiConfronto testiConfronto(double a, double b, int decimaliMinimi) {
    constexpr int kDecimaliMassimi = 4;
    int d = std::clamp(decimaliMinimi, 0, kDecimaliMassimi);
    TestiConfronto t{fissoC(a, d), fissoC(b, d)};
    // Example: a = 1.96, b = 2.0, at least 1 decimal: both read "2.0", so d becomes 2 and they
    // read "1.96" and "2.00". Equal values never loop, and d stops at 4.
    while (t.a == t.b && d < kDecimaliMassimi && std::fabs(a - b) > 0.0) {
        ++d;
        t = {fissoC(a, d), fissoC(b, d)};
    }
    return t;
}
