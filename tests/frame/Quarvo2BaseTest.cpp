#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "drawings/EsecSez.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

TEST(Quarvo2Base, JobObjectsWriteTheirDefaultsFilesThenLoadThem) {
    TestCartella t;
    RisponditoreTest r;
    {
        Quarvo2Base q;
        q.creaOggettiLavoro();
        for (const char* f : {"forma.def", "datopz.def", "arma.def", "prez.def", "ferri.def"})
            EXPECT_TRUE(fs::exists(t.file(f))) << f;
        EXPECT_EQ(q.sollSlu->conTaglio, 1);
        EXPECT_EQ(q.sollRare->conTaglio, 0);
        EXPECT_EQ(q.datiCad->opzioneStaffe, 1);
        q.datiOpzioni->norma = 2;
        EXPECT_EQ(q.codiceNormativa(), 2);
        q.datiOpzioni->salvaDefault();
    }
    Quarvo2Base q;
    q.creaOggettiLavoro();
    EXPECT_EQ(q.codiceNormativa(), 2);
}

// Regression: a second creaOggettiLavoro freed the materials archive while
// the old material choice, which refers to it, was still alive (its
// destructor then wrote into the freed archive: seen under AddressSanitizer).
// The objects of the first call go in order and the new ones are linked.
TEST(Quarvo2Base, CreatingTheJobObjectsTwiceReplacesThemInOrder) {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
    q.cartellaLavoro = t.percorso();
    q.creaOggettiLavoro();
    q.creaOggettiLavoro();
    ASSERT_NE(q.materiali, nullptr);
    EXPECT_EQ(q.materiali->sceltaLavoro, q.datiMate.get());
    q.inizializzaLavoro();
    EXPECT_NE(q.materialeLavoro(), nullptr);
    q.creaOggettiLavoro();
    EXPECT_EQ(q.materiali->sceltaLavoro, q.datiMate.get());
}

TEST(Quarvo2Base, SettingTheCodeMarksTheJob) {
    TestCartella t;
    Quarvo2Base q;
    q.cartellaLavoro = t.percorso();
    q.creaOggettiLavoro();
    q.impostaCodiceNormativa(q.codiceNormativa());
    EXPECT_FALSE(q.controllaModificato());
    q.impostaCodiceNormativa(q.codiceNormativa() == 2 ? 1 : 2);
    EXPECT_TRUE(q.controllaModificato());
}

// Without a window to show it in (no display), the drawing says it is not
// available; the DXF command first asks for its file, which nothing answers here.
TEST(Quarvo2Base, ConstructionDrawingWithoutAWindowIsNotAvailable) {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
    q.creaOggettiLavoro();
    q.esecSez->esportaDxf();
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(EsecBase::vediEsecutivo(q.esecSez.get(), 0), 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 11891);
    q.esecSez->stampaDisegno();
    EXPECT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[1].chiave, 11891);
}

}  // namespace

namespace {

TEST(Quarvo2Base, StartOfWorkLoadsTheArchiveWithTheDefaultMaterial) {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
    q.cartellaLavoro = t.file("lav/");
    q.creaOggettiLavoro();
    q.inizializzaLavoro();
    EXPECT_TRUE(std::filesystem::is_directory(t.file("Library")));
    EXPECT_EQ(q.percorsoArchivioMateriali(), t.file("Library/dati.mtr"));
    ASSERT_NE(q.materialeLavoro(), nullptr);
    EXPECT_EQ(q.datiMate->nomeMateriale, "C25/30_B450C");
    EXPECT_EQ(q.modoVista, 1);
    EXPECT_EQ(q.lavoroPresente, 1);
}

}  // namespace
