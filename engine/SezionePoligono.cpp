#include "engine/SezionePoligono.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Three-point Gauss-Legendre rule on [-1, 1]: exact up to degree five.
constexpr double kNodoGauss = 0.77459666924148337704;  // sqrt(3/5)
constexpr double kPesoEstremo = 5.0 / 9.0;
constexpr double kPesoCentro = 8.0 / 9.0;
// Places an insertion may move the vertices on the whole, per vertex, before
// the order is sorted instead.
constexpr std::size_t kSpostamentiPerVertice = 4;

}  // namespace

void SezionePoligono::prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferriSezione,
                              std::span<const double> areeFerri) {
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
    ordine.resize(n);
    rango.resize(n);
    const bool ordinabili =
        std::all_of(contorno.begin(), contorno.end(), [](const PuntoSez& p) { return !std::isnan(p.y); });
    if (ordinabili) {
        // Equal ordinates are ordered by their place along the outline: the
        // order is a strict one over the vertices, so whatever the start and
        // the method it is the same, the one a stable sort gives, without
        // the buffer a stable sort allocates at every call.
        const auto prima = [&contorno](std::size_t a, std::size_t b) {
            return contorno[a].y < contorno[b].y || (contorno[a].y == contorno[b].y && a < b);
        };
        if (!daPrima) std::iota(ordine.begin(), ordine.end(), std::size_t{0});
        std::size_t spostamenti = 0;
        const std::size_t massimo = kSpostamentiPerVertice * n;
        for (std::size_t i = 1; i < n && spostamenti <= massimo; ++i) {
            const std::size_t v = ordine[i];
            std::size_t j = i;
            for (; j > 0 && prima(v, ordine[j - 1]); --j) ordine[j] = ordine[j - 1];
            ordine[j] = v;
            spostamenti += i - j;
        }
        if (spostamenti > massimo) std::sort(ordine.begin(), ordine.end(), prima);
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
    }
    quote.clear();
    for (std::size_t i : ordine) {
        const double y = contorno[i].y;
        if (quote.empty() || y != quote.back()) quote.push_back(y);
        rango[i] = quote.size() - 1;
    }
    yMin = quote.empty() ? 0.0 : quote.front();
    yMax = quote.empty() ? 0.0 : quote.back();
    yFerroMin = yMin;
    if (!ferri.empty()) {
        yFerroMin = ferri[0].y;
        for (const PuntoSez& p : ferri) yFerroMin = std::min(yFerroMin, p.y);
    }
    fasce.resize(quote.empty() ? 0 : quote.size() - 1);
    fascePronteDa = fascePronteA = 0;
    lati = contorno;
    // The sense of the contour does not change with the inclination, but it
    // is worked out from the same sums at every one.
    double doppiaArea = 0.0;
    for (std::size_t i = 0; i + 1 < contorno.size(); ++i)
        doppiaArea += contorno[i].x * contorno[i + 1].y - contorno[i + 1].x * contorno[i].y;
    antiorario = doppiaArea > 0.0;
}

// The bands [da, a) laid out, each as a whole: an integration needs only the
// compressed ones, about half of them, and the evaluations at one
// inclination mostly need the same. Each band sums its sides in their order
// along the outline whatever bands were laid out before it, so a band is the
// same to the bit however the layout was reached.
void SezionePoligono::preparaFasce(std::size_t da, std::size_t a) const {
    if (fascePronteDa == fascePronteA) fascePronteDa = fascePronteA = da;
    const std::size_t nuoveDa = std::min(da, fascePronteDa), nuoveA = std::max(a, fascePronteA);
    if (nuoveDa == fascePronteDa && nuoveA == fascePronteA) return;
    // The new bands lie below and above the ones already laid out.
    const std::size_t sottoA = fascePronteDa, sopraDa = fascePronteA;
    const auto nuova = [&](std::size_t j) { return j < sottoA || j >= sopraDa; };
    for (std::size_t j = nuoveDa; j < nuoveA; ++j)
        if (nuova(j)) fasce[j] = {quote[j], quote[j + 1], 0.5 * (quote[j] + quote[j + 1])};
    // Each side adds its abscissa to the width of the bands it spans, its
    // square over two to their first moment and its cube over three to their
    // second moment, + going down and - going up: on
    // a clockwise contour (holes counter-clockwise) that is the section's
    // width; horizontal sides span nothing and bridges cancel out.
    const auto aggiungi = [this](std::size_t i, std::size_t da, std::size_t a) {
        const double px = lati[i].x, py = lati[i].y, qx = lati[i + 1].x, qy = lati[i + 1].y;
        const double segno = qy < py ? 1.0 : -1.0;
        const double pendenza = (qx - px) / (qy - py);
        // What the side adds alike to every band it spans, worked out once.
        const double b1 = segno * pendenza, q2 = segno * pendenza * pendenza / 2.0,
                     r3 = segno * pendenza * pendenza * pendenza / 3.0;
        for (std::size_t j = da; j < a; ++j) {
            Fascia& f = fasce[j];
            const double xm = px + (f.ym - py) * pendenza;
            const double sx = segno * xm, sxx = sx * xm;
            f.b0 += sx;
            f.b1 += b1;
            f.q0 += sxx / 2.0;
            f.q1 += sx * pendenza;
            f.q2 += q2;
            f.r0 += sxx * xm / 3.0;
            f.r1 += sxx * pendenza;
            f.r2 += sx * pendenza * pendenza;
            f.r3 += r3;
        }
    };
    for (std::size_t i = 0; i + 1 < lati.size(); ++i) {
        if (!(std::max(lati[i].y, lati[i + 1].y) > std::min(lati[i].y, lati[i + 1].y))) continue;
        const std::size_t da = std::min(rango[i], rango[i + 1]), a = std::max(rango[i], rango[i + 1]);
        if (da < sottoA) aggiungi(i, std::max(da, nuoveDa), std::min(a, sottoA));
        if (a > sopraDa) aggiungi(i, std::max(da, sopraDa), std::min(a, nuoveA));
    }
    if (antiorario)  // a counter-clockwise contour
        for (std::size_t j = nuoveDa; j < nuoveA; ++j) {
            if (!nuova(j)) continue;
            Fascia& f = fasce[j];
            f.b0 = -f.b0;
            f.b1 = -f.b1;
            f.q0 = -f.q0;
            f.q1 = -f.q1;
            f.q2 = -f.q2;
            f.r0 = -f.r0;
            f.r1 = -f.r1;
            f.r2 = -f.r2;
            f.r3 = -f.r3;
        }
    fascePronteDa = nuoveDa;
    fascePronteA = nuoveA;
}

Risultante SezionePoligono::integra(const PianoDeformazione& piano, const LeggeCls& cls,
                                    const LeggeAcciaio& acciaio, Rigidezza& rigidezza) const {
    return integraPiano<true>(piano, cls, acciaio, rigidezza);
}

Risultante SezionePoligono::integra(const PianoDeformazione& piano, const LeggeCls& cls,
                                    const LeggeAcciaio& acciaio, double& dn) const {
    Rigidezza r;
    const Risultante ris = integraPiano<false>(piano, cls, acciaio, r);
    dn = r.e;
    return ris;
}

// The moments of the stiffness (E_t x', E_t y', ...) are summed only when
// asked for; the resultant and dN/dc are the same either way, to the bit
// (each is a sum of its own, in the same order).
template <bool conRigidezza>
Risultante SezionePoligono::integraPiano(const PianoDeformazione& piano, const LeggeCls& cls,
                                         const LeggeAcciaio& acciaio, Rigidezza& rigidezza) const {
    const double k = piano.k, c = piano.c;
    if (!std::isfinite(k) || !std::isfinite(c)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        rigidezza = {nan, nan, nan, nan, nan};
        return {nan, nan, nan};
    }
    const double fc = cls.fc, epsC0 = cls.epsC0, kP = cls.kParabola, kP2 = cls.kParabola2;
    double n = 0.0, mx = 0.0, my = 0.0, dn = 0.0;
    double ex = 0.0, ey = 0.0, exx = 0.0, exy = 0.0;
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
    if (da < a) preparaFasce(da, a);
    for (std::size_t j = da; j < a; ++j) {
        const Fascia& f = fasce[j];
        double tagli[4] = {f.y0, 0.0, 0.0, 0.0};
        int m = 1;
        if (inclinato) {
            if (yZero > f.y0 && yZero < f.y1) tagli[m++] = yZero;
            if (yPicco > f.y0 && yPicco < f.y1) tagli[m++] = yPicco;
            if (m == 3 && tagli[2] < tagli[1]) std::swap(tagli[1], tagli[2]);
        }
        tagli[m++] = f.y1;
        for (int p = 0; p + 1 < m; ++p) {
            // A piece [ya, yb] on one branch of the law, in u = y' - ym.
            const double ya = tagli[p], yb = tagli[p + 1];
            const double centro = 0.5 * (ya + yb), meta = 0.5 * (yb - ya);
            const double eM = k * centro + c;
            if (!(eM < 0.0) || !(meta > 0.0)) continue;
            const double uM = centro - f.ym;
            if (eM <= -epsC0) {
                // The plateau: the integrals of b, b y' and q over the piece.
                const double lungo = 2.0 * meta;
                const double u2 = uM * uM + meta * meta / 3.0;  // the mean of u^2
                const double ib = lungo * (f.b0 + f.b1 * uM);
                const double iby = f.ym * ib + lungo * (f.b0 * uM + f.b1 * u2);
                const double iq = lungo * (f.q0 + f.q1 * uM + f.q2 * u2);
                n -= fc * ib;
                mx -= fc * iby;
                my += fc * iq;
                continue;
            }
            // The parabola: three Gauss points.
            const double passo = kNodoGauss * meta;
            for (int g = 0; g < 3; ++g) {
                const double u = uM + (g - 1) * passo;
                const double peso = (g == 1 ? kPesoCentro : kPesoEstremo) * meta;
                const double y = f.ym + u;
                const double eps = k * y + c;
                const double b = f.b0 + f.b1 * u;
                const double q = f.q0 + u * (f.q1 + u * f.q2);
                const double dF = peso * ((eps * kP2 + 1.0) * (fc * eps * kP));
                const double dE = peso * ((eps * (2.0 * kP2) + 1.0) * (fc * kP));
                dn += dE * b;
                n += dF * b;
                mx += dF * b * y;
                my -= dF * q;
                if constexpr (conRigidezza) {
                    ey += dE * b * y;
                    ex += dE * q;
                    exy += dE * q * y;
                    exx += dE * (f.r0 + u * (f.r1 + u * (f.r2 + u * f.r3)));
                }
            }
        }
    }
    const SommeRisultante somme = sommaBarre<true>(piano, ferri, aree, acciaio, {n, mx, my, dn});
    if constexpr (!conRigidezza) {
        rigidezza = {somme.dn, 0.0, 0.0, 0.0, 0.0};
        return {somme.n, somme.mx, somme.my};
    }
    for (std::size_t j = 0; j < ferri.size(); ++j) {
        const double x = ferri[j].x, y = ferri[j].y, eps = k * y + c;
        const double e = aree[j] * (eps <= -acciaio.epsYd || eps >= acciaio.epsYd ? acciaio.incrudimento : acciaio.es);
        ex += e * x;
        ey += e * y;
        exx += e * x * x;
        exy += e * x * y;
    }
    rigidezza = {somme.dn, ex, ey, exx, exy};
    return {somme.n, somme.mx, somme.my};
}
