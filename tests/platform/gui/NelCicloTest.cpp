// The window tests' steps inside a window's own loop (tests/support/gui/
// NelCiclo): a step whose check fails closes the windows and ends its test at
// once, whatever runs it (nelCiclo, a plain timer, a signal); a step whose
// checks hold leaves them alone; a step for the window a command opens runs
// in that window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/gui/NelCiclo.h"

namespace {

// The case a child process runs, when set.
constexpr const char* kVariabileCaso = "QUARVO_PROVA_NEL_CICLO";
// The child's start under the sanitizers takes a few seconds; a child that
// runs this long has hung in the window's loop.
constexpr int kLimiteFiglioMs = 90000;
// From the failed check to the return of the window's loop.
constexpr int kLimiteChiusuraMs = 5000;

// A window with a loop of its own, ended when it is closed, as the viewers'
// and the construction drawing's are.
class FinestraConCiclo : public QWidget {
  public:
    void mostraModale() {
        setWindowModality(Qt::ApplicationModal);
        show();
        QEventLoop c;
        ciclo = &c;
        c.exec();
        ciclo = nullptr;
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        QWidget::closeEvent(e);
        if (ciclo != nullptr) ciclo->quit();
    }

  private:
    QEventLoop* ciclo = nullptr;
};

// A dialog whose Cancel asks first (as the editors' do when data changed):
// the closing must not go through it.
class DialogoCheChiede : public QDialog {
  public:
    void reject() override { rifiutato = true; }
    bool rifiutato = false;
};

QElapsedTimer dalFallimento;

void fallisce() {
    dalFallimento.start();
    FAIL() << "deliberate failure inside the window's loop";
}

void tornato(const char* finestra, bool visibile) {
    std::printf("[ returned ] %s after %lld ms, visible: %s\n", finestra,
                static_cast<long long>(dalFallimento.elapsed()), visibile ? "yes" : "no");
    std::fflush(stdout);
}

// A dialog of the kind D run by its exec(), `passo` its step.
template <class D>
void dialogoConPasso(std::function<void()> passo) {
    D d;
    nelModale(std::move(passo));
    d.exec();
    tornato("dialog", d.isVisible());
}

// The child's cases: each fails inside a window's loop, as a test's step does.
void eseguiCaso(const std::string& caso) {
    QMainWindow principale;
    principale.show();
    if (caso == "dialogo") {
        dialogoConPasso<DialogoCheChiede>([] {
            dalFallimento.start();
            ASSERT_TRUE(false) << "deliberate failure inside the window's loop";
        });
    } else if (caso == "funzione") {
        // The check fails in a function the step calls; the step then goes on
        // and returns without closing its window.
        dialogoConPasso<QDialog>(fallisce);
    } else if (caso == "annidato") {
        QDialog esterno;
        nelModale([] { dialogoConPasso<QDialog>(fallisce); });
        esterno.exec();
        tornato("outer dialog", esterno.isVisible());
    } else if (caso == "ciclo") {
        FinestraConCiclo f;
        nelModale(fallisce);
        f.mostraModale();
        tornato("window with its own loop", f.isVisible());
    } else if (caso == "timer") {
        // A plain timer of the test, not nelCiclo: the same holds.
        DialogoCheChiede d;
        QTimer::singleShot(0, &d, fallisce);
        d.exec();
        tornato("dialog", d.isVisible());
    } else if (caso == "segnale") {
        // A check in a slot the window's own code calls.
        FinestraConCiclo f;
        QTimer segnale;
        segnale.setSingleShot(true);
        QObject::connect(&segnale, &QTimer::timeout, &f, fallisce);
        segnale.start(0);
        f.mostraModale();
        tornato("window with its own loop", f.isVisible());
    } else if (caso == "dopo") {
        // Another window the command opens after the failure is closed too.
        QDialog primo;
        QDialog secondo;
        nelCiclo(0, fallisce);
        primo.exec();
        secondo.exec();
        tornato("second dialog", secondo.isVisible());
    }
    tornato("main window", principale.isVisible());
}

struct Esito {
    bool finito = false;
    int codice = 0;
    qint64 ms = 0;
    QString uscita;
};

Esito eseguiFiglio(const QString& caso) {
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariabileCaso), caso);
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    const QString filtro = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()),
                                    QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    QElapsedTimer tempo;
    tempo.start();
    figlio.start(QCoreApplication::applicationFilePath(), {filtro});
    Esito e;
    e.finito = figlio.waitForStarted() && figlio.waitForFinished(kLimiteFiglioMs);
    e.ms = tempo.elapsed();
    if (!e.finito) {
        figlio.kill();
        figlio.waitForFinished();
    }
    e.codice = figlio.exitCode();
    e.uscita = QString::fromLocal8Bit(figlio.readAll());
    return e;
}

// The times after which each window's loop returned, as the child printed them.
std::vector<int> ritorni(const QString& uscita, bool* visibile) {
    std::vector<int> ms;
    const QRegularExpression riga(QStringLiteral(R"(\[ returned \] .* after (\d+) ms, visible: (yes|no))"));
    for (auto it = riga.globalMatch(uscita); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ms.push_back(m.captured(1).toInt());
        if (m.captured(2) == QLatin1String("yes")) *visibile = true;
    }
    return ms;
}

// A check that fails inside a window's loop fails its test, and the windows
// close within seconds: the loop returns, and so does the command that opened
// it, instead of waiting until ctest's time limit. Each case runs in a child
// process (this test again), whose failure is the expected outcome.
TEST(NelCiclo, AFailedCheckInsideAWindowsLoopClosesTheWindowsAndEndsTheTest) {
    if (const char* caso = std::getenv(kVariabileCaso)) {
        eseguiCaso(caso);
        return;
    }
    struct Caso {
        const char* nome;
        std::size_t finestre;  // the loops that return, the main window's line included
    };
    for (const Caso c : {Caso{"dialogo", 2}, Caso{"funzione", 2}, Caso{"annidato", 3}, Caso{"ciclo", 2},
                         Caso{"dopo", 2}, Caso{"timer", 2}, Caso{"segnale", 2}}) {
        SCOPED_TRACE(c.nome);
        const Esito e = eseguiFiglio(QString::fromLatin1(c.nome));
        const std::string uscita = e.uscita.toStdString();
        ASSERT_TRUE(e.finito) << "the child did not end within " << kLimiteFiglioMs << " ms:\n" << uscita;
        EXPECT_NE(e.codice, 0) << uscita;
        EXPECT_NE(uscita.find("deliberate failure inside the window's loop"), std::string::npos) << uscita;
        EXPECT_NE(uscita.find("[  FAILED  ] NelCiclo."), std::string::npos) << uscita;
        EXPECT_NE(uscita.find("[ closing  ]"), std::string::npos) << uscita;
        // The closing is no fault of its own under the sanitizers.
        EXPECT_EQ(uscita.find("Sanitizer:"), std::string::npos) << uscita;
        EXPECT_EQ(uscita.find("runtime error:"), std::string::npos) << uscita;
        bool visibile = false;
        const std::vector<int> ms = ritorni(e.uscita, &visibile);
        EXPECT_EQ(ms.size(), c.finestre) << uscita;
        EXPECT_FALSE(visibile) << uscita;
        for (int t : ms) EXPECT_LT(t, kLimiteChiusuraMs) << uscita;
    }
}

// A step whose checks hold closes nothing: the dialog ends as the step ends
// it, and the other windows stay up.
TEST(NelCiclo, AStepWhoseChecksHoldLeavesTheWindowsAlone) {
    QMainWindow principale;
    principale.show();
    DialogoCheChiede d;
    bool eseguito = false;
    nelModale([&] {
        eseguito = true;
        EXPECT_EQ(QApplication::activeModalWidget(), &d);
        d.accept();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(eseguito);
    EXPECT_FALSE(d.rifiutato);
    EXPECT_TRUE(principale.isVisible());
}

// The step for the window a command opens runs in that window, however long
// the command takes to open it while it handles events, and not in a window
// that was up when the step was set: neither the one in front then nor one
// left in front when that closes.
TEST(NelCiclo, TheStepRunsInTheWindowTheCommandOpens) {
    QDialog esterno;
    QDialog interno;
    QDialog terzo;
    QWidget* vistoEsterno = nullptr;
    QWidget* vistoInterno = nullptr;
    QWidget* vistoTerzo = nullptr;
    // The command handles events a while before it opens its window.
    const auto attesaDelComando = [] {
        bool pronto = false;
        QTimer::singleShot(100, [&pronto] { pronto = true; });
        EXPECT_TRUE(QTest::qWaitFor([&pronto] { return pronto; }, 10000));
    };
    nelModale([&] {
        vistoEsterno = QApplication::activeModalWidget();
        nelModale([&] {
            vistoInterno = QApplication::activeModalWidget();
            // The window the OK of this one leads to, once it has closed.
            nelModale([&] {
                vistoTerzo = QApplication::activeModalWidget();
                if (vistoTerzo == &terzo) terzo.accept();
            });
            interno.accept();
        });
        attesaDelComando();
        interno.exec();
        attesaDelComando();
        if (vistoTerzo == nullptr) terzo.exec();
        esterno.accept();
    });
    attesaDelComando();
    esterno.exec();
    EXPECT_EQ(vistoEsterno, &esterno);
    EXPECT_EQ(vistoInterno, &interno);
    EXPECT_EQ(vistoTerzo, &terzo);
}

}  // namespace
