#pragma once

#include <algorithm>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BarreTorsione.h"
#include "foundations/BaseFile.h"

// The results of one calculation: the method, the outcome of every check, the
// values of the governing combination of each check, the stress or strain of
// every outline vertex and bar, the neutral-axis crossings and, for a
// limit-state verification, one row of vectors per ultimate combination.
// Units are the engine's: kg, kg*cm, cm, cm2, kg/cm2, radians.
class RisulSez2 : public BaseFile {
public:
    static constexpr int kMaxPuntiAsse = 50;
    static constexpr int kMaxVertici = 200;
    static constexpr int kMaxBarre = 1000;
    static constexpr int kMaxCombinazioni = 5000;
    // Stirrup and pin legs crossed by one shear direction, far above any section.
    static constexpr int kMaxBracci = 100000;
    // rappResTaglio after the reset: no resistance of shear reinforcement compared yet.
    static constexpr double kRappResNonConfrontato = 1e6;
    // esitoTorsione of limit states: the struts hold, the closed stirrups
    // there are (given, or adopted by the design) resist less torsion than
    // the stored check's TEd.
    static constexpr std::int32_t kTorsioneStaffeScarse = -4;

    // The least effective depth (cm) of the shear checks the stirrups serve,
    // over every combination and shear component, with its combination
    // (1-based, 0 none): the beam pitch limit s <= 0.8 d holds for the legs
    // of each check, so it takes the shallowest. Kept beside the results
    // file, not in it.
    struct AltezzaPasso {
        double d = 0;
        std::int32_t comb = 0;
        bool operator==(const AltezzaPasso&) const = default;
    };

    RisulSez2();
    int scrivi(FileBinario& f) override;
    int leggi(FileBinario& f) override;
    // Combination numbers within 0..kMaxCombinazioni, legs within 0..kMaxBracci.
    bool contiValidi() const;
    // The largest results file (its record: version, fields, trailer) and
    // vectors file the layout allows, every list at its capacity; a larger
    // one is refused unread.
    static std::uintmax_t dimensioneMassimaFile();
    static std::uintmax_t dimensioneMassimaVettori();
    // The results are written again by every run.
    ScritturaFile tipoScrittura() const override { return ScritturaFile::DiLavoro; }
    std::uintmax_t dimensioneMassima() const override { return dimensioneMassimaFile(); }
    // The results file is read as the engine wrote it.
    bool soloValoriFiniti() const override { return false; }

    // Room for the per-combination vectors of n combinations (at most the
    // capacity); existing rows are kept, new rows are 0. The record starts
    // with none, so a run pays only for the combinations it has.
    void dimensionaCombinazioni(int n);
    // The per-combination vectors of this record and of altro exchanged:
    // their rows change hands, none is copied.
    void scambiaVettoriComb(RisulSez2& altro);
    // Row k of every per-combination vector (each value as a double, which
    // holds every one of them exactly) into riga, and such a row written back.
    void rigaComb(std::size_t k, std::vector<double>& riga) const;
    void scriviRigaComb(std::size_t k, const std::vector<double>& riga);

    // The web width of the least stirrup steel of beams, when a combination
    // needed shear steel: the web thickness of the section, whatever the
    // shear's direction (in results written before it was kept, the width of
    // the combination the stirrups were designed for); 0 otherwise (the
    // shape's own width is taken).
    double bwMinimoStaffe() const {
        if (combStaffe == 0) return 0.0;
        return bwAnima > 0.0 ? bwAnima : bwStaffe;
    }
    // The shear the struts of the governing shear check carry: its own VEd
    // plus the other component's, scaled by the ratio of the two faces'
    // strut resistances (bw d, the code's factors shared), so that
    // V* / VRcd = VEd / VRcd + V2 / VRcd,2 (the joint check of the struts
    // both components load); VEd alone when the shear has one component.
    double taglioSulleBielle() const {
        if (!(vTaglioAltra > 0.0)) return vEd;
        const double altra = dTaglioAltra * bwTaglioAltra;
        return altra > 0.0 ? vEd + vTaglioAltra * dTaglio * bw / altra : vEd + vTaglioAltra;
    }
    // The depth of the beam pitch limit s <= 0.8 d: that of the governing
    // shear check, or of a split shear the smaller of its two faces' (each
    // face's legs keep within 0.8 of its own depth).
    double dPassoTravi() const {
        return vTaglioAltra > 0.0 && dTaglioAltra > 1.0 ? std::min(dTaglio, dTaglioAltra) : dTaglio;
    }
    // The same over every shear check of the run: the least depth of all
    // the checks the stirrups serve, when the run kept it (results written
    // before it was kept give the governing check's).
    double dPassoTravi(const AltezzaPasso& minima) const {
        const double governa = dPassoTravi();
        if (minima.comb == 0 || !(minima.d > 1.0)) return governa;
        return governa > 1.0 ? std::min(governa, minima.d) : minima.d;
    }
    // The depth of the American pitch limits d / 2 and d / 4 for stirrups
    // designed on a check of depth d: of a split shear at most the smaller
    // of its two faces' (each face's legs keep within d / 2 of its own depth).
    double dPassoStaffe(double d) const {
        return vTaglioAltra > 0.0 && dPassoTravi() > 1.0 ? std::min(d, dPassoTravi()) : d;
    }
    // The combination (1-based) at which the verification loop stopped with
    // combinations left unverified after it; 0 when every one was verified.
    int combInterruzione() const { return esitoCombinazioni < 0 ? -esitoCombinazioni : 0; }
    // Combination i (0-based) was never reached: the loop stopped before it.
    bool combNonRaggiunta(int i) const {
        const int stop = combInterruzione();
        return stop > 0 && i >= stop;
    }
    // The stirrups and bent bars, given or adopted by the design, resist less
    // shear than a combination asks: the least ratio of their resistance to
    // the shear is below 1. A resistance equal to the action passes.
    bool taglioArmaturaInsufficiente() const { return combStaffe != 0 && rappResTaglio < 1.0 - 1e-9; }
    // The torsion the closed stirrups resist at the stored torsion check, of
    // one leg's As/s (cm2/m) and the stirrups' design stress (kg/cm2):
    // TRsd = 2 A (As/s) fyd cot(theta) (NTC 2018 [4.1.27]; cot 1 where the
    // code takes no theta, D.M. 9/1/1996 4.2.2.4). kg*cm.
    double resistenzaStaffeTorsione(double asUnBraccio, double fyds) const {
        const double cot = cotTetaTors > 0.0 ? cotTetaTors : 1.0;
        return 2.0 * areaTors * fyds * cot * asUnBraccio * 0.01;
    }
    // That resistance below TEd (a resistance equal to it holds).
    bool staffeTorsioneScarse(double tRsd) const { return tSd > tRsd * (1.0 + 1e-9); }
    bool torsioneStaffeScarse() const { return combTorsione != 0 && esitoTorsione == kTorsioneStaffeScarse; }
    // A strut of the shear, of the torsion or of their interaction fails, or
    // the longitudinal torsion bars do: the section, not its stirrups, is
    // short (stirrups short of the torsion are not this).
    bool sezioneNonAdattaTaglioTorsione() const {
        return esitoTaglio < -1 || (esitoTorsione < -1 && esitoTorsione != kTorsioneStaffeScarse) ||
               esitoArmTorsione < -1 || esitoTaglioTorsione < -1;
    }
    // The resistance of the shear reinforcement was compared with a shear
    // (given reinforcement, or the reinforcement a design adopted): its check
    // is stored with the stirrup values, vRsdStaffe + vRsdPiegati against vSdStaffe.
    bool taglioArmaturaConfrontata() const {
        return combStaffe != 0 && rappResTaglio < kRappResNonConfrontato;
    }
    // The pitches of a design as the job keeps them (cm): the computed pitch
    // in tenths of a centimetre, rounded down, never sparser than the limit it
    // came from. The job, the drawing, the schedule, the reports and every
    // check of the designed stirrups and bent bars take these; passoStaffe and
    // passoPiegati stay the pitches computed. No bent bars stay none.
    double passoStaffeProgettato() const;
    double passoPiegatiProgettato() const;

    // Writes "VettRisult.ris" in the folder: 0 when written; -1 when it could
    // not be created or written, which is said (10317) with its path.
    int scriviVettori(const std::string& cartella);
    // Stamp of the bytes the last scriviVettori wrote whole; none after a
    // failed write.
    std::optional<std::uint64_t> improntaVettori;
    // Reads "VettRisult.ris"; false (vectors unchanged) when it cannot be
    // opened or is not a vectors file of this program.
    bool leggiVettori(const std::string& cartella);
    // The same from the file's bytes, already read whole.
    bool leggiVettoriDaByte(const std::string& cartella, std::string_view dati);
    // Deletes the results file (nome + ".ris") and "VettRisult.ris" of the
    // folder, so that no reader combines the files of two runs.
    static void invalidaFile(const std::string& cartella, const std::string& nome);
    // Reset at the start of each limit-state verification.
    void reimposta();

    // --- kept in memory only ---
    std::int32_t esitoArmMinTrave = 1;  // -1 when the tensile steel of a beam is below the minimum
    double afMinTrave = 0;              // that minimum (cm2), 0 when satisfied
    std::uint8_t primoTaglioSenzaArm = 1;
    std::uint8_t primoTaglioConArm = 1;
    std::uint8_t primoTorsione = 1;
    double dArmTors = 0;
    double bwArmTors = 0;
    std::int32_t nComb = 0;  // ultimate combinations of the vectors
    // The largest torsion the checks neglected as below the code's share of
    // TRcd: its combination (1-based, 0 none), TEd and TRcd (kg*cm), the share
    // (percent). Kept beside the results file, not in it.
    struct TorsioneTrascurata {
        std::int32_t comb = 0;
        double tEd = 0, tRcd = 0, percentuale = 0;
        bool operator==(const TorsioneTrascurata&) const = default;
    };
    TorsioneTrascurata torsioneTrascurata;
    // Shear and torsion together, kept beside the results file, not in it:
    // the cot theta of the interaction stored (rappTaglioTors; 0 for the
    // codes without one), and the check whose stirrups for both ask the most
    // on each leg (asTaglioTorsione): its combination (1-based, 0 none), its
    // legs, its shear component (kg), depth (cm) and cot theta, the shear
    // steel of its legs and the torsion steel of one leg (cm2/m). With them
    // the steel on the stirrups' legs is derived from the check's own terms.
    struct TaglioETorsione {
        double cotInterazione = 0;
        std::int32_t comb = 0;
        std::int32_t bracci = 0;
        double vEd = 0, d = 0, cot = 0, taglio = 0, atS = 0;
        bool operator==(const TaglioETorsione&) const = default;
    };
    TaglioETorsione taglioETorsione;
    // Stirrup steel of all legs (cm2/m) the stirrups must give when bent
    // bars take a share of the shear: the stirrups' own share of it
    // (quotaStaffe of the whole, 0 to 1), the torsion (closed stirrups only:
    // bent bars take none of it), and both in one combination, whose shear
    // is then the stirrups' share alone.
    double staffeConPiegati(double quotaStaffe) const;
    // The steel of shear and torsion together (all legs, cm2/m), with the
    // stirrups' share of that combination's shear, from its terms t (kept
    // beside the results file): asTaglioTorsione at 1, or where t is not
    // that combination's.
    double staffeTaglioTorsione(const TaglioETorsione& t, double quotaStaffe) const;
    // How the longitudinal torsion bars stand along the perimeter of the
    // part that carries the torsion, kept beside the results file, not in
    // it: the two bars (1-based; the same one when it is alone) farthest
    // apart along the line of the bars and that distance (cm), the largest
    // distance allowed (cm; 0 when the check was not made), and the corners
    // of that part without a bar with the first of them (cm).
    struct DisposizioneBarreTorsione {
        std::int32_t barra1 = 0, barra2 = 0;
        double distanza = 0, limite = 0;
        std::int32_t verticiSenzaBarra = 0;
        double xVertice = 0, yVertice = 0;
        bool distanzaEccessiva() const { return limite > 0 && distanza > limite + kTolleranzaInterasseTorsione; }
        bool operator==(const DisposizioneBarreTorsione&) const = default;
    };
    DisposizioneBarreTorsione barreTorsione;
    // The least depth of the shear checks the stirrups serve (above).
    AltezzaPasso altezzaPasso;

    // --- the results file, in file order ---
    // calculation method of the stored results: 0 allowable stresses, 1 limit states
    std::int32_t metodo = 0;
    // outcome of the bending check: allowable stresses 1 satisfied, -1 concrete stress exceeded, -2 bar
    // stress exceeded; limit states 0 when the safety factor of the governing combination is below 1
    std::int32_t esitoTensioni = 0;
    // outcome of the longitudinal-reinforcement amount checks (> 0 satisfied; 10 satisfied as a compressed
    // beam; -2 maximum steel exceeded; -3 bar diameter below 12 mm in a column; -4 too few bars in a
    // column; -24 edge-bar or ductility-ratio condition not met, also set by the report)
    std::int32_t esitoArmLong = 0;
    std::int32_t esitoDiamStaffe = 0;  // outcome of the minimum stirrup diameter check (< 1 failed)
    // outcome of the shear check (-3 concrete strut fails at the governing inclination; below -1 failed)
    std::int32_t esitoTaglio = 0;
    // outcome of the torsion check (-3 concrete struts fail; limit states -4
    // the stirrups fall short of the torsion, kTorsioneStaffeScarse)
    std::int32_t esitoTorsione = 0;
    // every ultimate combination was verified (1; also results written
    // before the mark was kept), or -N: the verification loop stopped at
    // combination N, whose web struts failed (esitoTaglio below -2), and the
    // combinations after it were not verified
    std::int32_t esitoCombinazioni = 0;
    std::int32_t esitoInterasse = 0;  // outcome of the column bar spacing check (1 satisfied)
    // outcome of the longitudinal torsion steel (-4 adopted area insufficient, -5 bar spacing too large,
    // -6 a corner without a bar)
    std::int32_t esitoArmTorsione = 0;
    std::int32_t esitoTaglioTorsione = 0;  // outcome of the shear-torsion interaction (-3 failed)
    std::int32_t esitoDuttilita = 0;  // outcome of the ductility check x/d (> 0 satisfied)
    std::int32_t esitoCompCentrata = 0;  // outcome of the centred-compression stress check (0 failed)
    std::int32_t esitoNMax = 0;  // outcome of the maximum axial load check (> 0 satisfied)
    std::int32_t esitoNTrazione = 0;  // outcome of the maximum tensile load check (> 0 satisfied)
    // outcome of the seismic axial-load limit of codes 2 and 3 (N above 0.55 or 0.65 of the design
    // compression resistance fails; < 1 failed)
    std::int32_t esitoSforzoSismico = 0;
    // outcome of the shear check of members without shear reinforcement (nonzero satisfied)
    std::int32_t esitoTaglioSenzaArm = 0;
    std::int32_t esitoTranciamento = 0;  // outcome of the bar shearing check (nonzero satisfied)
    std::int32_t esitoArmInfTaglio = 0;  // outcome of the bottom steel check for shear (nonzero satisfied)
    std::uint8_t conArmInfTaglio = 0;  // the bottom steel check for shear was carried out
    // outcome of the given stirrup pitch against the largest admissible pitch (1 satisfied, 0 failed)
    std::uint8_t esitoPassoStaffe = 0;
    double afTaglioRichiesta = 0;  // Vsu/fyd, steel area required at the bottom by the shear (cm2)
    double afInf = 0;  // bottom steel area present (cm2)
    double areaCls = 0;  // concrete area of the section (cm2)
    double xgCls = 0;  // abscissa of the centroid of the concrete section (cm)
    double ygCls = 0;  // ordinate of the centroid of the concrete section (cm)
    // a of the stress or strain plane a*x + b*y + c of the governing combination
    std::array<double, 3> coeffPiano{};
    double inclinazioneGov = 0;  // neutral-axis inclination of the governing combination (radians)
    // area A of the reacting section of the governing combination (cm2)
    std::array<double, 6> caratReagente{};
    std::int32_t nPuntiAsse = 0;  // number of crossings of the neutral axis with the outline (at most 50)
    std::int32_t combTensMedia = 0;  // combination of tensMediaMax (1-based)
    double tensMediaMax = 0;  // largest mean compressive stress N / (A + n As) (kg/cm2)
    double afTesa = 0;  // tensile steel area of the governing combination (cm2)
    double afTesaMax = 0;  // largest tensile steel area over the combinations (cm2)
    double afComprMax = 0;  // largest compressed steel area over the combinations (cm2; -1e6 when none)
    std::int32_t combAfTesa = 0;  // combination of afTesa (1-based)
    std::int32_t combAfTesaMax = 0;  // combination of afTesaMax
    std::int32_t combAfComprMax = 0;  // combination of afComprMax
    double afCompr = 0;  // compressed steel area of the edge-bar check (cm2)
    std::int32_t combAfCompr = 0;  // combination of afCompr (1-based)
    std::uint8_t conArmMinima = 0;  // the minimum-reinforcement check of beams applies
    std::int32_t numVerticiTens = 0;  // number of values in epsVertici (at most 200)
    std::int32_t numFerriTens = 0;  // number of values in epsBarre (at most 1000)
    // governing combination of the axial-force-and-bending check (1-based; 0 = no such check)
    std::int32_t combFless = 0;
    std::int32_t combNMax = 0;  // combination of the maximum axial load check (0 = none)
    std::int32_t combNTraz = 0;  // combination of the maximum tensile load check (0 = none)
    // acting axial force of the governing combination on the principal axes (kg; compression negative)
    double nS = 0;
    double mxiS = 0;  // acting moment about the principal axis xi (kg*cm)
    double myiS = 0;  // acting moment about the principal axis yi (kg*cm)
    double txiS = 0;  // acting shear along xi (kg)
    double tyiS = 0;  // acting shear along yi (kg)
    double mxiR = 0;  // resisting moment about xi at failure (kg*cm)
    double myiR = 0;  // resisting moment about yi at failure (kg*cm)
    double nR = 0;  // resisting axial force at failure (kg)
    double nRd = 0;  // largest axial resistance in compression (kg, negative)
    double nRt = 0;  // largest axial resistance in tension (kg)
    double dxTrasl = 0;  // effective depth along xi used by the shift of the moment diagram (cm)
    double dyTrasl = 0;  // effective depth along yi used by the shift of the moment diagram (cm)
    double cotTrasl = 0;  // cot theta used by the shift of the moment diagram
    // safety factor of the axial-force-and-bending check of the governing combination (>= 1 satisfied)
    double fattSicurezza = 0;
    // 1 when the safety factor was taken at constant eccentricity M/N, 0 at constant N
    std::int32_t mnCostante = 0;
    double angoloTaglio = 0;  // shear direction angle of the shear combination (radians)
    double hUtile = 0;  // effective depth of the section in the bending plane (cm; 0 when not determined)
    double xSuD = 0;  // neutral-axis depth ratio x/d at failure
    // first minimum tensile steel of beams: 0.26 fctm bt d / fyk (codes 2, 3) or 0.25 sqrt(fc') bw d / fy
    // (American family) (cm2)
    double afMinTesa1 = 0;
    // second minimum tensile steel of beams: 0.0013 bt d (codes 2, 3) or 1.4 bw d / fy (American family)
    // (cm2)
    double afMinTesa2 = 0;
    double bt = 0;  // mean width of the tension zone bt (cm)
    double dUtile = 0;  // effective depth d of the minimum-steel check (cm)
    // largest compressive axial force over the combinations (allowable stresses; 0 with limit states)
    double nCompMax = 0;
    std::int32_t combTaglio = 0;  // governing combination of the shear check (0 = none)
    double nUTaglio = 0;  // axial force Nu of the shear combination (tension positive)
    double mxTaglio = 0;  // Mx of the shear combination
    double myTaglio = 0;  // My of the shear combination
    double txTaglio = 0;  // Tx of the shear combination
    double tyTaglio = 0;  // Ty of the shear combination
    double vEd = 0;  // design shear VEd (VSdu) of the governing combination
    double vSu = 0;  // shear Vsu of those checks
    std::int32_t combTranciamento = 0;  // combination of the bottom-steel and bar-shearing checks (0 = none)
    double tauMaxTr = 0;  // bar shearing stress Vsu/Af
    double inerziaTaglio = 0;  // moment of inertia used by the governing shear check
    double tauMax = 0;  // largest shear stress (signed)
    double bTauMax = 0;  // width at the largest shear stress (cm)
    double sTauMax = 0;  // static moment at the largest shear stress (cm3)
    std::int32_t combStaffe = 0;  // combination of the stirrup design for shear (0 = none)
    double forzaStaffeMax = 0;  // largest stirrup force per metre (kg/m)
    double bForzaStaffe = 0;  // width at the largest stirrup force (cm)
    double rappTensTau = 0;  // ratio |sigma II| / tau at the largest stirrup force
    double sBaricentro = 0;  // static moment at the centroidal axis of the governing shear combination
    double diamStaffe = 0;  // stirrup diameter (mm)
    std::int32_t nBracci = 0;  // number of stirrup legs NL
    double dTaglio = 0;  // effective depth of the shear check (cm)
    double bw = 0;  // web width of the shear check (cm)
    double hTaglio = 0;  // depth h of the section in the shear direction (cm)
    // stirrup pitch: the designed pitch or, when verifying, the largest admissible pitch s min (cm; 0 = no
    // stirrup check)
    double passoStaffe = 0;
    double passoPiegati = 0;  // pitch of the bent bars (cm; 1e6 = none)
    double passo12Diam = 0;  // 12 times the smallest bar diameter (cm)
    double bst = 0;  // core width bst of the confinement formula (7.4.28) (cm)
    double deltaTaglio = 0;  // reduction factor delta of the shear check (codes 0 and 1)
    // smallest ratio of the resistance of the given stirrups and bent bars to the shear
    double rappResTaglio = 0;
    // cot theta of the shear check whose stirrup values are stored (combStaffe, the component of its
    // shear that asked them): the strut of the resistance VRsd (1 for the codes of a 45 degree truss;
    // 1e6 after the reset, until a check stores its stirrup values)
    double cotTetaStaffe = 0;
    // concrete shear resistance of the governing combination: 0.30 fcd bw d (codes 0, 1), VRcd at theta 45
    // degrees (codes 2, 3), Vc (American family)
    double vResCls = 0;
    double vRd0 = 0;  // 0.25 fctd r (1 + 50 rhoL) bw d delta
    double rTaglio = 0;  // factor r of the shear check without shear reinforcement
    double rhoL = 0;  // longitudinal steel ratio rhoL
    // web thickness b of the least stirrup steel of beams: the section's width across its y axis between
    // the extreme bars, whatever the shear's direction (cm; 0 = no combination needed shear steel, none
    // determined, or a file written before it)
    double bwAnima = 0;
    double vRcd = 0;  // concrete strut resistance VRcd at the governing cot theta
    double vRsdStaffe = 0;  // shear resistance of the given stirrups (codes 2, 3, when not designing)
    double vRsdPiegati = 0;  // shear resistance of the given bent bars
    double avS = 0;  // shear steel Av/s of the American stirrup design (cm2/m)
    double aswProg = 0;  // designed shear steel Asw/s (cm2/m)
    // stirrup steel per metre if the stirrups took the whole shear (codes 2, 3 with stirrups and bent
    // bars)
    double asStaffeIntera = 0;
    double asStaffeTaglio = 0;  // stirrup steel per metre from the shear (cm2/m)
    double asPiegatiTaglio = 0;  // bent-bar steel per metre from the shear (cm2/m)
    double deltaStaffe = 0;  // factor delta of the stirrup design, codes 0 and 1
    double bwStaffe = 0;  // web width of the stirrup design (cm; below 1 = not determined)
    double dStaffe = 0;  // effective depth of the stirrup design (cm; below 1 = not determined)
    double hStaffe = 0;  // depth of the section of the stirrup design combination (cm)
    double vSdStaffe = 0;  // shear of the stirrup design combination
    double aslTaglio = 0;  // area of the longitudinal bars in tension used for rhoL (cm2)
    std::int32_t combTorsione = 0;  // governing combination of the torsion check (0 = none)
    double tSd = 0;  // design torsion TEd (TSdu)
    double tauTors = 0;  // torsion shear stress of the governing torsion combination
    // area Be (codes 0, 1) or A (codes 2, 3) enclosed by the torsion wall centre line (cm2)
    double areaTors = 0;
    double perimTors = 0;  // its perimeter ue or um (cm)
    double alMin = 0;  // minimum longitudinal perimeter steel for torsion Asl, AL (cm2)
    double asTorsione = 0;  // stirrup steel for torsion As/s (cm2/m)
    // width b of the torsion check (codes 0, 1) or wall thickness t of a hollow section (American family;
    // 0 for solid sections) (cm)
    double bTors = 0;
    std::int32_t combTensAcc = 0;  // combination of tensAccTot (0 = none)
    double mtTensAcc = 0;  // torsion moment of the combination of tensAccTot
    double tensAccTot = 0;  // bending bar stress plus longitudinal torsion steel stress
    double areaTorsAcc = 0;  // enclosed area of that combination
    double alPerimetrale = 0;  // area of the bars along the perimeter (longitudinal torsion steel present)
    double tensAccFless = 0;  // largest tensile bar stress from bending of that combination
    double tensAlTors = 0;  // stress of the longitudinal torsion steel
    double tRcd = 0;  // TRc (codes 0, 1) or TRcd at the governing cot theta (codes 2, 3)
    double tRcd45 = 0;  // TRcd at theta 45 degrees
    // web width of the check of the other shear component of the governing shear combination (cm)
    double bwTaglioAltra = 0;
    double deTors = 0;  // depth de of the torsion check (cm)
    double hsTors = 0;  // wall thickness hs of the torsion check (cm)
    double tRcd1 = 0;  // TRcd at cot theta 1, codes 2 and 3
    double tRcd25 = 0;  // TRcd at cot theta 2.5, codes 2 and 3
    double areaSezTors = 0;  // area A of the outline, codes 2 and 3 (cm2)
    double tTors = 0;  // wall thickness t of the NTC torsion check (cm)
    double perimSezTors = 0;  // perimeter u of the outline, codes 2 and 3 (cm)
    double cotTetaTors = 0;  // cot theta of the torsion check
    std::int32_t combTaglioTorsione = 0;  // governing combination of the shear-torsion interaction (0 = none)
    double tauTotTT = 0;  // tau + tau_t of the governing shear-plus-torsion combination
    double tauTT = 0;  // shear stress of the governing shear-plus-torsion combination
    double tauTorsTT = 0;  // torsion stress of the governing shear-plus-torsion combination
    double vSdTT = 0;  // shear of the interaction check: on the struts, both components of a split shear (V*)
    double vRdTT = 0;  // shear resistance of the interaction check
    double tSdTT = 0;  // torsion of the interaction check
    double tRdTT = 0;  // torsion resistance of the interaction check
    double rappTaglioTors = 0;  // largest TEd/TRd + VEd/VRd over the combinations
    double asTaglioTorsione = 0;  // stirrup steel for shear plus torsion, codes 0 and 1 (cm2/m)
    double asStaffe = 0;  // stirrup steel adopted As (cm2/m)
    double nSdMax = 0;  // design axial force of the column reinforcement check (kg)
    std::int32_t esitoSleClsRara = 0;  // outcome of the concrete stress under the rare combinations
    std::int32_t esitoSleClsQp = 0;  // outcome of the concrete stress under the quasi-permanent combinations
    std::int32_t esitoSleAccRara = 0;  // outcome of the steel stress under the rare combinations
    std::int32_t combSleClsRara = 0;  // governing rare combination of the concrete stress (0 = none)
    std::int32_t combSleClsQp = 0;  // governing quasi-permanent combination of the concrete stress
    std::int32_t combSleAccRara = 0;  // governing rare combination of the steel stress
    double tensClsRara = 0;  // concrete stress of combSleClsRara
    double tensClsQp = 0;  // concrete stress of combSleClsQp
    double tensAccRara = 0;  // steel stress of combSleAccRara
    std::int32_t esitoFessRara = 0;  // outcome of the crack check under the rare combinations
    std::int32_t esitoFessQp = 0;  // outcome of the crack check under the quasi-permanent combinations
    std::int32_t esitoFessFreq = 0;  // outcome of the crack check under the frequent combinations
    std::int32_t combFessRara = 0;  // governing rare combination of the crack check (0 = none)
    std::int32_t combFessQp = 0;  // governing quasi-permanent combination of the crack check
    std::int32_t combFessFreq = 0;  // governing frequent combination of the crack check
    double wkFreq = 0;  // crack width of combFessFreq (mm; 0 = not computed)
    double wkRara = 0;  // crack width of combFessRara (mm)
    double wkQp = 0;  // crack width of combFessQp (mm)
    // smallest uncracked concrete stress met by the governing frequent combinations of the crack check
    // (kg/cm2; 0 = not computed)
    double tensMinFreq = 0;
    // smallest uncracked concrete stress over the rare combinations of the crack check (kg/cm2; 0 = not
    // computed)
    double tensMinRara = 0;
    // smallest uncracked concrete stress over the quasi-permanent combinations of the crack check (kg/cm2;
    // 0 = not computed)
    double tensMinQp = 0;
    std::array<double, 8> fessFreq{};  // mean crack spacing srm (cm)
    std::array<float, 4> coeffFessFreq{};  // k2
    double zetaFreq = 0;  // distribution factor zeta of combFessFreq
    // first of eight crack values of combFessRara, in the order of fessFreq: srm (cm)
    std::array<double, 8> fessRara{};
    std::array<float, 4> coeffFessRara{};  // k2
    double zetaRara = 0;  // distribution factor zeta of combFessRara
    // first of eight crack values of combFessQp, in the order of fessFreq: srm (cm)
    std::array<double, 8> fessQp{};
    std::array<float, 4> coeffFessQp{};  // k2
    double zetaQp = 0;  // distribution factor zeta of combFessQp
    std::uint8_t legatureSismiche = 0;  // the seismic tie-spacing rule of columns applies
    // largest distance between tied bars under the seismic rule (25.0 cm for codes 2 and 3 in seismic
    // analysis, else 30.0 cm)
    double passoLegatureSismico = 0;
    std::int32_t trave = 0;  // 1 when the element is a beam, 0 a column
    // first side to reinforce at the top (CalcComm::latoSuperiore unless given)
    std::int32_t latoIniziale2 = 0;
    // first side to reinforce at the bottom (CalcComm::latoInferiore unless given)
    std::int32_t latoIniziale1 = 0;
    // the other component of the shear of the governing shear combination, across the neutral-axis normal
    // (0 = none), and the effective depth of its own check (cm)
    double vTaglioAltra = 0;
    double dTaglioAltra = 0;
    double rhoCompr = 0;  // compressed steel ratio of the edge-bar check
    // combination of the most stirrup steel for shear and torsion together (asTaglioTorsione; 0 none)
    std::int32_t combStaffeTaglioTorsione = 0;
    // conditions of the edge-bar steel ratios (all set = satisfied)
    std::array<std::uint8_t, 4> condDuttilita{};
    // the most compressed side carries less steel than the most tensioned side under a steel-ratio rule
    std::uint8_t comprInferioreTesa = 0;
    std::uint8_t dueBarreBordi = 0;  // at least two bars of the minimum diameter on the top and bottom edges
    double diamMinLong = 0;  // smallest longitudinal bar diameter (cm)
    double lMin = 0;  // smallest dimension of the section (cm)
    double lMax = 0;  // longest side of the outline (cm), bridge sides skipped
    double baseTrave = 0;  // beam width b of the seismic beam checks (cm)
    double altezzaTrave = 0;  // beam height h of the seismic beam checks (cm)
    // seismic column check of the smallest section dimension (25 cm for seismic codes 2 and 7, else 30
    // cm); 0 failed
    std::uint8_t esitoDimPilastro = 0;
    // seismic column check of shortest/longest side >= 0.30; 0 failed
    std::uint8_t esitoRappLatiPilastro = 0;
    std::uint8_t esitoBaseTrave = 0;  // seismic beam check b >= 20 cm; 0 failed
    std::uint8_t esitoRappTrave = 0;  // seismic beam check b/h >= 0.25; 0 failed
    std::uint8_t eccentricitaOk = 0;  // every combination satisfies the minimum eccentricities
    double kTaglio = 0;  // size factor k of the NTC shear check without shear reinforcement
    double vMinTaglio = 0;  // vmin of the NTC shear check without shear reinforcement
    double vRd1 = 0;  // VRd1 of the NTC shear check without shear reinforcement
    double vRd2 = 0;  // VRd2 = (vmin + 0.15 sigma cp) bw d
    double tensMediaCp = 0;  // mean axial stress sigma cp
    double alfaC = 0;  // factor alpha c of the strut resistance
    double vRcd25 = 0;  // strut resistance at cot theta 2.5
    double cotTeta = 0;  // cot theta of the shear check
    double vMin = 0;  // smallest shear over the combinations (seismic check)
    double vMax = 0;  // largest shear over the combinations (seismic check)
    double vMaxAss = 0;  // largest shear magnitude of the seismic beam check
    double rappVminVmax = 0;  // Vmin/Vmax
    double asDiagonale = 0;  // area of each layer of diagonal bars (cm2)
    double vR1 = 0;  // Vr1 of the seismic shear-reversal check
    // two layers of diagonal bars at 45 degrees are required (seismic shear reversal); 0 after the
    // constructor and the reset
    std::uint8_t armDiagonale = 0;
    // outcome of the seismic check max(|Vmax|, |Vmin|) < 15 tauRd bw d (nonzero satisfied)
    std::uint8_t esitoTaglioCiclico = 0;
    double myi0 = 0;  // yi coordinate of the base point of the constant-N ray in the Mxi-Myi plane
    double mxi0 = 0;  // xi coordinate of that base point (kg*cm)
    double mMTaglio = 0;  // modified moment Mm = Mu - Nu (4 h - d)/8
    double vCAlt = 0;  // Vc of the axial-tension or detailed-compression formula
    double vC1 = 0;  // upper bound Vc1 of Vc with axial compression
    double vS = 0;  // Vs = Vu/phi - Vc
    double vSMax = 0;  // upper limit of Vs, (2/3) or 0.66 sqrt(fc') bw d
    std::uint8_t armTaglioNonNec = 0;  // no shear reinforcement is required (American family)
    double mUTaglio = 0;  // moment Mu of the shear combination
    std::uint8_t torsioneConsiderata = 0;  // torsion exceeds the threshold Tcr/4 and is considered
    double tCr4 = 0;  // threshold torsion Tcr/4
    double aCp = 0;  // area enclosed by the outer perimeter Acp (cm2)
    double pCp = 0;  // outer perimeter Pcp (cm)
    double tuRed = 0;  // reduced torsion Tu red of the redistribution method
    // torsion Tu of the governing combination of the American torsion check (kg*cm); a later combination
    // governs when its Tcr/4 / Tu is smaller than tCr4 / this value
    double tRifACI = 0;
    double radFc = 0;  // square root of fc' as a stress (kg/cm2)
    double lambdaCls = 0;  // lightweight-concrete factor lambda
    double tensLimTors = 0;  // limit phi (Vc/(bw d) + k sqrt(fc')) of the torsion cross-section check (MPa)
    double tensTors = 0;  // combined shear-torsion stress of the cross-section check (MPa)
    double aOh = 0;  // area enclosed by the stirrup centre line Aoh (cm2)
    double pH = 0;  // perimeter of the stirrup centre line ph (cm)
    double bwTors = 0;  // web width of the torsion check (cm)
    double dTors = 0;  // effective depth of the torsion check (cm)
    double vUTors = 0;  // shear Vu of the torsion combination
    double vCTors = 0;  // Vc of the torsion combination
    double aLMin = 0;  // minimum longitudinal torsion steel Al,min (cm2)
    double aL = 0;  // additional longitudinal torsion steel Al (cm2)
    std::int32_t sezionePiena = 0;  // 1 for a solid section in the torsion check, otherwise hollow
    double atS3 = 0;  // (At/s)''' (cm2/m)
    double atS2 = 0;  // (At/s)'' (cm2/m)
    double nUTors = 0;  // axial force Nu of the torsion combination
    std::uint8_t conDeformAcciaio = 0;  // the net tensile strain check of the American family was made
    // outcome of the net tensile strain check of the American family: 0 when some combination
    // examined stays below 0.004, else 1
    std::uint8_t esitoEpsT = 0;
    std::int32_t combEpsT = 0;  // combination of epsTMax (1-based)
    // governing (smallest) net tensile strain over the combinations examined (-1e10 before any)
    double epsTMax = 0;
    double diamStaffeMin = 0;  // minimum stirrup diameter required (mm)
    // some ultimate combination has |Mx| or |My| above 0.1 kg*cm; enables the beam steel-ratio rules
    std::uint8_t conFlessione = 0;
    double afTesaGov = 0;  // tension steel area of the governing combination summed while storing it (cm2)
    double mxiSEcc = 0;  // Mxi of the governing combination after the shift and minimum-eccentricity rules
    double myiSEcc = 0;  // Myi of the governing combination after those rules
    double nLimite = 0;  // axial limit of the domain (Nrd or the seismic limit 0.55/0.65 fcd Ac)
    std::uint8_t conVerificaEcc = 0;  // the eccentricity checks along the principal axes were carried out
    // An eccentricity e (cm) below the least one: not when it falls short
    // by the rounding of a moment the least eccentricity itself gave
    // (|e N| / |N| may come out one unit in the last place under e).
    static bool sottoEccMinima(double e, double minima) { return e < minima * (1.0 - kRelativaEccMinima); }
    static constexpr double kRelativaEccMinima = 1e-9;
    double eccMinX = 0;  // minimum eccentricity along xi (cm): max(0.05 Hxi, 2) or max(Hxi/30, 2)
    double eccMinY = 0;  // minimum eccentricity along yi (cm)
    double hXi = 0;  // depth of the section along xi (cm)
    double hYi = 0;  // depth of the section along yi (cm)
    double mxFessRara = 0;  // Mx of combFessRara
    double myFessRara = 0;  // My of combFessRara
    double mxFessQp = 0;  // Mx of combFessQp
    double myFessQp = 0;  // My of combFessQp
    double mxFessFreq = 0;  // Mx of combFessFreq
    double myFessFreq = 0;  // My of combFessFreq
    std::vector<double> xPuntiAsse;  // neutral-axis crossings (cm), nPuntiAsse of them
    std::vector<double> yPuntiAsse;
    std::vector<double> epsVertici;  // per vertex, numVerticiTens of them
    std::vector<double> epsBarre;    // per bar, numFerriTens of them

    // --- per ultimate combination ("VettRisult.ris"), nComb used; sized by
    // dimensionaCombinazioni and by leggiVettori ---
    // 0 none, 1 resisting point, 2 tension beyond, 3 compression beyond, 4 null, 8 axial only
    std::vector<std::int32_t> tipoVerificaComb;
    std::vector<double> moduloRComb;
    std::vector<double> moduloSComb;
    std::vector<double> mxi0Comb;
    std::vector<double> myi0Comb;
    std::vector<double> nRDomComb;
    std::vector<double> mxiRDomComb;
    std::vector<double> myiRDomComb;
    std::vector<double> nSVerComb;
    std::vector<double> mxiSVerComb;
    std::vector<double> myiSVerComb;
    std::vector<double> eccXiComb;
    std::vector<double> eccYiComb;
    std::vector<double> mxiEccComb;
    std::vector<double> myiEccComb;
    std::vector<std::uint8_t> eccOkComb;
    std::vector<double> inclinazioneComb;
    std::vector<double> sicComb;
    std::vector<double> mnCostComb;
    std::vector<double> nSComb;
    std::vector<double> mxiSComb;
    std::vector<double> myiSComb;
    std::vector<double> mxiRComb;
    std::vector<double> myiRComb;
    std::vector<double> nRComb;
    std::vector<double> dxTraslComb;
    std::vector<double> dyTraslComb;
    std::array<std::vector<double>, 3> coeffAsseComb;  // neutral-axis line a, b, c
    std::vector<double> epsMaxVerticiComb;
    std::vector<double> epsMinVerticiComb;
    std::vector<double> epsMaxBarreComb;
    std::vector<double> epsMinBarreComb;
    std::vector<double> afTesaComb;
    std::vector<double> afComprComb;
    std::vector<double> phiComb;
    std::vector<double> cotTetaComb;

private:
    // Every outcome flag satisfied and the extremes at their starting values.
    void esitiSoddisfatti();
    // The vectors from an open vectors file of that many bytes.
    bool leggiVettoriDa(FileBinario& f, std::uintmax_t lunghezza);
    template <typename V>
    void visitaCampi(V& v);
    template <typename Self, typename V>
    static void visitaVettori(Self& r, V& v);
};
