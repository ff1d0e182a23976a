#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <deque>
#include <functional>
#include <vector>

class QWidget;
class QWindow;

// The program's real message boxes, installed for the object's lifetime with
// `proprietario` as the main window. `cattura` runs an action and records
// every box that came up during it as the user saw it (text, owner, place on
// the screen, default button), then answers it: with the next key of
// `tasti` pressed on the box (Enter takes the default button, Esc the
// answer that changes nothing), or, when none is left, by clicking its
// default button.
class BoxReale {
  public:
    explicit BoxReale(QWidget* proprietario);
    ~BoxReale();
    BoxReale(const BoxReale&) = delete;
    BoxReale& operator=(const BoxReale&) = delete;

    struct Visto {
        QString titolo;
        QString testo;
        QWidget* genitore = nullptr;    // the box's owner window
        QWindow* transitorio = nullptr; // the window the desktop keeps it in front of
        QWidget* attivaPrima = nullptr; // the window in front when the box came up
        QRect cornice;                  // the box on the screen
        QRect schermo;                  // the available area of the screen it is on
        bool inPrimoPiano = false;      // the box was the active modal window
        QString predefinito;            // text of the default button (empty when none)
        QString risposta;               // text of the button that closed the box
    };
    std::deque<Qt::Key> tasti;
    std::vector<Visto> cattura(const std::function<void()>& azione);

  private:
    class Impl;
    Impl* impl;
};
