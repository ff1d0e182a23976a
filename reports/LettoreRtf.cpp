/*
 * Scans an RTF text one byte at a time, keeping a stack of group states where each '{' copies the
 * enclosing state and each '}' pops it. Control words go to parolaControllo, and characters go to
 * carattereByte, which routes them by the state's destination: document text, font table, colour
 * table, picture hex or nothing. Text gathers in runs of one text style each, found in or added to
 * the document's style sheet through a one-entry cache. At the end the open cell, paragraph and
 * table are closed, so a truncated text keeps what was read.
 */
#include "reports/LettoreRtf.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "reports/LettoreRtfInterno.h"
#include "reports/ScrittoreRtf.h"

// The RTF reader: the tokens of the text, its groups and its characters;
// the control words, the paragraphs and tables and the pictures are read
// in the files beside this one.

namespace LetturaRtf {

EsitoLetturaRtf Lettore::leggi() {
    std::size_t i = 0;
    while (i < rtf.size() && std::isspace(static_cast<unsigned char>(rtf[i]))) ++i;
    // Leading white space is skipped; a text that does not open with "{\rtf" returns with rtf
    // still unset.
    if (rtf.compare(i, 5, "{\\rtf") != 0) return esito;
    esito.rtf = true;
    bool chiuso = false, danneggiato = false;
    for (pos = i; pos < rtf.size() && !chiuso && !danneggiato;) {
        const unsigned char c = static_cast<unsigned char>(rtf[pos]);
        if (c == '{') {
            ++pos;
            // Nesting deeper than kProfonditaMassima counts as damage and stops reading.
            if (pila.size() >= kProfonditaMassima) {
                danneggiato = true;
                break;
            }
            // The outermost group starts from a default Stato; every inner one inherits its
            // parent's state.
            Stato s = pila.empty() ? Stato{} : pila.back();
            pila.push_back(s);
            ignorabile = false;
            primaParolaGruppo = true;
        } else if (c == '}') {
            ++pos;
            chiudiGruppo();
            // Closing the outermost group ends reading; bytes after it are ignored.
            if (pila.empty()) chiuso = true;
        } else if (c == '\\') {
            ++pos;
            leggiControllo();
        } else if (c == '\r' || c == '\n') {
            ++pos;
        } else {
            ++pos;
            // Bytes outside every group are dropped.
            if (pila.empty()) continue;
            if (c == '\t') {
                testoByte('\t');
            } else {
                carattereByte(c);
            }
        }
    }
    // Whatever was read stays in the document.
    if (inTabella) {
        if (!run.empty()) cella.paragrafi.push_back({paragrafoCorrente(), std::move(run)});
        run.clear();
        if (!cella.paragrafi.empty()) riga.celle.push_back(std::move(cella));
        inTabella = false;
    }
    chiudiParagrafo(false);
    chiudiTabella();
    if (separatoreInAttesa) aggiungiParagrafo({}, paragrafoCorrente());
    // Set only when the outer group closed and nothing was damaged.
    esito.letto = chiuso && !danneggiato;
    return esito;
}

void Lettore::leggiControllo() {
    if (pos >= rtf.size()) return;
    const unsigned char c = static_cast<unsigned char>(rtf[pos]);
    if (std::isalpha(c)) {
        const std::size_t inizio = pos;
        while (pos < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[pos]))) ++pos;
        // A control word is letters, then an optional signed number, then one optional space that
        // belongs to it: "\fs-24 " gives fs with -24. The lookup sees at most
        // kLettereParolaMassime letters, and digits past kCifreParametroMassime are consumed but
        // ignored.
        const std::string_view parola(rtf.data() + inizio, std::min<std::size_t>(pos - inizio, kLettereParolaMassime));
        bool conParametro = false, negativo = false;
        long long parametro = 0;
        if (pos < rtf.size() && rtf[pos] == '-' && pos + 1 < rtf.size() &&
            std::isdigit(static_cast<unsigned char>(rtf[pos + 1]))) {
            negativo = true;
            ++pos;
        }
        int cifre = 0;
        while (pos < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[pos]))) {
            if (cifre++ < kCifreParametroMassime) parametro = parametro * 10 + (rtf[pos] - '0');
            conParametro = true;
            ++pos;
        }
        if (pos < rtf.size() && rtf[pos] == ' ') ++pos;
        if (negativo) parametro = -parametro;
        // The value is clamped to the int range before the conversion.
        parametro = std::clamp<long long>(parametro, -2147483647LL, 2147483647LL);
        parolaControllo(parola, conParametro, int(parametro));
        return;
    }
    ++pos;
    if (pila.empty()) return;
    switch (c) {
        case '\'': {
            int v = 0, n = 0;
            // \'hh takes up to two hex digits, so "\'e9" gives the byte 0xE9; with no digit
            // nothing is added.
            while (n < 2 && pos < rtf.size() && std::isxdigit(static_cast<unsigned char>(rtf[pos]))) {
                const char h = char(std::tolower(static_cast<unsigned char>(rtf[pos++])));
                v = v * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : h - 'a' + 10);
                ++n;
            }
            if (n > 0) carattereByte(static_cast<unsigned char>(v));
            return;
        }
        case '\\':
        case '{':
        case '}':
            carattereByte(c);
            return;
        case '~':
            carattereByte(0xA0);
            return;
        case '_':
            carattereByte('-');
            return;
        case '*':
            // Marks the group's next control word as ignorable; the flag is cleared when a group
            // opens or closes.
            ignorabile = true;
            return;
        case '\r':
        case '\n':
            // A backslash before a line break counts as \par.
            parolaControllo("par", false, 0);
            return;
        default:
            if (saltaUnicode > 0) --saltaUnicode;
            return;  // \- \: \| and the rest carry no text
    }
}

void Lettore::carattereByte(unsigned char c) {
    if (pila.empty()) return;
    // Each byte, in any destination, uses up one pending fallback character.
    if (saltaUnicode > 0) {
        --saltaUnicode;
        return;
    }
    switch (s().dest) {
        case Destinazione::Testo:
            testoByte(c);
            return;
        case Destinazione::TabellaFont:
            if (c == ';') {
                // At ';' the entry's leading spaces are trimmed and it is stored under its number,
                // replacing an earlier one; the style cache is reset because a font may now map
                // differently.
                fontInCorso.nome.erase(0, fontInCorso.nome.find_first_not_of(' '));
                font[fontInCorso.numero] = fontInCorso;
                chiaveUltimoStile.reset();
                fontInCorso.nome.clear();
            } else {
                fontInCorso.nome += char(c);
            }
            return;
        case Destinazione::TabellaColori:
            if (c == ';') {
                // Each ';' appends the colour gathered so far, so colour 0 is whatever comes
                // before the first ';'.
                colori.push_back(coloreInCorso);
                chiaveUltimoStile.reset();
                coloreInCorso = {};
            }
            return;
        case Destinazione::Immagine:
            // Pairs of hex digits make one byte, high nibble first; nibble -1 means no digit is
            // pending, and bytes that are not hex are ignored.
            if (std::isxdigit(c)) {
                const int v = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
                if (immagine.nibble < 0) {
                    immagine.nibble = v;
                } else {
                    immagine.dati.push_back(std::uint8_t(immagine.nibble * 16 + v));
                    immagine.nibble = -1;
                }
            }
            return;
        case Destinazione::Saltata:
            return;
    }
}

// A byte of text in the current font.
void Lettore::testoByte(unsigned char c) {
    aggiungiCarattere(c, simboloCorrente());
}

bool Lettore::simboloCorrente() {
    // A negative font in the state means the default font; true only when that font is in the
    // table and fontSimbolo accepts it.
    const auto it = font.find(s().font >= 0 ? s().font : fontPredefinito);
    return it != font.end() && fontSimbolo(it->second.nome, it->second.charset);
}

// A Unicode character of the text.
void Lettore::testoUnicode(char32_t u) {
    // Tab and line feed pass through as they are; any other character is mapped to Windows-1252,
    // and each replacement is counted.
    if (u == '\t' || u == '\n') {
        aggiungiCarattere(static_cast<unsigned char>(u), simboloCorrente());
        return;
    }
    const CarattereDocumento c = carattereDocumento(u, simboloCorrente());
    if (c.sostituito) ++esito.caratteriSostituiti;
    aggiungiCarattere(c.byte, c.simbolo);
}

// The text style of the current state; in the Symbol font when asked.
int Lettore::stileCorrente(bool simbolo) {
    // Asked at every character: the same state, the same style.
    const int numeroFont = s().font >= 0 ? s().font : fontPredefinito;
    const ChiaveStile chiave{numeroFont, s().dimensione, s().stile, s().colore, simbolo};
    // Font-table and colour-table entries reset this cache, since the same key could then give
    // another style.
    if (chiaveUltimoStile == chiave) return ultimoStile;
    chiaveUltimoStile = chiave;
    StileTesto t;
    const auto it = font.find(numeroFont);
    t.font = it != font.end() && !it->second.nome.empty() ? it->second.nome : kFontPredefinito;
    // Symbol characters are forced into the Symbol font, and other characters out of any symbol
    // font.
    if (simbolo && !fontSimbolo(t.font, it != font.end() ? it->second.charset : 0)) t.font = "Symbol";
    if (!simbolo && fontSimbolo(t.font, it != font.end() ? it->second.charset : 0))
        t.font = kFontPredefinito;
    // RTF sizes are half-points, rounded up: \fs24 gives 12, \fs25 gives 13, and the least is 1.
    t.dimensione = std::max(1, (s().dimensione + 1) / 2);
    t.stile = s().stile;
    // Colour 0 and indices outside the table leave the style's default colour.
    if (s().colore > 0 && s().colore < int(colori.size())) t.colore = colori[std::size_t(s().colore)];
    // The previous style is tried again before the linear search of the style sheet.
    if (ultimoStile >= 0 && ultimoStile < int(doc.stiliTesto.size()) && doc.stiliTesto[std::size_t(ultimoStile)] == t)
        return ultimoStile;
    return ultimoStile = trovaOAggiungiStile(doc.stiliTesto, t);
}

void Lettore::aggiungiCarattere(unsigned char c, bool simbolo) {
    if (s().dest != Destinazione::Testo) return;
    // Control bytes other than tab and line feed are dropped; a character of the same style as the
    // last run joins that run.
    if (c < 0x20 && c != '\t' && c != '\n') return;
    const int stile = stileCorrente(simbolo);
    if (!run.empty() && run.back().stile == stile)
        run.back().testo += char(c);
    else
        run.push_back({stile, std::string(1, char(c))});
}

void Lettore::chiudiGruppo() {
    if (pila.empty()) return;
    const Stato chiuso = pila.back();
    // Closing the group that opened the picture pops it first, so the picture is added under the
    // enclosing state.
    if (chiuso.dest == Destinazione::Immagine && int(pila.size()) == gruppoImmagine) {
        gruppoImmagine = -1;
        pila.pop_back();
        if (!pila.empty()) aggiungiImmagine();
        saltaUnicode = 0;
        return;
    }
    // The parent must also be the font table, so that only an entry inside the table is taken.
    if (chiuso.dest == Destinazione::TabellaFont && !fontInCorso.nome.empty() && pila.size() > 1 &&
        pila[pila.size() - 2].dest == Destinazione::TabellaFont) {
        // A font entry in a group of its own without its closing ';'.
        font[fontInCorso.numero] = fontInCorso;
        chiaveUltimoStile.reset();
        fontInCorso.nome.clear();
    }
    pila.pop_back();
    saltaUnicode = 0;
    ignorabile = false;
}

}  // namespace LetturaRtf


// An equal style reuses its index, so these calls never add a duplicate.
int trovaOAggiungiStile(std::vector<StileTesto>& stili, const StileTesto& stile) {
    for (std::size_t i = 0; i < stili.size(); ++i)
        if (stili[i] == stile) return int(i);
    stili.push_back(stile);
    return int(stili.size()) - 1;
}

// Only alignment and tab stops are compared; on a match the other fields are those of the stored
// style.
int trovaOAggiungiParagrafo(std::vector<StileParagrafo>& stili, const StileParagrafo& stile) {
    for (std::size_t i = 0; i < stili.size(); ++i)
        if (stili[i].allineamento == stile.allineamento && stili[i].tabulazioni == stile.tabulazioni)
            return int(i);
    stili.push_back(stile);
    return int(stili.size()) - 1;
}

EsitoLetturaRtf leggiRtf(const std::string& rtf, DocumentoRtf& documento) {
    // Each call reads with a fresh Lettore straight into documento.
    return LetturaRtf::Lettore(rtf, documento).leggi();
}
