#include "frame/gui/DialogoImpostazioni.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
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
    : DialogoConAiuto(owner, proprietario, contestoAiuto) {
    ButtonOk->setAutoDefault(true);
}

QHBoxLayout* DialogoImpostazioni::rigaPulsanti() { return ::rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp}); }

void DialogoImpostazioni::ButtonOkClick() { done(kRisultatoOk); }
