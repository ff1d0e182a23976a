// The runs of the two result viewers through the driver, on a job opened as
// the user opens it: the grids, the acting moments and "risult2.ris".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "frame/Calcoli.h"
#include "engine/CalcSl.h"
#include "engine/MomentoCurvatura.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "engine/GrigliaDominio.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "tests/engine/GrigliaProva.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

using std::numbers::pi;

// Both grids of the main window, sized and filled with NaN.
GrigliaDominio grigliaNaN(int righe, int colonne) {
    GrigliaDominio g;
    g.dimensiona(righe, colonne);
    riempiNaN(g.grigliaDominio);
    riempiNaN(g.grigliaDominioAux);
    return g;
}

// The "Trave" job (30 x 50, 8 phi16) with two combinations, saved and opened
// again through the job reader.
struct CalcoliDominio : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    Quarvo2Base l;
    void SetUp() override {
        metodoCalcolo = 0;  // the viewers' runs compute by limit states whatever the method
        preparaLavoroTrave(w, t.percorso());
        aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0);  // kg and kg*m, N positive in compression
        aggiungiCombinazione(*w.sollSlu, -5000, 3000, 2000);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
    }
    // By hand, the 2008 and 2018 codes: Nrd = -(0.8 fcd Ac + As fyd).
    double nrdAMano() {
        const Materiale& m = *l.materialeLavoro();
        return -(0.8 * m.fcd * 1500.0 + areaBarre() * m.fyd);
    }
    static double areaBarre() { return 8.0 * pi * 0.64; }
};

TEST_F(CalcoliDominio, DomainRunFillsTheGridsAndWritesRisult2) {
    GrigliaDominio g = grigliaNaN(4, 10);
    int punti = 0;
    AzioniVisualizzatore azioni;
    ASSERT_EQ(eseguiCalcoloDominio(l, 0, 4, 10, punti, g.grigliaDominio, g.grigliaDominioAux, azioni), 1);
    EXPECT_EQ(punti, 305);
    EXPECT_TRUE(scritta(g.grigliaDominio));
    EXPECT_TRUE(scritta(g.grigliaDominioAux));
    EXPECT_EQ(metodoCalcolo, 1);
    EXPECT_TRUE(r.boxes.empty());  // the run shows no message

    // The meridians run from the bars alone at epsSu (fyd + Eh epsSu, Eh
    // reaching K fyd at epsUd / 0.9) to the whole section at -epsC0.
    const Materiale& m = *l.materialeLavoro();
    const double eh = (m.K - 1.0) * m.fyd / (m.epsSu / 0.9);
    double mx = 0, my = 0, n = 0;
    g.puntoDominioInterno(2, 0, mx, my, n);
    EXPECT_NEAR(n, areaBarre() * (m.fyd + eh * m.epsSu), 1e-6);
    g.puntoDominioInterno(2, 60, mx, my, n);
    EXPECT_NEAR(n, -m.f2 * 1500.0 + areaBarre() * (-m.fyd - eh * m.epsC0), 1e-3);

    // The results file of the viewers, read back as the viewer reads it.
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult2", "ris"), 1);
    EXPECT_NEAR(risultati.nRd, nrdAMano(), 1e-6 * std::fabs(nrdAMano()));
    EXPECT_EQ(risultati.nLimite, risultati.nRd);
    EXPECT_EQ(risultati.eccMinX, azioni.eccX);
    EXPECT_EQ(risultati.eccMinY, azioni.eccY);
    EXPECT_EQ(risultati.hXi, azioni.hXi);
    EXPECT_EQ(risultati.hYi, azioni.hYi);
    // Depths of outline and bars along the principal axes of the rectangle.
    EXPECT_NEAR(azioni.hXi + azioni.hYi, 80.0, 1e-9);
    EXPECT_NEAR(std::fabs(azioni.hXi - azioni.hYi), 20.0, 1e-9);
    EXPECT_GE(azioni.eccX, 2.0);

    ASSERT_EQ(azioni.mx.size(), 2u);
    ASSERT_EQ(azioni.my.size(), 2u);
    // The rectangle's principal axes are the reference axes and the job asks
    // for no eccentricity rule: the loads themselves, in kg*cm.
    EXPECT_NEAR(azioni.mx[0], 800000.0, 1e-6);
    EXPECT_NEAR(azioni.my[0], 0.0, 1e-6);
    EXPECT_NEAR(azioni.mx[1], 300000.0, 1e-6);
    EXPECT_NEAR(azioni.my[1], 200000.0, 1e-6);

    // The loads are back as the user entered them.
    EXPECT_EQ(l.sollSlu->n[0], 20000.0);
    EXPECT_EQ(l.sollSlu->mx[1], 3000.0);
    EXPECT_EQ(l.sollSlu->my[1], 2000.0);
}

// With the minimum-eccentricity rule the compressed combination without My
// gets My = N e with e = 2 cm (the least eccentricity of the 2018 code
// without buckling lengths): 20 000 kg x 2 cm.
// The outline given counter-clockwise: the viewer's run turns it clockwise
// first, so NRd = -(0.8 fcd Ac + As fyd) as the clockwise one's (the
// concrete's area counted negative made it a tension).
TEST_F(CalcoliDominio, DomainRunOfACounterClockwiseOutlineIsTheClockwiseOnes) {
    FormaSez& f = *l.formaSez;
    std::reverse(f.vertici.begin(), f.vertici.begin() + f.numLati + 1);
    GrigliaDominio g = grigliaNaN(4, 10);
    int punti = 0;
    AzioniVisualizzatore azioni;
    ASSERT_EQ(eseguiCalcoloDominio(l, 0, 4, 10, punti, g.grigliaDominio, g.grigliaDominioAux, azioni), 1);
    EXPECT_EQ(punti, 305);
    const Materiale& m = *l.materialeLavoro();
    const double eh = (m.K - 1.0) * m.fyd / (m.epsSu / 0.9);
    double mx = 0, my = 0, n = 0;
    g.puntoDominioInterno(2, 60, mx, my, n);
    EXPECT_NEAR(n, -m.f2 * 1500.0 + areaBarre() * (-m.fyd - eh * m.epsC0), 1e-3);
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult2", "ris"), 1);
    EXPECT_NEAR(risultati.nRd, nrdAMano(), 1e-6 * std::fabs(nrdAMano()));
    // The job now holds the outline clockwise, and counts as changed.
    double doppia = 0.0;
    for (int i = 0; i < f.numLati; ++i)
        doppia += f.vertici[std::size_t(i)].x * f.vertici[std::size_t(i + 1)].y -
                  f.vertici[std::size_t(i + 1)].x * f.vertici[std::size_t(i)].y;
    EXPECT_LT(doppia, 0.0);
    EXPECT_TRUE(l.controllaModificato());
}

TEST_F(CalcoliDominio, DomainRunGivesTheMomentsOfTheMinimumEccentricity) {
    l.datiOpzioni->flagEccAgg = 1;
    GrigliaDominio g;
    g.dimensiona(1, 2);
    int punti = 0;
    AzioniVisualizzatore azioni;
    ASSERT_EQ(eseguiCalcoloDominio(l, 1, 1, 2, punti, g.grigliaDominio, g.grigliaDominioAux, azioni), 1);
    ASSERT_EQ(azioni.my.size(), 2u);
    EXPECT_NEAR(azioni.mx[0], 800000.0, 1e-6);
    EXPECT_NEAR(std::fabs(azioni.my[0]), 40000.0, 1e-6);
}

// The grids too small for the request: nothing is written, the run says 0,
// and the results file is still written.
TEST_F(CalcoliDominio, DomainRunRefusesGridsTooSmall) {
    GrigliaDominio g = grigliaNaN(2, 10);
    int punti = 0;
    AzioniVisualizzatore azioni;
    EXPECT_EQ(eseguiCalcoloDominio(l, 0, 4, 10, punti, g.grigliaDominio, g.grigliaDominioAux, azioni), 0);
    EXPECT_TRUE(intatta(g.grigliaDominio));
    EXPECT_TRUE(intatta(g.grigliaDominioAux));
    EXPECT_FALSE(r.erroriInterni.empty());
    EXPECT_TRUE(fs::exists(l.cartellaLavoro + "risult2.ris"));
    EXPECT_EQ(l.sollSlu->n[0], 20000.0);
}

TEST_F(CalcoliDominio, MomentCurvatureRunWritesRisult2AndNoGrid) {
    GrigliaDominio g = grigliaNaN(4, 10);
    int punti = 777;
    AzioniVisualizzatore azioni;
    ASSERT_EQ(eseguiCalcoloMomCurv(l, 0, 10, punti, g.grigliaDominio, g.grigliaDominioAux, azioni), 1);
    EXPECT_EQ(punti, 777);
    EXPECT_TRUE(intatta(g.grigliaDominio));
    EXPECT_TRUE(intatta(g.grigliaDominioAux));
    EXPECT_EQ(metodoCalcolo, 1);

    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult2", "ris"), 1);
    EXPECT_NEAR(risultati.nLimite, nrdAMano(), 1e-6 * std::fabs(nrdAMano()));
    // The pure tension of the bars: fyd + Eh epsSu.
    const Materiale& m = *l.materialeLavoro();
    const double eh = (m.K - 1.0) * m.fyd / (m.epsSu / 0.9);
    EXPECT_NEAR(risultati.nRt, areaBarre() * (m.fyd + eh * m.epsSu), 1e-6);
    EXPECT_EQ(risultati.eccMinX, azioni.eccX);
    EXPECT_EQ(azioni.mx.size(), 2u);
    EXPECT_EQ(l.sollSlu->n[0], 20000.0);
    EXPECT_EQ(l.sollSlu->mx[0], 8000.0);
}

// The moment-curvature run verifies the combinations first, to know which
// of them the calculation reaches; its curves are those of a run that does
// not, to the bit (the verification leaves nothing the tracing reads).
TEST_F(CalcoliDominio, TheVerificationBeforeTheCurvesChangesNoneOfThem) {
    GrigliaDominio g = grigliaNaN(4, 10);
    int punti = 0;
    AzioniVisualizzatore azioni;
    std::vector<CurvaMomCurv> curve, senzaVerifica;
    ASSERT_EQ(eseguiCalcoloMomCurv(l, 0, 10, punti, g.grigliaDominio, g.grigliaDominioAux, azioni, &curve), 1);
    ASSERT_EQ(azioni.esiti.size(), 2u);
    EXPECT_TRUE(azioni.esiti[0].raggiunta);
    EXPECT_TRUE(azioni.esiti[1].raggiunta);
    ASSERT_EQ(eseguiCalcoloVisualizzatore(l,
                                          [&](CalcSl& c) {
                                              const int r = c.calcMomCurv(0, 10, punti, g.grigliaDominio,
                                                                          g.grigliaDominioAux);
                                              c.curveMomCurv(senzaVerifica);
                                              return r;
                                          }),
              1);
    ASSERT_EQ(curve.size(), senzaVerifica.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(i);
        const CurvaMomCurv& a = curve[i];
        CurvaMomCurv& b = senzaVerifica[i];
        b.riferisci(a.mRiferimento);
        EXPECT_EQ(a.esito, b.esito);
        EXPECT_EQ(a.ultimo, b.ultimo);
        EXPECT_EQ(a.snervamento, b.snervamento);
        ASSERT_EQ(a.punti.size(), b.punti.size());
        ASSERT_GT(a.punti.size(), 1u);
        for (std::size_t k = 0; k < a.punti.size(); ++k) {
            const PuntoMomCurv &p = a.punti[k], &q = b.punti[k];
            EXPECT_TRUE(p.chi == q.chi && p.m == q.m && p.mx == q.mx && p.my == q.my && p.epsC == q.epsC &&
                        p.epsS == q.epsS && p.theta == q.theta)
                << k;
        }
    }
}

}  // namespace
