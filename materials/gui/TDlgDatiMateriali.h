#pragma once

#include <QDialog>
#include <string>

class DatiMate2;
class ServiziProgramma;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The job's material: a name chosen among the archive's or typed, the
// materials archive, and the name saved as the default of new jobs.
class TDlgDatiMateriali : public QDialog {
    Q_OBJECT
  public:
    TDlgDatiMateriali(QWidget* proprietario, DatiMate2* datiMate);

    void ButtonArcMatClick();
    void ButtonSalvaDefClick();
    void ButtonHelpClick();
    // OK takes the name (the job is marked modified when it changed); Cancel
    // restores the name the dialog started with.
    void done(int risultato) override;

    ServiziProgramma* principale;
    DatiMate2* datiMate;
    std::string copiaDatiMate;

    QGroupBox* GroupBoxPil;
    QLabel* LabelNomeMatPli;
    QComboBox* ComboBoxMatPli;
    QPushButton* ButtonArcMat;
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  protected:
    void showEvent(QShowEvent* e) override;
    // F1 is the help button.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The name as the job would keep it (cut to the longest name).
    std::string nomeScelto() const;
    void prendiNome();
    // A name the job can keep: writable and a material of the archive; else
    // said, with the keyboard back in the name box.
    bool nomeAccettabile();
};

// The dialog of the job's material, modal; its result (1 OK, 2 Cancel).
int inputDatiMateriali(DatiMate2& datiMate, QWidget* proprietario);
