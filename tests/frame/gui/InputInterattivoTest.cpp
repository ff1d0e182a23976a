#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <functional>

#include "foundations/FDC.h"
#include "foundations/GestPVista.h"
#include "foundations/InputInterattivo.h"
#include "foundations/gui/InputInterattivoQt.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "foundations/gui/TDlgSelectPunto.h"
#include "foundations/gui/TDlgZoomW_Pan.h"
#include "platform/gui/GestoreBarre.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Ends every pending request when a test would wait for ever (through the
// prompts' own flags and by hiding the main window); the test then fails on scaduto.
struct Guardiano {
    explicit Guardiano(FinestraProva& w, int ms = 10000) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this, &w] {
            scaduto = true;
            InputInterattivoQt& i = *w.inputInterattivo;
            i.DlgSelectPos2DNew->annulla = 1;
            i.DlgSelectPunto->annulla = 1;
            i.DlgZoomW_Pan->fine = 1;
            i.sveglia();
            w.hide();
        });
        timer.start(ms);
    }
    QTimer timer;
    bool scaduto = false;
};

// The main window shown with its job (the 30 x 60 rectangle), a user and the drawing.
struct Banco {
    Banco() {
        w.resize(900, 700);
        w.avvia();
        r.boxes.clear();
    }
    FDC& fdc() { return *w.fdc; }
    InputInterattivoQt& input() { return *w.inputInterattivo; }
    QPoint pixel(double x, double y) {
        int px, py;
        fdc().punto3DAPixel(x, y, 0.0, px, py);
        return {px, py};
    }
    // Runs f as soon as the request waits for the user.
    static void poi(std::function<void()> f) { nelCiclo(0, std::move(f)); }
    void clic(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        const QPoint p = pixel(x, y);
        QTest::mouseMove(w.PaintBox1, p);
        QTest::mouseClick(w.PaintBox1, b, Qt::NoModifier, p);
    }
    void trascina(double x1, double y1, double x2, double y2) {
        const QPoint a = pixel(x1, y1), b = pixel(x2, y2);
        QTest::mouseMove(w.PaintBox1, a);
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(w.PaintBox1, b);
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, Qt::NoModifier, b);
    }
    int posizione(double& x, double& y, int ancora = 0) {
        const TestiPosizione2D t{"Nuovo vertice", "Vertice N.ro 1:", "Inserire la posizione", "(anche col mouse)",
                                 "Coordinate", "&X (cm):", "&Y (cm):"};
        return fdc().inputPosizione2D(&w, t, 139, x, y, ancora, 1);
    }
    // Graphic editing as the section editor starts it: view bar shown, commands bound.
    void modoGrafico() {
        w.iniziaModoGrafico(1);
        // The bars change the drawing's size: let the layout settle first.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        w.vistaEsec->inizializza(&w, &w.modoRidisegno);
        w.modoRidisegno = 1;
        ridipingi();
    }
    void ridipingi() {
        w.PaintBox1->ridisegna();
        w.PaintBox1->repaint();
    }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
};

void eguale(const FinestraMondo& a, const FinestraMondo& b, double tol = 1e-9) {
    EXPECT_NEAR(a.xMin, b.xMin, tol);
    EXPECT_NEAR(a.xMax, b.xMax, tol);
    EXPECT_NEAR(a.yMin, b.yMin, tol);
    EXPECT_NEAR(a.yMax, b.yMax, tol);
}

TEST(InputInterattivo, TwoPointsPickedOnTheMainWindowWithTheMouse) {
    Banco b;
    Guardiano g(b.w);
    ASSERT_EQ(b.fdc().passoSnap, 1.0);
    ASSERT_TRUE(b.fdc().snapAttivo());
    const TDlgSelectPos2DNew& prompt = *b.input().DlgSelectPos2DNew;
    bool promptVisibile = false;
    Qt::CursorShape cursore = Qt::ArrowCursor;
    double x = 0.0, y = 0.0;
    Banco::poi([&] {
        promptVisibile = prompt.isVisible();
        cursore = b.w.PaintBox1->cursor().shape();
        b.clic(3.4, 7.6);
    });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 8.0);
    EXPECT_TRUE(promptVisibile);
    EXPECT_EQ(prompt.windowTitle(), "Nuovo vertice");
    EXPECT_EQ(prompt.ButtonCancel->text(), "&Fine");
    EXPECT_EQ(prompt.EditX->text(), "0.000");
    EXPECT_EQ(cursore, Qt::CrossCursor);

    // The second point, with a rubber line from the first.
    Banco::poi([&] {
        EXPECT_EQ(prompt.EditX->text(), "3.000");
        EXPECT_EQ(prompt.EditY->text(), "8.000");
        b.clic(-6.2, -11.9);
    });
    EXPECT_EQ(b.posizione(x, y, 1), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, -6.0);
    EXPECT_DOUBLE_EQ(y, -12.0);

    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(b.fdc().inputAttivo, 0);
    EXPECT_EQ(b.w.PaintBox1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(b.input().attese(), 0);
    EXPECT_FALSE(g.scaduto);
}

TEST(InputInterattivo, KeysOfThePositionPrompt) {
    Banco b;
    Guardiano g(b.w);
    TDlgSelectPos2DNew& prompt = *b.input().DlgSelectPos2DNew;
    double x = 1.0, y = 2.0;
    Banco::poi([&] {
        prompt.EditX->setText("12.5");
        prompt.EditY->setText("-3");
        QTest::keyClick(prompt.EditY, Qt::Key_Return);
    });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, -3.0);

    Banco::poi([&] {
        prompt.EditX->setText("40");
        QTest::keyClick(prompt.EditX, Qt::Key_Escape);
    });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, -3.0);

    // Its help opens the request's context.
    Banco::poi([&] {
        prompt.ButtonHelp->click();
        QTest::keyClick(prompt.EditX, Qt::Key_F1);
        prompt.ButtonCancel->click();
    });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    EXPECT_EQ(b.w.registro, (std::vector<std::string>{"aiuto:139", "aiuto:139"}));

    // The end button, and a right click on the prompt.
    Banco::poi([&] { prompt.ButtonCancel->click(); });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    Banco::poi([&] { QTest::mouseClick(prompt.EditX, Qt::RightButton); });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    // A right click in the drawing.
    Banco::poi([&] { b.clic(0, 0, Qt::RightButton); });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    EXPECT_FALSE(g.scaduto);
}

TEST(InputInterattivo, NodePickOnTheMainWindow) {
    Banco b;
    Guardiano g(b.w);
    const std::array<Punto2D, 2> punti{{{0.0, 0.0}, {30.0, 0.0}}};
    const TestiSelezionaPunto t{"Modifica vertice", "Seleziona il vertice", "da spostare", "&Vertice N.ro:"};
    TDlgSelectPunto& prompt = *b.input().DlgSelectPunto;
    int n = -1;
    Banco::poi([&] { b.clic(25, 0); });
    EXPECT_EQ(b.fdc().selezionaPunto(&b.w, t, 141, 0, 1, 2, n, 0, 0, punti), EsitoInput::Dato);
    EXPECT_EQ(n, 2);
    Banco::poi([&] {
        prompt.EditNodo->setText("1");
        QTest::keyClick(prompt.EditNodo, Qt::Key_Return);
    });
    EXPECT_EQ(b.fdc().selezionaPunto(&b.w, t, 141, 0, 1, 2, n, 0, 0, punti), EsitoInput::Dato);
    EXPECT_EQ(n, 1);
    Banco::poi([&] { prompt.ButtonCancel->click(); });
    EXPECT_EQ(b.fdc().selezionaPunto(&b.w, t, 141, 0, 1, 2, n, 0, 0, punti), EsitoInput::Annullato);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(prompt.ButtonCancel->text(), "&Fine");
    EXPECT_TRUE(b.fdc().snapAttivo());
    EXPECT_FALSE(g.scaduto);
}

// The view commands from the view tool bar of the graphic editing.
TEST(InputInterattivo, ZoomWindowFromTheToolBar) {
    Banco b;
    Guardiano g(b.w);
    b.modoGrafico();
    ASSERT_TRUE(b.w.BarreStrumenti->barra(1)->isVisible());
    const TDlgZoomW_Pan& prompt = *b.input().DlgZoomW_Pan;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Banco::poi([&] {
        EXPECT_TRUE(prompt.isVisible());
        EXPECT_EQ(prompt.windowTitle(), "Zoom finestra");
        EXPECT_EQ(prompt.LabelMsg1->text(), "Definire una finestra.");
        EXPECT_EQ(prompt.LabelMsg2->text(), "(Tasto destro per finire)");
        // The corners as the device reads the pixels.
        b.fdc().pixelAVista(b.pixel(10, 5).x(), b.pixel(10, 5).y(), x1, y1);
        b.fdc().pixelAVista(b.pixel(-2, 20).x(), b.pixel(-2, 20).y(), x2, y2);
        b.trascina(10, 5, -2, 20);
    });
    b.w.premi("ToolButtonCadZWin2");
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.contesto(), 133);
    b.ridipingi();
    // The rectangle fills the drawing on its tighter side (to a pixel), centred.
    const FinestraMondo f = b.fdc().finestra;
    const double pixel = 1.0 / b.fdc().scala;
    EXPECT_NEAR((f.xMin + f.xMax) / 2, (x1 + x2) / 2, pixel);
    EXPECT_NEAR((f.yMin + f.yMax) / 2, (y1 + y2) / 2, pixel);
    const double eccessoX = (f.xMax - f.xMin) - (x1 - x2);
    const double eccessoY = (f.yMax - f.yMin) - (y2 - y1);
    EXPECT_GT(eccessoX, -pixel);
    EXPECT_GT(eccessoY, -pixel);
    EXPECT_LT(std::min(std::fabs(eccessoX), std::fabs(eccessoY)), pixel);
    EXPECT_FALSE(g.scaduto);
}

// Moving the pointer from the drawing onto the prompt erases the band; the
// next movement in the drawing draws it again.
TEST(InputInterattivo, BandLeavesWhenThePointerGoesOntoThePrompt) {
    Banco b;
    Guardiano g(b.w);
    b.modoGrafico();
    TDlgZoomW_Pan& prompt = *b.input().DlgZoomW_Pan;
    int visibileSulPrompt = -1, visibileDopo = -1;
    Banco::poi([&] {
        const QPoint a = b.pixel(0, 0), c = b.pixel(8, 6);
        QTest::mousePress(b.w.PaintBox1, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(b.w.PaintBox1, c);
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(prompt.LabelMsg1, &entra);
        visibileSulPrompt = b.fdc().elasticoVisibile;
        QTest::mouseMove(b.w.PaintBox1, b.pixel(9, 7));
        visibileDopo = b.fdc().elasticoVisibile;
        QTest::mouseClick(prompt.ButtonCancel, Qt::LeftButton);
    });
    b.w.premi("ToolButtonCadPan2");
    EXPECT_EQ(visibileSulPrompt, 0);
    EXPECT_EQ(visibileDopo, 1);
    EXPECT_EQ(prompt.contesto(), 156);
    EXPECT_EQ(b.fdc().elasticoVisibile, 0);
    EXPECT_FALSE(g.scaduto);
}

TEST(InputInterattivo, HorizontalPanFromTheToolBar) {
    Banco b;
    Guardiano g(b.w);
    b.modoGrafico();
    const FinestraMondo prima = b.fdc().finestra;
    double u1 = 0, u2 = 0, v = 0;
    Banco::poi([&] {
        b.fdc().pixelAVista(b.pixel(0, 0).x(), b.pixel(0, 0).y(), u1, v);
        b.fdc().pixelAVista(b.pixel(10, 0).x(), b.pixel(10, 0).y(), u2, v);
        b.trascina(0, 0, 10, 0);
        Banco::poi([&] { b.clic(0, 0, Qt::RightButton); });
    });
    b.w.premi("ToolButtonCadPan2");
    b.ridipingi();
    const double dx = u2 - u1;
    ASSERT_GT(dx, 9.0);
    eguale(b.fdc().finestra, {prima.xMin - dx, prima.yMax, prima.xMax - dx, prima.yMin});
    EXPECT_EQ(b.fdc().inputAttivo, 0);
    EXPECT_FALSE(g.scaduto);
}

// The fit of the paint and the previous view on the real window.
TEST(InputInterattivo, PreviousViewAfterFitOnTheMainWindow) {
    Banco b;
    b.modoGrafico();
    b.w.premi("ToolButtonCadZPiu2");
    b.ridipingi();
    const FinestraMondo zoomata = b.fdc().finestra;
    b.w.premi("ToolButtonCadZAda2");
    b.ridipingi();
    ASSERT_GT(b.fdc().finestra.xMax - b.fdc().finestra.xMin, zoomata.xMax - zoomata.xMin + 1.0);
    b.w.comandoVista(TagVista::VistaPrecedente);
    b.ridipingi();
    eguale(b.fdc().finestra, zoomata);
}

// A view command while a position is asked: the drawing zooms and the
// request goes on in the new view.
TEST(InputInterattivo, ZoomDuringAPositionRequest) {
    Banco b;
    Guardiano g(b.w);
    b.modoGrafico();
    const double larghezza = b.fdc().finestra.xMax - b.fdc().finestra.xMin;
    double x = 2.0, y = 1.0;
    Banco::poi([&] {
        QToolBar* vista = b.w.BarreStrumenti->barra(1);
        QWidget* pulsante = vista->widgetForAction(b.w.voce("ToolButtonCadZPiu2"));
        ASSERT_NE(pulsante, nullptr);
        QTest::mouseClick(pulsante, Qt::LeftButton);
        Banco::poi([&] {
            b.ridipingi();
            EXPECT_LT(b.fdc().finestra.xMax - b.fdc().finestra.xMin, larghezza - 1.0);
            EXPECT_EQ(b.fdc().pixelAncora, (PuntoPixel{b.pixel(2, 1).x(), b.pixel(2, 1).y()}));
            b.clic(4.2, 5.1);
        });
    });
    EXPECT_EQ(b.posizione(x, y, 1), EsitoInput::Dato);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 5.0);
    EXPECT_FALSE(g.scaduto);
}

// Enter on the position prompt while a zoom window runs inside its request:
// the zoom goes on, and the position is taken once the zoom is over.
TEST(InputInterattivo, EnterOnTheOuterPromptDuringAZoomWindow) {
    Banco b;
    Guardiano g(b.w);
    b.modoGrafico();
    TDlgSelectPos2DNew& posizione = *b.input().DlgSelectPos2DNew;
    double x = 0.0, y = 0.0;
    int atteseDopoInvio = 0;
    Banco::poi([&] {
        Banco::poi([&] {
            posizione.EditX->setText("7");
            posizione.EditY->setText("-2");
            QTest::keyClick(posizione.EditX, Qt::Key_Return);
            Banco::poi([&] {
                atteseDopoInvio = b.input().attese();
                b.clic(0, 0, Qt::RightButton);
            });
        });
        b.w.premi("ToolButtonCadZWin2");
    });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Dato);
    EXPECT_EQ(atteseDopoInvio, 2);
    EXPECT_DOUBLE_EQ(x, 7.0);
    EXPECT_DOUBLE_EQ(y, -2.0);
    EXPECT_FALSE(b.input().DlgZoomW_Pan->isVisible());
    EXPECT_FALSE(g.scaduto);
}

// While a request waits, other windows of the program do not take the user's clicks.
TEST(InputInterattivo, OtherWindowsWaitForTheRequest) {
    Banco b;
    Guardiano g(b.w);
    QPushButton altro("altro");
    altro.show();
    (void)QTest::qWaitForWindowExposed(&altro);
    int clic = 0;
    QObject::connect(&altro, &QPushButton::clicked, [&] { ++clic; });
    double x = 0, y = 0;
    Banco::poi([&] {
        QTest::mouseClick(&altro, Qt::LeftButton);
        b.clic(1, 1);
    });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Dato);
    EXPECT_EQ(clic, 0);
    QTest::mouseClick(&altro, Qt::LeftButton);
    EXPECT_EQ(clic, 1);
    EXPECT_FALSE(g.scaduto);
}

// Closing the main window ends a pending request; nothing waits any more.
TEST(InputInterattivo, ClosingTheWindowEndsTheRequest) {
    Banco b;
    Guardiano g(b.w);
    double x = 1.0, y = 2.0;
    Banco::poi([&] { b.w.close(); });
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_EQ(b.input().attese(), 0);
    EXPECT_FALSE(b.w.isVisible());
    // A request on a closed window ends at once.
    EXPECT_EQ(b.posizione(x, y), EsitoInput::Finito);
    EXPECT_FALSE(g.scaduto);
}

}  // namespace
