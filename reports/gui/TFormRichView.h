#pragma once

#include <QWidget>

// Hidden rich-text host in which reports are built.
class TFormRichView : public QWidget {
public:
    explicit TFormRichView(QWidget* owner) : QWidget(owner) {}
};
