// The print preview and the print of a long report, from the editor's File
// menu clicked as the user clicks it, under a window manager: the progress
// of the work, the stop button pressed with a real click, the editor as it
// was after; the zoom typed into the preview kept.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QTimer>
#include <QElapsedTimer>
#include <QToolButton>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "reports/DocumentoRtf.h"
#include "reports/LettoreRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/DocumentoQt.h"
#include "reports/gui/AvanzamentoStampa.h"
#include "reports/gui/StampaDocumento.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "reports/gui/TfrmPreview.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "tests/support/gui/GestoreFinestre.h"

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_DEI_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_DEI_SANITIZER 1
#endif
#endif
#ifdef HEAP_DEI_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// What the process holds, in MB: its resident pages. Under the address
// sanitizer's heap, memory freed waits in its quarantine and is never given
// back to the system, whatever the program does: there what the program
// holds is its heap in use.
double memoriaTenutaMb() {
#ifdef HEAP_DEI_SANITIZER
    return double(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    std::ifstream f("/proc/self/statm");
    long totale = 0, residente = 0;
    f >> totale >> residente;
    return double(residente) * double(sysconf(_SC_PAGESIZE)) / 1e6;
#endif
}

// Runs xdotool while the program goes on taking its events, as it does
// while the user types; true when xdotool succeeded.
bool xdotool(const QStringList& argomenti) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), argomenti);
    if (!p.waitForStarted(5000)) return false;
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList clic(QPoint p) {
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
            QStringLiteral("1")};
}

// The centre of a widget on the screen.
QPoint centro(const QWidget& w) {
    return w.mapToGlobal(w.rect().center());
}

// The editor printing to a PDF file, the previews it showed counted.
class Editor : public TDlgEditorRtf {
  public:
    explicit Editor(std::string pdf) : TDlgEditorRtf(nullptr), pdf(std::move(pdf)) {}
    bool dialogoStampa() override {
        impostaStampante(stampante);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setPageSize(QPageSize(QPageSize::A4));
        stampante.setOutputFileName(QString::fromStdString(pdf));
        return true;
    }
    void mostraAnteprima(TfrmPreview& a) override {
        ++anteprime;
        if (mostra) mostra(a);
    }
    std::string pdf;
    int anteprime = 0;
    std::function<void(TfrmPreview&)> mostra;
};

// A report of many tables of a few hundred rows: laid out on the printer's
// page, it takes Qt a few seconds.
std::string relazioneLunga(const TestCartella& t, int tabelle, int righe) {
    DocumentoRtf d;
    d.stiliTesto = {{"Arial", 0, 0, 10}, {"Arial", 0x0000FF, StileCarattere::Grassetto, 8}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}, {"Center", Allineamento::Centro, {}}};
    for (int n = 0; n < tabelle; ++n) {
        d.aggiungiNL("Combinazioni, gruppo " + std::to_string(n + 1), 1, 1);
        auto tabella = std::make_unique<TabellaRtf>(righe, 6);
        tabella->stileBordo = StileBordo::Linea;
        tabella->spessoreBordo = 1;
        tabella->paragrafo = 1;
        tabella->larghezzaMigliore = -90;
        for (int r = 0; r < righe; ++r)
            for (int k = 0; k < 6; ++k) tabella->scriviTesto(r, k, std::to_string(r) + "." + std::to_string(k * 7 + r % 13), 0, 1);
        d.aggiungiTabella("", std::move(tabella));
    }
    const std::string percorso = t.file("Lunga.rtf");
    scriviTestoFile(percorso, testoRtf(d));
    return percorso;
}

// The pages of a PDF file.
int paginePdf(const std::string& pdf) {
    int n = 0;
    for (std::size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
        if (pdf.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
}

// How long the box is left to come up in its place before it is clicked.
constexpr int kBoxAssestatoMs = 150;

// The box of a long layout or print, when it shows.
QDialog* boxAvanzamento() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d == nullptr || !d->isVisible()) continue;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Ferma") && b->window() == d) return d;
    }
    return nullptr;
}

// The editor shown with the report, in front, as the user has it.
void apriEditor(Editor& e, const std::string& relazione, const TestCartella& t) {
    e.preparaFile(relazione, t.percorso());
    e.mostraEditor(false);
    ASSERT_TRUE(attivaFinestra(e));
    // Left to the window manager to frame and place: the clicks go by the
    // window's place, which Qt has even when it misses the frame's extents
    // (it then sees no frame, and the wait says false).
    (void)attendiCornice(e);
}

// Clicks File and then the item of the command in the open menu; false
// when a click could not be made.
bool clicMenu(Editor& e, int tag) {
    QMenuBar* barra = e.findChild<QMenuBar*>();
    QAction* file = barra != nullptr ? barra->actions().value(0) : nullptr;
    if (file == nullptr || !xdotool(clic(barra->mapToGlobal(barra->actionGeometry(file).center())))) return false;
    QMenu* menu = file->menu();
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 5000) || !QTest::qWaitForWindowExposed(menu)) return false;
    // Started and left to run: the command runs while the click returns.
    return QProcess::startDetached(QStringLiteral("xdotool"),
                                   clic(menu->mapToGlobal(menu->actionGeometry(e.azione(tag)).center())));
}

// What the user sees of the editor.
struct StatoEditor {
    QString testo;
    bool modificato;
    int cursore;
    QString titolo;
    bool operator==(const StatoEditor&) const = default;
};
StatoEditor stato(Editor& e) {
    return {e.rve->toPlainText(), e.rve->document()->isModified(), e.rve->textCursor().position(), e.windowTitle()};
}

// The preview shown in front, its zoom list opened with a click: the
// click on its "Pagina intera" (empty when the list did not open).
QStringList clicPaginaIntera(TfrmPreview& a) {
    if (!QTest::qWaitFor([&] { return a.isActiveWindow(); }, 5000) || !attendiCornice(a)) return {};
    const QRect c = a.cmb->rect();
    if (!xdotool(clic(a.cmb->mapToGlobal(QPoint(c.right() - 5, c.center().y()))))) return {};
    QAbstractItemView* vista = a.cmb->view();
    if (!QTest::qWaitFor([&] { return vista->isVisible(); }, 5000) || !QTest::qWaitForWindowExposed(vista->window()))
        return {};
    const QModelIndex intera = a.cmb->model()->index(a.cmb->count() - 1, 0);
    return clic(vista->viewport()->mapToGlobal(vista->visualRect(intera).center()));
}

}  // namespace

// File > Print preview and File > Print on a report that takes seconds to
// lay out and paint: the box comes up with the pages done so far while the
// editor repaints, Stop clicked with the mouse at the step named, and the
// work ends there: no preview, no printed file, no error, the editor as it
// was and taking keys again.
TEST(StradaAnteprima, ALongWorkShowsItsPagesAndStopsAtTheClick) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    struct Caso {
        const char* nome;
        int comando;
        const char* fermaA;  // the text of the box when Stop is clicked
    };
    const Caso casi[] = {{"preview, while laid out", 1009, "Impaginazione per la stampa: "},
                         {"preview, while painted", 1009, "Preparazione dell'anteprima: "},
                         {"print, while printed", 1008, "Stampa: "}};
    const Ripristina<int> soglia(AvanzamentoStampa::sogliaMs, 200);
    TestCartella t;
    const std::string relazione = relazioneLunga(t, 20, 160);
    int pagineTutte = 0;
    {
        QTextDocument q;
        DocumentoRtf d;
        ASSERT_TRUE(leggiRtf(leggiTestoFile(relazione), d).letto);
        documentoInQt(d, q, false);
        QPrinter p(QPrinter::HighResolution);
        pagineTutte = pagineDocumento(q, p);
        ASSERT_GT(pagineTutte, 20);
    }
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        RisponditoreTest r;
        Editor e(t.file("stampa.pdf"));
        std::remove(e.pdf.c_str());
        apriEditor(e, relazione, t);
        if (HasFatalFailure()) return;
        e.rve->moveCursor(QTextCursor::End);
        const StatoEditor prima = stato(e);

        // The box as it was seen, the editor's repaints while it showed.
        QDialog* box = nullptr;
        std::vector<QString> testi;
        bool cliccato = false, chiuso = false;
        int dipinte = 0;
        struct Conta : QObject {
            int* n;
            bool* attivo;
            bool eventFilter(QObject*, QEvent* ev) override {
                if (ev->type() == QEvent::Paint && *attivo) ++*n;
                return false;
            }
        };
        bool boxSu = false;
        Conta conta;
        conta.n = &dipinte;
        conta.attivo = &boxSu;
        e.rve->viewport()->installEventFilter(&conta);
        QElapsedTimer vista;
        QTimer sonda;
        sonda.setInterval(5);
        QObject::connect(&sonda, &QTimer::timeout, [&] {
            QDialog* b = boxAvanzamento();
            if (b == nullptr) {
                if (box != nullptr) chiuso = true;
                return;
            }
            box = b;
            boxSu = true;
            e.rve->viewport()->update();
            const QString testo = b->findChild<QLabel*>()->text();
            if (testi.empty() || testi.back() != testo) testi.push_back(testo);
            // Clicked once the box is in place and takes the clicks.
            if (!vista.isValid()) vista.start();
            if (!cliccato && testo.startsWith(QString::fromUtf8(caso.fermaA)) && dipinte > 0 &&
                b->isActiveWindow() && vista.elapsed() > kBoxAssestatoMs) {
                cliccato = true;
                QProcess::startDetached(QStringLiteral("xdotool"), clic(centro(*b->findChild<QPushButton*>())));
            }
        });
        sonda.start();
        ASSERT_TRUE(clicMenu(e, caso.comando));
        EXPECT_TRUE(QTest::qWaitFor([&] { return chiuso; }, 60000));
        sonda.stop();
        e.rve->viewport()->removeEventFilter(&conta);

        ASSERT_FALSE(testi.empty()) << "no box came up";
        EXPECT_TRUE(cliccato) << testi.back().toUtf8().toStdString();
        EXPECT_GT(dipinte, 0) << "the editor did not repaint while the box showed";
        for (const QString& s : testi) {
            SCOPED_TRACE(s.toUtf8().toStdString());
            EXPECT_TRUE(s.startsWith("Impaginazione per la stampa: ") || s.startsWith("Preparazione dell'anteprima: ") ||
                        s.startsWith("Stampa: "));
        }
        EXPECT_EQ(e.anteprime, 0);
        EXPECT_TRUE(r.boxes.empty()) << r.boxes.front().testo;
        // The print given up where it stopped: no page after.
        std::ifstream pdf(e.pdf, std::ios::binary);
        const std::string testoPdf((std::istreambuf_iterator<char>(pdf)), std::istreambuf_iterator<char>());
        if (caso.comando == 1008) {
            EXPECT_LT(paginePdf(testoPdf), pagineTutte);
        }
        EXPECT_TRUE(prima == stato(e));
        // The editor takes the keys again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.isActiveWindow(); }, 5000));
        ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("Z")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.rve->toPlainText().endsWith('Z'); }, 5000));
        e.hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !e.windowHandle()->isExposed(); }, 5000));
    }
}

// In the preview, "Pagina intera" chosen from the zoom list with the mouse
// and then 200 and Return typed on the keyboard, at once, 10 ms a key and at
// a typist's pace: the zoom is 200 % and the box says so; the fit of the whole page
// does not come back over it.
TEST(StradaAnteprima, AZoomTypedAfterTheWholePageIsKept) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    TestCartella t;
    // One page, whose scroll bar goes when the whole page is shown, and a few.
    for (const int righe : {10, 40})
    for (const int ritardoMs : {0, 10, 20, 70, 150}) {
        SCOPED_TRACE(ritardoMs);
        SCOPED_TRACE(righe);
        const std::string relazione = relazioneLunga(t, 2, righe);
        RisponditoreTest r;
        Editor e(t.file("stampa.pdf"));
        apriEditor(e, relazione, t);
        if (HasFatalFailure()) return;
        int zoom = -1;
        QString casella;
        e.mostra = [&](TfrmPreview& a) {
            QTimer::singleShot(0, &a, [&] {
                QAbstractItemView* vista = a.cmb->view();
                QStringList tasti = clicPaginaIntera(a);
                if (tasti.isEmpty()) {
                    ADD_FAILURE() << "the zoom list did not open";
                    a.accept();
                    return;
                }
                // The box's text selected whole, as a click on it leaves it
                // to be typed over, then 200 and Return.
                tasti << QStringLiteral("key") << QStringLiteral("--delay") << QString::number(ritardoMs)
                      << QStringLiteral("ctrl+a") << QStringLiteral("2") << QStringLiteral("0") << QStringLiteral("0")
                      << QStringLiteral("Return");
                ASSERT_TRUE(xdotool(tasti));
                // Whatever was left to come after the keys has come.
                (void)QTest::qWaitFor([&] { return !vista->isVisible() && a.cmb->currentText() == QStringLiteral("200%"); }, 3000);
                for (int i = 0; i < 5; ++i) QApplication::processEvents();
                zoom = a.zoomPercento();
                casella = a.cmb->currentText();
                a.accept();
            });
            a.exec();
        };
        e.azione(1009)->trigger();
        EXPECT_EQ(zoom, 200);
        EXPECT_EQ(casella.toStdString(), "200%");
        e.hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !e.windowHandle()->isExposed(); }, 5000));
    }
}

// The same, with the preview's window made narrower (as a user drags its
// edge) while 200 is typed: the whole page is fitted again to the new size,
// and the box keeps the 2 and 0 typed before it; Return then gives 200 %.
TEST(StradaAnteprima, AZoomBeingTypedIsNotOverwrittenByAFitOfThePage) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    TestCartella t;
    const std::string relazione = relazioneLunga(t, 2, 40);
    RisponditoreTest r;
    Editor e(t.file("stampa.pdf"));
    apriEditor(e, relazione, t);
    if (HasFatalFailure()) return;
    int zoom = -1, zoomRifatto = -1, zoomPrima = -1;
    QString casella, casellaRifatto;
    e.mostra = [&](TfrmPreview& a) {
        QTimer::singleShot(0, &a, [&] {
            struct Chiudi {
                TfrmPreview& a;
                ~Chiudi() { a.accept(); }
            } chiudi{a};
            QAbstractItemView* vista = a.cmb->view();
            QStringList tasti = clicPaginaIntera(a);
            ASSERT_FALSE(tasti.isEmpty()) << "the zoom list did not open";
            tasti << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("70") << QStringLiteral("ctrl+a")
                  << QStringLiteral("2") << QStringLiteral("0");
            ASSERT_TRUE(xdotool(tasti));
            // The box completes what is typed from its list ("20" shows "200%").
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !vista->isVisible() && a.cmb->currentText().startsWith("20"); }, 3000))
                << a.cmb->currentText().toStdString();
            zoomPrima = a.zoomPercento();
            const QSize prima = a.size();
            ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), QString::number(a.winId()),
                                 QString::number(prima.width() * 2 / 3), QString::number(prima.height())}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return a.zoomPercento() != zoomPrima; }, 5000));
            zoomRifatto = a.zoomPercento();
            casellaRifatto = a.cmb->currentText();
            ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("70"),
                                 QStringLiteral("0"), QStringLiteral("Return")}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return a.zoomPercento() == 200; }, 3000));
            zoom = a.zoomPercento();
            casella = a.cmb->currentText();
        });
        a.exec();
    };
    e.azione(1009)->trigger();
    EXPECT_NE(zoomRifatto, zoomPrima) << "the page was not fitted again to the narrower window";
    EXPECT_TRUE(casellaRifatto.startsWith("20")) << casellaRifatto.toStdString();
    EXPECT_EQ(zoom, 200);
    EXPECT_EQ(casella.toStdString(), "200%");
    e.hide();
}


// The first preview of a long report since the editor opened, shown from the
// File menu and closed with its "Chiudi": once closed, the process holds no
// more than 40 MB above what it held before (the printer kept the painted
// pages of its last preview, some 50 MB for this report, 100 MB for that of
// 5000 combinations).
TEST(StradaAnteprima, ClosingThePreviewGivesItsMemoryBack) {
    RICHIEDI_GESTORE_FINESTRE();
    RICHIEDI_XDOTOOL();
    constexpr double kTenutiAlPiuMb = 40.0;
    TestCartella t;
    const std::string relazione = relazioneLunga(t, 40, 250);
    RisponditoreTest r;
    Editor e(t.file("stampa.pdf"));
    apriEditor(e, relazione, t);
    if (HasFatalFailure()) return;
    double aperta = 0.0;
    bool chiusa = false;
    e.mostra = [&](TfrmPreview& a) {
        QTimer::singleShot(0, &a, [&] {
            if (QTest::qWaitFor([&] { return a.isActiveWindow(); }, 10000)) {
                (void)attendiCornice(a);
                aperta = memoriaTenutaMb();
                chiusa = xdotool(clic(centro(*a.SpeedButton5)));
            }
            if (!QTest::qWaitFor([&] { return !a.isVisible(); }, 10000)) a.reject();
        });
        a.exec();
    };
    const double prima = memoriaTenutaMb();
    ASSERT_TRUE(clicMenu(e, 1009));
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.anteprime == 1 && chiusa && e.isActiveWindow(); }, 120000));
    const double dopo = memoriaTenutaMb();
    EXPECT_LT(dopo - prima, kTenutiAlPiuMb) << "before " << prima << " MB, open " << aperta << " MB, after " << dopo << " MB";
    e.hide();
}
