/*
 * Builds one field of a domain meridian in the same way as the resistance fields. Fields 1 to 5
 * are filled in a local copy and stored only on success. Field 6 is delegated to the third
 * resistance field, which writes campo directly. Each field's kInizio equals the previous field's
 * kFine, so consecutive fields share their end plane.
 */
#include "engine/CampoDominio.h"

bool impostaCampoDominio(int indice, const LimitiDeformazione& l, double epsYd, double yMin, double yMax,
                         double yFerro, int n, CampoDeformazione& campo) {
    CampoDeformazione f;
    f.indice = indice;
    const double su = l.epsSu, cu = l.epsCu;
    switch (indice) {
        case 1:
            f.epsPivot = su;
            f.yPivot = yFerro;
            f.kInizio = 0.0;
            f.kFine = -su / (yMax - yFerro);
            break;
        case 2:
            f.epsPivot = su;
            f.yPivot = yFerro;
            f.kInizio = -su / (yMax - yFerro);
            f.kFine = (-cu - su) / (yMax - yFerro);
            break;
        case 3:
            f.epsPivot = -cu;
            f.yPivot = yMax;
            f.kInizio = (su + cu) / (yFerro - yMax);
            // At kFine the lowest bar is at yield. The strain there is -cu + k * (yFerro - yMax) =
            // epsYd. For example, with cu 0.0035 and epsYd 0.00196, k * (yFerro - yMax) is
            // 0.00546.
            f.kFine = (cu + epsYd) / (yFerro - yMax);
            break;
        case 4:
            f.epsPivot = -cu;
            f.yPivot = yMax;
            f.kInizio = (cu + epsYd) / (yFerro - yMax);
            // Here the bar strain reaches 0: the neutral axis passes through the lowest bar.
            f.kFine = cu / (yFerro - yMax);
            break;
        case 5:
            f.epsPivot = -cu;
            f.yPivot = yMax;
            f.kInizio = cu / (yFerro - yMax);
            f.kFine = cu / (yMin - yMax);
            break;
        case 6:
            // The last field of the resistance, whole section compressed.
            if (!impostaCampoResistenza(kCampiResistenza, l, yMin, yMax, yFerro, n, campo)) return false;
            // The delegated call sets indice to 3, so the meridian's own index 6 is put back.
            campo.indice = indice;
            return true;
        default:
            return false;
    }
    f.passo = (f.kFine - f.kInizio) / n;
    campo = f;
    return true;
}
