#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>
#include <numbers>

#include "engine/CalcTa.h"
#include "engine/RisulSez2.h"
#include "model/GeneratoriForma.h"
#include "model/GeometriaContorno.h"
#include "tests/engine/LavoroProva.h"
#include "tests/support/LavoroTrave.h"

namespace {

constexpr double kPi = std::numbers::pi;

double areaTondo(double d) {
    return kPi * d * d / 400.0;
}

// A job with the allowable stresses of an Rck 250 concrete and FeB44k bars
// (kg/cm2): sigma_c 85, sigma_s 2200 (stirrups too), tau_c0 6, tau_c1 18, n = 15.
struct Ta {
    LavoroProva job;
    std::unique_ptr<CalcTa> c;

    Ta() {
        Materiale& m = job.mat;
        m.tensAmmCls = 85.0;
        m.tensAmmAcc = 2200.0;
        m.tensAmmStaffe = 2200.0;
        m.coeN = 15.0;
        m.ridTens = 0;
        m.dimTr = 30.0;
        m.tauC0 = 6.0;
        m.tauC1 = 18.0;
        m.tauTorTA = 0.0;
        m.E = 300000.0;
        m.poisson = 0.2;
        m.GDiverso = 0;
        job.opzioni.elemCostr = 1;
        job.opzioni.rappMNLim = 0.1;
        job.arma.diamStaffe = 8.0;
        job.arma.passoStaffe = 20.0;
        job.arma.copriferro = 3.0;
    }
    // tgTorSezInt: shear plus torsion on the whole section (the job's option).
    CalcTa& crea(std::uint8_t tgTorSezInt = 0) {
        job.opzioni.tgTorSezInt = tgTorSezInt;
        const LavoroCalcolo l = job.lavoro();
        ParametriCalcComm p = parametriCalcComm(l);
        p.metodoCalcolo = 0;
        p.nonArmaTg = 0;
        p.classDutt = -1;
        c = std::make_unique<CalcTa>(p, &job.slu);
        return *c;
    }
    RisulSez2& r() { return job.risultati; }
};

// The elastic cracked rectangle in simple bending (tension steel only, n As
// homogenised): b x^2 / 2 = n As (d - x), sigma_c = 2 M / (b x (d - x/3)),
// sigma_s = M / (As (d - x/3)). E.g. L. Santarella, "Il cemento armato",
// vol. I, the allowable-stress design of rectangular sections.
struct Rettangolo {
    double b, d, as, n;
    double x() const { return (-n * as + std::sqrt(n * n * as * as + 2.0 * b * n * as * d)) / b; }
    double sigmaC(double m) const { return 2.0 * m / (b * x() * (d - x() / 3.0)); }
    double sigmaS(double m) const { return m / (as * (d - x() / 3.0)); }
};

// 30 x 50 rectangle centred on the origin with three phi 20 at y = -21 (d = 46).
void rettangoloTeso(Ta& t) {
    t.job.rettangolo(30.0, 50.0);
    for (double x : {-10.0, 0.0, 10.0}) t.job.ferro(x, -21.0, 20.0);
}

}  // namespace

TEST(CalcTa, ConstructorConstants) {
    Ta t;
    t.job.mat.ridTens = 1;
    t.job.mat.dimTr = 20.0;
    t.job.mat.tensAmmAcc = 0.0;
    t.job.mat.tensAmmStaffe = 0.0;
    t.job.combinazione(-1000.0, 5.0, 0.0);
    CalcTa& c = t.crea();
    EXPECT_DOUBLE_EQ(c.tensAmmClsRid, 59.5);         // 85 x 0.7
    EXPECT_NEAR(c.coeffCompCentrata, 0.595, 1e-12);  // 0.7 x (1 - 0.03 x 5)
    EXPECT_DOUBLE_EQ(t.job.mat.tensAmmAcc, 1000.0);  // zero replaced
    EXPECT_DOUBLE_EQ(t.job.mat.tensAmmStaffe, 1000.0);
    EXPECT_NEAR(c.moduloG, 300000.0 * 0.5 / 1.2, 1e-9);  // E / 2 (1 + v)
    EXPECT_NEAR(t.r().areaCls, 1500.0, 1e-9);
    EXPECT_DOUBLE_EQ(t.job.slu.n[0], 1000.0);  // compression positive inside the class

    struct Caso {
        int rid;
        double cls, atteso;
    };
    for (const Caso k : {Caso{0, 85.0, 85.0}, Caso{2, 85.0, 76.5}, Caso{0, 0.0, 60.0}}) {
        Ta u;
        u.job.mat.ridTens = k.rid;
        u.job.mat.tensAmmCls = k.cls;
        u.job.combinazione(-1000.0, 0.0, 0.0);
        EXPECT_NEAR(u.crea().tensAmmClsRid, k.atteso, 1e-12) << k.rid << " " << k.cls;
    }
    Ta cerchio;
    cerchio.job.cerchio(20.0);
    cerchio.job.combinazione(-1000.0, 0.0, 0.0);
    cerchio.crea();
    EXPECT_NEAR(cerchio.r().areaCls, kPi * 400.0, 1e-9);
}

TEST(CalcTa, PureCompressionGivesAUniformStress) {
    Ta t;
    t.job.rettangolo(30.0, 50.0);
    t.job.ferriRettangolo(2, 20.0, 3.0);
    CalcTa& c = t.crea();
    ASSERT_EQ(c.calcTensioni(2, 100000.0, 0.0, 0.0), 1);
    const double atteso = 100000.0 / (1500.0 + 15.0 * 4.0 * areaTondo(20.0));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.tensVertici[i], atteso, 1e-6 * atteso) << i;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(c.tensFerri[k], 15.0 * atteso, 1e-6 * atteso) << k;
}

TEST(CalcTa, CrackedRectangleInPureBendingMatchesTheClosedForm) {
    Ta t;
    rettangoloTeso(t);
    CalcTa& c = t.crea();
    const Rettangolo hand{30.0, 46.0, 3.0 * areaTondo(20.0), 15.0};
    const double m = 1e6;  // 10 t*m, compression at the top
    ASSERT_EQ(c.calcTensioni(2, 0.0, -m, 0.0), 1);
    EXPECT_NEAR(massimoVettore(c.tensVertici.data(), 4), hand.sigmaC(m), 1e-3 * hand.sigmaC(m));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c.tensFerri[k], -hand.sigmaS(m), 1e-3 * hand.sigmaS(m)) << k;
    // The zero line crosses both sides at the depth x from the top.
    ASSERT_EQ(c.nPuntiAsse, 2);
    EXPECT_NEAR(c.yPuntiAsse[0], 25.0 - hand.x(), 1e-3);
}

// T section: flange 60 x 10, web 20, depth 60, four phi 20 at d = 55. The
// neutral axis falls in the web: bw x^2 / 2 + (B - bw) tf (x - tf / 2) = n As (d - x),
// I = bw x^3 / 3 + (B - bw) (tf^3 / 12 + tf (x - tf / 2)^2) + n As (d - x)^2,
// sigma_c = M x / I, sigma_s = n M (d - x) / I.
TEST(CalcTa, CrackedTSectionMatchesAHandCalculation) {
    Ta t;
    FormaSez& f = t.job.forma;
    formaTeeDi(f, 20.0, 60.0, 60.0, 10.0);
    for (double x : {-6.0, -2.0, 2.0, 6.0}) t.job.ferro(x, -25.0, 20.0);
    CalcTa& c = t.crea();
    const double bw = 20.0, B = 60.0, tf = 10.0, d = 55.0, nAs = 15.0 * 4.0 * areaTondo(20.0);
    // bw/2 x^2 + ((B - bw) tf + nAs) x - ((B - bw) tf^2 / 2 + nAs d) = 0
    const double qa = bw / 2.0, qb = (B - bw) * tf + nAs, qc = -((B - bw) * tf * tf / 2.0 + nAs * d);
    const double x = (-qb + std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    ASSERT_GT(x, tf);
    const double in = bw * x * x * x / 3.0 +
                      (B - bw) * (tf * tf * tf / 12.0 + tf * (x - tf / 2.0) * (x - tf / 2.0)) +
                      nAs * (d - x) * (d - x);
    const double m = 2e6;
    ASSERT_EQ(c.calcTensioni(2, 0.0, -m, 0.0), 1);
    const double sc = m * x / in, ss = 15.0 * m * (d - x) / in;
    EXPECT_NEAR(massimoVettore(c.tensVertici.data(), f.numVertici), sc, 1e-3 * sc);
    EXPECT_NEAR(c.tensFerri[0], -ss, 1e-3 * ss);
}

TEST(CalcTa, SingularStressSystemIsReportedWithItsCombination) {
    Ta t;
    t.job.rettangolo(30.0, 50.0);             // no bars: a tie has nothing to react
    t.job.combinazione(-100000.0, 0.0, 0.0);  // centred compression: solved
    t.job.combinazione(50000.0, 0.0, 0.0);
    CalcTa& c = t.crea();
    EXPECT_EQ(c.verifiche(1), 0);
    EXPECT_TRUE(t.job.risponditore.mostrata(20157));
    bool numero = false;
    for (const auto& b : t.job.risponditore.boxes)
        numero = numero || b.testo.find("combinazione 2") != std::string::npos;
    EXPECT_TRUE(numero);
}

TEST(CalcTa, GoverningCombinationIsTheLargestStressRatio) {
    {
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.ferriRettangolo(3, 20.0, 3.0);
        t.job.combinazione(0.0, -500000.0, 0.0);
        t.job.combinazione(0.0, -2000000.0, 0.0);
        t.job.combinazione(0.0, 800000.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_EQ(t.r().combFless, 2);
        EXPECT_DOUBLE_EQ(t.r().mxiS, -2000000.0);
        EXPECT_EQ(t.r().numFerriTens, 6);
        EXPECT_EQ(t.r().numVerticiTens, t.job.forma.numVertici);
    }
    {
        // Tension everywhere: no concrete ratio is positive, the steel decides.
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.ferriRettangolo(3, 20.0, 3.0);
        t.job.combinazione(50000.0, 0.0, 0.0);
        t.job.combinazione(80000.0, -100000.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_EQ(t.r().combFless, 2);
        EXPECT_EQ(t.r().esitoTensioni, -2);  // about 80000 / 18.8 > 2200
        // The beam's least steel holds the bending combination (the uniform
        // tension bends nothing): its tension reinforcement is the three bars
        // beyond the centroid on its more stretched side, though all six are stretched.
        EXPECT_EQ(t.r().combAfTesa, 2);
        EXPECT_NEAR(t.r().afTesa, 3.0 * areaTondo(20.0), 1e-9);
    }
}

// Allowable stresses hold each combination that bends a tension zone into a
// beam to 0.15 % of the concrete with its own tension reinforcement, the
// bars beyond the axis through the centroid on its stretched side. The tee
// of web 30, height 60, flange 160 x 10 (Ac = 3100 cm2: 0.0015 Ac = 4.65
// cm2), 3 phi20 at the bottom, 2 phi16 in the flange (4.02 cm2): combination
// 1 stretches the bottom and governs the stresses, combination 2 the flange,
// whose 4.02 cm2 fall short. A design short of it adds steel on the tension
// side of combination 2, the flange's top edge, not on the bottom the
// governing stresses would give.
TEST(CalcTa, EachCombinationIsHeldToTheLeastSteelWithItsOwnTensionSide) {
    Ta t;
    formaTeeAla(t.job.forma, 160.0, 10.0);
    for (double x : {-11.0, 0.0, 11.0}) t.job.ferro(x, -26.0, 20.0);
    for (double x : {-50.0, 50.0}) t.job.ferro(x, 26.0, 16.0);
    t.job.combinazione(0.0, -750000.0, 0.0);
    t.job.combinazione(-7500.0, 300000.0, 0.0);
    CalcTa& c = t.crea();
    ASSERT_EQ(c.verifiche(1), 1);
    EXPECT_EQ(t.r().combFless, 1);
    EXPECT_EQ(t.r().conArmMinima, 1);
    EXPECT_EQ(t.r().combAfTesa, 2);
    EXPECT_NEAR(t.r().afTesa, 2.0 * areaTondo(16.0), 1e-9);
    EXPECT_EQ(t.r().esitoArmLong, -1);
    const auto& v = t.job.forma.vertici;
    const int minimo = c.latoTesoArmMinima(), teso = c.latoPiuTeso();
    EXPECT_NEAR(v[static_cast<std::size_t>(minimo - 1)].y, 30.0, 1e-9);
    EXPECT_NEAR(v[static_cast<std::size_t>(minimo)].y, 30.0, 1e-9);
    EXPECT_NEAR(v[static_cast<std::size_t>(teso - 1)].y, -30.0, 1e-9);
    EXPECT_NEAR(v[static_cast<std::size_t>(teso)].y, -30.0, 1e-9);
    int flagCls = 1, flagPilastro = 0;
    EXPECT_EQ(c.sceltaStrategia(flagCls, flagPilastro), 4);
}

// The allowable steel stress / 1.1 in the design's stress pass only.
TEST(CalcTa, DesignPassTakesTheSteelAtTheAllowableStressOver1_1) {
    Ta t;
    rettangoloTeso(t);
    const Rettangolo hand{30.0, 46.0, 3.0 * areaTondo(20.0), 15.0};
    const double m = 2100.0 * hand.as * (hand.d - hand.x() / 3.0);  // sigma_s = 2100
    ASSERT_LT(hand.sigmaC(m), 85.0);
    t.job.combinazione(0.0, -m, 0.0);
    CalcTa& c = t.crea();
    ASSERT_EQ(c.verifiche(1), 1);
    EXPECT_EQ(t.r().esitoTensioni, 1);
    std::vector<double> valori;
    c.verificheProgetto(valori);
    EXPECT_EQ(t.r().esitoTensioni, -2);
    ASSERT_EQ(valori.size(), 1u);
    EXPECT_NEAR(valori[0], -2100.0, 2.0);
}

TEST(CalcTa, ColumnSteelTable) {
    struct Caso {
        const char* nome;
        int barre;
        double diametro, nCompMax;
        bool tondo, sismico;
        int atteso;
    };
    const Caso casi[] = {
        {"4 phi 20", 4, 20.0, 0.0, false, false, 1},
        {"4 phi 12 at the minimum 0.3 %", 4, 12.0, 0.0, false, false, 1},
        {"4 phi 12 short of 0.8 % of the area N needs", 4, 12.0, 50000.0, false, false, -1},
        {"3 phi 20", 3, 20.0, 0.0, false, false, -4},
        {"20 phi 26 above 6 %", 20, 26.0, 0.0, false, false, -2},
        {"4 phi 10 below 12 mm", 4, 10.0, 0.0, false, false, -3},
        {"4 phi 20 below 1 % of seismic columns", 4, 20.0, 0.0, false, true, -1},
        {"circle with 5 bars", 5, 20.0, 0.0, true, false, -4},
        {"circle with 6 bars", 6, 20.0, 0.0, true, false, 1},
    };
    for (const Caso& k : casi) {
        Ta t;
        if (k.tondo)
            t.job.cerchio(20.0);
        else
            t.job.rettangolo(30.0, 50.0);
        for (int i = 0; i < k.barre; ++i) t.job.ferro(-10.0 + i, 0.0, k.diametro);
        t.job.opzioni.elemCostr = 0;
        if (k.sismico) {
            t.job.opzioni.tipoAnalisi = 1;
            t.job.opzioni.cir65 = 1;
        }
        t.job.combinazione(-1000.0, 0.0, 0.0);
        CalcTa& c = t.crea();
        c.areaFerriTot = k.barre * areaTondo(k.diametro);
        t.r().nCompMax = k.nCompMax;
        EXPECT_EQ(c.verifArmaLongPilas(), k.atteso) << k.nome;
    }
}

TEST(CalcTa, BeamSteelChecks) {
    {
        // No moment and compression: a mainly compressed beam, no check.
        Ta t;
        rettangoloTeso(t);
        t.job.combinazione(-50000.0, 0.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_EQ(t.r().esitoArmLong, 10);
        EXPECT_EQ(t.r().conArmMinima, 0);
    }
    {
        // 2 phi 10 = 1.57 cm2 in tension, below 0.15 % of 1500 cm2 = 2.25.
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        for (double x : {-10.0, 10.0}) t.job.ferro(x, -21.0, 10.0);
        t.job.combinazione(0.0, -100000.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_EQ(t.r().conArmMinima, 1);
        EXPECT_EQ(t.r().esitoArmLong, -1);
    }
    {
        Ta t;
        rettangoloTeso(t);
        t.job.combinazione(0.0, -100000.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_EQ(t.r().esitoArmLong, 1);
        EXPECT_NEAR(t.r().hUtile, 46.0, 1e-6);  // top fibre to the bars
    }
}

// The tee below under Mt = 300000: the largest share's stress, by hand.
void verificaTorsioneTee(CalcTa& ct) {
    const auto k = [](double d1, double d2) {
        const double b = std::min(d1, d2), h = std::max(d1, d2);
        return b * b * b * h * (1.0 - 0.63 * b / h) / 3.0;  // G cancels in the shares
    };
    const auto tau = [](double mt, double d1, double d2) {
        const double b = std::min(d1, d2), h = std::max(d1, d2);
        return mt * (3.0 * h / b + 4.0) / (h / b + 0.45) / (b * b * h);
    };
    const double mt = 300000.0;
    const double sa = k(20, 40) + k(120, 20), sb = k(20, 60) + 2.0 * k(50, 20);
    const double atteso = std::max({tau(mt * k(20, 40) / sa, 20, 40), tau(mt * k(120, 20) / sa, 120, 20),
                                    tau(mt * k(20, 60) / sb, 20, 60), tau(mt * k(50, 20) / sb, 50, 20)});
    ct.calcTauTorsione(mt);
    EXPECT_NEAR(ct.tauTors, atteso, 1e-9 * atteso);
    EXPECT_DOUBLE_EQ(ct.bTors, 20.0);
}

// Saint-Venant for the rectangle: tau = Mt (3 h/b + 4) / (h/b + 0.45) / (b^2 h)
// (a square: 4.8276 Mt / b^3); the full circle: 2 Mt / (pi R^3).
TEST(CalcTa, TorsionStressOfTheSquareTheCircleAndTheTee) {
    Ta t;
    t.job.rettangolo(30.0, 30.0);
    t.job.combinazione(-1000.0, 0.0, 0.0);
    CalcTa& c = t.crea();
    EXPECT_NEAR(c.tauTorsRettangolo(100000.0, 30.0, 30.0), 100000.0 * 4.8276 / 27000.0, 1e-3);
    EXPECT_DOUBLE_EQ(c.tauTorsRettangolo(100000.0, 0.0, 30.0), 0.0);

    Ta cerchio;
    cerchio.job.cerchio(20.0);
    for (int i = 0; i < 6; ++i)
        cerchio.job.ferro(15.0 * std::cos(i * kPi / 3), 15.0 * std::sin(i * kPi / 3), 16.0);
    cerchio.job.combinazione(-1000.0, 0.0, 0.0);
    CalcTa& cc = cerchio.crea();
    cc.calcTauTorsione(100000.0);
    EXPECT_NEAR(cc.tauTors, 2.0 * 100000.0 / (kPi * 8000.0), 1e-9);

    // Tee: web 20, depth 60, flange 120 x 20. Decomposition A: (20, 40) and
    // (120, 20); B: (20, 60) and twice the overhang (50, 20), which governs
    // here. Mt is shared by the stiffnesses K = G b^3 h (1 - 0.63 b / h) / 3;
    // tau is the largest of all. G cancels out of the shares: G worked out
    // from E and the Poisson ratio, G given, and G given as 0 (a material
    // file may hold it; it left the tee without shares, so without torsion
    // stress) share Mt alike.
    struct ModuloG {
        std::uint8_t diverso;
        double g;
    };
    for (const ModuloG& modulo : {ModuloG{0, 0.0}, ModuloG{1, 90000.0}, ModuloG{1, 0.0}}) {
        SCOPED_TRACE(modulo.g);
        Ta tee;
        tee.job.mat.GDiverso = modulo.diverso;
        tee.job.mat.G = modulo.g;
        FormaSez& f = tee.job.forma;
        formaTeeDi(f, 20.0, 60.0, 120.0, 20.0);
        for (double x : {-6.0, 6.0}) tee.job.ferro(x, -25.0, 16.0);
        tee.job.combinazione(-1000.0, 0.0, 0.0);
        verificaTorsioneTee(tee.crea());
    }
}

// Jourawski on the whole rectangle: tau_max = 1.5 V / A at the centroid.
TEST(CalcTa, StripShearOnAWholeRectangle) {
    Ta t;
    t.job.rettangolo(30.0, 50.0);
    t.job.combinazione(0.0, -100000.0, 0.0, 0.0, 10000.0);
    CalcTa& c = t.crea();
    ASSERT_EQ(c.calcTensioni(1, 0.0, -100000.0, 0.0), 1);
    c.calcTauTaglio(0, 1);
    EXPECT_NEAR(c.vTaglio, 10000.0, 1e-6);
    EXPECT_NEAR(c.inerziaTaglio, 30.0 * 125000.0 / 12.0, 1e-3);
    EXPECT_NEAR(c.tauMax, 1.5 * 10000.0 / 1500.0, 1e-6);
    // Taken at the first strip edge at or above the centroid (one strip of 1 cm).
    EXPECT_NEAR(c.sBaricentro, 30.0 * 50.0 * 50.0 / 8.0, 30.0 * 0.5 + 1e-6);
}

// Both components of a shear on the whole 30 x 50 rectangle bent about x:
// each by its own strips, tau = 1.5 V / A at the centroid either way (the
// chord 30 cm for Ty, 50 cm for Tx: Jb = 50 x 30^3 / 12 = 112 500 cm4, Sn =
// 50 x 15 x 7.5 = 5625 cm3, tau = Tx Sn / (Jb 50) = 1.5 Tx / 1500). Pure
// bending leaves no compression at the centroid, so the stirrups take the
// whole flow, tau c 100 kg/m; the worse tau governs, the other component is
// kept beside it.
TEST(CalcTa, StripShearOfBothComponentsOnAWholeRectangle) {
    struct Caso {
        double tx, ty;
        double tau, corda, forza, vAltra, tauAltra;
    };
    for (const Caso k : {Caso{0.0, 10000.0, 10.0, 30.0, 30000.0, 0.0, 0.0},
                         Caso{10000.0, 0.0, 10.0, 50.0, 50000.0, 0.0, 0.0},
                         Caso{10000.0, 5000.0, 10.0, 50.0, 50000.0, 5000.0, 5.0}}) {
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.combinazione(0.0, -100000.0, 0.0, k.tx, k.ty);
        CalcTa& c = t.crea();
        ASSERT_EQ(c.calcTensioni(1, 0.0, -100000.0, 0.0), 1);
        c.calcTauTaglio(0, 1);
        EXPECT_NEAR(std::fabs(c.tauMax), k.tau, 1e-6) << k.tx << " " << k.ty;
        EXPECT_NEAR(c.bTauMax, k.corda, 1e-9) << k.tx << " " << k.ty;
        EXPECT_NEAR(c.vTaglio, std::max(k.tx, k.ty), 1e-6);
        EXPECT_NEAR(c.forzaStaffeMax, k.forza, 1e-3) << k.tx << " " << k.ty;
        EXPECT_NEAR(c.taglioAltra.v, k.vAltra, 1e-6);
        EXPECT_NEAR(std::fabs(c.taglioAltra.tau), k.tauAltra, 1e-6);
    }
}

// A shear along the neutral axis of a beam under compression and bending:
// its cuts run from the compressed top into the stretched bottom, so no
// compression along the cut relieves the principal tension there, and the
// stirrups take the whole flow tau c 100 kg/m (the compression at the
// reacting centroid would have taken a part of it).
TEST(CalcTa, AShearAlongTheNeutralAxisLeavesTheStirrupsTheWholeFlow) {
    Ta t;
    rettangoloTeso(t);
    t.job.combinazione(-20000.0, -500000.0, 0.0, 8000.0, 0.0);
    ASSERT_EQ(t.crea().verifiche(1), 1);
    const RisulSez2& r = t.r();
    ASSERT_EQ(r.combTaglio, 1);
    ASSERT_EQ(r.combStaffe, 1);
    ASSERT_NEAR(r.bTauMax, 50.0, 1e-9);  // the cut across the depth
    EXPECT_NEAR(r.rappTensTau, 1.0, 1e-12);
    EXPECT_NEAR(r.forzaStaffeMax, std::fabs(r.tauMax) * 50.0 * 100.0, 1e-6 * r.forzaStaffeMax);
}

TEST(CalcTa, ShearOutcomesAgainstTauC0AndTauC1) {
    struct Caso {
        double ty;
        int esito;
    };
    // Cracked rectangle with three phi 20: tau is of the order V / (0.9 b d).
    for (const Caso k : {Caso{5000.0, 1}, Caso{15000.0, -1}, Caso{40000.0, -2}}) {
        Ta t;
        rettangoloTeso(t);
        t.job.combinazione(0.0, -500000.0, 0.0, 0.0, k.ty);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_EQ(t.r().esitoTaglio, k.esito) << k.ty;
        EXPECT_EQ(t.r().combTaglio, 1);
        const double z = 46.0 - Rettangolo{30.0, 46.0, 3.0 * areaTondo(20.0), 15.0}.x() / 3.0;
        EXPECT_NEAR(t.r().tauMax, k.ty / (30.0 * z), 0.02 * k.ty / (30.0 * z)) << k.ty;
    }
}

TEST(CalcTa, StirrupCandidates) {
    {
        // A beam with bending only: 0.8 d = 36.8 and 33.3 cm: 33.3.
        Ta t;
        rettangoloTeso(t);
        t.job.combinazione(0.0, -100000.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_DOUBLE_EQ(t.r().passoStaffe, 33.3);
        EXPECT_GT(t.r().nBracci, 0);
        EXPECT_NEAR(t.r().asStaffe, t.r().nBracci * 100.0 * areaTondo(8.0) / 33.3, 1e-9);
    }
    {
        // A column with phi 16 bars: 25 cm and 15 x 1.6 = 24 cm.
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.ferriRettangolo(2, 16.0, 3.0);
        t.job.opzioni.elemCostr = 0;
        t.job.combinazione(-100000.0, 0.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_NEAR(t.r().passoStaffe, 24.0, 1e-9);
        EXPECT_NEAR(t.r().passo12Diam, 19.2, 1e-9);
    }
    {
        // A column in an end zone: 12 diameters.
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.ferriRettangolo(2, 16.0, 3.0);
        t.job.opzioni.elemCostr = 0;
        t.job.opzioni.posSez = 1;
        t.job.combinazione(-100000.0, 0.0, 0.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        EXPECT_NEAR(t.r().passoStaffe, 19.2, 1e-9);
    }
    {
        // Shear above tau_c0: the required area sets the pitch.
        Ta t;
        rettangoloTeso(t);
        t.job.combinazione(0.0, -500000.0, 0.0, 0.0, 15000.0);
        ASSERT_EQ(t.crea().verifiche(1), 1);
        ASSERT_EQ(t.r().esitoTaglio, -1);
        const double richiesta = t.r().forzaStaffeMax / 2200.0;
        EXPECT_GE(t.r().asStaffe, richiesta - 1e-9);
        EXPECT_LE(t.r().passoStaffe, t.r().nBracci * 100.0 * areaTondo(8.0) / richiesta + 1e-9);
    }
}

// Torsion alone on a 60 x 80 beam, Mt = 11 t*m, ten phi 20 along the
// perimeter at cover 3 (enough for the longitudinal torsion steel), closed stirrups of phi 12 with two legs. Bredt's thin-walled
// section: wall t = 2 c + phi = 8 cm, its middle line inset by t / 2, so
// Omega = (60 - 8) (80 - 8) = 3744 cm2 and u = 2 (52 + 72) = 248 cm. Each
// leg (each wall) needs At/s = Mt / (2 Omega sigma) = 1.1e6 / (2 x 3744 x
// 2200) = 0.0668 cm2/cm = 6.68 cm2/m, so one phi 12 leg (1.131 cm2) every
// 100 x 1.131 / 6.68 = 16.9 cm. The other pitch limits stay looser: 20 cm,
// 200 x 1.131 / (0.15 x 60) = 25.1 cm, u / 8 = 31 cm, 0.8 d, 33.3 cm.
TEST(CalcTa, TorsionStirrupsCarryBredtsSteelOnEveryLeg) {
    for (const int legs : {2, 4}) {
        Ta t;
        t.job.rettangolo(60.0, 80.0);
        t.job.ferriRettangolo(3, 20.0, 3.0);
        t.job.ferriSuiLati(2, 20.0, 3.0);
        t.job.arma.diamStaffe = 12.0;
        t.job.mat.tauC1 = 30.0;  // tau_t = 17.1 kg/cm2 stays designable
        t.job.combinazione(0.0, -100000.0, 0.0, 0.0, 0.0, 1.1e6);
        const LavoroCalcolo l = t.job.lavoro();
        ParametriCalcComm p = parametriCalcComm(l);
        p.metodoCalcolo = 0;
        p.nonArmaTg = 0;
        p.classDutt = -1;
        p.nBracci = legs;
        CalcTa c(p, &t.job.slu);
        ASSERT_EQ(c.verifiche(1), 1);
        const RisulSez2& r = t.r();
        ASSERT_EQ(r.combTorsione, 1);
        ASSERT_EQ(r.combTaglio, 0);
        const double omega = 52.0 * 72.0;
        EXPECT_NEAR(r.areaTors, omega, 1e-6);
        const double perGamba = 1.1e6 * 100.0 / (2.0 * omega * 2200.0);  // cm2/m
        EXPECT_NEAR(r.asTorsione, perGamba, 1e-9);
        // All the legs share nothing: the pitch is that of one leg against one wall.
        const double passo = 100.0 * areaTondo(12.0) / perGamba;
        EXPECT_NEAR(passo, 16.94, 0.01);
        EXPECT_NEAR(r.passoStaffe, passo, 1e-9) << legs << " legs";
        EXPECT_NEAR(r.asStaffe, legs * perGamba, 1e-9);
    }
}

// The strategy of the design loop from scripted outcomes of the stress pass.
TEST(CalcTa, DesignStrategyAndAlternation) {
    Ta t;
    rettangoloTeso(t);
    t.job.combinazione(0.0, -100000.0, 0.0);
    CalcTa& c = t.crea();
    RisulSez2& r = t.r();
    const auto sequenza = [&](int n) {
        int fc = 1, fp = 1;
        std::vector<int> s;
        for (int i = 0; i < n; ++i) s.push_back(c.sceltaStrategia(fc, fp));
        return s;
    };
    r.esitoArmLong = 1;
    r.esitoCompCentrata = 1;
    r.esitoTensioni = -1;  // concrete: most compressed side first, then alternate
    EXPECT_EQ(sequenza(4), (std::vector<int>{2, 1, 2, 1}));
    r.esitoTensioni = 1;
    r.esitoCompCentrata = 0;
    EXPECT_EQ(sequenza(3), (std::vector<int>{2, 1, 2}));
    r.esitoCompCentrata = 1;
    r.esitoTensioni = -2;  // steel: always the most tensioned side
    EXPECT_EQ(sequenza(3), (std::vector<int>{1, 1, 1}));
    r.esitoTensioni = 1;
    r.esitoArmLong = -1;
    r.trave = 1;
    c.elemCostr = 1;  // beam: always the most tensioned side
    EXPECT_EQ(sequenza(3), (std::vector<int>{1, 1, 1}));
    r.trave = 0;
    c.elemCostr = 0;  // column: most tensioned first, then alternate
    EXPECT_EQ(sequenza(4), (std::vector<int>{1, 2, 1, 2}));
    for (int e : {-2, -3, -4, 10}) {
        r.esitoArmLong = e;
        EXPECT_EQ(sequenza(1), std::vector<int>{0}) << e;
    }
}

TEST(CalcTa, SideChoiceFollowsTheExtremePointAndItsNeighbour) {
    Ta t;
    rettangoloTeso(t);
    t.job.combinazione(0.0, -100000.0, 0.0);
    CalcTa& c = t.crea();
    const int l = c.numLati;
    ASSERT_EQ(l, 4);
    const PuntoSez* v = c.vertici;
    // The governing combination compresses the top: the sides joining the
    // top points are the most compressed, the bottom ones the most tensioned.
    ASSERT_EQ(c.verifiche(1), 1);
    const int compresso = c.latoPiuCompresso(), teso = c.latoPiuTeso();
    const auto medio = [&](int lato) { return (v[lato - 1].y + v[lato % l].y) / 2.0; };
    EXPECT_NEAR(medio(compresso), 25.0, 1e-9);
    EXPECT_NEAR(medio(teso), -25.0, 1e-9);
}

TEST(CalcTa, DesignLaysBarsThatPassTheStresses) {
    Ta t;
    t.job.rettangolo(30.0, 50.0);
    t.job.combinazione(0.0, -1500000.0, 0.0);
    CalcTa& c = t.crea();
    const int r = c.progettaArmatura();
    ASSERT_EQ(r, 1);
    EXPECT_GT(t.job.ferri.numFerri, 0);
    EXPECT_EQ(t.r().esitoTensioni, 1);
    // Verified again as drawn: the stresses pass.
    Ta v;
    v.job.rettangolo(30.0, 50.0);
    v.job.ferri.numFerri = t.job.ferri.numFerri;
    v.job.ferri.posizioni = t.job.ferri.posizioni;
    v.job.ferri.aree = t.job.ferri.aree;
    v.job.combinazione(0.0, -1500000.0, 0.0);
    ASSERT_EQ(v.crea().verifiche(1), 1);
    EXPECT_EQ(v.r().esitoTensioni, 1);
}

// The design loop gives up after its iteration limit: not converged (0).
TEST(CalcTa, DesignStopsAtItsIterationLimit) {
    Ta t;
    t.job.rettangolo(30.0, 50.0);
    t.job.combinazione(0.0, -1500000.0, 0.0);
    CalcTa& c = t.crea();
    c.maxIterazioniProgetto = 1;
    EXPECT_EQ(c.progettaArmatura(), 0);
    EXPECT_NE(t.r().esitoTensioni, 1);
}

// Every kind of outline goes through the whole verification: the stresses,
// the shear by strips, the torsion of its shape and the stirrups.
TEST(CalcTa, VerificationRunsOnEveryKindOfOutline) {
    enum { Rett, T, Cerchio, Forata };
    for (int tipo : {Rett, T, Cerchio, Forata}) {
        SCOPED_TRACE(tipo);
        Ta t;
        switch (tipo) {
            case Rett:
                rettangoloTeso(t);
                t.job.ferriRettangolo(2, 16.0, 3.0);
                break;
            case T: {
                FormaSez& f = t.job.forma;
                formaTeeDi(f, 30.0, 60.0, 80.0, 15.0);
                for (double x : {-10.0, 0.0, 10.0}) t.job.ferro(x, -25.0, 20.0);
                for (double x : {-30.0, 30.0}) t.job.ferro(x, 25.0, 16.0);
                break;
            }
            case Cerchio:
                t.job.cerchio(25.0);
                for (int i = 0; i < 8; ++i)
                    t.job.ferro(20.0 * std::cos(i * kPi / 4), 20.0 * std::sin(i * kPi / 4), 20.0);
                break;
            case Forata:
                t.job.sezioneTForata();
                break;
        }
        t.job.combinazione(-20000.0, -1500000.0, 0.0, 0.0, 8000.0, 100000.0);
        t.job.combinazione(-20000.0, -500000.0, 0.0, 0.0, 3000.0, 0.0);
        CalcTa& c = t.crea();
        ASSERT_EQ(c.verifiche(1), 1);
        const RisulSez2& r = t.r();
        EXPECT_EQ(r.combFless, 1);
        EXPECT_GT(massimoVettore(r.epsVertici.data(), r.numVerticiTens), 0.0);
        EXPECT_LT(*std::min_element(r.epsBarre.begin(), r.epsBarre.end()), 0.0);
        EXPECT_EQ(r.combTaglio, 1);
        EXPECT_GT(std::fabs(r.tauMax), 0.0);
        EXPECT_EQ(r.combTorsione, 1);
        EXPECT_GT(r.tauTors, 0.0);
        // Stirrups are designed only when no shear or torsion stress is beyond
        // its limit; the longitudinal torsion bars take nothing from them.
        const bool inadatta = r.esitoTaglio < -1 || r.esitoTorsione < -1 || r.esitoTaglioTorsione < -1;
        EXPECT_EQ(r.passoStaffe > 0.0, !inadatta);
        EXPECT_GT(r.hUtile, 0.0);
        EXPECT_NEAR(r.tensMediaMax, 20000.0 / c.areaOmogeneizzata(), 1e-9);
    }
}

// A column above the largest steel ratio is an outcome of the verification,
// stored with the stresses, not a run that "does not converge"; a stirrup
// thinner than a quarter of the largest bar is reported with the diameter needed.
TEST(CalcTa, OverReinforcedColumnIsAnOutcome) {
    Ta t;
    t.job.rettangolo(30.0, 50.0);
    t.job.ferriRettangolo(10, 40.0, 3.0);  // 20 phi 40 = 251 cm2 > 6 % of 1500
    t.job.opzioni.elemCostr = 0;
    t.job.combinazione(-100000.0, -500000.0, 0.0);
    CalcTa& c = t.crea();
    ASSERT_EQ(c.verifiche(1), 1);
    EXPECT_EQ(t.r().esitoArmLong, -2);
    EXPECT_EQ(t.r().combFless, 1);
    EXPECT_NEAR(t.r().nCompMax, 100000.0, 1e-9);
    EXPECT_EQ(t.r().esitoDiamStaffe, 0);  // 8 mm < 40 / 4
    EXPECT_NEAR(t.r().diamStaffeMin, 10.0, 1e-9);
}

// "Per verifica Torsione + Taglio utilizza sezione interamente reagente": the
// shear of the shear-plus-torsion check comes from the whole homogenised
// section. At the centroid of the 30 x 50 rectangle with 2 + 2 phi 16 at
// +-21.2 cm: S = b (h/2)^2 / 2 + n 2 A16 21.2, I = b h^3 / 12 + n 4 A16 21.2^2,
// tau = V S / (I b) (Jourawski).
TEST(CalcTa, ShearPlusTorsionOnTheWholeSection) {
    const auto prova = [](std::uint8_t intera) {
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.ferriRettangolo(2, 16.0, 3.0);
        t.job.mat.tauC1 = 1000.0;  // no outcome stops the stores
        t.job.combinazione(0.0, -300000.0, 0.0, 0.0, 10000.0, 50000.0);
        EXPECT_EQ(t.crea(intera).verifiche(1), 1);
        EXPECT_EQ(t.r().combTaglioTorsione, 1);
        return t.r().tauTT;
    };
    const double a16 = areaTondo(16.0), y = 21.2;
    const double s = 30.0 * 25.0 * 25.0 / 2.0 + 15.0 * 2.0 * a16 * y;
    const double in = 30.0 * 125000.0 / 12.0 + 15.0 * 4.0 * a16 * y * y;
    const double intera = prova(1);
    EXPECT_NEAR(intera, 10000.0 * s / (in * 30.0), 1e-6);
    EXPECT_LT(prova(0), intera);  // cracked: about V / (b z), below 1.5 V / A
}

namespace {

// The moments of a polygon about the line u = 0, u = (p - o) . g with g a
// unit vector: area, first and second moment, by the triangles of the fan
// from o (u linear on each), whatever the polygon's sense.
struct MomentiRetta {
    double area = 0.0, s = 0.0, i = 0.0;
};

double ascissaU(PuntoSez p, PuntoSez o, PuntoSez g) {
    return (p.x - o.x) * g.x + (p.y - o.y) * g.y;
}

MomentiRetta momentiRetta(const std::vector<PuntoSez>& p, PuntoSez o, PuntoSez g) {
    MomentiRetta m;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const PuntoSez a = p[k], b = p[(k + 1) % p.size()];
        const double at = ((a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y)) / 2.0;
        const double ua = ascissaU(a, o, g), ub = ascissaU(b, o, g);
        m.area += at;
        m.s += at * (ua + ub) / 3.0;
        m.i += at * (ua * ua + ub * ub + ua * ub) / 6.0;
    }
    if (m.area < 0.0) m = {-m.area, -m.s, -m.i};
    return m;
}

// The part of a polygon where u >= u0 (Sutherland-Hodgman on one half-plane)
// and the length of the chord u = u0.
std::vector<PuntoSez> oltre(const std::vector<PuntoSez>& p, PuntoSez o, PuntoSez g, double u0) {
    std::vector<PuntoSez> r;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const PuntoSez a = p[k], b = p[(k + 1) % p.size()];
        const double ua = ascissaU(a, o, g) - u0, ub = ascissaU(b, o, g) - u0;
        if (ua >= 0.0) r.push_back(a);
        if ((ua >= 0.0) != (ub >= 0.0)) {
            const double f = ua / (ua - ub);
            r.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)});
        }
    }
    return r;
}

double corda(const std::vector<PuntoSez>& p, PuntoSez o, PuntoSez g, double u0) {
    std::vector<double> v;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const PuntoSez a = p[k], b = p[(k + 1) % p.size()];
        const double ua = ascissaU(a, o, g) - u0, ub = ascissaU(b, o, g) - u0;
        if ((ua >= 0.0) == (ub >= 0.0)) continue;
        const double f = ua / (ua - ub);
        v.push_back(-(a.x + f * (b.x - a.x) - o.x) * g.y + (a.y + f * (b.y - a.y) - o.y) * g.x);
    }
    std::sort(v.begin(), v.end());
    double b = 0.0;
    for (std::size_t k = 0; k + 1 < v.size(); k += 2) b += v[k + 1] - v[k];
    return b;
}

// Jourawski on the cracked section of the plane s = a x + b y + c (s > 0
// compressed), integrated exactly on chords parallel to the neutral axis a
// thousandth of the depth apart: the reacting part is the compressed
// concrete and n times every bar, S the static moment about its centroid of
// the part between the compressed edge and the chord, Jb its inertia about
// the centroidal axis parallel to the neutral axis, V the shear along the
// plane's slope; the largest V S / (Jb b).
double tauJourawskiFessurata(const std::vector<PuntoSez>& contorno, const std::vector<PuntoSez>& ferri,
                             double areaFerro, double coeN, const std::array<double, 3>& piano, double tx,
                             double ty) {
    const double modulo = std::hypot(piano[0], piano[1]);
    const PuntoSez g{piano[0] / modulo, piano[1] / modulo};
    const PuntoSez o{-g.x * piano[2] / modulo, -g.y * piano[2] / modulo};  // on the neutral axis
    const std::vector<PuntoSez> compresso = oltre(contorno, o, g, 0.0);
    const MomentiRetta c = momentiRetta(compresso, o, g);
    const double af = coeN * areaFerro;
    double a = c.area, s = c.s, j = c.i, uMin = 0.0, uMax = 0.0;
    for (const PuntoSez& q : ferri) {
        const double u = ascissaU(q, o, g);
        a += af;
        s += af * u;
        j += af * u * u;
    }
    for (const PuntoSez& q : contorno) {
        uMin = std::min(uMin, ascissaU(q, o, g));
        uMax = std::max(uMax, ascissaU(q, o, g));
    }
    const double ug = s / a;
    const double jb = j - a * ug * ug;
    const double v = std::fabs(tx * g.x + ty * g.y);
    const int passi = 1000;
    double tauMax = 0.0;
    for (int k = 1; k < passi; ++k) {
        const double u0 = uMin + (uMax - uMin) * k / passi;
        const double b = corda(contorno, o, g, u0);
        if (b < 0.1) continue;
        const MomentiRetta sopra = momentiRetta(oltre(compresso, o, g, std::max(u0, 0.0)), o, g);
        double sn = sopra.s - sopra.area * ug;
        for (const PuntoSez& q : ferri)
            if (ascissaU(q, o, g) > u0) sn += af * (ascissaU(q, o, g) - ug);
        tauMax = std::max(tauMax, v * std::fabs(sn) / (jb * b));
    }
    return tauMax;
}

}  // namespace

// A tee in combined tension and bending about both axes, its compressed zone
// a wedge at a corner, under a shear oblique to the neutral axis. Jourawski's
// tau = V Sn / (Jb b) (D.M. 9/1/1996 and its circular: the shear stress of
// the cracked section, the chord parallel to the neutral axis) is read by
// strips 1 cm deep; the chords that taper into the corner are chords as any
// other, and the static moment is of the part between the compressed edge
// and the chord, wherever the drawing puts that edge. The same tee turned by
// 90 degrees, its bars and loads with it (Mx' = -My, My' = Mx, Tx' = -Ty,
// Ty' = Tx), gives the same stress to the last digits; both within the
// strips' reach (4 %: the peak where a bar enters is read at the nearest
// strip) of the exact integration above. First case: the
// narrowest tapering chords were skipped as sudden changes of width (tau
// 22 % low in either drawing); second: the static moment was taken on the
// stretched side in one drawing, on the compressed side in the other.
TEST(CalcTa, ObliqueShearOnATeeGivesOneStressHoweverTheDrawingIsTurned) {
    struct Caso {
        double n, mx, my;
    };
    const double tx = 2000.0, ty = -9000.0, diametro = 16.0;
    for (const Caso k : {Caso{-3000.0, 400000.0, 300000.0}, Caso{-10000.0, -400000.0, 300000.0}}) {
        SCOPED_TRACE(k.mx);
        double tau[2] = {0.0, 0.0};
        for (int giro = 0; giro < 2; ++giro) {
            Ta t;
            FormaSez& f = t.job.forma;
            formaTeeDi(f, 20.0, 40.0, 60.0, 12.0);
            std::vector<PuntoSez> ferri{{-6.0, -15.0}, {6.0, -15.0}, {-25.0, 14.0}, {25.0, 14.0}};
            double mx = k.mx, my = k.my, vx = tx, vy = ty;
            if (giro == 1) {
                f.ruota(90.0);
                for (PuntoSez& q : ferri) q = {-q.y, q.x};
                mx = -k.my;
                my = k.mx;
                vx = -ty;
                vy = tx;
            }
            for (const PuntoSez& q : ferri) t.job.ferro(q.x, q.y, diametro);
            t.job.combinazione(k.n, mx, my, vx, vy);
            CalcTa& c = t.crea();
            ASSERT_EQ(c.calcTensioni(2, k.n, mx, my), 1);
            c.calcTauTaglio(0, 2);
            tau[giro] = std::fabs(c.tauMax);
            const std::vector<PuntoSez> contorno(f.vertici.begin(), f.vertici.begin() + f.numVertici);
            const double esatto = tauJourawskiFessurata(contorno, ferri, areaTondo(diametro), 15.0, c.coeffPiano, vx, vy);
            EXPECT_NEAR(tau[giro], esatto, 0.04 * esatto) << "giro " << giro;
        }
        EXPECT_NEAR(tau[1], tau[0], 1e-6 * tau[0]);
    }
}

// A rectangle bent about y alone under a shear along y: the whole shear lies
// along the neutral axis and is checked in its own direction, which the
// report names, so the stored direction is never the 0 that means none (the
// strips run along x, the chord 30 cm: tau = 1.5 V / A).
TEST(CalcTa, AShearAlongTheNeutralAxisKeepsItsDirection) {
    for (const double my : {300000.0, -300000.0}) {
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        t.job.combinazione(0.0, 0.0, my, 0.0, 10000.0);
        CalcTa& c = t.crea();
        ASSERT_EQ(c.calcTensioni(1, 0.0, 0.0, my), 1);
        c.calcTauTaglio(0, 1);
        EXPECT_EQ(c.taglioAltra.v, 0.0);
        EXPECT_NEAR(c.vTaglio, 10000.0, 1e-6);
        EXPECT_NEAR(std::fabs(c.tauMax), 1.5 * 10000.0 / 1500.0, 1e-6);
        EXPECT_GT(c.angoloTaglio, 0.0) << my;
        EXPECT_NEAR(std::fabs(std::sin(c.angoloTaglio)), 0.0, 1e-9) << my;
    }
}

// A shear with no bending on the tee of the oblique case (Tx = 2 t, Ty =
// -9 t, N = 0): the plane is the shear's own bending, the moment (Ty, -Tx)
// whose stresses vary along the shear, so the same tee turned by 90 degrees
// with its bars and shear reads the same tau, on the whole section and on
// the cracked one (there the sense of that bending is unknown: the worse of
// the two governs, to the cracked plane's own tolerance). The two
// components together are the whole shear. The absolute values of Ty and
// Tx taken as the moments turned the plane of one drawing away from its
// shear (tau 16.11 against 14.99 kg/cm2 on the whole section, 14.66
// against 13.39 cracked).
TEST(CalcTa, AShearWithoutBendingGivesOneStressHoweverTheDrawingIsTurned) {
    for (const int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        double tau[2] = {0.0, 0.0}, v[2] = {0.0, 0.0};
        for (int giro = 0; giro < 2; ++giro) {
            Ta t;
            FormaSez& f = t.job.forma;
            formaTeeDi(f, 20.0, 40.0, 60.0, 12.0);
            std::vector<PuntoSez> ferri{{-6.0, -15.0}, {6.0, -15.0}, {-25.0, 14.0}, {25.0, 14.0}};
            double vx = 2000.0, vy = -9000.0;
            if (giro == 1) {
                f.ruota(90.0);
                for (PuntoSez& q : ferri) q = {-q.y, q.x};
                vx = 9000.0;
                vy = 2000.0;
            }
            for (const PuntoSez& q : ferri) t.job.ferro(q.x, q.y, 16.0);
            t.job.combinazione(0.0, 0.0, 0.0, vx, vy);
            CalcTa& c = t.crea();
            c.calcTauTaglio(0, modo);
            tau[giro] = std::fabs(c.tauMax);
            v[giro] = std::hypot(c.vTaglio, c.taglioAltra.v);
            EXPECT_NEAR(v[giro], std::hypot(2000.0, 9000.0), 1e-6);
        }
        EXPECT_NEAR(tau[1], tau[0], 1e-6 * tau[0]);
    }
}

// A 30 x 50 rectangle with its bars on its bottom face, under a shear Ty
// with no bending (N = 0). Of the two senses of the shear's own bending, the
// one that compresses the bottom finds no cracked plane (no concrete below
// the bars to pair with them) and takes no part; the other, which stretches
// the bars, gives the stress, the same as under a bending in that sense
// (with N = 0 the cracked plane does not depend on the moment's size). Where
// neither sense has a plane (no bar at all) the shear is not computed, and
// the verification stops on that combination. The unsolved plane was read
// all the same, and its stress governed as the worse (11.51 against 5.90
// kg/cm2 here).
TEST(CalcTa, AShearWithoutBendingReadsOnlyThePlanesThatSolve) {
    constexpr double kTy = 8000.0, kMomento = 500000.0, kYFerri = -25.0;
    const auto tauSotto = [&](double mx, bool conFerri, int& bracci) {
        Ta t;
        t.job.rettangolo(30.0, 50.0);
        if (conFerri)
            for (const double x : {-11.0, 0.0, 11.0}) t.job.ferro(x, kYFerri, 16.0);
        t.job.combinazione(0.0, mx, 0.0, 0.0, kTy);
        CalcTa& c = t.crea();
        if (mx != 0.0 && c.calcTensioni(2, 0.0, mx, 0.0) < 0) return -1.0;
        bracci = c.calcTauTaglio(0, 2);
        return std::fabs(c.tauMax);
    };
    int bracci = 0;
    // In this class Mx < 0 compresses the top.
    const double tendeFerri = tauSotto(-kMomento, true, bracci);
    ASSERT_GT(tendeFerri, 0.0);
    EXPECT_LT(tauSotto(kMomento, true, bracci), 0.0) << "the sense compressing the bottom has a plane";
    const double soloTaglio = tauSotto(0.0, true, bracci);
    EXPECT_GT(bracci, 0);
    EXPECT_NEAR(soloTaglio, tendeFerri, 1e-6 * tendeFerri);
    tauSotto(0.0, false, bracci);
    EXPECT_EQ(bracci, CalcTa::kTaglioNonCalcolato);
}

// The one-row rectangle of the limit-state stress test under the allowable
// stresses (n = 15): a large tension stretching the face without bars finds
// one cracked state in the section as drawn and turned by 90 degrees,
// concrete 12515.6 and outer bar -130859.7 N/cm2 by the independent solution
// given there (loads in N, N cm; compression positive here).
TEST(CalcTa, CrackedStateOfOneBarRowDoesNotDependOnTheDrawingFrame) {
    constexpr double kCls = 12515.6, kAccMin = -130859.7;
    for (const bool girata : {false, true}) {
        SCOPED_TRACE(girata ? "turned" : "as drawn");
        Ta t;
        t.job.rettangolo(girata ? 57.0 : 46.0, girata ? 46.0 : 57.0);
        for (double x : {-17.56, -5.85, 5.85, 17.56}) {
            if (girata)
                t.job.ferro(23.06, x, 16.0);
            else
                t.job.ferro(x, -23.06, 16.0);
        }
        CalcTa& c = t.crea();
        ASSERT_DOUBLE_EQ(c.materiale->coeN, 15.0);
        const double mx = girata ? 128500.0 : 1054600.0, my = girata ? 1054600.0 : -128500.0;
        ASSERT_EQ(c.calcTensioni(2, -128334.0, mx, my), 1);
        EXPECT_NEAR(massimoVettore(c.tensVertici.data(), 4), kCls, 1e-4 * kCls);
        EXPECT_NEAR(*std::min_element(c.tensFerri.begin(), c.tensFerri.begin() + 4), kAccMin, 1e-4 * -kAccMin);
    }
}
