#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

#include "drawings/Disegno.h"
#include "drawings/gui/DispositiviFigure.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TFormOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "model/DatiCad.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kLato = 400;

QRgb rgb(Colore c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

int pixelDiColore(const QImage& img, QRect r, QRgb colore) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colore & 0xFFFFFF)) ++n;
    return n;
}

struct DisegnoQt : ::testing::Test {
    RisponditoreTest r;
    DatiCad cad{nullptr, 1};
    Disegno d{nullptr, nullptr, nullptr, &cad};
    int fattorePrima = fattoreStampa;
    Colore sfondoPrima = coloreSfondoCad;
    void SetUp() override {
        coloreSfondoCad = 0x000000;
        d.nuovoLayer("CLS", 0x0000FF, 1, 0, 3);     // red
        d.nuovoLayer("TESTO1", 0xFFFFFF, 7, 0, 1);  // white: black on paper
    }
    void TearDown() override {
        fattoreStampa = fattorePrima;
        coloreSfondoCad = sfondoPrima;
    }
};

TEST_F(DisegnoQt, PrintsOnAPainterInPaperColours) {
    fattoreStampa = 10;
    d.listaLinee()->inserisci_(1, 5, 30, 5, "CLS");
    d.listaCerchi()->inserisci_(20, 20, 5, "TESTO1");
    d.listaQuote()->impostaStile("TESTO1", 0, 2, 2, 6, 8);
    d.listaQuote()->inserisciQuota(2, 35, 32, 35, 1);
    QImage img(kLato, kLato, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        StampaQPainter carta(&p);
        d.stampa(carta);
        EXPECT_EQ(p.pen().color(), QColor(Qt::black));  // every pen selected back
    }
    // The line: 3 units wide at y = 50 from x = 10 to 300, in the layer's red.
    EXPECT_GT(pixelDiColore(img, QRect(20, 48, 270, 5), rgb(0x0000FF)), 250);
    // The white layer's circle prints black on its rim (centre (200, 200), radius 50).
    EXPECT_GT(pixelDiColore(img, QRect(248, 195, 5, 10), rgb(0)), 0);
    EXPECT_GT(pixelDiColore(img, QRect(195, 148, 10, 5), rgb(0)), 0);
    // The dimension: its line at y = 350 and its text "30" about its middle, above the line.
    EXPECT_GT(pixelDiColore(img, QRect(25, 349, 290, 3), rgb(0)), 250);
    EXPECT_GT(pixelDiColore(img, QRect(140, 300, 40, 50), rgb(0)) +
                  pixelDiColore(img, QRect(140, 350, 40, 50), rgb(0)),
              20);
}

// An OpenGL window showing the drawing through the figures' screen interface.
class FinestraDisegno : public TFormOGL {
  public:
    FinestraDisegno() : pannello(creaPannelloOGL()), fdc(this, pannello), schermo(&fdc) {
        if (pannello != nullptr) {
            setCentralWidget(pannello);
            pannello->setFixedSize(kLato, kLato);
        } else {
            setCentralWidget(new QWidget);
        }
        fdc.vista.nomeVista = "disegno";
        collegaPannello(
            pannello, fdc,
            [this] {
                if (scena) scena();
            },
            [] { return std::string(); });
    }
    void centraScena() override {}
    void adattaScena() override {}
    TOpenGLLumoPanel* pannello;
    FDCOGL fdc;
    DispositivoFDCOGL schermo;
    std::function<void()> scena;
};

bool coloreVicino(const QImage& img, const PuntoFinestra& w, QRgb colore) {
    const QRect r(int(w.x) - 1, img.height() - 1 - int(w.y) - 1, 3, 3);
    return pixelDiColore(img, r, colore) > 0;
}

TEST_F(DisegnoQt, DrawsOnTheOpenGLDeviceWithTheLayersColours) {
    FinestraDisegno f;
    if (f.pannello == nullptr) GTEST_SKIP() << "no OpenGL under this display";
    d.impostaDispositivo(&f.schermo);
    d.listaLinee()->inserisci_(-15, -10, 15, -10, "CLS");
    d.listaCerchi()->inserisci_(0, 5, 6, "TESTO1");
    d.listaQuote()->impostaStile("TESTO1", 0, 4, 4, 0, 8);  // left-aligned: it starts at its point
    d.listaQuote()->inserisciTesto(-10, 14, "2@16");
    f.scena = [&] { d.disegna(false); };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(f.pannello->contestoPronto());
    const QImage img = f.pannello->grabFramebuffer();
    PuntoFinestra w;
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(0, -10, 0, w));
    EXPECT_TRUE(coloreVicino(img, w, rgb(0x0000FF)));  // the line in red
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(6, 5, 0, w));
    EXPECT_TRUE(coloreVicino(img, w, rgb(0xFFFFFF)));  // the circle's rim in white
    // The text's outline strokes lie to the right of its point.
    int bianchi = 0;
    PuntoFinestra a, b;
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(-10, 14, 0, a));
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(0, 19, 0, b));
    const QRect zona(QPoint(int(std::min(a.x, b.x)), img.height() - 1 - int(std::max(a.y, b.y))),
                     QPoint(int(std::max(a.x, b.x)), img.height() - 1 - int(std::min(a.y, b.y))));
    bianchi = pixelDiColore(img, zona.adjusted(-3, -3, 3, 3), rgb(0xFFFFFF));
    EXPECT_GT(bianchi, 10);
    // The page preview draws the white layer black.
    f.scena = [&] { d.disegna(true); };
    const QImage anteprima = f.pannello->grabFramebuffer();
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(6, 5, 0, w));
    EXPECT_FALSE(coloreVicino(anteprima, w, rgb(0xFFFFFF)));
    d.impostaDispositivo(nullptr);
}

// With the stroke font chosen, a text is its strokes, on paper and on the
// OpenGL device: the stem of a "1" is inked, the empty part of its cell is not.
TEST_F(DisegnoQt, StrokeFontTextOnPaperAndOnTheOpenGLDevice) {
    cad.tipoFont = 0;
    fattoreStampa = 10;
    d.listaQuote()->impostaStile("TESTO1", 0, 12, 12, 0, 8);
    d.listaQuote()->inserisciTesto(10, 10, "1");
    QImage img(kLato, kLato, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        StampaQPainter carta(&p);
        d.stampa(carta);
    }
    // Grid unit 2: the stem (3, 0)-(3, 6) at x = 16, y 10 to 22; x 10 on paper.
    EXPECT_GT(pixelDiColore(img, QRect(159, 105, 3, 110), rgb(0)), 100);
    EXPECT_EQ(pixelDiColore(img, QRect(125, 125, 30, 30), rgb(0)), 0);

    FinestraDisegno f;
    if (f.pannello == nullptr) GTEST_SKIP() << "no OpenGL under this display";
    d.cancella();
    d.nuovoLayer("TESTO1", 0xFFFFFF, 7, 0, 1);
    d.impostaDispositivo(&f.schermo);
    d.listaQuote()->impostaStile("TESTO1", 0, 12, 12, 0, 8);
    d.listaQuote()->inserisciTesto(-6, 0, "1");
    f.scena = [&] { d.disegna(false); };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(f.pannello->contestoPronto());
    const QImage schermo = f.pannello->grabFramebuffer();
    PuntoFinestra w;
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(0, 6, 0, w));
    EXPECT_TRUE(coloreVicino(schermo, w, rgb(0xFFFFFF)));  // the stem
    ASSERT_TRUE(f.fdc.vista.modelloAFinestra(-3.5, 3, 0, w));
    EXPECT_FALSE(coloreVicino(schermo, w, rgb(0xFFFFFF)));  // inside the cell, left of the stem
    d.impostaDispositivo(nullptr);
}

}  // namespace
