#include "platform/gui/Applicazione.h"

#include <exception>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "foundations/Messaggi.h"
#include "platform/gui/TraduzioniQt.h"

void mostraEccezione(const std::exception& e) { erroreTesto(e.what()); }

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {
    installaTraduzioniQt();
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const std::exception& e) {
        mostraEccezione(e);
    }
    return false;
}

void restituisciMemoriaLibera() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
