#include <gtest/gtest.h>

#include <string>

#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The formwork of the bar schedule on the user's road: the job saved, opened
// through the job reader, verified by the calculation command and the
// Distinta.rtf it wrote read back. A hollow section is formed on both faces,
// the round one as the rectangular and polygonal ones: its area per metre is
// the outer and the inner circumference.

namespace {

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

std::string distinta(void (*forma)(Quarvo2Base&)) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window afterwards
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    FinestraCalcolo w;
    preparaLavoroTrave(w, t.percorso());
    forma(w);
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 0;
    s.mx[0] = 5000;
    w.segnaModificato();
    EXPECT_TRUE(w.salvaLavoro());
    FinestraCalcolo l;
    EXPECT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    l.datiOpzioni->norma = kNormaNTC2018;
    l.metodoSL = 1;
    l.progettoBarre = 0;
    l.progettoStaffe = 0;
    EXPECT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;
    const auto b = leggiByteFile(l.cartellaLavoro + "Distinta.rtf");
    std::string testo;
    for (const auto& run : leggiRtf(std::string(b.begin(), b.end())).run) testo += run.testo + "|";
    return testo;
}

TEST(StradaDistintaCasseri, HollowSectionsAreFormedOnBothFaces) {
    struct Caso {
        const char* nome;
        void (*forma)(Quarvo2Base&);
        const char* superficie;
    };
    const Caso casi[] = {
        // 2 pi 25 = 157.08 cm
        {"circle", cerchioSeiFerri16, "S =   1.57 mq/ml"},
        // 2 pi (25 + 15) = 251.33 cm: the hole of radius 25 - 10 is formed too
        {"ring", coronaSeiFerri16, "S =   2.51 mq/ml"},
        // 2 (30 + 50) + 2 (10 + 30) = 240 cm
        {"hollow rectangle", rettangoloCavoTrave, "S =   2.40 mq/ml"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string d = distinta(c.forma);
        EXPECT_NE(d.find(c.superficie), std::string::npos) << d;
    }
}

}  // namespace
