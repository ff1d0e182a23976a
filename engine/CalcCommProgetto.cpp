// First sides to reinforce and the steel of the sides in the automatic bar
// design: the minimum reinforcement, the first layout, one more quantum on a
// side with its symmetric sides, and the perimeter bar spacing.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

#include "engine/CalcComm.h"
#include "engine/ProgettoComune.h"
#include "engine/RisulSez2.h"
#include "engine/BracciStaffe.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/Copriferro.h"
#include "model/DatiSoll.h"
#include "model/DisegnaCerchiFerri.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "model/RetteSezione.h"

namespace {

using progetto::codiceNTC;

// Fixed sides of the extreme vertices of the V outline (vertex -> side).
int latoSezV(int vertice) {
    switch (vertice) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 4:
            return 4;
        case 5:
            return 6;
        default:
            return 0;
    }
}

}  // namespace

// The side next to the lowest vertex (the first of equal ones), towards its
// lower neighbour.
int CalcComm::latoInferiore() const {
    const int n = numLati;
    if (n < 2) return 1;
    int m = 0;
    double yMin = 1e6;
    for (int i = 0; i <= n; ++i)
        if (vertici[i].y < yMin) {
            yMin = vertici[i].y;
            m = i;
        }
    const auto y = [this](int i) { return vertici[i].y; };
    if (m == 0 || m == n) {
        if (tipoForma == TipoForma::SezV) return y(1) > y(n - 1) ? 1 : n;
        return y(1) >= y(n - 1) ? n : 1;
    }
    if (tipoForma == TipoForma::SezV && latoSezV(m) != 0) return latoSezV(m);
    return y(m - 1) >= y(m + 1) ? m + 1 : m;
}

// The side next to the highest vertex, towards its higher neighbour.
int CalcComm::latoSuperiore() const {
    const int n = numLati;
    if (n < 2) return 1;
    int m = 0;
    double yMax = -1e6;
    for (int i = 0; i <= n; ++i)
        if (vertici[i].y > yMax) {
            yMax = vertici[i].y;
            m = i;
        }
    const auto y = [this](int i) { return vertici[i].y; };
    if (m == 0 || m == n) return y(1) > y(n - 1) ? 1 : n;
    if (tipoForma == TipoForma::SezV && latoSezV(m) != 0) return latoSezV(m);
    return y(m - 1) <= y(m + 1) ? m + 1 : m;
}

namespace {

double area(double d) {
    return areaDaDiametro(d);
}

// Shapes whose quantum is shared with the symmetric side.
bool formaSimmetrica(int tipo) {
    switch (tipo) {
        case TipoForma::Rettangolare:
        case TipoForma::RettangolareCava:
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava:
        case TipoForma::Trapezoidale:
        case TipoForma::SezT:
        case TipoForma::SezI:
        case TipoForma::SezC:
        case TipoForma::SezL:
        case TipoForma::SezV:
            return true;
        default:
            return false;
    }
}

// Least diameter of the longitudinal bars of seismic beams (mm).
constexpr double kDiamLongSismico = 12.0;
constexpr double kDiamLongSismicoNTC = 14.0;
// Clear spacing limits of the bars along the perimeter (cm).
constexpr double kInterasseMax = 30.1;
constexpr double kInterasseMaxSismico = 25.1;

}  // namespace

double massimo4(double a, double b, double c, double d) {
    return std::max(std::max(a, b), std::max(c, d));
}

namespace {

// Two vertices this near (cm) are one under the mirror.
constexpr double kTolleranzaSpecchio = 1e-6;
// A load this small against the largest of the combination is none.
constexpr double kAzioneTrascurabile = 1e-9;
// Two places this near (cm) along the loads' direction are as far along.
constexpr double kPostoScelto = 1e-6;
// Two spacings of bars along sides this near (cm) are one.
constexpr double kPassoUguale = 1e-6;
// Two areas of the side tables this near (cm²) are one.
constexpr double kTolleranzaUguali = 1e-12;
// Passes of layout that a symmetric job's sides get to settle their corners:
// each pass can only grow a corner, by one diameter of the list at most.
constexpr int kPassiSpecchio = 12;

}  // namespace

bool progetto::insiemeSpeculare(const DatiSoll* s, bool asseY, double teta, double centro) {
    if (s == nullptr) return true;
    const double c = std::cos(teta), sn = std::sin(teta);
    // A vector of the set's axes in the outline's.
    const auto nelContorno = [c, sn](double a, double b) { return PuntoSez{a * c - b * sn, a * sn + b * c}; };
    // A combination as the mirror sees it: the moment about the line, which
    // the mirror turns the other way, and what it keeps.
    struct Carico {
        double n, lungo, sullaLinea, scala;
    };
    const int n = std::clamp(s->numComb, 0, static_cast<int>(s->n.size()));
    std::vector<Carico> carichi;
    carichi.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const PuntoSez m = nelContorno(s->mx[k], s->my[k]);
        // The axial force moved to the line: my + n x, mx - n y (as the
        // engine moves it to the centroid).
        carichi.push_back({s->n[k], asseY ? m.x : m.y, asseY ? m.y + s->n[k] * centro : m.x - s->n[k] * centro,
                           std::max({1.0, std::fabs(s->n[k]), std::fabs(s->mx[k]), std::fabs(s->my[k])})});
    }
    const auto immagine = [](const Carico& a, const Carico& b) {
        const double t = kAzioneTrascurabile * std::max(a.scala, b.scala);
        return std::fabs(a.n - b.n) <= t && std::fabs(a.lungo - b.lungo) <= t &&
               std::fabs(a.sullaLinea + b.sullaLinea) <= t;
    };
    for (const Carico& a : carichi)
        if (!immagine(a, a) &&
            std::none_of(carichi.begin(), carichi.end(), [&](const Carico& b) { return immagine(a, b); }))
            return false;
    return true;
}

bool CalcComm::carichiSimmetrici(bool asseY, double centro) const {
    // Without a combination the loads say nothing of a symmetry.
    return sollSlu != nullptr && sollSlu->numComb > 0 && progetto::insiemeSpeculare(sollSlu, asseY, 0.0, centro);
}

std::vector<int> CalcComm::mappaSpecchio(const std::function<PuntoSez(PuntoSez)>& specchio) const {
    // The vertex that vertex i mirrors to among the first `fine`; -1 when none.
    const auto immagine = [&](int i, int fine) {
        const PuntoSez q = specchio(vertici[i]);
        for (int j = 0; j < fine; ++j)
            if (std::fabs(vertici[j].x - q.x) < kTolleranzaSpecchio && std::fabs(vertici[j].y - q.y) < kTolleranzaSpecchio)
                return j;
        return -1;
    };
    const int tutti = std::max(numVertici, numLati + 1);
    for (int i = 0; i < tutti; ++i)
        if (immagine(i, tutti) < 0) return {};
    std::vector<int> m(static_cast<std::size_t>(numLati));
    for (int i = 0; i < numLati; ++i) m[static_cast<std::size_t>(i)] = immagine(i, numLati);
    for (int k = 1; k <= numLati; ++k)
        if (latoSpecchio(m, k) == 0) return {};
    return m;
}

CalcComm::Ingombro CalcComm::ingombro() const {
    Ingombro e;
    for (int i = 0; i < numLati; ++i) {
        e.xMin = std::min(e.xMin, vertici[i].x), e.xMax = std::max(e.xMax, vertici[i].x);
        e.yMin = std::min(e.yMin, vertici[i].y), e.yMax = std::max(e.yMax, vertici[i].y);
    }
    return e;
}

std::vector<std::vector<int>> CalcComm::specchiLavoro() const {
    if (specchiFissati) return *specchiFissati;
    std::vector<std::vector<int>> specchi;
    if (numLati < 3 || vertici == nullptr) return specchi;
    const Ingombro e = ingombro();
    for (const bool asseY : {true, false}) {
        if (!carichiSimmetrici(asseY, asseY ? (e.xMin + e.xMax) / 2.0 : (e.yMin + e.yMax) / 2.0)) continue;
        std::vector<int> m = mappaSpecchio([&e, asseY](PuntoSez p) {
            return asseY ? PuntoSez{e.xMin + e.xMax - p.x, p.y} : PuntoSez{p.x, e.yMin + e.yMax - p.y};
        });
        if (!m.empty()) specchi.push_back(std::move(m));
    }
    return specchi;
}

std::vector<std::vector<int>> CalcComm::specchiDiagonali() const {
    std::vector<std::vector<int>> specchi;
    if (numLati < 3 || vertici == nullptr) return specchi;
    // A line at 45 degrees that the outline is its own mirror across maps
    // its enclosing rectangle onto itself: a square, the line one of its
    // diagonals.
    const Ingombro e = ingombro();
    for (const bool ascendente : {true, false}) {
        std::vector<int> m = mappaSpecchio([&e, ascendente](PuntoSez p) {
            return ascendente ? PuntoSez{e.xMin + p.y - e.yMin, e.yMin + p.x - e.xMin}
                              : PuntoSez{e.xMax - (p.y - e.yMin), e.yMax - (p.x - e.xMin)};
        });
        if (!m.empty()) specchi.push_back(std::move(m));
    }
    return specchi;
}

int CalcComm::latoSpecchio(const std::vector<int>& specchio, int k) const {
    // The mirror of side k (vertex k - 1 to k) runs from the mirror of
    // vertex k to the mirror of vertex k - 1, the outline's order reversed.
    if (k < 1 || k > numLati) return 0;
    const int a = specchio[static_cast<std::size_t>(k % numLati)], b = specchio[static_cast<std::size_t>(k - 1)];
    if (a < 0 || b < 0 || (a + 1) % numLati != b) return 0;
    return b == 0 ? numLati : b;
}

std::vector<int> CalcComm::latiSpeculari(int lato) const {
    std::vector<int> lati;
    if (lato < 1 || lato > numLati) return lati;
    const auto specchi = specchiLavoro();
    const auto aggiungi = [&lati, lato](int k) {
        if (k != 0 && k != lato && std::find(lati.begin(), lati.end(), k) == lati.end()) lati.push_back(k);
    };
    for (const auto& m : specchi) aggiungi(latoSpecchio(m, lato));
    if (specchi.size() == 2) aggiungi(latoSpecchio(specchi[1], latoSpecchio(specchi[0], lato)));
    return lati;
}

bool CalcComm::uniformaSpecchi(const std::vector<std::vector<int>>& specchi) {
    bool cambiati = false;
    // Each table entry and its mirror take the larger of the two.
    const auto unisci = [&cambiati](double& x, double& y) {
        if (std::fabs(x - y) <= kTolleranzaUguali) return;
        x = y = std::max(x, y);
        cambiati = true;
    };
    // Twice: with both axes a corner's orbit holds four.
    for (int passata = 0; passata < 2; ++passata)
        for (const auto& m : specchi)
            for (int k = 1; k <= numLati; ++k) {
                const int c = m[static_cast<std::size_t>(k - 1)];
                unisci(areaArmLato2[static_cast<std::size_t>(k - 1)], areaArmLato2[static_cast<std::size_t>(c)]);
                const int l = latoSpecchio(m, k);
                unisci(areaArmLato[static_cast<std::size_t>(k - 1)], areaArmLato[static_cast<std::size_t>(l - 1)]);
            }
    return cambiati;
}

bool CalcComm::latiComeSpecchi(const std::vector<std::vector<int>>& specchi) const {
    // The bars between the corners of a side: their count and areas.
    const auto barre = [this](int k) {
        std::vector<double> a;
        const auto l = static_cast<std::size_t>(k - 1);
        for (std::size_t m = 2; m < tabLato[l].size() && tabLato[l][m].x != kFineTabella; ++m)
            a.push_back(tabLato2[l][m - 2]);
        return a;
    };
    for (const auto& m : specchi)
        for (int k = 1; k <= numLati; ++k) {
            const std::vector<double> a = barre(k), b = barre(latoSpecchio(m, k));
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (std::fabs(a[i] - b[i]) > kTolleranzaUguali) return false;
        }
    return true;
}

int CalcComm::rendiSpeculare() {
    return rendiSpeculare(specchiLavoro());
}

int CalcComm::rendiSpeculare(const std::vector<std::vector<int>>& specchi) {
    if (specchi.empty()) return 1;
    const bool cresciuti = uniformaSpecchi(specchi);
    if (!cresciuti && latiComeSpecchi(specchi)) return 1;
    // Laid out again until a pass leaves every corner as the pass found it:
    // a side laid before its neighbour grew their shared corner keeps bars
    // placed for the smaller one.
    for (int passo = 0; passo < kPassiSpecchio; ++passo) {
        const std::vector<double> angoli = areaArmLato2;
        for (int k = 1; k <= numLati; ++k) {
            const int r = progettaLato(k);
            if (r <= 0) return r;
        }
        bool fermi = true;
        for (std::size_t c = 0; c < angoli.size(); ++c)
            fermi = fermi && std::fabs(angoli[c] - areaArmLato2[c]) <= kTolleranzaUguali;
        if (!uniformaSpecchi(specchi) && fermi) return 1;
    }
    return 1;
}

PuntoSez CalcComm::direzioneDeiCarichi() const {
    if (sollSlu == nullptr) return {0.0, 0.0};
    const DatiSoll& s = *sollSlu;
    const auto n = static_cast<std::size_t>(std::max(s.numComb, 0));
    // Summed in the set's axes, turned back to the drawing's. A sum turned
    // or mirrored is the sum of the loads turned or mirrored, exactly.
    const double c = std::cos(angoloDeiCarichi()), sn = std::sin(angoloDeiCarichi());
    const auto nelDisegno = [c, sn](double a, double b) { return PuntoSez{a * c - b * sn, a * sn + b * c}; };
    const auto somma = [&](const std::vector<double>& a, const std::vector<double>& b, double segnoA) {
        double sa = 0.0, sb = 0.0, scala = 0.0;
        for (std::size_t k = 0; k < n && k < a.size() && k < b.size(); ++k) {
            sa += segnoA * a[k];
            sb += b[k];
            scala = std::max({scala, std::fabs(a[k]), std::fabs(b[k])});
        }
        if (!(std::hypot(sa, sb) > kAzioneTrascurabile * std::max(1.0, scala))) return PuntoSez{0.0, 0.0};
        return nelDisegno(sa, sb);
    };
    // (-My, Mx): the moment vector turned by a right angle, which turns and
    // mirrors with the drawing as a place does.
    const PuntoSez m = somma(s.my, s.mx, -1.0);
    if (m.x != 0.0 || m.y != 0.0) return m;
    return somma(s.tx, s.ty, 1.0);
}

int CalcComm::sceltaDeiCarichi(const std::vector<PuntoSez>& posti, int predefinito) const {
    const PuntoSez d = direzioneDeiCarichi();
    const double l = std::hypot(d.x, d.y);
    if (!(l > 0.0) || posti.size() < 2) return predefinito;
    const auto lungo = [&](PuntoSez p) { return (p.x * d.x + p.y * d.y) / l; };
    int scelto = 0;
    for (std::size_t i = 1; i < posti.size(); ++i)
        if (lungo(posti[i]) > lungo(posti[static_cast<std::size_t>(scelto)])) scelto = static_cast<int>(i);
    // Two places as far along: the loads pick neither.
    for (std::size_t i = 0; i < posti.size(); ++i)
        if (static_cast<int>(i) != scelto &&
            lungo(posti[i]) > lungo(posti[static_cast<std::size_t>(scelto)]) - kPostoScelto)
            return predefinito;
    return scelto;
}

bool CalcComm::simmetriaAttiva() const {
    return simmSoloPilas == 0 || risultati->trave == 0;
}

void CalcComm::armaturaMinima() {
    if (numLati <= 0 || areaArmLato.empty()) return;
    RisulSez2& r = *risultati;
    const bool sismico = dettagliSismici();
    const bool trave = r.trave == 1;
    const bool tondo = formaTonda(tipoForma);
    const double ac = r.areaCls;
    double s = 0.0, m = 0.0;
    int nc = 0;
    // The seismic beam rules follow the job's seismic analysis, as the check does.
    const bool traveSismica = trave && regoleSismicheTravi();
    if (traveSismica) {
        const double fy = inMPaSI(materiale->fyk);
        if (fy > 0.0) s = 1.4 * ac / fy;
        if (tipoTrave == 1 && (normSism == 1 || normSism == 2 || normSism == 7)) s = std::max(0.002 * ac, s);
    } else if (sismico && r.trave == 0 && tondo) {
        m = 0.01 * ac;
        const double h = 2.0 * std::numbers::pi * (formaSez->base - copriferro - 0.6);
        nc = static_cast<int>(h * 0.04) + 1;
    }
    // The largest resultant shear of the ultimate combinations.
    double vMax = 0.0;
    if (norma <= kSogliaNormeAmericane) {
        vMax = -1e6;
        const DatiSoll& sl = *sollSlu;
        for (int i = 0; i < sl.numComb; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double tx = k < sl.tx.size() ? sl.tx[k] : 0.0, ty = k < sl.ty.size() ? sl.ty[k] : 0.0;
            vMax = std::max(vMax, std::hypot(tx, ty));
        }
    }
    const double fd = metodoCalcolo == 1 ? materiale->fyd : materiale->tensAmmAcc;
    const double vSuFd = fd > 0.0 ? vMax / fd : 0.0;

    const int b = r.latoIniziale1, t = r.latoIniziale2;
    const bool infDesignato = traveSismica || (elemCostr == 1 && sollSlu->conTaglio != 0);
    const bool infConTaglio = infDesignato && (posSez == 1 || posSez == 2) && flagArmInf != 0;
    const bool supDesignato = traveSismica;

    if (tondo) {
        areaArmLato[0] = std::max({std::max(6, nc) * area(diamMinPilastri), vSuFd, m});
        return;
    }
    const double a1 = area(diamMinPilastri);
    const double t2 = static_cast<float>(2.0 * a1);
    double dl = numDiametri > 0 ? diametri[0] : 0.0;
    if (norma > kSogliaNormeAmericane) {
        dl = diamMinPilastri;
    } else {
        const double soglia = codiceNTC(norma) && tipoAnalisi != 0 ? kDiamLongSismicoNTC : kDiamLongSismico;
        for (int i = 0; i < numDiametri; ++i)
            if (diametri[i] >= soglia) {
                dl = diametri[i];
                break;
            }
    }
    const bool sezV = tipoForma == TipoForma::SezV;
    const int latiTaglio = sezV ? 4 : numLati;
    const auto coppiaV = [](int k) {
        switch (k) {
            case 3: return 4;
            case 4: return 3;
            case 1: return 6;
            case 6: return 1;
            default: return 0;
        }
    };
    for (int k = 1; k <= numLati; ++k) {
        if (sezV && (k == 2 || k == 5)) continue;
        double& a = areaArmLato[static_cast<std::size_t>(k - 1)];
        const double aMin = traveSismica && diamMinPilastri < dl ? 2.0 * area(dl) : t2;
        const bool eInf = infDesignato && k == b;
        const bool eSup = supDesignato && k == t;
        if (eInf) {
            a = infConTaglio ? std::max({vSuFd, aMin, s}) : std::max(aMin, s);
        } else {
            double v = infDesignato ? t2 : std::max(vSuFd / latiTaglio, t2);
            if (sezV && infDesignato && !eSup) v = std::max(t2, a);
            if (eSup) v = std::max({v, diamMinPilastri < dl ? 2.0 * area(dl) : 0.0, s});
            a = v;
        }
        if (sezV && (eInf || eSup)) {
            a *= 0.5;
            if (const int c = coppiaV(k); c != 0) areaArmLato[static_cast<std::size_t>(c - 1)] = a;
        }
    }
    if (sismico && r.trave == 0) {
        for (int k = 1; k <= numLati; ++k) {
            if (sezV && (k == 2 || k == 5)) continue;
            const PuntoSez& p = vertici[k - 1];
            const PuntoSez& q = vertici[k];
            const double l = std::hypot(q.x - p.x, q.y - p.y);
            double& a = areaArmLato[static_cast<std::size_t>(k - 1)];
            const int n = a1 > 0.0 ? static_cast<int>(a / a1 + 0.5) : 0;
            const int nMin = static_cast<int>((l - 2.0 * copriferro - 1.2) * 0.04) + 2;
            if (n < nMin) a += (nMin - n) * a1;
        }
    }
    if (simmetriaAttiva()) applicaSimmetria(armSimmX != 0, armSimmY != 0, armUguale != 0, false);
}

int CalcComm::primoSchema() {
    const int r = disposizioneIniziale();
    return r >= 1 ? 1 : r;
}

int CalcComm::disposizioneIniziale() {
    if (formaTonda(tipoForma)) {
        disegnaFerri(coloreSfondo);
        const int r = progettaCerchio();
        disegnaFerri(coloreFerri);
        return r;
    }
    if (numLati <= 0 || areaArmLato2.size() < static_cast<std::size_t>(numLati)) return 0;
    const int li1 = risultati->latoIniziale1, li2 = risultati->latoIniziale2;
    const auto spigoloPrimo = [&](int c) {
        for (int l : {li1, li2})
            if (l >= 1 && l <= numLati && (c == l - 1 || c == fineLato(l))) return true;
        return false;
    };
    for (int c = 0; c < numLati; ++c)
        areaArmLato2[static_cast<std::size_t>(c)] =
            area(spigoloPrimo(c) ? diamMinPilastriAdottato : diamMinPilastri);
    for (int k = 1; k <= numLati; ++k) {
        const int r = progettaLato(k);
        if (r <= 0) return r;
    }
    if (const int r = rendiSpeculare(); r <= 0) return r;
    // A column's first layout reads no load: an outline that is its own
    // mirror across a diagonal (an L of equal legs) gets it mirrored there
    // too, so that the order its sides are laid in (each growing the corners
    // it shares) does not give one leg larger corners than the other. A
    // beam's is not: its bottom and top faces are the drawing's.
    if (risultati->trave == 0)
        if (const int r = rendiSpeculare(specchiDiagonali()); r <= 0) return r;
    disegnaFerri(coloreSfondo);
    const int r = assFerri();
    disegnaFerri(coloreFerri);
    return r == 0 ? 0 : 1;
}

int CalcComm::deviaLato(int k, bool coppia, std::vector<int>& lista, bool& coppiaLista) const {
    const FormaSez& f = *formaSez;
    const double l = spesMinBarre;
    const int st = sottoTipo;
    lista.clear();
    coppiaLista = coppia;
    const auto ricorri = [&](std::initializer_list<int> lati, bool conCoppia) {
        lista.assign(lati);
        coppiaLista = conCoppia;
        return k;
    };
    switch (tipoForma) {
        case TipoForma::Rettangolare:
            if ((k == 2 || k == 4) && f.base < l && l <= f.altezza) return ricorri({1, 3}, coppia);
            if ((k == 1 || k == 3) && f.altezza < l && l <= f.base) return ricorri({2, 4}, coppia);
            break;
        case TipoForma::SezT:
            if ((k == 3 || k == 5) && f.spessore < l) return 4;
            if (k == 8 && f.base < l) return ricorri({1, 7}, coppia);
            break;
        case TipoForma::SezI:
            if ((k == 5 || k == 7) && f.spessore < l) return 6;
            if ((k == 1 || k == 11) && f.spessore2 < l) return 12;
            break;
        case TipoForma::SezC:
            if (k == 3 && f.spessore < l) return ricorri({2, 4}, coppia);
            if (k == 7 && f.spessore < l) return ricorri({6, 8}, coppia);
            break;
        case TipoForma::SezL:
            if (k == 2 && f.base < l) return ricorri({1, 3}, coppia);
            if (k == 5 && f.spessore2 < l) return ricorri({4, 6}, coppia);
            break;
        case TipoForma::SezV:
            if (!coppia) break;
            if (k == 1 || k == 6) return ricorri({1, 6}, false);
            if (k == 3 || k == 4) return ricorri({3, 4}, false);
            if (k == 2 || k == 5) return ricorri({3, 1, 4, 6}, false);
            break;
        case TipoForma::TRovescia:
            if (st == 7 || st == 8) {
                if (k == 1 || k == 2 || k == 6 || k == 7) return 8;
                if (k == 3 || k == 5) return 4;
            } else if (st == 9 || st == 10) {
                if (k == 4 || k == 5) return 6;
                if (k == 3) return 2;
                if (k == 1) return ricorri({6, 2}, false);
            } else if (st == 11 || st == 12) {
                if (k == 1 || k == 2) return 6;
                if (k == 3) return 4;
                if (k == 5) return ricorri({6, 4}, false);
            } else if (st == 0) {
                if (k == 1 || k == 5) return 6;
                if (k == 2 || k == 4) return 3;
            } else if (st == 2) {
                if (k == 4) return 5;
                if (k == 3) return 2;
            } else if (st == 4) {
                if (k == 1) return 5;
                if (k == 2) return 3;
            }
            break;
        default:
            break;
    }
    return k;
}

int CalcComm::aggiungiFerriLato(int lato, bool ricostruisci, bool coppia, float fattore) {
    bool sx = false, sy = false, uguali = false;
    if (tipoForma != TipoForma::TRovescia && simmetriaAttiva()) {
        sx = armSimmX != 0;
        sy = armSimmY != 0;
        uguali = armUguale != 0;
    }
    if (formaTonda(tipoForma)) {
        if (areaArmLato.empty()) return 0;
        disegnaFerri(coloreSfondo);
        areaArmLato[0] += areaQuanto * fattore;
        const int r = progettaCerchio();
        disegnaFerri(coloreFerri);
        return r;
    }
    if (lato < 1 || lato > numLati || static_cast<std::size_t>(numLati) > areaArmLato.size()) {
        segnalaErrore(0, "Lato %d inesistente CalcComm::aggiungiFerriLato()", lato);
        return 0;
    }
    std::vector<int> lista;
    bool coppiaLista = coppia;
    const int k = deviaLato(lato, coppia, lista, coppiaLista);
    if (!lista.empty()) {
        for (int l : lista) {
            const int r = aggiungiFerriLato(l, ricostruisci, coppiaLista, fattore);
            if (r <= 0) return r;
        }
        return 1;
    }
    // A side that holds only its corner bars, grown as far as they keep the
    // least clear distance (the thin end of a flange), sends the quantum to
    // the longer face next to it, once.
    if (!daLatoPieno && latoPieno(k)) {
        const int v = latoVicinoPiuLungo(k);
        daLatoPieno = true;
        const int r = aggiungiFerriLato(v, ricostruisci, coppia, fattore);
        daLatoPieno = false;
        return r;
    }
    double f = fattore;
    if ((sx || sy || uguali) && formaSimmetrica(tipoForma)) f *= 0.5;
    // Without the rules' symmetry, a job symmetric in its outline and its
    // loads is designed symmetric: the quantum is shared with the sides that
    // mirror this one, which take the same steel and corner bars (the two
    // bottom corners of a tee under Mx alone stood at 18 and 20 mm, one web
    // face held a bar more than the other).
    const std::vector<int> specchi = sx || sy || uguali ? std::vector<int>{} : latiSpeculari(k);
    f /= static_cast<double>(specchi.size() + 1);
    const double aR = area(diamReggiStaffe);
    double& a = areaArmLato[static_cast<std::size_t>(k - 1)];
    if (2.0 * aR + 0.1 <= a || (numDiametri > 0 && diamReggiStaffe == diametri[0])) {
        a += areaQuanto * f;
    } else {
        // The side's corners start from the least diameter of the list,
        // never below a bar another side grew there: laying every side in
        // turn, a side that set its corners back undid what the sides before
        // it laid, and which corners ended larger hung on the sides' order.
        const double a0 = numDiametri > 0 ? area(diametri[0]) : 0.0;
        for (const auto c : {static_cast<std::size_t>(k - 1), static_cast<std::size_t>(fineLato(k))})
            areaArmLato2[c] = std::max(areaArmLato2[c], a0);
        a = std::max(2.0 * a0, a + areaQuanto * f);
    }
    int r = progettaLato(k);
    if (r <= 0) return r;
    for (const int m : specchi) {
        r = specchiaLato(k, m);
        if (r <= 0) return r;
    }
    if (sx || sy || uguali) {
        r = applicaSimmetria(sx, sy, uguali, true);
        if (r <= 0) return r;
    }
    r = rendiSpeculare();
    if (r <= 0) return r;
    if (ricostruisci) {
        disegnaFerri(coloreSfondo);
        if (assFerri() == 0) {
            disegnaFerri(coloreFerri);
            return 0;
        }
        disegnaFerri(coloreFerri);
    }
    return 1;
}

int CalcComm::aggiungiFerriTuttiLati() {
    // The steel of a circle is one: each quantum already goes all round it,
    // and one quantum per side of its outline would add 35 at once.
    if (formaTonda(tipoForma)) return aggiungiFerriLato(1, true, true, 1.0f);
    for (int k = 1; k <= numLati; ++k) {
        const int r = aggiungiFerriLato(k, true, true, 1.0f);
        if (r <= 0) return r;
    }
    return 1;
}

int CalcComm::applicaSimmetria(bool suX, bool suY, bool uguali, bool disponi) {
    const auto poligono = [&]() {
        if (tipoForma != TipoForma::Poligonale && tipoForma != TipoForma::PoligonaleCava) return 1;
        const double m = massimoVettore(areaArmLato.data(), numLati);
        for (int k = 0; k < numLati; ++k) areaArmLato[static_cast<std::size_t>(k)] = m;
        if (disponi)
            for (int k = 1; k <= numLati; ++k) {
                const int r = progettaLato(k);
                if (r <= 0) return r;
            }
        return 1;
    };
    if (numLati <= 0 || areaArmLato.size() < static_cast<std::size_t>(numLati)) return 1;
    if ((!suX && !suY) || uguali) {
        const bool quattro = tipoForma == TipoForma::Rettangolare || tipoForma == TipoForma::RettangolareCava ||
                             tipoForma == TipoForma::Trapezoidale;
        if (uguali && quattro && numLati >= 4) {
            const double m = massimo4(areaArmLato[0], areaArmLato[1], areaArmLato[2], areaArmLato[3]);
            const double m2 = massimo4(areaArmLato2[0], areaArmLato2[1], areaArmLato2[2], areaArmLato2[3]);
            for (std::size_t k = 0; k < 4; ++k) {
                areaArmLato[k] = m;
                areaArmLato2[k] = m2;
            }
            if (disponi)
                for (int k = 1; k <= 4; ++k) {
                    const int r = progettaLato(k);
                    if (r <= 0) return r;
                }
        }
        return uguali ? poligono() : 1;
    }
    using Coppie = std::vector<std::pair<int, int>>;
    Coppie y, x;
    switch (tipoForma) {
        case TipoForma::Rettangolare:
        case TipoForma::RettangolareCava:
        case TipoForma::Trapezoidale:
            y = {{1, 3}};
            x = {{2, 4}};
            break;
        case TipoForma::SezT:
            y = {{1, 7}, {2, 6}, {3, 5}};
            break;
        case TipoForma::SezI:
            y = {{3, 9}, {1, 11}, {4, 8}, {5, 7}, {2, 10}};
            x = {{6, 12}, {2, 4}, {8, 10}};
            break;
        case TipoForma::SezC:
            y = {{1, 5}};
            x = {{2, 8}, {3, 7}, {4, 6}};
            break;
        case TipoForma::SezL:
            if (suX && suY) y = {{1, 6}, {2, 5}, {3, 4}};
            break;
        case TipoForma::SezV:
            y = {{1, 6}, {3, 4}, {2, 5}};
            break;
        case TipoForma::TRovescia:
            if (sottoTipo == 7 || sottoTipo == 8) {
                y = {{3, 5}, {2, 6}, {1, 7}};
            } else if (sottoTipo == 1 || sottoTipo == 3 || sottoTipo == 5 || sottoTipo == 6 || sottoTipo == 13) {
                y = {{1, 3}};
                x = {{2, 4}};
            }
            break;
        default:
            break;
    }
    // The angle and the V take their pairs whichever axis is set.
    const bool qualsiasi = tipoForma == TipoForma::SezL || tipoForma == TipoForma::SezV;
    Coppie coppie;
    if (suY || qualsiasi) coppie.insert(coppie.end(), y.begin(), y.end());
    if (suX && !qualsiasi) coppie.insert(coppie.end(), x.begin(), x.end());
    for (const auto& [a, b] : coppie) {
        if (a > numLati || b > numLati) continue;
        const int r = uguagliaLati(a, b, disponi);
        if (r <= 0) return r;
    }
    return poligono();
}

int CalcComm::specchiaLato(int lato, int specchio) {
    double& a = areaArmLato[static_cast<std::size_t>(lato - 1)];
    double& b = areaArmLato[static_cast<std::size_t>(specchio - 1)];
    a = b = std::max(a, b);
    const bool cresciuti = unisciAngoliSpeculari(lato, specchio);
    const int r = progettaLato(specchio);
    return r <= 0 ? r : riponiAngoliCresciuti(lato, cresciuti);
}

bool CalcComm::unisciAngoliSpeculari(int a, int b) {
    bool cresciuti = false;
    // Corner c1 of side a with corner c2 of side b.
    const auto unisci = [this, &cresciuti](int c1, int c2) {
        double& x = areaArmLato2[static_cast<std::size_t>(c1)];
        double& y = areaArmLato2[static_cast<std::size_t>(c2)];
        cresciuti = cresciuti || y > x;
        x = y = std::max(x, y);
    };
    unisci(a - 1, fineLato(b));
    unisci(fineLato(a), b - 1);
    return cresciuti;
}

int CalcComm::riponiAngoliCresciuti(int lato, bool cresciuti) {
    return cresciuti ? progettaLato(lato) : 1;
}

int CalcComm::uguagliaLati(int a, int b, bool disponi) {
    double& aa = areaArmLato[static_cast<std::size_t>(a - 1)];
    double& ab = areaArmLato[static_cast<std::size_t>(b - 1)];
    if (aa == ab) return 1;
    const int cresciuto = aa < ab ? a : b;
    const int altro = cresciuto == a ? b : a;
    aa = ab = std::max(aa, ab);
    if (!disponi) return 1;
    const bool cresciuti = unisciAngoliSpeculari(altro, cresciuto);
    const int r = progettaLato(cresciuto);
    return r <= 0 ? r : riponiAngoliCresciuti(altro, cresciuti);
}

int CalcComm::progArmLongTor(bool verifica, double limite, int& motivo, int& lato, double& area) {
    motivo = 0;
    lato = 0;
    area = 0.0;
    const int nf = numFerri != nullptr ? std::clamp(*numFerri, 0, kMaxFerri) : 0;
    if (nf == 0) {
        motivo = 3;
        return 1;
    }
    const double dMin = numDiametri > 0 ? diametri[0] : 0.0;
    std::vector<PuntoSez> p;
    int m = 0;
    if (calcCopriferro(tipoForma, copriferro + 0.05 * dMin, numVertici, numLati,
                       std::span<const PuntoSez>(vertici, static_cast<std::size_t>(numVertici)), m, p) == 0)
        return 0;
    std::vector<std::uint8_t> contato(static_cast<std::size_t>(nf), 0);
    std::vector<LatoRado> troppoRadi;
    double passoMax = 0.0;
    const int lati = std::min(numLati, m);
    for (int i = 0; i < lati; ++i) {
        int numero = i + 2;
        if (numero > numLati) numero -= numLati;
        const PuntoSez a = p[static_cast<std::size_t>(i)], b = p[static_cast<std::size_t>(i + 1)];
        const double ls = std::hypot(b.x - a.x, b.y - a.y);
        if (ls < 1e-9) {
            segnalaErrore(0, "Atan(0//0) CalcComm::progArmLongTor()");
            continue;
        }
        const double theta = std::atan2(b.y - a.y, b.x - a.x);
        const Retta retta = rettaPerDuePunti(a, b);
        int conta = 0;
        for (int j = 0; j < nf; ++j) {
            const PuntoSez c = coordinateRuotate(posFerri[j], a, theta);
            if (c.x < -0.5 || c.x > ls + 0.5) continue;
            const double d = distanzaPuntoRettaCoef(posFerri[j], retta);
            if (d < 0.0 || d >= copriferro + 0.1) continue;
            ++conta;
            if (contato[static_cast<std::size_t>(j)] == 0) {
                contato[static_cast<std::size_t>(j)] = 1;
                area += areeFerri[j];
            }
        }
        const double passo = conta == 1 ? ls : ls / (conta - 1);
        if (passo >= passoMax) {
            passoMax = passo;
            lato = numero;
        }
        if (verifica && passo > limite) troppoRadi.push_back({numero, passo, {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}});
    }
    if (troppoRadi.empty()) return 0;
    motivo = 2;
    return latoTroppoRado(troppoRadi);
}

int CalcComm::latoTroppoRado(const std::vector<LatoRado>& lati) const {
    // The first side along the outline, unless others space their bars as
    // far: two faces that mirror each other (the inner faces of an L's legs)
    // are then picked by the loads, so that the job drawn mirrored grows the
    // mirrored face first; the order the outline runs in would give the
    // mirrored job the same bars.
    std::vector<PuntoSez> posti;
    std::vector<int> numeri;
    for (const LatoRado& l : lati)
        if (std::fabs(l.passo - lati.front().passo) <= kPassoUguale) {
            posti.push_back(l.mezzo);
            numeri.push_back(l.numero);
        }
    const int i = sceltaDeiCarichi(posti, 0);
    return numeri[static_cast<std::size_t>(i)];
}

int CalcComm::verifInterasseBarre(int& motivo) {
    int lato = 0;
    double area = 0.0;
    return progArmLongTor(true, tipoAnalisi != 0 ? kInterasseMaxSismico : kInterasseMax, motivo, lato, area);
}


// Stirrup and pin legs that the direction angolo (radians) crosses, by the
// reinforcement rules and the seismic tie spacing of the run.
int CalcComm::calcNumBracci(double angolo, FormaSez* forma) {
    if (forma == nullptr) return 0;
    return numeroBracciStaffe(angolo, *forma, spessMinStaffe, nStaffeBase, nStaffeAlt, nStaffeSpesAli,
                              nStaffeLargAli, metSpi, copriferro, risultati->legatureSismiche,
                              risultati->passoLegatureSismico, nSpillBase, distSpillBase, nSpillAlt,
                              distSpillAlt, nSpillSpesAli, distSpillSpesAli);
}

void CalcComm::disegnaFerri(int colore) {
    if (fdc == nullptr || numFerri == nullptr) return;
    disegnaCerchiFerri(fdc, posFerri, areeFerri, std::clamp(*numFerri, 0, kMaxFerri),
                       static_cast<Colore>(colore));
}
