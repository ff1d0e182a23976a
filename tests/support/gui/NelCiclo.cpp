#include "tests/support/gui/NelCiclo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kPassoAttesaMs = 10;
constexpr int kPassoChiusuraMs = 20;
// Bounds one round of closing: a window that comes straight back up is left
// to the next round.
constexpr int kMassimoModaliPerGiro = 50;

const ::testing::TestInfo* provaInCorso() { return ::testing::UnitTest::GetInstance()->current_test_info(); }

int fallimentiGravi() {
    const ::testing::TestInfo* prova = provaInCorso();
    if (prova == nullptr) return 0;
    const ::testing::TestResult* esito = prova->result();
    int n = 0;
    for (int i = 0; i < esito->total_part_count(); ++i)
        if (esito->GetTestPartResult(i).fatally_failed()) ++n;
    return n;
}

// A dialog is hidden, which ends its exec() whatever its own reject() would
// ask first; another window is closed, which ends the loops of the viewers
// and of the drawing's requests, and hidden if its close was refused.
void chiudi(QWidget* w) {
    std::printf("[ closing  ] %s \"%s\": a check of the test failed inside a window's loop\n", w->metaObject()->className(),
                w->windowTitle().toLocal8Bit().constData());
    std::fflush(stdout);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->hide();
        return;
    }
    QPointer<QWidget> finestra = w;
    finestra->close();
    if (finestra && finestra->isVisible()) finestra->hide();
}

void chiudiModali() {
    std::vector<QWidget*> chiuse;
    for (int i = 0; i < kMassimoModaliPerGiro; ++i) {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || std::find(chiuse.begin(), chiuse.end(), m) != chiuse.end()) return;
        chiuse.push_back(m);
        chiudi(m);
    }
}

void chiudiVisibili() {
    std::vector<QPointer<QWidget>> finestre;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) finestre.emplace_back(t);
    for (const QPointer<QWidget>& f : finestre)
        if (f && f->isVisible()) chiudi(f);
}

// Closes the windows of the test that failed, from the event loop once the
// failed step has returned, until that test ends.
class Chiusura : public QObject {
  public:
    explicit Chiusura(const ::testing::TestInfo* prova) : QObject(qApp), prova(prova) {
        connect(&timer, &QTimer::timeout, this, [this] { giro(); });
        timer.start(0);
    }
    const ::testing::TestInfo* const prova;

  private:
    void giro() {
        if (provaInCorso() != prova) {
            timer.stop();
            deleteLater();
            return;
        }
        timer.setInterval(kPassoChiusuraMs);
        chiudiModali();
        if (primoGiro) chiudiVisibili();
        primoGiro = false;
    }
    QTimer timer;
    bool primoGiro = true;
};

void chiudiFinestreDellaProva(const ::testing::TestInfo* prova) {
    static QPointer<Chiusura> attiva;
    if (prova == nullptr || provaInCorso() != prova || (attiva && attiva->prova == prova)) return;
    attiva = new Chiusura(prova);
}

void sorvegliato(const std::function<void()>& passo) {
    const ::testing::TestInfo* prova = provaInCorso();
    const int prima = fallimentiGravi();
    passo();
    if (prova != nullptr && provaInCorso() == prova && fallimentiGravi() > prima) chiudiFinestreDellaProva(prova);
}

// A fatal failure inside an event loop (a dialog's exec(), a viewer's loop)
// returns to that loop with its window up: the test would wait there. The
// closing starts from the loop (Google Test is still reporting the failure,
// and holds its own lock while it does).
class ChiusuraSuFallimento : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& p) override { prova = &p; }
    void OnTestEnd(const ::testing::TestInfo&) override { prova = nullptr; }
    void OnTestPartResult(const ::testing::TestPartResult& esito) override {
        if (!esito.fatally_failed() || prova == nullptr || qApp == nullptr) return;
        if (QThread::currentThread() != qApp->thread() || QThread::currentThread()->loopLevel() == 0) return;
        QMetaObject::invokeMethod(
            qApp, [p = prova] { chiudiFinestreDellaProva(p); }, Qt::QueuedConnection);
    }
    const ::testing::TestInfo* prova = nullptr;
};

}  // namespace

void installaChiusuraSuFallimento() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ChiusuraSuFallimento);
}

void nelCiclo(int ms, std::function<void()> passo) {
    QTimer::singleShot(ms, [passo = std::move(passo)] { sorvegliato(passo); });
}

void nelCiclo(int ms, const QObject* contesto, std::function<void()> passo) {
    QTimer::singleShot(ms, contesto, [passo = std::move(passo)] { sorvegliato(passo); });
}

void nelModale(std::function<void()> passo) {
    // The modal windows up now: the step waits for one that is not among them.
    std::vector<QPointer<QWidget>> davanti;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->isModal()) davanti.emplace_back(t);
    const ::testing::TestInfo* prova = provaInCorso();
    auto* timer = new QTimer(qApp);
    auto tempo = std::make_shared<QElapsedTimer>();
    tempo->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, davanti, prova, tempo, passo = std::move(passo)] {
        timer->setInterval(kPassoAttesaMs);
        // The step belongs to its test: one that ended without the window is
        // not carried into the next.
        const bool altraProva = provaInCorso() != prova;
        QWidget* m = QApplication::activeModalWidget();
        const bool nuovo = m != nullptr && std::find(davanti.begin(), davanti.end(), m) == davanti.end();
        if (!altraProva && !nuovo && tempo->elapsed() < kAttesaModaleMs) return;
        timer->stop();
        timer->deleteLater();
        if (!altraProva) sorvegliato(passo);
    });
    timer->start(0);
}
