/*
 * Keeps the view state of an OpenGL window consistent and turns it into matrices. The constructor
 * sets the default view, unit preset and input state. ridimensiona records the panel size and
 * repairs or widens the box to the panel aspect. calcolaProiezione then builds one projection
 * matrix from the box (or the perspective), the pan and the rotations about centroRotazione, and
 * refreshes the drawing plane. The picking methods read only the matrices and viewport of the last
 * calcolaProiezione, so any change to the state needs that call before picking. The view history
 * and scriviVista carry the same twelve values of valoriVista.
 */
#include "foundations/VistaOGL.h"

#include <cmath>

#include "foundations/BaseFile.h"
#include "foundations/FileBinario.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Spazio3D.h"

namespace {

// Resize: beyond this magnitude a box value or pan counts as corrupt.
constexpr double kLimiteRidimensiona = 1e12;
// Resize: the box must hold the origin by at least this much on every side.
constexpr double kMargineOrigine = 0.002;
// Below this a box side counts as collapsed.
constexpr double kLatoMinimoBox = 0.1;
// Box height standing in for a zero one when the box aspect is taken.
constexpr double kAltezzaMinimaBox = 1e-6;
constexpr double kAltezzaSostitutiva = 0.001;
// A box aspect differing from the panel's by more than this is corrected.
constexpr double kTolleranzaAspetto = 0.01;
// Perspective: field, near and far planes.
constexpr double kCampoPerspettiva = 60.0;
constexpr double kVicinoPerspettiva = 0.1;
constexpr double kLontanoPerspettiva = 2000.0;
// Plane from rotations: tolerance on rotX of 0 or -180, on rotX of -90, on rotZ of 0 or 180.
constexpr double kTolleranzaPianta = 1.0;
constexpr double kTolleranzaProspetto = 0.01;
// The orthographic projection of 2-D drawing: depth 0 ... 300.
constexpr double kProfondita2D = 300.0;
// Extension handed to percorsoRecord for the viewpoint file of scriviVista.
const char* const kEstensioneVistaOGL = "vst";

}  // namespace

// The box itself stays all zero here; the first ridimensiona finds it collapsed and builds it from
// boxDefault.
VistaOGL::VistaOGL() {
    vistaDefault();
    impostaUnita(1);
    azzeraInput();
}

// Only boxDefault is set, not box, so the new default box takes effect at the next boxDaDefault;
// centroRotazione and the grid are left as they are.
void VistaOGL::vistaDefault() {
    rotazione[0] = -40.0f;
    rotazione[1] = 0.0f;
    rotazione[2] = -30.0f;
    traslazione[0] = traslazione[1] = traslazione[2] = 0.0f;
    prospettiva = false;
    boxDefault[LatoBox::Sinistra] = -20.0f;
    boxDefault[LatoBox::Destra] = 20.0f;
    boxDefault[LatoBox::Alto] = 20.0f;
    boxDefault[LatoBox::Basso] = -20.0f;
    vicino = -500.0f;
    lontano = 1000.0f;
    normali = true;
    alfa = 1.0f;
    zoomMouseAttivo = true;
    scalaAssi[0] = scalaAssi[1] = scalaAssi[2] = 1.0;
}

// Preset 10 gives grid step 10, snap 1 and limits -60..60 on every axis; 100 gives step and snap
// 100 with limits -600..600; any other value behaves as 1 (step 1, snap 0.1, limits -5..20). Every
// preset also turns grid and snap on and resets the plane to XY with third coordinate 0.
void VistaOGL::impostaUnita(int preset) {
    double passo = 1.0;
    double passoS = 0.1;
    double basso = -5.0;
    double alto = 20.0;
    if (preset == 10) {
        passo = 10.0;
        passoS = 1.0;
        basso = -60.0;
        alto = 60.0;
    } else if (preset == 100) {
        passo = 100.0;
        passoS = 100.0;
        basso = -600.0;
        alto = 600.0;
    }
    for (double& p : passiGriglia) p = passo;
    passoSnap = passoS;
    limitiGriglia[LimiteGriglia::XMin] = basso;
    limitiGriglia[LimiteGriglia::YMin] = basso;
    limitiGriglia[LimiteGriglia::ZMin] = basso;
    limitiGriglia[LimiteGriglia::XMax] = alto;
    limitiGriglia[LimiteGriglia::YMax] = alto;
    limitiGriglia[LimiteGriglia::ZMax] = alto;
    grigliaVisibile = true;
    snap = true;
    grigliaLinee = false;
    piano = PianoOGL::XY;
    pianoPreimpostato = PianoOGL::XY;
    terzaCoordinata = 0.0;
}

double VistaOGL::aspettoValido(double aspetto) {
    return aspetto >= kAspettoMinimo && aspetto <= kAspettoMassimo ? aspetto : kAspettoSostitutivo;
}

// Written as !(fabs(v) <= limit) so that a NaN counts as implausible too. The later tests catch a
// box lying wholly beyond limiteBox on one side, or a side shorter than kLatoMinimoBox.
bool VistaOGL::boxImplausibile() const {
    using namespace LatoBox;
    for (float v :
         {box[Basso], box[Alto], box[Sinistra], box[Destra], traslazione[0], traslazione[1], traslazione[2]})
        if (!(std::fabs(v) <= limiteValori)) return true;
    return box[Basso] > limiteBox || box[Alto] < -limiteBox || box[Sinistra] > limiteBox ||
           box[Destra] < -limiteBox || std::fabs(box[Sinistra] - box[Destra]) < kLatoMinimoBox ||
           std::fabs(box[Basso] - box[Alto]) < kLatoMinimoBox;
}

// Only the horizontal sides are scaled by the aspect: the default -20..20 with aspect 1.5 gives
// -30..30 across and -20..20 up. The rotations are kept.
void VistaOGL::boxDaDefault() {
    using namespace LatoBox;
    box[Sinistra] = static_cast<float>(boxDefault[Sinistra] * rapportoAspetto);
    box[Destra] = static_cast<float>(boxDefault[Destra] * rapportoAspetto);
    box[Basso] = boxDefault[Basso];
    box[Alto] = boxDefault[Alto];
    traslazione[0] = traslazione[1] = traslazione[2] = 0.0f;
}

void VistaOGL::ridimensiona(int w, int h) {
    using namespace LatoBox;
    // A zero height would divide by zero; with h = 1 a wide panel then usually falls outside the
    // aspect range and gets 2.0.
    if (h == 0) h = 1;
    larghezza = w;
    altezza = h;
    rapportoAspetto = static_cast<float>(aspettoValido(static_cast<double>(w) / h));
    // While boxAttivo is false the box is rebuilt from boxDefault on every resize. Otherwise the
    // box is rebuilt when a value or pan is NaN or beyond 1e12, when it fails to hold the origin
    // by kMargineOrigine on each side, or when a side has collapsed.
    bool azzera = !boxAttivo;
    for (float v :
         {box[Basso], box[Alto], box[Sinistra], box[Destra], traslazione[0], traslazione[1], traslazione[2]})
        if (!(std::fabs(v) <= kLimiteRidimensiona)) azzera = true;
    if (box[Basso] > -kMargineOrigine || box[Alto] < kMargineOrigine || box[Sinistra] > -kMargineOrigine ||
        box[Destra] < kMargineOrigine || std::fabs(box[Sinistra] - box[Destra]) < kLatoMinimoBox ||
        std::fabs(box[Basso] - box[Alto]) < kLatoMinimoBox)
        azzera = true;
    if (azzera) boxDaDefault();
    double altezzaBox = box[Alto] - box[Basso];
    // Guards only the division below; d further down uses the real height.
    if (altezzaBox < kAltezzaMinimaBox) altezzaBox = kAltezzaSostitutiva;
    const double aspettoBox = aspettoValido((box[Destra] - box[Sinistra]) / altezzaBox);
    // The width is corrected symmetrically, so the centre stays put. Box -20..20 by -20..20 on a
    // 1.5 panel: aspettoBox 1, d = 40*1.5 - 40 = 20, so left -30 and right 30.
    if (std::fabs(aspettoBox - rapportoAspetto) > kTolleranzaAspetto) {
        const double d = (box[Alto] - box[Basso]) * rapportoAspetto - (box[Destra] - box[Sinistra]);
        box[Destra] = static_cast<float>(box[Destra] + d / 2.0);
        box[Sinistra] = static_cast<float>(box[Sinistra] - d / 2.0);
    }
    // The viewport uses the corrected h, so a zero-height panel gets a viewport one pixel tall.
    viewport = {0, 0, w, h};
    calcolaProiezione();
}

void VistaOGL::calcolaProiezione() {
    using namespace LatoBox;
    // Re-clamped because rapportoAspetto is public and may be set without ridimensiona. The
    // implausibility test uses the looser limiteValori/limiteBox.
    rapportoAspetto = static_cast<float>(aspettoValido(rapportoAspetto));
    if (boxImplausibile()) boxDaDefault();
    MatriceGL p;
    // The perspective ignores the box: it uses a fixed 60-degree field and planes 0.1..2000, and
    // is pushed back by vicino along z. The orthographic case uses the box with depth
    // vicino..lontano.
    if (prospettiva)
        p = moltiplica(
            matricePerspettiva(kCampoPerspettiva, rapportoAspetto, kVicinoPerspettiva, kLontanoPerspettiva),
            matriceTraslazione(0.0, 0.0, vicino));
    else
        p = matriceOrtogonale(box[Sinistra], box[Destra], box[Basso], box[Alto], vicino, lontano);
    p = moltiplica(p, matriceTraslazione(traslazione[0], traslazione[1], traslazione[2]));
    // The translations to and from centroRotazione around the three rotations make the rotations
    // turn about that pivot rather than about the origin.
    p = moltiplica(p, matriceTraslazione(centroRotazione[0], centroRotazione[1], centroRotazione[2]));
    p = moltiplica(p, matriceRotazione(rotazione[0], 1, 0, 0));
    p = moltiplica(p, matriceRotazione(rotazione[1], 0, 1, 0));
    p = moltiplica(p, matriceRotazione(rotazione[2], 0, 0, 1));
    p = moltiplica(p, matriceTraslazione(-centroRotazione[0], -centroRotazione[1], -centroRotazione[2]));
    matriceProiezione = p;
    // All of the view goes into the projection matrix; the model matrix stays identity, and the
    // picking methods use the two together.
    matriceModello = matriceIdentita();
    aggiornaPiano();
}

// rotX within 1 degree of 0 or -180 gives XY. rotX within 0.01 of -90 gives XZ when rotZ is near 0
// or 180, and YZ otherwise. Any other angle falls back to pianoPreimpostato. For example, preset
// 1792 (-90, 0, 0) gives XZ and 1794 (-90, 0, 90) gives YZ.
void VistaOGL::aggiornaPiano() {
    const double rx = rotazione[0];
    const double rz = rotazione[2];
    if (std::fabs(rx) < kTolleranzaPianta || std::fabs(rx + 180.0) < kTolleranzaPianta)
        piano = PianoOGL::XY;
    else if (std::fabs(rx + 90.0) < kTolleranzaProspetto)
        piano = std::fabs(rz) < kTolleranzaPianta || std::fabs(rz - 180.0) < kTolleranzaPianta ? PianoOGL::XZ
                                                                                               : PianoOGL::YZ;
    else
        piano = pianoPreimpostato;
}

// Pixel units with the origin at the bottom-left, depth 0..300. The model matrix is saved but not
// changed.
void VistaOGL::inizio2D() {
    proiezioneSalvata = matriceProiezione;
    modelloSalvato = matriceModello;
    matriceProiezione = matriceOrtogonale(0, larghezza, 0, altezza, 0, kProfondita2D);
}

// modelloSalvato is not read; the model matrix returns to identity, the value calcolaProiezione
// leaves.
void VistaOGL::fine2D() {
    matriceProiezione = proiezioneSalvata;
    matriceModello = matriceIdentita();
}

// On failure the output is zeroed, so callers never read a stale point.
bool VistaOGL::modelloAFinestra(double x, double y, double z, PuntoFinestra& f) const {
    if (proiettaPunto(x, y, z, matriceModello, matriceProiezione, viewport, f)) return true;
    f = PuntoFinestra{};
    return false;
}

PuntoPixel VistaOGL::punto3DAPixel(double x, double y, double z) const {
    PuntoFinestra f;
    if (!modelloAFinestra(x, y, z, f)) return PuntoPixel{};
    // The casts truncate toward zero; a failed projection gives the default pixel.
    return PuntoPixel{static_cast<std::int32_t>(f.x), static_cast<std::int32_t>(f.y)};
}

bool VistaOGL::finestraAModello(const PuntoFinestra& f, Punto3D& p) const {
    if (deproiettaPunto(f, matriceModello, matriceProiezione, viewport, p.x, p.y, p.z)) return true;
    p = Punto3D{};
    return false;
}

bool VistaOGL::pixelAPunto3D(double px, double py, Punto3D& p) const {
    Punto3D vicinoP;
    Punto3D lontanoP;
    p = Punto3D{};
    // Unprojecting the pixel at depth 0 and 1 gives a near and a far point. Together they form the
    // pick ray that is then cut by the drawing plane.
    if (!finestraAModello({px, py, 0.0}, vicinoP) || !finestraAModello({px, py, 1.0}, lontanoP)) return false;
    Piano pi;
    switch (piano) {
        case PianoOGL::XY:
            // The coefficients {a, b, c, d} describe the plane z = terzaCoordinata; the two cases
            // below give y = and x = terzaCoordinata.
            pi = {0, 0, 1, -terzaCoordinata};
            break;
        case PianoOGL::XZ:
            pi = {0, 1, 0, -terzaCoordinata};
            break;
        case PianoOGL::YZ:
            pi = {1, 0, 0, -terzaCoordinata};
            break;
        // A plane index outside XY/XZ/YZ is reported and yields no point.
        default:
            erroreTesto("Third coord not defined");
            return false;
    }
    if (intersecaRettaPiano(vicinoP, lontanoP, pi, p)) return true;
    p = Punto3D{};
    return false;
}

// Order: left, right, bottom, top, near, far, rotations x y z, pans x y z. ripristinaVista reads
// these same indices, and scriviVista writes them in this order.
ValoriVistaOGL VistaOGL::valoriVista() const {
    using namespace LatoBox;
    return {box[Sinistra], box[Destra],  box[Basso],   box[Alto],      vicino,         lontano,
            rotazione[0],  rotazione[1], rotazione[2], traslazione[0], traslazione[1], traslazione[2]};
}

void VistaOGL::memorizzaVista() {
    // The oldest view is dropped only when there are more than 20 before adding, so the history
    // settles at 21 entries.
    if (viste.numeroElementi() > kLimiteVisteOGL) viste.eliminaPrimo();
    viste.nuovaVista(valoriVista());
}

// Last in, first out: the last view is restored and then removed. The perspective flag is not part
// of it, and the projection is not recomputed here, so callers need calcolaProiezione next.
bool VistaOGL::ripristinaVista() {
    using namespace LatoBox;
    const PVistaOGL* v = viste.ultimaVista();
    if (v == nullptr) return false;
    const ValoriVistaOGL& a = v->valori;
    box[Sinistra] = a[0];
    box[Destra] = a[1];
    box[Basso] = a[2];
    box[Alto] = a[3];
    vicino = a[4];
    lontano = a[5];
    for (int i = 0; i < 3; ++i) {
        rotazione[i] = a[6 + i];
        traslazione[i] = a[9 + i];
    }
    viste.eliminaUltimo();
    return true;
}

bool VistaOGL::scriviVista(const std::string& cartella, const std::string& nome) const {
    if (!cartellaAssoluta(cartella)) return false;
    FileBinario f;
    if (!f.apriScrittura(percorsoRecord(cartella, nome + "OGL", kEstensioneVistaOGL))) return false;
    // File layout: twelve float32 values, one byte for the perspective flag, then the int32
    // trailer 12.
    for (float v : valoriVista()) f.scriviFloat32(v);
    f.scriviByte(prospettiva ? 1 : 0);
    f.scriviInt32(kTrailerVistaOGL);
    // A failing close also gives false.
    return f.chiudi();
}

void VistaOGL::azzeraInput() {
    input = StatoInputOGL{};
    // Last point and pixel start far from any model point or panel pixel, instead of at the
    // origin.
    input.ultimoPunto = {-1e9, -1e9, -1e9};
    input.ultimoPixel = {-10000, -10000};
}

// The anchor pixel comes from the last matrices, so this belongs after calcolaProiezione. For a
// line it moves only when ancoraFissa is set; for a rectangle it always moves.
void VistaOGL::aggiornaAncora() {
    if ((input.modoElastico == 1 && ancoraFissa != 0) || input.modoElastico == 2) {
        pixelAncora = punto3DAPixel(puntoAncora.x, puntoAncora.y, puntoAncora.z);
        input.ultimoPixel = pixelAncora;
    }
}

// Only the two coordinates of the drawing plane go to a multiple of passoSnap; the third is left
// unchanged. The default branch serves YZ and any other plane value.
void VistaOGL::arrotondaSnap(double& x, double& y, double& z) const {
    switch (piano) {
        case PianoOGL::XY:
            x = arrotondaMultiplo(x, passoSnap);
            y = arrotondaMultiplo(y, passoSnap);
            break;
        case PianoOGL::XZ:
            x = arrotondaMultiplo(x, passoSnap);
            z = arrotondaMultiplo(z, passoSnap);
            break;
        default:
            y = arrotondaMultiplo(y, passoSnap);
            z = arrotondaMultiplo(z, passoSnap);
            break;
    }
}
