// Moment-curvature curves at constant axial force: for each curvature the
// strain plane of the section (the laws and limit strains of the ultimate
// resistance) whose axial force is the combination's and whose moment,
// measured from the domain's axis point, lies in the plane of the acting
// moment. The curve ends on the plane of the constant-N resistance. Under the
// parabola-rectangle law the concrete is integrated exactly over the outline
// (the strips of the resistance differ from it by about 1e-4 of the moment),
// so that a new inclination of the neutral axis costs the outline's vertices.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/MomentoCurvatura.h"
#include "engine/RisulSez2.h"
#include "engine/SezionePoligono.h"
#include "foundations/Processori.h"
#include "model/DatiSoll.h"

namespace {

using std::numbers::pi;

// Equilibrium of the axial force: within this share of the squash load (kg).
constexpr double kTolleranzaN = 1e-10;
constexpr double kTolleranzaNMinima = 1e-6;
// Direction of the resisting moment (radians).
constexpr double kTolleranzaDirezione = 1e-9;
// A moment from the axis point below this share of the ultimate one has no direction.
constexpr double kMomentoSenzaDirezione = 1e-12;
// First trial step of the strain at y' = 0 and its cap (strains).
constexpr double kPassoDeformazione = 1e-4;
constexpr double kDeformazioneMassima = 1.0;
// A bracket this narrow (share of its scale) is closed: the resultant jumps
// across the target there (a bar reaching yield, where the hardening term
// starts); the point is the chord of its two sides that meets the target.
constexpr double kForcellaChiusa = 1e-14;
// The two sides of a jump of the bar law are taken this share of the strain
// away from it.
constexpr double kLatoSalto = 1e-12;
// The same for the inclination (radians).
constexpr double kForcellaChiusaInclinazione = 1e-12;
// Caps of the iterations.
constexpr int kMaxEspansioni = 80;
constexpr int kMaxValutazioniN = 200;
constexpr int kMaxValutazioniDirezione = 100;
// Secant steps on the inclination before the whole turn is searched, and the
// steps of that turn.
constexpr int kMaxSecanti = 30;
constexpr int kPassiGiro = 24;
constexpr int kMaxSuddivisioni = 40;
constexpr int kMaxValutazioniSnervamento = 100;
// The secant steps go this much beyond the root they aim at.
constexpr double kOltre = 1.05;
// A slope of the direction on the inclination below this is not used.
constexpr double kPendenzaDirezioneMinima = 1e-3;
// Largest step of the inclination between two trials (radians).
constexpr double kPassoInclinazioneMassimo = 0.5;
// The yield curvature is known within this share of the ultimate one.
constexpr double kTolleranzaSnervamento = 1e-10;
// Curvatures of the first march that looks for the yield bracket.
constexpr int kPassiRicercaSnervamento = 24;
// Newton's method on the strain and the inclination together: its steps,
// the share of the residual each must leave at most, its largest steps
// (radians, strain).
constexpr int kMaxPassiNewton = 6;
constexpr double kRiduzioneNewton = 0.5;
// Residuals (in tolerances) below which the next Newton step is taken to
// land within the tolerances (on the 200-vertex job 98 % of such steps do,
// and 4 % of the steps from larger ones).
constexpr double kResiduoPassoUltimo = 1e5;
constexpr double kPassoNewtonInclinazione = 0.1;
constexpr double kPassoNewtonDeformazione = 1e-3;
// Below this ratio of its sides an angle is taken from the series of atan.
constexpr double kSerieAngolo = 1e-3;
// Curves of a set traced (their ultimate points found) on threads of their
// own: at least this many a thread, on at most this many threads.
constexpr std::size_t kCurvePerFilo = 32;
constexpr std::size_t kMaxFili = 16;
// The verification's mark of a combination whose moments lie on the axis.
constexpr int kVerificaAssiale = 8;

// The angle of (x, y) in (-pi, pi]; near the x axis on its positive side by
// the series of atan, whose first neglected term is below 1e-21 there.
double angolo(double y, double x) {
    if (x > 0.0 && std::fabs(y) < kSerieAngolo * x) {
        const double t = y / x, t2 = t * t;
        return t * (1.0 - t2 * (1.0 / 3.0 - t2 / 5.0));
    }
    return std::atan2(y, x);
}

// The strain plane of one curvature and what it gives.
struct Stato {
    double theta = 0.0, c = 0.0;
    double n = 0.0, mx = 0.0, my = 0.0;  // resultant, principal axes
    double dn = 0.0;                     // dN / dc at the plane (NaN when not known)
    bool salto = false;                  // on a jump of N with the strain: the chord of its sides
};

// The outline and the bars turned and laid out by a tracer, kept by each
// thread from one curve to the next: a curve lays out a few hundred
// inclinations, and its arrays are then allocated once per thread, not once
// per curve. Each inclination is laid out whole before it is used.
struct AreaPoligono {
    std::vector<PuntoSez> contorno, ferri;
    SezionePoligono poligono;
};

AreaPoligono& areaDelFilo() {
    thread_local AreaPoligono area;
    return area;
}

class Tracciatore {
  public:
    Tracciatore(CalcSl& calc, const CurvaMomCurv& curva, double scalaN, double scalaM)
        : c(calc), curva(curva), tolN(std::max(scalaN * kTolleranzaN, kTolleranzaNMinima)),
          mSenzaDirezione(scalaM * kMomentoSenzaDirezione), esatta(SezionePoligono::esatta(calc.leggeCls)),
          cosPrincipale(std::cos(calc.angoloPrincipale)), sinPrincipale(std::sin(calc.angoloPrincipale)),
          contorno(areaDelFilo().contorno), ferri(areaDelFilo().ferri), poligono(areaDelFilo().poligono),
          cosPhi(std::cos(curva.phi)), sinPhi(std::sin(curva.phi)),
          senso(esatta ? calc.sensoContornoGirato() : std::nullopt) {
        if (esatta) {
            contorno.resize(calc.contornoSezioneRuotato().size());
            ferri.resize(calc.ferriSezioneRuotati().size());
        }
    }

    // The plane of curvature chi from the start s (its inclination and strain):
    // false when no equilibrium in the plane of bending was found.
    bool risolvi(double chi, Stato& s) {
        if (chi == 0.0) return equilibrioN(s.theta, 0.0, s);
        if (esatta && newtonPiano(chi, s)) return true;
        Stato a = s;
        if (!equilibrioN(a.theta, chi, a)) return false;
        double ea = 0.0;
        if (!scartoDirezione(a, ea)) return false;
        if (std::fabs(ea) < kTolleranzaDirezione) {
            s = a;
            return true;
        }
        // Secant steps until the direction is bracketed, then the regula falsi.
        Stato b = a;
        double eb = ea;
        double passo = std::clamp(-ea / pendenzaDirezione, -kPassoInclinazioneMassimo, kPassoInclinazioneMassimo);
        for (int valutazioni = 1; valutazioni < kMaxSecanti; ++valutazioni) {
            Stato t = b;
            t.theta = b.theta + passo;
            t.c = b.c + pendenzaC * passo;
            double et = 0.0;
            if (!valutaDirezione(chi, t, et)) return false;
            ricordaPendenzaC(b, t);
            if (std::fabs(et) < kTolleranzaDirezione) {
                ricordaPendenzaDirezione(b.theta, eb, t.theta, et);
                s = t;
                return true;
            }
            ricordaPendenzaDirezione(b.theta, eb, t.theta, et);
            a = b;
            ea = eb;
            b = t;
            eb = et;
            if (ea * eb < 0.0 && std::fabs(ea - eb) < pi) return falsiDirezione(chi, a, ea, b, eb, s);
            const double pendenza = (eb - ea) / (b.theta - a.theta);
            passo = std::isfinite(pendenza) && std::fabs(pendenza) > 1e-6 ? -eb / pendenza : -eb;
            passo = std::clamp(passo, -kPassoInclinazioneMassimo, kPassoInclinazioneMassimo);
        }
        // No bracket near the start (a small curvature whose moment the
        // offset of the uniform plane from the axis point still turns): the
        // whole turn of the inclination from the start, its first bracket.
        const double inizio = s.theta;
        Stato prec = s;
        double ePrec = 0.0;
        if (!valutaDirezione(chi, prec, ePrec)) return false;
        for (int j = 1; j <= kPassiGiro; ++j) {
            Stato t = prec;
            t.theta = inizio + 2.0 * pi * j / kPassiGiro;
            double et = 0.0;
            if (!valutaDirezione(chi, t, et)) return false;
            if (std::fabs(et) < kTolleranzaDirezione) {
                s = t;
                return true;
            }
            if (ePrec * et < 0.0 && std::fabs(ePrec - et) < pi) return falsiDirezione(chi, prec, ePrec, t, et, s);
            // The direction turned by more than pi between the two: the moment
            // passed near the axis point, on one side or the other of it.
            if (ePrec * et < 0.0 && dividiSalto(chi, prec, ePrec, t, et)) return falsiDirezione(chi, prec, ePrec, t, et, s);
            prec = t;
            ePrec = et;
        }
        return false;
    }

    // Newton's method on the strain and the inclination together, with the
    // tangent stiffness of the outline, from the start s: true with the plane
    // in s once its axial force and its direction are within their
    // tolerances, each step having at least halved the larger of the two
    // residuals (in tolerances); false, s as it was, when a step does not or
    // goes far (a bar on the jump of its law, a start far from the plane),
    // and the searches on the strain and on the inclination take over.
    bool newtonPiano(double chi, Stato& s) {
        Stato t = s;
        double residuoPrima = std::numeric_limits<double>::infinity();
        for (int passo = 0; passo < kMaxPassiNewton; ++passo) {
            Rigidezza k;
            t.salto = false;
            // A step from residuals this small almost always lands within the
            // tolerances: the stiffness, needed only for a further step, is
            // then asked for once the plane is found not close enough.
            const bool vicino = residuoPrima < kResiduoPassoUltimo;
            if (vicino ? !resultante(t.theta, chi, t.c, t) : !resultante(t.theta, chi, t.c, t, k)) return false;
            const double gN = t.n - curva.n;
            double e = 0.0;
            if (!scartoDirezione(t, e)) return false;
            if (std::fabs(gN) < tolN && std::fabs(e) < kTolleranzaDirezione) {
                s = t;
                return true;
            }
            const double residuo = std::max(std::fabs(gN) / tolN, std::fabs(e) / kTolleranzaDirezione);
            if (!(residuo < kRiduzioneNewton * residuoPrima)) return false;
            residuoPrima = residuo;
            if (vicino) {
                k.e = t.dn;
                poligono.momentiRigidezza({-chi, t.c}, c.leggeCls, c.leggeAcciaio, k);
            }
            // The moment across the acting direction, |M| sin e, and the
            // derivatives of N and of it in the strain and in the inclination:
            // the moments' in the turned frame are (E y', -E x') and
            // chi (E x'y', -E x'^2), turned to the principal axes.
            const double a = t.mx - curva.mxA, b = t.my - curva.myA;
            const double g = b * cosPhi - a * sinPhi;
            double mxC = 0.0, myC = 0.0, mxT = 0.0, myT = 0.0;
            CalcSl::ruotaInverso(k.ey, -k.ex, cosRot, sinRot, mxC, myC);
            CalcSl::ruotaInverso(chi * k.exy, -chi * k.exx, cosRot, sinRot, mxT, myT);
            const double gC = myC * cosPhi - mxC * sinPhi, gT = myT * cosPhi - mxT * sinPhi;
            const double nC = k.e, nT = chi * k.ex;
            const double det = nC * gT - nT * gC;
            const double dc = (-gN * gT + nT * g) / det, dt = (-nC * g + gC * gN) / det;
            if (!std::isfinite(dc) || !std::isfinite(dt) || std::fabs(dt) > kPassoNewtonInclinazione ||
                std::fabs(dc) > kPassoNewtonDeformazione)
                return false;
            t.c += dc;
            t.theta += dt;
        }
        return false;
    }

    // Halves [a, b], across which the direction turns by more than pi, down
    // to the piece where it passes the acting one continuously (true, a and
    // b its ends) or where it jumps (false).
    bool dividiSalto(double chi, Stato& a, double& ea, Stato& b, double& eb) {
        for (int v = 0; v < kMaxSuddivisioni; ++v) {
            Stato m = std::fabs(ea) < std::fabs(eb) ? a : b;
            m.theta = 0.5 * (a.theta + b.theta);
            double em = 0.0;
            if (!valutaDirezione(chi, m, em)) return false;
            const bool continuaA = ea * em <= 0.0 && std::fabs(ea - em) < pi;
            const bool continuaB = em * eb <= 0.0 && std::fabs(em - eb) < pi;
            if (continuaA) {
                b = m;
                eb = em;
                return true;
            }
            if (continuaB) {
                a = m;
                ea = em;
                return true;
            }
            // The jump lies on the side whose ends differ by more than pi.
            if (std::fabs(ea - em) >= pi) {
                b = m;
                eb = em;
            } else {
                a = m;
                ea = em;
            }
        }
        return false;
    }

    // The regula falsi on the inclination in [a, b], whose directions
    // bracket the acting one.
    bool falsiDirezione(double chi, Stato a, double ea, Stato b, double eb, Stato& s) {
        ForcellaFalsi f(a.theta, ea, b.theta, eb);
        for (int valutazioni = 0; valutazioni < kMaxValutazioniDirezione; ++valutazioni) {
            if (f.ampiezza() < kForcellaChiusaInclinazione) {
                // The direction jumps across the acting one here (a bar
                // reaching yield, or over the strips the strip count
                // changing with the depth): the chord of the two sides'
                // moments in the acting direction.
                const double t = ea / (ea - eb);
                if (!std::isfinite(t)) return false;
                s = std::fabs(ea) < std::fabs(eb) ? a : b;
                s.mx = a.mx + t * (b.mx - a.mx);
                s.my = a.my + t * (b.my - a.my);
                return true;
            }
            Stato t = std::fabs(ea) < std::fabs(eb) ? a : b;
            t.theta = f.prossimo();
            t.c = cSullaCorda(a, b, t.theta, t.c);
            double et = 0.0;
            if (!valutaDirezione(chi, t, et)) return false;
            if (std::fabs(et) < kTolleranzaDirezione) {
                s = t;
                return true;
            }
            stringi(f, t, t.theta, et, a, ea, b, eb, true);
        }
        return false;
    }

    // The plane of inclination t.theta in equilibrium (from t.c) and its
    // direction less the acting one.
    bool valutaDirezione(double chi, Stato& t, double& e) {
        return equilibrioN(t.theta, chi, t) && scartoDirezione(t, e);
    }

    // Largest of the bar strain over eps_yd and of the concrete strain over
    // -eps_c0 on the plane: 1 at first yield.
    double indiceSnervamento(double chi, const Stato& s) {
        posa(s.theta);
        const double epsC = -chi * yMax + s.c;
        double v = -epsC / c.leggeCls.epsC0;
        if (numFerri > 0 && c.leggeAcciaio.epsYd > 0.0)
            v = std::max(v, (-chi * yFerroMin + s.c) / c.leggeAcciaio.epsYd);
        return v;
    }

    PuntoMomCurv punto(double chi, const Stato& s) {
        posa(s.theta);
        PuntoMomCurv p;
        p.chi = chi;
        p.theta = s.theta;
        p.mx = s.mx;
        p.my = s.my;
        p.m = (s.mx - curva.mxA) * cosPhi + (s.my - curva.myA) * sinPhi;
        p.epsC = -chi * yMax + s.c;
        p.epsS = numFerri > 0 ? -chi * yFerroMin + s.c : 0.0;
        return p;
    }

    void posa(double theta) {
        if (theta == thetaPosata) return;
        // Under the parabola-rectangle law the outline is integrated exactly;
        // under another law over the strips of the resistance.
        const double cosTheta = std::cos(theta), sinTheta = std::sin(theta);
        if (esatta) {
            // In the tracer's own arrays: the calculation object stays as it is.
            c.ruotaPunti(cosTheta, sinTheta, contorno, ferri);
            poligono.prepara(contorno, ferri, c.areeSezione(), std::isfinite(theta) ? senso : std::nullopt);
            yMax = poligono.yMax;
            yFerroMin = poligono.yFerroMin;
            numFerri = poligono.numFerri();
        } else {
            c.ruotaGeometria(theta);
            yMax = c.sezione.yMax;
            yFerroMin = c.sezione.yFerroMin;
            numFerri = c.sezione.numFerri();
        }
        thetaPosata = theta;
        // The turn from the inclination to the principal axes.
        cosRot = cosPrincipale * cosTheta + sinPrincipale * sinTheta;
        sinRot = sinPrincipale * cosTheta - cosPrincipale * sinTheta;
    }
    void dimentica() { thetaPosata = std::numeric_limits<double>::quiet_NaN(); }

  private:
    // The resultant of the plane eps = -chi y' + e at inclination theta,
    // principal axes, with its dN/dc.
    bool resultante(double theta, double chi, double e, Stato& s) {
        posa(theta);
        const PianoDeformazione piano{-chi, e};
        const Risultante r = esatta ? poligono.integra(piano, c.leggeCls, c.leggeAcciaio, s.dn)
                                    : c.sezione.integra(piano, c.leggeCls, c.leggeAcciaio, s.dn);
        return conclusa(theta, e, r, s);
    }
    // The same with the tangent stiffness (over the strips only its dN/dc).
    bool resultante(double theta, double chi, double e, Stato& s, Rigidezza& k) {
        posa(theta);
        const PianoDeformazione piano{-chi, e};
        const Risultante r = esatta ? poligono.integra(piano, c.leggeCls, c.leggeAcciaio, k)
                                    : c.sezione.integra(piano, c.leggeCls, c.leggeAcciaio, k.e);
        s.dn = k.e;
        return conclusa(theta, e, r, s);
    }
    // The plane and its resultant into s, the moments turned to the principal axes.
    bool conclusa(double theta, double e, const Risultante& r, Stato& s) const {
        s.theta = theta;
        s.c = e;
        s.n = r.n;
        CalcSl::ruotaInverso(r.mx, r.my, cosRot, sinRot, s.mx, s.my);
        return std::isfinite(s.n) && std::isfinite(s.mx) && std::isfinite(s.my);
    }

    // The strain e at y' = 0 that gives the axial force, from s.c: its
    // resultant into s. N grows with e (both laws do not fall with the strain).
    bool equilibrioN(double theta, double chi, Stato& s) {
        Stato a;
        if (!resultante(theta, chi, s.c, a)) return false;
        double ga = a.n - curva.n;
        if (std::fabs(ga) < tolN) {
            s = a;
            return true;
        }
        // Newton steps on the tangent of the plane, else secant steps from
        // the slope of the last solution a little beyond the secant's root,
        // until the axial force is within the tolerance or bracketed; then
        // the regula falsi, with the Newton step where it falls inside the
        // bracket and at least halves the residual.
        double passo = newton(a, ga);
        if (!std::isfinite(passo))
            passo = pendenzaN > 0.0 ? -ga / pendenzaN * kOltre : (ga < 0.0 ? 1.0 : -1.0) * kPassoDeformazione;
        Stato b;
        double gb = ga;
        for (int espansioni = 0;; ++espansioni) {
            if (espansioni >= kMaxEspansioni) return false;
            const double e = a.c + passo;
            if (!std::isfinite(e) || std::fabs(e) > kDeformazioneMassima) return false;
            if (!resultante(theta, chi, e, b)) return false;
            gb = b.n - curva.n;
            ricordaPendenzaN(a.c, ga, b.c, gb);
            if (std::fabs(gb) < tolN) {
                s = b;
                return true;
            }
            if ((gb > 0.0) != (ga > 0.0)) break;
            const double k = (gb - ga) / (b.c - a.c);
            double secante = newton(b, gb);
            if (!std::isfinite(secante) || secante * passo <= 0.0) secante = -gb / k * kOltre;
            passo = std::isfinite(secante) && secante * passo > 0.0 ? std::min(std::fabs(secante), 4.0 * std::fabs(passo))
                                                                    : 2.0 * std::fabs(passo);
            passo = std::copysign(passo, ga < 0.0 ? 1.0 : -1.0);
            a = b;
            ga = gb;
        }
        if (saltoBarre(theta, chi, a, ga, b, gb, s)) return true;
        ForcellaFalsi f(a.c, ga, b.c, gb);
        Stato ultimo = b;
        double gUltimo = gb, gPrima = std::numeric_limits<double>::infinity();
        for (int valutazioni = 0; valutazioni < kMaxValutazioniN; ++valutazioni) {
            if (f.ampiezza() < kForcellaChiusa * std::max(1.0, std::fabs(f.xa))) {
                corda(theta, a, ga, b, gb, s);
                return true;
            }
            double e = f.prossimo();
            const double eNewton = ultimo.c + newton(ultimo, gUltimo);
            if (std::fabs(gUltimo) <= 0.5 * std::fabs(gPrima) && eNewton > std::min(f.xa, f.xb) &&
                eNewton < std::max(f.xa, f.xb))
                e = eNewton;
            Stato t;
            if (!resultante(theta, chi, e, t)) return false;
            const double gt = t.n - curva.n;
            if (std::fabs(gt) < tolN) {
                s = t;
                return true;
            }
            stringi(f, t, t.c, gt, a, ga, b, gb, false);
            gPrima = gUltimo;
            ultimo = t;
            gUltimo = gt;
        }
        return false;
    }

    // The Newton step on the strain from the plane x whose axial force is g
    // off the target; NaN without a tangent that grows.
    static double newton(const Stato& x, double g) {
        return x.dn > 0.0 && std::isfinite(x.dn) ? -g / x.dn : std::numeric_limits<double>::quiet_NaN();
    }

    // A jump of N across the target between a and b: the chord of its two sides.
    void corda(double theta, const Stato& a, double ga, const Stato& b, double gb, Stato& s) const {
        const double t = ga / (ga - gb);
        s.theta = theta;
        s.c = a.c;
        s.salto = true;
        s.n = curva.n;
        s.mx = a.mx + t * (b.mx - a.mx);
        s.my = a.my + t * (b.my - a.my);
    }

    // The bar law jumps where a bar reaches yield (the hardening term starts
    // there): each such strain inside the bracket [a, b] is tried from both
    // sides, and either the target lies on the jump (the chord, true) or the
    // bracket narrows to the side that holds it, free of that jump.
    bool saltoBarre(double theta, double chi, Stato& a, double& ga, Stato& b, double& gb, Stato& s) {
        const LeggeAcciaio& l = c.leggeAcciaio;
        if (l.incrudimento == 0.0 || !(l.epsYd > 0.0)) return false;
        for (std::size_t j = 0; j < numFerri; ++j)
            for (double segnoYd : {-1.0, 1.0}) {
                // The strain of bar j, -chi y + e, at +-eps_yd.
                const double e = segnoYd * l.epsYd + chi * (esatta ? ferri[j].y : c.ferriRuotati[j].y);
                const double da = std::min(a.c, b.c), fino = std::max(a.c, b.c);
                const double delta = kLatoSalto * std::max(std::fabs(e), l.epsYd);
                if (!(e - delta > da && e + delta < fino)) continue;
                Stato sotto, sopra;
                if (!resultante(theta, chi, e - delta, sotto) || !resultante(theta, chi, e + delta, sopra)) continue;
                const double gSotto = sotto.n - curva.n, gSopra = sopra.n - curva.n;
                if (gSotto < 0.0 && gSopra > 0.0) {
                    corda(theta, sotto, gSotto, sopra, gSopra, s);
                    return true;
                }
                // The side of the jump that holds the target replaces the end on the other side.
                const bool sopraLato = gSopra <= 0.0;
                const Stato& nuovo = sopraLato ? sopra : sotto;
                const double gNuovo = sopraLato ? gSopra : gSotto;
                if ((gNuovo > 0.0) == (ga > 0.0)) {
                    a = nuovo;
                    ga = gNuovo;
                } else {
                    b = nuovo;
                    gb = gNuovo;
                }
            }
        return false;
    }

    // The direction of the resisting moment from the axis point less the acting one.
    bool scartoDirezione(const Stato& s, double& e) const {
        const double a = s.mx - curva.mxA, b = s.my - curva.myA;
        if (!(a * a + b * b > mSenzaDirezione * mSenzaDirezione)) return false;
        // The moment's components along the acting direction and across it.
        e = angolo(b * cosPhi - a * sinPhi, a * cosPhi + b * sinPhi);
        return std::isfinite(e);
    }

    // The end of the bracket on the side of g (at x, on the inclination or
    // on the strain) becomes t; the slope from the other end is remembered.
    void stringi(ForcellaFalsi& f, const Stato& t, double x, double g, Stato& a, double& ga, Stato& b, double& gb,
                 bool suInclinazione) {
        const bool latoA = f.aggiorna(x, g);
        const Stato& altro = latoA ? b : a;
        const double gAltro = latoA ? gb : ga;
        if (suInclinazione)
            ricordaPendenzaDirezione(altro.theta, gAltro, x, g);
        else
            ricordaPendenzaN(altro.c, gAltro, x, g);
        (latoA ? a : b) = t;
        (latoA ? ga : gb) = g;
    }

    void ricordaPendenzaN(double x0, double g0, double x1, double g1) {
        const double k = (g1 - g0) / (x1 - x0);
        if (std::isfinite(k) && k > 0.0) pendenzaN = k;
    }
    // The strain at y' = 0 of the plane in equilibrium changes with the
    // inclination about as between two such planes: the start of the next.
    void ricordaPendenzaC(const Stato& a, const Stato& b) {
        const double k = (b.c - a.c) / (b.theta - a.theta);
        if (std::isfinite(k)) pendenzaC = k;
    }
    static double cSullaCorda(const Stato& a, const Stato& b, double theta, double altrimenti) {
        const double c = a.c + (b.c - a.c) * ((theta - a.theta) / (b.theta - a.theta));
        return std::isfinite(c) ? c : altrimenti;
    }
    void ricordaPendenzaDirezione(double x0, double e0, double x1, double e1) {
        const double k = (e1 - e0) / (x1 - x0);
        if (std::isfinite(k) && std::fabs(k) > kPendenzaDirezioneMinima) pendenzaDirezione = k;
    }

    CalcSl& c;
    const CurvaMomCurv& curva;
    double pendenzaN = 0.0;          // dN / de of the last solution
    double pendenzaDirezione = 1.0;  // d(direction) / d(inclination) of the last solution
    double pendenzaC = 0.0;          // dc / d(inclination) in equilibrium, of the last solution
    double tolN;
    double mSenzaDirezione;
    double thetaPosata = std::numeric_limits<double>::quiet_NaN();
    const bool esatta;
    // Under the parabola-rectangle law: the outline and the bars turned by
    // the inclination laid out, and the outline's bands.
    const double cosPrincipale, sinPrincipale;
    std::vector<PuntoSez>& contorno;
    std::vector<PuntoSez>& ferri;
    SezionePoligono& poligono;
    const double cosPhi, sinPhi;  // of the acting moment's direction
    // The outline's sense at every inclination, when its area decides it.
    const std::optional<bool> senso;
    // Of the inclination laid out: the outline's top, the lowest bar, the bars.
    double yMax = 0.0, yFerroMin = 0.0;
    std::size_t numFerri = 0;
    // cos and sin of the turn from the inclination laid out to the principal axes.
    double cosRot = 1.0, sinRot = 0.0;
};

// Denser near the end (t in [0, 1] to [0, 1]).
double versoFine(double t) {
    return 1.0 - (1.0 - t) * (1.0 - t);
}

}  // namespace

double CurvaMomCurv::duttilita() const {
    if (snervamento < 0 || ultimo < 0) return 0.0;
    const double chiY = punti[static_cast<std::size_t>(snervamento)].chi;
    return chiY > 0.0 ? punti[static_cast<std::size_t>(ultimo)].chi / chiY : 0.0;
}

std::vector<double> curvatureCurva(double chiY, double chiU, int passi1, int passi2) {
    std::vector<double> chi;
    passi1 = std::max(passi1, 1);
    passi2 = std::max(passi2, 1);
    chi.reserve(static_cast<std::size_t>(passi1) + static_cast<std::size_t>(passi2) + 1);
    if (!(chiY > 0.0) || !(chiY < chiU)) {
        const int n = passi1 + passi2;
        for (int j = 0; j <= n; ++j) {
            const double t = static_cast<double>(j) / n;
            chi.push_back(j == n ? chiU : chiU * t * t);
        }
        return chi;
    }
    for (int j = 0; j <= passi1; ++j)
        chi.push_back(j == passi1 ? chiY : chiY * versoFine(static_cast<double>(j) / passi1));
    for (int j = 1; j <= passi2; ++j) {
        const double t = static_cast<double>(j) / passi2;
        chi.push_back(j == passi2 ? chiU : chiY + (chiU - chiY) * t * t);
    }
    return chi;
}

int CalcSl::curvaMomCurv(int i, CurvaMomCurv& curva) {
    UltimoMomCurv u;
    if (!ultimoMomCurv(i, curva, u)) return 0;
    return tracciaMomCurv(u, curva);
}

bool CalcSl::ultimoMomCurv(int i, CurvaMomCurv& curva, UltimoMomCurv& u) {
    curva = CurvaMomCurv{};
    RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(i);
    curva.n = sollSlu->n[k];
    if (curva.n < r.nLimite || curva.n > nrt) {
        curva.esito = EsitoCurva::OltreLimiteAssiale;
        return false;
    }
    // The ultimate point: the verification's constant-N resistance.
    double thetaU = 0.0;
    std::uint8_t trovato = 0;
    verificaDominio(i, thetaU, trovato);
    curva.mxS = mxAgg;
    curva.myS = myAgg;
    curva.mxA = mxA;
    curva.myA = myA;
    if (r.tipoVerificaComb[k] == kVerificaAssiale) {
        curva.esito = EsitoCurva::SenzaMomento;
        return false;
    }
    if (trovato == 0) {
        curva.esito = EsitoCurva::SenzaResistenza;
        return false;
    }
    curva.phi = angoloVettore(mxAgg - mxA, myAgg - myA);
    const double chiU = std::fabs(piano.k);
    if (!(chiU > 0.0)) {
        // The resistance is the uniform plane of the section's axial limit: no bending before it.
        curva.esito = EsitoCurva::OltreLimiteAssiale;
        return false;
    }
    u.thetaU = thetaU;
    u.chiU = chiU;
    u.cU = piano.c;
    u.nU = nRes;
    u.mxU = mxRes;
    u.myU = myRes;
    u.scalaN = std::max(std::fabs(nC), std::fabs(nT));
    u.scalaM = std::max(std::hypot(mxRes - mxA, myRes - myA), 1.0);
    return true;
}

int CalcSl::tracciaMomCurv(const UltimoMomCurv& u, CurvaMomCurv& curva) {
    const double thetaU = u.thetaU, chiU = u.chiU;
    Tracciatore t(*this, curva, u.scalaN, u.scalaM);
    t.dimentica();
    Stato ultimo;
    ultimo.theta = thetaU;
    ultimo.c = u.cU;
    ultimo.n = u.nU;
    ultimo.mx = u.mxU;
    ultimo.my = u.myU;

    // First march: where the yield index crosses 1.
    Stato s = ultimo;
    s.c = 0.0;
    double chiA = 0.0, yA = 0.0, chiB = chiU, yB = 0.0;
    bool saltoB = false;
    Stato sA;
    bool interrotta = false;
    double chiRotto = 0.0;
    if (!t.risolvi(0.0, s)) {
        curva.esito = EsitoCurva::Interrotta;
        curva.chiInterruzione = 0.0;
        return 1;
    }
    s.theta = thetaU;
    const Stato s0 = s;
    sA = s;
    yA = t.indiceSnervamento(0.0, s);
    bool snervato = yA >= 1.0;
    Stato sPrec = s;
    for (int j = 1; j < kPassiRicercaSnervamento && !snervato; ++j) {
        const double chi = chiU * j / kPassiRicercaSnervamento;
        // From the third step the strain and the inclination start on the
        // line through the last two planes.
        const Stato marcia = s;
        if (j > 2 && !s.salto && !sPrec.salto) {
            s.c += s.c - sPrec.c;
            s.theta += s.theta - sPrec.theta;
        }
        sPrec = marcia;
        if (!t.risolvi(chi, s)) {
            interrotta = true;
            chiRotto = chi;
            break;
        }
        // A plane on the jump of a bar reaching yield counts as yielded.
        const double y = s.salto ? std::max(t.indiceSnervamento(chi, s), 1.0) : t.indiceSnervamento(chi, s);
        if (y >= 1.0) {
            chiB = chi;
            yB = y;
            saltoB = s.salto;
            snervato = true;
            break;
        }
        chiA = chi;
        yA = y;
        sA = s;
    }
    if (!snervato && !interrotta) {
        yB = t.indiceSnervamento(chiU, ultimo);
        snervato = yB >= 1.0;
    }
    // The yield curvature by the regula falsi on the index; the point is the
    // last plane on the elastic side.
    double chiY = 0.0;
    Stato sY = sA;
    if (snervato && yA < 1.0) {
        ForcellaFalsi f(chiA, yA - 1.0, chiB, yB - 1.0);
        chiY = chiA;
        // A bar reaching yield can hold the plane on the jump of its law over
        // a stretch of curvatures: there the index says only "yielded", and
        // the chord to such an end creeps towards the elastic side. The root
        // is then where the elastic branch reaches yield: the secant of its
        // last two planes, or the middle of the bracket when that falls
        // outside it.
        bool fineSulSalto = saltoB;
        double chiE0 = std::numeric_limits<double>::quiet_NaN(), yE0 = 0.0, chiE1 = chiA, yE1 = yA - 1.0;
        for (int v = 0; v < kMaxValutazioniSnervamento; ++v) {
            if (f.ampiezza() < kTolleranzaSnervamento * chiU) break;
            double chi = f.prossimo();
            if (fineSulSalto) {
                const double secante = chiE1 - yE1 * (chiE1 - chiE0) / (yE1 - yE0);
                const double basso = std::min(f.xa, f.xb), alto = std::max(f.xa, f.xb);
                chi = std::isfinite(secante) && secante > basso && secante < alto ? secante : 0.5 * (basso + alto);
            }
            Stato p = sY;
            if (!t.risolvi(chi, p)) break;
            double y = t.indiceSnervamento(chi, p) - 1.0;
            if (!std::isfinite(y)) break;
            // A plane on the jump of a bar reaching yield is past the elastic side.
            if (p.salto) {
                y = std::max(y, kTolleranzaSnervamento);
                fineSulSalto = true;
            }
            f.aggiorna(chi, y);
            if (y < 0.0) {
                chiE0 = chiE1;
                yE0 = yE1;
                chiE1 = chi;
                yE1 = y;
                chiY = chi;
                sY = p;
                if (y > -kTolleranzaSnervamento) break;
            }
        }
    }

    // The curve.
    const std::vector<double> chis =
        curvatureCurva(snervato ? chiY : 0.0, chiU, kPassiPrimaSnervamento, kPassiDopoSnervamento);
    s.theta = thetaU;
    s.c = 0.0;
    curva.punti.reserve(chis.size());
    // The two planes before s, for the start of the next curvature on the
    // parabola through the last three, or the line through the last two
    // (when they bend and none lies on a jump).
    Stato prec, prec2;
    double chiPrec = 0.0, chiPrec2 = 0.0, chiS = 0.0;
    for (std::size_t j = 0; j < chis.size(); ++j) {
        const double chi = chis[j];
        if (j + 1 == chis.size()) {
            t.dimentica();
            curva.punti.push_back(t.punto(chiU, ultimo));
            curva.ultimo = static_cast<int>(j);
            break;
        }
        if (interrotta && chi >= chiRotto) {
            curva.esito = EsitoCurva::Interrotta;
            curva.chiInterruzione = chiRotto;
            break;
        }
        Stato p = j > 0 ? s : s0;
        if (j > 2 && chiPrec2 > 0.0 && chiPrec > chiPrec2 && chiS > chiPrec && !s.salto && !prec.salto && !prec2.salto) {
            const double x0 = chiPrec2, x1 = chiPrec, x2 = chiS;
            const double l0 = (chi - x1) * (chi - x2) / ((x0 - x1) * (x0 - x2));
            const double l1 = (chi - x0) * (chi - x2) / ((x1 - x0) * (x1 - x2));
            const double l2 = (chi - x0) * (chi - x1) / ((x2 - x0) * (x2 - x1));
            p.c = l0 * prec2.c + l1 * prec.c + l2 * s.c;
            p.theta = l0 * prec2.theta + l1 * prec.theta + l2 * s.theta;
        } else if (j > 1 && chiPrec > 0.0 && chiS > chiPrec && !s.salto && !prec.salto) {
            const double r = (chi - chiS) / (chiS - chiPrec);
            p.c = s.c + r * (s.c - prec.c);
            p.theta = s.theta + r * (s.theta - prec.theta);
        }
        if (snervato && chiY > 0.0 && chi == chiY) {
            p = sY;
        } else if (!t.risolvi(chi, p)) {
            curva.esito = EsitoCurva::Interrotta;
            curva.chiInterruzione = chi;
            break;
        }
        if (j == 0) p.theta = thetaU;
        curva.punti.push_back(t.punto(chi, p));
        if (snervato && curva.snervamento < 0 && (chi == chiY || (chiY == 0.0 && j == 0))) {
            curva.snervamento = static_cast<int>(j);
            const PuntoMomCurv& q = curva.punti.back();
            curva.snervamentoAcciaio = numFerri != nullptr && *numFerri > 0 && leggeAcciaio.epsYd > 0.0 &&
                                       q.epsS / leggeAcciaio.epsYd >= -q.epsC / leggeCls.epsC0;
        }
        prec2 = prec;
        chiPrec2 = chiPrec;
        prec = s;
        chiPrec = chiS;
        s = p;
        chiS = chi;
    }
    if (curva.ultimo >= 0) {
        curva.esito = EsitoCurva::Completa;
        if (snervato && curva.snervamento < 0) curva.snervamento = curva.ultimo;
    }
    return 1;
}

void CalcSl::curveMomCurv(std::vector<CurvaMomCurv>& curve, std::size_t fili) {
    const auto n = static_cast<std::size_t>(std::max(sollSlu->numComb, 0));
    curve.assign(n, CurvaMomCurv{});
    const auto quantiFili = [fili](std::size_t lavori) {
        if (fili > 0) return std::clamp(fili, std::size_t{1}, std::max(lavori, std::size_t{1}));
        return std::clamp(lavori / kCurvePerFilo, std::size_t{1},
                          std::min<std::size_t>(processoriDisponibili(), kMaxFili));
    };
    // The ultimate points: the search changes the object it runs on, so a
    // thread of its own searches on a working copy (made on that thread);
    // one thread alone searches on this object.
    std::vector<UltimoMomCurv> ultimi(n);
    std::vector<std::uint8_t> conCurva(n, 0);
    const std::size_t filiUltimi = quantiFili(n);
    const CalcSl& originale = *this;
    suFili(filiUltimi, n, [&](std::atomic<std::size_t>& prossima) {
        std::unique_ptr<CalcSl> copia;
        if (filiUltimi > 1) copia.reset(new CalcSl(originale));
        CalcSl& c = copia ? *copia : *this;
        for (std::size_t k = prossima++; k < n; k = prossima++)
            conCurva[k] = c.ultimoMomCurv(static_cast<int>(k), curve[k], ultimi[k]) ? 1 : 0;
    });
    std::vector<std::size_t> daTracciare;
    for (std::size_t k = 0; k < n; ++k)
        if (conCurva[k] != 0) daTracciare.push_back(k);
    // Each curve's points are allocated here, one piece after the other of
    // one block made ready at once, not by the threads: thousands of arrays
    // of a few kilobytes asked for by the tracers while the heap held the
    // pieces of an earlier set cost up to a quarter of the whole calculation
    // on one core, and asked for one by one from fresh memory, a page fault
    // each page (about an eighth).
    const auto puntiCurva = static_cast<std::size_t>(kPassiPrimaSnervamento + kPassiDopoSnervamento + 1);
    const auto blocco = std::make_shared<BloccoMemoria>(daTracciare.size() * puntiCurva * sizeof(PuntoMomCurv));
    for (std::size_t k : daTracciare) {
        curve[k].punti = PuntiCurva(AllocatoreBlocco<PuntoMomCurv>(blocco));
        curve[k].punti.reserve(puntiCurva);
    }
    // Then the curves; under another law each lays its strips in this
    // object, so one after the other.
    const std::size_t filiCurve = SezionePoligono::esatta(leggeCls) ? quantiFili(daTracciare.size()) : 1;
    suFili(filiCurve, daTracciare.size(), [&](std::atomic<std::size_t>& prossima) {
        for (std::size_t j = prossima++; j < daTracciare.size(); j = prossima++)
            tracciaMomCurv(ultimi[daTracciare[j]], curve[daTracciare[j]]);
    });
}
