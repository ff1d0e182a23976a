// The results over the section drawing: neutral axis, compressed zone,
// extreme bars and vertices.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "model/DatiLavoro.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/OutSezRtfS.h"

namespace {

// Message key reported when the results cannot be loaded and no refusal has already been told to
// the user.
constexpr int kChiaveRisultatiMancanti = 10343;
constexpr int kVistaSezione = 1;
constexpr int kVistaRisultati = 3;
constexpr int kAdattaSempre = 2;
constexpr int kMetodoTensioniAmm = 0;
// A neutral-axis point count equal to this marks an axis that was not computed, so neither the
// axis nor a hatch bounded by it is drawn.
constexpr int kAsseNonCalcolato = 1000;
// Edge lengths, axis-direction lengths and side measures below this count as zero.
constexpr double kTrascurabile = 1e-5;
constexpr double kUguali = 0.01;  // percent: two extremes within this are the same value
constexpr Colore kVerdeChiaro = 0x00FF00;
constexpr Colore kMagenta = 0xFF00FF;
constexpr int kRaggioVertice = 8;         // pixels
constexpr int kRaggioMinimoBarra = 4;     // pixels
constexpr double kMmInRaggioCm = 20.0;    // diameter in mm / 20 = radius in cm
constexpr double kPassoTratteggio = 8.0;  // pixels between hatch lines
// Caps the hatch lines of each family, so that a very small drawing scale (a tiny step in section
// units) cannot make the loop run without bound.
constexpr int kMaxLineeTratteggio = 4000;

struct Punto {
    double x, y;
};

// Scalar product: the signed position of b along a when a is a unit vector.
double dot(Punto a, Punto b) {
    return a.x * b.x + a.y * b.y;
}
// Signed z-component of the planar cross product: positive when b lies counterclockwise of a,
// negative when clockwise, zero when parallel.
double cross(Punto a, Punto b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// Returns 1 when the results were loaded and shown, 0 when loading or the data check fails.
int OutSezRtfS::vediRisultati() {
    // With the values of each combination: the window names the checks of a
    // combination that were not carried out.
    if (!caricaRisultati(true)) {
        if (!risultatiRifiutatiDetti) errore(kChiaveRisultatiMancanti);
        return 0;
    }
    // An empty controllaDati means there is no extra check to run.
    if (controllaDati && !controllaDati()) return 0;
    esitoVerifiche();
    // The results view holds only while the results window is open; the section view is put back
    // afterwards, even when no window callback is set.
    vista(kVistaRisultati);
    if (mostraFinestraRisultati) mostraFinestraRisultati();
    vista(kVistaSezione);
    return 1;
}

// Both the view-mode target and the redraw service are optional; each step is skipped when its
// pointer is null.
void OutSezRtfS::vista(int modo) {
    if (modoVista) *modoVista = modo;
    if (servizi) servizi->ridisegna();
}

// Allowable stresses take compression as positive, the other methods as negative: a value of
// -0.002 is compressed under limit states but not under allowable stresses.
bool OutSezRtfS::compresso(double valore) const {
    return risultati->metodo == kMetodoTensioniAmm ? valore > 0 : valore < 0;
}

// Draws in layers: the fitted outline first, then the axis and hatch over it, then the axes,
// labels and bars, and the extreme marks last so that they stay on top.
void OutSezRtfS::disegnaRisultati(FDC* fdc) {
    if (!fdc || !risultati || !formaSez || !ferri) return;
    const RisulSez2& r = *risultati;
    formaSez->adattaVista(kAdattaSempre);
    formaSez->disegna();
    // A section stretched everywhere has no neutral axis nor compressed zone.
    const bool zonaCompressa = r.metodo == kMetodoTensioniAmm || !(tensCMax > 0 && tensCMin > 0);
    // With combFless zero only the outline, axes and bars are drawn.
    if (zonaCompressa && r.combFless != 0) {
        disegnaAsseNeutro(*fdc);
        tratteggiaCompresso(*fdc);
    }
    fdc->disegnaAssi("X", "Y", TipoAssi::AssiTaccheGriglia);
    const ImpostazioniLavoro& vedi = *lavoro.impostazioni;
    ferri->disegnaEtichette(vedi.vediNumBarre, vedi.vediDiametri, vedi.vediCoordBarre);
    ferri->disegna(coloreFerri);
    if (r.combFless == 0) return;
    disegnaBarreEstreme(*fdc);
    if (zonaCompressa) cerchiaVerticiEstremi(*fdc);
}

void OutSezRtfS::disegnaAsseNeutro(FDC& fdc) {
    const RisulSez2& r = *risultati;
    // The smallest of the declared count and the two coordinate vectors, so the loop never indexes
    // past the stored coordinates.
    const int n = std::min({r.nPuntiAsse, int(r.xPuntiAsse.size()), int(r.yPuntiAsse.size())});
    if (r.nPuntiAsse == 0 || r.nPuntiAsse == kAsseNonCalcolato || n < 1) return;
    // The pen colour is saved and restored, so the caller's colour is unchanged.
    const Colore salvato = fdc.colorePenna();
    fdc.impostaColorePenna(coloreLineeSez);
    fdc.spostaA(r.xPuntiAsse[0], r.yPuntiAsse[0]);
    for (int i = 1; i < n; ++i) fdc.lineaA(r.xPuntiAsse[i], r.yPuntiAsse[i]);
    fdc.impostaColorePenna(salvato);
}

// The compressed part of the outline, bounded by the neutral axis, is hatched
// with two families of diagonal lines clipped to the outline and to the
// compressed side of the axis.
void OutSezRtfS::tratteggiaCompresso(FDC& fdc) {
    const RisulSez2& r = *risultati;
    const int nv = formaSez->numVertici;
    // Edges run only from vertex i to i+1, with none from the last vertex back to the first; a
    // non-positive scale would also make the pixel step below meaningless.
    if (nv < 4 || !(fdc.scala > 0)) return;
    std::vector<Punto> v(static_cast<std::size_t>(nv));
    for (int i = 0; i < nv; ++i) v[i] = {formaSez->vertici[i].x, formaSez->vertici[i].y};
    // A zero-length edge stops the hatch and is reported through segnalaErrore.
    for (int i = 0; i + 1 < nv; ++i)
        if (std::hypot(v[i + 1].x - v[i].x, v[i + 1].y - v[i].y) < kTrascurabile) {
            segnalaErrore(0, "Error atan2: outsez");
            return;
        }
    // The neutral axis as a line; without it the whole outline is hatched.
    const int na = std::min({r.nPuntiAsse, int(r.xPuntiAsse.size()), int(r.yPuntiAsse.size())});
    const bool conAsse = r.nPuntiAsse != kAsseNonCalcolato && na >= 2;
    Punto a{0, 0}, dir{0, 0};
    if (conAsse) {
        a = {r.xPuntiAsse[0], r.yPuntiAsse[0]};
        // The axis line passes through the first and the last stored points; the points in between
        // are not used here.
        dir = {r.xPuntiAsse[na - 1] - a.x, r.yPuntiAsse[na - 1] - a.y};
    }
    // A direction of near-zero length counts as no axis, and then the whole outline is hatched.
    const bool asseValido = conAsse && std::hypot(dir.x, dir.y) > kTrascurabile;
    // The compressed side: that of the compressed vertex farthest from the axis.
    bool qualcuno = false;
    // Keeps the signed cross product of largest magnitude among compressed vertices; its sign
    // marks the compressed side. Without an axis each compressed vertex gives 1.
    double lato = 0;
    const int nEps = std::min({nv - 1, r.numVerticiTens, int(r.epsVertici.size())});
    for (int i = 0; i < nEps; ++i) {
        if (!compresso(r.epsVertici[i])) continue;
        qualcuno = true;
        const double s = asseValido ? cross(dir, {v[i].x - a.x, v[i].y - a.y}) : 1.0;
        if (std::fabs(s) > std::fabs(lato)) lato = s;
    }
    // No compressed vertex, or a farthest compressed vertex lying on the axis, leaves the side
    // undecided, so nothing is hatched.
    if (!qualcuno || (asseValido && std::fabs(lato) < kTrascurabile)) return;
    // Positive on the compressed side: with lato = -3, a point whose cross product is -2 gives 6.
    const auto lato1 = [&](Punto p) { return asseValido ? lato * cross(dir, {p.x - a.x, p.y - a.y}) : 1.0; };

    // The scale is in pixels per section unit, so at scale 4 the 8-pixel step becomes 2 units.
    const double passo = kPassoTratteggio / fdc.scala;
    const Colore salvato = fdc.colorePenna();
    fdc.impostaColorePenna(coloreCremisi());
    const double k = 1.0 / std::sqrt(2.0);
    // The two unit normals at +45° and -45° give the two families; a hatch line is the set of
    // points with dot(nrm, p) = c, and u runs along it.
    for (const Punto nrm : {Punto{k, k}, Punto{k, -k}}) {
        const Punto u{-nrm.y, nrm.x};
        double cMin = dot(nrm, v[0]), cMax = cMin;
        for (const Punto& p : v) {
            cMin = std::min(cMin, dot(nrm, p));
            cMax = std::max(cMax, dot(nrm, p));
        }
        int linee = 0;
        // The first line sits half a step inside the outline's extent along the normal.
        for (double c = cMin + passo / 2; c < cMax && linee < kMaxLineeTratteggio; c += passo, ++linee) {
            std::vector<double> t;
            for (int i = 0; i + 1 < nv; ++i) {
                const double di = dot(nrm, v[i]) - c, dj = dot(nrm, v[i + 1]) - c;
                // Only edges whose ends lie on opposite sides of the line cross it; an end exactly
                // on the line counts as non-positive, so a vertex is not counted twice. With di =
                // 2 and dj = -1 the crossing lies at f = 2/3 along the edge.
                if ((di > 0) == (dj > 0)) continue;
                const double f = di / (di - dj);
                t.push_back(dot(u, {v[i].x + f * (v[i + 1].x - v[i].x), v[i].y + f * (v[i + 1].y - v[i].y)}));
            }
            // Sorted crossings pair up as the stretches inside the outline: first with second,
            // third with fourth; an odd last crossing is left unpaired.
            std::sort(t.begin(), t.end());
            for (std::size_t j = 0; j + 1 < t.size(); j += 2) {
                // Rebuilt as c·nrm + t·u, which holds because nrm and u are orthonormal.
                Punto p0{c * nrm.x + t[j] * u.x, c * nrm.y + t[j] * u.y};
                Punto p1{c * nrm.x + t[j + 1] * u.x, c * nrm.y + t[j + 1] * u.y};
                const double f0 = lato1(p0), f1 = lato1(p1);
                if (f0 < 0 && f1 < 0) continue;
                // lato1 varies linearly along the segment, so the axis crossing is found by
                // interpolation: f0 = -1 and f1 = 3 give f = 0.25, and the end on the stretched
                // side moves there.
                if (f0 < 0 || f1 < 0) {
                    const double f = f0 / (f0 - f1);
                    const Punto q{p0.x + f * (p1.x - p0.x), p0.y + f * (p1.y - p0.y)};
                    (f0 < 0 ? p0 : p1) = q;
                }
                fdc.linea(p0.x, p0.y, p1.x, p1.y);
            }
        }
    }
    fdc.impostaColorePenna(salvato);
    // The brush is left empty, so later shapes are not filled.
    fdc.impostaPennello(coloreSfondo, StilePennello::Vuoto);
}

// Marks the bars whose strain matches the extreme values with filled circles, coloured by the sign
// of the extreme and the method.
void OutSezRtfS::disegnaBarreEstreme(FDC& fdc) {
    const RisulSez2& r = *risultati;
    const int nb = std::min<int>(
        {ferri->numFerri, int(r.epsBarre.size()), int(ferri->posizioni.size()), int(ferri->aree.size())});
    if (nb < 1) return;
    const bool ta = r.metodo == kMetodoTensioniAmm;
    const auto marca = [&](double estremo, Colore colore) {
        fdc.impostaColorePenna(coloreFerri);
        fdc.impostaPennello(colore, StilePennello::Pieno);
        for (int k = 0; k < nb; ++k) {
            if (differenzaPercentuale(r.epsBarre[k], estremo) >= kUguali) continue;
            // A 20 mm bar gives a radius of 1 cm, which is 10 pixels at scale 10; the result is
            // truncated and never drawn smaller than kRaggioMinimoBarra.
            const double raggio = diametroDaArea(ferri->aree[k]) / kMmInRaggioCm * fdc.scala;
            int px = 0, py = 0;
            fdc.pianoAPixel(ferri->posizioni[k].x, ferri->posizioni[k].y, px, py);
            fdc.cerchioPixel(px, py, std::max(kRaggioMinimoBarra, static_cast<int>(std::trunc(raggio))));
        }
    };
    const Colore salvato = fdc.colorePenna();
    // The sign of the extreme chooses the colour, and the method swaps the pair: a negative
    // minimum is magenta under allowable stresses and light green otherwise.
    if (tensFMin < 0)
        marca(tensFMin, ta ? kMagenta : kVerdeChiaro);
    else
        marca(tensFMin, ta ? coloreVerde() : colorePorpora());
    // The maximum is marked only when it differs from the minimum, so the same bars are not marked
    // twice.
    if (differenzaPercentuale(tensFMax, tensFMin) > kUguali) {
        if (tensFMax > 0)
            marca(tensFMax, ta ? kVerdeChiaro : kMagenta);
        else
            marca(tensFMax, ta ? colorePorpora() : coloreVerde());
    }
    fdc.impostaPennello(coloreSfondo, StilePennello::Vuoto);
    fdc.impostaColorePenna(salvato);
}

// Allowable stresses ring the most compressed vertices, limit states the most
// shortened ones.
void OutSezRtfS::cerchiaVerticiEstremi(FDC& fdc) {
    const RisulSez2& r = *risultati;
    const bool ta = r.metodo == kMetodoTensioniAmm;
    // Nothing is compressed (a limit-state section shortened everywhere still
    // has its most shortened vertex).
    if (ta ? tensCMax < 0 : tensCMin > 0) return;
    // The extreme is the largest value under allowable stresses, where compression is positive,
    // and the smallest under limit states.
    const double estremo = ta ? tensCMax : tensCMin;
    const Colore salvato = fdc.colorePenna();
    fdc.impostaColorePenna(kVerdeChiaro);
    fdc.impostaPennello(coloreSfondo, StilePennello::Vuoto);
    // Only vertices that have both coordinates and a stored strain are ringed.
    const int nv = std::min({formaSez->numVertici - 1, r.numVerticiTens, int(r.epsVertici.size())});
    for (int i = 0; i < nv; ++i) {
        // Each vertex within kUguali percent of the extreme gets a hollow circle of fixed pixel
        // radius.
        if (differenzaPercentuale(r.epsVertici[i], estremo) >= kUguali) continue;
        int px = 0, py = 0;
        fdc.pianoAPixel(formaSez->vertici[i].x, formaSez->vertici[i].y, px, py);
        fdc.cerchioPixel(px, py, kRaggioVertice);
    }
    fdc.impostaColorePenna(salvato);
}
