#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

// The keys typed between two windows of the data entry in succession reach
// the next window, in the order typed. The X server sends a key to the window
// that had the keyboard when it was pressed: typed at once after the click or
// the key that closed a box, the keys went to that box, already hidden (the
// section editor's dimensions typed ahead of it stayed in the materials box),
// or to the main window behind. From the close of a box until the next window
// of the succession has the keyboard, every key is held; the next window's
// field then takes them. When the box was cancelled, or no window follows,
// they are dropped: never the main window's.
class TastiInAnticipo : public QObject {
  public:
    // Installed once on the application by the main window; inSuccessione
    // tells whether the succession is running.
    TastiInAnticipo(QWidget* principale, std::function<bool()> inSuccessione);

    // A box of the succession has closed (confirmed or not) and the next is
    // being opened. The keys the program takes in before the box's own loop
    // has returned are held as well: they reach the box, already hidden.
    void attendiProssima(bool confermata);
    // The succession is over: what is still held is dropped.
    void lascia();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool daUnaChiusa(const QObject& o) const;
    bool prossimaPronta() const;
    bool nessunaFinestraInArrivo() const;
    void consegna();
    void trattieni(const QKeyEvent& tasto);

    QWidget* principale;
    std::function<bool()> inSuccessione;
    bool inAttesa = false;
    bool confermata = false;
    bool consegnando = false;
    QElapsedTimer attesa;
    std::vector<std::unique_ptr<QKeyEvent>> trattenuti;
    std::vector<int> premuti;  // the keys whose press is held
};
