#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The minimum eccentricity of a column on the user's road: the job saved,
// opened again through the job reader, designed or verified by the
// calculation command with the options' eccentricity check on (as a new job
// has it), then the results file and the report read back.
//
// A 40 x 40 column; the least eccentricity along either axis is 2.00 cm under
// every Italian code: D.M. 1996 and NTC 2005 max(H / 30, 2) = max(1.33, 2);
// NTC 2008 max(0.05 H, 2) = max(2.00, 2); NTC 2018 max(0.005 l0, 2) with no
// free length given. Four combinations (kN, kN m, compression positive):
//   1: N 1500, Mx 150, My 80
//   2: N 1000, Mx 100, My 50
//   3: N 2000, Mx 120, My 0    eccxi = My / N = 0
//   4: N 1800, Mx 60,  My 0    eccxi = 0, eccyi = 60 / 1800 = 3.33 cm

namespace {

constexpr double kKgPerKN = 1000.0 * kKgPerN;
constexpr double kEccMinima = 2.0;  // cm
const std::array<std::array<double, 3>, 4> kCarichi{
    {{1500, 150, 80}, {1000, 100, 50}, {2000, 120, 0}, {1800, 60, 0}}};

class StradaEccentricitaMinima : public ::testing::Test {
  protected:
    void SetUp() override {
        metodo = metodoCalcolo;
        metodoCalcolo = 1;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }

    // The column under the code, the combinations and the bars given, with
    // the eccentricity check of a new job (columns only) and, when asked,
    // the minimum eccentricity applied; saved and opened again in l.
    void prepara(int norma, const std::vector<std::array<double, 3>>& carichi, const std::vector<PuntoSez>& barre,
                 int eccAggiuntiva = 0) {
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = norma;
        w.datiOpzioni->elemCostr = 0;
        w.datiOpzioni->verifEcc = 1;
        w.datiOpzioni->verifEccSoloPil = 1;
        w.datiOpzioni->flagEccAgg = eccAggiuntiva;
        w.datiOpzioni->lungLiberaInflessX = liberaX;
        w.datiOpzioni->lungLiberaInflessY = liberaY;
        if (classeDuttilita >= 0) {
            w.datiOpzioni->tipoAnalisi = 1;
            w.datiOpzioni->classDutt = classeDuttilita;
        }
        w.formaSez->base = 40;
        w.formaSez->altezza = 40;
        generaRettangolo(*w.formaSez);
        barreDate(w, barre, 20);
        DatiSoll& s = *w.sollSlu;
        s.numComb = static_cast<int>(carichi.size());
        for (std::size_t i = 0; i < carichi.size(); ++i) {
            s.n[i] = carichi[i][0] * kKgPerKN;
            s.mx[i] = carichi[i][1] * kKgPerKN;
            s.my[i] = carichi[i][2] * kKgPerKN;
        }
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
    }
    // The calculation command: the design of the bars (1) or the
    // verification of the bars as they are (0); the results and the report.
    void calcola(int norma, int progetto) {
        l.progettoBarre = progetto;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        r.boxes.clear();
        // Under the D.M. 1996 and the NTC 2005 the material's gammaC differs
        // from the code's: go on.
        if (norma == kNormaDM96 || norma == kNormaNTC2005) r.risposte = {Id::Yes};
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
        ris = RisulSez2{};
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_TRUE(ris.leggiVettori(l.cartellaLavoro));
        rel = RelazioneLetta{};
        rel.leggi(l.cartellaLavoro + "Relaz.rtf");
    }

    int metodo = 0;
    double liberaX = 0, liberaY = 0;  // the free lengths of NTC 2018 (cm)
    int classeDuttilita = -1;         // a seismic analysis of that class (0 "A", 1 "B"); -1 none
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
    RelazioneLetta rel;
};

// A column designed with the options of a new job, under each Italian code,
// then its very bars verified ("Verifica tutto S.L.") with the same options:
// one verdict. The eccentricity check is on the loads as entered, which no
// bar can change: combinations 3 and 4 act at My / N = 0 < 2.00 cm in both
// runs, both reports close "ALCUNE VERIFICHE SONO NEGATIVE" and name the
// option that adds the least eccentricity. The design takes that
// eccentricity into its bending (My = 2.00 cm x 2000 kN = 40 kN m for
// combination 3), so its bars resist it: verified with the option on, they
// pass every check. The design closed positive ("LE VERIFICHE ESEGUITE SONO
// POSITIVE", its check read on the raised moments) while the verification
// of its bars failed every uniaxial combination.
TEST_F(StradaEccentricitaMinima, TheDesignAndTheVerificationOfItsBarsCloseWithOneBanner) {
    const std::vector<std::array<double, 3>> carichi(kCarichi.begin(), kCarichi.end());
    const std::string opzione =
        "la porta alla minima l'opzione di calcolo \"1) Considera l'eccentricit\xE0 "
        "aggiuntiva se inferiore a ";
    for (const int norma : {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018}) {
        SCOPED_TRACE(norma);
        ASSERT_NO_FATAL_FAILURE(prepara(norma, carichi, {}));
        std::vector<std::string> bandiere;
        for (const int progetto : {1, 0}) {
            SCOPED_TRACE(progetto ? "design" : "verification of the designed bars");
            ASSERT_NO_FATAL_FAILURE(calcola(norma, progetto));
            ASSERT_EQ(ris.conVerificaEcc, 1);
            EXPECT_NEAR(ris.eccMinX, kEccMinima, 1e-9);
            EXPECT_NEAR(ris.eccMinY, kEccMinima, 1e-9);
            EXPECT_EQ(ris.eccentricitaOk, 0);
            ASSERT_GE(ris.eccXiComb.size(), 4u);
            EXPECT_NEAR(ris.eccXiComb[2], 0.0, 1e-12);
            EXPECT_NEAR(ris.eccXiComb[3], 0.0, 1e-12);
            EXPECT_GE(ris.fattSicurezza, 1.0);
            for (const int comb : {3, 4})
                EXPECT_EQ(rel.conta("comb. " + std::to_string(comb) + "  eccxi=MyiS/NS: 0.00 cm  < "), 1)
                    << rel.testo;
            EXPECT_EQ(rel.conta(opzione), 1) << rel.testo;
            EXPECT_EQ(rel.contiene("Ecc. aggiuntiva minima considerata dal progetto"), progetto == 1)
                << rel.testo;
            EXPECT_TRUE(rel.contiene("ALCUNE VERIFICHE SONO NEGATIVE")) << rel.testo;
            EXPECT_FALSE(rel.contiene("SONO POSITIVE"));
        }

        // The designed bars verified with the minimum eccentricity applied.
        const Ferri progettati = *l.ferri;
        l.datiOpzioni->flagEccAgg = 1;
        ASSERT_NO_FATAL_FAILURE(calcola(norma, 0));
        EXPECT_EQ(l.ferri->numFerri, progettati.numFerri);
        EXPECT_GE(ris.fattSicurezza, 1.0);
        EXPECT_EQ(ris.eccentricitaOk, 1);
        EXPECT_TRUE(rel.contiene("Ecc. aggiuntiva minima considerata: eccxi=2.00 cm; eccyi=2.00 cm")) << rel.testo;
        EXPECT_TRUE(rel.contiene("eccxi=MyiS/NS: 2.00 cm  >= ")) << rel.testo;
        EXPECT_FALSE(rel.contiene(opzione));
        EXPECT_FALSE(rel.contiene("dal progetto"));
        EXPECT_FALSE(rel.contiene("ALCUNE VERIFICHE SONO NEGATIVE")) << rel.testo;
    }
}

// The same combinations on eight bars of 20 mm, verified without the minimum
// eccentricity: combinations 3 and 4 both act at My / N = 0 and each is said
// below the 2.00 cm with the negative mark (only the first, 3, was said); the
// other axis, which every combination meets, names the least eccentric, 4 at
// 60 / 1800 = 3.33 cm.
TEST_F(StradaEccentricitaMinima, EveryCombinationBelowTheMinimumIsSaid) {
    const std::vector<std::array<double, 3>> carichi(kCarichi.begin(), kCarichi.end());
    ASSERT_NO_FATAL_FAILURE(prepara(kNormaNTC2018, carichi, ottoFerri20Pilastro40()));
    ASSERT_NO_FATAL_FAILURE(calcola(kNormaNTC2018, 0));
    EXPECT_EQ(ris.eccentricitaOk, 0);
    const std::string limite = "max(0.005*HLx, 2)=2.00 cm (HLx=0.00 cm)";
    for (const int comb : {3, 4}) {
        const std::string riga =
            "comb. " + std::to_string(comb) + "  eccxi=MyiS/NS: 0.00 cm  < " + limite + "*** VERIFICA NEGATIVA ***";
        EXPECT_EQ(rel.conta(riga), 1) << riga << "\n" << rel.testo;
    }
    EXPECT_FALSE(rel.contiene("comb. 1  eccxi")) << rel.testo;
    EXPECT_FALSE(rel.contiene("comb. 2  eccxi"));
    EXPECT_EQ(rel.conta("  eccyi=MxiS/NS: "), 1);
    EXPECT_TRUE(rel.contiene("comb. 4  eccyi=MxiS/NS: 3.33 cm  >= max(0.005*HLy, 2)=2.00 cm")) << rel.testo;
    EXPECT_TRUE(rel.contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
}

// NTC 2018 with free lengths of 537 and 613 cm: the least eccentricities are
// 0.005 x 537 = 2.685 cm and 0.005 x 613 = 3.065 cm. Under N = 850 kN alone
// with the minimum eccentricity applied, Mx = 3.065 |N| and My = 2.685 |N|;
// their eccentricities |M / N| are the least ones, though |3.065 N| / |N|
// comes out one unit in the last place below 3.065 for this N. The check
// reads them as reached, in the design and in the verification alike (the
// option that adds the least eccentricity on in both); it
// said "comb. 1  eccyi=MxiS/NS: 3.06 cm  < ... =3.06 cm *** VERIFICA
// NEGATIVA ***".
TEST_F(StradaEccentricitaMinima, AnEccentricityAtTheLeastIsNotBelowIt) {
    liberaX = 537;
    liberaY = 613;
    struct Caso {
        const char* nome;
        int progetto, eccAggiuntiva;
        std::vector<PuntoSez> barre;
    };
    for (const Caso& c : {Caso{"design", 1, 1, {}}, Caso{"verification", 0, 1, ottoFerri20Pilastro40()}}) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(prepara(kNormaNTC2018, {{850, 0, 0}}, c.barre, c.eccAggiuntiva));
        ASSERT_NO_FATAL_FAILURE(calcola(kNormaNTC2018, c.progetto));
        EXPECT_NEAR(ris.eccMinX, 2.685, 1e-9);
        EXPECT_NEAR(ris.eccMinY, 3.065, 1e-9);
        EXPECT_EQ(ris.eccentricitaOk, 1);
        EXPECT_TRUE(rel.contiene("comb. 1  eccxi=MyiS/NS: 2.69 cm  >= max(0.005*HLx, 2)=2.69 cm")) << rel.testo;
        EXPECT_TRUE(rel.contiene("comb. 1  eccyi=MxiS/NS: 3.06 cm  >= max(0.005*HLy, 2)=3.06 cm")) << rel.testo;
        EXPECT_FALSE(rel.contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
    }
}

// A check the run did not make says why, truly. Under NTC 2018 with a
// seismic analysis of ductility class "B" the axial force of a column is held
// to 0.65 fcd Ac = 0.65 x 14.17 N/mm2 x 1600 cm2 = 1473 kN: at 1499 kN
// (Mx 60, My 30 kN m) the run stops the combination there, before its
// eccentricity, though the section resists it (NRd > fcd Ac = 2267 kN). The
// eccentricity block said "Nessuna combinazione compressa". Without the
// seismic analysis, 4000 kN passes the section's own limit (fcd Ac + As fyd
// = 2267 + 8 x 3.14 cm2 x 391 N/mm2 = 3249 kN) beside a combination checked:
// the block lists the one it checked and says the other was not, with no
// positive verdict for the block. A column in tension alone keeps the block's
// line for no combination in compression; one whose loop a shear of 2000 kN
// on its struts stopped there, before the compressed one, says that none the
// run reached was compressed; after a compressed one, that the others were
// not reached, with no positive verdict.
TEST_F(StradaEccentricitaMinima, ACheckNotMadeSaysWhyTruly) {
    const std::string oltre = "comb. 1: sforzo normale oltre il limite assiale, il calcolo si \xE8 fermato prima "
                              "di valutarne l'eccentricit\xE0 M/N: verifica non eseguita";
    const std::string nessunaCompressa = "Nessuna combinazione compressa";
    // The block's verdict right after its last line.
    const std::string positiva = testoMessaggio(20045);
    struct Caso {
        const char* nome;
        int classe;
        std::vector<std::array<double, 3>> carichi;
        std::vector<std::string> presenti, assenti;
        double taglio = 0;  // Ty of the first combination (kN)
    };
    const Caso casi[] = {
        {"seismic limit of class B", 1, {{1499, 60, 30}},
         {oltre, "Eccentrici\xE0 M/N (comb. n.ro 1, sforzo normale oltre il limite delle regole sismiche per la "
                 "classe di duttilit\xE0): verifica non eseguita"},
         {nessunaCompressa, "sforzo normale oltre i limiti della sezione"}},
        {"the section's own limit", -1, {{4000, 60, 30}, {1000, 100, 50}},
         {oltre, "comb. 2  eccxi=MyiS/NS: 5.00 cm  >= ",
          "Eccentrici\xE0 M/N (comb. n.ro 1, sforzo normale oltre i limiti della sezione): verifica non eseguita"},
         {nessunaCompressa, "comb. 1  ecc", "verifica non eseguita " + positiva}},
        // Beside it a combination checked below the least eccentricity
        // (My = 0): the block closes on that failure and the option that
        // adds the eccentricity, never on a positive verdict.
        {"the section's own limit beside a failed eccentricity", -1, {{4000, 60, 30}, {1000, 100, 0}},
         {oltre + " L'eccentricit\xE0 \xE8 quella delle azioni date",
          "comb. 2  eccxi=MyiS/NS: 0.00 cm  < max(0.005*HLx, 2)=2.00 cm (HLx=0.00 cm)*** VERIFICA NEGATIVA ***",
          "comb. 2  eccyi=MxiS/NS: 10.00 cm  >= "},
         {nessunaCompressa, "comb. 1  ecc", "verifica non eseguita " + positiva}},
        {"tension alone", -1, {{-300, 20, 10}}, {nessunaCompressa}, {"comb. 1:", "(comb. n.ro 1"}},
        {"a loop stopped before the compressed combination", -1, {{-300, 20, 10}, {1000, 100, 50}},
         {"Calcolo interrotto alla comb. n.ro 1",
          "Nessuna delle combinazioni verificate prima dell'interruzione del calcolo \xE8 compressa"},
         {nessunaCompressa, "comb. 2  ecc"},
         2000},
        // The same shear on a compressed combination checked: the one after
        // it, at My / N = 0, was never reached, and the block, which said
        // "VERIFICA POSITIVA" over it, says so and gives no verdict.
        {"a loop stopped after a compressed combination", -1, {{1000, 100, 50}, {1200, 0, 0}},
         {"comb. 1  eccxi=MyiS/NS: 5.00 cm  >= ",
          "comb. dalla n.ro 2 in poi: non raggiunte, perch\xE9 il calcolo si \xE8 fermato alla comb. n.ro 1; la loro "
          "eccentricit\xE0 M/N non \xE8 stata valutata: verifica non eseguita"},
         {nessunaCompressa, "comb. 2  ecc", "verifica non eseguita " + positiva, "(HLy=0.00 cm) " + positiva},
         2000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        classeDuttilita = c.classe;
        ASSERT_NO_FATAL_FAILURE(prepara(kNormaNTC2018, c.carichi, ottoFerri20Pilastro40()));
        // A shear the web's struts cannot carry stops the loop there.
        l.sollSlu->ty[0] = c.taglio * kKgPerKN;
        ASSERT_NO_FATAL_FAILURE(calcola(kNormaNTC2018, 0));
        ASSERT_EQ(ris.conVerificaEcc, 1);
        // The block says it once; the lists of the checks not performed (the
        // limit-state part and the summary) each once.
        for (const std::string& riga : c.presenti) EXPECT_TRUE(rel.contiene(riga)) << riga << "\n" << rel.testo;
        if (c.presenti.front().starts_with(oltre)) {
            EXPECT_EQ(rel.conta(oltre), 1) << rel.testo;
        }
        for (const std::string& riga : c.assenti) EXPECT_FALSE(rel.contiene(riga)) << riga << "\n" << rel.testo;
    }
}

// A 40 x 40 column whose bars are symmetric about neither axis (four along
// the bottom, two in the top corners, one in the middle of the left side),
// verified under NTC 2018 with the least eccentricity added: the axial force
// alone (1500 kN, both axes without moment) and N 1200 kN with Mx 100 kN m
// (My without moment). The least eccentricity acts on the worse side, so the
// job and its twins turned by 90, 180 and 270 degrees (bars and moments
// turned together) give one factor per combination, in the results file and
// in the report, by either search of the ultimate state. It took the
// drawing's positive side on the axis without moment: the turned twins got
// other factors.
TEST_F(StradaEccentricitaMinima, ATurnedColumnGetsTheFactorOfTheWorseSide) {
    const double m = 20 - 2.8 - 1.0;
    const std::vector<PuntoSez> barre{{-m, -m}, {-m / 3, -m}, {m / 3, -m}, {m, -m}, {-m, m}, {m, m}, {-m, 0}};
    const std::vector<std::array<double, 3>> carichi{{1500, 0, 0}, {1200, 100, 0}};
    for (const int metodoSL : {0, 1}) {
        SCOPED_TRACE(metodoSL == 0 ? "constant N" : "constant M/N");
        std::vector<double> fattori;
        for (int quarti = 0; quarti < 4; ++quarti) {
            SCOPED_TRACE(90 * quarti);
            // Turned by 90 degrees: (x, y) -> (-y, x), positions and moments alike.
            std::vector<PuntoSez> girate = barre;
            std::vector<std::array<double, 3>> caricheGirati = carichi;
            for (int q = 0; q < quarti; ++q) {
                for (PuntoSez& b : girate) b = {-b.y, b.x};
                for (auto& c : caricheGirati) c = {c[0], -c[2], c[1]};
            }
            ASSERT_NO_FATAL_FAILURE(prepara(kNormaNTC2018, caricheGirati, girate, 1));
            l.metodoSL = metodoSL;
            ASSERT_NO_FATAL_FAILURE(calcola(kNormaNTC2018, 0));
            ASSERT_EQ(ris.nComb, 2);
            ASSERT_GE(ris.sicComb.size(), 2u);
            if (fattori.empty()) fattori = {ris.sicComb[0], ris.sicComb[1]};
            for (std::size_t k = 0; k < 2; ++k) {
                SCOPED_TRACE(k + 1);
                EXPECT_NEAR(ris.sicComb[k], fattori[k], 1e-6 * fattori[k]);
            }
            EXPECT_NEAR(ris.fattSicurezza, std::min(fattori[0], fattori[1]), 1e-6);
            EXPECT_TRUE(rel.contiene(formattaC("= %.4f", ris.fattSicurezza))) << rel.testo;
        }
    }
}

}  // namespace

namespace {

// The column of the fixture verified, then its per-combination results file
// gone before Risultati > Relazione di calcolo: the eccentricity block says,
// in red, which file kept its values away and why. It said a bare
// "Risultati mancanti", which reads as no calculation made, beside the
// results of the run that the same report prints.
TEST_F(StradaEccentricitaMinima, ABlockWithoutItsValuesSaysWhichFileAndWhy) {
    const std::vector<std::array<double, 3>> carichi(kCarichi.begin(), kCarichi.end());
    ASSERT_NO_FATAL_FAILURE(prepara(kNormaNTC2018, carichi, ottoFerri20Pilastro40()));
    ASSERT_NO_FATAL_FAILURE(calcola(kNormaNTC2018, 0));
    ASSERT_TRUE(rel.contiene("eccxi=MyiS/NS")) << rel.testo;
    ASSERT_EQ(std::remove((l.cartellaLavoro + "VettRisult.ris").c_str()), 0);
    ASSERT_EQ(l.outSez->outRelazione(0), 1);
    rel = RelazioneLetta{};
    rel.leggi(l.cartellaLavoro + "Relaz.rtf");
    const std::string riga =
        "Eccentricit\xE0 M/N non verificata: il file VettRisult.ris manca nella cartella del lavoro.";
    EXPECT_TRUE(rel.contiene(riga)) << rel.testo;
    EXPECT_EQ(rel.rossoDi(riga), 255);
    EXPECT_FALSE(rel.contiene("eccxi=MyiS/NS:")) << rel.testo;
    EXPECT_FALSE(rel.contiene("Risultati mancanti")) << rel.testo;
}

}  // namespace
