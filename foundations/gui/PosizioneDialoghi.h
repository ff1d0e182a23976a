#pragma once

#include <string>

#include "foundations/PosizioneFinestre.h"

#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>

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

// Resizable windows keep their place in a section of their own as their own
// rectangle (the client area, as Qt's geometry: the window manager's frame is
// left out, since it is known only once the window is mapped and may differ
// from window to window): "top" and "left" its corner, "heigh" and "width" its
// size. Saving and restoring take the same rectangle, so a window opens again
// exactly where and as large as it was left.

// Stores the window's rectangle (of its normal state when maximised).
void salvaPosizioneFinestra(const QWidget* finestra, const std::string& sezione);
// Places the window at its stored rectangle with its frame wholly on the
// screen that rectangle lies on; a rectangle that is missing or does not fit
// takes 65 % of the screen height or 75 % of its width, centred (on the main
// window's screen when nothing is stored). Once the window manager has framed
// it, a frame that does not fit moves it back onto the screen.
void collocaFinestra(QWidget* finestra, const std::string& sezione);
// Moves a window wholly onto the screen it is on (the main window's when it
// is on none), made smaller when it is larger than the screen's free area.
void tieniFinestraNelloSchermo(QWidget* finestra);
// The client rectangle of a window whose frame rectangle is moved and cut to
// lie wholly inside the area.
QRect rettangoloNellArea(const QRect& cliente, const QMargins& cornice, const QRect& area);

// The frame the window manager puts around a window: its own once framed,
// else the one the manager says it will give it (once the window exists
// natively), else that of the main window.
QMargins corniceFinestra(const QWidget* finestra);
// The width a window's own rectangle needs for its whole title in its title
// bar, as window managers draw it: the title in the title font (the
// application's, bold), and the bar's window menu, iconify, maximise and
// close buttons, each about as wide as the bar is tall (the top of the frame
// the window manager gives the window, else the font's height and a margin).
int larghezzaPerTitolo(const QWidget* finestra);
// Tests stand in for a window manager: the frame every window then has (null: the real one).
void impostaCorniceSimulata(std::function<QMargins(const QWidget*)> cornice);

// A tool window out of sight while one of its tools runs, so that the tool's
// prompts and dialogs have the drawing to themselves. It is hidden, never
// moved past the screen's edge, where a window manager keeps part of it with
// its title bar out of reach. `rimettiInVista` shows it again where it was
// (its frame's top at `top` when given), in front and active.
void togliDallaVista(QWidget* finestra);
void rimettiInVista(QWidget* finestra, std::optional<int> top = std::nullopt);
// The window is out of sight now: taken away and not put back yet.
bool fuoriVista(const QWidget* finestra);
// Forgets that the window is out of sight: it stays hidden (its editing ended).
void dimenticaFuoriVista(QWidget* finestra);
// True in the show event of a window that `rimettiInVista` is showing again:
// no new opening, its show handler leaves its state as it is.
bool tornaInVista(const QWidget* finestra);

// Shows a window the user opened, in front and active, so that its keys and
// F1 go to it.
void mostraAttiva(QWidget* finestra);
