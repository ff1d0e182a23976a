/*
 * Provides the construction drawing's print services on Qt's QPrinter. StampantiQt keeps the
 * printer in use, taken from the system default when first needed, and falls back to an upright A4
 * PDF printer when there is none. The print dialog, or the `dialogo` hook, runs on that printer
 * and gives back a LavoroStampaQt, which paints pages through a QPainter wrapped in StampaQPainter
 * and reports the chosen copy count through copie() while the printer stays at one copy. While a
 * job runs, BoxInterruzione disables the active window and lets the user set the job's
 * interruption flag, which the job reads after pumping events.
 */
#include "drawings/gui/StampaQt.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawings/gui/DispositiviFigure.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/StampantePredefinita.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/DialogoStampa.h"

namespace {

// The box with which the user stops a print: the window behind it is
// disabled while it shows.
class BoxInterruzione : public QDialog {
  public:
    // `interrotta` is captured by reference in the button's slot, so whoever owns the flag must
    // outlive the box. The window is held as a QPointer, so a window closed in the meantime is not
    // re-enabled.
    BoxInterruzione(QWidget* finestra, bool& interrotta) : QDialog(finestra), finestra(finestra) {
        setWindowTitle(QStringLiteral("Stampa"));
        // Only the title is kept in the frame, with no close button, so Annulla is the way to
        // dismiss the box.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto* colonna = new QVBoxLayout(this);
        colonna->addWidget(new QLabel(QStringLiteral("Per fermare la stampa premere Annulla."), this), 0,
                           Qt::AlignHCenter);
        auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
        colonna->addWidget(annulla, 0, Qt::AlignHCenter);
        QObject::connect(annulla, &QPushButton::clicked, this, [this, &interrotta] {
            interrotta = true;
            // The window is re-enabled here as well as in chiudiBoxInterruzione, so the user gets
            // it back as soon as they cancel, before the job polls the flag.
            if (this->finestra) this->finestra->setEnabled(true);
            hide();
        });
    }
    QPointer<QWidget> finestra;
};

class LavoroStampaQt : public LavoroStampa {
  public:
    LavoroStampaQt(QPrinter& stampante, int copie) : stampante(stampante), numeroCopie(copie) {}
    // This ends a painter still active when the job is dropped without fineDocumento, and it gives
    // the disabled window back.
    ~LavoroStampaQt() override {
        if (pittore.isActive()) pittore.end();
        chiudiBoxInterruzione();
    }

    int copie() const override { return numeroCopie; }
    AreaPagina area() const override { return areaPagina(stampante); }
    bool iniziaDocumento(const std::string& nome) override {
        stampante.setDocName(qs(nome));
        // The name is set before begin, so the document starts with it. `carta` exists only after
        // begin succeeds, and pagina() dereferences it, so pagina() must not be called before a
        // successful iniziaDocumento.
        if (!pittore.begin(&stampante)) return false;
        carta = std::make_unique<StampaQPainter>(&pittore);
        return true;
    }
    // The counter tells the pages apart: on the first call it returns whether the painter is
    // active, and on each later call it opens a new sheet. For example, the third call finds
    // `pagine` at 2 and calls newPage.
    bool iniziaPagina() override {
        // The first page comes with the document.
        if (pagine++ == 0) return pittore.isActive();
        return stampante.newPage();
    }
    SuperficieStampa& pagina() override { return *carta; }
    bool finePagina() override { return pittore.isActive(); }
    bool fineDocumento() override { return pittore.end(); }
    // Only an active document is aborted: abort drops the output, and then the painter is ended.
    void interrompiDocumento() override {
        if (!pittore.isActive()) return;
        stampante.abort();
        pittore.end();
    }
    // The active window is disabled before the box shows. processEvents lets the box paint before
    // the caller's print loop takes over.
    void apriBoxInterruzione() override {
        finestra = finestraAttiva();
        box = std::make_unique<BoxInterruzione>(finestra, interrotta);
        if (finestra) finestra->setEnabled(false);
        box->setEnabled(true);
        box->show();
        QApplication::processEvents();
    }
    // Pumping events here is what delivers the Annulla click during printing. Once the flag is
    // set, it stays true.
    bool interruzioneRichiesta() override {
        QApplication::processEvents();
        return interrotta;
    }
    void chiudiBoxInterruzione() override {
        if (finestra) finestra->setEnabled(true);
        box.reset();
    }

  private:
    QPrinter& stampante;
    int numeroCopie;
    int pagine = 0;
    QPainter pittore;
    std::unique_ptr<StampaQPainter> carta;
    QPointer<QWidget> finestra;
    std::unique_ptr<BoxInterruzione> box;
    bool interrotta = false;
};

// The PDF printer on an upright A4 page: the printer when the system has none.
std::unique_ptr<QPrinter> stampantePdfA4() {
    // This printer is created in high resolution.
    auto s = std::make_unique<QPrinter>(QPrinter::HighResolution);
    s->setOutputFormat(QPrinter::PdfFormat);
    s->setPageSize(QPageSize(QPageSize::A4));
    s->setPageOrientation(QPageLayout::Portrait);
    return s;
}

}  // namespace

AreaPagina areaPagina(const QPrinter& s) {
    const AreaStampa a = areaStampa(s);
    return {a.larghezzaMm, a.altezzaMm, a.larghezzaPx, a.altezzaPx};
}

StampantiQt::StampantiQt() = default;
StampantiQt::~StampantiQt() = default;

// The printer in use is returned when there is one. Otherwise `nuova` owns a fresh PDF printer,
// and the caller adopts it only on an accepted dialog, so a cancelled dialog leaves no printer in
// use.
QPrinter* StampantiQt::stampantePerDialogo(std::unique_ptr<QPrinter>& nuova) {
    if (QPrinter* s = stampanteInUso()) return s;
    nuova = stampantePdfA4();
    return nuova.get();
}

// While the system gives no default printer, each call asks again, because `stampante` stays
// empty.
QPrinter* StampantiQt::stampanteInUso() {
    if (!stampante) stampante = dcStampantePredefinita();
    return stampante.get();
}

// The result is false when the area has zero or negative width or height in millimetres, for
// example with a printer that reports no page.
bool StampantiQt::areaStampa(AreaPagina& area) {
    QPrinter* s = stampanteInUso();
    // Without a printer the page is an A4 page of the PDF printer, which the
    // print dialog offers all the same.
    std::unique_ptr<QPrinter> pdf;
    if (s == nullptr) {
        pdf = stampantePdfA4();
        s = pdf.get();
    }
    area = areaPagina(*s);
    return area.larghezzaMm > 0 && area.altezzaMm > 0;
}

std::unique_ptr<LavoroStampa> StampantiQt::dialogoStampa() {
    // Without a system printer the dialog still offers printing to a file;
    // the printer chosen there is the one in use from then on.
    std::unique_ptr<QPrinter> nuova;
    QPrinter* s = stampantePerDialogo(nuova);
    // The dialog always opens at one copy, whatever the last job chose.
    s->setCopyCount(1);
    bool ok;
    if (dialogo) {
        ok = dialogo(*s);
    } else {
        DialogoStampa d(s, finestraAttiva());
        ok = d.exec() == QDialog::Accepted;
    }
    if (!ok) return nullptr;
    // A PDF printer chosen in the dialog becomes the printer in use only now that the dialog was
    // accepted.
    if (nuova) stampante = std::move(nuova);
    // One page per copy, sent by the job itself.
    const int copie = std::max(1, stampante->copyCount());
    // max turns a zero copy count into 1. Keeping the printer at one copy leaves the repeats to
    // the job's caller.
    stampante->setCopyCount(1);
    return std::make_unique<LavoroStampaQt>(*stampante, copie);
}

// This runs the page set-up dialog, or the hook, on the same printer that stampantePerDialogo
// picks, and it adopts a new PDF printer only when the user confirms.
bool StampantiQt::dialogoImpostaStampante() {
    std::unique_ptr<QPrinter> nuova;
    QPrinter* s = stampantePerDialogo(nuova);
    bool ok;
    if (dialogo) {
        ok = dialogo(*s);
    } else {
        QPageSetupDialog d(s, finestraAttiva());
        ok = d.exec() == QDialog::Accepted;
    }
    if (ok && nuova) stampante = std::move(nuova);
    return ok;
}
