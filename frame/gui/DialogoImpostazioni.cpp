#include "frame/gui/DialogoImpostazioni.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "foundations/gui/ImpostaControlli.h"
#include "frame/ProgGenBase.h"

DialogoImpostazioni::DialogoImpostazioni(QWidget* owner, ProgGenBase* proprietario, int contestoAiuto)
    : QDialog(owner),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)),
      proprietario(proprietario),
      contestoAiuto(contestoAiuto) {
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    ButtonOk->setAutoDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &DialogoImpostazioni::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &DialogoImpostazioni::ButtonHelpClick);
}

QHBoxLayout* DialogoImpostazioni::rigaPulsanti() {
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(ButtonOk);
    riga->addWidget(ButtonCancel);
    riga->addWidget(ButtonHelp);
    return riga;
}

void DialogoImpostazioni::ButtonOkClick() { done(kRisultatoOk); }

void DialogoImpostazioni::reject() { done(kRisultatoAnnulla); }

void DialogoImpostazioni::ButtonHelpClick() {
    if (proprietario) proprietario->aiutoContesto(contestoAiuto);
}

void DialogoImpostazioni::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}
