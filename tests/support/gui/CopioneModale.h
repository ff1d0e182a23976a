#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// What the user does in the windows, one step per modal window as it comes
// up: each step waits for the modal window it recognises and acts on it from
// a fresh event, so that a window the step opens runs its own loop.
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
        QTimer::singleShot(0, w, [w, azione] { azione(w); });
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
