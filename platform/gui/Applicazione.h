#pragma once

#include <QApplication>
#include <optional>
#include <string>

// The application object: Qt's own texts are Italian (when Qt's translations
// are installed); an exception that reaches the message loop is shown in the
// error box and the loop goes on.
class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);
    bool notify(QObject* destinatario, QEvent* evento) override;
};

// Shows an exception in the standard error box.
void mostraEccezione(const std::exception& e);

// What the heap holds free at its top and in its arenas given back to the
// system: a window that built hundreds of megabytes (a viewer's scene, a
// long report) calls it once it is gone, so the program's resident size
// comes back to what it was. Nothing where the allocator has no such call.
void restituisciMemoriaLibera();

// The first thing the program does. Fresh heap memory costs a page fault per
// 4 kB page at its first write, dear under a hypervisor; the windows that
// build hundreds of megabytes at their opening (the viewers, the report
// editor) spend a good share of it there. glibc puts its heap in large
// pages on request (`MADV_HUGEPAGE`) only when told so in its environment
// before the program starts: where the system gives large pages on request,
// the program starts itself again once with it told (same process, same
// arguments). In that second start the environment is put back as it was,
// so that the programs it starts get the user's. Returns where no new
// start was made: not glibc's heap, large pages always or never given, the
// user's own choice of it in the environment, or the new start failed.
void heapInPagineGrandi(char** argv);

// Whether the heap is glibc's own allocator (not one of a sanitizer's,
// which glibc's settings do not reach).
bool heapDiGlibc();

// What heapInPagineGrandi decides, given the environment's GLIBC_TUNABLES
// (null: unset) and the kernel's setting of transparent huge pages (the
// text of /sys/kernel/mm/transparent_hugepage/enabled): the value to start
// again with, or nothing.
std::optional<std::string> tunablesPagineGrandi(const char* attuali, const std::string& pagineGrandi);
