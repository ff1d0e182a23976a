#include "materials/ElemArcBaseNew.h"

int ElemArcBaseNew::impostaDatiDefault() {
    return segnalaVirtuale("impostaDatiDefault");
}

int ElemArcBaseNew::inputPropElemento(int, std::string&, bool) {
    segnalaVirtuale("inputPropElemento");
    return 1;
}
