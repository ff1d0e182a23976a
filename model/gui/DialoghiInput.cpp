/*
 * Builds small modal input dialogs with their own layouts and plain QDialog results: OK closes
 * with 1 and Cancel with 2, and callers treat any result other than 1 as cancelled. Help is
 * reached by walking up the parent widgets to the program frame. chiediRotazione presets
 * TDlgInsReal2 for an angle and reads it back. DialoghiFormaQt answers the outline tools' requests
 * through that function and TDlgImportVert.
 */
#include "model/gui/DialoghiInput.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kAiutoPredefinito = 123;
constexpr int kAiutoImportVert = 158;
constexpr int kAiutoRotazioneForma = 120;

QString testo(int chiave) { return qs(caricaStringa(chiave)); }

// The help of a context; the frame says when help is missing.
void apriAiuto(QWidget* w, int contesto) {
    // Walks from w through its parents to the first one that is a ServiziProgramma; when there is
    // none, the request is dropped.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* frame = dynamic_cast<ServiziProgramma*>(p)) {
            frame->aiutoContesto(contesto);
            return;
        }
    }
}

// A prompt, one edit box, OK and Cancel (results 1 and 2).
void costruisciTestoUnico(QDialog* d, QLabel*& etichetta, QLineEdit*& edit, QPushButton*& ok,
                          QPushButton*& annulla) {
    etichetta = new QLabel(d);
    edit = new QLineEdit(d);
    ok = new QPushButton(d);
    annulla = new QPushButton(d);
    impostaPulsanti(ok, annulla, nullptr);
    auto* l = new QVBoxLayout(d);
    l->addWidget(etichetta);
    l->addWidget(edit);
    l->addLayout(rigaPulsanti({}, {ok, annulla}));
    // Escape goes through QDialog::reject, whose result is 0 and so also counts as cancelled.
    QObject::connect(ok, &QPushButton::clicked, d, [d] { d->done(1); });
    QObject::connect(annulla, &QPushButton::clicked, d, [d] { d->done(2); });
}

}  // namespace

TDlgInputUM::TDlgInputUM(QWidget* owner) : QDialog(owner) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(testo(10883));
    costruisciTestoUnico(this, Label1, Edit1, ButtonOk, ButtonCancel);
    Label1->setText(testo(10884));
}

// A help context of 0 selects the default context.
TDlgInsReal2::TDlgInsReal2(QWidget* owner, int contesto)
    : QDialog(owner, kFinestraStrumento),
      contestoAiuto(contesto == 0 ? kAiutoPredefinito : contesto) {
    fuocoSulPrimoCampo(this);
    Label = new QLabel(this);
    Label->setAlignment(Qt::AlignCenter);
    LabelEd = new QLabel(this);
    EditReal = new QLineEdit(this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label);
    auto* campoRiga = new QHBoxLayout;
    campoRiga->addWidget(LabelEd);
    campoRiga->addWidget(EditReal);
    l->addLayout(campoRiga);
    l->addLayout(rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp}));
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(2); });
    collegaAiuto(this, ButtonHelp, [this] { ButtonHelpClick(); });
}

// nonValido records the outcome of the last check, and the dialog stays open while the value is
// refused. campo must be set up with inizializza before the dialog runs, as chiediRotazione does.
void TDlgInsReal2::ButtonOkClick() {
    nonValido = !campo.controlla();
    if (!nonValido) done(1);
}

void TDlgInsReal2::ButtonHelpClick() { apriAiuto(this, contestoAiuto); }

// The position is saved on every hide, so every way of closing keeps the shared position.
void TDlgInsReal2::hideEvent(QHideEvent* e) {
    salvaPosizioneDialogo(this);
    QDialog::hideEvent(e);
}

TDlgInputNome::TDlgInputNome(QWidget* owner) : QDialog(owner) {
    fuocoSulPrimoCampo(this);
    costruisciTestoUnico(this, Label1, Edit1, ButtonOk, ButtonCancel);
    Label1->setAlignment(Qt::AlignCenter);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->hide();
}

void TDlgInputNome::setVisible(bool visibile) {
    if (visibile && !isVisible()) {
        // A narrow window: the title bar would cut a title wider than the
        // prompt and the buttons. Made native first, so that the window
        // manager can say the frame it will give it.
        create();
        setMinimumWidth(std::max(minimumSizeHint().width(), larghezzaPerTitolo(this)));
    }
    QDialog::setVisible(visibile);
}

TDlgImportVert::TDlgImportVert(QWidget* owner) : QDialog(owner) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(testo(11314));
    RadioGroupLun = new QGroupBox(testo(11315), this);
    auto* g = new QVBoxLayout(RadioGroupLun);
    // The three choices come from consecutive keys, and their order is the index that itemIndex
    // returns.
    for (int i = 0; i < 3; ++i) {
        voci[i] = new QRadioButton(testo(11316 + i), RadioGroupLun);
        g->addWidget(voci[i]);
    }
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RadioGroupLun);
    l->addLayout(rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp}));
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { apriAiuto(this, kAiutoImportVert); });
}

// Returns -1 when no choice is checked.
int TDlgImportVert::itemIndex() const {
    for (int i = 0; i < 3; ++i)
        if (voci[i]->isChecked()) return i;
    return -1;
}

void TDlgImportVert::impostaItemIndex(int i) {
    // An index outside 0 to 2 leaves every choice unchecked.
    if (i >= 0 && i < 3) voci[i]->setChecked(true);
}

void TDlgImportVert::keyPressEvent(QKeyEvent* e) {
    // F1 opens the same help as the button; other keys, Escape included, go to QDialog.
    if (e->key() == Qt::Key_F1) {
        apriAiuto(this, kAiutoImportVert);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool chiediRotazione(QWidget* owner, int contestoAiuto, double& gradi) {
    TDlgInsReal2 dlg(owner, contestoAiuto);
    dlg.setWindowTitle(testo(11208));
    dlg.Label->setText(testo(21068));
    dlg.LabelEd->setText(testo(21069));
    // The angle starts at 0 and is accepted from -360 to 360 with up to four decimals.
    dlg.campo.inizializza(dlg.EditReal, dlg.LabelEd, 0.0, -360.0, 360.0, 8, 4);
    if (dlg.exec() != 1) return false;
    gradi = dlg.campo.leggiReale();
    return true;
}

int DialoghiFormaQt::unitaImport(int& unita) {
    TDlgImportVert dlg(owner);
    dlg.impostaItemIndex(unita);
    if (dlg.exec() != 1) return 0;
    const int scelta = dlg.itemIndex();
    // With no choice checked, OK still returns 1 and unita keeps its value: with unita 5 no button
    // is preset, and OK without a click returns 1 and leaves 5.
    if (scelta >= 0) unita = scelta;
    return 1;
}

int DialoghiFormaQt::rotazione(double& gradi) {
    return chiediRotazione(owner, kAiutoRotazioneForma, gradi) ? 1 : 0;
}
