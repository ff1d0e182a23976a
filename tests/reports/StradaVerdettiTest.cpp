#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

// Verdicts of the beam "Trave" (30 x 50, eight bars of 16 mm) on the user's
// road: the job saved and opened through the job reader, the calculation
// command, the results file and the report it wrote.

namespace {

class StradaVerdetti : public ::testing::Test {
  protected:
    void SetUp() override {
        metodo = metodoCalcolo;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = kNormaNTC2018;
        w.datiOpzioni->tipoAnalisi = 0;
    }
    void TearDown() override { metodoCalcolo = metodo; }
    void carichi(double n, double mx, double my = 0) {
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = n;
        s.mx[0] = mx;
        s.my[0] = my;
    }
    // Saves w, opens it in l and runs the calculation command on l.
    void calcola(int metodoRichiesto, int progetto) {
        metodoCalcolo = metodoRichiesto;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        ricalcola(progetto);
    }
    void ricalcola(int progetto) {
        l.metodoSL = w.metodoSL;
        l.progettoBarre = progetto;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        l.partiRelazione[7] = 0;  // no table of the combinations
        r.boxes.clear();
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        testo = testoRelazione(l.cartellaLavoro + "Relaz.rtf");
    }
    bool contiene(const std::string& s) const { return testo.find(s) != std::string::npos; }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    Quarvo2Base l;
    RisulSez2 ris;
    std::string testo;
};

// The seismic detailing of beams (two bars of at least 14 mm per edge, the
// seismic steel ratios) belongs to a job with seismic analysis (NTC 2018
// 7.4.6.2.1): a beam of a non-seismic NTC job designed by the program passes
// its own check and is not held to that rule; with seismic analysis the
// design lays the edge bars and its beam passes the rule it is held to.
TEST_F(StradaVerdetti, EdgeBarsFollowTheJobsSeismicAnalysis) {
    w.datiOpzioni->elemCostr = 1;
    carichi(0, -12000);  // 12 t*m, bottom in tension
    calcola(1, 1);
    EXPECT_GE(ris.fattSicurezza, 1.0);
    EXPECT_GT(ris.esitoArmLong, 0);
    EXPECT_FALSE(contiene("Non sono presenti almeno due barre")) << testo;
    EXPECT_FALSE(contiene("VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI")) << testo;
    EXPECT_FALSE(contiene("nei bordi: verifica non eseguita")) << testo;

    w.datiOpzioni->tipoAnalisi = 1;
    calcola(1, 1);
    EXPECT_GE(ris.fattSicurezza, 1.0);
    EXPECT_EQ(ris.dueBarreBordi, 1);
    EXPECT_GT(ris.esitoArmLong, 0);
    EXPECT_TRUE(contiene("VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI")) << testo;
    EXPECT_TRUE(contiene("Barre \xD8 >= 14mm nel bordo superiore:")) << testo;
    EXPECT_FALSE(contiene("VERIFICHE NEGATIVE")) << testo;
}

// A design under the load-ray method stores the factor of that method: the
// factor a verification of the designed bars, saved and opened again, finds
// by the same method (N and M scaled together), and the report prints it.
TEST_F(StradaVerdetti, TheDesignStoresTheFactorOfTheJobsMethod) {
    w.datiOpzioni->elemCostr = 0;
    carichi(150000, 15000, 8000);
    w.metodoSL = 1;
    calcola(1, 1);
    const double progetto = ris.fattSicurezza;
    ASSERT_GE(progetto, 1.0);
    EXPECT_TRUE(contiene(formattaC("%.4f", progetto))) << testo;
    l.segnaModificato();
    ASSERT_TRUE(l.salvaLavoro());
    Quarvo2Base dopo;
    ASSERT_EQ(riapriLavoro(l, dopo), 1);
    ASSERT_EQ(riapriLavoro(dopo, l), 1);
    ricalcola(0);
    EXPECT_NEAR(ris.fattSicurezza, progetto, 1e-9 * progetto);
}

// The allowable-stress check of the least tensile steel of a beam is 0.15 %
// of the concrete under every code (here NTC 2018): 0.0015 x 1500 = 2.25 cm2
// against the bars in tension. The report writes
// that check with its values, not a formula of another check filled with zeros.
TEST_F(StradaVerdetti, AllowableStressBeamMinimumIsTheCheckMade) {
    w.datiOpzioni->elemCostr = 1;
    carichi(0, -5000);
    calcola(0, 0);
    EXPECT_GT(ris.esitoArmLong, 0);
    EXPECT_NEAR(ris.areaCls, 1500.0, 1e-9);
    EXPECT_TRUE(contiene(formattaC("Aft=%.2f cm\xB2 > 0.0015\x95" "AreaCls=2.25 cm\xB2", ris.afTesa))) << testo;
    EXPECT_FALSE(contiene("bt=0.00")) << testo;
    EXPECT_FALSE(contiene("fctm\x95" "bt")) << testo;
}

// A beam whose combinations all stretch every bar (a tie) is held to the
// largest steel too (NTC 2018 4.1.6.1.1: the tensile steel at most 0.04 Ac):
// eight bars of 32 mm are 64.34 cm2 > 0.04 * 1500 = 60 cm2, eight of 30 mm
// 56.55 cm2 pass. No compressed steel was found, so none is written (the
// report gave it as -1000000.00 cm2 of combination 0). A verification beyond
// the largest steel runs to its end and says what failed, not that the
// calculation did not converge.
TEST_F(StradaVerdetti, ABeamInTensionIsHeldToTheLargestSteel) {
    struct Caso {
        double diametro;
        bool troppa;
    };
    for (const Caso c : {Caso{32, true}, Caso{30, false}}) {
        SCOPED_TRACE(c.diametro);
        w.datiOpzioni->elemCostr = 1;
        for (int i = 0; i < w.ferri->numFerri; ++i) w.ferri->aree[i] = std::numbers::pi * c.diametro * c.diametro / 400;
        const double af = 8 * std::numbers::pi * c.diametro * c.diametro / 400;
        carichi(-100000, 0);
        calcola(1, 0);
        EXPECT_FALSE(contiene("-1000000")) << testo;
        EXPECT_FALSE(contiene("Afcompr max")) << testo;
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        if (c.troppa) {
            EXPECT_EQ(ris.esitoArmLong, -2);
            // Named as the satisfied line names it (it read "Armatura tesa (comb. 1): Aft=", the name of
            // the least steel's bars beyond the centroidal axis, a different amount).
            EXPECT_TRUE(contiene(formattaC("Aftesa max (comb. 1)=%.2f cm\xB2 > 0.04\x95" "AreaCls=60.00 cm\xB2", af)))
                << testo;
            EXPECT_FALSE(contiene("Armatura tesa (comb. 1): Aft=")) << testo;
            EXPECT_TRUE(contiene("*** VERIFICHE NEGATIVE ****"));
            EXPECT_FALSE(contiene("SONO POSITIVE"));
        } else {
            EXPECT_GT(ris.esitoArmLong, 0);
            EXPECT_TRUE(contiene(formattaC("Aftesa max (comb. 1)=%.2f cm\xB2 < 0.04\x95" "AreaCls=60.00 cm\xB2", af)))
                << testo;
        }
    }
}

// A column beyond the largest steel (NTC 2018 4.1.6.1.2: 0.04 Ac = 60 cm2
// against eight bars of 32 mm, 64.34 cm2) is verified to the end: the report
// and the results say the amount failed, with the other checks made.
TEST_F(StradaVerdetti, AColumnBeyondTheLargestSteelSaysSo) {
    w.datiOpzioni->elemCostr = 0;
    for (int i = 0; i < w.ferri->numFerri; ++i) w.ferri->aree[i] = std::numbers::pi * 32 * 32 / 400;
    carichi(100000, 1000);
    calcola(1, 0);
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_EQ(ris.esitoArmLong, -2);
    EXPECT_GT(ris.esitoTensioni, 0);
    EXPECT_TRUE(contiene("Acls\x95" "0.04=60.00 cm\xB2")) << testo;
    EXPECT_TRUE(contiene("*** VERIFICHE NEGATIVE ****"));
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
}

// A section without bars under a moment and no axial force: concrete that
// takes no tension cannot balance a moment with no resultant, so no strain
// plane resists it, by either method. The run says so, stores no failure
// state (the constant-N search used to make one up: "Sezione tutta tesa",
// eps_c = -32 per mille) and the report says that no resisting state exists.
TEST_F(StradaVerdetti, ASectionWithoutBarsHasNoResistingStateInBending) {
    w.datiOpzioni->elemCostr = 1;
    w.ferri->numFerri = 0;
    carichi(0, -5000);  // 5 t*m, bottom in tension
    for (const int metodoSL : {0, 1}) {
        SCOPED_TRACE(metodoSL);
        w.metodoSL = metodoSL;
        calcola(1, 0);
        EXPECT_EQ(ris.esitoTensioni, 0);
        EXPECT_EQ(ris.combFless, 0);
        EXPECT_TRUE(r.mostrata(kChiaveEquilibrioImpossibile));
        EXPECT_FALSE(contiene("Sezione tutta tesa")) << testo;
        EXPECT_FALSE(contiene("Deformazione massima cls")) << testo;
        EXPECT_FALSE(contiene("VERTICI SEZIONE")) << testo;
        EXPECT_TRUE(contiene("Comb. n.ro 1: nessuno stato resistente")) << testo;
        EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE")) << testo;
    }
}

// The longitudinal steel of a seismic beam is two blocks, each with its own
// verdict said once: the amounts (here 3 x 1.13 = 3.39 cm2 in tension against
// 0.0013 bt d, satisfied) and the edge bars, which ask for two bars of at
// least 14 mm per edge (NTC 2018 7.4.6.2.1) and find 12 mm bars. The amounts
// block says "VERIFICHE POSITIVE" once; the edge block says it fails; nothing
// follows that contradicts either.
TEST_F(StradaVerdetti, EachSteelBlockSaysItsOwnVerdictOnce) {
    w.datiOpzioni->elemCostr = 1;
    carichi(0, -5000);  // 5 t*m, bottom in tension
    const auto quante = [](const std::string& s, const std::string& cosa) {
        int n = 0;
        for (auto p = s.find(cosa); p != std::string::npos; p = s.find(cosa, p + 1)) ++n;
        return n;
    };
    const std::string quantita = "VERIFICA QUANTITA' ARMATURA LONGITUDINALE";
    const std::string bordi = "VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI";
    for (const double diametro : {16.0, 12.0}) {
        SCOPED_TRACE(diametro);
        const double area = std::numbers::pi * diametro * diametro / 400.0;
        for (int i = 0; i < w.ferri->numFerri; ++i) w.ferri->aree[static_cast<std::size_t>(i)] = area;
        w.datiOpzioni->tipoAnalisi = 1;
        calcola(1, 0);
        ASSERT_GE(ris.fattSicurezza, 1.0);
        const auto a = testo.find(quantita), b = testo.find(bordi);
        ASSERT_NE(a, std::string::npos) << testo;
        ASSERT_NE(b, std::string::npos) << testo;
        ASSERT_LT(a, b);
        const std::string blocco = testo.substr(a, b - a);
        EXPECT_EQ(quante(blocco, "VERIFICHE POSITIVE"), 1) << blocco;
        EXPECT_EQ(quante(blocco, "VERIFICHE NEGATIVE"), 0) << blocco;
        const bool fallisce = diametro < 14.0;
        EXPECT_EQ(ris.dueBarreBordi, fallisce ? 0 : 1);
        EXPECT_EQ(contiene("*** VERIFICA NEGATIVA ***"), fallisce) << testo;
        EXPECT_EQ(quante(testo, "VERIFICHE POSITIVE"), 1) << testo;
        EXPECT_FALSE(contiene("VERIFICHE NEGATIVE")) << testo;
    }
}

// The summary of every ultimate combination prints no factor for a
// combination without actions (nothing acts, so there is no ratio of
// resistance to action) and does not count it as failed; the other
// combination's factor is the calculation's.
TEST_F(StradaVerdetti, ACombinationWithoutActionsHasNoFactorInTheSummary) {
    w.datiOpzioni->elemCostr = 1;
    carichi(0, 0);
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 0;
    s.mx[1] = -5000;  // 5 t*m
    s.my[1] = 0;
    calcola(1, 0);
    l.partiRelazione[7] = 1;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_TRUE(ris.leggiVettori(l.cartellaLavoro));
    ASSERT_EQ(ris.tipoVerificaComb[0], 4);
    const std::vector<std::string> celle = celleRtf(leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"));
    const auto titolo = std::find(celle.begin(), celle.end(), "sic.");
    ASSERT_NE(titolo, celle.end());
    // Header and unit rows of 12 cells each, then combinations 1 and 2.
    const auto riga1 = titolo - 9 + 24, riga2 = riga1 + 12;
    ASSERT_LE(riga2 + 12, celle.end());
    EXPECT_EQ(*riga1, "1");
    EXPECT_EQ(*(riga1 + 9), "--");
    EXPECT_EQ(*(riga1 + 10), "0");
    EXPECT_EQ(*(riga1 + 11), "");
    EXPECT_EQ(*riga2, "2");
    EXPECT_EQ(*(riga2 + 9), formattaC("%6.4f", ris.sicComb[1]).substr(0, 6));
    EXPECT_GT(ris.sicComb[1], 1.5);
    EXPECT_NE(std::find(celle.begin(), celle.end(),
                        "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU"),
              celle.end());
}

// The report says what the calculation used. A seismic NTC 2018 column of
// 6 phi 20 (3 at each face) in pure tension, N = -600 kN: the hardening law
// of B450C (k = 1.15, eps_su = 0.0675, slope (k - 1) fyd / (eps_su / 0.9))
// carries As fyd (1 + 0.15 x 0.9) = 18.85 cm2 x 391.30 MPa x 1.135 =
// 837.2 kN, above As fyd = 737.6 kN: the report names that law beside NRt
// and in the material data (eps_su is a strain), and the note on eps_su
// names the code chosen. A beam in the critical zone of high ductility prints
// the stirrup pitch limit that was used, 33.3 cm (also under allowable
// stresses), and the ductility class as CD "A".
TEST_F(StradaVerdetti, TheReportSaysWhatTheCalculationUsed) {
    const ImpostaUnita unita(kUnitaSI, 0, 0);  // N, the figures below
    const auto numeroDopo = [this](const std::string& etichetta, std::size_t da = 0) {
        const auto p = testo.find(etichetta, da);
        return p == std::string::npos ? std::nan("") : std::atof(testo.c_str() + p + etichetta.size());
    };
    w.datiOpzioni->elemCostr = 0;
    w.datiOpzioni->tipoAnalisi = 1;
    w.ferri->numFerri = 6;  // the bars at the two faces
    for (int i = 0; i < 6; ++i) w.ferri->aree[static_cast<std::size_t>(i)] = std::numbers::pi;  // phi 20
    carichi(-600000.0 / 9.80665, 0);  // kg, tension
    calcola(1, 0);
    ASSERT_NE(ris.combNTraz, 0);
    const auto trazione = testo.find("VERIFICA AZIONE MASSIMA DI TRAZIONE");
    ASSERT_NE(trazione, std::string::npos) << testo;
    EXPECT_NEAR(-numeroDopo("Nrt=", trazione), 837.2e3, 0.2e3) << testo.substr(trazione, 400);
    const auto legge = testo.find("NRt con il legame dell'acciaio bilineare incrudente (k=1.15, esu=0.0675)", trazione);
    ASSERT_NE(legge, std::string::npos) << testo.substr(trazione, 400);
    EXPECT_NEAR(numeroDopo("fyd=", legge), 737.6e3, 0.1e3) << testo.substr(legge, 200);
    EXPECT_TRUE(contiene("Grafico tensioni/deformazioni acciaio: bilineare incrudente; esu=0.0675;  k=1.15")) << testo;
    EXPECT_TRUE(contiene("dovrebbe essere esu=0.01 (NTC 2018)")) << testo;
    EXPECT_FALSE(contiene("C2008")) << testo;

    w.datiOpzioni->elemCostr = 1;
    w.datiOpzioni->posSez = 1;
    w.datiOpzioni->classDutt = 0;
    w.datiOpzioni->tipoTrave = 0;
    w.ferri->numFerri = 8;
    for (int i = 0; i < 8; ++i) w.ferri->aree[static_cast<std::size_t>(i)] = std::numbers::pi * 0.64;  // phi 16
    carichi(0, -5000);
    calcola(1, 0);
    EXPECT_TRUE(contiene("s= 33.3 cm")) << testo;
    EXPECT_FALSE(contiene("s= 33 cm")) << testo;
    EXPECT_TRUE(contiene("(sez. in zona critica, CD \"A\")")) << testo;
    EXPECT_FALSE(contiene("''")) << testo;
    w.datiOpzioni->tipoAnalisi = 0;
    w.datiOpzioni->posSez = 0;
    calcola(0, 0);
    EXPECT_TRUE(contiene("p= 33.3 cm")) << testo;
    EXPECT_FALSE(contiene("p= 33 cm")) << testo;
}

// A shear component is printed with the direction it acts along, in
// [0, 360) degrees from x, so that an engineer projecting the combination's
// Tx, Ty on it finds the printed V: V = Tx cos a + Ty sin a, and the other
// component |Ty cos a - Tx sin a|. Tx = Ty = 90 kN on the beam under biaxial
// bending (inclined neutral axis), by limit states and allowable stresses,
// also with the section and its bars turned by 30 degrees (principal axes
// not x and y); the neutral axis's inclination is an angle of a line, in
// [0, 180), the one of the verification heading (the same combination). Tx
// alone on the beam in bending about x acts along the neutral axis: along 0
// degrees.
TEST_F(StradaVerdetti, ShearComponentsArePrintedWithTheDirectionTheyActAlong) {
    const ImpostaUnita unita(kUnitaSI, 0, 0);  // N, the figures below
    const auto numeroDopo = [this](const std::string& etichetta, std::size_t da) {
        const auto p = testo.find(etichetta, da);
        return p == std::string::npos ? std::nan("") : std::atof(testo.c_str() + p + etichetta.size());
    };
    const double gradi = std::numbers::pi / 180.0;
    const double kN = 1000.0 / 9.80665;  // kg
    w.datiOpzioni->elemCostr = 1;
    // Tx alone, bending about x: the shear lies along the neutral axis.
    carichi(0, -5000);
    w.sollSlu->tx[0] = 90 * kN;
    w.sollSlu->ty[0] = 0;
    calcola(0, 0);
    const auto parallelo = testo.find("verificato nella sua direzione (a ");
    ASSERT_NE(parallelo, std::string::npos) << testo;
    EXPECT_NEAR(numeroDopo("(a ", parallelo), 0.0, 1e-9) << testo.substr(parallelo, 100);

    // Turned by 0, 0, 30 and 0 degrees more before each run; the last run
    // with the loads given in the principal axes, which the turned section
    // has at 30 degrees: there Tx = Ty = 90 kN are, in x and y,
    // (90 cos 30 - 90 sin 30, 90 sin 30 + 90 cos 30) = (32.94, 122.94) kN.
    struct Giro {
        int rotazione, metodo, sollNote;
    };
    for (const auto& [rotazione, metodo, sollNote] :
         {Giro{0, 1, 2}, Giro{0, 0, 2}, Giro{30, 1, 2}, Giro{0, 0, 2}, Giro{0, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "turned by " << rotazione << " more, method " << metodo << ", axes "
                                        << sollNote);
        w.datiOpzioni->sollNote = sollNote;
        const double c30 = std::cos(30 * gradi), s30 = std::sin(30 * gradi);
        const double txRif = sollNote == 1 ? 90e3 * (c30 - s30) : 90e3, tyRif = sollNote == 1 ? 90e3 * (s30 + c30) : 90e3;
        if (rotazione != 0) {
            const double c = std::cos(rotazione * gradi), s = std::sin(rotazione * gradi);
            const auto gira = [c, s](PuntoSez& p) { p = {p.x * c - p.y * s, p.x * s + p.y * c}; };
            for (int i = 0; i < w.formaSez->numVertici; ++i) gira(w.formaSez->vertici[static_cast<std::size_t>(i)]);
            for (int i = 0; i < w.ferri->numFerri; ++i) gira(w.ferri->posizioni[static_cast<std::size_t>(i)]);
        }
        carichi(0, -10000, 3000);
        w.sollSlu->tx[0] = 90 * kN;
        w.sollSlu->ty[0] = 90 * kN;
        calcola(metodo, 0);
        const std::string prima = metodo == 1 ? "   V=" : "   Taglio=";
        const auto riga = testo.find(prima);
        ASSERT_NE(riga, std::string::npos) << testo;
        const double v = numeroDopo(prima, riga), a = numeroDopo("(direzione a ", riga);
        const double altra = numeroDopo(prima, riga + 1);
        ASSERT_TRUE(a >= 0.0 && a < 360.0) << a;
        EXPECT_NEAR(v, txRif * std::cos(a * gradi) + tyRif * std::sin(a * gradi), 0.002 * v) << testo.substr(riga, 300);
        EXPECT_NEAR(altra, std::fabs(tyRif * std::cos(a * gradi) - txRif * std::sin(a * gradi)), 0.002 * v + 1.0)
            << testo.substr(riga, 300);
        const auto asse = testo.find("d e bw ortogonali all'asse neutro inclinato di ");
        if (asse != std::string::npos) {
            const double na = numeroDopo("inclinato di ", asse);
            const double intestazione = numeroDopo("Angolo asse neutro-asse x : a= ", 0);
            EXPECT_TRUE(na >= 0.0 && na < 180.0) << na;
            EXPECT_NEAR(std::fabs(std::sin((na - intestazione) * gradi)), 0.0, 1e-4) << na << " " << intestazione;
            EXPECT_NEAR(numeroDopo("(taglio in direzione ", asse), a, 0.01);
        }
    }
}

}  // namespace
