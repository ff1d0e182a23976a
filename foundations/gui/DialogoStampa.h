#pragma once

#include <QPrintDialog>

// The system's print dialog with the program's caption on its print button,
// "&Stampa", so that Alt+S presses it as every button of the program is
// pressed by its underlined letter.
class DialogoStampa : public QPrintDialog {
  public:
    DialogoStampa(QPrinter* stampante, QWidget* genitore);

    void setVisible(bool visibile) override;

    // The button that prints (null when the dialog has none).
    QPushButton* pulsanteStampa() const;
};
