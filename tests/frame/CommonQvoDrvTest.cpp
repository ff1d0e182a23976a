/*
 * Tests the job-file and utility commands reached through `w.comandi`: deleting a job (its .qvo
 * file and .lav work folder), copying another job's folder, clearing results, switching the
 * method, saving, data entry in succession, and starting the CAD program or an editor.
 * `FinestraProva` replaces every dialog and outside launch with scripted answers and records what
 * the command asked for. Message boxes and their Yes/No answers go through `RisponditoreTest`.
 * Each test sets the scripted fields (`apri`, `percorsoSalva`, `prepara`, `r.risposte`) before
 * calling the command, then checks the files on disk, the recorded calls and the box keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundations/Cp1252.h"
#include "foundations/Globali.h"
#include "model/DatiSoll.h"
#include "frame/CommonQvoDrv.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The window with each dialog scripted and each outside action recorded instead of performed.
struct FinestraProva : Quarvo2Base {
    std::vector<std::string> apri;
    std::vector<EditoreDati> editori;
    std::vector<int> notizie;
    int nascoste = 0;
    // Each call consumes the front of `apri`, so several commands in a row get the paths in queue
    // order; an empty queue or an empty path counts as a cancelled dialog.
    bool dialogoApri(const RichiestaFile&, std::string& scelto) override {
        if (apri.empty()) return false;
        scelto = apri.front();
        apri.erase(apri.begin());
        return !scelto.empty();
    }
    // Returns `percorsoSalva` on every call; leaving it empty makes the dialog read as cancelled.
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override {
        scelto = percorsoSalva;
        return !scelto.empty();
    }
    std::string percorsoSalva;
    // Records the editor and answers 1 every time, so a succession of editors is never cut short
    // here.
    int apriEditore(EditoreDati e) override {
        editori.push_back(e);
        return 1;
    }
    void mostraNotizia(int chiave, int) override { notizie.push_back(chiave); }
    void nascondiNotizia() override { ++nascoste; }
    bool backupLavoro() override { return backupRiuscito; }
    // Keeps the program with only its first argument, joined by a space, and returns
    // `avvioRiuscito` whatever the path is.
    bool avviaProgramma(const std::string& p, const std::vector<std::string>& a) override {
        avvii.push_back(p + (a.empty() ? "" : " " + a.front()));
        return avvioRiuscito;
    }
    // Keeps the requested content types so the tests can check which ones were asked for; the
    // answer is set by `prepara`.
    bool avviaApplicazionePredefinita(const std::vector<std::string>& tipi) override {
        tipiChiesti = tipi;
        return applicazioneDesktop;
    }
    // Before a command: whether the desktop has an application and whether a program starts.
    void prepara(bool desktop, bool avvio) {
        applicazioneDesktop = desktop;
        avvioRiuscito = avvio;
        // Cleared so that each case compares only the launches and requests of its own command.
        avvii.clear();
        tipiChiesti.clear();
    }
    bool backupRiuscito = false;
    bool avvioRiuscito = true;
    bool applicazioneDesktop = true;
    std::vector<std::string> avvii;
    std::vector<std::string> tipiChiesti;
};

// The one message of a command (its key), or none for key 0.
void controllaMessaggio(const RisponditoreTest& r, int chiave) {
    if (chiave == 0) {
        EXPECT_TRUE(r.boxes.empty());
        return;
    }
    // `ASSERT` rather than `EXPECT`, so `boxes[0]` is never read from an empty list.
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, chiave);
}

struct CommonQvoDrvTest : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;

    // Builds a job as an empty nome.qvo beside nome.lav, which holds a data file and a nested
    // folder with a file, so deletion has a non-empty tree to remove; a name with a slash needs
    // its parent folder made first.
    void creaLavoro(const std::string& nome) {
        fs::create_directories(t.file(nome + ".lav/sub"));
        std::ofstream(t.file(nome + ".qvo")).close();
        std::ofstream(t.file(nome + ".lav/dati.qv2")) << "d";
        std::ofstream(t.file(nome + ".lav/sub/x")) << "x";
    }
};

// Deletion returns 1, removes both parts of the job and leaves an unrelated file in the same
// folder.
TEST_F(CommonQvoDrvTest, DeletingAJobRemovesItsWorkFolderAndFile) {
    creaLavoro("ponte");
    std::ofstream(t.file("vicino.txt")) << "resta";
    EXPECT_EQ(w.comandi->cancellaLavoro(t.file("ponte.qvo")), 1);
    EXPECT_FALSE(fs::exists(t.file("ponte.lav")));
    EXPECT_FALSE(fs::exists(t.file("ponte.qvo")));
    EXPECT_TRUE(fs::exists(t.file("vicino.txt")));
}

TEST_F(CommonQvoDrvTest, DeletingStaysInsideTheJobsOwnFolder) {
    // A work folder that is a link to another folder is not followed.
    fs::create_directories(t.file("altrove"));
    std::ofstream(t.file("altrove/prezioso")) << "p";
    // trave.lav is a directory link to altrove, so removing the work folder must not descend into
    // the linked folder's contents.
    fs::create_directory_symlink(t.file("altrove"), t.file("trave.lav"));
    std::ofstream(t.file("trave.qvo")).close();
    w.comandi->cancellaLavoro(t.file("trave.qvo"));
    EXPECT_TRUE(fs::exists(t.file("altrove/prezioso")));
    // A job without a name has no work folder to delete.
    std::ofstream(t.file(".qvo")).close();
    std::ofstream(t.file("resta")) << "r";
    // `resta` lies in the same folder as .qvo, so its survival shows that nothing around the
    // nameless job is removed.
    w.comandi->cancellaLavoro(t.file(".qvo"));
    EXPECT_TRUE(fs::exists(t.file("resta")));
}

TEST_F(CommonQvoDrvTest, ChosenJobDeletionCases) {
    creaLavoro("a");
    // `fileLavoro` is the open job; `recenti` holds a.qvo so the No answer can be seen to drop it
    // from the list.
    w.fileLavoro = t.file("corrente.qvo");
    w.recenti = {t.file("a.qvo")};
    // The open job is refused, also named another way.
    std::ofstream(t.file("corrente.qvo")).close();
    fs::create_directories(t.file("sotto"));
    // The second name reaches the same file through sotto/.., which is created so that the path
    // resolves; the refusal (key 10330) therefore cannot rest on comparing the strings.
    for (const std::string& nome : {t.file("corrente.qvo"), t.file("sotto/../corrente.qvo")}) {
        // Cleared on each pass so that `mostrata` sees only this name's messages.
        r.boxes.clear();
        w.apri = {nome};
        w.comandi->eliminaLavoroScelto();
        EXPECT_TRUE(r.mostrata(10330)) << nome;
        EXPECT_TRUE(fs::exists(t.file("corrente.qvo")));
    }
    // No: nothing deleted, but the job leaves the recent list.
    r.risposte = {Id::No};
    w.apri = {t.file("a.qvo")};
    w.comandi->eliminaLavoroScelto();
    EXPECT_TRUE(fs::exists(t.file("a.lav")));
    EXPECT_TRUE(w.recenti.empty());
    // Yes: deleted.
    r.risposte = {Id::Yes};
    w.apri = {t.file("a.qvo")};
    w.comandi->eliminaLavoroScelto();
    EXPECT_FALSE(fs::exists(t.file("a.lav")));
    // 10268 is the deletion question, shown before the Yes answer is used.
    EXPECT_TRUE(r.mostrata(10268));
}

// "trave è prova" is another job than the open "Trave è prova", as the file
// system has them: it is deleted after the question, and the open job stays
// whole and opens again.
TEST_F(CommonQvoDrvTest, AJobThatDiffersFromTheOpenOneInLetterCaseIsDeleted) {
    // The open job is made through `salvaConNome` with `percorsoSalva`, so it exists on disk with
    // real data before its lower-case twin is created.
    const std::string aperto = t.file("Trave \xc3\xa8 prova.qvo");
    w.creaOggettiLavoro();
    w.percorsoSalva = aperto;
    w.nuovoLavoro();
    w.sollSlu->numComb = 1;
    // A distinctive value, checked again after the job is closed and reopened.
    w.sollSlu->n[0] = 4321.0;
    w.segnaModificato();
    ASSERT_EQ(w.salvaConNome(0), 1);
    ASSERT_EQ(w.fileLavoro, aperto);
    creaLavoro("trave \xc3\xa8 prova");
    r.boxes.clear();
    r.risposte = {Id::Yes};
    w.apri = {t.file("trave \xc3\xa8 prova.qvo")};
    w.comandi->eliminaLavoroScelto();
    EXPECT_FALSE(r.mostrata(10330));
    EXPECT_TRUE(r.mostrata(10268));
    EXPECT_FALSE(fs::exists(t.file("trave \xc3\xa8 prova.qvo")));
    EXPECT_FALSE(fs::exists(t.file("trave \xc3\xa8 prova.lav")));
    // The open job's data file is still there, so only the twin's folder was removed.
    EXPECT_TRUE(fs::exists(t.file("Trave \xc3\xa8 prova.lav/dati.qv2")));
    w.chiudiLavoro();
    w.apriLavoro(&aperto);
    ASSERT_EQ(w.fileLavoro, aperto);
    EXPECT_EQ(w.sollSlu->n[0], 4321.0);
}

// The question names the job as the file system names it, accents included.
TEST_F(CommonQvoDrvTest, TheDeletionQuestionNamesAnAccentedJobAsItIsNamed) {
    // The job sits in an accented subfolder, which is created on the next line before
    // `creaLavoro`.
    const std::string nome = "Citt\xc3\xa0/Trave \xc3\xa8 prova";  // "Città/Trave è prova"
    fs::create_directories(t.file("Citt\xc3\xa0"));
    creaLavoro(nome);
    w.fileLavoro = t.file("corrente.qvo");
    r.risposte = {Id::No};
    w.apri = {t.file(nome + ".qvo")};
    w.comandi->eliminaLavoroScelto();
    ASSERT_TRUE(r.mostrata(10268));
    // The box text is CP1252 and is turned back into UTF-8 for the search; the leading slash
    // checks that the folder is named whole.
    const std::string mostrato = utf8DaCp1252(r.boxes.back().testo);
    EXPECT_NE(mostrato.find("/Citt\xc3\xa0/Trave \xc3\xa8 prova.qvo"), std::string::npos) << mostrato;
    EXPECT_TRUE(fs::exists(t.file(nome + ".lav")));
}

TEST_F(CommonQvoDrvTest, CopyRenamesTheFilesNamedAfterTheOtherJob) {
    fs::create_directories(t.file("Ponte.lav"));
    std::ofstream(t.file("Ponte.lav/Ponte.dxf")) << "dxf";
    std::ofstream(t.file("Ponte.lav/dati.qv2")) << "d";
    fs::create_directories(t.file("Trave.lav"));
    w.creaOggettiLavoro();
    w.nomeLavoro = "Trave";
    w.cartellaLavoro = t.file("Trave.lav/");
    // The name is given as "ponte" while the files say Ponte, yet Ponte.dxf becomes Trave.dxf, so
    // the match ignores letter case; other files such as dati.qv2 keep their names.
    EXPECT_EQ(w.comandi->copiaLavoro(t.file("Ponte.lav/"), "ponte"), 1);
    EXPECT_TRUE(fs::exists(t.file("Trave.lav/Trave.dxf")));
    EXPECT_TRUE(fs::exists(t.file("Trave.lav/dati.qv2")));
    EXPECT_FALSE(fs::exists(t.file("Trave.lav/Ponte.dxf")));
}

TEST_F(CommonQvoDrvTest, ResultsAreDeleted) {
    fs::create_directories(t.file("j.lav"));
    w.cartellaLavoro = t.file("j.lav/");
    for (const char* f : {"Relaz.rtf", "Ris.rtf", "risult.ris", "Distinta.rtf", "Ris.txt", "dati.qv2"})
        std::ofstream(t.file(std::string("j.lav/") + f)) << "x";
    w.cancellaRisultati();
    EXPECT_FALSE(fs::exists(t.file("j.lav/Relaz.rtf")));
    EXPECT_FALSE(fs::exists(t.file("j.lav/risult.ris")));
    EXPECT_FALSE(fs::exists(t.file("j.lav/Ris.txt")));
    EXPECT_TRUE(fs::exists(t.file("j.lav/dati.qv2")));
}

TEST_F(CommonQvoDrvTest, MethodSwitch) {
    w.fileConfig = t.file("Dati_cfg.qv2");
    // Pairs of before and after values: 1 gives 0, 0 gives 1, and any other value, such as 7,
    // gives 1.
    for (const auto& [prima, dopo] : {std::pair{1, 0}, {0, 1}, {7, 1}}) {
        metodoCalcolo = prima;
        w.comandi->cambiaMetodo();
        EXPECT_EQ(metodoCalcolo, dopo) << prima;
    }
}

TEST_F(CommonQvoDrvTest, SaveShowsTheNoticeOnlyWhenTheDataWereWritten) {
    w.creaOggettiLavoro();
    fs::create_directories(t.file("j.lav"));
    w.fileLavoro = t.file("j.qvo");
    w.nomeLavoro = "j";
    w.cartellaLavoro = t.file("j.lav/");
    w.fileConfig = t.file("Dati_cfg.qv2");
    // A backup that was not made: the notice says the data were saved and
    // no backup was made.
    w.comandi->eseguiMenuFile(104);
    EXPECT_EQ(datiSalvati, 1);
    EXPECT_EQ(w.notizie, std::vector<int>{29440});
    // The notice is hidden once per save, counted by `nascoste`.
    EXPECT_EQ(w.nascoste, 1);
    // With a backup made: "Salvataggio e backup effettuati."
    w.backupRiuscito = true;
    w.notizie.clear();
    w.comandi->eseguiMenuFile(104);
    EXPECT_EQ(w.notizie, std::vector<int>{10297});
    // A data file that cannot be written: the error, no notice.
    w.cartellaLavoro = t.file("manca/");
    w.comandi->eseguiMenuFile(104);
    EXPECT_EQ(datiSalvati, 0);
    EXPECT_EQ(w.notizie.size(), 1u);
    EXPECT_FALSE(r.boxes.empty());
}

TEST_F(CommonQvoDrvTest, DataEntryInSuccessionRunsTheEditorsInOrder) {
    // With 0 all eight editors run in order and `calcoloInSuccessione` ends at 0; with 1 only the
    // calculation menu opens.
    w.comandi->inSuccessioneCompleta(0);
    using E = Quarvo2Base::EditoreDati;
    const std::vector<E> attesi = {E::Opzioni, E::Materiale, E::Forma,   E::Arma,
                                   E::Ferri,   E::Sollecitazioni, E::Prezzi, E::MenuCalcoli};
    EXPECT_EQ(w.editori, attesi);
    EXPECT_EQ(w.calcoloInSuccessione, 0);
    w.editori.clear();
    w.comandi->inSuccessioneCompleta(1);
    EXPECT_EQ(w.editori, std::vector<E>{E::MenuCalcoli});
}

// Regression: under the default settings (no CAD program named) "Avvia il
// CAD" did nothing and said nothing. Each case: the CAD path, whether the
// desktop has an application for DXF files, whether the program starts; what
// is started and the message.
TEST_F(CommonQvoDrvTest, CadCommandStartsTheCadOrSaysWhy) {
    w.creaOggettiLavoro();
    const std::string cad = t.file("cad");
    // `cad` exists as an empty file, while t.file("assente") is never created and serves as the
    // missing program.
    std::ofstream(cad) << "";
    struct Caso {
        const char* nome;
        std::string percorso;
        bool desktop, avvio;
        std::vector<std::string> avviati;
        int chiave;  // 0: no message
    };
    const Caso casi[] = {
        {"default settings: the desktop's DXF application", "", true, true, {}, 0},
        {"no DXF application either", "", false, true, {}, 29443},
        {"configured program", cad, true, true, {cad}, 0},
        {"configured program missing", t.file("assente"), true, true, {}, 10335},
        {"configured program that does not start", cad, true, false, {cad}, 29441},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case checks the messages on this local responder, so boxes from earlier cases do
        // not count.
        RisponditoreTest risposte;
        w.datiCad->percorsoCad = c.percorso;
        w.prepara(c.desktop, c.avvio);
        w.comandi->eseguiMenuUtilita(558);
        EXPECT_EQ(w.avvii, c.avviati);
        // The desktop is asked for a DXF application exactly when no CAD path is configured.
        EXPECT_EQ(!w.tipiChiesti.empty(), c.percorso.empty());
        if (!w.tipiChiesti.empty()) {
            EXPECT_EQ(w.tipiChiesti.front(), "image/vnd.dxf");
        }
        controllaMessaggio(risposte, c.chiave);
    }
}

// Regression: under the default settings (the program's own editor, which is
// not built) "Avvia Editor" did nothing and said nothing.
TEST_F(CommonQvoDrvTest, EditorCommandStartsAnEditorOrSaysWhy) {
    const std::string editor = t.file("editor");
    std::ofstream(editor) << "";
    struct Caso {
        const char* nome;
        int tipo;
        std::string percorso;
        bool desktop, avvio;
        std::vector<std::string> avviati;
        int chiave;
    };
    const Caso casi[] = {
        {"default settings: the desktop's editor", 3, "", true, true, {}, 0},
        {"own editor chosen, a path left over: still the desktop's", 3, editor, true, true, {}, 0},
        {"no desktop editor", 3, "", false, true, {}, 29442},
        {"other editor, no path: the desktop's", 2, "", true, true, {}, 0},
        {"other editor", 2, editor, true, true, {editor}, 0},
        {"other editor missing", 2, t.file("assente"), true, true, {}, 10341},
        {"other editor that does not start", 2, editor, true, false, {editor}, 29441},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RisponditoreTest risposte;
        w.tipoEditor = c.tipo;
        w.percorsoEditor = c.percorso;
        w.prepara(c.desktop, c.avvio);
        w.comandi->eseguiMenuUtilita(557);
        EXPECT_EQ(w.avvii, c.avviati);
        // Type 3 always uses the desktop editor, even with a path left over; type 2 uses it only
        // when the path is empty. The three types are always asked for in that order.
        const bool desktop = c.tipo == 3 || c.percorso.empty();
        ASSERT_EQ(!w.tipiChiesti.empty(), desktop);
        if (desktop) {
            EXPECT_EQ(w.tipiChiesti, (std::vector<std::string>{"text/rtf", "application/rtf", "text/plain"}));
        }
        controllaMessaggio(risposte, c.chiave);
        // The "does not start" message must contain the editor's path.
        if (c.chiave == 29441 && !risposte.boxes.empty()) {
            EXPECT_NE(risposte.boxes[0].testo.find(editor), std::string::npos);
        }
    }
}

}  // namespace
