/*
 * Tests FormaSez, a section outline, and how it is stored: a FormaSez built with an empty name
 * loads forma.def from the test folder, and if that file is missing, short or refused, it takes
 * the built-in 30 x 60 rectangle and writes it there. Immagine builds the expected file bytes by
 * hand at the record offsets, so these tests check the exact format byte for byte, as well as
 * round trips. Other tests cover the older layout read through leggiDos, copy and compare, side
 * counting, the defaults for each type and the clockwise check. The fixture's responder records
 * every message box, so a test can check that a message was shown or that none was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "tests/support/ServiziProva.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/support/TestEnv.h"

namespace {

// Little-endian image built field by field at the offsets of the record layout.
struct Immagine {
    // Zero-filled, so every field a test leaves unset, reserved gaps included, reads as zero
    // bytes.
    std::vector<unsigned char> b;
    explicit Immagine(std::size_t n) : b(n, 0) {}
    template <typename T>
    void metti(std::size_t offset, T v) {
        // A failed ASSERT here only returns from metti without writing, and the calling test keeps
        // running.
        ASSERT_LE(offset + sizeof v, b.size());
        // memcpy writes the host's byte order.
        std::memcpy(b.data() + offset, &v, sizeof v);
    }
};

// Every body offset below is relative to this header.
constexpr std::size_t kTesta = 4;  // float32 version before the body

// forma.def of the built-in 30 x 60 rectangle: version 5.0, a body of
// 232 + 5 x 16 bytes, trailer 1.
std::vector<unsigned char> immagineRettangoloDefault() {
    // 4 + 232 + 80 + 2 = 318 bytes: header, fixed fields, five vertices of two doubles each, and a
    // 2-byte trailer.
    Immagine i(kTesta + 232 + 5 * 16 + 2);
    // The explicit float makes the version exactly 4 bytes wide.
    i.metti<float>(0, 5.0f);
    const std::size_t c = kTesta;
    i.metti(c + 0, 30.0);               // base
    i.metti(c + 8, 60.0);               // altezza
    i.metti(c + 16, 55.0);              // baseSup
    i.metti(c + 24, 45.0);              // baseInf
    i.metti(c + 32, 10.0);              // spessore
    i.metti(c + 40, 10.0);              // spessore2
    i.metti(c + 68, 0.0);               // xGSalvato
    i.metti(c + 76, 0.0);               // yGSalvato
    i.metti(c + 84, 0.0);               // rotazione
    // Counts are written as int32 so each one takes the 4 bytes the layout gives it.
    i.metti<std::int32_t>(c + 92, 2);   // tipoForma
    i.metti<std::int32_t>(c + 96, 4);   // numLati
    i.metti<std::int32_t>(c + 100, 5);  // numVertici
    i.metti<std::int32_t>(c + 152, 0);  // sottoTipo
    i.metti(c + 168, 30.0);             // diamInscritto
    i.metti(c + 176, 25.0);             // inclinazione
    i.metti(c + 184, 10.0);             // spesMin
    // The outline is closed, with the first point repeated last, so 4 sides need 5 vertices.
    const double v[5][2] = {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}, {-15, -30}};
    for (int k = 0; k < 5; ++k) {
        // Vertex k takes 16 bytes from body offset 232, x first and y second.
        i.metti(c + 232 + 16 * k, v[k][0]);
        i.metti(c + 232 + 16 * k + 8, v[k][1]);
    }
    // The trailer sits right after the stored vertices, so its offset follows numVertici: 232 + 5
    // x 16 = 312.
    i.metti<std::int16_t>(c + 232 + 80, 1);
    return i.b;
}

class FormaSezTest : public ::testing::Test {
protected:
    TestCartella cartella;
    RisponditoreTest risponditore;
    ServiziProva frame;
    // This is the path FormaSez uses when it is built with an empty name, as the tests below show.
    std::string def() const { return cartella.file("forma.def"); }
};

TEST_F(FormaSezTest, MissingDefaultsGiveThe30x60RectangleAndWriteTheGoldenFile) {
    FormaSez f(&frame, "", "sez");
    EXPECT_EQ(f.tipoForma, TipoForma::Rettangolare);
    EXPECT_EQ(f.numVertici, 5);
    EXPECT_EQ(f.numLati, 4);
    EXPECT_EQ(f.rotazione, 0.0);
    const PuntoSez attesi[] = {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}, {-15, -30}};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.vertici[k], attesi[k]) << k;
    // A slot past numVertici stays zeroed.
    EXPECT_EQ(f.vertici[5], PuntoSez{});
    const auto img = leggiByteFile(def());
    EXPECT_EQ(img, immagineRettangoloDefault());
    // Spot check of the bytes themselves: base 30.0 = 0x403E000000000000.
    ASSERT_GE(img.size(), 12u);
    EXPECT_EQ(std::vector<unsigned char>(img.begin() + 4, img.begin() + 12),
              (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0x3E, 0x40}));
    // A missing defaults file is replaced without any message.
    EXPECT_TRUE(risponditore.boxes.empty());
}

TEST_F(FormaSezTest, DefaultsFileIsLoadedByTheNextOutline) {
    {
        FormaSez f(&frame, "", "sez");
        f.tipoForma = TipoForma::SezT;
        f.base = 25.0;
        f.rotazione = 30.0;
        // aggiornaForma rebuilds the vertices for the new type, and SezT gives the 9 checked
        // below.
        aggiornaForma(f);
        // The block ends f before g is built, so g reads the file that salvaDefault wrote.
        ASSERT_TRUE(f.salvaDefault());
    }
    FormaSez g(&frame, "", "sez");
    EXPECT_EQ(g.tipoForma, TipoForma::SezT);
    EXPECT_EQ(g.base, 25.0);
    EXPECT_EQ(g.numVertici, 9);
    EXPECT_EQ(g.inizializza(), 1);
}

TEST_F(FormaSezTest, WriteReadRoundTripIsByteExact) {
    FormaSez f(&frame, "", "sez");
    impostaTipoForma(f, TipoForma::SezI);
    f.rotazione = 12.5;
    aggiornaForma(f);
    f.xGSalvato = 1.25;
    f.yGSalvato = -3.5;
    f.areaSalvata = 777.0;
    // Every stored field gets a value other than its default, so a field lost in the round trip
    // would make uguale fail.
    f.riservati = {1, 2, 3, 4, 5};
    f.sottoTipo = 9;
    ASSERT_TRUE(f.salvaDef(cartella.percorso(), "prova", ".def"));
    const auto img = leggiByteFile(cartella.file("prova.def"));
    // SezI has 13 vertices: 4 + 232 + 208 + 2 = 446 bytes.
    ASSERT_EQ(img.size(), 4u + 232 + 13 * 16 + 2);
    // Reserved fields are zero bytes.
    for (std::size_t o : {48, 56, 64, 156, 164, 192, 200, 208, 216, 224}) EXPECT_EQ(img[4 + o], 0) << o;

    // A different name and tag do not matter, because uguale does not compare them.
    FormaSez g(&frame, "altra", "x");
    ASSERT_EQ(g.caricaDef(cartella.percorso(), "prova", ".def"), 1);
    EXPECT_TRUE(g.uguale(f));
    EXPECT_EQ(g.sottoTipo, 9);
    ASSERT_TRUE(g.salvaDef(cartella.percorso(), "copia", ".def"));
    // Writing the loaded copy again must give the same bytes, so reading loses nothing.
    EXPECT_EQ(leggiByteFile(cartella.file("copia.def")), img);
}

TEST_F(FormaSezTest, NonPositiveMinimumThicknessReadsBackAs10) {
    for (double spesMin : {0.0, -4.0}) {
        auto img = immagineRettangoloDefault();
        // Overwrites only spesMin, at body offset 184.
        std::memcpy(img.data() + 4 + 184, &spesMin, 8);
        scriviByteFile(def(), img);
        FormaSez f(&frame, "", "sez");
        // This replacement applies to this layout only; the older layout keeps 0 as read.
        EXPECT_EQ(f.spesMin, 10.0) << spesMin;
    }
}

// A count beyond the slots must not be read past them: the file is refused
// with a message, deleted as invalid and the built-in outline takes its place.
TEST_F(FormaSezTest, OverCapacityOrNegativeCountsAreRefused) {
    struct Caso {
        std::size_t offset;
        std::int32_t valore;
    } casi[] = {{100, 202}, {100, 100000}, {100, -1}, {96, 500}, {96, -3}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.valore);
        auto img = immagineRettangoloDefault();
        std::memcpy(img.data() + 4 + caso.offset, &caso.valore, 4);
        scriviByteFile(def(), img);
        // Cleared each round so that mostrata sees only this case's message.
        risponditore.boxes.clear();
        FormaSez f(&frame, "", "sez");
        EXPECT_TRUE(risponditore.mostrata(kChiaveNumVerticiNonValido));
        EXPECT_EQ(f.numVertici, 5);
        EXPECT_EQ(f.vertici[0], (PuntoSez{-15, -30}));
        // The refused file was replaced by the built-in defaults.
        EXPECT_EQ(leggiByteFile(def()), immagineRettangoloDefault());
    }
}

TEST_F(FormaSezTest, RefusedRecordLeavesTheOutlineAsItWas) {
    FormaSez f(&frame, "", "sez");
    impostaTipoForma(f, TipoForma::SezL);
    // prima is built first and then copied from f, so it holds a snapshot of the SezL outline from
    // before the failed load.
    FormaSez prima(&frame, "", "sez");
    prima.copia(f);
    auto img = immagineRettangoloDefault();
    const std::int32_t troppi = 300;
    std::memcpy(img.data() + 4 + 100, &troppi, 4);
    scriviByteFile(cartella.file("rotto.def"), img);
    // A refused record returns 0, leaves f unchanged and deletes the file.
    EXPECT_EQ(f.caricaDef(cartella.percorso(), "rotto", ".def"), 0);
    EXPECT_TRUE(f.uguale(prima));
    EXPECT_FALSE(std::filesystem::exists(cartella.file("rotto.def")));
}

TEST_F(FormaSezTest, TruncatedDefaultsFileIsReplaced) {
    auto img = immagineRettangoloDefault();
    // This drops the 2-byte trailer and the last 18 bytes of the fifth vertex.
    img.resize(img.size() - 20);  // cut inside the vertices
    scriviByteFile(def(), img);
    FormaSez f(&frame, "", "sez");
    EXPECT_EQ(f.numVertici, 5);
    EXPECT_EQ(leggiByteFile(def()), immagineRettangoloDefault());
}

// Older layout: 16-bit counts and reserved words, four discarded words in
// place of the sub-type; vertices from offset 208.
TEST_F(FormaSezTest, ReadsTheOlderLayout) {
    // This layout has no version header and no trailer: 208 fixed bytes and then four vertices,
    // 272 bytes in all.
    Immagine i(208 + 4 * 16);
    i.metti(0, 20.0);   // base
    i.metti(8, 40.0);   // altezza
    i.metti(16, 1.0);   // baseSup
    i.metti(24, 2.0);   // baseInf
    i.metti(32, 3.0);   // spessore
    i.metti(40, 4.0);   // spessore2
    // From here on the fields sit 10 bytes earlier than in the current body, for example xGSalvato
    // at 58 against 68.
    i.metti(58, 0.5);   // xGSalvato
    i.metti(66, 0.25);  // yGSalvato
    i.metti(74, 15.0);  // rotazione
    // tipoForma, numLati and numVertici, each 16 bits wide.
    i.metti<std::int16_t>(82, 1);
    i.metti<std::int16_t>(84, 3);
    i.metti<std::int16_t>(86, 4);
    i.metti(88, 123.0);              // areaSalvata
    i.metti(96, 7.0);                // riservati[0]
    i.metti<std::int16_t>(136, 11);  // discarded
    i.metti(144, 22.0);              // diamInscritto
    i.metti(152, 33.0);              // inclinazione
    i.metti(160, 0.0);               // spesMin: kept as read in this layout
    const double v[4][2] = {{0, 0}, {0, 10}, {10, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        i.metti(208 + 16 * k, v[k][0]);
        i.metti(208 + 16 * k + 8, v[k][1]);
    }
    scriviByteFile(cartella.file("vecchio.bin"), i.b);

    FormaSez f(&frame, "", "sez");
    // Preset so the test can show that leggiDos does not touch the sub-type.
    f.sottoTipo = 5;
    FileBinario fb;
    ASSERT_TRUE(fb.apriLettura(cartella.file("vecchio.bin")));
    EXPECT_EQ(f.leggiDos(fb), 1);
    std::uint8_t oltre;
    // The next byte cannot be read, so leggiDos read all 272 bytes and no more.
    EXPECT_FALSE(fb.leggiByte(oltre));  // the whole body was read
    EXPECT_EQ(f.base, 20.0);
    EXPECT_EQ(f.spessore2, 4.0);
    EXPECT_EQ(f.xGSalvato, 0.5);
    EXPECT_EQ(f.rotazione, 15.0);
    EXPECT_EQ(f.tipoForma, 1);
    EXPECT_EQ(f.numLati, 3);
    EXPECT_EQ(f.numVertici, 4);
    EXPECT_EQ(f.areaSalvata, 123.0);
    EXPECT_EQ(f.riservati[0], 7.0);
    EXPECT_EQ(f.sottoTipo, 5);
    EXPECT_EQ(f.diamInscritto, 22.0);
    EXPECT_EQ(f.inclinazione, 33.0);
    EXPECT_EQ(f.spesMin, 0.0);
    EXPECT_EQ(f.vertici[2], (PuntoSez{10, 0}));
}

TEST_F(FormaSezTest, OlderLayoutRefusesOutOfRangeCounts) {
    Immagine i(208);
    // Only numVertici is set, to -2; the 208-byte file holds no vertices.
    i.metti<std::int16_t>(86, -2);
    scriviByteFile(cartella.file("vecchio.bin"), i.b);
    FormaSez f(&frame, "", "sez");
    FileBinario fb;
    ASSERT_TRUE(fb.apriLettura(cartella.file("vecchio.bin")));
    EXPECT_EQ(f.leggiDos(fb), 0);
    // After the refusal the stream is left in a failed state.
    EXPECT_FALSE(fb.buono());
    EXPECT_TRUE(risponditore.mostrata(kChiaveNumVerticiNonValido));
    EXPECT_EQ(f.numVertici, 5);
}

TEST_F(FormaSezTest, NameAndTagAreCutToTheirWidths) {
    FormaSez f(&frame, std::string(150, 'n'), "abcdefghij");
    // The name is cut to 99 characters and the tag to 7.
    EXPECT_EQ(f.nome.size(), 99u);
    EXPECT_EQ(f.sigla, "abcdefg");
}

TEST_F(FormaSezTest, CopyThenCompareAndEveryStoredFieldCounts) {
    FormaSez f(&frame, "", "sez");
    impostaTipoForma(f, TipoForma::SezC);
    FormaSez g(&frame, "altra", "x");
    g.copia(f);
    EXPECT_TRUE(g.uguale(f));
    EXPECT_EQ(g.nome, "altra");
    EXPECT_EQ(g.sigla, "x");

    using Modifica = void (*)(FormaSez&);
    // Each lambda changes one stored field, by as little as 1e-12, so uguale must compare exactly
    // and check both ways round.
    const Modifica modifiche[] = {
        [](FormaSez& x) { x.vertici[3].y += 1e-9; }, [](FormaSez& x) { x.vertici[0].x = -1e6; },
        [](FormaSez& x) { x.base += 1e-12; },        [](FormaSez& x) { x.altezza += 1; },
        [](FormaSez& x) { x.spessore += 1; },        [](FormaSez& x) { x.baseSup += 1; },
        [](FormaSez& x) { x.baseInf += 1; },         [](FormaSez& x) { x.spessore2 += 1; },
        [](FormaSez& x) { x.spesMin += 1; },         [](FormaSez& x) { x.diamInscritto += 1; },
        [](FormaSez& x) { x.inclinazione += 1; },    [](FormaSez& x) { x.rotazione += 1; },
        [](FormaSez& x) { x.xGSalvato += 1; },       [](FormaSez& x) { x.yGSalvato += 1; },
        [](FormaSez& x) { x.areaSalvata += 1; },     [](FormaSez& x) { x.riservati[4] += 1; },
        [](FormaSez& x) { x.tipoForma += 1; },       [](FormaSez& x) { x.numLati += 1; },
        [](FormaSez& x) { x.numVertici -= 1; },
    };
    for (std::size_t k = 0; k < std::size(modifiche); ++k) {
        FormaSez h(&frame, "", "sez");
        h.copia(f);
        modifiche[k](h);
        EXPECT_FALSE(h.uguale(f)) << k;
        EXPECT_FALSE(f.uguale(h)) << k;
    }
    // The sub-type follows from the dimensions and is not compared.
    g.sottoTipo = 12;
    EXPECT_TRUE(g.uguale(f));
    // Slots beyond the list do not count.
    g.vertici[150] = {3, 3};
    EXPECT_TRUE(g.uguale(f));
}

TEST_F(FormaSezTest, ContaLati) {
    FormaSez f(&frame, "", "sez");
    impostaTipoForma(f, TipoForma::RettangolareCava);
    // The hollow rectangle has 11 vertices but 4 sides, so contaLati does not simply count
    // vertices.
    EXPECT_EQ(f.numVertici, 11);
    EXPECT_EQ(f.contaLati(), 4);
    f.tipoForma = TipoForma::Generica;
    f.numVertici = 4;
    f.vertici[0] = {0, 0};
    f.vertici[1] = {0, 10};
    f.vertici[2] = {10, 0};
    f.vertici[3] = {0, 0};
    EXPECT_EQ(f.contaLati(), 3);  // closed triangle
    f.numVertici = 3;
    EXPECT_EQ(f.contaLati(), 3);  // open list of 3 points
    f.numVertici = 0;
    // An empty list still counts as 1 side.
    EXPECT_EQ(f.contaLati(), 1);
}

TEST_F(FormaSezTest, ValoriDefaultPerType) {
    FormaSez f(&frame, "", "sez");
    f.rotazione = 40;
    f.tipoForma = TipoForma::TRovescia;
    // valoriDefault keeps the type, clears the vertices, count and rotation, and sets each
    // dimension for that type.
    f.valoriDefault();
    EXPECT_EQ(f.tipoForma, TipoForma::TRovescia);
    EXPECT_EQ(f.numVertici, 0);
    EXPECT_EQ(f.rotazione, 0.0);
    EXPECT_EQ(f.vertici[0], PuntoSez{});
    EXPECT_EQ(f.base, 40.0);
    EXPECT_EQ(f.altezza, 60.0);
    EXPECT_EQ(f.spessore, 25.0);
    EXPECT_EQ(f.baseSup, 10.0);
    EXPECT_EQ(f.baseInf, 10.0);
    EXPECT_EQ(f.spessore2, 10.0);
    f.tipoForma = TipoForma::SezV;
    f.valoriDefault();
    EXPECT_EQ(f.base, 10.0);
    EXPECT_EQ(f.altezza, 45.0);
    EXPECT_EQ(f.baseSup, 55.0);
    EXPECT_EQ(f.baseInf, 45.0);
    EXPECT_EQ(f.inclinazione, 25.0);
}

// hand calc: (0,0), (10,0), (0,10) runs counter-clockwise, signed sum -50.
TEST_F(FormaSezTest, CounterClockwiseOutlineIsOfferedForReversal) {
    for (int risposta : {Id::Yes, Id::No}) {
        SCOPED_TRACE(risposta);
        FormaSez f(&frame, "", "sez");
        f.tipoForma = TipoForma::Generica;
        f.numVertici = 4;
        f.vertici[0] = {0, 0};
        f.vertici[1] = {10, 0};
        f.vertici[2] = {0, 10};
        f.vertici[3] = {0, 0};
        risponditore.boxes.clear();
        // One scripted answer for the single question expected.
        risponditore.risposte = {risposta};
        // The usual shoelace sum here is 0 + 100 + 0 = 100, twice an area of 50; controllaVerso
        // gives it negated for this counter-clockwise order.
        EXPECT_DOUBLE_EQ(f.controllaVerso(), -50.0);
        ASSERT_EQ(risponditore.boxes.size(), 1u);
        EXPECT_EQ(risponditore.boxes[0].chiave, kChiaveVersoAntiorario);
        EXPECT_EQ(risponditore.boxes[0].testo,
                  "Vertici inseriti in ordine antiorario. Vuoi invertire l'ordine?");
        const PuntoSez invertiti[] = {{0, 0}, {0, 10}, {10, 0}, {0, 0}};
        const PuntoSez originali[] = {{0, 0}, {10, 0}, {0, 10}, {0, 0}};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.vertici[k], risposta == Id::Yes ? invertiti[k] : originali[k]) << k;
        risponditore.boxes.clear();
        // Once reversed, the order is clockwise, so the result turns positive and no question is
        // asked.
        EXPECT_DOUBLE_EQ(f.controllaVerso(), risposta == Id::Yes ? 50.0 : -50.0);
        EXPECT_EQ(risponditore.boxes.size(), risposta == Id::Yes ? 0u : 1u);
    }
}

TEST_F(FormaSezTest, ClockwiseOutlineIsLeftAloneWithoutAQuestion) {
    FormaSez f(&frame, "", "sez");
    // The default rectangle runs (-15,-30), (-15,30), (15,30), (15,-30): clockwise, area 30 x 60 =
    // 1800, positive.
    EXPECT_DOUBLE_EQ(f.controllaVerso(), 1800.0);  // hand calc: 30 x 60
    EXPECT_TRUE(risponditore.boxes.empty());
    EXPECT_EQ(f.vertici[1], (PuntoSez{-15, 30}));
}

}  // namespace
