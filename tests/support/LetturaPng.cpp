/*
 * Decodes an in-memory PNG with libpng's simplified API into 8-bit RGB, and returns valido false
 * when libpng refuses it.
 */
#include "tests/support/LetturaPng.h"

#include <png.h>

PngLetto leggiPng(const std::vector<std::uint8_t>& png) {
    PngLetto out;
    png_image immagine{};
    immagine.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&immagine, png.data(), png.size())) return out;
    immagine.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(immagine));
    // A stride of 0 packs the rows end to end, with the top row first.
    if (!png_image_finish_read(&immagine, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&immagine);
        return out;
    }
    out = {true, int(immagine.width), int(immagine.height), std::move(rgb)};
    return out;
}
