// The windows a user waits for, as the user meets them: the main window's
// own menu commands on a saved job of 5000 ultimate combinations (the 30 x 60
// rectangle with eight bars of 16 mm, the engine benchmark's combinations),
// opened again through the real open and verified once by "Verifica tutto
// S.L.". Each window is timed from its command to its first painted frame
// (the manual time of each repetition), then to the frame painted after a
// repaint asked as a user does (a turn of the view, the next combination, the
// end of the report), with the resident size of the process before it
// opened, while it was open and after it closed (MB). The calculation
// command runs in the same program, so the windows compare with it: each
// repaint is also given as a ratio to the command's median in the same run
// (`ridisegno_su_verifica`), and by the processor time it took, of the
// software renderer's threads and of the program's (`cpu_renderer_s`,
// `cpu_programma_s`: on a machine shared with other work these vary less
// than the time to the frame, which waits for the processors). The
// OpenGL library the first OpenGL window loads, which the process keeps, is
// loaded before (`PrimoContestoOpenGL`: its time and what it left). The heap
// is the program's (in large pages where the system gives them).
//
// Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/quarvo_bench_gui
// The figures are medians of the repetitions with their minimum and maximum.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/SezioneBench.h"
#include "foundations/Globali.h"
#include "foundations/gui/FDCOGL.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "platform/gui/Applicazione.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "reports/gui/TfrmPreview.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "viewers/gui/FormVisualizzatore.h"

namespace {

// The job, the main window and the answers to its questions, made once for
// the whole run (the benchmarks restore what they change).
struct Banco {
    TestCartella cartella;
    MetodoSalvato metodo;
    RisponditoreTest risposte;
    FinestraProva w;
    std::string lavoro;

    Banco() {
        risposte.rispostaPredefinita = Id::No;
        lavoro = cartella.file("Trave5000.qvo");
        w.calcoloVero = true;
        w.esecutivoVero = true;
        w.percorsoSalva = lavoro;
        w.partiRelazione.fill(1);
        w.avvia();
        caricaDriverOpenGL();
        w.tipoEditor = 3;  // the program's own report editor
        w.percorsoEditor.clear();
        w.premi("ToolButtonNew");
        // Eight bars of 16 mm, three at the top and bottom and one on each side, 4 cm from the faces.
        const PuntoSez barre[] = {{-11, -26}, {0, -26}, {11, -26}, {-11, 26},
                                  {0, 26},    {11, 26}, {-11, 0},  {11, 0}};
        w.ferri->numFerri = 8;
        w.ferri->posizioni.assign(std::begin(barre), std::end(barre));
        w.ferri->aree.assign(8, 3.14159265358979 * 0.8 * 0.8);
        banco::cinquemilaCombinazioniUtente(*w.sollSlu);
        metodoCalcolo = 1;
        w.progettoBarre = 0;
        w.progettoStaffe = 0;
        pronto = w.salvaERiapri(lavoro);
        if (pronto) {
            w.premi("MnCalcVerTuttoSl");
            pronto = std::filesystem::exists(w.cartellaLavoro + "Relaz.rtf");
        }
        risposte.boxes.clear();
    }
    bool pronto = false;
    // The first OpenGL context of the process, made before any window is
    // measured: the time from its widget's show to its first frame, and the
    // resident size it left after it closed (MB).
    double driverSecondi = -1.0, driverMB = 0.0;

    // The first OpenGL window of the process loads the system's OpenGL
    // library (under Mesa's software renderer LLVM and the rasteriser, some
    // 60 MB of their files, and its threads), which stays for the life of
    // the process, whichever window came first: made here, it is not counted
    // as what the first window measured kept.
    void caricaDriverOpenGL() {
        const double prima = banco::residenteMB();
        QElapsedTimer orologio;
        orologio.start();
        {
            QOpenGLWidget gl;
            gl.resize(64, 64);
            gl.show();
            if (QTest::qWaitForWindowExposed(&gl) && !gl.grabFramebuffer().isNull())
                driverSecondi = static_cast<double>(orologio.nsecsElapsed()) * 1e-9;
        }
        QApplication::processEvents();
        driverMB = banco::residenteMB() - prima;
    }
};

// Made at the first benchmark, gone before the application object.
std::unique_ptr<Banco> bancoAperto;
Banco& banco() {
    if (!bancoAperto) bancoAperto = std::make_unique<Banco>();
    return *bancoAperto;
}

// The widget whose painting is the window's picture: its OpenGL panel, or
// the page of its text editor.
QWidget* principale(QWidget* finestra) {
    if (auto* gl = finestra->findChild<QOpenGLWidget*>()) return gl;
    if (auto* t = finestra->findChild<QTextEdit*>()) return t->viewport();
    return nullptr;
}

// Waits for a frame of `bersaglio`: the time (s) at which the event loop
// came back after a paint of it.
class Pittura : public QObject {
  public:
    explicit Pittura(const QElapsedTimer& orologio) : orologio(orologio) { qApp->installEventFilter(this); }
    ~Pittura() override { qApp->removeEventFilter(this); }
    QWidget* bersaglio = nullptr;
    double fotogramma = -1.0;
    // Called, when given, at the start of each paint of `bersaglio` and when
    // the event loop came back after it (times in s).
    std::function<void(double)> allInizio, allaFine;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == bersaglio && allInizio) {
            allInizio(static_cast<double>(orologio.nsecsElapsed()) * 1e-9);
            QTimer::singleShot(0, this, [this] {
                if (allaFine) allaFine(static_cast<double>(orologio.nsecsElapsed()) * 1e-9);
            });
        }
        if (e->type() == QEvent::Paint && o == bersaglio && fotogramma < 0.0 && !inAttesa) {
            inAttesa = true;
            QTimer::singleShot(0, this, [this] {
                fotogramma = static_cast<double>(orologio.nsecsElapsed()) * 1e-9;
                inAttesa = false;
            });
        }
        return false;
    }

  private:
    const QElapsedTimer& orologio;
    bool inAttesa = false;
};

struct Misura {
    double primo = -1.0;      // s from the command to the first frame
    double ridisegno = -1.0;  // s from the repaint asked to its frame
    double aperto = 0.0;      // MB while open
    // Processor time of the repaint (s): the software renderer's threads
    // (Mesa's "llvmpipe-N") and the process's other threads.
    double cpuRenderer = 0.0, cpuProgramma = 0.0;
};

// The processor time the process's threads have taken so far (s): of the
// software renderer's threads, of the others.
std::pair<double, double> tempoProcessori() {
    std::pair<double, double> t{0.0, 0.0};
    std::error_code errore;
    for (const auto& filo : std::filesystem::directory_iterator("/proc/self/task", errore)) {
        std::string nome;
        std::ifstream(filo.path() / "comm") >> nome;
        unsigned long long ns = 0;  // the first field: time on a processor
        std::ifstream(filo.path() / "schedstat") >> ns;
        (nome.rfind("llvmpipe", 0) == 0 ? t.first : t.second) += static_cast<double>(ns) * 1e-9;
    }
    return t;
}

// The calculation command's median in this run (s), once it has run.
double verificaMediana = -1.0;
// The first frame of the window opened last (s).
double ultimaApertura = -1.0;

constexpr int kAttesaMassimaMs = 180000;

// With QUARVO_BANCO_IMMAGINI set to a folder, the picture of each window
// after its repaint is saved there as <name>.png, for comparing builds.
void salvaImmagine(QWidget* p, const char* nome) {
    const char* cartella = std::getenv("QUARVO_BANCO_IMMAGINI");
    if (cartella == nullptr || p == nullptr) return;
    const QImage immagine = qobject_cast<QOpenGLWidget*>(p) != nullptr
                                ? static_cast<QOpenGLWidget*>(p)->grabFramebuffer()
                                : p->grab().toImage();
    immagine.save(QString::fromLocal8Bit(cartella) + QLatin1Char('/') + QLatin1String(nome) +
                  QStringLiteral(".png"));
}
constexpr int kQuieteMs = 300;

// What a test of the open window measures beyond its first frame, when it
// drives the window itself (a key held down): it runs to its end inside the
// call, the window's paints waited for by `pittura`.
using ProvaFinestra = std::function<void(QWidget& finestra, Pittura& pittura, const QElapsedTimer& orologio)>;

// The window opened by the main window's item `voce`: its first frame, the
// repaint `preparazione` asks for when there is one (not timed, painted and settled
// before), the repaint `ridisegna` asks for in it (or, given, the test
// `prova` run on it once settled), then closed.
Misura apriFinestra(const char* voce, const std::function<void(QWidget&)>& ridisegna, const char* nome,
                    const std::function<void(QWidget&)>& preparazione = {}, const ProvaFinestra& prova = {}) {
    Banco& b = banco();
    Misura m;
    QElapsedTimer orologio;
    Pittura pittura(orologio);
    QWidget* finestra = nullptr;
    int fase = 0;
    double chiesto = 0.0;
    std::pair<double, double> processori;
    QTimer sonda;
    sonda.setInterval(1);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        const double ora = static_cast<double>(orologio.nsecsElapsed()) * 1e-9;
        if (ora * 1000.0 > kAttesaMassimaMs) fase = 4;
        switch (fase) {
            case 0: {  // the window in front, other than the main one
                QWidget* f = QApplication::activeModalWidget();
                if (f == nullptr || f == &b.w || !f->isVisible()) return;
                QWidget* p = principale(f);
                if (p == nullptr) return;
                finestra = f;
                pittura.bersaglio = p;
                fase = 1;
                return;
            }
            case 1:  // its first frame
                if (pittura.fotogramma < 0.0) return;
                m.primo = pittura.fotogramma;
                ultimaApertura = m.primo;
                m.aperto = banco::residenteMB();
                fase = 2;
                chiesto = ora;
                if (preparazione) {
                    pittura.fotogramma = -1.0;
                    preparazione(*finestra);
                    fase = 5;
                }
                return;
            case 5:  // the first repaint's frame, then the time to settle from it
                if (pittura.fotogramma < 0.0) return;
                chiesto = ora;
                fase = 2;
                return;
            case 2:  // settled: the repaint asked
                if (ora - chiesto < kQuieteMs / 1000.0) return;
                if (prova) {
                    sonda.stop();
                    prova(*finestra, pittura, orologio);
                    salvaImmagine(pittura.bersaglio, nome);
                    fase = 4;
                    sonda.start();
                    return;
                }
                pittura.fotogramma = -1.0;
                chiesto = static_cast<double>(orologio.nsecsElapsed()) * 1e-9;
                fase = 3;
                processori = tempoProcessori();
                ridisegna(*finestra);
                return;
            case 3:
                if (pittura.fotogramma < 0.0) return;
                m.ridisegno = pittura.fotogramma - chiesto;
                {
                    const std::pair<double, double> dopo = tempoProcessori();
                    m.cpuRenderer = dopo.first - processori.first;
                    m.cpuProgramma = dopo.second - processori.second;
                }
                salvaImmagine(pittura.bersaglio, nome);
                fase = 4;
                return;
            default:
                sonda.stop();
                if (finestra != nullptr)
                    finestra->close();
                else if (QWidget* f = QApplication::activeModalWidget(); f != nullptr && f != &b.w)
                    f->close();
                return;
        }
    });
    sonda.start();
    orologio.start();
    b.w.premi(voce);
    sonda.stop();
    return m;
}

// A view key held down as a keyboard sends it: a press, after the
// keyboard's delay its repeats at its rate for a while, then the release.
// The display keeps what falls due while the window paints, and the window
// takes it all when it is back: the repeats due are handed over together at
// each turn of the event loop, through the window system as the display's
// are. Measured: the frames painted while the key repeats and their paint
// (from its start to the event loop back after it), the time from each
// repeat to the end of the frame that first shows it, the processor time a
// frame took while it repeated, the time from the release and from the
// last repeat to the last frame painted, and the turns the view did not
// make at the end.
struct Tenuta {
    int fotogrammi = 0;
    double pitturaMediana = -1.0, pitturaMassima = -1.0;
    double attesaMediana = -1.0, attesaMassima = -1.0;
    double cpuRenderer = 0.0, cpuProgramma = 0.0;
    double dopoRilascio = -1.0, dopoUltimo = -1.0;
    int passiMancanti = 0;
};
constexpr int kRitardoRipetizioneMs = 660;  // the X server's own
constexpr int kIntervalloRipetizioneMs = 40;  // 25 a second
constexpr int kDurataRipetizioneMs = 2000;
// The last frame is the one after which nothing is painted for this long.
constexpr int kFineFotogrammiMs = 1000;
constexpr float kPassoGiro = 20.0f;  // degrees a turn command

double mediana(std::vector<double> v) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

Tenuta tieniTasto(QWidget& finestra, Pittura& pittura, const QElapsedTimer& orologio, Qt::Key tasto) {
    Tenuta t;
    QWindow* w = finestra.windowHandle();
    auto* f = dynamic_cast<FormVisualizzatore*>(&finestra);
    if (w == nullptr || f == nullptr) return t;
    const auto ora = [&orologio] { return static_cast<double>(orologio.nsecsElapsed()) * 1e-9; };
    const float giroPrima = f->fdc->vista.rotazione[2];
    const double inizio = ora();
    const double primaRipetizione = inizio + kRitardoRipetizioneMs / 1000.0;
    const int ripetizioni = kDurataRipetizioneMs / kIntervalloRipetizioneMs;
    const double rilascio = primaRipetizione + (ripetizioni - 0.5) * kIntervalloRipetizioneMs / 1000.0;
    int date = 0;  // repeats handed over
    double ultimo = -1.0, ultimaFine = -1.0;
    std::vector<double> inAttesa, attese, pitture;
    double inizioPittura = -1.0;
    std::vector<double> prese;
    std::pair<double, double> cpuPrima{}, cpuDopo{};
    bool rilasciato = false;
    pittura.allInizio = [&](double t0) {
        inizioPittura = t0;
        prese = std::move(inAttesa);
        inAttesa.clear();
    };
    pittura.allaFine = [&](double t1) {
        ultimaFine = t1;
        if (inizioPittura > primaRipetizione && !rilasciato) {
            ++t.fotogrammi;
            pitture.push_back(t1 - inizioPittura);
        }
        for (double k : prese) attese.push_back(t1 - k);
        prese.clear();
    };
    qt_handleKeyEvent(w, QEvent::KeyPress, tasto, Qt::NoModifier);
    QEventLoop ciclo;
    QTimer passo;
    passo.setInterval(1);
    QObject::connect(&passo, &QTimer::timeout, [&] {
        const double adesso = ora();
        if (!rilasciato) {
            for (; date < ripetizioni && primaRipetizione + date * kIntervalloRipetizioneMs / 1000.0 <= adesso; ++date) {
                if (date == 0) cpuPrima = tempoProcessori();
                qt_handleKeyEvent(w, QEvent::KeyPress, tasto, Qt::NoModifier, QString(), true);
                ultimo = primaRipetizione + date * kIntervalloRipetizioneMs / 1000.0;
                inAttesa.push_back(ultimo);
            }
            if (adesso >= rilascio) {
                cpuDopo = tempoProcessori();
                qt_handleKeyEvent(w, QEvent::KeyRelease, tasto, Qt::NoModifier);
                rilasciato = true;
            }
            return;
        }
        if (adesso - std::max(ultimaFine, rilascio) >= kFineFotogrammiMs / 1000.0) ciclo.quit();
    });
    passo.start();
    ciclo.exec();
    passo.stop();
    pittura.allInizio = nullptr;
    pittura.allaFine = nullptr;
    t.pitturaMediana = mediana(pitture);
    t.pitturaMassima = pitture.empty() ? -1.0 : *std::max_element(pitture.begin(), pitture.end());
    t.attesaMediana = mediana(attese);
    t.attesaMassima = attese.empty() ? -1.0 : *std::max_element(attese.begin(), attese.end());
    if (t.fotogrammi > 0) {
        t.cpuRenderer = (cpuDopo.first - cpuPrima.first) / t.fotogrammi;
        t.cpuProgramma = (cpuDopo.second - cpuPrima.second) / t.fotogrammi;
    }
    t.dopoRilascio = ultimaFine - rilascio;
    t.dopoUltimo = ultimaFine - ultimo;
    // The press and every repeat turn the view by a step.
    const double atteso = giroPrima + kPassoGiro * static_cast<float>(date + 1);
    const double scarto = std::remainder(static_cast<double>(f->fdc->vista.rotazione[2]) - atteso, 360.0);
    t.passiMancanti = static_cast<int>(std::lround(-scarto / kPassoGiro));
    return t;
}

// A view command of the window by its item, else its key.
void comandoVista(QWidget& f, const char* nome, Qt::Key tasto) {
    for (QAction* a : f.findChildren<QAction*>())
        if (a->objectName() == QLatin1String(nome) && a->isEnabled()) {
            a->trigger();
            return;
        }
    QTest::keyClick(&f, tasto);
}

// The last hold of a view key (see tieniTasto).
Tenuta ultimaTenuta;

// The panel's button to the next combination.
void combinazioneSeguente(QWidget& f) {
    if (auto* v = dynamic_cast<FormVisualizzatore*>(&f)) v->SpeedButtonCombiDes->click();
}

void finestra(benchmark::State& stato, const char* nome, const char* voce,
              const std::function<void(QWidget&)>& ridisegna,
              const std::function<void(QWidget&)>& preparazione = {}, const ProvaFinestra& prova = {}) {
    Banco& b = banco();
    if (!b.pronto) {
        stato.SkipWithError("the 5000-combination job was not saved, opened and verified");
        return;
    }
    double prima = 0.0, aperto = 0.0, dopo = 0.0, ridisegno = 0.0, cpuRenderer = 0.0, cpuProgramma = 0.0;
    for (auto _ : stato) {
        prima = banco::residenteMB();
        const Misura m = apriFinestra(voce, ridisegna, nome, preparazione, prova);
        QApplication::processEvents();
        dopo = banco::residenteMB();
        if (m.primo < 0.0) {
            stato.SkipWithError("the window showed no frame");
            return;
        }
        stato.SetIterationTime(m.primo);
        aperto = m.aperto;
        ridisegno = m.ridisegno;
        cpuRenderer = m.cpuRenderer;
        cpuProgramma = m.cpuProgramma;
    }
    if (ridisegno >= 0.0) {  // a repaint asked (not a test of its own)
        stato.counters["ridisegno_s"] = ridisegno;
        if (verificaMediana > 0.0) stato.counters["ridisegno_su_verifica"] = ridisegno / verificaMediana;
        stato.counters["cpu_renderer_s"] = cpuRenderer;
        stato.counters["cpu_programma_s"] = cpuProgramma;
    }
    stato.counters["MBprima"] = prima;
    stato.counters["MBaperto"] = aperto - prima;
    stato.counters["MBdopo"] = dopo - prima;
}

void VistaDominio5000(benchmark::State& stato) {
    finestra(stato, "VistaDominio5000", "MnRisulVediDomin",
             [](QWidget& f) { comandoVista(f, "MnAmbRotazOrariaPV", Qt::Key_F3); });
}
// A turn after a turn: the window's first paint after its opening (which
// keeps the picture of the scene for the next combination) is over.
void VistaDominio5000GiroDopoGiro(benchmark::State& stato) {
    const auto giro = [](QWidget& f) { comandoVista(f, "MnAmbRotazOrariaPV", Qt::Key_F3); };
    finestra(stato, "VistaDominio5000GiroDopoGiro", "MnRisulVediDomin", giro, giro);
}
// F3 held down for two seconds of repeats: while the view turns, and when
// the key is let go.
void VistaDominio5000TastoTenuto(benchmark::State& stato) {
    std::vector<Tenuta> tenute;
    finestra(stato, "VistaDominio5000TastoTenuto", "MnRisulVediDomin", {}, {},
             [&tenute](QWidget& f, Pittura& p, const QElapsedTimer& o) {
                 tenute.push_back(tieniTasto(f, p, o, Qt::Key_F3));
             });
    if (tenute.empty()) return;
    const auto valori = [&tenute](auto campo) {
        std::vector<double> v;
        for (const Tenuta& t : tenute) v.push_back(static_cast<double>(t.*campo));
        return v;
    };
    const auto massimo = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    // Medians over the repetitions, the worst where it says so.
    stato.counters["fotogrammi"] = mediana(valori(&Tenuta::fotogrammi));
    stato.counters["pittura_s"] = mediana(valori(&Tenuta::pitturaMediana));
    stato.counters["pittura_max_s"] = massimo(valori(&Tenuta::pitturaMassima));
    if (verificaMediana > 0.0)
        stato.counters["pittura_su_verifica"] = mediana(valori(&Tenuta::pitturaMediana)) / verificaMediana;
    stato.counters["attesa_s"] = mediana(valori(&Tenuta::attesaMediana));
    stato.counters["attesa_max_s"] = massimo(valori(&Tenuta::attesaMassima));
    stato.counters["cpu_renderer_s"] = mediana(valori(&Tenuta::cpuRenderer));
    stato.counters["cpu_programma_s"] = mediana(valori(&Tenuta::cpuProgramma));
    stato.counters["dopo_rilascio_s"] = mediana(valori(&Tenuta::dopoRilascio));
    stato.counters["dopo_ultimo_s"] = mediana(valori(&Tenuta::dopoUltimo));
    stato.counters["dopo_ultimo_max_s"] = massimo(valori(&Tenuta::dopoUltimo));
    stato.counters["passi_mancanti"] = massimo(valori(&Tenuta::passiMancanti));
}
// The next combination: the domain viewer draws that combination's curve thicker.
void VistaDominio5000Combinazione(benchmark::State& stato) {
    finestra(stato, "VistaDominio5000Combinazione", "MnRisulVediDomin", combinazioneSeguente);
}
void VistaMomCurv5000(benchmark::State& stato) {
    finestra(stato, "VistaMomCurv5000", "MnRisulVediMomCurv",
             [](QWidget& f) { comandoVista(f, "MnAmbZoomPiu", Qt::Key_F10); });
}
void VistaMomCurv5000Combinazione(benchmark::State& stato) {
    finestra(stato, "VistaMomCurv5000Combinazione", "MnRisulVediMomCurv", combinazioneSeguente);
}
// The report of the 5000 combinations in the program's editor; the repaint
// is Ctrl+End, to the end of the report.
void EditorRelazione5000(benchmark::State& stato) {
    finestra(stato, "EditorRelazione5000", "MnRisulRelaz", [](QWidget& f) {
        if (auto* t = f.findChild<QTextEdit*>()) QTest::keyClick(t, Qt::Key_End, Qt::ControlModifier);
    });
}
// The print preview of that report, from the editor's command to the
// preview shown with its first page (the report laid out on the printer's
// page and its pages painted for the preview), beside the editor's opening
// in the same repetition: `anteprima_su_editor`.
void AnteprimaRelazione5000(benchmark::State& stato) {
    std::vector<double> anteprime, rapporti;
    finestra(stato, "AnteprimaRelazione5000", "MnRisulRelaz", {}, {},
             [&](QWidget& f, Pittura&, const QElapsedTimer&) {
                 auto* editor = dynamic_cast<TDlgEditorRtf*>(&f);
                 if (editor == nullptr) return;
                 QElapsedTimer orologio;
                 double mostrata = -1.0;
                 QTimer sonda;
                 sonda.setInterval(1);
                 QObject::connect(&sonda, &QTimer::timeout, [&] {
                     auto* a = dynamic_cast<TfrmPreview*>(QApplication::activeModalWidget());
                     if (a == nullptr || !a->isVisible() || a->numeroPagine() < 1) return;
                     mostrata = static_cast<double>(orologio.nsecsElapsed()) * 1e-9;
                     sonda.stop();
                     a->reject();
                 });
                 sonda.start();
                 orologio.start();
                 editor->azione(1009)->trigger();  // print preview
                 sonda.stop();
                 if (mostrata < 0.0) return;
                 anteprime.push_back(mostrata);
                 if (ultimaApertura > 0.0) rapporti.push_back(mostrata / ultimaApertura);
             });
    if (anteprime.empty()) return;
    stato.counters["anteprima_s"] = mediana(anteprime);
    if (!rapporti.empty()) stato.counters["anteprima_su_editor"] = mediana(rapporti);
}
void DisegnoEsecutivo5000(benchmark::State& stato) {
    finestra(stato, "DisegnoEsecutivo5000", "MnRisulEsec",
             [](QWidget& f) { comandoVista(f, "MnAmbZoomPiu", Qt::Key_F10); });
}

// The calculation command on the same job, from its menu item.
void ComandoVerifica5000(benchmark::State& stato) {
    Banco& b = banco();
    if (!b.pronto) {
        stato.SkipWithError("the 5000-combination job was not saved, opened and verified");
        return;
    }
    static std::vector<double> tempi;  // this run's repetitions
    for (auto _ : stato) {
        QElapsedTimer orologio;
        orologio.start();
        b.w.premi("MnCalcVerTuttoSl");
        tempi.push_back(static_cast<double>(orologio.nsecsElapsed()) * 1e-9);
        stato.SetIterationTime(tempi.back());
        b.risposte.boxes.clear();
    }
    std::vector<double> ordinati = tempi;
    std::sort(ordinati.begin(), ordinati.end());
    const std::size_t n = ordinati.size();
    if (n > 0) verificaMediana = n % 2 == 1 ? ordinati[n / 2] : 0.5 * (ordinati[n / 2 - 1] + ordinati[n / 2]);
}

// The first OpenGL context of the process (see Banco::caricaDriverOpenGL).
void PrimoContestoOpenGL(benchmark::State& stato) {
    Banco& b = banco();
    for (auto _ : stato) stato.SetIterationTime(std::max(b.driverSecondi, 0.0));
    if (b.driverSecondi < 0.0) stato.SkipWithError("no OpenGL context under this display");
    stato.counters["MBdopo"] = b.driverMB;
}

void statistiche(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(PrimoContestoOpenGL)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ComandoVerifica5000)->Apply(statistiche);
BENCHMARK(VistaDominio5000)->Apply(statistiche);
BENCHMARK(VistaDominio5000GiroDopoGiro)->Apply(statistiche);
BENCHMARK(VistaDominio5000TastoTenuto)->Apply(statistiche);
BENCHMARK(VistaDominio5000Combinazione)->Apply(statistiche);
BENCHMARK(VistaMomCurv5000)->Apply(statistiche);
BENCHMARK(VistaMomCurv5000Combinazione)->Apply(statistiche);
BENCHMARK(EditorRelazione5000)->Apply(statistiche);
BENCHMARK(AnteprimaRelazione5000)->Apply(statistiche);
BENCHMARK(DisegnoEsecutivo5000)->Apply(statistiche);

int main(int argc, char** argv) {
    heapInPagineGrandi(argv);  // the heap as the program has it
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bancoAperto.reset();
    return 0;
}
