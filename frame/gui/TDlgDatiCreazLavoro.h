#pragma once

#include <QDialog>
#include <string>

class ProgGenBase;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The job information: author and notes of the job, with when and by which
// version of the program it was last saved.
class TDlgDatiCreazLavoro : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kLunghezzaAutore = 99;  // the record keeps 100 bytes with the terminator
    static constexpr int kLunghezzaNote = 999;  // the record keeps 1000 bytes with the terminator

    TDlgDatiCreazLavoro(QWidget* owner, const ProgGenBase& lavoro);

    std::string autore() const;
    std::string note() const;

    QLabel* LabelAutore;
    QLineEdit* EditAutore;
    QLabel* LabelNote;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

  private:
    void limitaNote();
};

// The two lines on the last save: when, and with which version.
struct RigheUltimoSalvataggio {
    std::string quando;
    std::string versione;
};
RigheUltimoSalvataggio righeUltimoSalvataggio(const ProgGenBase& lavoro);
