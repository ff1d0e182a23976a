#pragma once

class QLabel;
class QLineEdit;

// A numeric field of a dialog: an edit box bound to its label, its value, its
// range, its length and its decimals. The range is the edit box's hint.
struct CampoNumerico {
    QLineEdit* edit = nullptr;
    QLabel* etichetta = nullptr;
    QLabel* etichetta2 = nullptr;  // unit or suffix after the name; null unless the dialog sets it
    double minimo = 0.0;
    double massimo = 0.0;
    double valore = 0.0;  // the value shown; kept exactly while the text is untouched
    int lunghezzaMassima = 0;
    int decimali = 0;
    bool intero = false;  // read as a whole number: a fraction is refused
    bool zeroEscluso = false;  // a zero within the range is refused

    void inizializza(QLineEdit* edit, QLabel* etichetta, double valore, double minimo, double massimo,
                     int lunghezzaMassima, int decimali);
    void mostraValore(double valore);
    // True when the text is a number within the range; otherwise an error box and false.
    bool controlla() const;
    double leggiReale() const;
    int leggiIntero() const;
};
