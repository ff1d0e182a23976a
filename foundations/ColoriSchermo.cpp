/*
 * Holds the program-wide screen colours as globals that start at the defaults kept in the unnamed
 * namespace. The configuration overwrites the globals, and impostaColoriSchermo writes the same
 * defaults back.
 */
#include "foundations/ColoriSchermo.h"

namespace {
constexpr Colore kSfondo = 0xFFFFFF;
constexpr Colore kAssi = 0x808000;
constexpr Colore kLineeSez = 0x0000FF;
constexpr Colore kLatiSez = 0x008000;
constexpr Colore kNumVertici = 0xFF00FF;
constexpr Colore kFerri = 0x808000;
constexpr Colore kNumFerri = 0x0000FF;
constexpr Colore kSfondoCad = 0;
constexpr Colore kExtra1 = 0xFF00FF;
constexpr Colore kExtra2 = 0x008000;
constexpr Colore kExtra3 = 0x00FF00;
}  // namespace

// Initialised from the same constants, so the values in force before any configuration is read
// equal the ones a reset restores.
Colore coloreSfondo = kSfondo;
Colore coloreAssi = kAssi;
Colore coloreLineeSez = kLineeSez;
Colore coloreLatiSez = kLatiSez;
Colore coloreNumVertici = kNumVertici;
Colore coloreFerri = kFerri;
Colore coloreNumFerri = kNumFerri;
Colore coloreSfondoCad = kSfondoCad;
Colore coloreExtra1 = kExtra1;
Colore coloreExtra2 = kExtra2;
Colore coloreExtra3 = kExtra3;

// Assigns all eleven globals, in a different order from their definitions; a colour added above
// must be added here too, or a reset leaves it as it was.
void impostaColoriSchermo() {
    coloreSfondo = kSfondo;
    coloreAssi = kAssi;
    coloreLineeSez = kLineeSez;
    coloreLatiSez = kLatiSez;
    coloreExtra1 = kExtra1;
    coloreExtra2 = kExtra2;
    coloreSfondoCad = kSfondoCad;
    coloreExtra3 = kExtra3;
    coloreNumVertici = kNumVertici;
    coloreFerri = kFerri;
    coloreNumFerri = kNumFerri;
}
