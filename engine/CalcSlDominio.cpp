// The resistance domain of the section for the domain viewer (meridians
// swept through six strain fields at a number of angles and at the four
// principal directions) and the preparation of the moment-curvature viewer
// (every ultimate combination's resistance along its load ray).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/CampoDominio.h"
#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"

namespace {

using std::numbers::pi;

// Meridians of the principal directions: their angles, in row order.
constexpr double kAngoliPrincipali[] = {0.0, pi, pi / 2.0, 3.0 * pi / 2.0};
constexpr int kRighePrincipali = 4;
// Below this depth (cm) from the top fibre to the lowest bar the bars give
// the sweep no pivot: the lowest fibre takes their place.
constexpr double kProfonditaFerroMinima = 1e-9;

// Points of one meridian of n steps per field.
std::size_t puntiMeridiano(int n) {
    return static_cast<std::size_t>(kCampiDominio) * static_cast<std::size_t>(n) + 1;
}

// The grid holds the rows 0 .. righe - 1 of one meridian each.
bool grigliaAdatta(const GrigliaPunti& g, int righe, int n) {
    if (g.size() < static_cast<std::size_t>(righe)) return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(righe); ++i)
        if (g[i].size() < puntiMeridiano(n)) return false;
    return true;
}

bool sistemaNoto(int sistema) {
    return sistema == CalcSl::kRifBaricentro || sistema == CalcSl::kRifPrincipale ||
           sistema == CalcSl::kRifOrigine;
}

// The ordinate of the sweep's pivot bar: the lowest bar, or the lowest fibre
// when the bars lie at the top.
double ferroPerno(double yMin, double yMax, double yFerro) {
    return yMax - yFerro > kProfonditaFerroMinima ? yFerro : yMin;
}

// The geometry of the meridian at omega: the outline and the bars turned about
// the centroid by omega (0) or by the principal angle + omega (1), about the
// origin by omega (2).
void ruotaMeridiano(CalcSl& c, int sistema, double omega) {
    double x0 = c.formaSez->xG, y0 = c.formaSez->yG, angolo = omega;
    if (sistema == CalcSl::kRifPrincipale) angolo += c.formaSez->alfaPrinc;
    if (sistema == CalcSl::kRifOrigine) x0 = y0 = 0.0;
    c.ruotaGeometria(angolo, x0, y0);
}

}  // namespace

void CalcSl::impostaCampoDominio(int indice, double yMin, double yMax, double yFerro, int n) {
    if (!::impostaCampoDominio(indice, limiti, epsYd, yMin, yMax, yFerro, n, campo))
        dialoghi().box({0, "Errore", "DOMINIO Di Sicurezza", Mb::IconExclamation});
}

// Every step of the six fields, then the closing plane of the last one; the
// moments of the turned frame come back by -omega.
void CalcSl::puntiDominioCampi(double yMin, double yMax, double yFerro, int n, int& punti, int riga,
                               double omega, GrigliaPunti& griglia) {
    yFerro = ferroPerno(yMin, yMax, yFerro);
    std::vector<PuntoDominio>& r = griglia[static_cast<std::size_t>(riga)];
    const double cosW = std::cos(-omega), sinW = std::sin(-omega);
    std::size_t j = 0;
    const auto scrivi = [&](double k) {
        const Risultante ris = integraPiano(k);
        PuntoDominio& p = r[j++];
        p.z = ris.n;
        ruotaInverso(ris.mx, ris.my, cosW, sinW, p.x, p.y);
        ++punti;
    };
    for (int f = 1; f <= kCampiDominio; ++f) {
        impostaCampoDominio(f, yMin, yMax, yFerro, n);
        for (int s = 0; s < n; ++s) scrivi(campo.kInizio + s * campo.passo);
    }
    scrivi(campo.kFine);
}

void CalcSl::dominioDirezione(int sistema, int riga, double omega, int n, int& punti, GrigliaPunti& griglia) {
    ruotaMeridiano(*this, sistema, omega);
    puntiDominioCampi(sezione.yMin, sezione.yMax, sezione.yFerroMin, n, punti, riga, omega, griglia);
}

int CalcSl::dominioPerAngoli(int sistema, int numAngoli, int n, int& punti, GrigliaPunti& griglia) {
    if (!sistemaNoto(sistema) || numAngoli < 1 || n < 1 || !grigliaAdatta(griglia, numAngoli + 1, n)) {
        segnalaErrore(0, "CalcSl::dominioPerAngoli()");
        return 0;
    }
    formaSez->calcCaratteristiche();
    punti = 0;
    const double passo = 2.0 * pi / numAngoli;
    for (int j = 0; j <= numAngoli; ++j) dominioDirezione(sistema, j, j * passo, n, punti, griglia);
    return 1;
}

int CalcSl::dominioDirezioniPrincipali(int sistema, int n, GrigliaPunti& griglia) {
    if (!sistemaNoto(sistema) || n < 1 || !grigliaAdatta(griglia, kRighePrincipali, n)) {
        segnalaErrore(0, "CalcSl::dominioDirezioniPrincipali()");
        return 0;
    }
    formaSez->calcCaratteristiche();
    int punti = 0;
    for (int j = 0; j < kRighePrincipali; ++j)
        dominioDirezione(sistema, j, kAngoliPrincipali[j], n, punti, griglia);
    return 1;
}

int CalcSl::calcDominio(int sistema, int numAngoli, int n, GrigliaPunti& griglia, int& punti,
                        GrigliaPunti& grigliaAux) {
    // Both grids are checked before either is written.
    if (n < 1 || !grigliaAdatta(grigliaAux, kRighePrincipali, n)) {
        segnalaErrore(0, "CalcSl::calcDominio()");
        return 0;
    }
    limiteAssiale();
    if (dominioPerAngoli(sistema, numAngoli, n, punti, griglia) == 0) return 0;
    return dominioDirezioniPrincipali(sistema, n, grigliaAux);
}

int CalcSl::verificheCombinazioni(int progettoStaffeRichiesto, std::vector<EsitoCombinazioneSlu>& esiti) {
    progettoStaffe = progettoStaffeRichiesto;
    inProgetto = 0;
    risultati->reimposta();
    return verificaOgniCombinazione(&esiti) ? 1 : 0;
}

int CalcSl::preparaMomCurv() {
    formaSez->calcCaratteristiche();
    limiteAssiale();
    puntiAssialiEdEccentricita();
    RisulSez2& r = *risultati;
    r.conFlessione = 0;
    r.nComb = sollSlu->numComb;
    const DatiSoll& s = *sollSlu;
    versiEccComb.assign(static_cast<std::size_t>(std::max(s.numComb, 0)), {});
    for (int i = 0; i < s.numComb; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The side of a least eccentricity on an axis without moment is the
        // verification's, whose search the curves' ultimate points repeat.
        scegliVersoEccMinima(i);
        // The action the factor scales: the moments corrected as the search
        // along the ray corrects them.
        double mx = s.mx[k], my = s.my[k], hx = 0.0, hy = 0.0;
        correggiMomenti(i, s.n[k], s.tx[k], s.ty[k], s.tx[k], s.ty[k], mx, my, hx, hy);
        r.nSVerComb[k] = s.n[k];
        r.mxiSVerComb[k] = mx;
        r.myiSVerComb[k] = my;
        double theta = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        fattoreSic = calcResistenzaDeviata(i, theta, nulli, trovato);
        r.sicComb[k] = fattoreSic;
        r.tipoVerificaComb[k] = nulli != 0 ? kRaggioSenzaMomenti : trovato != 0 ? kRaggioRisolto : kRaggioNonRisolto;
    }
    return 1;
}

int CalcSl::contaPuntiMomCurv(int /*sistema*/, int n, const GrigliaPunti& /*griglia*/) {
    if (n < 1) return 0;
    int punti = 0;
    for (int meridiano = 0; meridiano < kRighePrincipali; ++meridiano) {
        for (int f = 1; f <= kCampiDominio; ++f) {
            impostaCampoDominio(f, sezione.yMin, sezione.yMax, sezione.yFerroMin, n);
            punti += n;
        }
        ++punti;  // the closing plane
    }
    return punti;
}

int CalcSl::calcMomCurv(int sistema, int n, int& /*punti*/, GrigliaPunti& /*griglia*/,
                        GrigliaPunti& grigliaAux) {
    preparaMomCurv();
    contaPuntiMomCurv(sistema, n, grigliaAux);
    return 1;
}
