#pragma once

#include <QDialog>
#include <string>

class GruppoRadio;
class QPushButton;

// Asks whether deleting all the combinations applies to the current set
// (item 0) or to every set (item 1).
class TDlgSelezEliminaTut : public QDialog {
  public:
    // nomeInsieme: the current set's name (Windows-1252).
    TDlgSelezEliminaTut(QWidget* owner, const std::string& nomeInsieme);

    GruppoRadio* RadioGroup1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
};
