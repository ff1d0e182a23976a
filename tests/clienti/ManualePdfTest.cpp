// The PDF manual the build prints, read back by Poppler's pdftotext: it holds
// the chapters (the method with its formulas, the worked example with its
// numbers) and the windows' pages, in the words of the help sources.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ClientiReali.h"

namespace {

bool pdftotextPresente() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

std::string testoPdf(const std::string& pdf) {
    std::string testo;
    FILE* p = ::popen(("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (p == nullptr) return testo;
    char blocco[4096];
    for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, p)) > 0;) testo.append(blocco, n);
    ::pclose(p);
    // Lines joined (a phrase may break across them) and the typographic
    // ligatures of the PDF's fonts spelt out.
    for (char& c : testo)
        if (c == '\n') c = ' ';
    const std::pair<const char*, const char*> legature[] = {
        {"\xEF\xAC\x83", "ffi"}, {"\xEF\xAC\x84", "ffl"}, {"\xEF\xAC\x80", "ff"},
        {"\xEF\xAC\x81", "fi"},  {"\xEF\xAC\x82", "fl"}};
    for (const auto& [legatura, lettere] : legature)
        for (std::size_t i; (i = testo.find(legatura)) != std::string::npos;) testo.replace(i, 3, lettere);
    return testo;
}

// The output of a command.
std::string uscita(const std::string& comando) {
    std::string testo;
    FILE* p = ::popen(comando.c_str(), "r");
    if (p == nullptr) return testo;
    char blocco[4096];
    for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, p)) > 0;) testo.append(blocco, n);
    ::pclose(p);
    return testo;
}

}  // namespace

// Every word of the manual stands inside its page's margins (20 mm on each
// side, as the manual is printed): the worked example's equation and its
// stress lines, and every other preformatted line, wrap at the margin instead
// of running past it. The boxes are those pdftotext reads (points).
TEST(ManualePdf, NothingRunsPastTheMargins) {
    RICHIEDI_CLIENTE(pdftotextPresente(), "pdftotext");
    const std::string html = uscita("pdftotext -bbox -enc UTF-8 '" + std::string(QUARVO_MANUALE_PDF) + "' - 2>/dev/null");
    ASSERT_FALSE(html.empty()) << QUARVO_MANUALE_PDF;
    constexpr double kMargine = 20.0 / 25.4 * 72.0;  // 20 mm in points
    constexpr double kTolleranza = 0.5;
    const std::regex pagina(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const std::regex parola(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int pagine = 0, parole = 0;
    std::vector<std::string> fuori;
    std::istringstream righe(html);
    double larghezza = 0, altezza = 0;
    for (std::string riga; std::getline(righe, riga);) {
        std::smatch m;
        if (std::regex_search(riga, m, pagina)) {
            ++pagine;
            larghezza = std::stod(m[1]);
            altezza = std::stod(m[2]);
        } else if (std::regex_search(riga, m, parola)) {
            ++parole;
            const double x0 = std::stod(m[1]), y0 = std::stod(m[2]), x1 = std::stod(m[3]), y1 = std::stod(m[4]);
            if (x0 < kMargine - kTolleranza || y0 < kMargine - kTolleranza ||
                x1 > larghezza - kMargine + kTolleranza || y1 > altezza - kMargine + kTolleranza)
                fuori.push_back("page " + std::to_string(pagine) + ": " + m[5].str() + " x " + m[1].str() + "-" +
                                m[3].str() + ", y " + m[2].str() + "-" + m[4].str());
        }
    }
    EXPECT_GT(pagine, 10);
    EXPECT_GT(parole, 10000);
    EXPECT_TRUE(fuori.empty()) << fuori.size() << " words past the margins, the first: " << fuori.front();
}

TEST(ManualePdf, HoldsTheMethodTheExampleAndTheWindows) {
    RICHIEDI_CLIENTE(pdftotextPresente(), "pdftotext");
    const std::string t = testoPdf(QUARVO_MANUALE_PDF);
    ASSERT_FALSE(t.empty()) << QUARVO_MANUALE_PDF;
    for (const char* parte : {"Il metodo di calcolo", "parabola-rettangolo", "Il coefficiente di sicurezza",
                              "Il diagramma momento-curvatura", "VRsd = 0.9", "Un esempio svolto",
                              "MRd / MEd = 107.79 / 100", "Le finestre, i menù e i comandi",
                              "Opzioni di calcolo", "Considera l'eccentricità aggiuntiva"})
        EXPECT_NE(t.find(parte), std::string::npos) << parte;
}
