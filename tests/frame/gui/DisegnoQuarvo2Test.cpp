#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TelaQt.h"
#include "frame/ConfigQuarvo.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "platform/gui/BarraStato.h"
#include "platform/gui/GestoreBarre.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// True when a pixel within one pixel of (x, y) has the colour.
bool coloreVicino(const QImage& img, int x, int y, Colore c) {
    const QRgb atteso = TelaQt::qcolore(c).rgb();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int px = x + dx, py = y + dy;
            if (img.rect().contains(px, py) && img.pixel(px, py) == atteso) return true;
        }
    return false;
}

// Repaints the paint box at once and returns its picture.
const QImage& ridipinto(FinestraProva& w) {
    w.PaintBox1->ridisegna();
    w.PaintBox1->repaint();
    return w.PaintBox1->immagine();
}

TEST(DisegnoQuarvo2, SectionAndBarsAreDrawnWhereTheViewPutsThem) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.resize(800, 600);
    w.avvia();
    ASSERT_EQ(w.modoVista, 1);
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
    // One bar of 2 cm2 near the lower left corner of the 30 x 60 rectangle.
    w.ferri->numFerri = 1;
    w.ferri->posizioni.assign(1, {-11.0, -26.0});
    w.ferri->aree.assign(1, 2.0);

    const QImage& img = ridipinto(w);
    EXPECT_EQ(img.size(), w.PaintBox1->size());
    ASSERT_GT(w.formaSez->numVertici, 3);
    // Every vertex and the middle of every side lie on the outline's colour.
    for (int i = 0; i + 1 < w.formaSez->numVertici; ++i) {
        const auto& a = w.formaSez->vertici[static_cast<std::size_t>(i)];
        const auto& b = w.formaSez->vertici[static_cast<std::size_t>(i + 1)];
        int px, py;
        w.fdc->punto3DAPixel(a.x, a.y, 0.0, px, py);
        EXPECT_TRUE(img.rect().contains(px, py)) << i;
        EXPECT_TRUE(coloreVicino(img, px, py, coloreLineeSez)) << "vertex " << i;
        w.fdc->punto3DAPixel((a.x + b.x) / 2, (a.y + b.y) / 2, 0.0, px, py);
        EXPECT_TRUE(coloreVicino(img, px, py, coloreLineeSez)) << "side " << i;
    }
    // The fit leaves a margin of a tenth of the height (mode 2): the 60 cm
    // height takes 60 / 72 of the picture's height.
    int alto, basso, x;
    w.fdc->punto3DAPixel(0.0, 30.0, 0.0, x, alto);
    w.fdc->punto3DAPixel(0.0, -30.0, 0.0, x, basso);
    EXPECT_NEAR(basso - alto, img.height() * 60.0 / 72.0, 2.0);
    // The bar: a circle of radius sqrt(2 / pi) cm in the bars' colour.
    int cx, cy;
    w.fdc->punto3DAPixel(-11.0, -26.0, 0.0, cx, cy);
    const int raggio = static_cast<int>(std::lround(std::sqrt(2.0 / M_PI) * w.fdc->scala));
    EXPECT_TRUE(coloreVicino(img, cx + raggio, cy, coloreFerri) ||
                coloreVicino(img, cx - raggio, cy, coloreFerri));
    // The background is the screen colour.
    EXPECT_EQ(img.pixel(2, 2), TelaQt::qcolore(coloreSfondo).rgb());
}

TEST(DisegnoQuarvo2, NothingIsDrawnWithoutAJobOrBeforeTheDeviceIsReady) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    const QRgb sfondo = TelaQt::qcolore(w.PaintBox1->coloreSfondo()).rgb();
    auto vuoto = [&](const QImage& img) {
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixel(x, y) != sfondo) return false;
        return true;
    };
    EXPECT_FALSE(vuoto(ridipinto(w)));
    w.lavoroPresente = 0;
    EXPECT_TRUE(vuoto(ridipinto(w)));
    w.lavoroPresente = 1;
    w.fdc->pronto = 0;
    EXPECT_TRUE(vuoto(ridipinto(w)));
    w.fdc->pronto = 1;
    w.modoVista = 5;
    EXPECT_TRUE(vuoto(ridipinto(w)));
}

TEST(DisegnoQuarvo2, MouseGoesToTheDeviceDuringAnInputRequest) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    w.fdc->inputAttivo = 1;
    w.fdc->azzeraInput();
    w.fdc->passoSnap = 1.0;
    w.fdc->impostaSnap(true);
    int px, py;
    w.fdc->punto3DAPixel(4.2, -1.9, 0.0, px, py);
    QMouseEvent e(QEvent::MouseMove, QPointF(px, py), QPointF(px, py), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w.PaintBox1, &e);
    EXPECT_EQ(w.StatusBar->testo(1), "X= 4.00, Y= -2.00  ");

    QMouseEvent destro(QEvent::MouseButtonRelease, QPointF(px, py), QPointF(px, py), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.PaintBox1, &destro);
    EXPECT_EQ(w.fdc->richiestaAnnullo, 1);
}

TEST(DisegnoQuarvo2, HintsGoToTheFirstPanelOfTheStatusBar) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    QStatusTipEvent suggerimento("Trasla su (F5)|Trasla il punto di vista verso l'alto");
    QApplication::sendEvent(&w, &suggerimento);
    EXPECT_EQ(w.StatusBar->testo(0), "Trasla il punto di vista verso l'alto");
    w.ShowHint("Crea un nuovo lavoro");
    EXPECT_EQ(w.StatusBar->testo(0), "Crea un nuovo lavoro");
    EXPECT_EQ(w.StatusBar->pannello(1)->width(), BarraStato::kLarghezzaPannello1);
    EXPECT_LE(w.StatusBar->pannello(0)->width() + BarraStato::kLarghezzaPannello1, w.StatusBar->width());
}

TEST(DisegnoQuarvo2, AutosaveSavesOnlyAModifiedJob) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // The status bar is read for what the autosave says: the pointer an
    // earlier test left over a tool button of the new window would show that
    // button's hint there. It is moved off the window first, and the hint
    // waited out.
    const QPoint fuori = w.frameGeometry().bottomRight() + QPoint(20, 20);
    QCursor::setPos(fuori);
    ASSERT_TRUE(QTest::qWaitFor([&fuori] { return QCursor::pos() == fuori; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.StatusBar->testo(0).isEmpty(); }, 2000));
    // Untouched: nothing happens.
    w.TimerBackupTimer();
    EXPECT_TRUE(w.registro.empty());
    // The untitled job, modified: it has no file to be saved in, and no
    // Save dialog comes up by itself while the user works; the timer's own
    // ticks leave it modified, so that closing still asks about it.
    w.segnaModificato();
    w.TimerBackup->start(20);
    QTest::qWait(200);
    EXPECT_TRUE(w.registro.empty());
    EXPECT_TRUE(w.controllaModificato());
    EXPECT_TRUE(w.StatusBar->testo(0).isEmpty());
    // Saved by the user, it asks for a name.
    w.premi("MnFileSave");
    EXPECT_EQ(w.registro, (std::vector<std::string>{"salva:Salva con Nome"}));
    // A titled job, modified: saved in place (the configuration is written with it).
    w.registro.clear();
    w.nomeLavoro = "Trave";
    w.segnaModificato();
    fs::remove(w.fileConfig);
    w.TimerBackupTimer();
    EXPECT_TRUE(w.registro.empty());
    EXPECT_TRUE(fs::exists(w.fileConfig));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "dati" + w.estDati));
}

TEST(DisegnoQuarvo2, AutosaveIntervalFollowsTheConfiguration) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    EXPECT_TRUE(w.TimerBackup->isActive());
    EXPECT_EQ(w.TimerBackup->interval(), 10 * 60000);
    w.minutiAutosave = 0;
    w.applicaConfig();
    EXPECT_FALSE(w.TimerBackup->isActive());
    w.minutiAutosave = 3;
    w.applicaConfig();
    EXPECT_TRUE(w.TimerBackup->isActive());
    EXPECT_EQ(w.TimerBackup->interval(), 3 * 60000);
}

TEST(DisegnoQuarvo2, ReminderIsDueOnlyAtTheFirstTick) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    EXPECT_EQ(w.TimerBanner->interval(), 50000);
    w.avvia();
    EXPECT_EQ(w.promemoriaPendente, 1);
    w.TimerBannerTimer();
    EXPECT_EQ(w.promemoriaPendente, 0);
    // The first check of a new installation stores today and asks nothing.
    EXPECT_TRUE(std::filesystem::exists(w.cartellaProgramma + "Prec_agg" + w.estDati));
    w.TimerBannerTimer();
    EXPECT_EQ(w.promemoriaPendente, 0);
    EXPECT_TRUE(r.boxes.empty());
}

TEST(DisegnoQuarvo2, LooksCheckTheirButtonAndUnknownLooksChangeNothing) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    const char* const voci[] = {"MnTBTemiWin98", "MnTBTemiFlat", "MnTBTemiWinXP", "MnTBTemiOff2003"};
    for (int stile = 0; stile < 4; ++stile) {
        w.applicaStileBarre(stile);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w.voce(voci[i])->isChecked(), i == stile) << stile << " " << i;
        EXPECT_EQ(QApplication::style()->name().compare(GestoreBarre::nomeStile(stile), Qt::CaseInsensitive),
                  0);
    }
    w.applicaStileBarre(7);
    EXPECT_TRUE(w.voce("MnTBTemiOff2003")->isChecked());
    w.applicaStileBarre(2);
}

TEST(DisegnoQuarvo2, SidePanelFollowsItsSettings) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    // The default settings show the panel on the right, when it has content.
    new QLabel("Sezione", w.PanelLato->widget());
    w.aggiornaPannello();
    QApplication::processEvents();
    EXPECT_TRUE(w.PanelLato->isVisible());
    EXPECT_EQ(w.dockWidgetArea(w.PanelLato), Qt::RightDockWidgetArea);
    w.pannelloVisibile = 1;
    w.pannelloADestra = 0;
    w.larghezzaPannello = 150;
    w.aggiornaPannello();
    QApplication::processEvents();
    EXPECT_TRUE(w.PanelLato->isVisible());
    EXPECT_EQ(w.dockWidgetArea(w.PanelLato), Qt::LeftDockWidgetArea);
    w.pannelloADestra = 1;
    w.aggiornaPannello();
    EXPECT_EQ(w.dockWidgetArea(w.PanelLato), Qt::RightDockWidgetArea);
    w.pannelloVisibile = 0;
    w.aggiornaPannello();
    EXPECT_FALSE(w.PanelLato->isVisible());
}

TEST(DisegnoQuarvo2, DeviceIsBoundToTheOutlineAndTheBars) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    ASSERT_NE(w.fdc, nullptr);
    EXPECT_EQ(w.fdc->soloXY, 1);
    EXPECT_EQ(w.formaSez->fdc, w.fdc);
    EXPECT_EQ(w.ferri->fdc, w.fdc);
    EXPECT_EQ(w.fdc->pronto, 0);
    w.avvia();
    EXPECT_EQ(w.fdc->pronto, 1);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.fdc->pronto, 0);
}

}  // namespace
