#include <gtest/gtest.h>

#include <regex>

#include "engine/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// What a reader of the RTF file sees, one run a line.
std::string testoLetto(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    std::string testo;
    for (const auto& run : leggiRtf(std::string(b.begin(), b.end())).run) testo += run.testo + "\n";
    return testo;
}

// Every "-0", "-0.00", "-0.000000" that is not the start of a non-zero number.
std::vector<std::string> zeriNegativi(const std::string& testo) {
    static const std::regex re("-0+(\\.0+)?(?![0-9.])");
    std::vector<std::string> out;
    for (std::sregex_iterator it(testo.begin(), testo.end(), re), fine; it != fine; ++it) {
        const auto inizio = std::size_t(std::max<std::ptrdiff_t>(0, it->position() - 30));
        out.push_back(testo.substr(inizio, 60));
    }
    return out;
}

}  // namespace

// Axial force and bending about x of the symmetric 30 x 50 beam: the neutral axis is
// parallel to x (a = 0) and the resisting moment about y is zero. Saved,
// reopened and verified through the calculation command, the report it
// writes shows those zeros without a sign.
TEST(RelazioneNumeri, ZerosOfACalculationArePrintedWithoutSign) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // do not open the results afterwards
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000;  // kg, compression positive
    s.mx[0] = 8000;  // kg*m
    s.my[0] = 0;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());

    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.metodoSL = 1;
    l.partiRelazione.fill(1);
    ASSERT_EQ(eseguiCalcolo(l), 1);
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_NE(risultati.combFless, 0);

    const std::string relazione = testoLetto(l.cartellaLavoro + "Relaz.rtf");
    ASSERT_NE(relazione.find("Equaz. asse neutro ax+by+c=0"), std::string::npos);
    EXPECT_NE(relazione.find("a=0.000000;"), std::string::npos) << relazione;
    EXPECT_NE(relazione.find("MyiR=     0.00"), std::string::npos) << relazione;
    EXPECT_EQ(zeriNegativi(relazione), std::vector<std::string>{});
    EXPECT_EQ(zeriNegativi(testoLetto(l.cartellaLavoro + "Distinta.rtf")), std::vector<std::string>{});
}
