#include "platform/gui/Applicazione.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <new>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "foundations/Messaggi.h"
#include "platform/gui/TraduzioniQt.h"

namespace {

constexpr int kChiaveMemoriaEsaurita = 31851;
constexpr int kChiaveErroreImprevisto = 31852;

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kPagineGrandi = "glibc.malloc.hugetlb";
// Set only for the second start: the user's GLIBC_TUNABLES, after a mark
// (the mark alone: it was unset).
constexpr const char* kTunablesUtente = "QUARVO_GLIBC_TUNABLES_UTENTE";
constexpr char kSegno = '=';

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

bool heapDiGlibc() {
#if !defined(__GLIBC__) || !defined(__linux__)
    return false;
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

std::optional<std::string> tunablesPagineGrandi(const char* attuali, const std::string& pagineGrandi) {
    // "always [madvise] never": the brackets mark the kernel's choice.
    if (pagineGrandi.find("[madvise]") == std::string::npos) return std::nullopt;
    const std::string valore = attuali != nullptr ? attuali : "";
    if (valore.find(kPagineGrandi) != std::string::npos) return std::nullopt;
    return (valore.empty() ? std::string() : valore + ":") + kPagineGrandi + "=1";
}

void heapInPagineGrandi(char** argv) {
#if defined(__GLIBC__) && defined(__linux__)
    if (const char* utente = std::getenv(kTunablesUtente)) {
        // The second start: glibc read its setting at the start; the
        // environment goes back to the user's.
        const std::string valore(utente);
        if (valore.size() > 1)
            setenv(kTunables, valore.c_str() + 1, 1);
        else
            unsetenv(kTunables);
        unsetenv(kTunablesUtente);
        return;
    }
    if (!heapDiGlibc()) return;
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string pagineGrandi((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const char* attuali = std::getenv(kTunables);
    const std::optional<std::string> nuovi = tunablesPagineGrandi(attuali, pagineGrandi);
    if (!nuovi) return;
    const std::string utente = std::string(1, kSegno) + (attuali != nullptr ? attuali : "");
    if (setenv(kTunablesUtente, utente.c_str(), 1) != 0) return;
    if (setenv(kTunables, nuovi->c_str(), 1) == 0) execv("/proc/self/exe", argv);
    // No new start: the environment as it was.
    if (attuali != nullptr)
        setenv(kTunables, utente.c_str() + 1, 1);
    else
        unsetenv(kTunables);
    unsetenv(kTunablesUtente);
#else
    (void)argv;
#endif
}
