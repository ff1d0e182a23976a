#pragma once

#include <cstdint>
#include <vector>

#include "foundations/UtilFile.h"
#include "model/BaseFileDef.h"
#include "model/PuntoSez.h"

class FDC;
class FormaSez;

// Room of the bar list.
constexpr int kMaxFerri = 1000;

// The job's longitudinal bars: centres in cm and areas in cm2 (the diameter
// is never stored). Bars are numbered 1..numFerri in list order. Besides the
// list it holds what the bar tools need while the bars are edited.
class Ferri : public BaseFileDef {
  public:
    // Owner and drawing device come from the outline; the pointers reach the
    // rules' cover and larger-diameter setting and the main window's display
    // flags (none is owned). Loads the defaults file.
    Ferri(FormaSez* forma, double* copriferroRegole, int* diamMaggiori, unsigned char* vediNumBarre,
          unsigned char* vediDiametri, unsigned char* vediCoordBarre);

    // Count, areas and positions of the source; slots beyond its count stay.
    void copia(const Ferri& sorgente);
    // Same count and, bar by bar, exactly the same area, x and y.
    bool uguale(const Ferri& altri) const;

    // Record: int32 count n, n (x, y) float64 pairs, n float64 areas.
    int scrivi(FileBinario& f) override;
    // A count outside 0..kMaxFerri refuses the file and leaves the list unchanged.
    int leggi(FileBinario& f) override;

    // Turns every centre about the origin, counter-clockwise for a positive angle.
    void ruota(double gradi);

    // Widens the device's world window to show the bars; nothing while the
    // bars are edited (scope 3), without bars, or when they already lie in it.
    void adattaVista(FDC* dispositivo, int modoRidisegno);
    // The bars as circles in the colour, on the outline's device.
    void disegna(Colore colore);
    // Labels of every bar in the bar-number colour: its number above it, its
    // diameter (or bar size) below it, its coordinates below that.
    void disegnaNumeri();
    void disegnaDiametri();
    void disegnaCoordinate();

    FDC* fdc = nullptr;
    double* copriferroRegole;
    int* diamMaggiori;
    double copriferro = 0.0;  // working cover of the bar tools, cm
    FormaSez* forma;
    std::int32_t numFerri = 0;
    std::vector<PuntoSez> posizioni;
    std::vector<double> aree;
    // Cover line of the bar tools, one slot per outline vertex while editing.
    std::int32_t numPuntiCopriferro = 0;
    std::vector<PuntoSez> puntiCopriferro;
    double passoSnapSalvato = 0.0;
    unsigned char* vediNumBarre;
    unsigned char vediNumBarreSalvato = 0;
    unsigned char* vediDiametri;
    unsigned char* vediCoordBarre;

  protected:
    // An empty list, every slot 0.
    void valoriDefault() override;

  private:
    // Radius (cm) of bar k.
    double raggio(int k) const;
};

constexpr const char* kFileDefFerri = "ferri";
