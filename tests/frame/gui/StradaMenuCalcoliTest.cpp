// The calculation menu as the user drives it: its letters, its keys, and the
// method's commands after a viewer has run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <string>

#include "foundations/Globali.h"
#include "foundations/gui/Testo.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace fs = std::filesystem;

namespace {

// The letter a caption gives its item (after a single '&'), lower case; 0 when none.
QChar lettera(const QString& testo) {
    for (int i = 0; i + 1 < testo.size(); ++i) {
        if (testo[i] != QLatin1Char('&')) continue;
        if (testo[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return testo[i + 1].toLower();
    }
    return QChar();
}

// The calculation menu gives each letter to one item only: a letter two
// items share runs neither from the keyboard (the menu only moves between
// them). The moment-curvature item stands there beside the method's.
TEST(StradaMenuCalcoli, TheCalculationMenuGivesEachLetterToOneItem) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    QMenu* calcoli = w.voce("MnCalc")->menu();
    ASSERT_NE(calcoli, nullptr);
    std::map<QChar, QString> voci;
    int conLettera = 0;
    for (QAction* a : calcoli->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar v = lettera(a->text());
        if (v.isNull()) continue;
        ++conLettera;
        EXPECT_TRUE(voci.emplace(v, a->text()).second)
            << a->text().toStdString() << " and " << voci[v].toStdString();
    }
    EXPECT_GE(conLettera, 8);
}

// Alt+C, M changes the method: the calculation menu's letter M is its.
TEST(StradaMenuCalcoli, AltCThenMChangesTheMethod) {
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato metodo;
    FinestraProva w;
    w.avvia();
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.activateWindow();
    QApplication::processEvents();
    QMenu* calcoli = w.voce("MnCalc")->menu();
    ASSERT_NE(calcoli, nullptr);
    // M is pressed in the menu once it shows (a loaded machine may take a
    // while to show it).
    bool aperto = false;
    QTimer sonda;
    sonda.setInterval(20);
    QObject::connect(&sonda, &QTimer::timeout, &w, [&] {
        if (aperto || !calcoli->isVisible()) return;
        aperto = true;
        QTest::keyClick(calcoli, Qt::Key_M);
    });
    sonda.start();
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    const bool cambiato = QTest::qWaitFor([&] { return metodoCalcolo == 0; }, 5000);
    sonda.stop();
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(cambiato);
    EXPECT_EQ(metodoCalcolo, 0);
    if (calcoli->isVisible()) calcoli->close();
}

// A job the viewers can build: the default rectangle, four bars, one
// combination.
struct StradaMetodoDopoVisualizzatore : ::testing::Test {
    TestCartella t;
    MetodoSalvato metodo;
    RisponditoreTest r;
    FinestraProva w;

    void SetUp() override {
        w.avvia();
        fs::create_directories(w.cartellaLavoro);
        datiLavoroNuovo(w);
        w.creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
        r.rispostaPredefinita = Id::No;
    }

    // Opens the viewer of that item and closes it once it shows.
    void apriEChiudi(const char* voce) {
        int attese = 0;
        auto* attesa = new QTimer(&w);
        attesa->setInterval(10);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            QWidget* v = QApplication::activeModalWidget();
            const bool visore = dynamic_cast<TDlgVediDominio2*>(v) != nullptr || dynamic_cast<TDlgVediMomCurv*>(v) != nullptr;
            if (++attese > 500 || (visore && v->isVisible())) {
                attesa->stop();
                attesa->deleteLater();
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (dynamic_cast<TDlgVediDominio2*>(t) != nullptr || dynamic_cast<TDlgVediMomCurv*>(t) != nullptr)
                        t->close();
            }
        });
        attesa->start();
        w.premi(voce);
    }

    bool abilitata(const char* nome) { return w.voce(nome)->isEnabled(); }
};

// The viewers compute by limit states, and the method stays so after them:
// the calculation menu offers the limit-state commands at once, and one
// "Modifica metodo di calcolo" turns to allowable stresses.
TEST_F(StradaMetodoDopoVisualizzatore, TheMenuFollowsTheMethodTheViewerLeft) {
    for (const char* visore : {"MnRisulVediDomin", "MnRisulVediMomCurv"}) {
        SCOPED_TRACE(visore);
        metodoCalcolo = 0;
        w.abilitaComandiMetodo();
        ASSERT_TRUE(abilitata("MnCalcVerTuttoTa"));
        apriEChiudi(visore);
        ASSERT_EQ(metodoCalcolo, 1);
        EXPECT_TRUE(abilitata("MnCalcVerTuttoSl"));
        EXPECT_TRUE(abilitata("MnCalcProgTuttoSl"));
        EXPECT_TRUE(abilitata("ToolButtonVerTuttoSL"));
        EXPECT_FALSE(abilitata("MnCalcVerTuttoTa"));
        EXPECT_FALSE(abilitata("MnCalcProgTuttoTA"));
        EXPECT_FALSE(abilitata("ToolButtonVerTuttoTA"));
        w.premi("MnCalcModif");
        EXPECT_EQ(metodoCalcolo, 0);
        EXPECT_TRUE(abilitata("MnCalcVerTuttoTa"));
        EXPECT_FALSE(abilitata("MnCalcVerTuttoSl"));
    }
}

}  // namespace
