#include "engine/PianoTensioni.h"

#include <cmath>

#include "foundations/Spazio3D.h"

bool risolviPianoTensioni(int modo, double nComp, double mx, double my, std::span<const PuntoSez> contorno,
                          std::span<const PuntoSez> barre, std::span<const double> aree, double nOmog,
                          int maxSoluzioni, double tolleranza, PianoTensioni& piano) {
    double a = 0.0, b = 1.0, c = 1.0;
    const int n = static_cast<int>(contorno.size());
    for (int k = 0; k < maxSoluzioni; ++k) {
        piano.coeff = {a, b, c};
        piano.carat = calcCaratReagente(modo, a, b, c, n, contorno, barre, aree, nOmog,
                                        piano.poligonoReagente, piano.incroci);
        const CaratReagente& s = piano.carat;
        if (!risolviSistema3x3(s.area, s.Sx, s.Sy, s.Sx, s.Jx, s.Jxy, s.Sy, s.Jxy, s.Jy, nComp, -mx, my, c, b,
                               a))
            return false;
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return false;
        if (std::fabs(a - piano.coeff[0]) < tolleranza && std::fabs(b - piano.coeff[1]) < tolleranza &&
            std::fabs(c - piano.coeff[2]) < tolleranza)
            break;
    }
    return true;
}
