// The help window: the Help menu, F1 and a dialog's help button show the
// page of their context in it; a missing page is a message, never a blank
// window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "foundations/TabellaStringhe.h"
#include "foundations/gui/PaintBox.h"
#include "frame/PagineGuida.h"
#include "frame/gui/FinestraGuida.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "frame/gui/TDlgOpziStamRel.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace {

// The test window with the real help.
struct FinestraConGuida : FinestraProva {
    void aiutoContesto(int contesto) override { ProgGenBase::aiutoContesto(contesto); }
};

QString testoPagina(const FinestraConGuida& w) { return w.finestraGuida->Browser->toPlainText(); }

TEST(FinestraGuida, HelpMenuShowsTheContentsAndTheMenuPage) {
    TestCartella t;
    RisponditoreTest r;
    FinestraConGuida w;
    w.avvia();
    w.premi("MnHelpSomm_1");
    ASSERT_NE(w.finestraGuida, nullptr);
    EXPECT_TRUE(w.finestraGuida->isVisible());
    EXPECT_EQ(w.finestraGuida->Browser->documentTitle(), "Sommario guida");
    EXPECT_EQ(w.finestraGuida->windowTitle(), "Sommario guida");
    EXPECT_TRUE(testoPagina(w).contains("Dati armature")) << testoPagina(w).toStdString();

    w.premi("MnHelpGui");
    EXPECT_EQ(w.finestraGuida->Browser->documentTitle(), "Guida");
    EXPECT_TRUE(testoPagina(w).contains("Sommario guida"));
    EXPECT_TRUE(testoPagina(w).contains("i capitoli del manuale e le pagine di ogni finestra"));

    // The link back to the contents stays inside the window.
    w.finestraGuida->Browser->setSource(QUrl("index.htm"));
    EXPECT_EQ(w.finestraGuida->Browser->documentTitle(), "Sommario guida");
    EXPECT_TRUE(r.boxes.empty());
}

TEST(FinestraGuida, F1OnTheMainWindowShowsTheContents) {
    TestCartella t;
    RisponditoreTest r;
    FinestraConGuida w;
    w.avvia();
    ASSERT_TRUE(attivaFinestra(w));
    QTest::keyClick(w.PaintBox1, Qt::Key_F1);
    ASSERT_NE(w.finestraGuida, nullptr);
    EXPECT_TRUE(w.finestraGuida->isVisible());
    EXPECT_EQ(w.finestraGuida->Browser->documentTitle(), "Sommario guida");
    EXPECT_TRUE(r.boxes.empty());
}

// A settings dialog's help button shows its own page.
TEST(FinestraGuida, DialogHelpButtonShowsItsPage) {
    TestCartella t;
    RisponditoreTest r;
    FinestraConGuida w;
    w.avvia();
    TDlgOpziStamRel dlg(&w, &w);
    QTest::mouseClick(dlg.ButtonHelp, Qt::LeftButton);
    ASSERT_NE(w.finestraGuida, nullptr);
    EXPECT_TRUE(w.finestraGuida->isVisible());
    EXPECT_EQ(w.finestraGuida->Browser->source().fileName(),
              QString::fromStdString(nomeFileGuida(TDlgOpziStamRel::kContestoAiuto)));
    EXPECT_EQ(w.finestraGuida->Browser->documentTitle().toStdString(),
              testoGuida(caricaStringa(paginaGuida(TDlgOpziStamRel::kContestoAiuto)->chiaveTitolo)));
    EXPECT_TRUE(r.boxes.empty());
}

// A page gone from the help folder: the message names it and no window comes
// up; the window itself refuses an empty or missing file.
TEST(FinestraGuida, MissingPageIsAMessageNotABlankWindow) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Ok;
    FinestraConGuida w;
    w.avvia();
    w.premi("MnOpziGui");
    ASSERT_NE(w.finestraGuida, nullptr);
    w.finestraGuida->hide();
    std::filesystem::remove(w.cartellaGuida() + nomeFileGuida(102));
    w.premi("MnDatiGui");
    EXPECT_FALSE(w.finestraGuida->isVisible());
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 29982);

    FinestraGuida sola(nullptr);
    EXPECT_FALSE(sola.mostra(t.file("nessuna.htm")));
    scriviByteFile(t.file("vuota.htm"), {});
    EXPECT_FALSE(sola.mostra(t.file("vuota.htm")));
    EXPECT_FALSE(sola.isVisible());
}

}  // namespace

namespace {

// The help window closes from the keyboard: Esc and Ctrl+W, pressed where
// the reader is (in the page), and the main window comes back.
TEST(FinestraGuida, EscAndCtrlWCloseTheWindow) {
    TestCartella t;
    RisponditoreTest r;
    FinestraConGuida w;
    w.avvia();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasti[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                              {Qt::Key_W, Qt::ControlModifier}};
    for (const auto& [tasto, modificatori] : tasti) {
        SCOPED_TRACE(tasto);
        w.premi("MnHelpSomm_1");
        ASSERT_NE(w.finestraGuida, nullptr);
        ASSERT_TRUE(w.finestraGuida->isVisible());
        ASSERT_TRUE(attivaFinestra(*w.finestraGuida));
        w.finestraGuida->Browser->setFocus();
        QTest::keyClick(w.finestraGuida->Browser, tasto, modificatori);
        QApplication::processEvents();
        EXPECT_FALSE(w.finestraGuida->isVisible());
    }
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
