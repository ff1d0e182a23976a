#pragma once

#include <functional>
#include <initializer_list>

#include <QDialog>

class QAbstractButton;
class ServiziProgramma;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;

// Base of the modal dialogs with OK (default), Cancel and Help: Cancel and
// Escape close with 2 and touch nothing; the help button and F1 open the
// dialog's help context. What OK does is the dialog's own.
class DialogoConAiuto : public QDialog {
  public:
    static constexpr int kRisultatoOk = 1;
    static constexpr int kRisultatoAnnulla = 2;

    DialogoConAiuto(QWidget* owner, ServiziProgramma* proprietario, int contestoAiuto);

    void reject() override;
    void ButtonHelpClick();
    virtual void ButtonOkClick() = 0;

    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

    ServiziProgramma* proprietario;

  private:
    int contestoAiuto;
};

// A dialog's row of buttons: those given first on the left, then the others
// on the right (OK, Cancel, Help in that order where a dialog has them).
QHBoxLayout* rigaPulsanti(std::initializer_list<QWidget*> sinistra, std::initializer_list<QWidget*> destra);

// A window's own help: F1 anywhere in the window, whichever of its controls
// has the focus, and a click on its help button (when given) run `apri`.
void collegaAiuto(QWidget* finestra, QAbstractButton* pulsante, std::function<void()> apri);
