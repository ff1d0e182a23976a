#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "frame/gui/FormeCondivise.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "foundations/FileIni.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// The main window with the real section editor as the shared one.
struct Prova {
    Prova() : editor(&w) {
        precedente = DlgInputDatiSez;
        DlgInputDatiSez = &editor;
        w.sezioneVera = true;
        w.avvia();
    }
    ~Prova() { DlgInputDatiSez = precedente; }

    QRect area() const { return w.screen()->availableGeometry(); }

    // The frame of the rotation dialog the rotation command opens (cancelled).
    QRect rotazione() {
        QRect r;
        nelModale([&r] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // As the user sees it: framed by the window manager when there is one.
            EXPECT_TRUE(attendiCornice(*d));
            r = d->frameGeometry();
            d->reject();
        });
        w.premi("ToolButtonRuotaSez");
        return r;
    }
    // The frame of the section editor the Data command opens (then cancelled).
    QRect editorSezione() {
        w.premi("ToolbuttonDatiForma");
        QApplication::processEvents();
        EXPECT_TRUE(attendiCornice(editor));
        const QRect r = editor.frameGeometry();
        EXPECT_TRUE(editor.isVisible());
        editor.ButtonCancel->click();
        QApplication::processEvents();
        return r;
    }

    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    TDlgInputDatiSez editor;
    TDlgInputDatiSez* precedente = nullptr;
};

// Regression: the placement read the dialog's frame before its first show,
// when a dialog not yet laid out is 100 pixels wide, so on a first run the
// section editor and the rotation dialog opened at the screen's width less
// 100, partly off the screen. Every dialog opens wholly on the screen of the
// main window, on a first run and after a narrow dialog stored its place
// against the right edge. Under a window manager its frame, not its own
// rectangle, is what lands at the place (placed before it was framed, the
// frame stood a title bar's height higher and short of the right edge).
TEST(PosizioneDialoghi, SectionEditorAndRotationOpenWhollyOnTheScreen) {
    Prova p;
    const QRect area = p.area();
    const QRect rot = p.rotazione();
    EXPECT_GT(rot.width(), 100);
    EXPECT_TRUE(area.contains(rot)) << rot.x() << "," << rot.y() << " " << rot.width() << "x" << rot.height();
    EXPECT_EQ(rot.right(), area.right());  // first run: against the right edge
    EXPECT_EQ(rot.top(), area.top() + 95);
    const QRect sez = p.editorSezione();
    EXPECT_TRUE(area.contains(sez)) << sez.x() << "," << sez.y() << " " << sez.width() << "x" << sez.height();

    // A narrow dialog closed against the bottom right corner.
    FileIni ini(fileIni);
    ini.scriviIntero("DIMDLG", "top", area.bottom() - 40);
    ini.scriviIntero("DIMDLG", "left", area.x() + area.width() - 80);
    ini.scriviIntero("DIMDLG", "width", 80);
    const QRect sez2 = p.editorSezione();
    EXPECT_TRUE(area.contains(sez2)) << sez2.x() << "," << sez2.y() << " " << sez2.width() << "x"
                                     << sez2.height();
    EXPECT_EQ(sez2.right(), area.right());
    // The editor closed and stored its place; the rotation dialog still fits.
    ini.scriviIntero("DIMDLG", "left", area.x() + area.width() - 80);
    ini.scriviIntero("DIMDLG", "width", 80);
    const QRect rot2 = p.rotazione();
    EXPECT_TRUE(area.contains(rot2)) << rot2.x() << "," << rot2.y() << " " << rot2.width() << "x"
                                     << rot2.height();
}

}  // namespace
