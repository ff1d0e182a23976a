/*
 * Writes the longitudinal-steel limit-state blocks of the American family into an RTF report from
 * the results the calculation left in the RisulSez2 behind risultati. The blocks cover the strains
 * and reduction factor, the acting and resisting actions with their safety factor, the largest
 * axial load, the net tensile strain and the column or beam reinforcement limits. Each method
 * writes its lines through FileRtf::scrivi and the shared helpers pulled in by the
 * using-directive, and returns 1. verificaFlessioneAci can overwrite r.nR, so any block that reads
 * the results after it sees that value.
 */
#include <algorithm>
#include <cmath>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "reports/ConfrontoStampato.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// The limit-state blocks of the American family on the longitudinal steel:
// axial force and bending of the governing combination, the largest axial
// load, the net tensile strain and the reinforcement limits.

namespace {

// Message numbers passed to testoMessaggio, msg or leggiMessaggio for the fixed texts of these
// blocks.
constexpr int kMsgEpsCls = 20033;
constexpr int kMsgEpsAccMax = 20034;
constexpr int kMsgEpsAccMin = 20035;
constexpr int kMsgRiduzione = 20036;
constexpr int kMsgSollecitanti = 20037;
constexpr int kMsgResistenti = 20038;
constexpr int kMsgNCostante = 21392;
constexpr int kMsgEccCostante = 21393;
constexpr int kMsgPuntoBase = 21394;
constexpr double kValoreSignificativo = 0.01;  // smaller actions count as absent
constexpr double kPuNullo = 0.1;               // below this Pn is printed as Pu
constexpr int kMsgFattoreCompressione = 20097;
constexpr int kMsgElementiInflessi = 20096;
constexpr int kMsgArmLongitudinale = 20095;
constexpr int kMsgArmTesa = 20098;
// "Armatura longitudinale assente".
constexpr int kMsgArmaturaAssente = 21187;
constexpr int kMsgNumeroBarre = 20099;
constexpr int kMsgDiametroBarre = 20100;
constexpr int kSpirale = 1;
constexpr double kQuotaPu = 0.10;        // Pu < 0.10 fc' Ag: members in bending
constexpr double kQuotaAstMin = 0.01;    // column steel between 1 % and 8 % of Ag
constexpr double kQuotaAstMax = 0.08;
// Relative to Ag, so the allowance grows with the section; for Ag = 900 cm² it is 9e-10 cm².
constexpr double kTolleranzaAg = 1e-12;
// Values of r.esitoArmLong that get their own explanatory line before the negative mark.
constexpr int kBarreInsufficienti = -4;
constexpr int kDiametroInsufficiente = -3;
constexpr double kDiametroMinimoPilastro = 12;  // mm
constexpr double kMm2PerCm2 = 100;

}  // namespace

using namespace RigheSl;

// Prints the strains negated and the reduction factor phi that calcPhi derives from the largest
// steel strain, then the acting and resisting actions. It then picks one ratio line from which
// actions are significant. For example, with mnCostante set, nS = 0.005, nR = 0.008, mxiS = 2 and
// both My values at 0, conN is false, momenti and conMx are true and conMy is false, so the
// Mxin/Mxiu ratio is written.
int OutSezRtfS::verificaFlessioneAci(FileRtf& f) {
    RisulSez2& r = *risultati;
    const char* mmmm = "mm/mm";
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgEpsCls), -tensCMin, mmmm).c_str());
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgEpsAccMax), -tensFMax, mmmm).c_str());
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgEpsAccMin), -tensFMin, mmmm).c_str());
    const Materiale* mat = materialeRisultati();
    // Without options the calculation option passed to calcPhi is 0; without a material phi is
    // printed as 0.
    const int spirale = datiOpzioni ? datiOpzioni->opzioneCalcolo : 0;
    const double phi = mat ? mat->calcPhi(tensFMax, spirale) : 0.0;
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgRiduzione), -tensFMax, phi).c_str());

    f.scrivi(2, "%s", formattaC(testoMessaggio(kMsgSollecitanti), umForzaBase, umForzaBase).c_str());
    f.scrivi(1, "Pu=%.2f; Mxiu=%.2f; Myiu=%.2f; Vxiu=%.2f; Vyiu=%.2f", forzaUtenteBase(-r.nS),
             momentoUtente(-r.mxiS), momentoUtente(r.myiS), forzaUtenteBase(r.txiS), forzaUtenteBase(r.tyiS));
    f.scrivi(2, "%s", formattaC(testoMessaggio(kMsgResistenti), umForzaBase, umForzaBase).c_str());
    // Only on the constant-N path: a Pu under 0.1 makes the resisting axial force equal to the
    // acting one. This is written into the shared results, not just printed.
    if (!r.mnCostante && std::fabs(r.nS) < kPuNullo) r.nR = r.nS;
    f.scrivi(1, "Pn=%.2f; Mxin=%.2f; Myin=%.2f", forzaUtenteBase(-r.nR), momentoUtente(-r.mxiR),
             momentoUtente(r.myiR));

    // A pair counts when either the acting or the resisting values reach the threshold, so a
    // resisting moment alone still selects the moment formulas.
    const bool momenti = lunghezzaAzioni(r.mxiS, r.myiS) >= kValoreSignificativo ||
                         lunghezzaAzioni(r.mxiR, r.myiR) >= kValoreSignificativo;
    const bool conN = std::fabs(r.nS) >= kValoreSignificativo || std::fabs(r.nR) >= kValoreSignificativo;
    const bool conMx = std::fabs(r.mxiS) >= kValoreSignificativo || std::fabs(r.mxiR) >= kValoreSignificativo;
    const bool conMy = std::fabs(r.myiS) >= kValoreSignificativo || std::fabs(r.myiR) >= kValoreSignificativo;
    const double fs = r.fattSicurezza;
    if (r.mnCostante) {
        const std::string t = msg(kMsgEccCostante);
        if (momenti && conN) {
            // The moments are scaled by kMPerCm before entering one length with the axial force,
            // so both terms are in one unit.
            f.scrivi(2, "Rn=(Pn\xB2+Mxin\xB2+Myin\xB2)\xBD=%.2f; Su=(Pu\xB2+Mxiu\xB2+Myiu\xB2)\xBD=%.2f",
                     forzaUtenteBase(lunghezzaAzioni(r.mxiR * kMPerCm, r.myiR * kMPerCm, r.nR)),
                     forzaUtenteBase(lunghezzaAzioni(r.mxiS * kMPerCm, r.myiS * kMPerCm, r.nS)));
            f.scrivi(1, "%s: (\xD8\x95Rn)/Su = %.4f", t.c_str(), fs);
        } else if (momenti && conMx && conMy) {
            f.scrivi(2, "Mn=((Mxin\xB2+Myin\xB2)\xBD=%.2f %sm; Mu=(Mxiu\xB2+Myiu\xB2)\xBD=%.2f %sm",
                     momentoUtente(lunghezzaAzioni(r.mxiR, r.myiR)), umForzaBase,
                     momentoUtente(lunghezzaAzioni(r.mxiS, r.myiS)), umForzaBase);
            f.scrivi(1, "%s: (\xD8\x95Mn)/Mu = %.4f", t.c_str(), fs);
        } else if (momenti && conMx) {
            f.scrivi(2, "%s: (\xD8\x95Mxin)/Mxiu = %.4f", t.c_str(), fs);
        } else if (momenti) {
            f.scrivi(2, "%s: (\xD8\x95Myin)/Myiu = %.4f", t.c_str(), fs);
        } else {
            f.scrivi(2, "%s: (\xD8\x95Pn)/Pu = %.4f", t.c_str(), fs);
        }
    } else {
        // Pn is held constant, so the moments are measured from the base point (mxi0, myi0) of
        // that Pn rather than from the origin.
        const std::string t = msg(kMsgNCostante);
        if (momenti) {
            f.scrivi(2, "Mxi0=%.2f, Myi0=%.2f - %s Pn=cost.", momentoUtente(-r.mxi0), momentoUtente(r.myi0),
                     msg(kMsgPuntoBase).c_str());
            f.scrivi(1,
                     "Mn=((Mxin-Mxi0)\xB2+(Myin-Myi0)\xB2)\xBD=%.2f %sm;  "
                     "Mu=((Mxiu-Mxi0)\xB2+(Myiu-Myi0)\xB2)\xBD=%.2f "
                     "%sm",
                     momentoUtente(lunghezzaAzioni(r.mxiR - r.mxi0, r.myiR - r.myi0)), umForzaBase,
                     momentoUtente(lunghezzaAzioni(r.mxiS - r.mxi0, r.myiS - r.myi0)), umForzaBase);
            f.scrivi(1, "%s: (\xD8\x95Mn)/Mu = %.4f", t.c_str(), fs);
        } else {
            f.scrivi(2, "%s: (\xD8\x95Pn)/Pu = %.4f", t.c_str(), fs);
        }
    }
    // chiusuraFattore closes the block with the same fs that the ratio line printed.
    chiusuraFattore(f, fs);
    return 1;
}

// Prints the largest-axial-load check of combination combNMax. phi and the formula text follow the
// spiral option: 0.85 with spirals, 0.80 with ties. Both are only shown; phiPn is the stored nRd.
// The axial factor is printed and closed only when it is below the flexural safety factor, that
// is, only when it governs.
int OutSezRtfS::verificaNMaxAci(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const bool spirale = datiOpzioni && datiOpzioni->opzioneCalcolo == kSpirale;
    const double phi = mat ? (spirale ? mat->phiSpirale : mat->phiStaffe) : 0.0;
    const std::string formula = spirale ? "0.85\x95\xD8\x95[0.85\x95" "fc'\x95(Ag-Ast) + Ast\x95" "fy]"
                                        : "0.80\x95\xD8\x95[0.85\x95" "fc'\x95(Ag-Ast) + Ast\x95" "fy]";
    const std::string phiTesto = formattaC("%.2f", phi);
    double ast = 0;
    // Both bounds are checked, so a bar count larger than the area list sums only the areas
    // present. Without ferri, Ast is 0.
    if (ferri)
        for (int i = 0; i < ferri->numFerri && i < int(ferri->aree.size()); ++i) ast += ferri->aree[i];
    f.scrivi(1, "Comb. n.ro: %d; \xD8=%s; Ag=%.2f cm\xB2, Ast=%.2f cm\xB2, fc'=%.2f %s; fy=%.2f %s", r.combNMax,
             phiTesto.c_str(), r.areaCls, ast, tensioneUtente(mat ? mat->fck : 0.0), umTensione,
             tensioneUtenteBase(mat ? mat->fyd : 0.0), umTensione);
    // Pu of the combination, compression positive, in the user's units.
    const double pu = nCombUtente(r.combNMax);
    // nRd is stored with compression negative; the minus sign prints it positive, like pu.
    const double phiPn = forzaUtenteBase(-r.nRd);
    // The outcome is the stored esitoNMax; pu and phiPn are only printed, never compared here.
    if (r.esitoNMax > 0) {
        f.scrivi(1, "Pu=%.2f  <  \xD8\x95Pn,max=%s=%.2f %s   =>  %s", pu, formula.c_str(), phiPn, umForzaBase,
                 msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(1, "Pu=%.2f  >  \xD8\x95Pn,max=%s=%.2f %s   => ", pu, formula.c_str(), phiPn, umForzaBase);
        marcaNegativa(f, 0);
    }
    const double fattore = fattoreAssialeAci(phiPn, pu);
    if (fattore < r.fattSicurezza) {
        f.scrivi(2, "%s : (\xD8\x95Pn)/Pu= %7.4f", msg(kMsgFattoreCompressione).c_str(), fattore);
        chiusuraFattore(f, fattore);
    }
    return 1;
}

// Nothing is written when the calculation kept no steel strain. Otherwise the bending-member
// threshold 0.10·fc'·Ag is printed; for example, fck 25 and Ag 900 give 2250 before unit
// conversion. The stored esitoEpsT then picks the ">" or "<" line.
int OutSezRtfS::verificaEpsTAci(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (!r.conDeformAcciaio) return 1;
    const Materiale* mat = materialeRisultati();
    f.scrivi(2, "%s Pu<0.10\x95" "fc'\x95" "Ag=%.2f %s", msg(kMsgElementiInflessi).c_str(),
             forzaUtenteBase(kQuotaPu * (mat ? mat->fck : 0.0) * r.areaCls), umForzaBase);
    const double pu = nCombUtente(r.combEpsT);
    if (r.esitoEpsT) {
        f.scrivi(1, "Comb. nro %d;  Pu=%.2f %s;   \xA5" "et=-\xA5" "ef=%.5f > 0.004 mm/mm", r.combEpsT, pu,
                 umForzaBase, r.epsTMax);
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(1, "Comb. nro %d;  Pu=%.2f %s;   \xA5" "et=-\xA5" "ef=%.5f < 0.004 mm/mm", r.combEpsT, pu,
                 umForzaBase, r.epsTMax);
        marcaNegativa(f, 1);
    }
    return 1;
}

// Columns (trave == 0) are checked against 1 % and 8 % of Ag and the bar-count and diameter
// outcomes. Beams are checked against the least tensile steel of their governing combination. ast
// is in cm² and is passed in by the caller.
int OutSezRtfS::verificaArmaturaAci(FileRtf& f, double ast) {
    const RisulSez2& r = *risultati;
    const std::string titolo = msg(kMsgArmLongitudinale);
    if (r.trave == 0) {
        const double ag = r.areaCls;
        f.scrivi(2, "%s (Ast=%.2f cm\xB2;  Ag=%.2f cm\xB2)", titolo.c_str(), ast, ag);
        // The percentage lines appear only when a bending combination exists; the outcome lines
        // below are written in any case.
        if (r.combFless != 0) {
            // A steel area at a limit counts as within it, whatever the rounding of the product.
            const double minimo = kQuotaAstMin * ag, massimo = kQuotaAstMax * ag, tolleranza = kTolleranzaAg * ag;
            // With Ag = 900 the minimum is 9 cm². A product that rounds to 8.9999999999999 still
            // passes, because the tolerance subtracts 9e-10.
            if (ast >= minimo - tolleranza)
                f.scrivi(1, "Ast > Ast,min=Ag\x95" "0.01=%.2f cm\xB2", minimo);
            else
                f.scrivi(1, "Ast < Ast,min=Ag\x95" "0.01=%.2f cm\xB2", minimo);
            // The leading semicolon and the 0 make this limit continue the minimum line.
            if (ast > massimo + tolleranza)
                f.scrivi(0, ";    Ast > Ast,max=Ag\x95" "0.08=%.2f cm\xB2", massimo);
            else
                f.scrivi(0, ";    Ast < Ast,max=Ag\x95" "0.08=%.2f cm\xB2", massimo);
        }
        if (r.esitoArmLong == kBarreInsufficienti) f.scrivi(1, "%s", msg(kMsgNumeroBarre).c_str());
        if (r.esitoArmLong == kDiametroInsufficiente)
            f.scrivi(1, "%s: \xD8 < %.2f mm", msg(kMsgDiametroBarre).c_str(), kDiametroMinimoPilastro);
        // Positive outcomes print the positive message; zero and every negative code are marked
        // negative.
        if (r.esitoArmLong > 0)
            f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
        else
            marcaNegativa(f, 1);
        return 1;
    }
    if (r.combFless == 0) return 1;
    // The negated test also sends a NaN area to the missing-steel branch.
    if (!(ast > 0.0)) {
        // A beam without bars has no tensile steel: the requirement cannot
        // even be measured without a bar depth.
        f.scrivi(2, "%s (Ast=%.2f cm\xB2;  Ag=%.2f cm\xB2)", titolo.c_str(), ast, r.areaCls);
        rigaRossa(f, 1, msg(kMsgArmaturaAssente));
        marcaNegativa(f, 1);
        return 1;
    }
    // Only a combination that bends a tension zone into the beam is held to
    // the least steel; the one of the least reinforcement to requirement is written.
    if (!r.conArmMinima) return 1;
    f.scrivi(2, "%s (bw=%.2f mm; d=%.2f mm)", titolo.c_str(), r.bt * kMmPerCm, r.dUtile * kMmPerCm);
    const double amin = std::max(r.afMinTesa1, r.afMinTesa2);
    // Both areas are converted from cm² to mm² before confrontoMinimo builds the value, relation
    // and limit strings. The required area is the larger of the two stored minima.
    const ConfrontoStampato c = confrontoMinimo(r.afTesaGov * kMm2PerCm2, amin * kMm2PerCm2);
    f.scrivi(1,
             "%s (comb. %d): As=%s mm\xB2 %s max(0.25\x95(fc')\xBD\x95" "bw\x95" "d/fy, 1.4\x95" "bw\x95"
             "d/fy)=%s mm\xB2",
             msg(kMsgArmTesa).c_str(), r.combAfTesa, c.valore.c_str(), c.relazione.c_str(), c.limite.c_str());
    // Only the outcome -1 is marked negative in the beam branch; any other value prints the
    // positive message.
    if (r.esitoArmLong == -1)
        marcaNegativa(f, 1);
    else
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    return 1;
}
