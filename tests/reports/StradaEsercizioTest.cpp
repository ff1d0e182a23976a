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
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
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

// The beam job in a folder of its own, verified by the limit states, every
// question answered No.
struct TraveInCartella {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    TraveInCartella() {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
    }
};

}  // namespace

// The 30 x 50 beam of eight bars with rare, frequent and quasi-permanent
// combinations (a null one among them), saved, reopened through the job
// reader and verified through the calculation command: the results file
// holds the serviceability outcomes and values, the job's load sets are as
// the user gave them, and the report shows those outcomes.
TEST(StradaEsercizio, ServiceabilityResultsOfASavedAndReopenedJob) {
    TraveInCartella job;
    RisponditoreTest& r = job.r;
    Quarvo2Base& w = job.w;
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

// A 46 x 57 beam with one row of four phi16 at y = -23.06 under a rare
// combination of large tension whose moment stretches the face without bars
// (N = -13082 kg, Mx = 1075 kg m, My = -131 kg m), drawn as is and turned by
// 90 degrees with its loads: saved, reopened, verified, the report read back.
// The cracked elastic state exists, its zero line in the cover below the
// bars; by an independent Newton solution on the exact integrals of the
// compressed part (n = 15): concrete 1275.79 kg/cm2 at the bottom corner,
// the outer bar -13339.4 kg/cm2. Both drawings report it and fail on it.
TEST(StradaEsercizio, OneBarRowStretchedOnItsBareFaceReportsOneStateInBothDrawings) {
    constexpr double kCls = 1275.79, kAcc = -13339.4;
    std::string righe[2];
    for (const bool girata : {false, true}) {
        SCOPED_TRACE(girata ? "turned" : "as drawn");
        TraveInCartella job;
        RisponditoreTest& r = job.r;
        Quarvo2Base& w = job.w;
        FormaSez& f = *w.formaSez;
        f.base = girata ? 57.0 : 46.0;
        f.altezza = girata ? 46.0 : 57.0;
        generaRettangolo(f);
        std::vector<PuntoSez> centri;
        for (double x : {-17.56, -5.85, 5.85, 17.56})
            centri.push_back(girata ? PuntoSez{23.06, x} : PuntoSez{x, -23.06});
        barreDate(w, centri, 16.0);
        // kg and kg*m, N positive in compression, a positive Mx stretches the
        // top; turned, (Mx, My) -> (-My, Mx).
        const auto carico = [&](DatiSoll& s, double n, double mx, double my) {
            aggiungiCombinazione(s, n, girata ? -my : mx, girata ? mx : my);
        };
        carico(*w.sollSlu, 0, -8587, 0);
        carico(*w.sollRare, -13082, 1075, -131);
        carico(*w.sollQPerm, 0, -400, 0);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());

        Quarvo2Base l;
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        EXPECT_FALSE(r.mostrata(29560));
        RisulSez2 ris;
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_EQ(ris.combSleClsRara, 1);
        EXPECT_NEAR(ris.tensClsRara, kCls, 1e-4 * kCls);
        EXPECT_EQ(ris.combSleAccRara, 1);
        EXPECT_NEAR(ris.tensAccRara, kAcc, 1e-4 * -kAcc);
        EXPECT_EQ(ris.esitoSleClsRara, 0);
        EXPECT_EQ(ris.esitoSleAccRara, 0);

        const auto byte = leggiByteFile(l.cartellaLavoro + "Relaz.rtf");
        const std::string rtf(byte.begin(), byte.end());
        const std::string cls = formattaC("Comb. rara n.ro 1: Tens. cls= %.2f >", tensioneUtente(ris.tensClsRara));
        const std::string acc =
            formattaC("Comb. rara n.ro 1: Tens. acciaio= %.2f <", tensioneUtenteBase(ris.tensAccRara));
        EXPECT_NE(rtf.find(cls), std::string::npos) << cls;
        EXPECT_NE(rtf.find(acc), std::string::npos) << acc;
        righe[girata ? 1 : 0] = cls + acc;
    }
    EXPECT_EQ(righe[0], righe[1]);
}
