#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/AzioniVisualizzatore.h"
#include "engine/BarreBordi.h"
#include "engine/CalcComm.h"
#include "engine/CampoDeformazione.h"
#include "engine/CostantiACI.h"
#include "engine/ForcellaFalsi.h"
#include "engine/PuntoDominio.h"
#include "engine/SezioneStrisce.h"
#include "engine/TaglioComune.h"
#include "materials/Materiale.h"
#include "model/RetteSezione.h"
#include "model/SezioneConAli.h"

struct EstremiY;

struct CurvaMomCurv;

// The side of the least eccentricity on an axis without moment: 1 the
// rule's own (segno), -1 the other one.
struct VersoEccMinima {
    double x = 1.0;
    double y = 1.0;
};
// The axes without moment (|M| < 1) on which the least eccentricity may act
// on either side: not the one whose side the shear alone fixes.
struct AssiSenzaMomento {
    bool x = false;
    bool y = false;
};

// Limit-state calculation class: the verification of every ultimate
// combination by the load-ray method (strain fields, strip integration and a
// search on the neutral-axis inclination), with the adjusted actions of the
// Italian codes and the storing of each outcome in the results record.
//
// Conventions of the engine: cm, kg, kg*cm; N and strains positive in
// tension; the ultimate combinations about the principal axes through the
// centroid (the object works on its own copy of the ultimate set).
class CalcSl : public CalcComm, public ParametriCalcSl {
  public:
    // Evaluations of the curvature bisection at one inclination.
    static constexpr int kMaxValutazioniCurvatura = 200;
    // Steps of the sweep and of the bisection on the inclination.
    static constexpr int kMaxPassiInclinazione = 1000;
    // Tolerance on the direction of the resisting moment (radians) along the
    // load ray: 0.01 left biaxial factors up to 1 % too high; at 1e-10 the
    // factor no longer depends on the frame the section is drawn in (mirrored,
    // turned) nor on the path of the search, to 1e-9. And at constant axial force.
    static constexpr double kTolleranzaDirezione = 1e-10;
    static constexpr double kTolleranzaDirezioneNCost = 1e-6;
    // The curvature search stops at this share of the run's tolerance on the
    // distance from the target (CalcComm::tolleranza times the field's range,
    // at least 1 kg): the regula falsi gets there in a few more steps.
    static constexpr double kAffinamentoScarto = 1e-6;
    // The sweep on the inclination ends at 2 pi * 1.0005.
    static constexpr double kFineGiro = 6.286326899833176;
    // The bracket of the [0, 2 pi) search along the load ray ends below this
    // width (radians); the ray's point is then on the chord between its sides.
    static constexpr double kPassoMinimoGiro = 1e-6;
    // Room of the boundary table and of the neutral-axis crossings.
    static constexpr int kMaxPuntiTabella = 60;
    static constexpr int kMaxIncroci = 50;
    // In an end section or critical zone the moment shift applies only up to this |M| (kg*cm).
    static constexpr double kMomentoTraslazioneZonaCritica = 1000.0;

    CalcSl(const ParametriCalcComm& base, const ParametriCalcSl& propri);

    // The verification of every ultimate combination: 1 when every
    // combination could be handled, 0 on a failure that stops the run.
    int _verificheNew(std::uint8_t inProgettoRichiesto, int progettoStaffeRichiesto);
    // A design of the bars applies the minimum eccentricities whenever they
    // are checked (the options' check, for this element).
    bool eccentricitaMinimaDelProgetto() const;

    // Minimum eccentricities (cm) along the principal axes and the section's
    // depths in those directions.
    void calcEccMinima(double& eccX, double& eccY, double& hXi, double& hYi);
    // The viewers' acting moments after the adjusted-action rules; returns the
    // number of combinations.
    int applicaEccMinima(double* mxOut, double* myOut, double& hXiOut, double& hYiOut, double& eccXOut,
                         double& eccYOut);

    // --- ultimate biaxial resistance along the load ray ---
    // Safety factor |R| / |S| of combination i; 0 with nulli set when both
    // moments are below 1; -1 with trovato cleared when no resistance was found.
    double calcResistenzaDeviata(int i, double& inclinazione, std::uint8_t& nulli, std::uint8_t& trovato);
    // The resisting point on the load ray at inclination theta: 1 found, 0 not.
    int resistenzaInclinata(double mx, double my, double n, double theta, double cosPhi, double sinPhi,
                            double p, double q, double& k, double& c);
    // The resisting point of axial force n at inclination theta: 1 found, 0 not.
    int resistenzaInclinataNCost(double n, double theta, double& k, double& c);
    // Sets field 1, 2 or 3; any other index shows "DOMINIO Di Sicurezza".
    void impostaCampo(int indice, double yMin, double yMax, double yFerro);
    // Resultants (N, Mx', My') of the current plane on the turned section.
    void integraStrisce(double& n, double& mx, double& my) const;
    double tensioneCls(double eps) const { return leggeCls.tensione(eps); }
    double tensioneAcciaio(double eps) const { return leggeAcciaio.tensione(eps); }
    double deformazione(double y) const { return piano.deformazione(y); }
    void memorizzaDeformazioni(int indice, double yMin, double yMax, double yFerro, double k, double c);
    // Crossings of a line with the outline's sides (at most kMaxIncroci
    // kept, their number in numIncroci); returns the number of sides tried.
    int incrociAsseNeutro(int n, const PuntoSez* contorno, const Retta& retta, double* x, double* y);

    // Components of (a, b) in axes turned by t.
    static void ruotaInverso(double a, double b, double t, double& ra, double& rb);
    // The same with cos t and sin t given.
    static void ruotaInverso(double a, double b, double cosT, double sinT, double& ra, double& rb) {
        const double x = a * cosT + b * sinT;
        const double y = -a * sinT + b * cosT;
        ra = x;
        rb = y;
    }
    // Directions of moment vectors; components below 1 in size count as 0.
    static double angoloSollecitazione(double a, double b, std::uint8_t& nulli);
    static double angoloSollecitazione2Pi(double a, double b, std::uint8_t& nulli);
    static double angoloVettore(double a, double b);
    static double angoloVettore2Pi(double a, double b);
    static double angoloResistente(double a, double b, double precedente);
    static double angoloResistente2Pi(double a, double b, double precedente);

    // --- adjusted actions of an ultimate combination ---
    void traslazioneMomenti(double tx, double ty, double& mx, double& my, double& hx, double& hy,
                            VersoEccMinima verso = {});
    static AssiSenzaMomento assiSenzaMomento(double mx, double my, double tx, double ty);
    void eccMinimaComb(double eccMinX, double eccMinY, double n, double tx, double ty, double& mx, double& my,
                       VersoEccMinima verso = {});
    // cot of the inclination of the shear reinforcement in the shift rule.
    double cotAlfaStaffe() const;

    // --- axial resistance and stored results ---
    double calcolaNrd(double areaFerri) const;
    void memorizzaRisultatiComb(int i);
    void memorizzaCombPeggiore(int i);
    double areaBarreTese(const double* eps, double& areaTotale, double& epsMax) const;
    // conDeformazioni: a resistance search left the combination's own strains.
    void areeArmaturaComb(int i, double& epsMax, bool conDeformazioni = true);
    void puntiAssiali(double& mxT, double& myT, double& nT, double& mxC, double& myC, double& nC);

    // --- amount of longitudinal steel ---
    // The least tensile steel of a beam under one combination: the tension
    // reinforcement of the member it bends (the bars on the tension side of
    // the axis through the centroid parallel to its neutral axis) against the
    // combination's own requirement, the larger of two.
    struct ArmaturaMinimaComb {
        int comb = 0;            // 1-based; 0 when no combination was held to it
        double tesa = 0.0;       // tension reinforcement (cm2)
        double as1 = 0.0;        // the two requirements (cm2)
        double as2 = 0.0;
        double larghezza = 0.0;  // bt (NTC) or bw (American family) (cm)
        double d = 0.0;          // effective depth (cm)
        double minimo() const { return std::max(as1, as2); }
    };
    // The ultimate state a beam's least steel reads: its neutral axis, the
    // axis's inclination and the strains at the outline's vertices.
    struct StatoDiRottura {
        Retta asse{};
        double inclinazione = 0.0;
        std::vector<double> epsVertici;
    };
    // The state the last search left.
    StatoDiRottura statoDellaRicerca() const;
    // The requirement of combination i in the ultimate state u (codes 2 and
    // 3; the American family), with the width and depth it takes.
    ArmaturaMinimaComb armMinimaTraviNTC(const StatoDiRottura& u) const;
    ArmaturaMinimaComb armMinimaTraviACI(const StatoDiRottura& u) const;
    // Combination i, in the ultimate state u, held to its own least steel
    // when it bends a tension zone into the beam: the one of the least
    // tension reinforcement to requirement so far governs (armMinimaGov).
    void armMinimaTraveComb(int i, const StatoDiRottura& u);
    // The tension reinforcement in the ultimate state u (cm2); false when it
    // leaves the section wholly compressed (or uniformly strained).
    bool areaBarreLatoTeso(const StatoDiRottura& u, double& area) const;
    // Steel-ratio rules of beams after all combinations (seismic rules among them).
    void verificaPercentualiTravi();
    // The bars along the top and the bottom edge of the section (BarreBordi).
    BarreBordi barreDeiBordi() const;
    // A seismic edge rule that steel repairs fails on the top (superiore)
    // or the bottom edge: the first side of that edge is the one a design
    // grows (latoBordoCarente), the first edge so marked in a verification.
    void segnaBordoCarente(bool superiore);
    int latoBordoCarente = 0;
    // Side (1-based; side s joins outline points s - 1 and s) next to the
    // vertex of the largest, and of the smallest, strain of the governing combination.
    int latoPiuTeso() const;
    int latoPiuCompresso() const;
    // The side next to the most stretched outline point of the combination
    // that governs the least tensile steel (of the governing one when none).
    int latoTesoArmMinima() const;
    // Areas of the bars near side lato1 and near side lato2 (a bar near both
    // goes to the closer; equally close, to neither): 1, or 0 when a side has
    // coincident end points (shown in an error box) or does not exist.
    int areaFerriLati(int lato1, int lato2, double& area1, double& area2);
    // Results of the member after all combinations, into RisulSez2::esitoArmLong.
    int verifArmaLongPilas();
    int verifArmaTrave();
    int verifArmaTraveACI();
    // Outline and bars in axes through origine turned by theta.
    void geometriaRuotata(PuntoSez origine, double theta, std::vector<PuntoSez>& contorno,
                          std::vector<PuntoSez>& barre) const;

    // --- resistance domain and viewer preparation ---
    // Reference systems of the meridians: about the centroid with the moments
    // in axes parallel to the reference axes; about the centroid in the
    // principal axes; about the origin of the outline's coordinates.
    static constexpr int kRifBaricentro = 0;
    static constexpr int kRifPrincipale = 1;
    static constexpr int kRifOrigine = 2;
    // Nrd and the axial limit, then the meridians at numAngoli + 1 angles into
    // griglia (punti counts the points) and the four principal directions
    // into grigliaAux: 1, or 0 (nothing written) on a request the grids or
    // the reference systems cannot take.
    int calcDominio(int sistema, int numAngoli, int n, GrigliaPunti& griglia, int& punti, GrigliaPunti& grigliaAux);
    // Nrd, the axial limit and every combination's resistance along its load
    // ray into the results record; the grids are not written. 1.
    int calcMomCurv(int sistema, int n, int& punti, GrigliaPunti& griglia, GrigliaPunti& grigliaAux);
    // Rows 0 .. numAngoli at omega = j 2 pi / numAngoli, each of 6 n + 1 points.
    int dominioPerAngoli(int sistema, int numAngoli, int n, int& punti, GrigliaPunti& griglia);
    // Rows at omega = 0, pi, pi / 2, 3 pi / 2.
    int dominioDirezioniPrincipali(int sistema, int n, GrigliaPunti& griglia);
    void dominioDirezione(int sistema, int riga, double omega, int n, int& punti, GrigliaPunti& griglia);
    // One row through the six fields on the geometry turned last.
    void puntiDominioCampi(double yMin, double yMax, double yFerro, int n, int& punti, int riga, double omega,
                           GrigliaPunti& griglia);
    // Sets field 1 to 6 of the domain; any other index shows "DOMINIO Di Sicurezza".
    void impostaCampoDominio(int indice, double yMin, double yMax, double yFerro, int n);
    // Per combination k: the action the ray scales (nSVerComb, mxiSVerComb,
    // myiSVerComb), the factor (sicComb) and how the search ended
    // (tipoVerificaComb, one of the kRaggio values). 1.
    int preparaMomCurv();
    static constexpr int kRaggioRisolto = 1;       // a resisting point on the ray
    static constexpr int kRaggioSenzaMomenti = 2;  // null moments: no ray direction, factor 0
    static constexpr int kRaggioNonRisolto = 3;    // no resisting point found, factor -1
    // The moment-curvature curve of combination i at its own axial force, in
    // the plane of its moment (from the domain's axis point), from zero
    // curvature to the plane of the constant-N resistance, with the first
    // yield marked. Needs what preparaMomCurv sets up. 1 when the curve was
    // traced (complete or interrupted, as curva.esito says); 0 when there is
    // no curve (axial force beyond the limits, no moment, no resistance).
    int curvaMomCurv(int i, CurvaMomCurv& curva);
    // The curve of every ultimate combination. The ultimate points of a
    // large set are found on as many threads as the process has processors,
    // each on a working copy of this object; then, under the
    // parabola-rectangle law, the curves are traced on threads too: each
    // curve is the same as alone. fili, when not 0, is the number of
    // threads (at most one per combination) whatever the set's size.
    void curveMomCurv(std::vector<CurvaMomCurv>& curve, std::size_t fili = 0);
    // Points of four six-field sweeps of n steps over the geometry turned last.
    int contaPuntiMomCurv(int sistema, int n, const GrigliaPunti& griglia);
    // Every ultimate combination verified as the calculation verifies it (the
    // same adjusted actions, shear passes and resistance search, without the
    // checks that follow the combinations and without writing any file): what
    // each one found, into esiti. 1; 0 when the run stopped (as the
    // calculation's would).
    int verificheCombinazioni(int progettoStaffeRichiesto, std::vector<EsitoCombinazioneSlu>& esiti);
    // Total bar area, Nrd and the axial limit (seismic columns included).
    void limiteAssiale();
    // The axial points, NRt, the domain's axis at the axial limit, the
    // eccentricity switch and the minimum eccentricities.
    void puntiAssialiEdEccentricita();

    // --- serviceability checks (Italian codes) ---
    // Modular ratio of the elastic solutions.
    static constexpr double kCoeffOmogeneizzazione = 15.0;
    // Width (mm) of a combination whose effective tension zone holds no bar.
    static constexpr double kWkSenzaBarre = 10.0;
    // Mean spacing (cm) that stands for no bar in the effective tension zone.
    static constexpr double kSrmSenzaBarre = 1000.0;
    // What calcWk and calcSrm return for a combination whose elastic state
    // could not be found (singular system, or a plane without tension and
    // without slope): the combination is reported and not verified.
    static constexpr double kNonRisolta = -1.0;
    // The elastic stress plane of one action (N, Mx, My: engine convention, the
    // moments about the outline's reference axes): modo 1 the whole outline
    // reacts, modo 2 only the concrete on the compressed side; the bars react
    // in both with n = 15. 1 solved (coeffPiano, tensVertici, tensFerri
    // filled), -1 when the equilibrium system is singular (the stress arrays
    // are then left as they were: a caller must not read them).
    int calcTensioni(int modo, double n, double mx, double my);
    // Stress limits under the rare and quasi-permanent combinations; always 1.
    int verifCombSLETens(std::uint8_t inProgettoRichiesto);
    // Crack checks under the frequent, quasi-permanent and rare combinations; always 1.
    int verifCombSLEFess(std::uint8_t inProgettoRichiesto);
    // Crack width (mm) of combination i of the set, with the smallest
    // concrete stress of the uncracked section, the mean spacing srm (cm) and
    // the mean steel strain; kNonRisolta when the combination has no solution.
    double calcWk(const DatiSoll& soll, int i, double& tensMinCls, double& srm, double& epsSm);
    // Mean steel strain from the smallest uncracked concrete stress and fct.
    double calcEpsSm(double tensMinCls, double fct);
    // Mean crack spacing (cm) of the cracked solution just found, from its
    // smallest and largest concrete stresses; kSrmSenzaBarre when no bar lies
    // in the effective tension zone, kNonRisolta for a plane without slope
    // that puts nothing in tension.
    double calcSrm(double tensMinCls, double tensMaxCls);

    // The last elastic solution.
    std::array<double, 3> coeffPiano{};  // a, b, c of s = a x + b y + c (kg/cm2, compression positive)
    std::vector<double> tensVertici;     // at each outline point
    std::vector<double> tensFerri;       // n s at each bar centre
    std::vector<PuntoSez> poligonoReagente;
    int nPuntiAsse = 0;
    std::vector<double> xPuntiAsse, yPuntiAsse;
    std::vector<PuntoSez> verticiRuotati;  // outline in the frame of the neutral axis (crack spacing)
    // Crack values of the last combination evaluated.
    double aceff = 0.0;           // effective tension area (cm2)
    double asFess = 0.0;          // bars inside it (cm2)
    double diamMedioFess = 0.0;   // their mean diameter (cm)
    double interferroFess = 0.0;  // bar spacing s (cm)
    double copriFess = 0.0;       // clear cover c of the reference bar as placed (cm)
    double tensAccFess = 0.0;     // steel stress of the cracked section (smallest bar stress)
    float beta1 = 0.0f, beta2 = 0.0f, k2Fess = 0.0f, k3Fess = 0.0f, zetaFess = 0.0f;

    // --- verification at constant axial force ---
    // Safety factor of combination i at its own N: the resisting moment over
    // the acting one, both measured from the domain's axis; -1 with trovato
    // cleared when no resistance was found.
    double verificaDominio(int i, double& inclinazione, std::uint8_t& trovato);
    // Outline and bars turned about the centroid by theta, with their strips.
    void ruotaGeometria(double theta);
    // The same about (x0, y0).
    void ruotaGeometria(double theta, double x0, double y0);
    // Outline and bars turned about the centroid by the angle of the cosine
    // and sine given, into the arrays given (as long as the outline and the
    // bars), without strips: the object is not changed.
    void ruotaPunti(double cosTheta, double sinTheta, std::span<PuntoSez> contorno, std::span<PuntoSez> ferri) const;
    // The sense of that outline whatever the angle (SezionePoligono::sensoPerOgniGiro).
    std::optional<bool> sensoContornoGirato() const;
    // What the last turn left: the outline, the bars and their areas.
    std::span<const PuntoSez> contornoSezioneRuotato() const;
    std::span<const PuntoSez> ferriSezioneRuotati() const;
    std::span<const double> areeSezione() const;

    // --- shear, torsion and stirrups of the Italian codes (CalcSlTaglio.cpp, CalcSlTorsione.cpp) ---
    // Shear of combination i: geometry, the code's formulas and the governing values.
    void verificaTaglioComb(int i);
    // V, d, h and bw in the direction theta (reference axes), then the code's formulas.
    // nelPiano: the shear in the plane of the bending, which counts for the
    // seismic extremes of the beam and whose depth is read from the compressed
    // edge; false for the shear across that plane.
    void calcTaglio(double theta, double tx, double ty, double mx, double my, double n, bool nelPiano = true);
    double componenteTaglio(double theta, double tx, double ty) const;
    void verificaComponenteTaglio(int i, double theta, bool altra);
    void geometriaTaglio(double theta, double mx, double my, bool nelPiano = true);
    // Web width between the extreme bars across the direction the outline was turned by (cm; 0 none).
    double larghezzaAnima(const std::vector<PuntoSez>& contorno, const EstremiY& e) const;
    // Web thickness of the section, across its y axis whatever the shear's direction (cm; 0 none).
    double spessoreAnima() const;
    // The width the least stirrup steel of beams takes (cm).
    double larghezzaMinimoStaffe() const;
    void taglioDM96(double theta, double n, double mx, double my);
    void taglioNTC(double n, double mx = 0.0, double my = 0.0);
    // delta of a member in tension from the combination's own uncracked solution.
    double deltaTrazione(double n, double mx, double my) const;
    void memorizzaTaglio(int i);
    void memorizzaTaglioComb(int i);
    void memorizzaStaffeComb(int i);
    void memorizzaCotTeta(int i);
    // The least depth of the shear checks the stirrups serve, for the beam pitch limit.
    void memorizzaAltezzaPasso(int i);
    // The moment, along the acting one, at which the uncracked section starts to open (kg*cm); 0 when
    // the scaling does not settle.
    double momentoDecompressione(double n, double mx, double my, double theta);
    // Extreme stresses (kg/cm2, compression positive) at the outline points of the uncracked section
    // (concrete and bars at n = 15) under N, Mx, My about the principal axes; false when singular.
    bool tensioniSezioneIntera(double n, double mx, double my, double& sMin, double& sMax) const;
    // Stirrups: cot and sin of alpha; bent bars: cot and sin of beta; the cot of the strut limit.
    struct FattoriInclinazione {
        double cotA = 0.0, sinA = 1.0, cotB = 0.0, sinB = 1.0, cotStrut = 0.0;
    };
    FattoriInclinazione fattoriInclinazione() const;
    // Torsion of combination i: each shear component of the combination meets
    // it in its own check (the torsion, the interaction, the stirrups for
    // both); the worse governs. The American family included.
    void verificaTorsioneComb(int i);
    // The torsion of combination i by the code, at the working shear values.
    void torsioneDelCodice(int i);
    // The thin-walled section of codes 2 and 3: A, u of the outline, the wall
    // t, Omega and um of its mean line.
    void sezioneTorsioneNTC(double& a, double& u, double& t, double& omega, double& um) const;
    // The wall of the whole outline (before any split): A, u and t, with c
    // the distance of the bars' axes from the outer surface.
    void pareteTorsioneNTC(double c, double& a, double& u, double& t) const;
    // The web that carries the whole torsion of codes 2 and 3 when the
    // section is a tee or an I whose flanges hold no wall; none otherwise.
    std::optional<SezioneConAli> animaTorsioneNTC() const;
    // The contour of that web when it carries the torsion, else the outline.
    std::vector<PuntoSez> contornoTorsione() const override;
    // The ultimate set, at the centroid in the principal axes, and the three
    // serviceability sets as given.
    bool carichiSimmetrici(bool asseY, double centro) const override;
    // The largest cot theta, not above cot, at which the shear V of the
    // current component and the torsion of combination i satisfy
    // TEd / TRcd + VEd / VRcd <= 1 (codes 2 and 3; VRcd = k (cotA + c) / (1 + c2));
    // cot itself when it does, or when no inclination does.
    double cotTaglioETorsione(int i, double cot, double k, double cotA) const;
    void torsioneDM96(int i);
    void calcTorsione_NTC2008(int i);
    void memorizzaTorsione(int i);
    void progettaTaglioPiuTors(int i);
    void calcStaffe_DM96();
    void calcStaffe_NTC();
    // The seven pitch candidates (cm) of codes 2 and 3.
    void passiStaffeNTC(double a1, int nl, double bw, double d, double hUtile, double theta,
                        std::array<double, 7>& s);
    double larghezzaNucleo(double theta) const;
    void verifInversioneTaglio();

    // --- member steel checks ---
    // Effective depth (cm) of the governing combination and its x/d; 0 without bars.
    double altezzaUtile(double& xSuD);
    // Largest resultant shear over the total bar area against fyd: 1
    // satisfied, 0 failed or, without bars, not checked.
    virtual int verifTranciamento();
    // Bottom steel of a seismic beam's end section against the largest shear
    // over fyd: 1 satisfied or not applicable, 0 failed.
    virtual int verifArmInfTaglio();
    // --- shear and stirrups of the American family (CalcSlTaglioACI.cpp) ---
    // Web width and depth that stand in for a missing one (cm).
    static constexpr double kLarghezzaRiserva = 20.0;
    // sqrt(fc') (MPa) and lambda, both also into the results record.
    void radiceFcLambda(double& radFc, double& lambda) const;
    // Shear of the current combination (values in principal axes, engine sign).
    void taglioACI(double n, double mx, double my);
    void memorizzaTaglioACI(int i);
    // Replaces a web width or a depth below 1 cm by a fallback; always 1.
    int completaBwD(double bw, double d, double& bwOut, double& dOut) const;
    // Stirrups after all combinations.
    void calcStaffe_ACI();
    // Values of the last American shear: forces in kg, moments in kg*cm.
    double vcACI = 0.0, vcAltACI = 0.0, vc1ACI = 0.0, vsACI = 0.0, vsMaxACI = 0.0;
    // The section limit of the current shear check failed (11.4.7.9, on its
    // own or taken with the other component of a split shear).
    bool sezioneNonAdattaACI = false;
    double muACI = 0.0, mmACI = 0.0;
    // Torsion of the American family: one combination, then the governing values.
    int torsioneACI(int i);
    int memorizzaTorsioneACI(int i);
    // Values of the last combination's torsion: moments N*mm, lengths mm, stresses MPa,
    // steel cm2/m and cm2.
    struct TorsioneACI {
        double mt = 0.0, n = 0.0, tu = 0.0, tcr4 = 0.0, tuRed = 0.0;
        double acp = 0.0, pcp = 0.0, aoh = 0.0, ph = 0.0, spessore = 0.0;
        double vu = 0.0, vc = 0.0, tauLim = 0.0, tauT = 0.0, tau = 0.0;
        double atS1 = 0.0, atS2 = 0.0, atS3 = 0.0, al = 0.0, alMin = 0.0;
        bool considerata = false, fallita = false, sezionePiena = true;
    };
    TorsioneACI torsACI;
    // fct as given in the material (kg/cm2), before the run derives its own.
    double fctDato = 0.0;

    // --- limit-state design of the longitudinal bars ---
    // Iterations of one design loop at most; reaching them ends the design unconverged.
    static constexpr int kMaxIterazioniProgetto = 1000;
    // Quanta in a row that change no bar of the job: the design cannot go on.
    static constexpr int kMaxAggiunteVane = 25;
    // 1 converged, 0 not converged (bars as the last layout), -1 the section
    // must be resized (the marker "ridimens.ver" left in the program folder).
    int progettaArmatura();
    // The rows of the load set a design loop verifies between verifications
    // of every combination (see CalcSlProgetto.cpp).
    struct RigheProgetto;
    // Without rows every verification of the loop takes every combination.
    int cicloProgetto(RigheProgetto* righe = nullptr);
    int primaDisposizione();
    int progettaSuCarichi();
    // Strategy 1 most tensioned side, 2 most compressed side, 4 the tension
    // side of the combination short of its least steel; the side in lato.
    static constexpr int kStrategiaArmMinima = 4;
    virtual int aggiungiFerriStrategia(int strategia, int& lato);
    // The steps of the loop that verify and add steel (a test may script them).
    virtual int verificaProgetto();
    virtual int aggiungiSuLato(int lato);
    virtual int aggiungiSuTuttiLati();
    // Strain field in which the governing combination fails (1 steel, 2
    // concrete with the axis inside, 3 all compressed).
    std::int32_t campoRottura = 1;
    // Verifications run by the last design, and those of them that took
    // every combination of the load set.
    int verificheProgetto = 0;
    int verificheComplete = 0;
    // Rule that laid the bars of the last design: the side strategy, or,
    // when that ended without a solution, every side grown together from the
    // first layout.
    enum class RegolaProgetto { Lati, TuttiILati };
    RegolaProgetto regolaProgetto = RegolaProgetto::Lati;

    // --- own values ---
    std::int32_t inProgetto = 0;
    // The design added the least eccentricity that the job's options do not
    // add (eccentricitaMinimaDelProgetto): it goes into the bending only.
    bool eccMinimaSoloDelProgetto = false;
    // Per combination, the side of the least eccentricity on an axis without
    // moment that governs (the lower factor); the rule's own side when none.
    std::vector<VersoEccMinima> versiEccComb;
    FormaSez* forma = nullptr;
    double baseSez = 0.0;
    double areaFerriTot = 0.0;
    double angoloPrincipale = 0.0;
    double areaContorno = 0.0;  // area of the outline's polygon (cm2)
    double epsYd = 0.0;
    double pendenzaIncrudimento = 0.0;
    double kParabola = 0.0;
    double kParabola2 = 0.0;
    double rappEps = 0.0;
    double xdLim = 0.45;
    double nrt = 0.0;
    double fattoreSic = 0.0;
    double cotThetaMax = 2.5;
    // Area of the tensioned bars of the current combination at its ultimate state (cm2).
    double afTesaComb = 0.0;
    // The combination that governs a beam's least tensile steel, and the
    // strains at its outline points: a design adds steel on its tension side.
    ArmaturaMinimaComb armMinimaGov;
    std::vector<double> epsVerticiArmMinima;

    // --- working values of the shear of the current combination ---
    double vTaglio = 0.0;   // V (kg)
    // The shear the struts of this component's web carry: its own V plus the
    // other component's, scaled by the ratio of their strut resistances (kg).
    double vBielle = 0.0;
    double angoloComponente = 0.0;  // direction of the shear component checked (reference axes)
    // The check of the shear across the neutral-axis normal of the combination: V, d and bw.
    struct TaglioAltra {
        double v = 0.0, d = 0.0, bw = 0.0;
    } taglioAltra;
    // The shear components of the current combination as their checks left
    // the working values (the one across the plane of bending first, the one
    // in it last); the torsion takes each in turn.
    struct ComponenteTaglio {
        double v = 0.0, angolo = 0.0, d = 0.0, bw = 0.0, h = 0.0, cot = 0.0;
        double vRcd = 0.0, vRcdMax = 0.0, vc = 0.0, asRich = 0.0, asTot = 0.0;
        int nBracci = 0;
        double vBielle = 0.0;
    };
    std::array<ComponenteTaglio, 2> componentiTaglio{};
    int numComponentiTaglio = 0;
    int combTaglioCorrente = -1;  // the combination whose shear is being checked (0-based)
    // Stirrup steel for shear and torsion together on one leg: the most any check asked (cm2/m).
    double acciaioBraccioTaglioTorsione = 0.0;
    // The torsion of the combination being checked is below the material's
    // share of TRcd: it meets the shear on the struts, and adds no steel.
    bool torsioneTrascurataComb = false;
    void salvaComponenteTaglio();
    double direzioneTaglioComb(double theta) const;
    // The axes of the outline's sides, worked out once for the combinations.
    mutable taglio::AssiDeiLatiMemo assiDeiLatiSezione;
    double taglioSulleBielle() const;
    void riprendiComponenteTaglio(int j);
    double dTaglio = 0.0;   // d (cm)
    double bwTaglio = 0.0;  // bw (cm)
    double hTaglio = 0.0;   // h (cm)
    int nBracciTaglio = 0;  // stirrup legs NL
    double deltaTaglio = 0.0;
    double asTaglioRich = 0.0;  // shear steel required with the minimum (cm2/m, all legs)
    double asTaglioTot = 0.0;   // shear steel from the shear alone (cm2/m, all legs)
    double vRd = 0.0;           // resistance without shear reinforcement
    double vRcdMax = 0.0;       // strut limit
    double vRcd = 0.0;          // strut at the cot theta found
    double vRcd25 = 0.0;        // strut at cot theta 2.5
    double vcd = 0.0;
    double sigmaCp = 0.0;
    double alfaC = 1.0;
    double rTaglio = 0.0;
    double rhoL = 0.0;
    double aslTaglio = 0.0;
    double kTaglio = 0.0;
    double vMinTaglio = 0.0;
    double vRd1 = 0.0;
    double vRd2 = 0.0;
    double astTaglio = 0.0;       // stirrups (cm2/m)
    double asbTaglio = 0.0;       // bent bars (cm2/m)
    double asStaffeIntera = 0.0;  // stirrups taking the whole shear (cm2/m)
    double vRsdStaffe = 0.0;      // resistance of the given stirrups
    double vRsdPiegati = 0.0;     // resistance of the given bent bars

    // --- working values of the torsion of the current combination ---
    double tEd = 0.0;
    double tRcd = 0.0;
    double tRcd45 = 0.0;
    double tRcd25 = 0.0;
    double tRcd1 = 0.0;
    double cotTetaTors = 0.0;
    double areaSezTors = 0.0;   // A of the outline
    double perimSezTors = 0.0;  // u of the outline
    double tTors = 0.0;         // wall thickness t
    double bTors = 0.0;
    double deTors = 0.0;
    double hsTors = 0.0;
    double areaTors = 0.0;    // area enclosed by the centre line (Be, Omega)
    double perimTors = 0.0;   // its perimeter (ue, um)
    double atS = 0.0;         // torsion stirrups At/s of one leg (cm2/m)
    double alTorsione = 0.0;  // longitudinal torsion steel (cm2)
    // Combinations of the last verification left without a resisting point:
    // their number and the first of them (1-based, 0 for none).
    int numNonRisolte = 0;
    int primaNonRisolta = 0;

    // --- working state of the last resistance search ---
    LeggeCls leggeCls;
    LeggeAcciaio leggeAcciaio;
    LimitiDeformazione limiti;
    std::vector<PuntoSez> contornoRuotato;  // numVertici + 50
    std::vector<PuntoSez> ferriRuotati;     // 1000
    SezioneStrisce sezione;
    CampoDeformazione campo;
    PianoDeformazione piano;
    double yAsseNeutro = 0.0;
    std::array<double, kMaxPuntiTabella> tabN{};
    std::array<double, kMaxPuntiTabella> tabMx{};
    std::array<double, kMaxPuntiTabella> tabMy{};
    int numPuntiTabella = 0;  // entries worked out at the last inclination
    double nRes = 0.0;  // resisting triple, moments in the principal frame
    double mxRes = 0.0;
    double myRes = 0.0;
    int campoTrovato = 0;
    double yMinTrovato = 0.0;
    double yMaxTrovato = 0.0;
    double yFerroTrovato = 0.0;
    std::vector<double> epsVertici;  // numVertici
    std::vector<double> epsFerri;    // 1000
    Retta asseNeutro;
    std::array<double, kMaxIncroci> xIncroci{};
    std::array<double, kMaxIncroci> yIncroci{};
    int numIncroci = 0;
    double inclinazione = 0.0;     // of the last search
    double phiR = 1.0;             // strength-reduction factor of the American family
    double marcatoreMetodo = 0.0;  // 1 along the load ray, 0 at constant N
    double mxAgg = 0.0;            // acting moments after the adjusted-action rules
    double myAgg = 0.0;
    double hxTrasl = 0.0;  // lever depths of the shift rule
    double hyTrasl = 0.0;
    double cotTrasl = 0.0;
    double mxA = 0.0;  // domain-axis point of the constant-N check
    double myA = 0.0;
    double mxT = 0.0, myT = 0.0, nT = 0.0;  // pure tension
    double mxC = 0.0, myC = 0.0, nC = 0.0;  // pure compression
    double mxL = 0.0, myL = 0.0;            // domain axis at the axial limit

  private:
    // A working copy for a thread of its own: every state a search changes
    // is the copy's; the job (section, combinations, results record) is the
    // original's, read through the same pointers, and the copy writes only
    // the results of the combinations it is given.
    CalcSl(const CalcSl&) = default;
    // A working copy kept for the next combination takes the run's state
    // again (ScortaDiLavoro).
    CalcSl& operator=(const CalcSl&) = default;
    // Where the tracing of a curve starts: its ultimate plane (inclination,
    // curvature, strain at the axis) and resultant, and the scales of N and M.
    struct UltimoMomCurv {
        double thetaU = 0.0, chiU = 0.0, cU = 0.0;
        double nU = 0.0, mxU = 0.0, myU = 0.0;
        double scalaN = 0.0, scalaM = 0.0;
    };
    // The first part of curvaMomCurv: the ultimate point of combination i
    // (through this object's search); false when there is no curve (curva
    // says why).
    bool ultimoMomCurv(int i, CurvaMomCurv& curva, UltimoMomCurv& u);
    // The second part: the curve from zero curvature to that point. Under the
    // parabola-rectangle law it changes nothing of this object, so curves may
    // be traced side by side.
    int tracciaMomCurv(const UltimoMomCurv& u, CurvaMomCurv& curva);
    enum class Giro { PiuMenoPi, ZeroDuePi };
    // What the search on the inclination looks for: the point of the load ray
    // (N, Mx, My) through the acting point, or, at constant axial force, the
    // point of the domain's cut at N whose moment from the axis point (mxA,
    // myA) has the acting direction.
    struct Raggio {
        double mx, my, n, cosPhi, sinPhi, p, q;
        bool nCostante = false;
        double mxA = 0.0, myA = 0.0;
        double tolleranza = kTolleranzaDirezione;
        // Signed distance of a resultant from the ray (or from the axial force).
        double scarto(double nR, double mxR, double myR) const {
            return nCostante ? nR - n : q * nR + p * (mxR * cosPhi + myR * sinPhi);
        }
    };
    enum class Esito { Accettata, NessunaForcella, Fallita };

    struct Estremi {
        double yMin, yMax, yFerroMin, yFerroMax;
    };

    // The side next to the outline point of the extreme strain of eps (the
    // strains at the outline points of one combination).
    int latoEstremo(bool piuTeso, const std::vector<double>& eps) const;
    // The most compressed side holds less steel than the most tensioned one.
    bool comprMenoDiTesa() const;
    // The governing combination of the least tensile steel into the record:
    // its numbers, and the failure when its reinforcement falls short.
    void registraArmaturaMinima();
    void trasferisciCarichi();
    Estremi estremiRuotati(double angolo);
    void ruotaPunti(double theta, double x0, double y0);
    void preparaGeometria();
    void derivaMateriale();
    Risultante integraPiano(double k);
    void azioniCorrette(int i, double n, double& mx, double& my, double tx, double ty);
    // Start of a check of combination i: the flags, the method marker, its N and
    // its adjusted moments; the resisting moments and the axis point cleared.
    void iniziaVerifica(int i, double marcatore, double& theta, std::uint8_t& trovato, double& n, double& mx,
                        double& my);
    // Shift (of the shears txT, tyT) and minimum eccentricity of the codes below 70.
    void correggiMomenti(int i, double n, double txT, double tyT, double tx, double ty, double& mx,
                         double& my, double& hx, double& hy);
    // The side the least eccentricity of combination i takes where an axis
    // had no moment: the one of the lower factor (versiEccComb).
    VersoEccMinima versoEccMinima(int i) const;
    void scegliVersoEccMinima(int i);
    // The ultimate set is held in the principal axes (trasferisciCarichi).
    double angoloDeiCarichi() const override { return formaSez != nullptr ? formaSez->alfaPrinc : 0.0; }
    AssiSenzaMomento assiEccDaZero(int i);
    void spostaDiagramma(double txT, double tyT, double& mx, double& my, double& hx, double& hy,
                         VersoEccMinima verso = {});
    // The options add the least eccentricity to a combination of axial force n.
    bool eccMinimaAggiunta(double n) const;
    // The eccentricities of combination i from the moments the check reads
    // (mxControllo, myControllo); mx, my those the bending takes.
    void registraEccentricita(int i, double n, double mxControllo, double myControllo, double mx, double my);
    Raggio raggioCarico(double mx, double my, double n, double phi) const;
    Raggio raggioNCostante(double n) const;
    // The resisting point of the ray (or of the axial force) at theta.
    int resistenzaAllInclinazione(const Raggio& r, double theta, double& k, double& c);
    // The boundary table worked out at one inclination of the sweep, as far
    // as the searches needed it, with what it was worked out for.
    struct TabellaGiro {
        std::vector<double> chiave;
        int entrate = 0;
        std::array<Risultante, kMaxPuntiTabella> punti{};
    };
    // Entry j of the boundary table at the current inclination.
    void puntoTabella(int j, TabellaGiro* tenuta);
    TabellaGiro* tabellaDelGiro(double theta);
    // 0, pi/2, pi, 3/2 pi, 2 pi; held apart, so that a working copy kept
    // for the next combination keeps its own by a swap (ScortaDiLavoro).
    static constexpr std::size_t kTabelleGiro = 5;
    std::vector<TabellaGiro> tabelleGiro = std::vector<TabellaGiro>(kTabelleGiro);
    std::vector<double> chiaveTabella;
    // How the boundary passes between table entries i - 1 and i: the field
    // holding the point is the one of the first crossing on the acting side.
    enum class Attraversamento { Nessuno, LatoOpposto, LatoAzione };
    Attraversamento attraversamentoRaggio(const Raggio& r, const double* gTab, int i) const;
    Attraversamento attraversamentoAssiale(const double* gTab, int i) const;
    // Regula falsi on the curvature from the table entry f - 1 to f.
    int bisezioneCurvatura(const Raggio& r, int f, double tau, double gInizio, double gFine, double cosRot,
                           double sinRot, double& k, double& c);
    // The axial case of the constant-N check: the resisting point on the axis.
    double verificaAssiale(int i, double n, double mx, double my);
    double direzione(const Raggio& r, Giro giro, double precedente) const;
    // The same of a given resisting moment.
    static double direzioneMomento(double mx, double my, const Raggio& r, Giro giro, double precedente);
    // Strength-reduction factor of the American family for the plane found (kept in phiR).
    double phiRidotto();
    bool valuta(double theta, const Raggio& r, Giro giro, double precedente, double& psi);
    Esito cercaInclinazione(Giro giro, const Raggio& r, double phi, double& theta);
    Esito bisezioneInclinazione(Giro giro, const Raggio& r, double phi, double psiPrec, double psi,
                                double thetaPrec, double theta, double& accettata);
    Esito cercaInclinazioneRobusta(const Raggio& r, double phi, double& theta);
    Esito raffinaInclinazione(const Raggio& r, double phi, double theta, double scarto, double& accettata);
    Esito bisezioneRobusta(const Raggio& r, double phi, double thetaA, double scartoA, double thetaB,
                           double& accettata);
    // The resistance at theta with the crossing on the acting side only; scarto
    // is the resisting direction less phi, in [-pi, pi].
    bool valutaLatoAzione(double theta, const Raggio& r, double phi, double& scarto);
    void chiudiRicerca(double theta);
    double profondita(double angolo);
    // Top fibre to the lowest bar (to the lowest fibre without bars) across the axis at angolo.
    double leva(double angolo);
    void asseAlLimite();
    bool verificaCombinazione(int i, bool& interrompi);
    // The row of combination i before its check: its actions, nothing found.
    void iniziaRigaComb(int i);
    // Axial limits and points, then every combination in turn (what each one
    // found into esiti, when given); false when a combination stops the run.
    bool verificaOgniCombinazione(std::vector<EsitoCombinazioneSlu>* esiti);
    EsitoCombinazioneSlu esitoCombinazione(int i) const;
    double cercaResistenza(int i, double& theta, std::uint8_t& trovato);
    // The ultimate state the shear and the torsion of a combination read:
    // the plane of its own moments and the area of the bars in tension.
    struct StatoDelTaglio {
        double piano = 0.0;
        double afTesa = 0.0;
        // The state itself, which the beam's least steel reads too.
        StatoDiRottura rottura;
    };
    // That state under combination i's own axial force (the constant-N
    // search), without the least eccentricity the design added to its
    // bending: searched by a working copy where a check reads it and the
    // run's own search is another or the design added that eccentricity
    // (statoDelTaglioCercato); none where it was not searched or the search
    // found none.
    std::optional<StatoDelTaglio> statoDelTaglio(int i);
    bool statoDelTaglioCercato(int i) const;
    // A check of the run reads that state: the shear (and through its
    // components the torsion) and the beam's least steel, all on the bars.
    bool statoDelTaglioLetto() const;
    // A working copy of this run for the search of one combination
    // (CalcSlCopia.cpp).
    class CopiaDiLavoro;
    // The storage of the working copies the run makes for a combination
    // (the state under NEd, the sides of a least eccentricity), one at a
    // time, kept for the next; a copy of the run starts without.
    class ScortaDiLavoro;
    struct ScortaPropria {
        ScortaPropria() = default;
        ScortaPropria(const ScortaPropria&) {}
        ScortaPropria& operator=(const ScortaPropria&) { return *this; }
        std::shared_ptr<ScortaDiLavoro> scorta;
    };
    ScortaPropria scortaCopie;
    ScortaDiLavoro& scortaDiLavoro();
    bool eccMinimaAggiuntaDalProgetto(int i) const;
    double tentativo(int i, bool deviata, double fattoreN, double& theta, std::uint8_t& trovato);
    int dopoCombinazioni(std::uint8_t inProgettoRichiesto);
    void controlliCombinazione(int i, bool dopoRicerca);
    void staffeDopoCombinazioni();
    void verificaStaffeTorsione();
    void diametroMinimoStaffe();

    // The run's own copy of the ultimate set and its material (American
    // family), shared with the working copies, which only read them.
    std::shared_ptr<DatiSoll> sollSluCalc;
    std::shared_ptr<Materiale> materialeCalc;
    bool ricercaRobusta = true;                // the last-resort search runs (once per combination)
    int passiCampo = 1;                        // steps per field of the boundary table
    bool soloLatoAzione = false;  // resistenzaInclinata takes only the crossing on the acting side
    bool suSalto = false;         // the last curvature search ended on a jump (chord point)
    double kRicerca = 0.0;        // plane of the last inclination evaluated
    double cRicerca = 0.0;
    double nMinimo = 0.0;   // most compressive N so far
    double nMassimo = 0.0;  // largest tensile N so far

    // --- image of the ultimate planes (CalcSlReticolo.cpp) ---
    // A plane of the search: inclination, position t along the fields
    // (0 pure tension, 1 and 2 the ends of fields 1 and 2, 3 pure
    // compression), curvature and strain, and its resultant (principal frame).
    struct PianoUltimo {
        double theta = 0.0, t = 0.0, k = 0.0, c = 0.0;
        int campo = 0;
        double n = 0.0, mx = 0.0, my = 0.0;
        bool salto = false;  // a point of the chord across a jump of the resultant
    };
    // A crossing of the load ray with a cell of the grid of planes.
    struct Candidato {
        double lambda = 0.0;
        int i = 0, j = 0;
        double theta = 0.0, t = 0.0;
    };
    static constexpr int kMaxCandidati = 4;
    struct BaseRaggio {
        double u[3] = {0.0, 0.0, 0.0}, e1[3] = {0.0, 0.0, 0.0}, e2[3] = {0.0, 0.0, 0.0};
        double ls = 0.0;
        bool valida = false;
    };
    BaseRaggio baseRaggio(double n, double mx, double my) const;
    // Newton's method on (inclination, position) from a candidate.
    bool newtonCandidato(const Raggio& r, const Candidato& c, PianoUltimo& p);
    // The grid of planes for the current outline, bars and strips.
    void preparaReticolo();
    void chiaveReticolo(std::vector<double>& chiave) const;
    void chiaveLimitiELeggi(std::vector<double>& chiave) const;
    // The grid of chiaveNuova from those the program keeps: false when none.
    bool reticoloGiaFatto();
    // The points of the grid worked out so far kept for the runs that follow.
    void ricordaReticolo(const std::vector<double>& chiave) const;
    // The missing points of inclination i at the positions marked in colonne.
    bool calcolaRigaReticolo(int i, std::uint32_t colonne);
    void scaleReticoloIntero();
    void scaleReticoloRado();
    // From this many combinations a run works the whole grid out at once.
    static constexpr int kCombinazioniReticoloIntero = 16;
    // The farthest crossings of the load ray with the grid's cells, best
    // first; their number.
    int candidatiReticolo(double n, double mx, double my, Candidato* out);
    // The same over the cells marked in `cercate` (a bit per position of each
    // inclination); every cell crossed on the acting side into attraversate.
    static constexpr int kInclinazioniRet = 64;
    int celleReticolo(const BaseRaggio& base, const std::array<std::uint32_t, kInclinazioniRet>& cercate,
                      Candidato* out, std::vector<std::pair<int, int>>& attraversate);
    // The resultant of the plane at position t for the current turned section.
    PianoUltimo pianoUltimo(double theta, double t, double cosRot, double sinRot);
    double curvaturaAllaPosizione(int f, double s) const;
    // The crossing of the ray's plane along the fields nearest to t, at
    // inclination theta; false when there is none on the acting side.
    bool incrocioVicino(const Raggio& r, double theta, double t, PianoUltimo& p);
    bool incrocioTra(const Raggio& r, double cosRot, double sinRot, PianoUltimo a, double ga, PianoUltimo b,
                     double gb, PianoUltimo& p);
    // The point of the ray on the sheet of the image that holds a candidate.
    bool raffinaCandidato(const Raggio& r, double phi, const Candidato& c, PianoUltimo& p);
    bool cordaSulRaggio(const Raggio& r, const PianoUltimo& a, const PianoUltimo& b, PianoUltimo& p) const;
    // The plane p becomes the one found.
    void adottaPiano(const PianoUltimo& p, double& theta);
    // The resistance along the load ray: the grid's candidate, else the
    // search on the inclination checked against the grid.
    Esito cercaSulRaggio(double n, double mx, double my, double& theta);
    // The load-ray resistance checked against the grid; better points replace it.
    Esito certificaRaggio(const Raggio& r, double phi, double n, double mx, double my, Esito esito,
                          double& theta);
    std::vector<double> retN, retMx, retMy;     // the grid's resultants (scaled), inclination by inclination
    std::vector<double> retA, retB;             // the same seen across the load ray of one combination
    std::vector<double> retN0, retMx0, retMy0;  // the same unscaled, where worked out
    std::vector<std::uint32_t> retFatto;  // the points worked out, a bit per position of each inclination
    bool retIntero = false;               // the whole grid is worked out and its scales taken
    std::vector<std::pair<int, int>> retAttraversate;  // the cells a ray crosses
    std::vector<double> chiaveRet, chiaveNuova;  // what the grid was built for, and the current
    double scalaNRet = 1.0, scalaMRet = 1.0;
    double scalaNRada = 0.0, scalaMRada = 0.0;  // the coarse grid's scales (0 before it is worked out)

    // --- serviceability checks (CalcSlEsercizio.cpp) ---
    // The run's own copies of the three serviceability sets, the null
    // combinations turned into a compression of 10 kg; the job's sets are
    // never written. Built by the first check that needs them.
    struct InsiemeEsercizio {
        std::shared_ptr<DatiSoll> soll;    // shared with a working copy, which only reads it
        std::vector<unsigned char> nulla;  // the combination was null
    };
    InsiemeEsercizio rareCalc, freqCalc, qPermCalc;
    bool insiemiEsercizioPronti = false;
    // The rare, frequent and quasi-permanent sets exist and the rare and
    // quasi-permanent ones hold combinations (the copies are then ready).
    bool preparaInsiemiEsercizio();
    void azzeraValoriFessurazione();
    // fct of the combination: the flexural strength when it has a moment.
    double resistenzaTrazione(double mx, double my) const;
    struct EsitoGruppo;
    // The crack widths of one set into its fields of the results record.
    void fessurazioneInsieme(const InsiemeEsercizio& insieme, EsitoGruppo& g, bool minimoSuTutte, bool conFr,
                             int& nonRisolte, int& primaNonRisolta);
};
