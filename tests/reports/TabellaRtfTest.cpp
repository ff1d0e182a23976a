#include <gtest/gtest.h>

#include <regex>

#include "reports/DocumentoOspite.h"
#include "reports/ScrittoreRtf.h"
#include "reports/TabellaRtf.h"

namespace {

std::vector<int> bordiCelle(const std::string& rtf) {
    std::vector<int> v;
    const std::regex re("\\\\cellx([0-9]+)");
    for (std::sregex_iterator it(rtf.begin(), rtf.end(), re), fine; it != fine; ++it)
        v.push_back(std::stoi((*it)[1]));
    return v;
}

std::string rtfDiTabella(std::unique_ptr<TabellaRtf> t) {
    DocumentoRtf doc;
    impostaStiliOspite(doc);
    doc.aggiungiTabella("t", std::move(t));
    return testoRtf(doc);
}

}  // namespace

TEST(TabellaRtf, MergeJoinsContentAndCutsAtTheEdges) {
    TabellaRtf t(3, 3);
    t.cella(0, 1).aggiungiNL("b", 2, 1);
    t.cella(0, 0).aggiungiNL("a", 2, 1);
    EXPECT_TRUE(t.unisciCelle(0, 0, 5, 1));  // three columns at most
    EXPECT_EQ(t.cella(0, 0).colonneUnite, 3);
    EXPECT_EQ(t.cella(0, 0).paragrafi.size(), 2u);
    EXPECT_TRUE(t.cella(0, 2).coperta);
    EXPECT_EQ(t.origine(0, 2), std::make_pair(0, 0));
    EXPECT_FALSE(t.unisciCelle(0, 1, 2, 2));  // overlaps the first merge
    EXPECT_FALSE(t.unisciCelle(1, 1, 1, 1));  // a single cell
    EXPECT_FALSE(t.unisciCelle(3, 0, 2, 1));  // outside
    EXPECT_TRUE(t.unisciCelle(1, 1, 2, 2));
    EXPECT_EQ(t.origine(2, 2), std::make_pair(1, 1));
    EXPECT_EQ(t.origine(2, 0), std::make_pair(2, 0));
}

// Merging, the empty cells bring no empty paragraphs: the text of the others
// joins the first cell, as a word processor does.
TEST(TabellaRtf, MergeLeavesOutTheEmptyCells) {
    TabellaRtf t(1, 4);
    t.cella(0, 0).aggiungiNL("esito", 2, 1);
    t.cella(0, 1).aggiungiNL("", 2, 1);
    t.cella(0, 2).aggiungiNL("c", 2, 1);
    t.cella(0, 3).aggiungi("", 2);
    ASSERT_TRUE(t.unisciCelle(0, 0, 4, 1));
    const std::vector<ParagrafoTesto>& p = t.cella(0, 0).paragrafi;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].testi[0].testo, "esito");
    EXPECT_EQ(p[1].testi[0].testo, "c");
}

TEST(TabellaRtf, ColumnWidths) {
    struct Caso {
        const char* nome;
        std::vector<int> percento;  // 0: not set
        int larghezzaTabella;
        std::vector<int> bordi;
    };
    const Caso casi[] = {
        {"no widths: equal columns", {0, 0, 0}, 0, {3212, 6425, 9638}},
        {"the rest shared by the columns without width", {10, 0, 0}, -100, {963, 5300, 9638}},
        {"percent of a half-wide table", {30, 70}, -50, {1445, 4819}},
        {"widths over 100 are scaled", {60, 60}, -100, {4819, 9638}},
        {"table over 100 percent is cut", {50, 50}, -150, {4819, 9638}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto t = std::make_unique<TabellaRtf>(1, int(c.percento.size()));
        t->larghezzaMigliore = c.larghezzaTabella;
        for (std::size_t i = 0; i < c.percento.size(); ++i)
            t->cella(0, int(i)).larghezzaMigliore = -c.percento[i];
        EXPECT_EQ(bordiCelle(rtfDiTabella(std::move(t))), c.bordi);
    }
}

TEST(TabellaRtf, VerticalAndHorizontalMergesInRtf) {
    auto t = std::make_unique<TabellaRtf>(3, 3);
    t->unisciCelle(0, 0, 1, 2);
    t->unisciCelle(2, 1, 2, 1);
    t->cella(0, 0).aggiungiNL("alto", 2, 1);
    t->cella(2, 1).aggiungiNL("largo", 2, 1);
    const std::string rtf = rtfDiTabella(std::move(t));
    // Row 0: first of a vertical merge; row 1: its continuation; row 2: two cells, the second two columns
    // wide.
    EXPECT_EQ(bordiCelle(rtf), (std::vector<int>{3212, 6425, 9638, 3212, 6425, 9638, 3212, 9638}));
    const auto primo = rtf.find("\\clvmgf");
    const auto secondo = rtf.find("\\clvmrg");
    ASSERT_NE(primo, std::string::npos);
    ASSERT_NE(secondo, std::string::npos);
    EXPECT_LT(rtf.find("\\row"), secondo);
    EXPECT_NE(rtf.find("largo}\\cell"), std::string::npos);
    std::size_t celle = 0;
    for (std::size_t p = 0; (p = rtf.find("\\cell\r\n", p)) != std::string::npos; ++p) ++celle;
    EXPECT_EQ(celle, 8u);
}

TEST(TabellaRtf, ConsecutiveTablesStayApart) {
    DocumentoRtf doc;
    impostaStiliOspite(doc);
    doc.aggiungiTabella("a", std::make_unique<TabellaRtf>(1, 2));
    doc.aggiungiTabella("vuota", std::make_unique<TabellaRtf>(0, 0));
    doc.aggiungiTabella("b", std::make_unique<TabellaRtf>(1, 1));
    doc.aggiungiNL("dopo", 0, 0);
    doc.aggiungiTabella("c", std::make_unique<TabellaRtf>(1, 1));
    const std::string rtf = testoRtf(doc);
    // Between the rows of two tables stands one paragraph outside any table;
    // a table after a text paragraph needs none.
    const std::regex re("\\\\row\r\n([\\s\\S]*?)\\\\trowd");
    std::vector<std::string> tra;
    for (std::sregex_iterator it(rtf.begin(), rtf.end(), re), fine; it != fine; ++it) tra.push_back((*it)[1]);
    ASSERT_EQ(tra.size(), 2u);
    EXPECT_EQ(tra[0], "\\pard\\plain\\fs2\\par\r\n");
    EXPECT_EQ(tra[1].find("\\fs2\\par"), std::string::npos);
    EXPECT_NE(tra[1].find("dopo}\\par"), std::string::npos);
}

// A cell written as text alone is the cell that cancella then aggiungiNL
// make: asked for, it holds that paragraph and keeps what it had besides;
// the RTF of a table so written is the RTF of the same table made cell by
// cell, merges, backgrounds and long or unusual texts included.
TEST(TabellaRtf, CellsWrittenAsTextAloneAreTheCellsTheyStandFor) {
    const std::string lungo(70000, 'x');  // beyond what a text alone holds
    struct Cella {
        int riga, colonna;
        std::string testo;
        int stile, paragrafo;
    };
    const std::vector<Cella> celle = {
        {0, 0, "titolo", 3, 1},  {1, 0, "1", 2, 1},        {1, 1, "-12.50", 2, 1}, {1, 2, "{\\}", 2, 0},
        {2, 0, "", 2, 1},        {2, 1, "citt\xE0", 2, 2}, {2, 2, lungo, 2, 1},    {3, 1, "a", 400, 1},
        {3, 2, "b", 2, 300},     {3, 0, "due volte", 2, 1}, {3, 0, "ultima", 1, 2},
    };
    auto comeTesti = std::make_unique<TabellaRtf>(5, 3);
    auto comeCelle = std::make_unique<TabellaRtf>(5, 3);
    for (TabellaRtf* t : {comeTesti.get(), comeCelle.get()}) {
        t->sfondo = 0xEEEEEE;
        t->cella(4, 0).sfondo = 0x00FF00;
        t->cella(1, 1).larghezzaMigliore = -40;
    }
    for (const Cella& c : celle) {
        comeTesti->scriviTesto(c.riga, c.colonna, c.testo, c.stile, c.paragrafo);
        CellaRtf& x = comeCelle->cella(c.riga, c.colonna);
        x.cancella();
        x.aggiungiNL(c.testo, c.stile, c.paragrafo);
    }
    for (TabellaRtf* t : {comeTesti.get(), comeCelle.get()}) t->unisciCelle(0, 0, 3, 1);
    EXPECT_THROW(comeTesti->scriviTesto(5, 0, "fuori", 2, 1), std::out_of_range);

    std::optional<TabellaRtf::TestoCella> testo;
    EXPECT_EQ(comeTesti->cellaFatta(2, 1, testo), nullptr);
    ASSERT_TRUE(testo);
    EXPECT_EQ(testo->testo, "citt\xE0");
    EXPECT_EQ(comeTesti->cellaFatta(4, 1, testo), nullptr);
    EXPECT_FALSE(testo);  // an empty cell
    EXPECT_NE(comeTesti->cellaFatta(1, 1, testo), nullptr);  // it had its object already
    EXPECT_EQ(comeTesti->cella(1, 1).larghezzaMigliore, -40);
    EXPECT_EQ(rtfDiTabella(std::move(comeTesti)), rtfDiTabella(std::move(comeCelle)));

    // Asked for afterwards, every cell holds what the cell-by-cell table holds.
    TabellaRtf a(2, 2), b(2, 2);
    a.scriviTesto(0, 1, "x", 2, 1);
    a.scriviTesto(1, 0, "y", 5, 0);
    b.cella(0, 1).aggiungiNL("x", 2, 1);
    b.cella(1, 0).aggiungiNL("y", 5, 0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(a.cella(r, c).paragrafi, b.cella(r, c).paragrafi) << r << c;
}
