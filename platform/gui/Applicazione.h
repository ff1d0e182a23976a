#pragma once

#include <QApplication>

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
