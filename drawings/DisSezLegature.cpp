// Ties of the construction drawing: one tie hooked around its two end bars,
// the rows of ties over a rectangle and between two points, and their labels.

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/DisSez.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "foundations/Cartelle.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FileBinario.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "model/GeometriaContorno.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Passed to etichetta, which loads the label's first word with caricaStringa(chiaveNome).
constexpr int kChiaveLegatura = 10105;  // "Leg."
// A bar counts for a tie's end only when nearer than this (cm).
constexpr double kDistanzaRicercaFerro = 1000000.0;
// Two bars whose distances from a tie's end differ by less than this (cm)
// are equally near; so are two offsets across a tie.
constexpr double kTolleranzaEquidistanza = 1e-4;

}  // namespace

// Forwards to the shared etichetta with the tie key. A negative L, from a tie that could not be
// drawn, gives neither a label nor a count, and accumula adds n * L to lunghezzaTotale.
void DisSez::etichettaLegatura(bool accumula, bool disegna, double x, double y, int n, double L) {
    etichetta(kChiaveLegatura, accumula, disegna, x, y, n, L);
}

// The count follows metodoLegature: 0 takes nDato, 1 takes trunc(Lr / distanza), and any other
// value starts from none. legatureObbligatorie then raises it to at least trunc(Lr /
// distMaxLegature), and the result never passes kMaxPezziFila. Example: Lr = 50 and distanza = 12
// give 4; with distMaxLegature = 10 the minimum is 5, so 5 ties.
int DisSez::numeroLegature(double Lr, int nDato, double distanza) const {
    // Counted in doubles and bounded before they become a count: a tiny
    // distance would ask for more ties than an int holds.
    const auto perDistanza = [Lr](double d) {
        const double q = std::trunc(Lr / d);
        // A negative span (a side shorter than its two covers) fails the test and gives 0, and so
        // does a NaN quotient.
        return q >= 0.0 ? int(std::fmin(q, kMaxPezziFila)) : 0;
    };
    int n = 0;
    if (metodoLegature == 0 && nDato > 0)
        n = nDato;
    else if (metodoLegature == 1 && distanza > 0.0)
        n = perDistanza(distanza);
    // The minimum only raises the chosen count; it never lowers it.
    if (legatureObbligatorie && distMaxLegature > 0.0) {
        const int minimo = perDistanza(distMaxLegature);
        if (minimo > n) n = minimo;
    }
    // Caps nDato too, which reaches here unchecked.
    return std::min(n, kMaxPezziFila);
}

// Returns -1 when no bar lies within kDistanzaRicercaFerro or there are no bars. Among equally
// near bars it returns the one that opened the group, which is the lowest index among them.
int DisSez::ferroVicino(double x, double y, int escluso) const {
    const std::vector<int> vicini = ferriPiuVicini(x, y, escluso);
    return vicini.empty() ? -1 : vicini.front();
}

// One pass over the bars keeps the current best distance and every bar within
// kTolleranzaEquidistanza of it, in index order. Example: distances 5.0, 5.00005 and 4.0 give {0},
// then {0, 1}, then {2}, because the third is nearer by more than the tolerance and restarts the
// group.
std::vector<int> DisSez::ferriPiuVicini(double x, double y, int escluso) const {
    std::vector<int> vicini;
    double migliore = kDistanzaRicercaFerro;
    for (int j = 0; j < numFerri && posFerri != nullptr; ++j) {
        if (j == escluso) continue;
        const double d = distanza2D(x, y, posFerri[j].x, posFerri[j].y);
        // The best distance moves only here, so a bar slightly nearer than the best but within the
        // tolerance joins the group without resetting it.
        if (d < migliore - kTolleranzaEquidistanza) {
            migliore = d;
            vicini.assign(1, j);
        } else if (d < migliore + kTolleranzaEquidistanza) {
            vicini.push_back(j);
        }
    }
    return vicini;
}

// Each end is chosen among the bars equally nearest its nominal point. Of every pair (a bar at A,
// a bar at B), the winner is the one whose B bar lies least off the line through the A bar along
// the nominal direction, so the tie runs as straight as the bars allow. Each end found is then
// moved onto its bar's centre and given that bar's diameter.
DisSez::EstremiLegatura DisSez::estremiLegatura(double ax, double ay, double bx, double by,
                                                bool stessoFerro) const {
    // Across the tie: the offset of the bar at B from the line through the
    // bar at A along the nominal tie.
    const double l = std::hypot(bx - ax, by - ay);
    // A zero-length nominal tie leaves u at zero, so every offset is 0 and the first pair tried
    // wins.
    const double ux = l > 0.0 ? (bx - ax) / l : 0.0, uy = l > 0.0 ? (by - ay) / l : 0.0;
    const auto scarto = [&](int a, int b) {
        const double dx = posFerri[b].x - posFerri[a].x, dy = posFerri[b].y - posFerri[a].y;
        // With u a unit vector, the size of the cross product is the perpendicular distance.
        return std::fabs(dx * uy - dy * ux);
    };
    int iA = -1, iB = -1;
    double migliore = kDistanzaRicercaFerro;
    const std::vector<int> versoA = ferriPiuVicini(ax, ay, -1);
    for (const int a : versoA) {
        // Unless stessoFerro is set, the B end may not take the bar just tried for A.
        for (const int b : ferriPiuVicini(bx, by, stessoFerro ? -1 : a)) {
            const double s = scarto(a, b);
            // When offsets tie, the earliest pair stays, in the order of versoA and then of its B
            // candidates.
            if (s < migliore - kTolleranzaEquidistanza) {
                migliore = s;
                iA = a;
                iB = b;
            }
        }
    }
    // No bar for the second end: the first end keeps its nearest bar.
    if (iA < 0 && !versoA.empty()) iA = versoA.front();
    // The field order is ax, ay, bx, by, dA, dB, iA, iB; the callers' structured bindings rely on
    // it.
    EstremiLegatura e{ax, ay, bx, by, 0, 0, iA, iB};
    // An end with a negative index keeps its nominal point and takes kDiametroSenzaFerro; trunc
    // makes each diameter an integer.
    e.dA = int(std::trunc(estremoSuFerro(e.ax, e.ay, iA)));
    e.dB = int(std::trunc(estremoSuFerro(e.bx, e.by, iB)));
    return e;
}

// With a negative index, x and y stay as given and the fallback diameter is returned. Otherwise
// they become the bar's centre, and the result is 0.1 times diametroDaArea of the bar's area.
double DisSez::estremoSuFerro(double& x, double& y, int indice) const {
    if (indice < 0) return kDiametroSenzaFerro;
    x = posFerri[indice].x;
    y = posFerri[indice].y;
    return 0.1 * diametroDaArea(areeFerri[indice]);
}

// Finds the bar by exact coordinate equality, which holds for ends that estremoSuFerro copied from
// posFerri. An end off every bar falls back to half the integer diameter given, or to half
// kDiametroSenzaFerro when that diameter is not positive.
double DisSez::raggioFerroIn(double x, double y, int diametroIntero) const {
    for (int j = 0; j < numFerri && posFerri != nullptr; ++j)
        if (posFerri[j].x == x && posFerri[j].y == y) return raggioCmDaArea(areeFerri[j]);
    return diametroIntero > 0 ? diametroIntero / 2.0 : kDiametroSenzaFerro / 2.0;
}

// Draws one tie at offset x0, y0 and returns its schedule length. It returns -1 when the ends
// coincide or an arc cannot be inserted, and callers then skip the tie's box and label. The
// extents are reset first, so the four outputs hold this tie's bounds alone. The length comes from
// a straightened tie (points P, Q, H), while the drawing comes from tangents to the actual bars
// (points G, T, K).
double DisSez::disegnaSpillone_(double x0, double y0, int n, const PuntoSez* p, double ax, double ay, double bx,
                                double by, int dA, int dB, double* xmin, double* xmax, double* ymin, double* ymax,
                                bool conTesto, bool disegna) {
    *xmin = 1000000.0;
    *xmax = -1000000.0;
    *ymin = 1000000.0;
    *ymax = -1000000.0;
    const double Ax = x0 + ax, Ay = y0 + ay, Bx = x0 + bx, By = y0 + by;
    // Coincident ends give atan2 no direction. The error is shown only while calcoliInProgress.txt
    // exists in the program folder; -1 is returned either way.
    if (Ax == Bx && Ay == By) {
        const std::string cartella =
            proprietario != nullptr ? proprietario->cartellaDelProgramma() : cartellaProgrammaPredefinita();
        char sonda[1024];
        std::snprintf(sonda, sizeof sonda, "%s//calcoliInProgress.txt", cartella.c_str());
        if (esisteFile(sonda)) segnalaErrore(0, "atan2: DisSez::disegnaSpillone_");
        return -1.0;
    }
    diametroStaffeDefinito();
    // Every bend has radius 3 ds: diamStaffe = 8 gives ds = 0.8 and r = 2.4.
    const double ds = 0.1 * diamStaffe, r = 3.0 * ds;
    const bool formaC = formaLegature != 0;
    const double t = std::atan2(By - Ay, Bx - Ax);
    const double ux = std::cos(t), uy = std::sin(t), vx = -uy, vy = ux;
    // P1 and P2 stand past the end bars by 1.5 ds plus half of each bar's diameter. Q1 and Q2 lie
    // r back inside, where the bends start.
    const double eA = 1.5 * ds + dA / 2, eB = 1.5 * ds + dB / 2;
    const double P1x = Ax - eA * ux, P1y = Ay - eA * uy, P2x = Bx + eB * ux, P2y = By + eB * uy;
    const double Q1x = P1x + r * ux, Q1y = P1y + r * uy, Q2x = P2x - r * ux, Q2y = P2y - r * uy;
    // The length is the schedule's: measured on the tie laid past its bars
    // by the overhangs, with bends of 3 ds.
    const double H1x = Q1x + r * vx, H1y = Q1y + r * vy;
    // The C form keeps both hook points on the same side of the tie; the S form puts the second
    // one on the other side.
    const double segno = formaC ? 1.0 : -1.0;
    const double H2x = Q2x + segno * r * vx, H2y = Q2y + segno * r * vy;
    double alfa = 3 * kPi / 4;
    // alfa is the bend angle counted, 135 degrees by default. With 180-degree hooks it is 90
    // degrees for the C form; for the S form it is the angle between the tie and the H1-H2 line,
    // plus 90 degrees.
    if (piegaturaUncino != 0) alfa = formaC ? kPi / 2 : t - std::atan2(H2y - H1y, H2x - H1x) + kPi / 2;
    const double coda = 10 * ds;
    // Lp is half the bend's arc, r alfa / 2: with r = 2.4 and alfa = 3 pi / 4 it is about 2.83
    // before centimetriInteri.
    const double Lp = centimetriInteri(r * alfa / 2);
    const double Lm = centimetriInteri(std::hypot(H2x - H1x, H2y - H1y));

    // The drawing: each hook goes round its bar (the bar is the mandrel: the
    // tie's axis half its diameter off the bar's surface), the body runs
    // tangent to both bars, on one side for the C form, from one side of the
    // first bar to the other side of the second for the S form, and each
    // tail leaves its bend after 135 or 180 degrees towards the core.
    const double rhoA = raggioFerroIn(ax, ay, dA) + ds / 2, rhoB = raggioFerroIn(bx, by, dB) + ds / 2;
    // L is never zero here, because coincident ends returned above.
    const double L = std::hypot(Bx - Ax, By - Ay);
    // The body is tangent to both bars' bend circles. The outer tangent (C form) is tilted by
    // asin((rhoA - rhoB) / L), and the crossing tangent (S form) by asin((rhoA + rhoB) / L); the
    // clamp keeps sqrt defined when the circles overlap. Example: rhoA = rhoB gives seno = 0, so n
    // equals v and a C-form body runs parallel to A-B at distance rhoA.
    const double seno = std::clamp((formaC ? rhoA - rhoB : rhoA + rhoB) / L, -1.0, 1.0);
    const double coseno = std::sqrt(1.0 - seno * seno);
    // n is the unit normal from A's centre to the tangent point G1. G2 lies along n from B for the
    // C form, and against it for the S form.
    const double nx = seno * ux + coseno * vx, ny = seno * uy + coseno * vy;
    const double G1x = Ax + rhoA * nx, G1y = Ay + rhoA * ny;
    const double G2x = Bx + segno * rhoB * nx, G2y = By + segno * rhoB * ny;
    const double piega = piegaturaUncino != 0 ? kPi : 3 * kPi / 4;
    // At A the hook turns counter-clockwise; at B clockwise for the C form,
    // counter-clockwise for the S form.
    const double f1 = std::atan2(ny, nx) + piega;
    const double f2 = formaC ? std::atan2(ny, nx) - piega : std::atan2(-ny, -nx) + piega;
    const double T1x = Ax + rhoA * std::cos(f1), T1y = Ay + rhoA * std::sin(f1);
    // Each tail leaves T along the tangent of its bend's turning direction: (-sin, cos) continues
    // a counter-clockwise turn, and (sin, -cos) a clockwise one.
    double K1x = T1x - coda * std::sin(f1), K1y = T1y + coda * std::cos(f1);
    const double T2x = Bx + rhoB * std::cos(f2), T2y = By + rhoB * std::sin(f2);
    double K2x = formaC ? T2x + coda * std::sin(f2) : T2x - coda * std::sin(f2);
    double K2y = formaC ? T2y - coda * std::cos(f2) : T2y + coda * std::cos(f2);
    if (disegna) linee->inserisci_(float(G1x), float(G1y), float(G2x), float(G2y));
    aggiornaEstremi(G1x, G1y, xmin, xmax, ymin, ymax);
    aggiornaEstremi(G2x, G2y, xmin, xmax, ymin, ymax);
    // The two corners at the centre minus rho and the centre plus rho put each bar's bend circle
    // inside the box.
    for (const double segnoX : {-1.0, 1.0}) {
        aggiornaEstremi(Ax + segnoX * rhoA, Ay + segnoX * rhoA, xmin, xmax, ymin, ymax);
        aggiornaEstremi(Bx + segnoX * rhoB, By + segnoX * rhoB, xmin, xmax, ymin, ymax);
    }
    // Shortens a tail from (sx, sy) to (ex, ey) wherever it crosses a side of p(0..n). Each
    // crossing moves the end to the intersection of the two lines, and later sides are tested
    // against the tail already shortened. The sides are taken as given, without the x0, y0 offset.
    const auto taglia = [&](double sx, double sy, double& ex, double& ey) {
        for (int i = 0; i < n; ++i) {
            double x = 0, y = 0;
            int parallelo = 0;
            const int esito = incrocioSegmenti(sx, sy, ex, ey, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, x, y, parallelo);
            if (esito == 1 || esito == 2) {
                double cx = ex, cy = ey;
                if (incrocioLinee(sx, sy, ex, ey, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, cx, cy)) {
                    ex = cx;
                    ey = cy;
                }
            }
        }
    };
    // Tails are cut before being drawn and boxed, so the box holds the drawn ends.
    taglia(T1x, T1y, K1x, K1y);
    taglia(T2x, T2y, K2x, K2y);
    if (disegna) {
        linee->inserisci_(float(T1x), float(T1y), float(K1x), float(K1y));
        linee->inserisci_(float(T2x), float(T2y), float(K2x), float(K2y));
    }
    aggiornaEstremi(T1x, T1y, xmin, xmax, ymin, ymax);
    aggiornaEstremi(K1x, K1y, xmin, xmax, ymin, ymax);
    aggiornaEstremi(T2x, T2y, xmin, xmax, ymin, ymax);
    aggiornaEstremi(K2x, K2y, xmin, xmax, ymin, ymax);
    if (disegna) {
        // A failed arc returns -1 after the lines were inserted; the caller then leaves this tie
        // out of its box and label.
        if (archi == nullptr ||
            archi->inserisci_(float(T1x), float(T1y), float(G1x), float(G1y), float(rhoA)) == nullptr)
            return -1.0;
        // The start and end of the second arc swap with the turning direction at B: clockwise for
        // the C form, and the same way as the first arc for the S form.
        ArcoOGL* secondo = formaC ? archi->inserisci_(float(G2x), float(G2y), float(T2x), float(T2y), float(rhoB))
                                  : archi->inserisci_(float(T2x), float(T2y), float(G2x), float(G2y), float(rhoB));
        if (secondo == nullptr) return -1.0;
    }
    // Only a tie asked with conTesto carries dimensions; the callers ask it only of the last tie
    // of a group.
    if (disegna && conTesto && quote != nullptr) {
        // The hooks' dimensions start at the far side of their bends.
        const double E1x = Ax - rhoA * ux, E1y = Ay - rhoA * uy, E2x = Bx + rhoB * ux, E2y = By + rhoB * uy;
        char t1[32], t2[32];
        // The body's dimension reads 2 Lp + Lm: the straight part plus the two half-bends next to
        // it.
        std::snprintf(t1, sizeof t1, "%.0f", 2 * Lp + Lm);
        quote->inserisci_(float(G1x), float(G1y), float(G2x), float(G2y), 6, t1, 0);
        std::snprintf(t2, sizeof t2, "%.0f", coda + Lp);
        // The hook whose dimension ends have the smaller sum of y gets type 5, and the other gets
        // type 4; on equal sums the first hook gets 5.
        const bool primoSotto = E1y + K1y <= E2y + K2y;
        quote->inserisci_(float(E1x), float(E1y), float(K1x), float(K1y), primoSotto ? 5 : 4, t2, 0);
        quote->inserisci_(float(E2x), float(E2y), float(K2x), float(K2y), primoSotto ? 4 : 5, t2, 0);
    }
    // The schedule length is two tails of 10 ds, the body, and four half-bends. Example: ds = 0.8,
    // Lm = 30 and Lp = 3 give 16 + 30 + 12 = 58.
    return 2 * coda + Lm + 4 * Lp;
}

// Lays two rows of ties over the rectangle p(0..2). Base ties are spaced along p1-p2, each with
// nominal length La across it; height ties are spaced along p0-p1, each with nominal length Lb.
// Counts come from numeroLegature over each side less two covers, and positions are spread evenly
// over the side less 2 e, where e = c + 1. Example: Lb = 40 and c = 3 give e = 4, and 3 ties step
// 32 / 4 = 8, landing 12, 20 and 28 from p0. Returns 1 on every path.
int DisSez::drawSpillMultiple(double x0, double y0, int n, const PuntoSez* p, int nBase, int nAlt, double distBase,
                              double distAlt, double xDettaglio, double* xmin, double* xmax, double* ymin,
                              double* ymax, bool accumula, bool disegna, bool aggiornaIngombro, int& nBaseOut,
                              double& lenBase, int& nAltOut, double& lenAlt) {
    nBaseOut = 0;
    nAltOut = 0;
    const double c = copriferro, h = altezzaTesto;
    const double Lb = moduloVettore2D(p[2].x - p[1].x, p[2].y - p[1].y);
    const double La = moduloVettore2D(p[1].x - p[0].x, p[1].y - p[0].y);
    nBaseOut = numeroLegature(Lb - 2 * c, nBase, distBase);
    nAltOut = numeroLegature(La - 2 * c, nAlt, distAlt);
    // With nothing to lay it returns before the degenerate-side check and leaves the extents
    // untouched.
    if (nBaseOut == 0 && nAltOut == 0) return 1;
    const double e = c + 1.0;
    const double stepB = (Lb - 2 * e) / (nBaseOut + 1), stepA = (La - 2 * e) / (nAltOut + 1);
    // The check comes after counting, so the counts are still reported on this error.
    if (p[2].x == p[1].x && p[2].y == p[1].y) {
        segnalaErrore(0, "atan2: drawSpillMultiple");
        return 1;
    }
    const double t = std::atan2(p[2].y - p[1].y, p[2].x - p[1].x);
    const double s = std::sin(t), k = std::cos(t);

    if (nBaseOut > 0) {
        // b is reset by each disegnaSpillone_ call, so after each pair of calls it holds the
        // detail tie's bounds.
        Ingombro locale, b;
        for (int i = 0; i < nBaseOut; ++i) {
            const double d = (i + 1) * stepB + e;
            const double nx = p[0].x + d * k, ny = p[0].y + d * s;
            // The nominal tie starts from the point on the base side and runs La along (-s, k),
            // perpendicular to the base. false keeps its two ends on different bars.
            const EstremiLegatura fine = estremiLegatura(nx, ny, nx - La * s, ny + La * k, false);
            const auto [ax, ay, bx, by, dA, dB, iA, iB] = fine;
            if (accumula) registraLegatura(regolaBase, i + 1, fine);
            // This is the tie in the section itself, without dimensions; its box is overwritten by
            // the detail call that follows.
            if (disegnaStaffe)
                disegnaSpillone_(x0, y0, n, p, ax, ay, bx, by, dA, dB, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false,
                                 disegna);
            // Detail copies step 7 s apart in x, and only the last carries dimensions. lenBase
            // keeps the last tie's length.
            lenBase = disegnaSpillone_(xDettaglio + 7 * i * s, y0, n, p, ax, ay, bx, by, dA, dB, &b.xmin, &b.xmax,
                                       &b.ymin, &b.ymax, i == nBaseOut - 1, disegna);
            if (lenBase < 0.0) continue;  // nothing drawn: the box is empty
            allargaIngombri(b, locale, aggiornaIngombro, xmin, xmax, ymin, ymax);
        }
        // The label is centred on the group, 7 text heights above its top. When the last tie
        // failed, lenBase is negative and etichetta neither draws nor counts.
        const double xe = (locale.xmin + locale.xmax) / 2, ye = locale.ymax + 7 * h;
        etichettaLegatura(accumula, disegna, xe, ye, nBaseOut, lenBase);
        if (aggiornaIngombro && lenBase >= 0.0) aggiornaEstremi(xe, ye, xmin, xmax, ymin, ymax);
        // The height ties are then placed to the right of the last base tie's detail.
        if (lenBase >= 0.0) xDettaglio = b.xmax;
    }

    if (nAltOut > 0) {
        // The measuring pass always widens the work box: it only places the drawn pass.
        Ingombro lavoro;
        const double X = xDettaglio;
        // Measuring pass: nothing is drawn, but the ties are registered and, with accumula, their
        // lengths counted. lavoro is widened to the group's extent at X.
        drawSpillMultipleAlt(x0, y0, nAltOut, p[0], e, stepA, s, k, Lb, n, p, X, lavoro, accumula, false, true);
        // Shifts the group so its left edge lands 4 h right of X. Example: X = 100, lavoro.xmin =
        // 80 and h = 2 give X2 = 128, so the left edge is at 108.
        const double X2 = X + (X - lavoro.xmin) + 4 * h;
        // Drawn pass: accumula is false, so nothing is counted twice. lavoro, which already holds
        // the measuring pass's extent, widens only with aggiornaIngombro.
        lenAlt = drawSpillMultipleAlt(x0, y0, nAltOut, p[0], e, stepA, s, k, Lb, n, p, X2, lavoro, false, disegna,
                                      aggiornaIngombro);
        if (aggiornaIngombro) {
            aggiornaEstremi(lavoro.xmin, lavoro.ymin, xmin, xmax, ymin, ymax);
            aggiornaEstremi(lavoro.xmax, lavoro.ymax, xmin, xmax, ymin, ymax);
        }
    }
    return 1;
}

// Each nominal height tie starts at the point d along (-s, k) from p0 and runs Lb along (k, s),
// parallel to the base. Returns the last tie's length; if that tie failed (-1), the label is
// skipped even when earlier ties were drawn.
double DisSez::drawSpillMultipleAlt(double x0, double y0, int count, PuntoSez p0, double e, double step, double s,
                                    double k, double Lb, int n, const PuntoSez* p, double xDettaglio, Ingombro& box,
                                    bool accumula, bool disegna, bool aggiornaIngombro) {
    Ingombro locale, b;
    double L = 0.0;
    for (int i = 0; i < count; ++i) {
        const double d = (i + 1) * step + e;
        const double nx = p0.x - d * s, ny = p0.y + d * k;
        const EstremiLegatura fine = estremiLegatura(nx, ny, nx + Lb * k, ny + Lb * s, false);
        const auto [ax, ay, bx, by, dA, dB, iA, iB] = fine;
        if (accumula) registraLegatura(regolaAlt, i + 1, fine);
        if (disegnaStaffe)
            disegnaSpillone_(x0, y0, n, p, ax, ay, bx, by, dA, dB, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, disegna);
        // Detail copies step 5 along (k, s), and only the last has dimensions.
        L = disegnaSpillone_(xDettaglio + 5 * i * k, y0 + 5 * i * s, n, p, ax, ay, bx, by, dA, dB, &b.xmin, &b.xmax,
                             &b.ymin, &b.ymax, i == count - 1, disegna);
        if (L < 0.0) continue;
        allargaIngombri(b, locale, aggiornaIngombro, box);
    }
    // The label goes 3.5 text heights below the group's bottom.
    const double xe = (locale.xmin + locale.xmax) / 2, ye = locale.ymin - 3.5 * altezzaTesto;
    etichettaLegatura(accumula, disegna, xe, ye, count, L);
    if (aggiornaIngombro && L >= 0.0) aggiornaEstremi(xe, ye, box);
    return L;
}

// Lays ties evenly between P1 and P2, at a spacing of Lr / (n + 1) with no cover taken off. Each
// nominal tie runs L along (s, -k), to the right of P1-P2. A tie whose two bars already hold a
// tie, from this call or an earlier one (coppieTraPunti persists), is skipped. Returns the last
// drawn tie's length, or 0 when none is drawn. Example: Lr = 30 with 2 ties puts them at 10 and
// 20.
double DisSez::disegnaSpilliTraPunti(double x0, double y0, int n, const PuntoSez* p, double P1x, double P1y,
                                     double P2x, double P2y, double L, double xDettaglio, int nMin, double distMax,
                                     double* xmin, double* xmax, double* ymin, double* ymax, bool accumula,
                                     bool disegna, bool aggiornaIngombro, int& nOut, bool etichettaSotto) {
    const double Lr = distanza2D(P1x, P1y, P2x, P2y);
    // nMin and distMax play the roles of nDato and distanza in numeroLegature.
    nOut = numeroLegature(Lr, nMin, distMax);
    if (nOut == 0) return 0.0;
    const double step = Lr / (nOut + 1);
    const double t = std::atan2(P2y - P1y, P2x - P1x), s = std::sin(t), k = std::cos(t);
    Ingombro locale, b;
    double lunghezzaLeg = 0.0;
    // The ties laid: one whose two ends fall on one bar is not.
    int posate = 0;
    for (int i = 0; i < nOut; ++i) {
        const double nx = P1x + (i + 1) * step * k, ny = P1y + (i + 1) * step * s;
        // true lets both ends take the same bar.
        const EstremiLegatura fine = estremiLegatura(nx, ny, nx + L * s, ny - L * k, true);
        const auto [ax, ay, bx, by, dA, dB, iA, iB] = fine;
        // Registration comes before the pair check, so a skipped tie is still recorded.
        if (accumula) registraLegatura(regolaBase, i + 1, fine);
        // Two bars a tie already holds: a second one would lie on the first.
        const std::pair<int, int> coppia = std::minmax(iA, iB);
        // A tie with a missing bar, or with both ends on one bar, is always laid and never stored.
        const bool propria = iA < 0 || iB < 0 || iA == iB ||
                             std::find(coppieTraPunti.begin(), coppieTraPunti.end(), coppia) == coppieTraPunti.end();
        if (!propria) continue;
        if (disegnaStaffe)
            disegnaSpillone_(x0, y0, n, p, ax, ay, bx, by, dA, dB, &b.xmin, &b.xmax, &b.ymin, &b.ymax, false, disegna);
        const double l = disegnaSpillone_(xDettaglio + 7 * i * s, y0, n, p, ax, ay, bx, by, dA, dB, &b.xmin,
                                          &b.xmax, &b.ymin, &b.ymax, i == nOut - 1, disegna);
        // A failed draw is neither counted nor stored.
        if (l < 0.0) continue;
        lunghezzaLeg = l;
        ++posate;
        // The pair is stored only once the tie is drawn, so later ties and later calls skip it.
        if (iA >= 0 && iB >= 0) coppieTraPunti.push_back(coppia);
        allargaIngombri(b, locale, aggiornaIngombro, xmin, xmax, ymin, ymax);
    }
    // nOut now reports the ties drawn, not the ties asked for.
    nOut = posate;
    if (nOut == 0) return 0.0;
    const double xe = (locale.xmin + locale.xmax) / 2;
    // Either way clear of the detail: its two lines stand 1.2 h apart, above their points.
    const double ye = etichettaSotto ? locale.ymin - 3 * altezzaTesto : locale.ymax + 3.5 * altezzaTesto;
    etichettaLegatura(accumula, disegna, xe, ye, nOut, lunghezzaLeg);
    if (aggiornaIngombro && lunghezzaLeg >= 0.0) aggiornaEstremi(xe, ye, xmin, xmax, ymin, ymax);
    return lunghezzaLeg;
}

// Returns, in their order, the ties without a proper pair of their own: a missing bar, both ends
// on one bar, or the same two bars as an earlier tie in the list. Example: pairs (3, 5), (5, 3)
// and (2, -1) return the second and the third.
std::vector<DisSez::LegaturaPosata> legatureSenzaCoppia(const std::vector<DisSez::LegaturaPosata>& posate) {
    std::vector<DisSez::LegaturaPosata> senza;
    for (std::size_t i = 0; i < posate.size(); ++i) {
        const DisSez::LegaturaPosata& l = posate[i];
        bool propria = l.iA >= 0 && l.iB >= 0 && l.iA != l.iB;
        // Only earlier entries are compared, so the first tie of a pair is kept out and its
        // repeats are returned.
        for (std::size_t j = 0; j < i && propria; ++j) {
            const DisSez::LegaturaPosata& m = posate[j];
            propria = std::minmax(l.iA, l.iB) != std::minmax(m.iA, m.iB);
        }
        if (!propria) senza.push_back(l);
    }
    return senza;
}
