#pragma once

class FormaSez;

// Generators of the outline from the dimensions of its shape type. Each one
// writes numVertici, numLati and the vertex list: the outer contour clockwise,
// holes counter-clockwise joined by bridge sides, the last vertex repeating
// the first. Those that return int give 1, or 0 after an error box when the
// dimensions give no valid outline (the outline is then left as it was).

// Hollow regular polygon: no outline when the hole would have no positive radius.
constexpr int kChiavePoligonoCavoNonValido = 29411;
// Ring: no outline when the wall leaves no hole ("Spessore non valido.").
constexpr int kChiaveCoronaNonValida = 10355;
// V shape: no outline when its inner faces are parallel (0 or 90 degrees).
constexpr int kChiaveSezVNonValida = 29412;
// Sides of the regular polygons as they reach the generators.
constexpr int kMinLatiPoligono = 3;
constexpr int kMaxLatiPoligono = 198;
constexpr int kMaxLatiPoligonoCavo = 98;
constexpr int kLatiCerchio = 35;
// Sides given to the polygons when the editor switches to them.
constexpr int kLatiPoligonoIniziali = 5;

void generaRettangolo(FormaSez& f);
void generaRettangoloCavo(FormaSez& f);
// Regular polygon of circumradius R and angular step d from numLati; with a
// wall thickness s > 0 also the hole at R - s / cos(d/2).
void generaPoligonoRegolare(FormaSez& f, double R, double d, double s);
void generaCerchio(FormaSez& f);
int generaCorona(FormaSez& f, bool conMessaggio = true);
void generaPoligono(FormaSez& f);
int generaPoligonoCavo(FormaSez& f, bool conMessaggio = true);
void generaTrapezio(FormaSez& f);
void generaSezT(FormaSez& f);
void generaSezI(FormaSez& f);
void generaSezC(FormaSez& f);
void generaSezL(FormaSez& f);
int generaSezV(FormaSez& f, bool conMessaggio = true);
// Chooses FormaSez::sottoTipo from the dimensions, then its outline.
void generaSezComposta(FormaSez& f);

// Circumradius of the regular polygons: a positive side L gives L / (2 sin(d/2)),
// a negative one is minus the circumradius.
double raggioPoligono(double lato, int numLati);

// The generator of the outline's type (none for the generic type); 1, or 0 when refused.
// Without conMessaggio a refusal shows no box (an outline tried, not taken).
int generaForma(FormaSez& f, bool conMessaggio = true);
// After a dimension changes: generate, centre (types 8 to 13) and rotate by
// FormaSez::rotazione (every type but 1, 4 and 5).
int aggiornaForma(FormaSez& f, bool conMessaggio = true);
// On switching to a type 2..14: built-in dimensions, 5 sides for the polygons,
// generate, centre types 9 to 13.
int impostaTipoForma(FormaSez& f, int tipo);
