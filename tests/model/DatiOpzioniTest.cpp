/*
 * Checks how DatiOpzioni reads, validates, writes and defaults its 213-byte record. corpoOpzioni
 * lays out the expected body at the current offsets, with four reserved values, the marker and the
 * version inside the first 80 bytes. The version cases cut the body to an older length, read it
 * over an object preloaded with valoriPrecedenti, and patch the written values into the expected
 * ones. Further tests map the code norma and its seismic rules by version and edition, and replace
 * out-of-range options and defaults-file numbers with the built-in values under one message. The
 * last tests round-trip the record, reserved values included, through salvaDefault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundations/Globali.h"
#include "tests/support/ServiziProva.h"
#include "model/DatiOpzioni.h"
#include "tests/model/ImmagineByte.h"

namespace {

// These are the reserved values stored at offsets 44 to 71; the round-trip test checks they
// survive a save and read but take no part in uguale.
struct Riservati {
    std::int32_t r1 = 0;
    double r2 = 0, r3 = 0, r4 = 0;
};

// The record by its offset table: 213 bytes.
std::vector<unsigned char> corpoOpzioni(const ValoriOpzioni& v, std::int32_t marcatore = 123,
                                        std::int32_t versione = 132, Riservati r = {}) {
    // Widths follow the trailing offsets: i32 takes 4 bytes, f64 8 and b 1. So normSism at 120,
    // cir65 at 124, tipoAnalisi at 125 and classDutt at 129 end at 133, the length of the
    // version-121 record.
    ImmagineByte i;
    i.i32(v.elemCostr).i32(v.posSez).i32(v.carConc).i32(v.sollNote).i32(v.flagArmInf);  // 0
    i.f64(v.rappMNLim);                                                                 // 20
    i.i32(v.flagEccAgg).i32(v.flagTrasDiag).i32(v.ambiente).i32(v.sensibArma);          // 28
    // Written in the order r3, r1, r2, r4: r3 at 44, r1 at 52, r2 at 56 and r4 at 64.
    i.f64(r.r3).i32(r.r1).f64(r.r2).f64(r.r4);                                          // 44
    // The marker at 72 and the version at 76 lie inside the shortest cut (120 bytes), so every
    // case's version is read.
    i.i32(marcatore).i32(versione).i32(v.tipoTrave).zeri(4);                            // 72
    i.f64(v.lungLiberaInflessX).f64(v.lungLiberaInflessY).zeri(16);                     // 88
    i.i32(v.normSism).b(v.cir65).i32(v.tipoAnalisi).i32(v.classDutt).zeri(1);           // 120
    i.b(v.considFatica).b(v.tgTorSezInt).b(v.formGenCorte).b(v.redisTors);              // 134
    i.b(v.armaSempreTg).b(v.verifEcc).b(v.verifEccSoloPil);                             // 138
    i.i32(v.norma).i32(v.normBar).i32(v.opzioneCalcolo);                                // 141
    // 60 zero bytes from 153 bring the body to 213.
    i.zeri(12).zeri(48);                                                                // 153
    return i.byte;
}

// Every member away from its default; code 0 keeps its stored seismic rules.
ValoriOpzioni valoriPieni() {
    // With norma 0, the written normSism 0 comes back unchanged in the plain 132 case; the other
    // codes reset normSism in the cases below.
    ValoriOpzioni v;
    v.norma = 0;
    v.elemCostr = 0, v.tipoTrave = 1, v.posSez = 1, v.carConc = 1;
    v.tgTorSezInt = 1, v.sollNote = 2, v.flagArmInf = 0;
    v.verifEcc = 0, v.verifEccSoloPil = 0, v.flagEccAgg = 1, v.flagTrasDiag = 1;
    v.armaSempreTg = 1, v.considFatica = 1, v.ambiente = 2, v.sensibArma = 1;
    v.rappMNLim = 500.5, v.lungLiberaInflessX = 300, v.lungLiberaInflessY = 450;
    v.tipoAnalisi = 1, v.normSism = 0, v.cir65 = 0;
    v.formGenCorte = 0, v.redisTors = 1, v.normBar = 2, v.classDutt = 0;
    v.opzioneCalcolo = 5;
    return v;
}

// The object's values before the read: what a reset gives, bar the tail flags.
ValoriOpzioni valoriPrecedenti() {
    ValoriOpzioni v = DatiOpzioni::predefiniti();
    v.considFatica = 1;
    v.formGenCorte = 0;
    v.verifEcc = 0;
    return v;
}

// Fields that versions below 122 do not hold keep the object's values.
void codaPrecedente(ValoriOpzioni& e) {
    const ValoriOpzioni p = valoriPrecedenti();
    e.considFatica = p.considFatica, e.tgTorSezInt = p.tgTorSezInt, e.formGenCorte = p.formGenCorte;
    e.redisTors = p.redisTors, e.armaSempreTg = p.armaSempreTg, e.verifEcc = p.verifEcc;
    e.verifEccSoloPil = p.verifEccSoloPil, e.norma = p.norma, e.normBar = p.normBar;
    e.opzioneCalcolo = p.opzioneCalcolo;
}

// The defaults of versions below 125 (the code and the seismic rules apart).
void predefinitiFino124(ValoriOpzioni& e) {
    // In the short cases this runs after codaPrecedente, so these defaults win over the kept
    // values.
    e.tipoTrave = 0;
    e.formGenCorte = 1, e.redisTors = 0, e.normBar = 0;
    e.opzioneCalcolo = 0, e.armaSempreTg = 0, e.flagArmInf = 1;
    e.verifEcc = 1, e.verifEccSoloPil = 1;
    e.lungLiberaInflessX = 0, e.lungLiberaInflessY = 0;
}

// scritti patches valoriPieni before it is encoded, and attesi then patches those written values
// into what the object must hold.
struct CasoVersione {
    const char* nome;
    std::int32_t marcatore;
    std::int32_t versione;
    std::size_t lunghezza;
    std::function<void(ValoriOpzioni&)> scritti;  // applied to the values written
    std::function<void(ValoriOpzioni&)> attesi;   // applied to the values written
};

// Code 2 maps by version: it stays 2 at 132 and 128, becomes 3 with seismic rules 7 at 125, and
// becomes 0 with rules 1 at 123. Code 108 in edition 0 becomes 3 with 7.
TEST(DatiOpzioni, OlderVersionsReadThroughTheirGates) {
    const std::vector<CasoVersione> casi = {
        {"132", 123, 132, 213, [](ValoriOpzioni&) {}, [](ValoriOpzioni&) {}},
        {"132 code 108 in edition 0", 123, 132, 213, [](ValoriOpzioni& s) { s.norma = 108; },
         [](ValoriOpzioni& e) { e.norma = 3, e.normSism = 7; }},
        {"132 code 1", 123, 132, 213, [](ValoriOpzioni& s) { s.norma = 1; },
         [](ValoriOpzioni& e) { e.norma = 1, e.normSism = 1; }},
        {"132 code 2", 123, 132, 213, [](ValoriOpzioni& s) { s.norma = 2; },
         [](ValoriOpzioni& e) { e.norma = 2, e.normSism = 2; }},
        {"131", 123, 131, 213, [](ValoriOpzioni&) {},
         [](ValoriOpzioni& e) { e.lungLiberaInflessX = e.lungLiberaInflessY = 0; }},
        {"128", 123, 128, 213, [](ValoriOpzioni& s) { s.norma = 2; },
         [](ValoriOpzioni& e) {
             // At 128 the code and its rules read as at 132, but four options and the two free
             // lengths take defaults although the record holds them.
             e.norma = 2, e.normSism = 2;
             e.armaSempreTg = 0, e.flagArmInf = 1, e.verifEcc = e.verifEccSoloPil = 1;
             e.lungLiberaInflessX = e.lungLiberaInflessY = 0;
         }},
        {"125 code 2", 123, 125, 213, [](ValoriOpzioni& s) { s.norma = 2; },
         [](ValoriOpzioni& e) {
             predefinitiFino124(e);
             // Version 125 still reads tipoTrave as written (1); at 123 and below it takes 0.
             e.tipoTrave = 1;
             e.norma = 3, e.normSism = 7;
         }},
        {"123", 123, 123, 213, [](ValoriOpzioni& s) { s.norma = 2; },
         [](ValoriOpzioni& e) {
             predefinitiFino124(e);
             e.norma = 0, e.normSism = 1;
         }},
        {"122", 123, 122, 213, [](ValoriOpzioni&) {},
         [](ValoriOpzioni& e) {
             predefinitiFino124(e);
             // From 122 down, tgTorSezInt also reads as 0, though 1 was written.
             e.norma = 0, e.normSism = 1, e.tgTorSezInt = 0;
         }},
        {"121", 123, 121, 133, [](ValoriOpzioni&) {},
         [](ValoriOpzioni& e) {
             // A 133-byte record ends after classDutt, so every field from 133 on is absent.
             codaPrecedente(e);
             predefinitiFino124(e);
             e.norma = 0, e.normSism = 1, e.tgTorSezInt = 0;
         }},
        {"120", 123, 120, 129, [](ValoriOpzioni&) {},
         [](ValoriOpzioni& e) {
             codaPrecedente(e);
             predefinitiFino124(e);
             // The 129-byte record ends just before classDutt, which then reads as 1 instead of
             // the written 0.
             e.norma = 0, e.normSism = 1, e.tgTorSezInt = 0, e.classDutt = 1;
         }},
        {"no marker, version 0", 0, 0, 120, [](ValoriOpzioni&) {},
         [](ValoriOpzioni& e) {
             codaPrecedente(e);
             predefinitiFino124(e);
             e.norma = 0, e.normSism = 1, e.tgTorSezInt = 0;
             // With no marker and version 0 the body ends at 120, before normSism, so cir65,
             // tipoAnalisi and classDutt take 1, 0 and 1 rather than the written 0, 1 and 0.
             e.cir65 = 1, e.tipoAnalisi = 0, e.classDutt = 1;
         }},
    };
    TestCartella t;
    ServiziProva prog;
    // These nonzero reserved values are checked after every read; r1 at 52 and r4 at 64 lie inside
    // even the 120-byte cut.
    const Riservati r{77, 1.5, 2.5, 3.5};
    for (const auto& c : casi) {
        ValoriOpzioni scritti = valoriPieni();
        c.scritti(scritti);
        auto corpo = corpoOpzioni(scritti, c.marcatore, c.versione, r);
        corpo.resize(c.lunghezza);
        DatiOpzioni opz(&prog);
        // The assignment goes through the ValoriOpzioni base, so only the option values are
        // preset.
        static_cast<ValoriOpzioni&>(opz) = valoriPrecedenti();
        const auto esito = leggiCorpo(opz, t, corpo);
        ValoriOpzioni attesi = scritti;
        c.attesi(attesi);
        EXPECT_EQ(esito.risultato, 1) << c.nome;
        EXPECT_TRUE(esito.buono) << c.nome;
        EXPECT_EQ(esito.nonLetti, 0u) << c.nome;
        EXPECT_EQ(static_cast<ValoriOpzioni&>(opz), attesi) << c.nome;
        EXPECT_EQ(opz.r1, 77) << c.nome;
        EXPECT_DOUBLE_EQ(opz.r4, 3.5) << c.nome;
    }
}

// With edizione 1 the code does not follow the gates above: codes 3 and 2, and 300 at 123, become
// 108, while 200 and 105 at 132 stay, and normSism is 4 every time. The reset defaults follow the
// same edition.
TEST(DatiOpzioni, OtherEditionsReadEveryCodeAsAnAmericanOne) {
    TestCartella t;
    ServiziProva prog;
    DatiOpzioni opz(&prog);
    edizione = 1;
    struct Caso {
        std::int32_t versione;
        int norma;
        int attesa;
    };
    for (Caso c : {Caso{132, 3, 108}, Caso{132, 200, 200}, Caso{132, 105, 105}, Caso{123, 300, 108},
                   Caso{127, 2, 108}}) {
        ValoriOpzioni v = valoriPieni();
        v.norma = c.norma;
        // The same object is reused, so each read starts from what the previous read left.
        leggiCorpo(opz, t, corpoOpzioni(v, 123, c.versione));
        EXPECT_EQ(opz.norma, c.attesa) << c.versione << " " << c.norma;
        EXPECT_EQ(opz.normSism, 4) << c.versione << " " << c.norma;
    }
    EXPECT_EQ(DatiOpzioni::predefiniti().norma, 108);
    EXPECT_EQ(DatiOpzioni::predefiniti().normSism, 4);
    // Restored so the tests that follow read in edition 0.
    edizione = 0;
}

// Options and one-byte flags read outside their values take the built-in
// defaults, with one message (29503) naming them; the others are read as
// they stand.
TEST(DatiOpzioni, ValuesOutOfRangeTakeTheDefaultsWithOneMessage) {
    TestCartella t;
    RisponditoreTest r;
    ServiziProva prog;
    DatiOpzioni opz(&prog);
    static_cast<ValoriOpzioni&>(opz) = valoriPrecedenti();
    ValoriOpzioni scritti = valoriPieni();
    // 7 for elemCostr, and 2 and 255 in one-byte flags, fall outside what the reader accepts;
    // every other written value is in range.
    scritti.elemCostr = 7;
    scritti.tgTorSezInt = 2;
    scritti.redisTors = 255;
    const auto esito = leggiCorpo(opz, t, corpoOpzioni(scritti));
    EXPECT_EQ(esito.risultato, 1);
    const ValoriOpzioni pred = DatiOpzioni::predefiniti();
    ValoriOpzioni attesi = valoriPieni();
    attesi.elemCostr = pred.elemCostr;
    attesi.tgTorSezInt = pred.tgTorSezInt;
    attesi.redisTors = pred.redisTors;
    EXPECT_EQ(static_cast<ValoriOpzioni&>(opz), attesi);
    // One message covers all three fields, not one message each.
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 29503);
    // Each by its window's label.
    EXPECT_NE(r.boxes[0].testo.find("(Elemento costruttivo, Per verifica Torsione + Taglio utilizza sezione "
                                    "interamente reagente, Considera la redistribuzione del momento torcente "
                                    "nella verifica a torsione)"),
              std::string::npos)
        << r.boxes[0].testo;

    // Values in range say nothing.
    r.boxes.clear();
    // Read again with values in range, each field comes back as written, including the three that
    // had been defaulted.
    leggiCorpo(opz, t, corpoOpzioni(valoriPieni()));
    EXPECT_EQ(static_cast<ValoriOpzioni&>(opz), valoriPieni());
    EXPECT_TRUE(r.boxes.empty());
}

// A defaults file with numbers the dialog refuses (an M/N limit of 0 written
// by a save that took the field unchecked): every new job would calculate
// with them. They take the built-in values, and one message names them.
TEST(DatiOpzioni, DefaultsFileWithNumbersOutOfRangeTakesTheBuiltInOnes) {
    struct Caso {
        double rappMN, lungX, lungY;
        const char* nomi;  // empty: nothing said
    };
    const Caso casi[] = {
        {0.0, 300.0, 450.0, "(Rapporto M/N per sezione prevalentemente inflessa)"},
        {9.99, 9000.5, -1.0,
         "(Rapporto M/N per sezione prevalentemente inflessa, Lunghezza libera di inflessione dir. x (per NTC "
         "2018) HLx, Lunghezza libera di inflessione dir. y (per NTC 2018) HLy)"},
        {10.0, 0.0, 9000.0, ""},  // the ends of the ranges are values
        {1e50, 9000.0, 0.0, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.rappMN);
        // Each case gets a fresh folder, responder and services, so each defaults file and each
        // message list start empty.
        TestCartella t;
        RisponditoreTest r;
        ServiziProva prog;
        {
            // Scoped so the writing object is destroyed before the reading one is built;
            // salvaDefault stores the numbers as given.
            DatiOpzioni scritte(&prog);
            scritte.rappMNLim = c.rappMN;
            scritte.lungLiberaInflessX = c.lungX;
            scritte.lungLiberaInflessY = c.lungY;
            ASSERT_TRUE(scritte.salvaDefault());
        }
        // Messages from the first construction are dropped, so only the read of the saved file
        // counts.
        r.boxes.clear();
        DatiOpzioni nuove(&prog);  // a new job's options
        const ValoriOpzioni pred = DatiOpzioni::predefiniti();
        // Cases with no names expect the numbers unchanged: 10 and 1e50 for the M/N limit, and 0
        // and 9000 for the lengths, show both ends are accepted.
        const bool fuori = *c.nomi != '\0';
        if (!fuori) {
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_EQ(nuove.rappMNLim, c.rappMN);
            EXPECT_EQ(nuove.lungLiberaInflessX, c.lungX);
            continue;
        }
        EXPECT_EQ(nuove.rappMNLim, pred.rappMNLim);
        // 1000 is pinned as the built-in M/N limit, so a change to the defaults also shows here.
        EXPECT_EQ(nuove.rappMNLim, 1000.0);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, 29503);
        EXPECT_NE(r.boxes[0].testo.find(c.nomi), std::string::npos) << r.boxes[0].testo;
        // Besides the field names, the message names the defaults file.
        EXPECT_NE(r.boxes[0].testo.find("datopz.def"), std::string::npos) << r.boxes[0].testo;
    }
}

// The built-in options have code 3 with seismic rules 7 in edition 0. The file is the 213-byte
// body, with corpoOpzioni's default marker and version, plus 6 record bytes.
TEST(DatiOpzioni, DefaultsFileHoldsTheBuiltInOptions) {
    TestCartella t;
    RisponditoreTest r;
    ServiziProva prog;
    DatiOpzioni opz(&prog);
    EXPECT_EQ(opz.norma, 3);
    EXPECT_EQ(opz.normSism, 7);
    EXPECT_DOUBLE_EQ(opz.rappMNLim, 1000.0);
    const auto file = leggiByteFile(t.file("datopz.def"));
    EXPECT_EQ(file.size(), 4u + 213u + 2u);
    EXPECT_EQ(file, ImmagineByte::fileRecord(corpoOpzioni(DatiOpzioni::predefiniti())));
    EXPECT_TRUE(r.boxes.empty());
}

TEST(DatiOpzioni, FilledRecordRoundTripsWithItsReservedValues) {
    TestCartella t;
    ServiziProva prog;
    DatiOpzioni opz(&prog);
    static_cast<ValoriOpzioni&>(opz) = valoriPieni();
    opz.r1 = 77, opz.r2 = 1.5, opz.r3 = 2.5, opz.r4 = 3.5;
    // The reserved values are written as set, at their own offsets.
    EXPECT_EQ(corpoScritto(opz, t), corpoOpzioni(valoriPieni(), 123, 132, {77, 1.5, 2.5, 3.5}));
    opz.salvaDefault();

    DatiOpzioni letti(&prog);
    EXPECT_TRUE(letti.uguale(opz));
    EXPECT_EQ(letti.r1, 77);
    EXPECT_DOUBLE_EQ(letti.r2, 1.5);
    EXPECT_DOUBLE_EQ(letti.r3, 2.5);
    EXPECT_DOUBLE_EQ(letti.r4, 3.5);

    // The reserved values take no part in the comparison; every option does.
    letti.r2 = 9;
    // Changing r2 alone leaves uguale true, while a 1e-6 difference in one length makes it false,
    // so the lengths are compared more finely than that.
    EXPECT_TRUE(letti.uguale(opz));
    letti.lungLiberaInflessY = 450.000001;
    EXPECT_FALSE(letti.uguale(opz));
}

}  // namespace
