/*
 * Tests the modeless section-geometry editor inside a test main window, installing it as the
 * shared DlgInputDatiSez while each Prova lives. Tests open it through the Data toolbar command,
 * choose shapes through the combo box and commit field values with digita. They then check the
 * FormaSez outline, the shown fields, main-window state (menus, toolbars, redraw mode, log of
 * opened editors and help requests) and the message boxes that RisponditoreTest gathers.
 * sommaVerso checks an outline's orientation and coloreVicino checks the drawn pixels. OK, Cancel,
 * Undo, Save as defaults, the grid dialog, the processing window and data entry in succession are
 * each driven through the editor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <filesystem>
#include <string>

#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/NonDisponibile.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/TelaQt.h"
#include "frame/gui/FormeCondivise.h"
#include "model/DatiOpzioni.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/DialoghiInput.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "platform/gui/GestoreBarre.h"
#include "foundations/gui/Testo.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Answers queued for the yes/no question; the tests only compare against them and never read their
// meaning elsewhere.
constexpr int kSi = 6;
constexpr int kNo = 7;

// The main window with the real section editor as the shared one.
struct Prova {
    // w is declared before dlg, so the window exists when the editor is built with it as parent.
    Prova() : dlg(&w) {
        // The previous shared editor is saved so the destructor can restore it; otherwise the
        // global would keep pointing at this test's destroyed editor.
        precedente = DlgInputDatiSez;
        DlgInputDatiSez = &dlg;
        w.sezioneVera = true;
        w.avvia();
        // Boxes shown while the window started are dropped, so each test sees only its own
        // messages.
        r.boxes.clear();
    }
    ~Prova() { DlgInputDatiSez = precedente; }

    // Opens the editor through the Data command.
    void apri() {
        w.premi("ToolbuttonDatiForma");
        // Lets the events posted by the command run before the test checks the editor.
        QApplication::processEvents();
    }
    // Types a value into a field and commits it.
    void digita(int k, const char* testo) {
        QLineEdit* e = dlg.Edit[static_cast<std::size_t>(k)];
        // selectAll makes the typed text replace the current value.
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(testo));
        // A value is taken only when editing finishes, as ACommittedDimensionRegeneratesTheOutline
        // shows, so the signal is emitted here without waiting for the field to lose focus.
        emit e->editingFinished();
    }
    // Combo indexes start at 0 and shape types at 1, so type 1 is index 0.
    void scegliTipo(int tipo) { dlg.ComboBoxFor->setCurrentIndex(tipo - 1); }
    int campiVisibili() const {
        int n = 0;
        // isHidden reflects the field's own state, so the count is right whatever the parent's
        // visibility.
        for (QLineEdit* e : dlg.Edit) n += e->isHidden() ? 0 : 1;
        return n;
    }
    FormaSez& forma() { return *w.formaSez; }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    TDlgInputDatiSez dlg;
    TDlgInputDatiSez* precedente = nullptr;
};

// Twice the signed area as the outline's own check sums it: positive when clockwise.
double sommaVerso(const FormaSez& f) {
    double s = 0.0;
    // Only consecutive pairs are summed, with no term from the last vertex back to the first,
    // because outlines end by repeating their first vertex. For (0,0) (10,0) (0,10) (0,0) the
    // terms are 0, -100 and 0, and the result is -50.
    for (int i = 0; i + 1 < f.numVertici; ++i) {
        const auto& a = f.vertici[static_cast<std::size_t>(i)];
        const auto& b = f.vertici[static_cast<std::size_t>(i + 1)];
        s += b.x * a.y - a.x * b.y;
    }
    return s / 2.0;
}

TEST(TDlgInputDatiSez, OpensModelessInGraphicEditingWithTheJobsType) {
    Prova p;
    p.apri();
    EXPECT_TRUE(p.dlg.isVisible());
    EXPECT_FALSE(p.dlg.isModal());
    EXPECT_EQ(p.dlg.windowTitle(), "Geometria sezione");
    // Fourteen shape types, the last being the inverted tee.
    EXPECT_EQ(p.dlg.ComboBoxFor->count(), 14);
    EXPECT_EQ(p.dlg.ComboBoxFor->itemText(13), "A T rovescia");
    EXPECT_EQ(p.dlg.ComboBoxFor->currentIndex(), p.forma().tipoForma - 1);
    EXPECT_FALSE(p.w.voce("MnFile")->isEnabled());
    EXPECT_FALSE(p.w.BarreStrumenti->barra(1)->isVisible());  // no view bar for a parametric shape
    // Redraw mode is 2 for a parametric shape and 1 for the generic one, as the type table checks.
    EXPECT_EQ(p.w.modoRidisegno, 2);
    // The log holds each editor opened, in order.
    EXPECT_EQ(p.w.registro, std::vector<std::string>{"editore:Forma"});
}

TEST(TDlgInputDatiSez, EachTypeShowsItsFieldsAndGeneratesAClockwiseOutline) {
    struct Caso {
        int tipo;
        int campi;
        const char* etichetta1;
        int numVertici;
    };
    // Each case lists the type, how many fields it shows, the first label and the vertex count.
    // Counts include the closing vertex that repeats the first: the rectangle has 4 corners and 5
    // vertices.
    const Caso casi[] = {
        {TipoForma::Rettangolare, 3, "&Base (cm):", 5},
        {TipoForma::RettangolareCava, 5, "&Base (cm):", 11},
        {TipoForma::Circolare, 1, "&Raggio (cm):", 36},
        {TipoForma::CircolareCava, 2, "&Raggio (cm):", 73},
        {TipoForma::Poligonale, 3, "N&umero lati:", 6},
        {TipoForma::PoligonaleCava, 4, "N&umero lati:", 13},
        {TipoForma::Trapezoidale, 4, "&Base super. (cm):", 5},
        {TipoForma::SezT, 5, "Largh. &anima (cm):", 9},
        {TipoForma::SezI, 7, "Largh. &anima (cm):", 13},
        {TipoForma::SezC, 5, "Largh. &anima (cm):", 9},
        {TipoForma::SezL, 5, "Largh. &anima (cm):", 7},
        {TipoForma::SezV, 6, "&Lungh. ala sin. (cm):", 7},
        {TipoForma::TRovescia, 7, "&Base superiore (cm):", 9},  // default sub-type 7
        {TipoForma::Generica, 1, "&Diam. cerchio inscr.:", 9},  // keeps the last outline
    };
    Prova p;
    p.apri();
    // The types are switched in turn in one open editor, so each switch must also regenerate the
    // outline and rebuild the panel.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        p.scegliTipo(c.tipo);
        EXPECT_EQ(p.forma().tipoForma, c.tipo);
        EXPECT_EQ(p.campiVisibili(), c.campi);
        EXPECT_EQ(p.dlg.Label[0]->text(), QString::fromUtf8(c.etichetta1));
        EXPECT_EQ(p.forma().numVertici, c.numVertici);
        // Every generated outline runs clockwise, by sommaVerso's sign.
        EXPECT_GT(sommaVerso(p.forma()), 0.0);
        const bool generica = c.tipo == TipoForma::Generica;
        EXPECT_EQ(p.dlg.ButtonAggVert->isHidden(), !generica);
        EXPECT_EQ(p.dlg.ButtonElab->isHidden(), !generica);
        EXPECT_EQ(p.w.modoRidisegno, generica ? 1 : 2);
        // For these two types, rotation is the last field shown.
        if (c.tipo == TipoForma::Rettangolare || c.tipo == TipoForma::SezI) {
            EXPECT_EQ(p.dlg.Label[static_cast<std::size_t>(c.campi - 1)]->text(), "&Rotazione (gradi):");
        }
    }
    EXPECT_TRUE(p.r.boxes.empty());
}

// True when a pixel within one pixel of (x, y) has the colour.
bool coloreVicino(const QImage& img, int x, int y, Colore c) {
    // A one-pixel tolerance allows for rounding when the point is projected and the line is drawn.
    const QRgb atteso = TelaQt::qcolore(c).rgb();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.rect().contains(x + dx, y + dy) && img.pixel(x + dx, y + dy) == atteso) return true;
    return false;
}

TEST(TDlgInputDatiSez, TheMainWindowRedrawsTheRegeneratedOutlineFittedToTheView) {
    Prova p;
    p.w.resize(800, 600);
    p.apri();
    p.scegliTipo(TipoForma::SezT);
    p.digita(3, "300");  // a flange far wider than the first view
    // Repainting at once makes the image show the outline after the commit.
    p.w.PaintBox1->repaint();
    const QImage& img = p.w.PaintBox1->immagine();
    const FormaSez& f = p.forma();
    ASSERT_EQ(f.numVertici, 9);
    for (int i = 0; i < f.numVertici; ++i) {
        const auto& v = f.vertici[static_cast<std::size_t>(i)];
        int px = 0, py = 0;
        // Each vertex is projected through the current view; landing inside the image shows the
        // view was refitted to the wider outline.
        p.w.fdc->punto3DAPixel(v.x, v.y, 0.0, px, py);
        EXPECT_TRUE(img.rect().contains(px, py)) << i;
        EXPECT_TRUE(coloreVicino(img, px, py, coloreLineeSez)) << i;
    }
}

TEST(TDlgInputDatiSez, SwitchingTypeResetsTheDimensionsToTheBuiltInOnes) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::Rettangolare);
    p.digita(0, "44");
    p.digita(2, "30");
    p.scegliTipo(TipoForma::SezT);
    p.scegliTipo(TipoForma::Rettangolare);
    // Switching type discards the typed 44 and restores the built-in 30, shown as "30.000".
    EXPECT_EQ(p.forma().base, 30.0);
    EXPECT_EQ(p.forma().rotazione, 0.0);
    EXPECT_EQ(p.dlg.Edit[0]->text(), "30.000");
}

TEST(TDlgInputDatiSez, ACommittedDimensionRegeneratesTheOutline) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::Rettangolare);
    // Typing alone does nothing until the value is committed.
    p.dlg.Edit[0]->setText("50");
    EXPECT_EQ(p.forma().base, 30.0);
    p.digita(0, "40");
    // hand calc: 40 x 60 rectangle, first vertex (-b/2, -h/2) = (-20, -30)
    EXPECT_EQ(p.forma().base, 40.0);
    EXPECT_DOUBLE_EQ(p.forma().vertici[0].x, -20.0);
    EXPECT_DOUBLE_EQ(p.forma().vertici[0].y, -30.0);
    // A square is stored just off square.
    p.digita(1, "40");
    EXPECT_EQ(p.forma().altezza, 40.0 + 1e-6);
    // Zero and a negative are not taken (OK names the field); the outline stays.
    p.digita(0, "0");
    EXPECT_EQ(p.forma().base, 40.0);
    p.digita(0, "-25");
    EXPECT_EQ(p.forma().base, 40.0);
    p.digita(0, "25");
    EXPECT_EQ(p.forma().base, 25.0);
    // hand calc: rotated by 90 degrees, (-12.5, -20) goes to (20, -12.5)
    p.digita(2, "90");
    EXPECT_NEAR(p.forma().vertici[0].x, 20.0, 1e-9);
    EXPECT_NEAR(p.forma().vertici[0].y, -12.5, 1e-9);
    EXPECT_EQ(p.forma().rotazione, 90.0);
    // Text that is not a number is ignored.
    p.digita(0, "abc");
    EXPECT_EQ(p.forma().base, 25.0);
}

TEST(TDlgInputDatiSez, EnterInAFieldCommitsTheValueAndKeepsTheWindowOpen) {
    Prova p;
    p.apri();
    QLineEdit* e = p.dlg.Edit[1];
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, "70");
    // Return in a field commits the value like editingFinished and does not close the editor.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(p.forma().altezza, 70.0);
    EXPECT_TRUE(p.dlg.isVisible());
    p.dlg.ComboBoxFor->setFocus();
    QTest::keyClick(p.dlg.ComboBoxFor, Qt::Key_Return);  // elsewhere Enter is OK
    EXPECT_FALSE(p.dlg.isVisible());
    // The height went from 60 to 70, so the closing OK marks the job modified.
    EXPECT_EQ(p.w.modificato, 1);
}

TEST(TDlgInputDatiSez, ReadingRulesCapTheDimensionsWhileTyping) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::RettangolareCava);
    p.digita(2, "35");
    // The hollow rectangle's wall is capped while typing: 35 becomes 30, half the height.
    EXPECT_EQ(p.forma().spessore, 30.0);  // half the height 60
    // The side counts go as far as their fields take: 100, and 98 for the hollow polygon.
    p.scegliTipo(TipoForma::Poligonale);
    p.digita(0, "100");
    EXPECT_EQ(p.forma().numLati, 100);
    EXPECT_EQ(p.forma().numVertici, 101);
    // A side count beyond the field's limit keeps the last accepted value, 100.
    p.digita(0, "150");
    EXPECT_EQ(p.forma().numLati, 100);
    p.scegliTipo(TipoForma::PoligonaleCava);
    p.digita(0, "98");
    EXPECT_EQ(p.forma().numLati, 98);
    p.digita(0, "99");
    EXPECT_EQ(p.forma().numLati, 98);
    p.scegliTipo(TipoForma::CircolareCava);
    p.digita(1, "50");
    // The hollow circle's wall is capped at the radius held in base.
    EXPECT_EQ(p.forma().spessore, p.forma().base);
    p.scegliTipo(TipoForma::SezC);
    p.digita(2, "40");
    p.digita(3, "8");
    EXPECT_EQ(p.forma().baseSup, 40.0);
    EXPECT_EQ(p.forma().spessore, 8.0);
}

TEST(TDlgInputDatiSez, OkChecksRefuseInvalidCombinationsAndKeepTheWindowOpen) {
    struct Caso {
        int tipo;
        int campo;
        const char* valore;
        int chiave;
    };
    // Each case lists the type, the field, the refused value and the message key OK must show; 0
    // means the field's own message is expected instead.
    const Caso casi[] = {
        {TipoForma::RettangolareCava, 2, "35", 10358},
        {TipoForma::RettangolareCava, 3, "15", 10359},
        {TipoForma::CircolareCava, 1, "50", 10355},
        {TipoForma::Poligonale, 0, "150", 0},  // beyond the field's 100: the field's own message
        {TipoForma::SezT, 2, "70", 10361},
        {TipoForma::SezI, 3, "55", 10365},
        {TipoForma::SezL, 2, "20", 10362},
        {TipoForma::TRovescia, 2, "55", 10366},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiave);
        // A fresh Prova per case, so no refused value carries over to the next case.
        Prova p;
        p.apri();
        p.scegliTipo(c.tipo);
        p.digita(c.campo, c.valore);
        p.dlg.ButtonOk->click();
        if (c.chiave)
            EXPECT_TRUE(p.r.mostrata(c.chiave));
        else
            EXPECT_TRUE(!p.r.boxes.empty() && p.r.boxes[0].testo.rfind("Nella casella  ''N", 0) == 0);
        EXPECT_TRUE(p.dlg.isVisible());
        // puoChiudere stays 0 and the editor stays open after the refused OK.
        EXPECT_EQ(p.dlg.puoChiudere, 0);
        EXPECT_EQ(p.w.modificato, 0);
    }
}

TEST(TDlgInputDatiSez, RefusedGenerationShowsOneBoxAndIsNotAccepted) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::SezV);
    // The vertices are copied so the test can prove the refused generation left them unchanged.
    const auto prima = p.forma().vertici;
    // Field 4 set to 90 makes the V section invalid: one box with its key, and the old outline
    // stays.
    p.digita(4, "90");
    ASSERT_EQ(p.r.boxes.size(), 1u);
    EXPECT_EQ(p.r.boxes[0].chiave, kChiaveSezVNonValida);
    EXPECT_EQ(p.forma().vertici, prima);
    // OK after the refusal is still blocked, and the job stays unmarked.
    p.dlg.ButtonOk->click();
    EXPECT_TRUE(p.dlg.isVisible());
    EXPECT_EQ(p.w.modificato, 0);
}

TEST(TDlgInputDatiSez, UnchangedOkLeavesTheJobUnmodifiedAndEndsGraphicEditing) {
    Prova p;
    p.apri();
    p.dlg.ButtonOk->click();
    EXPECT_FALSE(p.dlg.isVisible());
    EXPECT_EQ(p.w.modificato, 0);
    // Ending graphic editing re-enables the File menu and keeps the job present.
    EXPECT_TRUE(p.w.voce("MnFile")->isEnabled());
    EXPECT_EQ(p.w.lavoroPresente, 1);
    EXPECT_EQ(p.w.modoRidisegno, 2);
}

TEST(TDlgInputDatiSez, ChangedOkMarksTheJobModifiedWithTheNewOutline) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::SezI);
    p.digita(0, "20");
    p.dlg.ButtonOk->click();
    EXPECT_FALSE(p.dlg.isVisible());
    EXPECT_EQ(p.w.modificato, 1);
    EXPECT_EQ(p.forma().tipoForma, TipoForma::SezI);
    EXPECT_EQ(p.forma().base, 20.0);
    EXPECT_EQ(p.forma().numVertici, 13);
}

TEST(TDlgInputDatiSez, CancelAndUndoRestoreTheOutlineExactly) {
    Prova p;
    FormaSez& f = p.forma();
    // The outline is set up before opening, so the editor's snapshot holds the non-built-in
    // baseSup 12 and sub-type 7.
    impostaTipoForma(f, TipoForma::TRovescia);
    f.baseSup = 12.0;  // not the built-in value
    generaSezComposta(f);
    ASSERT_EQ(f.sottoTipo, 7);
    // An independent copy to compare against after Undo and Cancel.
    FormaSez prima(nullptr, "", "sez");
    prima.copia(f);
    p.apri();
    // Zeroing fields 4 and 5 moves the inverted tee to sub-type 13.
    p.digita(4, "0");
    p.digita(5, "0");
    EXPECT_EQ(f.sottoTipo, 13);
    // Undo, after another type was chosen, keeps the window open and the
    // restored dimensions.
    p.scegliTipo(TipoForma::SezT);
    // Undo restores the snapshot, its type in the combo and its values in the fields, but leaves
    // the editor open.
    p.dlg.ButtonAnn->click();
    EXPECT_TRUE(p.dlg.isVisible());
    EXPECT_EQ(p.dlg.ComboBoxFor->currentIndex(), TipoForma::TRovescia - 1);
    EXPECT_TRUE(f.uguale(prima));
    EXPECT_EQ(f.sottoTipo, 7);
    EXPECT_EQ(p.dlg.Edit[4]->text(), "12.000");
    p.scegliTipo(TipoForma::Circolare);
    p.digita(0, "12");
    // Cancel restores the snapshot even after a later type change and edit, and closes the editor
    // with the job unmarked.
    p.dlg.ButtonCancel->click();
    EXPECT_FALSE(p.dlg.isVisible());
    EXPECT_TRUE(f.uguale(prima));
    EXPECT_EQ(f.sottoTipo, 7);
    EXPECT_EQ(f.tipoForma, TipoForma::TRovescia);
    EXPECT_EQ(p.w.modificato, 0);
    EXPECT_TRUE(p.w.voce("MnFile")->isEnabled());
}

TEST(TDlgInputDatiSez, CounterClockwiseGenericOutlineIsOfferedForReversal) {
    // Each answer gets its own Prova, so the first round's reversal cannot affect the second.
    for (int risposta : {kSi, kNo}) {
        SCOPED_TRACE(risposta);
        Prova p;
        FormaSez& f = p.forma();
        f.tipoForma = TipoForma::Generica;
        // Three sides closed by a fourth vertex equal to the first, running counter-clockwise.
        f.numVertici = 4;
        f.numLati = 3;
        f.vertici[0] = {0.0, 0.0};
        f.vertici[1] = {10.0, 0.0};
        f.vertici[2] = {0.0, 10.0};
        f.vertici[3] = {0.0, 0.0};
        p.apri();
        // The answer is queued before OK because the question is asked during OK.
        p.r.risposte.push_back(risposta);
        p.dlg.ButtonOk->click();
        EXPECT_TRUE(p.r.mostrata(kChiaveVersoAntiorario));
        EXPECT_FALSE(p.dlg.isVisible());
        // hand calc: (0,0) (10,0) (0,10) has the signed sum -50; reversed +50
        EXPECT_DOUBLE_EQ(sommaVerso(f), risposta == kSi ? 50.0 : -50.0);
        // Yes reverses the outline and marks the job modified; No keeps the order and leaves it
        // unmarked; both close the editor.
        EXPECT_EQ(p.w.modificato, risposta == kSi ? 1 : 0);
    }
}

TEST(TDlgInputDatiSez, ClockwiseOutlineIsNotQuestioned) {
    Prova p;
    p.apri();
    p.dlg.ButtonOk->click();
    EXPECT_FALSE(p.r.mostrata(kChiaveVersoAntiorario));
}

TEST(TDlgInputDatiSez, GenericTypeShowsTheViewBarAndItsTools) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::Generica);
    EXPECT_TRUE(p.w.BarreStrumenti->barra(1)->isVisible());
    // Vertex numbers are shown while the generic type is being edited and hidden again on OK.
    EXPECT_EQ(p.forma().mostraNumVertici, 1);
    for (QPushButton* b : {p.dlg.ButtonAggVert, p.dlg.ButtonModifVert, p.dlg.ButtonElimVert,
                           p.dlg.ButtonElimTuttVert, p.dlg.ButtonChiudiSez, p.dlg.ButtonGrid, p.dlg.ButtonImpFile,
                           p.dlg.ButtonElab})
        EXPECT_FALSE(b->isHidden()) << b->text().toStdString();
    EXPECT_EQ(p.dlg.ButtonAggVert->text(), "&Aggiungi vertici");
    EXPECT_EQ(p.dlg.ButtonGrid->text(), "Griglia e &Snap");
    p.digita(0, "25");
    EXPECT_EQ(p.forma().diamInscritto, 25.0);
    // The American codes ask for the minimum wall instead.
    p.w.datiOpzioni->norma = 105;
    // The panel is rebuilt by hand after the code changes, so the first field is relabelled.
    p.dlg.impostaPannello(TipoForma::Generica);
    EXPECT_EQ(p.dlg.Label[0]->text(), "&Spes. min (se cava):");
    p.digita(0, "4");
    EXPECT_EQ(p.forma().spesMin, 4.0);
    // The minimum wall is a value of its own: setting it leaves the inscribed diameter at 25.
    EXPECT_EQ(p.forma().diamInscritto, 25.0);
    p.dlg.ButtonOk->click();
    EXPECT_EQ(p.forma().mostraNumVertici, 0);
    EXPECT_FALSE(p.w.BarreStrumenti->barra(1)->isVisible());
    EXPECT_TRUE(p.r.boxes.empty());
}

// The grid and snap button opens the device's grid dialog; what it sets is
// kept in the job's view file.
TEST(TDlgInputDatiSez, GridButtonOpensTheGridDialogAndWritesTheViewFile) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::Generica);
    // The position is saved to check that the editor comes back exactly where it was.
    const QPoint prima = p.dlg.pos();
    bool visto = false;
    // While the grid dialog runs, the lambda checks that the editor is hidden, then rejects the
    // dialog.
    nelModale([&] {
        auto* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        visto = true;
        // The editor is out of sight meanwhile: hidden, not moved past the screen's edge.
        EXPECT_FALSE(p.dlg.isVisible());
        EXPECT_TRUE(fuoriVista(&p.dlg));
        static_cast<QDialog*>(d)->reject();
    });
    p.dlg.ButtonGrid->click();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(p.dlg.isVisible());
    EXPECT_FALSE(fuoriVista(&p.dlg));
    EXPECT_EQ(p.dlg.pos(), prima);
    // The view file exists even though the grid dialog was rejected.
    EXPECT_TRUE(std::filesystem::exists(p.w.cartellaLavoro + "dati.vst"));
    EXPECT_FALSE(p.r.mostrata(kChiaveNonDisponibile));
    p.dlg.ButtonCancel->click();
}

// A ring whose wall leaves no hole would turn its hole inside out: refused.
TEST(TDlgInputDatiSez, RingWithoutAHoleIsRefused) {
    // Walls of 29.95, 30 and 50 are refused while 29.8 is accepted, so the limit lies between 29.8
    // and 29.95.
    for (const char* spessore : {"29.95", "30", "50"}) {
        SCOPED_TRACE(spessore);
        Prova p;
        p.apri();
        p.scegliTipo(TipoForma::CircolareCava);
        const auto prima = p.forma().vertici;
        p.digita(1, spessore);
        // The ring is refused when the value is committed and again when OK is pressed; the box
        // list is cleared between the two so each is counted.
        EXPECT_TRUE(p.r.mostrata(kChiaveCoronaNonValida));
        EXPECT_EQ(p.forma().vertici, prima);
        p.r.boxes.clear();
        p.dlg.ButtonOk->click();
        EXPECT_TRUE(p.r.mostrata(kChiaveCoronaNonValida));
        EXPECT_TRUE(p.dlg.isVisible());
        EXPECT_EQ(p.w.modificato, 0);
    }
    // Just inside: the hole is there and the ring is accepted.
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::CircolareCava);
    p.digita(1, "29.8");
    p.dlg.ButtonOk->click();
    EXPECT_FALSE(p.dlg.isVisible());
    EXPECT_TRUE(p.r.boxes.empty());
    // Vertex 36 is not at the origin.
    EXPECT_GT(std::hypot(p.forma().vertici[36].x, p.forma().vertici[36].y), 0.0);
}

// The inverted tee whose foot and haunch reach the total height is accepted.
TEST(TDlgInputDatiSez, InvertedTeeWithFootAndHaunchAtTheTotalHeightIsAccepted) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::TRovescia);
    // With height 60, foot 25 and haunch 35 sum exactly to the total height; this is accepted with
    // sub-type 0.
    p.digita(1, "60");
    p.digita(2, "25");
    p.digita(3, "35");
    p.dlg.ButtonOk->click();
    EXPECT_FALSE(p.dlg.isVisible());
    EXPECT_TRUE(p.r.boxes.empty());
    EXPECT_EQ(p.w.modificato, 1);
    EXPECT_EQ(p.forma().sottoTipo, 0);
    EXPECT_EQ(p.forma().spessore + p.forma().spessore2, p.forma().altezza);
}

// The vertices are edited graphically: the view buttons act on the drawing.
TEST(TDlgInputDatiSez, GenericTypeBindsTheViewCommands) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::Generica);
    QApplication::processEvents();
    // The view commands are bound only after the pending events have run.
    EXPECT_TRUE(p.w.vistaEsec->collegata());
    EXPECT_EQ(p.w.modoRidisegno, 1);
    p.w.PaintBox1->repaint();
    const FinestraMondo prima = p.w.fdc->finestra;
    // Zooming in narrows the world window that the view shows.
    p.w.premi("ToolButtonCadZPiu2");
    p.w.PaintBox1->repaint();
    const FinestraMondo& dopo = p.w.fdc->finestra;
    EXPECT_LT(dopo.xMax - dopo.xMin, prima.xMax - prima.xMin);
    EXPECT_TRUE(p.r.boxes.empty());
    p.dlg.ButtonOk->click();
}

TEST(TDlgInputDatiSez, EmptyGenericOutlineLeavesTheJobWithoutASection) {
    Prova p;
    p.forma().tipoForma = TipoForma::Generica;
    p.forma().numVertici = 0;
    p.apri();
    p.dlg.ButtonOk->click();
    EXPECT_FALSE(p.dlg.isVisible());
    // OK on a generic outline with no vertices closes the editor and leaves the job without a
    // section.
    EXPECT_EQ(p.w.lavoroPresente, 0);
}

TEST(TDlgInputDatiSez, DataEntryInSuccessionContinuesWhenTheEditorCloses) {
    Prova p;
    // Data entry in succession opens the options and material editors before the shape editor;
    // closing it with OK opens the remaining editors in order and ends the succession.
    p.w.premi("MnDatiInSucc");
    EXPECT_EQ(p.w.registro,
              (std::vector<std::string>{"editore:Opzioni", "editore:Materiale", "editore:Forma"}));
    EXPECT_TRUE(p.dlg.isVisible());
    p.dlg.ButtonOk->click();
    EXPECT_EQ(p.w.registro, (std::vector<std::string>{"editore:Opzioni", "editore:Materiale", "editore:Forma",
                                                      "editore:Arma", "editore:Ferri",
                                                      "editore:Sollecitazioni", "editore:Prezzi"}));
    EXPECT_EQ(p.w.inSuccessione, 0);
    EXPECT_TRUE(p.w.voce("MnFile")->isEnabled());
}

TEST(TDlgInputDatiSez, SaveAsDefaultsWritesTheTypedOutlineAndStaysOpen) {
    Prova p;
    p.apri();
    p.scegliTipo(TipoForma::Trapezoidale);
    p.digita(0, "20");
    p.dlg.ButtonSalvaDef->click();
    EXPECT_TRUE(p.dlg.isVisible());
    // A new shape read with these arguments loads the defaults just saved.
    FormaSez letta(&p.w, "", "sez");
    EXPECT_EQ(letta.tipoForma, TipoForma::Trapezoidale);
    EXPECT_EQ(letta.baseSup, 20.0);
    p.dlg.ButtonCancel->click();
}

TEST(TDlgInputDatiSez, HelpAndEscape) {
    Prova p;
    p.apri();
    p.dlg.ButtonHelp->click();
    EXPECT_EQ(p.w.registro.back(), "aiuto:109");
    p.scegliTipo(TipoForma::SezL);
    // Escape acts as Cancel: the shape type goes back to the job's rectangle.
    QTest::keyClick(&p.dlg, Qt::Key_Escape);
    EXPECT_FALSE(p.dlg.isVisible());
    EXPECT_EQ(p.forma().tipoForma, TipoForma::Rettangolare);
}

// The processing window: help, the centroid button, and Esc puts the editor back.
TEST(TDlgInputDatiSez, ProcessingWindowCentresAndGivesTheEditorBack) {
    Prova p;
    TDlgElabSez elab(&p.w);
    // Declared after elab, so it is destroyed first and restores the shared pointer before the
    // processing window is destroyed.
    const Ripristina<TDlgElabSez*> condivisa(DlgElabSez, &elab);
    FormaSez& f = p.forma();
    f.tipoForma = TipoForma::Generica;
    f.numVertici = 4;
    // A right triangle with 30 cm legs; its centroid is (10, 10).
    f.vertici[0] = {0.0, 0.0};
    f.vertici[1] = {0.0, 30.0};
    f.vertici[2] = {30.0, 0.0};
    f.vertici[3] = {0.0, 0.0};
    // One bar at the centroid, which the centroid-axes button must move along with the outline.
    p.w.ferri->numFerri = 1;
    p.w.ferri->posizioni = {{10.0, 10.0}};
    p.w.ferri->aree.assign(1, 1.0);
    p.apri();
    p.dlg.ButtonElab->click();
    ASSERT_TRUE(elab.isVisible());
    EXPECT_EQ(elab.ButtonOk->text(), "&Fine");
    EXPECT_EQ(elab.ButtonAssBar->text(), "Assi &Baricentrici");
    EXPECT_TRUE(elab.ButtonCancel->isHidden());
    // Every point is shifted by the centroid: (0,30) becomes (-10,20) and the bar at (10,10)
    // becomes (0,0).
    elab.ButtonAssBar->click();
    // hand calc: the centroid of (0,0) (0,30) (30,0) is (10, 10).
    EXPECT_EQ(f.vertici[1], (PuntoSez{-10.0, 20.0}));
    EXPECT_EQ(p.w.ferri->posizioni[0], (PuntoSez{0.0, 0.0}));
    elab.ButtonHelp->click();
    QTest::keyClick(&elab, Qt::Key_F1);
    EXPECT_EQ(p.w.registro.back(), "aiuto:143");
    EXPECT_EQ(p.w.registro[p.w.registro.size() - 2], "aiuto:143");
    QTest::keyClick(&elab, Qt::Key_Escape);
    EXPECT_FALSE(elab.isVisible());
    EXPECT_TRUE(p.dlg.isVisible());
    // The editor comes back on screen, at the processing window's vertical position.
    EXPECT_EQ(p.dlg.pos().y(), elab.pos().y());
    EXPECT_LT(p.dlg.pos().y(), 5000);
    p.dlg.ButtonOk->click();
    EXPECT_EQ(p.w.modificato, 1);
}

TEST(TDlgInputDatiSez, ImportUnitDialogHelp) {
    Prova p;
    // The import-unit dialog is built on its own, without opening the editor, so only its two help
    // requests are logged.
    TDlgImportVert d(&p.w);
    d.ButtonHelp->click();
    QTest::keyClick(&d, Qt::Key_F1);
    EXPECT_EQ(p.w.registro, (std::vector<std::string>{"aiuto:158", "aiuto:158"}));
}

}  // namespace
