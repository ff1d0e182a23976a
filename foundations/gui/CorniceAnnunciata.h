#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame the window manager will put around a window that it has not
// framed yet, asked of the manager itself (the desktop's "request frame
// extents": it answers on the window as if it framed it, with the decoration
// that window will get). Nothing without an X11 display, without a manager
// that offers the request, for a window not created natively yet, or when the
// manager does not answer within a second.
std::optional<QMargins> corniceAnnunciata(const QWidget& finestra);
