#include "platform/gui/Applicazione.h"

#include <exception>
#include <new>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "foundations/Messaggi.h"
#include "platform/gui/TraduzioniQt.h"

namespace {

constexpr int kChiaveMemoriaEsaurita = 31851;
constexpr int kChiaveErroreImprevisto = 31852;

}  // namespace

// The library's own text of an exception is English and names no file: the
// user is told in Italian what happened to the command.
void mostraEccezione(const std::exception& e) {
    errore(dynamic_cast<const std::bad_alloc*>(&e) != nullptr ? kChiaveMemoriaEsaurita : kChiaveErroreImprevisto);
}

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
