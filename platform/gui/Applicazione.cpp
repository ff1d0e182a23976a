#include "platform/gui/Applicazione.h"

#include <exception>

#include "foundations/Messaggi.h"

void mostraEccezione(const std::exception& e) { erroreTesto(e.what()); }

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const std::exception& e) {
        mostraEccezione(e);
    }
    return false;
}
