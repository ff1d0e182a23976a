#pragma once

#include <string>
#include <vector>

#include "frame/Quarvo2Base.h"

// A main window that records the files it hands to the desktop.
struct FinestraDesktop : Quarvo2Base {
    bool apriConDesktop(const std::string& percorso) override {
        aperti.push_back(percorso);
        return true;
    }
    std::vector<std::string> aperti;
};
