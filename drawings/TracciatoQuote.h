#pragma once

#include <functional>
#include <string>

#include "foundations/UtilFile.h"

// What the dimensions of both figure families draw, in the local frame of a
// dimension: origin P1 (or P2 where said), x axis along P1->P2, y axis that
// turned by +90 degrees. The figures turn these local segments into device
// coordinates themselves.

// A point of a dimension's local frame.
struct AncoraTesto {
    double u = 0.0, v = 0.0;
};

// One segment (u1, v1)-(u2, v2) about P1, or about P2 when suP2.
using TrattoQuota = std::function<void(double u1, double v1, double u2, double v2, bool suP2)>;

// The program's stroke font: every character is one polyline on a grid of
// 6 x 6 units (y = 0 the baseline, 6 the cap height, down to -1; the
// accents of the accented letters stand above, up to 8), a unit being w/6
// across and h/6 up.
namespace FontGrafico {

constexpr int kMaxPunti = 17;      // the longest glyph (the digit 8)
constexpr double kPennaSu = 1e6;  // both coordinates: the strokes into and out of it are not drawn

struct PuntoGlifo {
    double x, y;
};

// Fills the grid points of the character's glyph and returns their count.
// Lower-case letters take their capital's glyph, '@' is the diameter sign;
// the accented letters of Windows-1252 (a grave, e acute, c cedilla, n
// tilde, u diaeresis ... and their capitals) are their base letter with the
// accent's strokes; any other character without a glyph the box around the
// whole cell.
int glifo(char c, PuntoGlifo punti[kMaxPunti]);
// The pen's move after the character: w, a third of it after the full stop.
double avanzamento(char c, double w);
// Writes the text from the pen point x0 on the baseline y0 with characters w wide and h high.
void scrivi(const std::string& testo, double x0, double y0, double w, double h, const TrattoQuota& tratto);

// A figure drawn in the stroke font: type 0 a free text placed by its
// alignments, any other type a dimension of length L whose text is centred
// along it. A text that needs more than 60 % of the length shrinks the
// characters to 0.4 L when they are wider (w and h are changed for good).
// Types 4, 10, 11 write the text alone, its baseline half a character above
// the line; types 5, 8, 9 the text alone, its top half a character below;
// every other type is a full dimension (line, ends, extension marks).
struct QuotaGrafica {
    int tipo = 0;
    double lunghezza = 0.0;  // L
    int allineamentoOrizzontale = 0;
    int allineamentoVerticale = 8;
    int posizioneTesto = 1;  // 1 above a continuous line, otherwise inside a broken one
    int estremi = 1;         // 1 oblique ticks, otherwise arrows
};
void disegnaQuota(const QuotaGrafica& q, const std::string& testo, float& w, float& h, const TrattoQuota& tratto);

}  // namespace FontGrafico

// Line, ends and extension marks of a full dimension of length L, its line
// yL across the direction. The line is broken around a text larghezzaVuoto
// wide when the text is inside (posizioneTesto other than 1) and fits; a
// text inside that does not fit leaves no line and no ends. An arrow is
// kFrecciaLunga x 0.6 h long (the DXF lines take kFrecciaCorta).
constexpr double kFrecciaLunga = 0.866666666;
constexpr double kFrecciaCorta = 0.866;
void lineeQuota(double L, double h, double yL, double larghezzaVuoto, bool entra, int posizioneTesto, int estremi,
                const TrattoQuota& tratto, double freccia = kFrecciaLunga);

class FDCDxf_dxflib;
class SuperficieStampa;

// A segment of drawing units on paper: its ends multiplied by fattoreStampa
// and truncated, then its end pixel, which a line leaves out, set in the colour.
void segmentoCarta(SuperficieStampa& carta, double ax, double ay, double bx, double by, Colore colore);

// A full dimension as DXF writers below version 2000 take it, lines and a
// text: a text longer than 60 % of L shrinks the characters to 0.4 L when
// wider (kept in larghezza and altezza, the writer's text height set again);
// then the line, ends and marks. Returns the offset across the line of the
// text's centre.
double lineeQuotaDxf(FDCDxf_dxflib* w, double L, double lunghezzaTesto, float& larghezza, float& altezza,
                     int posizioneTesto, int estremi, const TrattoQuota& tratto);
// The centre of a free text in that form, by its alignments.
void centroTestoDxf(int orizzontale, int verticale, double lunghezzaTesto, double h, double& u, double& v);

// Types whose text stands alone beside the line: 4, 10, 11 on the positive
// side, 5, 8, 9 on the negative one.
bool soloTestoPositivo(int tipo);
bool soloTestoNegativo(int tipo);

// Where a system font's text stands on paper, about P1. h is the font's
// cell height in drawing units, yL the offset of a full dimension's line.
AncoraTesto ancoraTestoCarta(int tipo, int allineamentoOrizzontale, int allineamentoVerticale, double L, double h,
                             double yL, bool testoFuori);
