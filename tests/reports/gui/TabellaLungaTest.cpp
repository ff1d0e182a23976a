#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>
#include <vector>

#include "reports/DocumentoRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/DocumentoQt.h"
#include "reports/gui/StampaDocumento.h"
#include "tests/support/TestEnv.h"

// A long table of a report (the loads, the summary of thousands of
// combinations) as the editor shows it and takes it back.

namespace {

struct Caso {
    const char* nome;
    int righe;
    int bordo;  // pixels; 0 none
};

// A centred title, a table of `righe` rows of three columns (a coloured
// first row with an empty cell, a cell merged down across the 64th row and
// one merged across two columns), then a closing line.
std::unique_ptr<DocumentoRtf> documentoConTabella(const Caso& c) {
    auto d = std::make_unique<DocumentoRtf>();
    d->stiliTesto = {{"Arial", 0, 0, 10}, {"Arial", 0x0000FF, StileCarattere::Grassetto, 8}};
    d->stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}, {"Center", Allineamento::Centro, {}}};
    d->aggiungiNL("Riepilogo", 1, 1);
    auto t = std::make_unique<TabellaRtf>(c.righe, 3);
    t->stileBordo = c.bordo == 0 ? StileBordo::Nessuno : StileBordo::Linea;
    t->spessoreBordo = std::max(1, c.bordo);
    t->paragrafo = 1;
    t->larghezzaMigliore = -80;
    if (c.righe > 70) {
        t->unisciCelle(60, 2, 1, 8);  // rows 60-67 of the last column
        t->unisciCelle(c.righe - 1, 0, 2, 1);
    }
    for (int r = 0; r < c.righe; ++r)
        for (int k = 0; k < 3; ++k) {
            if (t->cella(r, k).coperta) continue;
            // The last cell of the first row is empty (as under the unit of
            // the safety factor in the summary).
            if (r > 0 || k < 2) t->scriviTesto(r, k, std::to_string(r * 3 + k), r == 0 ? 1 : 0, 1);
            if (r == 0) t->cella(r, k).sfondo = 0xC0C0FF;
            t->cella(r, k).larghezzaMigliore = k == 0 ? -20 : -40;
        }
    d->aggiungiTabella("", std::move(t));
    d->aggiungiNL("Fine", 0, 0);
    return d;
}

// The rows of dark pixels down the column x of the picture: (first y, height).
std::vector<std::pair<int, int>> lineeScure(const QImage& im, int x) {
    std::vector<std::pair<int, int>> linee;
    for (int y = 0; y < im.height(); ++y) {
        if (qGray(im.pixel(x, y)) >= 128) continue;
        if (!linee.empty() && linee.back().first + linee.back().second == y)
            ++linee.back().second;
        else
            linee.push_back({y, 1});
    }
    return linee;
}

// The place and width of each column's cells in a part's third row.
std::vector<std::pair<qreal, qreal>> colonne(QTextDocument& q, const QTextTable& t) {
    std::vector<std::pair<qreal, qreal>> c;
    for (int k = 0; k < t.columns(); ++k) {
        const QRectF r = q.documentLayout()->blockBoundingRect(q.findBlock(t.cellAt(2, k).firstPosition()));
        c.push_back({r.x(), r.width()});
    }
    return c;
}

}  // namespace

// What the editor takes back from a long table is the table it was given:
// the same RTF to the byte, with its merges, colours (also of an empty
// cell) and widths, for tables with a border and without; text typed between the rows of two parts the
// editor shows it in makes two tables, and the text stays between them.
TEST(TabellaLunga, TakenBackAsTheTableItWas) {
    for (const Caso& c : {Caso{"corta", 10, 1}, Caso{"lunga", 300, 1}, Caso{"senza bordo", 300, 0},
                          Caso{"bordo largo", 300, 2}, Caso{"giusta", 128, 1}}) {
        SCOPED_TRACE(c.nome);
        const auto d = documentoConTabella(c);
        QTextDocument q;
        documentoInQt(*d, q);
        DocumentoRtf indietro;
        indietro.stiliTesto = d->stiliTesto;
        indietro.stiliParagrafo = d->stiliParagrafo;
        EXPECT_EQ(documentoDaQt(q, indietro), 0);
        EXPECT_EQ(testoRtf(indietro), testoRtf(*d));
    }

    const auto d = documentoConTabella({"lunga", 300, 1});
    QTextDocument q;
    documentoInQt(*d, q);
    // Text typed in the block after the first part.
    const QList<QTextFrame*> parti = q.rootFrame()->childFrames();
    ASSERT_GE(parti.size(), 2);
    QTextCursor c(&q);
    c.setPosition(parti[0]->lastPosition() + 1);
    c.insertText("nota");
    DocumentoRtf indietro;
    indietro.stiliTesto = d->stiliTesto;
    indietro.stiliParagrafo = d->stiliParagrafo;
    documentoDaQt(q, indietro);
    std::vector<ParagrafoDoc::Tipo> tipi;
    int righe = 0;
    for (const ParagrafoDoc& p : indietro.elencoParagrafi()) {
        tipi.push_back(p.tipo);
        if (p.tipo == ParagrafoDoc::Tipo::Tabella) righe += p.tabella->numRighe();
    }
    using T = ParagrafoDoc::Tipo;
    EXPECT_EQ(tipi, (std::vector<T>{T::Testo, T::Tabella, T::Testo, T::Tabella, T::Testo}));
    EXPECT_EQ(righe, 300);
    EXPECT_NE(indietro.testoSemplice().find("\nnota\n"), std::string::npos);
}

// A long table shown looks as one table: down its first column the rows are
// parted by lines of one pixel, one a row and evenly spaced, where the
// editor shows it in parts as where it does not.
TEST(TabellaLunga, ShownAsOneTable) {
    const Caso c{"lunga", 200, 1};
    const auto d = documentoConTabella(c);
    QTextDocument q;
    documentoInQt(*d, q);
    q.setTextWidth(500);
    const QSizeF dimensione = q.documentLayout()->documentSize();
    QImage im(500, int(dimensione.height()), QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        QPainter p(&im);
        q.drawContents(&p);
    }
    // The table is centred at 80 % of the page: its first column starts
    // past the first tenth.
    const std::vector<std::pair<int, int>> linee = lineeScure(im, 500 / 10 + 8);
    ASSERT_EQ(linee.size(), std::size_t(c.righe + 1));
    for (std::size_t i = 0; i < linee.size(); ++i) EXPECT_EQ(linee[i].second, 1) << "line " << i;
    // The first row is of bold text, the others alike.
    const int passo = linee[2].first - linee[1].first;
    for (std::size_t i = 2; i < linee.size(); ++i)
        EXPECT_EQ(linee[i].first - linee[i - 1].first, passo) << "row " << i;
    // Across a row, under its top line: the lines of the three columns'
    // edges, one pixel each.
    const QImage riga = im.copy(0, linee[100].first + 1, im.width(), 1).transformed(QTransform().rotate(90));
    const std::vector<std::pair<int, int>> colonne = lineeScure(riga, 0);
    ASSERT_EQ(colonne.size(), 4u);
    for (const auto& [x, larghezza] : colonne) EXPECT_EQ(larghezza, 1) << "x " << x;
}

// Every part of a long table has the columns of one table: each column
// at the same place and of the same width in every part, and as in the table
// of the same rows shown in one part, also where, as in the reports, only
// one row of the table gives the widths.
TEST(TabellaLunga, PartsHaveTheColumnsOfOneTable) {
    const auto tabella = [](int righe) {
        auto d = std::make_unique<DocumentoRtf>();
        d->stiliTesto = {{"Arial", 0, 0, 8}};
        d->stiliParagrafo = {{"Center", Allineamento::Centro, {}}};
        auto t = std::make_unique<TabellaRtf>(righe, 4);
        t->stileBordo = StileBordo::Linea;
        t->spessoreBordo = 1;
        for (int r = 0; r < righe; ++r)
            for (int k = 0; k < 4; ++k) t->scriviTesto(r, k, std::to_string(r * 1000 + k), 0, 0);
        const int larghezze[] = {10, 20, 30, 40};
        for (int k = 0; k < 4; ++k) t->cella(1, k).larghezzaMigliore = -larghezze[k];
        d->aggiungiTabella("", std::move(t));
        return d;
    };
    QTextDocument unaParte;
    documentoInQt(*tabella(40), unaParte);
    unaParte.setTextWidth(600);
    ASSERT_EQ(unaParte.rootFrame()->childFrames().size(), 1);
    const auto attese =
        colonne(unaParte, *qobject_cast<QTextTable*>(unaParte.rootFrame()->childFrames().front()));
    EXPECT_NEAR(attese[3].second, 4 * attese[0].second, 4.0) << "the widths of the row that gives them";
    QTextDocument inParti;
    documentoInQt(*tabella(300), inParti);
    inParti.setTextWidth(600);
    const QList<QTextFrame*> parti = inParti.rootFrame()->childFrames();
    ASSERT_GE(parti.size(), 4);
    for (int i = 0; i < parti.size(); ++i) {
        auto* t = qobject_cast<QTextTable*>(parti[i]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(colonne(inParti, *t), attese) << "part " << i;
    }
}

// A column too narrow for a word of its cells is widened alike in every
// part, at the page width the editor gives and wider: the word is on one
// line, also where only one part holds it, and every part keeps the columns
// of the others; shown for the printer (whole), the widths stay the table's.
TEST(TabellaLunga, ColumnNarrowerThanAWordWidenedInEveryPart) {
    static constexpr int kRighe = 300;
    const auto tabella = [] {
        auto d = std::make_unique<DocumentoRtf>();
        d->stiliTesto = {{"Times New Roman", 0, 0, 10}};
        d->stiliParagrafo = {{"Center", Allineamento::Centro, {}}};
        auto t = std::make_unique<TabellaRtf>(kRighe, 4);
        t->stileBordo = StileBordo::Linea;
        t->spessoreBordo = 1;
        t->margineCelle = 2;
        for (int r = 0; r < kRighe; ++r)
            for (int k = 0; k < 4; ++k) {
                // Column 0, of 3 %, holds "7" but in row 200 (the fourth part).
                const std::string testo = k != 0 ? std::to_string(r) : r == 200 ? "12.3456" : "7";
                t->scriviTesto(r, k, testo, 0, 0);
                t->cella(r, k).larghezzaMigliore = -(k == 0 ? 3 : k == 1 ? 37 : 30);
            }
        d->aggiungiTabella("", std::move(t));
        return d;
    };
    const auto d = tabella();
    for (const qreal pagina : {400.0, 700.0}) {
        SCOPED_TRACE(pagina);
        QTextDocument q;
        documentoInQt(*d, q, true, 400);
        q.setTextWidth(pagina + 2 * q.documentMargin());
        const QList<QTextFrame*> parti = q.rootFrame()->childFrames();
        ASSERT_EQ(parti.size(), 5);
        std::vector<std::vector<std::pair<qreal, qreal>>> parte;
        for (QTextFrame* f : parti) {
            auto* t = qobject_cast<QTextTable*>(f);
            ASSERT_NE(t, nullptr);
            parte.push_back(colonne(q, *t));
        }
        for (std::size_t i = 1; i < parte.size(); ++i) EXPECT_EQ(parte[i], parte.front()) << "part " << i;
        const QTextBlock parola =
            q.findBlock(qobject_cast<QTextTable*>(parti[3])->cellAt(200 - 192, 0).firstPosition());
        ASSERT_EQ(parola.text(), "12.3456");
        EXPECT_EQ(parola.layout()->lineCount(), 1);
        // The other columns keep their proportions.
        EXPECT_NEAR(parte[0][2].second / parte[0][3].second, 1.0, 0.02);
    }
    // What is read back and written is the table given.
    QTextDocument q;
    documentoInQt(*d, q, true, 400);
    DocumentoRtf indietro;
    indietro.stiliTesto = d->stiliTesto;
    indietro.stiliParagrafo = d->stiliParagrafo;
    documentoDaQt(q, indietro);
    EXPECT_EQ(testoRtf(indietro), testoRtf(*d));
}

// Printed, a table takes the pages of the whole table, each row where the
// whole table puts it: Qt breaks the pages of a table in parts elsewhere and
// draws their edges at the printer's resolution, so the printer gets the
// tables whole, and with the collapsed borders the editor does not draw (a
// short table, shown in one part, too).
TEST(TabellaLunga, PrintedOnThePagesOfTheWholeTable) {
    for (const Caso& caso : {Caso{"lunga", 1500, 1}, Caso{"corta", 40, 1}}) {
        SCOPED_TRACE(caso.nome);
        TestCartella cartella;
        const auto d = documentoConTabella(caso);
        QTextDocument mostrato;
        documentoInQt(*d, mostrato);
        QTextDocument intero;
        documentoInQt(*d, intero, false);
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QString::fromStdString(cartella.file("t.pdf")));
        const auto copia = copiaPerStampa(mostrato, *d);
        const int pagine = pagineDocumento(intero, stampante);
        EXPECT_GT(pagine, caso.righe / 100);
        EXPECT_EQ(pagineDocumento(*copia, stampante), pagine);
        // Laid out on the printer's page as the printing does: the same height.
        const auto altezza = [&stampante](const QTextDocument& documento) {
            std::unique_ptr<QTextDocument> c(documento.clone());
            c->documentLayout()->setPaintDevice(&stampante);
            c->setPageSize(stampante.pageRect(QPrinter::DevicePixel).size());
            return c->documentLayout()->documentSize().height();
        };
        EXPECT_EQ(altezza(*copia), altezza(intero));
    }
}

// The editor never breaks a cell's word; the printer breaks the lines as
// before, also of a short table without borders (which the editor shows
// whole, as the printer does): the printed copy has no line that is never
// broken.
TEST(TabellaLunga, PrintedWithTheLinesBrokenAsBefore) {
    for (const Caso& caso : {Caso{"senza bordo", 10, 0}, Caso{"bordo largo", 10, 2}, Caso{"lunga", 300, 1}}) {
        SCOPED_TRACE(caso.nome);
        const auto d = documentoConTabella(caso);
        QTextDocument mostrato;
        documentoInQt(*d, mostrato);
        int interi = 0;
        for (QTextBlock b = mostrato.begin(); b.isValid(); b = b.next())
            interi += b.blockFormat().nonBreakableLines();
        EXPECT_GT(interi, 0) << "shown, the cells' words are never broken";
        const auto copia = copiaPerStampa(mostrato, *d);
        for (QTextBlock b = copia->begin(); b.isValid(); b = b.next())
            EXPECT_FALSE(b.blockFormat().nonBreakableLines()) << b.text().toStdString();
    }
}
