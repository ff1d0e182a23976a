/*
 * A non-modal tool dialog through which an interactive request shows up to three message lines and
 * OK, Cancel and help buttons. It is built with aggiungiMessaggi and aggiungiPulsanti, then placed
 * with posizionaConPulsanti, and its children are then hooked with sorvegliaControlli. Return and
 * OK go to invio(); Escape, closing and reject go to esc(). A right click anywhere sets the
 * device's cancel request and wakes the input platform. Mouse entry or movement over the dialog
 * clears the device's rubber band.
 */
#include "foundations/gui/PromptQt.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/FDC.h"
#include "foundations/InputInterattivo.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/RitornoFuoco.h"
#include "foundations/gui/Testo.h"

namespace {

// Message keys read through testoMessaggio for the OK and end buttons' captions and tooltips.
constexpr int kChiaveOk = 10241;
constexpr int kChiaveSuggerimentoOk = 10245;
constexpr int kChiaveFine = 10250;
constexpr int kChiaveSuggerimentoFine = 10253;

}  // namespace

PromptQt::PromptQt(QWidget* genitore, FDC* dispositivo, PiattaformaInput* piattaforma,
                   std::function<void(int)> apriAiuto)
    : QDialog(genitore, kFinestraStrumento),
      dispositivo(dispositivo),
      piattaforma(piattaforma),
      apriAiuto(std::move(apriAiuto)) {
    setModal(false);
    // The dialog filters its own events as well, so Enter and ContextMenu on the dialog itself
    // reach eventFilter.
    installEventFilter(this);
    restituisciFuocoAllaChiusura(this);
}

void PromptQt::segnala() {
    if (piattaforma) piattaforma->sveglia();
}

void PromptQt::aggiungiMessaggi(QVBoxLayout* principale, int numero) {
    // Pointers to the three label fields let the loop fill them in order; a count above 3 is
    // capped, and labels past the count are left as they are.
    QLabel** righe[] = {&LabelMsg1, &LabelMsg2, &LabelMsg3};
    for (int i = 0; i < numero && i < 3; ++i) {
        *righe[i] = new QLabel;
        principale->addWidget(*righe[i]);
    }
}

void PromptQt::aggiungiPulsanti(QVBoxLayout* principale, bool conOk) {
    auto* riga = new QHBoxLayout;
    if (conOk) {
        // Without conOk no OK button is made, which is why posizionaConPulsanti tests ButtonOk.
        ButtonOk = new QPushButton;
        ButtonOk->setObjectName("ButtonOk");
        ButtonOk->setDefault(true);
        riga->addWidget(ButtonOk);
        connect(ButtonOk, &QPushButton::clicked, this, [this] { invio(); });
    }
    ButtonCancel = new QPushButton;
    ButtonCancel->setObjectName("ButtonCancel");
    ButtonHelp = new QPushButton("&?");
    riga->addWidget(ButtonCancel);
    riga->addWidget(ButtonHelp);
    principale->addLayout(riga);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { esc(); });
}

void PromptQt::posizionaConPulsanti(bool fine) {
    // The size is settled before posizionaDialogo computes the place from it.
    adjustSize();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
    if (ButtonOk) {
        ButtonOk->setText(qs(testoMessaggio(kChiaveOk)));
        impostaSuggerimento(ButtonOk, testoMessaggio(kChiaveSuggerimentoOk));
    }
    // With fine, the cancel button takes the end caption and tooltip instead.
    if (!fine) return;
    ButtonCancel->setText(qs(testoMessaggio(kChiaveFine)));
    impostaSuggerimento(ButtonCancel, testoMessaggio(kChiaveSuggerimentoFine));
}

void PromptQt::impostaContesto(int contesto, int predefinito) {
    // A context of 0 falls back to the given default.
    contestoAiuto = contesto != 0 ? contesto : predefinito;
}

void PromptQt::sorvegliaControlli() {
    // Only children that exist now get the filter, so this must follow building the controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    if (ButtonHelp)
        connect(ButtonHelp, &QPushButton::clicked, this, [this] {
            if (apriAiuto) apriAiuto(contestoAiuto);
        });
}

void PromptQt::fineRichiesta() {
    if (!dispositivo) return;
    // The flag alone is not enough: segnala wakes the platform so that the waiting request sees
    // it.
    dispositivo->richiestaAnnullo = 1;
    segnala();
}

void PromptQt::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F1:
            if (apriAiuto) apriAiuto(contestoAiuto);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            invio();
            return;
        case Qt::Key_Escape:
            esc();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

// The prompt stays until its request hides it.
void PromptQt::reject() {
    esc();
}

void PromptQt::closeEvent(QCloseEvent* e) {
    // The window is never closed by the user; esc runs only while it is visible.
    e->ignore();
    if (isVisible()) esc();
}

void PromptQt::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) fineRichiesta();
    QDialog::mouseReleaseEvent(e);
}

void PromptQt::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The place is saved each time the visible dialog loses activation, when ricordaPosizione is
    // set.
    if (ricordaPosizione && e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        salvaPosizioneDialogo(this);
}

bool PromptQt::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseMove:
            if (dispositivo) dispositivo->cancellaElastico();
            break;
        case QEvent::MouseButtonRelease:
            // A release on the dialog itself passes through here too, and mouseReleaseEvent
            // already ends the request, so only children are handled here. Returning true keeps
            // the child from acting on the click.
            if (o != this && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                fineRichiesta();
                return true;
            }
            break;
        case QEvent::ContextMenu:
            // A right click belongs to the request, not to the controls' menus.
            return true;
        default:
            break;
    }
    return QDialog::eventFilter(o, e);
}
