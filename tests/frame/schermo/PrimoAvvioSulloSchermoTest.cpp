// The very first start of the real program (a home folder of its own, no
// configuration yet), under the window manager the test command runs: the
// settings dialogs come up over the main window, not over an empty screen.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "tests/frame/schermo/ProgrammaVero.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// The share of black pixels of the picture outside the rectangle.
double quotaNeraFuori(const QImage& schermo, const QRect& fuori) {
    const QImage a = schermo.convertToFormat(QImage::Format_RGB32);
    long nere = 0, contate = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (fuori.contains(x, y)) continue;
            ++contate;
            if ((a.pixel(x, y) & 0xFFFFFF) == 0) ++nere;
        }
    return contate == 0 ? 1.0 : double(nere) / double(contate);
}

// At the very first start the main window opens maximised and the first
// settings dialog comes up over it: while the dialog is up, the screen
// around it shows the main window, not the black of an empty screen.
TEST(PrimoAvvioSulloSchermo, TheFirstSettingsDialogStandsOverThePaintedMainWindow) {
    RICHIEDI_GESTORE_FINESTRE();
    QScreen* schermo = QGuiApplication::primaryScreen();
    ASSERT_NE(schermo, nullptr);
    const QString titolo = QStringLiteral("Opzioni generali e di configurazione del programma");

    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    QProcess programma;
    // Each settings dialog stays up for four seconds before it is cancelled.
    ASSERT_TRUE(avviaProgramma(programma, casa.path(), QProcessEnvironment::systemEnvironment(), 4000));

    std::optional<QRect> dialogo;
    QElapsedTimer t;
    t.start();
    while (programma.state() != QProcess::NotRunning && t.elapsed() < 60000 &&
           !(dialogo = finestraSulloSchermo(titolo)))
        programma.waitForFinished(50);
    ASSERT_TRUE(dialogo.has_value()) << "the settings dialog never came up";
    // Time for the window manager to frame it and for what is mapped to be painted.
    QTest::qWait(1500);
    ASSERT_EQ(programma.state(), QProcess::Running);
    dialogo = finestraSulloSchermo(titolo);
    ASSERT_TRUE(dialogo.has_value());
    const QImage visto = schermo->grabWindow(0).toImage();
    // The dialog with room for its frame.
    const QRect fuori = dialogo->adjusted(-40, -40, 40, 40);
    const double nera = quotaNeraFuori(visto, fuori);
    EXPECT_LT(nera, 0.1) << "around the dialog " << nera * 100 << "% of the screen is black";

    ASSERT_TRUE(programma.waitForFinished(60000));
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
}

}  // namespace
