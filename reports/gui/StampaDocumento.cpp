#include "reports/gui/StampaDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitoloStampa = 10087;

QSizeF paginaStampante(QPrinter& stampante) {
    return stampante.pageRect(QPrinter::DevicePixel).size();
}

}  // namespace

void impostaStampante(QPrinter& stampante) {
    stampante.setPageMargins(QMarginsF(kMarginiStampaMm, kMarginiStampaMm, kMarginiStampaMm, kMarginiStampaMm),
                             QPageLayout::Millimeter);
    stampante.setFullPage(false);
    stampante.setDocName(qs(testoMessaggio(kChiaveTitoloStampa)));
    stampante.setCopyCount(1);
    stampante.setCollateCopies(false);
}

DocumentoImpaginato::DocumentoImpaginato(std::unique_ptr<QTextDocument> c, QPrinter& stampante)
    : copia(std::move(c)) {
    impagina(stampante);
}

DocumentoImpaginato::~DocumentoImpaginato() = default;

// Qt lays a document out again at every change of its page, of its root
// frame's format or of its paint device once it has a page: with no page
// (an empty size) the layout lays nothing out, so the margins and the
// printer are set first and the printer's page then lays the document out
// once, whole tables and all.
void DocumentoImpaginato::impagina(QPrinter& stampante) {
    copia->setPageSize(QSizeF(0, 0));
    QTextFrameFormat f = copia->rootFrame()->frameFormat();
    f.setMargin(0);
    f.setPadding(0);
    copia->rootFrame()->setFrameFormat(f);
    copia->documentLayout()->setPaintDevice(&stampante);
    copia->setPageSize(paginaStampante(stampante));
    numeroPagine = copia->pageCount();
}

int DocumentoImpaginato::stampa(QPrinter& stampante) {
    if (copia->documentLayout()->paintDevice() != &stampante || copia->pageSize() != paginaStampante(stampante))
        impagina(stampante);
    return dipingiPagine(*copia, numeroPagine, stampante);
}

int dipingiPagine(const QTextDocument& impaginato, int pagine, QPrinter& stampante) {
    if (pagine < 1) return 0;
    QPainter p;
    if (!p.begin(&stampante)) return -1;
    // A picture drawn smaller than its pixels (the preview's page below
    // 100 %, a printer of lower resolution) is filtered, not sampled: a line
    // one pixel wide, the section's outline at its right and bottom edges,
    // would otherwise fall between the samples and be lost.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF pagina = impaginato.pageSize();
    for (int i = 0; i < pagine; ++i) {
        if (i > 0 && !stampante.newPage()) {
            p.end();
            return -1;
        }
        p.save();
        const QRectF area(0, i * pagina.height(), pagina.width(), pagina.height());
        p.translate(0, -area.top());
        p.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = area;
        contesto.palette.setColor(QPalette::Text, Qt::black);
        impaginato.documentLayout()->draw(&p, contesto);
        p.restore();
    }
    p.end();
    return pagine;
}

int pagineDocumento(const QTextDocument& documento, QPrinter& stampante) {
    impostaStampante(stampante);
    return DocumentoImpaginato(std::unique_ptr<QTextDocument>(documento.clone()), stampante).pagine();
}

int stampaDocumento(const QTextDocument& documento, QPrinter& stampante) {
    impostaStampante(stampante);
    return DocumentoImpaginato(std::unique_ptr<QTextDocument>(documento.clone()), stampante).stampa(stampante);
}
