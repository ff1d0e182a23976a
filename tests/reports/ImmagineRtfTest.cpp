#include <gtest/gtest.h>

#include "reports/CodificaPng.h"
#include "reports/ImmagineRtf.h"

namespace {

using Byte = std::vector<std::uint8_t>;

std::uint32_t be32(const Byte& d, std::size_t p) {
    return (std::uint32_t(d[p]) << 24) | (std::uint32_t(d[p + 1]) << 16) | (std::uint32_t(d[p + 2]) << 8) |
           d[p + 3];
}

void le(Byte& d, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) d.push_back(std::uint8_t(v >> (8 * i)));
}

// Reads back a PNG made of stored deflate blocks: checks every chunk's CRC and
// the zlib checksum, and returns the RGB rows without their filter bytes.
Byte rgbDaPng(const Byte& png, int& w, int& h) {
    Byte idat;
    for (std::size_t p = 8; p + 12 <= png.size();) {
        const std::uint32_t n = be32(png, p);
        const std::string tipo(png.begin() + p + 4, png.begin() + p + 8);
        EXPECT_EQ(be32(png, p + 8 + n), crc32Png(png.data() + p + 4, n + 4)) << tipo;
        if (tipo == "IHDR") {
            w = int(be32(png, p + 8));
            h = int(be32(png, p + 12));
        }
        if (tipo == "IDAT") idat.insert(idat.end(), png.begin() + p + 8, png.begin() + p + 8 + n);
        p += 12 + n;
    }
    Byte grezzi;
    std::size_t p = 2;
    for (bool ultimo = false; !ultimo;) {
        ultimo = idat[p] & 1;
        const std::size_t n = idat[p + 1] | (idat[p + 2] << 8);
        EXPECT_EQ(n ^ 0xFFFF, std::size_t(idat[p + 3] | (idat[p + 4] << 8)));
        grezzi.insert(grezzi.end(), idat.begin() + p + 5, idat.begin() + p + 5 + n);
        p += 5 + n;
    }
    EXPECT_EQ(be32(idat, p), adler32(grezzi.data(), grezzi.size()));
    Byte rgb;
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(grezzi[y * (3 * w + 1)], 0);
        rgb.insert(rgb.end(), grezzi.begin() + y * (3 * w + 1) + 1, grezzi.begin() + (y + 1) * (3 * w + 1));
    }
    return rgb;
}

// A Windows bitmap of a 3x2 picture whose rows from the top are red, green,
// blue / white, black, grey.
Byte bitmap(int bit, bool dallAlto) {
    const std::uint8_t colori[6][3] = {{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                       {255, 255, 255}, {0, 0, 0},   {128, 128, 128}};
    const int tavolozza = bit <= 8 ? (1 << bit) : 0;
    const std::size_t passo = ((3 * bit + 31) / 32) * 4;
    const std::uint32_t inizio = 14 + 40 + 4 * tavolozza;
    Byte d = {'B', 'M'};
    le(d, inizio + std::uint32_t(passo * 2), 4);
    le(d, 0, 4);
    le(d, inizio, 4);
    le(d, 40, 4);
    le(d, 3, 4);
    le(d, dallAlto ? std::uint32_t(-2) : 2, 4);
    le(d, 1, 2);
    le(d, bit, 2);
    for (int i = 0; i < 6; ++i) le(d, 0, 4);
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
        int w = 0, h = 0;
        EXPECT_EQ(rgbDaPng(imm.png, w, h), atteso);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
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

TEST(ImmagineRtf, DeflateBlocksSplitAt65535Bytes) {
    // 200 x 120 pixels: 72120 bytes of rows, two stored blocks.
    Byte rgb(200 * 120 * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i * 7);
    int w = 0, h = 0;
    EXPECT_EQ(rgbDaPng(codificaPng(200, 120, rgb), w, h), rgb);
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
