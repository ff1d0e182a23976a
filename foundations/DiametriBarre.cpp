/*
 * Keeps one table of the eleven standard US sizes, each row holding its inch-pound number, its
 * soft-metric number and its diameter in mm, and answers every conversion from it. A number is
 * found by a linear scan over a member pointer, and a diameter by a tolerance match or a
 * nearest-diameter search. Display functions read the global sistemaDiametri through
 * sistemaNormalizzato. chiediConversioneDiametri decides what a change of system does to stored
 * diameters, and convertiDiametro applies it to each one.
 */
#include "foundations/DiametriBarre.h"

#include <array>
#include <cmath>
#include <numbers>

#include "foundations/Dialoghi.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"

// Starts in millimetres until the configuration writes it.
int sistemaDiametri = SistemaDiametri::Millimetri;

namespace {

// The two number fields are reached through member pointers, so one routine serves both
// numberings.
struct MisuraStandard {
    int imperial;
    int softMetric;
    double diametro;  // mm
};

// Index 0: no size.
constexpr std::array<MisuraStandard, kNumeroDiametriStandard + 1> kMisure = {{
    {0, 0, 0.0},
    {3, 10, 9.525},
    {4, 13, 12.7},
    {5, 16, 15.875},
    {6, 19, 19.05},
    {7, 22, 22.225},
    {8, 25, 25.4},
    {9, 29, 28.6512},
    {10, 32, 32.258},
    {11, 36, 35.814},
    {14, 43, 43.0022},
    {18, 57, 57.3278},
}};

constexpr int kChiaveImperialNonValida = 10346;
constexpr int kChiaveSoftMetricNonValida = 10347;
constexpr int kChiaveNessunImperial = 10348;
constexpr int kChiaveNessunSoftMetric = 10349;
constexpr int kChiaveArrotondaDiametri = 10434;
constexpr double kPassoMillimetro = 1.0;

// The member pointer picks the column. The "--" first entry keeps list positions equal to table
// indices.
std::vector<std::string> elencoMisure(int MisuraStandard::*numero) {
    std::vector<std::string> l{"--"};
    for (int i = 1; i <= kNumeroDiametriStandard; ++i) l.push_back("#" + std::to_string(kMisure[i].*numero));
    return l;
}

// Row 0 is skipped, so the number 0 is never found and raises the error box.
double diametroDaNumero(int numero, int MisuraStandard::*campo, int chiaveErrore) {
    for (int i = 1; i <= kNumeroDiametriStandard; ++i)
        if (kMisure[i].*campo == numero) return kMisure[i].diametro;
    errore(chiaveErrore);
    return 0.0;
}

// Needs a match within kToleranzaDiametro; 20 mm, near 19.05 but not on it, raises the box.
int numeroDaDiametro(double diametro, int MisuraStandard::*campo, int chiaveErrore) {
    const int i = indiceDiametroStandard(diametro);
    if (i > 0) return kMisure[i].*campo;
    errore(chiaveErrore);
    return 0;
}

// Size number of the nearest standard diameter in a US system, 0 when none.
int numeroVicino(double diametro, int sistema) {
    // With no standard size in range both lookups yield 0, and row 0 gives number 0. For 20 mm the
    // nearest is 19.05, giving #6 or #19.
    const MisuraStandard& m = kMisure[indiceDiametroStandard(diametroStandardVicino(diametro))];
    return sistema == SistemaDiametri::Imperial ? m.imperial : m.softMetric;
}

}  // namespace

// An area of pi cm2 gives sqrt(400) = 20 mm; areaDaDiametro takes 20 mm back to pi cm2.
double diametroDaArea(double area) {
    return std::sqrt(area * kMm2PerCm2Diametro * (1.0 / std::numbers::pi));
}

double areaDaDiametro(double diametro) {
    return diametro * (diametro * std::numbers::pi) * kCm2PerMm2Diametro;
}

// For example, 5 or -1 both give soft-metric.
int sistemaNormalizzato(int sistema) {
    return sistema == SistemaDiametri::Millimetri || sistema == SistemaDiametri::Imperial
               ? sistema
               : SistemaDiametri::SoftMetric;
}

// Built once on the first call; later calls return the same vector.
const std::vector<std::string>& misureImperial() {
    static const std::vector<std::string> l = elencoMisure(&MisuraStandard::imperial);
    return l;
}

const std::vector<std::string>& misureSoftMetric() {
    static const std::vector<std::string> l = elencoMisure(&MisuraStandard::softMetric);
    return l;
}

double diametroImperial(int numero) {
    return diametroDaNumero(numero, &MisuraStandard::imperial, kChiaveImperialNonValida);
}

double diametroSoftMetric(int numero) {
    return diametroDaNumero(numero, &MisuraStandard::softMetric, kChiaveSoftMetricNonValida);
}

int numeroImperial(double diametro) {
    return numeroDaDiametro(diametro, &MisuraStandard::imperial, kChiaveNessunImperial);
}

int numeroSoftMetric(double diametro) {
    return numeroDaDiametro(diametro, &MisuraStandard::softMetric, kChiaveNessunSoftMetric);
}

double diametroStandardVicino(double diametro) {
    // Exactly 0 means no bar and skips the search.
    if (std::fpclassify(diametro) == FP_ZERO) return 0.0;
    // Starting at the limit keeps 0 for anything 100 mm or more away: 200 mm lies about 143 mm
    // from the largest size. The strict < keeps the earlier, smaller row on a tie.
    double migliore = kDistanzaMassimaDiametro;
    double risultato = 0.0;
    for (int i = 1; i <= kNumeroDiametriStandard; ++i) {
        const double d = std::fabs(kMisure[i].diametro - diametro);
        if (d < migliore) {
            migliore = d;
            risultato = kMisure[i].diametro;
        }
    }
    return risultato;
}

int indiceDiametroStandard(double diametro) {
    // The first row within tolerance wins; no row gives index 0.
    for (int i = 1; i <= kNumeroDiametriStandard; ++i)
        if (std::fabs(kMisure[i].diametro - diametro) < kToleranzaDiametro) return i;
    return 0;
}

double diametroDaIndice(int indice) {
    return indice >= 1 && indice <= kNumeroDiametriStandard ? kMisure[indice].diametro : 0.0;
}

int diametroPerSistema(double diametro, double& valore) {
    const int sistema = sistemaNormalizzato(sistemaDiametri);
    // In the US systems the value is a size number held as a double, not a diameter.
    valore = sistema == SistemaDiametri::Millimetri ? diametro : numeroVicino(diametro, sistema);
    return sistema;
}

std::string testoDiametro(double diametro) {
    const int sistema = sistemaNormalizzato(sistemaDiametri);
    if (sistema == SistemaDiametri::Millimetri) return formatoMinimo(diametro);
    // A diameter with no size in range prints as "0".
    return std::to_string(numeroVicino(diametro, sistema));
}

ConversioneDiametri chiediConversioneDiametri(int sistemaPrecedente, int sistemaNuovo) {
    const bool eraMm = sistemaNormalizzato(sistemaPrecedente) == SistemaDiametri::Millimetri;
    const bool eMm = sistemaNormalizzato(sistemaNuovo) == SistemaDiametri::Millimetri;
    // 1 to 2 changes nothing, 0 to 1 maps to standard sizes, and 2 to 0 asks. Unknown setting
    // values count as soft-metric.
    if (eraMm == eMm) return ConversioneDiametri::Nessuna;
    if (eraMm) return ConversioneDiametri::AlloStandard;
    return domanda(kChiaveArrotondaDiametri) == Id::Yes ? ConversioneDiametri::AlMillimetro
                                                        : ConversioneDiametri::Nessuna;
}

double convertiDiametro(double diametro, ConversioneDiametri conversione) {
    switch (conversione) {
        case ConversioneDiametri::AlloStandard: {
            const double d = diametroStandardVicino(diametro);
            // diametroStandardVicino gives 0 when none lies in range, so the diameter is kept.
            return d > 0.0 ? d : diametro;
        }
        case ConversioneDiametri::AlMillimetro:
            // Rounded to a multiple of 1 mm: 15.875 becomes 16.
            return arrotondaMultiplo(diametro, kPassoMillimetro);
        case ConversioneDiametri::Nessuna:
            break;
    }
    return diametro;
}
