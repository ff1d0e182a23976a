// Limit-state shear and stirrups of the American family of codes (ACI 318-05
// and 318-08, CIRSOC 201-05, NCh 430): the concrete share Vc (ACI 318-08
// 11.2.1 and 11.2.2), the steel share Vs and its limit (11.4.7), the stirrup
// minimums (11.4.6.3) and pitch limits (11.4.5, 7.10.5.2), evaluated in SI.
#include <algorithm>
#include <array>
#include <span>
#include <vector>
#include <cmath>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/Copriferro.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/NumeriSezione.h"

namespace {

constexpr double kNNullo = 0.01;
constexpr double kMomentoNullo = 0.0001;
constexpr double kRadFcMassima = 8.3;  // MPa
constexpr double kFattoreLambda = 1.8;
constexpr double kSogliaDimezzamento = 0.33;
constexpr double kPassoAssente = 1000.0;
constexpr double kAggiuntaArmatura = 0.01;  // cm2/m

bool aLati(int tipo) {
    switch (tipo) {
        case TipoForma::Rettangolare:
        case TipoForma::RettangolareCava:
        case TipoForma::SezT:
        case TipoForma::TRovescia:
        case TipoForma::SezI:
        case TipoForma::SezL:
        case TipoForma::SezC:
            return true;
        default:
            return false;
    }
}

}  // namespace

CostantiACI costantiACI(int norma) {
    if (norma == kNormaCIRSOC201 || norma == kNormaNCh430)
        return {2.0 / 3.0, 1.0 / 6.0, 0.3, 120.0 / 7.0, 1.0 / 7.0, 1.0 / 3.0, 1.0 / 12.0, 1.0 / 16.0, 0.33,
                5.0 / 12.0, 1.0 / 6.0, norma == kNormaCIRSOC201 ? 40.0 : 60.0,
                norma == kNormaCIRSOC201 ? 12.0 : 16.0};
    return {0.66, 0.17, 0.29, 17.0, 0.16, 0.33, 0.083, 0.062, 0.35, 0.42, 0.175, 60.0, 16.0};
}

// sqrt(fc') in MPa, capped at 8.3 when the material asks so, and lambda.
void CalcSl::radiceFcLambda(double& radFc, double& lambda) const {
    const Materiale& m = *materiale;
    radFc = std::sqrt(inMPaSI(m.fck));
    if (m.limiteRadiceFc != 0 && radFc > kRadFcMassima) radFc = kRadFcMassima;
    if (m.fctSpecificato != 0)
        lambda = radFc > 0.0 ? std::min(inMPaSI(fctDato) * kFattoreLambda / radFc, 1.0) : 1.0;
    else
        lambda = m.lambdaCls;
    RisulSez2& r = *risultati;
    r.radFc = daMPaSI(radFc);
    r.lambdaCls = lambda;
}

void CalcSl::taglioACI(double n, double mx, double my) {
    const RisulSez2& r = *risultati;
    const Materiale& mat = *materiale;
    const CostantiACI k = costantiACI(norma);
    asTaglioRich = asTaglioTot = astTaglio = asbTaglio = 0.0;
    vcACI = vcAltACI = vc1ACI = vsACI = vsMaxACI = muACI = mmACI = 0.0;
    sezioneNonAdattaACI = false;
    double radFc = 0.0, lambda = 0.0;
    radiceFcLambda(radFc, lambda);
    const double vu = vTaglio, d = dTaglio, h = hTaglio;
    aslTaglio = afTesaComb;
    const double b = bwTaglio * d * 100.0;  // mm2
    rhoL = b > 0.0 ? aslTaglio * 100.0 / b : 0.0;
    const double ag = r.areaCls;
    // N / Ag (kg/cm2) turned into MPa; Ag is never 0 for a section that got here.
    const auto tensione = [&](double forza) { return ag > 0.0 ? inMPaSI(forza / ag) : 0.0; };
    double vc = 0.0;  // N
    // ACI 318-08 (11-8): Vc = 0.17 (1 + 0.29 Nu / Ag) lambda sqrt(fc') bw d, Nu negative in tension.
    const auto trazione = [&]() {
        const double alt = b * radFc * lambda * k.kV * (1.0 + k.kN * tensione(-n));
        vcAltACI = daKNSI(alt);
        return std::max(alt, 0.0);
    };
    if (formGenCorte != 0) {
        muACI = std::hypot(mx, my);
        if (n > kNNullo) {
            vc = trazione();
        } else if (n < -kNNullo) {
            // (11-6) with Mm = Mu - Nu (4h - d) / 8 and the cap (11-7).
            mmACI = n * (4.0 * h - d) / 8.0 + muACI;
            const double rapp = std::fabs(mmACI) > kMomentoNullo ? vu * d / mmACI : 1.0;
            const double vc1 = b * k.kN * radFc * lambda * std::sqrt(1.0 + k.kN * tensione(-n));
            vc1ACI = daKNSI(vc1);
            if (mmACI >= 0.0) {
                const double alt = b * (k.kV0 * radFc * lambda + k.kRho * rhoL * rapp);
                vcAltACI = daKNSI(alt);
                vc = std::min(alt, vc1);
            } else {
                vc = vc1;
            }
        } else {
            // (11-5) with Vu d / Mu <= 1, capped at 0.29 lambda sqrt(fc') bw d.
            const double rapp = muACI > kMomentoNullo ? std::min(d * vu / muACI, 1.0) : 1.0;
            vc = std::min(b * (k.kV0 * radFc * lambda + k.kRho * rhoL * rapp), b * k.kN * radFc * lambda);
        }
    } else if (n > kNNullo) {
        vc = trazione();
    } else if (n < -kNNullo) {
        // (11-4): Vc = 0.17 (1 + Nu / (14 Ag)) lambda sqrt(fc') bw d.
        vc = b * radFc * lambda * k.kV * (1.0 + tensione(-n / 14.0));
    } else {
        // (11-3): Vc = 0.17 lambda sqrt(fc') bw d.
        vc = b * radFc * lambda * k.kV;
    }
    vcACI = daKNSI(vc);
    const double phi = mat.phiTaglioTorsione;
    vsACI = phi > 0.0 ? vu / phi - vcACI : 0.0;
    // 11.4.6.1: no shear reinforcement while Vu <= 0.5 phi Vc.
    const bool richiesta = !(vu <= 0.5 * phi * vcACI && armaSempreTg == 0);
    const bool dueComponenti = taglioAltra.v > 0.0;
    if (!richiesta && !dueComponenti) return;
    // 11.4.7.9: Vs <= 0.66 sqrt(fc') bw d.
    vsMaxACI = daKNSI(b * radFc * k.kVs);
    if (richiesta) {
        risultati->armTaglioNonNec = 0;
        if (vsACI > vsMaxACI) {
            sezioneNonAdattaACI = true;
            risultati->esitoTaglio = -3;
            return;
        }
    }
    // The two components of a split shear load the same web: the section
    // limit Vu <= phi (Vc + 0.66 sqrt(fc') bw d), in stresses Vu / (bw d) <=
    // phi (Vc / (bw d) + 0.66 sqrt(fc')) as in (11-18), takes the stress of
    // both, Vu / (bw d) + V2 / (bw2 d2), that is V* = Vu + V2 (bw d) / (bw2
    // d2) against this face's phi (Vc + Vs,max): (V* / phi - Vc) <= Vs,max.
    // Each face is checked with its own Vc, whether or not it needs shear
    // reinforcement of its own; its stirrups carry its own component.
    if (dueComponenti && phi > 0.0 && vBielle / phi - vcACI > vsMaxACI) {
        sezioneNonAdattaACI = true;
        risultati->esitoTaglio = -3;
        return;
    }
    if (!richiesta) return;
    if (vsACI > 0.0 && d > 0.0) {
        const double fyt = mat.fyds, fy = mat.fyd;
        const double quota = vsACI / d;
        if (insStaffe != 0 && insPiegati == 0) {
            astTaglio = fyt > 0.0 ? quota * 100.0 / fyt + kAggiuntaArmatura : 0.0;
        } else if (insPiegati != 0 && insStaffe == 0) {
            asbTaglio = fy > 0.0 ? quota * 100.0 / fy + kAggiuntaArmatura : 0.0;
        } else {
            astTaglio = fyt > 0.0 ? quota * percStaffe / fyt + kAggiuntaArmatura : 0.0;
            asbTaglio = fy > 0.0 ? quota * percPiegati / fy + kAggiuntaArmatura : 0.0;
        }
        asTaglioTot = astTaglio + asbTaglio;
    }
    asTaglioRich = asTaglioTot;
}

void CalcSl::memorizzaTaglioACI(int i) {
    RisulSez2& r = *risultati;
    const double vu = vTaglio;
    // A check whose section limit fails governs, and no check that holds
    // takes its place: the report shows the failure the outcome records.
    const bool governa =
        sezioneNonAdattaACI ||
        (r.esitoTaglio != -3 &&
         (r.primoTaglioConArm != 0 || (vu != 0.0 && r.vEd != 0.0 && vcACI / vu < r.vResCls / r.vEd)));
    if (governa) {
        r.primoTaglioConArm = 0;
        vRcdMax = vRcd = vcACI;
        deltaTaglio = rTaglio = 0.0;
        memorizzaTaglioComb(i);
        r.mUTaglio = muACI;
        r.mMTaglio = mmACI;
        r.vCAlt = vcAltACI;
        r.vC1 = vc1ACI;
        r.vS = vsACI;
        r.vSMax = vsMaxACI;
        if (r.esitoTaglio == -3) return;
    }
    if (r.esitoTaglio == -3) return;
    if (taglio::chiedeStaffePiuFitte(r, nBracciTaglio, asTaglioRich)) memorizzaStaffeComb(i);
}

LarghezzaAltezzaACI completaBwDACI(int tipo, double base, double altezza, double hUtile, int norma, double bw,
                                   double d) {
    LarghezzaAltezzaACI r{bw, d};
    if (bw < 1.0) {
        if (formaTonda(tipo)) {
            r.bw = 2.0 * base;
        } else if (aLati(tipo)) {
            r.bw = std::min(base, altezza);
        } else {
            r.bw = CalcSl::kLarghezzaRiserva;
            r.bwRiserva = true;
        }
    }
    if (d < 1.0) {
        if (formaTonda(tipo)) {
            r.d = norma <= kSogliaNormeAmericane ? 2.0 * base - 4.0 : 0.8 * 2.0 * base;
        } else if (hUtile != 0.0) {
            r.d = hUtile;
        } else if (aLati(tipo)) {
            r.d = altezza - 3.0;
        } else {
            r.d = CalcSl::kLarghezzaRiserva;
            r.dRiserva = true;
        }
    }
    return r;
}

int CalcSl::completaBwD(double bw, double d, double& bwOut, double& dOut) const {
    const FormaSez& f = *formaSez;
    const LarghezzaAltezzaACI r = completaBwDACI(f.tipoForma, f.base, f.altezza, risultati->hUtile, norma, bw, d);
    bwOut = r.bw;
    dOut = r.d;
    return 1;
}

void CalcSl::calcStaffe_ACI() {
    RisulSez2& r = *risultati;
    if (r.esitoTaglio == -3 || r.esitoTorsione == -3) return;
    const bool torsione = r.combTorsione != 0 && r.asTorsione != 0.0 && r.torsioneConsiderata != 0;
    // The longitudinal torsion bars (their steel, their spacing) are a check
    // of their own: their failure takes nothing from the stirrups.
    const bool nonNecessario = (r.armTaglioNonNec != 0 && !torsione) || r.esitoTaglio < -1 ||
                               r.esitoTorsione < -1 || r.esitoTaglioTorsione < -1;
    if (r.trave != 0 && nonNecessario) return;
    const CostantiACI k = costantiACI(norma);

    const int nf = *numFerri;
    r.diamMinLong = nf > 0 ? 0.1 * diametroDaArea(minimoVettore(areeFerri, nf)) : 0.0;
    if (r.nBracci == 0) r.nBracci = nBracci != 0 ? nBracci : calcNumBracci(0.0, formaSez);
    r.diamStaffe = diamStaffe;
    const double a1s = areaDaDiametro(diamStaffe);
    const int nl = r.nBracci;

    std::array<double, 9> passi{};
    passi.fill(kPassoAssente);
    if (!nonNecessario) {
        double bw = 0.0, d = 0.0;
        completaBwD(r.bwStaffe, r.dStaffe, bw, d);
        const double av = r.armTaglioNonNec != 0 ? 0.0 : r.avS;
        const double at = r.combTorsione != 0 ? massimo3(r.atS3, r.atS2, r.asTorsione) : 0.0;
        const double fyt = inMPaSI(materiale->fyds);
        const double radFc = inMPaSI(r.radFc);
        // 11.4.6.3: Av,min = 0.062 sqrt(fc') bw s / fyt >= 0.35 bw s / fyt.
        const double m1 = fyt > 0.0 ? k.kS3 * radFc * bw * 100.0 / fyt : 0.0;
        const double m2 = fyt > 0.0 ? k.kS2 * bw * 100.0 / fyt : 0.0;
        const double a = massimo3(nl * at + av, m1, m2);
        if (a > 0.0001) passi[0] = nl * 100.0 * a1s / a;
        if (torsione) {
            // 11.5.6.1: s <= ph / 8 and 300 mm.
            passi[1] = 30.0;
            passi[2] = r.pH / 8.0;
        }
        if (r.armTaglioNonNec == 0) {
            // 11.4.5.1 and 11.4.5.3: d / 2 and smax, both halved beyond 0.33
            // sqrt(fc') bw d; of a split shear d / 2 and d / 4 of the
            // shallower face, whose legs these stirrups are too.
            double smax = k.passoMassimo;
            const double dPasso = r.dPassoStaffe(d);
            passi[3] = dPasso / 2.0;
            r.passo12Diam = smax;
            if (r.vS > kSogliaDimezzamento * r.radFc * bw * d) {
                smax /= 2.0;
                passi[5] = dPasso / 4.0;
                r.passo12Diam = smax;
            }
            passi[4] = smax;
        }
    }
    if (r.trave == 0) {
        // 7.10.5.2: 16 bar diameters, 48 tie diameters, the least dimension.
        const FormaSez& f = *formaSez;
        passi[6] = k.diametriPilastro * r.diamMinLong;
        passi[7] = 48.0 * diamStaffe * 0.1;
        passi[8] = formaTonda(f.tipoForma) ? f.base : r.lMin;
    }
    r.passoStaffe = minimoVettore(passi.data(), static_cast<int>(passi.size()));
    if (passoOltreLimite(r.passoStaffe)) r.esitoPassoStaffe = 0;
    if (r.passoStaffe > 0.0) r.asStaffe = nl * 100.0 * a1s / r.passoStaffe;
}

// Torsion of combination i (ACI 318-08 11.5): the threshold Tcr / 4 (11.5.1),
// the cross-section limit (11-18, 11-19), At / s (11-21), Al (11-22) and its
// minimum (11-24).
int CalcSl::torsioneACI(int i) {
    const DatiSoll& s = *sollSlu;
    const RisulSez2& r = *risultati;
    const Materiale& mat = *materiale;
    const CostantiACI k = costantiACI(norma);
    TorsioneACI& t = torsACI;
    t = TorsioneACI{};
    t.mt = std::fabs(s.mt[static_cast<std::size_t>(i)]);
    t.n = s.n[static_cast<std::size_t>(i)];
    double radFc = 0.0, lambda = 0.0;
    radiceFcLambda(radFc, lambda);
    const double phi = mat.phiTaglioTorsione;

    const auto contorno = std::span<const PuntoSez>(vertici, static_cast<std::size_t>(numVertici));
    std::vector<PuntoSez> esterno;
    int m = 0;
    if (calcCopriferro(tipoForma, 0.0, numVertici, numLati, contorno, m, esterno) == 0 || m < 2 ||
        static_cast<int>(esterno.size()) < m + 1)
        return 1;
    t.acp = areaPoligono(m + 1, esterno.data()) * 100.0;
    t.pcp = perimetroPoligono(m + 1, esterno.data()) * 10.0;
    const bool cava = numVertici > m + 1;
    const double agMm = r.areaCls * 100.0;
    const double nu = -t.n;
    const double fN =
        std::fabs(nu) >= kNNullo && agMm > 0.0 && lambda * radFc > 0.0
            ? std::sqrt(std::max(0.0, 1.0 + inKNSI(nu) / (k.kR * agMm * lambda * radFc)))
            : 1.0;
    const double a = cava ? agMm : t.acp;
    if (t.pcp <= 0.0) return 1;
    t.tcr4 = a * a / t.pcp * k.kT * fN * phi * lambda * radFc;
    t.tu = inKNSI(t.mt) * 10.0;
    if (redisTors != 0) {
        t.tuRed = t.acp * t.acp / t.pcp * k.kR * fN * phi * lambda * radFc;
        if (t.tuRed < t.tu) t.tu = t.tuRed;
    }
    if (t.tcr4 > t.tu) return 1;
    t.considerata = true;
    risultati->torsioneConsiderata = 1;

    std::vector<PuntoSez> linea;
    int ml = 0;
    const auto barre = std::span<const PuntoSez>(posFerri, static_cast<std::size_t>(*numFerri));
    const auto aree = std::span<const double>(areeFerri, static_cast<std::size_t>(*numFerri));
    if (calcCopriferro2(tipoForma, diamStaffe, copriferro, numVertici, numLati, contorno, barre, aree, ml,
                        linea) == 0 ||
        ml < 2 || static_cast<int>(linea.size()) < ml + 1) {
        t.considerata = false;
        return 1;
    }
    t.aoh = areaPoligono(ml + 1, linea.data()) * 100.0;
    t.ph = perimetroPoligono(ml + 1, linea.data()) * 10.0;
    double bw = 0.0, d = 0.0;
    completaBwD(bwTaglio, dTaglio, bw, d);
    const double b = bw * d * 100.0;
    const double vc = vTaglio >= taglio::kTaglioMinimo ? vcACI : 0.0;
    // The web carries both components of a split shear: Vu / (bw d) + V2 /
    // (bw2 d2) = V* / (bw d), as in the section limit of the shear.
    t.vu = vTaglio >= taglio::kTaglioMinimo ? vBielle : vTaglio;
    t.vc = vc;
    t.tauLim = phi * (inKNSI(vc) / b + k.kVs * radFc);
    const double tauV = inKNSI(t.vu) / b;

    const FormaSez& f = *formaSez;
    double spessore = -1.0;
    if (tipoForma == TipoForma::CircolareCava || tipoForma == TipoForma::PoligonaleCava)
        spessore = f.spessore;
    else if (tipoForma == TipoForma::RettangolareCava)
        spessore = std::min(f.spessore, f.spessore2);
    else if (tipoForma == TipoForma::Generica && cava)
        spessore = f.spesMin;
    if (t.aoh <= 0.0) {
        t.considerata = false;
        return 1;
    }
    if (spessore >= 0.0) {
        // 11.5.3.3: a thin wall takes t in place of Aoh / ph.
        t.sezionePiena = false;
        if (t.aoh / t.ph > 10.0 * spessore && spessore > 0.0) {
            t.spessore = spessore;
            t.tauT = t.tu / (1.7 * t.aoh * 10.0 * spessore);
        } else {
            t.tauT = t.tu * t.ph / (1.7 * t.aoh * t.aoh);
        }
        t.tau = tauV + t.tauT;
    } else {
        t.sezionePiena = true;
        t.tauT = t.tu * t.ph / (1.7 * t.aoh * t.aoh);
        t.tau = std::hypot(tauV, t.tauT);
    }
    if (t.tau > t.tauLim) {
        t.fallita = true;
        alTorsione = 0.0;
        return 1;
    }
    const double fyt = std::min(inMPaSI(mat.fyds), 420.0);
    const double fy = std::min(inMPaSI(mat.fyd), 420.0);
    const double at1 = phi > 0.0 && fyt > 0.0 ? t.tu / (phi * 2.0 * 0.85 * t.aoh * fyt) : 0.0;  // mm2/mm
    t.atS1 = at1 * 10.0;
    t.al = fy > 0.0 ? at1 * t.ph * (fyt / fy) * 0.01 : 0.0;
    // A section without legs takes the minimums on one leg.
    const int nl = std::max(nBracciTaglio, 1);
    const double avS = asTaglioRich;
    if (fyt > 0.0) {
        t.atS3 = (k.kS3 * radFc * bw * 100.0 / fyt - avS) / nl;
        t.atS2 = (k.kS2 * bw * 100.0 / fyt - avS) / nl;
        const double mm = massimo4(t.atS3, t.atS2, t.atS1, k.kL2 * bw * 100.0 / fyt);
        t.alMin = fy > 0.0 ? (k.kL * radFc * t.acp / fy - mm * 0.1 * t.ph * fyt / fy) * 0.01 : 0.0;
    }
    alTorsione = std::max(t.al, t.alMin);
    return 1;
}

int CalcSl::memorizzaTorsioneACI(int i) {
    RisulSez2& r = *risultati;
    const TorsioneACI& t = torsACI;
    // The combination whose torsion most exceeds its threshold governs.
    const bool governa = (r.primoTorsione != 0 && t.mt != 0.0) ||
                         (t.tu != 0.0 && r.tRifACI != 0.0 && t.tcr4 / t.tu < r.tCr4 / r.tRifACI);
    if (governa) {
        r.primoTorsione = 0;
        r.tensLimTors = t.tauLim;
        r.tensTors = t.tau;
        r.combTorsione = i + 1;
        r.tSd = t.mt;
        r.tCr4 = daKNSI(t.tcr4) * 0.1;
        r.tuRed = daKNSI(t.tuRed) * 0.1;
        r.aCp = t.acp * 0.01;
        r.pCp = t.pcp * 0.1;
        r.aOh = t.aoh * 0.01;
        r.pH = t.ph * 0.1;
        r.vUTors = t.vu;
        r.vCTors = t.vc;
        r.dTors = dTaglio;
        r.bwTors = bwTaglio;
        r.bTors = t.spessore;
        r.tRifACI = daKNSI(t.tu) * 0.1;
        r.nUTors = t.n;
        r.sezionePiena = t.sezionePiena ? 1 : 0;
        if (!t.considerata) return 1;
        if (t.fallita) {
            r.esitoTorsione = -3;
            return 1;
        }
    }
    if (t.mt == 0.0 || !t.considerata) return 1;
    if (t.fallita) {
        r.esitoTorsione = -3;
        return 1;
    }
    if (massimo3(t.atS3, t.atS2, t.atS1) > massimo3(r.atS3, r.atS2, r.asTorsione)) {
        r.asTorsione = t.atS1;
        r.aL = t.al;
        r.aLMin = t.alMin;
        r.alMin = alTorsione;
        r.atS3 = t.atS3;
        r.atS2 = t.atS2;
        r.dArmTors = dTaglio;
        r.bwArmTors = bwTaglio;
    }
    return 1;
}
