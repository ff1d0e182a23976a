/*
 * Runs the moment-curvature calculation through the context's callback and loads the run's results
 * file for its axial limit. It then hands the curves to impostaCurve, which keeps them with
 * per-combination reached flags and works out the diagram's extents. The panel and summary texts
 * all rest on rapportoRS, which measures a curve's ultimate moment above its reference moment
 * against the acting moment. costruisciScena turns the same state into a 2-D scene: axes with
 * graduations, every curve drawn in layers, and the acting-moment line of the combination shown.
 * testoCoordinate and leggiPunto map pointer positions back to curvature and moment.
 * risultatiValidi, curve, nonRaggiunte and the extents are shared state; every reader checks
 * risultatiValidi before using the rest.
 */
#include "viewers/VistaMomCurv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/GrigliaDominio.h"
#include "engine/PreparaCarichi.h"
#include "engine/RisulSez2.h"
#include "foundations/Cp1252.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "model/FormaSez.h"

namespace {

constexpr int kMsNotizia = 10;
constexpr Colore kVerde = 0x008000;
constexpr Colore kRosso = 0x0000FF;
constexpr Colore kGrigio = 0x808080;
// The box reaches 10% past the largest curvature and moment, and 10% below the least negative
// moment: a peak moment of 200 gives a box top of 220.
constexpr double kMargine = 1.1;
// leggiPunto starts its best distance here, so a point farther than 10 pixels is never picked; one
// at exactly 10 still can be.
constexpr double kRaggioLettura = 10.0;  // pixels
constexpr double kPuntoMarcato = 8.0;    // pixels
constexpr int kTacche = 5;
// Tick half-length as a share of the box height: a height of 220 gives ticks reaching 3.3 model
// units each side of the axis.
constexpr double kTacca = 0.015;  // share of the diagram's size
constexpr int kSpessoreScelta = VistaMomCurv::kSpessoreScelta;
// Below this an action is none (kg, kg*cm).
constexpr double kAzioneNulla = 1e-9;
// The acting moment's line on the diagram: dashed, as the grid, and drawn
// instead of a grid line it would lie on (a line over another at the same
// depth is hidden by it).
constexpr int kTrattoMS = 3;
constexpr int kSpessoreMS = 1;
// A grid line within 1% of a step of MS is left out: with a step of 50, a line at 50 is dropped
// when MS is 50.3.
constexpr double kStessaRigaMS = 0.01;  // share of a graduation step
// Its label past the diagram's right end, centred on the line as the
// moments' values are on theirs: no curve's point or label lies there.
constexpr double kDxTestoMS = 4.0, kDyTestoMS = -4.0;

// A round step that puts about `tacche` graduations in [0, estensione].
double passoTondo(double estensione, int tacche) {
    // A zero, negative or NaN extent gives a step of 1, so the graduation loops still end.
    if (!(estensione > 0.0)) return 1.0;
    const double grezzo = estensione / tacche;
    // The power of ten at or below the raw step: extent 12 with 5 ticks gives raw 2.4 and p = 1,
    // then 1 and 2 are too small and 5 is chosen, for ticks at 5 and 10.
    const double p = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double f : {1.0, 2.0, 5.0})
        if (grezzo <= f * p) return f * p;
    // Reached when the raw step lies above 5p: raw 7.4 gives a step of 10.
    return 10.0 * p;
}

// tipoLinea 0 is the plain line; the grid uses 3, the dashed kind, as does the acting-moment line.
ElementoScena linea(const Punto3D& a, const Punto3D& b, Colore c, int spessore, int tipoLinea = 0) {
    ElementoScena e;
    e.tipo = PrimitivaScena::Linea;
    e.a = a;
    e.b = b;
    e.colore = c;
    e.spessore = static_cast<std::uint16_t>(spessore);
    e.tipoLinea = static_cast<std::uint8_t>(tipoLinea);
    return e;
}

// A text anchored at a model point and shifted by dx, dy. nellaVista takes the kTestoNellaVista
// flags, carried in the element's tipoLinea field; the string is moved into the scene.
void testo(ScenaDominio& scena, const Punto3D& a, std::string t, Colore c, double dx, double dy,
           std::uint8_t nellaVista = 0) {
    ElementoScena e;
    e.tipo = PrimitivaScena::TestoOffset;
    e.tipoLinea = nellaVista;
    e.a = a;
    e.colore = c;
    e.dx = static_cast<float>(dx);
    e.dy = static_cast<float>(dy);
    scena.aggiungi(e, std::move(t));
}

constexpr std::uint8_t kNellaVistaX = ElementoScena::kTestoNellaVistaX;
constexpr std::uint8_t kNellaVistaY = ElementoScena::kTestoNellaVistaY;

ElementoScena punto(const Punto3D& a, Colore c) {
    ElementoScena e;
    e.tipo = PrimitivaScena::Punto;
    e.a = a;
    e.colore = c;
    e.misura = kPuntoMarcato;
    return e;
}

}  // namespace

VistaMomCurv::VistaMomCurv(const ContestoVisualizzatore& c) : VistaBase(c) {
    // The settings path is taken once, at construction.
    fileImpostazioni = percorsoImpostazioni();
}

std::string VistaMomCurv::percorsoImpostazioni() const {
    // Without an owner there is no folder to build the path from, so the path is empty;
    // percorsoRisultati does the same.
    if (proprietario == nullptr) return {};
    return percorsoFile(cartellaProgramma(), contesto.estDati);
}

std::string VistaMomCurv::percorsoRisultati() const {
    if (proprietario == nullptr) return {};
    // The same record that caricaDef loads in costruisciCurve, so the file removed there is the
    // file read back afterwards.
    return percorsoRecord(cartellaLavoro(), kNomeRisultati, kEstRisultati);
}

// combCorrente, the scale and the extents keep their values; impostaCurve and costruisciScena
// recompute the extents.
void VistaMomCurv::svuota() {
    risultatiValidi = false;
    curve.clear();
    nonRaggiunte.clear();
    nrd = 0.0;
}

int VistaMomCurv::costruisciCurve() {
    // Emptied first, so every early return below leaves nothing shown.
    svuota();
    // These cases return 0 without a message, unlike the failures further down.
    if (proprietario == nullptr || lavoro == nullptr || !contesto.calcolaMomCurv) return 0;
    // Copied before the axis labels are set, since unitaMomento appends "m" to this label.
    std::snprintf(etichettaForza, sizeof etichettaForza, "%s", umForza);
    impostaEtichetteAssi();
    // A results file left by an earlier run of either viewer is never read
    // as this run's.
    std::error_code ec;
    // The error_code overload: a file that is not there is no error and nothing throws.
    std::filesystem::remove(percorsoRisultati(), ec);

    AzioniVisualizzatore azioni;
    std::vector<CurvaMomCurv> curveMotore;
    GrigliaPunti nessuna, nessunaAux;  // the run writes no grid
    int punti = 0;
    // The notice covers the blocking call and is hidden whatever its outcome.
    proprietario->mostraNotizia(kChiaveAttendere, kMsNotizia);
    const int r = contesto.calcolaMomCurv(sistemaRiferimento, puntiPerCampo, punti, nessuna, nessunaAux, azioni,
                                          &curveMotore);
    proprietario->nascondiNotizia();
    // Only 1 counts as a run; any other code is reported as a calculation not done.
    if (r != 1) {
        avviso(kChiaveCalcoloNonEseguito);
        return 0;
    }
    RisulSez2 risultati;
    if (risultati.caricaDef(cartellaLavoro(), kNomeRisultati, kEstRisultati) != 1) {
        avviso(kChiaveRisultatiMancanti, testoDaPercorso(percorsoRisultati()).c_str());
        return 0;
    }
    // Characteristics are recomputed before alfaPrinc is read, so the angle belongs to the current
    // outline.
    lavoro->formaSez->calcCaratteristiche();
    // An empty verdict list is passed as null, so impostaCurve keeps no flags and every
    // combination counts as reached.
    const std::vector<EsitoCombinazioneSlu>* esiti = azioni.esiti.empty() ? nullptr : &azioni.esiti;
    if (!impostaCurve(std::move(curveMotore), lavoro->formaSez->alfaPrinc, risultati.nLimite, esiti)) {
        avviso(kChiaveRisultatiMancanti, testoDaPercorso(percorsoRisultati()).c_str());
        return 0;
    }
    return 1;
}

bool VistaMomCurv::impostaCurve(std::vector<CurvaMomCurv> curveMotore, double alfa, double nrdRun,
                                const std::vector<EsitoCombinazioneSlu>* esiti) {
    svuota();
    // A count that differs from the job's combinations is refused, leaving the viewer emptied by
    // svuota.
    if (static_cast<int>(curveMotore.size()) != numeroCombinazioni()) return false;
    if (esiti != nullptr && esiti->size() != curveMotore.size()) return false;
    if (esiti != nullptr)
        for (const EsitoCombinazioneSlu& e : *esiti) nonRaggiunte.push_back(e.raggiunta ? 0 : 1);
    alfaPrinc = alfa;
    nrd = nrdRun;
    curve = std::move(curveMotore);
    risultatiValidi = true;
    // Keeps the shown combination in range: 7 with 3 curves becomes 2; with no curves it becomes
    // 0.
    combCorrente = std::clamp(combCorrente, 0, std::max(static_cast<int>(curve.size()) - 1, 0));
    // Needs the curves in place, as rapportoRS reads them for the acting-moment line.
    calcolaEstensioni();
    return true;
}

// A null value is shown as 0, never as -0.
double VistaMomCurv::mVista(double m) const {
    // Adding 0.0 turns -0.0 into +0.0 under default rounding; nDaInterno and momentiVista use the
    // same step.
    return GrigliaDominio::myDaInterno(m) + 0.0;
}

double VistaMomCurv::nDaInterno(double v) const {
    return GrigliaDominio::nDaInterno(v) + 0.0;
}

void VistaMomCurv::momentiVista(const PuntoMomCurv& p, double& mx, double& my) const {
    mx = p.mx;
    my = p.my;
    // Only when sistemaRiferimento is 0 are the components rotated by alfaPrinc; otherwise they
    // keep their stored axes.
    if (sistemaRiferimento == 0) ruotaVettore(mx, my, alfaPrinc, mx, my);
    mx = GrigliaDominio::mxDaInterno(mx) + 0.0;
    my = GrigliaDominio::myDaInterno(my) + 0.0;
}

TestoPannello VistaMomCurv::testoEsito(int i) const {
    const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
    switch (c.esito) {
        case EsitoCurva::Completa: return {leggiMessaggio(kChiaveCompleta, i + 1), kVerde};
        case EsitoCurva::Interrotta:
            // The interruption curvature in 1/m, with 6 decimals.
            return {leggiMessaggio(kChiaveInterrotta, i + 1, formattaC("%.6f", chiVista(c.chiInterruzione)).c_str()),
                    kRosso};
        case EsitoCurva::SenzaMomento: return {leggiMessaggio(kChiaveSenzaMomento, i + 1), kRosso};
        case EsitoCurva::OltreLimiteAssiale: return {leggiMessaggio(kChiaveOltreLimite, i + 1), kRosso};
        case EsitoCurva::SenzaResistenza: break;
    }
    // SenzaResistenza, and any value the switch does not list, end here.
    return {leggiMessaggio(kChiaveSenzaResistenza, i + 1), kRosso};
}

bool VistaMomCurv::senzaAzioni(int i) const {
    const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
    // Written as !(|x| > k), so a value at or below 1e-9, and a NaN, counts as nil.
    return !(std::fabs(c.n) > kAzioneNulla) && !(std::fabs(c.mxS) > kAzioneNulla) &&
           !(std::fabs(c.myS) > kAzioneNulla);
}

bool VistaMomCurv::raggiunta(int i) const {
    // No verdicts means every combination counts as reached; otherwise i must index nonRaggiunte.
    return nonRaggiunte.empty() || nonRaggiunte[static_cast<std::size_t>(i)] == 0;
}

double VistaMomCurv::rapportoRS(int i) const {
    const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
    const double mS = c.mSAsse();
    // -1 marks no ratio: not reached, no ultimate point, or an acting moment that is not positive
    // (NaN included).
    if (!raggiunta(i) || c.ultimo < 0 || !(mS > 0.0)) return -1.0;
    // Ultimate moment 150, reference 30, acting 60 gives (150 - 30) / 60 = 2.0.
    return (c.punti[static_cast<std::size_t>(c.ultimo)].m - c.mRiferimento) / mS;
}

TestoPannello VistaMomCurv::testoTotali() const {
    const int n = static_cast<int>(curve.size());
    int conAzioni = 0, nonComplete = 0, iMinimo = -1;
    double minimo = 0.0;
    for (int i = 0; i < n; ++i) {
        // Combinations without actions count neither as complete nor as incomplete.
        if (senzaAzioni(i)) continue;
        ++conAzioni;
        if (!curve[static_cast<std::size_t>(i)].completa()) ++nonComplete;
        const double rs = rapportoRS(i);
        // The least ratio, with the first index kept on a tie because the comparison is strict.
        if (rs >= 0.0 && (iMinimo < 0 || rs < minimo)) {
            minimo = rs;
            iMinimo = i;
        }
    }
    // A failing verdict outranks incomplete curves, which outrank the all-complete line.
    if (iMinimo >= 0 && !VistaDominio::verificaPositiva(minimo)) return VistaDominio::testoPiuGravosa(iMinimo, minimo);
    if (nonComplete > 0) return {leggiMessaggio(kChiaveNonComplete, nonComplete, conAzioni), kRosso};
    if (conAzioni == 0) return {VistaDominio::kNonVerificabili, kRosso};
    return {formattaC("Curve complete: %d su %d", conAzioni, conAzioni), kVerde};
}

PannelloCombinazione VistaMomCurv::pannelloCombinazione(int i) const {
    PannelloCombinazione p;
    // Out of range or without results, the panel comes back as built by default, before mostra is
    // set.
    if (!risultatiValidi || i < 0 || i >= static_cast<int>(curve.size())) return p;
    const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
    const int d = decimali;
    p.mostra = true;
    // The verification's constant-N factor R/S, measured from the domain's
    // axis point as in the domain viewer; the moments shown are about the
    // job's point.
    p.etichettaSicurezza = "Sicurezza     R/S:";
    p.tipo = leggiMessaggio(kChiaveTipoCurva);
    p.nS = formattaC("%.*f", d, nDaInterno(c.n));
    // No acting moment is shown for a combination beyond the axial limit or without moment.
    if (c.esito != EsitoCurva::OltreLimiteAssiale && c.esito != EsitoCurva::SenzaMomento)
        p.s = formattaC("%.*f", d, mVista(c.mSRiferimento()));
    // The domain viewer's panel fields are reused: mxS and myS take the yield curvature and
    // moment, nR and mxR the ultimate ones, myR the ductility.
    if (c.snervamento >= 0) {
        const PuntoMomCurv& y = c.punti[static_cast<std::size_t>(c.snervamento)];
        p.mxS = formattaC("%.6f", chiVista(y.chi));
        p.myS = formattaC("%.*f", d, mVista(y.m));
        p.eccentricita = {c.snervamentoAcciaio ? "Primo snerv.: acciaio" : "Primo snerv.: calcestruzzo", kVerde};
    }
    if (c.ultimo >= 0) {
        const PuntoMomCurv& u = c.punti[static_cast<std::size_t>(c.ultimo)];
        p.nR = formattaC("%.6f", chiVista(u.chi));
        p.mxR = formattaC("%.*f", d, mVista(u.m));
        if (c.duttilita() > 0.0) p.myR = formattaC("%.2f", c.duttilita());
    }
    // The verdict as the domain viewer says it, then what became of the curve.
    if (!raggiunta(i)) {
        VistaDominio::pannelloNonRaggiunta(p, i);
        p.eccentricita2 = testoEsito(i);
        return p;
    }
    if (senzaAzioni(i)) {
        p.rSuS = "--";
        p.verifica = {formattaC("Comb. %d: azioni nulle", i + 1), kVerde};
        return p;
    }
    const double rapporto = rapportoRS(i);
    if (rapporto < 0.0) {
        p.verifica = testoEsito(i);
        return p;
    }
    p.rSuS = formattaC("%.4f", rapporto);
    p.verifica = VistaDominio::testoVerifica(i, rapporto);
    p.eccentricita2 = testoEsito(i);
    return p;
}

RiepilogoDominio VistaMomCurv::riepilogo() const {
    RiepilogoDominio r;
    if (!risultatiValidi) return r;
    r.nrd = formattaC("%.*f", decimali, nDaInterno(nrd));
    const int n = static_cast<int>(curve.size());
    std::vector<double> assiali;
    for (int i = 0; i < n; ++i)
        if (raggiunta(i)) assiali.push_back(curve[static_cast<std::size_t>(i)].n);
    r.verificaNrd = VistaDominio::testoVerificaNrd(assiali, nrd);
    // As in the domain viewer, the summary line only for more than one combination.
    r.totaliVisibile = n > 1;
    r.totali = testoTotali();
    // Fewer reached than combinations marks the summary as interrupted.
    if (static_cast<int>(assiali.size()) < n) VistaDominio::riepilogoInterrotto(r);
    return r;
}

void VistaMomCurv::calcolaEstensioni() {
    // Starting at 0 keeps the origin in the box and mMin at or below 0.
    double chiMax = 0.0, mMax = 0.0, mMin = 0.0;
    for (int i = 0; i < static_cast<int>(curve.size()); ++i) {
        const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
        for (const PuntoMomCurv& p : c.punti) {
            chiMax = std::max(chiMax, chiVista(p.chi));
            mMax = std::max(mMax, mVista(p.m));
            mMin = std::min(mMin, mVista(p.m));
        }
        // The acting moment's line lies in the box too (above the curve when R/S < 1).
        if (!c.punti.empty() && rapportoRS(i) >= 0.0) mMax = std::max(mMax, mVista(c.mSRiferimento()));
    }
    // A flat or empty set of curves still gets a unit box, and scalaChi divides by a nonzero
    // chiMax.
    if (!(mMax > 0.0)) mMax = 1.0;
    if (!(chiMax > 0.0)) chiMax = 1.0;
    estensioneChi = chiMax;
    estensioneM = mMax;
    minimoM = mMin;
    // The diagram about as wide as it is high.
    scalaChi = mMax / chiMax;
}

Punto3D VistaMomCurv::puntoVista(double chi, double m) const {
    // chi is in engine units until chiVista turns it into 1/m; only x is scaled.
    return {chiVista(chi) * scalaChi, mVista(m), 0.0};
}

bool VistaMomCurv::boxDiagramma(Punto3D& minimo, Punto3D& massimo) const {
    if (!risultatiValidi) return false;
    // The bottom stays at 0 unless a moment is negative; then it is 1.1 times the least moment.
    minimo = {0.0, std::min(0.0, minimoM * kMargine), 0.0};
    massimo = {estensioneChi * scalaChi * kMargine, estensioneM * kMargine, 0.0};
    return true;
}

ScenaDominio VistaMomCurv::costruisciScena() {
    ScenaDominio scena;
    costruisciScena(scena);
    return scena;
}

void VistaMomCurv::costruisciScena(ScenaDominio& scena) {
    scena.svuota();
    scena.sfondo = coloreSfondo;
    // The scene's own grid is switched off; the viewer's vediGriglia and vediNumeriGriglia decide
    // what is drawn below.
    scena.assi.vediGriglia = false;  // the diagram draws its own graduations
    scena.assi.vediNumeriGriglia = false;
    if (!risultatiValidi) return;
    // Every curve as one polyline, its two marked points with their texts
    // or its cross, and the graduations.
    std::size_t previsti = 2 * static_cast<std::size_t>(kTacche + 2) * 3 + 8, vertici = 0;
    for (const CurvaMomCurv& c : curve) {
        previsti += 6;
        vertici += c.punti.size();
    }
    scena.elementi.reserve(previsti);
    scena.vertici.reserve(vertici);
    scena.polilinee.reserve(curve.size());
    // The box is taken from these extents, so they are refreshed just before it.
    calcolaEstensioni();
    Punto3D lo, hi;
    boxDiagramma(lo, hi);
    const std::string um = unitaMomento();
    const double tacca = kTacca * (hi.y - lo.y);
    // Axes, graduations and names.
    scena.elementi.push_back(linea({0, lo.y, 0}, {0, hi.y, 0}, coloreAssi, 2));
    scena.elementi.push_back(linea({0, 0, 0}, {hi.x, 0, 0}, coloreAssi, 2));
    const double passoChi = passoTondo(estensioneChi, kTacche), passoM = passoTondo(estensioneM, kTacche);
    // Starts at j = 1, leaving the origin unticked: extent 0.04 with step 0.01 gives ticks up to
    // 0.044, that is j = 1 to 4.
    for (int j = 1; j * passoChi <= estensioneChi * kMargine; ++j) {
        const double x = j * passoChi * scalaChi;
        if (vediGriglia != 0) scena.elementi.push_back(linea({x, lo.y, 0}, {x, hi.y, 0}, kGrigio, 1, 3));
        scena.elementi.push_back(linea({x, -tacca, 0}, {x, tacca, 0}, coloreAssi, 1));
        if (vediNumeriGriglia != 0)
            testo(scena, {x, 0, 0}, formattaC("%g", j * passoChi), coloreAssi, -10, -16, kNellaVistaY);
    }
    const double tX = tacca;
    double mS = 0.0;
    const bool conMS = momentoAgente(mS);
    // Starts at the first step at or above the bottom, so negative moments get ticks too; j = 0 is
    // skipped because the curvature axis lies there.
    for (int j = static_cast<int>(std::ceil(lo.y / passoM)); j * passoM <= hi.y; ++j) {
        if (j == 0) continue;
        const double y = j * passoM;
        const bool sottoMS = conMS && std::fabs(y - mS) < kStessaRigaMS * passoM;
        if (vediGriglia != 0 && !sottoMS) scena.elementi.push_back(linea({0, y, 0}, {hi.x, y, 0}, kGrigio, 1, 3));
        scena.elementi.push_back(linea({-tX, y, 0}, {tX, y, 0}, coloreAssi, 1));
        if (vediNumeriGriglia != 0)
            testo(scena, {0, y, 0}, formattaC("%g", j * passoM), coloreAssi, -50, -4, kNellaVistaX);
    }
    // The scales' values and names stay in the view whatever part of the
    // diagram it shows: a zoomed view, or the report's picture, keeps them.
    testo(scena, {hi.x, 0, 0}, "chi (1/m)", coloreAssi, 4, 4, kNellaVistaX | kNellaVistaY);
    testo(scena, {0, hi.y, 0}, "M (" + um + ")", coloreAssi, 4, 4, kNellaVistaX | kNellaVistaY);

    // The curves, the one shown last and thicker. The others go by layers:
    // their lines first, then the crosses of those that stop early, the
    // yield points, the ultimate points and the texts, so that a marked
    // point is never hidden under another curve and the window draws each
    // layer from one array instead of three arrays a curve.
    const auto disegnaCurve = [&](bool scelta) {
        // With scelta false every curve but the shown one is drawn; with true only the shown one,
        // so it ends up over the others.
        const int primo = scelta ? combCorrente : 0;
        const int ultimo = scelta ? combCorrente + 1 : static_cast<int>(curve.size());
        const auto ogni = [&](const auto& fai) {
            for (int i = primo; i < ultimo; ++i) {
                const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
                // Curves with no points are skipped in every layer.
                if (!c.punti.empty() && (i == combCorrente) == scelta) fai(i, c);
            }
        };
        std::vector<Punto3D> tratto;
        ogni([&](int i, const CurvaMomCurv& c) {
            // An incomplete curve is red whether shown or not.
            const Colore colore = !c.completa() ? kRosso : i == combCorrente ? coloreCurveNCost : kGrigio;
            const int spessore = i == combCorrente ? kSpessoreScelta : 1;
            tratto.clear();
            for (const PuntoMomCurv& p : c.punti) tratto.push_back(puntoVista(p.chi, p.m));
            scena.aggiungiPolilinea(linea({}, {}, colore, spessore), tratto);
        });
        // A curve that stops before its ultimate point: its last point crossed.
        const double s = 2.0 * tacca;
        ogni([&](int, const CurvaMomCurv& c) {
            if (c.ultimo >= 0) return;
            const Punto3D q = puntoVista(c.punti.back().chi, c.punti.back().m);
            scena.elementi.push_back(linea({q.x - s, q.y - s, 0}, {q.x + s, q.y + s, 0}, kRosso, 2));
            scena.elementi.push_back(linea({q.x - s, q.y + s, 0}, {q.x + s, q.y - s, 0}, kRosso, 2));
        });
        ogni([&](int, const CurvaMomCurv& c) {
            if (c.snervamento < 0) return;
            const PuntoMomCurv& y = c.punti[static_cast<std::size_t>(c.snervamento)];
            scena.elementi.push_back(punto(puntoVista(y.chi, y.m), kVerde));
        });
        ogni([&](int, const CurvaMomCurv& c) {
            if (c.ultimo < 0) return;
            const PuntoMomCurv& u = c.punti[static_cast<std::size_t>(c.ultimo)];
            scena.elementi.push_back(punto(puntoVista(u.chi, u.m), kRosso));
        });
        ogni([&](int i, const CurvaMomCurv& c) {
            // Yield and ultimate labels appear for the shown curve, or for all when vediValori is
            // set; the "interrotta" label always appears.
            const bool valori = i == combCorrente || vediValori != 0;
            if (c.snervamento >= 0 && valori) {
                const PuntoMomCurv& y = c.punti[static_cast<std::size_t>(c.snervamento)];
                testo(scena, puntoVista(y.chi, y.m), formattaC("%d: y", i + 1), kVerde, 5, -14);
            }
            if (c.ultimo >= 0) {
                const PuntoMomCurv& u = c.punti[static_cast<std::size_t>(c.ultimo)];
                if (valori) testo(scena, puntoVista(u.chi, u.m), formattaC("%d: u", i + 1), kRosso, 5, 5);
            } else {
                const PuntoMomCurv& f = c.punti.back();
                testo(scena, puntoVista(f.chi, f.m), formattaC("%d: interrotta", i + 1), kRosso, 5, 5);
            }
        });
    };
    disegnaCurve(false);
    if (combCorrente >= 0 && combCorrente < static_cast<int>(curve.size())) {
        disegnaCurve(true);
        // Drawn after the shown curve, so the MS line lies over it.
        segnaMomentoAgente(scena, hi.x);
    }
}

bool VistaMomCurv::momentoAgente(double& m) const {
    if (!risultatiValidi || combCorrente < 0 || combCorrente >= static_cast<int>(curve.size())) return false;
    // No line without a ratio, so the line and the verdict colour always come from the same curve.
    if (rapportoRS(combCorrente) < 0.0) return false;
    m = mVista(curve[static_cast<std::size_t>(combCorrente)].mSRiferimento());
    return true;
}

std::string VistaMomCurv::testoMomentoAgente() const {
    double m = 0.0;
    // Empty when no line is drawn, so the label never appears without its line.
    return momentoAgente(m) ? formattaC("MS = %.2f", m) : std::string();
}

void VistaMomCurv::segnaMomentoAgente(ScenaDominio& scena, double larghezza) const {
    // The acting moment MS of the combination shown, across the diagram in
    // the colour of its verdict: the curve's ultimate point above it or not.
    double m = 0.0;
    if (!momentoAgente(m)) return;
    const Colore colore = VistaDominio::verificaPositiva(rapportoRS(combCorrente)) ? kVerde : kRosso;
    scena.elementi.push_back(linea({0, m, 0}, {larghezza, m, 0}, colore, kSpessoreMS, kTrattoMS));
    testo(scena, {larghezza, m, 0}, testoMomentoAgente(), colore, kDxTestoMS, kDyTestoMS);
}

std::string VistaMomCurv::testoCoordinate(double x, double y, double /*z*/) const {
    // The inverse of puntoVista's x; a zero scale gives 0 instead of a division by zero.
    const double chi = scalaChi > 0.0 ? x / scalaChi : 0.0;
    return formattaC("chi= %-.6f 1/m, M= %-.2f %s", chi, y, unitaMomento().c_str());
}

LetturaDominio VistaMomCurv::leggiPunto(double px, double py, VistaDominio::Proiezione proietta,
                                        void* contesto) const {
    LetturaDominio l;
    if (!risultatiValidi) return l;
    double migliore = kRaggioLettura;
    int comb = -1;
    const PuntoMomCurv* trovato = nullptr;
    for (int i = 0; i < static_cast<int>(curve.size()); ++i)
        for (const PuntoMomCurv& p : curve[static_cast<std::size_t>(i)].punti) {
            double x = 0.0, y = 0.0;
            // Points that the projection rejects are skipped.
            if (!proietta(contesto, puntoVista(p.chi, p.m), x, y)) continue;
            const double d = std::hypot(x - px, y - py);
            // The combination shown wins a tie.
            if (d > migliore || (d == migliore && comb == combCorrente)) continue;
            migliore = d;
            comb = i;
            // Points into curve, which stays unchanged during the call.
            trovato = &p;
        }
    if (trovato == nullptr) return l;
    l.trovata = true;
    l.indice = comb;
    // Display values, not model coordinates: x is the curvature in 1/m, without scalaChi.
    l.punto = {chiVista(trovato->chi), mVista(trovato->m), 0.0};
    l.testo = formattaC("Comb. %d: chi= %-.6f 1/m, M= %-.2f %s", comb + 1, l.punto.x, l.punto.y,
                        unitaMomento().c_str());
    return l;
}
