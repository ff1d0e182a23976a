/*
 * Writes the short checks of the limit-state report from the stored results (`*risultati`) and the
 * run's chosen details (`scelta`): the stirrup diameter, bottom steel against bar shearing,
 * torsion on a section without bars or neglected for the steel, the longitudinal torsion steel,
 * the American minimum torsion bar and the adopted stirrups. Each method prints nothing when its
 * check was not recorded. A failure goes out through `rigaRossa` or `marcaNegativa` with the
 * negative text. `armaturaTorsione` and `difettiBarreTorsione` report the same bar defects, one as
 * separate red lines and one as a single suffix; both rely on `areaBarreTorsioneScarsa` and the
 * arrangement in `scelta.barreTorsione`. `staffeAdottate` ends by calling `diametroTorsioneAci`.
 */
#include <algorithm>

#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// The short blocks of the limit-state part: stirrup diameter, bottom steel
// and bar shearing, longitudinal torsion steel and the adopted stirrups.

namespace {

// Keys of the report texts read through `msg` and `testoMessaggio`.
constexpr int kMsgTorsione = 20047;
constexpr int kMsgDiamStaffe = 20053;
constexpr int kMsgTranciamento = 20056;
constexpr int kMsgArmInfTaglio = 20057;
constexpr int kMsgPerimetraliNulle = 20058;
constexpr int kMsgAslTorsione = 20059;
constexpr int kMsgAreaInsufficiente = 20060;
constexpr int kMsgDistanzaEccessiva = 20061;
constexpr int kMsgBarraPerVertice = 20062;
constexpr int kMsgStaffeMm = 20063;
constexpr int kMsgStaffeNumero = 20064;
constexpr int kMsgDiamTorsioneAci = 20094;

// Values of `esitoArmTorsione`: -4 is an insufficient area, -5 an excessive bar distance, -6 a
// corner without a bar.
constexpr int kArmTorsioneInsufficiente = -4;
// `percentuale` is a whole percent, so 0.01 turns it into a fraction; 100 means the threshold is
// the whole TRcd.
constexpr double kPerCento = 0.01;
constexpr double kPercentoIntero = 100.0;
// The struts carry a torsion neglected for the steel, with its shear.
constexpr int kMsgBielleTorsioneTrascurata = 32141;
constexpr int kArmTorsioneDistanza = -5;
constexpr int kArmTorsioneVertici = -6;
// Value of `metodo` for the limit-state method.
constexpr int kMetodoStatiLimite = 1;
constexpr int kNormeItalianeFino = 69;  // codes up to this are Italian
constexpr int kNormaCirsoc = 200;
constexpr int kNormaNCh = 300;
// Pitch in mm times 0.042 (ACI) or 1/24 (CIRSOC, NCh). For example, a 200 mm pitch gives 8.40 or
// 8.33 mm, so the 10 mm minimum governs.
constexpr double kQuotaPassoAci = 0.042;
constexpr double kQuotaPassoSud = 1.0 / 24;
constexpr double kDiametroMinimoAci = 10;  // mm

// Bar number of a diameter, in the imperial or the soft-metric series chosen by the global
// `sistemaDiametri`.
int numeroDiametro(double d) {
    return sistemaDiametri == SistemaDiametri::Imperial ? numeroImperial(d) : numeroSoftMetric(d);
}

}  // namespace

using namespace RigheSl;

void OutSezRtfS::diametroStaffe(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // Only a failed check (outcome below 1) prints a line.
    if (r.esitoDiamStaffe >= 1) return;
    // In millimetres the diameter is printed with two decimals; in the other systems it is printed
    // as a bar number "#n".
    const std::string d = sistemaDiametri == SistemaDiametri::Millimetri
                              ? formattaC("%.2f mm", r.diamStaffeMin)
                              : formattaC("#%.0f", double(numeroDiametro(r.diamStaffeMin)));
    rigaRossa(f, 1, formattaC(msg(kMsgDiamStaffe).c_str(), d.c_str(), msg(kMsgNegativa).c_str()));
}

void OutSezRtfS::armaturaInferioreTranciamento(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // A zero combination means no shearing check was stored.
    if (r.combTranciamento == 0) return;
    const double vSu = forzaUtenteBase(r.vSu);
    // A passing bottom-steel check returns before the bar-shearing block. A failing one falls
    // through to it.
    if (r.conArmInfTaglio) {
        f.scrivi(2, "%s", msg(kMsgArmInfTaglio).c_str());
        if (r.esitoArmInfTaglio) {
            f.scrivi(1, "Comb. N.: %d; Vsu=%.2f %s;  Af inf=%.4f cm\xB2  > Vsu/fyd=%.4f cm\xB2",
                     r.combTranciamento, vSu, umForzaBase, r.afInf, r.afTaglioRichiesta);
            f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
            return;
        }
        f.scrivi(1, "Comb. N.: %d; Vsu=%.2f %s;  Af inf=%.4f cm\xB2  <  Vsu/fyd=%.4f cm\xB2",
                 r.combTranciamento, vSu, umForzaBase, r.afInf, r.afTaglioRichiesta);
        marcaNegativa(f, 1);
    }
    const Materiale* mat = materialeRisultati();
    // Without a material the limit prints as 0.
    const double fyd = tensioneUtenteBase(mat ? mat->fyd : 0.0);
    const double tau = tensioneUtenteBase(r.tauMaxTr);
    f.scrivi(2, "%s", msg(kMsgTranciamento).c_str());
    if (r.esitoTranciamento) {
        f.scrivi(1, "Comb. N.: %d; Vsu=%.2f %s; \xA5tmaxTr=Vsu/Af=%.4f < fyd=%.4f %s ", r.combTranciamento,
                 vSu, umForzaBase, tau, fyd, umTensione);
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(1, "Comb. N.: %d; Vsu=%.2f %s;  \xA5tmaxTr=Vsu/Af=%.4f > fyd=%.4f %s", r.combTranciamento,
                 vSu, umForzaBase, tau, fyd, umTensione);
        marcaNegativa(f, 1);
    }
}

void OutSezRtfS::torsioneSenzaFerri(FileRtf& f) {
    // The calculation fails the torsion of a section without bars before any
    // combination is stored (the torsion steel outcome says it).
    const RisulSez2& r = *risultati;
    // Prints only when the section has no bars and there is either a torsion combination or
    // outcome -4. A null `ferri` counts as no bars.
    if ((r.combTorsione == 0 && r.esitoArmTorsione != kArmTorsioneInsufficiente) || (ferri && ferri->numFerri > 0))
        return;
    f.scrivi(2, "%s", msg(kMsgTorsione).c_str());
    rigaRossa(f, 1, formattaC(msg(kMsgPerimetraliNulle).c_str(), msg(kMsgNegativa).c_str()));
}

void OutSezRtfS::torsioneTrascurata(FileRtf& f) {
    const RisulSez2::TorsioneTrascurata& t = scelta.torsioneTrascurata;
    // Only a torsion that the run neglected applies here: no torsion combination is kept, but
    // `t.comb` is set.
    if (risultati->combTorsione != 0 || t.comb == 0) return;
    // For example, 25% of TRcd = 400 gives a threshold of 0.25·400 = 100.
    const double soglia = t.percentuale * kPerCento * t.tRcd;
    f.scrivi(2, "%s", msg(kMsgTorsione).c_str());
    // Below 100% the line shows the threshold value. At 100% or more it gives TEd and TRcd and
    // states the percentage.
    if (t.percentuale < kPercentoIntero)
        f.scrivi(1,
                 "comb.: %d; TEd=%.2f %scm < %.0f%%\x95TRcd=%.2f %scm (TRcd=%.2f %scm): "
                 "torsione trascurata per le armature",
                 t.comb, forzaUtenteBase(t.tEd), umForzaBase, t.percentuale, forzaUtenteBase(soglia),
                 umForzaBase, forzaUtenteBase(t.tRcd), umForzaBase);
    else
        f.scrivi(1,
                 "comb.: %d; TEd=%.2f %scm; TRcd=%.2f %scm: "
                 "torsione trascurata per le armature (soglia %.0f%%\x95TRcd)",
                 t.comb, forzaUtenteBase(t.tEd), umForzaBase, forzaUtenteBase(t.tRcd), umForzaBase,
                 t.percentuale);
    // The threshold spares the torsion's steel, not its struts: they carry
    // it with the shear of its combination (the block below).
    if (risultati->combTaglioTorsione != 0) f.scrivi(1, "%s", msg(kMsgBielleTorsioneTrascurata).c_str());
}

std::string OutSezRtfS::testoDistanzaBarreTorsione() const {
    const RisulSez2::DisposizioneBarreTorsione& d = scelta.barreTorsione;
    // Empty when the distance holds or no bar was recorded. Callers then fall back on the generic
    // message.
    if (!d.distanzaEccessiva() || d.barra1 <= 0) return {};
    // The same bar at both ends means a single bar, and `distanza` is then the perimeter it stands
    // on.
    if (d.barra1 == d.barra2)
        return formattaC("Distanza tra le barre eccessiva: una sola barra (n. %d) lungo un perimetro di %.2f cm > %.2f cm",
                         d.barra1, d.distanza, d.limite);
    return formattaC("Distanza tra le barre eccessiva: barre n. %d e n. %d distanti %.2f cm > %.2f cm",
                     d.barra1, d.barra2, d.distanza, d.limite);
}

std::string OutSezRtfS::testoVerticiSenzaBarra() const {
    const RisulSez2::DisposizioneBarreTorsione& d = scelta.barreTorsione;
    // One missing corner prints its coordinates. Several print their count and the first corner.
    if (d.verticiSenzaBarra <= 0) return {};
    if (d.verticiSenzaBarra == 1)
        return formattaC("E' necessaria almeno una barra per vertice: nessuna barra al vertice (%.2f; %.2f) cm",
                         d.xVertice, d.yVertice);
    return formattaC("E' necessaria almeno una barra per vertice: nessuna barra in %d vertici, il primo in (%.2f; "
                     "%.2f) cm",
                     d.verticiSenzaBarra, d.xVertice, d.yVertice);
}

std::string OutSezRtfS::difettiBarreTorsione(bool conArea) const {
    const RisulSez2& r = *risultati;
    const RisulSez2::DisposizioneBarreTorsione& d = scelta.barreTorsione;
    std::string difetti;
    // Joins the defects with ", ".
    const auto aggiungi = [&difetti](const std::string& s) { difetti += (difetti.empty() ? "" : ", ") + s; };
    // The numbers are shown only when the area is below AL minimum. Outcome -4 without that gives
    // the generic text.
    if (conArea && areaBarreTorsioneScarsa())
        aggiungi(r.alPerimetrale < r.alMin
                     ? formattaC("area %.2f cm\xB2 < %.2f cm\xB2", r.alPerimetrale, r.alMin)
                     : std::string("area insufficiente"));
    // The recorded arrangement takes precedence. Without it, the outcome code alone names the
    // defect.
    if (d.distanzaEccessiva())
        aggiungi(formattaC("distanza tra le barre %.2f cm > %.2f cm", d.distanza, d.limite));
    else if (r.esitoArmTorsione == kArmTorsioneDistanza)
        aggiungi("distanza tra le barre eccessiva");
    if (d.verticiSenzaBarra > 0)
        aggiungi(d.verticiSenzaBarra == 1 ? std::string("1 vertice senza barra")
                                          : formattaC("%d vertici senza barra", d.verticiSenzaBarra));
    else if (r.esitoArmTorsione == kArmTorsioneVertici)
        aggiungi("vertici senza barra");
    // An empty result means no defect. Otherwise the text starts with "; " so it can be appended
    // to another line.
    return difetti.empty() ? difetti : "; barre longitudinali: " + difetti;
}

bool OutSezRtfS::areaBarreTorsioneScarsa() const {
    const RisulSez2& r = *risultati;
    // Without options the code is taken as DM96.
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    // Under the Italian limit states the area is checked against AL minimum
    // whatever else failed the bars first.
    return r.esitoArmTorsione == kArmTorsioneInsufficiente ||
           (r.metodo == kMetodoStatiLimite && norma <= kNormeItalianeFino &&
            r.esitoArmTorsione < kArmTorsioneInsufficiente && r.alPerimetrale < r.alMin);
}

void OutSezRtfS::armaturaTorsione(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // The torsion steel of a torsion the run kept; one neglected for the
    // steel (met only by the struts, with the shear) asks none.
    if (r.combTorsione == 0) return;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    // The required Asl is printed only under the Italian codes.
    if (norma <= kNormeItalianeFino)
        f.scrivi(1, "%s: Asl=%.2f cm\xB2", msg(kMsgAslTorsione).c_str(), r.alMin);
    const std::string neg = msg(kMsgNegativa);
    // The area, distance and corner failures are tested separately, so more than one red line can
    // appear.
    if (areaBarreTorsioneScarsa()) rigaRossa(f, 1, formattaC(testoMessaggio(kMsgAreaInsufficiente), neg.c_str()));
    // Each failure of the bars' arrangement names what failed: the bars and
    // their distance, the corner; results that did not keep them, the outcome.
    if (const std::string distanza = testoDistanzaBarreTorsione(); !distanza.empty())
        rigaRossa(f, 1, distanza + "  " + neg);
    else if (r.esitoArmTorsione == kArmTorsioneDistanza)
        rigaRossa(f, 1, formattaC(testoMessaggio(kMsgDistanzaEccessiva), neg.c_str()));
    if (const std::string vertici = testoVerticiSenzaBarra(); !vertici.empty())
        rigaRossa(f, 1, vertici + "  " + neg);
    else if (r.esitoArmTorsione == kArmTorsioneVertici)
        rigaRossa(f, 1, formattaC(testoMessaggio(kMsgBarraPerVertice), neg.c_str()));
}

// The smallest longitudinal bar of the American torsion rules, from the pitch.
void OutSezRtfS::diametroTorsioneAci(FileRtf& f, bool standard) {
    const RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    // Applies only under the American codes, with a kept torsion combination and nonzero torsion
    // stirrup steel.
    if (norma <= kSogliaNormeAmericane || r.combTorsione == 0 || r.asTorsione == 0) return;
    const bool sud = norma == kNormaCirsoc || norma == kNormaNCh;
    // A designed pitch as the job keeps it; a verified one, the largest the rules admit.
    const double passoMm =
        (scelta.progettoStaffe == 1 ? r.passoStaffeProgettato() : r.passoStaffe) * kMmPerCm;
    double t = passoMm * (sud ? kQuotaPassoSud : kQuotaPassoAci);
    const std::string testo = msg(kMsgDiamTorsioneAci);
    // With standard diameters, `t` is rounded to the nearest standard size before the 10 mm
    // minimum is applied, and the line adds the bar number.
    if (standard) {
        t = diametroStandardVicino(t);
        const double d = std::max(t, kDiametroMinimoAci);
        const int numero = numeroDiametro(t);
        if (sud)
            f.scrivi(2, "%s: d=max(%.2f/24, 10)=%.2f mm = #%d", testo.c_str(), passoMm, d, numero);
        else
            f.scrivi(2,
                     "%s: d=max(%.2f\x95"
                     "0.042, 10)=%.2f mm = #%d",
                     testo.c_str(), passoMm, d, numero);
    } else {
        // Without standard rounding the line shows the plain ratio or 10 mm, whichever is larger.
        const double d = std::max(t, kDiametroMinimoAci);
        if (sud)
            f.scrivi(2, "%s: d=max(%.2f/24, 10)=%.2f mm", testo.c_str(), passoMm, d);
        else
            f.scrivi(2,
                     "%s: d=max(%.2f\x95"
                     "0.042, 10)=%.2f mm",
                     testo.c_str(), passoMm, d);
    }
}

void OutSezRtfS::staffeAdottate(FileRtf& f) {
    const RisulSez2& r = *risultati;
    // Without reinforcement data the stirrup diameter is 0.
    const double diam = datiArma ? datiArma->diamStaffe : 0.0;
    const bool numeri = sistemaDiametri != SistemaDiametri::Millimetri;
    // The adopted line gives the pitch the job keeps and its steel.
    const double adottato = passoStaffeAdottato();
    // The adopted steel is the larger of the stored `asStaffe` and the adopted pitch's steel,
    // nBracci·100·A1/s in cm²/m. For example, 2 legs of 0.50 cm² at 20 cm give 5 cm²/m. A zero
    // pitch keeps `asStaffe`.
    const double asAdottata =
        adottato > 0 ? std::max(r.asStaffe, r.nBracci * 100.0 * areaDaDiametro(diam) / adottato) : r.asStaffe;
    // Stirrups are said adopted at the calculated pitch only when they were
    // designed; given stirrups are checked against it in every diameter system.
    if (numeri && scelta.progettoStaffe == 1) {
        // Bar-number systems with designed stirrups print the numbered message, then the torsion
        // bar with standard rounding.
        f.scrivi(2, "%s",
                 formattaC(testoMessaggio(kMsgStaffeNumero), asAdottata,
                           numeroDiametro(diametroStandardVicino(diam)), r.nBracci, adottato)
                     .c_str());
        diametroTorsioneAci(f, true);
        return;
    }
    // Millimetre systems with designed stirrups print the diameter as text and no torsion bar
    // line.
    if (scelta.progettoStaffe == 1) {
        f.scrivi(2, "%s",
                 formattaC(testoMessaggio(kMsgStaffeMm), asAdottata, testoDiametro(diam).c_str(), r.nBracci,
                           adottato)
                     .c_str());
        return;
    }
    // Given stirrups: the entered pitch is compared with the stored limit `r.passoStaffe`.
    const double inserito = datiArma ? datiArma->passoStaffe : 0.0;
    // The calculation's verdict on the given pitch.
    if (r.esitoPassoStaffe != 0) {
        f.scrivi(2, "Passo inserito %.2f <= s min=%.2f     VERIFICA POSITIVA", inserito, r.passoStaffe);
    } else {
        // The failing comparison and the negative word after it are both written in red before
        // normal text is restored.
        f.testoRosso();
        f.scrivi(2, "Passo inserito %.2f > s min=%.2f   ", inserito, r.passoStaffe);
        f.scrivi(0, "%s", msg(kMsgNegativa).c_str());
        f.testoNormale();
    }
    // Standard rounding applies only in bar-number systems.
    diametroTorsioneAci(f, numeri);
}
