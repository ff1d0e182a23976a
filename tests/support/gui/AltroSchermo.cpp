#include "tests/support/gui/AltroSchermo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <string_view>

#include "tests/support/ClientiReali.h"

namespace {

constexpr const char* kVariabileFiglio = "QUARVO_ALTRO_SCHERMO";
constexpr int kMsLimite = 300000;
// A busy machine may take a while to start a server; a minute is plenty.
constexpr int kMsAvvioServer = 60000;
constexpr int kMsFineServer = 5000;

constexpr const char* kFiglioSenzaGestore = "senza gestore";

// The other of the two sizes the window tests are run at.
QString altroSchermo() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const bool largo = s != nullptr && s->geometry().width() >= 1600;
    return largo ? QStringLiteral("1280x1024x24") : QStringLiteral("1600x1000x24");
}

// The size of the screen the test runs on.
QString questoSchermo() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize d = s != nullptr ? s->geometry().size() : QSize(1280, 1024);
    return QStringLiteral("%1x%2x24").arg(d.width()).arg(d.height());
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

// How the child runs: its screen and whether a window manager runs on it.
struct Figlio {
    QString schermo;
    bool conGestore = true;
};

// Runs the test alone in a child process on a server of its own.
Corsa corriInUnFiglio(const QString& filtro, const Figlio& figlio) {
    Corsa c;
    ServerProprio server(figlio.schermo);
    c.display = server.display;
    if (server.display.isEmpty()) {
        c.uscita = QStringLiteral("the server did not start:\n") + server.errori();
        return c;
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariabileFiglio),
                    figlio.conGestore ? QStringLiteral("1") : QString::fromLatin1(kFiglioSenzaGestore));
    ambiente.insert(QStringLiteral("DISPLAY"), server.display);
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString programma = QCoreApplication::applicationFilePath();
    if (figlio.conGestore)
        p.start(QStringLiteral("bash"), {QStringLiteral(QUARVO_SCRIPT_GESTORE), programma, filtro});
    else
        p.start(programma, {filtro});
    const bool finito = p.waitForFinished(kMsLimite);
    c.uscita = QString::fromLocal8Bit(p.readAll());
    if (!finito) {
        p.kill();
        p.waitForFinished(kMsFineServer);
    }
    c.superata = finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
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

bool senzaGestore() {
    const char* v = std::getenv(kVariabileFiglio);
    return v != nullptr && std::string_view(v) == kFiglioSenzaGestore;
}

namespace {

// The test run again in a child as `figlio` says; its failures are the test's.
void ancheNelFiglio(const Figlio& figlio) {
    if (sullAltroSchermo()) return;
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    if (prova == nullptr) return;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        if (inIntegrazioneContinua())
            ADD_FAILURE() << "Xvfb not installed (CI): the child's screen not tried";
        return;
    }
    const QString filtro =
        QStringLiteral("--gtest_filter=%1.%2").arg(prova->test_suite_name(), prova->name());
    Corsa c = corriInUnFiglio(filtro, figlio);
    // A manager that stopped before the test began is started once more,
    // on a new server: the run says nothing about the windows then.
    if (gestoreNonPartito(c)) c = corriInUnFiglio(filtro, figlio);
    EXPECT_TRUE(c.superata) << "on a screen of its own (" << figlio.schermo.toStdString()
                            << (figlio.conGestore ? ", window manager" : ", no window manager")
                            << ", display " << c.display.toStdString() << "):\n"
                            << c.uscita.toStdString();
}

}  // namespace

void ancheSullAltroSchermo() {
    ancheNelFiglio({altroSchermo(), true});
}

void ancheSenzaGestore() {
    ancheNelFiglio({questoSchermo(), false});
}
