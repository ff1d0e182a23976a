#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "foundations/UtilFile.h"

class TelaQt;
class Tela;

// The paint box of a window: a surface whose canvas draws at once. A full
// repaint (after a resize or ridisegna()) clears it to the background colour
// and asks the owner to draw through disegno(); strokes drawn between repaints
// (rubber bands) stay on it until then.
class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget* genitore = nullptr);
    ~PaintBox() override;

    Tela& tela();
    const QImage& immagine() const { return superficie; }
    void impostaColoreSfondo(Colore c);
    Colore coloreSfondo() const { return sfondo; }
    // Clears and redraws the whole surface at the next paint.
    void ridisegna();

  signals:
    void disegno();
    void ridimensionato();
    void mousePremuto(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void mouseMosso(Qt::KeyboardModifiers tasti, int x, int y);
    void mouseRilasciato(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    QImage superficie;
    std::unique_ptr<TelaQt> canvas;
    Colore sfondo = 0xFFFFFF;
    bool daRidisegnare = true;
};
