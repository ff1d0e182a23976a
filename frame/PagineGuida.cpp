#include "frame/PagineGuida.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundations/Cp1252.h"
#include "foundations/TabellaStringhe.h"

namespace {

constexpr int kChiaveSommario = 10629;
constexpr int kChiaveComandi = 29980;
constexpr int kChiaveContenuto = 29981;
constexpr int kChiaveTornaSommario = 29984;
constexpr int kChiaveConvenzioni = 30690;
constexpr int kChiaveManuale = 30692;
constexpr int kChiaveSottotitoloSommario = 30691;
// Per page, by context: what the window is for, its units and sign
// conventions, and its name in the contents where the title alone would
// repeat another page's or say only a menu's name.
constexpr int kBaseScopo = 30600;
constexpr int kBaseConvenzioni = 30700;
constexpr int kBaseVoceSommario = 30800;

// The pages by context. Menus list their items; windows and prompts list the
// texts of their controls.
std::vector<PaginaGuida> tabella() {
    std::vector<PaginaGuida> p = {
        // Menus of the main window.
        {102, 20229, {20231, 20233, 20235, 20237, 20239, 20241, 20243, 20245, 20247, 10585}, {}},
        {105, 20254, {20256, 20258, 20262, 20264, 20266}, {}},
        {106, 20279, {20281, 20283, 20285, 20293, 20287, 20289, 20291}, {}},
        {107, 10674,
         {10629, 10633, 10637, 10645, 10647, 10649, 10651, 10653, 10656, 10662, 10664, 10666, 10668, 10670, 10672},
         {}},
        {113, 10273, {10264, 10274, 20304}, {}},
        {115, 10592, {10598, 10600, 10594, 10610, 10612, 10614, 10616, 10618, 10620}, {}},
        {126, 20201, {20203, 20205, 20207, 20209, 20211, 20215}, {}},
        {127, 20298, {20300, 20302, 20304, 20306, 20308, 20310, 10681, 10683, 10685}, {}},
        {159, 10683, {10685, 10687, 10689, 10691, 10693}, {}},
        // Data windows.
        {101, 20419, {}, {{20420, 20476}}},
        {103, 20685, {}, {{20686, 20691}}},
        {104, 20504, {}, {{20505, 20507}, {20510, 20526}}},
        {109, 11071, {}, {{11077, 11106}, {11162, 11162}, {10271, 10271}}},
        {122, 21400, {{10262}, {10269}, {11043}}, {{21401, 21401}, {11402, 11402}, {10946, 10954}, {10977, 11042}}},
        {131, 21221, {}, {{21222, 21225}}},
        {132, 20905, {}, {{20906, 20922}}},
        {138, 20751, {{10269}}, {{20752, 20800}}},
        {143, 21054, {}, {{21055, 21057}, {10250, 10250}}},
        {158, 11314, {}, {{11315, 11318}}},
        // Settings windows.
        {116, 11294, {}, {{11295, 11308}}},
        {128, 10490, {}, {{10491, 10551}, {20655, 20656}}},
        {129, 20366, {}, {{20367, 20398}}},
        {135, 20697, {}, {{20698, 20705}}},
        {136, 21192, {}, {{21193, 21215}}},
        {157, 20662, {}, {{20663, 20679}}},
        // Results.
        {119, 21114, {}, {{21115, 21125}}},
        {164, 29985, {}, {{21408, 21416}, {21419, 21419}, {21431, 21433}, {21465, 21465}}},
        {165, 21512, {}, {{21513, 21530}}},
        // Small input boxes.
        {120, 11208, {}, {{21068, 21069}}},
        {123, 10883, {}, {{10884, 10884}}},
        // Vertices of the section outline.
        {139, 20941, {}, {{20942, 20942}, {20943, 20947}}},
        {140, 11237, {}, {{11238, 11240}, {11249, 11249}}},
        {141, 11241, {}, {{11238, 11238}, {11240, 11242}}},
        {142, 11241, {}, {{20951, 20951}, {20943, 20947}}},
        {144, 20952, {}, {{20953, 20956}}},
        {163, 20943, {}, {{20944, 20947}}},
        // Bars.
        {100, 21079, {}, {{21077, 21079}, {21087, 21088}, {11250, 11253}}},
        {125, 21108, {}, {{21104, 21107}}},
        {130, 11243, {}, {{11246, 11247}, {20951, 20951}, {20943, 20947}}},
        {146, 20957, {}, {{20958, 20958}, {20943, 20947}}},
        {147, 21087, {}, {{21089, 21089}, {21077, 21077}}},
        {148, 11243, {}, {{11244, 11246}}},
        {149, 21085, {}, {{21086, 21089}}},
        {150, 11248, {}, {{11246, 11246}, {11249, 11249}}},
        {151, 11250, {}, {{11252, 11252}}},
        {152, 11251, {}, {{11252, 11253}}},
        {153, 21095, {}, {{21096, 21107}}},
        {166, 20928, {}, {{20929, 20935}}},
        // Report editor.
        {134, 30007, {10007, 10009, 10011, 10013, 10015, 10017, 10019, 10021, 10023, 10031, 10033, 10037, 10039,
                      10041, 10043, 10047, 10049, 10045, 10051},
         {{10075, 10076}}},
        // Zoom window and pan of the drawing.
        {133, 11470, {{10250, 10253}}, {{11471, 11471}, {10292, 10292}}},
        {156, 11472, {{10250, 10253}}, {{11473, 11473}, {10292, 10292}}},
    };
    std::sort(p.begin(), p.end(), [](const PaginaGuida& a, const PaginaGuida& b) { return a.contesto < b.contesto; });
    return p;
}

std::string html(const std::string& utf8) {
    std::string r;
    for (char c : utf8) {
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

std::string testoChiave(int chiave) { return testoGuida(caricaStringa(chiave)); }

std::string inizio(const std::string& titolo) {
    return "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + html(titolo) +
           "</title>\n</head>\n<body>\n<h1>" + html(titolo) + "</h1>\n";
}

// The description that follows a menu item: the part after '|' when the text
// has one.
std::string descrizione(int chiave) {
    const std::string& t = caricaStringa(chiave);
    const auto barra = t.find('|');
    return testoGuida(barra == std::string::npos ? t : t.substr(barra + 1));
}

// Paragraphs of a text ("\n" between them), each as it reads.
std::string paragrafi(int chiave) {
    std::string h;
    const std::string& t = caricaStringa(chiave);
    std::size_t da = 0;
    while (da <= t.size()) {
        const std::size_t a = std::min(t.find('\n', da), t.size());
        const std::string p = testoGuida(t.substr(da, a - da));
        if (!p.empty()) h += "<p>" + html(p) + "</p>\n";
        da = a + 1;
    }
    return h;
}

}  // namespace

std::string voceSommarioGuida(const PaginaGuida& pagina) {
    const int propria = kBaseVoceSommario + pagina.contesto;
    return testoChiave(caricaStringa(propria).empty() ? pagina.chiaveTitolo : propria);
}

const std::vector<PaginaGuida>& pagineGuida() {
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
            if (j < testo.size() && std::isalpha(static_cast<unsigned char>(testo[j]))) {
                i = j;
                continue;
            }
        }
        r += (c == '\n' || c == '\t' || c == '\r') ? ' ' : c;
    }
    // A format taken out of brackets leaves them empty: they go too.
    for (std::size_t vuote; (vuote = r.find("()")) != std::string::npos;) r.erase(vuote, 2);
    std::string compatto;
    for (char c : r) {
        if (c == ' ' && (compatto.empty() || compatto.back() == ' ')) continue;
        if ((c == ':' || c == ';' || c == ')') && !compatto.empty() && compatto.back() == ' ') compatto.pop_back();
        compatto += c;
    }
    while (!compatto.empty() && compatto.back() == ' ') compatto.pop_back();
    return utf8DaCp1252(compatto);
}

std::string htmlPaginaGuida(const PaginaGuida& pagina) {
    std::string h = inizio(testoChiave(pagina.chiaveTitolo));
    h += paragrafi(kBaseScopo + pagina.contesto);
    if (!caricaStringa(kBaseConvenzioni + pagina.contesto).empty())
        h += "<h2>" + html(testoChiave(kChiaveConvenzioni)) + "</h2>\n" + paragrafi(kBaseConvenzioni + pagina.contesto);
    if (!pagina.comandi.empty()) {
        h += "<h2>" + html(testoChiave(kChiaveComandi)) + "</h2>\n<dl>\n";
        for (const ComandoGuida& c : pagina.comandi) {
            const std::string voce = testoChiave(c.chiave);
            if (voce.empty()) continue;
            h += "<dt><b>" + html(voce) + "</b></dt>\n";
            const std::string d = descrizione(c.descrizione != 0 ? c.descrizione : c.chiave + 1);
            if (!d.empty()) h += "<dd>" + html(d) + "</dd>\n";
        }
        h += "</dl>\n";
    }
    if (!pagina.campi.empty()) {
        h += "<h2>" + html(testoChiave(kChiaveContenuto)) + "</h2>\n<ul>\n";
        for (const auto& [da, a] : pagina.campi)
            for (int k = da; k <= a; ++k) {
                const std::string voce = testoChiave(k);
                if (!voce.empty()) h += "<li>" + html(voce) + "</li>\n";
            }
        h += "</ul>\n";
    }
    h += "<p><a href=\"" + nomeFileGuida(kContestoSommario) + "\">" + html(testoChiave(kChiaveTornaSommario)) +
         "</a></p>\n</body>\n</html>\n";
    return h;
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
    std::stable_sort(voci.begin(), voci.end(),
                     [&](const auto& a, const auto& b) { return chiave(a.first) < chiave(b.first); });
    voci.erase(std::unique(voci.begin(), voci.end(),
                           [&](const auto& a, const auto& b) { return chiave(a.first) == chiave(b.first); }),
               voci.end());
    return voci;
}

std::string htmlSommarioGuida() {
    std::string h = inizio(testoChiave(kChiaveSommario)) + paragrafi(kChiaveSottotitoloSommario) + "<ul>\n";
    for (const auto& [voce, contesto] : vociSommarioGuida())
        h += "<li><a href=\"" + nomeFileGuida(contesto) + "\">" + html(voce) + "</a></li>\n";
    return h + "</ul>\n</body>\n</html>\n";
}

std::string titoloManualeGuida() {
    return testoChiave(kChiaveManuale);
}

std::string htmlManualeGuida() {
    // The body of a page without its link back to the contents.
    auto corpo = [](const std::string& pagina) {
        const std::size_t da = pagina.find("<body>\n");
        std::size_t a = pagina.find("<p><a href=\"");
        if (a == std::string::npos) a = pagina.find("</body>");
        return da == std::string::npos ? std::string() : pagina.substr(da + 7, a - da - 7);
    };
    const std::string titolo = titoloManualeGuida();
    std::string h = inizio(titolo) + "<h2>" + html(testoChiave(kChiaveSommario)) + "</h2>\n<ul>\n";
    for (const auto& voce : vociSommarioGuida()) h += "<li>" + html(voce.first) + "</li>\n";
    h += "</ul>\n";
    for (const auto& [voce, contesto] : vociSommarioGuida()) {
        h += "<div style=\"page-break-before: always\">\n";
        h += corpo(htmlPaginaGuida(*paginaGuida(contesto)));
        h += "</div>\n";
    }
    return h + "</body>\n</html>\n";
}

bool scriviGuida(const std::string& cartella, std::string& fallito) {
    std::error_code errCartella;
    std::filesystem::create_directories(cartella, errCartella);
    // Each page is written beside its place and renamed over it, so a page
    // is never seen half written.
    auto scrivi = [&](int contesto, const std::string& testo) {
        const std::string file = cartella + nomeFileGuida(contesto);
        const std::string temporaneo = file + ".tmp";
        std::error_code ec;
        std::ofstream f(temporaneo, std::ios::binary | std::ios::trunc);
        if (f) f.write(testo.data(), static_cast<std::streamsize>(testo.size()));
        f.close();
        if (f) std::filesystem::rename(temporaneo, file, ec);
        if (!f || ec) {
            std::filesystem::remove(temporaneo, ec);
            fallito = file;
            return false;
        }
        return true;
    };
    if (!scrivi(kContestoSommario, htmlSommarioGuida())) return false;
    for (const PaginaGuida& p : pagineGuida())
        if (!scrivi(p.contesto, htmlPaginaGuida(p))) return false;
    return true;
}
