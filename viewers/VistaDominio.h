#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PuntoDominio.h"
#include "viewers/ImpostazioniDominio.h"

class Quarvo2Base;

// Check types of a combination against the domain.
enum TipoVerificaDominio : int {
    kVerificaNessuna = 0,
    kVerificaRaggio = 1,       // ray from the domain axis in the section N = nS
    kVerificaTrazione = 2,     // tension beyond pure tension
    kVerificaCompressione = 3, // compression beyond Nrd
    kVerificaNulla = 4,        // null action
    kVerificaAsse = 8,         // action on the domain axis
    kVerificaNonRiuscita = 9,  // the ray meets no segment of the section
};

// One ultimate combination checked against the domain. Raw values are in the
// engine's units and sign (kg, kg*cm, tension positive).
struct VerificaCombinazione {
    double nS = 0, mxS = 0, myS = 0;  // the action, in the viewer's axis system
    double nR = 0, mxR = 0, myR = 0;  // the resistance point
    double resistenza = 0;            // R
    double sollecitazione = 0;        // S; the safety ratio is R/S
    int tipoVerifica = kVerificaNessuna;
    int tracciaVerifica = 0;          // 1 for types 1, 8 and 9
    double centroMx = 0, centroMy = 0;  // origin of the check ray, on the domain axis
    std::vector<PuntoDominio> curvaNS;   // the domain's section by the plane N = nS
    std::vector<PuntoDominio> curvaEcc;  // the minimum-eccentricity outline at N = nS
    double mxiS = 0, myiS = 0;        // the action's moments in the principal axes
    double eccMy = 0, eccMx = 0;      // cm
    std::uint8_t eccOk = 1;
};

// The resistance-domain viewer without its window: settings, the grids of the
// main window it allocates, the build of the domain through the calculation
// runner and the check of every ultimate combination. The window derives from
// it and supplies the drawing.
class VistaDominio : public ImpostazioniDominio {
  public:
    static constexpr int kChiaveAttendere = 20137;
    static constexpr int kChiaveAsseParallelo = 20133;
    static constexpr int kChiaveNrdOltre = 20134;
    static constexpr int kChiaveImpossibile = 20135;
    static constexpr int kNumCampi = 6;

    explicit VistaDominio(Quarvo2Base* proprietario);
    virtual ~VistaDominio();
    VistaDominio(const VistaDominio&) = delete;
    VistaDominio& operator=(const VistaDominio&) = delete;

    // The settings file's path in the program folder.
    std::string percorsoImpostazioni() const;

    // The main window's grids sized for the current counts and one check per
    // ultimate combination; liberaDominio frees them all.
    void allocaDominio();
    void liberaDominio();
    // Runs the calculation and checks every combination; 1 on success, 0
    // after a warning (the data computed so far are kept).
    int costruisciDominio();

    // Moments between the principal axes and the viewer's axis system.
    void inSistemaVista(double n, double& mx, double& my) const;
    void inAssiPrincipali(double n, double& mx, double& my) const;
    // estremiDominio, estensioneM, estensioneN from the grid.
    void calcolaEstremi();

    // The minimum-eccentricity outline at the raw axial force nS.
    int calcolaCurvaEcc(double nS, std::vector<PuntoDominio>& punti) const;
    // The point of the rectangle of half-sides a, b on the ray at angle theta.
    static void puntoRettangoloEcc(double theta, double a, double b, double& x, double& y);

    // The steps of the build that follow the runner, on the grid and actions
    // in place: cuts, Nrd, the domain axis, the check of every combination
    // and the eccentricity checks. 1, or 0 after warning 20134 or 20133.
    int classificaCombinazioni();
    // The check of one combination (step 10 of the build).
    void verificaCombinazione(VerificaCombinazione& c) const;
    // The eccentricity check of the combinations (the last step of the build).
    void verificaEccentricita();

    // Number of ultimate combinations of the job.
    int numeroCombinazioni() const;

    Quarvo2Base* proprietario;
    int numCampi = kNumCampi;
    double estensioneM = 0, estensioneN = 0;
    double estremiDominio[6] = {};  // largest/smallest Mx, My, N of the grid, display
    double nrd = 0;
    PuntoDominio puntoTrazione;
    PuntoDominio puntoCompressione;
    double asseNrdMx = 0, asseNrdMy = 0;
    double eccMinMy = 0, eccMinMx = 0;
    std::uint8_t azioniPresenti = 0;
    std::uint8_t verificaEccAttiva = 0;
    std::vector<PuntoDominio> curvaNrd;
    std::vector<VerificaCombinazione> combinazioni;
    // The principal angle of the outline computed by the build (radians).
    double alfaPrinc = 0;
};
