#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <filesystem>
#include <map>

#include "foundations/Globali.h"
#include "foundations/FileBinario.h"
#include "drawings/EsecSez.h"
#include "frame/Calcoli.h"
#include "frame/CommonQvoDrv.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "platform/ArchivioZip.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Files above the given size cannot be written while it lives (the disk is
// full for them); the limit and the signal's handling are put back after.
struct DiscoPieno {
    explicit DiscoPieno(rlim_t massimo) : segnale(std::signal(SIGXFSZ, SIG_IGN)) {
        if (::getrlimit(RLIMIT_FSIZE, &vecchio) != 0) return;
        struct rlimit limite = vecchio;
        limite.rlim_cur = massimo;
        impostato = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~DiscoPieno() {
        if (impostato) ::setrlimit(RLIMIT_FSIZE, &vecchio);
        std::signal(SIGXFSZ, segnale);
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

    struct rlimit vecchio {};
    void (*segnale)(int);
    bool impostato = false;
};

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
    unsigned modo = 0;         // Unix mode to store (0: none)
};
void scriviZipProva(const std::string& percorso, const std::vector<VoceOstile>& voci) {
    int codice = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    ASSERT_NE(z, nullptr);
    for (const VoceOstile& v : voci) {
        // libzip frees the buffer it is given only when it holds data: an
        // empty entry is given none.
        char* copia = v.dati.empty() ? nullptr : static_cast<char*>(std::malloc(v.dati.size()));
        if (copia) std::memcpy(copia, v.dati.data(), v.dati.size());
        zip_source_t* s = zip_source_buffer(z, copia, v.dati.size(), copia != nullptr);
        const zip_int64_t i = zip_file_add(z, v.nome.c_str(), s, ZIP_FL_OVERWRITE);
        ASSERT_GE(i, 0) << v.nome;
        if (v.modo)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(v.modo) << 16);
        if (v.link)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Makes a stored entry of a zip declare another uncompressed size, in its
// local header (size at 22, name length at 26, name at 30) and in the central
// directory (size at 24, name length at 28, name at 46), so the two agree.
void dichiaraDimensione(Byte& b, const std::string& nome, std::uint32_t dimensione) {
    int trovati = 0;
    for (std::size_t i = 0; i + 46 <= b.size(); ++i) {
        const bool locale = b[i] == 'P' && b[i + 1] == 'K' && b[i + 2] == 3 && b[i + 3] == 4;
        const bool centrale = b[i] == 'P' && b[i + 1] == 'K' && b[i + 2] == 1 && b[i + 3] == 2;
        if (!locale && !centrale) continue;
        const std::size_t lung = b[i + (locale ? 26 : 28)] | (b[i + (locale ? 27 : 29)] << 8);
        const std::size_t inizio = i + (locale ? 30 : 46);
        if (inizio + lung > b.size() || std::string(b.begin() + inizio, b.begin() + inizio + lung) != nome) continue;
        std::memcpy(b.data() + i + (locale ? 22 : 24), &dimensione, 4);
        ++trovati;
    }
    ASSERT_EQ(trovati, 2) << nome;
}

// A zip of compressed entries, then the declared sizes of some of them
// changed (their compressed data stay as they are).
void scriviZipDichiarato(const std::string& zip, const std::vector<VoceOstile>& voci,
                         const std::map<std::string, std::uint32_t>& dichiarate) {
    scriviZipProva(zip, voci);
    Byte b = leggiByteFile(zip);
    for (const auto& [nome, dimensione] : dichiarate) dichiaraDimensione(b, nome, dimensione);
    scriviByteFile(zip, b);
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
    RisponditoreTest* risponditore = nullptr;
    std::vector<std::size_t> boxPrimaDellApri;  // boxes shown when each open dialog came
    std::string apri, salvaCome, cartella;
    bool salvaUnaVolta = false;
    std::vector<std::string> nomi;
    std::vector<int> notizie;
    int attese = 0, ripristini = 0;
    bool dialogoApri(const RichiestaFile&, std::string& s) override {
        if (risponditore) boxPrimaDellApri.push_back(risponditore->boxes.size());
        s = apri;
        return !s.empty();
    }
    bool dialogoSalva(const RichiestaFile& r, std::string& s) override {
        richiesta = r;
        s = salvaCome;
        // The Save dialog answered once only, as a user who then cancels.
        if (salvaUnaVolta) salvaCome.clear();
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
        w.risponditore = &r;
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
// A file in its place is named with the reason; before, the box said only
// "Backup non eseguito: .../Backup/".
TEST_F(ArchivioLavoro, BackupFolderThatCannotBeMadeIsReported) {
    scriviByteFile(w.cartellaLavoro + "Backup", {'x'});
    EXPECT_FALSE(w.backupLavoro());
    ASSERT_TRUE(r.mostrata(29780));
    EXPECT_NE(r.boxes.back().testo.find(w.cartellaLavoro + "Backup/ non \xE8 una cartella: un file"),
              std::string::npos)
        << r.boxes.back().testo;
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

// An archive opened where a job of its name lies, as its job file alone or
// as its work folder alone, asks before replacing it; so does a name typed
// that writes such a job ("U " is "U"). Answered No each time, the other
// jobs' files stay as they were and the archive becomes the job named last.
TEST_F(ArchivioLavoro, OpenArchiveAsksAboutEveryJobItWouldReplace) {
    const std::string zip = t.file("arch/Trave.zip");
    fs::create_directories(t.file("arch"));
    w.salvaCome = zip;
    ASSERT_TRUE(w.archiviaLavoro());
    const std::string d = t.file("dest/");
    fs::create_directories(d + "U.lav");
    scriviByteFile(d + "Trave.qvo", {'x'});
    scriviByteFile(d + "U.lav/dati.qv2", {'u'});
    w.apri = zip;
    w.cartella = d;
    w.nomi = {"U ", "V.qvo"};
    r.boxes.clear();
    r.risposte = {Id::No, Id::No};
    EXPECT_TRUE(w.apriArchivioLavoro());
    ASSERT_EQ(r.boxes.size(), 2u);
    for (const auto& b : r.boxes) EXPECT_EQ(b.chiave, 10431) << b.testo;
    EXPECT_EQ(leggiByteFile(d + "Trave.qvo"), Byte{'x'});
    EXPECT_FALSE(fs::exists(d + "Trave.lav"));
    EXPECT_EQ(fileIn(d + "U.lav"), (std::map<std::string, Byte>{{"dati.qv2", Byte{'u'}}}));
    EXPECT_FALSE(fs::exists(d + "U.qvo"));
    EXPECT_FALSE(fs::exists(d + "U .lav"));
    EXPECT_EQ(w.fileLavoro, d + "V.qvo");
    EXPECT_TRUE(fs::exists(d + "V.lav/dati.qv2"));
}

// Hostile archives: an entry climbing out with "..", an absolute one, a
// symbolic link. Each is refused with its name and what it is (a path the
// program does not take, a link), nothing is written in the work folder nor
// outside it, and no job is opened.
TEST_F(ArchivioLavoro, HostileArchiveEntriesAreRefused) {
    constexpr int kPercorsoNonAmmesso = 29783, kCollegamento = 32442;
    struct Caso {
        VoceOstile voce;
        std::string fuori;  // where the entry would have written
        int chiave;
        const char* detto;  // what the box says the entry is
    };
    const std::vector<Caso> casi = {
        {{"../x", "fuori"}, t.file("dest/x"), kPercorsoNonAmmesso, "percorso non ammesso"},
        {{"a/../../y", "fuori"}, t.file("dest/y"), kPercorsoNonAmmesso, "percorso non ammesso"},
        {{t.file("abs"), "fuori"}, t.file("abs"), kPercorsoNonAmmesso, "percorso non ammesso"},
        {{"/etc/x", "fuori"}, "/etc/x", kPercorsoNonAmmesso, "percorso non ammesso"},
        {{"..\\z", "fuori"}, t.file("dest/z"), kPercorsoNonAmmesso, "percorso non ammesso"},
        {{"Trave.lav/link", t.file("bersaglio"), true}, t.file("bersaglio"), kCollegamento,
         "un collegamento simbolico"},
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
        EXPECT_EQ(r.boxes[0].chiave, c.chiave);
        EXPECT_NE(r.boxes[0].testo.find(c.voce.nome), std::string::npos);
        EXPECT_NE(r.boxes[0].testo.find(c.detto), std::string::npos) << r.boxes[0].testo;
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
    EstrazioneZip e;
    EXPECT_FALSE(estraiZipPiatto(zip, t.file("dest/"), e));
    EXPECT_FALSE(e.motivo.empty());
    EXPECT_TRUE(fileIn(t.file("dest/")).empty());
}

// Opening an archive asks about the job in use before anything else: Cancel
// ends it there; Yes saves the unsaved change before the archive is read.
TEST_F(ArchivioLavoro, OpeningAnArchiveAsksAboutTheJobInUseFirst) {
    const std::string zip = t.file("Trave.zip");
    w.salvaCome = zip;
    ASSERT_TRUE(w.archiviaLavoro());
    w.apri = zip;
    w.cartella = t.file("dest/");
    fs::create_directories(w.cartella);
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 4321.0;
    w.segnaModificato();
    r.boxes.clear();
    r.risposte = {Id::Cancel};
    EXPECT_FALSE(w.apriArchivioLavoro());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 10396);
    EXPECT_TRUE(w.boxPrimaDellApri.empty()) << "the archive was chosen before the question";
    EXPECT_TRUE(fileIn(w.cartella).empty());
    EXPECT_TRUE(w.controllaModificato());

    const std::string job = w.fileLavoro;
    r.boxes.clear();
    r.risposte = {Id::Yes};
    EXPECT_TRUE(w.apriArchivioLavoro());
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_EQ(r.boxes[0].chiave, 10396);
    ASSERT_EQ(w.boxPrimaDellApri.size(), 1u);
    EXPECT_EQ(w.boxPrimaDellApri[0], 1u);
    // The change was saved in the data file of the job it belongs to.
    const Byte dati = leggiByteFile(t.file("Trave.lav/dati.qv2"));
    const double valore = 4321.0;
    const auto* v = reinterpret_cast<const unsigned char*>(&valore);
    EXPECT_NE(std::search(dati.begin(), dati.end(), v, v + sizeof valore), dati.end());
    EXPECT_NE(job, w.fileLavoro);
    EXPECT_EQ(w.fileLavoro, w.cartella + "Trave.qvo");
}

// Archives beyond what a job can be are refused before anything is written,
// each with a message that names the limit: more entries than a job has, an
// entry declaring 3 GB, entries declaring together more than 1 GiB, and an
// entry whose data do not hold its declared size.
TEST_F(ArchivioLavoro, ArchivesBeyondTheLimitsAreRefusedWhole) {
    struct Caso {
        const char* nome;
        std::function<void(const std::string&)> crea;
        int chiave;
        const char* nelTesto;
    };
    const Caso casi[] = {
        {"4097 entries",
         [](const std::string& zip) {
             std::vector<VoceOstile> voci;
             for (int i = 0; i < 4097; ++i) voci.push_back({"v.lav/f" + std::to_string(i), ""});
             scriviZipProva(zip, voci);
         },
         30547, "4097"},
        {"an entry declaring 3 GB",
         [](const std::string& zip) {
             scriviZipDichiarato(zip, {{"v.qvo", ""}, {"v.lav/dati.qv2", "dati"}}, {{"v.lav/dati.qv2", 3000000000u}});
         },
         30548, "3000000000"},
        {"five entries declaring 250 MB each",
         [](const std::string& zip) {
             std::vector<VoceOstile> voci;
             std::map<std::string, std::uint32_t> dichiarate;
             for (int i = 0; i < 5; ++i) {
                 voci.push_back({"v.lav/f" + std::to_string(i), "x"});
                 dichiarate[voci.back().nome] = 250000000u;
             }
             scriviZipDichiarato(zip, voci, dichiarate);
         },
         30549, "1073741824"},
        {"an entry shorter than it declares",
         [](const std::string& zip) {
             scriviZipDichiarato(zip, {{"v.lav/a", "primo"}, {"v.lav/dati.qv2", "dati"}}, {{"v.lav/dati.qv2", 9}});
         },
         30550, "v.lav/dati.qv2"},
        {"an entry longer than it declares",
         [](const std::string& zip) {
             scriviZipDichiarato(zip, {{"v.lav/a", "primo"}, {"v.lav/dati.qv2", "dati"}}, {{"v.lav/dati.qv2", 2}});
         },
         30550, "v.lav/dati.qv2"},
    };
    const std::string job = w.fileLavoro;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string zip = t.file("v.zip");
        c.crea(zip);
        r.boxes.clear();
        w.apri = zip;
        w.cartella = t.file("dest/");
        fs::create_directories(w.cartella);
        const auto inizio = std::chrono::steady_clock::now();
        EXPECT_FALSE(w.apriArchivioLavoro());
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, c.chiave) << r.boxes[0].testo;
        EXPECT_NE(r.boxes[0].testo.find(c.nelTesto), std::string::npos) << r.boxes[0].testo;
        EXPECT_NE(r.boxes[0].testo.find("Nessun file "), std::string::npos) << r.boxes[0].testo;
        EXPECT_TRUE(fs::is_empty(w.cartella)) << "something was written";
        EXPECT_EQ(w.fileLavoro, job);
    }
}

// Regression: a write that failed midway (a full disk) left the job's data
// file replaced and a truncated file, under a message saying no file was
// extracted. Opened over the job in use, an archive whose second file cannot
// be written leaves every file of the job as it was, and no temporary folder.
TEST_F(ArchivioLavoro, AFailedExtractionChangesNothingOfTheJobInUse) {
    const std::string zip = t.file("Trave.zip");
    const Byte dati = leggiByteFile(w.cartellaLavoro + "dati.qv2");
    scriviZipProva(zip, {{"Trave.qvo", ""},
                         {"Trave.lav/dati.qv2", std::string(dati.begin(), dati.end())},
                         {"Trave.lav/grande.rtf", std::string(300000, 'r')}});
    const auto prima = fileIn(t.percorso());
    w.apri = zip;
    w.cartella = t.percorso();
    r.boxes.clear();
    r.risposte = {Id::Yes};  // overwrite the job's data
    const std::string job = w.fileLavoro;
    // Files above 100 kB cannot be written: the disk is full for the large one.
    bool aperto = true;
    {
        const DiscoPieno pieno(100000);
        ASSERT_TRUE(pieno.impostato);
        aperto = w.apriArchivioLavoro();
    }
    EXPECT_FALSE(aperto);
    ASSERT_TRUE(r.mostrata(29782));
    EXPECT_EQ(fileIn(t.percorso()), prima);
    for (const auto& e : fs::directory_iterator(t.percorso()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    EXPECT_EQ(w.fileLavoro, job);

    // With room on the disk the same archive replaces the files it holds; the
    // job's other files and its backups stay, and nothing temporary is left.
    ASSERT_TRUE(w.backupLavoro());
    r.boxes.clear();
    r.risposte = {Id::Yes};
    EXPECT_TRUE(w.apriArchivioLavoro());
    const auto dopo = fileIn(t.percorso());
    EXPECT_EQ(dopo.at("Trave.lav/dati.qv2"), dati);
    EXPECT_EQ(dopo.at("Trave.lav/grande.rtf").size(), 300000u);
    EXPECT_EQ(dopo.at("Trave.lav/dati.dau"), prima.at("Trave.lav/dati.dau"));
    EXPECT_TRUE(dopo.count("Trave.lav/Backup/Trave_0001.zip"));
    for (const auto& e : fs::directory_iterator(t.percorso()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

// Regression: backups were 0644 for a job whose files are 0600. A backup and
// an archive get the permissions of the job's data file; extraction keeps
// read, write and execute bits but never the set-user, set-group or sticky ones.
TEST_F(ArchivioLavoro, ZipsKeepTheJobPrivateAndExtractionDropsSpecialBits) {
    for (const unsigned modo : {0600u, 0640u}) {
        SCOPED_TRACE(modo);
        ::chmod((w.cartellaLavoro + "dati.qv2").c_str(), modo);
        ASSERT_TRUE(w.backupLavoro());
        struct stat st {};
        ASSERT_EQ(::stat(backup(numeroBackup()).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, modo);
        w.salvaCome = t.file("arch.zip");
        ASSERT_TRUE(w.archiviaLavoro());
        ASSERT_EQ(::stat(w.salvaCome.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, modo);
    }
    const std::string zip = t.file("speciali.zip");
    scriviZipProva(zip, {{"s.lav/prog", "#!", false, S_IFREG | 04755},
                         {"s.lav/gruppo", "g", false, S_IFREG | 02750},
                         {"s.lav/appiccicoso", "a", false, S_IFREG | 01640}});
    EstrazioneZip e;
    ASSERT_TRUE(estraiZipPiatto(zip, t.file("s.lav/"), e)) << e.motivo;
    const std::map<std::string, unsigned> attesi = {{"prog", 0755}, {"gruppo", 0750}, {"appiccicoso", 0640}};
    for (const auto& [nome, atteso] : attesi) {
        struct stat st {};
        ASSERT_EQ(::stat(t.file("s.lav/" + nome).c_str(), &st), 0) << nome;
        EXPECT_EQ(st.st_mode & 07777, atteso) << nome;
    }
}

// The files of a job received from someone else may be symbolic links to
// files outside it. Opened, calculated, saved and backed up through the
// commands, the job reads nothing through a link and writes nothing through
// one: every file it writes replaces the link, and the files linked to keep
// their bytes.
TEST_F(ArchivioLavoro, LinksInTheJobAreNeverFollowed) {
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 8000.0;
    metodoCalcolo = 1;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    w.comandi->eseguiMenuFile(104);
    ASSERT_TRUE(fs::exists(backup(1)));
    // Every file the job has now, and the job file, become links to files
    // outside it whose bytes would show wherever they were read.
    const std::string esca(3000, 'S');
    const std::string fuori = t.file("fuori/");
    fs::create_directories(fuori);
    std::vector<std::string> collegati;
    for (const auto& e : fs::directory_iterator(w.cartellaLavoro))
        if (e.is_regular_file() && e.path().filename() != "dati.qv2") collegati.push_back(e.path().string());
    collegati.push_back(w.fileLavoro);
    ASSERT_GE(collegati.size(), 6u);
    std::map<std::string, Byte> bersagli;
    for (const std::string& f : collegati) {
        const std::string b = fuori + fs::path(f).filename().string();
        scriviByteFile(b, Byte(esca.begin(), esca.end()));
        bersagli[b] = leggiByteFile(b);
        fs::remove(f);
        fs::create_symlink(b, f);
    }
    r.boxes.clear();
    const std::string job = w.fileLavoro;
    w.apriLavoro(&job);
    EXPECT_EQ(w.autore.find("SSS"), std::string::npos) << "the record was read through a link";
    ASSERT_EQ(eseguiCalcolo(w), 1);
    w.segnaModificato();
    w.comandi->eseguiMenuFile(104);
    ASSERT_TRUE(w.backupLavoro());
    for (const auto& [b, dati] : bersagli) EXPECT_EQ(leggiByteFile(b), dati) << b << " was written through a link";
    // What the program wrote is its own file now; nothing it wrote or
    // zipped holds the linked bytes.
    for (const std::string f : {"dati.dau", "dati.nbk", "risult.ris"}) {
        EXPECT_FALSE(fs::is_symlink(w.cartellaLavoro + f)) << f;
        const Byte b = leggiByteFile(w.cartellaLavoro + f);
        EXPECT_EQ(std::string(b.begin(), b.end()).find("SSSS"), std::string::npos) << f;
    }
    EXPECT_FALSE(fs::is_symlink(w.fileLavoro));
    for (const auto& [nome, dati] : vociZip(backup(numeroBackup())))
        EXPECT_EQ(std::string(dati.begin(), dati.end()).find("SSSS"), std::string::npos) << nome;
}

// A data file that is a link is no job: the open refuses it as a file that
// is not regular, and the file linked to is neither read into the job nor
// changed.
TEST_F(ArchivioLavoro, ADataFileThatIsALinkIsRefused) {
    const std::string altrove = t.file("altrove.qv2");
    fs::copy_file(w.cartellaLavoro + "dati.qv2", altrove);
    const Byte prima = leggiByteFile(altrove);
    fs::create_directories(t.file("L.lav"));
    fs::create_symlink(altrove, t.file("L.lav/dati.qv2"));
    scriviByteFile(t.file("L.qvo"), {});
    const std::string job = w.fileLavoro;
    const std::string l = t.file("L.qvo");
    r.boxes.clear();
    w.apriLavoro(&l);
    EXPECT_TRUE(r.mostrata(kChiaveFileNonRegolare));
    EXPECT_EQ(w.fileLavoro, job);
    EXPECT_EQ(leggiByteFile(altrove), prima);
}

// A Backup folder that is a link to a folder elsewhere: no backup is written
// there and none of its files is deleted; the failure names the link.
TEST_F(ArchivioLavoro, ABackupFolderThatIsALinkIsNotUsed) {
    const std::string altrove = t.file("altrove/");
    fs::create_directories(altrove);
    w.numBackup = 1;
    for (int k = 0; k < 3; ++k) scriviByteFile(altrove + "Trave_000" + std::to_string(k) + ".zip", {'z'});
    const auto prima = fileIn(altrove);
    fs::remove_all(w.cartellaLavoro + "Backup");
    fs::create_directory_symlink(altrove, w.cartellaLavoro + "Backup");
    r.boxes.clear();
    EXPECT_FALSE(w.backupLavoro());
    ASSERT_TRUE(r.mostrata(29780));
    EXPECT_NE(r.boxes.back().testo.find("collegamento"), std::string::npos) << r.boxes.back().testo;
    EXPECT_EQ(fileIn(altrove), prima);
}

// Regression: a job whose work folder was a link to a folder elsewhere opened
// as any other, and its calculation, save and backup wrote through the link.
// Opened through the open command, it is refused with a box naming the
// folder; the job in use stays, and its calculation and save leave the
// folder linked to as it was.
TEST_F(ArchivioLavoro, AWorkFolderThatIsALinkIsNeverOpened) {
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 8000.0;
    metodoCalcolo = 1;
    w.segnaModificato();
    w.comandi->eseguiMenuFile(104);
    // A whole job outside, with a file of its own, and a job beside Trave
    // whose work folder is a link to it.
    const std::string fuori = t.file("fuori/Altrove");
    fs::create_directories(fuori);
    fs::copy(w.cartellaLavoro, fuori, fs::copy_options::recursive);
    scriviByteFile(fuori + "/proprio.txt", {'o', 'k'});
    fs::create_directory_symlink(fuori, t.file("Collegato.lav"));
    scriviByteFile(t.file("Collegato.qvo"), {});
    const auto prima = fileIn(t.file("fuori/"));
    const std::string job = w.fileLavoro;
    const Byte dati = leggiByteFile(w.cartellaLavoro + "dati.qv2");
    r.boxes.clear();

    const std::string collegato = t.file("Collegato.qvo");
    w.apriLavoro(&collegato);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 30644);
    EXPECT_EQ(r.boxes[0].testo,
              "La cartella di lavoro " + t.file("Collegato.lav/") +
                  " \xe8 un collegamento simbolico: porta fuori dal lavoro, e il programma non legge n\xe9 scrive "
                  "nulla attraverso un collegamento. Il lavoro non \xe8 stato aperto.");
    EXPECT_EQ(w.fileLavoro, job);
    EXPECT_EQ(w.sollSlu->numComb, 1);
    EXPECT_EQ(w.sollSlu->mx[0], 8000.0);
    EXPECT_EQ(w.cartellaLavoro, t.file("Trave.lav/"));

    r.boxes.clear();
    ASSERT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(30645));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
    w.segnaModificato();
    w.comandi->eseguiMenuFile(104);
    EXPECT_EQ(leggiByteFile(w.cartellaLavoro + "dati.qv2"), dati);
    EXPECT_EQ(fileIn(t.file("fuori/")), prima);
}

// Every other way into a work folder that is a link: saving as a job whose
// folder is one, extracting an archive into one, starting with a last job
// whose folder is one, and the save, calculation, backup and drawing of the
// job in use once its folder became one. Each refuses with a message naming
// the folder, and nothing outside changes.
TEST_F(ArchivioLavoro, NothingGoesThroughAWorkFolderThatIsALink) {
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 8000.0;
    metodoCalcolo = 1;
    ASSERT_TRUE(w.salvaLavoro());
    fs::create_directories(t.file("arch"));
    w.salvaCome = t.file("arch/Collegato.zip");
    ASSERT_TRUE(w.archiviaLavoro());
    const std::string trave = w.fileLavoro;
    const std::string fuori = t.file("fuori/Altrove");
    const std::string collegato = t.file("Collegato.qvo");
    const std::string lav = t.file("Collegato.lav");
    struct Caso {
        const char* nome;
        bool inUso;  // the job in use is Collegato, opened while its folder was real
        int chiave;
        std::function<void()> esegui;
    };
    const Caso casi[] = {
        {"save as", false, 30645,
         [&] {
             w.salvaCome = collegato;
             w.salvaUnaVolta = true;
             EXPECT_EQ(w.salvaConNome(0), 0);
             w.salvaUnaVolta = false;
             EXPECT_EQ(w.fileLavoro, trave);
         }},
        {"archive", false, 29782,
         [&] {
             w.apri = t.file("arch/Collegato.zip");
             w.cartella = t.percorso();
             r.risposte = {Id::Yes};  // overwrite the job
             EXPECT_FALSE(w.apriArchivioLavoro());
             EXPECT_EQ(w.fileLavoro, trave);
         }},
        {"start", false, 30644,
         [&] {
             FinestraProva g;
             g.creaOggettiLavoro();
             g.scriviUltimoLavoro(collegato);
             g.avvio();
             EXPECT_NE(g.fileLavoro, collegato);
             g.chiusura();
         }},
        {"save of the job in use", true, 30645, [&] { EXPECT_EQ(w.salva(), 0); }},
        {"calculation of the job in use", true, 30645, [&] { eseguiCalcolo(w); }},
        {"backup of the job in use", true, 29780, [&] { EXPECT_FALSE(w.backupLavoro()); }},
        {"drawing of the job in use", true, 30645, [&] { EXPECT_FALSE(w.esecSez->controllaDati()); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        w.apriLavoro(&trave);
        ASSERT_EQ(w.fileLavoro, trave);
        fs::remove_all(t.file("fuori"));
        fs::remove(lav);
        fs::create_directories(fuori);
        fs::copy(w.cartellaLavoro, fuori, fs::copy_options::recursive);
        scriviByteFile(fuori + "/proprio.txt", {'o', 'k'});
        scriviByteFile(collegato, {});
        if (c.inUso) {
            fs::copy(fuori, lav, fs::copy_options::recursive);
            w.apriLavoro(&collegato);
            ASSERT_EQ(w.fileLavoro, collegato);
            w.segnaModificato();
            fs::remove_all(lav);
        }
        fs::create_directory_symlink(fuori, lav);
        const auto prima = fileIn(t.file("fuori/"));
        r.boxes.clear();
        c.esegui();
        EXPECT_EQ(fileIn(t.file("fuori/")), prima);
        const auto box = std::find_if(r.boxes.begin(), r.boxes.end(), [&](const auto& b) { return b.chiave == c.chiave; });
        if (box == r.boxes.end()) {
            ADD_FAILURE() << "no box " << c.chiave;
            continue;
        }
        EXPECT_NE(box->testo.find(lav), std::string::npos) << box->testo;
        EXPECT_NE(box->testo.find("collegamento simbolico"), std::string::npos) << box->testo;
    }
}

// Regression: a received job whose backup count ("dati.nbk") says 2^31 - 1
// made the next backup overflow the count and then look for 2 billion old
// backups one by one. A count no run of saves reaches goes on after the last
// backup in the folder, and only the backups there are looked at.
TEST_F(ArchivioLavoro, AnImpossibleBackupCountGoesOnAfterTheLastBackup) {
    for (const std::int32_t conteggio : {std::int32_t{2147483647}, std::int32_t{1397969748}, std::int32_t{-5}}) {
        SCOPED_TRACE(conteggio);
        fs::remove_all(w.cartellaLavoro + "Backup");
        fs::create_directories(w.cartellaLavoro + "Backup");
        for (int k = 3; k <= 5; ++k) scriviByteFile(backup(k), {'z'});
        Byte b(4);
        std::memcpy(b.data(), &conteggio, 4);
        scriviByteFile(w.cartellaLavoro + "dati.nbk", b);
        w.numBackup = 2;
        const auto inizio = std::chrono::steady_clock::now();
        ASSERT_TRUE(w.backupLavoro());
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(2));
        EXPECT_EQ(numeroBackup(), 6);
        for (int k = 3; k <= 6; ++k) EXPECT_EQ(fs::exists(backup(k)), k >= 5) << k;
    }
}

// Regression: an archive holding a file "Trave.lav/Backup", opened over the
// job Trave, took the place of its Backup folder and deleted every backup.
// A file entry whose name the job holds as a folder or a link refuses the
// archive, and nothing of the job changes.
TEST_F(ArchivioLavoro, AnEntryOfAnotherKindRefusesTheArchive) {
    ASSERT_TRUE(w.backupLavoro());
    ASSERT_TRUE(w.backupLavoro());
    fs::create_symlink(t.file("Trave.qvo"), w.cartellaLavoro + "collegato");
    const auto prima = fileIn(t.percorso());
    const std::string job = w.fileLavoro;
    for (const std::string voce : {"Trave.lav/Backup", "Backup", "Trave.lav/collegato"}) {
        SCOPED_TRACE(voce);
        const int chiave = voce.ends_with("Backup") ? 31986 : 30641;
        const std::string zip = t.file("arch/Trave.zip");
        fs::create_directories(t.file("arch"));
        scriviZipProva(zip, {{"Trave.qvo", ""}, {"Trave.lav/dati.qv2", "dati"}, {voce, "non una cartella"}});
        w.apri = zip;
        w.cartella = t.percorso();
        r.boxes.clear();
        r.risposte = {Id::Yes};  // overwrite the job
        EXPECT_FALSE(w.apriArchivioLavoro());
        ASSERT_TRUE(r.mostrata(chiave));
        EXPECT_NE(r.boxes.back().testo.find(voce), std::string::npos) << r.boxes.back().testo;
        auto dopo = fileIn(t.percorso());
        dopo.erase("arch/Trave.zip");
        EXPECT_EQ(dopo, prima);
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(w.cartellaLavoro + "Backup")));
        EXPECT_TRUE(fs::is_symlink(w.cartellaLavoro + "collegato"));
        EXPECT_EQ(w.fileLavoro, job);
    }
}

// An archive whose file entry takes the name of the backups' folder is
// refused also where no job of that name exists yet (no folder to collide
// with): extracted, the file stopped every later backup of the job.
TEST_F(ArchivioLavoro, AFileEntryNamedAsTheBackupsFolderRefusesTheArchive) {
    const std::string zip = t.file("arch/Nuovo.zip");
    fs::create_directories(t.file("arch"));
    scriviZipProva(zip, {{"Nuovo.qvo", ""}, {"Nuovo.lav/dati.qv2", "dati"}, {"Nuovo.lav/Backup", "un file"}});
    w.apri = zip;
    w.cartella = t.file("altrove/");
    fs::create_directories(w.cartella);
    r.boxes.clear();
    EXPECT_FALSE(w.apriArchivioLavoro());
    ASSERT_TRUE(r.mostrata(31986));
    EXPECT_NE(r.boxes.back().testo.find("Nell'archivio, Nuovo.lav/Backup \xE8 un file"), std::string::npos)
        << r.boxes.back().testo;
    EXPECT_FALSE(fs::exists(t.file("altrove/Nuovo.lav")));
}

// Every rename into the backups' folder or onto an archive, with the
// permission bits of the file renamed (recorded while the test asks).
struct Rinomina {
    std::string destinazione;
    unsigned modo;
};
std::vector<Rinomina>* rinomineOsservate = nullptr;

}  // namespace

// The program's and libzip's renames pass through here in this test program:
// the bits of every file about to take a zip's name are recorded.
extern "C" int rename(const char* da, const char* a) {
    if (rinomineOsservate) {
        struct stat st {};
        if (::lstat(da, &st) == 0) rinomineOsservate->push_back({a, static_cast<unsigned>(st.st_mode & 07777)});
    }
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, da, AT_FDCWD, a));
}

namespace {

// Regression: every backup zip of a 0600 job existed complete as 0644 (the
// zip library's temporary file) before it was made private. No file ever
// renamed on the way to a backup or an archive is more open than the job.
TEST_F(ArchivioLavoro, ZipsAreNeverMoreOpenThanTheJob) {
    ::chmod((w.cartellaLavoro + "dati.qv2").c_str(), 0600);
    std::vector<Rinomina> viste;
    rinomineOsservate = &viste;
    const bool fatto = w.backupLavoro();
    w.salvaCome = t.file("arch.zip");
    const bool archiviato = w.archiviaLavoro();
    rinomineOsservate = nullptr;
    ASSERT_TRUE(fatto);
    ASSERT_TRUE(archiviato);
    std::size_t zip = 0;
    for (const Rinomina& v : viste) {
        if (v.destinazione.find(".zip") == std::string::npos) continue;
        ++zip;
        EXPECT_EQ(v.modo, 0600u) << v.destinazione;
    }
    EXPECT_GE(zip, 2u);
}

// Extraction makes no file more open than the user's umask allows (an entry
// stored 06777 gave 0777), whatever bits the archive carries.
TEST_F(ArchivioLavoro, ExtractionAppliesTheUmask) {
    const std::string zip = t.file("aperto.zip");
    scriviZipProva(zip, {{"a.lav/tutto", "x", false, S_IFREG | 06777},
                         {"a.lav/scrivibile", "y", false, S_IFREG | 0666},
                         {"a.lav/privato", "z", false, S_IFREG | 0400},
                         {"a.lav/senza", "w"}});
    const mode_t precedente = ::umask(027);
    EstrazioneZip e;
    const bool estratto = estraiZipPiatto(zip, t.file("a.lav/"), e);
    ::umask(precedente);
    ASSERT_TRUE(estratto) << e.motivo;
    const std::map<std::string, unsigned> attesi = {
        {"tutto", 0750}, {"scrivibile", 0640}, {"privato", 0600}, {"senza", 0640}};
    for (const auto& [nome, atteso] : attesi) {
        struct stat st {};
        ASSERT_EQ(::stat(t.file("a.lav/" + nome).c_str(), &st), 0) << nome;
        EXPECT_EQ(st.st_mode & 07777, atteso) << nome;
    }
}

// Regression: an archive whose job the open then refused (two entries that
// both become "dati.qv2", the last one a version 5.0 file whose bar count is
// out of range) was reported as opened.
// The command says it failed, after the open's own message.
TEST_F(ArchivioLavoro, AnArchiveWhoseJobIsRefusedFails) {
    const std::string zip = t.file("Doppio.zip");
    const Byte dati = leggiByteFile(w.cartellaLavoro + "dati.qv2");
    scriviZipProva(zip, {{"Doppio.qvo", ""},
                         {"Doppio.lav/dati.qv2", std::string(dati.begin(), dati.end())},
                         {"altro/dati.qv2", std::string("\0\0\xa0\x40", 4) + std::string(40, '\x7f')}});
    w.apri = zip;
    w.cartella = t.file("dest/");
    fs::create_directories(w.cartella);
    const std::string job = w.fileLavoro;
    r.boxes.clear();
    EXPECT_FALSE(w.apriArchivioLavoro());
    EXPECT_FALSE(r.mostrata(10400));  // the open said why, in one box
    ASSERT_TRUE(r.mostrata(30642));
    EXPECT_NE(r.boxes.back().testo.find(w.cartella + "Doppio.lav/"), std::string::npos) << r.boxes.back().testo;
    EXPECT_EQ(w.fileLavoro, job);
}

// The reasons inside the archive messages are Italian: a file that is no zip,
// and a file that the disk refuses while extracting, never the English text
// of the zip library or of the system.
TEST_F(ArchivioLavoro, ArchiveFailuresAreToldInItalian) {
    scriviByteFile(t.file("finto.zip"), Byte(100, 'x'));
    EstrazioneZip e;
    EXPECT_FALSE(estraiZipPiatto(t.file("finto.zip"), t.file("f.lav/"), e));
    EXPECT_NE(e.motivo.find("non \xe8 un archivio zip"), std::string::npos) << e.motivo;
    EXPECT_EQ(e.motivo.find("Not a zip archive"), std::string::npos) << e.motivo;

    scriviZipProva(t.file("grande.zip"), {{"g.lav/grande", std::string(300000, 'g')}});
    EstrazioneZip e2;
    bool estratto = true;
    {
        const DiscoPieno pieno(100000);
        ASSERT_TRUE(pieno.impostato);
        estratto = estraiZipPiatto(t.file("grande.zip"), t.file("g.lav/"), e2);
    }
    EXPECT_FALSE(estratto);
    EXPECT_NE(e2.motivo.find("file troppo grande"), std::string::npos) << e2.motivo;
    EXPECT_EQ(e2.motivo.find(std::strerror(EFBIG)), std::string::npos) << e2.motivo;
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
