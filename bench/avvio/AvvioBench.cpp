// The start of the real program as a user sees it, on the display of the run
// (Xvfb under the window manager of the test command): from the launch to
// the splash's picture on the screen ("splash_s") and to the main window
// painted in its place ("finestra_s", the time of each repetition), and
// between the two ("dopo_splash_s": the splash's two seconds and what the
// main window takes beyond them). The screen's middle, where both stand, is
// grabbed every few milliseconds. The first start of a new home folder is
// made once before (its settings are written then). Medians and ranges over
// the repetitions. `Avvio` starts the program itself, which then starts
// itself a second time to put its heap in large pages where the system
// gives them on request; `AvvioDalLanciatore` starts it as the run command
// does once it has built it (scripts/launch.sh, which starts build/quarvo of
// the source tree with that setting given: one start); `AvvioDalComando`
// through the run command itself (scripts/run.sh) on a built checkout. With
// QUARVO_BANCO_PROGRAMMA set, `Avvio` starts that program instead (another
// build, to compare).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" scripts/with-window-manager.sh build/bench/quarvo_bench_avvio
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

constexpr qint64 kLimiteMs = 30000;

// The share of equal pixels of two pictures of one size.
double quotaUguale(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0.0;
    long uguali = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) == b.pixel(x, y)) ++uguali;
    return double(uguali) / (double(a.width()) * a.height());
}

QImage mezzo(QScreen* s, const QRect& r) {
    return s->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct Tempi {
    double splash = -1, finestra = -1;
};

// One start of `eseguibile` with `argomenti`: the main window closes by
// itself a second after it is shown.
Tempi avvia(const QString& eseguibile, const QStringList& argomenti, const QString& casa, const QImage& immagine,
            const QRect& dove) {
    QScreen* schermo = QGuiApplication::primaryScreen();
    const QImage prima = mezzo(schermo, dove);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QUARVO_HOME"), casa);
    ambiente.insert(QStringLiteral("QUARVO_CHIUDI_DOPO_MS"), QStringLiteral("1000"));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    QElapsedTimer t;
    t.start();
    programma.start(eseguibile, argomenti);
    Tempi tempi;
    while (programma.state() != QProcess::NotRunning && t.elapsed() < kLimiteMs) {
        const QImage visto = mezzo(schermo, dove);
        const double s = quotaUguale(visto, immagine);
        if (tempi.splash < 0 && s >= 0.99) {
            tempi.splash = t.nsecsElapsed() * 1e-9;
        } else if (tempi.splash >= 0 && s < 0.5 && quotaUguale(visto, prima) < 0.5) {
            tempi.finestra = t.nsecsElapsed() * 1e-9;
            break;
        }
        programma.waitForFinished(2);
    }
    programma.waitForFinished(int(kLimiteMs));
    return tempi;
}

void avvii(benchmark::State& stato, const QString& programma, const QStringList& argomenti) {
    QScreen* schermo = QGuiApplication::primaryScreen();
    const QImage immagine = QImage(QStringLiteral(QUARVO_SPLASH)).convertToFormat(QImage::Format_RGB32);
    if (schermo == nullptr || immagine.isNull()) {
        stato.SkipWithError("no screen or no splash picture");
        return;
    }
    const QRect dove(schermo->geometry().center() - QRect(QPoint(0, 0), immagine.size()).center(),
                     immagine.size());
    QTemporaryDir casa;
    avvia(programma, argomenti, casa.path(), immagine, dove);
    Tempi ultimi;
    for (auto _ : stato) {
        ultimi = avvia(programma, argomenti, casa.path(), immagine, dove);
        if (ultimi.splash < 0 || ultimi.finestra < 0) {
            stato.SkipWithError("the splash or the main window was not seen on the screen");
            break;
        }
        stato.SetIterationTime(ultimi.finestra);
    }
    stato.counters["splash_s"] = ultimi.splash;
    stato.counters["finestra_s"] = ultimi.finestra;
    stato.counters["dopo_splash_s"] = ultimi.finestra - ultimi.splash;
}

void Avvio(benchmark::State& stato) {
    const QString altro = qEnvironmentVariable("QUARVO_BANCO_PROGRAMMA");
    avvii(stato, altro.isEmpty() ? QStringLiteral(QUARVO_PROGRAMMA) : altro, {});
}
void AvvioDalLanciatore(benchmark::State& stato) {
    avvii(stato, QStringLiteral("bash"), {QStringLiteral(QUARVO_LANCIATORE)});
}
// The README's run command on a built checkout where nothing changed: its
// checks of the packages and of the build, then the launcher.
void AvvioDalComando(benchmark::State& stato) {
    avvii(stato, QStringLiteral("bash"), {QStringLiteral(QUARVO_COMANDO_AVVIO)});
}

double minimo(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double massimo(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

void statistiche(benchmark::internal::Benchmark* b) {
    b->Iterations(1)
        ->Repetitions(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", minimo)
        ->ComputeStatistics("max", massimo);
}

BENCHMARK(Avvio)->Apply(statistiche);
BENCHMARK(AvvioDalLanciatore)->Apply(statistiche);
BENCHMARK(AvvioDalComando)->Apply(statistiche);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
