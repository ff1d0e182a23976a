#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <set>
#include <sstream>

#include "drawings/AggiunteDxf.h"
#include "drawings/FDCDxf_dxflib.h"
#include "drawings/LayerOGL.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/support/TestEnv.h"

// A folder, a pipe or a device in place of a file the program writes.
constexpr int kChiaveNonFileAlPosto = 32268;

namespace {

std::string leggiTesto(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string cartellaDati() {
    return QUARVO_DATI_DISEGNI;
}

// The names in a folder.
std::set<std::string> contenuto(const std::string& cartella) {
    std::set<std::string> nomi;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        nomi.insert(e.path().filename().string());
    return nomi;
}

struct Layers {
    GestLayersOGL lista{nullptr, nullptr};
    Layers() {
        lista.nuovoLayer("CLS", 0x0000FF, 1, LayerOGL::kContinua, 2);
        lista.nuovoLayer("BARRE", 0xFF0000, 5, LayerOGL::kTratteggiata, 1);
        lista.nuovoLayer("QUOTE", 0x00FF00, 3, LayerOGL::kTrattoPunto, 1);
    }
};

// One of each entity, on the current layer and on given layers.
void disegnoProva(FDCDxf_dxflib& w) {
    w.linea2D(0, 0, 30, 0);  // layer "0" until one is set
    w.impostaLayer("CLS");
    w.linea(0, 0, 0, 30, 60, 0, "");
    w.punto(15, 30, 0, "BARRE");
    w.cerchio2D(5, 5, 0.8, "BARRE");
    w.arco(0, 0, 0, 90, 10, "CLS");
    w.impostaLayer("QUOTE");
    w.impostaTesto(2.5);
    w.testo(15, -5, "30", 0);
    w.testoGiustificato(-5, 30, "@16 L=250", 90, FDCDxf_dxflib::kDestra);
    w.testoGiustificato(0, -10, "A", 0, 5);           // any other code is centred
    w.quota(0, 0, 30, 0, 0, -3, 15, -3, "30", 1, 1);  // nothing in the version-12 form
}

// A version-2000 file of the test drawing, read back through dxflib.
struct File2000 {
    TestCartella c;
    RisponditoreTest r;
    LetturaDxf dxf;
    bool letto = false;
    File2000(int posizioneTesto = 1, int estremi = 1, double altezzaVista = 0.0,
             double larghezzaVista = 0.0) {
        Layers l;
        {
            FDCDxf_dxflib w(c.file("disegno").c_str(), 2000.0f, posizioneTesto, estremi, &l.lista, nullptr,
                            altezzaVista, larghezzaVista);
            disegnoProva(w);
            w.cubo(0, 0, 0, 2, "BARRE");
            w.quota(0, 0, 0, 60, -3, 0, -3, 30, "non scritto", 0, 0);
        }
        letto = dxf.leggi(c.file("disegno.dxf"));
    }
};

TEST(FDCDxf_dxflib, FileNameGetsDxfUnlessItEndsSo) {
    const std::pair<const char*, const char*> casi[] = {
        {"disegno", "disegno.dxf"},
        {"disegno.dxf", "disegno.dxf"},
        {"DISEGNO.DXF", "DISEGNO.DXF"},
        {"d.DxF", "d.DxF"},
        {"disegno.dx", "disegno.dx.dxf"},
        {"disegno,dxf", "disegno,dxf.dxf"},
        {"disegnodxf", "disegnodxf.dxf"},
        {"a.dxf.txt", "a.dxf.txt.dxf"},
        {".dxf", ".dxf"},
        {"", ".dxf"},
        {"/lavori/Trave.lav/Trave", "/lavori/Trave.lav/Trave.dxf"},
    };
    for (const auto& [nome, atteso] : casi) EXPECT_EQ(FDCDxf_dxflib::nomeCompleto(nome), atteso) << nome;

    // The file is written under that name, and only there.
    TestCartella c;
    RisponditoreTest r;
    for (float versione : {12.0f, 2000.0f}) {
        FDCDxf_dxflib w(c.file(versione < 100 ? "A.DXF" : "B").c_str(), versione, 1, 1, nullptr);
        EXPECT_TRUE(w.chiudi());
    }
    EXPECT_EQ(contenuto(c.percorso()), (std::set<std::string>{"A.DXF", "B.dxf"}));
    EXPECT_TRUE(r.boxes.empty());
}

// The version-12 text, byte for byte: one table of each kind, the layer
// table with its real count, CR LF line ends, no line end after EOF.
TEST(FDCDxf_dxflib, Version12FileIsTheGoldenOne) {
    TestCartella c;
    RisponditoreTest r;
    Layers l;
    {
        FDCDxf_dxflib w(c.file("disegno").c_str(), 12.0f, 1, 1, &l.lista);
        disegnoProva(w);
        EXPECT_TRUE(w.chiudi());
    }
    const std::string scritto = leggiTesto(c.file("disegno.dxf"));
    const std::string atteso = leggiTesto(cartellaDati() + "versione12.dxf");
    ASSERT_FALSE(atteso.empty());
    EXPECT_EQ(scritto, atteso);
    EXPECT_TRUE(r.boxes.empty());

    // One table of each kind (the drawing-manager table included), one TABLES section.
    auto conta = [&](const std::string& t) {
        std::size_t n = 0;
        for (auto p = scritto.find(t); p != std::string::npos; p = scritto.find(t, p + 1)) ++n;
        return n;
    };
    for (const char* t : {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "DWGMGR"})
        EXPECT_EQ(conta(std::string("0\r\nTABLE\r\n2\r\n") + t + "\r\n"), 1u) << t;
    EXPECT_EQ(conta("2\r\nTABLES\r\n"), 1u);
    EXPECT_NE(scritto.find("0\r\nTABLE\r\n2\r\nLAYER\r\n70\r\n4\r\n0\r\nLAYER\r\n2\r\n0\r\n"),
              std::string::npos);
    EXPECT_TRUE(scritto.ends_with("0\r\nENDSEC\r\n0\r\nEOF"));
    EXPECT_EQ(conta("\n"), conta("\r\n"));
}

// Below version 11 a text is aligned between two points around (x, y),
// its length estimated from the canvas font: L = w h / p / 2.
TEST(FDCDxf_dxflib, Version10TextIsAlignedBetweenTwoPoints) {
    struct Misura : MisuraTesto {
        int larghezza(const std::string& t) const override { return t == "H" ? 7 : 30; }
        int altezza(const std::string&) const override { return 10; }
    } misura;
    TestCartella c;
    RisponditoreTest r;
    {
        FDCDxf_dxflib w(c.file("senza").c_str(), 10.0f, 1, 1, nullptr);
        w.impostaTesto(2.0);
        // w 15, p 10: L = 1.5; x1 = 10 - 1.1, y1 = 20 - 1, x2 = 10 + 1.9, y2 = 20 - 1.
        w.testoGiustificato(10, 20, "ABC", 0, FDCDxf_dxflib::kDestra);
    }
    {
        FDCDxf_dxflib w(c.file("con").c_str(), 10.0f, 1, 1, nullptr, &misura);
        w.impostaTesto(2.0);
        // w 30, p 10, 90 degrees: L = 3; x1 = x2 = 10 + 1, y1 = 20 - 2.6, y2 = 20 + 3.4.
        w.testo(10, 20, "ABC", 90);
    }
    EXPECT_NE(
        leggiTesto(c.file("senza.dxf"))
            .find("0\r\nTEXT\r\n8\r\n0\r\n10\r\n8.900000\r\n20\r\n19.000000\r\n11\r\n11.900000\r\n21\r\n"
                  "19.000000\r\n40\r\n2.000000\r\n50\r\n0.000000\r\n1\r\nABC\r\n72\r\n3\r\n0\r\nENDSEC"),
        std::string::npos);
    EXPECT_NE(
        leggiTesto(c.file("con.dxf"))
            .find("0\r\nTEXT\r\n8\r\n0\r\n10\r\n11.000000\r\n20\r\n17.400000\r\n11\r\n11.000000\r\n21\r\n"
                  "23.400000\r\n40\r\n2.000000\r\n50\r\n90.000000\r\n1\r\nABC\r\n72\r\n3\r\n0\r\nENDSEC"),
        std::string::npos);
    EXPECT_TRUE(r.boxes.empty());
}

TEST(FDCDxf_dxflib, Version2000ExactlyUsesTheLibrary) {
    TestCartella c;
    RisponditoreTest r;
    { FDCDxf_dxflib w(c.file("a").c_str(), 2000.0f, 1, 1, nullptr); }
    { FDCDxf_dxflib w(c.file("b").c_str(), 1999.9f, 1, 1, nullptr); }
    LetturaDxf a;
    ASSERT_TRUE(a.leggi(c.file("a.dxf")));
    EXPECT_EQ(a.variabili["$ACADVER"], "AC1015");
    EXPECT_TRUE(leggiTesto(c.file("b.dxf"))
                    .starts_with("0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1006\r\n"));
    // No layer list: the layer table holds layer "0" alone.
    EXPECT_EQ(a.layers, std::vector<std::string>{"0"});
    EXPECT_EQ(a.record("TABLE", "LAYER").at(0).valore(70), "1");
}

TEST(FDCDxf_dxflib, Version2000FileReadsBackThroughTheLibrary) {
    File2000 f;
    ASSERT_TRUE(f.letto);
    EXPECT_TRUE(f.r.boxes.empty());
    const LetturaDxf& d = f.dxf;
    EXPECT_EQ(f.dxf.variabili["$ACADVER"], "AC1015");
    EXPECT_DOUBLE_EQ(f.dxf.reali["$LTSCALE"], 15.0);

    EXPECT_EQ(d.tabelle(), (std::vector<std::string>{"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS",
                                                     "APPID", "DIMSTYLE", "BLOCK_RECORD"}));
    EXPECT_EQ(d.layers, (std::vector<std::string>{"0", "CLS", "BARRE", "QUOTE"}));
    EXPECT_EQ(d.record("TABLE", "LAYER").at(0).valore(70), "4");
    const auto layer = d.record("LAYER");
    ASSERT_EQ(layer.size(), 4u);
    EXPECT_EQ(layer[0].valore(62), "250");
    EXPECT_EQ(layer[2].valore(62), "5");
    EXPECT_EQ(layer[2].valore(6), "DASHED");
    EXPECT_EQ(layer[3].valore(6), "DASHDOT");
    EXPECT_EQ(d.record("TABLE", "LTYPE").at(0).valore(70), "6");
    EXPECT_EQ(d.record("LTYPE").size(), 6u);
    EXPECT_EQ(d.stili, std::vector<std::string>{"Standard"});

    // Block records: the three layouts, the two arrow heads and one geometry
    // block for each dimension, owned by the table.
    std::vector<std::string> nomi, maniglie;
    for (const auto& b : d.record("BLOCK_RECORD")) {
        nomi.push_back(b.valore(2));
        maniglie.push_back(b.valore(5));
    }
    EXPECT_EQ(nomi, (std::vector<std::string>{"*Model_Space", "*Paper_Space", "*Paper_Space0", "_Oblique",
                                              "_Open60", "*D1", "*D2"}));
    maniglie.resize(5);
    EXPECT_EQ(maniglie, (std::vector<std::string>{"1F", "1B", "23", "10DB4", "115CC"}));
    for (const char* nome : {"_Oblique", "*D1", "*D2"})
        EXPECT_EQ(d.record("BLOCK_RECORD", nome).at(0).valore(330),
                  d.record("TABLE", "BLOCK_RECORD")[0].valore(5))
            << nome;
    EXPECT_EQ(d.blocchi, (std::vector<std::string>{"*Model_Space", "*Paper_Space", "*Paper_Space0",
                                                   "_Oblique", "_Open60", "*D1", "*D2"}));

    // Every handle once; every pointer of the blocks and styles at a record of the file.
    const std::vector<std::string> tutte = d.maniglie();
    const std::set<std::string> insieme(tutte.begin(), tutte.end());
    EXPECT_EQ(insieme.size(), tutte.size());
    for (const char* tipo : {"BLOCK", "LINE", "ENDBLK"})
        for (const auto& r : d.record(tipo))
            if (r.ha(330)) {
                EXPECT_TRUE(insieme.count(r.valore(330))) << tipo << " " << r.valore(5);
            }
    for (const auto& r : d.record("BLOCK_RECORD"))
        if (r.valore(340) != "0") {
            EXPECT_TRUE(insieme.count(r.valore(340))) << r.valore(2);
        }
    // Every dictionary entry names an object of the file ("MY_OBJECTS" used to point at nothing).
    for (const auto& r : d.record("DICTIONARY"))
        for (const std::string& h : r.valori(350))
            EXPECT_TRUE(insieme.count(h)) << r.valore(5) << " -> " << h;
    EXPECT_FALSE(d.record("DICTIONARY").empty());
    const std::string stileTesto = d.record("STYLE", "Standard").at(0).valore(5);
    for (const auto& s : d.record("DIMSTYLE")) EXPECT_EQ(s.valore(340), stileTesto) << s.valore(2);
    EXPECT_EQ(d.record("BLOCK", "_Oblique").at(0).valore(5), "10DB6");
    EXPECT_EQ(d.record("BLOCK", "_Open60").at(0).valore(5), "115D0");

    // Entities per layer.
    const std::map<std::string, int> attese = {{"LINE@0", 1},          {"LINE@CLS", 1},   {"POINT@BARRE", 1},
                                               {"CIRCLE@BARRE", 1},    {"ARC@CLS", 1},    {"TEXT@QUOTE", 3},
                                               {"DIMENSION@QUOTE", 2}, {"LINE@BARRE", 12}};
    EXPECT_EQ(d.entitaPerLayer, attese);

    ASSERT_EQ(d.testi.size(), 3u);
    EXPECT_EQ(d.testi[1].text, "@16 L=250");
    EXPECT_EQ(d.testi[1].hJustification, 2);
    EXPECT_EQ(d.testi[1].vJustification, 2);
    EXPECT_EQ(d.testi[2].hJustification, 1);
    EXPECT_DOUBLE_EQ(d.testi[1].angle, M_PI / 2.0);  // the reader gives radians
    EXPECT_DOUBLE_EQ(d.testi[0].height, 2.5);
    EXPECT_EQ(d.testi[0].style, "Standard");

    ASSERT_EQ(d.quote.size(), 2u);
    EXPECT_EQ(d.quote[0].style, "Standard");
    EXPECT_EQ(d.quote[0].text, "30");
    EXPECT_EQ(d.quote[0].type & 0x0F, 1);
    EXPECT_EQ(d.quote[0].attachmentPoint, 5);
    EXPECT_EQ(d.quote[1].style, "Standard2");
    // Linear factor (DIMLFAC, 144) and scale (DIMSCALE, 40: the text height) as style overrides.
    const auto quota = d.record("DIMENSION").at(0);
    EXPECT_EQ(quota.valori(1070), (std::vector<std::string>{"144", "40"}));
    EXPECT_EQ(quota.valori(1040), (std::vector<std::string>{"1.0", "2.5"}));
    // No text given: the measured length written out, never left to the reader.
    EXPECT_EQ(d.quote[1].text, "60");
    EXPECT_DOUBLE_EQ(d.quoteAllineate[1].epy2, 60.0);
    EXPECT_DOUBLE_EQ(d.quote[1].mpy, 30.0);
}

// The records of a block, from its BLOCK to its ENDBLK.
std::vector<LetturaDxf::Record> recordBlocco(const LetturaDxf& d, const std::string& nome) {
    std::vector<LetturaDxf::Record> r;
    bool dentro = false;
    for (const auto& x : d.tutti) {
        if (x.tipo == "BLOCK" && x.valore(2) == nome) dentro = true;
        if (dentro) r.push_back(x);
        if (dentro && x.tipo == "ENDBLK") break;
    }
    return r;
}

double numero(const LetturaDxf::Record& r, int codice) {
    return std::stod(r.valore(codice));
}

unsigned long esadecimale(const std::string& h) {
    return std::stoul(h, nullptr, 16);
}

// Each aligned dimension names its own style and its geometry block, which
// draws it: "Standard" with extension lines, dimension line, arrow heads at
// both ends and the text; "Standard2" with its text alone. Sizes are the
// style's times the text height (2.5): extension lines from 0.5 off the
// measured points to 1.0 beyond the dimension line, arrows of size 1.0.
TEST(FDCDxf_dxflib, DimensionsCarryTheirStyleAndGeometryBlock) {
    for (int estremi : {1, 2}) {
        File2000 f(1, estremi);
        ASSERT_TRUE(f.letto);
        const LetturaDxf& d = f.dxf;
        const auto quote = d.record("DIMENSION");
        ASSERT_EQ(quote.size(), 2u);
        EXPECT_EQ(quote[0].valore(2), "*D1");
        EXPECT_EQ(quote[0].valore(3), "Standard");
        EXPECT_EQ(quote[1].valore(2), "*D2");
        EXPECT_EQ(quote[1].valore(3), "Standard2");
        for (const auto& q : quote) EXPECT_EQ(q.valore(330), "1F");  // the model space

        // quota(0, 0, 30, 0, dimension line through (0, -3), text at (15, -3), "30", Standard)
        const auto b1 = recordBlocco(d, "*D1");
        std::vector<std::string> tipi;
        for (const auto& r : b1) tipi.push_back(r.tipo);
        ASSERT_EQ(tipi, (std::vector<std::string>{"BLOCK", "LINE", "LINE", "LINE", "INSERT", "INSERT", "TEXT",
                                                  "ENDBLK"}));
        const std::string record = d.record("BLOCK_RECORD", "*D1").at(0).valore(5);
        for (const auto& r : b1) EXPECT_EQ(r.valore(330), record) << r.tipo;
        struct Linea {
            double x1, y1, x2, y2;
        };
        const Linea linee[] = {{0, -1.25, 0, -5.5}, {30, -1.25, 30, -5.5}, {0, -3, 30, -3}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(numero(b1[1 + i], 10), linee[i].x1) << i;
            EXPECT_DOUBLE_EQ(numero(b1[1 + i], 20), linee[i].y1) << i;
            EXPECT_DOUBLE_EQ(numero(b1[1 + i], 11), linee[i].x2) << i;
            EXPECT_DOUBLE_EQ(numero(b1[1 + i], 21), linee[i].y2) << i;
        }
        const std::string freccia = estremi == 1 ? "_Oblique" : "_Open60";
        const double frecce[][3] = {{0, -3, 180}, {30, -3, 0}};  // point and direction: outwards
        for (int i = 0; i < 2; ++i) {
            const auto& r = b1[4 + i];
            EXPECT_EQ(r.valore(2), freccia);
            EXPECT_DOUBLE_EQ(numero(r, 10), frecce[i][0]);
            EXPECT_DOUBLE_EQ(numero(r, 20), frecce[i][1]);
            EXPECT_DOUBLE_EQ(numero(r, 50), frecce[i][2]);
            EXPECT_DOUBLE_EQ(numero(r, 41), 2.5);
        }
        const auto& t1 = b1[6];
        EXPECT_EQ(t1.valore(1), "30");
        EXPECT_DOUBLE_EQ(numero(t1, 40), 2.5);
        EXPECT_DOUBLE_EQ(numero(t1, 11), 15.0);
        EXPECT_DOUBLE_EQ(numero(t1, 21), -3.0);
        EXPECT_DOUBLE_EQ(numero(t1, 50), 0.0);

        // quota(0, 0, 0, 60, ..., text at (-3, 30), no text given, Standard2): the measured
        // length, along the dimension, read from below.
        const auto b2 = recordBlocco(d, "*D2");
        ASSERT_EQ(b2.size(), 3u);
        ASSERT_EQ(b2[1].tipo, "TEXT");
        EXPECT_EQ(b2[1].valore(1), "60");
        EXPECT_DOUBLE_EQ(numero(b2[1], 11), -3.0);
        EXPECT_DOUBLE_EQ(numero(b2[1], 21), 30.0);
        EXPECT_DOUBLE_EQ(numero(b2[1], 50), 90.0);
    }
}

// The header's handle seed lies above every handle of the file, the fixed
// ones of the arrow heads included, and every owner named is a record of
// the file (the root dictionary's owner "0" aside).
void manigliePulite(const LetturaDxf& d) {
    std::string seme;
    for (std::size_t i = 0; i + 1 < d.gruppi.size(); ++i)
        if (d.gruppi[i].codice == 9 && d.gruppi[i].valore == "$HANDSEED") seme = d.gruppi[i + 1].valore;
    ASSERT_FALSE(seme.empty());
    const std::vector<std::string> tutte = d.maniglie();
    const std::set<std::string> insieme(tutte.begin(), tutte.end());
    unsigned long massima = 0;
    for (const std::string& h : tutte) massima = std::max(massima, esadecimale(h));
    EXPECT_GT(esadecimale(seme), massima);
    EXPECT_GT(massima, 0x115D0u);
    int radici = 0;
    for (const auto& r : d.tutti)
        for (const std::string& h : r.valori(330)) {
            if (h == "0" && r.tipo == "DICTIONARY") {
                ++radici;
                continue;
            }
            EXPECT_TRUE(insieme.count(h)) << r.tipo << " " << r.valore(5) << " owned by " << h;
        }
    EXPECT_EQ(radici, 1);
}

TEST(FDCDxf_dxflib, HandleSeedLiesAboveEveryHandleAndEveryOwnerExists) {
    File2000 f;
    ASSERT_TRUE(f.letto);
    manigliePulite(f.dxf);
    // The layouts named by the layout block records are objects of the file.
    for (const char* layout : {"22", "1E", "26"}) {
        bool trovato = false;
        for (const auto& r : f.dxf.record("LAYOUT")) trovato = trovato || r.valore(5) == layout;
        EXPECT_TRUE(trovato) << layout;
    }
}

// The text a dimension shows.
TEST(FDCDxf_dxflib, DimensionTextIsTheGivenOneOrTheMeasuredLength) {
    struct Caso {
        double x2, y2;
        const char* testo;
        int decimali;
        const char* atteso;
    };
    const Caso casi[] = {
        {30, 0, "", 0, "30"},   {28.5, 0, "", 0, "29"},     {3, 4, "", 0, "5"},
        {0.4, 0, "", 0, "0"},   {30, 0, "L=<>", 0, "L=30"}, {30, 0, "@16", 0, "@16"},
        {2.5, 0, "", 2, "2,5"}, {2.0, 0, "", 2, "2"},       {1.005, 0, "", 1, "1"},
    };
    for (const Caso& k : casi) {
        const DL_DimensionData d(0, 0, 0, 0, 0, 0, 1, 5, 2, 1.0, k.testo, "Standard", 0.0);
        EXPECT_EQ(AggiunteDxf::testoQuota(d, DL_DimAlignedData(0, 0, 0, k.x2, k.y2, 0), k.decimali), k.atteso)
            << k.x2 << " " << k.testo;
    }
}

// The measured length with a linear factor: a negative one gives a minus
// sign, but never to a length that rounds to zero; long lengths in full.
TEST(FDCDxf_dxflib, DimensionTextWithALinearFactor) {
    struct Caso {
        double x2, fattore;
        int decimali;
        const char* atteso;
    };
    const Caso casi[] = {
        {30, -1.0, 0, "-30"},
        {0.4, -1.0, 0, "0"},
        {0.004, -1.0, 2, "0"},
        {2.25, -1.0, 3, "-2,25"},
        {1.0, 1e20, 0, "100000000000000000000"},
        {1.0, 1e-3, 4, "0,001"},
    };
    for (const Caso& k : casi) {
        const DL_DimensionData d(0, 0, 0, 0, 0, 0, 1, 5, 2, 1.0, "", "Standard", 0.0, k.fattore);
        EXPECT_EQ(AggiunteDxf::testoQuota(d, DL_DimAlignedData(0, 0, 0, k.x2, 0, 0), k.decimali), k.atteso)
            << k.x2 << " x " << k.fattore;
    }
}

// The cube's twelve edges: axis-parallel, of the given side, each once.
TEST(FDCDxf_dxflib, CubeGivesItsTwelveEdges) {
    File2000 f;
    ASSERT_TRUE(f.letto);
    std::set<std::pair<std::array<double, 3>, std::array<double, 3>>> spigoli;
    for (const DL_LineData& l : f.dxf.linee) {
        if (std::fabs(l.x1) != 1.0 || std::fabs(l.y1) != 1.0) continue;  // the drawing's own lines
        const std::array<double, 3> a{l.x1, l.y1, l.z1}, b{l.x2, l.y2, l.z2};
        int diversi = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(std::fabs(a[i]), 1.0);
            EXPECT_DOUBLE_EQ(std::fabs(b[i]), 1.0);
            diversi += a[i] != b[i];
        }
        EXPECT_EQ(diversi, 1);
        spigoli.insert(a < b ? std::pair{a, b} : std::pair{b, a});
    }
    EXPECT_EQ(spigoli.size(), 12u);
    // A version-2000 line keeps its z.
    EXPECT_DOUBLE_EQ(f.dxf.linee.at(2).z1, -1.0);
}

// The dimension styles follow the drawing options; the viewport the view size.
TEST(FDCDxf_dxflib, DimensionStylesAndViewportSize) {
    struct Caso {
        int posizioneTesto, estremi;
        double altezza, larghezza;
        const char* testoSopra;
        const char* freccia;
        const char* centroX;
        const char* centroY;
        const char* altezzaVista;
    };
    const Caso casi[] = {
        {1, 1, 0.0, 0.0, "1", "10DB4", "250.0", "125.0", "250.0"},
        {2, 2, 100.0, 0.0, "0", "115CC", "0.0", "50.0", "100.0"},
        {1, 2, 200.0, 300.0, "1", "115CC", "150.0", "100.0", "200.0"},
        {0, 0, 0.0, 80.0, "0", "115CC", "40.0", "0.0", "0.0"},
    };
    for (const Caso& k : casi) {
        File2000 f(k.posizioneTesto, k.estremi, k.altezza, k.larghezza);
        ASSERT_TRUE(f.letto);
        const auto standard = f.dxf.record("DIMSTYLE", "Standard").at(0);
        const auto standard2 = f.dxf.record("DIMSTYLE", "Standard2").at(0);
        EXPECT_EQ(standard.valore(77), k.testoSopra) << k.posizioneTesto;
        EXPECT_EQ(standard.valore(342), k.freccia) << k.estremi;
        EXPECT_EQ(standard2.valore(77), "0");
        EXPECT_FALSE(standard2.ha(342));
        EXPECT_EQ(standard.valore(41), "1.0");
        EXPECT_EQ(standard.valore(147), "0.15");
        EXPECT_EQ(standard.valore(42), "0.5");
        const auto vista = f.dxf.record("VPORT").at(0);
        EXPECT_EQ(vista.valore(2), "*Active");
        EXPECT_EQ(vista.valore(12), k.centroX) << k.altezza << " x " << k.larghezza;
        EXPECT_EQ(vista.valore(22), k.centroY);
        EXPECT_EQ(vista.valore(40), k.altezzaVista);
    }
}

// A file that cannot be created: one message naming it, nothing written,
// nothing more said when the writer is used and closed.
TEST(FDCDxf_dxflib, UnwritablePathGivesOneMessageAndNoFile) {
    for (float versione : {12.0f, 2000.0f}) {
        TestCartella c;
        RisponditoreTest r;
        const std::string nome = c.file("manca/disegno");
        {
            Layers l;
            FDCDxf_dxflib w(nome.c_str(), versione, 1, 1, &l.lista);
            EXPECT_FALSE(w.aperto());
            disegnoProva(w);
            w.cubo(0, 0, 0, 1);
            EXPECT_FALSE(w.chiudi());
        }
        ASSERT_EQ(r.boxes.size(), 1u) << versione;
        EXPECT_EQ(r.boxes[0].chiave, FDCDxf_dxflib::kChiaveScritturaImpossibile);
        EXPECT_NE(r.boxes[0].testo.find(nome + ".dxf"), std::string::npos);
        EXPECT_TRUE(contenuto(c.percorso()).empty());
    }
}

// A large drawing written to nome in a child process whose files may not
// pass 16 KiB (a full disk): true when the writer failed and said so once.
bool scritturaInterrottaDettaUnaVolta(const std::string& nome, float versione, bool fileDiLavoro) {
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio < 0) return false;
    if (figlio == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        RisponditoreTest r;
        bool chiuso = true;
        {
            FDCDxf_dxflib w(nome.c_str(), versione, 1, 1, nullptr, nullptr, 0.0, 0.0, fileDiLavoro);
            for (int i = 0; i < 5000; ++i) w.linea2D(i, 0, i, 10, "CLS");
            chiuso = w.chiudi();
        }
        const bool unaVolta = r.boxes.size() == 1 && r.boxes[0].chiave == 10317;
        ::_exit(!chiuso && unaVolta ? 0 : 1);
    }
    int stato = 0;
    return ::waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

// The target is a folder: the finished file cannot take its place. One
// message, the folder untouched, no temporary file left.
TEST(FDCDxf_dxflib, FileThatCannotBePutInPlaceGivesOneMessage) {
    for (float versione : {12.0f, 2000.0f}) {
        TestCartella c;
        RisponditoreTest r;
        std::filesystem::create_directory(c.file("disegno.dxf"));
        {
            FDCDxf_dxflib w(c.file("disegno.dxf").c_str(), versione, 1, 1, nullptr);
            disegnoProva(w);
            EXPECT_FALSE(w.chiudi());
            EXPECT_FALSE(w.chiudi());  // said once
        }
        EXPECT_EQ(r.boxes.size(), 1u) << versione;
        EXPECT_TRUE(r.mostrata(kChiaveNonFileAlPosto));  // the folder named as what is in the way
        EXPECT_EQ(contenuto(c.percorso()), std::set<std::string>{"disegno.dxf"});
        EXPECT_TRUE(std::filesystem::is_directory(c.file("disegno.dxf")));
    }
}

// Writing fails half-way (the file-size limit stands in for a full disk):
// every failed entity used to raise its own box. Now the failure is
// reported once, no half-written file is left, and the previous file of
// that name is kept. Run in a child process, which alone gets the limit.
TEST(FDCDxf_dxflib, FailedWriteIsReportedOnceAndLeavesThePreviousFile) {
    for (float versione : {12.0f, 2000.0f}) {
        TestCartella c;
        const std::string nome = c.file("disegno.dxf");
        { std::ofstream(nome) << "vecchio"; }
        EXPECT_TRUE(scritturaInterrottaDettaUnaVolta(nome, versione, false)) << versione;
        EXPECT_EQ(leggiTesto(nome), "vecchio");
        EXPECT_EQ(contenuto(c.percorso()), std::set<std::string>{"disegno.dxf"});
    }
}

// The drawing a calculation writes into the work folder is written over the
// old one, with no file beside it, and cut to its own length; written only in
// part (the file-size limit standing in for a full disk), it leaves no
// drawing at all, so the last run's never passes for this one. Said once.
TEST(FDCDxf_dxflib, WorkFolderDrawingIsWrittenInPlaceOrNotAtAll) {
    for (float versione : {12.0f, 2000.0f}) {
        TestCartella c;
        const std::string nome = c.file("disegno.dxf");
        { std::ofstream(nome) << std::string(200000, 'x'); }
        {
            FDCDxf_dxflib w(nome.c_str(), versione, 1, 1, nullptr, nullptr, 0.0, 0.0, true);
            disegnoProva(w);
            ASSERT_TRUE(w.chiudi()) << versione;
        }
        const std::string scritto = leggiTesto(nome);
        EXPECT_LT(scritto.size(), 200000u) << versione;
        EXPECT_EQ(scritto.find('x' + std::string(10, 'x')), std::string::npos) << versione;
        EXPECT_TRUE(scritto.ends_with(versione < 2000.0f ? "EOF" : "EOF\n")) << versione;
        EXPECT_EQ(contenuto(c.percorso()), std::set<std::string>{"disegno.dxf"});

        EXPECT_TRUE(scritturaInterrottaDettaUnaVolta(nome, versione, true)) << versione;
        EXPECT_TRUE(contenuto(c.percorso()).empty()) << versione;
    }
}

// The work folder's drawing where it cannot be written (no such folder, a
// folder or a pipe under its name): one message naming it, and whatever
// stands under that name is left as it was.
TEST(FDCDxf_dxflib, WorkFolderDrawingThatCannotBeWrittenGivesOneMessage) {
    enum class Ostacolo { NessunaCartella, Cartella, Pipe };
    struct Caso {
        float versione;
        Ostacolo ostacolo;
    };
    for (const Caso& k : {Caso{12.0f, Ostacolo::NessunaCartella}, Caso{2000.0f, Ostacolo::NessunaCartella},
                          Caso{12.0f, Ostacolo::Cartella}, Caso{2000.0f, Ostacolo::Cartella},
                          Caso{2000.0f, Ostacolo::Pipe}}) {
        TestCartella c;
        RisponditoreTest r;
        const std::string nome = c.file(k.ostacolo == Ostacolo::NessunaCartella ? "manca/disegno.dxf" : "disegno.dxf");
        if (k.ostacolo == Ostacolo::Cartella) std::filesystem::create_directory(nome);
        if (k.ostacolo == Ostacolo::Pipe) {
            ASSERT_EQ(::mkfifo(nome.c_str(), 0600), 0);
        }
        {
            FDCDxf_dxflib w(nome.c_str(), k.versione, 1, 1, nullptr, nullptr, 0.0, 0.0, true);
            disegnoProva(w);
            EXPECT_FALSE(w.chiudi());
            EXPECT_FALSE(w.chiudi());
        }
        const int caso = static_cast<int>(k.ostacolo);
        ASSERT_EQ(r.boxes.size(), 1u) << k.versione << " " << caso;
        // A folder or a pipe in the way is named as such; a missing folder
        // leaves the reasons of 10317.
        EXPECT_EQ(r.boxes[0].chiave, k.ostacolo == Ostacolo::NessunaCartella
                                         ? FDCDxf_dxflib::kChiaveScritturaImpossibile
                                         : kChiaveNonFileAlPosto);
        EXPECT_NE(r.boxes[0].testo.find(nome), std::string::npos) << r.boxes[0].testo;
        if (k.ostacolo == Ostacolo::NessunaCartella) {
            EXPECT_TRUE(contenuto(c.percorso()).empty()) << k.versione;
            continue;
        }
        EXPECT_EQ(contenuto(c.percorso()), std::set<std::string>{"disegno.dxf"}) << k.versione << " " << caso;
        EXPECT_TRUE(k.ostacolo == Ostacolo::Cartella ? std::filesystem::is_directory(nome)
                                                     : std::filesystem::is_fifo(nome))
            << k.versione << " " << caso;
    }
}

// An Italian locale, in C and in C++, must not turn decimal points into
// commas nor group the digits of integers and group codes.
TEST(FDCDxf_dxflib, ItalianLocaleStillWritesPoints) {
    const char* kItaliano = "it_IT.UTF-8";
    std::locale italiano;
    try {
        italiano = std::locale(kItaliano);
    } catch (const std::exception&) {
        GTEST_SKIP() << "locale " << kItaliano << " not installed";
    }
    TestCartella c;
    RisponditoreTest r;
    struct Ripristino {
        std::locale globale = std::locale::global(std::locale::classic());
        ~Ripristino() {
            std::locale::global(globale);
            std::setlocale(LC_ALL, "C");
        }
    } ripristino;
    std::locale::global(italiano);
    ASSERT_NE(std::setlocale(LC_ALL, kItaliano), nullptr);
    for (float versione : {12.0f, 2000.0f}) {
        FDCDxf_dxflib w(c.file(versione < 100 ? "v12" : "v2000").c_str(), versione, 1, 1, nullptr);
        w.impostaTesto(1.25);
        w.linea2D(1.5, 2.25, 1234567.5, 0);
        w.testo(0.5, 0.5, "1,5", 0);
    }
    // The caller's locale is left as it was.
    EXPECT_EQ(std::locale().name(), italiano.name());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), kItaliano);
    // As a Qt program has it: the C library Italian, C++ classic.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, kItaliano);
    {
        FDCDxf_dxflib w(c.file("qt").c_str(), 2000.0f, 1, 1, nullptr);
        w.linea2D(1.5, 2.25, 1234567.5, 0);
    }
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), kItaliano);
    EXPECT_EQ(std::locale().name(), "C");
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(leggiTesto(c.file("qt.dxf")).find("\n 10\n1.5\n 20\n2.25\n"), std::string::npos);

    const std::string v12 = leggiTesto(c.file("v12.dxf"));
    EXPECT_NE(v12.find("10\r\n1.500000\r\n20\r\n2.250000\r\n"), std::string::npos);
    EXPECT_NE(v12.find("11\r\n1234567.500000\r\n"), std::string::npos);
    EXPECT_NE(v12.find("40\r\n1.250000\r\n"), std::string::npos);
    const std::string v2000 = leggiTesto(c.file("v2000.dxf"));
    EXPECT_NE(v2000.find("\n 10\n1.5\n 20\n2.25\n"), std::string::npos);
    EXPECT_NE(v2000.find("\n 11\n1234567.5\n"), std::string::npos);
    EXPECT_NE(v2000.find("\n1071\n"), std::string::npos);  // a group code above 999, not "1.071"
    EXPECT_NE(v2000.find("\n370\n100\n"), std::string::npos);
    for (const std::string* s : {&v12, &v2000}) EXPECT_EQ(s->find("1,5\r\n0\r\n"), std::string::npos);
    LetturaDxf d;
    ASSERT_TRUE(d.leggi(c.file("v2000.dxf")));
    ASSERT_EQ(d.linee.size(), 1u);
    EXPECT_DOUBLE_EQ(d.linee[0].x2, 1234567.5);
    EXPECT_EQ(d.record("STYLE").at(0).valore(1071), "0");
    EXPECT_TRUE(r.boxes.empty());
}

// Layer names beyond the field are cut, not copied past it; from 30
// characters on the writer warns; a line break inside a name or a text
// would split its value and corrupt every later group.
TEST(FDCDxf_dxflib, LongLayerNamesAreCutAndLineBreaksNeverReachTheFile) {
    const std::string n29(29, 'L'), n30(30, 'M'), n45 = std::string(31, 'N') + "OPQRSTUVWXYZAB";
    for (float versione : {12.0f, 2000.0f}) {
        TestCartella c;
        RisponditoreTest r;
        {
            FDCDxf_dxflib w(c.file("d").c_str(), versione, 1, 1, nullptr);
            w.impostaLayer(n29.c_str());
            EXPECT_TRUE(r.boxes.empty());
            w.impostaLayer(n30.c_str());
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].chiave, FDCDxf_dxflib::kChiaveNomePianoLungo);
            EXPECT_EQ(w.layerCorrente(), n30);
            w.impostaLayer(n45.c_str());
            EXPECT_EQ(r.boxes.size(), 2u);
            EXPECT_EQ(w.layerCorrente(), n45.substr(0, 31));
            w.impostaTesto(1.0);
            w.testo(0, 0, "riga uno\r\nriga due", 0);
            w.punto(1, 2, 3, n45.c_str());
            w.punto(1, 2, 3, "A\nB");
        }
        const std::string t = leggiTesto(c.file("d.dxf"));
        EXPECT_EQ(t.find(n45), std::string::npos) << versione;
        EXPECT_NE(t.find("riga uno  riga due"), std::string::npos) << versione;
        if (versione >= 2000.0f) {
            LetturaDxf d;
            ASSERT_TRUE(d.leggi(c.file("d.dxf")));
            EXPECT_EQ(d.entitaPerLayer["TEXT@" + n45.substr(0, 31)], 1);
            EXPECT_EQ(d.entitaPerLayer["POINT@" + n45.substr(0, 31)], 1);
            EXPECT_EQ(d.entitaPerLayer["POINT@A B"], 1);
            ASSERT_EQ(d.testi.size(), 1u);
            EXPECT_EQ(d.testi[0].text, "riga uno  riga due");
        } else {
            EXPECT_NE(t.find("0\r\nTEXT\r\n8\r\n" + n45.substr(0, 31) + "\r\n"), std::string::npos);
            EXPECT_NE(t.find("0\r\nPOINT\r\n8\r\nA B\r\n"), std::string::npos);
        }
    }
}

// The library numbers its records upwards from 0x30; a drawing with more
// records than lie below the arrow heads' fixed handles (0x10DB4 on) skips
// over them, so no handle is written twice.
TEST(FDCDxf_dxflib, LargeDrawingKeepsItsHandlesApartFromTheFixedOnes) {
    TestCartella c;
    RisponditoreTest r;
    constexpr int kPunti = 0x115D1 - 0x30 + 10;
    {
        FDCDxf_dxflib w(c.file("grande").c_str(), 2000.0f, 1, 1, nullptr);
        for (int i = 0; i < kPunti; ++i) w.punto(i, 0, 0);
    }
    LetturaDxf d;
    ASSERT_TRUE(d.leggi(c.file("grande.dxf")));
    EXPECT_EQ(d.entitaPerLayer["POINT@0"], kPunti);
    manigliePulite(d);
    const std::vector<std::string> tutte = d.maniglie();
    const std::set<std::string> insieme(tutte.begin(), tutte.end());
    EXPECT_EQ(insieme.size(), tutte.size());
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
