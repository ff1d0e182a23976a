/*
 * Checks how FileRtf turns printf-style report output into a DocumentoRtf and how it saves that
 * document. It covers the styles built from the global print settings, line feeds and page
 * footers, the 0xA5 Greek marker, title blocks, filled tables, pictures and failed saves. The
 * fixture's SetUp calls defaultStampa and impostaStiliOspite before each test, and crea builds a
 * FileRtf over the fixture's document. Any global a test changes (colours, fonts, hostWeb,
 * tabelleCentrate) must therefore be set before crea. Results are read back as plain-text lines,
 * as the runs of single paragraphs, and as the message boxes collected by risponditore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundations/Globali.h"
#include "reports/DocumentoOspite.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/ScrittoreRtf.h"
#include "tests/support/TestEnv.h"

namespace {

class FileRtfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        defaultStampa();
        impostaStiliOspite(doc);
    }
    // Only the first page number, lines per page, paging switch and footer indent vary between
    // tests; the other constructor arguments stay fixed. Every report goes to r.rtf in the test's
    // folder.
    FileRtf crea(int prima = 1, int righe = 64, int paginazione = 0, int rientro = 47) {
        return FileRtf(&doc, cartella.file("r.rtf"), prima, righe, 1, 1, paginazione, rientro, 80, 3);
    }
    // Splits the plain text at each '\n' and keeps only finished lines; text after the last '\n'
    // is dropped. For example, "a\nb\n" gives {"a", "b"}.
    std::vector<std::string> righeDoc() const {
        std::vector<std::string> r;
        std::string t = doc.testoSemplice();
        for (std::size_t p; (p = t.find('\n')) != std::string::npos; t.erase(0, p + 1))
            r.push_back(t.substr(0, p));
        return r;
    }
    // at() throws on a missing paragraph, so a wrong paragraph count fails the test instead of
    // reading past the end.
    std::vector<RunTesto> runs(std::size_t paragrafo) const {
        return doc.elencoParagrafi().at(paragrafo).testi;
    }

    TestCartella cartella;
    RisponditoreTest risponditore;
    DocumentoRtf doc;
};

}  // namespace

// The settings are changed before crea, so these expectations show that the constructor reads
// them. The "vecchio" line added beforehand must be gone afterwards. Styles 4 to 7 keep their
// fixed colours, and styles 6 and 7 use the Symbol font at size 11, whatever the settings hold.
TEST_F(FileRtfTest, ConstructorBuildsTheTenStylesFromTheSettings) {
    coloriRel[0] = 0x112233;
    fontRelNome[1] = "Arial";
    fontRelStile[0] = StileCarattere::Grassetto;
    fontRelDim[3] = 9;
    doc.aggiungiNL("vecchio", 0, 0);
    FileRtf f = crea();
    EXPECT_TRUE(doc.vuoto());
    ASSERT_EQ(doc.stiliTesto.size(), std::size_t(StileRel::Numero));
    const auto& s = doc.stiliTesto;
    EXPECT_EQ(s[0], (StileTesto{"Times New Roman", 0x112233, StileCarattere::Grassetto, 10}));
    EXPECT_EQ(s[1].font, "Arial");
    EXPECT_EQ(s[4], (StileTesto{"Times New Roman", 0x0000FF, StileCarattere::Grassetto, 10}));
    EXPECT_EQ(s[5], (StileTesto{"Times New Roman", 0x008000, StileCarattere::Grassetto, 10}));
    EXPECT_EQ(s[6], (StileTesto{"SYMBOL", 0x112233, StileCarattere::Grassetto, 11}));
    EXPECT_EQ(s[7], (StileTesto{"SYMBOL", 0x0000FF, StileCarattere::Grassetto, 11}));
    EXPECT_EQ(s[8], (StileTesto{"SYMBOL", 0, 0, 10}));
    EXPECT_EQ(s[9], (StileTesto{"Arial", 0, StileCarattere::Sottolineato, 12}));
    EXPECT_EQ(f.rigaPagina, 1);
    EXPECT_EQ(f.stileCorrente, 0);
    EXPECT_EQ(f.stileSimboli, 6);
    ASSERT_EQ(doc.stiliParagrafo.size(), 3u);
    EXPECT_EQ(doc.stiliParagrafo[0].tabulazioni.size(), 7u);
}

// The first argument of scrivi is the number of line feeds before the text. Each new paragraph
// opens with a " " run. Zero line feeds keep writing in the current paragraph, so the red text
// joins the first line as a style-4 run. Three line feeds in all (1+0+2) move rigaPagina from 1 to
// 4.
TEST_F(FileRtfTest, LineFeedsStartLinesAndZeroContinuesAcrossAStyleChange) {
    FileRtf f = crea();
    f.scrivi(1, "Armatura: %d barre", 4);
    f.testoRosso();
    f.scrivi(0, " %s", "*** VERIFICA NEGATIVA ***");
    f.testoNormale();
    f.scrivi(2, "fine");
    EXPECT_EQ(righeDoc(),
              (std::vector<std::string>{" Armatura: 4 barre *** VERIFICA NEGATIVA ***", " ", " fine"}));
    EXPECT_EQ(runs(0),
              (std::vector<RunTesto>{{0, " "}, {0, "Armatura: 4 barre"}, {4, " *** VERIFICA NEGATIVA ***"}}));
    EXPECT_EQ(f.rigaPagina, 4);
}

// In the Italian locale printf would write "1,50"; the expected "1.50" shows the writer formats
// numbers independently of the process locale.
TEST_F(FileRtfTest, NumbersIgnoreTheUserLocale) {
    if (!std::setlocale(LC_ALL, "it_IT.utf8")) GTEST_SKIP() << "Italian locale not installed";
    FileRtf f = crea();
    f.scrivi(1, "%.2f", 1.5);
    // The locale goes back to "C" before the check, so a failed expectation does not leave it
    // changed for later tests.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(righeDoc(), (std::vector<std::string>{" 1.50"}));
}

// One paging scenario: the writer's arguments, how many one-line scrivi calls to make, the footer
// lines expected in order, and numPagina at the end.
struct CasoPagine {
    const char* nome;
    int prima, righe, paginazione, rientro, lineeScritte;
    std::vector<std::string> piedi;  // footer lines in order
    int numPaginaFinale;
};

TEST_F(FileRtfTest, PagingCases) {
    const CasoPagine casi[] = {
        {"six lines a page", 1, 6, 1, 5, 7, {"   - 1 -", "   - 2 -"}, 3},
        {"first page number 5", 5, 6, 1, 5, 7, {"   - 5 -", "   - 6 -"}, 7},
        {"indent 3 or less", 1, 6, 1, 3, 4, {" - 1 -"}, 2},
        {"negative indent", 1, 6, 1, -4, 4, {" - 1 -"}, 2},
        {"first page 0: page ends without footers", 0, 6, 1, 5, 7, {" ", " "}, 0},
        {"paging off", 1, 6, 0, 5, 30, {}, 1},
        {"1000 lines: no page ends", 1, 1000, 1, 5, 3000, {}, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        FileRtf f = crea(c.prima, c.righe, c.paginazione, c.rientro);
        for (int i = 0; i < c.lineeScritte; ++i) f.scrivi(1, "r%d", i);
        const auto righe = righeDoc();
        std::vector<std::string> piedi;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i].rfind(" r", 0) != 0 && i > 0 && righe[i - 1] == " ") piedi.push_back(righe[i]);
        EXPECT_EQ(piedi, c.piedi);
        // Each page end adds two lines, a blank line and the footer. In "six lines a page", for
        // example, 7 written lines and 2 footers give 11 lines. With first page 0 the footer line
        // is only " ", and numPagina stays 0.
        EXPECT_EQ(righe.size(), std::size_t(c.lineeScritte) + 2 * c.piedi.size());
        EXPECT_EQ(f.numPagina, c.numPaginaFinale);
    }
}

// With 6 lines per page and an indent of 5, the footer text gets three leading spaces.
TEST_F(FileRtfTest, PageEndLayout) {
    // Lines 2 to 4 of the page, footer on line 5, then the next page.
    FileRtf f = crea(1, 6, 1, 5);
    for (const char* t : {"a", "b", "c", "d", "e", "f"}) f.scrivi(1, "%s", t);
    EXPECT_EQ(righeDoc(), (std::vector<std::string>{" a", " b", " ", "   - 1 -", " c", " d", " e", " ",
                                                    "   - 2 -", " f"}));
    // The footer paragraph is built from separate single-space runs followed by the page number,
    // not from one padded string.
    EXPECT_EQ(runs(3), (std::vector<RunTesto>{{0, " "}, {0, " "}, {0, " "}, {0, "- 1 -"}}));
    EXPECT_EQ(f.rigaPagina, 1);
}

// Four line feeds in one call run past the end of the page. The footer is placed among them, so a
// blank line follows it before "x".
TEST_F(FileRtfTest, LineFeedsOfOneCallArePagedOneByOne) {
    FileRtf f = crea(1, 6, 1, 3);
    f.scrivi(4, "x");
    EXPECT_EQ(righeDoc(), (std::vector<std::string>{" ", " ", " ", " - 1 -", " ", " x"}));
}

// Names a case, the FileRtf method that picks the current colour, and the text and Greek style
// indices expected in that colour.
struct CasoGreco {
    const char* nome;
    void (FileRtf::*stile)();
    int stileTesto, stileGreco;
};

// The character after each 0xA5 gets a run of its own in the Greek style. Two markers in a row
// therefore give two separate runs, and the text between markers goes back to the current text
// style. Green text uses the normal-colour Greek style 6, while red text uses the red Greek style
// 7.
TEST_F(FileRtfTest, GreekMarkerSplitsTheLineInEachStyle) {
    const CasoGreco casi[] = {
        {"normal", &FileRtf::testoNormale, 0, 6},
        {"red: red Greek letters", &FileRtf::testoRosso, 4, 7},
        {"green: Greek letters in the normal colour", &FileRtf::testoVerde, 5, 6},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        FileRtf f = crea();
        (f.*c.stile)();
        f.scrivi(1, "\xA5s = %.1f \xA5t\xA5Wx", 2.0);
        EXPECT_EQ(runs(0), (std::vector<RunTesto>{{0, " "},
                                                  {c.stileGreco, "s"},
                                                  {c.stileTesto, " = 2.0 "},
                                                  {c.stileGreco, "t"},
                                                  {c.stileGreco, "W"},
                                                  {c.stileTesto, "x"}}));
    }
}

TEST_F(FileRtfTest, GreekMarkerEdgeCases) {
    FileRtf f = crea();
    f.scrivi(1, "ab\xA5");  // marker at the end: no Greek letter
    EXPECT_EQ(runs(0), (std::vector<RunTesto>{{0, " "}, {0, "ab"}}));
    f.scrivi(1, "x\xA5\nyz");  // the line feed is dropped, the mark waits for 'y'
    EXPECT_EQ(runs(1), (std::vector<RunTesto>{{0, " "}, {0, "x"}, {6, "y"}, {0, "z"}}));
    f.scrivi(1,
             "ab\ncd\xA5"
             "e");  // a line feed after text starts a new paragraph
    EXPECT_EQ(runs(2), (std::vector<RunTesto>{{0, " "}, {0, "ab"}}));
    EXPECT_EQ(runs(3), (std::vector<RunTesto>{{0, " "}, {0, "cd"}, {6, "e"}}));
    f.scrivi(1, "\r\xA5p");  // a carriage return always starts a new paragraph
    EXPECT_EQ(runs(5), (std::vector<RunTesto>{{0, " "}, {6, "p"}}));
    // Paragraphs 0 to 5: one per line-feed start, plus the extra paragraphs opened by the embedded
    // '\n' and '\r'.
    EXPECT_EQ(doc.elencoParagrafi().size(), 6u);
}

// The width is given as 150 but stored as -100, so title widths are limited to 100 and kept
// negated. The empty middle information line leaves no paragraph. hostWeb is restored right after
// titoloInfo, before any assertion can end the test early.
TEST_F(FileRtfTest, TitleBlockFull) {
    coloreLineeTab = 0x0000FF;
    tabelleCentrate = 1;
    FileRtf f = crea();
    std::string info[kRigheInfoTitolo] = {"STUDIO TECNICO", "", "Via Roma"};
    const std::string sito = hostWeb;
    hostWeb = "www.studio-rossi.it";
    f.titoloInfo("Sezione: trave", info, 150, 1);
    hostWeb = sito;
    ASSERT_EQ(doc.elencoParagrafi().size(), 1u);
    const ParagrafoDoc& p = doc.elencoParagrafi()[0];
    ASSERT_EQ(p.tipo, ParagrafoDoc::Tipo::Tabella);
    EXPECT_EQ(p.nome, "Titolo4");
    EXPECT_EQ(p.paragrafo, ParRel::Centro);
    const TabellaRtf& t = *p.tabella;
    EXPECT_EQ(t.larghezzaMigliore, -100);
    EXPECT_EQ(t.coloreBordo, 0u);  // the block is always framed in black
    // The black frame of the block does not change the global table-line colour.
    EXPECT_EQ(coloreLineeTab, 0x0000FFu);
    EXPECT_EQ(t.cella(0, 0).sfondo, std::optional<Colore>(0xFFFFFF));
    const std::vector<ParagrafoTesto> attesi = {{1, {{1, "STUDIO TECNICO"}}},
                                                {1, {{1, "Via Roma"}}},
                                                {1, {{1, "Sezione: trave"}}},
                                                {0, {{2, "Software: www.studio-rossi.it "}}}};
    EXPECT_EQ(t.cella(0, 0).paragrafi, attesi);
}

// The program's web line is printed only for an address that leads somewhere.
TEST_F(FileRtfTest, TitleBlockWebLineOnlyForARealAddress) {
    const std::string sito = hostWeb;
    for (const char* host : {"www.quarvo.invalid", "", "prova.test", "www.example.com"}) {
        hostWeb = host;
        FileRtf f = crea();
        std::string info[kRigheInfoTitolo] = {"STUDIO TECNICO"};
        f.titoloInfo("Sezione: trave", info, 100, 1);
        const std::vector<ParagrafoTesto> attesi = {{1, {{1, "STUDIO TECNICO"}}}, {1, {{1, "Sezione: trave"}}}};
        ASSERT_FALSE(doc.elencoParagrafi().empty());
        // Each crea clears the document, so the block built in this round is the last paragraph.
        EXPECT_EQ(doc.elencoParagrafi().back().tabella->cella(0, 0).paragrafi, attesi) << host;
    }
    hostWeb = sito;
}

// With tabelleCentrate at 0 the block is aligned left. titolo adds neither information lines nor
// the software line.
TEST_F(FileRtfTest, TitleBlockShortHoldsOnlyTheTitle) {
    tabelleCentrate = 0;
    FileRtf f = crea();
    f.titolo("Dominio", 80, 0);
    const ParagrafoDoc& p = doc.elencoParagrafi().at(0);
    EXPECT_EQ(p.paragrafo, ParRel::Sinistra);
    EXPECT_EQ(p.tabella->larghezzaMigliore, -80);
    EXPECT_EQ(p.tabella->cella(0, 0).paragrafi, (std::vector<ParagrafoTesto>{{1, {{1, "Dominio"}}}}));
}

TEST_F(FileRtfTest, TableWithAHeaderBandInTheMiddle) {
    FileRtf f = crea();
    TabellaRtf t(4, 2);
    MatriceTesti m = FileRtf::creaMatrice(4, 2);
    const char* testi[4][2] = {{"a", "b"}, {"Nv", "\xA5sc"}, {"", "X"}, {"1", "2"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) m[r][c] = testi[r][c];
    // The arguments are width 60, the column widths, width row 9, no alignment array, the texts,
    // and then 1 and 2, which make rows 1 and 2 the silver header band. Because row 9 is past the
    // 4 rows, the widths land on row 3.
    f.riempiTabella(t, 4, 2, 60, {25, 75}, 9, nullptr, m, 1, 2);
    // Widths go on the last row when the width row is beyond it.
    EXPECT_EQ(t.cella(3, 0).larghezzaMigliore, -25);
    EXPECT_EQ(t.cella(3, 1).larghezzaMigliore, -75);
    EXPECT_EQ(t.larghezzaMigliore, -60);
    EXPECT_EQ(t.sfondo, std::optional<Colore>(0xFFFFFF));
    const Colore argento = 0xC0C0C0;
    for (int r = 0; r < 4; ++r) {
        const bool intest = r == 1 || r == 2;
        EXPECT_EQ(t.cella(r, 0).sfondo.has_value(), intest) << r;
        if (intest) {
            EXPECT_EQ(*t.cella(r, 0).sfondo, argento);
        }
    }
    using P = std::vector<ParagrafoTesto>;
    // Outside the header the first column is left aligned in style 3 and the other cells are
    // centred in style 2. Header cells are centred in style 3, and their Greek letters use style
    // 8, starting from an empty run.
    EXPECT_EQ(t.cella(0, 0).paragrafi, (P{{0, {{3, "a"}}}}));  // first column: table-heading style
    EXPECT_EQ(t.cella(0, 1).paragrafi, (P{{1, {{2, "b"}}}}));
    EXPECT_EQ(t.cella(1, 0).paragrafi, (P{{1, {{3, "Nv"}}}}));
    EXPECT_EQ(t.cella(1, 1).paragrafi, (P{{1, {{3, ""}, {8, "s"}, {3, "c"}}}}));
    EXPECT_TRUE(t.cella(2, 0).paragrafi.empty());  // empty header text leaves the cell empty
    EXPECT_EQ(t.cella(3, 0).paragrafi, (P{{0, {{3, "1"}}}}));
}

// creaAllineamenti fills every column with 1 (centre). The trailing 0 means no header rows, so no
// cell gets a background.
TEST_F(FileRtfTest, AlignmentArrayAndNoHeaderRows) {
    FileRtf f = crea();
    TabellaRtf t(2, 3);
    MatriceTesti m = FileRtf::creaMatrice(2, 3);
    m[0] = {"x", "y", "z"};
    std::vector<int> all = FileRtf::creaAllineamenti(3);
    EXPECT_EQ(all, (std::vector<int>{1, 1, 1}));
    all[0] = ParRel::Sinistra;
    all[2] = ParRel::Destra;
    f.riempiTabella(t, 2, 3, 100, {10, 45, 45}, 0, &all, m, 1, 0);
    using P = std::vector<ParagrafoTesto>;
    EXPECT_EQ(t.cella(0, 0).paragrafi, (P{{0, {{2, "x"}}}}));
    EXPECT_EQ(t.cella(0, 1).paragrafi, (P{{1, {{2, "y"}}}}));
    EXPECT_EQ(t.cella(0, 2).paragrafi, (P{{2, {{2, "z"}}}}));
    EXPECT_FALSE(t.cella(1, 0).sfondo.has_value());
}

TEST_F(FileRtfTest, UniformTableWidths) {
    FileRtf f = crea();
    TabellaRtf t(2, 3);
    // The first column takes the first width (20) and each later column the second (40).
    f.riempiTabellaUniforme(t, 2, 3, 90, 20, 40, FileRtf::creaMatrice(2, 3), 0, 0);
    EXPECT_EQ(t.cella(0, 0).larghezzaMigliore, -20);
    EXPECT_EQ(t.cella(0, 1).larghezzaMigliore, -40);
    EXPECT_EQ(t.cella(0, 2).larghezzaMigliore, -40);
}

// An existing file is overwritten. salva returns 1, empties the document and shows no message box.
TEST_F(FileRtfTest, SaveWritesTheFileAndClearsTheDocument) {
    scriviByteFile(cartella.file("r.rtf"), {'o', 'l', 'd'});
    FileRtf f = crea();
    f.scrivi(1, "testo");
    EXPECT_EQ(f.salva(), 1);
    EXPECT_TRUE(doc.vuoto());
    const auto b = leggiByteFile(cartella.file("r.rtf"));
    const std::string rtf(b.begin(), b.end());
    // rfind with position 0 only matches at the start, so this checks the RTF header is the first
    // thing in the file.
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find(" testo}\\par"), std::string::npos);
    EXPECT_TRUE(risponditore.boxes.empty());
}

// Regression: a failed save used to be reported as success.
TEST_F(FileRtfTest, UnwritableFolderReportsTheFailure) {
    const std::string percorso = cartella.file("manca/r.rtf");
    FileRtf f(&doc, percorso, 1, 64, 1, 1, 0, 47, 80, 3);
    f.scrivi(1, "testo");
    EXPECT_EQ(f.salva(), 0);
    EXPECT_TRUE(doc.vuoto());
    ASSERT_EQ(risponditore.boxes.size(), 1u);
    EXPECT_EQ(risponditore.boxes[0].chiave, 10317);
    EXPECT_NE(risponditore.boxes[0].testo.find(percorso), std::string::npos);
}

// A report written only in part (the file-size limit standing in for a full
// disk) is said, and leaves no report: not the part written, and not the
// last run's report, which belongs to results this run replaced.
TEST_F(FileRtfTest, AReportWrittenOnlyInPartLeavesNone) {
    scriviByteFile(cartella.file("r.rtf"), {'o', 'l', 'd'});
    FileRtf f = crea();
    // Four hundred long lines make the report large enough to pass the file-size limit that
    // conDiscoPieno sets.
    for (int i = 0; i < 400; ++i) f.scrivi(1, "riga della relazione abbastanza lunga da riempire il disco");
    EXPECT_FALSE(conDiscoPieno([&] { return f.salva() != 0; }));
    ASSERT_EQ(risponditore.boxes.size(), 1u);
    EXPECT_EQ(risponditore.boxes[0].chiave, 10317);
    EXPECT_NE(risponditore.boxes[0].testo.find(cartella.file("r.rtf")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(cartella.file("r.rtf")));
    // The folder must be empty afterwards, so neither the old file nor any partly written file may
    // remain.
    EXPECT_TRUE(std::filesystem::is_empty(cartella.percorso()));
}

// A missing file and a bitmap holding only its signature each raise message 10350. Neither adds
// anything to the document.
TEST_F(FileRtfTest, MissingPictureIsReportedAndTheReportGoesOn) {
    FileRtf f = crea();
    f.inserisciImmagine(cartella.file("imgSezione.bmp"), ParRel::Centro);
    scriviByteFile(cartella.file("rotta.bmp"), {'B', 'M', 0, 0});
    f.inserisciImmagine(cartella.file("rotta.bmp"), ParRel::Centro);
    EXPECT_TRUE(doc.vuoto());
    ASSERT_EQ(risponditore.boxes.size(), 2u);
    EXPECT_EQ(risponditore.boxes[0].chiave, 10350);
    EXPECT_EQ(risponditore.boxes[1].chiave, 10350);
}

TEST_F(FileRtfTest, PictureGoesInItsOwnParagraph) {
    // 1x1 24-bit bitmap, blue.
    std::vector<unsigned char> bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,   0, 0, 0, 1, 0,
                                      0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,    0, 0, 0, 0, 0,
                                      0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0xFF, 0, 0, 0};
    scriviByteFile(cartella.file("img.bmp"), bmp);
    FileRtf f = crea();
    f.scrivi(1, "prima");
    f.inserisciImmagine(cartella.file("img.bmp"), ParRel::Centro);
    // After the picture, zero line feeds open a new paragraph with no leading " " run, because the
    // picture closes its own paragraph.
    f.scrivi(0, "dopo");
    ASSERT_EQ(doc.elencoParagrafi().size(), 3u);
    const ParagrafoDoc& p = doc.elencoParagrafi()[1];
    EXPECT_EQ(p.tipo, ParagrafoDoc::Tipo::Immagine);
    EXPECT_EQ(p.paragrafo, ParRel::Centro);
    EXPECT_EQ(p.immagine->larghezza, 1);
    EXPECT_EQ(runs(2), (std::vector<RunTesto>{{0, "dopo"}}));
    EXPECT_TRUE(risponditore.boxes.empty());
}

namespace {

// A report of several megabytes (a long text and a table of 20000 rows): the
// file written piece by piece holds the text the writer makes whole, byte for
// byte; an output that refuses a piece stops the writing at once and is told.
TEST_F(FileRtfTest, ALongReportIsWrittenInPiecesAsItIsMade) {
    // The lines include an accented letter, a backslash and braces, so the written text must
    // escape them. The 20000-row table pushes the whole report past 4 MB.
    const auto riempi = [](FileRtf& f) {
        for (int i = 0; i < 3000; ++i) f.scrivi(1, "riga %d della relazione: citt\xE0 \\ {x}", i);
        constexpr int kRighe = 20000;
        auto t = std::make_unique<TabellaRtf>(kRighe, 3);
        MatriceTesti m = FileRtf::creaMatrice(kRighe, 3);
        for (int r = 0; r < kRighe; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] = std::to_string(r * 3 + c) + ".25";
        f.riempiTabella(*t, kRighe, 3, 90, {30, 30, 40}, 1, nullptr, m, 0, 0);
        // documento is the document the writer was built over, so the table becomes part of the
        // same report the text went into.
        f.documento->aggiungiTabella("righe", std::move(t));
        f.scrivi(1, "fine");
    };
    FileRtf f = crea();
    riempi(f);
    // testoRtf builds the whole text at once; it serves only as the reference the pieces are
    // compared against.
    const std::string intero = testoRtf(doc);
    ASSERT_GT(intero.size(), 4u << 20);
    int pezzi = 0;
    std::size_t piuLungo = 0;
    std::string riunito;
    // scriviTestoRtf hands the text to the sink piece by piece and returns true once every piece
    // has been accepted.
    EXPECT_TRUE(scriviTestoRtf(doc, [&](std::string_view p) {
        ++pezzi;
        piuLungo = std::max(piuLungo, p.size());
        riunito += p;
        return true;
    }));
    EXPECT_EQ(riunito, intero);
    EXPECT_GT(pezzi, 3);
    EXPECT_LT(piuLungo, 2u << 20);  // never the whole text, not even the whole table
    int chiesti = 0;
    // A sink that refuses its second piece makes scriviTestoRtf return false, and the sink is not
    // called a third time.
    EXPECT_FALSE(scriviTestoRtf(doc, [&](std::string_view) { return ++chiesti < 2; }));
    EXPECT_EQ(chiesti, 2);

    // Saving to disk must produce exactly the same bytes as the whole text built in memory.
    EXPECT_EQ(f.salva(), 1);
    const auto b = leggiByteFile(cartella.file("r.rtf"));
    EXPECT_TRUE(std::string(b.begin(), b.end()) == intero);
    EXPECT_TRUE(risponditore.boxes.empty());
    // A made-up text of 14 MB: Writer's read-back of the reports the tests
    // write would spend minutes on it and learn nothing the other reports do
    // not tell.
    std::filesystem::remove(cartella.file("r.rtf"));
}

}  // namespace
