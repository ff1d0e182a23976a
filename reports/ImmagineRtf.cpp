/*
 * Reads a picture from a file or from bytes in memory into an ImmagineRtf that holds PNG bytes.
 * The PNG reader goes first, and the bitmap reader runs only when it answers NonLetta. The bitmap
 * reader parses the header, expands every pixel to RGB and encodes the result with codificaPng.
 * Both readers refuse sides out of range and pictures of more than kMaxPixelImmagine pixels. From
 * a file, an oversize file is refused first, then the header bytes are checked for a too-large
 * picture before the rest is read.
 */
#include "reports/ImmagineRtf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>

#include "foundations/FileBinario.h"
#include "reports/ScritturaPng.h"

namespace {

constexpr int kMaxLatoImmagine = 30000;  // pixels
// A picture expands to 3 bytes a pixel in memory (a 1-bit bitmap 24 times its
// file): larger ones are refused, and so are larger files, before reading.
constexpr long long kMaxPixelImmagine = kMaxPixelRelazione;
constexpr long long kMaxByteImmagine = 128LL * 1024 * 1024;
constexpr std::size_t kByteTestata = 256;  // enough for the PNG and bitmap headers
constexpr std::size_t kTestataFileBmp = 14;
constexpr std::size_t kTestataInfoBmp = 40;
constexpr std::uint32_t kBmpSenzaCompressione = 0;
constexpr std::uint32_t kBmpCampiBit = 3;

// Little-endian unsigned value of `byte` bytes at pos, built from the last byte down: bytes 0x34
// 0x12 with byte 2 give 0x1234. The caller keeps pos + byte within d.
std::uint32_t le(const std::vector<std::uint8_t>& d, std::size_t pos, int byte) {
    std::uint32_t v = 0;
    for (int i = byte - 1; i >= 0; --i) v = (v << 8) | d[pos + i];
    return v;
}

// Big-endian 32-bit value at pos, the order PNG uses for its sizes; needs four bytes from pos.
std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t pos) {
    return (std::uint32_t(d[pos]) << 24) | (std::uint32_t(d[pos + 1]) << 16) |
           (std::uint32_t(d[pos + 2]) << 8) | d[pos + 3];
}

bool latoValido(long long v) {
    return v > 0 && v <= kMaxLatoImmagine;
}

// Every caller has passed both sides through latoValido first, so the product is at most 30000 ×
// 30000 and fits in long long.
bool troppiPixel(long long w, long long h) {
    return w * h > kMaxPixelImmagine;
}

// Not a PNG: NonLetta, and the bitmap reader has its turn.
EsitoImmagine daPng(const std::vector<std::uint8_t>& d, ImmagineRtf& imm) {
    static const std::uint8_t firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 24 || !std::equal(firma, firma + 8, d.begin())) return EsitoImmagine::NonLetta;
    if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return EsitoImmagine::NonLetta;
    const long long w = be32(d, 16), h = be32(d, 20);
    if (!latoValido(w) || !latoValido(h)) return EsitoImmagine::NonLetta;
    if (troppiPixel(w, h)) return EsitoImmagine::TroppoGrande;
    imm = {int(w), int(h), d};
    return EsitoImmagine::Letta;
}

// One channel picked from a pixel by a bit mask, scaled to 8 bits.
std::uint8_t canale(std::uint32_t pixel, std::uint32_t maschera) {
    // A zero mask gives a channel of 0.
    if (maschera == 0) return 0;
    // The masked value is scaled to 0..255 by the mask's own maximum: for mask 0x1F, shift 0 and
    // massimo 31, so 31 gives 255 and 16 gives 16 × 255 / 31 = 131.
    const int shift = std::countr_zero(maschera);
    const std::uint32_t massimo = maschera >> shift;
    return std::uint8_t(((pixel & maschera) >> shift) * 255u / massimo);
}

struct TestataBmp {
    long long larghezza, altezza;
    bool dallAlto;
    int bit;
    std::uint32_t compressione, inizioDati, dimTestata;
    std::uint32_t maschere[3];
};

// Accepts only uncompressed 1, 4, 8, 24 or 32 bits per pixel, or bit fields with 32 bits, and
// sides that pass latoValido. A negative height means the top row comes first.
bool leggiTestataBmp(const std::vector<std::uint8_t>& d, TestataBmp& t) {
    if (d.size() < kTestataFileBmp + kTestataInfoBmp || d[0] != 'B' || d[1] != 'M') return false;
    t.inizioDati = le(d, 10, 4);
    t.dimTestata = le(d, 14, 4);
    // The info header must be at least 40 bytes and lie wholly inside the data; the check above
    // already covers the fixed fields read below.
    if (t.dimTestata < kTestataInfoBmp || kTestataFileBmp + t.dimTestata > d.size()) return false;
    t.larghezza = std::int32_t(le(d, 18, 4));
    const long long h = std::int32_t(le(d, 22, 4));
    t.dallAlto = h < 0;
    t.altezza = h < 0 ? -h : h;
    t.bit = int(le(d, 28, 2));
    t.compressione = le(d, 30, 4);
    // The default masks put red, green and blue, from the high byte down, into out[0], out[1] and
    // out[2].
    t.maschere[0] = 0xFF0000;
    t.maschere[1] = 0x00FF00;
    t.maschere[2] = 0x0000FF;
    if (t.compressione == kBmpCampiBit) {
        const std::size_t pos = kTestataFileBmp + kTestataInfoBmp;
        // Bit-field masks are the three 32-bit words right after the 40-byte info header.
        if (pos + 12 > d.size()) return false;
        for (int i = 0; i < 3; ++i) t.maschere[i] = le(d, pos + 4 * i, 4);
    }
    const bool conTavolozza = t.bit == 1 || t.bit == 4 || t.bit == 8;
    const bool ammessa =
        (t.compressione == kBmpSenzaCompressione && (conTavolozza || t.bit == 24 || t.bit == 32)) ||
        (t.compressione == kBmpCampiBit && t.bit == 32);
    return ammessa && latoValido(t.larghezza) && latoValido(t.altezza);
}

bool convertiBmp(const std::vector<std::uint8_t>& d, const TestataBmp& t, ImmagineRtf& imm) {
    // Rows are padded to whole 4-byte words: width 10 at 24 bits gives (240 + 31) / 32 = 8 words,
    // so 32 bytes a row with 30 used.
    const std::size_t passo = ((std::size_t(t.larghezza) * t.bit + 31) / 32) * 4;
    // inizioDati is checked first, so the subtraction cannot wrap; every row must lie inside the
    // data.
    if (t.inizioDati > d.size() || passo * t.altezza > d.size() - t.inizioDati) return false;
    // The palette follows the info header, 4 bytes an entry stored blue, green, red, hence the
    // reversed copy below.
    const std::size_t posTavolozza = kTestataFileBmp + t.dimTestata;
    const int coloriTavolozza = t.bit <= 8 ? 1 << t.bit : 0;
    const std::size_t w = std::size_t(t.larghezza);
    std::vector<std::uint8_t> rgb(w * 3 * t.altezza);
    for (long long y = 0; y < t.altezza; ++y) {
        // A bottom-up bitmap stores its last row first, so output row y takes file row altezza - 1
        // - y.
        const std::size_t rigaFile = t.dallAlto ? y : t.altezza - 1 - y;
        const std::size_t base = t.inizioDati + rigaFile * passo;
        std::uint8_t* out = &rgb[y * w * 3];
        for (std::size_t x = 0; x < w; ++x, out += 3) {
            if (t.bit == 24 || t.bit == 32) {
                const std::size_t p = base + x * (t.bit / 8);
                const std::uint32_t pixel = le(d, p, t.bit / 8);
                for (int i = 0; i < 3; ++i) out[i] = canale(pixel, t.maschere[i]);
                continue;
            }
            const std::size_t bitPos = x * t.bit;
            const std::uint8_t byte = d[base + bitPos / 8];
            // Packed indices keep the leftmost pixel in the high bits: at 4 bits, x = 3 gives
            // bitPos 12, byte 1, shift 8 - 4 - 4 = 0, the low nibble.
            const int indice = (byte >> (8 - t.bit - bitPos % 8)) & ((1 << t.bit) - 1);
            const std::size_t voce = posTavolozza + 4 * std::size_t(indice);
            // An index past the palette size, or an entry reaching into the pixel data, makes the
            // whole conversion fail.
            if (indice >= coloriTavolozza || voce + 3 > t.inizioDati) return false;
            out[0] = d[voce + 2];
            out[1] = d[voce + 1];
            out[2] = d[voce];
        }
    }
    // An empty result from codificaPng counts as a failed conversion.
    std::vector<std::uint8_t> png = codificaPng(int(t.larghezza), int(t.altezza), rgb);
    if (png.empty()) return false;
    imm = {int(t.larghezza), int(t.altezza), std::move(png)};
    return true;
}

// The pixel limit is checked before convertiBmp, so no RGB buffer is allocated for an oversize
// picture. A bad header and a failed conversion both give NonLetta.
EsitoImmagine daBmp(const std::vector<std::uint8_t>& d, ImmagineRtf& imm) {
    TestataBmp t;
    if (!leggiTestataBmp(d, t)) return EsitoImmagine::NonLetta;
    if (troppiPixel(t.larghezza, t.altezza)) return EsitoImmagine::TroppoGrande;
    return convertiBmp(d, t, imm) ? EsitoImmagine::Letta : EsitoImmagine::NonLetta;
}

// True when the first bytes of a file already say that its picture is too large.
bool testataTroppoGrande(const std::vector<std::uint8_t>& testata) {
    // Sees only the first kByteTestata bytes, which hold the 24 bytes daPng needs and the 54 that
    // leggiTestataBmp needs; the decoded picture is thrown away.
    ImmagineRtf scarto;
    if (daPng(testata, scarto) == EsitoImmagine::TroppoGrande) return true;
    TestataBmp t;
    return leggiTestataBmp(testata, t) && troppiPixel(t.larghezza, t.altezza);
}

}  // namespace

EsitoImmagine leggiImmagineDaByte(const std::vector<std::uint8_t>& dati, ImmagineRtf& immagine) {
    // A TroppoGrande from the PNG reader is returned at once; only NonLetta lets the bitmap reader
    // try.
    const EsitoImmagine png = daPng(dati, immagine);
    return png != EsitoImmagine::NonLetta ? png : daBmp(dati, immagine);
}

EsitoImmagine leggiImmagine(const std::string& percorso, ImmagineRtf& immagine) {
    // Only a regular file is read: a pipe or a device is refused at once.
    bool nonRegolare = false;
    const int fd = apriFileRegolare(percorso, nonRegolare);
    if (fd < 0) return EsitoImmagine::NonLetta;
    std::FILE* in = ::fdopen(fd, "rb");
    // When fdopen fails the descriptor is still open and is closed directly; once fdopen succeeds,
    // fclose closes it too.
    if (!in) {
        ::close(fd);
        return EsitoImmagine::NonLetta;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        std::fclose(in);
        return EsitoImmagine::NonLetta;
    }
    const auto dimensione = static_cast<std::uintmax_t>(st.st_size);
    // A file larger than kMaxByteImmagine is refused before any byte is read.
    if (dimensione > static_cast<std::uintmax_t>(kMaxByteImmagine)) {
        std::fclose(in);
        return EsitoImmagine::TroppoGrande;
    }
    // The size in the header decides before the whole file is read.
    const std::size_t testata = std::min<std::size_t>(static_cast<std::size_t>(dimensione), kByteTestata);
    std::vector<std::uint8_t> dati(testata);
    // After a short read the header check is skipped, and the && below skips the second read, so
    // the result is NonLetta.
    bool letto = std::fread(dati.data(), 1, testata, in) == testata;
    if (letto && testataTroppoGrande(dati)) {
        std::fclose(in);
        return EsitoImmagine::TroppoGrande;
    }
    // resize keeps the header bytes already read, and the rest goes after them; for a file of at
    // most kByteTestata bytes the second read asks for 0 bytes.
    dati.resize(static_cast<std::size_t>(dimensione));
    letto = letto && std::fread(dati.data() + testata, 1, dati.size() - testata, in) == dati.size() - testata;
    std::fclose(in);
    if (!letto) return EsitoImmagine::NonLetta;
    return leggiImmagineDaByte(dati, immagine);
}

bool immagineDaByte(const std::vector<std::uint8_t>& dati, ImmagineRtf& immagine) {
    return leggiImmagineDaByte(dati, immagine) == EsitoImmagine::Letta;
}

bool caricaImmagine(const std::string& percorso, ImmagineRtf& immagine) {
    return leggiImmagine(percorso, immagine) == EsitoImmagine::Letta;
}
