#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "frame/NomeLavoro.h"
#include "frame/ProgGenBase.h"
#include "foundations/FileIni.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// A frame whose job data is one integer in W/dati.qv2, with scripted dialogs.
class FrameProva : public ProgGenBase {
public:
    int valore = 0;
    int valoreDefault = 0;
    bool salvataggioFallisce = false;
    std::vector<std::string> registro;
    std::vector<std::string> apri;   // answers of the Open dialog ("" = Cancel)
    std::vector<std::string> salvaCome;  // answers of the Save dialog ("" = Cancel)
    std::string titolo;

    std::string fileDati() const { return cartellaLavoro + "dati.qv2"; }

    bool salvaLavoro() override {
        registro.push_back("salvaLavoro");
        if (salvataggioFallisce) return false;
        FileBinario f;
        if (!f.apriScrittura(fileDati())) return false;
        f.scriviInt32(valore);
        if (!f.chiudi()) return false;
        cancellaModificato();
        return true;
    }
    int caricaLavoro() override {
        registro.push_back("caricaLavoro");
        FileBinario f;
        if (!f.apriLettura(fileDati())) return -1;
        std::int32_t v;
        if (!f.leggiInt32(v)) return 0;
        valore = v;
        return 1;
    }
    void azzeraDati() override {
        registro.push_back("azzeraDati");
        valore = valoreDefault;
    }
    void inizializzaLavoro() override {
        registro.push_back("inizializzaLavoro");
        azzeraDati();
    }
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        cartellaApri = r.cartella;
        return risposta(apri, scelto);
    }
    // The folder the last Open dialog started in.
    std::string cartellaApri;
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override {
        return risposta(salvaCome, scelto);
    }
    void impostaTitolo(const std::string& t) override { titolo = t; }

    void modifica(int v) {
        valore = v;
        segnaModificato();
    }

private:
    static bool risposta(std::vector<std::string>& coda, std::string& scelto) {
        if (coda.empty()) return false;
        scelto = coda.front();
        coda.erase(coda.begin());
        return !scelto.empty();
    }
};

class ProgGenBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        fileIni = "quarvo.ini";
        FileIni(fileIni).scriviStringa("PARAMWINMAIN", "par", "");
    }
    TestCartella home;
    RisponditoreTest risposte;

    std::string senzanome(const FrameProva& f) const { return f.cartellaProgramma + "Senzanome.qvo"; }

    // A saved job "nome" with the value v, in a folder of the test.
    std::string creaLavoro(const std::string& nome, int v) {
        FrameProva f;
        const std::string file = home.file("lavori/") + nome + ".qvo";
        fs::create_directories(home.file("lavori/") + nome + ".lav");
        std::ofstream(file).close();
        f.cartellaLavoro = home.file("lavori/") + nome + ".lav/";
        f.valore = v;
        f.salvaLavoro();
        return file;
    }
};

TEST_F(ProgGenBaseTest, FirstStartMakesTheUntitledJobAndTheMarker) {
    FrameProva f;
    f.avvio();
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_EQ(f.fileLavoro, senzanome(f));
    EXPECT_TRUE(fs::is_directory(f.cartellaProgramma + "Senzanome.lav"));
    EXPECT_TRUE(fs::exists(f.cartellaProgramma + "chiusura.ok"));
    EXPECT_TRUE(fs::exists(f.fileDati()));
    EXPECT_EQ(f.lavoroPresente, 1);
    EXPECT_EQ(f.avviato, 1);
    // The first caption has the one form of every later one.
    EXPECT_EQ(f.titolo, "QUARVO - Ver. 1.0 - " + f.fileLavoro);
    f.chiusura();
    EXPECT_FALSE(fs::exists(f.cartellaProgramma + "chiusura.ok"));
}

TEST_F(ProgGenBaseTest, CaptionHasOneFormBeforeAndAfterTheStartEnds) {
    FrameProva f;
    f.fileLavoro = "/x/a.qvo";
    EXPECT_EQ(f.testoTitolo(), "QUARVO - Ver. 1.0 - /x/a.qvo");
    f.avviato = 1;
    EXPECT_EQ(f.testoTitolo(), "QUARVO - Ver. 1.0 - /x/a.qvo");
}

TEST_F(ProgGenBaseTest, ReopensTheLastJobOnlyAfterAnOrderlyEnd) {
    const std::string lavoro = creaLavoro("ponte", 42);
    {
        FrameProva f;
        f.scriviUltimoLavoro(lavoro);
        f.avvio();
        EXPECT_EQ(f.fileLavoro, lavoro);
        EXPECT_EQ(f.valore, 42);
        // no chiusura(): the run "crashes" and leaves chiusura.ok
    }
    FrameProva g;
    g.avvio();
    EXPECT_EQ(g.nomeLavoro, "Senzanome");
    EXPECT_EQ(g.valore, 0);
    EXPECT_TRUE(fs::exists(g.cartellaProgramma + "chiusura.ok"));
}

TEST_F(ProgGenBaseTest, CommandLineWinsOverTheLastJob) {
    const std::string a = creaLavoro("a", 1);
    const std::string b = creaLavoro("b", 2);
    FrameProva f;
    f.scriviUltimoLavoro(a);
    FileIni(fileIni).scriviStringa("PARAMWINMAIN", "par", b);
    f.avvio();
    EXPECT_EQ(f.fileLavoro, b);
    EXPECT_EQ(f.valore, 2);
}

TEST_F(ProgGenBaseTest, UnreadableLastJobIsReplacedByANewOne) {
    const std::string a = creaLavoro("a", 1);
    fs::remove(home.file("lavori/a.lav/dati.qv2"));
    FrameProva f;
    f.scriviUltimoLavoro(a);
    f.avvio();
    EXPECT_TRUE(risposte.mostrata(10399));
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
}

TEST_F(ProgGenBaseTest, CloseAsksAndFollowsTheAnswer) {
    FrameProva f;
    f.avvio();
    f.modifica(5);
    risposte.risposte = {Id::Cancel};
    f.chiudiLavoro();
    EXPECT_EQ(f.lavoroPresente, 1);
    EXPECT_TRUE(f.controllaModificato());

    risposte.risposte = {Id::No};
    f.chiudiLavoro();
    EXPECT_EQ(f.lavoroPresente, 0);
    EXPECT_FALSE(f.controllaModificato());
}

TEST_F(ProgGenBaseTest, CloseWithYesSavesTheUntitledJobUnderAName) {
    FrameProva f;
    f.avvio();
    f.modifica(7);
    risposte.risposte = {Id::Yes};
    const std::string nuovo = home.file("muro.qvo");
    f.salvaCome = {nuovo};
    f.chiudiLavoro();
    EXPECT_EQ(f.fileLavoro, nuovo);
    EXPECT_EQ(f.lavoroPresente, 0);
    FrameProva g;
    g.cartellaLavoro = home.file("muro.lav/");
    ASSERT_EQ(g.caricaLavoro(), 1);
    EXPECT_EQ(g.valore, 7);
    // The untitled job went once it was saved under a name.
    EXPECT_FALSE(fs::exists(f.cartellaProgramma + "Senzanome.lav"));
}

TEST_F(ProgGenBaseTest, FailedSaveIsReportedKeepsTheMarkerAndDoesNotSwitch) {
    const std::string a = creaLavoro("a", 1);
    FrameProva f;
    f.avvio();
    f.apriLavoro(&a);
    f.modifica(9);
    f.salvataggioFallisce = true;
    EXPECT_EQ(f.salva(), 0);
    EXPECT_TRUE(f.controllaModificato());
    risposte.risposte = {Id::Yes};
    f.nuovoLavoro();
    EXPECT_EQ(f.fileLavoro, a);  // the job was not switched
    EXPECT_EQ(f.valore, 9);
}

TEST_F(ProgGenBaseTest, DecliningThenCancellingOpenKeepsTheUntitledJob) {
    FrameProva f;
    f.avvio();
    f.modifica(3);
    risposte.risposte = {Id::No};
    f.apri = {""};
    f.apriLavoro(nullptr);
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_TRUE(fs::exists(f.fileDati()));
    EXPECT_TRUE(fs::exists(senzanome(f)));
}

TEST_F(ProgGenBaseTest, SaveAsRefusesTheUntitledName) {
    FrameProva f;
    f.avvio();
    f.modifica(4);
    const std::string buono = home.file("trave.qvo");
    f.salvaCome = {home.file("SENZANOME.qvo"), buono};
    EXPECT_EQ(f.salvaConNome(0), 1);
    EXPECT_TRUE(risposte.mostrata(11890));
    EXPECT_EQ(f.fileLavoro, buono);
    EXPECT_TRUE(fs::exists(home.file("trave.lav/dati.qv2")));
}

// Job names in any Latin letters are kept as the file system names them and
// shown as the code page's text; a name the code page cannot hold is refused
// with its message, by save as and by open alike, and nothing changes.
TEST_F(ProgGenBaseTest, JobNamesTheCodePageHoldsAreAcceptedOthersRefused) {
    struct Caso {
        const char* nome;
        const char* testo;  // the name as the core's text; null: refused
    };
    const Caso casi[] = {
        {"trave perch\u00E9 1", "trave perch\xE9 1"},
        {"Tr\u00E4ger Gr\u00F6\u00DFe", "Tr\xE4ger Gr\xF6\xDF" "e"},
        {"\u03B4\u03BF\u03BA\u03CC\u03C2 1", nullptr},
        {"\u6881 2", nullptr},
    };
    for (const Caso& c : casi) {
        FrameProva f;
        f.avvio();
        f.modifica(4);
        risposte.boxes.clear();
        const std::string file = home.file(std::string(c.nome) + ".qvo");
        f.salvaCome = {file};
        const int esito = f.salvaConNome(0);
        if (c.testo != nullptr) {
            EXPECT_EQ(esito, 1) << c.nome;
            EXPECT_FALSE(risposte.mostrata(30530)) << c.nome;
            EXPECT_EQ(f.nomeLavoro, c.nome);
            EXPECT_EQ(nomeLavoroTesto(f), c.testo);
            EXPECT_TRUE(fs::exists(home.file(std::string(c.nome) + ".lav/dati.qv2"))) << c.nome;
            // The caption shows the path as text, not its UTF-8 bytes.
            EXPECT_NE(f.titolo.find(c.testo), std::string::npos) << f.titolo;
        } else {
            EXPECT_EQ(esito, 0) << c.nome;
            EXPECT_TRUE(risposte.mostrata(30530)) << c.nome;
            EXPECT_TRUE(f.eSenzanome()) << c.nome;
            EXPECT_FALSE(fs::exists(home.file(std::string(c.nome) + ".lav"))) << c.nome;
            // Nor can such a job be opened.
            const std::string altro = creaLavoro(c.nome, 9);
            f.cancellaModificato();
            risposte.boxes.clear();
            f.apriLavoro(&altro);
            EXPECT_TRUE(risposte.mostrata(30530)) << c.nome;
            EXPECT_TRUE(f.eSenzanome()) << c.nome;
            EXPECT_EQ(f.valore, 4) << c.nome;
        }
    }
}

TEST_F(ProgGenBaseTest, OpenResetsTheDataBeforeLoading) {
    const std::string a = creaLavoro("a", 1);
    FrameProva f;
    f.avvio();
    f.registro.clear();
    f.apri = {a};
    f.apriLavoro(nullptr);
    ASSERT_GE(f.registro.size(), 2u);
    EXPECT_EQ(f.registro[0], "azzeraDati");
    EXPECT_EQ(f.registro[1], "caricaLavoro");
    EXPECT_EQ(f.fileLavoro, a);
    // The folder chosen is remembered for the next Open dialog.
    FileBinario nd;
    ASSERT_TRUE(nd.apriLettura(f.cartellaProgramma + "nome_dir_open.qv2"));
    std::string cartella;
    nd.leggiTesto(cartella, 256);
    EXPECT_EQ(cartella, home.file("lavori/"));
}

// Before any choice in the Open dialog, it starts in the folder of the last
// job (here opened from the recent list), not in the program folder.
TEST_F(ProgGenBaseTest, TheFirstOpenDialogStartsInTheLastJobsFolder) {
    const std::string a = creaLavoro("a", 1);
    FrameProva f;
    f.avvio();
    f.apriLavoro(&a);
    ASSERT_EQ(f.fileLavoro, a);
    f.apri = {""};  // Cancel
    f.apriLavoro(nullptr);
    EXPECT_EQ(f.cartellaApri, home.file("lavori/"));
    EXPECT_EQ(f.fileLavoro, a);
}

TEST_F(ProgGenBaseTest, OpenOfABadJobGoesBackToThePreviousOne) {
    const std::string a = creaLavoro("a", 1);
    const std::string b = creaLavoro("b", 2);
    fs::remove(home.file("lavori/b.lav/dati.qv2"));
    FrameProva f;
    f.avvio();
    f.apriLavoro(&a);
    f.apriLavoro(&b);
    EXPECT_TRUE(risposte.mostrata(10399));
    EXPECT_EQ(f.fileLavoro, a);
    EXPECT_EQ(f.valore, 1);
}

TEST_F(ProgGenBaseTest, SaveAsOfATitledJobWritesOnlyTheData) {
    const std::string a = creaLavoro("a", 1);
    std::ofstream(home.file("lavori/a.lav/Ris.rtf")) << "x";
    FrameProva f;
    f.avvio();
    f.apriLavoro(&a);
    f.salvaCome = {home.file("lavori/c.qvo")};
    EXPECT_EQ(f.salvaConNome(0), 1);
    EXPECT_TRUE(fs::exists(home.file("lavori/c.lav/dati.qv2")));
    EXPECT_FALSE(fs::exists(home.file("lavori/c.lav/Ris.rtf")));
    EXPECT_TRUE(fs::exists(home.file("lavori/a.lav/Ris.rtf")));
}

TEST_F(ProgGenBaseTest, RecentListRules) {
    FrameProva f;
    std::vector<std::string> file;
    for (int i = 0; i < 12; ++i) {
        file.push_back(home.file("r" + std::to_string(i) + ".qvo"));
        std::ofstream(file.back()).close();
        EXPECT_EQ(f.aggiungiRecente(file.back(), 1), 1);
    }
    ASSERT_EQ(f.recenti.size(), 11u);
    EXPECT_EQ(f.recenti.front(), file[11]);
    EXPECT_EQ(f.recenti.back(), file[1]);  // the oldest dropped out
    // A path in other letters is another job on this system: it neither
    // replaces nor hides the listed one, and removing it leaves that listed.
    std::string maiuscolo = file[5];
    maiuscolo.back() = 'O';
    f.aggiungiRecente(maiuscolo, 1);
    EXPECT_EQ(f.recenti.size(), 11u);
    EXPECT_EQ(f.recenti.front(), maiuscolo);
    EXPECT_EQ(std::count(f.recenti.begin(), f.recenti.end(), file[5]), 1);
    f.aggiungiRecente(maiuscolo, 0);
    EXPECT_EQ(f.recenti.size(), 10u);
    EXPECT_EQ(std::count(f.recenti.begin(), f.recenti.end(), file[5]), 1);
    // Reopening a listed job moves it to the top without a duplicate.
    f.aggiungiRecente(file[5], 1);
    EXPECT_EQ(f.recenti.size(), 10u);
    EXPECT_EQ(f.recenti.front(), file[5]);
    // The untitled job is never listed.
    EXPECT_EQ(f.aggiungiRecente("/x/senzanome.qvo", 1), 0);
    // Remove.
    f.aggiungiRecente(file[11], 0);
    EXPECT_EQ(f.recenti.size(), 9u);

    // Files that disappeared are dropped on reading; order is kept.
    f.scriviRecenti();
    fs::remove(file[10]);
    FrameProva g;
    g.leggiRecenti();
    ASSERT_EQ(g.recenti.size(), 8u);
    EXPECT_EQ(g.recenti[0], file[5]);
    EXPECT_EQ(g.recenti[1], file[9]);
}

TEST_F(ProgGenBaseTest, RecentFileWithABadCountIsEmpty) {
    FrameProva f;
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{12}}) {
        FileBinario w;
        ASSERT_TRUE(w.apriScrittura(f.cartellaProgramma + "List_Prec.qv2"));
        w.scriviInt16(n);
        w.chiudi();
        f.recenti = {"x"};
        f.leggiRecenti();
        EXPECT_TRUE(f.recenti.empty()) << n;
    }
}

TEST_F(ProgGenBaseTest, MenuOmitsTheCurrentJobAndNumbersWithoutGaps) {
    FrameProva f;
    for (int i = 0; i < 11; ++i) f.recenti.push_back("/l/j" + std::to_string(i) + ".qvo");
    f.fileLavoro = "/l/j3.qvo";
    const auto voci = f.riempiMenuRecenti();
    int visibili = 0;
    for (const auto& v : voci) visibili += v.visibile;
    EXPECT_EQ(visibili, 10);
    EXPECT_FALSE(voci[3].visibile);
    EXPECT_EQ(voci[2].testo, "&3) /l/j2.qvo");
    EXPECT_EQ(voci[4].testo, "&4) /l/j4.qvo");
    EXPECT_EQ(voci[10].testo, "&10) /l/j10.qvo");
    EXPECT_EQ(voci[10].tag, 11);
    // A job in use whose path differs in letter case is another job: it hides none.
    f.fileLavoro = "/L/J3.QVO";
    EXPECT_EQ(f.riempiMenuRecenti()[3].testo, "&4) /l/j3.qvo");
}

TEST_F(ProgGenBaseTest, LastJobFileLayout) {
    FrameProva f;
    std::string p;
    EXPECT_EQ(f.leggiUltimoLavoro(p), 0);
    EXPECT_EQ(p, "Senzanome");
    f.scriviUltimoLavoro("/a/b.qvo");
    const auto bytes = leggiByteFile(f.cartellaProgramma + "Prec_nom.qv2");
    ASSERT_EQ(bytes.size(), 260u);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "/a/b.qvo");
    EXPECT_EQ(f.leggiUltimoLavoro(p), 1);
    EXPECT_EQ(p, "/a/b.qvo");
}

TEST_F(ProgGenBaseTest, WindowStateGoesToTheIniFile) {
    struct Finestra : FrameProva {
        StatoFinestra s{0, 10, 20, 300, 400};
        StatoFinestra statoFinestra() const override { return s; }
        void applicaStatoFinestra(const StatoFinestra& n) override { s = n; }
    } f;
    f.chiusura();
    FileIni ini(fileIni);
    EXPECT_EQ(ini.leggiIntero("DIMWIN", "Winstato", -1), 0);
    EXPECT_EQ(ini.leggiIntero("DIMWIN", "x", -1), 10);
    EXPECT_EQ(ini.leggiIntero("DIMWIN", "cx", -1), 400);
    Finestra g;
    g.s = {};
    g.avvio();
    EXPECT_EQ(g.s.stato, 0);
    EXPECT_EQ(g.s.left, 20);
    EXPECT_EQ(g.s.altezza, 300);
}

TEST_F(ProgGenBaseTest, EditorIsAProgramWithArguments) {
    struct Avvii : FrameProva {
        std::string programma;
        std::vector<std::string> argomenti;
        std::string desktop;
        bool avviaProgramma(const std::string& p, const std::vector<std::string>& a) override {
            programma = p;
            argomenti = a;
            return true;
        }
        bool apriConDesktop(const std::string& p) override {
            desktop = p;
            return true;
        }
    } f;
    const std::string rel = home.file("Relaz \"x\"; rm.rtf");
    std::ofstream(rel) << "{\\rtf1}";
    f.apriInEditor(rel);
    EXPECT_EQ(f.desktop, rel);  // no editor set: the desktop's application
    f.percorsoEditor = home.file("editor");
    f.apriInEditor(rel);
    EXPECT_TRUE(risposte.mostrata(10341));
    std::ofstream(f.percorsoEditor) << "";
    f.apriInEditor(rel);
    EXPECT_EQ(f.programma, f.percorsoEditor);
    EXPECT_EQ(f.argomenti, std::vector<std::string>{rel});
    f.apriInEditor(home.file("assente.rtf"));
    EXPECT_TRUE(risposte.mostrata(10344));
}

}  // namespace

namespace {

// The name given in the Save dialog without the spaces at its ends, the
// extension kept; spaces inside the name and in the folder stay.
TEST(NomeLavoroSenzaSpazi, SpacesAtTheEndsOfTheNameGo) {
    const struct {
        const char* dato;
        const char* atteso;
    } casi[] = {{"/a/Trave .qvo", "/a/Trave.qvo"},
                {"/a/ Trave", "/a/Trave"},
                {"/a b/ Trave  P1 .QVO", "/a b/Trave  P1.QVO"},
                {"/a/Trave.v1 ", "/a/Trave.v1"},
                {"/a/Trave", "/a/Trave"},
                {"/a/   .qvo", ""},
                {"/a/  ", ""},
                // Blanks after the extension too, and every blank a user
                // does not see: tab, no-break space, the spaces of Unicode.
                {"/a/Trave .qvo ", "/a/Trave.qvo"},
                {"/a/Trave\t", "/a/Trave"},
                {"/a/\tTrave\t.qvo\t", "/a/Trave.qvo"},
                {"/a/Trave\xC2\xA0", "/a/Trave"},
                {"/a/\xC2\xA0Trave\xE2\x80\xAF.qvo", "/a/Trave.qvo"},
                {"/a/Trave\xE3\x80\x80\xE2\x80\x83", "/a/Trave"},
                {"/a/\xEF\xBB\xBFTrave", "/a/Trave"},
                {"/a/Trave\r\n", "/a/Trave"},
                {"/a/\xC2\xA0\t.qvo ", ""},
                // Inside the name they stay; so do letters that only look alike.
                {"/a/Trave\xC2\xA0P1.qvo", "/a/Trave\xC2\xA0P1.qvo"},
                {"/a/Trav\xC3\xA9 ", "/a/Trav\xC3\xA9"}};
    for (const auto& c : casi) EXPECT_EQ(nomeLavoroSenzaSpazi(c.dato, ".qvo"), c.atteso) << c.dato;
}

// The job file a name writes: the extension added once, to a name with a
// dot of its own too.
TEST(NomeLavoroSenzaSpazi, TheJobFileOfAName) {
    const struct {
        const char* dato;
        const char* atteso;
    } casi[] = {{"/a/Trave ", "/a/Trave.qvo"},
                {"/a/Trave .qvo ", "/a/Trave.qvo"},
                {"/a/Ponte v1.5", "/a/Ponte v1.5.qvo"},
                {"/a/Ponte v1.5 .QVO", "/a/Ponte v1.5.QVO"},
                {"/a/\t", ""}};
    for (const auto& c : casi) EXPECT_EQ(fileLavoroDaNome(c.dato, ".qvo"), c.atteso) << c.dato;
}

}  // namespace
