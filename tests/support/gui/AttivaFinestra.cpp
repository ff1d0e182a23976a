#include "tests/support/gui/AttivaFinestra.h"

#include <QTest>
#include <QWidget>

bool attivaFinestra(QWidget& finestra) {
    constexpr int kTentativi = 5;
    constexpr int kAttesaMs = 1000;
    for (int i = 0; i < kTentativi; ++i) {
        finestra.raise();
        finestra.activateWindow();
        if (QTest::qWaitForWindowActive(&finestra, kAttesaMs)) return true;
    }
    return false;
}
