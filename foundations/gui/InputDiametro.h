#pragma once

class QComboBox;
class QLabel;
class QLineEdit;

// The input of one bar diameter, by the bar designation system
// (sistemaDiametri): an edit box of millimetres, or a drop-down list of the
// standard sizes laid over the edit box.

// Append "--" and the eleven inch-pound / soft-metric sizes, so that the
// position in the list equals the index of the size table.
void riempiComboImperial(QComboBox* lista);
void riempiComboSoftMetric(QComboBox* lista);

// Sets up the label, the list and the edit box for a diameter in mm; returns 1.
int impostaInputDiametro(QLabel* etichetta, QComboBox* lista, QLineEdit* edit, double diametro);
// The diameter in mm: the edit box's value, or the diameter of the list's
// selection (0 for "--" or no selection).
double leggiInputDiametro(const QComboBox* lista, const QLineEdit* edit);
