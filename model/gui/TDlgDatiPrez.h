#pragma once

#include <array>

#include "model/DatiPrez.h"
#include "model/gui/DialogoDati.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Modal dialog of the unit prices and of the currency label. It works on a
// copy of the prices; OK copies the edits back only when a price changed, and
// only then marks the job modified.
class TDlgDatiPrez : public DialogoDati {
  public:
    TDlgDatiPrez(QWidget* owner, DatiPrez* prezzi);

    // Edits the prices in the modal dialog over the owner window; the modal
    // result (1 OK, 2 Cancel).
    static int inputDati(DatiPrez& prezzi, QWidget* owner);

    void Button1Click();
    void ButtonSalvaDefClick() override;
    void ButtonOkClick() override;

    QLabel* LabelMsg;
    std::array<QLabel*, 4> Label;    // Label1 .. Label4
    std::array<QLineEdit*, 4> Edit;  // Edit1 .. Edit4
    QPushButton* Button1;            // currency

  private:
    void impostaDidascalie();
    void leggiEdit();
    std::array<double*, 4> prezziCopia();

    DatiPrez* prezzi;
    DatiPrez copia;
};
