#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/CalcTa.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "materials/Materiale.h"
#include "model/Copriferro.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "model/LarghezzaSezione.h"
#include "model/RetteSezione.h"

// Shear by strips across the depth of the reacting section (Jourawski, each
// component in its own direction: along the normal of the neutral axis and
// along the axis), torsion by the shape of the section, shear plus torsion
// and the stirrups of the allowable-stress method.

namespace {

constexpr double kAzioneMinima = 1.0;
constexpr double kCoeffMinimo = 1e-5;
constexpr double kLarghezzaMinima = 0.1;
constexpr double kSaltoLarghezza = 0.1;
// How far either side of an ordinate (a fraction of the strip) its width is
// read to tell an edge along the cut from a width that merely tapers.
constexpr double kLatoSalto = 1e-3;
constexpr double kPassoIniziale = 1000.0;
constexpr double kAreaStaffeMinima = 1e-4;
constexpr double kPassoMaxTrave = 33.3;
constexpr double kPassoMaxPilastro = 25.0;
constexpr double kPassoSismicoMax = 15.0;
constexpr double kPassoTorsioneMax = 20.0;
constexpr double kStaffeMinTorsione = 0.15;  // cm2/m per cm of thickness
constexpr double kFattoreTaglioTorsione = 1.1;

}  // namespace

double CalcTa::tensioneRuotata(double x, double y, double x0, double y0, double t) const {
    double xs = 0.0, ys = 0.0;
    ruotaTraslaPunto(x, y, x0, y0, t, xs, ys);
    return tensionePiano(coeffPiano, xs, ys);
}

// The strips of one shear component v along the direction t (the axes
// through the reacting centroid turned by t, the component along their y).
// The component along the normal of the neutral axis cuts strips parallel to
// it, each all compressed or all stretched; the component across (altra)
// cuts them across the neutral axis: its reacting part is the clipped
// section's chord, and the stirrups take the principal tension where the
// compression along the cut is least.
CalcTa::ComponenteTaglio CalcTa::strisceTaglio(double v, double t, double inerzia, int modo, bool altra) {
    ComponenteTaglio c;
    c.v = v;
    c.angolo = t;
    c.inerzia = inerzia;
    const double area = caratReag[0];
    const double xg = area != 0.0 ? caratReag[2] / area : 0.0;
    const double yg = area != 0.0 ? caratReag[1] / area : 0.0;
    const int nv = std::max(numVertici, 0);
    const int nf = static_cast<int>(barre().size());
    coordinateRuotateVettore(nv, vertici, xg, yg, t, verticiRuotati.data());
    coordinateRuotateVettore(nf, posFerri, xg, yg, t, ferriRuotati.data());
    const std::span<const PuntoSez> ruotato(verticiRuotati.data(), static_cast<std::size_t>(nv));
    // The reacting part of the cracked section, turned likewise.
    std::vector<PuntoSez> reagente;
    const bool parzializzata = modo == kModoSezioneParzializzata;
    if (altra && parzializzata) {
        reagente.resize(piano.poligonoReagente.size());
        coordinateRuotateVettore(static_cast<int>(reagente.size()), piano.poligonoReagente.data(), xg, yg, t,
                                 reagente.data());
    }
    const EstremiY estremi = calcEstremiY(nv, ruotato);
    const double h = estremi.yMax - estremi.yMin;
    const int strisce = std::min(static_cast<int>(h), kMaxStrisce);
    if (strisce < 1) return c;
    const double dy = h / strisce;
    const double coeN = materiale->coeN;
    // Of the chord b at y across the neutral axis, the part that reacts.
    const auto reagisce = [&](double y, double b) {
        if (!parzializzata) return b;
        return reagente.size() < 2 ? 0.0 : calcB(static_cast<int>(reagente.size()), reagente, y).b;
    };
    // An ordinate on an edge along the cut (where a flange meets the web) has
    // no one width: the widths just below and just above it differ. Read on
    // both sides, a tapering width (a corner cut obliquely) is not taken for
    // one, whichever way the strips run.
    const auto aUnoSpigolo = [&](double y) {
        const double sotto = std::fabs(calcB(nv, ruotato, y - kLatoSalto * dy).b);
        const double sopra = std::fabs(calcB(nv, ruotato, y + kLatoSalto * dy).b);
        return std::fabs(sotto - sopra) > kSaltoLarghezza * std::min(sotto, sopra);
    };
    double yPrec = -1.0;
    for (int i = 0; i < strisce; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const double yi = estremi.yMin + i * dy;
        tauStrisce[s] = 0.0;
        forzaStaffeStrisce[s] = 0.0;
        const double bi = calcB(nv, ruotato, yi).b;
        if (std::fabs(bi) < kLarghezzaMinima) continue;
        if (i > 0 && aUnoSpigolo(yi)) continue;
        double stat = 0.0;
        for (int q = i; q < strisce; ++q) {
            const double yk = estremi.yMin + dy / 2.0 + q * dy;
            const double bk = calcB(nv, ruotato, yk).b;
            if (std::fabs(bk) <= kLarghezzaMinima) continue;
            if (altra) {
                stat += reagisce(yk, bk) * dy * yk;
                continue;
            }
            if (parzializzata && !(tensioneRuotata(0.0, yk, xg, yg, t) > 0.0)) continue;
            stat += bk * dy * yk;
        }
        for (int f = 0; f < nf; ++f)
            if (ferriRuotati[static_cast<std::size_t>(f)].y > yi)
                stat += coeN * areeFerri[f] * ferriRuotati[static_cast<std::size_t>(f)].y;
        const double tau = inerzia != 0.0 ? v * stat / (inerzia * bi) : 0.0;
        tauStrisce[s] = tau;
        double sigma = 0.0;
        if (!altra) {
            sigma = std::max(tensioneRuotata(0.0, yi, xg, yg, t), 0.0);
        } else {
            const EstremiX x = calcBxMinMax(nv, ruotato, yi);
            sigma = std::max(
                std::min(tensioneRuotata(x.xMin, yi, xg, yg, t), tensioneRuotata(x.xMax, yi, xg, yg, t)),
                0.0);
        }
        const double sigmaII = (sigma - std::sqrt(sigma * sigma + 4.0 * tau * tau)) / 2.0;
        double forza = 0.0, rapporto = 0.0;
        if (tau != 0.0) {
            rapporto = std::fabs(sigmaII) / std::fabs(tau);
            forza = tau * bi * rapporto * 100.0;
        }
        forzaStaffeStrisce[s] = forza;
        if (yPrec <= 0.0 && yi >= 0.0) c.sBaricentro = stat;
        yPrec = yi;
        if (std::fabs(tau) > std::fabs(c.tau)) {
            c.tau = tau;
            c.b = bi;
            c.s = stat;
        }
        if (std::fabs(forza) > std::fabs(c.forza)) {
            c.forza = std::fabs(forza);
            c.bForza = bi;
            c.rapporto = rapporto;
        }
    }
    return c;
}

// Moment of inertia of the reacting section about its centroidal axis across
// the direction t.
double CalcTa::inerziaReagente(double t, double e) const {
    const double area = caratReag[0];
    const double ixx = caratReag[3], iyy = caratReag[4], ixy = caratReag[5];
    return (ixx + iyy) / 2.0 + (ixx - iyy) / 2.0 * std::cos(2.0 * t) - ixy * std::sin(2.0 * t) - area * e * e;
}

int CalcTa::calcTauTaglio(int j, int modo) {
    const auto k = static_cast<std::size_t>(j);
    const double n = soll->n[k], mx = soll->mx[k], my = soll->my[k];
    const double tx = soll->tx[k], ty = soll->ty[k];
    if (std::fabs(mx) >= kAzioneMinima || std::fabs(my) >= kAzioneMinima) return tauTaglioSulPiano(tx, ty, modo);
    // No bending to set the plane: the shear's own, the moment (Ty, -Tx)
    // whose stresses vary along the shear however the drawing is turned.
    // Where the moment vanishes its sense is unknown, and it decides the
    // cracked part: either sense is tried and the worse stress governs. A
    // sense whose plane has no solution (it stretches a side without bars)
    // takes no part; where neither has one the shear is not computed.
    const bool primoRisolto = calcTensioni(modo, n, ty, -tx) >= 0;
    double primo = -1.0;
    if (primoRisolto) {
        tauTaglioSulPiano(tx, ty, modo);
        primo = std::fabs(tauMax);
    }
    if (calcTensioni(modo, n, -ty, tx) >= 0) {
        const int bracci = tauTaglioSulPiano(tx, ty, modo);
        if (std::fabs(tauMax) >= primo) return bracci;
    }
    if (!primoRisolto) return kTaglioNonCalcolato;
    calcTensioni(modo, n, ty, -tx);
    return tauTaglioSulPiano(tx, ty, modo);
}

int CalcTa::tauTaglioSulPiano(double tx, double ty, int modo) {
    const double a = coeffPiano[0], b = coeffPiano[1];
    // The strips are cut across the direction t, their y running up the
    // stress plane towards the compressed edge: the static moment of a chord
    // is that of the part between the compressed edge and the chord, on
    // whichever side the drawing puts it (a plane without slope keeps the
    // strips along y).
    // Directions are kept in (0, 2 pi]: a stored direction of 0 says that no
    // component was checked in a direction of its own.
    const auto direzione = [](double angolo) {
        return angolo > 0.0 ? angolo : angolo + 2.0 * std::numbers::pi;
    };
    const bool inclinato = std::fabs(b) >= kCoeffMinimo || std::fabs(a) >= kCoeffMinimo;
    const double t = inclinato ? direzione(std::atan2(b, a) - std::numbers::pi / 2.0) : std::numbers::pi / 2.0;
    // The shear along the normal of the neutral axis and the shear across it:
    // each is checked in its own direction, with its own strips, widths and
    // legs; the worse stress and the most steel per leg govern.
    const double tAltra = direzione(std::remainder(t + std::numbers::pi / 2.0, 2.0 * std::numbers::pi));
    const double vPiano = std::fabs(ty * std::cos(t) - tx * std::sin(t));
    const double vAltra = std::fabs(ty * std::cos(tAltra) - tx * std::sin(tAltra));
    vTaglio = vPiano;
    const int bracci = nBracci != 0 ? nBracci : calcNumBracci(t, formaSez);
    tauMax = forzaStaffeMax = 0.0;
    taglioAltra = {};
    angoloTaglio = 0.0;
    if (vPiano < kAzioneMinima && vAltra < kAzioneMinima) return bracci;

    const double area = caratReag[0];
    const double xg = area != 0.0 ? caratReag[2] / area : 0.0;
    const double yg = area != 0.0 ? caratReag[1] / area : 0.0;
    ComponenteTaglio piano{}, altra{};
    if (vPiano >= kAzioneMinima) {
        const double e = distanzaPuntoRettaCoef({xg, yg}, Retta{a, b, 0.0});
        piano = strisceTaglio(vPiano, t, inerziaReagente(t, e), modo, false);
        piano.bracci = bracci;
    }
    if (vAltra >= kAzioneMinima) {
        const double e = -xg * std::sin(tAltra) + yg * std::cos(tAltra);
        altra = strisceTaglio(vAltra, tAltra, inerziaReagente(tAltra, e), modo, true);
        altra.bracci = nBracci != 0 ? nBracci : calcNumBracci(tAltra, formaSez);
    }
    const bool dueComponenti = piano.v > 0.0 && altra.v > 0.0;
    const bool governaAltra = piano.v == 0.0 || std::fabs(altra.tau) > std::fabs(piano.tau);
    const ComponenteTaglio& g = governaAltra ? altra : piano;
    vTaglio = g.v;
    tauMax = g.tau;
    bTauMax = g.b;
    sTauMax = g.s;
    inerziaTaglio = g.inerzia;
    sBaricentro = g.sBaricentro;
    if (dueComponenti) taglioAltra = governaAltra ? piano : altra;
    if (dueComponenti || governaAltra) angoloTaglio = g.angolo;
    // The stirrups: the component that asks each leg for the most steel.
    const auto perBraccio = [](const ComponenteTaglio& c) { return c.forza / std::max(c.bracci, 1); };
    const ComponenteTaglio& s =
        altra.v > 0.0 && (piano.v == 0.0 || perBraccio(altra) > perBraccio(piano)) ? altra : piano;
    forzaStaffeMax = s.forza;
    bForzaStaffe = s.bForza;
    rappTensTau = s.rapporto;
    return s.bracci;
}

int CalcTa::verificaTaglio(int j, int modo) {
    if (!soll->conTaglio) return 1;
    RisulSez2& r = *risultati;
    const Materiale& m = *materiale;
    const int bracci = calcTauTaglio(j, modo);
    if (bracci == kTaglioNonCalcolato) return 0;
    if (vTaglio < kAzioneMinima) return 1;
    if (std::fabs(tauMax) > std::fabs(r.tauMax)) {
        r.tauMax = tauMax;
        r.combTaglio = j + 1;
        r.nBracci = bracci;
        r.vEd = vTaglio;
        r.bTauMax = bTauMax;
        r.sTauMax = sTauMax;
        r.inerziaTaglio = inerziaTaglio;
        r.sBaricentro = sBaricentro;
        // The other component of a shear oblique to the neutral axis: its
        // shear, the chord and the lever Jb / Sn of its largest stress.
        r.angoloTaglio = angoloTaglio;
        r.vTaglioAltra = taglioAltra.v;
        r.bwTaglioAltra = taglioAltra.b;
        r.dTaglioAltra = taglioAltra.s != 0.0 ? taglioAltra.inerzia / taglioAltra.s : 0.0;
        if (std::fabs(tauMax) > m.tauC1) {
            r.esitoTaglio = -2;
            return 1;
        }
        if (std::fabs(tauMax) > m.tauC0) r.esitoTaglio = -1;
    }
    if (std::fabs(forzaStaffeMax) > std::fabs(r.forzaStaffeMax)) {
        r.forzaStaffeMax = forzaStaffeMax;
        r.combStaffe = j + 1;
        r.bForzaStaffe = bForzaStaffe;
        r.rappTensTau = rappTensTau;
    }
    return 1;
}

double CalcTa::tauTorsRettangolo(double mt, double d1, double d2) const {
    const double b = std::min(d1, d2), h = std::max(d1, d2);
    if (b == 0.0 || h == 0.0) return 0.0;
    return mt * (3.0 * h / b + 4.0) / (h / b + 0.45) / (b * b * h);
}

double CalcTa::rigTorsRettangolo(double d1, double d2) const {
    const double b = std::min(d1, d2), h = std::max(d1, d2);
    if (b == 0.0 || h == 0.0) return 0.0;
    // G is common to every rectangle and cancels out of the shares; one that
    // is not positive (a material file may give G as 0) would leave the
    // torsion without shares, so the rectangles share it by their geometry.
    const double g = moduloG > 0.0 ? moduloG : 1.0;
    return g * b * b * b * h * (h / b - 0.63) / (3.0 * h / b);
}

namespace {

// A rectangle of a decomposition and how many times it occurs.
struct Rettangolo {
    double d1, d2;
    int volte;
};

}  // namespace

int CalcTa::calcTauTorsione(double mt) {
    const FormaSez& f = *formaSez;
    const int nf = static_cast<int>(aree().size());
    const double phiMin = nf > 0 ? diametroDaArea(*std::min_element(areeFerri, areeFerri + nf)) * 0.1 : 0.0;
    double t = 2.0 * copriferro + phiMin;
    if (tipoForma == TipoForma::CircolareCava || tipoForma == TipoForma::PoligonaleCava)
        t = std::min(t, f.spessore);
    if (tipoForma == TipoForma::RettangolareCava) t = std::min(t, std::max(f.spessore, f.spessore2));
    spessTors = t;
    // The line of the wall's middle, at t / 2 (the axis of the smallest bar
    // at the rules' cover), never outside the axes of the bars as placed:
    // each side goes in to the deepest bar of its outer layer when that is
    // deeper, and Omega and u go with it.
    std::vector<PuntoSez> puntiLinea;
    int conta = 0;
    if (nf > 0) {
        puntiLinea = lineaBarreTorsione(t / 2.0).punti;
        conta = static_cast<int>(puntiLinea.size()) - 1;
    } else {
        calcCopriferro(tipoForma, t / 2.0, numVertici, numLati, contorno(), conta, puntiLinea);
    }
    const int punti = std::clamp<int>(conta + 1, 0, static_cast<int>(puntiLinea.size()));
    nPuntiTors = std::max(conta, 0);
    puntiTors.assign(puntiLinea.begin(), puntiLinea.begin() + punti);
    areaTors = punti > 1 ? areaPoligono(punti, puntiLinea.data()) : 0.0;
    perimTors = punti > 1 ? perimetroPoligono(punti, puntiLinea.data()) : 0.0;

    const double pi = std::numbers::pi;
    const auto composta = [&](std::initializer_list<Rettangolo> a, std::initializer_list<Rettangolo> b,
                              std::initializer_list<Rettangolo> extra) {
        double tau = 0.0, lato = 0.0;
        for (const auto& dec : {a, b}) {
            double somma = 0.0;
            for (const Rettangolo& r : dec) somma += r.volte * rigTorsRettangolo(r.d1, r.d2);
            for (const Rettangolo& r : dec) {
                lato = std::max(lato, std::min(r.d1, r.d2));
                // A decomposition of no stiffness takes no share.
                if (somma <= 0.0) continue;
                tau =
                    std::max(tau, tauTorsRettangolo(mt * rigTorsRettangolo(r.d1, r.d2) / somma, r.d1, r.d2));
            }
        }
        for (const Rettangolo& r : extra) lato = std::max(lato, std::min(r.d1, r.d2));
        tauTors = tau;
        bTors = lato;
    };
    switch (tipoForma) {
        case TipoForma::Circolare:
            tauTors = 2.0 * mt / (pi * f.base * f.base * f.base);
            bTors = 2.0 * t;
            break;
        case TipoForma::CircolareCava: {
            const double r = f.base, ri = f.base - f.spessore;
            tauTors = 2.0 * mt * r / (pi * (r * r * r * r - ri * ri * ri * ri));
            bTors = 2.0 * t;
            break;
        }
        case TipoForma::Rettangolare:
            tauTors = tauTorsRettangolo(mt, f.base, f.altezza);
            bTors = std::min(f.base, f.altezza);
            break;
        case TipoForma::SezT:
            composta({{f.base, f.altezza - f.spessore, 1}, {f.baseSup, f.spessore, 1}},
                     {{f.base, f.altezza, 1}, {(f.baseSup - f.base) / 2.0, f.spessore, 2}}, {});
            break;
        case TipoForma::TRovescia:
            composta({{f.base, f.altezza - f.spessore, 1}, {f.base + f.baseSup + f.baseInf, f.spessore, 1}},
                     {{f.base, f.altezza, 1}, {f.baseSup, f.spessore, 2}}, {{f.baseInf, f.spessore, 1}});
            break;
        case TipoForma::SezI:
            composta({{f.baseInf, f.spessore2, 1},
                      {f.altezza - f.spessore - f.spessore2, f.base, 1},
                      {f.baseSup, f.spessore, 1}},
                     {{f.base, f.altezza, 1},
                      {(f.baseInf - f.base) / 2.0, f.spessore2, 2},
                      {(f.baseSup - f.base) / 2.0, f.spessore, 2}},
                     {});
            break;
        case TipoForma::SezL:
        case TipoForma::SezV:
            composta({{f.baseInf, f.spessore2, 1}, {f.base, f.altezza - f.spessore2, 1}},
                     {{f.base, f.altezza, 1}, {f.baseInf - f.base, f.spessore2, 1}}, {});
            break;
        case TipoForma::SezC:
            composta({{f.baseInf, f.spessore2, 2}, {f.base, f.altezza - 2.0 * f.spessore2, 1}},
                     {{f.baseInf - f.base, f.spessore2, 2}, {f.base, f.altezza, 1}}, {});
            break;
        default:
            tauTors = areaTors > 0.0 && t > 0.0 ? mt / (2.0 * areaTors * t) : 0.0;
            bTors = 2.0 * t;
            break;
    }
    asTorsione = areaTors > 0.0 ? mt * 100.0 / (2.0 * areaTors * materiale->tensAmmStaffe) : 0.0;
    return 1;
}

int CalcTa::verificaTorsione(int j, double areaPerimetrale, double tensAcc) {
    tauTors = 0.0;
    if ((elemCostr != 0 && elemCostr != 1) || !soll->conTorsione) return 1;
    RisulSez2& r = *risultati;
    const Materiale& m = *materiale;
    if (aree().empty()) {
        r.esitoArmTorsione = -4;
        return 1;
    }
    const double mt = soll->mt[static_cast<std::size_t>(j)];
    calcTauTorsione(std::fabs(mt));
    if (std::fabs(tauTors) < m.tauTorTA) return 1;
    if (std::fabs(tauTors) >= std::fabs(r.tauTors)) {
        r.tauTors = tauTors;
        r.combTorsione = j + 1;
        r.tSd = mt;
        r.areaTors = areaTors;
        r.asTorsione = asTorsione;
        r.bTors = bTors;
        if (r.tauTors > m.tauC1) {
            r.esitoTorsione = -2;
            return 0;
        }
    }
    const double doppiaArea = 2.0 * areaTors;
    alTorsione = doppiaArea > 0.0 ? std::fabs(mt) * perimTors / (doppiaArea * m.tensAmmAcc) : 0.0;
    tensAlTorsione = areaPerimetrale != 0.0 && doppiaArea > 0.0
                         ? std::fabs(mt) * perimTors / (doppiaArea * areaPerimetrale)
                         : 1e6;
    const double totale = std::fabs(tensAcc) + tensAlTorsione;
    if (std::fabs(r.tensAccTot) > totale) return 1;
    r.tensAccTot = totale;
    r.combTensAcc = j + 1;
    r.mtTensAcc = mt;
    r.perimTors = perimTors;
    r.areaTorsAcc = areaTors;
    r.alMin = alTorsione;
    r.tensAlTors = tensAlTorsione;
    r.alPerimetrale = areaPerimetrale;
    r.tensAccFless = tensAcc;
    if (totale > m.tensAmmAcc) {
        r.esitoArmTorsione = -4;
        return 0;
    }
    return 1;
}

int CalcTa::verificaTaglioTorsione(int j) {
    if (!soll->conTaglio || !soll->conTorsione) return 1;
    RisulSez2& r = *risultati;
    const Materiale& m = *materiale;
    const auto k = static_cast<std::size_t>(j);
    if (tgTorSezInt != 0) {
        calcTensioni(1, soll->n[k], soll->mx[k], soll->my[k]);
        calcTauTaglio(j, 1);
    }
    // No torsion stress in this combination (none acts, or no bars to check it with).
    if (std::fabs(vTaglio) < kAzioneMinima || !(std::fabs(tauTors) > 0.0)) return 1;
    // A torsion stress below the material's limit needs no steel of its own
    // (no torsion stirrups, no longitudinal torsion bars), but it loads the
    // same concrete as the shear: tau + tau t <= 1.1 tau c1 takes it all the same.
    const bool trascurata = std::fabs(tauTors) < m.tauTorTA;
    const double totale = std::fabs(tauMax) + std::fabs(tauTors);
    if (totale > r.tauTotTT) {
        r.combTaglioTorsione = j + 1;
        r.vSdTT = vTaglio;
        r.tSdTT = soll->mt[k];
        r.tauTotTT = totale;
        r.tauTorsTT = tauTors;
        r.tauTT = tauMax;
        if (r.tauTotTT > kFattoreTaglioTorsione * m.tauC1) {
            r.esitoTaglioTorsione = -2;
        } else {
            if (!trascurata) {
                r.areaTors = areaTors;
                r.perimTors = perimTors;
                r.alMin = alTorsione;
                r.asTorsione = asTorsione;
                r.bTors = bTors;
            }
            if (r.tauTotTT > m.tauC0) r.esitoTaglioTorsione = -1;
        }
    }
    return 1;
}

int CalcTa::calcStaffe_() {
    RisulSez2& r = *risultati;
    const Materiale& m = *materiale;
    const int nf = static_cast<int>(aree().size());
    r.diamMinLong = nf > 0 ? 0.1 * diametroDaArea(*std::min_element(areeFerri, areeFerri + nf)) : 0.0;
    if (r.nBracci == 0) r.nBracci = nBracci != 0 ? nBracci : calcNumBracci(0.0, formaSez);
    // A shear or torsion stress beyond its limit leaves no stirrups to design.
    // The longitudinal torsion bars (their steel, their spacing) are a check
    // of their own: their failure takes nothing from the stirrups.
    for (const int esito : {r.esitoTaglio, r.esitoTorsione, r.esitoTaglioTorsione})
        if (esito < -1) return esito + 1;
    r.diamStaffe = diamStaffe;
    const double a1 = areaDaDiametro(diamStaffe);
    const double nl = r.nBracci;
    double s[7];
    std::fill(std::begin(s), std::end(s), kPassoIniziale);
    double aReq = 0.0, aMin = 0.0;
    const bool conTaglio = r.combTaglio != 0, conTors = r.combTorsione != 0;
    // Bredt's Mt / (2 Omega sigma) is the steel of one leg of the closed
    // stirrup: every leg carries it, over the shear's share.
    const double torsione = std::max<int>(r.nBracci, taglio::kBracciStaffaChiusa) * r.asTorsione;
    if (r.tauTotTT > m.tauC0 || r.tauMax > m.tauC0 || r.tauTors > m.tauC0) {
        if (conTaglio && conTors)
            aReq = r.forzaStaffeMax / m.tensAmmStaffe + torsione;
        else if (conTaglio)
            aReq = r.forzaStaffeMax / m.tensAmmStaffe;
        else if (conTors)
            aReq = torsione;
        if (aReq > kAreaStaffeMinima) s[0] = nl * 100.0 * a1 / aReq;
    }
    const bool sismico = dettagliSismici();
    if (r.trave == 1 || r.trave == 2) {
        if (conTaglio && m.tauC0 != 0.0) {
            aMin = 0.1 * r.bTauMax * std::fabs(r.tauMax) / m.tauC0;
            if (aMin > kAreaStaffeMinima) s[1] = nl * 100.0 * a1 / aMin;
        }
        if (r.trave != 2 && r.hUtile > 1.0) s[2] = 0.8 * r.hUtile;
        s[3] = kPassoMaxTrave;
        r.passo12Diam = 12.0 * r.diamMinLong;
        if (posSez == 1 && r.trave != 2) {
            s[4] = r.passo12Diam;
            if (sismico)
                s[4] = minimo4(r.passo12Diam, kPassoSismicoMax, 0.25 * r.hUtile, 6.0 * r.diamMinLong);
        }
        if (carConc != 0 && r.trave != 2) s[4] = std::min(s[4], r.passo12Diam);
    } else if (r.trave == 0) {
        s[1] = kPassoMaxPilastro;
        s[2] = 15.0 * r.diamMinLong;
        r.passo12Diam = 12.0 * r.diamMinLong;
        const bool tondo = formaTonda(tipoForma);
        if (posSez == 1) {
            s[3] = r.passo12Diam;
            if (sismico) {
                const double d = tondo ? 0.5 * formaSez->base : 0.25 * r.lMin;
                s[3] = minimo4(r.passo12Diam, kPassoSismicoMax, d, 6.0 * r.diamMinLong);
            }
        } else if (sismico) {
            const double d = tondo ? formaSez->base : 0.5 * r.lMin;
            s[3] = minimo4(kPassoIniziale, kPassoMaxPilastro, d, 10.0 * r.diamMinLong);
        }
        if (carConc != 0) s[3] = std::min(s[3], r.passo12Diam);
    } else {
        segnalaErrore(0, "AreaSt=0 CalcTa::calcStaffe_()");
    }
    if (r.trave != 2) {
        double at = 0.0;
        if (conTors) {
            at = kStaffeMinTorsione * r.bTors;
            if (at > 0.0) s[4] = std::min(s[4], 200.0 * a1 / at);
            s[5] = kPassoTorsioneMax;
            s[6] = r.perimTors / 8.0;
        }
        aReq = std::max({aReq, aMin, at});
    }
    r.passoStaffe = *std::min_element(std::begin(s), std::end(s));
    if (passoOltreLimite(r.passoStaffe)) r.esitoPassoStaffe = 0;
    r.asStaffe = r.passoStaffe > 0.0 ? std::max(nl * 100.0 * a1 / r.passoStaffe, aReq) : aReq;
    return 1;
}
