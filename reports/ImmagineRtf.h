#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture of the report document, held as the bytes of a PNG file (or of a
// JPEG file, as a document read from RTF may carry).
struct ImmagineRtf {
    int larghezza = 0;  // pixels
    int altezza = 0;
    std::vector<std::uint8_t> png;
    bool jpeg = false;  // the bytes are a JPEG file
    bool operator==(const ImmagineRtf&) const = default;
};

// Pictures of more pixels than this are refused: in memory a picture takes 3
// bytes a pixel, whatever its file takes.
constexpr long long kMaxPixelRelazione = 16000000;

enum class EsitoImmagine {
    Letta,
    NonLetta,      // missing, not a regular file, of another kind or damaged
    TroppoGrande,  // more than kMaxPixelRelazione pixels, or a file too large to be such a picture
};

// Reads a picture file: a PNG is kept as it is, an uncompressed Windows
// bitmap (24 or 32 bits per pixel, or 1, 4 or 8 bits with a palette) is
// turned into a compressed PNG. False when the file is missing or of another
// kind.
bool caricaImmagine(const std::string& percorso, ImmagineRtf& immagine);
// The same, saying why a picture was not read.
EsitoImmagine leggiImmagine(const std::string& percorso, ImmagineRtf& immagine);

// The same from bytes already in memory.
bool immagineDaByte(const std::vector<std::uint8_t>& dati, ImmagineRtf& immagine);
EsitoImmagine leggiImmagineDaByte(const std::vector<std::uint8_t>& dati, ImmagineRtf& immagine);
