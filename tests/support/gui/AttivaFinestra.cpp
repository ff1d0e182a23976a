#include "tests/support/gui/AttivaFinestra.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace {

// The test programs run side by side on one virtual display, and the focus
// of a display is one: a test that needs its window active holds the
// display's focus lock from its first activation to its end (each test is a
// process of its own), so two such tests never take the focus from each
// other. The lock goes with the process.
void prendiFuocoDelDisplay() {
    static bool preso = false;
    if (preso) return;
    preso = true;
    const char* display = std::getenv("DISPLAY");
    std::string nome = "/tmp/quarvo-test-fuoco";
    for (const char* c = display ? display : ""; *c; ++c) nome += (*c == ':' || *c == '/') ? '_' : *c;
    const int fd = ::open((nome + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) (void)::flock(fd, LOCK_EX);  // kept open: released when the process ends
}

}  // namespace

bool attivaFinestra(QWidget& finestra) {
    prendiFuocoDelDisplay();
    // A test of another program that opens window after window (without
    // the lock, the program's own windows asking for the focus) can hold the
    // focus for many seconds in a row: the request is repeated for up to a
    // minute, well within a test's time limit.
    constexpr int kTentativi = 60;
    constexpr int kAttesaMs = 1000;
    // Qt counts a dialog's window as active while the window it belongs to
    // has the focus (QWindow::isActive): the wait is for this very window to
    // hold the focus, which a window manager grants some time after the
    // request, or not at all while another window still takes it.
    QWidget* w = finestra.window();
    for (int i = 0; i < kTentativi; ++i) {
        w->raise();
        w->activateWindow();
        if (QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, kAttesaMs)) return true;
    }
    return false;
}

bool premiTasto(QWidget& finestra, Qt::Key tasto, const std::function<bool()>& fatto) {
    constexpr int kTentativi = 3;
    for (int i = 0; i < kTentativi; ++i) {
        if (!attivaFinestra(finestra)) return false;
        QTest::keyClick(finestra.windowHandle(), tasto);
        if (fatto()) return true;
        if (finestra.isActiveWindow()) return false;
    }
    return false;
}
