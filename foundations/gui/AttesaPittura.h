#pragma once

class QWidget;

// Shows the window and returns once `dipinto` (the window or a widget of it)
// has been painted on the screen: under a window manager a window is exposed
// only once the manager has mapped it. Gives up waiting after limiteMs (the
// window is then painted when the events are next processed). The user's
// input waits meanwhile.
void mostraDipinta(QWidget* finestra, QWidget* dipinto, int limiteMs);
