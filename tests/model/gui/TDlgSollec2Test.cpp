#include <gtest/gtest.h>

#include <QGuiApplication>

#include <QClipboard>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"
#include "foundations/Unita.h"
#include "frame/ProgGenBase.h"
#include "frame/gui/TQuarvo2.h"
#include "model/AzioniFuoriLimite.h"
#include "model/DatiOpzioni.h"
#include "model/gui/TDlgSelezEliminaTut.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

constexpr int kChiaveNonNumerico = 29420;
constexpr int kChiaveTroppe = 29421;

// The unit settings of a test, restored afterwards.
struct Unita {
    Unita(int tecniche, int inT) : tecnichePrima(unitaTecniche), kPrima(sollecitazioniK) {
        unitaTecniche = tecniche;
        sollecitazioniK = inT;
        impostaEtichetteUnita();
    }
    ~Unita() {
        unitaTecniche = tecnichePrima;
        sollecitazioniK = kPrima;
        impostaEtichetteUnita();
    }
    int tecnichePrima;
    int kPrima;
};

// The frame, recording the help contexts asked for.
struct ProgProva : ProgGenBase {
    void aiutoContesto(int contesto) override { contesti.push_back(contesto); }
    std::vector<int> contesti;
};

// A job with its four sets: the ultimate one with shear and torsion.
struct Prova {
    Prova() : opzioni(&prog), slu(&prog, 1, 1), rare(&prog, 0, 0), freq(&prog, 0, 0), qPerm(&prog, 0, 0) {}
    std::unique_ptr<TDlgSollec2> quattro() {
        return std::make_unique<TDlgSollec2>(nullptr, opzioni, &slu, &rare, &freq, &qPerm, 0);
    }
    std::unique_ptr<TDlgSollec2> ta() {
        return std::make_unique<TDlgSollec2>(nullptr, opzioni, &slu, nullptr, nullptr, nullptr, 1);
    }
    TestCartella t;
    RisponditoreTest r;
    ProgProva prog;
    DatiOpzioni opzioni;
    DatiSoll slu, rare, freq, qPerm;
};

// Typing a cell as the user would leave it.
void scrivi(GrigliaStringhe* g, int colonna, int riga, const QString& testo) {
    if (g->numRighe() <= riga) g->impostaNumRighe(riga + 1);
    g->impostaCella(colonna, riga, testo);
}

void copiaUguale(const DatiSoll& a, const DatiSoll& b) {
    ASSERT_EQ(a.numComb, b.numComb);
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.numComb); ++i) {
        EXPECT_EQ(a.n[i], b.n[i]);
        EXPECT_EQ(a.mx[i], b.mx[i]);
        EXPECT_EQ(a.my[i], b.my[i]);
        EXPECT_EQ(a.tx[i], b.tx[i]);
        EXPECT_EQ(a.ty[i], b.ty[i]);
        EXPECT_EQ(a.mt[i], b.mt[i]);
    }
}

// Two combinations, the block of N and Mx of both selected from the
// keyboard and copied with Ctrl+C: the clipboard holds the four values as a
// spreadsheet pastes them, not the current cell alone.
TEST(TDlgSollec2, CopyPutsEverySelectedCellOnTheClipboard) {
    Unita unita(1, 0);
    Prova p;
    p.slu.numComb = 2;
    p.slu.n[0] = 1500.0;
    p.slu.mx[0] = -100.0;
    p.slu.n[1] = 2500.0;
    p.slu.mx[1] = -300.0;
    auto d = p.quattro();
    d->show();
    QApplication::processEvents();
    GrigliaStringhe* g = d->Griglia[0];
    g->setFocus();
    g->setCurrentCell(0, 1);  // the first combination, the column of N
    QTest::keyClick(g, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1500\t100\n2500\t300");
    d->reject();
}

TEST(TDlgSollec2, ShowsTheStoredLoadsInTheChosenUnits) {
    struct Caso {
        int tecniche, inT;
        const char* n;   // 1500 kg
        const char* mx;  // stored 100 kg*m, shown with the opposite sign
        const char* intestazioneN;
        const char* intestazioneMx;
    };
    const Caso casi[] = {
        {1, 1, "1.50", "-0.10", "Ng (Ton)", "Mxg (Ton*m)"},
        {1, 0, "1500", "-100", "Ng (Kg)", "Mxg (Kg*m)"},
        // 1500 kg x 9.81 = 14715 N; 100 kg*m x 9.81 = 981 N*m
        {0, 1, "14.71", "-0.98", "Ng (kN)", "Mxg (kN*m)"},
        {0, 0, "14715", "-981", "Ng (N)", "Mxg (N*m)"},
    };
    for (const Caso& c : casi) {
        Unita u(c.tecniche, c.inT);
        Prova p;
        aggiungiCombinazione(p.slu, 1500, 100, 0);
        auto dlg = p.ta();
        GrigliaStringhe* g = dlg->Griglia[0];
        EXPECT_EQ(g->cella(1, 1), c.n);
        EXPECT_EQ(g->cella(2, 1), c.mx);
        EXPECT_EQ(g->cella(3, 1), c.inT ? "0.00" : "0");
        EXPECT_EQ(g->item(0, 1)->text(), c.n);
        EXPECT_EQ(GrigliaStringhe::senzaMarcatura(g->cella(1, 0)), c.intestazioneN);
        EXPECT_EQ(GrigliaStringhe::senzaMarcatura(g->cella(2, 0)), c.intestazioneMx);
    }
}

TEST(TDlgSollec2, HeadingsFollowTheAxesAndTheCodeFamily) {
    Unita u(1, 1);
    struct Caso {
        int norma, sollNote;
        const char* mx;
        const char* ty;
        const char* mt;
    };
    const Caso casi[] = {
        {3, 1, "Mxi (Ton*m)", "Tyi (Ton)", "Mt (Ton*m)"},
        {3, 2, "Mx (Ton*m)", "Ty (Ton)", "Mt (Ton*m)"},
        {71, 1, "Mxiu (Ton*m)", "Vyiu (Ton)", "Tu (Ton*m)"},
        {71, 3, "Mxgu (Ton*m)", "Vygu (Ton)", "Tu (Ton*m)"},
    };
    for (const Caso& c : casi) {
        Prova p;
        p.opzioni.norma = c.norma;
        p.opzioni.sollNote = c.sollNote;
        auto dlg = p.quattro();
        GrigliaStringhe* g = dlg->Griglia[0];
        EXPECT_EQ(g->cella(0, 0), "<P align=\"center\"> <FONT  color=\"clGreen\">Comb. N.ro</P></FONT>");
        EXPECT_EQ(g->cella(2, 0),
                  QString("<P align=\"center\"> <FONT  color=\"clBlue\">%1</P></FONT>").arg(c.mx));
        EXPECT_EQ(GrigliaStringhe::senzaMarcatura(g->cella(5, 0)), c.ty);
        EXPECT_EQ(GrigliaStringhe::senzaMarcatura(g->cella(6, 0)), c.mt);
        // The serviceability sets have no shear and torsion columns.
        for (int col = 4; col <= 6; ++col) EXPECT_TRUE(dlg->Griglia[1]->cella(col, 0).isEmpty());
    }
}

TEST(TDlgSollec2, AnEmptySetOpensWithTwentyNumberedRows) {
    Prova p;
    auto dlg = p.quattro();
    GrigliaStringhe* g = dlg->Griglia[0];
    EXPECT_EQ(g->numRighe(), 21);
    EXPECT_EQ(g->cella(0, 20), "<P align=\"left\"> <FONT  color=\"clGreen\">        20</P></FONT>");
    EXPECT_EQ(g->item(19, 0)->text(), "20");
    // A click keeps twenty rows below the clicked one.
    dlg->AdvStringClickCell(g, 1, 15);
    EXPECT_EQ(g->numRighe(), 35);
    EXPECT_EQ(g->item(33, 0)->text(), "34");
    dlg->AdvStringClickCell(g, 1, 2);
    EXPECT_EQ(g->numRighe(), 35);
}

TEST(TDlgSollec2, FourPagesInLimitStatesOneInAllowableStresses) {
    Prova p;
    auto sl = p.quattro();
    EXPECT_EQ(sl->PageControl1->tabText(0), "Stati limite ultimi");
    EXPECT_EQ(sl->PageControl1->tabText(3), "S.l.e. quasi permanenti");
    EXPECT_EQ(sl->Label[2]->text(), "Combinazioni SLE Frequenti");
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(sl->PageControl1->isTabVisible(k));
    EXPECT_FALSE(sl->ButtonImportDaCombi->isHidden());
    EXPECT_TRUE(sl->LabelAvvN->isHidden());
    EXPECT_EQ(sl->windowTitle(), "Sollecitazioni");
    EXPECT_NE(sl->copia(3), nullptr);

    auto ta = p.ta();
    EXPECT_EQ(ta->PageControl1->tabText(0), "Combinazioni Tensioni Ammissibili");
    EXPECT_EQ(ta->Label[0]->text(), "Combinazioni TA");
    EXPECT_TRUE(ta->PageControl1->isTabVisible(0));
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(ta->PageControl1->isTabVisible(k));
    EXPECT_TRUE(ta->ButtonImportDaCombi->isHidden());
    EXPECT_EQ(ta->copia(1), nullptr);
}

namespace {

// The keys go where the keyboard is in the grid: the cell being edited, else the grid.
QWidget* dove(GrigliaStringhe* g) {
    QWidget* editore = g->indexWidget(g->currentIndex());
    return editore != nullptr ? editore : g;
}

// Clicks a cell, as the user does (grid row, from 1).
void clicca(GrigliaStringhe* g, int riga, int colonna) {
    const QRect r = g->visualRect(g->model()->index(riga - 1, colonna));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
}

// Selects the cells of a row from one column to another: a click, then Shift+Right.
void selezionaRiga(GrigliaStringhe* g, int riga, int da, int a) {
    g->setFocus();
    clicca(g, riga, da);
    for (int c = da; c < a; ++c) QTest::keyClick(g, Qt::Key_Right, Qt::ShiftModifier);
}

}  // namespace

// A combination row selected and copied (Ctrl+C) pastes whole (Ctrl+V) into
// another row, with the cell there being edited (it pasted only its first
// value); a row copied with its number lands on its own columns from any
// cell; a block that runs past the last column is refused with a message
// and changes nothing. Read back through OK, in the stored units.
TEST(TDlgSollec2, ACopiedRowPastesWhole) {
    Unita unita(1, 0);
    Prova p;
    p.slu.numComb = 1;
    p.slu.n[0] = 1500.0;
    p.slu.mx[0] = -100.0;
    p.slu.my[0] = 200.0;
    p.slu.tx[0] = 300.0;
    p.slu.ty[0] = 400.0;
    p.slu.mt[0] = 500.0;
    auto d = p.quattro();
    d->show();
    QApplication::processEvents();
    GrigliaStringhe* g = d->Griglia[0];

    selezionaRiga(g, 1, 1, 6);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    clicca(g, 2, 1);  // row 2, N: the cell opens for editing
    QTest::keyClick(dove(g), Qt::Key_V, Qt::ControlModifier);

    selezionaRiga(g, 1, 0, 6);  // with the row's number
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    clicca(g, 3, 4);  // row 3, any cell
    QTest::keyClick(dove(g), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(p.r.boxes.empty());

    selezionaRiga(g, 1, 1, 6);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    clicca(g, 4, 3);  // row 4, My: six cells do not fit
    QTest::keyClick(dove(g), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(p.r.mostrata(32542));
    EXPECT_NE(p.r.boxes.back().testo.find("6 colonne copiate"), std::string::npos) << p.r.boxes.back().testo;
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(g->cella(c, 4).isEmpty()) << c;

    d->ButtonOk->click();
    ASSERT_EQ(p.slu.numComb, 3);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(p.slu.n[i], 1500.0) << i;
        EXPECT_DOUBLE_EQ(p.slu.mx[i], -100.0) << i;
        EXPECT_DOUBLE_EQ(p.slu.my[i], 200.0) << i;
        EXPECT_DOUBLE_EQ(p.slu.tx[i], 300.0) << i;
        EXPECT_DOUBLE_EQ(p.slu.ty[i], 400.0) << i;
        EXPECT_DOUBLE_EQ(p.slu.mt[i], 500.0) << i;
    }
}

// The refusal of a paste that runs past the last column comes up in front
// of the loads editor, a modal window of the main one, with its whole text;
// the editor keeps the keyboard afterwards.
TEST(TDlgSollec2, ThePasteRefusalIsSaidInFrontOfTheEditor) {
    RICHIEDI_GESTORE_FINESTRE();
    Unita unita(1, 0);
    Prova p;
    p.slu.numComb = 1;
    p.slu.n[0] = 1500.0;
    QWidget principale;
    principale.resize(800, 600);
    principale.show();
    TDlgSollec2 d(&principale, p.opzioni, &p.slu, &p.rare, &p.freq, &p.qPerm, 0);
    d.setModal(true);
    d.show();
    ASSERT_TRUE(attivaFinestra(d));
    GrigliaStringhe* g = d.Griglia[0];
    selezionaRiga(g, 1, 1, 6);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    clicca(g, 2, 3);  // row 2, My: six cells do not fit
    BoxReale box(&principale);
    const auto visti = box.cattura([g] { QTest::keyClick(dove(g), Qt::Key_V, Qt::ControlModifier); });
    ASSERT_EQ(visti.size(), 1u);
    const std::string testo = visti[0].testo.toStdString();
    EXPECT_NE(testo.find("6 colonne copiate"), std::string::npos) << testo;
    EXPECT_EQ(visti[0].testo, qs(leggiMessaggio(32542, 6, 4))) << "the whole text";
    EXPECT_EQ(visti[0].genitore, &d);
    EXPECT_EQ(visti[0].transitorio, d.windowHandle());
    EXPECT_TRUE(visti[0].inPrimoPiano);
    EXPECT_TRUE(visti[0].schermo.contains(visti[0].cornice));
    EXPECT_TRUE(QTest::qWaitFor([&d] { return d.isActiveWindow(); }, 3000));
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(g->cella(c, 2).isEmpty()) << c;
    d.reject();
}

TEST(TDlgSollec2, TypedValuesLandInInternalUnits) {
    struct Caso {
        int tecniche, inT;
        const char* testo;
        double atteso;  // kg or kg*m
    };
    const Caso casi[] = {
        {1, 1, "2", 2000.0},                       // 2 t = 2000 kg
        {1, 1, "1.234", 1234.0},                   // more decimals than shown are kept
        {1, 0, "2", 2.0},                          // kg as typed
        {0, 1, "9.81", 9.81 * kKgPerN * kKgPerT},  // kN -> t by the exact factor, then kg
        {0, 0, "981", 981 * kKgPerN},              // N -> kg, about 100
    };
    for (const Caso& c : casi) {
        Unita u(c.tecniche, c.inT);
        Prova p;
        auto dlg = p.quattro();
        GrigliaStringhe* g = dlg->Griglia[0];
        scrivi(g, 1, 1, c.testo);
        scrivi(g, 2, 1, c.testo);  // Mx: stored with the opposite sign
        scrivi(g, 6, 1, QString("-") + c.testo);
        dlg->ButtonOk->click();
        EXPECT_EQ(dlg->result(), 1);
        ASSERT_EQ(p.slu.numComb, 1) << c.testo;
        EXPECT_DOUBLE_EQ(p.slu.n[0], c.atteso) << c.testo;
        EXPECT_DOUBLE_EQ(p.slu.mx[0], -c.atteso) << c.testo;
        EXPECT_DOUBLE_EQ(p.slu.mt[0], -c.atteso) << c.testo;
        EXPECT_EQ(p.prog.modificato, 1);
    }
    // Round figures: 9.81 kN is 1 t within the exact factor.
    EXPECT_NEAR(9.81 * kKgPerN * kKgPerT, 1000.0, 1e-9);
}

// A cell that holds no number is refused naming the combination and the
// column it stands in, as the grid's heading names it, in every column.
TEST(TDlgSollec2, ANonNumberIsRefusedNamingItsColumn) {
    Unita u(1, 1);
    for (int colonna = 1; colonna <= 6; ++colonna) {
        Prova p;
        const auto nomi = nomiColonneAzioni(p.opzioni.norma, p.opzioni.sollNote);
        const std::string nome = nomi[static_cast<std::size_t>(colonna - 1)];
        SCOPED_TRACE(nome);
        auto dlg = p.quattro();
        scrivi(dlg->Griglia[0], 1, 2, "5");
        scrivi(dlg->Griglia[0], colonna, 2, "abc");
        dlg->ButtonOk->click();
        EXPECT_NE(dlg->result(), 1);
        ASSERT_EQ(p.r.boxes.size(), 1u);
        EXPECT_EQ(p.r.boxes[0].chiave, 29420);
        EXPECT_EQ(p.r.boxes[0].testo, "La combinazione 2 contiene nella colonna " + nome +
                                          " un valore non numerico (\"abc\"): correggerlo o eliminarlo.");
        EXPECT_EQ(p.slu.numComb, 0);
    }
}

// A typed cell is read as the numeric fields read a number: a doubled sign
// is a typo, refused with the row named, never a sign for the action.
TEST(TDlgSollec2, ATypoInTheSignIsRefusedNotReadAsASign) {
    Unita u(1, 1);
    for (const char* testo : {"+-8", "++8", "-+8", "8-", "1.2.3"}) {
        Prova p;
        auto dlg = p.quattro();
        scrivi(dlg->Griglia[0], 1, 1, testo);
        dlg->ButtonOk->click();
        EXPECT_NE(dlg->result(), 1) << testo;
        EXPECT_TRUE(p.r.mostrata(29420)) << testo;
        EXPECT_EQ(p.slu.numComb, 0) << testo;
    }
    Prova p;
    auto dlg = p.quattro();
    scrivi(dlg->Griglia[0], 1, 1, "+8");
    dlg->ButtonOk->click();
    ASSERT_EQ(p.slu.numComb, 1);
    EXPECT_DOUBLE_EQ(p.slu.n[0], 8000.0);
}

// OK by its accelerator leaves the focus in the cell being edited: its text still counts.
TEST(TDlgSollec2, OkTakesTheCellBeingEdited) {
    Unita u(1, 1);
    Prova p;
    auto dlg = p.ta();
    dlg->show();
    GrigliaStringhe* g = dlg->Griglia[0];
    QTest::keyClick(g, '4');  // typed into the grid: the first combination's N opens for editing
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, ".5");
    EXPECT_EQ(editor->text(), "4.5");
    dlg->ButtonOkClick();
    EXPECT_EQ(dlg->result(), 1);
    ASSERT_EQ(p.slu.numComb, 1);
    EXPECT_DOUBLE_EQ(p.slu.n[0], 4500.0);
}

TEST(TDlgSollec2, StoredMxOfHundredShowsMinusHundredAndReadsBack) {
    Unita u(1, 0);
    Prova p;
    aggiungiCombinazione(p.slu, 0, 100, 0);
    auto dlg = p.ta();
    EXPECT_EQ(dlg->Griglia[0]->cella(2, 1), "-100");
    scrivi(dlg->Griglia[0], 2, 1, "-100.0");  // retyped
    dlg->ButtonOk->click();
    EXPECT_DOUBLE_EQ(p.slu.mx[0], 100.0);
    EXPECT_EQ(p.prog.modificato, 0);
}

// Values finer than the cells show survive an OK without edits (a reread of
// the rounded text would change them and mark the job modified).
TEST(TDlgSollec2, UnchangedOkKeepsEveryValueAndDoesNotMarkTheJob) {
    const int unita[][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (const auto& un : unita) {
        Unita u(un[0], un[1]);
        Prova p;
        aggiungiCombinazione(p.slu, 1234.567, -0.3, 7.77, 1.5, -2.25, 0.001);
        aggiungiCombinazione(p.slu, 0, 0, 0, 0, 0, 0.4);
        aggiungiCombinazione(p.rare, 999.9, 1.01, 0);
        DatiSoll prima(nullptr, 1, 1);
        prima.copia(p.slu);
        auto dlg = p.quattro();
        dlg->ButtonOk->click();
        EXPECT_EQ(dlg->result(), 1);
        EXPECT_EQ(p.prog.modificato, 0);
        copiaUguale(p.slu, prima);
        EXPECT_EQ(p.rare.n[0], 999.9);
        EXPECT_EQ(p.rare.numComb, 1);
    }
}

TEST(TDlgSollec2, CancelTouchesNothing) {
    Prova p;
    aggiungiCombinazione(p.slu, 1000, 0, 0);
    for (int viaEsc = 0; viaEsc < 2; ++viaEsc) {
        auto dlg = p.quattro();
        scrivi(dlg->Griglia[0], 1, 1, "5");
        scrivi(dlg->Griglia[1], 1, 1, "5");
        dlg->Griglia[0]->impostaNumRighe(3);
        if (viaEsc)
            dlg->reject();
        else
            dlg->ButtonCancel->click();
        EXPECT_EQ(dlg->result(), 2);
    }
    EXPECT_EQ(p.slu.numComb, 1);
    EXPECT_EQ(p.slu.n[0], 1000.0);
    EXPECT_EQ(p.rare.numComb, 0);
    EXPECT_EQ(p.prog.modificato, 0);
}

TEST(TDlgSollec2, EmptyRowsDropOutAndLaterRowsMoveUp) {
    Unita u(1, 1);
    Prova p;
    auto dlg = p.quattro();
    scrivi(dlg->Griglia[0], 1, 1, "1");
    scrivi(dlg->Griglia[0], 1, 3, "3");
    scrivi(dlg->Griglia[0], 6, 5, "0.5");      // only Mt: a combination in the ultimate set
    scrivi(dlg->Griglia[1], 6, 1, "0.5");      // not read in a serviceability set
    scrivi(dlg->Griglia[1], 1, 2, "abc ");     // nor checked
    dlg->Griglia[1]->impostaCella(4, 2, "x");  // unread column: ignored
    dlg->Griglia[1]->impostaCella(1, 2, "0");
    dlg->ButtonOk->click();
    EXPECT_EQ(dlg->result(), 1);
    ASSERT_EQ(p.slu.numComb, 3);
    EXPECT_EQ(p.slu.n[0], 1000.0);
    EXPECT_EQ(p.slu.n[1], 3000.0);
    EXPECT_EQ(p.slu.mt[2], 500.0);
    EXPECT_EQ(p.rare.numComb, 0);
}

TEST(TDlgSollec2, ChangingOnlyTheFrequentSetLeavesTheOthers) {
    Unita u(1, 1);
    Prova p;
    aggiungiCombinazione(p.slu, 10, 20, 30, 40, 50, 60);
    aggiungiCombinazione(p.rare, 11, 0, 0);
    aggiungiCombinazione(p.qPerm, 12, 0, 0);
    auto dlg = p.quattro();
    scrivi(dlg->Griglia[2], 3, 1, "0.25");
    dlg->ButtonOk->click();
    EXPECT_EQ(p.prog.modificato, 1);
    ASSERT_EQ(p.freq.numComb, 1);
    EXPECT_DOUBLE_EQ(p.freq.my[0], 250.0);
    EXPECT_EQ(p.slu.numComb, 1);
    EXPECT_EQ(p.slu.mt[0], 60.0);
    EXPECT_EQ(p.rare.n[0], 11.0);
    EXPECT_EQ(p.qPerm.n[0], 12.0);
}

TEST(TDlgSollec2, TextThatIsNotANumberIsRefused) {
    Unita u(1, 1);
    const char* casi[] = {"12,5", "abc", "1.5t", "--1"};
    for (const char* testo : casi) {
        Prova p;
        aggiungiCombinazione(p.rare, 700, 0, 0);
        auto dlg = p.quattro();
        scrivi(dlg->Griglia[1], 2, 3, testo);
        dlg->ButtonOk->click();
        EXPECT_EQ(dlg->result(), 0) << testo;  // still open
        ASSERT_TRUE(p.r.mostrata(kChiaveNonNumerico)) << testo;
        EXPECT_NE(p.r.boxes.back().testo.find(testo), std::string::npos);
        EXPECT_NE(p.r.boxes.back().testo.find(" 3 "), std::string::npos);
        EXPECT_EQ(dlg->PageControl1->currentIndex(), 1);
        EXPECT_EQ(dlg->Griglia[1]->currentRow(), 2);
        EXPECT_EQ(dlg->Griglia[1]->currentColumn(), 2);
        EXPECT_EQ(p.rare.numComb, 1);
        EXPECT_EQ(p.prog.modificato, 0);
        // Corrected, the OK goes through.
        scrivi(dlg->Griglia[1], 2, 3, " 12.5 ");
        dlg->ButtonOk->click();
        EXPECT_EQ(dlg->result(), 1);
        ASSERT_EQ(p.rare.numComb, 2);
        EXPECT_DOUBLE_EQ(p.rare.mx[1], -12500.0);
    }
}

// A value beyond what the calculation takes (1e9 kg, 1e9 kg*m) is refused
// with the limits in the units the grid is typed in.
TEST(TDlgSollec2, TheLimitOfTheLoadsIsSaidInTheGridUnits) {
    struct Caso {
        int tecniche, inT;
        const char* troppo;
        const char* limite;  // 1e9 kg x 9.81 = 9.81e9 N
    };
    const Caso casi[] = {
        {1, 0, "2e9", "forze al massimo 10^9 Kg e momenti al massimo 10^9 Kg x m"},
        {1, 1, "2e6", "forze al massimo 10^6 Ton e momenti al massimo 10^6 Ton x m"},
        {0, 0, "1e10", "forze al massimo 9.81 x 10^9 N e momenti al massimo 9.81 x 10^9 N x m"},
        {0, 1, "1e7", "forze al massimo 9.81 x 10^6 kN e momenti al massimo 9.81 x 10^6 kN x m"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.limite);
        Unita u(c.tecniche, c.inT);
        Prova p;
        auto dlg = p.quattro();
        scrivi(dlg->Griglia[0], 1, 1, c.troppo);
        dlg->ButtonOk->click();
        EXPECT_EQ(dlg->result(), 0);
        ASSERT_TRUE(p.r.mostrata(31687));
        EXPECT_NE(p.r.boxes.back().testo.find(c.limite), std::string::npos) << p.r.boxes.back().testo;
        EXPECT_EQ(p.slu.numComb, 0);
    }
}

// A stored value beyond the bound (a job of an older version, an import
// that took it) is refused on OK as a typed one is, naming the combination
// and the column as the grid heads it (centroidal axes: Tyg); before, a cell
// holding a stored value skipped the check and
// 1e10 went into the job on OK without a word.
TEST(TDlgSollec2, AStoredValueBeyondTheBoundIsRefusedNamingCombinationAndColumn) {
    Unita u(1, 0);
    Prova p;
    aggiungiCombinazione(p.slu, 1000, 0, 0);
    aggiungiCombinazione(p.slu, 1000, 0, 0, 0, 1e10);
    aggiungiCombinazione(p.rare, 1000, -2e9, 0);
    auto dlg = p.quattro();
    dlg->ButtonOk->click();
    EXPECT_EQ(dlg->result(), 0);
    ASSERT_EQ(p.r.boxes.size(), 1u);
    EXPECT_EQ(p.r.boxes[0].chiave, 31687);
    EXPECT_EQ(p.r.boxes[0].testo,
              "La combinazione 2 contiene nella colonna Tyg un valore (\"10000000000\") che il calcolo non accetta "
              "(forze al massimo 10^9 Kg e momenti al massimo 10^9 Kg x m in valore assoluto): correggerlo.");
    EXPECT_EQ(dlg->Griglia[0]->currentRow(), 1);  // the cell to mend is current
    EXPECT_EQ(dlg->Griglia[0]->currentColumn(), 5);
    EXPECT_EQ(p.slu.ty[1], 1e10);  // the job as it was
    EXPECT_EQ(p.prog.modificato, 0);
    scrivi(dlg->Griglia[0], 5, 2, "1e9");
    p.r.boxes.clear();
    dlg->ButtonOk->click();
    EXPECT_EQ(dlg->result(), 0);
    ASSERT_EQ(p.r.boxes.size(), 1u);
    EXPECT_NE(p.r.boxes[0].testo.find("La combinazione 1 contiene nella colonna Mxg un valore (\"2000000000\")"),
              std::string::npos)
        << p.r.boxes[0].testo;
    scrivi(dlg->Griglia[1], 2, 1, "-1e9");
    p.r.boxes.clear();
    dlg->ButtonOk->click();
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_TRUE(p.r.boxes.empty());
    EXPECT_EQ(p.slu.ty[1], 1e9);
    EXPECT_EQ(p.rare.mx[0], 1e9);
}

TEST(TDlgSollec2, HoldsFiveThousandCombinationsAndRefusesMore) {
    Unita u(1, 0);
    Prova p;
    auto dlg = p.ta();
    GrigliaStringhe* g = dlg->Griglia[0];
    g->impostaNumRighe(kMaxCombinazioni + 3);
    for (int r = 1; r <= kMaxCombinazioni + 1; ++r) g->impostaCella(1, r, QString::number(r));
    dlg->ButtonOk->click();
    EXPECT_EQ(dlg->result(), 0);
    EXPECT_TRUE(p.r.mostrata(kChiaveTroppe));
    EXPECT_EQ(p.slu.numComb, 0);

    g->impostaCella(1, kMaxCombinazioni + 1, "");
    dlg->ButtonOk->click();
    EXPECT_EQ(dlg->result(), 1);
    ASSERT_EQ(p.slu.numComb, kMaxCombinazioni);
    EXPECT_EQ(p.slu.n[kMaxCombinazioni - 1], 5000.0);
}

TEST(TDlgSollec2, DeletingSelectedRowsAfterTheQuestion) {
    Unita u(1, 0);
    Prova p;
    for (int i = 1; i <= 4; ++i) aggiungiCombinazione(p.slu, i, 0, 0);
    auto dlg = p.quattro();
    GrigliaStringhe* g = dlg->Griglia[0];
    g->item(0, 2)->setSelected(true);  // row 1
    g->item(2, 1)->setSelected(true);  // row 3
    g->item(3, 0)->setSelected(true);  // row 4, number column only: kept
    p.r.risposte = {Id::No};
    dlg->ButtonElSingClick();
    EXPECT_TRUE(p.r.mostrata(20130));
    EXPECT_EQ(g->numRighe(), 25);
    dlg->ButtonElSingClick();  // default answer Yes
    EXPECT_EQ(g->numRighe(), 23);
    EXPECT_EQ(g->cella(1, 1), "2");
    EXPECT_EQ(g->cella(1, 2), "4");
    EXPECT_EQ(g->item(1, 0)->text(), "2");
    EXPECT_EQ(g->item(21, 0)->text(), "22");
    EXPECT_EQ(dlg->copia(0)->numComb, 4);  // the working set waits for OK
    dlg->ButtonOk->click();
    ASSERT_EQ(p.slu.numComb, 2);
    EXPECT_EQ(p.slu.n[0], 2.0);
    EXPECT_EQ(p.slu.n[1], 4.0);
}

TEST(TDlgSollec2, DeletingAllInAllowableStressesAsksYesNo) {
    Unita u(1, 0);
    Prova p;
    aggiungiCombinazione(p.slu, 5, 0, 0);
    auto dlg = p.ta();
    p.r.risposte = {Id::No};
    dlg->ButtonElTutClick();
    ASSERT_TRUE(p.r.mostrata(20508));
    EXPECT_EQ(p.r.boxes.back().titolo, "Conferma");
    EXPECT_EQ(p.r.boxes.back().flags, Mb::YesNo | Mb::IconExclamation | Mb::DefButton2);  // No by default
    EXPECT_EQ(dlg->Griglia[0]->cella(1, 1), "5");
    dlg->ButtonElTutClick();
    EXPECT_TRUE(dlg->Griglia[0]->cella(1, 1).isEmpty());
    EXPECT_EQ(dlg->Griglia[0]->numRighe(), 21);
    dlg->ButtonOk->click();
    EXPECT_EQ(p.slu.numComb, 0);
    EXPECT_EQ(p.prog.modificato, 1);
}

// Answers the choice of the sets to clear that the next modal loop opens.
void rispondiEliminaTutte(int voce, bool ok, QString* testoVoce0) {
    nelModale([=] {
        auto* d = dynamic_cast<TDlgSelezEliminaTut*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Elimina combinazioni");
        EXPECT_EQ(d->RadioGroup1->indice(), 0);
        EXPECT_TRUE(d->ButtonHelp->isHidden());
        *testoVoce0 = d->RadioGroup1->voce(0)->text();
        d->RadioGroup1->impostaIndice(voce);
        (ok ? d->ButtonOk : d->ButtonCancel)->click();
    });
}

TEST(TDlgSollec2, DeletingAllChoosesTheCurrentSetOrEverySet) {
    Unita u(1, 0);
    Prova p;
    for (DatiSoll* s : {&p.slu, &p.rare, &p.freq, &p.qPerm}) aggiungiCombinazione(*s, 5, 0, 0);
    auto dlg = p.quattro();
    QString voce0;
    dlg->PageControl1->setCurrentIndex(2);
    rispondiEliminaTutte(0, false, &voce0);
    dlg->ButtonElTutClick();
    EXPECT_EQ(voce0, "Elimina tutte le combinazioni S.l.e. frequenti");
    EXPECT_EQ(dlg->Griglia[2]->cella(1, 1), "5");

    rispondiEliminaTutte(0, true, &voce0);
    dlg->ButtonElTutClick();
    EXPECT_TRUE(dlg->Griglia[2]->cella(1, 1).isEmpty());
    EXPECT_EQ(dlg->Griglia[1]->cella(1, 1), "5");

    dlg->PageControl1->setCurrentIndex(0);
    rispondiEliminaTutte(1, true, &voce0);
    dlg->ButtonElTutClick();
    EXPECT_EQ(voce0, "Elimina tutte le combinazioni Stati limite ultimi");
    for (GrigliaStringhe* g : dlg->Griglia) EXPECT_TRUE(g->cella(1, 1).isEmpty());
    dlg->ButtonOk->click();
    for (DatiSoll* s : {&p.slu, &p.rare, &p.freq, &p.qPerm}) EXPECT_EQ(s->numComb, 0);
}

TEST(TDlgSollec2, HelpHasItsContext) {
    Prova p;
    auto dlg = p.quattro();
    EXPECT_TRUE(dlg->ButtonCalcAutoACI->isHidden());
    dlg->ButtonHelp->click();
    EXPECT_EQ(p.prog.contesti, std::vector<int>{104});
}

// Enter confirms the cell being typed and presses no button: never "Elimina
// selezionate", which at the next Enter would have deleted the rows.
TEST(TDlgSollec2, EnterInACellPressesNoButton) {
    Unita u(1, 0);
    Prova p;
    for (int i = 1; i <= 3; ++i) aggiungiCombinazione(p.slu, i, 0, 0);
    auto dlg = p.quattro();
    dlg->show();
    QApplication::processEvents();
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->text().toStdString();
    }
    // The user types a value in a cell and presses Enter, then Enter again.
    ASSERT_TRUE(attivaFinestra(*dlg));
    GrigliaStringhe* g = dlg->Griglia[0];
    const QRect cella = g->visualItemRect(g->item(0, 3));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    for (int volta = 0; volta < 3; ++volta) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_FALSE(p.r.mostrata(20130));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(g->cella(1, 1), "1");
    EXPECT_EQ(g->cella(3, 1), "7");
    EXPECT_EQ(g->cella(1, 3), "3");
    dlg->ButtonOk->click();
    EXPECT_EQ(p.slu.numComb, 3);
}

// Every column of every grid that takes typing has its heading: the
// serviceability sets show N, Mx and My only.
TEST(TDlgSollec2, NoColumnWithoutAHeading) {
    Prova p;
    auto dlg = p.quattro();
    dlg->show();
    QApplication::processEvents();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        GrigliaStringhe* g = dlg->Griglia[static_cast<std::size_t>(k)];
        int visibili = 0;
        for (int c = 1; c < g->columnCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            ++visibili;
            EXPECT_FALSE(GrigliaStringhe::senzaMarcatura(g->cella(c, 0)).isEmpty()) << c;
        }
        EXPECT_EQ(visibili, k == 0 ? 6 : 3);
    }
}

TEST(TDlgSollec2, KeepsItsWindowPlace) {
    Prova p;
    {
        auto dlg = p.quattro();
        dlg->setGeometry(40, 50, 640, 420);
    }
    auto dlg = p.quattro();
    EXPECT_EQ(dlg->width(), 640);
    EXPECT_EQ(dlg->height(), 420);
}

// The main window opens the editor on the sets its method edits.
TEST(TDlgSollec2, MainWindowOpensItOnTheSetsOfTheMethod) {
    struct Caso {
        int metodo, ed;
        int pagine;
    };
    const Caso casi[] = {{1, 0, 4}, {0, 0, 1}, {1, 1, 1}};
    const int metodoPrima = metodoCalcolo;
    const int edizionePrima = edizione;
    TestCartella t;
    for (const Caso& c : casi) {
        RisponditoreTest r;
        TQuarvo2 w;
        metodoCalcolo = c.metodo;
        edizione = c.ed;
        int pagine = 0;
        QString scheda;
        nelModale([&] {
            auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            for (int k = 0; k < 4; ++k) pagine += d->PageControl1->isTabVisible(k) ? 1 : 0;
            scheda = d->PageControl1->tabText(0);
            scrivi(d->Griglia[0], 1, 1, "3");
            d->ButtonOk->click();
        });
        w.modificato = 0;
        EXPECT_EQ(w.apriEditore(Quarvo2Base::EditoreDati::Sollecitazioni), 1);
        EXPECT_EQ(pagine, c.pagine);
        EXPECT_EQ(scheda, c.metodo ? "Stati limite ultimi" : "Combinazioni Tensioni Ammissibili");
        EXPECT_EQ(w.sollSlu->numComb, 1);
        EXPECT_EQ(w.modificato, 1);
    }
    metodoCalcolo = metodoPrima;
    edizione = edizionePrima;
}

}  // namespace

namespace {

// A stored combination without actions (N, Mx, My nil, from an older file or
// an import) is what the user left: an unchanged OK keeps it and does not
// mark the job; cleared by the user, it goes as an empty row does.
TEST(TDlgSollec2, AStoredCombinationWithoutActionsSurvivesAnUnchangedOk) {
    const int unita[][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (const auto& un : unita) {
        Unita u(un[0], un[1]);
        Prova p;
        aggiungiCombinazione(p.slu, 1234.567, -0.3, 7.77);
        aggiungiCombinazione(p.slu, 0, 0, 0);
        aggiungiCombinazione(p.slu, 500, 0, 0);
        aggiungiCombinazione(p.rare, 0, 0, 0);
        auto dlg = p.quattro();
        dlg->ButtonOk->click();
        EXPECT_EQ(dlg->result(), 1);
        EXPECT_EQ(p.prog.modificato, 0);
        EXPECT_EQ(p.slu.numComb, 3);
        EXPECT_EQ(p.rare.numComb, 1);
    }
    Prova p;
    aggiungiCombinazione(p.slu, 1000, 0, 0);
    aggiungiCombinazione(p.slu, 0, 0, 0);
    auto dlg = p.quattro();
    for (int c = 1; c <= 3; ++c) scrivi(dlg->Griglia[0], c, 2, "");
    dlg->ButtonOk->click();
    EXPECT_EQ(p.slu.numComb, 1);
    EXPECT_EQ(p.prog.modificato, 1);
}

}  // namespace

namespace {

// A combination as the grid shows it (N, Mx as typed, My, Tx, Ty, Mt).
using Riga = std::array<double, 6>;

// The keys of the keyboard on the window: Qt gives each to what has the
// focus there, as it does with the keys of the X server.
void batti(QWidget& finestra, const char* testo) {
    for (const char* c = testo; *c != '\0'; ++c) QTest::keyClick(finestra.windowHandle(), *c);
}
void premi(QWidget& finestra, Qt::Key tasto, Qt::KeyboardModifiers con = Qt::NoModifier) {
    QTest::keyClick(finestra.windowHandle(), tasto, con);
}

// Opens the loads editor from the main window, as the Data command does,
// runs the user's keys in it once it has the keyboard and presses OK with
// the mouse; the sets in the job afterwards.
void apriEBatti(TQuarvo2& w, const std::function<void(TDlgSollec2&)>& utente) {
    bool aperto = false;
    nelModale([&] {
        auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aperto = true;
        EXPECT_TRUE(attivaFinestra(*d));
        utente(*d);
        QTest::mouseClick(d->ButtonOk, Qt::LeftButton);
        if (d->isVisible()) d->reject();
    });
    EXPECT_EQ(w.apriEditore(Quarvo2Base::EditoreDati::Sollecitazioni), 1);
    EXPECT_TRUE(aperto);
}

void combinazioniUguali(const DatiSoll& s, const std::vector<Riga>& attese) {
    ASSERT_EQ(s.numComb, static_cast<int>(attese.size()));
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE("combination " + std::to_string(i + 1));
        const Riga& a = attese[i];
        EXPECT_DOUBLE_EQ(s.n[i], a[0]);
        EXPECT_DOUBLE_EQ(s.mx[i], -a[1]);  // the grid shows Mx with the other sign
        EXPECT_DOUBLE_EQ(s.my[i], a[2]);
        EXPECT_DOUBLE_EQ(s.tx[i], a[3]);
        EXPECT_DOUBLE_EQ(s.ty[i], a[4]);
        EXPECT_DOUBLE_EQ(s.mt[i], a[5]);
    }
}

// The main window of a new job with the limit-states method (the four
// sets), loads in kg.
struct Principale {
    Unita unita{1, 0};
    Ripristina<int> metodo{metodoCalcolo, 1};
    Ripristina<int> ed{edizione, 0};
    TestCartella t;
    RisponditoreTest r;
    TQuarvo2 w;
};

// The grid just opened takes what is typed on the first combination's N;
// Tab goes from value to value and passes the rows' numbers (the last value
// of a row is followed by the next row's N, Shift+Tab goes back); a number
// typed on a row's number moves nowhere. Nothing sets a cell or the focus:
// the keys go where the window puts them.
TEST(TDlgSollec2, TheKeysTypedIntoTheGridJustOpenedLandInTheirCells) {
    RICHIEDI_GESTORE_FINESTRE();
    struct Caso {
        const char* nome;
        std::function<void(TDlgSollec2&)> tasti;
        std::vector<Riga> attese;
    };
    const Caso casi[] = {
        {"N, Mx, My and Return",
         [](TDlgSollec2& d) {
             batti(d, "250000");
             premi(d, Qt::Key_Tab);
             batti(d, "80000");
             premi(d, Qt::Key_Tab);
             batti(d, "0");
             premi(d, Qt::Key_Return);
         },
         {{250000, 80000, 0, 0, 0, 0}}},
        {"Tab past the row's last value and back",
         [](TDlgSollec2& d) {
             batti(d, "1");
             for (int i = 0; i < 6; ++i) premi(d, Qt::Key_Tab);
             batti(d, "2");
             premi(d, Qt::Key_Backtab, Qt::ShiftModifier);
             batti(d, "6");
             premi(d, Qt::Key_Return);
         },
         {{1, 0, 0, 0, 0, 6}, {2, 0, 0, 0, 0, 0}}},
        {"a number typed on a row's number",
         [](TDlgSollec2& d) {
             GrigliaStringhe* g = d.Griglia[0];
             const QRect numero = g->visualRect(g->model()->index(1, 0));  // row 2's number
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, numero.center());
             batti(d, "3");
             premi(d, Qt::Key_Tab);
             batti(d, "4");
             premi(d, Qt::Key_Return);
             EXPECT_EQ(g->cella(1, 2), "4") << "row 2's N";
             EXPECT_TRUE(g->cella(1, 3).isEmpty()) << "row 3's N";
         },
         {{4, 0, 0, 0, 0, 0}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Principale p;
        apriEBatti(p.w, c.tasti);
        combinazioniUguali(*p.w.sollSlu, c.attese);
    }
}

// Shift+Space on the current row, Ctrl+C, two rows down and Ctrl+V there.
void copiaLaRigaDueSotto(TDlgSollec2& d) {
    premi(d, Qt::Key_Space, Qt::ShiftModifier);
    premi(d, Qt::Key_C, Qt::ControlModifier);
    premi(d, Qt::Key_Down);
    premi(d, Qt::Key_Down);
    premi(d, Qt::Key_V, Qt::ControlModifier);
}

// A whole row is selected from the keyboard alone (Shift+Space, also in a
// cell being typed; Shift+Down beforehand takes the row below too), copied
// with Ctrl+C and pasted whole with Ctrl+V on another row: nothing is
// clicked and no cell is set by the test.
TEST(TDlgSollec2, WholeRowsAreCopiedAndPastedFromTheKeyboard) {
    RICHIEDI_GESTORE_FINESTRE();
    struct Caso {
        const char* nome;
        std::function<void(TDlgSollec2&)> tasti;
        const char* appunti;
        std::vector<Riga> attese;
    };
    const Caso casi[] = {
        {"one row, from the grid", copiaLaRigaDueSotto,
         "100\t200\t300\t400\t500\t600",
         {{100, 200, 300, 400, 500, 600}, {1, 2, 3, 4, 5, 6}, {100, 200, 300, 400, 500, 600}}},
        {"two rows",
         [](TDlgSollec2& d) {
             premi(d, Qt::Key_Down, Qt::ShiftModifier);
             premi(d, Qt::Key_Space, Qt::ShiftModifier);
             premi(d, Qt::Key_C, Qt::ControlModifier);
             premi(d, Qt::Key_Down);
             premi(d, Qt::Key_V, Qt::ControlModifier);
         },
         "100\t200\t300\t400\t500\t600\n1\t2\t3\t4\t5\t6",
         {{100, 200, 300, 400, 500, 600}, {1, 2, 3, 4, 5, 6}, {100, 200, 300, 400, 500, 600},
          {1, 2, 3, 4, 5, 6}}},
        {"from a cell being typed",
         [](TDlgSollec2& d) {
             batti(d, "7");
             copiaLaRigaDueSotto(d);
         },
         "7\t200\t300\t400\t500\t600",
         {{7, 200, 300, 400, 500, 600}, {1, 2, 3, 4, 5, 6}, {7, 200, 300, 400, 500, 600}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Principale p;
        aggiungiCombinazione(*p.w.sollSlu, 100, -200, 300, 400, 500, 600);
        aggiungiCombinazione(*p.w.sollSlu, 1, -2, 3, 4, 5, 6);
        QGuiApplication::clipboard()->clear();
        apriEBatti(p.w, [&](TDlgSollec2& d) {
            c.tasti(d);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.appunti);
        });
        combinazioniUguali(*p.w.sollSlu, c.attese);
    }
}

}  // namespace
