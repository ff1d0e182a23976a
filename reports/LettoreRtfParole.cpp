/*
 * Handles each control word the reader passes on, routed by the destination of the current group's
 * state. The first word of a group may open a destination. After a \* mark, an unknown first word
 * makes the whole group skipped. In the font and colour tables, words fill the entry being read;
 * in a picture, they fill `immagine`. Every other word goes to parolaTesto, which tries the table
 * words first and then the character and paragraph formatting words. Character formatting lives in
 * the top Stato of `pila`, while paragraph, tab, row and cell state live in reader fields that
 * chiudiParagrafo and chiudiTabella later consume.
 */
#include "reports/LettoreRtfInterno.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "reports/ScrittoreRtf.h"

// The control words of the RTF reader: destinations, picture properties,
// character and paragraph formatting, table rows and cells.

namespace {

// The character a control word names (dashes, bullet, quotes); 0 for any other word.
char32_t carattereNominato(std::string_view w) {
    // std::less<> lets the map be searched with a string_view without building a string.
    static const std::map<std::string, char32_t, std::less<>> nomi = {
        {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},   {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
    const auto it = nomi.find(w);
    return it == nomi.end() ? 0 : it->second;
}

}  // namespace

namespace LetturaRtf {

void Lettore::parolaControllo(std::string_view w, bool conParametro, int p) {
    if (pila.empty()) return;
    // The flag is read and cleared on every word, so only the very first word of a group can name
    // a destination.
    const bool primo = primaParolaGruppo;
    primaParolaGruppo = false;
    if (s().dest == Destinazione::Saltata) return;
    if (primo && destinazione(w, conParametro, p)) {
        ignorabile = false;
        return;
    }
    // When `ignorabile` is set and the first word is not a known destination, the group and
    // everything inside it are skipped.
    if (primo && ignorabile) {
        s().dest = Destinazione::Saltata;
        ignorabile = false;
        return;
    }
    ignorabile = false;
    if (s().dest == Destinazione::Saltata) return;
    if (s().dest == Destinazione::TabellaFont) {
        // Fills the font entry being read; a \f without a parameter leaves the number as it was.
        if (w == "f" && conParametro) fontInCorso.numero = p;
        if (w == "fcharset") fontInCorso.charset = p;
        return;
    }
    if (s().dest == Destinazione::TabellaColori) {
        // The colour is packed as 0xBBGGRR and each word replaces only its own byte; for example,
        // \red255\green128 gives 0x0080FF, and a value of 256 becomes 0 through the mask.
        if (w == "red") coloreInCorso = (coloreInCorso & ~0xFFu) | unsigned(p & 0xFF);
        if (w == "green") coloreInCorso = (coloreInCorso & ~0xFF00u) | (unsigned(p & 0xFF) << 8);
        if (w == "blue") coloreInCorso = (coloreInCorso & ~0xFF0000u) | (unsigned(p & 0xFF) << 16);
        return;
    }
    if (s().dest == Destinazione::Immagine) {
        parolaImmagine(w, p);
        return;
    }
    if (w != "u") saltaUnicode = 0;
    parolaTesto(w, conParametro, p);
}

// A destination named by the first word of a group; true when it was one.
bool Lettore::destinazione(std::string_view w, bool, int) {
    // Destinations whose content is not shown; the whole group is skipped.
    static const std::set<std::string, std::less<>> saltate = {
        "stylesheet", "info",      "listtable",   "listoverridetable", "rsidtbl", "generator",
        "xmlnstbl",   "pgdsctbl",  "themedata",   "colorschememapping", "latentstyles", "datastore",
        "fldinst",    "nonshppict", "objdata",    "revtbl",   "filetbl",  "mmathPr",
        "author",     "operator",  "title",       "creatim",  "revtim",   "printim",
        "pntext",    "listtext",    "bkmkstart", "bkmkend", "falt",
        "panose",     "shpinst",   "picprop",     "blipuid",  "template", "userprops"};
    if (w == "fonttbl") {
        s().dest = Destinazione::TabellaFont;
        return true;
    }
    if (w == "colortbl") {
        s().dest = Destinazione::TabellaColori;
        // Each colour entry starts from 0, and only the words present change it.
        coloreInCorso = 0;
        return true;
    }
    if (w == "pict") {
        s().dest = Destinazione::Immagine;
        immagine = {};
        // Records the stack depth at which the picture group sits.
        gruppoImmagine = int(pila.size());
        return true;
    }
    // The group keeps its destination, so the \pict inside it is read like any other.
    if (w == "shppict") return true;  // its picture is read
    if (saltate.count(w)) {
        s().dest = Destinazione::Saltata;
        return true;
    }
    return false;
}

void Lettore::parolaImmagine(std::string_view w, int p) {
    // Only the last format word counts; aggiungiImmagine shows only pngblip, jpegblip and
    // dibitmap, and counts the others as not shown.
    if (w == "pngblip" || w == "jpegblip" || w == "dibitmap" || w == "wbitmap" || w == "wmetafile" ||
        w == "emfblip" || w == "macpict" || w == "pmmetafile")
        immagine.tipo = std::string(w);
    else if (w == "picw")
        immagine.picw = p;
    else if (w == "pich")
        immagine.pich = p;
    else if (w == "picwgoal")
        immagine.goalw = p;
    else if (w == "pichgoal")
        immagine.goalh = p;
    else if (w == "bin" && p > 0) {
        // \bin N takes the next N raw bytes as they are, limited to what is left of the text;
        // `pos` moves past them so they are not read as RTF.
        const std::size_t n = std::min<std::size_t>(std::size_t(p), rtf.size() - pos);
        immagine.dati.insert(immagine.dati.end(), rtf.begin() + long(pos), rtf.begin() + long(pos + n));
        pos += n;
    }
}

void Lettore::parolaTesto(std::string_view w, bool conParametro, int p) {
    if (parolaTabella(w, p)) return;
    // A toggle is on with no parameter or a nonzero one: \b turns bold on, \b0 turns it off.
    const bool acceso = !conParametro || p != 0;
    auto bit = [&](unsigned b) { s().stile = acceso ? (s().stile | b) : (s().stile & ~b); };
    if (w == "par" || w == "page" || w == "sect") {
        chiudiParagrafo(true);
    } else if (w == "line") {
        testoUnicode('\n');
    } else if (w == "tab") {
        testoUnicode('\t');
    } else if (w == "u" && conParametro) {
        if (s().dest == Destinazione::Testo) testoUnicode(char32_t(p < 0 ? p + 65536 : p));
        // The next `uc` characters are the fallback for this one and are skipped.
        saltaUnicode = s().uc;
    } else if (w == "uc") {
        s().uc = std::max(0, p);
    } else if (w == "plain") {
        // Back to the defaults; a font of -1 means no font has been chosen in this group.
        s().font = -1;
        s().dimensione = kDimensionePredefinita;
        s().stile = 0;
        s().colore = 0;
    } else if (w == "f" && conParametro) {
        s().font = p;
    } else if (w == "deff") {
        fontPredefinito = p;
    } else if (w == "fs") {
        // Half-points; zero or a negative value gives the default of 24.
        s().dimensione = p > 0 ? p : kDimensionePredefinita;
    } else if (w == "cf") {
        s().colore = p;
    } else if (w == "b") {
        bit(StileCarattere::Grassetto);
    } else if (w == "i") {
        bit(StileCarattere::Corsivo);
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
        bit(StileCarattere::Sottolineato);
    } else if (w == "ulnone") {
        s().stile &= ~StileCarattere::Sottolineato;
    } else if (w == "strike" || w == "striked") {
        bit(StileCarattere::Barrato);
    } else if (const char32_t u = carattereNominato(w)) {
        testoUnicode(u);
    } else if (w == "pard") {
        // \pard resets alignment, tabs and leader, and leaves the table as well.
        allineamento = Allineamento::Sinistra;
        tab.clear();
        riempimento = 0;
        inTabella = false;
    } else if (w == "ql") {
        allineamento = Allineamento::Sinistra;
    } else if (w == "qc") {
        allineamento = Allineamento::Centro;
    } else if (w == "qr") {
        allineamento = Allineamento::Destra;
    } else if (w == "qj") {
        allineamento = Allineamento::Giustificato;
    } else if (w == "tldot") {
        riempimento = '.';
    } else if (w == "tlhyph") {
        riempimento = '-';
    } else if (w == "tlul" || w == "tlth") {
        riempimento = '_';
    } else if (w == "tx") {
        // The position is turned from twips to pixels, rounded to the nearest; a leader set before
        // the stop is used by it and then cleared.
        tab.push_back({(p + kTwipPerPixel / 2) / kTwipPerPixel, riempimento});
        riempimento = 0;
    }
}

// The words of table rows and cells, the most of a long report's words:
// looked at first; true when `w` is one.
bool Lettore::parolaTabella(std::string_view w, int p) {
    if (w == "intbl") {
        inTabella = true;
    } else if (w == "trowd") {
        // A new row definition; the cells read so far stay with the row.
        riga.def.clear();
        riga.gap = 0;
        riga.allineamento = 0;
        defInCorso = {};
    } else if (w == "trgaph") {
        // A negative gap is read as 0.
        riga.gap = std::max(0, p);
    } else if (w == "trqc") {
        // Row alignment: 0 left, 1 centred, 2 right.
        riga.allineamento = 1;
    } else if (w == "trqr") {
        riga.allineamento = 2;
    } else if (w == "clvmgf") {
        defInCorso.unisciInizio = true;
    } else if (w == "clvmrg") {
        defInCorso.unisciSegue = true;
    } else if (w == "clcbpat") {
        defInCorso.sfondo = p;
    } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
        // Index into `lati` (0 top, 1 left, 2 bottom, 3 right); the \brdr words that follow apply
        // to this side until \cellx.
        latoBordo = w == "clbrdrt" ? 0 : w == "clbrdrl" ? 1 : w == "clbrdrb" ? 2 : 3;
        defInCorso.lati[latoBordo].presente = true;
    } else if (w == "brdrnone" || w == "brdrnil") {
        if (latoBordo >= 0) defInCorso.lati[latoBordo].presente = false;
    } else if (w == "brdrw") {
        if (latoBordo >= 0) defInCorso.lati[latoBordo].spessore = p;
    } else if (w == "brdrcf") {
        if (latoBordo >= 0) defInCorso.lati[latoBordo].colore = p;
    } else if (w == "cellx") {
        // \cellx closes a cell definition with its right edge; the definitions line up in order
        // with the row's cells.
        defInCorso.bordo = p;
        riga.def.push_back(defInCorso);
        defInCorso = {};
        latoBordo = -1;
    } else if (w == "cell" || w == "nestcell") {
        // A nested cell is flattened into a tab inside the outer cell's text.
        if (w == "nestcell") {
            testoUnicode('\t');
            return true;
        }
        chiudiParagrafo(true);
        riga.celle.push_back(std::move(cella));
        cella = {};
    } else if (w == "row") {
        // A last cell with text but no \cell of its own is still kept in the row.
        if (!cella.paragrafi.empty()) {
            riga.celle.push_back(std::move(cella));
            cella = {};
        }
        // A row with no cells is dropped; the next row starts empty and outside the table.
        if (!riga.celle.empty()) righe.push_back(std::move(riga));
        riga = {};
        inTabella = false;
    } else {
        return false;
    }
    return true;
}

}  // namespace LetturaRtf
