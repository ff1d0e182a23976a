#pragma once

#include <string>
#include <vector>

#include "model/FormaSez.h"

// The dimension fields of the section editor for each parametric shape, in
// the order the editor shows them, with the range each one allows: the
// editor sets its fields from this table, and every reader of an outline
// holds the dimensions it reads to the same ranges, so a value no window
// takes (a flipped byte in a file) never stands behind an outline.
struct CampoForma {
    int chiave;        // the label's text
    bool conCm;        // the label takes " (cm):" after the text
    double DatiFormaSez::*membro;
    double minimo;
    double massimo;
};

// The label of a polygon's side, negative for the circumradius.
constexpr int kChiaveLatoPoligono = 11124;
// The label of a polygon's side count, and the most sides the editor's OK
// takes for the solid polygon (the hollow one takes kMaxLatiPoligonoCavo).
constexpr int kChiaveNumeroLati = 11165;
constexpr int kMaxLatiAccettati = 100;
// The most sides the side-count field of a polygon type takes.
int massimoLatiForma(int tipoForma);

// The fields of a shape type 2..14 but the side count of the polygons and
// the rotation; none for the generic outline.
std::vector<CampoForma> campiForma(int tipoForma);

// The shape types whose panel ends with the rotation field.
bool formaConRotazione(int tipoForma);
// The label of the rotation field, and its range (degrees, either way): the
// field's and the rotate command's.
constexpr int kChiaveRotazione = 11105;
constexpr double kMaxRotazione = 360.0;
// The rotation after a further turn of `gradi`: the same angle kept within
// the open range -kMaxRotazione..kMaxRotazione (200 and 200 make 40), so
// that the section window takes it and a job stores no other.
double rotazioneSommata(double rotazione, double gradi);
// A rotation as a file holds it: the rotate commands of earlier versions
// added turns without bound (200 twice stored 400), so a rotation within
// kTurniLettiMassimi full turns is the same angle within one turn; one
// beyond them, or not finite, is no angle a command made and stays as
// read, for the range check to refuse.
inline constexpr double kTurniLettiMassimi = 100.0;
double rotazioneLetta(double rotazione);

// The first dimension of a parametric outline outside the range its field
// allows (a polygon's side also when zero, its side count from 3 to
// massimoLatiForma), then a rotation beyond kMaxRotazione either way (of
// any outline: the calculation measures the web across it), in words for
// the box of a reader: "Base = 2621440 cm, fuori dall'intervallo 0.01 ÷
// 10000 della finestra della sezione"; empty when every one is within.
std::string difettoDimensioniForma(const DatiFormaSez& f);
