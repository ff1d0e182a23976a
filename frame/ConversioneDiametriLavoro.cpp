/*
 * Works out the conversion between the previous and the current diameter system. When there is
 * one, it converts every bar, the rule diameters, the stirrup diameter and the stirrup-holding bar
 * diameter, and returns true.
 */
#include "frame/ConversioneDiametriLavoro.h"

#include "foundations/DiametriBarre.h"
#include "model/DatiArma.h"
#include "model/Ferri.h"

bool convertiDiametriLavoro(int sistemaPrecedente, Ferri& ferri, ValoriArma& regole) {
    const ConversioneDiametri c = chiediConversioneDiametri(sistemaPrecedente, sistemaDiametri);
    if (c == ConversioneDiametri::Nessuna) return false;
    for (int i = 0; i < ferri.numFerri; ++i) {
        double& area = ferri.aree[static_cast<std::size_t>(i)];
        // Bars are held as areas, so each area becomes a diameter, is converted, and becomes an
        // area again.
        area = areaDaDiametro(convertiDiametro(diametroDaArea(area), c));
    }
    for (double& d : regole.diametri) d = convertiDiametro(d, c);
    regole.diamStaffe = convertiDiametro(regole.diamStaffe, c);
    regole.diamReggiStaffe = convertiDiametro(regole.diamReggiStaffe, c);
    return true;
}
