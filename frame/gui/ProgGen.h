#pragma once

#include "foundations/gui/TFormOGL.h"
#include "frame/ProgGenBase.h"

// The generic application frame, base of the main window.
class ProgGen : public TFormOGL, public ProgGenBase {
public:
    explicit ProgGen(QWidget* owner = nullptr) : TFormOGL(owner) {}
};
