#pragma once

#include <QStatusBar>

class QLabel;

// The status bar of the main window: panel 0 takes the rest of the width
// (hints, notices, coordinates), panel 1 is 200 pixels wide, right-aligned.
class BarraStato : public QStatusBar {
  public:
    explicit BarraStato(QWidget* genitore = nullptr);

    static constexpr int kNumeroPannelli = 2;
    static constexpr int kLarghezzaPannello1 = 200;

    void impostaTesto(int pannello, const QString& testo);
    QString testo(int pannello) const;
    QLabel* pannello(int indice) const;

  private:
    QLabel* pannelli[kNumeroPannelli];
};
