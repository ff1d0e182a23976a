#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FormaSez.h"
#include "model/PuntoSez.h"

// Projects of the program's DOS version: the project file (first float32 0.0)
// and the DOS configuration file "Dati_cfg" of the folder above the project's
// folder. Both are read whole into the records below before anything of a
// job is touched, so a refused file changes nothing.

// One load set of a project: the count and the columns N, Mx, My, Tx, Ty, Mt
// (the serviceability sets carry only the first three).
struct InsiemeDos {
    std::int32_t numComb = 0;
    std::array<std::vector<double>, 6> colonne;
};

// The material values of a project.
struct MaterialeDos {
    double Rck = 0.0;
    double poisson = 0.0;
    std::int32_t tipoAcciaioBarr = 0;
    double coeN = 0.0;
    double tensAmmCls = 0.0;
    double tensAmmAcc = 0.0;
    double tensAmmStaffe = 0.0;
    double gammaC = 0.0;
    double epsCu = 0.0;
    double epsC0 = 0.0;
    double fyk = 0.0;
    double Es = 0.0;
    double gammaS = 0.0;
    double epsSu = 0.0;
    double fyks = 0.0;
    double G = 0.0;
};

struct ProgettoDos {
    std::vector<PuntoSez> posizioni;  // bar centres, cm
    std::vector<double> aree;         // bar areas, cm2
    DatiFormaSez forma;               // minimum thickness 0 or less already made 10
    std::array<InsiemeDos, 4> soll;   // ultimate, rare, frequent, quasi-permanent
    MaterialeDos materiale;
    // Calculation options.
    std::int32_t elemCostr = 0;
    std::int32_t posSez = 0;
    std::int32_t carConc = 0;
    std::int32_t r1 = 0;
    double r2 = 0.0;
    double r3 = 0.0;
    double r4 = 0.0;
    // Reinforcement rules.
    std::int32_t numDiametri = 0;
    std::array<double, 5> diametri{};
    double copriferro = 0.0;
    double distMinBarreLat = 0.0;
    std::int32_t diamMaggiori = 0;
    double diamStaffe = 0.0;
    double diamReggiStaffe = 0.0;
    double spessMinStaffe = 0.0;
    double spesMinBarre = 0.0;
};

// The options of the DOS configuration file.
struct ConfigDos {
    std::int32_t sollNote = 0;
    std::int32_t flagArmInf = 0;
    std::int32_t flagEccAgg = 0;
    std::int32_t flagTrasDiag = 0;
    std::int32_t ambiente = 0;
    std::int32_t sensibArma = 0;
    double rappMNLim = 0.0;
};

// Outcome of reading a project file.
namespace EsitoDos {
constexpr int Letto = 1;
// Not a DOS project: a reserved name, another first float32, or a file that
// ends before its last field. Nothing said yet.
constexpr int NonDos = 0;
// Refused after a message: a count out of range, a number that is not finite
// (NaN or infinite, key 29502, as the job's own reader refuses it), or the
// file cannot be opened.
constexpr int Rifiutato = -1;
}  // namespace EsitoDos

// The steel grade of a DOS steel value: 22, 32, 38, 44 give FeB22k..FeB44k,
// any other value B450C.
std::int32_t tipoAcciaioDos(double acciaio);
// The name part of the path is one of the DOS program's own files
// ("Dati_cfg", "Prec_nom", "Stru_cfg" with the job extension), any case.
bool nomeRiservatoDos(const std::string& percorso, const std::string& estLavoro);
// The DOS configuration file of a project: "Dati_cfg" + job extension in the
// folder above the project's folder; a name differing only in case is found
// too. The path of the expected name when none exists.
std::string percorsoConfigDos(const std::string& percorsoProgetto, const std::string& estLavoro);

// Reads a project file whole (EsitoDos).
int leggiProgettoDos(const std::string& percorso, const std::string& estLavoro, ProgettoDos& p);
// Reads a DOS configuration file whole: EsitoDos::Letto; NonDos when it is
// missing or short; Rifiutato after key 29502 when a number is not finite.
// c changes only when the file was read.
int leggiConfigDos(const std::string& percorso, ConfigDos& c);
