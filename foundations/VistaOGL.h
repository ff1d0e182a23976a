#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/MatriciGL.h"
#include "foundations/PVistaOGL.h"
#include "foundations/Punti.h"
#include "foundations/Tela.h"

// The view state of an OpenGL window and all the arithmetic on it: view box,
// rotations about a pivot, pan, projection matrices, drawing plane, view
// history and viewpoint file, the view commands, wheel and drag, the grid and
// the vertex sets of arcs. No rendering context is needed: the drawing device
// loads the matrices computed here into OpenGL.

// Indices of the view box.
namespace LatoBox {
constexpr int Sinistra = 0;
constexpr int Destra = 1;
constexpr int Basso = 2;
constexpr int Alto = 3;
}  // namespace LatoBox

// Indices of the grid limits.
namespace LimiteGriglia {
constexpr int XMin = 0;
constexpr int YMax = 1;
constexpr int XMax = 2;
constexpr int YMin = 3;
constexpr int ZMin = 4;
constexpr int ZMax = 5;
}  // namespace LimiteGriglia

// Drawing planes.
namespace PianoOGL {
constexpr int XY = 0;
constexpr int XZ = 1;
constexpr int YZ = 2;
}  // namespace PianoOGL

// Tags of the shared view commands.
namespace TagVistaOGL {
constexpr int RuotaOraria = 1770;
constexpr int RuotaAntioraria = 1771;
constexpr int SollevaPuntoVista = 1772;
constexpr int AbbassaPuntoVista = 1773;
constexpr int TraslaSinistra = 1774;
constexpr int TraslaDestra = 1775;
constexpr int TraslaSu = 1776;
constexpr int TraslaGiu = 1777;
constexpr int ZoomMeno = 1780;
constexpr int ZoomPiu = 1781;
constexpr int ZoomFinestra = 1782;
constexpr int AdattaVista = 1783;
constexpr int VistaSE = 1786;
constexpr int ProspettoXPiu = 1795;
}  // namespace TagVistaOGL

constexpr int kLimiteVisteOGL = 20;
constexpr std::int32_t kTrailerVistaOGL = 12;
constexpr int kVerticiCerchioOGL = 37;

// Aspect ratios outside this range are replaced by kAspettoSostitutivo.
constexpr double kAspettoMinimo = 0.1;
constexpr double kAspettoMassimo = 10.0;
constexpr double kAspettoSostitutivo = 2.0;

// Input state shared by the zoom window and the mouse handlers.
struct StatoInputOGL {
    int modoInput = 0;
    std::int16_t modoElastico = 0;  // 0 none, 1 line, 2 rectangle
    bool pulsantePremuto = false;
    Punto3D ultimoPunto;
    PuntoPixel ultimoPixel;
    bool puntoDato = false;
    bool rettangoloDato = false;
    bool lineaData = false;
    bool richiestaAnnullo = false;
};

// One line of the grid with its label (empty when it has none).
struct LineaGrigliaOGL {
    Punto3D da;
    Punto3D a;
    std::string etichetta;
    Punto3D puntoEtichetta;
    int dx = 0;  // label offset in pixels
    int dy = 0;
};

// Which view change a mouse drag makes.
enum class TrascinamentoOGL { Ruota, Zoom, Sposta };

class VistaOGL {
  public:
    VistaOGL();

    // The default box, square about the origin with half side `mezzoLato`,
    // and the depth range -profondita..profondita.
    void impostaBoxDefault(float mezzoLato, float profondita) {
        boxDefault[0] = -mezzoLato;
        boxDefault[1] = mezzoLato;
        boxDefault[2] = -mezzoLato;
        boxDefault[3] = mezzoLato;
        vicino = -profondita;
        lontano = profondita;
    }

    // ---- state ----
    float box[4] = {0, 0, 0, 0};  // left, right, bottom, top
    float rotazione[3] = {0, 0, 0};
    float traslazione[3] = {0, 0, 0};
    bool prospettiva = false;
    float limiteValori = 8e7f;
    float limiteBox = 50000.0f;
    float boxDefault[4] = {-20, 20, -20, 20};  // left, right, bottom, top
    float vicino = -500.0f;
    float lontano = 1000.0f;
    float rapportoAspetto = 1.0f;
    std::int32_t larghezza = 0;  // panel client size in pixels
    std::int32_t altezza = 0;
    bool boxAttivo = false;
    int piano = PianoOGL::XY;
    int pianoPreimpostato = PianoOGL::XY;
    float frazionePasso = 0.1f;
    bool adattaAutomatico = true;
    double centroRotazione[3] = {0, 0, 0};
    float puntoTrascinamento[2] = {0, 0};
    bool zoomMouseAttivo = true;
    bool ruotaConMouse = false;
    bool normali = true;
    float alfa = 1.0f;
    std::string nomeVista;

    // grid, snap and axes
    double terzaCoordinata = 0.0;
    double passiGriglia[3] = {1, 1, 1};
    bool grigliaVisibile = true;
    bool grigliaLinee = false;
    double passoSnap = 0.1;
    bool snap = true;
    double limitiGriglia[6] = {-5, 20, 20, -5, -5, 20};
    double scalaAssi[3] = {1, 1, 1};
    double lunghezzaPunta = 0.5;

    // interactive input
    bool inputAttivo = false;
    StatoInputOGL input;
    int ancoraFissa = 0;
    Punto3D puntoCorrente;
    PuntoPixel pixelCorrente;
    Punto3D puntoAncora;
    PuntoPixel pixelAncora;

    // matrices of the last projection
    MatriceGL matriceModello = matriceIdentita();
    MatriceGL matriceProiezione = matriceIdentita();
    ViewportGL viewport = {0, 0, 0, 0};

    GestPVistaOGL viste;

    // ---- projection ----
    void vistaDefault();
    void impostaUnita(int preset);
    // The aspect brought into kAspettoMinimo ... kAspettoMassimo, else kAspettoSostitutivo.
    static double aspettoValido(double aspetto);
    // The box is implausible for a projection.
    bool boxImplausibile() const;
    // The default box widened by the aspect, pan 0.
    void boxDaDefault();
    // Panel resize: aspect, box reset or widened to the panel, viewport, projection.
    void ridimensiona(int w, int h);
    // Builds the projection and model-view matrices from the view state.
    void calcolaProiezione();
    void aggiornaPiano();
    // The orthographic pixel projection of 2-D drawing, and back.
    void inizio2D();
    void fine2D();

    // ---- projection and picking with the last matrices ----
    bool modelloAFinestra(double x, double y, double z, PuntoFinestra& f) const;
    PuntoPixel punto3DAPixel(double x, double y, double z) const;
    bool finestraAModello(const PuntoFinestra& f, Punto3D& p) const;
    // The point of the drawing plane under a window pixel.
    bool pixelAPunto3D(double px, double py, Punto3D& p) const;

    // ---- history and viewpoint file ----
    void memorizzaVista();
    // False when the history is empty.
    bool ripristinaVista();
    ValoriVistaOGL valoriVista() const;
    // "<cartella>/<nome>OGL.vst"; false when it cannot be written or the
    // folder is not absolute (nothing is written in the current folder).
    bool scriviVista(const std::string& cartella, const std::string& nome) const;

    // ---- view commands ----
    // The step of zoom and pan commands.
    double passoComandi() const;
    void zoomPiu();
    void zoomMeno();
    // Runs the arithmetic of a command tag (rotations, pans, zooms, preset
    // angles). False for a tag with no arithmetic of its own.
    bool eseguiComando(int tag);
    static bool vistaPreimpostata(int tag) {
        return tag >= TagVistaOGL::VistaSE && tag <= TagVistaOGL::ProspettoXPiu;
    }
    void rotazioneDefault();
    // Wheel zoom about the pointer at fractions fx, fy of the panel (from the top-left corner).
    void zoomRotella(bool piu, double fx, double fy);
    // The model point of the box under a window pixel (y from the bottom).
    void puntoBoxSottoPixel(double x, double y, float& mx, float& my) const;
    // A drag to window pixel (x, y); false when the box is degenerate (no change).
    bool trascina(TrascinamentoOGL modo, double x, double y);
    // The window rectangle around the projected corners of a bounding box,
    // x1 >= x2 and y1 >= y2; false when a corner cannot be projected.
    bool rettangoloProiettato(const Punto3D& minimo, const Punto3D& massimo, int& x1, int& x2, int& y1,
                              int& y2) const;
    // The two steps of a zoom window, in window coordinates.
    void centraSuPunto(int px, int py);
    void adattaRettangolo(int x1, int x2, int y1, int y2);

    // ---- input ----
    void azzeraInput();
    // The input state kept aside while a zoom window runs inside another input.
    void salvaStatoInput(StatoInputOGL& record) const { record = input; }
    void ripristinaStatoInput(const StatoInputOGL& record) { input = record; }
    void elasticoLinea() { input.modoElastico = 1; }
    void elasticoRettangolo() { input.modoElastico = 2; }
    bool snapAttivo() const { return snap; }
    void impostaSnap(bool attivo) { snap = attivo; }
    void aggiornaAncora();
    void arrotondaSnap(double& x, double& y, double& z) const;

    // ---- grid and arcs ----
    std::vector<Punto3D> puntiGriglia() const;
    std::vector<LineaGrigliaOGL> lineeGriglia() const;
    // The polylines of an arc in the plane z = 0, angles in radians. A value
    // that is not a number gives no vertices; a sweep of many turns is cut to
    // a bounded number of steps.
    static std::vector<std::vector<Punto3D>> verticiArco(double cx, double cy, double inizio, double fine,
                                                         double r);
    static std::vector<Punto3D> verticiTracciaArco(double cx, double cy, double a0, double a1, double r);
    static std::vector<Punto3D> verticiCerchio(double x, double y, double z, double r);

  private:
    // One zoom step in (+1) or out (-1).
    void zoomPasso(double segno);

    MatriceGL proiezioneSalvata = matriceIdentita();
    MatriceGL modelloSalvato = matriceIdentita();
};
