#pragma once

#include <cstdint>
#include <vector>

#include "foundations/Punti.h"

struct Piano;

// The resistance-domain grids of the main window, which the viewers fill:
// rows of points (Mx, My, N) in internal units (moments kg*cm, force kg),
// and the cut of the domain by a plane of constant axial force.
class GrigliaDominio {
  public:
    // Columns per unit of colonneDominio: the last column index is 6 * colonneDominio.
    static constexpr int kColonnePerSettore = 6;
    // Rows of the auxiliary grid: the meridians at 0, pi, pi/2 and 3 pi/2.
    static constexpr std::size_t kRigheAux = 4;

    // Allocates the grid with rows 0..righe and the auxiliary grid with its
    // four rows, columns 0..6*colonne, all zero.
    void dimensiona(int righe, int colonne);
    void libera();

    // The grid's value shown to the user: Mx and My in t*m or kN*m, N in t or
    // kN; Mx and N change sign, My does not.
    static double mxDaInterno(double v);
    static double myDaInterno(double v);
    static double nDaInterno(double v);

    // Indices are not checked: the caller keeps them within the sizes set.
    void puntoDominioInterno(int riga, int colonna, double& mx, double& my, double& n) const;
    void puntoDominio(int riga, int colonna, double& mx, double& my, double& n) const;
    void puntoDominioAux(int riga, int colonna, double& mx, double& my, double& n) const;

    // Points (x, y, n) where the segments between neighbouring columns of each
    // row cross the plane N = n, in internal units and grid order; returns
    // their count. A segment lying in the plane gives no point; a grid point
    // exactly at n is found by both of its segments.
    int tagliaDominioN(double n, std::vector<Punto3D>& punti) const;
    // Per row, 1 when its N never increases from one column to the next (a
    // meridian from tension to compression usually): its crossings are then
    // found by bisection. Rows with any other course give 0.
    std::vector<std::uint8_t> righeMonotone() const;
    // The same points, in the same order, as tagliaDominioN, with the rows
    // marked in `monotone` (from righeMonotone of the grid as it is) searched
    // by bisection. With `righe`, the row of every point, in the same order.
    int tagliaDominioN(double n, std::vector<Punto3D>& punti, const std::vector<std::uint8_t>& monotone,
                       std::vector<int>* righe = nullptr) const;

    std::vector<std::vector<Punto3D>> grigliaDominio;
    std::vector<std::vector<Punto3D>> grigliaDominioAux;
    int righeDominio = -1;   // index of the last row; -1 when there is no grid
    int colonneDominio = 0;  // the last column index is 6 * colonneDominio

  private:
    // The crossing of the segment between columns j - 1 and j of a row, when
    // it encloses n; appended to punti.
    void aggiungiIncrocio(const std::vector<Punto3D>& riga, int j, double n, const Piano& piano,
                          std::vector<Punto3D>& punti) const;
    static void converti(const Punto3D& p, double& mx, double& my, double& n);
};
