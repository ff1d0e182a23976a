#pragma once

#include <cstdint>
#include <string>

#include "foundations/ElemBase.h"
#include "foundations/GestElemBase.h"
#include "foundations/UtilFile.h"

// A layer of the figures drawn on the main window's drawing device: it gives
// them their colour, line style and width on paper.
class Layer : public ElemBase {
  public:
    static constexpr std::size_t kMaxNome = 31;

    Layer(GestElemBase* gestore, const std::string& nome, Colore colore, int coloreDxf, std::uint8_t stile,
          int spessore);

    int coloreDxf;       // DXF colour index
    Colore colore;       // Windows colour
    std::uint8_t stile;  // pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot
    int spessore;        // pen width on paper
    std::string nome;    // at most kMaxNome characters
};

// The owning list of the layers of one drawing on the main window's device.
class GestLayers : public GestElemBase {
  public:
    GestLayers(ServiziProgramma* proprietario, FDC* dispositivo) : GestElemBase(proprietario, dispositivo) {}

    // A new layer appended at the tail.
    Layer* nuovoLayer(const std::string& nome, Colore colore, int coloreDxf, std::uint8_t stile,
                      int spessore);
    // The first layer of that name, compared without regard to letter case; null when none.
    Layer* cerca(const std::string& nome) const;
};
