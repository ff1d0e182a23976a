/*
 * Runs the zoom-window and pan prompt as a PromptQt with two message lines and an end button.
 * `collega` records the window the command works on and the help context. `mostra` then clears
 * `fine`, sets the texts, places the prompt and brings it forward. Enter and Esc both set `fine`
 * to 1 and call `segnala`.
 */
#include "foundations/gui/TDlgZoomW_Pan.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/TelaQt.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTastoDestro = 10292;
constexpr int kChiaveFine = 10250;
constexpr int kChiaveSuggerimentoFine = 10253;

}  // namespace

TDlgZoomW_Pan::TDlgZoomW_Pan(QWidget* owner, FDC* dispositivo, PiattaformaInput* piattaforma,
                             std::function<void(int)> apriAiuto)
    : PromptQt(owner, dispositivo, piattaforma, std::move(apriAiuto)) {
    setObjectName("DlgZoomW_Pan");
    // The position is not kept between uses, because `mostra` places the prompt at the parent's
    // corner each time.
    ricordaPosizione = false;
    QPalette colori = palette();
    colori.setColor(QPalette::Window, TelaQt::qcolore(kColore));
    setPalette(colori);
    setAutoFillBackground(true);
    auto* principale = new QVBoxLayout(this);
    aggiungiMessaggi(principale, 2);
    aggiungiPulsanti(principale, false);
    resize(kLarghezza, kAltezza);
    sorvegliaControlli();
}

void TDlgZoomW_Pan::collega(ServiziProgramma* proprietario, int contesto) {
    proprietarioFinestra = proprietario;
    impostaContesto(contesto, kContestoAiuto);
}

// At the top right corner of the window the command works on.
void TDlgZoomW_Pan::mostra(const std::string& titolo, const std::string& messaggio) {
    // Cleared here so that a `fine` left at 1 by an earlier command does not end this one at once.
    fine = 0;
    setWindowTitle(qs(titolo));
    LabelMsg1->setText(qs(messaggio));
    LabelMsg2->setText(qs(testoMessaggio(kChiaveTastoDestro)));
    impostaPulsanti(nullptr, ButtonCancel, ButtonHelp);
    ButtonCancel->setText(qs(testoMessaggio(kChiaveFine)));
    impostaSuggerimento(ButtonCancel, testoMessaggio(kChiaveSuggerimentoFine));
    // The size must be settled before the move, since the move uses the prompt's own frame width.
    // For example, a parent frame at left 100 and width 800 and a prompt 160 wide give x = 740, so
    // the right edges line up.
    adjustSize();
    if (const QWidget* w = parentWidget()) {
        const QRect r = w->frameGeometry();
        move(r.left() + r.width() - frameGeometry().width(), r.top());
    }
    show();
    raise();
    activateWindow();
}

void TDlgZoomW_Pan::nascondi() {
    hide();
}

// Enter and Esc end the prompt the same way, so `fine` cannot tell them apart.
void TDlgZoomW_Pan::invio() {
    fine = 1;
    segnala();
}

void TDlgZoomW_Pan::esc() {
    fine = 1;
    segnala();
}
