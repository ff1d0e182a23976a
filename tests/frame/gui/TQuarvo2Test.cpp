#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "foundations/FDC.h"
#include "foundations/Globali.h"
#include "foundations/gui/PaintBox.h"
#include "frame/gui/TQuarvo2.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

TEST(TQuarvo2, FirstShowStartsTheUntitledJobAndCloseCleansUp) {
    TestCartella t;
    RisponditoreTest r;
    std::string untitled;
    {
        // A configuration is present: the first show asks for no settings.
        // It is written as the program writes it, with a drawing device.
        Quarvo2Base c;
        PaintBox superficie;
        FDC dispositivo(&c, &superficie.tela(), -20, 20, 20, -20);
        c.fdc = &dispositivo;
        c.fileConfig = t.file("Dati_cfg.qv2");
        c.configDefault();
        ASSERT_TRUE(c.scriviConfig());
    }
    {
        TQuarvo2 w;
        EXPECT_EQ(w.estLavoro, ".qvo");
        EXPECT_EQ(fileIni, "quarvo.ini");
        ASSERT_TRUE(w.formaSez);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.mostrato, 1);
        EXPECT_EQ(w.nomeLavoro, "Senzanome");
        EXPECT_EQ(w.windowTitle().toStdString(), "QUARVO - Ver. 1.0 - " + w.fileLavoro);
        EXPECT_TRUE(fs::exists(t.file("chiusura.ok")));
        untitled = w.cartellaLavoro;
        EXPECT_TRUE(fs::is_directory(untitled));
        EXPECT_TRUE(w.close());
    }
    // The untitled job and the running marker are gone; the window state is kept.
    EXPECT_FALSE(fs::exists(untitled));
    EXPECT_FALSE(fs::exists(t.file("chiusura.ok")));
    EXPECT_TRUE(fs::exists(t.file("quarvo.ini")));
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
