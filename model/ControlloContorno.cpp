#include "model/ControlloContorno.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "model/CampiForma.h"
#include "model/ContornoDimensioni.h"
#include "model/Ferri.h"

namespace {

constexpr int kChiaveCoordinataFuoriLimite = 30780;
constexpr int kChiaveContornoNonValidoFile = 30784;
constexpr int kChiaveVerticiCoincidenti = 30781;
constexpr int kChiavePuntaSenzaArea = 30782;
constexpr int kChiaveConteggiForma = 30783;
constexpr int kChiaveBarra = 30787;
constexpr int kChiaveAltreBarre = 30788;
constexpr int kChiaveConfermaBarreFuori = 30789;
constexpr int kChiaveContornoNonValido = 30790;
constexpr int kChiaveCoppiaBarre = 31930;
constexpr int kChiavePrimaForma = 11078;  // caption of shape type 1; the others follow
constexpr int kChiavePrimoAnelloInterno = 32480;
// Sides joining the same two points within this distance (cm) lead into a
// hole and back, as the drawing tells them.
constexpr double kTolleranzaPonte = 0.1;
// Sine of the largest angle (radians) by which a spike's way back may miss
// its way out.
constexpr double kSenoPunta = 1e-6;
// A bar may touch the outline: its circle may cross a side by this much (cm).
constexpr double kTolleranzaBarre = 1e-3;
// Inverted-tee sub-types 0..13: vertex count of each, closing repeat included.
constexpr int kVerticiTRovescia[14] = {7, 5, 6, 5, 6, 5, 5, 9, 9, 7, 7, 7, 7, 5};

bool vicini(const PuntoSez& a, const PuntoSez& b, double tolleranza) {
    return std::hypot(a.x - b.x, a.y - b.y) < tolleranza;
}

int contoVertici(const DatiFormaSez& f) {
    return std::clamp(f.numVertici, 0, kSlotVertici);
}

// Side j (vertex j to j + 1) joins the points of side i, in either
// direction, and is neither side i nor side `escluso`.
bool altroLatoUguale(const DatiFormaSez& f, int i, int escluso) {
    const int n = contoVertici(f);
    const PuntoSez &a = f.vertici[std::size_t(i)], &b = f.vertici[std::size_t(i + 1)];
    for (int j = 0; j + 1 < n; ++j) {
        if (j == i || j == escluso) continue;
        const PuntoSez &c = f.vertici[std::size_t(j)], &d = f.vertici[std::size_t(j + 1)];
        if ((vicini(a, c, kTolleranzaPonte) && vicini(b, d, kTolleranzaPonte)) ||
            (vicini(a, d, kTolleranzaPonte) && vicini(b, c, kTolleranzaPonte)))
            return true;
    }
    return false;
}

bool latoPonte(const DatiFormaSez& f, int i) {
    return altroLatoUguale(f, i, -1);
}

// The outline comes into vertex `v` along side `entra` and leaves it along
// side `esce` straight back the way it came.
bool tornaIndietro(const DatiFormaSez& f, int entra, int esce) {
    const PuntoSez &a = f.vertici[std::size_t(entra)], &b = f.vertici[std::size_t(entra + 1)];
    const PuntoSez &c = f.vertici[std::size_t(esce)], &d = f.vertici[std::size_t(esce + 1)];
    const double ux = b.x - a.x, uy = b.y - a.y, wx = d.x - c.x, wy = d.y - c.y;
    const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
    if (!(lu > 0.0) || !(lw > 0.0)) return false;
    const double vettoriale = ux * wy - uy * wx, scalare = ux * wx + uy * wy;
    if (!(scalare < 0.0) || !(std::fabs(vettoriale) <= kSenoPunta * lu * lw)) return false;
    // Two bridge sides meeting at the outer contour (one hole left, the next
    // entered along the same line) are a junction, not a spike: each has its
    // own way back elsewhere in the list.
    return !(altroLatoUguale(f, entra, esce) && altroLatoUguale(f, esce, entra));
}

std::string nomeForma(int tipo) {
    return caricaStringa(kChiavePrimaForma + std::clamp(tipo, 1, 14) - 1);
}

// Distance of p from the segment a-b.
double distanzaSegmento(const PuntoSez& p, const PuntoSez& a, const PuntoSez& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The side a-b crosses the horizontal ray from p to the right (the even-odd count).
bool attraversaADestra(const PuntoSez& p, const PuntoSez& a, const PuntoSez& b) {
    return (a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
}

// Even-odd count over the sides of the list: a hole's own contour takes its
// inside away. The two bridge sides of a hole, which would cancel, are left
// out: a point on them (a bar the bar tool lays at the first corner of a
// hollow polygon stands on its bridge) would be crossed once by one and not
// by the other as the rounding falls, and so be counted outside.
bool dentroIlContorno(const DatiFormaSez& f, const PuntoSez& p) {
    const int n = contoVertici(f);
    bool dentro = false;
    for (int i = 0; i + 1 < n; ++i)
        if (!latoPonte(f, i) && attraversaADestra(p, f.vertici[std::size_t(i)], f.vertici[std::size_t(i + 1)]))
            dentro = !dentro;
    return dentro;
}

// --- the loops of a generic outline ---

// One closed loop of the list: vertices inizio .. fine, fine the repeat of
// inizio. The loops are the runs of sides between the bridge sides.
struct Anello {
    int inizio = 0;
    int fine = 0;
};

// The loops of the list in their order, or none when a run of sides does not
// close on itself (an outline still being drawn).
std::vector<Anello> anelliDelContorno(const DatiFormaSez& f) {
    constexpr int kLatiMinimi = 3;
    const int n = contoVertici(f);
    std::vector<Anello> anelli;
    int i = 0;
    while (i + 1 < n) {
        if (latoPonte(f, i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && !latoPonte(f, j)) ++j;
        if (j - i < kLatiMinimi ||
            !vicini(f.vertici[std::size_t(i)], f.vertici[std::size_t(j)], kTolleranzaPonte))
            return {};
        anelli.push_back({i, j});
        i = j;
    }
    return anelli;
}

// Twice the signed area of a loop: positive clockwise (x to the right, y up).
double doppiaAreaAnello(const DatiFormaSez& f, Anello a) {
    double doppia = 0.0;
    for (int k = a.inizio; k < a.fine; ++k) {
        const PuntoSez &p = f.vertici[std::size_t(k)], &q = f.vertici[std::size_t(k + 1)];
        doppia += q.x * p.y - p.x * q.y;
    }
    return doppia;
}

// The point inside the loop or on one of its sides.
bool nellAnello(const DatiFormaSez& f, Anello a, const PuntoSez& p) {
    bool dentro = false;
    for (int k = a.inizio; k < a.fine; ++k) {
        const PuntoSez &u = f.vertici[std::size_t(k)], &w = f.vertici[std::size_t(k + 1)];
        if (distanzaSegmento(p, u, w) < kTolleranzaPonte) return true;
        if (attraversaADestra(p, u, w)) dentro = !dentro;
    }
    return dentro;
}

// Loop `esterno` holds loop `interno`: every vertex of it inside or on it.
bool contieneAnello(const DatiFormaSez& f, Anello esterno, Anello interno) {
    for (int k = interno.inizio; k < interno.fine; ++k)
        if (!nellAnello(f, esterno, f.vertici[std::size_t(k)])) return false;
    return true;
}

// The loop that holds every other one (the first such), or -1.
int anelloEsterno(const DatiFormaSez& f, const std::vector<Anello>& anelli) {
    for (std::size_t e = 0; e < anelli.size(); ++e) {
        bool tutti = true;
        for (std::size_t j = 0; j < anelli.size() && tutti; ++j)
            tutti = j == e || contieneAnello(f, anelli[e], anelli[j]);
        if (tutti) return int(e);
    }
    return -1;
}

// A generic outline of several loops: the only lists the user builds point
// by point, in any order.
std::vector<Anello> anelliGenerici(const DatiFormaSez& f) {
    if (f.tipoForma != TipoForma::Generica) return {};
    std::vector<Anello> anelli = anelliDelContorno(f);
    if (anelli.size() < 2) return {};
    return anelli;
}

}  // namespace

std::string difettoAnelli(const DatiFormaSez& f) {
    const std::vector<Anello> anelli = anelliGenerici(f);
    if (anelli.empty() || anelloEsterno(f, anelli) >= 0) return {};
    // Separate pieces side by side are a section of their own; a first loop
    // inside another, where no loop holds them all, is a hole with no outer
    // contour to take it from.
    for (std::size_t j = 1; j < anelli.size(); ++j)
        if (contieneAnello(f, anelli[j], anelli[0]))
            return leggiMessaggio(kChiavePrimoAnelloInterno, anelli[0].inizio + 1, anelli[0].fine + 1,
                                  anelli[j].inizio + 1, anelli[j].fine + 1);
    return {};
}

bool ordinaAnelli(DatiFormaSez& f) {
    const std::vector<Anello> anelli = anelliGenerici(f);
    if (anelli.empty()) return false;
    const int e = anelloEsterno(f, anelli);
    if (e < 0) return false;
    // Each loop's sense: the outer contour's own, the opposite inside an odd
    // number of loops (a hole), the same inside an even one (an island).
    const bool esternoOrario = doppiaAreaAnello(f, anelli[std::size_t(e)]) > 0.0;
    std::vector<bool> gira(anelli.size(), false);
    bool ordinato = e == 0;
    for (std::size_t j = 0; j < anelli.size(); ++j) {
        int profondita = 0;
        for (std::size_t k = 0; k < anelli.size(); ++k)
            if (k != j && contieneAnello(f, anelli[k], anelli[j])) ++profondita;
        const bool orario = (profondita % 2 == 0) == esternoOrario;
        gira[j] = (doppiaAreaAnello(f, anelli[j]) > 0.0) != orario;
        ordinato = ordinato && !gira[j];
    }
    if (ordinato) return false;
    // The outer contour first, then each other loop reached from its first
    // vertex along a bridge and left back to it, as the hollow shapes are made.
    std::vector<PuntoSez> lista;
    const auto aggiungi = [&](std::size_t j) {
        const Anello a = anelli[j];
        const auto da = f.vertici.begin() + a.inizio, fino = f.vertici.begin() + a.fine + 1;
        const std::size_t prima = lista.size();
        lista.insert(lista.end(), da, fino);
        if (gira[j]) std::reverse(lista.begin() + std::ptrdiff_t(prima), lista.end());
    };
    aggiungi(std::size_t(e));
    const PuntoSez origine = lista.front();
    for (std::size_t j = 0; j < anelli.size(); ++j) {
        if (int(j) == e) continue;
        aggiungi(j);
        lista.push_back(origine);
    }
    if (lista.size() > std::size_t(kMaxVerticiFormaSez)) return false;
    f.vertici.fill({});
    std::copy(lista.begin(), lista.end(), f.vertici.begin());
    f.numVertici = int(lista.size());
    f.numLati = anelli[std::size_t(e)].fine - anelli[std::size_t(e)].inizio;
    return true;
}

std::string difettoCoordinate(std::span<const PuntoSez> punti) {
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const PuntoSez& p = punti[i];
        for (const auto& [nome, v] : {std::pair{"x", p.x}, std::pair{"y", p.y}})
            if (!(std::fabs(v) <= kLimiteCoordinataContorno))
                return leggiMessaggio(kChiaveCoordinataFuoriLimite, nome, int(i + 1), v, kLimiteCoordinataContorno);
    }
    return {};
}

bool contornoLetto(DatiFormaSez& f, const std::string& percorso) {
    f.rotazione = rotazioneLetta(f.rotazione);
    if (f.numVertici <= 0) return true;
    std::string difetto = difettoConteggiForma(f);
    // The dimensions that generate a parametric outline, as its window takes them.
    if (difetto.empty()) difetto = difettoDimensioniForma(f);
    if (difetto.empty()) difetto = difettoContorno(f);
    // The outline they generate, as the editor and the moves leave it.
    if (difetto.empty()) difetto = difettoContornoDimensioni(f);
    if (difetto.empty()) return true;
    errore(kChiaveContornoNonValidoFile, testoDaPercorso(percorso).c_str(), difetto.c_str());
    return false;
}

std::string difettoContorno(const DatiFormaSez& f) {
    const int n = contoVertici(f);
    if (std::string d = difettoCoordinate(std::span(f.vertici.data(), std::size_t(n))); !d.empty()) return d;
    for (int i = 0; i + 1 < n; ++i)
        if (vicini(f.vertici[std::size_t(i)], f.vertici[std::size_t(i + 1)], kDistanzaVerticiCoincidenti))
            return leggiMessaggio(kChiaveVerticiCoincidenti, i + 1, i + 2);
    // Each vertex between two sides, and the first one, where the last side
    // (into the closing repeat) meets the first.
    for (int i = 1; i + 1 < n; ++i)
        if (tornaIndietro(f, i - 1, i)) return leggiMessaggio(kChiavePuntaSenzaArea, i + 1, i, i + 1, i + 2);
    if (n >= 3 && vicini(f.vertici[std::size_t(n - 1)], f.vertici[0], kDistanzaVerticiCoincidenti) &&
        tornaIndietro(f, n - 2, 0))
        return leggiMessaggio(kChiavePuntaSenzaArea, 1, n - 1, 1, 2);
    return difettoAnelli(f);
}

bool verticiDellaForma(const DatiFormaSez& f, int& vertici, int& lati) {
    const auto fissa = [&](int l) {
        lati = l;
        vertici = l + 1;
        return true;
    };
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
        case TipoForma::Trapezoidale:
            return fissa(4);
        case TipoForma::RettangolareCava:
            lati = 4;
            vertici = 11;
            return true;
        case TipoForma::Circolare:
            return fissa(35);
        case TipoForma::CircolareCava:
            lati = 35;
            vertici = 2 * 35 + 3;
            return true;
        case TipoForma::Poligonale:
            return fissa(f.numLati);
        case TipoForma::PoligonaleCava:
            lati = f.numLati;
            vertici = 2 * f.numLati + 3;
            return true;
        case TipoForma::SezT:
        case TipoForma::SezC:
            return fissa(8);
        case TipoForma::SezI:
            return fissa(12);
        case TipoForma::SezL:
        case TipoForma::SezV:
            return fissa(6);
        case TipoForma::TRovescia:
            if (f.sottoTipo < 0 || f.sottoTipo > 13) {
                lati = vertici = -1;
                return true;
            }
            return fissa(kVerticiTRovescia[f.sottoTipo] - 1);
        default:
            return false;
    }
}

std::string difettoConteggiForma(const DatiFormaSez& f) {
    int vertici = 0, lati = 0;
    if (!verticiDellaForma(f, vertici, lati)) return {};
    const bool poligono = f.tipoForma == TipoForma::Poligonale || f.tipoForma == TipoForma::PoligonaleCava;
    const bool latiValidi = !poligono || (f.numLati >= 3 && f.numLati <= kMaxVerticiFormaSez);
    if (latiValidi && f.numVertici == vertici && f.numLati == lati) return {};
    return leggiMessaggio(kChiaveConteggiForma, nomeForma(f.tipoForma).c_str(), int(f.numVertici), int(f.numLati),
                          vertici, lati);
}

bool barraNelCalcestruzzo(const FormaSez& f, PuntoSez centro, double raggio) {
    if (!dentroIlContorno(f, centro)) return false;
    const int n = contoVertici(f);
    for (int i = 0; i + 1 < n; ++i)
        if (!latoPonte(f, i) &&
            distanzaSegmento(centro, f.vertici[std::size_t(i)], f.vertici[std::size_t(i + 1)]) <
                raggio - kTolleranzaBarre)
            return false;
    return true;
}

namespace {

CopriferroBarra copriferroCerchi(const FormaSez& f, PuntoSez centro, double raggio) {
    const int lati = std::clamp(f.numLati, 1, contoVertici(f));
    PuntoSez medio{};
    for (int i = 0; i < lati; ++i) {
        medio.x += f.vertici[std::size_t(i)].x / lati;
        medio.y += f.vertici[std::size_t(i)].y / lati;
    }
    const double rho = std::hypot(centro.x - medio.x, centro.y - medio.y);
    CopriferroBarra c{f.base - rho - raggio, false};
    if (f.tipoForma == TipoForma::CircolareCava) {
        const double foro = rho - (f.base - f.spessore) - raggio;
        if (foro < c.netto) c = {foro, true};
    }
    return c;
}

}  // namespace

CopriferroBarra copriferroBarra(const FormaSez& f, PuntoSez centro, double raggio) {
    if (f.tipoForma == TipoForma::Circolare || f.tipoForma == TipoForma::CircolareCava)
        return copriferroCerchi(f, centro, raggio);
    const int n = contoVertici(f);
    double minima = std::numeric_limits<double>::infinity();
    bool foro = false;
    for (int i = 0; i + 1 < n; ++i) {
        if (latoPonte(f, i)) continue;
        const double d = distanzaSegmento(centro, f.vertici[std::size_t(i)], f.vertici[std::size_t(i + 1)]);
        if (d < minima) {
            minima = d;
            foro = i >= f.numLati;
        }
    }
    return {(dentroIlContorno(f, centro) ? minima : -minima) - raggio, foro};
}

std::vector<int> barreFuoriDalCalcestruzzo(const FormaSez& f, const Ferri& ferri) {
    std::vector<int> fuori;
    const int nf = std::clamp(ferri.numFerri, 0, kMaxFerri);
    for (int k = 0; k < nf; ++k) {
        const double area = ferri.aree[std::size_t(k)];
        // Radius in cm of the bar's circle: half the diameter sqrt(4 A / pi).
        const double raggio = area > 0.0 ? std::sqrt(area / std::numbers::pi) : 0.0;
        if (!barraNelCalcestruzzo(f, ferri.posizioni[std::size_t(k)], raggio)) fuori.push_back(k);
    }
    return fuori;
}

std::vector<std::pair<int, int>> barreSovrapposte(const Ferri& ferri) {
    std::vector<std::pair<int, int>> coppie;
    const int nf = std::clamp(ferri.numFerri, 0, kMaxFerri);
    // Radius in cm of each bar's circle: half the diameter sqrt(4 A / pi).
    std::vector<double> raggi(std::size_t(nf), 0.0);
    for (int k = 0; k < nf; ++k) {
        const double area = ferri.aree[std::size_t(k)];
        raggi[std::size_t(k)] = area > 0.0 ? std::sqrt(area / std::numbers::pi) : 0.0;
    }
    for (int a = 0; a < nf; ++a) {
        const PuntoSez& pa = ferri.posizioni[std::size_t(a)];
        for (int b = a + 1; b < nf; ++b) {
            const PuntoSez& pb = ferri.posizioni[std::size_t(b)];
            if (std::hypot(pa.x - pb.x, pa.y - pb.y) < raggi[std::size_t(a)] + raggi[std::size_t(b)] - kTolleranzaBarre)
                coppie.emplace_back(a, b);
        }
    }
    return coppie;
}

std::string elencoCoppieBarre(const Ferri& ferri, const std::vector<std::pair<int, int>>& coppie,
                              std::size_t massimo) {
    std::string testo;
    for (std::size_t j = 0; j < coppie.size() && j < massimo; ++j) {
        const auto [a, b] = coppie[j];
        if (!testo.empty()) testo += ", ";
        testo += leggiMessaggio(kChiaveCoppiaBarre, elencoBarre(ferri, {a}).c_str(), elencoBarre(ferri, {b}).c_str());
    }
    if (coppie.size() > massimo) testo += " " + leggiMessaggio(kChiaveAltreBarre, int(coppie.size() - massimo));
    return testo;
}

std::string elencoBarre(const Ferri& ferri, const std::vector<int>& indici, std::size_t massimo) {
    std::string testo;
    for (std::size_t j = 0; j < indici.size() && j < massimo; ++j) {
        const PuntoSez& p = ferri.posizioni[std::size_t(indici[j])];
        if (!testo.empty()) testo += ", ";
        testo += leggiMessaggio(kChiaveBarra, indici[j] + 1, p.x, p.y);
    }
    if (indici.size() > massimo) testo += " " + leggiMessaggio(kChiaveAltreBarre, int(indici.size() - massimo));
    return testo;
}

namespace {

// The outer contour (points 0 .. numLati) counter-clockwise: it and the rest
// of the list each reversed.
bool orientaContornoEsterno(DatiFormaSez& f) {
    const int n = contoVertici(f);
    const int lati = std::clamp(int(f.numLati), 0, n - 1);
    if (lati < 3) return false;
    // The outer contour's signed area, positive clockwise.
    if (!(doppiaAreaAnello(f, {0, lati}) < 0.0)) return false;
    invertiVerso(f);
    return true;
}

}  // namespace

void invertiVerso(DatiFormaSez& f) {
    const int n = contoVertici(f);
    const int lati = std::clamp(int(f.numLati), 0, std::max(n - 1, 0));
    std::reverse(f.vertici.begin(), f.vertici.begin() + lati + 1);
    if (n - 1 > lati) std::reverse(f.vertici.begin() + lati, f.vertici.begin() + n);
}

bool rendiContornoOrario(DatiFormaSez& f) {
    const bool ordinati = ordinaAnelli(f);
    return orientaContornoEsterno(f) || ordinati;
}

bool contornoAccettabile(const FormaSez& f) {
    if (f.numVertici <= 0) return true;
    std::string difetto = difettoConteggiForma(f);
    // The dimensions that generate a parametric outline, as its window takes them.
    if (difetto.empty()) difetto = difettoDimensioniForma(f);
    if (difetto.empty()) difetto = difettoContorno(f);
    if (difetto.empty()) return true;
    errore(kChiaveContornoNonValido, difetto.c_str());
    return false;
}

bool confermaBarreFuori(const FormaSez& f, const Ferri& ferri) {
    if (f.numVertici <= 0) return true;
    const std::vector<int> fuori = barreFuoriDalCalcestruzzo(f, ferri);
    return fuori.empty() || domanda(kChiaveConfermaBarreFuori, elencoBarre(ferri, fuori).c_str()) == Id::Yes;
}
