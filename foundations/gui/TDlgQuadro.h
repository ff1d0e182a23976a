#pragma once

#include <QDialog>

// Transient notice box.
class TDlgQuadro : public QDialog {
public:
    explicit TDlgQuadro(QWidget* owner) : QDialog(owner) {}
};
