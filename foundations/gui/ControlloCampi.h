#pragma once

#include <string>

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// What the user types in the dialogs is what is kept: the one check of the
// numeric fields and of the free texts of every dialog.
//
// A numeric field carries its range (impostaEditNumero and CampoNumerico set
// it). OK checks the fields in order and stops at the first whose text is not
// a number, or is a number outside the range: the message names the field
// (its label) and the fault, and the focus goes back into the field, on its
// page when the dialog has several.

// The range of a numeric field; with zeroEscluso a zero inside the range is
// refused as well (a side whose sign chooses its meaning). A field set up
// again takes fractions until impostaCampoIntero.
void impostaIntervalloCampo(QLineEdit* edit, double minimo, double massimo, bool zeroEscluso = false);
// A field read as a whole number (a count, a code): a fraction is refused.
void impostaCampoIntero(QLineEdit* edit);
// True when the edit box carries a range.
bool campoNumerico(const QLineEdit* edit);
// The range the field carries (false for a field without one).
struct IntervalloCampo {
    double minimo = 0.0, massimo = 0.0;
    bool zeroEscluso = false, intero = false;
};
bool intervalloCampo(const QLineEdit* edit, IntervalloCampo& intervallo);
// Without a message: the field's text is a number within its range (true for
// a field without a range).
bool campoNumericoValido(const QLineEdit* edit);
// With the message and the focus. The name is the label's caption (by default
// the label whose buddy the field is), then the second label's text.
bool controllaCampoNumerico(QLineEdit* edit, const QLabel* etichetta = nullptr, const QLabel* etichetta2 = nullptr);
// The same for a field that no label names (a box on a tool bar): the name
// is given.
bool controllaCampoNumerico(QLineEdit* edit, const std::string& nome);
// The same check against a range narrower than the field's own (the values
// the window's other fields leave it), shown with the given decimals.
bool controllaCampoNumerico(QLineEdit* edit, double minimo, double massimo, int decimali);
// Every numeric field of the window that is shown (on any page) and enabled,
// in order; false at the first refused.
bool controllaCampiNumerici(QWidget* finestra);

// A free text (a description, a currency, an author, a heading) whose
// characters code page 1252 cannot hold would be stored with '?' in their
// place: it is refused with a message naming the field and the characters,
// and the focus goes back into the field. True when the text can be kept.
bool controllaTestoLibero(QWidget* campo, const QString& testo, const std::string& nomeCampo);
// The characters of the text that code page 1252 cannot hold, each once, in
// the order met, named by their codes ("U+03B1 U+2264").
std::string caratteriNonScrivibili(const QString& testo);
