#include "engine/SezionePoligono.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <atomic>

namespace {

// Three-point Gauss-Legendre rule on [-1, 1]: exact up to degree five.
constexpr double kNodoGauss = 0.77459666924148337704;  // sqrt(3/5)
constexpr double kPesoEstremo = 5.0 / 9.0;
constexpr double kPesoCentro = 8.0 / 9.0;
// Places an insertion may move the vertices on the whole, per vertex, before
// the order is sorted instead.
constexpr std::size_t kSpostamentiPerVertice = 4;
// Two sums side by side (each lane rounded as a scalar is).
using Coppia = double __attribute__((vector_size(2 * sizeof(double))));
// Four sums or four points side by side (one AVX register where the
// processor has it, two SSE2 registers where not).
using Quaterna = double __attribute__((vector_size(4 * sizeof(double))));
// Two lanes of a comparison of Coppie (all ones where it holds).
using Maschera = long long __attribute__((vector_size(2 * sizeof(long long))));

// The lanes (a0, b0, a2, b2) and (a1, b1, a3, b3) of a and b.
inline __attribute__((always_inline)) void intreccia(const Quaterna& a, const Quaterna& b, Quaterna& pari,
                                                    Quaterna& dispari) {
    pari = __builtin_shufflevector(a, b, 0, 4, 2, 6);
    dispari = __builtin_shufflevector(a, b, 1, 5, 3, 7);
}

// Whether the processor and the system run the AVX2 path (the system keeps
// the wide registers across a switch of thread).
bool avx2Presente() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
std::atomic<bool> larghePrescelte{avx2Presente()};

// Adds v to the two sums of a band that start campo bytes into it.
template <typename Fascia>
inline __attribute__((always_inline)) void aggiungiCoppia(Fascia& fascia, std::size_t campo, Coppia v) {
    unsigned char* primo = reinterpret_cast<unsigned char*>(&fascia) + campo;
    Coppia c;
    std::memcpy(&c, primo, sizeof c);
    c += v;
    std::memcpy(primo, &c, sizeof c);
}

}  // namespace

void SezionePoligono::prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferriSezione,
                              std::span<const double> areeFerri, std::optional<bool> senso) {
    ferri = ferriSezione;
    aree = areeFerri;
    // The vertices by ordinate (equal ordinates in their order along the
    // outline), the ordinates each once, and each vertex's rank among them:
    // a side spans the bands between its ends' ranks. A curve turns the
    // outline a few hundred times, by small steps, so the order of the last
    // inclination is nearly this one's: an insertion from it, as long as it
    // moves a few places per vertex, else the sort (n log n).
    const std::size_t n = contorno.size();
    const bool daPrima = ordine.size() == n;
    // Most inclinations keep the last order, and the ordinates that are
    // equal stay equal (the closing vertex and the first one): then each
    // ordinate is above the one before it where a quote started before, and
    // equal to it where none did, and the ranks stay as they are. The
    // ordinates are gathered in the order straight into the quotes, and
    // checked two at a time.
    if (daPrima && n > 1) {
        const PuntoSez* const punti = contorno.data();
        const std::size_t* const indici = ordine.data();
        const long long* const prima = inizi.data();
        // From the top, each ordinate in the quote of its place as before:
        // the first of equal ones (+0 and -0 among them) is written last.
        const std::size_t numQuote = quote.size();
        std::size_t r = numQuote - 1;
        quote.resize(n);
        double* const q = quote.data();
        double sopra = punti[indici[n - 1]].y;
        q[r] = sopra;
        r += static_cast<std::size_t>(prima[n - 1]);
        // The lanes stay all ones while every ordinate is where it was
        // (an ordinate that is not a number is neither below nor equal).
        Maschera ordinate{-1, -1};
        std::size_t k = n - 1;
        for (; k >= 2; k -= 2) {
            const double y1 = punti[indici[k - 1]].y, y0 = punti[indici[k - 2]].y;
            q[r] = y1;
            r += static_cast<std::size_t>(prima[k - 1]);
            q[r] = y0;
            r += static_cast<std::size_t>(prima[k - 2]);
            const Coppia y{y0, y1}, s{y1, sopra};
            Maschera inizio;
            std::memcpy(&inizio, prima + k - 1, sizeof inizio);
            ordinate &= (inizio & (y < s)) | (~inizio & (y == s));
            sopra = y0;
        }
        bool restano = ordinate[0] != 0 && ordinate[1] != 0;
        if (k == 1) {
            const double y = punti[indici[0]].y;
            q[r] = y;
            restano = restano && (prima[1] != 0 ? y < sopra : y == sopra);
        }
        if (restano) {
            ordinateNumeri = true;
            quote.resize(numQuote);
            concludi(contorno, senso);
            return;
        }
    }
    ordine.resize(n);
    rango.resize(n);
    chiavi.resize(n);
    if (!daPrima) std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    // Equal ordinates are ordered by their place along the outline: the
    // order is a strict one over the vertices, so whatever the start and the
    // method it is the same, the one a stable sort gives, without the buffer
    // a stable sort allocates at every call. The ordinates are gathered in
    // the last order as the insertion takes them (side by side with it).
    // Most vertices stay where they were: the last of those taken so far is
    // held aside, so that a vertex that stays costs one comparison with it.
    bool ordinabili = true;
    std::size_t spostamenti = 0;
    const std::size_t massimo = kSpostamentiPerVertice * n;
    double yUltimo = 0.0;
    std::size_t vUltimo = 0;
    for (std::size_t i = 0; i < n && spostamenti <= massimo; ++i) {
        const std::size_t v = ordine[i];
        const double y = contorno[v].y;
        if (std::isnan(y)) {
            ordinabili = false;
            break;
        }
        if (i == 0 || yUltimo < y || (yUltimo == y && vUltimo < v)) {
            chiavi[i] = y;
            yUltimo = y;
            vUltimo = v;
            continue;
        }
        std::size_t j = i;
        for (; j > 0 && (y < chiavi[j - 1] || (y == chiavi[j - 1] && v < ordine[j - 1])); --j) {
            chiavi[j] = chiavi[j - 1];
            ordine[j] = ordine[j - 1];
        }
        chiavi[j] = y;
        ordine[j] = v;
        spostamenti += i - j;
    }
    if (ordinabili && spostamenti > massimo)
        ordinabili = std::none_of(contorno.begin(), contorno.end(), [](const PuntoSez& p) { return std::isnan(p.y); });
    ordinateNumeri = ordinabili;
    if (ordinabili) {
        if (spostamenti > massimo) {
            std::sort(ordine.begin(), ordine.end(), [&contorno](std::size_t a, std::size_t b) {
                return contorno[a].y < contorno[b].y || (contorno[a].y == contorno[b].y && a < b);
            });
            for (std::size_t i = 0; i < n; ++i) chiavi[i] = contorno[ordine[i]].y;
        }
    } else {
        // An ordinate that is not a number is never moved past (what an
        // insertion does, and the sort's comparison could not promise).
        std::iota(ordine.begin(), ordine.end(), std::size_t{0});
        for (std::size_t i = 0; i < n; ++i) {
            const double y = contorno[i].y;
            std::size_t j = i;
            for (; j > 0 && contorno[ordine[j - 1]].y > y; --j) ordine[j] = ordine[j - 1];
            ordine[j] = i;
        }
        for (std::size_t i = 0; i < n; ++i) chiavi[i] = contorno[ordine[i]].y;
    }
    quote.resize(n);
    inizi.resize(n);
    std::size_t numQuote = 0;
    double* const q = quote.data();
    double ultima = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double y = chiavi[k];
        const bool inizio = numQuote == 0 || y != ultima;
        if (inizio) q[numQuote++] = ultima = y;
        inizi[k] = inizio ? -1 : 0;
        rango[ordine[k]] = numQuote - 1;
    }
    quote.resize(numQuote);
    concludi(contorno, senso);
}

void SezionePoligono::concludi(std::span<const PuntoSez> contorno, std::optional<bool> senso) {
    yMin = quote.empty() ? 0.0 : quote.front();
    yMax = quote.empty() ? 0.0 : quote.back();
    yFerroMin = yMin;
    if (!ferri.empty()) {
        yFerroMin = ferri[0].y;
        for (const PuntoSez& p : ferri) yFerroMin = std::min(yFerroMin, p.y);
    }
    fasce.resize(quote.empty() ? 0 : quote.size() - 1);
    fascePronteDa = fascePronteA = momentiDa = momentiA = 0;
    lati = contorno;
    antiorario = senso ? *senso : areaPositiva(contorno);
    larghe = largheInUso();
}

// A turn by the cosine and sine (c, s) takes the difference d = p - o to
// R d + e, R = [c s; -s c], each coordinate a sum of two products rounded:
// |e| <= 2.01 u |d|_1 per coordinate (u the unit roundoff). The cross product
// of two turned points is then det R (d_i x d_i+1) within 9 u |d_i|_1
// |d_i+1|_1, and det R = c^2 + s^2 lies within a few u of 1. The terms of the
// signed area are each rounded within 4.2 u |d_i|_1 |d_i+1|_1 more, and either
// order of their sum within (n + 1) u of the sum of their moduli. So every
// sum areaPositiva takes of a turned outline is det R times the area of the
// differences within (2.2 n + 16) u S, S the sum of |d_i|_1 |d_i+1|_1; the
// area of the differences is summed here within 2 (n + 1) u S. Beyond
// 32 (n + 8) u S (room for every factor above, and for det R down to 1/2)
// the sign is the same at every inclination.
std::optional<bool> SezionePoligono::sensoPerOgniGiro(std::span<const PuntoSez> punti, double x0, double y0) {
    const std::size_t lati = punti.size() < 2 ? 0 : punti.size() - 1;
    double doppiaArea = 0.0, moduli = 0.0;
    for (std::size_t i = 0; i < lati; ++i) {
        // The differences as the turn takes them.
        const double ax = punti[i].x - x0, ay = punti[i].y - y0;
        const double bx = punti[i + 1].x - x0, by = punti[i + 1].y - y0;
        doppiaArea += ax * by - bx * ay;
        moduli += (std::fabs(ax) + std::fabs(ay)) * (std::fabs(bx) + std::fabs(by));
    }
    const double margine =
        32.0 * static_cast<double>(lati + 8) * (std::numeric_limits<double>::epsilon() / 2.0) * moduli;
    if (lati == 0 || !std::isfinite(doppiaArea) || !(moduli < 1e300) || !(std::fabs(doppiaArea) > margine))
        return std::nullopt;
    return doppiaArea > 0.0;
}

// Whether the contour's signed area, summed side after side, is positive.
// The sense of the contour does not change with the inclination: a curve
// gives it when its area decides it for every inclination, and else it is
// worked out from the same sums at every one. The sum in one chain waits on
// each addition; the terms summed in four chains give the same sign whenever
// that sum lies beyond what the rounding of either order can move (a bound
// on both errors), and the one chain decides only when it does not.
bool SezionePoligono::areaPositiva(std::span<const PuntoSez> contorno) {
    const std::size_t lati = contorno.size() < 2 ? 0 : contorno.size() - 1;
    Coppia somma0{0.0, 0.0}, somma1{0.0, 0.0}, moduli{0.0, 0.0};
    std::size_t i = 0;
    const auto termini = [&contorno](std::size_t i) __attribute__((always_inline)) {
        const Coppia x0{contorno[i].x, contorno[i + 1].x}, y1{contorno[i + 1].y, contorno[i + 2].y};
        const Coppia x1{contorno[i + 1].x, contorno[i + 2].x}, y0{contorno[i].y, contorno[i + 1].y};
        return x0 * y1 - x1 * y0;
    };
    for (; i + 4 <= lati; i += 4) {
        const Coppia t0 = termini(i), t1 = termini(i + 2);
        somma0 += t0;
        somma1 += t1;
        moduli += (t0 < 0.0 ? -t0 : t0) + (t1 < 0.0 ? -t1 : t1);
    }
    double rapida = (somma0[0] + somma0[1]) + (somma1[0] + somma1[1]), modulo = moduli[0] + moduli[1];
    for (; i < lati; ++i) {
        const double t = contorno[i].x * contorno[i + 1].y - contorno[i + 1].x * contorno[i].y;
        rapida += t;
        modulo += std::fabs(t);
    }
    // Each sum is within (n + 1) u of the sum of the moduli from the exact sum of the terms.
    const double errore = 2.0 * static_cast<double>(lati + 2) * std::numeric_limits<double>::epsilon() * modulo;
    if (std::isfinite(rapida) && std::isfinite(errore) && std::fabs(rapida) > errore) return rapida > 0.0;
    double doppiaArea = 0.0;
    for (std::size_t k = 0; k < lati; ++k)
        doppiaArea += contorno[k].x * contorno[k + 1].y - contorno[k + 1].x * contorno[k].y;
    return doppiaArea > 0.0;
}

namespace {

// Widens the range [da, a) of bands to take [nuoveDa, nuoveA) in, laying out
// those it did not hold: the new bands lie below and above the ones already
// there, each range on its own (a band takes its sides in their order either
// way).
template <typename Stendi>
void estendi(std::size_t& da, std::size_t& a, std::size_t nuoveDa, std::size_t nuoveA, Stendi stendi) {
    if (da == a) da = a = nuoveDa;
    nuoveDa = std::min(nuoveDa, da);
    nuoveA = std::max(nuoveA, a);
    if (nuoveDa < da) stendi(nuoveDa, da);
    if (a < nuoveA) stendi(a, nuoveA);
    da = nuoveDa;
    a = nuoveA;
}

}  // namespace

// The bands [da, a) laid out: an integration needs only the compressed ones,
// about half of them, and the evaluations at one inclination mostly need the
// same; the resultant alone does without the second moments. Each band sums
// its sides in their order along the outline whatever bands were laid out
// before it, and each of its sums on its own, so a band is the same to the
// bit however the layout was reached.
void SezionePoligono::preparaFasce(std::size_t da, std::size_t a, bool conMomenti) const {
    // The second moments are laid out with the bands only, or over bands
    // laid out without them; the two ranges alike (both empty after
    // prepara), the bands and their second moments in one pass.
    if (conMomenti && momentiDa == fascePronteDa && momentiA == fascePronteA) {
        estendi(fascePronteDa, fascePronteA, da, a,
                [this](std::size_t x, std::size_t y) { stendiFasce<Strato::Tutto>(x, y); });
        momentiDa = fascePronteDa;
        momentiA = fascePronteA;
        return;
    }
    estendi(fascePronteDa, fascePronteA, da, a,
            [this](std::size_t x, std::size_t y) { stendiFasce<Strato::Base>(x, y); });
    if (conMomenti)
        estendi(momentiDa, momentiA, da, a,
                [this](std::size_t x, std::size_t y) { stendiFasce<Strato::Momenti>(x, y); });
}

template <SezionePoligono::Strato strato>
void SezionePoligono::stendiFasce(std::size_t da, std::size_t a) const {
    if (larghe) return stendiLarghe<strato>(da, a);
    stendiCon<strato>(da, a);
}

template <SezionePoligono::Strato strato>
__attribute__((target("avx2"))) void SezionePoligono::stendiLarghe(std::size_t da, std::size_t a) const {
    stendiCon<strato>(da, a);
}

template <SezionePoligono::Strato strato>
inline __attribute__((always_inline)) void SezionePoligono::stendiCon(std::size_t da, std::size_t a) const {
    constexpr bool base = strato != Strato::Momenti, momenti = strato != Strato::Base;
    // A band in three stores of four doubles: its ordinates and b0, then
    // b1 ... q2, then the second moments, the sums from +0.
    static_assert(sizeof(Fascia) == 3 * sizeof(Quaterna));
    static_assert(offsetof(Fascia, b1) == sizeof(Quaterna) && offsetof(Fascia, r0) == 2 * sizeof(Quaterna));
    {
        unsigned char* const inizio = reinterpret_cast<unsigned char*>(fasce.data());
        const double* const y = quote.data();
        const Quaterna zero{0.0, 0.0, 0.0, 0.0};
        for (std::size_t j = da; j < a; ++j) {
            unsigned char* const f = inizio + j * sizeof(Fascia);
            if constexpr (base) {
                const Quaterna estremi{y[j], y[j + 1], 0.5 * (y[j] + y[j + 1]), 0.0};
                std::memcpy(f, &estremi, sizeof estremi);
                std::memcpy(f + sizeof(Quaterna), &zero, sizeof zero);
            }
            if constexpr (momenti) std::memcpy(f + 2 * sizeof(Quaterna), &zero, sizeof zero);
        }
    }
    // Each side adds its abscissa to the width of the bands it spans, its
    // square over two to their first moment and its cube over three to their
    // second moment, + going down and - going up: on a clockwise contour
    // (holes counter-clockwise) that is the section's width; horizontal sides
    // span nothing and bridges cancel out.
    // The arrays in locals: the bands' sums are stored byte-wise, which
    // could otherwise be read as changing the members that point to them.
    const PuntoSez* const vertici = lati.data();
    const std::size_t* const ranghi = rango.data();
    Fascia* const bande = fasce.data();
    const auto aggiungi = [vertici, bande](std::size_t i, std::size_t da, std::size_t a) __attribute__((always_inline)) {
        const double px = vertici[i].x, py = vertici[i].y, qx = vertici[i + 1].x, qy = vertici[i + 1].y;
        const double segno = qy < py ? 1.0 : -1.0;
        const double pendenza = (qx - px) / (qy - py);
        // What the side adds alike to every band it spans, worked out once.
        const double b1 = segno * pendenza, q2 = segno * pendenza * pendenza / 2.0,
                     r3 = momenti ? segno * pendenza * pendenza * pendenza / 3.0 : 0.0;
        // Two bands at a time, each lane worked out as a band alone is; the
        // odd last band in the first lane of a pair of its own.
        for (std::size_t j = da; j < a; j += 2) {
            Fascia& f = bande[j];
            const bool coppia = j + 1 < a;
            Fascia& g = bande[coppia ? j + 1 : j];
            const Coppia xm = px + (Coppia{f.ym, g.ym} - py) * pendenza;
            const Coppia sx = segno * xm, sxx = sx * xm;
            const Coppia q0 = sxx / 2.0, q1 = sx * pendenza, r0 = sxx * xm / 3.0, r1 = sxx * pendenza,
                         r2 = q1 * pendenza;
            // The band's sums two by two: (b0, b1), (q0, q1), (q2, r0), (r1, r2), r3.
            const auto somma = [&](Fascia& h, int l) __attribute__((always_inline)) {
                if constexpr (base) {
                    aggiungiCoppia(h, offsetof(Fascia, b0), Coppia{sx[l], b1});
                    aggiungiCoppia(h, offsetof(Fascia, q0), Coppia{q0[l], q1[l]});
                }
                if constexpr (base && momenti)
                    aggiungiCoppia(h, offsetof(Fascia, q2), Coppia{q2, r0[l]});
                else if constexpr (base)
                    h.q2 += q2;
                else
                    h.r0 += r0[l];
                if constexpr (momenti) {
                    aggiungiCoppia(h, offsetof(Fascia, r1), Coppia{r1[l], r2[l]});
                    h.r3 += r3;
                }
            };
            somma(f, 0);
            if (!coppia) break;
            somma(g, 1);
        }
    };
    const std::size_t numLati = lati.size() < 2 ? 0 : lati.size() - 1;
    // Horizontal sides have both ends at one rank; a side with an ordinate
    // that is not a number spans nothing either.
    std::size_t rangoDopo = numLati > 0 ? ranghi[0] : 0;
    for (std::size_t i = 0; i < numLati; ++i) {
        const std::size_t rangoPrima = rangoDopo;
        rangoDopo = ranghi[i + 1];
        const std::size_t dal = std::max(std::min(rangoPrima, rangoDopo), da);
        const std::size_t al = std::min(std::max(rangoPrima, rangoDopo), a);
        if (dal >= al) continue;
        if (!ordinateNumeri && !(std::max(vertici[i].y, vertici[i + 1].y) > std::min(vertici[i].y, vertici[i + 1].y)))
            continue;
        aggiungi(i, dal, al);
    }
    if (antiorario)  // a counter-clockwise contour
        for (std::size_t j = da; j < a; ++j) {
            Fascia& f = fasce[j];
            if constexpr (base) {
                f.b0 = -f.b0;
                f.b1 = -f.b1;
                f.q0 = -f.q0;
                f.q1 = -f.q1;
                f.q2 = -f.q2;
            }
            if constexpr (momenti) {
                f.r0 = -f.r0;
                f.r1 = -f.r1;
                f.r2 = -f.r2;
                f.r3 = -f.r3;
            }
        }
}

Risultante SezionePoligono::integra(const PianoDeformazione& piano, const LeggeCls& cls,
                                    const LeggeAcciaio& acciaio, Rigidezza& rigidezza) const {
    return integraPiano<Somme::Tutte>(piano, cls, acciaio, rigidezza);
}

Risultante SezionePoligono::integra(const PianoDeformazione& piano, const LeggeCls& cls,
                                    const LeggeAcciaio& acciaio, double& dn) const {
    Rigidezza r;
    const Risultante ris = integraPiano<Somme::Risultante>(piano, cls, acciaio, r);
    dn = r.e;
    return ris;
}

void SezionePoligono::momentiRigidezza(const PianoDeformazione& piano, const LeggeCls& cls,
                                       const LeggeAcciaio& acciaio, Rigidezza& rigidezza) const {
    Rigidezza r;
    integraPiano<Somme::Rigidezza>(piano, cls, acciaio, r);
    rigidezza.ex = r.ex;
    rigidezza.ey = r.ey;
    rigidezza.exx = r.exx;
    rigidezza.exy = r.exy;
}

// The moments of the stiffness (E_t x', E_t y', ...) are summed only when
// asked for, with the resultant or on their own; each number is the same
// whichever way, to the bit (each is a sum of its own, in the same order).
// Asked for alone, the moments are summed by the two-wide form with the
// resultant (the whole integration).
template <SezionePoligono::Somme somme>
Risultante SezionePoligono::integraPiano(const PianoDeformazione& piano, const LeggeCls& cls,
                                         const LeggeAcciaio& acciaio, Rigidezza& rigidezza) const {
    if (larghe) return integraLarghe<somme>(piano, cls, acciaio, rigidezza);
    if constexpr (somme == Somme::Rigidezza)
        return integraCon<Somme::Tutte, false>(piano, cls, acciaio, rigidezza);
    else
        return integraCon<somme, false>(piano, cls, acciaio, rigidezza);
}

bool SezionePoligono::largheDisponibili() {
    static const bool presenti = avx2Presente();
    return presenti;
}

bool SezionePoligono::usaLarghe(bool si) {
    return larghePrescelte.exchange(si && largheDisponibili());
}

bool SezionePoligono::largheInUso() {
    return larghePrescelte.load(std::memory_order_relaxed);
}

// The same body compiled for AVX2 (no FMA: every product and sum is rounded
// on its own, as in the other path).
template <SezionePoligono::Somme somme>
__attribute__((target("avx2"))) Risultante SezionePoligono::integraLarghe(const PianoDeformazione& piano,
                                                                          const LeggeCls& cls,
                                                                          const LeggeAcciaio& acciaio,
                                                                          Rigidezza& rigidezza) const {
    return integraCon<somme, true>(piano, cls, acciaio, rigidezza);
}

template <SezionePoligono::Somme somme, bool quattro>
inline __attribute__((always_inline)) Risultante SezionePoligono::integraCon(const PianoDeformazione& piano,
                                                                             const LeggeCls& cls,
                                                                             const LeggeAcciaio& acciaio,
                                                                             Rigidezza& rigidezza) const {
    constexpr bool conRigidezza = somme == Somme::Tutte;
    constexpr bool soloRisultante = somme == Somme::Risultante, soloRigidezza = somme == Somme::Rigidezza;
    static_assert(quattro || !soloRigidezza);
    const double k = piano.k, c = piano.c;
    if (!std::isfinite(k) || !std::isfinite(c)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        rigidezza = {nan, nan, nan, nan, nan};
        return {nan, nan, nan};
    }
    const double fc = cls.fc, epsC0 = cls.epsC0, kP = cls.kParabola, kP2 = cls.kParabola2;
    // The sums in pairs, each lane a sum of its own with the additions of the
    // scalar form in the same order (so the same to the bit): (N, dN/dc),
    // (Mx', E_t y'), (My', E_t x'), (E_t x'y', E_t x'^2). Held in registers,
    // the eight sums of a Gauss point are four additions.
    Coppia sN{0.0, 0.0}, sMx{0.0, 0.0}, sMy{0.0, 0.0}, sE{0.0, 0.0};
    // Per point: (eps kP2, eps 2 kP2) + 1 times (fc eps kP, fc kP).
    const Coppia kParabole{kP2, 2.0 * kP2}, kLineari{kP, kP}, uno{1.0, 1.0}, menoPiu{-1.0, 1.0};
    // The four-wide form: (N, dN/dc, Mx', E_t y') and (My', E_t x', E_t x'y', E_t x'^2).
    Quaterna sA{0.0, 0.0, 0.0, 0.0}, sB{0.0, 0.0, 0.0, 0.0};
    const double kP2Doppio = 2.0 * kP2, fcKp = fc * kP;
    // The ordinates where the strain is 0 and -eps_c0 cut the bands into
    // pieces of one branch of the law each.
    const bool inclinato = k != 0.0;
    const double yZero = inclinato ? -c / k : 0.0;
    const double yPicco = inclinato ? (-epsC0 - c) / k : 0.0;
    // The compressed bands lie on one side of yZero.
    // Band j lies between quote[j] and quote[j + 1].
    std::size_t da = 0, a = fasce.size();
    if (inclinato && std::isfinite(yZero) && !fasce.empty()) {
        if (k < 0.0)  // the first band whose top is above yZero
            da = static_cast<std::size_t>(std::upper_bound(quote.begin() + 1, quote.end(), yZero) -
                                          (quote.begin() + 1));
        else  // the bands whose bottom is below yZero
            a = static_cast<std::size_t>(std::lower_bound(quote.begin(), quote.end() - 1, yZero) - quote.begin());
    }
    if (da < a) preparaFasce(da, a, !soloRisultante);
    // A piece [ya, yb] of band f on one branch of the law, in u = y' - ym.
    const auto pezzo = [&](const Fascia& f, double ya, double yb) __attribute__((always_inline)) {
        const double centro = 0.5 * (ya + yb), meta = 0.5 * (yb - ya);
        const double eM = k * centro + c;
        if (!(eM < 0.0) || !(meta > 0.0)) return;
        const double uM = centro - f.ym;
        if (eM <= -epsC0) {
            // The plateau: the integrals of b, b y' and q over the piece.
            const double lungo = 2.0 * meta;
            const double u2 = uM * uM + meta * meta / 3.0;  // the mean of u^2
            const double ib = lungo * (f.b0 + f.b1 * uM);
            const double iby = f.ym * ib + lungo * (f.b0 * uM + f.b1 * u2);
            const double iq = lungo * (f.q0 + f.q1 * uM + f.q2 * u2);
            // Only the first lane: +0 taken off and -0 added change no sum.
            // The plateau adds nothing to the moments of the stiffness.
            if constexpr (soloRigidezza) {
                return;
            } else if constexpr (quattro && soloRisultante) {
                // (N, dN/dc, Mx', My'): My' less -fc iq is My' plus fc iq.
                sA -= Quaterna{fc * ib, 0.0, fc * iby, -(fc * iq)};
                return;
            } else if constexpr (quattro) {
                sA -= Quaterna{fc * ib, 0.0, fc * iby, 0.0};
                sB += Quaterna{fc * iq, -0.0, -0.0, -0.0};
                return;
            }
            sN -= Coppia{fc * ib, 0.0};
            sMx -= Coppia{fc * iby, 0.0};
            sMy += Coppia{fc * iq, -0.0};
            return;
        }
        // The parabola: three Gauss points, in their order.
        const double passo = kNodoGauss * meta;
        if constexpr (quattro) {
            // The three points side by side in the lanes (the fourth a copy
            // of the last), each lane the scalar form's operations; then
            // their sums point after point.
            const Quaterna u = uM + Quaterna{-1.0, 0.0, 1.0, 1.0} * passo;
            const Quaterna peso = Quaterna{kPesoEstremo, kPesoCentro, kPesoEstremo, kPesoEstremo} * meta;
            const Quaterna y = f.ym + u;
            const Quaterna eps = k * y + c;
            const Quaterna b = f.b0 + f.b1 * u;
            const Quaterna q = f.q0 + u * (f.q1 + u * f.q2);
            const Quaterna dF = peso * ((eps * kP2 + 1.0) * ((fc * eps) * kP));
            const Quaterna dE = peso * ((eps * kP2Doppio + 1.0) * fcKp);
            if constexpr (!conRigidezza) {
                // The sums of one kind alone, in (N, dN/dc, Mx', My') or in
                // (E_t y', E_t x', E_t x'y', E_t x'^2), each the same number
                // as the whole form's.
                const Quaterna dEb = dE * b;
                Quaterna p01, d01, p23, d23;
                if constexpr (soloRisultante) {
                    const Quaterna dFb = dF * b;
                    intreccia(dFb, dEb, p01, d01);
                    intreccia(dFb * y, -(dF * q), p23, d23);
                } else {
                    const Quaterna dEq = dE * q;
                    intreccia(dEb * y, dEq, p01, d01);
                    intreccia(dEq * y, dE * (f.r0 + u * (f.r1 + u * (f.r2 + u * f.r3))), p23, d23);
                }
                sA += __builtin_shufflevector(p01, p23, 0, 1, 4, 5);
                sA += __builtin_shufflevector(d01, d23, 0, 1, 4, 5);
                sA += __builtin_shufflevector(p01, p23, 2, 3, 6, 7);
                return;
            }
            const Quaterna dFb = dF * b, dEb = dE * b, dEq = dE * q;
            Quaterna a0, a1, a2;  // (N, dN, Mx', E_t y') of each point
            {
                Quaterna p01, d01, p23, d23;
                intreccia(dFb, dEb, p01, d01);
                intreccia(dFb * y, dEb * y, p23, d23);
                a0 = __builtin_shufflevector(p01, p23, 0, 1, 4, 5);
                a1 = __builtin_shufflevector(d01, d23, 0, 1, 4, 5);
                a2 = __builtin_shufflevector(p01, p23, 2, 3, 6, 7);
            }
            Quaterna b0, b1, b2;  // (My', E_t x', E_t x'y', E_t x'^2) of each point
            {
                Quaterna ey{-0.0, -0.0, -0.0, -0.0}, er = ey;
                if constexpr (conRigidezza) {
                    ey = dEq * y;
                    er = dE * (f.r0 + u * (f.r1 + u * (f.r2 + u * f.r3)));
                }
                Quaterna p01, d01, p23, d23;
                intreccia(-(dF * q), dEq, p01, d01);
                intreccia(ey, er, p23, d23);
                b0 = __builtin_shufflevector(p01, p23, 0, 1, 4, 5);
                b1 = __builtin_shufflevector(d01, d23, 0, 1, 4, 5);
                b2 = __builtin_shufflevector(p01, p23, 2, 3, 6, 7);
            }
            sA += a0;
            sB += b0;
            sA += a1;
            sB += b1;
            sA += a2;
            sB += b2;
            return;
        }
        const auto punto = [&](double u, double peso) __attribute__((always_inline)) {
            const double y = f.ym + u;
            const double eps = k * y + c;
            const double b = f.b0 + f.b1 * u;
            const double q = f.q0 + u * (f.q1 + u * f.q2);
            // (dF, dE): peso (eps kP2 + 1)(fc eps kP) and peso (eps 2 kP2 + 1)(fc kP).
            const Coppia d = peso * ((Coppia{eps, eps} * kParabole + uno) * (Coppia{fc * eps, fc} * kLineari));
            const Coppia db = d * b;  // (dF b, dE b)
            sN += db;
            sMx += db * y;
            const Coppia dq = d * q;  // (dF q, dE q)
            sMy += dq * menoPiu;
            if constexpr (conRigidezza)
                sE += Coppia{dq[1], d[1]} * Coppia{y, f.r0 + u * (f.r1 + u * (f.r2 + u * f.r3))};
        };
        punto(uM + -1.0 * passo, kPesoEstremo * meta);
        punto(uM + 0.0 * passo, kPesoCentro * meta);
        punto(uM + 1.0 * passo, kPesoEstremo * meta);
    };
    for (std::size_t j = da; j < a; ++j) {
        const Fascia& f = fasce[j];
        // The ordinates where the law changes branch that fall inside the
        // band cut it; most bands are not cut.
        const bool tagliaZero = inclinato && yZero > f.y0 && yZero < f.y1;
        const bool tagliaPicco = inclinato && yPicco > f.y0 && yPicco < f.y1;
        if (!tagliaZero && !tagliaPicco) {
            pezzo(f, f.y0, f.y1);
            continue;
        }
        double tagli[4] = {f.y0, 0.0, 0.0, 0.0};
        int m = 1;
        if (tagliaZero) tagli[m++] = yZero;
        if (tagliaPicco) tagli[m++] = yPicco;
        if (m == 3 && tagli[2] < tagli[1]) std::swap(tagli[1], tagli[2]);
        tagli[m++] = f.y1;
        for (int p = 0; p + 1 < m; ++p) pezzo(f, tagli[p], tagli[p + 1]);
    }
    if constexpr (quattro && soloRisultante) {
        sN = Coppia{sA[0], sA[1]};
        sMx[0] = sA[2];
        sMy[0] = sA[3];
    } else if constexpr (soloRigidezza) {
        sMx = Coppia{0.0, sA[0]};
        sMy = Coppia{0.0, sA[1]};
        sE = Coppia{sA[2], sA[3]};
    } else if constexpr (quattro) {
        sN = Coppia{sA[0], sA[1]};
        sMx = Coppia{sA[2], sA[3]};
        sMy = Coppia{sB[0], sB[1]};
        sE = Coppia{sB[2], sB[3]};
    }
    const double n = sN[0], dn = sN[1], mx = sMx[0], my = sMy[0];
    double ey = sMx[1], ex = sMy[1], exy = sE[0], exx = sE[1];
    SommeRisultante barre{n, mx, my, dn};
    if constexpr (!soloRigidezza) barre = sommaBarre<true>(piano, ferri, aree, acciaio, barre);
    if constexpr (soloRisultante) {
        rigidezza = {barre.dn, 0.0, 0.0, 0.0, 0.0};
        return {barre.n, barre.mx, barre.my};
    }
    for (std::size_t j = 0; j < ferri.size(); ++j) {
        const double x = ferri[j].x, y = ferri[j].y, eps = k * y + c;
        const double e = aree[j] * (eps <= -acciaio.epsYd || eps >= acciaio.epsYd ? acciaio.incrudimento : acciaio.es);
        ex += e * x;
        ey += e * y;
        exx += e * x * x;
        exy += e * x * y;
    }
    rigidezza = {barre.dn, ex, ey, exx, exy};
    return {barre.n, barre.mx, barre.my};
}
