#pragma once

#include <QObject>

class QWidget;

// When a window opened from the main window closes and no window of the
// program has the keyboard then, nor comes up to take it, the main window
// has it again: without a window manager (or with one that gives the focus
// to nobody) the X server gives it to no window, and Ctrl+S and the other
// keys of the main window did nothing until the user clicked it. Installed
// once on the application by the main window.
class RitornoAllaPrincipale : public QObject {
  public:
    explicit RitornoAllaPrincipale(QWidget* principale);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // A window of the main window, closed (not minimised), that does not give
    // the keyboard back itself (boxes, prompts: to the window they came
    // from). Qt no longer counts it active by then.
    bool chiusa(const QWidget* finestra, const QEvent* e) const;
    void restituisci(int mostrateAllaChiusura);

    QWidget* principale;
    // Windows shown so far: one shown after the close takes the keyboard itself.
    int mostrate = 0;
};
