#pragma once

#include "foundations/gui/DialogoConAiuto.h"

class GruppoRadio;
class ServiziProgramma;
class QHBoxLayout;
class QPushButton;

// Base of the modal data dialogs that edit a working copy of a job object,
// with the buttons "Salva come predefiniti", OK (default), Cancel and Help:
// OK gives 1, Cancel and Escape give 2, the help button and F1 open the
// dialog's help context.
class DialogoDati : public DialogoConAiuto {
  public:
    DialogoDati(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto);

    // Writes the working copy as the defaults file.
    virtual void ButtonSalvaDefClick() = 0;

    QPushButton* ButtonSalvaDef;

  protected:
    // Closes with OK; a changed object marks the job modified.
    void chiudiOk(bool cambiato);
    // The row of the buttons, after an optional button of the dialog's own.
    QHBoxLayout* rigaPulsanti(QWidget* primo = nullptr);
};

// The key's text.
QString testoChiave(int chiave);
// A radio group titled by a key, with items from consecutive keys.
GruppoRadio* gruppoRadio(int chiaveTitolo, int chiavePrimaVoce, int voci);

// Copies the working copy's values into the job's object when they differ;
// true when it did.
template <class Valori, class Dati>
bool copiaSeDiversi(Dati& dati, const Dati& copia) {
    if (copia.uguale(dati)) return false;
    static_cast<Valori&>(dati) = copia;
    return true;
}
