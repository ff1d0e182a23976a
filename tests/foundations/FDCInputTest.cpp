#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "foundations/FDC.h"
#include "foundations/InputInterattivo.h"
#include "tests/foundations/PiattaformaProva.h"
#include "tests/foundations/TelaProva.h"

namespace {

// The main window's device: 400 x 400 pixels on the window -20 ... 20, so 10
// pixels per cm with the origin at pixel (200, 200); snap step 1.
struct Banco {
    Banco() : tela(400, 400), fdc(nullptr, &tela, -20, 20, 20, -20), mouse{fdc} {
        fdc.soloXY = 1;
        fdc.passoSnap = 1.0;
        fdc.impostaSnap(true);
        fdc.piattaformaInput = &p;
    }
    int posizione(double& x, double& y, int ancora = 0, int modo = 1) {
        const TestiPosizione2D t{"Nuovo vertice", "Vertice N.ro 1:", "Inserire la posizione", "(anche col mouse)",
                                 "Coordinate", "&X (cm):", "&Y (cm):"};
        return fdc.inputPosizione2D(nullptr, t, 139, x, y, ancora, modo);
    }
    int nodo(int& n, int ancora = 0, int indiceAncora = 0) {
        const TestiSelezionaPunto t{"Modifica vertice", "Seleziona il vertice", "da spostare", "&Vertice N.ro:"};
        return fdc.selezionaPunto(nullptr, t, 141, 0, 1, static_cast<int>(punti.size()), n, ancora, indiceAncora,
                                  punti);
    }
    TelaProva tela;
    FDC fdc;
    PiattaformaProva p;
    MouseProva mouse;
    std::array<Punto2D, 2> punti{{{0.0, 0.0}, {30.0, 0.0}}};
};

TEST(FDCInput, TypedPositionWithEnter) {
    Banco b;
    double x = 1.0, y = 2.0;
    b.p.poi([&] { b.p.posizione.invio(12.5, -3.0); });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, -3.0);
    // The prompt was bound, filled with the position passed in and hidden at the end.
    EXPECT_EQ(b.p.posizione.dispositivo, &b.fdc);
    EXPECT_EQ(b.p.posizione.contestoAiuto, 139);
    EXPECT_EQ(b.p.posizione.modo, 1);
    EXPECT_EQ(b.p.posizione.testi.msg2, "Inserire la posizione");
    EXPECT_DOUBLE_EQ(b.p.posizione.xMostrato, 1.0);
    EXPECT_DOUBLE_EQ(b.p.posizione.yMostrato, 2.0);
    EXPECT_FALSE(b.p.posizione.visibile);
    EXPECT_EQ(b.p.posizione.ok, 0);
    // Input active with the cross cursor only while the request ran.
    EXPECT_EQ(b.fdc.inputAttivo, 0);
    EXPECT_EQ(b.p.cursori, (std::vector<bool>{true, false}));
}

TEST(FDCInput, TypedNumbersThatAreNotFiniteReadAsZero) {
    Banco b;
    double x = 1.0, y = 2.0;
    b.p.poi([&] { b.p.posizione.invio(HUGE_VAL, std::nan("")); });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Dato);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

// How each request ends, by the user's action; positions start at (1, 2).
TEST(FDCInput, WaysOfEndingAPositionRequest) {
    struct Caso {
        const char* nome;
        std::function<void(Banco&)> azione;
        int esito;
        double x, y;
    };
    const Caso casi[] = {
        {"Esc", [](Banco& b) { b.p.posizione.annulla = 1; }, EsitoInput::Finito, 1.0, 2.0},
        {"right release in the drawing", [](Banco& b) { b.mouse.clicDestro(5.0, 5.0); }, EsitoInput::Finito, 1.0,
         2.0},
        {"click snapped to the grid", [](Banco& b) { b.mouse.clic(3.4, 7.6); }, EsitoInput::Dato, 3.0, 8.0},
        {"click after a movement elsewhere",
         [](Banco& b) {
             b.mouse.muovi(-9.0, -9.0);
             b.mouse.clic(-4.2, 0.7);
         },
         EsitoInput::Dato, -4.0, 1.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        double x = 1.0, y = 2.0;
        b.p.poi([&] { c.azione(b); });
        EXPECT_EQ(b.posizione(x, y), c.esito);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
        EXPECT_EQ(b.fdc.richiestaAnnullo, 0);
        EXPECT_EQ(b.fdc.puntoDato, 0);
        EXPECT_FALSE(b.p.posizione.visibile);
    }
}

// The program closing while a position is asked must not give a point: the
// request ends as if the user had ended the command.
TEST(FDCInput, ProgramClosingEndsTheRequestWithoutAPoint) {
    Banco b;
    double x = 1.0, y = 2.0;
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    int n = 5;
    EXPECT_EQ(b.nodo(n), EsitoInput::Annullato);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(b.fdc.inputAttivo, 0);
}

TEST(FDCInput, WithoutPlatformARequestEndsAtOnce) {
    Banco b;
    b.fdc.piattaformaInput = nullptr;
    double x = 1.0, y = 2.0;
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    int n = 5;
    EXPECT_EQ(b.nodo(n), EsitoInput::Annullato);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(b.fdc.inputAttivo, 0);
}

TEST(FDCInput, MouseReleaseWakesTheRequest) {
    Banco b;
    b.mouse.clic(1.0, 1.0);  // no request: nothing given
    EXPECT_EQ(b.fdc.puntoDato, 0);
    const int prima = b.p.sveglie;
    b.fdc.inputAttivo = 1;
    b.mouse.clic(1.0, 1.0);
    EXPECT_EQ(b.p.sveglie, prima + 1);
    b.mouse.clicDestro(1.0, 1.0);
    EXPECT_EQ(b.p.sveglie, prima + 2);
}

TEST(FDCInput, RubberLineFromThePositionPassedIn) {
    Banco b;
    double x = 2.0, y = 1.0;
    b.p.poi([&] {
        EXPECT_EQ(b.fdc.ancoraFissa, 1);
        EXPECT_EQ(b.fdc.pixelAncora, b.mouse.pixel(2.0, 1.0));
        b.mouse.muovi(6.0, 4.0);
        ASSERT_EQ(b.tela.tratti.size(), 1u);
        EXPECT_EQ(b.tela.tratti[0].da, b.mouse.pixel(2.0, 1.0));
        EXPECT_EQ(b.tela.tratti[0].a, b.mouse.pixel(6.0, 4.0));
    });
    b.p.poi([&] { b.p.posizione.annulla = 1; });
    EXPECT_EQ(b.posizione(x, y, 1), EsitoInput::Finito);
    // The line was erased (drawn again inverted) and the anchor released.
    EXPECT_EQ(b.tela.tratti.size(), 2u);
    EXPECT_EQ(b.fdc.elasticoVisibile, 0);
    EXPECT_EQ(b.fdc.ancoraFissa, 0);
    EXPECT_EQ(b.fdc.modoElastico, Elastico::Nessuno);
}

TEST(FDCInput, NodePicks) {
    struct Caso {
        const char* nome;
        std::function<void(Banco&)> azione;
        int esito;
        int nodo;
    };
    const Caso casi[] = {
        {"click near the second point", [](Banco& b) { b.mouse.clic(25.0, 0.0); }, EsitoInput::Dato, 2},
        {"click away from every node", [](Banco& b) { b.mouse.clic(50.0, 50.0); }, EsitoInput::Dato, 0},
        {"equally near: the later point", [](Banco& b) { b.mouse.clic(15.0, 0.0); }, EsitoInput::Dato, 2},
        {"number typed", [](Banco& b) { b.p.punto.invio(1); }, EsitoInput::Dato, 1},
        {"number beyond the list", [](Banco& b) { b.p.punto.invio(7); }, EsitoInput::Dato, 0},
        {"number below the minimum", [](Banco& b) { b.p.punto.invio(-1); }, EsitoInput::Dato, 0},
        {"end button", [](Banco& b) { b.p.punto.annulla = 1; }, EsitoInput::Annullato, 0},
        {"right release", [](Banco& b) { b.mouse.clicDestro(0.0, 0.0); }, EsitoInput::Annullato, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        int n = 9;
        b.p.poi([&] {
            // Snap is off while a node is picked.
            EXPECT_FALSE(b.fdc.snapAttivo());
            c.azione(b);
        });
        EXPECT_EQ(b.nodo(n), c.esito);
        EXPECT_EQ(n, c.nodo);
        EXPECT_TRUE(b.fdc.snapAttivo());
        EXPECT_FALSE(b.p.punto.visibile);
        EXPECT_EQ(b.p.punto.massimo, 2);
        EXPECT_EQ(b.p.punto.contestoAiuto, 141);
    }
}

// The pick takes the point under the cursor as it is: with snap on, a step
// of 40 would move a click at (18, 0) onto node 1.
TEST(FDCInput, NodePickIgnoresTheSnap) {
    Banco b;
    b.fdc.passoSnap = 40.0;
    b.punti = {{{0.0, 0.0}, {19.0, 0.0}}};
    int n = 0;
    b.p.poi([&] { b.mouse.clic(18.0, 0.0); });
    EXPECT_EQ(b.nodo(n), EsitoInput::Dato);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(b.p.punto.attivato, 1);
}

TEST(FDCInput, NodePickDrawsTheLineFromItsAnchorPoint) {
    Banco b;
    int n = 0;
    b.p.poi([&] {
        EXPECT_EQ(b.fdc.pixelAncora, b.mouse.pixel(30.0, 0.0));
        b.mouse.clic(1.0, 1.0);
    });
    EXPECT_EQ(b.nodo(n, 1, 2), EsitoInput::Dato);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(b.fdc.ancoraFissa, 0);
    // An anchor number outside the list fixes no anchor.
    b.p.poi([&] {
        EXPECT_EQ(b.fdc.ancoraFissa, 0);
        b.p.punto.annulla = 1;
    });
    EXPECT_EQ(b.nodo(n, 1, 3), EsitoInput::Annullato);
}

// A repaint during a request wipes the band with the picture and moves the
// fixed anchor with the view.
TEST(FDCInput, RepaintDuringARequest) {
    Banco b;
    double x = 2.0, y = 1.0;
    b.p.poi([&] { b.mouse.muovi(6.0, 4.0); });
    b.p.poi([&] {
        EXPECT_EQ(b.fdc.elasticoVisibile, 1);
        b.fdc.impostaFinestra(-10, 10, -10, 10);
        b.fdc.dopoRidisegno();
        EXPECT_EQ(b.fdc.elasticoVisibile, 0);
        EXPECT_EQ(b.fdc.pixelAncora, b.mouse.pixel(2.0, 1.0));
        const std::size_t prima = b.tela.tratti.size();
        // The same point again draws the band at once (nothing to erase).
        b.mouse.muovi(6.0, 4.0);
        ASSERT_EQ(b.tela.tratti.size(), prima + 1);
        EXPECT_EQ(b.tela.tratti.back().da, b.mouse.pixel(2.0, 1.0));
    });
    b.p.poi([&] { b.mouse.clic(6.0, 4.0); });
    EXPECT_EQ(b.posizione(x, y, 1), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, 6.0);
    EXPECT_DOUBLE_EQ(y, 4.0);
}

}  // namespace
