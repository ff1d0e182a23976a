// Transverse reinforcement of the flanged shapes (tee, I, channel, angle), of
// the V and of the inverted tee: the polygons each stirrup and tie row runs
// on, and the order in which their details are laid.

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawings/DisSez.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "model/Copriferro.h"
#include "model/FormaSez.h"
#include "model/RetteSezione.h"

namespace {


// Where the line through a and b crosses the line through c and d.
bool incrocio(PuntoSez a, PuntoSez b, PuntoSez c, PuntoSez d, PuntoSez& x) {
    return incrocioRette(rettaPerDuePunti(a, b), rettaPerDuePunti(c, d), x) == 1;
}

PuntoSez piu(PuntoSez a, double k, PuntoSez u) { return {a.x + k * u.x, a.y + k * u.y}; }

PoligonoTrasversale poligono(std::initializer_list<PuntoSez> punti, int gancio) {
    PoligonoTrasversale q;
    q.gancio = gancio;
    for (const PuntoSez& p : punti) q.p[std::size_t(q.n++)] = p;
    q.p[std::size_t(q.n)] = q.p[0];
    return q;
}

// Vertex count (closing repeat included) of each inverted-tee sub-type.
constexpr int kVerticiTRovescia[14] = {7, 5, 6, 5, 6, 5, 5, 9, 9, 7, 7, 7, 7, 5};

bool verticiTRovescia(const FormaSez& f) {
    return f.tipoForma == TipoForma::TRovescia && f.sottoTipo >= 0 && f.sottoTipo <= 13 &&
           f.numVertici == kVerticiTRovescia[f.sottoTipo];
}

}  // namespace

bool poligoniFlangiati(const FormaSez& f, PoligoniFlangiati& out) {
    const auto& V = f.vertici;
    PuntoSez a, b, c, d;
    out = PoligoniFlangiati{};
    switch (f.tipoForma) {
        case TipoForma::SezT:
            if (f.numVertici != 9 || !incrocio(V[0], V[1], V[3], V[4], a) || !incrocio(V[7], V[6], V[3], V[4], b))
                return false;
            out.anima = poligono({V[0], a, b, V[7]}, 2);
            out.ala1 = poligono({V[2], V[3], V[4], V[5]}, 2);
            return true;
        case TipoForma::SezI:
            if (f.numVertici != 13 || !incrocio(V[2], V[3], V[0], V[11], a) || !incrocio(V[2], V[3], V[5], V[6], b) ||
                !incrocio(V[8], V[9], V[5], V[6], c) || !incrocio(V[8], V[9], V[0], V[11], d))
                return false;
            out.anima = poligono({a, b, c, d}, 2);
            out.ala1 = poligono({V[4], V[5], V[6], V[7]}, 2);
            out.ala2 = poligono({V[0], V[1], V[10], V[11]}, 2);
            return true;
        case TipoForma::SezC:
            if (f.numVertici != 9 || !incrocio(V[1], V[2], V[4], V[5], a) || !incrocio(V[7], V[0], V[4], V[5], b) ||
                !incrocio(V[3], V[4], V[0], V[1], c) || !incrocio(V[5], V[6], V[0], V[1], d))
                return false;
            out.anima = poligono({V[0], V[1], a, b}, 2);
            out.ala1 = poligono({c, V[1], V[2], V[3]}, 1);
            out.ala2 = poligono({V[0], d, V[6], V[7]}, 1);
            return true;
        case TipoForma::SezL:
            if (f.numVertici != 7 || !incrocio(V[2], V[3], V[5], V[0], a) || !incrocio(V[0], V[1], V[3], V[4], b))
                return false;
            out.anima = poligono({V[0], V[1], V[2], a}, 2);
            out.ala1 = poligono({V[0], b, V[4], V[5]}, 2);
            return true;
        default:
            return false;
    }
}

EsitoAnima animaTRovescia(const FormaSez& f, double c, PoligonoTrasversale& anima) {
    if (!verticiTRovescia(f)) return EsitoAnima::NonDefinita;
    const auto& V = f.vertici;
    const double L = f.baseSup, R = f.baseInf;
    PuntoSez a, b;
    switch (f.sottoTipo) {
        case 7:
        case 8:
            if (!incrocio(V[0], V[7], V[2], V[3], a) || !incrocio(V[0], V[7], V[5], V[4], b))
                return EsitoAnima::NonDefinita;
            anima = poligono({a, V[3], V[4], b}, 2);
            return EsitoAnima::Valida;
        case 9:
        case 10:
            if (!incrocio(V[3], V[2], V[0], V[5], a)) return EsitoAnima::NonDefinita;
            anima = poligono({V[0], V[1], V[2], a}, 2);
            return EsitoAnima::Valida;
        case 11:
        case 12:
            if (!incrocio(V[3], V[2], V[0], V[5], a)) return EsitoAnima::NonDefinita;
            anima = poligono({a, V[3], V[4], V[5]}, 2);
            return EsitoAnima::Valida;
        case 6:
        case 13:
            anima = poligono({V[0], V[1], V[2], V[3]}, 2);
            return EsitoAnima::Valida;
        default:
            break;
    }
    // Sub-types 0 to 5: no web stands above the foot; the strip follows the
    // outline's top side, widened over a haunch.
    const int st = f.sottoTipo;
    const PuntoSez t1 = (st == 0 || st == 4) ? V[2] : V[1];
    const PuntoSez t2 = (st == 0 || st == 4) ? V[3] : V[2];
    const double dx = t2.x - t1.x, dy = t2.y - t1.y;
    if (dx == 0.0 && dy == 0.0) return EsitoAnima::LatoNullo;
    const double ang = std::atan2(dy, dx);
    const PuntoSez u{std::cos(ang), std::sin(ang)};
    const double d = c + 0.6;
    switch (st) {
        case 0:
            anima = poligono({piu(V[0], L - d + 1.0, u), piu(V[2], -(d - 1.0), u), piu(V[3], d - 1.0, u),
                              piu(V[5], -(R - d + 1.0), u)},
                             2);
            break;
        case 4:
            anima = poligono({piu(V[0], L - d + 1.0, u), piu(V[2], -(d - 1.0), u), V[3], V[4]}, 2);
            break;
        case 2:
            anima = poligono({V[0], V[1], piu(V[2], 3.0, u), piu(V[4], -(R - 3.0), u)}, 2);
            break;
        case 1:
            anima = poligono({piu(V[0], L, u), piu(V[1], L, u), piu(V[2], -R, u), piu(V[3], -R, u)}, 2);
            break;
        case 3:
            anima = poligono({V[0], V[1], piu(V[2], -R, u), piu(V[3], -R, u)}, 2);
            break;
        default:  // 5
            anima = poligono({piu(V[0], L, u), piu(V[1], L, u), V[2], V[3]}, 2);
            break;
    }
    return EsitoAnima::Valida;
}

bool piedeTRovescia(const FormaSez& f, double c, PoligonoTrasversale& piede) {
    if (!verticiTRovescia(f)) return false;
    const auto& V = f.vertici;
    // The top side moved into the section down to the haunches' upper ends.
    const auto sottoIlLato = [&](PuntoSez p1, PuntoSez p2, PuntoSez q1, PuntoSez q2, PuntoSez& x) {
        const double d = (f.altezza - f.spessore) - f.spessore2;
        PuntoSez m1, m2;
        return segmentoParallelo(d, p1.x, p1.y, p2.x, p2.y, m1.x, m1.y, m2.x, m2.y) == 1 && incrocio(q1, q2, m1, m2, x);
    };
    PuntoSez x;
    switch (f.sottoTipo) {
        case 7:
            piede = poligono({V[2], V[5], V[6], V[7], V[0], V[1]}, 1);
            if (std::fabs(V[2].x - V[3].x) < 0.01) {
                piede.p[0].x += c;
                piede.p[6] = piede.p[0];
                piede.p[1].x -= c;
            }
            return true;
        case 8:
            piede = poligono({V[0], V[1], V[6], V[7]}, 1);
            return true;
        case 9:
            if (!sottoIlLato(V[1], V[2], V[0], V[1], x)) return false;
            piede = poligono({V[0], x, V[3], V[4], V[5]}, 1);
            if (std::fabs(V[0].x - V[1].x) < 0.01) piede.p[2].x -= c;
            return true;
        case 10:
            if (!incrocio(V[0], V[1], V[3], V[4], x)) return false;
            piede = poligono({V[0], x, V[4], V[5]}, 1);
            return true;
        case 11:
            if (!sottoIlLato(V[3], V[4], V[4], V[5], x)) return false;
            piede = poligono({V[1], V[2], x, V[5], V[0]}, 2);
            if (std::fabs(V[2].x - V[3].x) < 0.01) piede.p[1].x += c;
            return true;
        case 12:
            if (!incrocio(V[1], V[2], V[5], V[4], x)) return false;
            piede = poligono({V[0], V[1], x, V[5]}, 2);
            return true;
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // The whole outline is the foot.
            piede = PoligonoTrasversale{};
            piede.n = f.numVertici - 1;
            for (int i = 0; i < f.numVertici; ++i) piede.p[std::size_t(i)] = V[std::size_t(i)];
            return true;
        default:  // 6, 13: a plain rectangle, no foot
            return false;
    }
}

bool copriferroSezV(const FormaSez& f, double d, std::array<PuntoSez, 7>& c) {
    if (f.tipoForma != TipoForma::SezV || f.numVertici != 7) return false;
    std::vector<PuntoSez> q;
    int m = 0;
    if (calcCopriferro(f.tipoForma, d, f.numVertici, f.numLati, std::span<const PuntoSez>(f.vertici.data(), 7), m,
                       q) != 1 ||
        m != 6 || q.size() < 6)
        return false;
    // The routine gives the corner of vertex k + 1 at place k: turn it by one.
    c[0] = q[5];
    for (int k = 1; k < 6; ++k) c[std::size_t(k)] = q[std::size_t(k - 1)];
    c[6] = c[0];
    return true;
}

// ------------------------------------------------------------ flanged shapes

void DisSez::disponiFlangiata(Posa& s) {
    PoligoniFlangiati pf;
    if (!poligoniFlangiati(*forma, pf)) {
        segnalaErrore(0, "%s", caricaStringa(kChiaveContornoNonValido).c_str());
        return;
    }
    const int tipo = forma->tipoForma;
    const double b = forma->base, H = forma->altezza, smin = spessMinStaffe;
    // Below a web of 1 cm the tee's flange is the whole section.
    const bool anima = tipo != TipoForma::SezT || H > forma->spessore + 1.0;
    if (anima && b >= smin && H >= smin && (nStaffeBase > 0 || nStaffeAlt > 0)) {
        // The web's stirrups of a tee and an I may stop in the flanges (their
        // ends p1-p2 at the top, p3-p0 at the bottom) short of the bars there.
        if (tipo == TipoForma::SezT)
            serieStaffeAnima(s, pf.anima.p.data(), 0.0, forma->spessore);
        else if (tipo == TipoForma::SezI)
            serieStaffeAnima(s, pf.anima.p.data(), forma->spessore2, forma->spessore);
        else
            serieStaffe(s, pf.anima.p.data(), nStaffeBase, nStaffeAlt, 0);
    }
    const bool ali = nStaffeLargAli > 0 || nStaffeSpesAli > 0;
    switch (tipo) {
        case TipoForma::SezT:
            if (ali && forma->spessore >= smin) staffaSingola(s, pf.ala1, 2, false, 3.5);
            break;
        case TipoForma::SezI:
            if (ali && forma->spessore >= smin) staffaSingola(s, pf.ala1, 2, true, 3.0);
            if (ali && forma->spessore2 >= smin) staffaSingola(s, pf.ala2, 3, false, 4.5);
            break;
        case TipoForma::SezC:
            if (ali && forma->spessore2 >= smin) {
                // The two flanges are laid from the same X and share one mark of two pieces.
                const double X = s.X;
                const double superiore = posaStaffa(s, pf.ala1.n, pf.ala1.p.data(), pf.ala1.gancio);
                s.X = X;
                const double L = posaStaffa(s, pf.ala2.n, pf.ala2.p.data(), pf.ala2.gancio);
                if (superiore >= 0.0 && L >= 0.0) marcaStaffa(s, 2, 2, L, s.dettaglio.ymin - 6 * altezzaTesto);
            }
            break;
        default:  // angle: a stirrup series along the horizontal leg
            if (ali && forma->baseInf >= smin && forma->spessore2 >= smin)
                serieStaffe(s, pf.ala1.p.data(), nStaffeLargAli, nStaffeSpesAli, 2);
            break;
    }
    if (!anima) return;
    const bool angolare = tipo == TipoForma::SezL;
    serieLegature(s, pf.anima.p.data(), nSpillBase, nSpillAlt, distSpillBase, distSpillAlt, 0, angolare);
    if (angolare)
        serieLegature(s, pf.ala1.p.data(), nSpillLargAli, nSpillSpesAli, distSpillLargAli, distSpillSpesAli, 2);
}

// ------------------------------------------------------------ V

void DisSez::disponiSezV(Posa& s) {
    const FormaSez& f = *forma;
    std::array<PuntoSez, 7> C;
    if (f.numVertici != 7 || !copriferroSezV(f, copriferro + 0.6, C)) {
        segnalaErrore(0, "%s", caricaStringa(kChiaveContornoNonValido).c_str());
        return;
    }
    const PuntoSez* V = f.vertici.data();
    const double h = altezzaTesto;
    // Both flanges must take a stirrup, as the shear check counts its legs only then.
    if (f.base >= spessMinStaffe && f.spessore2 >= spessMinStaffe &&
        (nStaffeBase > 0 || nStaffeAlt > 0 || nStaffeLargAli > 0 || nStaffeSpesAli > 0))
        staffaSingola(s, 6, V, 2, 0, true, 3.5);

    // A row of ties along the inner face of each flange, each tie across the flange.
    struct Fila {
        PuntoSez da, a;
        double lunghezza;
        bool sotto;
        int marca;
    };
    const Fila sinistra{C[2], C[3], distanza2D(C[1].x, C[1].y, C[2].x, C[2].y), false, 2};
    const Fila destra{C[3], C[4], distanza2D(C[4].x, C[4].y, C[5].x, C[5].y), true, 3};
    // Measuring calls (registra false) draw nothing and record nothing.
    const auto fila = [&](const Fila& r, double X, Ingombro& b, bool accumula, bool registra, bool aggiorna) {
        int n = 0;
        const double L = disegnaSpilliTraPunti(s.x0, s.y0, 6, V, r.da.x, r.da.y, r.a.x, r.a.y, r.lunghezza, X,
                                               nSpillLargAli, distSpillLargAli, &b.xmin, &b.xmax, &b.ymin, &b.ymax, accumula,
                                               registra && s.disegna, aggiorna, n, r.sotto);
        if (registra && n > 0 && L > 0.0) {
            distinta.pezziLegature[std::size_t(r.marca)] = n;
            distinta.lunghezzaLegature[std::size_t(r.marca)] = L;
        }
    };
    Ingombro& box = s.dettaglio;
    box.svuota();
    // Both rows follow the flanges' rule.
    regolaBase = 2;
    coppieTraPunti.clear();
    fila(sinistra, s.X, box, true, false, true);
    const bool misurata = box.xmin <= box.xmax;
    const double xs = misurata ? box.xmax : s.X;
    if (!misurata) {
        // No tie on the left flange: the right row alone places the details.
        fila(destra, s.X, box, false, false, true);
    }
    if (box.xmin <= box.xmax) s.X = s.X + (s.X - box.xmin) + 4 * h;
    Ingombro estremi{*s.xmin, *s.xmax, *s.ymin, *s.ymax};
    // The drawn rows: a tie on the bars of one before it, in either row, is left out.
    coppieTraPunti.clear();
    fila(sinistra, s.X, estremi, false, true, s.aggiornaIngombro);
    fila(destra, s.X, estremi, true, true, s.aggiornaIngombro);
    *s.xmin = estremi.xmin;
    *s.xmax = estremi.xmax;
    *s.ymin = estremi.ymin;
    *s.ymax = estremi.ymax;

    // The pin's detail right of both rows' details and labels (the right
    // row's may reach past the left row's, and its label, under its detail,
    // lay on the pin's lengths).
    const double dopoLeFile = s.aggiornaIngombro ? std::max(xs, estremi.xmax) : xs;
    if (nSpillLargAli != 0 || (distSpillLargAli != 0.0 && metodoLegature == 1)) spilloneSezV(s, dopoLeFile);
}

void DisSez::spilloneSezV(Posa& s, double xs) {
    const FormaSez& f = *forma;
    const PuntoSez* V = f.vertici.data();
    const int iA = ferroVicino(V[3].x, V[3].y, -1);
    const int iB = ferroVicino(V[0].x, V[0].y, -1);
    // A pin needs two bars apart: without bars, or with one bar nearest to
    // both ends, there is nothing to join, and nothing goes to the schedule.
    if (iA < 0 || iB < 0 || (posFerri[iA].x == posFerri[iB].x && posFerri[iA].y == posFerri[iB].y)) {
        spilloneDegenere = true;
        return;
    }
    const std::pair<int, int> coppia = std::minmax(iA, iB);
    if (std::find(coppieTraPunti.begin(), coppieTraPunti.end(), coppia) != coppieTraPunti.end()) {
        spilloneSuLegatura = true;
        return;
    }
    double ax = V[3].x, ay = V[3].y, bx = V[0].x, by = V[0].y;
    const int dA = int(std::trunc(estremoSuFerro(ax, ay, iA)));
    const int dB = int(std::trunc(estremoSuFerro(bx, by, iB)));
    const double h = altezzaTesto;
    Ingombro& box = s.dettaglio;
    box.svuota();
    if (disegnaStaffe) disegnaSpillone_(s.x0, s.y0, 6, V, ax, ay, bx, by, dA, dB, &box.xmin, &box.xmax, &box.ymin,
                                        &box.ymax, false, s.disegna);
    // The detail has its own box: the drawing's extents only grow by it.
    Ingombro dettaglio;
    const double L = disegnaSpillone_(xs + 10 * h, s.y0, 6, V, ax, ay, bx, by, dA, dB, &dettaglio.xmin,
                                      &dettaglio.xmax, &dettaglio.ymin, &dettaglio.ymax, true, s.disegna);
    if (L < 0.0) return;
    if (s.aggiornaIngombro) {
        s.allargaEstremi(dettaglio.xmin, dettaglio.ymin);
        s.allargaEstremi(dettaglio.xmax, dettaglio.ymax);
    }
    const double xe = (dettaglio.xmin + dettaglio.xmax) / 2, ye = dettaglio.ymax + 3.5 * h;
    etichettaLegatura(true, s.disegna, xe, ye, 1, L);
    if (s.aggiornaIngombro) s.allargaEstremi(xe, ye);
    distinta.pezziLegature[1] = 1;
    distinta.lunghezzaLegature[1] = L;
}

// ------------------------------------------------------------ inverted tee

void DisSez::disponiTRovescia(Posa& s) {
    const FormaSez& f = *forma;
    const int st = f.sottoTipo;
    if (st < 0 || st > 13) return;
    if (!verticiTRovescia(f)) {
        segnalaErrore(0, "%s", caricaStringa(kChiaveContornoNonValido).c_str());
        return;
    }
    const double b = f.base, H = f.altezza, smin = spessMinStaffe;
    const auto piede = [&] {
        if (nStaffeLargAli <= 0 && nStaffeSpesAli <= 0) return;
        if (st >= 7 ? smin > f.spessore : smin > H) return;
        PoligonoTrasversale p;
        if (!piedeTRovescia(f, copriferro, p)) {
            segnalaErrore(0, "%s", caricaStringa(kChiaveContornoNonValido).c_str());
            return;
        }
        staffaSingola(s, p, 2, true, st == 7 ? 4.0 : 3.5);
    };
    if (st <= 5) piede();
    PoligonoTrasversale anima;
    const EsitoAnima esito = animaTRovescia(f, copriferro, anima);
    if (esito == EsitoAnima::LatoNullo) return;  // the foot stirrup stays; no web, no ties
    if (esito != EsitoAnima::Valida) {
        segnalaErrore(0, "%s", caricaStringa(kChiaveContornoNonValido).c_str());
        return;
    }
    const PoligonoTrasversale legature = anima;
    if (smin <= b && smin <= H) {
        // A web standing on the foot may stop in it (its end p3-p0) short of the foot's bars.
        if (st >= 7 && st <= 12)
            serieStaffeAnima(s, anima.p.data(), f.spessore + f.spessore2, 0.0);
        else
            serieStaffe(s, anima.p.data(), nStaffeBase, nStaffeAlt, 0);
    }
    if (st >= 7 && st <= 12) piede();
    serieLegature(s, legature.p.data(), nSpillBase, nSpillAlt, distSpillBase, distSpillAlt, 0);
}
