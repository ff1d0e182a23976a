// Every point of a moment-curvature curve is a strain plane that an
// independent integration (tests/engine/FibreIndipendenti: a fine grid of
// fibres clipped exactly to the outline, holes included, the laws restated)
// finds in equilibrium with the combination's axial force and with the
// moments the curve gives, on a rectangle, a tee with two holes in its web,
// a hollow rectangle and a circle, each bent about both axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/MomentoCurvatura.h"
#include "engine/RisulSez2.h"
#include "tests/engine/FibreIndipendenti.h"
#include "tests/engine/LavoroProva.h"

namespace {

// Fibres of 0.25 cm: their midpoint error is at most a few 1e-5 of the
// resultants, while strips of 0.5 cm across the depth are off by up to 3e-4.
constexpr double kLatoFibra = 0.25;
// Share of the squash load and of the ultimate moment.
constexpr double kTolleranza = 1e-4;

struct Caso {
    const char* nome;
    std::function<void(LavoroProva&)> sezione;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

void rettangolo(LavoroProva& j) {
    j.ferriRettangolo(3, 16.0, 4.0);
    j.ferriSuiLati(2, 16.0, 4.0);
    j.combinazione(-80000.0, 900000.0, 500000.0);
    j.combinazione(0.0, -300000.0, 700000.0);
    j.combinazione(20000.0, 600000.0, -200000.0);
}

void tee(LavoroProva& j) {
    j.sezioneTForata();
    j.combinazione(-150000.0, 3000000.0, 900000.0);
    j.combinazione(-40000.0, -2500000.0, 400000.0);
}

void cavo(LavoroProva& j) {
    j.rettangoloCavo(60.0, 80.0, 12.0);
    j.ferriRettangolo(4, 20.0, 3.0);
    j.ferriSuiLati(3, 20.0, 3.0);
    j.combinazione(-200000.0, 2500000.0, -1500000.0);
}

void cerchio(LavoroProva& j) {
    j.cerchio(25.0);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4.0 + 0.2;
        j.ferro(20.0 * std::cos(a), 20.0 * std::sin(a), 18.0);
    }
    j.combinazione(-100000.0, 900000.0, 600000.0);
}

class MomCurvFibre : public ::testing::TestWithParam<Caso> {};

TEST_P(MomCurvFibre, EveryPointIsAPlaneInEquilibriumByIndependentFibres) {
    LavoroProva job;
    GetParam().sezione(job);
    auto calcolo = job.calcoloSl();
    calcolo->preparaMomCurv();
    std::vector<CurvaMomCurv> curve;
    calcolo->curveMomCurv(curve);
    ASSERT_EQ(static_cast<int>(curve.size()), job.slu.numComb);

    const CalcSl& c = *calcolo;
    const LeggiFibre leggi{c.leggeCls.fc, c.leggeCls.epsC0, c.leggeCls.epsCu, c.leggeAcciaio.es,
                           c.leggeAcciaio.fyd, c.leggeAcciaio.incrudimento, 1.0};
    const FibreIndipendenti fibre(job.forma.vertici.data(), job.forma.numVertici, job.ferri.posizioni.data(),
                                  job.ferri.aree.data(), job.ferri.numFerri, leggi, kLatoFibra);
    const double xg = c.risultati->xgCls, yg = c.risultati->ygCls;
    const double cosAlfa = std::cos(c.angoloPrincipale), sinAlfa = std::sin(c.angoloPrincipale);
    const double scalaN = std::max(std::fabs(c.nC), std::fabs(c.nT));

    for (std::size_t i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(i);
        const CurvaMomCurv& k = curve[i];
        ASSERT_EQ(k.esito, EsitoCurva::Completa);
        ASSERT_GE(k.punti.size(), 60u);
        const PuntoMomCurv& u = k.punti.back();
        const double scalaM = std::hypot(u.mx, u.my);
        for (std::size_t j = 1; j + 1 < k.punti.size(); ++j) {
            SCOPED_TRACE(j);
            const PuntoMomCurv& p = k.punti[j];
            // The strain at the axis from the top fibre's, in the turned frame.
            double yMax = -1e300;
            for (int v = 0; v < job.forma.numVertici; ++v) {
                const PuntoSez& q = job.forma.vertici[static_cast<std::size_t>(v)];
                yMax = std::max(yMax, -(q.x - xg) * std::sin(p.theta) + (q.y - yg) * std::cos(p.theta));
            }
            const double e = p.epsC + p.chi * yMax;
            const FibreIndipendenti::Punto f = fibre.piano(p.theta, p.chi, e, xg, yg);
            double mx = 0.0, my = 0.0;
            CalcSl::ruotaInverso(f.mx, f.my, cosAlfa, sinAlfa, mx, my);
            EXPECT_NEAR(f.n, k.n, kTolleranza * scalaN);
            EXPECT_NEAR(mx, p.mx, kTolleranza * scalaM);
            EXPECT_NEAR(my, p.my, kTolleranza * scalaM);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sezioni, MomCurvFibre,
                         ::testing::Values(Caso{"Rettangolo", rettangolo}, Caso{"TForata", tee},
                                           Caso{"RettangoloCavo", cavo}, Caso{"Cerchio", cerchio}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
