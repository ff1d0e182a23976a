#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/Interferro.h"
#include "tests/rassegna/FormuleRassegna.h"
#include "tests/rassegna/GemelliRassegna.h"
#include "tests/rassegna/GeometriaRassegna.h"
#include "tests/rassegna/LegatureRassegna.h"
#include "tests/rassegna/LetturaRassegna.h"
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
constexpr int kRigheVarianti = 600;
#else
constexpr int kRighe = 60;
constexpr int kRigheVarianti = 30;
#endif
// The rules' lateral and layer distances of the sweep's jobs (cm): the
// defaults, under the codes' 2 cm.
constexpr double kDistanzaRegoleRassegna = 2.0;
// Seeds named in a failure's summary: the first ones of each rule.
constexpr std::size_t kSemiPerRegola = 8;
// Rows of the full sweep that found a fault, run by the test command too:
// designs of columns under the eccentricity check whose verification, without
// the added eccentricity, asked closer stirrups (122, 528, 587), more torsion
// bars (290) or failed the struts the design had met (482); seismic size
// rules failed in the report and missing from the allowable stresses'
// results window (665, 698, 1105); an I's web torsion counting two flange
// bars 0.2 cm beyond the web's faces (1643); a design the data checks refused
// (allowable stresses under a later code in a seismic zone), whose job's own
// bars the sweep held to a design's rows (643); a seismic beam under an
// axial force alone whose edge ratios, never checked, were said satisfied
// over r = 0 (323, once the bar tool refused a cover its flanges do not hold);
// serviceability stresses failed on combinations without an elastic solution
// printed "2.44 > 14.94" (877, 1183, 1552); seismic beam designs that
// failed their own edge rules, read from the combinations' strains (3090,
// 3391, 4091); a bar between corner bars of two diameters laid on the
// slanting line through them, off its row (7048); a one-row beam under
// serviceability loads of its own, hogging where its ultimate load sags,
// whose combinations without an elastic solution the window failed on the
// steel's stress while the sweep read the report's line for the concrete's
// alone (200013, 200044); stirrups and bent bars of a design given up for
// the torsion's struts printed at a pitch of 0 cm, their resistance 0 said to
// hold the shear, then the VRsd of the steel the check asks, equal to VEd,
// said to hold beside a torsion block without stirrups (100210, 100426,
// 101155); V sections symmetric in outline
// and loads whose designs laid a bar on one side and not its mirror
// (200006, 200081); a hollow column designed at constant M/N whose torsion
// and interaction, at the edge of the struts, failed the verification at
// constant N, and a seismic beam whose shear did, the shear taking the plane
// of each search's own ultimate state (101615, 1714); a hexagonal column
// whose turned twin left a corner bar its mirror side had grown at the
// smaller bar's place, inside the cover (409); beams turned by 90 degrees,
// whose bottom and top faces are the drawing's, designed otherwise and, on a
// tee's flange end, given up for too many bars on a side (73, 200053); the
// web stirrup of an I or an inverted tee drawn through the flange bars the
// bar tool laid (72, 278, 462, 2697), and a tee column's bars in a flange too
// thin for a stirrup left unheld without a word (1807, 2122); an
// allowable-stress tee whose oblique shear stress changed when the drawing
// was turned, its narrowest tapering chords skipped in one drawing and read
// in the other (3052); beam designs whose least tensile steel, read from
// each search's own neutral axis, failed the verification by the other
// search (1123, 102539, 200023); a column without shear reinforcement
// whose design failed its torsion, which needs stirrups, without a word
// (100572); seismic V columns whose flange ties, two to a row, fell on one
// pair of bars, drawn one on the other and scheduled twice (3266, 100646); a
// trapezoid whose shear across the plane of the bending read its depth from
// one edge, the other one in its mirrored twin (3351); a one-row beam whose
// rare tension stretching the bar-less face found its cracked state in the
// turned drawing only, the other's iteration kept an unsettled plane or none
// (200383); a seismic V beam without shear whose design laid its critical
// zone's pitch at d/4 of a depth an earlier verification of its loop had
// found, wider than its own bars' (200366); column designs whose least
// eccentricity, on the axis without moment, took the drawing's positive
// side, not the worse one, and changed the factor when the drawing was
// turned (2509, 100243); symmetric jobs designed unlike their mirrors: V
// beams whose first sides gave the larger corner bars to one half (200231,
// 200381), a hollow hexagon whose face laid first kept the corners and bar
// of a larger trial (200345), an inverted tee whose bottom row, spread again
// between its holders, put its odd bar on one side (200532); designs whose
// mirrored twin got the same bars, not mirrored ones: an inverted tee under a
// moment about y whose bottom row, spread between its holders, gave the
// first gap along the side the bar of a tie (507), a trapezoid whose only
// loads off its axis were a shear from side to side and a torque, checked by
// their size alone, designed with one bottom corner larger (1266), a
// trapezoid column whose torsion steel went to the first of two faces with
// equal gaps (100971); sides run opposite ways round the outline that read
// their corner bars by their end, one shrinking a top corner the top face
// had grown (2796, 1371, 2085, 3405), and a side short of two holders that
// set its corners back to the least diameter, undoing the sides laid before
// it (696); a tee column whose shift of the moment diagram, on the axis
// without moment, tied on both sides and kept + in principal axes that run
// the other way when the tee is turned: the turned design laid the larger
// bars at the other flange end (1693); a beam under a torsion whose second
// row's bar at one bottom corner counted along the bottom and its mirror
// along the side face, so that one face alone read its bars too far apart
// for the torsion and took a bar, the same face in the mirrored twin
// (101580); an allowable-stress column design that laid more than the
// largest steel, 145.02 cm2 against 6 % of 2372 cm2, and wrote its results
// with that check failed instead of giving up as a limit-state design does
// (101909).
constexpr std::uint32_t kSemiCheHannoTrovato[] = {
    72, 73, 122, 278, 290, 323, 409,
    462, 482, 528, 587, 643, 665, 698,
    877, 1105, 1183, 1552, 1643, 1714, 1807,
    1123, 2122, 2509, 2697, 3052, 3090, 3266, 3351, 3391, 4091, 7048,
    100210, 100243, 100426, 100572, 100646, 101155, 101615, 102539, 200006, 200013,
    200023, 200044, 200053, 200081, 200231, 200345, 200366, 200381, 200383, 200532, 507, 1266,
    100971, 2796, 1371, 2085, 3405, 696, 1693, 101580, 101909};

// Designs whose combinations come with their mirror images across both
// axes: a rectangle, a box, a C and an L of equal legs, the C and the L
// with their twins across their own lines of symmetry.
constexpr std::uint32_t kSemiInsiemiSpeculari[] = {300000, 300001, 300009, 300010};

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
    if (p == nullptr && n == nullptr) {
        // Each once: the rows below already take the seeds of their ranges.
        const auto traVarianti = [](std::uint32_t s) {
            return s >= kPrimoSemeVarianti && s < kPrimoSemeVarianti + static_cast<std::uint32_t>(kRigheVarianti);
        };
        for (const std::uint32_t s : kSemiCheHannoTrovato)
            if (s >= static_cast<std::uint32_t>(righe) && !traVarianti(s)) semi.push_back(s);
        // The rows of the second stage: rules, options and material varied.
        for (int i = 0; i < kRigheVarianti; ++i) semi.push_back(kPrimoSemeVarianti + static_cast<std::uint32_t>(i));
        for (const std::uint32_t s : kSemiInsiemiSpeculari) semi.push_back(s);
    }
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
    // The hand formulas find their lines in the report: on the usual rows
    // each compares some values, so that a line the report words otherwise
    // does not leave its rule silent.
    if (std::getenv("QUARVO_RASSEGNA_SEMI") || std::getenv("QUARVO_RASSEGNA_PRIMO") ||
        std::getenv("QUARVO_RASSEGNA_RIGHE"))
        return;
    const std::map<std::string, int> confronti = confrontiFormule();
    for (const char* regola : {kRegolaVRcd, kRegolaVRsd, kRegolaTRcd, kRegolaMinima, kRegolaMRd}) {
        const auto c = confronti.find(regola);
        EXPECT_TRUE(c != confronti.end() && c->second > 0) << regola << ": nessun valore confrontato";
    }
    // So do the drawing's ties: some rows draw ties, and the schedule and
    // the shear check's legs are compared with them there.
    const std::map<std::string, ConfrontiLegature> legature = confrontiLegature();
    for (const char* regola : {kRegolaLegatureDistinta, kRegolaLegatureBracci}) {
        const auto c = legature.find(regola);
        EXPECT_TRUE(c != legature.end() && c->second.conLegature > 0) << regola << ": nessuna legatura confrontata";
    }
}

namespace {

bool mostrata(const EsitoCalcolo& e, int chiave) {
    return std::find(e.box.begin(), e.box.end(), chiave) != e.box.end();
}

// The designs the sweep found that an engineer sends back, each with the
// geometry that broke it and the clear distance its new layout keeps (the
// cover as the report prints it, to the bar's surface; centres at cover +
// radius from a face; clear distance = centre distance - (d1 + d2) / 2,
// least max(d1, d2, 2 cm)).
struct ProgettoCostruibile {
    std::uint32_t seme;
    const char* caso;
};

const ProgettoCostruibile kProgettiCostruibili[] = {
    // I beam 25/94, bottom flange 57 x 14, cover 3.67, biaxial bending: the
    // right tip of the bottom flange (14 cm, corner bars of 20 mm at y =
    // -35.83 - 4.67 = -40.50 and -49.83 + 4.67 = -45.17, 4.67 apart) was
    // given three bars it has no room for, laid in rows 2 to 4 midway at
    // y = -42.83, x = 19.83, 15.83, 11.83: bar (15.83, -42.83) stood
    // sqrt(1.53^2 + 2.34^2) - 2.0 = 0.80 cm clear of the bottom row's
    // (14.30, -45.17). Now the tip keeps its two corner bars, 4.67 - 2.0 =
    // 2.67 cm clear, and its steel goes to the bottom face.
    {83, "doppio T trave, punta d'ala di 14 cm"},
    // C column 23/70, flanges 47 x 18, cover 3.28: a web stirrup's holder
    // moved the top face's bar at x = 1.05 to x = -0.99, 3.45 - 2.0 = 1.45
    // cm clear of the bar at -4.44 (the row's step 5.49). Now the face's
    // bars are spread again between the holders.
    {339, "C pilastro, reggistaffa tra le barre di una faccia"},
    // I column 23/94, bottom flange 62 x 12, cover 3.52: the flange tip's
    // corner bars grown to 20 mm stood 12 - 2 x (3.52 + 1.0) = 2.96 apart,
    // 0.96 cm clear, and a bar of its second row, (22.48, -44.71), 5.00 cm
    // from the bottom face whose row is at 3.52. Now a corner bar grows only
    // as far as it keeps the least clear distance from the corner bar next
    // to it, and the tip gets no second row.
    {353, "doppio T pilastro, punta d'ala di 12 cm"},
    // Tee column, web 35, flange 94 x 13, cover 3.56: the flange tip's bar
    // of a second row at (38.44, 17.21), 5.50 cm from the faces whose rows
    // are at 3.56. Now the tip keeps its corner bars only.
    {367, "T pilastro, punta d'ala di 13 cm"},
    // Inverted tee column, web 31, base 89 x 25, cover 3.19: the web
    // stirrup's holders at x = +-11.31 on the bottom row moved the row's bars
    // at +-13.44 there, 11.31 - 8.96 - 2.0 = 0.35 cm clear of the bars at
    // +-8.96 (the row's step 4.48). Now the bottom row's bars are spread
    // again between the corners and the holders.
    {507, "T rovescia pilastro, reggistaffe sulla faccia inferiore"},
    // Hollow octagon, sides 44, wall 16, cover 3.34, allowable stresses:
    // the top face's second row, 4 cm in (y = 48.77 - 4 = 44.77), ended
    // under the corner bar (20.20, 48.77), sqrt(3.18^2 + 0.83^2) - 2.0 = 1.29
    // cm clear of the first bar of the slanted face's row, (23.38, 45.60);
    // it stood 4 / sqrt(2) = 2.83 cm from that row. Now the row's end is
    // drawn in along the row until 1.0 + 2.0 + 1.0 = 4.0 cm from it: by
    // (4 - 2.83) x sqrt(2) = 1.66 to x = 18.55, sqrt(4.83^2 + 0.83^2) - 2.0 =
    // 2.90 cm clear.
    {500, "poligono cavo, seconda riga presso uno spigolo ottuso"},
};

}  // namespace

// Each job designed through the real open and the real command and saved as
// the user saves it: the design succeeds, its bars keep the least clear
// distance from each other, the cover, and stand on their rows; the designed
// job opened again and verified says no bars too close.
TEST(Rassegna, DesignedBarsKeepTheLeastClearDistanceOnTheirRows) {
    TestCartella home;
    for (const ProgettoCostruibile& c : kProgettiCostruibili) {
        SCOPED_TRACE(std::to_string(c.seme) + ": " + c.caso);
        const RigaRassegna riga = rigaDaSeme(c.seme);
        ASSERT_TRUE(riga.progetto);
        const std::string cartella = cartellaRassegna() + "costruibile_" + std::to_string(c.seme) + "/";
        const std::string percorso = salvaRigaRassegna(riga, cartella);
        ASSERT_FALSE(percorso.empty());
        std::vector<Violazione> v;
        const EsitoCalcolo e = calcolaLavoro(percorso, riga.metodoCalcolo, riga.metodoSL, true, true, v);
        EXPECT_TRUE(e.risultatiScritti) << (e.testiBox.empty() ? std::string() : e.testiBox.back());
        if (!e.risultatiScritti) continue;
        EXPECT_FALSE(mostrata(e, kChiaveProgettoInterferro));
        const SezioneLetta& s = e.dopo;
        std::ostringstream barre;
        for (std::size_t i = 0; i < s.barre.size(); ++i)
            barre << "  " << i + 1 << " (" << s.barre[i].x << ", " << s.barre[i].y << ") "
                  << std::sqrt(s.aree[i] / std::numbers::pi) * 20.0 << " mm\n";
        const std::vector<CoppiaRavvicinata> vicine =
            barreRavvicinate(s.barre, s.aree, static_cast<int>(s.barre.size()), kDistanzaRegoleRassegna);
        EXPECT_TRUE(vicine.empty()) << elencoBarreRavvicinate(vicine) << "\n" << barre.str();
        verificaBarreProgettate(e, v);
        for (const Violazione& x : v) ADD_FAILURE() << x.invariante << ": " << x.dettaglio << "\n" << barre.str();
        // The designed job as saved, opened again and verified.
        std::vector<Violazione> w;
        const EsitoCalcolo verifica = calcolaLavoro(percorso, riga.metodoCalcolo, riga.metodoSL, false, false, w);
        EXPECT_TRUE(verifica.risultatiScritti);
        for (const RigaLetta& r : verifica.relazione)
            EXPECT_EQ(r.testo.find("VERIFICA INTERFERRO"), std::string::npos) << r.testo;
        // The folder of a job that broke nothing goes, as the sweep's.
        std::error_code ec;
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(cartella, ec);
    }
}

// A design by one search of the ultimate state, the designed job opened again
// and verified by the other: the same shear and torsion, number by number,
// and the same verdicts. A hollow polygon column under biaxial bending, a
// shear along x and a torsion whose interaction with the shear stands at the
// edge of the struts (the design at constant M/N); a seismic beam under
// biaxial bending and shear (the design at constant M/N); a member without
// shear reinforcement under the 1996 decree (the design at constant N). Three
// designs and their verifications on the road: some five seconds.
// A sweep row's design by its own search of the ultimate state and the
// designed job, opened again, verified by the other; the folder they stand in.
struct ProgettoEVerifica {
    EsitoCalcolo progetto;
    EsitoCalcolo verifica;
    std::string cartella;
};

ProgettoEVerifica progettoVerificatoDallAltraRicerca(std::uint32_t seme) {
    ProgettoEVerifica pv;
    const RigaRassegna riga = rigaDaSeme(seme);
    EXPECT_TRUE(riga.progetto);
    EXPECT_EQ(riga.metodoCalcolo, 1);
    pv.cartella = cartellaRassegna() + "altra_ricerca_" + std::to_string(seme) + "/";
    const std::string percorso = salvaRigaRassegna(riga, pv.cartella);
    EXPECT_FALSE(percorso.empty());
    if (percorso.empty()) return pv;
    std::vector<Violazione> v;
    pv.progetto = calcolaLavoro(percorso, 1, riga.metodoSL, true, true, v);
    EXPECT_TRUE(pv.progetto.risultatiScritti);
    pv.verifica = calcolaLavoro(percorso, 1, 1 - riga.metodoSL, false, false, v);
    EXPECT_TRUE(pv.verifica.risultatiScritti);
    return pv;
}

// The same number after each text in the two reports, or none in both.
void stessiValori(const ProgettoEVerifica& pv, std::span<const char* const> testi, bool presenti) {
    for (const char* t : testi) {
        const std::optional<double> a = valoreDopo(pv.progetto, t), b = valoreDopo(pv.verifica, t);
        EXPECT_EQ(a.has_value(), b.has_value()) << t;
        if (presenti) {
            EXPECT_TRUE(a.has_value()) << t;
        }
        if (a && b) {
            EXPECT_NEAR(*b, *a, 1e-9 * std::max(1.0, std::fabs(*a))) << t;
        }
    }
}

TEST(Rassegna, ADesignMeetsItsShearAndTorsionChecksUnderTheOtherSearch) {
    TestCartella home;
    const char* valori[] = {"governa la torsione con TEd/TRcd=", "; TRcd=", "; VRcd=", "perimetrali minima AL=",
                            "VEd/VRcd + V2/VRcd,2 = V*/VRcd="};
    const Verifica verifiche[] = {Verifica::Taglio, Verifica::Torsione, Verifica::BarreTorsione,
                                  Verifica::TaglioTorsione};
    const struct {
        std::uint32_t seme;
        bool torsione;
    } casi[] = {{101615, true}, {1714, false}, {100572, false}};
    for (const auto& [seme, torsione] : casi) {
        SCOPED_TRACE(seme);
        const ProgettoEVerifica pv = progettoVerificatoDallAltraRicerca(seme);
        ASSERT_TRUE(pv.progetto.risultatiScritti && pv.verifica.risultatiScritti);
        const EsitoCalcolo& progetto = pv.progetto;
        const EsitoCalcolo& verifica = pv.verifica;
        const RelazioneLetta lp = leggiVerificheRelazione(progetto.relazione, true);
        const RelazioneLetta lv = leggiVerificheRelazione(verifica.relazione, true);
        for (const Verifica x : verifiche) {
            const auto k = static_cast<std::size_t>(x);
            EXPECT_EQ(static_cast<int>(lv.esiti[k]), static_cast<int>(lp.esiti[k])) << nomeVerifica(x);
        }
        EXPECT_EQ(lp.esiti[static_cast<std::size_t>(Verifica::Taglio)], Esito::Positivo);
        // Met by the design where a torsion acts on stirrups.
        EXPECT_EQ(lp.esiti[static_cast<std::size_t>(Verifica::Torsione)] == Esito::Positivo, torsione);
        if (torsione) {
            EXPECT_EQ(static_cast<int>(lp.esiti[static_cast<std::size_t>(Verifica::TaglioTorsione)]),
                      static_cast<int>(Esito::Positivo));
        }
        stessiValori(pv, valori, torsione);
        std::error_code ec;
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(pv.cartella, ec);
    }
}

// A beam's least tensile steel is a property of its bars and loads: a design
// by one search of the ultimate state meets it under the other, with the
// same governing combination, tension reinforcement, bt and d. Two beams
// designed at constant M/N (an outline tee, a polygon) and a tee designed at
// constant N, whose tension zones the two searches put elsewhere. Three
// designs and their verifications on the road: some three seconds.
TEST(Rassegna, ADesignMeetsItsLeastSteelUnderTheOtherSearch) {
    TestCartella home;
    for (const std::uint32_t seme : {1123u, 102539u, 200023u}) {
        SCOPED_TRACE(seme);
        const ProgettoEVerifica pv = progettoVerificatoDallAltraRicerca(seme);
        ASSERT_TRUE(pv.progetto.risultatiScritti && pv.verifica.risultatiScritti);
        const RelazioneLetta lp = leggiVerificheRelazione(pv.progetto.relazione, true);
        const RelazioneLetta lv = leggiVerificheRelazione(pv.verifica.relazione, true);
        const auto k = static_cast<std::size_t>(Verifica::ArmaturaLongitudinale);
        EXPECT_EQ(static_cast<int>(lp.esiti[k]), static_cast<int>(Esito::Positivo));
        EXPECT_EQ(static_cast<int>(lv.esiti[k]), static_cast<int>(lp.esiti[k]));
        const char* valori[] = {"Armatura tesa (comb. ", "Aft=", "bt=", "; d="};
        stessiValori(pv, valori, true);
        std::error_code ec;
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(pv.cartella, ec);
    }
}

// A beam under biaxial bending, shear and a torsion (row 101580: a 43 x 47
// rectangle, the 1996 decree at constant M/N) and its twin drawn
// mirrored (My the other way), each designed by the real command, saved,
// opened again and verified: the twin's bars are the mirrored ones, and so
// are the verdicts and the factors. Each bottom corner has a bar of the
// second row 3.2 cm above it, on the side face's row; one counted along the
// bottom and one along its face, so the left face alone read 38.14 cm
// between its corner bars, beyond the torsion's 35 cm, and took a 10 mm bar
// in the design and in its twin alike. Now both faces read 34.94 cm.
TEST(Rassegna, AMirroredTwinGetsTheMirroredBars) {
    TestCartella home;
    constexpr std::uint32_t kSeme = 101580;
    const RigaRassegna riga = rigaDaSeme(kSeme);
    ASSERT_TRUE(riga.progetto);
    const std::string cartella = cartellaRassegna() + "gemello_specchiato_" + std::to_string(kSeme) + "/";
    EsitoCalcolo progetti[2], verifiche[2];
    const Gemello gemelli[2] = {Gemello::Nessuno, Gemello::Specchiato};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string percorso =
            salvaRigaRassegna(riga, cartella + (i == 0 ? "originale/" : "gemello/"), gemelli[i]);
        ASSERT_FALSE(percorso.empty());
        std::vector<Violazione> v;
        progetti[i] = calcolaLavoro(percorso, riga.metodoCalcolo, riga.metodoSL, true, true, v);
        ASSERT_TRUE(progetti[i].risultatiScritti);
        verifiche[i] = calcolaLavoro(percorso, riga.metodoCalcolo, riga.metodoSL, false, false, v);
        ASSERT_TRUE(verifiche[i].risultatiScritti);
        for (const Violazione& x : v) ADD_FAILURE() << x.invariante << ": " << x.dettaglio;
        // The designed bars as the saved job holds them: none at the middle
        // of a side face.
        for (const PuntoSez& b : verifiche[i].prima.barre)
            EXPECT_GT(std::fabs(b.y), 1.0) << "(" << b.x << ", " << b.y << ")";
    }
    std::vector<Violazione> v;
    verificaGemelloTrasformato(Gemello::Specchiato, progetti[0], progetti[1], v);
    verificaGemelloTrasformato(Gemello::Specchiato, verifiche[0], verifiche[1], v);
    for (const Violazione& x : v) ADD_FAILURE() << x.invariante << ": " << x.dettaglio;
    std::error_code ec;
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(cartella, ec);
}
