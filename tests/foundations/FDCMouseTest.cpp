/*
 * Tests how the FDC drawing device reacts to mouse movement, presses and releases while an input
 * request is active. Each Richiesta sets up a 400 x 400 test canvas on the window -20 to 20 and
 * marks input active. It then clears the input state and turns on a snap step of 1, so pixels map
 * to whole-centimetre points. Movements update puntoCorrente and the status text through the
 * TestoStato callback. Releases set the flags a waiting request reads: puntoDato, lineaData,
 * rettangoloDato or richiestaAnnullo. The rubber band is drawn and erased on the TelaProva, whose
 * recorded strokes the tests count.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundations/FDC.h"
#include "tests/foundations/TelaProva.h"

namespace {

// The main window's device during an input request: 400 x 400 pixels on the
// window -20 ... 20, so 10 pixels per cm and the origin at pixel (200, 200).
struct Richiesta {
    Richiesta() : tela(400, 400), fdc(nullptr, &tela, -20, 20, 20, -20) {
        fdc.soloXY = 1;
        fdc.inputAttivo = 1;
        fdc.azzeraInput();
        fdc.passoSnap = 1.0;
        fdc.impostaSnap(true);
    }
    TestoStato stato() {
        // The callback writes into testoStato, so a test can see both what the device shows and
        // whether it wrote at all.
        return [this](const std::string& t) { testoStato = t; };
    }
    // The pixel of the world point (x, y).
    PuntoPixel pixel(double x, double y) const {
        PuntoPixel p;
        // Goes through the device's own projection, so expected pixels follow its scale and
        // origin.
        fdc.punto3DAPixel(x, y, 0.0, p.x, p.y);
        return p;
    }
    TelaProva tela;
    FDC fdc;
    std::string testoStato = "iniziale";
};

TEST(FDCMouse, MovementShowsTheSnappedPointInTheStatusBar) {
    Richiesta r;
    const PuntoPixel p = r.pixel(3.4, 7.6);
    r.fdc.movimentoMouse(r.stato(), 0, p.x, p.y);
    // Snap step 1: (3.4, 7.6) becomes (3, 8) and the pointer moves onto it.
    EXPECT_EQ(r.testoStato, "X= 3.00, Y= 8.00  ");
    EXPECT_DOUBLE_EQ(r.fdc.puntoCorrente.x, 3.0);
    EXPECT_DOUBLE_EQ(r.fdc.puntoCorrente.y, 8.0);
    EXPECT_EQ(r.fdc.pixelCorrente, r.pixel(3.0, 8.0));

    // The same snapped point again changes nothing.
    r.testoStato.clear();
    const PuntoPixel q = r.pixel(3.2, 7.9);
    r.fdc.movimentoMouse(r.stato(), 0, q.x, q.y);
    EXPECT_TRUE(r.testoStato.empty());

    // With soloXY off the status line carries Z as well.
    r.fdc.soloXY = 0;
    const PuntoPixel s = r.pixel(-5.0, 2.0);
    r.fdc.movimentoMouse(r.stato(), 0, s.x, s.y);
    EXPECT_EQ(r.testoStato, "X= -5.00, Y= 2.00, Z= 0.00");
}

TEST(FDCMouse, NothingHappensWithoutARequest) {
    Richiesta r;
    r.fdc.inputAttivo = 0;
    r.fdc.movimentoMouse(r.stato(), 0, 10, 10);
    EXPECT_EQ(r.testoStato, "iniziale");
    r.fdc.pressioneMouse(r.stato(), PulsanteMouse::Sinistro, 0, 10, 10);
    EXPECT_EQ(r.fdc.pulsantePremuto, 0);
    // Unlike a movement, a press with no request still clears the status text.
    EXPECT_EQ(r.testoStato, "");  // a press without input empties the panel
    r.fdc.rilascioMouse(PulsanteMouse::Sinistro, 0, 10, 10);
    EXPECT_EQ(r.fdc.puntoDato, 0);
}

TEST(FDCMouse, DraggedRectangleIsDrawnInvertedAndGiven) {
    Richiesta r;
    // Chooses the rectangle band before the press that fixes its anchor.
    r.fdc.elasticoRettangolo();
    r.fdc.pressioneMouse(r.stato(), PulsanteMouse::Sinistro, 0, 100, 100);
    EXPECT_EQ(r.fdc.pulsantePremuto, 1);
    EXPECT_EQ(r.fdc.pixelAncora, (PuntoPixel{100, 100}));
    r.testoStato = "invariato";
    r.fdc.movimentoMouse(r.stato(), 0, 250, 180);
    // Four inverted sides; a rectangle band does not show coordinates.
    ASSERT_EQ(r.tela.tratti.size(), 4u);
    EXPECT_EQ(r.tela.tratti[0].modo, ModoPenna::Inverti);
    EXPECT_EQ(r.testoStato, "invariato");
    EXPECT_EQ(r.fdc.elasticoVisibile, 1);

    r.fdc.rilascioMouse(PulsanteMouse::Sinistro, 0, 250, 180);
    EXPECT_EQ(r.fdc.rettangoloDato, 1);
    EXPECT_EQ(r.fdc.puntoDato, 1);
    EXPECT_EQ(r.fdc.pulsantePremuto, 0);
    // The band was erased by drawing it again.
    EXPECT_EQ(r.tela.tratti.size(), 8u);
    EXPECT_EQ(r.fdc.elasticoVisibile, 0);
}

TEST(FDCMouse, ReleaseAtTheAnchorGivesAPointButNoBand) {
    Richiesta r;
    r.fdc.elasticoLinea();
    r.fdc.pressioneMouse(r.stato(), PulsanteMouse::Sinistro, 0, 120, 80);
    // Released on the press pixel: the band has zero length, so only a point is given.
    r.fdc.rilascioMouse(PulsanteMouse::Sinistro, 0, 120, 80);
    EXPECT_EQ(r.fdc.puntoDato, 1);
    EXPECT_EQ(r.fdc.lineaData, 0);
    EXPECT_EQ(r.fdc.rettangoloDato, 0);
}

TEST(FDCMouse, RightReleaseAsksToEndTheRequest) {
    Richiesta r;
    // A right release is a request to end, not a point.
    r.fdc.rilascioMouse(PulsanteMouse::Destro, 0, 10, 10);
    EXPECT_EQ(r.fdc.richiestaAnnullo, 1);
    EXPECT_EQ(r.fdc.puntoDato, 0);
}

TEST(FDCMouse, FixedAnchorDrawsTheLineWithoutAPress) {
    Richiesta r;
    // With a fixed anchor, the line follows the pointer with no button held, unlike the rectangle
    // band, which needs a press.
    r.fdc.fissaAncora(0.0, 0.0, 0.0);
    const PuntoPixel p = r.pixel(5.0, 3.0);
    r.fdc.movimentoMouse(r.stato(), 0, p.x, p.y);
    ASSERT_EQ(r.tela.tratti.size(), 1u);
    EXPECT_EQ(r.tela.tratti[0].da, r.pixel(0.0, 0.0));
    EXPECT_EQ(r.tela.tratti[0].a, p);
    EXPECT_EQ(r.testoStato, "X= 5.00, Y= 3.00  ");
    r.fdc.rilascioMouse(PulsanteMouse::Sinistro, 0, p.x, p.y);
    EXPECT_EQ(r.fdc.lineaData, 1);
    EXPECT_EQ(r.fdc.puntoDato, 1);
}

}  // namespace
