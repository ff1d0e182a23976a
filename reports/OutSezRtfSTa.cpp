#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/ConfrontoStampato.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"
#include "reports/TabellaRtf.h"

// The allowable-stress part of the report: stresses, mean stress, steel
// amounts, shear, torsion, stirrups, the verdict and the stress tables. Every
// value comes from the results record, the job's material and the job.

namespace {

using namespace RigheSl;

constexpr int kMsgArmInfTaglio = 20057;
constexpr int kMsgVertici = 21384;
constexpr int kMsgBarre = 21385;
constexpr int kMsgNonTutteEseguite = 21190;

constexpr int kArmMaxSuperata = -2;
constexpr int kPilastroPocheBarre = -4;
constexpr int kPilastroDiamPiccolo = -3;
constexpr int kTaglioNonAdatta = -2;
constexpr int kTorsioneNonAdatta = -2;
constexpr int kArmTorsInsufficiente = -4;
constexpr int kArmTorsInterasse = -5;
constexpr int kArmTorsVertici = -6;
constexpr double kAfComprAssente = -1e6;
constexpr double kQuotaMaxArm = 0.04;
// The least tensile steel of beams: 0.15 % of the concrete.
constexpr double kArmMinTrave = 0.0015;
// What the least tensile steel holds, and the combination that governs it.
constexpr int kMsgArmaturaTesaMinima = 32120;
constexpr double kAstMinima = 0.0001;
constexpr double kAltezzaUtileMinima = 1.0;  // cm
// "¥tmaxTor=%.4f < ¥tTor=%.4f %s: torsione trascurata per le armature, ..."
constexpr int kMsgTorsioneTrascurataTa = 32144;
// Bent bars the rules ask for, which the allowable-stress stirrups leave out.
constexpr int kMsgPiegatiTa = 32145;
constexpr double kPercentoIntero = 100.0;

constexpr int kLarghezzaTabVertici = 50;
constexpr int kLarghezzaTabBarre = 80;

double tc(double v) {
    return tensioneUtente(v);
}
double ta(double v) {
    return tensioneUtenteBase(v);
}
double forza(double v) {
    return forzaUtenteBase(v);
}

const char* const kNegative = "*** VERIFICHE NEGATIVE ****";
// The definitions below the shear lines name the axis of the in-plane shear.
const char* const kRiferimentoComponente =
    "(Jb e Sn riferiti all'asse baricentrico ortogonale alla direzione della componente; bracci delle staffe "
    "attraversati da essa)";

struct ScrittoreTa {
    OutSezRtfS& o;
    FileRtf& f;
    RisulSez2& r;
    const Materiale* mat;
    const DatiOpzioni* opz;

    double tauC0() const { return mat ? mat->tauC0 : 0; }
    double tauC1() const { return mat ? mat->tauC1 : 0; }
    int numFerri() const { return o.ferri ? o.ferri->numFerri : 0; }
    double afTot() const {
        double a = 0;
        if (o.ferri)
            for (int i = 0; i < o.ferri->numFerri && i < int(o.ferri->aree.size()); ++i) a += o.ferri->aree[i];
        return a;
    }
    double diamStaffe() const { return o.datiArma ? o.datiArma->diamStaffe : 0; }

    void tensioni();
    void tensioneMedia();
    void armaturaLong();
    void armaturaTrave(double at);
    void armaturaPilastro(double at);
    void diametroStaffe();
    void armInfTaglio();
    void componentiTaglio();
    bool taglio();
    bool torsione();
    bool taglioTorsione();
    void armTorsione();
    void staffe();
    void piegatiNonUsati();
    void passiMassimi(double a1, int nb);
    void verdetto();
    void tabellaVertici();
    void tabellaBarre();
};

void ScrittoreTa::tensioni() {
    if (r.combFless == 0) return;
    const double cMax = o.tensCMax, cMin = o.tensCMin;
    f.scrivi(2, "Tensioni (segno positivo se di compressione). ");
    if (cMax > 0 && cMin < 0)
        f.scrivi(0, "Sezione parzializzata");
    else if (cMax > 0 && cMin > 0)
        f.scrivi(0, "Sezione tutta compressa");
    else
        f.scrivi(0, "Sezione tutta tesa");
    f.scrivi(1, "Tensione massima cls : \xA5sc = %8.4f  %s", tc(cMax), umTensione);
    if (cMin >= 0) f.scrivi(1, "Tensione minima cls : \xA5sc'= %8.4f %s", tc(cMin), umTensione);
    f.scrivi(1, "Tensione minima acciaio : \xA5sf = %8.4f %s", ta(o.tensFMin), umTensione);
    f.scrivi(1, "Tensione massima acciaio : \xA5sf'= %8.4f %s", ta(o.tensFMax), umTensione);
    if (r.esitoTensioni > 0) {
        f.scrivi(1, "Valori tutti inferiori a quelli ammissibili: VERIFICA POSITIVA");
    } else {
        f.scrivi(1, "Valori non tutti inferiori a quelli ammissibili: ");
        marcaNegativa(f, 0);
    }
}

void ScrittoreTa::tensioneMedia() {
    if (r.combTensMedia == 0) return;
    f.scrivi(2, "VERIFICA TENSIONE MEDIA (\xA5sc rid=%.4f %s)", tc(o.tensAmmCompr), umTensione);
    if (r.esitoCompCentrata > 0) {
        f.scrivi(1, "Comb. n.ro: %d; \xA5sm=%.4f %s < \xA5sc rid    VERIFICA POSITIVA", r.combTensMedia,
                 tc(r.tensMediaMax), umTensione);
    } else {
        f.scrivi(1, "Comb. n.ro: %d; \xA5sm= %.4f %s > \xA5sc rid ", r.combTensMedia, tc(r.tensMediaMax), umTensione);
        marcaNegativa(f, 0);
    }
}

void ScrittoreTa::armaturaTrave(double at) {
    const int norma = opz ? opz->norma : 0;
    const bool ntc = norma == 2 || norma == 3;
    const double area = r.areaCls;
    f.scrivi(2, "VERIFICA QUANTITA' ARMATURA LONGITUDINALE (AfTot=%.2f cm\xB2;  Acls=%.2f cm\xB2)", at, area);
    if (ntc && r.esitoArmLong == kArmMaxSuperata) {
        if (r.afTesaMax > kQuotaMaxArm * area)
            f.scrivi(1, "Armatura tesa (comb. %d): Aft=%.2f cm\xB2  >  0.04\x95" "Acls=%.2f cm\xB2", r.combAfTesaMax,
                     r.afTesaMax, kQuotaMaxArm * area);
        if (r.afComprMax != kAfComprAssente && r.afComprMax > kQuotaMaxArm * area)
            f.scrivi(1, "Armatura compressa (comb. %d): Afc=%.2f cm\xB2  > 0.04\x95" "Acls=%.2f cm\xB2", r.combAfComprMax,
                     r.afComprMax, kQuotaMaxArm * area);
        return;
    }
    // The allowable-stress calculation checks the tension reinforcement of
    // each combination that bends a tension zone into the beam against 0.15 %
    // of the concrete under every code: that of the combination that governs
    // it is written, the relation as its printed figures bear it out; the
    // block's verdict follows, once, in armaturaLong.
    const ConfrontoStampato c = confrontoMinimo(r.afTesa, kArmMinTrave * area);
    f.scrivi(1, "Armatura tesa (comb. %d): Aft=%s cm\xB2 %s 0.0015\x95" "AreaCls=%s cm\xB2", r.combAfTesa,
             c.valore.c_str(), c.relazione.c_str(), c.limite.c_str());
    f.scrivi(1, msg(kMsgArmaturaTesaMinima).c_str(), r.combAfTesa);
}

void ScrittoreTa::armaturaPilastro(double at) {
    const double area = r.areaCls;
    f.scrivi(2, "VERIFICA QUANTITA' ARMATURA LONGIT. (AfTot=%.2f cm\xB2;  Acls=%.2f cm\xB2, Nmax=%.2f %s)", at, area,
             forza(r.nCompMax), umForzaBase);
    if (r.combFless != 0) {
        const double nMin = o.tensAmmCompr != 0 ? 0.008 * r.nCompMax / o.tensAmmCompr : 0;
        f.scrivi(1, "Acls\x95" "0.003=%.2f cm\xB2; Acls\x95" "0.06=%.2f cm\xB2; 0.008\x95Nmax/\xA5sc rid=%.2f cm\xB2", 0.003 * area,
                 0.06 * area, nMin);
    }
    if (r.esitoArmLong == kPilastroPocheBarre) f.scrivi(1, "Numero barre insufficiente per il pilastro");
    if (r.esitoArmLong == kPilastroDiamPiccolo) f.scrivi(1, "Diametro barre insufficiente: \xD8 < 12 mm");
}

void ScrittoreTa::armaturaLong() {
    const double at = afTot();
    if (r.trave) {
        // The least tensile steel of a beam is a check the run makes only
        // with a moment that governs (conArmMinima); without it there is
        // nothing to say, and no verdict stands alone under another block.
        if (r.combFless == 0 || !r.conArmMinima) return;
        armaturaTrave(at);
    } else {
        armaturaPilastro(at);
    }
    if (r.esitoArmLong > 0)
        f.scrivi(1, "VERIFICHE POSITIVE");
    else
        rigaRossa(f, 1, kNegative);
}

void ScrittoreTa::diametroStaffe() {
    if (r.esitoDiamStaffe >= 1) return;
    f.scrivi(1, "ds<%.2f mm  =>  Diametro delle staffe insufficiente. ", r.diamStaffeMin);
    marcaNegativa(f, 0);
}

void ScrittoreTa::armInfTaglio() {
    if (r.combTranciamento == 0) return;
    f.scrivi(2, "%s", msg(kMsgArmInfTaglio).c_str());
    if (r.esitoTranciamento) {
        f.scrivi(1, "Comb. N.: %d; Taglio=%.2f %s; \xA5tmaxTr=Taglio/Af=%.4f %s < \xA5sf amm.", r.combTranciamento,
                 forza(r.vSu), umForzaBase, tc(r.tauMaxTr), umTensione);
        f.scrivi(1, "VERIFICA POSITIVA");
    } else {
        f.scrivi(1, "Comb. N.: %d; Taglio=%.4f %s;  \xA5tmaxTr=Taglio/Af=%.4f %s > \xA5sf amm.", r.combTranciamento,
                 forza(r.vSu), umForzaBase, tc(r.tauMaxTr), umTensione);
        marcaNegativa(f, 1);
    }
}

// A shear oblique to the neutral axis: both components, each by strips
// across its own direction with its own chords; the lines below are those of
// the worse. The other's stress is V Sn / (Jb c) = V / (c Jb / Sn).
void ScrittoreTa::componentiTaglio() {
    // The direction the component acts along, with the sense of the shear.
    const double gradi = o.direzioneComponente(r.angoloTaglio);
    if (!(r.vTaglioAltra > 0)) {
        // The only shear lies along the neutral axis: its strips run across it.
        if (r.angoloTaglio == 0) return;
        f.scrivi(1,
                 "Taglio parallelo all'asse neutro, verificato nella sua direzione (a %.2f\xB0) con le sue "
                 "corde",
                 gradi);
        f.scrivi(1, "%s", kRiferimentoComponente);
        return;
    }
    f.scrivi(1, "Taglio obliquo: due componenti, ciascuna verificata nella sua direzione con le sue corde");
    f.scrivi(1, "%s", kRiferimentoComponente);
    f.scrivi(
        1,
        "   Taglio=%.2f %s (direzione a %.2f\xB0): \xA5tmax=%.4f %s   (verifica pi\xF9 sfavorevole, sotto)",
        forza(r.vEd), umForzaBase, gradi, tc(std::fabs(r.tauMax)), umTensione);
    const double corda = r.bwTaglioAltra, leva = r.dTaglioAltra;
    const double tau = corda > 0 && leva > 0 ? r.vTaglioAltra / (corda * leva) : 0.0;
    f.scrivi(
        1,
        "   Taglio=%.2f %s (direzione ortogonale): \xA5tmax=Taglio/(c_\xA5tmax\x95Jb/Sn_\xA5tmax)=%.4f %s; "
        "c_\xA5tmax=%.2f cm; Jb/Sn_\xA5tmax=%.2f cm",
        forza(r.vTaglioAltra), umForzaBase, tc(tau), umTensione, corda, leva);
}

bool ScrittoreTa::taglio() {
    if (r.combTaglio == 0) return true;
    f.scrivi(2, "VERIFICHE TAGLIO");
    componentiTaglio();
    f.scrivi(1, "Comb. N.ro: %d; \xA5tmax=Taglio\x95Sn_\xA5tmax/(Jb\x95" "c_\xA5tmax)=%.4f %s", r.combTaglio, tc(r.tauMax),
             umTensione);
    f.scrivi(1, "     Taglio=%.2f %s; Sn_\xA5tmax=%.2f cm\xB3; c_\xA5tmax=%.2f cm ", forza(r.vEd), umForzaBase, r.sTauMax,
             r.bTauMax);
    const double hStar = r.sBaricentro != 0 ? r.inerziaTaglio / r.sBaricentro : 0;
    f.scrivi(1, "     Jb=%.2f cm^4; Sn_baric=%.2f cm\xB3; h*=Jb/Sn_baric=%.2f cm;", r.inerziaTaglio, r.sBaricentro,
             hStar);
    const double bStar = tauC0() != 0 ? std::fabs(r.tauMax) * r.bTauMax / tauC0() : 0;
    f.scrivi(1, "     \xA5" "b* =c_\xA5tmax\x95\xA5tmax/\xA5tc0=%.2f cm", bStar);
    f.scrivi(1, "Comb. N.ro: %d; Scorr=%.2f %s/m; corda=%.2f cm; tg\xD8=%.4f", r.combStaffe, forza(r.forzaStaffeMax),
             umForzaBase, r.bForzaStaffe, r.rappTensTau);
    f.scrivi(1, "con:");
    for (const char* s : {"Jb: mom. d'in. della sezione reag. risp. all'asse baric. parall. all'asse neutro;",
                          "Sn_baric: mom. statico della sezione reag. risp. all'asse baric. parall. all'a.n.;",
                          "Sn_\xA5tmax: mom. statico della parte di sezione reag. compresa tra il lembo compresso",
                          "        e la corda risp. all'asse baric. parall. all'a.n., quando si ha \xA5tmax;",
                          "c_\xA5tmax: corda intersecante la sezione quando si ha \xA5tmax;",
                          "\xA5" "b*: larghezza corrispondente a \xA5t=\xA5tc0; p. 5.3.2. D.M. 1992;",
                          "h*: braccio della coppia interna."})
        f.scrivi(1, "%s", s);
    if (r.esitoTaglio == kTaglioNonAdatta)
        rigaRossa(f, 1, formattaC("\xA5tmax > \xA5tc1=%.4f %s: *** SEZIONE NON ADATTA ***", tc(tauC1()), umTensione));
    if (r.esitoTaglio < -1) {
        rigaRossa(f, 1, "*** VERIFICHE NEGATIVE *****");
        return false;
    }
    f.scrivi(1, "\xA5tmax < \xA5tc1=%.4f %s:  VERIFICA POSITIVA", tc(tauC1()), umTensione);
    return true;
}

bool ScrittoreTa::torsione() {
    // A torsion on a section without bars: the run found no perimeter bars
    // and stopped there, with no combination of its own and no stress.
    if (numFerri() == 0 && r.esitoArmTorsione == kArmTorsInsufficiente) {
        f.scrivi(2, "VERIFICHE TORSIONE");
        f.scrivi(1, "Area ferri longitudinali perimetrali nulla ");
        marcaNegativa(f, 0);
        return true;  // the stirrups the run designed for the shear are still said
    }
    if (r.combTorsione == 0) return true;
    f.scrivi(2, "VERIFICHE TORSIONE");
    f.scrivi(1, "Comb. N.ro: %d; Mt=%.2f %sm; \xA5tmax=%.4f %s", r.combTorsione, forza(r.tSd) * kMPerCm, umForzaBase,
             tc(r.tauTors), umTensione);
    if (r.esitoTorsione == kTorsioneNonAdatta) {
        f.scrivi(1, "\xA5tmax >\xA5tc1=%.4f %s: ", tc(tauC1()), umTensione);
        rigaRossa(f, 1, "***** VERIFICA NEGATIVE *****");
        return false;
    }
    f.scrivi(1, "\xA5tmax < \xA5tc1=%.4f %s:  VERIFICA POSITIVA", tc(tauC1()), umTensione);
    f.scrivi(2, "Verifica armatura long. a torsione. Comb. N.ro:  %d; Mt=%.2f %sm; ", r.combTensAcc,
             forza(r.mtTensAcc) * kMPerCm, umForzaBase);
    f.scrivi(1, "(\xA5W=%.4f cm\xB2; p=perimetro=%.2f cm, b=%.2f cm)", r.areaTorsAcc, r.perimTors, r.bTors);
    f.scrivi(1, "Arm. long. perimetrale necessaria: AflTor= Mt\x95p/(2\x95\xA5W\x95\xA5sf amm.) =%.4f cm\xB2", r.alMin);
    f.scrivi(1, "Arm. long. perimetrale presente: AflTot=%.2f cm\xB2", r.alPerimetrale);
    f.scrivi(1, "Tensione minima da pressoflessione: \xA5sacc_pf=%.4f %s", ta(r.tensAccFless), umTensione);
    f.scrivi(1, "Tensione da torsione:  \xA5sacc_tor= Mt\x95p/(2\x95\xA5W\x95" "Afltot)=-%.4f %s", ta(r.tensAlTors), umTensione);
    // The bars' spacing and corners (said below) belong to the verdict of
    // the longitudinal steel.
    const std::string disposizione = o.difettiBarreTorsione();
    if (mat && r.tensAccTot > mat->tensAmmAcc) {
        f.scrivi(1, "|\xA5sacc_tor + \xA5sacc_pf| =%.4f %s > \xA5sf amm.%s : ", ta(r.tensAccTot), umTensione,
                 disposizione.c_str());
        marcaNegativa(f, 0);
    } else if (!disposizione.empty()) {
        f.scrivi(1, "|\xA5sacc_tor + \xA5sacc_pf| =%.4f %s < \xA5sf amm.%s : ", ta(r.tensAccTot), umTensione,
                 disposizione.c_str());
        marcaNegativa(f, 0);
    } else {
        f.scrivi(1, "|\xA5sacc_tor + \xA5sacc_pf| =%.4f %s < \xA5sf amm. :  VERIFICA POSITIVA", ta(r.tensAccTot),
                 umTensione);
    }
    return true;
}

bool ScrittoreTa::taglioTorsione() {
    if (r.combTaglioTorsione == 0) return true;
    f.scrivi(2, "VERIFICHE TAGLIO + TORSIONE");
    f.scrivi(1, "Comb. N.ro: %d; Taglio=%.2f %s; Mt=%.2f %scm", r.combTaglioTorsione, forza(r.vSdTT), umForzaBase,
             forza(r.tSdTT), umForzaBase);
    if (opz && opz->tgTorSezInt)
        f.scrivi(1, "     \xA5tmaxTg calcolata con sezione interamente reagente.");
    else
        f.scrivi(1, "     \xA5tmaxTg calcolata con sezione parzializzata.");
    f.scrivi(1, "     \xA5tmaxTg=%.4f %s; \xA5tmaxTor=%.4f %s", tc(r.tauTT), umTensione, tc(r.tauTorsTT), umTensione);
    f.scrivi(1, "     \xA5tmaxTot= \xA5tmaxTg + \xA5tmaxTor = %.4f %s", tc(r.tauTotTT), umTensione);
    // Below the material's torsion limit the calculation spared the
    // torsion's steel, not the concrete: tau tot takes it (the same test on
    // the stored stress).
    const double limite = mat ? mat->tauTorTA : 0;
    if (std::fabs(r.tauTorsTT) < limite)
        f.scrivi(1, "%s",
                 leggiMessaggio(kMsgTorsioneTrascurataTa, tc(r.tauTorsTT), tc(limite), umTensione).c_str());
    if (r.esitoTaglioTorsione == kTorsioneNonAdatta) {
        f.scrivi(1, "\xA5tmaxTot > 1.1\x95\xA5tc1=%.4f %s: *** SEZIONE NON ADATTA ***", tc(1.1 * tauC1()), umTensione);
        rigaRossa(f, 1, "***** VERIFICHE NEGATIVE *****");
        return false;
    }
    f.scrivi(1, "\xA5tmaxTot < 1.1\x95\xA5tc1=%.4f %s:  VERIFICA POSITIVA", tc(1.1 * tauC1()), umTensione);
    return true;
}

void ScrittoreTa::armTorsione() {
    // The torsion steel of a torsion the run kept; one below the material's
    // limit (met only by tau tot, with the shear) asks none.
    if (r.combTorsione == 0) return;
    f.scrivi(1, "Area ferri long. perimetrali necessaria a torsione: Asl=%.2f cm\xB2", r.alMin);
    if (o.barreTorsioneOltreAmmissibile()) {
        // The area the bars have is enough; their stress, said above, is not.
        f.scrivi(1, "Area adottata sufficiente (AflTot=%.2f cm\xB2), tensione nelle barre superiore a \xA5sf amm. ",
                 r.alPerimetrale);
        marcaNegativa(f, 0);
    } else if (r.esitoArmTorsione == kArmTorsInsufficiente) {
        f.scrivi(1, "Area adottata insufficiente ");
        marcaNegativa(f, 0);
    }
    // Each failure of the bars' arrangement names what failed (results that
    // did not keep it, the outcome alone).
    const std::string distanza = o.testoDistanzaBarreTorsione();
    if (!distanza.empty() || r.esitoArmTorsione == kArmTorsInterasse) {
        f.scrivi(1, "%s ", distanza.empty() ? "Distanza tra le barre eccessiva (> 35 cm)" : distanza.c_str());
        marcaNegativa(f, 0);
    }
    const std::string vertici = o.testoVerticiSenzaBarra();
    if (!vertici.empty() || r.esitoArmTorsione == kArmTorsVertici) {
        f.scrivi(1, "%s ", vertici.empty() ? "E' necessaria almeno una barra per vertice" : vertici.c_str());
        marcaNegativa(f, 0);
    }
}

// Bent bars asked for in the rules (alone, or with the stirrups at their
// share of the shear): the allowable-stress calculation sizes the stirrups
// alone from the whole stirrup force (Scorr, from the principal tension of
// the web), with no share of the shear for bent bars. Said, with the share
// asked, so that no one reads the stirrups as the stirrups' share.
void ScrittoreTa::piegatiNonUsati() {
    const DatiArma* a = o.datiArma;
    if (!a || a->insPiegati == 0 || a->nonArmaTg != 0) return;
    const double quota = a->insStaffe != 0 ? a->percPiegati : kPercentoIntero;
    f.scrivi(1, "%s", leggiMessaggio(kMsgPiegatiTa, quota).c_str());
}

// The largest pitches the run took (CalcTa::calcStaffe_), each written with
// the condition the run applied it under, so that the smallest of them is the
// pitch adopted below: the seismic detailing of the codes (normSism 1, 2, 7,
// or the 1996 decree's with the seismic analysis and cir65), the critical
// section (posSez 1) and the concentrated loads.
void ScrittoreTa::passiMassimi(double a1, int nb) {
    const int ns = opz ? opz->normSism : 0;
    const bool sismico =
        ns == 1 || ns == 2 || ns == 7 || (opz && opz->tipoAnalisi && opz->cir65 && ns == 0);
    const bool critica = opz && opz->posSez == 1;
    const bool carConc = opz && opz->carConc;
    const double dMin = r.diamMinLong;
    if (r.trave == 1 || r.trave == 2) {
        const bool traveVera = r.trave == 1;
        if (r.combTaglio != 0) {
            const double ast2 = tauC0() != 0 ? 0.1 * std::fabs(r.tauMax) * r.bTauMax / tauC0() : 0;
            f.scrivi(1, "Per le travi: Ast2>= 0.1 \x95 \xA5" "b* = %.2f cm\xB2/m", ast2);
            if (ast2 > kAstMinima) f.scrivi(1, "       p= 100\x95Nb\x95" "A1s/Ast2= %.2f cm", 100 * nb * a1 / ast2);
        }
        // The run takes 0.8 d only where it found an effective depth (bars).
        if (traveVera && r.hUtile > kAltezzaUtileMinima)
            f.scrivi(1, "       p= 0.8\x95h utile= 0.8\x95%.2f = %.2f cm", r.hUtile, 0.8 * r.hUtile);
        f.scrivi(1, "       p= 33.3 cm");
        if (traveVera && (critica || carConc))
            f.scrivi(1, "       p= 12\x95\xD8min= 12\x95%.2f=%.2f cm", dMin, 12 * dMin);
        if (traveVera && critica && sismico) {
            f.scrivi(1, "       p= 15 cm");
            f.scrivi(1, "       p= Hutile/4=%.2f/4=%.2f cm", r.hUtile, r.hUtile / 4);
            f.scrivi(1, "       p= 6\x95\xD8min= 6\x95%.2f=%.2f cm", dMin, 6 * dMin);
        }
    } else if (r.trave == 0) {
        const int tipo = o.formaSez ? o.formaSez->tipoForma : 0;
        const bool tondo = tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
        const double diametro = o.formaSez ? 2 * o.formaSez->base : 0;
        f.scrivi(1, "       p= 25 cm");
        f.scrivi(1, "       p= 15\x95\xD8min= 15\x95%.2f= %.2f cm", dMin, 15 * dMin);
        if (critica || carConc) f.scrivi(1, "       p= 12\x95\xD8min= 12\x95%.2f= %.2f cm", dMin, 12 * dMin);
        if (critica && sismico) {
            f.scrivi(1, "       p= 15 cm");
            limiteLatoPilastro(f, "p= ", tondo, diametro, r.lMin, 4);
            f.scrivi(1, "       p= 6\x95\xD8min= 6\x95%.2f=%.2f cm", dMin, 6 * dMin);
        } else if (sismico) {
            limiteLatoPilastro(f, "p= ", tondo, diametro, r.lMin, 2);
            f.scrivi(1, "       p= 10\x95\xD8min= 10\x95%.2f=%.2f cm", dMin, 10 * dMin);
        }
    }
}

void ScrittoreTa::staffe() {
    if (r.passoStaffe == 0) return;
    const double a1 = areaDaDiametro(diamStaffe());
    const int nb = r.nBracci;
    f.scrivi(2, "Area staffe minima e passo staffe max (bracci: Nb=%d, A1s=%.4f cm\xB2)", nb, a1);
    f.scrivi(1, "N.B. I bracci considerati sono quelli delle staffe e le legature dell'anima aventi l'angolo,");
    f.scrivi(1, "con l'asse ort. all'asse neutro, inferiore a 45 gradi");
    piegatiNonUsati();
    const double c0 = tauC0();
    const double tauMax = std::max({r.tauTotTT, r.tauMax, r.tauTors});
    if (r.tauTotTT > c0 || r.tauMax > c0 || r.tauTors > c0) {
        f.scrivi(1, "Poiche' \xA5tmax=%.4f > \xA5tc0=%.4f:", tc(tauMax), tc(c0));
        double ast = 0, astTaglio = 0;
        bool scritta = false;
        if (r.combTaglio != 0) {
            const double amm = mat ? mat->tensAmmStaffe : 0;
            astTaglio = amm != 0 ? r.forzaStaffeMax / amm : 0;
            f.scrivi(1, "Per il taglio: Ast'=Scorr/\xA5sfs amm.=%.2f cm\xB2/m", astTaglio);
            ast = astTaglio;
            scritta = true;
        }
        // The torsion steel is of one leg, each wall's: every leg of the
        // closed stirrup carries it, over the shear steel of all legs.
        const int bracciTors = std::max(nb, taglio::kBracciStaffaChiusa);
        if (r.combTorsione != 0) {
            f.scrivi(1, "Per la torsione (un braccio): Ast''=100\x95Mt/(2\x95\xA5W\x95\xA5sfs)=%.2f cm\xB2/m", r.asTorsione);
            ast = bracciTors * r.asTorsione;
            f.scrivi(1, "       per %d bracci: %d\x95" "Ast''=%.2f cm\xB2/m", bracciTors, bracciTors, ast);
            scritta = true;
        }
        if (r.combTaglio != 0 && r.combTorsione != 0) {
            ast = astTaglio + bracciTors * r.asTorsione;
            f.scrivi(1, "       Tot.:     Ast  =Ast' + %d\x95" "Ast''=%.2f + %d\x95%.2f=%.2f cm\xB2/m", bracciTors, astTaglio,
                     bracciTors, r.asTorsione, ast);
            scritta = true;
        }
        if (scritta && ast > kAstMinima)
            f.scrivi(1, "       p= 100\x95Nb\x95" "A1s/Ast= 100\x95%d\x95%.4f/%.2f= %.2f cm", nb, a1, ast, 100 * nb * a1 / ast);
    } else {
        f.scrivi(1, "Poiche' \xA5tmax=%.4f < \xA5tc0=%.4f %s si utilizza solo l'armatura minima.", tc(tauMax), tc(c0),
                 umTensione);
    }
    passiMassimi(a1, nb);
    if (r.combTorsione != 0) {
        const double ast3 = 0.15 * r.bTors;
        f.scrivi(1, "Area minima torsione   Ast3=0.15\x95" "b =%.2f cm\xB2/m", ast3);
        f.scrivi(1, "      p= 2\x95" "100\x95" "A1s/Ast3= %.2f cm", ast3 != 0 ? 200 * a1 / ast3 : 0.0);
        f.scrivi(1, "      p= 20 cm");
        f.scrivi(1, "      p= %.2f/8= %.2f cm", r.perimTors, r.perimTors / 8);
    }
    // The allowable-stress run always designs the stirrups: the pitch adopted
    // is the one the job keeps and the drawing shows, in tenths rounded down.
    const double adottato = r.passoStaffeProgettato();
    const double as = adottato > 0 ? std::max(r.asStaffe, nb * 100 * a1 / adottato) : r.asStaffe;
    f.scrivi(2, "Armatura staffe adottata: As=%.2f cm\xB2/m  =>  1 \xD8 %.0f a %d bracci ogni %.1f cm", as,
             diamStaffe(), nb, adottato);
}

void ScrittoreTa::verdetto() {
    if (o.tutteVerificate && o.nonEseguite.empty()) {
        f.testoVerde();
        f.scrivi(2, "oooooooooooooooooooo   LE VERIFICHE SONO TUTTE POSITIVE   ooooooooooooooooo");
    } else if (o.tutteVerificate) {
        f.scrivi(2, "=====================    %s    ==================", msg(kMsgNonTutteEseguite).c_str());
    } else {
        f.testoRosso();
        f.scrivi(2, "********************   LE VERIFICHE NON SONO TUTTE POSITIVE   ***************");
    }
    f.testoNormale();
}

void ScrittoreTa::tabellaVertici() {
    const int n = std::max(0, std::min<int>(o.formaSez->numVertici - 1, int(r.epsVertici.size())));
    const int righe = n + 2, colonne = 4;
    f.scrivi(1, " ");
    MatriceTesti testi = FileRtf::creaMatrice(righe, colonne);
    testi[0][0] = formattaC("%s", msg(kMsgVertici).c_str());
    testi[1] = {"Nv", "X (cm)", "Y (cm)", formattaC("\xA5sc (%s)", umTensione)};
    for (int i = 0; i < n; ++i) {
        const auto& v = o.formaSez->vertici[i];
        testi[i + 2] = {formattaC("%d", i + 1), formattaC("%.2f", v.x), formattaC("%.2f", v.y),
                        formattaC("%.2f", tc(r.epsVertici[i]))};
    }
    const std::vector<int> larghezze{10, 30, 30, 30};
    tabellaCentrata(f, testi, righe, colonne, kLarghezzaTabVertici, larghezze, "tensvert");
}

void ScrittoreTa::tabellaBarre() {
    const Ferri& fe = *o.ferri;
    const int n = std::min<int>(fe.numFerri, int(std::min(r.epsBarre.size(), fe.aree.size())));
    const int righe = n + 2, colonne = 5;
    f.scrivi(1, " ");
    MatriceTesti testi = FileRtf::creaMatrice(righe, colonne);
    testi[0][0] = formattaC("%s", msg(kMsgBarre).c_str());
    testi[1] = {"Nf", "X (cm)", "Y (cm)", "diametro(mm)", formattaC("\xA5sf (%s)", umTensione)};
    for (int i = 0; i < n; ++i) {
        const auto& p = fe.posizioni[i];
        testi[i + 2] = {formattaC("%d", i + 1), formattaC("%.2f", p.x), formattaC("%.2f", p.y),
                        formattaC("%.2f", diametroDaArea(fe.aree[i])), formattaC("%.2f", ta(r.epsBarre[i]))};
    }
    const std::vector<int> larghezze{15, 21, 21, 21, 21};
    tabellaCentrata(f, testi, righe, colonne, kLarghezzaTabBarre, larghezze, "tensbarre");
}

}  // namespace

void OutSezRtfS::outRelTa(FileRtf& f) {
    ScrittoreTa s{*this, f, *risultati, materialeRisultati(), datiOpzioni};
    s.tensioni();
    s.tensioneMedia();
    s.armaturaLong();
    interferroBarre(f);
    s.diametroStaffe();
    s.armInfTaglio();
    // A block that finds the section unfit leaves out the blocks that build
    // on it and the stirrups adopted for it, never the torsion the run
    // checked apart from the shear, nor the verdict and the tables.
    const bool taglio = s.taglio();
    const bool torsione = s.torsione() && s.taglioTorsione();
    // The longitudinal torsion bars are a check of their own: their failure
    // takes nothing from the stirrups the run designed, which are said.
    if (torsione) s.armTorsione();
    if (taglio && torsione) s.staffe();
    s.verdetto();
    const auto& parti = lavoro.impostazioni->partiRelazione;
    const int tipo = formaSez ? formaSez->tipoForma : 0;
    if (parti[ParteRelazione::TabellaVertici] && formaSez && tipo != TipoForma::Circolare &&
        tipo != TipoForma::CircolareCava)
        s.tabellaVertici();
    if (parti[ParteRelazione::TabellaBarre] && ferri && ferri->numFerri > 0) s.tabellaBarre();
}
