/*
 * Checks that the RTF writer turns a small report into exact bytes, and that a reader of those
 * bytes gets its structure back. The helper rtfPiccolaRelazione builds the report through FileRtf
 * into a temporary folder, saves it and reads the file back as text. One test compares that text
 * with kGolden. The others tokenize or parse it and check the code page, fonts, colours, escapes,
 * table rows and cells, and the picture's hex. A last test checks how single strings are escaped
 * for the symbol font.
 */
#include <gtest/gtest.h>

#include "reports/DocumentoOspite.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/ScrittoreRtf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/TestEnv.h"

namespace {

std::string leggiTesto(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    // The bytes are copied unchanged, so any raw 8-bit byte survives for the ASCII check in the
    // reader test.
    return {b.begin(), b.end()};
}

// A one-pixel red PNG, its bytes fixed so that the golden file does not
// follow the compression library's version.
ImmagineRtf pixelRosso() {
    ImmagineRtf imm;
    // One pixel each way is what the golden text records as \picw1\pich1.
    imm.larghezza = imm.altezza = 1;
    imm.png = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
               0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
               0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x04,
               0x00, 0xfb, 0xff, 0x00, 0xff, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x8d, 0x1d, 0xe5, 0x82,
               0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return imm;
}

// A small report: a title block, a red and a green line, a Greek letter, an
// accented letter, a backslash and braces, a 2x2 table whose header row is
// merged, a picture.
void scriviPiccolaRelazione(FileRtf& f) {
    // In the golden text the title becomes a one-row, one-cell table that spans the whole text
    // width, 11906 - 2 x 1134 = 9638 twips.
    f.titolo("Sezione: prova", 100, 0);
    // With 2 the golden text has an empty paragraph ahead of the line; with 1 there is none.
    f.scrivi(2, "Verifica a taglio");
    // After a colour switch the line's two leading spaces stay in a \cf1 run, and the text follows
    // in its own run with the new colour.
    f.testoRosso();
    f.scrivi(1, "*** VERIFICA NEGATIVA ***");
    f.testoVerde();
    f.scrivi(1, "Verifiche soddisfatte");
    f.testoNormale();
    f.scrivi(1, "\xA5sc = %.2f MPa; citt\xE0 \\ {x}", 12.5);
    auto t = std::make_unique<TabellaRtf>(2, 2);
    // m[0][1] is left empty because the header row is merged into one cell below.
    MatriceTesti m = FileRtf::creaMatrice(2, 2);
    m[0][0] = "BARRE:";
    m[1][0] = "1";
    m[1][1] = "2.50";
    // The table takes 50 % of the 9638-twip text width, so its right edge is \cellx4819. The 30 %
    // first column ends at 0.30 x 4819 = 1445.7, written as \cellx1445.
    f.riempiTabella(*t, 2, 2, 50, {30, 70}, 1, nullptr, m, 0, 0);
    // The merge comes after the fill. The golden header row then holds a single silver cell ending
    // at 4819.
    t->unisciCelle(0, 0, 2, 1);
    // The document takes ownership of the table, so t must not be used after this line.
    f.documento->aggiungiTabella("barre", std::move(t));
    // ParRel::Centro becomes the \pard\qc that opens the picture's paragraph.
    f.documento->aggiungiImmagine("", pixelRosso(), ParRel::Centro);
}

std::string rtfPiccolaRelazione(const TestCartella& t) {
    defaultStampa();
    DocumentoRtf doc;
    impostaStiliOspite(doc);
    FileRtf f(&doc, t.file("prova.rtf"), 1, 64, 1, 1, 0, 47, 80, 3);
    scriviPiccolaRelazione(f);
    // salva must return 1; the file is read back only after it has been saved.
    EXPECT_EQ(f.salva(), 1);
    return leggiTesto(t.file("prova.rtf"));
}

// clang-format off
const std::string kGolden =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\r\n"
    "{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f1\\ftech\\fcharset2 SYMBOL;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red255\\green255\\blue255;\\red192\\green192\\blue192;}\r\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
    "\\trowd\\trgaph0\\trleft0\\trqc\r\n"
    "\\clcbpat4\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\cellx9638\r\n"
    "\\pard\\intbl\\qc{\\plain\\f0\\fs24\\cf1 Sezione: prova}\\cell\r\n"
    "\\row\r\n"
    "\\pard\\ql\\tldot\\tx600\\tldot\\tx1200\\tldot\\tx1800\\tldot\\tx2400\\tldot\\tx3000\\tldot\\tx3600\\tldot\\tx3900{\\plain\\f0\\fs20\\cf1  }\\par\r\n"
    "\\pard\\ql\\tldot\\tx600\\tldot\\tx1200\\tldot\\tx1800\\tldot\\tx2400\\tldot\\tx3000\\tldot\\tx3600\\tldot\\tx3900{\\plain\\f0\\fs20\\cf1  Verifica a taglio}\\par\r\n"
    "\\pard\\ql\\tldot\\tx600\\tldot\\tx1200\\tldot\\tx1800\\tldot\\tx2400\\tldot\\tx3000\\tldot\\tx3600\\tldot\\tx3900{\\plain\\f0\\fs20\\cf1  }{\\plain\\f0\\fs20\\cf2 *** VERIFICA NEGATIVA ***}\\par\r\n"
    "\\pard\\ql\\tldot\\tx600\\tldot\\tx1200\\tldot\\tx1800\\tldot\\tx2400\\tldot\\tx3000\\tldot\\tx3600\\tldot\\tx3900{\\plain\\f0\\fs20\\cf1  }{\\plain\\f0\\fs20\\cf3 Verifiche soddisfatte}\\par\r\n"
    "\\pard\\ql\\tldot\\tx600\\tldot\\tx1200\\tldot\\tx1800\\tldot\\tx2400\\tldot\\tx3000\\tldot\\tx3600\\tldot\\tx3900{\\plain\\f0\\fs20\\cf1  }{\\plain\\f1\\fs22\\cf1 \\u963\\'73}{\\plain\\f0\\fs20\\cf1 c = 12.50 MPa; citt\\'e0 \\\\ \\{x\\}}\\par\r\n"
    "\\trowd\\trgaph0\\trleft0\\trqc\r\n"
    "\\clcbpat5\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\cellx4819\r\n"
    "\\pard\\intbl\\qc{\\plain\\f0\\fs16\\cf1 BARRE:}\\cell\r\n"
    "\\row\r\n"
    "\\trowd\\trgaph0\\trleft0\\trqc\r\n"
    "\\clcbpat4\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\cellx1445\r\n"
    "\\clcbpat4\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\cellx4819\r\n"
    "\\pard\\intbl\\ql\\tldot\\tx600\\tldot\\tx1200\\tldot\\tx1800\\tldot\\tx2400\\tldot\\tx3000\\tldot\\tx3600\\tldot\\tx3900{\\plain\\f0\\fs16\\cf1 1}\\cell\r\n"
    "\\pard\\intbl\\qc{\\plain\\f0\\fs16\\cf1 2.50}\\cell\r\n"
    "\\row\r\n"
    "\\pard\\qc{\\pict\\pngblip\\picw1\\pich1\\picwgoal15\\pichgoal15\r\n"
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000f494441547801010400fbff00ff0000030101008d1de58200000000\r\n"
    "49454e44ae426082\r\n"
    "}\\par\r\n"
    "}\r\n";
// clang-format on

const RunLetto* cercaRun(const RtfLetto& l, const std::string& testo, bool esatto = false) {
    // Returns the first matching run. Exact matching is needed for short texts such as "s" or "1",
    // which also occur inside other runs.
    for (const auto& r : l.run)
        if (esatto ? r.testo == testo : r.testo.find(testo) != std::string::npos) return &r;
    return nullptr;
}

}  // namespace

TEST(ScrittoreRtf, SmallReportIsWrittenByteForByte) {
    TestCartella t;
    RisponditoreTest r;
    // The comparison covers every byte, including the CRLF line endings and the line breaks inside
    // the picture's hex.
    EXPECT_EQ(rtfPiccolaRelazione(t), kGolden);
    // Writing the report must not have raised any message box through the responder.
    EXPECT_TRUE(r.boxes.empty());
}

TEST(ScrittoreRtf, ReaderSeesCodePageFontsColoursAndEscapes) {
    TestCartella t;
    RisponditoreTest r;
    const std::string rtf = rtfPiccolaRelazione(t);
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "raw 8-bit byte in the file";
    const auto tok = tokenizzaRtf(rtf);
    // tok[0] is the opening brace, so the control words start at index 1.
    ASSERT_GE(tok.size(), 4u);
    EXPECT_EQ(tok[1].nome, "rtf");
    EXPECT_EQ(tok[2].nome, "ansi");
    EXPECT_EQ(tok[3].nome, "ansicpg");
    EXPECT_EQ(tok[3].parametro, 1252);
    int livello = 0;
    for (const auto& k : tok) {
        // The brace depth may never drop below zero and must end at zero.
        livello += k.tipo == TokenRtf::Tipo::Apri ? 1 : k.tipo == TokenRtf::Tipo::Chiudi ? -1 : 0;
        EXPECT_GE(livello, 0);
    }
    EXPECT_EQ(livello, 0);

    const RtfLetto l = leggiRtf(rtf);
    // The Greek letter is a run of its own in the symbol font (charset 2).
    const RunLetto* greca = cercaRun(l, "s", true);
    ASSERT_NE(greca, nullptr);
    EXPECT_EQ(greca->font, "SYMBOL");
    EXPECT_EQ(greca->unicode, std::vector<long>{0x3C3});  // sigma for Unicode readers, "s" for the others
    // Only the Symbol font declares charset 2; every other font declares 0.
    for (const auto& [n, nome] : l.font) EXPECT_EQ(l.charsetFont.at(n), nome == "SYMBOL" ? 2 : 0);
    // Red and green lines.
    const RunLetto* rosso = cercaRun(l, "VERIFICA NEGATIVA");
    ASSERT_NE(rosso, nullptr);
    EXPECT_EQ(std::make_tuple(rosso->rosso, rosso->verde, rosso->blu), std::make_tuple(255, 0, 0));
    const RunLetto* verde = cercaRun(l, "soddisfatte");
    ASSERT_NE(verde, nullptr);
    EXPECT_EQ(std::make_tuple(verde->rosso, verde->verde, verde->blu), std::make_tuple(0, 128, 0));
    // Accented letter, backslash and braces come back as written.
    const RunLetto* testo = cercaRun(l, "MPa");
    ASSERT_NE(testo, nullptr);
    // The run starts at "c" because the sigma was split off into its own Symbol run.
    EXPECT_EQ(testo->testo, "c = 12.50 MPa; citt\xE0 \\ {x}");
    EXPECT_EQ(testo->font, "Times New Roman");
}

TEST(ScrittoreRtf, SymbolRunsCarryTheGreekLetters) {
    // The Symbol font draws f as phi, j as the phi symbol, q as theta.
    struct Caso {
        std::string testo, rtf;
    } casi[] = {
        // clang-format off
        {"s", "\\u963\\'73"},
        {"t", "\\u964\\'74"},
        {"f", "\\u966\\'66"},
        {"j", "\\u981\\'6a"},
        {"q", "\\u952\\'71"},
        {"D", "\\u916\\'44"},
        {"W", "\\u937\\'57"},
        {"Az", "\\u913\\'41\\u950\\'7a"},
        {"1 ", "1 "},  // other bytes as in any run
        {"\\{", "\\\\\\{"},
        {"\xB3", "\\'b3"},
        // clang-format on
    };
    for (const auto& c : casi) EXPECT_EQ(testoRtfSimboli(c.testo), c.rtf) << c.testo;
}

TEST(ScrittoreRtf, ReaderSeesTheTableAndThePicture) {
    TestCartella t;
    RisponditoreTest r;
    const std::string rtf = rtfPiccolaRelazione(t);
    const RtfLetto l = leggiRtf(rtf);
    // Title block (1 row) and the 2x2 table with its header row merged into one cell.
    EXPECT_EQ(l.righe, 3);
    EXPECT_EQ(l.celle, 1 + 1 + 2);
    const RunLetto* intest = cercaRun(l, "BARRE:");
    ASSERT_NE(intest, nullptr);
    EXPECT_TRUE(intest->inTabella);
    EXPECT_EQ(intest->allineamento, "qc");
    // An exact match is needed, since a substring search for "1" would stop at the "12.50 MPa"
    // run.
    const RunLetto* primaColonna = cercaRun(l, "1", true);
    ASSERT_NE(primaColonna, nullptr);
    EXPECT_TRUE(primaColonna->inTabella);
    // The first body column is written \ql with the dotted tab stops, while the second is \qc.
    EXPECT_EQ(primaColonna->allineamento, "ql");
    // The merged header row is one cell as wide as the table (50 % of the text width),
    // shaded silver; the body row keeps the table's white background.
    EXPECT_NE(
        rtf.find("\\clcbpat5\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1\\clbrdrb"
                 "\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\cellx4819"),
        std::string::npos);
    // The reader drops the empty automatic entry that opens \colortbl. Its index 4 is therefore
    // RTF colour 5, the silver of \clcbpat5.
    ASSERT_EQ(l.colori.size(), 5u);
    EXPECT_EQ(l.colori[4], (std::array<int, 3>{192, 192, 192}));
    EXPECT_NE(rtf.find("\\trqc"), std::string::npos);
    // The picture is the PNG as given, in hex.
    ASSERT_EQ(l.immagini.size(), 1u);
    // Builds the PNG as lowercase hex. The reader joins the hex lines of the golden picture and
    // prefixes "pngblip:".
    std::string hex;
    for (std::uint8_t b : pixelRosso().png) {
        char h[3];
        std::snprintf(h, sizeof h, "%02x", b);
        hex += h;
    }
    EXPECT_EQ(l.immagini[0], "pngblip:" + hex);
}
