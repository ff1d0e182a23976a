/*
 * Drags with the mouse by sending press, two moves and release straight to the widget, each
 * carrying the modifiers and its point mapped to global coordinates.
 */
#include "tests/support/gui/Trascina.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void trascina(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers mod, QPoint da, QPoint a) {
    const auto manda = [w, mod](QEvent::Type tipo, QPoint q, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(tipo, QPointF(q), QPointF(w->mapToGlobal(q)), b, bs, mod);
        QApplication::sendEvent(w, &e);
    };
    manda(QEvent::MouseButtonPress, da, b, b);
    // A move names no button itself but reports `b` held among the buttons; the release then
    // clears them.
    manda(QEvent::MouseMove, (da + a) / 2, Qt::NoButton, b);
    manda(QEvent::MouseMove, a, Qt::NoButton, b);
    manda(QEvent::MouseButtonRelease, a, b, Qt::NoButton);
}
