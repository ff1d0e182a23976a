#pragma once

#include "foundations/ElemBase.h"

class FDC;
class ServiziProgramma;

// Owning singly linked list of ElemBase elements. Every operation walks from
// the first element; the lists stay short (saved views, figures of a drawing).
class GestElemBase {
  public:
    explicit GestElemBase(ServiziProgramma* proprietario);
    // GDI layer and figure lists keep the main window's drawing device.
    GestElemBase(ServiziProgramma* proprietario, FDC* dispositivo);
    // OpenGL figure lists keep their drawing settings object.
    GestElemBase(ServiziProgramma* proprietario, void* contesto);
    GestElemBase(const GestElemBase&) = delete;
    GestElemBase& operator=(const GestElemBase&) = delete;

    // Deletes every element, first to last, through its virtual destructor.
    virtual void svuota();
    virtual ~GestElemBase();

    int numeroElementi() const;
    bool vuota() const { return primo == nullptr; }
    // Appends at the tail and takes ownership; null is ignored.
    void aggiungi(ElemBase* elemento);
    // The last element, null when empty.
    ElemBase* ultimo() const;
    // Unlinks and deletes the first element: 1, or 0 when the list was empty.
    int eliminaPrimo();
    // Unlinks and deletes the last element; nothing when empty.
    void eliminaUltimo();

    ElemBase* primo = nullptr;
    ServiziProgramma* proprietario;
    void* contesto = nullptr;
    FDC* dispositivo = nullptr;
};
