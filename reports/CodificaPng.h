#pragma once

#include <cstdint>
#include <vector>

// A PNG file (8-bit RGB, no interlace) of a picture given as rows of RGB
// triples from the top. The image data use stored deflate blocks, so the file
// needs no compression library.
std::vector<std::uint8_t> codificaPng(int larghezza, int altezza, const std::vector<std::uint8_t>& rgb);

// Checksums of the PNG and zlib formats.
std::uint32_t crc32Png(const std::uint8_t* dati, std::size_t n, std::uint32_t crc = 0);
std::uint32_t adler32(const std::uint8_t* dati, std::size_t n);
