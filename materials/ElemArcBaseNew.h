#pragma once

#include <string>

#include "materials/ElemBase2.h"

// An archive element with its own defaults and its own editor.
class ElemArcBaseNew : public ElemBase2 {
  public:
    using ElemBase2::ElemBase2;

    virtual int impostaDatiDefault();
    // Interactive edit; returns the modal result (1 OK). With a result of 1
    // `nome` holds the name entered.
    virtual int inputPropElemento(int esistente, std::string& nome, bool nomeModificabile);
};
