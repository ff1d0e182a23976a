#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/Unita.h"
#include "frame/ProgGenBase.h"
#include "model/DatiOpzioni.h"
#include "model/ImportSoll.h"
#include "model/gui/TDlgImportSoll.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/model/ImmagineByte.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

constexpr int kChiaveImportOltreLimite = 32262;
constexpr int kChiaveValoreNonValidoRiga = 30601;
constexpr int kChiaveEccedenti = 20129;
constexpr int kChiavePosizioneRipetuta = 20164;

// The frame: answers the open dialog with a file and records what it was asked.
struct ProgImport : ProgGenBase {
    void aiutoContesto(int contesto) override { contesti.push_back(contesto); }
    std::vector<int> contesti;
    ProgImport(const std::string& cartella) { cartellaProgramma = cartella; }
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        richieste.push_back(r);
        scelto = risposta;
        return !risposta.empty();
    }
    bool scriviConfig() override {
        ++configScritte;
        return true;
    }
    std::string risposta;
    std::vector<RichiestaFile> richieste;
    int configScritte = 0;
};

// Answers the import settings dialog when it shows: sets it up, then OK (or Cancel).
void rispondiImpostazioni(std::function<void(TDlgImportSoll&)> imposta, bool ok = true) {
    nelModale([imposta, ok] {
        auto* d = dynamic_cast<TDlgImportSoll*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        if (imposta) imposta(*d);
        (ok ? d->ButtonOk : d->ButtonCancel)->click();
    });
}

struct ImportDialogo : ::testing::Test {
    ImportDialogo()
        : prog(t.percorso()), opzioni(&prog), slu(&prog, 1, 1), rare(&prog, 0, 0), freq(&prog, 0, 0),
          qPerm(&prog, 0, 0) {}
    void riempi(DatiSoll& s, int n) {
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(s.numComb++);
            s.n[k] = 100.0 * (i + 1);
            s.mx[k] = 1.0;
        }
    }
    std::unique_ptr<TDlgSollec2> quattro() {
        return std::make_unique<TDlgSollec2>(nullptr, opzioni, &slu, &rare, &freq, &qPerm, 0);
    }
    std::string scriviFile(const std::string& nome, const std::string& testo) {
        std::ofstream(t.file(nome), std::ios::binary) << testo;
        return t.file(nome);
    }
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    ProgImport prog;
    DatiOpzioni opzioni;
    DatiSoll slu, rare, freq, qPerm;
};

TEST_F(ImportDialogo, TextRowsGoBelowTheFilledRowsInTheFilesUnits) {
    riempi(slu, 10);
    std::string testo;
    for (int i = 1; i <= 30; ++i) testo += "9.81 " + std::to_string(i) + " 0.5\n";
    prog.risposta = scriviFile("carichi.txt", testo);
    auto dlg = quattro();
    rispondiImpostazioni([](TDlgImportSoll& d) { d.RadioGroupFor->impostaIndice(UnitaForzaImport::KN); });
    dlg->ButtonImpDaFile->click();

    GrigliaStringhe* g = dlg->Griglia[0];
    EXPECT_EQ(g->numRighe(), 61);  // rows 11 to 40, then 20 empty rows
    EXPECT_EQ(g->cella(1, 10), "1000");
    EXPECT_EQ(g->cella(1, 11), "1000");  // 9.81 kN = 1000 kg
    EXPECT_EQ(g->cella(2, 11), "102");   // the file's Mx as it stands: 1 kN m
    EXPECT_EQ(g->cella(1, 40), "1000");
    EXPECT_TRUE(g->cella(1, 41).isEmpty());
    EXPECT_TRUE(g->cella(4, 11).isEmpty() || g->cella(4, 11) == "0");
    // The open dialog: title, filter and the import folder; then the folder of the file.
    ASSERT_EQ(prog.richieste.size(), 1u);
    EXPECT_EQ(prog.richieste[0].titolo, "File da importare");
    EXPECT_EQ(prog.richieste[0].descrizione, "Tutti i file");
    EXPECT_EQ(prog.configScritte, 1);
    // The settings were kept.
    EXPECT_EQ(leggiByteFile(t.file("importSoll2.dat")),
              ImmagineByte().i32(0).i32(1).i32(2).i32(3).i32(4).i32(5).i32(2).i32(0).byte);

    dlg->ButtonOk->click();
    ASSERT_EQ(slu.numComb, 40);
    EXPECT_DOUBLE_EQ(slu.n[10], 1000.0);
    // The grid shows Mx with the opposite sign of the set: the file's 1 kN m is -1 kN m stored.
    EXPECT_DOUBLE_EQ(slu.mx[10], -1000.0 / 9.81);
    EXPECT_DOUBLE_EQ(slu.my[39], 500.0 / 9.81);
    EXPECT_EQ(slu.n[9], 1000.0);
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(ImportDialogo, ImportedValuesKeepTheirDigitsThoughTheCellRoundsThem) {
    ImpostaUnita inT{kUnitaTecniche};
    const int kPrima = sollecitazioniK;
    sollecitazioniK = 1;
    prog.risposta = scriviFile("carichi.txt", "1234.5 -20 0\n");
    auto dlg = quattro();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImpDaFile->click();
    EXPECT_EQ(dlg->Griglia[0]->cella(1, 1), "1.23");
    dlg->ButtonOk->click();
    sollecitazioniK = kPrima;
    ASSERT_EQ(slu.numComb, 1);
    EXPECT_EQ(slu.n[0], 1234.5);
    EXPECT_EQ(slu.mx[0], 20.0);
}

// Regression: rows of a text file beyond the room of the set were dropped without a word.
TEST_F(ImportDialogo, TextRowsBeyondFiveThousandAreDroppedWithOneWarning) {
    riempi(slu, 20);
    std::string testo;
    for (int i = 1; i <= 4990; ++i) testo += std::to_string(i) + " 1 1\n";
    prog.risposta = scriviFile("carichi.txt", testo);
    auto dlg = quattro();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImpDaFile->click();
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, kChiaveEccedenti);
    EXPECT_EQ(dlg->Griglia[0]->cella(1, 5000), "4980");
    EXPECT_EQ(dlg->Griglia[0]->numRighe(), 5021);
    dlg->ButtonOk->click();
    EXPECT_EQ(slu.numComb, 5000);
}

TEST_F(ImportDialogo, TheTextImportFillsTheCurrentTabOnly) {
    prog.risposta = scriviFile("carichi.txt", "1 2 3 4 5 6\n");
    auto dlg = quattro();
    dlg->PageControl1->setCurrentIndex(2);
    rispondiImpostazioni(nullptr);
    dlg->ButtonImpDaFile->click();
    EXPECT_EQ(dlg->Griglia[2]->cella(1, 1), "1");
    EXPECT_EQ(dlg->Griglia[2]->cella(3, 1), "3");
    EXPECT_TRUE(dlg->Griglia[2]->cella(4, 1).isEmpty());  // no shear in a serviceability set
    EXPECT_TRUE(dlg->Griglia[0]->cella(1, 1).isEmpty());
    dlg->ButtonOk->click();
    EXPECT_EQ(freq.numComb, 1);
    EXPECT_EQ(slu.numComb, 0);
}

// Regression: rows after an empty row were overwritten by the import.
TEST_F(ImportDialogo, RowsAfterAGapAreNotOverwritten) {
    prog.risposta = scriviFile("carichi.txt", "7 7 7\n");
    auto dlg = quattro();
    GrigliaStringhe* g = dlg->Griglia[0];
    g->impostaCella(1, 1, "1");
    g->impostaCella(2, 3, "5");  // row 3 has Mx only
    rispondiImpostazioni(nullptr);
    dlg->ButtonImpDaFile->click();
    EXPECT_EQ(g->cella(2, 3), "5");
    EXPECT_EQ(g->cella(1, 4), "7");
    dlg->ButtonOk->click();
    EXPECT_EQ(slu.numComb, 3);
}

TEST_F(ImportDialogo, AnInvalidValueLeavesTheGridAsItWas) {
    riempi(slu, 2);
    prog.risposta = scriviFile("carichi.txt", "1 2 3\n1,5 2 3\n");
    auto dlg = quattro();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImpDaFile->click();
    // The box names the line and shows what it holds.
    ASSERT_TRUE(r.mostrata(kChiaveValoreNonValidoRiga));
    EXPECT_EQ(r.boxes.back().testo,
              "Riga 2 del file: il valore '1,5' da importare non \xE8 valido.\nTesto della riga: \"1,5 2 3\"");  // Windows-1252
    EXPECT_TRUE(dlg->Griglia[0]->cella(1, 3).isEmpty());
    EXPECT_EQ(dlg->Griglia[0]->numRighe(), 23);
}

// A doubled sign in a load file is no number: the import is refused with the
// line named and the grid stays as it was.
TEST_F(ImportDialogo, ADoubledSignInTheFileIsRefusedNotReadAsASign) {
    riempi(slu, 2);
    prog.risposta = scriviFile("carichi.txt", "1 2 3\n+-8 2 3\n");
    auto dlg = quattro();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImpDaFile->click();
    ASSERT_TRUE(r.mostrata(kChiaveValoreNonValidoRiga));
    EXPECT_NE(r.boxes.back().testo.find("'+-8'"), std::string::npos) << r.boxes.back().testo;
    EXPECT_TRUE(dlg->Griglia[0]->cella(1, 3).isEmpty());
}

// Both load imports, through their buttons: a value that is not a number
// (a decimal comma before the digits, "nan", an exponent beyond any number)
// refuses the file naming its line and value; a line beyond 255 characters
// and a file beyond any load file (a 60 GB sparse one, answered from its size
// at once) are refused naming the file and the bound. Every grid stays as it
// was. Before, ",5" read as 5, "nan 2000 3000" put 2000 in N, a row of the
// combination file read "nan" and "1e400" as 0, and the reader took lines and
// files of any size.
TEST_F(ImportDialogo, WhatIsNoNumberOrBeyondAnyLoadFileIsRefusedNamingLineAndBound) {
    constexpr int kChiaveRigaTroppoLunga = 31983;
    constexpr int kChiaveFileTroppoGrande = 30640;
    const std::string lunga(256, '1');
    struct Caso {
        const char* nome;
        bool csp;
        std::string testo;  // empty: a 60 GB sparse file
        int chiave;
        std::string atteso;
    };
    const Caso casi[] = {
        {"a decimal comma before the digits", false, "1 2 3\n,5 2000 3000\n", kChiaveValoreNonValidoRiga,
         "Riga 2 del file: il valore ',5' "},
        {"nan in the first column", false, "nan 2000 3000\n", kChiaveValoreNonValidoRiga,
         "Riga 1 del file: il valore 'nan' "},
        {"a line of 256 digits", false, "1 2 3\n" + lunga + "\n", kChiaveRigaTroppoLunga,
         "la riga 2 supera i 255 caratteri"},
        {"a file with no line end", false, lunga + lunga, kChiaveRigaTroppoLunga, "la riga 1 supera i 255 caratteri"},
        {"a text file of 60 GB", false, "", kChiaveFileTroppoGrande, "60000000000 byte"},
        {"nan in a row", true, "3\n2\n1 2 3\nNaN 2000 3000\n", kChiaveValoreNonValidoRiga,
         "Riga 4 del file: il valore 'NaN' "},
        {"an exponent beyond any number", true, "3\n1\n1e400 2 3\n", kChiaveValoreNonValidoRiga,
         "Riga 3 del file: il valore '1e400' "},
        {"a long row", true, "3\n1\n1 2 " + lunga + "\n", kChiaveRigaTroppoLunga, "la riga 3 supera i 255 caratteri"},
        {"a combination file of 60 GB", true, "", kChiaveFileTroppoGrande, "60000000000 byte"},
        // A character inside a number: one value that is no number, where the
        // combination file split it and moved the next numbers into the
        // columns after ("12,5 2 3 4 5 6": N 12, Mx 5, My 2, ...).
        {"a decimal comma in a combination row", true, "6\n1\n12,5 2 3 4 5 6\n", kChiaveValoreNonValidoRiga,
         "Riga 3 del file: il valore '12,5' "},
        {"a comma before the digits in a combination row", true, "6\n1\n,5 2 3 4 5 6\n",
         kChiaveValoreNonValidoRiga, "Riga 3 del file: il valore ',5' "},
        {"a letter inside a number of a combination row", true, "6\n1\n0x10 2 3 4 5 6\n",
         kChiaveValoreNonValidoRiga, "Riga 3 del file: il valore '0x10' "},
        // Counts that are no number ended the import as a success without rows.
        {"a count of numbers nan", true, "nan\n1\n1 2 3\n", kChiaveValoreNonValidoRiga,
         "Riga 1 del file: il valore 'nan' "},
        {"a count of rows 1e400", true, "3\n1e400\n1 2 3\n", kChiaveValoreNonValidoRiga,
         "Riga 2 del file: il valore '1e400' "},
        // A load beyond the bound of the calculation entered the grid and
        // the job on OK.
        {"a load of 1e10 kg in a text file", false, "1 2 3\n1e10 0 0\n", kChiaveImportOltreLimite,
         ": N = 10000000000 Kg supera il limite che il calcolo accetta (10^9 Kg in valore assoluto)"},
        {"a moment of -2e9 kg m in a combination file", true, "3\n1\n0 -2e9 0\n", kChiaveImportOltreLimite,
         "Riga 3 del file "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        slu.azzera();
        riempi(slu, 2);
        const std::string nome = c.csp ? "carichi.csp" : "carichi.txt";
        prog.risposta = scriviFile(nome, c.testo);
        if (c.testo.empty()) std::filesystem::resize_file(prog.risposta, 60'000'000'000ull);
        auto dlg = quattro();
        rispondiImpostazioni(nullptr);
        (c.csp ? dlg->ButtonImportDaCombi : dlg->ButtonImpDaFile)->click();
        EXPECT_EQ(r.boxes.size(), 1u);
        const std::string testo = r.boxes.empty() ? std::string() : r.boxes[0].testo;
        EXPECT_TRUE(r.mostrata(c.chiave));
        EXPECT_NE(testo.find(c.atteso), std::string::npos) << testo;
        if (c.chiave != kChiaveValoreNonValidoRiga) { EXPECT_NE(testo.find(nome), std::string::npos) << testo; }
        for (GrigliaStringhe* g : dlg->Griglia) EXPECT_TRUE(g->cella(1, 3).isEmpty());
        EXPECT_EQ(dlg->Griglia[0]->cella(1, 2), "200");
        dlg->ButtonOk->click();
        EXPECT_EQ(slu.numComb, 2);
        std::filesystem::remove(prog.risposta);
    }
}

TEST_F(ImportDialogo, CancelInTheSettingsAsksForNoFileCancelInTheFileDialogStillWritesTheConfiguration) {
    prog.risposta = scriviFile("carichi.txt", "1 2 3\n");
    auto dlg = quattro();
    rispondiImpostazioni(nullptr, false);
    dlg->ButtonImpDaFile->click();
    EXPECT_TRUE(prog.richieste.empty());
    EXPECT_EQ(prog.configScritte, 0);
    EXPECT_FALSE(esisteFile(t.file("importSoll2.dat")));

    prog.risposta.clear();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImportDaCombi->click();
    ASSERT_EQ(prog.richieste.size(), 1u);
    EXPECT_EQ(prog.richieste[0].titolo, "Importa file da Vardosco Win");
    EXPECT_EQ(prog.richieste[0].estensione, ".csp");
    EXPECT_EQ(prog.configScritte, 1);
    EXPECT_TRUE(dlg->Griglia[0]->cella(1, 1).isEmpty());
}

TEST_F(ImportDialogo, CombinationFileFillsEverySetAndCutsAtFiveThousandWithOneWarning) {
    riempi(slu, 20);
    std::string testo = "6\n4990\n";
    for (int i = 0; i < 4990; ++i) testo += "1 2 3 4 5 6\n";
    testo += "2\n10 20 30 0 0 0\n40 50 60 0 0 0\n0\n1\n7 8 9 0 0 0";  // the last line without a line break
    prog.risposta = scriviFile("comb.csp", testo);
    auto dlg = quattro();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImportDaCombi->click();
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, kChiaveEccedenti);
    GrigliaStringhe* g = dlg->Griglia[0];
    EXPECT_EQ(g->numRighe(), 5021);
    EXPECT_EQ(g->cella(6, 5000), "6");
    EXPECT_EQ(g->cella(1, 21), "1");
    EXPECT_EQ(dlg->Griglia[1]->cella(3, 2), "60");
    EXPECT_EQ(dlg->Griglia[3]->cella(3, 1), "9");
    dlg->ButtonOk->click();
    EXPECT_EQ(slu.numComb, 5000);
    EXPECT_EQ(slu.mt[4999], 6.0);
    EXPECT_EQ(rare.numComb, 2);
    EXPECT_EQ(freq.numComb, 0);
    EXPECT_EQ(qPerm.numComb, 1);
    EXPECT_EQ(qPerm.my[0], 9.0);
}

TEST_F(ImportDialogo, ANegativeCountInACombinationFileChangesNoGrid) {
    riempi(slu, 1);
    prog.risposta = scriviFile("comb.csp", "3\n1\n1 2 3\n-4\n1 2 3\n");
    auto dlg = quattro();
    rispondiImpostazioni(nullptr);
    dlg->ButtonImportDaCombi->click();
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, kChiaveValoreNonValidoRiga);
    EXPECT_EQ(r.boxes[0].testo.rfind("Riga 4 del file: il valore '-4'", 0), 0u) << r.boxes[0].testo;
    EXPECT_TRUE(dlg->Griglia[0]->cella(1, 2).isEmpty());
    EXPECT_EQ(dlg->Griglia[0]->numRighe(), 22);
}

TEST_F(ImportDialogo, AllowableStressesHaveNoCombinationFileImport) {
    auto dlg = std::make_unique<TDlgSollec2>(nullptr, opzioni, &slu, nullptr, nullptr, nullptr, 1);
    EXPECT_TRUE(dlg->ButtonImportDaCombi->isHidden());
    EXPECT_FALSE(dlg->ButtonImpDaFile->isHidden());
}

TEST_F(ImportDialogo, SettingsDialogRefusesARepeatedPosition) {
    ImpostazioniImportSoll imp = ImpostazioniImportSoll::predefinite(kUnitaTecniche);
    TDlgImportSoll d(nullptr, &prog, imp, false);
    EXPECT_EQ(d.ComboBox[0]->currentText(), QString::fromUtf8("1°"));
    EXPECT_EQ(d.ComboBox[5]->count(), 6);
    EXPECT_EQ(d.RadioGroupFor->indice(), UnitaForzaImport::Kg);
    d.ComboBox[0]->setCurrentIndex(2);  // N and My both "3°"
    d.ButtonOk->click();
    EXPECT_TRUE(r.mostrata(kChiavePosizioneRipetuta));
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(imp, ImpostazioniImportSoll::predefinite(kUnitaTecniche));
    d.ComboBox[2]->setCurrentIndex(0);
    d.RadioGroupLun->impostaIndice(UnitaLunghezzaImport::Cm);
    d.ButtonOk->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(imp.posN, 2);
    EXPECT_EQ(imp.posMy, 0);
    EXPECT_EQ(imp.unitaLunghezze, UnitaLunghezzaImport::Cm);
}

TEST_F(ImportDialogo, SettingsDialogNamesTheAmericanQuantities) {
    ImpostazioniImportSoll imp;
    TDlgImportSoll d(nullptr, &prog, imp, true);
    EXPECT_EQ(d.Label[0]->text(), "Nu");
    EXPECT_EQ(d.Label[5]->text(), "Tu");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Ordine e unità di misura"));
    d.ButtonHelp->click();
    EXPECT_EQ(prog.contesti, std::vector<int>{131});
}

}  // namespace
