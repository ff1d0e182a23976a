// Limit-state shear of the Italian codes: the geometry of the shear in its
// direction, the formulas of the decree of 1996 and of the norms of 2005
// (codes 0 and 1) and of 2008 and 2018 (codes 2 and 3), the governing values
// in the results record and the seismic check of shear reversal in beams.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/PreparaCarichi.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "engine/SecondoGrado.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormuleCls.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/LarghezzaSezione.h"

namespace {

using namespace taglio;

constexpr double kGradi = std::numbers::pi / 180.0;
// Axial force (kg) within which a member counts as without axial force.
constexpr double kNNullo = 0.01;
// Moment (kg*cm) below which a compressed member takes the largest delta.
constexpr double kMomentoMinimo = 1.01;
constexpr double kDeltaMassimo = 2.0;
constexpr double kDeltaIniziale = 1000.0;
constexpr double kVRcdIniziale = 1e6;
// Least cot theta of codes 2 and 3 (NTC 2008 4.1.2.1.3.2).
constexpr double kCotMinimo = 1.0;
// Width change between two levels beyond which a level is skipped in the search of bw.
constexpr double kSaltoLarghezza = 0.1;
constexpr double kLarghezzaMinima = 1.0;
// Width (cm) that a level without material counts as.
constexpr double kLarghezzaVuota = 5.0;
constexpr int kLivelliMinimi = 5;
// Modular ratio of the elastic solution.
constexpr double kCoeffOmogeneizzazione = 15.0;
// Stress (kg/cm2) within which a fibre is at decompression.
constexpr double kTensioneNulla = 1e-4;
constexpr int kPassiDecompressione = 101;
constexpr double kRhoMassimo = 0.02;
constexpr double kSqrt2 = std::numbers::sqrt2;
// Bent bars at 45 degrees: sin + cos.
constexpr double kFattorePiegati45 = 1.414214;

double cotangente(double gradi) {
    return 1.0 / std::tan(gradi * kGradi);
}

// alpha c of the web struts under a mean compression sigma cp (NTC 2018
// [4.1.22]): 1 + sigma cp / fcd up to 0.25 fcd, 1.25 up to 0.5 fcd,
// 2.5 (1 - sigma cp / fcd) up to fcd, nothing beyond.
double coefficienteAlfaC(double sigmaCp, double fcd) {
    if (!(fcd > 0.0)) return 0.0;
    const double q = sigmaCp / fcd;
    if (q <= 0.25) return 1.0 + q;
    if (q <= 0.5) return 1.25;
    if (q < 1.0) return 2.5 * (1.0 - q);
    return 0.0;
}

}  // namespace

// The beam of a seismic building in a critical zone of high ductility.
static bool traveSismicaCritica(const CalcSl& c) {
    return c.tipoAnalisi != 0 && c.opzioneB == 0 && c.classDutt == 0 && c.posSez == 1 && c.elemCostr == 1 &&
           c.tipoTrave == 0;
}

void CalcSl::verificaTaglioComb(int i) {
    // Nothing of an earlier combination may stand for this one.
    vTaglio = vBielle = 0.0;
    vcACI = 0.0;
    taglioAltra = {};
    numComponentiTaglio = 0;
    combTaglioCorrente = i;
    const DatiSoll& s = *sollSlu;
    // Without bars there is no effective depth: the shear is not checked
    // (the report says so); the torsion check fails such a section itself.
    if (s.conTaglio == 0 || *numFerri <= 0) return;
    const auto k = static_cast<std::size_t>(i);
    const double theta = direzioneTaglioComb(valComb[k]);
    // The shear across the normal of the neutral axis is checked too, in its
    // own direction with its own depth, width and legs, before the shear in
    // the plane of the bending, whose values stay for the torsion and the
    // interaction of the combination (every code: the truss of the Italian
    // codes and the Vc, Vs of the American ones act in the plane of bw and d).
    {
        const double altra = theta + std::numbers::pi / 2.0;
        const double vAltra = std::fabs(componenteTaglio(altra, s.tx[k], s.ty[k]));
        if (vAltra >= kTaglioMinimo) {
            // Each check keeps the other's shear and geometry beside its own.
            const double vPiano = std::fabs(componenteTaglio(theta, s.tx[k], s.ty[k]));
            if (vPiano >= kTaglioMinimo) {
                geometriaTaglio(theta, s.mx[k], s.my[k]);
                taglioAltra = {vPiano, dTaglio, bwTaglio};
            }
            verificaComponenteTaglio(i, altra, true);
            taglioAltra = {vTaglio, dTaglio, bwTaglio};
        }
    }
    verificaComponenteTaglio(i, theta, false);
}

// The direction of the first shear check of a combination whose plane of
// bending (or shear, without moment) is theta. On a section whose sides run
// along two directions at right angles (a rectangle, an angle, a tee) a shear
// oblique to them is carried by the faces: it is split along the sides, each
// component on the web or leg it runs along, with its own depth and width,
// instead of a chord across a corner; the side direction nearest theta takes
// the place of the plane of bending. Every code: the struts (the section
// limit of the American codes) of the two components are checked jointly.
double CalcSl::direzioneTaglioComb(double theta) const {
    if (!formaSez) return theta;
    const FormaSez& f = *formaSez;
    double asse = 0.0;
    if (!assiDeiLatiSezione(f.vertici.data(), std::min<int>(f.numVertici, static_cast<int>(f.vertici.size())),
                            f.numLati, asse))
        return theta;
    constexpr double kQuarto = std::numbers::pi / 2.0;
    if (std::fabs(std::sin(2.0 * (theta - asse))) < 1e-6) return theta;
    return asse + kQuarto * std::round((theta - asse) / kQuarto);
}

void CalcSl::salvaComponenteTaglio() {
    if (numComponentiTaglio >= static_cast<int>(componentiTaglio.size())) return;
    componentiTaglio[static_cast<std::size_t>(numComponentiTaglio++)] = {
        vTaglio, angoloComponente, dTaglio, bwTaglio,     hTaglio,     cotThetaMax,
        vRcd,    vRcdMax,          vcACI,   asTaglioRich, asTaglioTot, nBracciTaglio, vBielle};
}

void CalcSl::riprendiComponenteTaglio(int j) {
    const ComponenteTaglio& c = componentiTaglio[static_cast<std::size_t>(j)];
    vTaglio = c.v;
    angoloComponente = c.angolo;
    dTaglio = c.d;
    bwTaglio = c.bw;
    hTaglio = c.h;
    cotThetaMax = c.cot;
    vRcd = c.vRcd;
    vRcdMax = c.vRcdMax;
    vcACI = c.vc;
    asTaglioRich = c.asRich;
    asTaglioTot = c.asTot;
    nBracciTaglio = c.nBracci;
    vBielle = c.vBielle;
}

// The shear component along the direction theta (reference axes).
double CalcSl::componenteTaglio(double theta, double tx, double ty) const {
    double txR = 0.0, tyR = 0.0;
    ruotaVettore(tx, ty, angoloPrincipale, txR, tyR);
    return tyR * std::cos(theta) - txR * std::sin(theta);
}

// One shear component of combination i, along theta: its geometry, the code's
// formulas and the governing values.
void CalcSl::verificaComponenteTaglio(int i, double theta, bool altra) {
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    vTaglio = vBielle = 0.0;
    // A component without shear lends no Vc to the torsion of the
    // combination, nor does the component checked before it.
    vcACI = 0.0;
    angoloComponente = theta;
    nBracciTaglio = nBracci != 0 ? nBracci : calcNumBracci(theta, formaSez);
    if (nBracciTaglio == 0) nonArmaTg = 1;
    calcTaglio(theta, s.tx[k], s.ty[k], s.mx[k], s.my[k], s.n[k], !altra);
    if (vTaglio < kTaglioMinimo) return;
    salvaComponenteTaglio();
    if (norma > kSogliaNormeAmericane) {
        memorizzaTaglioACI(i);
        return;
    }
    // The cot theta of the combination: its shear in the plane of bending,
    // checked last, or the one across it when that is its only shear.
    memorizzaCotTeta(i);
    memorizzaTaglio(i);
    memorizzaAltezzaPasso(i);
}

// One set of stirrups serves every shear check of the run, and the beam
// limit s <= 0.8 d (NTC 2018 4.1.6.1.1; D.M. 9/1/1996 5.3.2) holds for the
// legs of each with its own depth: the shallowest check of any combination
// and component sets it, not the one that governs the strut.
void CalcSl::memorizzaAltezzaPasso(int i) {
    RisulSez2::AltezzaPasso& a = risultati->altezzaPasso;
    if (nonArmaTg != 0 || !(dTaglio > kLarghezzaMinima)) return;
    if (a.comb == 0 || dTaglio < a.d) a = {dTaglio, i + 1};
}

void CalcSl::calcTaglio(double theta, double tx, double ty, double mx, double my, double n, bool nelPiano) {
    RisulSez2& r = *risultati;
    vTaglio = std::fabs(componenteTaglio(theta, tx, ty));

    // Seismic extremes of the beam: the shear with its sign.
    if (nelPiano && traveSismicaCritica(*this) && (codiceNTC(norma) || normSism == 1)) {
        const bool positivo =
            (ty > 0.0 && std::fabs(tx) <= std::fabs(ty)) || (tx > 0.0 && std::fabs(tx) > std::fabs(ty));
        const double v = positivo ? vTaglio : -vTaglio;
        r.vMax = std::max(r.vMax, v);
        r.vMin = std::min(r.vMin, v);
        r.vMaxAss = std::max(r.vMaxAss, vTaglio);
    }

    // Without a shear nothing of the geometry or the formulas is kept (and the
    // torsion takes no cot theta from it).
    if (vTaglio < kTaglioMinimo) return;
    geometriaTaglio(theta, mx, my, nelPiano);
    vBielle = taglioSulleBielle();
    if (codiceDM96(norma))
        taglioDM96(theta, n, mx, my);
    else if (codiceNTC(norma))
        taglioNTC(n, mx, my);
    else if (norma > kSogliaNormeAmericane)
        taglioACI(n, mx, my);
    else {
        // A code without shear formulas: said, and nothing of this combination is kept.
        segnalaErrore(0, "CalcSl::calcTaglio()");
        vTaglio = 0.0;
    }
}

// The two components of one shear load the same concrete: their struts
// share the web's compression (two fields whose principal stresses add as
// they flatten), so neither may be checked on the whole strut resistance of
// its own face. Every strut resistance of the Italian codes is K (d bw) times
// a factor of the code and of cot theta that the two faces share (alpha c
// and fcd of one section, one inclination): VRcd = 0.9 d bw alpha c nu fcd
// (cot a + cot theta) / (1 + cot2 theta) of NTC 2008 and 2018 4.1.2.3.5.2,
// 0.30 fcd bw d of D.M. 9/1/1996 4.2.2.3.2. The joint check
// V1 / VR1 + V2 / VR2 <= 1 is thus each face's own check with
// V* = V1 + V2 (d1 bw1) / (d2 bw2) against its own resistance; it also sets
// the common inclination (codes 2 and 3). The American section limit
// phi (Vc + 0.66 sqrt(fc') bw d) takes V* the same way (ACI 318-08 11.4.7.9,
// in the stresses of (11-18)). The stirrups of each face carry its own
// component.
double CalcSl::taglioSulleBielle() const {
    const double propria = dTaglio * bwTaglio, altra = taglioAltra.d * taglioAltra.bw;
    if (!(taglioAltra.v > 0.0)) return vTaglio;
    // The other face has no strut (no depth or width): its own check fails;
    // this one takes all of it.
    if (!(altra > 0.0)) return vTaglio + taglioAltra.v;
    return vTaglio + taglioAltra.v * propria / altra;
}

// d, h and bw in the direction theta. The effective depth runs from the
// compressed edge to the farthest bars (NTC 2018 4.1.2.3.5; D.M. 9/1/1996
// 4.2.2.3): the plane of the bending is turned so that its compressed edge is
// the top one. A shear across that plane runs along the neutral axis, where
// the bending compresses neither edge more than the other: as for a shear
// without moment, it may act either way and takes the larger depth. Either
// turn of a quarter from the plane (theta is one of them) then reads the
// same depth, so a section drawn mirrored gets the same check.
void CalcSl::geometriaTaglio(double theta, double mx, double my, bool nelPiano) {
    const RisulSez2& r = *risultati;
    std::vector<PuntoSez> contorno, barre;
    geometriaRuotata({r.xgCls, r.ygCls}, theta, contorno, barre);
    const EstremiY e = calcEstremiY(numVertici, contorno, barre);
    dTaglio = e.yMax - e.yMinFerri;
    hTaglio = e.yMax - e.yMin;
    // Without moment in its plane the shear may act either way: the larger depth.
    if (!nelPiano || (std::fabs(mx) < 1e-5 && std::fabs(my) < 1e-5))
        dTaglio = std::max(dTaglio, std::fabs(e.yMin - e.yMaxFerri));

    bwTaglio = larghezzaAnima(contorno, e);
}

// Web width across the direction the outline was turned by: the least width
// between the extreme bars, skipping the levels just past a sudden change of
// width (a flange); 0 when no level gives one.
double CalcSl::larghezzaAnima(const std::vector<PuntoSez>& contorno, const EstremiY& e) const {
    const double tratto = e.yMaxFerri - e.yMinFerri;
    int livelli = static_cast<int>(2.0 * tratto);
    if (livelli == 0) livelli = kLivelliMinimi;
    const double dy = tratto / livelli;
    constexpr double kNessuna = 1e6;
    double bw = kNessuna;
    double bPrec = 0.0;
    for (int j = 0; j < livelli; ++j) {
        const double y = e.yMinFerri - dy / 2.0 + (j + 1) * dy;
        double b = calcB(numVertici, contorno, y).b;
        double variazione = 1.0;
        if (b != 0.0)
            variazione = std::fabs(bPrec - b) / std::fabs(b);
        else
            b = kLarghezzaVuota;
        bPrec = b;
        if ((j == 0 || variazione <= kSaltoLarghezza) && std::fabs(b) > kLarghezzaMinima && b < bw) bw = b;
    }
    // No level gave a width: none is taken (the formulas then give no resistance).
    return bw >= kNessuna ? 0.0 : bw;
}

// Web thickness of the section for the least stirrup steel of beams (NTC 2018
// 4.1.6.1.1, D.M. 9/1/1996 5.3.2): the web as drawn, across the section's y
// axis, whatever the direction of the shear. A shear across a corner measures
// a short chord between the extreme bars, which is no web.
double CalcSl::spessoreAnima() const {
    if (*numFerri <= 0 || numVertici <= 0) return 0.0;
    // A turned section is measured in its own axes: its base back along x.
    const double rotazione = formaSez != nullptr ? formaSez->rotazione * kGradi : 0.0;
    std::vector<PuntoSez> contorno, barre;
    geometriaRuotata({risultati->xgCls, risultati->ygCls}, rotazione, contorno, barre);
    return larghezzaAnima(contorno, calcEstremiY(numVertici, contorno, barre));
}

// The web width of the least stirrup steel: the section's web thickness, or
// the check's own width where the section gives none.
double CalcSl::larghezzaMinimoStaffe() const {
    const double b = risultati->bwAnima;
    return b > kLarghezzaMinima ? b : bwTaglio;
}

// Working values of one shear computation at their start.
static void azzeraTaglio(CalcSl& c) {
    c.vRd = c.vRcdMax = c.vRcd = c.vRcd25 = c.vcd = c.sigmaCp = 0.0;
    c.alfaC = 1.0;
    c.rTaglio = c.rhoL = c.aslTaglio = c.kTaglio = c.vMinTaglio = c.vRd1 = c.vRd2 = 0.0;
    c.astTaglio = c.asbTaglio = c.asStaffeIntera = c.vRsdStaffe = c.vRsdPiegati = 0.0;
    c.asTaglioRich = c.asTaglioTot = 0.0;
}

// A member in tension: 1 while the neutral axis of the combination's own
// elastic solution crosses the section, 0 when all of it is tensioned.
double CalcSl::deltaTrazione(double n, double mx, double my) const {
    double sMin = 0.0, sMax = 0.0;
    return tensioniSezioneIntera(n, mx, my, sMin, sMax) && sMax > 0.0 ? 1.0 : 0.0;
}

void CalcSl::taglioDM96(double theta, double n, double mx, double my) {
    azzeraTaglio(*this);
    vRcdMax = kVRcdIniziale;
    deltaTaglio = kDeltaIniziale;
    if (n > kNNullo) {
        deltaTaglio = deltaTrazione(n, mx, my);
    } else if (n >= -kNNullo) {
        deltaTaglio = 1.0;
    } else {
        const double m = std::hypot(mx, my);
        if (m < kMomentoMinimo) {
            deltaTaglio = kDeltaMassimo;
        } else {
            deltaTaglio =
                std::min(1.0 + std::fabs(momentoDecompressione(n, mx, my, theta) / m), kDeltaMassimo);
        }
    }
    const Materiale& mat = *materiale;
    const double bw = bwTaglio, d = dTaglio, bd = bw * d;
    if (nonArmaTg != 0) {
        rTaglio = 1.6 - std::min(d / 100.0, 0.6);
        aslTaglio = afTesaComb;
        rhoL = bd > 0.0 ? std::min(aslTaglio / bd, kRhoMassimo) : 0.0;
        vRd = (1.0 + 50.0 * rhoL) * 0.25 * mat.fctd * bd * deltaTaglio * rTaglio;
        return;
    }
    // Strut limit.
    const double limite = 0.30 * mat.fcd * bd;
    const double limiteStaffe =
        inclinStaffe == 90.0
            ? limite
            : std::min(0.30 * (1.0 + cotangente(inclinStaffe)) * mat.fcd * bd, 0.45 * mat.fcd * bd);
    if (insStaffe != 0 && insPiegati != 0)
        vRcdMax = std::min(limiteStaffe, limite);
    else if (insStaffe != 0)
        vRcdMax = limiteStaffe;
    else if (insPiegati != 0)
        vRcdMax = limite;
    else
        vRcdMax = 0.0;

    vcd = 0.6 * mat.fctd * bd * deltaTaglio;
    if (considFatica != 0 || (tipoAnalisi != 0 && opzioneB == 0 && classDutt == 0 && normSism == 1))
        vcd = 0.0;
    const double vwd = std::max(vTaglio - vcd, vTaglio / 2.0);

    const double fs = mat.fyds;
    const double cs =
        inclinStaffe == 90.0 ? 1.0 : std::sin(inclinStaffe * kGradi) + std::cos(inclinStaffe * kGradi);
    const double fb = 0.8 * mat.fyd;
    const double cb = inclinPiegati == 45.0
                          ? kFattorePiegati45
                          : std::sin(inclinPiegati * kGradi) + std::cos(inclinPiegati * kGradi);
    const double zs = d * 0.9 * fs * cs, zb = cb * 0.9 * d * fb;
    const auto quota = [](double num, double den) { return den > 0.0 ? num / den : 0.0; };
    if (insStaffe != 0 && insPiegati == 0) {
        astTaglio = quota(vwd * 100.0, zs) + 0.01;
    } else if (insStaffe == 0 && insPiegati != 0) {
        asbTaglio = quota(vwd * 100.0, zb) + 0.01;
    } else if (insStaffe != 0 && insPiegati != 0) {
        asbTaglio = quota(percPiegati * vwd, zb) + 0.01;
        astTaglio = quota(percStaffe * vwd, zs) + 0.01;
    }
    asStaffeIntera = astTaglio;
    asTaglioTot = astTaglio + asbTaglio;
    asTaglioRich = asTaglioTot;
    const double b = larghezzaMinimoStaffe();
    if (elemCostr == 1 && b > 0.0) asTaglioRich = std::max(0.1 * b * (1.0 + 0.15 * d / b), asTaglioTot);
}

CalcSl::FattoriInclinazione CalcSl::fattoriInclinazione() const {
    FattoriInclinazione f;
    f.cotA = inclinStaffe == 90.0 ? 0.0 : cotangente(inclinStaffe);
    f.sinA = std::sin(inclinStaffe * kGradi);
    f.cotB = inclinPiegati == 45.0 ? 1.0 : inclinPiegati != 90.0 ? cotangente(inclinPiegati) : 0.0;
    f.sinB = std::sin(inclinPiegati * kGradi);
    if (insStaffe != 0 && insPiegati != 0)
        f.cotStrut = std::min(f.cotA, f.cotB);
    else if (insPiegati != 0)
        f.cotStrut = f.cotB;
    else
        f.cotStrut = f.cotA;
    return f;
}

void CalcSl::taglioNTC(double n, double mx, double my) {
    azzeraTaglio(*this);
    const Materiale& mat = *materiale;
    const RisulSez2& r = *risultati;
    deltaTaglio = n <= kNNullo ? kDeltaIniziale : deltaTrazione(n, mx, my);
    // sigma cp = NEd / Ac and alpha c (NTC 2018 [4.1.22], EN 1992-1-1
    // 6.2.3(3)): the whole mean compression. A compression that reaches fcd
    // leaves the web struts nothing (alpha c = 0).
    if (n < -kNNullo && r.areaCls > 0.0) {
        sigmaCp = std::fabs(n) / r.areaCls;
        alfaC = coefficienteAlfaC(sigmaCp, mat.fcd);
    }
    const double bw = bwTaglio, d = dTaglio, bd = bw * d;
    if (nonArmaTg != 0) {
        // Members without shear reinforcement (NTC 2018 [4.1.23]): there
        // sigma cp is taken at most 0.2 fcd, and a tension counts with its
        // sign (NEd / Ac below 0, EN 1992-1-1 6.2.2(1)): it takes from VRd
        // what a compression adds.
        if (n > kNNullo && r.areaCls > 0.0) sigmaCp = -n / r.areaCls;
        sigmaCp = std::min(sigmaCp, 0.2 * mat.fcd);
        rhoL = bd > 0.0 ? std::min(afTesaComb / bd, kRhoMassimo) : 0.0;
        aslTaglio = afTesaComb;
        kTaglio = d > 0.0 ? std::min(1.0 + std::sqrt(200.0 / (10.0 * d)), 2.0) : 2.0;
        const double fck = inMPa(mat.fck);
        const double vmin = 0.035 * std::pow(kTaglio, 1.5) * std::sqrt(fck);
        vMinTaglio = daKN(vmin);
        const double scp = inMPaSI(sigmaCp);
        vRd1 =
            daKN((0.18 * kTaglio * std::cbrt(100.0 * rhoL * fck) / mat.gammaC + 0.15 * scp) * d * bw * 100.0);
        vRd2 = daKN(bw * d * (0.15 * scp + vmin) * 100.0);
        // A tension can leave the concrete nothing.
        vRd = std::max({vRd1, vRd2, 0.0});
        return;
    }
    const FattoriInclinazione f = fattoriInclinazione();
    const double k = 0.9 * d * bw * alfaC * 0.5 * mat.fcd;
    vRcdMax = k * (f.cotStrut + 1.0) / 2.0;
    // The struts carry both components of the shear (vBielle); the stirrups this one.
    const double vb = vBielle;
    if (vRcdMax < vb) {
        asTaglioRich = asTaglioTot = kSentinellaArmatura;
        return;
    }
    vRcd25 = k * (f.cotStrut + kCotMassimo) / kUnoPiuCot25Quadro;
    double cot = kCotMassimo;
    if (vRcd25 <= vb) {
        double r1 = 0.0, r2 = 0.0;
        risolviSecondoGrado(vb - k * f.cotStrut, -k, vb, r1, r2);
        const double s1 = r1 != 0.0 ? 1.0 / r1 : 0.0;
        const double s2 = r2 != 0.0 ? 1.0 / r2 : 0.0;
        cot = s1 >= kCotMinimo && s1 <= kCotMassimo ? s1 : s2;
        // The strut holds at 45 degrees (VRcd,max >= V): no root outside the range is taken.
        if (!(cot > 0.0) || cot > kCotMassimo) cot = kCotMinimo;
    }
    // A torsion in the same combination takes the same struts: the
    // inclination is the one at which both hold together.
    cot = cotTaglioETorsione(combTaglioCorrente, cot, k, f.cotStrut);
    cotThetaMax = cot;
    if (traveSismicaCritica(*this)) cotThetaMax = cot = kCotMinimo;
    vRcd = k * (f.cotStrut + cot) / (cot * cot + 1.0);

    const double fyds = mat.fyds, fyd = mat.fyd;
    const double zs = fyds * 0.9 * d * f.sinA * (cot + f.cotA);
    const double zb = d * 0.9 * fyd * f.sinB * (cot + f.cotB);
    const auto quota = [](double num, double den) { return den > 0.0 ? num / den : 0.0; };
    if (insStaffe != 0 && insPiegati == 0) {
        astTaglio = quota(vTaglio * 100.0, zs);
        asStaffeIntera = astTaglio;
    } else if (insStaffe == 0 && insPiegati != 0) {
        asbTaglio = quota(vTaglio * 100.0, zb);
    } else if (insStaffe != 0 && insPiegati != 0) {
        asStaffeIntera = quota(vTaglio * 100.0, zs);
        astTaglio = percStaffe * asStaffeIntera / 100.0;
        asbTaglio = quota(vTaglio * percPiegati, zb);
    }
    asTaglioTot = astTaglio + asbTaglio;
    asTaglioRich = elemCostr == 1 ? std::max(0.15 * larghezzaMinimoStaffe(), asTaglioTot) : asTaglioTot;

    // The given stirrups and bent bars.
    if (progettoStaffe == 0) {
        if (insStaffe != 0 && passoStaffe != 0.0) {
            const double aw = nBracciTaglio * 100.0 * areaDaDiametro(diamStaffe) / passoStaffe;
            vRsdStaffe = std::fabs(zs * aw / 100.0);
        }
        if (insPiegati != 0 && passoPiegati != 0.0 && *numFerri > 0) {
            const double amin = minimoVettore(areeFerri, *numFerri);
            const double ab = numBracciPiegati * 100.0 * amin / passoPiegati;
            vRsdPiegati = std::fabs(fyd * 0.9 * d * f.sinB * (f.cotB + cot) * ab / 100.0);
        }
    }
}

namespace {

// The uncracked section in the principal axes: its outline and the equations
// of the stress plane sigma = c + a x + b y (tension positive) from
// N = int sigma, Mx = int sigma y, My = -int sigma x over the concrete and
// the bars at n = 15.
struct SezioneElastica {
    std::vector<PuntoSez> contorno;
    double m[3][3] = {};
    double det = 0.0;
    bool valida = false;
};

double det3(const double q[3][3]) {
    return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
           q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
           q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
}

SezioneElastica sezioneElastica(std::vector<PuntoSez> contorno, const std::vector<PuntoSez>& barre,
                                const double* aree, int numVertici) {
    SezioneElastica e;
    // Integrals of 1, x, y, x2, y2, xy over the outline (bridge sides cancel).
    double a = 0.0, sx = 0.0, sy = 0.0, ixx = 0.0, iyy = 0.0, ixy = 0.0;
    for (int j = 0; j + 1 < numVertici; ++j) {
        const PuntoSez p = contorno[static_cast<std::size_t>(j)],
                       q = contorno[static_cast<std::size_t>(j + 1)];
        const double c = p.x * q.y - q.x * p.y;
        a += c / 2.0;
        sy += (p.x + q.x) * c / 6.0;
        sx += (p.y + q.y) * c / 6.0;
        iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * c / 12.0;
        ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12.0;
        ixy += (p.x * q.y + 2.0 * p.x * p.y + 2.0 * q.x * q.y + q.x * p.y) * c / 24.0;
    }
    if (a < 0.0) {
        a = -a;
        sx = -sx;
        sy = -sy;
        ixx = -ixx;
        iyy = -iyy;
        ixy = -ixy;
    }
    for (std::size_t j = 0; j < barre.size(); ++j) {
        const double an = kCoeffOmogeneizzazione * aree[j];
        const PuntoSez p = barre[j];
        a += an;
        sx += an * p.y;
        sy += an * p.x;
        ixx += an * p.y * p.y;
        iyy += an * p.x * p.x;
        ixy += an * p.x * p.y;
    }
    const double m[3][3] = {{a, sy, sx}, {sx, ixy, ixx}, {sy, iyy, ixy}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e.m[i][j] = m[i][j];
    e.det = det3(m);
    const double scala = std::max(std::fabs(a * ixx * iyy), 1e-300);
    e.valida = numVertici > 0 && std::isfinite(e.det) && std::fabs(e.det) >= 1e-12 * scala;
    e.contorno = std::move(contorno);
    return e;
}

// Extreme stresses (compression positive) at the outline points; false when singular.
bool tensioniEstreme(const SezioneElastica& e, double n, double mx, double my, double& sMin, double& sMax) {
    if (!e.valida) return false;
    const double t[3] = {n, mx, -my};
    double sol[3];
    for (int col = 0; col < 3; ++col) {
        double q[3][3];
        for (int riga = 0; riga < 3; ++riga)
            for (int c = 0; c < 3; ++c) q[riga][c] = c == col ? t[riga] : e.m[riga][c];
        sol[col] = det3(q) / e.det;
    }
    sMin = 1e300;
    sMax = -1e300;
    for (const PuntoSez& p : e.contorno) {
        const double s = -(sol[0] + sol[1] * p.x + sol[2] * p.y);
        sMin = std::min(sMin, s);
        sMax = std::max(sMax, s);
    }
    return std::isfinite(sMin) && std::isfinite(sMax);
}

}  // namespace

static SezioneElastica sezioneElastica(const CalcSl& c) {
    std::vector<PuntoSez> contorno, barre;
    c.geometriaRuotata({c.risultati->xgCls, c.risultati->ygCls}, c.angoloPrincipale, contorno, barre);
    contorno.resize(static_cast<std::size_t>(std::max(c.numVertici, 0)));
    return sezioneElastica(std::move(contorno), barre, c.areeFerri, c.numVertici);
}

bool CalcSl::tensioniSezioneIntera(double n, double mx, double my, double& sMin, double& sMax) const {
    return tensioniEstreme(sezioneElastica(*this), n, mx, my, sMin, sMax);
}

// Decompression moment: the acting moment scaled along its own direction
// until the least compression of the uncracked section is zero.
double CalcSl::momentoDecompressione(double n, double mx, double my, double /*theta*/) {
    const SezioneElastica sezione = sezioneElastica(*this);
    double mxc = mx, myc = my, px = mx, py = my;
    int ultimo = 0;  // +1 the last move increased the moment, -1 decreased it
    for (int passo = 0; passo < kPassiDecompressione; ++passo) {
        double sMin = 0.0, sMax = 0.0;
        if (!tensioniEstreme(sezione, n, mxc, myc, sMin, sMax)) return 0.0;
        if (sMin >= kTensioneNulla && sMax >= kTensioneNulla) {
            if (ultimo == -1) {
                px /= 2.0;
                py /= 2.0;
            }
            mxc += px;
            myc += py;
            ultimo = 1;
        } else if (sMin > -kTensioneNulla && sMax > -kTensioneNulla) {
            return std::hypot(mxc, myc);
        } else {
            if (ultimo == 1) {
                px /= 2.0;
                py /= 2.0;
            }
            mxc -= px;
            myc -= py;
            ultimo = -1;
        }
    }
    return 0.0;
}

void CalcSl::memorizzaCotTeta(int i) {
    RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(i);
    if (k < r.cotTetaComb.size()) r.cotTetaComb[k] = cotThetaMax;
    r.nComb = sollSlu->numComb;
}

// A later combination governs when its resistance over its shear is smaller
// (beyond rounding: the two components of one shear load their struts
// jointly, so their ratios are equal, and the first one checked stays).
static bool governa(bool primo, double v, double res, double vGov, double resGov) {
    constexpr double kPariMerito = 1.0 - 1e-9;
    if (primo && v != 0.0) return true;
    if (v != 0.0 && vGov != 0.0) return res / v < kPariMerito * resGov / vGov;
    return res > resGov;
}

void CalcSl::memorizzaTaglio(int i) {
    RisulSez2& r = *risultati;
    const double v = vTaglio;
    if (nonArmaTg != 0) {
        if (!governa(r.primoTaglioSenzaArm != 0, v, vRd, r.vEd, r.vRd0)) return;
        r.primoTaglioSenzaArm = 0;
        memorizzaTaglioComb(i);
        if (v > vRd) {
            r.avS = 0.0;
            r.esitoTaglioSenzaArm = 0;
            if (deltaTaglio == 0.0) r.esitoTaglio = -3;
        }
        return;
    }
    if (governa(r.primoTaglioConArm != 0, vBielle, vRcdMax, r.taglioSulleBielle(), r.vResCls)) {
        r.primoTaglioConArm = 0;
        memorizzaTaglioComb(i);
    }
    // A strut that fails in any combination fails the check: it carries
    // both components of the shear.
    if (vBielle > vRcdMax) {
        r.esitoTaglio = -3;
        return;
    }
    const double resistenza = vRsdStaffe + vRsdPiegati;
    if (progettoStaffe == 0 && resistenza > 0.0) {
        if (v != 0.0 && resistenza / v < r.rappResTaglio) {
            r.rappResTaglio = resistenza / v;
            memorizzaStaffeComb(i);
        }
        return;
    }
    // Verifying reinforcement that gives no resistance (none of it is
    // given): the shear is not carried. Codes 0 and 1 check no resistance of
    // the given reinforcement, only the strut and the pitch.
    if (progettoStaffe == 0 && v != 0.0 && codiceNTC(norma)) r.rappResTaglio = 0.0;
    // Designing, or no resistance of given reinforcement to compare: the
    // check that needs the most steel on each of its legs (the closest pitch).
    if (chiedeStaffePiuFitte(r, nBracciTaglio, asTaglioRich) &&
        (r.combStaffe == 0 || r.aswProg / legheStaffe(r.nBracci) < asTaglioTot / legheStaffe(nBracciTaglio)))
        memorizzaStaffeComb(i);
}

void CalcSl::memorizzaTaglioComb(int i) {
    RisulSez2& r = *risultati;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    r.nComb = s.numComb;
    r.vEd = vTaglio;
    r.vRd0 = vRd;
    r.combTaglio = i + 1;
    // The legs of the stirrup values stored, once there are any (below).
    if (r.combStaffe == 0) r.nBracci = nBracciTaglio;
    r.nUTaglio = s.n[k];
    r.mxTaglio = s.mx[k];
    r.myTaglio = s.my[k];
    r.txTaglio = s.tx[k];
    r.tyTaglio = s.ty[k];
    r.angoloTaglio = angoloComponente;
    r.vTaglioAltra = taglioAltra.v;
    r.dTaglioAltra = taglioAltra.d;
    r.bwTaglioAltra = taglioAltra.bw;
    r.dTaglio = dTaglio;
    r.hTaglio = hTaglio;
    r.bw = bwTaglio;
    r.deltaTaglio = deltaTaglio;
    r.rTaglio = rTaglio;
    r.rhoL = rhoL;
    r.aslTaglio = aslTaglio;
    r.vMinTaglio = vMinTaglio;
    r.vRd1 = vRd1;
    r.vRd2 = vRd2;
    r.kTaglio = kTaglio;
    r.tensMediaCp = sigmaCp;
    r.vResCls = vRcdMax;
    r.alfaC = alfaC;
    r.vRcd = vRcd;
    r.cotTeta = cotThetaMax;
    r.vRcd25 = vRcd25;
}

void CalcSl::memorizzaStaffeComb(int i) {
    RisulSez2& r = *risultati;
    r.combStaffe = i + 1;
    // The stirrups are laid with the legs of the check that asked them: a
    // shear across the plane of bending crosses other legs than one in it.
    r.nBracci = nBracciTaglio;
    r.avS = asTaglioRich;
    r.aswProg = asTaglioTot;
    r.asStaffeIntera = asStaffeIntera;
    r.asStaffeTaglio = astTaglio;
    r.asPiegatiTaglio = asbTaglio;
    r.dStaffe = dTaglio;
    r.hStaffe = hTaglio;
    r.bwStaffe = bwTaglio;
    r.deltaStaffe = deltaTaglio;
    r.vSdStaffe = vTaglio;
    r.vRsdStaffe = vRsdStaffe;
    r.vRsdPiegati = vRsdPiegati;
    // The strut of the truss the stirrups were sized or checked with: this
    // component's own (the decree's and the American truss is at 45 degrees).
    r.cotTetaStaffe = codiceNTC(norma) ? cotThetaMax : 1.0;
}

// Seismic shear reversal in the critical zones of beams (NTC 2008 7.4.4.1.2.1).
void CalcSl::verifInversioneTaglio() {
    RisulSez2& r = *risultati;
    if (r.esitoTaglio == -3 || opzioneB != 0 || tipoAnalisi == 0) return;
    if (!traveSismicaCritica(*this) || !(codiceNTC(norma) || normSism == 1)) return;
    // No shear was met.
    if (r.vMaxAss < 0.0) return;
    const Materiale& mat = *materiale;
    const double bd = r.bw * r.dTaglio;
    if (codiceNTC(norma)) {
        if (std::fabs(r.vMax) < std::fabs(r.vMin)) std::swap(r.vMax, r.vMin);
        if (r.vMax == 0.0) return;
        const double zeta = r.vMin / r.vMax;
        r.rappVminVmax = zeta;
        r.vR1 = (2.0 - std::fabs(zeta)) * mat.fctd * bd;
        if (zeta < -0.5 && r.vMaxAss > r.vR1) {
            r.armDiagonale = 1;
            r.asDiagonale = kSqrt2 * r.vMaxAss / mat.fyd;
        }
        return;
    }
    const double tauRd = calcTauRd(mat.Rck);
    r.vR1 = 10.0 * tauRd * bd;
    if (r.vMaxAss > r.vR1) {
        r.armDiagonale = 1;
        r.asDiagonale = kSqrt2 * r.vMaxAss / mat.fyd;
        if (15.0 * tauRd * bd < r.vMaxAss) r.esitoTaglioCiclico = 0;
    }
}

int risolviSecondoGrado(double a, double b, double c, double& r1, double& r2) {
    constexpr double kGrande = 1e8, kPiccolo = 1e-8;
    r1 = r2 = 0.0;
    if (std::fabs(a) > kGrande) return 0;
    if (std::fabs(a) >= kPiccolo) {
        const double delta = b * b - 4.0 * a * c;
        if (delta < 0.0) {
            errore(10322);
            return 0;
        }
        r1 = (std::sqrt(delta) - b) / (2.0 * a);
        r2 = (-b - std::sqrt(delta)) / (2.0 * a);
        if (r1 < 0.0) std::swap(r1, r2);
        return 1;
    }
    // First degree: b x + c = 0, which needs b.
    if (std::fabs(c) >= kPiccolo && std::fabs(b) >= kPiccolo) {
        r1 = r2 = -c / b;
        return 1;
    }
    errore(10323);
    return 0;
}
