#pragma once

#include "foundations/gui/DialogoConAiuto.h"

class ServiziProgramma;
class QLineEdit;
class QHBoxLayout;

// Browse for a program: the file dialog (an existing file) with the title,
// starting at the folder and at the edit's path; the dialog steps out of sight
// meanwhile. On OK the edit takes the chosen path.
void sfogliaProgramma(QWidget* dialogo, const QString& titolo, const QString& cartella, QLineEdit* edit);

// Base of the modal settings dialogs: OK (default), Cancel and Help. OK runs
// ButtonOkClick, which closes with 1 when it accepts; Cancel and Escape close
// with 2 and touch nothing; the help button and F1 open the help context.
class DialogoImpostazioni : public DialogoConAiuto {
  public:
    DialogoImpostazioni(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto);

    // Reads the controls back and closes with OK; a dialog that refuses a
    // value stays open.
    void ButtonOkClick() override;

  protected:
    // OK, Cancel and Help on the right.
    QHBoxLayout* rigaPulsanti();
};
