/*
 * Tests the grid dialog TdlgPianIns2D: carica fills its fields from an FDC, scarica writes them
 * back, and dialogoGriglia runs it modally and changes the device only when accepted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "foundations/FDC.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

TEST(TdlgPianIns2D, ShowsAndTakesBackTheGridValues) {
    TelaProva tela;
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    fdc.impostaUnita(10);
    TdlgPianIns2D d;
    // With flag 1 the values are labelled as centimetres, and with 0 as metres; limits show two
    // decimals and steps three.
    d.carica(fdc, 1);
    EXPECT_EQ(d.windowTitle(), "Parametri del piano di inserimento");
    EXPECT_EQ(d.LabelUnita->text(), "(Valori in centimetri)");
    EXPECT_EQ(d.EditXs->text(), "-60.00");
    EXPECT_EQ(d.EditYs->text(), "60.00");
    EXPECT_EQ(d.EditPassoGri->text(), "10.000");
    EXPECT_EQ(d.EditPassoSnap->text(), "1.000");
    EXPECT_TRUE(d.CheckGriglia->isChecked());

    // Values are taken as typed, outside the hinted ranges too.
    d.EditXs->setText("-7000");
    d.EditYs->setText("30");
    d.EditXi->setText("45.5");
    d.EditYi->setText("-2");
    d.EditPassoGri->setText("0");
    d.EditPassoSnap->setText("0.25");
    d.CheckSnap->setChecked(false);
    // Xs goes to xMin, Ys to yMax, Xi to xMax and Yi to yMin; the unchecked snap box stores snap
    // as 0.
    d.scarica(fdc);
    EXPECT_DOUBLE_EQ(fdc.limitiGriglia.xMin, -7000);
    EXPECT_DOUBLE_EQ(fdc.limitiGriglia.yMax, 30);
    EXPECT_DOUBLE_EQ(fdc.limitiGriglia.xMax, 45.5);
    EXPECT_DOUBLE_EQ(fdc.limitiGriglia.yMin, -2);
    EXPECT_DOUBLE_EQ(fdc.passoGriglia, 0);
    EXPECT_DOUBLE_EQ(fdc.passoSnap, 0.25);
    EXPECT_EQ(fdc.snap, 0);
    // A grid step of 0 draws no grid and does not hang.
    fdc.disegnaAssi("X", "Y", TipoAssi::AssiTaccheGriglia);

    d.carica(fdc, 0);
    EXPECT_EQ(d.LabelUnita->text(), "(Valori in metri)");
}

// Types a grid step of 5 in the dialog that is about to open and closes it.
void rispondiConPasso5(bool accetta) {
    // Called before each dialogoGriglia, which returns only once the dialog closes; the callback
    // finds the dialog as the active modal widget.
    nelModale([accetta] {
        auto* d = qobject_cast<TdlgPianIns2D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->EditPassoGri->setText("5");
        accetta ? d->accept() : d->reject();
    });
}

TEST(TdlgPianIns2D, CancelLeavesTheDeviceAlone) {
    TelaProva tela;
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    rispondiConPasso5(false);
    EXPECT_FALSE(dialogoGriglia(fdc, 1));
    // Rejected, the step keeps its starting 1.0; accepted, it becomes the 5 that was typed.
    EXPECT_DOUBLE_EQ(fdc.passoGriglia, 1.0);
    rispondiConPasso5(true);
    EXPECT_TRUE(dialogoGriglia(fdc, 1));
    EXPECT_DOUBLE_EQ(fdc.passoGriglia, 5.0);
}

}  // namespace
