#pragma once

#include <QOpenGLWidget>
#include <QSurfaceFormat>

// The panel of an OpenGL window: it owns the rendering context (a
// compatibility profile, double-buffered, with a depth buffer, for the
// fixed-function calls of the device) and passes its events to the window.
// The window draws its scene in the paint event; Qt makes the context current
// around it and shows the frame afterwards.
class TOpenGLLumoPanel : public QOpenGLWidget {
    Q_OBJECT
  public:
    explicit TOpenGLLumoPanel(QWidget* genitore = nullptr);

    // The format every OpenGL panel asks for.
    static QSurfaceFormat formatoRichiesto();
    // Whether a rendering context of that format can be created on this
    // display (tried once). Without one a panel must not be made: Qt cannot
    // compose an OpenGL panel into its window then.
    static bool openGLDisponibile();

    // True once a rendering context exists and was initialised.
    bool contestoPronto() const { return inizializzato; }
    // False when no rendering context could be created for the panel (known
    // once it has been shown).
    bool contestoMancante() const;

  signals:
    void inizializzazione();
    void ridimensionato(int larghezza, int altezza);
    void disegno();
    void mostrato();
    void mousePremuto(Qt::MouseButton pulsante, Qt::MouseButtons pulsanti, Qt::KeyboardModifiers tasti, int x,
                      int y);
    void mouseMosso(Qt::MouseButtons pulsanti, Qt::KeyboardModifiers tasti, int x, int y);
    void mouseRilasciato(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    // Angle of the wheel in eighths of a degree, the pointer in screen coordinates.
    void rotella(int angolo, Qt::KeyboardModifiers tasti, QPoint globale);
    // The pointer left the panel (a child of the panel is still the panel).
    void mouseUscito();

  protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void showEvent(QShowEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

  private:
    bool inizializzato = false;
    bool mostratoUnaVolta = false;
};
