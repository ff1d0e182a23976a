#pragma once

#include <array>
#include <string>

class DatiArma;
class DatiCad;
class DatiMate2;
class DatiOpzioni;
class DatiPrez;
class DatiSoll;
class Ferri;
class FormaSez;
class GestMateriali;

// The program-wide choices that the reports, the drawings and the bar
// schedule read: what the section view labels, the designed bars and
// stirrups, the limit-state method, the report's parts and heading, and the
// folder the editors import from.
struct ImpostazioniLavoro {
    unsigned char vediNumBarre = 0;
    unsigned char vediDiametri = 0;
    unsigned char vediCoordBarre = 0;
    unsigned char vediLatiSez = 0;
    struct DistintaBarre {
        std::array<int, 4> pezzi1{};
        std::array<double, 4> lunghezza1{};
        std::array<int, 4> pezzi2{};
        std::array<double, 4> lunghezza2{};
    } distintaBarre;
    int progettoBarre = 0;
    int progettoStaffe = 0;
    int metodoSL = 0;
    std::array<unsigned char, 9> partiRelazione{};
    std::array<std::string, 4> intestazione;
    int stileBarre = 0;
    // The folder the last import of vertices or loads chose (kept in the
    // configuration).
    std::string cartellaImport;
};

// The job's records as the calculation, the reports, the drawings and the
// viewers take them: the main window owns the records and this aggregate,
// which points at them. Every pointer is set while a job is open.
struct DatiLavoro {
    FormaSez* formaSez = nullptr;
    Ferri* ferri = nullptr;
    DatiArma* datiArma = nullptr;  // the rules of the bars
    DatiOpzioni* datiOpzioni = nullptr;
    DatiSoll* sollSlu = nullptr;   // ultimate (or allowable-stress) loads, with shear and torsion
    DatiSoll* sollRare = nullptr;  // serviceability sets
    DatiSoll* sollFreq = nullptr;
    DatiSoll* sollQPerm = nullptr;
    GestMateriali* materiali = nullptr;  // the materials archive
    DatiMate2* datiMate = nullptr;       // the job's material
    DatiPrez* datiPrez = nullptr;
    DatiCad* datiCad = nullptr;  // options of the construction drawing
    ImpostazioniLavoro* impostazioni = nullptr;
    // The work folder (ends with '/') and the job's name, as the file system
    // names them.
    const std::string* cartellaLavoro = nullptr;
    const std::string* nomeLavoro = nullptr;

    const std::string& cartella() const {
        static const std::string nessuna;
        return cartellaLavoro ? *cartellaLavoro : nessuna;
    }
    // The job's name as the core's Windows-1252 text, for legends, reports and boxes.
    std::string nomeTesto() const;
    // The four load sets: ultimate, rare, frequent, quasi-permanent.
    std::array<DatiSoll*, 4> insiemiSoll() const { return {sollSlu, sollRare, sollFreq, sollQPerm}; }
};
