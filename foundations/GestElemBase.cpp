/*
 * Keeps an owned chain of ElemBase linked through each element's successivo, starting at primo.
 * Adding sets the element's gestore to this list, and removal deletes elements, so every element
 * in the chain must come from new and belong to one list only.
 */
#include "foundations/GestElemBase.h"

GestElemBase::GestElemBase(ServiziProgramma* proprietario) : proprietario(proprietario) {}

GestElemBase::GestElemBase(ServiziProgramma* proprietario, FDC* dispositivo)
    : proprietario(proprietario), dispositivo(dispositivo) {}

GestElemBase::GestElemBase(ServiziProgramma* proprietario, void* contesto)
    : proprietario(proprietario), contesto(contesto) {}

GestElemBase::~GestElemBase() {
    // Calls the base version explicitly: an override in a derived class is never reached from
    // here.
    GestElemBase::svuota();
}

void GestElemBase::svuota() {
    ElemBase* e = primo;
    while (e) {
        // The link is read before delete frees the element that holds it.
        ElemBase* successivo = e->successivo;
        delete e;
        e = successivo;
    }
    primo = nullptr;
}

int GestElemBase::numeroElementi() const {
    int n = 0;
    for (const ElemBase* e = primo; e; e = e->successivo) ++n;
    return n;
}

ElemBase* GestElemBase::ultimo() const {
    ElemBase* e = primo;
    while (e && e->successivo) e = e->successivo;
    return e;
}

void GestElemBase::aggiungi(ElemBase* elemento) {
    if (!elemento) return;
    ElemBase* coda = ultimo();
    elemento->gestore = this;
    elemento->impostaNodo(elemento);
    // A stale link on an added element would otherwise pull another chain into this list.
    elemento->successivo = nullptr;
    if (coda)
        coda->successivo = elemento;
    else
        primo = elemento;
}

int GestElemBase::eliminaPrimo() {
    if (!primo) return 0;
    ElemBase* e = primo;
    primo = e->successivo;
    delete e;
    return 1;
}

void GestElemBase::eliminaUltimo() {
    if (!primo) return;
    // A pointer to the link lets the one-element case share the code: after the delete, primo or
    // the previous element's successivo is set to null.
    ElemBase** link = &primo;
    while ((*link)->successivo) link = &(*link)->successivo;
    delete *link;
    *link = nullptr;
}
