#include <gtest/gtest.h>

#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "materials/gui/TDlgMatCaSlTa.h"
#include "materials/gui/TDlgNomeDescElem.h"
#include "platform/gui/GrigliaStringhe.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Runs `azione` on the modal dialog once its loop has started.
void sulDialogoModale(std::function<void(QWidget*)> azione) {
    nelModale([azione] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        azione(w);
    });
}

struct MetodoProva {
    int prima = metodoCalcolo;
    ~MetodoProva() { metodoCalcolo = prima; }
};

class FinestreMaterialeTest : public ProvaMateriali {
  protected:
    Materiale& nuovo(int codice) {
        frame.codice = codice;
        Materiale* m = aggiungi("M" + std::to_string(materiali.numeroElementi));
        m->valoriDaNormativa();
        frame.modificato = 0;
        return *m;
    }
    MetodoProva metodo;
};

TEST_F(FinestreMaterialeTest, TheNtcWindowListsTheClassesOfItsCodeAndOpensOnTheFirstPage) {
    metodoCalcolo = 0;
    Materiale& m = nuovo(kNormaNTC2018);
    TDlgMatCaSlTa_NTC2008 d(nullptr, true, kNormaNTC2018, &m);
    ASSERT_NE(d.ComboBoxClaCls, nullptr);
    EXPECT_EQ(d.ComboBoxClaCls->count(), 12);
    EXPECT_EQ(d.ComboBoxClaCls->currentText(), "C25/30");
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);
    EXPECT_EQ(d.windowTitle(), "Dati sui materiali");
    EXPECT_FALSE(d.ButtonInd->isHidden());
    EXPECT_TRUE(d.ButtonSalvaDef->isHidden());
    EXPECT_EQ(d.ComboBoxTipoAcciaioBarr->currentText(), "B450C");
    EXPECT_EQ(d.edit("EditRck")->text(), "300.00");
    EXPECT_NE(d.edit("EditFcm"), nullptr);

    // The general window opens on "Stati Limite" under allowable stresses,
    // on "Dati comuni" under limit states.
    Materiale& g = nuovo(kNormaDM96);
    {
        TDlgMatCaSlTa_TU t(nullptr, false, kNormaDM96, &g);
        EXPECT_EQ(t.PageControl1->currentIndex(), 1);
        EXPECT_EQ(t.ComboBoxClaCls, nullptr);
        EXPECT_EQ(t.edit("EditFcm"), nullptr);
        EXPECT_TRUE(t.ButtonInd->isHidden());
    }
    metodoCalcolo = 1;
    TDlgMatCaSlTa_TU t(nullptr, false, kNormaDM96, &g);
    EXPECT_EQ(t.PageControl1->currentIndex(), 0);
}

// The texts shown on the edit's line, left of it, in reading order, with
// the accelerator marks taken off; and the edit a label's accelerator focuses.
QString rigaDi(QWidget* edit, QLineEdit** compagno = nullptr) {
    QWidget* pagina = edit->parentWidget();
    const QRect e(edit->mapTo(pagina, QPoint(0, 0)), edit->size());
    std::vector<QLabel*> etichette;
    for (QLabel* l : pagina->findChildren<QLabel*>()) {
        const QRect g(l->mapTo(pagina, QPoint(0, 0)), l->size());
        if (l->isVisible() && g.right() < e.left() && g.center().y() >= e.top() && g.center().y() <= e.bottom())
            etichette.push_back(l);
    }
    std::sort(etichette.begin(), etichette.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList testi;
    for (QLabel* l : etichette) {
        testi << l->text().remove(QLatin1Char('&'));
        if (compagno && l->text().startsWith(QLatin1Char('&'))) *compagno = qobject_cast<QLineEdit*>(l->buddy());
    }
    return testi.join(QLatin1Char(' '));
}

// The material window of the code: the NTC one for the 2008 and 2018 codes.
std::unique_ptr<TDlgMatCaSlTa_TU> finestra(Materiale& m, int codice) {
    if (codice == kNormaNTC2018 || codice == kNormaNTC2008)
        return std::make_unique<TDlgMatCaSlTa_NTC2008>(nullptr, true, codice, &m);
    return std::make_unique<TDlgMatCaSlTa_TU>(nullptr, true, codice, &m);
}

// "Stati Limite" numbers the strains as the diagram's notes do: "8)" and
// "9)" in front of the concrete's εcu2 and εc2, "f)" in front of the steel's
// εsu, each focusing its edit; in both windows.
TEST_F(FinestreMaterialeTest, TheStrainsCarryTheirNumbersOnTheLimitStatesPage) {
    struct Caso {
        const char* edit;
        const char* atteso;
    } casi[] = {{"EditEpsCu", "8) \u03b5cu2 - Deformaz. massima per flessione semplice o composta (v.a.):"},
                {"EditEpsC0", "9) \u03b5c2 - Deformaz. massima per compressione semplice (val. ass.):"},
                {"EditEpsSu", "f) \u03b5su - Deformazione massima dell'armatura tesa (valore assoluto):"}};
    for (int codice : {kNormaNTC2018, kNormaDM96}) {
        SCOPED_TRACE(codice);
        std::unique_ptr<TDlgMatCaSlTa_TU> d = finestra(nuovo(codice), codice);
        d->show();
        d->PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.edit);
            QLineEdit* focalizzato = nullptr;
            EXPECT_EQ(rigaDi(d->edit(c.edit), &focalizzato).toStdString(),
                      QString::fromUtf8(c.atteso).toStdString());
            EXPECT_EQ(focalizzato, d->edit(c.edit));
        }
        d->close();
    }
}

// "Tensioni Ammissibili" numbers its stresses: Alt with the number or the
// letter in front of a symbol, pressed where the focus is, takes the focus to
// that stress's field; in both windows.
TEST_F(FinestreMaterialeTest, TheAllowableStressesAreReachedByTheirNumbers) {
    struct Caso {
        Qt::Key tasto;
        const char* edit;
        const char* inizio;
    } casi[] = {{Qt::Key_2, "EditTACls", "2) \u03c3c - Tensione ammissibile del calcestruzzo"},
                {Qt::Key_3, "EditTauC0", "3) \u03c4c0 - Tensione tangenziale ammissibile"},
                {Qt::Key_4, "EditTauC1", "4) \u03c4c1 - Tens. tang. amm."},
                {Qt::Key_5, "EditTAAcc", "5) \u03c3a - Tensione ammissibile dell'acciaio ("},
                {Qt::Key_6, "EditTASta", "6) \u03c3as - Tensione ammissibile dell'acciaio piegati"},
                {Qt::Key_B, "EditTauTorTA", "b) \u03c4Tor - Torsione limite"},
                {Qt::Key_1, "EditCoeN", "1) n - Coefficiente"}};
    for (int codice : {kNormaNTC2018, kNormaDM96}) {
        SCOPED_TRACE(codice);
        std::unique_ptr<TDlgMatCaSlTa_TU> d = finestra(nuovo(codice), codice);
        d->show();
        d->PageControl1->setCurrentIndex(2);
        ASSERT_TRUE(attivaFinestra(*d));
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.edit);
            EXPECT_EQ(rigaDi(d->edit(c.edit)).left(QString::fromUtf8(c.inizio).size()).toStdString(),
                      QString::fromUtf8(c.inizio).toStdString());
            d->ButtonOk->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), c.tasto, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), d->edit(c.edit));
        }
        d->close();
    }
}

// OK without changes copies nothing and leaves the job alone; a changed
// check box is copied back and marks it; the back button accepts as OK does.
TEST_F(FinestreMaterialeTest, AcceptingCopiesOnlyWhatChanged) {
    UnitaProva si(0);
    Materiale& m = nuovo(kNormaNTC2008);
    const ValoriMateriale prima = m;
    {
        TDlgMatCaSlTa_NTC2008 d(nullptr, true, kNormaNTC2008, &m);
        sulDialogoModale([](QWidget* w) { static_cast<TDlgMatCaSlTa_TU*>(w)->ButtonOk->click(); });
        EXPECT_EQ(d.exec(), 1);
    }
    EXPECT_TRUE(static_cast<const ValoriMateriale&>(m) == prima);
    EXPECT_EQ(frame.modificato, 0);

    TDlgMatCaSlTa_NTC2008 d(nullptr, true, kNormaNTC2008, &m);
    sulDialogoModale([](QWidget* w) {
        auto* d = static_cast<TDlgMatCaSlTa_TU*>(w);
        d->CheckBoxVerTensSempreParz->setChecked(false);
        d->ButtonInd->click();
    });
    EXPECT_EQ(d.exec(), 4);
    EXPECT_EQ(m.verTensSempreParz, 0);
    EXPECT_EQ(frame.modificato, 1);
}

// A typed value reaches the material in internal units; an invalid number
// keeps the window open on OK and is ignored by Cancel.
TEST_F(FinestreMaterialeTest, TypedValuesAreCheckedAndConverted) {
    UnitaProva si(0);
    Materiale& m = nuovo(kNormaDM96);
    TDlgMatCaSlTa_TU d(nullptr, true, kNormaDM96, &m);
    risponditore.rispostaPredefinita = Id::Yes;  // keep the entries that differ from the code
    int passo = 0;
    sulDialogoModale([&](QWidget* w) {
        auto* t = static_cast<TDlgMatCaSlTa_TU*>(w);
        t->edit("EditRck")->setText("1000");  // above 981 MPa
        t->ButtonOk->click();
        passo = 1;
        EXPECT_TRUE(t->isVisible());
        t->edit("EditRck")->setText("35");
        t->edit("EditCoeN")->setText("12.5");
        t->ButtonOk->click();
    });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(passo, 1);
    ASSERT_FALSE(risponditore.boxes.empty());
    EXPECT_NE(risponditore.boxes.front().testo.find("Rck"), std::string::npos) << risponditore.boxes.front().testo;
    EXPECT_NEAR(m.Rck, tensioneInterna(35.0), 1e-9);
    EXPECT_DOUBLE_EQ(m.coeN, 12.5);
    EXPECT_TRUE(risponditore.mostrata(11048));  // Rck no longer matches fck

    risponditore.boxes.clear();
    const ValoriMateriale prima = m;
    TDlgMatCaSlTa_TU c(nullptr, true, kNormaDM96, &m);
    sulDialogoModale([](QWidget* w) {
        auto* t = static_cast<TDlgMatCaSlTa_TU*>(w);
        t->edit("EditE")->setText("abc");
        t->ButtonCancel->click();
    });
    EXPECT_EQ(c.exec(), 2);
    EXPECT_TRUE(risponditore.boxes.empty());
    EXPECT_TRUE(static_cast<const ValoriMateriale&>(m) == prima);
}

// "Calcola da Normativa": the confirmation shows where it starts from; OK
// recomputes from the typed Rck, Cancel keeps what was typed.
TEST_F(FinestreMaterialeTest, RecomputeFromTheCodeAfterConfirmation) {
    Materiale& m = nuovo(kNormaDM96);
    TDlgMatCaSlTa_TU d(nullptr, false, kNormaDM96, &m);
    d.edit("EditRck")->setText("400.00");
    d.edit("EditFck")->setText("1.00");
    QString riga2;
    sulDialogoModale([&riga2](QWidget* w) {
        auto* c = dynamic_cast<TDlgCalcDaNorm*>(w);
        ASSERT_NE(c, nullptr);
        riga2 = c->Label2->text();
        c->ButtonCancel->click();
    });
    d.ButtonNormClick();
    EXPECT_TRUE(riga2.startsWith("Rck=400.00; Rcm=300.00; B450C;")) << riga2.toStdString();
    EXPECT_EQ(d.edit("EditFck")->text(), "1.00");

    sulDialogoModale([](QWidget* w) { static_cast<TDlgCalcDaNorm*>(w)->ButtonOk->click(); });
    d.ButtonNormClick();
    EXPECT_EQ(d.edit("EditFck")->text(), "332.00");  // 0.83 x 400
}

TEST_F(FinestreMaterialeTest, NameWindowRefusesInvalidNamesAndTakesTheDescription) {
    Materiale& m = nuovo(kNormaNTC2008);
    TDlgNomeDescElem d(nullptr, true, "", &m);
    EXPECT_EQ(d.ButtonOk->text(), "Ok e avanti >");
    EXPECT_TRUE(d.EditNome->isEnabled());
    sulDialogoModale([](QWidget* w) {
        auto* n = static_cast<TDlgNomeDescElem*>(w);
        n->EditNome->setText("C25\\30");
        n->ButtonOk->click();
        EXPECT_TRUE(n->isVisible());
        n->EditNome->setText("C30-37_B450C mio");  // a hyphen
        n->ButtonOk->click();
        EXPECT_TRUE(n->isVisible());
        // An accented letter of the code page is a letter of the name.
        n->EditNome->setText(QString::fromUtf8("C30/37_B450C perché"));
        n->EditDescr->setText("Pilastri");
        n->ButtonOk->click();
    });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_TRUE(risponditore.mostrata(10352));
    EXPECT_EQ(risponditore.boxes.size(), 2u);
    EXPECT_NE(risponditore.boxes.front().testo.find("_, / e spazio"), std::string::npos)
        << risponditore.boxes.front().testo;
    EXPECT_EQ(m.descrizione, "Pilastri");
    EXPECT_EQ(frame.modificato, 1);

    TDlgNomeDescElem fisso(nullptr, false, m.nome, &m);
    EXPECT_FALSE(fisso.EditNome->isEnabled());
}

// The name window opens with the keyboard in the name, or in the
// description when the name cannot change; never on a button.
TEST_F(FinestreMaterialeTest, NameWindowOpensInItsFirstField) {
    Materiale& m = nuovo(kNormaNTC2008);
    TDlgNomeDescElem nuovoNome(nullptr, true, "", &m);
    TDlgNomeDescElem fisso(nullptr, false, m.nome, &m);
    for (auto [d, atteso] : {std::pair{&nuovoNome, nuovoNome.EditNome}, std::pair{&fisso, fisso.EditDescr}}) {
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->focusWidget(), atteso) << (d->focusWidget() ? d->focusWidget()->metaObject()->className() : "nothing");
        d->reject();
    }
}

TEST_F(FinestreMaterialeTest, ArchiveWindowShowsTheGridAndHidesTheArchiveFileButtonsOnRequest) {
    materiali.creaMaterialeDefault();
    aggiungi("Beta");
    {
        TDlgArchiviNew d(&materiali, 1);
        EXPECT_EQ(d.windowTitle(), "Archivio Materiali");
        EXPECT_EQ(d.AdvStringGrid1->columnCount(), 12);
        EXPECT_EQ(d.AdvStringGrid1->numRighe(), 3);
        EXPECT_EQ(d.nomeRiga(1), "Beta");
        EXPECT_EQ(d.nomeRiga(2), "C25/30_B450C");
        // Headings: Symbol-font letters as Greek letters, units on a second line.
        EXPECT_EQ(d.AdvStringGrid1->horizontalHeaderItem(0)->text(), "Nome");
        EXPECT_EQ(d.AdvStringGrid1->horizontalHeaderItem(3)->text(), QString::fromUtf8("\u03bd"));
        EXPECT_EQ(d.AdvStringGrid1->horizontalHeaderItem(6)->text(), QString::fromUtf8("\u03b1\n(1/\u00b0C)"));
        EXPECT_EQ(d.AdvStringGrid1->horizontalHeaderItem(8)->text(), QString::fromUtf8("Rck\n(Kg/cm\u00b2)"));
        EXPECT_TRUE(d.ButtonApriArch->isHidden());
        EXPECT_TRUE(d.ButtonAnnullaModifiche->isHidden());
        EXPECT_TRUE(d.ButtonSelez->isHidden());
        EXPECT_TRUE(esisteFile(materiali.percorsoCopiaPrec()));
        // The row the grid frames at opening is the one selected.
        EXPECT_EQ(d.primaRigaSelezionata(), 1);
        EXPECT_EQ(d.nomiSelezionati(), std::vector<std::string>{"Beta"});
        d.AdvStringGrid1->setCurrentCell(1, 3);
        EXPECT_EQ(d.primaRigaSelezionata(), 2);
        EXPECT_EQ(d.nomiSelezionati(), std::vector<std::string>{"C25/30_B450C"});
    }
    EXPECT_FALSE(esisteFile(materiali.percorsoCopiaPrec()));
    TDlgArchiviNew d(&materiali, 0);
    EXPECT_FALSE(d.ButtonApriArch->isHidden());
    // Delete from the window: the default material stays.
    d.AdvStringGrid1->selectAll();
    risponditore.rispostaPredefinita = Id::Yes;
    d.ButtonElim->click();
    EXPECT_EQ(d.AdvStringGrid1->numRighe(), 2);
    EXPECT_EQ(d.nomeRiga(1), "C25/30_B450C");
    EXPECT_TRUE(risponditore.mostrata(10420));
}

}  // namespace

namespace {

// The help of every window of the materials opens at context 122.
struct FrameAiuto : FrameMateriali {
    void aiutoContesto(int contesto) override { aiuti.push_back(contesto); }
    std::vector<int> aiuti;
};

TEST(FinestreMaterialeAiuto, EveryWindowOpensTheHelpOfTheMaterials) {
    TestCartella cartella;
    RisponditoreTest risponditore;
    FrameAiuto frame;
    frame.cartellaLavoro = cartella.percorso();
    frame.cartellaLibreria = cartella.file("Library/");
    ArchivioMateriali materiali(&frame);
    materiali.creaMaterialeDefault();
    Materiale* m = materiali.cercaMateriale("C25/30_B450C");
    {
        TDlgArchiviNew a(&materiali, 0);
        a.ButtonHelp->click();
        QTest::keyClick(&a, Qt::Key_F1);
    }
    TDlgNomeDescElem n(nullptr, false, m->nome, m);
    n.ButtonHelp->click();
    TDlgMatCaSlTa_TU t(nullptr, true, kNormaDM96, m);
    t.ButtonHelp->click();
    TDlgMatCaSlTa_NTC2008 c(nullptr, true, kNormaNTC2008, m);
    QTest::keyClick(&c, Qt::Key_F1);
    EXPECT_EQ(frame.aiuti, (std::vector<int>{122, 122, 122, 122, 122}));
}

}  // namespace
