#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "tests/support/gui/NelCiclo.h"

// What the user does in the windows, one step per modal window as it comes
// up: each step waits for the modal window it recognises and acts on it from
// a fresh event, so that a window the step opens runs its own loop. A step
// whose check fails closes the windows (nelCiclo).
class CopioneModale {
  public:
    struct Passo {
        std::function<bool(QWidget*)> pronto;
        std::function<void(QWidget*)> azione;
    };
    explicit CopioneModale(std::vector<Passo> passi) : passi(std::move(passi)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { controlla(); });
        timer.start(10);
    }
    bool finito() const { return prossimo == passi.size(); }
    std::size_t eseguiti() const { return prossimo; }

  private:
    void controlla() {
        if (finito()) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !passi[prossimo].pronto(w)) return;
        auto azione = passi[prossimo].azione;
        ++prossimo;
        nelCiclo(0, w, [w, azione] { azione(w); });
    }
    std::vector<Passo> passi;
    std::size_t prossimo = 0;
    QTimer timer;
};

// True when the modal window is of the kind T.
template <class T>
bool di(QWidget* w) {
    return dynamic_cast<T*>(w) != nullptr;
}

// Acts once on the window `trova` finds, as soon as it is up: looked for
// every 10 ms from the event loop, since a window a command raises can come
// up long after the command was given when the machine is busy (a single
// look 50 ms after left the command's own loop waiting for ever). The look
// ends with `contesto`.
inline void alComparire(QObject* contesto, std::function<QWidget*()> trova, std::function<void(QWidget*)> azione) {
    auto* timer = new QTimer(contesto);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, trova = std::move(trova), azione = std::move(azione)] {
                         QWidget* w = trova();
                         if (w == nullptr) return;
                         timer->stop();
                         timer->deleteLater();
                         azione(w);
                     });
    timer->start(10);
}

// The visible top-level window of the kind T, if any.
template <class T>
T* visibile() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(t); f != nullptr && f->isVisible()) return f;
    return nullptr;
}
