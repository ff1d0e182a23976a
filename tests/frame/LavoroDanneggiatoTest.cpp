#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/ImprontaRisultati.h"
#include "frame/Calcoli.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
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
#include "frame/RuotaSezione.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveDatiNonValidi = 10400;
constexpr int kChiaveContornoNonValido = 30784;
// The byte of a little-endian float64 that holds its sign and the top of its exponent.
constexpr std::size_t kUltimoByteDouble = 7;
constexpr int kChiaveFerriNonValidi = 21610;
constexpr int kChiaveCombinazioniNonValide = 21611;
constexpr int kChiaveVerticiNonValidi = 29410;
constexpr int kChiaveAzioniPiccole = 20115;
constexpr int kChiaveNonFinitoCalcolo = 29504;
// Offset of numVertici inside the outline record: six float64, five reserved
// int32, three float64, the type and the side count.
// The rotation in the outline record: after the six dimensions, five
// reserved words and the saved centroid.
constexpr std::size_t kOffsetRotazione = 6 * 8 + 5 * 4 + 2 * 8;
constexpr std::size_t kOffsetNumVertici = 6 * 8 + 5 * 4 + 3 * 8 + 4 + 4;
// First vertex: numVertici, area, six reserved float64, sub-type, three
// reserved int32, three float64, five reserved float64.
constexpr std::size_t kOffsetPrimoVertice = kOffsetNumVertici + 4 + 8 + 6 * 8 + 4 + 3 * 4 + 3 * 8 + 5 * 8;

template <typename T>
void scriviIn(std::vector<unsigned char>& b, std::size_t offset, T v) {
    ASSERT_LE(offset + sizeof v, b.size());
    std::memcpy(b.data() + offset, &v, sizeof v);  // the test machine is little-endian, as the files
}

// The offsets of the records in the job data file of a job.
struct Mappa {
    std::size_t ferri = 4, forma = 0, slu = 0, opzioni = 0, arma = 0, prezzi = 0, coda = 0;
};

std::size_t dimensioneRecord(BaseFile& o, const std::string& percorso) {
    FileBinario f;
    if (!f.apriScrittura(percorso)) return 0;
    o.scrivi(f);
    f.chiudi();
    return static_cast<std::size_t>(fs::file_size(percorso));
}

// The stored data of a job, byte for byte, as its data file would hold it.
std::vector<unsigned char> impronta(Quarvo2Base& w, const std::string& percorso) {
    FileBinario f;
    if (!f.apriScrittura(percorso)) return {};
    w.scriviDati(f);
    f.chiudi();
    return leggiByteFile(percorso);
}

struct LavoroDanneggiato : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
    std::vector<unsigned char> buono;
    Mappa m;

    void SetUp() override {
        preparaLavoroTrave(q, t.percorso());
        q.sollSlu->numComb = 2;
        q.sollSlu->n[0] = 1000;
        q.sollSlu->mx[1] = 2500;
        q.sollRare->numComb = 1;
        q.sollRare->my[0] = -300;
        ASSERT_TRUE(q.salvaLavoro());
        buono = leggiByteFile(q.cartellaLavoro + "dati.qv2");
        const std::string scratch = t.file("record.bin");
        m.forma = m.ferri + dimensioneRecord(*q.ferri, scratch);
        m.slu = m.forma + dimensioneRecord(*q.formaSez, scratch);
        std::size_t fine = m.slu;
        for (DatiSoll* s : q.insiemiSoll()) fine += dimensioneRecord(*s, scratch);
        m.opzioni = fine + kDimensioneBloccoPrec;
        m.arma = m.opzioni + dimensioneRecord(*q.datiOpzioni, scratch);
        m.prezzi = m.arma + dimensioneRecord(*q.datiArma, scratch);
        m.coda = m.prezzi + dimensioneRecord(*q.datiPrez, scratch);
        // The job in use holds a change not saved: an open that is refused must keep it.
        q.sollSlu->my[0] = 777;
        q.segnaModificato();
        r.rispostaPredefinita = Id::No;  // do not save the job in use before an open
    }

    std::string creaLavoro(const std::string& nome, const std::vector<unsigned char>& dati) {
        fs::create_directories(t.file("lavori/" + nome + ".lav"));
        scriviByteFile(t.file("lavori/" + nome + ".qvo"), {});
        scriviByteFile(t.file("lavori/" + nome + ".lav/dati.qv2"), dati);
        return t.file("lavori/" + nome + ".qvo");
    }
    std::vector<unsigned char> taglia(std::size_t n) const {
        return std::vector<unsigned char>(buono.begin(), buono.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::vector<unsigned char> conInt32(std::size_t offset, std::int32_t v) const {
        auto b = buono;
        scriviIn(b, offset, v);
        return b;
    }
    std::vector<unsigned char> conDouble(std::size_t offset, double v) const {
        auto b = buono;
        scriviIn(b, offset, v);
        return b;
    }
};

// What a damaged job must do when it is opened: open with its defaults after
// the cut and a message, or be refused whole while the job in use stays.
struct CasoDanno {
    const char* nome;
    std::function<std::string(LavoroDanneggiato&)> prepara;  // the job file to open
    bool apre;
    std::vector<int> chiavi;  // boxes that must be shown
    std::function<void(Quarvo2Base&)> controlla;  // what must hold after an open
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const CasoDanno kCasi[] = {
    // A file shorter than its layout is damaged: refused whole, the job in use kept.
    {"cut after the version word", [](LavoroDanneggiato& l) { return l.creaLavoro("a", l.taglia(4)); }, false,
     {kChiaveFileDanneggiato}, nullptr},
    {"cut inside the bars",
     [](LavoroDanneggiato& l) { return l.creaLavoro("b", l.taglia(l.m.ferri + 4 + 16 * 3 + 5)); }, false,
     {kChiaveFileDanneggiato}, nullptr},
    {"cut inside the options",
     [](LavoroDanneggiato& l) { return l.creaLavoro("c", l.taglia(l.m.opzioni + 30)); }, false,
     {kChiaveFileDanneggiato}, nullptr},
    {"cut inside the rules", [](LavoroDanneggiato& l) { return l.creaLavoro("d", l.taglia(l.m.arma + 20)); },
     false, {kChiaveFileDanneggiato}, nullptr},
    // The older layout ended with the prices: the material choice takes its default, said in the box.
    {"no tail after the prices (older layout)",
     [](LavoroDanneggiato& l) { return l.creaLavoro("e", l.taglia(l.m.coda)); }, true, {kChiaveVersionePrecedente},
     [](Quarvo2Base& q) { EXPECT_EQ(q.ferri->numFerri, 8); }},
    {"bar count 1001", [](LavoroDanneggiato& l) { return l.creaLavoro("f", l.conInt32(l.m.ferri, 1001)); },
     false, {kChiaveFerriNonValidi}, nullptr},
    {"bar count -1", [](LavoroDanneggiato& l) { return l.creaLavoro("g", l.conInt32(l.m.ferri, -1)); }, false,
     {kChiaveFerriNonValidi}, nullptr},
    {"bar count 2^31-1",
     [](LavoroDanneggiato& l) {
         return l.creaLavoro("h", l.conInt32(l.m.ferri, std::numeric_limits<std::int32_t>::max()));
     },
     false, {kChiaveFerriNonValidi}, nullptr},
    {"vertex count 202",
     [](LavoroDanneggiato& l) { return l.creaLavoro("i", l.conInt32(l.m.forma + kOffsetNumVertici, 202)); },
     false, {kChiaveVerticiNonValidi}, nullptr},
    {"vertex count -5",
     [](LavoroDanneggiato& l) { return l.creaLavoro("j", l.conInt32(l.m.forma + kOffsetNumVertici, -5)); },
     false, {kChiaveVerticiNonValidi}, nullptr},
    // Each count within its range, but more sides than vertices: the stirrup
    // drawing of the calculation would read past the list.
    {"104 sides and no vertex",
     [](LavoroDanneggiato& l) {
         auto b = l.conInt32(l.m.forma + kOffsetNumVertici - 4, 104);
         scriviIn(b, l.m.forma + kOffsetNumVertici, std::int32_t{0});
         return l.creaLavoro("w", b);
     },
     false, {kChiaveVerticiNonValidi}, nullptr},
    {"one side more than the vertices",
     [](LavoroDanneggiato& l) { return l.creaLavoro("x", l.conInt32(l.m.forma + kOffsetNumVertici - 4, 6)); },
     false, {kChiaveVerticiNonValidi}, nullptr},
    // A flipped byte in the rectangle's Base (30 cm became 1966080): the
    // drawing and the calculation would use the 30 x 50 outline while the
    // section editor showed the Base no window takes.
    {"a flipped byte in the rectangle's Base",
     [](LavoroDanneggiato& l) {
         auto b = l.buono;
         b[l.m.forma + kUltimoByteDouble] ^= 0x01;
         return l.creaLavoro("y", b);
     },
     false, {kChiaveContornoNonValido}, nullptr},
    {"5001 combinations", [](LavoroDanneggiato& l) { return l.creaLavoro("k", l.conInt32(l.m.slu, 5001)); },
     false, {kChiaveCombinazioniNonValide}, nullptr},
    {"NaN load", [](LavoroDanneggiato& l) { return l.creaLavoro("l", l.conDouble(l.m.slu + 4, kNaN)); }, false,
     {kChiaveValoreNonFinito}, nullptr},
    {"infinite bar area",
     [](LavoroDanneggiato& l) {
         return l.creaLavoro("m", l.conDouble(l.m.ferri + 4 + 16 * 8, std::numeric_limits<double>::infinity()));
     },
     false, {kChiaveValoreNonFinito}, nullptr},
    {"NaN vertex coordinate",
     [](LavoroDanneggiato& l) { return l.creaLavoro("n", l.conDouble(l.m.forma + kOffsetPrimoVertice, kNaN)); },
     false, {kChiaveValoreNonFinito}, nullptr},
    {"NaN price", [](LavoroDanneggiato& l) { return l.creaLavoro("o", l.conDouble(l.m.prezzi, kNaN)); }, false,
     {kChiaveValoreNonFinito}, nullptr},
    {"NaN in the version word",
     [](LavoroDanneggiato& l) {
         auto b = l.buono;
         scriviIn(b, 0, std::numeric_limits<float>::quiet_NaN());
         return l.creaLavoro("p", b);
     },
     false, {kChiaveValoreNonFinito}, nullptr},
    {"data file is a named pipe",
     [](LavoroDanneggiato& l) {
         const std::string job = l.creaLavoro("q", l.buono);
         fs::remove(l.t.file("lavori/q.lav/dati.qv2"));
         EXPECT_EQ(::mkfifo(l.t.file("lavori/q.lav/dati.qv2").c_str(), 0600), 0);
         return job;
     },
     false, {kChiaveFileNonRegolare}, nullptr},
    {"data file links to /dev/zero",
     [](LavoroDanneggiato& l) {
         const std::string job = l.creaLavoro("r", l.buono);
         fs::remove(l.t.file("lavori/r.lav/dati.qv2"));
         fs::create_symlink("/dev/zero", l.t.file("lavori/r.lav/dati.qv2"));
         return job;
     },
     false, {kChiaveFileNonRegolare}, nullptr},
    {"data file is a folder",
     [](LavoroDanneggiato& l) {
         const std::string job = l.creaLavoro("s", l.buono);
         fs::remove(l.t.file("lavori/s.lav/dati.qv2"));
         fs::create_directories(l.t.file("lavori/s.lav/dati.qv2"));
         return job;
     },
     false, {kChiaveFileNonRegolare}, nullptr},
    {"job file is a folder",
     [](LavoroDanneggiato& l) {
         l.creaLavoro("u", l.buono);
         fs::remove(l.t.file("lavori/u.qvo"));
         fs::create_directories(l.t.file("lavori/u.qvo"));
         return l.t.file("lavori/u.qvo");
     },
     false, {kChiaveFileNonRegolare}, nullptr},
    {"job file is a named pipe",
     [](LavoroDanneggiato& l) {
         l.creaLavoro("v", l.buono);
         fs::remove(l.t.file("lavori/v.qvo"));
         EXPECT_EQ(::mkfifo(l.t.file("lavori/v.qvo").c_str(), 0600), 0);
         return l.t.file("lavori/v.qvo");
     },
     false, {kChiaveFileNonRegolare}, nullptr},
};

TEST_F(LavoroDanneggiato, EachDamagedJobOpensWithItsDefaultsOrIsRefusedWhole) {
    const std::string inUso = q.fileLavoro;
    const auto prima = impronta(q, t.file("impronta.bin"));
    ASSERT_FALSE(prima.empty());
    for (const CasoDanno& c : kCasi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        const std::string job = c.prepara(*this);
        const auto inizio = std::chrono::steady_clock::now();
        q.apriLavoro(&job);
        const auto durata = std::chrono::steady_clock::now() - inizio;
        // Nothing waits on a pipe or reads a device: the open is immediate
        // (each row takes a few milliseconds).
        EXPECT_LT(durata, std::chrono::seconds(1));
        for (int k : c.chiavi) EXPECT_TRUE(r.mostrata(k)) << "key " << k;
        // A refusal is one box, never followed by a generic one.
        if (!c.apre) {
            int messaggi = 0;
            for (const auto& b : r.boxes) messaggi += (b.flags & Mb::ButtonsMask) == Mb::Ok ? 1 : 0;
            EXPECT_EQ(messaggi, 1);
            EXPECT_FALSE(r.mostrata(kChiaveDatiNonValidi));
        }
        if (c.apre) {
            EXPECT_EQ(q.fileLavoro, job);
            EXPECT_FALSE(r.mostrata(kChiaveFileDanneggiato));
            if (c.controlla) c.controlla(q);
            // Back to the job in use for the next row (its change is not saved).
            q.apriLavoro(&inUso);
            ASSERT_EQ(q.fileLavoro, inUso);
            q.sollSlu->my[0] = 777;
            q.segnaModificato();
            ASSERT_EQ(impronta(q, t.file("impronta.bin")), prima);
        } else {
            EXPECT_FALSE(r.mostrata(kChiaveVersionePrecedente));
            EXPECT_EQ(q.fileLavoro, inUso);
            EXPECT_EQ(q.cartellaLavoro, t.file("Trave.lav/"));
            EXPECT_EQ(impronta(q, t.file("impronta.bin")), prima) << "the job in use changed";
            EXPECT_EQ(q.sollSlu->my[0], 777.0);
            EXPECT_TRUE(q.controllaModificato());
            EXPECT_EQ(q.lavoroPresente, 1);
        }
    }
}

// A dimension of the outline beyond the range of its field in the section
// window refuses the job naming the field, its value and the range: the
// outline and the dimensions that generate it never disagree in an open job.
TEST_F(LavoroDanneggiato, ADimensionNoWindowTakesRefusesTheJobNamingIt) {
    const std::string inUso = q.fileLavoro;
    const struct {
        std::size_t offset;  // in the outline record
        double valore;
        const char* detto;
    } casi[] = {
        {0, 1966080.0, "Base vale 1966080, fuori dall'intervallo (0.01 \xF7 10000.00)"},
        {8, -50.0, "Altezza vale -50, fuori dall'intervallo (0.01 \xF7 10000.00)"},
        {8, 0.0, "Altezza vale 0, fuori"},
        // A rotation beyond the turns an earlier rotate command could add.
        {kOffsetRotazione, 1e6, "Rotazione vale 1000000, fuori dall'intervallo (-360.00 \xF7 360.00)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.detto);
        r.boxes.clear();
        const std::string job = creaLavoro("dim", conDouble(m.forma + c.offset, c.valore));
        q.apriLavoro(&job);
        EXPECT_EQ(q.fileLavoro, inUso);
        // One message (the question about the job in use aside).
        std::vector<RisponditoreTest::Box> messaggi;
        for (const auto& b : r.boxes)
            if ((b.flags & Mb::ButtonsMask) == Mb::Ok) messaggi.push_back(b);
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].chiave, kChiaveContornoNonValido);
        EXPECT_NE(messaggi[0].testo.find(c.detto), std::string::npos) << messaggi[0].testo;
        EXPECT_NE(messaggi[0].testo.find(t.file("lavori/dim.lav/dati.qv2")), std::string::npos) << messaggi[0].testo;
    }
    // At the edge of the range the job opens, its outline that of the Base.
    r.boxes.clear();
    Quarvo2Base largo;
    TestCartella altra;
    preparaLavoroTrave(largo, altra.percorso());
    largo.formaSez->base = 10000.0;
    generaRettangolo(*largo.formaSez);
    ASSERT_TRUE(largo.salvaLavoro());
    q.apriLavoro(&largo.fileLavoro);
    EXPECT_TRUE(r.boxes.empty() || r.boxes.size() == 1u) << r.boxes.size();  // the question about the job in use
    EXPECT_EQ(q.fileLavoro, largo.fileLavoro);
    EXPECT_EQ(q.formaSez->base, 10000.0);
}

// A dimension within its field's range that disagrees with the outline (a
// flipped byte: the Base 30 became 31, the Altezza 50 became 48) refuses
// the job naming the dimensions: the drawing and the calculation would use the
// 30 x 50 outline while the section editor showed the other value. The job
// in use stays as it was.
TEST_F(LavoroDanneggiato, ADimensionThatDisagreesWithTheOutlineRefusesTheJobNamingIt) {
    const std::string inUso = q.fileLavoro;
    const auto prima = impronta(q, t.file("impronta.bin"));
    // Byte 6 of a little-endian float64 holds the top of its mantissa.
    constexpr std::size_t kByteMantissaAlta = 6;
    const struct {
        const char* nome;
        std::size_t offset;  // of the byte in the outline record
        unsigned char maschera;
        const char* detto;
    } casi[] = {
        {"Base", kByteMantissaAlta, 0x01, "(Base = 31, Altezza = 50)"},
        {"Altezza", 8 + kByteMantissaAlta, 0x01, "(Base = 30, Altezza = 48)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        auto b = buono;
        b[m.forma + c.offset] ^= c.maschera;
        const std::string job = creaLavoro(std::string("dis-") + c.nome, b);
        q.apriLavoro(&job);
        std::vector<RisponditoreTest::Box> messaggi;
        for (const auto& box : r.boxes)
            if ((box.flags & Mb::ButtonsMask) == Mb::Ok) messaggi.push_back(box);
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].chiave, kChiaveContornoNonValido);
        const std::string& detto = messaggi[0].testo;
        EXPECT_NE(detto.find(std::string("il contorno salvato non \xE8 quello che generano le dimensioni salvate con "
                                         "esso ") + c.detto),
                  std::string::npos)
            << detto;
        EXPECT_NE(detto.find(t.file("lavori/dis-" + std::string(c.nome) + ".lav/dati.qv2")), std::string::npos)
            << detto;
        EXPECT_NE(detto.find("La sezione non \xE8 stata letta."), std::string::npos) << detto;
        EXPECT_EQ(q.fileLavoro, inUso);
        EXPECT_EQ(impronta(q, t.file("impronta.bin")), prima) << "the job in use changed";
    }
}

// Turned by 200 degrees twice with the rotate command, a job keeps the
// rotation 40, which the section window takes, and opens again as saved. A
// job an earlier version saved with 400 (its rotate command added turns
// without bound) opens with the same angle, 40, and its outline as stored.
TEST_F(LavoroDanneggiato, AJobTurnedTwiceOpensAgainWithItsRotationWithinTheRange) {
    Quarvo2Base girato;
    TestCartella altra;
    preparaLavoroTrave(girato, altra.percorso());
    ruotaSezione(girato, 200.0);
    ruotaSezione(girato, 200.0);
    EXPECT_NEAR(girato.formaSez->rotazione, 40.0, 1e-9);
    ASSERT_TRUE(girato.salvaLavoro());
    r.boxes.clear();
    q.apriLavoro(&girato.fileLavoro);
    EXPECT_FALSE(r.mostrata(kChiaveContornoNonValido));
    ASSERT_EQ(q.fileLavoro, girato.fileLavoro);
    EXPECT_NEAR(q.formaSez->rotazione, 40.0, 1e-9);
    for (int i = 0; i < q.formaSez->numVertici; ++i) {
        EXPECT_EQ(q.formaSez->vertici[std::size_t(i)], girato.formaSez->vertici[std::size_t(i)]) << i;
    }
    r.boxes.clear();
    const std::string vecchio = creaLavoro("vecchio", conDouble(m.forma + kOffsetRotazione, 400.0));
    q.apriLavoro(&vecchio);
    EXPECT_FALSE(r.mostrata(kChiaveContornoNonValido));
    ASSERT_EQ(q.fileLavoro, vecchio);
    EXPECT_NEAR(q.formaSez->rotazione, 40.0, 1e-9);
}

// The refusal of a file that is not a regular file names what stands in its
// place, as the refusal to write one does: a pipe, a link, a folder (it
// listed "cartella, dispositivo, pipe o collegamento simbolico").
TEST_F(LavoroDanneggiato, TheRefusalOfANonFileNamesWhatStandsThere) {
    const std::map<std::string, const char*> cosa = {{"data file is a named pipe", "una pipe"},
                                                     {"data file links to /dev/zero", "un collegamento simbolico"},
                                                     {"data file is a folder", "una cartella"},
                                                     {"job file is a folder", "una cartella"},
                                                     {"job file is a named pipe", "una pipe"}};
    for (const CasoDanno& c : kCasi) {
        const auto k = cosa.find(c.nome);
        if (k == cosa.end()) continue;
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        const std::string job = c.prepara(*this);
        q.apriLavoro(&job);
        ASSERT_TRUE(r.mostrata(kChiaveFileNonRegolare));
        const auto box = std::find_if(r.boxes.begin(), r.boxes.end(),
                                      [](const auto& b) { return b.chiave == kChiaveFileNonRegolare; });
        EXPECT_NE(box->testo.find(std::string("al suo posto c'\xE8 ") + k->second + ", non un file regolare"),
                  std::string::npos)
            << box->testo;
    }
    // Whatever else stands there is a device.
    EXPECT_EQ(cosaAlPosto("/dev/null"), "un dispositivo");
    EXPECT_EQ(cosaAlPosto(t.file("nessuno")), "");
}

TEST_F(LavoroDanneggiato, ANaNVertexNeverReachesTheOutlineInUse) {
    const std::string job = creaLavoro("vertice", conDouble(m.forma + kOffsetPrimoVertice + 8, kNaN));
    q.apriLavoro(&job);
    EXPECT_TRUE(r.mostrata(kChiaveValoreNonFinito));
    for (int i = 0; i < q.formaSez->numVertici; ++i) {
        EXPECT_TRUE(std::isfinite(q.formaSez->vertici[i].x));
        EXPECT_TRUE(std::isfinite(q.formaSez->vertici[i].y));
    }
    EXPECT_EQ(q.formaSez->base, 30.0);
    EXPECT_EQ(q.formaSez->altezza, 50.0);
}

// The same job read through its reader alone: a record refused by its reader
// refuses the whole job (0), and so does a cut one.
TEST_F(LavoroDanneggiato, TheJobReaderRefusesARefusedRecordAndACutOne) {
    Quarvo2Base l;
    scriviByteFile(q.cartellaLavoro + "dati.qv2", conInt32(m.ferri, 1001));
    EXPECT_EQ(riapriLavoro(q, l), 0);
    scriviByteFile(q.cartellaLavoro + "dati.qv2", taglia(m.arma + 20));
    Quarvo2Base l2;
    EXPECT_EQ(riapriLavoro(q, l2), 0);
    EXPECT_TRUE(r.mostrata(kChiaveFileDanneggiato));
}

// A saved column job cut at every record boundary and inside every record,
// opened through the open command: only the layout of the older files (the
// end of the prices) and the whole file open; every other length is refused
// with a box naming the file, and the job in use stays as it was.
TEST_F(LavoroDanneggiato, ACutJobIsRefusedWholeAtEveryLengthButTheOlderLayout) {
    q.datiOpzioni->elemCostr = 0;  // a column
    q.datiMate->nomeMateriale = "C30/37_B450C";
    {
        auto* m30 = new Materiale(q.materiali.get());
        m30->nome = "C30/37_B450C";
        m30->valoriDaNormativa();
        q.materiali->inserisci(m30);
    }
    ASSERT_TRUE(q.salvaLavoro());
    buono = leggiByteFile(q.cartellaLavoro + "dati.qv2");
    q.sollSlu->my[0] = 777;
    q.segnaModificato();
    const std::string inUso = q.fileLavoro;
    const auto prima = impronta(q, t.file("impronta.bin"));
    std::vector<std::size_t> limiti{0, 4, m.forma, m.slu};
    {
        std::size_t fine = m.slu;
        for (DatiSoll* s : q.insiemiSoll()) limiti.push_back(fine += dimensioneRecord(*s, t.file("record.bin")));
    }
    const std::size_t tail = m.coda + CodaDatiLavoro::kRiservatiInteri * 4 + CodaDatiLavoro::kRiservatiReali * 8;
    for (std::size_t n : {m.opzioni, m.arma, m.prezzi, m.coda, tail, tail + 8, tail + 12, buono.size()})
        limiti.push_back(n);
    std::vector<std::size_t> lunghezze;
    for (std::size_t i = 0; i < limiti.size(); ++i) {
        lunghezze.push_back(limiti[i]);
        if (i + 1 < limiti.size() && limiti[i + 1] > limiti[i] + 1) lunghezze.push_back((limiti[i] + limiti[i + 1]) / 2);
    }
    lunghezze.push_back(buono.size() - 1);
    int nome = 0;
    for (std::size_t n : lunghezze) {
        SCOPED_TRACE("length " + std::to_string(n) + " of " + std::to_string(buono.size()));
        r.boxes.clear();
        const std::string job = creaLavoro("taglio" + std::to_string(nome++), taglia(n));
        const std::string dati = job.substr(0, job.size() - 4) + ".lav/dati.qv2";
        q.apriLavoro(&job);
        if (n == buono.size() || n == m.coda) {
            ASSERT_EQ(q.fileLavoro, job);
            EXPECT_FALSE(r.mostrata(kChiaveFileDanneggiato));
            EXPECT_EQ(q.ferri->numFerri, 8);
            EXPECT_EQ(q.sollSlu->numComb, 2);
            EXPECT_EQ(q.datiOpzioni->elemCostr, 0);
            if (n == m.coda) {
                // The older layout held no material choice: the box names the file and the data.
                ASSERT_TRUE(r.mostrata(kChiaveVersionePrecedente));
                for (const auto& b : r.boxes)
                    if (b.chiave == kChiaveVersionePrecedente) {
                        EXPECT_NE(b.testo.find(dati), std::string::npos) << b.testo;
                        EXPECT_NE(b.testo.find("il materiale"), std::string::npos) << b.testo;
                    }
                EXPECT_EQ(q.datiMate->nomeMateriale, "C25/30_B450C");
            } else {
                EXPECT_FALSE(r.mostrata(kChiaveVersionePrecedente));
                EXPECT_FALSE(r.mostrata(kChiaveDatiNonValidi));
                EXPECT_EQ(q.datiMate->nomeMateriale, "C30/37_B450C");
            }
            q.apriLavoro(&inUso);
            ASSERT_EQ(q.fileLavoro, inUso);
            q.sollSlu->my[0] = 777;
            q.segnaModificato();
            continue;
        }
        EXPECT_EQ(q.fileLavoro, inUso);
        EXPECT_EQ(impronta(q, t.file("impronta.bin")), prima) << "the job in use changed";
        EXPECT_TRUE(q.controllaModificato());
        ASSERT_TRUE(r.mostrata(kChiaveFileDanneggiato));
        for (const auto& b : r.boxes)
            if (b.chiave == kChiaveFileDanneggiato) { EXPECT_NE(b.testo.find(dati), std::string::npos) << b.testo; }
        EXPECT_FALSE(r.mostrata(kChiaveVersionePrecedente));
    }
}

// A job of each older layout the reader accepts, made from a current save
// cut to that layout (the options and rules records of each older version,
// the file without the tail of the material choice), opened through the open
// command: it opens, and one box names exactly the data the file did not hold
// and that took their defaults. A layout that lacked nothing shows no box.
TEST_F(LavoroDanneggiato, AnOlderJobNamesEveryDataThatTookItsDefaults) {
    // Values other than the defaults, so that a default taken shows.
    q.datiOpzioni->tipoTrave = 1;
    q.datiOpzioni->lungLiberaInflessX = 300.0;
    q.datiArma->distMinBarreStrati = 3.5;
    ASSERT_TRUE(q.salvaLavoro());
    buono = leggiByteFile(q.cartellaLavoro + "dati.qv2");
    ASSERT_EQ(m.arma - m.opzioni, 213u);
    ASSERT_EQ(m.prezzi - m.arma, 434u);
    q.sollSlu->my[0] = 777;
    q.segnaModificato();
    const std::string inUso = q.fileLavoro;

    using Byte = std::vector<unsigned char>;
    // A record of the current save with its marker and version word changed,
    // cut to the length of that version's layout.
    const auto record = [this](std::size_t inizio, std::size_t fine, std::size_t offsetMarcatore,
                               std::int32_t marcatore, std::int32_t versione, std::size_t lunghezza) {
        Byte r(buono.begin() + static_cast<std::ptrdiff_t>(inizio), buono.begin() + static_cast<std::ptrdiff_t>(fine));
        scriviIn(r, offsetMarcatore, marcatore);
        scriviIn(r, offsetMarcatore + 4, versione);
        r.resize(lunghezza);
        return r;
    };
    // Options: marker at 72, version at 76; the versions before 122 end early.
    const auto opzioni = [&](std::int32_t v, bool conMarcatore = true) {
        const std::size_t n = !conMarcatore || v < 120 ? 120 : v == 120 ? 129 : v == 121 ? 133 : 213;
        return record(m.opzioni, m.arma, 72, conMarcatore ? kMarcatoreOpzioni : 0, v, n);
    };
    // Rules: marker at 112, version at 116; each older version ends earlier.
    const auto regole = [&](std::int32_t v, bool conMarcatore = true) {
        const std::size_t n = !conMarcatore || v < 125 ? 192
                              : v == 125                ? 228
                              : v == 126                ? 268
                              : v == 127                ? 276
                              : v < 133                 ? 356
                                                        : 434;
        return record(m.arma, m.prezzi, 112, conMarcatore ? kMarcatoreArma : 0, v, n);
    };
    const Byte opzioniAttuali(buono.begin() + static_cast<std::ptrdiff_t>(m.opzioni),
                              buono.begin() + static_cast<std::ptrdiff_t>(m.arma));
    const Byte regoleAttuali(buono.begin() + static_cast<std::ptrdiff_t>(m.arma),
                             buono.begin() + static_cast<std::ptrdiff_t>(m.prezzi));
    const auto file = [this](const Byte& o, const Byte& a, bool conCoda = true) {
        Byte b(buono.begin(), buono.begin() + static_cast<std::ptrdiff_t>(m.opzioni));
        b.insert(b.end(), o.begin(), o.end());
        b.insert(b.end(), a.begin(), a.end());
        b.insert(b.end(), buono.begin() + static_cast<std::ptrdiff_t>(m.prezzi),
                 conCoda ? buono.end() : buono.begin() + static_cast<std::ptrdiff_t>(m.coda));
        return b;
    };

    const std::string N = "normativa tecnica", S = "sismicità dell'edificio", NS = "normativa antisismica",
                      D = "classe di duttilità", TT = "tipo di trave", AI = "armatura inferiore a taglio",
                      E = "verifiche dell'eccentricità", SS = "verifica al taglio con le sole staffe",
                      SR = "sezione interamente reagente per torsione e taglio", L = "lunghezze libere di inflessione",
                      DS = "distanza minima tra strati delle barre", SIM = "simmetria delle barre da progettare",
                      TR = "armatura trasversale", SL = "staffe e legature";
    const auto O = [](const std::string& nomi) { return "le opzioni di calcolo (" + nomi + ")"; };
    const auto A = [](const std::string& nomi) { return "le regole di armatura (" + nomi + ")"; };
    const std::string opzioniPiuVecchie =
        O(N + ", " + S + ", " + NS + ", " + D + ", " + TT + ", " + AI + ", " + E + ", " + SS + ", " + SR + ", " + L);
    const std::string regolePiuVecchie = A(DS + ", " + SIM + ", " + TR + ", " + SL);

    struct Caso {
        std::string nome;
        Byte dati;
        std::string elenco;  // the data the box names; empty: no box
        std::function<void(Quarvo2Base&)> controlla;
    };
    const auto tipoTraveDefault = [](Quarvo2Base& w) { EXPECT_EQ(w.datiOpzioni->tipoTrave, 0); };
    const auto tipoTraveLetto = [](Quarvo2Base& w) {
        EXPECT_EQ(w.datiOpzioni->tipoTrave, 1);
        EXPECT_EQ(w.datiOpzioni->lungLiberaInflessX, 0.0);
    };
    const auto stratiDefault = [](Quarvo2Base& w) { EXPECT_EQ(w.datiArma->distMinBarreStrati, 2.0); };
    const auto stratiLetti = [](Quarvo2Base& w) { EXPECT_EQ(w.datiArma->distMinBarreStrati, 3.5); };
    const std::vector<Caso> casi = {
        {"current layout", buono, "", [](Quarvo2Base& w) {
             EXPECT_EQ(w.datiOpzioni->tipoTrave, 1);
             EXPECT_EQ(w.datiOpzioni->lungLiberaInflessX, 300.0);
             EXPECT_EQ(w.datiArma->distMinBarreStrati, 3.5);
         }},
        {"options 131", file(opzioni(131), regoleAttuali), O(L), tipoTraveLetto},
        {"options 130", file(opzioni(130), regoleAttuali), O(E + ", " + L), tipoTraveLetto},
        {"options 129", file(opzioni(129), regoleAttuali), O(AI + ", " + E + ", " + L), tipoTraveLetto},
        {"options 128", file(opzioni(128), regoleAttuali), O(AI + ", " + E + ", " + L), tipoTraveLetto},
        {"options 127", file(opzioni(127), regoleAttuali), O(N + ", " + AI + ", " + E + ", " + L), tipoTraveLetto},
        {"options 125", file(opzioni(125), regoleAttuali), O(N + ", " + AI + ", " + E + ", " + L), tipoTraveLetto},
        {"options 124", file(opzioni(124), regoleAttuali), O(N + ", " + TT + ", " + AI + ", " + E + ", " + L),
         tipoTraveDefault},
        {"options 123", file(opzioni(123), regoleAttuali),
         O(N + ", " + NS + ", " + TT + ", " + AI + ", " + E + ", " + L), tipoTraveDefault},
        {"options 122", file(opzioni(122), regoleAttuali),
         O(N + ", " + NS + ", " + TT + ", " + AI + ", " + E + ", " + SR + ", " + L), tipoTraveDefault},
        {"options 121", file(opzioni(121), regoleAttuali),
         O(N + ", " + NS + ", " + TT + ", " + AI + ", " + E + ", " + SS + ", " + SR + ", " + L), tipoTraveDefault},
        {"options 120", file(opzioni(120), regoleAttuali),
         O(N + ", " + NS + ", " + D + ", " + TT + ", " + AI + ", " + E + ", " + SS + ", " + SR + ", " + L),
         tipoTraveDefault},
        {"options 119", file(opzioni(119), regoleAttuali), opzioniPiuVecchie, tipoTraveDefault},
        {"options without marker", file(opzioni(0, false), regoleAttuali), opzioniPiuVecchie, tipoTraveDefault},
        {"rules 132", file(opzioniAttuali, regole(132)), "", stratiLetti},
        {"rules 131", file(opzioniAttuali, regole(131)), A(TR), stratiLetti},
        {"rules 130", file(opzioniAttuali, regole(130)), A(TR), stratiLetti},
        {"rules 129", file(opzioniAttuali, regole(129)), A(TR + ", " + SL), stratiLetti},
        {"rules 128", file(opzioniAttuali, regole(128)), A(DS + ", " + TR + ", " + SL), stratiDefault},
        {"rules 127", file(opzioniAttuali, regole(127)), regolePiuVecchie, stratiDefault},
        {"rules 126", file(opzioniAttuali, regole(126)), regolePiuVecchie, stratiDefault},
        {"rules 125", file(opzioniAttuali, regole(125)), regolePiuVecchie, stratiDefault},
        {"rules 124", file(opzioniAttuali, regole(124)), regolePiuVecchie, stratiDefault},
        {"rules without marker", file(opzioniAttuali, regole(0, false)), regolePiuVecchie, stratiDefault},
        {"no tail", file(opzioniAttuali, regoleAttuali, false), "il materiale", nullptr},
        {"tail without its marker",
         [&] {
             auto b = buono;
             scriviIn(b, m.coda + CodaDatiLavoro::kRiservatiInteri * 4 + CodaDatiLavoro::kRiservatiReali * 8, 0.0);
             return b;
         }(),
         "il materiale", nullptr},
        {"the oldest layout", file(opzioni(0, false), regole(0, false), false),
         "il materiale, " + opzioniPiuVecchie + " e " + regolePiuVecchie, [&](Quarvo2Base& w) {
             tipoTraveDefault(w);
             stratiDefault(w);
             EXPECT_EQ(w.datiMate->nomeMateriale, "C25/30_B450C");
         }},
    };
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        const std::string job = creaLavoro("versione" + std::to_string(n++), c.dati);
        const std::string dati = job.substr(0, job.size() - 4) + ".lav/dati.qv2";
        q.apriLavoro(&job);
        ASSERT_EQ(q.fileLavoro, job);
        EXPECT_FALSE(r.mostrata(kChiaveFileDanneggiato));
        EXPECT_FALSE(r.mostrata(kChiaveDatiNonValidi));
        // The data the file did hold are read as saved.
        EXPECT_EQ(q.ferri->numFerri, 8);
        EXPECT_EQ(q.sollSlu->numComb, 2);
        EXPECT_EQ(q.sollRare->my[0], -300.0);
        std::vector<std::string> testi;
        for (const auto& b : r.boxes)
            if (b.chiave == kChiaveVersionePrecedente) testi.push_back(utf8DaCp1252(b.testo));
        if (c.elenco.empty()) {
            EXPECT_TRUE(testi.empty()) << testi.front();
        } else {
            ASSERT_EQ(testi.size(), 1u);
            EXPECT_NE(testi[0].find(dati), std::string::npos) << testi[0];
            EXPECT_NE(testi[0].find("che non conteneva " + c.elenco + ": questi dati hanno i valori predefiniti"),
                      std::string::npos)
                << testi[0];
        }
        if (c.controlla) c.controlla(q);
        q.apriLavoro(&inUso);
        ASSERT_EQ(q.fileLavoro, inUso);
    }
}

// Options out of their values fall back to the defaults, with one message.
TEST_F(LavoroDanneggiato, OptionsOutOfRangeTakeTheirDefaults) {
    auto b = buono;
    scriviIn(b, m.opzioni + 0, std::int32_t{7});   // elemCostr
    scriviIn(b, m.opzioni + 4, std::int32_t{2});   // posSez
    scriviIn(b, m.opzioni + 12, std::int32_t{9});  // sollNote
    scriviIn(b, m.arma + 60, std::int32_t{7});     // diamMaggiori (after the count, 5 diameters, 2 float64)
    scriviIn(b, m.forma + kOffsetNumVertici - 8, std::int32_t{99});  // tipoForma
    const std::string job = creaLavoro("fuori", b);
    const int vertici = q.formaSez->numVertici;
    q.apriLavoro(&job);
    ASSERT_EQ(q.fileLavoro, job);
    ASSERT_TRUE(r.mostrata(29503));
    EXPECT_EQ(q.datiOpzioni->elemCostr, 1);
    EXPECT_EQ(q.datiOpzioni->posSez, 3);
    EXPECT_EQ(q.datiOpzioni->sollNote, 3);
    EXPECT_EQ(q.datiArma->diamMaggiori, ValoriArma{}.diamMaggiori);
    // An unknown outline type keeps its vertices as a generic outline.
    EXPECT_EQ(q.formaSez->tipoForma, TipoForma::Generica);
    EXPECT_EQ(q.formaSez->numVertici, vertici);
    std::string testi;
    int messaggi = 0;
    for (const auto& box : r.boxes)
        if (box.chiave == 29503) {
            ++messaggi;
            testi += box.testo + "\n";
        }
    // One message for the file, naming what the outline, the options and
    // the rules held (it was one box for each).
    EXPECT_EQ(messaggi, 1) << testi;
    const auto avvisi = std::count_if(r.boxes.begin(), r.boxes.end(),
                                      [](const auto& b) { return (b.flags & Mb::ButtonsMask) == Mb::Ok; });
    EXPECT_EQ(avvisi, 1) << testi;
    for (const char* nome : {"Tipo forma", "Elemento costruttivo", "Posizione della sezione",
                             "Sistema di riferimento delle azioni sollecitanti", "Diametri maggiori"})
        EXPECT_NE(testi.find(nome), std::string::npos) << nome;
}

// A job path is stored whole in the frame's fixed fields or not used: one of
// 254 bytes ending in two-byte characters opens and is remembered whole; one
// byte more is refused before anything changes.
TEST_F(LavoroDanneggiato, AJobPathIsStoredWholeOrRefused) {
    for (std::size_t lunghezza : {ProgGenBase::kMaxPercorsoLavoro, ProgGenBase::kMaxPercorsoLavoro + 1}) {
        SCOPED_TRACE(lunghezza);
        r.boxes.clear();
        // folder/<padding>/<è...>.qvo, "è" being two bytes in UTF-8
        const std::string base = t.file(std::to_string(lunghezza) + "/");
        const std::string coda = "\xc3\xa8\xc3\xa8.qvo";
        std::string cartella = base + std::string(lunghezza - base.size() - coda.size() - 1, 'c') + "/";
        const std::string job = cartella + coda;
        ASSERT_EQ(job.size(), lunghezza);
        fs::create_directories(cartella);
        scriviByteFile(job, {});
        fs::create_directories(cartella + "\xc3\xa8\xc3\xa8.lav");
        scriviByteFile(cartella + "\xc3\xa8\xc3\xa8.lav/dati.qv2", buono);
        q.apriLavoro(&job);
        if (lunghezza <= ProgGenBase::kMaxPercorsoLavoro) {
            EXPECT_FALSE(r.mostrata(29505));
            EXPECT_EQ(q.fileLavoro, job);
            std::string ultimo;
            EXPECT_EQ(q.leggiUltimoLavoro(ultimo), 1);
            EXPECT_EQ(ultimo, job);
            ASSERT_FALSE(q.recenti.empty());
            EXPECT_EQ(q.recenti.front(), job);
            const std::string inUso = t.file("Trave.qvo");
            q.apriLavoro(&inUso);
        } else {
            EXPECT_TRUE(r.mostrata(29505));
            EXPECT_EQ(q.fileLavoro, t.file("Trave.qvo"));
        }
    }
}

// A NaN typed in the loads is stopped by the checks before the calculation,
// never taken for loads too small and never run.
TEST_F(LavoroDanneggiato, ATypedNaNLoadIsRefusedBeforeTheCalculation) {
    metodoCalcolo = 1;
    for (double nan : {kNaN, std::numeric_limits<double>::infinity()}) {
        r.boxes.clear();
        q.sollSlu->numComb = 1;
        q.sollSlu->n[0] = nan;
        q.sollSlu->mx[0] = 0;
        q.sollSlu->my[0] = 0;
        EXPECT_EQ(eseguiCalcolo(q), 0);
        EXPECT_TRUE(r.mostrata(kChiaveNonFinitoCalcolo));
        EXPECT_FALSE(r.mostrata(kChiaveAzioniPiccole));
        EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
        EXPECT_FALSE(fs::exists(q.cartellaLavoro + "risult.ris"));
    }
    // A NaN bar area is stopped the same way.
    r.boxes.clear();
    q.sollSlu->n[0] = 10000;
    q.sollSlu->mx[0] = 5000;
    q.ferri->aree[3] = kNaN;
    EXPECT_EQ(eseguiCalcolo(q), 0);
    EXPECT_TRUE(r.mostrata(kChiaveNonFinitoCalcolo));
    // The domain and moment-curvature viewers check before their own run.
    r.boxes.clear();
    EXPECT_FALSE(q.controllaPrimaDelDominio());
    EXPECT_TRUE(r.mostrata(kChiaveNonFinitoCalcolo));
    // A material value that is not finite is stopped the same way.
    q.ferri->aree[3] = 2.0;
    Materiale* materiale = q.materialeLavoro();
    ASSERT_NE(materiale, nullptr);
    materiale->fyk = kNaN;
    r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(q), 0);
    EXPECT_TRUE(r.mostrata(kChiaveNonFinitoCalcolo));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
}

// The calculation and the domain viewer both refuse the job with the key and
// calculate nothing; the text of the calculation's box.
std::string calcoloRifiutato(Quarvo2Base& q, RisponditoreTest& r, int chiave) {
    r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(q), 0);
    EXPECT_TRUE(r.mostrata(chiave));
    const std::string testo = r.boxes.empty() ? std::string() : r.boxes.front().testo;
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(q.cartellaLavoro + "risult.ris"));
    r.boxes.clear();
    EXPECT_FALSE(q.controllaPrimaDelDominio());
    EXPECT_TRUE(r.mostrata(chiave));
    return testo;
}

// An outline that is not a closed polygon of three sides or more, with an
// area, is refused before the calculation and the viewers, with a message
// that says so and the counts; nothing is calculated.
TEST_F(LavoroDanneggiato, AnOutlineThatIsNotAClosedPolygonIsRefusedBeforeTheCalculation) {
    metodoCalcolo = 1;
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> guasta;
    };
    const Caso casi[] = {
        {"open: the closing vertex left out", [](FormaSez& f) { f.numVertici = f.numLati = 4; }},
        {"two sides", [](FormaSez& f) {
             f.numVertici = 3;
             f.numLati = 2;
             f.vertici[2] = f.vertici[0];
         }},
        {"no area: the four corners on one line", [](FormaSez& f) {
             for (int i = 0; i < f.numVertici; ++i) f.vertici[i].x = 0.0;
         }},
        {"the last vertex 1 cm from the first", [](FormaSez& f) { f.vertici[4].x += 1.0; }},
        {"the side count names a vertex that is not the first", [](FormaSez& f) { f.numLati = 3; }},
    };
    FormaSez buona(nullptr, "", "");
    buona.copia(*q.formaSez);
    ASSERT_EQ(buona.numVertici, 5);
    ASSERT_EQ(buona.numLati, 4);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        q.formaSez->copia(buona);
        c.guasta(*q.formaSez);
        const std::string testo = calcoloRifiutato(q, r, 30541);
        EXPECT_NE(testo.find("poligono chiuso"), std::string::npos) << testo;
    }
}

// Numbers no section can hold, though finite, are refused before any
// calculation with the bound they exceed: they would reach a float-to-int
// conversion of the strip count (4.5e15 cm), exhaust the memory (3e10 cm) or
// run for minutes (1e7 cm). The refusal is immediate.
TEST_F(LavoroDanneggiato, ValuesNoSectionCanHoldAreRefusedBeforeTheCalculation) {
    metodoCalcolo = 1;
    struct Caso {
        const char* nome;
        std::function<void(Quarvo2Base&)> guasta;
        const char* limite;  // the bound the message must name
    };
    const Caso casi[] = {
        {"vertex at 4.5e15 cm", [](Quarvo2Base& w) { w.formaSez->vertici[2].y = 4.5e15; }, "10000 cm"},
        {"vertex at 1e7 cm", [](Quarvo2Base& w) {
             w.formaSez->vertici[1].y = w.formaSez->vertici[2].y = 1e7;
         }, "10000 cm"},
        {"section 3e10 cm wide", [](Quarvo2Base& w) {
             w.formaSez->base = 3e10;
             for (int i : {2, 3}) w.formaSez->vertici[i].x = 1.5e10;
         }, "10000 cm"},
        {"height -2e4 cm", [](Quarvo2Base& w) { w.formaSez->altezza = -2e4; }, "10000 cm"},
        {"bar at 1e7 cm", [](Quarvo2Base& w) { w.ferri->posizioni[0].x = 1e7; }, "10000 cm"},
        {"bar area 1e6 cm2", [](Quarvo2Base& w) { w.ferri->aree[1] = 1e6; }, "1000 cm"},
        {"negative bar area", [](Quarvo2Base& w) { w.ferri->aree[1] = -2.0; }, "1000 cm"},
        {"bar diameter 1e5 mm in the rules", [](Quarvo2Base& w) { w.datiArma->diametri[0] = 1e5; }, "100 mm"},
        {"stirrup diameter 1e9 mm", [](Quarvo2Base& w) { w.datiArma->diamStaffe = 1e9; }, "100 mm"},
        {"cover 1e8 cm", [](Quarvo2Base& w) { w.datiArma->copriferro = 1e8; }, "Copriferro = 1e+08; valori ammessi da 0 a 50 cm"},
        {"axial load 1e20 kg", [](Quarvo2Base& w) { w.sollSlu->n[0] = 1e20; }, "10^9"},
        {"rare moment -1e14 kg m", [](Quarvo2Base& w) { w.sollRare->my[0] = -1e14; }, "10^9"},
        {"shear 2e9 kg", [](Quarvo2Base& w) { w.sollSlu->ty[0] = 2e9; }, "10^9"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        preparaLavoroTrave(q, t.percorso());
        q.sollSlu->numComb = 1;
        q.sollSlu->n[0] = -10000;
        q.sollSlu->mx[0] = 5000;
        q.sollRare->numComb = 1;
        r.boxes.clear();
        ASSERT_TRUE(q.controllaPrimaDelDominio()) << (r.boxes.empty() ? "" : r.boxes.front().testo);
        c.guasta(q);
        const auto inizio = std::chrono::steady_clock::now();
        const std::string testo = calcoloRifiutato(q, r, 30540);
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(1));
        EXPECT_NE(testo.find(c.limite), std::string::npos) << testo;
        EXPECT_NE(testo.find("Calcolo non eseguito"), std::string::npos) << testo;
    }
}

// The materials archive read when a new job starts: a material value that is not a
// number drops that material and the ones after it, with one message; the
// materials before it stay and the file is not overwritten without consent.
TEST_F(LavoroDanneggiato, AMaterialWithANaNValueNeverEntersTheArchive) {
    const std::string archivio = q.materiali->percorsoArchivioLibreria();
    ASSERT_FALSE(archivio.empty());
    ASSERT_EQ(archivio.front(), '/');
    GestMateriali scritto(&q);
    scritto.opzioni = q.datiOpzioni.get();
    for (const char* nome : {"Alfa", "Beta", "Gamma"}) {
        auto* m = static_cast<Materiale*>(scritto.getNewPoint());
        m->nome = nome;
        scritto.inserisci(m);
    }
    scritto.cercaMateriale("Beta")->Rck = kNaN;
    ASSERT_EQ(scritto.salvaArchivio(archivio), 1);
    const auto byte = leggiByteFile(archivio);
    r.boxes.clear();
    q.nuovoLavoro();
    EXPECT_TRUE(r.mostrata(29680));
    EXPECT_FALSE(r.mostrata(11405));  // one refusal, one message
    EXPECT_NE(q.materiali->cercaMateriale("Alfa"), nullptr);
    EXPECT_EQ(q.materiali->cercaMateriale("Beta"), nullptr);
    EXPECT_EQ(q.materiali->cercaMateriale("Gamma"), nullptr);
    for (ElemBase2* e = q.materiali->primo; e; e = e->successivo)
        EXPECT_TRUE(std::isfinite(static_cast<Materiale*>(e)->Rck)) << e->nome;
    // Saving asks before the archive read in part is overwritten; "No" keeps it.
    r.boxes.clear();
    EXPECT_EQ(q.materiali->salvaArchivio(archivio), 0);
    EXPECT_TRUE(r.mostrata(11406));
    EXPECT_EQ(leggiByteFile(archivio), byte);
}

// A materials archive larger than any the program writes (60 GB, sparse) is
// refused from its size with one message that names it, and is not
// overwritten without consent. Before, it was read as "danneggiato: sono
// stati letti solo i primi 0 elementi".
TEST_F(LavoroDanneggiato, AnOversizeMaterialsArchiveIsRefusedFromItsSizeOnce) {
    const std::string archivio = q.materiali->percorsoArchivioLibreria();
    fs::remove(archivio);
    scriviByteFile(archivio, {});
    fs::resize_file(archivio, 60'000'000'000ull);
    r.boxes.clear();
    q.nuovoLavoro();
    const auto nominano = std::count_if(r.boxes.begin(), r.boxes.end(),
                                        [&](const auto& b) { return b.testo.find(archivio) != std::string::npos; });
    EXPECT_EQ(nominano, 1);
    EXPECT_TRUE(r.mostrata(30640));
    EXPECT_FALSE(r.mostrata(11405));
    EXPECT_NE(q.materiali->cercaMateriale(q.datiMate->nomeMateriale), nullptr);  // the default is there
    // The question says the archive was not read at all (it said "not read
    // whole", 11406, of a file of which nothing was read).
    r.boxes.clear();
    EXPECT_EQ(q.materiali->salvaArchivio(archivio), 0);
    EXPECT_TRUE(r.mostrata(32269));
    EXPECT_FALSE(r.mostrata(11406));
    for (const auto& b : r.boxes) {
        if (b.chiave == 32269) {
            EXPECT_NE(b.testo.find(archivio + " non \xE8 stato letto:"), std::string::npos) << b.testo;
        }
    }
    EXPECT_EQ(fs::file_size(archivio), 60'000'000'000ull);
    fs::remove(archivio);
}

// The materials archive refused for its size is said once however many jobs
// the program opens (it said it at each, and then asked), and written over
// only with consent: a No holds until the program ends, so every later save
// keeps it without a word.
TEST_F(LavoroDanneggiato, AnOversizeMaterialsArchiveIsSaidOnceAndKeptAfterANo) {
    const std::string archivio = q.materiali->percorsoArchivioLibreria();
    const std::string job = creaLavoro("archivio", buono);
    fs::remove(archivio);
    scriviByteFile(archivio, {});
    fs::resize_file(archivio, 60'000'000'000ull);
    r.boxes.clear();
    q.nuovoLavoro();
    q.apriLavoro(&job);
    ASSERT_EQ(q.fileLavoro, job);
    q.apriLavoro(&job);
    q.segnaModificato();
    ASSERT_TRUE(q.salvaLavoro());
    ASSERT_TRUE(q.salvaLavoro());
    std::vector<int> chiavi;
    for (const auto& b : r.boxes)
        if (b.testo.find(archivio) != std::string::npos) chiavi.push_back(b.chiave);
    EXPECT_EQ(chiavi, (std::vector<int>{30640, 32269}));
    EXPECT_EQ(fs::file_size(archivio), 60'000'000'000ull);
    fs::remove(archivio);
}

// The job record (dati.dau) refused for its size when the job opens is
// written over on save only with consent (it was replaced without a word);
// the rest of the job is saved either way, and a No holds until the program
// ends.
TEST_F(LavoroDanneggiato, AnOversizeJobRecordIsWrittenOverOnlyWithConsent) {
    constexpr std::uintmax_t kSessantaGiga = 60'000'000'000ull;
    for (const int risposta : {Id::No, Id::Yes}) {
        SCOPED_TRACE(risposta == Id::Yes ? "Yes" : "No");
        const std::string nome = risposta == Id::Yes ? "si" : "no";
        const std::string job = creaLavoro(nome, buono);
        const std::string record = t.file("lavori/" + nome + ".lav/dati.dau");
        scriviByteFile(record, {});
        fs::resize_file(record, kSessantaGiga);
        r.boxes.clear();
        r.rispostaPredefinita = Id::No;  // the job in use is not saved
        q.apriLavoro(&job);
        ASSERT_EQ(q.fileLavoro, job);
        ASSERT_TRUE(r.mostrata(30640));
        r.boxes.clear();
        r.rispostaPredefinita = risposta;
        q.sollSlu->n[0] = 1234;
        q.segnaModificato();
        EXPECT_TRUE(q.salvaLavoro());
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, 32803);
        EXPECT_EQ(r.boxes[0].testo, "Il file " + record +
                                        " non \xE8 stato letto: scrivendovi i dati del lavoro (autore, note e date) "
                                        "se ne perde tutto il contenuto. Vuoi sovrascriverlo?");
        // The loads went to the data file in either case.
        Quarvo2Base letto;
        ASSERT_EQ(riapriLavoro(q, letto), 1);
        EXPECT_EQ(letto.sollSlu->n[0], 1234.0);
        if (risposta == Id::Yes) {
            EXPECT_EQ(fs::file_size(record), 1152u);  // the record: 13 int32, the author and the notes
            continue;
        }
        EXPECT_EQ(fs::file_size(record), kSessantaGiga);
        r.boxes.clear();
        EXPECT_TRUE(q.salvaLavoro());
        EXPECT_TRUE(r.boxes.empty());
        EXPECT_EQ(fs::file_size(record), kSessantaGiga);
    }
}

}  // namespace

// A job in a folder whose name has an accented letter: every message that
// names one of its files shows the path as the file system names it, never
// its UTF-8 bytes read as Windows-1252 ("CittÃ ").
TEST_F(LavoroDanneggiato, AnAccentedFolderReadsAsItIsNamedInEveryMessageOfAnOpen) {
    const std::string citta = "Citt\xc3\xa0";  // "Città" as the file system names it
    const auto creaInCitta = [&](const std::string& nome, const std::vector<unsigned char>& dati) {
        const std::string cartella = t.file(citta + "/");
        fs::create_directories(cartella + nome + ".lav");
        scriviByteFile(cartella + nome + ".qvo", {});
        scriviByteFile(cartella + nome + ".lav/dati.qv2", dati);
        return cartella + nome + ".qvo";
    };
    struct Caso {
        const char* nome;
        int chiave;
        std::function<std::vector<unsigned char>()> dati;
        std::function<void(const std::string& job)> dopo = nullptr;  // to the folder after it is made
    };
    const Caso casi[] = {
        {"cut inside the rules", kChiaveFileDanneggiato, [&] { return taglia(m.arma + 20); }},
        {"older layout", kChiaveVersionePrecedente, [&] { return taglia(m.coda); }},
        {"NaN load", kChiaveValoreNonFinito, [&] { return conDouble(m.slu + 4, kNaN); }},
        {"bar count 1001", kChiaveFerriNonValidi, [&] { return conInt32(m.ferri, 1001); }},
        {"option out of range", 29503, [&] { return conInt32(m.opzioni + 0, 7); }},
        {"American code", 29513, [&] { return conInt32(m.opzioni + 141, kNormaACI318_05); }},
        {"data file is a folder", kChiaveFileNonRegolare, [&] { return buono; },
         [](const std::string& job) {
             const std::string dati = job.substr(0, job.size() - 4) + ".lav/dati.qv2";
             fs::remove(dati);
             fs::create_directories(dati);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        const std::string job = creaInCitta(c.nome, c.dati());
        if (c.dopo) c.dopo(job);
        q.apriLavoro(&job);
        bool trovata = false;
        for (const auto& box : r.boxes) {
            if (box.chiave != c.chiave) continue;
            trovata = true;
            const std::string mostrato = utf8DaCp1252(box.testo);
            EXPECT_NE(mostrato.find("/Citt\xc3\xa0/"), std::string::npos) << mostrato;
            EXPECT_EQ(mostrato.find("\xc3\x83"), std::string::npos) << mostrato;  // no "Ã"
        }
        EXPECT_TRUE(trovata) << c.chiave;
        const std::string inUso = t.file("Trave.qvo");
        if (q.fileLavoro != inUso) q.apriLavoro(&inUso);
    }
}

// A job stored with a code of the American family opens in the Italian
// edition with its own code, and says so, naming the code stored and the one
// used; a code it offers opens silently.
TEST_F(LavoroDanneggiato, ACodeThisEditionDoesNotOfferIsNamedWithTheCodeUsed) {
    struct Caso {
        int stored;
        const char* nome;
    };
    for (const Caso c : {Caso{kNormaACI318_05, "ACI 318-05"}, Caso{kNormaNCh430, "NCh 430 Of.2008"},
                         Caso{kNormaNTC2008, nullptr}}) {
        SCOPED_TRACE(c.stored);
        r.boxes.clear();
        const std::string job = creaLavoro("norma" + std::to_string(c.stored), conInt32(m.opzioni + 141, c.stored));
        q.apriLavoro(&job);
        ASSERT_EQ(q.fileLavoro, job);
        if (c.nome == nullptr) {
            EXPECT_EQ(q.datiOpzioni->norma, c.stored);
            EXPECT_FALSE(r.mostrata(29513));
            continue;
        }
        EXPECT_EQ(q.datiOpzioni->norma, kNormaNTC2018);
        int messaggi = 0;
        for (const auto& box : r.boxes) {
            if (box.chiave != 29513) continue;
            ++messaggi;
            EXPECT_NE(box.testo.find(c.nome), std::string::npos) << box.testo;
            EXPECT_NE(box.testo.find("Norme tecniche 2018"), std::string::npos) << box.testo;
        }
        EXPECT_EQ(messaggi, 1);
    }
}
