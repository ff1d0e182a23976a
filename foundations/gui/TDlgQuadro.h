#pragma once

#include <QDialog>

class QLabel;

// Transient notice box: a short notice to wait or that something is done.
// It stays visible after the call until the caller hides it. It comes up in
// front of the window the user works in, and goes back to its owner when
// that window hides.
class TDlgQuadro : public QDialog {
  public:
    explicit TDlgQuadro(QWidget* owner);

    // Shows the text of the key for the given time.
    void mostraMessaggio(int chiave, int millisecondi);
    // Sizes the box to its text, shows it and waits the given time; the user's
    // input waits meanwhile.
    void mostra(int millisecondi);

    QLabel* Label1;

  private:
    QWidget* proprietario;

    static constexpr int kChiaveTitolo = 20108;
    // Width added to that of the text.
    static constexpr int kMargineLarghezza = 100;
};
