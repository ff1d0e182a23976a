// Tie counts of the sides and the positions of the tie-holder bars.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/CalcComm.h"
#include "engine/ContoLegature.h"
#include "engine/ProgettoComune.h"
#include "engine/RisulSez2.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "model/Copriferro.h"
#include "model/FormaSez.h"
#include "model/RetteSezione.h"
#include "model/StaffeMultiple.h"

namespace {

using progetto::codiceNTC;
using progetto::distanza;
using progetto::meno;
using progetto::per;
using progetto::piu;

// The holder positions lie this far inside the cover line (cm).
constexpr double kRientroLegature = 1.0;
// Sentinel written into every counted position before placement, so a position that no shape
// branch reaches keeps this far-off value instead of a stale one.
constexpr double kVuota = -1e6;



// Unit vector from a to b; false when the two points coincide.
bool direzione(PuntoSez a, PuntoSez b, PuntoSez& u) {
    // Below 1e-9 the points count as one and u is left untouched, so callers must test the result
    // before reading u.
    const double l = distanza(a, b);
    if (l < 1e-9) return false;
    u = {(b.x - a.x) / l, (b.y - a.y) / l};
    return true;
}

}  // namespace

// Coefficients of the line a x + b y + c = 0 through (px, py) parallel to the segment: (a, b) is
// the segment's direction turned by a right angle. Example: segment (0,0)-(10,0) and point (0,5)
// give a = 0, b = 10, c = -50, the line y = 5.
void rettaParallela(double x1, double y1, double x2, double y2, double px, double py, double& a, double& b,
                    double& c) {
    a = y1 - y2;
    b = x2 - x1;
    c = -a * px - b * py;
}

// Zero for combination 0, or when both components are zero and atan2 would give no direction.
// Otherwise it is atan2(b, a) less a right angle, so b = 1, a = 0 gives 0 and b = 0, a = 1 gives
// -pi/2.
double CalcComm::angoloAsseNeutro(int combinazione, double b, double a) const {
    if (combinazione == 0 || (b == 0.0 && a == 0.0)) return 0.0;
    return std::atan2(b, a) - std::numbers::pi / 2.0;
}

// Reads the counts from contaLegature once and spreads them over the shape's sides. The seismic
// flag and pitch reach the results only on a positive pitch, so otherwise their earlier values
// stay.
void CalcComm::numeroLegature() {
    RisulSez2& r = *risultati;
    const ContoLegature conto = contaLegature(*this, r.trave);
    if (conto.passoSismico > 0.0) {
        r.legatureSismiche = 1;
        r.passoLegatureSismico = conto.passoSismico;
    }
    // Zeroed first, so sides the shape does not name hold no positions and no count from an
    // earlier run survives.
    nPosLegature.fill(0);
    const int nB = conto.base;
    const int nH = conto.altezza;
    // Writes n on each listed side that exists both in the outline and in the table. A side beyond
    // numLati or kMaxLati is skipped silently, so a shape with fewer sides than its branch names
    // loses those counts.
    const auto metti = [this](std::initializer_list<int> lati, int n) {
        for (int k : lati)
            if (k >= 1 && k <= numLati && k <= kMaxLati) nPosLegature[static_cast<std::size_t>(k - 1)] = n;
    };
    switch (tipoForma) {
        case TipoForma::Rettangolare:
            metti({1, 3}, nH);
            metti({2, 4}, nB);
            break;
        case TipoForma::SezT:
            metti({1, 7}, nH);
            metti({4, 8}, nB);
            break;
        case TipoForma::SezI:
            metti({3, 9}, nH);
            metti({6, 12}, nB);
            break;
        case TipoForma::SezC:
            metti({1, 5}, nH);
            metti({2, 8}, nB);
            break;
        // Sides 1 and 6 each carry two counts summed, nH plus nSA and nB plus nLA, which angolo
        // later splits into a short run and a full-length run.
        case TipoForma::SezL: {
            const int nLA = conto.largAli;
            const int nSA = conto.spesAli;
            metti({3}, nH);
            metti({2}, nB);
            metti({1}, nH + nSA);
            metti({4}, nLA);
            metti({5}, nSA);
            metti({6}, nB + nLA);
            break;
        }
        case TipoForma::SezV:
            metti({1, 3}, conto.braccioV1);
            metti({4, 6}, conto.braccioV2);
            break;
        // Each sub-type pair names its own sides; a sub-type outside 0 to 13 leaves every side at
        // zero.
        case TipoForma::TRovescia:
            if (sottoTipo == 7 || sottoTipo == 8) {
                metti({3, 5}, nH);
                metti({4, 8}, nB);
            } else if (sottoTipo == 9 || sottoTipo == 10) {
                metti({1, 3}, nH);
                metti({2, 6}, nB);
            } else if (sottoTipo == 11 || sottoTipo == 12) {
                metti({3, 5}, nH);
                metti({4, 6}, nB);
            } else if ((sottoTipo >= 0 && sottoTipo <= 6) || sottoTipo == 13) {
                metti({1, 3}, nH);
                metti({2, 4}, nB);
            }
            break;
        default:
            break;
    }
    // A side holds 50 positions: a longer list is cut and said once.
    for (int k = 0; k < kMaxLati; ++k) {
        // Clamped in place after the report, so placement never writes past a side's row of
        // positions.
        auto& n = nPosLegature[static_cast<std::size_t>(k)];
        if (n > kPosizioniLegature) {
            segnalaErrore(2, "numeroLegature: %d legature sul lato %d, ne restano %d", n, k + 1,
                          kPosizioniLegature);
            n = kPosizioniLegature;
        }
    }
}

namespace {

// The placement of the tie-holder positions of one outline.
class Posizionatore {
  public:
    // Keeps the calculation by reference and writes its position table directly; p and n are
    // filled only by esegui.
    explicit Posizionatore(CalcComm& c) : c(c) {}

    int esegui();

  private:
    // Wraps any index, negative ones too, into the inset corners: with n = 6, P(-1) is p[5] and
    // P(7) is p[1]. It needs n > 0, which esegui ensures before segmenti runs.
    PuntoSez P(int k) const { return p[static_cast<std::size_t>(((k % n) + n) % n)]; }
    // Raw outline vertex, with no wrap and no inset.
    PuntoSez V(int k) const { return c.vertici[k]; }
    int conta(int lato) const { return c.nPosLegature[static_cast<std::size_t>(lato - 1)]; }
    // Takes a 1-based side and a 0-based index with no bounds check, so callers cap i at
    // kPosizioniLegature.
    PuntoSez& posizione(int lato, int i) {
        return c.posLegature[static_cast<std::size_t>(lato - 1)][static_cast<std::size_t>(i)];
    }
    // Positions S + (i + 1) L / (m + 1) u of the side's first m positions from
    // index primo; false on a segment without direction.
    bool lungo(int lato, PuntoSez s, PuntoSez verso, double l, int m, int primo = 0);
    // Spreads all the side's counted positions evenly inside a to b: a 30 cm span with 2 positions
    // puts them 10 and 20 cm from a.
    bool pieno(int lato, PuntoSez a, PuntoSez b) { return lungo(lato, a, b, distanza(a, b), conta(lato)); }
    // Takes its direction from a towards versoB but spreads over length l, which can differ from
    // the distance between the two points.
    bool conLunghezza(int lato, PuntoSez a, PuntoSez versoB, double l) {
        return lungo(lato, a, versoB, l, conta(lato));
    }
    bool segmenti();
    bool scatolaTRovescia();
    bool angolo(int lato);
    PuntoSez spostaVerso(PuntoSez a, PuntoSez b, double d, bool& ok) const;

    CalcComm& c;
    std::vector<PuntoSez> p;
    int n = 0;
};

// Nothing to place (m <= 0) counts as success even on a degenerate segment, and indices from primo
// past kPosizioniLegature are dropped. Example: l = 40 and m = 3 give steps of 10, so the points
// sit at 10, 20 and 30 from s.
bool Posizionatore::lungo(int lato, PuntoSez s, PuntoSez verso, double l, int m, int primo) {
    if (m <= 0) return true;
    PuntoSez u;
    if (!direzione(s, verso, u)) return false;
    for (int i = 0; i < m && primo + i < CalcComm::kPosizioniLegature; ++i)
        posizione(lato, primo + i) = piu(s, per(u, (i + 1) * (l / (m + 1))));
    return true;
}

// On coincident points it sets ok to false and returns a. It never sets ok to true, so two calls
// in a row keep the first failure.
PuntoSez Posizionatore::spostaVerso(PuntoSez a, PuntoSez b, double d, bool& ok) const {
    PuntoSez u;
    if (!direzione(a, b, u)) {
        ok = false;
        return a;
    }
    return piu(a, per(u, d));
}

// Only for sides 1 and 6 of the L. The first m positions are spaced across a narrow width from
// P(0), and the remaining tot - m spread over the whole side from index m, so both runs share one
// row.
bool Posizionatore::angolo(int lato) {
    const FormaSez& f = *c.formaSez;
    const int tot = conta(lato);
    PuntoSez e;
    // wBase and wSp are the member's width less both covers and a tenth of diamReggiStaffe.
    const double wBase = f.base - 2.0 * c.copriferro - 0.1 * c.diamReggiStaffe;
    const double wSp = f.spessore2 - 2.0 * c.copriferro - 0.1 * c.diamReggiStaffe;
    if (lato == 1) {
        if (!direzione(P(0), P(1), e)) return false;
        // Side 1 spaces its m positions at wSp / (m + 1), so none falls on either end; with wSp =
        // 20 and m = 1 the single position is 10 from P(0).
        const int m = std::clamp(c.nSpillSpesAli, 0, tot);
        for (int i = 0; i < m && i < CalcComm::kPosizioniLegature; ++i)
            posizione(1, i) = piu(P(0), per(e, (i + 1) * (wSp / (m + 1))));
        return lungo(1, P(0), P(1), distanza(P(0), P(1)), tot - m, m);
    }
    if (!direzione(P(0), P(5), e)) return false;
    // Any side but 1 is taken as side 6. Here the step is wBase / m, so the last position lands at
    // wBase itself: wBase = 24 and m = 2 give 12 and 24. With m = 0 the loop and its division are
    // skipped.
    const int m = std::clamp(c.nSpillBase, 0, tot);
    for (int i = 0; i < m && i < CalcComm::kPosizioniLegature; ++i)
        posizione(6, i) = piu(P(0), per(e, (i + 1) * (wBase / m)));
    return lungo(6, P(0), P(5), distanza(P(0), P(5)), tot - m, m);
}

// For sub-types 0 to 5, the positions of sides 1 to 4 come from drawSpillMultiple on three corners
// b0, b1 and b2. Its lists replace both the positions and the counts that numeroLegature set for
// those sides.
bool Posizionatore::scatolaTRovescia() {
    const FormaSez& f = *c.formaSez;
    const int st = c.sottoTipo;
    // Sub-types 0 and 4 take the reference side from the inset corners, the others from the drawn
    // vertices.
    const PuntoSez a = (st == 0 || st == 4) ? P(2) : V(1);
    const PuntoSez b = (st == 0 || st == 4) ? P(3) : V(2);
    if (distanza(a, b) < 1e-9) return true;  // no box: sides 1 to 4 get no positions
    // th is the angle of a to b, and R turns an offset given along and across that side into
    // drawing axes: with th = 0 and d = 4, R(-d, d) is (-4, 4).
    const double th = std::atan2(b.y - a.y, b.x - a.x);
    const double co = std::cos(th), si = std::sin(th);
    const double d = c.copriferro + 1.0;
    const double delta = c.copriferro + 0.05 * (c.numDiametri > 0 ? c.diametri[0] : 0.0);
    const auto R = [co, si](double x, double y) { return PuntoSez{x * co - y * si, x * si + y * co}; };
    // Where the line through a1 and b1 meets the line through q parallel to V(0)-V(1); x starts at
    // q and incrocioRette fills it.
    const auto X = [this](PuntoSez a1, PuntoSez b1, PuntoSez q) {
        Retta parallela;
        rettaParallela(V(0).x, V(0).y, V(1).x, V(1).y, q.x, q.y, parallela.a, parallela.b, parallela.c);
        PuntoSez x = q;
        incrocioRette(rettaPerDuePunti(a1, b1), parallela, x);
        return x;
    };
    // Unit vector of a to b, along which vertices slide by baseSup or baseInf.
    const PuntoSez cs{co, si};
    PuntoSez b0, b1, b2;
    switch (st) {
        case 0:
            b0 = piu(X(P(0), P(5), P(2)), R(-d, -d));
            b1 = piu(P(2), R(-d, d));
            b2 = piu(P(3), R(d, d));
            break;
        case 4:
            b0 = piu(X(P(0), P(4), P(2)), R(-d, -d));
            b1 = piu(P(2), R(-d, d));
            b2 = V(3);
            break;
        case 2:
            b0 = V(0);
            b1 = V(1);
            b2 = piu(V(2), per(cs, delta));
            break;
        case 1:
            b0 = piu(V(0), per(cs, f.baseSup));
            b1 = piu(V(1), per(cs, f.baseSup));
            b2 = meno(V(2), per(cs, f.baseInf));
            break;
        case 3:
            b0 = V(0);
            b1 = V(1);
            b2 = meno(V(2), per(cs, f.baseInf));
            break;
        default:  // 5
            b0 = piu(V(0), per(cs, f.baseSup));
            b1 = piu(V(1), per(cs, f.baseSup));
            b2 = V(2);
            break;
    }
    const PuntiPerLato spilli =
        drawSpillMultiple(b0, b1, b2, c.copriferro, c.metSpi, c.nSpillBase, c.nSpillAlt,
                          c.distSpillBase, c.distSpillAlt);
    // Only the first four lists are read, and only up to numLati; each count is capped at
    // kPosizioniLegature before the copy.
    for (int k = 1; k <= 4 && k <= c.numLati; ++k) {
        const auto& lista = spilli.lati[static_cast<std::size_t>(k - 1)];
        const int m = std::min(static_cast<int>(lista.size()), CalcComm::kPosizioniLegature);
        c.nPosLegature[static_cast<std::size_t>(k - 1)] = m;
        for (int i = 0; i < m; ++i) posizione(k, i) = lista[static_cast<std::size_t>(i)];
    }
    return true;
}

// Sides with no count are skipped. A side with a count that its shape's branch does not name keeps
// the kVuota sentinel from esegui.
bool Posizionatore::segmenti() {
    const FormaSez& f = *c.formaSez;
    // h1 is the height less both covers and 1 cm, the run used where positions go over that length
    // rather than the side's own.
    const double h1 = f.altezza - 2.0 * c.copriferro - 1.0;
    const double wBase = f.base - 2.0 * c.copriferro - 0.1 * c.diamReggiStaffe;
    const double wSp = f.spessore2 - 2.0 * c.copriferro - 0.1 * c.diamReggiStaffe;
    const int st = c.sottoTipo;
    // The box fills sides 1 to 4 together, so it runs only once, on the first of them that holds a
    // count.
    bool scatolaFatta = false;
    for (int k = 1; k <= c.numLati && k <= CalcComm::kMaxLati; ++k) {
        if (conta(k) <= 0) continue;
        bool ok = true;
        PuntoSez e;
        switch (c.tipoForma) {
            case TipoForma::Rettangolare:
                ok = pieno(k, P(k - 1), P(k));
                break;
            case TipoForma::SezT:
                if (k == 1)
                    ok = conLunghezza(k, P(0), P(1), h1);
                else if (k == 7)
                    ok = conLunghezza(k, P(7), P(6), h1);
                else if (k == 4) {
                    // r is half of what baseSup exceeds base by, and both ends of side 4 are
                    // pulled in by r; for example baseSup 80 and base 30 give r = 25.
                    const double r = (f.baseSup - f.base) / 2.0;
                    // Both calls share ok, so a failure in either leaves it false and the && keeps
                    // pieno from running.
                    const PuntoSez a = spostaVerso(P(3), P(4), r, ok);
                    const PuntoSez b = spostaVerso(P(4), P(3), r, ok);
                    ok = ok && pieno(k, a, b);
                } else if (k == 8)
                    ok = pieno(k, P(0), P(7));
                break;
            case TipoForma::SezI: {
                const double rInf = (f.baseInf - f.base) / 2.0, rSup = (f.baseSup - f.base) / 2.0;
                if (k == 3 || k == 9) {
                    // e must be set before either branch shifts by it, hence the early break on a
                    // degenerate side.
                    if (!direzione(P(0), P(11), e)) {
                        ok = false;
                        break;
                    }
                    ok = k == 3 ? pieno(k, piu(P(0), per(e, rInf)), piu(P(5), per(e, rSup)))
                                : pieno(k, meno(P(11), per(e, rInf)), meno(P(6), per(e, rSup)));
                } else if (k == 6) {
                    const PuntoSez a = spostaVerso(P(5), P(6), rSup, ok);
                    const PuntoSez b = spostaVerso(P(6), P(5), rSup, ok);
                    ok = ok && pieno(k, a, b);
                } else if (k == 12) {
                    const PuntoSez a = spostaVerso(P(0), P(11), rInf, ok);
                    const PuntoSez b = spostaVerso(P(11), P(0), rInf, ok);
                    ok = ok && pieno(k, a, b);
                }
                break;
            }
            case TipoForma::SezC:
                if (k == 1) {
                    ok = pieno(k, P(0), P(1));
                } else if (k == 2 || k == 5) {
                    if (!direzione(P(1), P(2), e)) {
                        ok = false;
                        break;
                    }
                    // Side 2 runs wBase from P(1) along P(1) to P(2). Side 5 runs from P(0) to
                    // P(1), with both ends moved wBase along that direction.
                    ok = k == 2 ? pieno(k, P(1), piu(P(1), per(e, wBase)))
                                : pieno(k, piu(P(0), per(e, wBase)), piu(P(1), per(e, wBase)));
                } else if (k == 8) {
                    if (!direzione(P(0), P(7), e)) {
                        ok = false;
                        break;
                    }
                    ok = pieno(k, P(0), piu(P(0), per(e, wBase)));
                }
                break;
            case TipoForma::SezL:
                if (k == 2)
                    ok = pieno(k, P(1), P(2));
                else if (k == 5)
                    ok = pieno(k, P(5), P(4));
                else if (k == 3) {
                    // && evaluates direzione first, so e is set before pieno reads it.
                    ok = direzione(P(0), P(5), e) && pieno(k, piu(P(0), per(e, wBase)), P(2));
                } else if (k == 4) {
                    ok = direzione(P(0), P(1), e) && pieno(k, piu(P(0), per(e, wSp)), P(4));
                } else if (k == 1 || k == 6)
                    ok = angolo(k);
                break;
            case TipoForma::SezV:
                if (k == 1) {
                    if (!direzione(P(0), P(1), e)) {
                        ok = false;
                        break;
                    }
                    // The spacing comes from the length of P(2) to P(3), walked back from P(1)
                    // towards P(0). m is positive because zero-count sides were skipped.
                    const int m = conta(1);
                    const double passo = distanza(P(2), P(3)) / (m + 1);
                    for (int i = 0; i < m; ++i) posizione(1, i) = meno(P(1), per(e, (i + 1) * passo));
                } else if (k == 6)
                    ok = conLunghezza(k, P(5), P(0), distanza(P(4), P(3)));
                else if (k == 3 || k == 4)
                    ok = pieno(k, P(k - 1), P(k));
                break;
            case TipoForma::TRovescia:
                if (st == 6 || st == 13) {
                    ok = pieno(k, P(k - 1), P(k));
                } else if (st >= 0 && st <= 5) {
                    if (k <= 4 && !scatolaFatta) {
                        scatolaFatta = true;
                        ok = scatolaTRovescia();
                    }
                } else if (st == 7 || st == 8) {
                    if (k == 4)
                        ok = pieno(k, P(3), P(4));
                    else if (k == 3)
                        ok = conLunghezza(k, P(3), P(2), h1);
                    else if (k == 5)
                        ok = conLunghezza(k, P(4), P(5), h1);
                    else if (k == 8) {
                        ok = direzione(P(0), P(7), e) &&
                             pieno(k, piu(P(0), per(e, f.baseSup)), meno(P(7), per(e, f.baseInf)));
                    }
                } else if (st == 9 || st == 10) {
                    if (k == 1 || k == 2)
                        ok = pieno(k, P(k - 1), P(k));
                    else if (k == 3)
                        ok = conLunghezza(k, P(2), P(3), h1);
                    else if (k == 6)
                        ok = direzione(P(0), P(5), e) && pieno(k, P(0), meno(P(5), per(e, f.baseInf)));
                } else if (st == 11 || st == 12) {
                    // Side 3 rises from the haunch to the top: the full web
                    // height is measured down from the top corner, as for the
                    // mirror sub-types 9 and 10 (from the haunch up it would
                    // reach above the section).
                    if (k == 4 || k == 5)
                        ok = pieno(k, P(k - 1), P(k));
                    else if (k == 3)
                        ok = conLunghezza(k, P(3), P(2), h1);
                    else if (k == 6)
                        ok = direzione(P(0), P(5), e) && pieno(k, piu(P(0), per(e, f.baseSup)), P(5));
                }
                break;
            default:
                break;
        }
        // A failing side stops the rest, while sides already placed keep their positions.
        if (!ok) return false;
    }
    return true;
}

// Fills the counted slots with kVuota and returns 0 with no further work when no side counts a
// position.
int Posizionatore::esegui() {
    bool qualcuno = false;
    for (int k = 1; k <= c.numLati && k <= CalcComm::kMaxLati; ++k)
        for (int i = 0; i < std::min(conta(k), CalcComm::kPosizioniLegature); ++i) {
            posizione(k, i) = {kVuota, kVuota};
            qualcuno = true;
        }
    if (!qualcuno) return 0;
    int m = 0;
    // The outline is inset by the cover plus kRientroLegature. A failure, fewer inset points than
    // sides, or none at all returns 0 and leaves the sentinels in place.
    if (calcCopriferro(c.tipoForma, c.copriferro + kRientroLegature, c.numVertici, c.numLati,
                       std::span<const PuntoSez>(c.vertici, static_cast<std::size_t>(c.numVertici)), m, p) == 0 ||
        m < c.numLati || m <= 0)
        return 0;
    // Pk is the inset corner at vertex k: the routine's point k - 1.
    n = m;
    std::vector<PuntoSez> q(static_cast<std::size_t>(n));
    // Shifts by one: with n = 4, q[0] is p[3] and q[1] is p[0].
    for (int k = 0; k < n; ++k) q[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>((k - 1 + n) % n)];
    p.swap(q);
    // A failure here means a degenerate direction; it is reported at level 0 and the routine
    // returns 0.
    if (!segmenti()) {
        segnalaErrore(0, "Atan(0//0) Subroutine posizionaReggiSpilloni");
        return 0;
    }
    return 1;
}

}  // namespace

// A fresh placer for each call, so p and n never carry over. It returns 1 on success, and 0 when
// no position is counted or placement fails.
int posizionaReggiSpilloni(CalcComm& calcolo) {
    return Posizionatore(calcolo).esegui();
}
