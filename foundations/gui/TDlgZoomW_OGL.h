#pragma once

#include <QDialog>

// Zoom-window prompt of the OpenGL windows.
class TDlgZoomW_OGL : public QDialog {
public:
    explicit TDlgZoomW_OGL(QWidget* owner) : QDialog(owner) {}
};
