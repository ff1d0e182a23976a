#pragma once

#include <QWidget>

#include "reports/DocumentoOspite.h"

// Hidden rich-text host in which reports are built; never shown. Its document
// is the core's host document, handed to every report emitter.
class TFormRichView : public QWidget {
  public:
    explicit TFormRichView(QWidget* owner) : QWidget(owner) {}

    DocumentoRtf& rv = documentoOspite();
};
