#include "reports/gui/StampaDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>

#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitoloStampa = 10087;

// A copy of the document laid out on the printer's printable area.
std::unique_ptr<QTextDocument> copiaImpaginata(const QTextDocument& documento, QPrinter& stampante) {
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->documentLayout()->setPaintDevice(&stampante);
    QTextFrameFormat f = copia->rootFrame()->frameFormat();
    f.setMargin(0);
    f.setPadding(0);
    copia->rootFrame()->setFrameFormat(f);
    copia->setPageSize(stampante.pageRect(QPrinter::DevicePixel).size());
    return copia;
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

int pagineDocumento(const QTextDocument& documento, QPrinter& stampante) {
    impostaStampante(stampante);
    return copiaImpaginata(documento, stampante)->pageCount();
}

int stampaDocumento(const QTextDocument& documento, QPrinter& stampante) {
    impostaStampante(stampante);
    auto copia = copiaImpaginata(documento, stampante);
    const int pagine = copia->pageCount();
    if (pagine < 1) return 0;
    QPainter p;
    if (!p.begin(&stampante)) return -1;
    // A picture drawn smaller than its pixels (the preview's page below
    // 100 %, a printer of lower resolution) is filtered, not sampled: a line
    // one pixel wide, the section's outline at its right and bottom edges,
    // would otherwise fall between the samples and be lost.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF pagina = copia->pageSize();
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
        copia->documentLayout()->draw(&p, contesto);
        p.restore();
    }
    p.end();
    return pagine;
}
