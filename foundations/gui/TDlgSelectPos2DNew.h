#pragma once

#include <QDialog>

// Typed position prompt of the interactive input.
class TDlgSelectPos2DNew : public QDialog {
public:
    explicit TDlgSelectPos2DNew(QWidget* owner) : QDialog(owner) {}
};
