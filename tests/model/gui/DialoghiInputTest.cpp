#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "model/ImportVert.h"
#include "model/gui/DialoghiInput.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(TDlgInsReal2, OutOfRangeStaysOpenAValidValueCloses) {
    TestCartella t;
    RisponditoreTest r;
    TDlgInsReal2 dlg(nullptr, 0);
    EXPECT_EQ(dlg.contestoAiuto, 123);
    dlg.LabelEd->setText("Angolo (gradi):");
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
    EXPECT_EQ(leggiUnitaImportVert(t.percorso()), 0);  // missing file: centimetres
    TDlgImportVert dlg(nullptr);
    dlg.impostaItemIndex(leggiUnitaImportVert(t.percorso()));
    EXPECT_EQ(dlg.itemIndex(), 0);
    dlg.voci[2]->setChecked(true);
    ASSERT_TRUE(scriviUnitaImportVert(t.percorso(), dlg.itemIndex()));
    EXPECT_EQ(leggiByteFile(t.file("importVert.dat")), (std::vector<unsigned char>{2, 0, 0, 0}));
    EXPECT_EQ(leggiUnitaImportVert(t.percorso()), 2);
}

}  // namespace
