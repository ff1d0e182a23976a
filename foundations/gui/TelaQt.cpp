/*
 * Implements the canvas interface on a QImage. The setters only store pen, brush, font and text
 * state. Each drawing call opens its own QPainter, sets it up from that state through
 * `preparaPittore` (or from the font and alignment for text), draws, and then asks the widget, if
 * it still exists, to repaint. Drawing calls do nothing on a null image, but `riempi` fills it
 * regardless.
 */
#include "foundations/gui/TelaQt.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>
#include <QPainter>

#include "foundations/gui/Testo.h"

namespace {

constexpr double kPixelPerPunto = 96.0 / 72.0;  // font points to pixels at the Windows 100 % setting
// The text's `inclinazione` is in tenths of a degree, so 450 is 45°.
constexpr double kDecimiPerGrado = 10.0;

// A style value not listed here draws a solid line.
Qt::PenStyle stileQt(int stile) {
    switch (stile) {
        case StilePenna::Tratteggio:
            return Qt::DashLine;
        case StilePenna::Punti:
            return Qt::DotLine;
        case StilePenna::TrattoPunto:
            return Qt::DashDotLine;
        case StilePenna::TrattoPuntoPunto:
            return Qt::DashDotDotLine;
        case StilePenna::Nessuna:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

// A style value not listed here fills solid.
Qt::BrushStyle stilePennelloQt(int stile) {
    switch (stile) {
        case StilePennello::Vuoto:
            return Qt::NoBrush;
        case StilePennello::Orizzontale:
            return Qt::HorPattern;
        case StilePennello::Verticale:
            return Qt::VerPattern;
        case StilePennello::DiagonaleAvanti:
            return Qt::BDiagPattern;
        case StilePennello::DiagonaleIndietro:
            return Qt::FDiagPattern;
        case StilePennello::Croce:
            return Qt::CrossPattern;
        case StilePennello::CroceDiagonale:
            return Qt::DiagCrossPattern;
        default:
            return Qt::SolidPattern;
    }
}

}  // namespace

TelaQt::TelaQt(QImage* immagine, QWidget* widget) : immagine(immagine), widget(widget) {}

QColor TelaQt::qcolore(Colore c) {
    // Red is taken from the low byte and blue from bits 16 to 23, so 0x0000FF gives pure red.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

RettangoloPixel TelaQt::rettangoloClient() const {
    return {0, 0, immagine->width(), immagine->height()};
}

QFont TelaQt::qfont() const {
    QFont f(qs(font.nome));
    // Points are converted and rounded, and never fall below 1 pixel: 8 pt gives 8 × 1.333 + 0.5 =
    // 11.17, which becomes 11 px.
    f.setPixelSize(std::max(1, static_cast<int>(font.dimensione * kPixelPerPunto + 0.5)));
    if (font.altezzaCella > 0) {
        // The pixel size is the em height: scaled so that the line height is the cell.
        f.setPixelSize(font.altezzaCella);
        const int cella = QFontMetrics(f).height();
        // For example, a cell of 16 whose metrics give a line height of 19 at 16 px becomes 16 ×
        // 16 / 19 = 13 px.
        if (cella > 0) f.setPixelSize(std::max(1, font.altezzaCella * font.altezzaCella / cella));
    }
    f.setBold(font.stile & StileCarattere::Grassetto);
    f.setItalic(font.stile & StileCarattere::Corsivo);
    f.setUnderline(font.stile & StileCarattere::Sottolineato);
    f.setStrikeOut(font.stile & StileCarattere::Barrato);
    return f;
}

int TelaQt::altezzaCellaFont() const { return int(std::lround(QFontMetricsF(qfont()).height())); }

int TelaQt::larghezzaMediaFont() const { return int(std::lround(QFontMetricsF(qfont()).averageCharWidth())); }

void TelaQt::preparaPittore(QPainter& p) const {
    // Antialiasing is off so every stroke covers whole pixels, and an inverting stroke drawn twice
    // restores the image exactly.
    p.setRenderHint(QPainter::Antialiasing, false);
    // A flat cap leaves out the last pixel of a one-pixel line.
    QPen q(qcolore(penna), spessore <= 1 ? 0 : spessore, stileQt(stilePenna), Qt::FlatCap, Qt::MiterJoin);
    p.setPen(q);
    p.setBrush(QBrush(qcolore(pennello), stilePennelloQt(stilePennello)));
    // In opaque mode the gaps of hatched brushes and dashed pens are filled with the brush colour.
    p.setBackgroundMode(trasparente ? Qt::TransparentMode : Qt::OpaqueMode);
    p.setBackground(qcolore(pennello));
    // NotDestination inverts the covered pixels whatever the pen colour, so drawing the same
    // figure again erases it.
    if (modo == ModoPenna::Inverti) p.setCompositionMode(QPainter::RasterOp_NotDestination);
}

void TelaQt::aggiorna() {
    if (widget) widget->update();
}

void TelaQt::lineaA(int x, int y) {
    // A zero-length move draws nothing, but the position is still updated and a repaint is asked
    // for.
    if (!immagine->isNull() && (x != posizione.x || y != posizione.y)) {
        QPainter p(immagine);
        preparaPittore(p);
        p.drawLine(posizione.x, posizione.y, x, y);
    }
    posizione = {x, y};
    aggiorna();
}

// For example, the box 10,10,20,20 becomes a QRect of 9 × 9 at 10,10, whose stroke covers pixels
// 10 to 19.
void TelaQt::ellisse(int left, int top, int right, int bottom) {
    if (immagine->isNull()) return;
    QPainter p(immagine);
    preparaPittore(p);
    // The stroke of a Qt rectangle covers its right and bottom edge; the Windows one does not.
    p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    aggiorna();
}

void TelaQt::testo(int x, int y, const std::string& t) {
    if (immagine->isNull()) return;
    const QString s = qs(t);
    const QFont f = qfont();
    const QFontMetrics m(f);
    const int larghezza = m.horizontalAdvance(s);
    const int orizzontale = allineamento & AllineaTesto::MaskOrizzontale;
    const int verticale = allineamento & AllineaTesto::MaskVerticale;
    // Placed about the reference point, turned with the text's direction.
    int sinistra = 0;
    // The offsets are relative to (x, y): centred text 40 px wide starts at -20, right-aligned
    // text at -40.
    if (orizzontale == AllineaTesto::Centro)
        sinistra = -larghezza / 2;
    else if (orizzontale == AllineaTesto::Destra)
        sinistra = -larghezza;
    // Top alignment puts the baseline one ascent below y, baseline alignment puts it on y, and
    // bottom alignment puts it one descent above y.
    int base = m.ascent();
    if (verticale == AllineaTesto::LineaBase)
        base = 0;
    else if (verticale == AllineaTesto::Basso)
        base = -m.descent();
    QPainter p(immagine);
    // The painter is translated first so that the rotation turns about the reference point. The
    // angle is negated because Qt's positive angle turns clockwise on screen.
    p.translate(x, y);
    if (font.inclinazione != 0) p.rotate(-font.inclinazione / kDecimiPerGrado);
    p.setFont(f);
    // With an opaque background the text's whole cell is first filled with the brush colour.
    if (!trasparente)
        p.fillRect(QRect(sinistra, base - m.ascent(), larghezza, m.height()), qcolore(pennello));
    p.setPen(qcolore(coloreFontAttuale));
    p.drawText(sinistra, base, s);
    aggiorna();
}

void TelaQt::riempi(Colore c) {
    immagine->fill(qcolore(c));
    aggiorna();
}
