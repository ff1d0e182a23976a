#pragma once

#include <string>

#include "drawings/Figura.h"
#include "drawings/TracciatoQuote.h"
#include "foundations/UtilFile.h"

class GestQuote;
class SuperficieStampa;

// Dimension types.
namespace TipoQuota {
constexpr int Testo = 0;
constexpr int Completa = 1;
constexpr int TestoPositivo = 4;  // text only, on the left of P1 -> P2
constexpr int TestoNegativo = 5;  // text only, on the right
constexpr int Sinistra = 6;       // resolved to 4 or 5 on insertion: the text on the left as given
constexpr int Destra = 7;         // the text on the right as given
}  // namespace TipoQuota

// A dimension between two points on the main window's drawing device: its
// text is the measured length or a given text. Points are drawing units,
// taken as the drawing plane's two coordinates.
class Quota : public Figura {
  public:
    // A dimension from (x1, y1) to (x2, y2) in the list's current style and layer.
    Quota(GestQuote* gestore, float x1, float y1, float x2, float y2, int tipo, const std::string& testo);

    // In the stroke font when the settings ask for it, otherwise in a system font.
    void disegna(const DatiCad* impostazioni, bool anteprima) override;
    // Lines and a text, as DXF writers below version 2000 take a dimension;
    // the points stay moved.
    void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) override;
    void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) override;

    int tipo;
    float x1, y1, x2, y2;
    int allineamentoOrizzontale;
    int allineamentoVerticale;
    double angolo;  // radians, direction P1 -> P2
    std::string testo;
    float larghezzaCarattere;
    float altezzaCarattere;

  private:
    void disegnaFontWindows(const DatiCad* impostazioni);
    // A text too long for its dimension shrinks the characters for good.
    void disegnaFontGrafico();
    // A local point (u, v) about (ox, oy): x along P1 -> P2.
    void locale(double ox, double oy, double u, double v, double& x, double& y) const;
    void segmento(double u1, double v1, double u2, double v2, bool suP2);
    TrattoQuota tratto();
    GestQuote& lista() const;
    SuperficieStampa* carta = nullptr;  // while printing
};

// The dimension list with the style of the next dimensions.
class GestQuote : public GestFigure {
  public:
    GestQuote(ServiziProgramma* proprietario, GestLayers* layers) : GestFigure(proprietario, layers) {}

    // Current layer and style: text angle in degrees, character width and
    // height in drawing units, horizontal and vertical alignment.
    void impostaStile(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                      int orizzontale, int verticale);
    // Appends a dimension; an empty text shows the measured length ("%.0f").
    // Returns the distance between the points.
    double inserisci_(float x1, float y1, float x2, float y2, int tipo, const char* testo = nullptr);

    float larghezzaCarattere = 10.0f;
    float altezzaCarattere = 10.0f;
    double angolo = 0.0;
    int allineamentoOrizzontale = 0;
    int allineamentoVerticale = 8;
    int estremiQuote = 1;         // oblique ticks
    int posizioneTestoQuote = 1;  // text outside
    Colore coloreCorrente = 0;    // of the dimension being drawn
};
