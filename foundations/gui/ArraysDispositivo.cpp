/*
 * Copies vertex arrays and sphere squares into OpenGL buffers of the current context through
 * `riempi`, which also records the context each buffer was made in. `utilizzabile` later accepts a
 * buffer only while that same context is current and the buffer still exists. Each `carica` sets
 * the count to zero first and only sets it again once every buffer is filled, so a failed load
 * leaves nothing to draw. Spheres are expanded into four corner vertices each, carrying the
 * centre, radius, corner signs and colour bytes with one shared alpha.
 */
#include "foundations/gui/ArraysDispositivo.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Sends `byte` bytes to a new buffer of the current context.
bool riempi(QOpenGLBuffer& buffer, const void*& contesto, const void* dati, std::size_t byte) {
    // The old buffer goes first, so after any failure below the buffer is gone and `contesto`
    // stays null.
    buffer.destroy();
    contesto = nullptr;
    const QOpenGLContext* attuale = QOpenGLContext::currentContext();
    // `allocate` takes an int, hence the cap; zero bytes counts as a failure, so empty input never
    // makes a buffer.
    if (attuale == nullptr || byte == 0 || byte > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    if (!buffer.create()) return false;
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    if (!buffer.bind()) {
        buffer.destroy();
        return false;
    }
    buffer.allocate(dati, static_cast<int>(byte));
    // A size other than the one asked for means the device did not take the data.
    const bool preso = buffer.size() == static_cast<int>(byte);
    buffer.release();
    if (!preso) {
        buffer.destroy();
        return false;
    }
    contesto = attuale;
    return true;
}

// The corners of a square, counter-clockwise.
constexpr signed char kAngoli[SfereDispositivo::kVerticiPerSfera][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Byte 0 is the lowest eight bits and goes to the first colour channel; byte 1 is the next eight,
// and so on.
unsigned char byteColore(Colore c, int byte) {
    return static_cast<unsigned char>((c >> (8 * byte)) & 0xFF);
}

}  // namespace

bool VerticiDispositivo::carica(std::span<const float> xyz, std::span<const std::uint8_t> rgba) {
    numero = 0;
    colori.destroy();
    // The colours must give as many whole four-byte groups as the positions give whole triples.
    if (!rgba.empty() && rgba.size() / 4 != xyz.size() / 3) return false;
    if (!riempi(buffer, contesto, xyz.data(), xyz.size_bytes())) return false;
    const void* contestoColori = nullptr;
    // A failed colour buffer also drops the position buffer, so nothing is kept.
    if (!rgba.empty() && !riempi(colori, contestoColori, rgba.data(), rgba.size_bytes())) {
        buffer.destroy();
        contesto = nullptr;
        return false;
    }
    numero = xyz.size() / 3;
    return true;
}

bool VerticiDispositivo::utilizzabile() const {
    return contesto != nullptr && contesto == QOpenGLContext::currentContext() && buffer.isCreated();
}

bool SfereDispositivo::carica(std::span<const FDCOGL::SferaGL> sfere, float alfa) {
    numero = 0;
    std::vector<Vertice> v;
    v.reserve(sfere.size() * kVerticiPerSfera);
    // Alpha is clamped to 0..1 and rounded to a byte: 0.5 gives 127.5, which rounds to 128.
    const auto a = static_cast<unsigned char>(std::lround(std::clamp(alfa, 0.0f, 1.0f) * 255.0f));
    for (const FDCOGL::SferaGL& s : sfere)
        for (const auto& k : kAngoli)
            v.push_back({static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z),
                         static_cast<float>(s.r), static_cast<float>(k[0]), static_cast<float>(k[1]),
                         {byteColore(s.colore, 0), byteColore(s.colore, 1), byteColore(s.colore, 2), a}});
    // No spheres means zero bytes, which `riempi` refuses, so loading an empty span returns false.
    if (!riempi(buffer, contesto, v.data(), v.size() * sizeof(Vertice))) return false;
    numero = sfere.size();
    return true;
}

bool SfereDispositivo::utilizzabile() const {
    return contesto != nullptr && contesto == QOpenGLContext::currentContext() && buffer.isCreated();
}
