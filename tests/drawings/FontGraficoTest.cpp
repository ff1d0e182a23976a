#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "drawings/TracciatoQuote.h"
#include "model/DatiCad.h"
#include "tests/drawings/RegistraFigure.h"
#include "tests/support/TestEnv.h"

namespace {

using Segmento = std::array<double, 4>;
using Punti = std::vector<std::array<double, 2>>;

Punti puntiGlifo(char c) {
    FontGrafico::PuntoGlifo p[FontGrafico::kMaxPunti];
    const int n = FontGrafico::glifo(c, p);
    Punti v;
    for (int i = 0; i < n; ++i) v.push_back({p[i].x, p[i].y});
    return v;
}

constexpr double U = FontGrafico::kPennaSu;

// The glyph table: points in order, pen-up markers where a glyph lifts the pen.
TEST(FontGrafico, GlyphTable) {
    struct Caso {
        char c;
        Punti punti;
    };
    const Caso casi[] = {
        {' ', {}},
        {'(', {{2, 6}, {1, 5}, {1, 1}, {2, 0}}},
        {'+', {{1, 3}, {5, 3}, {U, U}, {3, 5}, {3, 1}}},
        {',', {{1, 1}, {2, 1}, {2, 0}, {1, -1}}},
        {'.', {{1, 1}, {1, 0}}},
        {'0', {{1, 5}, {2, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {2, 0}, {1, 1}, {1, 5}}},
        {'1', {{1, 4}, {3, 6}, {3, 0}, {1, 0}, {5, 0}}},
        {'2', {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {2, 3}, {1, 2}, {1, 0}, {5, 0}}},
        {'3', {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {3, 3}, {4, 3}, {5, 2}, {5, 1}, {4, 0}, {2, 0}, {1, 1}}},
        {'4', {{5, 2}, {1, 2}, {4, 6}, {4, 0}}},
        {'5', {{5, 6}, {1, 6}, {1, 4}, {4, 4}, {5, 3}, {5, 1}, {4, 0}, {2, 0}, {1, 1}}},
        {'6', {{4, 6}, {3, 6}, {1, 4}, {1, 3}, {4, 3}, {5, 2}, {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 3}}},
        {'7', {{1, 6}, {5, 6}, {2, 0}}},
        {'8', {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {2, 3}, {4, 3}, {5, 2},
               {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 2}, {2, 3}, {1, 4}, {1, 5}}},
        {'9', {{5, 3}, {2, 3}, {1, 4}, {1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 2}, {3, 0}, {2, 0}}},
        {':', {{1, 2}, {1, 0}, {U, U}, {1, 6}, {1, 4}}},
        {'@', {{4, 5}, {2, 5}, {1, 4}, {1, 2}, {2, 1}, {4, 1}, {5, 2}, {5, 4}, {4, 5}, {U, U}, {1.5, 0}, {4.5, 6}}},
        {'A', {{1, 0}, {1, 2}, {3, 6}, {5, 2}, {1, 2}, {5, 2}, {5, 0}}},
        {'I', {{1, 6}, {4, 6}, {2.5, 6}, {2.5, 0}, {4, 0}, {1, 0}}},
        {'Q', {{5, 2}, {3, 0}, {2, 0}, {1, 1}, {1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 2}, {U, U}, {3, 2}, {5, 0}}},
        {'X', {{1, 6}, {5, 0}, {3, 3}, {1, 0}, {5, 6}}},
        {'Z', {{1, 6}, {5, 6}, {1, 0}, {5, 0}}},
        {'_', {{0, 0}, {6, 0}}},
        {'~', {{0, 0}, {0, 6}, {6, 6}, {6, 0}, {0, 0}}},  // no glyph: the box
        {'#', {{2, 0}, {3, 6}, {U, U}, {4, 0}, {5, 6}, {U, U}, {1, 2}, {5, 2}, {U, U}, {1, 4}, {5, 4}}},
        // The Windows-1252 diameter sign: the O crossed.
        {char(216), {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 5}, {U, U}, {0.5, 0}, {5.5, 6}}},
    };
    for (const Caso& c : casi) EXPECT_EQ(puntiGlifo(c.c), c.punti) << "'" << c.c << "'";
}

// The accented letters of Windows-1252 that the Latin languages write:
// (byte, base letter, accent after a pen-up).
struct LetteraAccentata {
    unsigned char byte;
    char base;
    Punti accento;
};
const Punti kGrave = {{2.5, 8}, {3.5, 7}}, kAcuto = {{2.5, 7}, {3.5, 8}}, kCirconflesso = {{2, 7}, {3, 8}, {4, 7}},
            kTilde = {{1, 7}, {2, 8}, {4, 7}, {5, 8}}, kDieresi = {{2, 7}, {2, 7.5}, {U, U}, {4, 7}, {4, 7.5}},
            kAnello = {{2.5, 7}, {2.5, 8}, {3.5, 8}, {3.5, 7}, {2.5, 7}}, kCaron = {{2, 8}, {3, 7}, {4, 8}};
const LetteraAccentata kAccentate[] = {
    {0xC0, 'A', kGrave}, {0xC1, 'A', kAcuto}, {0xC2, 'A', kCirconflesso}, {0xC3, 'A', kTilde},
    {0xC4, 'A', kDieresi}, {0xC5, 'A', kAnello}, {0xC7, 'C', {{3, 0}, {3, -1}, {2, -1}}},
    {0xC8, 'E', kGrave}, {0xC9, 'E', kAcuto}, {0xCA, 'E', kCirconflesso}, {0xCB, 'E', kDieresi},
    // The I's accents stand over its stem, at 2.5.
    {0xCC, 'I', {{2, 8}, {3, 7}}}, {0xCD, 'I', {{2, 7}, {3, 8}}}, {0xCE, 'I', {{1.5, 7}, {2.5, 8}, {3.5, 7}}},
    {0xCF, 'I', {{1.5, 7}, {1.5, 7.5}, {U, U}, {3.5, 7}, {3.5, 7.5}}}, {0xD1, 'N', kTilde},
    {0xD2, 'O', kGrave}, {0xD3, 'O', kAcuto}, {0xD4, 'O', kCirconflesso}, {0xD5, 'O', kTilde},
    {0xD6, 'O', kDieresi}, {0xD9, 'U', kGrave}, {0xDA, 'U', kAcuto}, {0xDB, 'U', kCirconflesso},
    {0xDC, 'U', kDieresi}, {0xDD, 'Y', kAcuto}, {0x8A, 'S', kCaron}, {0x8E, 'Z', kCaron}, {0x9F, 'Y', kDieresi},
};

// Every character the program itself writes in a drawing has its glyph,
// never the box of a character without one: the units' squares and cubes
// ("N/mm\xB2"), the degree, the diameter (capital and small), the bar-size
// mark "#", the prime of fc'. The superscripts are their digit at half
// size, their top at the cap height.
TEST(FontGrafico, TheProgramsOwnCharactersHaveTheirGlyphs) {
    const Punti scatola = puntiGlifo('~');
    for (const int b : {0xB2, 0xB3, 0xB0, 0xD8, 0xF8, int('#'), int('\'')}) {
        SCOPED_TRACE(int(b));
        const Punti p = puntiGlifo(char(b));
        EXPECT_NE(p, scatola);
        EXPECT_GE(p.size(), 2u);
    }
    EXPECT_EQ(puntiGlifo('\xF8'), puntiGlifo('\xD8'));
    for (const auto& [apice, cifra] : {std::pair<char, char>{'\xB2', '2'}, {'\xB3', '3'}}) {
        const Punti a = puntiGlifo(apice), c = puntiGlifo(cifra);
        ASSERT_EQ(a.size(), c.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_DOUBLE_EQ(a[i][0], 1 + (c[i][0] - 1) / 2) << i;
            EXPECT_DOUBLE_EQ(a[i][1], 3 + c[i][1] / 2) << i;
        }
    }
}

// An accented letter, capital or small, is its base letter, a pen-up and
// the accent's strokes: never the box of a character without a glyph.
TEST(FontGrafico, AccentedLettersAreTheirBaseLetterWithTheAccent) {
    for (const LetteraAccentata& l : kAccentate) {
        Punti atteso = puntiGlifo(l.base);
        atteso.push_back({U, U});
        atteso.insert(atteso.end(), l.accento.begin(), l.accento.end());
        EXPECT_EQ(puntiGlifo(char(l.byte)), atteso) << std::hex << int(l.byte);
        // The small letter: 0x20 above the capital, and s, z caron and y diaeresis at 0x9A, 0x9E, 0xFF.
        const unsigned char piccola = l.byte == 0x8A ? 0x9A : l.byte == 0x8E ? 0x9E : l.byte == 0x9F ? 0xFF : l.byte + 0x20;
        EXPECT_EQ(puntiGlifo(char(piccola)), atteso) << std::hex << int(piccola);
    }
    // Letters without accent strokes keep the box: AE, Eth, sharp s, and the multiplication and division signs.
    for (unsigned char b : {0xC6, 0xD0, 0xDF, 0xD7, 0xF7})
        EXPECT_EQ(puntiGlifo(char(b)), puntiGlifo('~')) << std::hex << int(b);
}

// Every glyph fits the buffer and the grid (accents above it, up to 8);
// lower case draws its capital.
TEST(FontGrafico, EveryGlyphStaysOnTheGridAndLowerCaseIsItsCapital) {
    int piuLungo = 0;
    for (int b = 0; b < 256; ++b) {
        const Punti p = puntiGlifo(char(b));
        piuLungo = std::max(piuLungo, int(p.size()));
        for (const auto& q : p) {
            if (q[0] == U && q[1] == U) continue;
            EXPECT_TRUE(q[0] >= 0 && q[0] <= 6 && q[1] >= -1 && q[1] <= 8) << b;
        }
    }
    EXPECT_EQ(piuLungo, FontGrafico::kMaxPunti);
    EXPECT_EQ(int(puntiGlifo('8').size()), FontGrafico::kMaxPunti);
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(puntiGlifo(c), puntiGlifo(char(c - 'a' + 'A'))) << c;
    EXPECT_NE(puntiGlifo('B'), puntiGlifo('~'));
    EXPECT_DOUBLE_EQ(FontGrafico::avanzamento('.', 6), 2.0);
    EXPECT_DOUBLE_EQ(FontGrafico::avanzamento(' ', 6), 6.0);
    EXPECT_DOUBLE_EQ(FontGrafico::avanzamento('#', 6), 6.0);
}

// A figure list on the recording device with the stroke font chosen.
struct FontFigure : ::testing::Test {
    RisponditoreTest r;
    DatiCad cad{nullptr, 1};
    DispositivoRegistra schermo;
    GestLayersOGL layers{nullptr, &schermo};
    GestQuoteOGL quote{nullptr, &layers, &cad};
    LayerOGL* verde = layers.nuovoLayer("QUOTE", 0x00FF00, 3, LayerOGL::kContinua, 2);
    LayerOGL* bianco = layers.nuovoLayer("TESTO1", 0xFFFFFF, 7, LayerOGL::kContinua, 1);
    int fattorePrima = fattoreStampa;
    FontFigure() { cad.tipoFont = 0; }
    void TearDown() override { fattoreStampa = fattorePrima; }

    std::vector<Segmento> disegna() {
        schermo.ops.clear();
        quote.disegnaTutte(false);
        std::vector<Segmento> v;
        for (const auto& o : schermo.di("linea")) v.push_back({o.v[0], o.v[1], o.v[3], o.v[4]});
        return v;
    }
    QuotaOGL& ultima() { return *static_cast<QuotaOGL*>(quote.ultimo()); }
};

void attesi(const std::vector<Segmento>& v, const std::vector<Segmento>& a, double tolleranza = 1e-9) {
    ASSERT_EQ(v.size(), a.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(v[i][j], a[i][j], tolleranza) << "segment " << i << " value " << j;
}

// The text "12", 6 wide and high, left and bottom at the origin: the 1 as
// its polyline, the 2 from x = 6 on.
TEST_F(FontFigure, FreeTextTwelve) {
    quote.impostaStile("QUOTE", 0, 6, 6, 0, 8);
    quote.inserisciTesto(0, 0, "12");
    const auto s = disegna();
    ASSERT_EQ(s.size(), 4u + 9u);
    attesi({s.begin(), s.begin() + 4}, {{1, 4, 3, 6}, {3, 6, 3, 0}, {3, 0, 1, 0}, {1, 0, 5, 0}}, 1e-4);
    EXPECT_NEAR(s[4][0], 7, 1e-4);
    EXPECT_NEAR(s[4][1], 5, 1e-4);
    EXPECT_TRUE(schermo.di("testo").empty());  // no system font
    for (const auto& o : schermo.di("linea")) EXPECT_EQ(o.colore, 0x00FF00u);
}

TEST_F(FontFigure, FullStopAdvancesAThirdAndUnknownCharactersDrawTheBox) {
    quote.impostaStile("QUOTE", 0, 6, 6, 0, 8);
    quote.inserisciTesto(0, 0, "1.5");
    const auto s = disegna();
    ASSERT_EQ(s.size(), 4u + 1u + 8u);
    EXPECT_NEAR(s[5][0], 8 + 5, 1e-4);  // the 5 starts at pen x 8 with (5, 6)
    EXPECT_NEAR(s[5][1], 6, 1e-4);

    quote.svuota();
    quote.inserisciTesto(0, 0, "~\xA5");
    attesi(disegna(), {{0, 0, 0, 6}, {0, 6, 6, 6}, {6, 6, 6, 0}, {6, 0, 0, 0},
                       {6, 0, 6, 6}, {6, 6, 12, 6}, {12, 6, 12, 0}, {12, 0, 6, 0}}, 1e-4);
    // The pen-up marker of '+' splits the glyph in two strokes.
    quote.svuota();
    quote.inserisciTesto(0, 0, "+");
    attesi(disegna(), {{1, 3, 5, 3}, {3, 5, 3, 1}}, 1e-4);
}

// A job name's accented letter ("CITT\xC0") draws its letter and its accent,
// not the box of a character without a glyph.
TEST_F(FontFigure, AccentedLetterDrawsItsLetterAndAccent) {
    quote.impostaStile("QUOTE", 0, 6, 6, 0, 8);
    quote.inserisciTesto(0, 0, "\xE0");
    attesi(disegna(), {{1, 0, 1, 2}, {1, 2, 3, 6}, {3, 6, 5, 2}, {5, 2, 1, 2}, {1, 2, 5, 2}, {5, 2, 5, 0},
                       {2.5, 8, 3.5, 7}}, 1e-4);
}

// Free texts take their place from the alignments: x0 by the horizontal one,
// the baseline by the vertical one.
TEST_F(FontFigure, FreeTextAlignments) {
    struct Caso {
        int orizzontale, verticale;
        double x0, y0;
    };
    // "-" is one stroke (1,3)-(5,3): w = 6, h = 12, so it lies at (x0 + 1 .. x0 + 5, y0 + 6).
    const Caso casi[] = {{0, 8, 0, 0},  {2, 8, -6, 0},  {6, 8, -3, 0},   {0, 0, 0, -12},
                         {0, 6, 0, -6}, {6, 6, -3, -6}, {5, 24, 0, 0}};
    for (const Caso& c : casi) {
        quote.svuota();
        quote.impostaStile("QUOTE", 0, 6, 12, 0, 8);
        quote.inserisciTestoGiustTipo(10, 20, "-", c.orizzontale, c.verticale);
        const auto s = disegna();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NEAR(s[0][0], 10 + c.x0 + 1, 1e-4) << c.orizzontale << " " << c.verticale;
        EXPECT_NEAR(s[0][1], 20 + c.y0 + 6, 1e-4) << c.orizzontale << " " << c.verticale;
    }
}

// A dimension 100 long with the text "250", characters 10 wide and high.
TEST_F(FontFigure, DimensionWithTheTextOutside) {
    quote.impostaStile("QUOTE", 0, 10, 10, 0, 8);
    quote.inserisci_(0, 0, 100, 0, 1, "250", 0);
    const auto s = disegna();
    const double t = 10.0 / 3.0;
    attesi({s.begin(), s.begin() + 5},
           {{0, 0, 100, 0}, {-t, -t, t, t}, {100 - t, -t, 100 + t, t}, {0, -10, 0, 10}, {100, -10, 100, 10}});
    // The text from x = 35, its baseline at y = 5: the 2 starts at (35 + 10/6, 5 + 5 x 10/6).
    ASSERT_GT(s.size(), 5u);
    EXPECT_NEAR(s[5][0], 35 + 10.0 / 6.0, 1e-9);
    EXPECT_NEAR(s[5][1], 5 + 50.0 / 6.0, 1e-9);
    EXPECT_EQ(s.size(), 5u + 9u + 8u + 8u);
}

TEST_F(FontFigure, DimensionWithTheTextInside) {
    cad.posizioneTestoQuote = 2;
    quote.impostaStile("QUOTE", 0, 10, 10, 0, 8);
    quote.inserisci_(0, 0, 100, 0, 1, "250", 0);
    const auto s = disegna();
    const double t = 10.0 / 3.0;
    // (100 - 1.2 x 30) / 2 = 32 of line at each end.
    attesi({s.begin(), s.begin() + 6}, {{0, 0, 32, 0},
                                        {68, 0, 100, 0},
                                        {-t, -t, t, t},
                                        {100 - t, -t, 100 + t, t},
                                        {0, -10, 0, 10},
                                        {100, -10, 100, 10}});
    EXPECT_NEAR(s[6][0], 35 + 10.0 / 6.0, 1e-9);
    EXPECT_NEAR(s[6][1], -5 + 50.0 / 6.0, 1e-9);
}

// 0.6 x 20 = 12 < 30: the characters become 0.4 x 20 = 8 for good, the text
// 24 long from x = -2; inside, no line and no ends, only the marks of +-8.
TEST_F(FontFigure, ShortDimensionShrinksItsCharactersForGood) {
    cad.posizioneTestoQuote = 2;
    cad.estremiQuote = 2;
    quote.impostaStile("QUOTE", 0, 10, 10, 0, 8);
    quote.inserisci_(0, 0, 20, 0, 1, "250", 0);
    const auto s = disegna();
    attesi({s.begin(), s.begin() + 2}, {{0, -8, 0, 8}, {20, -8, 20, 8}});
    EXPECT_NEAR(s[2][0], -2 + 8.0 / 6.0, 1e-6);
    EXPECT_NEAR(s[2][1], -4 + 5 * 8.0 / 6.0, 1e-6);
    EXPECT_FLOAT_EQ(ultima().larghezzaCarattere, 8.0f);
    EXPECT_FLOAT_EQ(ultima().altezzaCarattere, 8.0f);
    // Outside, the same dimension has its line and its arrows (the size already reduced).
    cad.posizioneTestoQuote = 1;
    const auto f = disegna();
    const double a = 0.866666666 * 0.6 * 8, b = 0.5 * 0.6 * 8;
    attesi({f.begin(), f.begin() + 7}, {{0, 0, 20, 0},
                                        {0, 0, a, b},
                                        {0, 0, a, -b},
                                        {20, 0, 20 - a, b},
                                        {20, 0, 20 - a, -b},
                                        {0, -8, 0, 8},
                                        {20, -8, 20, 8}},
           1e-6);
}

// The side dimensions' types write their text alone: type 4 half a character
// above the line, type 5 with its top half a character below; both turn
// with the dimension.
TEST_F(FontFigure, TextOnlyTypesBesideTheLine) {
    quote.impostaStile("QUOTE", 0, 6, 6, 6, 8);
    quote.inserisciQuota(0, 0, 0, 30, 6);  // upwards: type 4, the text on the left (x < 0)
    ASSERT_EQ(ultima().tipo, 4);
    auto s = disegna();
    ASSERT_EQ(s.size(), 12u + 8u);  // "30": no line, no ends, no marks
    // The 3 starts at local (15 - 6 + 1, 3 + 5) turned by 90 degrees: (-8, 10).
    EXPECT_NEAR(s[0][0], -8, 1e-9);
    EXPECT_NEAR(s[0][1], 10, 1e-9);
    quote.svuota();
    quote.inserisciQuota(0, 0, 30, 0, 7);  // to the right, text on the right: type 5
    ASSERT_EQ(ultima().tipo, 5);
    s = disegna();
    // Baseline at -1.5 x 6 = -9: the 3 starts at (10, -9 + 5).
    EXPECT_NEAR(s[0][0], 10, 1e-9);
    EXPECT_NEAR(s[0][1], -4, 1e-9);
}

// On screen the strokes take the dimension's colour (black for a white layer
// in the preview); on paper they are multiplied by the print factor and end
// with their last pixel in the paper colour.
TEST_F(FontFigure, ColoursOnScreenAndPaper) {
    quote.impostaStile("TESTO1", 0, 6, 6, 0, 8);
    quote.inserisciTesto(1, 2, "7");
    schermo.ops.clear();
    quote.disegnaTutte(true);
    for (const auto& o : schermo.di("linea")) EXPECT_EQ(o.colore, 0u);
    schermo.ops.clear();
    quote.disegnaTutte(false);
    ASSERT_EQ(schermo.di("linea").size(), 2u);
    for (const auto& o : schermo.di("linea")) EXPECT_EQ(o.colore, 0xFFFFFFu);

    fattoreStampa = 10;
    CartaRegistra carta;
    quote.stampaTutte(carta);
    const auto l = carta.di("linea");
    ASSERT_EQ(l.size(), 2u);
    // (1, 6) to (5, 6) of the 7 about (1, 2): (2, 8)-(6, 8), x 10.
    EXPECT_EQ(std::vector<int>(l[0].v, l[0].v + 4), std::vector<int>({20, 80, 60, 80}));
    EXPECT_EQ(l[0].colore, 0u);
    EXPECT_EQ(l[0].spessore, 1);
    const auto p = carta.di("pixel");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].v[0], 60);
    EXPECT_EQ(p[0].colore, 0u);
    EXPECT_TRUE(carta.di("testo").empty());
    EXPECT_TRUE(carta.nomeFont.empty());  // no font is selected
    EXPECT_EQ(carta.penneAperte, 0);
}

// Without settings, or with a system font chosen, the text is a system font's.
TEST_F(FontFigure, SystemFontUnlessTheSettingsAskForTheStrokeFont) {
    quote.impostaStile("QUOTE", 0, 6, 6, 0, 8);
    quote.inserisciTesto(0, 0, "12");
    disegna();
    EXPECT_TRUE(schermo.di("testo").empty());
    cad.tipoFont = 1;
    disegna();
    EXPECT_EQ(schermo.di("testo").size(), 1u);
    EXPECT_TRUE(schermo.di("linea").empty());
    GestQuoteOGL senza(nullptr, &layers, nullptr);
    senza.impostaStile("QUOTE", 0, 6, 6, 0, 8);
    senza.inserisciTesto(0, 0, "12");
    schermo.ops.clear();
    senza.disegnaTutte(false);
    EXPECT_EQ(schermo.di("testo").size(), 1u);
}

// The system font's anchors, from given metrics: on paper the page's font
// (cell 1.5 h k = 150, so h' = 15 and w' = 7 at k = 10), the text aligned at
// (u, v) by the device; on screen the outline font's measure (0.6 x 1.0 per
// character, scaled to h = 10), the text's lower left corner placed.
TEST_F(FontFigure, SystemFontAnchorTable) {
    cad.tipoFont = 1;
    fattoreStampa = 10;
    struct Caso {
        int tipo, orizzontale, verticale;
        int carta[2];       // anchor x 10
        int allineamento;   // on paper
        double schermo[2];  // lower left corner of the text
    };
    // "100": 18 wide on screen; L = 100. Free texts (type 0) have L = 0.01.
    const Caso casi[] = {
        {4, 6, 8, {500, 30}, 6 | 24, {41, 2}},         {10, 0, 8, {0, 45}, 0 | 24, {0, 3}},
        {11, 2, 8, {1000, 15}, 2 | 24, {82, 1}},       {5, 6, 8, {500, -120}, 6 | 24, {41, -11.5}},
        {8, 6, 0, {500, -180}, 6 | 24, {41, -15.5}},   {9, 2, 8, {1000, -120}, 2 | 24, {82, -11.5}},
        {0, 0, 6, {0, -45}, 0 | 24, {0, -5}},          {0, 0, 0, {0, -90}, 0 | 0, {0, -3}},
        {0, 0, 8, {0, 0}, 0 | 8, {0, 0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo * 100 + c.orizzontale * 10 + c.verticale);
        quote.svuota();
        quote.impostaStile("QUOTE", 0, 10, 10, c.orizzontale, c.verticale);
        if (c.tipo == 0)
            quote.inserisciTesto(0, 0, "100");
        else
            quote.inserisciQuota(0, 0, 100, 0, c.tipo);
        CartaRegistra carta;
        quote.stampaTutte(carta);
        const auto t = carta.di("testo");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].v[0], c.carta[0]);
        EXPECT_EQ(t[0].v[1], c.carta[1]);
        EXPECT_EQ(t[0].allineamento, c.allineamento);
        quote.svuota();
        quote.impostaStile("QUOTE", 0, 10, 10, c.orizzontale, c.verticale);
        if (c.tipo == 0)
            quote.inserisciTesto(0, 0, "100");
        else
            quote.inserisciQuota(0, 0, 100, 0, c.tipo);
        schermo.ops.clear();
        quote.disegnaTutte(false);
        const auto s = schermo.di("testo");
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NEAR(s[0].v[0], c.schermo[0], 1e-4);
        EXPECT_NEAR(s[0].v[1], c.schermo[1], 1e-4);
        EXPECT_NEAR(s[0].v[2], 10, 1e-9);
    }
}

}  // namespace
