// A cover that leaves no concrete inside the stirrups, on the user's road:
// "Dati armatura" refuses it on OK naming the field and the largest cover the
// section allows; a job that holds one opens saying so, and the calculation
// refuses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "frame/Calcoli.h"
#include "model/DatiArma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/ControlloContorno.h"
#include "model/gui/TDlgDatiArma.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kChiaveDialogo = 31940;
constexpr int kChiaveCalcolo = 31941;
constexpr int kChiaveLettura = 31942;
constexpr int kChiaveBarreFuoriRisultati = 31857;

std::string testoDi(const RisponditoreTest& r, int chiave) {
    for (const auto& b : r.boxes)
        if (b.chiave == chiave) return b.testo;
    return {};
}

// The saved new job: the 30 x 60 rectangle (no cover of 15 cm or more leaves
// concrete inside), four bars, one load.
struct LavoroArma {
    TestCartella t;
    RisponditoreTest r;
    FinestraArma w;
    std::string lavoro = t.file("Trave.qvo");
    LavoroArma() {
        w.nuovoLavoroSalvato(lavoro);
        r.rispostaPredefinita = Id::No;
        r.boxes.clear();
    }
};

// Types the cover into the dialog up (an empty text deletes the field's) and
// presses OK.
void coperturaEOk(TDlgDatiArma& d, const char* valore) {
    UtenteFerri::digita(d.EditCopriferro, valore);
    if (*valore == '\0') QTest::keyClick(d.EditCopriferro, Qt::Key_Delete);
    QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
}

TEST(StradaCopriferro, RulesDialogRefusesACoverThatLeavesNoConcreteAndNamesTheLargest) {
    LavoroArma l;
    const double prima = l.w.datiArma->copriferro;
    struct Caso {
        const char* valore;
        bool rifiutato;
    } casi[] = {{"25", true}, {"15", true}, {"14.9", false}};
    bool fatto = false;
    UtenteFerri u(l.w);
    u.quando([] { return UtenteFerri::dialogo<TDlgDatiArma>() != nullptr; },
             [&] {
                 TDlgDatiArma& d = *UtenteFerri::dialogo<TDlgDatiArma>();
                 for (const Caso& c : casi) {
                     SCOPED_TRACE(c.valore);
                     l.r.boxes.clear();
                     coperturaEOk(d, c.valore);
                     const std::string testo = testoDi(l.r, kChiaveDialogo);
                     if (!c.rifiutato) {
                         EXPECT_EQ(testo, "");
                         continue;
                     }
                     EXPECT_NE(testo.find("Copriferro"), std::string::npos) << testo;
                     EXPECT_NE(testo.find(std::string(c.valore) + ".0 cm"), std::string::npos) << testo;
                     EXPECT_NE(testo.find("massimo che la sezione ammette \xE8 14.9 cm"), std::string::npos) << testo;
                     EXPECT_TRUE(d.isVisible());
                     EXPECT_EQ(d.focusWidget(), d.EditCopriferro);  // the field to mend
                     EXPECT_EQ(l.w.datiArma->copriferro, prima);
                 }
                 fatto = true;
             });
    l.w.premi("MnDatiArma");
    ASSERT_TRUE(fatto);
    EXPECT_TRUE(u.finito());
    EXPECT_EQ(l.w.datiArma->copriferro, 14.9);
    ASSERT_TRUE(l.w.salvaERiapri(l.lavoro));
    EXPECT_EQ(l.w.datiArma->copriferro, 14.9);
}

// No cover, typed as 0 or the field left empty, is refused naming the field:
// the design would lay its bars on the faces, and on a circle beyond the sides
// of its polygon, where the results and the drawing refuse them. The design
// that follows keeps the cover of the job.
TEST(StradaCopriferro, RulesDialogRefusesNoCoverAndTheDesignKeepsItsBarsInTheConcrete) {
    LavoroArma l;
    FormaSez& f = *l.w.formaSez;
    f.tipoForma = TipoForma::Circolare;
    f.base = 25.0;
    generaCerchio(f);
    Ferri& b = *l.w.ferri;
    b.numFerri = 4;
    b.posizioni = {{-11.0, -11.0}, {11.0, -11.0}, {11.0, 11.0}, {-11.0, 11.0}};
    b.aree.assign(4, 3.14);
    l.w.segnaModificato();
    ASSERT_TRUE(l.w.salvaERiapri(l.lavoro));
    const double prima = l.w.datiArma->copriferro;
    ASSERT_GT(prima, 0.0);
    bool fatto = false;
    UtenteFerri u(l.w);
    u.quando([] { return UtenteFerri::dialogo<TDlgDatiArma>() != nullptr; },
             [&] {
                 TDlgDatiArma& d = *UtenteFerri::dialogo<TDlgDatiArma>();
                 for (const char* valore : {"", "0"}) {
                     SCOPED_TRACE(valore);
                     if (!d.isVisible()) break;  // taken: the design below runs with it
                     l.r.boxes.clear();
                     coperturaEOk(d, valore);
                     const std::string testo = l.r.boxes.empty() ? std::string() : l.r.boxes.back().testo;
                     EXPECT_NE(testo.find("Copriferro"), std::string::npos) << testo;
                     EXPECT_NE(testo.find("il valore non pu\xF2 essere zero."), std::string::npos) << testo;
                     EXPECT_TRUE(d.isVisible());
                     EXPECT_EQ(d.focusWidget(), d.EditCopriferro);
                 }
                 if (d.isVisible()) QTest::mouseClick(d.ButtonCancel, Qt::LeftButton);
                 fatto = true;
             });
    l.w.premi("MnDatiArma");
    ASSERT_TRUE(fatto);
    EXPECT_TRUE(u.finito());
    EXPECT_EQ(l.w.datiArma->copriferro, prima);

    l.w.calcoloVero = true;
    l.w.metodoSL = 1;
    l.w.abilitaComandiMetodo();
    l.r.boxes.clear();
    l.r.risposte = {Id::Yes};  // the design replaces the bars
    l.w.premi("MnCalcProgTuttoSl");
    std::string boxes;
    for (const auto& x : l.r.boxes) boxes += std::to_string(x.chiave) + " " + x.testo + "; ";
    EXPECT_TRUE(l.r.erroriInterni.empty());
    EXPECT_FALSE(l.r.mostrata(kChiaveBarreFuoriRisultati)) << boxes;
    EXPECT_TRUE(barreFuoriDalCalcestruzzo(f, b).empty()) << boxes;
    EXPECT_NE(b.numFerri, 4) << boxes;  // the design's bars
}

// A job saved with a cover of 25 cm (as a job of another version or a file
// edited elsewhere may hold) opens saying so, and the verification does not
// run with it.
TEST(StradaCopriferro, AJobWithACoverThatLeavesNoConcreteOpensSayingSoAndIsNotCalculated) {
    LavoroArma l;
    l.w.datiArma->copriferro = 25.0;
    l.w.segnaModificato();
    l.w.premi("MnFileSave");
    l.w.chiudiLavoro();
    l.r.boxes.clear();
    l.w.apriLavoro(&l.lavoro);
    ASSERT_EQ(l.w.fileLavoro, l.lavoro);
    const std::string letto = testoDi(l.r, kChiaveLettura);
    EXPECT_NE(letto.find("copriferro del lavoro (25.0 cm, in Dati armatura)"), std::string::npos) << letto;
    EXPECT_NE(letto.find("ammette \xE8 14.9 cm"), std::string::npos) << letto;

    l.w.calcoloVero = true;
    l.r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(l.w), 0);
    const std::string calcolo = testoDi(l.r, kChiaveCalcolo);
    EXPECT_NE(calcolo.find("Calcolo non eseguito"), std::string::npos) << calcolo;
    EXPECT_NE(calcolo.find("14.9 cm"), std::string::npos) << calcolo;
    EXPECT_FALSE(std::filesystem::exists(l.w.cartellaLavoro + "risult.ris"));
}

}  // namespace
