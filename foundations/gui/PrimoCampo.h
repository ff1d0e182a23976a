#pragma once

class QDialog;
class QWidget;

// A dialog that takes input opens with the keyboard in its first field (the
// one nearest its top left corner), so that what the user types goes there
// and Return presses the default button; Tab goes through the fields before
// the buttons. A dialog that gave a field the focus before showing keeps it;
// a dialog shown again opens on its first field, not where it was left.
void fuocoSulPrimoCampo(QDialog* dialogo);

// The first field of the dialog as fuocoSulPrimoCampo finds it (null when it
// has no field but buttons).
QWidget* primoCampo(const QDialog& dialogo);
