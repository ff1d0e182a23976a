#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "model/ContestoEditore.h"

class DialoghiFerriQt;
class Ferri;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Bar editor: a small modeless tool window beside the main window whose
// buttons start the bar tools on the drawing. It keeps a backup of the bars
// taken when editing starts, with the reinforcement rule that the side tools
// set (larger diameters inside or outside): Cancel and "Annulla modifiche"
// restore both, and OK marks the job modified only when either differs.
class TDlgInputFerri : public QDialog {
  public:
    explicit TDlgInputFerri(QWidget* owner);
    ~TDlgInputFerri() override;

    // Binds the window to the context of the window that opens it and to the
    // bars, and takes the backup.
    void prepara(const ContestoEditore& contesto, Ferri* ferri);
    const ContestoEditore& contestoEditore() const { return contesto; }

    void FormShow();
    void FormDeactivate();
    // The tool of the button's tag.
    void BitBtn(int tag);
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonHelpClick();

    void reject() override;

    static constexpr int kContestoAiuto = 132;
    static constexpr int kNumPulsanti = 13;

    QGroupBox* GroupBox1;
    QPushButton* BitBtnSing;
    QPushButton* BitBtnDiff;
    QPushButton* BitBtnVert;
    QPushButton* BitBtnAll;
    QPushButton* BitBtnSuCirconf;
    QPushButton* BitBtnInsLato;
    QPushButton* BitBtnRior;
    QPushButton* BitBtnModif;
    QPushButton* BitBtnElim;
    QPushButton* BitBtnElimT;
    QPushButton* BitBtnAnn;
    QPushButton* BitBtnVediDiam;
    QPushButton* BitBtnGrid;
    QLabel* LabelPassoStaffeVer;
    QLineEdit* EditPassoStaffeVer;
    QLabel* Label1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    ContestoEditore contesto;
    Ferri* ferri = nullptr;
    std::unique_ptr<Ferri> copiaFerri;
    // The rule of the larger diameters when editing started.
    int copiaDiamMaggiori = 0;
    std::unique_ptr<DialoghiFerriQt> dialoghi;
    // A tool is running (its own event loop is inside the click).
    bool strumentoAttivo = false;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The buttons with their tags.
    std::array<std::pair<QPushButton*, int>, kNumPulsanti> pulsanti() const;
    void abilitaComandiPrincipale(bool on);
    // Bars and rule back as they were when editing started.
    void ripristina();
    bool cambiato() const;
};

// The shared bar editor, created by the program's entry point.
extern TDlgInputFerri* DlgInputFerri;
