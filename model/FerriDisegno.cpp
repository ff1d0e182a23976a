#include <algorithm>

#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "model/DisegnaCerchiFerri.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"

namespace {

// Redraw scope of the main window while the bars are edited.
constexpr int kRidisegnoInputFerri = 3;
// Start of the search for the bars' extent, cm.
constexpr double kEstremoIniziale = 1000000.0;
// The box shown for bars without extent or without an outline, cm.
constexpr double kSemiLatoVistaVuota = 60.0;
// Margin of the fitted window, as a share of the larger extent.
constexpr double kMargineVista = 0.1;
// An extent below this (cm) counts as none.
constexpr double kEstensioneNulla = 1e-9;
// Radius (cm) of a bar of diameter d (mm).
constexpr double kRaggioPerDiametro = 0.05;
// Offsets of the coordinate labels below the bar, pixels.
constexpr int kScostamentoX = 13;
constexpr int kScostamentoY = 23;

constexpr int kSopraCentrato = AllineaTesto::Centro | AllineaTesto::Basso;
constexpr int kSottoCentrato = AllineaTesto::Centro | AllineaTesto::Alto;

// Draws with the bar-number colour and gives the device its text colour back.
class ColoreEtichette {
  public:
    explicit ColoreEtichette(FDC* fdc) : fdc(fdc), salvato(fdc->coloreTesto()) {
        fdc->impostaColoreTesto(coloreNumFerri);
    }
    ~ColoreEtichette() { fdc->impostaColoreTesto(salvato); }
    ColoreEtichette(const ColoreEtichette&) = delete;
    ColoreEtichette& operator=(const ColoreEtichette&) = delete;

  private:
    FDC* fdc;
    Colore salvato;
};

std::string testoDiametroFerro(double d) {
    switch (sistemaNormalizzato(sistemaDiametri)) {
        case SistemaDiametri::Millimetri:
            return "\xD8" + formatoMinimo(d);
        case SistemaDiametri::Imperial:
            return "#" + std::to_string(numeroImperial(diametroStandardVicino(d)));
        default:
            return "#" + std::to_string(numeroSoftMetric(diametroStandardVicino(d)));
    }
}

}  // namespace

double Ferri::raggio(int k) const {
    return kRaggioPerDiametro * diametroDaArea(aree[k]);
}

void Ferri::adattaVista(FDC* dispositivo, int modoRidisegno) {
    if (!dispositivo || modoRidisegno == kRidisegnoInputFerri || numFerri <= 0) return;
    double xMin = kEstremoIniziale, yMin = kEstremoIniziale;
    double xMax = -kEstremoIniziale, yMax = -kEstremoIniziale;
    for (int k = 0; k < numFerri; ++k) {
        xMin = std::min(xMin, posizioni[k].x);
        xMax = std::max(xMax, posizioni[k].x);
        yMin = std::min(yMin, posizioni[k].y);
        yMax = std::max(yMax, posizioni[k].y);
    }
    const bool contorno = forma && forma->numVertici > 0;
    const FinestraMondo& f = dispositivo->finestra;
    if (contorno && xMin >= f.xMin && yMin >= f.yMin && xMax <= f.xMax && yMax <= f.yMax) return;
    if (!contorno || (xMax - xMin < kEstensioneNulla && yMax - yMin < kEstensioneNulla)) {
        xMin = yMin = -kSemiLatoVistaVuota;
        xMax = yMax = kSemiLatoVistaVuota;
    }
    const double m = kMargineVista * std::max(xMax - xMin, yMax - yMin);
    dispositivo->impostaFinestra(xMin - m, xMax + m, yMin - m, yMax + m);
}

void Ferri::disegna(Colore colore) {
    if (numFerri > 0) disegnaCerchiFerri(fdc, posizioni.data(), aree.data(), numFerri, colore);
}

void Ferri::disegnaNumeri() {
    if (!fdc) return;
    ColoreEtichette colore(fdc);
    fdc->impostaAllineamento(kSopraCentrato);
    for (int k = 0; k < numFerri; ++k) fdc->testo(posizioni[k].x, posizioni[k].y + raggio(k), "%d", k + 1);
}

void Ferri::disegnaDiametri() {
    if (!fdc) return;
    ColoreEtichette colore(fdc);
    fdc->impostaAllineamento(kSottoCentrato);
    for (int k = 0; k < numFerri; ++k)
        fdc->testo(posizioni[k].x, posizioni[k].y - raggio(k), "%s",
                   testoDiametroFerro(diametroDaArea(aree[k])).c_str());
}

void Ferri::disegnaCoordinate() {
    if (!fdc) return;
    ColoreEtichette colore(fdc);
    fdc->impostaAllineamento(kSottoCentrato);
    for (int k = 0; k < numFerri; ++k) {
        int px = 0, py = 0;
        fdc->vistaAPixel(posizioni[k].x, posizioni[k].y - raggio(k), px, py);
        fdc->testoPixel(px, py + kScostamentoX, formattaC("%.1f", posizioni[k].x));
        fdc->testoPixel(px, py + kScostamentoY, formattaC("%.1f", posizioni[k].y));
    }
}
