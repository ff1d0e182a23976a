#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/Quarvo2Base.h"
#include "reports/DocumentoOspite.h"
#include "reports/EsportaDocumento.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/LettoreRtf.h"
#include "reports/ScrittoreRtf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// A 2 x 1 PNG (red, blue), bytes fixed.
ImmagineRtf duePixel() {
    ImmagineRtf imm;
    const std::vector<std::uint8_t> png = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
        0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x04,
        0x00, 0xfb, 0xff, 0x00, 0xff, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x8d, 0x1d, 0xe5, 0x82,
        0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    EXPECT_TRUE(immagineDaByte(png, imm));
    return imm;
}

// A report through the emitter: title block, coloured lines, a Greek letter,
// accented letters and the euro sign, escapes, a tab, two tables in a row
// (one merged), a picture, an empty line and a last line.
std::string rtfRelazioneProva(const TestCartella& t) {
    defaultStampa();
    DocumentoRtf doc;
    impostaStiliOspite(doc);
    FileRtf f(&doc, t.file("prova.rtf"), 1, 64, 1, 1, 0, 47, 80, 3);
    f.titolo("Sezione: prova", 100, 0);
    f.scrivi(2, "Verifica a taglio\tcol.");
    f.testoRosso();
    f.scrivi(1, "*** VERIFICA NEGATIVA ***");
    f.testoVerde();
    f.scrivi(1, "Verifiche soddisfatte");
    f.testoNormale();
    f.scrivi(1, "\xA5sc = %.2f MPa; citt\xE0 \x80 \\ {x} \xB0", 12.5);
    for (int k = 0; k < 2; ++k) {
        auto tab = std::make_unique<TabellaRtf>(3, 3);
        MatriceTesti m = FileRtf::creaMatrice(3, 3);
        m[0][0] = "BARRE:";
        m[1][0] = "1";
        m[1][1] = "2.50";
        m[2][2] =
            "\xA5"
            "f";
        f.riempiTabella(*tab, 3, 3, 80, {20, 30, 50}, 1, nullptr, m, 0, 0);
        tab->unisciCelle(0, 0, 3, 1);
        if (k == 1) tab->unisciCelle(1, 0, 1, 2);
        f.documento->aggiungiTabella("t", std::move(tab));
    }
    f.documento->aggiungiImmagine("", duePixel(), ParRel::Centro);
    f.scrivi(2, "Fine");
    EXPECT_EQ(f.salva(), 1);
    return leggiTestoFile(t.file("prova.rtf"));
}

// What a reader sees, run by run: text, font, colour, Unicode, table, alignment.
std::vector<std::string> vista(const std::string& rtf) {
    const RtfLetto l = leggiRtf(rtf);
    std::vector<std::string> v;
    for (const auto& r : l.run) {
        std::string u;
        for (long c : r.unicode) u += std::to_string(c) + ",";
        v.push_back(r.font + "|" + std::to_string(r.rosso) + "," + std::to_string(r.verde) + "," +
                    std::to_string(r.blu) + "|" + r.testo + "|" + u + "|" + (r.inTabella ? "T" : "") +
                    r.allineamento);
    }
    v.push_back("celle " + std::to_string(l.celle) + " righe " + std::to_string(l.righe));
    for (const auto& i : l.immagini) v.push_back(i);
    return v;
}

std::string riscritto(const std::string& rtf, EsitoLetturaRtf* esito = nullptr) {
    DocumentoRtf d;
    const EsitoLetturaRtf e = leggiRtf(rtf, d);
    if (esito) *esito = e;
    return testoRtf(d);
}

}  // namespace

// Written, read and written again, a report says the same to a reader (text,
// fonts, colours, Greek letters, tables, pictures), and a second round trip
// gives the same bytes.
TEST(LettoreRtf, ReportRoundTripIsStable) {
    TestCartella t;
    RisponditoreTest r;
    const std::string rtf1 = rtfRelazioneProva(t);
    EsitoLetturaRtf e;
    const std::string rtf2 = riscritto(rtf1, &e);
    EXPECT_TRUE(e.letto);
    EXPECT_EQ(e.caratteriSostituiti, 0);
    EXPECT_EQ(e.immaginiNonMostrate, 0);
    EXPECT_EQ(vista(rtf2), vista(rtf1));
    EXPECT_EQ(riscritto(rtf2), rtf2);
    // The column edges of the tables are kept to the twip.
    auto bordi = [](const std::string& s) {
        std::vector<long> b;
        for (const auto& k : tokenizzaRtf(s))
            if (k.nome == "cellx" || k.nome == "clvmgf" || k.nome == "clvmrg" || k.nome == "trqc")
                b.push_back(k.parametro);
        return b;
    };
    EXPECT_EQ(bordi(rtf2), bordi(rtf1));
}

// The text and paragraph styles a file needs are added to the style sheet
// once; equal ones already there are reused.
TEST(LettoreRtf, StylesAreReusedOrAdded) {
    DocumentoRtf d;
    d.stiliTesto.push_back({"Times New Roman", 0, 0, 12});
    d.stiliParagrafo.push_back({"Left", Allineamento::Sinistra, {}});
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\pard\\plain\\fs24 uno\\par\\pard\\qc{\\f1\\b\\cf1 due}{\\f1\\b\\cf1 tre}\\par"
        "\\pard\\qj\\fs24 quattro \\ul cinque\\ul0  sei\\par}";
    EXPECT_TRUE(leggiRtf(rtf, d).letto);
    ASSERT_EQ(d.stiliTesto.size(), 3u);
    EXPECT_EQ(d.stiliTesto[1], (StileTesto{"Arial", 0x0000FF, StileCarattere::Grassetto, 12}));
    EXPECT_EQ(d.stiliTesto[2].stile, StileCarattere::Sottolineato);
    ASSERT_EQ(d.stiliParagrafo.size(), 3u);
    EXPECT_EQ(d.stiliParagrafo[1].allineamento, Allineamento::Centro);
    EXPECT_EQ(d.stiliParagrafo[2].allineamento, Allineamento::Giustificato);
    const auto& p = d.elencoParagrafi();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].testi, (std::vector<RunTesto>{{0, "uno"}}));
    EXPECT_EQ(p[1].testi, (std::vector<RunTesto>{{1, "duetre"}}));
    EXPECT_EQ(p[2].testi, (std::vector<RunTesto>{{0, "quattro "}, {2, "cinque"}, {0, " sei"}}));
}

// The style of the text follows the font and colour tables as they stand at
// each character: a font entry given again after some text, or a colour
// entry added for a colour number the text already used, changes the style
// of the text after it, the rest of the state unchanged. A font entry may
// close with its ';' or with its own group.
TEST(LettoreRtf, TableEntryGivenAgainChangesTheStyleOfWhatFollows) {
    const struct {
        const char* nome;
        const char* dopo;  // given between "uno " and "due", in colour 2
        StileTesto primo, secondo;
    } casi[] = {
        {"font with its ';'",
         "{\\fonttbl{\\f0 Courier New;}}",
         {"Arial", 0, 0, 10},
         {"Courier New", 0, 0, 10}},
        {"font in a group of its own",
         "{\\fonttbl{\\f0 Courier New}}",
         {"Arial", 0, 0, 10},
         {"Courier New", 0, 0, 10}},
        {"colour 2 added",
         "{\\colortbl\\red0\\green0\\blue255;}",
         {"Arial", 0, 0, 10},
         {"Arial", 0xFF0000, 0, 10}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        DocumentoRtf d;
        const std::string rtf = std::string(
                                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                                    "{\\colortbl;\\red255\\green0\\blue0;}"
                                    "\\pard\\plain\\f0\\fs20\\cf2 uno ") +
                                c.dopo + "due\\par}";
        EXPECT_TRUE(leggiRtf(rtf, d).letto);
        const auto& p = d.elencoParagrafi();
        ASSERT_EQ(p.size(), 1u);
        ASSERT_EQ(p[0].testi.size(), 2u);
        EXPECT_EQ(p[0].testi[0].testo, "uno ");
        EXPECT_EQ(p[0].testi[1].testo, "due");
        EXPECT_EQ(d.stiliTesto[std::size_t(p[0].testi[0].stile)], c.primo);
        EXPECT_EQ(d.stiliTesto[std::size_t(p[0].testi[1].stile)], c.secondo);
    }
}

// Windows-1252 bytes, \u characters with their fallbacks, and Greek letters
// (in the Symbol font or as Unicode in any font) come out as the document's
// Windows-1252 text, Greek in the Symbol font; a character outside both is
// a counted '?', never lost without a word.
TEST(LettoreRtf, CodePageAndGreekRunsSurvive) {
    struct Caso {
        const char* rtf;
        std::vector<std::pair<std::string, std::string>> attesi;  // font, text
        int sostituiti;
    };
    const Caso casi[] = {
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}caf\\'e8 \\'80 \\'b0C}",
         {{"Arial",
           "caf\xE8 \x80 \xB0"
           "C"}},
         0},
        {"{\\rtf1\\ansi\\uc1{\\fonttbl{\\f0 Arial;}}\\u232?\\u8364?\\u8212-}",
         {{"Arial", "\xE8\x80\x97"}},
         0},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\ftech\\fcharset2 SYMBOL;}}a{\\f1 \\u963\\'73 t}b}",
         {{"Arial", "a"}, {"SYMBOL", "s t"}, {"Arial", "b"}},
         0},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}x \\u945\\'3f\\u946? y}",
         {{"Arial", "x "}, {"Symbol", "ab"}, {"Arial", " y"}},
         0},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\f1 \\u61537\\'61}}",
         {{"Symbol", "a"}},
         0},
        // Runs of blanks as a word processor saves them: six-per-em, en and
        // narrow no-break spaces, each with its fallback.
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}a\\u8198\\'20 \\u8198\\'20 b\\u8194\\'20c\\u8239\\'20d}",
         {{"Arial",
           "a    b c\xA0"
           "d"}},
         0},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\uc2 A\\u20013\\'d6\\'d0B\\uc0\\u1488 C}",
         {{"Arial", "A?B?C"}},
         2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.rtf);
        DocumentoRtf d;
        const EsitoLetturaRtf e = leggiRtf(c.rtf, d);
        EXPECT_TRUE(e.letto);
        EXPECT_EQ(e.caratteriSostituiti, c.sostituiti);
        ASSERT_EQ(d.elencoParagrafi().size(), 1u);
        std::vector<std::pair<std::string, std::string>> letti;
        for (const auto& r : d.elencoParagrafi()[0].testi)
            letti.emplace_back(d.stiliTesto[r.stile].font, r.testo);
        EXPECT_EQ(letti, c.attesi);
    }
}

// What a word processor adds: destinations marked \*, style sheets, document
// information, fields, shapes with a picture and its metafile twin, unknown
// control words; the body text is all there, unknown groups keep their text.
TEST(LettoreRtf, WordProcessorExtrasAreSkippedTextIsKept) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff4\\adeflang1025\r\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f4\\fswiss\\fprq2\\fcharset0 "
        "Liberation Sans{\\*\\falt Arial};}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
        "{\\stylesheet{\\s0\\snext0 Standard;}{\\*\\cs15 Strong;}}\r\n"
        "{\\*\\generator LibreOffice/7.4$Linux_X86_64}{\\info{\\creatim\\yr2026\\mo1}}\r\n"
        "{\\*\\pgdsctbl{\\pgdsc0\\pgdscuse451\\pgwsxn11906 Standard;}}\r\n"
        "\\formshade\\paperh16838\\paperw11906\\sectd\\sbknone\\pgndec\r\n"
        "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\widctlpar\\hyphpar0\\ltrpar"
        "\\cf0\\dbch\\af5\\langfe2052\\loch\\f4\\hich\\af4\\fs24\\lang1040\\ql{\\rtlch \\ltrch\\loch Primo "
        "{\\*\\bkmkstart x}paragrafo}\\par\r\n"
        "\\pard\\plain \\s0\\ql{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}} e {\\cf2\\b rosso}{\\xyzunknown7  "
        "{\\mystery testo tenuto}}\\par\r\n"
        "{\\*\\shppict{\\pict\\picscalex100\\picw1\\pich1\\picwgoal15\\pichgoal15\\pngblip\r\n"
        "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000f494441547801010400fbff00"
        "ff0000030101008d1de58200000000\r\n49454e44ae426082}}{\\nonshppict{\\pict\\wmetafile8 "
        "0100090000}}\\par\r\n"
        "\\pard\\plain Ultimo\\par}";
    DocumentoRtf d;
    const EsitoLetturaRtf e = leggiRtf(rtf, d);
    EXPECT_TRUE(e.letto);
    EXPECT_EQ(e.immaginiNonMostrate, 0);
    EXPECT_EQ(d.testoSemplice(), "Primo paragrafo\n3 e rosso testo tenuto\n\nUltimo\n");
    ASSERT_EQ(d.elencoParagrafi().size(), 4u);
    EXPECT_EQ(d.elencoParagrafi()[2].tipo, ParagrafoDoc::Tipo::Immagine);
    EXPECT_EQ(d.stiliTesto[d.elencoParagrafi()[0].testi[0].stile].font, "Liberation Sans");
    const auto& rosso = d.elencoParagrafi()[1].testi[1];
    EXPECT_EQ(rosso.testo, "rosso");
    EXPECT_EQ(d.stiliTesto[rosso.stile].colore, 0x0000FFu);
    EXPECT_EQ(d.stiliTesto[rosso.stile].stile, StileCarattere::Grassetto);
}

// The dashes, the bullet and the quotes a word processor writes as control
// words are their Windows-1252 letters; a word it does not know adds nothing.
TEST(LettoreRtf, NamedCharactersAreTheirLetters) {
    const struct {
        const char* parola;
        std::string atteso;
    } casi[] = {{"emdash", "\x97"}, {"endash", "\x96"},    {"bullet", "\x95"},    {"lquote", "\x91"},
                {"rquote", "\x92"}, {"ldblquote", "\x93"}, {"rdblquote", "\x94"}, {"emdashx", ""}};
    for (const auto& c : casi) {
        DocumentoRtf d;
        const EsitoLetturaRtf e = leggiRtf(std::string("{\\rtf1 a\\") + c.parola + " b\\par}", d);
        EXPECT_TRUE(e.letto) << c.parola;
        EXPECT_EQ(d.testoSemplice(), "a" + c.atteso + "b\n") << c.parola;
    }
}

// A device-independent bitmap is shown; a metafile is counted as not shown.
TEST(LettoreRtf, PictureKinds) {
    // 2 x 1 pixels, 24 bits: blue, red (BGR), rows padded to 4 bytes.
    std::string dib =
        "28000000"
        "02000000"
        "01000000"
        "0100"
        "1800"
        "00000000"
        "08000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "ff0000"
        "0000ff"
        "0000";
    const std::string rtf =
        "{\\rtf1\\ansi{\\pict\\dibitmap0\\picw2\\pich1 " + dib + "}\\par{\\pict\\emfblip 0100}\\par}";
    DocumentoRtf d;
    const EsitoLetturaRtf e = leggiRtf(rtf, d);
    EXPECT_TRUE(e.letto);
    EXPECT_EQ(e.immaginiNonMostrate, 1);
    ASSERT_FALSE(d.elencoParagrafi().empty());
    ASSERT_EQ(d.elencoParagrafi()[0].tipo, ParagrafoDoc::Tipo::Immagine);
    EXPECT_EQ(d.elencoParagrafi()[0].immagine->larghezza, 2);
    EXPECT_EQ(d.elencoParagrafi()[0].immagine->altezza, 1);
}

// A truncated or damaged file is not taken as read, whatever its length; the
// text before the damage is kept; nothing crashes. Text that is not RTF is
// refused with nothing read.
TEST(LettoreRtf, TruncatedFileIsReportedNeverACrash) {
    TestCartella t;
    RisponditoreTest r;
    const std::string rtf = rtfRelazioneProva(t);
    const std::size_t fine = rtf.rfind('}');
    for (std::size_t n = 0; n < fine; n += (n < 400 ? 1 : 7)) {
        DocumentoRtf d;
        const EsitoLetturaRtf e = leggiRtf(rtf.substr(0, n), d);
        ASSERT_FALSE(e.letto) << n;
    }
    DocumentoRtf d;
    const std::size_t meta = rtf.find("Verifiche soddisfatte") + 5;
    EXPECT_FALSE(leggiRtf(rtf.substr(0, meta), d).letto);
    EXPECT_NE(d.testoSemplice().find("VERIFICA NEGATIVA"), std::string::npos);
    EXPECT_NE(d.testoSemplice().find("Verif"), std::string::npos);

    DocumentoRtf vuoto;
    const EsitoLetturaRtf e = leggiRtf("Testo semplice", vuoto);
    EXPECT_FALSE(e.letto);
    EXPECT_FALSE(e.rtf);
    EXPECT_TRUE(vuoto.vuoto());
    EXPECT_FALSE(leggiRtf(std::string(2000, '{') + "\\rtf1", vuoto).letto);
    EXPECT_FALSE(leggiRtf("{\\rtf1 {\\pict\\bin99999 ab", vuoto).letto);
}

// The calculation report of a real run (the beam opened through the job
// reader and calculated by the calculation command) and its bar schedule read
// back with their text and rewrite to the same reader's view.
TEST(LettoreRtf, RealReportRoundTrip) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    calcolaTrave(t.percorso(), l);
    for (const char* nome : {"Relaz.rtf", "Distinta.rtf"}) {
        SCOPED_TRACE(nome);
        const std::string rtf1 = leggiTestoFile(l.cartellaLavoro + nome);
        if (rtf1.empty() && std::string(nome) == "Distinta.rtf") continue;  // not written by this version
        EsitoLetturaRtf e;
        const std::string rtf2 = riscritto(rtf1, &e);
        EXPECT_TRUE(e.letto);
        EXPECT_EQ(e.immaginiNonMostrate, 0);
        EXPECT_EQ(vista(rtf2), vista(rtf1));
        EXPECT_EQ(riscritto(rtf2), rtf2);
    }
}

// Our report saved again by LibreOffice reads back with its text, tables
// included (when LibreOffice is installed).
TEST(LettoreRtf, ReportSavedByLibreOfficeReadsBack) {
    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    calcolaTrave(t.percorso(), l);
    const std::string uscita = t.percorso() + "lo/";
    std::filesystem::create_directories(uscita);
    const std::string salvato = convertiConLibreOffice(l.cartellaLavoro + "Relaz.rtf", "rtf", uscita);
    ASSERT_FALSE(salvato.empty());
    DocumentoRtf nostro, loro;
    leggiRtf(leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"), nostro);
    const EsitoLetturaRtf e = leggiRtf(leggiTestoFile(salvato), loro);
    EXPECT_TRUE(e.letto);
    EXPECT_EQ(e.caratteriSostituiti, 0);
    EXPECT_EQ(e.immaginiNonMostrate, 0);
    auto parole = [](const std::string& s) {
        std::istringstream in(s);
        std::vector<std::string> v;
        for (std::string p; in >> p;) v.push_back(p);
        return v;
    };
    EXPECT_EQ(parole(testoDocumento(loro, false)), parole(testoDocumento(nostro, false)));
}

// Damaged in many ways (bytes changed, inserted and removed at random, with
// a fixed seed), a report never crashes or hangs the reader, and what it
// reads is written again as well-formed RTF.
TEST(LettoreRtf, DamagedReportsNeverCrash) {
    TestCartella t;
    RisponditoreTest r;
    const std::string rtf = rtfRelazioneProva(t);
    std::uint32_t seme = 12345;
    auto caso = [&seme](std::uint32_t n) {
        seme = seme * 1664525u + 1013904223u;
        return (seme >> 8) % n;
    };
    const std::string alfabeto = "{}\\'0123456789abcdef ;-*uclbinpictrowdx\r\n\x80\xFF";
    for (int prova = 0; prova < 1500; ++prova) {
        std::string s = rtf;
        const int modifiche = 1 + int(caso(8));
        for (int m = 0; m < modifiche; ++m) {
            const std::size_t p = caso(std::uint32_t(s.size()));
            switch (caso(3)) {
                case 0:
                    s[p] = alfabeto[caso(std::uint32_t(alfabeto.size()))];
                    break;
                case 1:
                    s.insert(p, 1, alfabeto[caso(std::uint32_t(alfabeto.size()))]);
                    break;
                default:
                    s.erase(p, caso(40));
                    break;
            }
        }
        DocumentoRtf d;
        leggiRtf(s, d);
        const std::string scritto = testoRtf(d);
        int livello = 0;
        for (const auto& k : tokenizzaRtf(scritto)) {
            livello += k.tipo == TokenRtf::Tipo::Apri ? 1 : k.tipo == TokenRtf::Tipo::Chiudi ? -1 : 0;
            ASSERT_GE(livello, 0) << prova;
        }
        ASSERT_EQ(livello, 0) << prova;
    }
}
