#pragma once

#include <QObject>

class QKeyEvent;

// A key pressed just after a drop-down list (a shape list, a menu) closed
// reaches the field that has the keyboard, not the list. Until the program
// has taken in the click or the Return that closes the list, the X server
// still sends the keys to the list, which holds the keyboard while it is
// open; Qt then hands them to the list, already hidden, where they went
// nowhere: a Tab and the digits typed at once after choosing "A T" were
// lost, and the values typed next landed one field early. Installed once on
// the application by the main window.
class TastiDopoTendina : public QObject {
  public:
    explicit TastiDopoTendina(QObject* proprietario);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The key the open list last took (Return closes it before its press
    // arrives): that key's press and release stay with the list.
    bool presoDallaTendina(const QKeyEvent& tasto);

    int tastoTendina = 0;
    unsigned long long tempoTendina = 0;
    bool rilascioTendina = false;
};
