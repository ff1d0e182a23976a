#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/DatiLavoro.h"
#include "model/PuntoSez.h"

class FormaSez;
class Materiale;
class GestArchiOGL;
class GestCerchiOGL;
class GestLineeOGL;
class GestQuoteOGL;
class ServiziProgramma;

// Bar-schedule quantities of one construction drawing: four stirrup marks and
// four tie marks, pieces per section and developed length of one piece (cm).
struct DistintaBarre {
    std::array<std::int32_t, 4> pezziStaffe{};
    std::array<double, 4> lunghezzaStaffe{};
    std::array<std::int32_t, 4> pezziLegature{};
    std::array<double, 4> lunghezzaLegature{};
};

// A box (xmin, xmax, ymin, ymax); empty is (1e6, -1e6, 1e6, -1e6).
struct Ingombro {
    double xmin = 1000000.0;
    double xmax = -1000000.0;
    double ymin = 1000000.0;
    double ymax = -1000000.0;
    void svuota() { *this = Ingombro{}; }
};

// A length in whole centimetres, truncated toward zero; a length that falls
// short of a whole number only by rounding noise counts as that number.
double centimetriInteri(double lunghezza);

// Largest coordinate or length (cm, in absolute value) the drawing converts to
// a whole number: far beyond any section, far inside a long.
constexpr double kLimiteDisegnabile = 1e7;
// A point or length the drawing can hold: finite and within kLimiteDisegnabile.
inline bool disegnabile(double v) { return v >= -kLimiteDisegnabile && v <= kLimiteDisegnabile; }
// The outline is not made as its shape: no transverse layout (internal error).
constexpr int kChiaveContornoNonValido = 29941;
// The V's bottom pin has no two bars to join.
constexpr int kChiaveSpilloneDegenere = 29940;
// The V's bottom pin would lie on the pair of bars a flange's tie holds.
constexpr int kChiaveSpilloneSuLegatura = 32656;
// Bars outside every stirrup of the drawing; in the way of every web
// stirrup; run through by a stirrup laid.
constexpr int kChiaveBarreFuoriStaffe = 32625;
constexpr int kChiaveStaffeAnimaNonPosate = 32626;
constexpr int kChiaveBarreAttraversate = 32627;
// Most stirrups or ties of one series a drawing lays, as many as the
// reinforcement rules allow.
constexpr int kMaxPezziFila = 300;

// Widens the box so that it contains the point.
void aggiornaEstremi(double x, double y, double* xmin, double* xmax, double* ymin, double* ymax);
inline void aggiornaEstremi(double x, double y, Ingombro& b) { aggiornaEstremi(x, y, &b.xmin, &b.xmax, &b.ymin, &b.ymax); }

// A detail's box widens the local box and, when aggiorna, the caller's box.
void allargaIngombri(const Ingombro& b, Ingombro& locale, bool aggiorna, double* xmin, double* xmax, double* ymin,
                     double* ymax);
inline void allargaIngombri(const Ingombro& b, Ingombro& locale, bool aggiorna, Ingombro& box) {
    allargaIngombri(b, locale, aggiorna, &box.xmin, &box.xmax, &box.ymin, &box.ymax);
}

// The name of layer `indice` (0 to 5: concrete, concrete dimensions,
// stirrups, bars, bar dimensions, texts) of the construction drawing: the
// frame's name when it gives one, else the usual name ("CLS", "QUOTECLS",
// "STAFFE", "BARRE", "QUOTEFERRI", "TESTO1"). The producer creates the layers
// and the drawing selects them by this one rule, so a frame without its
// names still gets the layers its figures are drawn on.
std::string nomeLayerEsecutivo(const std::array<std::string, 9>* nomi, int indice);

// The segment moved by d to the right of its direction; 0 (nothing written)
// when its two ends coincide exactly.
int segmentoParallelo(double d, double x1, double y1, double x2, double y2, double& ox1, double& oy1, double& ox2,
                      double& oy2);

// Crossing of segment 1-2 with segment 3-4 (tolerance 1e-5): 0 no crossing
// within both; 3 at an end of the second segment; 1 inside the first; 2 at an
// end of the first. Parallel segments (parallelo = 1): 1 when an end of one
// lies on the other, else 0. The crossing is written when the lines meet.
int incrocioSegmenti(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& x, double& y, int& parallelo);

// 1 when the point lies on the segment (within 1e-4 of its line and inside its
// ranges widened by 1e-5); the outputs receive the point, or the segment end
// nearer to it when it lies on the line beyond the segment.
int puntoSuSegmento(double px, double py, double x1, double y1, double x2, double y2, double& x, double& y);

// A polygon handed to the stirrup routines: n sides, n + 1 points, clockwise,
// the last repeating the first; the hooks go at corner gancio.
struct PoligonoTrasversale {
    int n = 0;
    int gancio = 2;
    std::array<PuntoSez, 8> p{};
};

// The rectangles a flanged outline is cut into: the web (the vertical leg of
// the angle), and the flanges (top and bottom of the I, upper and lower of the
// channel, the horizontal leg of the angle; the tee has one). Corners found by
// crossing two sides' lines. False when the outline is not one of these
// shapes, has not their vertex count, or a crossing does not exist.
struct PoligoniFlangiati {
    PoligonoTrasversale anima, ala1, ala2;
};
bool poligoniFlangiati(const FormaSez& f, PoligoniFlangiati& out);

// The inverted tee: the web strip the web stirrups and ties go around, and
// the closed stirrup around the foot, by sub-type; c is the cover (cm).
enum class EsitoAnima { Valida, LatoNullo, NonDefinita };
EsitoAnima animaTRovescia(const FormaSez& f, double c, PoligonoTrasversale& anima);
bool piedeTRovescia(const FormaSez& f, double c, PoligonoTrasversale& piede);

// The line the ties of the V follow: the outline inset by d, point k the
// inset corner at vertex k, point 6 repeating point 0. False when the inset
// cannot be made.
bool copriferroSezV(const FormaSez& f, double d, std::array<PuntoSez, 7>& c);

// The construction drawing of the section: the outline with its dimensions,
// the longitudinal bars with their marks, and the routines that draw stirrups
// and ties with their exploded details and return the developed lengths. It
// owns nothing; coordinates are cm of the section, relative to (x0, y0).
class DisSez {
  public:
    // Bar labelling: horizontal leaders or radial leaders.
    static constexpr int kQuotaturaOrizzontale = 0;
    static constexpr int kQuotaturaRaggiera = 1;
    // Stirrup diameter (mm) drawn when none is given and the section has no bars.
    static constexpr double kDiametroStaffeSenzaBarre = 8.0;
    // Diameter (cm) of a tie end that meets no bar.
    static constexpr double kDiametroSenzaFerro = 1.2;
    // The radius (cm) of the bar centred at (x, y); where no bar is, half the
    // whole-centimetre diameter given, or half the diameter of a missing bar.
    double raggioFerroIn(double x, double y, int diametroIntero) const;

    DisSez(ServiziProgramma* proprietario, GestLineeOGL* linee, GestQuoteOGL* quote, GestCerchiOGL* cerchi,
           GestArchiOGL* archi);

    // Outline, transverse reinforcement and bars. The box is the drawing's
    // extents, widened in place. Returns the transverse step's result.
    int disegna(double x0, double y0, const FormaSez* forma, int numFerri, const PuntoSez* posFerri,
                const double* areeFerri, double diamStaffe, double copriferro, std::uint8_t senzaArmatureTrasversali,
                int nStaffeBase, int nStaffeAlt, int nStaffeLargAli, int nStaffeSpesAli, int nSpillBase,
                int nSpillAlt, int nSpillLargAli, int nSpillSpesAli, int disposizioneStaffe, int piegaturaUncino,
                int metodoLegature, int formaLegature, double distSpillBase, double distSpillAlt,
                double distSpillLargAli, double distSpillSpesAli, int disegnaStaffe, double spessMinStaffe,
                std::uint8_t legatureObbligatorie, double distMaxLegature, double* xmin, double* xmax, double* ymin,
                double* ymax, double passoStaffe, int metodoQuotaturaBarre);

    // The legend box right of the section: job name, web address, steel and
    // concrete of the material, the steel in the terms of the method of the
    // results drawn. Without a material the box says it is missing.
    void disegnaCartiglio(const std::string& nomeLavoro, int norma, const Materiale* materiale,
                          bool tensioniAmmissibili);
    // "Scala 1:n" below the section, centred 4 h left of x.
    void disegnaScala(double x, double y, float scala);
    // The legend's steel text of one steel: named, or its strength quantified
    // (its allowable stress under allowable stresses).
    static std::string testoAcciaio(int codice, const std::string& nome, double tensAmm, double fyk,
                                    bool tensioniAmmissibili);

    int estremiX(double& xMax, double& xMin) const;
    int estremiY(double& yMax, double& yMin) const;

    // The stirrups, ties and pins laid out by the section's shape.
    int disegnaArmatureTrasversali(double x0, double y0, double larghezza, double altezza, double* xmin,
                                   double* xmax, double* ymin, double* ymax, bool disegna, bool aggiornaIngombro);

    // ---- stirrups (polygon: n + 1 points, clockwise, the last equal to the first)
    double disegnaStaffa(double x0, double y0, int n, const PuntoSez* p, int iGancio, double* xmin, double* xmax,
                         double* ymin, double* ymax, bool conTesto, bool disegna);
    // The radius of the bend at the stirrup's corner q (axis point; sides
    // in and out at those directions, inside angle `angolo`): r, or the
    // largest smaller one that leaves every bar of that corner inside the bend.
    double raggioPiega(PuntoSez q, double dirEntra, double dirEsce, double angolo, double r, double ds) const;
    void drawStaffeMultiple_(double x0, double y0, int n, const PuntoSez* p, int nx, int ny, int nonSovrapposte,
                             double xDettaglio, double* xmin, double* xmax, double* ymin, double* ymax,
                             bool accumula, bool disegna, bool aggiornaIngombro, int& nxOut, double& lenX,
                             int& nyOut, double& lenY);
    double drawStaffeMultipleAlt(double x0, double y0, int n, const PuntoSez* p, int count, PuntoSez p0, double e,
                                 double w, double step, double s, double k, double Lx, double xDettaglio,
                                 Ingombro& box, bool etichetta, bool accumula, bool disegna, bool aggiornaIngombro);
    void etichettaStaffa(bool accumula, bool disegna, double x, double y, int n, double L);

    // ---- ties
    double disegnaSpillone_(double x0, double y0, int n, const PuntoSez* p, double ax, double ay, double bx,
                            double by, int dA, int dB, double* xmin, double* xmax, double* ymin, double* ymax,
                            bool conTesto, bool disegna);
    int drawSpillMultiple(double x0, double y0, int n, const PuntoSez* p, int nBase, int nAlt, double distBase,
                          double distAlt, double xDettaglio, double* xmin, double* xmax, double* ymin,
                          double* ymax, bool accumula, bool disegna, bool aggiornaIngombro, int& nBaseOut,
                          double& lenBase, int& nAltOut, double& lenAlt);
    double drawSpillMultipleAlt(double x0, double y0, int count, PuntoSez p0, double e, double step, double s,
                                double k, double Lb, int n, const PuntoSez* p, double xDettaglio, Ingombro& box,
                                bool accumula, bool disegna, bool aggiornaIngombro);
    double disegnaSpilliTraPunti(double x0, double y0, int n, const PuntoSez* p, double P1x, double P1y,
                                 double P2x, double P2y, double L, double xDettaglio, int nMin, double distMax,
                                 double* xmin, double* xmax, double* ymin, double* ymax, bool accumula,
                                 bool disegna, bool aggiornaIngombro, int& nOut, bool etichettaSotto);
    void etichettaLegatura(bool accumula, bool disegna, double x, double y, int n, double L);
    // The pairs of bars the ties between points laid so far tie (lower index
    // first): a tie whose pair is here is laid on top of another and is no
    // tie of its own, so it is neither drawn nor counted. Its callers empty it
    // before each pass over their rows.
    std::vector<std::pair<int, int>> coppieTraPunti;

    // Ties laid on a row of length Lr: by number or by distance, raised to the
    // spacing the results require.
    int numeroLegature(double Lr, int nDato, double distanza) const;

    // Layer names: the first six of nomiLayer, else the usual ones.
    std::string nomeLayer(int indice) const;

    const FormaSez* forma = nullptr;
    ServiziProgramma* proprietario;
    // The layer names of the program's window, when given.
    const std::array<std::string, 9>* nomiLayer = nullptr;
    // The job's bar schedule, when given: a layout of the transverse
    // reinforcement leaves its marks there.
    ImpostazioniLavoro::DistintaBarre* distintaLavoro = nullptr;
    GestLineeOGL* linee;
    GestQuoteOGL* quote;
    GestCerchiOGL* cerchi;
    GestArchiOGL* archi;
    std::int32_t numFerri = 0;
    const PuntoSez* posFerri = nullptr;
    const double* areeFerri = nullptr;
    double diamStaffe = 0.0;
    double copriferro = 0.0;
    float altezzaTesto = 0.0f;
    std::int32_t disegnaStaffe = 0;
    std::int32_t senzaArmatureTrasversali = 0;
    // The section has no stirrups: declared without transverse reinforcement,
    // or a pitch of 0 (a design that laid none). Set by disegna.
    bool senzaStaffe = false;
    std::int32_t nStaffeBase = 0, nStaffeAlt = 0, nStaffeLargAli = 0, nStaffeSpesAli = 0;
    std::int32_t nSpillBase = 0, nSpillAlt = 0, nSpillLargAli = 0, nSpillSpesAli = 0;
    std::int32_t disposizioneStaffe = 0;
    double spessMinStaffe = 0.0;
    std::int32_t piegaturaUncino = 0;
    std::int32_t metodoLegature = 0;
    std::int32_t formaLegature = 0;
    double distSpillBase = 0.0, distSpillAlt = 0.0, distSpillLargAli = 0.0, distSpillSpesAli = 0.0;
    std::uint8_t legatureObbligatorie = 0;
    double distMaxLegature = 0.0;
    double x0 = 0.0, y0 = 0.0;
    double xMax = 0.0, xMin = 0.0, yMin = 0.0;
    double lunghezzaTotale = 0.0;
    DistintaBarre distinta;
    double passoStaffe = 0.0;
    // The V's bottom pin was left out: no two bars at different places to
    // join. The producer says it (kChiaveSpilloneDegenere).
    bool spilloneDegenere = false;
    // Left out too: its two bars are those of a flange's tie, which it
    // would lie on (kChiaveSpilloneSuLegatura).
    bool spilloneSuLegatura = false;
    // A tie the transverse layout laid: the rule it follows (0 web base, 1
    // web height, 2 flange length, 3 flange thickness), its number in its row
    // (from 1) and the bars its two ends go round (-1 where none).
    struct LegaturaPosata {
        int regola;
        int numero;
        int iA, iB;
    };
    // Every tie of the last transverse layout, once each (the measuring pass
    // of its row), in the order laid; the bottom pin of a V is not a tie of
    // a rule and is left out.
    std::vector<LegaturaPosata> legaturePosate;
    // Every stirrup of the last transverse layout as laid in the section:
    // the polygon it was built on (closing repeat included), once each.
    std::vector<std::vector<PuntoSez>> staffePosate;
    // The bars (indices) the last layout left outside every stirrup it laid,
    // and those a stirrup it laid runs through; the producer says them.
    std::vector<int> barreFuoriStaffe, barreAttraversate;
    // Bars a web's stirrups would run through at every height that keeps
    // them round the web's bars: the web's stirrups were not laid.
    std::vector<int> barreSenzaStaffaAnima;

  private:
    // Working state of one transverse layout: the origin, the detail abscissa
    // X where the next exploded detail starts, the detail box, the drawing's
    // extents and the two flags of the call.
    struct Posa {
        double x0 = 0.0, y0 = 0.0;
        double *xmin = nullptr, *xmax = nullptr, *ymin = nullptr, *ymax = nullptr;
        bool disegna = true, aggiornaIngombro = true;
        double X = 0.0;
        Ingombro dettaglio;
        void allargaEstremi(double x, double y) const { aggiornaEstremi(x, y, xmin, xmax, ymin, ymax); }
    };
    // One closed stirrup: drawn in the section, measured at X, drawn as its
    // detail 4 h right of X; the extents take the detail's box. The piece
    // length, or -1 (nothing drawn) when the stirrup cannot be made.
    double posaStaffa(Posa& s, int n, const PuntoSez* p, int iGancio);
    // The label of the detail just laid at y, the mark k recorded, X moved past the detail.
    void marcaStaffa(Posa& s, int k, int pezzi, double L, double yEtichetta);
    // A single stirrup of one piece, mark k, with its label distanza h above
    // the detail (sopra) or below it.
    void staffaSingola(Posa& s, int n, const PuntoSez* p, int iGancio, int k, bool sopra, double distanza);
    void staffaSingola(Posa& s, const PoligonoTrasversale& p, int k, bool sopra, double distanza) {
        staffaSingola(s, p.n, p.p.data(), p.gancio, k, sopra, distanza);
    }
    // A stirrup series on a rectangle, marks k and k + 1; X moves past it.
    void serieStaffe(Posa& s, const PuntoSez* p, int nx, int ny, int k);
    // The web's stirrup series (marks 1 and 2) on the web's rectangle p,
    // whose ends p3-p0 and p1-p2 may run into a flange up to ala0 and ala1
    // cm: where the full-height stirrups would run through bars, each end
    // is drawn back into the flange just round a row of bars, the least
    // that leaves every stirrup clear of every bar; when none does, no web
    // stirrup is laid and the bars are noted (barreSenzaStaffaAnima).
    void serieStaffeAnima(Posa& s, const PuntoSez* p, double ala0, double ala1);
    // The bars the stirrup series on p (nx, ny) would run through.
    std::vector<int> barreAttraversateDallaSerie(const PuntoSez* p, int nx, int ny);
    // Records a stirrup laid in the section (staffeRegistrate, when set).
    void registraStaffa(int n, const PuntoSez* q);
    std::vector<std::vector<PuntoSez>>* staffeRegistrate = nullptr;
    // How far a stirrup's axis lies inside the sides of its polygon of n sides.
    double rientroStaffa(int n) const;
    // The bars outside every stirrup of staffe, and those a stirrup runs through.
    void barreNonCinte(const std::vector<std::vector<PuntoSez>>& staffe, std::vector<int>* fuori,
                       std::vector<int>* attraversate) const;
    // A tie series on a rectangle, marks k and k + 1. nelDettaglio: the drawn
    // row also widens the detail box and X moves past it.
    void serieLegature(Posa& s, const PuntoSez* p, int nb, int na, double db, double da, int k,
                       bool nelDettaglio = false);
    // Tee, I, channel and angle.
    void disponiFlangiata(Posa& s);
    void disponiSezV(Posa& s);
    void disponiTRovescia(Posa& s);
    // The pin across the bottom of the V, between the bars nearest to its
    // inner corner and to its bottom point; xs is where its detail row starts.
    void spilloneSezV(Posa& s, double xs);

    // The stirrup diameter when none was given: the smallest bar's, or the
    // default with a message when the section has no bars.
    void diametroStaffeDefinito();
    void disegnaContorno();
    void disegnaFerri(int metodoQuotaturaBarre);
    // "%d@%s" or "%d#%.0f" of a count and a diameter in mm.
    static std::string testoBarre(int numero, double diametro);
    // The nearest bar to (x, y), skipping one index, the first of equals; -1 when none.
    int ferroVicino(double x, double y, int escluso) const;
    // Every bar equally nearest to (x, y), skipping one index, in list order.
    std::vector<int> ferriPiuVicini(double x, double y, int escluso) const;
    // A tie's ends on their bars, with the bars' diameters in whole cm.
    struct EstremiLegatura {
        double ax, ay, bx, by;
        int dA, dB;
        int iA, iB;  // the bars at the ends, -1 where none
    };
    // The rules of the rows a tie series lays next (base, height).
    int regolaBase = 0, regolaAlt = 1;
    void registraLegatura(int regola, int numero, const EstremiLegatura& e) {
        legaturePosate.push_back({regola, numero, e.iA, e.iB});
    }
    // The ends of a tie of nominal ends A and B moved onto the bar nearest to
    // each (B's other than A's unless stessoFerro). Where two bars are equally
    // near an end, the pair that faces each other across the tie is taken, so
    // the tie runs square to the sides it ties; then the first of equals.
    // An end without a bar keeps its point and the default diameter.
    EstremiLegatura estremiLegatura(double ax, double ay, double bx, double by, bool stessoFerro) const;
    // A tie end moved to its bar; the bar's diameter (cm) or the default.
    double estremoSuFerro(double& x, double& y, int indice) const;
    // The two-line label of a stirrup or tie mark; a length below 0 (a piece
    // that could not be made) is neither written nor counted.
    void etichetta(int chiaveNome, bool accumula, bool disegna, double x, double y, int n, double L);
};

// A tie that goes round no pair of bars of its own: an end without a bar,
// both ends round one bar, or the two bars of a tie laid before it. In the
// order laid.
std::vector<DisSez::LegaturaPosata> legatureSenzaCoppia(const std::vector<DisSez::LegaturaPosata>& posate);
