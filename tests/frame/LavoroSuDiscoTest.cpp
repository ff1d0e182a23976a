// What a job leaves on disk when it is started, opened, saved and saved as:
// its view file, the permissions of its files, the temporary files of saves
// that never ended, and the materials archive's place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundations/Cartelle.h"
#include "foundations/FDC.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "materials/GestMateriali.h"
#include "model/FormaSez.h"
#include "foundations/FileIni.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The main window with its drawing device on a canvas of the given size (0 x 0:
// the paint box before the window is first laid out).
struct FinestraConDispositivo : Quarvo2Base {
    FinestraConDispositivo(int larghezza, int altezza)
        : tela(larghezza, altezza), dispositivo(this, &tela, -20, 20, 20, -20) {
        fdc = &dispositivo;
        creaOggettiLavoro();
        formaSez->fdc = &dispositivo;
    }
    ~FinestraConDispositivo() override {
        formaSez->fdc = nullptr;
        fdc = nullptr;
    }
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override {
        scelto = nomeSalvaCome;
        return !scelto.empty();
    }
    TelaProva tela;
    FDC dispositivo;
    std::string nomeSalvaCome;
};

// The world window stored in a view file: xMin, xMax, yMax, yMin (bytes 16-47).
std::array<double, 4> finestraDelFile(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    std::array<double, 4> f{};
    if (b.size() != 180) return f;
    std::memcpy(f.data(), b.data() + 16, sizeof f);
    return f;
}

// The beam of LavoroTrave (30 x 50 centred on the origin) saved in "lavori/".
std::string salvaTrave(const TestCartella& t) {
    Quarvo2Base w;
    preparaLavoroTrave(w, t.file("lavori/"));
    EXPECT_TRUE(w.salvaLavoro());
    return w.fileLavoro;
}

mode_t permessi(const std::string& percorso) {
    struct stat st{};
    ::stat(percorso.c_str(), &st);
    return st.st_mode & 07777;
}

// The id of a process that has ended.
pid_t processoFinito() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

void creaFile(const std::string& percorso, std::size_t byte = 626) {
    std::ofstream(percorso, std::ios::binary) << std::string(byte, 'x');
}

// Regression: the view file written when a job started without one held a
// collapsed window (all four extremes 0), because the window was asked for
// before the paint box had a size and the device kept nothing.
TEST(LavoroSuDisco, ViewFileOfAJobStartedWithoutOneHoldsItsSectionsWindow) {
    struct Caso {
        const char* nome;
        int larghezza, altezza;
        std::array<double, 4> atteso;  // xMin, xMax, yMax, yMin
    };
    // The beam spans -15 ... 15 by -25 ... 25; the fit adds a tenth of the larger
    // side (5) all round: -20 ... 20 by -30 ... 30. On 400 x 300 pixels the scale is
    // min(400 / 40, 300 / 60) = 5, so the window widens to -40 ... 40.
    const Caso casi[] = {
        {"before the paint box has a size", 0, 0, {-20, 20, 30, -30}},
        {"on a laid-out paint box", 400, 300, {-40, 40, 30, -30}},
        // A paint box one pixel wide or high has no half-width to centre on:
        // the window must not collapse to a line or a point.
        {"on a paint box of one pixel", 1, 1, {-20, 20, 30, -30}},
        {"on a paint box one pixel wide", 1, 300, {-20, 20, 30, -30}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        fileIni = "quarvo.ini";
        const std::string lavoro = salvaTrave(t);
        const std::string vista = t.file("lavori/Trave.lav/dati.vst");
        fs::remove(vista);
        // Started with the job on the command line, as the program is.
        FileIni(fileIni).scriviStringa("PARAMWINMAIN", "par", lavoro);
        FinestraConDispositivo w(c.larghezza, c.altezza);
        w.avvio();
        ASSERT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(finestraDelFile(vista), c.atteso);
        // The view file reads back as a valid view.
        FinestraConDispositivo altra(400, 300);
        EXPECT_EQ(altra.dispositivo.leggiVista(t.file("lavori/Trave.lav/"), "dati"), 1);
        w.chiusura();
        FileIni(fileIni).scriviStringa("PARAMWINMAIN", "par", "");
    }
}

// A view the reader would refuse (a collapsed window) is never written: the
// view file in place stays as it was.
TEST(LavoroSuDisco, AViewTheReaderWouldRefuseIsNeverWritten) {
    TestCartella t;
    RisponditoreTest r;
    FinestraConDispositivo w(400, 300);
    const std::string cartella = t.percorso();
    w.dispositivo.scriviVista(cartella, "v");
    const auto buona = leggiByteFile(cartella + "v.vst");
    ASSERT_EQ(buona.size(), 180u);
    for (const FinestraMondo f : {FinestraMondo{0, 0, 0, 0}, FinestraMondo{5, 10, 5, -10}}) {
        w.dispositivo.finestra = f;
        w.dispositivo.scriviVista(cartella, "v");
        EXPECT_EQ(leggiByteFile(cartella + "v.vst"), buona);
        w.dispositivo.scriviVista(cartella, "nuova");
        EXPECT_FALSE(fs::exists(cartella + "nuova.vst"));
    }
}

// Regression: a save of the configuration cut short by a kill left its
// temporary file in the program folder for good. The start of the program
// removes it, and keeps a running process's save and the user's own files.
TEST(LavoroSuDisco, TemporaryFilesOfUnfinishedSavesLeaveTheProgramFolderAtStart) {
    TestCartella t;
    RisponditoreTest r;
    fileIni = "quarvo.ini";
    const std::string p = t.percorso();
    const std::string finito = std::to_string(processoFinito());
    const std::vector<std::string> orfani = {".Dati_cfg.qv2." + finito + ".3.tmp", ".forma.def." + finito + ".1.tmp",
                                             ".quarvo.ini." + finito + ".2.tmp"};
    const std::vector<std::string> restano = {".Dati_cfg.qv2.1.5.tmp", "note.tmp"};
    for (const auto& f : orfani) creaFile(p + f);
    for (const auto& f : restano) creaFile(p + f);
    FinestraConDispositivo w(400, 300);
    w.avvio();
    for (const auto& f : orfani) EXPECT_FALSE(fs::exists(p + f)) << f;
    for (const auto& f : restano) EXPECT_TRUE(fs::exists(p + f)) << f;
    w.chiusura();
}

// Regression: every save wrote a new file and renamed it over the old one, so
// a job or configuration the user had made private (0600) became 0644.
TEST(LavoroSuDisco, SavesKeepThePermissionsTheUserSet) {
    for (mode_t modo : {mode_t(0600), mode_t(0640), mode_t(0604)}) {
        SCOPED_TRACE(modo);
        TestCartella t;
        RisponditoreTest r;
        const std::string lavoro = salvaTrave(t);
        Quarvo2Base w;
        w.cartellaLavoro = t.file("lavori/Trave.lav/");
        w.fileLavoro = lavoro;
        w.nomeLavoro = "Trave";
        w.creaOggettiLavoro();
        w.inizializzaLavoro();
        ASSERT_EQ(w.caricaLavoro(), 1);
        w.fileConfig = t.file("Dati_cfg.qv2");
        ASSERT_TRUE(w.scriviConfig());
        FileIni ini("quarvo.ini");
        ASSERT_TRUE(ini.scriviIntero("DIMWIN", "Winstato", 2));
        const std::string dati = t.file("lavori/Trave.lav/dati.qv2");
        for (const std::string& f : {dati, w.fileConfig, ini.percorso()}) ::chmod(f.c_str(), modo);

        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_TRUE(w.scriviConfig());
        ASSERT_TRUE(ini.scriviIntero("DIMWIN", "Winstato", 0));
        EXPECT_EQ(permessi(dati), modo);
        EXPECT_EQ(permessi(w.fileConfig), modo);
        EXPECT_EQ(permessi(ini.percorso()), modo);
        EXPECT_EQ(ini.leggiIntero("DIMWIN", "Winstato", -1), 0);
    }
}

// Regression: a save cut short by a kill left its temporary file (626 KB of
// ".dati.qv2.<pid>.tmp") in the work folder for good.
TEST(LavoroSuDisco, TemporaryFilesOfUnfinishedSavesGoWhenTheJobIsOpenedOrSaved) {
    for (const bool apertura : {true, false}) {
        SCOPED_TRACE(apertura ? "open" : "save");
        TestCartella t;
        RisponditoreTest r;
        const std::string lavoro = salvaTrave(t);
        const std::string w = t.file("lavori/Trave.lav/");
        const std::string finito = std::to_string(processoFinito());
        const std::string mio = std::to_string(::getpid());
        const std::vector<std::string> orfani = {
            ".dati.qv2." + finito + ".3.tmp",  // a process killed while saving
            ".dati.qv2." + finito + ".tmp",    // the same without the counter
            ".risult.ris." + mio + ".9.tmp",   // this process: none of its saves is open now
            ".dati.vst.1.6.tmp",               // a running process, but two hours old
        };
        const std::vector<std::string> restano = {
            ".dati.qv2.1.5.tmp",  // a running process saving now
            "note.tmp", ".nascosto.tmp", "dati.qv2.123.tmp", ".dati.qv2.x.1.tmp",
        };
        for (const auto& f : orfani) creaFile(w + f);
        for (const auto& f : restano) creaFile(w + f);
        const auto dueOreFa = fs::file_time_type::clock::now() - std::chrono::hours(2);
        fs::last_write_time(w + ".dati.vst.1.6.tmp", dueOreFa);

        Quarvo2Base q;
        q.cartellaLavoro = w;
        q.fileLavoro = lavoro;
        q.nomeLavoro = "Trave";
        q.creaOggettiLavoro();
        if (apertura) {
            q.azzeraDati();
            ASSERT_EQ(q.caricaLavoro(), 1);
        } else {
            q.inizializzaLavoro();
            ASSERT_TRUE(q.salvaLavoro());
        }
        for (const auto& f : orfani) EXPECT_FALSE(fs::exists(w + f)) << f;
        for (const auto& f : restano) EXPECT_TRUE(fs::exists(w + f)) << f;
    }
}

// Regression: "save as" copied the temporary file of an unfinished save into
// the new job with everything else, and the copies lost their permissions.
TEST(LavoroSuDisco, SaveAsCopiesNoTemporaryFile) {
    TestCartella t;
    RisponditoreTest r;
    fileIni = "quarvo.ini";
    FinestraConDispositivo w(400, 300);
    w.avvio();  // the untitled job: save as copies its whole work folder
    ASSERT_TRUE(w.eSenzanome());
    const std::string vecchia = w.cartellaLavoro;
    // Another running process's save in progress: left where it is, never copied.
    creaFile(vecchia + ".dati.qv2.1.8.tmp");
    creaFile(vecchia + "Ris.rtf");
    // Files the user made private stay private in the copy.
    ::chmod((vecchia + "Ris.rtf").c_str(), 0600);
    ::chmod((vecchia + "dati.qv2").c_str(), 0600);
    fs::create_directories(t.file("lavori"));
    w.nomeSalvaCome = t.file("lavori/Copia.qvo");
    ASSERT_EQ(w.salvaConNome(1), 1);
    EXPECT_TRUE(fs::exists(t.file("lavori/Copia.lav/dati.qv2")));
    EXPECT_TRUE(fs::exists(t.file("lavori/Copia.lav/Ris.rtf")));
    EXPECT_EQ(permessi(t.file("lavori/Copia.lav/Ris.rtf")), 0600u);
    EXPECT_EQ(permessi(t.file("lavori/Copia.lav/dati.qv2")), 0600u);
    for (const auto& e : fs::directory_iterator(t.file("lavori/Copia.lav")))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    w.chiusura();
}

// Regression: two tests left an empty "dati.mtr" in the folder they ran in:
// before the start of work the Library folder was empty, so the materials
// archive was saved relative to the current folder.
TEST(LavoroSuDisco, MaterialsArchiveNeverGoesToTheCurrentFolder) {
    TestCartella t;
    RisponditoreTest r;
    fs::create_directories(t.file("corrente"));
    const fs::path prima = fs::current_path();
    fs::current_path(t.file("corrente"));
    {
        Quarvo2Base w;
        w.creaOggettiLavoro();
        fs::create_directories(t.file("j.lav"));
        w.fileLavoro = t.file("j.qvo");
        w.nomeLavoro = "j";
        w.cartellaLavoro = t.file("j.lav/");
        EXPECT_TRUE(w.salvaLavoro());
        EXPECT_EQ(w.percorsoArchivioMateriali(), t.file("Library/dati.mtr"));
        GestMateriali senzaProprietario(nullptr);
        EXPECT_EQ(senzaProprietario.percorsoArchivioLibreria(), t.file("Library/dati.mtr"));
        EXPECT_EQ(senzaProprietario.percorsoLibreriaDefault(), t.file("Library/LibDefault.mtr"));
    }
    // A program folder named relatively is taken from where it was named.
    const char* home = std::getenv("QUARVO_HOME");
    const std::string homePrima = home ? home : "";
    ::setenv("QUARVO_HOME", "relativa", 1);
    EXPECT_EQ(cartellaProgrammaPredefinita(), t.file("corrente/relativa/"));
    ::setenv("QUARVO_HOME", homePrima.c_str(), 1);
    fs::current_path(prima);
    EXPECT_FALSE(fs::exists(t.file("corrente/dati.mtr")));
    EXPECT_TRUE(fs::is_empty(t.file("corrente")));
}

// Regression: the ini reader and the copy of "save as" opened what stood at a
// path without looking: a named pipe held the program for ever. Each road
// runs in a child process stopped after two seconds, so a wait fails the test.
TEST(LavoroSuDisco, PipesAtTheIniOrTheCopyPathsAreRefusedAtOnce) {
    TestCartella t;
    RisponditoreTest r;
    ASSERT_EQ(::mkfifo(t.file("quarvo.ini").c_str(), 0600), 0);
    fileIni = t.file("quarvo.ini");
    EXPECT_EXIT(
        {
            ::alarm(2);
            FinestraConDispositivo w(400, 300);
            w.avvio();
            std::_Exit(w.eSenzanome() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::remove(t.file("quarvo.ini"));
    fileIni = "quarvo.ini";
    // Save as into a folder where a pipe stands at the name of a file of the job.
    EXPECT_EXIT(
        {
            ::alarm(2);
            FinestraConDispositivo w(400, 300);
            w.avvio();
            creaFile(w.cartellaLavoro + "Ris.rtf");
            fs::create_directories(t.file("lavori/Copia.lav"));
            if (::mkfifo(t.file("lavori/Copia.lav/Ris.rtf").c_str(), 0600) != 0) std::_Exit(2);
            w.nomeSalvaCome = t.file("lavori/Copia.qvo");
            const int salvato = w.salvaConNome(1);
            const bool datiCopiati = fs::exists(t.file("lavori/Copia.lav/dati.qv2"));
            std::_Exit(salvato == 1 && datiCopiati && fs::is_fifo(t.file("lavori/Copia.lav/Ris.rtf")) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
