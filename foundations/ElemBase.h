#pragma once

class GestElemBase;

// Element of an owning singly linked list (GestElemBase). Only its list
// deletes it, through the virtual destructor; deleting does not unlink.
class ElemBase {
  public:
    // Creating an element does not append it.
    explicit ElemBase(GestElemBase* gestore) : gestore(gestore) {}
    virtual ~ElemBase() = default;
    // An element carries its links: a copy would share the list's successor.
    ElemBase(const ElemBase&) = delete;
    ElemBase& operator=(const ElemBase&) = delete;

    void impostaNodo(ElemBase* valore) { nodo = valore; }

    ElemBase* nodo = nullptr;  // how the list reaches the element: the element itself once appended
    GestElemBase* gestore;     // the owning list
    ElemBase* successivo = nullptr;
};
