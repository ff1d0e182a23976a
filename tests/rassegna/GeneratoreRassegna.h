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
};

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
// The loads the row gave the job (kg, kg*m), one line per combination.
std::string carichiLavoro(const Quarvo2Base& w);
