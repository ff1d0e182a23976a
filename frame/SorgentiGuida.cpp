/*
 * Serves the program guide from one embedded text and turns its Markdown into HTML. The text is
 * split once, on first use, into named sources kept in a static map; sorgenteGuida and
 * sorgentiGuida look them up by exact name or by folder prefix. htmlDaMarkdown converts a small
 * Markdown subset: headings with anchors, paragraphs, bullet and numbered lists with indented
 * continuation lines, indented code blocks and pipe tables, with code, bold, italic, links and
 * pictures inside lines. controlliNominati and sezioniGuida pull the bold names of list items and
 * the heading anchors from the same text.
 */
#include "frame/SorgentiGuida.h"

#include <map>
#include <utility>

extern const char sorgentiGuidaDati[];
extern const std::size_t sorgentiGuidaLunghezza;

namespace {

constexpr char kInizioSorgente = '\x1e';
// Width of a window's picture on the page (pixels of the document, about
// two thirds of the text width of an A4 page).
constexpr int kLarghezzaImmagine = 430;

// Each source starts with a kInizioSorgente character, its name runs to the next newline and its
// text runs to the next marker or the end. With M as the marker, "Ma.md\nText\nMb.md\nX" gives
// a.md → "Text\n" and b.md → "X". Text before the first marker is ignored, a marker with no
// newline after it ends the scan, and a repeated name keeps its later text.
const std::map<std::string, std::string>& sorgenti() {
    static const std::map<std::string, std::string> tutte = [] {
        std::map<std::string, std::string> m;
        const std::string dati(sorgentiGuidaDati, sorgentiGuidaLunghezza);
        std::size_t da = dati.find(kInizioSorgente);
        while (da != std::string::npos) {
            const std::size_t finNome = dati.find('\n', da);
            if (finNome == std::string::npos) break;
            const std::size_t prossimo = dati.find(kInizioSorgente, finNome);
            const std::size_t fine = prossimo == std::string::npos ? dati.size() : prossimo;
            m[dati.substr(da + 1, finNome - da - 1)] = dati.substr(finNome + 1, fine - finNome - 1);
            da = prossimo;
        }
        return m;
    }();
    return tutte;
}

// "contesto:abc" becomes "contesto_abc.htm" and "manuale:x" becomes the chapter file
// "manuale_x.htm"; the 9 and 8 are the prefix lengths. Any other link is kept as written.
std::string destinazione(const std::string& link) {
    if (link.rfind("contesto:", 0) == 0) return "contesto_" + link.substr(9) + ".htm";
    if (link.rfind("manuale:", 0) == 0) return nomeFileCapitolo(link.substr(8));
    return link;
}

// The text of a line with its bold, italic, code and links.
std::string inline_(const std::string& t) {
    // The checks run in order for each character, so a code span is taken first and a '*' inside
    // it stays literal. A marker with no closing partner falls through and is escaped as plain
    // text.
    std::string r;
    bool grassetto = false, corsivo = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '`') {
            const std::size_t fine = t.find('`', i + 1);
            if (fine != std::string::npos) {
                r += "<code>" + testoHtml(t.substr(i + 1, fine - i - 1)) + "</code>";
                i = fine;
                continue;
            }
        }
        // "**" toggles bold; a bold still open at the end of the line is closed after the loop.
        if (c == '*' && i + 1 < t.size() && t[i + 1] == '*') {
            r += grassetto ? "</b>" : "<b>";
            grassetto = !grassetto;
            ++i;
            continue;
        }
        // Italic needs a non-space after the opening '*' and before the closing one: "a *b* c"
        // gives "a <i>b</i> c", while "2 * 3" stays literal. The italic text is escaped but not
        // scanned for further markup.
        if (c == '*' && i + 1 < t.size() && t[i + 1] != ' ' && !corsivo) {
            const std::size_t fine = t.find('*', i + 1);
            if (fine != std::string::npos && fine > i + 1 && t[fine - 1] != ' ') {
                r += "<i>" + testoHtml(t.substr(i + 1, fine - i - 1)) + "</i>";
                i = fine;
                continue;
            }
        }
        // The caption becomes the alt text, the target the source, and every picture gets the same
        // fixed width.
        if (c == '!' && i + 1 < t.size() && t[i + 1] == '[') {
            // A picture of a window: "![caption](finestra:138)".
            const std::size_t chiusa = t.find("](", i);
            const std::size_t fine = chiusa == std::string::npos ? chiusa : t.find(')', chiusa);
            if (fine != std::string::npos) {
                r += "<img src=\"" + testoHtml(t.substr(chiusa + 2, fine - chiusa - 2)) + "\" alt=\"" +
                     testoHtml(t.substr(i + 2, chiusa - i - 2)) + "\" width=\"" + std::to_string(kLarghezzaImmagine) +
                     "\">";
                i = fine;
                continue;
            }
        }
        // The link text is converted recursively, so it can hold bold or code; the target is
        // resolved through destinazione.
        if (c == '[') {
            const std::size_t chiusa = t.find("](", i);
            const std::size_t fine = chiusa == std::string::npos ? chiusa : t.find(')', chiusa);
            if (fine != std::string::npos) {
                r += "<a href=\"" + testoHtml(destinazione(t.substr(chiusa + 2, fine - chiusa - 2))) + "\">" +
                     inline_(t.substr(i + 1, chiusa - i - 1)) + "</a>";
                i = fine;
                continue;
            }
        }
        r += testoHtml(std::string(1, c));
    }
    if (grassetto) r += "</b>";
    return r;
}

// Removes leading spaces only; a line of spaces gives an empty string.
std::string spogliato(const std::string& t) {
    const std::size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a);
}

// "12. Text" gives true with testo = 4, where the item's text starts; "12.Text", ". x" and "12."
// give false.
bool voceNumerata(const std::string& t, std::size_t& testo) {
    std::size_t i = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == 0 || i + 1 >= t.size() || t[i] != '.' || t[i + 1] != ' ') return false;
    testo = i + 2;
    return true;
}

// "| a | b |" gives {"a", "b"}: the outer pipes and trailing spaces or CR are dropped, then each
// cell is trimmed at both ends. A line that is empty after this still gives one empty cell.
std::vector<std::string> celle(const std::string& riga) {
    std::vector<std::string> c;
    std::string s = spogliato(riga);
    if (!s.empty() && s.front() == '|') s.erase(0, 1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    if (!s.empty() && s.back() == '|') s.pop_back();
    std::size_t da = 0;
    while (da <= s.size()) {
        const std::size_t a = std::min(s.find('|', da), s.size());
        c.push_back(spogliato(s.substr(da, a - da)));
        while (!c.back().empty() && c.back().back() == ' ') c.back().pop_back();
        da = a + 1;
    }
    return c;
}

// A row such as "|---|:--:|": at least three characters, starting with a pipe and made only of
// pipes, dashes, colons and spaces.
bool separatore(const std::string& riga) {
    const std::string s = spogliato(riga);
    return s.size() > 2 && s.front() == '|' && s.find_first_not_of("|-: ") == std::string::npos;
}

// A heading's text and its anchor: "Title {#name}" is the section "name".
std::pair<std::string, std::string> titoloEAncora(const std::string& t) {
    const std::size_t a = t.rfind("{#");
    if (a == std::string::npos || t.empty() || t.back() != '}') return {t, {}};
    std::string titolo = t.substr(0, a);
    while (!titolo.empty() && titolo.back() == ' ') titolo.pop_back();
    return {titolo, t.substr(a + 2, t.size() - a - 3)};
}

// One trailing CR is removed from each line; a final newline adds no empty line, and empty input
// gives no lines.
std::vector<std::string> righe(const std::string& md) {
    std::vector<std::string> r;
    std::size_t da = 0;
    while (da < md.size()) {
        std::size_t a = md.find('\n', da);
        if (a == std::string::npos) a = md.size();
        std::string riga = md.substr(da, a - da);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        r.push_back(riga);
        da = a + 1;
    }
    return r;
}

}  // namespace

// The pointer refers into the static map and stays valid for the rest of the run; null when no
// source has that name.
const std::string* sorgenteGuida(const std::string& nome) {
    const auto& m = sorgenti();
    const auto it = m.find(nome);
    return it == m.end() ? nullptr : &it->second;
}

// Names are returned in the map's sorted order; an empty folder matches every source.
std::vector<std::string> sorgentiGuida(const std::string& cartella) {
    std::vector<std::string> nomi;
    for (const auto& [nome, testo] : sorgenti())
        if (nome.rfind(cartella, 0) == 0) nomi.push_back(nome);
    return nomi;
}

// Only the four characters HTML needs inside text and double-quoted attributes are escaped.
std::string testoHtml(const std::string& t) {
    std::string r;
    for (char c : t) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

std::string nomeFileCapitolo(const std::string& capitolo) { return "manuale_" + capitolo + ".htm"; }

// A line-by-line state machine: paragrafo collects text lines joined by spaces, lista is the open
// list kind and voceAperta whether an item is open. Each line is tried as blank, code block,
// heading, table, list item, item continuation and finally paragraph text, in that order.
std::string htmlDaMarkdown(const std::string& md) {
    const std::vector<std::string> rr = righe(md);
    std::string h;
    std::string paragrafo;
    std::string lista;  // "ul" or "ol" while a list is open
    bool voceAperta = false;
    auto chiudiParagrafo = [&] {
        if (!paragrafo.empty()) h += "<p>" + inline_(paragrafo) + "</p>\n";
        paragrafo.clear();
    };
    auto chiudiLista = [&] {
        if (voceAperta) h += "</li>\n";
        voceAperta = false;
        if (!lista.empty()) h += "</" + lista + ">\n";
        lista.clear();
    };
    for (std::size_t i = 0; i < rr.size(); ++i) {
        const std::string& riga = rr[i];
        const std::string s = spogliato(riga);
        // The lines after further blanks decide: the list stays open only when the next line is an
        // item, or an indented continuation of an open item.
        if (s.empty()) {
            chiudiParagrafo();
            // A blank line inside a list keeps it open when an item follows.
            std::size_t j = i + 1;
            while (j < rr.size() && spogliato(rr[j]).empty()) ++j;
            std::size_t t;
            if (j >= rr.size() || !(rr[j].rfind("- ", 0) == 0 || voceNumerata(rr[j], t) ||
                                    (voceAperta && rr[j].rfind("  ", 0) == 0)))
                chiudiLista();
            continue;
        }
        // A code block starts only outside lists and paragraphs. Blank lines are kept only when an
        // indented line follows; --i undoes the loop's step so the first line after the block is
        // processed next.
        if (riga.rfind("    ", 0) == 0 && lista.empty() && paragrafo.empty()) {
            std::string blocco;
            while (i < rr.size() && (rr[i].rfind("    ", 0) == 0 || spogliato(rr[i]).empty())) {
                if (spogliato(rr[i]).empty() && (i + 1 >= rr.size() || rr[i + 1].rfind("    ", 0) != 0)) break;
                blocco += testoHtml(rr[i].size() >= 4 ? rr[i].substr(4) : std::string()) + "\n";
                ++i;
            }
            --i;
            h += "<pre>" + blocco + "</pre>\n";
            continue;
        }
        // The count of '#' gives the level, capped at 4, so "#####" gives h4; an anchor becomes a
        // named link inside the heading.
        if (s[0] == '#') {
            chiudiParagrafo();
            chiudiLista();
            std::size_t n = 0;
            while (n < s.size() && s[n] == '#') ++n;
            const std::string livello = std::to_string(std::min<std::size_t>(n, 4));
            const auto [titolo, ancora] = titoloEAncora(spogliato(s.substr(n)));
            const std::string nome = ancora.empty() ? std::string() : "<a name=\"" + testoHtml(ancora) + "\"></a>";
            h += "<h" + livello + ">" + nome + inline_(titolo) + "</h" + livello + ">\n";
            continue;
        }
        // The first row is a header only when the next line is a separator; separator rows are
        // skipped and the table ends at the first line not starting with a pipe.
        if (s[0] == '|') {
            chiudiParagrafo();
            chiudiLista();
            h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
            const bool intestazione = i + 1 < rr.size() && separatore(rr[i + 1]);
            bool prima = true;
            for (; i < rr.size() && !spogliato(rr[i]).empty() && spogliato(rr[i])[0] == '|'; ++i) {
                if (separatore(rr[i])) continue;
                const char* tag = prima && intestazione ? "th" : "td";
                h += "<tr>";
                for (const std::string& c : celle(rr[i]))
                    h += std::string("<") + tag + ">" + inline_(c) + "</" + tag + ">";
                h += "</tr>\n";
                prima = false;
            }
            --i;
            h += "</table>\n";
            continue;
        }
        // Items are matched on the unstripped line, so "- " or "1. " must start at column 0.
        // Switching between bullets and numbers closes the open list first.
        std::size_t testo = 0;
        const bool puntata = riga.rfind("- ", 0) == 0;
        const bool numerata = !puntata && voceNumerata(riga, testo);
        if (puntata || numerata) {
            chiudiParagrafo();
            const std::string tipo = puntata ? "ul" : "ol";
            if (lista != tipo) {
                chiudiLista();
                h += "<" + tipo + ">\n";
                lista = tipo;
            }
            if (voceAperta) h += "</li>\n";
            h += "<li>" + inline_(riga.substr(puntata ? 2 : testo));
            voceAperta = true;
            continue;
        }
        // A line indented by at least two spaces continues the open item, joined with a space.
        if (voceAperta && riga.rfind("  ", 0) == 0) {
            h += " " + inline_(s);
            continue;
        }
        chiudiLista();
        paragrafo += (paragrafo.empty() ? "" : " ") + s;
    }
    // Closes whatever is still open at the end of the text.
    chiudiParagrafo();
    chiudiLista();
    return h;
}

// Only lines starting exactly with "- **" count: "- **Name** does x" gives "Name"; a bold with no
// closing "**" is skipped.
std::vector<std::string> controlliNominati(const std::string& md) {
    std::vector<std::string> nomi;
    for (const std::string& riga : righe(md)) {
        if (riga.rfind("- **", 0) != 0) continue;
        const std::size_t fine = riga.find("**", 4);
        if (fine != std::string::npos) nomi.push_back(riga.substr(4, fine - 4));
    }
    return nomi;
}

// Anchors are returned in the order of their headings; headings without "{#...}" give nothing.
std::vector<std::string> sezioniGuida(const std::string& md) {
    std::vector<std::string> sezioni;
    for (const std::string& riga : righe(md)) {
        const std::string s = spogliato(riga);
        if (s.empty() || s[0] != '#') continue;
        std::size_t n = 0;
        while (n < s.size() && s[n] == '#') ++n;
        const std::string ancora = titoloEAncora(spogliato(s.substr(n))).second;
        if (!ancora.empty()) sezioni.push_back(ancora);
    }
    return sezioni;
}
