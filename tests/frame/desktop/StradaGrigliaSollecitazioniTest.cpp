// The loads grid under the keyboard and the mouse of a user: a saved job
// with loads opened again, Data > Loads from its menu, keys and clicks sent
// through the X server (at once, and at a typist's pace), OK with the mouse;
// the loads read after OK and from the job saved and opened again. The test
// sets no cell and no focus: the keys go where the window puts them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundations/Unita.h"
#include "model/DatiSoll.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

constexpr int kChiaveIncollaNonEntra = 32542;
constexpr int kColN = 1, kColMx = 2, kColMy = 3;
// The S.l.e. rare page of the editor.
constexpr int kSchedaRare = 1;

// Milliseconds between two keys: all at once, and a brisk typist.
constexpr int kSubito = 0;
constexpr int kRitmoDattilografo = 120;

// A combination as the grid shows it: N, Mx (the other sign of the stored
// one), My, Tx, Ty, Mt, in kg and kg m.
using Riga = std::array<double, 6>;

// The main window with the real loads editor.
class FinestraCarichi : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

void aggiungi(DatiSoll& s, const Riga& r) {
    aggiungiCombinazione(s, r[0], -r[1], r[2], r[3], r[4], r[5]);
}

const std::vector<Riga> kUltimi = {{10, 180, 30, 40, 50, 60}, {20, 70, 0, 0, 0, 0}};
const std::vector<Riga> kRare = {{5, 6, 7, 0, 0, 0}};

// A job with two ultimate combinations and one rare, saved, closed and
// opened again, in limit states with the loads in kg: the editor opens on
// what the file holds.
struct LavoroConCarichi {
    LavoroConCarichi() : sezione(&w), condivisa(DlgInputDatiSez, &sezione) {
        w.sezioneVera = true;
        salvato = w.nuovoLavoroSalvato(lavoro);
        w.sollSlu->numComb = 0;
        for (const Riga& r : kUltimi) aggiungi(*w.sollSlu, r);
        w.sollRare->numComb = 0;
        for (const Riga& r : kRare) aggiungi(*w.sollRare, r);
        salvato = salvato && w.salvaERiapri(lavoro);
    }
    TestCartella t;
    RisponditoreTest r;
    MetodoSalvato metodo;
    FinestraCarichi w;
    TDlgInputDatiSez sezione;
    const Ripristina<TDlgInputDatiSez*> condivisa;
    const std::string lavoro = t.file("Carichi.qvo");
    bool salvato = false;
};

// What the user does in the editor, as xdotool commands: keys, clicks on
// cells (grid row from 1), on a page's tab and on OK. They go through the X
// server all at once (the program takes them in when xdotool is done) or at
// the pace given while the program goes on; a click on a page's tab sends
// what came before and waits for the page, whose cells are then where the
// user sees them.
class Gesti {
  public:
    Gesti(const TDlgSollec2& d, int ritardoMs) : d(d), ritardo(ritardoMs) {}

    // Keys by their X names, parted by blanks ("Up 9 0 0 shift+Right").
    Gesti& tasti(const char* nomi) {
        eventi << QStringLiteral("key") << QStringLiteral("--delay") << QString::number(ritardo);
        eventi << QString::fromLatin1(nomi).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return pausa();
    }
    Gesti& clic(int riga, int colonna, int volte = 1) {
        const GrigliaStringhe& g = *griglia();
        return clicSu(*g.viewport(), g.visualRect(g.model()->index(riga - 1, colonna)).center(), volte);
    }
    Gesti& doppioClic(int riga, int colonna) { return clic(riga, colonna, 2); }
    Gesti& scheda(int k) {
        const QTabBar& barra = *d.PageControl1->tabBar();
        clicSu(barra, barra.tabRect(k).center(), 1);
        invia();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return d.PageControl1->currentIndex() == k && griglia(k)->isVisible(); }, 5000));
        pagina = k;
        return *this;
    }
    Gesti& ok() {
        clicSu(*d.ButtonOk, d.ButtonOk->rect().center(), 1);
        invia();
        return *this;
    }

  private:
    const GrigliaStringhe* griglia(int k) const { return d.Griglia[static_cast<std::size_t>(k)]; }
    const GrigliaStringhe* griglia() const { return griglia(pagina); }
    Gesti& clicSu(const QWidget& w, QPoint p, int volte) {
        const QPoint s = w.mapToGlobal(p);
        eventi << QStringLiteral("mousemove") << QString::number(s.x()) << QString::number(s.y())
               << QStringLiteral("click") << QStringLiteral("--repeat") << QString::number(volte)
               << QStringLiteral("1");
        return pausa();
    }
    // At a typist's pace the next gesture waits as long as the next key.
    Gesti& pausa() {
        if (ritardo > 0) eventi << QStringLiteral("sleep") << QString::number(ritardo / 1000.0);
        return *this;
    }
    void invia() {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), eventi);
        EXPECT_TRUE(xdotool.waitForStarted());
        if (ritardo == kSubito) {
            xdotool.waitForFinished();
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 60000));
        }
        EXPECT_EQ(xdotool.exitCode(), 0) << eventi.join(QLatin1Char(' ')).toStdString();
        eventi.clear();
    }

    const TDlgSollec2& d;
    const int ritardo;
    int pagina = 0;
    QStringList eventi;
};

// Data > Loads from the menu; once the editor has the keyboard, the user's
// gestures and a click on OK. True when OK closed the editor.
bool apriEGesti(FinestraCarichi& w, int ritardoMs, const std::function<void(Gesti&)>& utente) {
    bool chiuso = false;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
        if (d == nullptr) {
            ADD_FAILURE() << "the loads editor did not open";
            return;
        }
        // The window manager gives the editor the keyboard.
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }, 5000));
        Gesti g(*d, ritardoMs);
        utente(g);
        g.ok();
        chiuso = QTest::qWaitFor([d] { return !d->isVisible(); }, 5000);
        EXPECT_TRUE(chiuso) << "OK did not close the editor";
        if (d->isVisible()) d->reject();
    });
    w.premi("MnDatiSoll");
    return chiuso;
}

void combinazioniUguali(const DatiSoll& s, const std::vector<Riga>& attese) {
    ASSERT_EQ(s.numComb, static_cast<int>(attese.size()));
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE("combination " + std::to_string(i + 1));
        const Riga& a = attese[i];
        EXPECT_EQ(s.n[i], a[0]);
        EXPECT_EQ(s.mx[i], -a[1]);
        EXPECT_EQ(s.my[i], a[2]);
        if (s.conTaglio) {
            EXPECT_EQ(s.tx[i], a[3]);
            EXPECT_EQ(s.ty[i], a[4]);
        }
        if (s.conTorsione) {
            EXPECT_EQ(s.mt[i], a[5]);
        }
    }
}

// The sets after OK and in the job saved and opened again.
void dopoOkERiaperto(LavoroConCarichi& l, const std::vector<Riga>& ultimi, const std::vector<Riga>& rare) {
    for (const char* quando : {"after OK", "opened again"}) {
        SCOPED_TRACE(quando);
        combinazioniUguali(*l.w.sollSlu, ultimi);
        combinazioniUguali(*l.w.sollRare, rare);
        if (std::string(quando) == "after OK") {
            ASSERT_TRUE(l.w.salvaERiapri(l.lavoro));
        }
    }
}

// A case at once and at a typist's pace, each on a job of its own in limit
// states with the loads in kg, the main window active.
void aOgniRitmo(const char* nome, const std::function<void(LavoroConCarichi&, int)>& caso) {
    for (const int ritardo : {kSubito, kRitmoDattilografo}) {
        SCOPED_TRACE(std::string(nome) + (ritardo == kSubito ? ", at once" : ", at a typist's pace"));
        LavoroConCarichi l;
        ASSERT_TRUE(l.salvato);
        // Set once the program has read its settings.
        metodoCalcolo = 1;
        const ImpostaUnita unita(kUnitaTecniche);
        const Ripristina<int> inKg(sollecitazioniK, 0);
        ASSERT_TRUE(attivaFinestra(l.w));
        caso(l, ritardo);
        l.w.close();
    }
}

// The grid edits as a spreadsheet does. The editor opens on the first
// combination's N (10; Mx 180, My 30, Tx 40, Ty 50, Mt 60; the second
// combination N 20, Mx 70). A cell reached by an arrow, Tab, Home, End or a
// click takes what is typed in place of its value; the arrows go from cell
// to cell, and out of a cell being typed; F2 or a double click edit the
// text where it stands, the caret after it (Left and Right move the caret,
// Up and Down leave the cell); Home and End move the caret in a cell being
// typed; Enter confirms the cell before the keys typed after it are taken;
// Del empties the selected cells; Esc gives a typed cell its value back.
// The arrows opened a cell with the caret at its end and the next ones
// moved the caret, so that digits were added to the old value: Up, Home,
// Right x3 and 900 gave Mx 180900 where Tx 900 was meant.
TEST(StradaGrigliaSollecitazioni, TheKeysEditTheGridAsASpreadsheetDoes) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    struct Caso {
        const char* nome;
        std::function<void(Gesti&)> gesti;
        std::vector<Riga> attese;
    };
    const Riga seconda = kUltimi[1];
    const Caso casi[] = {
        {"arrows, then typing",
         [](Gesti& g) { g.tasti("Up Home Right Right Right 9 0 0 Tab"); },
         {{10, 180, 30, 900, 50, 60}, seconda}},
        {"Tab, then typing",
         [](Gesti& g) { g.tasti("Tab 9 0 0 Tab 5 Return"); },
         {{10, 900, 5, 40, 50, 60}, seconda}},
        {"End and Home, then typing",
         [](Gesti& g) { g.tasti("End 7 Return Home 8 Return"); },
         {{8, 180, 30, 40, 50, 7}, seconda}},
        {"a click, then typing",
         [](Gesti& g) { g.clic(2, kColMy).tasti("4 4 Return"); },
         {kUltimi[0], {20, 70, 44, 0, 0, 0}}},
        {"F2, then typing appends",
         [](Gesti& g) { g.tasti("Down F2 5 Return"); },
         {kUltimi[0], {205, 70, 0, 0, 0, 0}}},
        {"a double click edits in place",
         [](Gesti& g) { g.doppioClic(1, kColMx).tasti("1 Return"); },
         {{10, 1801, 30, 40, 50, 60}, seconda}},
        // Behind the keys that wait for the Tab to be delivered, the double
        // click waits too: it came as two clicks, and the cell took the 1 in
        // place of its value.
        {"keys, then a double click edits in place",
         [](Gesti& g) { g.tasti("Tab 7 7 7 7").doppioClic(2, kColMx).tasti("1 Return"); },
         {{10, 7777, 30, 40, 50, 60}, {20, 701, 0, 0, 0, 0}}},
        // One click behind them is one click: the X server sends it twice
        // (from the mouse and from its pointer), and both were handed over.
        {"keys, then a click, then typing",
         [](Gesti& g) { g.tasti("Tab 7 7 7 7").clic(2, kColMx).tasti("1 Return"); },
         {{10, 7777, 30, 40, 50, 60}, {20, 1, 0, 0, 0, 0}}},
        {"Del empties the selected cells, a whole row too",
         [](Gesti& g) { g.tasti("Right shift+Right Delete Down shift+space Delete"); },
         {{10, 0, 0, 40, 50, 60}}},
        {"the arrows go from cell to cell, and out of a cell being typed",
         [](Gesti& g) { g.tasti("Right Down Left 3 Right 6 Return"); },
         {kUltimi[0], {3, 6, 0, 0, 0, 0}}},
        {"in a cell opened with F2 Left and Home move the caret",
         [](Gesti& g) { g.tasti("F2 Left 9 Home 5 Return"); },
         {{5190, 180, 30, 40, 50, 60}, seconda}},
        {"in a cell opened with F2 Down leaves the cell",
         [](Gesti& g) { g.tasti("F2 9 Down 1 Return"); },
         {{109, 180, 30, 40, 50, 60}, {1, 70, 0, 0, 0, 0}}},
        {"in a cell being typed Home moves the caret",
         [](Gesti& g) { g.tasti("5 Home 1 Return"); },
         {{15, 180, 30, 40, 50, 60}, seconda}},
        {"Esc gives a typed cell its value back",
         [](Gesti& g) { g.tasti("5 Escape Right 6 Return"); },
         {{10, 6, 30, 40, 50, 60}, seconda}},
    };
    for (const Caso& c : casi) {
        aOgniRitmo(c.nome, [&](LavoroConCarichi& l, int ritardo) {
            ASSERT_TRUE(apriEGesti(l.w, ritardo, c.gesti));
            dopoOkERiaperto(l, c.attese, kRare);
        });
    }
}

// The rare combinations' grid shows N, Mx and My only. A row of the three
// values copied (Shift+Space, Ctrl+C) and pasted (Ctrl+V) with the cell on
// Mx, and a whole ultimate row copied with its number, would run past the
// last shown column: each paste is refused with 32542 and changes nothing
// (the third value went to the hidden Tx column and was dropped without a
// word; the ultimate row's shears and torsion likewise). Pasted on N the
// row lands whole.
TEST(StradaGrigliaSollecitazioni, APasteThatRunsIntoAHiddenColumnIsRefused) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    struct Caso {
        const char* nome;
        std::function<void(Gesti&)> gesti;
        const char* detto;  // the columns copied and those that take them, in the message
        std::vector<Riga> rare;
    };
    const Caso casi[] = {
        {"a rare row pasted on Mx",
         [](Gesti& g) {
             g.scheda(kSchedaRare).clic(1, kColN).tasti("shift+space ctrl+c");
             g.clic(2, kColMx).tasti("ctrl+v");
             g.clic(3, kColN).tasti("ctrl+v");
         },
         "le 3 colonne copiate non entrano nelle 2 colonne",
         {kRare[0], kRare[0]}},
        {"an ultimate row with its number",
         [](Gesti& g) {
             g.clic(1, 0).tasti("shift+End ctrl+c");
             g.scheda(kSchedaRare).clic(2, kColN).tasti("ctrl+v");
         },
         "le 7 colonne copiate non entrano nelle 3 colonne", kRare},
    };
    for (const Caso& c : casi) {
        aOgniRitmo(c.nome, [&](LavoroConCarichi& l, int ritardo) {
            l.r.boxes.clear();
            ASSERT_TRUE(apriEGesti(l.w, ritardo, c.gesti));
            EXPECT_EQ(l.r.boxes.size(), 1u);
            for (const RisponditoreTest::Box& b : l.r.boxes) {
                EXPECT_EQ(b.chiave, kChiaveIncollaNonEntra);
                EXPECT_NE(b.testo.find(c.detto), std::string::npos) << b.testo;
            }
            dopoOkERiaperto(l, kUltimi, c.rare);
        });
    }
}

}  // namespace
