#pragma once

#include <string>
#include <vector>

// Bar diameters and their designation. Bars are held everywhere by their
// diameter in millimetres (the bar record keeps the area in cm2); the user
// can instead designate them by the eleven standard US sizes, in inch-pound
// numbers (#3 to #18) or in soft-metric numbers (#10 to #57).

// Program-wide setting (written by the configuration): 0 diameters in mm,
// 1 inch-pound sizes, 2 soft-metric sizes; any other value behaves as 2.
extern int sistemaDiametri;

namespace SistemaDiametri {
constexpr int Millimetri = 0;
constexpr int Imperial = 1;
constexpr int SoftMetric = 2;
}  // namespace SistemaDiametri

// Number of standard sizes; index 0 stands for no size ("--").
inline constexpr int kNumeroDiametriStandard = 11;
// Two diameters match when they differ by less than this (mm).
inline constexpr double kToleranzaDiametro = 0.01;
// A value this far (mm) or farther from every standard diameter has no nearest one.
inline constexpr double kDistanzaMassimaDiametro = 100.0;

// Diameter (mm) of a bar of area A (cm2): sqrt(400 A / pi); and back: pi d^2 / 400.
double diametroDaArea(double area);
double areaDaDiametro(double diametro);
// A diameter in mm is this many times the radius in cm.
inline constexpr double kRaggioCmPerDiametroMm = 0.05;
// Radius (cm) of a bar of area A (cm2).
inline double raggioCmDaArea(double area) {
    return kRaggioCmPerDiametroMm * diametroDaArea(area);
}

// The system 0, 1 or 2 that a setting value stands for.
int sistemaNormalizzato(int sistema);

// Texts of the size lists, "--" first, so the position equals the index.
const std::vector<std::string>& misureImperial();
const std::vector<std::string>& misureSoftMetric();

// Size number -> diameter (mm); an unknown number: error box 10346 / 10347 and 0.
double diametroImperial(int numero);
double diametroSoftMetric(int numero);
// Diameter (mm) -> size number; no matching size: error box 10348 / 10349 and 0.
int numeroImperial(double diametro);
int numeroSoftMetric(double diametro);

// The nearest standard diameter (a tie keeps the smaller); 0 for 0 or when
// none lies closer than kDistanzaMassimaDiametro.
double diametroStandardVicino(double diametro);
// Index 1 to 11 of the matching standard diameter, 0 when none.
int indiceDiametroStandard(double diametro);
// The diameter of index 1 to 11; 0 for every other index.
double diametroDaIndice(int indice);

// The current system (0, 1 or 2); the value is the diameter itself in system
// 0, otherwise the size number of the nearest standard diameter (0 when none).
int diametroPerSistema(double diametro, double& valore);
// The text of a diameter for reports and drawings: the size number of the
// nearest standard diameter in the US systems, else the shortest mm text.
std::string testoDiametro(double diametro);

// What a change of sistemaDiametri does to the job's diameters.
enum class ConversioneDiametri {
    Nessuna,       // between the US systems, no change, or declined
    AlloStandard,  // millimetres -> US sizes: the nearest standard diameter
    AlMillimetro,  // US sizes -> millimetres: rounded to whole millimetres
};
// From the previous system to the current one; from a US system to
// millimetres it asks the question of key 10434 (No: nothing changes).
ConversioneDiametri chiediConversioneDiametri(int sistemaPrecedente, int sistemaNuovo);
// One diameter (mm) converted. A diameter with no standard size within
// kDistanzaMassimaDiametro stays as it is.
double convertiDiametro(double diametro, ConversioneDiametri conversione);
