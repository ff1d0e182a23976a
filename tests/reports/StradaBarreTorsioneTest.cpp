#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ImprontaRisultati.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/StradaSezione.h"
#include "tests/support/ImpostaUnita.h"

// The longitudinal torsion bars on the user's road: the part of the section
// that carries the torsion and the bars along its own perimeter, how far
// apart they stand, a bar at each corner, one verdict in the results file,
// the record beside it and the report.

namespace {

class StradaBarreTorsione : public StradaSezione {
  protected:
    // What the run decided beside the results: the arrangement of the bars.
    RisulSez2::DisposizioneBarreTorsione disposizione() {
        SceltaCalcolo scelta;
        RisulSez2 letti;
        EXPECT_TRUE(caricaRisultatiLavoro(l.lavoro, letti, &scelta));
        return scelta.barreTorsione;
    }
    bool negativo() const { return contiene("ALCUNE VERIFICHE SONO NEGATIVE"); }
    // The decree's torsion block (D.M. 1996, NTC 2005) closes with one
    // verdict that names the bars' failure; it said "TSdu < TRc     VERIFICA
    // POSITIVA" above their failure. Allowable stresses name it in the
    // longitudinal steel's verdict.
    template <typename Famiglia>
    void verdettoDecreto(const std::string& difetto, const Famiglia& c) {
        if (c.metodo == 0) {
            EXPECT_TRUE(contiene("sf amm.; barre longitudinali: " + difetto + " : *** VERIFICA NEGATIVA ***")) << testo;
            return;
        }
        if (c.codice != kNormaDM96 && c.codice != kNormaNTC2005) return;
        const std::string verdetto = "Verifica bielle cls: TSdu < TRc; barre longitudinali: " + difetto;
        EXPECT_TRUE(contiene(verdetto + "    =>  *** VERIFICA NEGATIVA ***")) << testo;
        EXPECT_EQ(rossoDi(verdetto), 255) << testo;
        EXPECT_FALSE(contiene("TSdu < TRc     VERIFICA POSITIVA")) << testo;
    }
};

const double kN = 1000.0 * kKgPerN;  // kN -> kg

// The code families that check the torsion bars: limit states on the
// decree's section (D.M. 1996, NTC 2005) and on the thin wall (NTC 2008,
// NTC 2018), and allowable stresses (D.M. 1996).
struct Famiglia {
    const char* nome;
    int codice, metodo;
};
const Famiglia kFamiglie[] = {{"D.M. 1996", kNormaDM96, 1},
                              {"NTC 2005", kNormaNTC2005, 1},
                              {"NTC 2008", kNormaNTC2008, 1},
                              {"NTC 2018", kNormaNTC2018, 1},
                              {"allowable stresses", kNormaDM96, 0}};

// The tee of the issue: web 30, height 60, flange 80 x 10 at the top, the
// outline about the web's axis from y = -30 to 30.
void teeAlaSottile(FormaSez& f) {
    formaTeeAla(f, 80, 10);
}

// The same outline drawn point by point as a free outline.
void teeGenerica(FormaSez& f) {
    formaTeeAla(f, 80, 10);
    f.tipoForma = TipoForma::Generica;
}

// The same tee upside down, as the inverted tee of the section editor:
// overhangs of 25 cm each side of the web, the flange 10 cm thick at the
// bottom.
void teeRovescia(FormaSez& f) {
    f.tipoForma = TipoForma::TRovescia;
    f.base = 30;
    f.altezza = 60;
    f.spessore = 10;
    f.baseSup = f.baseInf = 25;
    f.spessore2 = 0;
    generaSezComposta(f);
}

// An I: web 30, height 60, flanges 80 x 10 at the top and the bottom.
void sezioneI(FormaSez& f) {
    f.tipoForma = TipoForma::SezI;
    f.base = 30;
    f.altezza = 60;
    f.baseSup = f.baseInf = 80;
    f.spessore = f.spessore2 = 10;
    generaSezI(f);
}

// Ten bars of 12 mm in the web, 4 cm inside its faces (x = +-11; y = -26,
// -13, 0, 13, 26), and four of 20 mm in the top flange's overhangs (x = +-26,
// +-36; y = 26); for the I four more at the bottom (y = -26).
std::vector<Barra> barreAnima(bool ali, bool aliSotto) {
    std::vector<Barra> v;
    for (double x : {-11.0, 11.0})
        for (double y : {-26.0, -13.0, 0.0, 13.0, 26.0}) v.push_back({x, y, 12});
    for (double x : {-36.0, -26.0, 26.0, 36.0}) {
        if (ali) v.push_back({x, 26, 20});
        if (aliSotto) v.push_back({x, -26, 20});
    }
    return v;
}

// The web's bars and four of 20 mm in the flanges just beyond the web's
// faces (x = +-15.3, y = +-26), 0.3 cm into the flange, outside the web's
// stirrups.
std::vector<Barra> barreOltreLaFacciaAnima() {
    std::vector<Barra> v = barreAnima(false, false);
    for (double x : {-15.3, 15.3})
        for (double y : {-26.0, 26.0}) v.push_back({x, y, 20});
    return v;
}

}  // namespace

// A tee whose flange holds no wall gives its torsion to the web (NTC 2018
// 4.1.2.3.6, the split into rectangles; t = max(2 x 4, 1800 / 180) = 10 cm,
// Omega = 20 x 50 = 1000 cm2, um = 140 cm), and the longitudinal torsion
// steel is that of the web's own bars: TRld = 2 Omega (sum Al) fyd / (um
// cot theta). Mx 30 kN m, Ty 10 kN, Mt 35 kN m, stirrups of 10 mm at 10 cm;
// C25/30, B450C (fyd = 391.3 MPa). The shear keeps cot theta = 2.5, TRcd =
// 1000 x 10 x 14.11 x 2.5 / 7.25 = 48.7 kN m > 35.
//  - the least steel AL = TEd um cot / (2 Omega fyd) = 35e6 x 1400 x 2.5 /
//    (2 x 1e5 x 391.3) = 1565.6 mm2 = 15.65 cm2;
//  - the web's ten 12 mm bars: 11.31 cm2, TRld = 2 x 1e5 x 1131 x 391.3 /
//    (1400 x 2.5) = 25.3 kN m < 35: negative. The flange's four 20 mm bars
//    lie outside the web and do not count (counted, AL was 23.88 cm2 and
//    TRld 53.4 kN m, "VERIFICA POSITIVA").
// The same on an I with four 20 mm bars in each flange (AL 36.44 counted
// before) under Mt 40 kN m: 25.3 < 40; and on the tee drawn as a free
// outline, which takes the same web (Omega 1000 cm2, where its whole mean
// line with the 0.4 cm flange strip gave 1217) or as the editor's inverted
// tee with its four 20 mm bars in the bottom flange, under both NTC 2008 and
// NTC 2018. Bars of the flanges 0.3 cm beyond the web's faces are the
// flanges' too (counted, AL was 23.88 cm2: a band along the web's sides ran
// 0.5 cm past its faces).
TEST_F(StradaBarreTorsione, TheWebCarriesTheTorsionWithItsOwnBars) {
    const ImpostaUnita si{kUnitaSI};
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        std::vector<Barra> barre;
        double mt;  // kN m
        int codice;
    };
    const std::vector<Caso> casi{
        {"tee, NTC 2018", teeAlaSottile, barreAnima(true, false), 35, kNormaNTC2018},
        {"tee, NTC 2008", teeAlaSottile, barreAnima(true, false), 35, kNormaNTC2008},
        {"I", sezioneI, barreAnima(true, true), 40, kNormaNTC2018},
        {"I, flange bars beside the web", sezioneI, barreOltreLaFacciaAnima(), 40, kNormaNTC2018},
        {"tee as a free outline", teeGenerica, barreAnima(true, false), 35, kNormaNTC2018},
        {"inverted tee", teeRovescia, barreAnima(false, true), 35, kNormaNTC2018},
    };
    ritocco = [](Quarvo2Base& w) {
        w.datiArma->diamStaffe = 10;
        w.datiArma->passoStaffe = 10;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        norma = c.codice;
        preparaForma(c.forma, 1, c.barre, {{0, -30 * kN, 0, 0, 10 * kN, c.mt * kN}});
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 1000.0, 1e-9);
        EXPECT_NEAR(ris.perimTors, 140.0, 1e-9);
        ASSERT_NEAR(ris.cotTetaTors, 2.5, 1e-12);
        const Materiale& m = *l.materialeLavoro();
        const double tEd = c.mt * kN * 100;  // kg cm
        ASSERT_NEAR(ris.tSd, tEd, 1e-6 * tEd);
        EXPECT_NEAR(ris.alMin, tEd * 140 * 2.5 / (2 * 1000 * m.fyd), 1e-9);
        EXPECT_NEAR(ris.alMin * 35 / c.mt, 15.65, 0.005);
        EXPECT_NEAR(ris.alPerimetrale, 10 * area(12), 1e-9);
        const double tRld = 2 * 1000 * m.fyd * ris.alPerimetrale / (140 * 2.5);
        EXPECT_NEAR(tRld / kN / 100, 25.3, 0.05);
        EXPECT_EQ(ris.esitoArmTorsione, -4);
        EXPECT_TRUE(contiene("la torsione \xE8 affidata all'anima 30.00 x 60.00 cm e alle barre lungo il suo contorno"))
            << testo;
        EXPECT_TRUE(contiene("Area ferri longitudinali perimetrali adottata AL=11.31 cm\xB2")) << testo;
        const std::string riga = formattaC("Verifica: TEd > TRld;   %.2f > %.2f %scm    =>  *** VERIFICA NEGATIVA ***",
                                           forzaUtenteBase(tEd), forzaUtenteBase(tRld), umForzaBase);
        EXPECT_TRUE(contiene(riga)) << testo;
        EXPECT_EQ(rossoDi("Verifica: TEd > TRld;"), 255) << testo;
        EXPECT_TRUE(contiene("Area adottata insufficiente")) << testo;
        EXPECT_TRUE(negativo()) << testo;
    }
}

// The torsion bars ask a bar at each corner (EN 1992-1-1 9.2.3(4); the
// decree's and the norms' rule alike): a 25 x 30 beam with bars of 20 mm at
// three corners only, 4 cm inside the faces, under Mt = 3 kN m alone. Their
// area is enough (9.42 cm2; NTC 2018 asks AL = 3e6 x 780 x 2.5 / (2 x 37400
// x 391.3) = 2.0 cm2 on Omega = 17 x 22 cm2) and no two of them stand more
// than 35 cm apart (the two beside the empty corner: (17^2 + 22^2)^0.5 =
// 27.80 cm), but the corner (12.5; -15) holds none. The line "E' necessaria
// almeno una barra per vertice" was printed and stored nowhere: the closing
// banner said "LE VERIFICHE ESEGUITE SONO POSITIVE". Now the outcome is
// stored (-6), the record beside the results names the corner, the report
// says it in red and closes negative, under every code family (D.M. 1996 and
// NTC 2005 on the decree's section, NTC 2008 and 2018 thin-walled) and under
// allowable stresses; the torsion block of the NTC codes says it in its own
// verdict.
TEST_F(StradaBarreTorsione, ACornerWithoutABarFailsTheTorsionBars) {
    const ImpostaUnita si{kUnitaSI};
    const std::vector<Barra> barre{{-8.5, -11, 20}, {-8.5, 11, 20}, {8.5, 11, 20}};
    for (const Famiglia& c : kFamiglie) {
        SCOPED_TRACE(c.nome);
        norma = c.codice;
        metodoCalcolo = c.metodo;
        prepara(25, 30, 1, barre, {{0, 0, 0, 0, 0, 3 * kN}});
        r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_GT(ris.alPerimetrale, ris.alMin);
        EXPECT_EQ(ris.esitoArmTorsione, -6);
        const RisulSez2::DisposizioneBarreTorsione d = disposizione();
        EXPECT_EQ(d.verticiSenzaBarra, 1);
        EXPECT_DOUBLE_EQ(d.xVertice, 12.5);
        EXPECT_DOUBLE_EQ(d.yVertice, -15);
        EXPECT_FALSE(d.distanzaEccessiva());
        EXPECT_NEAR(d.distanza, std::hypot(17.0, 22.0), 1e-9);
        const std::string riga = "E' necessaria almeno una barra per vertice: nessuna barra al vertice (12.50; -15.00) cm";
        // Limit states write the line in red; allowable stresses, its mark.
        EXPECT_TRUE(contiene(c.metodo == 1 ? riga : riga + " *** VERIFICA NEGATIVA ***")) << testo;
        if (c.metodo == 1) { EXPECT_EQ(rossoDi(riga), 255) << testo; }
        if (c.codice == kNormaNTC2008 || c.codice == kNormaNTC2018) {
            const std::string verdetto =
                "Verifica: TEd < min(TRcd, TRsd, TRld); barre longitudinali: 1 vertice senza barra    =>  *** "
                "VERIFICA NEGATIVA ***";
            EXPECT_TRUE(contiene(verdetto)) << testo;
            EXPECT_EQ(rossoDi("Verifica: TEd < min(TRcd, TRsd, TRld); barre"), 255) << testo;
            EXPECT_FALSE(contiene("TRld)     VERIFICA POSITIVA")) << testo;
        }
        verdettoDecreto("1 vertice senza barra", c);
        EXPECT_FALSE(contiene("LE VERIFICHE ESEGUITE SONO POSITIVE")) << testo;
        EXPECT_TRUE(c.metodo == 1 ? negativo() : contiene("LE VERIFICHE NON SONO TUTTE POSITIVE")) << testo;
    }
}

// A round section has no corners: its bars are checked for how they stand
// along the perimeter (a circle of radius 25 cm, bars of 20 mm on a circle
// of radius 21 cm; Mt = 25 kN m alone, NTC 2018, above the 20 % of TRcd =
// 65.9 kN m below which it would be neglected). Every circle with torsion
// was told "E' necessaria almeno una barra per vertice" (its 35 sides
// counted as corners).
//  - eight bars, 2 x 21 x sin(22.5) = 16.07 cm apart: the bars pass;
//  - three bars, 2 x 21 x sin(60) = 36.37 cm apart > 35: the distance fails,
//    named with its bars;
// and a ring of the same radius (10 cm wall) with the eight bars passes too.
TEST_F(StradaBarreTorsione, ARoundSectionsBarsAreCheckedAlongItsPerimeter) {
    const ImpostaUnita si{kUnitaSI};
    const auto suCerchio = [](int n) {
        std::vector<Barra> v;
        for (int i = 0; i < n; ++i) {
            const double a = std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
            v.push_back({21 * std::cos(a), 21 * std::sin(a), 20});
        }
        return v;
    };
    const auto cerchio = [](FormaSez& f) {
        f.tipoForma = TipoForma::Circolare;
        f.base = 25;
        generaCerchio(f);
    };
    const auto corona = [](FormaSez& f) {
        f.tipoForma = TipoForma::CircolareCava;
        f.base = 25;
        f.spessore = 10;
        generaCorona(f);
    };
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        int barre;
        double distanza;
    };
    for (const Caso& c : {Caso{"eight bars", cerchio, 8, 42 * std::sin(std::numbers::pi / 8)},
                          Caso{"three bars", cerchio, 3, 42 * std::sin(std::numbers::pi / 3)},
                          Caso{"ring, eight bars", corona, 8, 42 * std::sin(std::numbers::pi / 8)}}) {
        SCOPED_TRACE(c.nome);
        preparaForma(c.forma, 1, suCerchio(c.barre), {{0, 0, 0, 0, 0, 25 * kN}});
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_FALSE(contiene("barra per vertice")) << testo;
        const RisulSez2::DisposizioneBarreTorsione d = disposizione();
        EXPECT_EQ(d.verticiSenzaBarra, 0);
        EXPECT_NEAR(d.distanza, c.distanza, 1e-6);
        const bool eccessiva = c.distanza > 35;
        EXPECT_EQ(d.distanzaEccessiva(), eccessiva);
        if (eccessiva) {
            EXPECT_EQ(ris.esitoArmTorsione, -5);
            const std::string riga =
                formattaC("Distanza tra le barre eccessiva: barre n. %d e n. %d distanti 36.37 cm > 35.00 cm  *** "
                          "VERIFICA NEGATIVA ***",
                          d.barra1, d.barra2);
            EXPECT_TRUE(contiene(riga)) << testo;
            EXPECT_NE(d.barra1, d.barra2);
        } else {
            EXPECT_GE(ris.esitoArmTorsione, -1);
            EXPECT_FALSE(contiene("Distanza tra le barre")) << testo;
        }
    }
}

// Bars farther apart along the perimeter than the 35 cm the code allows: a
// 30 x 70 beam with three bars of 20 mm at the top and three at the bottom,
// 4 cm inside the faces, none along its sides, under Mt = 15 kN m alone.
// Their area is enough (18.85 cm2; NTC 2018: Omega = 19.5 x 59.5 = 1160.25
// cm2, um = 158 cm, AL = 15e6 x 1580 x 2.5 / (2 x 116025 x 391.3) = 6.52
// cm2), but bars 5 and 6 (x = 11; y = 31 and -31) stand 62 cm apart along
// the right side (and bars 1 and 2 along the left one). The report said
// only "Distanza tra le barre eccessiva" after a torsion block that said
// "VERIFICA POSITIVA", while the results window showed the torsion negative.
// Now the line names the bars, their distance and the limit, and the
// torsion block of the NTC codes gives that verdict too; the decree's
// section and the allowable stresses name them as well.
TEST_F(StradaBarreTorsione, BarsTooFarApartAreNamedWithTheirDistance) {
    const ImpostaUnita si{kUnitaSI};
    for (const Famiglia& c : kFamiglie) {
        SCOPED_TRACE(c.nome);
        norma = c.codice;
        metodoCalcolo = c.metodo;
        prepara(30, 70, 1, treSopraTreSotto(30, 70, 20), {{0, 0, 0, 0, 0, 15 * kN}});
        r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_GT(ris.alPerimetrale, ris.alMin);
        EXPECT_EQ(ris.esitoArmTorsione, -5);
        const RisulSez2::DisposizioneBarreTorsione d = disposizione();
        EXPECT_EQ(d.barra1, 5);
        EXPECT_EQ(d.barra2, 6);
        EXPECT_DOUBLE_EQ(d.distanza, 62.0);
        EXPECT_DOUBLE_EQ(d.limite, 35.0);
        EXPECT_EQ(d.verticiSenzaBarra, 0);
        const std::string riga = "Distanza tra le barre eccessiva: barre n. 5 e n. 6 distanti 62.00 cm > 35.00 cm";
        EXPECT_TRUE(contiene(c.metodo == 1 ? riga + "  *** VERIFICA NEGATIVA ***" : riga + " *** VERIFICA NEGATIVA ***"))
            << testo;
        if (c.metodo == 1) { EXPECT_EQ(rossoDi(riga), 255) << testo; }
        if (c.codice == kNormaNTC2008 || c.codice == kNormaNTC2018) {
            EXPECT_TRUE(contiene("Verifica: TEd < min(TRcd, TRsd, TRld); barre longitudinali: distanza tra le barre "
                                 "62.00 cm > 35.00 cm    =>  *** VERIFICA NEGATIVA ***"))
                << testo;
            EXPECT_FALSE(contiene("TRld)     VERIFICA POSITIVA")) << testo;
        }
        verdettoDecreto("distanza tra le barre 62.00 cm > 35.00 cm", c);
        EXPECT_FALSE(contiene("LE VERIFICHE ESEGUITE SONO POSITIVE")) << testo;
    }
}

// Allowable stresses: the same 30 x 70 beam (bars 5 and 6 62 cm apart along
// its right side) under Ty = 285 kN with Mt = 15 kN m (D.M. 9/1/1996, Rck
// 30: tau_c1 = 1.81 MPa). The torsion alone holds (tau = 0.94 MPa), but
// with the shear's 1.57 MPa it gives 2.51 > 1.1 tau_c1 = 1.99 MPa, and the
// report stops at their interaction, before the bars' own lines: the results window listed "Tor:
// dist. barre > 35 cm" failed while the report's torsion block closed
// "VERIFICA POSITIVA" and said the bars nowhere. The longitudinal steel's
// verdict in the torsion block now names them.
TEST_F(StradaBarreTorsione, AllowableStressesNameTheBarsBeforeAFailedInteraction) {
    const ImpostaUnita si{kUnitaSI};
    norma = kNormaDM96;
    metodoCalcolo = 0;
    prepara(30, 70, 1, treSopraTreSotto(30, 70, 20), {{0, 0, 0, 0, 285 * kN, 15 * kN}});
    r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
    calcola(0, 0);
    ASSERT_EQ(ris.combTorsione, 1);
    EXPECT_EQ(ris.esitoArmTorsione, -5);
    EXPECT_LT(ris.esitoTaglioTorsione, -1) << testo;
    EXPECT_FALSE(contiene("Distanza tra le barre eccessiva: barre n. 5")) << testo;  // the report stopped before
    EXPECT_TRUE(contiene("sf amm.; barre longitudinali: distanza tra le barre 62.00 cm > 35.00 cm : *** VERIFICA "
                         "NEGATIVA ***"))
        << testo;
    EXPECT_FALSE(contiene("sf amm. :  VERIFICA POSITIVA")) << testo;
}

// The decree's section (D.M. 1996 4.2.2.4; NTC 2005 alike) with bars short
// of the torsion's area: a 30 x 50 beam, six bars of 8 mm with their axes 4
// cm inside the faces (x = +-11; y = -21, 0, 21), stirrups of 8 mm at 10
// cm, Mt = 2 t m = 19.62 kN m alone. Be = 22 x 42 = 924 cm2, ue = 2 (22 +
// 42) = 128 cm, hs = 22/6 = 3.67 cm: TRc = 0.5 fcd Be hs = 26.4 kN m (fcd
// 15.56 MPa) holds; the stirrups give TRsd = 2 Be (As/s) fyd = 2 x 924 x
// 5.03 x 391.3 / 1e4 = 36.4 kN m; the least longitudinal steel Al = T ue /
// (2 Be fyd) = 19.62e6 x 1280 / (2 x 92400 x 391.3) = 347 mm2 = 3.47 cm2
// against 6 x 0.503 = 3.02 cm2. The block said "VERIFICA POSITIVA" above
// "Area adottata insufficiente"; now its one verdict gives both areas.
TEST_F(StradaBarreTorsione, TheDecreesBlockClosesNegativeOnBarsShortOfArea) {
    const ImpostaUnita si{kUnitaSI};
    std::vector<Barra> barre;
    for (double x : {-11.0, 11.0})
        for (double y : {-21.0, 0.0, 21.0}) barre.push_back({x, y, 8});
    ritocco = [](Quarvo2Base& w) {
        w.datiArma->diamStaffe = 8;
        w.datiArma->passoStaffe = 10;
    };
    for (const int codice : {kNormaDM96, kNormaNTC2005}) {
        SCOPED_TRACE(codice);
        norma = codice;
        prepara(30, 50, 1, barre, {{0, 0, 0, 0, 0, 2000}});
        r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 924.0, 1e-9);
        EXPECT_NEAR(ris.perimTors, 128.0, 1e-9);
        const Materiale& m = *l.materialeLavoro();
        EXPECT_NEAR(ris.alMin, 200000.0 * 128 / (2 * 924 * m.fyd), 1e-9);
        EXPECT_NEAR(ris.alMin, 3.47, 0.005);
        EXPECT_NEAR(ris.alPerimetrale, 6 * area(8), 1e-9);
        EXPECT_EQ(ris.esitoArmTorsione, -4);
        EXPECT_GE(ris.esitoTorsione, -2);  // struts and stirrups hold
        const std::string verdetto = "Verifica bielle cls: TSdu < TRc; barre longitudinali: area 3.02 cm\xB2 < 3.47 cm\xB2";
        EXPECT_TRUE(contiene(verdetto + "    =>  *** VERIFICA NEGATIVA ***")) << testo;
        EXPECT_EQ(rossoDi(verdetto), 255) << testo;
        EXPECT_FALSE(contiene("TSdu < TRc     VERIFICA POSITIVA")) << testo;
        EXPECT_TRUE(negativo()) << testo;
    }
}

// The design of the bars lays the torsion steel where the torsion check
// counts it. NTC 2018: the tee of the issue (flange 80 x 10: the web alone
// carries the torsion; also drawn as a free outline) under Mx = 30 kN m,
// Ty = 10 kN, Mt = 35 kN m, which asks AL = 15.65 cm2 along the web's
// perimeter (Omega = 1000 cm2, um = 140 cm); the 30 x 70 beam under Mx = 60 kN m and Mt = 15 kN m. The designed
// bars are then verified as the job keeps them: the area along the wall the
// check takes reaches AL, no two bars stand more than 35 cm apart along it,
// every corner of it holds a bar. The 30 x 70 beam's design under the
// D.M. 1996 too, in limit states and in allowable stresses; and a circular
// column (radius 25 cm, N = 500 kN, Mx = 50 kN m, Mt = 25 kN m), whose
// designed bars round the circle are no corners to miss.
TEST_F(StradaBarreTorsione, TheDesignLaysTheTorsionBarsWhereTheyCount) {
    const ImpostaUnita si{kUnitaSI};
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        Combinazione azioni;
        int codice, metodo, elemento;
    };
    const auto trave = [](FormaSez& f) {
        f.base = 30;
        f.altezza = 70;
        generaRettangolo(f);
    };
    const auto cerchio = [](FormaSez& f) {
        f.tipoForma = TipoForma::Circolare;
        f.base = 25;
        generaCerchio(f);
    };
    const Combinazione flessione{0, -60 * kN, 0, 0, 0, 15 * kN};
    const Combinazione teeAzioni{0, -30 * kN, 0, 0, 10 * kN, 35 * kN};
    for (const Caso& c : {Caso{"tee, web", teeAlaSottile, teeAzioni, kNormaNTC2018, 1, 1},
                          Caso{"tee drawn as a free outline, web", teeGenerica, teeAzioni, kNormaNTC2018, 1, 1},
                          Caso{"30 x 70", trave, flessione, kNormaNTC2018, 1, 1},
                          Caso{"30 x 70, D.M. 1996", trave, flessione, kNormaDM96, 1, 1},
                          Caso{"circular column", cerchio, {500 * kN, 50 * kN, 0, 0, 0, 25 * kN}, kNormaNTC2018, 1, 0},
                          Caso{"30 x 70, allowable stresses", trave, flessione, kNormaDM96, 0, 1}}) {
        SCOPED_TRACE(c.nome);
        norma = c.codice;
        metodoCalcolo = c.metodo;
        // Bars to be replaced, inside the outline.
        const std::vector<Barra> barre = c.elemento == 0 ? std::vector<Barra>{{0, 15, 12}, {15, 0, 12}, {0, -15, 12}}
                                                         : treSopraTreSotto(30, 60, 12);
        preparaForma(c.forma, c.elemento, barre, {c.azioni});
        r.risposte = {Id::Yes, Id::Yes};  // gammaC of the decree kept; the bars replaced
        r.rispostaPredefinita = Id::Yes;
        calcola(1, 0);
        r.rispostaPredefinita = Id::No;
        ASSERT_EQ(ris.combTorsione, 1);
        // The job as the design left it, verified.
        if (c.codice == kNormaDM96) r.risposte = {Id::Yes};
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_GE(ris.alPerimetrale, ris.alMin);
        EXPECT_GE(ris.esitoArmTorsione, -1);
        const RisulSez2::DisposizioneBarreTorsione d = disposizione();
        EXPECT_FALSE(d.distanzaEccessiva()) << d.distanza;
        EXPECT_EQ(d.verticiSenzaBarra, 0) << d.xVertice << "; " << d.yVertice;
        EXPECT_FALSE(contiene("Distanza tra le barre")) << testo;
        EXPECT_FALSE(contiene("barra per vertice")) << testo;
    }
}
