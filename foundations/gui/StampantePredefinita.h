#pragma once

#include <memory>

class QPaintDevice;
class QPrinter;

// The system's default printer as a device to print on, or null when the
// system has none. Owned by the caller.
std::unique_ptr<QPrinter> dcStampantePredefinita();

// The printable area of a device: millimetres and device pixels (the four
// device capabilities that the page layout reads).
struct AreaStampa {
    int larghezzaMm = 0;
    int altezzaMm = 0;
    int larghezzaPx = 0;
    int altezzaPx = 0;
};
AreaStampa areaStampa(const QPaintDevice& dispositivo);
