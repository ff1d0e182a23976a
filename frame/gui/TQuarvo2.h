#pragma once

#include <string>

#include "frame/gui/ProgGen.h"

// The main window.
class TQuarvo2 : public ProgGen {
public:
    explicit TQuarvo2(QWidget* owner = nullptr);

    void centraScena() override {}
    void adattaScena() override {}

    // Command-line argument of this start, read back from "quarvo2.ini".
    std::string parametro;
};
