#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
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
#include "tests/reports/StradaSezione.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/BarreUguali.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// Stirrups on the user's road: the job saved and opened through the job
// reader, the calculation command (a verification or the design of the
// bars), the results file, the report "Relaz.rtf" and the job as the run left
// it. What the report derives is checked against the numbers the run stored
// and against hand values.

namespace {

// The fixture of the road tests of a section's shear and torsion.
class StradaStaffe : public StradaSezione {
  protected:
    // The design of the bars of the job in l, which asks to resize the
    // section: it says it was given up, and writes no results of its own
    // (those of a run before, if any, stay as they were).
    void progettaSenzaRisultati() {
        l.metodoSL = 1;
        l.progettoBarre = 1;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
        r.boxes.clear();
        const auto prima = leggiByteFile(l.cartellaLavoro + "risult.ris");
        ASSERT_EQ(eseguiCalcolo(l), 1);
        EXPECT_TRUE(r.mostrata(kChiaveProgettoAnnullato));
        EXPECT_EQ(leggiByteFile(l.cartellaLavoro + "risult.ris"), prima);
    }
    // The designed job in l carries the adopted pitch (in tenths, rounded
    // down); saved and opened again it is there, and l is the job opened again.
    void salvaERiapriPasso(double tenuto) {
        EXPECT_DOUBLE_EQ(l.datiArma->passoStaffe, tenuto);
        l.segnaModificato();
        ASSERT_TRUE(l.salvaLavoro());
        Quarvo2Base dopo;
        ASSERT_EQ(riapriLavoro(l, dopo), 1);
        EXPECT_DOUBLE_EQ(dopo.datiArma->passoStaffe, tenuto);
        ASSERT_EQ(riapriLavoro(dopo, l), 1);
    }
};

// The job's bars are the bars given.
::testing::AssertionResult stesseBarreDate(const Ferri& f, const std::vector<Barra>& barre) {
    std::vector<PuntoSez> centri;
    std::vector<double> aree;
    for (const Barra& b : barre) centri.push_back({b.x, b.y}), aree.push_back(area(b.diametro));
    return stesseBarre(f, centri, aree);
}

// Bars of a rectangle: n bars of the diameter along the top and the bottom
// faces and one at mid-height on each side, their centres 4 cm inside the faces.
std::vector<Barra> barreSopraSotto(double b, double h, int n, double diametro, double c = 4) {
    std::vector<Barra> v{{-b / 2 + c, 0, diametro}, {b / 2 - c, 0, diametro}};
    for (int i = 0; i < n; ++i) {
        const double x = -b / 2 + c + (b - 2 * c) * i / (n - 1);
        v.push_back({x, h / 2 - c, diametro});
        v.push_back({x, -h / 2 + c, diametro});
    }
    return v;
}

// Its bars, centres 4 cm inside the faces: three of 20 mm at the bottom of
// the web, five of 16 mm along the top of the flange.
std::vector<Barra> barreTee() {
    return {{-11, -26, 20}, {0, -26, 20}, {11, -26, 20}, {-46, 26, 16}, {-23, 26, 16},
            {0, 26, 16},    {23, 26, 16}, {46, 26, 16}};
}

// The least stirrup steel of a 30 x 60 beam is 1.5 b mm2/m = 0.15 x 30 =
// 4.50 cm2/m (NTC 2018 4.1.6.1.1, b the web width), whatever width the
// governing shear check measured: the second combination's shear, inclined
// by atan(1/6) under a skew bending, is split along the sides (Ty = 94.18 kN
// on the 30 cm web, d = 56 cm; Tx = 15.70 kN on the 60 cm face, d = 26 cm)
// and governs the strut check, one face's width 60 cm;
// the first combination asks the most stirrup steel, across the 30 cm web. Two legs of 8 mm (1.005 cm2) give the
// minimum at s = 100.5 / 4.50 = 22.34 cm, so the given 25 cm fails the pitch
// check; the report writes the width taken and what it is.
TEST_F(StradaStaffe, TheBeamMinimumTakesTheWebWidthNotACornerChord) {
    prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20),
            {{20000, 15000, 0, 0, 12000, 1500}, {0, -8000, 2000, 1600, -9600, 0}});
    calcola(0, 0);
    ASSERT_NE(ris.combStaffe, 0);
    EXPECT_NEAR(ris.bwStaffe, 30.0, 0.5);
    // The governing shear check is the second combination's, on the faces.
    ASSERT_EQ(ris.combTaglio, 2);
    ASSERT_GT(ris.vTaglioAltra, 0.0);
    EXPECT_NEAR(std::min(ris.bw, ris.bwTaglioAltra), 30.0, 1e-9);
    EXPECT_NEAR(std::max(ris.bw, ris.bwTaglioAltra), 60.0, 1e-9);
    const double a1 = area(8);
    const double passoMinimo = 2 * 100 * a1 / (0.15 * 30);  // 22.34 cm
    EXPECT_LE(ris.passoStaffe, passoMinimo + 1e-9);
    EXPECT_EQ(ris.esitoPassoStaffe, 0);
    EXPECT_TRUE(contiene(formattaC("Ast=0.15\x95" "bw = 0.15\x95" "%.2f = 4.50 cm\xB2/m", ris.bwStaffe))) << testo;
    EXPECT_TRUE(contiene(formattaC("s= Nb\x95" "A1s/Ast= %.2f cm", passoMinimo))) << testo;
    EXPECT_TRUE(contiene("(bw=30.00 cm: spessore dell'anima della sezione, qualunque sia la direzione del taglio)"))
        << testo;
    EXPECT_EQ(rossoDi("Passo inserito 25.00 >"), 255);
}

// One oblique combination on the 30 x 60 beam: Mx = -15 t m, My = 5 t m,
// Tx = Ty = 9 t = 88.29 kN. Its shear is split along the sides: Tx on the
// 60 cm face (d = 26 cm), Ty on the 30 cm web (d = 56 cm); Tx asks each leg
// the most, 88.29 / (0.9 x 26 x 39.13 x 2.5) = 3.86 cm2/m, so the stirrup
// check's own width is 60 cm (1.5 x 60 would ask 9.00 cm2/m). The least stirrup steel of beams is 1.5 b mm2/m with b the web
// thickness, 300 mm (NTC 2018 4.1.6.1.1): 0.15 x 30 = 4.50 cm2/m, so two
// legs of 8 mm (2 x 0.503 = 1.005 cm2) need s <= 100.5 / 4.50 = 22.34 cm;
// the given 25 cm fails. The beam limit s <= 0.8 d takes the smaller of the
// two faces' depths, 0.8 x 26 = 20.80 cm, which a design adopts (below the
// minimum's 22.34 cm; never the 33.3 cm that 1.5 x 12.87 = 1.93 cm2/m of a
// corner chord would allow).
TEST_F(StradaStaffe, AnObliqueShearTakesTheWebThicknessForTheBeamMinimum) {
    const std::vector<Combinazione> obliqua{{0, -15000, 5000, 9000, 9000, 0}};
    prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20), obliqua);
    calcola(0, 0);
    ASSERT_EQ(ris.combTaglio, 1);
    ASSERT_NEAR(ris.bwStaffe, 60.0, 1e-9);  // the stirrup check's own width, Tx's face
    EXPECT_NEAR(ris.dStaffe, 26.0, 1e-9);
    // The report names both components' widths for what they are.
    ASSERT_GT(ris.vTaglioAltra, 0.0);
    EXPECT_TRUE(contiene("d=26.00 cm; bw=60.00 cm (lato della sezione ortogonale al taglio)")) << testo;
    EXPECT_TRUE(contiene("d=56.00 cm; bw=30.00 cm (lato della sezione ortogonale al taglio)")) << testo;
    EXPECT_NEAR(ris.bwAnima, 30.0, 1e-9);
    const double passoMinimo = 2 * 100 * area(8) / (0.15 * 30);  // 22.34 cm
    EXPECT_NEAR(passoMinimo, 22.34, 0.005);
    EXPECT_LE(ris.passoStaffe, passoMinimo + 1e-9);
    EXPECT_EQ(ris.esitoPassoStaffe, 0);
    EXPECT_TRUE(contiene("Ast=0.15\x95" "bw = 0.15\x95" "30.00 = 4.50 cm\xB2/m")) << testo;
    EXPECT_TRUE(contiene("(bw=30.00 cm: spessore dell'anima della sezione, qualunque sia la direzione del taglio)"))
        << testo;
    EXPECT_EQ(rossoDi("Passo inserito 25.00 >"), 255);
    EXPECT_FALSE(contiene("Passo inserito 25.00 <=")) << testo;

    // The design of the stirrups of the same beam adopts the depth limit of
    // the shallower face, the minimum's line beside it.
    prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20), obliqua);
    calcola(0, 1);
    EXPECT_NEAR(ris.passoStaffe, 0.8 * 26, 1e-6);
    EXPECT_TRUE(contiene("Ast=0.15\x95" "bw = 0.15\x95" "30.00 = 4.50 cm\xB2/m")) << testo;
    EXPECT_TRUE(contiene("s= 0.8\x95h utile= 0.8\x95 26.00 = 20.80 cm")) << testo;
}

// A designed pitch is checked at the pitch the job keeps, in tenths of a
// centimetre rounded down, not at the one computed; the report prints the
// computed one beside it, labelled so. Stirrups of 8 mm on two legs,
// 2 x 0.5027 = 1.0053 cm2, NTC 2018 (fyd = 450 / 1.15 = 391.3 MPa):
//  - the oblique shear of the 30 x 60 beam, bars 4.3 cm inside, split along
//    the sides: the beam limit s <= 0.8 d takes the smaller face's depth,
//    0.8 x (30 - 4.3) = 20.56 cm (below the 22.34 cm of the beam minimum
//    0.15 x 30 = 4.50 cm2/m), kept 20.5 cm; at 20.5 the stirrups give
//    100.53 / 20.5 = 4.90 cm2/m, so VRsd = 0.9 d (Asw/s) fyd cot theta is
//    20.56 / 20.5 = 1.0029 times the resistance at the pitch computed;
//  - shear and torsion on the 30 x 50 beam: the pitch of the steel they
//    need; TRsd = 2 A (As/s) fyd cot theta with one leg at the kept pitch,
//    As/s = 100 x 0.5027 / s.
TEST_F(StradaStaffe, ADesignedPitchIsCheckedAtThePitchTheJobKeeps) {
    const ImpostaUnita si{kUnitaSI};
    struct Caso {
        const char* nome;
        double b, h;
        std::vector<Barra> barre;
        Combinazione comb;
    };
    const std::vector<Caso> casi{
        {"oblique shear", 30, 60, barreSopraSotto(30, 60, 3, 20, 4.3), {0, -15000, 5000, 9000, 9000, 0}},
        {"shear and torsion", 30, 50, barreSopraSotto(30, 50, 3, 16), {20000, 8000, 0, 0, 14000, 2000}},
    };
    const double a1 = area(8);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara(c.b, c.h, 1, c.barre, {c.comb});
        calcola(0, 1);
        ASSERT_EQ(ris.combStaffe, 1);
        const double calcolato = ris.passoStaffe;
        const double tenuto = std::floor(calcolato * 10 + 1e-7) / 10;
        // The cases are chosen where the two differ.
        ASSERT_GT(calcolato - tenuto, 0.02);
        EXPECT_DOUBLE_EQ(ris.passoStaffeProgettato(), tenuto);
        const Materiale& m = *l.materialeLavoro();
        const double asw = ris.nBracci * 100 * a1 / tenuto;  // cm2/m
        ASSERT_TRUE(ris.leggiVettori(l.cartellaLavoro));     // the cot theta of each combination
        ASSERT_GE(ris.cotTetaComb.size(), 1u);
        const double cot = ris.cotTetaComb[0];
        const double vRsd = 0.9 * ris.dStaffe * asw / 100 * m.fyds * cot;  // kg
        EXPECT_NEAR(ris.vRsdStaffe, vRsd, 1e-9 * vRsd);
        EXPECT_NEAR(ris.rappResTaglio, vRsd / ris.vSdStaffe, 1e-9);
        EXPECT_TRUE(
            contiene(formattaC("1f8 a %d br. ogni %.2f cm (calcolato %.2f cm)  => Asw/s=%.2f cm\xB2/m",
                               ris.nBracci, tenuto, calcolato, asw)))
            << testo;
        EXPECT_TRUE(contiene(formattaC("cot(q))\x95sin(90\xB0) = %.2f N", forzaUtenteBase(vRsd)))) << testo;
        EXPECT_TRUE(
            contiene(formattaC("Armatura staffe adottata: As=%.2f cm\xB2/m  ->  1\xD8"
                               "8 a %d bracci ogni %.2f cm",
                               std::max(asw, ris.asStaffe), ris.nBracci, tenuto)))
            << testo;
        if (ris.combTorsione == 0) continue;
        // One leg of the closed stirrup at the kept pitch.
        const double asLeg = 100 * a1 / tenuto;
        const double tRsd = 2 * ris.areaTors * asLeg / 100 * m.fyds * ris.cotTetaTors;  // kg cm
        EXPECT_TRUE(contiene(
            formattaC("Staffe adottate 1f8 ogni %.2f cm, un braccio: (As/s)=%.2f cm\xB2/m", tenuto, asLeg)))
            << testo;
        EXPECT_TRUE(
            contiene(formattaC("fyd_st\x95"
                               "cot(q)=%.2f Ncm",
                               forzaUtenteBase(tRsd))))
            << testo;
    }
}

// The design of a 40 x 40 column under N = 1200 kN, Mx = My = 100 kN m and a
// shear of 60 kN each way (VEd = 84.85 kN; sigma cp = 7.5 MPa = 0.53 fcd, so
// alpha c = 2.5 x 0.47 = 1.17 and the struts hold, where 2000 kN, 0.89 fcd,
// left them alpha c = 0.29 and less than the shear): its stirrups are adopted at the
// column limit 12 phi of the smallest bar. The shear is checked with the
// adopted stirrups, Asw/s = 2 x 100 x 0.503 / s, not with the steel the
// shear alone asks: the report and the results file say one
// verdict. The job keeps the adopted pitch (in tenths, rounded down), and a
// verification of the job as saved, opened again, passes the pitch check.
TEST_F(StradaStaffe, DesignedStirrupsAreCheckedAdoptedAndCarried) {
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    prepara(40, 40, 0, {{-16, -16, 16}, {16, -16, 16}, {16, 16, 16}, {-16, 16, 16}},
            {{1200 * kg, 100 * kg, 100 * kg, 60 * kg, 60 * kg, 0}, {1500 * kg, 100 * kg, -50 * kg, 40 * kg, 0, 0}});
    calcola(1, 1);
    ASSERT_GT(l.ferri->numFerri, 0);
    double areaMinima = 1e9;
    for (int i = 0; i < l.ferri->numFerri; ++i) areaMinima = std::min(areaMinima, l.ferri->aree[i]);
    const double phi = std::sqrt(400.0 * areaMinima / std::numbers::pi) / 10.0;  // cm
    ASSERT_LE(ris.passoStaffe, 12 * phi + 1e-9);
    const double a1 = area(8);
    const double aswAdottata = ris.nBracci * 100 * a1 / ris.passoStaffe;
    // The shear the adopted stirrups resist, over the one the shear asks: their
    // ratio to the required steel of the stirrup combination.
    ASSERT_GT(ris.asStaffeTaglio, 0.0);
    EXPECT_NEAR(ris.rappResTaglio, aswAdottata / ris.asStaffeTaglio, 1e-9);
    EXPECT_GT(ris.rappResTaglio, 1.0);
    EXPECT_NEAR(ris.vRsdStaffe, ris.vSdStaffe * aswAdottata / ris.asStaffeTaglio, 1e-6 * ris.vSdStaffe);
    EXPECT_TRUE(contiene(formattaC("a %d br. ogni %.2f cm  => Asw/s=%.2f cm\xB2/m", ris.nBracci, ris.passoStaffe,
                                   aswAdottata)))
        << testo;
    // The shear of 60 kN each way is carried by the two faces, whose struts
    // were checked jointly above; the closing line compares the component
    // with its stirrups.
    EXPECT_TRUE(contiene("VEd <= VRsd (comb. n.ro")) << testo;
    EXPECT_TRUE(contiene("<= 1    =>  VERIFICA POSITIVA")) << testo;
    EXPECT_FALSE(contiene("VEd > VRsd")) << testo;

    // The job carries the adopted pitch; saved and opened again it is there.
    const double carried = std::floor(ris.passoStaffe * 10 + 1e-7) / 10;
    ASSERT_NO_FATAL_FAILURE(salvaERiapriPasso(carried));
    calcola(0, 0);
    EXPECT_EQ(ris.esitoPassoStaffe, 1);
    EXPECT_GE(ris.rappResTaglio, 1.0);
    EXPECT_TRUE(contiene(formattaC("Passo inserito %.2f <= s min=%.2f     VERIFICA POSITIVA", carried,
                                   ris.passoStaffe)))
        << testo;
}

// Shear and torsion designed together on the 30 x 50 beam: the report writes
// the torsion steel of one leg, the same for each of the two legs of the
// closed stirrup, added to the shear steel of all legs, and reaches the
// adopted pitch: s = 100 Nb A1s / (AstTg + 2 Ast/s), Ast/s = TEd / (2 A fyd
// cot theta) (NTC 2018 4.1.2.3.6), computed here from the stored values.
TEST_F(StradaStaffe, TorsionStirrupDerivationReachesTheAdoptedPitch) {
    prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), {{20000, 8000, 0, 0, 14000, 2000}});
    calcola(0, 1);
    ASSERT_NE(ris.combTorsione, 0);
    ASSERT_NE(ris.combStaffe, 0);
    const Materiale& m = *l.materialeLavoro();
    const double a1 = area(8);
    const double tor = std::fabs(ris.tSd) * 100 / (2 * ris.areaTors * m.fyds * ris.cotTetaTors);
    EXPECT_NEAR(tor, ris.asTorsione, 1e-9 * tor);
    const double tg = ris.vSdStaffe * 100 / (m.fyds * 0.9 * ris.dStaffe * ris.cotTeta);
    const double asw = std::max(tg + 2 * tor, ris.asTaglioTorsione);
    const double passo = ris.nBracci * 100 * a1 / asw;
    ASSERT_LT(passo, std::min(0.8 * ris.dTaglio, 2 * 100 * a1 / (0.15 * 30)));  // the steel governs here
    EXPECT_NEAR(ris.passoStaffe, passo, 1e-6 * passo);
    EXPECT_TRUE(contiene(formattaC("per 2 bracci: AstTor= 2\x95%.2f= %.2f cm\xB2/m", tor, 2 * tor))) << testo;
    EXPECT_TRUE(contiene(formattaC("s= 100\x95Nb\x95" "A1s/Asw= 100\x95%d\x95%.4f/%.2f= %.2f cm", ris.nBracci, a1, asw,
                                   ris.passoStaffe)))
        << testo;
}

// The thin-walled section of the torsion check (NTC 2018 4.1.2.3.6): t = A / u,
// not less than twice the distance from the outer surface to the axis of the
// longitudinal bars as placed; Omega and um on its mean line, t / 2 inside.
//  - 30 x 50, bars 3.5 cm inside, rules' cover 2.7: t = 1500 / 160 = 9.375 >
//    7.0; Omega = (30 - 9.375)(50 - 9.375) = 837.89 cm2, um = 122.50 cm (the
//    line through the bars gave 23 x 43 = 989);
//  - 30 x 60, bars 5 cm inside, rules' cover 2.8 with 20 mm bars: t = 1800 /
//    180 = 10 = 2 x 5; Omega = 20 x 50 = 1000 cm2, um = 140 cm (the rules'
//    line at 3.8 gave 22.4 x 52.4 = 1173.76, outside the bars);
//  - the tee: A = 30 x 45 + 100 x 15 = 2850, u = 320, t = 8.906 > 8; the mean
//    line at 4.453: 91.094 x 6.094 + 21.094 x 45 = 1504.3 cm2, um = 2 x
//    (91.094 + 6.094 + 45) = 284.38 cm (the line at the rules' cover gave 1808).
TEST_F(StradaStaffe, TheTorsionWallIsTheCodesThinWalledSection) {
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        std::vector<Barra> barre;
        double copriferro, t, omega, um;
    };
    const auto rettangolo = [](double b, double h) {
        return [b, h](FormaSez& f) {
            f.base = b;
            f.altezza = h;
            generaRettangolo(f);
        };
    };
    const std::vector<Caso> casi{
        {"30 x 50", rettangolo(30, 50), barreSopraSotto(30, 50, 3, 16, 3.5), 2.7, 9.375, 837.890625, 122.5},
        {"30 x 60", rettangolo(30, 60), barreSopraSotto(30, 60, 3, 20, 5), 2.8, 10.0, 1000.0, 140.0},
        {"tee", formaTee, barreTee(), 2.8, 2850.0 / 320.0, 91.09375 * 6.09375 + 21.09375 * 45.0,
         2 * (91.09375 + 6.09375 + 45.0)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        preparaForma(c.forma, 1, c.barre, {{0, 0, 0, 0, 0, 1500}}, c.copriferro);
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.tTors, c.t, 1e-9);
        EXPECT_NEAR(ris.areaTors, c.omega, 1e-6);
        EXPECT_NEAR(ris.perimTors, c.um, 1e-6);
        EXPECT_TRUE(contiene(formattaC("con: A=%.2f cm\xB2; t=%.4f cm; cot(", c.omega, c.t))) << testo;
    }
}

// The torsion of the D.M. 1996 (and the NTC 2005) keeps the decree's own
// equivalent hollow section (D.M. 9/1/1996 4.2.2.4): hs = de / 6, de the
// diameter of the circle inscribed in the polygon through the centres of the
// longitudinal bars, Be its area, TRc = 0.50 fcd Be hs, all on the bars as
// placed, in a verification and in a design. The 30 x 60 beam with bars 5 cm
// inside the faces and a rules' cover of 2.8 cm: Be = 20 x 50 = 1000 cm2,
// ue = 140 cm, de = 30 - 2 x 5 = 20 cm, hs = 3.33 cm (the rules' cover plus
// half a 20 mm bar, 3.8 cm, would give 22.4 x 52.4 = 1173.76 cm2, de = 22.4);
// the torsion pitch limit ue / 8 = 17.50 cm. A design of the bars measures
// the polygon through the bars it lays, not through the bars it replaced.
TEST_F(StradaStaffe, TheDecreesTorsionSectionIsMeasuredOnTheBarsAsPlaced) {
    norma = kNormaDM96;
    const auto rettangolo = [](FormaSez& f) {
        f.base = 30;
        f.altezza = 60;
        generaRettangolo(f);
    };
    const Combinazione torsione{0, 0, 0, 0, 0, 1500};
    for (int progettoStaffe : {0, 1}) {
        SCOPED_TRACE(progettoStaffe ? "stirrups designed" : "verified");
        preparaForma(rettangolo, 1, barreSopraSotto(30, 60, 3, 20, 5), {torsione}, 2.8);
        r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
        calcola(0, progettoStaffe);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 1000.0, 1e-6);
        EXPECT_NEAR(ris.perimTors, 140.0, 1e-6);
        EXPECT_NEAR(ris.deTors, 20.0, 1e-9);
        EXPECT_NEAR(ris.hsTors, 20.0 / 6.0, 1e-9);
        EXPECT_NEAR(ris.tRcd, 0.5 * l.materialeLavoro()->fcd * 1000.0 * 20.0 / 6.0, 1e-6 * ris.tRcd);
        EXPECT_TRUE(contiene("Be=1000.00 cm\xB2; ue=140.00 cm; de=20.00 cm; hs=3.33 cm")) << testo;
        EXPECT_TRUE(contiene("s<= 140.00/8= 17.50 cm")) << testo;
    }
    // The design lays its own bars; the polygon is the one through them.
    preparaForma(rettangolo, 1, barreSopraSotto(30, 60, 3, 20, 5), {{0, -12000, 0, 0, 0, 1500}}, 2.8);
    r.risposte = {Id::Yes};
    calcola(1, 1);
    ASSERT_EQ(ris.combTorsione, 1);
    ASSERT_GT(l.ferri->numFerri, 0);
    // Each face goes in to the deepest of the bars along it: the bars within
    // a centimetre of the face's nearest one (the designed bottom corners are
    // 20 mm, 3.8 cm in, the other bars 12 mm, 3.4 cm in).
    const auto rientro = [this](double (*dallaFaccia)(PuntoSez)) {
        double vicina = 1e9, rientro = 0.0;
        for (int i = 0; i < l.ferri->numFerri; ++i) vicina = std::min(vicina, dallaFaccia(l.ferri->posizioni[std::size_t(i)]));
        for (int i = 0; i < l.ferri->numFerri; ++i)
            if (const double d = dallaFaccia(l.ferri->posizioni[std::size_t(i)]); d < vicina + 1.0) rientro = std::max(rientro, d);
        return rientro;
    };
    const double sinistra = rientro([](PuntoSez p) { return 15 + p.x; }), destra = rientro([](PuntoSez p) { return 15 - p.x; });
    const double sotto = rientro([](PuntoSez p) { return 30 + p.y; }), sopra = rientro([](PuntoSez p) { return 30 - p.y; });
    // Not where the user's bars were: the torsion is not that of the bars replaced.
    for (const double d : {sinistra, destra, sotto, sopra}) ASSERT_GT(std::fabs(d - 5), 0.5);
    const double b = 30 - sinistra - destra, h = 60 - sotto - sopra;
    EXPECT_NEAR(ris.deTors, std::min(b, h), 1e-9);
    EXPECT_NEAR(ris.areaTors, b * h, 1e-6);
    EXPECT_NEAR(ris.perimTors, 2 * b + 2 * h, 1e-6);
}

// The decree's line of the bars where they stand at different depths: a 30 x
// 50 beam with four 20 mm bars 4.5 cm inside the bottom and the sides and two
// 14 mm bars 4.3 cm below the top (4.5 from the sides). Each side of the
// outline goes in to its bars: the polygon through the bars' centres is
// 21 x 41.2, Be = 865.20 cm2, ue = 2 (21 + 41.2) = 124.40 cm, de = 30 - 2 x
// 4.5 = 21 cm, hs = de / 6 = 3.50 cm, TRcd = 0.50 fcd Be hs (D.M. 9/1/1996
// 4.2.2.4), Al = Mt ue / (2 Be fyd). The outline moved in by the least
// distance (4.3 cm) would give 21.4 x 41.4 = 885.96 cm2 and hs = 3.567 cm,
// a line outside the deeper bars and a resistance 4.4 % too high. The norms
// of 2005 take the same section.
TEST_F(StradaStaffe, TheDecreesTorsionLineNeverLiesOutsideTheDeeperBars) {
    const std::vector<Barra> barre{{-10.5, -20.5, 20}, {-3.5, -20.5, 20}, {3.5, -20.5, 20},
                                   {10.5, -20.5, 20},  {-10.5, 20.7, 14}, {10.5, 20.7, 14}};
    for (int codice : {kNormaDM96, kNormaNTC2005}) {
        SCOPED_TRACE(codice);
        norma = codice;
        prepara(30, 50, 1, barre, {{0, 0, 0, 0, 0, 1500}});
        r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
        calcola(0, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 865.2, 1e-6);
        EXPECT_NEAR(ris.perimTors, 124.4, 1e-6);
        EXPECT_NEAR(ris.deTors, 21.0, 1e-9);
        EXPECT_NEAR(ris.hsTors, 3.5, 1e-9);
        const Materiale& m = *l.materialeLavoro();
        EXPECT_NEAR(ris.tRcd, 0.5 * m.fcd * 865.2 * 3.5, 1e-6 * ris.tRcd);
        EXPECT_NEAR(ris.alMin, 150000.0 * 124.4 / (2.0 * 865.2 * m.fyd), 1e-9);
        EXPECT_TRUE(contiene("Be=865.20 cm\xB2; ue=124.40 cm; de=21.00 cm; hs=3.50 cm")) << testo;
    }
}

// A tee whose flange is thin for its wall (web 30, height 60, flange 80 x 10,
// 16 mm bars 4 cm inside: c = 4.8 cm) under Mt = 20 kN m alone, C25/30,
// B450C. The whole outline gives t = max(2 x 4.8, 2300 / 280) = 9.6 cm and a
// mean line that leaves a strip 10 - 9.6 = 0.4 cm thick of the flange:
// Omega = 20.4 x 50 + 70.4 x 0.4 = 1048.16 cm2, um = 241.6 cm, AL = 2000 x
// 241.6 x 2.5 / (2 x 1048.16 x 39.13) = 14.73 cm2. Split into rectangles
// (NTC 2018 4.1.2.3.6, EN 1992-1-1 6.3.1(3)), a flange under 1.5 t holds no
// wall: the web 30 x 60 takes the torsion, t = max(9.6, 1800 / 180) = 10 cm,
// Omega = 20 x 50 = 1000 cm2, um = 140 cm; TRcd(2.5) = 1000 x 10 x 1.411 x
// 2.5 / 7.25 = 48.7 kN m > 20, cot theta = 2.5 and AL = 2000 x 140 x 2.5 /
// (2 x 1000 x 39.13) = 8.94 cm2.
TEST_F(StradaStaffe, AThinFlangeIsNoWallOfTheTorsionSection) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    const auto tee = [](FormaSez& f) { formaTeeAla(f, 80, 10); };
    const std::vector<Barra> barre{{-10.2, -25.2, 16}, {10.2, -25.2, 16}, {-10.2, 15.2, 16}, {10.2, 15.2, 16},
                                   {-35.2, 25.2, 16},  {35.2, 25.2, 16},  {-10.2, 25.2, 16}, {10.2, 25.2, 16}};
    preparaForma(tee, 1, barre, {{0, 0, 0, 0, 0, 20 * kg}}, 4.0);
    calcola(0, 0);
    ASSERT_EQ(ris.combTorsione, 1);
    EXPECT_NEAR(ris.tTors, 10.0, 1e-9);
    EXPECT_NEAR(ris.areaSezTors, 1800.0, 1e-9);
    EXPECT_NEAR(ris.perimSezTors, 180.0, 1e-9);
    EXPECT_NEAR(ris.areaTors, 1000.0, 1e-9);
    EXPECT_NEAR(ris.perimTors, 140.0, 1e-9);
    EXPECT_NEAR(ris.cotTetaTors, 2.5, 1e-12);
    const Materiale& m = *l.materialeLavoro();
    EXPECT_NEAR(ris.alMin, ris.tSd * 140.0 * 2.5 / (2.0 * 1000.0 * m.fyd), 1e-9);
    EXPECT_NEAR(ris.alMin, 8.94, 0.01);
    EXPECT_TRUE(contiene("con: A=1000.00 cm\xB2; t=10.0000 cm; cot(")) << testo;
    EXPECT_TRUE(contiene("Sezione divisa in rettangoli: le ali, pi\xF9 sottili di 1.5\x95t, non sono pareti; la "
                         "torsione \xE8 affidata all'anima 30.00 x 60.00 cm"))
        << testo;
}

// The tee under Ty = 180 kN and Mt = 25 kN m, C25/30 (fcd = 0.85 x 24.9 / 1.5
// = 14.11 MPa), B450C (fyd = 391.3 MPa): the shear keeps cot theta = 2.5
// (VRcd(2.5) = 0.9 d 30 x 0.5 fcd x 2.5 / 7.25, about 368 kN at d = 56 cm),
// so TRcd = Omega t fcd x 2.5 / 7.25 = 1504.3 x 8.906 x 1.411 x 0.3448 =
// 65.2 kN m (not 78.4) and At/s = 2500 / (2 x 1504.3 x 39.13 x 2.5) = 0.849
// cm2/m per leg (not 0.707).
TEST_F(StradaStaffe, TheTeeTorsionResistanceAndStirrupsOfItsMeanLine) {
    const ImpostaUnita si{kUnitaSI};  // the material's strengths in MPa as in the comment
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    preparaForma(formaTee, 1, barreTee(), {{0, 0, 0, 0, 180 * kg, 25 * kg}});
    calcola(0, 0);
    ASSERT_EQ(ris.combTorsione, 1);
    EXPECT_NEAR(ris.cotTetaTors, 2.5, 1e-9);
    EXPECT_NEAR(ris.areaTors, 1504.3, 0.05);
    // In the job's own force unit: TRcd / TEd = 65.2 / 25, At/s scaled to TEd = 25 kN m.
    ASSERT_GT(ris.tSd, 0.0);
    const double tEd = 25 * kg * 100;  // kg cm
    EXPECT_NEAR(ris.tRcd / ris.tSd * 25, 65.2, 0.05);
    EXPECT_NEAR(ris.asTorsione * tEd / ris.tSd, 0.849, 0.0005);
}

// TRld of the torsion block takes the perimeter bars there are (NTC 2018
// 4.1.2.3.6, TRld = 2 A (sum Al / um) fyd / cot theta), and the verdict
// line says which resistance falls short, as the stored outcome of the
// longitudinal torsion steel does. The 30 x 50 beam, bars 4 cm inside the
// faces: t = 1500 / 160 = 9.375 > 8, Omega = 20.625 x 40.625 = 837.89 cm2,
// um = 122.50 cm; C25/30 (fcd = 14.11 MPa), B450C (fyd = 391.3 MPa); Mt = 20
// kN m alone is below TRcd(2.5) = 837.89 x 9.375 x 1.411 x 2.5 / 7.25 =
// 38.2 kN m, so cot theta = 2.5 and the least steel is AL = 2000 x 122.5 x
// 2.5 / (2 x 837.89 x 39.13) = 9.34 cm2. The stirrups of 8 mm at 25 cm give
// TRsd = 2 x 837.89 x 0.0201 x 39.13 x 2.5 = 32.96 kN m > 20.
//  - six bars of 20 mm (two at the top, two at the bottom, one on each side):
//    AL = 18.85 cm2, TRld = 2 x 837.89 x 18.85 x 39.13 / (122.5 x 2.5) =
//    40.36 kN m > 20: positive;
//  - six of 12 mm: AL = 6.79 cm2, TRld = 14.53 kN m < 20: negative, with
//    "Area adottata insufficiente" and the stored outcome -4 (the least AL
//    gave TRld = TEd, and the line said positive);
//  - the same bars under a bending they cannot take (Mx = -30 t m): the
//    bars are checked all the same, and the outcome agrees with the line;
//  - the six of 12 mm under Mx = -5 t m with the bars designed: the design
//    lays enough perimeter steel, TRld >= TEd, positive.
TEST_F(StradaStaffe, TheTorsionBarsResistanceTakesThePerimeterBarsThereAre) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    struct Caso {
        const char* nome;
        double diametro, mx;  // mm, kg m
        int progettoBarre;
        double al, tRld;  // cm2, kN m (0: the design's own)
        bool positiva;
    };
    const std::vector<Caso> casi{
        {"enough bars", 20, 0, 0, 6 * area(20), 40.36, true},
        {"too few bars", 12, 0, 0, 6 * area(12), 14.53, false},
        {"too few bars, bending failed", 12, -30000, 0, 6 * area(12), 14.53, false},
        {"bars designed", 12, -5000, 1, 0, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara(30, 50, 1, barreSopraSotto(30, 50, 2, c.diametro), {{0, c.mx, 0, 0, 0, 20 * kg}});
        calcola(c.progettoBarre, 0);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 837.890625, 1e-6);
        EXPECT_NEAR(ris.perimTors, 122.5, 1e-6);
        EXPECT_NEAR(ris.cotTetaTors, 2.5, 1e-9);
        const double tEd = 20 * kg * 100;  // kg cm
        ASSERT_NEAR(ris.tSd, tEd, 1e-6 * tEd);
        EXPECT_NEAR(ris.alMin, 9.34, 0.005);
        if (c.al > 0) {
            EXPECT_NEAR(ris.alPerimetrale, c.al, 1e-9);
        }
        // Only the third case's bending fails.
        EXPECT_EQ(ris.fattSicurezza < 1, c.mx < -20000);
        const double tRld = 2 * ris.areaTors * l.materialeLavoro()->fyd * ris.alPerimetrale /
                            (ris.perimTors * ris.cotTetaTors);
        if (c.tRld > 0) {
            EXPECT_NEAR(tRld / tEd * 20, c.tRld, 0.005);
        }
        EXPECT_TRUE(contiene(formattaC("Area ferri longitudinali perimetrali adottata AL=%.2f cm\xB2",
                                       ris.alPerimetrale)))
            << testo;
        EXPECT_TRUE(contiene(formattaC("))=%.2f %scm", forzaUtenteBase(tRld), umForzaBase))) << testo;
        // One fact: the line, the red line of the bars and the stored outcome.
        const std::string negativa =
            formattaC("Verifica: TEd > TRld;   %.2f > %.2f %scm    =>  *** VERIFICA NEGATIVA ***",
                      forzaUtenteBase(ris.tSd), forzaUtenteBase(tRld), umForzaBase);
        if (c.positiva) {
            EXPECT_GE(tRld, ris.tSd);
            EXPECT_EQ(ris.esitoArmTorsione, 1);
            EXPECT_TRUE(contiene("Verifica: TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA")) << testo;
            EXPECT_FALSE(contiene("Area adottata insufficiente")) << testo;
        } else {
            EXPECT_EQ(ris.esitoArmTorsione, -4);
            EXPECT_TRUE(contiene(negativa)) << testo;
            EXPECT_EQ(rossoDi("Verifica: TEd > TRld;"), 255) << testo;
            EXPECT_FALSE(contiene("TRld)     VERIFICA POSITIVA")) << testo;
            EXPECT_EQ(rossoDi("Area adottata insufficiente"), 255) << testo;
        }
    }
}

// A shear across the plane of bending is checked, never dropped. The 30 x 60
// beam bent by Mx = -10 t m (neutral axis horizontal) under Ty = 1 t and
// Tx = 15 t = 147.1 kN: Tx is checked along x, with d = 15 + 11 = 26 cm (bars
// 4 cm inside the faces) and bw = 60 cm, two legs (the horizontal branches)
// of 8 mm at 25 cm, 4.02 cm2/m (NTC 2018 4.1.2.3.5.2, the truss in the plane
// of the shear): cot theta = 2.5 (VRcd(2.5) = 0.9 x 26 x 60 x 0.5 x 1.411 x
// 2.5 / 7.25 = 341 kN), VRsd = 0.9 x 26 x 0.0402 x 39.13 x 2.5 = 92.0 kN <
// 147.1 kN: negative, where the shear in the plane of bending alone (9.8 kN)
// passed. The report gives both components and the geometry of each check.
// The two faces' struts carry both components: V* = 147.15 + 9.81 x (60 x 26)
// / (30 x 56) = 156.26 kN against the 341.56 kN of Tx's face, 0.457; the
// closing line compares Tx with its stirrups.
TEST_F(StradaStaffe, TheShearAcrossThePlaneOfBendingIsCheckedInItsOwnDirection) {
    const ImpostaUnita si{kUnitaSI};
    prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20), {{0, -10000, 0, 15000, 1000, 0}});
    calcola(0, 0);
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ASSERT_EQ(ris.combTaglio, 1);
    EXPECT_NEAR(ris.vEd / kg, 147.1, 0.1);
    EXPECT_NEAR(ris.dTaglio, 26.0, 1e-9);
    EXPECT_NEAR(ris.bw, 60.0, 1e-9);
    EXPECT_NEAR(ris.vTaglioAltra / kg, 9.81, 0.01);
    EXPECT_NEAR(ris.dTaglioAltra, 56.0, 1e-9);
    EXPECT_NEAR(ris.bwTaglioAltra, 30.0, 1e-9);
    EXPECT_NEAR(ris.cotTeta, 2.5, 1e-12);
    const double vRsd = (ris.vRsdStaffe + ris.vRsdPiegati) / kg;
    EXPECT_NEAR(vRsd, 92.0, 0.1);
    EXPECT_TRUE(ris.taglioArmaturaInsufficiente());
    // Tx acts along x: the direction of the component is 0 degrees.
    EXPECT_TRUE(contiene(formattaC("V=%.2f N (direzione a 0.00\xB0): d=26.00 cm; bw=60.00 cm", forzaUtenteBase(ris.vEd))))
        << testo;
    EXPECT_TRUE(contiene(formattaC("V=%.2f N (direzione ortogonale)", forzaUtenteBase(ris.vTaglioAltra)))) << testo;
    EXPECT_TRUE(contiene("(direzione ortogonale): d=56.00 cm; bw=30.00 cm")) << testo;
    // Each width named: here the sides of the rectangle across each component.
    EXPECT_TRUE(contiene("d=26.00 cm; bw=60.00 cm (lato della sezione ortogonale al taglio)")) << testo;
    EXPECT_TRUE(contiene("d=56.00 cm; bw=30.00 cm (lato della sezione ortogonale al taglio)")) << testo;
    EXPECT_NEAR(ris.taglioSulleBielle() / kg, 156.26, 0.005);
    EXPECT_NEAR(ris.vRcd / kg, 341.56, 0.005);
    EXPECT_TRUE(contiene(formattaC("VEd/VRcd + V2/VRcd,2 = V*/VRcd= %.2f/%.2f= 0.457 <= 1    =>  VERIFICA POSITIVA",
                                   forzaUtenteBase(ris.taglioSulleBielle()), forzaUtenteBase(ris.vRcd))))
        << testo;
    EXPECT_EQ(rossoDi(formattaC("VEd > VRsd (comb. n.ro 1);   %.2f > %.2f", forzaUtenteBase(ris.vEd),
                                forzaUtenteBase(ris.vRsdStaffe + ris.vRsdPiegati))),
              255)
        << testo;
}

// Each check names the combination that governs it, with its utilisation.
// The 30 x 60 beam with stirrups of 8 mm at 25 cm (2 x 0.503 x 100 / 25 =
// 4.02 cm2/m): combination 1, Mx = -10 t m and Ty = 100 kN across the web
// (d = 56 cm, bw = 30 cm, cot theta = 2.5), asks the stirrups the most:
// VRsd = 0.9 x 56 x 0.0402 x 39.13 x 2.5 = 198.26 kN, VEd/VRsd = 0.504;
// combination 2, a skew bending (Mx = -8 t m, My = 2 t m) under Tx = 1.6 t =
// 15.70 kN and Ty = -9.6 t = 94.18 kN, is split along the sides: Ty on the
// 30 cm web (d = 56 cm, VRcd(2.5) = 0.9 x 56 x 30 x 0.5 x 1.411 x 2.5 / 7.25
// = 367.83 kN), Tx on the 60 cm face (d = 26 cm, 341.56 kN), whose struts
// share the web: 94.18 / 367.83 + 15.70 / 341.56 = 0.302, more than
// combination 1's 100 / 367.83 = 0.272, so it governs the strut.
TEST_F(StradaStaffe, EachShearCheckNamesItsGoverningCombination) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20),
            {{0, -10000, 0, 0, 100 * kg, 0}, {0, -8000, 2000, 1600, -9600, 0}});
    calcola(0, 0);
    ASSERT_EQ(ris.combTaglio, 2);
    ASSERT_EQ(ris.combStaffe, 1);
    const double vRsd = ris.vRsdStaffe + ris.vRsdPiegati;
    EXPECT_NEAR(vRsd / kg, 198.26, 0.05);
    EXPECT_NEAR(ris.vSdStaffe / vRsd, 0.504, 0.0005);
    EXPECT_TRUE(contiene(formattaC("Armatura a taglio: governa la comb. n.ro 1;  VEd/VRsd= %.2f/%.2f= %.3f",
                                   forzaUtenteBase(ris.vSdStaffe), forzaUtenteBase(vRsd), ris.vSdStaffe / vRsd)))
        << testo;
    EXPECT_NEAR(ris.taglioSulleBielle() / ris.vRcd, 0.302, 0.0005);
    const bool y = std::fabs(ris.dTaglio - 56) < 1e-9;
    EXPECT_NEAR(ris.vEd / kg, y ? 94.18 : 15.70, 0.005);
    EXPECT_NEAR(ris.dTaglio, y ? 56 : 26, 1e-9);
    EXPECT_NEAR(ris.dTaglioAltra, y ? 26 : 56, 1e-9);
    EXPECT_NEAR(ris.vRcd / kg, y ? 367.83 : 341.56, 0.005);
    EXPECT_TRUE(contiene("Puntone compresso: governa la comb. n.ro 2")) << testo;
    EXPECT_TRUE(contiene(formattaC("V*/VRcd= %.2f/%.2f= 0.302 <= 1    =>  VERIFICA POSITIVA",
                                   forzaUtenteBase(ris.taglioSulleBielle()), forzaUtenteBase(ris.vRcd))))
        << testo;
}

// A heavy compression takes the web's strength (NTC 2018 [4.1.22], EN
// 1992-1-1 6.2.3(3)): alpha c takes the whole sigma cp = NEd / Ac; the cap
// 0.2 fcd belongs to the member without shear reinforcement only. The 30 x 50
// beam with 3 + 3 bars of 20 mm 4 cm inside the faces (d = 46 cm), stirrups
// of 8 mm at 15 cm on two legs, C25/30 (fcd = 0.85 x 24.9 / 1.5 = 14.11 MPa),
// VEd = 170 kN:
//  - NEd = 1800 kN: sigma cp = 1800 / 1500 cm2 = 12.00 MPa = 0.8505 fcd,
//    alpha c = 2.5 (1 - 0.8505) = 0.374; VRcd at cot theta = 1 is 0.9 x 460
//    x 300 x 0.374 x 0.5 x 14.11 / 2 = 163.8 kN < 170: the strut fails
//    whatever the stirrups (with sigma cp cut to 0.2 fcd, alpha c was 1.2
//    and VRcd 525 kN, "VERIFICA POSITIVA"). (On the concrete net of the
//    bars, 1481 cm2, sigma cp = 12.15 MPa, alpha c = 0.35, VRcd = 152 kN.)
//  - NEd = 2300 kN: sigma cp = 15.33 MPa > fcd, nothing is left to the
//    struts: alpha c = 0, VRcd = 0, and the report says why.
// The verification and the design of the stirrups alike: the stored outcome
// is -3, no stirrups are designed, and the report says the section unsuitable.
TEST_F(StradaStaffe, AHeavyCompressionReducesAlphaCUpToNothing) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = [](Quarvo2Base& w) { w.datiArma->passoStaffe = 15; };
    struct Caso {
        double nEd;  // kN
        double sigmaCp, alfaC, vRcd;  // MPa, -, kN
    };
    const Caso casi[] = {{1800, 12.00, 0.374, 163.8}, {2300, 15.33, 0.0, 0.0}};
    for (const Caso& c : casi) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nEd << " kN, stirrups " << (progettoStaffe ? "designed" : "given"));
            prepara(30, 50, 1, treSopraTreSotto(30, 50, 20), {{c.nEd * kg, 0, 0, 0, 170 * kg, 0}});
            calcola(0, progettoStaffe);
            const double fcd = l.materialeLavoro()->fcd;  // kg/cm2
            ASSERT_NEAR(tensioneUtente(fcd), 14.11, 0.005);
            ASSERT_EQ(ris.combTaglio, 1);
            EXPECT_NEAR(ris.dTaglio, 46.0, 1e-9);
            EXPECT_NEAR(tensioneUtente(ris.tensMediaCp), c.sigmaCp, 0.005);
            EXPECT_NEAR(ris.alfaC, c.alfaC, 0.0005);
            EXPECT_NEAR(ris.vResCls / kg, c.vRcd, 0.1);
            EXPECT_EQ(ris.esitoTaglio, -3);
            EXPECT_EQ(ris.passoStaffe, 0.0);
            EXPECT_TRUE(contiene(formattaC("scp=NEd/Ac=%.2f MPa = %.4f\x95" "fcd  =>  ac=%.4f",
                                           tensioneUtente(ris.tensMediaCp), ris.tensMediaCp / fcd, ris.alfaC)))
                << testo;
            EXPECT_EQ(rossoDi("SEZIONE NON ADATTA"), 255) << testo;
            EXPECT_FALSE(contiene("VEd <= min(VRsd, VRcd)")) << testo;
            const bool nulla = c.alfaC == 0.0;
            EXPECT_EQ(rossoDi("cp >= fcd: la compressione media impegna tutta la resistenza"), nulla ? 255 : -2)
                << testo;
        }
    }
}

// The closing line of the shear check is one fact with its verdict and the
// stored outcome: the shear and the resistance of the check that governs the
// shear reinforcement (its combination, the component of its shear, its own
// depth and cot theta), compared as the verdict says and as risult.ris
// stores it (rappResTaglio). The 30 x 60 beam, 3 + 3 bars of 20 mm and one
// on each side, stirrups of 8 mm on two legs (2 x 0.503 = 1.005 cm2), NTC
// 2018, fyd = 391.3 MPa:
//  - Tx = 15 t = 147.15 kN across the plane of Mx = -10 t m and no shear in
//    it, the stirrups designed: along x d = 26 cm, bw = 60 cm, cot theta =
//    2.5 (VRcd(2.5) = 341 kN); Asw/s = 147.1 / (0.9 x 26 x 39.13 x 2.5) =
//    6.43 cm2/m, s = 100.5 / 6.43 = 15.64 cm, kept 15.6: VRsd = 0.9 x 26 x
//    6.44 x 39.13 x 2.5 = 147.5 kN >= 147.1 (the cot theta stored for the
//    component in the plane alone was none, and gave VRsd = 0);
//  - combination 1, Ty = 100 kN across the web (d = 56, cot 2.5), asks the
//    stirrups the most, combination 2 (a skew bending, its shear across a
//    corner) governs the strut: the closing line compares combination 1's
//    VEd = 100 kN with its VRsd = 0.9 x 56 x 4.02 x 39.13 x 2.5 = 198.3 kN
//    (given 8 mm at 25 cm), and names it, where it printed combination 2's
//    VEd against a resistance at combination 2's depth and cot theta.
TEST_F(StradaStaffe, TheClosingShearLineIsTheGoverningChecksOwn) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    struct Caso {
        const char* nome;
        std::vector<Combinazione> comb;
        int progettoStaffe;
        int combStaffe;
        double vEd, vRsd;  // kN, hand values
    };
    const std::vector<Caso> casi{
        {"across the plane alone, designed", {{0, -10000, 0, 15000, 0, 0}}, 1, 1, 147.15, 147.5},
        {"stirrups of another combination, given",
         {{0, -10000, 0, 0, 100 * kg, 0}, {0, -8000, 2000, 1600, -9600, 0}},
         0,
         1,
         100.0,
         198.3},
        {"stirrups of another combination, designed",
         {{0, -10000, 0, 0, 100 * kg, 0}, {0, -8000, 2000, 1600, -9600, 0}},
         1,
         1,
         100.0,
         0},
    };
    const std::regex chiusura(
        "VEd (<=|>) (?:min\\(VRsd, VRcd\\)|VRsd \\(comb\\. n\\.ro (\\d+)\\));   ([0-9.]+) (<=|>) "
        "(?:min\\(([0-9.]+), ([0-9.]+)\\)|([0-9.]+))    =>  (VERIFICA POSITIVA|\\*\\*\\* VERIFICA NEGATIVA)");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20), c.comb);
        calcola(0, c.progettoStaffe);
        ASSERT_EQ(ris.combStaffe, c.combStaffe);
        const double vRsd = ris.vRsdStaffe + ris.vRsdPiegati;
        EXPECT_NEAR(ris.vSdStaffe / kg, c.vEd, 0.05);
        if (c.vRsd > 0) {
            EXPECT_NEAR(vRsd / kg, c.vRsd, 0.05);
        }
        EXPECT_NEAR(ris.cotTetaStaffe, 2.5, 1e-12);
        EXPECT_NEAR(ris.rappResTaglio, vRsd / ris.vSdStaffe, 1e-9);
        EXPECT_FALSE(ris.taglioArmaturaInsufficiente());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(testo, m, chiusura)) << testo;
        const bool minore = m[1] == "<=";
        EXPECT_EQ(m[4], m[1]);
        EXPECT_EQ(m[8] == "VERIFICA POSITIVA", minore);
        EXPECT_EQ(minore, !ris.taglioArmaturaInsufficiente());
        EXPECT_EQ(m[3], formattaC("%.2f", forzaUtenteBase(ris.vSdStaffe)));
        const std::string resistenza = m[7].matched ? m[7].str() : m[5].str();
        EXPECT_EQ(resistenza, formattaC("%.2f", forzaUtenteBase(vRsd)));
        if (m[2].matched) { EXPECT_EQ(m[2], std::to_string(ris.combStaffe)); }
        // Either way the printed numbers say what the verdict says.
        double destra = std::stod(resistenza);
        if (m[6].matched) destra = std::min(destra, std::stod(m[6].str()));
        EXPECT_EQ(std::stod(m[3].str()) <= destra, minore);
        // A combination other than the strut's is named.
        EXPECT_EQ(m[2].matched, ris.combStaffe != ris.combTaglio) << testo;
    }
}

// A shear across the plane of bending meets the torsion in its own check
// (NTC 2018 4.1.2.3.7): the 30 x 60 beam, 3 + 3 bars of 20 mm and one of 14 mm
// at mid-height of each side, 4 cm inside the faces, C25/30 (fcd = 14.11
// MPa), B450C (fyd = 391.3 MPa), Mx = 100 kN m, Tx = 150 kN, Mt = 28.5 kN m,
// stirrups of 8 mm on two legs. Tx is checked along x: d = 26 cm, bw = 60 cm,
// K = 0.9 x 260 x 600 x 0.5 x 14.11 = 990.5 kN; the torsion's thin-walled
// section t = 1800 / 180 = 10 cm, Omega = 20 x 50 = 1000 cm2, 2 Omega t
// 0.5 fcd = 141.1 kN m. At cot theta = 2.5 TEd/TRcd + VEd/VRcd = 28.5 /
// 48.65 + 150 / 341.6 = 0.586 + 0.439 = 1.025 > 1; the struts hold together
// at cot theta + 1 / cot theta = 1 / (28.5 / 141.1 + 150 / 990.5): cot theta
// = 2.4155, where Asw/s = 150 / (0.9 x 26 x 39.13 x 2.4155) = 6.78 cm2/m and
// At/s = 2850 / (2 x 1000 x 39.13 x 2.4155) = 1.51 cm2/m a leg: 6.78 + 2 x
// 1.51 = 9.80 cm2/m, s = 100.53 / 9.80 = 10.26 cm. The torsion met only the
// component in the plane of bending (none here): "max(6.55, 2.91, 0.00)",
// 8 mm at 12 cm (8.38 cm2/m) accepted and 15.3 cm designed.
TEST_F(StradaStaffe, TheShearAcrossThePlaneMeetsTheTorsion) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = [](Quarvo2Base& w) { w.datiArma->passoStaffe = 12; };
    std::vector<Barra> barre = treSopraTreSotto(30, 60, 20);
    barre.push_back({-11, 0, 14});
    barre.push_back({11, 0, 14});
    const double cot = 2.4155;
    for (int progettoStaffe : {0, 1}) {
        SCOPED_TRACE(progettoStaffe ? "designed" : "8 mm at 12 cm verified");
        prepara(30, 60, 1, barre, {{0, 100 * kg, 0, 150 * kg, 0, 28.5 * kg}});
        calcola(0, progettoStaffe);
        ASSERT_EQ(ris.combTaglio, 1);
        EXPECT_NEAR(ris.dTaglio, 26.0, 1e-9);
        EXPECT_NEAR(ris.bw, 60.0, 1e-9);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 1000.0, 1e-6);
        EXPECT_NEAR(ris.tTors, 10.0, 1e-9);
        // One inclination for the shear and the torsion, at which both hold.
        EXPECT_NEAR(ris.cotTeta, cot, 5e-5);
        EXPECT_NEAR(ris.cotTetaTors, cot, 5e-5);
        ASSERT_EQ(ris.combTaglioTorsione, 1);
        EXPECT_NEAR(ris.vSdTT / kg, 150.0, 1e-6);
        EXPECT_NEAR(ris.rappTaglioTors, 1.0, 1e-6);
        EXPECT_EQ(ris.esitoTaglioTorsione, 1);
        EXPECT_NEAR(ris.asTaglioTorsione, 9.80, 0.005);
        EXPECT_TRUE(contiene(formattaC("Asw= max(AstTg, AstTor, Asw Tg e Tor)= max(%.2f, %.2f, 9.80)= 9.80 cm\xB2/m",
                                       ris.asStaffeTaglio, 2 * ris.asTorsione)))
            << testo;
        EXPECT_TRUE(contiene(formattaC("TEd/TRcd + VEd/VRcd = %.4f  <= 1       VERIFICA POSITIVA", ris.rappTaglioTors)))
            << testo;
        if (progettoStaffe) {
            EXPECT_NEAR(ris.passoStaffe, 10.26, 0.005);
            EXPECT_DOUBLE_EQ(ris.passoStaffeProgettato(), 10.2);
            EXPECT_GE(ris.rappResTaglio, 1.0);
        } else {
            // 8.38 cm2/m at 12 cm: the pitch of the shear and the torsion is 10.26 cm.
            EXPECT_NEAR(ris.passoStaffe, 10.26, 0.005);
            EXPECT_EQ(ris.esitoPassoStaffe, 0);
            EXPECT_EQ(rossoDi("Passo inserito 12.00 >"), 255) << testo;
        }
    }
    // With Ty = 30 kN in the plane of bending too (d = 56 cm, bw = 30 cm) the
    // struts of the two faces share the web: the torsion meets both, V* = 150
    // + 30 x (60 x 26) / (30 x 56) = 177.86 kN on the face of Tx, and the
    // struts hold at cot theta + 1 / cot theta = 1 / (28.5 / 141.1 + 177.86 /
    // 990.5) = 1 / 0.38154: cot theta = 2.1574, where Tx asks Asw/s = 150 /
    // (0.9 x 26 x 39.13 x 2.1574) = 7.59 cm2/m and At/s = 2850 / (2 x 1000 x
    // 39.13 x 2.1574) = 1.69 cm2/m a leg: 7.59 + 2 x 1.69 = 10.97 cm2/m
    // (the face of Tx, the worse: 0.151 of its K against Ty's 0.033).
    prepara(30, 60, 1, barre, {{0, 100 * kg, 0, 150 * kg, 30 * kg, 28.5 * kg}});
    calcola(0, 0);
    ASSERT_EQ(ris.combTaglioTorsione, 1);
    EXPECT_NEAR(ris.vSdTT / kg, 177.857, 0.0005);
    EXPECT_NEAR(ris.rappTaglioTors, 1.0, 1e-6);
    EXPECT_NEAR(ris.cotTetaTors, 2.1574, 5e-5);
    EXPECT_NEAR(ris.asTaglioTorsione, 10.97, 0.005);
    EXPECT_TRUE(contiene("VEd: taglio sulle bielle; per un taglio in due componenti V*=V+V2")) << testo;
    EXPECT_TRUE(contiene(formattaC("comb.: 1; VEd=%.2f;", forzaUtenteBase(ris.vSdTT)))) << testo;
    EXPECT_EQ(ris.esitoPassoStaffe, 0);
}

// The stirrups take the legs of the check that asks them. The 30 x 60 beam
// with two stirrups across the base: four vertical legs, two horizontal ones
// (8 mm, 1.005 cm2 on two legs), NTC 2018, fyd = 391.3 MPa:
//  - combination 1, Mx = -10 t m, Tx = 100 kN across the plane: along x
//    d = 26 cm, bw = 60 cm, cot theta = 2.5, Asw/s = 100 / (0.9 x 26 x 39.13
//    x 2.5) = 4.37 cm2/m on the two horizontal legs, s = 100.53 / 4.37 =
//    23.0 cm (the beam minimum 4.50 cm2/m on them: 22.34 cm);
//  - combination 2, Ty = 150 kN on the four vertical legs (d = 56 cm): 3.04
//    cm2/m, s = 201.06 / 3.04 = 66 cm; it governs the strut.
// The legs of the strut's check (4) laid the steel of combination 1: 33.3 cm,
// whose two horizontal legs resist 0.9 x 26 x 3.02 x 39.13 x 2.5 = 69 kN <
// 100 (the check said 138 kN, "positive"). Designed now: 2 legs at 20.8 cm,
// the beam limit 0.8 d of combination 1's own depth (0.8 x 26, NTC 2018
// 4.1.6.1.1; the legs it crosses are these stirrups' too), not of the
// governing strut's (0.8 x 56 = 44.8 left 22.34 cm, the beam minimum):
// VRsd = 0.9 x 26 x (100.53 / 20.8 = 4.833) x 39.13 x 2.5 = 110.64 kN. Given
// 8 mm at 25 cm: 2 legs, 4.02 cm2/m, VRsd = 92.05 kN < 100, and the report's
// line says the legs and the steel the resistance was computed with.
TEST_F(StradaStaffe, TheStirrupsTakeTheLegsOfTheCheckThatAsksThem) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = [](Quarvo2Base& w) { w.datiArma->nStaffeBase = 2; };
    const std::vector<Combinazione> comb{{0, -10000, 0, 100 * kg, 0, 0}, {0, -10000, 0, 0, 150 * kg, 0}};
    for (int progettoStaffe : {1, 0}) {
        SCOPED_TRACE(progettoStaffe ? "designed" : "8 mm at 25 cm verified");
        prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20), comb);
        calcola(0, progettoStaffe);
        ASSERT_EQ(ris.combTaglio, 2);
        ASSERT_EQ(ris.combStaffe, 1);
        EXPECT_NEAR(ris.dStaffe, 26.0, 1e-9);
        EXPECT_EQ(ris.nBracci, 2);
        EXPECT_NEAR(ris.asStaffeTaglio, 4.37, 0.005);
        const double vRsd = (ris.vRsdStaffe + ris.vRsdPiegati) / kg;
        if (progettoStaffe) {
            EXPECT_NEAR(ris.passoStaffe, 0.8 * 26, 1e-9);
            EXPECT_NEAR(vRsd, 110.64, 0.005);
            EXPECT_FALSE(ris.taglioArmaturaInsufficiente());
            EXPECT_TRUE(contiene("s= 0.8\x95h utile= 0.8\x95 26.00 = 20.80 cm (comb. n.ro 1: altezza utile minima "
                                 "delle verifiche a taglio)"))
                << testo;
        } else {
            EXPECT_NEAR(vRsd, 92.05, 0.05);
            EXPECT_TRUE(ris.taglioArmaturaInsufficiente());
            EXPECT_TRUE(contiene("1f8 a 2 br. ogni 25.00 cm  => Asw/s=4.02 cm\xB2/m")) << testo;
        }
    }
}

// The steel for shear and torsion together is laid on the legs of its own
// check too. The same beam with two stirrups across the base:
//  - combination 1, Tx = 100 kN across the plane (two horizontal legs, d =
//    26 cm, cot theta = 2.5): 4.37 cm2/m, and Mt = 10 kN m: At/s = 1000 /
//    (2 x 1000 x 39.13 x 2.5) = 0.511 cm2/m a leg; together 4.37 + 2 x 0.511
//    = 5.39 cm2/m on two legs, s = 100.53 / 5.39 = 18.65 cm;
//  - combination 2, Ty = 400 kN on the four vertical legs (d = 56 cm, the
//    struts at cot theta = 2.215): 9.16 cm2/m, s = 201.06 / 9.16 = 21.96 cm.
// The stirrups keep combination 2's four legs; on them the steel for both is
// 4 x 5.39 / 2 = 10.78 cm2/m, and the pitch 18.65 cm (taken on four legs as
// it stood, 5.39 cm2/m gave 21.96 cm, where the two horizontal legs of
// combination 1 need 18.65).
TEST_F(StradaStaffe, TheSteelForShearAndTorsionTakesTheLegsOfItsCheck) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = [](Quarvo2Base& w) { w.datiArma->nStaffeBase = 2; };
    prepara(30, 60, 1, barreSopraSotto(30, 60, 3, 20),
            {{0, -10000, 0, 100 * kg, 0, 10 * kg}, {0, -10000, 0, 0, 400 * kg, 0}});
    calcola(0, 1);
    ASSERT_EQ(ris.combStaffe, 2);
    EXPECT_EQ(ris.nBracci, 4);
    EXPECT_NEAR(ris.asStaffeTaglio, 9.16, 0.005);
    EXPECT_NEAR(ris.cotTetaStaffe, 2.215, 0.0005);
    ASSERT_EQ(ris.combStaffeTaglioTorsione, 1);
    EXPECT_NEAR(ris.asTorsione, 0.511, 0.0005);
    EXPECT_NEAR(ris.asTaglioTorsione, 10.78, 0.005);
    EXPECT_NEAR(ris.passoStaffe, 18.65, 0.005);
    EXPECT_TRUE(contiene(formattaC("s= 100\x95Nb\x95" "A1s/Asw= 100\x95" "4\x95%.4f/10.78= 18.65 cm", area(8))))
        << testo;
}

// A 40 x 40 column about the origin.
void quadrato(FormaSez& f) {
    f.base = 40;
    f.altezza = 40;
    generaRettangolo(f);
}

// The angle 60 x 60 with legs 25 cm thick, drawn from its dimensions, its
// bars of 20 mm 4 cm inside the faces: the two outer corners, the ends of
// the legs and the inner corner.
void formaElle(FormaSez& f) {
    f.tipoForma = TipoForma::SezL;
    f.base = 25;
    f.altezza = 60;
    f.baseInf = 60;
    f.spessore2 = 25;
    aggiornaForma(f);
}
std::vector<Barra> barreElle() {
    // The centroid of the angle, (1500 x 12.5 + 875 x 42.5) / 2375 from each outer face.
    const double g = (1500 * 12.5 + 875 * 42.5) / 2375.0;
    std::vector<Barra> v;
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{4, 4}, {4, 56}, {21, 56}, {21, 21}, {56, 21}, {56, 4}})
        v.push_back({x - g, y - g, 20});
    return v;
}

// The report names the width bw of a shear checked across the section's y
// axis: the leg, web or side it runs along, or, where the outline has no side
// in the shear's direction, the least width across it between the extreme
// bars. C25/30 (fcd = 14.11 MPa), B450C (fyd = 391.3 MPa), NTC 2018:
//  - the angle under Tx = 100 kN alone, along its horizontal leg: d = 60 - 4
//    = 56 cm, bw = 25 cm, the leg's thickness (the vertical cuts through the
//    other leg are 60 cm); K = 0.9 x 56 x 25 x 0.5 x 1.411 = 888.9 kN,
//    VRcd(2.5) = 888.9 x 2.5 / 7.25 = 306.53 kN, cot theta = 2.5;
//  - the tee (web 30 x 60, flange 100 x 15, bars 4 cm inside) under Tx =
//    100 kN along its flange: d = 50 + 46 = 96 cm from the flange's end to
//    the farthest flange bar, bw = 15 cm, the flange's thickness (the cuts
//    through the web are 60 cm).
// (A shear oblique to the sides, the 40 x 40 column's diagonal, is split
// along them: TheTwoFacesOfAnObliqueShearShareTheirStruts.)
TEST_F(StradaStaffe, TheReportNamesTheShearWidth) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        std::vector<Barra> barre;
        Combinazione comb;
        double v, d, bw;  // kN, cm, cm
        const char* riga;
    };
    const std::vector<Caso> casi{
        {"angle, along a leg",
         formaElle,
         barreElle(),
         {0, 0, 0, 100 * kg, 0, 0},
         100,
         56,
         25,
         "bw=25.00 cm (spessore dell'ala lungo la direzione del taglio)"},
        {"tee, along the flange",
         formaTee,
         barreTee(),
         {0, 0, 0, 100 * kg, 0, 0},
         100,
         96,
         15,
         "bw=15.00 cm (larghezza minima dell'anima o dell'ala lungo la direzione del taglio)"},
    };
    for (const Caso& c : casi) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nome << (progettoStaffe ? ", designed" : ", verified"));
            preparaForma(c.forma, 0, c.barre, {c.comb});
            calcola(0, progettoStaffe);
            ASSERT_EQ(ris.combTaglio, 1);
            EXPECT_NEAR(ris.vEd / kg, c.v, 0.005);
            EXPECT_NEAR(ris.dTaglio, c.d, 1e-9);
            EXPECT_NEAR(ris.bw, c.bw, 1e-9);
            EXPECT_EQ(ris.vTaglioAltra, 0.0);
            EXPECT_TRUE(contiene(c.riga)) << testo;
            // Named once, before the check's lines that use it.
            EXPECT_EQ(testo.find(c.riga), testo.rfind(c.riga));
            const std::size_t verifica = testo.find(
                formattaC("VEd=%.2f N; d=%.2f cm; bw=%.2f cm", forzaUtenteBase(ris.vEd), c.d, c.bw));
            ASSERT_NE(verifica, std::string::npos) << testo;
            EXPECT_LT(testo.find(c.riga), verifica);
        }
    }
    // The angle's leg, with the hand values of its check.
    preparaForma(formaElle, 0, barreElle(), {{0, 0, 0, 100 * kg, 0, 0}});
    calcola(0, 0);
    EXPECT_NEAR(ris.cotTeta, 2.5, 1e-12);
    EXPECT_NEAR(ris.vRcd / kg, 306.53, 0.005);
}


// A shear oblique to the sides of a section is split along them, each
// component checked on the web or leg it runs along with its own d and bw;
// the two components' struts share the concrete, so the strut check is the
// joint one, VEd/VRcd + V2/VRcd,2 <= 1 at one inclination (NTC 2018
// 4.1.2.3.5.2: VRcd = 0.9 d bw alpha c 0.5 fcd (cot a + cot theta) /
// (1 + cot2 theta), whose factor of d bw both faces share; the report gives
// V* = VEd + V2 (bw d) / (bw2 d2) against this face's VRcd). C25/30, fcd =
// 0.85 x 24.9 / 1.5 = 14.11 MPa, B450C fyd = 391.3 MPa, vertical stirrups,
// no axial force (alpha c = 1), no moment (d the larger depth either way):
//  - 40 x 40 column, bars 4 cm inside, 127 kN on the diagonal: 127 / sqrt 2 =
//    89.80 kN along each side, d = 36, bw = 40 (the chord across the corner
//    gave bw 11.82, d 50.91); VRcd(2.5) = 0.9 x 36 x 40 x 0.5 x 1.411 x 2.5
//    / 7.25 = 315.29 kN; V* = 89.80 + 89.80 x 1 = 179.61 kN, 0.570 <= 1, so
//    cot theta = 2.5 holds; each face's stirrups Asw/s = 89.80 / (0.9 x 36 x
//    39.13 x 2.5) = 2.83 cm2/m (the chord asked the struts 127 / 131.7);
//  - 30 x 60 beam, bars 4 cm inside, Mx = -15 t m, My = 5 t m, Tx = Ty = 9 t
//    (88.29 kN at 9.81 N/kg): x component d = 26 (15 + 11), bw = 60, VRcd(2.5) = 0.9 x 26
//    x 60 x 0.5 x 1.411 x 2.5 / 7.25 = 341.56 kN; y component d = 56, bw =
//    30, VRcd(2.5) = 367.83 kN; the ratio of their d bw 1560 / 1680, so V*
//    = 88.29 x (1 + 1560 / 1680) = 170.27 kN on the x face (0.499), and on
//    the y face 88.29 x (1 + 1680 / 1560) = 183.37 kN, 0.499 alike;
//  - 60 x 60 angle, legs 25, bars 4 cm inside, 150 kN along its diagonal:
//    106.07 kN along each leg, d = 56, bw = 25: VRcd(2.5) = 0.9 x 56 x 25
//    x 0.5 x 1.411 x 2.5 / 7.25 = 306.53 kN, V* = 212.13 kN, 0.692; Asw/s
//    = 106.07 / (0.9 x 56 x 39.13 x 2.5) = 2.15 cm2/m;
//  - the column under 500 kN on the diagonal: 353.55 kN on each face, whose
//    own strut holds at 45 degrees (VRcd(1) = 0.9 x 36 x 40 x 0.5 x 1.411 /
//    2 = 457.16 kN, 0.773) but not with the other face's: V* = 707.11 kN >
//    457.16, the struts fail at every inclination.
// Verification (stirrups of 8 mm at 25 cm on two legs) and design of the
// stirrups alike.
TEST_F(StradaStaffe, TheTwoFacesOfAnObliqueShearShareTheirStruts) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    const auto diagonale = [kg](double v) { return v / std::sqrt(2.0) * kg; };
    const auto trave = [](FormaSez& f) {
        f.base = 30;
        f.altezza = 60;
        generaRettangolo(f);
    };
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        int elemento;
        std::vector<Barra> barre;
        Combinazione comb;
        double v, d, bw, v2, d2, bw2;  // kN, cm: the component stored and the other
        double vRcd, vStella, cot;     // kN, kN; 0 vRcd when the struts fail
        double asw;                    // cm2/m of the component designed; 0 not checked
    };
    const std::vector<Caso> casi{
        {"column, diagonal", quadrato, 0, treSopraTreSotto(40, 40, 20), {0, 0, 0, diagonale(127), diagonale(127), 0},
         89.80, 36, 40, 89.80, 36, 40, 315.29, 179.61, 2.5, 2.83},
        {"beam, oblique", trave, 1, barreSopraSotto(30, 60, 3, 20), {0, -15000, 5000, 9000, 9000, 0},
         88.29, 26, 60, 88.29, 56, 30, 341.56, 170.27, 2.5, 0},
        {"angle, diagonal", formaElle, 0, barreElle(), {0, 0, 0, diagonale(150), diagonale(150), 0},
         106.07, 56, 25, 106.07, 56, 25, 306.53, 212.13, 2.5, 2.15},
        {"column, the joint check fails", quadrato, 0, treSopraTreSotto(40, 40, 20),
         {0, 0, 0, diagonale(500), diagonale(500), 0}, 353.55, 36, 40, 353.55, 36, 40, 0, 707.11, 0, 0},
    };
    for (const Caso& c : casi) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nome << (progettoStaffe ? ", designed" : ", verified"));
            preparaForma(c.forma, c.elemento, c.barre, {c.comb});
            calcola(0, progettoStaffe);
            ASSERT_EQ(ris.combTaglio, 1);
            // The component stored and the other: either face may be the first.
            const bool scambiate = std::fabs(ris.dTaglio - c.d) > 1e-6 || std::fabs(ris.bw - c.bw) > 1e-6;
            const double v = scambiate ? c.v2 : c.v, d = scambiate ? c.d2 : c.d, bw = scambiate ? c.bw2 : c.bw;
            const double v2 = scambiate ? c.v : c.v2, d2 = scambiate ? c.d : c.d2, bw2 = scambiate ? c.bw : c.bw2;
            EXPECT_NEAR(ris.vEd / kg, v, 0.005);
            EXPECT_NEAR(ris.dTaglio, d, 1e-9);
            EXPECT_NEAR(ris.bw, bw, 1e-9);
            EXPECT_NEAR(ris.vTaglioAltra / kg, v2, 0.005);
            EXPECT_NEAR(ris.dTaglioAltra, d2, 1e-9);
            EXPECT_NEAR(ris.bwTaglioAltra, bw2, 1e-9);
            const double vStella = v + v2 * d * bw / (d2 * bw2);
            EXPECT_NEAR(ris.taglioSulleBielle() / kg, scambiate ? vStella : c.vStella, 0.01);
            const std::string bielle =
                formattaC("Bielle comuni alle due componenti: V*=VEd+V2\x95(bw\x95" "d)/(bw2\x95" "d2)= "
                          "%.2f+%.2f\x95(%.2f\x95%.2f)/(%.2f\x95%.2f)= %.2f N",
                          forzaUtenteBase(ris.vEd), forzaUtenteBase(ris.vTaglioAltra), bw, d, bw2, d2,
                          forzaUtenteBase(ris.taglioSulleBielle()));
            EXPECT_TRUE(contiene(bielle)) << testo;
            if (c.vRcd > 0) {
                EXPECT_NE(ris.esitoTaglio, -3);
                EXPECT_NEAR(ris.cotTeta, c.cot, 1e-12);
                // This face's own VRcd; the joint ratio is the same on either face.
                const double vRcd = scambiate ? ris.vRcd / kg : c.vRcd;
                EXPECT_NEAR(ris.vRcd / kg, vRcd, 0.005);
                const std::string riga =
                    formattaC("VEd/VRcd + V2/VRcd,2 = V*/VRcd= %.2f/%.2f= %.3f <= 1    =>  VERIFICA POSITIVA",
                              forzaUtenteBase(ris.taglioSulleBielle()), forzaUtenteBase(ris.vRcd),
                              ris.taglioSulleBielle() / ris.vRcd);
                EXPECT_TRUE(contiene(riga)) << testo;
                EXPECT_FALSE(contiene("V*/VRcd") && contiene("> 1    =>")) << testo;
                if (progettoStaffe && c.asw > 0) {
                    EXPECT_NEAR(ris.aswProg, c.asw, 0.005);
                }
            } else {
                // The joint check fails where each face alone holds at 45 degrees.
                EXPECT_EQ(ris.esitoTaglio, -3);
                EXPECT_LT(ris.vEd, ris.vResCls);
                EXPECT_NEAR(ris.vResCls / kg, 457.16, 0.005);
                EXPECT_NEAR(ris.taglioSulleBielle() / kg, c.vStella, 0.005);
                const std::string riga =
                    formattaC("VEd/VRcd + V2/VRcd,2 = V*/VRcd= %.2f/%.2f= %.3f > 1    =>  ",
                              forzaUtenteBase(ris.taglioSulleBielle()), forzaUtenteBase(ris.vResCls),
                              ris.taglioSulleBielle() / ris.vResCls);
                EXPECT_TRUE(contiene(riga)) << testo;
                EXPECT_EQ(rossoDi(riga), 255) << testo;
                EXPECT_TRUE(contiene("V* > VRcd  *** SEZIONE NON ADATTA ***")) << testo;
                EXPECT_FALSE(contiene("<= 1    =>  VERIFICA POSITIVA")) << testo;
            }
        }
    }
}


// The decree's strut limit is shared the same way (D.M. 9/1/1996 4.2.2.3.2:
// VRdu = 0.30 fcd bw d for each face, so Vx / VRdu,x + Vy / VRdu,y <= 1, i.e.
// V* = Vx + Vy (bw d)x / (bw d)y <= 0.30 fcd (bw d)x). The 40 x 40 column,
// bars of 20 mm 4 cm inside, stirrups of 8 mm at 25 cm on two legs, no moment
// (d = 36 cm either way), bw = 40 cm: the job's fck = 24.9 MPa, fcd = 24.9
// / 1.6 = 15.56 MPa = 158.64 kg/cm2 (9.81 N/kg), VRdu = 0.30 x 158.64 x
// 1440 = 68 532 kg = 672.3 kN. Along the
// diagonal, V / sqrt 2 on each face:
//  - 127 kN: 89.80 kN a face, V* = 179.61 kN <= VRdu (0.267), positive;
//  - 600 kN: 424.26 kN a face, below VRdu alone (0.631), but V* = 848.53 kN
//    > VRdu (1.263): the struts fail (the report says so in red).
TEST_F(StradaStaffe, TheDecreesStrutLimitIsSharedByTheTwoFaces) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    norma = kNormaDM96;
    for (double v : {127.0, 600.0}) {
        SCOPED_TRACE(v);
        const double faccia = v / std::sqrt(2.0) * kg;
        preparaForma(quadrato, 0, treSopraTreSotto(40, 40, 20), {{0, 0, 0, faccia, faccia, 0}});
        r.risposte = {Id::Yes};  // the material's gammaC of the decree, kept
        calcola(0, 0);
        const double fcd = l.materialeLavoro()->fcd;
        EXPECT_NEAR(fcd * 1440 * 0.30 / kg, 672.3, 0.05);
        const double vRdu = 0.30 * fcd * 40 * 36;
        ASSERT_EQ(ris.combTaglio, 1);
        EXPECT_NEAR(ris.vEd / kg, v / std::sqrt(2.0), 0.005);
        EXPECT_NEAR(ris.dTaglio, 36, 1e-9);
        EXPECT_NEAR(ris.bw, 40, 1e-9);
        EXPECT_NEAR(ris.vTaglioAltra / kg, v / std::sqrt(2.0), 0.005);
        EXPECT_NEAR(ris.vResCls, vRdu, 1e-6 * vRdu);
        EXPECT_NEAR(ris.taglioSulleBielle() / kg, v * std::sqrt(2.0), 0.01);
        const bool regge = v * std::sqrt(2.0) * kg <= vRdu;
        EXPECT_LT(ris.vEd, vRdu);  // each face alone holds
        const std::string riga = formattaC("VSdu/VRdu + V2/VRdu,2 = V*/VRdu= %.2f/%.2f= %.3f %s 1    =>  ",
                                           forzaUtenteBase(ris.taglioSulleBielle()), forzaUtenteBase(vRdu),
                                           ris.taglioSulleBielle() / vRdu, regge ? "<=" : ">");
        EXPECT_TRUE(contiene(riga)) << testo;
        EXPECT_TRUE(contiene(formattaC("V*=VSdu+V2\x95(bw\x95" "d)/(bw2\x95" "d2)= %.2f+%.2f",
                                       forzaUtenteBase(ris.vEd), forzaUtenteBase(ris.vTaglioAltra))))
            << testo;
        if (regge) {
            EXPECT_NE(ris.esitoTaglio, -3);
            EXPECT_TRUE(contiene(riga + "VERIFICA POSITIVA")) << testo;
        } else {
            EXPECT_EQ(ris.esitoTaglio, -3);
            EXPECT_EQ(rossoDi(riga), 255) << testo;
            EXPECT_FALSE(contiene("VSdu  <  0.30")) << testo;
        }
    }
}


// The torsion meets the shear of both faces (NTC 2018 4.1.2.3.7: TEd / TRcd
// + VEd / VRcd <= 1, the struts of both faces in the shear's term). The 40 x
// 40 column under 127 kN on its diagonal and Mt = 20 kN m, C25/30 (fcd =
// 14.11 MPa), B450C (fyd = 391.3 MPa), stirrups of 8 mm on two legs: the
// faces carry 89.80 kN each, d = 36, bw = 40, K = 0.9 x 36 x 40 x 0.5 x
// 1.411 = 914.33 kN, V* = 179.61 kN; the thin-walled section t = 1600 / 160
// = 10 cm, Omega = 30 x 30 = 900 cm2, 2 Omega t 0.5 fcd = 126.99 kN m. At
// cot theta = 2.5 the sum is 7.25 / 2.5 x (20 / 126.99 + 179.61 / 914.33) =
// 2.9 x 0.35392 = 1.026 > 1; the struts hold together at cot theta + 1 / cot
// theta = 1 / 0.35392 = 2.8255: cot theta = 2.4106, where each face asks
// Asw/s = 89.80 / (0.9 x 36 x 39.13 x 2.4106) = 2.94 cm2/m and the torsion
// At/s = 2000 / (2 x 900 x 39.13 x 2.4106) = 1.18 cm2/m a leg: 2.94 + 2 x
// 1.18 = 5.29 cm2/m, s = 100.53 / 5.29 = 18.99 cm (the column's 12 phi =
// 24 cm and 25 cm above it). The given 25 cm fails the pitch; a design
// adopts 18.9 cm.
TEST_F(StradaStaffe, TheTorsionMeetsBothFacesOfAnObliqueShear) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    const double faccia = 127 / std::sqrt(2.0) * kg;
    for (int progettoStaffe : {0, 1}) {
        SCOPED_TRACE(progettoStaffe ? "designed" : "8 mm at 25 cm verified");
        preparaForma(quadrato, 0, treSopraTreSotto(40, 40, 20), {{0, 0, 0, faccia, faccia, 20 * kg}});
        calcola(0, progettoStaffe);
        ASSERT_EQ(ris.combTaglioTorsione, 1);
        EXPECT_NEAR(ris.areaTors, 900.0, 1e-6);
        EXPECT_NEAR(ris.tTors, 10.0, 1e-9);
        EXPECT_NEAR(ris.vSdTT / kg, 179.61, 0.005);
        EXPECT_NEAR(ris.cotTeta, 2.4106, 5e-5);
        EXPECT_NEAR(ris.cotTetaTors, 2.4106, 5e-5);
        EXPECT_NEAR(ris.rappTaglioTors, 1.0, 1e-6);
        EXPECT_EQ(ris.esitoTaglioTorsione, 1);
        EXPECT_NEAR(ris.asTorsione, 1.18, 0.005);
        EXPECT_NEAR(ris.asTaglioTorsione, 5.29, 0.005);
        EXPECT_NEAR(ris.passoStaffe, 18.99, 0.005);
        EXPECT_TRUE(contiene(formattaC("comb.: 1; VEd=%.2f; VRcd=%.2f;", forzaUtenteBase(ris.vSdTT),
                                       forzaUtenteBase(ris.vRdTT))))
            << testo;
        EXPECT_TRUE(contiene(formattaC("TEd/TRcd + VEd/VRcd = %.4f  <= 1       VERIFICA POSITIVA", ris.rappTaglioTors)))
            << testo;
        EXPECT_TRUE(contiene("Asw= max(AstTg, AstTor, Asw Tg e Tor)= max(2.94, 2.36, 5.29)= 5.29 cm\xB2/m")) << testo;
        if (progettoStaffe) {
            EXPECT_DOUBLE_EQ(ris.passoStaffeProgettato(), 18.9);
        } else {
            EXPECT_EQ(ris.esitoPassoStaffe, 0);
            EXPECT_EQ(rossoDi("Passo inserito 25.00 >"), 255) << testo;
        }
    }
}

// What a reader of the stirrup derivation and of the interaction of shear and
// torsion recomputes by hand, from the numbers printed alone. Each number is
// printed to two decimals (four for cot theta), so a sum of n printed terms
// may be n half-units off.
struct LettoTaglioTorsione {
    std::string testo;
    int nb = 0;          // legs of the stirrups (heading)
    double a1 = 0;       // area of one leg (cm2)
    double fyd = 0;      // MPa
    double astTg = -1;   // shear steel of the stirrups' check (cm2/m)
    double astTor = -1;  // torsion steel on the stirrups' legs (cm2/m)
    double astTgTor = -1;  // steel for shear and torsion on the stirrups' legs (cm2/m)
};

double numero(const std::smatch& m, int i) {
    return std::stod(m[i].str());
}

// The derivation of the pitch: every term printed, the legs it is on, and the
// pitch, added up as a reader would.
void sommaDerivazioneStaffe(const std::string& testo) {
    SCOPED_TRACE("stirrup derivation");
    std::smatch m;
    const std::regex testa("N\\.ro bracci: Nb=(\\d+), Area sing\\.: A1s=([0-9.]+) cm");
    ASSERT_TRUE(std::regex_search(testo, m, testa)) << testo;
    const int nb = std::stoi(m[1].str());
    const double a1 = numero(m, 2);
    ASSERT_TRUE(std::regex_search(testo, m, std::regex("\\(fydSt=([0-9.]+) MPa\\)"))) << testo;
    const double fyd = numero(m, 1);
    // Shear: VEd / (0.9 d fyd cot theta), N / (cm MPa) = mm2/cm = cm2/m.
    const auto acciaio = [&](double vEd, double d, double cot) { return vEd / (0.9 * d * fyd * cot); };
    double astTg = 0, astTor = 0, astTgTor = 0;
    const std::regex taglio(
        "VEd=([0-9.]+) N;  d=([0-9.]+) cm; bw=[0-9.]+ cm, cot\\(q\\)=([0-9.]+)\\s*da VEd=[^:]*si ottiene: "
        "Asw/s=([0-9.]+) cm");
    if (std::regex_search(testo, m, taglio)) {
        astTg = numero(m, 4);
        EXPECT_NEAR(acciaio(numero(m, 1), numero(m, 2), numero(m, 3)), astTg, 0.005 + 1e-3 * astTg) << m[0];
    }
    const std::regex torsione(
        "Ast/s= TEd/\\([^)]*\\)\\)=([0-9.]+) cm.?/m\\s*per (\\d+) bracci: AstTor= (\\d+).([0-9.]+)= ([0-9.]+) cm");
    if (std::regex_search(testo, m, torsione)) {
        EXPECT_EQ(m[2], m[3]);
        EXPECT_EQ(m[1], m[4]);
        astTor = numero(m, 5);
        EXPECT_NEAR(std::stoi(m[2].str()) * numero(m, 4), astTor, 0.005 * (1 + std::stoi(m[2].str()))) << m[0];
        EXPECT_EQ(std::stoi(m[2].str()), std::max(nb, 2));
    }
    const std::regex tgTor(
        "Area staffe per Tg e Tor \\(Comb\\. n\\.ro \\d+\\): VEd=([0-9.]+) N; d=([0-9.]+) cm; cot\\(q\\)=([0-9.]+)"
        "\\s*Asw= VEd/\\([^)]*\\)\\) \\+ (\\d+).Ast/s= ([0-9.]+) \\+ (\\d+).([0-9.]+)= ([0-9.]+) cm.?/m su (\\d+) bracci"
        "(\\s*su Nb=(\\d+) bracci: Asw Tg e Tor= (\\d+)/(\\d+).([0-9.]+)= ([0-9.]+) cm)?");
    const bool conTgTor = testo.find("Area staffe per Tg e Tor") != std::string::npos;
    if (conTgTor) {
        ASSERT_TRUE(std::regex_search(testo, m, tgTor)) << testo;
        const double propria = numero(m, 5);
        EXPECT_NEAR(acciaio(numero(m, 1), numero(m, 2), numero(m, 3)), propria, 0.005 + 1e-3 * propria) << m[0];
        EXPECT_EQ(m[4], m[6]);
        const int bracciT = std::stoi(m[6].str()), bracci = std::stoi(m[9].str());
        EXPECT_EQ(bracciT, std::max(bracci, 2));
        const double somma = numero(m, 8);
        EXPECT_NEAR(propria + bracciT * numero(m, 7), somma, 0.005 * (2 + bracciT)) << m[0];
        if (m[10].matched) {
            // On other legs than the stirrups': the same steel on each leg.
            EXPECT_NE(bracci, nb);
            EXPECT_EQ(std::stoi(m[11].str()), nb);
            EXPECT_EQ(std::stoi(m[12].str()), nb);
            EXPECT_EQ(std::stoi(m[13].str()), bracci);
            EXPECT_EQ(m[14], m[8]);
            astTgTor = numero(m, 15);
            EXPECT_NEAR(nb * somma / bracci, astTgTor, 0.005 * (1.0 + double(nb) / bracci)) << m[0];
        } else {
            EXPECT_EQ(bracci, nb) << m[0];
            astTgTor = somma;
        }
    }
    const std::regex massimo("Asw= max\\(AstTg, AstTor, Asw Tg e Tor\\)= max\\(([0-9.]+), ([0-9.]+), ([0-9.]+)\\)= "
                             "([0-9.]+) cm");
    double asw = std::max({astTg, astTor, astTgTor});
    if (std::regex_search(testo, m, massimo)) {
        EXPECT_NEAR(numero(m, 1), astTg, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 2), astTor, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 3), astTgTor, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 4), asw, 1e-9) << m[0];
    }
    const std::regex passo("s= 100.Nb.A1s/Asw= 100.(\\d+).([0-9.]+)/([0-9.]+)= ([0-9.]+) cm");
    ASSERT_TRUE(std::regex_search(testo, m, passo)) << testo;
    EXPECT_EQ(std::stoi(m[1].str()), nb);
    EXPECT_NEAR(numero(m, 2), a1, 1e-9);
    EXPECT_NEAR(numero(m, 3), asw, 1e-9) << m[0];
    EXPECT_NEAR(100 * nb * a1 / asw, numero(m, 4), 0.005 + 0.005 / asw * numero(m, 4)) << m[0];
}

// The torsion block and the interaction: one inclination, the same TRcd,
// and the sum printed is the one of the numbers printed; the shear on the
// struts and its VRcd are those of the shear block when the interaction is
// of its combination.
void sommaInterazione(const std::string& testo) {
    SCOPED_TRACE("interaction");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(testo, m, std::regex("VERIFICA TORSIONE  \\(fcd=([0-9.]+) MPa\\)\\s*comb\\.: (\\d+);")))
        << testo;
    const double fcd = numero(m, 1);
    const std::string combTorsione = m[2];
    const std::regex torsione("TRcd=2.A.t.0\\.5.fcd.cot\\(q\\)/\\(1\\+ cot\\(q\\).?\\)=([0-9.]+) Ncm\\s*"
                              "con: A=([0-9.]+) cm.?; t=([0-9.]+) cm; cot\\(q\\)=([0-9.]+)");
    ASSERT_TRUE(std::regex_search(testo, m, torsione)) << testo;
    const double tRcd = numero(m, 1), cot = numero(m, 4);
    // TRcd = 2 A t 0.5 fcd cot / (1 + cot2): cm2 cm MPa x 100 -> N cm.
    EXPECT_NEAR(numero(m, 2) * numero(m, 3) * fcd * 100 * cot / (1 + cot * cot), tRcd, 1e-4 * tRcd) << m[0];
    const std::regex interazione(
        "comb\\.: (\\d+); VEd=([0-9.]+); VRcd=([0-9.]+); TEd=([0-9.]+); TRcd=([0-9.]+); cot\\(q\\)=([0-9.]+)\\s*"
        "TEd/TRcd \\+ VEd/VRcd\\s*= ([0-9.]+)");
    ASSERT_TRUE(std::regex_search(testo, m, interazione)) << testo;
    const double v = numero(m, 2), vr = numero(m, 3), t = numero(m, 4), tr = numero(m, 5);
    EXPECT_NEAR(t / tr + v / vr, numero(m, 7), 1e-4) << m[0];
    if (m[1] == combTorsione) {
        EXPECT_NEAR(numero(m, 6), cot, 1e-4) << m[0];
        EXPECT_NEAR(tr, tRcd, 0.005) << m[0];
    }
    // The struts of the shear block's own face.
    std::smatch b;
    if (std::regex_search(testo, b, std::regex("VERIFICHE TAGLIO comb\\. n\\.ro: (\\d+);")) && b[1] == m[1]) {
        std::smatch q;
        if (std::regex_search(testo, q, std::regex("V\\*/VRcd= ([0-9.]+)/([0-9.]+)="))) {
            EXPECT_EQ(q[1], m[2]) << q[0] << " / " << m[0];
            EXPECT_EQ(q[2], m[3]) << q[0] << " / " << m[0];
        } else if (std::regex_search(testo, q, std::regex("cot\\(q\\)=([0-9.]+)\\s*VRcd= [^=]*= ([0-9.]+) N"))) {
            EXPECT_EQ(q[2], m[3]) << q[0] << " / " << m[0];
            EXPECT_NEAR(numero(q, 1), numero(m, 6), 1e-4) << q[0] << " / " << m[0];
        }
    }
}

// The stirrups for shear and torsion and their interaction as a reader
// recomputes them from the report, C25/30 (fcd = 14.11 MPa), B450C (fyd =
// 391.3 MPa), NTC 2018, stirrups of 8 mm (0.5027 cm2 a leg):
//  - the 30 x 60 beam of 3 + 3 bars of 20 mm and one of 14 mm at mid-height
//    of each side, Mx = 100 kN m, Tx = 150 kN, Mt = 28.5 kN m (two legs
//    across x): 6.78 + 2 x 1.51 = 9.80 cm2/m, s = 100.53 / 9.80 = 10.26 cm;
//  - the same beam under Tx = Ty = 90 kN and Mt = 25 kN m, each component
//    meeting the torsion;
//  - the same section as a column under Tx = Ty = 90 kN and Mt = 25 kN m:
//    the faces (d = 26, bw = 60 and d = 56, bw = 30) share one inclination,
//    and the interaction gives the face the shear block gives, its V* and
//    VRcd (it gave the other face's, 173571.43 / 349071.43, beside the shear
//    block's 186923.08 / 375923.08: the same ratio, numbers found nowhere
//    else);
//  - the 40 x 40 column and the 60 x 60 angle (legs 25) under a diagonal
//    shear split on their faces, with torsion;
//  - the 30 x 60 beam with two stirrups across its base (four vertical legs,
//    two horizontal): combination 1, Tx = 100 kN on the two horizontal legs
//    (d = 26, cot theta = 2.5: 100000 / (0.9 x 26 x 391.3 x 2.5) x 10 = 4.37
//    cm2/m) with Mt = 10 kN m (At/s = 0.51 a leg): 4.37 + 2 x 0.51 = 5.39
//    cm2/m on two legs, 4 / 2 x 5.39 = 10.78 cm2/m on the stirrups' four
//    legs, s = 100 x 4 x 0.5027 / 10.78 = 18.65 cm (the line said "4 x Ast/s
//    = 10.78", which 4.37 + 4 x 0.51 = 6.41 is not).
TEST_F(StradaStaffe, TheShearAndTorsionDerivationAddsUpByHand) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    std::vector<Barra> barre = treSopraTreSotto(30, 60, 20);
    barre.push_back({-11, 0, 14});
    barre.push_back({11, 0, 14});
    const auto rettangolo = [](double b, double h) {
        return [b, h](FormaSez& f) {
            f.base = b;
            f.altezza = h;
            generaRettangolo(f);
        };
    };
    const double diagonale = 150 / std::sqrt(2.0) * kg;
    struct Caso {
        const char* nome;
        std::function<void(FormaSez&)> forma;
        int elemento;
        std::vector<Barra> barre;
        std::vector<Combinazione> comb;
        int staffeBase;
        double passo;  // cm, a design's (0: no hand value)
    };
    const std::vector<Caso> casi{
        {"beam, Tx across the plane, Mt", rettangolo(30, 60), 1, barre, {{0, 100 * kg, 0, 150 * kg, 0, 28.5 * kg}}, 1,
         10.26},
        {"column 30 x 60, Tx = Ty, Mt", rettangolo(30, 60), 0, barre, {{0, 0, 0, 90 * kg, 90 * kg, 25 * kg}}, 1, 0},
        {"beam, Tx = Ty, Mt", rettangolo(30, 60), 1, barre, {{0, 100 * kg, 0, 90 * kg, 90 * kg, 25 * kg}}, 1, 0},
        {"column 40 x 40, Tx = Ty, Mt", quadrato, 0, treSopraTreSotto(40, 40, 20),
         {{0, 0, 0, 90 * kg, 90 * kg, 25 * kg}}, 1, 0},
        {"angle, diagonal, Mt", formaElle, 0, barreElle(), {{0, 0, 0, diagonale, diagonale, 15 * kg}}, 1, 0},
        {"beam, shear and torsion on other legs", rettangolo(30, 60), 1, barreSopraSotto(30, 60, 3, 20),
         {{0, -10000, 0, 100 * kg, 0, 10 * kg}, {0, -10000, 0, 0, 400 * kg, 0}}, 2, 18.65},
    };
    for (const Caso& c : casi) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nome << (progettoStaffe ? ", designed" : ", verified"));
            ritocco = [&c](Quarvo2Base& w) { w.datiArma->nStaffeBase = c.staffeBase; };
            preparaForma(c.forma, c.elemento, c.barre, c.comb);
            calcola(0, progettoStaffe);
            ASSERT_NE(ris.combTaglioTorsione, 0);
            ASSERT_NE(ris.combStaffeTaglioTorsione, 0);
            sommaDerivazioneStaffe(testo);
            sommaInterazione(testo);
            if (c.passo > 0) {
                EXPECT_NEAR(ris.passoStaffe, c.passo, 0.005);
            }
        }
    }
}

// What the older codes' stirrup derivation shows a reader, from "Asw/s" of
// Vwd = Asw fydSt 0.9 d / s to the AstTg the pitch is of: the share of the
// stirrups, their inclination factor sin a + cos a, the 0.01 cm2/m the
// calculation adds to each part as a rounding margin, the bent bars' share
// (0.8 fyd, sin b + cos b: Asb/s = share Asw/s fydSt / (0.8 fyd (sin b + cos
// b))) and the beam minimum 0.10 (1 + 0.15 d / bw) bw where it governs. Each
// line is checked from the numbers it prints (two decimals each: a term may
// be half a unit off, times its factor) and from the numbers printed before
// it; the pitch is of the AstTg printed, and AstTg is the stored steel.
struct AttesaDecreto {
    double quotaStaffe = 100;  // % of Vwd to the stirrups
    double alfa = 90;          // stirrups' inclination (degrees)
    bool piegati = false;      // bent bars sharing the shear (at 45 degrees)
    bool minimo = false;       // the beam minimum governs
};

void sommaDerivazioneDecreto(const std::string& testo, const AttesaDecreto& a, double avS) {
    SCOPED_TRACE("stirrup derivation, older codes");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(testo, m, std::regex("PASSO STAFFE\\. \\(N\\.ro bracci: NL=(\\d+), Area singola "
                                                       "staffa: A1s=([0-9.]+) cm")))
        << testo;
    const int nb = std::stoi(m[1].str());
    const double a1 = numero(m, 2);
    ASSERT_TRUE(std::regex_search(testo, m, std::regex("fydSt=([0-9.]+) MPa\\)\\s*VSdu=[0-9.]+ N; d=([0-9.]+) cm")))
        << testo;
    const double fyds = numero(m, 1), d = numero(m, 2);
    // Vwd / (fydSt 0.9 d): N / (MPa cm) = mm2/cm = cm2/m.
    ASSERT_TRUE(std::regex_search(
        testo, m, std::regex("=([0-9.]+) N\\s*da Vwd=Asw.fydSt.0\\.9.d/s si ottiene: Asw/s=([0-9.]+) cm")))
        << testo;
    const std::string aswS = m[2];
    const double asw = numero(m, 2);
    EXPECT_NEAR(numero(m, 1) / (fyds * 0.9 * d), asw, 0.005 + 1e-4 * asw) << m[0];
    const bool soloStaffe = !a.piegati && !a.minimo;
    std::string ultimo;  // the last steel printed: AstTg
    // The stirrups' part.
    const std::regex staffe(
        "(Ast/s|AstTg)= (?:([0-9.]+)%\\x95)?Asw/s(/\\(sin.?a\\+cos.?a\\))? \\+ 0\\.01= (?:([0-9.]+)\\x95)?([0-9.]+)"
        "(?:/([0-9.]+))? \\+ 0\\.01= ([0-9.]+) cm.?/m");
    ASSERT_TRUE(std::regex_search(testo, m, staffe)) << testo;
    EXPECT_EQ(m[1], soloStaffe ? "AstTg" : "Ast/s") << m[0];
    EXPECT_EQ(m[5], aswS) << m[0];
    double fattore = 1;
    EXPECT_EQ(m[2].matched, a.piegati) << m[0];
    EXPECT_EQ(m[4].matched, a.piegati) << m[0];
    if (a.piegati) {
        EXPECT_NEAR(numero(m, 2), a.quotaStaffe, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 4), a.quotaStaffe / 100, 1e-9) << m[0];
        fattore *= numero(m, 4);
    }
    EXPECT_EQ(m[3].matched, a.alfa != 90) << m[0];
    EXPECT_EQ(m[6].matched, a.alfa != 90) << m[0];
    if (a.alfa != 90) {
        const double g = a.alfa * std::numbers::pi / 180;
        EXPECT_NEAR(numero(m, 6), std::sin(g) + std::cos(g), 5e-5) << m[0];
        fattore /= numero(m, 6);
    }
    const double ast = numero(m, 7);
    EXPECT_NEAR(fattore * asw + 0.01, ast, 0.005 * (1 + fattore) + 1e-9) << m[0];
    ultimo = m[7];
    // The bent bars' part and the sum of the two.
    const std::regex piegati("Asb/s= ([0-9.]+)%.Asw/s.fydSt/\\(0\\.8.fyd.\\(sin.?b\\+cos.?b\\)\\) \\+ 0\\.01= "
                             "([0-9.]+)\\x95([0-9.]+)\\x95([0-9.]+)/\\(0\\.8\\x95([0-9.]+)\\x95([0-9.]+)\\) \\+ 0\\.01= "
                             "([0-9.]+) cm");
    const std::regex somma("AstTg= Ast/s \\+ Asb/s= ([0-9.]+) \\+ ([0-9.]+)= ([0-9.]+) cm");
    double asb = 0;
    ASSERT_EQ(std::regex_search(testo, m, piegati), a.piegati) << testo;
    if (a.piegati) {
        EXPECT_NEAR(numero(m, 1), 100 - a.quotaStaffe, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 2), (100 - a.quotaStaffe) / 100, 1e-9) << m[0];
        EXPECT_EQ(m[3], aswS) << m[0];
        EXPECT_NEAR(numero(m, 4), fyds, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 6), std::sqrt(2.0), 5e-5) << m[0];  // sin 45 + cos 45
        const double f = numero(m, 2) * numero(m, 4) / (0.8 * numero(m, 5) * numero(m, 6));
        asb = numero(m, 7);
        EXPECT_NEAR(f * asw + 0.01, asb, 0.005 * (1 + f) + 1e-9) << m[0];
        ultimo = m[7];
    }
    // Their sum, where the beam minimum does not govern; under it, the max
    // of the minimum and the parts.
    ASSERT_EQ(std::regex_search(testo, m, somma), a.piegati && !a.minimo) << testo;
    if (a.piegati && !a.minimo) {
        EXPECT_NEAR(numero(m, 1), ast, 1e-9) << m[0];
        EXPECT_NEAR(numero(m, 2), asb, 1e-9) << m[0];
        EXPECT_NEAR(ast + asb, numero(m, 3), 0.015) << m[0];  // three roundings
        ultimo = m[3];
    }
    // The beam minimum where it governs.
    const std::regex minimo("AstTg= max\\(0\\.10.\\(1\\+0\\.15.d/bw\\).bw, Ast/s(?: \\+ Asb/s)?\\)= "
                            "max\\(0\\.10.\\(1\\+0\\.15.([0-9.]+)/([0-9.]+)\\).([0-9.]+), ([0-9.]+)(?: \\+ ([0-9.]+))?\\)= "
                            "([0-9.]+) cm");
    ASSERT_EQ(std::regex_search(testo, m, minimo), a.minimo) << testo;
    if (a.minimo) {
        EXPECT_NEAR(numero(m, 1), d, 1e-9) << m[0];
        EXPECT_EQ(m[2], m[3]) << m[0];
        const double bw = numero(m, 2);
        EXPECT_EQ(m[5].matched, a.piegati) << m[0];
        EXPECT_NEAR(numero(m, 4), ast, 1e-9) << m[0];
        const double parti = m[5].matched ? ast + numero(m, 5) : ast;
        if (m[5].matched) { EXPECT_NEAR(numero(m, 5), asb, 1e-9) << m[0]; }
        const double amin = 0.10 * (1 + 0.15 * d / bw) * bw;
        EXPECT_GT(amin, parti) << m[0];
        EXPECT_NEAR(amin, numero(m, 6), 0.005 + 1e-9) << m[0];
        ultimo = m[6];
    }
    // The stored steel, and the pitch of the steel printed last.
    EXPECT_NEAR(std::stod(ultimo), avS, 0.005 + 1e-9) << ultimo;
    const std::regex passo("s= 100.Nb.A1s/Asw= 100.(\\d+).([0-9.]+)/([0-9.]+)= ([0-9.]+) cm");
    ASSERT_TRUE(std::regex_search(testo, m, passo)) << testo;
    EXPECT_EQ(std::stoi(m[1].str()), nb);
    EXPECT_NEAR(numero(m, 2), a1, 1e-9);
    EXPECT_EQ(m[3], ultimo) << m[0];
    EXPECT_NEAR(100 * nb * a1 / numero(m, 3), numero(m, 4), 0.005 + 0.005 / numero(m, 3) * numero(m, 4)) << m[0];
}

// The 30 x 60 beam of 3 + 3 bars of 20 mm under Mx = 100 kN m and Tx across
// its 60 cm face (d = 26 cm, bw = 60 cm; web 30 cm), stirrups of 8 mm on two
// legs (A1s = 0.5027 cm2), fydSt = 391.30 MPa, under the D.M. 1996 and the
// NTC 2005. Vcd = 0.60 fctd bw d exceeds half the shear, so Vwd = 0.5 VSdu:
//  - Tx = 150 kN, vertical stirrups: Asw/s = 75000 / (391.30 x 0.9 x 26) =
//    8.19 cm2/m, AstTg = 8.19 + 0.01 = 8.20, s = 100.53 / 8.20 = 12.26 cm;
//  - Tx = 20 kN: 1.09 + 0.01 = 1.10 < 0.10 (1 + 0.15 x 26 / 30) 30 = 3.39
//    cm2/m, the beam minimum, s = 29.66 cm;
//  - Tx = 150 kN, 60 % to the stirrups and 40 % to bent bars at 45 degrees:
//    0.6 x 8.19 + 0.01 = 4.92 and 0.4 x 8.19 x 391.30 / (0.8 x 391.30 x
//    1.4142) + 0.01 = 2.91, 7.83 cm2/m, s = 12.84 cm;
//  - Tx = 150 kN, stirrups at 45 degrees: 8.19 / 1.4142 + 0.01 = 5.80 cm2/m,
//    s = 17.33 cm;
//  - Tx = 20 kN, stirrups and bent bars: 0.6 x 1.0930 + 0.01 = 0.67 and
//    0.40 cm2/m, the beam minimum 3.39 governs.
TEST_F(StradaStaffe, TheDecreesStirrupDerivationAddsUpByHand) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    struct Caso {
        const char* nome;
        double v;  // kN
        AttesaDecreto a;
        double avS;  // cm2/m, by hand
    };
    const std::vector<Caso> casi{
        {"vertical stirrups", 150, {}, 8.20},
        {"beam minimum", 20, {.minimo = true}, 3.39},
        {"stirrups and bent bars", 150, {.quotaStaffe = 60, .piegati = true}, 7.83},
        {"inclined stirrups", 150, {.alfa = 45}, 5.80},
        {"stirrups and bent bars, beam minimum", 20, {.quotaStaffe = 60, .piegati = true, .minimo = true}, 3.39},
    };
    for (int n : {kNormaDM96, kNormaNTC2005}) {
        norma = n;
        for (const Caso& c : casi) {
            for (int progettoStaffe : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "code " << n << ", " << c.nome
                                                << (progettoStaffe ? ", designed" : ", verified"));
                ritocco = [&c](Quarvo2Base& w) {
                    w.datiArma->insStaffe = 1;
                    w.datiArma->insPiegati = c.a.piegati ? 1 : 0;
                    w.datiArma->percStaffe = c.a.quotaStaffe;
                    w.datiArma->percPiegati = 100 - c.a.quotaStaffe;
                    w.datiArma->inclinStaffe = c.a.alfa;
                    w.datiArma->inclinPiegati = 45;
                };
                prepara(30, 60, 1, treSopraTreSotto(30, 60, 20), {{0, 100 * kg, 0, c.v * kg, 0, 0}});
                r.risposte = {Id::Yes};  // the material's gammaC of the code, kept
                calcola(0, progettoStaffe);
                ASSERT_EQ(ris.combStaffe, 1);
                EXPECT_NEAR(ris.avS, c.avS, 0.005);
                sommaDerivazioneDecreto(testo, c.a, ris.avS);
            }
        }
    }
}

// A beam without shear reinforcement under an axial tension: sigma cp =
// NEd / Ac counts with its sign (EN 1992-1-1 6.2.2(1), NEd > 0 in
// compression), so the tension takes from VRd,c what a compression would add.
// 30 x 50, eight bars of 16 mm, C25/30: N = 60 t of tension, M = 1 t*m,
// V = 5 t. By hand (MPa, mm): sigma cp = -588600 / 150000 = -3.924;
// k = 1 + sqrt(200 / 460) = 1.6594; rho l = 16.08 / (30 * 46) = 0.01166 (the
// whole steel in tension); VRd1 = (0.18 k (100 rho l 24.90)^(1/3) / 1.5 +
// 0.15 sigma cp) 300 * 460 = (0.611938 - 0.5886) 138000 = 3220.6 N; VRd2 =
// (0.3733 - 0.5886) 138000 < 0; VEd = 49050 N fails (with sigma cp taken as 0
// the run read 84447 N and said the check satisfied).
TEST_F(StradaStaffe, ATensionLowersTheResistanceWithoutShearReinforcement) {
    ritocco = [](Quarvo2Base& w) { w.datiArma->nonArmaTg = 1; };
    for (const int codice : {kNormaNTC2008, kNormaNTC2018}) {
        SCOPED_TRACE(codice);
        norma = codice;
        prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), {{-60000, 1000, 0, 0, 5000, 0}});
        calcola(0, 0);
        EXPECT_EQ(ris.combTaglio, 1);
        EXPECT_NEAR(ris.tensMediaCp, -60000.0 / 1500.0, 1e-9);  // kg/cm2
        EXPECT_NEAR(ris.vRd1 * 9.81, 3220.6, 0.5);
        EXPECT_LT(ris.vRd2, 0.0);
        EXPECT_NEAR(ris.vRd0, ris.vRd1, 1e-9);
        EXPECT_EQ(ris.esitoTaglioSenzaArm, 0);
        EXPECT_TRUE(contiene("sCP=-3.9240")) << testo;
        EXPECT_TRUE(contiene("d = 3220.6")) << testo;
        EXPECT_TRUE(contiene("VEd > max(VRd1, VRd2)"));
        EXPECT_FALSE(contiene("VEd < max(VRd1, VRd2)"));
        EXPECT_FALSE(contiene("SONO POSITIVE"));
        EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
    }
}

// The design of the bars meets the same resistance: at rho l = 0.02 VRd1 =
// (0.18 * 1.658 (2 * 24.90)^(1/3) / 1.5 - 0.5886) 300 * 462 = 19.9 kN is
// still short of 49 kN. No bars serve: the design says the section must be
// resized and that it was given up, writes no results, and the job keeps
// the bars it had.
TEST_F(StradaStaffe, TheDesignFindsNoBarsForATensionItCannotTake) {
    ritocco = [](Quarvo2Base& w) { w.datiArma->nonArmaTg = 1; };
    const std::vector<Barra> barre = barreSopraSotto(30, 50, 3, 16);
    prepara(30, 50, 1, barre, {{-60000, 1000, 0, 0, 5000, 0}});
    progettaSenzaRisultati();
    EXPECT_TRUE(r.mostrata(kChiaveInadattaTaglio));
    EXPECT_TRUE(stesseBarreDate(*l.ferri, barre));
}

// A compression keeps its 0.2 fcd cap there (the column of the same section,
// N = 150 t: sigma cp = 9.81 MPa, taken as 0.2 * 14.11 = 2.822).
TEST_F(StradaStaffe, ACompressionKeepsItsCapWithoutShearReinforcement) {
    ritocco = [](Quarvo2Base& w) { w.datiArma->nonArmaTg = 1; };
    prepara(30, 50, 0, barreSopraSotto(30, 50, 3, 16), {{150000, 3000, 0, 0, 15000, 0}});
    calcola(0, 0);
    EXPECT_TRUE(contiene("sCP=2.8220")) << testo;
}

// The hollow box 60 x 100 with walls 15 cm: ten bars of 20 mm along the
// top and the bottom (x = 0, +-13, +-26; y = +-46), six of 16 mm along the
// sides (x = +-26; y = 0, +-23), their centres 4 cm inside the faces.
void scatolare(FormaSez& f) {
    f.tipoForma = TipoForma::RettangolareCava;
    f.base = 60;
    f.altezza = 100;
    f.spessore = f.spessore2 = 15;
    generaRettangoloCavo(f);
}
std::vector<Barra> barreScatolare() {
    std::vector<Barra> v;
    for (double x : {-26.0, -13.0, 0.0, 13.0, 26.0})
        for (double y : {-46.0, 46.0}) v.push_back({x, y, 20});
    for (double x : {-26.0, 26.0})
        for (double y : {-23.0, 0.0, 23.0}) v.push_back({x, y, 16});
    return v;
}

// The box of the codes 2 and 3 cases under N = 4000 kN and a shear Ty, with
// stirrups of 10 mm at 10 cm; C25/30 (fcd = 0.85 x 24.90 / 1.5 = 14.11 MPa).
// By hand, NTC 2018:
//  - sigma cp = 4000 kN / 3900 cm2 = 10.256 MPa = 0.7269 fcd, alpha c =
//    2.5 (1 - 0.7269) = 0.6828 ([4.1.22]); d = 50 + 46 = 96 cm, bw = 2 x 15 =
//    30 cm; K = 0.9 d bw alpha c 0.5 fcd = 0.9 x 960 x 300 x 0.6828 x 7.055 =
//    1248.6 kN, VRcd = K cot / (1 + cot2) ([4.1.28]), at most K / 2 = 624.3;
//  - the torsion wall t = min(A / u = 6000 / 320 = 18.75, the wall 15) = 15
//    cm, Omega = 45 x 85 = 3825 cm2, TRcd = 2 Omega t 0.5 fcd cot / (1 +
//    cot2) = W cot / (1 + cot2), W = 3825 x 15 x 1.411 = 809.6 kN m ([4.1.27]).
struct ScatolaNtc {
    double k, w;  // kg, kg*cm
    // cot theta at which the struts carry V alone, and at which V and T hold together.
    double cotTaglio(double v) const {
        const double q = k / v;
        return (q + std::sqrt(q * q - 4)) / 2;
    }
    double cotComune(double v, double t) const {
        const double q = 1 / (v / k + t / w);
        return (q + std::sqrt(q * q - 4)) / 2;
    }
    double vRcd(double c) const { return k * c / (1 + c * c); }
    double tRcd(double c) const { return w * c / (1 + c * c); }
};
// Stirrups of 10 mm at 10 cm, the box's.
void staffe10ogni10(Quarvo2Base& w) {
    w.datiArma->diamStaffe = 10;
    w.datiArma->passoStaffe = 10;
}

ScatolaNtc scatolaNtc(const Materiale& m) {
    const double fcd = m.fcd;  // kg/cm2
    const double sigma = 4000e3 * kKgPerN / 3900, alfaC = 2.5 * (1 - sigma / fcd);
    return {0.9 * 96 * 30 * alfaC * 0.5 * fcd, 3825.0 * 15 * fcd};
}

// A torsion below the material's share of TRcd (20 %) needs no steel of its
// own, but its struts are the shear's: TEd / TRcd + VEd / VRcd <= 1 takes it
// whatever its size (NTC 2018 4.1.2.3.7, EN 1992-1-1 (6.29)). The box under
// N = 4000 kN, Mx = 300 kN m, Mt = 60 kN m:
//  - NTC 2008 and 2018, Ty = 600 kN: the shear alone holds at cot theta =
//    1.3278 (VRcd = 600 kN); TRcd = 809.6 x 1.3278 / 2.7631 = 389.0 kN m, of
//    which 20 % = 77.8 > 60: neglected for the steel; 60 / 389.0 + 600 / 600 =
//    1.1542 > 1, and at cot theta = 1, 60 / 404.8 + 600 / 624.3 = 1.109: no
//    inclination holds;
//  - D.M. 1996 and NTC 2005, Ty = 1200 kN: VRdu = 0.30 fcd bw d and TRc =
//    0.5 fcd Be hs (D.M. 9/1/1996 4.2.2.3.2 and 4.2.2.4) with Be = 52 x 92 =
//    4784 cm2 through the bars' axes, hs = (60 - 2 x 4) / 6 = 8.667 cm; fcd =
//    24.90 / 1.6 = 15.56 MPa: VRdu = 1344.6 kN, TRc = 322.6 kN m (20 % = 64.5 >
//    60); 60 / 322.6 + 1200 / 1344.6 = 1.0784 > 1.
// The run checked the shear alone and called the section verified; now the
// interaction fails, in the results file, the report's block and its
// closing banner; a design of the stirrups designs none, and a design of the
// bars says the section must be resized.
TEST_F(StradaStaffe, ANeglectedTorsionMeetsTheShearOnTheStruts) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = staffe10ogni10;
    struct Caso {
        int codice;
        double v;  // kN
    };
    for (const Caso c : {Caso{kNormaDM96, 1200}, Caso{kNormaNTC2005, 1200}, Caso{kNormaNTC2008, 600},
                         Caso{kNormaNTC2018, 600}}) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "code " << c.codice << (progettoStaffe ? ", designed" : ", verified"));
            norma = c.codice;
            preparaForma(scatolare, 1, barreScatolare(), {{4000 * kg, 300 * kg, 0, 0, c.v * kg, 60 * kg}});
            const bool vecchi = c.codice <= kNormaNTC2005;
            if (vecchi) r.risposte = {Id::Yes};  // the material's gammaC of the code, kept
            calcola(0, progettoStaffe);
            const Materiale& m = *l.materialeLavoro();
            double somma = 0, tRcd = 0;
            if (vecchi) {
                const double vRdu = 0.30 * m.fcd * 30 * 96;
                tRcd = 0.5 * m.fcd * 4784 * (52.0 / 6);
                somma = 60 * 100 * kg / tRcd + c.v * kg / vRdu;
                EXPECT_NEAR(ris.vRdTT, vRdu, 1e-6 * vRdu);
            } else {
                const ScatolaNtc h = scatolaNtc(m);
                const double cot = h.cotTaglio(c.v * kg);
                EXPECT_NEAR(cot, 1.3278, 5e-5);
                EXPECT_GT(60 * 100 * kg / h.tRcd(1) + c.v * kg / h.vRcd(1), 1.0);  // no inclination holds
                EXPECT_NEAR(ris.cotTeta, cot, 1e-6);
                tRcd = h.tRcd(cot);
                somma = 60 * 100 * kg / tRcd + 1.0;
            }
            EXPECT_LT(60 * 100 * kg, 0.2 * tRcd);  // below the share: no steel of its own
            EXPECT_EQ(ris.esitoTaglio, 1);         // the shear alone holds
            EXPECT_EQ(ris.combTorsione, 0);
            EXPECT_EQ(ris.alMin, 0.0);
            ASSERT_EQ(ris.combTaglioTorsione, 1);
            EXPECT_NEAR(ris.tRdTT, tRcd, 1e-6 * tRcd);
            EXPECT_NEAR(ris.rappTaglioTors, somma, 1e-6);
            const double aMano = vecchi ? (c.codice == kNormaDM96 ? 1.0784 : 1.0629) : 1.1542;
            EXPECT_NEAR(ris.rappTaglioTors, aMano, 5e-5);
            EXPECT_EQ(ris.esitoTaglioTorsione, -3);
            if (progettoStaffe) { EXPECT_EQ(ris.passoStaffe, 0.0); }  // no stirrups for a failed strut
            EXPECT_TRUE(contiene("torsione trascurata per le armature")) << testo;
            EXPECT_TRUE(contiene("La soglia esonera la torsione dalle sole armature")) << testo;
            EXPECT_TRUE(contiene(std::string(vecchi ? "TSdu < 20%\x95TRdu" : "TEd < 20%\x95TRcd") +
                                 ": torsione trascurata per le armature, non per le bielle"))
                << testo;
            const char* somme = vecchi ? "VSdu/VRdu + TSdu/TRdu = %.4f  > 1" : "TEd/TRcd + VEd/VRcd  = %.4f  > 1";
            const std::string riga = formattaC(somme, ris.rappTaglioTors);
            EXPECT_TRUE(contiene(riga)) << testo;
            EXPECT_EQ(rossoDi("*** VERIFICA NEGATIVA ***"), 255);
            EXPECT_FALSE(contiene("<= 1       VERIFICA POSITIVA")) << testo;
            // The neglected torsion asks no torsion steel of the bars.
            EXPECT_FALSE(contiene("necessaria a torsione")) << testo;
            EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
            EXPECT_FALSE(contiene("VERIFICHE TUTTE POSITIVE"));
        }
    }
    // A design of the bars meets the same struts: no bars repair them. It
    // says the section must be resized (box 20127) and that it was given up
    // (32160): no results are written, and the job keeps its bars.
    norma = kNormaNTC2018;
    preparaForma(scatolare, 1, barreScatolare(), {{4000 * kg, 300 * kg, 0, 0, 600 * kg, 60 * kg}});
    progettaSenzaRisultati();
    EXPECT_TRUE(r.mostrata(20127));
    EXPECT_TRUE(stesseBarreDate(*l.ferri, barreScatolare()));
}

// The inclination shared with a neglected torsion is the largest at which
// both hold. The box under Ty = 500 kN, NTC 2008 and 2018: the shear alone
// would take cot theta = 1.9974 (K / 500 = 2.4972), where 60 / TRcd(1.9974)
// = 60 / 323.9 = 0.185 would add to 1.000; together, (1 + cot2) / cot (500 /
// 1248.6 + 60 / 809.6) = 1 gives cot theta = 1.3853, VRcd = 1248.6 x 0.47457
// = 592.5 kN, TRcd = 384.2 kN m (20 % = 76.8 > 60: still no torsion steel).
// The stirrups follow that inclination: Asw/s = 500 / (0.9 x 96 x 39.13 x
// 1.3853) = 10.68 cm2/m (7.41 at cot theta 1.9974); two legs of 10 mm,
// 1.571 cm2, at s = 157.08 / 10.68 = 14.71 cm; the given 10 cm resist
// 0.9 x 96 x 15.71 x 39.13 x 1.3853 = 735.67 kN. A design of the stirrups and
// a verification of the given ones alike.
TEST_F(StradaStaffe, TheInclinationSharedWithANeglectedTorsionIsTheLargestAtWhichBothHold) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = staffe10ogni10;
    for (const int codice : {kNormaNTC2008, kNormaNTC2018}) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "code " << codice << (progettoStaffe ? ", designed" : ", verified"));
            norma = codice;
            preparaForma(scatolare, 1, barreScatolare(), {{4000 * kg, 300 * kg, 0, 0, 500 * kg, 60 * kg}});
            calcola(0, progettoStaffe);
            const ScatolaNtc h = scatolaNtc(*l.materialeLavoro());
            const double v = 500 * kg, t = 60 * 100 * kg;
            ASSERT_GT(t / h.tRcd(h.cotTaglio(v)) + 1.0, 1.0 + 1e-3);  // at the shear's own inclination: fails
            const double cot = h.cotComune(v, t);
            EXPECT_NEAR(cot, 1.3853, 5e-5);
            EXPECT_LT(t, 0.2 * h.tRcd(cot));
            EXPECT_NEAR(ris.cotTeta, cot, 1e-6);
            EXPECT_EQ(ris.combTorsione, 0);
            ASSERT_EQ(ris.combTaglioTorsione, 1);
            EXPECT_NEAR(ris.rappTaglioTors, 1.0, 1e-6);
            EXPECT_EQ(ris.esitoTaglioTorsione, 1);
            EXPECT_NEAR(ris.vRcd, h.vRcd(cot), 1e-6 * h.vRcd(cot));
            EXPECT_NEAR(ris.vRcd / kg, 592.5, 0.05);
            const double asw = v * 100 / (l.materialeLavoro()->fyds * 0.9 * 96 * cot);
            EXPECT_NEAR(ris.asStaffeTaglio, asw, 1e-6);
            EXPECT_NEAR(asw, 10.68, 0.005);
            if (progettoStaffe) {
                EXPECT_NEAR(ris.passoStaffe, 2 * 100 * area(10) / asw, 1e-6);
                EXPECT_NEAR(ris.passoStaffe, 14.71, 0.005);
            } else {
                EXPECT_NEAR(ris.vRsdStaffe / kg, 735.67, 0.005);
                EXPECT_FALSE(ris.taglioArmaturaInsufficiente());
            }
            EXPECT_TRUE(contiene(formattaC("VRcd= 0.9\x95" "bw\x95" "d\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90\xB0)+"
                                           "cot(q))/(1+ cot(q)\xB2) = %.2f %s",
                                           forzaUtenteBase(ris.vRcd), umForzaBase)))
                << testo;
            EXPECT_TRUE(contiene("TEd/TRcd + VEd/VRcd = 1.0000  <= 1       VERIFICA POSITIVA")) << testo;
            EXPECT_TRUE(contiene("TEd < 20%\x95TRcd: torsione trascurata per le armature")) << testo;
            EXPECT_FALSE(contiene("Area staffe per Tg e Tor")) << testo;
            EXPECT_FALSE(contiene("necessaria a torsione")) << testo;
        }
    }
}

// A torsion the struts cannot carry is never neglected: a share of 100 %
// spared the steel of any torsion, and the struts' check with it. The box
// without shear under Mt = 450 kN m > TRcd(45) = 809.6 / 2 = 404.8 kN m (NTC
// 2018 4.1.2.3.6): the struts fail, where the run said "torsione trascurata
// (soglia 100%)" and the section verified.
TEST_F(StradaStaffe, ATorsionBeyondItsStrutsIsNeverNeglected) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = [](Quarvo2Base& w) { w.materialeLavoro()->percTor = 100; };
    preparaForma(scatolare, 1, barreScatolare(), {{4000 * kg, 300 * kg, 0, 0, 0, 450 * kg}});
    calcola(0, 0);
    const ScatolaNtc h = scatolaNtc(*l.materialeLavoro());
    EXPECT_NEAR(h.tRcd(1) / (100 * kg), 404.8, 0.05);
    ASSERT_EQ(ris.combTorsione, 1);
    EXPECT_EQ(ris.esitoTorsione, -3);
    EXPECT_NEAR(ris.tRcd45, h.tRcd(1), 1e-6 * h.tRcd(1));
    EXPECT_FALSE(contiene("torsione trascurata")) << testo;
    EXPECT_TRUE(contiene("TEd > TRcd   *** SEZIONE NON ADATTA ***")) << testo;
    EXPECT_TRUE(contiene("ALCUNE VERIFICHE SONO NEGATIVE"));
}

// The strut line at 45 degrees writes the alpha c its value takes and the
// code's bracket: VRcd = 0.9 d bw alpha c 0.5 fcd (cot a + cot theta) / (1 +
// cot2 theta) ([4.1.28]). The box under Ty = 700 kN: K / 2 = 0.9 x 960 x 300
// x 0.6828 x 7.055 / 2 = 624.3 kN < 700, the struts crushed.
TEST_F(StradaStaffe, TheStrutLineAt45DegreesWritesAlphaCAndItsBracket) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    preparaForma(scatolare, 1, barreScatolare(), {{4000 * kg, 300 * kg, 0, 0, 700 * kg, 0}});
    calcola(0, 0);
    const ScatolaNtc h = scatolaNtc(*l.materialeLavoro());
    ASSERT_EQ(ris.esitoTaglio, -3);
    EXPECT_NEAR(ris.vResCls, h.k / 2, 1e-6 * h.k);
    EXPECT_NEAR(ris.vResCls / kg, 624.3, 0.05);
    EXPECT_NEAR(ris.alfaC, 0.6828, 5e-5);
    EXPECT_TRUE(contiene(formattaC("VRcd(q=45\xB0)= 0.90\x95" "d\x95" "bw\x95" "ac\x95" "fcd\x95" "0.5\x95(cot(90.00\xB0)+"
                                   "cot(45\xB0))/(1+ cot(45\xB0)\xB2) = %.2f %s.",
                                   forzaUtenteBase(ris.vResCls), umForzaBase)))
        << testo;
}

// One set of stirrups serves every shear check, and the beam limit s <= 0.8
// d (NTC 2018 4.1.6.1.1; D.M. 9/1/1996 5.3.2) holds for the legs of each with
// its own depth. The 30 x 50 beam, bars 4 cm inside the faces: combination 1,
// Ty = 150 kN (d = 46 cm), governs the struts; combination 2, Tx = 20 kN
// across the plane of bending (d = 15 + 11 = 26 cm). The limit is 0.8 x 26 =
// 20.80 cm, where the run took the governing strut's 0.8 x 46 = 36.80 and so
// accepted 8 mm stirrups at 21 cm (the beam minimum allows 22.34 cm under the
// norms, 27.2 under the decree); a design adopts 20.8 cm. The same depth
// sets the seismic limit d / 4.
TEST_F(StradaStaffe, TheBeamPitchLimitTakesTheShallowestShearCheck) {
    const ImpostaUnita si{kUnitaSI};
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    ritocco = [](Quarvo2Base& w) { w.datiArma->passoStaffe = 21; };
    const std::vector<Combinazione> comb{{0, 100 * kg, 0, 0, 150 * kg, 0}, {0, 50 * kg, 0, 20 * kg, 0, 0}};
    for (const int codice : {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018}) {
        for (int progettoStaffe : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "code " << codice << (progettoStaffe ? ", designed" : ", verified"));
            norma = codice;
            prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), comb);
            const bool vecchi = codice <= kNormaNTC2005;
            if (vecchi) r.risposte = {Id::Yes};  // the material's gammaC of the code, kept
            calcola(0, progettoStaffe);
            ASSERT_EQ(ris.combTaglio, 1);
            EXPECT_NEAR(ris.dTaglio, 46.0, 1e-9);
            EXPECT_NEAR(ris.dPassoTravi(), 46.0, 1e-9);  // the governing strut's depth
            EXPECT_TRUE(contiene(formattaC("       %s 0.8\x95h utile= 0.8\x95 26.00 = 20.80 cm (comb. n.ro 2: altezza "
                                           "utile minima delle verifiche a taglio)",
                                           vecchi ? "s<=" : "s=")))
                << testo;
            EXPECT_FALSE(contiene("36.80")) << testo;
            EXPECT_NEAR(ris.passoStaffe, 20.8, 1e-9);
            if (!progettoStaffe) {
                EXPECT_EQ(ris.esitoPassoStaffe, 0);
                EXPECT_EQ(rossoDi("Passo inserito 21.00 >"), 255) << testo;
            }
        }
    }
    // In the critical zone of a seismic beam (NTC 2018 7.4.6.2.1, ductility
    // class B) a quarter of the same depth: 26 / 4 = 6.50 cm, below 8 x 16 mm
    // = 12.8, 22.5 and 24 x 8 mm = 19.2 cm (the governing strut's 46 / 4 =
    // 11.50 cm left the legs of combination 2 farther apart).
    norma = kNormaNTC2018;
    ritocco = [](Quarvo2Base& w) {
        w.datiOpzioni->tipoAnalisi = 1;
        w.datiOpzioni->posSez = 1;
        w.datiOpzioni->classDutt = 1;
    };
    prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), comb);
    calcola(0, 1);
    EXPECT_NEAR(ris.passoStaffe, 6.5, 1e-9);
    EXPECT_TRUE(contiene("s= Hutile/4=26.00/4=6.50 cm")) << testo;
}

// A stirrup design given up: a 30 x 50 beam whose torsion struts fail (Mt =
// 20 t m against TRcd(45) of about 5.7 t m, NTC 2018 [4.1.40]; the other
// codes' struts fail as well) while the shear struts hold (Ty = 10 t). The
// design lays no stirrups, so no resistance of shear reinforcement was
// compared with the shear: the shear block says its reinforcement check was
// not performed and why, and gives the steel the shear asks as not laid;
// never a VRsd computed from that steel, which equals VEd by construction,
// said to hold. The record keeps it (no pitch, nothing compared), the list
// of checks not performed names it, the closing verdict is negative, and
// the job opened again reports the same. Each code family, stirrups alone
// and with bent bars.
TEST_F(StradaStaffe, AStirrupDesignGivenUpSaysItsShearReinforcementWasNotChecked) {
    const ImpostaUnita si{kUnitaSI};
    struct Caso {
        int norma;
        bool piegati;
    };
    const Caso casi[] = {{kNormaNTC2018, false}, {kNormaNTC2018, true}, {kNormaNTC2008, false}, {kNormaDM96, false},
                         {kNormaACI318_08, false}};
    const std::string nonEseguita = leggiMessaggio(21188, (std::string(testoMessaggio(21142)) + " (armatura a taglio)").c_str());
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "norma " << c.norma << (c.piegati ? " con piegati" : ""));
        norma = c.norma;
        ritocco = [&c](Quarvo2Base& w) {
            w.datiArma->insStaffe = 1;
            w.datiArma->insPiegati = c.piegati ? 1 : 0;
            w.datiArma->inclinPiegati = 45;
            w.datiArma->percStaffe = c.piegati ? 70 : 100;
            w.datiArma->percPiegati = c.piegati ? 30 : 0;
        };
        prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), {{0, 8000, 0, 0, 10000, 20000}});
        if (c.norma > kSogliaNormeAmericane) {
            // The American codes belong to the other edition: set on the opened job.
            l.datiOpzioni->norma = c.norma;
            materialeAci(*l.materialeLavoro());
        }
        // The older code's partial factor differs from the material's: the run asks, the user goes on.
        if (c.norma == kNormaDM96) r.risposte.push_back(Id::Yes);
        ASSERT_NO_FATAL_FAILURE(calcola(0, 1));
        ASSERT_NE(ris.combStaffe, 0);
        ASSERT_GT(ris.esitoTaglio, -2);    // the shear struts hold
        ASSERT_LT(ris.esitoTorsione, -1);  // the torsion struts fail
        // risult.ris: no stirrup check, no resistance compared.
        EXPECT_FALSE(ris.passoStaffe > 0.0);
        EXPECT_FALSE(ris.taglioArmaturaConfrontata());
        if (c.piegati) {
            // The shares asked: 70 % of the shear to the stirrups, 30 % to
            // the bent bars at 45 degrees, VRsd = 0.9 d (A/s) fy (cot a +
            // cot theta) sin a (NTC 2018 [4.1.27]).
            const Materiale& m = *l.materialeLavoro();
            const double cot = ris.cotTetaStaffe, d = ris.dStaffe;
            EXPECT_NEAR(0.9 * d * ris.asStaffeTaglio / 100 * m.fyds * cot, 0.7 * ris.vSdStaffe, 1e-6 * ris.vSdStaffe);
            EXPECT_NEAR(0.9 * d * ris.asPiegatiTaglio / 100 * m.fyd * (1 + cot) * std::sqrt(0.5), 0.3 * ris.vSdStaffe,
                        1e-6 * ris.vSdStaffe);
        }
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta == 0 ? "dopo il calcolo" : "lavoro riaperto");
            EXPECT_TRUE(contiene("Armatura a taglio: verifica non eseguita, perch\xE9 il progetto delle staffe "
                                 "\xE8 stato abbandonato: le bielle compresse non verificano a torsione"))
                << testo;
            // The steel the run stored as asked, named as not laid: the older
            // code's Asw/s, the newer codes' of the stirrups and of the bent
            // bars, the American Av/s.
            const std::string chiesta = "Armatura richiesta dal taglio, non disposta: ";
            if (c.norma == kNormaDM96) {
                EXPECT_TRUE(contiene(chiesta + formattaC("Asw/s=%.2f cm\xB2/m (comb. n.ro 1)", ris.avS))) << testo;
            } else if (c.norma == kNormaACI318_08) {
                EXPECT_TRUE(contiene(chiesta + "Av/s=")) << testo;
            } else if (c.piegati) {
                EXPECT_TRUE(contiene(chiesta + formattaC("staffe a 90\xB0 Asw/s=%.2f cm\xB2/m, piegati a 45\xB0 "
                                                         "Asb/s=%.2f cm\xB2/m (comb. n.ro 1)",
                                                         ris.asStaffeTaglio, ris.asPiegatiTaglio)))
                    << testo;
            } else {
                // At least the beam's least stirrup steel, 0.15 bw (NTC 2018 4.1.6.1.1).
                const double asw = std::max(ris.aswProg, 0.15 * 30);
                EXPECT_TRUE(contiene(chiesta + formattaC("Asw/s=%.2f cm\xB2/m (comb. n.ro 1)", asw))) << testo;
            }
            EXPECT_TRUE(contiene(nonEseguita)) << testo;
            EXPECT_FALSE(contiene("VRsd")) << testo;
            EXPECT_FALSE(contiene("ogni 0.00 cm")) << testo;
            EXPECT_FALSE(contiene(testoMessaggio(21382))) << testo;  // every check satisfied
            EXPECT_FALSE(contiene(testoMessaggio(21190))) << testo;  // none failed, some not performed
            EXPECT_TRUE(contiene(testoMessaggio(21383))) << testo;   // some checks failed
            // The American code, set on the opened job only, is not the saved job's.
            if (volta == 1 || c.norma > kSogliaNormeAmericane) break;
            // Opened again from the file, the stored results give the same report.
            Quarvo2Base riaperto;
            ASSERT_EQ(riapriLavoro(l, riaperto), 1);
            riaperto.partiRelazione.fill(1);
            ASSERT_EQ(riaperto.outSez->outRelazione(0), 1);
            leggi(l.cartellaLavoro + "Relaz.rtf");
        }
    }
}

// A stirrup design given up for the struts of shear and torsion together
// (Ty = 40 t, Mt = 2.5 t m on the 30 x 50 beam: TEd / TRcd + VEd / VRcd
// above 1, NTC 2018 [4.1.40]) while the torsion's own struts hold: the shear
// block gives that reason; the torsion block takes the same steel, none
// laid, and fails its stirrups (TRsd = 0 < TEd), never saying them satisfied.
TEST_F(StradaStaffe, AStirrupDesignGivenUpForTheInteractionTakesNoStirrupsAnywhere) {
    const ImpostaUnita si{kUnitaSI};
    prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), {{0, 8000, 0, 0, 40000, 2500}});
    ASSERT_NO_FATAL_FAILURE(calcola(0, 1));
    ASSERT_LT(ris.esitoTaglioTorsione, -1);  // shear and torsion together fail
    ASSERT_NE(ris.esitoTorsione, -3);        // the torsion's own struts hold
    EXPECT_FALSE(ris.passoStaffe > 0.0);
    EXPECT_TRUE(contiene("il progetto delle staffe \xE8 stato abbandonato: le bielle compresse non verificano a "
                         "taglio e torsione"))
        << testo;
    EXPECT_FALSE(contiene("VRsd")) << testo;
    EXPECT_TRUE(contiene("Staffe: nessuna  (As/s)=0.00 cm\xB2/m")) << testo;
    EXPECT_FALSE(contiene("TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA")) << testo;
    EXPECT_TRUE(contiene(testoMessaggio(21383))) << testo;  // some checks failed
}

// The same beam verified with its stirrups given (8 mm at 25 cm). The
// newer codes compare their resistance with the shear: the block gives the
// pitch, VRsd and the verdict, nothing said not performed. The older code
// checks the stirrups by their pitch against the largest one, which the
// failed torsion struts leave uncomputed: its block says so, never that a
// design was given up.
TEST_F(StradaStaffe, GivenStirrupsOfAFailedTorsionAreCheckedOrSaidNotChecked) {
    const ImpostaUnita si{kUnitaSI};
    prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), {{0, 8000, 0, 0, 10000, 20000}});
    ASSERT_NO_FATAL_FAILURE(calcola(0, 0));
    ASSERT_LT(ris.esitoTorsione, -1);
    EXPECT_TRUE(ris.taglioArmaturaConfrontata());
    EXPECT_TRUE(contiene("ogni 25.00 cm")) << testo;
    EXPECT_TRUE(contiene("VRsd=")) << testo;
    EXPECT_FALSE(contiene("Armatura a taglio: verifica non eseguita")) << testo;

    norma = kNormaDM96;
    prepara(30, 50, 1, barreSopraSotto(30, 50, 3, 16), {{0, 8000, 0, 0, 10000, 20000}});
    r.risposte.push_back(Id::Yes);  // the older code's partial factor: the user goes on
    ASSERT_NO_FATAL_FAILURE(calcola(0, 0));
    ASSERT_LT(ris.esitoTorsione, -1);
    EXPECT_TRUE(contiene("Armatura a taglio: verifica non eseguita, perch\xE9 il passo massimo delle staffe non "
                         "\xE8 stato calcolato: le bielle compresse non verificano a torsione"))
        << testo;
    EXPECT_FALSE(contiene("abbandonato")) << testo;
}

// Bent bars take a share of the shear, never of the torsion: the closed
// stirrups a design lays carry the whole torsion with their share of the
// shear. Square columns (NTC 2018, and 2008 alike; stirrups of 6 mm, bent
// bars at 45 degrees for 40 % of the shear), bars and stirrups designed,
// under N = 20 t with a shear the stirrups of the rules' pitch (12 phi of the
// 12 mm bars, 14.4 cm) carry whole (40 x 40, Mx = 4 t m, Ty = 5 t, Mt = 4 t m)
// or do not (50 x 50, Mx = 8 t m, Ty = 25 t, Mt = 6 t m). One leg must give
// (NTC 2018 [4.1.41], TRsd = 2 A (As/s) fyd cot theta >= TEd) As/s >= TEd /
// (2 A fyd cot theta), a pitch s <= 100 A1 / (As/s). The 40 x 40: t = Ac / u
// = 1600 / 160 = 10 cm, A = (40 - 10)^2 = 900 cm2, cot theta = 2.372 (the
// shear's), fyd = 391.3 MPa = 3990 kg/cm2: As/s = 400000 x 100 / (2 x 900 x
// 3990 x 2.372) = 2.35 cm2/m, s <= 28.27 / 2.35 = 12.04 cm, where 14.4 cm
// gives one leg 1.96 cm2/m and TRsd = 3.28 < TEd = 3.92 MN cm. Where bent
// bars are laid, the stirrups for shear and torsion together take 60 % of
// the shear steel VEd / (0.9 d fyd cot theta) and the torsion steel of both
// legs. The design's report says the torsion positive with TRsd at the pitch
// the job keeps; the job saved, opened again and verified says the same.
TEST_F(StradaStaffe, BentBarsLeaveTheWholeTorsionToTheDesignedStirrups) {
    ritocco = [](Quarvo2Base& w) {
        w.datiArma->insPiegati = 1;
        w.datiArma->percStaffe = 60;
        w.datiArma->percPiegati = 40;
        w.datiArma->diamStaffe = 6;
    };
    struct Caso {
        const char* nome;
        double lato, mx, ty, mt;  // cm, kg m, kg, kg m
        bool piegati;             // bent bars laid whatever the torsion
        int norma;
    };
    const Caso casi[] = {{"a shear the stirrups carry", 40, 4000, 5000, 4000, false, kNormaNTC2018},
                         {"a shear asking bent bars", 50, 8000, 25000, 6000, true, kNormaNTC2018},
                         {"NTC 2008", 50, 8000, 25000, 6000, true, kNormaNTC2008}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        norma = c.norma;
        prepara(c.lato, c.lato, 0, treSopraTreSotto(c.lato, c.lato, 20), {{20000, c.mx, 0, 0, c.ty, c.mt}});
        calcola(1, 1);
        ASSERT_EQ(ris.combTorsione, 1);
        ASSERT_NE(ris.esitoTorsione, -3);  // the struts hold
        ASSERT_GE(ris.esitoTaglioTorsione, 0);
        const Materiale& m = *l.materialeLavoro();
        const double a1 = area(6);
        const double tEd = c.mt * 100;  // kg cm
        ASSERT_NEAR(std::fabs(ris.tSd), tEd, 1e-6 * tEd);
        const double asTors = tEd * 100 / (2 * ris.areaTors * m.fyds * ris.cotTetaTors);  // one leg, cm2/m
        EXPECT_NEAR(ris.asTorsione, asTors, 1e-9 * asTors);
        if (c.piegati) {
            EXPECT_LT(ris.passoPiegati, taglio::kPassoPiegatiNessuno);
        }
        const double tenuto = ris.passoStaffeProgettato();
        EXPECT_LE(tenuto, 100 * a1 / asTors);
        if (ris.passoPiegati < taglio::kPassoPiegatiNessuno) {
            // Shear and torsion in one combination: 60 % of its shear steel
            // and the torsion steel of the two legs.
            const double tg = ris.vSdStaffe * 100 / (m.fyds * 0.9 * ris.dStaffe * ris.cotTeta);
            EXPECT_LE(tenuto, 2 * 100 * a1 / (0.6 * tg + 2 * asTors) + 1e-9);
            // The report derives the pitch from the same steel.
            const std::string riga = formattaC("Asw= max(AstTg, AstTor, Asw Tg e Tor)= max(%.2f, %.2f, %.2f)",
                                               ris.asStaffeTaglio, 2 * asTors, 0.6 * tg + 2 * asTors);
            EXPECT_TRUE(contiene(riga)) << riga << "\n" << testo;
        }
        const double asLeg = 100 * a1 / tenuto;
        const double tRsd = 2 * ris.areaTors * asLeg / 100 * m.fyds * ris.cotTetaTors;  // kg cm
        EXPECT_GE(tRsd, tEd);
        const std::string righe[] = {
            formattaC("Staffe adottate 1f6 ogni %.2f cm, un braccio: (As/s)=%.2f cm\xB2/m", tenuto, asLeg),
            formattaC("TRsd=2\x95" "A\x95(As/s)\x95" "fyd_st\x95" "cot(q)=%.2f %scm", forzaUtenteBase(tRsd),
                      umForzaBase),
            "Verifica: TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA"};
        for (const std::string& riga : righe) EXPECT_TRUE(contiene(riga)) << riga << "\n" << testo;
        EXPECT_EQ(ris.esitoTorsione, 1);

        // Opened again and verified with the stirrups and bent bars it keeps.
        l.segnaModificato();
        ASSERT_TRUE(l.salvaLavoro());
        Quarvo2Base dopo;
        ASSERT_EQ(riapriLavoro(l, dopo), 1);
        ASSERT_EQ(riapriLavoro(dopo, l), 1);
        EXPECT_DOUBLE_EQ(l.datiArma->passoStaffe, tenuto);
        calcola(0, 0);
        EXPECT_EQ(ris.esitoTorsione, 1);
        const std::string inserite =
            formattaC("Staffe inserite 1f6 ogni %.2f cm, un braccio: (As/s)=%.2f cm\xB2/m", tenuto, asLeg);
        for (const std::string& riga : {inserite, righe[1], righe[2]})
            EXPECT_TRUE(contiene(riga)) << riga << "\n" << testo;
    }
}

}  // namespace

// A seismic V beam in a critical zone without shear (flanges 72 long and 26
// thick at 39 degrees, cover 3.01, stirrups of 8 mm, the rules' diameters
// 14-26): comb. 1, N = 12021 kg with Mx = 22600 kg m, compresses the tip and
// stretches the flanges' top bars; comb. 2 is mostly compressed. With no
// shear the beam limits take the effective depth of the governing bending,
// d = the top bars' height over the tip (59.45 cm with the bars the design
// lays): s <= min(d/4 = 14.86, 8 phi min = 17.6, 22.5, 24 x 0.8 = 19.2 cm)
// for ductility class B (NTC 2008 and 2018 7.4.6.2.1), and the decree's
// end-zone limit min(12 phi, 15 cm, d/4) under the D.M. 1996 with the 2008
// seismic rules. The design took the depth an earlier verification of its loop had
// found, with other bars, 67.66 (d/4 = 16.91), and laid a pitch the
// verification of the designed job failed. Designed and then verified as
// saved, the job passes the pitch check, both at the pitch the hand limit gives.
TEST_F(StradaStaffe, ASeismicBeamDesignLaysAPitchItsOwnVerificationAccepts) {
    struct Caso {
        const char* nome;
        int norma;
    };
    const Caso casi[] = {{"NTC 2008", kNormaNTC2008}, {"NTC 2018", kNormaNTC2018}, {"D.M. 1996", kNormaDM96}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        norma = c.norma;
        ritocco = [](Quarvo2Base& w) {
            DatiOpzioni& o = *w.datiOpzioni;
            o.tipoAnalisi = 1;
            o.normSism = o.norma == kNormaNTC2018 ? kSismNTC2018 : kSismNTC2008;
            o.posSez = 1;
            o.classDutt = 1;
            DatiArma& a = *w.datiArma;
            a.numDiametri = 4;
            for (int k = 0; k < 4; ++k) a.diametri[static_cast<std::size_t>(k)] = 14 + 4 * k;
            a.diamStaffe = 8;
            a.passoStaffe = 10;
        };
        preparaForma(
            [](FormaSez& f) {
                f.tipoForma = TipoForma::SezV;
                f.inclinazione = 39;
                f.altezza = f.baseInf = 72;
                f.base = f.spessore2 = 26;
                aggiornaForma(f, false);
            },
            1, {}, {{12021, 22600, 0, 0, 0, 0}, {89240, -12758, 0, 0, 0, 0}}, 3.01);
        // The decree's job goes on with the material's gamma c.
        if (c.norma == kNormaDM96) r.risposte = {Id::Yes};
        calcola(1, 1);
        ASSERT_EQ(ris.combFless, 1);
        ASSERT_EQ(ris.combTaglio, 0);
        // The hand limit from the bars the design laid.
        double yTesa = -1e9, areaMinima = 1e9, yPunta = 1e9;
        for (int i = 0; i < l.ferri->numFerri; ++i) {
            yTesa = std::max(yTesa, l.ferri->posizioni[static_cast<std::size_t>(i)].y);
            areaMinima = std::min(areaMinima, l.ferri->aree[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < l.formaSez->numVertici; ++i)
            yPunta = std::min(yPunta, l.formaSez->vertici[static_cast<std::size_t>(i)].y);
        const double d = yTesa - yPunta;
        const double phi = std::sqrt(400.0 * areaMinima / std::numbers::pi) / 10.0;  // cm
        EXPECT_NEAR(ris.hUtile, d, 1e-6);
        const double limite = c.norma == kNormaDM96 ? std::min({12 * phi, 15.0, d / 4})
                                                    : std::min({33.3, d / 4, 8 * phi, 22.5, 24 * 0.8});
        // The case stresses the depth's limit.
        ASSERT_DOUBLE_EQ(limite, d / 4);
        EXPECT_NEAR(ris.passoStaffe, limite, 1e-9);
        EXPECT_TRUE(contiene(formattaC("Hutile/4=%.2f/4=%.2f cm", d, d / 4))) << testo;
        // The designed job, saved and opened again, verified.
        const double tenuto = std::floor(ris.passoStaffe * 10 + 1e-7) / 10;
        ASSERT_NO_FATAL_FAILURE(salvaERiapriPasso(tenuto));
        if (c.norma == kNormaDM96) r.risposte = {Id::Yes};
        calcola(0, 0);
        EXPECT_NEAR(ris.hUtile, d, 1e-6);
        EXPECT_NEAR(ris.passoStaffe, limite, 1e-9);
        EXPECT_EQ(ris.esitoPassoStaffe, 1);
        EXPECT_TRUE(contiene(
            formattaC("Passo inserito %.2f <= s min=%.2f     VERIFICA POSITIVA", tenuto, ris.passoStaffe)))
            << testo;
    }
}
