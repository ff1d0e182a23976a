#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/RisultatiProva.h"
#include "tests/support/TestEnv.h"

// The American-family report of the 30 x 50 beam on the user's road: the job
// saved, opened again through the job reader, set to ACI 318-08 (the Italian
// edition opens jobs in its own codes, so the code is set as a test may), the
// calculation command run, and "Relaz.rtf" read back as a reader sees it.

namespace {

class StradaRelazioneAci : public ::testing::Test, protected RelazioneLetta {
  protected:
    // One ultimate combination (kg, kg*m) on the beam of eight 16 mm bars
    // with stirrups of 8 mm, two legs, at the given pitch (verified).
    void calcola(int norma, double n, double mx, double ty, double mt, double passo = 10) {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        if (sezione) sezione(w);
        aggiungiCombinazione(*w.sollSlu, n, mx, momentoY, taglioX, ty, mt);
        for (const auto& c : altre) aggiungiCombinazione(*w.sollSlu, c[0], c[1], 0, 0, c[2], c[3]);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.datiOpzioni->norma = norma;
        l.datiOpzioni->formGenCorte = 0;
        l.datiOpzioni->redisTors = 0;
        l.datiOpzioni->elemCostr = colonna ? 0 : 1;
        l.datiArma->diamStaffe = colonna ? 10 : 8;
        l.datiArma->passoStaffe = passo;
        materialeAci(*l.materialeLavoro());
        l.metodoSL = 1;
        l.progettoStaffe = progetto;
        l.progettoBarre = progettoBarre;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        if (!conRisultati) return;
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }

    bool colonna = false;
    std::function<void(Quarvo2Base&)> sezione;  // the outline and bars, when not the beam's
    double taglioX = 0;  // Tx of the first combination (kg)
    double momentoY = 0;  // My of the first combination (kg*m)
    int progetto = 0;  // 1: the stirrups designed, 0: the given pitch verified
    int progettoBarre = 0;  // 1: the bars designed
    std::vector<std::array<double, 4>> altre;  // further combinations: N, Mx, Ty, Mt
    bool conRisultati = true;  // the run writes results (not a design given up)
    ImpostaUnita unita{kUnitaTecniche};  // kg and kg/cm2, the hand values as they stand
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

}  // namespace

// The beam under ACI 318-08 with Mx = 5 t m and Vu = 20 t, simplified
// formulas. By hand (ACI 318-08 chapter 11):
//   fc' = 280 kg/cm2 = 27.468 MPa, sqrt(fc') = 5.2410 MPa, lambda = 1;
//   bw = 30 cm, d = 50 - 4 = 46 cm (the bottom bars), B = 300 x 460 = 138000 mm2;
//   (11-3) Vc = 0.17 x 5.2410 x 138000 = 122953 N = 12534 kg;
//   Vu = 20000 > phi Vc = 9400 kg: Vs = 20000 / 0.75 - 12534 = 14133 kg;
//   11.4.7.9 Vs,max = 0.66 x 5.2410 x 138000 N = 48660 kg > Vs;
//   (11-15) Av/s = 14133 x 100 / (4200 x 46) = 7.315 cm2/m (0.7315 mm2/mm);
//   11.4.5.3: 0.33 x 53.425 kg/cm2 x 30 x 46 = 24329.7 kg > Vs, so s <= d/2 = 23 cm, 60 cm;
//   11.4.6.3 minimums 0.062 x 5.241 x 300 / 412.0 = 0.237 and
//   0.35 x 300 / 412.0 = 0.255 mm2/mm; the pitch 2 x 100 x 0.503 / 7.325 =
//   13.72 cm (7.325 with the calculation's 0.01 cm2/m added), above the 10 cm given.
TEST_F(StradaRelazioneAci, BeamShearVerifiedEndToEndAgainstHandValues) {
    calcola(108, 0, 5000, 20000, 0);
    ASSERT_EQ(ris.combTaglio, 1);
    EXPECT_NEAR(ris.dTaglio, 46.0, 1e-6);
    EXPECT_NEAR(ris.bw, 30.0, 1e-6);
    EXPECT_NEAR(ris.vResCls, 12534.0, 1.0);
    EXPECT_NEAR(ris.vS, 14133.0, 1.0);
    EXPECT_NEAR(ris.vSMax, 48660.0, 2.0);
    EXPECT_NEAR(ris.avS, 7.315 + 0.01, 0.001);
    EXPECT_NEAR(ris.passoStaffe, 13.72, 0.01);
    EXPECT_GE(ris.fattSicurezza, 1.0);

    // The block carries the hand values (technical units: kg, kg/cm2).
    EXPECT_TRUE(contiene("VERIFICA TAGLIO (fc'=280.00 Kg/cm\xB2, (fc')\xBD =53.42 Kg/cm\xB2")) << testo;
    EXPECT_TRUE(contiene("comb.: 1; Vu=20000.00 Kg; d=460.00 mm; bw=300.00 mm; h=500.00 mm;"));
    EXPECT_TRUE(contiene(formattaC("0.17\x95(fc')\xBD\x95" "bw\x95" "d=%.2f Kg.", ris.vResCls)));
    EXPECT_NEAR(std::stod(formattaC("%.2f", ris.vResCls)), 12534.0, 1.0);
    EXPECT_TRUE(contiene(formattaC("Vs=Vu/\xD8-Vc=%.2f Kg;  d=460.00 mm; bw=300.00 mm", ris.vS)));
    EXPECT_TRUE(contiene(formattaC("Vs  <  0.66\x95(fc')\xBD\x95" "bw\x95" "d=%.2f Kg    =>   VERIFICA POSITIVA",
                                   ris.vSMax)));
    EXPECT_TRUE(contiene("(Av/s)=0.732 mm\xB2/mm=7.32 cm\xB2/m")) << testo;
    // The given pitch checked: the minimums, the largest pitch and its limits.
    EXPECT_TRUE(contiene("VERIFICA PASSO STAFFE. (N.ro bracci: NL=2, Area singola staffa: A1s=50.2655 mm\xB2)"));
    EXPECT_FALSE(contiene("PROGETTO PASSO STAFFE"));
    EXPECT_TRUE(contiene("Avs=max((Av/s), 0.062\x95(fc')\xBD\x95" "bw/fyt, 0.35\x95" "bw/fyt)=max(0.733,0.237,0.255)"
                         "=0.733 mm\xB2/mm=7.33 cm\xB2/m"))
        << testo;
    EXPECT_TRUE(contiene("s= 100\x95NL\x95" "A1s/Avs= 13.72 cm"));
    EXPECT_TRUE(contiene("s<= d/2= 46.00/2 = 23.00 cm    (Vs<0.33\x95(fc')\xBD\x95" "bw\x95" "d=24329."))
        << testo;
    EXPECT_TRUE(contiene("s<= 60.00 cm"));
    EXPECT_TRUE(contiene("Passo inserito 10.00 <= s min=13.72     VERIFICA POSITIVA"));
    // Nothing the report now writes is called not performed, nothing failed.
    EXPECT_FALSE(contiene("Taglio: verifica non eseguita")) << testo;
    EXPECT_FALSE(contiene("VERIFICA NEGATIVA"));
    EXPECT_TRUE(contiene("VERIFICHE TUTTE POSITIVE"));
    // The summary of the ultimate combinations.
    EXPECT_TRUE(contiene("Fattore di sicurezza per sforzo normale e flessione per tutte le combinazioni"));
    EXPECT_TRUE(contiene("Tutte le combinazioni sono verificate a sforzo normale e flessione SLU"));
    EXPECT_FALSE(contiene("Not Assigned"));
}

// A shear across the plane of bending is checked in its own direction under
// the American codes too. The beam bent by Mx = 5 t m under Ty = 1 t and
// Tx = 20 t: Tx is checked along x, d = 15 + 11 = 26 cm (the side bars 4 cm
// inside), bw = 50 cm, B = 500 x 260 = 130000 mm2 (ACI 318-08 chapter 11):
//   (11-3) Vc = 0.17 x 5.2410 x 130000 = 115826 N = 11807 kg;
//   Vs = 20000 / 0.75 - 11807 = 14860 kg; (11-15) Av/s = 14860 x 100 /
//   (4200 x 26) + 0.01 = 13.62 cm2/m; s = 2 x 100 x 0.503 / 13.62 = 7.38 cm,
// so the given 10 cm fails, where the 1 t in the plane of bending alone asked
// no shear reinforcement. The report gives both components.
TEST_F(StradaRelazioneAci, AShearAcrossThePlaneOfBendingIsCheckedInItsOwnDirection) {
    taglioX = 20000;
    calcola(108, 0, 5000, 1000, 0);
    ASSERT_EQ(ris.combTaglio, 1);
    EXPECT_NEAR(ris.vEd, 20000.0, 1e-6);
    EXPECT_NEAR(ris.dTaglio, 26.0, 1e-6);
    EXPECT_NEAR(ris.bw, 50.0, 1e-6);
    EXPECT_NEAR(ris.vResCls, 11807.0, 1.0);
    EXPECT_NEAR(ris.avS, 13.62, 0.005);
    EXPECT_NEAR(ris.passoStaffe, 7.38, 0.005);
    EXPECT_EQ(ris.esitoPassoStaffe, 0);
    EXPECT_TRUE(contiene("comb.: 1; Vu=20000.00 Kg; d=260.00 mm; bw=500.00 mm;")) << testo;
    EXPECT_TRUE(contiene("Taglio obliquo: due componenti")) << testo;
    EXPECT_TRUE(contiene("(direzione ortogonale): d=46.00 cm; bw=30.00 cm")) << testo;
    EXPECT_EQ(rossoDi("Passo inserito 10.00 > s min=7.38"), 255) << testo;
}

// LibreOffice, when installed, reads the American blocks and the summary.
TEST_F(StradaRelazioneAci, LibreOfficeReadsTheAmericanBlocks) {
    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    calcola(108, 0, 5000, 20000, 0);
    const std::string html = convertiConLibreOffice(l.cartellaLavoro + "Relaz.rtf", "html", t.percorso());
    ASSERT_FALSE(html.empty());
    const auto b = leggiByteFile(html);
    const std::string letta = spaziUniti(std::string(b.begin(), b.end()));
    for (const char* s : {"VERIFICA TAGLIO", "VERIFICA PASSO STAFFE", "VERIFICHE TUTTE POSITIVE",
                          "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU"})
        EXPECT_NE(letta.find(s), std::string::npos) << s;
}

// The same beam with a torsion of 1.5 t m: Tcr/4 = 0.083 phi sqrt(fc')
// Acp^2 / Pcp = 0.083 x 0.75 x 5.2410 x 150000^2 / 1600 = 4.588e6 N mm =
// 467.7e3 kg mm (ACI 318-08 11.5.1) is exceeded, the torsion is considered
// and its block carries the stored values.
TEST_F(StradaRelazioneAci, TorsionBlockCarriesTheStoredValues) {
    calcola(108, 0, 5000, 8000, 1500, 5);
    ASSERT_EQ(ris.combTorsione, 1);
    ASSERT_EQ(ris.torsioneConsiderata, 1);
    EXPECT_NEAR(ris.tCr4 * 10, 467.7e3, 0.1e3);
    EXPECT_TRUE(contiene("VERIFICA TORSIONE (fc'=280.00 Kg/cm\xB2")) << testo;
    EXPECT_TRUE(contiene("comb.: 1; Tu=1500000.00 Kg\x95mm;"));
    EXPECT_TRUE(contiene("Nu=0.00 Kg; Acp=150000.00 mm\xB2; Pcp=1600.00 mm; Ag=150000.00 mm\xB2"));
    EXPECT_TRUE(contiene("Tcr/4=0.083\x95\xD8\x95"));
    EXPECT_TRUE(contiene(formattaC("Acp\xB2/Pcp=%.2f Kg\x95mm;", ris.tCr4 * 10)));
    EXPECT_TRUE(contiene("Tu > Tcr/4  =>  Gli effetti della torsione vengono considerati"));
    EXPECT_TRUE(contiene(formattaC("Aoh=%.2f mm\xB2; ph=%.2f mm", ris.aOh * 100, ris.pH * 10)));
    ASSERT_EQ(ris.esitoTorsione, 1);
    EXPECT_TRUE(contiene(formattaC("(At/s)'=Tu/(2\x95\xD8\x95" "Aoh\x95" "0.85\x95" "fyt\x95" "cot(45\xB0))=%.3f mm\xB2/mm=%.2f",
                                   ris.asTorsione * 0.1, ris.asTorsione)));
    EXPECT_TRUE(contiene(formattaC("=%.2f mm\xB2=%.2f cm\xB2", ris.aL * 100, ris.aL)));
    EXPECT_TRUE(contiene("s<= ph/8="));
    EXPECT_FALSE(contiene("Torsione: verifica non eseguita")) << testo;
}

// The four codes of the family on the same road, the stirrups designed:
// CIRSOC 201 and NCh 430 write their constants as fractions, ACI 318 as
// decimals; the largest pitch is 40 cm for code 200 and 60 cm for the others.
// Vc = kV sqrt(fc') bw d with kV = 0.17 (ACI) or 1/6: 12534 or 12288 kg.
TEST_F(StradaRelazioneAci, EveryCodeWritesItsOwnForms) {
    struct Caso {
        int norma;
        const char* vc;
        const char* smax;
        double vcAtteso;
    };
    const Caso casi[] = {
        {105, "Vc= l\x95" "0.17\x95(fc')\xBD\x95" "bw\x95" "d=", "s<= 60.00 cm", 12534.0},
        {108, "Vc= l\x95" "0.17\x95(fc')\xBD\x95" "bw\x95" "d=", "s<= 60.00 cm", 12534.0},
        {200, "Vc= l\x95(fc')\xBD\x95" "bw\x95" "d/6=", "s<= 40.00 cm", 12288.0},
        {300, "Vc= l\x95(fc')\xBD\x95" "bw\x95" "d/6=", "s<= 60.00 cm", 12288.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.norma);
        progetto = 1;
        calcola(c.norma, 0, 5000, 20000, 0);
        EXPECT_NEAR(ris.vResCls, c.vcAtteso, 1.0);
        EXPECT_TRUE(contiene(formattaC("%s%.2f Kg.", c.vc, ris.vResCls))) << testo;
        EXPECT_TRUE(contiene(c.smax));
        EXPECT_TRUE(contiene(c.norma == 200 || c.norma == 300 ? "Vs  <  (2/3)\x95" : "Vs  <  0.66\x95"));
        EXPECT_FALSE(contiene("verifica non eseguita"));
        EXPECT_FALSE(contiene("Not Assigned"));
    }
}

// A column under ACI 318-08 with Pu = 60 t and Mx = 5 t m, no shear: the
// longitudinal steel within 1 % and 8 % of Ag (16.08 cm2 against 15 and 120),
// the largest axial load 0.80 phi [0.85 fc' (Ag - Ast) + Ast fy] =
// 0.80 x 0.65 x (0.85 x 280 x (1500 - 16.08) + 16.08 x 4200) = 218780 kg
// (ACI 318-08 (10-2)), and the ties of 10 mm (7.10.5.1) of 7.10.5.2:
// 16 x 1.6 = 25.6 cm, 48 x 1.0 = 48 cm, the least side 30 cm. The loads
// carry no shear: the shear check is said not performed, and the verdict is
// not "all satisfied".
TEST_F(StradaRelazioneAci, ColumnLimitsAndTies) {
    colonna = true;
    calcola(108, 60000, 5000, 0, 0, 20);
    EXPECT_NEAR(-ris.nRd, 218780.0, 5.0);
    EXPECT_TRUE(contiene("VERIFICA ARMATURA LONGITUDINALE: (Ast=16.08 cm\xB2;  Ag=1500.00 cm\xB2)")) << testo;
    EXPECT_TRUE(contiene("Ast > Ast,min=Ag\x95" "0.01=15.00 cm\xB2;    Ast < Ast,max=Ag\x95" "0.08=120.00 cm\xB2"));
    EXPECT_TRUE(contiene(formattaC("Pu=60000.00  <  \xD8\x95Pn,max=0.80\x95\xD8\x95[0.85\x95" "fc'\x95(Ag-Ast) + Ast\x95"
                                   "fy]=%.2f Kg   =>  VERIFICA POSITIVA",
                                   -ris.nRd)));
    EXPECT_TRUE(contiene("s<= 16\x95" "db=16\x95" "1.60=25.60 cm"));
    EXPECT_TRUE(contiene("s<= 48\x95" "dbs=48\x95" "1.00=48.00 cm"));
    EXPECT_TRUE(contiene("s<= Lmin=30.00 cm"));
    EXPECT_NEAR(ris.passoStaffe, 25.6, 1e-9);
    EXPECT_TRUE(contiene("Passo inserito 20.00 <= s min=25.60     VERIFICA POSITIVA"));
    EXPECT_FALSE(contiene("VERIFICA NEGATIVA")) << testo;
    EXPECT_TRUE(contiene("SLU Taglio: verifica non eseguita"));
    EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE"));
}

// A combination whose resistance was not found is recorded without a factor
// (-1e5, as the verification records it): the report written again from the
// stored results gives its row "N" and does not close the summary in green.
TEST_F(StradaRelazioneAci, SummaryWithAnUnsolvedCombinationIsNotAllVerified) {
    altre = {{0, 4000, 0, 0}};
    calcola(108, 0, 5000, 0, 0);
    const std::string verde = "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU";
    const std::string rosso = "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU";
    ASSERT_TRUE(contiene(verde)) << testo;
    ASSERT_TRUE(ris.leggiVettori(l.cartellaLavoro));
    ASSERT_EQ(ris.sicComb.size(), 2u);
    ris.sicComb[1] = -1e5;
    ASSERT_EQ(ris.scriviVettori(l.cartellaLavoro), 0);
    ASSERT_TRUE(registraRisultatiProva(l));  // the vectors as the run would have written them
    ASSERT_TRUE(l.outSez->outRelazione(0));
    leggi(l.cartellaLavoro + "Relaz.rtf");
    EXPECT_FALSE(contiene(verde)) << testo;
    EXPECT_TRUE(contiene(rosso)) << testo;
    // The unsolved row keeps the combination's moment (4000 kg m) and no factor.
    EXPECT_NE(testo.find("4000"), std::string::npos);
    EXPECT_TRUE(contiene("0.000")) << testo;
}

// The same beam with inch-pound bar sizes and stirrups given every 20 cm,
// beyond the 13.72 cm the shear asks for (hand values above): the report
// checks the given pitch and says it failed, never "adopted" at 13.72 cm.
TEST_F(StradaRelazioneAci, GivenPitchInBarSizesIsCheckedOnTheRoad) {
    struct Sistema {
        int prima = sistemaDiametri;
        ~Sistema() { sistemaDiametri = prima; }
    } ripristino;
    sistemaDiametri = 1;
    calcola(108, 0, 5000, 20000, 0, 20);
    EXPECT_NEAR(ris.passoStaffe, 13.72, 0.01);
    EXPECT_EQ(ris.esitoPassoStaffe, 0);
    EXPECT_TRUE(contiene("Passo inserito 20.00 > s min=13.72   *** VERIFICA NEGATIVA ***")) << testo;
    EXPECT_FALSE(contiene("Armatura staffe adottata")) << testo;
    EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE"));
}

// Under the American codes too the shear across the plane of bending meets
// the torsion (ACI 318-08 (11-18), the solid section): the beam bent by Mx =
// 5 t m under Tx = 20 t across the plane, Ty = 1 t in it, Tu = 4.55 t m =
// 44.64e6 N mm. The stirrups' centre line 24.4 x 44.4 cm: Aoh = 108336 mm2,
// ph = 1376 mm, tau_t = Tu ph / (1.7 Aoh2) = 3.078 MPa; the limit phi (Vc /
// (bw d) + 0.66 sqrt(fc')) = 0.75 x (0.17 + 0.66) x 5.241 = 3.2625 MPa for
// either component (Vc = 0.17 sqrt(fc') bw d).
//  - Ty alone: bw d = 300 x 460 mm, tau_v = 9810 / 138000 = 0.071 MPa, and
//    sqrt(0.071^2 + 3.078^2) = 3.079 < 3.2625: the section would hold;
//  - Tx along x: bw d = 500 x 260 mm; the web carries both components,
//    V* = 20000 + 1000 x 130000 / 138000 = 20942.0 kg, tau_v = 20942.0 x
//    9.81 / 130000 = 1.580 MPa (Tx alone 1.509), sqrt(1.580^2 + 3.078^2)
//    = 3.460 > 3.2625: it does not.
// The worse governs: the torsion fails and no stirrups are designed on it,
// where the component in the plane of bending alone, the one the torsion
// met, passed it.
TEST_F(StradaRelazioneAci, TheShearAcrossThePlaneMeetsTheTorsion) {
    taglioX = 20000;
    calcola(108, 0, 5000, 1000, 4550);
    ASSERT_EQ(ris.combTorsione, 1);
    ASSERT_EQ(ris.torsioneConsiderata, 1);
    const double aoh = ris.aOh * 100, ph = ris.pH * 10;  // mm2, mm
    const double tu = 4550.0 * 1000.0 * 9.81;             // N mm
    const double tauT = tu * ph / (1.7 * aoh * aoh);
    EXPECT_NEAR(tauT, 3.078, 0.001);
    const double limite = 0.75 * (0.17 * 5.2410 + 0.66 * 5.2410);
    EXPECT_NEAR(limite, 3.2625, 0.0005);
    // The component across the plane is the one stored with the torsion,
    // with the shear its web carries.
    EXPECT_NEAR(ris.vUTors, 20942.0, 0.05);
    EXPECT_NEAR(ris.bwTors, 50.0, 1e-9);
    EXPECT_NEAR(ris.dTors, 26.0, 1e-9);
    EXPECT_NEAR(ris.tensTors, std::hypot(20942.0 * 9.81 / 130000.0, tauT), 0.002);
    EXPECT_NEAR(ris.tensLimTors, limite, 0.002);
    EXPECT_EQ(ris.esitoTorsione, -3);
    EXPECT_EQ(ris.passoStaffe, 0.0);
}

// A beam 30 x 70 with 3 phi20 at the top and 3 at the bottom (centres 4 cm
// from the faces) and none along its sides, under ACI 318-08: Mu 15 t m, Vu
// 25 t, Tu 2 t m, stirrups of 8 mm, two legs, given every 25 cm. The
// longitudinal torsion bars of the sides are 62 cm apart and fail their
// spacing, named in the report; the stirrups are checked all the same. By hand (ACI 318-08 ch. 11):
//   sqrt(fc') = 5.2410 MPa, bw = 300 mm, d = 660 mm, B = 198000 mm2;
//   (11-3) Vc = 0.17 x 5.2410 x 198000 = 176412 N = 17983 kg;
//   Vs = 25000 / 0.75 - 17983 = 15350 kg < 0.33 sqrt(fc') bw d = 34908 kg;
//   (11-15) Av/s = 15350 x 100 / (4200 x 66) + 0.01 = 5.548 cm2/m;
//   stirrups hugging the bars: their centre line 2.6 cm in, 24.8 x 64.8 cm,
//   Aoh = 160704 mm2, ph = 1792 mm; fyt = 412.02 MPa;
//   (11-21) At/s = Tu / (phi 2 0.85 Aoh fyt) = 19.62e6 / (0.75 x 2 x 0.85 x
//   160704 x 412.02) = 0.2324 mm2/mm = 2.324 cm2/m a leg;
//   Av/s + 2 At/s = 5.548 + 4.648 = 10.196 cm2/m: s = 100 x 2 x 0.5027 /
//   10.196 = 9.86 cm, below d/2 = 33, ph/8 = 22.4, 30 and 60 cm.
// The 25 cm given fail the pitch check; the schedule keeps the stirrups given.
TEST_F(StradaRelazioneAci, StirrupsAreCheckedWhenTheTorsionBarsFail) {
    sezione = trave30x70SeiFerri20;
    calcola(108, 0, 15000, 25000, 2000, 25);
    EXPECT_EQ(ris.esitoArmTorsione, -5);  // the spacing of the torsion bars
    ASSERT_EQ(ris.esitoTorsione, 1);
    EXPECT_NEAR(ris.avS, 5.548, 0.001);
    EXPECT_NEAR(ris.asTorsione, 2.324, 0.001);
    EXPECT_NEAR(ris.pH, 179.2, 1e-6);
    const double a1s = std::numbers::pi * 0.64 / 4;
    EXPECT_NEAR(ris.passoStaffe, 100 * 2 * a1s / (ris.avS + 2 * ris.asTorsione), 1e-9);
    EXPECT_NEAR(ris.passoStaffe, 9.86, 0.005);
    EXPECT_NEAR(ris.asStaffe, 10.196, 0.002);
    EXPECT_DOUBLE_EQ(ris.passo12Diam, 60.0);
    EXPECT_EQ(ris.esitoPassoStaffe, 0);
    // Named: bars 6 (11; 31) and 3 (11; -31) of the right side, 62 cm apart,
    // the first such pair along the perimeter from the top left corner.
    EXPECT_TRUE(contiene("Distanza tra le barre eccessiva: barre n. 6 e n. 3 distanti 62.00 cm > 35.00 cm  *** "
                         "VERIFICA NEGATIVA ***"))
        << testo;
    EXPECT_TRUE(contiene("=max(1.020,0.237,0.255)=1.020 mm\xB2/mm=10.20 cm\xB2/m")) << testo;
    EXPECT_EQ(rossoDi("Passo inserito 25.00 > s min=9.86"), 255) << testo;
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
    const std::string distinta = testoRelazione(l.cartellaLavoro + "Distinta.rtf");
    EXPECT_NE(distinta.find("Staffe (x 1  ogni 25.0 cm)"), std::string::npos) << distinta;
}

// Web struts that fail stop the American verification too. The beam's first
// combination carries Vu = 60 t: Vs = 60000 / 0.75 - 12534 = 67466 kg above
// Vs,max = 0.66 sqrt(fc') bw d = 48660 kg (hand values above), SEZIONE NON
// ADATTA; the second combination (Mx = 4 t m) is never verified: its summary
// row shows its moment and no strength, factor or steel, the verdict "I",
// and the report says where the run stopped and closes red.
TEST_F(StradaRelazioneAci, CombinationsAfterFailedStrutsAreSaidNotVerified) {
    altre = {{0, 4000, 0, 0}};
    calcola(108, 0, 5000, 60000, 0);
    ASSERT_EQ(ris.esitoTaglio, -3);
    EXPECT_EQ(ris.combInterruzione(), 1);
    EXPECT_TRUE(contiene("Calcolo interrotto alla comb. n.ro 1: verifica a taglio, SEZIONE NON ADATTA"))
        << testo;
    EXPECT_TRUE(contiene("Comb. n.ro 2: verifiche SLU non eseguite"));
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
    EXPECT_TRUE(contiene("*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU"));
    const std::vector<std::string> celle = celleRtf(leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"));
    // The American summary: 13 cells a row after the heading and unit rows.
    const auto titolo = std::find(celle.begin(), celle.end(), "Myin");
    ASSERT_NE(titolo, celle.end());
    const auto riga2 = titolo - 6 + 26 + 13;
    ASSERT_LE(riga2 + 13, celle.end());
    const std::vector<std::string> seconda(riga2, riga2 + 13);
    EXPECT_EQ(seconda[0], "2");
    EXPECT_EQ(seconda[1], "0");
    EXPECT_EQ(std::fabs(std::stod(seconda[2])), 4000.0);
    for (std::size_t k = 4; k <= 10; ++k) EXPECT_EQ(seconda[k], "--") << k;
    EXPECT_EQ(seconda[11], "-");
    EXPECT_EQ(seconda[12], "I");
}

// A combination beyond the axial limits under ACI 318-08: Pu = 400 t exceeds
// 0.80 phi (0.85 fc' (Ag - Ast) + fy Ast) = 0.80 x 0.65 x (0.85 x 280 x
// 1 483.9 + 4 200 x 16.08) = 218 800 kg (ACI 318-08 (10-2)), so it gets no
// factor and no shear check, while the first combination's shear is
// checked. The report names its shear not performed, in the checks and under
// the summary, and never the first's.
TEST_F(StradaRelazioneAci, TheShearOfACombinationBeyondTheAxialLimitIsSaidNotPerformed) {
    altre = {{400000, 1000, 15000, 0}};
    calcola(kNormaACI318_08, 20000, 5000, 8000, 0);
    ASSERT_TRUE(ris.leggiVettori(l.cartellaLavoro));
    EXPECT_EQ(ris.tipoVerificaComb.at(1), 3);
    EXPECT_EQ(ris.combTaglio, 1);
    EXPECT_EQ(conta("SLU Taglio (comb. n.ro 2, sforzo normale oltre i limiti della sezione): verifica non eseguita"), 2)
        << testo;
    EXPECT_FALSE(contiene("comb. n.ro 1, sforzo normale oltre")) << testo;
    EXPECT_FALSE(contiene("SLU Taglio: verifica non eseguita")) << testo;
}

// An oblique shear under ACI 318-08 is carried by the faces it runs along,
// and the section limit is taken by both components together. 11.4.7.9
// bounds Vs = Vu / phi - Vc by 0.66 sqrt(fc') bw d, that is Vu / (bw d) <=
// phi (Vc / (bw d) + 0.66 sqrt(fc')) in the stresses of (11-18); the two
// components load the same web, so their stresses add: V* = Vu + V2 (bw d) /
// (bw2 d2) against this face's phi (Vc + 0.66 sqrt(fc') bw d), written
// V* / phi - Vc <= Vs,max. fc' = 280 kg/cm2, sqrt(fc') = 5.2410 MPa, phi =
// 0.75, lambda = 1, no axial force, simplified (11-3) Vc = 0.17 sqrt(fc') bw
// d, so Vc and Vs,max are both in proportion to bw d and the check is the
// same on either face: Vu / B + V2 / B2 <= 0.75 x 0.83 x 5.2410 = 3.2625 MPa.
//  - the 30 x 50 beam under a skew bending Mx = 5 t m, My = 2 t m: Ty runs
//    along the 30 cm web, d = 46 cm (the bottom bars 4 cm in), B = 138000
//    mm2, Vc = 0.17 x 5.2410 x 138000 N = 12533.5 kg, Vs,max = 0.66 x 5.2410
//    x 138000 N = 48659.5 kg; Tx along the 50 cm face, d = 15 + 11 = 26 cm,
//    B = 130000 mm2, Vc = 11806.9 kg, Vs,max = 45838.6 kg;
//    - Ty 20 t, Tx 10 t: V* = 20000 + 10000 x 138000 / 130000 = 30615.4 kg,
//      Vs* = 30615.4 / 0.75 - 12533.5 = 28287.0 < 48659.5: holds; the web
//      asks Av/s = (20000 / 0.75 - 12533.5) x 100 / (4200 x 46) + 0.01 =
//      7.325 cm2/m (11-15), s = 2 x 100 x 0.503 / 7.325 = 13.72 cm on its
//      two legs; the face asks shear reinforcement too (10000 > 0.5 phi Vc
//      = 4427.6 kg), so its legs keep within its d / 2 = 13 cm (11.4.5.1):
//      the pitch is 13 cm, not 13.72;
//    - Ty 30 t, Tx 20 t: each face alone holds (Vs = 27466.5 < 48659.5 and
//      14859.7 < 45838.6), but V* = 30000 + 20000 x 138000 / 130000 =
//      51230.8 kg, Vs* = 68307.7 - 12533.5 = 55774.2 > 48659.5: the section
//      is not adequate (2.1326 + 1.5092 = 3.6418 > 3.2625 MPa);
//  - the 40 x 40 column under Pu = 50 t and no moment, 15 t or 30 t on each
//    face (the shear on its diagonal): d = 20 + 16 = 36 cm (either way),
//    bw = 40 cm, B = 144000 mm2; (11-4) Vc = 0.17 (1 + Nu / (14 Ag)) sqrt(fc')
//    bw d with Nu / Ag = 50000 / 1600 kg/cm2 = 3.0656 MPa: 1.218973 x
//    13078.4 = 15942.3 kg, on either face; Vs,max = 50775.1 kg;
//    - 15 t: V* = 30000 kg, Vs* = 40000 - 15942.3 = 24057.7 < 50775.1:
//      holds; each face asks Av/s = 4057.7 x 100 / (4200 x 36) + 0.01 =
//      2.694 cm2/m, below the minimum 0.35 bw / fyt = 3.40 cm2/m (11.4.6.3);
//      the pitch is d / 2 = 18 cm, below the ties' 16 x 2.0 = 32 cm, 48 x
//      1.0 = 48 cm and 40 cm (7.10.5.2);
//    - 30 t: each face alone holds (Vs = 24057.7 < 50775.1), V* = 60000 kg,
//      Vs* = 80000 - 15942.3 = 64057.7 > 50775.1: not adequate.
// Verified (stirrups given every 10 cm) and with the stirrups designed: a
// section that fails is never given stirrups, and the report's joint line,
// risult.ris and the verdict are one fact.
TEST_F(StradaRelazioneAci, TheTwoFacesOfAnObliqueShearShareTheSectionLimit) {
    struct Caso {
        const char* nome;
        bool colonna;
        double n, mx, my, tx, ty;             // kg, kg*m, kg
        double d, bw, vc, vsMax;              // the face stored: cm, kg
        double d2, bw2;                       // the other face
        double vStella, vsStella, avS;        // kg, kg, cm2/m (0: not checked)
        double passo;                         // cm: the pitch the stirrups take
    };
    const Caso casi[] = {
        {"beam, holds", false, 0, 5000, 2000, 10000, 20000, 46, 30, 12533.5, 48659.5, 26, 50, 30615.4, 28287.0,
         7.325, 13.0},
        {"beam, fails jointly", false, 0, 5000, 2000, 20000, 30000, 46, 30, 12533.5, 48659.5, 26, 50, 51230.8,
         55774.2, 0, 0},
        {"column, holds", true, 50000, 0, 0, 15000, 15000, 36, 40, 15942.3, 50775.1, 36, 40, 30000.0, 24057.7,
         2.694, 18.0},
        {"column, fails jointly", true, 50000, 0, 0, 30000, 30000, 36, 40, 15942.3, 50775.1, 36, 40, 60000.0,
         64057.7, 0, 0},
    };
    for (const Caso& c : casi) {
        for (int p : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nome << (p ? ", stirrups designed" : ", verified"));
            colonna = c.colonna;
            sezione = nullptr;
            if (c.colonna) sezione = [](Quarvo2Base& w) { rettangoloSeiFerri20(w, 40, 40); };
            taglioX = c.tx;
            momentoY = c.my;
            progetto = p;
            calcola(kNormaACI318_08, c.n, c.mx, c.ty, 0);
            ASSERT_EQ(ris.combTaglio, 1);
            // The faces, each with its own depth and width (never a chord).
            EXPECT_NEAR(ris.dTaglio, c.d, 1e-6);
            EXPECT_NEAR(ris.bw, c.bw, 1e-6);
            EXPECT_NEAR(ris.dTaglioAltra, c.d2, 1e-6);
            EXPECT_NEAR(ris.bwTaglioAltra, c.bw2, 1e-6);
            EXPECT_NEAR(ris.vResCls, c.vc, 0.1);
            EXPECT_NEAR(ris.vSMax, c.vsMax, 0.1);
            EXPECT_NEAR(ris.taglioSulleBielle(), c.vStella, 0.1);
            const double vsStella = ris.taglioSulleBielle() / 0.75 - ris.vResCls;
            EXPECT_NEAR(vsStella, c.vsStella, 0.1);
            // The component stored holds the limit on its own.
            EXPECT_LT(ris.vEd / 0.75 - ris.vResCls, ris.vSMax);
            EXPECT_TRUE(contiene(formattaC("Bielle comuni alle due componenti: V*=Vu+V2\x95(bw\x95" "d)/(bw2\x95"
                                           "d2)= %.2f+%.2f\x95(%.2f\x95%.2f)/(%.2f\x95%.2f)= %.2f Kg",
                                           ris.vEd, ris.vTaglioAltra, c.bw * 10, c.d * 10, c.bw2 * 10, c.d2 * 10,
                                           ris.taglioSulleBielle())))
                << testo;
            const bool regge = c.avS > 0;
            const std::string riga =
                formattaC("Vs*=V*/\xD8-Vc=%.2f Kg  %s  0.66\x95(fc')\xBD\x95" "bw\x95" "d=%.2f Kg    =>  ", vsStella,
                          regge ? "<" : ">", ris.vSMax);
            EXPECT_TRUE(contiene(riga)) << testo;
            if (regge) {
                EXPECT_NE(ris.esitoTaglio, -3);
                EXPECT_TRUE(contiene(riga + " VERIFICA POSITIVA")) << testo;
                EXPECT_NEAR(ris.avS, c.avS, 0.001);
                EXPECT_NEAR(ris.passoStaffe, c.passo, 1e-9);
                EXPECT_TRUE(contiene(formattaC("s<= d/2= %.2f/2 = %.2f cm", 2 * c.passo, c.passo))) << testo;
                EXPECT_FALSE(contiene("SEZIONE NON ADATTA")) << testo;
            } else {
                EXPECT_EQ(ris.esitoTaglio, -3);
                EXPECT_EQ(rossoDi(riga), 255) << testo;
                EXPECT_TRUE(contiene(riga + "*****  SEZIONE NON ADATTA  *****")) << testo;
                    // No stirrups are designed, adopted or checked for a section that fails.
                EXPECT_EQ(ris.passoStaffe, 0.0);
                EXPECT_FALSE(contiene("PASSO STAFFE. (N.ro bracci")) << testo;
                EXPECT_FALSE(contiene("Area staffe per il taglio")) << testo;
                EXPECT_FALSE(contiene("VERIFICA POSITIVA    =>") && contiene("Vs*")) << testo;
                EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE")) << testo;
            }
        }
    }
}

// A design of the bars meets the same limit: the beam under the skew bending
// with Ty = 30 t and Tx = 20 t (hand values above: Vs* = 55774.2 kg >
// Vs,max = 48659.5 kg on the web with the bars given, each face alone within
// it). No bars mend a section limit: the design ends saying the section is
// unfit for the shear and asking to resize it, and that it was given up; it
// writes no results (no stirrups designed for it) and the job keeps its
// eight bars.
TEST_F(StradaRelazioneAci, ABarDesignStopsAtTheJointSectionLimit) {
    taglioX = 20000;
    momentoY = 2000;
    progetto = 1;
    progettoBarre = 1;
    conRisultati = false;
    calcola(kNormaACI318_08, 0, 5000, 30000, 0);
    EXPECT_TRUE(r.mostrata(20127));  // "La sezione è inadatta a sopportare taglio e/o torsione: ridimensionare."
    EXPECT_TRUE(r.mostrata(kChiaveProgettoAnnullato));
    EXPECT_NE(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(l.ferri->numFerri, 8);
}

// The torsion's cross-section limit meets both components of a split shear
// (ACI 318-08 (11-18), the solid section: the web's shear stress is Vu / (bw
// d) + V2 / (bw2 d2), as in the joint section limit of the shear). The beam
// bent by Mx = 5 t m under Ty = 17 t, Tx = 16 t and Tu = 3.7 t m = 36.30e6 N
// mm; the stirrups' centre line as above (Aoh = 108336 mm2, ph = 1376 mm):
// tau_t = Tu ph / (1.7 Aoh2) = 2.503 MPa; the limit phi (Vc / (bw d) + 0.66
// sqrt(fc')) = 3.2625 MPa for either face.
//  - each face alone: Ty / (bw d) = 166770 / 138000 = 1.2085 MPa,
//    sqrt(1.2085^2 + 2.503^2) = 2.780; Tx: 156960 / 130000 = 1.2074 MPa,
//    2.779: each would hold;
//  - the shear alone holds jointly: V* = 17000 + 16000 x 138000 / 130000 =
//    33984.6 kg, Vs* = 33984.6 / 0.75 - 12533.5 = 32779 < 48659.5 kg;
//  - the web's stress 1.2085 + 1.2074 = 2.4159 MPa with the torsion:
//    sqrt(2.4159^2 + 2.503^2) = 3.479 > 3.2625: the section is not adequate.
TEST_F(StradaRelazioneAci, TheTorsionMeetsBothFacesOfAnObliqueShear) {
    taglioX = 16000;
    calcola(kNormaACI318_08, 0, 5000, 17000, 3700);
    ASSERT_GT(ris.vTaglioAltra, 0.0);
    EXPECT_NE(ris.esitoTaglio, -3);
    EXPECT_TRUE(contiene(formattaC("Vs*=V*/\xD8-Vc=%.2f Kg  <  0.66", ris.taglioSulleBielle() / 0.75 - ris.vResCls)))
        << testo;
    ASSERT_EQ(ris.combTorsione, 1);
    ASSERT_EQ(ris.torsioneConsiderata, 1);
    const double aoh = ris.aOh * 100, ph = ris.pH * 10;  // mm2, mm
    const double tauT = 3700.0 * 1000.0 * 9.81 * ph / (1.7 * aoh * aoh);
    EXPECT_NEAR(tauT, 2.503, 0.001);
    const double web = 17000 * 9.81 / 138000 + 16000 * 9.81 / 130000;
    EXPECT_NEAR(web, 2.4159, 0.0001);
    // Either face stores it: V* / (bw d) is the web's stress on both.
    EXPECT_NEAR(ris.vUTors * 9.81 / (ris.bwTors * ris.dTors * 100), web, 1e-4);
    EXPECT_NEAR(ris.tensTors, std::hypot(web, tauT), 0.001);
    EXPECT_NEAR(ris.tensTors, 3.479, 0.001);
    EXPECT_NEAR(ris.tensLimTors, 3.2625, 0.0005);
    EXPECT_EQ(ris.esitoTorsione, -3);
    EXPECT_EQ(ris.passoStaffe, 0.0);
    EXPECT_TRUE(contiene(formattaC("(Vu=%.2f Kg;", ris.vUTors))) << testo;
    EXPECT_TRUE(contiene("Vu: taglio sulle bielle; per un taglio in due componenti V*=V+V2\x95(bw\x95" "d)/(bw2\x95"
                         "d2)"))
        << testo;
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
}
