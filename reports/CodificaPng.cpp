/*
 * Builds a PNG file in memory from raw RGB rows. codificaPng prefixes each row with a filter byte
 * and wraps the result in a zlib stream of stored deflate blocks. It then writes the signature and
 * the IHDR, IDAT and IEND chunks. aggiungiBlocco frames each chunk with its length and a CRC from
 * crc32Png, whose table is built once on first call, and adler32 closes the zlib stream.
 */
#include "reports/CodificaPng.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The largest length a stored deflate block can hold, since its length field has 16 bits.
constexpr std::size_t kMaxBloccoDeflate = 65535;
constexpr std::uint32_t kModuloAdler = 65521;
constexpr std::uint8_t kFiltroNessuno = 0;
constexpr std::uint8_t kProfonditaBit = 8;
constexpr std::uint8_t kTipoColoreRgb = 2;

std::array<std::uint32_t, 256> tabellaCrc() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight shift steps of the bitwise CRC give the table entry for byte n.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

void aggiungi32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(std::uint8_t(x >> 24));
    v.push_back(std::uint8_t(x >> 16));
    v.push_back(std::uint8_t(x >> 8));
    v.push_back(std::uint8_t(x));
}

void aggiungiBlocco(std::vector<std::uint8_t>& png, const char tipo[4],
                    const std::vector<std::uint8_t>& dati) {
    aggiungi32(png, std::uint32_t(dati.size()));
    // The CRC covers the type and the data but not the length field, so it starts after the length
    // is written.
    const std::size_t inizio = png.size();
    png.insert(png.end(), tipo, tipo + 4);
    png.insert(png.end(), dati.begin(), dati.end());
    aggiungi32(png, crc32Png(png.data() + inizio, png.size() - inizio));
}

// zlib stream of stored deflate blocks.
std::vector<std::uint8_t> zlibSenzaCompressione(const std::vector<std::uint8_t>& grezzi) {
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    // A do-while, so empty input still yields one final empty block; 100000 bytes give blocks of
    // 65535 and 34465, only the second marked last.
    do {
        const std::size_t n = std::min(kMaxBloccoDeflate, grezzi.size() - pos);
        const bool ultimo = pos + n == grezzi.size();
        // A first byte of 1 marks the final block; the block-type bits stay zero for a stored
        // block.
        z.push_back(ultimo ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        // The length and its one's complement, low byte first: n = 65535 gives FF FF 00 00.
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), grezzi.begin() + pos, grezzi.begin() + pos + n);
        pos += n;
    } while (pos < grezzi.size());
    aggiungi32(z, adler32(grezzi.data(), grezzi.size()));
    return z;
}

}  // namespace

std::uint32_t crc32Png(const std::uint8_t* dati, std::size_t n, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> tabella = tabellaCrc();
    // Inverting before and after lets a CRC be carried on: passing the result for one buffer as
    // crc over the next equals one CRC over both.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = tabella[(c ^ dati[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::uint8_t* dati, std::size_t n) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Both sums are reduced after every byte, so neither can overflow 32 bits.
        a = (a + dati[i]) % kModuloAdler;
        b = (b + a) % kModuloAdler;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> codificaPng(int larghezza, int altezza, const std::vector<std::uint8_t>& rgb) {
    // Each row is width × 3 bytes and rgb must hold altezza such rows; width 2 gives rows of 6
    // bytes, 7 with the filter byte.
    const std::size_t riga = std::size_t(larghezza) * 3;
    std::vector<std::uint8_t> grezzi;
    grezzi.reserve((riga + 1) * altezza);
    for (int y = 0; y < altezza; ++y) {
        grezzi.push_back(kFiltroNessuno);
        grezzi.insert(grezzi.end(), rgb.begin() + y * riga, rgb.begin() + (y + 1) * riga);
    }
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    aggiungi32(ihdr, std::uint32_t(larghezza));
    aggiungi32(ihdr, std::uint32_t(altezza));
    // Bit depth and colour type, then zero for the compression, filter and interlace methods.
    ihdr.insert(ihdr.end(), {kProfonditaBit, kTipoColoreRgb, 0, 0, 0});
    aggiungiBlocco(png, "IHDR", ihdr);
    aggiungiBlocco(png, "IDAT", zlibSenzaCompressione(grezzi));
    aggiungiBlocco(png, "IEND", {});
    return png;
}
