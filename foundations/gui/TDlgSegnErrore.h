#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QFrame;

// The internal-error box: the text of an impossible case or of a missing
// string, the advice by level, and a button that mails the report.
class TDlgSegnErrore : public QDialog {
    Q_OBJECT
public:
    TDlgSegnErrore(QWidget* owner, int livello, const std::string& testo);

    QPushButton* ButtonSegnala;
    QLabel* Label1;
    QLabel* Label2;
    std::string messaggio;  // at most 259 characters

    QFrame* Bevel1;
    QPushButton* ButtonOK;

    void ButtonSegnalaClick();
};
