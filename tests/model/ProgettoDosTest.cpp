/*
 * Tests the reader of the binary DOS project and configuration files by writing them with
 * ProgettoDosProva or ConfigDosProva into a scratch folder and reading them back. Each fixture
 * test starts from the writer's default values, changes only the field under test, and calls
 * leggi, which writes the file and then reads it. RisponditoreTest collects the message boxes, so
 * a quiet refusal (NonDos) is told apart from one shown to the user (Rifiutato) by the boxes left
 * behind. Refused reads are also checked to leave the target project untouched, using r1 = 99 as a
 * sentinel.
 */
#include <gtest/gtest.h>

#include <numbers>

#include <cmath>
#include <filesystem>

#include "foundations/TipiAcciaio.h"
#include "model/ProgettoDos.h"
#include "tests/support/ProgettoDosProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Message keys expected on the single box a refused read shows, one for each family of bad counts.
constexpr int kChiaveFerriNonValidi = 21610;
constexpr int kChiaveCombinazioniNonValide = 21611;
constexpr int kChiaveDiametriNonValidi = 21612;
constexpr int kChiaveVerticiNonValidi = 29410;

struct ProgettoDosTest : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ProgettoDosProva prova;
    std::string file = t.file("TRAVE.QVO");

    // The file is written again on each call, so changes made to prova before the call are what
    // gets read.
    int leggi(ProgettoDos& p) {
        prova.scrivi(file);
        return leggiProgettoDos(file, ".qvo", p);
    }
};

TEST_F(ProgettoDosTest, ReadsEveryFieldOfTheLayout) {
    ProgettoDos p;
    ASSERT_EQ(leggi(p), EsitoDos::Letto);
    EXPECT_TRUE(r.boxes.empty());
    ASSERT_EQ(p.aree.size(), 3u);
    EXPECT_EQ(p.posizioni[0], (PuntoSez{-10.0, -20.0}));
    EXPECT_EQ(p.posizioni[2], (PuntoSez{0.0, 20.0}));
    EXPECT_EQ(p.aree[2], 2.01);
    const DatiFormaSez& f = p.forma;
    EXPECT_EQ(f.base, 30.0);
    EXPECT_EQ(f.altezza, 50.0);
    EXPECT_EQ(f.baseSup, 31.0);
    EXPECT_EQ(f.baseInf, 32.0);
    EXPECT_EQ(f.spessore, 5.0);
    EXPECT_EQ(f.spessore2, 6.0);
    EXPECT_EQ(f.xGSalvato, 1.5);
    EXPECT_EQ(f.yGSalvato, -2.5);
    EXPECT_EQ(f.rotazione, 12.0);
    EXPECT_EQ(f.tipoForma, 2);
    EXPECT_EQ(f.numLati, 4);
    EXPECT_EQ(f.numVertici, 5);
    EXPECT_EQ(f.areaSalvata, 1500.0);
    EXPECT_EQ(f.riservati[4], 5.0);
    EXPECT_EQ(f.diamInscritto, 7.0);
    EXPECT_EQ(f.inclinazione, 8.0);
    EXPECT_EQ(f.vertici[2], (PuntoSez{15.0, 25.0}));
    EXPECT_EQ(f.vertici[4], (PuntoSez{-15.0, -25.0}));
    // Load sets: the columns one after the other.
    EXPECT_EQ(p.soll[0].numComb, 2);
    // The writer holds slu as [combination][column] while the reader fills colonne as
    // [column][combination], so slu[1][c] must land in colonne[c][1].
    for (std::size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(p.soll[0].colonne[c][0], prova.slu[0][c]) << c;
        EXPECT_EQ(p.soll[0].colonne[c][1], prova.slu[1][c]) << c;
    }
    EXPECT_EQ(p.soll[1].numComb, 1);
    EXPECT_EQ(p.soll[2].numComb, 2);
    EXPECT_EQ(p.soll[3].numComb, 0);
    EXPECT_EQ(p.soll[2].colonne[0][1], 7000.0);
    EXPECT_EQ(p.soll[2].colonne[2][1], 9000.0);
    EXPECT_EQ(p.soll[2].colonne[3][1], 0.0);  // no shear in the serviceability sets
    const MaterialeDos& m = p.materiale;
    EXPECT_EQ(m.Rck, 300.0);
    EXPECT_EQ(m.poisson, 0.15);
    EXPECT_EQ(m.tipoAcciaioBarr, kFeB44k);
    EXPECT_EQ(m.coeN, 15.0);
    EXPECT_EQ(m.tensAmmCls, 97.5);
    EXPECT_EQ(m.epsCu, 0.0035);
    EXPECT_EQ(m.Es, 2.06e6);
    EXPECT_EQ(m.fyks, 3800.0);
    EXPECT_EQ(m.G, 123456.0);
    EXPECT_EQ(p.elemCostr, 0);
    EXPECT_EQ(p.posSez, 1);
    EXPECT_EQ(p.carConc, 1);
    EXPECT_EQ(p.r1, 7);
    EXPECT_EQ(p.r2, 1.5);
    EXPECT_EQ(p.r4, 2.5);
    EXPECT_EQ(p.r3, 3.5);
    EXPECT_EQ(p.numDiametri, 3);
    EXPECT_EQ(p.diametri[2], 20.0);
    EXPECT_EQ(p.copriferro, 3.0);
    EXPECT_EQ(p.distMinBarreLat, 2.5);
    EXPECT_EQ(p.diamMaggiori, 1);
    EXPECT_EQ(p.diamStaffe, 8.0);
    EXPECT_EQ(p.diamReggiStaffe, 12.0);
    EXPECT_EQ(p.spessMinStaffe, 15.0);
    EXPECT_EQ(p.spesMinBarre, 12.0);
}

// Pairs of written value and expected value: 0 and -3 both become 10, while a positive 4 is kept
// as it is.
TEST_F(ProgettoDosTest, MinimumThicknessNotAboveZeroBecomesTen) {
    const double casi[][2] = {{0.0, 10.0}, {-3.0, 10.0}, {4.0, 4.0}};
    for (const auto& c : casi) {
        prova.spesMin = c[0];
        ProgettoDos p;
        ASSERT_EQ(leggi(p), EsitoDos::Letto);
        EXPECT_EQ(p.forma.spesMin, c[1]) << c[0];
    }
}

// Only the four exact values 22, 32, 38 and 44 give the older grades; in these cases 45, 0 and
// even 44.0000001 all fall to kB450C.
TEST(ProgettoDos, SteelValuesMapToGrades) {
    const std::pair<double, int> casi[] = {{22.0, kFeB22k}, {32.0, kFeB32k}, {38.0, kFeB38k}, {44.0, kFeB44k},
                                           {45.0, kB450C},  {0.0, kB450C},   {44.0000001, kB450C}};
    for (const auto& [acciaio, tipo] : casi) EXPECT_EQ(tipoAcciaioDos(acciaio), tipo) << acciaio;
}

// Reserved names are matched without regard to case and give NonDos without a box and without
// writing into p. Dati_cfg_2.qvo shows that the match is on the whole name, not on a prefix.
TEST_F(ProgettoDosTest, ReservedNamesAreNotRead) {
    for (const char* nome : {"DATI_CFG.QVO", "Prec_nom.qvo", "stru_cfg.QVO"}) {
        const std::string percorso = t.file(nome);
        prova.scrivi(percorso);
        ProgettoDos p;
        p.r1 = 99;
        EXPECT_EQ(leggiProgettoDos(percorso, ".qvo", p), EsitoDos::NonDos) << nome;
        EXPECT_EQ(p.r1, 99);
    }
    EXPECT_FALSE(nomeRiservatoDos(t.file("Dati_cfg_2.qvo"), ".qvo"));
    EXPECT_TRUE(r.boxes.empty());
}

// A wrong marker and a file cut short by 1 byte, 9 bytes or half its length are all silently
// refused as NonDos, with p left as it was.
TEST_F(ProgettoDosTest, AnotherMarkerOrAShortFileIsNotADosProject) {
    prova.marcatore = 5.0f;
    ProgettoDos p;
    EXPECT_EQ(leggi(p), EsitoDos::NonDos);
    // The marker is set back first, so that in the loop only the missing bytes can make the file
    // fail.
    prova.marcatore = 0.0f;
    auto byte = prova.byte();
    for (std::size_t taglio : {std::size_t{1}, std::size_t{9}, byte.size() / 2}) {
        scriviByteFile(file, std::vector<unsigned char>(byte.begin(), byte.end() - static_cast<long>(taglio)));
        p.r1 = 99;
        EXPECT_EQ(leggiProgettoDos(file, ".qvo", p), EsitoDos::NonDos) << taglio;
        EXPECT_EQ(p.r1, 99);
    }
    EXPECT_TRUE(r.boxes.empty());
}

// Each case breaks exactly one value, just past a limit or negative. CountsAtTheirLimitsAreRead
// accepts the neighbouring values, such as 1000 bars against 1001, 201 vertices against 202, 5000
// combinations against 5001 and 5 diameters against 6.
TEST_F(ProgettoDosTest, CountsBeyondTheRoomOrNegativeAreRefusedWithAMessage) {
    struct Caso {
        const char* nome;
        void (*guasta)(ProgettoDosProva&);
        int chiave;
    };
    const Caso casi[] = {
        {"bars 1001", [](ProgettoDosProva& p) { p.contoFerri = 1001; }, kChiaveFerriNonValidi},
        {"bars -1", [](ProgettoDosProva& p) { p.contoFerri = -1; }, kChiaveFerriNonValidi},
        {"vertices 202", [](ProgettoDosProva& p) { p.contoVertici = 202; }, kChiaveVerticiNonValidi},
        {"vertices -5", [](ProgettoDosProva& p) { p.contoVertici = -5; }, kChiaveVerticiNonValidi},
        {"sides -1", [](ProgettoDosProva& p) { p.numLati = -1; }, kChiaveVerticiNonValidi},
        {"ultimate 5001", [](ProgettoDosProva& p) { p.contoSoll[0] = 5001; }, kChiaveCombinazioniNonValide},
        {"ultimate -2", [](ProgettoDosProva& p) { p.contoSoll[0] = -2; }, kChiaveCombinazioniNonValide},
        {"quasi-permanent -1", [](ProgettoDosProva& p) { p.contoSoll[3] = -1; }, kChiaveCombinazioniNonValide},
        {"diameters 6", [](ProgettoDosProva& p) { p.numDiametri = 6; }, kChiaveDiametriNonValidi},
        {"diameters -1", [](ProgettoDosProva& p) { p.numDiametri = -1; }, kChiaveDiametriNonValidi},
        {"104 sides and no vertex", [](ProgettoDosProva& p) {
             // A side count with an empty vertex list is refused under the vertex key, even though
             // 104 is within the room.
             p.numLati = 104;
             p.vertici.clear();
         }, kChiaveVerticiNonValidi},
        {"NaN bar area", [](ProgettoDosProva& p) { p.ferri[0][2] = std::nan(""); }, kChiaveValoreNonFinito},
        {"infinite material value", [](ProgettoDosProva& p) { p.valoriMateriale[7] = HUGE_VAL; },
         kChiaveValoreNonFinito},
    };
    // A fresh writer per case means every other field keeps its valid default. The box is expected
    // on r2, which is created per case, so its count of exactly 1 covers this case alone.
    for (const Caso& c : casi) {
        RisponditoreTest r2;
        ProgettoDosProva guasto;
        c.guasta(guasto);
        guasto.scrivi(file);
        ProgettoDos p;
        p.r1 = 99;
        EXPECT_EQ(leggiProgettoDos(file, ".qvo", p), EsitoDos::Rifiutato) << c.nome;
        EXPECT_EQ(p.r1, 99) << c.nome;
        ASSERT_EQ(r2.boxes.size(), 1u) << c.nome;
        EXPECT_EQ(r2.boxes[0].chiave, c.chiave) << c.nome;
    }
}

TEST_F(ProgettoDosTest, CountsAtTheirLimitsAreRead) {
    prova.ferri.assign(1000, {1.0, 2.0, 0.5});
    prova.slu.assign(5000, {1, 2, 3, 4, 5, 6});
    prova.numDiametri = 5;
    // 200 corners of a generic outline and the closing repeat.
    prova.tipoForma = static_cast<std::int16_t>(TipoForma::Generica);
    prova.numLati = 200;
    prova.vertici.clear();
    for (int i = 0; i <= 200; ++i) {
        // The angle runs negative, so the corners go clockwise. At i = 200, i % 200 is 0, which
        // repeats the first corner exactly as the closing vertex, for 201 in all.
        const double a = -2.0 * std::numbers::pi * (i % 200) / 200.0;
        prova.vertici.push_back({100.0 * std::cos(a), 100.0 * std::sin(a)});
    }
    ProgettoDos p;
    ASSERT_EQ(leggi(p), EsitoDos::Letto);
    EXPECT_EQ(p.aree.size(), 1000u);
    EXPECT_EQ(p.soll[0].numComb, 5000);
    EXPECT_EQ(p.soll[0].colonne[5][4999], 6.0);
    EXPECT_EQ(p.forma.numVertici, 201);
    // Correct values after the largest blocks show that the reader moves past each block by its
    // count.
    EXPECT_EQ(p.materiale.Rck, 300.0);  // the fields after them are in place
    EXPECT_EQ(p.spesMinBarre, 12.0);
}

// A missing file is refused and reported with a box, unlike a short or foreign file, which is
// refused quietly.
TEST_F(ProgettoDosTest, AFileThatCannotBeOpenedIsRefusedWithAMessage) {
    ProgettoDos p;
    EXPECT_EQ(leggiProgettoDos(t.file("manca.qvo"), ".qvo", p), EsitoDos::Rifiutato);
    EXPECT_TRUE(r.mostrata(10318));
}

// The configuration is looked for one folder above the project's own folder. When nothing is
// there, the mixed-case name Dati_cfg.qvo is returned; once a capitalised file exists, its actual
// name is returned.
TEST_F(ProgettoDosTest, TheConfigurationComesFromTheFolderAboveTheProject) {
    fs::create_directories(t.file("OLD/LAVORI"));
    const std::string progetto = t.file("OLD/LAVORI/TRAVE.QVO");
    EXPECT_EQ(percorsoConfigDos(progetto, ".qvo"), t.file("OLD/Dati_cfg.qvo"));
    // A DOS name in capitals is found as well.
    ConfigDosProva().scrivi(t.file("OLD/DATI_CFG.QVO"));
    EXPECT_EQ(percorsoConfigDos(progetto, ".qvo"), t.file("OLD/DATI_CFG.QVO"));
}

TEST_F(ProgettoDosTest, ReadsTheConfigurationFields) {
    ConfigDosProva prova;
    prova.scrivi(t.file("Dati_cfg.qvo"));
    ConfigDos c;
    ASSERT_TRUE(leggiConfigDos(t.file("Dati_cfg.qvo"), c));
    EXPECT_EQ(c.sollNote, 1);
    EXPECT_EQ(c.flagArmInf, 0);
    EXPECT_EQ(c.flagEccAgg, 1);
    EXPECT_EQ(c.flagTrasDiag, 1);
    EXPECT_EQ(c.ambiente, 2);
    EXPECT_EQ(c.sensibArma, 1);
    EXPECT_EQ(c.rappMNLim, 500.0);
    // Missing or short: not read, nothing changed.
    auto byte = prova.byte();
    byte.pop_back();
    scriviByteFile(t.file("corto.qvo"), byte);
    ConfigDos d;
    d.ambiente = 9;
    EXPECT_FALSE(leggiConfigDos(t.file("corto.qvo"), d));
    EXPECT_FALSE(leggiConfigDos(t.file("manca.qvo"), d));
    EXPECT_EQ(d.ambiente, 9);
}

}  // namespace
