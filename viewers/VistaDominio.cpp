/*
 * Implements the domain viewer's logic without its window: sizing the main window's grids,
 * building the domain through the context's calcolaDominio runner, and checking each ultimate
 * combination against the domain. allocaDominio must come first: costruisciDominio refuses to run
 * unless the grid and the combination list match the current counts. costruisciDominio then copies
 * the acting moments, rotates them into the viewer's axes and reads Nrd from the results file.
 * classificaCombinazioni then cuts the domain at each combination's N and at Nrd, checks every
 * combination by a ray in its section, overlays the calculation's verdicts and runs the
 * eccentricity check.
 */
#include "viewers/VistaDominio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/GrigliaDominio.h"
#include "engine/PreparaCarichi.h"
#include "engine/RisulSez2.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Spazio3D.h"
#include "foundations/Unita.h"
#include "foundations/ServiziProgramma.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"

namespace {

using std::numbers::pi;

// Name and extension of the results file that costruisciDominio loads through RisulSez2 to read
// Nrd.
const char* const kNomeRisultati = "risult2";
const char* const kEstRisultati = "ris";
// Passed to mostraNotizia with the wait message while the runner works.
constexpr int kMsNotizia = 10;
// Half-size of the square of three points that spans a plane N = const.
constexpr double kLatoPiano = 1000.0;
// An action component within this (kg, kg*cm) counts as null.
constexpr double kAzioneNulla = 0.001;
// Moments within this of the domain axis (kg*cm) lie on it; ray components
// below it count as 0.
constexpr double kSullAsse = 1.0;
// Starting value of the best angular difference in verificaCombinazione; differenzaAngoli never
// exceeds pi, so the first crossing found always replaces it.
constexpr double kDifferenzaIniziale = 1e6;
// Starting extremes for calcolaEstremi, so the first grid point replaces each of them.
constexpr double kEstremoIniziale = 1e50;
// The domain's largest absolute moment and force are enlarged by 10% before being compared with
// the settings' limits.
constexpr double kMargineEstensione = 1.1;
// Lets theta pass 2*pi by rounding, as j * 2 * pi / righe may at the last row.
constexpr double kTolleranzaAngolo = 0.001;

// The plane N = n, taken through three corners of a square at height n; false when pianoPer3Punti
// cannot make it.
bool pianoN(double n, Piano& p) {
    return pianoPer3Punti({-kLatoPiano, -kLatoPiano, n}, {-kLatoPiano, kLatoPiano, n}, {kLatoPiano, kLatoPiano, n},
                          p);
}

double nullaSotto1(double v) {
    return std::fabs(v) < kSullAsse ? 0.0 : v;
}

// |a - b| reduced to the shorter way round the circle, 0 .. pi.
double differenzaAngoli(double a, double b) {
    // Example: a = 0.1 and b = 2*pi - 0.1 give fmod 2*pi - 0.2, which exceeds pi, so the result is
    // 0.2.
    double d = std::fmod(std::fabs(a - b), 2.0 * pi);
    if (d > pi) d = 2.0 * pi - d;
    return d;
}

}  // namespace

VistaDominio::VistaDominio(const ContestoVisualizzatore& c) : VistaBase(c) {
    fileImpostazioni = percorsoImpostazioni();
}

VistaDominio::~VistaDominio() {
    liberaDominio();
}

std::string VistaDominio::percorsoImpostazioni() const {
    if (proprietario == nullptr) return {};
    return percorsoFile(cartellaProgramma(), contesto.estDati);
}

int VistaBase::numeroCombinazioni() const {
    // No job or no ultimate loads gives 0; a negative count is clamped to 0.
    if (lavoro == nullptr || !lavoro->sollSlu) return 0;
    return std::max(lavoro->sollSlu->numComb, 0);
}

const std::string& VistaBase::cartellaLavoro() const {
    // A static empty string, so the returned reference stays valid when there is no job.
    static const std::string nessuna;
    return lavoro != nullptr ? lavoro->cartella() : nessuna;
}

std::string VistaBase::nomeLavoro() const { return lavoro != nullptr ? lavoro->nomeTesto() : std::string(); }

const std::string& VistaBase::cartellaProgramma() const {
    static const std::string nessuna;
    return proprietario != nullptr ? proprietario->cartellaDelProgramma() : nessuna;
}

// Without grids nothing is sized. Each combination gets a fresh default check; curvaNrd reserves
// one point per meridian plus one.
void VistaDominio::allocaDominio() {
    if (dominio == nullptr) return;
    dominio->dimensiona(numMeridiani, puntiPerCampo);
    curvaNrd.clear();
    curvaNrd.reserve(static_cast<std::size_t>(numMeridiani) + 1);
    combinazioni.assign(static_cast<std::size_t>(numeroCombinazioni()), VerificaCombinazione{});
}

void VistaDominio::liberaDominio() {
    if (dominio != nullptr) dominio->libera();
    curvaNrd.clear();
    combinazioni.clear();
}

// Only axis system 0 rotates, by alfaPrinc; the axial force is not used. inAssiPrincipali undoes
// it with -alfaPrinc.
void VistaDominio::inSistemaVista(double, double& mx, double& my) const {
    if (sistemaRiferimento == 0) ruotaVettore(mx, my, alfaPrinc, mx, my);
}

void VistaDominio::inAssiPrincipali(double, double& mx, double& my) const {
    if (sistemaRiferimento == 0) ruotaVettore(mx, my, -alfaPrinc, mx, my);
}

// Scans rows 0..righeDominio inclusive and kNumCampi * colonneDominio columns. Example: mxMax 500
// and myMin -800 give forzaInterna(1.1 * 800 = 880) as mmax; a larger limiteM is used instead.
void VistaDominio::calcolaEstremi() {
    double mxMax = -kEstremoIniziale, mxMin = kEstremoIniziale, myMax = -kEstremoIniziale,
           myMin = kEstremoIniziale, nMax = -kEstremoIniziale, nMin = kEstremoIniziale;
    const GrigliaDominio& g = *dominio;
    for (int i = 0; i <= g.righeDominio; ++i)
        for (int j = 0; j < kNumCampi * g.colonneDominio; ++j) {
            double mx, my, n;
            g.puntoDominio(i, j, mx, my, n);
            if (mx > mxMax) mxMax = mx;
            if (mx < mxMin) mxMin = mx;
            if (my > myMax) myMax = my;
            if (my < myMin) myMin = my;
            if (n > nMax) nMax = n;
            if (n < nMin) nMin = n;
        }
    estremiDominio[0] = mxMax;
    estremiDominio[1] = mxMin;
    estremiDominio[2] = myMax;
    estremiDominio[3] = myMin;
    estremiDominio[4] = nMax;
    estremiDominio[5] = nMin;
    const double mmax =
        forzaInterna(kMargineEstensione * std::max({mxMax, myMax, std::fabs(mxMin), std::fabs(myMin)}));
    const double nmax = forzaInterna(kMargineEstensione * std::max(nMax, std::fabs(nMin)));
    estensioneM = limiteM >= mmax ? limiteM : mmax;
    estensioneN = limiteN >= nmax ? limiteN : nmax;
}

// A theta outside 0 .. 2*pi (plus tolerance) leaves x and y as they were. The ray first meets the
// vertical side x = ±a; when y then lies beyond ±|b| the horizontal side is taken. Example: theta
// pi/4, a 2, b 1: x 2, y 2 exceeds 1, so y 1 and x 1.
void VistaDominio::puntoRettangoloEcc(double theta, double a, double b, double& x, double& y) {
    if (theta < 0.0 || theta > 2.0 * pi + kTolleranzaAngolo) return;
    const bool sopra = theta <= pi;  // the first two quadrants
    x = (theta <= pi / 2.0 || theta > 3.0 * pi / 2.0) ? a : -a;
    y = x * std::tan(theta);
    if (y > std::fabs(b) || y < -std::fabs(b)) {
        y = sopra ? b : -b;
        x = y * std::tan(pi / 2.0 - theta);
    }
}

// Takes righe + 1 angles from 0 to 2*pi on a rectangle scaled by the compression point's N. It
// rotates each point into the viewer's axes and projects it from the origin onto the plane N = nS.
// Points whose line misses the plane are dropped; the count is returned, and it is 0 when no plane
// can be made or there are no rows.
int VistaDominio::calcolaCurvaEcc(double nS, std::vector<PuntoDominio>& punti) const {
    punti.clear();
    punti.reserve(static_cast<std::size_t>(std::max(dominio->righeDominio, 0)) + 1);
    Piano piano;
    if (!pianoN(nS, piano)) return 0;
    const GrigliaDominio& g = *dominio;
    const int righe = g.righeDominio;
    if (righe < 1) return 0;
    const double nc = puntoCompressione.z;
    const double a = nc * eccMinMx, b = nc * eccMinMy;
    for (int j = 0; j <= righe; ++j) {
        const double theta = j * 2.0 * pi / righe;
        double x = 0, y = 0;
        puntoRettangoloEcc(theta, a, b, x, y);
        inSistemaVista(nc, x, y);
        Punto3D q;
        if (intersecaRettaPiano({0.0, 0.0, 0.0}, {x, y, nc}, piano, q)) punti.push_back({q.x, q.y, nS});
    }
    return static_cast<int>(punti.size());
}

int VistaDominio::costruisciDominio() {
    const auto n = static_cast<std::size_t>(numeroCombinazioni());
    // The grids must be those of the current counts; a count of 0 would
    // divide the full turn or the fields by zero.
    if (!conteggioDominioValido(numMeridiani) || !conteggioDominioValido(puntiPerCampo) ||
        lavoro == nullptr || dominio == nullptr || contesto.puntiDominio == nullptr || !contesto.calcolaDominio ||
        dominio->righeDominio != numMeridiani || dominio->colonneDominio != puntiPerCampo ||
        combinazioni.size() != n) {
        avviso(kChiaveImpossibile);
        return 0;
    }
    // The force label comes from umForza before the axis labels are set.
    std::snprintf(etichettaForza, sizeof etichettaForza, "%s", umForza);
    impostaEtichetteAssi();
    AzioniVisualizzatore azioni;
    // The notice is hidden after the runner whatever it returned.
    if (proprietario != nullptr) proprietario->mostraNotizia(kChiaveAttendere, kMsNotizia);
    const int r = contesto.calcolaDominio(sistemaRiferimento, numMeridiani, puntiPerCampo, *contesto.puntiDominio,
                                          dominio->grigliaDominio, dominio->grigliaDominioAux, azioni);
    if (proprietario != nullptr) proprietario->nascondiNotizia();
    // The run must answer 1 and give one moment pair per combination.
    if (r != 1 || azioni.mx.size() != n || azioni.my.size() != n) {
        avviso(kChiaveImpossibile);
        return 0;
    }
    eccMinMy = azioni.eccX;  // the eccentricity along xi, which My = N e gives
    eccMinMx = azioni.eccY;

    for (std::size_t i = 0; i < n; ++i) {
        VerificaCombinazione& c = combinazioni[i];
        c.mxS = azioni.mx[i];
        c.myS = azioni.my[i];
        // The stored load's axial force with its sign reversed.
        c.nS = -lavoro->sollSlu->n[i];
        if (std::fabs(c.mxS) > kAzioneNulla || std::fabs(c.myS) > kAzioneNulla || std::fabs(c.nS) > kAzioneNulla)
            azioniPresenti = 1;
    }
    // alfaPrinc must be known before the rotation into the viewer's axes that follows, since
    // inSistemaVista uses it.
    lavoro->formaSez->calcCaratteristiche();
    alfaPrinc = lavoro->formaSez->alfaPrinc;
    for (VerificaCombinazione& c : combinazioni) inSistemaVista(c.nS, c.mxS, c.myS);

    // Nrd as the calculation left it in the viewers' results file.
    {
        // Scoped so the results object lives only while Nrd is read.
        RisulSez2 risultati;
        risultati.caricaDef(cartellaLavoro(), kNomeRisultati, kEstRisultati);
        nrd = risultati.nLimite;
    }
    const DatiOpzioni& o = *lavoro->datiOpzioni;
    // Active when verifEcc is set and either verifEccSoloPil or elemCostr is 0.
    verificaEccAttiva = o.verifEcc != 0 && (o.verifEccSoloPil == 0 || o.elemCostr == 0) ? 1 : 0;
    // Without the calculation's verdicts (a run that stopped) the polygons give R.
    return classificaCombinazioni(azioni.esiti.size() == n ? &azioni.esiti : nullptr);
}

int VistaDominio::classificaCombinazioni(const std::vector<EsitoCombinazioneSlu>* esiti) {
    const GrigliaDominio& g = *dominio;
    // The tension point is column 0 of row 0, and the compression point is column colonneDominio *
    // kNumCampi of the same row.
    g.puntoDominioInterno(0, 0, puntoTrazione.x, puntoTrazione.y, puntoTrazione.z);
    g.puntoDominioInterno(0, g.colonneDominio * kNumCampi, puntoCompressione.x, puntoCompressione.y,
                          puntoCompressione.z);
    const std::vector<std::uint8_t> monotone = g.righeMonotone();
    if (azioniPresenti)
        for (VerificaCombinazione& c : combinazioni) {
            // One crossing per meridian as a rule; a plane through the grid's points gives more.
            c.curvaNS.reserve(static_cast<std::size_t>(g.righeDominio) + 1);
            g.tagliaDominioN(c.nS, c.curvaNS, monotone);
        }
    // Written as !(>) so that a NaN Nrd also stops here with the warning.
    if (!(nrd > puntoCompressione.z)) {
        avviso(kChiaveNrdOltre);
        return 0;
    }
    g.tagliaDominioN(nrd, curvaNrd, monotone);
    Piano piano;
    Punto3D asse;
    // The domain axis at Nrd: the line from the origin through the compression point meets the
    // plane N = nrd.
    if (!pianoN(nrd, piano) || !intersecaRettaPiano({0.0, 0.0, 0.0}, puntoCompressione, piano, asse)) {
        avviso(kChiaveAsseParallelo);
        return 0;
    }
    asseNrdMx = asse.x;
    asseNrdMy = asse.y;
    if (azioniPresenti) {
        for (std::size_t i = 0; i < combinazioni.size(); ++i) {
            // The viewer's own check runs first, and the calculation's verdict then overrides it
            // where one is given.
            verificaCombinazione(combinazioni[i]);
            if (esiti != nullptr && i < esiti->size()) esitoDelCalcolo(combinazioni[i], (*esiti)[i]);
        }
        verificaEccentricita();
    }
    return 1;
}

// Every result field is reset first, so a check reused from an earlier build keeps nothing stale.
void VistaDominio::verificaCombinazione(VerificaCombinazione& c) const {
    c.eccOk = 1;
    c.tipoVerifica = kVerificaNessuna;
    c.resistenza = c.sollecitazione = 0.0;
    c.nR = c.mxR = c.myR = 0.0;
    c.tracciaVerifica = 1;
    c.centroMx = c.centroMy = 0.0;
    const auto nulla = [](double v) { return std::fabs(v) <= kAzioneNulla; };
    if (nulla(c.mxS) && nulla(c.myS) && nulla(c.nS)) {
        c.tipoVerifica = kVerificaNulla;
        c.resistenza = c.sollecitazione = 1.0;
        c.tracciaVerifica = 0;
        return;
    }
    // More compressed than Nrd: an axial check, R/S = nrd / nS.
    if (c.nS < nrd) {
        c.tipoVerifica = kVerificaCompressione;
        c.resistenza = nrd;
        c.sollecitazione = c.nS;
        c.nR = nrd;
        c.tracciaVerifica = 0;
        return;
    }
    // Beyond pure tension: both terms are negated so that R/S comes out positive.
    if (c.nS > puntoTrazione.z) {
        c.tipoVerifica = kVerificaTrazione;
        c.resistenza = -puntoTrazione.z;
        c.sollecitazione = -c.nS;
        c.nR = puntoTrazione.z;
        c.tracciaVerifica = 0;
        return;
    }
    // The ray's origin: the domain axis at N = nS.
    double qx = 0.0, qy = 0.0;
    // The ray's origin lies on the line from the origin to the tension or compression point,
    // scaled to nS. Example: tension point (100, 50, 200) and nS 50 give (25, 12.5).
    if (c.nS > 0.0 && puntoTrazione.z != 0.0) {
        qx = c.nS * puntoTrazione.x / puntoTrazione.z;
        qy = c.nS * puntoTrazione.y / puntoTrazione.z;
    } else if (c.nS < 0.0 && puntoCompressione.z != 0.0) {
        qx = c.nS * puntoCompressione.x / puntoCompressione.z;
        qy = c.nS * puntoCompressione.y / puntoCompressione.z;
    }
    c.centroMx = qx;
    c.centroMy = qy;
    const double dx = c.mxS - qx, dy = c.myS - qy;
    // Within kSullAsse on both components the action is on the axis. R is then measured to the
    // tension point, or to the axis at Nrd, and S is the action's full length.
    if (std::fabs(dx) <= kSullAsse && std::fabs(dy) <= kSullAsse) {
        c.tipoVerifica = kVerificaAsse;
        c.centroMx = c.centroMy = 0.0;
        if (c.nS > 0.0) {
            c.resistenza = lunghezzaAzioni(puntoTrazione.x, puntoTrazione.y, puntoTrazione.z);
            c.nR = puntoTrazione.z;
            c.mxR = puntoTrazione.x;
            c.myR = puntoTrazione.y;
        } else {
            c.resistenza = lunghezzaAzioni(asseNrdMx, asseNrdMy, nrd);
            c.nR = nrd;
            c.mxR = asseNrdMx;
            c.myR = asseNrdMy;
        }
        c.sollecitazione = lunghezzaAzioni(c.mxS, c.myS, c.nS);
        return;
    }
    // Of all the crossings of the ray's line with the curve's segments, the one whose direction
    // from the origin is nearest thetaS is kept, so a crossing behind the origin is rejected.
    const double thetaS = std::atan2(nullaSotto1(dy), nullaSotto1(dx));
    double migliore = kDifferenzaIniziale;
    int incroci = 0;
    for (std::size_t k = 1; k < c.curvaNS.size(); ++k) {
        const PuntoDominio& a = c.curvaNS[k - 1];
        const PuntoDominio& b = c.curvaNS[k];
        double x = 0.0, y = 0.0;
        if (!incrocioRettaSegmento(qx, qy, c.mxS, c.myS, a.x, a.y, b.x, b.y, x, y)) continue;
        ++incroci;
        const double thetaX = std::atan2(nullaSotto1(y - qy), nullaSotto1(x - qx));
        const double d = differenzaAngoli(thetaS, thetaX);
        if (d < migliore) {
            migliore = d;
            c.mxR = x;
            c.myR = y;
            // nR takes the N of the segment's second point.
            c.nR = b.z;
        }
    }
    if (incroci == 0) {
        c.tipoVerifica = kVerificaNonRiuscita;
        return;
    }
    c.tipoVerifica = kVerificaRaggio;
    // For a ray check, R and S are plane lengths from the ray's origin, without N.
    c.resistenza = lunghezzaAzioni(c.mxR - qx, c.myR - qy);
    c.sollecitazione = lunghezzaAzioni(c.mxS - qx, c.myS - qy);
}

void VistaDominio::esitoDelCalcolo(VerificaCombinazione& c, const EsitoCombinazioneSlu& e) const {
    if (!e.raggiunta) {
        // The calculation stopped before it: no verdict, nor one of the figure.
        c.tipoVerifica = kVerificaNonRaggiunta;
        c.resistenza = c.sollecitazione = 0.0;
        c.nR = c.mxR = c.myR = 0.0;
        c.centroMx = c.centroMy = 0.0;
        c.tracciaVerifica = 0;
        return;
    }
    if (!e.risolta) {
        // The calculation found no resisting point: neither does the viewer.
        c.tipoVerifica = kVerificaNonRiuscita;
        c.resistenza = c.sollecitazione = 0.0;
        c.nR = c.mxR = c.myR = 0.0;
        c.tracciaVerifica = 1;
        return;
    }
    // Tension, compression beyond Nrd and null actions are worked out alike.
    if ((e.tipo != kVerificaRaggio && e.tipo != kVerificaAsse) || !(e.moduloS > 0.0)) return;
    c.tipoVerifica = e.tipo;
    c.tracciaVerifica = 1;
    c.mxS = e.mx;
    c.myS = e.my;
    // The calculation's moments, resisting point and origin are rotated into the viewer's axes
    // like the actions; the origin uses nS.
    inSistemaVista(c.nS, c.mxS, c.myS);
    c.nR = e.nR;
    c.mxR = e.mxR;
    c.myR = e.myR;
    inSistemaVista(c.nR, c.mxR, c.myR);
    c.centroMx = e.mx0;
    c.centroMy = e.my0;
    inSistemaVista(c.nS, c.centroMx, c.centroMy);
    c.resistenza = e.moduloR;
    c.sollecitazione = e.moduloS;
}

void VistaDominio::verificaEccentricita() {
    if (!verificaEccAttiva || !azioniPresenti) return;
    for (VerificaCombinazione& c : combinazioni) {
        // Only compressed combinations checked along a ray or on the axis are checked for
        // eccentricity.
        if ((c.tipoVerifica != kVerificaRaggio && c.tipoVerifica != kVerificaAsse) || !(c.nS < 0.0)) continue;
        c.mxiS = c.mxS;
        c.myiS = c.myS;
        inAssiPrincipali(c.nS, c.mxiS, c.myiS);
        // Eccentricities are |M / N| in the principal axes; either one below its minimum fails the
        // check.
        c.eccMy = std::fabs(c.myiS / c.nS);
        c.eccMx = std::fabs(c.mxiS / c.nS);
        if (c.eccMy < eccMinMy || c.eccMx < eccMinMx) c.eccOk = 0;
    }
}

double VistaDominio::mxDaInterno(double v) const {
    return GrigliaDominio::mxDaInterno(v);
}

double VistaDominio::myDaInterno(double v) const {
    return GrigliaDominio::myDaInterno(v);
}

double VistaDominio::nDaInterno(double v) const {
    return GrigliaDominio::nDaInterno(v);
}

void VistaBase::impostaEtichetteAssi() {
    const bool baricentrici = sistemaRiferimento == 0;
    std::snprintf(etichettaMx, sizeof etichettaMx, "%s", baricentrici ? "Mxg" : "Mxi");
    std::snprintf(etichettaMy, sizeof etichettaMy, "%s", baricentrici ? "Myg" : "Myi");
}

bool VistaDominio::verificata(const VerificaCombinazione& c) const {
    constexpr double kRapportoMinimo = 0.99999;
    // S of 0 never passes. The 0.99999 threshold lets rounding pass: R 99.9995 against S 100 gives
    // 0.999995.
    return c.sollecitazione != 0.0 && c.resistenza / c.sollecitazione >= kRapportoMinimo && c.eccOk != 0;
}

bool VistaDominio::combinazioneMostrata(int i) const {
    // Without actions, no combination is shown.
    return azioniPresenti && (vediTutteVerifiche || i == combCorrente);
}
