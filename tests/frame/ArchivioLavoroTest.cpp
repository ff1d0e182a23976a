#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "foundations/Globali.h"
#include "frame/CommonQvoDrv.h"
#include "frame/Quarvo2Base.h"
#include "platform/ArchivioZip.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

using Byte = std::vector<unsigned char>;

// Every entry of a zip, read through libzip: name -> bytes.
std::map<std::string, Byte> vociZip(const std::string& percorso) {
    std::map<std::string, Byte> voci;
    int codice = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codice);
    EXPECT_NE(z, nullptr) << percorso;
    if (!z) return voci;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        Byte b(st.size);
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (st.size) {
            EXPECT_EQ(zip_fread(f, b.data(), st.size), static_cast<zip_int64_t>(st.size));
        }
        zip_fclose(f);
        voci[st.name] = b;
    }
    zip_close(z);
    return voci;
}

// Writes a zip of the given entries with libzip; a link entry gets the
// attributes of a symbolic link.
struct VoceOstile {
    std::string nome;
    std::string dati;
    bool link = false;
};
void scriviZipProva(const std::string& percorso, const std::vector<VoceOstile>& voci) {
    int codice = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    ASSERT_NE(z, nullptr);
    for (const VoceOstile& v : voci) {
        char* copia = static_cast<char*>(std::malloc(v.dati.size() + 1));
        std::memcpy(copia, v.dati.data(), v.dati.size());
        zip_source_t* s = zip_source_buffer(z, copia, v.dati.size(), 1);
        const zip_int64_t i = zip_file_add(z, v.nome.c_str(), s, ZIP_FL_OVERWRITE);
        ASSERT_GE(i, 0) << v.nome;
        if (v.link)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Every regular file of a folder tree: relative path -> bytes.
std::map<std::string, Byte> fileIn(const std::string& cartella) {
    std::map<std::string, Byte> m;
    if (!fs::exists(cartella)) return m;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        if (e.is_regular_file()) m[fs::relative(e.path(), cartella).string()] = leggiByteFile(e.path().string());
    return m;
}

struct FinestraProva : Quarvo2Base {
    std::string apri, salvaCome, cartella;
    std::vector<std::string> nomi;
    std::vector<int> notizie;
    int attese = 0, ripristini = 0;
    bool dialogoApri(const RichiestaFile&, std::string& s) override {
        s = apri;
        return !s.empty();
    }
    bool dialogoSalva(const RichiestaFile& r, std::string& s) override {
        richiesta = r;
        s = salvaCome;
        return !s.empty();
    }
    bool dialogoCartella(int, const std::string&, std::string& s) override {
        s = cartella;
        return !s.empty();
    }
    bool dialogoNome(std::string& nome) override {
        if (nomi.empty()) return false;
        nome = nomi.front();
        nomi.erase(nomi.begin());
        return true;
    }
    void puntatoreAttesa(bool a) override { a ? ++attese : ++ripristini; }
    void mostraNotizia(int chiave, int) override { notizie.push_back(chiave); }
    RichiestaFile richiesta;
};

struct ArchivioLavoro : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;

    void SetUp() override {
        preparaLavoroTrave(w, t.percorso());
        w.fileConfig = t.file("Dati_cfg.qv2");
        scriviByteFile(w.fileConfig, {'c', 'f', 'g', 0, 1, 2});
        w.numBackup = 10;
        r.rispostaPredefinita = Id::No;
        ASSERT_EQ(w.salva(), 1);
    }
    std::string backup(int n) const {
        char b[16];
        std::snprintf(b, sizeof b, "_%04d.zip", n);
        return w.cartellaLavoro + "Backup/" + w.nomeLavoro + b;
    }
    int numeroBackup() const {
        const Byte b = leggiByteFile(w.cartellaLavoro + "dati.nbk");
        std::int32_t n = -1;
        if (b.size() == 4) std::memcpy(&n, b.data(), 4);
        return n;
    }
    // What a backup or archive of the job must hold, read from the disk.
    std::map<std::string, Byte> contenutoAtteso() const {
        std::map<std::string, Byte> m;
        m[w.nomeLavoro + w.estLavoro] = leggiByteFile(w.fileLavoro);
        const std::string lav = fs::path(w.cartellaLavoro).parent_path().filename().string();
        for (const auto& e : fs::directory_iterator(w.cartellaLavoro))
            if (e.is_regular_file()) m[lav + "/" + e.path().filename().string()] = leggiByteFile(e.path().string());
        return m;
    }
};

// File > Save: the data, then the backup number 1 holding the job file and
// every file of the work folder byte for byte (never the Backup folder), and
// the notice of a save with its backup.
TEST_F(ArchivioLavoro, SaveCommandWritesTheNumberedBackup) {
    w.comandi->eseguiMenuFile(104);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.notizie, std::vector<int>{10297});
    EXPECT_EQ(numeroBackup(), 1);
    ASSERT_TRUE(fs::exists(backup(1)));
    const auto voci = vociZip(backup(1));
    EXPECT_EQ(voci, contenutoAtteso());
    EXPECT_TRUE(voci.count("Trave.qvo"));
    EXPECT_TRUE(voci.count("Trave.lav/dati.qv2"));
    EXPECT_TRUE(voci.count("Trave.lav/dati.nbk"));
    for (const auto& [nome, dati] : voci) EXPECT_EQ(nome.find("Backup"), std::string::npos) << nome;
    EXPECT_GE(w.attese, 1);
    EXPECT_EQ(w.attese, w.ripristini);
}

// With ten kept, after the twelfth save the backups 3 to 12 remain; stray
// older ones (0 to 2) are removed.
TEST_F(ArchivioLavoro, KeepsTheLastBackupsOnly) {
    fs::create_directories(w.cartellaLavoro + "Backup");
    scriviByteFile(backup(0), {'x'});
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(w.backupLavoro());
    EXPECT_EQ(numeroBackup(), 12);
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(fs::exists(backup(k)), k >= 3) << k;
    EXPECT_TRUE(r.boxes.empty());
}

// A backup that cannot be written is reported, the save's notice says no
// backup was made, and the previous backup is still there.
TEST_F(ArchivioLavoro, FailedBackupIsReportedAndKeepsThePreviousOne) {
    w.numBackup = 1;
    ASSERT_TRUE(w.backupLavoro());
    const Byte precedente = leggiByteFile(backup(1));
    // The place of the next zip is taken by a folder that is not empty.
    fs::create_directories(backup(2) + ".tmp/x");
    w.comandi->eseguiMenuFile(104);
    EXPECT_TRUE(r.mostrata(29780));
    EXPECT_EQ(w.notizie, std::vector<int>{29440});
    EXPECT_FALSE(fs::exists(backup(2)));
    EXPECT_EQ(leggiByteFile(backup(1)), precedente);
}

// A backup folder that cannot be made is reported too.
TEST_F(ArchivioLavoro, BackupFolderThatCannotBeMadeIsReported) {
    scriviByteFile(w.cartellaLavoro + "Backup", {'x'});
    EXPECT_FALSE(w.backupLavoro());
    EXPECT_TRUE(r.mostrata(29780));
}

// Utility > Archive then Utility > Open archive: the archive holds the job,
// its work folder and the configuration; opened into another folder under a
// new name (the old one is taken), every file lands in the new work folder
// byte for byte, an empty job file is made beside it and the job is opened.
TEST_F(ArchivioLavoro, ArchiveAndOpenRoundTrip) {
    const std::string zip = t.file("arch/Trave.zip");
    fs::create_directories(t.file("arch"));
    w.salvaCome = zip;
    w.comandi->eseguiMenuUtilita(551);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(w.richiesta.titolo, "Archivia lavoro");
    EXPECT_EQ(w.richiesta.nome, "Trave.zip");
    EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "Dati_cfg.qv2"), leggiByteFile(w.fileConfig));
    const auto atteso = contenutoAtteso();
    const auto voci = vociZip(zip);
    EXPECT_EQ(voci, atteso);
    EXPECT_TRUE(voci.count("Trave.lav/Dati_cfg.qv2"));

    const std::string d = t.file("dest/");
    fs::create_directories(d + "Trave.lav");  // taken: answer No, then the name U
    w.apri = zip;
    w.cartella = d;
    w.nomi = {"U"};
    r.risposte = {Id::No};
    w.comandi->eseguiMenuUtilita(552);
    for (const auto& b : r.boxes) EXPECT_EQ(b.chiave, 10431) << b.testo;
    std::map<std::string, Byte> attesoU;
    for (const auto& [nome, dati] : atteso) attesoU[fs::path(nome).filename().string()] = dati;
    EXPECT_EQ(fileIn(d + "U.lav"), attesoU);
    ASSERT_TRUE(fs::exists(d + "U.qvo"));
    EXPECT_EQ(fs::file_size(d + "U.qvo"), 0u);
    EXPECT_EQ(w.fileLavoro, d + "U.qvo");
    EXPECT_EQ(w.nomeLavoro, "U");
}

// Hostile archives: an entry climbing out with "..", an absolute one, a
// symbolic link. Each is refused with its name, nothing is written in the
// work folder nor outside it, and no job is opened.
TEST_F(ArchivioLavoro, HostileArchiveEntriesAreRefused) {
    struct Caso {
        VoceOstile voce;
        std::string fuori;  // where the entry would have written
    };
    const std::vector<Caso> casi = {
        {{"../x", "fuori"}, t.file("dest/x")},
        {{"a/../../y", "fuori"}, t.file("dest/y")},
        {{t.file("abs"), "fuori"}, t.file("abs")},
        {{"/etc/x", "fuori"}, "/etc/x"},
        {{"..\\z", "fuori"}, t.file("dest/z")},
        {{"Trave.lav/link", t.file("bersaglio"), true}, t.file("bersaglio")},
    };
    const std::string job = w.fileLavoro;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce.nome);
        const std::string zip = t.file("ostile.zip");
        scriviZipProva(zip, {{"Trave.qvo", ""}, {"Trave.lav/dati.qv2", "dati"}, c.voce});
        r.boxes.clear();
        w.apri = zip;
        w.cartella = t.file("dest/lavori/");
        fs::create_directories(w.cartella);
        w.comandi->eseguiMenuUtilita(552);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, 29783);
        EXPECT_NE(r.boxes[0].testo.find(c.voce.nome), std::string::npos);
        EXPECT_FALSE(fs::exists(w.cartella + "ostile.lav"));
        EXPECT_FALSE(fs::exists(w.cartella + "ostile.qvo"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.fuori))) << c.fuori;
        EXPECT_EQ(w.fileLavoro, job);
    }
}

// A truncated archive: reported, nothing extracted, the job in use stays.
TEST_F(ArchivioLavoro, TruncatedArchiveChangesNothing) {
    const std::string zip = t.file("Trave.zip");
    w.salvaCome = zip;
    ASSERT_TRUE(w.archiviaLavoro());
    Byte b = leggiByteFile(zip);
    b.resize(b.size() / 2);
    scriviByteFile(zip, b);
    w.apri = zip;
    w.cartella = t.file("dest/");
    fs::create_directories(w.cartella);
    const std::string job = w.fileLavoro;
    EXPECT_FALSE(w.apriArchivioLavoro());
    EXPECT_TRUE(r.mostrata(29782));
    EXPECT_TRUE(fileIn(w.cartella).empty());
    EXPECT_EQ(w.fileLavoro, job);
}

// An archive whose file data are damaged (its checksum no longer matches)
// is refused as a whole, even though its directory reads.
TEST_F(ArchivioLavoro, DamagedEntryChangesNothing) {
    const std::string zip = t.file("c.zip");
    scriviZipProva(zip, {{"a.txt", "primo file"}, {"c.lav/b.txt", std::string(200, 'b')}});
    Byte b = leggiByteFile(zip);
    // The second entry's data follow its local header (the first copy of its
    // name in the file), the name and the extra field, whose length is the
    // 16-bit word just before the name: a good first entry must not be
    // written either.
    const std::string nome = "c.lav/b.txt";
    const auto p = std::search(b.begin(), b.end(), nome.begin(), nome.end());
    ASSERT_NE(p, b.end());
    const long extra = *(p - 2) | (*(p - 1) << 8);
    *(p + static_cast<long>(nome.size()) + extra + 1) ^= 0xFF;
    scriviByteFile(zip, b);
    fs::create_directories(t.file("dest"));
    std::string motivo;
    EXPECT_FALSE(estraiZipPiatto(zip, t.file("dest/"), motivo));
    EXPECT_FALSE(motivo.empty());
    EXPECT_TRUE(fileIn(t.file("dest/")).empty());
}

TEST(NomeVoceZip, DangerousNames) {
    const std::vector<std::pair<std::string, bool>> casi = {
        {"a.txt", false},     {"T.lav/dati.qv2", false}, {"T.lav\\dati.qv2", false}, {"..a", false},
        {"a..", false},       {"../a", true},            {"a/../b", true},           {"..", true},
        {"/etc/x", true},     {"\\x", true},             {"C:x", true},              {"a\\..\\b", true},
    };
    for (const auto& [nome, pericoloso] : casi) EXPECT_EQ(nomeVoceZipPericoloso(nome), pericoloso) << nome;
}

}  // namespace
