/*
 * Gives the default printer at high resolution, or null when there is none, and reads any device's
 * size in millimetres and pixels.
 */
#include "foundations/gui/StampantePredefinita.h"

#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> dcStampantePredefinita() {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) return nullptr;
    return std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
}

AreaStampa areaStampa(const QPaintDevice& d) {
    return {d.widthMM(), d.heightMM(), d.width(), d.height()};
}
