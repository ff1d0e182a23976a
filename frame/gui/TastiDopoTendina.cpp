#include "frame/gui/TastiDopoTendina.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

TastiDopoTendina::TastiDopoTendina(QObject* proprietario) : QObject(proprietario) {
    qApp->installEventFilter(this);
}

bool TastiDopoTendina::presoDallaTendina(const QKeyEvent& tasto) {
    if (tasto.key() != tastoTendina) return false;
    if (tasto.type() == QEvent::KeyRelease) {
        const bool preso = rilascioTendina;
        rilascioTendina = false;
        return preso;
    }
    rilascioTendina = tasto.timestamp() == tempoTendina;
    return rilascioTendina;
}

bool TastiDopoTendina::eventFilter(QObject* o, QEvent* e) {
    const bool tasto = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                       e->type() == QEvent::ShortcutOverride;
    if (!tasto || !o->isWidgetType()) return false;
    const QWidget* tendina = static_cast<QWidget*>(o)->window();
    const auto* casella = qobject_cast<const QComboBox*>(tendina->parentWidget());
    if (tendina->windowType() != Qt::Popup || casella == nullptr) return false;
    const auto& evento = *static_cast<QKeyEvent*>(e);
    if (tendina->isVisible()) {
        if (e->type() != QEvent::KeyRelease) {
            tastoTendina = evento.key();
            tempoTendina = evento.timestamp();
        }
        return false;
    }
    if (e->type() == QEvent::ShortcutOverride || presoDallaTendina(evento)) return false;
    // The list gave the keyboard back to its box; the keys go on in that
    // window, to whatever has the keyboard there by now, unless a box the
    // choice raised is in front of it (a key sent would pass it by).
    QWidget* campo = QApplication::focusWidget();
    const QWidget* modale = QApplication::activeModalWidget();
    if (campo == nullptr || campo->window() != casella->window() || (modale && modale != campo->window()))
        return false;
    const std::unique_ptr<QEvent> copia(e->clone());
    QApplication::sendEvent(campo, copia.get());
    return true;
}
