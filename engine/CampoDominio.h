#pragma once

#include "engine/CampoDeformazione.h"

// Number of strain fields swept by a meridian of the resistance domain.
inline constexpr int kCampiDominio = 6;

// Field 1 to 6 of a meridian of the resistance domain, with n steps, from
// uniform tension to uniform compression (ordinates of the turned section,
// compressed edge at yMax, yFerro the lowest bar, epsYd = fyd / Es):
// 1 the bars at epsSu, the top fibre from epsSu to 0;
// 2 the bars at epsSu, the top fibre from 0 to -epsCu;
// 3 the top fibre at -epsCu, the lowest bar from epsSu down to yield;
// 4 the same, the lowest bar from yield to 0;
// 5 the same, the neutral axis from the lowest bar to the bottom fibre;
// 6 the whole section compressed, turning about the fibre at rappEps h below
//   the top at -epsC0 to uniform -epsC0 (with ultimoSuEpsCu, about the top
//   fibre at -epsCu to uniform -epsCu).
// The fields join: each starts on the plane where the previous one ends.
// False for any other index (the field is then left unchanged).
bool impostaCampoDominio(int indice, const LimitiDeformazione& limiti, double epsYd, double yMin, double yMax,
                         double yFerro, int n, CampoDeformazione& campo);
