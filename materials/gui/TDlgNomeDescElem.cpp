/*
 * Builds a modal dialog with a name edit and a description edit over OK, Cancel and Help buttons.
 * Every way out goes through done: OK checks the editable name and the description text, writes a
 * changed description into the element and marks the program modified. Any other result closes
 * without touching the element. Help from the button or from F1 reaches the element's program
 * through its manager, and does nothing when that chain is incomplete.
 */
#include "materials/gui/TDlgNomeDescElem.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/ImpostaControlli.h"
#include "materials/ElemBase2.h"
#include "materials/GestElemBase2.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveNome = 10298;
constexpr int kChiaveDescrizione = 11465;
constexpr int kChiaveOkAvanti = 10258;
constexpr int kChiaveSuggerimentoOkAvanti = 10259;
constexpr int kChiaveNomeNonValido = 10352;
constexpr int kContestoAiuto = 122;
constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;

// Returns null when there is no element or it has no manager, so help and the modified mark are
// then skipped.
ServiziProgramma* principaleDi(const ElemBase2* el) {
    return el && el->gestore ? el->gestore->proprietario : nullptr;
}

}  // namespace

TDlgNomeDescElem::TDlgNomeDescElem(QWidget* proprietario, bool nomeModificabile, const std::string& nome,
                                   ElemBase2* elemento)
    : QDialog(proprietario), elemento(elemento), nomeModificabile(nomeModificabile) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(qs(caricaStringa(kChiaveNome)));
    LabelNome = new QLabel(qs(caricaStringa(kChiaveNome)), this);
    Label1 = new QLabel(qs(caricaStringa(kChiaveDescrizione)), this);
    EditNome = new QLineEdit(this);
    EditDescr = new QLineEdit(this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setText(qs(caricaStringa(kChiaveOkAvanti)));
    ButtonOk->setToolTip(qs(caricaStringa(kChiaveSuggerimentoOkAvanti)));
    ButtonOk->setDefault(true);
    EditDescr->setMaxLength(static_cast<int>(kMaxDescrizioneElemento));
    // Without an element the description starts empty, and done has nowhere to write it back.
    EditDescr->setText(qs(elemento ? elemento->descrizione : std::string()));
    EditNome->setMaxLength(static_cast<int>(kMaxNomeElemento));
    EditNome->setText(qs(nome));
    // A fixed name is still shown, and done skips its validity check.
    EditNome->setEnabled(nomeModificabile);
    LabelNome->setBuddy(EditNome);
    Label1->setBuddy(EditDescr);

    auto* g = new QGridLayout;
    g->addWidget(LabelNome, 0, 0);
    g->addWidget(EditNome, 0, 1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(EditDescr, 1, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* p : {ButtonOk, ButtonCancel, ButtonHelp}) pulsanti->addWidget(p);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(pulsanti);
    // Sized so the longest allowed description roughly fits; e.g. a 7 px average width and a
    // 40-character limit give 280 px.
    EditDescr->setMinimumWidth(fontMetrics().averageCharWidth() * static_cast<int>(kMaxDescrizioneElemento));

    // Both buttons go through done, like accept and reject, so OK's checks always run before
    // closing.
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(kRisultatoOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(kRisultatoAnnulla); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] {
        if (ServiziProgramma* p = principaleDi(this->elemento)) p->aiutoContesto(kContestoAiuto);
    });
}

// F1 is consumed even when no program can give help, so it never reaches QDialog; other keys pass
// on, keeping Esc as reject.
void TDlgNomeDescElem::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        if (ServiziProgramma* p = principaleDi(elemento)) p->aiutoContesto(kContestoAiuto);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Any result other than OK, e.g. reject's 2, closes with the cancel result and leaves the element
// as it was.
void TDlgNomeDescElem::done(int risultato) {
    if (risultato != kRisultatoOk) {
        QDialog::done(kRisultatoAnnulla);
        return;
    }
    // Returning without QDialog::done keeps the dialog open so the user can correct the name after
    // the message.
    if (nomeModificabile && !nomeElementoValido(cp(EditNome->text()))) {
        errore(kChiaveNomeNonValido);
        return;
    }
    // A refused description keeps the dialog open too; the label's text is passed along with the
    // edit.
    if (!controllaTestoLibero(EditDescr, EditDescr->text(), cp(Label1->text()))) return;
    const std::string descrizione = cp(EditDescr->text());
    // Only a real change is written and marks the job modified, so confirming an unchanged
    // description leaves the flag alone.
    if (elemento && descrizione != elemento->descrizione) {
        elemento->descrizione = descrizione;
        if (ServiziProgramma* p = principaleDi(elemento)) p->segnaModificato();
    }
    QDialog::done(kRisultatoOk);
}
