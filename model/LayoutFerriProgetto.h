#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/FormaSez.h"
#include "model/PuntoSez.h"

// The per-side tables of the automatic bar design for the standard shapes:
// which sides may carry bars, how many intermediate bar positions each side
// needs to hold the legs of the inner stirrups, and where they lie. Side k
// runs from vertex k to vertex k + 1 of the outer contour; every table holds
// one entry per side (FormaSez::numLati).

// Room for positions on one side; positions beyond it are reported and dropped.
inline constexpr int kMaxPosizioniLato = 30;
// A slot of an outer side that holds no position.
inline constexpr double kPosizioneVuota = -1e6;

using PosizioniLato = std::array<PuntoSez, kMaxPosizioniLato>;

// 1 for every side of the outer contour, 0 for the sides (and so the
// corners where they start) that meet a re-entrant corner of the tee, I,
// channel and inverted-tee variants 7 to 12.
std::vector<int> latiConFerri(const DatiFormaSez& forma);

// Stirrup counts of the reinforcement rules: along the web base and height,
// along the flange length and across the flange thickness.
struct StaffeProgetto {
    int base = 0;          // b
    int altezza = 0;       // c
    int lunghezzaAli = 0;  // f1
    int spessoreAli = 0;   // f2
};

// The web (base and height) or, for the angle, the horizontal leg (spessore2
// and baseInf) is thick enough to receive stirrups.
bool staffeDelloSpessore(const DatiFormaSez& forma, double spessMinStaffe, bool ali);

// Intermediate positions per side for shapes 2, 9, 10, 11, 12 and 14; the
// counts of other shapes are left as they are. The table is sized to the
// outline's sides (new entries 0).
void ferriPerLato(const DatiFormaSez& forma, double spessMinStaffe, int staffeNonSovrapposte,
                  const StaffeProgetto& staffe, std::vector<int>& nFerriLato);

// The positions of the counts of ferriPerLato, on the cover line at
// copriferro + the radius of the first available diameter (mm); diamReggiStaffe
// in mm. Updates the counts to the positions written. The table is sized to
// the outline's sides with every slot empty first. Returns 1, or 0 when the
// cover line could not be built (reported; no positions are written).
int posizioniFerriProgetto(const DatiFormaSez& forma, double copriferro, std::span<const double> diametri,
                           double diamReggiStaffe, int staffeNonSovrapposte, double spessMinStaffe,
                           std::vector<int>& nFerriLato, const StaffeProgetto& staffe,
                           std::vector<PosizioniLato>& posFerriProg);
