#include "engine/SezioneStrisce.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Doppio.h"

namespace {

// Strips per cm of depth.
constexpr double kStrisceCm = 2.0;
// A chord total below this (cm) has no centroid.
constexpr double kLarghezzaNulla = 1e-12;
// Inclinations whose strips are kept: the grid's and some of the search's.
constexpr std::size_t kOrientamenti = 96;

bool stessiPunti(const std::vector<PuntoSez>& a, std::span<const PuntoSez> b) {
    if (a.size() != b.size()) return false;
    if (b.empty()) return true;
    // Most outlines of another inclination differ in their first point.
    if (std::bit_cast<std::uint64_t>(a[0].y) != std::bit_cast<std::uint64_t>(b[0].y) ||
        std::bit_cast<std::uint64_t>(a[0].x) != std::bit_cast<std::uint64_t>(b[0].x))
        return false;
    return std::memcmp(a.data(), b.data(), b.size_bytes()) == 0;
}

// The strips that can be compressed lie on one side of the neutral axis: the
// range [da, a) holds them all (with a strip to spare at its ends), so the
// strips beyond it, all in tension, are not visited.
void compresse(const PianoDeformazione& piano, int numStrisce, double yMin, double passo, std::size_t& da,
               std::size_t& a) {
    if (numStrisce == 0) return;
    const double indice = (-piano.c / piano.k - yMin) / passo - 0.5;
    if (!std::isfinite(indice)) return;
    const double m = static_cast<double>(numStrisce);
    if (piano.k < 0.0) {
        const double primo = std::floor(indice) - 1.0;
        da = primo <= 0.0 ? 0 : (primo >= m ? a : static_cast<std::size_t>(primo));
    } else {
        const double ultimo = std::ceil(indice) + 2.0;
        a = ultimo <= 0.0 ? 0 : (ultimo >= m ? a : static_cast<std::size_t>(ultimo));
    }
}

// The first point of a turned outline tells most inclinations apart.
std::uint64_t chiaveOrientamento(std::span<const PuntoSez> contorno) {
    if (contorno.empty()) return 0;
    return std::bit_cast<std::uint64_t>(contorno[0].x) * 0x9E3779B97F4A7C15ull ^
           std::bit_cast<std::uint64_t>(contorno[0].y) ^ contorno.size();
}

// The first index of [da, a) where a condition monotone in the index turns
// from its value at da (a when it never does), from a guess of it.
template <class Condizione>
std::size_t primoCambio(std::size_t da, std::size_t a, Condizione condizione, double stima) {
    const bool primo = condizione(da);
    std::size_t j = da;
    if (stima >= static_cast<double>(a))
        j = a;
    else if (stima > static_cast<double>(da))
        j = static_cast<std::size_t>(stima);
    while (j > da && condizione(j - 1) != primo) --j;
    while (j < a && condizione(j) == primo) ++j;
    return j;
}

}  // namespace

int numeroStrisce(double altezza, double nStrisceMin) {
    int m = static_cast<int>(kStrisceCm * altezza);
    if (m < nStrisceMin) m = static_cast<int>(nStrisceMin);
    return m;
}

void SezioneStrisce::riponi() {
    if (attuale >= memoria.size()) return;
    Orientamento& o = memoria[attuale];
    o.lati.swap(lati);
    o.nStrisceMin = nStrisce;
    o.yMin = yMin;
    o.yMax = yMax;
    o.altezza = altezza;
    o.passo = passo;
    o.verso = verso;
    o.numStrisce = numStrisce;
    o.y.swap(yStrisce);
    o.b.swap(bStrisce);
    o.xc.swap(xcStrisce);
    o.da = calcolateDa;
    o.a = calcolateA;
    attuale = memoria.size();
}

void SezioneStrisce::prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferriSezione,
                             std::span<const double> areeFerri, double nStrisceMin) {
    ferri = ferriSezione;
    aree = areeFerri;
    const bool stessa = attuale < memoria.size() && nStrisce == nStrisceMin && stessiPunti(lati, contorno);
    if (!stessa) {
        riponi();
        const std::uint64_t chiave = chiaveOrientamento(contorno);
        std::size_t trovata = memoria.size();
        for (auto k = std::find(chiavi.begin(), chiavi.end(), chiave); k != chiavi.end();
             k = std::find(k + 1, chiavi.end(), chiave)) {
            const auto i = static_cast<std::size_t>(k - chiavi.begin());
            if (memoria[i].nStrisceMin == nStrisceMin && stessiPunti(memoria[i].lati, contorno)) {
                trovata = i;
                break;
            }
        }
        if (trovata == memoria.size()) {
            if (memoria.size() >= kOrientamenti) {
                trovata = prossimo;
                prossimo = (prossimo + 1) % kOrientamenti;
                memoria[trovata].lati.clear();
            } else {
                memoria.emplace_back();
                chiavi.push_back(0);
            }
            chiavi[trovata] = chiave;
        }
        Orientamento& o = memoria[trovata];
        if (!stessiPunti(o.lati, contorno) || o.nStrisceMin != nStrisceMin) {
            // A new inclination: its strips laid out, no width worked out yet.
            o.lati.assign(contorno.begin(), contorno.end());
            o.nStrisceMin = nStrisceMin;
            o.yMin = o.yMax = contorno.empty() ? 0.0 : contorno[0].y;
            for (const PuntoSez& p : contorno) {
                o.yMin = std::min(o.yMin, p.y);
                o.yMax = std::max(o.yMax, p.y);
            }
            o.altezza = o.yMax - o.yMin;
            o.numStrisce = numeroStrisce(o.altezza, nStrisceMin);
            o.passo = o.altezza / o.numStrisce;
            const auto m = static_cast<std::size_t>(o.numStrisce);
            o.y.resize(m);
            const double y0 = o.yMin, h = o.passo;
            double* y = o.y.data();
            std::size_t j = 0;
            for (; j + 1 < m; j += 2) {
                const double js = static_cast<double>(j);
                scriviDoppio(y + j, y0 + (Doppio{js, js + 1.0} + 0.5) * h);
            }
            for (; j < m; ++j) y[j] = y0 + (static_cast<double>(j) + 0.5) * h;
            o.b.resize(m);
            o.xc.resize(m);
            o.da = o.a = 0;
            double doppiaArea = 0.0;
            for (std::size_t i = 0; i + 1 < contorno.size(); ++i)
                doppiaArea += contorno[i].x * contorno[i + 1].y - contorno[i + 1].x * contorno[i].y;
            o.verso = doppiaArea > 0.0 ? -1.0 : 1.0;  // a counter-clockwise contour
        }
        attuale = trovata;
        lati.swap(o.lati);
        nStrisce = o.nStrisceMin;
        yMin = o.yMin;
        yMax = o.yMax;
        altezza = o.altezza;
        passo = o.passo;
        verso = o.verso;
        numStrisce = o.numStrisce;
        yStrisce.swap(o.y);
        bStrisce.swap(o.b);
        xcStrisce.swap(o.xc);
        calcolateDa = o.da;
        calcolateA = o.a;
    }
    yFerroMin = yMin;
    if (!ferri.empty()) {
        yFerroMin = ferri[0].y;
        for (const PuntoSez& p : ferri) yFerroMin = std::min(yFerroMin, p.y);
    }
}

void SezioneStrisce::allinea(const SezioneStrisce& altra) {
    if (altra.attuale >= altra.memoria.size()) {
        *this = altra;
        return;
    }
    prepara(altra.lati, altra.ferri, altra.aree, altra.nStrisce);
    // The lowest bar as altra found it when it laid its strips out.
    yFerroMin = altra.yFerroMin;
}

// Widths of [da, a) where not yet known; the known strips stay one range.
void SezioneStrisce::larghezze(std::size_t da, std::size_t a) const {
    if (da >= a) return;
    if (calcolateDa >= calcolateA) {
        larghezzeIntervallo(da, a);
        calcolateDa = da;
        calcolateA = a;
        return;
    }
    if (da < calcolateDa) {
        larghezzeIntervallo(da, calcolateDa);
        calcolateDa = da;
    }
    if (a > calcolateA) {
        larghezzeIntervallo(calcolateA, a);
        calcolateA = a;
    }
}

// Each side adds, over the part of every strip it spans, the integral of its
// abscissa with a sign, + going down and - going up: on a clockwise contour
// (holes counter-clockwise) the sum is the strip's exact area and the sum of
// the integrals of x^2/2 its first moment, so a change of width inside a strip
// (a flange, the end of a hole) is taken where it is. The strip's width is its
// area over its height. Horizontal sides span nothing; bridges cancel out.
// A strip's sums take the sides in the outline's order whatever the range.
void SezioneStrisce::larghezzeIntervallo(std::size_t da, std::size_t a) const {
    double* b = bStrisce.data();
    double* xc = xcStrisce.data();
    std::fill(b + da, b + a, 0.0);
    std::fill(xc + da, xc + a, 0.0);
    // The members in locals: the stores through b and xc would have them read
    // again at every strip.
    const double y0 = yMin, h = passo;
    const PuntoSez* l = lati.data();
    for (std::size_t i = 0; i + 1 < lati.size(); ++i) {
        const double px = l[i].x, py = l[i].y, qx = l[i + 1].x, qy = l[i + 1].y;
        const double basso = std::min(py, qy), alto = std::max(py, qy);
        if (!(alto > basso)) continue;
        const double segno = qy < py ? 1.0 : -1.0;
        const double pendenza = (qx - px) / (qy - py);
        const double primo = std::floor((basso - y0) / h);
        std::size_t j = primo > 0.0 ? static_cast<std::size_t>(primo) : 0;
        if (j < da) j = da;
        // A strip the side spans in part.
        const auto parte = [&](std::size_t s, double fondo) {
            const double ya = std::max(fondo, basso), yb = std::min(fondo + h, alto);
            if (yb <= ya) return;
            const double xa = px + (ya - py) * pendenza, xb = px + (yb - py) * pendenza;
            b[s] += segno * (yb - ya) * (xa + xb) / 2.0;
            xc[s] += segno * (yb - ya) * (xa * xa + xa * xb + xb * xb) / 6.0;
        };
        // The strips below the side's lower end.
        for (; j < a; ++j) {
            const double fondo = y0 + static_cast<double>(j) * h;
            if (fondo >= alto) break;
            if (fondo >= basso && fondo + h <= alto) break;
            parte(j, fondo);
        }
        // The strips the side spans whole, up to the first whose top is above
        // the side (the tops grow with the index): the same sums with ya the
        // strip's bottom and yb its top, two strips at a time.
        const auto sopra = [&](std::size_t s) { return y0 + static_cast<double>(s) * h + h > alto; };
        const std::size_t fine = j >= a || sopra(j) ? j : primoCambio(j, a, sopra, (alto - y0) / h - 1.0);
        for (; j + 1 < fine; j += 2) {
            const double js = static_cast<double>(j);
            const Doppio fondo = y0 + Doppio{js, js + 1.0} * h, cima = fondo + h;
            const Doppio xa = px + (fondo - py) * pendenza, xb = px + (cima - py) * pendenza;
            // A strip too thin to tell its top from its bottom adds nothing
            // (adding 0 leaves a sum that started from +0 as it was).
            const auto piena = cima > fondo;
            const Doppio zero = {0.0, 0.0};
            const Doppio db = piena ? segno * (cima - fondo) * (xa + xb) / 2.0 : zero;
            const Doppio dxc = piena ? segno * (cima - fondo) * (xa * xa + xa * xb + xb * xb) / 6.0 : zero;
            scriviDoppio(b + j, leggiDoppio(b + j) + db);
            scriviDoppio(xc + j, leggiDoppio(xc + j) + dxc);
        }
        for (; j < fine; ++j) {
            const double fondo = y0 + static_cast<double>(j) * h, cima = fondo + h;
            if (!(cima > fondo)) continue;
            const double xa = px + (fondo - py) * pendenza, xb = px + (cima - py) * pendenza;
            b[j] += segno * (cima - fondo) * (xa + xb) / 2.0;
            xc[j] += segno * (cima - fondo) * (xa * xa + xa * xb + xb * xb) / 6.0;
        }
        // The strip of its upper end.
        for (; j < a; ++j) {
            const double fondo = y0 + static_cast<double>(j) * h;
            if (fondo >= alto) break;
            parte(j, fondo);
        }
    }
    const double fattore = verso / h;
    std::size_t j = da;
    for (; j + 1 < a; j += 2) {
        Doppio bb = leggiDoppio(b + j), xx = leggiDoppio(xc + j);
        const Doppio zero = {0.0, 0.0};
        // |b| > kLarghezzaNulla, false for NaN as fabs(b) > kLarghezzaNulla is.
        xx = bb > kLarghezzaNulla || bb < -kLarghezzaNulla ? xx / bb : zero;
        bb *= fattore;
        scriviDoppio(b + j, bb);
        scriviDoppio(xc + j, xx);
    }
    for (; j < a; ++j) {
        xc[j] = std::fabs(b[j]) > kLarghezzaNulla ? xc[j] / b[j] : 0.0;
        b[j] *= fattore;
    }
}

Risultante SezioneStrisce::integra(const PianoDeformazione& piano, const LeggeCls& cls,
                                   const LeggeAcciaio& acciaio) const {
    return integraPiano<false>(piano, cls, acciaio, nullptr);
}

Risultante SezioneStrisce::integra(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                                   double& tangente) const {
    return integraPiano<true>(piano, cls, acciaio, &tangente);
}

template <bool conTangente>
Risultante SezioneStrisce::integraPiano(const PianoDeformazione& piano, const LeggeCls& cls,
                                        const LeggeAcciaio& acciaio, double* tangente) const {
    std::size_t da = 0, a = static_cast<std::size_t>(numStrisce);
    compresse(piano, numStrisce, yMin, passo, da, a);
    // The strips in tension at the ends of the range are skipped below anyway.
    const double k = piano.k, c = piano.c;
    const double* y = yStrisce.data();
    while (da < a && k * y[da] + c >= 0.0) ++da;
    while (a > da && k * y[a - 1] + c >= 0.0) --a;
    larghezze(da, a);
    // The sums in locals, with the law and the strips read once (the stores
    // of a result in memory would hold every strip up).
    const LeggeCls legge = cls;
    const double* b = bStrisce.data();
    const double* xc = xcStrisce.data();
    const double h = passo;
    double n = 0.0, mx = 0.0, my = 0.0;
    // The tangent: the strips on the parabola (the plateau and the strips in
    // tension add nothing), then the bars.
    [[maybe_unused]] double dn = 0.0;
    // The strain k y + c is monotone in the strip's index (every rounding is),
    // so the strips left, all compressed when the two ends are finite, hold
    // the plateau of the parabola-rectangle at one end: the two parts are
    // summed apart, each strip still in its place in the sums.
    const bool finite = da < a && std::isfinite(k * y[da] + c) && std::isfinite(k * y[a - 1] + c);
    if (legge.tipo == LeggeCls::Tipo::ParabolaRettangolo && finite) {
        const double epsC0 = legge.epsC0, fc = legge.fc, kP = legge.kParabola, kP2 = legge.kParabola2;
        const std::size_t confine = primoCambio(da, a, [&](std::size_t j) { return k * y[j] + c <= -epsC0; },
                                                ((-epsC0 - c) / k - yMin) / h - 0.5);
        const bool plateauPrima = k * y[da] + c <= -epsC0;
        // The two parts in the strips' order, each in a loop of its own.
        for (int parte = 0; parte < 2; ++parte) {
            const std::size_t j0 = parte == 0 ? da : confine, j1 = parte == 0 ? confine : a;
            std::size_t j = j0;
            if ((parte == 0) == plateauPrima) {
                for (; j < j1; ++j) {
                    const double dF = b[j] * -fc * h;
                    n += dF;
                    mx += dF * y[j];
                    my -= dF * xc[j];
                }
                continue;
            }
            // The stresses and products two strips at a time, the sums one
            // strip after the other.
            for (; j + 1 < j1; j += 2) {
                const Doppio yy = leggiDoppio(y + j), bb = leggiDoppio(b + j), xx = leggiDoppio(xc + j);
                const Doppio eps = k * yy + c;
                const Doppio dF = bb * ((eps * kP2 + 1.0) * (fc * eps * kP)) * h;
                const Doppio dFy = dF * yy, dFx = dF * xx;
                n += dF[0];
                mx += dFy[0];
                my -= dFx[0];
                n += dF[1];
                mx += dFy[1];
                my -= dFx[1];
                if constexpr (conTangente) {
                    const Doppio dT = bb * ((eps * (2.0 * kP2) + 1.0) * (fc * kP)) * h;
                    dn += dT[0] + dT[1];
                }
            }
            for (; j < j1; ++j) {
                const double eps = k * y[j] + c;
                const double dF = b[j] * ((eps * kP2 + 1.0) * (fc * eps * kP)) * h;
                n += dF;
                mx += dF * y[j];
                my -= dF * xc[j];
                if constexpr (conTangente) dn += b[j] * ((eps * (2.0 * kP2) + 1.0) * (fc * kP)) * h;
            }
        }
    } else {
        for (std::size_t j = da; j < a; ++j) {
            const double eps = k * y[j] + c;
            if (eps >= 0.0) continue;
            const double dF = b[j] * legge.tensione(eps) * h;
            n += dF;
            mx += dF * y[j];
            my -= dF * xc[j];
        }
        if constexpr (conTangente) {
            // Another law, or a plane whose strains are not all finite: no tangent.
            if (da < a) dn = std::numeric_limits<double>::quiet_NaN();
        }
    }
    const SommeRisultante somme = sommaBarre<conTangente>(piano, ferri, aree, acciaio, {n, mx, my, dn});
    if constexpr (conTangente) *tangente = somme.dn;
    return {somme.n, somme.mx, somme.my};
}
