#pragma once

#include <string>
#include <vector>

#include "model/PuntoSez.h"

class Quarvo2Base;
class FormaSez;
class Materiale;

// The job the calculation tests verify: in the folder, "Trave" with a 30 x 50
// rectangle centred on the origin and 8 bars of 16 mm (3 at the top, 3 at the
// bottom, 1 on each side, centres 4 cm from the faces), the default material,
// loads given in the reference axes, the load-ray method and no eccentricity
// checks. The job objects are built and the work folder exists.
void preparaLavoroTrave(Quarvo2Base& w, const std::string& cartella);

// The job "Trave" with one ultimate combination, 5 t*m with the bottom in
// tension, saved in the folder and marked as saved: ready for the job reader.
bool salvaTraveInFlessione(Quarvo2Base& w, const std::string& cartella);

// The job "Trave" under the code with one ultimate combination, N = 20 t,
// Mx = 8 t*m and Ty = 6 t, saved in the folder and marked as saved.
bool salvaTraveConTaglio(Quarvo2Base& w, const std::string& cartella, int norma);

// Opens the job saved by `salvato` in `l` through the job reader, as the
// program does when the user opens it; the reader's result (1 loaded).
int riapriLavoro(const Quarvo2Base& salvato, Quarvo2Base& l);

// The same on a running window, whose job objects stay those it made (its
// dialogs and viewers hold them).
int caricaNellaFinestra(const Quarvo2Base& salvato, Quarvo2Base& l);

// The tee of the torsion cases: web 30, height 60, flange 100 x 15 at the top.
void formaTee(FormaSez& f);
// The same web with a flange baseSup x spessore at the top.
void formaTeeAla(FormaSez& f, double baseSup, double spessore);
// A tee of web base, height altezza, flange baseSup x spessore at the top.
void formaTeeDi(FormaSez& f, double base, double altezza, double baseSup, double spessore);

// A circle of radius 25 about the origin (or a ring of that radius with a
// 10 cm wall) with 6 bars of 16 mm on a circle of radius 20.
void cerchioSeiFerri16(Quarvo2Base& w);
void coronaSeiFerri16(Quarvo2Base& w);
// A V of flanges 60 x 15 and 50 x the given thickness at 45 degrees from
// the bottom corner (0, 0).
void formaV45(FormaSez& f, double spessoreDestra);
// A V of flanges 60 x 15 and 50 x 12 at 45 degrees from the bottom corner
// (0, 0), its inner corner near (2.1, 19.1), with five bars of the job's
// first diameter: one in the corner, nearest to both ends of the bottom pin
// (which then has a single bar to join), two in each flange, far from both.
void sezioneVUnaBarraAlFondo(Quarvo2Base& w);
// The job's 30 x 50 rectangle with a 10 cm wall, its 8 bars kept.
void rettangoloCavoTrave(Quarvo2Base& w);

// A 30 x 70 rectangle with 3 bars of 20 mm at the top and 3 at the bottom,
// centres 4 cm from the faces, none along the sides.
void trave30x70SeiFerri20(Quarvo2Base& w);
// A b x h rectangle with the same six bars: 3 of 20 mm at the top and 3 at
// the bottom, centres 4 cm from the faces.
void rettangoloSeiFerri20(Quarvo2Base& w, double b, double h);

// A concrete of fc' = 280 kg/cm2 and steel of fy = fyt = 4200 kg/cm2 with the
// strength reduction factors of ACI 318-08 (phi 0.75 for shear and torsion),
// lambda 1, fct not given.
void materialeAci(Materiale& m);

// The job's bars: one of the diameter (mm) at each centre given.
void barreDate(Quarvo2Base& w, const std::vector<PuntoSez>& centri, double diametro);
// Eight bars' centres of a 40 x 40 section about the origin, for 20 mm bars
// 2.8 cm clear of the faces: one at each corner, one at each side's middle.
std::vector<PuntoSez> ottoFerri20Pilastro40();
