#pragma once

#include <Qt>
#include <functional>

class QWidget;

// Makes the window active and waits for it. Every GUI test of a run shares one
// X display without a window manager, so a window another test shows at the
// same moment can take the focus away: the request is repeated for up to a
// minute before the wait is given up. True when the window is active.
bool attivaFinestra(QWidget& finestra);

// Presses a key on the window made active, for a shortcut of that window,
// until `fatto` says the key acted. A key that did not act while the window
// is no longer active was lost to a window of another test taking the focus
// of the display: the window is made active again and the key pressed again,
// a few times. True when `fatto` holds; false at once when the key did not
// act on the window still active.
bool premiTasto(QWidget& finestra, Qt::Key tasto, const std::function<bool()>& fatto);
