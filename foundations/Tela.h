#pragma once

#include <cstdint>
#include <string>

#include "foundations/UtilFile.h"

// The canvas of a graphic control as the drawing devices use it: a pen with a
// position, a brush, a font and a text alignment, all in pixels of the
// control's client area (y growing downwards). The GUI supplies the real one.

// Windows pen styles.
namespace StilePenna {
constexpr int Continua = 0;
constexpr int Tratteggio = 1;
constexpr int Punti = 2;
constexpr int TrattoPunto = 3;
constexpr int TrattoPuntoPunto = 4;
constexpr int Nessuna = 5;
}  // namespace StilePenna

// Brush styles of the class library's canvas.
namespace StilePennello {
constexpr int Pieno = 0;
constexpr int Vuoto = 1;
constexpr int Orizzontale = 2;
constexpr int Verticale = 3;
constexpr int DiagonaleAvanti = 4;
constexpr int DiagonaleIndietro = 5;
constexpr int Croce = 6;
constexpr int CroceDiagonale = 7;
}  // namespace StilePennello

// Windows text-alignment flags: where the reference point lies on the text.
namespace AllineaTesto {
constexpr int Sinistra = 0;
constexpr int Destra = 2;
constexpr int Centro = 6;
constexpr int MaskOrizzontale = 6;
constexpr int Alto = 0;
constexpr int Basso = 8;
constexpr int LineaBase = 24;
constexpr int MaskVerticale = 24;
}  // namespace AllineaTesto

// Pen mix: paint the pen colour, or invert what lies under the pen (drawing
// the same figure twice then restores the picture).
enum class ModoPenna { Copia, Inverti };

struct PuntoPixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PuntoPixel&) const = default;
};

// A rectangle of pixels; right and bottom lie just outside it.
struct RettangoloPixel {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const RettangoloPixel&) const = default;
};

struct FontTela {
    std::string nome;     // face name
    int dimensione = 10;  // points
    unsigned stile = 0;   // StileCarattere bits
    std::uint8_t setCaratteri = 1;
    int altezzaCella = 0;  // when above 0: the cell height in pixels, in place of the point size
    int inclinazione = 0;  // direction of the text, tenths of a degree counter-clockwise
    bool operator==(const FontTela&) const = default;
};

class Tela {
  public:
    virtual ~Tela() = default;

    virtual RettangoloPixel rettangoloClient() const = 0;

    virtual void impostaColorePenna(Colore c) = 0;
    virtual Colore colorePenna() const = 0;
    virtual void impostaStilePenna(int stile) = 0;
    virtual void impostaSpessorePenna(int pixel) = 0;
    virtual void impostaModoPenna(ModoPenna modo) = 0;
    virtual ModoPenna modoPenna() const = 0;

    virtual void impostaColorePennello(Colore c) = 0;
    virtual void impostaStilePennello(int stile) = 0;
    // Text background: transparent, or opaque in the brush colour.
    virtual void impostaSfondoTrasparente(bool trasparente) = 0;

    virtual void impostaFont(const FontTela& font) = 0;
    virtual void impostaColoreFont(Colore c) = 0;
    virtual Colore coloreFont() const = 0;
    virtual void impostaAllineamentoTesto(int flags) = 0;
    // Metrics of the font set, in pixels: the cell height and the average character width.
    virtual int altezzaCellaFont() const = 0;
    virtual int larghezzaMediaFont() const = 0;

    virtual void spostaA(int x, int y) = 0;
    // Line from the pen position to (x, y), that pixel excluded; the pen moves there.
    virtual void lineaA(int x, int y) = 0;
    virtual PuntoPixel posizionePenna() const = 0;
    // Ellipse inside the rectangle, outlined with the pen and filled with the brush.
    virtual void ellisse(int left, int top, int right, int bottom) = 0;
    // Windows-1252 text placed at (x, y) by the text alignment.
    virtual void testo(int x, int y, const std::string& testo) = 0;
};
