#pragma once

#include <string>

#include "foundations/gui/ControlloCampi.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QLineEdit;
class QWidget;

// One-line set-up of the controls of the dialogs, so that all of them look and
// behave alike. A control's hint is kept with it but not shown on hover.

void impostaSuggerimento(QWidget* controllo, const std::string& suggerimento);
std::string suggerimento(const QWidget* controllo);

// Text and maximum length of an edit box; a text longer than the limit is
// shown whole (the limit applies to typing).
void impostaTestoEdit(QLineEdit* edit, const std::string& testo, int lunghezzaMassima);

// Text "%.*f", maximum length, hint " (min ÷ max)".
void impostaEditNumero(QLineEdit* edit, double valore, double minimo, double massimo, int lunghezzaMassima,
                       int decimali);
// Text and maximum length; the hint when it is not empty.
void impostaEditTesto(QLineEdit* edit, const std::string& suggerimento, const std::string& testo,
                      int lunghezzaMassima);
void impostaEdit(QLineEdit* edit, const std::string& testo, int lunghezzaMassima);
void impostaCasella(QCheckBox* casella, int spuntata);

// The control's text converted to a number (its leading number, 0 when none).
double leggiRealeControllo(const QWidget* controllo);
// The same truncated to an int (limited to the int range).
int leggiInteroControllo(const QWidget* controllo);
// The number of an edit box set up by impostaEditNumero with that value and
// decimals: the value itself while the text shown for it is untouched, so an
// unchanged field never rounds what it shows.
double leggiRealeCampo(const QLineEdit* edit, double mostrato, int decimali);

// Menu item and tool button of a command: with the visible flag, caption =
// text of the key, hint and description = text of key + 1, and the tag;
// without it both are hidden and disabled. Either item may be null.
void impostaVociBarra(int chiave, QAction* voceMenu, QAction* pulsanteBarra, int tag, int visibile);
void impostaVoceBarra(int chiave, QAction* voce, int tag, int visibile);
// The same from the string table where it holds the key and key + 1;
// otherwise the built-in caption, and as hint the caption without its
// accelerator, so a missing text never raises the missing-key error. A hint
// "short|long" gives the short part to the tool tip and the long one to the
// status bar.
void impostaVociBarraOPredefinite(int chiave, const char* didascalia, QAction* voceMenu, QAction* pulsanteBarra,
                                  int tag);
// The tag of a bar item (0 when none).
int tagVoce(const QAction* voce);

// Captions and hints of the OK, Cancel and Help buttons; each may be null.
void impostaPulsanti(QAbstractButton* ok, QAbstractButton* annulla, QAbstractButton* aiuto);
