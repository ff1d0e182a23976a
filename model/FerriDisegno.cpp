#include <algorithm>
#include <string>
#include <vector>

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

namespace {

// Tries of a label's place beyond its own, line by line away from its bar.
constexpr int kTentativiEtichetta = 60;
// Free margin around a label, pixels.
constexpr int kMargineEtichetta = 1;

bool sovrapposti(const RettangoloPixel& a, const RettangoloPixel& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The labels of one drawing: each one takes a free place and keeps it.
class PosaEtichette {
  public:
    explicit PosaEtichette(FDC& fdc) : fdc(fdc), riga(std::max(1, fdc.altezzaTesto())) {}

    int altezzaRiga() const { return riga; }

    // The block of lines of the given width and height whose natural top is
    // at y (pixels), centred on x, moving by verso (-1 up, +1 down) when taken.
    // Returns the top of the place found; spostato tells whether it moved.
    int posa(int x, int y, int larghezza, int altezza, int verso, bool& spostato) {
        const auto blocco = [&](int alto) {
            return RettangoloPixel{x - larghezza / 2 - kMargineEtichetta, alto - kMargineEtichetta,
                                   x + (larghezza + 1) / 2 + kMargineEtichetta, alto + altezza + kMargineEtichetta};
        };
        for (int t = 0; t <= kTentativiEtichetta; ++t) {
            const int alto = y + verso * t * (riga + kMargineEtichetta);
            const RettangoloPixel r = blocco(alto);
            if (std::none_of(prese.begin(), prese.end(), [&](const RettangoloPixel& p) { return sovrapposti(r, p); })) {
                prese.push_back(r);
                spostato = t > 0;
                return alto;
            }
        }
        // No free place within reach: the label stays at its own.
        prese.push_back(blocco(y));
        spostato = false;
        return y;
    }

  private:
    FDC& fdc;
    int riga;
    std::vector<RettangoloPixel> prese;
};

}  // namespace

void Ferri::disegnaEtichette(bool numeri, bool diametri, bool coordinate) {
    if (!fdc || numFerri <= 0 || !(numeri || diametri || coordinate)) return;
    ColoreEtichette colore(fdc);
    PosaEtichette posa(*fdc);
    const int h = posa.altezzaRiga();
    // A moved label is written at its pixel place and joined to its bar.
    const auto spostata = [&](int px, int pyBarra, int alto, int altezza, int verso, const std::string& testo,
                              int secondaRiga, const std::string& seconda) {
        double u = 0.0, v = 0.0;
        fdc->pixelAVista(px, alto, u, v);
        fdc->testo(u, v, "%s", testo.c_str());
        if (!seconda.empty()) {
            fdc->pixelAVista(px, alto + secondaRiga, u, v);
            fdc->testo(u, v, "%s", seconda.c_str());
        }
        double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
        fdc->pixelAVista(px, pyBarra, u1, v1);
        fdc->pixelAVista(px, verso < 0 ? alto + altezza : alto, u2, v2);
        const Colore penna = fdc->colorePenna();
        fdc->impostaColorePenna(coloreNumFerri);
        fdc->linea(u1, v1, u2, v2);
        fdc->impostaColorePenna(penna);
    };
    if (numeri) {
        fdc->impostaAllineamento(kSopraCentrato);
        for (int k = 0; k < numFerri; ++k) {
            const std::string t = std::to_string(k + 1);
            int px = 0, py = 0;
            fdc->vistaAPixel(posizioni[k].x, posizioni[k].y + raggio(k), px, py);
            bool mosso = false;
            const int alto = posa.posa(px, py - h, fdc->larghezzaTesto(t), h, -1, mosso);
            if (!mosso) {
                fdc->testo(posizioni[k].x, posizioni[k].y + raggio(k), "%s", t.c_str());
            } else {
                fdc->impostaAllineamento(kSottoCentrato);
                spostata(px, py, alto, h, -1, t, 0, "");
                fdc->impostaAllineamento(kSopraCentrato);
            }
        }
    }
    fdc->impostaAllineamento(kSottoCentrato);
    if (diametri) {
        for (int k = 0; k < numFerri; ++k) {
            const std::string t = testoDiametroFerro(diametroDaArea(aree[k]));
            int px = 0, py = 0;
            fdc->vistaAPixel(posizioni[k].x, posizioni[k].y - raggio(k), px, py);
            bool mosso = false;
            const int alto = posa.posa(px, py, fdc->larghezzaTesto(t), h, 1, mosso);
            if (!mosso)
                fdc->testo(posizioni[k].x, posizioni[k].y - raggio(k), "%s", t.c_str());
            else
                spostata(px, py, alto, h, 1, t, 0, "");
        }
    }
    if (coordinate) {
        // The two lines never closer than a line of text.
        const int passo = std::max(kScostamentoY - kScostamentoX, h);
        for (int k = 0; k < numFerri; ++k) {
            const std::string x = formattaC("%.1f", posizioni[k].x), y = formattaC("%.1f", posizioni[k].y);
            int px = 0, py = 0;
            fdc->vistaAPixel(posizioni[k].x, posizioni[k].y - raggio(k), px, py);
            const int larghezza = std::max(fdc->larghezzaTesto(x), fdc->larghezzaTesto(y));
            bool mosso = false;
            const int alto = posa.posa(px, py + kScostamentoX, larghezza, passo + h, 1, mosso);
            if (!mosso) {
                fdc->testoPixel(px, alto, x);
                fdc->testoPixel(px, alto + passo, y);
            } else {
                spostata(px, py, alto, passo + h, 1, x, passo, y);
            }
        }
    }
}

void Ferri::disegnaNumeri() {
    disegnaEtichette(true, false, false);
}

void Ferri::disegnaDiametri() {
    disegnaEtichette(false, true, false);
}

void Ferri::disegnaCoordinate() {
    disegnaEtichette(false, false, true);
}
