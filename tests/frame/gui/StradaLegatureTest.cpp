#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "model/DatiArma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/TDlgDatiArma.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace {

// What the rules window showed when OK was pressed in it.
struct DopoOk {
    bool aperto = false;          // the window opened
    bool restaAperto = false;     // still open after OK
    bool paginaLegature = false;  // showing the page of the ties
    bool fuocoSulCampo = false;   // the base's tie field has the focus
};

// Opens the rules window from its menu item, sets ties by distance with the
// given distance along the base and presses OK; a window still open is then
// closed with its Cancel button.
DopoOk distanzaLungoLaBase(FinestraArma& w, const char* distanza) {
    DopoOk dopo;
    QTimer::singleShot(0, [&dopo, distanza] {
        auto* d = dynamic_cast<TDlgDatiArma*>(QApplication::activeModalWidget());
        if (!d) return;
        dopo.aperto = true;
        d->RadioGroupMetSpi->voce(1)->click();
        d->EditNSpill[0]->setText(distanza);
        d->ButtonOk->click();
        QApplication::processEvents();
        dopo.restaAperto = d->isVisible() && d->result() == 0;
        dopo.paginaLegature = d->pagine->currentWidget() == d->TabSheetStaffe;
        // The window manager activates the dialog when it has mapped it, and
        // the activation reaches the program as events: the field has the
        // keyboard once they are handled.
        dopo.fuocoSulCampo =
            dopo.restaAperto && QTest::qWaitFor([d] { return d->EditNSpill[0]->hasFocus(); }, 10000);
        if (dopo.restaAperto) d->ButtonCancel->click();
    });
    w.premi("MnDatiArma");
    return dopo;
}

// A 40 x 40 column saved and opened again through the real open. In its
// rules window, ties every 0.5 cm along the base would be
// trunc((40 - 2 x 2.8) / 0.5) = trunc(68.8) = 68, more than the 25 one
// dimension takes: OK shows the refusal naming the field, its value, the
// count and the bound, and the window stays open on that field with the job
// untouched. Before, OK took the distance and only the next calculation
// refused it. Ties every 10 cm (3 along the base) are taken, saved and read
// again.
TEST(StradaLegature, TheRulesWindowRefusesTiesTheOutlineCannotHold) {
    TestCartella t;
    RisponditoreTest r;
    const std::string lavoro = t.file("Pilastro.qvo");
    FinestraArma w;
    w.percorsoSalva = lavoro;
    w.avvia();
    w.premi("ToolButtonNew");
    w.formaSez->base = 40.0;
    w.formaSez->altezza = 40.0;
    generaRettangolo(*w.formaSez);
    w.ferri->numFerri = 0;
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    ASSERT_EQ(w.formaSez->base, 40.0);
    ASSERT_EQ(w.formaSez->altezza, 40.0);
    ASSERT_EQ(w.datiArma->copriferro, 2.8);
    const ValoriArma prima = *w.datiArma;
    ASSERT_FALSE(w.controllaModificato());
    r.boxes.clear();

    const DopoOk rifiutato = distanzaLungoLaBase(w, "0.5");
    ASSERT_TRUE(rifiutato.aperto);
    EXPECT_TRUE(rifiutato.restaAperto);
    EXPECT_TRUE(rifiutato.paginaLegature);
    EXPECT_TRUE(rifiutato.fuocoSulCampo);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(
        r.boxes[0].testo,
        "Dati non accettati: il campo \xAB"
        "Distanza max legature lungo la base dell'anima\xBB dei dati delle armature (0.5 cm) chiede 68 "
        "legature lungo la base dell'anima, pi\xF9 delle 25 che una dimensione della sezione pu\xF2 avere. "
        "Correggere il campo.");
    EXPECT_TRUE(static_cast<const ValoriArma&>(*w.datiArma) == prima);
    EXPECT_FALSE(w.controllaModificato());

    r.boxes.clear();
    const DopoOk accettato = distanzaLungoLaBase(w, "10");
    ASSERT_TRUE(accettato.aperto);
    EXPECT_FALSE(accettato.restaAperto);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.datiArma->metSpi, 1);
    EXPECT_EQ(w.datiArma->distSpillBase, 10.0);
    EXPECT_TRUE(w.controllaModificato());

    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    EXPECT_EQ(w.datiArma->metSpi, 1);
    EXPECT_EQ(w.datiArma->distSpillBase, 10.0);
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
