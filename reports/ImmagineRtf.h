#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture of the report document, held as the bytes of a PNG file.
struct ImmagineRtf {
    int larghezza = 0;  // pixels
    int altezza = 0;
    std::vector<std::uint8_t> png;
    bool operator==(const ImmagineRtf&) const = default;
};

// Reads a picture file: a PNG is kept as it is, an uncompressed Windows
// bitmap (24 or 32 bits per pixel, or 1, 4 or 8 bits with a palette) is
// turned into a compressed PNG. False when the file is missing or of another
// kind.
bool caricaImmagine(const std::string& percorso, ImmagineRtf& immagine);

// The same from bytes already in memory.
bool immagineDaByte(const std::vector<std::uint8_t>& dati, ImmagineRtf& immagine);
