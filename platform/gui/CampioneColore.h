#pragma once

#include <QColor>
#include <QWidget>

#include "foundations/UtilFile.h"

// Windows colour values (0x00BBGGRR) and QColor.
QColor qColore(Colore c);
Colore coloreWindows(const QColor& c);

// The colour dialog (full open) starting at a colour; true, with the colour
// changed, on OK.
bool sceltaColore(QWidget* owner, Colore& colore);

// A colour swatch: a rectangle in its colour, drawn on a backdrop of a second
// colour when the swatch has one.
class CampioneColore : public QWidget {
    Q_OBJECT
  public:
    explicit CampioneColore(QWidget* genitore = nullptr);

    Colore colore() const { return coloreCampione; }
    void impostaColore(Colore c);
    void impostaSfondo(Colore c);
    QSize sizeHint() const override { return {40, 20}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    Colore coloreCampione = 0;
    Colore coloreSfondo = 0;
    bool conSfondo = false;
};
