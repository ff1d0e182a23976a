// The domain exports on a synthetic domain of revolution: the four DXF
// drawings read back through dxflib's reader, the text tables against values
// worked out by hand, the spreadsheet built from a small template, and the
// failures (an unwritable folder, a missing template).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"

namespace fs = std::filesystem;

namespace {

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void scrivi(const std::string& percorso, const std::string& testo) {
    std::ofstream f(percorso, std::ios::binary);
    f << testo;
}

int domande(const RisponditoreTest& r, int chiave) {
    int n = 0;
    for (const auto& b : r.boxes) n += b.chiave == chiave ? 1 : 0;
    return n;
}

struct EsportaDominioTest : VistaSintetica {

    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        w.cartellaLavoro = t.percorso();
        w.cartellaProgramma = t.percorso();
        v.impostazioniDefault();
        v.sistemaRiferimento = 0;
    }
    // A domain of 4 meridians and 2 points a field, with four combinations:
    // inside and outside on the Mx axis, inside off the N-Mx plane, and a
    // tension beyond pure tension.
    void dominioConAzioni() {
        v.numMeridiani = 4;
        v.puntiPerCampo = 2;
        riempiDominioRivoluzione(w.dominio, 4, 2);
        v.nrd = -4000.0;
        v.azioniPresenti = 1;
        for (const Punto3D& a : {Punto3D{3e4, 0, -2000}, Punto3D{2e5, 0, -1000}, Punto3D{0, 5e4, -3000},
                                 Punto3D{1e4, 0, 1500}}) {
            VerificaCombinazione c;
            c.mxS = a.x;
            c.myS = a.y;
            c.nS = a.z;
            v.combinazioni.push_back(c);
        }
        ASSERT_EQ(v.classificaCombinazioni(), 1);
    }
    // One meridian (and its repetition) of one point a field: seven points
    // from pure tension (1000 kg) to pure compression (-5000 kg).
    void dominioMinimo() {
        v.numMeridiani = 1;
        v.puntiPerCampo = 1;
        riempiDominioRivoluzione(w.dominio, 1, 1);
        v.nrd = -4000.0;
        ASSERT_EQ(v.classificaCombinazioni(), 1);
    }
    LetturaDxf dxf(const std::string& nome) {
        LetturaDxf l;
        EXPECT_TRUE(l.leggi(w.cartellaLavoro + nome + ".dxf")) << nome;
        return l;
    }
};

// Entities per layer per file: the four files whatever the type shown, the
// rays of the cuts at every boundary, the curves always in Mx-My, the check
// cubes and lines of every shown combination; a cut holds, as squares in its
// plane, only the combinations that lie in it.
TEST_F(EsportaDominioTest, DxfFilesHoldTheirEntitiesOnTheirLayers) {
    ASSERT_NO_FATAL_FAILURE(dominioConAzioni());
    v.tipoDominio = 0;
    v.vediCurveNCost = 0;
    ASSERT_TRUE(v.esportaDxf());
    ASSERT_EQ(domande(r, VistaDominio::kChiaveFileCreati), 1);
    EXPECT_NE(r.boxes.back().testo.find("I file dxf sono stati creati"), std::string::npos);

    int lati = 0;
    for (const auto& c : v.combinazioni) lati += std::max(static_cast<int>(c.curvaNS.size()) - 1, 0);
    const int spicchi = static_cast<int>(v.curvaNrd.size()) - 1;
    // Combinations 0 and 2 verified, 1 and 3 not; 0, 1, 2 have R; 3 draws no check line.
    const int verde = 2 * 12 + 2 + 1;      // S cubes, S -> R of 0 and 2, axis -> R of 1
    const int rosso = 2 * 12 + 2 + 1 + 1;  // S cubes, axis -> S of 0 and 2, R -> S of 1, origin -> S of 3
    const int cubiR = 3 * 12;
    const int ecc = 3 * 8;

    LetturaDxf d0 = dxf("Dominio_3D");
    EXPECT_EQ((std::vector<std::string>{"ASSI_SISTEMA", "PUNTI_DOMINIO", "CAMPI", "MERIDIANI", "SUPERFICIE",
                                        "PIANO_NRD", "CURVE_NCOST", "ASSE_CURVA", "ECCENTRICITA", "VERDE", "ROSSO"}),
              std::vector<std::string>(d0.layers.end() - 11, d0.layers.end()));
    EXPECT_EQ((std::map<std::string, int>{{"LINE@ASSI_SISTEMA", 3},
                                          {"POINT@CAMPI", 5 * 7},
                                          {"LINE@MERIDIANI", 5 * 12},
                                          {"LINE@PIANO_NRD", 2 * spicchi},
                                          {"LINE@ASSE_CURVA", 2},
                                          {"LINE@CURVE_NCOST", cubiR},  // no curves without their option
                                          {"LINE@ECCENTRICITA", ecc},
                                          {"LINE@VERDE", verde},
                                          {"LINE@ROSSO", rosso}}),
              d0.entitaPerLayer);

    EXPECT_EQ((std::map<std::string, int>{{"LINE@ASSI_SISTEMA", 2},
                                          {"LINE@CURVE_NCOST", lati + cubiR},
                                          {"LINE@ECCENTRICITA", ecc},
                                          {"LINE@VERDE", verde},
                                          {"LINE@ROSSO", rosso}}),
              dxf("Dominio_MxMy").entitaPerLayer);

    const std::map<std::string, int> taglio{{"LINE@ASSI_SISTEMA", 2},
                                            {"POINT@CAMPI", 2 * 7},
                                            {"LINE@CAMPI", 2 * 7},  // boundaries 0 and 6 too
                                            {"LINE@MERIDIANI", 2 * 12},
                                            {"LINE@ECCENTRICITA", 2},
                                            {"LINE@PIANO_NRD", 1},
                                            {"LINE@ASSE_CURVA", 2}};
    // N-Mx: combinations 0, 1 and 3 (My = 0); each cube a square of 4 lines.
    auto nMx = taglio;
    nMx["LINE@CURVE_NCOST"] = 2 * 4;     // R of 0 and 1
    nMx["LINE@VERDE"] = 4 + 1 + 1;       // S of 0, S -> R of 0, axis -> R of 1
    nMx["LINE@ROSSO"] = 2 * 4 + 1 + 1 + 1;  // S of 1 and 3, axis -> S of 0, R -> S of 1, origin -> S of 3
    EXPECT_EQ(nMx, dxf("Dominio_NMx").entitaPerLayer);
    // N-My: combination 2 alone (Mx = 0).
    auto nMy = taglio;
    nMy["LINE@CURVE_NCOST"] = 4;
    nMy["LINE@VERDE"] = 4 + 1;  // S of 2, S -> R
    nMy["LINE@ROSSO"] = 1;      // axis -> S
    EXPECT_EQ(nMy, dxf("Dominio_NMy").entitaPerLayer);

    // The N-Mx view shown: combination 2 (My = 0.5 t*m) leaves the 3-D file;
    // the cuts keep their own planes.
    v.tipoDominio = 2;
    ASSERT_TRUE(v.esportaDxf());  // the same four files, overwritten
    EXPECT_EQ(nMx, dxf("Dominio_NMx").entitaPerLayer);
    EXPECT_EQ(nMy, dxf("Dominio_NMy").entitaPerLayer);
    EXPECT_EQ(dxf("Dominio_3D").entitaPerLayer.at("LINE@VERDE"), 12 + 1 + 1);
}

// The meridian lines lie on the grid's display points, N over the ratio.
TEST_F(EsportaDominioTest, DxfCoordinatesAreTheModelCoordinates) {
    ASSERT_NO_FATAL_FAILURE(dominioMinimo());
    v.rapportoMN = 4.0;
    ASSERT_TRUE(v.scriviFileDxf("Dominio_3D", 0));
    const LetturaDxf l = dxf("Dominio_3D");
    std::vector<DL_LineData> meridiani;
    for (const auto& record : l.record("LINE"))
        if (record.valore(8) == "MERIDIANI") meridiani.push_back({std::stod(record.valore(10)),
                                                                   std::stod(record.valore(20)),
                                                                   std::stod(record.valore(30)),
                                                                   std::stod(record.valore(11)),
                                                                   std::stod(record.valore(21)),
                                                                   std::stod(record.valore(31))});
    ASSERT_EQ(meridiani.size(), 12u);
    // Second segment: from (Mx -0.33 t*m, N 0 t) to (Mx -0.67 t*m, N 1 t), z = N / 4.
    EXPECT_NEAR(meridiani[1].x1, -1.0 / 3.0, 1e-9);
    EXPECT_NEAR(meridiani[1].z1, 0.0, 1e-9);
    EXPECT_NEAR(meridiani[1].x2, -2.0 / 3.0, 1e-9);
    EXPECT_NEAR(meridiani[1].z2, 0.25, 1e-9);
}

// The cuts are drawings in their own plane, as a 2-D CAD program shows
// them: x the moment, y the axial force over the ratio (as on screen), z 0;
// the 3-D domain keeps its three coordinates and its header says how far
// they reach, z included.
TEST_F(EsportaDominioTest, CutsLieInTheirPlaneAndTheExtentsHoldZ) {
    ASSERT_NO_FATAL_FAILURE(dominioConAzioni());
    v.rapportoMN = 4.0;
    v.tipoDominio = 0;
    ASSERT_TRUE(v.esportaDxf());
    const int punti = 6 * 2 + 1;
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(tipo);
        const LetturaDxf l = dxf(tipo == 2 ? "Dominio_NMx" : "Dominio_NMy");
        std::vector<DL_LineData> meridiani;
        for (const auto& x : l.record("LINE")) {
            EXPECT_EQ(std::stod(x.valore(30)), 0.0);
            EXPECT_EQ(std::stod(x.valore(31)), 0.0);
            if (x.valore(8) == "MERIDIANI")
                meridiani.push_back({std::stod(x.valore(10)), std::stod(x.valore(20)), 0, std::stod(x.valore(11)),
                                     std::stod(x.valore(21)), 0});
        }
        for (const auto& x : l.record("POINT")) EXPECT_EQ(std::stod(x.valore(30)), 0.0);
        // Meridian k runs from grid point k to k + 1 of the cut's two rows, the
        // row change carrying over: (moment, N / 4).
        ASSERT_EQ(meridiani.size(), std::size_t(2 * (punti - 1)));
        const int riga = tipo == 2 ? 0 : 2;
        for (int k = 1; k < punti; ++k) {
            double mx, my, n;
            w.dominio.puntoDominioAux(riga, k, mx, my, n);
            EXPECT_NEAR(meridiani[k - 1].x2, tipo == 2 ? mx : my, 1e-9) << k;
            EXPECT_NEAR(meridiani[k - 1].y2, n / 4.0, 1e-9) << k;
        }
        EXPECT_EQ(l.variabile("$EXTMIN").at(2), "0.0");
        EXPECT_EQ(l.variabile("$EXTMAX").at(2), "0.0");
    }
    const LetturaDxf d3 = dxf("Dominio_3D");
    double zmin = 1e9, zmax = -1e9;
    for (const auto& x : d3.record("LINE"))
        for (int codice : {30, 31}) {
            zmin = std::min(zmin, std::stod(x.valore(codice)));
            zmax = std::max(zmax, std::stod(x.valore(codice)));
        }
    ASSERT_LT(zmin, 0.0);
    ASSERT_GT(zmax, 0.0);
    EXPECT_NEAR(std::stod(d3.variabile("$EXTMIN").at(2)), zmin, 1e-6);
    EXPECT_NEAR(std::stod(d3.variabile("$EXTMAX").at(2)), zmax, 1e-6);
}

// A file that cannot be written is reported once, and the question that the
// files were created is not asked.
TEST_F(EsportaDominioTest, FailedWritesAreReportedAndNotCalledCreated) {
    ASSERT_NO_FATAL_FAILURE(dominioMinimo());
    w.cartellaLavoro = t.percorso() + "manca/";
    EXPECT_FALSE(v.esportaDxf());
    EXPECT_EQ(domande(r, VistaDominio::kChiaveScritturaImpossibile), 4);
    EXPECT_EQ(domande(r, VistaDominio::kChiaveFileCreati), 0);
    r.boxes.clear();
    EXPECT_FALSE(v.esportaTesto());
    EXPECT_EQ(domande(r, VistaDominio::kChiaveScritturaImpossibile), 4);
    EXPECT_EQ(domande(r, VistaDominio::kChiaveFileCreati), 0);
    // A folder or a named pipe in the way: the other files are written, and
    // each failure is said once with its true reason (it blamed the disk or
    // an antivirus, 10317).
    constexpr int kChiaveNonFileAlPosto = 32268;
    w.cartellaLavoro = t.percorso();
    fs::create_directory(t.percorso() + "Dominio_NMx.txt");
    ASSERT_EQ(::mkfifo((t.percorso() + "Dominio_MxMy.txt").c_str(), 0600), 0);
    r.boxes.clear();
    EXPECT_FALSE(v.esportaTesto());
    EXPECT_EQ(domande(r, kChiaveNonFileAlPosto), 2);
    EXPECT_EQ(domande(r, VistaDominio::kChiaveScritturaImpossibile), 0);
    EXPECT_EQ(domande(r, VistaDominio::kChiaveFileCreati), 0);
    for (const auto& atteso : {std::pair{"Dominio_NMx.txt", "una cartella"}, std::pair{"Dominio_MxMy.txt", "una pipe"}}) {
        // Plain names: a lambda may not capture a structured binding in every compiler.
        const std::string nome = atteso.first;
        const std::string cosa = atteso.second;
        const auto b = std::find_if(r.boxes.begin(), r.boxes.end(), [&](const auto& x) {
            return x.chiave == kChiaveNonFileAlPosto && x.testo.find(t.percorso() + nome) != std::string::npos;
        });
        ASSERT_NE(b, r.boxes.end()) << nome;
        EXPECT_NE(b->testo.find(std::string("al suo posto c'\xE8 ") + cosa + ", che"), std::string::npos) << b->testo;
    }
    EXPECT_TRUE(fs::is_fifo(t.percorso() + "Dominio_MxMy.txt"));
    EXPECT_TRUE(fs::exists(t.percorso() + "Dominio_NMy.txt"));
}

// The text tables of the smallest domain, worked out by hand: N from 1 t in
// tension to -5 t (shown 5 t in compression), Mx from the radius
// 1e5 * (1 - |2 t - 1|) kg*cm, shown in t*m with its sign changed.
TEST_F(EsportaDominioTest, TextTablesGolden) {
    ASSERT_NO_FATAL_FAILURE(dominioMinimo());
    ASSERT_TRUE(v.esportaTesto());
    EXPECT_EQ(domande(r, VistaDominio::kChiaveFileCreati), 1);
    const std::string nMx = leggi(t.percorso() + "Dominio_NMx.txt");
    const std::string atteso =
        "Nro           N(Ton)        Mxg(Tonm)\r\n"
        "  1           -1.00           0.00\r\n"
        "  2            0.00          -0.33\r\n"
        "  3            1.00          -0.67\r\n"
        "  4            2.00          -1.00\r\n"
        "  5            3.00          -0.67\r\n"
        "  6            4.00          -0.33\r\n"
        "  7            5.00           0.00\r\n"
        "  8           -1.00           0.00\r\n"
        "  9            0.00           0.33\r\n"
        " 10            1.00           0.67\r\n"
        " 11            2.00           1.00\r\n"
        " 12            3.00           0.67\r\n"
        " 13            4.00           0.33\r\n"
        " 14            5.00           0.00\r\n";
    EXPECT_EQ(atteso, nMx);
    // N-My: the literal "My" whatever the axis system; the meridians at pi/2 and 3 pi/2.
    const std::string nMy = leggi(t.percorso() + "Dominio_NMy.txt");
    EXPECT_EQ(nMy.substr(0, nMy.find("\r\n", nMy.find("\r\n") + 2) + 2),
              "Nro           N(Ton)         My(Tonm)\r\n"
              "  1           -1.00           0.00\r\n");
    EXPECT_NE(nMy.find(" 11            2.00          -1.00\r\n"), std::string::npos);
    const std::string d3 = leggi(t.percorso() + "Dominio_3D.txt");
    EXPECT_EQ(d3.substr(0, 17 + 56 + 51),
              "Meridiano Nro 1\r\n"
              "Nro         Mxg(Tonm)        Myg(Tonm)          N(Ton)\r\n"
              "  1            0.00           0.00          -1.00\r\n");
    EXPECT_NE(d3.find("\r\n\r\nMeridiano Nro 2\r\n"), std::string::npos);
    EXPECT_EQ(d3.size(), 2 * (17 + 56 + 7 * 51 + 2u));
    // No bare line feed anywhere.
    for (const std::string* s : {&nMx, &nMy, &d3})
        for (std::size_t i = 0; i < s->size(); ++i)
            if ((*s)[i] == '\n') { ASSERT_TRUE(i > 0 && (*s)[i - 1] == '\r'); }
    // Without per-combination data the Mx-My table is created empty.
    ASSERT_TRUE(fs::exists(t.percorso() + "Dominio_MxMy.txt"));
    EXPECT_EQ(fs::file_size(t.percorso() + "Dominio_MxMy.txt"), 0u);
}

TEST_F(EsportaDominioTest, MxMyTableHoldsEveryCombination) {
    ASSERT_NO_FATAL_FAILURE(dominioConAzioni());
    v.vediTutteVerifiche = 0;  // the table has them all regardless
    std::snprintf(v.etichettaForza, sizeof v.etichettaForza, "%s", "Ton");
    const std::string testo = v.testoTabella(1);
    EXPECT_EQ(testo.find("Combinazione Nro 1 (N=2.00 Ton)\n"), 0u);
    EXPECT_NE(testo.find("Combinazione Nro 4 (N=-1.50 Ton)\n"), std::string::npos);
}

// An Italian locale writes decimal points all the same.
TEST_F(EsportaDominioTest, ItalianLocaleStillWritesPoints) {
    ASSERT_NO_FATAL_FAILURE(dominioMinimo());
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr && std::setlocale(LC_ALL, "it_IT.utf8") == nullptr)
        GTEST_SKIP() << "Italian locale not installed";
    ASSERT_TRUE(v.esportaTesto());
    std::setlocale(LC_ALL, prima.c_str());
    const std::string nMx = leggi(t.percorso() + "Dominio_NMx.txt");
    EXPECT_NE(nMx.find("-0.33"), std::string::npos);
    EXPECT_EQ(nMx.find(','), std::string::npos);
}

const char* const kModelloTreRighe =
    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
    "<!-- inputdati -->\n"
    "</Workbook>\n";

// The worksheets in place of the marker line, byte for byte as the golden file.
TEST_F(EsportaDominioTest, SpreadsheetFromAThreeLineTemplate) {
    ASSERT_NO_FATAL_FAILURE(dominioMinimo());
    scrivi(v.percorsoModelloExcel(), kModelloTreRighe);
    const std::string uscita = t.percorso() + "dominio.xml";
    ASSERT_TRUE(v.scriviExcel(uscita));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(leggi(std::string(QUARVO_DATI_VIEWERS) + "dominio_minimo.xml"), leggi(uscita));
}

TEST_F(EsportaDominioTest, SpreadsheetSheetsPerCombination) {
    ASSERT_NO_FATAL_FAILURE(dominioConAzioni());
    // The marker inside other text: the whole line is replaced, at each marker line.
    scrivi(v.percorsoModelloExcel(), "<a>\n<b>xinputdatix</b>\n<c/>\n<!--inputdati-->\n</a>\n");
    const std::string uscita = t.percorso() + "dominio.xml";
    ASSERT_TRUE(v.scriviExcel(uscita));
    const std::string x = leggi(uscita);
    EXPECT_EQ(x.find("<b>"), std::string::npos);
    EXPECT_EQ(x.rfind("<a>\n<Worksheet ss:Name=\"Dominio 3D\">", 0), 0u);
    std::size_t fogli = 0;
    for (std::size_t p = x.find("<Worksheet "); p != std::string::npos; p = x.find("<Worksheet ", p + 1)) ++fogli;
    EXPECT_EQ(fogli, 2u * (3 + 4));
    EXPECT_NE(x.find("</Worksheet><c/>\n<Worksheet ss:Name=\"Dominio 3D\">"), std::string::npos);
    EXPECT_NE(x.find("<Worksheet ss:Name=\"Dominio Mx-My comb. 4\">"), std::string::npos);
    EXPECT_NE(x.find("</Worksheet></a>\n"), std::string::npos);
}

// A missing template is said, and nothing is written; the template chosen as
// the output is left as it is.
TEST_F(EsportaDominioTest, SpreadsheetWithoutTemplateWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(dominioMinimo());
    const std::string uscita = t.percorso() + "dominio.xml";
    EXPECT_FALSE(v.scriviExcel(uscita));
    ASSERT_TRUE(r.mostrata(VistaDominio::kChiaveModelloMancante));
    EXPECT_NE(r.boxes.back().testo.find(v.percorsoModelloExcel()), std::string::npos);
    EXPECT_FALSE(fs::exists(uscita));

    scrivi(v.percorsoModelloExcel(), kModelloTreRighe);
    r.boxes.clear();
    EXPECT_FALSE(v.scriviExcel(v.percorsoModelloExcel()));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(leggi(v.percorsoModelloExcel()), kModelloTreRighe);
    // An output that cannot be created is reported.
    EXPECT_FALSE(v.scriviExcel(t.percorso() + "manca/dominio.xml"));
    EXPECT_TRUE(r.mostrata(VistaDominio::kChiaveScritturaImpossibile));
}

// The command: the main window's save dialog, Cancel writes nothing.
struct FinestraSalva : Quarvo2Base {
    std::string scelta;
    RichiestaFile richiesta;
    bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
        richiesta = r;
        scelto = scelta;
        return !scelta.empty();
    }
};

TEST(EsportaExcel, ThroughTheSaveDialog) {
    TestCartella t;
    RisponditoreTest r;
    FinestraSalva w;
    w.cartellaLavoro = w.cartellaProgramma = t.percorso();
    VistaDominio v(w.contestoVisualizzatori());
    riempiDominioRivoluzione(w.dominio, 1, 1);
    ASSERT_TRUE(v.installaModelloExcel());
    EXPECT_EQ(leggi(t.percorso() + "base.xml"), VistaDominio::modelloExcelPredefinito());
    EXPECT_FALSE(v.esportaExcel());  // Cancel
    EXPECT_EQ(w.richiesta.titolo, "Esporta per Excel");
    EXPECT_EQ(w.richiesta.descrizione, "File dati Excel");
    EXPECT_EQ(w.richiesta.estensione, ".xml");
    EXPECT_EQ(w.richiesta.cartella, t.percorso());
    w.scelta = t.percorso() + "scelto.xml";
    EXPECT_TRUE(v.esportaExcel());
    const std::string x = leggi(w.scelta);
    EXPECT_EQ(x.find("inputdati"), std::string::npos);
    EXPECT_NE(x.find("<Worksheet ss:Name=\"Dominio N-My\">"), std::string::npos);
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
