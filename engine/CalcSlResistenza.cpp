// Ultimate biaxial resistance along the load ray: strain fields, strip
// integration, the search on the curvature at one inclination of the neutral
// axis and the search on the inclination that turns the resisting moment into
// the direction of the acting one (both by regula falsi within a bracket). The
// grid of ultimate planes that starts and checks them is in CalcSlReticolo.cpp.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Matem.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/GeometriaContorno.h"

namespace {

using std::numbers::pi;

// Below this (kg*cm) a moment component counts as 0.
constexpr double kComponenteNulla = 1.0;
// Below this |k| the plane is uniform and the neutral axis lies far away.
constexpr double kCurvaturaNulla = 1e-6;
constexpr double kAsseLontano = 1e6;
// A bracket of the inclination narrower than this no longer moves it (radians).
constexpr double kPassoInclinazioneTrascurabile = 1e-12;
// The search on the curvature has closed its bracket when it is narrower than
// this share of the field's range: the resultant then jumps across the
// target (bars reaching yield, where the hardening term Eh eps starts, or a
// strip entering the rectangular block). The point is taken on the jump, the
// resultants of its two sides weighted to meet the target: the stress of the
// jumping bars or strips lies between the two branches of their law.
constexpr double kPassoCurvaturaChiuso = 1e-12;
// Half-length of the segment that carries the neutral axis back to the section (cm).
constexpr double kSemiAsse = 1000.0;

double nullaSotto1(double v) {
    return std::fabs(v) < kComponenteNulla ? 0.0 : v;
}

// Both components below 1: the null-moment flag.
bool momentoNullo(double a, double b, std::uint8_t& nulli) {
    if (std::fabs(a) >= kComponenteNulla || std::fabs(b) >= kComponenteNulla) return false;
    nulli = 1;
    return true;
}

}  // namespace

// --- directions of moment vectors -------------------------------------------

double CalcSl::angoloSollecitazione(double a, double b, std::uint8_t& nulli) {
    return momentoNullo(a, b, nulli) ? 0.0 : angoloVettore(a, b);
}

double CalcSl::angoloSollecitazione2Pi(double a, double b, std::uint8_t& nulli) {
    return momentoNullo(a, b, nulli) ? 0.0 : angoloVettore2Pi(a, b);
}

double CalcSl::angoloVettore(double a, double b) {
    a = nullaSotto1(a);
    b = nullaSotto1(b);
    if (std::fabs(b) < kComponenteNulla) return a > 0.0 ? 0.0 : pi;
    return std::atan2(b, a);
}

double CalcSl::angoloVettore2Pi(double a, double b) {
    a = nullaSotto1(a);
    b = nullaSotto1(b);
    if (std::fabs(b) < kComponenteNulla) return a > 0.0 ? 0.0 : pi;
    return b > 0.0 ? std::atan2(b, a) : std::atan2(b, a) + 2.0 * pi;
}

double CalcSl::angoloResistente(double a, double b, double precedente) {
    if (std::fabs(b) < kComponenteNulla && nullaSotto1(a) <= 0.0)
        return precedente >= pi || precedente < 0.0 ? -pi : pi;
    return angoloVettore(a, b);
}

double CalcSl::angoloResistente2Pi(double a, double b, double precedente) {
    if (std::fabs(b) < kComponenteNulla && nullaSotto1(a) > 0.0)
        return precedente >= 2.0 * pi || precedente < pi ? 0.0 : 2.0 * pi;
    return angoloVettore2Pi(a, b);
}

// --- fields and integration ---------------------------------------------------

void CalcSl::impostaCampo(int indice, double yMin, double yMax, double yFerro) {
    if (!impostaCampoResistenza(indice, limiti, yMin, yMax, yFerro, passiCampo, campo))
        dialoghi().box({0, "Errore", "DOMINIO Di Sicurezza", Mb::IconExclamation});
}

Risultante CalcSl::integraPiano(double k) {
    piano = {k, campo.c(k)};
    return sezione.integra(piano, leggeCls, leggeAcciaio);
}

void CalcSl::integraStrisce(double& n, double& mx, double& my) const {
    const Risultante r = sezione.integra(piano, leggeCls, leggeAcciaio);
    n = r.n;
    mx = r.mx;
    my = r.my;
}

// Entry j of the boundary table (turned frame): the start of step j along
// the fields, the last entry the end of the last field. Entry 0 is pure
// tension, the field ends follow, the last is pure compression. The field
// and the plane are set as working the entry out sets them; the resultant
// comes from the table kept for the inclination when it holds the entry.
void CalcSl::puntoTabella(int j, TabellaGiro* tenuta) {
    const int f = std::min(j / passiCampo, kCampiResistenza - 1) + 1;
    impostaCampo(f, sezione.yMin, sezione.yMax, sezione.yFerroMin);
    const double k = campo.kInizio + (j - (f - 1) * passiCampo) * campo.passo;
    const auto i = static_cast<std::size_t>(j);
    Risultante r;
    if (tenuta != nullptr && j < tenuta->entrate) {
        piano = {k, campo.c(k)};
        r = tenuta->punti[i];
    } else {
        r = integraPiano(k);
        if (tenuta != nullptr) {
            tenuta->punti[i] = r;
            tenuta->entrate = j + 1;
        }
    }
    tabN[i] = r.n;
    tabMx[i] = r.mx;
    tabMy[i] = r.my;
}

// The table kept for inclination theta when it is a step of the sweep on the
// inclination (k pi/2), which every combination of the run meets: emptied
// when what it was worked out for (the section turned, its bars, the strips,
// the steps per field, the strain limits and the laws) differs in any bit.
CalcSl::TabellaGiro* CalcSl::tabellaDelGiro(double theta) {
    std::size_t giro = tabelleGiro.size();
    for (std::size_t q = 0; q < tabelleGiro.size(); ++q)
        if (theta == static_cast<double>(q) * (pi / 2.0)) giro = q;
    if (giro == tabelleGiro.size()) return nullptr;
    const std::size_t nf = sezione.numFerri();
    std::vector<double>& chiave = chiaveTabella;
    chiave.clear();
    chiave.push_back(nStrisceMin);
    chiave.push_back(static_cast<double>(passiCampo));
    chiaveLimitiELeggi(chiave);
    chiave.push_back(static_cast<double>(numVertici));
    chiave.push_back(static_cast<double>(nf));
    for (int i = 0; i < numVertici; ++i) {
        chiave.push_back(contornoRuotato[static_cast<std::size_t>(i)].x);
        chiave.push_back(contornoRuotato[static_cast<std::size_t>(i)].y);
    }
    for (std::size_t j = 0; j < nf; ++j) {
        chiave.push_back(ferriRuotati[j].x);
        chiave.push_back(ferriRuotati[j].y);
        chiave.push_back(areeFerri[j]);
    }
    TabellaGiro& t = tabelleGiro[giro];
    // Compared as bits: -0 and 0, or two NaNs, are not the same input.
    if (t.chiave.size() != chiave.size() ||
        std::memcmp(t.chiave.data(), chiave.data(), chiave.size() * sizeof(double)) != 0) {
        t.chiave = chiave;
        t.entrate = 0;
    }
    return &t;
}

int CalcSl::resistenzaInclinata(double mx, double my, double n, double theta, double cosPhi, double sinPhi,
                                double p, double q, double& k, double& c) {
    return resistenzaAllInclinazione(Raggio{mx, my, n, cosPhi, sinPhi, p, q}, theta, k, c);
}

int CalcSl::resistenzaAllInclinazione(const Raggio& r, double theta, double& k, double& c) {
    ruotaGeometria(theta);
    TabellaGiro* tenuta = tabellaDelGiro(theta);
    // Moments of the turned frame back to the principal frame.
    const double rotazione = angoloPrincipale - theta;
    const double cosRot = std::cos(rotazione), sinRot = std::sin(rotazione);
    // The table's entries in turn, up to the one that ends the field holding
    // the point: the entries beyond it would not change the field chosen.
    const int entrate = kCampiResistenza * passiCampo + 1;
    std::array<double, kMaxPuntiTabella> gTab{};
    int f = 0, primo = 0;
    numPuntiTabella = 0;
    for (int i = 0; i < entrate && f == 0; ++i) {
        puntoTabella(i, tenuta);
        const auto q = static_cast<std::size_t>(i);
        ruotaInverso(tabMx[q], tabMy[q], cosRot, sinRot, tabMx[q], tabMy[q]);
        gTab[q] = r.scarto(tabN[q], tabMx[q], tabMy[q]);
        numPuntiTabella = i + 1;
        if (i == 0) continue;
        const Attraversamento a =
            r.nCostante ? attraversamentoAssiale(gTab.data(), i) : attraversamentoRaggio(r, gTab.data(), i);
        if (a == Attraversamento::Nessuno) continue;
        if (primo == 0) primo = i;
        if (a == Attraversamento::LatoAzione) f = i;
    }
    // The line of the load ray meets the boundary on both sides of the origin,
    // and a section whose pure-tension resultant carries a moment can meet the
    // far side first: without a crossing on the acting side, the first one.
    if (f == 0 && !r.nCostante && !soloLatoAzione) f = primo;
    if (f == 0) return 0;
    const double tau = std::max(std::fabs(gTab[f] - gTab[f - 1]) * tolleranza, 1.0) * kAffinamentoScarto;
    return bisezioneCurvatura(r, f, tau, gTab[f - 1], gTab[f], cosRot, sinRot, k, c);
}

// Whether the boundary crosses the line of the load ray between entries i - 1
// and i, and on which side of the origin.
CalcSl::Attraversamento CalcSl::attraversamentoRaggio(const Raggio& r, const double* gTab, int i) const {
    const auto q = static_cast<std::size_t>(i);
    if (gTab[q] * gTab[q - 1] >= 0.0) return Attraversamento::Nessuno;
    const double mPhiS = r.mx * r.cosPhi + r.my * r.sinPhi;
    const double t = gTab[q - 1] / (gTab[q - 1] - gTab[q]);
    const double nP = tabN[q - 1] + t * (tabN[q] - tabN[q - 1]);
    const double mP0 = tabMx[q - 1] * r.cosPhi + tabMy[q - 1] * r.sinPhi;
    const double mP1 = tabMx[q] * r.cosPhi + tabMy[q] * r.sinPhi;
    return nP * r.n + (mP0 + t * (mP1 - mP0)) * mPhiS > 0.0 ? Attraversamento::LatoAzione
                                                            : Attraversamento::LatoOpposto;
}

// Whether entries i - 1 and i hold the axial force, ends included.
CalcSl::Attraversamento CalcSl::attraversamentoAssiale(const double* gTab, int i) const {
    const auto q = static_cast<std::size_t>(i);
    return (gTab[q - 1] <= 0.0 && gTab[q] >= 0.0) || (gTab[q] <= 0.0 && gTab[q - 1] >= 0.0)
               ? Attraversamento::LatoAzione
               : Attraversamento::Nessuno;
}

// Entry f - 1 starts the step of its field that holds the point; gInizio and
// gFine are the distances of the step's ends from the target. Regula falsi
// (Illinois) inside the step, which keeps the target bracketed.
int CalcSl::bisezioneCurvatura(const Raggio& r, int f, double tau, double gInizio, double gFine,
                               double cosRot, double sinRot, double& k, double& c) {
    const int indiceCampo = (f - 1) / passiCampo + 1;
    const double yMin = sezione.yMin, yMax = sezione.yMax, yFerro = sezione.yFerroMin;
    impostaCampo(indiceCampo, yMin, yMax, yFerro);
    const double kInizio = campo.kInizio + ((f - 1) % passiCampo) * campo.passo;
    ForcellaFalsi forcella(kInizio, gInizio, kInizio + campo.passo, gFine);
    const double passoChiuso = std::fabs(campo.passo) * kPassoCurvaturaChiuso;
    // The bracket's ends: resultants (principal frame) and distances.
    Risultante ra{tabN[f - 1], tabMx[f - 1], tabMy[f - 1]}, rb{tabN[f], tabMx[f], tabMy[f]};
    double ga = gInizio, gb = gFine;
    suSalto = false;
    double kk = kInizio;
    for (int valutazioni = 1;; ++valutazioni) {
        if (valutazioni > kMaxValutazioniCurvatura) return 0;
        if (forcella.ampiezza() < passoChiuso) {
            // A jump across the target: the point of the chord between its two branches.
            const double t = ga / (ga - gb);
            if (!std::isfinite(t)) return 0;
            kk = forcella.xa;
            piano = {kk, campo.c(kk)};
            nRes = ra.n + t * (rb.n - ra.n);
            mxRes = ra.mx + t * (rb.mx - ra.mx);
            myRes = ra.my + t * (rb.my - ra.my);
            suSalto = true;
            break;
        }
        kk = forcella.prossimo();
        const Risultante ris = integraPiano(kk);
        nRes = ris.n;
        ruotaInverso(ris.mx, ris.my, cosRot, sinRot, mxRes, myRes);
        const double gk = r.scarto(nRes, mxRes, myRes);
        if (!std::isfinite(gk)) return 0;
        if (std::fabs(gk) < tau) break;
        const bool latoA = forcella.aggiorna(kk, gk);
        (latoA ? ra : rb) = {nRes, mxRes, myRes};
        (latoA ? ga : gb) = gk;
    }
    campoTrovato = indiceCampo;
    yMinTrovato = yMin;
    yMaxTrovato = yMax;
    yFerroTrovato = yFerro;
    k = kk;
    c = piano.c;
    return 1;
}

void CalcSl::memorizzaDeformazioni(int indice, double yMin, double yMax, double yFerro, double k, double c) {
    impostaCampo(indice, yMin, yMax, yFerro);
    piano = {k, c};
    if (std::fabs(k) >= kCurvaturaNulla)
        yAsseNeutro = -c / k;
    else
        yAsseNeutro = c >= 0.0 ? kAsseLontano : -kAsseLontano;
    for (int i = 0; i < numVertici; ++i)
        epsVertici[static_cast<std::size_t>(i)] =
            piano.deformazione(contornoRuotato[static_cast<std::size_t>(i)].y);
    for (std::size_t j = 0; j < sezione.numFerri(); ++j) epsFerri[j] = piano.deformazione(ferriRuotati[j].y);
}

int CalcSl::incrociAsseNeutro(int n, const PuntoSez* contorno, const Retta& retta, double* x, double* y) {
    numIncroci = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double xi = 0.0, yi = 0.0;
        if (incrocioRettaCoefSegmento(retta.a, retta.b, retta.c, contorno[i].x, contorno[i].y,
                                      contorno[i + 1].x, contorno[i + 1].y, xi, yi) != 1)
            continue;
        if (numIncroci >= kMaxIncroci) continue;
        x[numIncroci] = xi;
        y[numIncroci] = yi;
        ++numIncroci;
    }
    return n - 1;
}

// --- search on the inclination ------------------------------------------------

CalcSl::Raggio CalcSl::raggioCarico(double mx, double my, double n, double phi) const {
    Raggio r{mx, my, n, std::cos(phi), std::sin(phi), 0.0, 0.0};
    const double mPhi = mx * r.cosPhi + my * r.sinPhi;
    // The line through (0, 0) and (mPhi, n) in the (moment, N) plane, scaled.
    const double a = -n, b = mPhi;
    const double scala = std::max(std::fabs(std::trunc(b)), std::fabs(std::trunc(a)));
    r.p = a / scala;
    r.q = b / scala;
    return r;
}

// At constant axial force: the acting N, the moments measured from the axis point.
CalcSl::Raggio CalcSl::raggioNCostante(double n) const {
    Raggio r{0.0, 0.0, n, 1.0, 0.0, 0.0, 0.0};
    r.nCostante = true;
    r.mxA = mxA;
    r.myA = myA;
    r.tolleranza = kTolleranzaDirezioneNCost;
    return r;
}

// Direction of the resisting moment (from the axis point at constant N).
double CalcSl::direzione(const Raggio& r, Giro giro, double precedente) const {
    return direzioneMomento(mxRes, myRes, r, giro, precedente);
}

double CalcSl::direzioneMomento(double mx, double my, const Raggio& r, Giro giro, double precedente) {
    const double a = mx - r.mxA, b = my - r.myA;
    return giro == Giro::PiuMenoPi ? angoloResistente(a, b, precedente)
                                   : angoloResistente2Pi(a, b, precedente);
}

bool CalcSl::valuta(double theta, const Raggio& r, Giro giro, double precedente, double& psi) {
    if (resistenzaAllInclinazione(r, theta, kRicerca, cRicerca) == 0) return false;
    psi = direzione(r, giro, precedente);
    return std::isfinite(psi);
}

CalcSl::Esito CalcSl::cercaInclinazione(Giro giro, const Raggio& r, double phi, double& theta) {
    const auto vicino = [&r](double psi, double phi) { return std::fabs(psi - phi) < r.tolleranza; };
    double psi = 0.0;
    // The resisting moment found at pi, met again by the steps of the turn:
    // its direction is taken again from it (on the axis it depends on the
    // direction before it).
    std::optional<std::pair<double, double>> alPi;
    if (giro == Giro::PiuMenoPi) {
        if (!valuta(pi, r, giro, 0.0, psi)) return Esito::Fallita;
        if (vicino(psi, phi)) {
            theta = pi;
            return Esito::Accettata;
        }
        alPi = {mxRes, myRes};
    }
    const double passo = pi / 2.0;
    double thetaPrec = 0.0;
    if (!valuta(0.0, r, giro, 0.0, psi)) return Esito::Fallita;
    if (vicino(psi, phi)) {
        theta = 0.0;
        return Esito::Accettata;
    }
    double psiPrec = psi;
    double t = passo;
    for (int passi = 0; t < kFineGiro && passi < kMaxPassiInclinazione; ++passi) {
        const bool ripreso = alPi && t == pi;
        if (ripreso)
            psi = direzioneMomento(alPi->first, alPi->second, r, giro, psiPrec);
        else if (!valuta(t, r, giro, psiPrec, psi))
            return Esito::Fallita;
        if (vicino(psi, phi)) {
            // The plane accepted is the last one evaluated: pi is worked out again.
            if (ripreso && !valuta(t, r, giro, psiPrec, psi)) return Esito::Fallita;
            theta = t;
            return Esito::Accettata;
        }
        if (psiPrec < phi && phi < psi)
            return bisezioneInclinazione(giro, r, phi, psiPrec, psi, thetaPrec, t, theta);
        psiPrec = psi;
        thetaPrec = t;
        t += passo;
    }
    return Esito::NessunaForcella;
}

// Regula falsi (Illinois) in [thetaPrec, theta], whose directions psiPrec and
// psi bracket phi. The inclination accepted is the last one evaluated, so that
// it always belongs to the plane found; a bracket too narrow to move it ends
// the search (the direction then jumps at that inclination).
CalcSl::Esito CalcSl::bisezioneInclinazione(Giro giro, const Raggio& r, double phi, double psiPrec,
                                            double psi, double thetaPrec, double theta, double& accettata) {
    const double tol = r.tolleranza;
    const double forcellaMinima =
        giro == Giro::ZeroDuePi && !r.nCostante ? kPassoMinimoGiro : kPassoInclinazioneTrascurabile;
    ForcellaFalsi forcella(thetaPrec, psiPrec - phi, theta, psi - phi);
    // The last planes evaluated on either side of the acting direction.
    PianoUltimo lati[2];
    bool conLato[2] = {false, false};
    for (int iterazioni = 0; iterazioni < kMaxPassiInclinazione; ++iterazioni) {
        const double t = forcella.prossimo();
        double psiT = 0.0;
        if (!valuta(t, r, giro, psiPrec, psiT)) return Esito::Fallita;
        accettata = t;
        if (std::fabs(psiT - phi) < tol) break;
        const int lato = forcella.aggiorna(t, psiT - phi) ? 0 : 1;
        lati[lato] = {t, 0.0, kRicerca, cRicerca, campoTrovato, nRes, mxRes, myRes, suSalto};
        conLato[lato] = true;
        if (forcella.ampiezza() < forcellaMinima) {
            // Along the load ray the direction jumps across the acting one at
            // this inclination: the point of the chord between the two sides
            // that lies on the ray.
            PianoUltimo corda;
            if (!r.nCostante && conLato[0] && conLato[1] && cordaSulRaggio(r, lati[0], lati[1], corda)) {
                adottaPiano(corda, accettata);
                suSalto = true;
            }
            break;
        }
    }
    return Esito::Accettata;
}

// The plane of the inclination accepted: strains, neutral axis and its crossings.
void CalcSl::chiudiRicerca(double theta) {
    inclinazione = theta;
    memorizzaDeformazioni(campoTrovato, yMinTrovato, yMaxTrovato, yFerroTrovato, kRicerca, cRicerca);
    const double xg = risultati->xgCls, yg = risultati->ygCls;
    PuntoSez a, b;
    ruotaTraslaPunto(-kSemiAsse, yAsseNeutro, xg, yg, theta, a.x, a.y);
    ruotaTraslaPunto(kSemiAsse, yAsseNeutro, xg, yg, theta, b.x, b.y);
    asseNeutro = rettaPerDuePunti(a, b);
    incrociAsseNeutro(numVertici, vertici, asseNeutro, xIncroci.data(), yIncroci.data());
}

double CalcSl::calcResistenzaDeviata(int i, double& theta, std::uint8_t& nulli, std::uint8_t& trovato) {
    nulli = 0;
    double n = 0.0, mx = 0.0, my = 0.0;
    iniziaVerifica(i, 1.0, theta, trovato, n, mx, my);
    const auto k = static_cast<std::size_t>(i);

    angoloSollecitazione(mx, my, nulli);
    if (nulli != 0) return 0.0;
    const Esito esito = cercaSulRaggio(n, mx, my, theta);
    if (esito != Esito::Accettata) {
        trovato = 0;
        return -1.0;
    }

    chiudiRicerca(theta);
    mxAgg = mx;
    myAgg = my;
    RisulSez2& r = *risultati;
    r.tipoVerificaComb[k] = 1;
    r.mxiRDomComb[k] = mxRes;
    r.myiRDomComb[k] = myRes;
    r.moduloRComb[k] = lunghezzaAzioni(mxRes, myRes, nRes);
    r.moduloSComb[k] = lunghezzaAzioni(mx, my, n);
    const double rapporto = r.moduloRComb[k] / r.moduloSComb[k];
    return norma <= kSogliaNormeAmericane ? rapporto : phiRidotto() * rapporto;
}

// American family: phi of the largest bar strain of the plane found.
double CalcSl::phiRidotto() {
    const std::size_t nf = sezione.numFerri();
    double epsT = nf > 0 ? epsFerri[0] : 0.0;
    for (std::size_t j = 1; j < nf; ++j) epsT = std::max(epsT, epsFerri[j]);
    phiR = materiale->calcPhi(epsT, opzioneCalcolo);
    return phiR;
}
