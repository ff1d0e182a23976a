#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDockWidget>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "foundations/FileIni.h"
#include "foundations/Globali.h"
#include "foundations/gui/TDlgSegnErrore.h"
#include "frame/gui/TAboutBox2.h"
#include "frame/gui/TFormSplash.h"
#include "frame/gui/TDlgParamVisib.h"
#include "foundations/gui/PaintBox.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

// What a user sees from the start of the program: its picture, the window,
// its title, the recent jobs, the keys and the boxes of the Help and Utility
// menus.

namespace {

// A picture that shows something: many colours, none of them covering it all.
void disegnoNonVuoto(const QImage& img) {
    ASSERT_FALSE(img.isNull());
    QHash<QRgb, int> colori;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++colori[img.pixel(x, y)];
    EXPECT_GT(colori.size(), 50);
    int massimo = 0;
    for (int n : colori) massimo = std::max(massimo, n);
    EXPECT_LT(massimo, img.width() * img.height() / 2);
}

// The program's addresses as the test sets them, put back afterwards.
struct Indirizzi {
    Indirizzi(const std::string& web, const std::string& posta) {
        hostWeb = web;
        emailSupporto = posta;
    }
    ~Indirizzi() {
        hostWeb = web;
        emailSupporto = posta;
    }
    std::string web = hostWeb;
    std::string posta = emailSupporto;
};

TEST(StradaAvvio, TheSplashShowsTheProgramsPicture) {
    TFormSplash s(nullptr);
    s.show();
    s.repaint();
    QApplication::processEvents();
    EXPECT_EQ(s.size(), QSize(301, 249));
    const QImage img = s.grab().toImage();
    EXPECT_EQ(img.size(), QSize(301, 249));
    disegnoNonVuoto(img);
}

TEST(StradaAvvio, TheAboutBoxShowsThePictureAndOnlyTheAddressesThatAreSet) {
    {
        TAboutBox2 a;
        a.show();
        QApplication::processEvents();
        ASSERT_FALSE(a.Image1->pixmap().isNull());
        disegnoNonVuoto(a.Image1->grab().toImage());
        // The program's own addresses are not set: neither is offered.
        for (QLabel* l : {a.Label7, a.LabelURL, a.Label8, a.LabelEMail}) EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
    }
    Indirizzi set("www.quarvo.it", "supporto@quarvo.it");
    TAboutBox2 a;
    a.show();
    QApplication::processEvents();
    EXPECT_TRUE(a.LabelURL->isVisible());
    EXPECT_EQ(a.LabelURL->text(), "http://www.quarvo.it");
    EXPECT_TRUE(a.LabelEMail->isVisible());
    EXPECT_EQ(a.LabelEMail->text(), "supporto@quarvo.it");
}

// The internal-error box shows its whole message and its advice, however
// long, and offers the report only to a mailbox that is set.
TEST(StradaAvvio, TheInternalErrorBoxShowsItsWholeTexts) {
    std::string lungo;
    while (lungo.size() < 240) lungo += "Atan(0//0) commsez calcB() ";
    for (const int livello : {0, 2}) {
        SCOPED_TRACE(livello);
        TDlgSegnErrore d(nullptr, livello, lungo);
        d.show();
        QApplication::processEvents();
        for (const QLabel* l : {d.Label1, d.Label2}) {
            const QRect serve = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 10000),
                                                                     Qt::TextWordWrap, l->text());
            EXPECT_LE(serve.height(), l->height()) << l->text().toStdString();
            EXPECT_LE(serve.width(), l->width()) << l->text().toStdString();
            EXPECT_TRUE(d.rect().contains(l->mapTo(&d, l->rect().bottomRight())));
        }
        EXPECT_EQ(d.Label1->text().size(), static_cast<int>(lungo.substr(0, 259).size()));
        EXPECT_FALSE(d.ButtonSegnala->isVisible());
        EXPECT_TRUE(d.ButtonOK->isVisible());
    }
    Indirizzi set("www.quarvo.it", "supporto@quarvo.it");
    TDlgSegnErrore d(nullptr, 0, "Atan(0//0) commsez calcB()");
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.ButtonSegnala->isVisible());
    EXPECT_EQ(d.ButtonSegnala->text(), "&Segnala l'errore");
}

// The first start opens the window maximised; a later start as it was left.
TEST(StradaAvvio, FirstStartOpensMaximisedTheNextAsItWasLeft) {
    TestCartella t;
    RisponditoreTest r;
    {
        FinestraProva w;
        w.mostraAllAvvio();
        QApplication::processEvents();
        EXPECT_TRUE(w.isMaximized());
        w.close();
    }
    EXPECT_EQ(FileIni(fileIni).leggiIntero("DIMWIN", "Winstato", -1), 2);
    {
        FileIni ini(fileIni);
        ini.scriviIntero("DIMWIN", "Winstato", 0);
        ini.scriviIntero("DIMWIN", "x", 40);
        ini.scriviIntero("DIMWIN", "y", 30);
        ini.scriviIntero("DIMWIN", "cy", 500);
        ini.scriviIntero("DIMWIN", "cx", 700);
    }
    FinestraProva w;
    w.mostraAllAvvio();
    QApplication::processEvents();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.geometry().size(), QSize(700, 500));
    w.close();
}

// The title marks a job with unsaved changes, as the window shows it.
TEST(StradaAvvio, TheTitleMarksUnsavedChanges) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.percorsoSalva = t.file("Trave.qvo");
    w.avvia();
    auto titolo = [&w] { return w.windowHandle()->title(); };
    EXPECT_FALSE(titolo().startsWith('*')) << titolo().toStdString();
    datiLavoroNuovo(w);
    EXPECT_TRUE(titolo().startsWith('*')) << titolo().toStdString();
    w.premi("MnFileSave");
    EXPECT_EQ(titolo(), "QUARVO - Ver. 1.0 - " + QString::fromStdString(t.file("Trave.qvo")));
    w.segnaModificato();
    EXPECT_EQ(titolo(), "*QUARVO - Ver. 1.0 - " + QString::fromStdString(t.file("Trave.qvo")));
    w.chiudiLavoro();  // answered Yes: saved
    EXPECT_FALSE(titolo().startsWith('*'));
}

// "Riapri" and the drop-down of the Open button offer the job saved a moment
// ago, under its name as the file system has it, and open it.
TEST(StradaAvvio, RecentJobsAreOfferedAtOnceWithTheirNames) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    const std::string primo = t.file("Pilastro \xC3\xA8 40x40 & C.qvo");
    w.percorsoSalva = primo;
    w.avvia();
    datiLavoroNuovo(w);
    w.premi("MnFileSave");
    ASSERT_EQ(w.fileLavoro, primo);
    w.premi("MnFileNew");
    w.percorsoSalva = t.file("Trave.qvo");
    datiLavoroNuovo(w);
    w.premi("MnFileSave");
    ASSERT_EQ(w.fileLavoro, t.file("Trave.qvo"));

    const QString atteso = "&1) " + QString::fromUtf8(t.file("Pilastro \xC3\xA8 40x40 && C.qvo").c_str());
    for (QMenu* m : {w.voce("MnFileReOpen")->menu(), w.dxBarPopupMenu1}) {
        ASSERT_NE(m, nullptr);
        QList<QAction*> visibili;
        for (QAction* a : m->actions())
            if (a->isVisible()) visibili << a;
        ASSERT_EQ(visibili.size(), 1) << m->objectName().toStdString();
        EXPECT_EQ(visibili[0]->text(), atteso);
        EXPECT_TRUE(visibili[0]->isEnabled());
        EXPECT_TRUE(m->menuAction()->isEnabled());
    }
    QAction* offerta = nullptr;
    for (QAction* a : w.dxBarPopupMenu1->actions())
        if (a->isVisible()) offerta = a;
    ASSERT_NE(offerta, nullptr);
    offerta->trigger();
    EXPECT_EQ(w.fileLavoro, primo);
}

// Save as has its key on every desktop, the test's display included.
TEST(StradaAvvio, StandardKeysOnEveryDesktop) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    struct Caso {
        const char* voce;
        const char* tasto;
    };
    for (const Caso c : {Caso{"MnFileNew", "Ctrl+N"}, Caso{"MnFileOpen", "Ctrl+O"}, Caso{"MnFileSave", "Ctrl+S"},
                         Caso{"MnFileSaveAs", "Ctrl+Shift+S"}, Caso{"MnFileExit", "Ctrl+Q"}}) {
        SCOPED_TRACE(c.voce);
        EXPECT_EQ(w.voce(c.voce)->shortcut(), QKeySequence(QString::fromLatin1(c.tasto)));
    }
    // The key itself runs the command on a titled job.
    w.nomeLavoro = "Trave";
    w.aggiornaComandi();
    ASSERT_TRUE(attivaFinestra(w));
    QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.registro, (std::vector<std::string>{"salva:Salva con Nome"}));
}

// The first save of the untitled job starts in the folder of the last job,
// else in the user's documents, never in the program's folder.
TEST(StradaAvvio, TheFirstSaveStartsWhereTheUsersJobsAre) {
    TestCartella t;
    RisponditoreTest r;
    struct Salva : FinestraProva {
        bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
            cartelle.push_back(r.cartella);
            return FinestraProva::dialogoSalva(r, scelto);
        }
        std::vector<std::string> cartelle;
    } w;
    w.avvia();
    w.premi("MnFileSave");
    ASSERT_EQ(w.cartelle.size(), 1u);
    EXPECT_NE(w.cartelle[0], w.cartellaProgramma);
    EXPECT_EQ(w.cartelle[0], w.cartellaDocumenti());
    fs::create_directories(t.file("lavori"));
    w.percorsoSalva = t.file("lavori/Trave.qvo");
    w.premi("MnFileSave");
    w.premi("MnFileNew");
    w.percorsoSalva.clear();
    w.premi("MnFileSave");
    ASSERT_EQ(w.cartelle.size(), 3u);
    EXPECT_EQ(w.cartelle[2], t.file("lavori/"));
}

// The side panel as the display settings say: "Vedi", its width and its side
// from the dialog of the Options menu, OK, and the panel stands beside the
// drawing, that wide, on that side; "Nascondi" takes it away.
TEST(StradaAvvio, TheSidePanelFollowsTheDisplaySettings) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.resize(1000, 700);
    w.avvia();
    w.impostazioniVere = true;
    struct Caso {
        int vedi, destra;
        const char* larghezza;
    };
    for (const Caso c : {Caso{1, 0, "300"}, Caso{1, 1, "220"}, Caso{0, 1, "220"}}) {
        SCOPED_TRACE(c.larghezza);
        SCOPED_TRACE(c.destra);
        QTimer::singleShot(0, [c] {
            QWidget* m = QApplication::activeModalWidget();
            auto* d = dynamic_cast<TDlgParamVisib*>(m);
            if (d == nullptr) {
                ADD_FAILURE() << "no display settings dialog: " << (m ? m->metaObject()->className() : "none");
                if (m) m->close();
                return;
            }
            d->RadioVisPan->voce(c.vedi)->click();
            d->RadioPosPan->voce(c.destra)->click();
            d->EditLargPan->setText(c.larghezza);
            d->ButtonOk->click();
        });
        w.premi("MnParamVisib");
        QApplication::processEvents();
        EXPECT_EQ(w.pannelloVisibile, c.vedi);
        EXPECT_EQ(w.PanelLato->isVisible(), c.vedi == 1);
        if (c.vedi == 0) {
            EXPECT_EQ(w.PaintBox1->width(), w.centralWidget()->width());
            continue;
        }
        const int larghezza = QString(c.larghezza).toInt();
        EXPECT_EQ(w.PanelLato->width(), larghezza);
        EXPECT_EQ(w.dockWidgetArea(w.PanelLato), c.destra ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
        // The drawing gives up that room on that side.
        const QRect pannello = w.PanelLato->geometry(), disegno = w.PaintBox1->geometry();
        EXPECT_FALSE(pannello.intersects(disegno));
        if (c.destra)
            EXPECT_GE(pannello.left(), disegno.right());
        else
            EXPECT_LE(pannello.right(), disegno.left());
    }
    EXPECT_TRUE(r.boxes.empty());
}

}  // namespace
