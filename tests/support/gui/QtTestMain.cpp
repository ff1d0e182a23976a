// main() of the GUI test programs: a QApplication exists for every test, a
// box no test answers fails the test instead of waiting (SentinellaBox), and
// a check failing inside a window's loop closes its windows (NelCiclo).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tests/support/gui/NelCiclo.h"
#include "tests/support/gui/SentinellaBox.h"

namespace {

// Under a busy machine the virtual X server may refuse a connection for a
// moment when many test programs start together; Qt then stops the program
// before any test runs. Wait until the display takes a connection (a few
// seconds at most), using the X library Qt itself loads.
void attendiDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* piattaforma = std::getenv("QT_QPA_PLATFORM");
    if (display == nullptr || *display == '\0') return;
    if (piattaforma != nullptr && *piattaforma != '\0' && std::strncmp(piattaforma, "xcb", 3) != 0) return;
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr) return;
    using Connetti = void* (*)(const char*, int*);
    using Errore = int (*)(void*);
    using Chiudi = void (*)(void*);
    auto connetti = reinterpret_cast<Connetti>(::dlsym(xcb, "xcb_connect"));
    auto errore = reinterpret_cast<Errore>(::dlsym(xcb, "xcb_connection_has_error"));
    auto chiudi = reinterpret_cast<Chiudi>(::dlsym(xcb, "xcb_disconnect"));
    if (connetti != nullptr && errore != nullptr && chiudi != nullptr) {
        constexpr int kTentativi = 30;
        for (int i = 0; i < kTentativi; ++i) {
            void* c = connetti(nullptr, nullptr);
            const bool ok = c != nullptr && errore(c) == 0;
            if (c != nullptr) chiudi(c);
            if (ok) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ::dlclose(xcb);
}

char** argomenti = nullptr;

// Should the display still refuse Qt's own connection, Qt stops the program
// before the first test; the program then starts again a few times instead
// of failing a test that never ran.
void gestoreMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtFatalMsg && testo.contains(QLatin1String("platform plugin"))) {
        constexpr int kRiavvii = 5;
        const char* fatti = std::getenv("QUARVO_TEST_RIAVVII");
        const int n = fatti != nullptr ? std::atoi(fatti) : 0;
        if (n < kRiavvii && argomenti != nullptr) {
            ::setenv("QUARVO_TEST_RIAVVII", std::to_string(n + 1).c_str(), 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::execv("/proc/self/exe", argomenti);
        }
    }
    qt_message_output(tipo, contesto, testo);  // Qt's own printing and stop
}

}  // namespace

int main(int argc, char** argv) {
    argomenti = argv;
    // A write on a connection the other end closed (the display's, a
    // program's pipe) fails with its error instead of ending the program
    // without a word: a display that drops the connection is then said by
    // Qt, and the test's output says where it stopped.
    std::signal(SIGPIPE, SIG_IGN);
    if (std::getenv("QUARVO_TEST_RIAVVII") == nullptr) attendiDisplay();
    const QtMessageHandler precedente = qInstallMessageHandler(gestoreMessaggi);
    QApplication app(argc, argv);
    qInstallMessageHandler(precedente);
    ::testing::InitGoogleTest(&argc, argv);
    installaSentinellaBox();
    installaChiusuraSuFallimento();
    return RUN_ALL_TESTS();
}
