#pragma once

// Number of stirrup and pin legs that a shear direction crosses.

// The outline values the count reads (cm, degrees).
struct ProfiloBracci {
    int tipoForma = 0;
    double base = 0.0;
    double altezza = 0.0;
    double baseSup = 0.0;
    double baseInf = 0.0;
    double spessore2 = 0.0;
    double angoloNormalizzato = 0.0;  // the outline's rotation in -90..90
};

// angolo: the shear direction (radians). legatureSismiche non-zero adds at
// least as many pin legs as passoLegature (cm) between legs requires.
int numeroBracciStaffe(double angolo, const ProfiloBracci& forma, double spessMinStaffe, int nStaffeBase,
                       int nStaffeAlt, int nStaffeSpesAli, int nStaffeLargAli, int metSpi, double copriferro,
                       int legatureSismiche, double passoLegature, int nSpillBase, double distSpillBase,
                       int nSpillAlt, double distSpillAlt, int nSpillSpesAli, double distSpillSpesAli);
