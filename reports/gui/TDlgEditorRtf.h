#pragma once

#include <QDialog>

// Report editor.
class TDlgEditorRtf : public QDialog {
public:
    explicit TDlgEditorRtf(QWidget* owner) : QDialog(owner) {}
};
