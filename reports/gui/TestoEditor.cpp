#include "reports/gui/TestoEditor.h"

#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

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

}  // namespace

TestoEditor::TestoEditor(DocumentoRtf* f, QWidget* genitore) : QTextEdit(genitore), foglio(f) {}

QMimeData* TestoEditor::createMimeDataFromSelection() const {
    QMimeData* base = QTextEdit::createMimeDataFromSelection();
    const QTextCursor c = textCursor();
    if (!c.hasSelection() || !foglio) return base;
    // Qt's own data lists a fixed set of kinds: its contents go into a plain one.
    auto* m = new QMimeData;
    for (const QString& f : base->formats()) m->setData(f, base->data(f));
    delete base;
    QTextDocument parte;
    QTextCursor(&parte).insertFragment(c.selection());
    DocumentoRtf d;
    copiaFoglio(*foglio, d);
    documentoDaQt(parte, d);
    const QByteArray rtf = QByteArray::fromStdString(testoRtf(d));
    for (const QString& t : tipiRtf()) m->setData(t, rtf);
    return m;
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
