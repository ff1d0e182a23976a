#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

// The cracked 30 x 50 beam (bars of 16 mm: three at y = -21, three at y =
// 21, two at y = 0; n = 15; concrete b = 30 from y = -25 up to the zero line
// yn) under a compression C (kg) and a moment M (kg cm) that compresses the
// bottom: the stress is k (yn - y) where positive, the zero line is found by
// bisection on the eccentricity of the resultant (-M / C about the origin),
// and k from the axial force.
struct Fessurata {
    double sc = 0, ssTop = 0;
    Fessurata(double compressione, double momento) {
        const double b = 30.0, a16 = std::numbers::pi * 0.64;
        const double yBarre[] = {-21, -21, -21, 21, 21, 21, 0, 0};
        const auto risultanti = [&](double yn, double& f, double& m) {
            const double u = std::min(yn, 25.0);
            f = b * (yn * (u + 25.0) - (u * u - 625.0) / 2.0);
            m = b * (yn * (u * u - 625.0) / 2.0 - (u * u * u + 15625.0) / 3.0);
            for (double y : yBarre) {
                f += 15.0 * a16 * (yn - y);
                m += 15.0 * a16 * (yn - y) * y;
            }
        };
        const double e = -momento / compressione;
        double lo = -24.99, hi = 1000.0;
        for (int i = 0; i < 200; ++i) {
            const double yn = (lo + hi) / 2.0;
            double f = 0, m = 0;
            risultanti(yn, f, m);
            (m / f > e ? hi : lo) = yn;  // the lever arm falls as yn rises
        }
        const double yn = (lo + hi) / 2.0;
        double f = 0, m = 0;
        risultanti(yn, f, m);
        const double k = compressione / f;
        sc = k * (yn + 25.0);
        ssTop = 15.0 * k * (yn - 21.0);
    }
};

}  // namespace

// The 30 x 50 beam of eight bars with rare, frequent and quasi-permanent
// combinations (a null one among them), saved, reopened through the job
// reader and verified through the calculation command: the results file
// holds the serviceability outcomes and values, the job's load sets are as
// the user gave them, and the report shows those outcomes.
TEST(StradaEsercizio, ServiceabilityResultsOfASavedAndReopenedJob) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    // kg and kg*m, N positive in compression, reference axes.
    aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);
    aggiungiCombinazione(*w.sollRare, 20000, 3000, 0);
    aggiungiCombinazione(*w.sollRare, 0, 0, 0);
    aggiungiCombinazione(*w.sollQPerm, 20000, 2000, 0);
    aggiungiCombinazione(*w.sollQPerm, 0, 0, 0);
    aggiungiCombinazione(*w.sollFreq, 0, 8000, 0);
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());

    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    ASSERT_EQ(l.sollRare->numComb, 2);
    l.metodoSL = 1;
    l.partiRelazione.fill(1);
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_FALSE(r.mostrata(29560));

    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    // The default material neglects the concrete in tension in the stress
    // checks: the cracked section, solved here on its own.
    ASSERT_NE(l.materialeLavoro(), nullptr);
    ASSERT_EQ(l.materialeLavoro()->verTensSempreParz, 1);
    const Fessurata rara(20000.0, 3e5), qp(20000.0, 2e5);
    EXPECT_EQ(ris.combSleClsRara, 1);
    EXPECT_NEAR(ris.tensClsRara, rara.sc, 1e-4 * rara.sc);
    EXPECT_EQ(ris.combSleAccRara, 1);
    EXPECT_NEAR(ris.tensAccRara, rara.ssTop, 1e-4 * std::fabs(rara.ssTop));
    EXPECT_EQ(ris.combSleClsQp, 1);
    EXPECT_NEAR(ris.tensClsQp, qp.sc, 1e-4 * qp.sc);
    EXPECT_EQ(ris.esitoSleClsRara, 1);
    EXPECT_EQ(ris.esitoSleAccRara, 1);
    EXPECT_EQ(ris.esitoSleClsQp, 1);
    // The frequent combination cracks: its width is that of its own values.
    EXPECT_EQ(ris.combFessFreq, 1);
    EXPECT_DOUBLE_EQ(ris.mxFessFreq, 8e5);
    EXPECT_GT(ris.wkFreq, 0.0);
    EXPECT_NEAR(ris.wkFreq, 1.7 * ris.fessFreq[0] * ris.fessFreq[1] * 10.0, 1e-12);
    EXPECT_FLOAT_EQ(ris.coeffFessFreq[1], 0.125f);
    EXPECT_LT(ris.tensMinFreq, 0.0);
    // The quasi-permanent set in environment 0: uncracked, width 0.
    EXPECT_EQ(ris.combFessQp, 1);
    EXPECT_EQ(ris.wkQp, 0.0);
    EXPECT_EQ(ris.esitoFessFreq, ris.wkFreq <= 0.4 ? 1 : 0);
    EXPECT_EQ(ris.esitoFessQp, 1);

    // The job's sets keep the null combinations as the user gave them.
    EXPECT_EQ(l.sollRare->n[1], 0.0);
    EXPECT_EQ(l.sollQPerm->n[1], 0.0);
    EXPECT_EQ(l.sollRare->mx[0], 3000.0);
    EXPECT_FALSE(l.controllaModificato());

    const auto byte = leggiByteFile(l.cartellaLavoro + "Relaz.rtf");
    const std::string rtf(byte.begin(), byte.end());
    ASSERT_FALSE(rtf.empty());
    // The report shows the serviceability outcomes of the run.
    EXPECT_EQ(rtf.find("SLE Tensioni cls: verifica non eseguita"), std::string::npos);
    EXPECT_EQ(rtf.find("SLE Fessuraz. cls: verifica non eseguita"), std::string::npos);
    EXPECT_NE(rtf.find(formattaC("Comb. rara n.ro 1: Tens. cls= %.2f <", tensioneUtente(ris.tensClsRara))),
              std::string::npos);
    EXPECT_NE(rtf.find(formattaC("Comb. q. per. n.ro 1: Tens. cls= %.2f <", tensioneUtente(ris.tensClsQp))),
              std::string::npos);
    EXPECT_NE(rtf.find(formattaC("Comb. freq. n.ro 1: Tens. min. cls= %.2f", tensioneUtente(ris.tensMinFreq))),
              std::string::npos);
    EXPECT_NE(rtf.find("VERIFICHE S.L.E.: FESSURAZIONE"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}
