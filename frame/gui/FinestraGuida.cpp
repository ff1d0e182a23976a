/*
 * Builds a top-level help window around a text browser and loads local HTML pages into it. The
 * constructor lays the browser out edge to edge, keeps the title in step with each page and binds
 * Esc and Ctrl+W to close. mostra checks the file, loads it, places the window on its first show
 * and brings it forward.
 */
#include "frame/gui/FinestraGuida.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "foundations/TabellaStringhe.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/RitornoFuoco.h"
#include "frame/PagineGuida.h"

namespace {

constexpr int kChiaveTitolo = 20213;
constexpr int kLarghezza = 640;
constexpr int kAltezza = 560;

}  // namespace

FinestraGuida::FinestraGuida(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("FinestraGuida");
    setWindowTitle(QString::fromStdString(testoGuida(caricaStringa(kChiaveTitolo))));
    Browser = new QTextBrowser(this);
    Browser->setObjectName("Browser");
    Browser->setOpenExternalLinks(true);
    // Each page loaded renames the window after its own document title; a page without one keeps
    // the previous title, at first the string-table title.
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString titolo = Browser->documentTitle();
        if (!titolo.isEmpty()) setWindowTitle(titolo);
    });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Browser);
    resize(kLarghezza, kAltezza);
    // Closed from the keyboard as a reader expects: Esc, or Ctrl+W.
    for (const QKeySequence& tasto : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* chiudi = new QShortcut(tasto, this);
        // WindowShortcut: the keys close only this window, and only while it is active, whichever
        // child has focus.
        chiudi->setContext(Qt::WindowShortcut);
        connect(chiudi, &QShortcut::activated, this, &QWidget::close);
    }
    restituisciFuocoAllaChiusura(this);
}

bool FinestraGuida::mostra(const std::string& pagina) {
    // "page#section": the page scrolled to the section's anchor.
    const QString indirizzo = QString::fromStdString(pagina);
    // Only the last '#' splits: "guida/a.html#uso" gives the file "guida/a.html" and the fragment
    // "uso"; with no '#' the whole string is the file.
    const qsizetype cancelletto = indirizzo.lastIndexOf(u'#');
    const QString file = cancelletto < 0 ? indirizzo : indirizzo.left(cancelletto);
    QFile f(file);
    // An unreadable or empty file returns false before the browser is touched, so the page on show
    // stays as it was.
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return false;
    f.close();
    QUrl url = QUrl::fromLocalFile(file);
    if (cancelletto >= 0) url.setFragment(indirizzo.mid(cancelletto + 1));
    Browser->setSource(url);
    if (Browser->document()->isEmpty()) return false;
    // The first time centred on the screen of the window that asked; always
    // wholly on its screen, however the user or the screen moved it.
    if (!isVisible() && !testAttribute(Qt::WA_Moved)) {
        const QWidget* sopra = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* schermo = sopra ? sopra->screen() : QGuiApplication::primaryScreen();
        if (schermo) {
            QRect r(QPoint(), size());
            r.moveCenter(schermo->availableGeometry().center());
            setGeometry(r);
        }
    }
    tieniFinestraNelloSchermo(this);
    show();
    tieniFinestraNelloSchermo(this);
    raise();
    activateWindow();
    return true;
}
