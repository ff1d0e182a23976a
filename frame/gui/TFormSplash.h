#pragma once

#include <QWidget>

class QLabel;

// Registers the program's pictures (":/bitmaps/...") once.
void registraImmagini();

// Borderless splash picture shown for two seconds at start-up.
class TFormSplash : public QWidget {
public:
    explicit TFormSplash(QWidget* owner);
    QLabel* Image1;

    // Shows the picture and returns once it is painted on the screen: under a
    // window manager the window is exposed only after the manager has mapped
    // it. Gives up waiting after limiteMs (the picture then comes when the
    // events are next processed).
    void mostraDipinta(int limiteMs);
    // Keeps the picture up for ms milliseconds: the events go on (a covered
    // splash repaints), the user's input waits.
    void attendi(int ms);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void FormPaint();
    bool caricata = false;
};
