/*
 * Binds an edit box and its label to a numeric value with range, length and decimals. inizializza
 * stores everything, shows the value and stamps the range onto the edit box, where the shared
 * field checks look for it. controlla stamps the range again before checking, so minimo, massimo,
 * zeroEscluso or intero changed after inizializza still count. Reading passes the stored value and
 * decimals to the shared readers.
 */
#include "foundations/gui/CampoNumerico.h"

#include <QLabel>
#include <QLineEdit>

#include "foundations/TestoNumerico.h"
#include "foundations/gui/ControlloCampi.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

void CampoNumerico::inizializza(QLineEdit* e, QLabel* l, double v, double mn, double mx, int lunghezza,
                                int dec) {
    edit = e;
    etichetta = l;
    // The second label is cleared here, so a dialog must set it after this call.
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
    // Setting the range clears the whole-number flag on the box, so impostaCampoIntero has to come
    // after it.
    impostaIntervalloCampo(edit, minimo, massimo, zeroEscluso);
    if (intero) impostaCampoIntero(edit);
}

void CampoNumerico::mostraValore(double v) {
    valore = v;
    if (!edit) return;
    impostaTestoEdit(edit, testoNumero(v, decimali), lunghezzaMassima);
    edit->setToolTip(QString());
}

bool CampoNumerico::controlla() const {
    // Without an edit box the check runs on an empty text, named by the labels that exist.
    if (!edit) return controllaNumero(std::string(), etichetta ? cp(etichetta->text()) : std::string(),
                                      etichetta2 ? cp(etichetta2->text()) : std::string(), minimo, massimo,
                                      std::string(), zeroEscluso, intero);
    impostaIntervalloCampo(edit, minimo, massimo, zeroEscluso);
    if (intero) impostaCampoIntero(edit);
    return controllaCampoNumerico(edit, etichetta, etichetta2);
}

double CampoNumerico::leggiReale() const {
    return leggiRealeCampo(edit, valore, decimali);
}

int CampoNumerico::leggiIntero() const {
    return leggiInteroControllo(edit);
}
