// What the screen shows while the program starts, under the window manager
// the test command runs: the real program is started and the screen grabbed.
// A program of its own, run alone, so that no other test's window covers
// the middle of the screen.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>

#include "frame/Edizione.h"
#include "frame/gui/TFormSplash.h"
#include "tests/frame/schermo/ProgrammaVero.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// The share of the picture's pixels the screen shows unchanged at the place.
double quotaUguale(const QImage& schermo, const QImage& immagine) {
    if (schermo.size() != immagine.size()) return 0.0;
    const QImage a = schermo.convertToFormat(QImage::Format_RGB32);
    const QImage b = immagine.convertToFormat(QImage::Format_RGB32);
    long uguali = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) == b.pixel(x, y)) ++uguali;
    return double(uguali) / (double(a.width()) * a.height());
}

// Under a window manager the splash was mapped, then the program slept
// without painting it: the screen stayed black for two seconds. The picture
// is on the screen, where the splash stands (the middle of the screen),
// while the program builds its main window behind it.
TEST(SplashSulloSchermo, ThePictureIsOnTheScreenBeforeTheMainWindow) {
    RICHIEDI_GESTORE_FINESTRE();
    registraImmagini();
    const QImage immagine(QStringLiteral(":/bitmaps/%1.png").arg(rigaEdizione(0).splash));
    ASSERT_FALSE(immagine.isNull());
    QScreen* schermo = QGuiApplication::primaryScreen();
    ASSERT_NE(schermo, nullptr);
    const QRect dove(schermo->geometry().center() - QRect(QPoint(0, 0), immagine.size()).center(),
                     immagine.size());

    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    QProcess programma;
    ASSERT_TRUE(avviaProgramma(programma, casa.path()));

    // Grabbed until the program ends: the best match of the picture seen.
    double migliore = 0.0;
    QElapsedTimer t;
    t.start();
    while (programma.state() != QProcess::NotRunning && t.elapsed() < 60000 && migliore < 0.99) {
        const QImage visto =
            schermo->grabWindow(0, dove.x(), dove.y(), dove.width(), dove.height()).toImage();
        migliore = std::max(migliore, quotaUguale(visto, immagine));
        programma.waitForFinished(20);
    }
    EXPECT_GE(migliore, 0.99) << "the screen showed at best " << migliore * 100 << "% of the picture";
    ASSERT_TRUE(programma.waitForFinished(60000));
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
}

}  // namespace
