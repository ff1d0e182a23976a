#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Quarvo2Base;

// One job of the consistency sweep, as its seed chooses it. The seed is the
// row's number: the kinds a row takes (shape, code, method, verification or
// design, element) cycle with the number, over periods prime to each other,
// so that any run of consecutive rows meets every kind; the values (sizes,
// bars, loads) are drawn from std::mt19937 seeded with it. The same seed
// gives the same job on every compiler: each value is drawn into a named
// variable of its own, one statement each.
struct RigaRassegna {
    std::uint32_t seme = 0;
    // The shape, by the index of kFormeRassegna.
    int forma = 0;
    // The code (0 D.M. 1996, 1 NTC 2005, 2 NTC 2008, 3 NTC 2018).
    int norma = 3;
    // 1 limit states, 0 allowable stresses.
    int metodoCalcolo = 1;
    // The limit-state factor at constant N (0) or constant M/N (1).
    int metodoSL = 1;
    bool progetto = false;
    // 1 beam, 0 column.
    int elemento = 1;
    bool sismica = false;
    // Longitudinal bars: diameter (mm), bars between the corners of a side
    // (all round a circle: the count).
    double diametro = 16;
    int barreLato = 1;
    // Cover (cm), stirrups: diameter (mm) and pitch (cm).
    double copriferro = 3;
    double diamStaffe = 8;
    double passoStaffe = 20;
    // The ultimate combinations as fractions of the section's estimated
    // strengths: axial force (of the centred compression, compression
    // positive), moments (of the bending strength of the bars, the sign the
    // side in tension), shears (of the struts at 45 degrees) and torsion (of
    // the struts' torsion at 45 degrees; below the neglect threshold when
    // small).
    struct Combinazione {
        double n = 0, mx = 0, my = 0, tx = 0, ty = 0, mt = 0;
    };
    std::vector<Combinazione> combinazioni;
    // What the rows of the second stage vary beside the job of their seed
    // (rows from kPrimoSemeVarianti on): the rules, the options and the
    // material the first rows always leave at their defaults.
    struct Varianti {
        bool attive = false;
        // The rules' available diameters (mm, ascending); empty: the defaults.
        std::vector<double> diametri;
        int posSez = 3;     // 1 critical zone / member end, 3 intermediate
        int classDutt = 1;  // 0 high, 1 low
        // Bent bars beside the stirrups: their share of the shear (%), 0 none.
        double percPiegati = 0;
        bool senzaArmTrasv = false;  // the member without shear reinforcement
        double percTor = -1;         // the torsion's neglect share (%); < 0 the material's
        // The least eccentricity: checked (and only in columns), added.
        bool verifEcc = true, verifEccSoloPil = true, eccAggiunta = false;
        // The material: 0 the default, 1 a class and grade of the code, 2
        // the same with the user's own design strengths.
        int materiale = 0;
        int classeCls = 2530;
        int acciaio = 5;
        double fattoreFcd = 1, fattoreFyd = 1;
        // Serviceability loads of their own (else the ultimate ones scaled).
        bool esercizioPropri = false;
        // A combination's axial force beyond the seismic limit.
        bool oltreLimiteSismico = false;
        // A rectangle with one row of bars in simple bending (the hand check of MRd).
        bool unaRigaTesa = false;
        // Loads that are their own mirror across the y axis (no My, Tx, Mt),
        // on a design.
        bool carichiSimmetrici = false;
        // Combinations that come in mirror images across both axes (the ±
        // pairs of seismic combinations), on a design; an L of equal legs.
        bool insiemiSpeculari = false;
    };
    Varianti var;
};

// The first seed of the second stage: its rows draw, after their seed's job,
// the variations from a generator of their own, so that the rows before it
// keep the job they always had.
constexpr std::uint32_t kPrimoSemeVarianti = 100000;
// From this seed on, the rows of the second stage are designs under loads
// that are their own mirror across the y axis.
constexpr std::uint32_t kPrimoSemeSimmetrici = 200000;
// From this seed on, designs whose set of combinations maps onto itself
// across both axes: each drawn combination with its three mirror images.
constexpr std::uint32_t kPrimoSemeInsiemiSpeculari = 300000;

// The shapes of the sweep: every shape type, and two sections given as
// generic outlines (the tee of one row as its vertices, and an L-shaped
// polygon).
enum class FormaRassegna {
    Rettangolo,
    Scatolare,
    Cerchio,
    Corona,
    Poligono,
    PoligonoCavo,
    Trapezio,
    Tee,
    DoppioTee,
    SezC,
    SezL,
    SezV,
    TRovescia,
    TeeGenerica,
    PoligonoGenerico,
    Numero
};
const char* nomeForma(int forma);

RigaRassegna rigaDaSeme(std::uint32_t seme);
// One line: the seed and what it chose, loads as given to the job.
std::string descrizioneRiga(const RigaRassegna& riga);

// The job of the row in w, with its work folder under `cartella` (ending in
// '/'): outline, bars laid by the bar tools, rules, options and loads. The
// job objects are created; the job is not saved.
void preparaLavoroRassegna(const RigaRassegna& riga, Quarvo2Base& w, const std::string& cartella);
// The twins a row's job is checked against: the same job mirrored across
// the y axis (bars and outline; My, Tx and Mt change sign; a C across its
// own horizontal centre line, Mx, Ty and Mt changing sign; an L of equal legs
// across its diagonal, (Mx, My) to (-My, -Mx), (Tx, Ty) to (Ty, Tx)), turned by 90
// degrees counter-clockwise (the outline and bars by the rotate command, the
// moments and shears turned alike), or with its loads doubled.
enum class Gemello { Nessuno, Specchiato, Ruotato, Raddoppiato };
const char* nomeGemello(Gemello g);
// The twin of a row, by its seed: Nessuno where none says anything (doubled
// loads under allowable stresses, at constant N with an axial force, or of
// a design).
Gemello gemelloDellaRiga(const RigaRassegna& riga);
// The prepared job of `w` turned into its twin. A mirror keeps the outline
// when it is its own mirror and mirrors a generic outline's vertices; false
// (nothing changed) for a shape that is not its own mirror (an L of unequal legs).
bool trasformaInGemello(Gemello g, Quarvo2Base& w);
// The rotation of the moments with the outline, as the engine reads them:
// (Mx, My) -> (-My, Mx), the components of a vector.
constexpr double kSegnoRotazioneMomenti = 1.0;

// The loads the row gave the job (kg, kg*m), one line per combination.
std::string carichiLavoro(const Quarvo2Base& w);
