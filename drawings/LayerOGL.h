#pragma once

#include <cstdint>
#include <string>

#include "foundations/ElemBase.h"
#include "foundations/GestElemBase.h"
#include "foundations/UtilFile.h"

// A layer of the drawings shown in the OpenGL windows and written as DXF: it
// gives its figures their colour on screen and paper, their DXF colour, line
// type and pen width on paper.
class LayerOGL : public ElemBase {
  public:
    static constexpr std::size_t kMaxNome = 31;  // the name field holds 32 characters with its zero

    // Line types: on screen a stipple, on paper the pen style, in DXF the line-type name.
    static constexpr std::uint8_t kContinua = 0;
    static constexpr std::uint8_t kTratteggiata = 1;
    static constexpr std::uint8_t kPunti = 2;
    static constexpr std::uint8_t kTrattoPunto = 3;

    LayerOGL(GestElemBase* gestore, const std::string& nome, Colore colore, int coloreDxf,
             std::uint8_t tipoLinea, int spessore, int riservato);

    // The DXF name of a line type: "DASHED", "DOT", "DASHDOT", any other "CONTINUOUS".
    static const char* nomeTipoLinea(std::uint8_t tipoLinea);

    int riservato;           // given at creation, read by nobody
    int coloreDxf;           // DXF colour index
    Colore colore;           // Windows colour on screen and paper
    std::uint8_t tipoLinea;  // kContinua .. kTrattoPunto
    int spessore;            // pen width on paper, logical units of the page
    std::string nome;        // at most kMaxNome characters
};

// The owning list of the layers of one drawing. Its context word is the
// OpenGL device on which the drawing's figures draw (null until a window
// shows the drawing). Names are not checked for duplicates; lookups take the
// first match, letter case aside.
class GestLayersOGL : public GestElemBase {
  public:
    static constexpr int kChiaveLayerInesistente = 10324;

    GestLayersOGL(ServiziProgramma* proprietario, void* dispositivo) : GestElemBase(proprietario, dispositivo) {}

    // A new layer appended at the tail, with the values as given (a name
    // longer than LayerOGL::kMaxNome is cut).
    LayerOGL* nuovoLayer(const std::string& nome, Colore colore, int coloreDxf, std::uint8_t tipoLinea,
                         int spessore, int riservato = 0);
    // Sets the line type of the first layer of that name; an unknown name
    // shows key kChiaveLayerInesistente and changes nothing.
    void impostaTipoLinea(const std::string& nome, std::uint8_t tipoLinea);
    // The first layer of that name, compared without regard to letter case; null when none.
    LayerOGL* cerca(const std::string& nome) const;
};
