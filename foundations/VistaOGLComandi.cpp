// View commands, wheel, drag and zoom window of the OpenGL windows.
#include <algorithm>
#include <cmath>

#include "foundations/VistaOGL.h"

namespace {

// Wheel step as a fraction of the larger box side.
constexpr double kFrazioneRotella = 0.04;
// Rotate and tilt steps of the commands, degrees.
constexpr float kPassoRotazione = 20.0f;
constexpr float kPassoInclinazione = 9.0f;
// One turn: the wrap limit of rotZ and the scale of a rotate drag.
constexpr float kGiro = 360.0f;
// Range of rotX for tilt commands and drags; aggiornaPiano reads both ends as the XY plane.
constexpr float kRotXMinima = -180.0f;
constexpr float kRotXMassima = 0.0f;
// Below this a panel or box side counts as degenerate.
constexpr double kLatoMinimo = 1e-6;
constexpr double kLatoSostitutivo = 0.001;
// Centring: pixels of tolerance, first step as a fraction of the box, rounds.
constexpr double kTolleranzaCentro = 10.0;
constexpr double kPassoCentro = 0.1;
constexpr int kGiriCentro = 100;
// Fitting: margin as a fraction of the panel, rounds.
constexpr double kMargineAdatta = 1.0 / 20.0;
constexpr int kGiriAdatta = 20;

// A preset view: its command tag and the three rotation angles eseguiComando sets.
struct AngoliPreimpostati {
    int tag;
    float rotX, rotY, rotZ;
};
// Tags 1786..1795 are consecutive, the range vistaPreimpostata tests. The rotX -90 entries are
// elevations; rotZ 0/180 give XZ and 90/-90 give YZ.
constexpr AngoliPreimpostati kViste[] = {
    {1786, -45, 0, -25}, {1787, -45, 0, -330}, {1788, -45, 0, 155}, {1789, -45, 0, 205}, {1790, 0, 0, 0},
    {1791, -180, 0, 0},  {1792, -90, 0, 0},    {1793, -90, 0, 180}, {1794, -90, 0, 90},  {1795, -90, 0, -90},
};

// One turn is taken off only above 360: 350 + 20 = 370 gives 10, while 360 and negative angles are
// kept.
float lasciaGiro(float a) {
    return a > kGiro ? a - kGiro : a;
}

}  // namespace

// frazionePasso times the larger box side: a 60 by 40 box with 0.1 gives 6; a collapsed box gives
// 0.
double VistaOGL::passoComandi() const {
    using namespace LatoBox;
    return frazionePasso *
           std::max(std::fabs(box[Destra] - box[Sinistra]), std::fabs(box[Alto] - box[Basso]));
}

void VistaOGL::zoomPiu() {
    zoomPasso(1.0);
}

void VistaOGL::zoomMeno() {
    zoomPasso(-1.0);
}

// Neither zoom step recomputes the projection; callers follow with calcolaProiezione.
void VistaOGL::zoomPasso(double segno) {
    using namespace LatoBox;
    const double s = segno * passoComandi();
    const double a = aspettoValido(rapportoAspetto);
    if (prospettiva) {
        traslazione[2] = static_cast<float>(traslazione[2] + s);
        return;
    }
    // Box -30..30 by -20..20, aspect 1.5, step 6: rows become -14..14 and columns -21..21, keeping
    // centre and ratio.
    box[Basso] = static_cast<float>(box[Basso] + s);
    box[Alto] = static_cast<float>(box[Alto] - s);
    box[Sinistra] = static_cast<float>(box[Sinistra] + s * a);
    box[Destra] = static_cast<float>(box[Destra] - s * a);
}

bool VistaOGL::eseguiComando(int tag) {
    // The step is taken from the box before any change.
    const float s = static_cast<float>(passoComandi());
    switch (tag) {
        // Only clockwise turns wrap through lasciaGiro; anticlockwise ones may go on below zero.
        case TagVistaOGL::RuotaOraria:
            rotazione[2] = lasciaGiro(rotazione[2] + kPassoRotazione);
            return true;
        case TagVistaOGL::RuotaAntioraria:
            rotazione[2] -= kPassoRotazione;
            return true;
        case TagVistaOGL::SollevaPuntoVista:
            rotazione[0] = std::min(rotazione[0] + kPassoInclinazione, kRotXMassima);
            return true;
        case TagVistaOGL::AbbassaPuntoVista:
            rotazione[0] = std::max(rotazione[0] - kPassoInclinazione, kRotXMinima);
            return true;
        case TagVistaOGL::TraslaSinistra:
            traslazione[0] += s;
            return true;
        case TagVistaOGL::TraslaDestra:
            traslazione[0] -= s;
            return true;
        case TagVistaOGL::TraslaSu:
            traslazione[1] -= s;
            return true;
        case TagVistaOGL::TraslaGiu:
            traslazione[1] += s;
            return true;
        case TagVistaOGL::ZoomMeno:
            zoomMeno();
            return true;
        case TagVistaOGL::ZoomPiu:
            zoomPiu();
            return true;
        // Tags 1782..1785 (zoom window, fit) and any unknown tag reach the preset table, find no
        // entry and give false. No command recomputes the projection.
        default:
            break;
    }
    for (const AngoliPreimpostati& v : kViste)
        if (v.tag == tag) {
            rotazione[0] = v.rotX;
            rotazione[1] = v.rotY;
            rotazione[2] = v.rotZ;
            return true;
        }
    return false;
}

// The angles of vistaDefault, without touching box or pan.
void VistaOGL::rotazioneDefault() {
    rotazione[0] = -40.0f;
    rotazione[1] = 0.0f;
    rotazione[2] = -30.0f;
}

// The step is 4% of the larger side. Bottom moves by l*(1-fy) and top by l*fy, so the point under
// the pointer stays fixed; with fy = 0 (pointer at top) the top does not move. For a 60 by 40 box,
// l = 2.4, and fx = fy = 0.5 moves each row edge 1.2 and each column edge 1.8.
void VistaOGL::zoomRotella(bool piu, double fx, double fy) {
    using namespace LatoBox;
    const double l = kFrazioneRotella *
                     std::max(std::fabs(box[Destra] - box[Sinistra]), std::fabs(box[Alto] - box[Basso]));
    const double segno = piu ? 1.0 : -1.0;
    if (prospettiva) {
        traslazione[2] = static_cast<float>(traslazione[2] + segno * l);
    } else {
        const double a = aspettoValido(rapportoAspetto);
        box[Basso] = static_cast<float>(box[Basso] + segno * l * (1.0 - fy));
        box[Alto] = static_cast<float>(box[Alto] - segno * l * fy);
        box[Sinistra] = static_cast<float>(box[Sinistra] + segno * l * fx * a);
        box[Destra] = static_cast<float>(box[Destra] - segno * l * (1.0 - fx) * a);
    }
    calcolaProiezione();
}

// A linear map onto the box that ignores rotation and pan: with w = 600 and box -30..30, x = 150
// gives -15.
void VistaOGL::puntoBoxSottoPixel(double x, double y, float& mx, float& my) const {
    using namespace LatoBox;
    double w = larghezza;
    double h = altezza;
    if (w < kLatoMinimo) w = kLatoSostitutivo;
    if (h < kLatoMinimo) h = kLatoSostitutivo;
    mx = static_cast<float>(box[Sinistra] + x / w * (box[Destra] - box[Sinistra]));
    my = static_cast<float>(box[Basso] + y / h * (box[Alto] - box[Basso]));
}

// puntoTrascinamento must hold the box point of the previous pointer position; each call replaces
// it with the current one.
bool VistaOGL::trascina(TrascinamentoOGL modo, double x, double y) {
    using namespace LatoBox;
    float mx = 0.0f;
    float my = 0.0f;
    puntoBoxSottoPixel(x, y, mx, my);
    const float dx = puntoTrascinamento[0];
    const float dy = puntoTrascinamento[1];
    switch (modo) {
        case TrascinamentoOGL::Ruota: {
            const double larghezzaBox = box[Destra] - box[Sinistra];
            const double altezzaBox = box[Alto] - box[Basso];
            if (std::fabs(larghezzaBox) < kLatoMinimo || std::fabs(altezzaBox) < kLatoMinimo) return false;
            // Moving across the whole box width turns rotZ one full turn: 15 units on a 60-wide
            // box give 90 degrees. Vertical moves tilt rotX the same way, clamped to -180..0.
            rotazione[2] = lasciaGiro(static_cast<float>(rotazione[2] + (mx - dx) * kGiro / larghezzaBox));
            rotazione[0] = std::clamp(static_cast<float>(rotazione[0] - (my - dy) * kGiro / altezzaBox),
                                      kRotXMinima, kRotXMassima);
            break;
        }
        case TrascinamentoOGL::Zoom: {
            // Only vertical motion zooms: moving up by d shrinks the rows by d and the columns by
            // d times the aspect.
            const float d = my - dy;
            if (prospettiva) {
                traslazione[2] += d;
            } else {
                const float a = static_cast<float>(aspettoValido(rapportoAspetto));
                box[Basso] += d;
                box[Alto] -= d;
                box[Sinistra] += d * a;
                box[Destra] -= d * a;
            }
            break;
        }
        // The pan follows the pointer in box units.
        case TrascinamentoOGL::Sposta:
            traslazione[0] += mx - dx;
            traslazione[1] += my - dy;
            break;
    }
    // The drag position is where the pointer is now, on the box as it is now.
    puntoBoxSottoPixel(x, y, puntoTrascinamento[0], puntoTrascinamento[1]);
    calcolaProiezione();
    return true;
}

// The model point under the pixel is found once. The pan is then nudged until its projection lies
// within 10 pixels of the panel centre. Each axis starts at 10% of its box side and halves
// whenever the direction reverses, for at most 100 rounds. A failed projection leaves the pan
// where it has got to.
void VistaOGL::centraSuPunto(int px, int py) {
    using namespace LatoBox;
    Punto3D m;
    if (!finestraAModello({static_cast<double>(px), static_cast<double>(py), 0.0}, m)) return;
    const int cx = larghezza / 2;
    const int cy = altezza / 2;
    double fx = kPassoCentro;
    double fy = kPassoCentro;
    int ultimoX = 0;  // direction of the previous move: -1, 0, +1
    int ultimoY = 0;
    for (int giro = 0; giro < kGiriCentro; ++giro) {
        calcolaProiezione();
        PuntoFinestra f;
        if (!modelloAFinestra(m.x, m.y, m.z, f)) return;
        // A point right of centre pans by -1, left by +1, and it stays still within the tolerance;
        // y works likewise.
        int moveX = f.x > cx + kTolleranzaCentro ? -1 : (f.x < cx - kTolleranzaCentro ? 1 : 0);
        int moveY = f.y > cy + kTolleranzaCentro ? -1 : (f.y < cy - kTolleranzaCentro ? 1 : 0);
        if (moveX == 0 && moveY == 0) break;
        if (moveX != 0) {
            if (ultimoX != 0 && ultimoX != moveX) fx /= 2.0;
            traslazione[0] =
                static_cast<float>(traslazione[0] + moveX * std::fabs(box[Destra] - box[Sinistra]) * fx);
            ultimoX = moveX;
        }
        if (moveY != 0) {
            if (ultimoY != 0 && ultimoY != moveY) fy /= 2.0;
            traslazione[1] =
                static_cast<float>(traslazione[1] + moveY * std::fabs(box[Alto] - box[Basso]) * fy);
            ultimoY = moveY;
        }
    }
    calcolaProiezione();
}

// The rectangle (x1 >= x2, y1 >= y2) is taken by its half sizes about the panel centre, so it is
// expected already centred, as centraSuPunto does. Its corners a and b are then zoomed toward a
// margin of 5% of the panel: 40..760 by 30..570 on 800 by 600.
void VistaOGL::adattaRettangolo(int x1, int x2, int y1, int y2) {
    const int hw = (x1 - x2) / 2;
    const int hh = (y1 - y2) / 2;
    const int cx = larghezza / 2;
    const int cy = altezza / 2;
    Punto3D a;
    Punto3D b;
    if (!finestraAModello({static_cast<double>(cx - hw), static_cast<double>(cy + hh), 0.0}, a) ||
        !finestraAModello({static_cast<double>(cx + hw), static_cast<double>(cy - hh), 0.0}, b))
        return;
    const float frazioneSalvata = frazionePasso;
    const double mx = larghezza * kMargineAdatta;
    const double my = altezza * kMargineAdatta;
    const double Mx = larghezza * (1.0 - kMargineAdatta);
    const double My = altezza * (1.0 - kMargineAdatta);
    int ultimo = 0;  // -1 out, +1 in
    for (int giro = 0; giro < kGiriAdatta; ++giro) {
        calcolaProiezione();
        PuntoFinestra pa;
        PuntoFinestra pb;
        if (!modelloAFinestra(a.x, a.y, a.z, pa) || !modelloAFinestra(b.x, b.y, b.z, pb)) break;
        int mossa = 0;
        // Zooms out when a corner is outside the margin. The second test zooms in whenever any
        // corner is not exactly on it, so the rounds usually end by the round limit, with
        // ever-halved steps.
        if (pa.x < mx || pb.y < my || pb.x > Mx || pa.y > My)
            mossa = -1;
        else if (pa.x > mx || pb.y > my || pb.x < Mx || pa.y < My)
            mossa = 1;
        if (mossa == 0) break;
        // frazionePasso sets the zoom step, so halving it at each reversal closes in on the
        // margin; it is restored after the loop.
        if (ultimo != 0 && ultimo != mossa) frazionePasso /= 2.0f;
        if (mossa < 0)
            zoomMeno();
        else
            zoomPiu();
        ultimo = mossa;
    }
    frazionePasso = frazioneSalvata;
    calcolaProiezione();
}

bool VistaOGL::rettangoloProiettato(const Punto3D& minimo, const Punto3D& massimo, int& x1, int& x2, int& y1,
                                    int& y2) const {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // Bits 0, 1 and 2 of k pick the maximum of x, y and z, covering all eight corners.
    for (int k = 0; k < 8; ++k) {
        const double x = k & 1 ? massimo.x : minimo.x;
        const double y = k & 2 ? massimo.y : minimo.y;
        const double z = k & 4 ? massimo.z : minimo.z;
        PuntoFinestra f;
        if (!modelloAFinestra(x, y, z, f)) return false;
        if (k == 0 || f.x < xMin) xMin = f.x;
        if (k == 0 || f.x > xMax) xMax = f.x;
        if (k == 0 || f.y < yMin) yMin = f.y;
        if (k == 0 || f.y > yMax) yMax = f.y;
    }
    // The casts truncate toward zero.
    x1 = static_cast<int>(xMax);
    x2 = static_cast<int>(xMin);
    y1 = static_cast<int>(yMax);
    y2 = static_cast<int>(yMin);
    return true;
}
