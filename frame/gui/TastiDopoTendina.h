#pragma once

#include <QObject>

class QKeyEvent;

// A key pressed just after the drop-down list of a type box closed reaches
// the field that has the keyboard in the box's window, not the list. Until
// the program has taken in the click or the Return that closes the list,
// the X server still sends the keys to the list, which holds the keyboard
// while it is open; Qt then hands them to the list, already hidden, where
// they went nowhere: a Tab and the digits typed at once after choosing "A T"
// were lost, and the values typed next landed one field early. Menus are
// left as they are: the command chosen may open a window that is not active
// yet. Installed once on the application by the main window.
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
