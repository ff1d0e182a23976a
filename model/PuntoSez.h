#pragma once

// A point of the section plane, cm (x to the right, y upwards).
struct PuntoSez {
    double x = 0.0;
    double y = 0.0;

    // Exact comparison, as the outline comparison needs.
    bool operator==(const PuntoSez&) const = default;
};
