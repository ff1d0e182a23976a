#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "reports/ImmagineRtf.h"
#include "reports/ScritturaPng.h"
#include "tests/support/LetturaPng.h"
#include "tests/support/TestEnv.h"

namespace {

using Byte = std::vector<std::uint8_t>;

void le(Byte& d, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) d.push_back(std::uint8_t(v >> (8 * i)));
}

// The file and information headers of an uncompressed Windows bitmap; a
// negative height stores the rows from the top.
Byte testataBmp(int w, int altezza, int bit, int tavolozza, std::size_t byteDati) {
    const std::uint32_t inizio = 14 + 40 + 4 * std::uint32_t(tavolozza);
    Byte d = {'B', 'M'};
    le(d, inizio + std::uint32_t(byteDati), 4);
    le(d, 0, 4);
    le(d, inizio, 4);
    le(d, 40, 4);
    le(d, std::uint32_t(w), 4);
    le(d, std::uint32_t(altezza), 4);
    le(d, 1, 2);
    le(d, std::uint32_t(bit), 2);
    for (int i = 0; i < 6; ++i) le(d, 0, 4);
    return d;
}

// A Windows bitmap of a 3x2 picture whose rows from the top are red, green,
// blue / white, black, grey.
Byte bitmap(int bit, bool dallAlto) {
    const std::uint8_t colori[6][3] = {{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                       {255, 255, 255}, {0, 0, 0},   {128, 128, 128}};
    const int tavolozza = bit <= 8 ? (1 << bit) : 0;
    const std::size_t passo = ((3 * bit + 31) / 32) * 4;
    Byte d = testataBmp(3, dallAlto ? -2 : 2, bit, tavolozza, passo * 2);
    for (int i = 0; i < tavolozza; ++i) {
        const int c = i < 6 ? i : 0;
        d.insert(d.end(), {colori[c][2], colori[c][1], colori[c][0], 0});
    }
    for (int rigaFile = 0; rigaFile < 2; ++rigaFile) {
        const int y = dallAlto ? rigaFile : 1 - rigaFile;
        Byte riga(passo, 0);
        for (int x = 0; x < 3; ++x) {
            const int i = 3 * y + x;
            if (bit >= 24) {
                const std::size_t p = x * (bit / 8);
                riga[p] = colori[i][2], riga[p + 1] = colori[i][1], riga[p + 2] = colori[i][0];
            } else {
                riga[x * bit / 8] |= std::uint8_t(i << (8 - bit - (x * bit) % 8));
            }
        }
        d.insert(d.end(), riga.begin(), riga.end());
    }
    return d;
}

// A white picture with a red rectangle outline, two grey axes and a few
// filled dark dots: what the section picture of a report looks like.
std::vector<std::uint8_t> disegno(int w, int h) {
    std::vector<std::uint8_t> rgb(std::size_t(w) * h * 3, 255);
    auto pixel = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        std::uint8_t* p = &rgb[(std::size_t(y) * w + x) * 3];
        p[0] = r, p[1] = g, p[2] = b;
    };
    for (int x = 0; x < w; ++x) pixel(x, h / 2, 128, 128, 128);
    for (int y = 0; y < h; ++y) pixel(w / 2, y, 128, 128, 128);
    for (int x = w / 5; x <= 4 * w / 5; ++x) pixel(x, h / 5, 255, 0, 0), pixel(x, 4 * h / 5, 255, 0, 0);
    for (int y = h / 5; y <= 4 * h / 5; ++y) pixel(w / 5, y, 255, 0, 0), pixel(4 * w / 5, y, 255, 0, 0);
    for (int k = 0; k < 8; ++k)
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                if (dx * dx + dy * dy <= 36) pixel(w / 4 + k * w / 16 + dx, h / 4 + dy, 20, 20, 20);
    return rgb;
}

// A 24-bit Windows bitmap, bottom-up, of rows of RGB triples from the top.
Byte bitmap24(int w, int h, const std::vector<std::uint8_t>& rgb) {
    const std::size_t passo = ((std::size_t(w) * 24 + 31) / 32) * 4;
    Byte d = testataBmp(w, h, 24, 0, passo * h);
    for (int y = h - 1; y >= 0; --y) {
        Byte riga(passo, 0);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) riga[x * 3 + c] = rgb[(std::size_t(y) * w + x) * 3 + 2 - c];
        d.insert(d.end(), riga.begin(), riga.end());
    }
    return d;
}

}  // namespace

TEST(ImmagineRtf, BitmapsBecomePngRgb) {
    const Byte atteso = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    struct Caso {
        int bit;
        bool dallAlto;
    };
    for (Caso c : {Caso{24, false}, Caso{24, true}, Caso{32, false}, Caso{8, false}, Caso{4, true}}) {
        SCOPED_TRACE(std::to_string(c.bit) + (c.dallAlto ? " top-down" : " bottom-up"));
        ImmagineRtf imm;
        ASSERT_TRUE(immagineDaByte(bitmap(c.bit, c.dallAlto), imm));
        EXPECT_EQ(imm.larghezza, 3);
        EXPECT_EQ(imm.altezza, 2);
        const PngLetto letto = leggiPng(imm.png);
        ASSERT_TRUE(letto.valido);
        EXPECT_EQ(letto.rgb, atteso);
        EXPECT_EQ(letto.larghezza, 3);
        EXPECT_EQ(letto.altezza, 2);
    }
}

TEST(ImmagineRtf, PngIsKeptAsGiven) {
    const Byte png = codificaPng(2, 1, {1, 2, 3, 4, 5, 6});
    ImmagineRtf imm;
    ASSERT_TRUE(immagineDaByte(png, imm));
    EXPECT_EQ(imm.png, png);
    EXPECT_EQ(imm.larghezza, 2);
    EXPECT_EQ(imm.altezza, 1);
}

// Pictures read back by libpng pixel for pixel: one that does not compress
// (every byte different from its neighbours) and one shaped like the section
// picture of a report, a white field with thin lines.
TEST(ImmagineRtf, PngIsReadBackPixelForPixel) {
    struct Caso {
        const char* nome;
        int w, h;
        std::vector<std::uint8_t> rgb;
    };
    std::vector<std::uint8_t> rumore(200 * 120 * 3);
    for (std::size_t i = 0; i < rumore.size(); ++i) rumore[i] = std::uint8_t(i * 7 + i / 600);
    const Caso casi[] = {{"noise", 200, 120, rumore},
                         {"drawing", 750, 600, disegno(750, 600)},
                         {"one pixel", 1, 1, {9, 8, 7}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const PngLetto letto = leggiPng(codificaPng(c.w, c.h, c.rgb));
        ASSERT_TRUE(letto.valido);
        EXPECT_EQ(letto.larghezza, c.w);
        EXPECT_EQ(letto.altezza, c.h);
        EXPECT_TRUE(letto.rgb == c.rgb);
    }
}

// The section picture of a report, 750 pixels wide, was 1.35 MB of stored
// deflate blocks: compressed, a line drawing on white takes a few kilobytes.
TEST(ImmagineRtf, ALineDrawingIsCompressed) {
    const std::vector<std::uint8_t> rgb = disegno(750, 600);
    const auto png = codificaPng(750, 600, rgb);
    ASSERT_FALSE(png.empty());
    EXPECT_LT(png.size(), rgb.size() / 50) << png.size();
    // Through the bitmap reader of the report as well.
    ImmagineRtf imm;
    ASSERT_TRUE(immagineDaByte(bitmap24(750, 600, rgb), imm));
    EXPECT_LT(imm.png.size(), rgb.size() / 50) << imm.png.size();
    EXPECT_TRUE(leggiPng(imm.png).rgb == rgb);
}

TEST(ImmagineRtf, PicturesThatDoNotMatchTheirSizeAreNotEncoded) {
    EXPECT_TRUE(codificaPng(0, 5, {}).empty());
    EXPECT_TRUE(codificaPng(2, -1, {}).empty());
    EXPECT_TRUE(codificaPng(2, 2, std::vector<std::uint8_t>(11)).empty());
}

TEST(ImmagineRtf, DamagedOrForeignFilesAreRefused) {
    ImmagineRtf imm;
    Byte troncato = bitmap(24, false);
    troncato.resize(troncato.size() - 5);
    EXPECT_FALSE(immagineDaByte(troncato, imm));
    Byte compresso = bitmap(8, false);
    compresso[30] = 1;  // run-length compressed
    EXPECT_FALSE(immagineDaByte(compresso, imm));
    EXPECT_FALSE(immagineDaByte({'G', 'I', 'F', '8', '9', 'a'}, imm));
    EXPECT_FALSE(immagineDaByte({}, imm));
    EXPECT_FALSE(caricaImmagine("/nessuna/cartella/img.bmp", imm));
}

// A picture path where a pipe, a device or a folder stands is refused at once
// (the read runs in a child stopped after two seconds: a wait fails the test).
TEST(ImmagineRtf, PipesDevicesAndFoldersAreRefusedAtOnce) {
    TestCartella t;
    ASSERT_EQ(::mkfifo(t.file("tubo.bmp").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", t.file("zero.bmp"));
    std::filesystem::create_directories(t.file("cartella.bmp"));
    for (const char* nome : {"tubo.bmp", "zero.bmp", "cartella.bmp"}) {
        SCOPED_TRACE(nome);
        const std::string percorso = t.file(nome);
        EXPECT_EXIT(
            {
                ::alarm(2);
                ImmagineRtf imm;
                std::_Exit(leggiImmagine(percorso, imm) == EsitoImmagine::NonLetta ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Regression: a 1-bit bitmap expands 24 times in memory: a 112 MB file of
// 30000 x 30000 pixels became 2.7 GB of RGB. Pictures above 16 million pixels
// are refused from their header, before anything is expanded.
TEST(ImmagineRtf, PicturesBeyondTheBoundAreRefusedFromTheirHeader) {
    struct Caso {
        const char* nome;
        Byte dati;
        EsitoImmagine atteso;
    };
    auto png = [](std::uint32_t w, std::uint32_t h) {
        Byte d = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for (std::uint32_t v : {w, h})
            for (int i = 3; i >= 0; --i) d.push_back(std::uint8_t(v >> (8 * i)));
        return d;
    };
    // Headers only: the refusal never looks at the pixel data.
    const Caso casi[] = {
        {"1-bit 30000 x 30000", testataBmp(30000, 30000, 1, 2, 0), EsitoImmagine::TroppoGrande},
        {"24-bit 4001 x 4000", testataBmp(4001, 4000, 24, 0, 0), EsitoImmagine::TroppoGrande},
        {"1-bit top-down 4000 x -4001", testataBmp(4000, -4001, 1, 2, 0), EsitoImmagine::TroppoGrande},
        {"PNG 5000 x 5000", png(5000, 5000), EsitoImmagine::TroppoGrande},
        // At the bound a header is taken on; without its pixel data it is damaged.
        {"1-bit 4000 x 4000 without data", testataBmp(4000, 4000, 1, 2, 0), EsitoImmagine::NonLetta},
        {"PNG 4000 x 4000", png(4000, 4000), EsitoImmagine::Letta},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ImmagineRtf imm;
        EXPECT_EQ(leggiImmagineDaByte(c.dati, imm), c.atteso);
        EXPECT_EQ(immagineDaByte(c.dati, imm), c.atteso == EsitoImmagine::Letta);
    }
    // A picture within the bound still reads.
    ImmagineRtf imm;
    EXPECT_EQ(leggiImmagineDaByte(bitmap(1, false), imm), EsitoImmagine::Letta);
    EXPECT_EQ(imm.larghezza, 3);
}
