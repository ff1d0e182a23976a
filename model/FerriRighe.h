#pragma once

#include <span>
#include <vector>

#include "model/Interferro.h"
#include "model/PuntoSez.h"

// Where the bar tools put longitudinal bars: one at every corner of a
// polygon, spread along it, between two points, on a circle, and the bars
// of one side laid out again in one or two rows. Diameters in mm unless said;
// a number "count or spacing" is a count of bars or a clear spacing in cm,
// told apart by its sign as each routine states (zero places no bar).

// Two bars whose centres are this much (cm) short of touching still touch.
inline constexpr double kTolleranzaContatto = 1e-9;
// Starting value of the largest diameter of a side.
inline constexpr double kDiametroMinimoIniziale = -1e6;
// Distance limit of the nearest-bar search (cm).
inline constexpr double kDistanzaRicercaFerro = 1e9;

// A position a tool left out: the bar (diameter in mm) and the bar it would
// have come closer to than the least clear distance (coppia.a, 0-based).
struct BarraScartata {
    PuntoSez centro;
    double diametro = 0.0;
    CoppiaRavvicinata coppia{};
};

// The bar arrays a routine appends to: centres and areas with their room.
// Every write goes through scrivi, which refuses a slot beyond the room and
// remembers that something did not fit.
struct SlotFerri {
    std::span<PuntoSez> centri;
    std::span<double> aree;
    bool superata = false;  // a bar was refused for want of room
    // The rules' distance of the bar tools: a position closer to a bar than
    // the least clear distance (interferroMinimo) is left out and kept in
    // scartate. Below 0 only a position overlapping a bar is left out.
    double distanzaRegole = -1.0;
    std::vector<BarraScartata> scartate{};

    // A bar of diametro (mm) at centro may be laid beside the first n bars.
    bool libera(PuntoSez centro, double diametro, int n);
    int capienza() const;
    // Centre and area at slot indice (0-based); false, and superata set, beyond the room.
    bool scrivi(int indice, PuntoSez centro, double area);
    // The centre alone (the caller sets the areas).
    bool scriviCentro(int indice, PuntoSez centro);
};

// The bars lying on one side of the outline.
struct FerriLato {
    std::vector<int> numeri;       // 1-based bar numbers, in bar order
    std::vector<double> diametri;  // cm
    double diametroMassimo = kDiametroMinimoIniziale;  // cm
    int num() const { return static_cast<int>(numeri.size()); }
};

// The bars whose centre lies strictly within fascia (cm) of the line through
// outline points k - 1 and k (k 1-based).
FerriLato ferriSulLato(double fascia, int numFerri, std::span<const PuntoSez> centri,
                       std::span<const double> aree, std::span<const PuntoSez> contorno, int k);

// 1 when a bar of diametroCm at centro overlaps none of the first n bars, else 0.
// Touching bars do not overlap.
int posizioneLibera(PuntoSez centro, double diametroCm, int n, std::span<const PuntoSez> centri,
                    std::span<const double> aree);

// One bar of diametro at every corner of the polygon (numLati sides, point
// numLati repeating point 0), touching both side lines; a corner whose bar
// would overlap one of the first inizio bars or one laid before it is left
// out. Returns the bars added after inizio.
int calcferver(double diametro, int numLati, std::span<const PuntoSez> poligono, int inizio, SlotFerri& slot);

// Bars between two points: numeroOPasso < 0 is a count, > 0 a clear spacing.
// They divide the segment into equal parts, none on an end point; positions
// overlapping one of the first inizio bars or one laid before are left out.
// Returns the bars added.
int ferriTraDuePunti(PuntoSez p1, PuntoSez p2, double numeroOPasso, int inizio, double diametro,
                     SlotFerri& slot);

// Bars at the corners of the polygon and, between the two bars nearest the
// ends of every side, numeroOPasso more (as ferriTraDuePunti). numFerri grows
// by the bars added, which are returned.
int ferriDiffusiPoligono(double diametro, int numLati, std::span<const PuntoSez> poligono, double numeroOPasso,
                         int& numFerri, SlotFerri& slot);

// 1-based number of the bar of the first n nearest to punto, 0 when there is none.
int ferroPiuVicino(PuntoSez punto, std::span<const PuntoSez> centri, int n);

// Centres on the circle of radius R - copriferro - bar radius about the
// origin, the first at the top and clockwise: numeroOPasso < 0 a count, > 0
// a clear spacing; a position overlapping a bar already there is left out.
// Returns the bars written.
int ferriSuCirconferenza(double raggioSezione, double diametro, double numeroOPasso, double copriferro,
                         int inizio, SlotFerri& slot);

// Bars on a circle: numeroOPasso > 0 a count, < 0 a clear spacing; the first
// one step past the start angle (degrees, clockwise from the top); a position
// overlapping a bar already there is left out. Returns the bars written.
int ferriSuCerchio(PuntoSez centro, double raggio, double angoloIniziale, double numeroOPasso, int inizio,
                   double diametro, SlotFerri& slot);

// What calcPosFerLato lays out: the side's bars and the rules of the layout.
struct LayoutLato {
    int tipoForma = 0;
    int numVertici = 0;
    int numLati = 0;
    int lato = 0;  // 1-based
    double copriferro = 0.0;
    double distanzaMinima = 0.0;    // minimum clear spacing, cm
    double spazioAggiunto = 0.0;    // spacing added between bars, cm
    double diametroMassimo = 0.0;   // cm
    int modo = 0;                   // 1 ascending, otherwise descending
};

// Places the bars numeri of side lato (diameters in cm, reordered in place)
// along its cover line in one row or, when they do not fit, two. Returns 0
// on a degenerate side or cover line (nothing moved), 1 one row, 2 two rows.
int calcPosFerLato(const LayoutLato& layout, std::span<const PuntoSez> contorno, std::span<PuntoSez> centri,
                   std::span<double> aree, const std::vector<int>& numeri, std::vector<double>& diametri);

// a, b 1-based. Half of each end bar and the whole of the bars between.
double ingombroCentri(std::span<const double> diametri, int a, int b);
// As ingombroCentri plus, between neighbours, the larger of the spacing and their diameters.
double lunghezzaMinimaFerri(std::span<const double> diametri, int a, int b, double distanzaMinima);
// The 1st, 3rd, ... of bars a..b from a forwards, the 2nd, 4th, ... from b backwards.
void alternaEstremi(std::span<double> diametri, int a, int b);
// Largest first.
void ordinaDecrescente(double* valori, int n);
