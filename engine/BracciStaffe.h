#pragma once

class FormaSez;

// Number of stirrup and pin legs that a shear direction crosses.
// angolo: the shear direction (radians); the outline gives its shape type,
// dimensions (cm) and normalised rotation. legatureSismiche non-zero adds at
// least as many pin legs as passoLegature (cm) between legs requires.
int numeroBracciStaffe(double angolo, const FormaSez& forma, double spessMinStaffe, int nStaffeBase,
                       int nStaffeAlt, int nStaffeSpesAli, int nStaffeLargAli, int metSpi, double copriferro,
                       int legatureSismiche, double passoLegature, int nSpillBase, double distSpillBase,
                       int nSpillAlt, double distSpillAlt, int nSpillSpesAli, double distSpillSpesAli);
