#pragma once

#include <cstdint>
#include <vector>

// A PNG file decoded by libpng into rows of RGB triples from the top.
struct PngLetto {
    bool valido = false;  // false: libpng refused the file
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint8_t> rgb;
};

PngLetto leggiPng(const std::vector<std::uint8_t>& png);
