#pragma once

// Bounds of what a reinforced-concrete section can be, far beyond any real
// one. The checks before a calculation refuse data outside them, and the
// dialogs refuse a typed value outside them, so a job a dialog accepts is one
// the calculation takes. A section 200 m deep would already take 40 000 strips
// of the integration.

// Coordinates, dimensions and lengths, in cm (absolute value).
constexpr double kLimiteLunghezza = 10000.0;
// Bar diameters, in mm.
constexpr double kLimiteDiametro = 100.0;
// The stirrup diameter (mm): from the thinnest wire the rules' window takes to
// the largest bar.
constexpr double kDiametroStaffaMinimo = 4.0;
// The cover of the bars (cm), as the rules' window takes it.
constexpr double kLimiteCopriferro = 50.0;
// The area of one bar, in cm2.
constexpr double kLimiteAreaBarra = 1000.0;
// Forces in kg and moments in kg*m (absolute value): 10^6 t and 10^6 t*m.
// The calculation takes moments in kg*cm and moves them by shears times
// lengths; its lengths of vectors refuse a component beyond 1e12 (an
// internal error, the length taken as 0), which loads up to this limit stay
// below on a section of ordinary size.
constexpr double kLimiteAzione = 1e9;
// The smallest dimension a dialog takes for a side, a thickness or a width (cm).
constexpr double kDimensioneMinima = 0.01;
// Inner stirrups along one dimension (base, height, flange length, flange
// thickness) in the reinforcement rules: the bar design keeps at most 30
// positions on a side, and an angle's side carries the stirrups of two of
// these dimensions with their ends.
constexpr int kMaxStaffeLato = 14;
// Ties along one dimension (base, height, flange length, flange thickness) in
// the reinforcement rules, by count, by distance or by the seismic rule: the
// calculation keeps at most 50 tie positions on a side, and an angle's side
// carries the ties of two of these dimensions.
constexpr int kMaxLegatureLato = 25;
