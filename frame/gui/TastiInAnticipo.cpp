#include "frame/gui/TastiInAnticipo.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace {

// Past this, keys are no longer held for a window that has not come.
constexpr qint64 kAttesaMassimaMs = 3000;

bool eTasto(const QEvent& e) {
    return e.type() == QEvent::KeyPress || e.type() == QEvent::KeyRelease || e.type() == QEvent::ShortcutOverride;
}

}  // namespace

TastiInAnticipo::TastiInAnticipo(QWidget* principale, std::function<bool()> inSuccessione)
    : QObject(principale), principale(principale), inSuccessione(std::move(inSuccessione)) {
    qApp->installEventFilter(this);
}

void TastiInAnticipo::attendiProssima(bool confermataOra) {
    // Keys typed past a box that was cancelled go nowhere.
    confermata = confermataOra;
    if (!confermata) trattenuti.clear();
    if (!inAttesa) attesa.start();
    inAttesa = true;
}

// A key reaching a box of the succession that has just closed.
bool TastiInAnticipo::daUnaChiusa(const QObject& o) const {
    if (!o.isWidgetType() || !inSuccessione()) return false;
    const auto* box = qobject_cast<const QDialog*>(static_cast<const QWidget&>(o).window());
    return box != nullptr && !box->isVisible();
}

void TastiInAnticipo::lascia() {
    inAttesa = false;
    trattenuti.clear();
    premuti.clear();
}

// The next window is shown, active, and one of its fields has the keyboard.
bool TastiInAnticipo::prossimaPronta() const {
    const QWidget* campo = QApplication::focusWidget();
    if (campo == nullptr) return false;
    const QWidget* finestra = campo->window();
    return finestra != principale && finestra->isVisible() && finestra->isActiveWindow();
}

// No window but the main one is shown: none is on its way.
bool TastiInAnticipo::nessunaFinestraInArrivo() const {
    const auto finestre = QApplication::topLevelWidgets();
    return std::none_of(finestre.begin(), finestre.end(), [this](const QWidget* f) {
        return f != principale && f->isVisible() && f->windowType() != Qt::Popup && f->windowType() != Qt::ToolTip;
    });
}

void TastiInAnticipo::consegna() {
    // Each key goes where the keyboard is by then (a Tab moves it on); a key
    // that closes this window too leaves the rest held for the next one.
    consegnando = true;
    while (!trattenuti.empty() && prossimaPronta()) {
        const std::unique_ptr<QKeyEvent> tasto = std::move(trattenuti.front());
        trattenuti.erase(trattenuti.begin());
        QApplication::sendEvent(QApplication::focusWidget(), tasto.get());
    }
    consegnando = false;
    if (trattenuti.empty() && prossimaPronta()) lascia();
}

void TastiInAnticipo::trattieni(const QKeyEvent& tasto) {
    if (tasto.type() == QEvent::KeyPress) {
        premuti.push_back(tasto.key());
    } else {
        // The release of the key that closed the box stays with the box.
        const auto premuto = std::find(premuti.begin(), premuti.end(), tasto.key());
        if (premuto == premuti.end()) return;
        premuti.erase(premuto);
    }
    trattenuti.emplace_back(static_cast<QKeyEvent*>(tasto.clone()));
}

bool TastiInAnticipo::eventFilter(QObject* o, QEvent* e) {
    if (consegnando) return false;
    if (!inAttesa && eTasto(*e) && daUnaChiusa(*o)) {
        const auto& box = static_cast<const QDialog&>(*static_cast<QWidget*>(o)->window());
        attendiProssima(box.result() == QDialog::Accepted);
    }
    if (!inAttesa) return false;
    if (e->type() == QEvent::FocusIn) {
        // The window just took the keyboard: what was held goes to it before
        // any key typed next.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (inAttesa && prossimaPronta()) consegna();
            },
            Qt::QueuedConnection);
        return false;
    }
    if (!eTasto(*e) || !o->isWidgetType()) return false;
    if (prossimaPronta()) {
        consegna();
        if (!inAttesa) return false;
    }
    // Typed long after, the key goes where the keyboard is.
    if (attesa.hasExpired(kAttesaMassimaMs)) {
        lascia();
        return false;
    }
    // No window is coming (the box closed is still in its own loop: the next
    // is not shown yet): typed ahead of nothing, the key is dropped.
    if (!daUnaChiusa(*o) && nessunaFinestraInArrivo()) {
        lascia();
        return true;
    }
    // Neither the box behind nor a shortcut of the main window takes it.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (confermata) trattieni(*static_cast<QKeyEvent*>(e));
    return true;
}
