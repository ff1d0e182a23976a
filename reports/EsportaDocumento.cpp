/*
 * Turns the report document into plain text or an HTML page, and reads text files back into it.
 * Text export walks the document's paragraph list, joins the runs and table cells, and converts
 * line ends to CR LF at the end. The Unicode save re-encodes that UTF-8 string as UTF-16
 * little-endian. HTML export goes through ScrittoreHtml, which builds the page in one string and
 * collects the pictures that salvaHtmlDocumento writes beside it. Reading detects the encoding,
 * decodes it to code points and maps each one back to a Windows-1252 byte and a style.
 */
#include "reports/EsportaDocumento.h"

#include <algorithm>
#include <cstdio>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/UtilFile.h"
#include "reports/LettoreRtf.h"

namespace {

constexpr const char* kFineRiga = "\r\n";

// True only for a style index inside the sheet whose font name, compared without case, is symbol;
// an out-of-range index, negative included, counts as not Symbol.
bool stileSimbolo(const DocumentoRtf& d, int stile) {
    if (stile < 0 || stile >= int(d.stiliTesto.size())) return false;
    std::string f = d.stiliTesto[std::size_t(stile)].font;
    std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return f == "symbol";
}

// Below 0x80 gives one byte, below 0x800 two, otherwise three. For 0x3B1: 0xC0|(0x3B1>>6) is 0xCE
// and 0x80|(0x3B1&0x3F) is 0xB1.
void aggiungiUtf8(std::string& out, char32_t cp) {
    // One character through the program's single conversion table.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The runs' text: Windows-1252 bytes, or UTF-8 with the Greek letters.
std::string testoRun(const DocumentoRtf& d, const std::vector<RunTesto>& testi, bool unicode) {
    std::string t;
    for (const auto& r : testi) {
        // In Unicode mode each byte goes through codicePuntoDocumento, told whether the run's
        // style is Symbol, so the same byte can give different characters in Symbol and plain
        // runs.
        if (!unicode) {
            t += r.testo;
            continue;
        }
        const bool simbolo = stileSimbolo(d, r.stile);
        for (unsigned char c : r.testo) aggiungiUtf8(t, codicePuntoDocumento(c, simbolo));
    }
    return t;
}

// Only LF becomes CR LF; every other byte, CR included, is copied unchanged.
std::string conFineRigaWindows(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '\n')
            o += kFineRiga;
        else
            o += c;
    }
    return o;
}

// UTF-8 to its code points (a malformed byte stands for itself).
std::u32string codiciUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the count of continuation bytes the lead announces: 110xxxxx gives 1, 1110xxxx 2,
        // 11110xxx 3, and a continuation byte or 0xF8 and above gives -1.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A bad lead or a sequence cut off by the end of the string is kept as its own code point,
        // so decoding never fails.
        if (n < 0 || i + std::size_t(n) >= s.size() + (n == 0 ? 1 : 0)) {
            out += char32_t(c);
            ++i;
            continue;
        }
        // The lead keeps its payload bits, 0x3F >> n (0x1F, 0x0F, 0x07), and each continuation
        // adds six bits: CE B1 gives (0x0E << 6) | 0x31 = 0x3B1.
        char32_t cp = n == 0 ? c : c & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            const unsigned char x = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = ok && (x & 0xC0) == 0x80;
            cp = (cp << 6) | (x & 0x3F);
        }
        // If a continuation byte lacks the 10 prefix, only the lead is emitted and the next byte
        // is judged on its own.
        if (!ok) {
            out += char32_t(c);
            ++i;
            continue;
        }
        out += cp;
        i += std::size_t(n) + 1;
    }
    return out;
}

bool scriviFile(const std::string& percorso, const std::string& dati) {
    FileBinario f;
    if (!f.apriScrittura(percorso)) return false;
    f.scriviBytes(dati.data(), dati.size());
    // The result is the close's, so a failed open or a failed close both give false.
    return f.chiudi();
}

// With spaziDuri (pages without CSS), a tab becomes four &nbsp; and a space becomes &nbsp; at the
// start or after another space. So "a  b" gives "a &nbsp;b", and runs of spaces survive HTML
// whitespace collapsing.
std::string escapeHtml(const std::string& utf8, bool spaziDuri) {
    std::string o;
    char prima = 0;
    for (char c : utf8) {
        switch (c) {
            case '&':
                o += "&amp;";
                break;
            case '<':
                o += "&lt;";
                break;
            case '>':
                o += "&gt;";
                break;
            case '"':
                o += "&quot;";
                break;
            case '\n':
                o += "<br>";
                break;
            case '\t':
                o += spaziDuri ? "&nbsp;&nbsp;&nbsp;&nbsp;" : "\t";
                break;
            case ' ':
                o += spaziDuri && (prima == ' ' || prima == 0) ? "&nbsp;" : " ";
                break;
            default:
                o += c;
        }
        prima = c;
    }
    return o;
}

// Colore keeps red in its low byte, so 0x0000FF gives "#ff0000"; the buffer holds the seven
// characters and the terminator.
std::string coloreHtml(Colore c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                  unsigned((c >> 16) & 0xFF));
    return b;
}

const char* allineamentoHtml(Allineamento a) {
    switch (a) {
        case Allineamento::Centro:
            return "center";
        case Allineamento::Destra:
            return "right";
        case Allineamento::Giustificato:
            return "justify";
        default:
            return "left";
    }
}

// Builds one page per scrivi call, which moves the built text and picture list out; prefisso names
// the picture files and css picks the style-sheet form over font tags.
class ScrittoreHtml {
  public:
    ScrittoreHtml(const DocumentoRtf& d, const std::string& p, bool c) : doc(d), prefisso(p), css(c) {}

    PaginaHtml scrivi(const std::string& titolo) {
        out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + escapeHtml(titolo, false) +
              "</title>\n";
        if (css) {
            // Each text style becomes class tN, N being its sheet index, which the runs name
            // later. Pre-wrap on p and td keeps spaces, so CSS runs need no &nbsp;.
            out += "<style type=\"text/css\">\np, td { margin: 0; white-space: pre-wrap; }\n"
                   "table { border-collapse: collapse; }\n";
            for (std::size_t i = 0; i < doc.stiliTesto.size(); ++i) {
                const StileTesto& s = doc.stiliTesto[i];
                out += ".t" + std::to_string(i) + " { ";
                // Symbol styles get no font-family because their text is written as Unicode
                // characters.
                if (!stileSimbolo(doc, int(i))) out += "font-family: '" + utf8DaCp1252(s.font) + "'; ";
                out += "font-size: " + std::to_string(s.dimensione) + "pt; color: " + coloreHtml(s.colore) + ";";
                if (s.stile & StileCarattere::Grassetto) out += " font-weight: bold;";
                if (s.stile & StileCarattere::Corsivo) out += " font-style: italic;";
                if (s.stile & (StileCarattere::Sottolineato | StileCarattere::Barrato))
                    out += std::string(" text-decoration:") +
                           (s.stile & StileCarattere::Sottolineato ? " underline" : "") +
                           (s.stile & StileCarattere::Barrato ? " line-through" : "") + ";";
                out += " }\n";
            }
            out += "</style>\n";
        }
        out += "</head>\n<body>\n";
        for (const auto& p : doc.elencoParagrafi()) paragrafo(p);
        out += "</body>\n</html>\n";
        return {std::move(out), std::move(immagini)};
    }

  private:
    Allineamento allineamento(int p) const {
        return p >= 0 && p < int(doc.stiliParagrafo.size()) ? doc.stiliParagrafo[std::size_t(p)].allineamento
                                                              : Allineamento::Sinistra;
    }

    void run(const std::vector<RunTesto>& testi) {
        for (const auto& r : testi) {
            // Each run is converted and escaped on its own, so a leading space of each run is
            // judged fresh by escapeHtml.
            const std::string t = escapeHtml(testoRun(doc, {r}, true), !css);
            if (css) {
                out += "<span class=\"t" + std::to_string(r.stile) + "\">" + t + "</span>";
                continue;
            }
            if (r.stile < 0 || r.stile >= int(doc.stiliTesto.size())) {
                out += t;
                continue;
            }
            const StileTesto& s = doc.stiliTesto[std::size_t(r.stile)];
            std::string apri = "<font";
            if (!stileSimbolo(doc, r.stile)) apri += " face=\"" + escapeHtml(utf8DaCp1252(s.font), false) + "\"";
            apri += " color=\"" + coloreHtml(s.colore) + "\" style=\"font-size: " + std::to_string(s.dimensione) +
                    "pt\">";
            std::string chiudi = "</font>";
            // The closing tags are built in reverse, so bold and italic give <font
            // ...><b><i>text</i></b></font>.
            if (s.stile & StileCarattere::Grassetto) apri += "<b>", chiudi = "</b>" + chiudi;
            if (s.stile & StileCarattere::Corsivo) apri += "<i>", chiudi = "</i>" + chiudi;
            if (s.stile & StileCarattere::Sottolineato) apri += "<u>", chiudi = "</u>" + chiudi;
            if (s.stile & StileCarattere::Barrato) apri += "<s>", chiudi = "</s>" + chiudi;
            out += apri + t + chiudi;
        }
    }

    void testo(int par, const std::vector<RunTesto>& testi) {
        out += std::string("<p align=\"") + allineamentoHtml(allineamento(par)) + "\">";
        run(testi);
        // An empty paragraph gets &nbsp; so the browser keeps its blank line.
        if (testi.empty() || testoRun(doc, testi, false).empty()) out += "&nbsp;";
        out += "</p>\n";
    }

    void paragrafo(const ParagrafoDoc& p) {
        switch (p.tipo) {
            case ParagrafoDoc::Tipo::Testo:
                testo(p.paragrafo, p.testi);
                return;
            case ParagrafoDoc::Tipo::Immagine: {
                // Pictures are numbered from 1 in document order: with prefix "img" the first is
                // img1.jpg or img1.png by its jpeg flag, linked by bare name.
                const std::string nome =
                    prefisso + std::to_string(immagini.size() + 1) + (p.immagine->jpeg ? ".jpg" : ".png");
                immagini.emplace_back(nome, p.immagine->png);
                out += std::string("<p align=\"") + allineamentoHtml(allineamento(p.paragrafo)) + "\"><img src=\"" +
                       escapeHtml(nome, false) + "\" width=\"" + std::to_string(p.immagine->larghezza) +
                       "\" height=\"" + std::to_string(p.immagine->altezza) + "\" alt=\"\"></p>\n";
                return;
            }
            case ParagrafoDoc::Tipo::Tabella:
                tabella(*p.tabella);
                return;
        }
    }

    void tabella(const TabellaRtf& t) {
        // 1 centres the table and 2 puts it right; any other value means left.
        const char* posto = t.paragrafo == 1 ? "center" : t.paragrafo == 2 ? "right" : "left";
        out += std::string("<table align=\"") + posto + "\" border=\"" +
               (t.stileBordo == StileBordo::Nessuno ? "0" : "1") + "\" cellspacing=\"0\" cellpadding=\"" +
               std::to_string(t.margineCelle) + "\"";
        // A negative width is a percentage capped at 100 (-80 gives 80%, -150 gives 100%); zero
        // means full width and a positive value is written as is.
        if (t.larghezzaMigliore < 0) out += " width=\"" + std::to_string(std::min(-t.larghezzaMigliore, 100)) + "%\"";
        if (t.larghezzaMigliore == 0) out += " width=\"100%\"";
        if (t.larghezzaMigliore > 0) out += " width=\"" + std::to_string(t.larghezzaMigliore) + "\"";
        out += ">\n";
        for (int r = 0; r < t.numRighe(); ++r) {
            out += "<tr>";
            for (int c = 0; c < t.numColonne(); ++c) {
                const CellaRtf& x = t.cella(r, c);
                // A cell covered by a merge gets no td; the merging cell's colspan or rowspan
                // fills its place.
                if (x.coperta) continue;
                out += "<td";
                if (x.colonneUnite > 1) out += " colspan=\"" + std::to_string(x.colonneUnite) + "\"";
                if (x.righeUnite > 1) out += " rowspan=\"" + std::to_string(x.righeUnite) + "\"";
                // A cell without its own background takes the table's; with neither, no bgcolor is
                // written.
                const auto sfondo = x.sfondo ? x.sfondo : t.sfondo;
                if (sfondo) out += " bgcolor=\"" + coloreHtml(*sfondo) + "\"";
                out += ">";
                for (const auto& p : x.paragrafi) testo(p.paragrafo, p.testi);
                out += "</td>";
            }
            out += "</tr>\n";
        }
        out += "</table>\n";
    }

    const DocumentoRtf& doc;
    std::string prefisso;
    bool css;
    std::string out;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> immagini;
};

}  // namespace

std::string testoDocumento(const DocumentoRtf& documento, bool unicode) {
    std::string t;
    for (const auto& p : documento.elencoParagrafi()) {
        switch (p.tipo) {
            case ParagrafoDoc::Tipo::Testo:
                t += testoRun(documento, p.testi, unicode) + "\n";
                break;
            case ParagrafoDoc::Tipo::Immagine:
                break;
            case ParagrafoDoc::Tipo::Tabella: {
                const TabellaRtf& tab = *p.tabella;
                for (int r = 0; r < tab.numRighe(); ++r) {
                    std::string riga;
                    for (int c = 0; c < tab.numColonne(); ++c) {
                        // The tab goes in before the covered check, so covered cells keep their
                        // column: a, covered, c gives "a\t\tc". A cell's paragraphs are joined by
                        // single spaces.
                        if (c > 0) riga += '\t';
                        const CellaRtf& x = tab.cella(r, c);
                        if (x.coperta) continue;
                        for (std::size_t k = 0; k < x.paragrafi.size(); ++k)
                            riga += (k > 0 ? " " : "") + testoRun(documento, x.paragrafi[k].testi, unicode);
                    }
                    t += riga + "\n";
                }
                break;
            }
        }
    }
    return conFineRigaWindows(t);
}

bool salvaTestoDocumento(const DocumentoRtf& documento, const std::string& percorso, bool unicode) {
    const std::string t = testoDocumento(documento, unicode);
    if (!unicode) return scriviFile(percorso, t);
    // testoDocumento returns UTF-8 here; it is decoded and written as UTF-16 little-endian after
    // the FF FE mark.
    std::string u16 = "\xFF\xFE";
    for (char32_t cp : codiciUtf8(t)) {
        // Code points above 0xFFFF become a surrogate pair: 0x1F600 minus 0x10000 is 0xF600,
        // giving 0xD83D and 0xDE00, each written low byte first.
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            const char32_t alto = 0xD800 + (cp >> 10), basso = 0xDC00 + (cp & 0x3FF);
            u16 += char(alto & 0xFF), u16 += char(alto >> 8), u16 += char(basso & 0xFF), u16 += char(basso >> 8);
            continue;
        }
        u16 += char(cp & 0xFF);
        u16 += char(cp >> 8);
    }
    return scriviFile(percorso, u16);
}

PaginaHtml documentoHtml(const DocumentoRtf& documento, const std::string& titolo, const std::string& prefisso,
                         bool conCss) {
    return ScrittoreHtml(documento, prefisso, conCss).scrivi(titolo);
}

bool salvaHtmlDocumento(const DocumentoRtf& documento, const std::string& percorso, const std::string& titolo,
                        const std::string& prefisso, bool conCss) {
    const PaginaHtml p = documentoHtml(documento, titolo, prefisso, conCss);
    const std::string cartella = cartellaFile(percorso);
    bool ok = scriviFile(percorso, p.html);
    for (const auto& [nome, dati] : p.immagini)
        ok = scriviFile(cartella + nome, std::string(dati.begin(), dati.end())) && ok;
    return ok;
}

namespace {

// UTF-16 by its mark, or little-endian text with a zero in most odd bytes.
bool testoUtf16(const std::string& dati) {
    if (dati.size() >= 2 && ((dati[0] == '\xFF' && dati[1] == '\xFE') || (dati[0] == '\xFE' && dati[1] == '\xFF')))
        return true;
    if (dati.size() < 2 || dati.size() % 2 != 0) return false;
    // Without a mark, only text of even length qualifies, and at least three quarters of its odd
    // bytes must be zero: 8 bytes make 4 pairs and need 3 zeros.
    std::size_t zeri = 0, coppie = dati.size() / 2;
    for (std::size_t i = 1; i < dati.size(); i += 2) zeri += dati[i] == 0 ? 1 : 0;
    return zeri * 4 >= coppie * 3;
}

// Well-formed UTF-8 holding at least one character beyond ASCII.
bool testoUtf8(const std::string& dati) {
    bool oltreAscii = false;
    for (std::size_t i = 0; i < dati.size();) {
        const unsigned char c = static_cast<unsigned char>(dati[i]);
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Any bad lead, or any missing or malformed continuation, rejects the whole text; pure
        // ASCII falls through to false.
        if (n < 0 || i + std::size_t(n) >= dati.size() + (n == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(dati[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
        oltreAscii = oltreAscii || n > 0;
        i += std::size_t(n) + 1;
    }
    return oltreAscii;
}

}  // namespace

bool testoUnicode(const std::string& dati) {
    // The UTF-8 mark is checked here because testoUtf16 looks only for the UTF-16 marks.
    if (dati.size() >= 3 && dati.compare(0, 3, "\xEF\xBB\xBF") == 0) return true;
    return testoUtf16(dati) || testoUtf8(dati);
}

int leggiTestoDocumento(const std::string& dati, bool unicode, DocumentoRtf& documento, int stile, int paragrafo) {
    std::u32string cp;
    // Unicode mode strips a UTF-8 mark and decodes UTF-8. Unmarked text that does not look like
    // UTF-16 but is well-formed UTF-8 with non-ASCII is also decoded as UTF-8; anything else is
    // read as UTF-16.
    if (!unicode) {
        for (unsigned char c : dati) cp += codicePuntoCp1252(c);
    } else if (dati.size() >= 3 && dati.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        cp = codiciUtf8(dati.substr(3));
    } else if (!testoUtf16(dati) && testoUtf8(dati)) {
        cp = codiciUtf8(dati);
    } else {
        // FE FF means big-endian; FF FE or no mark means little-endian. The mark is skipped, and a
        // final odd byte is left out by the loop bound.
        const bool grande = dati.size() >= 2 && dati[0] == '\xFE' && dati[1] == '\xFF';
        const std::size_t inizio = dati.size() >= 2 && (grande || (dati[0] == '\xFF' && dati[1] == '\xFE')) ? 2 : 0;
        for (std::size_t i = inizio; i + 1 < dati.size(); i += 2) {
            const unsigned a = static_cast<unsigned char>(dati[i]), b = static_cast<unsigned char>(dati[i + 1]);
            char32_t u = grande ? (a << 8 | b) : (b << 8 | a);
            // A high surrogate followed by a low one joins into one code point: D83D then DE00
            // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate without its partner
            // stays a single unit.
            if (u >= 0xD800 && u <= 0xDBFF && i + 3 < dati.size()) {
                const unsigned c = static_cast<unsigned char>(dati[i + 2]), d = static_cast<unsigned char>(dati[i + 3]);
                const char32_t basso = grande ? (c << 8 | d) : (d << 8 | c);
                if (basso >= 0xDC00 && basso <= 0xDFFF) {
                    u = 0x10000 + ((u - 0xD800) << 10) + (basso - 0xDC00);
                    i += 2;
                }
            }
            cp += u;
        }
    }
    int sostituiti = 0;
    // An index outside the sheet falls back to Times New Roman 12 with zero colour and style
    // flags.
    StileTesto base = stile >= 0 && stile < int(documento.stiliTesto.size())
                          ? documento.stiliTesto[std::size_t(stile)]
                          : StileTesto{"Times New Roman", 0, 0, 12};
    StileTesto simbolo = base;
    simbolo.font = "Symbol";
    const int stileBase = trovaOAggiungiStile(documento.stiliTesto, base);
    // The Symbol variant is looked up only at the first symbol character, so text without one adds
    // no extra style.
    int stileSimboli = -1;
    std::vector<RunTesto> riga;
    auto chiudi = [&] {
        documento.aggiungiParagrafo(paragrafo, std::move(riga));
        riga.clear();
    };
    for (std::size_t i = 0; i < cp.size(); ++i) {
        const char32_t u = cp[i];
        // CR LF counts as one line end, and a lone CR or LF also ends a line; each end closes the
        // line as a paragraph, empty lines included.
        if (u == '\r') {
            if (i + 1 < cp.size() && cp[i + 1] == '\n') ++i;
            chiudi();
            continue;
        }
        if (u == '\n') {
            chiudi();
            continue;
        }
        // Other control characters are dropped; the tab is kept.
        if (u < 0x20 && u != '\t') continue;
        const CarattereDocumento c = carattereDocumento(u, false);
        if (c.sostituito) ++sostituiti;
        int s = stileBase;
        if (c.simbolo) {
            if (stileSimboli < 0) stileSimboli = trovaOAggiungiStile(documento.stiliTesto, simbolo);
            s = stileSimboli;
        }
        // Consecutive characters of one style share a run, so runs change only where Symbol text
        // starts or stops.
        if (!riga.empty() && riga.back().stile == s)
            riga.back().testo += char(c.byte);
        else
            riga.push_back({s, std::string(1, char(c.byte))});
    }
    // A trailing line end adds no empty paragraph, and an empty file adds none and returns 0.
    if (!riga.empty()) chiudi();
    return sostituiti;
}
