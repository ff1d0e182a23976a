#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/ConfigQuarvo.h"
#include "model/DatiCad.h"
#include "frame/ProgGenBase.h"
#include "frame/Quarvo2Base.h"
#include "reports/ImpostazioniRelazione.h"
#include "tests/foundations/TelaProva.h"
#include "tests/model/ImmagineByte.h"
#include "tests/support/TestEnv.h"

namespace {

// The main window's settings with a drawing device on a recording canvas.
struct Finestra {
    TestCartella t;
    RisponditoreTest r;
    TelaProva tela;
    Quarvo2Base w;
    FDC fdc{&w, &tela, -60.0, -60.0, 60.0, 60.0};

    Finestra() {
        w.datiCad = std::make_unique<DatiCad>(&w, 1);
        w.fdc = &fdc;
        w.fileConfig = t.file("Dati_cfg.qv2");
        w.configDefault();
    }
    ~Finestra() {
        // The program-wide settings go back to their start values for the other tests.
        w.configDefault();
        etichettaMPa = 0;
        sollecitazioniK = 0;
        w.fdc = nullptr;
    }
    std::vector<unsigned char> file() const { return leggiByteFile(w.fileConfig); }
    void scriviFile(const std::vector<unsigned char>& b) const { scriviByteFile(w.fileConfig, b); }
};

// Every stored setting away from its default.
void impostaValoriProva(Finestra& f) {
    Quarvo2Base& w = f.w;
    w.percorsoEditor = "/usr/bin/editor";
    w.dirFileLavoro = "/home/u/lavori/";
    righePerPagina = 70;
    margineNumPagina = 40;
    inserisciNumPagina = 1;
    primaPagina = 5;
    margineSinistro = 4;
    w.tipoEditor = 2;
    w.cartellaImport = "/home/u/import/";
    unitaTecniche = 1;
    metodoCalcolo = 0;
    w.larghezzaPannello = 200;
    w.pannelloVisibile = 0;
    w.pannelloADestra = 0;
    Colore n = 1;
    for (Colore* c :
         {&coloreSfondo, &coloreAssi, &coloreLineeSez, &coloreLatiSez, &coloreNumVertici, &coloreFerri,
          &coloreNumFerri, &coloreSfondoCad, &coloreExtra1, &coloreExtra2, &coloreExtra3})
        *c = n++;
    valuta = "USD";
    w.progettoBarre = 0;
    w.metodoSL = 1;
    w.vediDiametri = 1;
    for (std::size_t i = 0; i < w.partiRelazione.size(); ++i) w.partiRelazione[i] = i % 2;
    w.vediLatiSez = 1;
    w.intestazione = {"Riga 0", "Riga 1", "Riga 2", "Riga 3"};
    DatiCad& d = *w.datiCad;
    d.percorsoCad = "/opt/cad/cad";
    d.versioneDxf = 2004.0f;
    d.altezzaTestoQuote = 2.5f;
    d.riservaA = 3.0f;
    d.riservaB = 4.0f;
    d.scala = 50.0f;
    d.riservaC = 60.0f;
    d.riservaD = 70.0f;
    d.estremiQuote = 2;
    d.posizioneTestoQuote = 2;
    d.coloriDxf = {11, 12, 13, 14, 15, 16};
    d.coloriSchermo = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
    d.disegnaStaffe = 0;
    d.modoOrigine = 1;
    d.origineX = 15;
    d.origineY = 25;
    d.rotazione = 3;
    d.stampaColori = 0;
    d.tipoFont = 0;
    d.riservaF = 12;
    d.nomeFont = "Verdana";
    d.creaSempreDxf = 0;
    d.metodoQuotaturaBarre = 1;
    f.fdc.passoGriglia = 5.0;
    f.fdc.passoSnap = 0.5;
    f.fdc.grigliaVisibile = 0;
    f.fdc.snap = 0;
    f.fdc.piano = PianoDisegno::XZ;
    f.fdc.limitiGriglia = {-30.0, 40.0, 30.0, -40.0};
    f.fdc.terzaCoordinata = 2.5;
    etichettaMPa = 1;
    w.vediNumBarre = 1;
    w.vediCoordBarre = 1;
    w.chiediSostituzioneBarre = 0;
    w.stileBarre = 2;
    w.testoRiservato = "riservato";
    w.interoRiservato = 7;
    sistemaDiametri = SistemaDiametri::SoftMetric;
    sollecitazioniK = 1;
    const char* nomi[] = {"Arial", "Courier", "Helvetica", "Times"};
    for (int i = 0; i < 4; ++i) {
        fontRelNome[i] = nomi[i];
        fontRelDim[i] = 11 + 2 * i;
        fontRelStile[i] = 1u << i;
    }
    for (int i = 0; i < kNumColoriRelazione; ++i) coloriRel[i] = 0x21 + i;
    coloreLineeTab = 0x30;
    tabelleCentrate = 0;
}

ImmagineByte& testo(ImmagineByte& im, const std::string& s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) im.b(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    return im;
}

// The file of impostaValoriProva, built field by field from the documented layout.
std::vector<unsigned char> immagineAttesa() {
    ImmagineByte im;
    im.i32(138).f32(5.0f).f32(5.3f);
    testo(im, "/usr/bin/editor", 256);
    testo(im, "/home/u/lavori/", 256);
    im.i32(70).i32(40).b(1).i32(5).i32(4).i32(2);
    testo(im, "/home/u/import/", 256);
    im.i32(1).i32(0).i32(200).i32(0).i32(0);
    for (int c = 1; c <= 11; ++c) im.i32(c);
    testo(im, "USD", 20);
    im.i32(0).i32(1).b(1).b(1).b(0).b(1);  // bar design, method, diameters, parts 5 and 6, side lengths
    for (int i = 0; i < 4; ++i) testo(im, "Riga " + std::to_string(i), 80);
    im.b(0).b(1).b(0).b(1).b(0);  // report parts 0-4
    testo(im, "/opt/cad/cad", 256);
    im.f32(2004.0f).f32(2.5f).f32(3.0f).f32(4.0f).f32(50.0f).f32(60.0f).f32(70.0f);
    im.i32(2).i32(2);
    for (int c = 11; c <= 16; ++c) im.i32(c);
    for (int c = 0x10; c <= 0x15; ++c) im.i32(c);
    im.i32(0).i32(1).i32(15).i32(25).i32(3);  // stirrups, origin mode, x, y, rotation
    im.b(0).b(0).i32(12);
    testo(im, "Verdana", 256);
    im.b(0);  // DXF after every calculation
    im.f64(5.0).f64(0.5).b(0).b(0).i32(1).f64(-30.0).f64(40.0).f64(30.0).f64(-40.0).f64(2.5);
    im.i32(1).b(1).b(1).b(0).i32(2);  // 124-128
    testo(im, "riservato", 256);
    im.i32(7).f64(0.0).b(1).b(0).i32(1).i32(2).i32(1);  // 129-134
    for (const char* n : {"Arial", "Courier", "Helvetica", "Times"}) testo(im, n, 100);
    im.i32(11).i32(13).i32(15).i32(17).b(1).b(2).b(4).b(8);
    for (int c = 0x21; c <= 0x26; ++c) im.i32(c);
    im.i32(0x30).b(0).i16(12);
    return im.byte;
}

std::int32_t int32A(const std::vector<unsigned char>& b, std::size_t o) {
    std::int32_t v;
    std::memcpy(&v, b.data() + o, 4);
    return v;
}

// A file of an older format: the image up to the end of the format's last
// field, then the trailer.
std::vector<unsigned char> formatoPrecedente(std::vector<unsigned char> b, int formato, std::size_t fine) {
    b.resize(fine);
    std::memcpy(b.data(), &formato, 4);
    b.push_back(12);
    b.push_back(0);
    return b;
}

TEST(ConfigQuarvo, FileMatchesTheDocumentedLayout) {
    Finestra f;
    impostaValoriProva(f);
    ASSERT_TRUE(f.w.scriviConfig());
    const auto b = f.file();
    ASSERT_EQ(b.size(), ConfigQuarvo::kDimensioneFile);
    EXPECT_EQ(b, immagineAttesa());
    // Spot checks against the offsets of the table.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[545])), "/home/u/import/");
    EXPECT_EQ(int32A(b, 801), 1);      // unitaTecniche
    EXPECT_EQ(int32A(b, 1514), 11);    // first DXF colour
    EXPECT_EQ(int32A(b, 1863), 1);     // plane
    EXPECT_EQ(int32A(b, 2192), 2);     // sistemaDiametri
    EXPECT_EQ(int32A(b, 2644), 0x30);  // table lines
    EXPECT_EQ(b[2648], 0);             // tabelleCentrate
}

TEST(ConfigQuarvo, RoundTripRestoresEverySetting) {
    Finestra f;
    impostaValoriProva(f);
    ASSERT_TRUE(f.w.scriviConfig());
    f.w.configDefault();
    etichettaMPa = 0;
    sollecitazioniK = 0;
    f.w.vediCoordBarre = 0;
    ASSERT_TRUE(f.w.leggiConfig());
    // Written again, the settings give the same bytes.
    const std::string copia = f.t.file("copia.qv2");
    ASSERT_TRUE(ConfigQuarvo(f.w).scrivi(copia));
    EXPECT_EQ(leggiByteFile(copia), immagineAttesa());
    EXPECT_EQ(f.w.datiCad->metodoQuotaturaBarre, 1);
    EXPECT_DOUBLE_EQ(f.fdc.passoSnap, 0.5);
    EXPECT_TRUE(f.r.boxes.empty());
}

TEST(ConfigQuarvo, Format131ReadsWithTheLaterFieldsDefaulted) {
    Finestra f;
    impostaValoriProva(f);
    ASSERT_TRUE(f.w.scriviConfig());
    f.scriviFile(formatoPrecedente(f.file(), 131, 2188));
    ASSERT_TRUE(f.w.leggiConfig());
    EXPECT_EQ(sistemaDiametri, 0);
    EXPECT_EQ(sollecitazioniK, 0);
    EXPECT_EQ(fontRelNome[0], "Times New Roman");
    EXPECT_EQ(fontRelDim[1], 12);
    EXPECT_EQ(coloriRel[4], 0xC0C0C0u);
    EXPECT_EQ(tabelleCentrate, 1);
    EXPECT_EQ(f.w.tipoEditor, 3);
    EXPECT_EQ(coloreSfondo, 0xFFFFFFu);  // screen colours of older files are replaced
    EXPECT_EQ(coloreSfondoCad, 0u);
    EXPECT_EQ(f.w.datiCad->metodoQuotaturaBarre, 0);
    // Read from the file all the same.
    EXPECT_EQ(f.w.partiRelazione[7], 1);
    EXPECT_EQ(f.w.partiRelazione[8], 0);
    EXPECT_EQ(f.w.testoRiservato, "riservato");
    EXPECT_EQ(etichettaMPa, 1);
    EXPECT_EQ(valuta, "USD");
    EXPECT_DOUBLE_EQ(f.fdc.passoGriglia, 5.0);
}

// Each later field: the format that brings it, the end of the file of that
// format, and whether a file without it gives the default or leaves it alone.
TEST(ConfigQuarvo, GatedFieldsAreReadFromTheirFormatOn) {
    struct Caso {
        int formato;
        std::size_t fine;
    };
    const Caso casi[] = {{123, 1907}, {124, 1911}, {126, 1913}, {128, 1918}, {130, 2186},
                         {132, 2192}, {134, 2200}, {136, 2648}, {137, 2649}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.formato);
        Finestra f;
        impostaValoriProva(f);
        ASSERT_TRUE(f.w.scriviConfig());
        const auto immagine = formatoPrecedente(f.file(), c.formato, c.fine);
        // Sentinels show what the reader leaves alone.
        f.w.configDefault();
        etichettaMPa = 5;
        sollecitazioniK = 5;
        f.w.vediNumBarre = 5;
        f.w.vediCoordBarre = 5;
        tabelleCentrate = 5;
        f.scriviFile(immagine);
        ASSERT_TRUE(f.w.leggiConfig());
        const int F = c.formato;
        EXPECT_EQ(etichettaMPa, F >= 124 ? 1 : 0);
        EXPECT_EQ(f.w.vediNumBarre, F >= 125 ? 1 : 5);
        EXPECT_EQ(f.w.vediCoordBarre, F >= 126 ? 1 : 5);
        EXPECT_EQ(f.w.chiediSostituzioneBarre, F >= 127 ? 0 : 1);
        EXPECT_EQ(f.w.stileBarre, F >= 128 ? 2 : 3);
        EXPECT_EQ(f.w.interoRiservato, F >= 129 ? 7 : 0);
        EXPECT_EQ(f.w.partiRelazione[8], F >= 131 ? 0 : 1);
        EXPECT_EQ(f.w.datiCad->metodoQuotaturaBarre, F >= 132 ? 1 : 0);
        EXPECT_EQ(sistemaDiametri, F >= 133 ? 2 : 0);
        EXPECT_EQ(sollecitazioniK, F >= 134 ? 1 : 0);
        EXPECT_EQ(fontRelDim[0], F >= 135 ? 11 : 10);
        EXPECT_EQ(tabelleCentrate, F >= 137 ? 0 : F >= 135 ? 5 : 1);
        EXPECT_EQ(f.w.tipoEditor, F >= 137 ? 2 : 3);
        EXPECT_EQ(coloreAssi, 0x808000u);
    }
}

TEST(ConfigQuarvo, OtherVersionWordsLeaveEverySettingUntouched) {
    struct Caso {
        std::size_t offset;
        float valore;
    };
    for (const Caso& c : {Caso{8, 5.2f}, Caso{4, 4.0f}}) {
        Finestra f;
        impostaValoriProva(f);
        ASSERT_TRUE(f.w.scriviConfig());
        auto b = f.file();
        std::memcpy(&b[c.offset], &c.valore, 4);
        f.scriviFile(b);
        f.w.configDefault();
        const std::string prima = f.t.file("prima.qv2");
        ASSERT_TRUE(ConfigQuarvo(f.w).scrivi(prima));
        EXPECT_FALSE(f.w.leggiConfig());
        const std::string dopo = f.t.file("dopo.qv2");
        ASSERT_TRUE(ConfigQuarvo(f.w).scrivi(dopo));
        EXPECT_EQ(leggiByteFile(dopo), leggiByteFile(prima));
        EXPECT_TRUE(f.r.boxes.empty());
    }
}

TEST(ConfigQuarvo, MissingOrCutFileGivesZeroWithoutMessage) {
    Finestra f;
    EXPECT_FALSE(f.w.leggiConfig());  // no file yet
    ASSERT_TRUE(f.w.scriviConfig());
    auto b = f.file();
    b.pop_back();
    f.scriviFile(b);
    EXPECT_FALSE(f.w.leggiConfig());
    b[2649] = 11;  // a wrong trailer
    b.push_back(0);
    f.scriviFile(b);
    EXPECT_FALSE(f.w.leggiConfig());
    f.scriviFile({});
    EXPECT_FALSE(f.w.leggiConfig());
    EXPECT_TRUE(f.r.boxes.empty());
}

// Regression: a file with one unusable value (a grid step of 0, a number that
// is not finite, an unknown plane or tool bar look) was refused whole, so the
// next start replaced every setting by its default. Now that value alone goes
// back to its default, the message names it, and the user's units, method,
// report header, CAD options and colours are kept: the settings written again
// give the bytes of the file with only that field changed.
TEST(ConfigQuarvo, UnusableValueAloneGoesBackToItsDefault) {
    struct Caso {
        const char* nome;  // as the message names it
        std::size_t offset;
        std::vector<unsigned char> danneggiato;
        std::vector<unsigned char> predefinito;
    };
    auto f64 = [](double v) { return ImmagineByte().f64(v).byte; };
    auto f32 = [](float v) { return ImmagineByte().f32(v).byte; };
    auto i32 = [](std::int32_t v) { return ImmagineByte().i32(v).byte; };
    const Caso casi[] = {
        {"passo della griglia", 1845, f64(0.0), f64(10.0)},
        {"passo della griglia", 1845, f64(-5.0), f64(10.0)},
        {"passo dello snap", 1853, f64(std::nan("")), f64(1.0)},
        {"limiti della griglia", 1867, f64(INFINITY), f64(-60.0)},
        {"limiti della griglia", 1891, f64(-INFINITY), f64(-60.0)},
        {"terza coordinata del piano di inserimento", 1899, f64(INFINITY), f64(0.0)},
        {"piano di inserimento", 1863, i32(7), i32(0)},
        {"aspetto della barra dei comandi", 1914, i32(99), i32(3)},
        {"opzioni di disegno (DXF)", 1494, f32(std::nanf("")), f32(20.0f)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " at " + std::to_string(c.offset));
        Finestra f;
        impostaValoriProva(f);
        ASSERT_TRUE(f.w.scriviConfig());
        auto b = f.file();
        std::copy(c.danneggiato.begin(), c.danneggiato.end(), b.begin() + c.offset);
        f.scriviFile(b);
        f.w.configDefault();  // as at start-up: the defaults, then the file

        EXPECT_TRUE(f.w.leggiConfig());
        ASSERT_EQ(f.r.boxes.size(), 1u);
        EXPECT_EQ(f.r.boxes[0].chiave, ConfigQuarvo::kChiaveValoriRipristinati);
        EXPECT_NE(f.r.boxes[0].testo.find(f.w.fileConfig), std::string::npos) << f.r.boxes[0].testo;
        EXPECT_NE(f.r.boxes[0].testo.find(std::string(": ") + c.nome + "."), std::string::npos)
            << f.r.boxes[0].testo;
        EXPECT_EQ(unitaTecniche, 1);
        EXPECT_EQ(metodoCalcolo, 0);
        EXPECT_EQ(f.w.intestazione[2], "Riga 2");
        EXPECT_EQ(f.w.datiCad->percorsoCad, "/opt/cad/cad");
        EXPECT_EQ(coloreLatiSez, 4u);

        auto atteso = immagineAttesa();
        std::copy(c.predefinito.begin(), c.predefinito.end(), atteso.begin() + c.offset);
        const std::string copia = f.t.file("copia.qv2");
        ASSERT_TRUE(ConfigQuarvo(f.w).scrivi(copia));
        EXPECT_EQ(leggiByteFile(copia), atteso);
    }
}

// Several unusable values: each goes back to its default, one message names them all.
TEST(ConfigQuarvo, SeveralUnusableValuesAreNamedInOneMessage) {
    Finestra f;
    impostaValoriProva(f);
    ASSERT_TRUE(f.w.scriviConfig());
    auto b = f.file();
    const double zero = 0.0;
    std::memcpy(&b[1845], &zero, 8);
    std::memcpy(&b[1853], &zero, 8);
    f.scriviFile(b);
    EXPECT_TRUE(f.w.leggiConfig());
    ASSERT_EQ(f.r.boxes.size(), 1u);
    EXPECT_NE(f.r.boxes[0].testo.find("passo della griglia, passo dello snap."), std::string::npos)
        << f.r.boxes[0].testo;
    EXPECT_DOUBLE_EQ(f.fdc.passoGriglia, 10.0);
    EXPECT_DOUBLE_EQ(f.fdc.passoSnap, 1.0);
    EXPECT_DOUBLE_EQ(f.fdc.limitiGriglia.xMin, -30.0);  // the user's limits stay
}

// Regression: the import folder was cut to its field (in the middle of a
// character or anywhere) and a field with no end was read as a piece of a
// path. A folder that fits is stored whole; a longer one is stored as no
// folder; a field with no end inside it leaves the folder in use as it was.
TEST(ConfigQuarvo, RememberedFoldersAreStoredWholeOrNotAtAll) {
    const std::string coda = "\xc3\xa8\xc3\xa8";  // "è" twice in UTF-8
    for (std::size_t lunghezza : {std::size_t{255}, std::size_t{256}, std::size_t{300}}) {
        SCOPED_TRACE(lunghezza);
        Finestra f;
        const std::string cartella = "/d/" + std::string(lunghezza - 3 - coda.size(), 'a') + coda;
        f.w.cartellaImport = cartella;
        ASSERT_TRUE(f.w.scriviConfig());
        f.w.cartellaImport = "x";
        ASSERT_TRUE(f.w.leggiConfig());
        EXPECT_EQ(f.w.cartellaImport, lunghezza <= 255 ? cartella : std::string());
    }
    Finestra f;
    f.w.cartellaImport = std::string(255, 'a');
    ASSERT_TRUE(f.w.scriviConfig());
    auto b = f.file();
    EXPECT_EQ(b[545 + 254], 'a');
    EXPECT_EQ(b[545 + 255], 0);
    b[545 + 255] = 'b';  // a field with no terminator
    f.scriviFile(b);
    f.w.cartellaImport = "/in/uso/";
    ASSERT_TRUE(f.w.leggiConfig());
    EXPECT_EQ(f.w.cartellaImport, "/in/uso/");
}

// Regression: the editor and CAD paths were cut to their 255-byte fields, in
// the middle of a character or anywhere. A path that fits (255 bytes ending
// in two-byte characters) is stored whole; one byte more is refused with its
// message and stored as no path, never as a piece of itself.
TEST(ConfigQuarvo, ProgramPathsAreStoredWholeOrNotAtAll) {
    const std::string coda = "\xc3\xa8\xc3\xa8";  // "è" twice in UTF-8
    for (std::size_t lunghezza : {std::size_t{255}, std::size_t{256}}) {
        SCOPED_TRACE(lunghezza);
        Finestra f;
        const std::string percorso = "/opt/" + std::string(lunghezza - 5 - coda.size(), 'p') + coda;
        ASSERT_EQ(percorso.size(), lunghezza);
        f.w.percorsoEditor = percorso;
        f.w.datiCad->percorsoCad = percorso;
        ASSERT_TRUE(f.w.scriviConfig());
        f.w.percorsoEditor = "x";
        f.w.datiCad->percorsoCad = "x";
        ASSERT_TRUE(f.w.leggiConfig());
        const std::string atteso = lunghezza <= 255 ? percorso : std::string();
        EXPECT_EQ(f.w.percorsoEditor, atteso);
        EXPECT_EQ(f.w.datiCad->percorsoCad, atteso);
        EXPECT_EQ(f.r.mostrata(29505), lunghezza > 255);
    }
}

TEST(ConfigQuarvo, UnwritableFileIsReported) {
    Finestra f;
    f.w.fileConfig = f.t.file("manca/Dati_cfg.qv2");
    EXPECT_FALSE(f.w.scriviConfig());
    EXPECT_TRUE(f.r.mostrata(10317));
}

TEST(ConfigQuarvo, DefaultsOfTheSettings) {
    Finestra f;
    impostaValoriProva(f);
    f.w.configDefault();
    EXPECT_EQ(metodoCalcolo, 1);
    EXPECT_EQ(unitaTecniche, 0);
    EXPECT_EQ(valuta, "\x80");
    EXPECT_EQ(f.w.intestazione[1], "Via Milano, 4  - Roma");
    EXPECT_EQ(f.w.cartellaImport, f.w.cartellaProgramma);
    EXPECT_EQ(f.w.larghezzaPannello, 160);
    EXPECT_EQ(f.w.stileBarre, 3);
    EXPECT_EQ(f.w.partiRelazione[0], 1);
    EXPECT_EQ(f.w.numBackup, 10);
    EXPECT_EQ(f.w.minutiAutosave, 10);
    EXPECT_EQ(coloreLineeSez, 0x0000FFu);
    EXPECT_TRUE(*f.w.datiCad == DatiCad(nullptr, 1));
    EXPECT_DOUBLE_EQ(f.fdc.passoGriglia, 10.0);
    EXPECT_DOUBLE_EQ(f.fdc.passoSnap, 1.0);
    EXPECT_DOUBLE_EQ(f.fdc.limitiGriglia.xMax, 60.0);
    EXPECT_EQ(f.fdc.piano, PianoDisegno::XY);
    EXPECT_EQ(fontOGLNome, "Verdana");
    // Not touched by the defaults.
    EXPECT_EQ(etichettaMPa, 1);
    EXPECT_EQ(sollecitazioniK, 1);
    EXPECT_EQ(f.w.vediCoordBarre, 1);
}

// Without a drawing device the grid block is zeros; read back by a window that
// has a device, such a block leaves the device's grid as it is.
TEST(ConfigQuarvo, WithoutDrawingDeviceTheGridBlockIsZeros) {
    Finestra f;
    f.w.fdc = nullptr;
    ASSERT_TRUE(f.w.scriviConfig());
    const auto b = f.file();
    ASSERT_EQ(b.size(), ConfigQuarvo::kDimensioneFile);
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + 1845, b.begin() + 1907),
              std::vector<unsigned char>(62, 0));
    EXPECT_TRUE(f.w.leggiConfig());
    f.w.fdc = &f.fdc;
    f.fdc.passoGriglia = 5.0;
    EXPECT_TRUE(f.w.leggiConfig());
    EXPECT_DOUBLE_EQ(f.fdc.passoGriglia, 5.0);
    EXPECT_DOUBLE_EQ(f.fdc.limitiGriglia.xMax, 60.0);
    EXPECT_TRUE(f.r.boxes.empty());
}

struct FinestraTimer : Quarvo2Base {
    int intervallo = -1;
    void impostaTimerBackup(int ms) override { intervallo = ms; }
};

// Regression: an autosave interval of 0 minutes set a timer of 0 ms, which
// fired without pause; 0 now stops the autosave.
TEST(ConfigQuarvo, AutosaveIntervalZeroStopsTheTimer) {
    TestCartella t;
    FinestraTimer w;
    w.minutiAutosave = 0;
    w.applicaConfig();
    EXPECT_EQ(w.intervallo, 0);
    w.minutiAutosave = 10;
    w.applicaConfig();
    EXPECT_EQ(w.intervallo, 600000);
    EXPECT_EQ(intervalloAutosaveMs(-5), 0);
    EXPECT_GT(intervalloAutosaveMs(1000000), 0);  // no overflow
}

}  // namespace
