#pragma once

#include <QDialog>

#include "model/ContestoEditore.h"

class FormaSez;
class QPushButton;

// Section processing: a modeless tool window that the section editor opens
// for the generic outline. It centres the outline on its centroid, translates
// it and rotates it; the bars of the job move with it. While it is shown the
// editor stays out of sight; "&Fine" puts the editor back where this window
// stands.
class TDlgElabSez : public QDialog {
  public:
    explicit TDlgElabSez(QWidget* owner);

    // The section editor's context, the outline and the editor to put back at the end.
    void imposta(const ContestoEditore& contesto, FormaSez* forma, QWidget* editor);

    void FormShow();
    void ButtonAssBarClick();
    void ButtonTrasClick();
    void ButtonRuoClick();
    void ButtonOkClick();
    void ButtonHelpClick();

    void reject() override;

    static constexpr int kContestoAiuto = 143;

    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;  // hidden
    QPushButton* ButtonHelp;
    QPushButton* ButtonAssBar;
    QPushButton* ButtonTras;
    QPushButton* ButtonRuo;

    FormaSez* forma = nullptr;
    ContestoEditore contesto;
    QWidget* editor = nullptr;
    // True while a translation or a rotation asks its input.
    bool operazioneAttiva = false;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // Runs a translation or a rotation with this window out of sight.
    template <class F>
    void fuoriVistaDurante(F operazione);
};

// The shared processing window, created by the program's entry point.
extern TDlgElabSez* DlgElabSez;
