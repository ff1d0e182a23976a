/*
 * Converts between 0x00BBGGRR colour values and QColor, runs Qt's own colour dialog, and paints a
 * swatch widget. The setters store a colour and call update; paintEvent then fills the optional
 * backdrop, the inset swatch and a black border.
 */
#include "platform/gui/CampioneColore.h"

#include <QColorDialog>
#include <QPainter>

namespace {
constexpr int kBordoSfondo = 4;  // pixels of backdrop around the swatch
}

QColor qColore(Colore c) {
    // Red is the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. The top byte is
    // dropped.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Colore coloreWindows(const QColor& c) {
    return static_cast<Colore>(c.red()) | static_cast<Colore>(c.green()) << 8 |
           static_cast<Colore>(c.blue()) << 16;
}

bool sceltaColore(QWidget* owner, Colore& colore) {
    QColorDialog dlg(qColore(colore), owner);
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    // On cancel the caller's colour is left untouched.
    if (dlg.exec() != QDialog::Accepted) return false;
    colore = coloreWindows(dlg.currentColor());
    return true;
}

CampioneColore::CampioneColore(QWidget* genitore) : QWidget(genitore) {}

void CampioneColore::impostaColore(Colore c) {
    coloreCampione = c;
    update();
}

void CampioneColore::impostaSfondo(Colore c) {
    coloreSfondo = c;
    conSfondo = true;
    update();
}

void CampioneColore::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (conSfondo) {
        p.fillRect(r, qColore(coloreSfondo));
        // With a backdrop the swatch is inset 4 pixels on each side, so a 40x20 widget shows a
        // 32x12 swatch.
        r.adjust(kBordoSfondo, kBordoSfondo, -kBordoSfondo, -kBordoSfondo);
    }
    p.fillRect(r, qColore(coloreCampione));
    p.setPen(Qt::black);
    // The border is drawn around the whole widget, backdrop included. It is shrunk by one pixel on
    // the right and bottom so that it stays inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
