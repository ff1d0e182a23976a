// The image of the ultimate strain planes and the load ray. Every resultant
// of an ultimate plane lies in the resistance domain, the domain is convex and
// its boundary belongs to that image: the resistance along the ray is the
// farthest crossing of the ray with the image. Where the image folds (flanged
// or hollow outlines), the crossing the search on the inclination settles on
// can lie on an inner sheet, or the search can end on a jump between sheets.
//
// The grid: planes at evenly spaced inclinations and positions along the
// fields, for the outline, the bars and the strips of the run; a run of many
// combinations works it out whole at once, a run of few only where its rays
// cross it.
// Its cells, split in triangles of domain points, lie in the domain, so the
// farthest crossing of the ray with a triangle is a lower bound of the
// resistance, close to it. A resistance below that bound is not the boundary:
// the point is then searched again on the sheet of the farthest cells,
// following the crossing of the ray's plane continuously in the inclination.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/Doppio.h"
#include "engine/RisulSez2.h"
#include "model/DatiSoll.h"

namespace {

using std::numbers::pi;

// Inclinations of the grid over a turn, and steps per field along the fields.
constexpr int kInclinazioniReticolo = 64;
constexpr int kPassiCampoReticolo = 8;
constexpr int kPosizioniReticolo = kCampiResistenza * kPassiCampoReticolo + 1;
// The grid is worked out where a ray needs it: first at every fourth
// inclination and position (the coarse grid), then whole in the blocks of
// cells between them that the ray crosses, and in the blocks beside a cell
// crossed at a block's side.
constexpr int kRigheBlocco = 4;
constexpr int kColonneBlocco = 4;
constexpr int kBlocchiI = kInclinazioniReticolo / kRigheBlocco;
constexpr int kBlocchiJ = (kPosizioniReticolo - 1) / kColonneBlocco;
static_assert(kBlocchiI * kRigheBlocco == kInclinazioniReticolo);
static_assert(kBlocchiJ * kColonneBlocco == kPosizioniReticolo - 1);
// The load-ray resistance is taken when it reaches the grid's bound less this
// share (the direction tolerance leaves it a little off the boundary).
constexpr double kMargineReticolo = 2e-4;
// Iterations of the regula falsi on the position and on the inclination.
constexpr int kMaxIterazioniFalsi = 100;
// A bracket narrower than this is closed (positions, radians).
constexpr double kForcellaChiusa = 1e-13;
// Triangles thinner than this (in the scaled plane square to the ray) are skipped.
constexpr double kDeterminanteNullo = 1e-300;
// Inclinations tried on each side of a candidate cell when its ends do not
// bracket the acting direction.
constexpr int kCelleAccanto = 1;
// Below this (kg*cm) the resisting moment has no direction.
constexpr double kComponenteNullaRet = 1.0;
// Samples per cell of the grid there.
constexpr int kSottoPassi = 4;
// The sums of squares that may hold the largest moment of the grid: within
// this share of the largest (the roundings of a square sum and of a hypot are
// a few parts in 1e16), when the largest is well inside the normal range.
constexpr double kMargineSommaQuadrati = 1e-12;
constexpr double kSommaQuadratiPiena = 1e-200;
// Newton's method near a fold: iterations, halvings of a step that gets no
// closer, the residual (sine of the angle off the ray) that ends it, and the
// step of the finite differences.
constexpr int kMaxIterazioniNewton = 30;
constexpr int kMaxDimezzamenti = 30;
constexpr double kResiduoNewton = 1e-10;
constexpr double kPassoNewton = 1e-7;

// The last grids worked out in the program, by what they were worked out for,
// unscaled: a run on a section met again (the same outline, bars, strips and
// laws, other loads) takes the points worked out so far.
struct ReticoloFatto {
    std::vector<double> chiave, n, mx, my;
    std::vector<std::uint32_t> fatto;           // a bit per position of each inclination
    double scalaNRada = 1.0, scalaMRada = 1.0;  // the scales of the coarse grid
};
constexpr std::size_t kReticoliTenuti = 4;
std::mutex reticoliMutex;
std::array<ReticoloFatto, kReticoliTenuti> reticoliFatti;
std::size_t prossimoReticolo = 0;

// The weights (w1, w2) of the point where the ray, the origin of the plane
// (a, b) square to it, crosses the triangle of corners (a0, b0), (a1, b1),
// (a2, b2); false when it does not cross it.
bool pesiTriangolo(double a0, double a1, double a2, double b0, double b1, double b2, double& w1, double& w2) {
    if ((a0 > 0.0 && a1 > 0.0 && a2 > 0.0) || (a0 < 0.0 && a1 < 0.0 && a2 < 0.0)) return false;
    if ((b0 > 0.0 && b1 > 0.0 && b2 > 0.0) || (b0 < 0.0 && b1 < 0.0 && b2 < 0.0)) return false;
    const double det = (a1 - a0) * (b2 - b0) - (a2 - a0) * (b1 - b0);
    if (std::fabs(det) < kDeterminanteNullo) return false;
    w1 = (-a0 * (b2 - b0) + b0 * (a2 - a0)) / det;
    w2 = (-(a1 - a0) * b0 + a0 * (b1 - b0)) / det;
    return !(w1 < 0.0 || w2 < 0.0 || w1 + w2 > 1.0);
}

double passoInclinazione() {
    return 2.0 * pi / kInclinazioniReticolo;
}

std::size_t indice(int i, int j) {
    return static_cast<std::size_t>(i) * kPosizioniReticolo + static_cast<std::size_t>(j);
}

}  // namespace

double puntoFalsi(double xa, double fa, double xb, double fb) {
    const double x = xb - fb * (xb - xa) / (fb - fa);
    return std::isfinite(x) && x > std::min(xa, xb) && x < std::max(xa, xb) ? x : (xa + xb) / 2.0;
}

// The strain limits and the laws of the concrete and of the bars, added to a
// key of what a table or a grid of resultants was worked out for.
void CalcSl::chiaveLimitiELeggi(std::vector<double>& chiave) const {
    for (double v :
         {limiti.epsSu, limiti.epsCu, limiti.epsC0, limiti.rappEps, limiti.ultimoSuEpsCu ? 1.0 : 0.0,
          static_cast<double>(static_cast<int>(leggeCls.tipo)), leggeCls.fc, leggeCls.epsC0, leggeCls.epsCu,
          leggeCls.esponente, leggeCls.beta1, leggeCls.kParabola, leggeCls.kParabola2, leggeAcciaio.es,
          leggeAcciaio.fyd, leggeAcciaio.epsYd, leggeAcciaio.incrudimento})
        chiave.push_back(v);
}

// What the grid depends on: the strips, the strain limits, the laws of the
// concrete and of the bars, the outline and its centroid, and the bars.
void CalcSl::chiaveReticolo(std::vector<double>& chiave) const {
    const int nf = std::max(*numFerri, 0);
    chiave.clear();
    chiave.push_back(nStrisceMin);
    chiaveLimitiELeggi(chiave);
    for (double v : {angoloPrincipale, risultati->xgCls, risultati->ygCls, static_cast<double>(numVertici),
                     static_cast<double>(nf)})
        chiave.push_back(v);
    for (int i = 0; i < numVertici; ++i) {
        chiave.push_back(vertici[i].x);
        chiave.push_back(vertici[i].y);
    }
    for (int j = 0; j < nf; ++j) {
        chiave.push_back(posFerri[j].x);
        chiave.push_back(posFerri[j].y);
        chiave.push_back(areeFerri[j]);
    }
}

// Position s in [0, 1] along field f to curvature, spread where the resultant
// moves: field 1 by the strain of the top fibre, from epsSu to 0 (the bars
// leave the yield only near its end, so the steps thicken there), then by the
// depth of the neutral axis to the balanced one; field 2 by that depth down to
// the bottom fibre; field 3 by the strain of the bottom fibre, 0 to -epsC0.
// The ends meet those of the strain fields.
double CalcSl::curvaturaAllaPosizione(int f, double s) const {
    const double d = sezione.yMax - sezione.yFerroMin, h = sezione.yMax - sezione.yMin;
    const double epsSu = limiti.epsSu, epsCu = limiti.epsCu;
    const double xBil = d * epsCu / (epsCu + epsSu);
    if (f == 1) {
        double epsTop = 0.0;
        if (s < 0.5) {
            const double u = 1.0 - 2.0 * s;
            epsTop = epsSu * u * u * u;
        } else {
            const double x = (2.0 * s - 1.0) * xBil;
            epsTop = -epsSu * x / (d - x);
        }
        return (epsTop - epsSu) / d;
    }
    if (f == 2) return -epsCu / (xBil + s * (h - xBil));
    return campo.kInizio * (1.0 - s);
}

CalcSl::PianoUltimo CalcSl::pianoUltimo(double theta, double t, double cosRot, double sinRot) {
    PianoUltimo p;
    p.theta = theta;
    p.t = std::clamp(t, 0.0, static_cast<double>(kCampiResistenza));
    p.campo = std::min(static_cast<int>(p.t), kCampiResistenza - 1) + 1;
    impostaCampoResistenza(p.campo, limiti, sezione.yMin, sezione.yMax, sezione.yFerroMin, 1, campo);
    p.k = curvaturaAllaPosizione(p.campo, p.t - (p.campo - 1));
    const Risultante r = integraPiano(p.k);
    p.c = piano.c;
    p.n = r.n;
    ruotaInverso(r.mx, r.my, cosRot, sinRot, p.mx, p.my);
    return p;
}

bool CalcSl::reticoloGiaFatto() {
    const std::lock_guard<std::mutex> blocco(reticoliMutex);
    for (const ReticoloFatto& f : reticoliFatti) {
        if (f.chiave.empty() || f.chiave != chiaveNuova) continue;
        retN0 = f.n;
        retMx0 = f.mx;
        retMy0 = f.my;
        retFatto = f.fatto;
        scalaNRada = f.scalaNRada;
        scalaMRada = f.scalaMRada;
        return true;
    }
    return false;
}

// The points worked out here join those kept for the same grid (a point is
// the same wherever it was worked out); a grid not kept takes the place of
// the oldest.
void CalcSl::ricordaReticolo(const std::vector<double>& chiave) const {
    const std::lock_guard<std::mutex> blocco(reticoliMutex);
    for (ReticoloFatto& f : reticoliFatti) {
        if (f.chiave != chiave || f.fatto.size() != retFatto.size()) continue;
        for (int i = 0; i < kInclinazioniReticolo; ++i) {
            const auto r = static_cast<std::size_t>(i);
            for (std::uint32_t nuove = retFatto[r] & ~f.fatto[r]; nuove != 0; nuove &= nuove - 1) {
                const std::size_t q = indice(i, std::countr_zero(nuove));
                f.n[q] = retN0[q];
                f.mx[q] = retMx0[q];
                f.my[q] = retMy0[q];
            }
            f.fatto[r] |= retFatto[r];
        }
        return;
    }
    ReticoloFatto& f = reticoliFatti[prossimoReticolo];
    prossimoReticolo = (prossimoReticolo + 1) % kReticoliTenuti;
    f.chiave = chiave;
    f.n = retN0;
    f.mx = retMx0;
    f.my = retMy0;
    f.fatto = retFatto;
    f.scalaNRada = scalaNRada;
    f.scalaMRada = scalaMRada;
}

// The points of inclination i at the positions of `colonne` (a bit each) not
// worked out yet, unscaled and scaled; true when there were any.
bool CalcSl::calcolaRigaReticolo(int i, std::uint32_t colonne) {
    colonne &= ~retFatto[static_cast<std::size_t>(i)];
    if (colonne == 0) return false;
    retFatto[static_cast<std::size_t>(i)] |= colonne;
    const double theta = i * passoInclinazione();
    ruotaGeometria(theta);
    const double rot = angoloPrincipale - theta;
    const double cosRot = std::cos(rot), sinRot = std::sin(rot);
    for (; colonne != 0; colonne &= colonne - 1) {
        const int j = std::countr_zero(colonne);
        const PianoUltimo p =
            pianoUltimo(theta, static_cast<double>(j) / kPassiCampoReticolo, cosRot, sinRot);
        const std::size_t q = indice(i, j);
        retN0[q] = p.n;
        retMx0[q] = p.mx;
        retMy0[q] = p.my;
        retN[q] = p.n / scalaNRet;
        retMx[q] = p.mx / scalaMRet;
        retMy[q] = p.my / scalaMRet;
    }
    return true;
}

// The scales of the whole grid: its largest axial force and its largest
// moment. The largest moment is the largest hypot, worked out only where it
// can be: a point whose hypot reaches the largest (each within an ulp) has a
// sum of squares within a few roundings of the largest sum. Squares that may
// have lost their bits below the normal range leave every point in.
void CalcSl::scaleReticoloIntero() {
    const std::size_t m = retN0.size();
    double nMax = 0.0, mMax = 0.0, q2Max = 0.0;
    for (std::size_t q = 0; q < m; ++q) {
        nMax = std::max(nMax, std::fabs(retN0[q]));
        const double q2 = retMx0[q] * retMx0[q] + retMy0[q] * retMy0[q];
        if (std::isfinite(q2))
            q2Max = std::max(q2Max, q2);
        else
            mMax = std::max(mMax, std::hypot(retMx0[q], retMy0[q]));
    }
    const double soglia = q2Max > kSommaQuadratiPiena ? q2Max * (1.0 - kMargineSommaQuadrati) : 0.0;
    for (std::size_t q = 0; q < m; ++q) {
        const double q2 = retMx0[q] * retMx0[q] + retMy0[q] * retMy0[q];
        if (std::isfinite(q2) && q2 >= soglia) mMax = std::max(mMax, std::hypot(retMx0[q], retMy0[q]));
    }
    scalaNRet = nMax > 0.0 ? nMax : 1.0;
    scalaMRet = mMax > 0.0 ? mMax : 1.0;
}

// The scales of the coarse grid, the same at whatever stage the grid is.
void CalcSl::scaleReticoloRado() {
    double nMax = 0.0, mMax = 0.0;
    for (int i = 0; i < kInclinazioniReticolo; i += kRigheBlocco)
        for (int j = 0; j < kPosizioniReticolo; j += kColonneBlocco) {
            const std::size_t q = indice(i, j);
            nMax = std::max(nMax, std::fabs(retN0[q]));
            mMax = std::max(mMax, std::hypot(retMx0[q], retMy0[q]));
        }
    scalaNRada = nMax > 0.0 && std::isfinite(nMax) ? nMax : 1.0;
    scalaMRada = mMax > 0.0 && std::isfinite(mMax) ? mMax : 1.0;
}

// A run of many combinations works the whole grid out at once (its rays
// would soon need most of it); a run of few, the coarse grid, and the rest
// where its rays cross it (candidatiReticolo).
void CalcSl::preparaReticolo() {
    chiaveReticolo(chiaveNuova);
    const bool intero = sollSlu->numComb >= kCombinazioniReticoloIntero;
    const bool stesso = !retN0.empty() && chiaveNuova == chiaveRet;
    if (stesso && intero == retIntero) return;
    const std::size_t m = indice(kInclinazioniReticolo, 0);
    // Worked out for every inclination searched before they are read.
    retA.resize(m);
    retB.resize(m);
    if (!stesso && !reticoloGiaFatto()) {
        retN0.assign(m, 0.0);
        retMx0.assign(m, 0.0);
        retMy0.assign(m, 0.0);
        retFatto.assign(kInclinazioniReticolo, 0u);
        scalaNRada = 0.0;
    }
    retIntero = intero;
    retN.assign(m, 0.0);
    retMx.assign(m, 0.0);
    retMy.assign(m, 0.0);
    bool nuovi = false;
    const int passoRighe = intero ? 1 : kRigheBlocco, passoColonne = intero ? 1 : kColonneBlocco;
    std::uint32_t colonne = 0;
    for (int j = 0; j < kPosizioniReticolo; j += passoColonne) colonne |= 1u << j;
    for (int i = 0; i < kInclinazioniReticolo; i += passoRighe) nuovi |= calcolaRigaReticolo(i, colonne);
    if (scalaNRada == 0.0) scaleReticoloRado();
    if (intero) {
        scaleReticoloIntero();
    } else {
        scalaNRet = scalaNRada;
        scalaMRet = scalaMRada;
    }
    for (int i = 0; i < kInclinazioniReticolo; ++i)
        for (std::uint32_t c = retFatto[static_cast<std::size_t>(i)]; c != 0; c &= c - 1) {
            const std::size_t q = indice(i, std::countr_zero(c));
            retN[q] = retN0[q] / scalaNRet;
            retMx[q] = retMx0[q] / scalaMRet;
            retMy[q] = retMy0[q] / scalaMRet;
        }
    if (intero) {
        // The section, field and plane are left as working the grid out in
        // order leaves them.
        const double theta = (kInclinazioniReticolo - 1) * passoInclinazione();
        ruotaGeometria(theta);
        const double rot = angoloPrincipale - theta;
        pianoUltimo(theta, static_cast<double>(kPosizioniReticolo - 1) / kPassiCampoReticolo, std::cos(rot),
                    std::sin(rot));
    }
    if (nuovi) ricordaReticolo(chiaveNuova);
    chiaveRet = chiaveNuova;
}

// The load ray in the grid's scaled units: its direction u, two unit
// directions square to it and the length of the acting point.
CalcSl::BaseRaggio CalcSl::baseRaggio(double n, double mx, double my) const {
    BaseRaggio b;
    const double s[3] = {n / scalaNRet, mx / scalaMRet, my / scalaMRet};
    b.ls = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    b.valida = b.ls > 0.0 && std::isfinite(b.ls);
    if (!b.valida) return b;
    for (int i = 0; i < 3; ++i) b.u[i] = s[i] / b.ls;
    b.e1[std::fabs(b.u[0]) < 0.6 ? 0 : 1] = 1.0;
    const double d = b.e1[0] * b.u[0] + b.e1[1] * b.u[1] + b.e1[2] * b.u[2];
    for (int i = 0; i < 3; ++i) b.e1[i] -= d * b.u[i];
    const double l1 = std::sqrt(b.e1[0] * b.e1[0] + b.e1[1] * b.e1[1] + b.e1[2] * b.e1[2]);
    for (double& v : b.e1) v /= l1;
    b.e2[0] = b.u[1] * b.e1[2] - b.u[2] * b.e1[1];
    b.e2[1] = b.u[2] * b.e1[0] - b.u[0] * b.e1[2];
    b.e2[2] = b.u[0] * b.e1[1] - b.u[1] * b.e1[0];
    return b;
}

int CalcSl::candidatiReticolo(double n, double mx, double my, Candidato* out) {
    static_assert(kInclinazioniRet == kInclinazioniReticolo);
    const BaseRaggio base = baseRaggio(n, mx, my);
    if (!base.valida) return 0;
    std::vector<std::pair<int, int>>& attraversate = retAttraversate;
    if (retIntero) {
        std::array<std::uint32_t, kInclinazioniReticolo> tutte;
        tutte.fill((1u << (kPosizioniReticolo - 1)) - 1u);
        return celleReticolo(base, tutte, out, attraversate);
    }
    // The blocks of cells the coarse grid's triangles put the ray through:
    // the coarse points seen across the ray (a, b) and along it (c).
    double va[kBlocchiI][kBlocchiJ + 1], vb[kBlocchiI][kBlocchiJ + 1], vc[kBlocchiI][kBlocchiJ + 1];
    for (int bi = 0; bi < kBlocchiI; ++bi)
        for (int bj = 0; bj <= kBlocchiJ; ++bj) {
            const std::size_t q = indice(bi * kRigheBlocco, bj * kColonneBlocco);
            const double v[3] = {retN[q], retMx[q], retMy[q]};
            va[bi][bj] = v[0] * base.e1[0] + v[1] * base.e1[1] + v[2] * base.e1[2];
            vb[bi][bj] = v[0] * base.e2[0] + v[1] * base.e2[1] + v[2] * base.e2[2];
            vc[bi][bj] = v[0] * base.u[0] + v[1] * base.u[1] + v[2] * base.u[2];
        }
    std::array<std::uint8_t, kBlocchiI * kBlocchiJ> marcati{}, grossi{};
    const auto blocco = [](int bi, int bj) {
        return static_cast<std::size_t>(((bi % kBlocchiI) + kBlocchiI) % kBlocchiI) * kBlocchiJ +
               static_cast<std::size_t>(bj);
    };
    bool alcuno = false;
    for (int bi = 0; bi < kBlocchiI; ++bi) {
        const int bi2 = (bi + 1) % kBlocchiI;
        for (int bj = 0; bj < kBlocchiJ; ++bj) {
            // Corners in the order of the cells' triangles: (i, j), (i2, j), (i2, j + 1), (i, j + 1).
            const double a[4] = {va[bi][bj], va[bi2][bj], va[bi2][bj + 1], va[bi][bj + 1]};
            const double b[4] = {vb[bi][bj], vb[bi2][bj], vb[bi2][bj + 1], vb[bi][bj + 1]};
            const double c[4] = {vc[bi][bj], vc[bi2][bj], vc[bi2][bj + 1], vc[bi][bj + 1]};
            for (const auto& t : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                double w1 = 0.0, w2 = 0.0;
                if (!pesiTriangolo(a[t[0]], a[t[1]], a[t[2]], b[t[0]], b[t[1]], b[t[2]], w1, w2)) continue;
                const double cc = c[t[0]] + w1 * (c[t[1]] - c[t[0]]) + w2 * (c[t[2]] - c[t[0]]);
                if (cc > 0.0) grossi[blocco(bi, bj)] = marcati[blocco(bi, bj)] = alcuno = true;
            }
        }
    }
    // A ray the coarse grid does not see crossing: the whole grid.
    if (!alcuno) marcati.fill(1);
    bool nuovi = false;
    int numero = 0;
    for (;;) {
        // The points of the blocks marked, and the cells of each inclination in them.
        std::array<std::uint32_t, kInclinazioniReticolo> celle{};
        for (int bi = 0; bi < kBlocchiI; ++bi)
            for (int bj = 0; bj < kBlocchiJ; ++bj)
                if (marcati[blocco(bi, bj)])
                    for (int r = 0; r < kRigheBlocco; ++r)
                        celle[static_cast<std::size_t>(bi * kRigheBlocco + r)] |=
                            ((1u << kColonneBlocco) - 1u) << (bj * kColonneBlocco);
        for (int i = 0; i < kInclinazioniReticolo; ++i) {
            const int iPrec = (i + kInclinazioniReticolo - 1) % kInclinazioniReticolo;
            const std::uint32_t c =
                celle[static_cast<std::size_t>(i)] | celle[static_cast<std::size_t>(iPrec)];
            if (c != 0) nuovi |= calcolaRigaReticolo(i, c | (c << 1));
        }
        numero = celleReticolo(base, celle, out, attraversate);
        // Beside a cell crossed at a block's side, and round a block the
        // coarse grid put the ray through when none of its cells is crossed,
        // the blocks beside are searched too.
        std::array<std::uint8_t, kBlocchiI * kBlocchiJ> conIncrocio{};
        bool cambiati = false;
        const auto marca = [&](int bi, int bj) {
            if (bj < 0 || bj >= kBlocchiJ || marcati[blocco(bi, bj)]) return;
            marcati[blocco(bi, bj)] = 1;
            cambiati = true;
        };
        for (const auto& [i, j] : attraversate) {
            const int bi = i / kRigheBlocco, bj = j / kColonneBlocco;
            conIncrocio[blocco(bi, bj)] = 1;
            const int ri = i % kRigheBlocco, rj = j % kColonneBlocco;
            for (int di = ri == 0 ? -1 : 0; di <= (ri == kRigheBlocco - 1 ? 1 : 0); ++di)
                for (int dj = rj == 0 ? -1 : 0; dj <= (rj == kColonneBlocco - 1 ? 1 : 0); ++dj)
                    marca(bi + di, bj + dj);
        }
        for (int bi = 0; bi < kBlocchiI; ++bi)
            for (int bj = 0; bj < kBlocchiJ; ++bj)
                if (grossi[blocco(bi, bj)] && !conIncrocio[blocco(bi, bj)])
                    for (int di = -1; di <= 1; ++di)
                        for (int dj = -1; dj <= 1; ++dj) marca(bi + di, bj + dj);
        // No cell crossed in reach: the reach grows round the blocks of the
        // coarse grid, to the whole grid.
        for (int raggio = 2; attraversate.empty() && !cambiati && raggio <= kBlocchiI; ++raggio)
            for (int bi = 0; bi < kBlocchiI; ++bi)
                for (int bj = 0; bj < kBlocchiJ; ++bj)
                    if (grossi[blocco(bi, bj)])
                        for (int di = -raggio; di <= raggio; ++di)
                            for (int dj = -raggio; dj <= raggio; ++dj) marca(bi + di, bj + dj);
        if (!cambiati) break;
    }
    if (nuovi) ricordaReticolo(chiaveRet);
    return numero;
}

int CalcSl::celleReticolo(const BaseRaggio& base, const std::array<std::uint32_t, kInclinazioniRet>& cercate,
                          Candidato* out, std::vector<std::pair<int, int>>& attraversate) {
    attraversate.clear();
    const double ls = base.ls;
    const double* u = base.u;
    const double* e1 = base.e1;
    const double* e2 = base.e2;
    // The points seen along the ray, and on which side of it each lies, a
    // bit per position of an inclination (a > 0, b > 0): a cell whose corners
    // all share a side in a or in b is not crossed. The distance along the
    // ray is wanted only at the corners of the cells crossed: it is worked
    // out there. Only the inclinations of the cells searched are seen.
    const double* __restrict rN = retN.data();
    const double* __restrict rMx = retMx.data();
    const double* __restrict rMy = retMy.data();
    double* __restrict rA = retA.data();
    double* __restrict rB = retB.data();
    const double e10 = e1[0], e11 = e1[1], e12 = e1[2], e20 = e2[0], e21 = e2[1], e22 = e2[2];
    static_assert(kPosizioniReticolo <= 32);
    std::array<std::uint32_t, kInclinazioniReticolo> latoA{}, latoB{};
    for (int i = 0; i < kInclinazioniReticolo; ++i) {
        const int iPrec = (i + kInclinazioniReticolo - 1) % kInclinazioniReticolo;
        if ((cercate[static_cast<std::size_t>(i)] | cercate[static_cast<std::size_t>(iPrec)]) == 0) continue;
        std::uint32_t a = 0, b = 0;
        const std::size_t q0 = indice(i, 0);
        int j = 0;
        // Two positions at a time, each worked out as it would be alone.
        for (; j + 1 < kPosizioniReticolo; j += 2) {
            const std::size_t q = q0 + static_cast<std::size_t>(j);
            const Doppio pn = leggiDoppio(rN + q), px = leggiDoppio(rMx + q), py = leggiDoppio(rMy + q);
            const Doppio va = pn * e10 + px * e11 + py * e12, vb = pn * e20 + px * e21 + py * e22;
            scriviDoppio(rA + q, va);
            scriviDoppio(rB + q, vb);
            a |= positivi(va) << j;
            b |= positivi(vb) << j;
        }
        for (; j < kPosizioniReticolo; ++j) {
            const std::size_t q = q0 + static_cast<std::size_t>(j);
            const double pn = rN[q], px = rMx[q], py = rMy[q];
            rA[q] = pn * e10 + px * e11 + py * e12;
            rB[q] = pn * e20 + px * e21 + py * e22;
            a |= (rA[q] > 0.0 ? 1u : 0u) << j;
            b |= (rB[q] > 0.0 ? 1u : 0u) << j;
        }
        latoA[static_cast<std::size_t>(i)] = a;
        latoB[static_cast<std::size_t>(i)] = b;
    }
    const auto lungoRaggio = [&](std::size_t q) { return rN[q] * u[0] + rMx[q] * u[1] + rMy[q] * u[2]; };

    int numero = 0;
    const auto registra = [&](double lambda, int i, int j, double theta, double t) {
        // One candidate per neighbourhood of cells: the farther one.
        for (int q = 0; q < numero; ++q) {
            const int di = std::abs(out[q].i - i);
            if (std::min(di, kInclinazioniReticolo - di) <= 1 && std::abs(out[q].j - j) <= 1) {
                if (lambda > out[q].lambda) out[q] = {lambda, i, j, theta, t};
                std::sort(out, out + numero,
                          [](const Candidato& a, const Candidato& b) { return a.lambda > b.lambda; });
                return;
            }
        }
        if (numero < kMaxCandidati) {
            out[numero++] = {lambda, i, j, theta, t};
        } else if (lambda > out[numero - 1].lambda) {
            out[numero - 1] = {lambda, i, j, theta, t};
        } else {
            return;
        }
        std::sort(out, out + numero,
                  [](const Candidato& a, const Candidato& b) { return a.lambda > b.lambda; });
    };
    // Triangle (q0, q1, q2) with its corners' (inclination, position).
    const auto triangolo = [&](std::size_t q0, std::size_t q1, std::size_t q2, int i, int j, const double* th,
                               const double* tt) {
        double w1 = 0.0, w2 = 0.0;
        if (!pesiTriangolo(rA[q0], rA[q1], rA[q2], rB[q0], rB[q1], rB[q2], w1, w2)) return;
        const double c0 = lungoRaggio(q0), c1 = lungoRaggio(q1), c2 = lungoRaggio(q2);
        const double c = c0 + w1 * (c1 - c0) + w2 * (c2 - c0);
        if (!(c > 0.0)) return;
        attraversate.emplace_back(i, j);
        registra(c / ls, i, j, th[0] + w1 * (th[1] - th[0]) + w2 * (th[2] - th[0]),
                 tt[0] + w1 * (tt[1] - tt[0]) + w2 * (tt[2] - tt[0]));
    };
    const double dTheta = passoInclinazione(), dT = 1.0 / kPassiCampoReticolo;
    constexpr std::uint32_t kCelle = (1u << (kPosizioniReticolo - 1)) - 1u;
    for (int i = 0; i < kInclinazioniReticolo; ++i) {
        const int i2 = (i + 1) % kInclinazioniReticolo;
        const double ta = i * dTheta, tb = ta + dTheta;
        // Bit j: cell j (corners j and j + 1 of the two inclinations).
        const std::uint32_t a = latoA[static_cast<std::size_t>(i)], a2 = latoA[static_cast<std::size_t>(i2)];
        const std::uint32_t b = latoB[static_cast<std::size_t>(i)], b2 = latoB[static_cast<std::size_t>(i2)];
        const std::uint32_t tuttiA = a & a2 & (a >> 1) & (a2 >> 1), tuttiB = b & b2 & (b >> 1) & (b2 >> 1);
        const std::uint32_t almenoA = a | a2 | (a >> 1) | (a2 >> 1), almenoB = b | b2 | (b >> 1) | (b2 >> 1);
        for (std::uint32_t celle =
                 ~(tuttiA | tuttiB) & almenoA & almenoB & kCelle & cercate[static_cast<std::size_t>(i)];
             celle != 0; celle &= celle - 1) {
            const int j = std::countr_zero(celle);
            const double pa = j * dT, pb = pa + dT;
            const double th1[3] = {ta, tb, tb}, tt1[3] = {pa, pa, pb};
            const double th2[3] = {ta, tb, ta}, tt2[3] = {pa, pb, pb};
            triangolo(indice(i, j), indice(i2, j), indice(i2, j + 1), i, j, th1, tt1);
            triangolo(indice(i, j), indice(i2, j + 1), indice(i, j + 1), i, j, th2, tt2);
        }
    }
    return numero;
}

// The crossing of the ray's plane between two positions of the current
// inclination whose distances ga and gb from it have opposite signs: regula
// falsi (Illinois); where the resultant jumps across the plane, the point of
// the chord between the two branches.
bool CalcSl::incrocioTra(const Raggio& r, double cosRot, double sinRot, PianoUltimo a, double ga,
                         PianoUltimo b, double gb, PianoUltimo& p) {
    if (gb == 0.0) {
        p = b;
        return true;
    }
    if (ga == 0.0) {
        p = a;
        return true;
    }
    const double theta = a.theta;
    const double tau = std::max(std::fabs(ga - gb) * tolleranza, 1.0) * kAffinamentoScarto;
    ForcellaFalsi forcella(a.t, ga, b.t, gb);
    for (int it = 0; it < kMaxIterazioniFalsi && forcella.ampiezza() >= kForcellaChiusa; ++it) {
        const PianoUltimo x = pianoUltimo(theta, forcella.prossimo(), cosRot, sinRot);
        const double gx = r.scarto(x.n, x.mx, x.my);
        if (!std::isfinite(gx)) return false;
        if (std::fabs(gx) < tau) {
            p = x;
            return true;
        }
        (forcella.aggiorna(x.t, gx) ? a : b) = x;
    }
    const double ga0 = r.scarto(a.n, a.mx, a.my), gb0 = r.scarto(b.n, b.mx, b.my);
    const double w = ga0 / (ga0 - gb0);
    if (!std::isfinite(w)) return false;
    p = a;
    p.salto = true;
    p.n += w * (b.n - a.n);
    p.mx += w * (b.mx - a.mx);
    p.my += w * (b.my - a.my);
    return true;
}

bool CalcSl::incrocioVicino(const Raggio& r, double theta, double t, PianoUltimo& p) {
    ruotaGeometria(theta);
    const double rot = angoloPrincipale - theta;
    const double cosRot = std::cos(rot), sinRot = std::sin(rot);
    const double fine = static_cast<double>(kCampiResistenza);
    const double h = 0.5 / kPassiCampoReticolo;
    const double mS = r.mx * r.cosPhi + r.my * r.sinPhi;
    const auto latoAzione = [&r, mS](const PianoUltimo& x) {
        return x.n * r.n + (x.mx * r.cosPhi + x.my * r.sinPhi) * mS > 0.0;
    };
    const PianoUltimo x0 = pianoUltimo(theta, t, cosRot, sinRot);
    const double g0 = r.scarto(x0.n, x0.mx, x0.my);
    if (!std::isfinite(g0)) return false;
    if (g0 == 0.0 && latoAzione(x0)) {
        p = x0;
        return true;
    }
    // Outwards on both sides, nearest first, to the first crossing on the acting side.
    PianoUltimo ultimo[2] = {x0, x0};
    double gUltimo[2] = {g0, g0};
    bool aperto[2] = {true, true};
    for (int passo = 1; (aperto[0] || aperto[1]) && passo <= static_cast<int>(fine / h) + 1; ++passo) {
        for (int v = 0; v < 2; ++v) {
            if (!aperto[v]) continue;
            const double tv = std::clamp(t + (v == 0 ? 1.0 : -1.0) * passo * h, 0.0, fine);
            if (std::fabs(tv - ultimo[v].t) < kForcellaChiusa) {
                aperto[v] = false;
                continue;
            }
            const PianoUltimo x = pianoUltimo(theta, tv, cosRot, sinRot);
            const double gx = r.scarto(x.n, x.mx, x.my);
            if (!std::isfinite(gx)) return false;
            PianoUltimo q;
            if (gx * gUltimo[v] <= 0.0 && incrocioTra(r, cosRot, sinRot, ultimo[v], gUltimo[v], x, gx, q) &&
                latoAzione(q)) {
                p = q;
                return true;
            }
            ultimo[v] = x;
            gUltimo[v] = gx;
        }
    }
    return false;
}

// The direction jumps across the acting one at an inclination: the point of
// the chord between the two sides that lies on the ray.
bool CalcSl::cordaSulRaggio(const Raggio& r, const PianoUltimo& a, const PianoUltimo& b,
                            PianoUltimo& p) const {
    const double da = -a.mx * r.sinPhi + a.my * r.cosPhi, db = -b.mx * r.sinPhi + b.my * r.cosPhi;
    const double w = da / (da - db);
    if (!std::isfinite(w) || w < 0.0 || w > 1.0) return false;
    p = w < 0.5 ? a : b;
    p.n = a.n + w * (b.n - a.n);
    p.mx = a.mx + w * (b.mx - a.mx);
    p.my = a.my + w * (b.my - a.my);
    p.salto = true;
    const double mS = r.mx * r.cosPhi + r.my * r.sinPhi;
    return p.n * r.n + (p.mx * r.cosPhi + p.my * r.sinPhi) * mS > 0.0;
}

bool CalcSl::raffinaCandidato(const Raggio& r, double phi, const Candidato& cand, PianoUltimo& p) {
    const auto scostamento = [phi](const PianoUltimo& x) {
        return std::remainder(std::atan2(x.my, x.mx) - phi, 2.0 * pi);
    };
    // Samples round the candidate's cell, following its position: first the
    // cell's ends, then, when they do not bracket the acting direction, the
    // inclinations in between and those of the cells beside it.
    constexpr int kCampioni = (2 * kCelleAccanto + 1) * kSottoPassi + 1;
    PianoUltimo campioni[kCampioni];
    bool validi[kCampioni], fatti[kCampioni] = {};
    double s[kCampioni];
    const double dTheta = passoInclinazione() / kSottoPassi;
    const int centro = kCelleAccanto * kSottoPassi;
    const auto campiona = [&](int q) {
        if (fatti[q]) return false;
        fatti[q] = true;
        const double theta = cand.i * passoInclinazione() + (q - centro) * dTheta;
        validi[q] = incrocioVicino(r, theta, cand.t, campioni[q]);
        s[q] = validi[q] ? scostamento(campioni[q]) : 0.0;
        return validi[q] && std::fabs(s[q]) < r.tolleranza;
    };
    const auto forcella = [&](int qa, int qb) {
        return validi[qa] && validi[qb] && s[qa] * s[qb] <= 0.0 && std::fabs(s[qa]) <= pi / 2.0 &&
               std::fabs(s[qb]) <= pi / 2.0;
    };
    int qa = centro, qb = centro + kSottoPassi;
    for (int q : {qa, qb})
        if (campiona(q)) {
            p = campioni[q];
            return true;
        }
    if (!forcella(qa, qb)) {
        for (int q = 0; q < kCampioni; ++q)
            if (campiona(q)) {
                p = campioni[q];
                return true;
            }
        // The bracket nearest the candidate's inclination.
        const double qCandidato = centro + (cand.theta - cand.i * passoInclinazione()) / dTheta;
        int scelta = -1;
        for (int q = 0; q + 1 < kCampioni; ++q) {
            if (!forcella(q, q + 1)) continue;
            if (scelta < 0 || std::fabs(q + 0.5 - qCandidato) < std::fabs(scelta + 0.5 - qCandidato))
                scelta = q;
        }
        if (scelta < 0) return false;
        qa = scelta;
        qb = scelta + 1;
    }
    PianoUltimo a = campioni[qa], b = campioni[qb];
    ForcellaFalsi falsi(a.theta, s[qa], b.theta, s[qb]);
    for (int it = 0; it < kMaxIterazioniFalsi; ++it) {
        if (falsi.ampiezza() < kForcellaChiusa) return cordaSulRaggio(r, a, b, p);
        const double theta = falsi.prossimo();
        const double w = (theta - a.theta) / (b.theta - a.theta);
        PianoUltimo x;
        if (!incrocioVicino(r, theta, a.t + w * (b.t - a.t), x)) return false;
        const double sx = scostamento(x);
        if (std::fabs(sx) < r.tolleranza) {
            p = x;
            return true;
        }
        // The crossing followed has jumped to another sheet.
        if (std::fabs(sx) > pi / 2.0) return false;
        (falsi.aggiorna(theta, sx) ? a : b) = x;
    }
    return false;
}

// Newton's method on (inclination, position) for the point of the image on
// the ray near a candidate: for a crossing at a fold, where the crossing of
// the ray's plane cannot be followed in the inclination.
bool CalcSl::newtonCandidato(const Raggio& r, const Candidato& cand, PianoUltimo& p) {
    const BaseRaggio base = baseRaggio(r.n, r.mx, r.my);
    if (!base.valida) return false;
    const double fine = static_cast<double>(kCampiResistenza);
    const auto residuo = [&](double theta, double t, PianoUltimo& x, double* f) {
        ruotaGeometria(theta);
        const double rot = angoloPrincipale - theta;
        x = pianoUltimo(theta, t, std::cos(rot), std::sin(rot));
        const double v[3] = {x.n / scalaNRet, x.mx / scalaMRet, x.my / scalaMRet};
        const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        f[0] = (v[0] * base.e1[0] + v[1] * base.e1[1] + v[2] * base.e1[2]) / lv;
        f[1] = (v[0] * base.e2[0] + v[1] * base.e2[1] + v[2] * base.e2[2]) / lv;
        f[2] = v[0] * base.u[0] + v[1] * base.u[1] + v[2] * base.u[2];
        return std::isfinite(f[0]) && std::isfinite(f[1]);
    };
    const auto norma = [](const double* f) { return std::hypot(f[0], f[1]); };
    double theta = cand.theta, t = cand.t, f[3];
    PianoUltimo x;
    if (!residuo(theta, t, x, f)) return false;
    for (int it = 0; it < kMaxIterazioniNewton && norma(f) > kResiduoNewton; ++it) {
        const double ht = t + kPassoNewton <= fine ? kPassoNewton : -kPassoNewton;
        PianoUltimo y;
        double fa[3], ft[3];
        if (!residuo(theta + kPassoNewton, t, y, fa) || !residuo(theta, t + ht, y, ft)) return false;
        const double j11 = (fa[0] - f[0]) / kPassoNewton, j12 = (ft[0] - f[0]) / ht;
        const double j21 = (fa[1] - f[1]) / kPassoNewton, j22 = (ft[1] - f[1]) / ht;
        const double det = j11 * j22 - j12 * j21;
        if (!std::isfinite(det) || std::fabs(det) < kDeterminanteNullo) break;
        const double dTheta = -(j22 * f[0] - j12 * f[1]) / det, dT = -(-j21 * f[0] + j11 * f[1]) / det;
        bool meglio = false;
        double passo = 1.0;
        for (int k = 0; k < kMaxDimezzamenti && !meglio; ++k, passo /= 2.0) {
            const double tn = std::clamp(t + passo * dT, 0.0, fine), thn = theta + passo * dTheta;
            double fn[3];
            if (residuo(thn, tn, y, fn) && norma(fn) < norma(f)) {
                theta = thn;
                t = tn;
                x = y;
                std::copy(fn, fn + 3, f);
                meglio = true;
            }
        }
        if (!meglio) break;
    }
    if (norma(f) > r.tolleranza || f[2] <= 0.0) return false;
    p = x;
    return true;
}

CalcSl::Esito CalcSl::certificaRaggio(const Raggio& r, double phi, double n, double mx, double my,
                                      Esito esito, double& theta) {
    const double moduloS = std::sqrt(n * n + mx * mx + my * my);
    const auto fattore = [moduloS](const PianoUltimo& x) {
        return std::sqrt(x.n * x.n + x.mx * x.mx + x.my * x.my) / moduloS;
    };
    // The best point on the ray, and the best chord point across a jump (taken
    // only when no point of the image itself is found).
    PianoUltimo migliore, corda;
    bool conMigliore = false, conCorda = false;
    const auto proponi = [&](const PianoUltimo& x) {
        PianoUltimo& dove = x.salto ? corda : migliore;
        bool& con = x.salto ? conCorda : conMigliore;
        if (!con || fattore(x) > fattore(dove)) dove = x;
        con = true;
    };
    if (esito == Esito::Accettata) {
        // The point found must lie on the ray on the acting side, within the tolerance.
        const double mS = mx * r.cosPhi + my * r.sinPhi, mR = mxRes * r.cosPhi + myRes * r.sinPhi;
        const bool lato = nRes * n + mR * mS > 0.0;
        const bool direzione =
            std::hypot(mxRes, myRes) < kComponenteNullaRet ||
            std::fabs(std::remainder(std::atan2(myRes, mxRes) - phi, 2.0 * pi)) < r.tolleranza;
        if (lato && direzione) {
            PianoUltimo x{theta, 0.0, kRicerca, cRicerca, campoTrovato, nRes, mxRes, myRes, suSalto};
            proponi(x);
        }
    }
    Candidato candidati[kMaxCandidati];
    const int numero = candidatiReticolo(n, mx, my, candidati);
    const double limite = numero > 0 ? candidati[0].lambda * (1.0 - kMargineReticolo) : 0.0;
    // A point of the image at the grid's bound is the boundary; so is the chord
    // across a jump of the curvature search there.
    if ((conMigliore && fattore(migliore) >= limite) || (conCorda && fattore(corda) >= limite))
        return Esito::Accettata;
    for (int q = 0; q < numero; ++q) {
        PianoUltimo p;
        if (!raffinaCandidato(r, phi, candidati[q], p) && !newtonCandidato(r, candidati[q], p)) continue;
        proponi(p);
        if (conMigliore && fattore(migliore) >= limite) break;
    }
    if (!conMigliore && !conCorda) return Esito::Fallita;
    adottaPiano(conMigliore ? migliore : corda, theta);
    return Esito::Accettata;
}

// The plane p becomes the one found: its inclination, field, curvature and
// strain, its resultant, and the section turned by its inclination.
void CalcSl::adottaPiano(const PianoUltimo& p, double& theta) {
    theta = p.theta;
    ruotaGeometria(theta);
    kRicerca = p.k;
    cRicerca = p.c;
    campoTrovato = p.campo;
    yMinTrovato = sezione.yMin;
    yMaxTrovato = sezione.yMax;
    yFerroTrovato = sezione.yFerroMin;
    nRes = p.n;
    mxRes = p.mx;
    myRes = p.my;
}

// The search along the load ray from the grid: the point of the image on the
// ray on the sheet of the farthest cells the ray crosses, taken when it
// reaches the grid's bound (the boundary). Otherwise the search on the
// inclination runs, and its result is checked against the grid.
CalcSl::Esito CalcSl::cercaSulRaggio(double n, double mx, double my, double& theta) {
    preparaReticolo();
    std::uint8_t nulli = 0;
    double phi = angoloSollecitazione(mx, my, nulli);
    const Raggio raggio = raggioCarico(mx, my, n, phi);
    Candidato candidati[kMaxCandidati];
    PianoUltimo p;
    if (candidatiReticolo(n, mx, my, candidati) > 0 && raffinaCandidato(raggio, phi, candidati[0], p) &&
        std::sqrt(p.n * p.n + p.mx * p.mx + p.my * p.my) >=
            candidati[0].lambda * (1.0 - kMargineReticolo) * std::sqrt(n * n + mx * mx + my * my)) {
        adottaPiano(p, theta);
        return Esito::Accettata;
    }
    Esito esito = Esito::NessunaForcella;
    if (phi >= -pi / 2.0 && phi <= pi / 2.0) esito = cercaInclinazione(Giro::PiuMenoPi, raggio, phi, theta);
    if (esito == Esito::NessunaForcella) {
        phi = angoloSollecitazione2Pi(mx, my, nulli);
        esito = cercaInclinazione(Giro::ZeroDuePi, raggioCarico(mx, my, n, phi), phi, theta);
    }
    return certificaRaggio(raggioCarico(mx, my, n, phi), phi, n, mx, my, esito, theta);
}
