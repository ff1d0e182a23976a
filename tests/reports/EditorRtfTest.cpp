#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <deque>
#include <fstream>
#include <sstream>

#include "foundations/FileBinario.h"
#include "foundations/OutputBase.h"
#include "reports/EditorRtfBase.h"
#include "reports/EsportaDocumento.h"
#include "reports/LettoreRtf.h"
#include "reports/RegoleEditor.h"
#include "reports/ScrittoreRtf.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {



std::string rtfCon(const std::string& testo) {
    DocumentoRtf d;
    d.stiliTesto = {{"Arial", 0, 0, 10}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    d.aggiungiNL(testo, 0, 0);
    return testoRtf(d);
}

// A report writer that writes a given text into the work folder, or fails.
class ScrittoreProva : public OutputBase {
  public:
    explicit ScrittoreProva(std::string c) : cartella(std::move(c)) {}
    int outRelazione(int) override {
        ++relazioni;
        if (!riesce) return 0;
        scriviTestoFile(cartella + "Relaz.rtf", rtfCon("relazione nuova"));
        return 1;
    }
    int outDistinta() override {
        ++distinte;
        if (!riesce || !scriveDistinta) return 0;
        scriviTestoFile(cartella + "Distinta.rtf", rtfCon("distinta"));
        return 1;
    }
    std::string cartella;
    bool riesce = true;
    bool scriveDistinta = true;
    int relazioni = 0, distinte = 0;
};

// The editor with scripted hooks: the shown document is a text the test
// edits; the file dialogs answer from queues.
class EditorProva : public EditorRtfBase {
  public:
    bool modificato() const override { return segno; }
    void impostaModificato(bool m) override { segno = m; }
    void mostraDocumento() override { mostrato = documento.testoSemplice(); }
    int prendiDocumento() override {
        if (mostrato != documento.testoSemplice()) {
            documento.pulisci();
            std::string riga;
            std::istringstream in(mostrato);
            while (std::getline(in, riga)) documento.aggiungiNL(riga, 0, 0);
        }
        return 0;
    }
    bool sceltaApri(std::string& p, int& f) override { return scegli(p, f); }
    bool sceltaSalva(std::string& p, int& f) override {
        ++dialoghiSalva;
        return scegli(p, f);
    }
    void impostaTitolo(const std::string& t) override { titolo = t; }
    void pannelloStato(const std::string& t) override { pannello = t; }

    // The user types: the shown text changes and the mark is set.
    void digita(const std::string& t) {
        mostrato.insert(mostrato.empty() || mostrato.back() != '\n' ? mostrato.size() : mostrato.size() - 1, t);
        segno = true;
        pannello = "&Modifica";
    }

    bool scegli(std::string& p, int& f) {
        if (scelte.empty()) return false;
        std::tie(p, f) = scelte.front();
        scelte.pop_front();
        return true;
    }

    bool segno = false;
    std::string mostrato, titolo, pannello;
    std::deque<std::pair<std::string, int>> scelte;
    int dialoghiSalva = 0;
};

struct EditorSuRelazione : ::testing::Test {
    void SetUp() override {
        scriviTestoFile(t.file("Relaz.rtf"), rtfCon("relazione"));
        e.preparaRelazione(t.file("Relaz.rtf"), &s, t.percorso());
        e.mostra();
    }
    TestCartella t;
    RisponditoreTest r;
    ScrittoreProva s{t.percorso()};
    EditorProva e;
};

}  // namespace

TEST(RegoleEditor, WindowSizeFollowsTheScreen) {
    struct Caso {
        int w, h;
        DimensioneFinestra attesa;
    };
    const Caso casi[] = {{640, 480, {608, 408}},   {699, 500, {664, 425}},   {700, 500, {630, 425}},
                         {849, 600, {764, 510}},   {850, 600, {637, 510}},   {1024, 768, {768, 652}},
                         {1199, 900, {899, 765}},  {1200, 900, {600, 765}},  {1920, 1080, {960, 918}}};
    for (const Caso& c : casi) EXPECT_EQ(dimensioneFinestraEditor(c.w, c.h), c.attesa) << c.w;
}

TEST(RegoleEditor, ZoomTexts) {
    struct Caso {
        const char* testo;
        Zoom atteso;
    };
    const Caso casi[] = {
        {"300", {ModoZoom::Percento, 300}},     {"300%", {ModoZoom::Percento, 300}},
        {"  75% ", {ModoZoom::Percento, 75}},   {"10", {ModoZoom::Percento, 10}},
        {"500%", {ModoZoom::Percento, 500}},    {"5%", {ModoZoom::NonValido, 0}},
        {"501", {ModoZoom::NonValido, 0}},      {"9", {ModoZoom::NonValido, 0}},
        {"cento", {ModoZoom::NonValido, 0}},    {"", {ModoZoom::NonValido, 0}},
        {"100%%", {ModoZoom::NonValido, 0}},    {"12.5", {ModoZoom::NonValido, 0}},
        {"Larghezza pagina", {ModoZoom::LarghezzaPagina, 0}},
        {" Pagina intera ", {ModoZoom::PaginaIntera, 0}},
        {"pagina intera", {ModoZoom::NonValido, 0}},
    };
    for (const Caso& c : casi) EXPECT_EQ(interpretaZoom(c.testo), c.atteso) << c.testo;
}

TEST(RegoleEditor, PictureKindByExtension) {
    struct Caso {
        const char* file;
        TipoImmagine tipo;
    };
    const Caso casi[] = {{"a.jpg", TipoImmagine::Jpeg},       {"/x/B.JPEG", TipoImmagine::Jpeg},
                         {"c.Bmp", TipoImmagine::Bitmap},     {"d.dib", TipoImmagine::Bitmap},
                         {"e.ico", TipoImmagine::Icona},      {"f.WMF", TipoImmagine::Metafile},
                         {"g.emf", TipoImmagine::Metafile},   {"h.png", TipoImmagine::NonSupportato},
                         {"senza", TipoImmagine::NonSupportato}, {"/dir.jpg/file", TipoImmagine::NonSupportato}};
    for (const Caso& c : casi) EXPECT_EQ(tipoImmagineDaEstensione(c.file), c.tipo) << c.file;
}

TEST(RegoleEditor, FontSizeTextAndStyleConversion) {
    EXPECT_EQ(dimensioneFontDaTesto("14"), 14);
    EXPECT_EQ(dimensioneFontDaTesto(" 9 "), 9);
    EXPECT_EQ(dimensioneFontDaTesto("grande"), 10);
    EXPECT_EQ(dimensioneFontDaTesto("12pt"), 10);
    EXPECT_EQ(dimensioneFontDaTesto(""), 10);

    std::vector<StileTesto> stili = {{"Times New Roman", 0, 0, 12}};
    // Bold on, then off: the first style again, no third style.
    const int g = convertiStileTesto(stili, 0, ConversioneTesto::Grassetto, true, "", 0);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(stili[1].stile, StileCarattere::Grassetto);
    EXPECT_EQ(convertiStileTesto(stili, g, ConversioneTesto::Grassetto, false, "", 0), 0);
    EXPECT_EQ(convertiStileTesto(stili, 0, ConversioneTesto::Grassetto, true, "", 0), 1);
    EXPECT_EQ(stili.size(), 2u);
    const int a = convertiStileTesto(stili, 1, ConversioneTesto::Font, true, "Arial", 0);
    EXPECT_EQ(stili[std::size_t(a)], (StileTesto{"Arial", 0, StileCarattere::Grassetto, 12}));
    const int d = convertiStileTesto(stili, a, ConversioneTesto::Dimensione, true, "", dimensioneFontDaTesto("x"));
    EXPECT_EQ(stili[std::size_t(d)].dimensione, 10);
    const int u = convertiStileTesto(stili, d, ConversioneTesto::Sottolineato, true, "", 0);
    const int i = convertiStileTesto(stili, u, ConversioneTesto::Corsivo, true, "", 0);
    EXPECT_EQ(stili[std::size_t(i)].stile,
              StileCarattere::Grassetto | StileCarattere::Sottolineato | StileCarattere::Corsivo);

    std::vector<StileParagrafo> par = {{"Left", Allineamento::Sinistra, {{40, '.'}}}};
    const int c = convertiStileParagrafo(par, 0, Allineamento::Centro);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(par[1].tabulazioni, par[0].tabulazioni);
    EXPECT_EQ(convertiStileParagrafo(par, c, Allineamento::Sinistra), 0);
}

// Plain text saves: ANSI bytes or UTF-16 with its mark, Greek letters as
// themselves in Unicode; tables a row per line; read back the same.
TEST(EsportaDocumento, TextSavesAnsiAndUnicode) {
    TestCartella t;
    DocumentoRtf d;
    d.stiliTesto = {{"Arial", 0, 0, 10}, {"Symbol", 0, 0, 10}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    d.aggiungiNL("citt\xE0 ", 0, 0);
    d.aggiungi("s", 1);
    d.aggiungi(" \x80", 0);
    auto tab = std::make_unique<TabellaRtf>(1, 2);
    tab->cella(0, 0).aggiungiNL("a", 0, 0);
    tab->cella(0, 1).aggiungiNL("b", 0, 0);
    d.aggiungiTabella("", std::move(tab));
    ASSERT_TRUE(salvaTestoDocumento(d, t.file("a.txt"), false));
    EXPECT_EQ(leggiTestoFile(t.file("a.txt")), "citt\xE0 s \x80\r\na\tb\r\n");
    ASSERT_TRUE(salvaTestoDocumento(d, t.file("u.txt"), true));
    const std::string u = leggiTestoFile(t.file("u.txt"));
    const std::string attesa = std::string("\xFF\xFE", 2) + std::string("c\0i\0t\0t\0\xE0\0 \0\xC3\x03 \0\xAC\x20\r\0\n\0a\0\t\0b\0\r\0\n\0", 32);
    EXPECT_EQ(u, attesa);
    EXPECT_TRUE(testoUnicode(u));
    EXPECT_FALSE(testoUnicode(leggiTestoFile(t.file("a.txt"))));

    DocumentoRtf letto;
    letto.stiliTesto = {{"Arial", 0, 0, 10}};
    EXPECT_EQ(leggiTestoDocumento(u, true, letto, 0, 0), 0);
    EXPECT_EQ(letto.testoSemplice(), "citt\xE0 s \x80\na\tb\n");
    ASSERT_EQ(letto.elencoParagrafi()[0].testi.size(), 3u);
    EXPECT_EQ(letto.stiliTesto[std::size_t(letto.elencoParagrafi()[0].testi[1].stile)].font, "Symbol");
    // UTF-8, with or without its mark, is Unicode text too; plain ASCII and
    // Windows-1252 bytes are not.
    for (const std::string& utf8 : {std::string("citt\xC3\xA0 \xCF\x83"), std::string("\xEF\xBB\xBF" "citt\xC3\xA0 \xCF\x83")}) {
        EXPECT_TRUE(testoUnicode(utf8));
        DocumentoRtf u8;
        EXPECT_EQ(leggiTestoDocumento(utf8, true, u8, 0, 0), 0);
        EXPECT_EQ(u8.testoSemplice(), "citt\xE0 s\n");
    }
    EXPECT_FALSE(testoUnicode("solo ascii"));
    EXPECT_FALSE(testoUnicode("citt\xE0"));
    // A character outside Windows-1252 and Greek is a counted '?'.
    DocumentoRtf altro;
    EXPECT_EQ(leggiTestoDocumento(std::string("\xFF\xFE\x00\x4E", 4), true, altro, 0, 0), 1);
    EXPECT_EQ(altro.testoSemplice(), "?\n");
}

// HTML saves: the page and its pictures named "img" + number beside it,
// styles as a style sheet or as font tags, table merges, Greek as letters.
TEST(EsportaDocumento, HtmlWithPictures) {
    TestCartella t;
    DocumentoRtf d;
    d.stiliTesto = {{"Arial", 0x0000FF, StileCarattere::Grassetto, 10}, {"Symbol", 0, 0, 10}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}, {"Center", Allineamento::Centro, {}}};
    d.aggiungiNL("a < b & ", 0, 1);
    d.aggiungi("s", 1);
    ImmagineRtf imm{2, 1, {0x89, 'P', 'N', 'G'}};
    d.aggiungiImmagine("", imm, 0);
    auto tab = std::make_unique<TabellaRtf>(2, 2);
    tab->unisciCelle(0, 0, 2, 1);
    tab->cella(0, 0).aggiungiNL("titolo", 0, 0);
    d.aggiungiTabella("", std::move(tab));
    for (bool css : {true, false}) {
        SCOPED_TRACE(css);
        ASSERT_TRUE(salvaHtmlDocumento(d, t.file("r.html"), "File", "img", css));
        const std::string h = leggiTestoFile(t.file("r.html"));
        EXPECT_NE(h.find("<title>File</title>"), std::string::npos);
        EXPECT_NE(h.find("a &lt; b &amp; "), std::string::npos);
        EXPECT_NE(h.find("\xCF\x83"), std::string::npos);  // sigma
        EXPECT_NE(h.find("<img src=\"img1.png\""), std::string::npos);
        EXPECT_NE(h.find("colspan=\"2\""), std::string::npos);
        EXPECT_NE(h.find(css ? ".t0 { font-family: 'Arial'; font-size: 10pt; color: #ff0000; font-weight: bold; }"
                             : "<font face=\"Arial\" color=\"#ff0000\""),
                  std::string::npos);
        EXPECT_EQ(leggiTestoFile(t.file("img1.png")), "\x89PNG");
    }
}

// Not modified: the question is not asked. Modified: Cancel stops, No goes
// on without saving, Yes saves and goes on only when the save succeeded.
TEST_F(EditorSuRelazione, SaveQuestion) {
    EXPECT_EQ(e.titolo, "Relaz.rtf");
    EXPECT_EQ(e.mostrato, "relazione\n");
    EXPECT_TRUE(e.chiediSalvataggio());
    EXPECT_TRUE(r.boxes.empty());

    e.digita("X");
    r.risposte = {Id::Cancel};
    EXPECT_FALSE(e.chiediSalvataggio());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 10094);
    EXPECT_EQ(r.boxes[0].titolo, "Conferma");
    EXPECT_EQ(r.boxes[0].flags, Mb::YesNoCancel | Mb::IconQuestion);
    r.risposte = {Id::No};
    EXPECT_TRUE(e.chiediSalvataggio());
    EXPECT_EQ(leggiTestoFile(t.file("Relaz.rtf")), rtfCon("relazione"));

    // Yes with a failing save (the file's folder is gone): reported, no going on.
    e.nomeFile = t.file("manca/Relaz.rtf");
    r.boxes.clear();
    r.risposte = {Id::Yes};
    EXPECT_FALSE(e.chiediSalvataggio());
    EXPECT_TRUE(r.mostrata(10081));
    EXPECT_TRUE(e.modificato());

    // Yes with a successful save: written, mark cleared, going on.
    e.nomeFile = t.file("Relaz.rtf");
    r.risposte = {Id::Yes};
    EXPECT_TRUE(e.chiediSalvataggio());
    EXPECT_FALSE(e.modificato());
    DocumentoRtf d;
    EXPECT_TRUE(leggiRtf(leggiTestoFile(t.file("Relaz.rtf")), d).letto);
    EXPECT_EQ(d.testoSemplice(), "relazioneX\n");
}

// The switch: Cancel keeps the edit; No writes the report again and loads
// it; Yes saves the edit first, then the new report overwrites it.
TEST_F(EditorSuRelazione, DocumentSwitch) {
    e.digita("X");
    r.risposte = {Id::Cancel};
    e.cambiaFile(EditorRtfBase::kTagRelazione);
    EXPECT_EQ(s.relazioni, 0);
    EXPECT_EQ(e.mostrato, "relazioneX\n");

    r.risposte = {Id::No};
    e.cambiaFile(EditorRtfBase::kTagRelazione);
    EXPECT_EQ(s.relazioni, 1);
    EXPECT_EQ(e.mostrato, "relazione nuova\n");
    EXPECT_FALSE(e.modificato());
    EXPECT_EQ(e.titolo, "Relaz.rtf - Quarvo");

    e.digita("Y");
    r.risposte = {Id::Yes};
    e.cambiaFile(EditorRtfBase::kTagDistinta);
    EXPECT_EQ(s.distinte, 1);
    EXPECT_EQ(e.mostrato, "distinta\n");
    EXPECT_EQ(e.nomeFile, t.file("Distinta.rtf"));
    DocumentoRtf salvato;
    leggiRtf(leggiTestoFile(t.file("Relaz.rtf")), salvato);
    EXPECT_EQ(salvato.testoSemplice(), "relazione nuovaY\n");

    // Yes with a failing save: the report is not written again.
    e.digita("Z");
    e.nomeFile = t.file("manca/Distinta.rtf");
    r.risposte = {Id::Yes};
    e.cambiaFile(EditorRtfBase::kTagRelazione);
    EXPECT_EQ(s.relazioni, 1);
    EXPECT_EQ(e.mostrato, "distintaZ\n");
}

// A schedule that is not there is said, and the document stays; so does a
// report the writer could not write again (an older file is not shown).
TEST_F(EditorSuRelazione, MissingOrUnwrittenDocumentIsSaid) {
    s.scriveDistinta = false;
    e.cambiaFile(EditorRtfBase::kTagDistinta);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 30000);
    EXPECT_NE(r.boxes[0].testo.find("Distinta.rtf"), std::string::npos);
    EXPECT_EQ(e.mostrato, "relazione\n");
    EXPECT_EQ(e.nomeFile, t.file("Relaz.rtf"));

    s.riesce = false;
    r.boxes.clear();
    e.cambiaFile(EditorRtfBase::kTagRelazione);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 30001);
    EXPECT_EQ(e.mostrato, "relazione\n");
}

// Open by filter (RTF, text tested for Unicode, ANSI, Unicode); a file that
// is not read gives one message that names it and says why (damaged, missing,
// a link or a pipe, too large from its size: a 60 GB sparse file) and shows
// what was read; Save writes RTF into the file it came from, whatever its
// extension. Before, each said only "Errore durante il caricamento", after
// "file troppo grande" for the large one.
TEST_F(EditorSuRelazione, OpenAndSave) {
    scriviTestoFile(t.file("a.txt"), "riga 1\r\nriga \xE8");
    scriviTestoFile(t.file("u.txt"), std::string("\xFF\xFEu\0\xE8\0", 6));
    const std::string rtf = rtfCon("completo e lungo");
    scriviTestoFile(t.file("rotto.rtf"), rtf.substr(0, rtf.find("lungo")));
    scriviTestoFile(t.file("vero.rtf"), rtf);
    std::filesystem::create_symlink(t.file("vero.rtf"), t.file("collegato.rtf"));
    ASSERT_EQ(::mkfifo(t.file("tubo.rtf").c_str(), 0600), 0);
    scriviTestoFile(t.file("enorme.rtf"), "");
    std::filesystem::resize_file(t.file("enorme.rtf"), 60'000'000'000ull);
    struct Caso {
        const char* file;
        int filtro;
        const char* testo;
        int errore;
    };
    const Caso casi[] = {{"a.txt", 2, "riga 1\nriga \xE8\n", 0},
                         {"a.txt", 3, "riga 1\nriga \xE8\n", 0},
                         {"u.txt", 2, "u\xE8\n", 0},
                         {"u.txt", 4, "u\xE8\n", 0},
                         {"rotto.rtf", 1, "completo e \n", 31984},
                         {"manca.rtf", 1, "", 10318},
                         {"collegato.rtf", 1, "", 29500},
                         {"tubo.rtf", 1, "", 29500},
                         {"enorme.rtf", 1, "", 30640}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file + std::to_string(c.filtro));
        r.boxes.clear();
        e.scelte = {{t.file(c.file), c.filtro}};
        e.apri();
        EXPECT_EQ(e.mostrato, c.testo);
        EXPECT_EQ(e.titolo, c.file);
        EXPECT_EQ(r.boxes.size(), c.errore ? 1u : 0u);
        if (c.errore == 0) continue;
        EXPECT_TRUE(r.mostrata(c.errore));
        if (!r.boxes.empty()) {
            EXPECT_NE(r.boxes[0].testo.find(t.file(c.file)), std::string::npos) << r.boxes[0].testo;
        }
    }
    std::filesystem::remove(t.file("enorme.rtf"));
    e.scelte = {{t.file("a.txt"), 3}};
    e.apri();
    e.digita("!");
    ASSERT_EQ(e.salva(), 1);
    DocumentoRtf d;
    EXPECT_TRUE(leggiRtf(leggiTestoFile(t.file("a.txt")), d).letto);
    EXPECT_EQ(d.testoSemplice(), "riga 1\nriga \xE8!\n");
}

// Save As by entry; Cancel gives 0; a new document asks for a name.
TEST_F(EditorSuRelazione, SaveAsByEntry) {
    e.scelte = {{t.file("c.txt"), 2}, {t.file("c.html"), 4}, {t.file("c2.rtf"), 1}};
    EXPECT_EQ(e.salvaConNome(), 1);
    EXPECT_EQ(leggiTestoFile(t.file("c.txt")), "relazione\r\n");
    EXPECT_EQ(e.nomeFile, t.file("Relaz.rtf"));
    EXPECT_EQ(e.salvaConNome(), 1);
    EXPECT_NE(leggiTestoFile(t.file("c.html")).find("relazione"), std::string::npos);
    EXPECT_EQ(e.salvaConNome(), 1);
    EXPECT_EQ(e.nomeFile, t.file("c2.rtf"));
    EXPECT_EQ(e.salvaConNome(), 0);

    r.risposte = {Id::No};
    e.digita("x");
    e.nuovo();
    EXPECT_EQ(e.titolo, "Senzanome");
    EXPECT_EQ(e.mostrato, "");
    EXPECT_TRUE(e.nomeFile.empty());
    e.digita("nuovo");
    e.scelte = {{t.file("nuovo.rtf"), 1}};
    EXPECT_EQ(e.salva(), 1);
    EXPECT_EQ(e.dialoghiSalva, 5);
    EXPECT_EQ(e.nomeFile, t.file("nuovo.rtf"));
}
