#pragma once

// Allowable stresses of the allowable-stress method (internal stresses).
// An unknown code or grade is reported and gives 0.

// Allowable steel stress of a grade.
double calcTensAcc(int tipoAcciaio, double fyk, double rck, int norma);
// Allowable concrete compressive stress.
double calcTensCls(double rck, int norma);
// Allowable shear stress without shear reinforcement.
double calcTauC0(double rck, double fctk, int norma);
// Maximum allowable shear stress.
double calcTauC1(double rck, int norma);
