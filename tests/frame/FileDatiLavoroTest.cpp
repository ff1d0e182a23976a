/*
 * Checks that a job's data file comes back intact after a save and load, what the end of the file
 * holds, and how loading handles a missing tail, another version word or the old file name. It
 * also checks how a failed write is reported and which data the checks before a calculation
 * refuse. The Lavoro fixture builds a fresh job in a test folder, and riempi puts one recognisable
 * value in each data object. Controlli adds one load combination and sets metodoCalcolo to 1, so
 * each check starts from data that pass.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "foundations/Globali.h"
#include "frame/CommonQvoDrv.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiPrez.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

struct Lavoro : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
    // The folder is created before the job points at it, so that salvaLavoro can write dati.qv2
    // inside it; objects are created and then initialised, the same order the second job follows.
    void SetUp() override {
        fs::create_directories(t.file("Trave.lav"));
        q.cartellaLavoro = t.file("Trave.lav/");
        q.fileLavoro = t.file("Trave.qvo");
        q.nomeLavoro = "Trave";
        q.creaOggettiLavoro();
        q.inizializzaLavoro();
    }
    std::string dati() const { return t.file("Trave.lav/dati.qv2"); }
    // Values such as -7.25 and 3.7 differ from the defaults, so a load that skipped an object
    // would show; aggiornaForma rebuilds the shape after base changes.
    void riempi() {
        q.ferri->numFerri = 2;
        q.ferri->posizioni[1] = {3.5, -7.25};
        q.ferri->aree[1] = 3.14;
        q.formaSez->base = 44;
        aggiornaForma(*q.formaSez);
        q.sollSlu->numComb = 1;
        q.sollSlu->mt[0] = 9;
        q.sollFreq->numComb = 1;
        q.sollFreq->n[0] = -20;
        q.datiOpzioni->norma = 2;
        q.datiArma->copriferro = 3.7;
        q.datiPrez->prezzoCls = 123.0;
    }
};

TEST_F(Lavoro, SaveAndLoadGiveBackEveryObject) {
    riempi();
    // Marking the job first lets the test see a successful save clear the marker.
    q.segnaModificato();
    ASSERT_TRUE(q.salvaLavoro());
    EXPECT_FALSE(q.controllaModificato());
    EXPECT_TRUE(fs::exists(t.file("Trave.qvo")));

    // A second job on the same paths starts from fresh objects, so every expected value can only
    // come from the file.
    Quarvo2Base l;
    l.cartellaLavoro = q.cartellaLavoro;
    l.fileLavoro = q.fileLavoro;
    l.nomeLavoro = q.nomeLavoro;
    l.creaOggettiLavoro();
    l.inizializzaLavoro();
    ASSERT_EQ(l.caricaLavoro(), 1);
    EXPECT_EQ(l.ferri->numFerri, 2);
    EXPECT_EQ(l.ferri->posizioni[1].y, -7.25);
    EXPECT_EQ(l.formaSez->base, 44.0);
    EXPECT_EQ(l.sollSlu->mt[0], 9.0);
    EXPECT_EQ(l.sollFreq->n[0], -20.0);
    EXPECT_EQ(l.datiOpzioni->norma, 2);
    EXPECT_EQ(l.datiArma->copriferro, 3.7);
    EXPECT_EQ(l.datiPrez->prezzoCls, 123.0);
    EXPECT_EQ(l.datiMate->nomeMateriale, q.datiMate->nomeMateriale);
}

TEST_F(Lavoro, TheFileEndsWithReservedWordsTailAndMaterial) {
    ASSERT_TRUE(q.salvaLavoro());
    const auto b = leggiByteFile(dati());
    // The first four bytes are the version word that VersionWordGates overwrites.
    EXPECT_EQ((std::vector<unsigned char>(b.begin(), b.begin() + 4)),
              (std::vector<unsigned char>{0x00, 0x00, 0xA0, 0x40}));
    // The material record (name of 30 bytes and the rest) closes the file: find the tail before it.
    const double marca = 1234.0;
    // The scan keeps the last offset where 8 bytes read as 1234.0 and 12 bytes still fit (marker
    // plus 4-byte version), so an earlier match cannot win.
    std::size_t pos = std::string::npos;
    for (std::size_t i = 0; i + 12 <= b.size(); ++i) {
        double v;
        std::memcpy(&v, &b[i], 8);
        if (v == marca) pos = i;
    }
    ASSERT_NE(pos, std::string::npos);
    // The 48 bytes before the marker are reserved and must all be zero; the tail is thus 48 + 8 +
    // 4 = 60 bytes.
    for (std::size_t i = pos - 48; i < pos; ++i) EXPECT_EQ(b[i], 0) << i;
    std::int32_t versione;
    std::memcpy(&versione, &b[pos + 8], 4);
    EXPECT_EQ(versione, 126);
    EXPECT_EQ(b.size() - (pos + 12), 34u);  // the material choice record
}

TEST_F(Lavoro, FileWithoutTailLoadsAndKeepsTheResetMaterial) {
    riempi();
    ASSERT_TRUE(q.salvaLavoro());
    auto b = leggiByteFile(dati());
    // Cutting 34 + 12 + 48 = 94 bytes removes the material record, marker with version and
    // reserved words, leaving a file with no tail.
    b.resize(b.size() - 34 - 12 - 48);
    scriviByteFile(dati(), b);
    // The file now carries no material record, so after the load the name must still be the one
    // set here.
    q.datiMate->nomeMateriale = "altro";
    ASSERT_EQ(q.caricaLavoro(), 1);
    EXPECT_EQ(q.datiArma->copriferro, 3.7);
    EXPECT_EQ(q.datiMate->nomeMateriale, "altro");
}

TEST_F(Lavoro, VersionWordGates) {
    ASSERT_TRUE(q.salvaLavoro());
    auto b = leggiByteFile(dati());
    // The word 5.5 is refused (0), while 4.0 and 5.0 load (1); versioneDatiLetta holds the word
    // read even when it is refused.
    for (const auto& [versione, atteso] : {std::pair{5.5f, 0}, {4.0f, 1}, {5.0f, 1}}) {
        std::memcpy(b.data(), &versione, 4);
        scriviByteFile(dati(), b);
        EXPECT_EQ(q.caricaLavoro(), atteso) << versione;
        EXPECT_EQ(versioneDatiLetta, versione);
    }
}

TEST_F(Lavoro, FailedWriteKeepsTheMarkerAndIsReported) {
    q.segnaModificato();
    // A directory at the data file's path makes the write fail, so the marker stays set,
    // datiSalvati stays 0, a box is shown and salva returns 0.
    fs::create_directories(dati());  // a folder where the data file should go
    EXPECT_FALSE(q.salvaLavoro());
    EXPECT_EQ(datiSalvati, 0);
    EXPECT_TRUE(q.controllaModificato());
    EXPECT_FALSE(r.boxes.empty());
    EXPECT_EQ(q.salva(), 0);
}

TEST_F(Lavoro, OldNamingIsMigrated) {
    ASSERT_TRUE(q.salvaLavoro());
    // Renaming the file to the job's name gives the old layout, which the load must rename back to
    // dati.qv2.
    fs::rename(dati(), t.file("Trave.lav/Trave.qv2"));
    ASSERT_EQ(q.caricaLavoro(), 1);
    EXPECT_TRUE(fs::exists(dati()));
    EXPECT_FALSE(fs::exists(t.file("Trave.lav/Trave.qv2")));
    // Both present: the old one goes, the current one is read.
    fs::copy_file(dati(), t.file("Trave.lav/Trave.qv2"));
    ASSERT_EQ(q.caricaLavoro(), 1);
    EXPECT_FALSE(fs::exists(t.file("Trave.lav/Trave.qv2")));
}

TEST_F(Lavoro, AJobNamedLikeTheDataFileKeepsIt) {
    // With the job named "dati", the old and current names coincide, so the migration must not
    // delete the only file; the second load proves it is still there.
    q.nomeLavoro = "dati";
    ASSERT_TRUE(q.salvaLavoro());
    ASSERT_EQ(q.caricaLavoro(), 1);
    EXPECT_TRUE(fs::exists(dati()));
    EXPECT_EQ(q.caricaLavoro(), 1);
}

// --- checks before a calculation ---

struct Controlli : Lavoro {
    Materiale& materiale() { return *q.materialeLavoro(); }
    void SetUp() override {
        Lavoro::SetUp();
        q.sollSlu->numComb = 1;
        q.sollSlu->n[0] = 10;
        // One combination with n = 10 passes the load check; metodoCalcolo is a global that some
        // tests change.
        metodoCalcolo = 1;
    }
};

TEST_F(Controlli, LoadsMustBeThereAndNotTiny) {
    EXPECT_TRUE(q.comandi->controllaDatiCalcolo());
    const struct {
        double valore;
        bool passa;
    } casi[] = {{10.0, true}, {-10.0, true}, {9.999, false}, {-9.999, false}, {0.0, false}};
    for (const auto& c : casi) {
        q.sollSlu->n[0] = 0;
        q.sollSlu->ty[0] = c.valore;
        EXPECT_EQ(q.comandi->controllaDatiCalcolo(), c.passa) << c.valore;
    }
    q.sollSlu->numComb = 0;
    EXPECT_FALSE(q.comandi->controllaDatiCalcolo());
    EXPECT_TRUE(r.mostrata(20145));
    q.lavoroPresente = 0;
    EXPECT_FALSE(q.comandi->controllaDatiCalcolo());
    EXPECT_TRUE(r.mostrata(20144));
}

TEST_F(Controlli, MissingMaterial) {
    q.datiMate->nomeMateriale = "Inesistente";
    EXPECT_FALSE(q.comandi->controllaDatiCalcolo());
    ASSERT_TRUE(r.mostrata(10386));
}

TEST_F(Controlli, GammaCOfTheOtherFamilyIsAsked) {
    const struct {
        double gammaC;
        int norma;
        bool chiede;
    } casi[] = {{1.6, 2, true}, {1.6, 3, true}, {1.5, 0, true}, {1.5, 1, true},
                {1.5, 2, false}, {1.6, 0, false}, {1.55, 2, false}};
    for (const auto& c : casi) {
        materiale().gammaC = c.gammaC;
        q.datiOpzioni->norma = c.norma;
        r.boxes.clear();
        r.risposte = {Id::No};
        EXPECT_EQ(q.comandi->controllaDatiCalcolo(), !c.chiede) << c.gammaC << " " << c.norma;
        EXPECT_EQ(r.mostrata(10423), c.chiede);
    }
    // The question shows the material's value and the code's.
    materiale().gammaC = 1.6;
    q.datiOpzioni->norma = 2;
    r.boxes.clear();
    // Answering Yes accepts the value, and the text shows it with two decimals next to the code's.
    r.risposte = {Id::Yes};
    EXPECT_TRUE(q.comandi->controllaDatiCalcolo());
    EXPECT_NE(r.boxes[0].testo.find("gammaC=1.60"), std::string::npos);
    EXPECT_NE(r.boxes[0].testo.find("(1.50)"), std::string::npos);
}

TEST_F(Controlli, AllowableStressesOnlyWithTheOldCodeInSeismicZone) {
    materiale().gammaC = 1.6;
    q.datiOpzioni->norma = 0;
    q.datiOpzioni->tipoAnalisi = 1;
    metodoCalcolo = 0;
    // With the old code and allowable stresses (metodoCalcolo 0), the check passes outside the
    // seismic rule and is refused with 20162 under it.
    q.datiOpzioni->normSism = 0;
    EXPECT_TRUE(q.controllaPrimaDelCalcolo());
    q.datiOpzioni->normSism = 1;
    EXPECT_FALSE(q.controllaPrimaDelCalcolo());
    EXPECT_TRUE(r.mostrata(20162));
}

TEST_F(Controlli, SeismicNtcAsksForClassAndSteel) {
    materiale().gammaC = 1.5;
    q.datiOpzioni->norma = 3;
    q.datiOpzioni->tipoAnalisi = 1;
    materiale().classeCls = 1620;  // C16/20
    materiale().tipoAcciaioBarr = 4;
    // Two questions, 10424 and 10425, are answered in turn; a No to the second fails the check.
    r.risposte = {Id::Yes, Id::Yes};
    EXPECT_TRUE(q.controllaPrimaDelCalcolo());
    EXPECT_TRUE(r.mostrata(10424));
    EXPECT_TRUE(r.mostrata(10425));
    r.risposte = {Id::Yes, Id::No};
    EXPECT_FALSE(q.controllaPrimaDelCalcolo());
    // The domain check has no load check.
    q.sollSlu->numComb = 0;
    r.risposte = {Id::Yes, Id::Yes};
    EXPECT_TRUE(q.controllaPrimaDelDominio());
}

}  // namespace
