#pragma once

#include <string>

#include "foundations/PosizioneFinestre.h"

#include <QMargins>
#include <QRect>
#include <functional>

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

// Resizable windows keep their place in a section of their own as the frame
// rectangle (the window manager's frame included): "top" and "left" its
// top-left corner, "heigh" and "width" its size. Saving and restoring go
// through the same frame, so a window opens again exactly where it was.

// Stores the window's frame rectangle (of its normal state when maximised).
void salvaPosizioneFinestra(const QWidget* finestra, const std::string& sezione);
// Places the window at its stored rectangle, wholly on the screen that
// rectangle lies on; a rectangle that is missing or does not fit takes 65 %
// of the screen height or 75 % of its width, centred (on the main window's
// screen when nothing is stored).
void collocaFinestra(QWidget* finestra, const std::string& sezione);
// Moves a window wholly onto the screen it is on (the main window's when it
// is on none), made smaller when it is larger than the screen's free area.
void tieniFinestraNelloSchermo(QWidget* finestra);
// The client rectangle of a window whose frame rectangle is moved and cut to
// lie wholly inside the area.
QRect rettangoloNellArea(const QRect& cliente, const QMargins& cornice, const QRect& area);

// The frame the window manager puts around a window: its own once shown,
// else that of the main window.
QMargins corniceFinestra(const QWidget* finestra);
// Tests stand in for a window manager: the frame every window then has (null: the real one).
void impostaCorniceSimulata(std::function<QMargins(const QWidget*)> cornice);
