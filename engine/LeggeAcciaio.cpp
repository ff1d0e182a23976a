/*
 * Bar stress from strain: elastic within ±epsYd, yield stress plus hardening beyond it.
 */
#include "engine/LeggeAcciaio.h"

double LeggeAcciaio::tensione(double eps) const {
    if (eps <= -epsYd) return -fyd + incrudimento * eps;
    if (eps >= epsYd) return fyd + incrudimento * eps;
    return es * eps;
}
