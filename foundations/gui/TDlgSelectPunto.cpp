/*
 * Builds the node prompt: three message lines, of which the third is cleared at each showing, a
 * single integer field and the shared buttons. collega binds the device and help context, and
 * mostra fills the texts, sets the field and shows it. invio accepts only a field that passes the
 * number check, esc cancels, and both wake the waiting request, which reads leggiNodo.
 */
#include "foundations/gui/TDlgSelectPunto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

namespace {

// Field length for node numbers, set with zero decimals.
constexpr int kLunghezza = 5;

}  // namespace

TDlgSelectPunto::TDlgSelectPunto(QWidget* owner, FDC* dispositivo, PiattaformaInput* piattaforma,
                                 std::function<void(int)> apriAiuto)
    : PromptQt(owner, dispositivo, piattaforma, std::move(apriAiuto)) {
    setObjectName("DlgSelectPunto");
    auto* principale = new QVBoxLayout(this);
    aggiungiMessaggi(principale, 3);
    auto* riga = new QHBoxLayout;
    LabelNodo = new QLabel;
    EditNodo = new QLineEdit;
    EditNodo->setObjectName("EditNodo");
    LabelNodo->setBuddy(EditNodo);
    riga->addWidget(LabelNodo);
    riga->addWidget(EditNodo);
    principale->addLayout(riga);
    aggiungiPulsanti(principale, true);
    sorvegliaControlli();
}

void TDlgSelectPunto::collega(FDC& d, int contesto) {
    dispositivo = &d;
    // The caller's context also serves as its own default.
    impostaContesto(contesto, contesto);
}

void TDlgSelectPunto::mostra(const TestiSelezionaPunto& t, int iniziale, int minimo, int massimo) {
    setWindowTitle(qs(t.titolo));
    LabelMsg1->setText(qs(t.msg1));
    LabelMsg2->setText(qs(t.msg2));
    LabelMsg3->clear();
    LabelNodo->setText(qs(t.etichettaNodo));
    impostaEditNumero(EditNodo, iniziale, minimo, massimo, kLunghezza, 0);
    // The field is bounded to minimo..massimo and then limited to whole numbers.
    impostaCampoIntero(EditNodo);
    ok = 0;
    annulla = 0;
    // Unlike the position prompt, the cancel button here always ends the command.
    posizionaConPulsanti(true);
    show();
    attiva();
}

void TDlgSelectPunto::nascondi() {
    hide();
}

// Also callable on its own to bring the prompt forward again without resetting the typed number.
void TDlgSelectPunto::attiva() {
    raise();
    activateWindow();
    EditNodo->setFocus();
    EditNodo->selectAll();
}

int TDlgSelectPunto::leggiNodo() const {
    return leggiInteroControllo(EditNodo);
}

void TDlgSelectPunto::invio() {
    if (!controllaCampiNumerici(this)) return;
    ok = 1;
    segnala();
}

void TDlgSelectPunto::esc() {
    annulla = 1;
    segnala();
}
