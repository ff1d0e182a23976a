// Grid, axes, ticks and labels of FDC.
#include <algorithm>
#include <cmath>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"

namespace {

// A grid with more points than this, or an axis with more ticks, is not drawn:
// the step is too small for the window to show anything but a smear.
constexpr long kMaxPuntiGriglia = 1000000;
constexpr int kMaxTacche = 10000;
constexpr double kPassoMinimo = 1e-9;
constexpr double kFrazionePassoAutomatico = 0.1;  // automatic tick step: a tenth of the window width
constexpr double kMargineSinistro = 0.06;
constexpr double kMargineAlto = 0.06;
constexpr double kMargineDestro = 0.03 * 3;
constexpr double kMargineBasso = 0.03;
constexpr double kGradiPuntaFreccia1 = 150.0;
constexpr double kGradiPuntaFreccia2 = 210.0;
constexpr int kScostamentoTestoFreccia = 2;  // pixels right of the tip
constexpr double kFattoreSottoTacca = 1.5;   // horizontal-axis labels: 1.5 L below the tick
constexpr int kFattoreSinistraTacca = 4;     // vertical-axis labels with decimals: 4 L left of the tick

double radianti(double gradi) {
    return gradi * M_PI / 180.0;
}

bool passoUtile(double s) {
    return std::isfinite(s) && s > kPassoMinimo;
}

// Tick numbers beyond this many steps from the origin are not drawn: the
// labels could no longer tell neighbouring ticks apart.
constexpr double kMaxIndiceTacca = 1e15;

// Number of steps s that fit from 0 out to the two limits (at least 1), or -1
// when it would be absurd.
long passiTraLimiti(double basso, double alto, double s) {
    const double n = (std::fabs(basso) + std::fabs(alto)) / s + 2.0;
    if (!std::isfinite(n) || n > kMaxPuntiGriglia) return -1;
    return static_cast<long>(n);
}

// The ticks of an axis whose visible part runs from lo to hi: the multiples
// k s with k >= 1 in (lo, hi - s) and with k <= -1 in (lo + s, hi). The
// multiples are counted from the ends of the visible part, not from the
// origin, so a window far from the origin costs no more than one near it.
// Nothing is drawn when there would be more than kMaxTacche of them.
template <typename Disegna>
void perOgniTacca(double lo, double hi, double s, Disegna disegna) {
    const double primo = std::floor(lo / s);
    const double ultimo = std::ceil(hi / s);
    if (!std::isfinite(primo) || !std::isfinite(ultimo) || std::fabs(primo) > kMaxIndiceTacca ||
        std::fabs(ultimo) > kMaxIndiceTacca || ultimo - primo > kMaxTacche)
        return;
    const auto da = static_cast<long long>(primo);
    const auto a = static_cast<long long>(ultimo);
    for (long long k = std::max(da, 1LL); k <= a; ++k) {
        const double v = static_cast<double>(k) * s;
        if (lo < v && v < hi - s) disegna(v);
    }
    for (long long k = std::min(a, -1LL); k >= da; --k) {
        const double v = static_cast<double>(k) * s;
        if (lo + s < v && v < hi) disegna(v);
    }
}

}  // namespace

void FDC::disegnaGriglia(Colore colore) {
    if (!grigliaVisibile) return;
    const double s = passoGriglia;
    if (!passoUtile(s)) return;
    const FinestraMondo& g = limitiGriglia;
    const long nx = passiTraLimiti(g.xMin, g.xMax, s);
    const long ny = passiTraLimiti(g.yMin, g.yMax, s);
    if (nx < 0 || ny < 0 || nx * ny > kMaxPuntiGriglia) return;
    auto colonna = [&](double x) {
        for (double y = 0.0; y <= g.yMax; y += s) punto(x, y, colore);
        for (double y = -s; y >= g.yMin; y -= s) punto(x, y, colore);
    };
    for (double x = 0.0; x <= g.xMax; x += s) colonna(x);
    for (double x = -s; x >= g.xMin; x -= s) colonna(x);
}

void FDC::disegnaFreccia(double x, double y, double angolo, double lunghezza, const std::string& testo) {
    impostaAllineamento(AllineaTesto::Basso | AllineaTesto::Sinistra);
    const double a1 = angolo + radianti(kGradiPuntaFreccia1);
    const double a2 = angolo + radianti(kGradiPuntaFreccia2);
    linea(x, y, x + lunghezza * std::cos(a1), y + lunghezza * std::sin(a1));
    linea(x, y, x + lunghezza * std::cos(a2), y + lunghezza * std::sin(a2));
    controllo->impostaColoreFont(coloreTestoAttuale);
    int px = 0, py = 0;
    pianoAPixel(x, y, px, py);
    testoPixel(px + kScostamentoTestoFreccia, py, testo);
}

double FDC::passoTacche(double w) {
    double s = passoGriglia;
    if (s < 0.0) {
        double a = std::fabs(kFrazionePassoAutomatico * w);
        double p = std::fabs(s);
        const double r = std::fabs(arrotondaMultiplo(a, p));
        s = r > 0.0 ? r : p;
        passoGriglia = s;
    }
    return s;
}

void FDC::linguettaPixel(int x0, int y0, int x1, int y1) {
    controllo->spostaA(x0, y0);
    controllo->lineaA(x1, y1);
}

void FDC::disegnaAsseVerticale(const std::string& nome, int tipo, double s, double bottom, double top,
                               bool decimali) {
    const int L = dimensioneFont;
    impostaStileLinea(StilePenna::Punti, 1);
    linea(0.0, bottom, 0.0, top);
    impostaStileLinea(StilePenna::Continua, 1);
    disegnaFreccia(0.0, top, M_PI / 2.0, L / scala, nome);
    impostaAllineamento(AllineaTesto::LineaBase | AllineaTesto::Sinistra);
    if (tipo == TipoAssi::AssiNomi || !passoUtile(s)) return;
    const char* formato = decimali ? "%.2f" : "%.0f";
    perOgniTacca(bottom, top, s, [&](double y) {
        int px = 0, py = 0;
        pianoAPixel(0.0, y, px, py);
        if (y < 0.0) {
            linguettaPixel(px, py, px - L / 3, py);
            testoPixel(px - L / 3 - L, py, formattaC(formato, y));
        } else if (decimali) {
            linguettaPixel(px, py, px - L, py);
            testoPixel(px - L - kFattoreSinistraTacca * L, py + L / 2, formattaC(formato, y));
        } else {
            linguettaPixel(px, py, px - L / 3, py);
            testoPixel(px - L / 3 - L / 2, py, formattaC(formato, y));
        }
    });
}

void FDC::disegnaAsseOrizzontale(const std::string& nome, int tipo, double s, double left, double right,
                                 bool decimali) {
    const int L = dimensioneFont;
    impostaStileLinea(StilePenna::Punti, 1);
    linea(left, 0.0, right, 0.0);
    impostaStileLinea(StilePenna::Continua, 1);
    disegnaFreccia(right, 0.0, 0.0, L / scala, nome);
    impostaAllineamento(AllineaTesto::Centro | AllineaTesto::Basso);
    if (tipo == TipoAssi::AssiNomi || !passoUtile(s)) return;
    const char* formato = decimali ? "%.1f" : "%.0f";
    const int sotto = L / 3 + static_cast<int>(kFattoreSottoTacca * L);
    perOgniTacca(left, right, s, [&](double x) {
        int px = 0, py = 0;
        pianoAPixel(x, 0.0, px, py);
        linguettaPixel(px, py, px, py + L / 3);
        testoPixel(px, py + sotto, formattaC(formato, x));
    });
}

void FDC::disegnaAssi(const std::string& nomeX, const std::string& nomeY, int tipo) {
    applicaFont();
    impostaColoreTesto(coloreAssi);
    impostaColorePenna(coloreAssi);
    impostaStileLinea(StilePenna::Punti, 1);
    const ModoPenna modo = controllo->modoPenna();
    controllo->impostaModoPenna(ModoPenna::Copia);

    const double w = finestra.xMax - finestra.xMin;
    const double h = finestra.yMax - finestra.yMin;
    const double s = passoTacche(w);
    const bool decimali = std::fabs(s) < 1.0;
    const double left = finestra.xMin + kMargineSinistro * w;
    const double top = finestra.yMax - kMargineAlto * h;
    const double right = finestra.xMax - kMargineDestro * w;
    const double bottom = finestra.yMin + kMargineBasso * h;

    if (tipo == TipoAssi::AssiTaccheGriglia || tipo == TipoAssi::AssiTacche || tipo == TipoAssi::AssiNomi) {
        if (left < 0.0 && 0.0 < right) disegnaAsseVerticale(nomeY, tipo, s, bottom, top, decimali);
        if (bottom < 0.0 && 0.0 < top) disegnaAsseOrizzontale(nomeX, tipo, s, left, right, decimali);
    }
    if (tipo == TipoAssi::AssiTaccheGriglia || tipo == TipoAssi::SoloGriglia) disegnaGriglia(coloreAssi);

    impostaAllineamento(AllineaTesto::Basso | AllineaTesto::Sinistra);
    impostaStileLinea(StilePenna::Continua, 1);
    controllo->impostaModoPenna(modo);
}
