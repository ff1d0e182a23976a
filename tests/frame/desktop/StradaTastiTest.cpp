// The keys and the close box of the program's windows as a user on a desktop
// uses them, under a window manager: each window opened from its opener, the
// keys pressed where the focus is, the job read back from disk afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSize>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "foundations/gui/TDlgZoomW_Pan.h"
#include "frame/PagineGuida.h"
#include "frame/gui/FinestraGuida.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/gui/DialoghiFerriQt.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "tests/drawings/gui/DisegnoEsecutivoProva.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/Ripristina.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AltroSchermo.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/BoxReale.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

// Lets the window manager map, frame and focus what was shown.
void assesta(int ms = 150) {
    QApplication::processEvents();
    QTest::qWait(ms);
    QApplication::processEvents();
}

// The widget the keyboard goes to.
QWidget* fuoco() {
    return QApplication::focusWidget();
}

// Clicks into a field and types over its text, as a user does.
void digitaNelCampo(QLineEdit* campo, const char* valore) {
    QTest::mouseClick(campo, Qt::LeftButton);
    ASSERT_EQ(fuoco(), campo);
    QTest::keyClick(fuoco(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fuoco(), valore);
}

// How the user leaves a window without OK.
enum class Uscita { Esc, Croce, Annulla };

const char* nome(Uscita u) {
    switch (u) {
        case Uscita::Esc:
            return "Esc";
        case Uscita::Croce:
            return "close box";
        case Uscita::Annulla:
            return "Annulla";
    }
    return "";
}

void esci(Uscita u, QDialog& finestra, QPushButton* annulla) {
    switch (u) {
        case Uscita::Esc:
            QTest::keyClick(fuoco(), Qt::Key_Escape);
            break;
        case Uscita::Croce:
            ASSERT_TRUE(chiudiDalGestore(finestra));
            break;
        case Uscita::Annulla:
            QTest::mouseClick(annulla, Qt::LeftButton);
            break;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.isVisible(); }, 3000)) << nome(u);
}

// A saved new job (the 30 x 60 rectangle) with the real section editor.
struct LavoroConSezione {
    LavoroConSezione() : sezione(&w), condivisa(DlgInputDatiSez, &sezione) {
        w.sezioneVera = true;
        salvato = w.nuovoLavoroSalvato(lavoro);
    }
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    TDlgInputDatiSez sezione;
    const Ripristina<TDlgInputDatiSez*> condivisa;
    const std::string lavoro = t.file("Trave.qvo");
    bool salvato = false;
};

// A value typed into a dimension of the section editor (base, then the
// rotation) and left without Tab: Esc, the close box and Annulla each leave
// the saved 30 x 60 rectangle as it was, in memory and on disk.
TEST(StradaTasti, TheSectionEditorLeftWithoutOkKeepsTheOutline) {
    RICHIEDI_GESTORE_FINESTRE();
    LavoroConSezione l;
    ASSERT_TRUE(l.salvato);
    FinestraProva& w = l.w;
    TDlgInputDatiSez& sezione = l.sezione;
    const std::string& lavoro = l.lavoro;

    struct Caso {
        int campo;
        const char* valore;
    } casi[] = {{0, "80"}, {2, "9"}};
    for (const Caso& c : casi)
        for (Uscita u : {Uscita::Esc, Uscita::Croce, Uscita::Annulla}) {
            SCOPED_TRACE(std::string(nome(u)) + ", field " + std::to_string(c.campo + 1));
            ASSERT_TRUE(attivaFinestra(w));
            w.premi("MnDatiForma");
            ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isActiveWindow(); }, 3000));
            assesta();
            digitaNelCampo(sezione.Edit[c.campo], c.valore);
            esci(u, sezione, sezione.ButtonCancel);
            assesta();
            EXPECT_EQ(w.formaSez->base, 30.0);
            EXPECT_EQ(w.formaSez->rotazione, 0.0);
            EXPECT_FALSE(w.controllaModificato());
            ASSERT_TRUE(w.salvaERiapri(lavoro));
            EXPECT_EQ(w.formaSez->base, 30.0);
            EXPECT_EQ(w.formaSez->altezza, 60.0);
            EXPECT_EQ(w.formaSez->rotazione, 0.0);
        }
    w.close();
}

// Alt with the letter a button underlines, pressed where the focus is in the
// active tool window, presses that button, also for the letters of the main
// window's menu headers (disabled while the tool window is open). The press
// is caught as it starts: the button's command is not run.
void mnemonicoPremeIlPulsante(QDialog& finestra, Qt::Key lettera, QPushButton* pulsante) {
    SCOPED_TRACE(pulsante->text().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finestra.isActiveWindow(); }, 3000));
    ASSERT_NE(fuoco(), nullptr);
    QTest::keyClick(fuoco(), lettera, Qt::AltModifier);
    // A pressed button shows itself down until its click comes.
    const bool visto = pulsante->isDown();
    pulsante->blockSignals(true);
    QTest::qWait(300);  // the click that follows the press, silenced
    pulsante->blockSignals(false);
    pulsante->setDown(false);
    EXPECT_TRUE(visto) << "Alt+" << QKeySequence(lettera).toString().toStdString();
}

TEST(StradaTasti, TheToolWindowsOwnLettersWinOverTheMainWindowsMenus) {
    RICHIEDI_GESTORE_FINESTRE();
    LavoroConSezione l;
    ASSERT_TRUE(l.salvato);
    FinestraProva& w = l.w;
    TDlgInputDatiSez& sezione = l.sezione;
    TDlgElabSez elabora(&w);
    const Ripristina<TDlgElabSez*> condivisaElab(DlgElabSez, &elabora);
    EditorFerriProva barre(w);

    // The bar editor: "&Riordina lato", "Inserimento &diffuse",
    // "Ins. su &circonferenza", "Ann&ulla modifiche", and a letter no
    // header takes, "Inserimento &singole".
    ASSERT_TRUE(attivaFinestra(w));
    w.premi("MnDatiFerri");
    mnemonicoPremeIlPulsante(barre.dlg, Qt::Key_S, barre.dlg.BitBtnSing);
    mnemonicoPremeIlPulsante(barre.dlg, Qt::Key_R, barre.dlg.BitBtnRior);
    mnemonicoPremeIlPulsante(barre.dlg, Qt::Key_D, barre.dlg.BitBtnDiff);
    mnemonicoPremeIlPulsante(barre.dlg, Qt::Key_C, barre.dlg.BitBtnSuCirconf);
    mnemonicoPremeIlPulsante(barre.dlg, Qt::Key_U, barre.dlg.BitBtnAnn);
    barre.dlg.ButtonCancel->click();
    assesta();

    // The section editor on a generic outline: "Input da &File"; then
    // "&Elabora" and, in its window, "&Ruota sezione".
    ASSERT_TRUE(attivaFinestra(w));
    w.premi("MnDatiForma");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isVisible(); }, 3000));
    sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    assesta();
    mnemonicoPremeIlPulsante(sezione, Qt::Key_F, sezione.ButtonImpFile);
    sezione.ButtonElab->click();
    assesta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return elabora.isVisible(); }, 3000));
    mnemonicoPremeIlPulsante(elabora, Qt::Key_R, elabora.ButtonRuo);
    elabora.ButtonOk->click();
    assesta();
    sezione.ButtonCancel->click();
    w.close();
}

// The tool window is active again, and the next Esc, pressed where the
// focus is, closes it.
void haLaTastiera(QDialog& finestra) {
    assesta(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &finestra; }, 2000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    ASSERT_NE(fuoco(), nullptr);
    QTest::keyClick(fuoco(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.isVisible(); }, 2000));
}

// The main window whose help pages are the real help window.
class FinestraConGuida : public FinestraProva {
  public:
    void aiutoContesto(int contesto) override { ProgGenBase::aiutoContesto(contesto); }
};

// A window the bar editor opens and the user closes: a question ("Elimina
// &tutte", answered No with Esc), the "Nuovo ferro" prompt of "Inserimento
// &singole" (ended with Esc), the help page of F1 (closed with its close
// box). Each time the editor has the keyboard again, so the next Esc,
// pressed where the focus is, closes it.
TEST(StradaTasti, AfterAWindowItOpenedTheToolWindowHasTheKeyboard) {
    RICHIEDI_GESTORE_FINESTRE();
    struct Caso {
        const char* nome;
        std::function<void(FinestraConGuida&, TDlgInputFerri&)> apriEChiudi;
    } casi[] = {
        {"question",
         [](FinestraConGuida& w, TDlgInputFerri& barre) {
             BoxReale box(&w);
             box.tasti = {Qt::Key_Escape};
             const auto visti = box.cattura([&] { barre.BitBtnElimT->click(); });
             ASSERT_EQ(visti.size(), 1u);
             EXPECT_EQ(visti[0].risposta, QStringLiteral("&No"));
             EXPECT_EQ(w.ferri->numFerri, 4);
         }},
        {"prompt",
         [](FinestraConGuida& w, TDlgInputFerri& barre) {
             bool visto = false;
             UtenteFerri u(w);
             u.quando([] { return UtenteFerri::dialogo<TDlgDiamEdit>() != nullptr; },
                      [&] {
                          TDlgDiamEdit& d = *UtenteFerri::dialogo<TDlgDiamEdit>();
                          (void)QTest::qWaitForWindowActive(&d, 2000);
                          visto = d.windowTitle() == QStringLiteral("Nuovo ferro");
                          QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape);
                      });
             QTest::mouseClick(barre.BitBtnSing, Qt::LeftButton);
             EXPECT_TRUE(u.finito());
             EXPECT_TRUE(visto);
         }},
        {"help page",
         [](FinestraConGuida& w, TDlgInputFerri&) {
             QTest::keyClick(fuoco(), Qt::Key_F1);
             ASSERT_TRUE(
                 QTest::qWaitFor([&] { return w.finestraGuida && w.finestraGuida->isVisible(); }, 3000));
             ASSERT_TRUE(attendiCornice(*w.finestraGuida));
             assesta();
             ASSERT_TRUE(chiudiDalGestore(*w.finestraGuida));
             ASSERT_TRUE(QTest::qWaitFor([&] { return !w.finestraGuida->isVisible(); }, 3000));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        FinestraConGuida w;
        EditorFerriProva barre(w);
        ASSERT_TRUE(w.nuovoLavoroSalvato(t.file("Trave.qvo")));
        ASSERT_TRUE(attivaFinestra(w));
        w.premi("MnDatiFerri");
        ASSERT_TRUE(QTest::qWaitFor([&] { return barre.dlg.isActiveWindow(); }, 3000));
        c.apriEChiudi(w, barre.dlg);
        haLaTastiera(barre.dlg);
        w.close();
    }
}

// "Zoom finestra" of the view bar, asked while the section editor edits a
// generic outline and ended with Esc: the editor has the keyboard again, so
// the next Esc closes it.
TEST(StradaTasti, AfterTheZoomWindowPromptTheSectionEditorHasTheKeyboard) {
    RICHIEDI_GESTORE_FINESTRE();
    LavoroConSezione l;
    ASSERT_TRUE(l.salvato);
    FinestraProva& w = l.w;
    TDlgInputDatiSez& sezione = l.sezione;
    ASSERT_TRUE(attivaFinestra(w));
    w.premi("MnDatiForma");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isActiveWindow(); }, 3000));
    sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    assesta();
    QWidget& prompt = *w.inputInterattivo->DlgZoomW_Pan;
    bool visto = false;
    {
        UtenteFerri u(w);
        u.quando([&] { return prompt.isVisible(); },
                 [&] {
                     assesta();
                     visto = true;
                     QWidget* f = prompt.focusWidget() ? prompt.focusWidget() : &prompt;
                     QTest::keyClick(f, Qt::Key_Escape);
                 });
        w.premi("ToolButtonCadZWin2");
        EXPECT_TRUE(u.finito());
    }
    ASSERT_TRUE(visto);
    haLaTastiera(sezione);
    w.close();
}

// The main window is the active window again and the keyboard is in its
// drawing: F1, pressed where the focus is, opens the help contents.
void laFinestraPrincipaleHaLaTastiera(FinestraProva& w) {
    assesta(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    EXPECT_EQ(fuoco(), static_cast<QWidget*>(w.PaintBox1))
        << (fuoco() ? fuoco()->metaObject()->className() : "no widget");
    w.registro.clear();
    QTest::keyClick(fuoco(), Qt::Key_F1);
    EXPECT_EQ(w.registro, std::vector<std::string>{"aiuto:" + std::to_string(kContestoSommario)});
}

// The section editor closed by OK, Annulla and Esc, and closed by Esc after
// a box it raised (the error of a field that holds no number, answered with
// Enter: the editor has the keyboard again first): each time the main window
// that opened it has the keyboard.
TEST(StradaTasti, AfterTheSectionEditorTheMainWindowHasTheKeyboard) {
    RICHIEDI_GESTORE_FINESTRE();
    LavoroConSezione l;
    ASSERT_TRUE(l.salvato);
    FinestraProva& w = l.w;
    TDlgInputDatiSez& sezione = l.sezione;
    BoxReale box(&w);
    struct Caso {
        const char* nome;
        std::function<void()> chiudi;
    } casi[] = {
        {"OK", [&] { QTest::mouseClick(sezione.ButtonOk, Qt::LeftButton); }},
        {"Annulla", [&] { QTest::mouseClick(sezione.ButtonCancel, Qt::LeftButton); }},
        {"Esc", [&] { QTest::keyClick(fuoco(), Qt::Key_Escape); }},
        {"Esc after a box",
         [&] {
             digitaNelCampo(sezione.Edit[0], "x");
             box.tasti = {Qt::Key_Return};
             const auto visti = box.cattura([&] { QTest::mouseClick(sezione.ButtonOk, Qt::LeftButton); });
             ASSERT_EQ(visti.size(), 1u);
             EXPECT_TRUE(visti[0].inPrimoPiano);
             haLaTastiera(sezione);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(attivaFinestra(w));
        w.premi("MnDatiForma");
        ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isActiveWindow(); }, 3000));
        assesta();
        c.chiudi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sezione.isVisible(); }, 3000));
        laFinestraPrincipaleHaLaTastiera(w);
    }
    w.close();
}

}  // namespace

namespace {

// Keys pressed on the keyboard: through the X server (xdotool, XTest) to
// the window that has the X focus, wherever Qt thinks the keyboard is.
bool premiTastiVeri(const char* tasti) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("key"), QString::fromLatin1(tasti)}) == 0;
}

// A click of the left button at a point of the screen, through the X server.
bool clicVero(QPoint p) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

// The title of the window that has the X focus, as the X server says.
std::string fuocoDelServer() {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
    p.waitForFinished(5000);
    const QString titolo = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return titolo.isEmpty() ? "no window" : titolo.toStdString();
}

// How long a window closed as the user closes it may take to go.
constexpr int kAttesaChiusuraMs = 8000;

// The close box of a window's title bar: under openbox's theme the last
// button of the bar, at its right end.
constexpr int kDallaDestraCroce = 10;
QPoint croceDelGestore(const QWidget& finestra) {
    const QRect cornice = corniceSulloSchermo(finestra);
    const int barra = finestra.geometry().top() - cornice.top();
    return {cornice.right() - kDallaDestraCroce, cornice.top() + barra / 2};
}


// How the user leaves a window where no window manager draws a close box:
// a key pressed on the keyboard, or the window's own exit command.
struct UscitaSenzaCroce {
    const char* tasti;
    const char* comando;
};

// Closes the window opened as the user does: the close box of its title bar
// (a real click) under a window manager, else `senza`.
void chiudiComeUtente(QWidget& f, bool gestore, const UscitaSenzaCroce& senza) {
    if (gestore) {
        EXPECT_TRUE(clicVero(croceDelGestore(f)));
    } else if (senza.tasti != nullptr) {
        EXPECT_TRUE(premiTastiVeri(senza.tasti));
    } else if (auto* disegno = dynamic_cast<TDlgCadEsecOGL*>(&f)) {
        disegno->barre->voce(senza.comando)->trigger();
    }
}

// A window opened from the results menu of a calculated job (the
// construction drawing, the results, the domain viewer, the report editor),
// closed as the user closes it (the close box of its title bar; without a
// window manager Esc, Ctrl+W or "Esci dal disegno"); then Ctrl+S pressed on
// the keyboard saves the job: the keys are the main window's again. Without
// a window manager the X server gave the keyboard to no window when the
// window closed, and Ctrl+S did nothing until the main window was clicked.
TEST_F(DisegnoEsecutivo, CtrlSOnTheKeyboardSavesTheJobOnceAWindowOfTheMainWindowIsClosed) {
    const bool gestore = !senzaGestore();
    if (gestore) RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    struct Caso {
        const char* nome;
        const char* comando;
        UscitaSenzaCroce senza;
    } casi[] = {
        {"construction drawing", "MnRisulEsec", {nullptr, "ToolButtonCadExit_1"}},
        {"results", "MnRisulVediRis", {"Escape", nullptr}},
        {"domain viewer", "MnRisulVediDomin", {"Escape", nullptr}},
        {"report editor", "MnRisulRelaz", {"ctrl+w", nullptr}},
    };
    const QString lavoro = QString::fromStdString(l.fileLavoro);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r.rispostaPredefinita = Id::No;  // no results window after the calculation
        ASSERT_EQ(eseguiCalcolo(l), 1);
        r.boxes.clear();
        ASSERT_TRUE(attivaFinestra(l));

        QPointer<QWidget> aperta;  // null again once a window on the stack is gone
        bool vista = false;
        auto* attesa = new QTimer(&l);
        attesa->setInterval(20);
        QObject::connect(attesa, &QTimer::timeout, [&, attesa] {
            QWidget* f = QApplication::activeWindow();
            if (f == nullptr || f == &l || !f->isVisible()) return;
            attesa->stop();
            attesa->deleteLater();
            aperta = f;
            vista = true;
            EXPECT_TRUE(attendiCornice(*f));
            assesta(300);
            chiudiComeUtente(*f, gestore, c.senza);
            // A window the user's close did not reach keeps the command that
            // opened it waiting for ever: it fails the case and is closed, so
            // that the test ends instead of hanging to the time limit.
            QTimer::singleShot(kAttesaChiusuraMs, f, [f] {
                if (!f->isVisible()) return;
                ADD_FAILURE() << "the window did not close as the user closes it: "
                              << f->windowTitle().toStdString() << "; the keyboard was with "
                              << fuocoDelServer();
                f->close();
            });
        });
        attesa->start();
        l.premi(c.comando);
        if (!QTest::qWaitFor([&] { return vista; }, 10000)) {
            attesa->stop();
            for (const auto& b : r.boxes) ADD_FAILURE() << "box " << b.chiave << ": " << b.testo;
            FAIL() << "no window came up";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !aperta || !aperta->isVisible(); }, 2 * kAttesaChiusuraMs));
        assesta(500);
        // A change to save (a change retires the results the windows show).
        l.segnaModificato();
        ASSERT_TRUE(l.windowTitle().startsWith(QLatin1Char('*')));
        const QDateTime salvato = QFileInfo(lavoro).lastModified();

        ASSERT_TRUE(premiTastiVeri("ctrl+s"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !l.windowTitle().startsWith(QLatin1Char('*')); }, 5000))
            << "Ctrl+S did nothing; the X server gave the keys to: " << fuocoDelServer();
        EXPECT_NE(QFileInfo(lavoro).lastModified(), salvato);
    }
    l.close();
    ancheSenzaGestore();
    ancheSullAltroSchermo();
}

}  // namespace

namespace {

// The diameter of a bar of the job, in millimetres.
double diametroMm(const Ferri& f, int i) {
    return 20.0 * std::sqrt(f.aree[static_cast<std::size_t>(i)] / std::numbers::pi);
}

}  // namespace

// The bar tools' dialogs take the keys where a user types at once: "Barre
// nei vertici" opens in its cover, so "4" and Return place the corner bars
// 4 cm from the faces (they used to open on OK: the typed cover was lost
// and Return placed the bars at the old cover); "Barre nel lato" opens in
// its side number and Tab goes from field to field, so side 1, a Ø16, two
// bars and Return add them (Tab used to reach Annulla, and Return cancelled).
TEST(StradaTasti, TheBarToolDialogsTakeWhatIsTypedIntoTheirFields) {
    RICHIEDI_GESTORE_FINESTRE();
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    EditorFerriProva barre(w);
    ASSERT_TRUE(w.nuovoLavoroSalvato(t.file("Trave.qvo")));
    w.ferri->numFerri = 0;  // the new job's bars gone; the editor starts from none
    ASSERT_TRUE(attivaFinestra(w));
    w.premi("MnDatiFerri");
    ASSERT_TRUE(QTest::qWaitFor([&] { return barre.dlg.isActiveWindow(); }, 3000));

    bool nelCopriferro = false;
    {
        UtenteFerri u(w);
        u.quando([] { return UtenteFerri::dialogo<TDlgDiamEdit>() != nullptr; },
                 [&] {
                     TDlgDiamEdit& d = *UtenteFerri::dialogo<TDlgDiamEdit>();
                     // Clicks sent by the test are no user's: the manager
                     // may leave the new window unfocused until asked.
                     ASSERT_TRUE(attivaFinestra(d));
                     nelCopriferro = fuoco() == d.EditNum;

                     QTest::keyClick(fuoco(), Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClicks(fuoco(), "4");
                     QTest::keyClick(fuoco(), Qt::Key_Return);
                 });
        QTest::mouseClick(barre.dlg.BitBtnVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_TRUE(nelCopriferro);
    // Ø12 (no bar yet) at 4 cm from the faces of the 30 x 60 about the origin.
    ASSERT_EQ(w.ferri->numFerri, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::abs(w.ferri->posizioni[static_cast<std::size_t>(i)].x), 15.0 - 4.0 - 0.6, 1e-6) << i;
        EXPECT_NEAR(std::abs(w.ferri->posizioni[static_cast<std::size_t>(i)].y), 30.0 - 4.0 - 0.6, 1e-6) << i;
    }

    bool nelLato = false;
    {
        UtenteFerri u(w);
        u.quando([] { return UtenteFerri::dialogo<TDlgInsFerLato>() != nullptr; },
                 [&] {
                     TDlgInsFerLato& d = *UtenteFerri::dialogo<TDlgInsFerLato>();
                     ASSERT_TRUE(attivaFinestra(d));
                     nelLato = fuoco() == d.Edit1;
                     QTest::keyClick(fuoco(), Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClicks(fuoco(), "1");
                     QTest::keyClick(fuoco(), Qt::Key_Tab);  // cover, as it is
                     QTest::keyClick(fuoco(), Qt::Key_Tab);
                     QTest::keyClicks(fuoco(), "16");
                     QTest::keyClick(fuoco(), Qt::Key_Tab);
                     QTest::keyClicks(fuoco(), "2");
                     QTest::keyClick(fuoco(), Qt::Key_Return);
                 });
        QTest::mouseClick(barre.dlg.BitBtnInsLato, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_TRUE(nelLato);
    ASSERT_EQ(w.ferri->numFerri, 6);
    int da16 = 0;
    for (int i = 0; i < w.ferri->numFerri; ++i)
        if (std::abs(diametroMm(*w.ferri, i) - 16.0) < 1e-6) ++da16;
    EXPECT_EQ(da16, 2);
    // Every bar keeps the 4 cm cover of the 30 x 60: none left on the side's
    // first vertex, where the tool lays them before their place is found.
    for (int i = 0; i < w.ferri->numFerri; ++i) {
        const PuntoSez p = w.ferri->posizioni[static_cast<std::size_t>(i)];
        const double r = diametroMm(*w.ferri, i) / 20.0;
        EXPECT_LE(std::abs(p.x) + r, 15.0 - 4.0 + 1e-6) << i;
        EXPECT_LE(std::abs(p.y) + r, 30.0 - 4.0 + 1e-6) << i;
    }
    barre.dlg.ButtonCancel->click();
    assesta();
    w.close();
}

namespace {

// The gap between the lowest control shown above the OK button and the
// button, in the window's pixels.
int spazioSopraOk(const TDlgInputDatiSez& s) {
    int fondo = 0;
    for (const QWidget* w : s.findChildren<QWidget*>()) {
        if (w == s.ButtonOk || w == s.ButtonCancel || w == s.ButtonHelp || !w->isVisible()) continue;
        const QWidget* genitore = w->parentWidget();
        if (genitore != &s && genitore != static_cast<const QWidget*>(s.GroupBoxFor)) continue;
        fondo = std::max(fondo, w->mapTo(&s, QPoint(0, w->height())).y());
    }
    return s.ButtonOk->mapTo(&s, QPoint(0, 0)).y() - fondo;
}

}  // namespace

// The section editor opens at the same size every time: its first opening
// after the program starts was 589 pixels tall, with empty space above OK
// (the height of every field and tool button, shown before the panel of
// the rectangle hid most of them), the next ones 253. Under the window
// manager, on both screen sizes.
TEST(StradaTasti, TheSectionEditorOpensAtTheSameSizeEveryTime) {
    RICHIEDI_GESTORE_FINESTRE();
    LavoroConSezione l;
    ASSERT_TRUE(l.salvato);
    FinestraProva& w = l.w;
    TDlgInputDatiSez& sezione = l.sezione;
    std::vector<QSize> misure;
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        ASSERT_TRUE(attivaFinestra(w));
        w.premi("MnDatiForma");
        ASSERT_TRUE(QTest::qWaitFor([&] { return sezione.isVisible(); }, 3000));
        ASSERT_TRUE(attendiCornice(sezione));
        assesta();
        misure.push_back(sezione.size());
        const int spazio = spazioSopraOk(sezione);
        EXPECT_LT(spazio, 3 * sezione.layout()->spacing() + 10) << "empty space above OK: " << spazio;
        EXPECT_GE(spazio, 0);
        esci(Uscita::Annulla, sezione, sezione.ButtonCancel);
        assesta();
    }
    EXPECT_EQ(misure[0], misure[1]);
    w.close();
    ancheSullAltroSchermo();
}
