// The job named on the command line of the real program, as a desktop's
// file manager starts it: handed over to the main window, which opens it.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "frame/Quarvo2Base.h"
#include "tests/frame/schermo/ProgrammaVero.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// The main window of a start given a job's path shows that job (its path in
// the window's title), and the path is what the start handed over; the
// next start without a path hands over nothing.
TEST(LavoroSulloSchermo, TheJobGivenOnTheCommandLineOpens) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    Quarvo2Base w;
    ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
    const QString lavoro = QString::fromStdString(w.fileLavoro);
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const auto passato = [&casa] {
        QFile f(casa.filePath(QStringLiteral("quarvo2.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    };
    // The first start of the home folder writes its settings.
    QProcess primo;
    ASSERT_TRUE(avviaProgramma(primo, casa.path()));
    ASSERT_TRUE(primo.waitForFinished(60000));

    QProcess programma;
    ASSERT_TRUE(avviaProgramma(programma, casa.path(), QProcessEnvironment::systemEnvironment(), 3000, {lavoro}));
    bool aperto = false;
    QElapsedTimer orologio;
    orologio.start();
    while (programma.state() != QProcess::NotRunning && orologio.elapsed() < 60000 && !aperto) {
        aperto = finestraSulloSchermo(lavoro).has_value();
        programma.waitForFinished(50);
    }
    EXPECT_TRUE(aperto) << "no window showed the job " << lavoro.toStdString();
    ASSERT_TRUE(programma.waitForFinished(60000));
    EXPECT_EQ(programma.exitCode(), 0);
    EXPECT_TRUE(passato().contains(QStringLiteral("par=") + lavoro)) << passato().toStdString();

    QProcess dopo;
    ASSERT_TRUE(avviaProgramma(dopo, casa.path()));
    ASSERT_TRUE(dopo.waitForFinished(60000));
    EXPECT_TRUE(passato().contains(QStringLiteral("par=\r\n"))) << passato().toStdString();
}

}  // namespace
