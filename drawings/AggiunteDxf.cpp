#include "drawings/AggiunteDxf.h"

#include <dl_attributes.h>
#include <dl_entities.h>
#include <dl_writer_ascii.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "foundations/FormatoNumeri.h"

namespace {

constexpr double kLarghezzaVistaPredefinita = 500.0;
constexpr double kAltezzaVistaPredefinita = 250.0;
constexpr double kRapportoVista = 2.685834502103786;  // group 41 of the viewport

constexpr const char* kManigliaRecordObliqua = "10DB4";
constexpr const char* kManigliaRecordAperta = "115CC";

// Fixed handles: the block-record table, the model space's block record,
// the objects' root, group and layout dictionaries.
constexpr int kManigliaTabellaBlocchi = 0x1;
constexpr const char* kManigliaModello = "1F";
constexpr int kManigliaRadice = 0xC;
constexpr int kManigliaGruppi = 0xD;
constexpr int kManigliaLayout = 0x1A;

// Handles that one record may take.
constexpr unsigned long kMargineManiglie = 32;

// Dimension flags besides the type: the block is this dimension's alone,
// and the text stands where the caller put it.
constexpr int kQuotaBloccoProprio = 32;
constexpr int kQuotaTestoPosto = 128;
// Dimension-variable group codes of the style overrides.
constexpr int kDimLfac = 144;
constexpr int kDimScale = 40;
// Below this length an aligned dimension has no direction: its text alone.
constexpr double kLunghezzaMinimaQuota = 1e-9;
constexpr double kGradiPerRadiante = 180.0 / M_PI;

// Gives access to the running handle that dxflib's writer keeps for derived
// classes; never instantiated.
struct ManigliaScrittore : DL_WriterA {
    static unsigned long& di(DL_WriterA& w) { return w.*(&ManigliaScrittore::m_handle); }
};

void reali(DL_WriterA& dw, std::initializer_list<std::pair<int, double>> gruppi) {
    for (const auto& [codice, valore] : gruppi) dw.dxfReal(codice, valore);
}

void interi(DL_WriterA& dw, std::initializer_list<std::pair<int, int>> gruppi) {
    for (const auto& [codice, valore] : gruppi) dw.dxfInt(codice, valore);
}

void punto(DL_WriterA& dw, int codice, double x, double y, double z) {
    reali(dw, {{codice, x}, {codice + 10, y}, {codice + 20, z}});
}

// The groups that open every entity of a block: handle, owner block record,
// layer "0".
void apreEntitaBlocco(DL_WriterA& dw, const char* tipo, const char* maniglia, const char* proprietario) {
    dw.dxfString(0, tipo);
    dw.dxfString(5, maniglia);
    dw.dxfString(330, proprietario);
    dw.dxfString(100, "AcDbEntity");
    dw.dxfInt(8, 0);
}

// The same with the writer's next handle and the record's handle.
void apreEntitaQuota(DL_WriterA& dw, const char* tipo, unsigned long record) {
    AggiunteDxf::evitaManiglieFisse(dw);
    dw.dxfString(0, tipo);
    dw.handle();
    dw.dxfHex(330, static_cast<int>(record));
    dw.dxfString(100, "AcDbEntity");
    dw.dxfInt(8, 0);
}

// Colour, line type and line weight of the block's reference.
void attributiDaBlocco(DL_WriterA& dw) {
    dw.dxfString(6, "ByBlock");
    dw.dxfInt(62, 0);
    dw.dxfInt(370, -2);
}

// What follows the opening of a BLOCK; flag 1 marks an anonymous block.
void datiBlocco(DL_WriterA& dw, const std::string& nome, int flag) {
    dw.dxfString(100, "AcDbBlockBegin");
    dw.dxfString(2, nome);
    dw.dxfInt(70, flag);
    punto(dw, 10, 0.0, 0.0, 0.0);
    dw.dxfString(3, nome);
    dw.dxfString(1, "");
}

void inizioBlocco(DL_WriterA& dw, const char* nome, const char* maniglia, const char* record) {
    apreEntitaBlocco(dw, "BLOCK", maniglia, record);
    datiBlocco(dw, nome, 0);
}

// What follows the opening of a line of the block's colour and line type.
void datiLinea(DL_WriterA& dw, double x1, double y1, double x2, double y2) {
    attributiDaBlocco(dw);
    dw.dxfString(100, "AcDbLine");
    punto(dw, 10, x1, y1, 0.0);
    punto(dw, 11, x2, y2, 0.0);
}

void lineaBlocco(DL_WriterA& dw, const char* maniglia, const char* record, double x1, double y1, double x2,
                 double y2) {
    apreEntitaBlocco(dw, "LINE", maniglia, record);
    datiLinea(dw, x1, y1, x2, y2);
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
                      double gap, double altezza, const char* blocco, unsigned long stileTesto, double scala) {
    dw.dxfString(0, "DIMSTYLE");
    dw.dxfHex(105, s.maniglia);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbDimStyleTableRecord");
    dw.dxfString(2, s.nome);
    // The overall scale in the style itself, so that readers which ignore
    // the dimensions' own overrides still draw them at the drawing's size.
    reali(dw, {{40, scala}, {41, freccia}, {42, distanza}, {43, 3.75}, {44, oltre}});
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

// An arrow head at one end of a dimension line, pointing along the angle.
void freccia(DL_WriterA& dw, unsigned long record, const char* blocco, double x, double y, double angolo,
             double scala) {
    apreEntitaQuota(dw, "INSERT", record);
    attributiDaBlocco(dw);
    dw.dxfString(100, "AcDbBlockReference");
    dw.dxfString(2, blocco);
    punto(dw, 10, x, y, 0.0);
    reali(dw, {{41, scala}, {42, scala}, {43, scala}, {50, angolo}});
}

// The angle of a text along a line of that angle, turned to read from left
// to right or from below: (-90, 90] degrees.
double angoloLeggibile(double gradi) {
    constexpr double kTolleranza = 1e-9;
    if (gradi > 90.0 + kTolleranza) return gradi - 180.0;
    if (gradi <= -90.0 + kTolleranza) return gradi + 180.0;
    return gradi;
}

// A DICTIONARY with its entries (name, handle); handle 0 takes the
// writer's next one.
void dizionario(DL_WriterA& dw, unsigned long maniglia, int proprietario,
                std::initializer_list<std::pair<const char*, unsigned long>> voci) {
    dw.dxfString(0, "DICTIONARY");
    if (maniglia)
        dw.dxfHex(5, static_cast<int>(maniglia));
    else
        dw.handle();
    dw.dxfHex(330, proprietario);
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    for (const auto& [nome, h] : voci) {
        dw.dxfString(3, nome);
        dw.dxfHex(350, static_cast<int>(h));
    }
}

struct Layout {
    int maniglia;
    const char* nome;
    int ordine;
    const char* record;  // its block record
    bool modello;
};

// A LAYOUT: plot settings of an unnamed printer at full scale, then the
// layout with its limits, empty extents and the world coordinate system.
void layout(DL_WriterA& dw, const Layout& l) {
    constexpr int kFlagScalaNormale = 16, kFlagModello = 1024;
    constexpr int kMillimetri = 1, kStampaVista = 0, kStampaLayout = 5, kScalaUnoAUno = 16;
    constexpr double kVuoto = 1e20;  // extents of an empty layout: min above max
    dw.dxfString(0, "LAYOUT");
    dw.dxfHex(5, l.maniglia);
    dw.dxfHex(330, kManigliaLayout);
    dw.dxfString(100, "AcDbPlotSettings");
    for (int codice : {1, 2, 4, 6}) dw.dxfString(codice, "");
    for (int codice : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) dw.dxfReal(codice, 0.0);
    reali(dw, {{142, 1.0}, {143, 1.0}});
    interi(dw, {{70, kFlagScalaNormale | (l.modello ? kFlagModello : 0)},
                {72, kMillimetri},
                {73, 0},
                {74, l.modello ? kStampaVista : kStampaLayout}});
    dw.dxfString(7, "");
    dw.dxfInt(75, kScalaUnoAUno);
    reali(dw, {{147, 1.0}, {148, 0.0}, {149, 0.0}});
    dw.dxfString(100, "AcDbLayout");
    dw.dxfString(1, l.nome);
    interi(dw, {{70, 1}, {71, l.ordine}});
    reali(dw, {{10, 0.0}, {20, 0.0}, {11, 420.0}, {21, 297.0}});
    punto(dw, 12, 0.0, 0.0, 0.0);
    punto(dw, 14, kVuoto, kVuoto, kVuoto);
    punto(dw, 15, -kVuoto, -kVuoto, -kVuoto);
    dw.dxfReal(146, 0.0);
    punto(dw, 13, 0.0, 0.0, 0.0);
    punto(dw, 16, 1.0, 0.0, 0.0);
    punto(dw, 17, 0.0, 1.0, 0.0);
    dw.dxfInt(76, 0);
    dw.dxfString(330, l.record);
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
                   int decimaliStandard2, bool obliqua, unsigned long manigliaStileTesto, double scala) {
    apreTabella(dw, "DIMSTYLE", 0xA, 2);
    dw.dxfString(100, "AcDbDimStyleTable");
    dw.dxfInt(71, 2);
    const StileQuota standard{"Standard", 0x27, testoSopraStandard, decimaliStandard, false};
    const StileQuota standard2{"Standard2", 0x28, testoSopraStandard2, decimaliStandard2, true};
    recordStileQuota(dw, standard, dimensioneFreccia, estensioneOltre, distanzaEstensione, distanzaTesto,
                     altezzaTesto, obliqua ? kManigliaRecordObliqua : kManigliaRecordAperta,
                     manigliaStileTesto, scala);
    recordStileQuota(dw, standard2, dimensioneFreccia, estensioneOltre, distanzaEstensione, distanzaTesto,
                     altezzaTesto, nullptr, manigliaStileTesto, scala);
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

namespace AggiunteDxf {

void evitaManiglieFisse(DL_WriterA& dw) {
    unsigned long& h = ManigliaScrittore::di(dw);
    for (const auto& [prima, ultima] : {std::pair{kPrimaManigliaObliqua, kUltimaManigliaObliqua},
                                        std::pair{kPrimaManigliaAperta, kUltimaManigliaAperta}})
        if (h + kMargineManiglie >= prima && h <= ultima) h = ultima + 1;
}

void writeHeader(DL_WriterA& dw, unsigned long semeManiglie) {
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "HEADER");
    dw.dxfString(9, "$ACADVER");
    dw.dxfString(1, "AC1015");
    dw.dxfString(9, "$HANDSEED");
    dw.dxfHex(5, static_cast<int>(semeManiglie));
}

std::string testoQuota(const DL_DimensionData& d, const DL_DimAlignedData& a, int decimali) {
    const double misura = std::hypot(a.epx2 - a.epx1, a.epy2 - a.epy1) * d.linearFactor;
    const double fattore = std::pow(10.0, decimali);
    // formattaC shows a length that rounds to zero without a minus sign.
    std::string m = formattaC("%.*f", decimali, std::round(misura * fattore) / fattore);
    if (decimali > 0) {  // trailing zeros suppressed, then a bare separator
        m.erase(m.find_last_not_of('0') + 1);
        if (m.back() == '.') m.pop_back();
    }
    const std::size_t punto = m.find('.');
    if (punto != std::string::npos) m[punto] = ',';
    if (d.text.empty()) return m;
    std::string t = d.text;
    const std::size_t misurato = t.find("<>");
    if (misurato != std::string::npos) t.replace(misurato, 2, m);
    return t;
}

unsigned long writeBlockRecordQuota(DL_WriterA& dw, const std::string& nome) {
    evitaManiglieFisse(dw);
    dw.dxfString(0, "BLOCK_RECORD");
    const unsigned long h = dw.handle();
    dw.dxfHex(330, kManigliaTabellaBlocchi);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbBlockTableRecord");
    dw.dxfString(2, nome);
    dw.dxfString(340, "0");
    return h;
}

void writeBlockQuota(DL_WriterA& dw, const std::string& nome, unsigned long record, const DL_DimensionData& d,
                     const DL_DimAlignedData& a, const DisegnoQuota& stile) {
    constexpr int kBloccoAnonimo = 1;
    const double scala = d.dimScale > 0.0 ? d.dimScale : 1.0;  // 0: the style's own sizes
    apreEntitaQuota(dw, "BLOCK", record);
    datiBlocco(dw, nome, kBloccoAnonimo);

    const double dx = a.epx2 - a.epx1, dy = a.epy2 - a.epy1;
    const double lunghezza = std::hypot(dx, dy);
    double angolo = 0.0;  // of the dimension line, degrees
    if (lunghezza > kLunghezzaMinimaQuota) {
        const double ux = dx / lunghezza, uy = dy / lunghezza;
        const double nx = -uy, ny = ux;  // from the measured points towards the dimension line when t > 0
        angolo = std::atan2(uy, ux) * kGradiPerRadiante;
        if (stile.linee) {
            // The dimension line runs through the definition point, parallel to the measured points.
            const double t = (d.dpx - a.epx1) * nx + (d.dpy - a.epy1) * ny;
            const double x1 = a.epx1 + t * nx, y1 = a.epy1 + t * ny;
            const double x2 = a.epx2 + t * nx, y2 = a.epy2 + t * ny;
            if (t != 0.0) {
                const double verso = t > 0.0 ? 1.0 : -1.0;
                const double da = stile.distanzaEstensione * scala * verso;
                const double oltre = stile.estensioneOltre * scala * verso;
                for (const auto& [px, py, qx, qy] :
                     {std::array{a.epx1, a.epy1, x1, y1}, std::array{a.epx2, a.epy2, x2, y2}}) {
                    apreEntitaQuota(dw, "LINE", record);
                    datiLinea(dw, px + da * nx, py + da * ny, qx + oltre * nx, qy + oltre * ny);
                }
            }
            apreEntitaQuota(dw, "LINE", record);
            datiLinea(dw, x1, y1, x2, y2);
            const double s = stile.dimensioneFreccia * scala;
            freccia(dw, record, stile.bloccoFreccia, x1, y1, angolo + 180.0, s);
            freccia(dw, record, stile.bloccoFreccia, x2, y2, angolo, s);
        }
    }

    apreEntitaQuota(dw, "TEXT", record);
    attributiDaBlocco(dw);
    dw.dxfString(100, "AcDbText");
    punto(dw, 10, d.mpx, d.mpy, 0.0);
    dw.dxfReal(40, stile.altezzaTesto * scala);
    dw.dxfString(1, testoQuota(d, a, stile.decimali));
    dw.dxfReal(50, angoloLeggibile(angolo) + d.angle);
    dw.dxfString(7, "Standard");
    dw.dxfInt(72, 1);  // centred
    punto(dw, 11, d.mpx, d.mpy, 0.0);
    dw.dxfString(100, "AcDbText");
    dw.dxfInt(73, 2);  // on its middle

    apreEntitaQuota(dw, "ENDBLK", record);
    dw.dxfString(100, "AcDbBlockEnd");
}

void writeDimAligned(DL_WriterA& dw, const std::string& blocco, const DL_DimensionData& d,
                     const DL_DimAlignedData& a, const DL_Attributes& attributi) {
    evitaManiglieFisse(dw);
    dw.dxfString(0, "DIMENSION");
    dw.handle();
    dw.dxfString(330, kManigliaModello);
    dw.dxfString(100, "AcDbEntity");
    dw.dxfString(8, attributi.getLayer());
    dw.dxfString(6, attributi.getLinetype());
    dw.dxfInt(62, attributi.getColor());
    dw.dxfInt(370, attributi.getWidth());
    dw.dxfString(100, "AcDbDimension");
    dw.dxfString(2, blocco);
    punto(dw, 10, d.dpx, d.dpy, d.dpz);
    punto(dw, 11, d.mpx, d.mpy, d.mpz);
    interi(dw, {{70, d.type | kQuotaBloccoProprio | kQuotaTestoPosto},
                {71, d.attachmentPoint},
                {72, d.lineSpacingStyle}});
    dw.dxfReal(41, d.lineSpacingFactor);
    dw.dxfReal(42, std::hypot(a.epx2 - a.epx1, a.epy2 - a.epy1) * d.linearFactor);
    if (!d.text.empty()) dw.dxfString(1, d.text);
    if (d.angle != 0.0) dw.dxfReal(53, d.angle);
    dw.dxfString(3, d.style);
    dw.dxfString(100, "AcDbAlignedDimension");
    punto(dw, 13, a.epx1, a.epy1, a.epz1);
    punto(dw, 14, a.epx2, a.epy2, a.epz2);
    // The scale and linear factor as overrides of the style.
    dw.dxfString(1001, "ACAD");
    dw.dxfString(1000, "DSTYLE");
    dw.dxfString(1002, "{");
    dw.dxfInt(1070, kDimLfac);
    dw.dxfReal(1040, d.linearFactor);
    dw.dxfInt(1070, kDimScale);
    dw.dxfReal(1040, d.dimScale);
    dw.dxfString(1002, "}");
}

void writeObjects(DL_WriterA& dw, const char* applicazione) {
    static constexpr Layout kLayout[] = {
        {0x22, "Model", 0, "1F", true},
        {0x1E, "Layout1", 1, "1B", false},
        {0x26, "Layout2", 2, "23", false},
    };
    evitaManiglieFisse(dw);
    const unsigned long app = dw.getNextHandle();
    dizionario(dw, kManigliaRadice, 0,
               {{"ACAD_GROUP", kManigliaGruppi}, {"ACAD_LAYOUT", kManigliaLayout}, {applicazione, app}});
    dizionario(dw, kManigliaGruppi, kManigliaRadice, {});
    dizionario(dw, kManigliaLayout, kManigliaRadice,
               {{kLayout[0].nome, kLayout[0].maniglia},
                {kLayout[1].nome, kLayout[1].maniglia},
                {kLayout[2].nome, kLayout[2].maniglia}});
    for (const Layout& l : kLayout) layout(dw, l);
    dizionario(dw, 0, kManigliaRadice, {});  // the application's, at the handle named above
}

}  // namespace AggiunteDxf
