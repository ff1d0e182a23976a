/*
 * Tests for DatiMate2, which holds the name of the material chosen for the job and registers
 * itself as the archive's sceltaLavoro. The tests cover construction from the archive's default
 * material or from materiali.def, saving that choice as a framed record, and writing and reading
 * the record in a job file. They also cover falling back to the default when a loaded name is not
 * in the archive, and a compatibility block whose consumed length depends on a version marker.
 * Each test uses the fixture's folder, frame, archive and message responder.
 */
#include <gtest/gtest.h>

#include "foundations/FileBinario.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "tests/materials/SupportoMateriali.h"
#include "tests/support/TestEnv.h"

namespace {

class DatiMate2Test : public ProvaMateriali {
  protected:
    void SetUp() override {
        materiali.creaMaterialeDefault();
        // After SetUp the archive holds two materials: the default one and Pilastri. The
        // unknown-name test relies on that count.
        aggiungi("Pilastri");
    }

    // Builds the bytes that scrivi is expected to produce: a 32-bit 120 followed by the name in a
    // 30-wide text field.
    std::vector<unsigned char> record(const std::string& nome) {
        Byte b;
        b.i32(120).testo(nome, 30);
        return b.b;
    }
    // Reads a record written into a file, followed by a sentinel.
    void leggiRecord(DatiMate2& d, const std::vector<unsigned char>& byte) {
        scriviByteFile(cartella.file("r.bin"), byte);
        FileBinario f;
        ASSERT_TRUE(f.apriLettura(cartella.file("r.bin")));
        // leggi returns 1 when the record was read. The caller then checks nomeMateriale.
        EXPECT_EQ(d.leggi(f), 1);
    }
};

TEST_F(DatiMate2Test, StartsWithTheDefaultMaterialAndWritesNoDefaultsFile) {
    DatiMate2 d(&frame, &materiali);
    EXPECT_EQ(d.nomeMateriale, "C25/30_B450C");
    // Construction alone reads defaults but never creates the defaults file.
    EXPECT_FALSE(esisteFile(cartella.file("materiali.def")));
    EXPECT_EQ(materiali.sceltaLavoro, &d);
}

TEST_F(DatiMate2Test, DefaultsFileIsTheFramedRecord) {
    DatiMate2 d(&frame, &materiali);
    d.nomeMateriale = "Pilastri";
    ASSERT_TRUE(d.salvaDefault());
    Byte atteso;
    // The defaults file is the job record wrapped between a leading float 5.0 and a trailing
    // 16-bit 1. A second object built afterwards picks the saved name up.
    atteso.f32(5.0f).i32(120).testo("Pilastri", 30).i16(1);
    EXPECT_EQ(leggiByteFile(cartella.file("materiali.def")), atteso.b);
    DatiMate2 altro(&frame, &materiali);
    EXPECT_EQ(altro.nomeMateriale, "Pilastri");
    // A truncated defaults file is deleted and the default name taken.
    auto corto = atteso.b;
    // Cutting the file to 20 bytes leaves the name field incomplete. inizializza must discard the
    // whole file rather than take a partial name, and must do so without showing a box.
    corto.resize(20);
    scriviByteFile(cartella.file("materiali.def"), corto);
    altro.inizializza();
    EXPECT_EQ(altro.nomeMateriale, "C25/30_B450C");
    EXPECT_FALSE(esisteFile(cartella.file("materiali.def")));
    EXPECT_TRUE(risponditore.boxes.empty());
}

TEST_F(DatiMate2Test, RecordReadsBackExactly) {
    DatiMate2 d(&frame, &materiali);
    d.nomeMateriale = "Pilastri";
    {
        FileBinario f;
        ASSERT_TRUE(f.apriScrittura(cartella.file("r.bin")));
        d.scrivi(f);
        ASSERT_TRUE(f.chiudi());
    }
    // scrivi and record() must agree byte for byte, since the read-back below feeds record() to
    // leggi.
    EXPECT_EQ(leggiByteFile(cartella.file("r.bin")), record("Pilastri"));
    // Clearing the name first proves the value comes from the read, not from the earlier
    // assignment.
    d.nomeMateriale.clear();
    leggiRecord(d, record("Pilastri"));
    EXPECT_EQ(d.nomeMateriale, "Pilastri");
}

TEST_F(DatiMate2Test, NameInOtherLettersIsKept) {
    DatiMate2 d(&frame, &materiali);
    // The name differs from the default only in letter case. It is accepted as known and kept
    // verbatim, with no warning box.
    leggiRecord(d, record("c25/30_b450c"));
    EXPECT_EQ(d.nomeMateriale, "c25/30_b450c");
    EXPECT_TRUE(risponditore.boxes.empty());
}

TEST_F(DatiMate2Test, UnknownNameOnLoadBecomesTheDefaultAndTheUserIsTold) {
    DatiMate2 d(&frame, &materiali);
    leggiRecord(d, record("Cancellato"));
    EXPECT_EQ(d.nomeMateriale, "C25/30_B450C");
    // The fallback is reported in box 11407, whose text names the missing material.
    ASSERT_TRUE(risponditore.mostrata(11407));
    EXPECT_NE(risponditore.boxes.back().testo.find("Cancellato"), std::string::npos);
    EXPECT_EQ(materiali.numeroElementi, 2);  // the archive is not changed
}

TEST_F(DatiMate2Test, CompatibilityBlockIs565BytesWithTwoMarkers) {
    DatiMate2 d(&frame, &materiali);
    {
        FileBinario f;
        ASSERT_TRUE(f.apriScrittura(cartella.file("b.bin")));
        d.scriviBloccoPrec(f);
        ASSERT_TRUE(f.chiudi());
    }
    // The expected block is 565 zero bytes with two int32 markers: 125 at offset 124 and 142 at
    // offset 168.
    std::vector<unsigned char> atteso(565, 0);
    atteso[124] = 125;
    atteso[168] = 142;
    const auto blocco = leggiByteFile(cartella.file("b.bin"));
    EXPECT_EQ(blocco, atteso);
}

TEST_F(DatiMate2Test, CompatibilityBlockReaderConsumesWhatTheVersionHolds) {
    struct Caso {
        std::int32_t primo;
        std::int32_t versione;
        std::size_t consumati;
    };
    // With the first marker 125, the version at offset 168 decides how much is read, e.g. 142 and
    // 141 consume all 565 bytes, 140 consumes 564 and 126 only 412. With a first marker of 124 the
    // reader stops at 168 bytes, just before the version field.
    const Caso casi[] = {{125, 142, 565}, {125, 141, 565}, {125, 140, 564}, {125, 137, 543},
                         {125, 131, 474}, {125, 127, 428}, {125, 126, 412}, {124, 142, 168}};
    DatiMate2 d(&frame, &materiali);
    for (const auto& c : casi) {
        // Combines both markers into one trace value, e.g. version 142 with marker 125 shows as
        // 142125.
        SCOPED_TRACE(c.versione * 1000 + c.primo);
        std::vector<unsigned char> byte(565, 0);
        std::memcpy(byte.data() + 124, &c.primo, 4);
        std::memcpy(byte.data() + 168, &c.versione, 4);
        // a sentinel right after what the reader should consume
        byte.resize(c.consumati);
        Byte s;
        s.i32(0x5A5A5A5A);
        byte.insert(byte.end(), s.b.begin(), s.b.end());
        scriviByteFile(cartella.file("b.bin"), byte);
        FileBinario f;
        ASSERT_TRUE(f.apriLettura(cartella.file("b.bin")));
        EXPECT_EQ(d.leggiBloccoPrec(f), 1);
        std::int32_t sentinella = 0;
        ASSERT_TRUE(f.leggiInt32(sentinella));
        EXPECT_EQ(sentinella, 0x5A5A5A5A);
    }
}

}  // namespace
