#pragma once

#include <string>

// Steel grades of the bars and of the shear reinforcement, and bar weights.

constexpr int kFeB22k = 0;
constexpr int kFeB32k = 1;
constexpr int kFeB38k = 2;
constexpr int kFeB44k = 3;
constexpr int kB450A = 4;
constexpr int kB450C = 5;
constexpr int kGrado40 = 20;
constexpr int kGrado60 = 21;
constexpr int kGrado75 = 22;
constexpr int kADN220 = 40;
constexpr int kADN220S = 41;
constexpr int kADN420 = 42;
constexpr int kADN420S = 43;
constexpr int kATR500N = 44;
constexpr int kAM500N = 45;
constexpr int kA44_28H = 60;
constexpr int kA56_35H = 61;
constexpr int kA63_42H = 62;
// A grade defined by the user: none of the routines below knows it.
constexpr int kAcciaioUtente = 100;

// One row of the grade table.
struct TipoAcciaio {
    int tipo;
    const char* nome;   // empty when the name comes from the string table
    int chiaveNome;     // string-table key of the name, 0 when nome holds it
    double fykMPa;      // characteristic yield strength
    double fykTecnico;  // kg/cm2 in technical units, 0 when converted from fykMPa
    double epsSu;       // ultimate elongation for the codes above 70, 0 when none
    double k;           // ft / fy for the codes above 70, 0 when none
};

// The row of a grade, nullptr when the table does not know it.
const TipoAcciaio* cercaTipoAcciaio(int tipo);

// Characteristic yield strength of a grade (internal); an unknown grade is
// reported and gives 0.
double calcFykDaTipoAcc(int tipo);

// The grade's name; for a grade outside the table the user's text or, when
// empty, "fy=%.2f %s" with fy in the user's stress unit.
std::string nomeTipoAcciaio(int tipo, const std::string& nomeAltro, double fy);

// Yield strain fyd / Es.
double deformazioneSnervamento(double tipo, int norma, double es, double fyd);

// Weight in kg of n bars of diameter d (mm) and length (cm). The diameter is
// taken as it is: a bar of 15.875 mm weighs as such, not as one of 15 mm.
double pesoBarre(int n, double diametro, double lunghezza);
