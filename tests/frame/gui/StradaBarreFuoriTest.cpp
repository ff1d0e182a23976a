#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/DiametriBarre.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/gui/FormeCondivise.h"
#include "model/ControlloContorno.h"
#include "model/DatiOpzioni.h"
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
// then refuses the job with the same bars, while a design replaces them.

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveConfermaBarreFuori = 30789;
constexpr int kChiaveBarreFuoriCalcolo = 30786;
constexpr int kChiaveSostituzioneBarre = 20128;
constexpr int kChiaveProgettoAnnullato = 32160;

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

// The section editor's sides typed and confirmed with OK; answer is given to
// the question on bars left outside, when asked.
void misureSezione(Strada& s, const char* base, const char* altezza, int risposta) {
    s.w.premi("ToolbuttonDatiForma");
    QApplication::processEvents();
    ASSERT_TRUE(s.sezione.isVisible());
    for (auto [campo, testo] : {std::pair{s.sezione.Edit[0], base}, std::pair{s.sezione.Edit[1], altezza}}) {
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        emit campo->editingFinished();
    }
    s.r.risposte = {risposta};
    QTest::mouseClick(s.sezione.ButtonOk, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(s.sezione.isVisible());
}

// The column: 40 x 40, N = 20 t and Mx = 15 t m, its bars laid by
// "Progetta armatura S.L."; then narrowed to 20 cm wide in the section editor,
// the user keeping the outline when the bars it leaves out are named. The
// verification is refused with the bars in the air named by number and
// position: nothing is written and the bars stay as they are. The design,
// which replaces the bars once the user agrees, runs on the 20 cm outline
// and lays its bars inside it (it was refused as the verification is, though
// the bars it was refused for are the ones it replaces); the verification
// then takes them.
TEST(StradaBarreFuori, TheDesignOfANarrowedColumnRunsOnTheNewOutline) {
    Strada s;
    MetodoSalvato m;
    const std::string lavoro = s.t.file("Pilastro.qvo");
    s.w.calcoloVero = true;
    s.w.percorsoSalva = lavoro;
    s.w.partiRelazione.fill(1);
    s.w.ferri->numFerri = 0;
    s.w.datiOpzioni->elemCostr = 0;  // a column
    s.w.sollSlu->mx[0] = 15000.0;
    misureSezione(s, "40", "40", Id::No);
    ASSERT_EQ(s.w.formaSez->base, 40.0);
    ASSERT_TRUE(s.w.salvaERiapri(lavoro));
    s.w.metodoSL = 1;
    metodoCalcolo = 1;
    s.w.abilitaComandiMetodo();
    s.r.boxes.clear();
    s.w.premi("MnCalcProgTuttoSl");
    ASSERT_FALSE(s.r.mostrata(kChiaveBarreFuoriCalcolo));
    ASSERT_TRUE(s.r.mostrata(kChiaveVediRisultati));
    const int n = s.w.ferri->numFerri;
    ASSERT_GE(n, 4);
    ASSERT_TRUE(barreFuoriDalCalcestruzzo(*s.w.formaSez, *s.w.ferri).empty());

    s.r.boxes.clear();
    misureSezione(s, "20", "40", Id::Yes);
    ASSERT_TRUE(s.r.mostrata(kChiaveConfermaBarreFuori));
    ASSERT_EQ(s.w.formaSez->base, 20.0);
    const std::vector<PuntoSez> posti(s.w.ferri->posizioni.begin(), s.w.ferri->posizioni.begin() + n);
    fs::remove(s.w.cartellaLavoro + "risult.ris");
    fs::remove(s.w.cartellaLavoro + "Relaz.rtf");
    s.r.boxes.clear();
    s.w.premi("MnCalcVerTuttoSl");
    const std::string testo = testoDi(s.r, kChiaveBarreFuoriCalcolo);
    EXPECT_NE(testo.find("Calcolo non eseguito"), std::string::npos) << testo;
    // The bars along the 40 cm faces, at x = +-(20 - cover - radius), lie
    // beyond the faces at x = +-10; each is named, and no bar of the middle.
    for (int k = 0; k < n; ++k) {
        const PuntoSez p = posti[std::size_t(k)];
        // To the tenth, as the box writes it: a bar a hair below the axis is 0.0.
        const auto decimo = [](double v) { return std::round(v * 10) / 10 + 0.0; };
        char nome[64];
        std::snprintf(nome, sizeof nome, "n. %d (x = %.1f, y = %.1f)", k + 1, decimo(p.x), decimo(p.y));
        const bool nominata = testo.find(nome) != std::string::npos;
        if (std::fabs(p.x) > 12.0) { EXPECT_TRUE(nominata) << nome << " in " << testo; }
        if (std::fabs(p.x) < 8.0) { EXPECT_FALSE(nominata) << nome << " in " << testo; }
    }
    EXPECT_FALSE(s.r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(s.w.cartellaLavoro + "risult.ris"));
    EXPECT_FALSE(fs::exists(s.w.cartellaLavoro + "Relaz.rtf"));
    ASSERT_EQ(s.w.ferri->numFerri, n) << "the bars stay as they are";
    for (int k = 0; k < n; ++k) EXPECT_EQ(s.w.ferri->posizioni[std::size_t(k)], posti[std::size_t(k)]);

    // The design: asked once whether the bars may be replaced, then run.
    s.r.boxes.clear();
    s.r.risposte = {Id::Yes};
    s.w.premi("MnCalcProgTuttoSl");
    EXPECT_TRUE(s.r.mostrata(kChiaveSostituzioneBarre));
    EXPECT_FALSE(s.r.mostrata(kChiaveBarreFuoriCalcolo));
    EXPECT_TRUE(s.r.mostrata(kChiaveVediRisultati));
    EXPECT_GE(s.w.ferri->numFerri, 4);
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(*s.w.formaSez, *s.w.ferri).empty());
    EXPECT_TRUE(fs::exists(s.w.cartellaLavoro + "risult.ris"));
    EXPECT_TRUE(fs::exists(s.w.cartellaLavoro + "Relaz.rtf"));

    // The verification takes the bars the design laid.
    fs::remove(s.w.cartellaLavoro + "risult.ris");
    s.r.boxes.clear();
    s.w.premi("MnCalcVerTuttoSl");
    EXPECT_FALSE(s.r.mostrata(kChiaveBarreFuoriCalcolo));
    EXPECT_TRUE(s.r.mostrata(kChiaveVediRisultati));
    EXPECT_TRUE(fs::exists(s.w.cartellaLavoro + "risult.ris"));
}

// A design that gives up on the narrowed column (its concrete cannot carry
// a shear of 500 t) puts back the bars the job had, those in the air too:
// the verification still refuses them by name, and the job, saved before the
// run, is as it was, unmodified.
TEST(StradaBarreFuori, AFailedDesignPutsBackTheBarsInTheAir) {
    Strada s;
    MetodoSalvato m;
    const std::string lavoro = s.t.file("Pilastro.qvo");
    s.w.calcoloVero = true;
    s.w.percorsoSalva = lavoro;
    s.w.datiOpzioni->norma = kNormaNTC2008;
    s.w.sollSlu->ty[0] = 500000.0;
    misureSezione(s, "20", "60", Id::Yes);
    ASSERT_EQ(s.w.formaSez->base, 20.0);
    ASSERT_TRUE(s.w.salvaERiapri(lavoro));
    ASSERT_FALSE(barreFuoriDalCalcestruzzo(*s.w.formaSez, *s.w.ferri).empty());
    const std::vector<PuntoSez> posti(s.w.ferri->posizioni.begin(), s.w.ferri->posizioni.begin() + 4);
    metodoCalcolo = 1;
    s.w.abilitaComandiMetodo();
    s.r.boxes.clear();
    s.r.risposte = {Id::Yes};
    s.w.premi("MnCalcProgTuttoSl");
    EXPECT_FALSE(s.r.mostrata(kChiaveBarreFuoriCalcolo));
    EXPECT_TRUE(s.r.mostrata(kChiaveProgettoAnnullato));
    ASSERT_EQ(s.w.ferri->numFerri, 4);
    EXPECT_EQ(std::vector<PuntoSez>(s.w.ferri->posizioni.begin(), s.w.ferri->posizioni.begin() + 4), posti);
    EXPECT_FALSE(s.w.controllaModificato());
    EXPECT_FALSE(fs::exists(s.w.cartellaLavoro + "risult.ris"));
    s.r.boxes.clear();
    s.w.premi("MnCalcVerTuttoSl");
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
