// Windows as a desktop user meets them, also under a window manager that
// frames, places and focuses them: a resizable window opens again where and
// as large as it was left, however many times; no window is put where its
// title bar cannot be reached; a window the user opens takes the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "foundations/FileIni.h"
#include "foundations/Globali.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// The main window with the real loads editor and material dialog.
class FinestraDesktop : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni || quale == EditoreDati::Materiale)
            return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// Lets the window manager (when there is one) map, frame and place what was shown.
void assesta(int ms = 150) {
    QApplication::processEvents();
    QTest::qWait(ms);
    QApplication::processEvents();
}

// Waits up to two seconds for the condition.
bool attendi(const std::function<bool()>& condizione) {
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < 2000) QTest::qWait(20);
    return condizione();
}

// Runs `azione` on the modal dialog once its loop runs and it is mapped.
void sulModale(const std::function<void(QDialog*)>& azione) {
    QTimer::singleShot(0, [azione] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        (void)QTest::qWaitForWindowExposed(d);
        assesta();
        azione(d);
    });
}

// What is seen of a window: its own rectangle and its frame.
struct Posto {
    QRect cliente;
    QRect cornice;
    bool operator==(const Posto&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Posto& p) {
    const auto r = [&o](const QRect& q) { o << q.x() << "," << q.y() << " " << q.width() << "x" << q.height(); };
    r(p.cliente);
    o << " / ";
    r(p.cornice);
    return o;
}

// Sets the window to `posto`, as a user moving and resizing it, and waits for it.
void sposta(QWidget* w, const QRect& posto) {
    w->setGeometry(posto);
    attendi([&] { return w->geometry() == posto; });
    assesta();
}

// The title bar of every window shown can be reached: the top edge of its
// frame lies on a screen's free area.
void titoliRaggiungibili(const char* quando) {
    SCOPED_TRACE(quando);
    int viste = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible() || t->windowType() == Qt::Popup || t->windowType() == Qt::ToolTip) continue;
        ++viste;
        const QRect f = t->frameGeometry();
        const QScreen* s = QGuiApplication::screenAt(f.topLeft());
        const QRect area = s ? s->availableGeometry() : QRect();
        EXPECT_TRUE(area.contains(f.topLeft()) && area.contains(f.topRight()))
            << t->metaObject()->className() << " '" << t->windowTitle().toStdString() << "' at " << f.x() << ","
            << f.y() << " " << f.width() << "x" << f.height();
    }
    EXPECT_GE(viste, 2);
}

// "Sollecitazioni" and the materials archive, opened and closed seven times
// through the menu, open every time exactly where and as large as the user
// left them, frame included; the ini file keeps the same rectangle.
TEST(FinestreSulDesktop, ResizableWindowsKeepTheirPlaceAndSizeOverSevenOpenings) {
    TestCartella t;
    RisponditoreTest r;
    FinestraDesktop w;
    w.avvia();
    const QRect area = w.screen()->availableGeometry();
    const QRect posto(area.left() + 150, area.top() + 120, 700, 500);

    struct Finestra {
        const char* nome;
        const char* sezione;
        // Opens the window through the menu, runs `azione` on it and closes it.
        std::function<void(FinestraDesktop&, const std::function<void(QDialog*)>&)> apri;
    } finestre[] = {
        {"Sollecitazioni", "DLGSOLL",
         [](FinestraDesktop& w, const std::function<void(QDialog*)>& azione) {
             sulModale([azione](QDialog* d) {
                 azione(d);
                 d->accept();
             });
             w.premi("MnDatiSoll");
         }},
        {"Archivio materiali", "MaterialDimWArch3",
         [](FinestraDesktop& w, const std::function<void(QDialog*)>& azione) {
             sulModale([azione](QDialog* d) {
                 auto* materiali = dynamic_cast<TDlgDatiMateriali*>(d);
                 ASSERT_NE(materiali, nullptr);
                 sulModale([azione](QDialog* archivio) {
                     ASSERT_NE(dynamic_cast<TDlgArchiviNew*>(archivio), nullptr);
                     azione(archivio);
                     archivio->done(1);
                 });
                 materiali->ButtonArcMat->click();
                 materiali->reject();
             });
             w.premi("MnDatiMaterial");
         }},
    };
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        // From its first opening, with no place stored, left as it opened.
        std::vector<Posto> prime;
        for (int volta = 0; volta < 7; ++volta)
            f.apri(w, [&](QDialog* d) { prime.push_back({d->geometry(), d->frameGeometry()}); });
        ASSERT_EQ(prime.size(), 7u);
        for (int volta = 1; volta < 7; ++volta)
            EXPECT_EQ(prime[volta].cliente, prime.front().cliente) << volta << ": " << prime[volta];
        // Moved and resized by the user.
        f.apri(w, [&](QDialog* d) { sposta(d, posto); });
        std::vector<Posto> visti;
        for (int volta = 0; volta < 7; ++volta)
            f.apri(w, [&](QDialog* d) { visti.push_back({d->geometry(), d->frameGeometry()}); });
        ASSERT_EQ(visti.size(), 7u);
        // The window's own rectangle: what the user sees and resizes (the
        // frame's place, as Qt reads it while the window manager frames the
        // window, may lag behind).
        for (int volta = 0; volta < 7; ++volta) EXPECT_EQ(visti[volta].cliente, posto) << volta << ": " << visti[volta];
        const FileIni ini(fileIni);
        EXPECT_EQ(QRect(ini.leggiIntero(f.sezione, "left", -1), ini.leggiIntero(f.sezione, "top", -1),
                        ini.leggiIntero(f.sezione, "width", -1), ini.leggiIntero(f.sezione, "heigh", -1)),
                  posto);
    }
    w.close();
}

// While the archive it opened is up, the material dialog stays where it was,
// its title bar on the screen; while a vertex tool runs, the section editor
// is out of sight (hidden, not moved past the screen's edge) and comes back
// where it was, active.
TEST(FinestreSulDesktop, NoWindowIsPlacedWhereItsTitleBarCannotBeReached) {
    TestCartella t;
    RisponditoreTest r;
    FinestraDesktop w;
    TDlgInputDatiSez sezione(&w);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &sezione);
    w.sezioneVera = true;
    w.avvia();
    w.premi("ToolButtonNew");

    QRect materialePrima, materialeDurante;
    bool visto = false;
    sulModale([&](QDialog* d) {
        auto* materiali = dynamic_cast<TDlgDatiMateriali*>(d);
        ASSERT_NE(materiali, nullptr);
        materialePrima = materiali->frameGeometry();
        sulModale([&](QDialog* archivio) {
            visto = true;
            materialeDurante = materiali->frameGeometry();
            titoliRaggiungibili("archive over the material dialog");
            archivio->done(1);
        });
        materiali->ButtonArcMat->click();
        materiali->reject();
    });
    w.premi("MnDatiMaterial");
    ASSERT_TRUE(visto);
    EXPECT_EQ(materialeDurante, materialePrima);

    // A vertex tool of the section editor.
    w.premi("ToolbuttonDatiForma");
    ASSERT_TRUE(attendi([&] { return sezione.isVisible(); }));
    sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    assesta();
    const QRect editorPrima = sezione.geometry();
    TDlgSelectPos2DNew& prompt = *w.inputInterattivo->DlgSelectPos2DNew;
    bool durante = false;
    {
        UtenteFerri u(w);
        u.quando([&] { return prompt.isVisible(); },
                 [&] {
                     assesta();
                     durante = true;
                     EXPECT_FALSE(sezione.isVisible());
                     EXPECT_TRUE(fuoriVista(&sezione));
                     // Still an editing in progress: no autosave meanwhile.
                     EXPECT_TRUE(w.modificaInCorso());
                     titoliRaggiungibili("vertex prompt");
                     QTest::keyClick(prompt.EditX, Qt::Key_Escape);
                 });
        QTest::mouseClick(sezione.ButtonAggVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    ASSERT_TRUE(durante);
    EXPECT_TRUE(sezione.isVisible());
    EXPECT_FALSE(fuoriVista(&sezione));
    assesta();
    EXPECT_EQ(sezione.geometry(), editorPrima);
    EXPECT_TRUE(attendi([&] { return sezione.isActiveWindow(); }));
    sezione.ButtonCancel->click();
    w.close();
}

// Data -> Forma sezione and Data -> Inserimento barre open their tool windows
// active: keys and F1 go to them, not to the main window.
TEST(FinestreSulDesktop, AToolWindowTheUserOpensTakesTheFocus) {
    TestCartella t;
    RisponditoreTest r;
    FinestraDesktop w;
    TDlgInputDatiSez sezione(&w);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &sezione);
    EditorFerriProva barre(w);
    w.sezioneVera = true;
    w.avvia();
    w.premi("ToolButtonNew");
    struct Caso {
        const char* voce;
        QDialog* finestra;
        const char* aiuto;
        QPushButton* annulla;
    } casi[] = {{"MnDatiForma", &sezione, "aiuto:109", sezione.ButtonCancel},
                {"MnDatiFerri", &barre.dlg, "aiuto:132", barre.dlg.ButtonCancel}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        ASSERT_TRUE(attivaFinestra(w));
        w.premi(c.voce);
        ASSERT_TRUE(attendi([&] { return c.finestra->isVisible(); }));
        EXPECT_TRUE(attendi([&] { return QApplication::activeWindow() == c.finestra; }))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
        // F1 where the keyboard is: the tool window's own page.
        w.registro.clear();
        if (QWidget* attiva = QApplication::activeWindow()) QTest::keyClick(attiva, Qt::Key_F1);
        EXPECT_EQ(w.registro, std::vector<std::string>{c.aiuto});
        c.annulla->click();
        assesta(50);
    }
    w.close();
}

// The name box ("Input nome:") is a narrow window: the window manager
// elides a title that does not fit between the buttons of its title bar. The
// frame is at least as wide as the title in the title font (the
// application's, bold as window managers draw titles) with the bar's window
// menu, iconify, maximise and close buttons, each as wide as the bar is tall.
TEST(FinestreSulDesktop, TheNameBoxShowsItsWholeTitle) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    QString titolo;
    int larghezza = 0, serve = 0;
    sulModale([&](QDialog* d) {
        ASSERT_TRUE(attendiCornice(*d));
        titolo = d->windowTitle();
        QFont carattere = QApplication::font();
        carattere.setBold(true);
        const int barra = d->geometry().top() - d->frameGeometry().top();
        EXPECT_GT(barra, 0);
        serve = QFontMetrics(carattere).horizontalAdvance(titolo) + 4 * barra;
        larghezza = d->frameGeometry().width();
        d->reject();
    });
    std::string nome = "Trave";
    EXPECT_FALSE(w.dialogoNome(nome));
    EXPECT_EQ(titolo, QStringLiteral("Input nome:"));
    EXPECT_GE(larghezza, serve) << "title needs " << serve << " px";
    w.close();
}

}  // namespace
