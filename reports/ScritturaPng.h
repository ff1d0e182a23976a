#pragma once

#include <cstdint>
#include <vector>

// The bytes of a compressed PNG file (8-bit RGB) of a picture given as rows
// of RGB triples from the top; empty when the picture is empty, its data do
// not match its size, or the encoder fails.
std::vector<std::uint8_t> codificaPng(int larghezza, int altezza, const std::vector<std::uint8_t>& rgb);
