#pragma once

#include <functional>

#include "engine/PuntoDominio.h"

class Quarvo2Base;

// The domain viewer's meridians on demand: a limit-state object of the job,
// as the viewers' run builds it (bars verified, the job's material with the
// values of its code, which that run has already set), handed to `uso` as
// the point of the meridian at a given angle and axial force in the
// reference system `sistema` (that of the grids). Nothing is written. 1; 0
// when the job's material is missing (nothing runs).
int meridianiDominio(Quarvo2Base& w, int sistema, const std::function<void(const PuntoSuMeridiano&)>& uso);
