#pragma once

#include <string>

class DL_Attributes;
class DL_WriterA;
struct DL_DimAlignedData;
struct DL_DimensionData;

// The program's own tables and blocks of a version-2000 DXF file, written
// group by group through dxflib's public writer: a viewport of a given size,
// two dimension styles whose arrow heads are blocks of the file itself, the
// block records of those blocks and the two arrow-head blocks with fixed
// handles; the header, the aligned dimensions with their geometry blocks and
// the objects section, each record with its owner. Called only while the
// library writes an AC1015 file.
namespace AggiunteDxf {

// Fixed handles of the arrow-head blocks: the same in every file. The
// writer keeps its running handles off them (FDCDxf_dxflib).
constexpr unsigned long kPrimaManigliaObliqua = 0x10DB4;  // block record, line, block, end: 10DB4..10DB7
constexpr unsigned long kUltimaManigliaObliqua = 0x10DB7;
constexpr unsigned long kPrimaManigliaAperta =
    0x115CC;  // block record, three lines, block, end: 115CC..115D1
constexpr unsigned long kUltimaManigliaAperta = 0x115D1;

// The names of the arrow-head blocks.
constexpr const char* kBloccoObliquo = "_Oblique";
constexpr const char* kBloccoAperto = "_Open60";

// Before a record that takes running handles: the writer's running handle
// skips over the fixed ones, leaving room for a record or a few handles.
void evitaManiglieFisse(DL_WriterA& dw);

// Opens the HEADER section with $ACADVER "AC1015" and $HANDSEED: the seed
// must lie above every handle of the file. The caller adds its variables
// and ends the section.
void writeHeader(DL_WriterA& dw, unsigned long semeManiglie);

// The VPORT table with one "*Active" viewport; width and height both 0 give
// the 500 x 250 view, centred on (250, 125).
void writeVPort(DL_WriterA& dw, double larghezza, double altezza);

// The DIMSTYLE table with "Standard" and "Standard2". The text-style handle
// is the one the library gave to the text style "Standard"; obliqua chooses
// the "_Oblique" arrow head of "Standard", else "_Open60".
void writeDimStyle(DL_WriterA& dw, double dimensioneFreccia, double estensioneOltre,
                   double distanzaEstensione, double distanzaTesto, double altezzaTesto,
                   int testoSopraStandard, int testoSopraStandard2, int decimaliStandard,
                   int decimaliStandard2, bool obliqua, unsigned long manigliaStileTesto,
                   double scala = 1.0);

// The BLOCK_RECORD table with the three layout blocks and the two arrow
// heads; the caller writes its ENDTAB.
void writeBlockRecord(DL_WriterA& dw);

// The arrow-head blocks, from BLOCK to the end of ENDBLK.
void writeBlockOblique(DL_WriterA& dw);
void writeBlockOpen60(DL_WriterA& dw);

// How a dimension style draws: sizes in drawing units at dimension scale 1,
// the arrow-head block at both ends of the dimension line. Without lines
// (extension and dimension lines suppressed) the dimension is its text alone.
struct DisegnoQuota {
    double dimensioneFreccia;
    double estensioneOltre;
    double distanzaEstensione;
    double altezzaTesto;
    int decimali;
    bool linee;
    const char* bloccoFreccia;
};

// The text a dimension shows: its own text with "<>" standing for the
// measured length, or the measured length when it has none; the length is
// rounded to the decimals and written with a decimal comma.
std::string testoQuota(const DL_DimensionData& d, const DL_DimAlignedData& a, int decimali);

// One record of the BLOCK_RECORD table for a dimension's geometry block;
// returns its handle.
unsigned long writeBlockRecordQuota(DL_WriterA& dw, const std::string& nome);

// The geometry block of an aligned dimension, from BLOCK to the end of
// ENDBLK: extension lines, dimension line, arrow heads and text as the
// style draws them at the dimension's scale.
void writeBlockQuota(DL_WriterA& dw, const std::string& nome, unsigned long record, const DL_DimensionData& d,
                     const DL_DimAlignedData& a, const DisegnoQuota& stile);

// An aligned DIMENSION of the model space, drawn by the geometry block of
// that name; its style by name, its scale and linear factor as overrides.
void writeDimAligned(DL_WriterA& dw, const std::string& blocco, const DL_DimensionData& d,
                     const DL_DimAlignedData& a, const DL_Attributes& attributi);

// The OBJECTS section's objects: the root dictionary with the group and
// layout dictionaries and an empty dictionary for the application, and the
// three layouts of the layout block records. The caller ends the section.
void writeObjects(DL_WriterA& dw, const char* applicazione);

}  // namespace AggiunteDxf
