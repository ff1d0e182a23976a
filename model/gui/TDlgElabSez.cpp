/*
 * Drives a modeless tool window over a section outline: one button centres the outline on its
 * centroid in place, two others translate or rotate it. Translation and rotation run through
 * `fuoriVistaDurante`, which hides this window and raises `operazioneAttiva`. While that flag is
 * set, every tool button and "&Fine" do nothing. Closing the window by any route, whether "&Fine",
 * Escape or the close box, ends in `ButtonOkClick`. That call hides this window and brings the
 * editor back at this window's height.
 */
#include "model/gui/TDlgElabSez.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/gui/BoxMessaggi.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 21054;
constexpr int kChiaveAssiBaricentrici = 21055;
constexpr int kChiaveTrasla = 21056;
constexpr int kChiaveRuota = 21057;
constexpr int kChiaveFine = 10250;

QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

}  // namespace

TDlgElabSez::TDlgElabSez(QWidget* owner)
    : QDialog(owner),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton("&?", this)),
      ButtonAssBar(new QPushButton(this)),
      ButtonTras(new QPushButton(this)),
      ButtonRuo(new QPushButton(this)) {
    // A tool window that does not block the editor's windows.
    setWindowFlags(kFinestraStrumento);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    for (QPushButton* b : {ButtonAssBar, ButtonTras, ButtonRuo}) {
        // No tool button becomes the default on focus, so Enter always triggers "&Fine".
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    layout->addWidget(bevel);
    auto* riga = new QHBoxLayout;
    riga->addWidget(ButtonOk);
    riga->addWidget(ButtonHelp);
    layout->addLayout(riga);
    // The Cancel button stays out of the layout and out of focus; it is only passed to
    // `posizionaDialogo` along with the other two.
    ButtonCancel->hide();
    ButtonCancel->setFocusPolicy(Qt::NoFocus);
    ButtonOk->setDefault(true);
    connect(ButtonAssBar, &QPushButton::clicked, this, &TDlgElabSez::ButtonAssBarClick);
    connect(ButtonTras, &QPushButton::clicked, this, &TDlgElabSez::ButtonTrasClick);
    connect(ButtonRuo, &QPushButton::clicked, this, &TDlgElabSez::ButtonRuoClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgElabSez::ButtonOkClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgElabSez::ButtonHelpClick);
}

// Null until the program creates the window.
TDlgElabSez* DlgElabSez = nullptr;

void TDlgElabSez::imposta(const ContestoEditore& contestoEditore, FormaSez* outline, QWidget* editorSezione) {
    contesto = contestoEditore;
    // With a null outline every tool button does nothing.
    forma = outline;
    editor = editorSezione;
}

void TDlgElabSez::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shown again after a tool: no new opening, it stays where it was.
    if (!e->spontaneous() && !tornaInVista(this)) FormShow();
}

void TDlgElabSez::FormShow() {
    // Captions are set on each new opening, along with the position.
    setWindowTitle(testo(kChiaveTitolo));
    ButtonAssBar->setText(testo(kChiaveAssiBaricentrici));
    ButtonTras->setText(testo(kChiaveTrasla));
    ButtonRuo->setText(testo(kChiaveRuota));
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setText(testo(kChiaveFine));
}

void TDlgElabSez::ButtonAssBarClick() {
    // Centring runs without hiding the window, but waits while a translation or rotation is still
    // active.
    if (!forma || operazioneAttiva) return;
    forma->centraSuBaricentroRidisegna(contesto.ferri());
}

template <class F>
void TDlgElabSez::fuoriVistaDurante(F operazione) {
    if (!forma || operazioneAttiva) return;
    // The position is saved before hiding, so that `rimettiInVista` can restore it.
    salvaPosizioneDialogo(this);
    // Raised for the whole operation, so that clicks that arrive while it asks input are ignored.
    operazioneAttiva = true;
    togliDallaVista(this);
    operazione(contesto.ferri());
    // Lowered before the window returns to sight, so that the buttons work again once it is shown.
    operazioneAttiva = false;
    rimettiInVista(this);
}

void TDlgElabSez::ButtonTrasClick() {
    fuoriVistaDurante([this](Ferri* ferri) { forma->trasla(ferri); });
}

void TDlgElabSez::ButtonRuoClick() {
    fuoriVistaDurante([this](Ferri* ferri) { forma->ruotaInput(ferri); });
}

void TDlgElabSez::ButtonOkClick() {
    if (operazioneAttiva) return;
    salvaPosizioneDialogo(this);
    // The height is read before `hide`, while the frame is still on screen.
    const int top = frameGeometry().top();
    hide();
    // The editor comes back at this window's height.
    if (editor && fuoriVista(editor)) {
        rimettiInVista(editor, top);
    } else if (editor) {
        // An editor already in sight keeps its x and only moves to this window's y.
        editor->move(editor->pos().x(), pos().y());
        editor->activateWindow();
    }
}

void TDlgElabSez::reject() {
    // Escape ends the processing the same way as "&Fine", so the editor always comes back.
    ButtonOkClick();
}

void TDlgElabSez::ButtonHelpClick() {
    contesto.aiutoContesto(kContestoAiuto);
}

void TDlgElabSez::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgElabSez::closeEvent(QCloseEvent* e) {
    // The processing ends only through "&Fine", which puts the editor back.
    e->ignore();
    // A hidden window ignores the close and does nothing more.
    if (isVisible()) ButtonOkClick();
}

void TDlgElabSez::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The position is saved each time the visible window loses activation, so the stored place
    // follows the user's moves.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) salvaPosizioneDialogo(this);
}
