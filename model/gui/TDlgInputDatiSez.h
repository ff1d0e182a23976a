#pragma once

#include <QDialog>

// Section editor (modeless).
class TDlgInputDatiSez : public QDialog {
public:
    explicit TDlgInputDatiSez(QWidget* owner) : QDialog(owner) {}
};
