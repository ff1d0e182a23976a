#include "frame/gui/DialogoImpostazioni.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>

#include "foundations/gui/ImpostaControlli.h"
#include "frame/ProgGenBase.h"

namespace {
constexpr int kFuoriVista = 10000;  // top of a dialog while its file dialog is open
}  // namespace

void sfogliaProgramma(QWidget* dialogo, const QString& titolo, const QString& cartella, QLineEdit* edit) {
    QFileDialog dlg(dialogo, titolo, cartella);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (!edit->text().isEmpty()) dlg.selectFile(edit->text());
    const QPoint posizione = dialogo->pos();
    dialogo->move(posizione.x(), kFuoriVista);
    const bool scelto = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    dialogo->move(posizione);
    if (scelto) edit->setText(dlg.selectedFiles().front());
}

DialogoImpostazioni::DialogoImpostazioni(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto)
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
