#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// A press of button `b` at `da`, a move with it held to `a` (by way of the
// midpoint) and its release there, sent to the widget as the user's mouse
// sends them.
void trascina(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers mod, QPoint da, QPoint a);
