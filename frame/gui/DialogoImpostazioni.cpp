/*
 * Supplies the browse helper for program paths and what all settings dialogs share: OK as
 * auto-default, a button row of OK, Cancel and Help, and an OK handler that closes with
 * kRisultatoOk.
 */
#include "frame/gui/DialogoImpostazioni.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundations/gui/ImpostaControlli.h"
#include "frame/ProgGenBase.h"

void sfogliaProgramma(QWidget* dialogo, const QString& titolo, const QString& cartella, QLineEdit* edit) {
    QFileDialog dlg(dialogo, titolo, cartella);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Starts on the path already in the edit, so a second browse opens where the first one ended;
    // with an empty edit it starts at the folder alone.
    if (!edit->text().isEmpty()) dlg.selectFile(edit->text());
    // The dialog stays where it is, behind the file dialog it owns.
    const bool scelto = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    // A cancelled dialog, or one that returns no file, leaves the edit untouched.
    if (scelto) edit->setText(dlg.selectedFiles().front());
}

DialogoImpostazioni::DialogoImpostazioni(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto)
    : DialogoConAiuto(owner, proprietario, contestoAiuto) {
    ButtonOk->setAutoDefault(true);
}

QHBoxLayout* DialogoImpostazioni::rigaPulsanti() { return ::rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp}); }

void DialogoImpostazioni::ButtonOkClick() { done(kRisultatoOk); }
