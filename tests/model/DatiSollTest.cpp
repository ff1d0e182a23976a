/*
 * Checks the binary body of a DatiSoll set of load combinations. The body is an int32 count
 * followed by whole columns in turn: all N, then all Mx, My, Tx, Ty and Mt. The Tx, Ty and Mt
 * columns are present only when the set was built with its two flags at 1. With the flags at 1 the
 * set holds up to 5000 combinations. A count outside 0 ... 5000 makes the read fail, leaves the
 * set as it was and shows one message that names the file.
 */
#include <gtest/gtest.h>

#include "foundations/ServiziProgramma.h"
#include "model/DatiSoll.h"
#include "tests/model/ImmagineByte.h"

namespace {

// Combination k: N = 1000 + k, Mx = 2000 + k, ..., Mt = 6000 + k.
void riempi(DatiSoll& s, int numero) {
    // riempi writes slots 0 ... numero - 1, so numero must not exceed the set's capacity.
    s.numComb = numero;
    for (int k = 0; k < numero; ++k) {
        s.n[k] = 1000 + k, s.mx[k] = 2000 + k, s.my[k] = 3000 + k;
        s.tx[k] = 4000 + k, s.ty[k] = 5000 + k, s.mt[k] = 6000 + k;
    }
}

TEST(DatiSoll, EmptyUltimateSetWritesOnlyItsZeroCount) {
    TestCartella t;
    // With flags 1 and 1, the set writes the shear and torsion columns as well.
    DatiSoll slu(nullptr, 1, 1);
    EXPECT_EQ(corpoScritto(slu, t), ImmagineByte().i32(0).byte);
}

TEST(DatiSoll, UltimateSetWritesEveryColumnInTurn) {
    TestCartella t;
    DatiSoll slu(nullptr, 1, 1);
    riempi(slu, 2);
    const auto attesi = ImmagineByte()
                            .i32(2)
                            .f64(1000)
                            .f64(1001)  // N
                            .f64(2000)
                            .f64(2001)  // Mx
                            .f64(3000)
                            .f64(3001)  // My
                            .f64(4000)
                            .f64(4001)  // Tx
                            .f64(5000)
                            .f64(5001)  // Ty
                            .f64(6000)
                            .f64(6001)  // Mt
                            .byte;
    // 4 bytes of count, then 6 columns times 2 combinations times 8 bytes: 4 + 96 = 100.
    EXPECT_EQ(attesi.size(), 4u + 96u);
    EXPECT_EQ(corpoScritto(slu, t), attesi);

    DatiSoll letti(nullptr, 1, 1);
    const auto e = leggiCorpo(letti, t, attesi);
    EXPECT_EQ(e.risultato, 1);
    EXPECT_EQ(e.nonLetti, 0u);
    EXPECT_EQ(letti.numComb, 2);
    EXPECT_DOUBLE_EQ(letti.mt[1], 6001);
    EXPECT_DOUBLE_EQ(letti.tx[0], 4000);
}

TEST(DatiSoll, ServiceabilitySetNeverWritesShearOrTorsion) {
    TestCartella t;
    DatiSoll rare(nullptr, 0, 0);
    riempi(rare, 2);  // the unused columns hold values too
    // Only N, Mx and My are written: 4 + 3 × 2 × 8 = 52 bytes.
    const auto attesi =
        ImmagineByte().i32(2).f64(1000).f64(1001).f64(2000).f64(2001).f64(3000).f64(3001).byte;
    EXPECT_EQ(corpoScritto(rare, t), attesi);

    DatiSoll letti(nullptr, 0, 0);
    const auto e = leggiCorpo(letti, t, attesi);
    EXPECT_EQ(e.risultato, 1);
    EXPECT_EQ(e.nonLetti, 0u);
    EXPECT_DOUBLE_EQ(letti.my[1], 3001);
    // Tx is not read, so it keeps the zero of a freshly built set.
    EXPECT_DOUBLE_EQ(letti.tx[1], 0);
}

TEST(DatiSoll, CopyTakesFlagsCountAndCombinations) {
    DatiSoll sorgente(nullptr, 0, 0);
    riempi(sorgente, 3);
    DatiSoll copia(nullptr, 1, 1);
    riempi(copia, 10);
    // The flags come from the source as well, so the copy becomes a set without shear or torsion.
    copia.copia(sorgente);
    EXPECT_EQ(copia.numComb, 3);
    EXPECT_EQ(copia.conTaglio, 0);
    EXPECT_EQ(copia.conTorsione, 0);
    EXPECT_DOUBLE_EQ(copia.n[2], 1002);
    EXPECT_DOUBLE_EQ(copia.mt[2], 6002);
    EXPECT_DOUBLE_EQ(copia.n[3], 1003);  // beyond the count: left as it was
}

TEST(DatiSoll, ClearingZeroesEverySlotUpToTheCapacity) {
    DatiSoll slu(nullptr, 1, 1);
    // The set built with flags 1 and 1 has a capacity of 5000.
    EXPECT_EQ(slu.capacita, 5000);
    riempi(slu, 5000);
    slu.azzera();
    EXPECT_EQ(slu.numComb, 0);
    for (const auto* c : {&slu.n, &slu.mx, &slu.my, &slu.tx, &slu.ty, &slu.mt}) {
        ASSERT_EQ(c->size(), 5000u);
        for (double v : *c) ASSERT_EQ(v, 0.0);
    }
}

TEST(DatiSoll, FullSetRoundTrips) {
    TestCartella t;
    DatiSoll slu(nullptr, 1, 1);
    riempi(slu, 5000);
    const auto corpo = corpoScritto(slu, t);
    // 48 bytes for each combination: six doubles.
    EXPECT_EQ(corpo.size(), 4u + 48u * 5000u);
    DatiSoll letti(nullptr, 1, 1);
    EXPECT_EQ(leggiCorpo(letti, t, corpo).risultato, 1);
    EXPECT_EQ(letti.numComb, 5000);
    EXPECT_DOUBLE_EQ(letti.mt[4999], 6000 + 4999);
}

TEST(DatiSoll, CountOutOfRangeRefusesTheFileAndLeavesTheSet) {
    TestCartella t;
    // 5001 is one past the capacity, -1 is negative, and 2000000000 is far beyond the range.
    for (std::int32_t n : {5001, -1, 2000000000}) {
        RisponditoreTest r;
        DatiSoll slu(nullptr, 1, 1);
        riempi(slu, 2);
        auto corpo = ImmagineByte().i32(n).byte;
        // The body is padded to the length a count of 5001 would need, so the refusal comes from
        // the count and not from a short file.
        corpo.resize(4 + 48 * 5001, 0x11);
        const auto e = leggiCorpo(slu, t, corpo);
        EXPECT_EQ(e.risultato, 0) << n;
        EXPECT_FALSE(e.buono) << n;
        // Neither the count nor the data already in the set change.
        EXPECT_EQ(slu.numComb, 2) << n;
        EXPECT_DOUBLE_EQ(slu.n[0], 1000) << n;
        ASSERT_EQ(r.boxes.size(), 1u) << n;
        EXPECT_EQ(r.boxes[0].chiave, 21611);
        // The message text holds the path of the file that was read.
        EXPECT_NE(r.boxes[0].testo.find(t.file("corpo_letto.bin")), std::string::npos);
    }
}

}  // namespace
