#pragma once

#include <QMainWindow>

// Form of every OpenGL window and base of the application frame. Each OpenGL
// window supplies the two scene operations.
class TFormOGL : public QMainWindow {
public:
    explicit TFormOGL(QWidget* owner = nullptr) : QMainWindow(owner) {}
    virtual void centraScena() = 0;
    virtual void adattaScena() = 0;
};
