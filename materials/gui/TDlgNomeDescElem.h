#pragma once

#include <QDialog>
#include <string>

class ElemBase2;
class QLabel;
class QLineEdit;
class QPushButton;

// The name and description of an archive element, before its editor opens.
class TDlgNomeDescElem : public QDialog {
    Q_OBJECT
  public:
    TDlgNomeDescElem(QWidget* proprietario, bool nomeModificabile, const std::string& nome, ElemBase2* elemento);

    // OK refuses an editable name that is empty or holds other characters
    // (10352); the description goes into the element (the job is marked
    // modified when it changed). The caller takes the name.
    void done(int risultato) override;
    void accept() override { done(1); }
    void reject() override { done(2); }

    ElemBase2* elemento;
    bool nomeModificabile;
    QLabel* LabelNome;
    QLabel* Label1;
    QLineEdit* EditNome;
    QLineEdit* EditDescr;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};
