#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/drawings/CalcoloDalFile.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

// Given stirrups of a beam in torsion whose longitudinal bars fail their
// spacing check: the job saved, opened through the job reader, verified by
// the calculation command, then risult.ris, Relaz.rtf, Distinta.rtf and the
// "<job>.dxf" the run wrote, read back.

namespace {

struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};


// The tee (web 30, height 60, flange 100 x 15), NTC 2018, C25/30 and B450C,
// Ty = 180 kN and Mt = 25 kN m, stirrups of 8 mm, two legs, at 25 cm: 4.02
// cm2/m. Five bars along the 100 cm flange, 23 cm apart: the spacing check of
// the torsion bars fails. The stirrups are checked all the same:
//   shear  Asw/s = 180 / (0.9 x 56 x 39.13 x 2.5) = 3.65 cm2/m (d = 56 cm),
//   torsion At/s = 25 x 100 / (2 x 1504.3 x 39.13 x 2.5) = 0.849 cm2/m a leg,
//   together 3.65 + 2 x 0.849 = 5.35 cm2/m > 4.02: s min = 100.5 / 5.35 =
//   18.8 cm < 25, the pitch check fails (NTC 2018 4.1.2.3.6).
// TRsd of the stirrups given: 2 x 1504.3 x (100 x 0.503 / 25 = 2.011 cm2/m)
// x 39.13 x 2.5 = 59.2 kN m, not the TEd that the required steel gives.
// The schedule lists the stirrups the drawing draws, "St. %%c8/25 cm".
TEST(StradaStaffeTorsione, GivenStirrupsAreCheckedAndScheduledWhenTheBarSpacingFails) {
    const ImpostaUnita si{kUnitaSI};
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window afterwards
    const Ripristina<int> metodo(metodoCalcolo, 1);  // put back also when the test stops early
    FinestraCalcolo w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->tipoAnalisi = 0;
    w.datiOpzioni->elemCostr = 1;
    formaTee(*w.formaSez);
    const struct {
        double x, y, d;
    } barre[] = {{-11, -26, 20}, {0, -26, 20}, {11, -26, 20}, {-46, 26, 16},
                 {-23, 26, 16},  {0, 26, 16},  {23, 26, 16},  {46, 26, 16}};
    w.ferri->numFerri = 8;
    for (std::size_t i = 0; i < 8; ++i) {
        w.ferri->posizioni[i] = {barre[i].x, barre[i].y};
        w.ferri->aree[i] = std::numbers::pi * barre[i].d * barre[i].d / 400.0;
    }
    ASSERT_DOUBLE_EQ(w.datiArma->diamStaffe, 8);
    ASSERT_DOUBLE_EQ(w.datiArma->passoStaffe, 25);
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = s.mx[0] = s.my[0] = s.tx[0] = 0;
    s.ty[0] = 180 * kg;
    s.mt[0] = 25 * kg;
    FinestraCalcolo l;
    ASSERT_NO_FATAL_FAILURE(calcolaDalFile(w, l, 0));

    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(ris.esitoArmTorsione, -5);  // the spacing of the torsion bars
    ASSERT_GT(ris.passoStaffe, 0.0);      // the stirrups were checked
    const double a1 = std::numbers::pi * 0.64 / 4;
    const double richiesta = 2 * 100 * a1 / ris.passoStaffe;  // cm2/m, all legs
    EXPECT_NEAR(richiesta, 3.65 + 2 * 0.849, 0.02);
    EXPECT_NEAR(ris.passoStaffe, 18.8, 0.1);
    EXPECT_EQ(ris.esitoPassoStaffe, 0);

    RelazioneLetta rel;
    rel.leggi(l.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(rel.rossoDi("Passo inserito 25.00 >"), 255) << rel.testo;
    EXPECT_TRUE(rel.contiene("Staffe inserite 1")) << rel.testo;
    EXPECT_TRUE(rel.contiene("ogni 25.00 cm, un braccio: (As/s)=2.01 cm")) << rel.testo;
    const double tRsd = ris.areaTors * 2 * l.materialeLavoro()->fyds * ris.cotTetaTors * (100 * a1 / 25) * 0.01;
    EXPECT_NEAR(tRsd / kg / 100, 59.2, 0.1);  // kg cm -> kN m
    EXPECT_NE(rel.testo.find(formattaC("=%.2f %scm", forzaUtenteBase(tRsd), umForzaBase), rel.testo.find("TRsd=")),
              std::string::npos)
        << rel.testo;

    // The drawing and its DXF draw the given stirrups; the schedule lists them.
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    bool disegnate = false;
    for (const auto& d : x.testi) disegnate = disegnate || d.text.rfind("St. %%c8/25 cm", 0) == 0;
    EXPECT_TRUE(disegnate);
    const std::string distinta = testoRelazione(l.cartellaLavoro + "Distinta.rtf");
    EXPECT_NE(distinta.find("ogni 25.0 cm"), std::string::npos) << distinta;
}

// Allowable stresses, D.M. 1996: a beam 30 x 70 (Rck 30, B450C: tau_c0 =
// 0.596 MPa, sigma of the stirrups 255 MPa) with 3 phi20 at the top and 3 at
// the bottom, centres 4 cm from the faces, and none along its sides: the
// torsion bars of the sides are 62 cm apart, over 35 cm, and that check
// fails. Mx 60 kN m, Ty 60 kN, Mt 8 kN m. The stirrups are designed all the
// same (8 mm, two legs):
//   torsion, one leg: Omega = 22 x 62 = 1364 cm2 (the polygon through the
//   bars), Ast'' = 100 Mt / (2 Omega sigma) = 100 x 800000 / (2 x 1364 x
//   25500) = 1.150 cm2/m; the shear's Ast' = flow / sigma; together Ast =
//   Ast' + 2 Ast'' = 3.88 + 2.30 = 6.18 cm2/m, p = 100 x 2 x 0.5027 / 6.18 =
//   16.26 cm, below 0.15 b (22.3 cm), 20 cm and u / 8 = 168 / 8 = 21 cm.
// Drawn, scheduled and reported at 16.2 cm (tenths, rounded down).
TEST(StradaStaffeTorsione, AllowableStressStirrupsAreDesignedWhenTheBarSpacingFails) {
    const ImpostaUnita si{kUnitaSI};
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const Ripristina<int> metodo(metodoCalcolo, 0);
    FinestraCalcolo w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = kNormaDM96;
    w.datiOpzioni->elemCostr = 1;
    trave30x70SeiFerri20(w);
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = s.my[0] = s.tx[0] = 0;
    s.mx[0] = -60 * kg;
    s.ty[0] = 60 * kg;
    s.mt[0] = 8 * kg;
    FinestraCalcolo l;
    r.risposte = {Id::Yes};  // go on with the material's gammaC under code 0
    ASSERT_NO_FATAL_FAILURE(calcolaDalFile(w, l, 0));

    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    const Materiale& m = *l.materialeLavoro();
    ASSERT_NEAR(m.tensAmmStaffe, 255 * kKgPerN * 100, 0.5);  // 255 MPa in kg/cm2
    EXPECT_EQ(ris.esitoArmTorsione, -5);                    // the spacing of the torsion bars
    EXPECT_NEAR(ris.areaTors, 1364.0, 1e-6);
    const double astTors = 100 * 8 * kg * 100 / (2 * 1364.0 * m.tensAmmStaffe);
    EXPECT_NEAR(astTors, 1.150, 5e-4);
    EXPECT_NEAR(ris.asTorsione, astTors, 1e-6);
    const double ast = ris.forzaStaffeMax / m.tensAmmStaffe + 2 * astTors;
    EXPECT_NEAR(ast, 6.18, 0.005);
    const double a1 = std::numbers::pi * 0.64 / 4;
    EXPECT_NEAR(ris.passoStaffe, 100 * 2 * a1 / ast, 1e-6);
    EXPECT_NEAR(ris.passoStaffe, 16.26, 0.01);

    const std::string rel = testoRelazione(l.cartellaLavoro + "Relaz.rtf");
    // Bars 6 (11; 31) and 3 (11; -31), 62 cm apart along the right side.
    EXPECT_NE(rel.find("Distanza tra le barre eccessiva: barre n. 6 e n. 3 distanti 62.00 cm > 35.00 cm *** VERIFICA "
                       "NEGATIVA ***"),
              std::string::npos)
        << rel;
    EXPECT_NE(rel.find("Tot.:     Ast  =Ast' + 2\x95" "Ast''=3.88 + 2\x95" "1.15=6.18 cm\xB2/m"), std::string::npos) << rel;
    EXPECT_NE(rel.find("1 \xD8 8 a 2 bracci ogni 16.2 cm"), std::string::npos) << rel;
    EXPECT_NE(rel.find("LE VERIFICHE NON SONO TUTTE POSITIVE"), std::string::npos) << rel;
    LetturaDxf x;
    ASSERT_TRUE(x.leggi(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
    bool disegnate = false;
    for (const auto& d : x.testi) disegnate = disegnate || d.text.rfind("St. %%c8/16.2 cm", 0) == 0;
    EXPECT_TRUE(disegnate);
    const std::string distinta = testoRelazione(l.cartellaLavoro + "Distinta.rtf");
    EXPECT_NE(distinta.find("Staffe (x 1  ogni 16.2 cm)"), std::string::npos) << distinta;
}

}  // namespace
