/*
 * Reruns the current gtest test in a child process under xvfb-run on a screen of the other size.
 * An environment variable marks the child so it does not start another one. The child runs through
 * the window-manager script with a filter that names only this test. It counts as passed only when
 * it exits normally with code 0 and its output reports one passed test.
 */
#include "tests/support/gui/AltroSchermo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>

#include "tests/support/ClientiReali.h"

namespace {

constexpr const char* kVariabileFiglio = "QUARVO_ALTRO_SCHERMO";
constexpr int kMsLimite = 300000;

// The other of the two sizes the window tests are run at.
QString altroSchermo() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // A primary screen at least 1600 wide sends the child to 1280x1024. Otherwise, including when
    // there is no screen, the child gets 1600x1000.
    const bool largo = s != nullptr && s->geometry().width() >= 1600;
    return largo ? QStringLiteral("-screen 0 1280x1024x24") : QStringLiteral("-screen 0 1600x1000x24");
}

}  // namespace

bool sullAltroSchermo() {
    return std::getenv(kVariabileFiglio) != nullptr;
}

void ancheSullAltroSchermo() {
    if (sullAltroSchermo()) return;
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    if (prova == nullptr) return;
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        if (inIntegrazioneContinua()) ADD_FAILURE() << "xvfb-run not installed (CI): the other screen size not tried";
        return;
    }
    const QString filtro = QStringLiteral("--gtest_filter=%1.%2").arg(prova->test_suite_name(), prova->name());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariabileFiglio), QStringLiteral("1"));
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QStringLiteral("xvfb-run"),
                 {QStringLiteral("-a"), QStringLiteral("-s"), altroSchermo(), QStringLiteral("bash"),
                  QStringLiteral(QUARVO_SCRIPT_GESTORE), QCoreApplication::applicationFilePath(), filtro});
    const bool finito = figlio.waitForFinished(kMsLimite);
    const QString uscita = QString::fromLocal8Bit(figlio.readAll());
    // After the five-minute limit the child is killed and reaped, and the output read so far is
    // still reported.
    if (!finito) {
        figlio.kill();
        figlio.waitForFinished(5000);
    }
    const bool superato = finito && figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0 &&
                          uscita.contains(QStringLiteral("[  PASSED  ] 1 test"));
    EXPECT_TRUE(superato) << "on the other screen (" << altroSchermo().toStdString() << "):\n"
                          << uscita.toStdString();
}
