#pragma once

// Points of the plane and of space, in the caller's units (cm for the section).
struct Punto2D {
    double x = 0.0;
    double y = 0.0;

    // Exact comparison, as record comparisons need.
    bool operator==(const Punto2D&) const = default;
};

struct Punto3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Punto3D&) const = default;
};
