#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/BarreTorsione.h"
#include "engine/ParametriCalcolo.h"
#include "model/LayoutFerriProgetto.h"
#include "model/LineaBarre.h"

// Set by every calculation command: the bar design warns about the bar
// placement at most once while it is set.
extern unsigned char avvisoDisposizioneBarre;

// Calculation base of the allowable-stress and limit-state classes: one
// object per run. It keeps the job's objects by address (a design rewrites
// the bars in place), the values of the rules and options, the per-side
// tables of the automatic bar design, and settles once per run the element
// type, the stirrup and stirrup-holder diameters and the seismic geometric
// checks of the section.
class CalcComm : public ParametriCalcComm {
  public:
    static constexpr int kMaxLati = 100;
    static constexpr int kPosizioniLegature = 50;
    // Tie positions a side starts with as empty.
    static constexpr int kLegatureVuote = 30;
    static constexpr int kPuntiTabLato = 600;
    // The abscissa of the slot that ends a side's list in tabLato.
    static constexpr double kFineTabella = -1e6;
    // Coordinate of an empty slot of the tie positions.
    static constexpr double kLegaturaVuota = 1e100;

    explicit CalcComm(const ParametriCalcComm& parametri);
    virtual ~CalcComm() = default;

    // The run's element type in the results record: a beam becomes a column
    // under the older seismic rules when its axial force is high.
    void aggiornaElemCostr();
    // Shortest and longest side into RisulSez2::lMin and lMax (bridge sides skipped).
    void latoMinMax();
    // First side to reinforce at the bottom and at the top (1 .. numLati).
    int latoInferiore() const;
    int latoSuperiore() const;
    // The detailing rules of seismic zones apply to this run.
    bool dettagliSismici() const;
    // The seismic detailing of beams applies: seismic analysis of the job.
    bool regoleSismicheTravi() const;
    // The given stirrup pitch exceeds the largest admissible one; a pitch
    // equal to it, to a floating-point hair, passes.
    bool passoOltreLimite(double limite) const { return progettoStaffe == 0 && passoStaffe > limite + 1e-6; }

    // --- operations of the automatic bar design, built with it ---
    // A design that found the section unfit leaves the empty marker
    // "ridimens.ver" in the program folder (none when the run has none).
    void lasciaSegnoRidimensiona() const;
    // The steel of the last check that found more than the largest amount
    // (esitoArmLong -2), and that amount (cm2): the reason a design gives up.
    double armaturaOltreMassima = 0.0;
    double armaturaMassima = 0.0;
    // Says why a design gave up at the largest steel (32646): the member, the
    // steel it reached and the code's largest amount.
    void diciOltreArmaturaMassima() const;
    void numeroLegature();
    void armaturaMinima();
    int primoSchema();
    int disposizioneIniziale();
    int aggiungiFerriLato(int lato, bool ricostruisci, bool coppia, float fattore);
    // Where choices of a design tie (two faces or corners that mirror each
    // other), the loads pick one: the one farthest along this direction of
    // the drawing, the ultimate combinations' moment vectors summed and
    // turned by a right angle, (-My, Mx), or without moments their shears
    // summed, (Tx, Ty). The same job drawn mirrored or turned has it
    // mirrored or turned with it, and picks the mirrored or turned choice.
    // (0, 0) when neither gives one.
    PuntoSez direzioneDeiCarichi() const;
    // Of the places given, the index of the one farthest along
    // direzioneDeiCarichi, when one stands farther than the others; else
    // predefinito.
    int sceltaDeiCarichi(const std::vector<PuntoSez>& posti, int predefinito) const;
    int aggiungiFerriTuttiLati();
    int applicaSimmetria(bool suX, bool suY, bool uguali, bool disponi);
    int uguagliaLati(int latoA, int latoB, bool disponi);
    int progArmLongTor(bool verifica, double limite, int& motivo, int& lato, double& area);
    // A side whose bars stand farther apart than the limit: its number, the
    // spacing and its middle.
    struct LatoRado {
        int numero;
        double passo;
        PuntoSez mezzo;
    };
    // Of the sides too sparse, in the outline's order, the one to grow.
    int latoTroppoRado(const std::vector<LatoRado>& lati) const;
    // Side whose bar spacing is too large, or 0.
    int verifInterasseBarre(int& motivo);
    // Side of the outline to reinforce for the longitudinal torsion steel,
    // or 0: no bars (motivo 3, side 1), two bars farther apart along the
    // perimeter of the part that carries the torsion than the code allows
    // (2, the side of that distance) or too little area there (1, the side
    // of the largest distance).
    int verifArmLongTorsione(double areaRichiesta, int& motivo);
    // Area of the bars along that perimeter (the area verifArmLongTorsione
    // compares), whatever their spacing.
    double areaBarrePerimetrali();

    // --- the longitudinal torsion bars ---
    // The closed outer contour (the last point repeating the first) of the
    // part of the section that carries the torsion: here the whole outline;
    // a calculation class may give a part of it.
    virtual std::vector<PuntoSez> contornoTorsione() const;
    // The run's load sets map onto themselves under the mirror about the
    // line x = centro (asseY) or y = centro: each combination's mirror image
    // is one of its set (progetto::insiemeSpeculare); a calculation class
    // reads its own sets in their own axes.
    virtual bool carichiSimmetrici(bool asseY, double centro) const;
    // The sides (1-based) that mirror side lato where the outline, its holes
    // and the loads are symmetric about a vertical or a horizontal line, lato
    // itself left out; empty when the job is not symmetric.
    std::vector<int> latiSpeculari(int lato) const;
    // For each line the job is symmetric about (vertical first), the vertex
    // (0-based, outer contour) each vertex mirrors to; empty when none.
    // During a design, those of the whole load set (SpecchiDelProgetto).
    std::vector<std::vector<int>> specchiLavoro() const;
    // The outline's mirrors across the diagonals of its enclosing square,
    // whatever the loads, as specchiLavoro gives them.
    std::vector<std::vector<int>> specchiDiagonali() const;
    // The vertex (0-based) each vertex of the outer contour goes to under
    // the mirror given; empty when the outline is not its own mirror there.
    std::vector<int> mappaSpecchio(const std::function<PuntoSez(PuntoSez)>& specchio) const;
    // The extremes of the outer contour's vertices.
    struct Ingombro {
        double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    };
    Ingombro ingombro() const;
    // For the length of a design the job's mirrors are those of its whole
    // load set, found once: the envelope rows a design runs on first are
    // not the set, and need not map onto themselves when it does.
    class SpecchiDelProgetto {
      public:
        explicit SpecchiDelProgetto(CalcComm& c) : calcolo(c) {
            calcolo.specchiFissati.reset();
            calcolo.specchiFissati = calcolo.specchiLavoro();
        }
        ~SpecchiDelProgetto() { calcolo.specchiFissati.reset(); }
        SpecchiDelProgetto(const SpecchiDelProgetto&) = delete;
        SpecchiDelProgetto& operator=(const SpecchiDelProgetto&) = delete;

      private:
        CalcComm& calcolo;
    };
    // The side (1-based) that side k mirrors to under the vertex map specchio; 0 when none.
    int latoSpecchio(const std::vector<int>& specchio, int k) const;
    // In a symmetric job, each side's steel and each corner bar take the
    // larger of theirs and their mirror's; true when one grew.
    bool uniformaSpecchi(const std::vector<std::vector<int>>& specchi);
    // A symmetric job whose sides came out unlike their mirrors (the order
    // the sides are laid in, a corner two mirrored sides share) gets the
    // larger of each mirrored pair and its sides laid out again, until they
    // settle; 1 or the first failing layout's result. Nothing changes when
    // the sides already mirror each other.
    int rendiSpeculare();
    // The same under the mirrors given.
    int rendiSpeculare(const std::vector<std::vector<int>>& specchi);
    // Every side holds the bars of its mirror between its corners.
    bool latiComeSpecchi(const std::vector<std::vector<int>>& specchi) const;
    // The bars along the perimeter of that part (esaminaBarreTorsione).
    BarreTorsione barreTorsione() const;
    // The side of the outline (1-based) that side `lato` (0-based) of the
    // torsion part's contour runs along (the most of it); 0 when none does.
    int latoSezioneDiTorsione(int lato) const;
    // How those bars stand, into the results (RisulSez2::barreTorsione).
    void memorizzaBarreTorsione(const BarreTorsione& barre);
    int calcNumBracci(double angolo, FormaSez* forma);
    void disegnaFerri(int colore);
    // Direction of the neutral axis of a combination from the stress-plane
    // coefficients a and b (radians); 0 for combination 0 or a = b = 0.
    double angoloAsseNeutro(int combinazione, double b, double a) const;

    // --- bar layout of the automatic design ---
    // Lays out the bars of side lato (1-based); 1, or 0 after a message.
    int progettaLato(int lato);
    // Centres of the bars of a side into tabLato (diameters in cm, count
    // cut when more than four rows would be needed): 1, 2, 3 rows (3 also for
    // four), 5 cut, 0 coincident vertices.
    int calcPosFerLatoProg(int lato, std::vector<double>& diametriLato, int& conta, double distanza,
                           double distanzaStrati);
    // Length along a row of the bars primo .. ultimo (1-based) of the list.
    double ingombroFerri(const std::vector<double>& diametriLato, int primo, int ultimo, double distanza) const;
    // Bars of a circular or annular outline; 1, or 0 after a message.
    int progettaCerchio();
    // Rebuilds the job's bars from the side tables; 1, or 0 when they cannot be written.
    int assFerri();

    // --- numeric settings of the iterations (raised for one combination and restored) ---
    double nStrisceMin = 30.0;  // least number of strips of an integration
    double tolleranza = 1e-6;   // relative tolerance of the iterative solutions

    // --- section ---
    std::int32_t numVertici = 0;  // closing repeat counted
    PuntoSez* vertici = nullptr;
    std::int32_t tipoForma = 0;
    std::int32_t sottoTipo = 0;
    std::int32_t numLati = 0;
    double base = 0.0;

    // --- derived by the constructor ---
    double diamMinStaffe = 6.0;            // mm
    double diamMinPilastri = 0.0;          // stirrup-holder (corner) bar diameter, mm
    double diamMinPilastriAdottato = 0.0;  // the same after the seismic rule of beams, mm
    std::vector<double> valComb;           // one value per ultimate combination
    std::int32_t progettoStaffe = 0;       // set by the verification entry

    // --- per-side tables of the bar design ---
    // Filled by the design layout of the shape, one entry per side (100 empty
    // entries for circle and ring); an empty position is kPosizioneVuota.
    std::vector<int> latoConFerri;
    std::vector<int> nFerriLato;
    std::vector<PosizioniLato> posFerriProg;
    std::array<std::int32_t, kMaxLati> nPosLegature{};
    std::vector<std::array<PuntoSez, kPosizioniLegature>> posLegature;
    std::vector<std::vector<PuntoSez>> tabLato;  // numLati x 600
    std::vector<std::vector<double>> tabLato2;   // numLati x 600
    std::vector<PuntoSez> estremiLato;           // numLati + 1
    std::vector<double> areaArmLato;
    std::vector<double> areaArmLato2;
    std::vector<double> valLato3;
    double areaQuanto = 0.0;
    // The job's mirrors for the design under way (SpecchiDelProgetto).
    std::optional<std::vector<std::vector<int>>> specchiFissati;

    // --- the bars as placed, for the torsion's wall ---
    // Cover plus half the smallest bar (cm).
    double distanzaAsseBarre() const;
    // Distance from the outer surface to the axis of the outer bars as placed
    // (cm): the least distance of a bar centre from the outer contour.
    double distanzaBarreDalBordo() const;
    // Clear cover of bar b as placed (cm): the least distance of its centre
    // from the outer contour less its radius. The rules' cover without one.
    double copriferroBarra(int b) const;
    // Area and perimeter of the line at c inside the outer contour (at c = 0
    // the outer contour itself); both 0 when the outline has no such line.
    void lineaMediaTorsione(double c, double& area, double& perimetroLinea) const;
    // The line through the longitudinal bars as they are placed: each side of
    // the outer contour moved in to the deepest bar of its outer layer, by at
    // least minima (cm); see lineaPerLeBarre.
    LineaBarre lineaBarreTorsione(double minima) const;

  protected:
    // The angle (radians) of the axes in which the ultimate set is held,
    // from the drawing's.
    virtual double angoloDeiCarichi() const { return 0.0; }
    // A calculation's working copy (see CalcSl's): the same job, read through
    // the same pointers.
    CalcComm(const CalcComm&) = default;
    CalcComm& operator=(const CalcComm&) = default;
    // The seismic rules on the section's sizes (esitoDimPilastro and the
    // others), again after a verification's reset of its outcomes.
    void geometriaSismica();

  private:
    // Corner at the end of side lato (0-based).
    int fineLato(int lato) const { return lato >= numLati ? 0 : lato; }
    bool simmetriaAttiva() const;
    // The mirror side takes side lato's steel and corner bars, and is laid
    // out again (its layout's result).
    int specchiaLato(int lato, int specchio);
    // The corner bars of sides a and b (1-based) merged as in a mirror image:
    // the start corner of each with the end corner of the other, each pair
    // taking the larger area. True when a corner bar of side a grew.
    bool unisciAngoliSpeculari(int a, int b);
    // Side lato laid out again when the merge grew one of its corner bars:
    // a corner's place is worked out with its diameter, and a larger bar left
    // at a smaller one's place stands inside the cover. 1 or the layout's result.
    int riponiAngoliCresciuti(int lato, bool cresciuti);
    bool latoSenzaBarre(int lato) const;
    // Side that a quantum aimed at lato goes to, or the list it is spread on.
    int deviaLato(int lato, bool coppia, std::vector<int>& ricorsione, bool& coppiaRicorsione) const;
    double diametroMinimoAmmesso() const;
    // The least clear distance between bars side by side (cm).
    double distanzaMinimaBarre() const;
    // The least clear distance (cm) between rows of bars of diameter d (mm).
    double distanzaMinimaStrati(double d) const;
    // The largest distance (cm) the code allows between the bars along a
    // column's perimeter; 0 where it sets none (beams among them).
    double passoMassimoPilastro() const;
    // The least number of bars between the corners of side lato (1-based)
    // that the largest spacing of the code asks.
    int ferriMinimiTraAngoli(int lato) const;
    // The least number of bars round a circle of centres of radius raggio (cm).
    int ferriMinimiCerchio(double raggio) const;
    int soloFerriSpigolo(int lato);
    // Centre of the bar of diameter d (mm) at corner c (0-based) of the
    // outline, at the cover from both sides that meet there.
    bool centroAngolo(int c, double d, PuntoSez& centro) const;
    // Diameter (mm) of the bar at corner c, 0 when it carries none.
    double diametroAngolo(int c) const;
    // Corner c (0-based) may take a bar of diameter d (mm): it keeps the
    // least clear distance from the bar of diameter dCompagno at the corner
    // compagno, and from the bar at the other corner next to c as it stands.
    bool angoloCresce(int c, double d, int compagno, double dCompagno) const;
    // Side lato (1-based) holds not even one bar of diameter d between its
    // corner bars of diameters d1 and d2 (mm) in its first row.
    bool nessunaBarraTraAngoli(int lato, double d1, double d2, double d) const;
    // A side with no room between its corners: its steel in its corner bars.
    int soloAngoli(int lato, double d1, double d2);
    // Side lato (1-based) holds only its corner bars and they can grow no
    // more: a quantum aimed at it finds no place there.
    bool latoPieno(int lato) const;
    // The longer of the two sides next to side lato (1-based).
    int latoVicinoPiuLungo(int lato) const;
    // A quantum already sent on from a full side is not sent on again.
    bool daLatoPieno = false;
    void memorizzaLato(int lato, const std::vector<double>& diametriLato, int conta, double d1, double d2,
                       double d);
    bool copriferroLati(double distanza, std::vector<PuntoSez>& punti) const;
    // The row of side lato (0-based) for a bar of the given area: the line
    // a0 -> a1 its centre lies on; false when the side has no length.
    bool rigaDelLato(int lato, double area, PuntoSez& a0, PuntoSez& a1) const;
    // Where a bar of the given area laid near side lato (0-based) at p lies:
    // on the rows of that side and of every other side it stands along
    // (with oltre, a stirrup's corner, the sides' lines beyond their ends
    // too), within a centimetre of the row, at their crossing when two meet
    // there; p itself when it lies on no row.
    PuntoSez sulleRighe(int lato, PuntoSez p, double area, bool oltre) const;
    // A bar of the given area at p moved in from every face of the outer
    // contour it stands nearer than the cover plus its radius (its foot
    // within the face): the cover the rules ask, to the bar's surface.
    PuntoSez dentroIlCopriferro(PuntoSez p, double area) const;
    // The side bars of side lato (0-based) spread again along its first row
    // between the bars that stay (corners, holders, the bars of other
    // sides), when two bars of that row stand closer than the least clear
    // distance and a spread keeps every gap; latoBarra[i] the side bar i
    // was laid for (-1 for corners and holders), n the bars laid; simmetrico
    // when the job is symmetric (specchiLavoro).
    void ridistribuisciRiga(int lato, const std::vector<int>& latoBarra, int n, bool simmetrico);
    void preparaTabelleLati();
    void schemaProgetto();
    void impostaDiametri();
    void diametroReggiStaffe();
    // First available diameter of at least d mm, or 0 when none.
    double primoDiametroAlmeno(double d) const;
};

// Tie-holder positions along the inset outline; 1 done, 0 when no side has ties.
int posizionaReggiSpilloni(CalcComm& calcolo);
// a x + b y + c = 0 through (px, py) parallel to the segment (x1, y1) -> (x2, y2).
void rettaParallela(double x1, double y1, double x2, double y2, double px, double py, double& a, double& b,
                    double& c);
double massimo4(double a, double b, double c, double d);
// A round section, solid or hollow.
bool formaTonda(int tipoForma);
