#include "reports/gui/TestoEditor.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>

#include "reports/LettoreRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/DocumentoQt.h"

namespace {

const QStringList& tipiRtf() {
    static const QStringList t = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};
    return t;
}

// A document with the same style sheet and no paragraphs.
void copiaFoglio(const DocumentoRtf& da, DocumentoRtf& a) {
    a.stiliTesto = da.stiliTesto;
    a.stiliParagrafo = da.stiliParagrafo;
}

// The empty blocks of the document's top level marked as no paragraph of
// the report (around a table taken out of the shown document).
void segnaVuoti(QTextDocument& d) {
    QTextBlockFormat nulla;
    nulla.setProperty(ProprietaDocumento::Segnaposto, true);
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QTextCursor k(b);
        if (b.length() == 1 && k.currentTable() == nullptr) k.mergeBlockFormat(nulla);
    }
}

// Whether `dopo` is a part shown after `prima` of the same table.
bool segue(const QTextTable* prima, const QTextTable* dopo) {
    for (const QTextTable* t = parteSeguente(prima); t != nullptr; t = parteSeguente(t))
        if (t == dopo) return true;
    return false;
}

bool verticale(int tasto) {
    return tasto == Qt::Key_Up || tasto == Qt::Key_Down;
}

// The line of the layout at a position of its block.
QTextLine rigaA(const QTextBlock& b, int posizione) {
    const QTextLayout* l = b.layout();
    return l != nullptr ? l->lineForTextPosition(posizione - b.position()) : QTextLine();
}

// The place in the block's line `riga` (-1 the last) nearest to x.
int posizioneInRiga(const QTextBlock& b, int riga, int x) {
    const QTextLayout* l = b.layout();
    if (l == nullptr || l->lineCount() == 0) return b.position();
    const QTextLine line = l->lineAt(riga < 0 ? l->lineCount() - 1 : riga);
    return b.position() + line.xToCursor(x);
}

const QString kOdf = QStringLiteral("application/vnd.oasis.opendocument.text");

// Clipboard data whose kinds are made the first time one is asked for.
class DatiSelezione : public QMimeData {
  public:
    DatiSelezione(QStringList formati, std::function<void(QMimeData&)> calcola)
        : formati(std::move(formati)), calcola(std::move(calcola)) {}
    QStringList formats() const override { return formati; }
    bool hasFormat(const QString& tipo) const override { return formati.contains(tipo); }

  protected:
    QVariant retrieveData(const QString& tipo, QMetaType genere) const override {
        if (calcola) {
            const auto c = std::move(calcola);
            calcola = nullptr;
            c(*const_cast<DatiSelezione*>(this));
        }
        return QMimeData::retrieveData(tipo, genere);
    }

  private:
    QStringList formati;
    mutable std::function<void(QMimeData&)> calcola;
};

// The clipboard's data of the document `parte` (a selection taken out), in
// the styles of `stili`: RTF through the program's writer; where it holds
// parts of a table, its text and HTML those of the whole table.
void datiDi(const QTextDocument& parte, const DocumentoRtf& stili, QMimeData& m) {
    DocumentoRtf d;
    copiaFoglio(stili, d);
    documentoDaQt(parte, d);
    const QByteArray rtf = QByteArray::fromStdString(testoRtf(d));
    for (const QString& t : tipiRtf()) m.setData(t, rtf);
    // Parts of a table (seen as a part shown after another): text and HTML
    // of the whole table, as Qt gives them of one table, not of the parts
    // with an empty line between them.
    const QList<QTextFrame*> figlie = parte.rootFrame()->childFrames();
    const bool inParti = std::any_of(figlie.begin(), figlie.end(), [](const QTextFrame* f) {
        const auto* t = qobject_cast<const QTextTable*>(f);
        return t != nullptr && partePrecedente(t) != nullptr;
    });
    if (!inParti) return;
    QTextDocument intero;
    documentoInQt(d, intero, false);
    QTextCursor k(&intero);
    const QList<QTextFrame*> tabelle = intero.rootFrame()->childFrames();
    const auto* t = tabelle.size() == 1 ? qobject_cast<const QTextTable*>(tabelle.front()) : nullptr;
    const bool soloTabella = t != nullptr && d.elencoParagrafi().size() == 1;
    if (soloTabella && (t->rows() > 1 || t->columns() > 1)) {
        // Cells alone, as Qt takes a selection of cells.
        k.setPosition(t->firstCursorPosition().position());
        k.setPosition(t->cellAt(t->rows() - 1, t->columns() - 1).firstPosition(), QTextCursor::KeepAnchor);
    } else {
        k.select(QTextCursor::Document);
    }
    const QTextDocumentFragment f = k.selection();
    m.setText(f.toPlainText());
    m.setHtml(f.toHtml());
}

// The fragment `f` with its lines breakable as in the report: the
// paragraphs of one word of the shown tables' cells are never broken
// (documentoInQt), and Qt gives such a paragraph to HTML and ODF as
// preformatted text. `celle`: f is a selection of cells, taken again as one.
QTextDocumentFragment comeNellaRelazione(const QTextDocumentFragment& f, bool celle) {
    QTextDocument d;
    QTextCursor(&d).insertFragment(f);
    QTextBlockFormat spezzabile;
    spezzabile.setNonBreakableLines(false);
    bool interi = false;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().nonBreakableLines()) {
            QTextCursor(b).mergeBlockFormat(spezzabile);
            interi = true;
        }
    if (!interi) return f;
    QTextCursor k(&d);
    const QList<QTextFrame*> tabelle = d.rootFrame()->childFrames();
    const auto* t = tabelle.size() == 1 ? qobject_cast<const QTextTable*>(tabelle.front()) : nullptr;
    if (celle && t != nullptr) {
        k.setPosition(t->firstCursorPosition().position());
        k.setPosition(t->cellAt(t->rows() - 1, t->columns() - 1).firstPosition(), QTextCursor::KeepAnchor);
    } else {
        k.select(QTextCursor::Document);
    }
    return k.selection();
}

}  // namespace

TestoEditor::TestoEditor(DocumentoRtf* f, QWidget* genitore) : QTextEdit(genitore), foglio(f) {
    // Another document, or the text changed by other means: the cells
    // selected across parts are gone.
    connect(this, &QTextEdit::textChanged, this, [this] { lasciaSelezioneTraParti(); });
    // The caret put elsewhere by other means, likewise.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!portando) lasciaSelezioneTraParti();
    });
}

QMimeData* TestoEditor::createMimeDataFromSelection() const {
    CelleTraParti r;
    if (ancoraParti >= 0 && rettangoloTraParti(r)) {
        // The parts the cells are in, whole, read back as one table and shown
        // whole: there the cells are selected as in one table.
        QTextDocument parti;
        QTextCursor fine(&parti);
        for (QTextTable* t = r.prima;; t = parteSeguente(t)) {
            QTextCursor k(document());
            k.setPosition(t->firstPosition() - 1);
            k.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
            fine.movePosition(QTextCursor::End);
            fine.insertFragment(k.selection());
            if (t == r.ultima) break;
        }
        segnaVuoti(parti);
        DocumentoRtf d;
        if (foglio) copiaFoglio(*foglio, d);
        documentoDaQt(parti, d);
        QTextDocument intero;
        documentoInQt(d, intero, false);
        const QList<QTextFrame*> tabelle = intero.rootFrame()->childFrames();
        auto* t = tabelle.size() == 1 ? qobject_cast<QTextTable*>(tabelle.front()) : nullptr;
        if (t == nullptr) return new QMimeData;
        QTextCursor celle(&intero);
        celle.setPosition(t->cellAt(r.r1, r.c1).firstPosition());
        celle.setPosition(t->cellAt(r.r2, r.c2).firstPosition(), QTextCursor::KeepAnchor);
        const QTextDocumentFragment f = celle.selection();
        QTextDocument scelte;
        QTextCursor(&scelte).insertFragment(f);
        segnaVuoti(scelte);
        auto* m = new QMimeData;
        m->setText(f.toPlainText());
        m->setHtml(f.toHtml());
        datiDi(scelte, d, *m);
        return m;
    }
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return QTextEdit::createMimeDataFromSelection();
    // The selection taken now, its kinds made when they are asked for: the
    // system's selection takes the data at every move of a selection by
    // the keys, and the RTF of a whole report is seconds of work.
    const QTextDocumentFragment f = c.selection();
    const bool celle = c.hasComplexSelection();
    auto stili = std::make_shared<DocumentoRtf>();
    if (foglio) copiaFoglio(*foglio, *stili);
    QStringList formati = {QStringLiteral("text/plain"), QStringLiteral("text/html"), kOdf};
    formati += tipiRtf();
    return new DatiSelezione(formati, [f, celle, stili](QMimeData& m) {
        QTextDocument parte;
        QTextCursor(&parte).insertFragment(f);
        m.setText(f.toPlainText());
        const QTextDocumentFragment testo = comeNellaRelazione(f, celle);
        m.setHtml(testo.toHtml());
        QBuffer odf;
        odf.open(QIODevice::WriteOnly);
        if (QTextDocumentWriter(&odf, "ODF").write(testo)) m.setData(kOdf, odf.data());
        datiDi(parte, *stili, m);
    });
}

bool TestoEditor::rettangoloTraParti(CelleTraParti& r) const {
    QTextDocument* d = document();
    const int posizione = textCursor().position();
    QTextTable* ta = tabellaA(d, ancoraParti);
    QTextTable* tp = tabellaA(d, posizione);
    if (ta == nullptr || tp == nullptr || ta == tp) return false;
    const bool avanti = segue(ta, tp);
    if (!avanti && !segue(tp, ta)) return false;
    r.prima = avanti ? ta : tp;
    r.ultima = avanti ? tp : ta;
    // The rows of the parts counted as one table's, from the first part taken.
    const QTextTableCell ca = ta->cellAt(ancoraParti);
    const QTextTableCell cp = tp->cellAt(posizione);
    int righeUltima = 0;
    for (QTextTable* t = r.prima; t != r.ultima; t = parteSeguente(t)) righeUltima += t->rows();
    const int ra = ca.row() + (avanti ? 0 : righeUltima);
    const int rp = cp.row() + (avanti ? righeUltima : 0);
    r.r1 = std::min(ra, rp);
    r.r2 = std::max(ra + ca.rowSpan() - 1, rp + cp.rowSpan() - 1);
    r.c1 = std::min(ca.column(), cp.column());
    r.c2 = std::max(ca.column() + ca.columnSpan() - 1, cp.column() + cp.columnSpan() - 1);
    return true;
}

std::vector<QTextCursor> TestoEditor::celleSelezionate() const {
    std::vector<QTextCursor> celle;
    CelleTraParti r;
    if (!rettangoloTraParti(r)) return celle;
    int inizio = 0;  // the first row of the part
    for (QTextTable* t = r.prima;; t = parteSeguente(t)) {
        const int da = std::max(r.r1 - inizio, 0);
        const int a = std::min(r.r2 - inizio, t->rows() - 1);
        if (da <= a) {
            const QTextTableCell primaCella = t->cellAt(da, r.c1);
            const QTextTableCell ultimaCella = t->cellAt(a, r.c2);
            QTextCursor k(document());
            k.setPosition(primaCella.firstPosition());
            if (primaCella == ultimaCella)
                k.setPosition(primaCella.lastPosition(), QTextCursor::KeepAnchor);
            else
                k.setPosition(ultimaCella.firstPosition(), QTextCursor::KeepAnchor);
            celle.push_back(k);
        }
        if (t == r.ultima) break;
        inizio += t->rows();
    }
    return celle;
}

void TestoEditor::evidenziaCelle() {
    QList<ExtraSelection> evidenza;
    QTextCharFormat f;
    f.setBackground(palette().brush(QPalette::Highlight));
    f.setForeground(palette().brush(QPalette::HighlightedText));
    if (ancoraParti >= 0)
        for (const QTextCursor& k : celleSelezionate()) evidenza.append({k, f});
    setExtraSelections(evidenza);
}

void TestoEditor::lasciaSelezioneTraParti() {
    if (ancoraParti < 0) return;
    ancoraParti = -1;
    setExtraSelections({});
}

void TestoEditor::svuotaCelleSelezionate() {
    const std::vector<QTextCursor> celle = celleSelezionate();
    lasciaSelezioneTraParti();
    if (celle.empty()) return;
    QTextCursor inizio(document());
    inizio.setPosition(std::min(celle.front().anchor(), celle.front().position()));
    inizio.beginEditBlock();
    for (QTextCursor k : celle) k.removeSelectedText();
    inizio.endEditBlock();
    setTextCursor(inizio);
}

void TestoEditor::taglia() {
    if (ancoraParti < 0) {
        cut();
        return;
    }
    copia();
    svuotaCelleSelezionate();
}

void TestoEditor::incollaComando() {
    svuotaCelleSelezionate();
    paste();
}

void TestoEditor::cancellaSelezione() {
    if (ancoraParti >= 0)
        svuotaCelleSelezionate();
    else
        textCursor().removeSelectedText();
}

void TestoEditor::copia() {
    if (ancoraParti < 0) {
        copy();
        return;
    }
    QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

int TestoEditor::spostamentoTraParti(int da, int tasto, int x) const {
    QTextDocument* d = document();
    QTextTable* t = tabellaA(d, da);
    if (t == nullptr) return -1;
    const QTextTableCell cella = t->cellAt(da);
    const QTextBlock b = d->findBlock(da);
    switch (tasto) {
        case Qt::Key_Down: {
            // From the last line of a cell of the part's last row, to the
            // cell below in the next part.
            const QTextLine riga = rigaA(b, da);
            if (riga.isValid() && riga.lineNumber() + 1 < b.layout()->lineCount()) return -1;
            if (cella.lastPosition() != b.position() + b.length() - 1) return -1;
            if (cella.row() + cella.rowSpan() < t->rows()) return -1;
            const QTextTable* s = parteSeguente(t);
            if (s == nullptr) return -1;
            return posizioneInRiga(d->findBlock(s->cellAt(0, cella.column()).firstPosition()), 0, x);
        }
        case Qt::Key_Up: {
            const QTextLine riga = rigaA(b, da);
            if (riga.isValid() && riga.lineNumber() > 0) return -1;
            if (cella.firstPosition() != b.position() || cella.row() > 0) return -1;
            const QTextTable* p = partePrecedente(t);
            if (p == nullptr) return -1;
            return posizioneInRiga(d->findBlock(p->cellAt(p->rows() - 1, cella.column()).lastPosition()), -1,
                                   x);
        }
        case Qt::Key_Right: {
            if (da != t->lastCursorPosition().position()) return -1;
            const QTextTable* s = parteSeguente(t);
            return s != nullptr ? s->firstCursorPosition().position() : -1;
        }
        case Qt::Key_Left: {
            if (da != t->firstCursorPosition().position()) return -1;
            const QTextTable* p = partePrecedente(t);
            return p != nullptr ? p->lastCursorPosition().position() : -1;
        }
        default:
            return -1;
    }
}

void TestoEditor::portaCursore(int ancora, int a, bool seleziona, int x) {
    QTextCursor c = textCursor();
    const int prima = ancoraParti;
    ancoraParti = -1;
    if (!seleziona || ancora == a) {
        c.setPosition(a);
    } else {
        QTextTable* ta = tabellaA(document(), ancora);
        QTextTable* tp = tabellaA(document(), a);
        if (ta != nullptr && tp != nullptr && ta != tp && (segue(ta, tp) || segue(tp, ta))) {
            // Cells of two parts: the control's cursor selects nothing, the
            // cells are drawn selected.
            ancoraParti = ancora;
            c.setPosition(a);
        } else {
            c.setPosition(ancora);
            c.setPosition(a, QTextCursor::KeepAnchor);
        }
    }
    if (x >= 0) c.setVerticalMovementX(x);
    portando = true;
    setTextCursor(c);
    portando = false;
    ensureCursorVisible();
    if (ancoraParti >= 0 || prima >= 0) evidenziaCelle();
}

namespace {

// Whether the key extends the selection with a move of the caret.
bool estendeSelezione(const QKeyEvent* e) {
    static const QKeySequence::StandardKey mosse[] = {
        QKeySequence::SelectNextChar,        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,        QKeySequence::SelectPreviousLine,
        QKeySequence::SelectNextPage,        QKeySequence::SelectPreviousPage,
        QKeySequence::SelectStartOfLine,     QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,    QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument};
    return std::any_of(std::begin(mosse), std::end(mosse),
                       [e](QKeySequence::StandardKey k) { return e->matches(k); });
}

}  // namespace

void TestoEditor::passaTraParti(int prima) {
    // A move that ends on the empty line between two parts goes on into the
    // part it was going to, as in one table.
    QTextCursor c = textCursor();
    if (c.hasSelection() || !traParti(c.block())) return;
    QTextTable* dopo = tabellaA(document(), c.position() + 1);
    QTextTable* davanti = tabellaA(document(), c.position() - 1);
    if (dopo == nullptr || davanti == nullptr) return;
    c.setPosition(c.position() >= prima ? dopo->firstCursorPosition().position()
                                        : davanti->lastCursorPosition().position());
    setTextCursor(c);
}

int TestoEditor::muoviCaret(QKeyEvent* e, int& x) {
    QTextCursor c = textCursor();
    const int da = c.position();
    if (x < 0) {
        const QTextLine riga = rigaA(c.block(), da);
        x = riga.isValid() ? int(riga.cursorToX(da - c.block().position())) : 0;
    }
    const int a = spostamentoTraParti(da, e->key(), x);
    if (a >= 0) return a;
    // Qt's own move of the caret alone, with the key without Shift.
    c.setPosition(da);
    c.setVerticalMovementX(x);
    setTextCursor(c);
    QKeyEvent senza(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, QString(), e->isAutoRepeat(),
                    ushort(e->count()));
    QTextEdit::keyPressEvent(&senza);
    passaTraParti(da);
    x = textCursor().verticalMovementX();
    return textCursor().position();
}

void TestoEditor::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    // Alt with a character is a menu key (the menu bar's when it has one),
    // never text; Ctrl+Alt is AltGr on some keyboards and types.
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !e->text().isEmpty() &&
        e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    const int tasto = e->key();
    const bool freccia =
        tasto == Qt::Key_Up || tasto == Qt::Key_Down || tasto == Qt::Key_Left || tasto == Qt::Key_Right;
    if (estendeSelezione(e)) {
        // A selection from a table's cell: by the caret's move, cells of the
        // parts it reaches as in one table.
        const QTextCursor c = textCursor();
        const int ancora = ancoraParti >= 0 ? ancoraParti : c.anchor();
        if (tabellaA(document(), ancora) != nullptr) {
            int x = c.verticalMovementX();
            const int prima = ancoraParti;
            ancoraParti = -1;
            const int a = muoviCaret(e, x);
            ancoraParti = prima;
            portaCursore(ancora, a, true, verticale(tasto) ? x : -1);
            return;
        }
    } else if (freccia && m == Qt::NoModifier) {
        const QTextCursor c = textCursor();
        int x = c.verticalMovementX();
        if (x < 0) {
            const QTextLine riga = rigaA(c.block(), c.position());
            x = riga.isValid() ? int(riga.cursorToX(c.position() - c.block().position())) : 0;
        }
        const int a = spostamentoTraParti(c.position(), tasto, x);
        if (a >= 0) {
            portaCursore(a, a, false, verticale(tasto) ? x : -1);
            return;
        }
        lasciaSelezioneTraParti();
    } else if (ancoraParti >= 0) {
        const bool soloModificatore = tasto == Qt::Key_Shift || tasto == Qt::Key_Control ||
                                      tasto == Qt::Key_Alt || tasto == Qt::Key_Meta || tasto == Qt::Key_AltGr;
        if (e->matches(QKeySequence::Copy)) {
            copia();
            return;
        }
        if (soloModificatore) {
            QTextEdit::keyPressEvent(e);
            return;
        }
        const bool taglia = e->matches(QKeySequence::Cut);
        const bool cancella = tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete || taglia;
        const bool scrive = e->matches(QKeySequence::Paste) || tasto == Qt::Key_Return ||
                            tasto == Qt::Key_Enter || tasto == Qt::Key_Tab ||
                            (!e->text().isEmpty() && e->text().at(0).isPrint() && !(m & Qt::ControlModifier));
        if (cancella || scrive) {
            // As in one table: the cells selected are emptied, and what is
            // typed or pasted goes into the first of them.
            if (taglia) copia();
            svuotaCelleSelezionate();
            if (cancella) return;
        }
        lasciaSelezioneTraParti();
    }
    const int prima = textCursor().position();
    QTextEdit::keyPressEvent(e);
    passaTraParti(prima);
}

void TestoEditor::mousePressEvent(QMouseEvent* e) {
    const int ancora = ancoraParti >= 0 ? ancoraParti : textCursor().anchor();
    const bool estende = e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier) &&
                         tabellaA(document(), ancora) != nullptr;
    // Where the click is, before Qt's press moves the view to its own caret.
    const int punto = cursorForPosition(e->position().toPoint()).position();
    lasciaSelezioneTraParti();
    const int prima = textCursor().position();
    QTextEdit::mousePressEvent(e);
    if (estende) {
        // Shift+click from a table's cell: the cells from the anchor, as a drag.
        ancoraMouse = ancora;
        portaCursore(ancora, punto, true, -1);
        return;
    }
    passaTraParti(prima);
    ancoraMouse = e->button() == Qt::LeftButton ? textCursor().anchor() : -1;
}

void TestoEditor::mouseMoveEvent(QMouseEvent* e) {
    // A drag from a table's cell: cells of the parts it reaches as in one table.
    if ((e->buttons() & Qt::LeftButton) && ancoraMouse >= 0 && tabellaA(document(), ancoraMouse) != nullptr) {
        const int a = cursorForPosition(e->position().toPoint()).position();
        QTextTable* ta = tabellaA(document(), ancoraMouse);
        QTextTable* tp = tabellaA(document(), a);
        if (ancoraParti >= 0 || (tp != nullptr && tp != ta && (segue(ta, tp) || segue(tp, ta)))) {
            portaCursore(ancoraMouse, a, true, -1);
            return;
        }
    }
    QTextEdit::mouseMoveEvent(e);
}

void TestoEditor::mouseReleaseEvent(QMouseEvent* e) {
    QTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) ancoraMouse = -1;
}

bool TestoEditor::canInsertFromMimeData(const QMimeData* sorgente) const {
    for (const QString& t : tipiRtf())
        if (sorgente->hasFormat(t)) return true;
    return QTextEdit::canInsertFromMimeData(sorgente);
}

void TestoEditor::insertFromMimeData(const QMimeData* sorgente) {
    QByteArray rtf;
    for (const QString& t : tipiRtf())
        if (rtf.isEmpty() && sorgente->hasFormat(t)) rtf = sorgente->data(t);
    if (rtf.isEmpty() || !foglio) {
        QTextEdit::insertFromMimeData(sorgente);
        return;
    }
    DocumentoRtf d;
    copiaFoglio(*foglio, d);
    if (!leggiRtf(rtf.toStdString(), d).rtf) {
        QTextEdit::insertFromMimeData(sorgente);
        return;
    }
    // The styles the pasted text needs join the editor's sheet.
    copiaFoglio(d, *foglio);
    QTextDocument parte;
    documentoInQt(d, parte);
    QTextCursor c = textCursor();
    const int inizio = c.position();
    c.insertFragment(QTextDocumentFragment(&parte));
    // The pictures' resources belong to the shown document.
    for (QTextBlock b = document()->findBlock(inizio); b.isValid() && b.position() <= c.position(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QTextImageFormat fi = f.toImageFormat();
            document()->addResource(QTextDocument::ImageResource, QUrl(fi.name()),
                                    QImage::fromData(fi.property(ProprietaDocumento::ImmagineDati).toByteArray()));
        }
    setTextCursor(c);
}
