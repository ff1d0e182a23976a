#pragma once

#include <QOpenGLBuffer>
#include <cstddef>
#include <cstdint>
#include <span>

#include "foundations/gui/FDCOGL.h"

// Arrays copied once into buffers of the OpenGL device, for the paints that
// draw them again: a paint then only names them, where an array in the
// program's memory is sent to the device at every draw. A buffer belongs to
// the context it was made in; it is freed with its owner (later, by Qt,
// when that context is not current).

// Vertices x, y, z in single precision, with a colour each (r, g, b, a
// bytes) where given.
class VerticiDispositivo {
  public:
    // Into buffers of the current context (`rgba` empty or four bytes a
    // vertex); false when the device could not take them (then nothing is kept).
    bool carica(std::span<const float> xyz, std::span<const std::uint8_t> rgba);
    // Made in the current context.
    bool utilizzabile() const;
    std::size_t vertici() const { return numero; }
    bool conColori() const { return colori.isCreated(); }
    bool lega() { return buffer.bind(); }
    bool legaColori() { return colori.bind(); }
    void slega() { QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer); }

  private:
    QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer colori{QOpenGLBuffer::VertexBuffer};
    const void* contesto = nullptr;
    std::size_t numero = 0;
};

// Spheres as the device draws them without their facets: a square on
// screen around each, whose pixels a small program shades as the lit sphere
// would be (the ray of each pixel meets the sphere, the lighting of the
// fixed pipeline is worked out at that point of the surface and the depth
// is that point's).
class SfereDispositivo {
  public:
    // The spheres, each in its colour with the alpha given, into a buffer
    // of the current context; false when the device could not take them.
    bool carica(std::span<const FDCOGL::SferaGL> sfere, float alfa);
    bool utilizzabile() const;
    std::size_t sfere() const { return numero; }
    bool lega() { return buffer.bind(); }
    void slega() { buffer.release(); }

    // What the buffer holds for each corner of a square.
    struct Vertice {
        float x, y, z;      // the centre
        float r, sx, sy;    // the radius, the corner (-1 or 1 along the screen's x and y)
        unsigned char rgba[4];
    };
    static constexpr int kVerticiPerSfera = 4;

  private:
    QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
    const void* contesto = nullptr;
    std::size_t numero = 0;
};
