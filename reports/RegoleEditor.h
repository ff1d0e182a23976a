#pragma once

#include <string>
#include <vector>

#include "reports/DocumentoRtf.h"

// The rules of the report editor and its print preview that need no window.

// Size of the editor and of the preview on a screen: 85 % of its height and
// 95, 90, 75 or 50 % of its width for screens narrower than 700, 850 and
// 1200 pixels and wider (whole pixels, truncated).
struct DimensioneFinestra {
    int larghezza = 0;
    int altezza = 0;
    bool operator==(const DimensioneFinestra&) const = default;
};
DimensioneFinestra dimensioneFinestraEditor(int larghezzaSchermo, int altezzaSchermo);

// The zoom typed or chosen in the preview's zoom box.
enum class ModoZoom { Percento, LarghezzaPagina, PaginaIntera, NonValido };
struct Zoom {
    ModoZoom modo = ModoZoom::NonValido;
    int percento = 0;
    bool operator==(const Zoom&) const = default;
};
constexpr int kZoomMinimo = 10;
constexpr int kZoomMassimo = 500;
constexpr int kChiaveLarghezzaPagina = 10078;
constexpr int kChiavePaginaIntera = 10079;
// Blanks around the text are dropped; the texts of keys 10078 and 10079
// choose the two modes; otherwise one trailing "%" is dropped and the rest
// read as a whole number, valid from 10 to 500.
Zoom interpretaZoom(const std::string& testo);

// Kind of a picture file by its extension, compared in upper case.
enum class TipoImmagine { Jpeg, Bitmap, Icona, Metafile, NonSupportato };
TipoImmagine tipoImmagineDaEstensione(const std::string& percorso);

// The font size typed in the size box: the text as a whole number, 10 when it
// is not one.
int dimensioneFontDaTesto(const std::string& testo);
// The sizes the box takes: whole points, up to the largest size the word
// processors that open the reports accept.
constexpr int kDimensioneFontMinima = 1;
constexpr int kDimensioneFontMassima = 1638;

// The style conversions of the formatting controls.
namespace ConversioneTesto {
constexpr int Grassetto = 1;
constexpr int Corsivo = 2;
constexpr int Sottolineato = 3;
constexpr int Font = 4;
constexpr int Dimensione = 6;
}  // namespace ConversioneTesto

// The text style that a formatting control makes of the current one: bold,
// italic or underline set (acceso) or cleared, the font name, or the size.
// An equal style of the sheet is reused, else the new one is appended. Its
// number.
int convertiStileTesto(std::vector<StileTesto>& stili, int corrente, int codice, bool acceso,
                       const std::string& font, int dimensione);
// The paragraph style with the current one's tab stops and the alignment given.
int convertiStileParagrafo(std::vector<StileParagrafo>& stili, int corrente, Allineamento allineamento);
