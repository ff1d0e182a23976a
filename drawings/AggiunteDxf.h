#pragma once

class DL_WriterA;

// The program's own tables and blocks of a version-2000 DXF file, written
// group by group through dxflib's public writer: a viewport of a given size,
// two dimension styles whose arrow heads are blocks of the file itself, the
// block records of those blocks and the two arrow-head blocks with fixed
// handles. Called only while the library writes an AC1015 file.
namespace AggiunteDxf {

// Fixed handles of the arrow-head blocks: the same in every file. The
// writer keeps its running handles off them (FDCDxf_dxflib).
constexpr unsigned long kPrimaManigliaObliqua = 0x10DB4;  // block record, line, block, end: 10DB4..10DB7
constexpr unsigned long kUltimaManigliaObliqua = 0x10DB7;
constexpr unsigned long kPrimaManigliaAperta =
    0x115CC;  // block record, three lines, block, end: 115CC..115D1
constexpr unsigned long kUltimaManigliaAperta = 0x115D1;

// The VPORT table with one "*Active" viewport; width and height both 0 give
// the 500 x 250 view, centred on (250, 125).
void writeVPort(DL_WriterA& dw, double larghezza, double altezza);

// The DIMSTYLE table with "Standard" and "Standard2". The text-style handle
// is the one the library gave to the text style "Standard"; obliqua chooses
// the "_Oblique" arrow head of "Standard", else "_Open60".
void writeDimStyle(DL_WriterA& dw, double dimensioneFreccia, double estensioneOltre,
                   double distanzaEstensione, double distanzaTesto, double altezzaTesto,
                   int testoSopraStandard, int testoSopraStandard2, int decimaliStandard,
                   int decimaliStandard2, bool obliqua, unsigned long manigliaStileTesto);

// The BLOCK_RECORD table with the three layout blocks and the two arrow
// heads; the caller writes its ENDTAB.
void writeBlockRecord(DL_WriterA& dw);

// The arrow-head blocks, from BLOCK to the end of ENDBLK.
void writeBlockOblique(DL_WriterA& dw);
void writeBlockOpen60(DL_WriterA& dw);

}  // namespace AggiunteDxf
