#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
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
