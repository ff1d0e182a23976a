#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"
#include "tests/support/LavoroTrave.h"

namespace {

constexpr double kPi = std::numbers::pi;

double area(double diametro) {
    return kPi * diametro * diametro / 400.0;
}

class CalcSlArmaturaTest : public VerificaSlProva {};

// Columns 30 x 50 (Ac = 1500 cm2), NTC 2008, B450C: fyd = 4500 / 1.15 kg/cm2.
// 4.1.6.1.2: As >= max(0.10 NEd / fyd, 0.003 Ac = 4.5 cm2), As <= 0.04 Ac = 60 cm2, bars >= 12 mm;
// 7.4.6.2.2 (seismic): As >= 0.01 Ac = 15 cm2. At least 4 bars.
struct CasoPilastro {
    int barrePerLato;  // bars at top and at bottom (ferriRettangolo)
    double diametro;
    int tipoAnalisi;
    double n;  // kg
    int esito;
    int ritorno;
};

class PilastroTest : public CalcSlArmaturaTest, public ::testing::WithParamInterface<CasoPilastro> {};

TEST_P(PilastroTest, ColumnLimits) {
    const CasoPilastro& k = GetParam();
    job.opzioni.elemCostr = 0;
    job.opzioni.tipoAnalisi = k.tipoAnalisi;
    job.ferriRettangolo(k.barrePerLato, k.diametro, 4.0);
    job.combinazione(k.n, 300000.0, 0.0);
    verifica(k.ritorno);
    EXPECT_EQ(r.esitoArmLong, k.esito);
    EXPECT_DOUBLE_EQ(r.nSdMax, k.n);
}

INSTANTIATE_TEST_SUITE_P(NTC2008, PilastroTest,
                         ::testing::Values(
                             // 6 phi16 = 12.06 cm2: between 4.5 and 60 cm2.
                             CasoPilastro{3, 16.0, 0, -50000.0, 1, 1},
                             // seismic: 12.06 < 15 cm2.
                             CasoPilastro{3, 16.0, 1, -50000.0, -1, 1},
                             // N = -600 t: 0.10 x 600000 / 3913 = 15.3 cm2 > 12.06 cm2.
                             CasoPilastro{3, 16.0, 0, -600000.0, -1, 1},
                             // 6 phi10 = 4.71 cm2 passes the ratio, but the bars are below 12 mm.
                             CasoPilastro{3, 10.0, 0, -50000.0, -3, 1},
                             // 6 phi40 = 75.4 cm2 > 60 cm2: the verification goes on to
                             // its end and says it (a design stops there and lays other bars).
                             CasoPilastro{3, 40.0, 0, -50000.0, -2, 1}));

// Three bars are too few whatever their area: 3 phi26 = 15.9 cm2.
TEST_F(CalcSlArmaturaTest, ColumnWithThreeBars) {
    job.opzioni.elemCostr = 0;
    job.ferro(-11.0, -21.0, 26.0);
    job.ferro(11.0, -21.0, 26.0);
    job.ferro(0.0, 21.0, 26.0);
    job.combinazione(-50000.0, 300000.0, 0.0);
    verifica();
    EXPECT_EQ(r.esitoArmLong, -4);
}

// A circular column needs 6 bars: r = 25 cm with 5 phi20 fails the count.
TEST_F(CalcSlArmaturaTest, CircularColumnNeedsSixBars) {
    job.opzioni.elemCostr = 0;
    job.cerchio(25.0);
    for (int j = 0; j < 5; ++j) {
        const double a = 2.0 * kPi * j / 5.0;
        job.ferro(20.0 * std::cos(a), 20.0 * std::sin(a), 20.0);
    }
    job.combinazione(-50000.0, 300000.0, 0.0);
    verifica();
    EXPECT_EQ(r.esitoArmLong, -4);
}

// A beam with no moment and no tension is a compressed beam (10), not checked.
TEST_F(CalcSlArmaturaTest, CompressedBeamWithoutMoment) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-50000.0, 0.5, 0.0);
    verifica();
    EXPECT_EQ(r.esitoArmLong, 10);
    EXPECT_EQ(r.conArmMinima, 0);
}

// D.M. 1996 beam in bending: the tensile steel must reach 0.15 % Ac = 2.25 cm2.
// 2 phi12 at the bottom (2.262 cm2) passes; 2 phi10 (1.571 cm2) falls short.
// NTC 2008 4.1.6.1.1, 30 x 50 beam, 3 + 3 phi16 at 4 cm cover: the lowest
// bar centre is 4.8 cm from the edge, d = 50 - 4.8 = 45.2 cm; the tension
// zone is 30 cm wide, bt = 30 cm. C25/30: fctm = 0.30 x 25^(2/3) = 2.565 MPa;
// fyk = 450 MPa. As1 = 0.26 x 2.565 / 450 x 30 x 45.2 = 2.010 cm2;
// As2 = 0.0013 x 30 x 45.2 = 1.763 cm2. Sagging and hogging give the same.
TEST_F(CalcSlArmaturaTest, NtcMinimumOfRectangularBeam) {
    for (double m : {1e6, -1e6}) {
        LavoroProva prova;
        prova.ferriRettangolo(3, 16.0, 4.0);
        prova.combinazione(0.0, m, 0.0);
        const LavoroCalcolo l = prova.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        ASSERT_EQ(c._verificheNew(0, 0), 1);
        const RisulSez2& q = prova.risultati;
        EXPECT_NEAR(q.bt, 30.0, 1e-6);
        EXPECT_NEAR(q.dUtile, 45.2, 1e-6);
        EXPECT_NEAR(q.afMinTesa1, 0.26 * prova.mat.fctm / prova.mat.fyk * 30.0 * 45.2, 1e-9);
        // the job's fctm and fyk are the code's rounded values: within 3 % of the hand figure
        EXPECT_NEAR(q.afMinTesa1, 0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / 450.0 * 30.0 * 45.2, 0.06);
        EXPECT_NEAR(q.afMinTesa2, 0.0013 * 30.0 * 45.2, 1e-9);
        // 3 phi16 = 6.03 cm2 in tension: enough.
        EXPECT_EQ(q.esitoArmLong, 1);
        EXPECT_EQ(q.conArmMinima, 1);
    }
}

// ACI 318-08 10.5.1, 30 x 50 beam, f'c = 280 kg/cm2 = 27.47 MPa, fy = 4200
// kg/cm2 = 412.0 MPa, bw = 30 cm, d = 45.2 cm:
// As1 = 0.25 sqrt(27.47) / 412.0 x 30 x 45.2 = 4.312 cm2; As2 = 1.4 / 412.0 x 30 x 45.2 = 4.608 cm2.
// The three bottom bars are the tension reinforcement of the sagging
// combination: 3 phi16 = 6.03 cm2 passes; 3 phi12 = 3.39 cm2 fails.
TEST_F(CalcSlArmaturaTest, AciMinimumOfRectangularBeam) {
    for (double d : {16.0, 12.0}) {
        LavoroProva prova;
        prova.materialeAci();
        prova.ferriRettangolo(3, d, 4.0);
        prova.combinazione(0.0, -5e5, 0.0);
        const LavoroCalcolo l = prova.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        ASSERT_EQ(c._verificheNew(0, 0), 1);
        const RisulSez2& q = prova.risultati;
        const double dUtile = 50.0 - 4.0 - d / 20.0;
        const double fy = 4200.0 * 0.0981, fc = 280.0 * 0.0981;
        EXPECT_EQ(q.conArmMinima, 1);
        EXPECT_EQ(q.combAfTesa, 1);
        EXPECT_NEAR(q.afTesaGov, 3.0 * area(d), 1e-9);
        EXPECT_NEAR(q.bt, 30.0, 1e-6);
        EXPECT_NEAR(q.dUtile, dUtile, 1e-6);
        EXPECT_NEAR(q.afMinTesa1, 0.25 * std::sqrt(fc) / fy * 30.0 * dUtile, 1e-9);
        EXPECT_NEAR(q.afMinTesa2, 1.4 / fy * 30.0 * dUtile, 1e-9);
        EXPECT_EQ(q.esitoArmLong, d < 14.0 ? -1 : 1) << d;
        EXPECT_EQ(q.esitoArmMinTrave, d < 14.0 ? -1 : 1);
    }
}

class TraveDM96Test : public CalcSlArmaturaTest, public ::testing::WithParamInterface<double> {};

// D.M. 1996 5.3.1: the tension reinforcement of a beam in bending at least
// 0.15 % Ac = 0.0015 x 1500 = 2.25 cm2. Two bars at the bottom under a
// moment that stretches the bottom: 2 phi12 = 2.262 cm2 passes, 2 phi10 =
// 1.571 cm2 falls short.
TEST_P(TraveDM96Test, OlderCodeBeamMinimum) {
    const double d = GetParam();
    job.opzioni.norma = kNormaDM96;
    job.materiale(kNormaDM96, 300.0, 2530, 2);
    for (double x : {-10.0, 10.0}) job.ferro(x, -20.0, d);
    job.combinazione(0.0, -200000.0, 0.0);
    verifica();
    EXPECT_EQ(r.conArmMinima, 1);
    EXPECT_EQ(r.combAfTesa, 1);
    EXPECT_NEAR(r.afTesaGov, 2.0 * area(d), 1e-9);
    const bool manca = d < 11.0;
    EXPECT_EQ(r.esitoArmLong, manca ? -1 : 1);
    EXPECT_EQ(r.esitoArmMinTrave, manca ? -1 : 1);
    EXPECT_NEAR(r.afMinTrave, manca ? 0.0015 * 1500.0 : 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Diametri, TraveDM96Test, ::testing::Values(12.0, 10.0));

// The least tensile steel is about the tension reinforcement of a member in
// bending: the bars of the half of the section beyond the axis through the
// centroid parallel to the neutral axis, on the stretched side. Two bars of
// 12 mm 5 cm above the bottom of the 30 x 50 beam (Ac = 1500 cm2, centroid at
// its middle) under a moment that stretches the top: the neutral axis lies
// about 2.3 cm above the bottom, so the bars are stretched a little (the
// strain count gives them as 2.26 cm2 of tensile steel), but they lie 20 cm
// on the compressed side of the centroid: the tension reinforcement is 0
// and no code's minimum is met (D.M. 1996 5.3.1: 0.0015 x 1500 = 2.25 cm2;
// NTC 4.1.6.1.1 and ACI 318 10.5.1: a positive bt d or bw d times a factor).
struct CasoBordoCompresso {
    const char* nome;
    int norma;
};

class BordoCompressoTest : public CalcSlArmaturaTest, public ::testing::WithParamInterface<CasoBordoCompresso> {};

TEST_P(BordoCompressoTest, BarsNearTheCompressedEdgeAreNoTensionReinforcement) {
    const CasoBordoCompresso& k = GetParam();
    if (k.norma > kSogliaNormeAmericane) {
        job.materialeAci();
    } else {
        job.opzioni.norma = k.norma;
        job.materiale(k.norma, 300.0, 2530, k.norma <= kNormaNTC2005 ? kFeB44k : kB450C);
    }
    for (double x : {-10.0, 10.0}) job.ferro(x, -20.0, 12.0);
    job.combinazione(0.0, 200000.0, 0.0);  // the top stretched
    verifica();
    EXPECT_NEAR(r.afTesa, 2.0 * area(12.0), 1e-9);  // both bars stretched
    EXPECT_EQ(r.conArmMinima, 1);
    EXPECT_EQ(r.combAfTesa, 1);
    EXPECT_NEAR(r.afTesaGov, 0.0, 1e-12);
    EXPECT_EQ(r.esitoArmLong, -1);
    EXPECT_EQ(r.esitoArmMinTrave, -1);
    EXPECT_GT(r.afMinTrave, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Codici, BordoCompressoTest,
                         ::testing::Values(CasoBordoCompresso{"DM96", kNormaDM96},
                                           CasoBordoCompresso{"NTC2005", kNormaNTC2005},
                                           CasoBordoCompresso{"NTC2008", kNormaNTC2008},
                                           CasoBordoCompresso{"NTC2018", kNormaNTC2018},
                                           CasoBordoCompresso{"ACI318", kNormaACI318_08}),
                         [](const auto& i) { return std::string(i.param.nome); });

// NTC 2018 4.1.6.1.1, the 30 x 50 beam with 3 + 3 phi16 (centres 4.8 cm from
// the faces): a combination mostly in compression (N = 150 t, Mx = 10 t m,
// bottom stretched, along the load ray) leaves at failure a tension zone of
// about 2 cm under the bottom bars (strain 0.00015 at the bottom face
// against -0.0035 at the top: 50 x 0.15 / 3.65 = 2.1 cm), with every bar
// shortened. Its tension reinforcement is the three bottom bars, 6.03 cm2,
// against bt = 30 cm, d = 45.2 cm: As1 = 0.26 fctm / fyk 30 x 45.2 = 1.97 cm2
// (the job's fctm / fyk). Held to it, it passes; counted by the bars'
// strains it had no tensile steel and failed.
TEST_F(CalcSlArmaturaTest, AMostlyCompressedCombinationCountsItsTensionSideBars) {
    job.opzioni.norma = kNormaNTC2018;
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-150000.0, -1.0e6, 0.0);
    verifica();
    ASSERT_GT(r.epsMaxVerticiComb[0], 0.0);
    ASSERT_LT(r.epsMaxBarreComb[0], 0.0);
    EXPECT_NEAR(r.afTesa, 0.0, 1e-12);
    EXPECT_EQ(r.conArmMinima, 1);
    EXPECT_NEAR(r.afTesaGov, 3.0 * area(16.0), 1e-9);
    EXPECT_NEAR(r.bt, 30.0, 1e-6);
    EXPECT_NEAR(r.dUtile, 45.2, 1e-6);
    EXPECT_NEAR(r.afMinTesa1, 0.26 * job.mat.fctm / job.mat.fyk * 30.0 * 45.2, 1e-9);
    EXPECT_EQ(r.esitoArmLong, 1);
}

// A combination that leaves the whole section shortened at failure has no
// tension zone: the least steel of a member in bending does not hold it.
// The state is the ultimate one under the acting axial force, whichever
// search gives the bending factor. The 30 x 50 beam with 3 + 3 phi16 under
// the NTC, N = -2060 kN, Mx = -0.98 kN m: at constant N too the bottom face ends
// shortened, and no combination is held (nor a minimum said to be met), under
// either search; with a bending one beside it, that one is held. Under the
// American family the axial limit 0.8 phi Po stays below the force of a
// section compressed to its bottom face: N = -1471 kN, which the search along
// the load ray carries to a wholly compressed failure, leaves under NEd a
// tension zone below the bottom bars, which are held to bw d.
struct CasoCompressa {
    int norma;
    double n;
    bool tenuta;
};

class CompressaTest : public CalcSlArmaturaTest, public ::testing::WithParamInterface<CasoCompressa> {};

TEST_P(CompressaTest, AWhollyCompressedCombinationIsNotHeldToTheLeastSteel) {
    const CasoCompressa caso = GetParam();
    if (caso.norma > kSogliaNormeAmericane) {
        job.materialeAci();
        // The strength reduction of tied members (ACI 318-08 9.3.2.2), which
        // the axial limit takes, and of tension-controlled sections.
        job.mat.phiStaffe = 0.65;
        job.mat.phiTrazione = 0.9;
    } else {
        job.opzioni.norma = caso.norma;
    }
    job.ferriRettangolo(3, 16.0, 4.0);
    for (const int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        job.metodoSL = metodo;
        job.slu.numComb = 0;
        job.combinazione(caso.n, -1.0e5, 0.0);
        r = RisulSez2();
        verifica();
        EXPECT_EQ(r.conArmMinima, caso.tenuta ? 1 : 0);
        EXPECT_EQ(r.esitoArmLong, 1);
        if (caso.tenuta) { EXPECT_NEAR(r.afTesaGov, 3.0 * area(16.0), 1e-9); }

        job.combinazione(0.0, 1.0e6, 0.0);  // the top stretched
        r = RisulSez2();
        verifica();
        EXPECT_EQ(r.conArmMinima, 1);
        EXPECT_EQ(r.combAfTesa, caso.tenuta ? 1 : 2);
        EXPECT_NEAR(r.afTesaGov, 3.0 * area(16.0), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Codici, CompressaTest,
                         ::testing::Values(CasoCompressa{kNormaNTC2018, -210000.0, false},
                                           CasoCompressa{kNormaACI318_08, -150000.0, true}));

// The least steel of a beam is a property of its bars and loads, read from
// the ultimate state under the acting axial force whichever search gives the
// bending factor. NTC 2018 4.1.6.1.1 [4.1.45]: As,min = max(0.26 fctm / fyk
// bt d, 0.0013 bt d). The 30 x 50 beam with 2 + 2 phi10 at 4 cm cover, one
// tensile row along the stretched face (the bottom under Mx < 0): bt = b = 30
// cm, d = h - c - phi/2 = 50 - 4 - 0.5 = 45.5 cm; C25/30, B450C: As1 = 0.26 x
// 2.565 / 450 x 30 x 45.5 = 2.02 cm2, As2 = 0.0013 x 30 x 45.5 = 1.77 cm2,
// against 2 phi10 = 1.571 cm2: short. Under N = -1471 kN, Mx = -0.98 kN m
// the search along the load ray fails the section wholly compressed, the
// search at constant N with a tension zone beyond the tensile row: the
// check is the same, whether the load set carries shear columns or none
// (no shear check then reads that state: the least steel alone does).
TEST_F(CalcSlArmaturaTest, ABeamIsHeldToTheSameLeastSteelUnderEitherSearch) {
    job.opzioni.norma = kNormaNTC2018;
    job.ferri.numFerri = 0;
    job.ferriRettangolo(2, 10.0, 4.0);
    job.combinazione(-150000.0, -1.0e5, 0.0);
    const double bt = 30.0, d = 50.0 - 4.0 - 0.5;
    for (const auto& [metodo, taglio] : {std::pair{0, 1}, {1, 1}, {0, 0}, {1, 0}}) {
        SCOPED_TRACE(testing::Message() << "metodo " << metodo << ", taglio " << taglio);
        job.metodoSL = metodo;
        job.slu.conTaglio = job.slu.conTorsione = taglio;
        r = RisulSez2();
        verifica();
        EXPECT_EQ(r.conArmMinima, 1);
        EXPECT_EQ(r.combAfTesa, 1);
        EXPECT_NEAR(r.afTesaGov, 2.0 * area(10.0), 1e-9);
        EXPECT_NEAR(r.bt, bt, 1e-6);
        EXPECT_NEAR(r.dUtile, d, 1e-6);
        EXPECT_NEAR(r.afMinTesa1, 0.26 * job.mat.fctm / job.mat.fyk * bt * d, 1e-9);
        EXPECT_NEAR(r.afMinTesa1, 0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / 450.0 * bt * d, 0.06);
        EXPECT_NEAR(r.afMinTesa2, 0.0013 * bt * d, 1e-9);
        EXPECT_EQ(r.esitoArmLong, -1);
        EXPECT_EQ(r.esitoArmMinTrave, -1);
        EXPECT_NEAR(r.afMinTrave, r.afMinTesa1, 1e-12);
    }
}

// Each combination against its own minimum (NTC 2018 [4.1.45]). A tee: web
// 30, height 60, flange 160 x 10 at the top (Ac = 3100 cm2, centroid 10.48 cm
// above mid-height); 3 phi20 at the bottom (y = -26, 9.42 cm2), 2 phi16 in
// the flange (x = +-50, y = 26, 4.02 cm2). Combination 1 stretches the
// bottom (Mx = 150 kN m): its tension zone is the web, its minimum small,
// its reinforcement the three bottom bars. Combination 2 (N = 150 kN, Mx =
// 60 kN m) stretches the top: its tension zone holds the whole flange and
// some web, so whatever its neutral axis within the web bt >= (160 x 10 +
// 30 x 50) / 60 = 51.67 cm, and with d = 30 + 26 = 56 cm
// As1 >= 0.26 x 2.565 / 450 x 51.67 x 56 = 4.29 cm2 > 4.02 cm2: it fails.
// Compared with the smaller minimum of combination 1, as the smallest tensile
// steel of any combination was, it passed.
TEST_F(CalcSlArmaturaTest, EachCombinationIsHeldToItsOwnMinimum) {
    constexpr double kKgPerKN = 1000.0 / 9.81;
    job.opzioni.norma = kNormaNTC2018;
    job.materiale(kNormaNTC2018, 300.0, 2530, kB450C);
    formaTeeAla(job.forma, 160.0, 10.0);
    for (double x : {-11.0, 0.0, 11.0}) job.ferro(x, -26.0, 20.0);
    for (double x : {-50.0, 50.0}) job.ferro(x, 26.0, 16.0);
    job.combinazione(0.0, -150.0 * kKgPerKN * 100.0, 0.0);
    job.combinazione(-150.0 * kKgPerKN, 60.0 * kKgPerKN * 100.0, 0.0);
    const auto c = verifica();
    EXPECT_EQ(r.conArmMinima, 1);
    EXPECT_EQ(r.combAfTesa, 2);
    EXPECT_NEAR(r.afTesaGov, 2.0 * area(16.0), 1e-9);
    EXPECT_NEAR(r.dUtile, 56.0, 1e-6);
    EXPECT_GE(r.bt, (160.0 * 10.0 + 30.0 * 50.0) / 60.0);
    EXPECT_LE(r.bt, 160.0);
    EXPECT_NEAR(r.afMinTesa1, 0.26 * job.mat.fctm / job.mat.fyk * r.bt * 56.0, 1e-9);
    EXPECT_GT(r.afMinTesa1, 4.28);
    EXPECT_EQ(r.esitoArmLong, -1);
    EXPECT_EQ(r.esitoArmMinTrave, -1);
    EXPECT_NEAR(r.afMinTrave, r.afMinTesa1, 1e-12);
    // A design short of it adds steel on combination 2's tension side, the
    // flange's top edge, not on the side the governing bending gives
    // (combination 1 stretches the bottom).
    ASSERT_EQ(r.combFless, 1);
    const auto lato = [this](int s) {
        return std::pair{job.forma.vertici[static_cast<std::size_t>(s - 1)], job.forma.vertici[static_cast<std::size_t>(s)]};
    };
    const auto [a, b] = lato(c->latoTesoArmMinima());
    EXPECT_NEAR(a.y, 30.0, 1e-9);
    EXPECT_NEAR(b.y, 30.0, 1e-9);
    const auto [p, q] = lato(c->latoPiuTeso());
    EXPECT_NEAR(p.y, -30.0, 1e-9);
    EXPECT_NEAR(q.y, -30.0, 1e-9);
}

}  // namespace

namespace {

// The side next to the vertex of the extreme strain, on a rectangle (4 sides;
// side s joins points s - 1 and s; point 4 repeats point 0).
struct CasoLato {
    std::vector<double> eps;
    int teso;
    int compresso;
};

class LatoTest : public CalcSlArmaturaTest, public ::testing::WithParamInterface<CasoLato> {};

TEST_P(LatoTest, SideOfTheExtremeStrain) {
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    ASSERT_EQ(c.numLati, 4);
    r.epsVertici = GetParam().eps;
    EXPECT_EQ(c.latoPiuTeso(), GetParam().teso);
    EXPECT_EQ(c.latoPiuCompresso(), GetParam().compresso);
}

INSTANTIATE_TEST_SUITE_P(
    Rettangolo, LatoTest,
    ::testing::Values(
        // largest at point 0 with e1 <= e3: side 4; smallest at point 2 with e1 >= e3 (reversed): side 3
        CasoLato{{0.01, 0.002, -0.0035, 0.004, 0.01}, 4, 2},
        // largest at point 0 with e1 > e3: side 1
        CasoLato{{0.01, 0.004, -0.0035, 0.002, 0.01}, 1, 3},
        // ties: the first point; largest at 2 (e1 <= e3): side 3; smallest at 0 (e1 < e3): side 1
        CasoLato{{-0.0035, -0.0035, 0.01, 0.01, -0.0035}, 3, 1}));

// Steel ratios of a 30 x 50 beam (Ac = 1500 cm2) under the seismic rules,
// read by the bars on each edge (centres at y = +-21, within the quarter of
// the depth, 12.5 cm, of their face), each edge in tension in turn; fyk =
// 450 MPa. NTC 2008 7.4.6.2.1: rho >= 1.4 / fyk = 0.0031111, rho <= rho,comp
// + 3.5 / fyk (0.0077778), rho,comp >= rho / 2 (critical zone) or rho / 4.
// D.M. 1996 (seismic): 1.4 / fyk <= rho <= 7 / fyk = 0.0155556. Areas: 12 mm
// 1.1310, 16 mm 2.0106, 25 mm 4.9087 cm2.
struct CasoPercentuali {
    const char* nome;
    int normSism, tipoAnalisi, cir65, posSez;
    int nSup;
    double dSup;
    int nInf;
    double dInf;
    int duttilita0, duttilita1, comprInferiore;
    int bordo;  // the edge a design grows: 1 top, -1 bottom, 0 none
};

class PercentualiTest : public CalcSlArmaturaTest, public ::testing::WithParamInterface<CasoPercentuali> {};

TEST_P(PercentualiTest, SteelRatioRules) {
    const CasoPercentuali& k = GetParam();
    SCOPED_TRACE(k.nome);
    const auto fila = [this](int n, double y, double d) {
        for (int j = 0; j < n; ++j) job.ferro(-11.0 + 22.0 * j / (n - 1), y, d);
    };
    fila(k.nSup, 21.0, k.dSup);
    fila(k.nInf, -21.0, k.dInf);
    // Two side bars at mid depth belong to no edge.
    job.ferro(-11.0, 0.0, 25.0);
    job.ferro(11.0, 0.0, 25.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    c.normSism = k.normSism;
    c.tipoAnalisi = k.tipoAnalisi;
    c.cir65 = static_cast<std::uint8_t>(k.cir65);
    c.posSez = k.posSez;
    c.norma = kNormaNTC2008;
    c.materiale->fyk = 450.0 / 0.0981;
    r.areaCls = 1500.0;
    r.trave = 1;
    // The strains and the steel areas of the combinations, which the edges'
    // ratios do not read: a mostly compressed combination with no stretched
    // bar, the compressed steel of a corner bar.
    r.epsVertici = {-0.0035, -0.0035, 0.01, 0.01, -0.0035};
    r.afTesaMax = 30.0;
    r.afCompr = 3.14;
    r.afTesa = 0.0;
    r.condDuttilita = {1, 1, 1, 1};
    r.comprInferioreTesa = 0;
    c.verificaPercentualiTravi();
    EXPECT_EQ(r.condDuttilita[0], k.duttilita0);
    EXPECT_EQ(r.condDuttilita[1], k.duttilita1);
    EXPECT_EQ(r.comprInferioreTesa, k.comprInferiore);
    EXPECT_EQ(c.latoBordoCarente, k.bordo == 1 ? r.latoIniziale2 : k.bordo == -1 ? r.latoIniziale1 : 0);
    const BarreBordi b = c.barreDeiBordi();
    EXPECT_NEAR(b.areaSuperiore, k.nSup * area(k.dSup), 1e-9);
    EXPECT_NEAR(b.areaInferiore, k.nInf * area(k.dInf), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sismiche, PercentualiTest,
    ::testing::Values(
        // rho 3 x 2.0106 / 1500 = 0.0040212 on either edge: every rule holds
        CasoPercentuali{"3+3 phi 16", 2, 1, 0, 0, 3, 16.0, 3, 16.0, 1, 1, 0, 0},
        // top 0.0015080 < 0.0031111; bottom in tension 0.0163625 > 0.0015080 +
        // 0.0077778 = 0.0092858, and 0.0015080 < 0.25 x 0.0163625 = 0.0040906:
        // every rule fails on the top edge, which the design grows
        CasoPercentuali{"2 phi 12 over 5 phi 25", 2, 1, 0, 0, 2, 12.0, 5, 25.0, 0, 0, 1, 1},
        // top 0.0040212, bottom 3 x 4.9087 / 1500 = 0.0098175: 0.0098175 <=
        // 0.0040212 + 0.0077778 = 0.0117990, but 0.0040212 < 0.5 x 0.0098175 =
        // 0.0049087 in a critical zone
        CasoPercentuali{"critical zone", 2, 1, 0, 1, 3, 16.0, 3, 25.0, 0, 1, 1, 1},
        // elsewhere 0.25 x 0.0098175 = 0.0024544 <= 0.0040212: satisfied
        CasoPercentuali{"outside the critical zone", 2, 1, 0, 0, 3, 16.0, 3, 25.0, 1, 1, 0, 0},
        // bottom 2 x 2.0106 / 1500 = 0.0026808 < 0.0031111: the least ratio, bottom
        CasoPercentuali{"least ratio at the bottom", 2, 1, 0, 0, 3, 16.0, 2, 16.0, 1, 0, 0, -1},
        // D.M. 1996: bottom 5 x 4.9087 / 1500 = 0.0163625 > 0.0155556, which no
        // steel repairs; top 0.0040212 >= 0.0031111
        CasoPercentuali{"D.M. 1996 beyond 7 / fyk", 0, 1, 1, 0, 3, 16.0, 5, 25.0, 0, 1, 0, 0},
        // D.M. 1996: top 0.0015080 < 0.0031111
        CasoPercentuali{"D.M. 1996 least ratio", 0, 1, 1, 0, 2, 12.0, 3, 16.0, 1, 0, 0, 1},
        // no seismic rules: a beam is not marked
        CasoPercentuali{"no seismic rules", 0, 0, 0, 0, 2, 12.0, 5, 25.0, 1, 1, 0, 0}));

}  // namespace

namespace {

// Side (1-based) of the outline from (x0, y0) to (x1, y1), or 0.
int latoDa(const CalcSl& c, PuntoSez a, PuntoSez b) {
    for (int s = 1; s < c.numVertici; ++s) {
        const PuntoSez p = c.vertici[s - 1], q = c.vertici[s];
        if (std::hypot(p.x - a.x, p.y - a.y) < 1e-9 && std::hypot(q.x - b.x, q.y - b.y) < 1e-9) return s;
        if (std::hypot(p.x - b.x, p.y - b.y) < 1e-9 && std::hypot(q.x - a.x, q.y - a.y) < 1e-9) return s;
    }
    return 0;
}

// 30 x 50 with 3 + 3 phi16 at 4.8 cm from the edges to their centres; reach 20 cm.
// Bottom and left side: the bottom corner bar is 4.8 cm from both (neither
// takes it), the bottom middle bar is 4.8 from the bottom and 15 from the
// left, the bottom-right bar 25.2 from the left (both to the bottom); the
// top-left corner and the top middle bars are near the left side only (45.2
// cm from the bottom); the top-right bar is near neither.
TEST_F(CalcSlArmaturaTest, BarAreasNearTwoSides) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    const int basso = latoDa(c, {-15, -25}, {15, -25});
    const int sinistra = latoDa(c, {-15, -25}, {-15, 25});
    const int alto = latoDa(c, {-15, 25}, {15, 25});
    ASSERT_TRUE(basso > 0 && sinistra > 0 && alto > 0);
    double a1 = -1, a2 = -1;
    EXPECT_EQ(c.areaFerriLati(basso, sinistra, a1, a2), 1);
    EXPECT_NEAR(a1, 2.0 * area(16.0), 1e-9);
    EXPECT_NEAR(a2, 2.0 * area(16.0), 1e-9);
    // top and bottom: three bars each
    EXPECT_EQ(c.areaFerriLati(basso, alto, a1, a2), 1);
    EXPECT_NEAR(a1, 3.0 * area(16.0), 1e-9);
    EXPECT_NEAR(a2, 3.0 * area(16.0), 1e-9);
    EXPECT_TRUE(job.risponditore.boxes.empty());
}

// A side whose end points coincide: the error box, 0 and no areas.
TEST_F(CalcSlArmaturaTest, BarAreasOfACollapsedSide) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    c.vertici[1] = c.vertici[0];
    double a1 = -1, a2 = -1;
    EXPECT_EQ(c.areaFerriLati(1, 2, a1, a2), 0);
    EXPECT_DOUBLE_EQ(a1, 0.0);
    EXPECT_DOUBLE_EQ(a2, 0.0);
    ASSERT_EQ(job.risponditore.boxes.size(), 1u);
    EXPECT_EQ(job.risponditore.boxes[0].testo, "Profilo con vertici coincidenti");
}

}  // namespace
