#include "reports/gui/StampaDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <cmath>

#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"
#include "reports/gui/AvanzamentoStampa.h"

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


// Qt lays a document out again at every change of its page, of its root
// frame's format or of its paint device once it has a page: with no page
// (an empty size) the layout lays nothing out, so the margins and the
// printer are set first and the printer's page then lays the document out
// once, whole tables and all. Qt lays it out lazily from there, as far as
// it is asked: asked block after block of the top level, it is laid out a
// block or a whole table at a time, the same layout as when asked for all
// of it at once.
bool DocumentoImpaginato::impagina(QPrinter& stampante, const std::function<bool(int)>& passo) {
    copia->setPageSize(QSizeF(0, 0));
    QTextFrameFormat f = copia->rootFrame()->frameFormat();
    f.setMargin(0);
    f.setPadding(0);
    copia->rootFrame()->setFrameFormat(f);
    copia->documentLayout()->setPaintDevice(&stampante);
    const QSizeF pagina = paginaStampante(stampante);
    copia->setPageSize(pagina);
    if (passo && pagina.height() > 0) {
        QAbstractTextDocumentLayout* layout = copia->documentLayout();
        for (auto it = copia->rootFrame()->begin(); !it.atEnd(); ++it) {
            const QTextBlock b = it.currentBlock();
            if (!b.isValid()) continue;  // a table: laid out with the block after it
            const qreal fondo = layout->blockBoundingRect(b).bottom();
            if (!passo(int(std::ceil(fondo / pagina.height())))) return false;
        }
    }
    numeroPagine = copia->pageCount();
    return true;
}

// The thread keeps what it laid out until the copy is dropped: Qt's font
// engines and FreeType's faces, which the layout refers to and the painting
// uses, belong to the thread that made them and end with it.
std::unique_ptr<DocumentoImpaginato> DocumentoImpaginato::inDisparte(
    std::function<std::unique_ptr<QTextDocument>()> crea, QPrinter& stampante, AvanzamentoStampa& avanzamento) {
    std::unique_ptr<DocumentoImpaginato> fatto(new DocumentoImpaginato);
    DocumentoImpaginato* d = fatto.get();
    auto pagine = std::make_shared<std::atomic<int>>(0);
    auto ferma = std::make_shared<std::atomic<bool>>(false);
    auto pronto = std::make_shared<std::atomic<bool>>(false);
    d->rilascio = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> rilascio = d->rilascio;
    d->filo.reset(QThread::create([=, crea = std::move(crea), &stampante] {
        d->copia = crea();
        const bool finito = d->impagina(stampante, [&](int n) {
            pagine->store(n, std::memory_order_relaxed);
            return !ferma->load(std::memory_order_relaxed);
        });
        if (!finito) d->copia.reset();
        pronto->store(true, std::memory_order_release);
        if (!finito) return;
        rilascio->acquire();
        d->copia.reset();
    }));
    d->filo->start();
    avanzamento.attendi([&] { return pronto->load(std::memory_order_acquire); },
                        [&] {
                            if (!avanzamento.impaginate(pagine->load(std::memory_order_relaxed))) ferma->store(true);
                        });
    if (d->copia == nullptr) return nullptr;  // stopped: the thread has ended
    return fatto;
}

DocumentoImpaginato::~DocumentoImpaginato() {
    if (filo == nullptr) return;
    rilascio->release();
    filo->wait();
}

int DocumentoImpaginato::stampa(QPrinter& stampante) {
    return stampa(stampante, {}, true);
}

int DocumentoImpaginato::stampa(QPrinter& stampante, const std::function<bool(int, int)>& pagina, bool annulla) {
    if (copia->documentLayout()->paintDevice() != &stampante || copia->pageSize() != paginaStampante(stampante))
        impagina(stampante);
    return dipingiPagine(*copia, numeroPagine, stampante, pagina, annulla);
}

int dipingiPagine(const QTextDocument& impaginato, int pagine, QPrinter& stampante,
                  const std::function<bool(int, int)>& pagina, bool annulla) {
    if (pagine < 1) return 0;
    QPainter p;
    if (!p.begin(&stampante)) return -1;
    // A picture drawn smaller than its pixels (the preview's page below
    // 100 %, a printer of lower resolution) is filtered, not sampled: a line
    // one pixel wide, the section's outline at its right and bottom edges,
    // would otherwise fall between the samples and be lost.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF dimensione = impaginato.pageSize();
    for (int i = 0; i < pagine; ++i) {
        if (pagina && !pagina(i, pagine)) {
            if (annulla) stampante.abort();
            p.end();
            return kStampaFermata;
        }
        if (i > 0 && !stampante.newPage()) {
            p.end();
            return -1;
        }
        p.save();
        const QRectF area(0, i * dimensione.height(), dimensione.width(), dimensione.height());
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
