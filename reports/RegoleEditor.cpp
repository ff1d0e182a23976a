/*
 * Holds the report editor's rules that need no window. These rules cover the window size for a
 * screen, reading the zoom box, the picture kind from a file extension, the font size from its
 * box, and the style changes of the formatting buttons. Two local helpers underlie the readers:
 * one trims blanks and tabs, the other accepts only text that is wholly an integer. The style
 * conversions copy the current style or a default, change one attribute, and return the index of
 * an equal style already in the list or of the one appended.
 */
#include "reports/RegoleEditor.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"
#include "reports/LettoreRtf.h"

namespace {

constexpr int kPercentoAltezza = 85;
constexpr int kDimensioneFontPredefinita = 10;

// Only spaces and tabs are trimmed; text made only of them becomes empty.
std::string senzaSpazi(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t");
    if (inizio == std::string::npos) return "";
    const auto fine = s.find_last_not_of(" \t");
    return s.substr(inizio, fine - inizio + 1);
}

// A leading '+' is skipped because std::from_chars does not accept one. The whole trimmed text
// must be consumed, so " +15 " gives 15, while "12a", "+" and values out of int range fail.
bool intero(const std::string& s, int& v) {
    const std::string t = senzaSpazi(s);
    if (t.empty()) return false;
    const char* inizio = t.data() + (t[0] == '+' ? 1 : 0);
    const auto [p, ec] = std::from_chars(inizio, t.data() + t.size(), v);
    return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

DimensioneFinestra dimensioneFinestraEditor(int larghezzaSchermo, int altezzaSchermo) {
    // The product is taken in long long so that large screens cannot overflow it; a 1000×800
    // screen gets 75 %, which is 750×680.
    const int percento = larghezzaSchermo < 700 ? 95 : larghezzaSchermo < 850 ? 90 : larghezzaSchermo < 1200 ? 75 : 50;
    return {int(1LL * larghezzaSchermo * percento / 100), int(1LL * altezzaSchermo * kPercentoAltezza / 100)};
}

Zoom interpretaZoom(const std::string& testo) {
    const std::string t = senzaSpazi(testo);
    if (t == senzaSpazi(testoMessaggio(kChiaveLarghezzaPagina))) return {ModoZoom::LarghezzaPagina, 0};
    if (t == senzaSpazi(testoMessaggio(kChiavePaginaIntera))) return {ModoZoom::PaginaIntera, 0};
    std::string numero = t;
    if (!numero.empty() && numero.back() == '%') numero.pop_back();
    int v = 0;
    // Text that is not an integer becomes 0, which is below kZoomMinimo: "150%" is 150 percent,
    // while "abc" and "5" are both invalid.
    if (!intero(numero, v)) v = 0;
    if (v < kZoomMinimo || v > kZoomMassimo) return {ModoZoom::NonValido, 0};
    return {ModoZoom::Percento, v};
}

TipoImmagine tipoImmagineDaEstensione(const std::string& percorso) {
    std::string e = estensioneFile(percorso);
    // The cast to unsigned char keeps std::toupper defined for bytes above 127. The comparisons
    // include the dot, so a match needs an extension returned with it.
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (e == ".JPG" || e == ".JPEG") return TipoImmagine::Jpeg;
    if (e == ".BMP" || e == ".DIB") return TipoImmagine::Bitmap;
    if (e == ".ICO") return TipoImmagine::Icona;
    if (e == ".WMF" || e == ".EMF") return TipoImmagine::Metafile;
    return TipoImmagine::NonSupportato;
}

int dimensioneFontDaTesto(const std::string& testo) {
    int v = 0;
    return intero(testo, v) ? v : kDimensioneFontPredefinita;
}

int convertiStileTesto(std::vector<StileTesto>& stili, int corrente, int codice, bool acceso,
                       const std::string& font, int dimensione) {
    // An out-of-range current index starts from a default style.
    StileTesto s = corrente >= 0 && corrente < int(stili.size()) ? stili[std::size_t(corrente)] : StileTesto{};
    // Sets the bit when acceso is true and clears it otherwise.
    auto bit = [&](unsigned b) { s.stile = acceso ? (s.stile | b) : (s.stile & ~b); };
    switch (codice) {
        case ConversioneTesto::Grassetto:
            bit(StileCarattere::Grassetto);
            break;
        case ConversioneTesto::Corsivo:
            bit(StileCarattere::Corsivo);
            break;
        case ConversioneTesto::Sottolineato:
            bit(StileCarattere::Sottolineato);
            break;
        case ConversioneTesto::Font:
            s.font = font;
            break;
        case ConversioneTesto::Dimensione:
            s.dimensione = dimensione;
            break;
        // Other codes leave the style as it was, and the index of an equal style is still
        // returned.
        default:
            break;
    }
    return trovaOAggiungiStile(stili, s);
}

int convertiStileParagrafo(std::vector<StileParagrafo>& stili, int corrente, Allineamento allineamento) {
    StileParagrafo p = corrente >= 0 && corrente < int(stili.size()) ? stili[std::size_t(corrente)] : StileParagrafo{};
    p.allineamento = allineamento;
    return trovaOAggiungiParagrafo(stili, p);
}
