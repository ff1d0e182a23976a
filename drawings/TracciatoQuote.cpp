#include "drawings/TracciatoQuote.h"

#include <algorithm>

#include "drawings/DispositivoFigure.h"
#include "drawings/FDCDxf_dxflib.h"
#include "drawings/FiguraOGL.h"
#include "foundations/Tela.h"

namespace FontGrafico {

namespace {

constexpr PuntoGlifo U{kPennaSu, kPennaSu};

template <std::size_t N>
int copia(const PuntoGlifo (&g)[N], PuntoGlifo punti[kMaxPunti]) {
    static_assert(N <= kMaxPunti);
    std::copy(g, g + N, punti);
    return int(N);
}

bool pennaSu(const PuntoGlifo& p) { return p.x == kPennaSu && p.y == kPennaSu; }

}  // namespace

int glifo(char c, PuntoGlifo punti[kMaxPunti]) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    switch (c) {
        case ' ': return 0;
        case '(': { static constexpr PuntoGlifo g[] = {{2, 6}, {1, 5}, {1, 1}, {2, 0}}; return copia(g, punti); }
        case ')': { static constexpr PuntoGlifo g[] = {{1, 6}, {2, 5}, {2, 1}, {1, 0}}; return copia(g, punti); }
        case '+': { static constexpr PuntoGlifo g[] = {{1, 3}, {5, 3}, U, {3, 5}, {3, 1}}; return copia(g, punti); }
        case ',': { static constexpr PuntoGlifo g[] = {{1, 1}, {2, 1}, {2, 0}, {1, -1}}; return copia(g, punti); }
        case '-': { static constexpr PuntoGlifo g[] = {{1, 3}, {5, 3}}; return copia(g, punti); }
        case '.': { static constexpr PuntoGlifo g[] = {{1, 1}, {1, 0}}; return copia(g, punti); }
        case '/': { static constexpr PuntoGlifo g[] = {{1, 0}, {5, 6}}; return copia(g, punti); }
        case '0': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {2, 0}, {1, 1}, {1, 5}};
            return copia(g, punti);
        }
        case '1': { static constexpr PuntoGlifo g[] = {{1, 4}, {3, 6}, {3, 0}, {1, 0}, {5, 0}}; return copia(g, punti); }
        case '2': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4},
                                               {4, 3}, {2, 3}, {1, 2}, {1, 0}, {5, 0}};
            return copia(g, punti);
        }
        case '3': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {3, 3},
                                               {4, 3}, {5, 2}, {5, 1}, {4, 0}, {2, 0}, {1, 1}};
            return copia(g, punti);
        }
        case '4': { static constexpr PuntoGlifo g[] = {{5, 2}, {1, 2}, {4, 6}, {4, 0}}; return copia(g, punti); }
        case '5': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {1, 6}, {1, 4}, {4, 4}, {5, 3}, {5, 1}, {4, 0}, {2, 0}, {1, 1}};
            return copia(g, punti);
        }
        case '6': {
            static constexpr PuntoGlifo g[] = {{4, 6}, {3, 6}, {1, 4}, {1, 3}, {4, 3}, {5, 2},
                                               {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 3}};
            return copia(g, punti);
        }
        case '7': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 6}, {2, 0}}; return copia(g, punti); }
        case '8': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {2, 3}, {4, 3}, {5, 2},
                                               {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 2}, {2, 3}, {1, 4}, {1, 5}};
            return copia(g, punti);
        }
        case '9': {
            static constexpr PuntoGlifo g[] = {{5, 3}, {2, 3}, {1, 4}, {1, 5}, {2, 6},
                                               {4, 6}, {5, 5}, {5, 2}, {3, 0}, {2, 0}};
            return copia(g, punti);
        }
        case ':': { static constexpr PuntoGlifo g[] = {{1, 2}, {1, 0}, U, {1, 6}, {1, 4}}; return copia(g, punti); }
        case '=': { static constexpr PuntoGlifo g[] = {{1, 4}, {5, 4}, U, {1, 2}, {5, 2}}; return copia(g, punti); }
        case '@': {
            static constexpr PuntoGlifo g[] = {{4, 5}, {2, 5}, {1, 4}, {1, 2}, {2, 1}, {4, 1},
                                               {5, 2}, {5, 4}, {4, 5}, U,      {1.5, 0}, {4.5, 6}};
            return copia(g, punti);
        }
        case 'A': {
            static constexpr PuntoGlifo g[] = {{1, 0}, {1, 2}, {3, 6}, {5, 2}, {1, 2}, {5, 2}, {5, 0}};
            return copia(g, punti);
        }
        case 'B': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {2, 3}, {4, 3},
                                               {5, 2}, {5, 1}, {4, 0}, {1, 0}, {2, 0}, {2, 6}};
            return copia(g, punti);
        }
        case 'C': {
            static constexpr PuntoGlifo g[] = {{5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 5}, {2, 6}, {4, 6}, {5, 5}};
            return copia(g, punti);
        }
        case 'D': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {4, 6}, {5, 5}, {5, 1}, {4, 0}, {1, 0}, {2, 0}, {2, 6}};
            return copia(g, punti);
        }
        case 'E': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {1, 6}, {1, 3}, {3, 3}, {1, 3}, {1, 0}, {5, 0}};
            return copia(g, punti);
        }
        case 'F': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {1, 6}, {1, 3}, {3, 3}, {1, 3}, {1, 0}};
            return copia(g, punti);
        }
        case 'G': {
            static constexpr PuntoGlifo g[] = {{5, 6}, {2, 6}, {1, 5}, {1, 1}, {2, 0}, {5, 0}, {5, 3}, {3, 3}};
            return copia(g, punti);
        }
        case 'H': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {1, 0}, {1, 3}, {5, 3}, {5, 6}, {5, 0}};
            return copia(g, punti);
        }
        case 'I': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {4, 6}, {2.5, 6}, {2.5, 0}, {4, 0}, {1, 0}};
            return copia(g, punti);
        }
        case 'J': { static constexpr PuntoGlifo g[] = {{1, 1}, {2, 0}, {4, 0}, {5, 1}, {5, 6}}; return copia(g, punti); }
        case 'K': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {1, 0}, {1, 3}, {2, 3}, {5, 6}, {2, 3}, {5, 0}};
            return copia(g, punti);
        }
        case 'L': { static constexpr PuntoGlifo g[] = {{1, 6}, {1, 0}, {5, 0}}; return copia(g, punti); }
        case 'M': { static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {3, 3}, {5, 6}, {5, 0}}; return copia(g, punti); }
        case 'N': { static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {5, 0}, {5, 6}}; return copia(g, punti); }
        case 'O': {
            static constexpr PuntoGlifo g[] = {{1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 1}, {4, 0}, {2, 0}, {1, 1}, {1, 5}};
            return copia(g, punti);
        }
        case 'P': {
            static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {1, 3}};
            return copia(g, punti);
        }
        case 'Q': {
            static constexpr PuntoGlifo g[] = {{5, 2}, {3, 0}, {2, 0}, {1, 1}, {1, 5}, {2, 6},
                                               {4, 6}, {5, 5}, {5, 2}, U,      {3, 2}, {5, 0}};
            return copia(g, punti);
        }
        case 'R': {
            static constexpr PuntoGlifo g[] = {{1, 0}, {1, 6}, {4, 6}, {5, 5}, {5, 4}, {4, 3}, {1, 3}, {2, 3}, {5, 0}};
            return copia(g, punti);
        }
        case 'S': {
            static constexpr PuntoGlifo g[] = {{1, 1}, {2, 0}, {4, 0}, {5, 1}, {1, 5}, {2, 6}, {4, 6}, {5, 5}};
            return copia(g, punti);
        }
        case 'T': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 6}, {3, 6}, {3, 0}}; return copia(g, punti); }
        case 'U': {
            static constexpr PuntoGlifo g[] = {{1, 6}, {1, 1}, {2, 0}, {4, 0}, {5, 1}, {5, 6}};
            return copia(g, punti);
        }
        case 'V': { static constexpr PuntoGlifo g[] = {{1, 6}, {3, 0}, {5, 6}}; return copia(g, punti); }
        case 'W': { static constexpr PuntoGlifo g[] = {{1, 6}, {2, 0}, {3, 3}, {4, 0}, {5, 6}}; return copia(g, punti); }
        case 'X': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 0}, {3, 3}, {1, 0}, {5, 6}}; return copia(g, punti); }
        case 'Y': { static constexpr PuntoGlifo g[] = {{3, 0}, {3, 3}, {1, 6}, {3, 3}, {5, 6}}; return copia(g, punti); }
        case 'Z': { static constexpr PuntoGlifo g[] = {{1, 6}, {5, 6}, {1, 0}, {5, 0}}; return copia(g, punti); }
        case '_': { static constexpr PuntoGlifo g[] = {{0, 0}, {6, 0}}; return copia(g, punti); }
        default: {
            static constexpr PuntoGlifo g[] = {{0, 0}, {0, 6}, {6, 6}, {6, 0}, {0, 0}};
            return copia(g, punti);
        }
    }
}

double avanzamento(char c, double w) { return c == '.' ? w / 3.0 : w; }

void scrivi(const std::string& testo, double x0, double y0, double w, double h, const TrattoQuota& tratto) {
    PuntoGlifo punti[kMaxPunti];
    const double sx = w / 6.0, sy = h / 6.0;
    double penna = x0;
    for (const char c : testo) {
        const int n = glifo(c, punti);
        for (int i = 0; i + 1 < n; ++i) {
            const PuntoGlifo& a = punti[i];
            const PuntoGlifo& b = punti[i + 1];
            if (pennaSu(a) || pennaSu(b)) continue;
            tratto(penna + a.x * sx, y0 + a.y * sy, penna + b.x * sx, y0 + b.y * sy, false);
        }
        penna += avanzamento(c, w);
    }
}

void disegnaQuota(const QuotaGrafica& q, const std::string& testo, float& w, float& h, const TrattoQuota& tratto) {
    const double n = double(testo.size());
    if (q.tipo == 0) {
        const double x0 = q.allineamentoOrizzontale == AllineaTesto::Destra   ? -n * w
                          : q.allineamentoOrizzontale == AllineaTesto::Centro ? -n * w / 2.0
                                                                              : 0.0;
        const double y0 = q.allineamentoVerticale == AllineaTesto::Alto     ? -double(h)
                          : q.allineamentoVerticale == AllineaTesto::Centro ? -h / 2.0
                                                                            : 0.0;
        scrivi(testo, x0, y0, w, h, tratto);
        return;
    }
    const double L = q.lunghezza;
    double lunghezzaTesto = n * w;
    const bool entra = 0.6 * L >= lunghezzaTesto;
    if (!entra) {
        if (w > 0.4 * L) w = h = float(0.4 * L);
        lunghezzaTesto = n * w;
    }
    const double x0 = (L - lunghezzaTesto) / 2.0;
    if (soloTestoPositivo(q.tipo)) {
        scrivi(testo, x0, h / 2.0, w, h, tratto);
        return;
    }
    if (soloTestoNegativo(q.tipo)) {
        scrivi(testo, x0, -1.5 * h, w, h, tratto);
        return;
    }
    lineeQuota(L, h, 0.0, 1.2 * lunghezzaTesto, entra, q.posizioneTesto, q.estremi, tratto);
    scrivi(testo, x0, q.posizioneTesto == 1 ? h / 2.0 : -h / 2.0, w, h, tratto);
}

}  // namespace FontGrafico

void lineeQuota(double L, double h, double yL, double larghezzaVuoto, bool entra, int posizioneTesto, int estremi,
                const TrattoQuota& tratto, double freccia) {
    const bool fuori = posizioneTesto == 1;
    if (fuori) {
        tratto(0, yL, L, yL, false);
    } else if (entra) {
        const double g = (L - larghezzaVuoto) / 2.0;
        tratto(0, yL, g, yL, false);
        tratto(-g, yL, 0, yL, true);
    }
    if (fuori || entra) {
        if (estremi == 1) {
            const double t = h / 3.0;
            tratto(-t, yL - t, t, yL + t, false);
            tratto(-t, yL - t, t, yL + t, true);
        } else {
            const double a = freccia * 0.6 * h;
            const double b = 0.5 * 0.6 * h;
            tratto(0, yL, a, yL + b, false);
            tratto(0, yL, a, yL - b, false);
            tratto(0, yL, -a, yL + b, true);
            tratto(0, yL, -a, yL - b, true);
        }
    }
    tratto(0, yL - h, 0, yL + h, false);
    tratto(0, yL - h, 0, yL + h, true);
}

bool soloTestoPositivo(int tipo) { return tipo == 4 || tipo == 10 || tipo == 11; }
bool soloTestoNegativo(int tipo) { return tipo == 5 || tipo == 8 || tipo == 9; }

AncoraTesto ancoraTestoCarta(int tipo, int orizzontale, int verticale, double L, double h, double yL,
                             bool testoFuori) {
    if (tipo >= 1 && tipo <= 3) return {L / 2.0, testoFuori ? yL + 0.2 * h : yL - h / 3.0};
    AncoraTesto a;
    a.u = orizzontale == AllineaTesto::Sinistra ? 0.0 : orizzontale == AllineaTesto::Destra ? L : L / 2.0;
    switch (tipo) {
        case 4: a.v = 0.2 * h; break;
        case 10: a.v = 0.3 * h; break;
        case 11: a.v = 0.1 * h; break;
        case 5:
        case 9: a.v = -0.8 * h; break;
        case 8: a.v = -1.2 * h; break;
        default:
            a.v = verticale == AllineaTesto::Centro ? -0.3 * h : verticale == AllineaTesto::Alto ? -0.6 * h : 0.0;
            break;
    }
    return a;
}

double lineeQuotaDxf(FDCDxf_dxflib* w, double L, double lunghezzaTesto, float& larghezza, float& altezza,
                     int posizioneTesto, int estremi, const TrattoQuota& tratto) {
    const bool entra = lunghezzaTesto <= 0.6 * L;
    if (!entra) {
        if (larghezza > 0.4 * L) larghezza = altezza = float(0.4 * L);
        w->impostaTesto(altezza);
    }
    const double h = altezza;
    lineeQuota(L, h, 0.0, 1.2 * lunghezzaTesto, entra, posizioneTesto, estremi, tratto, kFrecciaCorta);
    return posizioneTesto != 1 && entra ? 0.0 : h;
}

void centroTestoDxf(int orizzontale, int verticale, double lunghezzaTesto, double h, double& u, double& v) {
    u = orizzontale == AllineaTesto::Sinistra ? lunghezzaTesto / 2.0
          : orizzontale == AllineaTesto::Destra ? -lunghezzaTesto / 2.0
                                                 : 0.0;
    v = verticale == AllineaTesto::Alto ? -h / 2.0 : verticale == AllineaTesto::Basso ? h / 2.0 : 0.0;
}

void segmentoCarta(SuperficieStampa& carta, double ax, double ay, double bx, double by, Colore colore) {
    const int k = fattoreStampa;
    const int ex = int(bx * k), ey = int(by * k);
    carta.spostaA(int(ax * k), int(ay * k));
    carta.lineaA(ex, ey);
    carta.impostaPixel(ex, ey, colore);
}
