/*
 * Tests the input dialogs of the data: range checking in the real-number dialog, the rotation
 * prompt, the stored unit of the vertex import, and where keyboard focus lands on opening. A
 * dialog is driven directly by setting its fields and calling its OK handler, or from outside
 * through a zero-delay timer when the code under test blocks until the dialog closes. The focus
 * test opens each dialog through one helper, which shows it, lets events settle and reads the
 * focused widget. It then compares that widget with both the expected field and what primoCampo
 * reports.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "model/ImportVert.h"
#include "foundations/gui/PrimoCampo.h"
#include "model/DialoghiFerri.h"
#include "model/gui/DialoghiFerriQt.h"
#include "model/gui/DialoghiInput.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(TDlgInsReal2, OutOfRangeStaysOpenAValidValueCloses) {
    TestCartella t;
    RisponditoreTest r;
    TDlgInsReal2 dlg(nullptr, 0);
    EXPECT_EQ(dlg.contestoAiuto, 123);
    dlg.LabelEd->setText("Angolo (gradi):");
    // The field accepts -360 to 360, so 400 is refused and 90 is accepted; result() stays 0 until
    // the dialog is accepted.
    dlg.campo.inizializza(dlg.EditReal, dlg.LabelEd, 0.0, -360.0, 360.0, 8, 4);
    dlg.EditReal->setText("400");
    dlg.ButtonOkClick();
    EXPECT_TRUE(dlg.nonValido);
    EXPECT_EQ(dlg.result(), 0);  // still open
    ASSERT_EQ(r.boxes.size(), 1u);  // the range error names the field
    EXPECT_NE(r.boxes[0].testo.find("Angolo"), std::string::npos);
    dlg.EditReal->setText("90");
    dlg.ButtonOkClick();
    EXPECT_FALSE(dlg.nonValido);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_DOUBLE_EQ(dlg.campo.leggiReale(), 90.0);
}

TEST(ChiediRotazione, ReturnsTheTypedAngle) {
    TestCartella t;
    RisponditoreTest r;
    double gradi = -1;
    // The answer is queued before the call because chiediRotazione returns only once its dialog
    // closes. The zero timer runs when the event loop turns, finds the open TDlgInsReal2 among the
    // top-level widgets, types the angle and clicks OK.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<TDlgInsReal2*>(w)) {
                d->EditReal->setText("-45.5");
                d->ButtonOk->click();
            }
        }
    });
    EXPECT_TRUE(chiediRotazione(nullptr, 120, gradi));
    EXPECT_DOUBLE_EQ(gradi, -45.5);
}

TEST(TDlgImportVert, UnitFileRoundTrip) {
    TestCartella t;
    // The fresh folder has no unit file yet, and that reads as index 0.
    EXPECT_EQ(leggiUnitaImportVert(t.percorso()), 0);  // missing file: centimetres
    TDlgImportVert dlg(nullptr);
    dlg.impostaItemIndex(leggiUnitaImportVert(t.percorso()));
    EXPECT_EQ(dlg.itemIndex(), 0);
    dlg.voci[2]->setChecked(true);
    ASSERT_TRUE(scriviUnitaImportVert(t.percorso(), dlg.itemIndex()));
    // Index 2 is stored as four bytes, lowest first: 2, 0, 0, 0.
    EXPECT_EQ(leggiByteFile(t.file("importVert.dat")), (std::vector<unsigned char>{2, 0, 0, 0}));
    EXPECT_EQ(leggiUnitaImportVert(t.percorso()), 2);
}

}  // namespace

namespace {

// The widget the dialog gives the keyboard once shown, and its first field.
struct Fuoco {
    QWidget* dato = nullptr;
    QWidget* atteso = nullptr;
};

// Events are processed after show() so focus has settled, and focusWidget is read before reject()
// closes the dialog.
Fuoco fuocoAllApertura(QDialog& d, QWidget* atteso) {
    d.show();
    QApplication::processEvents();
    Fuoco f{d.focusWidget(), atteso};
    d.reject();
    return f;
}

}  // namespace

// Every input dialog of the data opens with the keyboard in its first field,
// never on a button (the bar tools opened on OK: what the user typed was
// lost and Return confirmed the old values).
TEST(DialoghiInput, EveryInputDialogOpensInItsFirstField) {
    TestCartella t;
    RisponditoreTest r;
    TDlgInsReal2 reale(nullptr, 0);
    reale.campo.inizializza(reale.EditReal, reale.LabelEd, 0.0, -360.0, 360.0, 8, 4);
    TDlgInputNome nome(nullptr);
    TDlgInputUM valuta(nullptr);
    TDlgImportVert vertici(nullptr);
    // Checking voci[1] here makes that radio button the widget expected to hold focus.
    vertici.voci[1]->setChecked(true);
    DialoghiFerri::DiamEdit de;
    de.titolo = "Barre nei vertici";
    de.chiaveEtichettaNumero = 21077;
    de.diametro = 12;
    de.numero = 2.8;
    de.massimo = 50;
    de.lunghezza = 5;
    de.decimali = 2;
    de.modo = 1;
    TDlgDiamEdit diamEdit(nullptr, nullptr, de);
    DialoghiFerri::InsFerrDiff df{2.8, 2, 12, {}};
    TDlgInsFerrDiff diffuse(nullptr, nullptr, df);
    DialoghiFerri::InsFerLato dl;
    dl.numLati = 4;
    dl.lato = 4;
    dl.copriferro = 2.8;
    dl.diametro1 = 12;
    dl.diametro2 = 14;
    dl.distanzaMinima = 2;
    dl.fascia = 10;
    TDlgInsFerLato lato(nullptr, nullptr, dl);
    DialoghiFerri::OrdFerLato dor{4, 4, 2.8, 2, 10, 1, {}};
    TDlgOrdFerLato riordina(nullptr, nullptr, dor);
    DialoghiFerri::InsFerCirconf dc;
    dc.diametro = 12;
    TDlgInsFerCirconf cerchio(nullptr, nullptr, dc);
    const std::pair<QDialog*, QWidget*> casi[] = {
        {&reale, reale.EditReal},  {&nome, nome.Edit1},         {&valuta, valuta.Edit1},
        {&vertici, vertici.voci[1]}, {&diamEdit, diamEdit.EditNum}, {&diffuse, diffuse.EditCopri},
        {&lato, lato.Edit1},        {&riordina, riordina.Edit1},  {&cerchio, cerchio.EditXC},
    };
    for (const auto& [d, atteso] : casi) {
        SCOPED_TRACE(d->metaObject()->className());
        const Fuoco f = fuocoAllApertura(*d, atteso);
        // On failure, the message names the class of the widget that took focus, or "nothing" if
        // none did.
        EXPECT_EQ(f.dato, f.atteso) << (f.dato ? f.dato->metaObject()->className() : "nothing");
        // primoCampo must name the same widget that the opened dialog focused.
        EXPECT_EQ(primoCampo(*d), atteso);
    }
}
