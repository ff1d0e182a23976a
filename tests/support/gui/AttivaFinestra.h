#pragma once

class QWidget;

// Makes the window active and waits for it. Every GUI test of a run shares one
// X display without a window manager, so a window another test shows at the
// same moment can take the focus away: the request is repeated a few times
// before the wait is given up. True when the window is active.
bool attivaFinestra(QWidget& finestra);
