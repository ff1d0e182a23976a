#pragma once

#include <string>

// Units of the program.
//
// Every quantity is held and computed in one internal system, whatever the
// user chose: lengths and coordinates in cm, areas in cm2, stresses and
// strengths in kg/cm2, forces in t (small forces and loads in kg), moments in
// kg*cm or t*m as the owner of the quantity states. The user sees either
// technical units (kg, t, kg/cm2) or SI (N, kN, MPa); the conversion happens
// only at the edges (dialogs, reports, exports) through the functions below.
//
// Every conversion factor of the program is a named constant of this header;
// no other file spells one out.

// --- Conversion factors -----------------------------------------------------

// Stress: 1 kg/cm2 taken as 0.0981 MPa (g rounded to 9.81 m/s2).
inline constexpr double kMPaPerKgCm2 = 0.0981;
// Stress: 1 MPa in kg/cm2, the inverse of kMPaPerKgCm2 carried in extended precision.
inline constexpr double kKgCm2PerMPa = 10.19367991845056;
// Force: 1 kg in N (and 1 t in kN).
inline constexpr double kNPerKg = 9.81;
// Force: 1 N in kg (and 1 kN in t), the inverse of kNPerKg in extended precision.
inline constexpr double kKgPerN = 0.1019367991845056;

// Rounded factors of the design-code formulas in technical units of the
// Italian edition: 1 MPa = 10 kg/cm2, 1 kN = 0.1 t.
inline constexpr double kKgCm2PerMPaTecnico = 10.0;
inline constexpr double kMPaPerKgCm2Tecnico = 0.1;
inline constexpr double kTPerKNTecnico = 0.1;

// Ratio of the exact to the rounded MPa factor (kKgCm2PerMPa / 10): corrects
// stresses of older files entered with the rounded factor.
inline constexpr double kCorrezioneMPaTecnico = 1.019367991845056;

// Force and moment scales of the internal units.
inline constexpr double kTPerKg = 0.001;    // kg -> t (and N -> kN)
inline constexpr double kKgPerT = 1000.0;   // t -> kg
inline constexpr double kTmPerKgCm = 1e-5;  // kg*cm -> t*m
inline constexpr double kMPerCm = 0.01;     // cm -> m
inline constexpr double kMmPerCm = 10.0;    // cm -> mm
inline constexpr double kCmPerMm = 0.1;     // mm -> cm
inline constexpr double kM3PerCm3 = 1e-6;   // cm3 -> m3

// Bar area (cm2) of a diameter d (mm) is pi * d^2 * kCm2PerMm2Diametro,
// i.e. pi * d^2 / 400; the diameter of an area A is sqrt(A * kMm2PerCm2Diametro / pi).
inline constexpr double kCm2PerMm2Diametro = 0.0025;
inline constexpr double kMm2PerCm2Diametro = 400.0;

// --- Program-wide unit settings (written by the configuration) -------------

// 1 technical units (kg, t, kg/cm2), 0 SI (N, kN, MPa or N/mm2). The display
// conversions test it for non-zero, the formula conversions for exactly 1.
extern int unitaTecniche;
// In SI: non-zero labels stresses "MPa", 0 labels them "N/mm2".
extern int etichettaMPa;
// 1: the loads editor shows loads in t and t·m (kN and kN·m in SI) instead of kg and kg·m.
extern int sollecitazioniK;

// --- Unit labels (Windows-1252, filled by impostaEtichetteUnita) -----------

inline constexpr int kLunghezzaUmForzaBase = 3;
inline constexpr int kLunghezzaUmForza = 4;
inline constexpr int kLunghezzaUmTensione = 10;

extern char umForzaBase[kLunghezzaUmForzaBase];     // "Kg" or "N"
extern char umForza[kLunghezzaUmForza];             // "Ton" or "kN"
extern char umTensione[kLunghezzaUmTensione];       // "Kg/cm\xB2", "N/mm\xB2" or "MPa"
extern char umTensioneTesto[kLunghezzaUmTensione];  // "Kg/cm^2", "N/mm^2" or "MPa"

// Fills the four labels from unitaTecniche and etichettaMPa.
void impostaEtichetteUnita();

// --- Display conversions: internal value <-> what the user sees -------------
// In technical units they return their argument; in SI they apply the factor.

double tensioneUtente(double v);       // kg/cm2 -> MPa
double tensioneUtenteBase(double v);   // kg/cm2 -> MPa
double forzaUtente(double v);          // kg -> N, t -> kN
double forzaUtenteBase(double v);      // kg -> N, t -> kN
double tensioneInterna(double v);      // MPa -> kg/cm2
double tensioneInternaBase(double v);  // MPa -> kg/cm2
double forzaInterna(double v);         // N -> kg, kN -> t

// A limit as large as those of the loads, as an engineer writes it:
// "10^13", "9.81 x 10^13".
std::string testoPotenzaDieci(double v);

// --- Formula conversions of the design codes ---------------------------------
// daMPa, inMPa and daKN use the rounded factors 10 and 0.1 in technical units
// of the Italian edition and the exact factors otherwise; the ...SI forms
// always use the exact factors.

double daMPa(double v);    // MPa -> kg/cm2
double inMPa(double v);    // kg/cm2 -> MPa
double daKN(double v);     // kN -> t (N -> kg)
double daMPaSI(double v);  // MPa -> kg/cm2
double inMPaSI(double v);  // kg/cm2 -> MPa
double daKNSI(double v);   // kN -> t (N -> kg)
double inKNSI(double v);   // t -> kN (kg -> N)
