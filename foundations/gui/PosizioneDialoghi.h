#pragma once

#include <string>

#include "foundations/PosizioneFinestre.h"

class QAbstractButton;
class QWidget;

// Placement of dialogs and windows on the screen, remembered in the ini file.

// The size of the screen that windows are placed on.
DimensioniSchermo dimensioniSchermo();

// Sets the three buttons and places the dialog from the shared position.
void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto);
// Remembers the dialog's place as the shared position.
void salvaPosizioneDialogo(const QWidget* dialogo);

// The stored position of a window, corrected to fit this screen.
void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza, const std::string& sezione);
void leggiStatoFinestra(int& top, int& left, int& altezza, int& larghezza, int& stato,
                        const std::string& sezione);
