#pragma once

#include <array>
#include <cstdint>
#include <string>

// Load imports into the load editor: the column settings kept in
// "importSoll2.dat" of the program folder and the unit conversion of an
// imported row. The readers of the two file kinds are in LetturaImportSoll.h.

// Quantities of an imported row, in this order.
constexpr int kQuantitaImport = 6;  // N, Mx, My, Tx, Ty, Mt
// Rows a load set (and a grid of the editor) takes at the most.
constexpr int kMaxRigheImport = 5000;

constexpr const char* kFileImpostazioniImportSoll = "importSoll2.dat";

// Force unit of an imported file.
namespace UnitaForzaImport {
constexpr int N = 0;
constexpr int DaN = 1;
constexpr int KN = 2;
constexpr int Kg = 3;
constexpr int T = 4;
}  // namespace UnitaForzaImport

// Length unit of the moments of an imported file.
namespace UnitaLunghezzaImport {
constexpr int M = 0;
constexpr int Cm = 1;
}  // namespace UnitaLunghezzaImport

// One imported row: N, Mx, My, Tx, Ty, Mt.
using RigaSoll = std::array<double, kQuantitaImport>;

// Where each quantity stands on a line of the file (0 for the first number)
// and the file's units. The record is the whole body of "importSoll2.dat":
// eight little-endian int32, 32 bytes.
struct ImpostazioniImportSoll {
    std::int32_t posN = 0;
    std::int32_t posMx = 1;
    std::int32_t posMy = 2;
    std::int32_t posTx = 3;
    std::int32_t posTy = 4;
    std::int32_t posMt = 5;
    std::int32_t unitaForze = UnitaForzaImport::Kg;
    std::int32_t unitaLunghezze = UnitaLunghezzaImport::M;

    bool operator==(const ImpostazioniImportSoll&) const = default;

    // Positions of N, Mx, My, Tx, Ty, Mt.
    std::array<int, kQuantitaImport> posizioni() const;
    void impostaPosizioni(const std::array<int, kQuantitaImport>& p);
    // Positions in 0..5, no two equal, units in range.
    bool valide() const;
    // Defaults of the unit system (technical units when tecniche is non-zero):
    // the quantities in their order, forces in kg (technical) or N (SI), m.
    static ImpostazioniImportSoll predefinite(int tecniche);
};

// The settings of the program folder: the file's when it holds a complete and
// valid record, otherwise the defaults of the unit system.
ImpostazioniImportSoll leggiImpostazioniImportSoll(const std::string& cartellaProgramma, int tecniche);
// Replaces the file; false when it could not be written.
bool scriviImpostazioniImportSoll(const std::string& cartellaProgramma, const ImpostazioniImportSoll& imp);

// Turns a row from the file's units into the user's base units: kg and kg*m
// with technical units (tecniche non-zero), N and N*m in SI. Moments in
// force*cm become force*m first.
void convertiUnita(int unitaForze, int unitaLunghezze, RigaSoll& riga, int tecniche);

// Grid rows of an import: with the last filled data row `ultimaPiena`, `n`
// rows to place go to rows ultimaPiena + 1 .. and never beyond row
// kMaxRigheImport.
struct PostoImport {
    int primaRiga = 1;  // first grid row that receives an imported row
    int righe = 0;      // imported rows that fit
    bool taglio = false;  // some rows did not fit
    int numRighe = 0;   // rows of the grid afterwards (heading row included)
};
PostoImport postoImport(int ultimaPiena, long long n, int righeLibere);
