/*
 * Checks how DatiArma reads, writes and defaults its fixed-layout record. corpoArma lays out the
 * expected 434-byte body at the offsets of the current layout, with a marker and a version inside
 * it. The version cases cut that body to the length an older version holds and read it into an
 * object preloaded with valoriPrecedenti. They then compare the result with valoriPieni, patched
 * by helpers that either restore the previous values for fields the short record lacks or apply
 * the defaults the reader imposes below a version gate. Other tests build a DatiArma on an empty
 * test folder so that it writes arma.def, round-trip a full record through salvaDefault and a
 * fresh object, switch the global edizione and back to 0, and feed diameter counts the reader
 * refuses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundations/Globali.h"
#include "tests/support/ServiziProva.h"
#include "model/DatiArma.h"
#include "tests/model/ImmagineByte.h"

namespace {

// The record by its offset table: 434 bytes.
std::vector<unsigned char> corpoArma(const ValoriArma& v, std::int32_t marcatore = 12345,
                                     std::int32_t versione = 133) {
    // Each call appends one value and returns the image, so the calls chain; the trailing comments
    // give the offset where each line starts. For example, five 8-byte diameters from offset 4 end
    // at 44, where copriferro begins.
    ImmagineByte i;
    i.i32(v.numDiametri);                                                                // 0
    for (double d : v.diametri) i.f64(d);                                                // 4
    i.f64(v.copriferro).f64(v.distMinBarreLat).i32(v.diamMaggiori);                      // 44, 52, 60
    i.f64(v.diamStaffe).f64(v.diamReggiStaffe).zeri(32);                                 // 64, 72, 80
    // The marker at 112 and the version at 116 lie inside every cut length used below, the
    // shortest being 192, so each cut record still carries its version.
    i.i32(marcatore).i32(versione).zeri(8);                                              // 112, 116, 120
    i.f64(v.spessMinStaffe).f64(v.spesMinBarre).f64(v.distMinBarreStrati);               // 128, 136, 144
    i.zeri(40);                                                                          // 152
    i.i32(v.nStaffeBase).i32(v.nStaffeAlt).i32(v.nStaffeLargAli).i32(v.nStaffeSpesAli);  // 192
    i.i32(v.nSpillBase).i32(v.nSpillAlt).i32(v.nSpillLargAli).i32(v.nSpillSpesAli);      // 208
    i.i32(v.dispStaffe).i32(v.uncino).i32(v.metSpi);                                     // 224
    i.f64(v.distSpillBase).f64(v.distSpillAlt).f64(v.distSpillLargAli).f64(v.distSpillSpesAli);  // 236
    i.f64(v.distMinRSpi);                                                                        // 268
    // b writes one byte, so these eight flags fill 276 to 283, the last one being a written zero.
    i.b(v.armSimmX).b(v.armUguale).b(v.simmSoloPilas).b(v.armSimmY);                             // 276
    i.b(v.nonArmaTg).b(v.insStaffe).b(v.insPiegati).b(0);                                        // 280
    i.i32(v.formaLeg).i32(0).i32(v.numBracciPiegati).zeri(12);                                   // 284
    i.f64(v.passoStaffe).f64(v.inclinStaffe).f64(v.inclinPiegati).f64(v.passoPiegati);           // 308
    i.f64(v.percStaffe).f64(v.percPiegati);                                                      // 340
    // The 78 zero bytes from 356 complete the 434; the records of versions 128 to 132 stop at 356
    // in the cases below.
    i.zeri(6).zeri(24).zeri(48);                                                                 // 356
    return i.byte;
}

// Every member away from its default.
ValoriArma valoriPieni() {
    ValoriArma v;
    v.numDiametri = 3;
    // Three of the five slots are used; the trailing zeros keep all five entries that corpoArma
    // writes from 4 to 44.
    v.diametri = {10, 14, 22, 0, 0};
    v.copriferro = 3.5;
    v.distMinBarreLat = 2.5;
    v.distMinBarreStrati = 3.25;
    v.spesMinBarre = 12;
    v.armSimmX = v.armSimmY = v.armUguale = 1;
    v.simmSoloPilas = 0;
    v.diamMaggiori = 1;
    v.diamStaffe = 10;
    v.diamReggiStaffe = 12;
    v.spessMinStaffe = 15;
    v.nStaffeBase = 2, v.nStaffeAlt = 3, v.nStaffeLargAli = 4, v.nStaffeSpesAli = 5;
    v.nSpillBase = 6, v.nSpillAlt = 7, v.nSpillLargAli = 8, v.nSpillSpesAli = 9;
    v.dispStaffe = 0, v.uncino = 1, v.metSpi = 1, v.formaLeg = 1;
    v.distSpillBase = 11, v.distSpillAlt = 12, v.distSpillLargAli = 13, v.distSpillSpesAli = 14;
    v.distMinRSpi = 4.5;
    v.nonArmaTg = 1, v.insStaffe = 0, v.insPiegati = 1;
    v.passoStaffe = 20, v.passoPiegati = 30, v.inclinStaffe = 60, v.inclinPiegati = 50;
    v.percStaffe = 40, v.percPiegati = 60;
    v.numBracciPiegati = 2;
    return v;
}

// What the object held before the read (another set of values), to tell the
// fields an older record leaves alone from those it defaults.
ValoriArma valoriPrecedenti() {
    // It starts from valoriPieni so only the fields an older record may skip differ, since a field
    // equal in both cannot show whether the reader kept or overwrote it.
    ValoriArma v = valoriPieni();
    v.armSimmX = v.armSimmY = v.armUguale = 0;
    v.simmSoloPilas = 1;
    v.nStaffeBase = 21, v.nStaffeAlt = 22, v.nStaffeLargAli = 23, v.nStaffeSpesAli = 24;
    v.nSpillBase = 25, v.nSpillAlt = 26, v.nSpillLargAli = 27, v.nSpillSpesAli = 28;
    v.dispStaffe = 7, v.uncino = 8, v.metSpi = 9, v.formaLeg = 3;
    v.distSpillBase = 31, v.distSpillAlt = 32, v.distSpillLargAli = 33, v.distSpillSpesAli = 34;
    v.distMinRSpi = 7.5;
    // These three equal valoriPieni's, so for them the cases can show only the defaults applied
    // afterwards.
    v.nonArmaTg = 1, v.insStaffe = 0, v.insPiegati = 1;
    v.passoStaffe = 17, v.passoPiegati = 18, v.inclinStaffe = 70, v.inclinPiegati = 55;
    v.percStaffe = 10, v.percPiegati = 90;
    v.numBracciPiegati = 4;
    return v;
}

// Offsets 192 to 227 (the stirrup and pin counts and dispStaffe) keep the previous values in
// records cut at 192.
void staffePrecedenti(ValoriArma& e) {
    const ValoriArma p = valoriPrecedenti();
    e.nStaffeBase = p.nStaffeBase, e.nStaffeAlt = p.nStaffeAlt;
    e.nStaffeLargAli = p.nStaffeLargAli, e.nStaffeSpesAli = p.nStaffeSpesAli;
    e.nSpillBase = p.nSpillBase, e.nSpillAlt = p.nSpillAlt;
    e.nSpillLargAli = p.nSpillLargAli, e.nSpillSpesAli = p.nSpillSpesAli;
    e.dispStaffe = p.dispStaffe;
}

// Offsets 228 to 267, absent from records cut at 228 or shorter.
void spillePrecedenti(ValoriArma& e) {
    const ValoriArma p = valoriPrecedenti();
    e.uncino = p.uncino, e.metSpi = p.metSpi;
    e.distSpillBase = p.distSpillBase, e.distSpillAlt = p.distSpillAlt;
    e.distSpillLargAli = p.distSpillLargAli, e.distSpillSpesAli = p.distSpillSpesAli;
}

// Offsets 276 to 355 left as they were.
void trasversaliPrecedenti(ValoriArma& e) {
    const ValoriArma p = valoriPrecedenti();
    e.armSimmX = p.armSimmX, e.armUguale = p.armUguale, e.simmSoloPilas = p.simmSoloPilas;
    e.armSimmY = p.armSimmY, e.nonArmaTg = p.nonArmaTg, e.insStaffe = p.insStaffe;
    e.insPiegati = p.insPiegati, e.formaLeg = p.formaLeg, e.numBracciPiegati = p.numBracciPiegati;
    e.passoStaffe = p.passoStaffe, e.inclinStaffe = p.inclinStaffe, e.inclinPiegati = p.inclinPiegati;
    e.passoPiegati = p.passoPiegati, e.percStaffe = p.percStaffe, e.percPiegati = p.percPiegati;
}

// Below 132: stirrups only at 100 %, bent-bar pitch 25, transverse reinforcement on.
void predefinitiPiegati(ValoriArma& e) {
    e.passoPiegati = 25, e.nonArmaTg = 0, e.insStaffe = 1, e.insPiegati = 0;
    e.percStaffe = 100, e.percPiegati = 0;
}

// Below 129: layers 2 cm apart; below 130: S-shaped pins; below 131: pitch,
// inclinations and legs; then below 132.
void predefinitiFino128(ValoriArma& e) {
    e.distMinBarreStrati = 2;
    e.formaLeg = 0;
    e.passoStaffe = 25, e.inclinStaffe = 90, e.inclinPiegati = 45, e.numBracciPiegati = 1;
    predefinitiPiegati(e);
}

// The body is cut to lunghezza, and attesi turns valoriPieni into what the object must hold after
// the read.
struct CasoVersione {
    const char* nome;
    std::int32_t marcatore;
    std::int32_t versione;
    std::size_t lunghezza;                    // bytes the older layout holds
    std::function<void(ValoriArma&)> attesi;  // applied to the written values
};

// Reading over valoriPrecedenti shows a field the cut body lacks as its previous value, and a
// field the reader defaults as the default even where the body held it. For example, version 131
// at the full 356 bytes still gets passoPiegati 25, though 30 was written at 332.
TEST(DatiArma, OlderVersionsReadThroughTheirGates) {
    const std::vector<CasoVersione> casi = {
        {"133", 12345, 133, 434, [](ValoriArma&) {}},
        {"132", 12345, 132, 356, [](ValoriArma&) {}},
        {"131", 12345, 131, 356, predefinitiPiegati},
        {"128", 12345, 128, 356, predefinitiFino128},
        {"127", 12345, 127, 276,
         [](ValoriArma& e) {
             // The record ends at 276, so the whole transverse block keeps the previous values
             // before the defaults up to 128 overwrite part of it, e.g. formaLeg ends at 0 rather
             // than 3.
             trasversaliPrecedenti(e);
             predefinitiFino128(e);
         }},
        {"126", 12345, 126, 268,
         [](ValoriArma& e) {
             trasversaliPrecedenti(e);
             // The record stops at 268, just before distMinRSpi, yet the reader sets 3 rather than
             // keeping the previous 7.5.
             e.distMinRSpi = 3;
             predefinitiFino128(e);
         }},
        {"125", 12345, 125, 228,
         [](ValoriArma& e) {
             spillePrecedenti(e);
             trasversaliPrecedenti(e);
             e.distMinRSpi = 3;
             predefinitiFino128(e);
         }},
        {"124", 12345, 124, 192,
         [](ValoriArma& e) {
             staffePrecedenti(e);
             spillePrecedenti(e);
             trasversaliPrecedenti(e);
             // At 192 bytes distMinRSpi keeps the previous 7.5 instead of taking 3 as in the 125
             // and 126 cases.
             e.distMinRSpi = valoriPrecedenti().distMinRSpi;
             predefinitiFino128(e);
         }},
        {"no marker, 131", 0, 131, 192,
         [](ValoriArma& e) {
             // Without the marker, the blocks from 192 on take fixed values rather than the
             // previous ones. distMinBarreStrati at 144 keeps the written 3.25, and only the
             // below-132 defaults apply, so the version written at 116 still sets the gate.
             trasversaliPrecedenti(e);
             e.nStaffeBase = e.nStaffeAlt = e.nStaffeLargAli = e.nStaffeSpesAli = 1;
             e.nSpillBase = e.nSpillAlt = e.nSpillLargAli = e.nSpillSpesAli = 0;
             e.dispStaffe = 1, e.uncino = 0, e.metSpi = 0, e.formaLeg = 0;
             e.distSpillBase = e.distSpillAlt = e.distSpillLargAli = e.distSpillSpesAli = 0;
             e.distMinRSpi = 3;
             predefinitiPiegati(e);
         }},
    };
    TestCartella t;
    ServiziProva prog;
    for (const auto& c : casi) {
        auto corpo = corpoArma(valoriPieni(), c.marcatore, c.versione);
        corpo.resize(c.lunghezza);
        DatiArma arma(&prog);
        // The assignment goes through the ValoriArma base, so only the record values are preset
        // and the rest of the DatiArma stays as constructed.
        static_cast<ValoriArma&>(arma) = valoriPrecedenti();
        const auto esito = leggiCorpo(arma, t, corpo);
        ValoriArma attesi = valoriPieni();
        c.attesi(attesi);
        EXPECT_EQ(esito.risultato, 1) << c.nome;
        EXPECT_TRUE(esito.buono) << c.nome;
        EXPECT_EQ(esito.nonLetti, 0u) << c.nome;
        EXPECT_EQ(static_cast<ValoriArma&>(arma), attesi) << c.nome;
    }
}

// A DatiArma built on the empty test folder holds the ValoriArma defaults and writes them to
// arma.def: the 434-byte body plus the 4 + 2 bytes that fileRecord adds, with no message box.
TEST(DatiArma, DefaultsFileHoldsTheBuiltInRules) {
    TestCartella t;
    RisponditoreTest r;
    ServiziProva prog;
    DatiArma arma(&prog);
    const ValoriArma attesi;
    EXPECT_EQ(static_cast<ValoriArma&>(arma), attesi);
    EXPECT_EQ(arma.numDiametri, 5);
    EXPECT_DOUBLE_EQ(arma.diametri[4], 20.0);
    EXPECT_DOUBLE_EQ(arma.copriferro, 2.8);
    const auto file = leggiByteFile(t.file("arma.def"));
    EXPECT_EQ(file.size(), 4u + 434u + 2u);
    EXPECT_EQ(file, ImmagineByte::fileRecord(corpoArma(attesi)));
    EXPECT_TRUE(r.boxes.empty());
}

TEST(DatiArma, FilledRecordRoundTrips) {
    TestCartella t;
    ServiziProva prog;
    DatiArma arma(&prog);
    static_cast<ValoriArma&>(arma) = valoriPieni();
    // corpoScritto compares the bytes the object writes against corpoArma's offsets before
    // salvaDefault stores them.
    EXPECT_EQ(corpoScritto(arma, t), corpoArma(valoriPieni()));
    arma.salvaDefault();

    DatiArma letti(&prog);  // loads the file just written
    EXPECT_TRUE(letti.uguale(arma));
}

TEST(DatiArma, OtherEditionsHaveNoSectionWithoutTransverseReinforcement) {
    TestCartella t;
    ServiziProva prog;
    DatiArma arma(&prog);
    // edizione is global; it is set back right after the read so the assertions and later tests
    // run in edition 0. In edition 2, nonArmaTg reads as 0 though 1 was written, while insPiegati
    // keeps its written 1.
    edizione = 2;
    const auto esito = leggiCorpo(arma, t, corpoArma(valoriPieni()));
    edizione = 0;
    EXPECT_EQ(esito.risultato, 1);
    EXPECT_EQ(arma.nonArmaTg, 0);
    EXPECT_EQ(arma.insPiegati, 1);
}

TEST(DatiArma, DiameterCountOutOfRangeRefusesTheFile) {
    TestCartella t;
    ServiziProva prog;
    // 6 exceeds the five diameter slots of the record, and -1 and 1000000 lie outside it too; each
    // must be refused the same way.
    for (std::int32_t n : {6, -1, 1000000}) {
        RisponditoreTest r;
        ValoriArma v = valoriPieni();
        v.numDiametri = n;
        scriviByteFile(t.file("arma.def"), ImmagineByte::fileRecord(corpoArma(v)));
        DatiArma arma(&prog);  // refused: the built-in rules, file written anew
        EXPECT_EQ(static_cast<ValoriArma&>(arma), ValoriArma{}) << n;
        ASSERT_EQ(r.boxes.size(), 1u) << n;
        EXPECT_EQ(r.boxes[0].chiave, 21612);
        // The message must carry the refused count as written, e.g. "-1".
        EXPECT_NE(r.boxes[0].testo.find(std::to_string(n)), std::string::npos);
        EXPECT_EQ(leggiByteFile(t.file("arma.def")), ImmagineByte::fileRecord(corpoArma(ValoriArma{})));

        // Read in place: nothing of the object changes.
        static_cast<ValoriArma&>(arma) = valoriPrecedenti();
        // Read directly, a refused body returns 0 and leaves every preset value in place, so no
        // field from it is kept.
        const auto esito = leggiCorpo(arma, t, corpoArma(v));
        EXPECT_EQ(esito.risultato, 0);
        EXPECT_FALSE(esito.buono);
        EXPECT_EQ(static_cast<ValoriArma&>(arma), valoriPrecedenti());
    }
    // No diameters at all is a count the dialog can store.
    ValoriArma v = valoriPieni();
    v.numDiametri = 0;
    DatiArma arma(&prog);
    EXPECT_EQ(leggiCorpo(arma, t, corpoArma(v)).risultato, 1);
    EXPECT_EQ(arma.numDiametri, 0);
}

}  // namespace
