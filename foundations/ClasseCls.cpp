/*
 * Splits the concrete class code into its two strengths and formats them back: integer division by
 * 100 gives fck, the remainder gives Rck, each converted by daMPa.
 */
#include "foundations/ClasseCls.h"

#include <cstdio>

#include "foundations/Unita.h"

namespace {
constexpr int kFattoreClasse = 100;
}

double fckDaClasse(int classeCls) {
    return daMPa(classeCls / kFattoreClasse);
}

double rckDaClasse(int classeCls) {
    // The remainder after taking out the hundreds: 2530 gives 2530 - 100 * 25 = 30.
    return daMPa(classeCls - kFattoreClasse * (classeCls / kFattoreClasse));
}

std::string testoClasseCls(int classeCls) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "C%.0f/%.0f", inMPa(fckDaClasse(classeCls)),
                  inMPa(rckDaClasse(classeCls)));
    return testo;
}
