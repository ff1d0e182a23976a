#include "frame/PagineGuida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "foundations/Cp1252.h"
#include "foundations/Globali.h"
#include "foundations/TabellaStringhe.h"
#include "frame/ProgGenBase.h"
#include "frame/SorgentiGuida.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Every help context the program's sources use: the named context constants
// (k + Contesto/Aiuto + ..., as every window, menu and prompt declares them)
// and any number passed straight to aiutoContesto.
std::set<int> contestiNeiSorgenti() {
    static const char* const kCartelle[] = {"foundations", "frame",    "materials", "model",   "engine",
                                            "reports",     "drawings", "viewers",   "platform"};
    const std::regex costante(R"(\bk(Contesto|Aiuto)\w*\s*=\s*([0-9]+)\s*;)");
    const std::regex chiamata(R"(aiutoContesto\(\s*([0-9]+)\s*\))");
    std::set<int> contesti;
    for (const char* c : kCartelle) {
        for (const auto& e : fs::recursive_directory_iterator(std::string(QUARVO_SORGENTI) + c)) {
            const std::string est = e.path().extension().string();
            if (!e.is_regular_file() || (est != ".cpp" && est != ".h")) continue;
            std::ifstream f(e.path());
            std::string riga;
            while (std::getline(f, riga)) {
                std::smatch m;
                if (std::regex_search(riga, m, costante)) contesti.insert(std::stoi(m[2]));
                if (std::regex_search(riga, m, chiamata)) contesti.insert(std::stoi(m[1]));
            }
        }
    }
    return contesti;
}

std::string leggiTesto(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct FinestraGuidaProva : ProgGenBase {
    std::vector<std::string> pagine;
    bool riesce = true;
    bool mostraGuida(const std::string& pagina) override {
        pagine.push_back(pagina);
        return riesce;
    }
};

struct Guida : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraGuidaProva w;
    void SetUp() override {
        w.cartellaProgramma = t.percorso();
        r.rispostaPredefinita = Id::Ok;
    }
};

// Every context the sources use opens its own page, titled with the window's
// title from the string table and listing its commands or controls; and the
// help has no page for a context nothing uses.
TEST_F(Guida, EveryContextInTheSourcesOpensItsPage) {
    const std::set<int> contesti = contestiNeiSorgenti();
    // The scan itself works: menus, dialogs and prompts of several subsystems.
    for (int c : {101, 102, 107, 113, 122, 133, 139, 147, 159, 164}) EXPECT_TRUE(contesti.count(c)) << c;
    ASSERT_GE(contesti.size(), 45u);

    for (int c : contesti) {
        SCOPED_TRACE(c);
        w.pagine.clear();
        r.boxes.clear();
        w.aiutoContesto(c);
        EXPECT_TRUE(r.boxes.empty()) << (r.boxes.empty() ? "" : r.boxes[0].testo);
        ASSERT_EQ(w.pagine.size(), 1u);
        EXPECT_EQ(w.pagine[0], w.cartellaGuida() + nomeFileGuida(c));
        const std::string html = leggiTesto(w.pagine[0]);
        if (c == kContestoSommario) continue;
        const PaginaGuida* p = paginaGuida(c);
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(caricaStringa(p->chiaveTitolo).empty()) << p->chiaveTitolo;
        const std::string titolo = testoGuida(caricaStringa(p->chiaveTitolo));
        EXPECT_NE(html.find("<title>" + titolo + "</title>"), std::string::npos) << html;
        // Written for the window: what it is for, then its controls.
        EXPECT_FALSE(sorgentePaginaGuida(c).empty());
        EXPECT_NE(html.find("<li>"), std::string::npos) << html;
    }
    for (const PaginaGuida& p : pagineGuida()) EXPECT_TRUE(contesti.count(p.contesto)) << p.contesto;
}

// A page shows its window's commands with what they do, links to the pages
// it names and back to the contents; the contents link every page and every
// chapter of the manual.
TEST_F(Guida, PagesFromTheSources) {
    w.aiutoContesto(126);
    ASSERT_EQ(w.pagine.size(), 1u);
    const std::string file = leggiTesto(w.pagine[0]);
    EXPECT_NE(file.find("<title>File</title>"), std::string::npos);
    EXPECT_NE(file.find("<li><b>Nuovo</b> (Ctrl+N): un lavoro nuovo"), std::string::npos) << file;
    EXPECT_NE(file.find("<li><b>Salva con nome...</b>"), std::string::npos);
    EXPECT_NE(file.find("<a href=\"manuale_04-file.htm\">I file di un lavoro</a>"), std::string::npos);
    EXPECT_NE(file.find("<a href=\"index.htm\">"), std::string::npos);

    const std::string materiali = leggiTesto(w.cartellaGuida() + nomeFileGuida(122));
    EXPECT_NE(materiali.find("<title>Dati materiali</title>"), std::string::npos);
    EXPECT_NE(materiali.find("<b>&lt; Indietro</b>"), std::string::npos) << materiali;
    EXPECT_NE(materiali.find("<meta charset=\"utf-8\">"), std::string::npos);
    const std::string opzioni = leggiTesto(w.cartellaGuida() + nomeFileGuida(138));
    EXPECT_NE(opzioni.find("<a href=\"contesto_104.htm\">"), std::string::npos);

    const std::string sommario = leggiTesto(w.cartellaGuida() + "index.htm");
    for (const PaginaGuida& p : pagineGuida())
        EXPECT_NE(sommario.find("<a href=\"" + nomeFileGuida(p.contesto) + "\">"), std::string::npos) << p.contesto;
    EXPECT_NE(sommario.find("<title>Sommario guida</title>"), std::string::npos);
    for (const auto& [nome, titolo] : capitoliManuale()) {
        EXPECT_NE(sommario.find("<a href=\"" + nomeFileCapitolo(nome) + "\">" + titolo + "</a>"), std::string::npos)
            << nome;
        EXPECT_NE(leggiTesto(w.cartellaGuida() + nomeFileCapitolo(nome)).find("<h1>" + titolo + "</h1>"),
                  std::string::npos);
    }
    // Only the pages, nothing half written beside them.
    std::size_t quanti = 0;
    for (const auto& e : fs::directory_iterator(w.cartellaGuida())) {
        EXPECT_EQ(e.path().extension(), ".htm") << e.path();
        ++quanti;
    }
    EXPECT_EQ(quanti, pagineGuida().size() + capitoliManuale().size() + 1);
}

// The string literals of the program's sources, as they read (the captions
// that windows set without the string table).
std::vector<std::string> letteraliNeiSorgenti() {
    static const char* const kCartelle[] = {"foundations", "frame", "materials", "model", "engine",
                                            "reports",     "drawings", "viewers", "platform"};
    const std::regex letterale(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> r;
    for (const char* c : kCartelle)
        for (const auto& e : fs::recursive_directory_iterator(std::string(QUARVO_SORGENTI) + c)) {
            if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
            const std::string testo = leggiTesto(e.path().string());
            for (auto it = std::sregex_iterator(testo.begin(), testo.end(), letterale); it != std::sregex_iterator();
                 ++it)
                r.push_back(testoGuida(cp1252DaUtf8(it->str(1))));
        }
    return r;
}

// A control a page names is one the program has a caption for: the text of
// an entry of the string table or of a caption in the sources, as it reads,
// or the start of one (a caption that goes on with a value). The windows the
// road test opens are held to what they show (GuidaFinestre); this holds
// every page, those of the prompts and viewers among them, to the program's
// own words, and so catches a control the program does not have.
TEST(ControlliGuida, NamedControlsAreTheProgramsCaptions) {
    constexpr int kPrimaChiave = 10000, kUltimaChiave = 32000;
    std::vector<std::string> didascalie = letteraliNeiSorgenti();
    for (int k = kPrimaChiave; k <= kUltimaChiave; ++k) {
        const std::string t = testoGuida(caricaStringa(k));
        if (!t.empty()) didascalie.push_back(t);
    }
    auto comeSiLegge = [](std::string t) {
        while (!t.empty() && (t.back() == ':' || t.back() == ';' || t.back() == ' ')) t.pop_back();
        return t;
    };
    // Captions made by filling in a value (the code's letter of a direction)
    // or written in Greek from the symbol-font captions: their windows are
    // opened by the road test.
    const std::set<std::string> composte = {"Lunghezza libera di inflessione dir. X (per NTC 2018) HLx (cm)",
                                            "Lunghezza libera di inflessione dir. Y (per NTC 2018) HLy (cm)", "γc",
                                            "γs"};
    for (const PaginaGuida& p : pagineGuida())
        for (const std::string& nome : controlliNominati(sorgentePaginaGuida(p.contesto))) {
            bool trovato = nome == "?" || composte.count(nome) > 0;
            for (const std::string& d : didascalie) trovato = trovato || comeSiLegge(d).rfind(nome, 0) == 0;
            EXPECT_TRUE(trovato) << p.contesto << ": " << nome;
        }
}

TEST(TestoGuida, AsTheTextReads) {
    const std::pair<std::string, std::string> casi[] = {
        {"Diametro n.ro &1 %s:", "Diametro n.ro 1:"},
        {"Sal&va con nome...", "Salva con nome..."},
        {"A && B", "A & B"},
        {"100%% e %d pezzi", "100% e pezzi"},
        {"epsc = %8.4f", "epsc ="},
        {"D&x  (cm);", "Dx (cm);"},
        {"Unit\xE0 di misura", "Unit\xC3\xA0 di misura"},
        {"Passo M (%sm)", "Passo M (m)"},
        {"Limite N (%s)", "Limite N"},
        {"Riduzione del 30%", "Riduzione del 30%"},
        {"riga\nseconda", "riga seconda"},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(testoGuida(testo), atteso) << testo;
}

// A context the help has no page for, or a page gone from the folder, is a
// message naming it; nothing is shown.
TEST_F(Guida, MissingPageIsReported) {
    w.aiutoContesto(9999);
    EXPECT_TRUE(w.pagine.empty());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 29982);
    EXPECT_NE(r.boxes[0].testo.find("9999"), std::string::npos);

    r.boxes.clear();
    fs::remove(w.cartellaGuida() + nomeFileGuida(101));
    w.aiutoContesto(101);
    EXPECT_TRUE(w.pagine.empty());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 29982);
    EXPECT_NE(r.boxes[0].testo.find(nomeFileGuida(101)), std::string::npos) << r.boxes[0].testo;
}

// A help folder that cannot be written is reported and nothing is shown; a
// page that no window can show is reported too.
TEST_F(Guida, UnwritableFolderAndFailedViewerAreReported) {
    scriviByteFile(t.file("Guida"), {'x'});  // a file where the folder should be
    w.aiutoContesto(102);
    EXPECT_TRUE(w.pagine.empty());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 29983);

    fs::remove(t.file("Guida"));
    r.boxes.clear();
    w.riesce = false;
    w.aiutoContesto(102);
    EXPECT_EQ(w.pagine.size(), 1u);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 29785);
}

// The Help menu: the contents (tag 1) and the menu's own page (tag 13).
// Every page says what its window is for before its commands and controls;
// the loads page gives the units, the sign of N and of the moments, the
// format of the load file and what the keys do in the grid, the arrows in a
// cell being edited among them; the contents list every page once, in
// alphabetical order, the menus by their names.
TEST_F(Guida, PagesSayWhatTheWindowIsForAndTheContentsAreSorted) {
    for (const PaginaGuida& p : pagineGuida()) {
        SCOPED_TRACE(p.contesto);
        const std::string h = htmlPaginaGuida(p);
        const std::size_t titolo = h.find("</h1>\n");
        ASSERT_NE(titolo, std::string::npos);
        EXPECT_EQ(h.compare(titolo + 6, 3, "<p>"), 0) << h.substr(titolo, 80);
        EXPECT_GT(h.find("</p>", titolo) - titolo, 40u) << "a purpose of a few words at least";
    }
    const std::string soll = htmlPaginaGuida(*paginaGuida(104));
    for (const char* parte : {"N: sforzo normale, <b>positivo se di compressione</b>",
                              "Mx: momento flettente attorno all'asse x, positivo se comprime le fibre superiori",
                              "My: momento flettente", "punto e virgola", "il numero della riga",
                              "prende il posto del suo valore", "F2 o un doppio clic aprono la cella",
                              "in una cella aperta con F2 o con un doppio clic muovono il cursore nel testo",
                              "Canc svuota le celle selezionate"})
        EXPECT_NE(soll.find(parte), std::string::npos) << parte;

    const auto voci = vociSommarioGuida();
    EXPECT_EQ(voci.size(), pagineGuida().size());
    std::set<std::string> viste;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        EXPECT_TRUE(viste.insert(voci[i].first).second) << "twice: " << voci[i].first;
        if (i > 0) {
            std::string a = voci[i - 1].first, b = voci[i].first;
            for (auto* t : {&a, &b})
                for (char& c : *t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_LT(a, b);
        }
    }
    const std::string sommario = htmlSommarioGuida();
    for (const char* voce : {">Menù Dati</a>", ">Menù Risultati</a>", ">Risultati</a>", ">Modifica vertice: scelta del vertice</a>"})
        EXPECT_NE(sommario.find(voce), std::string::npos) << voce;
    EXPECT_LT(sommario.find(">Barre allineate</a>"), sommario.find(">Zoom finestra</a>"));
}

// The manual holds the contents, the chapters (the method among them) and
// every window's page, each on a page of its own.
TEST(ManualeGuida, HoldsEveryPage) {
    const std::string m = htmlManualeGuida();
    EXPECT_NE(m.find("<title>Manuale d'uso</title>"), std::string::npos);
    std::size_t pagine = 0;
    for (std::size_t i = 0; (i = m.find("page-break-before: always", i)) != std::string::npos; ++i) ++pagine;
    EXPECT_EQ(pagine, capitoliManuale().size() + 1 + pagineGuida().size());
    for (const char* capitolo : {"<h1>Per iniziare", "<h1>Il metodo di calcolo</h1>", "<h2>Taglio</h2>",
                                 "<h1>Un esempio svolto", "<h1>I file di un lavoro</h1>",
                                 "<h1>Che cosa il programma non fa</h1>", "<h2>Opzioni di calcolo</h2>"})
        EXPECT_NE(m.find(capitolo), std::string::npos) << capitolo;
    // The pictures of the windows the first chapter shows are in the manual
    // only: the help window has no picture to show for them.
    for (const char* finestra : {"finestra:138", "finestra:101", "finestra:104"}) {
        EXPECT_NE(m.find(std::string("<img src=\"") + finestra), std::string::npos) << finestra;
        EXPECT_EQ(htmlCapitoloGuida("01-per-iniziare").find(finestra), std::string::npos) << finestra;
    }
    EXPECT_EQ(m.find("href="), std::string::npos) << "no links that lead nowhere on paper";
    EXPECT_NE(m.find("positivo se di compressione"), std::string::npos);
}

TEST_F(Guida, HelpMenuItems) {
    EXPECT_TRUE(w.eseguiVoceAiuto(1));
    EXPECT_TRUE(w.eseguiVoceAiuto(13));
    EXPECT_EQ(w.pagine, (std::vector<std::string>{w.cartellaGuida() + "index.htm",
                                                  w.cartellaGuida() + nomeFileGuida(107)}));
}

struct FinestraWeb : ProgGenBase {
    std::vector<std::string> indirizzi;
    bool apriIndirizzo(const std::string& i) override {
        indirizzi.push_back(i);
        return true;
    }
};

// The ordering item goes to the partner's order page only when the partner's
// marker is in the program folder; the price-list item never does.
TEST(Partner, OrderPageFollowsTheMarker) {
    TestCartella t;
    RisponditoreTest r;
    FinestraWeb w;
    w.cartellaProgramma = t.percorso();
    EXPECT_TRUE(w.eseguiVoceAiuto(11));
    scriviByteFile(t.file("partner.ord"), {});
    EXPECT_TRUE(w.eseguiVoceAiuto(11));
    EXPECT_TRUE(w.eseguiVoceAiuto(8));
    ASSERT_EQ(w.indirizzi.size(), 3u);
    EXPECT_EQ(w.indirizzi[0].rfind("https://" + hostWeb + "/listino.htm?", 0), 0u) << w.indirizzi[0];
    EXPECT_NE(w.indirizzi[0].find("utm_term=pag_listino&utm_content=MenuHelp"), std::string::npos);
    EXPECT_EQ(w.indirizzi[1].find("https://" + hostWeb), std::string::npos) << w.indirizzi[1];
    EXPECT_NE(w.indirizzi[1].find("?utm_source=Quarvo&utm_medium=Reg"), std::string::npos);
    EXPECT_NE(w.indirizzi[1].find("utm_term=pag_ordini&utm_content=MenuHelp"), std::string::npos);
    EXPECT_EQ(w.indirizzi[2].rfind("https://" + hostWeb + "/listino.htm?", 0), 0u);
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace

namespace {

// After "Calcoli eseguiti. Vuoi vedere i risultati?" -> Sì the results
// window, the report editor and the construction drawing follow one another,
// each when the one before it closes (risultatiInSuccessione): the results
// window's page said only that OK closes it, and a newcomer pressing OK
// expected the main window and typed into Relaz.rtf. Its page names the
// question as the program asks it and what comes after OK in that order; the
// editor's and the drawing's pages say where they stand in the succession;
// the Results menu's page lists what the succession opens (no bar schedule).
TEST(PagineGuidaSuccessione, ThePagesSayWhatComesAfterEachWindowOfTheResults) {
    const std::string* risultati = sorgenteGuida("pagine/119");
    ASSERT_NE(risultati, nullptr);
    const std::string domanda = utf8DaCp1252(caricaStringa(20116));
    EXPECT_NE(risultati->find(domanda), std::string::npos) << domanda;
    const auto relazione = risultati->find("Relaz.rtf");
    const auto editor = risultati->find("(contesto:134)");
    const auto disegno = risultati->find("(contesto:113)");
    const auto principale = risultati->find("finestra principale", disegno == std::string::npos ? 0 : disegno);
    ASSERT_NE(relazione, std::string::npos);
    ASSERT_NE(editor, std::string::npos);
    ASSERT_NE(disegno, std::string::npos);
    EXPECT_LT(editor, disegno);
    EXPECT_NE(principale, std::string::npos);
    for (const char* pagina : {"pagine/134", "pagine/113"}) {
        const std::string* s = sorgenteGuida(pagina);
        ASSERT_NE(s, nullptr) << pagina;
        EXPECT_NE(s->find("(contesto:119)"), std::string::npos) << pagina;
        EXPECT_NE(s->find("In successione..."), std::string::npos) << pagina;
    }
    const std::string* menu = sorgenteGuida("pagine/106");
    ASSERT_NE(menu, nullptr);
    const auto voce = menu->find("**In successione...**");
    ASSERT_NE(voce, std::string::npos);
    const std::string riga = menu->substr(voce, menu->find('\n', voce) - voce);
    EXPECT_EQ(riga.find("distinta"), std::string::npos) << riga;
    EXPECT_NE(riga.find("(contesto:119)"), std::string::npos) << riga;
}

}  // namespace
