// The PDF manual the build prints, read back by Poppler's pdftotext: it holds
// the chapters (the method with its formulas, the worked example with its
// numbers) and the windows' pages, in the words of the help sources.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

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

}  // namespace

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
