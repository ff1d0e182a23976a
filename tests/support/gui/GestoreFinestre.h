#pragma once

#include "tests/support/ClientiReali.h"

// True when a window manager runs on the display of the test program: the
// root window names a check window that exists and names the manager
// (read with xprop, as a user's tools would).
bool gestoreFinestrePresente();

class QRect;
class QWidget;

// Waits until the window manager has framed the shown window and its frame
// holds still, so that its frame is the one the user sees (true then); at
// once without a manager.
bool attendiCornice(const QWidget& finestra);

// Asks the window manager to close the window, as the ✕ of its title bar
// does (the manager then sends the window its close request); false when
// the request could not be sent (no X display).
bool chiudiDalGestore(const QWidget& finestra);

// Stops a test about what a window manager does to windows (frames,
// placement, focus, painting after mapping) when none runs: a failure under
// CI=true, where the test command starts one, else a skip.
#define RICHIEDI_GESTORE_FINESTRE()                                                               \
    do {                                                                                          \
        if (!gestoreFinestrePresente()) {                                                         \
            if (inIntegrazioneContinua()) FAIL() << "no window manager runs on the display (CI)"; \
            GTEST_SKIP() << "no window manager runs on the display";                              \
        }                                                                                         \
    } while (0)

// The frame of the window as the X server has it now (the window's place on
// the root window less the frame extents the manager announces), not as Qt
// last heard of it; the window's own rectangle without a manager, an empty
// rectangle when it cannot be read.
QRect corniceSulloSchermo(const QWidget& finestra);
