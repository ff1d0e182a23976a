/*
 * Repaints the paint box in print colours and a larger font, scales what it drew to a fixed width
 * at the same proportions, and writes it as a BMP in the program folder. The shared colour globals
 * and the font size of `fdc` are what the box draws with, so they are set before the repaint and
 * put back after it, whether or not the file was written.
 */
#include "reports/gui/ImmagineSezione.h"

#include <QImage>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/UtilFile.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/SalvaImmagine.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kLarghezzaImmagine = 750;
constexpr int kFontStampa = 20;
constexpr Colore kBianco = 0xFFFFFF;
constexpr Colore kAssiStampa = 0x808000;
constexpr Colore kRosso = 0x0000FF;
const char* const kNomeImmagine = "imgSezione.bmp";

// The box's picture is drawn again with the current colours, and the widget then shows it at once.
void ridipingi(PaintBox& box) {
    box.ridisegna();
    box.repaint();
}

}  // namespace

std::string salvaImmagineSezione(PaintBox& box, FDC& fdc, const std::string& cartellaProgramma) {
    const Colore sfondo = coloreSfondo, assi = coloreAssi, linee = coloreLineeSez;
    const int font = fdc.dimFont();
    coloreSfondo = kBianco;
    coloreAssi = kAssiStampa;
    coloreLineeSez = kRosso;
    fdc.impostaDimFont(kFontStampa);
    box.raise();
    ridipingi(box);
    const QImage& schermo = box.immagine();
    std::string percorso;
    if (!schermo.isNull() && schermo.width() > 0) {
        // Proportional height, computed in long long so the product cannot overflow; a 1000x600
        // picture gives 750 * 600 / 1000 = 450.
        const int altezza =
            static_cast<int>(static_cast<long long>(kLarghezzaImmagine) * schermo.height() / schermo.width());
        const QImage img = schermo
                               .scaled(kLarghezzaImmagine, std::max(1, altezza), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB888);
        percorso = cartellaProgramma + kNomeImmagine;
        // An empty path tells the caller the file could not be written.
        if (!salvaImmagine(img, percorso, "BMP")) percorso.clear();
    }
    coloreSfondo = sfondo;
    coloreAssi = assi;
    coloreLineeSez = linee;
    fdc.impostaDimFont(font);
    ridipingi(box);
    return percorso;
}
