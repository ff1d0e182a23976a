#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "foundations/FDC.h"
#include "frame/ProgGenBase.h"
#include "model/DialoghiForma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/ImportVert.h"
#include "tests/foundations/PiattaformaProva.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveEliminaTutti = 10375;

// The user of the tools' dialogs: the unit and the angle are answered in
// turn; with no answer left the dialog is cancelled.
class DialoghiProva : public DialoghiForma {
  public:
    int unitaImport(int& unita) override {
        unitaMostrate.push_back(unita);
        if (unitaRisposte.empty()) return 0;
        unita = unitaRisposte.front();
        unitaRisposte.pop_front();
        return 1;
    }
    int rotazione(double& gradi) override {
        ++rotazioniChieste;
        if (angoli.empty()) return 0;
        gradi = angoli.front();
        angoli.pop_front();
        return 1;
    }
    std::deque<int> unitaRisposte;
    std::vector<int> unitaMostrate;
    std::deque<double> angoli;
    int rotazioniChieste = 0;
};

// A window that counts its repaints, writes no configuration and answers its
// open dialog with the file queued.
struct FinestraProvaVertici : ProgGenBase {
    void ridisegna() override { ++ridisegni; }
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        richieste.push_back(r);
        if (file.empty()) return false;
        scelto = file.front();
        file.pop_front();
        return true;
    }
    bool scriviConfig() override {
        ++configScritte;
        return true;
    }
    int ridisegni = 0;
    int configScritte = 0;
    std::deque<std::string> file;
    std::vector<RichiestaFile> richieste;
};

// The job's outline on the main window's device (-40 ... 40 cm) with its
// input and its dialogs scripted.
struct Banco {
    Banco() : tela(400, 400), fdc(&finestra, &tela, -40, 40, 40, -40), forma(&finestra, "", "sez") {
        fdc.soloXY = 1;
        fdc.piattaformaInput = &p;
        forma.fdc = &fdc;
        forma.dialoghi = &d;
        forma.tipoForma = TipoForma::Generica;
        forma.vertici.fill({});
        forma.numVertici = forma.numLati = 0;
        r.boxes.clear();
    }
    // The user types a position and presses Enter.
    void posizione(double x, double y) {
        p.poi([this, x, y] { p.posizione.invio(x, y); });
    }
    // The user presses the end button of the position prompt.
    void fine() {
        p.poi([this] { p.posizione.annulla = 1; });
    }
    void nodo(int n) {
        p.poi([this, n] { p.punto.invio(n); });
    }
    void annullaNodo() {
        p.poi([this] { p.punto.annulla = 1; });
    }
    void punti(std::initializer_list<PuntoSez> lista) {
        forma.numVertici = 0;
        for (const PuntoSez& q : lista) forma.vertici[forma.numVertici++] = q;
        forma.numLati = forma.contaLati();
    }
    std::vector<PuntoSez> lista() const {
        return {forma.vertici.begin(), forma.vertici.begin() + forma.numVertici};
    }
    std::string scrivi(const std::string& nome, const std::string& testo) {
        std::ofstream(t.file(nome), std::ios::binary) << testo;
        return t.file(nome);
    }

    TestCartella t;
    RisponditoreTest r;
    FinestraProvaVertici finestra;
    TelaProva tela;
    FDC fdc;
    PiattaformaProva p;
    DialoghiProva d;
    FormaSez forma;
    std::string cartellaImport;  // the import folder of the program's configuration
};

using Punti = std::vector<PuntoSez>;

// --- the vertex file -------------------------------------------------------

std::string righe(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i) + " " + std::to_string(2 * i) + "\r\n";
    return s;
}

TEST(LetturaFileVertici, TableOfFiles) {
    const std::string num19 = "1.23456789012345678";  // 19 characters
    const std::string num20 = "12345678901234567.89";
    struct Caso {
        const char* nome;
        std::string testo;
        int unita;
        int risultato;
        Punti punti;
        int chiave;            // the error box, 0 for none
        std::string valore;    // text the box quotes
    };
    const Caso casi[] = {
        {"separators CR LF", "10 20\r\n30;40\r\nx 50\t60\r\n", 0, 1, {{10, 20}, {30, 40}, {50, 60}}, 0, ""},
        {"separators LF", "10 20\n30;40\nx 50\t60\n", 0, 1, {{10, 20}, {30, 40}, {50, 60}}, 0, ""},
        // A label may open the line, never stand between its numbers.
        {"a label between the numbers", "10 20\r\n30;40\r\nx 50 y 60\r\n", 0, 0, {}, 32746,
         "Riga 3 del file: il carattere 'y' (U+0079) accanto"},
        // Beside a number only a separator of the line stands: "x=50" is
        // refused naming the '=' (it read 50, as "(12)" read 12).
        {"an equals sign beside a number", "10 20\nx=50 y=60\n", 0, 0, {}, 32746,
         "Riga 2 del file: il carattere '=' (U+003D) accanto"},
        {"last line without a break", "10 20\n-30.5\t+40 99 trailing", 0, 1, {{10, 20}, {-30.5, 40}}, 0, ""},
        {"millimetres", "100 250\r\n", 1, 1, {{10, 25}}, 0, ""},
        {"metres", "0.3 0.6\n", 2, 1, {{30, 60}}, 0, ""},
        {"empty and short lines skipped", "\r\n\n10 20\r\n\r\n12", 0, 1, {{10, 20}}, 0, ""},
        {"a line of letters", "10 20\r\nab\r\n", 0, 0, {}, 30601, "Riga 2 del file: il valore ''"},
        {"lone number CR LF", "1 2\r\n5\r\n", 0, 0, {}, 30601, "Riga 2 del file: il valore ''"},
        {"lone number LF", "1 2\n5\n", 0, 0, {}, 30601, "Riga 2 del file: il valore ''"},
        {"two dots", "1.2.3 4\n", 0, 0, {}, 30601, "Riga 1 del file: il valore '1.2.3'"},
        {"a sign alone", "- 4\n", 0, 0, {}, 30601, "'-'"},
        // An exponent is part of its number, never a separator: "1e400" is
        // not (1; 400), and "nan" is a value, never skipped.
        {"an exponent beyond any number", "0 0\n\n1e400 0\n", 0, 0, {}, 30601,
         "Riga 3 del file: il valore '1e400' da importare non \xE8 valido.\nTesto della riga: \"1e400 0\""},
        {"nan", "nan 0 5\n", 0, 0, {}, 30601, "Riga 1 del file: il valore 'nan'"},
        {"an exponent", "1e2 -2.5E1\n", 0, 1, {{100, -25}}, 0, ""},
        {"a word after a number", "5 7 fine\n", 0, 1, {{5, 7}}, 0, ""},
        // Between any two numbers of a line only separators stand.
        {"a word between the numbers", "5 7\n10 y 20\n", 0, 0, {}, 32746,
         "Riga 2 del file: il carattere 'y' (U+0079) accanto"},
        {"a word before a third number", "5 7 fine 9\n", 0, 0, {}, 32746, "il carattere 'f' (U+0066)"},
        {"a letter after a number", "5 7\n5e 7\n", 0, 0, {}, 32746, "Riga 2 del file: il carattere 'e' (U+0065)"},
        // A character inside a number keeps it one value, which is refused:
        // it was split into two coordinates ("-12,5 25,0" gave (-12; 5)).
        {"a decimal comma", "0 0\n-12,5 25,0\n", 0, 0, {}, 30601, "Riga 2 del file: il valore '-12,5'"},
        {"a comma before the digits", ",5 0\n", 0, 0, {}, 30601, "Riga 1 del file: il valore ',5'"},
        {"a letter inside a number", "0x10 0\n", 0, 0, {}, 30601, "Riga 1 del file: il valore '0x10'"},
        {"a comma after a number", "1 2\n10, 20\n", 0, 0, {}, 32746, "Riga 2 del file: il carattere ',' (U+002C)"},
        {"a comma before a number", "1 2\n30 ,40\n", 0, 0, {}, 30601, "Riga 2 del file: il valore ',40'"},
        // The same with a character of several bytes in a UTF-8 file, and in
        // Windows-1252: the box shows it as written.
        {"a middle dot inside a number, UTF-8", "0 0\n12\u00B75 3\n", 0, 0, {}, 30601,
         "Riga 2 del file: il valore '12\xB7" "5'"},
        {"a middle dot inside a number, Windows-1252", "0 0\n12\xB7" "5 3\n", 0, 0, {}, 30601,
         "Riga 2 del file: il valore '12\xB7" "5'"},
        // The bound of every outline the program reads, with its message.
        {"a vertex beyond 10000 cm", "-15 -25\n15 -25\n15 25\n100000000000000 25\n", 0, 0, {}, 30784,
         "la coordinata x del vertice 4 (1e+14 cm) supera 10000 cm in valore assoluto"},
        {"a vertex beyond 10000 cm once in cm", "0 0\n100000.5 0\n", 1, 0, {}, 30784,
         "la coordinata x del vertice 2 (10000.1 cm)"},
        {"19 characters", num19 + " 1\n", 0, 1, {{std::stod(num19), 1}}, 0, ""},
        {"20 characters", "1 " + num20 + "\n", 0, 0, {}, kChiaveNumeroVertTroppoLungo, num20},
        {"200 lines", righe(200), 0, 1, {}, 0, ""},
        {"201 lines", righe(201), 0, 0, {}, kChiaveTroppiVerticiFile, "200"},
        {"201 lines, the last without a break", righe(200) + "7 7", 0, 0, {}, kChiaveTroppiVerticiFile, "200"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        const std::string file = b.scrivi("v.txt", c.testo);
        Punti letti{{99, 99}};
        EXPECT_EQ(leggiFileVertici(file, c.unita, letti), c.risultato);
        if (std::string(c.nome) == "200 lines") {
            ASSERT_EQ(letti.size(), 200u);
            EXPECT_EQ(letti[199], (PuntoSez{199, 398}));
        } else {
            EXPECT_EQ(letti.size(), c.punti.size());
            for (std::size_t i = 0; i < letti.size() && i < c.punti.size(); ++i) {
                EXPECT_DOUBLE_EQ(letti[i].x, c.punti[i].x) << i;
                EXPECT_DOUBLE_EQ(letti[i].y, c.punti[i].y) << i;
            }
        }
        if (c.chiave == 0) {
            EXPECT_TRUE(b.r.boxes.empty());
        } else {
            EXPECT_EQ(b.r.boxes.size(), 1u);
            EXPECT_TRUE(b.r.mostrata(c.chiave));
            const std::string testo = b.r.boxes.empty() ? std::string() : b.r.boxes[0].testo;
            EXPECT_NE(testo.find(c.valore), std::string::npos) << testo;
        }
    }
}

// A vertex file larger than any list of points (60 GB, sparse) is refused
// from its size, unread, naming the file; before, it was read piece by piece
// and refused as "Riga 1 del file: il valore '' ... non e' valido".
TEST(LetturaFileVertici, AnOversizeFileIsRefusedFromItsSizeNamingIt) {
    Banco b;
    const std::string file = b.scrivi("enorme.txt", "0 0\n");
    fs::resize_file(file, 60'000'000'000ull);
    Punti letti{{99, 99}};
    EXPECT_EQ(leggiFileVertici(file, 0, letti), 0);
    EXPECT_TRUE(letti.empty());
    ASSERT_EQ(b.r.boxes.size(), 1u);
    EXPECT_EQ(b.r.boxes[0].chiave, 30640);
    EXPECT_NE(b.r.boxes[0].testo.find(file + " \xE8 di 60000000000 byte"), std::string::npos) << b.r.boxes[0].testo;
}

TEST(LetturaFileVertici, AFolderOrAMissingFileIsReportedAndNotRead) {
    Banco b;
    fs::create_directories(b.t.file("cartella.txt"));
    for (const std::string& file : {b.t.file("cartella.txt"), b.t.file("manca.txt")}) {
        SCOPED_TRACE(file);
        b.r.boxes.clear();
        Punti letti;
        EXPECT_EQ(leggiFileVertici(file, 0, letti), 0);
        EXPECT_TRUE(letti.empty());
        ASSERT_EQ(b.r.boxes.size(), 1u);
        EXPECT_EQ(b.r.boxes[0].chiave, kChiaveFileVertNonLeggibile);
        EXPECT_NE(b.r.boxes[0].testo.find(file), std::string::npos);
    }
}

// --- the import command ----------------------------------------------------

TEST(ImportaVertici, RepeatedPointsAreSkippedAndTheUnitIsRemembered) {
    Banco b;
    b.finestra.file.push_back(b.scrivi("a.txt", "100 0\n100.05 0\n100 0\n0 0\n0 300\n100 0\n"));
    b.d.unitaRisposte.push_back(1);  // millimetres
    b.forma.importaVertici(b.cartellaImport);
    EXPECT_EQ(b.d.unitaMostrate, std::vector<int>{0});  // no unit file yet: centimetres
    // A, A (0.005 cm away), A again, B, C, A: the first A, B, C, A.
    EXPECT_EQ(b.lista(), (Punti{{10, 0}, {0, 0}, {0, 30}, {10, 0}}));
    EXPECT_EQ(b.forma.numLati, 3);
    EXPECT_EQ(leggiUnitaImportVert(b.finestra.cartellaProgramma), 1);
    EXPECT_EQ(fs::file_size(b.finestra.cartellaProgramma + "importVert.dat"), 4u);
    ASSERT_EQ(b.finestra.richieste.size(), 1u);
    EXPECT_EQ(b.finestra.richieste[0].titolo, "Vertici sezione");
    EXPECT_NE(b.finestra.richieste[0].descrizione.find("*.PRN"), std::string::npos);
    EXPECT_EQ(b.finestra.configScritte, 1);
    EXPECT_GT(b.finestra.ridisegni, 0);
    EXPECT_TRUE(b.r.boxes.empty());

    // Cancel in the unit dialog: the import goes on in the remembered unit.
    b.finestra.file.push_back(b.scrivi("b.txt", "50 60\n"));
    b.forma.importaVertici(b.cartellaImport);
    EXPECT_EQ(b.d.unitaMostrate.back(), 1);
    EXPECT_EQ(b.lista(), (Punti{{5, 6}}));
    EXPECT_EQ(leggiUnitaImportVert(b.finestra.cartellaProgramma), 1);
}

TEST(ImportaVertici, ABadFileOrNoFileLeavesTheOutlineAsItWas) {
    Banco b;
    b.punti({{0, 0}, {0, 10}, {10, 0}, {0, 0}});
    const Punti prima = b.lista();
    // A point beyond the bound of every outline: the file is named with the
    // point, and no internal error ever measures it.
    b.finestra.file.push_back(b.scrivi("lontano.txt", "-15 -25\n15 -25\n15 25\n100000000000000 25\n"));
    b.forma.importaVertici(b.cartellaImport);
    ASSERT_TRUE(b.r.mostrata(30784));
    EXPECT_NE(b.r.boxes.back().testo.find("lontano.txt: la coordinata x del vertice 4"), std::string::npos)
        << b.r.boxes.back().testo;
    EXPECT_TRUE(b.r.erroriInterni.empty());
    EXPECT_EQ(b.lista(), prima);
    b.finestra.file.push_back(b.scrivi("a.txt", "1 2\n3 x\n"));
    b.forma.importaVertici(b.cartellaImport);
    EXPECT_TRUE(b.r.mostrata(kChiaveValoreVertNonValido));
    EXPECT_EQ(b.lista(), prima);
    b.finestra.file.push_back(b.scrivi("b.txt", righe(201)));
    b.forma.importaVertici(b.cartellaImport);
    EXPECT_TRUE(b.r.mostrata(kChiaveTroppiVerticiFile));
    EXPECT_EQ(b.lista(), prima);
    b.forma.importaVertici(b.cartellaImport);  // no file chosen
    EXPECT_EQ(b.lista(), prima);
    EXPECT_EQ(b.forma.numLati, 3);
}

// --- the drawing tools -----------------------------------------------------

TEST(VerticiForma, AddCloseAndDeleteWithScriptedInput) {
    Banco b;
    b.posizione(0, 0);
    b.posizione(0, 30);
    b.posizione(0, 30.0005);  // closer than 0.001 to the last vertex: nothing
    b.posizione(20, 30);
    b.posizione(20, 0);
    b.fine();
    b.forma.aggiungiVertici();
    EXPECT_EQ(b.lista(), (Punti{{0, 0}, {0, 30}, {20, 30}, {20, 0}}));
    EXPECT_EQ(b.p.posizione.contestoAiuto, 139);
    EXPECT_EQ(b.p.posizione.modo, 1);
    EXPECT_EQ(b.p.posizione.testi.titolo, "Nuovo vertice");
    EXPECT_EQ(b.p.posizione.testi.msg1, "Vertice N.ro 5:");
    // The next prompt starts from the last point given.
    EXPECT_DOUBLE_EQ(b.p.posizione.xMostrato, 20.0);
    EXPECT_DOUBLE_EQ(b.p.posizione.yMostrato, 0.0);

    EXPECT_TRUE(b.forma.chiudi());
    EXPECT_EQ(b.forma.numVertici, 5);
    EXPECT_EQ(b.forma.numLati, 4);
    EXPECT_TRUE(b.forma.chiudi());  // already closed: nothing added
    EXPECT_EQ(b.forma.numVertici, 5);

    // Deleting vertex 1 of the closed outline leaves the old first point last.
    b.nodo(1);
    b.annullaNodo();
    b.forma.eliminaVertice();
    EXPECT_EQ(b.lista(), (Punti{{0, 30}, {20, 30}, {20, 0}, {0, 0}}));
    EXPECT_EQ(b.p.punto.contestoAiuto, 140);
    EXPECT_EQ(b.p.punto.testi.titolo, "Elimina vertice");
    EXPECT_TRUE(b.forma.chiudi());
    EXPECT_EQ(b.lista(), (Punti{{0, 30}, {20, 30}, {20, 0}, {0, 0}, {0, 30}}));
    EXPECT_TRUE(b.r.boxes.empty());
}

TEST(VerticiForma, AddingByMouseSnapsToTheGrid) {
    Banco b;
    b.fdc.passoSnap = 1.0;
    b.fdc.impostaSnap(true);
    MouseProva m{b.fdc};
    b.p.poi([&] { m.clic(10.3, -5.2); });
    b.fine();
    b.forma.aggiungiVertici();
    ASSERT_EQ(b.forma.numVertici, 1);
    EXPECT_NEAR(b.forma.vertici[0].x, 10.0, 1e-9);
    EXPECT_NEAR(b.forma.vertici[0].y, -5.0, 1e-9);
}

TEST(VerticiForma, The201stPointIsRefused) {
    Banco b;
    for (int i = 0; i < 199; ++i) b.forma.vertici[i] = {static_cast<double>(i), 0.0};
    b.forma.numVertici = 199;
    b.posizione(500, 1);
    b.posizione(500, 2);  // the 201st
    b.posizione(500, 3);  // never asked: the refusal ends the input
    b.forma.aggiungiVertici();
    EXPECT_EQ(b.forma.numVertici, 200);
    EXPECT_EQ(b.forma.vertici[199], (PuntoSez{500, 1}));
    EXPECT_EQ(b.forma.vertici[200], (PuntoSez{}));
    ASSERT_EQ(b.r.boxes.size(), 1u);
    EXPECT_EQ(b.r.boxes[0].chiave, kChiaveVerticiEsauriti);
    // The closing repeat still fits.
    EXPECT_TRUE(b.forma.chiudi());
    EXPECT_EQ(b.forma.numVertici, 201);
    // A full open list (as a file may hold it) cannot be closed.
    b.forma.vertici[200] = {7, 7};
    b.r.boxes.clear();
    EXPECT_FALSE(b.forma.chiudi());
    EXPECT_EQ(b.forma.numVertici, 201);
    EXPECT_TRUE(b.r.mostrata(kChiaveVerticiEsauriti));
}

TEST(VerticiForma, ModifyMovesPickedVerticesUntilThePickIsCancelled) {
    Banco b;
    b.punti({{0, 0}, {0, 10}, {10, 0}, {0, 0}});
    b.nodo(0);  // no vertex: pick again
    b.nodo(2);
    b.posizione(0, 20);
    b.nodo(1);  // the first vertex moves, the closing repeat does not
    b.posizione(-1, -1);
    b.annullaNodo();
    b.forma.modificaVertice();
    EXPECT_EQ(b.lista(), (Punti{{-1, -1}, {0, 20}, {10, 0}, {0, 0}}));
    EXPECT_EQ(b.p.punto.contestoAiuto, 141);
    EXPECT_EQ(b.p.posizione.contestoAiuto, 142);
    EXPECT_EQ(b.p.posizione.testi.msg1, "Vertice N.ro 1:");
}

TEST(VerticiForma, DeleteAllAsksFirst) {
    Banco b;
    b.punti({{0, 0}, {0, 10}, {10, 0}, {0, 0}});
    b.r.risposte.push_back(Id::No);
    b.forma.eliminaTuttiVertici();
    EXPECT_EQ(b.forma.numVertici, 4);
    b.r.risposte.push_back(Id::Yes);
    b.forma.eliminaTuttiVertici();
    EXPECT_EQ(b.forma.numVertici, 0);
    EXPECT_EQ(b.forma.numLati, 0);
    EXPECT_EQ(b.forma.vertici[1], (PuntoSez{}));
    ASSERT_EQ(b.r.boxes.size(), 2u);
    EXPECT_EQ(b.r.boxes[1].chiave, kChiaveEliminaTutti);
}

// --- processing of the whole outline ---------------------------------------

struct BancoFerri : Banco {
    BancoFerri() {
        forma.tipoForma = TipoForma::Rettangolare;
        forma.base = 30;
        forma.altezza = 50;
        generaForma(forma);
        forma.tipoForma = TipoForma::Generica;
        ferri = std::make_unique<Ferri>(&forma, &copriferro, &diamMaggiori, &vedi, &vedi, &vedi);
        ferri->posizioni[0] = {-11, -21};
        ferri->posizioni[1] = {11, 21};
        ferri->numFerri = 2;
    }
    double copriferro = 3.0;
    int diamMaggiori = 2;
    unsigned char vedi = 0;
    std::unique_ptr<Ferri> ferri;
};

TEST(ElaboraForma, CentreMovesATriangleAndItsBarsByItsCentroid) {
    BancoFerri b;
    b.punti({{0, 0}, {0, 30}, {30, 0}, {0, 0}});
    b.forma.centraSuBaricentroRidisegna(b.ferri.get());
    EXPECT_EQ(b.lista(), (Punti{{-10, -10}, {-10, 20}, {20, -10}, {-10, -10}}));
    EXPECT_EQ(b.ferri->posizioni[0], (PuntoSez{-21, -31}));
    EXPECT_EQ(b.ferri->posizioni[1], (PuntoSez{1, 11}));
}

TEST(ElaboraForma, TranslateARectangleWithBarsRecordsTheNewCentroid) {
    BancoFerri b;
    b.posizione(5, -2);
    b.forma.trasla(b.ferri.get());
    EXPECT_EQ(b.lista(), (Punti{{-10, -27}, {-10, 23}, {20, 23}, {20, -27}, {-10, -27}}));
    EXPECT_EQ(b.ferri->posizioni[0], (PuntoSez{-6, -23}));
    EXPECT_EQ(b.ferri->posizioni[1], (PuntoSez{16, 19}));
    EXPECT_NEAR(b.forma.xGSalvato, 5.0, 1e-12);
    EXPECT_NEAR(b.forma.yGSalvato, -2.0, 1e-12);
    EXPECT_NEAR(b.forma.areaSalvata, 1500.0, 1e-9);
    EXPECT_EQ(b.forma.rotazione, 0.0);
    EXPECT_EQ(b.p.posizione.contestoAiuto, 144);
    EXPECT_EQ(b.p.posizione.testi.titolo, "Trasla sezione");
    // Ended without a vector: nothing moves, nothing is recorded.
    b.fine();
    b.forma.trasla(b.ferri.get());
    EXPECT_EQ(b.forma.vertici[0], (PuntoSez{-10, -27}));
    EXPECT_EQ(b.ferri->posizioni[0], (PuntoSez{-6, -23}));
    EXPECT_NEAR(b.forma.xGSalvato, 5.0, 1e-12);
}

TEST(ElaboraForma, RotateTurnsTheOutlineAndItsBarsCounterClockwise) {
    BancoFerri b;
    b.forma.rotazione = 10;
    b.d.angoli.push_back(90);
    b.forma.ruotaInput(b.ferri.get());
    const Punti atteso{{25, -15}, {-25, -15}, {-25, 15}, {25, 15}, {25, -15}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(b.forma.vertici[i].x, atteso[i].x, 1e-12) << i;
        EXPECT_NEAR(b.forma.vertici[i].y, atteso[i].y, 1e-12) << i;
    }
    EXPECT_NEAR(b.ferri->posizioni[0].x, 21, 1e-12);
    EXPECT_NEAR(b.ferri->posizioni[0].y, -11, 1e-12);
    EXPECT_EQ(b.forma.rotazione, 100.0);
    // A cancelled angle changes nothing.
    const Punti prima = b.lista();
    b.forma.ruotaInput(b.ferri.get());
    EXPECT_EQ(b.lista(), prima);
    EXPECT_EQ(b.forma.rotazione, 100.0);
    EXPECT_EQ(b.d.rotazioniChieste, 2);
}

TEST(ElaboraForma, AnEmptyOutlineIsNeverMoved) {
    BancoFerri b;
    b.forma.vertici.fill({});
    b.forma.numVertici = 0;
    b.d.angoli.push_back(90);
    b.posizione(5, 5);
    b.forma.centraSuBaricentroRidisegna(b.ferri.get());
    b.forma.trasla(b.ferri.get());
    b.forma.ruotaInput(b.ferri.get());
    EXPECT_EQ(b.d.rotazioniChieste, 0);
    EXPECT_EQ(b.p.attese, 0);
    EXPECT_EQ(b.ferri->posizioni[0], (PuntoSez{-11, -21}));
    EXPECT_EQ(b.forma.rotazione, 0.0);
}

}  // namespace
