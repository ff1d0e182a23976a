#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/DatiArma.h"
#include "model/DatiPrez.h"
#include "model/gui/TDlgDatiArma.h"
#include "model/gui/TDlgDatiPrez.h"
#include "model/gui/TDlgSollec2.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "foundations/Unita.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// The main window with the real rules and prices dialogs.
struct Finestra : FinestraProva {
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Arma || quale == EditoreDati::Prezzi) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// Answers the modal dialog of type D that the next command opens: the edits,
// then OK. The flag tells whether it was opened.
template <class D>
std::shared_ptr<bool> rispondiOk(std::function<void(D&)> modifica) {
    auto aperto = std::make_shared<bool>(false);
    nelModale([aperto, modifica] {
        auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        *aperto = true;
        modifica(*d);
        d->ButtonOk->click();
    });
    return aperto;
}

// Regression: the dialogs show their values rounded (cover with one decimal,
// prices with three) and OK read the rounded texts back, so an OK without any
// change turned a cover of 2.85 into 2.9 and a price of 1.23456 into 1.235 and
// marked the job modified.
TEST(DatiInvariati, UnchangedOkOfRulesAndPricesChangesNothing) {
    TestCartella t;
    RisponditoreTest r;
    Finestra w;
    w.avvia();
    w.datiArma->copriferro = 2.85;
    w.datiArma->distMinBarreLat = 2.04;
    w.datiPrez->prezzoBarre = 1.23456;
    w.datiPrez->prezzoCls = 99.99951;
    const ValoriArma regole = *w.datiArma;
    const ValoriPrez prezzi = *w.datiPrez;
    ASSERT_FALSE(w.controllaModificato());

    auto arma = rispondiOk<TDlgDatiArma>([](TDlgDatiArma& d) {
        EXPECT_EQ(d.EditCopriferro->text(), "2.9");  // shown rounded
    });
    w.premi("MnDatiArma");
    EXPECT_TRUE(*arma);
    EXPECT_TRUE(static_cast<const ValoriArma&>(*w.datiArma) == regole);
    EXPECT_EQ(w.datiArma->copriferro, 2.85);

    auto prez = rispondiOk<TDlgDatiPrez>([](TDlgDatiPrez& d) { EXPECT_EQ(d.Edit[1]->text(), "1.235"); });
    w.premi("MnDatiPrezzi");
    EXPECT_TRUE(*prez);
    EXPECT_TRUE(static_cast<const ValoriPrez&>(*w.datiPrez) == prezzi);
    EXPECT_EQ(w.datiPrez->prezzoBarre, 1.23456);

    EXPECT_FALSE(w.controllaModificato());
    EXPECT_TRUE(r.boxes.empty());
}

// A changed field is taken as typed; the untouched ones keep their values.
TEST(DatiInvariati, OneChangedFieldLeavesTheOthersExact) {
    TestCartella t;
    RisponditoreTest r;
    Finestra w;
    w.avvia();
    w.datiArma->copriferro = 2.85;
    w.datiPrez->prezzoBarre = 1.23456;
    rispondiOk<TDlgDatiArma>([](TDlgDatiArma& d) { d.EditDistMinBarreLat->setText("3.5"); });
    w.premi("MnDatiArma");
    EXPECT_EQ(w.datiArma->distMinBarreLat, 3.5);
    EXPECT_EQ(w.datiArma->copriferro, 2.85);
    EXPECT_TRUE(w.controllaModificato());

    rispondiOk<TDlgDatiPrez>([](TDlgDatiPrez& d) { d.Edit[0]->setText("120"); });
    w.premi("MnDatiPrezzi");
    EXPECT_EQ(w.datiPrez->prezzoCls, 120.0);
    EXPECT_EQ(w.datiPrez->prezzoBarre, 1.23456);
}

}  // namespace

namespace {

// The main window with the real loads editor and the real calculation.
struct FinestraCarichi : FinestraProva {
    FinestraCarichi() { calcoloVero = true; }
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// A job saved with loads finer than the grid shows (kg with decimals) and a
// combination without actions, calculated: OK in the loads editor without
// any edit left the job modified and its results gone ("Risultati mancanti.
// Eseguire i calcoli."), since the row of nil actions was read as an empty
// row and dropped. Through the menu, the OK clicked, in t and in kN.
TEST(DatiInvariati, UnchangedOkOfTheLoadsKeepsTheJobAndItsResults) {
    for (const int inT : {1, 0}) {
        SCOPED_TRACE(inT ? "loads in t" : "loads in kg");
        const int kPrima = sollecitazioniK;
        sollecitazioniK = inT;
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;  // no results shown after the calculation
        FinestraCarichi w;
        const std::string lavoro = t.file("Trave.qvo");
        ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
        DatiSoll& s = *w.sollSlu;
        s.numComb = 3;
        s.n[0] = 12345.678;
        s.mx[0] = 4321.987;
        s.my[0] = 0.123;
        s.n[1] = 0.0;
        s.mx[1] = 0.0;
        s.my[1] = 0.0;
        s.n[2] = 20000.0;
        s.mx[2] = 10000.0;
        ASSERT_TRUE(w.salvaERiapri(lavoro));
        w.premi("MnCalcVerTuttoSl");
        ASSERT_FALSE(w.controllaModificato());
        ASSERT_EQ(w.outSez->caricaRisultati(false), 1);
        DatiSoll prima(nullptr, 1, 1);
        prima.copia(*w.sollSlu);

        auto aperto = rispondiOk<TDlgSollec2>([](TDlgSollec2&) {});
        w.premi("MnDatiSoll");
        ASSERT_TRUE(*aperto);
        EXPECT_FALSE(w.controllaModificato());
        EXPECT_TRUE(sollUguali(*w.sollSlu, prima));
        EXPECT_EQ(w.sollSlu->numComb, 3);
        r.boxes.clear();
        EXPECT_EQ(w.outSez->caricaRisultati(false), 1) << "the results were retired";
        sollecitazioniK = kPrima;
    }
}

}  // namespace
