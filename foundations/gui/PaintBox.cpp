/*
 * Keeps an off-screen RGB32 image that a TelaQt canvas draws into, and copies it onto the widget
 * at each paint. A pending-repaint flag, set by ridisegna() and by resizing, makes the next paint
 * clear the image to the background and emit disegno(); between such repaints, strokes stay in the
 * image. Mouse presses, moves and releases become signals with integer widget coordinates.
 */
#include "foundations/gui/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "foundations/gui/TelaQt.h"

PaintBox::PaintBox(QWidget* genitore)
    : QWidget(genitore),
      superficie(1, 1, QImage::Format_RGB32),
      canvas(std::make_unique<TelaQt>(&superficie, this)) {
    // The image is as large as the widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves with no button held also emit mouseMosso.
    setMouseTracking(true);
}

PaintBox::~PaintBox() = default;

Tela& PaintBox::tela() {
    return *canvas;
}

void PaintBox::impostaColoreSfondo(Colore c) {
    sfondo = c;
    ridisegna();
}

void PaintBox::ridisegna() {
    daRidisegnare = true;
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (daRidisegnare) {
        daRidisegnare = false;
        canvas->riempi(sfondo);
        emit disegno();
    }
    QPainter p(this);
    p.drawImage(0, 0, superficie);
}

void PaintBox::resizeEvent(QResizeEvent*) {
    // A zero width or height still yields a 1×1 image rather than a null one.
    superficie = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    superficie.fill(TelaQt::qcolore(sfondo));
    daRidisegnare = true;
    emit ridimensionato();
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mousePremuto(e->button(), e->modifiers(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mouseMosso(e->modifiers(), p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mouseRilasciato(e->button(), e->modifiers(), p.x(), p.y());
}
