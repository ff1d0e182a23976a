/*
 * Tests the unit-price dialog against a price set bound to a test frame that counts configuration
 * writes and records help contexts instead of performing them. Each test builds a fresh Prova,
 * opens TDlgDatiPrez on its prices, drives fields, buttons or keys, then checks the dialog result,
 * the frame's modified flag and the price fields. The currency tests must queue their answer with
 * rispondiValuta before clicking the button whose modal dialog it answers. The global valuta is
 * reset to the euro byte by each Prova and changed only by the currency test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundations/Globali.h"
#include "frame/ProgGenBase.h"
#include "model/gui/DialoghiInput.h"
#include "model/gui/TDlgDatiPrez.h"
#include "foundations/gui/Testo.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// The frame with a job folder, counting the configuration writes.
struct ProgProva : ProgGenBase {
    // The job folder is a subfolder of the temporary test folder, so anything written under it
    // stays inside the test's own space.
    explicit ProgProva(const TestCartella& t) { cartellaLavoro = t.file("lavoro.lav/"); }
    // Counts the call and reports success without writing, so a test can assert how many
    // configuration saves a currency change caused.
    bool scriviConfig() override {
        ++scrittureConfig;
        return true;
    }
    // Each help request is kept in order, so a test can check both the context number and how many
    // times it was asked for.
    void aiutoContesto(int contesto) override { contesti.push_back(contesto); }
    int scrittureConfig = 0;
    std::vector<int> contesti;
};

struct Prova {
    // Members are built in declaration order, so t exists before prog takes its folder and prog
    // exists before prezzi is bound to it.
    Prova() : prog(t), prezzi(&prog) {
        prezzi.prezzoCls = 100.0;
        prezzi.prezzoBarre = 1.2;
        prezzi.prezzoStaffe = 1.5;
        prezzi.prezzoCasseri = 25.0;
        // valuta is global, so resetting it here keeps a currency chosen by an earlier test out of
        // this test's labels.
        valuta = "\x80";
    }
    TestCartella t;
    RisponditoreTest r;
    ProgProva prog;
    DatiPrez prezzi;
};

// Answers the currency dialog that the next modal loop opens.
void rispondiValuta(const QString& testo, bool ok, const QString& presente = QString::fromUtf8("\u20AC")) {
    // The lambda runs inside the modal loop that the caller's next click starts; it checks the
    // field first, then types the answer and closes with OK or Cancel.
    nelModale([testo, ok, presente] {
        auto* dlg = dynamic_cast<TDlgInputUM*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // The field opens with the currency currently in use, which is the euro sign unless the
        // caller says otherwise.
        EXPECT_EQ(dlg->Edit1->text(), presente);
        EXPECT_EQ(dlg->Edit1->maxLength(), 15);
        dlg->Edit1->setText(testo);
        (ok ? dlg->ButtonOk : dlg->ButtonCancel)->click();
    });
}

TEST(TDlgDatiPrez, ShowsThePricesWithThreeDecimalsAndTheCurrency) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    // Values are shown with three decimals: 100.0 becomes "100.000" and 1.2 becomes "1.200".
    EXPECT_EQ(dlg.Edit[0]->text(), "100.000");
    EXPECT_EQ(dlg.Edit[1]->text(), "1.200");
    EXPECT_EQ(dlg.Edit[3]->maxLength(), 11);
    EXPECT_EQ(dlg.windowTitle(), "Prezzi unitari");
    EXPECT_EQ(dlg.Label[0]->text(),
              QString::fromUtf8("&1) Prezzo del calcestruzzo, esclusa casseratura  (€/mc) :"));
    EXPECT_EQ(dlg.Label[3]->text(), QString::fromUtf8("&4) Prezzo della casseratura  (€/mq) :"));
    EXPECT_EQ(dlg.ButtonSalvaDef->text(), "Salva come &predefiniti");
}

TEST(TDlgDatiPrez, UnchangedOkDoesNotMarkTheJobModified) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    dlg.ButtonOk->click();
    // OK gives result 1 and Cancel gives 2, as CancelTouchesNothing checks.
    EXPECT_EQ(dlg.result(), 1);
    // OK on unchanged values leaves the job unmarked, so the dialog compares the values rather
    // than marking on every OK.
    EXPECT_EQ(p.prog.modificato, 0);
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoBarre, 1.2);
}

TEST(TDlgDatiPrez, ChangedPriceIsCopiedBackAndMarksTheJobModified) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    dlg.Edit[2]->setText("1.75");
    dlg.Edit[3]->setText("9000000");  // the top of the range
    dlg.ButtonOk->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(p.prog.modificato, 1);
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoStaffe, 1.75);
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoCasseri, 9000000.0);
    // A field that was not edited keeps its value.
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoCls, 100.0);
}

// What is not a price is refused, naming the field, and nothing is kept.
TEST(TDlgDatiPrez, TextThatIsNotAPriceIsRefusedAndNothingIsKept) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    // Trailing letters, a value above the 9000000 top and a negative value are each refused.
    for (const char* testo : {"120abc", "9500000", "-1"}) {
        SCOPED_TRACE(testo);
        // Cleared on each round, so the size check counts only the message of this attempt.
        p.r.boxes.clear();
        dlg.Edit[0]->setText(testo);
        dlg.ButtonOk->click();
        EXPECT_NE(dlg.result(), 1);
        ASSERT_EQ(p.r.boxes.size(), 1u);
        // rfind with start 0 is a prefix test: the message must begin by naming the first field.
        EXPECT_EQ(p.r.boxes[0].testo.rfind("Nella casella  ''1) Prezzo del calcestruzzo", 0), 0u)
            << p.r.boxes[0].testo;
        EXPECT_DOUBLE_EQ(p.prezzi.prezzoCls, 100.0);
        EXPECT_EQ(p.prog.modificato, 0);
    }
}

TEST(TDlgDatiPrez, CancelTouchesNothing) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    dlg.Edit[0]->setText("555");
    dlg.ButtonCancel->click();
    EXPECT_EQ(dlg.result(), 2);
    EXPECT_EQ(p.prog.modificato, 0);
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoCls, 100.0);
}

TEST(TDlgDatiPrez, SaveAsDefaultsWritesTheEditsEvenWhenCancelled) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    dlg.Edit[0]->setText("80");
    // Saving as defaults writes what is typed to the defaults file but leaves the job's prices
    // alone, even when the dialog is then cancelled.
    dlg.ButtonSalvaDef->click();
    dlg.ButtonCancel->click();
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoCls, 100.0);
    EXPECT_EQ(p.prog.modificato, 0);
    // A new price set reads the defaults just written: 80 for the edited field, 1.2 unchanged for
    // the others.
    DatiPrez nuovi(&p.prog);  // loads the defaults file
    EXPECT_DOUBLE_EQ(nuovi.prezzoCls, 80.0);
    EXPECT_DOUBLE_EQ(nuovi.prezzoBarre, 1.2);
}

TEST(TDlgDatiPrez, NewCurrencyRelabelsAndWritesTheConfigurationOnly) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    rispondiValuta("CHF", true);
    dlg.Button1->click();
    EXPECT_EQ(valuta, "CHF");
    // The currency is kept in the configuration, not in the job, so it causes one configuration
    // write and leaves modificato at 0.
    EXPECT_EQ(p.prog.scrittureConfig, 1);
    EXPECT_EQ(dlg.Label[1]->text(), "&2) Prezzo delle barre longitudinali (CHF/Kg) :");
    dlg.ButtonOk->click();
    EXPECT_EQ(p.prog.modificato, 0);

    // The euro sign typed back is the Windows-1252 byte 0x80.
    valuta = "$";
    // This dialog opens with "$" as the current currency, so the answer helper is told to expect
    // "$" in the field.
    TDlgDatiPrez euro(nullptr, &p.prezzi);
    rispondiValuta(QString::fromUtf8("\u20AC"), true, "$");
    euro.Button1->click();
    EXPECT_EQ(valuta, "\x80");
    EXPECT_EQ(p.prog.scrittureConfig, 2);

    // A cancelled currency dialog changes nothing.
    TDlgDatiPrez altro(nullptr, &p.prezzi);
    // Cancelling the currency dialog writes nothing, so the count stays at 2.
    rispondiValuta("USD", false);
    altro.Button1->click();
    EXPECT_EQ(valuta, "\x80");
    EXPECT_EQ(p.prog.scrittureConfig, 2);
}

TEST(TDlgDatiPrez, ModalRunGivesOneForOkAndTwoForEscape) {
    Prova p;
    // Return acts as OK and gives 1; Escape acts as Cancel and gives 2, both through the modal
    // inputDati.
    for (auto [tasto, atteso] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Escape, 2}}) {
        nelModale([tasto = tasto] {
            auto* dlg = dynamic_cast<TDlgDatiPrez*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->Edit[0]->setText("130");
            QTest::keyClick(dlg, tasto);
        });
        EXPECT_EQ(TDlgDatiPrez::inputDati(p.prezzi, nullptr), atteso);
    }
    // The 130 kept here and the modified flag both come from the Return round; the Escape round
    // discards its edit.
    EXPECT_DOUBLE_EQ(p.prezzi.prezzoCls, 130.0);
    EXPECT_EQ(p.prog.modificato, 1);
}

TEST(TDlgDatiPrez, HelpButtonAndF1OpenContext103) {
    Prova p;
    TDlgDatiPrez dlg(nullptr, &p.prezzi);
    dlg.ButtonHelp->click();
    QTest::keyClick(&dlg, Qt::Key_F1);
    // The help button and F1 each request context 103, so it is recorded twice.
    EXPECT_EQ(p.prog.contesti, (std::vector<int>{103, 103}));
}

}  // namespace
