#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/CalcSl.h"
#include "engine/VerdettoFessurazione.h"
#include "foundations/Normativa.h"
#include "tests/engine/LavoroProva.h"
#include "tests/support/Combinazioni.h"

namespace {

using std::numbers::pi;

constexpr double kN = 15.0;  // modular ratio of the serviceability checks
constexpr int kMsgNonRisolte = 29560;
constexpr int kMsgAmbienteNonValido = 29564;

double areaBarra(double diametro) {
    return pi * diametro * diametro / 400.0;
}

// The homogenised section about the origin of the outline: concrete b x h
// centred on the origin and every bar counted n times (the concrete a bar
// takes is not deducted).
struct Omogenea {
    double A = 0, Sx = 0, Sy = 0, Jx = 0, Jy = 0;
    Omogenea(double b, double h, const Ferri& f) {
        A = b * h;
        Jx = b * h * h * h / 12.0;
        Jy = h * b * b * b / 12.0;
        for (int k = 0; k < f.numFerri; ++k) {
            const double a = kN * f.aree[k], x = f.posizioni[k].x, y = f.posizioni[k].y;
            A += a;
            Sx += a * y;
            Sy += a * x;
            Jx += a * y * y;
            Jy += a * x * x;
        }
    }
};

// Cracked rectangle b x h in pure bending M with the bars As at depth d only
// (compressed top, no bars in the compressed zone): the neutral axis depth x
// from b x^2 / 2 = n As (d - x), I = b x^3 / 3 + n As (d - x)^2, the top
// stress M x / I and the bar stress n M (d - x) / I (the classical cracked
// elastic section, e.g. Toniolo, Tecnica delle costruzioni, 2.3).
struct Parzializzata {
    double x, I, sc, ss;
    Parzializzata(double b, double as, double d, double m) {
        x = kN * as / b * (-1.0 + std::sqrt(1.0 + 2.0 * b * d / (kN * as)));
        I = b * x * x * x / 3.0 + kN * as * (d - x) * (d - x);
        sc = m * x / I;
        ss = kN * m * (d - x) / I;
    }
};

class CalcSlEsercizioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        job.opzioni.norma = kNormaNTC2008;
        job.opzioni.ambiente = 0;
        job.opzioni.sensibArma = 0;
        job.arma.copriferro = 3.0;
    }
    std::unique_ptr<CalcSl> calcolo() {
        return job.calcoloSl();
    }
    // Three bars of diam mm at the bottom, 4 cm from the face (d = 46 cm in the 30 x 50).
    void ferriInferiori(double diam) {
        for (double x : {-10.0, 0.0, 10.0}) job.ferro(x, -21.0, diam);
    }
    LavoroProva job;
    RisulSez2& r = job.risultati;
};

// The uncracked section: the plane of the homogenised section (n = 15) by
// Navier, s = -N / A - Mx y / Jx + My x / Jy for the doubly symmetric section
// (compression positive; the moments as the equilibrium integrals
// s dA = -N, s y dA = -Mx, s x dA = My), at every outline point and bar.
TEST_F(CalcSlEsercizioTest, UncrackedStressesFollowNavierWithModularRatio15) {
    job.ferriRettangolo(3, 16.0, 4.0);
    auto c = calcolo();
    const double N = -20000.0, Mx = -3e5, My = 1e5;
    ASSERT_EQ(c->calcTensioni(1, N, Mx, My), 1);
    const Omogenea o(30.0, 50.0, job.ferri);
    ASSERT_NEAR(o.Sx, 0.0, 1e-9);
    const auto navier = [&](double x, double y) { return -N / o.A - Mx * y / o.Jx + My * x / o.Jy; };
    ASSERT_EQ(static_cast<int>(c->tensVertici.size()), job.forma.numVertici);
    for (int i = 0; i < job.forma.numVertici; ++i)
        EXPECT_NEAR(c->tensVertici[i], navier(job.forma.vertici[i].x, job.forma.vertici[i].y), 1e-9) << i;
    ASSERT_EQ(static_cast<int>(c->tensFerri.size()), job.ferri.numFerri);
    for (int k = 0; k < job.ferri.numFerri; ++k)
        EXPECT_NEAR(c->tensFerri[k], kN * navier(job.ferri.posizioni[k].x, job.ferri.posizioni[k].y), 1e-8)
            << k;
}

// The cracked section in pure bending against the closed-form neutral axis.
TEST_F(CalcSlEsercizioTest, CrackedRectangleMatchesTheClosedFormNeutralAxis) {
    ferriInferiori(20.0);
    auto c = calcolo();
    const double M = 1e6;  // kg cm; a negative Mx compresses the top
    ASSERT_EQ(c->calcTensioni(2, 0.0, -M, 0.0), 1);
    const Parzializzata p(30.0, 3.0 * areaBarra(20.0), 46.0, M);
    const auto [a, b, cc] = c->coeffPiano;
    EXPECT_NEAR(a, 0.0, 1e-9);
    EXPECT_NEAR(-cc / b, 25.0 - p.x, 1e-4);  // the zero line
    EXPECT_NEAR(*std::max_element(c->tensVertici.begin(), c->tensVertici.end()), p.sc, 1e-4 * p.sc);
    for (double s : c->tensFerri) EXPECT_NEAR(s, -p.ss, 1e-4 * p.ss);
    // The crossings of the zero line with the outline.
    ASSERT_EQ(c->nPuntiAsse, 2);
    for (double y : c->yPuntiAsse) EXPECT_NEAR(y, 25.0 - p.x, 1e-4);
}

// The crack width of a bent rectangle: wk = 1.7 srm esm (mm) with
// esm = |ss zeta / Es|, zeta = 1 - 0.5 (fct / s1min)^2, ss of the cracked
// section, s1min of the uncracked one, and srm = 2 (c + s / 10) + k2 k3 phi / rho
// with k2 = 0.4, k3 = 0.125, s the bar spacing and rho = As / Aceff; Aceff,
// the part of the zone below half the extreme tension within seven diameters
// of a bar, by an independent fine grid.
TEST_F(CalcSlEsercizioTest, CrackWidthOfABentRectangle) {
    ferriInferiori(20.0);
    aggiungiCombinazione(job.freq, 0.0, -1e6, 0.0);
    auto c = calcolo();
    double s1 = 0, srm = 0, esm = 0;
    const double wk = c->calcWk(job.freq, 0, s1, srm, esm);

    const Omogenea o(30.0, 50.0, job.ferri);
    // Uncracked, pure bending about the origin: c A + b Sx = 0, c Sx + b Jx = -Mx.
    const double det = o.A * o.Jx - o.Sx * o.Sx;
    const double bU = o.A * 1e6 / det, cU = -o.Sx * 1e6 / det;
    EXPECT_NEAR(s1, bU * -25.0 + cU, 1e-6);
    const double fct = job.mat.fcfm;
    ASSERT_LT(s1, -0.7 * fct);

    const double as = 3.0 * areaBarra(20.0);
    const Parzializzata p(30.0, as, 46.0, 1e6);
    EXPECT_NEAR(c->tensAccFess, -p.ss, 1e-4 * p.ss);
    const double zeta = std::max(0.4, 1.0 - 0.5 * (fct / s1) * (fct / s1));
    EXPECT_NEAR(c->zetaFess, zeta, 1e-6);
    EXPECT_NEAR(esm, p.ss * zeta / job.mat.Es, 1e-4 * esm);
    EXPECT_FLOAT_EQ(c->beta1, 1.0f);
    EXPECT_FLOAT_EQ(c->beta2, 0.5f);
    EXPECT_FLOAT_EQ(c->k2Fess, 0.4f);
    EXPECT_FLOAT_EQ(c->k3Fess, 0.125f);

    EXPECT_NEAR(c->asFess, as, 1e-12);
    EXPECT_NEAR(c->diamMedioFess, 2.0, 1e-9);
    EXPECT_NEAR(c->interferroFess, 10.0, 1e-9);  // below 14 phi = 28 cm
    // Zone: below y = -x / 2, halfway from the bottom to the zero line.
    const double yh = -p.x / 2.0;
    double aceff = 0.0;
    const double passo = 0.02;
    for (double y = -25.0 + passo / 2; y < yh; y += passo)
        for (double x = -15.0 + passo / 2; x < 15.0; x += passo)
            for (double xb : {-10.0, 0.0, 10.0})
                if (std::hypot(x - xb, y + 21.0) < 14.0) {
                    aceff += passo * passo;
                    break;
                }
    EXPECT_NEAR(c->aceff, aceff, 0.03 * aceff);
    EXPECT_NEAR(srm, 2.0 * (3.0 + 1.0) + 0.4 * 0.125 * 2.0 * c->aceff / as, 1e-9);
    EXPECT_NEAR(wk, 1.7 * srm * esm * 10.0, 1e-12);
    EXPECT_GT(wk, 0.05);
    EXPECT_LT(wk, 0.5);
}

// The crack width does not depend on how the section is drawn: the bent
// rectangle upside down, or turned a quarter with the moment about y, gives
// the same width (the frame of the neutral axis follows the plane).
TEST_F(CalcSlEsercizioTest, CrackWidthDoesNotDependOnTheDrawingFrame) {
    struct Caso {
        const char* nome;
        double b, h;
        PuntoSez barre[3];
        double mx, my;
    };
    const Caso casi[] = {
        {"bars at the bottom", 30, 50, {{-10, -21}, {0, -21}, {10, -21}}, -1e6, 0},
        {"upside down", 30, 50, {{-10, 21}, {0, 21}, {10, 21}}, 1e6, 0},
        {"turned a quarter", 50, 30, {{-21, -10}, {-21, 0}, {-21, 10}}, 0, 1e6},
        {"turned three quarters", 50, 30, {{21, -10}, {21, 0}, {21, 10}}, 0, -1e6},
    };
    double primo = 0.0;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        job.rettangolo(caso.b, caso.h);
        job.ferri.numFerri = 0;
        for (const PuntoSez& p : caso.barre) job.ferro(p.x, p.y, 20.0);
        job.freq.numComb = 0;
        aggiungiCombinazione(job.freq, 0.0, caso.mx, caso.my);
        auto c = calcolo();
        double s1 = 0, srm = 0, esm = 0;
        const double wk = c->calcWk(job.freq, 0, s1, srm, esm);
        if (primo == 0.0) primo = wk;
        EXPECT_GT(wk, 0.05);
        EXPECT_NEAR(wk, primo, 1e-9 * primo);
    }
}

// k3 by the stresses of the cracked section: 0.125 in bending, 0.25 in
// uniform tension, (s1 + s2) / (2 s1) / 4 in eccentric tension. The spacing
// srm = 2 (c + s / 10) + k2 k3 phi / rho takes the clear cover of the bars as
// placed, 4 cm, not the rules' 3 cm.
TEST_F(CalcSlEsercizioTest, K3ByTheStateOfTheCrackedSection) {
    job.ferriRettangolo(3, 16.0, 4.0);
    struct Caso {
        const char* nome;
        double n, mx;
        double k3;  // 0: by the formula
    };
    const Caso casi[] = {
        {"pure bending", 0.0, -8e5, 0.125},
        {"axial tension without moment", 60000.0, 0.0, 0.25},
        {"eccentric tension", 60000.0, -1e5, 0.0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        job.freq.numComb = 0;
        aggiungiCombinazione(job.freq, caso.n, caso.mx, 0.0);
        auto c = calcolo();
        double s1 = 0, srm = 0, esm = 0;
        const double wk = c->calcWk(job.freq, 0, s1, srm, esm);
        EXPECT_GT(wk, 0.0);
        EXPECT_LT(wk, CalcSl::kWkSenzaBarre);
        const auto [s2min, s2max] = std::minmax_element(c->tensVertici.begin(), c->tensVertici.end());
        const double atteso = caso.k3 != 0.0 ? caso.k3 : (*s2min + *s2max) * 0.25 / (2.0 * *s2min);
        if (caso.k3 == 0.0) {
            EXPECT_LT(*s2max, 0.0);
            EXPECT_GT(atteso, 0.125);
            EXPECT_LT(atteso, 0.25);
        }
        EXPECT_NEAR(c->k3Fess, atteso, 1e-6);
        EXPECT_NEAR(
            srm,
            2.0 * (4.0 + 0.1 * c->interferroFess) + 0.4 * c->k3Fess * c->diamMedioFess * c->aceff / c->asFess,
            1e-5);
    }
}

// No bar in the effective tension zone: srm 1000 and a width of 10 mm, which fails.
TEST_F(CalcSlEsercizioTest, NoBarInTheTensionZoneFailsTheCrackCheck) {
    // Bars at the top only; an eccentric compression (e = 16.7 cm) that
    // cracks the bottom and is carried by the compressed part alone.
    for (double x : {-10.0, 0.0, 10.0}) job.ferro(x, 21.0, 16.0);
    for (DatiSoll* s : {&job.rare, &job.freq, &job.qPerm}) aggiungiCombinazione(*s, -60000.0, -1e6, 0.0);
    auto c = calcolo();
    double s1 = 0, srm = 0, esm = 0;
    EXPECT_EQ(c->calcWk(job.freq, 0, s1, srm, esm), 10.0);
    EXPECT_EQ(srm, 1000.0);
    EXPECT_EQ(c->verifCombSLEFess(0), 1);
    EXPECT_EQ(r.wkFreq, 10.0);
    EXPECT_EQ(r.fessFreq[0], 1000.0);
    EXPECT_EQ(r.esitoFessFreq, 0);
    EXPECT_EQ(r.esitoFessQp, 0);
}

// Stress limits of the rare and quasi-permanent sets by code and
// environment: each limit just met passes, just missed fails.
TEST_F(CalcSlEsercizioTest, StressLimitsByCodeAndEnvironment) {
    ferriInferiori(16.0);
    aggiungiCombinazione(job.rare, -5000.0, -6e5, 0.0);
    aggiungiCombinazione(job.qPerm, -5000.0, -2e5, 0.0);
    struct Caso {
        int norma, ambiente;
        double clsRara, accRara, clsQp;  // shares of fck and fyk
    };
    const Caso casi[] = {
        {kNormaDM96, 0, 0.6, 0.7, 0.45},    {kNormaDM96, 2, 0.5, 0.7, 0.4},
        {kNormaNTC2005, 1, 0.6, 0.7, 0.45}, {kNormaNTC2005, 2, 0.5, 0.7, 0.4},
        {kNormaNTC2008, 2, 0.6, 0.8, 0.45}, {kNormaNTC2018, 0, 0.6, 0.8, 0.45},
    };
    auto c = calcolo();
    ASSERT_EQ(c->verifCombSLETens(0), 1);
    const double tCls = r.tensClsRara, tAcc = r.tensAccRara, tQp = r.tensClsQp;
    ASSERT_GT(tCls, tQp);
    ASSERT_LT(tAcc, 0.0);
    EXPECT_EQ(r.combSleClsRara, 1);
    EXPECT_EQ(r.combSleAccRara, 1);
    EXPECT_EQ(r.combSleClsQp, 1);
    for (const auto& caso : casi) {
        for (const double margine : {1e-9, -1e-9}) {
            SCOPED_TRACE(testing::Message() << "code " << caso.norma << " environment " << caso.ambiente
                                            << " margin " << margine);
            c->norma = caso.norma;
            c->ambiente = caso.ambiente;
            const int atteso = margine > 0 ? 1 : 0;
            // The concrete limits on the rare set (fck) and the bar limit (fyk) one at a time.
            job.mat.fck = tCls / caso.clsRara * (1.0 + margine);
            job.mat.fyk = -tAcc / caso.accRara * 2.0;
            c->verifCombSLETens(0);
            EXPECT_EQ(r.esitoSleClsRara, atteso);
            EXPECT_EQ(r.esitoSleAccRara, 1);
            job.mat.fck = tQp / caso.clsQp * (1.0 + margine);
            c->verifCombSLETens(0);
            EXPECT_EQ(r.esitoSleClsQp, atteso);
            EXPECT_EQ(r.esitoSleClsRara, 0);  // 0.45 fck < tQp < tCls
            job.mat.fyk = -tAcc / caso.accRara * (1.0 + margine);
            job.mat.fck = 1e6;
            c->verifCombSLETens(0);
            EXPECT_EQ(r.esitoSleAccRara, atteso);
            EXPECT_EQ(r.esitoSleClsRara, 1);
        }
    }
}

// In a design the limits are 0.996 of those of a verification: a concrete
// stress of 0.6 fck under a rare combination (code 2) passes in a
// verification and fails in a design.
TEST_F(CalcSlEsercizioTest, DesignLowersTheLimits) {
    ferriInferiori(16.0);
    aggiungiCombinazione(job.rare, -5000.0, -6e5, 0.0);
    aggiungiCombinazione(job.qPerm, -5000.0, -1e5, 0.0);
    auto c = calcolo();
    c->verifCombSLETens(0);
    job.mat.fck = r.tensClsRara / 0.6 * (1.0 + 1e-12);
    c->verifCombSLETens(0);
    EXPECT_EQ(r.esitoSleClsRara, 1);
    c->verifCombSLETens(1);
    EXPECT_EQ(r.esitoSleClsRara, 0);
}

// A null combination is a compression of 10 kg in the calculation's own copy
// of the set; the job's set keeps its 0. A null rare combination is taken
// only as the last of its set with none before it; a real combination whose N
// happens to be -10 kg is always taken.
TEST_F(CalcSlEsercizioTest, NullCombinationsAreCompressionsOfTheCopyOnly) {
    job.ferriRettangolo(3, 16.0, 4.0);
    const Omogenea o(30.0, 50.0, job.ferri);
    aggiungiCombinazione(job.rare, 0.0, 0.0, 0.0);
    aggiungiCombinazione(job.qPerm, 0.0, 0.5, 0.0);
    aggiungiCombinazione(job.freq, 0.0, 0.0, 0.0);
    {
        auto c = calcolo();
        c->verifCombSLETens(0);
        c->verifCombSLEFess(0);
    }
    EXPECT_EQ(job.rare.n[0], 0.0);
    EXPECT_EQ(job.qPerm.n[0], 0.0);
    EXPECT_EQ(job.freq.n[0], 0.0);
    EXPECT_NEAR(r.tensClsRara, 10.0 / o.A, 1e-12);
    EXPECT_NEAR(r.tensClsQp, 10.0 / o.A, 1e-4);  // with its moment of 0.5 kg cm
    EXPECT_EQ(r.combSleClsRara, 1);
    EXPECT_EQ(r.combFessFreq, 1);
    EXPECT_NEAR(r.tensMinFreq, 10.0 / o.A, 1e-12);
    EXPECT_EQ(r.wkFreq, 0.0);

    // A real combination with N = -10 kg comes first and governs; the null one after it is skipped.
    job.rare.numComb = 0;
    aggiungiCombinazione(job.rare, -10.0, -5e5, 0.0);
    aggiungiCombinazione(job.rare, 0.0, 0.0, 0.0);
    auto c = calcolo();
    c->verifCombSLETens(0);
    EXPECT_EQ(r.combSleClsRara, 1);
    EXPECT_GT(r.tensClsRara, 10.0);
    EXPECT_EQ(job.rare.n[0], -10.0);
    EXPECT_EQ(job.rare.n[1], 0.0);
}

// One rare combination beyond the tensile strength of the uncracked section
// makes every stress check use the cracked section, as the option of the
// material does whatever the loads.
TEST_F(CalcSlEsercizioTest, OneCrackingRareCombinationCracksEveryStressCheck) {
    ferriInferiori(16.0);
    aggiungiCombinazione(job.qPerm, -5000.0, -2e5, 0.0);
    const auto tensioneQp = [&](bool fessurante, bool sempreParz) {
        job.rare.numComb = 0;
        aggiungiCombinazione(job.rare, -5000.0, -2e5, 0.0);
        if (fessurante) aggiungiCombinazione(job.rare, 0.0, -8e5, 0.0);
        job.mat.verTensSempreParz = sempreParz ? 1 : 0;
        auto c = calcolo();
        c->verifCombSLETens(0);
        return r.tensClsQp;
    };
    const double intera = tensioneQp(false, false);
    const double parzializzata = tensioneQp(true, false);
    EXPECT_GT(parzializzata, intera * 1.05);
    EXPECT_DOUBLE_EQ(tensioneQp(false, true), parzializzata);
    // The uncracked value is Navier's.
    const Omogenea o(30.0, 50.0, job.ferri);
    const double det = o.A * o.Jx - o.Sx * o.Sx;
    const double b = (o.A * 2e5 - o.Sx * 5000.0) / det, c = (5000.0 * o.Jx - o.Sx * 2e5) / det;
    EXPECT_NEAR(intera, b * 25.0 + c, 1e-9);
}

// A singular elastic system is reported and its combination skipped: it is
// never given the stresses of the combination before it, and its check is
// not verified.
TEST_F(CalcSlEsercizioTest, SingularSystemIsReportedAndSkipped) {
    // No bars: a tension leaves nothing to react in the cracked section.
    job.ferri.numFerri = 0;
    aggiungiCombinazione(job.rare, -1000.0, 0.0, 0.0);
    aggiungiCombinazione(job.rare, 1e5, 0.0, 0.0);
    aggiungiCombinazione(job.qPerm, -1000.0, 0.0, 0.0);
    aggiungiCombinazione(job.freq, 0.0, -6e5, 0.0);  // cracks: no solution either
    aggiungiCombinazione(job.freq, -1000.0, 0.0, 0.0);
    auto c = calcolo();
    EXPECT_EQ(c->calcTensioni(2, 1e5, 0.0, 0.0), -1);
    EXPECT_EQ(c->calcTensioni(1, std::nan(""), 0.0, 0.0), -1);  // no plane of NaN stresses either
    job.risponditore.boxes.clear();
    c->verifCombSLETens(0);
    c->verifCombSLEFess(0);
    EXPECT_EQ(r.combSleClsRara, 1);
    EXPECT_NEAR(r.tensClsRara, 1000.0 / 1500.0, 1e-12);
    EXPECT_EQ(r.esitoSleClsRara, 0);
    EXPECT_EQ(r.esitoSleAccRara, 0);
    EXPECT_EQ(r.esitoSleClsQp, 1);
    EXPECT_EQ(r.combFessFreq, 2);
    EXPECT_EQ(r.wkFreq, 0.0);
    EXPECT_EQ(r.esitoFessFreq, 0);
    EXPECT_EQ(r.esitoFessQp, 1);
    std::vector<std::string> testi;
    for (const auto& b : job.risponditore.boxes)
        if (b.chiave == kMsgNonRisolte) testi.push_back(b.testo);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_NE(testi[0].find("combinazioni rare: lo stato tensionale elastico non ha soluzione (combinazioni: "
                            "1; la prima \xE8 la n. 2)"),
              std::string::npos)
        << testi[0];
    EXPECT_NE(testi[1].find("combinazioni frequenti: lo stato tensionale elastico non ha soluzione "
                            "(combinazioni: 1; la prima \xE8 la n. 1)"),
              std::string::npos)
        << testi[1];
}

// Wholly compressed under every frequent combination: every width is 0, the
// check holds, and the governing combination is the one with the smallest
// uncracked stress (the first of equal ones).
TEST_F(CalcSlEsercizioTest, WhollyCompressedFrequentCombinations) {
    job.ferriRettangolo(3, 16.0, 4.0);
    aggiungiCombinazione(job.rare, -20000.0, 0.0, 0.0);
    aggiungiCombinazione(job.qPerm, -20000.0, 0.0, 0.0);
    for (double n : {-50000.0, -20000.0, -20000.0, -30000.0}) aggiungiCombinazione(job.freq, n, 0.0, 0.0);
    auto c = calcolo();
    c->verifCombSLEFess(0);
    EXPECT_EQ(r.wkFreq, 0.0);
    EXPECT_EQ(r.combFessFreq, 2);
    EXPECT_EQ(r.esitoFessFreq, 1);
    EXPECT_GT(r.tensMinFreq, 0.0);
}

// Missing or empty rare and quasi-permanent sets: nothing is computed and no
// combination is recorded, so the results tell the check was not performed.
TEST_F(CalcSlEsercizioTest, WithoutRareOrQuasiPermanentCombinationsNothingIsComputed) {
    job.ferriRettangolo(3, 16.0, 4.0);
    aggiungiCombinazione(job.freq, 0.0, -8e5, 0.0);
    aggiungiCombinazione(job.rare, 0.0, -8e5, 0.0);
    auto c = calcolo();
    EXPECT_EQ(c->verifCombSLETens(0), 1);
    EXPECT_EQ(c->verifCombSLEFess(0), 1);
    EXPECT_EQ(r.combSleClsRara, 0);
    EXPECT_EQ(r.combFessFreq, 0);
    EXPECT_EQ(r.esitoFessFreq, 1);
}

// An environment or a sensitivity out of range has no crack limit: it says so
// in an ordinary message and no crack check counts as satisfied.
TEST_F(CalcSlEsercizioTest, InvalidEnvironmentIsAMessage) {
    job.ferriRettangolo(3, 16.0, 4.0);
    for (DatiSoll* s : {&job.rare, &job.freq, &job.qPerm}) aggiungiCombinazione(*s, 0.0, -8e5, 0.0);
    job.opzioni.ambiente = 3;
    auto c = calcolo();
    c->verifCombSLEFess(0);
    EXPECT_TRUE(job.risponditore.mostrata(kMsgAmbienteNonValido));
    EXPECT_EQ(r.esitoFessFreq, 0);
    EXPECT_EQ(r.esitoFessQp, 0);
    EXPECT_EQ(r.esitoFessRara, 0);
    EXPECT_GT(r.wkFreq, 0.0);
}

TEST(LimitiFessurazione, WidthsByCode) {
    struct Caso {
        int norma;
        bool ok;
        double w1, w2, w3;
    };
    for (const Caso c : {Caso{kNormaDM96, true, 0.1, 0.2, 0.4}, Caso{kNormaNTC2005, true, 0.1, 0.2, 0.4},
                         Caso{kNormaNTC2008, true, 0.2, 0.3, 0.4}, Caso{kNormaNTC2018, true, 0.2, 0.3, 0.4},
                         Caso{kNormaACI318_08, false, 0, 0, 0}}) {
        LimitiFessurazione w;
        EXPECT_EQ(limitiFessurazione(c.norma, w), c.ok) << c.norma;
        if (!c.ok) continue;
        EXPECT_EQ(w.w1, c.w1);
        EXPECT_EQ(w.w2, c.w2);
        EXPECT_EQ(w.w3, c.w3);
    }
}

// The crack verdict by environment and sensitivity, driven by given widths
// (F, Q, R) and smallest stresses; expected outcomes of (frequent,
// quasi-permanent, rare).
TEST(VerdettoFessurazione, TableByEnvironmentAndSensitivity) {
    constexpr double K = kTensMinFessNonCalcolata;
    struct Caso {
        int norma, ambiente, sensib;
        double F, Q, R, tFreq, tQp, tRara;
        int freq, qp, rara;
    };
    const double fr = 30.0;
    const Caso casi[] = {
        // Environment 0.
        {2, 0, 1, 0.3, 0.2, 9, -50, -50, K, 1, 1, 1},
        {2, 0, 1, 0.31, 0.2, 9, -50, -50, K, 0, 1, 1},
        {2, 0, 1, 0.3, 0.21, 9, -50, -50, K, 1, 0, 1},
        {0, 0, 0, 0.4, 0.2, 9, -50, -50, K, 1, 1, 1},
        {0, 0, 0, 0.41, 0.21, 9, -50, -50, K, 0, 0, 1},
        // Environment 1: sensitive bars need decompression under the quasi-permanent combinations.
        {3, 1, 1, 0.2, 0.0, 9, -50, 0.0, K, 1, 1, 1},
        {3, 1, 1, 0.21, 0.0, 9, -50, -0.01, K, 0, 0, 1},
        {1, 1, 0, 0.2, 0.1, 9, -50, -50, K, 1, 1, 1},
        {1, 1, 0, 0.21, 0.11, 9, -50, -50, K, 0, 0, 1},
        // Environment 2, older codes: the rare set.
        {0, 2, 1, 9, 9, 0.1, 0.0, -50, -fr, 1, 1, 1},
        {0, 2, 1, 9, 9, 0.1, -0.01, -50, -fr - 0.01, 0, 1, 0},
        {1, 2, 1, 9, 9, 0.11, 0.0, -50, -1, 1, 1, 0},
        {1, 2, 1, 9, 9, 5, 0.0, -50, K, 1, 1, 1},  // no rare stress: the rare condition is not applied
        {0, 2, 0, 0.1, 9, 0.2, -50, -50, -50, 1, 1, 1},
        {0, 2, 0, 0.11, 9, 0.21, -50, -50, -50, 0, 1, 0},
        // Environment 2, recent codes: crack formation and decompression.
        {2, 2, 1, 9, 9, 9, -fr, 0.0, K, 1, 1, 1},
        {2, 2, 1, 9, 9, 9, -fr - 0.01, -0.01, K, 0, 0, 1},
        {3, 2, 1, 9, 9, 9, K, 0.0, K, 1, 1, 1},
        {3, 2, 0, 0.2, 0.2, 9, -50, -50, K, 1, 1, 1},
        {3, 2, 0, 0.21, 0.21, 9, -50, -50, K, 0, 0, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "code " << c.norma << " env " << c.ambiente << " sens " << c.sensib
                                        << " F " << c.F << " Q " << c.Q << " R " << c.R);
        RisulSez2 r;
        r.esitoFessFreq = r.esitoFessQp = r.esitoFessRara = 1;
        r.wkFreq = c.F;
        r.wkQp = c.Q;
        r.wkRara = c.R;
        r.tensMinFreq = c.tFreq;
        r.tensMinQp = c.tQp;
        r.tensMinRara = c.tRara;
        LimitiFessurazione w;
        ASSERT_TRUE(limitiFessurazione(c.norma, w));
        ASSERT_TRUE(verdettoFessurazione(c.norma, c.ambiente, c.sensib, w, fr, fr, r));
        EXPECT_EQ(r.esitoFessFreq, c.freq);
        EXPECT_EQ(r.esitoFessQp, c.qp);
        EXPECT_EQ(r.esitoFessRara, c.rara);
    }
    // Out of range: nothing decided.
    for (auto [ambiente, sensib] : {std::pair{3, 0}, std::pair{-1, 1}, std::pair{0, 2}}) {
        RisulSez2 r;
        r.esitoFessFreq = r.esitoFessQp = r.esitoFessRara = 1;
        r.wkFreq = r.wkQp = r.wkRara = 9.0;
        LimitiFessurazione w;
        limitiFessurazione(2, w);
        EXPECT_FALSE(verdettoFessurazione(2, ambiente, sensib, w, fr, fr, r));
        EXPECT_EQ(r.esitoFessFreq + r.esitoFessQp + r.esitoFessRara, 3);
    }
}

}  // namespace

// A 46 x 57 rectangle with one row of four phi16 at y = -23.06 under a large
// tension whose moment stretches the face without bars: N = 128334 (tension),
// Mx with the bar-less top stretched, My = -128500 (N, N cm). The cracked
// elastic state exists: the zero line runs in the cover below the bars. By an
// independent Newton solution on the exact integrals of the compressed part
// (the rectangle clipped by the plane, Green's formulas, n = 15):
// s = -2.7534 x - 3883.8 y - 98236 N/cm2, zero line near y = -25.29, concrete
// 12515.6 N/cm2 at the bottom corner x = -23, bars -129409 ... -130860 N/cm2
// (x = -17.56 ... 17.56). The same section and loads turned by 90 degrees
// (x, y) -> (-y, x) give the same state, whatever the drawing's axes.
TEST_F(CalcSlEsercizioTest, CrackedStateOfOneBarRowDoesNotDependOnTheDrawingFrame) {
    constexpr double kTrazione = 128334.0, kMxTesoSopra = 1054600.0, kMy = -128500.0;
    constexpr double kCls = 12515.6, kAccMin = -130859.7, kAccMax = -129409.2;
    for (const bool girata : {false, true}) {
        SCOPED_TRACE(girata ? "turned" : "as drawn");
        job.ferri.numFerri = 0;
        job.rettangolo(girata ? 57.0 : 46.0, girata ? 46.0 : 57.0);
        for (double x : {-17.56, -5.85, 5.85, 17.56}) {
            if (girata)
                job.ferro(23.06, x, 16.0);
            else
                job.ferro(x, -23.06, 16.0);
        }
        auto c = calcolo();
        // Engine convention: N positive in tension, a positive mx stretches the top.
        const double mx = girata ? -kMy : kMxTesoSopra, my = girata ? kMxTesoSopra : kMy;
        ASSERT_EQ(c->calcTensioni(2, kTrazione, mx, my), 1);
        EXPECT_NEAR(*std::max_element(c->tensVertici.begin(), c->tensVertici.end()), kCls, 1e-4 * kCls);
        EXPECT_NEAR(*std::min_element(c->tensFerri.begin(), c->tensFerri.end()), kAccMin, 1e-4 * -kAccMin);
        EXPECT_NEAR(*std::max_element(c->tensFerri.begin(), c->tensFerri.end()), kAccMax, 1e-4 * -kAccMax);
    }
}
