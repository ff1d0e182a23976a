#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundations/Cp1252.h"
#include "frame/Edizione.h"
#include "reports/LettoreRtf.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"

namespace fs = std::filesystem;

namespace {


std::string testoRelazione(const std::string& percorso) {
    DocumentoRtf d;
    EXPECT_TRUE(leggiRtf(leggiTestoFile(percorso), d).letto) << percorso;
    return d.testoSemplice();
}

// What happened in the editor while it was open (modal).
struct Visto {
    bool aperto = false;
    QString titolo, titoloDistinta, titoloRelazione;
    bool conTesto = false;
    bool distintaMostrata = false;
    bool distintaMancante = false;
    bool relazioneRiscritta = false;
    std::string salvato;
    bool chiuso = false;
};

void aggiungiInFondo(QTextEdit* e, const QString& testo) {
    QTextCursor c = e->textCursor();
    c.movePosition(QTextCursor::End);
    e->setTextCursor(c);
    e->insertPlainText(testo);
}

// Works in the report editor when it opens: an edit, the schedule (saving the
// edit first), the report again, an edit saved with Save, then closing.
void lavoraNellEditor(Visto& v, FinestraProva& w, RisponditoreTest& r) {
    auto* attesa = new QTimer(&w);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [&v, &w, &r, attesa] {
        auto* e = dynamic_cast<TDlgEditorRtf*>(QApplication::activeModalWidget());
        if (e == nullptr) return;
        attesa->stop();
        attesa->deleteLater();
        v.aperto = true;
        v.titolo = e->windowTitle();
        v.conTesto = e->rve->toPlainText().contains("Equaz. asse neutro");
        const std::string relaz = w.cartellaLavoro + "Relaz.rtf";
        const std::string distinta = w.cartellaLavoro + "Distinta.rtf";

        aggiungiInFondo(e->rve, "Nota prima della distinta");
        r.risposte = {Id::Yes};
        e->azione(EditorRtfBase::kTagDistinta)->trigger();
        v.salvato = testoRelazione(relaz);
        v.distintaMostrata = fs::exists(distinta) && e->nomeFile == distinta;
        v.distintaMancante = !fs::exists(distinta) && r.mostrata(30000) && e->nomeFile == relaz;
        v.titoloDistinta = e->windowTitle();

        e->azione(EditorRtfBase::kTagRelazione)->trigger();
        v.relazioneRiscritta = testoRelazione(relaz).find("Nota prima") == std::string::npos &&
                               !e->rve->toPlainText().contains("Nota prima");
        v.titoloRelazione = e->windowTitle();
        aggiungiInFondo(e->rve, "Nota salvata");
        e->azione(1004)->trigger();
        e->azione(1010)->trigger();
        v.chiuso = !e->isVisible();
    });
    attesa->start();
}

}  // namespace

// The report on the user's road: a job saved, closed and opened again through
// the real open, calculated by the calculation command; "Relazione" opens the
// report in the program's own editor (the default editor), modal, with the
// report's text. An edit, then the schedule: the edit is saved first into
// "Relaz.rtf"; the schedule, written again by the report writer, is shown
// (one that is not there is said, see the editor's logic tests). The report again: written anew, the earlier
// edit gone. An edit saved with Save is in the file, read back by the RTF
// reader with the report's text. Closing a saved document asks nothing.
TEST(StradaEditorRtf, ReportOpensInTheOwnEditorEditedSavedAndReadBack) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end of the calculation
    const std::string lavoro = t.file("Trave.qvo");
    FinestraProva w;
    w.calcoloVero = true;
    w.percorsoSalva = lavoro;
    w.avvia();
    w.premi("ToolButtonNew");
    datiLavoroNuovo(w);
    w.premi("MnFileSave");
    ASSERT_EQ(w.fileLavoro, lavoro);
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.fileLavoro, lavoro);
    ASSERT_EQ(w.sollSlu->numComb, 1);
    w.partiRelazione.fill(1);
    w.metodoSL = 1;
    metodoCalcolo = 1;
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    ASSERT_EQ(w.eseguiCalcolo(), 1);
    ASSERT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
    ASSERT_EQ(w.tipoEditor, 3);

    Visto v;
    lavoraNellEditor(v, w, r);
    r.boxes.clear();
    w.premi("MnRisulRelaz");
    ASSERT_TRUE(v.aperto);
    EXPECT_EQ(v.titolo, "Relaz.rtf");
    EXPECT_TRUE(v.conTesto);
    EXPECT_NE(v.salvato.find("Nota prima della distinta"), std::string::npos);
    EXPECT_NE(v.salvato.find("Equaz. asse neutro"), std::string::npos);
    EXPECT_TRUE(v.distintaMostrata);
    EXPECT_FALSE(v.distintaMancante);
    EXPECT_EQ(v.titoloDistinta, "Distinta.rtf - Quarvo");
    EXPECT_TRUE(v.relazioneRiscritta);
    EXPECT_EQ(v.titoloRelazione, "Relaz.rtf - Quarvo");
    EXPECT_TRUE(v.chiuso);
    const std::string finale = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(finale.find("Nota salvata"), std::string::npos);
    EXPECT_NE(finale.find("Equaz. asse neutro"), std::string::npos);
    EXPECT_FALSE(r.mostrata(10081));
    EXPECT_FALSE(r.mostrata(10082));
    // The report went to the own editor, not to the desktop.
    for (const std::string& voce : w.registro) EXPECT_EQ(voce.find("desktop:"), std::string::npos) << voce;
}

// "Avvia Editor" under the default editor opens the program's own editor on a
// new document, beside the main window.
TEST(StradaEditorRtf, StartEditorOpensTheOwnEditor) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    ASSERT_EQ(w.tipoEditor, 3);
    w.premi("MnUtilOpenEditor");
    TDlgEditorRtf* e = w.editorRtf();
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(e->windowTitle(), "Senzanome");
    EXPECT_TRUE(e->rve->toPlainText().isEmpty());
    EXPECT_FALSE(e->azione(EditorRtfBase::kTagRelazione)->isEnabled());
    EXPECT_TRUE(w.registro.empty());
    EXPECT_TRUE(r.boxes.empty());
    e->close();
}

// A file of its own (the domain report) opens beside the main window with no
// report to switch to.
TEST(StradaEditorRtf, FileOfItsOwnOpensBesideTheWindow) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    scriviTestoFile(t.file("Dominio.rtf"), "{\\rtf1\\ansi Dominio resistente\\par}");
    ASSERT_TRUE(w.apriEditorInterno(t.file("Dominio.rtf")));
    TDlgEditorRtf* e = w.editorRtf();
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(e->windowTitle(), "Dominio.rtf");
    EXPECT_EQ(e->rve->toPlainText(), "Dominio resistente");
    EXPECT_FALSE(e->azione(EditorRtfBase::kTagDistinta)->isEnabled());
    e->azione(EditorRtfBase::kTagDistinta)->trigger();  // disabled: nothing happens
    EXPECT_TRUE(r.boxes.empty());
    e->close();
}

// Regression: the font-size box turned a word, 0, a negative or a huge size
// into 10 points without a word. It is a numeric field like any other: what
// is not a whole number of points from 1 to 1638 is refused with the box that
// names the field and says why, the focus goes back into it and the selected
// text keeps its size; a valid size applies, and is what Save writes.
TEST(StradaEditorRtf, TheFontSizeBoxRefusesWhatIsNotASize) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    const std::string file = t.file("Dominio.rtf");
    scriviTestoFile(file, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dominio resistente\\par}");
    ASSERT_TRUE(w.apriEditorInterno(file));
    TDlgEditorRtf* e = w.editorRtf();
    QTextCursor selezione(e->rve->document());
    selezione.setPosition(0);
    selezione.setPosition(7, QTextCursor::KeepAnchor);
    e->rve->setTextCursor(selezione);
    QLineEdit* casella = e->cmbFontSize->lineEdit();
    ASSERT_EQ(casella->text(), "12");
    // Wide enough for the tool bar to show the box (under a window manager,
    // once the manager has granted the size).
    e->resize(1200, 600);
    ASSERT_TRUE(QTest::qWaitFor([casella] { return casella->isVisible(); }));
    // Leaving the box needs the window active, as under the user's hand: other
    // test programs share the display.
    ASSERT_TRUE(attivaFinestra(*e));
    auto dimensioneA = [e](int posizione) {
        QTextCursor c(e->rve->document());
        c.setPosition(posizione + 1);
        return c.charFormat().font().pointSize();
    };
    auto scrivi = [casella](const char* testo) {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
        QTest::keyClick(casella, Qt::Key_Return);
        QApplication::processEvents();
    };
    struct Caso {
        const char* testo;
        const char* motivo;
    };
    const Caso casi[] = {{"abc", "possono essere inseriti solo i seguenti caratteri"},
                         {"12,5", "possono essere inseriti solo i seguenti caratteri"},
                         {"0", "il valore deve essere compreso nell'intervallo (1 \xC3\xB7 1638)."},
                         {"-3", "il valore deve essere compreso nell'intervallo (1 \xC3\xB7 1638)."},
                         {"99999", "il valore deve essere compreso nell'intervallo (1 \xC3\xB7 1638)."},
                         {"12.5", "il valore deve essere un numero intero"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        r.boxes.clear();
        scrivi(c.testo);
        ASSERT_EQ(r.boxes.size(), 1u);
        const std::string testo = utf8DaCp1252(r.boxes[0].testo);
        EXPECT_EQ(testo.rfind("Nella casella  ''Dimensione del carattere'',\n", 0), 0u) << testo;
        EXPECT_NE(testo.find(c.motivo), std::string::npos) << testo;
        EXPECT_EQ(e->focusWidget(), e->cmbFontSize) << "the focus is not back in the box";
        EXPECT_EQ(casella->text(), c.testo);
        EXPECT_EQ(dimensioneA(0), 12);
        EXPECT_FALSE(e->rve->document()->isModified());
    }
    // Leaving the box with a click in the text checks it as Enter does,
    // before the click moves the caret.
    QTextCursor fine(e->rve->document());
    fine.setPosition(15);
    const QPoint clic = e->rve->cursorRect(fine).center();
    auto esci = [&](const char* testo) {
        r.boxes.clear();
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
        QTest::mouseClick(e->rve->viewport(), Qt::LeftButton, {}, clic);
        QApplication::processEvents();
    };
    esci("abc");
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(utf8DaCp1252(r.boxes[0].testo).rfind("Nella casella  ''Dimensione del carattere'',\n", 0), 0u);
    EXPECT_EQ(e->focusWidget(), e->cmbFontSize) << "the focus stayed in the text";
    EXPECT_EQ(dimensioneA(0), 12);
    e->rve->setTextCursor(selezione);
    esci("13");
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(dimensioneA(0), 13);
    EXPECT_EQ(dimensioneA(8), 12);
    e->rve->setTextCursor(selezione);

    r.boxes.clear();
    scrivi("14");
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(dimensioneA(0), 14);
    EXPECT_EQ(dimensioneA(8), 12);
    e->azione(1004)->trigger();
    DocumentoRtf d;
    ASSERT_TRUE(leggiRtf(leggiTestoFile(file), d).letto);
    const auto& testi = d.elencoParagrafi().at(0).testi;
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(d.stiliTesto.at(std::size_t(testi[0].stile)).dimensione, 14);
    EXPECT_EQ(d.stiliTesto.at(std::size_t(testi[1].stile)).dimensione, 12);
    EXPECT_TRUE(r.boxes.empty());
    e->close();
}

// Regression: a report opened while the editor was open beside the window
// with unsaved changes dropped them without a word. The save question comes
// first: Cancel keeps the edited document, No takes the new file.
TEST(StradaEditorRtf, AnOpenEditorAsksBeforeTakingAnotherFile) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    scriviTestoFile(t.file("a.rtf"), "{\\rtf1\\ansi primo\\par}");
    scriviTestoFile(t.file("b.rtf"), "{\\rtf1\\ansi secondo\\par}");
    w.apriEditorRtf(t.file("a.rtf"), false, nullptr);
    TDlgEditorRtf* e = w.editorRtf();
    ASSERT_TRUE(e->isVisible());
    e->rve->textCursor().insertText("modifica ");
    ASSERT_TRUE(e->rve->document()->isModified());
    r.risposte = {Id::Cancel};
    w.apriEditorRtf(t.file("b.rtf"), false, nullptr);
    EXPECT_TRUE(r.mostrata(10094));
    EXPECT_EQ(e->rve->toPlainText(), "modifica primo");
    EXPECT_EQ(e->nomeFile, t.file("a.rtf"));
    r.risposte = {Id::No};
    w.apriEditorRtf(t.file("b.rtf"), false, nullptr);
    EXPECT_EQ(e->rve->toPlainText(), "secondo");
    EXPECT_EQ(leggiTestoFile(t.file("a.rtf")), "{\\rtf1\\ansi primo\\par}");
    e->close();
}

// Regression: closing the program with the editor open beside it lost the
// editor's unsaved changes. Its save question comes first: Cancel keeps the
// program running.
TEST(StradaEditorRtf, ClosingTheProgramAsksForTheEditorsChanges) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    w.apriEditorRtf("", false, nullptr);
    TDlgEditorRtf* e = w.editorRtf();
    e->rve->textCursor().insertText("appunti");
    r.risposte = {Id::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(r.mostrata(10094));
    e->rve->document()->setModified(false);
    e->close();
}
