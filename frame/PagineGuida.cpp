/*
 * Generates the help as HTML pages. There is one page per window or menu context, taken from a
 * table of contexts and title keys, and one page per manual chapter, taken from Markdown sources.
 * A contents page and a single printable manual complete the set. Texts from the string table lose
 * their accelerators and number formats and are turned from Windows-1252 into UTF-8. Every page
 * shares the same head and a closing link back to the contents. The manual cuts each page down to
 * its body, and all its links are removed. scriviGuida writes the contents page, each context page
 * and each chapter into one folder.
 */
#include "frame/PagineGuida.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/TabellaStringhe.h"
#include "frame/SorgentiGuida.h"

namespace {

constexpr int kChiaveSommario = 10629;
constexpr int kChiaveTornaSommario = 29984;
constexpr int kChiaveManuale = 30692;
constexpr int kChiaveSottotitoloSommario = 30691;
constexpr int kChiaveCapitoli = 30693;
constexpr int kChiaveFinestre = 30694;
// A page's name in the contents, by context, where the title alone would
// repeat another page's or say only a menu's name.
constexpr int kBaseVoceSommario = 30800;

// The pages by context, with the key of the window's (or menu's) title.
std::vector<PaginaGuida> tabella() {
    std::vector<PaginaGuida> p = {
        // Menus of the main window.
        {102, 20229}, {105, 20254}, {106, 20279}, {107, 10674}, {113, 10273}, {115, 10592}, {126, 20201},
        {127, 20298}, {159, 10683},
        // The calculation chosen at the end of the data in succession.
        {118, 20725},
        // Data windows.
        {101, 20419}, {103, 20685}, {104, 20504}, {109, 11071}, {122, 21400}, {131, 21221}, {132, 20905},
        {138, 20751}, {143, 21054}, {158, 11314},
        // Settings windows.
        {116, 11294}, {128, 10490}, {129, 20366}, {135, 20697}, {136, 21192}, {157, 20662},
        // Results.
        {119, 21114}, {164, 29985}, {165, 21512},
        // Small input boxes.
        {120, 11208}, {123, 10883}, {117, 10478},
        // Vertices of the section outline.
        {139, 20941}, {140, 11237}, {141, 11241}, {142, 11241}, {144, 20952}, {163, 20943},
        // Bars.
        {100, 21079}, {125, 21108}, {130, 11243}, {146, 20957}, {147, 21087}, {148, 11243}, {149, 21085},
        {150, 11248}, {151, 11250}, {152, 11251}, {153, 21095}, {166, 20928},
        // Report editor.
        {134, 30007},
        // Zoom window and pan of the drawing.
        {133, 11470}, {156, 11472},
    };
    // The order by context matters in vociSommarioGuida. There, pages with equal entry names keep
    // this order and only the first is listed. Example: contexts 141 and 142 share title key
    // 11241; unless an own entry key tells them apart, only 141 appears in the contents.
    std::sort(p.begin(), p.end(), [](const PaginaGuida& a, const PaginaGuida& b) { return a.contesto < b.contesto; });
    return p;
}

std::string html(const std::string& utf8) { return testoHtml(utf8); }

// String-table texts are Windows-1252 and carry accelerators and formats; testoGuida removes these
// and returns UTF-8.
std::string testoChiave(int chiave) { return testoGuida(caricaStringa(chiave)); }

std::string inizio(const std::string& titolo) {
    // The markup "<body>\n<h1>" and "</h1>\n" must stay as it is, because htmlManualeGuida finds a
    // page's title and body by those exact strings.
    return "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + html(titolo) +
           "</title>\n</head>\n<body>\n<h1>" + html(titolo) + "</h1>\n";
}

std::string fine() {
    // The back link must begin with "<p><a href=\"index.htm": htmlManualeGuida cuts each page at
    // the last occurrence of that text.
    return "<p><a href=\"" + nomeFileGuida(kContestoSommario) + "\">" + html(testoChiave(kChiaveTornaSommario)) +
           "</a></p>\n</body>\n</html>\n";
}

// A chapter's source: its title (the first "# " line) and the rest.
std::pair<std::string, std::string> capitolo(const std::string& nome) {
    const std::string* md = sorgenteGuida(nome);
    if (md == nullptr) return {};
    // Only a source that starts with "# " has its own title; any other source takes its name as
    // the title and its whole text as the body. A missing source gives an empty title and body.
    const std::size_t h = md->find("# ");
    if (h != 0) return {nome, *md};
    const std::size_t a = md->find('\n');
    // Example: "# Dati\nTesto" gives {"Dati", "Testo"}. a - 2 is the title's length after the "#
    // ", and a title with no line break runs to the end with an empty body.
    return {md->substr(2, a == std::string::npos ? std::string::npos : a - 2),
            a == std::string::npos ? std::string() : md->substr(a + 1)};
}

std::string paragrafi(int chiave) { return "<p>" + html(testoChiave(chiave)) + "</p>\n"; }

// A page's HTML without its links, their texts kept: on paper a link leads
// nowhere.
std::string senzaLink(std::string h) {
    // Each pass rebuilds the string with the first remaining link replaced by its text, so the
    // search starts again from the beginning. Example: x <a href="p.htm">Dati</a> y becomes x Dati
    // y. A link without a following '>' or "</a>" stops the loop and stays, as do the links after
    // it.
    for (std::size_t a; (a = h.find("<a href=")) != std::string::npos;) {
        const std::size_t chiusa = h.find('>', a);
        const std::size_t fine = h.find("</a>", chiusa);
        if (chiusa == std::string::npos || fine == std::string::npos) break;
        h = h.substr(0, a) + h.substr(chiusa + 1, fine - chiusa - 1) + h.substr(fine + 4);
    }
    return h;
}

// Keeps what follows the first '/': "manuale/01" gives "01". With no '/', npos + 1 wraps to 0 and
// the whole name is kept.
std::string nomeCapitolo(const std::string& sorgente) { return sorgente.substr(sorgente.find('/') + 1); }

}  // namespace

std::string voceSommarioGuida(const PaginaGuida& pagina) {
    // A context's own entry key is the base plus the context, for example 30800 + 101. When that
    // string is empty, the page title's key is used instead.
    const int propria = kBaseVoceSommario + pagina.contesto;
    return testoChiave(caricaStringa(propria).empty() ? pagina.chiaveTitolo : propria);
}

const std::vector<PaginaGuida>& pagineGuida() {
    // Built once, on first use; it is never changed afterwards, so the pointers that paginaGuida
    // returns stay valid.
    static const std::vector<PaginaGuida> pagine = tabella();
    return pagine;
}

const PaginaGuida* paginaGuida(int contesto) {
    for (const PaginaGuida& p : pagineGuida())
        if (p.contesto == contesto) return &p;
    return nullptr;
}

std::string nomeFileGuida(int contesto) {
    if (contesto == kContestoSommario) return "index.htm";
    // Example: context 101 gives "contesto_101.htm".
    return "contesto_" + std::to_string(contesto) + ".htm";
}

std::string testoGuida(const std::string& testo) {
    std::string r;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '&') {
            // "&&" is a literal '&'; a single one marks the accelerator.
            if (i + 1 < testo.size() && testo[i + 1] == '&') {
                r += '&';
                ++i;
            }
            // A lone '&' is dropped, even as the last character: "&File && dati" becomes "File &
            // dati".
            continue;
        }
        if (c == '%') {
            if (i + 1 < testo.size() && testo[i + 1] == '%') {
                r += '%';
                ++i;
                continue;
            }
            // A number format: flags, width, precision, length, conversion.
            std::size_t j = i + 1;
            while (j < testo.size() && std::strchr("-+ #0123456789.*l", testo[j]) != nullptr) ++j;
            // A format is dropped only when a letter ends it; otherwise the '%' stays as text.
            // Example: "Area (%.2f)" becomes "Area ()" here, then "Area" once the empty brackets
            // and the trailing space are removed.
            if (j < testo.size() && std::isalpha(static_cast<unsigned char>(testo[j]))) {
                i = j;
                continue;
            }
        }
        // Line breaks and tabs become spaces, and the pass below merges them.
        r += (c == '\n' || c == '\t' || c == '\r') ? ' ' : c;
    }
    // A format taken out of brackets leaves them empty: they go too.
    for (std::size_t vuote; (vuote = r.find("()")) != std::string::npos;) r.erase(vuote, 2);
    std::string compatto;
    for (char c : r) {
        // Runs of spaces become one, leading spaces go, and a space before ':', ';' or ')' is
        // removed. Example: "Dati  ( a ) :" becomes "Dati ( a):".
        if (c == ' ' && (compatto.empty() || compatto.back() == ' ')) continue;
        if ((c == ':' || c == ';' || c == ')') && !compatto.empty() && compatto.back() == ' ') compatto.pop_back();
        compatto += c;
    }
    while (!compatto.empty() && compatto.back() == ' ') compatto.pop_back();
    // UTF-8 conversion comes last, so the tests above always work on single Windows-1252 bytes.
    return utf8DaCp1252(compatto);
}

std::string sorgentePaginaGuida(int contesto) {
    // Context pages come from the source "pagine/<context>"; a missing source leaves an empty body
    // between the title and the back link.
    const std::string* md = sorgenteGuida("pagine/" + std::to_string(contesto));
    return md == nullptr ? std::string() : *md;
}

std::string htmlPaginaGuida(const PaginaGuida& pagina) {
    return inizio(testoChiave(pagina.chiaveTitolo)) + htmlDaMarkdown(sorgentePaginaGuida(pagina.contesto)) + fine();
}

std::vector<std::pair<std::string, std::string>> capitoliManuale() {
    std::vector<std::pair<std::string, std::string>> c;
    // Each entry pairs the chapter's file name with its title, in the order sorgentiGuida gives.
    for (const std::string& nome : sorgentiGuida("manuale/")) c.emplace_back(nomeCapitolo(nome), capitolo(nome).first);
    return c;
}

// The HTML without the pictures of the windows, which only the printed
// manual holds.
static std::string senzaImmagini(std::string h) {
    // Only tags whose src starts with "finestra:" are removed, each up to its closing '>'.
    for (std::size_t a; (a = h.find("<img src=\"finestra:")) != std::string::npos;) {
        const std::size_t fine = h.find('>', a);
        if (fine == std::string::npos) break;
        h.erase(a, fine + 1 - a);
    }
    return h;
}

std::string htmlCapitoloGuida(const std::string& nome, bool conImmagini) {
    const auto [titolo, testo] = capitolo("manuale/" + nome);
    const std::string h = inizio(titolo) + htmlDaMarkdown(testo) + fine();
    return conImmagini ? h : senzaImmagini(h);
}

std::vector<std::pair<std::string, int>> vociSommarioGuida() {
    std::vector<std::pair<std::string, int>> voci;
    for (const PaginaGuida& p : pagineGuida()) voci.emplace_back(voceSommarioGuida(p), p.contesto);
    // Alphabetical, letter case aside; a name listed once.
    auto chiave = [](const std::string& t) {
        std::string k;
        for (char c : t) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return k;
    };
    // Keys are the texts lower-cased byte by byte with std::tolower. Because the sort is stable,
    // equal names keep context order, and unique then keeps the lowest context.
    std::stable_sort(voci.begin(), voci.end(),
                     [&](const auto& a, const auto& b) { return chiave(a.first) < chiave(b.first); });
    voci.erase(std::unique(voci.begin(), voci.end(),
                           [&](const auto& a, const auto& b) { return chiave(a.first) == chiave(b.first); }),
               voci.end());
    return voci;
}

std::string htmlSommarioGuida() {
    // The contents lists the manual's chapters first, then the window pages with their subtitle.
    std::string h = inizio(testoChiave(kChiaveSommario)) + "<h2>" + html(testoChiave(kChiaveCapitoli)) + "</h2>\n<ul>\n";
    for (const auto& [nome, titolo] : capitoliManuale())
        h += "<li><a href=\"" + nomeFileCapitolo(nome) + "\">" + html(titolo) + "</a></li>\n";
    h += "</ul>\n<h2>" + html(testoChiave(kChiaveFinestre)) + "</h2>\n" + paragrafi(kChiaveSottotitoloSommario) + "<ul>\n";
    for (const auto& [voce, contesto] : vociSommarioGuida())
        h += "<li><a href=\"" + nomeFileGuida(contesto) + "\">" + html(voce) + "</a></li>\n";
    return h + "</ul>\n</body>\n</html>\n";
}

std::string titoloManualeGuida() {
    return testoChiave(kChiaveManuale);
}

std::string htmlManualeGuida() {
    // The body of a page without its title and its link back to the contents;
    // the title becomes a heading of the manual's level.
    auto corpo = [](const std::string& pagina, const char* livello) {
        // Depends on the markup written by inizio and fine: 11 is the length of "<body>\n<h1>" and
        // 6 is that of "</h1>\n". The body runs up to the last back link, or up to "</body>" when
        // there is none. A page without the heading adds nothing.
        const std::size_t da = pagina.find("<body>\n<h1>");
        const std::size_t titolo = pagina.find("</h1>\n", da);
        std::size_t a = pagina.rfind("<p><a href=\"" + nomeFileGuida(kContestoSommario));
        if (a == std::string::npos) a = pagina.find("</body>");
        if (da == std::string::npos || titolo == std::string::npos) return std::string();
        return std::string("<") + livello + ">" + pagina.substr(da + 11, titolo - da - 11) + "</" + livello + ">\n" +
               pagina.substr(titolo + 6, a - titolo - 6);
    };
    const std::string titolo = titoloManualeGuida();
    std::string h = inizio(titolo) + "<h2>" + html(testoChiave(kChiaveSommario)) + "</h2>\n<ol>\n";
    const auto capitoli = capitoliManuale();
    // The manual's own contents numbers the chapters and then the windows section, in the order
    // the pages follow below.
    for (const auto& c : capitoli) h += "<li>" + html(c.second) + "</li>\n";
    h += "<li>" + html(testoChiave(kChiaveFinestre)) + "</li>\n</ol>\n";
    for (const auto& c : capitoli) {
        h += "<div style=\"page-break-before: always\">\n";
        h += corpo(htmlCapitoloGuida(c.first, true), "h1");
        h += "</div>\n";
    }
    h += "<div style=\"page-break-before: always\">\n<h1>" + html(testoChiave(kChiaveFinestre)) + "</h1>\n" +
         paragrafi(kChiaveSottotitoloSommario) + "</div>\n";
    for (const auto& [voce, contesto] : vociSommarioGuida()) {
        h += "<div style=\"page-break-before: always\">\n";
        // paginaGuida always finds the context here, because every context in vociSommarioGuida
        // comes from pagineGuida.
        h += corpo(htmlPaginaGuida(*paginaGuida(contesto)), "h2");
        h += "</div>\n";
    }
    // Links are stripped from the whole assembled manual and their texts kept; the contents and
    // chapter pages keep their links.
    return senzaLink(h) + "</body>\n</html>\n";
}

bool scriviGuida(const std::string& cartella, std::string& fallito) {
    std::error_code errCartella;
    // A folder that cannot be created is not reported here; the first write that fails then names
    // its file in fallito.
    std::filesystem::create_directories(cartella, errCartella);
    // Each page is written beside its place and renamed over it, so a page
    // is never seen half written.
    auto scrivi = [&](const std::string& file, const std::string& testo) {
        // On failure, the file's path goes into fallito and writing stops there; pages already
        // written stay on disk.
        if (scriviFileDiretto(file, testo)) return true;
        fallito = file;
        return false;
    };
    // The contents page comes first, then each context page, then each chapter.
    if (!scrivi(cartella + nomeFileGuida(kContestoSommario), htmlSommarioGuida())) return false;
    for (const PaginaGuida& p : pagineGuida())
        if (!scrivi(cartella + nomeFileGuida(p.contesto), htmlPaginaGuida(p))) return false;
    for (const auto& c : capitoliManuale())
        if (!scrivi(cartella + nomeFileCapitolo(c.first), htmlCapitoloGuida(c.first))) return false;
    return true;
}
