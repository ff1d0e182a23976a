/*
 * Holds the domain as a grid of 3D points in internal units, plus an auxiliary grid with a fixed
 * row count. dimensiona sizes both grids and libera empties them. Points are read either raw or
 * turned into user values of mx, my and n. tagliaDominioN cuts the main grid at a given axial
 * force and collects the crossing points in the horizontal plane.
 */
#include "frame/GrigliaDominio.h"

#include "foundations/Spazio3D.h"
#include "foundations/Unita.h"

namespace {

// Half-size of the square of three points that spans the cutting plane.
constexpr double kLatoPianoTaglio = 1000.0;

bool traValori(double v, double a, double b) {
    return (a <= v && v <= b) || (b <= v && v <= a);
}

}  // namespace

void GrigliaDominio::dimensiona(int righe, int colonne) {
    righeDominio = righe;
    colonneDominio = colonne;
    // Each row holds kColonnePerSettore points per column plus one closing point, and there are
    // righe+1 rows. Valid indices therefore run from 0 to righe and from 0 to
    // kColonnePerSettore*colonne, both ends included.
    const std::vector<Punto3D> riga(static_cast<std::size_t>(kColonnePerSettore * colonne + 1));
    grigliaDominio.assign(static_cast<std::size_t>(righe + 1), riga);
    // The auxiliary grid always has kRigheAux rows, each as wide as a main row.
    grigliaDominioAux.assign(kRigheAux, riga);
}

void GrigliaDominio::libera() {
    grigliaDominio.clear();
    grigliaDominioAux.clear();
    // With -1 rows, the row loop of tagliaDominioN runs no times after the grid is freed.
    righeDominio = -1;
    colonneDominio = 0;
}

double GrigliaDominio::mxDaInterno(double v) {
    // mx and n change sign on the way out and my does not; all three pass through forzaUtenteBase
    // before their unit factor.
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

int GrigliaDominio::tagliaDominioN(double n, std::vector<Punto3D>& punti) const {
    punti.clear();
    Piano piano;
    // The three points all lie at height n, so the plane is z = n. If the plane cannot be built,
    // no points are returned.
    if (!pianoPer3Punti({-kLatoPianoTaglio, -kLatoPianoTaglio, n}, {-kLatoPianoTaglio, kLatoPianoTaglio, n},
                        {kLatoPianoTaglio, kLatoPianoTaglio, n}, piano))
        return 0;
    const int ultimaColonna = kColonnePerSettore * colonneDominio;
    for (int i = 0; i <= righeDominio; ++i) {
        Punto3D precedente;
        for (int j = 0; j <= ultimaColonna; ++j) {
            Punto3D p;
            puntoDominioInterno(i, j, p.x, p.y, p.z);
            Punto3D q;
            // Only consecutive points of one row whose heights enclose n, ends included, are
            // intersected. Example: heights 10 and 20 with n = 15 give a crossing. The stored
            // point has its z set exactly to n.
            if (j > 0 && traValori(n, precedente.z, p.z) && intersecaRettaPiano(p, precedente, piano, q))
                punti.push_back({q.x, q.y, n});
            precedente = p;
        }
    }
    return static_cast<int>(punti.size());
}
