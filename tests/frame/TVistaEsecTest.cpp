#include <gtest/gtest.h>

#include <cmath>

#include "foundations/FDC.h"
#include "foundations/GestPVista.h"
#include "foundations/InputInterattivo.h"
#include "frame/ProgGenBase.h"
#include "frame/TVistaEsec.h"
#include "tests/foundations/PiattaformaProva.h"
#include "tests/foundations/TelaProva.h"

namespace {

// The drawing of a 60 x 40 section as the main window's paint fits it.
constexpr FinestraMondo kFinestraAdattata{-30.0, 20.0, 30.0, -20.0};

// The main window as the view commands see it: its paint fits the window
// to the drawing in redraw mode 2 and keeps it in mode 3.
struct Principale : ProgGenBase {
    explicit Principale(FDC* d) { fdc = d; }
    void ridisegna() override {
        ++ridisegni;
        if (modoRidisegno == 2) {
            const FinestraMondo& f = kFinestraAdattata;
            fdc->impostaFinestra(f.xMin, f.xMax, f.yMin, f.yMax);
        }
        fdc->dopoRidisegno();
    }
    int ridisegni = 0;
};

// A 400 x 300 drawing on the window -20 ... 20 by -15 ... 15: 10 pixels per
// cm, origin at pixel (200, 150); the commands bound to it.
struct Banco {
    Banco() : tela(400, 300), fdc(nullptr, &tela, -20, -15, 20, 15), w(&fdc), mouse{fdc} {
        fdc.piattaformaInput = &p;
        fdc.passoSnap = 1.0;
        fdc.impostaSnap(true);
        v.inizializza(&w, &w.modoRidisegno);
        w.modoRidisegno = 1;
    }
    int viste() const { return fdc.viste->numeroElementi(); }
    TelaProva tela;
    FDC fdc;
    Principale w;
    PiattaformaProva p;
    TVistaEsec v;
    MouseProva mouse;
};

// The window the device makes of a request: the requested centre, the scale
// of the tighter side, the 400 x 300 pixels filled.
FinestraMondo adattata(double xMin, double xMax, double yMin, double yMax) {
    const double s = std::min(400.0 / (xMax - xMin), 300.0 / (yMax - yMin));
    const double cx = (xMin + xMax) / 2, cy = (yMin + yMax) / 2;
    return {cx - 200.0 / s, cy + 150.0 / s, cx + 200.0 / s, cy - 150.0 / s};
}

void eguale(const FinestraMondo& a, const FinestraMondo& b) {
    EXPECT_NEAR(a.xMin, b.xMin, 1e-9);
    EXPECT_NEAR(a.xMax, b.xMax, 1e-9);
    EXPECT_NEAR(a.yMin, b.yMin, 1e-9);
    EXPECT_NEAR(a.yMax, b.yMax, 1e-9);
}

TEST(TVistaEsec, BindingPushesTheViewAndTakesTheStep) {
    TelaProva tela(400, 300);
    FDC fdc(nullptr, &tela, -20, -15, 20, 15);
    Principale w(&fdc);
    TVistaEsec v;
    v.inizializza(&w, &w.modoRidisegno);
    EXPECT_EQ(w.modoRidisegno, 2);
    EXPECT_DOUBLE_EQ(v.passo, 4.0);  // a tenth of the wider side, 40
    EXPECT_EQ(fdc.viste->numeroElementi(), 1);
    EXPECT_DOUBLE_EQ(v.finestra.xMax, 20.0);
    EXPECT_DOUBLE_EQ(v.finestra.yMin, -15.0);
    // Unbound commands do nothing.
    TVistaEsec libera;
    EXPECT_FALSE(libera.esegui(TagVista::ZoomPiu));
}

// Window -20 ... 20 by -15 ... 15, step 4: the window each command asks for
// (before the device fits it to its 400 x 300 pixels).
TEST(TVistaEsec, MoveAndZoomArithmetic) {
    struct Caso {
        int tag;
        double xMin, xMax, yMin, yMax;
    };
    const Caso casi[] = {
        {TagVista::TraslaSu, -20, 20, -11, 19},     {TagVista::TraslaGiu, -20, 20, -19, 11},
        {TagVista::TraslaDestra, -16, 24, -15, 15}, {TagVista::TraslaSinistra, -24, 16, -15, 15},
        {TagVista::ZoomPiu, -16, 16, -11, 11},      {TagVista::ZoomMeno, -24, 24, -19, 19},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tag);
        Banco b;
        const int viste = b.viste();
        EXPECT_TRUE(b.v.esegui(c.tag));
        eguale(b.fdc.finestra, adattata(c.xMin, c.xMax, c.yMin, c.yMax));
        EXPECT_EQ(b.viste(), viste + 1);
        EXPECT_EQ(b.w.modoRidisegno, 3);
        EXPECT_EQ(b.w.ridisegni, 1);
        // The previous view brings the window back.
        EXPECT_TRUE(b.v.esegui(TagVista::VistaPrecedente));
        eguale(b.fdc.finestra, {-20, 15, 20, -15});
        EXPECT_EQ(b.viste(), viste);
    }
    Banco b;
    EXPECT_FALSE(b.v.esegui(870));
    EXPECT_FALSE(b.v.esegui(881));
}

TEST(TVistaEsec, PreviousViewAfterFitShowsTheViewBeforeTheFit) {
    Banco b;
    b.v.esegui(TagVista::ZoomPiu);
    const FinestraMondo zoomata = b.fdc.finestra;
    b.v.esegui(TagVista::Adatta);
    eguale(b.fdc.finestra, adattata(-30, 30, -20, 20));
    b.v.esegui(TagVista::VistaPrecedente);
    eguale(b.fdc.finestra, zoomata);
    // The next paint keeps it.
    b.w.ridisegna();
    eguale(b.fdc.finestra, zoomata);
}

TEST(TVistaEsec, PreviousViewWithAnEmptyHistoryRepaintsTheSameView) {
    Banco b;
    while (b.viste() > 0) b.fdc.viste->eliminaUltimo();
    const FinestraMondo prima = b.fdc.finestra;
    b.v.esegui(TagVista::VistaPrecedente);
    eguale(b.fdc.finestra, prima);
    EXPECT_EQ(b.w.ridisegni, 1);
}

TEST(TVistaEsec, ZoomWindowDrawnBackwards) {
    Banco b;
    const int viste = b.viste();
    b.p.poi([&] {
        // Snap is off and the prompt is the zoom's.
        EXPECT_FALSE(b.fdc.snapAttivo());
        EXPECT_EQ(b.fdc.modoElastico, Elastico::Rettangolo);
        EXPECT_EQ(b.p.finestra.titolo, "Zoom finestra");
        EXPECT_EQ(b.p.finestra.messaggio, "Definire una finestra.");
        EXPECT_EQ(b.p.finestra.contestoAiuto, 133);
        EXPECT_EQ(b.p.finestra.proprietario, &b.w);
        b.mouse.trascina(10, 5, -2, 20);
    });
    b.v.esegui(TagVista::ZoomFinestra);
    eguale(b.fdc.finestra, adattata(-2, 10, 5, 20));
    EXPECT_EQ(b.viste(), viste + 2);
    EXPECT_TRUE(b.fdc.snapAttivo());
    EXPECT_FALSE(b.p.finestra.visibile);
    EXPECT_EQ(b.fdc.inputAttivo, 0);
    EXPECT_EQ(b.fdc.modoElastico, Elastico::Nessuno);
    EXPECT_EQ(b.w.modoRidisegno, 3);
}

TEST(TVistaEsec, RectangleRequestReturnsItsCornersInOrder) {
    Banco b;
    b.p.poi([&] { b.mouse.trascina(10, 5, -2, 20); });
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    EXPECT_EQ(b.v.inputFinestra(a1, a2, b1, b2, 0), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(a1, 10.0);
    EXPECT_DOUBLE_EQ(a2, -2.0);
    EXPECT_DOUBLE_EQ(b1, 20.0);
    EXPECT_DOUBLE_EQ(b2, 5.0);
    // Drawn the other way round: the same corners.
    b.p.poi([&] { b.mouse.trascina(-2, 20, 10, 5); });
    EXPECT_EQ(b.v.inputFinestra(a1, a2, b1, b2, 0), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(a1, 10.0);
    EXPECT_DOUBLE_EQ(a2, -2.0);
    EXPECT_DOUBLE_EQ(b1, 20.0);
    EXPECT_DOUBLE_EQ(b2, 5.0);
}

TEST(TVistaEsec, ZoomWindowWithoutExtentOrEndedLeavesTheWindow) {
    struct Caso {
        const char* nome;
        std::function<void(Banco&)> azione;
        int visteAggiunte;
    };
    const Caso casi[] = {
        {"flat rectangle", [](Banco& b) { b.mouse.trascina(-5, 3, 8, 3); }, 2},
        {"end button", [](Banco& b) { b.p.finestra.fine = 1; }, 1},
        {"right click", [](Banco& b) { b.mouse.clicDestro(0, 0); }, 1},
        {"click without a drag", [](Banco& b) { b.mouse.clic(4, 4); }, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        const int viste = b.viste();
        b.p.poi([&] { c.azione(b); });
        b.v.esegui(TagVista::ZoomFinestra);
        eguale(b.fdc.finestra, {-20, 15, 20, -15});
        EXPECT_EQ(b.viste(), viste + c.visteAggiunte);
        EXPECT_EQ(b.fdc.inputAttivo, 0);
    }
}

// The drawing follows the pointer, one displacement after another until the
// user ends the pan; a displacement along one axis moves the view too.
TEST(TVistaEsec, PanFollowsThePointer) {
    Banco b;
    const int viste = b.viste();
    b.p.poi([&] {
        EXPECT_EQ(b.fdc.modoElastico, Elastico::Linea);
        EXPECT_EQ(b.p.finestra.titolo, "Pan");
        EXPECT_EQ(b.p.finestra.contestoAiuto, 156);
        b.mouse.trascina(0, 0, 5, 3);
    });
    b.p.poi([&] {
        eguale(b.fdc.finestra, {-25, 12, 15, -18});
        b.mouse.trascina(0, 0, 5, 0);
    });
    b.p.poi([&] {
        eguale(b.fdc.finestra, {-30, 12, 10, -18});
        b.mouse.trascina(1, 1, 1, -3);
    });
    b.p.poi([&] {
        eguale(b.fdc.finestra, {-30, 16, 10, -14});
        b.mouse.clicDestro(0, 0);
    });
    b.v.esegui(TagVista::PanMouse);
    eguale(b.fdc.finestra, {-30, 16, 10, -14});
    EXPECT_EQ(b.viste(), viste + 4);
    EXPECT_EQ(b.w.ridisegni, 3);
    EXPECT_EQ(b.fdc.inputAttivo, 0);
    // Back through the three displacements.
    for (const FinestraMondo& f : {FinestraMondo{-30, 12, 10, -18}, FinestraMondo{-25, 12, 15, -18},
                                   FinestraMondo{-20, 15, 20, -15}}) {
        b.v.esegui(TagVista::VistaPrecedente);
        eguale(b.fdc.finestra, f);
    }
}

TEST(TVistaEsec, HorizontalPanRequestKeepsItsDisplacement) {
    Banco b;
    b.p.poi([&] { b.mouse.trascina(0, 0, 5, 0); });
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    EXPECT_EQ(b.v.inputFinestra(a1, a2, b1, b2, 1), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(a1 - a2, 5.0);
    EXPECT_DOUBLE_EQ(b1 - b2, 0.0);
}

TEST(TVistaEsec, ProgramClosingEndsThePan) {
    Banco b;
    b.p.poi([&] { b.mouse.trascina(0, 0, 5, 3); });
    b.v.esegui(TagVista::PanMouse);
    eguale(b.fdc.finestra, {-25, 12, 15, -18});
    EXPECT_EQ(b.fdc.inputAttivo, 0);
}

// The view commands work while a position is asked: the request goes on in
// the new view, with its rubber line from the same world point, and the
// zoom's own release gives no point to it.
TEST(TVistaEsec, ViewCommandsDuringAPositionRequest) {
    Banco b;
    double x = 2.0, y = 1.0;
    b.p.poi([&] { b.v.esegui(TagVista::ZoomPiu); });
    b.p.poi([&] {
        EXPECT_EQ(b.fdc.pixelAncora, b.mouse.pixel(2.0, 1.0));
        b.p.subito([&] {
            EXPECT_EQ(b.fdc.ancoraFissa, 0);
            EXPECT_EQ(b.fdc.modoElastico, Elastico::Rettangolo);
            b.mouse.trascina(-10, -10, 10, 10);
        });
        b.v.esegui(TagVista::ZoomFinestra);
    });
    b.p.poi([&] {
        eguale(b.fdc.finestra, adattata(-10, 10, -10, 10));
        EXPECT_EQ(b.fdc.inputAttivo, 1);
        EXPECT_EQ(b.fdc.ancoraFissa, 1);
        EXPECT_EQ(b.fdc.modoElastico, Elastico::Linea);
        EXPECT_EQ(b.fdc.pixelAncora, b.mouse.pixel(2.0, 1.0));
        EXPECT_TRUE(b.fdc.snapAttivo());
        EXPECT_TRUE(b.p.posizione.visibile);
        b.mouse.clic(3.2, -4.9);
    });
    const TestiPosizione2D t{};
    EXPECT_EQ(b.fdc.inputPosizione2D(&b.w, t, 139, x, y, 1, 1), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, -5.0);
    EXPECT_EQ(b.fdc.inputAttivo, 0);
    EXPECT_EQ(b.fdc.elasticoVisibile, 0);
    for (ServiziProgramma* f : b.p.finestreAttese) EXPECT_EQ(f, &b.w);
}

// A second zoom window or pan asked while one runs is not started (the two
// would share one prompt).
TEST(TVistaEsec, NoSecondMouseViewCommandWhileOneRuns) {
    Banco b;
    b.p.poi([&] {
        const int attese = b.p.attese;
        b.v.esegui(TagVista::PanMouse);
        EXPECT_EQ(b.p.attese, attese);
        EXPECT_TRUE(b.p.finestra.visibile);
        b.mouse.trascina(10, 5, -2, 20);
    });
    b.v.esegui(TagVista::ZoomFinestra);
    eguale(b.fdc.finestra, adattata(-2, 10, 5, 20));
}

}  // namespace
