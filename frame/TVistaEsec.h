#pragma once

#include "foundations/FDC.h"

class ProgGenBase;

// Tags of the view commands of the main window's drawing.
namespace TagVista {
constexpr int TraslaSu = 871;
constexpr int TraslaGiu = 872;
constexpr int TraslaDestra = 873;
constexpr int TraslaSinistra = 874;
constexpr int PanMouse = 875;
constexpr int ZoomPiu = 876;
constexpr int ZoomMeno = 877;
constexpr int ZoomFinestra = 878;
constexpr int Adatta = 879;
constexpr int VistaPrecedente = 880;
}  // namespace TagVista

// The view commands of the main window's drawing during graphic editing:
// moves, zooms, zoom window, pan, fit and previous view. Every command saves
// the current view in the device's history before it changes the world
// window, so the previous view walks back through the changes.
class TVistaEsec {
  public:
    // Binds the commands to the owner's drawing device and redraw mode
    // (the next paint fits the drawing).
    void inizializza(ProgGenBase* proprietario, int* modoRidisegno);
    // Pushes the current view, takes the step from the window and copies it.
    void leggiFinestra();
    bool collegata() const { return proprietario && modoRidisegno && dispositivo; }

    void traslaSu();
    void traslaGiu();
    void traslaDestra();
    void traslaSinistra();
    // Displacements drawn with the mouse, one after another until the user ends.
    void panMouse();
    void zoomPiu();
    void zoomMeno();
    // The rectangle drawn with the mouse.
    void zoomFinestra();
    // The next paint fits the drawing.
    void adatta();
    void vistaPrecedente();
    // Runs the command of a view tag; false for any other tag (or when not bound).
    bool esegui(int tag);

    // A rectangle (modo 0: a1 = xMax, a2 = xMin, b1 = yMax, b2 = yMin) or a
    // displacement (modo 1: (a2, b2) the start, (a1, b1) the end) drawn on the
    // main window's drawing. EsitoInput::Dato when given; EsitoInput::Finito
    // when ended. One without extent leaves the values passed in.
    int inputFinestra(double& a1, double& a2, double& b1, double& b2, int modo);

    static constexpr double kFrazionePasso = 0.1;
    static constexpr int kContestoZoom = 133;
    static constexpr int kContestoPan = 156;

    ProgGenBase* proprietario = nullptr;
    int* modoRidisegno = nullptr;
    FDC* dispositivo = nullptr;
    double passo = 0.0;
    FinestraMondo finestra;

  private:
    void applica(int passiXMax, int passiXMin, int passiYMax, int passiYMin);
    // A zoom or pan request is running (the prompt is shared).
    bool richiestaInCorso = false;
};
