#include "foundations/gui/AttesaPittura.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Sees the paints of a widget whose window is on the screen.
class PitturaVista : public QObject {
  public:
    explicit PitturaVista(QWidget* dipinto) : dipinto(dipinto) { dipinto->installEventFilter(this); }
    ~PitturaVista() override { dipinto->removeEventFilter(this); }
    bool vista = false;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == dipinto && e->type() == QEvent::Paint) {
            const QWindow* w = dipinto->window()->windowHandle();
            if (w != nullptr && w->isExposed()) vista = true;
        }
        return false;
    }

  private:
    QWidget* dipinto;
};

}  // namespace

void mostraDipinta(QWidget* finestra, QWidget* dipinto, int limiteMs) {
    const PitturaVista pittura(dipinto);
    finestra->show();
    QElapsedTimer t;
    t.start();
    QTimer sveglia;
    sveglia.start(5);
    while (!pittura.vista && t.elapsed() < limiteMs)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // What was painted goes to the display now, not when the loop next idles.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
