#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>
#include <QImage>

#include "foundations/gui/TelaQt.h"

namespace {

// The box of the pixels that are not white.
QRect inchiostro(const QImage& im) {
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

QRect scrivi(int inclinazione, int cella) {
    QImage im(300, 300, QImage::Format_RGB32);
    im.fill(Qt::white);
    TelaQt tela(&im);
    FontTela f;
    f.nome = "DejaVu Sans";
    f.altezzaCella = cella;
    f.inclinazione = inclinazione;
    tela.impostaFont(f);
    tela.impostaSfondoTrasparente(true);
    tela.impostaColoreFont(0);
    tela.impostaAllineamentoTesto(AllineaTesto::LineaBase | AllineaTesto::Centro);
    tela.testo(150, 150, "8888");
    return inchiostro(im);
}

// A text turned by 90 degrees (escapement 900) reads upwards: its ink is
// taller than wide and lies left of the reference point's column, centred on its row.
TEST(TelaQtTesto, TurnedTextReadsUpwards) {
    const QRect piano = scrivi(0, 20);
    const QRect ruotato = scrivi(900, 20);
    ASSERT_FALSE(piano.isEmpty());
    ASSERT_FALSE(ruotato.isEmpty());
    EXPECT_GT(piano.width(), piano.height());
    EXPECT_GT(ruotato.height(), ruotato.width());
    EXPECT_LE(ruotato.right(), 150);
    EXPECT_NEAR(ruotato.center().y(), 150, 3);
}

// The cell height sets the line height of the font, whatever its point size.
TEST(TelaQtTesto, CellHeightSetsTheTextSize) {
    const QRect piccolo = scrivi(0, 20);
    const QRect grande = scrivi(0, 40);
    EXPECT_NEAR(static_cast<double>(grande.height()) / piccolo.height(), 2.0, 0.25);
}

// The metrics the dimensions measure a text by are those of the font set:
// a cell of the height asked for, and the font's average character width.
TEST(TelaQtTesto, FontMetricsAreThoseOfTheCell) {
    QImage im(10, 10, QImage::Format_RGB32);
    TelaQt tela(&im);
    FontTela f;
    f.nome = "DejaVu Sans";
    for (int cella : {12, 30, 60}) {
        f.altezzaCella = cella;
        tela.impostaFont(f);
        EXPECT_NEAR(tela.altezzaCellaFont(), cella, 1) << cella;
        EXPECT_EQ(tela.larghezzaMediaFont(), int(std::lround(QFontMetricsF(tela.qfont()).averageCharWidth())));
        EXPECT_GT(tela.larghezzaMediaFont(), cella / 5) << cella;
        EXPECT_LT(tela.larghezzaMediaFont(), cella) << cella;
    }
}

}  // namespace
