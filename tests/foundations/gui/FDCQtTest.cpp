/*
 * Checks that FDC, painting through TelaQt onto a QImage or into a PaintBox, lights the expected
 * pixels for world coordinates. Colours are given in Windows byte order (0x00BBGGRR) and compared
 * as qRgb values. The last test shows a real PaintBox, so it needs a display.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "foundations/FDC.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TelaQt.h"

namespace {

constexpr QRgb kBianco = 0xFFFFFFFF;

// The device of the main window drawing on a white 400 x 300 image:
// scale 7.5 px/cm, world origin at pixel (200, 150).
struct Disegno {
    Disegno()
        : immagine(400, 300, QImage::Format_RGB32), tela(&immagine), fdc(nullptr, &tela, -20, 20, 20, -20) {
        immagine.fill(Qt::white);
    }
    QRgb pixel(int x, int y) const { return immagine.pixel(x, y); }
    QImage immagine;
    TelaQt tela;
    FDC fdc;
};

TEST(FDCQt, LineCoversItsPixelsButTheLast) {
    Disegno d;
    d.fdc.impostaColorePenna(0x0000FF);  // red in Windows order
    d.fdc.linea(-10, 0, 10, 0);          // pixels 125 ... 275 on row 150
    // At 7.5 px per unit, x = -10 and x = 10 fall on columns 125 and 275; every column from 125 to
    // 274 must be red, and 275 must not be.
    for (int x = 125; x < 275; ++x) ASSERT_EQ(d.pixel(x, 150), qRgb(255, 0, 0)) << x;
    EXPECT_EQ(d.pixel(124, 150), kBianco);
    EXPECT_EQ(d.pixel(275, 150), kBianco);
    EXPECT_EQ(d.pixel(200, 149), kBianco);
    EXPECT_EQ(d.pixel(200, 151), kBianco);
}

TEST(FDCQt, CircleOutlineAndFill) {
    Disegno d;
    d.fdc.impostaPennello(0xFFFFFF, StilePennello::Vuoto);
    d.fdc.impostaColorePenna(0x00FF00);
    d.fdc.cerchio(0, 0, 4);  // 30 px: box 170 ... 230 by 120 ... 180
    const QRgb verde = qRgb(0, 255, 0);
    // Accepts green anywhere in the 3 x 3 block around a point, so the outline may stray one pixel
    // from the ideal circle.
    auto verdeVicino = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (d.pixel(x + dx, y + dy) == verde) return true;
        return false;
    };
    EXPECT_TRUE(verdeVicino(170, 150));
    EXPECT_TRUE(verdeVicino(229, 150));
    EXPECT_TRUE(verdeVicino(200, 120));
    EXPECT_TRUE(verdeVicino(200, 179));
    EXPECT_EQ(d.pixel(200, 150), kBianco);  // clear brush
    EXPECT_EQ(d.pixel(165, 150), kBianco);
    EXPECT_EQ(d.pixel(233, 150), kBianco);
    EXPECT_EQ(d.pixel(200, 184), kBianco);

    d.fdc.impostaPennello(0xFF0000, StilePennello::Pieno);  // blue fill
    d.fdc.cerchio(0, 0, 4);
    EXPECT_EQ(d.pixel(200, 150), qRgb(0, 0, 255));
    EXPECT_EQ(d.pixel(165, 150), kBianco);
}

TEST(FDCQt, RubberBandErasesItself) {
    Disegno d;
    d.fdc.impostaColorePenna(0x000000);
    d.fdc.linea(-20, -10, 20, 10);
    const QImage prima = d.immagine.copy();
    d.fdc.pixelAncora = {50, 40};
    d.fdc.pixelCorrente = {300, 220};
    // The band runs from pixel (50, 40) to (300, 220) over the black line; erasing must give back
    // that image exactly.
    d.fdc.disegnaRettangoloElastico();
    EXPECT_NE(d.immagine, prima);
    d.fdc.cancellaRettangoloElastico();
    EXPECT_EQ(d.immagine, prima);
    d.fdc.disegnaLineaElastica();
    d.fdc.cancellaLineaElastica();
    EXPECT_EQ(d.immagine, prima);
}

TEST(FDCQt, TextIsDrawnAboveItsPointWhenBottomAligned) {
    Disegno d;
    d.fdc.impostaColoreTesto(0x000000);
    d.fdc.impostaFont(0, 10, "DejaVu Sans", 0x000000, AllineaTesto::Basso | AllineaTesto::Sinistra);
    d.fdc.testo(0, 0, "%s", "XXXX");
    int sopra = 0, sotto = 0;
    for (int x = 200; x < 260; ++x) {
        // Ink is counted in columns 200 to 259 above and below row 150: more than 20 dark pixels
        // above, none below, and none left of column 200.
        for (int y = 130; y < 150; ++y) sopra += d.pixel(x, y) != kBianco;
        for (int y = 151; y < 170; ++y) sotto += d.pixel(x, y) != kBianco;
    }
    EXPECT_GT(sopra, 20);
    EXPECT_EQ(sotto, 0);
    for (int y = 130; y < 150; ++y)
        for (int x = 180; x < 200; ++x) EXPECT_EQ(d.pixel(x, y), kBianco);
}

TEST(FDCQt, PaintBoxRedrawsAfterResize) {
    PaintBox box;
    box.impostaColoreSfondo(0x00FFFF);  // yellow
    int disegni = 0;
    QObject::connect(&box, &PaintBox::disegno, [&] {
        ++disegni;
        FDC fdc(nullptr, &box.tela(), -20, 20, 20, -20);
        fdc.impostaColorePenna(0xFF0000);
        fdc.linea(-10, 0, 10, 0);
    });
    box.resize(400, 300);
    box.show();
    // An unmapped window is not painted: wait for the display (slow under load).
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QApplication::processEvents();
    // The counter is reset after the first paints of the shown window, so only the redraw asked
    // for below is counted.
    disegni = 0;
    box.ridisegna();
    box.repaint();
    QApplication::processEvents();
    EXPECT_EQ(disegni, 1);
    EXPECT_EQ(box.immagine().size(), QSize(400, 300));
    EXPECT_EQ(box.immagine().pixel(200, 150), qRgb(0, 0, 255));
    EXPECT_EQ(box.immagine().pixel(10, 10), qRgb(255, 255, 0));
    box.repaint();  // a plain repaint shows the surface again without redrawing
    EXPECT_EQ(disegni, 1);
    // After a resize, a repaint draws again, and the surface and canvas take the new 200 x 100
    // size.
    box.resize(200, 100);
    box.repaint();
    EXPECT_EQ(disegni, 2);
    EXPECT_EQ(box.immagine().size(), QSize(200, 100));
    EXPECT_EQ(box.tela().rettangoloClient(), (RettangoloPixel{0, 0, 200, 100}));
}

}  // namespace
