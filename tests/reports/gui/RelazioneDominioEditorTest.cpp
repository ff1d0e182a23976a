#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <string>
#include <vector>

#include "reports/LettoreRtf.h"
#include "reports/ScrittoreRtf.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"

// The domain report of a job, written by the domain viewer's report command
// and opened in the program's editor, read as a checking engineer reads its
// safety factors.

namespace {

class Editor : public TDlgEditorRtf {
  public:
    Editor() : TDlgEditorRtf(nullptr) {}
};

// The "Trave" job with `n` combinations spread over the domain (kg, kg*m, N
// compression positive), saved and opened again, and its Dominio.rtf.
std::string relazioneDominio(TestCartella& t, int n) {
    Quarvo2Base w;
    FinestraDominio l;
    preparaLavoroTrave(w, t.percorso());
    unsigned seme = 4242;
    const auto caso = [&seme] {
        seme = seme * 1103515245u + 12345u;
        return static_cast<double>((seme >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < n; ++i) {
        const double my = -15000 + 30000 * caso();
        const double mx = -25000 + 50000 * caso();
        const double nn = -60000 + 280000 * caso();
        aggiungiCombinazione(*w.sollSlu, nn, mx, my);
    }
    w.segnaModificato();
    if (!w.salvaLavoro() || riapriLavoro(w, l) != 1) return {};
    VistaDominio v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    v.allocaDominio();
    if (v.costruisciDominio() != 1 || v.scriviRelazione() != 1) return {};
    return v.percorsoRelazione();
}

// The parts of the check table (14 columns, "sic." the 12th) as shown.
std::vector<QTextTable*> partiVerifiche(QTextDocument& d) {
    std::vector<QTextTable*> parti;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f); t != nullptr && t->columns() == 14) parti.push_back(t);
    return parti;
}

}  // namespace

// The texts of the "sic." cells (the heading and a factor a combination)
// laid out on more than one line, and how many there are.
int fattoriSpezzati(QTextDocument& d, int& fattori, std::string& spezzati) {
    d.documentLayout()->documentSize();
    int n = 0;
    fattori = 0;
    spezzati.clear();
    for (QTextTable* p : partiVerifiche(d))
        for (int r = 0; r < p->rows(); ++r) {
            const QTextTableCell c = p->cellAt(r, 11);
            const QTextBlock b = c.firstCursorPosition().block();
            // The closing verdict across the row, the empty cell under the unit row.
            if (c.columnSpan() > 1 || b.text().isEmpty()) continue;
            ++fattori;
            if (b.layout() == nullptr || b.layout()->lineCount() != 1) {
                ++n;
                spezzati += " '" + b.text().toStdString() + "'";
            }
        }
    return n;
}

// With 5 combinations and with 75 (a report longer than the window, whose
// scroll bar narrows the page), every safety factor of Dominio.rtf is on one
// line of its cell in the editor ("1.1684", never "1." above "1684"), and the
// parts the long table is shown in have their columns at the same places and
// widths; saved, the report is the one written; in a window made narrower
// the factors stay whole.
TEST(RelazioneDominioEditor, SafetyFactorsWholeOnOneLineAndPartsAligned) {
    for (const int n : {5, 75}) {
        SCOPED_TRACE(n);
        TestCartella t;
        RisponditoreTest risposte;
        risposte.rispostaPredefinita = Id::No;
        ImpostaUnita unita{kUnitaTecniche};
        const std::string percorso = relazioneDominio(t, n);
        ASSERT_FALSE(percorso.empty());
        Editor e;
        e.preparaFile(percorso, t.percorso());
        e.mostraEditor(false);
        QApplication::processEvents();
        QTextDocument& d = *e.rve->document();
        EXPECT_EQ(e.rve->verticalScrollBar()->isVisible(), n > 5);
        const std::vector<QTextTable*> parti = partiVerifiche(d);
        ASSERT_EQ(parti.size(), n > 5 ? 2u : 1u);
        ASSERT_EQ(parti.front()->cellAt(0, 11).firstCursorPosition().block().text(), "sic.");
        int fattori = 0;
        std::string spezzati;
        EXPECT_EQ(fattoriSpezzati(d, fattori, spezzati), 0) << spezzati;
        EXPECT_EQ(fattori, n + 1);
        // The place and width of each column in each part's row 2.
        std::vector<std::vector<std::pair<qreal, qreal>>> colonne;
        for (QTextTable* p : parti) {
            std::vector<std::pair<qreal, qreal>> x;
            for (int k = 0; k < p->columns(); ++k) {
                const QRectF r =
                    d.documentLayout()->blockBoundingRect(p->cellAt(2, k).firstCursorPosition().block());
                x.push_back({r.x(), r.width()});
            }
            colonne.push_back(x);
        }
        for (std::size_t i = 1; i < colonne.size(); ++i)
            EXPECT_EQ(colonne[i], colonne.front()) << "part " << i;
        // Saved, the report is the one written.
        DocumentoRtf scritto;
        ASSERT_TRUE(leggiRtf(leggiTestoFile(percorso), scritto).letto);
        ASSERT_TRUE(e.scriviFile(t.file("copia.rtf"), EditorRtfBase::Formato::Rtf));
        EXPECT_EQ(leggiTestoFile(t.file("copia.rtf")), testoRtf(scritto));
        // The window made narrower by the user.
        e.resize(e.width() * 3 / 4, e.height());
        QApplication::processEvents();
        EXPECT_EQ(fattoriSpezzati(d, fattori, spezzati), 0) << "narrower:" << spezzati;
        e.rve->document()->setModified(false);
        e.hide();
    }
}
