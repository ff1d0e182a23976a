#include "foundations/gui/CampoNumerico.h"

#include <QLabel>
#include <QLineEdit>

#include "foundations/TestoNumerico.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

void CampoNumerico::inizializza(QLineEdit* e, QLabel* l, double v, double mn, double mx, int lunghezza,
                                int dec) {
    edit = e;
    etichetta = l;
    etichetta2 = nullptr;
    valore = v;
    minimo = mn;
    massimo = mx;
    lunghezzaMassima = lunghezza;
    decimali = dec;
    if (etichetta) {
        etichetta->setBuddy(edit);
        etichetta->setAutoFillBackground(false);
    }
    mostraValore(valore);
    impostaSuggerimento(edit, suggerimentoIntervallo(decimali, minimo, massimo));
}

void CampoNumerico::mostraValore(double v) {
    valore = v;
    if (!edit) return;
    impostaTestoEdit(edit, testoNumero(v, decimali), lunghezzaMassima);
    edit->setToolTip(QString());
}

bool CampoNumerico::controlla() const {
    const std::string testo = edit ? cp(edit->text()) : std::string();
    const std::string nome = etichetta ? cp(etichetta->text()) : std::string();
    const std::string nome2 = etichetta2 ? cp(etichetta2->text()) : std::string();
    return controllaNumero(testo, nome, nome2, minimo, massimo, suggerimento(edit));
}

double CampoNumerico::leggiReale() const {
    return leggiRealeCampo(edit, valore, decimali);
}

int CampoNumerico::leggiIntero() const {
    return leggiInteroControllo(edit);
}
