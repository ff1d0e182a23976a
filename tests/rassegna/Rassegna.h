#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "model/PuntoSez.h"
#include "tests/rassegna/GeneratoreRassegna.h"

// One line of what the user reads: a paragraph of the report (a table row
// with its cells joined by " | ") or a line of the results window, in
// Windows-1252, with its colour.
struct RigaLetta {
    std::string testo;
    bool rossa = false;  // some of its text is red
    bool verde = false;  // some of its text is green
    bool tabella = false;
};

// The section and its bars as the job held them for one run.
struct SezioneLetta {
    int tipoForma = 0;
    double base = 0, altezza = 0, spessore = 0, baseSup = 0, spessore2 = 0, baseInf = 0;
    std::vector<PuntoSez> contorno;  // the vertex list as stored (holes joined by bridges)
    int numLati = 0;
    std::vector<PuntoSez> barre;
    std::vector<double> aree;
    double copriferro = 0, diamStaffe = 0, passoStaffe = 0;
    // The stirrup rules: counts along the web's base and height, across the
    // flange's thickness and along its length, the least thickness that
    // takes one (cm); the outline's rotation (degrees).
    int nStaffeBase = 0, nStaffeAlt = 0, nStaffeSpesAli = 0, nStaffeLargAli = 0;
    double spessMinStaffe = 0, rotazione = 0;
};

// What one run of the calculation command left: the boxes it showed, the
// results record with its vectors, the report and the results window.
struct EsitoCalcolo {
    std::vector<int> box;
    std::vector<std::string> testiBox;
    bool risultatiScritti = false;
    RisulSez2 ris;
    bool vettori = false;
    std::vector<RigaLetta> relazione;
    std::vector<RigaLetta> finestra;
    SezioneLetta prima;  // the job before the run
    SezioneLetta dopo;   // after it (a design's bars)
    int norma = 0, elemento = 0, metodoCalcolo = 0, metodoSL = 0;
    // Every set maps onto itself across the y axis (each combination's
    // image, My the other way, is one of its set; Tx and Mt are checked by
    // their size alone), or across the x axis (Mx the other way).
    bool carichiSimmetrici = false;
    bool carichiSimmetriciX = false;
    // The ultimate combinations as the job holds them (N compression
    // positive, kg; Mx, My, Mt kg*m; Tx, Ty kg).
    struct Carico {
        double n = 0, mx = 0, my = 0, tx = 0, ty = 0, mt = 0;
    };
    std::vector<Carico> slu;
    bool progetto = false, progettoStaffe = false;
    std::string cartella;  // the job's work folder
};

// An RTF file the run wrote (the report, the bar schedule) as the
// program's own reader reads it: one line per paragraph, a table row per line.
std::vector<RigaLetta> righeRtf(const std::string& percorso);

// What a row broke: the invariant's name and the details.
struct Violazione {
    std::string invariante;
    std::string dettaglio;
};

// The row's job written and opened through the real open in a fresh main
// window, the real calculation command, then what the user reads. A design
// is followed by the fresh verification of the designed job, saved and
// opened again. The folder `cartella` (ending in '/') holds the job.
struct EsitoRiga {
    RigaRassegna riga;
    std::vector<Violazione> violazioni;
    std::string carichi;
};
// The row's job, or its twin (GeneratoreRassegna.h), written as the
// program writes it in `cartella` (ending in '/', emptied first); its path,
// empty when it was not saved or the row's job has no such twin.
std::string salvaRigaRassegna(const RigaRassegna& riga, const std::string& cartella,
                              Gemello g = Gemello::Nessuno);
EsitoRiga eseguiRigaRassegna(const RigaRassegna& riga, const std::string& cartella);

// A saved job (its ".qvo" file) opened through the real open in a fresh
// main window and calculated by the real command; what the run left. An
// internal error, or a job that does not open, is added to `violazioni`.
EsitoCalcolo calcolaLavoro(const std::string& percorso, int metodoCalcolo, int metodoSL, bool progetto,
                           bool progettaStaffe, std::vector<Violazione>& violazioni);
