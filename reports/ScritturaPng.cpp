/*
 * Encodes an 8-bit RGB picture as PNG bytes in memory through libpng's simplified write API, with
 * a buffer sized for the worst case and trimmed to what was written.
 */
#include "reports/ScritturaPng.h"

#include <png.h>

namespace {

constexpr int kCanaliRgb = 3;

}  // namespace

std::vector<std::uint8_t> codificaPng(int larghezza, int altezza, const std::vector<std::uint8_t>& rgb) {
    // A 2 by 3 picture must come with exactly 18 bytes; any other count returns empty before
    // libpng is called.
    if (larghezza <= 0 || altezza <= 0 ||
        rgb.size() != std::size_t(larghezza) * std::size_t(altezza) * kCanaliRgb)
        return {};
    png_image immagine{};
    immagine.version = PNG_IMAGE_VERSION;
    immagine.width = png_uint_32(larghezza);
    immagine.height = png_uint_32(altezza);
    immagine.format = PNG_FORMAT_RGB;
    // The largest file the encoder can make, then cut to what it made.
    png_alloc_size_t dimensione = PNG_IMAGE_PNG_SIZE_MAX(immagine);
    std::vector<std::uint8_t> png(dimensione);
    // A row stride of width times three means the rows are packed with no padding.
    const int ok = png_image_write_to_memory(&immagine, png.data(), &dimensione, 0, rgb.data(),
                                             png_int_32(larghezza) * kCanaliRgb, nullptr);
    png_image_free(&immagine);
    if (!ok || dimensione > png.size()) return {};
    png.resize(dimensione);
    png.shrink_to_fit();
    return png;
}
