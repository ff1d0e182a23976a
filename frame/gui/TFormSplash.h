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

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void FormPaint();
    bool caricata = false;
};
