/*
 * Gives the crack-width limits of the Italian codes and judges a section's crack check against
 * them. verdettoFessurazione chooses which widths or stresses each combination set must meet from
 * the environment, the sensitivity of the reinforcement and, in the very aggressive environment
 * only, the code. Each condition not met zeroes its outcome through richiedi, so a verdict can
 * only fall, never rise.
 */
#include "engine/VerdettoFessurazione.h"

#include "engine/RisulSez2.h"
#include "foundations/Normativa.h"

namespace {

// Crack widths w1, w2, w3 (mm): D.M. 9/1/1996 and NTC 2005; NTC 2008 4.1.2.2.4 (Tab. 4.1.IV).
constexpr LimitiFessurazione kLimitiDM{0.1, 0.2, 0.4};
constexpr LimitiFessurazione kLimitiNTC{0.2, 0.3, 0.4};
constexpr int kAmbienteModeratamenteAggressivo = 1;
constexpr int kAmbienteMoltoAggressivo = 2;

bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

// This only lowers an outcome: a condition that is met leaves esito as it was, so several calls on
// one outcome act as a logical AND.
void richiedi(bool condizione, std::int32_t& esito) {
    if (!condizione) esito = 0;
}

}  // namespace

bool limitiFessurazione(int norma, LimitiFessurazione& w) {
    if (norma == kNormaDM96 || norma == kNormaNTC2005) {
        w = kLimitiDM;
        return true;
    }
    if (codiceNTC(norma)) {
        w = kLimitiNTC;
        return true;
    }
    return false;
}

bool verdettoFessurazione(int norma, int ambiente, int sensibArma, const LimitiFessurazione& w, double frRara,
                          double frFreq, RisulSez2& r) {
    if (sensibArma != 0 && sensibArma != 1) return false;
    if (ambiente < 0 || ambiente > kAmbienteMoltoAggressivo) return false;
    // F, Q and R are the frequent, quasi-permanent and rare widths. For example, environment 0
    // with sensitive bars asks F <= w2 and Q <= w1, which is 0.2 and 0.1 mm under the D.M. limits.
    const double F = r.wkFreq, Q = r.wkQp, R = r.wkRara;
    const bool sensibile = sensibArma == 1;
    if (ambiente == 0) {
        richiedi(F <= (sensibile ? w.w2 : w.w3), r.esitoFessFreq);
        richiedi(Q <= (sensibile ? w.w1 : w.w2), r.esitoFessQp);
    } else if (ambiente == kAmbienteModeratamenteAggressivo) {
        if (sensibile) {
            richiedi(F <= w.w1, r.esitoFessFreq);
            richiedi(r.tensMinQp >= 0.0, r.esitoFessQp);  // decompression
        } else {
            richiedi(F <= w.w2, r.esitoFessFreq);
            richiedi(Q <= w.w1, r.esitoFessQp);
        }
    } else if (!codiceNTC(norma)) {
        if (sensibile) {
            // A rare stress still at its not-computed value skips the whole rare check, leaving
            // esitoFessRara untouched.
            if (r.tensMinRara != kTensMinFessNonCalcolata)
                richiedi(R <= w.w1 && r.tensMinRara >= -frRara, r.esitoFessRara);
            richiedi(r.tensMinFreq >= 0.0, r.esitoFessFreq);  // decompression
        } else {
            richiedi(R <= w.w2, r.esitoFessRara);
            richiedi(F <= w.w1, r.esitoFessFreq);
        }
    } else {
        if (sensibile) {
            // Crack formation under the frequent, decompression under the quasi-permanent combinations.
            if (r.tensMinFreq != kTensMinFessNonCalcolata)
                richiedi(r.tensMinFreq >= -frFreq, r.esitoFessFreq);
            richiedi(r.tensMinQp >= 0.0, r.esitoFessQp);
        } else {
            richiedi(Q <= w.w1, r.esitoFessQp);
            richiedi(F <= w.w1, r.esitoFessFreq);
        }
    }
    return true;
}
