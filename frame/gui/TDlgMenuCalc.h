#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class Quarvo2Base;

// The calculation menu of the data entry in succession: each button sets the
// method and the design flags and runs the calculation.
class TDlgMenuCalc : public QDialog {
    Q_OBJECT
public:
    TDlgMenuCalc(QWidget* owner, Quarvo2Base& lavoro);

    QPushButton* ButtonPrSL;
    QPushButton* ButtonVerTuttoSL;
    QPushButton* ButtonVerBarProgStafSL;
    QPushButton* ButtonVerTA;
    QPushButton* ButtonPrTA;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    static constexpr int kContestoAiuto = 118;

    // metodo 0/1, progettoBarre, progettoStaffe (-1 leaves it unchanged).
    void esegui(int metodo, int barre, int staffe, bool chiediSostituzione);

protected:
    // The shared dialog position is kept whenever the menu goes out of sight.
    void hideEvent(QHideEvent* e) override;

private:
    Quarvo2Base& lavoro;
};

// The Data command "rotate the section": asks the angle and turns the section.
void ruotaSez(QWidget* owner, Quarvo2Base& lavoro);
