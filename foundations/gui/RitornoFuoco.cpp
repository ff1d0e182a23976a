/*
 * Gives a window an event-filter child that remembers the window active when it is shown. When it
 * hides, that window is activated again on the next event-loop pass if it is still visible. The
 * child's object name is what restituisceFuoco looks for, so installing twice adds no second
 * filter.
 */
#include "foundations/gui/RitornoFuoco.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class RitornoFuoco : public QObject {
  public:
    explicit RitornoFuoco(QWidget* finestra) : QObject(finestra), finestra(finestra) {
        setObjectName(kNome);
        finestra->installEventFilter(this);
    }
    static constexpr const char* kNome = "ritornoFuoco";

  protected:
    // Only this window's Show and Hide events matter; returning false lets every event through
    // unchanged.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != finestra) return false;
        if (e->type() == QEvent::Show) {
            QWidget* attiva = QApplication::activeWindow();
            // The window itself being active at Show is not recorded, so prima keeps the earlier
            // window.
            if (attiva != nullptr && attiva != finestra) prima = attiva;
        } else if (e->type() == QEvent::Hide && prima && prima->isVisible()) {
            // The guarded pointer becomes null if that window is destroyed before the timer fires,
            // and as the timer's context it also drops the call then.
            QPointer<QWidget> p = prima;
            // Once the window manager has moved the focus on its own.
            QTimer::singleShot(0, p, [p] {
                if (p && p->isVisible()) p->activateWindow();
            });
        }
        return false;
    }

  private:
    QWidget* finestra;
    QPointer<QWidget> prima;
};

}  // namespace

bool restituisceFuoco(const QWidget* finestra) {
    return finestra != nullptr &&
           finestra->findChild<QObject*>(RitornoFuoco::kNome, Qt::FindDirectChildrenOnly) != nullptr;
}

void restituisciFuocoAllaChiusura(QWidget* finestra) {
    if (finestra == nullptr || restituisceFuoco(finestra)) return;
    new RitornoFuoco(finestra);
}
