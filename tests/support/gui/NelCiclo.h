#pragma once

#include <functional>

class QObject;

// A test's step inside a window's own loop (a dialog's exec(), a viewer's or
// a request's loop), run from that loop's events. A check of the step that
// fails fatally (ASSERT_, FAIL) returns from it with the window still up,
// and the command that opened the window would wait for a click until
// ctest's time limit: when the step has recorded a fatal failure, every
// modal window is closed, and every other visible window once, so that the
// loops return and the test ends at once with its failure. For the rest of
// that test a modal window that comes up is closed too. A step whose checks
// hold leaves the windows alone.

// Runs `passo` `ms` after now from the event loop, as QTimer::singleShot does
// (bound to `contesto` when one is given).
void nelCiclo(int ms, std::function<void()> passo);
void nelCiclo(int ms, const QObject* contesto, std::function<void()> passo);

// Runs `passo` once a modal window that is not up now is in front: the window
// the command given next opens, looked for every 10 ms. A window that
// has not come up after `kAttesaModaleMs` is not waited for longer: the step
// runs then, and its own check of the window says what is missing.
void nelModale(std::function<void()> passo);

inline constexpr int kAttesaModaleMs = 30000;

// The same for every step run inside a window's loop, whatever runs it (a
// plain timer, a signal, the window's own code): a check that fails fatally
// while a loop is running closes the windows of its test as above. Installed
// once by main() of the window test programs.
void installaChiusuraSuFallimento();
