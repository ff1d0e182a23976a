/*
 * Keeps the domain grids as rows of internal-unit points, converts single points to user units on
 * read, and cuts the grid with the horizontal plane N = n. The cut walks the neighbouring column
 * pairs of each row. Rows marked by righeMonotone are first narrowed by two binary searches. The
 * marks must therefore come from the grid as it stands when the three-argument cut is called.
 */
#include "engine/GrigliaDominio.h"

#include <algorithm>

#include "foundations/Spazio3D.h"
#include "foundations/Unita.h"

namespace {

// Half-size of the square of three points that spans the cutting plane.
constexpr double kLatoPianoTaglio = 1000.0;

// Inclusive and order-free, so a segment whose end lies exactly at v counts.
bool traValori(double v, double a, double b) {
    return (a <= v && v <= b) || (b <= v && v <= a);
}

}  // namespace

void GrigliaDominio::dimensiona(int righe, int colonne) {
    righeDominio = righe;
    colonneDominio = colonne;
    // Each row holds 6 * colonne + 1 points; colonne 4 gives 25.
    const std::vector<Punto3D> riga(static_cast<std::size_t>(kColonnePerSettore * colonne + 1));
    grigliaDominio.assign(static_cast<std::size_t>(righe + 1), riga);
    grigliaDominioAux.assign(kRigheAux, riga);
}

void GrigliaDominio::libera() {
    grigliaDominio.clear();
    grigliaDominioAux.clear();
    // With -1, every loop over rows 0..righeDominio runs zero times.
    righeDominio = -1;
    colonneDominio = 0;
}

double GrigliaDominio::mxDaInterno(double v) {
    // Mx and N change sign when shown; My keeps it.
    return -forzaUtenteBase(v) * kTmPerKgCm;
}
double GrigliaDominio::myDaInterno(double v) {
    return forzaUtenteBase(v) * kTmPerKgCm;
}
double GrigliaDominio::nDaInterno(double v) {
    return -forzaUtenteBase(v) * kTPerKg;
}

void GrigliaDominio::converti(const Punto3D& p, double& mx, double& my, double& n) {
    mx = mxDaInterno(p.x);
    my = myDaInterno(p.y);
    n = nDaInterno(p.z);
}

void GrigliaDominio::puntoDominioInterno(int riga, int colonna, double& mx, double& my, double& n) const {
    const Punto3D& p = grigliaDominio[riga][colonna];
    mx = p.x;
    my = p.y;
    n = p.z;
}

void GrigliaDominio::puntoDominio(int riga, int colonna, double& mx, double& my, double& n) const {
    converti(grigliaDominio[riga][colonna], mx, my, n);
}

void GrigliaDominio::puntoDominioAux(int riga, int colonna, double& mx, double& my, double& n) const {
    converti(grigliaDominioAux[riga][colonna], mx, my, n);
}

void GrigliaDominio::aggiungiIncrocio(const std::vector<Punto3D>& riga, int j, double n, const Piano& piano,
                                      std::vector<Punto3D>& punti) const {
    const Punto3D& p = riga[static_cast<std::size_t>(j)];
    const Punto3D& precedente = riga[static_cast<std::size_t>(j - 1)];
    Punto3D q;
    // The found point gets z set to exactly n.
    if (traValori(n, precedente.z, p.z) && intersecaRettaPiano(p, precedente, piano, q)) punti.push_back({q.x, q.y, n});
}

std::vector<std::uint8_t> GrigliaDominio::righeMonotone() const {
    std::vector<std::uint8_t> monotone(grigliaDominio.size(), 0);
    const int ultimaColonna = kColonnePerSettore * colonneDominio;
    for (int i = 0; i <= righeDominio; ++i) {
        const auto& riga = grigliaDominio[static_cast<std::size_t>(i)];
        // A row too short for the last column index is never marked, so the bisection never reads
        // past its end.
        bool ok = static_cast<int>(riga.size()) > ultimaColonna;
        // Equal neighbours still count as monotone; only a rise breaks it.
        for (int j = 1; ok && j <= ultimaColonna; ++j) ok = riga[j].z <= riga[j - 1].z;
        monotone[static_cast<std::size_t>(i)] = ok ? 1 : 0;
    }
    return monotone;
}

int GrigliaDominio::tagliaDominioN(double n, std::vector<Punto3D>& punti, const std::vector<std::uint8_t>& monotone,
                                   std::vector<int>* righe) const {
    punti.clear();
    if (righe != nullptr) righe->clear();
    Piano piano;
    // Three corners at height n span the horizontal plane of the cut.
    if (!pianoPer3Punti({-kLatoPianoTaglio, -kLatoPianoTaglio, n}, {-kLatoPianoTaglio, kLatoPianoTaglio, n},
                        {kLatoPianoTaglio, kLatoPianoTaglio, n}, piano))
        return 0;
    const int ultimaColonna = kColonnePerSettore * colonneDominio;
    for (int i = 0; i <= righeDominio; ++i) {
        const auto& riga = grigliaDominio[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(i) < monotone.size() && monotone[static_cast<std::size_t>(i)]) {
            // N never increases: the segments that enclose n are those from the
            // first whose end is at or below n to the last whose start is at or above it.
            const auto inizio = riga.begin();
            const auto fine = inizio + ultimaColonna + 1;
            // primo is the first j >= 1 with z <= n, and ultimo the first j below the last column
            // with z < n. For example, with z = 5,3,2,2,1 and n 2, primo is 2 and ultimo is 4, so
            // segments 2, 3 and 4 are tried.
            const int primo = static_cast<int>(
                std::partition_point(inizio + 1, fine, [n](const Punto3D& p) { return p.z > n; }) - inizio);
            const int ultimo = static_cast<int>(
                std::partition_point(inizio, fine - 1, [n](const Punto3D& p) { return p.z >= n; }) - inizio);
            for (int j = primo; j <= ultimo && j <= ultimaColonna; ++j) aggiungiIncrocio(riga, j, n, piano, punti);
        } else {
            for (int j = 1; j <= ultimaColonna; ++j) aggiungiIncrocio(riga, j, n, piano, punti);
        }
        // The points just added take row index i; earlier entries are kept.
        if (righe != nullptr) righe->resize(punti.size(), i);
    }
    return static_cast<int>(punti.size());
}

int GrigliaDominio::tagliaDominioN(double n, std::vector<Punto3D>& punti) const {
    // An empty mark list sends every row through the linear walk.
    return tagliaDominioN(n, punti, {});
}
