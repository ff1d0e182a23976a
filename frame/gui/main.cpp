// Entry point of Quarvo.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "frame/Edizione.h"
#include "frame/gui/FormeCondivise.h"
#include "frame/gui/TFormSplash.h"
#include "frame/gui/TQuarvo2.h"
#include "foundations/FileIni.h"
#include "platform/gui/Applicazione.h"
#include "foundations/gui/BoxMessaggi.h"
#include "platform/gui/TraduzioniQt.h"

namespace {
constexpr int kDurataSplashMs = 2000;
// The longest wait for the window manager to map the splash before the
// main window is built.
constexpr int kAttesaPitturaSplashMs = 1000;
constexpr int kChiaveParametroRifiutato = 29521;

void chiudiDopo(int ms) {
    QTimer::singleShot(ms, Quarvo2, [ms] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            d->reject();
            chiudiDopo(ms);
            return;
        }
        // Not before the start is over.
        if (!Quarvo2->avviato) {
            chiudiDopo(ms);
            return;
        }
        Quarvo2->close();
    });
}
}  // namespace

int main(int argc, char** argv) {
    heapInPagineGrandi(argv);
    edizione = 0;
    idProgramma = 2;

    // The argument is the job path as given (no shell quoting to strip on
    // this platform); a start without argument clears the previous one.
    // A path with a line break cannot be handed over through the ini file: the
    // start goes on without it (never with the argument of an earlier start).
    std::string parametro = argc > 1 ? argv[1] : "";
    const bool parametroRifiutato = parametro.find_first_of("\r\n") != std::string::npos;
    if (parametroRifiutato) parametro.clear();

    LocaleQtItaliano localeQt;
    Applicazione app(argc, argv);
    localeQt.ripristina();
    // Qt takes the user's locale; numbers written by the core stay with '.'.
    std::setlocale(LC_NUMERIC, "C");
    BoxMessaggi box;
    installaDialoghi(&box);
    if (parametroRifiutato) avviso(kChiaveParametroRifiutato);
    try {
        auto splash = std::make_unique<TFormSplash>(nullptr);
        QApplication::setApplicationName(kTitoloApplicazione);
        QApplication::setApplicationDisplayName(kTitoloApplicazione);

        // The picture is on the screen first; the main window and the shared
        // forms are built behind it, and the picture stays for its two
        // seconds in all, painted whenever the screen asks for it.
        QElapsedTimer splashSuSchermo;
        splash->mostraDipinta(kAttesaPitturaSplashMs);
        splashSuSchermo.start();
        // Handed over to the main window, which reads it back when it is
        // built; written once the picture is up (the write waits for the disk).
        FileIni(kFileIniParametri).scriviStringa(kSezioneParametri, kChiaveParametro, parametro);
        creaFormeCondivise();
        BoxMessaggi::impostaProprietario(Quarvo2);
        splash->attendi(kDurataSplashMs - static_cast<int>(splashSuSchermo.elapsed()));
        splash->hide();
        splash.reset();

        // Test hook: close the main window by itself after a delay, cancelling
        // the settings dialogs of a first start.
        if (const char* ms = std::getenv("QUARVO_CHIUDI_DOPO_MS")) chiudiDopo(std::atoi(ms));
        Quarvo2->mostraAllAvvio();
        Applicazione::exec();
    } catch (const std::exception& e) {
        mostraEccezione(e);
    }
    BoxMessaggi::impostaProprietario(nullptr);
    distruggiFormeCondivise();
    installaDialoghi(nullptr);
    return 0;
}
