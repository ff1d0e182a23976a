// The print dialogs of the construction drawing as the user meets them: the
// drawing's window is modal, and a dialog its commands raise must come up in
// front of it and take the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "foundations/gui/PrimoCampo.h"
#include "frame/gui/TDlgRotOrig.h"
#include "model/DatiCad.h"
#include "tests/drawings/gui/DisegnoEsecutivoProva.h"
#include "tests/support/gui/CopioneModale.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// What the user saw of the print dialog.
struct DialogoVisto {
    bool comparso = false;
    QWidget* genitore = nullptr;
    bool sopraIlDisegno = false;
    bool attivo = false;
    bool fuocoDentro = false;
    QString pulsante;
    bool chiusoDaEsc = false;
};

}  // namespace

// The real print dialog (no scripted answer): raised from the drawing's
// modal window, it is that window's child, the active window with the
// keyboard's focus in it, its print button reads "&Stampa" (Alt+S), and
// Esc typed where the focus is closes it without printing.
TEST_F(DisegnoEsecutivo, ThePrintDialogComesUpInFrontOfTheDrawingAndTakesTheKeys) {
    RICHIEDI_GESTORE_FINESTRE();
    l.stampanti->dialogo = nullptr;
    DialogoVisto v;
    QWidget* disegno = nullptr;
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
        disegno = &f;
        alComparire(
            &f, [] { return dynamic_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
            [&v](QWidget* w) {
                auto* d = static_cast<QPrintDialog*>(w);
                v.comparso = true;
                v.genitore = d->parentWidget();
                v.attivo = QTest::qWaitFor([d] { return d->isActiveWindow(); }, 3000);
                // The window manager keeps it above the drawing's window.
                v.sopraIlDisegno = d->windowHandle() != nullptr && v.genitore != nullptr &&
                                   d->windowHandle()->transientParent() == v.genitore->windowHandle();
                QWidget* fuoco = QApplication::focusWidget();
                v.fuocoDentro = fuoco != nullptr && fuoco->window() == d;
                if (const auto* pulsanti = d->findChild<QDialogButtonBox*>())
                    if (const QPushButton* b = pulsanti->button(QDialogButtonBox::Ok)) v.pulsante = b->text();
                QTest::keyClick(fuoco != nullptr ? fuoco : d, Qt::Key_Escape);
                v.chiusoDaEsc = QTest::qWaitFor([d] { return !d->isVisible(); }, 3000);
                // A dialog the key left open is closed here, and said below.
                if (!v.chiusoDaEsc) d->reject();
            });
        f.barre->voce("MnCadFilePrint")->trigger();
    });
    ASSERT_TRUE(vista);
    ASSERT_TRUE(v.comparso) << "the print dialog never came up";
    EXPECT_EQ(v.genitore, disegno);
    EXPECT_TRUE(v.sopraIlDisegno);
    EXPECT_TRUE(v.attivo) << "the print dialog is not the active window";
    EXPECT_TRUE(v.fuocoDentro) << "the keyboard's focus is not in the print dialog";
    EXPECT_EQ(v.pulsante.toStdString(), "&Stampa");
    EXPECT_TRUE(v.chiusoDaEsc);
    for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
}

// "Opzioni stampa diretta", raised from the drawing's modal window, comes up
// active with the keyboard in its first field (not on a button); Esc typed
// there closes it and the rotation stays as it was.
TEST_F(DisegnoEsecutivo, ThePrintOptionsOpenOnTheirFirstFieldOverTheDrawing) {
    RICHIEDI_GESTORE_FINESTRE();
    const int rotazionePrima = l.datiCad->rotazione;
    bool comparso = false, attivo = false, chiuso = false;
    QWidget* fuoco = nullptr;
    QWidget* primo = nullptr;
    QString nomeFuoco;
    const bool vista = nellaFinestra([&](TDlgCadEsecOGL& f) {
        alComparire(
            &f, [] { return dynamic_cast<TDlgRotOrig*>(QApplication::activeModalWidget()); },
            [&](QWidget* w) {
                auto* d = static_cast<TDlgRotOrig*>(w);
                comparso = true;
                attivo = QTest::qWaitFor([d] { return d->isActiveWindow(); }, 3000);
                fuoco = QApplication::focusWidget();
                primo = primoCampo(*d);
                if (fuoco != nullptr) nomeFuoco = QString::fromLatin1(fuoco->metaObject()->className());
                QTest::keyClick(fuoco != nullptr ? fuoco : d, Qt::Key_Escape);
                chiuso = QTest::qWaitFor([d] { return !d->isVisible(); }, 3000);
                if (!chiuso) d->reject();
            });
        f.barre->voce("ToolCadRotOrig")->trigger();
    });
    ASSERT_TRUE(vista);
    ASSERT_TRUE(comparso) << "the print options never came up";
    EXPECT_TRUE(attivo);
    ASSERT_NE(primo, nullptr);
    EXPECT_EQ(fuoco, primo) << "focus on " << nomeFuoco.toStdString();
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(l.datiCad->rotazione, rotazionePrima);
    for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
}
