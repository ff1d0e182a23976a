#pragma once

class Quarvo2Base;

// Adds an angle (degrees, counter-clockwise) to the outline's rotation
// (rotazioneSommata) and turns the outline and the bars about the origin;
// the job becomes modified.
// Nothing happens when the outline has no vertices.
void ruotaSezione(Quarvo2Base& w, double gradi);
