#include "frame/ProgGenBase.h"

#include "foundations/Cartelle.h"

ProgGenBase::ProgGenBase() : cartellaProgramma(cartellaProgrammaPredefinita()) {}
