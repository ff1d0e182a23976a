#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TestEnv.h"

// The limit-state report of a beam with shear, torsion and the three
// serviceability sets, on the user's road: the job saved, opened again
// through the job reader, the calculation command run and "Relaz.rtf" read
// back as a reader sees it. Every number of the shear, torsion and
// serviceability blocks is the one of the results file.

namespace {

class StradaRelazioneSl : public ::testing::Test, protected RelazioneLetta {
  protected:
    // The 30 x 50 beam of eight 16 mm bars, NTC 2018 without the seismic
    // rules, stirrups of 8 mm with two legs at the given pitch; one ultimate
    // combination (kg, kg*m) and one of each serviceability set.
    void calcola(double ty, double mt, double passo, int elemento = 1) {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = 3;
        w.datiOpzioni->normSism = 0;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiArma->passoStaffe = passo;
        w.datiOpzioni->elemCostr = elemento;
        aggiungiCombinazione(*w.sollSlu, 20000, 8000, 0, 0, ty, mt);
        aggiungiCombinazione(*w.sollRare, 20000, 3000);
        aggiungiCombinazione(*w.sollQPerm, 20000, 2000);
        aggiungiCombinazione(*w.sollFreq, 0, 8000);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.metodoSL = 1;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }
    // None of the checks this report writes is said to be not performed.
    void nessunaNonEseguita() const {
        for (const char* s : {"Taglio: verifica non eseguita", "Torsione: verifica non eseguita",
                              "SLE Tensioni cls: verifica non eseguita", "SLE Tens. acciaio: verifica non eseguita",
                              "SLE Fessuraz. cls: verifica non eseguita"})
            EXPECT_FALSE(contiene(s)) << s;
    }
    // The colour of the run that holds the text (red 255 for the red style).
    static std::string f2(double v) { return formattaC("%.2f", v); }

    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

}  // namespace

// A shear beyond the given stirrups: VEd = 20 t against VRsd = 0.9 d (Asw/s)
// fyd cot(theta) with Asw/s = 2 x 0.503 / 0.25 = 4.02 cm2/m (NTC 2018
// 4.1.2.3.5.2). The block carries the numbers of the results file, its
// verdict line is red, and the report closes with "some checks failed".
TEST_F(StradaRelazioneSl, AShearBeyondTheStirrupsIsRedAndTheVerdictSaysSo) {
    calcola(20000, 0, 25);
    ASSERT_EQ(ris.combTaglio, 1);
    const Materiale& m = *l.materialeLavoro();
    // Independent VRsd: alpha = 90 degrees, cot(theta) of the run.
    const double aswS = 2 * 100 * std::numbers::pi * 0.8 * 0.8 / 4 / 25;
    const double vRsd = 0.9 * ris.dTaglio * aswS * m.fyds * ris.cotTeta * 0.01;
    EXPECT_NEAR(vRsd, ris.vRsdStaffe, 1e-6 * vRsd);  // the calculation's own
    const double vEd = forzaUtenteBase(ris.vEd);
    EXPECT_NEAR(vEd, forzaUtenteBase(20000), 1e-6);
    EXPECT_TRUE(contiene(formattaC("VERIFICHE TAGLIO comb. n.ro: 1; (fcd=%.4f", tensioneUtente(m.fcd)))) << testo;
    EXPECT_TRUE(contiene(formattaC("VEd=%.2f %s; d=%.2f cm; bw=%.2f cm", vEd, umForzaBase, ris.dTaglio, ris.bw)));
    EXPECT_TRUE(contiene(formattaC("Asw/s=%.2f cm\xB2/m", aswS)));
    // The values in the order the line names them: VRsd, then VRcd.
    const std::string esito = formattaC("VEd > min(VRsd, VRcd);   %.2f > min(%.2f, %.2f)", vEd,
                                        forzaUtenteBase(vRsd), forzaUtenteBase(ris.vRcd));
    EXPECT_TRUE(contiene(esito)) << testo;
    EXPECT_EQ(rossoDi(esito), 255);
    EXPECT_EQ(rossoDi("ALCUNE VERIFICHE SONO NEGATIVE"), 255);
    EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE"));
    nessunaNonEseguita();
}

// Shear, torsion and their interaction with the serviceability blocks: the
// torsion of 3 t*m on the design stirrups, then the interaction
// TEd/TRcd + VEd/VRcd of the stored values, above 1 here at any inclination
// of the struts (at cot theta = 1, TRcd = 837.89 x 9.375 x 0.5 x 141.1 =
// 5.54 t m and VRcd about 48 t: 3 / 5.54 + 25 / 48 = 1.06; under a shear of
// 15 t the sum failed only at the shear's cot theta 2.5, and a lower one
// holds), red.
TEST_F(StradaRelazioneSl, TorsionInteractionAndServiceabilityCarryTheResults) {
    calcola(25000, 3000, 10);
    ASSERT_EQ(ris.combTorsione, 1);
    ASSERT_EQ(ris.combTaglioTorsione, 1);
    EXPECT_TRUE(contiene(formattaC("comb.: 1; TEd=%.2f %scm;", forzaUtenteBase(ris.tSd), umForzaBase))) << testo;
    EXPECT_TRUE(contiene(formattaC("=%.2f %scm", forzaUtenteBase(ris.tRcd), umForzaBase)));
    EXPECT_TRUE(contiene(formattaC("con: A=%.2f cm\xB2; t=%.4f cm; cot(", ris.areaTors, ris.tTors)));
    EXPECT_TRUE(contiene(formattaC("Staffe di progetto  (As/s)=%.2f cm\xB2/m", ris.asTorsione)));
    const double somma = std::fabs(ris.tSdTT / ris.tRdTT) + std::fabs(ris.vSdTT / ris.vRdTT);
    ASSERT_GT(somma, 1.0);
    EXPECT_EQ(ris.esitoTaglioTorsione, -3);
    const std::string interazione = formattaC("TEd/TRcd + VEd/VRcd  = %.4f  > 1", somma);
    EXPECT_TRUE(contiene(interazione)) << testo;
    // Serviceability: the stresses and the crack width of the run.
    EXPECT_TRUE(contiene(formattaC("Comb. rara n.ro 1: Tens. cls= %.2f <", tensioneUtente(ris.tensClsRara))));
    EXPECT_TRUE(
        contiene(formattaC("Comb. rara n.ro 1: Tens. acciaio= %.2f >", tensioneUtenteBase(ris.tensAccRara))));
    EXPECT_TRUE(contiene(formattaC("Comb. q. per. n.ro 1: Tens. cls= %.2f <", tensioneUtente(ris.tensClsQp))));
    EXPECT_TRUE(contiene(formattaC("Comb. freq. n.ro 1: Tens. min. cls= %.2f", tensioneUtente(ris.tensMinFreq))));
    ASSERT_GT(ris.wkFreq, 0.0);
    EXPECT_TRUE(contiene(formattaC("esm=%.4f mm < w3=0.4 mm", ris.wkFreq))) << testo;
    EXPECT_TRUE(contiene("posto (per gli altri simboli vedere la normativa):"));
    EXPECT_EQ(rossoDi("ALCUNE VERIFICHE SONO NEGATIVE"), 255);
    EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE"));
    nessunaNonEseguita();
}

// Everything the run checks is satisfied and reported: only then does the
// report say "all checks satisfied", in green. A column, whose edge bars the
// verification does not look for. LibreOffice, when installed,
// reads the same blocks.
TEST_F(StradaRelazioneSl, EveryCheckReportedAndSatisfiedIsAllPositive) {
    calcola(15000, 0, 10, 0);
    ASSERT_EQ(ris.combTaglio, 1);
    EXPECT_TRUE(contiene("VEd <= min(VRsd, VRcd)")) << testo;
    EXPECT_TRUE(contiene("VERIFICHE S.L.E.: TENSIONI"));
    EXPECT_TRUE(contiene("VERIFICHE S.L.E.: FESSURAZIONE"));
    EXPECT_TRUE(contiene(formattaC("Passo inserito 10.00 <= s min=%.2f     VERIFICA POSITIVA", ris.passoStaffe)));
    EXPECT_FALSE(contiene("verifica non eseguita"));
    EXPECT_FALSE(contiene("VERIFICA NEGATIVA"));
    ASSERT_TRUE(contiene("VERIFICHE TUTTE POSITIVE")) << testo;
    for (const auto& run : letto.run)
        if (run.testo.find("VERIFICHE TUTTE POSITIVE") != std::string::npos) {
            EXPECT_EQ(run.verde, 128);
        }

    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    const std::string html = convertiConLibreOffice(l.cartellaLavoro + "Relaz.rtf", "html", t.percorso());
    ASSERT_FALSE(html.empty());
    const auto b = leggiByteFile(html);
    const std::string letta = spaziUniti(std::string(b.begin(), b.end()));
    for (const char* s : {"VERIFICHE TAGLIO comb. n.ro: 1", "VERIFICHE S.L.E.: TENSIONI", "VERIFICHE PASSO STAFFE",
                          "VERIFICHE TUTTE POSITIVE"})
        EXPECT_NE(letta.find(s), std::string::npos) << s;
}
