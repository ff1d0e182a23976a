#pragma once

#include <QDialog>
#include <array>

#include "model/ImportSoll.h"

class GruppoRadio;
class ServiziProgramma;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Asks where each quantity stands on a line of an imported load file and in
// which units the file is written. OK with two quantities at the same place
// says so and stays open; otherwise the choice goes into the record.
class TDlgImportSoll : public QDialog {
  public:
    // americana: the names of the codes above 70. proprietario opens the help (may be null).
    TDlgImportSoll(QWidget* owner, ServiziProgramma* proprietario, ImpostazioniImportSoll& impostazioni,
                   bool americana);

    // False, after message 20164, when two positions are equal; else the record takes the choice.
    bool FormCloseQuery(int risultato);
    void ButtonOkClick();
    void ButtonHelpClick();

    QGroupBox* GroupBoxAzi;
    std::array<QLabel*, kQuantitaImport> Label;        // LabelN .. LabelMt
    std::array<QComboBox*, kQuantitaImport> ComboBox;  // ComboBoxN .. ComboBoxMt
    QGroupBox* GroupBoxUnit;
    GruppoRadio* RadioGroupFor;
    GruppoRadio* RadioGroupLun;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  private:
    ServiziProgramma* proprietario;
    ImpostazioniImportSoll& impostazioni;
};
