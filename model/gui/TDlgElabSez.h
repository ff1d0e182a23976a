#pragma once

#include <QDialog>

// Section processing dialog.
class TDlgElabSez : public QDialog {
public:
    explicit TDlgElabSez(QWidget* owner) : QDialog(owner) {}
};
