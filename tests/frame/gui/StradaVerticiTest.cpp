#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundations/Cp1252.h"
#include "foundations/FDC.h"
#include "foundations/gui/InputInterattivoQt.h"
#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "foundations/gui/TDlgSelectPunto.h"
#include "frame/gui/FormeCondivise.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "model/ImportVert.h"
#include "model/gui/DialoghiInput.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "platform/gui/BarraStato.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/model/gui/UtenteFerri.h"
#include "tests/support/SegniProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/GestoreFinestre.h"

namespace fs = std::filesystem;

namespace {

using Punti = std::vector<PuntoSez>;

// The main window with the real section editor and processing window as the
// shared ones; its open dialog answers with the files the test queued.
class FinestraVertici : public FinestraProva {
  public:
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        registro.push_back("apri:" + r.titolo);
        if (file.empty()) return false;
        scelto = file.front();
        file.pop_front();
        return true;
    }
    std::deque<std::string> file;
};

struct Strada {
    Strada() : sezione(&w), elab(&w) {
        prima = DlgInputDatiSez;
        primaElab = DlgElabSez;
        DlgInputDatiSez = &sezione;
        DlgElabSez = &elab;
        w.sezioneVera = true;
        w.percorsoSalva = lavoro;
        w.resize(900, 700);
        w.avvia();
        w.premi("ToolButtonNew");
    }
    ~Strada() {
        DlgInputDatiSez = prima;
        DlgElabSez = primaElab;
    }
    void apriEditore() {
        w.premi("ToolbuttonDatiForma");
        QApplication::processEvents();
        ASSERT_TRUE(sezione.isVisible());
        // Under a window manager the editor's place is read once it is
        // framed: before, it can stand for a moment at the frame's corner.
        ASSERT_TRUE(attendiCornice(sezione));
    }
    TDlgSelectPos2DNew& prompt() { return *w.inputInterattivo->DlgSelectPos2DNew; }
    // The user types a position in the prompt and presses Enter.
    void digita(UtenteFerri& u, double x, double y) {
        u.quando([this] { return prompt().isVisible(); },
                 [this, x, y] {
                     prompt().EditX->setText(QString::number(x));
                     prompt().EditY->setText(QString::number(y));
                     QTest::keyClick(prompt().EditY, Qt::Key_Return);
                 });
    }
    // The user ends the input with Esc.
    void fine(UtenteFerri& u) {
        u.quando([this] { return prompt().isVisible(); }, [this] { QTest::keyClick(prompt().EditX, Qt::Key_Escape); });
    }
    Punti vertici(const FormaSez& f) const { return {f.vertici.begin(), f.vertici.begin() + f.numVertici}; }

    TestCartella t;
    RisponditoreTest r;
    const std::string lavoro = t.file("Sagoma.qvo");
    FinestraVertici w;
    TDlgInputDatiSez sezione;
    TDlgElabSez elab;
    TDlgInputDatiSez* prima = nullptr;
    TDlgElabSez* primaElab = nullptr;
};

// An L-shaped outline drawn vertex by vertex (typed and clicked with the snap
// on), closed, moved by the processing window together with its bar, saved,
// and read back by the real open.
// While "Aggiungi vertici" waits, the pointer over the drawing shows its
// coordinates in the status bar; once the tool has ended they are gone.
TEST(StradaVertici, ThePointersCoordinatesLeaveTheStatusBarWhenTheToolEnds) {
    Strada s;
    FinestraVertici& w = s.w;
    s.apriEditore();
    s.sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    QString durante;
    {
        UtenteFerri u(w);
        u.quando([&] { return s.prompt().isVisible(); },
                 [&] {
                     int px = 0, py = 0;
                     w.fdc->punto3DAPixel(5.0, 7.0, 0.0, px, py);
                     // The move as the drawing receives it: the pointer of a
                     // display other test programs share may be over their windows.
                     const QPoint punto(px, py);
                     QMouseEvent moto(QEvent::MouseMove, punto, w.PaintBox1->mapToGlobal(punto), Qt::NoButton,
                                      Qt::NoButton, Qt::NoModifier);
                     QApplication::sendEvent(w.PaintBox1, &moto);
                     QApplication::processEvents();
                     durante = w.StatusBar->testo(1);
                 });
        s.fine(u);
        QTest::mouseClick(s.sezione.ButtonAggVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_TRUE(durante.startsWith(QStringLiteral("X= "))) << durante.toStdString();
    EXPECT_EQ(w.StatusBar->testo(1), QString());
    s.sezione.ButtonCancel->click();
}

TEST(StradaVertici, OutlineDrawnClosedAndTranslatedIsSavedWithItsBar) {
    Strada s;
    FinestraVertici& w = s.w;
    w.ferri->numFerri = 1;
    w.ferri->posizioni = {{5.0, 5.0}};
    w.ferri->aree.assign(1, 3.14);
    s.apriEditore();
    s.sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    const QPoint posto = s.sezione.pos();

    // Empty the generated rectangle, then draw.
    s.r.risposte.push_back(Id::Yes);
    QTest::mouseClick(s.sezione.ButtonElimTuttVert, Qt::LeftButton);
    ASSERT_EQ(w.formaSez->numVertici, 0);
    w.fdc->passoSnap = 10.0;
    w.fdc->impostaSnap(true);
    {
        UtenteFerri u(w);
        s.digita(u, 0, 0);
        s.digita(u, 0, 40);
        s.digita(u, 20, 40);
        u.clic(20.4, 19.6);  // snapped to (20, 20)
        s.digita(u, 40, 20);
        s.digita(u, 40, 0);
        s.fine(u);
        QTest::mouseClick(s.sezione.ButtonAggVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    EXPECT_EQ(s.vertici(*w.formaSez), (Punti{{0, 0}, {0, 40}, {20, 40}, {20, 20}, {40, 20}, {40, 0}}));
    EXPECT_EQ(s.sezione.pos(), posto);
    QTest::mouseClick(s.sezione.ButtonChiudiSez, Qt::LeftButton);
    EXPECT_EQ(w.formaSez->numVertici, 7);
    EXPECT_EQ(w.formaSez->numLati, 6);

    // Processing: translate by (-10, -5); the bar moves with the outline.
    QTest::mouseClick(s.sezione.ButtonElab, Qt::LeftButton);
    ASSERT_TRUE(s.elab.isVisible());
    EXPECT_EQ(s.elab.windowTitle(), "Elabora sezione");
    // The editor is out of sight meanwhile: hidden, not moved past the screen's edge.
    EXPECT_FALSE(s.sezione.isVisible());
    EXPECT_TRUE(fuoriVista(&s.sezione));
    {
        UtenteFerri u(w);
        s.digita(u, -10, -5);
        QTest::mouseClick(s.elab.ButtonTras, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
        EXPECT_FALSE(u.scaduto);
    }
    EXPECT_EQ(w.formaSez->vertici[3], (PuntoSez{10, 15}));
    EXPECT_EQ(w.ferri->posizioni[0], (PuntoSez{-5, 0}));
    // hand calc: the L of 40 x 40 less 20 x 20 has the area 1200 and its
    // centroid at 50/3 from both axes, moved by (-10, -5).
    EXPECT_NEAR(w.formaSez->areaSalvata, 1200.0, 1e-9);
    EXPECT_NEAR(w.formaSez->xGSalvato, 50.0 / 3.0 - 10.0, 1e-9);
    EXPECT_NEAR(w.formaSez->yGSalvato, 50.0 / 3.0 - 5.0, 1e-9);
    QTest::mouseClick(s.elab.ButtonOk, Qt::LeftButton);
    EXPECT_FALSE(s.elab.isVisible());
    EXPECT_TRUE(s.sezione.isVisible());
    EXPECT_FALSE(fuoriVista(&s.sezione));
    EXPECT_LT(s.sezione.pos().y(), 5000);

    QTest::mouseClick(s.sezione.ButtonOk, Qt::LeftButton);
    ASSERT_FALSE(s.sezione.isVisible());
    EXPECT_TRUE(w.controllaModificato());
    w.premi("MnFileSave");
    ASSERT_EQ(w.fileLavoro, s.lavoro);
    EXPECT_TRUE(s.r.boxes.size() == 1 && s.r.boxes[0].chiave == 10375);

    w.chiudiLavoro();
    w.apriLavoro(&s.lavoro);
    EXPECT_EQ(w.formaSez->tipoForma, TipoForma::Generica);
    EXPECT_EQ(s.vertici(*w.formaSez),
              (Punti{{-10, -5}, {-10, 35}, {10, 35}, {10, 15}, {30, 15}, {30, -5}, {-10, -5}}));
    EXPECT_EQ(w.formaSez->numLati, 6);
    ASSERT_EQ(w.ferri->numFerri, 1);
    EXPECT_EQ(w.ferri->posizioni[0], (PuntoSez{-5, 0}));
}

// Vertices imported from a millimetre file with CR LF line ends, closed by the
// editor's OK, saved and read back; the unit and the folder are remembered.
TEST(StradaVertici, ImportedOutlineIsSavedAndTheUnitRemembered) {
    Strada s;
    FinestraVertici& w = s.w;
    fs::create_directories(s.t.file("dati"));
    const std::string file = s.t.file("dati/trapezio.txt");
    std::ofstream(file, std::ios::binary) << "-200;-300\r\n-100;300\r\n100;300\r\n200;-300";
    // A first try on a folder is reported and changes nothing.
    w.file.push_back(s.t.file("dati"));
    w.file.push_back(file);
    s.apriEditore();
    s.sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    const Punti rettangolo = s.vertici(*w.formaSez);
    {
        UtenteFerri u(w);
        u.rispondi<TDlgImportVert>([](TDlgImportVert& d) {
            EXPECT_EQ(d.itemIndex(), 0);  // no unit file yet: centimetres
            d.voci[1]->setChecked(true);
        });
        QTest::mouseClick(s.sezione.ButtonImpFile, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_TRUE(s.r.mostrata(kChiaveFileVertNonLeggibile));
    EXPECT_EQ(s.vertici(*w.formaSez), rettangolo);
    s.r.boxes.clear();
    {
        UtenteFerri u(w);
        u.rispondi<TDlgImportVert>([](TDlgImportVert& d) { EXPECT_EQ(d.itemIndex(), 1); });
        QTest::mouseClick(s.sezione.ButtonImpFile, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_TRUE(s.r.boxes.empty());
    EXPECT_EQ(s.vertici(*w.formaSez), (Punti{{-20, -30}, {-10, 30}, {10, 30}, {20, -30}}));
    EXPECT_EQ(leggiUnitaImportVert(w.cartellaProgramma), 1);
    EXPECT_EQ(w.cartellaImport, s.t.file("dati/"));

    QTest::mouseClick(s.sezione.ButtonOk, Qt::LeftButton);
    ASSERT_FALSE(s.sezione.isVisible());
    EXPECT_EQ(w.formaSez->numVertici, 5);
    w.premi("MnFileSave");
    w.chiudiLavoro();
    w.apriLavoro(&s.lavoro);
    EXPECT_EQ(s.vertici(*w.formaSez), (Punti{{-20, -30}, {-10, 30}, {10, 30}, {20, -30}, {-20, -30}}));
    EXPECT_EQ(w.formaSez->numLati, 4);
}

// A coordinate written with a typographic minus in a vertex file (UTF-8) is
// negative, or the file is refused naming the character and quoting its line
// as it stands, and the outline stays.
TEST(StradaVertici, ATypographicMinusIsReadAsTheMinusOrTheFileIsRefusedNamingIt) {
    Strada s;
    FinestraVertici& w = s.w;
    const std::string file = s.t.file("vertici.txt");
    s.apriEditore();
    s.sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    for (const SegnoProva& segno : kSegniProva) {
        SCOPED_TRACE(segno.segno);
        s.r.boxes.clear();
        const Punti prima = s.vertici(*w.formaSez);
        std::ofstream(file, std::ios::binary) << conSegno("0 0\r\n~20 10\r\n30 ~40\r\n", segno.segno);
        w.file.push_back(file);
        {
            UtenteFerri u(w);
            u.rispondi<TDlgImportVert>([](TDlgImportVert& d) { d.voci[0]->setChecked(true); });
            QTest::mouseClick(s.sezione.ButtonImpFile, Qt::LeftButton);
            EXPECT_TRUE(u.finito());
        }
        if (segno.meno) {
            EXPECT_TRUE(s.r.boxes.empty());
            EXPECT_EQ(s.vertici(*w.formaSez), (Punti{{0, 0}, {-20, 10}, {30, -40}}));
            continue;
        }
        ASSERT_EQ(s.r.boxes.size(), 1u);
        const std::string detto = utf8DaCp1252(s.r.boxes[0].testo);
        EXPECT_EQ(detto.rfind(std::string("Riga 2 del file: ") + segno.nominato + " accanto a un numero", 0), 0u)
            << detto;
        EXPECT_NE(detto.find("Testo della riga: \"" + conSegno("~20 10", segno.mostrato) + "\""), std::string::npos)
            << detto;
        EXPECT_EQ(s.vertici(*w.formaSez), prima);
    }
}

// A vertex "(12) 25" (a file as a user saved it), or a word alone between
// the two numbers of a vertex ("10 y 20"), refuses the file at the editor's
// import button naming the character and the line, and the outline stays;
// they were read as (12; 25) and (10; 20).
TEST(StradaVertici, ACharacterBesideANumberRefusesTheFileAndTheOutlineStays) {
    std::ifstream in(std::string(QUARVO_DATI_MODEL) + "vertices-parentheses-dropped.txt", std::ios::binary);
    std::stringstream salvato;
    salvato << in.rdbuf();
    const struct {
        std::string testo;
        const char* inizio;
        const char* riga;
    } casi[] = {
        {salvato.str(), "Riga 4 del file: il carattere '(' (U+0028) accanto a un numero", "(12) 25"},
        {"0 0\r\n40 0\r\n40 y 30\r\n0 30\r\n", "Riga 3 del file: il carattere 'y' (U+0079) accanto a un numero",
         "40 y 30"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        Strada s;
        FinestraVertici& w = s.w;
        const std::string file = s.t.file("vertici.txt");
        std::ofstream(file, std::ios::binary) << c.testo;
        s.apriEditore();
        s.sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
        const Punti prima = s.vertici(*w.formaSez);
        w.file.push_back(file);
        {
            UtenteFerri u(w);
            u.rispondi<TDlgImportVert>([](TDlgImportVert& d) { d.voci[0]->setChecked(true); });
            QTest::mouseClick(s.sezione.ButtonImpFile, Qt::LeftButton);
            EXPECT_TRUE(u.finito());
        }
        ASSERT_EQ(s.r.boxes.size(), 1u);
        const std::string detto = utf8DaCp1252(s.r.boxes[0].testo);
        EXPECT_EQ(detto.rfind(c.inizio, 0), 0u) << detto;
        EXPECT_NE(detto.find(std::string("Testo della riga: \"") + c.riga + "\""), std::string::npos) << detto;
        EXPECT_EQ(s.vertici(*w.formaSez), prima);
    }
}

// Tools, processing and Cancel: the outline and the bars come back as they were.
TEST(StradaVertici, CancelRestoresTheOutlineAndTheBarsAfterToolsAndProcessing) {
    Strada s;
    FinestraVertici& w = s.w;
    datiLavoroNuovo(w);
    w.premi("MnFileSave");
    const Punti forma = s.vertici(*w.formaSez);
    const Punti barre = w.ferri->posizioni;
    s.apriEditore();
    s.sezione.ComboBoxFor->setCurrentIndex(TipoForma::Generica - 1);
    {
        UtenteFerri u(w);
        // Delete vertex 2, then rotate by 90 degrees in the processing window.
        u.quando([&] { return w.inputInterattivo->DlgSelectPunto->isVisible(); },
                 [&] {
                     auto& p = *w.inputInterattivo->DlgSelectPunto;
                     p.EditNodo->setText("2");
                     QTest::keyClick(p.EditNodo, Qt::Key_Return);
                 });
        u.quando([&] { return w.inputInterattivo->DlgSelectPunto->isVisible(); },
                 [&] { QTest::keyClick(w.inputInterattivo->DlgSelectPunto->EditNodo, Qt::Key_Escape); });
        QTest::mouseClick(s.sezione.ButtonElimVert, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_EQ(w.formaSez->numVertici, 4);
    QTest::mouseClick(s.sezione.ButtonElab, Qt::LeftButton);
    {
        UtenteFerri u(w);
        u.rispondi<TDlgInsReal2>([](TDlgInsReal2& d) {
            EXPECT_EQ(d.windowTitle(), "Ruota sezione");
            UtenteFerri::digita(d.EditReal, "90");
        });
        QTest::mouseClick(s.elab.ButtonRuo, Qt::LeftButton);
        EXPECT_TRUE(u.finito());
    }
    EXPECT_EQ(w.formaSez->rotazione, 90.0);
    EXPECT_NEAR(w.ferri->posizioni[0].x, 26.0, 1e-9);
    QTest::mouseClick(s.elab.ButtonAssBar, Qt::LeftButton);
    QTest::mouseClick(s.elab.ButtonOk, Qt::LeftButton);
    QTest::mouseClick(s.sezione.ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(s.sezione.isVisible());
    EXPECT_EQ(s.vertici(*w.formaSez), forma);
    EXPECT_EQ(w.ferri->posizioni, barre);
    EXPECT_EQ(w.formaSez->rotazione, 0.0);
    EXPECT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
    EXPECT_FALSE(w.controllaModificato());
}

}  // namespace
