#pragma once

#include <initializer_list>
#include <utility>

#include "model/DatiOpzioni.h"
#include "model/gui/DialogoDati.h"

class QTabWidget;
class QWidget;

// The part the two calculation-options dialogs share: the working copy of
// the options, the pages, OK and the defaults button.
class DialogoOpzioni : public DialogoDati {
  public:
    DialogoOpzioni(QWidget* owner, DatiOpzioni* opzioni);

    // The controls into the working copy.
    virtual void leggiForm() = 0;

    // Closes when the controls are acceptable, copying a changed copy back.
    void ButtonOkClick() override;
    void ButtonSalvaDefClick() override;

    QTabWidget* PageControl;

  protected:
    // The pages (with the keys of their tabs) above the buttons, the first shown.
    void impagina(std::initializer_list<std::pair<QWidget*, int>> pagine);
    // False keeps the dialog open; the check shows its own message.
    virtual bool accettabile() { return true; }

    DatiOpzioni* opzioni;
    DatiOpzioni copia;
};
