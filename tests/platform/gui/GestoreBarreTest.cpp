/*
 * Exercises GestoreBarre on a main window with three tool bars. Items and menus are looked up by
 * name, and the customisation dialog lists only the titled bars. The bars' arrangement is saved to
 * an INI file and loaded back into a new window. A step queued with nelModale runs inside the
 * modal dialog that personalizza opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include "platform/gui/GestoreBarre.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Three bars, each holding one item named after its index; only bars 2 and 3 get a title, so bar 1
// stays untitled. The window is shown and its events are processed before a test starts.
struct Finestra {
    QMainWindow w;
    GestoreBarre g{&w};
    Finestra() {
        for (int i = 1; i <= 3; ++i) {
            QToolBar* b = g.aggiungiBarra(i, "Barra" + std::to_string(i), Qt::TopToolBarArea, false);
            b->addAction(g.voce("Voce" + std::to_string(i)));
            if (i > 1) g.impostaTitoloBarra(i, QString("Barra %1").arg(i));
        }
        w.show();
        QApplication::processEvents();
    }
};

TEST(GestoreBarre, ItemsAndMenusAreFoundByName) {
    Finestra f;
    QAction* a = f.g.voce("Voce1");
    EXPECT_EQ(f.g.voce("Voce1"), a);
    EXPECT_EQ(f.g.trovaVoce("Nessuna"), nullptr);
    QMenu* m = f.g.menu("MnProva", &f.w);
    EXPECT_EQ(f.g.trovaVoce("MnProva"), m->menuAction());
    EXPECT_EQ(f.g.menu("MnProva", &f.w), m);
    EXPECT_EQ(f.g.barra(0), nullptr);  // the menu bar is no tool bar
    EXPECT_EQ(f.g.barra(9), nullptr);
    // Four entries in all: the three tool bars plus entry 0, for which barra returns null.
    EXPECT_EQ(f.g.numeroBarre(), 4);
}

TEST(GestoreBarre, CustomisationShowsAndHidesTheTitledBars) {
    Finestra f;
    bool aiuto = false;
    int caselle = 0;
    // Runs inside the dialog that personalizza opens next: it counts the check boxes, unticks the
    // one for bar 3 and accepts.
    nelModale([&caselle] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        const auto lista = d->findChildren<QCheckBox*>();
        caselle = static_cast<int>(lista.size());
        for (QCheckBox* c : lista)
            if (c->text() == "Barra 3") c->setChecked(false);
        d->accept();
    });
    f.g.personalizza(&f.w, [&aiuto] { aiuto = true; });
    EXPECT_EQ(caselle, 2);  // the untitled bar is not offered
    EXPECT_TRUE(f.g.barra(2)->isVisible());
    EXPECT_FALSE(f.g.barra(3)->isVisible());
    // Accepting the dialog never calls the help callback.
    EXPECT_FALSE(aiuto);
}

TEST(GestoreBarre, ArrangementRoundTripsThroughTheIniFile) {
    TestCartella t;
    {
        Finestra f;
        f.g.barra(2)->hide();
        ASSERT_TRUE(f.g.salvaLayoutIni("barre.ini"));
    }
    Finestra f;
    EXPECT_TRUE(f.g.barra(2)->isVisible());
    EXPECT_TRUE(f.g.caricaLayoutIni("barre.ini"));
    EXPECT_FALSE(f.g.barra(2)->isVisible());
    EXPECT_TRUE(f.g.barra(3)->isVisible());
    // A missing or damaged entry changes nothing.
    EXPECT_FALSE(f.g.caricaLayoutIni("altro.ini"));
    // Both calls fail, and bar 2 stays hidden as the first load left it.
    EXPECT_FALSE(f.g.ripristinaLayout(QByteArray("rotto")));
    EXPECT_FALSE(f.g.barra(2)->isVisible());
}

}  // namespace
