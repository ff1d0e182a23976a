#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>
#include <memory>
#include <string>

#include "foundations/Messaggi.h"
#include "reports/DocumentoRtf.h"
#include "reports/LettoreRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/DocumentoQt.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"

// A long table in the editor's window, driven by the keys a user presses:
// the parts the editor shows it in are one table to the caret, the
// selection and the copy.

namespace {

constexpr int kRighe = 200;
constexpr int kColonne = 3;

// The text of a cell: its row and column.
std::string testoCella(int r, int k) {
    return "R" + std::to_string(r) + "C" + std::to_string(k);
}

// A line, a bordered table of kRighe rows, a closing line.
std::unique_ptr<DocumentoRtf> documento() {
    auto d = std::make_unique<DocumentoRtf>();
    DocumentoRtf& documento = *d;
    documento.stiliTesto = {{"Arial", 0, 0, 10}};
    documento.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    documento.aggiungiNL("Riepilogo", 0, 0);
    auto t = std::make_unique<TabellaRtf>(kRighe, kColonne);
    t->stileBordo = StileBordo::Linea;
    t->spessoreBordo = 1;
    for (int r = 0; r < kRighe; ++r)
        for (int k = 0; k < kColonne; ++k) t->scriviTesto(r, k, testoCella(r, k), 0, 0);
    documento.aggiungiTabella("", std::move(t));
    documento.aggiungiNL("Fine", 0, 0);
    return d;
}

class Editor : public TDlgEditorRtf {
  public:
    Editor() : TDlgEditorRtf(nullptr) {}
};

// The editor showing the long table's report, active, its edit control focused.
class EditorTabellaLunga : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string percorso = cartella.file("Lunga.rtf");
        scriviTestoFile(percorso, testoRtf(*documento()));
        e.preparaFile(percorso, cartella.percorso());
        e.mostraEditor(false);
        ASSERT_TRUE(attivaFinestra(e));
        e.rve->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override {
        e.rve->document()->setModified(false);
        e.hide();
    }

    // The caret at the start of a cell of the table, counted as one table's.
    void caretInCella(int r, int k) {
        const QString cercato = QString::fromStdString(testoCella(r, k));
        for (QTextBlock b = e.rve->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == cercato) {
                QTextCursor c(b);
                e.rve->setTextCursor(c);
                return;
            }
        FAIL() << "no cell " << cercato.toStdString();
    }
    // The key pressed on the widget that has the focus, as a user presses it.
    void premi(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, m);
        QApplication::processEvents();
    }
    // The text of the line the caret is on.
    std::string rigaCaret() const { return e.rve->textCursor().block().text().toStdString(); }
    // What Ctrl+C put on the clipboard (the display is shared by the suite's
    // tests: a copy another takes meanwhile is made again).
    const QMimeData* copiato() {
        for (int prova = 0; prova < 5; ++prova) {
            QApplication::clipboard()->clear();
            premi(Qt::Key_C, Qt::ControlModifier);
            const QMimeData* m = QApplication::clipboard()->mimeData();
            if (m != nullptr && m->hasText() && !m->text().isEmpty()) return m;
            QTest::qWait(50);
        }
        return nullptr;
    }

    TestCartella cartella;
    RisponditoreTest risposte;
    Editor e;
};

}  // namespace

// What Qt copies as text of the cells of rows [r1, r2] and columns [k1, k2]
// of the table shown whole, in one table.
QString testoCelleIntere(int r1, int k1, int r2, int k2) {
    QTextDocument intero;
    documentoInQt(*documento(), intero, false);
    auto* tabella = qobject_cast<QTextTable*>(intero.rootFrame()->childFrames().front());
    QTextCursor celle(&intero);
    celle.setPosition(tabella->cellAt(r1, k1).firstPosition());
    celle.setPosition(tabella->cellAt(r2, k2).firstPosition(), QTextCursor::KeepAnchor);
    EXPECT_TRUE(celle.hasComplexSelection());
    return celle.selection().toPlainText();
}

// Shown in parts (a cut every 64 rows), the table is one table to the arrow
// keys: down from the last row of a part the caret goes to the row below in
// the same column, up comes back, right from a part's last cell goes to the
// next row's first cell and left back; nothing stops on the empty line Qt
// keeps between two parts.
TEST_F(EditorTabellaLunga, ArrowsGoFromPartToPartAsInOneTable) {
    ASSERT_GE(e.rve->document()->rootFrame()->childFrames().size(), 3) << "the table is shown in parts";
    caretInCella(62, 1);
    const std::vector<std::string> giu = {"R63C1", "R64C1", "R65C1"};
    for (const std::string& atteso : giu) {
        premi(Qt::Key_Down);
        EXPECT_EQ(rigaCaret(), atteso);
    }
    for (const std::string atteso : {"R64C1", "R63C1", "R62C1"}) {
        premi(Qt::Key_Up);
        EXPECT_EQ(rigaCaret(), atteso);
    }
    // Across the second cut too, with the caret in the last column.
    caretInCella(127, 2);
    premi(Qt::Key_Down);
    EXPECT_EQ(rigaCaret(), "R128C2");
    premi(Qt::Key_Up);
    EXPECT_EQ(rigaCaret(), "R127C2");
    // Right from the end of a part's last cell, and left back.
    premi(Qt::Key_End);
    premi(Qt::Key_Right);
    EXPECT_EQ(rigaCaret(), "R128C0");
    EXPECT_EQ(e.rve->textCursor().positionInBlock(), 0);
    premi(Qt::Key_Left);
    EXPECT_EQ(rigaCaret(), "R127C2");
    EXPECT_EQ(e.rve->textCursor().positionInBlock(), 6);
    // Page by page from the top to the end and back: the caret never rests
    // outside the table's cells between the title and the closing line.
    caretInCella(0, 0);
    for (int i = 0; i < 40 && rigaCaret() != "Fine"; ++i) {
        premi(Qt::Key_PageDown);
        const std::string r = rigaCaret();
        EXPECT_TRUE(r == "Fine" || r.rfind("R", 0) == 0) << "page " << i << ": '" << r << "'";
    }
    EXPECT_FALSE(e.rve->document()->isModified());
}

// Three Shift+Down from row 62 select the cells of rows 62 to 65, as in one
// table: Ctrl+C copies those four cells, as text (what Qt gives of the same
// cells of the table whole) and as one table of four rows in RTF; Delete
// empties those cells and no other.
TEST_F(EditorTabellaLunga, ShiftDownAcrossPartsSelectsAndCopiesTheRowsAsInOneTable) {
    struct Caso {
        int riga;  // of the caret, in column 1
        Qt::Key tasto;
        int volte;
        int prima, ultima;  // the rows selected
    };
    // Three rows down from row 62; one from row 63 (one cell of each part);
    // two up from row 65 (one cell of the first part, two of the second).
    for (const Caso& c : {Caso{62, Qt::Key_Down, 3, 62, 65}, Caso{63, Qt::Key_Down, 1, 63, 64},
                          Caso{65, Qt::Key_Up, 2, 63, 65}}) {
        SCOPED_TRACE(c.riga);
        caretInCella(c.riga, 1);
        for (int i = 0; i < c.volte; ++i) premi(c.tasto, Qt::ShiftModifier);
        EXPECT_EQ(rigaCaret(), testoCella(c.tasto == Qt::Key_Down ? c.ultima : c.prima, 1));
        const QMimeData* m = copiato();
        ASSERT_NE(m, nullptr);
        // The same cells of the table shown whole, as Qt copies them.
        const QString testo = m->text();
        EXPECT_EQ(testo, testoCelleIntere(c.prima, 1, c.ultima, 1));
        for (int r = c.prima; r <= c.ultima; ++r)
            EXPECT_TRUE(testo.contains(QString::fromStdString(testoCella(r, 1)))) << r;
        for (const char* fuori : {"R61C1", "R66C1", "R63C0", "R63C2", "R0C0", "R127C2"})
            EXPECT_FALSE(testo.contains(fuori)) << fuori;
        ASSERT_TRUE(m->hasFormat("text/rtf"));
        DocumentoRtf d;
        ASSERT_TRUE(leggiRtf(m->data("text/rtf").toStdString(), d).letto);
        ASSERT_EQ(d.elencoParagrafi().size(), 1u);
        const ParagrafoDoc& p = d.elencoParagrafi().front();
        ASSERT_EQ(p.tipo, ParagrafoDoc::Tipo::Tabella);
        ASSERT_EQ(p.tabella->numRighe(), c.ultima - c.prima + 1);
        ASSERT_EQ(p.tabella->numColonne(), 1);
        for (int r = 0; r < p.tabella->numRighe(); ++r) {
            const CellaRtf& x = p.tabella->cella(r, 0);
            ASSERT_EQ(x.paragrafi.size(), 1u) << r;
            ASSERT_EQ(x.paragrafi[0].testi.size(), 1u) << r;
            EXPECT_EQ(x.paragrafi[0].testi[0].testo, testoCella(c.prima + r, 1));
        }
    }
    caretInCella(62, 1);
    for (int i = 0; i < 3; ++i) premi(Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Up back into the first part: rows 62 to 64.
    premi(Qt::Key_Up, Qt::ShiftModifier);
    const QMimeData* m2 = copiato();
    ASSERT_NE(m2, nullptr);
    EXPECT_TRUE(m2->text().contains("R64C1"));
    EXPECT_FALSE(m2->text().contains("R65C1"));
    EXPECT_TRUE(m2->text().contains("R62C1"));
    // Delete empties the selected cells, and only those.
    premi(Qt::Key_Delete);
    const QString mostrato = e.rve->toPlainText();
    for (int r = 62; r <= 64; ++r)
        EXPECT_FALSE(mostrato.contains(QString::fromStdString(testoCella(r, 1)))) << r;
    for (const char* resta : {"R61C1", "R65C1", "R62C0", "R62C2", "R64C2"})
        EXPECT_TRUE(mostrato.contains(resta)) << resta;
    // One Undo gives the cells back.
    premi(Qt::Key_Z, Qt::ControlModifier);
    const QString ripreso = e.rve->toPlainText();
    for (int r = 62; r <= 64; ++r) EXPECT_TRUE(ripreso.contains(QString::fromStdString(testoCella(r, 1)))) << r;
    // A letter typed over cells of rows 127 to 129 goes into the first of them
    // and empties the others.
    caretInCella(127, 1);
    for (int i = 0; i < 2; ++i) premi(Qt::Key_Down, Qt::ShiftModifier);
    premi(Qt::Key_X);
    EXPECT_EQ(rigaCaret(), "x");
    const QString dopo = e.rve->toPlainText();
    for (const char* via : {"R127C1", "R128C1", "R129C1"}) EXPECT_FALSE(dopo.contains(via)) << via;
    for (const char* resta : {"R126C1", "R130C1", "R128C0", "R128C2"})
        EXPECT_TRUE(dopo.contains(resta)) << resta;
}

// Select All and Copy give the report with its table as one table: the text
// Qt gives of the report shown whole (no empty line where two parts meet),
// and in RTF one table of all the rows.
TEST_F(EditorTabellaLunga, CopyOfTheWholeReportHoldsTheTableAsOne) {
    premi(Qt::Key_A, Qt::ControlModifier);
    const QMimeData* m = copiato();
    ASSERT_NE(m, nullptr);
    QTextDocument intero;
    documentoInQt(*documento(), intero, false);
    QTextCursor tutto(&intero);
    tutto.select(QTextCursor::Document);
    EXPECT_EQ(m->text(), tutto.selection().toPlainText());
    EXPECT_FALSE(m->text().contains("R63C2\n\nR64C0"));
    DocumentoRtf d;
    ASSERT_TRUE(leggiRtf(m->data("text/rtf").toStdString(), d).letto);
    int tabelle = 0;
    for (const ParagrafoDoc& p : d.elencoParagrafi())
        if (p.tipo == ParagrafoDoc::Tipo::Tabella) {
            ++tabelle;
            EXPECT_EQ(p.tabella->numRighe(), kRighe);
        }
    EXPECT_EQ(tabelle, 1);
}

// A drag of the mouse from row 62 to row 65, a Shift+click from row 62 to
// row 66 and Shift+PageDown from row 30 to a row of the next part select
// cells as in one table too.
TEST_F(EditorTabellaLunga, DragAndShiftPageDownAcrossPartsSelectCellsAsInOneTable) {
    // Rows 62 to 70 in view.
    caretInCella(50, 1);
    caretInCella(70, 1);
    const auto centro = [this](int r, int k) {
        caretInCella(r, k);
        return e.rve->cursorRect().center() + QPoint(2, 0);
    };
    const QPoint da = centro(62, 1);
    const QPoint a = centro(65, 2);
    QWidget* vista = e.rve->viewport();
    QTest::mousePress(vista, Qt::LeftButton, Qt::NoModifier, da);
    QTest::mouseMove(vista, (da + a) / 2);
    QTest::mouseMove(vista, a);
    QTest::mouseRelease(vista, Qt::LeftButton, Qt::NoModifier, a);
    e.rve->setFocus();
    const QMimeData* m = copiato();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), testoCelleIntere(62, 1, 65, 2));
    // The menu's Copy gives the same; its Delete empties those cells.
    QString dalMenu;
    for (int prova = 0; prova < 5 && dalMenu.isEmpty(); ++prova) {
        if (prova > 0) QTest::qWait(50);
        QApplication::clipboard()->clear();
        e.azione(1024)->trigger();
        dalMenu = QApplication::clipboard()->text();
    }
    EXPECT_EQ(dalMenu, testoCelleIntere(62, 1, 65, 2));
    e.azione(1028)->trigger();
    const QString mostrato = e.rve->toPlainText();
    for (const char* via : {"R62C1", "R65C2", "R63C2"}) EXPECT_FALSE(mostrato.contains(via)) << via;
    for (const char* resta : {"R62C0", "R66C1", "R61C2"}) EXPECT_TRUE(mostrato.contains(resta)) << resta;

    // A click in row 62, then Shift+click in row 66.
    caretInCella(50, 1);
    caretInCella(70, 1);
    const QPoint clic = centro(62, 0);
    const QPoint shiftClic = centro(66, 0);
    QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, clic);
    QTest::mouseClick(vista, Qt::LeftButton, Qt::ShiftModifier, shiftClic);
    e.rve->setFocus();
    const QMimeData* m3 = copiato();
    ASSERT_NE(m3, nullptr);
    EXPECT_EQ(m3->text().toStdString(), testoCelleIntere(62, 0, 66, 0).toStdString());

    caretInCella(30, 0);
    premi(Qt::Key_PageDown, Qt::ShiftModifier);
    const std::string riga = rigaCaret();
    ASSERT_EQ(riga.rfind("R", 0), 0u) << riga;
    const int fine = std::stoi(riga.substr(1));
    ASSERT_GE(fine, 64) << "a page reaches the next part";
    EXPECT_EQ(riga, testoCella(fine, 0));
    const QMimeData* m2 = copiato();
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->text(), testoCelleIntere(30, 0, fine, 0));
}

// A word of a cell is shown on one line whatever its column's width, and
// copied as the report's text: the HTML of cells copied within a part holds
// paragraphs, not the preformatted text of a line never broken.
TEST_F(EditorTabellaLunga, CellsCopiedWithinAPartAreParagraphsInHtml) {
    for (const int righe : {0, 1}) {
        SCOPED_TRACE(righe);
        caretInCella(5, 1);
        if (righe == 0)
            premi(Qt::Key_End, Qt::ShiftModifier);
        else
            premi(Qt::Key_Down, Qt::ShiftModifier);
        const QMimeData* m = copiato();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->hasHtml());
        const QString html = m->html();
        EXPECT_TRUE(html.contains("R5C1")) << html.toStdString();
        EXPECT_FALSE(html.contains("<pre")) << html.toStdString();
        EXPECT_FALSE(html.contains("white-space:pre")) << html.toStdString();
    }
}

// Alt with a letter is a menu key in the editor: Alt+F opens the File menu,
// Alt+D (no menu's key) types nothing into the report.
TEST_F(EditorTabellaLunga, AltLettersAreMenuKeysNotText) {
    caretInCella(10, 0);
    const QString prima = e.rve->toPlainText();
    premi(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(e.rve->toPlainText(), prima);
    EXPECT_FALSE(e.rve->document()->isModified());
    premi(Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QString::fromLatin1(testoMessaggio(10005)));
    menu->close();
    EXPECT_EQ(e.rve->toPlainText(), prima);
}
