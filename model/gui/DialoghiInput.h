#pragma once

#include <QDialog>

#include "foundations/gui/CampoNumerico.h"
#include "model/DialoghiForma.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

// Small modal dialogs that the caller presets, shows and reads back on OK.

// The currency symbol of the unit prices.
class TDlgInputUM : public QDialog {
    Q_OBJECT
public:
    explicit TDlgInputUM(QWidget* owner);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};

// One real number with range checking; OK keeps the dialog open while the
// value is not valid.
class TDlgInsReal2 : public QDialog {
    Q_OBJECT
public:
    TDlgInsReal2(QWidget* owner, int contestoAiuto);
    QLabel* Label;
    QLabel* LabelEd;
    QLineEdit* EditReal;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    CampoNumerico campo;
    bool nonValido = false;
    int contestoAiuto;

    void ButtonOkClick();
    void ButtonHelpClick();

protected:
    void hideEvent(QHideEvent* e) override;
};

// One name.
class TDlgInputNome : public QDialog {
    Q_OBJECT
public:
    explicit TDlgInputNome(QWidget* owner);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;  // stays hidden

    // Shown at least as wide as its whole title needs.
    void setVisible(bool visibile) override;
};

// The length unit of a vertex import.
class TDlgImportVert : public QDialog {
    Q_OBJECT
public:
    explicit TDlgImportVert(QWidget* owner);
    QGroupBox* RadioGroupLun;
    QRadioButton* voci[3];
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    int itemIndex() const;
    void impostaItemIndex(int i);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The angle of a rotation of the section, asked with TDlgInsReal2; false on Cancel.
bool chiediRotazione(QWidget* owner, int contestoAiuto, double& gradi);

// The dialogs of the outline's tools on the real forms, owned by the window given.
class DialoghiFormaQt : public DialoghiForma {
public:
    explicit DialoghiFormaQt(QWidget* owner) : owner(owner) {}
    int unitaImport(int& unita) override;
    int rotazione(double& gradi) override;

private:
    QWidget* owner;
};
