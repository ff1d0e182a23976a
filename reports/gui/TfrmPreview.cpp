/*
 * Shows a document's pages as the printer lays them out, in a QPrintPreviewWidget with paging
 * buttons, a page label and an editable zoom box. The preview's paint requests come to disegna,
 * which lays out a plain QTextDocument on the first paint and then prints the laid-out pages to
 * the preview's printer. primaPagina starts that painting with an optional progress reporter and
 * tells whether the user stopped it. The zoom box and the preview feed each other: applicaZoom
 * reads the box into the preview and rvppZoomChanged writes the preview's zoom back. The
 * applicando and digitato flags keep the two from overwriting each other.
 */
#include "reports/gui/TfrmPreview.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "foundations/Messaggi.h"
#include "foundations/gui/Testo.h"
#include "reports/RegoleEditor.h"
#include "reports/gui/AvanzamentoStampa.h"
#include "reports/gui/StampaDocumento.h"

namespace {

// Keys of the program's message table, read through testoMessaggio, leggiMessaggio and avviso.
constexpr int kChiaveAnteprima = 10021;
constexpr int kChiaveScala = 10076;
constexpr int kChiaveNumeroNonValido = 10080;
constexpr int kChiavePagina = 30006;  // "pag. %d di %d"

}  // namespace

// Each constructor sets only one of documento and impaginato; disegna tells the two cases apart by
// which one is null.
TfrmPreview::TfrmPreview(QWidget* owner, QPrinter* stampante, const QTextDocument* doc)
    : QDialog(owner), documento(doc) {
    costruisci(stampante);
}

TfrmPreview::TfrmPreview(QWidget* owner, QPrinter* stampante, DocumentoImpaginato& fatto)
    : QDialog(owner), impaginato(&fatto) {
    costruisci(stampante);
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::costruisci(QPrinter* stampante) {
    setWindowTitle(qs(togliAcceleratore(testoMessaggio(kChiaveAnteprima))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QToolBar(this);
    auto pulsante = [&](const QString& testo, void (TfrmPreview::*azione)()) {
        auto* b = new QToolButton(barra);
        b->setText(testo);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, azione);
        barra->addWidget(b);
        return b;
    };
    pulsante(QStringLiteral("|<"), &TfrmPreview::SpeedButton1Click);
    pulsante(QStringLiteral("<"), &TfrmPreview::Button2Click);
    pulsante(QStringLiteral(">"), &TfrmPreview::Button3Click);
    pulsante(QStringLiteral(">|"), &TfrmPreview::Button4Click);
    Label1 = new QLabel(barra);
    barra->addWidget(Label1);
    barra->addSeparator();
    Label2 = new QLabel(qs(testoMessaggio(kChiaveScala)), barra);
    barra->addWidget(Label2);
    cmb = new QComboBox(barra);
    cmb->setEditable(true);
    cmb->setInsertPolicy(QComboBox::NoInsert);
    for (const char* z : {"200%", "150%", "100%", "75%", "50%", "25%", "10%"}) cmb->addItem(z);
    cmb->addItem(qs(testoMessaggio(kChiaveLarghezzaPagina)));
    cmb->addItem(qs(testoMessaggio(kChiavePaginaIntera)));
    cmb->setMinimumContentsLength(16);
    barra->addWidget(cmb);
    SpeedButton5 = new QToolButton(barra);
    SpeedButton5->setText(QStringLiteral("Chiudi"));
    connect(SpeedButton5, &QToolButton::clicked, this, &QDialog::accept);
    barra->addWidget(SpeedButton5);
    SpeedButton6 = new QToolButton(barra);
    SpeedButton6->setVisible(false);
    layout->addWidget(barra);

    rvpp = new QPrintPreviewWidget(stampante, this);
    layout->addWidget(rvpp, 1);
    connect(rvpp, &QPrintPreviewWidget::paintRequested, this, &TfrmPreview::disegna);
    connect(rvpp, &QPrintPreviewWidget::previewChanged, this, &TfrmPreview::rvppZoomChanged);
    connect(cmb, &QComboBox::activated, this, [this](int) { applicaZoom(); });
    // Typed by the user (the list's own completion is not).
    connect(cmb->lineEdit(), &QLineEdit::textEdited, this, [this] { digitato = true; });
    // Both the line edit and the combo are filtered, so Enter in either applies the zoom; leaving
    // the box applies it only when the line edit loses focus.
    cmb->lineEdit()->installEventFilter(this);
    cmb->installEventFilter(this);

    // The window takes the editor's size rule for the primary screen.
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    const DimensioneFinestra d = dimensioneFinestraEditor(schermo.width(), schermo.height());
    resize(d.larghezza, d.altezza);
}

void TfrmPreview::disegna(QPrinter* stampante) {
    // Built once, on the first paint; later paints reuse proprio. What is laid out is a clone of
    // documento, not documento itself.
    if (impaginato == nullptr && documento != nullptr) {
        impostaStampante(*stampante);
        proprio = std::make_unique<DocumentoImpaginato>(std::unique_ptr<QTextDocument>(documento->clone()), *stampante);
        impaginato = proprio.get();
    }
    if (impaginato == nullptr) return;
    // Without a progress reporter, as in repaints outside primaPagina, the pages are painted with
    // no way to stop.
    if (avanzamento == nullptr) {
        impaginato->stampa(*stampante);
        return;
    }
    // The callback's result decides whether painting goes on; fermata records a stop so
    // primaPagina can return false.
    fermata = impaginato->stampa(*stampante, [this](int fatte, int pagine) {
                  return avanzamento->anteprima(fatte, pagine);
              }, false) == kStampaFermata;
}

bool TfrmPreview::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            applicaZoom();
            return true;  // Enter is swallowed
        }
    }
    if (evento->type() == QEvent::FocusOut && oggetto == cmb->lineEdit()) applicaZoom();
    return QDialog::eventFilter(oggetto, evento);
}

int TfrmPreview::paginaCorrente() const {
    return rvpp->currentPage();
}

int TfrmPreview::numeroPagine() const {
    return rvpp->pageCount();
}

int TfrmPreview::zoomPercento() const {
    // Rounded to the nearest percent: a factor of 0.755 gives 76.
    return int(std::lround(rvpp->zoomFactor() * 100.0));
}

void TfrmPreview::scriviEtichetta() {
    Label1->setText(qs(leggiMessaggio(kChiavePagina, paginaCorrente(), numeroPagine())));
}

bool TfrmPreview::primaPagina(AvanzamentoStampa* a) {
    // avanzamento is set only around updatePreview, so only the paint it triggers reports progress
    // and can be stopped; after a stop the page and label are left as they were.
    avanzamento = a;
    fermata = false;
    rvpp->updatePreview();
    avanzamento = nullptr;
    if (fermata) return false;
    rvpp->setCurrentPage(1);
    scriviEtichetta();
    return true;
}

void TfrmPreview::SpeedButton1Click() {
    rvpp->setCurrentPage(1);
    scriviEtichetta();
}

void TfrmPreview::Button2Click() {
    // Clamped at 1: on the first page the button only rewrites the label.
    rvpp->setCurrentPage(std::max(1, paginaCorrente() - 1));
    scriviEtichetta();
}

void TfrmPreview::Button3Click() {
    // Clamped at the page count, so on the last page the page stays.
    rvpp->setCurrentPage(std::min(numeroPagine(), paginaCorrente() + 1));
    scriviEtichetta();
}

void TfrmPreview::Button4Click() {
    rvpp->setCurrentPage(numeroPagine());
    scriviEtichetta();
}

void TfrmPreview::applicaZoom() {
    // The warning takes the focus from the box: that must not apply it again.
    if (applicando) return;
    applicando = true;
    const Zoom z = interpretaZoom(cp(cmb->currentText()));
    switch (z.modo) {
        case ModoZoom::LarghezzaPagina:
            rvpp->fitToWidth();
            break;
        case ModoZoom::PaginaIntera:
            rvpp->fitInView();
            break;
        case ModoZoom::Percento:
            rvpp->setZoomMode(QPrintPreviewWidget::CustomZoom);
            rvpp->setZoomFactor(z.percento / 100.0);
            break;
        // The invalid text is replaced by the current zoom before the warning; with applicando
        // set, rvppZoomChanged writes it even though digitato is true.
        case ModoZoom::NonValido:
            rvppZoomChanged();
            avviso(kChiaveNumeroNonValido);
            break;
    }
    // Written back after every mode, so a typed value or a fit shows as the preview's own rounded
    // percent followed by "%".
    rvppZoomChanged();
    // Cleared so that later changes of the preview, such as a fit redone when the view is resized,
    // write the box again.
    digitato = false;
    applicando = false;
}

void TfrmPreview::rvppZoomChanged() {
    // What the user is typing into the box stays: a fit of the page the
    // preview makes again later (its view resized by the fit's own scroll
    // bars, or by the window) changes the zoom but not the text typed, which
    // Return or leaving the box applies.
    if (!applicando && digitato) return;
    const QString testo = QString::number(zoomPercento()) + QLatin1Char('%');
    // The box is rewritten only when its text differs from the zoom's.
    if (cmb->currentText() != testo) cmb->setCurrentText(testo);
}
