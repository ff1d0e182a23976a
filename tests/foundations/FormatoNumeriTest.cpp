#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"

namespace {

TEST(FormatoNumeriTest, FormatoMinimo) {
    struct Caso {
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {16.0, "16"},
        {12.5, "12.5"},
        {9.525, "9.525"},
        {2.25, "2.25"},
        {0.00001, "0"},
        {0.0, "0"},
        {28.6512, "28.651"},
        {15.875, "15.875"},
        {12.7, "12.7"},
        {1.0 / 3.0, "0.333"},
        // A negative value has a negative fractional part: always no decimals.
        {-2.5, "-2"},
    };
    for (const Caso& c : casi) EXPECT_EQ(formatoMinimo(c.valore), c.atteso) << c.valore;
}

TEST(FormatoNumeriTest, ParteFrazionariaConIlSegno) {
    EXPECT_DOUBLE_EQ(parteFrazionaria(3.25), 0.25);
    EXPECT_DOUBLE_EQ(parteFrazionaria(-3.25), -0.25);
    EXPECT_DOUBLE_EQ(parteFrazionaria(7.0), 0.0);
}

// A value that rounds to zero is printed without a sign, whatever the
// conversion, width, precision or flags; everything else as printf prints it.
TEST(FormatoNumeriTest, NessunoZeroNegativo) {
    struct Caso {
        std::string ottenuto;
        const char* atteso;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Caso casi[] = {
        {formattaC("%.2f", -0.001), "0.00"},
        {formattaC("%f", -0.0), "0.000000"},
        {formattaC("a=%f; b=%f; c=%f", -1e-9, -2000.0, -13288.2),
         "a=0.000000; b=-2000.000000; c=-13288.200000"},
        {formattaC("MyiR= %8.2f", -0.004), "MyiR=     0.00"},
        {formattaC("%-8.2f|", -0.004), "0.00    |"},
        {formattaC("%+.2f", -0.004), "+0.00"},
        {formattaC("%08.2f", -0.004), "00000.00"},
        {formattaC("%.*f", 0, -0.4), "0"},
        {formattaC("%.0f", -0.5), "0"},
        {formattaC("%*.*f", 7, 2, -0.001), "   0.00"},
        {formattaC("%*.1f|", -6, -0.01), "0.0   |"},
        {formattaC("%.*f", -1, -0.0000001), "0.000000"},  // a negative precision counts as none
        {formattaC("%.2f", -0.01), "-0.01"},
        {formattaC("%.2f", -1234.5), "-1234.50"},
        {formattaC("%e", -0.0), "0.000000e+00"},
        {formattaC("%.2E", -1e-300), "-1.00E-300"},
        {formattaC("%g", -0.0), "0"},
        {formattaC("%g", -1e-10), "-1e-10"},
        {formattaC("%.3g", -0.0001), "-0.0001"},
        {formattaC("%a", -0.0), "0x0p+0"},
        {formattaC("%Lf", -0.0L), "0.000000"},
        {formattaC("%f", -inf), "-inf"},
        {formattaC("%5.1f%%", -0.01), "  0.0%"},
        {formattaC("%d %s %.1f %ld %zu %c %x %5s|%-3d|", -3, "x", -0.04, -5L, std::size_t(7), 'q', 255u, "ab",
                   4),
         "-3 x 0.0 -5 7 q ff    ab|4  |"},
        {formattaC("%lld %hhd %hu %p", -9LL, 5, 65535, nullptr), "-9 5 65535 (nil)"},
        {formattaC("%2$s %1$s", "a", "b"), "b a"},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.ottenuto, c.atteso);
}

// Piece by piece the formatter prints exactly what printf prints, except for
// the sign of a zero.
TEST(FormatoNumeriTest, ComePrintfSalvoLoZero) {
    const char* formati[] = {"%f",   "%.2f",    "%8.3f", "%-10.1e", "%+g",
                             "%.4g", "%010.2f", "% .3f", "%#.0f",   "%G"};
    const double valori[] = {0.0, 1.5, -1.5, 123456.789, -0.000049, 0.000051, -1e20, 3e-7, -7.25e-5, 99.995};
    for (const char* f : formati)
        for (double v : valori) {
            char grezzo[128];
            std::snprintf(grezzo, sizeof grezzo, f, v);
            std::string atteso = grezzo;
            const auto segno = atteso.find('-');
            const std::string mantissa = atteso.substr(0, atteso.find_first_of("eE"));
            if (segno != std::string::npos && mantissa.find_first_of("123456789") == std::string::npos)
                atteso = formattaC(f, 0.0);
            EXPECT_EQ(formattaC(f, v), atteso) << f << " " << v;
        }
}

TEST(FormatoNumeriTest, TestiLunghiNonTroncati) {
    const std::string s = formattaC("%.0f", 1e300);
    EXPECT_EQ(s.size(), 301u);
    EXPECT_EQ(formattaC("%s-%d", std::string(1000, 'a').c_str(), 7), std::string(1000, 'a') + "-7");
}

// Under an Italian locale the C library writes decimal commas; our texts keep the point.
TEST(FormatoNumeriTest, IndipendenteDalLocaleItaliano) {
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "locale it_IT.UTF-8 not installed";
    char grezzo[32];
    std::snprintf(grezzo, sizeof grezzo, "%.1f", 12.5);
    const std::string conLocale = grezzo;
    const std::string minimo = formatoMinimo(12.5);
    const std::string c = formattaC("%.2f;%g", 2.25, 0.5);
    std::setlocale(LC_ALL, prima.c_str());
    EXPECT_EQ(conLocale, "12,5");  // the locale is really active
    EXPECT_EQ(minimo, "12.5");
    EXPECT_EQ(c, "2.25;0.5");
}

}  // namespace

namespace {

TEST(FormatoNumeriTest, MessaggiIndipendentiDalLocale) {
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "locale it_IT.UTF-8 not installed";
    // Key 11049: "Tensione ammissibile calcestruzzo=%.2f (Normativa: %.2f %s)."
    const std::string t = leggiMessaggio(11049, 97.5, 85.0, "MPa");
    std::setlocale(LC_ALL, prima.c_str());
    EXPECT_EQ(t, "Tensione ammissibile calcestruzzo=97.50 (Normativa: 85.00 MPa).");
}

}  // namespace

// The quick fixed-point printing gives the characters of the format it
// stands for: ties (rounded to even, as printf does), values that round to
// zero, widths on both sides, the largest and smallest values, non-finite
// ones, and a sweep of values of every size.
TEST(FormatoNumeriTest, FissoComeIlFormato) {
    struct Caso {
        double valore;
        int decimali;
        int larghezza;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Caso casi[] = {
        {0.125, 2, 0},    {0.375, 2, 0},   {2.5, 0, 0},      {3.5, 0, 0},     {-2.5, 0, 0},
        {-0.0, 2, 0},     {-0.004, 2, 0},  {-0.00004, 4, 6}, {-0.4, 0, 6},    {-0.6, 0, 6},
        {12.3456, 4, 6},  {123.45, 4, 6},  {-1.5, 1, -8},    {7.0, 0, -3},    {1e300, 2, 0},
        {-1e300, 0, 0},   {5e-324, 4, 0},  {123456789.987654321, 9, 30},     {0.5, -1, 0},
        {inf, 2, 0},      {-inf, 2, 8},    {std::nan(""), 2, 0},             {-std::nan(""), 3, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(formattaC("%.17g %d %d", c.valore, c.decimali, c.larghezza));
        EXPECT_EQ(fissoC(c.valore, c.decimali, c.larghezza), formattaC("%*.*f", c.larghezza, c.decimali, c.valore));
    }
    std::uint64_t x = 88172645463325252ull;  // xorshift
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double v = std::ldexp(static_cast<double>(static_cast<std::int64_t>(x >> 11)) - 4.5e15, int(x % 60) - 70);
        const int decimali = int(x % 7);
        ASSERT_EQ(fissoC(v, decimali), formattaC("%.*f", decimali, v)) << formattaC("%.17g", v);
    }
}

// Two compared values read with the digits that tell them apart, both with
// the same decimals: a clear distance of 1.96 cm is never said as "2.0"
// against a least one of 2.0; equal values keep the decimals asked.
TEST(FormatoNumeriTest, TestiConfrontoDistinguonoIValoriDiversi) {
    const struct {
        double a, b;
        int decimali;
        const char *attesoA, *attesoB;
    } casi[] = {
        {1.96, 2.0, 1, "1.96", "2.00"},      // rounded to one decimal both read 2.0
        {1.5, 2.0, 1, "1.5", "2.0"},         // already apart
        {2.0, 2.0, 1, "2.0", "2.0"},         // equal: the decimals asked
        {1.9996, 2.0, 1, "1.9996", "2.0000"},  // the fourth decimal tells them apart
        {0.99999, 1.0, 2, "1.0000", "1.0000"},  // closer than the last decimal shown
        {3.0, 3.04, 0, "3.00", "3.04"},
    };
    for (const auto& c : casi) {
        const TestiConfronto t = testiConfronto(c.a, c.b, c.decimali);
        EXPECT_EQ(t.a, c.attesoA) << c.a << " " << c.b;
        EXPECT_EQ(t.b, c.attesoB) << c.a << " " << c.b;
    }
}
