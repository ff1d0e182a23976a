#include "drawings/AggiunteDxf.h"

#include <dl_writer_ascii.h>

#include <initializer_list>
#include <utility>

namespace {

constexpr double kLarghezzaVistaPredefinita = 500.0;
constexpr double kAltezzaVistaPredefinita = 250.0;
constexpr double kRapportoVista = 2.685834502103786;  // group 41 of the viewport

constexpr const char* kManigliaRecordObliqua = "10DB4";
constexpr const char* kManigliaRecordAperta = "115CC";

void reali(DL_WriterA& dw, std::initializer_list<std::pair<int, double>> gruppi) {
    for (const auto& [codice, valore] : gruppi) dw.dxfReal(codice, valore);
}

void interi(DL_WriterA& dw, std::initializer_list<std::pair<int, int>> gruppi) {
    for (const auto& [codice, valore] : gruppi) dw.dxfInt(codice, valore);
}

// The groups that open every entity of the arrow-head blocks: handle, owner
// block record, layer "0".
void apreEntitaBlocco(DL_WriterA& dw, const char* tipo, const char* maniglia, const char* proprietario) {
    dw.dxfString(0, tipo);
    dw.dxfString(5, maniglia);
    dw.dxfString(330, proprietario);
    dw.dxfString(100, "AcDbEntity");
    dw.dxfInt(8, 0);
}

void inizioBlocco(DL_WriterA& dw, const char* nome, const char* maniglia, const char* record) {
    apreEntitaBlocco(dw, "BLOCK", maniglia, record);
    dw.dxfString(100, "AcDbBlockBegin");
    dw.dxfString(2, nome);
    dw.dxfInt(70, 0);
    reali(dw, {{10, 0.0}, {20, 0.0}, {30, 0.0}});
    dw.dxfString(3, nome);
    dw.dxfString(1, "");
}

// A line of the block's colour and line type.
void lineaBlocco(DL_WriterA& dw, const char* maniglia, const char* record, double x1, double y1, double x2,
                 double y2) {
    apreEntitaBlocco(dw, "LINE", maniglia, record);
    dw.dxfString(6, "ByBlock");
    dw.dxfInt(62, 0);
    dw.dxfInt(370, -2);
    dw.dxfString(100, "AcDbLine");
    reali(dw, {{10, x1}, {20, y1}, {30, 0.0}, {11, x2}, {21, y2}, {31, 0.0}});
}

void fineBlocco(DL_WriterA& dw, const char* maniglia, const char* record) {
    apreEntitaBlocco(dw, "ENDBLK", maniglia, record);
    dw.dxfString(100, "AcDbBlockEnd");
}

// The opening of a symbol table with its fixed handle and entry count.
void apreTabella(DL_WriterA& dw, const char* nome, int maniglia, int voci) {
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, nome);
    dw.dxfHex(5, maniglia);
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, voci);
}

struct StileQuota {
    const char* nome;
    int maniglia;
    int testoSopra;
    int decimali;
    bool secondo;  // "Standard2": its own tolerance and zero-suppression groups, no arrow block
};

void recordStileQuota(DL_WriterA& dw, const StileQuota& s, double freccia, double oltre, double distanza,
                      double gap, double altezza, const char* blocco, unsigned long stileTesto) {
    dw.dxfString(0, "DIMSTYLE");
    dw.dxfHex(105, s.maniglia);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbDimStyleTableRecord");
    dw.dxfString(2, s.nome);
    reali(dw, {{41, freccia}, {42, distanza}, {43, 3.75}, {44, oltre}});
    interi(dw, {{70, 0}, {73, 0}, {74, 0}, {77, s.testoSopra}, {78, 8}});
    reali(dw, {{140, altezza}, {141, 2.5}, {143, 0.03937007874016}, {147, gap}});
    interi(dw, {{171, 3}, {172, 1}});
    if (s.secondo) dw.dxfInt(174, 1);
    interi(dw, {{271, s.decimali}, {272, 2}, {274, 3}, {278, 44}});
    const int z = s.secondo ? 1 : 0;
    interi(dw, {{75, z}, {76, z}, {281, z}, {282, z}, {283, 0}, {284, 8}});
    dw.dxfHex(340, static_cast<int>(stileTesto));
    if (blocco) dw.dxfString(342, blocco);
}

}  // namespace

namespace AggiunteDxf {

void writeVPort(DL_WriterA& dw, double larghezza, double altezza) {
    if (larghezza == 0.0 && altezza == 0.0) {  // exactly the "no size given" of every caller
        larghezza = kLarghezzaVistaPredefinita;
        altezza = kAltezzaVistaPredefinita;
    }
    apreTabella(dw, "VPORT", 8, 1);
    dw.dxfString(0, "VPORT");
    dw.handle();
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbViewportTableRecord");
    dw.dxfString(2, "*Active");
    dw.dxfInt(70, 0);
    reali(dw, {{10, 0.0},           {20, 0.0},  {11, 1.0}, {21, 1.0},     {12, larghezza * 0.5},
               {22, altezza * 0.5}, {13, 0.0},  {23, 0.0}, {14, 10.0},    {24, 10.0},
               {15, 10.0},          {25, 10.0}, {16, 0.0}, {26, 0.0},     {36, 1.0},
               {17, 0.0},           {27, 0.0},  {37, 0.0}, {40, altezza}, {41, kRapportoVista},
               {42, 50.0},          {43, 0.0},  {44, 0.0}, {50, 0.0},     {51, 0.0}});
    interi(dw, {{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 1}, {76, 1}, {77, 0}, {78, 0}, {281, 0}, {65, 1}});
    reali(dw, {{110, 0.0},
               {120, 0.0},
               {130, 0.0},
               {111, 1.0},
               {121, 0.0},
               {131, 0.0},
               {112, 0.0},
               {122, 1.0},
               {132, 0.0}});
    dw.dxfInt(79, 0);
    dw.dxfReal(146, 0.0);
    dw.dxfString(0, "ENDTAB");
}

void writeDimStyle(DL_WriterA& dw, double dimensioneFreccia, double estensioneOltre,
                   double distanzaEstensione, double distanzaTesto, double altezzaTesto,
                   int testoSopraStandard, int testoSopraStandard2, int decimaliStandard,
                   int decimaliStandard2, bool obliqua, unsigned long manigliaStileTesto) {
    apreTabella(dw, "DIMSTYLE", 0xA, 2);
    dw.dxfString(100, "AcDbDimStyleTable");
    dw.dxfInt(71, 2);
    const StileQuota standard{"Standard", 0x27, testoSopraStandard, decimaliStandard, false};
    const StileQuota standard2{"Standard2", 0x28, testoSopraStandard2, decimaliStandard2, true};
    recordStileQuota(dw, standard, dimensioneFreccia, estensioneOltre, distanzaEstensione, distanzaTesto,
                     altezzaTesto, obliqua ? kManigliaRecordObliqua : kManigliaRecordAperta,
                     manigliaStileTesto);
    recordStileQuota(dw, standard2, dimensioneFreccia, estensioneOltre, distanzaEstensione, distanzaTesto,
                     altezzaTesto, nullptr, manigliaStileTesto);
    dw.dxfString(0, "ENDTAB");
}

void writeBlockRecord(DL_WriterA& dw) {
    struct Record {
        const char* nome;
        const char* maniglia;
        bool conProprietario;
        const char* layout;
    };
    static constexpr Record kRecord[] = {
        {"*Model_Space", "1F", false, "22"},           {"*Paper_Space", "1B", false, "1E"},
        {"*Paper_Space0", "23", false, "26"},          {"_Oblique", kManigliaRecordObliqua, true, "0"},
        {"_Open60", kManigliaRecordAperta, true, "0"},
    };
    apreTabella(dw, "BLOCK_RECORD", 1, 1);
    for (const Record& r : kRecord) {
        dw.dxfString(0, "BLOCK_RECORD");
        dw.dxfString(5, r.maniglia);
        if (r.conProprietario) dw.dxfHex(330, 1);
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbBlockTableRecord");
        dw.dxfString(2, r.nome);
        dw.dxfString(340, r.layout);
    }
}

void writeBlockOblique(DL_WriterA& dw) {
    inizioBlocco(dw, "_Oblique", "10DB6", kManigliaRecordObliqua);
    lineaBlocco(dw, "10DB5", kManigliaRecordObliqua, -0.5, -0.5, 0.5, 0.5);
    fineBlocco(dw, "10DB7", kManigliaRecordObliqua);
}

void writeBlockOpen60(DL_WriterA& dw) {
    inizioBlocco(dw, "_Open60", "115D0", kManigliaRecordAperta);
    lineaBlocco(dw, "115CD", kManigliaRecordAperta, -1.0, 0.5, 0.0, 0.0);
    lineaBlocco(dw, "115CE", kManigliaRecordAperta, 0.0, 0.0, -1.0, -0.5);
    lineaBlocco(dw, "115CF", kManigliaRecordAperta, 0.0, 0.0, -1.0, 0.0);
    fineBlocco(dw, "115D1", kManigliaRecordAperta);
}

}  // namespace AggiunteDxf
