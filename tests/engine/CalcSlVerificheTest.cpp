#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "tests/engine/LavoroProva.h"

namespace {

class CalcSlVerificheTest : public VerificaSlProva {};

// 30 x 50, C25/30, B450C, 3 + 3 phi16 (As = 12.064 cm2), NTC 2008:
// Nrd = -0.8 x 141.1 x 1500 - 12.064 x 3988.83 = -217 441 kg.
constexpr double kNrd =
    -0.8 * 141.1 * 1500.0 - 6.0 * 0.64 * 3.141592653589793 * 450.0 * 10.19367991845056 / 1.15;

// A combination with no actions at all: no search, factor 60 and the no-shear mark.
TEST_F(CalcSlVerificheTest, NullCombinationGivesSixty) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(0.0, 0.0, 0.0);
    verifica();
    EXPECT_DOUBLE_EQ(r.fattSicurezza, 60.0);
    EXPECT_EQ(r.combFless, 1);
    EXPECT_EQ(r.tipoVerificaComb[0], 4);
    EXPECT_DOUBLE_EQ(r.vEd, 0.12345678);
    EXPECT_DOUBLE_EQ(r.moduloRComb[0], 1.0);
}

// N = -50 kg, Mx = 150 kg cm is negligible: no search; the value of the
// combination is the principal angle (0 for the upright rectangle). Without a
// strain state of its own, half of its bars count as tensioned.
TEST_F(CalcSlVerificheTest, SmallActionsAreNotSearched) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-50.0, 150.0, 0.0);
    auto c = verifica();
    EXPECT_DOUBLE_EQ(c->valComb[0], 0.0);
    EXPECT_EQ(r.tipoVerificaComb[0], 0);
    EXPECT_EQ(r.combFless, 0);
    EXPECT_NEAR(r.afTesa, 3.0 * 0.64 * 3.141592653589793, 1e-12);
}

// Axial limits: beyond Nrd (type 3) and beyond the tensile resistance (type 2).
TEST_F(CalcSlVerificheTest, AxialLimits) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(kNrd * 1.01, 0.0, 0.0);
    job.combinazione(1e6, 0.0, 0.0);
    job.combinazione(kNrd * 0.5, 0.0, 0.0);
    auto c = verifica();
    EXPECT_NEAR(r.nRd, kNrd, 1e-6);
    EXPECT_EQ(r.tipoVerificaComb[0], 3);
    EXPECT_EQ(r.esitoNMax, 0);
    EXPECT_NEAR(r.moduloRComb[0], -kNrd, 1e-6);
    EXPECT_NEAR(r.moduloSComb[0], -kNrd * 1.01, 1e-6);
    EXPECT_EQ(r.tipoVerificaComb[1], 2);
    EXPECT_EQ(r.esitoNTrazione, 0);
    EXPECT_NEAR(r.moduloRComb[1], c->nrt, 1e-9);
    EXPECT_EQ(r.combNMax, 1);
    EXPECT_EQ(r.combNTraz, 2);
}

// NTC 2008 seismic column: N = -0.56 fcd Ac fails the limit of high ductility
// (0.55) and passes that of low ductility (0.65).
TEST_F(CalcSlVerificheTest, SeismicAxialLimitByDuctilityClass) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.opzioni.norma = kNormaNTC2008;
    job.opzioni.elemCostr = 0;
    job.opzioni.tipoAnalisi = 1;
    job.opzioni.normSism = 2;
    job.combinazione(-0.56 * 141.1 * 1500.0, 100000.0, 0.0);
    job.opzioni.classDutt = 0;
    verifica();
    EXPECT_EQ(r.esitoSforzoSismico, 0);
    EXPECT_EQ(r.tipoVerificaComb[0], 3);
    EXPECT_NEAR(r.nLimite, -0.55 * 141.1 * 1500.0, 1e-6);
    job.opzioni.classDutt = 1;
    verifica();
    EXPECT_EQ(r.esitoSforzoSismico, 1);
    EXPECT_NEAR(r.nLimite, -0.65 * 141.1 * 1500.0, 1e-6);
}

// The governing combination is the one of least factor; every combination keeps
// its own vectors, the vectors file is written and the old results file removed.
TEST_F(CalcSlVerificheTest, GoverningCombinationAndVectorsFile) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(-40000.0, 300000.0, 0.0);
    job.combinazione(-40000.0, 600000.0, 100000.0);
    job.combinazione(-40000.0, 200000.0, 0.0);
    const std::string vecchio = job.cartella.file("risult.ris");
    scriviByteFile(vecchio, {1, 2, 3});
    verifica();
    EXPECT_EQ(r.combFless, 2);
    EXPECT_DOUBLE_EQ(r.fattSicurezza, r.sicComb[1]);
    EXPECT_LT(r.sicComb[1], r.sicComb[0]);
    EXPECT_LT(r.sicComb[0], r.sicComb[2]);
    EXPECT_DOUBLE_EQ(r.mxiS, 600000.0);
    EXPECT_DOUBLE_EQ(r.mnCostante, 1);
    EXPECT_EQ(r.nPuntiAsse, 2);
    EXPECT_EQ(r.numVerticiTens, 5);
    EXPECT_EQ(r.numFerriTens, 6);
    EXPECT_FALSE(std::filesystem::exists(vecchio));
    RisulSez2 letto;
    ASSERT_TRUE(letto.leggiVettori(job.cartella.percorso()));
    EXPECT_EQ(letto.nComb, 3);
    EXPECT_DOUBLE_EQ(letto.sicComb[1], r.sicComb[1]);
    EXPECT_EQ(letto.tipoVerificaComb[2], 1);
}

// A combination whose resistance is not found is recorded by its number from 1:
// a plain concrete section has no resistance to bending without axial force.
// It has no factor and is not verified; no placeholder factor stands for it.
TEST_F(CalcSlVerificheTest, ResistanceNotFoundIsRecordedFromOne) {
    job.combinazione(0.0, 100000.0, 0.0);
    job.combinazione(-50.0, 150.0, 0.0);
    auto c = verifica();
    EXPECT_EQ(c->primaNonRisolta, 1);
    EXPECT_EQ(c->numNonRisolte, 1);
    EXPECT_DOUBLE_EQ(r.sicComb[0], -100000.0);
    EXPECT_GT(r.fattSicurezza, 1.0);
    EXPECT_DOUBLE_EQ(c->valComb[0], -100000.0);
    EXPECT_EQ(r.esitoTensioni, 0);
    // The search settings are back to their values.
    EXPECT_DOUBLE_EQ(c->nStrisceMin, 30.0);
    EXPECT_DOUBLE_EQ(c->tolleranza, 1e-6);
}

// A single unsolved combination does not stop the run either (it used to end
// with "not converging" and no results at all).
TEST_F(CalcSlVerificheTest, SingleUnsolvedCombinationIsReportedNotDropped) {
    job.combinazione(0.0, 100000.0, 0.0);
    auto c = verifica(1);
    EXPECT_EQ(c->primaNonRisolta, 1);
    EXPECT_DOUBLE_EQ(r.sicComb[0], -100000.0);
    EXPECT_EQ(r.esitoTensioni, 0);
}

// A factor below 0.001 is a result: stored and failing, while the other
// combinations keep theirs (it used to discard the whole run). Pure bending of
// the 30 x 50 rectangle with 3 + 3 phi16: MRd = 1 067 793.5 kg cm (hand
// calculation of CalcSlResistenzaTest), so MRd / 0.0005 gives 0.0005.
TEST_F(CalcSlVerificheTest, FactorBelowOneThousandthIsStoredAsFailing) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.combinazione(0.0, 1067793.5 / 0.0005, 0.0);
    job.combinazione(0.0, 500000.0, 0.0);
    auto c = verifica(1);
    EXPECT_NEAR(r.sicComb[0], 0.0005, 0.0005 * 2e-3);
    EXPECT_NEAR(r.sicComb[1], 1067793.5 / 500000.0, 2e-3);
    EXPECT_EQ(r.combFless, 1);
    EXPECT_NEAR(r.fattSicurezza, 0.0005, 0.0005 * 2e-3);
    EXPECT_EQ(r.esitoTensioni, 0);
    EXPECT_EQ(c->numNonRisolte, 0);
}

// The run works on its own copy of the ultimate set: the combinations move to
// the centroid (10, 5) of an outline off the origin, the job's set stays as entered.
TEST_F(CalcSlVerificheTest, UserLoadsAreNotChanged) {
    for (int i = 0; i < job.forma.numVertici; ++i) {
        job.forma.vertici[static_cast<std::size_t>(i)].x += 10.0;
        job.forma.vertici[static_cast<std::size_t>(i)].y += 5.0;
    }
    job.combinazione(-10000.0, 100000.0, 0.0, 300.0, 400.0);
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    EXPECT_NEAR(c.sollSlu->mx[0], 100000.0 + 10000.0 * 5.0, 1e-6);  // Mx - N yG
    EXPECT_NEAR(c.sollSlu->my[0], -10000.0 * 10.0, 1e-6);           // N xG + My
    c._verificheNew(0, 0);
    EXPECT_DOUBLE_EQ(job.slu.mx[0], 100000.0);
    EXPECT_DOUBLE_EQ(job.slu.my[0], 0.0);
    EXPECT_DOUBLE_EQ(job.slu.tx[0], 300.0);
    EXPECT_DOUBLE_EQ(job.slu.ty[0], 400.0);
}

// Minimum eccentricities: 0.05 h (NTC 2008), h / 30 (D.M. 1996), l0 / 200 (NTC 2018),
// never below 2 cm; for the 30 x 50 rectangle hYi = 50, hXi = 30.
TEST_F(CalcSlVerificheTest, MinimumEccentricities) {
    const struct {
        int norma;
        double l0, eccX, eccY;
    } casi[] = {
        {kNormaNTC2008, 0.0, 2.0, 2.5},
        {kNormaDM96, 0.0, 2.0, 2.0},
        {kNormaNTC2018, 300.0, 2.0, 2.0},  // max(1.5, 2)
        {kNormaNTC2018, 600.0, 3.0, 3.0},
    };
    job.ferriRettangolo(3, 16.0, 4.0);
    for (const auto& k : casi) {
        SCOPED_TRACE(k.norma);
        job.opzioni.norma = k.norma;
        job.opzioni.lungLiberaInflessX = job.opzioni.lungLiberaInflessY = k.l0;
        const LavoroCalcolo l = job.lavoro();
        CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
        double eccX = 0, eccY = 0, hXi = 0, hYi = 0;
        c.calcEccMinima(eccX, eccY, hXi, hYi);
        EXPECT_DOUBLE_EQ(hYi, 50.0);
        EXPECT_DOUBLE_EQ(hXi, 30.0);
        EXPECT_DOUBLE_EQ(eccX, k.eccX);
        EXPECT_DOUBLE_EQ(eccY, k.eccY);
    }
}

// A compressed combination below the minimum eccentricity (2 cm under NTC 2018
// without buckling lengths) fails the check and, with the additional
// eccentricity, is verified with the raised moments.
TEST_F(CalcSlVerificheTest, EccentricityRecordAndRaisedMoments) {
    job.ferriRettangolo(3, 16.0, 4.0);
    job.opzioni.elemCostr = 0;
    job.opzioni.verifEcc = 1;
    job.combinazione(-100000.0, 100000.0, 0.0);  // e = 1 cm < 2 cm
    verifica();
    EXPECT_EQ(r.conVerificaEcc, 1);
    EXPECT_EQ(r.eccOkComb[0], 0);
    EXPECT_EQ(r.eccentricitaOk, 0);
    EXPECT_DOUBLE_EQ(r.eccYiComb[0], 1.0);
    EXPECT_DOUBLE_EQ(r.eccXiComb[0], 0.0);
    job.opzioni.flagEccAgg = 1;
    verifica();
    EXPECT_DOUBLE_EQ(r.mxiEccComb[0], 200000.0);  // 2 cm x 100 000 kg
    EXPECT_DOUBLE_EQ(r.myiEccComb[0], 200000.0);  // the sign of My = 0 taken as +
    EXPECT_DOUBLE_EQ(r.mxiSEcc, 200000.0);
    EXPECT_DOUBLE_EQ(r.mxiS, 100000.0);  // the combination as entered
    EXPECT_EQ(r.eccOkComb[0], 1);
    EXPECT_NEAR(r.moduloSComb[0], 300000.0, 1e-6);  // |(2e5, 2e5, 1e5)|
}

// Columns: the stirrups must be at least a quarter of the largest bar (28 mm -> 7 mm).
TEST_F(CalcSlVerificheTest, ColumnStirrupDiameter) {
    job.ferriRettangolo(2, 28.0, 4.0);
    job.opzioni.elemCostr = 0;
    job.arma.diamStaffe = 6.0;
    job.combinazione(-50000.0, 100000.0, 0.0);
    verifica();
    EXPECT_EQ(r.esitoDiamStaffe, 0);
    EXPECT_NEAR(r.diamStaffeMin, 7.0, 1e-9);
    job.arma.diamStaffe = 8.0;
    verifica();
    EXPECT_EQ(r.esitoDiamStaffe, 1);
}

// ACI 318-08 10.3.5: the net tensile strain of a flexural member at nominal
// strength must reach 0.004; the smallest over the combinations governs. A
// 30 x 50 beam, f'c = 280, fy = 4200 kg/cm2, six phi 26 at the bottom (d =
// 44.7) and two phi 12 at the top (d = 44.6). Rectangular block by hand:
// bottom in tension c = As fy / (0.85 f'c 0.85 b) = 31.86 x 4200 / 6069 =
// 22.0 cm, eps_t = 0.003 (44.7 - 22.0) / 22.0 = 0.0031, below 0.004; top in
// tension c is about 1 cm (the six bars help in compression): eps_t well
// above 0.01. Whatever the order of the two combinations, the check fails
// and names the combination of the heavy steel with its own strain.
TEST_F(CalcSlVerificheTest, SmallestNetTensileStrainGovernsTheAmericanCheck) {
    job.materialeAci();
    job.opzioni.elemCostr = 1;
    for (int i = 0; i < 6; ++i) job.ferro(-12.5 + 5.0 * i, -19.7, 26.0);
    for (const double x : {-10.0, 10.0}) job.ferro(x, 20.4, 12.0);
    const auto sola = [&](double mx) {
        job.slu.numComb = 0;
        job.combinazione(0.0, mx, 0.0);
        verifica();
        EXPECT_EQ(r.conDeformAcciaio, 1);
        EXPECT_EQ(r.combEpsT, 1);
        return std::pair{r.epsTMax, r.esitoEpsT};
    };
    const auto [piu, esitoPiu] = sola(1.0e6);
    const auto [meno, esitoMeno] = sola(-1.0e6);
    const bool pesantePiu = piu < meno;
    const double pesante = pesantePiu ? piu : meno, leggero = pesantePiu ? meno : piu;
    const double mPesante = pesantePiu ? 1.0e6 : -1.0e6;
    EXPECT_NEAR(pesante, 0.0031, 0.0006);
    EXPECT_GT(leggero, 0.01);
    EXPECT_EQ(pesantePiu ? esitoPiu : esitoMeno, 0);
    EXPECT_EQ(pesantePiu ? esitoMeno : esitoPiu, 1);
    for (const bool primaLeggera : {true, false}) {
        SCOPED_TRACE(primaLeggera);
        job.slu.numComb = 0;
        if (primaLeggera) job.combinazione(0.0, -mPesante, 0.0);
        job.combinazione(0.0, mPesante, 0.0);
        if (!primaLeggera) job.combinazione(0.0, -mPesante, 0.0);
        verifica();
        EXPECT_EQ(r.esitoEpsT, 0);
        EXPECT_EQ(r.combEpsT, primaLeggera ? 2 : 1);
        EXPECT_DOUBLE_EQ(r.epsTMax, pesante);
    }
}

// The least eccentricity acts in the least favourable direction (NTC 2018
// 4.1.2.3.4, EC2 6.1(4)). A 30 x 40 column with a phi26 in one corner and
// phi12 in the other three: each side of each axis gives another factor, and
// the rule's own side (positive on an axis of no moment) is the better one
// in every case below. On an axis without moment the least eccentricity
// must take the worse side, whichever way the drawing faces: the factor with
// the eccentricity added is the lowest of the same job with the moments
// entered by hand, one job per side (e N with each sign, e = 2 cm), by either
// search of the ultimate state, in a verification and in the design loop's
// mode; the eccentricity record and the viewers' acting moments show that
// side.
TEST_F(CalcSlVerificheTest, LeastEccentricityOnAnAxisWithoutMomentTakesTheWorseSide) {
    job.rettangolo(30.0, 40.0);
    job.opzioni.elemCostr = 0;
    job.opzioni.verifEcc = 1;
    constexpr double kN = -100000.0;
    constexpr double kEN = 2.0 * 100000.0;  // least eccentricity x |N|
    // Beyond the least eccentricities: kept as entered.
    constexpr double kM = -250000.0;
    const struct {
        const char* nome;
        double mx, my;
        double yGrande;  // ordinate of the phi26
        bool liberoX, liberoY;
    } casi[] = {
        {"the axial force alone", 0.0, 0.0, 16.0, true, true},
        {"N and Mx: My without moment", kM, 0.0, 16.0, false, true},
        {"N and My: Mx without moment", 0.0, kM, -16.0, true, false},
    };
    for (const int metodo : {0, 1}) {
        job.metodoSL = metodo;
        for (const auto& k : casi) {
            SCOPED_TRACE(std::string(k.nome) + (metodo == 0 ? ", constant N" : ", constant M/N"));
            job.ferri.numFerri = 0;
            job.ferro(11.0, k.yGrande, 26.0);
            job.ferro(-11.0, k.yGrande, 12.0);
            job.ferro(11.0, -k.yGrande, 12.0);
            job.ferro(-11.0, -k.yGrande, 12.0);
            // The same combination with the moments entered on each side.
            job.opzioni.flagEccAgg = 0;
            double peggiore = 0.0, proprio = 0.0, mxPeggiore = 0.0, myPeggiore = 0.0;
            for (const double sx : {1.0, -1.0}) {
                for (const double sy : {1.0, -1.0}) {
                    if ((sx < 0.0 && !k.liberoX) || (sy < 0.0 && !k.liberoY)) continue;
                    job.slu.numComb = 0;
                    const double mx = k.liberoX ? sx * kEN : k.mx;
                    const double my = k.liberoY ? sy * kEN : k.my;
                    job.combinazione(kN, mx, my);
                    verifica();
                    if (proprio == 0.0) proprio = peggiore = r.fattSicurezza;
                    if (r.fattSicurezza < peggiore) {
                        peggiore = r.fattSicurezza;
                        mxPeggiore = mx;
                        myPeggiore = my;
                    }
                }
            }
            ASSERT_LT(peggiore, 0.99 * proprio);
            job.opzioni.flagEccAgg = 1;
            job.slu.numComb = 0;
            job.combinazione(kN, k.mx, k.my);
            // The verification, and the same in the design loop's mode.
            for (const std::uint8_t progetto : {0, 1}) {
                SCOPED_TRACE(progetto == 0 ? "verification" : "design mode");
                auto c = job.calcoloSl();
                ASSERT_EQ(c->_verificheNew(progetto, 0), 1);
                EXPECT_NEAR(r.fattSicurezza, peggiore, 1e-9 * peggiore);
                EXPECT_DOUBLE_EQ(r.mxiEccComb[0], mxPeggiore);
                EXPECT_DOUBLE_EQ(r.myiEccComb[0], myPeggiore);
                double mxV = 0.0, myV = 0.0, hXi = 0.0, hYi = 0.0, eccX = 0.0, eccY = 0.0;
                ASSERT_EQ(c->applicaEccMinima(&mxV, &myV, hXi, hYi, eccX, eccY), 1);
                EXPECT_DOUBLE_EQ(mxV, mxPeggiore);
                EXPECT_DOUBLE_EQ(myV, myPeggiore);
            }
        }
    }
}

// The shift of the moment diagram under a shear Ty moves the moment a1 along
// the member (NTC 2008 4.1.2.1.3.3: a1 = 0.9 d (cot theta - cot alpha) / 2),
// and a section with no moment of its own has a moment |Ty| a1 of either
// sign at that distance. The column of the case above, with its phi26 at
// the bottom, under N and Ty alone: the factor with the shift is the lower of
// the same combination with Mx = +|Ty| a1 and -|Ty| a1 entered by hand (the
// shift off), for both searches; the viewers' acting moment is that side.
// The shift grew every moment of 0 toward the drawing's positive side.
TEST_F(CalcSlVerificheTest, TheShiftOfTheMomentDiagramFromNoMomentTakesTheWorseSide) {
    job.rettangolo(30.0, 40.0);
    job.opzioni.elemCostr = 0;
    constexpr double kN = -100000.0, kTy = 12000.0;
    for (const int metodo : {0, 1}) {
        SCOPED_TRACE(metodo == 0 ? "constant N" : "constant M/N");
        job.metodoSL = metodo;
        job.ferri.numFerri = 0;
        job.ferro(11.0, -16.0, 26.0);
        job.ferro(-11.0, 16.0, 12.0);
        job.ferro(11.0, 16.0, 12.0);
        job.ferro(-11.0, -16.0, 12.0);
        // The moment the shift gives: |Ty| a1, from the calculation's own lever.
        job.opzioni.flagTrasDiag = 1;
        job.slu.numComb = 0;
        job.combinazione(kN, 0.0, 0.0, 0.0, kTy);
        double mSpostato = 0.0;
        {
            auto c = job.calcoloSl();
            double mx = 0.0, my = 0.0, hx = 0.0, hy = 0.0;
            c->traslazioneMomenti(0.0, kTy, mx, my, hx, hy);
            mSpostato = mx;
        }
        ASSERT_GT(mSpostato, 0.1 * kTy);
        job.opzioni.flagTrasDiag = 0;
        double peggiore = 1e300, mxPeggiore = 0.0;
        for (const double segnoM : {1.0, -1.0}) {
            job.slu.numComb = 0;
            job.combinazione(kN, segnoM * mSpostato, 0.0, 0.0, kTy);
            verifica();
            if (r.fattSicurezza < peggiore) {
                peggiore = r.fattSicurezza;
                mxPeggiore = segnoM * mSpostato;
            }
        }
        ASSERT_LT(mxPeggiore, 0.0) << "the positive side is the better here";
        job.opzioni.flagTrasDiag = 1;
        job.slu.numComb = 0;
        job.combinazione(kN, 0.0, 0.0, 0.0, kTy);
        auto c = job.calcoloSl();
        ASSERT_EQ(c->_verificheNew(0, 0), 1);
        EXPECT_NEAR(r.fattSicurezza, peggiore, 1e-9 * peggiore);
        double mxV = 0.0, myV = 0.0, hXi = 0.0, hYi = 0.0, eccX = 0.0, eccY = 0.0;
        ASSERT_EQ(c->applicaEccMinima(&mxV, &myV, hXi, hYi, eccX, eccY), 1);
        EXPECT_NEAR(mxV, mxPeggiore, 1e-9 * mSpostato);
    }
}

}  // namespace
