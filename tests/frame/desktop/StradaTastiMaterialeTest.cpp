// The job's material chosen with the keyboard alone, under a window manager:
// Data > Materials opened from the main window, the keys sent through the X
// server (at once and at a typist's pace) into the window just opened, on its
// first opening in the run and on the later ones; the material the job
// calculates with read after the window closed and from the saved job.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace {

const std::string kPrimo = "C25/30_B450C";  // the archive's first material, C25/30
const std::string kMatX = "MatX";           // its second, C20/25, the job's
constexpr int kClasseMatX = 2025;
constexpr int kChiaveMaterialeMancante = 10386;

// Milliseconds between two keys: all at once, then three typists.
constexpr int kRitmi[] = {0, 20, 70, 150};

// The main window with the real materials window.
class FinestraMateriali : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Materiale) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
};

// A saved new job on MatX, the second material of the archive.
struct LavoroSuMatX {
    LavoroSuMatX() {
        if (!w.nuovoLavoroSalvato(lavoro)) return;
        auto* m = static_cast<Materiale*>(w.materiali->getNewPoint());
        m->nome = kMatX;
        m->classeCls = kClasseMatX;
        w.materiali->inserisciDopo(m, kPrimo);
        w.datiMate->nomeMateriale = kMatX;
        pronto = w.salvaERiapri(lavoro) && w.materiali->nomiElementi() == std::vector<std::string>{kPrimo, kMatX};
    }
    TestCartella t;
    RisponditoreTest r;
    FinestraMateriali w;
    const std::string lavoro = t.file("Trave.qvo");
    bool pronto = false;
};

// The materials window once the window manager has given it the keyboard.
TDlgDatiMateriali* materialiAttiva() {
    auto* d = dynamic_cast<TDlgDatiMateriali*>(QApplication::activeModalWidget());
    return d != nullptr && d->isActiveWindow() ? d : nullptr;
}

// One way through the window: the keys typed, and the material the job is
// to calculate with afterwards.
struct Caso {
    const char* nome;
    QStringList tasti;  // xdotool key names
    std::string materiale;
    bool rifiutato;  // a name the archive does not hold was typed and refused
};

// Milliseconds the window is given to close once the last key is typed;
// still open then, it is cancelled so that the run goes on.
constexpr int kAttesaChiusuraMs = 3000;

// Data > Materials, then the keys at that pace into the window once it has
// the keyboard, typed in by an X client while the program goes on. True when
// the keys were all sent and the window closed by them.
bool digitaNeiMateriali(FinestraMateriali& w, const QStringList& tasti, int ritmoMs) {
    const QStringList eventi =
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(ritmoMs)} + tasti;
    QProcess battitura;
    bool avviato = false;
    bool rimastaAperta = false;
    QElapsedTimer dopoUltimo;
    QTimer passi;
    QObject::connect(&passi, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<TDlgDatiMateriali*>(QApplication::activeModalWidget());
        if (!avviato) {
            // Nothing set in the window: the keyboard is where it put it.
            if (materialiAttiva() == nullptr) return;
            battitura.start(QStringLiteral("xdotool"), eventi);
            avviato = battitura.waitForStarted();
            return;
        }
        if (battitura.state() != QProcess::NotRunning) return;
        if (!dopoUltimo.isValid()) dopoUltimo.start();
        if (d != nullptr && dopoUltimo.elapsed() > kAttesaChiusuraMs) {
            rimastaAperta = true;
            d->reject();
        }
    });
    passi.start(20);
    w.premi("MnDatiMaterial");
    passi.stop();
    if (!avviato) {
        ADD_FAILURE() << "the materials window never had the keyboard";
        return false;
    }
    if (!QTest::qWaitFor([&] { return battitura.state() == QProcess::NotRunning; }, 15000) ||
        battitura.exitCode() != 0) {
        ADD_FAILURE() << "xdotool did not type the keys";
        return false;
    }
    QApplication::processEvents();
    return !rimastaAperta;
}

// The material the job calculates with: its name and the archive's material
// of that name.
void materialeDelLavoro(FinestraMateriali& w, const std::string& atteso) {
    EXPECT_EQ(w.datiMate->nomeMateriale, atteso);
    const auto* m = static_cast<const Materiale*>(w.materiali->cercaPerNome(w.datiMate->nomeMateriale));
    ASSERT_NE(m, nullptr);
    if (atteso == kMatX) {
        EXPECT_EQ(m->classeCls, kClasseMatX);
    }
}

// Return in the materials window is OK with the material it shows: two
// Returns leave the job on MatX, not on the archive's first material (the
// box put its first item back on the first Return and the second confirmed
// it). Up chooses the material above, Esc cancels whatever the box shows,
// and a name the archive does not hold is refused at OK naming it, the
// window open; every pace, the first opening of the run and the later ones,
// after OK and in the job saved and opened again.
TEST(StradaTastiMateriale, ReturnKeepsTheMaterialShownAndOnlyAChoiceChangesIt) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    const Caso casi[] = {
        {"Return twice", {"Return", "Return"}, kMatX, false},
        {"Return", {"Return"}, kMatX, false},
        {"Up, Return", {"Up", "Return"}, kPrimo, false},
        {"C typed (the first material shown), Esc", {"ctrl+a", "C", "Escape"}, kMatX, false},
        {"a name not in the archive, Return, Esc", {"ctrl+a", "N", "o", "Return", "Escape"}, kMatX, true},
    };
    LavoroSuMatX l;
    ASSERT_TRUE(l.pronto);
    FinestraMateriali& w = l.w;
    for (const int ritmo : kRitmi)
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + ", " + std::to_string(ritmo) + " ms a key");
            w.datiMate->nomeMateriale = kMatX;
            l.r.boxes.clear();
            ASSERT_TRUE(attivaFinestra(w));
            EXPECT_TRUE(digitaNeiMateriali(w, c.tasti, ritmo));
            EXPECT_EQ(l.r.mostrata(kChiaveMaterialeMancante), c.rifiutato);
            if (c.rifiutato && !l.r.boxes.empty()) {
                EXPECT_NE(l.r.boxes.front().testo.find("'No'"), std::string::npos) << l.r.boxes.front().testo;
            }
            ASSERT_NO_FATAL_FAILURE(materialeDelLavoro(w, c.materiale));
            ASSERT_TRUE(w.salvaERiapri(l.lavoro));
            ASSERT_NO_FATAL_FAILURE(materialeDelLavoro(w, c.materiale));
        }
    w.close();
}

}  // namespace
