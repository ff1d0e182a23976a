#pragma once

#include <array>

#include "foundations/ElemBase.h"
#include "foundations/GestElemBase.h"

// One saved OpenGL view: box left, right, bottom, top, near, far, rotX, rotY,
// rotZ, pan x, y, z.
using ValoriVistaOGL = std::array<float, 12>;

class PVistaOGL : public ElemBase {
  public:
    PVistaOGL(GestElemBase* gestore, const ValoriVistaOGL& valori) : ElemBase(gestore), valori(valori) {}

    ValoriVistaOGL valori;
};

// The view history of an OpenGL window, oldest first.
class GestPVistaOGL : public GestElemBase {
  public:
    GestPVistaOGL() : GestElemBase(nullptr) {}

    void nuovaVista(const ValoriVistaOGL& valori) { aggiungi(new PVistaOGL(this, valori)); }
    // The newest view, null when the history is empty.
    PVistaOGL* ultimaVista() const { return static_cast<PVistaOGL*>(ultimo()); }
};
