#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/ImprontaRisultati.h"
#include "foundations/DiametriBarre.h"
#include "frame/Calcoli.h"
#include "frame/gui/FormeCondivise.h"
#include "model/ControlloContorno.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/TDlgInputFerri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

// Two bars in one place count their steel twice: the bar tools never lay a
// bar on another, and a job that holds such bars (received, or written by an
// older program) is refused by the verification, the design and the viewer
// with the bars named, as bars outside the concrete are.

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveSovrapposte = 31931;

std::string testoDi(const RisponditoreTest& r, int chiave) {
    for (const auto& b : r.boxes)
        if (b.chiave == chiave) return b.testo;
    return {};
}

// A new job: a tee 80 wide with a flange 10 thick, one load, the real bar editor.
struct Strada {
    Strada() : barre(w) {
        w.calcoloVero = true;
        w.resize(900, 700);
        w.avvia();
        w.premi("ToolButtonNew");
        FormaSez& f = *w.formaSez;
        impostaTipoForma(f, TipoForma::SezT);
        f.base = 30.0;
        f.baseSup = 80.0;
        f.altezza = 60.0;
        f.spessore = 10.0;
        aggiornaForma(f, false);
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = -10000.0;
        w.sollSlu->mx[0] = 15000.0;
        w.progettoBarre = 0;
        r.rispostaPredefinita = Id::No;  // no results window
        r.boxes.clear();
    }

    // "Inserimento nei vertici" with 16 mm bars at a cover of 4 cm.
    void barreNeiVertici() {
        UtenteFerri u(w);
        u.rispondi<TDlgDiamEdit>([](TDlgDiamEdit& d) {
            UtenteFerri::digita(d.EditDiam, "16");
            UtenteFerri::digita(d.EditNum, "4");
        });
        QTest::mouseClick(barre.dlg.BitBtnVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    EditorFerriProva barre;
};

// The flange is 10 cm thick: at a cover of 4 cm the line of the bar surfaces
// runs 2 cm inside each face of it, so the two corners at each end of the
// flange are 2 cm apart and their 16 mm bars (centres 10 - 2 x 4.8 = 0.4 cm
// apart) would lie one on the other. One bar takes each end; the tool laid
// twice adds none, and the job verifies with 6 bars (12.06 cm2), not 16.
TEST(StradaBarreSovrapposte, TheVertexToolLaysNoBarOnAnotherOnAThinFlange) {
    Strada s;
    s.w.premi("MnDatiFerri");
    QApplication::processEvents();
    ASSERT_TRUE(s.barre.dlg.isVisible());
    s.barreNeiVertici();
    Ferri& f = *s.w.ferri;
    EXPECT_EQ(f.numFerri, 6);
    EXPECT_TRUE(barreSovrapposte(f).empty()) << elencoCoppieBarre(f, barreSovrapposte(f));
    s.barreNeiVertici();
    EXPECT_EQ(f.numFerri, 6) << "laid twice";
    EXPECT_TRUE(barreSovrapposte(f).empty()) << elencoCoppieBarre(f, barreSovrapposte(f));
    // Each end of the flange, at x = -40 + 4 + 0.8 and +35.2, holds one bar.
    int estremi = 0;
    for (int k = 0; k < f.numFerri; ++k)
        if (std::fabs(std::fabs(f.posizioni[std::size_t(k)].x) - 35.2) < 1e-6) ++estremi;
    EXPECT_EQ(estremi, 2);
    QTest::mouseClick(s.barre.dlg.ButtonOk, Qt::LeftButton);
    ASSERT_FALSE(s.barre.dlg.isVisible());

    MetodoSalvato m;
    s.w.metodoSL = 1;
    metodoCalcolo = 1;
    s.w.abilitaComandiMetodo();
    s.w.premi("MnCalcVerTuttoSl");
    EXPECT_FALSE(s.r.mostrata(kChiaveSovrapposte)) << testoDi(s.r, kChiaveSovrapposte);
    EXPECT_TRUE(fs::exists(s.w.cartellaLavoro + "risult.ris"));
}

// A job whose bars 5 to 8 lie on bars 1 to 4 (the four corners laid twice by
// an older program), saved and opened again through the real open: the
// verification, the design and the resistance domain viewer each refuse it,
// naming the pairs by number and position; nothing is calculated or written.
TEST(StradaBarreSovrapposte, AJobWithBarsOnBarsIsRefusedByEveryCalculation) {
    Strada s;
    FormaSez& forma = *s.w.formaSez;
    impostaTipoForma(forma, TipoForma::Rettangolare);
    forma.base = 30.0;
    forma.altezza = 50.0;
    aggiornaForma(forma, false);
    Ferri& f = *s.w.ferri;
    const PuntoSez angoli[] = {{-11.0, -21.0}, {-11.0, 21.0}, {11.0, 21.0}, {11.0, -21.0}};
    f.numFerri = 8;
    for (std::size_t i = 0; i < 8; ++i) {
        f.posizioni[i] = angoli[i % 4];
        f.aree[i] = areaDaDiametro(16.0);
    }
    // The fourth pair only touches: 1.6 cm apart, two radii of 0.8.
    f.posizioni[7] = {11.0, -19.4};
    const std::string lavoro = s.t.file("Sovrapposte.qvo");
    s.w.percorsoSalva = lavoro;
    ASSERT_TRUE(s.w.salvaERiapri(lavoro));
    ASSERT_EQ(s.w.ferri->numFerri, 8);

    MetodoSalvato m;
    s.w.metodoSL = 1;
    metodoCalcolo = 1;
    s.w.abilitaComandiMetodo();
    for (const char* comando : {"MnCalcVerTuttoSl", "MnCalcProgTuttoSl", "MnRisulVediDomin"}) {
        SCOPED_TRACE(comando);
        s.r.boxes.clear();
        if (std::string(comando) == "MnCalcProgTuttoSl") s.r.risposte = {Id::Yes};  // the bars may be replaced
        s.w.premi(comando);
        const std::string testo = testoDi(s.r, kChiaveSovrapposte);
        EXPECT_NE(testo.find("n. 1 (x = -11.0, y = -21.0) con n. 5 (x = -11.0, y = -21.0)"), std::string::npos)
            << testo;
        EXPECT_NE(testo.find("n. 3 (x = 11.0, y = 21.0) con n. 7 (x = 11.0, y = 21.0)"), std::string::npos) << testo;
        EXPECT_EQ(testo.find("n. 8 "), std::string::npos) << "touching bars do not overlap: " << testo;
        EXPECT_FALSE(fs::exists(s.w.cartellaLavoro + "risult.ris"));
        EXPECT_EQ(s.w.ferri->numFerri, 8) << "the bars stay as they are";
    }
    // The user deletes bars 5 to 7: the verification runs.
    Ferri& g = *s.w.ferri;
    g.posizioni[4] = g.posizioni[7];
    g.numFerri = 5;
    s.r.boxes.clear();
    s.w.premi("MnCalcVerTuttoSl");
    EXPECT_FALSE(s.r.mostrata(kChiaveSovrapposte)) << testoDi(s.r, kChiaveSovrapposte);
    EXPECT_TRUE(fs::exists(s.w.cartellaLavoro + "risult.ris"));

    // Results tied to bars that overlap, as a version that let them through
    // left them: the bar schedule, the construction drawing and the results
    // window each refuse them, saying which of them was not made.
    g.numFerri = 6;
    g.posizioni[5] = g.posizioni[0];
    g.aree[5] = g.aree[0];
    ASSERT_TRUE(registraRisultati(s.w.lavoro, {"risult.ris", "VettRisult.ris"}, SceltaCalcolo{}));
    s.w.esecutivoVero = true;  // the real drawing window, were the drawing made
    struct Caso {
        const char* comando;
        int chiave;
        const char* inizio;
    };
    for (const Caso& c : {Caso{"MnRisulDistinta", 31997, "Distinta non eseguita"},
                          Caso{"MnRisulEsec", 31932, "Disegno non eseguito"},
                          Caso{"MnRisulVediRis", 31933, "Risultati non mostrati"}}) {
        SCOPED_TRACE(c.comando);
        s.r.boxes.clear();
        s.w.premi(c.comando);
        const std::string testo = testoDi(s.r, c.chiave);
        EXPECT_EQ(testo.rfind(c.inizio, 0), 0u) << testo;
        EXPECT_NE(testo.find("n. 1 (x = -11.0, y = -21.0) con n. 6 (x = -11.0, y = -21.0)"), std::string::npos)
            << testo;
    }
}

}  // namespace
