#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <deque>
#include <functional>

#include "reports/DocumentoRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"

namespace {

// The editor with its Save dialog scripted.
class Editor : public TDlgEditorRtf {
  public:
    Editor() : TDlgEditorRtf(nullptr) {}
    bool sceltaSalva(std::string& p, int& f) override {
        if (scelte.empty()) return false;
        p = scelte.front();
        f = 1;
        scelte.pop_front();
        return true;
    }
    std::deque<std::string> scelte;
};

// A written report: one line of text.
std::string scriviRelazione(const std::string& percorso) {
    DocumentoRtf d;
    d.stiliTesto = {{"Times New Roman", 0, 0, 12}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    d.aggiungiNL("Verifiche tutte positive", 0, 0);
    const std::string rtf = testoRtf(d);
    scriviByteFile(percorso, std::vector<unsigned char>(rtf.begin(), rtf.end()));
    return rtf;
}

void tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, k, m);
    QApplication::processEvents();
}

// Ctrl+W closes the editor, as its help page says, and leaves the report as
// it was written.
TEST(EditorVuoto, CtrlWClosesTheEditorAndKeepsTheReport) {
    TestCartella t;
    RisponditoreTest r;
    const std::string relazione = t.file("Relaz.rtf");
    const std::string scritto = scriviRelazione(relazione);
    Editor e;
    e.preparaRelazione(relazione, nullptr, t.percorso());
    e.mostraEditor(false);
    ASSERT_TRUE(attivaFinestra(e));
    e.rve->setFocus();
    tasto(e.rve, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.azione(1010)->shortcut(), QKeySequence(QKeySequence::Close));
    EXPECT_TRUE(e.azione(1006)->shortcut().isEmpty());
    EXPECT_EQ(leggiTestoFile(relazione), scritto);
    EXPECT_TRUE(r.boxes.empty());
}

// Every way of emptying the document and then saving it over the written
// report: the save is refused with a message naming the file, and the file
// keeps its report. A new file may still take an empty document.
TEST(EditorVuoto, NoRouteWritesAnEmptyDocumentOverAWrittenReport) {
    struct Caso {
        const char* nome;
        std::function<void(Editor&)> svuota;
        std::function<void(Editor&)> salva;
    };
    const Caso casi[] = {
        {"Chiudi, then Ctrl+S", [](Editor& e) { e.azione(1006)->trigger(); },
         [](Editor& e) { tasto(e.rve, Qt::Key_S, Qt::ControlModifier); }},
        {"everything selected and deleted, then Ctrl+S",
         [](Editor& e) {
             tasto(e.rve, Qt::Key_A, Qt::ControlModifier);
             tasto(e.rve, Qt::Key_Delete);
         },
         [](Editor& e) { tasto(e.rve, Qt::Key_S, Qt::ControlModifier); }},
        {"Chiudi, then Yes to save on closing",
         [](Editor& e) {
             e.azione(1006)->trigger();
             e.rve->document()->setModified(true);
         },
         [](Editor& e) { e.azione(1010)->trigger(); }},
        {"Chiudi, then Save As over the report", [](Editor& e) { e.azione(1006)->trigger(); },
         [](Editor& e) {
             e.scelte = {e.nomeFile};
             e.azione(1005)->trigger();
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::Yes;
        const std::string relazione = t.file("Relaz.rtf");
        const std::string scritto = scriviRelazione(relazione);
        Editor e;
        e.preparaRelazione(relazione, nullptr, t.percorso());
        e.mostraEditor(false);
        ASSERT_TRUE(attivaFinestra(e));
        e.rve->setFocus();
        c.svuota(e);
        ASSERT_TRUE(e.rve->toPlainText().trimmed().isEmpty());
        c.salva(e);
        EXPECT_EQ(leggiTestoFile(relazione), scritto);
        EXPECT_TRUE(r.mostrata(30008));
        r.risposte = {Id::No};
        e.close();
    }

    // An empty document saved as a new file is written.
    TestCartella t;
    RisponditoreTest r;
    Editor e;
    e.preparaFile("", t.percorso());
    e.mostraEditor(false);
    e.scelte = {t.file("Vuoto.rtf")};
    e.azione(1005)->trigger();
    EXPECT_FALSE(leggiTestoFile(t.file("Vuoto.rtf")).empty());
    EXPECT_FALSE(r.mostrata(30008));
    e.close();
}

}  // namespace
