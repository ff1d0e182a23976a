#include <gtest/gtest.h>

#include <filesystem>

#include "drawings/EsecSez.h"
#include "frame/DatiCad.h"
#include "frame/Quarvo2Base.h"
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

TEST(Quarvo2Base, ConstructionDrawingSaysItIsNotAvailable) {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
    q.creaOggettiLavoro();
    q.esecSez->esportaDxf();
    EXPECT_EQ(EsecBase::vediEsecutivo(q.esecSez.get(), 0), 1);
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[0].chiave, 11891);
}

}  // namespace
