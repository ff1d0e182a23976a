#pragma once

#include <QDialog>

// Bar editor (modeless).
class TDlgInputFerri : public QDialog {
public:
    explicit TDlgInputFerri(QWidget* owner) : QDialog(owner) {}
};
