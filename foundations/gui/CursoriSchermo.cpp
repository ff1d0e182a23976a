/*
 * A function-local static map holds cursors by number; registering again replaces the cursor, and
 * unknown numbers yield the arrow.
 */
#include "foundations/gui/CursoriSchermo.h"

#include <map>

namespace {
std::map<int, QCursor>& tabella() {
    static std::map<int, QCursor> t;
    return t;
}
}  // namespace

void registraCursore(int numero, const QCursor& cursore) {
    tabella()[numero] = cursore;
}

QCursor cursoreSchermo(int numero) {
    const auto it = tabella().find(numero);
    return it == tabella().end() ? QCursor(Qt::ArrowCursor) : it->second;
}
