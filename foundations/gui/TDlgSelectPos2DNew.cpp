/*
 * Builds the position prompt: three message lines, an X and Y number group and the shared buttons.
 * collega binds the device, help context and mode before mostra fills the texts and values and
 * shows it. invio sets ok only when the fields pass the number check, esc sets annulla, and each
 * wakes the waiting request, which then reads leggiX and leggiY.
 */
#include "foundations/gui/TDlgSelectPos2DNew.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundations/LimitiSezione.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

namespace {

// Field length and decimals passed to impostaEditNumero for both coordinates, whose values are
// bounded by plus or minus kLimite.
constexpr int kLunghezza = 9;
constexpr int kDecimali = 3;
constexpr double kLimite = kLimiteLunghezza;

// The label comes back through the reference; as the field's buddy, its mnemonic moves the focus
// to the field.
QLineEdit* aggiungiCampo(QGridLayout* g, int riga, QLabel*& etichetta, const char* nome) {
    etichetta = new QLabel;
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    etichetta->setBuddy(e);
    g->addWidget(etichetta, riga, 0);
    g->addWidget(e, riga, 1);
    return e;
}

}  // namespace

TDlgSelectPos2DNew::TDlgSelectPos2DNew(QWidget* owner, FDC* dispositivo, PiattaformaInput* piattaforma,
                                       std::function<void(int)> apriAiuto)
    : PromptQt(owner, dispositivo, piattaforma, std::move(apriAiuto)) {
    setObjectName("DlgSelectPos2DNew");
    auto* principale = new QVBoxLayout(this);
    aggiungiMessaggi(principale, 3);
    GroupBox1 = new QGroupBox;
    auto* g = new QGridLayout(GroupBox1);
    EditX = aggiungiCampo(g, 0, LabelX, "EditX");
    EditY = aggiungiCampo(g, 1, LabelY, "EditY");
    principale->addWidget(GroupBox1);
    aggiungiPulsanti(principale, true);
    sorvegliaControlli();
}

void TDlgSelectPos2DNew::collega(FDC& d, int contesto, int m) {
    dispositivo = &d;
    // The class's own help context is passed as the default next to the caller's.
    impostaContesto(contesto, kContestoAiuto);
    modo = m;
}

void TDlgSelectPos2DNew::mostra(const TestiPosizione2D& t, double x, double y) {
    setWindowTitle(qs(t.titolo));
    LabelMsg1->setText(qs(t.msg1));
    LabelMsg2->setText(qs(t.msg2));
    LabelMsg3->setText(qs(t.msg3));
    GroupBox1->setTitle(qs(t.gruppo));
    LabelX->setText(qs(t.etichettaX));
    LabelY->setText(qs(t.etichettaY));
    impostaEditNumero(EditX, x, -kLimite, kLimite, kLunghezza, kDecimali);
    impostaEditNumero(EditY, y, -kLimite, kLimite, kLunghezza, kDecimali);
    // Both flags are cleared before showing, so an answer from an earlier request does not end
    // this one.
    ok = 0;
    annulla = 0;
    // Only mode 1 makes the cancel button end the whole command.
    posizionaConPulsanti(modo == 1);
    show();
    raise();
    activateWindow();
    EditY->selectAll();
    // X ends up with the focus and its text selected, so typing replaces the old value.
    EditX->setFocus();
    EditX->selectAll();
}

void TDlgSelectPos2DNew::nascondi() {
    hide();
}

double TDlgSelectPos2DNew::leggiX() const {
    return leggiRealeControllo(EditX);
}

double TDlgSelectPos2DNew::leggiY() const {
    return leggiRealeControllo(EditY);
}

void TDlgSelectPos2DNew::invio() {
    // A field that fails the check leaves ok at 0 and wakes nothing, so the prompt stays waiting.
    if (!controllaCampiNumerici(this)) return;
    ok = 1;
    segnala();
}

void TDlgSelectPos2DNew::esc() {
    annulla = 1;
    segnala();
}
