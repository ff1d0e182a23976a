#pragma once

#include <QDialog>

// Zoom window and pan prompt.
class TDlgZoomW_Pan : public QDialog {
public:
    explicit TDlgZoomW_Pan(QWidget* owner) : QDialog(owner) {}
};
