#include "frame/gui/RitornoAllaPrincipale.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "foundations/gui/RitornoFuoco.h"

namespace {

// The window of the program that has the keyboard; null when none has it
// (the one Qt last saw active may be the one just hidden).
const QWidget* finestraAttiva() {
    const QWidget* a = QApplication::activeWindow();
    return a != nullptr && a->isVisible() ? a : nullptr;
}

}  // namespace

RitornoAllaPrincipale::RitornoAllaPrincipale(QWidget* principale)
    : QObject(principale), principale(principale) {
    qApp->installEventFilter(this);
}

bool RitornoAllaPrincipale::eventFilter(QObject* o, QEvent* e) {
    if (!o->isWidgetType() || (e->type() != QEvent::Show && e->type() != QEvent::Hide)) return false;
    const auto* finestra = static_cast<const QWidget*>(o);
    if (!finestra->isWindow() || finestra == principale) return false;
    if (e->type() == QEvent::Show) {
        ++mostrate;
    } else if (chiusa(finestra, e) && QGuiApplication::applicationState() == Qt::ApplicationActive) {
        // Only a window that the user was working in gives the keys back: one
        // closed while another program has them leaves them there.
        // From the event loop: the next window of a succession (the results,
        // the report, the drawing) has come up by then.
        const int allaChiusura = mostrate;
        QTimer::singleShot(0, this, [this, allaChiusura] { restituisci(allaChiusura); });
    }
    return false;
}

bool RitornoAllaPrincipale::chiusa(const QWidget* finestra, const QEvent* e) const {
    return !e->spontaneous() && finestra->parentWidget() != nullptr &&
           finestra->parentWidget()->window() == principale && !restituisceFuoco(finestra);
}

void RitornoAllaPrincipale::restituisci(int mostrateAllaChiusura) {
    if (mostrate != mostrateAllaChiusura || finestraAttiva() != nullptr) return;
    if (QApplication::activeModalWidget() != nullptr) return;
    if (!principale->isVisible() || principale->isMinimized()) return;
    principale->activateWindow();
}
