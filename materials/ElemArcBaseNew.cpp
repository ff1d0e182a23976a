/*
 * The base versions call errVirtual with their own name; inputPropElemento still returns 1
 * afterwards.
 */
#include "materials/ElemArcBaseNew.h"

#include "foundations/ErrVirtual.h"

int ElemArcBaseNew::impostaDatiDefault() {
    return errVirtual("impostaDatiDefault");
}

int ElemArcBaseNew::inputPropElemento(int, std::string&, bool) {
    errVirtual("inputPropElemento");
    return 1;
}
