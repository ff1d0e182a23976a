// Stirrups of the construction drawing: one closed stirrup with its bends and
// hooks, the inner stirrups over a rectangle, and their labels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "drawings/DisSez.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "model/DatiArma.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Key of the stirrup's name string, which etichetta loads.
constexpr int kChiaveStaffa = 10104;  // "St."
// Two stirrups of one series built on the same polygon are one stirrup.
constexpr double kStessoPunto = 1e-9;
// A bar set against a stirrup touches its inner face: it is crossed only
// when it reaches into the stirrup by more than this (cm).
constexpr double kAgioBarra = 1e-3;

// A plain 2D vector for the geometry below; operator* scales it, and versore gives the unit vector
// at an angle.
struct V2 {
    double x = 0.0, y = 0.0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
V2 versore(double angolo) { return {std::cos(angolo), std::sin(angolo)}; }
double lunghezza(V2 a, V2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The segment A-T shortened where it crosses a side of the polygon q(0..n).
template <class P>
V2 tagliaSuPoligono(V2 a, V2 t, int n, const P& q) {
    // A side counts as crossed when incrocioSegmenti gives 1 or 2; T then moves to the
    // intersection of the two lines, and later sides are tested against the segment already
    // shortened. q maps an index to a point, so either the outline or the axis can be passed.
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        int parallelo = 0;
        const V2 q1 = q(i), q2 = q(i + 1);
        const int r = incrocioSegmenti(a.x, a.y, t.x, t.y, q1.x, q1.y, q2.x, q2.y, x, y, parallelo);
        if (r == 1 || r == 2) {
            double cx = t.x, cy = t.y;
            if (incrocioLinee(a.x, a.y, t.x, t.y, q1.x, q1.y, q2.x, q2.y, cx, cy)) t = {cx, cy};
        }
    }
    return t;
}

// A stirrup's polygon p(0..n) and its axis: the direction of each side k
// (from p(k-1) to p(k), in [0, 2 pi); dir(0) = dir(n), dir(n+1) = dir(1)),
// the inside angle at each corner (a(n) = a(0)) and the axis's corners Q,
// each side moved rientro inside.
struct AssePoligono {
    std::vector<double> dir, a;
    std::vector<V2> Q;
};

// False on a side of no length.
bool asseStaffa(int n, const PuntoSez* p, double rientro, AssePoligono& asse) {
    std::vector<double>& dir = asse.dir;
    std::vector<double>& a = asse.a;
    dir.assign(std::size_t(n + 2), 0.0);
    a.assign(std::size_t(n + 1), 0.0);
    for (int k = 1; k <= n; ++k) {
        const V2 d{p[k].x - p[k - 1].x, p[k].y - p[k - 1].y};
        // Returns before Q is filled, and callers give up on the stirrup.
        if (std::hypot(d.x, d.y) < kStessoPunto) return false;
        dir[k] = std::atan2(d.y, d.x);
        if (dir[k] < 0.0) dir[k] += 2 * kPi;
    }
    dir[0] = dir[n];
    dir[n + 1] = dir[1];
    for (int k = 0; k < n; ++k) {
        const double d = dir[k + 1] - dir[k];
        // d lies in (-2 pi, 2 pi); adding or subtracting pi and then wrapping gives the inside
        // angle in [0, 2 pi).
        a[k] = d > kPi ? d - kPi : d + kPi;
        if (a[k] < 0.0) a[k] += 2 * kPi;
    }
    a[n] = a[0];
    asse.Q.assign(std::size_t(n + 1), V2{});
    for (int k = 0; k < n; ++k) {
        const double b = dir[k] + a[k] / 2 + kPi;
        // Each corner moves along its inward bisector by rientro / sin(a / 2), which leaves it
        // rientro from both sides: a = pi / 2 and rientro = 2.6 give a step of about 3.68. An
        // angle of 0 makes the step infinite; disegnaStaffa tests its points with disegnabile.
        asse.Q[k] = V2{p[k].x, p[k].y} + (rientro / std::sin(a[k] / 2)) * versore(b);
    }
    asse.Q[n] = asse.Q[0];
    return true;
}

}  // namespace

// On round sections base is used as the circle's radius, as disegnaStaffa also uses it, and base
// (1 - cos(pi / n)) is how far the inscribed n-gon's sides stand inside that circle. Example: n =
// 8 and base = 20 give about 1.52, so with c = 3 and ds = 0.8 the inset falls from 2.6 to about
// 1.08.
double DisSez::rientroStaffa(int n) const {
    // The stirrup's axis lies c - ds/2 inside each side. A round section's
    // polygon is inscribed in its circle: its stirrup's sides are laid on the
    // tangents of the axis circle, so that the bars set against the round
    // stirrup stay clear of every side.
    const double ds = 0.1 * diamStaffe;
    const int tipo = forma != nullptr ? forma->tipoForma : 0;
    const bool tondo = tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
    double rientro = copriferro - ds / 2;
    if (tondo && n > 2 && forma != nullptr) rientro -= forma->base * (1.0 - std::cos(kPi / n));
    return rientro;
}

// Stores a copy of the n + 1 points q(0..n) unless a stored stirrup has the same point count with
// every point within kStessoPunto, in the same order. The same stirrup listed from another
// starting corner therefore counts as new. Needs n of at least 3 and a list to store into.
void DisSez::registraStaffa(int n, const PuntoSez* q) {
    if (staffeRegistrate == nullptr || n < 3) return;
    const std::vector<PuntoSez> nuova(q, q + n + 1);
    const auto uguale = [&nuova](const std::vector<PuntoSez>& v) {
        return v.size() == nuova.size() && std::equal(v.begin(), v.end(), nuova.begin(), [](PuntoSez a, PuntoSez b) {
                   return std::fabs(a.x - b.x) < kStessoPunto && std::fabs(a.y - b.y) < kStessoPunto;
               });
    };
    if (std::none_of(staffeRegistrate->begin(), staffeRegistrate->end(), uguale)) staffeRegistrate->push_back(nuova);
}

// Checks each bar against the stirrups' axes. A bar goes into fuori when its centre lies inside
// none of the axis polygons. It goes into attraversate when some axis side passes nearer its
// centre than its radius plus ds / 2, less kAgioBarra. Stirrups whose axis cannot be built are
// left out. Example: a bar radius of 0.8 and ds = 0.8 set the limit at 1.199, so a centre 1.2 from
// the axis is only touched.
void DisSez::barreNonCinte(const std::vector<std::vector<PuntoSez>>& staffe, std::vector<int>* fuori,
                           std::vector<int>* attraversate) const {
    if (staffe.empty() || posFerri == nullptr || areeFerri == nullptr) return;
    const double ds = 0.1 * diamStaffe;
    std::vector<AssePoligono> assi;
    for (const std::vector<PuntoSez>& q : staffe) {
        AssePoligono a;
        const int n = int(q.size()) - 1;
        // Each stirrup is inset by rientroStaffa for its own corner count, as disegnaStaffa draws
        // it.
        if (asseStaffa(n, q.data(), rientroStaffa(n), a)) assi.push_back(std::move(a));
    }
    for (int j = 0; j < numFerri; ++j) {
        const V2 B{posFerri[j].x, posFerri[j].y};
        const double spazio = raggioCmDaArea(areeFerri[j]) + ds / 2 - kAgioBarra;
        bool dentro = false, attraversata = false;
        for (const AssePoligono& a : assi) {
            const std::vector<V2>& Q = a.Q;
            bool interno = false;
            for (std::size_t k = 0; k + 1 < Q.size(); ++k) {
                const V2 u = Q[k], w = Q[k + 1];
                // Even-odd ray test towards +x. A side counts when it straddles B's height, taken
                // half-open, so a shared vertex counts once and flat sides never count; the
                // division is therefore never by zero.
                if ((u.y > B.y) != (w.y > B.y) && B.x < u.x + (B.y - u.y) * (w.x - u.x) / (w.y - u.y))
                    interno = !interno;
                const V2 d = w - u;
                const double l2 = d.x * d.x + d.y * d.y;
                // t is B's projection on the side, clamped to the segment, so the distance is to
                // the side's nearest point.
                const double t = l2 > 0.0 ? std::clamp(((B.x - u.x) * d.x + (B.y - u.y) * d.y) / l2, 0.0, 1.0) : 0.0;
                if (lunghezza(B, u + t * d) < spazio) attraversata = true;
            }
            // Being inside any one stirrup is enough.
            dentro = dentro || interno;
        }
        if (!dentro && fuori != nullptr) fuori->push_back(j);
        if (attraversata && attraversate != nullptr) attraversate->push_back(j);
    }
}

// Finds the largest bend radius, up to r, at corner q that leaves each bar lying inside the corner
// whole inside the stirrup. Bars are taken in turn, and each can only lower the radius. A bar
// already clear is passed, and so is one cut even by 1e-4 r; for the others, 50 halvings between
// those bounds find the largest clear radius. When the sine or tangent of half the angle is not
// positive, r is returned.
double DisSez::raggioPiega(PuntoSez q, double dirEntra, double dirEsce, double angolo, double r, double ds) const {
    const V2 Q{q.x, q.y};
    const V2 dentro = versore(dirEntra + angolo / 2 + kPi);  // the bisector, inwards
    const double seno = std::sin(angolo / 2), tangente = std::tan(angolo / 2);
    if (seno <= 0.0 || tangente <= 0.0) return r;
    // Right of each side's direction is inside (clockwise outline).
    const auto aDestra = [](V2 d, double direzione) { return d.x * std::sin(direzione) - d.y * std::cos(direzione); };
    // True when the bend of radius rr leaves the bar (centre B, radius rb) whole inside the stirrup.
    const auto libera = [&](V2 B, double rb, double rr) {
        // The bend's centre lies on the bisector at rr / sin(a / 2), and the tangent points E and
        // S lie rr / tan(a / 2) from the corner along the incoming and outgoing sides. Example: a
        // = pi / 2 and rr = 2.4 put C about 3.39 from the corner, and E and S 2.4 from it.
        const V2 C = Q + (rr / seno) * dentro;
        const V2 E = Q - (rr / tangente) * versore(dirEntra), S = Q + (rr / tangente) * versore(dirEsce);
        const V2 dB = B - C, dE = E - C, dS = S - C;
        // Within the bend's sweep: B lies between the rays C-E and C-S.
        const double crE = dE.x * dB.y - dE.y * dB.x, crS = dB.x * dS.y - dB.y * dS.x;
        const double crES = dE.x * dS.y - dE.y * dS.x;
        // The sign of crES tells which way the sweep turns; B lies within the sweep when both
        // crosses share that sign.
        const bool nellArco = crES >= 0.0 ? crE >= 0.0 && crS >= 0.0 : crE <= 0.0 && crS <= 0.0;
        const double spazio = rb + ds / 2;
        // Within the sweep, the bar plus half the wire must fit inside the bend's circle. Outside
        // it, the bar must keep that much room from both tangent points.
        if (nellArco) return std::hypot(dB.x, dB.y) + spazio <= rr + 1e-9;
        return lunghezza(B, E) >= spazio - 1e-9 && lunghezza(B, S) >= spazio - 1e-9;
    };
    double raggio = r;
    for (int j = 0; j < numFerri && posFerri != nullptr && areeFerri != nullptr; ++j) {
        const V2 B{posFerri[j].x, posFerri[j].y};
        // A bar to the left of either side is outside this corner.
        if (aDestra(B - Q, dirEntra) < 0.0 || aDestra(B - Q, dirEsce) < 0.0) continue;  // not inside this corner
        const double rb = raggioCmDaArea(areeFerri[j]);
        if (libera(B, rb, raggio)) continue;
        // A smaller bend leaves more room in the corner; a bar cut even by
        // the smallest one lies across the stirrup's sides, and no bend helps.
        double basso = 1e-4 * r, alto = raggio;
        if (!libera(B, rb, basso)) continue;
        for (int i = 0; i < 50; ++i) {
            const double m = (basso + alto) / 2;
            (libera(B, rb, m) ? basso : alto) = m;
        }
        raggio = basso;
    }
    return raggio;
}

// Forwards to etichetta with the stirrup key.
void DisSez::etichettaStaffa(bool accumula, bool disegna, double x, double y, int n, double L) {
    etichetta(kChiaveStaffa, accumula, disegna, x, y, n, L);
}

// Writes the label in two lines at x, y: first the name, diameter and pitch, then the length and
// count. Counting happens before the quote check, so lengths are summed even without a dimension
// layer. The layer is set to 5 for the text and then back to 4, even when nothing is drawn.
void DisSez::etichetta(int chiaveNome, bool accumula, bool disegna, double x, double y, int n, double L) {
    // A piece that could not be measured is neither labelled nor counted.
    if (L < 0.0) return;
    if (accumula) lunghezzaTotale += n * L;
    if (quote == nullptr) return;
    quote->setLayerCorrente(nomeLayer(5));
    const std::string nome = caricaStringa(chiaveNome);
    double misura = 0.0;
    // When diametroPerSistema gives a measure, the first line shows it after '#'; otherwise
    // diamStaffe follows '@'.
    const bool misure = diametroPerSistema(diamStaffe, misura) != 0;
    const std::string diametro = formatoMinimo(diamStaffe);
    char riga1[160], riga2[64];
    if (passoStaffe != 0.0) {
        // The pitch in tenths, rounded down: a drawn pitch never exceeds the calculated one.
        const std::string passo = formatoMinimo(passoStaffeInDecimi(passoStaffe));
        if (misure)
            std::snprintf(riga1, sizeof riga1, "%s #%.0f/%s cm", nome.c_str(), misura, passo.c_str());
        else
            std::snprintf(riga1, sizeof riga1, "%s @%s/%s cm", nome.c_str(), diametro.c_str(), passo.c_str());
    } else if (misure) {
        std::snprintf(riga1, sizeof riga1, "%s #%.0f", nome.c_str(), misura);
    } else {
        std::snprintf(riga1, sizeof riga1, "%s @%s", nome.c_str(), diametro.c_str());
    }
    // Example: L = 132 with n = 3 gives L=(132 x 3), and with n = 1 gives L=132.
    if (n == 1)
        std::snprintf(riga2, sizeof riga2, "L=%.0f", L);
    else
        std::snprintf(riga2, sizeof riga2, "L=(%.0f x %d)", L, n);
    if (disegna) {
        quote->inserisciTestoGiust(float(x), float(y), riga1, 6);
        // The second line sits 1.2 text heights below the first, and both use justification 6.
        quote->inserisciTestoGiust(float(x), float(y - 1.2 * altezzaTesto), riga2, 6);
    }
    quote->setLayerCorrente(nomeLayer(4));
}

// Draws one closed stirrup on the polygon p(0..n) at offset x0, y0 and returns its schedule
// length. It returns 0 when the axis cannot be built or a corner sends a point to infinity. The
// wire follows the axis Q: straight runs S(j)-E(j) along each side, arcs of radius rk at convex
// corners (chords on round sections), and short straight legs at re-entrant corners. Two hooks go
// at corner iGancio when no corner is re-entrant. The extents are reset and then hold only the
// runs' ends.
double DisSez::disegnaStaffa(double x0, double y0, int n, const PuntoSez* p, int iGancio, double* xmin,
                             double* xmax, double* ymin, double* ymax, bool conTesto, bool disegna) {
    *xmin = 1000000.0;
    *xmax = -1000000.0;
    *ymin = 1000000.0;
    *ymax = -1000000.0;
    diametroStaffeDefinito();
    const double ds = 0.1 * diamStaffe, r = 3.0 * ds, c = copriferro;
    const bool uncino180 = piegaturaUncino != 0;
    const int tipo = forma != nullptr ? forma->tipoForma : 0;
    const bool tondo = tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
    const auto P = [&](int k) { return V2{p[k].x, p[k].y}; };

    AssePoligono asse;
    if (!asseStaffa(n, p, rientroStaffa(n), asse)) {
        segnalaErrore(0, "atan2: dissez");
        return 0.0;
    }
    const std::vector<double>&dir = asse.dir, &a = asse.a;
    const std::vector<V2>& Q = asse.Q;
    // Any re-entrant corner keeps the hooks from being drawn or counted.
    bool rientrante = false;
    for (int k = 0; k <= n; ++k)
        if (a[k] > kPi) rientrante = true;
    std::vector<V2> S(n + 1), E(n + 1);
    // Each bend's radius: 3 ds, or less where a bar in the corner would be
    // cut by it, so that the corner bar lies inside its bend.
    std::vector<double> rk(n + 1, r);
    // Only convex corners may shrink their bend.
    for (int k = 1; k <= n; ++k)
        if (a[k] <= kPi) rk[k] = raggioPiega({Q[k].x, Q[k].y}, dir[k], dir[k + 1], a[k], r, ds);
    // Corner 0 is the same corner as corner n.
    rk[0] = rk[n];
    for (int k = 1; k <= n; ++k) {
        if (a[k] <= kPi) {
            // t is the tangent length rk / tan(a / 2). Example: a = pi / 2 and rk = 2.4 put E(k -
            // 1) 2.4 before Q(k) on side k and S(k) 2.4 after it on side k + 1. A straight corner
            // (a = pi) gives a t of nearly 0.
            const double t = a[k] / 2 == kPi ? 0.0 : rk[k] / std::tan(a[k] / 2);
            E[k - 1] = Q[k] - t * versore(dir[k]);
            S[k] = Q[k] + t * versore(dir[k + 1]);
        } else {
            // A re-entrant corner has no bend, so both runs end on the axis corner.
            E[k - 1] = S[k] = Q[k];
        }
    }
    // Run j goes from S(j) to E(j) along side j + 1.
    S[0] = S[n];
    // A corner that turns straight back (no inside angle) sends its inset
    // point to infinity: such a stirrup cannot be drawn, nor measured.
    for (int j = 0; j < n; ++j)
        if (!disegnabile(S[j].x) || !disegnabile(S[j].y) || !disegnabile(E[j].x) || !disegnabile(E[j].y) ||
            !disegnabile(Q[j].x) || !disegnabile(Q[j].y)) {
            segnalaErrore(0, "staffa non disegnabile: dissez");
            return 0.0;
        }
    // Only the run ends enter the box, offset by x0, y0.
    for (int j = 0; j < n; ++j) {
        aggiornaEstremi(x0 + S[j].x, y0 + S[j].y, xmin, xmax, ymin, ymax);
        aggiornaEstremi(x0 + E[j].x, y0 + E[j].y, xmin, xmax, ymin, ymax);
    }

    const auto linea = [&](V2 u, V2 v) {
        if (disegna) linee->inserisci_(float(x0 + u.x), float(y0 + u.y), float(x0 + v.x), float(y0 + v.y));
    };
    const auto arco = [&](V2 u, V2 v, double raggio) {
        if (disegna && archi != nullptr)
            archi->inserisci_(float(x0 + u.x), float(y0 + u.y), float(x0 + v.x), float(y0 + v.y), float(raggio));
    };
    const auto quota = [&](V2 u, V2 v, int tipoQuota, double valore) {
        // Dimensions appear only on a stirrup drawn with text, and the value is written as its
        // integer part.
        if (!(conTesto && disegna) || quote == nullptr || !disegnabile(valore)) return;
        const std::string t = std::to_string(long(valore));
        quote->inserisci_(float(x0 + u.x), float(y0 + u.y), float(x0 + v.x), float(y0 + v.y), tipoQuota, t.c_str(), 0);
    };
    const auto suPoligono = [&](int i) { return P(i); };
    const auto suInterno = [&](int i) { return Q[i]; };
    // g is half a bend's arc: r pi / 2 for a 180-degree bend and r 3 pi / 8 for a 135-degree one.
    // lGancio adds a 10 ds tail. Example: ds = 0.8, r = 2.4 and 135 degrees give about 2.83 and
    // 10.83 before centimetriInteri.
    const double g = centimetriInteri(uncino180 ? r * kPi / 2 : r * 3 * kPi / 8);
    const double lGancio = centimetriInteri(uncino180 ? r * kPi / 2 + 10 * ds : r * 3 * kPi / 8 + 10 * ds);

    double totale = 0.0;
    for (int j = 0; j < n; ++j) {
        const V2 u = versore(dir[j + 1]);
        // R(phi) is the run's direction turned by phi; R(-pi / 2) points right, which is inside
        // the stirrup.
        const auto R = [&](double phi) { return versore(dir[j + 1] + phi); };
        linea(S[j], E[j]);
        // The first hook sits at the start of run iGancio. For 135 degrees its bend centre lies rg
        // inside S(j), the bend ends at H, and the tail runs 10 ds along R(-pi / 4). For 180
        // degrees H lies 2 rg inside S(j) and the tail runs along the side. The tail is cut on the
        // outline p.
        if (j == iGancio && !rientrante) {
            // Both hooks go round corner iGancio, with its bend's radius.
            const double rg = rk[j];
            V2 H, T;
            if (!uncino180) {
                const V2 C1 = S[j] + rg * R(-kPi / 2);
                H = C1 + rg * R(-3 * kPi / 4);
                T = H + 10 * ds * R(-kPi / 4);
            } else {
                H = S[j] + 2 * rg * R(-kPi / 2);
                T = H + 10 * ds * u;
            }
            T = tagliaSuPoligono(H, T, n, suPoligono);
            linea(H, T);
            arco(H, S[j], rg);
            totale += lGancio;
        } else if (a[j] > kPi) {
            const V2 Z = tagliaSuPoligono(S[j], S[j] - 20 * ds * u, n, suInterno);
            linea(S[j], Z);
            const double Le = centimetriInteri(lunghezza(S[j], Z) + g);
            quota(S[j], Z, 6, Le);
            totale += Le;
        }
        // The second hook sits at the end of run iGancio - 1, which is the same corner iGancio,
        // built as a mirror of the first.
        if (j == iGancio - 1 && !rientrante) {
            const double rg = rk[j + 1];
            V2 H2, T2;
            if (!uncino180) {
                const V2 C2 = E[j] + rg * R(-kPi / 2);
                H2 = C2 + rg * R(-kPi / 4);
                T2 = H2 + 10 * ds * R(-3 * kPi / 4);
            } else {
                H2 = E[j] + 2 * rg * R(-kPi / 2);
                T2 = H2 - 10 * ds * u;
            }
            T2 = tagliaSuPoligono(H2, T2, n, suPoligono);
            linea(H2, T2);
            arco(E[j], H2, rg);
            totale += lGancio;
            // The hook's dimension spans the length it counts (its share of
            // the bend and its tail), laid along the tail and ending at the
            // tail's end: what it reads is what it measures.
            const V2 coda = uncino180 ? V2{-u.x, -u.y} : R(-3 * kPi / 4);
            const V2 fine = H2 + 10 * ds * coda;
            quota(fine - lGancio * coda, fine, uncino180 ? 6 : 11, lGancio);
        } else if (a[j + 1] <= kPi) {
            if (tondo)
                linea(E[j], S[j + 1]);
            else
                arco(E[j], S[j + 1], rk[j + 1]);
        } else {
            const V2 Z = tagliaSuPoligono(E[j], E[j] + 20 * ds * u, n, suInterno);
            linea(E[j], Z);
            const double Le = centimetriInteri(lunghezza(E[j], Z) + g);
            quota(E[j], Z, 6, Le);
            totale += Le;
        }
        // Square stirrups count each axis side from corner to corner, so the bends are measured as
        // sharp corners. Example: a 24 by 44 axis gives 136, plus the hooks.
        if (!tondo) {
            const double Ls = centimetriInteri(lunghezza(Q[j], Q[j + 1]));
            quota(Q[j], Q[j + 1], 6, Ls);
            totale += Ls;
        }
    }
    // A round stirrup's length is the axis circle alone, of radius R - c + ds / 2, and it replaces
    // the legs and hooks added above. Example: R = 20, c = 3 and ds = 0.8 give 2 pi times 17.4,
    // about 109.3 before centimetriInteri.
    if (tondo) {
        const double R = forma->base;
        totale = centimetriInteri(2 * kPi * (R - c + ds / 2));
        if (quote != nullptr && conTesto && disegna) {
            // Its diameter dimension spans the axis circle's width and is placed R plus two
            // character heights below the centre.
            const double yq = R + 2.0 * quote->altezzaCarattere;
            quote->inserisciQuota(float(x0 - (ds / 2 + R - c)), float(y0 - yq), float(x0 + ds / 2 + R - c),
                                  float(y0 - yq), 1);
        }
    }
    return totale;
}

// Lays inner stirrups over the rectangle p. nx outlines are spread along p1-p2 (length Lx), each
// spanning the full Ly, and ny outlines are spread along p0-p1, each spanning the full Lx. A lone
// x stirrup is dropped when ny is at least 2, and a lone y stirrup when any x stirrup remains.
void DisSez::drawStaffeMultiple_(double x0, double y0, int n, const PuntoSez* p, int nx, int ny, int nonSovrapposte,
                                 double xDettaglio, double* xmin, double* xmax, double* ymin, double* ymax,
                                 bool accumula, bool disegna, bool aggiornaIngombro, int& nxOut, double& lenX,
                                 int& nyOut, double& lenY) {
    std::vector<PuntoSez> q0(p, p + n + 1);
    nxOut = 0;
    nyOut = 0;
    const double Lx = moduloVettore2D(q0[2].x - q0[1].x, q0[2].y - q0[1].y);
    const double Ly = moduloVettore2D(q0[1].x - q0[0].x, q0[1].y - q0[0].y);
    const double e = copriferro + 1.0;
    const double h = altezzaTesto;
    double wX = 0, stepX = 0, wY = 0, stepY = 0;
    // Without overlap, each outline's inner width w equals the step: (L - 2 e) / num. With
    // overlap, w = 2 (L - 2 e) / (num + 1) and the step is half of it. Example: L = 40, e = 4 and
    // num = 3 with overlap give w = 16 and a step of 8, so outlines 24 wide (w + 2 e) cover 0-24,
    // 8-32 and 16-40.
    const auto misure = [&](int num, double L, double& w, double& step) {
        if (nonSovrapposte) {
            w = step = (L - 2 * e) / num;
        } else {
            w = 2 * (L - 2 * e) / (num + 1);
            step = w / 2;
        }
    };
    // Caps the requests before they become counts.
    nx = std::min(nx, kMaxPezziFila);
    ny = std::min(ny, kMaxPezziFila);
    if (nx >= 1) {
        nxOut = nx;
        misure(nx, Lx, wX, stepX);
    }
    if (ny >= 1) {
        nyOut = ny;
        misure(ny, Ly, wY, stepY);
    }
    // The check comes after the counts are set, so they are still reported on this error.
    if (q0[2].x == q0[1].x && q0[2].y == q0[1].y) {
        segnalaErrore(0, "atan2: drawStaffeMultiple_");
        return;
    }
    const double t = std::atan2(q0[2].y - q0[1].y, q0[2].x - q0[1].x);
    const double s = std::sin(t), k = std::cos(t);

    if (nxOut < 1 || (nxOut == 1 && ny >= 2)) {
        nxOut = 0;
    } else {
        Ingombro locale;
        for (int i = 0; i < nxOut; ++i) {
            const double M = wX / 2 + e;
            // Outline i is centred M + i step along the side from p0, and its two edges lie M to
            // either side.
            const PuntoSez centro{q0[0].x + (M + i * stepX) * k, q0[0].y + (M + i * stepX) * s};
            PuntoSez q[5];
            q[0] = {centro.x - M * k, centro.y - M * s};
            q[3] = {centro.x + M * k, centro.y + M * s};
            // q1 and q2 lie Ly from q0 and q3 along (-s, k).
            q[1] = {q[0].x - Ly * s, q[0].y + Ly * k};
            q[2] = {q[3].x - Ly * s, q[3].y + Ly * k};
            q[4] = q[0];
            // Registered on every pass; registraStaffa ignores repeats.
            registraStaffa(4, q);
            Ingombro b;
            // This is the section view, with the hook at corner 2 and no text; b is reset by the
            // detail call after it.
            if (disegnaStaffe && disegna) disegnaStaffa(x0, y0, 4, q, 2, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, true);
            // Detail copies step 7 along (s, -k); only the last has dimensions, and lenX keeps the
            // last length.
            lenX = disegnaStaffa(xDettaglio + 7 * i * s, y0 - 7 * i * k, 4, q, 2, &b.xmin, &b.xmax, &b.ymin, &b.ymax,
                                 i == nxOut - 1, disegna);
            allargaIngombri(b, locale, aggiornaIngombro, xmin, xmax, ymin, ymax);
        }
        xDettaglio = locale.xmax;
        const double xe = (locale.xmin + locale.xmax) / 2, ye = locale.ymax + 4 * h;
        etichettaStaffa(accumula, disegna, xe, ye, nxOut, lenX);
        if (aggiornaIngombro) aggiornaEstremi(xe, ye, xmin, xmax, ymin, ymax);
    }

    if (nyOut < 1 || (nyOut == 1 && nxOut >= 1)) {
        nyOut = 0;
        return;
    }
    const double X = xDettaglio;
    // The measuring pass always widens its own work box: it only places the drawn pass.
    Ingombro lavoro;
    // Measuring pass: no label, nothing drawn, lengths counted when accumula, and lavoro widened
    // to the group's extent at X. The drawn pass below counts nothing, so each stirrup is counted
    // once.
    drawStaffeMultipleAlt(x0, y0, n, p, nyOut, q0[0], e, wY, stepY, s, k, Lx, X, lavoro, false, accumula, false, true);
    // The drawn group's left edge lands 4 h right of X: X = 100, lavoro.xmin = 80 and h = 2 give
    // X2 = 128.
    const double X2 = X + (X - lavoro.xmin) + 4 * h;
    // The caller's extents are wrapped in an Ingombro to serve as the routine's box, and are
    // copied back afterwards.
    Ingombro chiamante{*xmin, *xmax, *ymin, *ymax};
    lenY = drawStaffeMultipleAlt(x0, y0, n, p, nyOut, q0[0], e, wY, stepY, s, k, Lx, X2, chiamante, true, false,
                                 disegna, aggiornaIngombro);
    *xmin = chiamante.xmin;
    *xmax = chiamante.xmax;
    *ymin = chiamante.ymin;
    *ymax = chiamante.ymax;
}

// Stacks stirrups along (-s, k) from p0, each outline spanning Lx along (k, s). The label goes 2
// text heights below the group; it is drawn only when both etichetta and disegna are set, while
// accumula counts it either way. Returns the last stirrup's length.
double DisSez::drawStaffeMultipleAlt(double x0, double y0, int /*n*/, const PuntoSez* /*p*/, int count, PuntoSez p0,
                                     double e, double w, double step, double s, double k, double Lx,
                                     double xDettaglio, Ingombro& box, bool etichetta, bool accumula, bool disegna,
                                     bool aggiornaIngombro) {
    Ingombro locale;
    double L = 0.0;
    for (int i = 0; i < count; ++i) {
        const double M = w / 2 + e;
        const PuntoSez centro{p0.x + (M + i * step) * -s, p0.y + (M + i * step) * k};
        PuntoSez q[5];
        q[0] = {centro.x + M * s, centro.y - M * k};
        q[1] = {centro.x - M * s, centro.y + M * k};
        q[2] = {q[1].x + Lx * k, q[1].y + Lx * s};
        q[3] = {q[0].x + Lx * k, q[0].y + Lx * s};
        q[4] = q[0];
        registraStaffa(4, q);
        Ingombro b;
        if (disegnaStaffe && disegna) disegnaStaffa(x0, y0, 4, q, 2, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, true);
        L = disegnaStaffa(xDettaglio + 5 * i * k, y0 + 5 * i * s, 4, q, 2, &b.xmin, &b.xmax, &b.ymin, &b.ymax,
                          i == count - 1, disegna);
        allargaIngombri(b, locale, aggiornaIngombro, box);
    }
    const double xe = (locale.xmin + locale.xmax) / 2, ye = locale.ymin - 2 * altezzaTesto;
    etichettaStaffa(accumula, etichetta && disegna, xe, ye, count, L);
    if (aggiornaIngombro) aggiornaEstremi(xe, ye, box);
    return L;
}
