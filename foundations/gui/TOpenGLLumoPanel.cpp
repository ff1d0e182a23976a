/*
 * Turns Qt's OpenGL callbacks and the panel's input events into signals, so the window does all
 * the work in its slots. It requests one fixed surface format and tests once whether this display
 * can give a context of that format. It also records whether the context was initialised and
 * whether the panel has been shown, and from these `contestoMancante` is derived.
 */
#include "foundations/gui/TOpenGLLumoPanel.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWheelEvent>

TOpenGLLumoPanel::TOpenGLLumoPanel(QWidget* genitore) : QOpenGLWidget(genitore) {
    setFormat(formatoRichiesto());
    // Tracking lets `mouseMosso` fire while no button is held, not only during drags.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSurfaceFormat TOpenGLLumoPanel::formatoRichiesto() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setDepthBufferSize(24);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return f;
}

bool TOpenGLLumoPanel::openGLDisponibile() {
    // The function-local static runs the probe once per process. It passes only if a context can
    // both be created and made current on an offscreen surface.
    static const bool disponibile = [] {
        QOpenGLContext contesto;
        contesto.setFormat(formatoRichiesto());
        if (!contesto.create()) return false;
        QOffscreenSurface superficie;
        superficie.setFormat(contesto.format());
        superficie.create();
        if (!superficie.isValid() || !contesto.makeCurrent(&superficie)) return false;
        contesto.doneCurrent();
        return true;
    }();
    return disponibile;
}

bool TOpenGLLumoPanel::contestoMancante() const {
    const QOpenGLContext* c = context();
    // Before the first show this is false even without a context, because the answer is not known
    // yet.
    return mostratoUnaVolta && (c == nullptr || !c->isValid() || !inizializzato);
}

void TOpenGLLumoPanel::initializeGL() {
    // Set before the signal so that slots already see `contestoPronto()` as true.
    inizializzato = true;
    emit inizializzazione();
}

void TOpenGLLumoPanel::resizeGL(int w, int h) {
    emit ridimensionato(w, h);
}

void TOpenGLLumoPanel::paintGL() {
    emit disegno();
}

void TOpenGLLumoPanel::showEvent(QShowEvent* evento) {
    QOpenGLWidget::showEvent(evento);
    mostratoUnaVolta = true;
    emit mostrato();
}

void TOpenGLLumoPanel::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mousePremuto(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TOpenGLLumoPanel::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mouseMosso(e->buttons(), e->modifiers(), p.x(), p.y());
}

void TOpenGLLumoPanel::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mouseRilasciato(e->button(), e->modifiers(), p.x(), p.y());
}

void TOpenGLLumoPanel::leaveEvent(QEvent* e) {
    emit mouseUscito();
    QOpenGLWidget::leaveEvent(e);
}

void TOpenGLLumoPanel::wheelEvent(QWheelEvent* e) {
    // Only the vertical wheel delta is passed on, so a horizontal scroll emits 0. The event is
    // accepted so it does not reach the parent.
    emit rotella(e->angleDelta().y(), e->modifiers(), e->globalPosition().toPoint());
    e->accept();
}
