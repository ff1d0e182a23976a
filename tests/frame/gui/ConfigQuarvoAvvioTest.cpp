#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "frame/ConfigQuarvo.h"
#include "frame/DatiCad.h"
#include "frame/gui/TDlgDatiCad.h"
#include "frame/gui/TQuarvo2.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// A first start without a configuration file asks for the settings (the drawing
// options are the one settings dialog there is) and then writes the file.
TEST(ConfigQuarvoAvvio, FirstStartAsksForTheDrawingOptionsAndWritesTheFile) {
    TestCartella t;
    RisponditoreTest r;
    bool chiesto = false;
    {
        TQuarvo2 w;
        QTimer::singleShot(0, [&chiesto] {
            auto* dlg = qobject_cast<TDlgDatiCad*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            chiesto = true;
            dlg->EditScala->setText("40");
            dlg->ButtonOk->click();
        });
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(chiesto);
        EXPECT_FLOAT_EQ(w.datiCad->scala, 40.0f);
        ASSERT_TRUE(fs::exists(w.fileConfig));
        EXPECT_EQ(fs::file_size(w.fileConfig), ConfigQuarvo::kDimensioneFile);
        w.close();
    }
    // The next start reads it and asks nothing.
    {
        TQuarvo2 w;
        w.show();
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(w.datiCad->scala, 40.0f);
        w.close();
    }
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
