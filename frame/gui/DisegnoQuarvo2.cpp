// Painting, mouse, status bar, timers and looks of the main window.

#include <QApplication>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

#include "drawings/QuoteLatiSezione.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/PaintBox.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "model/DatiCad.h"
#include "frame/gui/TQuarvo2.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "platform/gui/BarraStato.h"
#include "foundations/gui/Testo.h"
#include "reports/OutSezRtfS.h"

namespace {

constexpr int kChiaveAutosave = 10283;
constexpr int kPannelloSuggerimenti = 0;
constexpr int kPannelloCoordinate = 1;

int pulsanteMouse(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return PulsanteMouse::Sinistro;
        case Qt::RightButton:
            return PulsanteMouse::Destro;
        case Qt::MiddleButton:
            return PulsanteMouse::Centrale;
        default:
            return 0;
    }
}

}  // namespace

// A full repaint clears the picture first: a rubber band of a pending input
// request goes with it, and the request's fixed anchor follows the new view.
void TQuarvo2::PaintBox1Paint() {
    if (!fdc) return;
    disegnaVista();
    fdc->dopoRidisegno();
}

void TQuarvo2::disegnaVista() {
    if (!fdc->pronto || lavoroPresente != 1) return;
    switch (modoVista) {
        case 1:
            disegnaSezione();
            break;
        case 3:
            if (PaintBox1->coloreSfondo() != coloreSfondo) PaintBox1->impostaColoreSfondo(coloreSfondo);
            outSez->disegnaRisultati(fdc);
            break;
        default:
            // The construction drawing comes with its own windows.
            break;
    }
}

void TQuarvo2::disegnaSezione() {
    if (PaintBox1->coloreSfondo() != coloreSfondo) PaintBox1->impostaColoreSfondo(coloreSfondo);
    const bool cerchio =
        formaSez->tipoForma == TipoForma::Circolare || formaSez->tipoForma == TipoForma::CircolareCava;
    const bool quoteLati = vediLatiSez && !cerchio;
    // The side lengths stand outside the outline: the view leaves room for
    // them, so the axes' ends and names lie beyond them.
    formaSez->adattaVista(modoRidisegno, quoteLati ? fasciaQuoteLati(*formaSez) : 0.0);
    ferri->adattaVista(fdc, modoRidisegno);
    fdc->disegnaAssi("X", "Y", TipoAssi::AssiTaccheGriglia);
    formaSez->disegna();
    if (quoteLati) disegnaQuoteLati(*formaSez, *datiCad);
    if (formaSez->mostraNumVertici) formaSez->disegnaNumVertici();
    ferri->disegna(coloreFerri);
    ferri->disegnaEtichette(vediNumBarre, vediDiametri, vediCoordBarre);
}

void TQuarvo2::FormResize() {
    if (!fdc || !fdc->pronto) return;
    fdc->aggiornaArea();
    ridisegna();
}

void TQuarvo2::PaintBox1MouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y) {
    if (!fdc) return;
    fdc->pressioneMouse([this](const std::string& t) { StatusBar->impostaTesto(kPannelloCoordinate, qs(t)); },
                        pulsanteMouse(pulsante), static_cast<int>(tasti), x, y);
}

void TQuarvo2::PaintBox1MouseMove(Qt::KeyboardModifiers tasti, int x, int y) {
    if (!fdc) return;
    fdc->movimentoMouse([this](const std::string& t) { StatusBar->impostaTesto(kPannelloCoordinate, qs(t)); },
                        static_cast<int>(tasti), x, y);
}

void TQuarvo2::PaintBox1MouseUp(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y) {
    if (!fdc) return;
    fdc->rilascioMouse(pulsanteMouse(pulsante), static_cast<int>(tasti), x, y);
}

void TQuarvo2::pulisciCoordinate() {
    if (StatusBar != nullptr) StatusBar->impostaTesto(kPannelloCoordinate, QString());
}

// The pointer left the drawing: a rubber band must not stay behind.
void TQuarvo2::CancCursor() {
    if (fdc) fdc->cancellaElastico();
}

void TQuarvo2::mouseMoveEvent(QMouseEvent* e) {
    CancCursor();
    ProgGen::mouseMoveEvent(e);
}

void TQuarvo2::ShowHint(const QString& suggerimento) {
    const int barra = suggerimento.indexOf('|');
    StatusBar->impostaTesto(kPannelloSuggerimenti, barra < 0 ? suggerimento : suggerimento.mid(barra + 1));
}

void TQuarvo2::impostaTimerBackup(int intervalloMs) {
    if (intervalloMs <= 0)
        TimerBackup->stop();
    else
        TimerBackup->start(intervalloMs);
}

// An editor or a dialog that is open holds changes the user may still
// cancel, and the job in memory may already carry them (the section and bar
// editors work on the job's records): nothing is saved while one is open.
bool TQuarvo2::modificaInCorso() const {
    return QApplication::activeModalWidget() != nullptr || editoreAperto() != nullptr;
}

QWidget* TQuarvo2::editoreAperto() const {
    for (QWidget* editore : {static_cast<QWidget*>(DlgElabSez), static_cast<QWidget*>(DlgInputDatiSez),
                             static_cast<QWidget*>(DlgInputFerri)})
        if (editore && (editore->isVisible() || fuoriVista(editore))) return editore;
    return nullptr;
}

void TQuarvo2::TimerBackupTimer() {
    // The save waits until the editor or dialog is closed (with OK or Cancel).
    if (modificaInCorso()) {
        TimerRinvioAutosave->start(kMsRinvioAutosave);
        return;
    }
    TimerRinvioAutosave->stop();
    // The untitled job has no file to be saved in: the autosave never opens
    // the Save dialog by itself, and the job stays modified for the question
    // on closing.
    if (!controllaModificato() || eSenzanome()) return;
    StatusBar->impostaTesto(kPannelloSuggerimenti, qs(testoMessaggio(kChiaveAutosave)));
    StatusBar->repaint();
    QThread::msleep(static_cast<unsigned long>(std::max(0, msPausaAutosave)));
    salva();
    StatusBar->impostaTesto(kPannelloSuggerimenti, QString());
    backupLavoro();
}

// The update reminder runs at the first tick after the first show.
void TQuarvo2::TimerBannerTimer() {
    if (!promemoriaPendente) return;
    promemoriaPendente = 0;
    controllaAggiornamenti();
}
