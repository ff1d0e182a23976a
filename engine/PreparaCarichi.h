#pragma once

class DatiSoll;
class FormaSez;

// (a cos t - b sin t, a sin t + b cos t): the vector turned counter-clockwise by t radians.
void ruotaVettore(double a, double b, double angolo, double& ar, double& br);

// Converts a load set in place into the engine's convention: moments in kg*cm
// about the reference axes of the outline, shears in those axes, torsion in
// kg*cm, N negative in compression. sollNote tells the axes in which the user
// gave the loads: 1 principal, 2 reference, 3 centroidal. The outline's
// properties are refreshed first. Returns the number of combinations converted.
// The conversion is undone only by restoring the load-set snapshot.
int preparaCarichi(FormaSez& forma, int sollNote, DatiSoll& soll);

// What a moment in the direction phi (radians, principal axes about the
// centroid, where the calculation takes the loads) gains when it is taken
// about the point in which the user gives them (sollNote as above), under
// the axial force n (kg, negative in compression): nothing about the
// centroid; about the reference origin, n (yG cos a - xG sin a) with a the
// direction turned back to the outline's axes (phi + teta).
double trasportoMomentoUtente(int sollNote, double xG, double yG, double teta, double n, double phi);

constexpr double kCmPerMCarichi = 100.0;  // kg*m -> kg*cm
