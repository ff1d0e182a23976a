#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPrinter>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextFrame>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frame/Quarvo2Base.h"
#include "reports/DocumentoRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/DocumentoQt.h"
#include "reports/gui/StampaDocumento.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "reports/gui/TfrmPreview.h"
#include "tests/support/ClientiReali.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

// A report printed from the editor, as the user prints it: every page holds
// the text it held when the printed copy was laid out again at each change
// of its printer, margins and page.

namespace {

bool pdftotextPresente() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

// The text of each page of a PDF file, as Poppler's pdftotext reads it.
std::vector<std::string> paginePdf(const std::string& pdf) {
    std::string testo;
    FILE* p = ::popen(("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (p == nullptr) return {};
    char blocco[4096];
    for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, p)) > 0;) testo.append(blocco, n);
    ::pclose(p);
    std::vector<std::string> pagine;
    for (std::size_t da = 0, a; (a = testo.find('\f', da)) != std::string::npos; da = a + 1)
        pagine.push_back(testo.substr(da, a - da));
    return pagine;
}

void inPdf(QPrinter& stampante, const std::string& file) {
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setOutputFileName(QString::fromStdString(file));
}

// The reference: the copy laid out on the printer's page the slow way, again
// at each change (the printer, the margins, the page), then painted.
int stampaDiRiferimento(const QTextDocument& documento, QPrinter& stampante) {
    impostaStampante(stampante);
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->documentLayout()->setPaintDevice(&stampante);
    QTextFrameFormat f = copia->rootFrame()->frameFormat();
    f.setMargin(0);
    f.setPadding(0);
    copia->rootFrame()->setFrameFormat(f);
    copia->setPageSize(stampante.pageRect(QPrinter::DevicePixel).size());
    return dipingiPagine(*copia, copia->pageCount(), stampante);
}

// The editor printing to a PDF file, and the pages its preview showed.
class Editor : public TDlgEditorRtf {
  public:
    explicit Editor(std::string pdf) : TDlgEditorRtf(nullptr), pdf(std::move(pdf)) {}
    bool dialogoStampa() override {
        impostaStampante(stampante);
        inPdf(stampante, pdf);
        return true;
    }
    void mostraAnteprima(TfrmPreview& a) override {
        pagineAnteprima = a.numeroPagine();
        etichetta = a.Label1->text().toStdString();
    }
    std::string pdf;
    int pagineAnteprima = -1;
    std::string etichetta;
};

// A report of two long tables of thin borders (shown by the editor in parts,
// printed whole), with a cell merged down across a part's edge, a coloured
// heading row and lines of text between them.
std::string relazioneTabelle(const TestCartella& t) {
    DocumentoRtf d;
    d.stiliTesto = {{"Arial", 0, 0, 10}, {"Arial", 0x0000FF, StileCarattere::Grassetto, 8}};
    d.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}, {"Center", Allineamento::Centro, {}}};
    for (const int righe : {420, 180}) {
        d.aggiungiNL("Riepilogo delle combinazioni", 1, 1);
        auto tabella = std::make_unique<TabellaRtf>(righe, 5);
        tabella->stileBordo = StileBordo::Linea;
        tabella->spessoreBordo = 1;
        tabella->paragrafo = 1;
        tabella->larghezzaMigliore = -90;
        tabella->unisciCelle(60, 4, 1, 9);
        for (int r = 0; r < righe; ++r)
            for (int k = 0; k < 5; ++k) {
                if (tabella->cella(r, k).coperta) continue;
                const std::string testo = r == 0 ? "Colonna " + std::to_string(k)
                                                 : std::to_string(r) + "." + std::to_string(k * 7 + r % 13);
                tabella->scriviTesto(r, k, testo, r == 0 ? 1 : 0, 1);
                if (r == 0) tabella->cella(r, k).sfondo = 0xC0C0FF;
                tabella->cella(r, k).larghezzaMigliore = -20;
            }
        d.aggiungiTabella("", std::move(tabella));
        d.aggiungiNL("Verifica conclusa", 0, 0);
    }
    const std::string percorso = t.file("Tabelle.rtf");
    scriviTestoFile(percorso, testoRtf(d));
    return percorso;
}

std::string relazioneDellaTrave(const TestCartella& t) {
    Quarvo2Base l;
    calcolaTrave(t.percorso(), l);
    return l.cartellaLavoro + "Relaz.rtf";
}

}  // namespace

// The report opened in the editor through its open and printed by its print
// command: as many pages as the reference printing of the same copy, each
// with the same text; the preview shows that many pages from the first.
TEST(StradaStampaRelazione, EveryPageAsTheReferencePrinting) {
    RICHIEDI_CLIENTE(pdftotextPresente(), "pdftotext");
    struct Caso {
        const char* nome;
        std::string (*relazione)(const TestCartella&);
        std::size_t pagineAlmeno;
    };
    const Caso casi[] = {{"tabelle lunghe", relazioneTabelle, 10}, {"relazione della trave", relazioneDellaTrave, 2}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        const std::string relazione = caso.relazione(t);
        Editor e(t.file("stampa.pdf"));
        e.preparaFile(relazione, t.percorso());
        e.mostraEditor(false);
        e.azione(1008)->trigger();  // print
        e.azione(1009)->trigger();  // preview
        const std::vector<std::string> stampate = paginePdf(t.file("stampa.pdf"));

        const auto copia = copiaPerStampa(*e.rve->document(), e.documento);
        QPrinter stampante(QPrinter::HighResolution);
        inPdf(stampante, t.file("riferimento.pdf"));
        const int pagine = stampaDiRiferimento(*copia, stampante);
        const std::vector<std::string> riferimento = paginePdf(t.file("riferimento.pdf"));

        ASSERT_GE(riferimento.size(), caso.pagineAlmeno);
        EXPECT_EQ(int(riferimento.size()), pagine);
        ASSERT_EQ(stampate.size(), riferimento.size());
        for (std::size_t i = 0; i < riferimento.size(); ++i) EXPECT_EQ(stampate[i], riferimento[i]) << "page " << i + 1;
        EXPECT_EQ(e.pagineAnteprima, pagine);
        EXPECT_EQ(e.etichetta, "pag. 1 di " + std::to_string(pagine));
        e.hide();
    }
}
