#include "foundations/Messaggi.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"

// The content of the report parts. Each part writes through the emitter; the
// parts not written yet add nothing, so the report holds what is built.

namespace {

// The allowable-stress checks are carried out and shown in the results
// window; their report blocks are still to come, and the report says so
// rather than leave the reader to take silence for a verdict.
constexpr int kChiaveVerificheTaNonRiportate = 29720;

}  // namespace

void OutSezRtfS::outRelTa(FileRtf& f) {
    f.scrivi(2, "%s", leggiMessaggio(kChiaveVerificheTaNonRiportate).c_str());
}
void OutSezRtfS::riepilogoSluAci(FileRtf&) {}

// The bar schedule is written by its own part; until then no file is written.
int OutSezRtfS::outDistinta() {
    return 0;
}
