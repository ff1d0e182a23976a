#pragma once

#include <cstdint>
#include <vector>

// The dash pattern of a layer's line type (LayerOGL::tipoLinea) in pattern
// units, as the DXF line-type table writes it: dashes positive, gaps
// negative, a dot 0; empty for a continuous line.
std::vector<double> schemaTipoLinea(std::uint8_t tipoLinea);

// One pattern unit is this many drawing units, in the DXF file ($LTSCALE)
// and on paper alike.
constexpr double kScalaTipiLinea = 15.0;
