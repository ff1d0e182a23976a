#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rassegna/Rassegna.h"
#include "tests/support/TestEnv.h"

// The consistency sweep: jobs generated from their seeds (every shape type,
// both methods, every Italian code, verification and design, loads with and
// without axial force, shear either way, torsion below and above the
// threshold, both sides in tension), each written as the program writes it,
// opened through the real open and calculated by the real command; then what
// must hold whatever the numbers is checked on the results record, the
// report and the results window (tests/rassegna/InvariantiRassegna.cpp).
// The test command runs the first rows; the full sweep is the program
// quarvo_rassegna_completa, built with the benchmarks (docs/build-and-tests.md).
// QUARVO_RASSEGNA_SEMI="7,42" runs those seeds only; QUARVO_RASSEGNA_PRIMO and
// QUARVO_RASSEGNA_RIGHE choose the rows. The folders of the jobs that broke
// a rule are kept under build/tests/rassegna/.

namespace {

#ifdef QUARVO_RASSEGNA_COMPLETA
constexpr int kRighe = 600;
#else
constexpr int kRighe = 60;
#endif
// Seeds named in a failure's summary: the first ones of each rule.
constexpr std::size_t kSemiPerRegola = 8;
// Rows of the full sweep that found a fault, run by the test command too:
// designs of columns under the eccentricity check whose verification, without
// the added eccentricity, asked closer stirrups (122, 528, 587), more torsion
// bars (290) or failed the struts the design had met (482); seismic size
// rules failed in the report and missing from the allowable stresses'
// results window (665, 698, 1105); an I's web torsion counting two flange
// bars 0.2 cm beyond the web's faces (1643).
constexpr std::uint32_t kSemiCheHannoTrovato[] = {122, 290, 482, 528, 587, 665, 698, 1105, 1643};

std::vector<std::uint32_t> semiScelti() {
    std::vector<std::uint32_t> semi;
    if (const char* s = std::getenv("QUARVO_RASSEGNA_SEMI")) {
        std::stringstream in(s);
        for (std::string x; std::getline(in, x, ',');)
            if (!x.empty()) semi.push_back(static_cast<std::uint32_t>(std::stoul(x)));
        return semi;
    }
    const char* p = std::getenv("QUARVO_RASSEGNA_PRIMO");
    const char* n = std::getenv("QUARVO_RASSEGNA_RIGHE");
    const std::uint32_t primo = p ? static_cast<std::uint32_t>(std::stoul(p)) : 0u;
    const int righe = n ? std::stoi(n) : kRighe;
    for (int i = 0; i < righe; ++i) semi.push_back(primo + static_cast<std::uint32_t>(i));
    if (p == nullptr && n == nullptr)
        for (const std::uint32_t s : kSemiCheHannoTrovato)
            if (s >= static_cast<std::uint32_t>(righe)) semi.push_back(s);
    return semi;
}

std::string cartellaRassegna() {
    return QUARVO_RASSEGNA_DIR;
}

}  // namespace

TEST(Rassegna, GeneratedJobsSayOneVerdictPerCheckEverywhere) {
    TestCartella home;
    const std::vector<std::uint32_t> semi = semiScelti();
    std::map<std::string, std::vector<std::string>> perRegola;
    std::ostringstream dettagli;
    int righeRotte = 0;
    const auto inizio = std::chrono::steady_clock::now();
    for (const std::uint32_t seme : semi) {
        const std::string cartella = cartellaRassegna() + "seme_" + std::to_string(seme) + "/";
        const EsitoRiga e = eseguiRigaRassegna(rigaDaSeme(seme), cartella);
        if (e.violazioni.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(cartella, ec);
            continue;
        }
        ++righeRotte;
        dettagli << "\n" << descrizioneRiga(e.riga) << "\n" << e.carichi << "  cartella " << cartella << "\n";
        for (const Violazione& v : e.violazioni) {
            dettagli << "  [" << v.invariante << "] " << v.dettaglio << "\n";
            auto& s = perRegola[v.invariante];
            const std::string nome = std::to_string(seme);
            if (s.empty() || s.back() != nome) s.push_back(nome);
        }
    }
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::cout << "Rassegna: " << semi.size() << " righe in " << secondi << " s, " << righeRotte
              << " con regole violate\n";
    std::ostringstream riassunto;
    for (const auto& [regola, s] : perRegola) {
        riassunto << "  " << regola << ": " << s.size() << " righe (semi";
        for (std::size_t i = 0; i < s.size() && i < kSemiPerRegola; ++i) riassunto << " " << s[i];
        riassunto << (s.size() > kSemiPerRegola ? " ...)\n" : ")\n");
    }
    EXPECT_EQ(righeRotte, 0) << "Regole violate:\n" << riassunto.str() << dettagli.str();
}
