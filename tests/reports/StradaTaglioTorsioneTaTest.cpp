#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

// Shear and torsion of the allowable-stress method on the user's road: the
// job saved and opened through the job reader, the calculation command, the
// results file and the report "Relaz.rtf". Material of the cases: n = 15,
// tau_c0 6 and tau_c1 18 kg/cm2, stirrups at 2200 and bars at 2600 kg/cm2.

namespace {

struct Barra {
    double x, y, diametro;  // cm, cm, mm
};

struct Azioni {
    double mx, tx, ty, mt;  // kg*m and kg
    double n = 0, my = 0;   // kg and kg*m
};

class StradaTaglioTorsioneTa : public ::testing::Test, protected RelazioneLetta {
  protected:
    void SetUp() override { r.rispostaPredefinita = Id::No; }  // no results window afterwards

    // A b x h beam about the origin with the bars and one combination, the
    // rules' cover given; saved, opened again, calculated, its results and
    // report read back.
    void calcola(double b, double h, const std::vector<Barra>& barre, Azioni a, double copriferro = 3) {
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = 3;
        w.datiOpzioni->normSism = 0;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiOpzioni->elemCostr = 1;
        FormaSez& f = *w.formaSez;
        f.base = b;
        f.altezza = h;
        generaRettangolo(f);
        if (forma) forma(f);
        w.datiArma->copriferro = copriferro;
        w.datiArma->diamStaffe = 8;
        if (regole) regole(*w.datiArma);
        w.ferri->numFerri = static_cast<int>(barre.size());
        for (std::size_t i = 0; i < barre.size(); ++i) {
            w.ferri->posizioni[i] = {barre[i].x, barre[i].y};
            w.ferri->aree[i] = std::numbers::pi * barre[i].diametro * barre[i].diametro / 400.0;
        }
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = a.n;
        s.mx[0] = a.mx;
        s.my[0] = a.my;
        s.tx[0] = a.tx;
        s.ty[0] = a.ty;
        s.mt[0] = a.mt;
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        Materiale& m = *l.materialeLavoro();
        m.coeN = 15;
        m.tauC0 = 6;
        m.tauC1 = 18;
        m.tauTorTA = tauTorsione;
        m.tensAmmStaffe = 2200;
        m.tensAmmAcc = 2600;
        l.metodoSL = 0;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1) << (r.boxes.empty() ? std::string() : r.boxes.back().testo);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_EQ(ris.metodo, 0);
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }

    double tauTorsione = 0;                          // the material's torsion stress neglected (kg/cm2)
    std::function<void(DatiArma&)> regole;           // a last change to the rules of the jobs prepared
    std::function<void(FormaSez&)> forma;            // another outline in place of the b x h rectangle
    const Ripristina<int> metodo{metodoCalcolo, 0};  // allowable stresses, put back after the test
    ImpostaUnita unita{kUnitaTecniche};              // kg and kg/cm2, the hand values as they stand
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

// A 30 x 50 beam, three bars of 20 mm at y = -21 (d = 46 cm), bent by
// Mx = -5 t m (bottom in tension, neutral axis horizontal). The cracked
// section: x = (-n As + sqrt(n^2 As^2 + 2 b n As d)) / b = 16.636 cm (n As =
// 141.37 cm2), z = d - x / 3 = 40.455 cm.
//
// A shear Tx across the normal of the neutral axis is checked by strips
// across x (vertical cuts, chord c = 50 cm) on the same reacting section:
// Jb = x 30^3 / 12 + 2 n A1 10^2 = 2250 x + 9424.8 cm4 and, at the centroid,
// Sn = 15 x 7.5 x + n A1 10 = 112.5 x + 471.24 cm3, so Jb / Sn = 20 cm
// whatever x, and tau = Tx / (c Jb / Sn) = 8000 / (50 x 20) = 8.00 kg/cm2,
// above tau_c0: stirrups (Jourawski, e.g. L. Santarella, "Il cemento
// armato", vol. I, the shear of the cracked section). The cut runs through
// the stretched zone (no compression along it): the stirrups take the whole
// flow, tau c 100 = 40 000 kg/m. A shear Ty in the plane of bending keeps
// tau = Ty / (b z) = 8000 / (30 x 40.455) = 6.59 kg/cm2 (strips of 1 cm,
// within 2 %).
TEST_F(StradaTaglioTorsioneTa, EachShearComponentIsCheckedInItsOwnDirection) {
    const std::vector<Barra> barre{{-10, -21, 20}, {0, -21, 20}, {10, -21, 20}};
    struct Caso {
        const char* nome;
        double tx, ty;
        double tau, tolleranza, vAltra;
        bool obliquo;
    };
    const double z = 46 - 16.636 / 3;
    for (const Caso c :
         {Caso{"across the normal alone", 8000, 0, 8.0, 1e-3, 0, false},
          Caso{"in the plane alone", 0, 8000, 8000 / (30 * z), 0.02 * 8000 / (30 * z), 0, false},
          Caso{"oblique", 8000, 3000, 8.0, 1e-3, 3000, true}}) {
        SCOPED_TRACE(c.nome);
        calcola(30, 50, barre, {-5000, c.tx, c.ty, 0});
        EXPECT_EQ(ris.combTaglio, 1);
        if (ris.combTaglio != 1) continue;
        EXPECT_NEAR(std::fabs(ris.tauMax), c.tau, c.tolleranza);
        EXPECT_EQ(ris.esitoTaglio, -1);
        EXPECT_NEAR(ris.vTaglioAltra, c.vAltra, 1e-9);
        EXPECT_EQ(contiene("Taglio obliquo"), c.obliquo) << testo;
        EXPECT_EQ(contiene("riferiti all'asse baricentrico ortogonale alla direzione della componente"),
                  c.tx > 0)
            << testo;
        if (c.tx > 0) {
            // The across component governs: its chord and lever, its flow.
            EXPECT_NEAR(ris.vEd, c.tx, 1e-9);
            EXPECT_NEAR(ris.bTauMax, 50, 1e-9);
            EXPECT_NEAR(ris.inerziaTaglio / ris.sTauMax, 20, 1e-3);
            EXPECT_NEAR(ris.forzaStaffeMax, 40000, 5);
            EXPECT_NEAR(ris.angoloTaglio, std::numbers::pi / 2, 1e-9);
            EXPECT_EQ(
                contiene("Taglio parallelo all'asse neutro, verificato nella sua direzione (a 0.00\xB0)"),
                !c.obliquo)
                << testo;
        } else {
            EXPECT_EQ(ris.angoloTaglio, 0.0);
            EXPECT_FALSE(contiene("Taglio parallelo")) << testo;
        }
        EXPECT_TRUE(
            contiene(formattaC("Comb. N.ro: 1; tmax=Taglio\x95Sn_tmax/(Jb\x95"
                               "c_tmax)=%.4f Kg/cm\xB2",
                               ris.tauMax)))
            << testo;
    }
    // The oblique case's report: both components, the worse first, Tx along
    // x (0 degrees).
    EXPECT_TRUE(contiene("Taglio=8000.00 Kg (direzione a 0.00\xB0): tmax=8.0000 Kg/cm\xB2")) << testo;
    EXPECT_TRUE(contiene("Taglio=3000.00 Kg (direzione ortogonale)")) << testo;
    EXPECT_NEAR(ris.bwTaglioAltra, 30, 1e-9);
    EXPECT_NEAR(ris.dTaglioAltra, z, 0.02 * z);
    EXPECT_TRUE(contiene(formattaC("c_tmax=30.00 cm; Jb/Sn_tmax=%.2f cm", ris.dTaglioAltra))) << testo;
}

// A tee (web 20, depth 40, flange 60 x 12) with four 16 mm bars in tension
// and bending about both axes, N = -10 t, Mx = -4 t m, My = 3 t m: the
// compressed zone is a wedge at a corner, and the shear Tx = 2 t, Ty = -9 t
// is oblique to the neutral axis. Jourawski's tau = V Sn / (Jb c), Sn the
// static moment of the part between the compressed edge and the chord, is a
// property of the member: the same job turned by 90 degrees, its bars and
// loads with it (Mx' = -My, My' = Mx, Tx' = -Ty, Ty' = Tx), prints the same
// tau, chord and verdict, its direction turned by 90 degrees. Each drawing
// took the static moment on its own side of the chord, 1.6 % apart.
TEST_F(StradaTaglioTorsioneTa, AnObliqueShearOnATurnedTeeKeepsItsStress) {
    std::vector<Barra> barre{{-6, -15, 16}, {6, -15, 16}, {-25, 14, 16}, {25, 14, 16}};
    Azioni a{-4000, 2000, -9000, 0, -10000, 3000};
    std::string righe[2];
    double tau[2] = {0, 0}, corda[2] = {0, 0};
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        forma = [giro](FormaSez& f) {
            formaTeeDi(f, 20, 40, 60, 12);
            if (giro == 1) f.ruota(90);
        };
        if (giro == 1) {
            for (Barra& b : barre) b = {-b.y, b.x, b.diametro};
            a = {-a.my, -a.ty, a.tx, 0, a.n, a.mx};
        }
        calcola(0, 0, barre, a);
        ASSERT_EQ(ris.combTaglio, 1);
        tau[giro] = std::fabs(ris.tauMax);
        corda[giro] = ris.bTauMax;
        righe[giro] = formattaC("Comb. N.ro: 1; tmax=Taglio\x95Sn_tmax/(Jb\x95"
                                "c_tmax)=%.4f Kg/cm\xB2",
                                tau[giro]);
        EXPECT_TRUE(contiene(righe[giro])) << testo;
        EXPECT_TRUE(contiene("Taglio obliquo")) << testo;
    }
    EXPECT_NEAR(tau[1], tau[0], 1e-6 * tau[0]);
    EXPECT_NEAR(corda[1], corda[0], 1e-6 * corda[0]);
    EXPECT_EQ(righe[1], righe[0]);
}

// Torsion on a 30 x 60 beam, rules' cover 2.8 cm, bars of 20 mm: the wall of
// the rules is t = 2 x 2.8 + 2.0 = 7.6 cm, its middle line 3.8 cm inside the
// faces: Omega = 22.4 x 52.4 = 1173.76 cm2, u = 149.6 cm. Bars placed 5 cm
// inside the faces take the line with them: Omega = 20 x 50 = 1000 cm2, u =
// 140 cm; bars at the rules' cover or nearer the faces leave it where it is.
// Mt = 1.5 t m: the stirrup leg of Bredt's section At/s = Mt 100 / (2 Omega
// sigma_s) = 1.5e5 x 100 / (2 x 1000 x 2200) = 3.41 cm2/m (2.90 on the
// rules' line) and the longitudinal steel Al = Mt u / (2 Omega sigma_f) =
// 1.5e5 x 140 / (2 x 1000 x 2600) = 4.04 cm2 (3.68).
TEST_F(StradaTaglioTorsioneTa, TheTorsionWallIsNeverOutsideTheBarsAsPlaced) {
    struct Caso {
        double distanza;  // of the bar centres from the faces (cm)
        double omega, u, at, al;
    };
    for (const Caso c : {Caso{5.0, 1000.0, 140.0, 3.41, 4.04}, Caso{3.8, 1173.76, 149.6, 2.90, 3.68},
                         Caso{3.0, 1173.76, 149.6, 2.90, 3.68}}) {
        SCOPED_TRACE(c.distanza);
        const double x = 15 - c.distanza, y = 30 - c.distanza;
        calcola(30, 60, {{-x, -y, 20}, {x, -y, 20}, {-x, 0, 20}, {x, 0, 20}, {-x, y, 20}, {x, y, 20}},
                {-5000, 0, 0, 1500}, 2.8);
        ASSERT_EQ(ris.combTorsione, 1);
        EXPECT_NEAR(ris.areaTors, c.omega, 1e-6);
        EXPECT_NEAR(ris.perimTors, c.u, 1e-6);
        EXPECT_NEAR(ris.asTorsione, c.at, 0.005);
        EXPECT_NEAR(ris.alMin, c.al, 0.005);
        EXPECT_TRUE(contiene(formattaC("W=%.4f cm\xB2; p=perimetro=%.2f cm", c.omega, c.u))) << testo;
        EXPECT_TRUE(contiene(formattaC("Ast''=100\x95Mt/(2\x95W\x95sfs)=%.2f cm\xB2/m", c.at))) << testo;
    }
}

// Bars at two depths: a 30 x 50 beam, three 16 mm bars 3.8 cm inside the
// bottom and the sides, two 12 mm bars 3.6 cm inside the top and the sides,
// the rules' cover 3 cm (t / 2 = 3 + 0.6 = 3.6 cm). Each side goes in to the
// deeper bars of its own: the bottom and the sides to 3.8, the top to 3.6,
// Omega = (30 - 7.6) x (50 - 3.8 - 3.6) = 22.4 x 42.6 = 954.24 cm2 and u =
// 2 (22.4 + 42.6) = 130.00 cm, never outside a bar. The outline moved in by
// the least distance would give 22.8 x 42.8 = 975.84 cm2, outside the 16 mm
// bars. Mt = 1.5 t m: At/s = 1.5e7 / (2 x 954.24 x 2200) = 3.57 cm2/m,
// Al = 1.5e5 x 130 / (2 x 954.24 x 2600) = 3.93 cm2.
TEST_F(StradaTaglioTorsioneTa, TheTorsionLineGoesThroughTheDeeperBarsOfEachSide) {
    calcola(30, 50, {{-11.2, -21.2, 16}, {0, -21.2, 16}, {11.2, -21.2, 16}, {-11.4, 21.4, 12}, {11.4, 21.4, 12}},
            {-5000, 0, 0, 1500}, 3.0);
    ASSERT_EQ(ris.combTorsione, 1);
    EXPECT_NEAR(ris.areaTors, 954.24, 1e-6);
    EXPECT_NEAR(ris.perimTors, 130.0, 1e-6);
    EXPECT_NEAR(ris.asTorsione, 3.57, 0.005);
    EXPECT_NEAR(ris.alMin, 3.93, 0.005);
    EXPECT_TRUE(contiene(formattaC("W=%.4f cm\xB2; p=perimetro=%.2f cm", 954.24, 130.0))) << testo;
}

// A torsion stress below the material's limit (tau Tor = 3 kg/cm2) needs no
// steel of its own, but it loads the same concrete as the shear: tau + tau t
// <= 1.1 tau c1 takes it all the same. The 30 x 50 beam above under Mx =
// -5 t m and Ty = 21.3 t: tau = Ty / (b z) = 21300 / (30 x 40.455) = 17.55
// kg/cm2 (strips of 1 cm, within 2 %), below tau c1 = 18; the rectangle's
// torsion stress (Saint-Venant's, as the approximation of the solid
// rectangle tau t = Mt (3 h / b + 4) / (h / b + 0.45) / (b2 h), b = 30, h = 50):
//  - Mt = 300 kg m: tau t = 30000 x 9 / 2.1167 / 45000 = 2.8346 < 3, and
//    tau + tau t = 20.4 > 1.1 x 18 = 19.8: the section is not adequate, where
//    the run neglected the torsion and called it verified;
//  - Mt = 100 kg m: tau t = 0.9449, tau + tau t = 18.5 < 19.8: satisfied.
// Either way no torsion steel is asked (no torsion stirrups, no longitudinal
// torsion bars), and the report says why.
TEST_F(StradaTaglioTorsioneTa, ATorsionBelowItsLimitStillMeetsTheShearStress) {
    tauTorsione = 3;
    const std::vector<Barra> barre{{-10, -21, 20}, {0, -21, 20}, {10, -21, 20}};
    struct Caso {
        double mt;  // kg*m
        double tauT;
        bool adatta;
    };
    for (const Caso c : {Caso{300, 2.8346, false}, Caso{100, 0.9449, true}}) {
        SCOPED_TRACE(c.mt);
        calcola(30, 50, barre, {-5000, 0, 21300, c.mt});
        ASSERT_EQ(ris.combTaglio, 1);
        ASSERT_LT(std::fabs(ris.tauMax), 18.0);  // the shear alone holds
        EXPECT_NEAR(std::fabs(ris.tauMax), 21300 / (30 * (46 - 16.636 / 3)), 0.02 * 17.55);
        EXPECT_EQ(ris.combTorsione, 0);
        ASSERT_EQ(ris.combTaglioTorsione, 1);
        EXPECT_NEAR(ris.tauTorsTT, c.mt * 100 * 9 / (50.0 / 30 + 0.45) / (30 * 30 * 50), 1e-9);
        EXPECT_NEAR(ris.tauTorsTT, c.tauT, 5e-5);
        EXPECT_NEAR(ris.tauTotTT, std::fabs(ris.tauMax) + ris.tauTorsTT, 1e-9);
        EXPECT_EQ(ris.tauTotTT > 19.8, !c.adatta);
        EXPECT_EQ(ris.esitoTaglioTorsione == -2, !c.adatta);
        EXPECT_TRUE(contiene(formattaC("tmaxTor=%.4f < tTor=3.0000 Kg/cm\xB2: torsione trascurata per le armature, "
                                       "non nella verifica di tmaxTot",
                                       ris.tauTorsTT)))
            << testo;
        EXPECT_EQ(contiene("tmaxTot > 1.1\x95tc1=19.8000 Kg/cm\xB2: *** SEZIONE NON ADATTA ***"), !c.adatta) << testo;
        EXPECT_EQ(contiene("tmaxTot < 1.1\x95tc1=19.8000 Kg/cm\xB2:  VERIFICA POSITIVA"), c.adatta) << testo;
        EXPECT_FALSE(contiene("necessaria a torsione")) << testo;
        EXPECT_FALSE(contiene("Per la torsione")) << testo;
        if (!c.adatta) { EXPECT_TRUE(contiene("LE VERIFICHE NON SONO TUTTE POSITIVE")) << testo; }
    }
}

// Bent bars asked for in the rules (with the stirrups at 50 %, or alone):
// the allowable-stress stirrups take the whole stirrup force, with no share
// for bent bars, and the report says so with the share asked. The stirrups
// are those of the same beam without bent bars. The 30 x 50 beam under Ty =
// 8 t: tau = 6.59 > tau c0 = 6 kg/cm2, the stirrups take the flow.
TEST_F(StradaTaglioTorsioneTa, BentBarsTheAllowableStressesLeaveOutAreSaid) {
    const std::vector<Barra> barre{{-10, -21, 20}, {0, -21, 20}, {10, -21, 20}};
    calcola(30, 50, barre, {-5000, 0, 8000, 0});
    const double passo = ris.passoStaffe, area = ris.asStaffe;
    ASSERT_GT(passo, 0.0);
    EXPECT_FALSE(contiene("Barre piegate")) << testo;
    struct Caso {
        bool staffe;
        const char* quota;
    };
    for (const Caso c : {Caso{true, "(50% del taglio)"}, Caso{false, "(100% del taglio)"}}) {
        SCOPED_TRACE(c.quota);
        regole = [&c](DatiArma& a) {
            a.insPiegati = 1;
            a.insStaffe = c.staffe ? 1 : 0;
            a.percStaffe = c.staffe ? 50 : 100;
            a.percPiegati = c.staffe ? 50 : 0;
        };
        calcola(30, 50, barre, {-5000, 0, 8000, 0});
        EXPECT_EQ(ris.passoStaffe, passo);
        EXPECT_EQ(ris.asStaffe, area);
        EXPECT_TRUE(contiene(std::string("Barre piegate richieste ") + c.quota +
                             ": non utilizzate dalle verifiche alle tensioni ammissibili, che affidano alle sole "
                             "staffe l'intero scorrimento (Scorr); le staffe sotto portano tutto il taglio"))
            << testo;
    }
}

}  // namespace
