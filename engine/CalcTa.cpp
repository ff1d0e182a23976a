/*
 * Runs the allowable-stress checks of one section over every load combination of its set. The
 * constructor sizes the work buffers, finds the concrete area, reverses N so compression is
 * positive and sets the reduced allowable stresses. verifiche resets the results and sums the bar
 * area, then walks the combinations. Each combination with N or a moment gets its stress plane
 * from calcTensioni, and its ratios to the allowable stresses decide through tensioniCombinazione
 * whether memorizzaCombinazione stores it as governing; shear and torsion are checked after that.
 * tensVertici, tensFerri and coeffPiano belong to whichever combination was solved last, so
 * storing or reading them must come right after that solve; the steel and stirrup checks run once
 * the loop ends.
 */
#include "engine/CalcTa.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "model/LarghezzaSezione.h"

namespace {

// Message key given to errore, with the 1-based combination number, when verifiche stops because a
// combination cannot be solved.
constexpr int kChiaveEquilibrioImpossibile = 20157;
// Values that stand for a zero allowable stress of the material (kg/cm2).
constexpr double kTensAmmClsPredefinita = 60.0;
constexpr double kTensAmmAccPredefinita = 1000.0;
// Reduction of the allowable concrete stress by the material's option.
constexpr double kRiduzione30 = 0.7;
constexpr double kRiduzione10 = 0.9;
// Centred compression: factor and the transverse dimension from which it is full.
constexpr double kCompCentrata = 0.7;
constexpr double kDimTrPiena = 25.0;
constexpr double kRiduzioneDimTr = 0.03;
// Sentinel for the running extremes: verifiche starts afTesa at +kIniziale and tensMediaMax at
// -kIniziale, and sets either back to 0 if no combination replaced it.
constexpr double kIniziale = 1e6;
// Actions below this size (kg, kg*cm) count as none.
constexpr double kAzioneMinima = 1.0;
// Steel ratios of beams and columns.
constexpr double kArmMinTrave = 0.0015;
// Column ratios used by verifArmaLongPilas: 0.3 % to 6 % of the concrete area, or 1 % to 4 % in
// the seismic case.
constexpr double kArmMinPilastro = 0.003;
constexpr double kArmMaxPilastro = 0.06;
constexpr double kArmMinPilastroSismico = 0.01;
constexpr double kArmMaxPilastroSismico = 0.04;
// Least steel of a column as a share of the area needed to carry its largest N at the reduced
// centred-compression stress.
constexpr double kQuotaCompressione = 0.008;
constexpr double kDiamMinPilastro = 12.0;  // mm
constexpr int kBarreMinTondo = 6;
constexpr int kBarreMinPilastro = 4;
constexpr double kRapportoStaffeBarre = 0.25;
constexpr double kAreaTotaleMinima = 0.1;
// A stress within this (kg/cm2) at an outline point is no tension.
constexpr double kTensioneNulla = 1e-6;
// A bar within this of the axis through the centroid (cm) lies on neither side.
constexpr double kDistanzaAsseBaricentrico = 1e-6;

}  // namespace

CalcTa::CalcTa(const ParametriCalcComm& base, DatiSoll* s)
    : CalcComm(base), soll(s) {
    progettoStaffe = 1;
    Materiale& m = *materiale;
    // A negative vertex count is treated as no outline, so the buffers are sized zero rather than
    // wrapping to a huge size.
    const auto nv = static_cast<std::size_t>(std::max(numVertici, 0));
    xPuntiAsse.assign(kMaxIncroci, 0.0);
    yPuntiAsse.assign(kMaxIncroci, 0.0);
    tensVertici.assign(nv, 0.0);
    tensFerri.assign(kMaxFerri, 0.0);
    verticiRuotati.assign(nv + kMaxIncroci, PuntoSez{});
    ferriRuotati.assign(kMaxFerri, PuntoSez{});
    tauStrisce.assign(kMaxStrisce, 0.0);
    forzaStaffeStrisce.assign(kMaxStrisce, 0.0);
    puntiTors.assign(nv, PuntoSez{});

    double areaContorno = 0.0;
    calcAreaBaricentro(vertici, numVertici, areaContorno, xBaricentro, yBaricentro);
    // Without an explicit G, G = E / (2(1 + poisson)); for example E 300000 and poisson 0.2 give
    // 125000.
    moduloG = m.GDiverso != 0 ? m.G : m.E * 0.5 / (m.poisson + 1.0);
    RisulSez2& r = *risultati;
    // For round shapes base is the radius. Hollow example: base 20 and spessore 5 give pi·(400 −
    // 225) ≈ 549.8 cm2.
    if (tipoForma == TipoForma::Circolare) {
        r.areaCls = std::numbers::pi * formaSez->base * formaSez->base;
    } else if (tipoForma == TipoForma::CircolareCava) {
        const double ri = formaSez->base - formaSez->spessore;
        r.areaCls = std::numbers::pi * (formaSez->base * formaSez->base - ri * ri);
    } else {
        r.areaCls = areaPoligono(numVertici, vertici);
    }
    // Flips the sign of N in the shared load set itself, so a second CalcTa built on the same
    // DatiSoll would flip it back.
    for (int j = 0; j < soll->numComb; ++j) soll->n[static_cast<std::size_t>(j)] *= -1.0;

    // ridTens 0 gives no reduction, 1 gives 0.7 and any other value gives 0.9. For example 85 with
    // option 1 gives 59.5.
    const double rid = m.ridTens == 0 ? 1.0 : m.ridTens == 1 ? kRiduzione30 : kRiduzione10;
    tensAmmClsRid = m.tensAmmCls * rid;
    if (tensAmmClsRid == 0.0) tensAmmClsRid = kTensAmmClsPredefinita;
    // These defaults are written into the material itself, so they persist for later users of the
    // same object.
    if (m.tensAmmAcc == 0.0) m.tensAmmAcc = kTensAmmAccPredefinita;
    if (m.tensAmmStaffe == 0.0) m.tensAmmStaffe = kTensAmmAccPredefinita;
    // Below a transverse dimension of 25 the factor drops by 3 % per cm: dimTr 20 gives 0.7·(1 −
    // 0.15) = 0.595.
    coeffCompCentrata = m.dimTr >= kDimTrPiena
                            ? kCompCentrata
                            : kCompCentrata * (1.0 - kRiduzioneDimTr * (kDimTrPiena - m.dimTr));
}

int CalcTa::numeroFerri() const {
    // A missing count means no bars. The clamp keeps every loop inside the buffers sized
    // kMaxFerri.
    return numFerri != nullptr ? std::clamp(*numFerri, 0, kMaxFerri) : 0;
}

std::span<const PuntoSez> CalcTa::contorno() const {
    return {vertici, static_cast<std::size_t>(std::max(numVertici, 0))};
}

std::span<const PuntoSez> CalcTa::barre() const {
    return {posFerri, static_cast<std::size_t>(numeroFerri())};
}

std::span<const double> CalcTa::aree() const {
    return {areeFerri, static_cast<std::size_t>(numeroFerri())};
}

// The plane coefficients, reacting properties and axis crossings are copied even when the solve
// fails. Only a solved plane updates the vertex and bar stresses; bar stresses are scaled by coeN
// to the steel.
int CalcTa::calcTensioni(int modo, double n, double mx, double my) {
    const int nv = std::max(numVertici, 0);
    if (nv < 1) return -1;
    const double coeN = materiale->coeN;
    const bool risolto = risolviPianoTensioni(modo, n, mx, my, contorno(), barre(), aree(), coeN,
                                              kMaxSoluzioniPiano, kTolleranzaPiano, piano);
    coeffPiano = piano.coeff;
    const CaratReagente& c = piano.carat;
    caratReag = {c.area, c.Sx, c.Sy, c.Jx, c.Jy, c.Jxy};
    // Crossings beyond kMaxIncroci are dropped to fit the fixed buffers.
    nPuntiAsse = std::min<int>(static_cast<int>(piano.incroci.size()), kMaxIncroci);
    for (int i = 0; i < nPuntiAsse; ++i) {
        xPuntiAsse[static_cast<std::size_t>(i)] = piano.incroci[static_cast<std::size_t>(i)].x;
        yPuntiAsse[static_cast<std::size_t>(i)] = piano.incroci[static_cast<std::size_t>(i)].y;
    }
    if (!risolto) return -1;
    for (int i = 0; i < nv; ++i)
        tensVertici[static_cast<std::size_t>(i)] = tensionePiano(coeffPiano, vertici[i].x, vertici[i].y);
    const int nf = numeroFerri();
    for (int k = 0; k < nf; ++k)
        tensFerri[static_cast<std::size_t>(k)] =
            coeN * tensionePiano(coeffPiano, posFerri[k].x, posFerri[k].y);
    return 1;
}

double CalcTa::areaOmogeneizzata() const {
    // Relies on areaFerriTot already summed by verifiche. Example: Ac 900, coeN 15 and As 12 give
    // 1080 cm2.
    return risultati->areaCls + materiale->coeN * areaFerriTot;
}

double CalcTa::areaFerriTesi(const std::vector<double>& tensioni) const {
    const int nf = std::min<int>(numeroFerri(), static_cast<int>(tensioni.size()));
    double a = 0.0;
    for (int k = 0; k < nf; ++k)
        if (!(tensioni[static_cast<std::size_t>(k)] >= 0.0)) a += areeFerri[k];
    return a;
}

// Copies the state of the last calcTensioni, so it is only meaningful for the combination j just
// solved. combFless is stored 1-based.
void CalcTa::memorizzaCombinazione(int j) {
    RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(j);
    r.combFless = j + 1;
    r.nS = soll->n[k];
    r.mxiS = soll->mx[k];
    r.myiS = soll->my[k];
    r.txiS = soll->conTaglio ? soll->tx[k] : 0.0;
    r.tyiS = soll->conTaglio ? soll->ty[k] : 0.0;
    r.nPuntiAsse = nPuntiAsse;
    r.xPuntiAsse.assign(xPuntiAsse.begin(), xPuntiAsse.begin() + nPuntiAsse);
    r.yPuntiAsse.assign(yPuntiAsse.begin(), yPuntiAsse.begin() + nPuntiAsse);
    r.coeffPiano = coeffPiano;
    r.numVerticiTens = std::max(numVertici, 0);
    r.epsVertici = tensVertici;
    r.afTesaGov = 0.0;
    const int nf = numeroFerri();
    r.numFerriTens = nf;
    r.epsBarre.assign(tensFerri.begin(), tensFerri.begin() + nf);
    for (int i = 0; i < nf; ++i)
        if (!(tensFerri[static_cast<std::size_t>(i)] >= 0.0)) r.afTesaGov += areeFerri[i];
    r.caratReagente = caratReag;
}

// Rotates the outline and bars by angolo about the outline centroid, overwriting the rotated
// buffers, and measures from the top of the outline to the lowest bar. With no bars the depth is
// 0.
double CalcTa::altezzaUtile(double angolo) {
    const int nf = numeroFerri();
    if (nf == 0) return 0.0;
    double area = 0.0, xG = 0.0, yG = 0.0;
    calcAreaBaricentro(vertici, numVertici, area, xG, yG);
    coordinateRuotateVettore(numVertici, vertici, xG, yG, angolo, verticiRuotati.data());
    coordinateRuotateVettore(nf, posFerri, xG, yG, angolo, ferriRuotati.data());
    const EstremiY e =
        calcEstremiY(numVertici, verticiRuotati, std::span<const PuntoSez>(ferriRuotati.data(), nf));
    return e.yMax - e.yMinFerri;
}

int CalcTa::verifArmaMinTrave() {
    RisulSez2& r = *risultati;
    if (combArmMinima == 0) {
        // No combination bends a tension zone into the beam: nothing to
        // hold; with no moment either, a compressed beam.
        const auto k = static_cast<std::size_t>(r.combFless - 1);
        // Reads the governing combination, so it needs combFless >= 1; verificheArmatura only
        // calls it then.
        if (!(lunghezzaAzioni(soll->mx[k], soll->my[k]) > kAzioneMinima) && soll->n[k] > 0.0) r.esitoArmLong = 10;
        return r.esitoArmLong;
    }
    r.conArmMinima = 1;
    r.combAfTesa = combArmMinima;
    // Replaces the tensile steel that verifiche took from the governing bending combination with
    // that of the combination holding the beam to its least steel.
    r.afTesa = tesaArmMinima;
    // Example: Ac 1200 needs 1.8 cm2, so 1.5 cm2 of tension bars gives -1.
    if (kArmMinTrave * r.areaCls > r.afTesa) r.esitoArmLong = -1;
    return r.esitoArmLong;
}

void CalcTa::armMinimaTraveComb(int j, const Azioni& a) {
    const int nv = std::min(std::max(numVertici, 0), static_cast<int>(tensVertici.size()));
    const int nf = numeroFerri();
    if (nv < 1 || nf < 1) return;
    // The codes other than 2 and 3 hold a beam mainly in compression to no least steel.
    const double m = lunghezzaAzioni(a.mx, a.my);
    // A combination is compression-dominated when N/M >= 1/rappMNLim with a real moment.
    if (m > kAzioneMinima && a.n > 0.0 && a.n / m >= 1.0 / rappMNLim && norma != 2 && norma != 3) return;
    // No outline point stretched: the section stays wholly compressed.
    if (!(*std::min_element(tensVertici.begin(), tensVertici.begin() + nv) < -kTensioneNulla)) return;
    // The stresses fall towards the stretched side, along -(a, b).
    const double pa = coeffPiano[0], pb = coeffPiano[1];
    // The in-plane gradient of the stress plane; if it is zero or not finite there is no axis
    // direction and no tension side.
    const double q = std::hypot(pa, pb);
    if (!(q > 0.0) || !std::isfinite(q)) return;
    double tesa = 0.0;
    for (int k = 0; k < nf; ++k)
        if (-(pa * (posFerri[k].x - xBaricentro) + pb * (posFerri[k].y - yBaricentro)) / q >
            kDistanzaAsseBaricentrico)
            tesa += areeFerri[k];
    // The least tension reinforcement governs; the first of equals.
    if (combArmMinima != 0 && !(tesa < tesaArmMinima)) return;
    combArmMinima = j + 1;
    tesaArmMinima = tesa;
    // Keeps this combination's outline stresses, because calcTensioni overwrites tensVertici for
    // the next combination.
    tensVerticiArmMinima.assign(tensVertici.begin(), tensVertici.begin() + nv);
}

// The checks run in order and each failure overwrites the previous one: -1 too little steel, -2
// too much, -3 smallest bar under 12 mm, -4 too few bars (6 round, 4 otherwise).
int CalcTa::verifArmaLongPilas() {
    const RisulSez2& r = *risultati;
    const int nf = numeroFerri();
    const double ac = r.areaCls;
    const double as = nf > 0 ? areaFerriTot : 0.0;
    double minimo = kArmMinPilastro * ac, massimo = kArmMaxPilastro * ac;
    if (tipoAnalisi != 0 && normSism == 0 && cir65 != 0) {
        minimo = kArmMinPilastroSismico * ac;
        massimo = kArmMaxPilastroSismico * ac;
    }
    int esito = 1;
    // Example: nCompMax 100000 with 59.5 · 0.7 = 41.65 needs 0.008 · 100000 / 41.65 ≈ 19.2 cm2.
    if (as < kQuotaCompressione * r.nCompMax / (tensAmmClsRid * coeffCompCentrata) || as < minimo)
        esito = -1;
    else if (as > massimo) {
        esito = -2;
        armaturaOltreMassima = as;
        armaturaMassima = massimo;
    }
    if (nf > 0 && diametroDaArea(*std::min_element(areeFerri, areeFerri + nf)) < kDiamMinPilastro) esito = -3;
    if (nf < (formaTonda(tipoForma) ? kBarreMinTondo : kBarreMinPilastro)) esito = -4;
    return esito;
}

// Takes the largest resultant shear over the combinations, ties keeping the first, and divides it
// by the whole bar area. For example 5000 / 12 ≈ 417 kg/cm2 is compared with |tensAmmAcc|.
int CalcTa::verificaTranciamento() {
    RisulSez2& r = *risultati;
    r.vSu = 0.0;
    r.combTranciamento = 0;
    r.esitoTranciamento = 1;
    if (soll->conTaglio) {
        for (int j = 0; j < soll->numComb; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const double v = lunghezzaAzioni(soll->tx[k], soll->ty[k]);
            if (v > r.vSu) {
                r.vSu = v;
                r.combTranciamento = j + 1;
            }
        }
    }
    if (areaFerriTot <= kAreaTotaleMinima) {
        // No bars take the shear: nothing was checked, and no combination is
        // given as the check's own.
        r.combTranciamento = 0;
        r.tauMaxTr = 0.0;
        return 1;
    }
    r.tauMaxTr = r.vSu / areaFerriTot;
    if (r.tauMaxTr > std::fabs(materiale->tensAmmAcc)) {
        r.esitoTranciamento = 0;
        return 0;
    }
    return 1;
}

CalcTa::Azioni CalcTa::azioni(int j) const {
    const auto k = static_cast<std::size_t>(j);
    return {soll->n[k],
            soll->mx[k],
            soll->my[k],
            soll->conTaglio ? soll->tx[k] : 0.0,
            soll->conTaglio ? soll->ty[k] : 0.0,
            soll->conTorsione ? soll->mt[k] : 0.0};
}

bool CalcTa::Azioni::flessione() const {
    // Any of N, Mx or My of magnitude at least 1 means the combination needs a stress plane.
    return std::fabs(n) >= kAzioneMinima || std::fabs(mx) >= kAzioneMinima || std::fabs(my) >= kAzioneMinima;
}

CalcTa::Governo CalcTa::inizioGoverno() const {
    // Both starting ratios are about −1e6 / allowable, far below zero, so the first positive ratio
    // always wins.
    return {-kIniziale / tensAmmClsRid, kIniziale / -materiale->tensAmmAcc};
}

bool CalcTa::tensioniCombinazione(int j, const Azioni& a, double fattoreAcciaio, Governo& g, double& sigmaS) {
    RisulSez2& r = *risultati;
    const double ammAcc = materiale->tensAmmAcc;
    sigmaS = 0.0;
    // The beam's least-steel check must run right after this solve, while tensVertici still holds
    // this combination.
    if (calcTensioni(kModoSezioneParzializzata, a.n, a.mx, a.my) < 0) return false;
    if (r.trave == 1) armMinimaTraveComb(j, a);
    const double sigmaC = massimoVettore(tensVertici.data(), numVertici);
    const double rc = sigmaC / tensAmmClsRid;
    const int nf = numeroFerri();
    if (nf > 0) {
        sigmaS = minimoVettore(tensFerri.data(), nf);
        // The most tensioned bar over the negative allowable gives a positive ratio: −1200 against
        // 1600 gives 0.75. Without bars rs keeps its last value.
        g.rs = sigmaS / -ammAcc;
    }
    // The concrete governs only if its ratio beats both running maxima and this combination's
    // steel ratio; otherwise the steel is tried.
    if (rc > g.rcMax && rc > g.rsMax && rc > g.rs && rc > 0.0) {
        g.rcMax = rc;
        memorizzaCombinazione(j);
        // Outcomes are only ever set to failure here, never restored, so one exceeding combination
        // fails the whole run.
        if (sigmaC > tensAmmClsRid) r.esitoTensioni = -1;
    } else if (g.rs > g.rsMax && g.rs > g.rcMax && g.rs > rc) {
        g.rsMax = g.rs;
        memorizzaCombinazione(j);
        if (fattoreAcciaio * sigmaS < -ammAcc) r.esitoTensioni = -2;
    }
    // Mean compression N / (Ac + coeN·As), tracked separately from the governing selection.
    const double sigmaM = a.n / areaOmogeneizzata();
    if (sigmaM > r.tensMediaMax) {
        r.tensMediaMax = sigmaM;
        r.combTensMedia = j + 1;
        if (tensAmmClsRid * coeffCompCentrata < sigmaM) r.esitoCompCentrata = 0;
    }
    // The largest compression of a column feeds the steel-amount check in verifArmaLongPilas.
    if (r.trave == 0 && a.n > 0.0 && a.n > r.nCompMax) r.nCompMax = a.n;
    return true;
}

int CalcTa::verifiche(int progettoStaffeRichiesto) {
    progettoStaffe = progettoStaffeRichiesto;
    RisulSez2& r = *risultati;
    r.tensMediaMax = -kIniziale;
    r.afTesa = kIniziale;
    r.conArmMinima = 0;
    combArmMinima = 0;
    tensVerticiArmMinima.clear();
    r.tauTotTT = r.tauMax = r.forzaStaffeMax = r.tauTors = r.tensAccTot = r.nCompMax = 0.0;
    r.barreTorsione = {};
    r.esitoTensioni = r.esitoCompCentrata = r.esitoArmLong = r.esitoDiamStaffe = 1;
    r.esitoTaglio = r.esitoTorsione = r.esitoArmTorsione = r.esitoTaglioTorsione = 1;
    r.esitoTaglioSenzaArm = r.esitoPassoStaffe = 1;
    const int nf = numeroFerri();
    areaFerriTot = 0.0;
    // Must be summed before the loop, because areaOmogeneizzata and verificaTranciamento read it.
    for (int k = 0; k < nf; ++k) areaFerriTot += areeFerri[k];

    Governo g = inizioGoverno();
    bool perimetraleMisurata = false;
    double areaPerimetrale = 0.0;
    for (int j = 0; j < soll->numComb; ++j) {
        const Azioni a = azioni(j);
        if (a.nulle()) continue;
        double sigmaS = 0.0;
        // A combination with only shear or torsion skips the stress plane and passes sigmaS 0 to
        // the torsion check.
        if (a.flessione() && !tensioniCombinazione(j, a, 1.0, g, sigmaS)) {
            errore(kChiaveEquilibrioImpossibile, j + 1);
            return 0;
        }
        if (verificaTaglio(j, kModoSezioneParzializzata) == 0) {
            errore(kChiaveEquilibrioImpossibile, j + 1);
            return 0;
        }
        if (std::fabs(a.mt) > kAzioneMinima && (elemCostr == 0 || elemCostr == 1)) {
            // The perimeter bar area is found once, at the first torsion combination, and reused
            // afterwards.
            if (!perimetraleMisurata) {
                areaPerimetrale = areaBarrePerimetrali();
                perimetraleMisurata = true;
            }
            verificaTorsione(j, areaPerimetrale, sigmaS);
            verificaTaglioTorsione(j);
        }
    }
    // The bar arrangement is checked only when a torsion or shear-plus-torsion combination was
    // recorded and the longitudinal torsion steel exceeds 0.1 cm2.
    if ((r.combTorsione != 0 || r.combTaglioTorsione != 0) && r.alMin > kAlMinimoBarre) verificaBarreTorsione();
    const double theta = angoloAsseNeutro(r.combFless, r.coeffPiano[1], r.coeffPiano[0]);
    if (r.combFless != 0) r.hUtile = altezzaUtile(theta);
    verificaTranciamento();
    calcStaffe_();
    // The tensile steel is that of the governing bending combination's
    // stresses; a beam held to its least steel writes that of the
    // combination that governs it.
    if (r.combFless != 0) r.afTesa = areaFerriTesi(r.epsBarre);
    r.combAfTesa = r.combFless;
    verificheArmatura();
    // Clears sentinels that no combination replaced.
    if (r.afTesa == kIniziale) r.afTesa = 0.0;
    if (r.tensMediaMax == -kIniziale) r.tensMediaMax = 0.0;
    return 1;
}

// How the longitudinal torsion bars stand along the perimeter: their
// distance along it fails the torsion bars (-5) whatever their stress; a
// corner without a bar fails them (-6) when nothing else did.
void CalcTa::verificaBarreTorsione() {
    RisulSez2& r = *risultati;
    const BarreTorsione barre = barreTorsione();
    memorizzaBarreTorsione(barre);
    if (barre.contate.empty()) return;  // no area: the stress of the bars failed them
    // -6 only replaces an outcome above -4, so a stress failure of -4 or worse stays.
    if (barre.distanzaEccessiva())
        r.esitoArmTorsione = -5;
    else if (!barre.verticiSenzaBarra.empty() && r.esitoArmTorsione > -4)
        r.esitoArmTorsione = -6;
}

void CalcTa::verificheArmatura() {
    RisulSez2& r = *risultati;
    // Columns need stirrups of at least max(diamMinStaffe, a quarter of the largest bar); a 20 mm
    // bar needs 5.
    if (r.trave == 0) {
        // A steel amount above the largest ratio (-2) is an outcome of the
        // check like the others: the results hold it and the run goes on.
        r.esitoArmLong = verifArmaLongPilas();
        const int nf = numeroFerri();
        double dMin = diamMinStaffe;
        if (nf > 0)
            dMin = std::max(
                dMin, kRapportoStaffeBarre * diametroDaArea(*std::max_element(areeFerri, areeFerri + nf)));
        if (diamStaffe < dMin) {
            r.esitoDiamStaffe = 0;
            r.diamStaffeMin = dMin;
        }
    } else if (r.trave == 1 && r.combFless != 0) {
        verifArmaMinTrave();
    }
}
