#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/CalcComm.h"
#include "engine/PianoTensioni.h"

class DatiSoll;

// Allowable-stress calculation class: the elastic stress plane of the cracked
// section under N and biaxial bending, the verification of every combination
// (stresses, centred compression, steel amounts, shear, torsion, shear plus
// torsion, stirrups) and the design of the bars.
//
// Conventions: cm, cm2, kg, kg*cm, kg/cm2. The constructor reverses the sign
// of N of its load set, so that here N > 0 is compression; stresses are
// positive in compression for the concrete and the bars alike.
class CalcTa : public CalcComm {
  public:
    static constexpr int kMaxIncroci = 50;
    static constexpr int kMaxStrisce = 200;
    static constexpr int kMaxSoluzioniPiano = 1000;
    static constexpr double kTolleranzaPiano = 1e-5;
    // The least longitudinal torsion steel (cm2) from which the bars' arrangement is checked.
    static constexpr double kAlMinimoBarre = 0.1;

    // soll: the run's load set (engine convention, N reversed here);
    CalcTa(const ParametriCalcComm& base, DatiSoll* soll);
    ~CalcTa() override = default;

    // Verifies the section as drawn: 1 done, 0 on a failure (said).
    int verifiche(int progettoStaffeRichiesto);
    // Designs the bars: 1 done; <= 0 from the bar-design operations or the
    // iteration limit; -2 passed on; -1 the section must be resized.
    int progettaArmatura();

    // Stress plane of one combination: modo 2 cracked, 1 whole section;
    // 1 solved, -1 singular.
    int calcTensioni(int modo, double n, double mx, double my);
    void memorizzaCombinazione(int j);
    double altezzaUtile(double angolo);
    int verifArmaMinTrave();
    int verifArmaLongPilas();
    int verificaTranciamento();
    double areaOmogeneizzata() const;
    double areaFerriTesi(const std::vector<double>& tensioni) const;

    // --- shear, torsion and stirrups ---
    // 0 when the shear could not be computed (no stress plane solves).
    int verificaTaglio(int j, int modo);
    // The legs of the governing component, or kTaglioNonCalcolato.
    static constexpr int kTaglioNonCalcolato = -1;
    int calcTauTaglio(int j, int modo);
    int verificaTorsione(int j, double areaPerimetrale, double tensAcc);
    int calcTauTorsione(double mt);
    double tauTorsRettangolo(double mt, double d1, double d2) const;
    double rigTorsRettangolo(double d1, double d2) const;
    int verificaTaglioTorsione(int j);
    int calcStaffe_();

    // --- design loop ---
    int verificheProgetto(std::vector<double>& valori);
    // The design loop from the bars laid: 1 converged, 0 at the largest
    // steel of a column (esitoArmLong -2) or not converged, <= 0 from the
    // bar-design operations. Every quantum goes to all sides when
    // tuttiILati, as a limit-state design's second try does.
    int cicloProgetto(bool tuttiILati);
    // Empties the job's bars and lays the minimum reinforcement and the
    // first layout; the first layout's result.
    int primaDisposizione();
    int verificheTaglioTorsProgetto(double areaPerimetrale, const std::vector<double>& valori);
    int aggiungiFerriStrategia(int strategia, int& lato);
    int latoPiuTeso() const;
    int latoPiuCompresso() const;
    // The side next to the most stretched outline point of the stresses v
    // (compression positive) of one combination.
    int latoTeso(const std::vector<double>& v) const;
    // The strategy of one design iteration from the outcomes of the stress
    // pass: 0 nothing, 1 most tensioned side, 2 most compressed side; the two
    // alternation flags are updated.
    int sceltaStrategia(int& flagCls, int& flagPilastro) const;

    // The least tensile steel of a beam, combination by combination (0.15 %
    // of the concrete): combination j, whose stresses were just found, is
    // held to it when it bends a tension zone into the beam; its tension
    // reinforcement is the bars on the tension side of the axis through the
    // centroid parallel to its neutral axis. The one of the least such steel
    // governs, and its stresses at the outline points give a design the side.
    struct Azioni;
    void armMinimaTraveComb(int j, const Azioni& a);
    int latoTesoArmMinima() const;
    int combArmMinima = 0;
    double tesaArmMinima = 0.0;
    std::vector<double> tensVerticiArmMinima;
    double xBaricentro = 0.0, yBaricentro = 0.0;

    // Iterations of the bar design before it gives up (not converged, 0).
    int maxIterazioniProgetto = 500;
    double tensAmmClsRid = 0.0;
    double moduloG = 0.0;
    DatiSoll* soll = nullptr;
    double coeffCompCentrata = 0.0;
    std::vector<PuntoSez> verticiRuotati;
    std::vector<PuntoSez> ferriRuotati;
    std::array<double, 3> coeffPiano{};
    std::array<double, 6> caratReag{};
    std::vector<double> tensVertici;
    std::vector<double> tensFerri;
    double areaFerriTot = 0.0;
    int nPuntiAsse = 0;
    std::vector<double> xPuntiAsse, yPuntiAsse;
    // Shear work values.
    double vTaglio = 0.0;
    std::vector<double> tauStrisce, forzaStaffeStrisce;
    double tauMax = 0.0, bTauMax = 0.0, sTauMax = 0.0;
    double forzaStaffeMax = 0.0, bForzaStaffe = 0.0, rappTensTau = 0.0;
    double sBaricentro = 0.0, inerziaTaglio = 0.0;
    // One shear component checked by strips: its shear, direction, moment of
    // inertia, largest stress with its chord and static moment, the static
    // moment at the centroid, the largest stirrup force per metre with its
    // chord and |sigma II| / tau, and the legs across it.
    struct ComponenteTaglio {
        double v = 0.0, angolo = 0.0, inerzia = 0.0;
        double tau = 0.0, b = 0.0, s = 0.0, sBaricentro = 0.0;
        double forza = 0.0, bForza = 0.0, rapporto = 0.0;
        int bracci = 0;
    };
    // A shear oblique to the neutral axis: the direction of the component
    // whose stress governs (0 when the only one is along the normal of the
    // neutral axis) and the other component.
    double angoloTaglio = 0.0;
    ComponenteTaglio taglioAltra;
    // Torsion work values.
    double tauTors = 0.0, areaTors = 0.0, spessTors = 0.0, perimTors = 0.0, asTorsione = 0.0, bTors = 0.0;
    double alTorsione = 0.0, tensAlTorsione = 0.0;
    int nPuntiTors = 0;
    std::vector<PuntoSez> puntiTors;

    // The actions of combination j (shears and torsion 0 when the set has none).
    struct Azioni {
        double n, mx, my, tx, ty, mt;
        bool nulle() const {
            return n == 0.0 && mx == 0.0 && my == 0.0 && tx == 0.0 && ty == 0.0 && mt == 0.0;
        }
        bool flessione() const;
    };
    Azioni azioni(int j) const;

  private:
    // The running ratios of the governing combination of the stresses.
    struct Governo {
        double rcMax, rsMax, rs = 0.0;
    };
    Governo inizioGoverno() const;
    // The normal stresses of combination j (which has N or a moment): the
    // governing selection (the steel counts as exceeded beyond the allowable
    // stress / fattoreAcciaio), the mean stress and the column's largest N.
    // The stress of the most tensioned bar into sigmaS (0 without bars);
    // false when the stress system is singular (said by the caller).
    bool tensioniCombinazione(int j, const Azioni& a, double fattoreAcciaio, Governo& g, double& sigmaS);
    // The steel checks after the combinations: column steel amount and
    // stirrup diameter, or the minimum tension steel of a beam.
    void verificheArmatura();
    // How the longitudinal torsion bars stand: their distance and the corners.
    void verificaBarreTorsione();
    int numeroFerri() const;
    std::span<const PuntoSez> contorno() const;
    std::span<const PuntoSez> barre() const;
    std::span<const double> aree() const;
    // The plane's value at the point (x, y) of the axes through (x0, y0) turned by t.
    double tensioneRuotata(double x, double y, double x0, double y0, double t) const;
    ComponenteTaglio strisceTaglio(double v, double t, double inerzia, int modo, bool altra);
    // The strips of the shear (tx, ty) on the plane in place; the legs.
    int tauTaglioSulPiano(double tx, double ty, int modo);
    // Of the reacting section, about its centroidal axis across the
    // direction t; e the centroid's distance from the parallel axis through
    // the origin.
    double inerziaReagente(double t, double e) const;
    PianoTensioni piano;
};

