/*
 * Places longitudinal bars in a section: one at each corner of a polygon, more spread along its
 * sides, between two points, and on circles. Every placement asks SlotFerri::libera whether the
 * spot is free, which also records positions refused for the clear distance, and then writes
 * through scrivi, which checks the room. ferriDiffusiPoligono runs calcferver first, because each
 * side's extra bars run between the bars nearest its two ends. calcPosFerLato lays the bars of one
 * side again along their cover lines in one or two rows, and computes every position before it
 * writes any.
 */
#include "model/FerriRighe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "model/Copriferro.h"
#include "model/NumeriSezione.h"
#include "model/PuntiVicini.h"
#include "model/RetteSezione.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiantiPerGrado = kPi / 180.0;
// Radius (cm) of a bar of diameter d mm, and its diameter in cm.
constexpr double kRaggioPerMm = 0.05;
constexpr double kCmPerMm = 0.1;
// A bar whose centre is this near (cm) stands where a new one would.
constexpr double kStessoPosto = 1e-3;
// A side direction below this is brought into [0, 2 pi).
constexpr double kDirezioneNegativa = -1e-5;

// Radius in cm from a bar area, through its diameter in mm: for example 20 mm gives 1.0 cm.
double raggioFerro(double area) {
    return kRaggioPerMm * diametroDaArea(area);
}

// Number of bars of a count or a spacing (sign as the caller reads it).
int numeroDaConteggio(double conteggio) {
    // The sign is dropped and the fraction cut off, so -3.7 gives 3 bars.
    return static_cast<int>(std::trunc(std::fabs(conteggio)));
}

// A spacing mode counts bars as length over (clear spacing + diameter in cm), cut down: 100 cm at
// spacing 10 with 20 mm bars is 100/12 = 8.33, so 8.
int numeroDaPasso(double lunghezza, double passo, double diametro) {
    const double n = std::trunc(lunghezza / (passo + kCmPerMm * diametro));
    // A zero denominator gives a non-finite value, and a negative one gives n below 0; both place
    // no bar.
    return std::isfinite(n) && n > 0.0 ? static_cast<int>(n) : 0;
}

}  // namespace

// With no rule distance, only overlap is tested. Otherwise a spot already taken is refused
// silently, and a spot closer than the rule distance is refused and recorded in scartate with the
// bar it came near.
bool SlotFerri::libera(PuntoSez centro, double diametro, int n) {
    if (distanzaRegole < 0.0) return posizioneLibera(centro, kCmPerMm * diametro, n, centri, aree) != 0;
    // A place a bar already holds (a corner laid before) is no bar left out.
    const int m = std::min(n, capienza());
    // Empty slots (area 0) are skipped. m is capped by the room, so the loop never reads past the
    // arrays.
    for (int i = 0; i < m; ++i)
        if (aree[i] > 0.0 && distanza2D(centro.x, centro.y, centri[i].x, centri[i].y) < kStessoPosto) return false;
    BarraScartata b{centro, diametro};
    if (!barraRavvicinata(centro, kCmPerMm * diametro, n, centri, aree, distanzaRegole, b.coppia)) return true;
    scartate.push_back(b);
    return false;
}

int SlotFerri::capienza() const {
    return static_cast<int>(std::min(centri.size(), aree.size()));
}

// The area is written only after the centre's index passes the room check, so a refused slot is
// left untouched.
bool SlotFerri::scrivi(int indice, PuntoSez centro, double area) {
    if (!scriviCentro(indice, centro)) return false;
    aree[indice] = area;
    return true;
}

bool SlotFerri::scriviCentro(int indice, PuntoSez centro) {
    if (indice < 0 || indice >= capienza()) {
        superata = true;
        return false;
    }
    centri[indice] = centro;
    return true;
}

FerriLato ferriSulLato(double fascia, int numFerri, std::span<const PuntoSez> centri,
                       std::span<const double> aree, std::span<const PuntoSez> contorno, int k) {
    FerriLato lato;
    // k must name a side whose two points both exist; otherwise the result is empty.
    if (k < 1 || static_cast<std::size_t>(k) >= contorno.size()) return lato;
    const Retta r = rettaPerDuePunti(contorno[k - 1], contorno[k]);
    const int n = std::min({numFerri, static_cast<int>(centri.size()), static_cast<int>(aree.size())});
    for (int i = 0; i < n; ++i) {
        // The negated test also skips a distance that is not a number.
        if (!(distanzaPuntoRettaCoef(centri[i], r) < fascia)) continue;
        const double d = kCmPerMm * diametroDaArea(aree[i]);
        lato.numeri.push_back(i + 1);
        lato.diametri.push_back(d);
        // diametroMassimo starts very negative, so the first bar on the side sets it; a side with
        // no bars keeps that start value.
        if (d > lato.diametroMassimo) lato.diametroMassimo = d;
    }
    return lato;
}

int posizioneLibera(PuntoSez centro, double diametroCm, int n, std::span<const PuntoSez> centri,
                    std::span<const double> aree) {
    const int m = std::min({n, static_cast<int>(centri.size()), static_cast<int>(aree.size())});
    for (int i = 0; i < m; ++i) {
        const double distanza = distanza2D(centro.x, centro.y, centri[i].x, centri[i].y);
        // Overlap is a centre distance below the sum of the radii. Two 20 mm bars 2.0 cm apart
        // only touch, so the spot is free.
        if (distanza < diametroCm / 2.0 + raggioFerro(aree[i]) - kTolleranzaContatto) return 0;
    }
    return 1;
}

namespace {

double distanzaDalLato(PuntoSez p, PuntoSez a, PuntoSez b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    // t is the projection of p onto the side, clamped to its ends. For a = (0,0), b = (10,0), p =
    // (12,3): t = 1.2 becomes 1, and the distance is hypot(2,3) ≈ 3.61. A side of zero length
    // measures from a.
    const double t = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A bar of radius `raggio` centred at p stays inside the line of the bar
// surfaces (the polygon of numLati sides): no side nearer than its radius.
bool dentroLaLinea(PuntoSez p, double raggio, int numLati, std::span<const PuntoSez> poligono) {
    constexpr double kTolleranza = 1e-6;
    // Reads point i + 1, so the polygon needs numLati + 1 points, the last closing it.
    for (int i = 0; i < numLati; ++i)
        if (distanzaDalLato(p, poligono[std::size_t(i)], poligono[std::size_t(i + 1)]) < raggio - kTolleranza)
            return false;
    return true;
}

}  // namespace

int calcferver(double diametro, int numLati, std::span<const PuntoSez> poligono, int inizio, SlotFerri& slot) {
    // Needs at least 2 sides and the closing point numLati; otherwise no bar is placed.
    if (numLati < 2 || static_cast<std::size_t>(numLati) >= poligono.size()) return 0;
    const double raggio = kRaggioPerMm * diametro;
    const double area = areaDaDiametro(diametro);
    // The corners in the order of the walk, 1 .. numLati - 1 then 0, each
    // with its bar's centre (none where the sides double back); a zero-length
    // side ends the walk at that corner.
    struct Angolo {
        PuntoSez centro;
        bool barra = false;
    };
    std::vector<Angolo> angoli;
    const auto angolo = [&](int prec, int i, int succ) {
        Angolo a;
        a.barra = puntoInternoAngolo(poligono[prec], poligono[i], poligono[succ], raggio, a.centro) != 0;
        angoli.push_back(a);
    };
    bool completo = true;
    // The walk stops at the first zero-length side; no corner is recorded after it, and corner 0
    // is not recorded at all.
    for (int i = 1; i < numLati && completo; ++i) {
        if (latoNullo(poligono[i - 1], poligono[i]) || latoNullo(poligono[i], poligono[i + 1])) {
            segnalaErrore(0, "Atan2(0//0) commsezQd3  calcferver()");
            completo = false;
        } else {
            angolo(i - 1, i, i + 1);
        }
    }
    if (completo && latoNullo(poligono[0], poligono[1])) {
        segnalaErrore(0, "Atan2(0//0) commsezQd3  calcferver() 2");
        completo = false;
    }
    // Corner 0 comes last, between side numLati - 1 and side 0, so it can pair with corner 1 in
    // the merge below.
    if (completo) angolo(numLati - 1, 0, 1);
    // The two corners of a short side too close for two bars (the tip of a
    // thin flange) get one bar midway between them, where it keeps its
    // cover: the bar stands where it would whichever way the walk runs, so
    // that the two tips of a symmetric flange get their bars at one height.
    const auto troppoVicini = [&](PuntoSez a, PuntoSez b) {
        // Without a rule distance, two centres less than one bar diameter apart count as too
        // close.
        if (slot.distanzaRegole < 0.0) return distanza2D(a.x, a.y, b.x, b.y) < kCmPerMm * diametro;
        CoppiaRavvicinata c;
        const double aree[1] = {area};
        return barraRavvicinata(b, kCmPerMm * diametro, 1, std::span<const PuntoSez>(&a, 1), aree,
                                slot.distanzaRegole, c);
    };
    const std::size_t n = angoli.size();
    // Pairs wrap around, so the last corner is tested against the first. With a single corner, a
    // and b are the same and it is skipped.
    for (std::size_t k = 0; completo && k < n; ++k) {
        Angolo &a = angoli[k], &b = angoli[(k + 1) % n];
        if (&a == &b || !a.barra || !b.barra || !troppoVicini(a.centro, b.centro)) continue;
        const PuntoSez medio{(a.centro.x + b.centro.x) / 2.0, (a.centro.y + b.centro.y) / 2.0};
        // If the midpoint would cut into the cover, both corner bars are kept as they were.
        if (!dentroLaLinea(medio, raggio, numLati, poligono)) continue;
        a.centro = medio;
        // A corner that lost its bar fails the b.barra test in later pairs, so it takes no part in
        // another merge.
        b.barra = false;
    }
    // aggiunti counts only bars written, so the slot indices stay contiguous and libera sees every
    // bar laid so far.
    int aggiunti = 0;
    for (const Angolo& a : angoli) {
        if (!a.barra) continue;
        // Tested against the bars of before and those this walk has laid:
        // two corners too close together get one bar.
        if (!slot.libera(a.centro, diametro, inizio + aggiunti)) continue;
        // A refused index means every later one is past the room too, so the loop stops.
        if (!slot.scrivi(inizio + aggiunti, a.centro, area)) break;
        ++aggiunti;
    }
    return aggiunti;
}

int ferriTraDuePunti(PuntoSez p1, PuntoSez p2, double numeroOPasso, int inizio, double diametro,
                     SlotFerri& slot) {
    const double lunghezza = distanza2D(p1.x, p1.y, p2.x, p2.y);
    const double theta = angoloSegmento(p1, p2);
    int n = 0;
    // A positive value is a spacing, a negative one a count, and zero places none.
    if (numeroOPasso > 0.0)
        n = numeroDaPasso(lunghezza, numeroOPasso, diametro);
    else if (numeroOPasso < 0.0)
        n = numeroDaConteggio(numeroOPasso);
    const double area = areaDaDiametro(diametro);
    int aggiunti = 0;
    for (int k = 1; k <= n; ++k) {
        // Positions at k/(n+1) of the length never fall on an end point: a count of 3 on 12 cm
        // gives 3, 6 and 9 cm.
        const double l = lunghezza * k / (n + 1);
        const PuntoSez centro{p1.x + l * std::cos(theta), p1.y + l * std::sin(theta)};
        if (!slot.libera(centro, diametro, inizio + aggiunti)) continue;
        if (!slot.scrivi(inizio + aggiunti, centro, area)) break;
        ++aggiunti;
    }
    return aggiunti;
}

int ferroPiuVicino(PuntoSez punto, std::span<const PuntoSez> centri, int n) {
    return puntoPiuVicino(punto, centri, n, kDistanzaRicercaFerro);
}

int ferriDiffusiPoligono(double diametro, int numLati, std::span<const PuntoSez> poligono, double numeroOPasso,
                         int& numFerri, SlotFerri& slot) {
    const int prima = numFerri;
    // numFerri grows before the side loop, so the corner bars are the ones found near each side's
    // ends.
    numFerri += calcferver(diametro, numLati, poligono, numFerri, slot);
    if (numLati < 2 || static_cast<std::size_t>(numLati) >= poligono.size()) return numFerri - prima;
    // Stops once a write has been refused for lack of room.
    for (int i = 0; i < numLati && !slot.superata; ++i) {
        const int a = ferroPiuVicino(poligono[i], slot.centri, numFerri);
        const int b = ferroPiuVicino(poligono[i + 1], slot.centri, numFerri);
        // No bar to pair with a corner: that side gets none.
        if (a == 0 || b == 0 || a == b) continue;
        numFerri += ferriTraDuePunti(slot.centri[a - 1], slot.centri[b - 1], numeroOPasso, numFerri, diametro,
                                     slot);
    }
    return numFerri - prima;
}

int ferriSuCirconferenza(double raggioSezione, double diametro, double numeroOPasso, double copriferro,
                         int inizio, SlotFerri& slot) {
    // Radius of the circle of bar centres: R 30, cover 3 and 20 mm bars give 26 cm.
    const double r = raggioSezione - copriferro - kRaggioPerMm * diametro;
    // No circle of centres inside the section.
    if (!(r > 0.0)) return 0;
    int n = 0;
    if (numeroOPasso > 0.0)
        n = numeroDaPasso(2.0 * kPi * r, numeroOPasso, diametro) - 1;
    else if (numeroOPasso < 0.0)
        n = numeroDaConteggio(numeroOPasso);
    const double area = areaDaDiametro(diametro);
    int scritti = 0;
    for (int i = 0; i < n; ++i) {
        const double alfa = i * 2.0 * kPi / n;
        // x from sin and y from cos: angle 0 is the top, and growing angles run clockwise.
        const PuntoSez centro{r * std::sin(alfa), r * std::cos(alfa)};
        if (!slot.libera(centro, diametro, inizio + scritti)) continue;
        if (!slot.scrivi(inizio + scritti, centro, area)) break;
        ++scritti;
    }
    return scritti;
}

int ferriSuCerchio(PuntoSez centro, double raggio, double angoloIniziale, double numeroOPasso, int inizio,
                   double diametro, SlotFerri& slot) {
    int n = 0;
    // The signs are read the other way round from ferriSuCirconferenza: positive is a count here.
    if (numeroOPasso > 0.0)
        n = numeroDaConteggio(numeroOPasso);
    else if (numeroOPasso < 0.0)
        n = numeroDaPasso(2.0 * kPi * raggio, std::fabs(numeroOPasso), diametro);
    const double area = areaDaDiametro(diametro);
    double alfa = angoloIniziale * kRadiantiPerGrado;
    int scritti = 0;
    for (int i = 0; i < n; ++i) {
        // The angle steps before its first use, so 4 bars from 0° stand at 90°, 180°, 270° and
        // 360°.
        alfa += 2.0 * kPi / n;
        const PuntoSez p{centro.x + raggio * std::sin(alfa), centro.y + raggio * std::cos(alfa)};
        if (!slot.libera(p, diametro, inizio + scritti)) continue;
        if (!slot.scrivi(inizio + scritti, p, area)) break;
        ++scritti;
    }
    return scritti;
}

double ingombroCentri(std::span<const double> d, int a, int b) {
    // For d = {2,3,4}, a = 1 and b = 3: 1 + 2 + 3 = 6 cm, the distance from the first centre to
    // the last when the bars touch.
    double l = d[a - 1] / 2.0 + d[b - 1] / 2.0;
    for (int j = a + 1; j < b; ++j) l += d[j - 1];
    return l;
}

double lunghezzaMinimaFerri(std::span<const double> d, int a, int b, double distanzaMinima) {
    double l = ingombroCentri(d, a, b);
    // One term per pair of neighbours: with distanzaMinima 2 the example adds 3 + 4, giving 13.
    for (int j = a; j < b; ++j) l += massimo3(distanzaMinima, d[j - 1], d[j]);
    return l;
}

void alternaEstremi(std::span<double> d, int a, int b) {
    if (a < 1 || b > static_cast<int>(d.size()) || b <= a) return;
    // A copy is needed because the writes from both ends overwrite values not yet read. {4,3,2,1}
    // becomes {4,2,1,3}, so the two largest stand at the ends.
    const std::vector<double> prima(d.begin() + (a - 1), d.begin() + b);
    int avanti = a - 1;
    int indietro = b - 1;
    for (std::size_t i = 0; i < prima.size(); ++i) {
        if (i % 2 == 0)
            d[avanti++] = prima[i];
        else
            d[indietro--] = prima[i];
    }
}

void ordinaDecrescente(double* valori, int n) {
    if (n > 1) std::stable_sort(valori, valori + n, std::greater<>());
}

namespace {

// The cover side that belongs to one bar: the cover polygon at the cover
// plus the bar's radius, from point p - 1 to point p.
struct LatoCopriferro {
    PuntoSez inizio;
    PuntoSez fine;
    std::vector<PuntoSez> poligono;
    int numLati = 0;
};

bool latoCopriferro(const LayoutLato& l, std::span<const PuntoSez> contorno, double diametroCm,
                    LatoCopriferro& lato) {
    // The cover line sits at the cover plus the bar's radius, so each diameter gets its own line.
    if (!calcCopriferro(l.tipoForma, l.copriferro + diametroCm / 2.0, l.numVertici, l.numLati, contorno,
                        lato.numLati, lato.poligono))
        return false;
    // For side 1 the cover polygon's matching side is its last one (numLati); for any other side
    // it is the one before.
    const int p = l.lato == 1 ? l.numLati : l.lato - 1;
    if (p < 1 || static_cast<std::size_t>(p) >= lato.poligono.size()) return false;
    lato.inizio = lato.poligono[p - 1];
    lato.fine = lato.poligono[p];
    return true;
}

void ordina(std::vector<double>& d, int modo) {
    if (modo == 1)
        ordinaCrescente(d.data(), static_cast<int>(d.size()));
    else
        ordinaDecrescente(d.data(), static_cast<int>(d.size()));
}

PuntoSez lungo(PuntoSez da, double w, double l) {
    return {da.x + l * std::cos(w), da.y + l * std::sin(w)};
}

}  // namespace

int calcPosFerLato(const LayoutLato& l, std::span<const PuntoSez> contorno, std::span<PuntoSez> centri,
                   std::span<double> aree, const std::vector<int>& numeri, std::vector<double>& diametri) {
    // Extra numbers or diameters beyond the shorter list are ignored.
    const int n = static_cast<int>(std::min(numeri.size(), diametri.size()));
    if (l.lato < 1 || static_cast<std::size_t>(l.lato) >= contorno.size() ||
        latoNullo(contorno[l.lato - 1], contorno[l.lato])) {
        segnalaErrore(0, "Atan(0//0) commsez calcPosFerLato()");
        return 0;
    }
    // Every number is checked before any write, so a bad number moves nothing.
    for (int i = 0; i < n; ++i)
        if (numeri[i] < 1 || static_cast<std::size_t>(numeri[i]) > std::min(centri.size(), aree.size())) return 0;
    // An empty side counts as done: it returns 1 and moves nothing.
    if (n == 0) return 1;

    // Every position is computed first, so a failure moves no bar.
    std::vector<PuntoSez> nuovi(n);
    LatoCopriferro lato;
    int esito = 1;
    if (n == 1) {
        if (!latoCopriferro(l, contorno, diametri[0], lato)) return 0;
        nuovi[0] = {(lato.inizio.x + lato.fine.x) / 2.0, (lato.inizio.y + lato.fine.y) / 2.0};
    } else if (n == 2) {
        if (!latoCopriferro(l, contorno, diametri[0], lato)) return 0;
        nuovi[0] = lato.inizio;
        if (!latoCopriferro(l, contorno, diametri[1], lato)) return 0;
        nuovi[1] = lato.fine;
    } else {
        ordina(diametri, l.modo);
        double w = std::atan2(contorno[l.lato].y - contorno[l.lato - 1].y,
                              contorno[l.lato].x - contorno[l.lato - 1].x);
        // The direction is brought into [0, 2π); it is the direction of the side.
        if (w < kDirezioneNegativa) w += 2.0 * kPi;
        LatoCopriferro primo;
        LatoCopriferro secondo;
        if (!latoCopriferro(l, contorno, diametri[0], primo) || !latoCopriferro(l, contorno, diametri[1], secondo))
            return 0;
        // o is the length that can be filled, from the start of the first bar's cover line to the
        // end of the second's.
        const double o = distanza2D(primo.inizio.x, primo.inizio.y, secondo.fine.x, secondo.fine.y);

        int e = n;
        double g = 0.0;
        // The first row shrinks one bar at a time until its least length fits o, or until it holds
        // 2 bars. Each try re-sorts the diameters, so the next alternation starts again from
        // sorted order.
        for (;; --e) {
            alternaEstremi(diametri, 1, e);
            g = lunghezzaMinimaFerri(diametri, 1, e, l.distanzaMinima);
            ordina(diametri, l.modo);
            if (g <= o || e == 2) break;
        }
        alternaEstremi(diametri, 1, e);
        // h is the slack shared out between each pair of neighbours. When even 2 bars do not fit,
        // o is split evenly instead.
        const double h = o > g ? (o - g) / (e - 1) : o / (e - 1);

        if (!latoCopriferro(l, contorno, diametri[0], lato)) return 0;
        const PuntoSez origine = lato.inizio;
        double passo = 0.0;
        for (int i = 0; i < e; ++i) {
            if (!latoCopriferro(l, contorno, diametri[i], lato)) return 0;
            if (i > 0) passo += diametri[i - 1] / 2.0 + diametri[i] / 2.0 + l.spazioAggiunto + h;
            // The first and last bars stand at the ends of their cover lines; the ones between
            // step along the side. Each is then pulled onto its own cover polygon.
            nuovi[i] = i == 0 ? origine : i == e - 1 ? lato.fine : lungo(origine, w, passo);
            puntoPiuVicinoPoligono(lato.poligono, lato.numLati, diametri[i] / 2.0, nuovi[i]);
        }

        if (e < n) {
            esito = 2;
            // The bars that did not fit form a second row, also alternated, and the result becomes
            // 2.
            alternaEstremi(diametri, e + 1, n);
            if (!latoCopriferro(l, contorno, diametri[e], lato)) return 0;
            const PuntoSez inizioRiga = lato.inizio;
            const bool unico = e + 1 == n;
            if (!latoCopriferro(l, contorno, diametri[unico ? e : e + 1], lato)) return 0;
            const double v = distanza2D(inizioRiga.x, inizioRiga.y, lato.fine.x, lato.fine.y);
            // The second row is shifted a quarter turn clockwise from the side's direction, by the
            // largest diameter plus the added spacing.
            const double dentro = w - kPi / 2.0;
            const double rientro = l.diametroMassimo + l.spazioAggiunto;
            // The gap between second-row bars is equal throughout; a lone bar goes to the middle,
            // at v/2.
            const double f = unico ? 0.0 : (v - ingombroCentri(diametri, e + 1, n)) / (n - e - 1);
            double pos = unico ? v / 2.0 : 0.0;
            for (int i = e; i < n; ++i) {
                if (i > e) pos += diametri[i - 1] / 2.0 + f + diametri[i] / 2.0;
                nuovi[i] = lungo(lungo(inizioRiga, w, pos), dentro, rientro);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        centri[numeri[i] - 1] = nuovi[i];
        // The diameters are in cm, so they are multiplied by 10 to give the mm that areaDaDiametro
        // takes.
        aree[numeri[i] - 1] = areaDaDiametro(10.0 * diametri[i]);
    }
    return esito;
}
