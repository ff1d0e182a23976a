#pragma once

class QWidget;

// When the window is hidden or closed, the window that was active when it
// was shown has the keyboard again, if it is still shown: left to itself the
// window manager would give it to the main window, even while a tool window
// of it was the one in use.
void restituisciFuocoAllaChiusura(QWidget* finestra);

// True when the window gives the keyboard back itself (set up as above).
bool restituisceFuoco(const QWidget* finestra);
