/*
 * Draws each text with one long-lived painter on a shared scratch image. It then copies only the
 * text's advance into a new image with its rows flipped, and tags that image with the font's
 * descent.
 */
#include "foundations/gui/PittoreTesti.h"

#include <algorithm>
#include <cstring>

PittoreTesti::PittoreTesti(const QFont& f) : font(f), metriche(font) {
    ascesa = metriche.ascent();
    discesa = metriche.descent();
    // A font reporting zero ascent and descent still gets one row.
    altezza = std::max(1, ascesa + discesa);
    testoDiscesa = QString::number(discesa);
}

PittoreTesti::~PittoreTesti() = default;

QImage PittoreTesti::immagine(const QString& testo, const QColor& colore) {
    const int w = std::max(1, metriche.horizontalAdvance(testo));
    if (lavagna.isNull() || lavagna.width() < w) {
        // The painter is ended before the image it paints on is replaced.
        pittore.reset();
        // The scratch image at least doubles: 100 wide and a text 130 wide gives 200.
        lavagna = QImage(std::max(w, 2 * lavagna.width()), altezza, QImage::Format_RGBA8888);
        pittore = std::make_unique<QPainter>(&lavagna);
        pittore->setFont(font);
    }
    // What an earlier text left where this one's image is taken, cleared.
    pittore->setCompositionMode(QPainter::CompositionMode_Source);
    pittore->fillRect(QRect(0, 0, w, altezza), Qt::transparent);
    pittore->setCompositionMode(QPainter::CompositionMode_SourceOver);
    pittore->setPen(colore);
    pittore->drawText(0, ascesa, testo);
    // The image's rows from the bottom up, only as wide as the advance.
    QImage img(w, altezza, QImage::Format_RGBA8888);
    const std::size_t riga = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < altezza; ++y)
        std::memcpy(img.scanLine(altezza - 1 - y), lavagna.constScanLine(y), riga);
    img.setText(QStringLiteral("discesa"), testoDiscesa);
    return img;
}
