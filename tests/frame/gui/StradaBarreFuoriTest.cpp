#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "foundations/DiametriBarre.h"
#include "frame/Calcoli.h"
#include "frame/gui/FormeCondivise.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

// Bars left in the air on the user's road: the section editor and the bar
// editor name them on OK and keep the window open on No; the calculation
// then refuses the job with the same bars.

namespace {

constexpr int kChiaveConfermaBarreFuori = 30789;
constexpr int kChiaveBarreFuoriCalcolo = 30786;

std::string testoDi(const RisponditoreTest& r, int chiave) {
    for (const auto& b : r.boxes)
        if (b.chiave == chiave) return b.testo;
    return {};
}

// A new job (the 30 x 60 rectangle) with four 20 mm bars 4 cm inside its
// corners, one load, and the real section and bar editors.
struct Strada {
    Strada() : sezione(&w), barre(w) {
        precedente = DlgInputDatiSez;
        DlgInputDatiSez = &sezione;
        w.sezioneVera = true;
        w.resize(900, 700);
        w.avvia();
        w.premi("ToolButtonNew");
        Ferri& f = *w.ferri;
        f.numFerri = 4;
        const PuntoSez posti[] = {{-11, -26}, {-11, 26}, {11, 26}, {11, -26}};
        for (std::size_t i = 0; i < 4; ++i) {
            f.posizioni[i] = posti[i];
            f.aree[i] = areaDaDiametro(20.0);
        }
        w.sollSlu->numComb = 1;
        w.sollSlu->n[0] = 20000.0;
        w.sollSlu->mx[0] = 5000.0;
        w.progettoBarre = 0;  // the verification of the bars as they are
        r.rispostaPredefinita = Id::No;  // no results window
        r.boxes.clear();
    }
    ~Strada() { DlgInputDatiSez = precedente; }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    TDlgInputDatiSez sezione;
    EditorFerriProva barre;
    TDlgInputDatiSez* precedente = nullptr;
};

TEST(StradaBarreFuori, TheSectionEditorNamesTheBarsANarrowerSectionLeavesOut) {
    Strada s;
    s.w.premi("ToolbuttonDatiForma");
    QApplication::processEvents();
    ASSERT_TRUE(s.sezione.isVisible());
    QLineEdit* base = s.sezione.Edit[0];
    base->selectAll();
    QTest::keyClicks(base, "20");
    emit base->editingFinished();
    ASSERT_EQ(s.w.formaSez->base, 20.0);

    // No: the editor stays open, with the narrowed outline to mend.
    s.r.risposte = {Id::No};
    QTest::mouseClick(s.sezione.ButtonOk, Qt::LeftButton);
    QApplication::processEvents();
    const std::string domanda = testoDi(s.r, kChiaveConfermaBarreFuori);
    for (const char* barra : {"n. 1 (x = -11.0, y = -26.0)", "n. 2 (x = -11.0, y = 26.0)", "n. 3 (x = 11.0, y = 26.0)",
                              "n. 4 (x = 11.0, y = -26.0)"})
        EXPECT_NE(domanda.find(barra), std::string::npos) << domanda;
    EXPECT_TRUE(s.sezione.isVisible());

    // Yes: the outline is kept as the user wants it, and the calculation
    // then refuses the job with the same bars.
    s.r.boxes.clear();
    s.r.risposte = {Id::Yes};
    QTest::mouseClick(s.sezione.ButtonOk, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(s.r.mostrata(kChiaveConfermaBarreFuori));
    EXPECT_FALSE(s.sezione.isVisible());
    EXPECT_EQ(s.w.formaSez->base, 20.0);
    s.r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(s.w), 0);
    EXPECT_NE(testoDi(s.r, kChiaveBarreFuoriCalcolo).find("n. 4 (x = 11.0, y = -26.0)"), std::string::npos);
}

TEST(StradaBarreFuori, TheBarEditorNamesABarPlacedOutsideTheOutline) {
    Strada s;
    s.w.premi("MnDatiFerri");
    QApplication::processEvents();
    TDlgInputFerri& dlg = s.barre.dlg;
    ASSERT_TRUE(dlg.isVisible());
    // A bar typed 50 cm to the right of the 30 cm wide section.
    Ferri& f = *s.w.ferri;
    f.posizioni[4] = {50.0, 0.0};
    f.aree[4] = areaDaDiametro(16.0);
    f.numFerri = 5;
    s.r.risposte = {Id::No};
    QTest::mouseClick(dlg.ButtonOk, Qt::LeftButton);
    QApplication::processEvents();
    const std::string domanda = testoDi(s.r, kChiaveConfermaBarreFuori);
    EXPECT_NE(domanda.find("n. 5 (x = 50.0, y = 0.0)"), std::string::npos) << domanda;
    EXPECT_EQ(domanda.find("n. 1 "), std::string::npos) << domanda;
    EXPECT_TRUE(dlg.isVisible());
    // Moved inside, OK asks nothing and closes.
    f.posizioni[4] = {0.0, 0.0};
    s.r.boxes.clear();
    QTest::mouseClick(dlg.ButtonOk, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(s.r.mostrata(kChiaveConfermaBarreFuori));
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
