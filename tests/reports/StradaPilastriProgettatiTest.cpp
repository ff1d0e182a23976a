#include <gtest/gtest.h>

#include <string>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The design of a column that no steel can repair says why: the box that asks
// to resize the section names the check that failed, as the report does. The
// job saved and opened through the job reader, the calculation command with
// the bar design, the boxes it showed and the report it wrote.

namespace {

// A 40 x 40 NTC 2018 column under N = 2500 kN, Mx = 150 kN m, My = 80 kN m,
// designed with the seismic rules of ductility class B: nu = NEd / (Ac fcd) =
// 2500 / (1600 x 1.417) = 1.10 > 0.65 (NTC 2018 7.4.4.2.2.1). No shear acts:
// the one box names the axial limit, with its 0.65, never shear or torsion.
TEST(StradaPilastriProgettati, TheResizeBoxNamesTheSeismicAxialLimit) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->normSism = 0;
    w.datiOpzioni->tipoAnalisi = 1;
    w.datiOpzioni->classDutt = 1;
    w.datiOpzioni->elemCostr = 0;
    w.formaSez->base = 40;
    w.formaSez->altezza = 40;
    generaRettangolo(*w.formaSez);
    w.ferri->numFerri = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    s.n[0] = 2500 * kg;
    s.mx[0] = 150 * kg;
    s.my[0] = 80 * kg;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.progettoBarre = 1;
    l.progettoStaffe = 1;
    l.partiRelazione.fill(1);
    EXPECT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(ris.esitoSforzoSismico, 0);
    ASSERT_GE(ris.esitoTaglio, -1);
    EXPECT_FALSE(r.mostrata(kChiaveInadattaTaglio));
    ASSERT_TRUE(r.mostrata(kChiaveInadattaSforzoSismico));
    std::string testo;
    for (const auto& b : r.boxes)
        if (b.chiave == kChiaveInadattaSforzoSismico) testo = b.testo;
    EXPECT_NE(testo.find("sforzo normale"), std::string::npos) << testo;
    EXPECT_NE(testo.find("= 0.65"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("taglio"), std::string::npos) << testo;
}

}  // namespace
