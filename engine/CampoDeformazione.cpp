/*
 * Builds one field of the ultimate-resistance sweep in a local copy and stores it in campo only
 * when the index is known, so a bad index leaves campo untouched. The step is the curvature span
 * split into n equal parts.
 */
#include "engine/CampoDeformazione.h"

bool impostaCampoResistenza(int indice, const LimitiDeformazione& l, double yMin, double yMax, double yFerro,
                            int n, CampoDeformazione& campo) {
    CampoDeformazione f;
    f.indice = indice;
    switch (indice) {
        case 1:
            f.epsPivot = l.epsSu;
            f.yPivot = yFerro;
            f.kInizio = 0.0;
            // The end plane has the bars at epsSu and the top fibre at -epsCu. For example, with
            // epsSu 0.01, epsCu 0.0035, yMax 30 and yFerro 4, kFine is -0.0135 / 26, about
            // -0.00052, and the strain at yMax is 0.01 - 0.0135 = -0.0035.
            f.kFine = (-l.epsCu - l.epsSu) / (yMax - yFerro);
            break;
        case 2:
            f.epsPivot = -l.epsCu;
            f.yPivot = yMax;
            f.kInizio = (l.epsSu + l.epsCu) / (yFerro - yMax);
            f.kFine = l.epsCu / (yMin - yMax);
            break;
        case 3:
            if (l.ultimoSuEpsCu) {
                f.epsPivot = -l.epsCu;
                f.yPivot = yMax;
                f.kInizio = l.epsCu / (yMin - yMax);
            } else {
                const double h = yMax - yMin;
                f.epsPivot = -l.epsC0;
                // The pivot sits rappEps * h below the top fibre; with the default 3/7 and h 70 it
                // is 30 below.
                f.yPivot = yMax - l.rappEps * h;
                f.kInizio = l.epsC0 / (yMin - f.yPivot);
            }
            f.kFine = 0.0;
            break;
        default:
            return false;
    }
    f.passo = (f.kFine - f.kInizio) / n;
    campo = f;
    return true;
}
