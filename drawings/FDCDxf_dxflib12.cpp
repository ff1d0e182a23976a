/*
 * Writes the version-12 form of the drawing as fixed DXF text. apri12 creates the file and writes,
 * in order, the fixed header, a layer table built from the layer list, the fixed tail tables and
 * the opening of the entity section; entity writers such as testo12 then append their records, and
 * chiudi12 ends the section and the file. Every piece goes through scrivi12, which turns each line
 * end into CR LF and writes the bytes to the open FileBinario, so scrivi12 and chiudi12 need the
 * file that a successful apri12 left open.
 */
#include <unistd.h>

#include <cmath>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/LayerOGL.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"

// The version-12 form: fixed text written by the writer itself, every real
// with six decimals, CR LF line ends as the Windows text-mode file had them.

namespace {

// Measure of a text without a canvas: w and p of the version-10 layout.
constexpr int kLarghezzaTestoFissa = 15;
constexpr int kAltezzaTestoFissa = 10;
// Used only for the cos and sin of the version-10 text layout; the TEXT record itself gets the
// angle in degrees.
constexpr double kRadiantiPerGrado = M_PI / 180.0;

// Header, viewport and line types.
constexpr const char* kIntestazione12 =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1006\n9\n$INSBASE\n10\n0.0\n20\n0.0\n30\n0.0\n9\n$"
    "EXTMIN\n10\n1.000000E+20\n20\n1.000000E+20\n9\n$EXTMAX\n10\n-1.000000E+20\n20\n-1.000000E+20\n9\n"
    "$LIMMIN\n10\n0.0\n20\n0.0\n "
    "9\n$LIMMAX\n10\n12.0\n20\n9.0\n9\n$ORTHOMODE\n70\n0\n9\n$REGENMODE\n70\n1\n9\n$FILLMODE\n70\n1\n9\n$"
    "QTEXTMODE\n70\n0\n9\n$MIRRTEXT\n70\n1\n9\n$DRAGMODE\n70\n2\n9\n"
    "$LTSCALE\n40\n15.0\n9\n$OSMODE\n70\n0\n9\n$ATTMODE\n70\n1\n9\n$TEXTSIZE\n40\n0.2\n9\n$TRACEWID\n40\n0."
    "05\n9\n$TEXTSTYLE\n7\nSTANDARD\n9\n$CLAYER\n8\n0\n9\n$CELTYPE\n6\nBYLAYER\n9\n$CECOLOR\n62\n256\n9\n$"
    "DIMSCALE\n40\n"
    "1.0\n9\n$DIMASZ\n40\n0.18\n9\n$DIMEXO\n "
    "40\n0.0625\n9\n$DIMDLI\n40\n0.38\n9\n$DIMRND\n40\n0.0\n9\n$DIMDLE\n40\n0.0\n9\n$DIMEXE\n40\n0.18\n9\n$"
    "DIMTP\n40\n0.0\n9\n$DIMTM\n40\n0.0\n9\n$DIMTXT\n40\n0.18\n9\n$DIMCEN\n40\n0.09\n"
    "9\n$DIMTSZ\n40\n0.0\n9\n$DIMTOL\n70\n0\n9\n$DIMLIM\n70\n0\n9\n$DIMTIH\n70\n1\n9\n$DIMTOH\n70\n1\n9\n$"
    "DIMSE1\n70\n0\n9\n$DIMSE2\n70\n0\n9\n$DIMTAD\n70\n0\n9\n$DIMZIN\n70\n0\n9\n$DIMBLK\n1\n\n9\n$"
    "DIMASO\n70\n1\n9\n$DIMSHO\n70\n"
    "0\n9\n$DIMPOST\n1\n\n9\n$DIMAPOST\n1\n\n9\n$DIMALT\n70\n0\n9\n$DIMALTD\n70\n2\n9\n$DIMALTF\n40\n25."
    "4\n9\n$DIMLFAC\n40\n1.0\n9\n$DIMTOFL\n70\n0\n9\n$DIMTVP\n40\n0.0\n9\n$DIMTIX\n70\n0\n9\n$"
    "DIMSOXD\n70\n0\n9\n$DIMSAH\n70\n0\n"
    "9\n$DIMBLK1\n1\n\n9\n$DIMBLK2\n1\n\n9\n$LUNITS\n70\n2\n9\n$LUPREC\n70\n4\n9\n$AXISMODE\n70\n0\n9\n$"
    "AXISUNIT\n10\n0.0\n20\n0.0\n9\n$SKETCHINC\n40\n0.1\n9\n$FILLETRAD\n40\n0.0\n9\n$AUNITS\n70\n0\n9\n$"
    "AUPREC\n70\n0\n9\n$MENU\n"
    "1\nacad\n9\n$ELEVATION\n40\n0.0\n9\n$THICKNESS\n40\n0.0\n9\n$LIMCHECK\n70\n0\n9\n$BLIPMODE\n70\n1\n9\n$"
    "CHAMFERA\n40\n0.0\n9\n$CHAMFERB\n40\n0.0\n9\n$SKPOLY\n70\n0\n9\n$TDCREATE\n40\n2451141.4490489583\n9\n$"
    "TDUPDATE\n40\n2451141.4490489583\n"
    "9\n$TDINDWG\n40\n0.0000000000\n9\n$TDUSRTIMER\n40\n0.0000000000\n9\n$USRTIMER\n70\n1\n9\n$"
    "ANGBASE\n50\n0.0\n9\n$ANGDIR\n70\n0\n9\n$PDMODE\n70\n0\n9\n$PDSIZE\n40\n0.0\n9\n$PLINEWID\n40\n0.0\n9\n$"
    "COORDS\n70\n 0\n9\n$SPLFRAME\n70\n0\n9\n"
    "$SPLINETYPE\n70\n6\n9\n$SPLINESEGS\n70\n8\n9\n$ATTDIA\n70\n0\n9\n$ATTREQ\n70\n1\n9\n$"
    "HANDLING\n70\n0\n9\n$HANDSEED\n5\n0\n9\n$SURFTAB1\n70\n6\n9\n$SURFTAB2\n70\n6\n9\n$SURFTYPE\n70\n6\n9\n$"
    "SURFU\n70\n6\n9\n$SURFV\n70\n6\n9\n$FLATLAND\n"
    "70\n0\n9\n$UCSNAME\n2\n\n9\n$UCSORG\n10\n0.0\n20\n0.0\n30\n0.0\n9\n$UCSXDIR\n10\n1.0\n20\n0.0\n30\n0."
    "0\n9\n$UCSYDIR\n10\n0.0\n20\n1.0\n30\n0.0\n9\n$USERI1\n70\n0\n9\n$USERI2\n70\n0\n9\n$USERI3\n70\n0\n9\n$"
    "USERI4\n70\n0\n9\n$USERI5\n70\n"
    "0\n9\n$USERR1\n40\n0.0\n9\n$USERR2\n40\n0.0\n9\n$USERR3\n40\n0.0\n9\n$USERR4\n40\n0.0\n9\n$"
    "USERR5\n40\n0.0\n9\n$"
    "WORLDVIEW\n70\n1\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nVPORT\n70\n2\n0\nVPORT\n2\n*"
    "ACTIVE\n70\n0\n10\n0.0\n20\n"
    "0.0\n11\n1.0\n21\n1.0\n12\n7.360658\n22\n5.331017\n13\n0.0\n23\n0.0\n14\n1.0\n24\n1.0\n15\n0.0\n25\n0."
    "0\n16\n0.0\n26\n0.0\n36\n1.0\n17\n0.0\n27\n0.0\n37\n0.0\n40\n10.662035\n41\n1.380723\n "
    "42\n50.0\n43\n0.0\n44\n0.0\n50\n0.0\n51\n0.0\n"
    "71\n0\n72\n100\n73\n1\n74\n1\n75\n0\n76\n0\n77\n0\n78\n0\n0\nENDTAB\n0\nTABLE\n2\nLTYPE\n70\n4\n0\nLTYPE"
    "\n2\nCONTINUOUS\n70\n64\n3\nSolid line\n72\n65\n73\n0\n40\n0.0\n0\nLTYPE\n2\nDASHED\n70\n64\n3\n__ __ "
    "__ __ __ __ __ __ __ __ __ __ __ __ __\n"
    "72\n65\n73\n2\n40\n0.50\n49\n0.25\n49\n-0.25\n0\nLTYPE\n2\nDOT\n70\n64\n3\n............................."
    "..................\n72\n65\n 73\n2\n40\n0.25\n49\n0.05\n49\n-0.20\n0\nLTYPE\n2\nDASHDOT\n70\n64\n3\n__ "
    ". __ . __ . __ . __ . __ . __ . __ . __ . __\n"
    "72\n65\n73\n4\n40\n1.0\n49\n0.5\n49\n-0.25\n49\n0.0\n49\n-0.25\n0\nENDTAB\n";

// Text style, the empty view, UCS and drawing-manager tables, the empty blocks section.
constexpr const char* kCoda12 =
    "0\nTABLE\n2\nSTYLE\n70\n1\n0\nSTYLE\n2\nSTANDARD\n70\n0\n40\n0.0\n41\n1.0\n50\n"
    "0.0\n71\n0\n42\n0."
    "2\n3\ntxt\n4\n\n0\nENDTAB\n0\nTABLE\n2\nVIEW\n70\n0\n0\nENDTAB\n0\nTABLE\n2\nUCS\n70\n0\n0\nENDTAB\n0\nT"
    "ABLE\n2\nDWGMGR\n70\n0\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n";

}  // namespace

// Each '\n' gets a '\r' in front of it and every other byte is copied unchanged, so "0\nEOF" is
// written as "0\r\nEOF".
void FDCDxf_dxflib::scrivi12(const std::string& testo) {
    std::string righe;
    // The extra quarter only sizes the buffer for the added '\r' bytes; a text with more line ends
    // than that just grows the string.
    righe.reserve(testo.size() + testo.size() / 4);
    for (char c : testo) {
        if (c == '\n') righe += '\r';
        righe += c;
    }
    file->scriviBytes(righe.data(), righe.size());
}

void FDCDxf_dxflib::apri12(const GestLayersOGL* layers) {
    file = std::make_unique<FileBinario>();
    // A work file and a file the user keeps open in different FileBinario modes. When opening
    // fails, the object is released before the one report, so no header or entity bytes are
    // written.
    if (!file->apriScrittura(percorso, fileDiLavoro ? ScritturaFile::DiLavoro : ScritturaFile::Durevole)) {
        file.reset();
        segnalaFallimento();
        return;
    }
    scrivi12(kIntestazione12);
    // One layer table with its real count: layer "0" and every layer of the
    // list that has a name (a figure of a layer without one is written on the
    // current layer).
    static constexpr const char* kLayer = "0\nLAYER\n2\n%s\n70\n%d\n62\n%d\n6\n%s\n";
    // Layer "0" is always the first entry, with colour 7 and CONTINUOUS, so the count starts at 1.
    std::string voci = formattaC(kLayer, "0", 0, 7, "CONTINUOUS");
    int numeroLayer = 1;
    // A null list leaves only layer "0". The walk follows each successivo link until it reaches
    // null.
    for (const ElemBase* e = layers ? layers->primo : nullptr; e; e = e->successivo) {
        const auto* l = static_cast<const LayerOGL*>(e);
        if (l->nome.empty()) continue;
        voci += formattaC(kLayer, layerEntita(l->nome.c_str()).c_str(), 0, l->coloreDxf,
                          LayerOGL::nomeTipoLinea(l->tipoLinea));
        ++numeroLayer;
    }
    // The table header carries the entry count, so the entries are gathered first and the count is
    // written in front of them. For example, a list with two named layers and one unnamed layer
    // gives 70 = 3.
    const std::string tabella = formattaC("0\nTABLE\n2\nLAYER\n70\n%d\n", numeroLayer) + voci + "0\nENDTAB\n";
    scrivi12(tabella);
    scrivi12(kCoda12);
    scrivi12("0\nSECTION\n2\nENTITIES\n");
    // Makes layer "0" the current layer for the entities that follow, which matches the $CLAYER
    // value of the fixed header.
    nomeLayer = std::string(1, '0');
}

bool FDCDxf_dxflib::chiudi12() {
    // "EOF" has no '\n' after it, so the file ends without a CR LF.
    scrivi12("0\nENDSEC\n0\nEOF");
    // The file object is released whether or not closing succeeded; only the result is kept.
    const bool ok = file->chiudi();
    file.reset();
    // The work folder's drawing not written whole: no older drawing stands for it.
    if (!ok && fileDiLavoro) ::unlink(percorso.c_str());
    return ok;
}

void FDCDxf_dxflib::testo12(double x, double y, const std::string& text, double angle, int giustificazione) {
    const double h = altezzaTesto;
    // From version 11 on, (x, y) is both the insertion point and the alignment point. Group 72
    // carries the horizontal justification and 73 = 2 centres the text vertically on that point.
    if (versione >= kVersioneTestoCentrato) {
        scrivi12(formattaC(
            "0\nTEXT\n8\n%s\n10\n%f\n20\n%f\n11\n%f\n21\n%f\n40\n%f\n50\n%f\n1\n%s\n73\n2\n72\n%d\n7\n"
            "STANDARD\n",
            nomeLayer.c_str(), x, y, x, y, h, angle, text.c_str(), giustificazione));
        return;
    }
    // Older versions know no centred text: the text is fitted between two
    // points around (x, y), its length estimated from the canvas font.
    int w = kLarghezzaTestoFissa;
    int p = kAltezzaTestoFissa;
    if (canvas && canvas->altezza("H") > 0) {
        w = canvas->larghezza(text);
        p = canvas->altezza("H");
    }
    // The angle is converted to radians for cos and sin, while group 50 below still gets it in
    // degrees.
    const double a = angle * kRadiantiPerGrado;
    // L is half the text length in drawing units: the width in pixels scaled by h / p. For
    // example, w = 15, p = 10 and h = 2 give L = 1.5. At angle 0 that puts the first point at (x −
    // 1.1, y − 1) and the second at (x + 1.9, y − 1): a baseline half a height below the centre,
    // moved 0.2 h along the text direction.
    const double L = w * h / p * 0.5;
    const double x1 = x - (L - 0.2 * h) * std::cos(a) + 0.5 * h * std::sin(a);
    const double y1 = y - (L - 0.2 * h) * std::sin(a) - 0.5 * h * std::cos(a);
    const double x2 = x + (L + 0.2 * h) * std::cos(a) + 0.5 * h * std::sin(a);
    const double y2 = y + (L + 0.2 * h) * std::sin(a) - 0.5 * h * std::cos(a);
    // Group 72 = 3 stretches the text to fit between the first and second points at height h.
    scrivi12(formattaC("0\nTEXT\n8\n%s\n10\n%f\n20\n%f\n11\n%f\n21\n%f\n40\n%f\n50\n%f\n1\n%s\n72\n3\n",
                       nomeLayer.c_str(), x1, y1, x2, y2, h, angle, text.c_str()));
}
