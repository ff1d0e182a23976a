#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>
#include <deque>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/Quarvo2Base.h"
#include "platform/gui/BarraStato.h"
#include "reports/LettoreRtf.h"
#include "reports/RegoleEditor.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/DocumentoQt.h"
#include "reports/gui/StampaDocumento.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "reports/gui/TestoEditor.h"
#include "reports/gui/TfrmPreview.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {



// The editor with its file dialogs scripted.
class Editor : public TDlgEditorRtf {
  public:
    Editor() : TDlgEditorRtf(nullptr) {}
    bool sceltaSalva(std::string& p, int& f) override {
        if (scelte.empty()) return false;
        std::tie(p, f) = scelte.front();
        scelte.pop_front();
        return true;
    }
    bool sceltaImmagine(std::string& p) override {
        p = immagine;
        return !p.empty();
    }
    void mostraAnteprima(TfrmPreview& a) override {
        pagineAnteprima = a.numeroPagine();
        etichetta = a.Label1->text();
    }
    using TDlgEditorRtf::prendiDocumento;
    std::deque<std::pair<std::string, int>> scelte;
    std::string immagine;
    int pagineAnteprima = -1;
    QString etichetta;
};

// The calculation report of the beam of the calculation tests.
std::string relazioneTrave(const TestCartella& t, RisponditoreTest& r) {
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    calcolaTrave(t.percorso(), l);
    return l.cartellaLavoro + "Relaz.rtf";
}

// A picture of a given size in millimetres at 96 pixels an inch.
ImmagineRtf immagineMm(double larghezzaMm, double altezzaMm) {
    QImage im(int(larghezzaMm / 25.4 * 96), int(altezzaMm / 25.4 * 96), QImage::Format_RGB32);
    im.fill(Qt::gray);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, "PNG");
    ImmagineRtf imm;
    EXPECT_TRUE(immagineDaFile(b, false, imm));
    return imm;
}

int paginePdf(const std::string& pdf) {
    int n = 0;
    for (std::size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
        if (pdf.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
}

// Selects the characters [da, a) of the editor.
void seleziona(QTextEdit* e, int da, int a) {
    QTextCursor c(e->document());
    c.setPosition(da);
    c.setPosition(a, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

int stileA(QTextEdit* e, int posizione) {
    QTextCursor c(e->document());
    c.setPosition(posizione + 1);
    return c.charFormat().intProperty(ProprietaDocumento::Stile);
}

}  // namespace

// The calculation report of a real run, shown in the editor and saved as RTF,
// is the report as the RTF reader and writer give it back: fonts, colours,
// Greek letters, tables and the section picture all come through the edit
// control untouched.
TEST(EditorRtfGui, ReportThroughTheEditorIsKept) {
    TestCartella t;
    RisponditoreTest r;
    const std::string relazione = relazioneTrave(t, r);
    r.boxes.clear();  // the calculation's own notices
    const std::string originale = leggiTestoFile(relazione);
    ASSERT_FALSE(originale.empty());
    DocumentoRtf d;
    ASSERT_TRUE(leggiRtf(originale, d).letto);
    ASSERT_TRUE(std::any_of(d.elencoParagrafi().begin(), d.elencoParagrafi().end(),
                            [](const ParagrafoDoc& p) { return p.tipo == ParagrafoDoc::Tipo::Tabella; }));

    Editor e;
    e.preparaRelazione(relazione, nullptr, t.percorso());
    e.mostraEditor(false);
    EXPECT_EQ(e.windowTitle(), "Relaz.rtf");
    EXPECT_FALSE(e.rve->document()->isModified());
    EXPECT_TRUE(e.rve->toPlainText().contains(QString::fromUtf8("Equaz. asse neutro")));
    ASSERT_TRUE(e.scriviFile(t.file("copia.rtf"), EditorRtfBase::Formato::Rtf));
    EXPECT_EQ(leggiTestoFile(t.file("copia.rtf")), testoRtf(d));
    EXPECT_TRUE(r.boxes.empty());
    e.hide();
}

// The modal editor takes the report when it shows, already at its own width
// (the page of the document shown is the page of the window, so Qt lays it
// out there and not at the size of a hidden window first); once closed it
// keeps none of it, and opened again it shows the same report.
TEST(EditorRtfGui, ModalEditorTakesTheReportWhenShownAndDropsItWhenClosed) {
    TestCartella t;
    RisponditoreTest r;
    const std::string relazione = relazioneTrave(t, r);
    r.boxes.clear();
    Editor e;
    e.preparaRelazione(relazione, nullptr, t.percorso());
    struct Visto {
        bool aperto = false;
        QString testo;
        qreal pagina = -1;  // the page width of the document shown
        int larghezza = -2;
    };
    const auto apriEChiudi = [&e] {
        Visto v;
        QTimer attesa;
        attesa.setInterval(5);
        QObject::connect(&attesa, &QTimer::timeout, [&] {
            if (!e.isVisible()) return;
            attesa.stop();
            v.aperto = true;
            v.testo = e.rve->toPlainText();
            v.pagina = e.rve->document()->pageSize().width();
            v.larghezza = e.rve->viewport()->width();
            e.close();
        });
        attesa.start();
        e.mostraEditor(true);
        return v;
    };
    const Visto primo = apriEChiudi();
    ASSERT_TRUE(primo.aperto);
    EXPECT_TRUE(primo.testo.contains(QString::fromUtf8("Equaz. asse neutro")));
    EXPECT_EQ(primo.pagina, primo.larghezza);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(e.rve->document()->isEmpty());
    EXPECT_TRUE(e.rve->toPlainText().isEmpty());
    const Visto secondo = apriEChiudi();
    ASSERT_TRUE(secondo.aperto);
    EXPECT_EQ(secondo.testo, primo.testo);
    EXPECT_EQ(secondo.pagina, secondo.larghezza);
    EXPECT_TRUE(r.boxes.empty());
}

// A long report is laid out whole before its first frame, at the width the
// window shows it: its end has its lines when the window has just been
// shown, and nothing lays it out again once it is up (the page stays the
// viewport's), so the scroll bar spans the whole report and Ctrl+End goes
// there at once.
TEST(EditorRtfGui, LongReportLaidOutWholeWhenShown) {
    TestCartella t;
    RisponditoreTest r;
    DocumentoRtf d;
    d.stiliTesto = {{"Arial", 0, 0, 10}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    auto tabella = std::make_unique<TabellaRtf>(600, 4);
    tabella->stileBordo = StileBordo::Linea;
    tabella->spessoreBordo = 1;
    for (int riga = 0; riga < 600; ++riga)
        for (int k = 0; k < 4; ++k) tabella->scriviTesto(riga, k, std::to_string(riga * 4 + k), 0, 0);
    d.aggiungiTabella("", std::move(tabella));
    d.aggiungiNL("Fine della relazione", 0, 0);
    const std::string percorso = t.file("Lunga.rtf");
    {
        std::ofstream f(percorso, std::ios::binary);
        f << testoRtf(d);
    }
    Editor e;
    e.preparaFile(percorso, t.percorso());
    e.mostraEditor(false);
    const QTextBlock ultimo = e.rve->document()->lastBlock();
    EXPECT_EQ(ultimo.text(), "Fine della relazione");
    ASSERT_NE(ultimo.layout(), nullptr);
    EXPECT_EQ(ultimo.layout()->lineCount(), 1);
    const qreal pagina = e.rve->document()->pageSize().width();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    QApplication::processEvents();
    EXPECT_EQ(e.rve->document()->pageSize().width(), pagina);
    EXPECT_EQ(pagina, e.rve->viewport()->width());
    e.hide();
}

// Greek letters of the Symbol font are shown as Greek letters and saved as
// the Symbol font's letters again; Windows-1252 letters likewise; a typed
// character that the documents cannot hold is saved as '?' and said.
TEST(EditorRtfGui, GreekAndCodePageRuns) {
    TestCartella t;
    RisponditoreTest r;
    scriviTestoFile(t.file("g.rtf"),
               "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f0 citt\\'e0 {\\f1 s}\\'80\\par}");
    Editor e;
    e.preparaFile(t.file("g.rtf"), t.percorso());
    e.mostraEditor(false);
    EXPECT_EQ(e.rve->toPlainText(), QString::fromUtf8("città σ€"));
    QTextCursor c(e.rve->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QString::fromUtf8("≤"));
    ASSERT_TRUE(e.scriviFile(t.file("g2.rtf"), EditorRtfBase::Formato::Rtf));
    EXPECT_TRUE(r.mostrata(30004));
    DocumentoRtf d;
    ASSERT_TRUE(leggiRtf(leggiTestoFile(t.file("g2.rtf")), d).letto);
    EXPECT_EQ(d.testoSemplice(), "citt\xE0 s\x80?\n");
    ASSERT_EQ(d.elencoParagrafi()[0].testi.size(), 3u);
    EXPECT_EQ(d.stiliTesto[std::size_t(d.elencoParagrafi()[0].testi[1].stile)].font, "Symbol");
    e.hide();
}

// Bold pressed twice on a selection returns to the first style number (the
// equal style is found again, no third style); a size typed as a word is
// refused and changes nothing, a number applies; the status bar shows the
// style at the caret.
TEST(EditorRtfGui, FormattingReusesStyles) {
    TestCartella t;
    RisponditoreTest r;
    Editor e;
    e.preparaFile("", t.percorso());
    e.mostraEditor(false);
    QTextCursor c(e.rve->document());
    c.insertText("uno due tre", formatoStile(e.documento, 0));
    seleziona(e.rve, 4, 7);
    EXPECT_EQ(stileA(e.rve, 4), 0);
    e.btnBold->trigger();
    const int grassetto = stileA(e.rve, 4);
    EXPECT_NE(grassetto, 0);
    EXPECT_EQ(stileA(e.rve, 0), 0);
    EXPECT_TRUE(e.documento.stiliTesto[std::size_t(grassetto)].stile & StileCarattere::Grassetto);
    EXPECT_TRUE(e.btnBold->isChecked());
    EXPECT_EQ(e.barraStato->testo(1), QString("Stile:%1").arg(grassetto));
    const std::size_t stili = e.documento.stiliTesto.size();
    e.btnBold->trigger();
    EXPECT_EQ(stileA(e.rve, 4), 0);
    EXPECT_EQ(e.documento.stiliTesto.size(), stili);
    e.btnBold->trigger();
    EXPECT_EQ(stileA(e.rve, 4), grassetto);

    seleziona(e.rve, 0, 3);
    e.cmbFontSize->setCurrentText("grande");
    e.cmbFontSizeClick();
    EXPECT_EQ(stileA(e.rve, 0), 0);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].testo.rfind("Nella casella  ''Dimensione del carattere'',\n", 0), 0u) << r.boxes[0].testo;
    r.boxes.clear();
    e.cmbFontSize->setCurrentText("16");
    e.cmbFontSizeClick();
    EXPECT_EQ(e.documento.stiliTesto[std::size_t(stileA(e.rve, 0))].dimensione, 16);
    EXPECT_EQ(stileA(e.rve, 8), 0);

    // Centred: the paragraph's style is a centred one, saved as such.
    e.btnCenter->trigger();
    e.prendiDocumento();
    ASSERT_EQ(e.documento.elencoParagrafi().size(), 1u);
    EXPECT_EQ(e.documento.stiliParagrafo[std::size_t(e.documento.elencoParagrafi()[0].paragrafo)].allineamento,
              Allineamento::Centro);
    EXPECT_TRUE(e.rve->document()->isModified());
    e.rve->document()->setModified(false);
    e.hide();
}

// Printing to a PDF file: 20 mm margins and one page per picture taller than
// half the printable height (257 mm on A4), two to a page when they fit.
TEST(EditorRtfGui, PrintingToPdfGivesTheExpectedPages) {
    TestCartella t;
    struct Caso {
        double altezza;
        int immagini;
        int pagine;
    };
    // 135 mm: two would fit in the 297 mm of the sheet, not in the 257 mm
    // inside the margins. 120 mm: two fit.
    const Caso casi[] = {{135, 3, 3}, {120, 4, 2}, {135, 1, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.altezza);
        DocumentoRtf d;
        d.stiliTesto = {{"Times New Roman", 0, 0, 1}};
        d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
        for (int i = 0; i < c.immagini; ++i) d.aggiungiImmagine("", immagineMm(50, c.altezza), 0);
        QTextDocument q;
        documentoInQt(d, q);
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setOutputFileName(QString::fromStdString(t.file("stampa.pdf")));
        EXPECT_EQ(stampaDocumento(q, p), c.pagine);
        const QMarginsF m = p.pageLayout().margins(QPageLayout::Millimeter);
        EXPECT_NEAR(m.left(), 20.0, 0.01);
        EXPECT_NEAR(m.top(), 20.0, 0.01);
        EXPECT_NEAR(m.right(), 20.0, 0.01);
        EXPECT_NEAR(m.bottom(), 20.0, 0.01);
        EXPECT_EQ(paginePdf(leggiTestoFile(t.file("stampa.pdf"))), c.pagine);
    }
}

// A printer that cannot be started prints nothing and says so (-1), never a
// page count.
TEST(EditorRtfGui, PrintingToAPrinterThatCannotStartFails) {
    DocumentoRtf d;
    d.stiliTesto = {{"Times New Roman", 0, 0, 1}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    d.aggiungiImmagine("", immagineMm(50, 100), 0);
    QTextDocument q;
    documentoInQt(d, q);
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QStringLiteral("/nonexistent-folder/stampa.pdf"));
    EXPECT_EQ(stampaDocumento(q, p), -1);
}

// The preview pages through the document and takes "300" (300 %), refuses
// "5%" and a word with warning 10080, keeping the zoom, and shows the whole
// page with its percentage in the box.
TEST(EditorRtfGui, PreviewPagesAndZoom) {
    RisponditoreTest r;
    DocumentoRtf d;
    d.stiliTesto = {{"Times New Roman", 0, 0, 12}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
    for (int i = 0; i < 3; ++i) d.aggiungiImmagine("", immagineMm(50, 200), 0);
    QTextDocument q;
    documentoInQt(d, q);
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    TfrmPreview a(nullptr, &p, &q);
    EXPECT_EQ(a.windowTitle(), "Anteprima di Stampa");
    a.show();
    a.primaPagina();
    EXPECT_EQ(a.Label1->text(), "pag. 1 di 3");
    a.Button4Click();
    EXPECT_EQ(a.Label1->text(), "pag. 3 di 3");
    a.Button2Click();
    EXPECT_EQ(a.Label1->text(), "pag. 2 di 3");
    a.SpeedButton1Click();
    EXPECT_EQ(a.Label1->text(), "pag. 1 di 3");

    a.cmb->setCurrentText("300");
    QTest::keyClick(a.cmb->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(a.zoomPercento(), 300);
    EXPECT_EQ(a.cmb->currentText(), "300%");
    for (const char* errato : {"5%", "parola"}) {
        SCOPED_TRACE(errato);
        r.boxes.clear();
        a.cmb->setCurrentText(errato);
        a.applicaZoom();
        EXPECT_TRUE(r.mostrata(10080));
        EXPECT_EQ(a.zoomPercento(), 300);
        EXPECT_EQ(a.cmb->currentText(), "300%");
    }
    a.cmb->setCurrentText("Pagina intera");
    a.applicaZoom();
    EXPECT_NE(a.zoomPercento(), 300);
    EXPECT_EQ(a.cmb->currentText(), QString("%1%").arg(a.zoomPercento()));
    a.hide();
}

// The editor's preview command shows the document's pages from the first.
TEST(EditorRtfGui, PreviewCommand) {
    TestCartella t;
    RisponditoreTest r;
    Editor e;
    e.preparaFile("", t.percorso());
    e.mostraEditor(false);
    e.documento.aggiungiImmagine("", immagineMm(50, 200), 0);
    e.documento.aggiungiImmagine("", immagineMm(50, 200), 0);
    documentoInQt(e.documento, *e.rve->document());
    e.azione(1009)->trigger();
    EXPECT_EQ(e.pagineAnteprima, 2);
    EXPECT_EQ(e.etichetta, "pag. 1 di 2");
    e.hide();
}

// Inserting pictures: the kind by the extension; an unsupported one (10093)
// and a metafile (30005) insert nothing; a bitmap is inserted at the caret
// and saved with the document.
TEST(EditorRtfGui, InsertPicture) {
    TestCartella t;
    RisponditoreTest r;
    QImage im(3, 2, QImage::Format_RGB32);
    im.fill(Qt::red);
    ASSERT_TRUE(im.save(QString::fromStdString(t.file("p.bmp")), "BMP"));
    ASSERT_TRUE(im.save(QString::fromStdString(t.file("p.png")), "PNG"));
    Editor e;
    e.preparaFile("", t.percorso());
    e.mostraEditor(false);
    e.rve->textCursor().insertText("prima ");
    struct Caso {
        const char* file;
        int chiave;
        const char* testo;  // what the message says of the file
    };
    const Caso casi[] = {{"p.png", 10093, "Il formato .png non"},
                         {"p.emf", 30005, "Le immagini .emf non"},
                         {"d.x/senza", 10093, "Il formato  non"},  // a dot of the folder is no extension
                         {"manca.jpg", 10082, "Errore durante il caricamento"}};
    for (const Caso& c : casi) {
        r.boxes.clear();
        e.immagine = t.file(c.file);
        e.azione(1022)->trigger();
        ASSERT_EQ(r.boxes.size(), 1u) << c.file;
        EXPECT_EQ(r.boxes[0].chiave, c.chiave);
        EXPECT_NE(r.boxes[0].testo.find(c.testo), std::string::npos) << r.boxes[0].testo;
    }
    r.boxes.clear();
    e.immagine = t.file("p.bmp");
    e.azione(1022)->trigger();
    EXPECT_TRUE(r.boxes.empty());
    e.rve->textCursor().insertText(" dopo");
    ASSERT_TRUE(e.scriviFile(t.file("i.rtf"), EditorRtfBase::Formato::Rtf));
    DocumentoRtf d;
    ASSERT_TRUE(leggiRtf(leggiTestoFile(t.file("i.rtf")), d).letto);
    ASSERT_EQ(d.elencoParagrafi().size(), 3u);
    EXPECT_EQ(d.elencoParagrafi()[1].tipo, ParagrafoDoc::Tipo::Immagine);
    EXPECT_EQ(d.elencoParagrafi()[1].immagine->larghezza, 3);
    EXPECT_EQ(d.elencoParagrafi()[1].immagine->altezza, 2);
    EXPECT_EQ(d.testoSemplice(), "prima \n\n dopo\n");
    e.rve->document()->setModified(false);
    e.hide();
}

// Closing with an unsaved edit asks 10094: Cancel keeps the editor open, No
// closes it. The editor takes its size from the screen.
TEST(EditorRtfGui, CloseAsksAndSizeFollowsTheScreen) {
    TestCartella t;
    RisponditoreTest r;
    Editor e;
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    const DimensioneFinestra d = dimensioneFinestraEditor(s.width(), s.height());
    EXPECT_EQ(e.size(), QSize(d.larghezza, d.altezza));
    e.preparaFile("", t.percorso());
    e.mostraEditor(false);
    (void)QTest::qWaitForWindowExposed(&e);
    e.rve->setFocus();
    QTest::keyClicks(e.rve, "x");
    EXPECT_TRUE(e.rve->document()->isModified());
    EXPECT_EQ(e.barraStato->testo(0), "Modifica");
    r.risposte = {Id::Cancel};
    e.azione(1010)->trigger();
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(r.mostrata(10094));
    r.risposte = {Id::No};
    e.close();
    EXPECT_FALSE(e.isVisible());
}

// Copy gives the selection also as RTF in the document's styles (Greek in the
// Symbol font); pasting RTF goes through the program's reader.
TEST(EditorRtfGui, CopyAndPasteRtf) {
    TestCartella t;
    RisponditoreTest r;
    scriviTestoFile(t.file("c.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                                     "{\\colortbl;\\red255\\green0\\blue0;}\\f0 x {\\cf1 rosso} {\\f1 s}\\par}");
    Editor e;
    e.preparaFile(t.file("c.rtf"), t.percorso());
    e.mostraEditor(false);
    e.azione(1026)->trigger();  // select all
    // The data Copy hands to the clipboard (the clipboard itself is shared
    // by every test running on the display).
    auto* testo = dynamic_cast<TestoEditor*>(e.rve);
    ASSERT_NE(testo, nullptr);
    std::unique_ptr<QMimeData> m(testo->datiSelezione());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->hasFormat("text/rtf")) << m->formats().join(",").toStdString() << " sel=" << e.rve->textCursor().hasSelection();
    DocumentoRtf d;
    ASSERT_TRUE(leggiRtf(m->data("text/rtf").toStdString(), d).letto);
    ASSERT_EQ(d.elencoParagrafi().size(), 1u);
    const auto& run = d.elencoParagrafi()[0].testi;
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(run[1].testo, "rosso");
    EXPECT_EQ(d.stiliTesto[std::size_t(run[1].stile)].colore, 0x0000FFu);
    EXPECT_EQ(run[3].testo, "s");
    EXPECT_EQ(d.stiliTesto[std::size_t(run[3].stile)].font, "Symbol");

    auto* dati = new QMimeData;
    dati->setData("text/rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f0 incollato {\\f1 a}}");
    dati->setText("testo semplice");
    QTextCursor c = e.rve->textCursor();
    c.movePosition(QTextCursor::End);
    e.rve->setTextCursor(c);
    testo->incolla(dati);
    delete dati;
    EXPECT_TRUE(e.rve->toPlainText().endsWith(QString::fromUtf8("incollato α"))) << e.rve->toPlainText().toStdString();
    e.rve->document()->setModified(false);
    e.hide();
}

// The report of a real run ends with the summary of the combinations, closed
// by one row merged over its columns that holds the verdict. In the editor
// that cell holds the verdict alone: the empty cells merged into it bring
// no empty lines (eleven of them were shown under the verdict as an empty
// bordered box, in the editor and in its preview).
TEST(EditorRtfGui, TheSummarysClosingRowHoldsItsVerdictAlone) {
    TestCartella t;
    RisponditoreTest r;
    const std::string relazione = relazioneTrave(t, r);
    Editor e;
    e.preparaRelazione(relazione, nullptr, t.percorso());
    e.mostraEditor(false);
    QTextTable* ultima = nullptr;
    for (QTextBlock b = e.rve->document()->begin(); b.isValid(); b = b.next())
        if (auto* tabella = qobject_cast<QTextTable*>(QTextCursor(b).currentTable())) ultima = tabella;
    ASSERT_NE(ultima, nullptr);
    const QTextTableCell cella = ultima->cellAt(ultima->rows() - 1, 0);
    EXPECT_EQ(cella.columnSpan(), ultima->columns());
    int blocchi = 0;
    QString testo;
    for (auto it = cella.begin(); !it.atEnd(); ++it) {
        ++blocchi;
        testo += it.currentBlock().text();
    }
    EXPECT_EQ(blocchi, 1) << testo.toStdString();
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Tutte le combinazioni sono verificate"))) << testo.toStdString();
    e.hide();
}

namespace {

// The box of the red pixels of a frame, and whether each of its four sides
// shows: a run of red along at least half of the side, a line thinner than
// a pixel blended with the paper counting as red.
struct LatiRossi {
    QRect box;
    bool alto = false, basso = false, sinistra = false, destra = false;
};
LatiRossi latiRossi(const QImage& img) {
    const auto rosso = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
    };
    LatiRossi l;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (rosso(x, y)) l.box |= QRect(x, y, 1, 1);
    if (l.box.isEmpty()) return l;
    const auto riga = [&](int y) {
        int n = 0;
        for (int x = l.box.left(); x <= l.box.right(); ++x) n += rosso(x, y) ? 1 : 0;
        return 2 * n >= l.box.width();
    };
    const auto colonna = [&](int x) {
        int n = 0;
        for (int y = l.box.top(); y <= l.box.bottom(); ++y) n += rosso(x, y) ? 1 : 0;
        return 2 * n >= l.box.height();
    };
    // Each side within two pixels of the box's edge.
    for (int k = 0; k < 2; ++k) {
        l.alto = l.alto || riga(l.box.top() + k);
        l.basso = l.basso || riga(l.box.bottom() - k);
        l.sinistra = l.sinistra || colonna(l.box.left() + k);
        l.destra = l.destra || colonna(l.box.right() - k);
    }
    return l;
}

// The preview of a page holding the section's picture (its outline a red
// rectangle of lines one pixel wide): at the fitted zoom and at zooms below
// 100 % the picture keeps all four sides of the outline, as at 100 % (the
// right and bottom sides were lost at the fitted 68 %).
TEST(EditorRtfGui, PreviewKeepsEveryEdgeOfThePictureAtEveryZoom) {
    RisponditoreTest r;
    QImage sezione(750, 571, QImage::Format_RGB32);
    sezione.fill(Qt::white);
    {
        QPainter p(&sezione);
        p.setPen(QColor(255, 0, 0));
        p.drawRect(232, 46, 286, 476);  // the outline of the report's 30 x 50 section
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    sezione.save(&buf, "PNG");
    ImmagineRtf immagine;
    ASSERT_TRUE(immagineDaFile(b, false, immagine));
    struct Anteprima : Editor {
        std::vector<std::pair<QString, LatiRossi>> viste;
        void mostraAnteprima(TfrmPreview& a) override {
            a.show();
            (void)QTest::qWaitForWindowExposed(&a);
            // Zooms at which the whole picture is in view.
            for (const char* zoom : {"Pagina intera", "68%", "50%"}) {
                a.cmb->setCurrentText(QString::fromUtf8(zoom));
                a.applicaZoom();
                QApplication::processEvents();
                viste.push_back({a.cmb->currentText(), latiRossi(a.rvpp->grab().toImage())});
            }
            a.hide();
        }
    } e;
    TestCartella t;
    e.preparaFile("", t.percorso());
    e.mostraEditor(false);
    e.documento.aggiungiImmagine("", immagine, 0);
    documentoInQt(e.documento, *e.rve->document());
    e.azione(1009)->trigger();
    ASSERT_EQ(e.viste.size(), 3u);
    for (const auto& [zoom, l] : e.viste) {
        SCOPED_TRACE(zoom.toStdString());
        ASSERT_FALSE(l.box.isEmpty());
        EXPECT_TRUE(l.alto);
        EXPECT_TRUE(l.basso);
        EXPECT_TRUE(l.sinistra);
        EXPECT_TRUE(l.destra);
    }
    e.hide();
}

}  // namespace
