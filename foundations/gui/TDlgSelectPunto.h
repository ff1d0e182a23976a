#pragma once

#include <QDialog>

// Point pick prompt of the interactive input.
class TDlgSelectPunto : public QDialog {
public:
    explicit TDlgSelectPunto(QWidget* owner) : QDialog(owner) {}
};
