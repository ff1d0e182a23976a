#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundations/gui/TDlgQuadro.h"
#include "model/DatiCad.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace fs = std::filesystem;

namespace {

// A desktop of its own in the test folder: its data and configuration folders
// (the desktop files and the default applications) replace the system's.
struct DesktopProva {
    explicit DesktopProva(const TestCartella& t) : t(t) {
        for (const char* v : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* prima = std::getenv(v);
            precedenti.emplace_back(v, prima ? std::optional<std::string>(prima) : std::nullopt);
        }
        imposta("XDG_DATA_HOME", "dati");
        imposta("XDG_DATA_DIRS", "sistema");
        imposta("XDG_CONFIG_HOME", "config");
        imposta("XDG_CONFIG_DIRS", "configsistema");
    }
    ~DesktopProva() {
        for (const auto& [v, prima] : precedenti) {
            if (prima)
                setenv(v.c_str(), prima->c_str(), 1);
            else
                unsetenv(v.c_str());
        }
    }
    void imposta(const char* variabile, const char* cartella) {
        fs::create_directories(t.file(cartella));
        setenv(variabile, t.file(cartella).c_str(), 1);
    }
    // A program that writes its name and arguments to the log, and its
    // desktop file in the folder given (relative to the test folder).
    void applicazione(const std::string& nome, const std::string& cartella, const std::string& exec,
                      const std::string& tipi, const std::string& altreRighe = "") {
        const std::string programma = t.file(nome + ".sh");
        std::ofstream(programma) << "#!/bin/sh\necho \"" << nome << " $*\" >> '" << registro() << "'\n";
        fs::permissions(programma, fs::perms::owner_all);
        fs::create_directories(t.file(cartella));
        std::ofstream(t.file(cartella + "/" + nome + ".desktop"))
            << "[Desktop Entry]\nType=Application\nName=" << nome << "\nExec=" << programma << " " << exec
            << "\nMimeType=" << tipi << "\n"
            << altreRighe;
    }
    std::string registro() const { return t.file("avvii.log"); }
    // The log once it holds the line (the programs start detached).
    std::string attendi(const std::string& riga) const {
        std::string testo;
        for (int i = 0; i < 100 && testo.find(riga) == std::string::npos; ++i) {
            QTest::qWait(50);
            std::ifstream in(registro());
            std::stringstream s;
            s << in.rdbuf();
            testo = s.str();
        }
        return testo;
    }

    const TestCartella& t;
    std::vector<std::pair<std::string, std::optional<std::string>>> precedenti;
};

// The main window as it starts its programs, under the default settings.
struct Finestra : FinestraProva {
    Finestra() { configDefault(); }
    bool avviaProgramma(const std::string& p, const std::vector<std::string>& a) override {
        return TQuarvo2::avviaProgramma(p, a);
    }
};

// Regression: with no program named "Avvia Editor" and "Avvia il CAD" did
// nothing and said nothing. With another editor chosen and no path, and with
// no CAD program, they start the desktop's application for RTF documents (the
// reports) and for DXF drawings, found in the desktop's defaults or in the
// applications that declare the type, with no file. (The default editor is
// the program's own, shown by the report editor's tests.)
TEST(ProgrammiEsterni, EditorAndCadStartTheDesktopsApplications) {
    TestCartella t;
    RisponditoreTest r;
    DesktopProva d(t);
    d.applicazione("editor", "dati/applications", "%U", "text/rtf;text/plain;");
    d.applicazione("altro", "dati/applications", "%F", "text/rtf;");
    // Passed over: a program for a terminal, one whose TryExec is missing, an
    // id without a desktop file.
    d.applicazione("terminale", "dati/applications", "%F", "text/rtf;", "Terminal=true\n");
    d.applicazione("mancante", "dati/applications", "%F", "text/rtf;", "TryExec=/nessun/programma\n");
    std::ofstream(t.file("config/mimeapps.list"))
        << "[Added Associations]\ntext/rtf=altro.desktop;\n"
           "[Default "
           "Applications]\ntext/rtf=terminale.desktop;mancante.desktop;assente.desktop;editor.desktop;\n";
    d.applicazione("cad", "sistema/applications", "--nuovo %f", "image/vnd.dxf;");
    Finestra w;
    ASSERT_EQ(w.tipoEditor, 3);
    w.tipoEditor = 2;
    ASSERT_TRUE(w.datiCad->percorsoCad.empty());
    w.premi("MnUtilOpenEditor");
    w.premi("MnUtilOpenCad");
    // The two programs start apart, in either order: both lines are waited for.
    d.attendi("editor \n");
    const std::string log = d.attendi("cad --nuovo");
    EXPECT_NE(log.find("editor \n"), std::string::npos) << log;
    EXPECT_NE(log.find("cad --nuovo\n"), std::string::npos) << log;
    for (const char* passato : {"altro", "terminale", "mancante"})
        EXPECT_EQ(log.find(passato), std::string::npos) << log;
    EXPECT_TRUE(r.boxes.empty());

    // A CAD program named in the drawing options is started itself.
    w.datiCad->percorsoCad = t.file("cad.sh");
    w.premi("MnUtilOpenCad");
    EXPECT_NE(d.attendi("cad \n").find("cad \n"), std::string::npos);
    EXPECT_TRUE(r.boxes.empty());
}

// Without an application for the type the commands say why they start nothing.
TEST(ProgrammiEsterni, WithoutApplicationsTheCommandsSayWhy) {
    TestCartella t;
    RisponditoreTest r;
    DesktopProva d(t);
    Finestra w;
    w.tipoEditor = 2;
    w.premi("MnUtilOpenEditor");
    w.premi("MnUtilOpenCad");
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[0].chiave, 29442);
    EXPECT_EQ(r.boxes[1].chiave, 29443);
}

// "Manuale stampabile in Pdf" with no program for PDF files on the desktop,
// and "Calcolatrice..." with no calculator installed, say so in a box instead
// of doing nothing; with one, they open it.
TEST(ProgrammiEsterni, ManualAndCalculatorSayWhenNothingOpensThem) {
    TestCartella t;
    RisponditoreTest r;
    DesktopProva d(t);
    const char* pathPrima = std::getenv("PATH");
    const std::string path = pathPrima ? pathPrima : "";
    struct Ripristina {
        std::string path;
        ~Ripristina() { setenv("PATH", path.c_str(), 1); }
    } ripristina{path};
    fs::create_directories(t.file("bin"));
    setenv("PATH", t.file("bin").c_str(), 1);
    Finestra w;
    w.premi("MnHelpUsoGuida");
    w.premi("MnUtilCalc");
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[0].chiave, 31690);
    EXPECT_NE(r.boxes[0].testo.find("man_qvo_pdf.pdf"), std::string::npos) << r.boxes[0].testo;
    EXPECT_EQ(r.boxes[1].chiave, 31691);
    EXPECT_TRUE(w.registro.empty());

    r.boxes.clear();
    d.applicazione("lettore", "dati/applications", "%f", "application/pdf;");
    const std::string calcolatrice = t.file("bin/xcalc");
    std::ofstream(calcolatrice) << "#!/bin/sh\necho \"xcalc $*\" >> '" << d.registro() << "'\n";
    fs::permissions(calcolatrice, fs::perms::owner_all);
    w.premi("MnHelpUsoGuida");
    w.premi("MnUtilCalc");
    EXPECT_TRUE(r.boxes.empty()) << (r.boxes.empty() ? "" : r.boxes.front().testo);
    ASSERT_EQ(w.registro.size(), 1u);
    EXPECT_EQ(w.registro[0].rfind("desktop:", 0), 0u) << w.registro[0];
    EXPECT_NE(d.attendi("xcalc").find("xcalc"), std::string::npos);
}

// A program path typed in the settings is the program itself, started with an
// argument list and never through a shell: spaces and shell characters in the
// path are part of the name. A missing program, or one that cannot start, is
// reported; nothing else runs.
TEST(ProgrammiEsterni, TypedProgramPathsAreStartedAsThemselves) {
    TestCartella t;
    RisponditoreTest r;
    DesktopProva d(t);
    // Through a shell the name would run "touch violato" in the current folder.
    const std::string strano = t.file("mio editor; touch violato");
    std::ofstream(strano) << "#!/bin/sh\necho \"strano $*\" >> '" << d.registro() << "'\n";
    fs::permissions(strano, fs::perms::owner_all);
    const std::string nonEseguibile = t.file("testo.txt");
    std::ofstream(nonEseguibile) << "non un programma\n";
    Finestra w;
    w.avvia();
    w.impostazioniVere = true;
    struct Caso {
        std::string percorso;
        int chiave;  // the box, 0 for none
    };
    const Caso casi[] = {
        {strano, 0},
        {t.file("nessuna cartella/editor; touch violato"), 10341},  // not found
        {nonEseguibile, 29441},                                                  // cannot start
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.percorso);
        r.boxes.clear();
        nelModale([&c] {
            auto* dlg = qobject_cast<TDlgConfQvoDrv*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->RadioEdit->voce(1)->click();
            dlg->NomeEditor->setText(QString::fromStdString(c.percorso));
            dlg->ButtonOk->click();
        });
        w.premi("MnOpziConf");
        ASSERT_EQ(w.percorsoEditor, c.percorso);
        w.premi("MnUtilOpenEditor");
        if (c.chiave == 0) {
            EXPECT_TRUE(r.boxes.empty()) << r.boxes.front().chiave;
            EXPECT_NE(d.attendi("strano").find("strano \n"), std::string::npos);
        } else {
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].chiave, c.chiave);
        }
        // A report opened in the editor takes the same road.
        fs::create_directories(w.cartellaLavoro);
        std::ofstream(w.cartellaLavoro + "Relaz.rtf") << "{\\rtf1}";
        r.boxes.clear();
        w.apriInEditor(w.cartellaLavoro + "Relaz.rtf");
        if (c.chiave == 0) {
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_NE(d.attendi("Relaz.rtf").find("strano " + w.cartellaLavoro + "Relaz.rtf\n"), std::string::npos);
        } else {
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].chiave, c.chiave);
        }
    }
    QTest::qWait(200);
    EXPECT_FALSE(fs::exists("violato"));
    EXPECT_FALSE(fs::exists(t.file("violato")));
}

// Regression: the save command's notice never appeared. It appears; and since
// no backup is made in this version, it says the data were saved and no backup
// was made ("Salvataggio e backup effettuati." only after a backup).
TEST(ProgrammiEsterni, SaveShowsItsNotice) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.percorsoSalva = t.file("Trave.qvo");
    w.avvia();
    struct Spia : QObject {
        std::vector<QString> testi;
        TDlgQuadro* q = nullptr;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) testi.push_back(q->Label1->text());
            return false;
        }
    } spia;
    spia.q = w.quadroNotizie();
    spia.q->installEventFilter(&spia);
    w.segnaModificato();
    w.premi("MnFileSave");
    EXPECT_EQ(w.fileLavoro, t.file("Trave.qvo"));
    ASSERT_EQ(spia.testi.size(), 1u);
    // The save made its numbered backup too.
    EXPECT_EQ(spia.testi[0], QString::fromUtf8("Salvataggio e backup effettuati."));
    EXPECT_TRUE(std::filesystem::exists(t.file("Trave.lav/Backup/Trave_0001.zip")));
    EXPECT_FALSE(spia.q->isVisible());
    EXPECT_EQ(spia.q->windowTitle(), "Quarvo Win");
    // As wide as its text in average characters, plus 100 pixels.
    EXPECT_EQ(spia.q->width(), spia.testi[0].size() * QFontMetrics(spia.q->font()).averageCharWidth() + 100);
    EXPECT_TRUE(r.boxes.empty());
}

// The notice waits in an event loop of its own; the window's autosave timer
// must not save the job meanwhile (a calculation holds its converted loads in
// the job while its notice is shown).
TEST(ProgrammiEsterni, NoAutosaveWhileANoticeIsShown) {
    TestCartella t;
    RisponditoreTest r;
    FinestraProva w;
    w.avvia();
    w.segnaModificato();
    w.TimerBackup->start(1);
    w.mostraNotizia(20138, 100);
    w.nascondiNotizia();
    w.TimerBackup->stop();
    EXPECT_TRUE(w.registro.empty());  // the untitled job would have asked for a name
    EXPECT_TRUE(w.controllaModificato());
}

}  // namespace
