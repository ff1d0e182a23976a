#include "tests/support/gui/AltroSchermo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "tests/support/ClientiReali.h"

namespace {

constexpr const char* kVariabileFiglio = "QUARVO_ALTRO_SCHERMO";
constexpr int kMsLimite = 300000;
// A busy machine may take a while to start a server; a minute is plenty.
constexpr int kMsAvvioServer = 60000;
constexpr int kMsFineServer = 5000;

// The other of the two sizes the window tests are run at.
QString altroSchermo() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const bool largo = s != nullptr && s->geometry().width() >= 1600;
    return largo ? QStringLiteral("1280x1024x24") : QStringLiteral("1600x1000x24");
}

// An X server of the child's own. The server picks a free display number
// itself and writes it on its standard output once it takes connections
// (-displayfd 1), so servers started at the same moment by other test
// commands never share a number: picking the number from the lock files in
// /tmp before starting the server, as xvfb-run -a does, let two commands take
// the same one, and the second's window manager reached the first's server,
// which refused it (another command's cookie) and the manager stopped. It
// does not reset when its last client leaves (the manager's start-up check
// comes and goes before the manager holds its own connection).
class ServerProprio {
  public:
    explicit ServerProprio(const QString& schermo) {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                      QStringLiteral("0"), schermo});
        const QDeadlineTimer limite(kMsAvvioServer);
        while (!server.canReadLine() && server.state() != QProcess::NotRunning && !limite.hasExpired()) {
            server.waitForReadyRead(static_cast<int>(limite.remainingTime()));
        }
        if (!server.canReadLine()) return;
        bool numero = false;
        const int n = QString::fromLatin1(server.readLine()).trimmed().toInt(&numero);
        if (numero) display = QStringLiteral(":%1").arg(n);
    }
    ~ServerProprio() {
        server.terminate();
        if (!server.waitForFinished(kMsFineServer)) server.kill();
        server.waitForFinished(kMsFineServer);
    }
    ServerProprio(const ServerProprio&) = delete;
    ServerProprio& operator=(const ServerProprio&) = delete;

    // ":N", or empty if the server did not start.
    QString display;

    // What the server said on its error output (why it did not start).
    QString errori() { return QString::fromLocal8Bit(server.readAllStandardError()); }

  private:
    QProcess server;
};

// What the child said and how it ended.
struct Corsa {
    QString display;
    QString uscita;
    bool superata = false;
};

// Runs the test alone in a child process on a server of its own at the other
// size, under the window manager.
Corsa corriSullAltroSchermo(const QString& filtro) {
    Corsa c;
    ServerProprio server(altroSchermo());
    c.display = server.display;
    if (server.display.isEmpty()) {
        c.uscita = QStringLiteral("the server did not start:\n") + server.errori();
        return c;
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariabileFiglio), QStringLiteral("1"));
    ambiente.insert(QStringLiteral("DISPLAY"), server.display);
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QStringLiteral("bash"),
                 {QStringLiteral(QUARVO_SCRIPT_GESTORE), QCoreApplication::applicationFilePath(), filtro});
    const bool finito = figlio.waitForFinished(kMsLimite);
    c.uscita = QString::fromLocal8Bit(figlio.readAll());
    if (!finito) {
        figlio.kill();
        figlio.waitForFinished(kMsFineServer);
    }
    c.superata = finito && figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0 &&
                 c.uscita.contains(QStringLiteral("[  PASSED  ] 1 test"));
    return c;
}

// The window manager did not come up on the new server (the test never ran).
bool gestoreNonPartito(const Corsa& c) {
    return c.uscita.contains(QStringLiteral("with-window-manager: openbox stopped at start"));
}

}  // namespace

bool sullAltroSchermo() {
    return std::getenv(kVariabileFiglio) != nullptr;
}

void ancheSullAltroSchermo() {
    if (sullAltroSchermo()) return;
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    if (prova == nullptr) return;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        if (inIntegrazioneContinua())
            ADD_FAILURE() << "Xvfb not installed (CI): the other screen size not tried";
        return;
    }
    const QString filtro =
        QStringLiteral("--gtest_filter=%1.%2").arg(prova->test_suite_name(), prova->name());
    Corsa c = corriSullAltroSchermo(filtro);
    // A manager that stopped before the test began is started once more,
    // on a new server: the run says nothing about the windows then.
    if (gestoreNonPartito(c)) c = corriSullAltroSchermo(filtro);
    EXPECT_TRUE(c.superata) << "on the other screen (" << altroSchermo().toStdString() << ", display "
                            << c.display.toStdString() << "):\n"
                            << c.uscita.toStdString();
}
