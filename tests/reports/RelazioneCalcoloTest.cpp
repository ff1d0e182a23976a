#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TestEnv.h"

namespace {

// What a reader of an RTF file sees, one run a line.
std::string testoLetto(const std::string& rtf) {
    std::string testo;
    for (const auto& run : leggiRtf(rtf).run) testo += run.testo + "\n";
    return testo;
}

// Every "-0", "-0.00", "-0.000000" that is not the start of a non-zero number,
// with the text around it.
std::vector<std::string> zeriNegativi(const std::string& testo) {
    static const std::regex re("-0+(\\.0+)?(?![0-9.])");
    std::vector<std::string> out;
    for (std::sregex_iterator it(testo.begin(), testo.end(), re), fine; it != fine; ++it) {
        const auto inizio = std::size_t(std::max<std::ptrdiff_t>(0, it->position() - 30));
        out.push_back(testo.substr(inizio, 60));
    }
    return out;
}

// The rows of the table whose first row opens with that title.
std::vector<RigaRtf> tabellaDi(const std::vector<RigaRtf>& righe, const std::string& titolo) {
    std::vector<RigaRtf> out;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i].celle.empty() || righe[i].celle[0] != titolo) continue;
        out.push_back(righe[i]);
        // The table goes on while the rows keep its width.
        for (std::size_t j = i + 1; j < righe.size() && righe[j].bordi.back() == righe[i].bordi.back(); ++j)
            out.push_back(righe[j]);
        break;
    }
    return out;
}

// The share of the table's width of each column of a row.
std::vector<double> quote(const std::vector<double>& larghezze) {
    double totale = 0;
    for (double l : larghezze) totale += l;
    std::vector<double> out;
    for (double l : larghezze) out.push_back(l / totale);
    return out;
}

std::vector<double> quoteRiga(const RigaRtf& r) {
    std::vector<double> larghezze;
    long prima = 0;
    for (long b : r.bordi) {
        larghezze.push_back(double(b - prima));
        prima = b;
    }
    return quote(larghezze);
}

void attendiQuote(const std::vector<double>& ottenute, const std::vector<double>& attese) {
    constexpr double kTolleranzaQuota = 0.002;  // a twip or two of rounding
    ASSERT_EQ(ottenute.size(), attese.size());
    for (std::size_t c = 0; c < attese.size(); ++c)
        EXPECT_NEAR(ottenute[c], attese[c], kTolleranzaQuota) << "column " << c;
}

// Column widths 15 and 21 percent, as the report sets them.
const std::vector<double> kQuoteVertici = quote({15, 21, 21, 21});
const std::vector<double> kQuoteBarre = quote({15, 21, 21, 21, 21});

// A length of an ODF attribute ("0.6431in", "1.63cm") in inches.
double pollici(const std::string& s) {
    const double v = std::stod(s);
    if (s.ends_with("cm")) return v / 2.54;
    if (s.ends_with("mm")) return v / 25.4;
    if (s.ends_with("pt")) return v / 72.0;
    return v;
}

// The column widths of the table that holds that title, as LibreOffice
// read it from the RTF file and wrote it in its flat ODF format.
std::vector<double> colonneOdf(const std::string& fodt, const std::string& titolo) {
    const auto posTitolo = fodt.find(titolo);
    if (posTitolo == std::string::npos) return {};
    const auto inizio = fodt.rfind("<table:table ", posTitolo);
    const auto fine = fodt.find("<table:table-row", inizio);
    if (inizio == std::string::npos || fine == std::string::npos) return {};
    const std::string testa = fodt.substr(inizio, fine - inizio);
    std::map<std::string, double> stili;
    static const std::regex reStile(
        "<style:style style:name=\"([^\"]+)\" style:family=\"table-column\">\\s*"
        "<style:table-column-properties style:column-width=\"([^\"]+)\"");
    for (std::sregex_iterator it(fodt.begin(), fodt.end(), reStile), e; it != e; ++it)
        stili[(*it)[1]] = pollici((*it)[2]);
    static const std::regex reColonna(
        "<table:table-column table:style-name=\"([^\"]+)\"( table:number-columns-repeated=\"([0-9]+)\")?");
    std::vector<double> out;
    for (std::sregex_iterator it(testa.begin(), testa.end(), reColonna), e; it != e; ++it) {
        const int volte = (*it)[3].matched ? std::stoi((*it)[3]) : 1;
        for (int i = 0; i < volte; ++i) out.push_back(stili[(*it)[1]]);
    }
    return out;
}

std::string leggiFile(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 30 x 50 beam of eight bars with one combination, saved, reopened and
// verified through the calculation command with every report part chosen.
class RelazioneCalcolo : public ::testing::Test {
  protected:
    void calcola(double n, double mx, double my, int analisiSismica = 0) {
        r.rispostaPredefinita = Id::No;  // do not open the results afterwards
        metodoCalcolo = 1;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->tipoAnalisi = analisiSismica;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = n;    // kg, compression positive
        s.mx[0] = mx;  // kg*m
        s.my[0] = my;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.metodoSL = 1;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        RisulSez2 risultati;
        ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_NE(risultati.combFless, 0);
    }
    std::string rtf(const char* nome) const { return leggiFile(l.cartellaLavoro + nome); }

    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
};

}  // namespace

// Axial force and bending about x of the symmetric beam: the neutral axis is
// parallel to x (a = 0) and the resisting moment about y is zero. The report
// shows those zeros without a sign.
TEST_F(RelazioneCalcolo, ZerosOfACalculationArePrintedWithoutSign) {
    calcola(20000, 8000, 0);
    const std::string relazione = testoLetto(rtf("Relaz.rtf"));
    ASSERT_NE(relazione.find("Equaz. asse neutro ax+by+c=0"), std::string::npos);
    EXPECT_NE(relazione.find("a=0.000000;"), std::string::npos);
    EXPECT_NE(relazione.find("MyiR=     0.00"), std::string::npos);
    EXPECT_EQ(zeriNegativi(relazione), std::vector<std::string>{});
    EXPECT_EQ(zeriNegativi(testoLetto(rtf("Distinta.rtf"))), std::vector<std::string>{});
}

// The vertex and bar tables keep their columns of 15 and 21 percent under
// their merged title row, in the file and as LibreOffice reads it.
TEST_F(RelazioneCalcolo, StrainTablesKeepTheirColumnWidths) {
    calcola(20000, 8000, 0);
    const std::string testo = rtf("Relaz.rtf");
    const auto righe = righeTabelle(testo);
    struct Caso {
        const char* titolo;
        const std::vector<double>& quote;
        std::size_t righe;
    };
    const Caso casi[] = {{"VERTICI SEZIONE:", kQuoteVertici, 2 + 4},
                         {"BARRE LONGITUDINALI:", kQuoteBarre, 2 + 8}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        const auto tabella = tabellaDi(righe, c.titolo);
        ASSERT_EQ(tabella.size(), c.righe);
        EXPECT_EQ(tabella[0].bordi.size(), 1u);  // the merged title row
        for (std::size_t i = 1; i < tabella.size(); ++i) attendiQuote(quoteRiga(tabella[i]), c.quote);
    }

    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    const std::string fodt = convertiConLibreOffice(l.cartellaLavoro + "Relaz.rtf", "fodt", t.percorso());
    ASSERT_FALSE(fodt.empty());
    const std::string odf = leggiFile(fodt);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        attendiQuote(quote(colonneOdf(odf, c.titolo)), c.quote);
    }
}

// The job is a beam under the seismic rules of NTC 2018 (the defaults) with
// seismic analysis: the run looks for two bars of 14 mm along each edge and
// the report says what it found (three bars of 16 mm at the top and three at
// the bottom), in its block; the check is not among those not carried out.
// Without seismic analysis the rule does not apply and no block names it.
TEST_F(RelazioneCalcolo, EdgeBarsAreCheckedOnTheRealRoad) {
    calcola(20000, 8000, 0);
    EXPECT_EQ(testoLetto(rtf("Relaz.rtf")).find("NEI BORDI SUPERIORE ED INFERIORE"), std::string::npos);
    calcola(20000, 8000, 0, 1);
    ASSERT_EQ(l.datiOpzioni->elemCostr, 1);
    ASSERT_EQ(l.datiOpzioni->normSism, 7);
    const std::string relazione = testoLetto(rtf("Relaz.rtf"));
    ASSERT_NE(relazione.find("VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI SUPERIORE ED INFERIORE"),
              std::string::npos);
    EXPECT_NE(relazione.find("nel bordo superiore: 3; nel bordo inferiore: 3 (almeno 2 per bordo)"),
              std::string::npos);
    EXPECT_EQ(relazione.find("nei bordi: verifica non eseguita"), std::string::npos);
    EXPECT_EQ(relazione.find("Non sono presenti almeno due barre"), std::string::npos);
}
