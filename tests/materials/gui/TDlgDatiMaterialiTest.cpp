/*
 * Tests the material-data dialog: its combo lists the archive's materials in alphabetical order
 * with the job's name as current text, and OK and "Salva come predefiniti" take the typed name
 * only if the archive holds it. The fixture fills the archive, then builds the job data over it.
 * Clicks on a modal dialog are queued with sulDialogoModale before inputDatiMateriali opens it;
 * that call returns 1 after OK and 2 after Annulla.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/ArchivioElementi.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Runs `azione` on the modal dialog once its loop has started.
void sulDialogoModale(std::function<void(QWidget*)> azione) {
    // The lambda runs only once the modal loop is going, so this must be called before the dialog
    // opens; azione is captured by value because this function returns before the lambda runs.
    nelModale([azione] {
        QWidget* w = QApplication::activeModalWidget();
        // ASSERT_NE inside a lambda returns from the lambda only, so without a modal widget azione
        // is skipped and the failure is recorded.
        ASSERT_NE(w, nullptr);
        azione(w);
    });
}

class TDlgDatiMaterialiTest : public ProvaMateriali {
  protected:
    std::unique_ptr<DatiMate2> dati;

    // Three materials in all: these two plus the default, which the first test shows as
    // "C25/30_B450C".
    void SetUp() override {
        aggiungi("Travi");
        aggiungi("Pilastri");
        materiali.creaMaterialeDefault();
        dati = std::make_unique<DatiMate2>(&frame, &materiali);
    }
};

TEST_F(TDlgDatiMaterialiTest, ShowsTheArchiveNamesAndTheJobsMaterial) {
    dati->nomeMateriale = "Travi";
    TDlgDatiMateriali dlg(nullptr, dati.get());
    EXPECT_EQ(dlg.windowTitle(), "Dati materiali");
    EXPECT_EQ(dlg.LabelNomeMatPli->text(), "Materiale sezione");
    EXPECT_EQ(dlg.ButtonArcMat->text(), "Archivio Materiali");
    EXPECT_EQ(dlg.ButtonSalvaDef->text(), "Salva come &predefiniti");
    ASSERT_EQ(dlg.ComboBoxMatPli->count(), 3);
    EXPECT_EQ(dlg.ComboBoxMatPli->itemText(0), "C25/30_B450C");
    EXPECT_EQ(dlg.ComboBoxMatPli->itemText(1), "Pilastri");
    EXPECT_EQ(dlg.ComboBoxMatPli->itemText(2), "Travi");
    EXPECT_EQ(dlg.ComboBoxMatPli->currentText(), "Travi");
}

TEST_F(TDlgDatiMaterialiTest, OkTakesTheNameAndMarksTheJobOnlyWhenItChanged) {
    struct Caso {
        const char* scritto;
        bool modificato;
    };
    // The lowercase names pass the archive check but are stored exactly as typed, so they differ
    // from the old name and mark the job as changed.
    for (const Caso c : {Caso{"C25/30_B450C", false}, Caso{"c25/30_b450c", true}, Caso{"pilastri", true}}) {
        SCOPED_TRACE(c.scritto);
        dati->nomeMateriale = "C25/30_B450C";
        // Reset on each pass, because an earlier case may have set it.
        frame.modificato = 0;
        sulDialogoModale([&](QWidget* w) {
            auto* d = static_cast<TDlgDatiMateriali*>(w);
            d->ComboBoxMatPli->setEditText(c.scritto);
            d->ButtonOk->click();
        });
        EXPECT_EQ(inputDatiMateriali(*dati, nullptr), 1);
        EXPECT_EQ(dati->nomeMateriale, c.scritto);
        EXPECT_EQ(frame.modificato, c.modificato ? 1 : 0);
    }
}

// A name the archive does not hold is refused at OK and at "Salva come
// predefiniti", naming it: the dialog stays open, the job and the defaults
// keep their material; Annulla then closes it.
TEST_F(TDlgDatiMaterialiTest, ANameNotInTheArchiveIsRefusedNamingIt) {
    dati->nomeMateriale = "Travi";
    dati->salvaDefault();
    bool apertoDopoOk = false;
    bool apertoDopoDefault = false;
    sulDialogoModale([&](QWidget* w) {
        auto* d = static_cast<TDlgDatiMateriali*>(w);
        d->ComboBoxMatPli->setEditText("Nuovo");
        d->ButtonOk->click();
        // Visibility is read inside the callback, while the modal loop still runs; a refused click
        // leaves the dialog open.
        apertoDopoOk = d->isVisible();
        d->ButtonSalvaDef->click();
        apertoDopoDefault = d->isVisible();
        d->ButtonCancel->click();
    });
    EXPECT_EQ(inputDatiMateriali(*dati, nullptr), 2);
    EXPECT_TRUE(apertoDopoOk);
    EXPECT_TRUE(apertoDopoDefault);
    // There is one box for each refused click, both with key 10386.
    ASSERT_EQ(risponditore.boxes.size(), 2u);
    for (const auto& b : risponditore.boxes) {
        EXPECT_EQ(b.chiave, 10386);
        EXPECT_NE(b.testo.find("materiale 'Nuovo' non"), std::string::npos) << b.testo;
    }
    EXPECT_EQ(dati->nomeMateriale, "Travi");
    EXPECT_EQ(frame.modificato, 0);
    // A fresh DatiMate2 reads the saved defaults, so this shows the refused save left them at
    // "Travi".
    DatiMate2 nuovo(&frame, &materiali);
    EXPECT_EQ(nuovo.nomeMateriale, "Travi");
}

// The box's current item is the material its text names (none for a name
// the archive does not hold): the box puts that item back on Return, and the
// list opens on it.
TEST_F(TDlgDatiMaterialiTest, TheCurrentItemIsTheMaterialShown) {
    for (const char* nome : {"Pilastri", "Travi", "Altro"}) {
        SCOPED_TRACE(nome);
        dati->nomeMateriale = nome;
        TDlgDatiMateriali dlg(nullptr, dati.get());
        EXPECT_EQ(dlg.ComboBoxMatPli->currentText(), nome);
        // "Altro" is not in the archive, so findText gives -1 and the current index must be -1
        // too.
        const int atteso = dlg.ComboBoxMatPli->findText(nome);
        EXPECT_EQ(dlg.ComboBoxMatPli->currentIndex(), atteso);
    }
}

TEST_F(TDlgDatiMaterialiTest, CancelAfterSavingTheDefaultRestoresTheJobsName) {
    dati->nomeMateriale = "Travi";
    sulDialogoModale([](QWidget* w) {
        auto* d = static_cast<TDlgDatiMateriali*>(w);
        d->ComboBoxMatPli->setEditText("Pilastri");
        d->ButtonSalvaDef->click();
        d->ButtonCancel->click();
    });
    EXPECT_EQ(inputDatiMateriali(*dati, nullptr), 2);
    EXPECT_EQ(dati->nomeMateriale, "Travi");
    // The defaults were saved at the click and Annulla does not undo that; only the job's own name
    // goes back.
    EXPECT_EQ(frame.modificato, 0);
    DatiMate2 nuovo(&frame, &materiali);
    EXPECT_EQ(nuovo.nomeMateriale, "Pilastri");
}

TEST_F(TDlgDatiMaterialiTest, NamesAreCutAt29Characters) {
    // A 29-character name is added so that the cut text names a material and passes the check at
    // accept.
    aggiungi("abcdefghijklmnopqrstuvwxyz012");
    TDlgDatiMateriali dlg(nullptr, dati.get());
    dlg.ComboBoxMatPli->setEditText("");
    QTest::keyClicks(dlg.ComboBoxMatPli, "abcdefghijklmnopqrstuvwxyz0123456789");
    // done() closes the dialog without a modal loop; 36 characters were typed, and 29 remain.
    dlg.done(QDialog::Accepted);
    EXPECT_EQ(dati->nomeMateriale, "abcdefghijklmnopqrstuvwxyz012");
}

TEST_F(TDlgDatiMaterialiTest, ArchiveButtonRefillsTheNamesAndKeepsTheText) {
    TDlgDatiMateriali dlg(nullptr, dati.get());
    dlg.ComboBoxMatPli->setEditText("Scritto");
    // This material is added after the dialog was built, so only the refill done by the archive
    // button can show it.
    auto* m = static_cast<Materiale*>(materiali.getNewPoint());
    m->nome = "Aggiunto";
    materiali.inserisci(m);
    // This accepts the archive dialog that ButtonArcMatClick opens, so the call below returns.
    sulDialogoModale([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    dlg.ButtonArcMatClick();
    EXPECT_EQ(dlg.ComboBoxMatPli->count(), 4);
    EXPECT_EQ(dlg.ComboBoxMatPli->itemText(0), "Aggiunto");
    EXPECT_EQ(dlg.ComboBoxMatPli->currentText(), "Scritto");
    // "Scritto" names no material, so no item is current.
    EXPECT_EQ(dlg.ComboBoxMatPli->currentIndex(), -1);
}

}  // namespace
