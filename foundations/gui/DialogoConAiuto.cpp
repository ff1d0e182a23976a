/*
 * Builds the base for OK/Cancel/Help dialogs. The constructor creates and styles the three buttons
 * and wires them: OK to the subclass's ButtonOkClick, Cancel to reject (result 2), and Help to the
 * owner's help context. It then puts the focus on the first field. keyPressEvent catches F1 before
 * the base dialog sees it. Two free helpers lay out button rows and attach F1 and a help button to
 * any window.
 */
#include "foundations/gui/DialogoConAiuto.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "foundations/ServiziProgramma.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PrimoCampo.h"

DialogoConAiuto::DialogoConAiuto(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto)
    : QDialog(owner),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)),
      proprietario(proprietario),
      contestoAiuto(contestoAiuto) {
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &DialogoConAiuto::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &DialogoConAiuto::ButtonHelpClick);
    fuocoSulPrimoCampo(this);
}

void DialogoConAiuto::reject() { done(kRisultatoAnnulla); }

void DialogoConAiuto::ButtonHelpClick() {
    // With a null owner, both Help and F1 do nothing.
    if (proprietario) proprietario->aiutoContesto(contestoAiuto);
}

void DialogoConAiuto::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

QHBoxLayout* rigaPulsanti(std::initializer_list<QWidget*> sinistra, std::initializer_list<QWidget*> destra) {
    auto* riga = new QHBoxLayout;
    for (QWidget* w : sinistra)
        if (w) riga->addWidget(w);
    // The stretch pushes the second list to the right edge, and null entries are skipped, so a
    // dialog can leave a button out.
    riga->addStretch();
    for (QWidget* w : destra)
        if (w) riga->addWidget(w);
    return riga;
}

void collegaAiuto(QWidget* finestra, QAbstractButton* pulsante, std::function<void()> apri) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), finestra);
    // WindowShortcut makes F1 fire whichever child control has the focus.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, finestra, apri);
    if (pulsante != nullptr) QObject::connect(pulsante, &QAbstractButton::clicked, finestra, apri);
}
