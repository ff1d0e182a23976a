#include "foundations/Messaggi.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"

// The content of the report parts. Each part writes through the emitter; the
// parts not written yet add nothing, so the report holds what is built.

// The bar schedule is written by its own part; until then no file is written.
int OutSezRtfS::outDistinta() {
    return 0;
}
