#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "model/DatiArma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/TestEnv.h"

namespace {

// The main window on a new job (the 30 x 60 rectangle about the origin)
// with the rules' cover at 3 cm and the real bar editor.
struct Prova {
    Prova() : editor(w) {
        w.resize(900, 700);
        w.avvia();
        w.premi("ToolButtonNew");
        w.datiArma->copriferro = 3.0;
        r.boxes.clear();
    }
    Ferri& ferri() { return *w.ferri; }
    TDlgInputFerri& dlg() { return editor.dlg; }
    void apri() {
        w.premi("MnDatiFerri");
        QApplication::processEvents();
    }
    void metti(double x, double y, double diametro) {
        Ferri& f = ferri();
        f.posizioni[f.numFerri] = {x, y};
        f.aree[f.numFerri] = areaDaDiametro(diametro);
        ++f.numFerri;
    }
    bool comandiAbilitati() { return w.voce("ToolButtonNew")->isEnabled(); }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    EditorFerriProva editor;
};

TEST(TDlgInputFerri, OpensFromTheDataMenuWithItsButtons) {
    Prova p;
    p.apri();
    ASSERT_TRUE(p.dlg().isVisible());
    EXPECT_FALSE(p.dlg().isModal());
    EXPECT_EQ(p.dlg().windowTitle(), "Armatura da verificare");
    EXPECT_EQ(p.dlg().GroupBox1->title(), "Barre longitudinali");
    EXPECT_EQ(p.dlg().BitBtnSing->text(), "Inserimento &singole");
    EXPECT_EQ(p.dlg().BitBtnGrid->text(), "&Griglia e Snap");
    EXPECT_FALSE(p.dlg().EditPassoStaffeVer->isVisible());
    // Editing: snap 1 cm and the bar numbers shown; OK without changes leaves the job unmarked.
    EXPECT_EQ(p.w.fdc->passoSnap, 1.0);
    EXPECT_EQ(p.w.vediNumBarre, 1);
    p.w.cancellaModificato();
    QTest::mouseClick(p.dlg().ButtonOk, Qt::LeftButton);
    EXPECT_FALSE(p.dlg().isVisible());
    EXPECT_FALSE(p.w.controllaModificato());
    EXPECT_EQ(p.w.vediNumBarre, 0);
}

// The road of the bar editor on the real window: the single-bar tool with
// its dialog, two bars clicked on the drawing at the corners of the cover
// line and the same point again to end; OK marks the job, which is saved and
// read back.
TEST(TDlgInputFerri, PlacesBarsWithTheMouseAndSavesTheJob) {
    Prova p;
    const std::string lavoro = p.t.file("Barre.qvo");
    p.w.percorsoSalva = lavoro;
    p.apri();
    ASSERT_TRUE(p.dlg().isVisible());
    p.w.cancellaModificato();
    bool disabilitati = false;
    {
        UtenteFerri u(p.w);
        u.rispondi<TDlgDiamEdit>([](TDlgDiamEdit& d) {
            EXPECT_EQ(d.windowTitle(), "Nuovo ferro");
            EXPECT_EQ(d.Label->text(), "Ferro N.ro 1:");
            EXPECT_EQ(d.ButtonCancel->text(), "&Fine");
            UtenteFerri::digita(d.EditDiam, "20");
            UtenteFerri::digita(d.EditNum, "3");
        });
        u.clic(-11.0, -26.0, [&] {
            disabilitati = !p.comandiAbilitati();
            return true;
        });
        u.clic(11.0, -26.0, [&] { return p.ferri().numFerri == 1; });
        u.clic(11.0, -26.0, [&] { return p.ferri().numFerri == 2; });
        QTest::mouseClick(p.dlg().BitBtnSing, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    EXPECT_TRUE(disabilitati);
    EXPECT_TRUE(p.comandiAbilitati());
    ASSERT_EQ(p.ferri().numFerri, 2);
    EXPECT_NEAR(p.ferri().posizioni[0].x, -11.0, 1e-9);
    EXPECT_NEAR(p.ferri().posizioni[0].y, -26.0, 1e-9);
    EXPECT_NEAR(p.ferri().posizioni[1].x, 11.0, 1e-9);
    EXPECT_NEAR(diametroDaArea(p.ferri().aree[1]), 20.0, 1e-9);
    EXPECT_TRUE(p.dlg().isVisible());
    QTest::mouseClick(p.dlg().ButtonOk, Qt::LeftButton);
    EXPECT_FALSE(p.dlg().isVisible());
    EXPECT_TRUE(p.w.controllaModificato());

    p.w.premi("MnFileSave");
    EXPECT_EQ(p.w.fileLavoro, lavoro);
    EXPECT_FALSE(p.w.controllaModificato());
    p.w.chiudiLavoro();
    p.w.apriLavoro(&lavoro);
    ASSERT_EQ(p.ferri().numFerri, 2);
    EXPECT_NEAR(p.ferri().posizioni[1].x, 11.0, 1e-9);
    EXPECT_NEAR(p.ferri().posizioni[1].y, -26.0, 1e-9);
    for (const auto& b : p.r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
}

TEST(TDlgInputFerri, UndoKeepsEditingAndCancelRestoresTheBarsOfTheStart) {
    Prova p;
    p.metti(0, 0, 16);
    p.apri();
    p.w.cancellaModificato();
    p.metti(5, 5, 16);
    p.metti(-5, -5, 16);
    QTest::mouseClick(p.dlg().BitBtnAnn, Qt::LeftButton);
    EXPECT_EQ(p.ferri().numFerri, 1);
    EXPECT_TRUE(p.dlg().isVisible());
    p.metti(5, 5, 16);
    p.ferri().posizioni[0] = {1, 1};
    QTest::mouseClick(p.dlg().ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(p.dlg().isVisible());
    ASSERT_EQ(p.ferri().numFerri, 1);
    EXPECT_EQ(p.ferri().posizioni[0].x, 0.0);
    EXPECT_FALSE(p.w.controllaModificato());
}

TEST(TDlgInputFerri, ABarMovedAndMovedBackLeavesTheJobUnmarked) {
    Prova p;
    p.metti(0, 0, 16);
    p.apri();
    p.w.cancellaModificato();
    p.ferri().posizioni[0] = {2, 0};
    p.ferri().posizioni[0] = {0, 0};
    QTest::mouseClick(p.dlg().ButtonOk, Qt::LeftButton);
    EXPECT_FALSE(p.w.controllaModificato());
}

// A tool left with "&Fine" gives the main window its commands back.
TEST(TDlgInputFerri, CommandsComeBackWhenAToolIsEnded) {
    Prova p;
    p.apri();
    bool disabilitati = false;
    {
        UtenteFerri u(p.w);
        u.quando([] { return UtenteFerri::dialogo<TDlgDiamEdit>() != nullptr; },
                 [&] {
                     disabilitati = !p.comandiAbilitati();
                     QTest::mouseClick(UtenteFerri::dialogo<TDlgDiamEdit>()->ButtonCancel, Qt::LeftButton);
                 });
        QTest::mouseClick(p.dlg().BitBtnSing, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_TRUE(disabilitati);
    EXPECT_TRUE(p.comandiAbilitati());
    EXPECT_EQ(p.ferri().numFerri, 0);
}

// A value outside its range keeps the dialog open with a message.
TEST(TDlgInputFerri, SideDialogChecksItsFields) {
    Prova p;
    p.apri();
    {
        UtenteFerri u(p.w);
        u.quando([] { return UtenteFerri::dialogo<TDlgInsFerLato>() != nullptr; },
                 [&] {
                     TDlgInsFerLato& d = *UtenteFerri::dialogo<TDlgInsFerLato>();
                     EXPECT_EQ(d.windowTitle(), "Barre nel lato");
                     EXPECT_EQ(d.Edit1->text(), "4");
                     UtenteFerri::digita(d.Edit1, "9");
                     QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
                     EXPECT_TRUE(d.isVisible());
                     UtenteFerri::digita(d.Edit1, "2");
                     UtenteFerri::digita(d.Edit4, "3");
                     QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
                 });
        QTest::mouseClick(p.dlg().BitBtnInsLato, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_FALSE(p.r.boxes.empty());
    EXPECT_EQ(p.ferri().numFerri, 3);
    for (int k = 0; k < 3; ++k) EXPECT_GT(p.ferri().posizioni[k].y, 25.0);
}

}  // namespace

namespace {

// In data entry in succession the bar editor waits for the user, and its
// close goes on with the loads and the prices.
TEST(TDlgInputFerri, DataEntryInSuccessionGoesOnWhenTheEditorCloses) {
    Prova p;
    p.w.registro.clear();
    p.w.inSuccessione = 1;
    p.w.inputInSuccessione(1);
    EXPECT_EQ(p.w.registro, (std::vector<std::string>{"editore:Arma", "editore:Ferri"}));
    ASSERT_TRUE(p.dlg().isVisible());
    QTest::mouseClick(p.dlg().ButtonOk, Qt::LeftButton);
    EXPECT_EQ(p.w.registro, (std::vector<std::string>{"editore:Arma", "editore:Ferri", "editore:Sollecitazioni",
                                                      "editore:Prezzi"}));
    EXPECT_EQ(p.w.inSuccessione, 0);
}

}  // namespace

namespace {

// With the US bar sizes the diameter is chosen in a list; "--" is no bar.
TEST(TDlgInputFerri, BarSizesComeFromTheListAndNoSizeIsRefused) {
    struct Sistema {
        int prima = sistemaDiametri;
        ~Sistema() { sistemaDiametri = prima; }
    } sistema;
    Prova p;
    sistemaDiametri = SistemaDiametri::Imperial;  // after the configuration was read
    p.apri();
    {
        UtenteFerri u(p.w);
        u.quando([] { return UtenteFerri::dialogo<TDlgDiamEdit>() != nullptr; },
                 [&] {
                     TDlgDiamEdit& d = *UtenteFerri::dialogo<TDlgDiamEdit>();
                     EXPECT_FALSE(d.EditDiam->isVisibleTo(&d));
                     EXPECT_EQ(d.ComboBoxDiam->currentText(), "#4");  // 12 mm: the nearest size
                     d.ComboBoxDiam->setCurrentIndex(0);
                     QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
                     EXPECT_TRUE(d.isVisible());
                     EXPECT_FALSE(p.r.boxes.empty());
                     d.ComboBoxDiam->setCurrentIndex(5);  // #5
                     QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
                 });
        QTest::mouseClick(p.dlg().BitBtnVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    ASSERT_EQ(p.ferri().numFerri, 4);
    EXPECT_NEAR(diametroDaArea(p.ferri().aree[0]), diametroDaIndice(5), 1e-9);
}

}  // namespace

namespace {

// Without an outline the editor does not open (message 20151); data entry in
// succession goes on with the loads instead of waiting for a window that is not there.
TEST(TDlgInputFerri, WithoutAnOutlineTheEditorDoesNotOpenAndTheSuccessionGoesOn) {
    Prova p;
    p.w.formaSez->numVertici = 0;
    p.w.registro.clear();
    p.w.inSuccessione = 1;
    p.w.inputInSuccessione(1);
    EXPECT_FALSE(p.dlg().isVisible());
    EXPECT_TRUE(p.r.mostrata(20151));
    EXPECT_EQ(p.w.registro, (std::vector<std::string>{"editore:Arma", "editore:Ferri", "editore:Sollecitazioni",
                                                      "editore:Prezzi"}));
    EXPECT_EQ(p.w.inSuccessione, 0);
}

}  // namespace

namespace {

// Deleting on the real window: the bar clicked goes, the prompt's Cancel ends the tool.
TEST(TDlgInputFerri, DeletesTheBarClickedOnTheDrawing) {
    Prova p;
    p.metti(-11, -26, 20);
    p.metti(11, -26, 20);
    p.metti(11, 26, 20);
    p.apri();
    {
        UtenteFerri u(p.w);
        u.clicNodo(11.0, -26.0);
        u.quando([&] { return p.ferri().numFerri == 2 && p.w.inputInterattivo->DlgSelectPunto->isVisible(); },
                 [&] { QTest::mouseClick(p.w.inputInterattivo->DlgSelectPunto->ButtonCancel, Qt::LeftButton); });
        QTest::mouseClick(p.dlg().BitBtnElim, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    ASSERT_EQ(p.ferri().numFerri, 2);
    EXPECT_EQ(p.ferri().posizioni[0].x, -11.0);
    EXPECT_EQ(p.ferri().posizioni[1].y, 26.0);
    EXPECT_TRUE(p.comandiAbilitati());
}

}  // namespace
