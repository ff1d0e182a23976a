#pragma once

#include <QCursor>

// The screen's cursor table: cursors registered by number, as the drawing
// commands ask for them.
void registraCursore(int numero, const QCursor& cursore);
// The cursor of that number; the arrow when none is registered.
QCursor cursoreSchermo(int numero);
