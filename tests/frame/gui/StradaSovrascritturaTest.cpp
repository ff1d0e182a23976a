// A save never replaces another job without asking: whatever name the Save
// dialog is given, the job it finally writes ("Trave " is "Trave", "Ponte
// v1.5" is "Ponte v1.5.qvo") is asked about when its file or its work
// folder is on disk and it is not the job in use. No leaves that job's files
// as they were, byte for byte, and asks for a name again; Yes replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundations/Dialoghi.h"
#include "frame/FileLavoro.h"
#include "tests/frame/gui/SalvaConNome.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

using Byte = std::vector<unsigned char>;

// Every regular file below a folder: relative path -> bytes.
std::map<std::string, Byte> fileIn(const std::string& cartella) {
    std::map<std::string, Byte> m;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        if (e.is_regular_file()) m[fs::relative(e.path(), cartella).string()] = leggiByteFile(e.path().string());
    return m;
}

bool contiene(const Byte& b, const std::string& testo) {
    return std::search(b.begin(), b.end(), testo.begin(), testo.end()) != b.end();
}

const char* const kAutore = "Autore Originale";

// A job of an engineer saved under a name typed in the real Save dialog in
// "Telai/", with its author; then a new job (Ctrl+N) with another load, not
// yet saved.
struct LavoroEsistenteENuovo {
    explicit LavoroEsistenteENuovo(const char* primo) {
        fs::create_directories(cartella);
        w.avvia();
        w.premi("ToolButtonNew");
        datiLavoroNuovo(w);
        w.autore = kAutore;
        salvaCome(w, "MnFileSave", cartella, QString::fromUtf8(primo));
        w.premi("ToolButtonNew");
        datiLavoroNuovo(w);
        w.sollSlu->n[0] = 35000.0;
        w.segnaModificato();
        r.boxes.clear();
    }
    TestCartella t;
    RisponditoreTest r;
    const std::string cartella = t.file("Telai/");
    FinestraSalvaVera w;
};

struct Caso {
    const char* esistente;  // typed for the first job
    const char* digitato;   // typed for the new one
    const char* lavoro;     // the job both names write
};

const Caso kCasi[] = {
    {"Trave", "Trave", "Trave.qvo"},
    {"Trave", "Trave ", "Trave.qvo"},
    {"Trave", "Trave .qvo ", "Trave.qvo"},
    {"Trave", "Trave\t", "Trave.qvo"},
    {"Trave", "Trave\xC2\xA0", "Trave.qvo"},
    {"Trave", " Trave.QVO", "Trave.QVO"},
    {"Ponte v1.5.qvo", "Ponte v1.5", "Ponte v1.5.qvo"},
};

// Ctrl+S on the new job with a name that writes the existing job: the
// question names that job, No is its default; No leaves every file of the
// job as it was (the author kept) and brings the dialog back, where Cancel
// leaves the new job unsaved.
TEST(StradaSovrascrittura, NoLeavesTheExistingJobAsItWas) {
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.digitato);
        LavoroEsistenteENuovo p(c.esistente);
        RisponditoreTest& r = p.r;
        FinestraSalvaVera& w = p.w;
        const std::string& cartella = p.cartella;
        const std::string lavoro = cartella + c.lavoro;
        const std::string dau = cartellaLavoroDi(lavoro) + "dati.dau";
        ASSERT_TRUE(contiene(leggiByteFile(dau), kAutore));
        const auto prima = fileIn(cartella);
        const std::string senzanome = w.fileLavoro;

        r.risposte = {Id::No};
        EXPECT_EQ(salvaConNomi(w, "MnFileSave", cartella, {QString::fromUtf8(c.digitato)}), 2u);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, 32400);
        EXPECT_EQ(r.boxes[0].testo, "Il lavoro " + lavoro +
                                        " esiste gi\xE0. Sostituirlo con il lavoro in uso? I suoi dati andranno "
                                        "persi. Premere No per scegliere un altro nome.");
        EXPECT_EQ(r.boxes[0].flags & Mb::DefButtonMask, Mb::DefButton2);
        EXPECT_EQ(fileIn(cartella), prima);
        EXPECT_EQ(w.fileLavoro, senzanome);
        EXPECT_TRUE(w.modificato);
    }
}

// Yes replaces the job: its data are the new job's, its author the new
// job's (none), and the job in use is that job. Saving it again under its
// own name asks nothing.
TEST(StradaSovrascrittura, YesReplacesTheJob) {
    // The name as typed and the name written differ (the blank, the extension).
    for (const Caso& c : {kCasi[1], kCasi[6]}) {
        SCOPED_TRACE(c.digitato);
        LavoroEsistenteENuovo p(c.esistente);
        RisponditoreTest& r = p.r;
        FinestraSalvaVera& w = p.w;
        const std::string& cartella = p.cartella;
        const std::string lavoro = cartella + c.lavoro;
        const std::string dati = cartellaLavoroDi(lavoro) + "dati.qv2";
        const Byte primaDati = leggiByteFile(dati);

        r.risposte = {Id::Yes};
        EXPECT_EQ(salvaConNomi(w, "MnFileSave", cartella, {QString::fromUtf8(c.digitato)}), 1u);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, 32400);
        EXPECT_EQ(w.fileLavoro, lavoro);
        EXPECT_NE(leggiByteFile(dati), primaDati);
        EXPECT_FALSE(contiene(leggiByteFile(cartellaLavoroDi(lavoro) + "dati.dau"), kAutore));

        // Read back through the real open: the new job's load.
        w.chiudiLavoro();
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.sollSlu->n[0], 35000.0);

        r.boxes.clear();
        w.segnaModificato();
        salvaCome(w, "MnFileSaveAs", cartella, QString::fromUtf8(c.digitato));
        EXPECT_TRUE(r.boxes.empty());
        EXPECT_EQ(w.fileLavoro, lavoro);
    }
}

// A work folder left without its job file is a job too: Save As onto its
// name asks, and No keeps what the folder holds.
TEST(StradaSovrascrittura, AWorkFolderAloneIsAskedAbout) {
    TestCartella t;
    RisponditoreTest r;
    const std::string cartella = t.file("Telai/");
    fs::create_directories(cartella + "Pilastro.lav");
    scriviByteFile(cartella + "Pilastro.lav/dati.qv2", {'v', 'e', 'c', 'c', 'h', 'i'});
    FinestraSalvaVera w;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    salvaCome(w, "MnFileSave", cartella, QStringLiteral("Trave"));
    r.boxes.clear();
    r.risposte = {Id::No};
    EXPECT_EQ(salvaConNomi(w, "MnFileSaveAs", cartella, {QStringLiteral("Pilastro ")}), 2u);
    EXPECT_TRUE(r.mostrata(32400));
    EXPECT_EQ(leggiByteFile(cartella + "Pilastro.lav/dati.qv2"), (Byte{'v', 'e', 'c', 'c', 'h', 'i'}));
    EXPECT_FALSE(fs::exists(cartella + "Pilastro.qvo"));
    EXPECT_EQ(w.fileLavoro, cartella + "Trave.qvo");
}

}  // namespace
