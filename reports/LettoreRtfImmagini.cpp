/*
 * Turns the bytes gathered from a picture group into a picture of the document, placed as a
 * paragraph of its own. PNG bytes are decoded by leggiImmagineDaByte. JPEG bytes are kept as they
 * are, with a size taken from the RTF words. Bitmap data gets a file header from daDib before
 * being decoded. A picture that fails, lies outside body text or sits in a table is only counted
 * in esito.immaginiNonMostrate.
 */
#include "reports/LettoreRtfInterno.h"

#include <algorithm>

#include "reports/ImmagineRtf.h"
#include "reports/ScrittoreRtf.h"

// The pictures of the RTF reader: PNG, JPEG and device-independent bitmaps.

namespace LetturaRtf {

void Lettore::aggiungiImmagine() {
    ImmagineRtf imm;
    bool ok = false;
    if (immagine.tipo == "pngblip") {
        ok = leggiImmagineDaByte(immagine.dati, imm) == EsitoImmagine::Letta && !imm.jpeg;
    } else if (immagine.tipo == "jpegblip") {
        // JPEG is checked only by its opening FF D8 bytes and is never decoded; its size is
        // picw/pich in pixels, else the goal sizes in twips turned into pixels.
        ok = immagine.dati.size() > 3 && immagine.dati[0] == 0xFF && immagine.dati[1] == 0xD8;
        imm.png = immagine.dati;
        imm.jpeg = true;
        imm.larghezza = immagine.picw > 0 ? immagine.picw : immagine.goalw / kTwipPerPixel;
        imm.altezza = immagine.pich > 0 ? immagine.pich : immagine.goalh / kTwipPerPixel;
        // The product is taken in long long so large sizes cannot overflow int before the
        // comparison.
        ok = ok && imm.larghezza > 0 && imm.altezza > 0 &&
             1LL * imm.larghezza * imm.altezza <= kMaxPixelRelazione;
    } else if (immagine.tipo == "dibitmap" || immagine.tipo.empty()) {
        ok = daDib(imm);
    }
    if (!ok) {
        ++esito.immaginiNonMostrate;
        return;
    }
    if (s().dest != Destinazione::Testo || inTabella) {
        ++esito.immaginiNonMostrate;  // a picture in a table cell is not held
        return;
    }
    // The picture is a paragraph of its own: the text before it ends there.
    if (!run.empty()) chiudiParagrafo(true);
    chiudiTabella();
    // The empty paragraph kept after a table is written now, since a picture rather than a table
    // follows.
    if (separatoreInAttesa) {
        aggiungiParagrafo({}, paragrafoCorrente());
        separatoreInAttesa = false;
    }
    doc.aggiungiImmagine("", std::move(imm), paragrafoCorrente());
    // Lets chiudiParagrafo swallow the \par that ends the picture's own paragraph.
    immagineNelParagrafo = true;
}

// A device-independent bitmap: a bitmap file once its file header is put back.
bool Lettore::daDib(ImmagineRtf& imm) {
    const auto& d = immagine.dati;
    if (d.size() < 40) return false;
    auto le = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        // Little-endian read of n bytes starting at `at`.
        for (int k = n - 1; k >= 0; --k) v = (v << 8) | d[at + std::size_t(k)];
        return v;
    };
    const std::uint32_t dimTestata = le(0, 4);
    if (dimTestata < 40 || dimTestata > d.size()) return false;
    const std::uint32_t bit = le(14, 2), compressione = le(16, 4);
    std::uint32_t colori = le(32, 4);
    if (colori == 0 && bit <= 8) colori = 1u << bit;
    if (colori > 256) return false;
    // Compression 3 with a 40-byte header has three 4-byte colour masks after the header.
    std::uint32_t maschere = (compressione == 3 && dimTestata == 40) ? 12 : 0;
    // Offset of the pixels: a 14-byte file header, the info header, the masks and 4 bytes per
    // palette entry; for example, 14 + 40 + 0 + 4·256 = 1078 for 8 bits.
    const std::uint64_t inizio = 14ULL + dimTestata + maschere + 4ULL * colori;
    std::vector<std::uint8_t> file(14 + d.size(), 0);
    const std::uint64_t dim = file.size();
    file[0] = 'B';
    file[1] = 'M';
    for (int k = 0; k < 4; ++k) file[2 + k] = std::uint8_t((dim >> (8 * k)) & 0xFF);
    for (int k = 0; k < 4; ++k) file[10 + k] = std::uint8_t((inizio >> (8 * k)) & 0xFF);
    std::copy(d.begin(), d.end(), file.begin() + 14);
    return leggiImmagineDaByte(file, imm) == EsitoImmagine::Letta;
}

}  // namespace LetturaRtf
