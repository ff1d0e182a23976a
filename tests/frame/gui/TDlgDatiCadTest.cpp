/*
 * Exercises the CAD options dialog both directly and through its modal entry point, inputDatiCad.
 * caricaDati fills the controls from a DatiCad, and leggiDati writes them back. The OK, Cancel,
 * defaults, colour, browse-path and help buttons are driven on a live dialog. Modal runs are
 * steered by sulDialogoModale, which must be called before the blocking call it is meant to act
 * on. The drawing background lives in the global coloreSfondoCad, which the dialog both reads and
 * writes, so tests that touch it keep an SfondoCadSalvato to hand the previous value back to later
 * tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "foundations/ColoriSchermo.h"
#include "model/DatiCad.h"
#include "frame/ProgGenBase.h"
#include "frame/gui/TDlgDatiCad.h"
#include "platform/gui/CampioneColore.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Keeps the drawing background as it was before the test.
struct SfondoCadSalvato {
    // Captures the global when the guard is built, so it must be declared before the test assigns
    // coloreSfondoCad.
    Colore prima = coloreSfondoCad;
    ~SfondoCadSalvato() { coloreSfondoCad = prima; }
};

// Runs `azione` on the modal dialog once its loop has started.
void sulDialogoModale(std::function<void(QWidget*)> azione) {
    // The action is queued and runs later, inside the modal loop opened by the next blocking call;
    // ASSERT_NE in the lambda ends only the lambda, not the test body.
    nelModale([azione] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        azione(w);
    });
}

// Gives every option the dialog shows a distinct value, so a control left unloaded, or one filled
// from the wrong field, shows up in the checks.
DatiCad opzioniNonPredefinite() {
    DatiCad d(nullptr, 1);
    d.percorsoCad = "/opt/cad/bin/cad";
    d.versioneDxf = 2004.0f;
    d.altezzaTestoQuote = 3.5f;
    d.scala = 50.0f;
    d.disegnaStaffe = 0;
    d.creaSempreDxf = 0;
    d.estremiQuote = 2;
    d.posizioneTestoQuote = 2;
    d.metodoQuotaturaBarre = 1;
    d.coloriDxf = {11, 12, 13, 14, 15, 16};
    d.coloriSchermo = {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
    return d;
}

TEST(TDlgDatiCad, ControlsShowTheOptions) {
    SfondoCadSalvato s;
    coloreSfondoCad = 0x0A0B0C;
    DatiCad d = opzioniNonPredefinite();
    TDlgDatiCad dlg(nullptr, &d);
    dlg.caricaDati();
    EXPECT_EQ(dlg.EditNomeCad->text(), "/opt/cad/bin/cad");
    // Floats are shown with two decimals: 2004.0f appears as "2004.00" and 3.5f as "3.50".
    EXPECT_EQ(dlg.EditVersAcad->text(), "2004.00");
    EXPECT_EQ(dlg.EditTxtQuo->text(), "3.50");
    EXPECT_EQ(dlg.EditScala->text(), "50.00");
    EXPECT_EQ(dlg.EditColDxf[0]->text(), "11");
    EXPECT_EQ(dlg.EditColDxf[5]->text(), "16");
    EXPECT_EQ(dlg.EditColDxf[0]->maxLength(), 3);
    EXPECT_EQ(dlg.EditTxtQuo->maxLength(), 6);
    EXPECT_FALSE(dlg.CheckBoxDisStaf->isChecked());
    EXPECT_FALSE(dlg.CheckBoxDisStaf->isHidden());
    EXPECT_FALSE(dlg.CheckBoxCreaSempreDxf->isChecked());
    EXPECT_EQ(dlg.RadioGroup1->indice(), 1);  // "Freccia"
    EXPECT_EQ(dlg.RadioGroup2->indice(), 1);
    EXPECT_EQ(dlg.RadioGroupMetQuot->indice(), 1);
    EXPECT_EQ(dlg.Shape[2]->colore(), 0x030303u);
    EXPECT_EQ(dlg.ShapeSfon->colore(), 0x0A0B0Cu);
    EXPECT_EQ(dlg.windowTitle(), "Opzioni dei disegni esecutivi");
}

TEST(TDlgDatiCad, DimensionEndsOtherThanOneShowTheArrow) {
    // Only estremiQuote 1 selects index 0; any other value, including 0 and the out-of-range 7,
    // selects index 1, as 2 does in ControlsShowTheOptions.
    for (int estremi : {1, 2, 0, 7}) {
        DatiCad d(nullptr, 1);
        d.estremiQuote = estremi;
        TDlgDatiCad dlg(nullptr, &d);
        dlg.caricaDati();
        EXPECT_EQ(dlg.RadioGroup1->indice(), estremi == 1 ? 0 : 1) << estremi;
    }
}

TEST(TDlgDatiCad, ReadingBackTakesNumbersAsTyped) {
    SfondoCadSalvato s;
    DatiCad d(nullptr, 1);
    TDlgDatiCad dlg(nullptr, &d);
    dlg.caricaDati();
    // A path is kept as the file system names it (UTF-8), not as report text.
    dlg.EditNomeCad->setText(QString::fromUtf8("/usr/local/bin/altro cad \u00e0"));
    dlg.EditVersAcad->setText("2004");
    dlg.EditTxtQuo->setText("abc");  // not a number: 0
    dlg.EditScala->setText("0.05");  // below the range: kept as typed
    dlg.EditColDxf[3]->setText("250");
    dlg.CheckBoxDisStaf->setChecked(false);
    dlg.CheckBoxCreaSempreDxf->setChecked(false);
    dlg.RadioGroup1->impostaIndice(1);
    dlg.RadioGroup2->impostaIndice(-1);  // no selection keeps the value
    dlg.RadioGroupMetQuot->impostaIndice(1);
    dlg.impostaColoreLavoro(4, 0x112233);
    // The background index writes the global coloreSfondoCad rather than an entry of
    // coloriSchermo, as the final check shows.
    dlg.impostaColoreLavoro(TDlgDatiCad::kIndiceSfondo, 0x445566);
    // Changed after loading, so the later check proves leggiDati leaves the field alone when
    // RadioGroup2 has no selection.
    d.posizioneTestoQuote = 2;
    dlg.leggiDati();
    EXPECT_EQ(d.percorsoCad, "/usr/local/bin/altro cad \xc3\xa0");
    EXPECT_FLOAT_EQ(d.versioneDxf, 2004.0f);
    EXPECT_FLOAT_EQ(d.altezzaTestoQuote, 0.0f);
    EXPECT_FLOAT_EQ(d.scala, 0.05f);
    EXPECT_EQ(d.coloriDxf[3], 250);
    EXPECT_EQ(d.disegnaStaffe, 0);
    EXPECT_EQ(d.creaSempreDxf, 0);
    EXPECT_EQ(d.estremiQuote, 2);
    EXPECT_EQ(d.posizioneTestoQuote, 2);
    EXPECT_EQ(d.metodoQuotaturaBarre, 1);
    EXPECT_EQ(d.coloriSchermo[4], 0x112233);
    EXPECT_EQ(coloreSfondoCad, 0x445566u);
}

TEST(TDlgDatiCad, HiddenStirrupChoiceIsStillReadBack) {
    // The second constructor argument 0 hides the stirrup checkbox; the test shows that leggiDati
    // still reads its state.
    DatiCad d(nullptr, 0);
    d.disegnaStaffe = 1;
    TDlgDatiCad dlg(nullptr, &d);
    dlg.caricaDati();
    EXPECT_TRUE(dlg.CheckBoxDisStaf->isHidden());
    dlg.CheckBoxDisStaf->setChecked(false);
    dlg.leggiDati();
    EXPECT_EQ(d.disegnaStaffe, 0);
}

TEST(TDlgDatiCad, OkStoresAndReturnsOne) {
    SfondoCadSalvato s;
    DatiCad d(nullptr, 1);
    sulDialogoModale([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgDatiCad*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->EditScala->setText("25");
        dlg->ButtonOk->click();
    });
    // OK gives 1 and stores the typed scale; Cancel gives 2, as in the next test.
    EXPECT_EQ(inputDatiCad(d, nullptr), 1);
    EXPECT_FLOAT_EQ(d.scala, 25.0f);
}

TEST(TDlgDatiCad, CancelAfterDefaultsChangesNothing) {
    SfondoCadSalvato s;
    coloreSfondoCad = 0x777777;
    DatiCad d = opzioniNonPredefinite();
    const DatiCad prima = d;
    sulDialogoModale([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgDatiCad*>(w);
        ASSERT_NE(dlg, nullptr);
        // Defaults reset the controls and the working background to 0; Cancel then discards them,
        // so both d and the global keep their earlier values.
        dlg->ButtonPred->click();
        EXPECT_EQ(dlg->EditColDxf[2]->text(), "9");
        EXPECT_EQ(dlg->coloreLavoro(TDlgDatiCad::kIndiceSfondo), 0u);
        dlg->ButtonCancel->click();
    });
    EXPECT_EQ(inputDatiCad(d, nullptr), 2);
    EXPECT_TRUE(d == prima);
    EXPECT_EQ(coloreSfondoCad, 0x777777u);
}

TEST(TDlgDatiCad, DefaultsThenOkRestoreTheColours) {
    SfondoCadSalvato s;
    coloreSfondoCad = 0x777777;
    DatiCad d = opzioniNonPredefinite();
    sulDialogoModale([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgDatiCad*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->ButtonPred->click();
        dlg->ButtonOk->click();
    });
    EXPECT_EQ(inputDatiCad(d, nullptr), 1);
    EXPECT_EQ(d.coloriDxf, DatiCad::kColoriDxfPredefiniti);
    EXPECT_EQ(d.coloriSchermo, DatiCad::kColoriSchermoPredefiniti);
    EXPECT_EQ(coloreSfondoCad, 0u);
    // Only the colours: the other options stay as they were.
    EXPECT_FLOAT_EQ(d.scala, 50.0f);
    EXPECT_EQ(d.estremiQuote, 2);
}

TEST(TDlgDatiCad, ColourButtonChangesOnlyTheWorkingColour) {
    DatiCad d(nullptr, 1);
    TDlgDatiCad dlg(nullptr, &d);
    dlg.caricaDati();
    sulDialogoModale([](QWidget* w) {
        auto* c = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->currentColor(), QColor(0xC0, 0xC0, 0xC0));  // starts at the stirrups' colour
        c->setCurrentColor(QColor(0x10, 0x20, 0x30));
        c->accept();
    });
    dlg.BitBtn[2]->click();
    // The picked colour, red 0x10, green 0x20, blue 0x30, is stored with red in the low byte:
    // 0x302010.
    EXPECT_EQ(dlg.coloreLavoro(2), 0x302010u);  // 0x00BBGGRR
    EXPECT_EQ(dlg.Shape[2]->colore(), 0x302010u);
    // d is untouched: the button changes only the dialog's working copy and its swatch.
    EXPECT_EQ(d.coloriSchermo[2], 0xC0C0C0);
    // The colour dialog is rejected, so working colour 0 keeps its loaded value, 0x0000FF.
    sulDialogoModale([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    dlg.BitBtn[0]->click();
    EXPECT_EQ(dlg.coloreLavoro(0), 0x0000FFu);
}

// Records the help context instead of opening help, so the test can read the number the dialog
// passes.
struct FinestraAiuto : ProgGenBase {
    int contesto = 0;
    void aiutoContesto(int c) override { contesto = c; }
};

TEST(TDlgDatiCad, HelpOpensItsContext) {
    TestCartella t;
    FinestraAiuto w;
    DatiCad d(&w, 1);
    TDlgDatiCad dlg(nullptr, &d);
    dlg.ButtonHelp->click();
    EXPECT_EQ(w.contesto, 129);
}

// Regression: the CAD path was cut at 255 characters as it was shown and as
// the browse button set it. It is shown whole; one that its settings field
// cannot hold whole is refused on OK (29505) and the dialog stays open.
TEST(TDlgDatiCad, ACadPathTooLongIsRefusedNeverCut) {
    SfondoCadSalvato s;
    RisponditoreTest r;
    // "/opt/" is 5 bytes plus 251, giving 256, one more than the 255 the field accepts; substr(0,
    // 255) is the longest path that is taken.
    const std::string lungo = "/opt/" + std::string(251, 'c');  // 256 bytes
    DatiCad d(nullptr, 1);
    d.percorsoCad = "/opt/cad";
    sulDialogoModale([lungo, &r](QWidget* w) {
        auto* dlg = qobject_cast<TDlgDatiCad*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->EditNomeCad->setText(QString::fromStdString(lungo));
        EXPECT_EQ(dlg->EditNomeCad->text().toStdString(), lungo);
        dlg->ButtonOk->click();
        // Still inside the modal loop: the refusal box 29505 is shown, the dialog stays open, and
        // a second OK can follow.
        EXPECT_TRUE(r.mostrata(29505));
        EXPECT_TRUE(dlg->isVisible());
        // One byte less fits and is taken whole.
        dlg->EditNomeCad->setText(QString::fromStdString(lungo.substr(0, 255)));
        dlg->ButtonOk->click();
    });
    EXPECT_EQ(inputDatiCad(d, nullptr), 1);
    EXPECT_EQ(d.percorsoCad, lungo.substr(0, 255));
    // A stored path is shown whole.
    d.percorsoCad = lungo;
    TDlgDatiCad dlg(nullptr, &d);
    dlg.caricaDati();
    EXPECT_EQ(dlg.EditNomeCad->text().toStdString(), lungo);
}

}  // namespace
