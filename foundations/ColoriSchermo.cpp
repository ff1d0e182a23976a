#include "foundations/ColoriSchermo.h"

Colore coloreAssi = 0x808000;
