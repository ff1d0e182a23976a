/*
 * Writes the shear, torsion and stirrup-pitch blocks of the American family from the values the
 * calculation stored in the results. verificaTaglioAci prints the header, the components, the
 * concrete share by the formula the options select, and the steel share with its section limit.
 * Where the shear was split, that limit is also checked on both faces together.
 * verificaTorsioneAci prints the threshold and the strut check and, when torsion counts, the
 * torsion steel. passoStaffeAci combines shear and torsion steel with the minima and pitch limits.
 * completaBwD writes the completed bw and d back into the shared results, so the stirrup pitch and
 * minima use the completed values.
 */
#include <algorithm>
#include <cmath>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/FormaSez.h"
#include "model/NumeriSezione.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// Shear, torsion and stirrup design of the American family in the
// limit-state report: the values the calculation stored for the governing
// combinations, with the formula of the code. CIRSOC 201 and NCh 430 write
// the constants as fractions, ACI 318 as decimals. Lengths are printed in
// mm, areas in mm2, moments in force*mm, steel per length in mm2/mm beside
// cm2/m.

namespace {

constexpr int kMsgTaglio = 20046;
constexpr int kMsgTorsione = 20047;
constexpr int kMsgTorsioneTrascurata = 20048;
constexpr int kMsgTorsioneConsiderata = 20049;
constexpr int kMsgNuCompressione = 20050;
constexpr int kMsgNuTrazione = 20051;
constexpr int kMsgNonAdatta = 20052;
constexpr int kMsgBielle = 20065;
constexpr int kMsgDaRidimensionare = 20066;
constexpr int kMsgArmaturaStaffe = 20068;
constexpr int kMsgArmLongAddizionale = 20069;
constexpr int kMsgNonNecessaria = 20082;
constexpr int kMsgProgettoPasso = 20084;
constexpr int kMsgVerificaPasso = 32023;  // the same heading when the given pitch is verified
constexpr int kMsgBracci1 = 20085;
constexpr int kMsgBracci2 = 20086;
constexpr int kMsgBwMancante = 20087;
constexpr int kMsgDMancante = 20088;
constexpr int kMsgAreaStaffe = 20089;
constexpr int kMsgAvS = 20090;
constexpr int kMsgSoloMinima = 20091;
constexpr int kMsgBracci = 20093;

// Outcome of esitoTaglio or esitoTorsione that ends the torsion block with 0 and stops the stirrup
// design.
constexpr int kNonAdatta = -3;
constexpr int kEsitoAccettabile = -1;  // outcomes below this stop the stirrup design
constexpr double kNNullo = 0.01;       // kg: smaller axial forces count as absent
constexpr double kAreaNulla = 0.0001;  // cm2/m
constexpr double kMm2PerCm2 = 100;
constexpr double kMm2MmPerCm2M = 0.1;  // cm2/m -> mm2/mm
constexpr double kPerMm = 10;          // force*cm -> force*mm
// Largest pitches in cm: 40 under CIRSOC 201, 60 under the other codes. Both are halved when Vs
// exceeds the threshold.
constexpr double kPassoMassimoCirsoc = 40;
constexpr double kPassoMassimo = 60;
// Factor on (fc')½·bw·d; when Vs exceeds that product the pitch limits drop from d/2 to d/4 and
// the largest pitch is halved.
constexpr double kSogliaDimezzamento = 0.33;
constexpr double kPassoTorsione = 30;  // cm
constexpr double kParteTorsione = 8;   // s <= ph / 8

// True for the two codes that write their constants as fractions; every scegli call keys on it.
bool sud(int norma) {
    return norma == kNormaCIRSOC201 || norma == kNormaNCh430;
}

// Returns the fraction text when frazioni is true, otherwise the decimal text.
const char* scegli(bool frazioni, const char* frazione, const char* decimale) {
    return frazioni ? frazione : decimale;
}

}  // namespace

using namespace RigheSl;

// Without options the norm defaults to ACI 318-08, so the decimal forms are used. The fct term
// appears in the header only when the material has a specified value. The three helper calls must
// follow the header in this order, because each appends lines to the same block.
int OutSezRtfS::verificaTaglioAci(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaACI318_08;
    const bool s = sud(norma);
    const std::string titolo = msg(kMsgTaglio);
    const double fck = tensioneUtenteBase(mat ? mat->fck : 0.0);
    const double radFc = tensioneUtenteBase(r.radFc);
    if (mat && mat->fctSpecificato)
        f.scrivi(2, "%s (fc'=%.2f %s, (fc')\xBD =%.2f %s, fct =%.2f %s, \xA5l=%.4f)", titolo.c_str(), fck,
                 umTensione, radFc, umTensione, tensioneUtenteBase(mat->fctd), umTensione, r.lambdaCls);
    else
        f.scrivi(2, "%s (fc'=%.2f %s, (fc')\xBD =%.2f %s, \xA5l=%.4f)", titolo.c_str(), fck, umTensione, radFc,
                 umTensione, r.lambdaCls);
    f.scrivi(1, "comb.: %d; Vu=%.2f %s; d=%.2f mm; bw=%.2f mm; h=%.2f mm; \xA5rw=%.4g", r.combTaglio,
             forzaUtenteBase(r.vEd), umForzaBase, r.dTaglio * kMmPerCm, r.bw * kMmPerCm, r.hTaglio * kMmPerCm,
             r.rhoL);
    componentiTaglio(f);
    calcestruzzoTaglioAci(f, s);
    acciaioTaglioAci(f, s);
    return 1;
}

// The concrete share Vc by the formula the calculation used.
void OutSezRtfS::calcestruzzoTaglioAci(FileRtf& f, bool s) {
    const RisulSez2& r = *risultati;
    const double nu = r.nUTaglio;  // tension positive
    // The printed Nu is negated so that compression reads positive, while the tests below use the
    // stored sign, tension positive.
    const double nuUtente = forzaUtenteBase(-nu);
    // The moment is converted from force·cm to force·mm and the area from cm² to mm², matching the
    // mm units of the formulas.
    const double mu = forzaUtenteBase(r.mUTaglio) * kPerMm;
    const double ag = r.areaCls * kMm2PerCm2;
    const double vc = forzaUtenteBase(r.vResCls);
    const char* uf = umForzaBase;
    // Shared by the detailed and the simple paths, since tension uses the same formula in both. A
    // negative Vc is shown and then stated as zero.
    const auto trazione = [&] {
        f.scrivi(1, "%s: Nu=%.2f %s;  Ag=%.2f mm\xB2", msg(kMsgNuTrazione).c_str(), nuUtente, uf, ag);
        f.scrivi(1,
                 scegli(s,
                        "Vc= \xA5l\x95(1+ 0.30\x95Nu/Ag)\x95(fc')\xBD\x95"
                        "bw\x95"
                        "d/6=%.2f %s.",
                        "Vc= 0.17\x95\xA5l\x95(1+ 0.29\x95Nu/Ag)\x95(fc')\xBD\x95"
                        "bw\x95"
                        "d=%.2f %s."),
                 forzaUtenteBase(r.vCAlt), uf);
        if (r.vCAlt < 0) f.scrivi(1, "Vc<0    =>   Vc=0");
    };
    // With formGenCorte the detailed formulas, with Mu and Mm, are written; otherwise the
    // simplified ones.
    const bool dettagliate = datiOpzioni && datiOpzioni->formGenCorte;
    if (dettagliate) {
        // The three bands leave a gap: an Nu of exactly ±0.01 fails all three tests, so no Vc line
        // is written. The simple path below has the same gap.
        if (std::fabs(nu) < kNNullo) {
            f.scrivi(1, "Nu=%.2f %s;  Mu=%.2f %s\x95mm", nuUtente, uf, mu, uf);
            f.scrivi(1,
                     scegli(s,
                            "Vc=min( \xA5l\x95(fc')\xBD + 120\x95\xA5rw\x95Vu\x95" "d/Mu)\x95" "bw\x95"
                            "d/7,  0.30\x95(fc')\xBD\x95" "bw\x95" "d ) =%.2f %s.",
                            "Vc=min( \xA5l\x95" "0.16\x95(fc')\xBD + 17\x95\xA5rw\x95Vu\x95" "d/Mu)\x95" "bw\x95"
                            "d,  0.29\x95(fc')\xBD\x95" "bw\x95" "d ) =%.2f %s."),
                     vc, uf);
        } else if (nu > kNNullo) {
            trazione();
        } else if (nu < -kNNullo) {
            f.scrivi(1, "%s: Nu=%.2f %s;  Mu=%.2f %s\x95mm;  Ag=%.2f mm\xB2", msg(kMsgNuCompressione).c_str(),
                     nuUtente, uf, mu, uf, ag);
            const double mm = forzaUtenteBase(r.mMTaglio) * kPerMm;
            const double vc1 = forzaUtenteBase(r.vC1);
            // The sign of Mm picks the formula. With Mm below zero the stored Vc1 is written as Vc
            // directly.
            if (r.mMTaglio >= 0) {
                f.scrivi(1, "Mm=Mu-Nu\x95(4\x95h-d)/8=%.2f %s\x95mm. > 0", mm, uf);
                f.scrivi(1,
                         scegli(s,
                                "Vc= (\xA5l\x95(fc')\xBD + 120\x95\xA5rw\x95Vu\x95" "d/Mm)\x95" "bw\x95"
                                "d/7 =%.2f %s.",
                                "Vc= (0.16\x95\xA5l\x95(fc')\xBD + 17\x95\xA5rw\x95Vu\x95" "d/Mm)\x95" "bw\x95"
                                "d =%.2f %s."),
                         forzaUtenteBase(r.vCAlt), uf);
                // The formula value above Vc1 is capped at Vc1; otherwise only the comparison is
                // printed.
                if (r.vCAlt > r.vC1)
                    f.scrivi(1,
                             scegli(s,
                                    "Vc > Vc1=0.3\x95\xA5l\x95(fc')\xBD\x95" "bw\x95"
                                    "d\x95(1+0.3\x95Nu/Ag)\xBD=%.2f %s.   => Vc=Vc1",
                                    "Vc > Vc1=0.29\x95\xA5l\x95(fc')\xBD\x95" "bw\x95"
                                    "d\x95(1+0.29\x95Nu/Ag)\xBD=%.2f %s.   => Vc=Vc1"),
                             vc1, uf);
                else
                    f.scrivi(1,
                             scegli(s,
                                    "Vc < 0.3\x95\xA5l\x95(fc')\xBD\x95" "bw\x95"
                                    "d\x95(1+0.3\x95Nu/Ag)\xBD=%.2f %s.",
                                    "Vc < 0.29\x95\xA5l\x95(fc')\xBD\x95" "bw\x95"
                                    "d\x95(1+0.29\x95Nu/Ag)\xBD=%.2f %s."),
                             vc1, uf);
            } else {
                f.scrivi(1, "Mm=Mu-Nu\x95(4\x95h-d)/8=%.2f %s\x95mm. < 0", mm, uf);
                // The coefficients of the code the calculation took Vc1 by.
                f.scrivi(1,
                         scegli(s, "Vc=0.3\x95\xA5l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.3\x95Nu/Ag)\xBD=%.2f %s.",
                                "Vc=0.29\x95\xA5l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.29\x95Nu/Ag)\xBD=%.2f %s."),
                         vc1, uf);
            }
        }
        // Returns so that the simplified formulas below are not written as well.
        return;
    }
    if (nu > kNNullo) {
        trazione();
    } else if (nu < -kNNullo) {
        f.scrivi(1, "%s: Nu=%.2f %s;  Ag=%.2f mm\xB2", msg(kMsgNuCompressione).c_str(), nuUtente, uf, ag);
        f.scrivi(1,
                 scegli(s,
                        "Vc= \xA5l\x95(1+ Nu/(14\x95" "Ag))\x95(fc')\xBD\x95" "bw\x95" "d/6=%.2f %s.",
                        "Vc= 0.17\x95\xA5l\x95(1+ Nu/(14\x95" "Ag))\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s."),
                 vc, uf);
    } else if (std::fabs(nu) < kNNullo) {
        f.scrivi(1,
                 scegli(s, "Vc= \xA5l\x95(fc')\xBD\x95" "bw\x95" "d/6=%.2f %s.",
                        "Vc= \xA5l\x95" "0.17\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s."),
                 vc, uf);
    }
}

// The steel share Vs, its limit and the shear steel per length.
void OutSezRtfS::acciaioTaglioAci(FileRtf& f, bool s) {
    // Handles three cases: a shear that needs steel (vu ≠ 0, vs > 0), a shear the concrete carries
    // (vu ≠ 0, vs ≤ 0), and no shear at all.
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const char* uf = umForzaBase;
    const double vu = r.vEd, vs = r.vS, vsMax = r.vSMax;
    if (vu != 0 && vs > 0) {
        // A check that failed the section limit stored no stirrups: its Vs alone.
        if (vs > vsMax || r.combStaffe == 0) {
            f.scrivi(1, "Vs=Vu/\xD8-Vc=%.2f %s", forzaUtenteBase(vs), uf);
        } else {
            const double fyt = mat ? mat->fyds : 0.0;
            f.scrivi(1, "Vu > \xD8\x95Vc  - %s (Comb. n.ro %d) (fyt=%.2f %s)", msg(kMsgAreaStaffe).c_str(),
                     r.combStaffe, tensioneUtenteBase(fyt), umTensione);
            f.scrivi(1, "Vs=Vu/\xD8-Vc=%.2f %s;  d=%.2f mm; bw=%.2f mm", forzaUtenteBase(vs), uf,
                     r.dStaffe * kMmPerCm, r.bwStaffe * kMmPerCm);
        }
        if (vs > vsMax) {
            f.scrivi(1,
                     scegli(s, "Vs  >  (2/3)\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s    =>  **** %s ****",
                            "Vs  >  0.66\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s    =>  *****  %s  *****"),
                     forzaUtente(vsMax), uf, msg(kMsgNonAdatta).c_str());
            marcaNegativa(f, 1);
        } else {
            const double fyt = mat ? mat->fyds : 0.0;
            // Av/s = Vs·100/(d·fyt), taken as 0 when d or fyt is not positive. For example, Vs =
            // 10000, d = 50 and fyt = 4000 give 5 cm²/m, printed also as 0.5 mm²/mm.
            const double avS = r.dStaffe > 0 && fyt > 0 ? vs * 100 / (r.dStaffe * fyt) : 0.0;
            f.scrivi(1,
                     scegli(s, "Vs  <  (2/3)\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s    =>   %s ",
                            "Vs  <  0.66\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s    =>   %s "),
                     forzaUtente(vsMax), uf, msg(kMsgPositiva).c_str());
            // When the joint check on both faces fails, the Av/s line and the unverified-stirrup
            // line are left out.
            if (!bielleComuniAci(f, s)) return;
            f.scrivi(1, "%s", leggiMessaggio(kMsgAvS, avS * kMm2MmPerCm2M, avS).c_str());
            // The stirrups of that steel were never designed nor checked.
            if (taglio::armaturaTaglioNonVerificata(r))
                rigaArmaturaTaglioNonVerificata(f, r, scelta.progettoStaffe == 1,
                                                formattaC("Av/s=%.2f cm\xB2/m (comb. n.ro %d)", avS, r.combStaffe));
        }
    } else if (vu != 0) {
        // Half of phi·Vc, with phi taken from the material's shear-torsion factor, or 0 without a
        // material. Above it only the minimum steel is asked for; below it none.
        const double meta = r.vResCls * (mat ? mat->phiTaglioTorsione : 0.0) * 0.5;
        if (vu > meta)
            f.scrivi(1, "Vu > \xD8\x95Vc/2=%.2f %s  &  Vu < \xD8\x95Vc   =>  (Av/s)=0  %s", forzaUtente(meta), uf,
                     msg(kMsgSoloMinima).c_str());
        else
            f.scrivi(1, "Vu  <  \xD8\x95Vc/2=%.2f %s    =>   (Av/s)=0  %s  ", forzaUtente(meta), uf,
                     msg(kMsgNonNecessaria).c_str());
        bielleComuniAci(f, s);
    } else {
        // With no shear, the stored armTaglioNonNec decides between the "not necessary" and
        // "minimum only" messages.
        f.scrivi(1, "Vu=0   =>  (Av/s)=0.0f cm\xB2/m  %s",
                 msg(r.armTaglioNonNec ? kMsgNonNecessaria : kMsgSoloMinima).c_str());
    }
}

// The section limit of 11.4.7.9 taken by both components of a split shear
// (their stresses added, as in (11-18)): V* = Vu + V2 (bw d) / (bw2 d2)
// against this face's phi (Vc + Vs,max), written as V* / phi - Vc <=
// Vs,max; true when it holds or when the shear has one component.
bool OutSezRtfS::bielleComuniAci(FileRtf& f, bool s) {
    // Returns false only when the joint limit fails; its callers use that to stop writing the
    // shear steel.
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const double phi = mat ? mat->phiTaglioTorsione : 0.0;
    // Results without the limit (none was computed) have no joint check to show.
    if (!(r.vTaglioAltra > 0) || !(phi > 0) || !(r.vSMax > 0)) return true;
    // Prints the V* line first, with lengths converted by kMmPerCm, so the comparison below refers
    // to it.
    rigaTaglioSulleBielle(f, "Vu", kMmPerCm);
    // For example, V* = 150, phi = 0.75 and Vc = 120 give Vs* = 200 − 120 = 80. Against Vs,max =
    // 100 this holds.
    const double vsStella = r.taglioSulleBielle() / phi - r.vResCls;
    const bool regge = vsStella <= r.vSMax;
    const std::string riga =
        formattaC(scegli(s, "Vs*=V*/\xD8-Vc=%.2f %s  %s  (2/3)\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s    =>  ",
                         "Vs*=V*/\xD8-Vc=%.2f %s  %s  0.66\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s    =>  "),
                  forzaUtenteBase(vsStella), umForzaBase, regge ? "<" : ">", forzaUtenteBase(r.vSMax), umForzaBase);
    if (regge) {
        f.scrivi(1, "%s %s", riga.c_str(), msg(kMsgPositiva).c_str());
        return true;
    }
    // The failing line is written in red with the not-adequate message and then marked negative.
    rigaRossa(f, 1, formattaC("%s*****  %s  *****", riga.c_str(), msg(kMsgNonAdatta).c_str()));
    marcaNegativa(f, 1);
    return false;
}

// Returns 0 only when the struts fail (kNonAdatta). When the torsion is neglected or fully checked
// it returns 1. With redistribution the reduced Tu red is shown and compared instead of Tu.
int OutSezRtfS::verificaTorsioneAci(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaACI318_08;
    const bool s = sud(norma);
    const char* uf = umForzaBase;
    f.scrivi(2, "%s (fc'=%.2f %s, (fc')\xBD =%.2f %s, \xA5l=%.4f, %s: NL=%d)", msg(kMsgTorsione).c_str(),
             tensioneUtenteBase(mat ? mat->fck : 0.0), umTensione, tensioneUtenteBase(r.radFc), umTensione,
             r.lambdaCls, msg(kMsgBracci).c_str(), r.nBracci);

    // Torsion is converted from force·cm to force·mm, like every moment in these formulas.
    const double tu = forzaUtenteBase(r.tSd) * kPerMm;
    const bool ridistribuzione = datiOpzioni && datiOpzioni->redisTors;
    // A significant Nu selects the threshold and reduced-torque forms that carry the axial-force
    // root; otherwise the plain Acp²/Pcp forms are used.
    const bool conNu = std::fabs(r.nUTors) >= kNNullo;
    if (ridistribuzione) {
        const char* formato =
            conNu ? scegli(s,
                           "comb.: %d; Tu=%.2f %s\x95mm;  Tu red=(1/3)\x95\xD8\x95\xA5l\x95(fc')\xBD\x95"
                           "(Acp\xB2/Pcp)\x95(1+3\x95Nu/(Ag\x95\xA5l\x95(fc')\xBD))\xBD=%.2f %s\x95mm",
                           "comb.: %d; Tu=%.2f %s\x95mm;  Tu red=0.33\x95\xD8\x95\xA5l\x95(fc')\xBD\x95"
                           "(Acp\xB2/Pcp)\x95(1+Nu/(0.33\x95" "Ag\x95\xA5l\x95(fc')\xBD))\xBD=%.2f %s\x95mm")
                  : scegli(s,
                           "comb.: %d; Tu=%.2f %s\x95mm;  Tu red=(1/3)\x95\xD8\x95\xA5l\x95(fc')\xBD\x95"
                           "Acp\xB2/Pcp=%.2f %s\x95mm;",
                           "comb.: %d; Tu=%.2f %s\x95mm;  Tu red=0.33\x95\xD8\x95\xA5l\x95(fc')\xBD\x95"
                           "Acp\xB2/Pcp=%.2f %s\x95mm;");
        f.scrivi(1, formato, r.combTorsione, tu, uf, forzaUtenteBase(r.tuRed) * kPerMm, uf);
    } else {
        f.scrivi(1, "comb.: %d; Tu=%.2f %s\x95mm;", r.combTorsione, tu, uf);
    }
    // Nu as the formulas read it, positive in compression.
    f.scrivi(1, "Nu=%.2f %s; Acp=%.2f mm\xB2; Pcp=%.2f mm; Ag=%.2f mm\xB2", forzaUtenteBase(-r.nUTors), uf,
             r.aCp * kMm2PerCm2, r.pCp * kMmPerCm, r.areaCls * kMm2PerCm2);
    const char* soglia =
        conNu ? scegli(s,
                       "Tcr/4=(1/12)\x95\xD8\x95\xA5l\x95(fc')\xBD\x95(Acp\xB2/Pcp)\x95"
                       "(1+3\x95Nu/(Ag\x95\xA5l\x95(fc')\xBD))\xBD=%.2f %s\x95mm",
                       "Tcr/4=0.083\x95\xD8\x95\xA5l\x95(fc')\xBD\x95(Acp\xB2/Pcp)\x95"
                       "(1+Nu/(0.33\x95" "Ag\x95\xA5l\x95(fc')\xBD))\xBD=%.2f %s\x95mm")
              : scegli(s, "Tcr/4=(1/12)\x95\xD8\x95\xA5l\x95(fc')\xBD\x95" "Acp\xB2/Pcp=%.2f %s\x95mm;",
                       "Tcr/4=0.083\x95\xD8\x95\xA5l\x95(fc')\xBD\x95" "Acp\xB2/Pcp=%.2f %s\x95mm;");
    f.scrivi(1, soglia, forzaUtenteBase(r.tCr4) * kPerMm, uf);
    // torsioneConsiderata comes from the calculation; the Tu and Tcr/4 values above are only
    // printed, never compared here.
    if (!r.torsioneConsiderata) {
        f.scrivi(1, ridistribuzione ? "Tu red < Tcr/4  =>  %s" : "Tu < Tcr/4  =>  %s",
                 msg(kMsgTorsioneTrascurata).c_str());
        return 1;
    }
    f.scrivi(1, ridistribuzione ? "Tu red > Tcr/4  =>  %s" : "Tu > Tcr/4  =>  %s",
             msg(kMsgTorsioneConsiderata).c_str());

    // The strut-limit coefficient, as a fraction or a decimal according to the code.
    const char* k = scegli(s, "(2/3)", "0.66");
    f.scrivi(1, "(Vu=%.2f %s; bw=%.2f mm; d=%.2f mm; Aoh=%.2f mm\xB2; ph=%.2f mm, Vc=%.2f %s",
             forzaUtenteBase(r.vUTors), uf, r.bwTors * kMmPerCm, r.dTors * kMmPerCm, r.aOh * kMm2PerCm2,
             r.pH * kMmPerCm, forzaUtenteBase(r.vCTors), uf);
    // The wall thickness t continues the same line only when it was stored non-zero; otherwise the
    // bracket is just closed.
    if (r.bTors != 0)
        f.scrivi(0, ";  t=%.2f mm)", r.bTors * kMmPerCm);
    else
        f.scrivi(0, ")");
    // Of a split shear Vu is the one on the web, V* (said where the shear was split).
    if (r.vTaglioAltra > 0) f.scrivi(1, "%s", notaTaglioSulleBielle("Vu").c_str());

    // The wall thickness t stands in for Aoh / ph in a thin wall: tau_t = Tu / (1.7 Aoh t).
    const bool piena = r.sezionePiena == 1, conT = r.bTors != 0;
    if (r.esitoTorsione == kNonAdatta) {
        // A solid section takes the root of the summed squares. A hollow section takes the plain
        // sum, with t when it is stored and with ph/Aoh² otherwise.
        const char* formato =
            piena ? "( (Vu/(bw\x95" "d))\xB2 + (Tu\x95ph/(1.7\x95" "Aoh\xB2))\xB2 )\xBD=%.2f   >  \xD8 \x95"
                    "(Vc/(bw\x95" "d) + %s\x95(f'c)\xBD)=%.2f"
            : conT ? " Vu/(bw\x95" "d) + Tu/(1.7\x95t\x95" "Aoh)=%.2f  >  \xD8 \x95(Vc/(bw\x95" "d) + %s\x95(f'c)\xBD)=%.2f"
                   : " Vu/(bw\x95" "d) + Tu\x95ph/(1.7\x95" "Aoh\xB2)=%.2f   >  \xD8 \x95(Vc/(bw\x95"
                     "d) + %s\x95(f'c)\xBD)=%.2f";
        f.scrivi(1, formato, r.tensTors, k, r.tensLimTors);
        rigaRossa(f, 1,
                  formattaC("%s   %s - %s", msg(kMsgBielle).c_str(), msg(kMsgNegativa).c_str(),
                            msg(kMsgDaRidimensionare).c_str()));
        return 0;
    }
    const char* formato =
        piena ? "( (Vu/(bw\x95" "d))\xB2 + (Tu\x95ph/(1.7\x95" "Aoh\xB2))\xB2 )\xBD=%.2f %s   <  \xD8 \x95"
                "(Vc/(bw\x95" "d) + %s\x95(f'c)\xBD)=%.2f %s"
        : conT ? " Vu/(bw\x95" "d) + Tu/(1.7\x95t\x95" "Aoh)=%.2f %s  <  \xD8 \x95(Vc/(bw\x95"
                 "d) + %s\x95(f'c)\xBD)=%.2f %s"
               : " Vu/(bw\x95" "d) + Tu\x95ph/(1.7\x95" "Aoh\xB2)=%.2f %s  <  \xD8 \x95(Vc/(bw\x95"
                 "d) + %s\x95(f'c)\xBD)=%.2f %s";
    f.scrivi(1, formato, tensioneUtenteBase(daMPaSI(r.tensTors)), umTensione, k,
             tensioneUtenteBase(daMPaSI(r.tensLimTors)), umTensione);
    f.scrivi(1, "%s   %s", msg(kMsgBielle).c_str(), msg(kMsgPositiva).c_str());
    f.scrivi(1, "%s", msg(kMsgArmaturaStaffe).c_str());
    // Torsion steel is written only after the struts pass.
    armaturaTorsioneAci(f, s);
    return 1;
}

// The torsion stirrups and the additional longitudinal steel.
void OutSezRtfS::armaturaTorsioneAci(FileRtf& f, bool s) {
    const RisulSez2& r = *risultati;
    const bool ridistribuzione = datiOpzioni && datiOpzioni->redisTors;
    // Converts cm²/m to mm²/mm; for example, 2.5 cm²/m prints as 0.250 mm²/mm.
    const double q = kMm2MmPerCm2M;
    f.scrivi(1,
             ridistribuzione ? "(At/s)'=Tu red/(2\x95\xD8\x95" "Aoh\x95" "0.85\x95" "fyt\x95" "cot(45\xB0))=%.3f "
                               "mm\xB2/mm= %.2f cm\xB2/m"
                             : "(At/s)'=Tu/(2\x95\xD8\x95" "Aoh\x95" "0.85\x95" "fyt\x95" "cot(45\xB0))=%.3f "
                               "mm\xB2/mm=%.2f cm\xB2/m",
             r.asTorsione * q, r.asTorsione);
    f.scrivi(1,
             scegli(s, "(At/s)''= ( 0.33\x95" "bw/fyt - Av/s)/NL=%.3f mm\xB2/mm=%.2f cm\xB2/m",
                    "(At/s)''= ( 0.35\x95" "bw/fyt - Av/s)/NL=%.3f mm\xB2/mm=%.2f cm\xB2/m"),
             r.atS2 * q, r.atS2);
    f.scrivi(1, "(At/s)'''= ( %s\x95(f'c)\xBD\x95" "bw/fyt - Av/s)/NL=%.3f mm\xB2/mm=%.2f cm\xB2/m",
             scegli(s, "(1/16)", "0.062"), r.atS3 * q, r.atS3);
    // The governing At/s is the largest of the three; the additional longitudinal steel lines
    // follow it.
    const double at = massimo3(r.asTorsione, r.atS2, r.atS3);
    f.scrivi(1, "(At/s)=max((At/s)', (At/s)'', (At/s)''')=%.3f mm\xB2/mm=%.2f cm\xB2/m", at * q, at);
    f.scrivi(1, "%s", msg(kMsgArmLongAddizionale).c_str());
    f.scrivi(1, "Al=(At/s)'\x95(fyt/fy)\x95ph\x95" "cot\xB2(45\xB0)=%.2f mm\xB2=%.2f cm\xB2", r.aL * kMm2PerCm2,
             r.aL);
    f.scrivi(1,
             "Al,min=%s\x95(f'c)\xBD\x95" "Acp/fy - max(At/s, %s\x95" "bw/fyt)\x95ph\x95" "fyt/fy=%.2f mm\xB2=%.2f "
             "cm\xB2",
             scegli(s, "(5/12)", "0.42"), scegli(s, "(1/6)", "0.175"), r.aLMin * kMm2PerCm2, r.aLMin);
}

// The web width and depth of the stirrup design, completed as the
// calculation completed them.
void OutSezRtfS::completaBwD(FileRtf& f) {
    // Without a section shape bwStaffe and dStaffe stay as stored. Otherwise the completed values
    // replace them in the results, and the notes say when bw or d had to be taken from the shape.
    RisulSez2& r = *risultati;
    if (!formaSez) return;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaACI318_08;
    const LarghezzaAltezzaACI c = completaBwDACI(formaSez->tipoForma, formaSez->base, formaSez->altezza,
                                                 r.hUtile, norma, r.bwStaffe, r.dStaffe);
    if (c.bwRiserva) f.scrivi(1, "%s", msg(kMsgBwMancante).c_str());
    if (c.dRiserva) f.scrivi(1, "%s", msg(kMsgDMancante).c_str());
    r.bwStaffe = c.bw;
    r.dStaffe = c.d;
}

int OutSezRtfS::passoStaffeAci(FileRtf& f) {
    RisulSez2& r = *risultati;
    // No pitch is designed once shear or torsion is not adequate; the method returns 0.
    if (r.esitoTaglio == kNonAdatta || r.esitoTorsione == kNonAdatta) return 0;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaACI318_08;
    const bool s = sud(norma);
    const bool torsione = r.combTorsione != 0 && r.asTorsione != 0 && r.torsioneConsiderata;
    // Shear steel counts unless the calculation marked it as not necessary.
    const bool taglio = r.armTaglioNonNec == 0;
    // As the calculation: a failure of the longitudinal torsion bars takes
    // nothing from the stirrups.
    const bool necessario = (taglio || torsione) && r.esitoTaglio >= kEsitoAccettabile &&
                            r.esitoTorsione >= kEsitoAccettabile &&
                            r.esitoTaglioTorsione >= kEsitoAccettabile;
    // A beam that needs no stirrups writes nothing, while a column goes on to print its tie
    // limits.
    if (r.trave != 0 && !necessario) return 0;
    const double diamStaffe = datiArma ? datiArma->diamStaffe : 0.0;
    // a1s is one leg's area in cm², from the stirrup diameter in mm. It is printed in mm² and
    // enters the pitch as NL·a1s.
    const double a1s = areaDaDiametro(diamStaffe);
    const int nl = r.nBracci;
    // Designed stirrups, or the pitch the user gave checked against the same limits.
    const int titolo = scelta.progettoStaffe == 1 ? kMsgProgettoPasso : kMsgVerificaPasso;
    f.scrivi(2, "%s", leggiMessaggio(titolo, nl, a1s * kMm2PerCm2).c_str());
    f.scrivi(1, "%s", msg(kMsgBracci1).c_str());
    f.scrivi(1, "%s", msg(kMsgBracci2).c_str());
    // This must run before the limits below, which read bwStaffe and dStaffe from the results it
    // updates.
    completaBwD(f);

    // The steel and pitch limits of the shear and torsion stirrups; a column
    // that needs neither takes only its tie limits, as the calculation did.
    if (necessario) {
        // Av/s enters only when a shear combination exists and shear steel is needed; torsion uses
        // the largest of its three stored At/s values.
        const double av = r.combTaglio != 0 && taglio ? r.avS : 0.0;
        const double at = r.combTorsione != 0 ? massimo3(r.atS3, r.atS2, r.asTorsione) : 0.0;
        const double fyt = inMPaSI(mat ? mat->fyds : 0.0);
        const double radFc = inMPaSI(r.radFc);
        const double bwMm = r.bwStaffe * kMmPerCm;
        // For example, with the ACI coefficients, radFc 5, bw 300 and fyt 420 give m1 =
        // 5·0.62·300/420 ≈ 2.214 and m2 = 300·3.5/420 = 2.5. Both are 0 when fyt is not positive.
        const double m1 = fyt > 0 ? radFc * (s ? 0.625 : 0.62) * bwMm / fyt : 0.0;
        const double m2 = fyt > 0 ? bwMm * (s ? 3.3 : 3.5) / fyt : 0.0;
        // With NL = 2, At/s = 0.5 and Av/s = 1.2 the demand is 2.2, so the minimum 2.5 governs.
        const double a = massimo3(nl * at + av, m1, m2);
        const double q = kMm2MmPerCm2M;
        const char* formato = nullptr;
        double primo = 0;
        const char* passo = nullptr;
        // The first form is shear only, the second torsion only, and the last both together; each
        // names its own pitch line.
        if (at == 0 && taglio) {
            formato = scegli(s,
                             "Avs=max((Av/s), (fc')\xBD\x95" "bw/(16\x95" "fyt), 0.33\x95" "bw/fyt)=max(%.3f,%.3f,%.3f)"
                             "=%.3f mm\xB2/mm= %.2f cm\xB2/m",
                             "Avs=max((Av/s), 0.062\x95(fc')\xBD\x95" "bw/fyt, 0.35\x95" "bw/fyt)=max(%.3f,%.3f,%.3f)"
                             "=%.3f mm\xB2/mm=%.2f cm\xB2/m");
            primo = av * q;
            passo = "       s= 100\x95NL\x95" "A1s/Avs= %.2f cm";
        } else if (!taglio) {
            formato = scegli(s,
                             "Ats=max((At/s)\x95NL, (fc')\xBD\x95" "bw/(16\x95" "fyt), 0.33\x95"
                             "bw/fyt)=max(%.3f,%.3f,%.3f)=%.3f mm\xB2/mm=%.2f cm\xB2/m",
                             "Ats=max((At/s)\x95NL, 0.062\x95(fc')\xBD\x95" "bw/fyt, 0.35\x95"
                             "bw/fyt)=max(%.3f,%.3f,%.3f)=%.3f mm\xB2/mm=%.2f cm\xB2/m");
            primo = at * nl * q;
            passo = "       s= 100\x95NL\x95" "A1s/Ats= %.2f cm";
        } else {
            formato = scegli(s,
                             "(Avs+Ats)=max((Av/s)+(At/s)\x95NL, (fc')\xBD\x95" "bw/(16\x95" "fyt), 0.33\x95"
                             "bw/fyt)=max(%.3f,%.3f,%.3f)=%.3f mm\xB2/mm=%.2f cm\xB2/m",
                             "(Avs+Ats)=max((Av/s)+(At/s)\x95NL, 0.062\x95(fc')\xBD\x95" "bw/fyt, 0.35\x95"
                             "bw/fyt)=max(%.3f,%.3f,%.3f)=%.3f mm\xB2/mm=%.2f cm\xB2/m");
            primo = (av + at * nl) * q;
            passo = "       s= 100\x95NL\x95" "A1s/(Avs+Ats)= %.2f cm";
        }
        f.scrivi(1, formato, primo, m1 * q, m2 * q, a * q, a);
        // The pitch is written only for a required area above the near-zero limit, which also
        // keeps the division finite. For example, a1s = 0.785, NL = 2 and a = 2.5 give s = 62.8
        // cm.
        if (a > kAreaNulla) f.scrivi(1, passo, a1s * nl * 100 / a);

        if (taglio) {
            double smax = norma == kNormaCIRSOC201 ? kPassoMassimoCirsoc : kPassoMassimo;
            double d = r.dStaffe;
            // A depth under 1 cm counts as unknown, and the useful height is used instead.
            if (d < 1) d = r.hUtile;
            const double v33 = r.radFc * kSogliaDimezzamento * r.bwStaffe * d;
            // Of a split shear the shallower face's depth, as the calculation took it.
            const double dPasso = r.dPassoStaffe(d);
            // Above the threshold the limit becomes d/4 and the largest pitch is halved, for
            // example from 60 to 30 cm.
            if (r.vS > v33) {
                smax /= 2;
                f.scrivi(1, "       s<= d/4= %.2f/4 = %.2f cm    (Vs>0.33\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s)",
                         dPasso, dPasso / 4, forzaUtenteBase(v33), umForzaBase);
            } else {
                f.scrivi(1, "       s<= d/2= %.2f/2 = %.2f cm    (Vs<0.33\x95(fc')\xBD\x95" "bw\x95" "d=%.2f %s)",
                         dPasso, dPasso / 2, forzaUtenteBase(v33), umForzaBase);
            }
            f.scrivi(1, "       s<= %.2f cm", smax);
        }
        if (torsione) {
            // Torsion adds ph/8 and the fixed 30 cm to the shear limits rather than replacing
            // them.
            f.scrivi(1, "       s<= ph/8=%.2f cm", r.pH / kParteTorsione);
            f.scrivi(1, "       s<= %.0f cm", kPassoTorsione);
        }
    }
    // Columns add the tie limits. The bar-diameter multiple is 12 under CIRSOC 201 and 16
    // otherwise, then 48 stirrup diameters, converted from mm to cm.
    if (r.trave == 0) {
        if (norma == kNormaCIRSOC201)
            f.scrivi(1, "       s<= 12\x95" "db=12\x95%.2f=%.2f cm", r.diamMinLong, 12 * r.diamMinLong);
        else
            f.scrivi(1, "       s<= 16\x95" "db=16\x95%.2f=%.2f cm", r.diamMinLong, 16 * r.diamMinLong);
        const double dbs = diamStaffe * kCmPerMm;
        f.scrivi(1, scegli(s, "       s<= 48\x95" "dbe=48\x95%.2f=%.2f cm", "       s<= 48\x95" "dbs=48\x95%.2f=%.2f cm"),
                 dbs, 48 * dbs);
        const int tipo = formaSez ? formaSez->tipoForma : 0;
        // Circular sections take the stored base as R; others take the least stored side Lmin.
        if (tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava)
            f.scrivi(1, "       s<= R =%.2f cm", formaSez->base);
        else
            f.scrivi(1, "       s<= Lmin=%.2f cm", r.lMin);
    }
    return 1;
}
