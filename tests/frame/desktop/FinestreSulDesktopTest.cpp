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
#include <QPointer>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundations/FileIni.h"
#include "foundations/Globali.h"
#include "foundations/TabellaStringhe.h"
#include "drawings/gui/TDlgCadEsecOGL.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TDlgQuadro.h"
#include "frame/gui/TDlgMenuCalc.h"
#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "model/FormaSez.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "reports/gui/TDlgOutTens.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AltroSchermo.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"
#include "tests/support/gui/NelCiclo.h"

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
    nelModale([azione] {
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
// menu, iconify, maximise and close buttons, each as wide as the bar is tall:
// with the edition's title and a longer one, with the application's font and
// one twice as large. The box was as wide as its text and buttons made it,
// wide enough for the edition's title by chance: a longer title was cut.
TEST(FinestreSulDesktop, TheNameBoxShowsItsWholeTitle) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    RisponditoreTest r;
    constexpr int kChiaveTitolo = 10470;
    const std::string edizione = caricaStringa(kChiaveTitolo);
    const QFont normale = QApplication::font();
    const struct Caso {
        std::string titolo;
        int volte;  // the application font's size, times
    } casi[] = {{edizione, 1}, {edizione, 2}, {"Inserimento del nome del lavoro:", 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo + " x" + std::to_string(c.volte));
        impostaStringa(kChiaveTitolo, c.titolo);
        QFont carattere = normale;
        carattere.setPointSizeF(normale.pointSizeF() * c.volte);
        QApplication::setFont(carattere);
        FinestraProva w;
        w.avvia();
        QString titolo;
        int larghezza = 0, serve = 0;
        sulModale([&](QDialog* d) {
            ASSERT_TRUE(attendiCornice(*d));
            titolo = d->windowTitle();
            QFont grassetto = QApplication::font();
            grassetto.setBold(true);
            const int barra = d->geometry().top() - d->frameGeometry().top();
            EXPECT_GT(barra, 0);
            serve = QFontMetrics(grassetto).horizontalAdvance(titolo) + 4 * barra;
            larghezza = d->frameGeometry().width();
            d->reject();
        });
        std::string nome = "Trave";
        EXPECT_FALSE(w.dialogoNome(nome));
        EXPECT_EQ(titolo, QString::fromStdString(c.titolo));
        EXPECT_GE(larghezza, serve) << "title needs " << serve << " px";
        w.close();
    }
    impostaStringa(kChiaveTitolo, edizione);
    QApplication::setFont(normale);
}

// The shared place of the tool dialogs as the ini file keeps it: the frame's
// corner and width of the last one closed.
QRect postoCondiviso() {
    const FileIni ini(fileIni);
    return {ini.leggiIntero("DIMDLG", "left", -1), ini.leggiIntero("DIMDLG", "top", -1),
            ini.leggiIntero("DIMDLG", "width", -1), 1};
}

// One run of the program: the main window, maximised as at a first start or
// in its normal state, with a new job and the real section editor.
struct Sessione {
    explicit Sessione(bool massimizzata) : sezione(&w), condivisa(DlgInputDatiSez, &sezione) {
        w.sezioneVera = true;
        // As the user left it when the program was last closed.
        FileIni ini(fileIni);
        ini.scriviIntero("DIMWIN", "Winstato", massimizzata ? 2 : 0);
        if (!massimizzata) {
            ini.scriviIntero("DIMWIN", "x", 80);
            ini.scriviIntero("DIMWIN", "y", 100);
            ini.scriviIntero("DIMWIN", "cy", 600);
            ini.scriviIntero("DIMWIN", "cx", 900);
        }
        w.avvia();
        EXPECT_TRUE(attendiCornice(w));
        EXPECT_EQ(w.isMaximized(), massimizzata);
        w.premi("ToolButtonNew");
    }
    ~Sessione() { w.close(); }

    // "Dati materiali", a new dialog at each command: the frame the user sees
    // once it is framed; `azione` then runs on it (the user moving it), and
    // Esc or OK closes it.
    QRect materiale(bool ok, const std::function<void(QDialog*)>& azione = {}) {
        QRect vista;
        bool aperto = false;
        sulModale([&](QDialog* d) {
            aperto = dynamic_cast<TDlgDatiMateriali*>(d) != nullptr;
            EXPECT_TRUE(attendiCornice(*d));
            vista = corniceSulloSchermo(*d);
            if (azione) azione(d);
            if (ok)
                QTest::mouseClick(static_cast<TDlgDatiMateriali*>(d)->ButtonOk, Qt::LeftButton);
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        w.premi("MnDatiMaterial");
        EXPECT_TRUE(aperto);
        return vista;
    }
    // The section editor, the same window shown again at each command: its
    // frame once framed; OK or Esc closes it.
    QRect editoreSezione(bool ok) {
        w.premi("MnDatiForma");
        EXPECT_TRUE(attendi([&] { return sezione.isVisible(); }));
        EXPECT_TRUE(attendiCornice(sezione));
        const QRect vista = corniceSulloSchermo(sezione);
        if (ok)
            QTest::mouseClick(sezione.ButtonOk, Qt::LeftButton);
        else
            QTest::keyClick(&sezione, Qt::Key_Escape);
        EXPECT_TRUE(attendi([&] { return !sezione.isVisible(); }));
        return vista;
    }

    FinestraDesktop w;
    TDlgInputDatiSez sezione;
    const Ripristina<TDlgInputDatiSez*> condivisa;
};

// The tool dialogs open where the last one was closed, as the frame the user
// sees: its top where that one's top was and, in the right half of the
// screen, its right edge where that one's right edge was. A maximised main
// window has no borders, a dialog has: placed from the main window's frame,
// every opening moved the dialog by the difference ("Dati materiali" a pixel
// higher each time, and right across the screen), and each closing stored
// it. Opened again and again through their menus, a new material dialog and
// the section editor shown again, closed by Esc and by OK, moved once by the
// user, across restarts of the program: the place holds to the pixel.
TEST(FinestreSulDesktop, ToolDialogsOpenWhereTheLastWasLeftTimeAfterTime) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    RisponditoreTest r;
    // The place a frame `f` must take from the stored place `p`.
    auto alPosto = [](const QRect& f, const QRect& p, const QRect& area) {
        const bool destra = p.left() + p.width() / 2 > area.left() + area.width() / 2;
        return f.top() == p.top() && (destra ? f.left() + f.width() == p.left() + p.width() : f.left() == p.left());
    };
    QRect posto;
    {
        Sessione s(true);
        const QRect area = s.w.screen()->availableGeometry();
        // A first run: against the right edge, 95 pixels from the top.
        for (int volta = 0; volta < 6; ++volta) {
            const QRect f = s.materiale(volta % 2 == 1);
            EXPECT_EQ(f.top(), area.top() + 95) << volta;
            EXPECT_EQ(f.right(), area.right()) << volta;
            EXPECT_EQ(postoCondiviso(), QRect(f.left(), f.top(), f.width(), 1)) << volta;
        }
        // The user moves it once, in the right half of the screen, and closes it.
        s.materiale(true, [&](QDialog* d) {
            // The frame's corner, as a window's place is in Qt.
            const QPoint dove(area.left() + 700, area.top() + 300);
            d->move(dove);
            EXPECT_TRUE(attendi([&] { return corniceSulloSchermo(*d).topLeft() == dove; }));
            EXPECT_TRUE(attendiCornice(*d));
            posto = corniceSulloSchermo(*d);
        });
        ASSERT_EQ(postoCondiviso(), QRect(posto.left(), posto.top(), posto.width(), 1));
        for (int volta = 0; volta < 3; ++volta) {
            const QRect sez = s.editoreSezione(volta % 2 == 0);
            EXPECT_TRUE(alPosto(sez, posto, area)) << volta << " section editor at " << sez.x() << "," << sez.y()
                                                   << " " << sez.width() << " for " << posto.x() << ","
                                                   << posto.y() << " " << posto.width();
            const QRect mat = s.materiale(volta % 2 == 1);
            EXPECT_EQ(mat, posto) << volta << " material dialog at " << mat.x() << "," << mat.y();
        }
        EXPECT_EQ(postoCondiviso(), QRect(posto.left(), posto.top(), posto.width(), 1));
    }
    // The program started again, maximised and not: the ini file read anew.
    for (const bool massimizzata : {true, false}) {
        SCOPED_TRACE(massimizzata ? "restarted maximised" : "restarted in the normal state");
        Sessione s(massimizzata);
        const QRect area = s.w.screen()->availableGeometry();
        for (int volta = 0; volta < 3; ++volta) {
            const QRect mat = s.materiale(volta % 2 == 0);
            EXPECT_EQ(mat, posto) << volta << " material dialog at " << mat.x() << "," << mat.y();
            const QRect sez = s.editoreSezione(volta % 2 == 1);
            EXPECT_TRUE(alPosto(sez, posto, area)) << volta << " section editor at " << sez.x() << "," << sez.y();
        }
        // The section editor was closed last: its frame's top and right edge.
        EXPECT_TRUE(alPosto(postoCondiviso(), posto, area));
    }
}

}  // namespace

namespace {

// The main window with every data window real (the settings dialogs left
// out), the real calculation and the real construction drawing.
class FinestraTuttaVera : public FinestraProva {
  public:
    FinestraTuttaVera() {
        calcoloVero = true;
        esecutivoVero = true;
    }
    int apriEditore(EditoreDati quale) override {
        registro.push_back(std::string("editore:") + nomeEditore(quale));
        const bool impostazione = quale == EditoreDati::ImpostazioniGenerali ||
                                  quale == EditoreDati::ParametriVisibilita ||
                                  quale == EditoreDati::OpzioniRelazione || quale == EditoreDati::OpzioniDisegno;
        return impostazione ? 0 : TQuarvo2::apriEditore(quale);
    }
    bool editoreModeless(EditoreDati quale) const override { return TQuarvo2::editoreModeless(quale); }
};

// How a user leaves each window of a round.
enum class Chiusura { TastiEOk, CroceDelGestore };

// A user going through the windows that come up: each is looked at once
// it is framed (its frame as the X server has it, by its title), then left
// by Esc (the results window by OK, as a newcomer does) or by the close box
// of its title bar; the calculation menu runs the verification.
class Utente {
  public:
    explicit Utente(Chiusura chiusura) : chiusura(chiusura) {
        QObject::connect(&timer, &QTimer::timeout, [this] { passo(); });
        timer.start(30);
    }
    std::map<QString, QRect> visti;

  private:
    bool giaInChiusura(const QWidget* f) const {
        return std::any_of(inChiusura.begin(), inChiusura.end(),
                           [f](const QPointer<QWidget>& p) { return p == f; });
    }
    // The next window to answer: the drawing, else the modal dialog in front,
    // else a modeless editor; notices close on their own.
    QWidget* prossima() const {
        QWidget* modale = QApplication::activeModalWidget();
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (!t->isVisible() || giaInChiusura(t) || dynamic_cast<TDlgQuadro*>(t) != nullptr) continue;
            if (dynamic_cast<TDlgCadEsecOGL*>(t) != nullptr) return t;
            if (qobject_cast<QDialog*>(t) != nullptr && (modale == nullptr || modale == t)) return t;
        }
        return nullptr;
    }
    void passo() {
        if (occupato) return;
        std::erase_if(inChiusura, [](const QPointer<QWidget>& p) { return !p || !p->isVisible(); });
        QWidget* f = prossima();
        if (f == nullptr) return;
        occupato = true;
        const bool framed = attendiCornice(*f);
        assesta();
        visti[f->windowTitle()] = framed ? corniceSulloSchermo(*f) : QRect();
        inChiusura.push_back(f);
        occupato = false;
        // Left from the event loop: a window may open the next one modal.
        QTimer::singleShot(0, f, [this, f] { lascia(f); });
    }
    void lascia(QWidget* f) {
        if (auto* menu = dynamic_cast<TDlgMenuCalc*>(f)) {
            QTest::mouseClick(menu->ButtonVerTuttoSL, Qt::LeftButton);
        } else if (chiusura == Chiusura::CroceDelGestore) {
            EXPECT_TRUE(chiudiDalGestore(*f));
        } else if (auto* risultati = dynamic_cast<TDlgOutTens*>(f)) {
            QTest::mouseClick(risultati->ButtonOk, Qt::LeftButton);
        } else if (auto* disegno = dynamic_cast<TDlgCadEsecOGL*>(f)) {
            disegno->close();
        } else {
            QTest::keyClick(f->focusWidget() != nullptr ? f->focusWidget() : f, Qt::Key_Escape);
        }
    }

    Chiusura chiusura;
    QTimer timer;
    bool occupato = false;
    std::vector<QPointer<QWidget>> inChiusura;
};

// A newcomer's working hour: data, calculation and results in succession
// ("Dati + calcolo in successione"), twice, every window left by Esc (the
// results window by OK), then by the close box of its title bar. The tool
// dialogs share one place: on a first run at 95 pixels from the top of the
// screen's free area, against its right edge; the results window opened
// after the calculation laid its lines once shown, each line appearing later
// and growing it after the window manager had placed it, so it came up a
// title bar higher than asked and stored that (95, 75, 55, ... at each
// calculation, and the material dialog and the bar editor after it). Every
// window that keeps a place opens the second time where it opened the
// first, on both screen sizes.
TEST(FinestreSulDesktop, TheWindowsOfADataAndCalculationChainKeepTheirPlace) {
    RICHIEDI_GESTORE_FINESTRE();
    {
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::Yes;  // "Calcoli eseguiti. Vuoi vedere i risultati?"
        {
            FileIni ini(fileIni);
            ini.scriviIntero("DIMWIN", "Winstato", 2);
        }
        FinestraTuttaVera w;
        EditoriCondivisi editori(&w);
        ASSERT_TRUE(w.nuovoLavoroSalvato(t.file("Trave.qvo")));
        ASSERT_TRUE(attendiCornice(w));
        const QRect area = w.screen()->availableGeometry();
        const char* const condivise[] = {"Dati materiali", "Geometria sezione", "Armatura da verificare", "Calcoli",
                                         "Risultati"};
        std::map<QString, QRect> prima;
        for (const Chiusura c : {Chiusura::TastiEOk, Chiusura::CroceDelGestore}) {
            SCOPED_TRACE(c == Chiusura::TastiEOk ? "left by Esc and OK" : "left by the close box");
            Utente u(c);
            w.premi("ToolButtonDatiCalcSucc");
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return u.visti.count(QStringLiteral("Risultati")) && QApplication::activeModalWidget() == nullptr &&
                           !DlgInputDatiSez->isVisible() && !DlgInputFerri->isVisible() &&
                           QApplication::activeWindow() == &w;
                },
                60000));
            for (const char* titolo : condivise) {
                const QRect f = u.visti[QString::fromUtf8(titolo)];
                EXPECT_EQ(f.top(), area.top() + 95) << titolo << " at " << f.x() << "," << f.y();
                EXPECT_EQ(f.right(), area.right()) << titolo << " at " << f.x() << "," << f.y() << " " << f.width();
            }
            if (prima.empty()) {
                prima = u.visti;
                continue;
            }
            // The loads editor keeps a place of its own.
            const QString carichi = QStringLiteral("Sollecitazioni");
            EXPECT_EQ(u.visti[carichi], prima[carichi]);
        }
        w.close();
    }
    ancheSullAltroSchermo();
}

}  // namespace

namespace {

// The processing window places itself from its own show handler at its first
// opening: it still opens at the shared place, its frame's top where the
// section editor's was (the editor saves its place as it gives way), not a
// title bar higher; and again at the next opening.
TEST(FinestreSulDesktop, TheProcessingWindowOpensAtTheSharedPlaceTheFirstTimeToo) {
    RICHIEDI_GESTORE_FINESTRE();
    {
        TestCartella t;
        RisponditoreTest r;
        Sessione s(true);
        TDlgElabSez elab(&s.w);
        const Ripristina<TDlgElabSez*> condivisa(DlgElabSez, &elab);
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta);
            s.w.premi("MnDatiForma");
            ASSERT_TRUE(attendi([&] { return s.sezione.isVisible(); }));
            ASSERT_TRUE(attendiCornice(s.sezione));
            const QRect editore = corniceSulloSchermo(s.sezione);
            QTest::mouseClick(s.sezione.ButtonElab, Qt::LeftButton);
            ASSERT_TRUE(attendi([&] { return elab.isVisible(); }));
            ASSERT_TRUE(attendiCornice(elab));
            const QRect f = corniceSulloSchermo(elab);
            EXPECT_EQ(f.top(), editore.top()) << "processing window at " << f.x() << "," << f.y();
            QTest::keyClick(&elab, Qt::Key_Escape);
            ASSERT_TRUE(attendi([&] { return s.sezione.isVisible(); }));
            QTest::keyClick(&s.sezione, Qt::Key_Escape);
            ASSERT_TRUE(attendi([&] { return !s.sezione.isVisible(); }));
        }
    }
    ancheSullAltroSchermo();
}

}  // namespace
