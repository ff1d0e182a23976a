#pragma once

#include "foundations/GestElemBase.h"
#include "foundations/PVista.h"

// The view history of a GDI drawing device, oldest first.
class GestPVista : public GestElemBase {
  public:
    explicit GestPVista(ServiziProgramma* proprietario) : GestElemBase(proprietario) {}

    // Appends a new view at the tail.
    void nuovaVista(const DatiVista& dati) { aggiungi(new PVista(this, dati)); }
    // The newest view, null when the history is empty.
    PVista* ultimaVista() const { return static_cast<PVista*>(ultimo()); }
};
