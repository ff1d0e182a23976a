// The results command "Calcola Dominio di resistenza..." of the main window
// opens the domain viewer on the job: the checks before the domain, the
// calculation, the frame, and the method kept for limit states afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "foundations/gui/TOpenGLLumoPanel.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "viewers/gui/TDlgVediDominio2.h"

namespace {

struct Visto {
    bool aperta = false;
    std::size_t combinazioni = 0;
    int tipo0 = -1;
    int righe = 0;
    bool frame = false;
};

TEST(MenuDominio, ResultsCommandOpensTheViewerOnTheJob) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    std::filesystem::create_directories(w.cartellaLavoro);
    datiLavoroNuovo(w);
    metodoCalcolo = 0;  // the viewer computes by limit states whatever the method

    Visto visto;
    auto* attesa = new QTimer(&w);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [&visto, attesa] {
        auto* v = dynamic_cast<TDlgVediDominio2*>(QApplication::activeModalWidget());
        if (v == nullptr || !v->isVisible()) return;
        attesa->stop();
        visto.aperta = true;
        visto.combinazioni = v->combinazioni.size();
        if (!v->combinazioni.empty()) visto.tipo0 = v->combinazioni[0].tipoVerifica;
        visto.righe = v->dominio->righeDominio;
        if (v->OpenGLLumoPanel1 != nullptr) {
            QApplication::processEvents();
            visto.frame = !v->OpenGLLumoPanel1->grabFramebuffer().isNull();
        }
        v->close();
    });
    attesa->start();
    w.premi("MnRisulVediDomin");
    ASSERT_TRUE(visto.aperta);
    EXPECT_EQ(visto.combinazioni, 1u);
    EXPECT_EQ(visto.tipo0, kVerificaRaggio);
    EXPECT_EQ(visto.righe, 100);
    EXPECT_TRUE(visto.frame);
    EXPECT_FALSE(r.mostrata(11891));  // no longer "not available"
    EXPECT_EQ(metodoCalcolo, 1);
    // The viewer has freed the grids of the main window on closing.
    EXPECT_EQ(w.dominio.righeDominio, -1);
    EXPECT_TRUE(std::filesystem::exists(w.cartellaProgramma + "Dati_cfg_dominio.qv2"));
    EXPECT_TRUE(std::filesystem::exists(w.cartellaLavoro + "risult2.ris"));
}

}  // namespace
