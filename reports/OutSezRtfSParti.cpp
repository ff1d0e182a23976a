#include "foundations/Messaggi.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"

// The content of the report parts. Each part writes through the emitter; the
// parts not written yet add nothing, so the report holds what is built.

void OutSezRtfS::riepilogoSluAci(FileRtf&) {}
