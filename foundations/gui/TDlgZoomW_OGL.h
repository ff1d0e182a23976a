#pragma once

#include <QDialog>
#include <string>

class FDCOGL;
class QLabel;
class QPushButton;
class QWidget;

// The modeless prompt of a zoom window on an OpenGL window: it stays on top,
// says what to do, and ends the input with its button, Enter, Esc or a right
// click.
class TDlgZoomW_OGL : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgZoomW_OGL(QWidget* owner);
    ~TDlgZoomW_OGL() override;

    // The prompt created by the entry point; one of its own when there is none.
    static TDlgZoomW_OGL& istanza();

    void collega(QWidget* finestra, FDCOGL* dispositivo);
    // Caption and first line: the given ones, or those of the mode (0 window, 1 displacement).
    void impostaTesti(int modo, const std::string& titolo, const std::string& messaggio);
    // Shown at the window's top-right corner, with the end flag cleared.
    void mostra();
    void nascondi();

    QLabel* LabelMsg1;
    QLabel* LabelMsg2;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    FDCOGL* dispositivo = nullptr;
    QWidget* proprietarioFinestra = nullptr;
    int fine = 0;
    static constexpr int kContestoAiuto = 133;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void reject() override;
};
