// The domain viewer's data on a synthetic domain: the check of every kind of
// combination, the extents, the eccentricity checks and the warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/Quarvo2Base.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"

namespace {

using std::numbers::pi;

// A domain of revolution about the N axis whose meridians are straight from
// pure tension (N = 1000 kg) to the widest section (N = -2000 kg, radius
// 1e5 kg*cm) and straight again to pure compression (N = -5000 kg): every
// section by a plane N = const is the regular polygon of the meridians, its
// corners on the circle of radius 1e5 (1 - |2t - 1|), t = (1000 - N) / 6000.
constexpr double kNt = 1000.0;
constexpr double kNc = -5000.0;
constexpr double kMmax = 1e5;
constexpr int kMeridiani = 8;
constexpr int kPuntiPerCampo = 2;  // 13 points a meridian, the widest at 6

double raggio(double n) {
    const double t = (kNt - n) / (kNt - kNc);
    return kMmax * (1.0 - std::fabs(2.0 * t - 1.0));
}

struct VistaDominioTest : VistaSintetica {

    void SetUp() override {
        v.impostazioniDefault();
        v.numMeridiani = kMeridiani;
        v.puntiPerCampo = kPuntiPerCampo;
        w.dominio.dimensiona(kMeridiani, kPuntiPerCampo);
        const int ultima = 6 * kPuntiPerCampo;
        for (int i = 0; i <= kMeridiani; ++i) {
            const double phi = i * 2.0 * pi / kMeridiani;
            for (int k = 0; k <= ultima; ++k) {
                const double n = kNt + (kNc - kNt) * k / ultima;
                const double rr = raggio(n);
                w.dominio.grigliaDominio[i][k] = {rr * std::cos(phi), rr * std::sin(phi), n};
            }
        }
        v.nrd = -4000.0;
        v.azioniPresenti = 1;
    }
    VerificaCombinazione& aggiungi(double n, double mx, double my) {
        VerificaCombinazione c;
        c.nS = n;
        c.mxS = mx;
        c.myS = my;
        v.combinazioni.push_back(c);
        return v.combinazioni.back();
    }
};

// One combination of each kind, with R and S as the check defines them.
TEST_F(VistaDominioTest, ClassificationTable) {
    struct Caso {
        double n, mx, my;
        int tipo;
        double resistenza, sollecitazione;
        int traccia;
    };
    const Caso casi[] = {
        {0.0, 0.0005, -0.0005, kVerificaNulla, 1.0, 1.0, 0},
        {-4500.0, 1e4, 0.0, kVerificaCompressione, -4000.0, -4500.0, 0},
        {1500.0, 1e4, 0.0, kVerificaTrazione, -kNt, -1500.0, 0},
        // On the axis within 1 kg*cm: 3-D distances to the axis at Nrd or to pure tension.
        {-1000.0, 0.5, -0.5, kVerificaAsse, 4000.0, std::sqrt(0.5 + 1e6), 1},
        {500.0, 0.0, 0.9, kVerificaAsse, kNt, std::sqrt(0.81 + 250000.0), 1},
        // Along a meridian the section's corner: R = 1e5 at N = -2000.
        {-2000.0, 5e4, 0.0, kVerificaRaggio, kMmax, 5e4, 1},
        {-2000.0, 1e5, 1e5, kVerificaRaggio, kMmax, std::sqrt(2.0) * 1e5, 1},
        {-3500.0, 0.0, -3e4, kVerificaRaggio, raggio(-3500.0), 3e4, 1},
        {400.0, -2e4, 0.0, kVerificaRaggio, raggio(400.0), 2e4, 1},
    };
    for (const Caso& c : casi) aggiungi(c.n, c.mx, c.my);
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(v.puntoTrazione.z, kNt);
    EXPECT_EQ(v.puntoCompressione.z, kNc);
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const VerificaCombinazione& c = v.combinazioni[i];
        EXPECT_EQ(c.tipoVerifica, casi[i].tipo) << i;
        EXPECT_NEAR(c.resistenza, casi[i].resistenza, 1e-6 * std::fabs(casi[i].resistenza)) << i;
        EXPECT_NEAR(c.sollecitazione, casi[i].sollecitazione, 1e-9 * std::fabs(casi[i].sollecitazione)) << i;
        EXPECT_EQ(c.tracciaVerifica, casi[i].traccia) << i;
    }
    // The resistance point of a ray lies on the section, in the action's direction.
    const VerificaCombinazione& diagonale = v.combinazioni[6];
    EXPECT_NEAR(diagonale.mxR, kMmax / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(diagonale.myR, kMmax / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(diagonale.nR, -2000.0, 1e-9);
    EXPECT_EQ(v.combinazioni[1].nR, -4000.0);
    EXPECT_EQ(v.combinazioni[2].nR, kNt);
    EXPECT_EQ(v.combinazioni[3].nR, -4000.0);  // the axis at Nrd
    EXPECT_EQ(v.combinazioni[4].nR, kNt);
}

// The calculation's verdict of a combination is the viewer's: a ray check
// takes the action it verified (moments raised by its rules), its resisting
// point, its ray's origin and its R and S, in the viewer's axes, whatever the
// polygon of the grid says (here R = 1e5 cos(pi / 8) on the polygon, the
// calculation's 0.97e5 where its section is dented); a search that found no
// resisting point leaves the combination not verifiable; the closed-form
// types keep the viewer's; a combination the calculation did not reach (a
// stop before it) is not verified, whatever the polygon says.
// Combinations the calculation stopped before: the viewer's summary never
// says the most onerous combination or Nrd satisfied over the others alone,
// its report gives them "I" and no factor, and closes red. Comb. 1 at N =
// -2000 and 5e4 along the x axis has R/S = 1e5 / 5e4 = 2 on the polygon and
// Nrd/N = 4000 / 2000 = 2; comb. 2 (N = -1000) is not reached.
TEST_F(VistaDominioTest, CombinationsNotReachedAreNeverSatisfied) {
    aggiungi(-2000.0, 5e4, 0.0);
    aggiungi(-1000.0, 1e4, 0.0);
    std::vector<EsitoCombinazioneSlu> esiti(2);
    esiti[0] = {.tipo = kVerificaCompressione, .raggiunta = true};  // the viewer's own ray
    v.sistemaRiferimento = 1;
    ASSERT_EQ(v.classificaCombinazioni(&esiti), 1);
    ASSERT_EQ(v.combinazioni[0].tipoVerifica, kVerificaRaggio);
    EXPECT_NEAR(v.combinazioni[0].resistenza / v.combinazioni[0].sollecitazione, 2.0, 1e-9);
    EXPECT_EQ(v.combinazioni[1].tipoVerifica, kVerificaNonRaggiunta);
    const RiepilogoDominio r = v.riepilogo();
    EXPECT_EQ(r.totali.testo, "Comb. non tutte verificate: calcolo interrotto");
    EXPECT_NE(r.totali.colore, 0x008000u);
    EXPECT_EQ(r.verificaNrd.testo, "Comb. non tutte verificate: calcolo interrotto");
    // All reached: the same combinations say the most onerous one satisfied.
    esiti[1] = {.tipo = kVerificaCompressione, .raggiunta = true};
    ASSERT_EQ(v.classificaCombinazioni(&esiti), 1);
    EXPECT_EQ(v.riepilogo().totali.colore, 0x008000u);
}

TEST_F(VistaDominioTest, CalculationVerdictGivesRAndS) {
    const double a = pi / 8.0;  // half-way between the corners at 0 and pi / 4
    aggiungi(-2000.0, 5e4 * std::cos(a), 5e4 * std::sin(a));
    aggiungi(-2000.0, 5e4 * std::cos(a), 5e4 * std::sin(a));
    aggiungi(-4500.0, 1e4, 0.0);
    aggiungi(-2000.0, 5e4, 0.0);
    std::vector<EsitoCombinazioneSlu> esiti(4);
    EsitoCombinazioneSlu& raggio = esiti[0];
    raggio.raggiunta = true;
    raggio.tipo = kVerificaRaggio;
    raggio.n = -2000.0;
    raggio.mx = 5.2e4 * std::cos(a) + 100.0;  // raised by the calculation's rules
    raggio.my = 5.2e4 * std::sin(a);
    raggio.nR = -2000.5;
    raggio.mxR = 0.97e5 * std::cos(a) + 100.0;
    raggio.myR = 0.97e5 * std::sin(a);
    raggio.mx0 = 100.0;
    raggio.moduloR = 0.97e5;
    raggio.moduloS = 5.2e4;
    raggio.fattore = raggio.moduloR / raggio.moduloS;
    esiti[1] = {.tipo = kVerificaRaggio, .raggiunta = true, .risolta = false};
    esiti[2] = {.tipo = kVerificaCompressione, .raggiunta = true};
    for (const int sistema : {1, 0}) {
        v.sistemaRiferimento = sistema;
        v.alfaPrinc = 0.5;  // turns the principal axes into the reference ones with system 0
        const double angolo = sistema == 0 ? 0.5 : 0.0;
        const auto vista = [angolo](double x, double y) {
            return std::pair{x * std::cos(angolo) - y * std::sin(angolo), x * std::sin(angolo) + y * std::cos(angolo)};
        };
        for (VerificaCombinazione& c : v.combinazioni) {
            std::tie(c.mxS, c.myS) = vista(c.mxS, c.myS);
        }
        ASSERT_EQ(v.classificaCombinazioni(&esiti), 1);
        const VerificaCombinazione& c = v.combinazioni[0];
        EXPECT_EQ(c.tipoVerifica, kVerificaRaggio);
        EXPECT_EQ(c.resistenza / c.sollecitazione, raggio.fattore);
        EXPECT_EQ(c.resistenza, 0.97e5);
        const auto [mxS, myS] = vista(raggio.mx, raggio.my);
        EXPECT_NEAR(c.mxS, mxS, 1e-9 * kMmax);
        EXPECT_NEAR(c.myS, myS, 1e-9 * kMmax);
        const auto [mxR, myR] = vista(raggio.mxR, raggio.myR);
        EXPECT_NEAR(c.mxR, mxR, 1e-9 * kMmax);
        EXPECT_NEAR(c.myR, myR, 1e-9 * kMmax);
        EXPECT_EQ(c.nR, -2000.5);
        const auto [qx, qy] = vista(100.0, 0.0);
        EXPECT_NEAR(c.centroMx, qx, 1e-9);
        EXPECT_NEAR(c.centroMy, qy, 1e-9);
        EXPECT_EQ(c.tracciaVerifica, 1);
        // No resisting point found by the calculation.
        EXPECT_EQ(v.combinazioni[1].tipoVerifica, kVerificaNonRiuscita);
        EXPECT_EQ(v.combinazioni[1].resistenza, 0.0);
        EXPECT_EQ(v.combinazioni[1].sollecitazione, 0.0);
        EXPECT_FALSE(v.verificata(v.combinazioni[1]));
        // Beyond Nrd, worked out alike; not reached: no R, no verdict.
        EXPECT_EQ(v.combinazioni[2].tipoVerifica, kVerificaCompressione);
        EXPECT_EQ(v.combinazioni[2].resistenza, -4000.0);
        EXPECT_EQ(v.combinazioni[3].tipoVerifica, kVerificaNonRaggiunta);
        EXPECT_EQ(v.combinazioni[3].resistenza, 0.0);
        EXPECT_EQ(v.combinazioni[3].sollecitazione, 0.0);
        EXPECT_FALSE(v.verificata(v.combinazioni[3]));
        EXPECT_EQ(v.pannelloCombinazione(3).verifica.testo,
                  "Comb. 4: non verificata, calcolo interrotto prima");
        // Back to the principal axes for the next system.
        for (VerificaCombinazione& c2 : v.combinazioni) {
            v.inAssiPrincipali(c2.nS, c2.mxS, c2.myS);
        }
        v.combinazioni[0].mxS = 5e4 * std::cos(a);
        v.combinazioni[0].myS = 5e4 * std::sin(a);
    }
}

// A section the ray does not meet: type 9, R = S = 0.
TEST_F(VistaDominioTest, RayMeetingNothingIsNotVerifiable) {
    VerificaCombinazione c;
    c.nS = -2000.0;
    c.mxS = 5e4;
    c.myS = 1e4;
    c.resistenza = c.sollecitazione = 7.0;
    v.verificaCombinazione(c);  // no section computed: curvaNS is empty
    EXPECT_EQ(c.tipoVerifica, kVerificaNonRiuscita);
    EXPECT_EQ(c.resistenza, 0.0);
    EXPECT_EQ(c.sollecitazione, 0.0);
    EXPECT_EQ(c.tracciaVerifica, 1);
}

// The ray's origin is the domain axis at N = nS: an axis leaning towards +Mx
// moves it, and R and S are measured from it.
TEST_F(VistaDominioTest, RayStartsOnTheDomainAxis) {
    const int ultima = 6 * kPuntiPerCampo;
    for (auto& riga : w.dominio.grigliaDominio)
        for (int k = 0; k <= ultima; ++k) riga[k].x += 10.0 * riga[k].z;  // shear the domain along the axis
    VerificaCombinazione& c = aggiungi(-2000.0, -20000.0 + 3e4, 0.0);
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    EXPECT_NEAR(v.puntoCompressione.x, -50000.0, 1e-6);
    EXPECT_NEAR(c.centroMx, -20000.0, 1e-6);
    EXPECT_EQ(c.tipoVerifica, kVerificaRaggio);
    EXPECT_NEAR(c.resistenza, kMmax, 1e-6);
    EXPECT_NEAR(c.sollecitazione, 3e4, 1e-6);
}

// An action just below the -Mx direction (dy of -1.5 kg*cm over 2.5e5): the
// crossing on its side lies within 1 kg*cm of the axis and counts as angle
// +pi, the action as about -pi. Reduced to the shorter way round, the
// crossing on the action's side is chosen, not the opposite one.
TEST_F(VistaDominioTest, AngleDifferenceIsTakenTheShortWayRound) {
    VerificaCombinazione& c = aggiungi(-2000.0, -2.5e5, -1.5);
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    EXPECT_EQ(c.tipoVerifica, kVerificaRaggio);
    EXPECT_NEAR(c.mxR, -kMmax, 1.0);
    EXPECT_NEAR(c.resistenza / c.sollecitazione, 0.4, 1e-6);
}

// A plane through the grid's points meets every meridian twice: every
// crossing is kept, however many, and the check still finds its point.
TEST_F(VistaDominioTest, SectionThroughGridPointsKeepsEveryCrossing) {
    VerificaCombinazione& c = aggiungi(-2000.0, 0.0, 4e4);
    v.nrd = -4100.0;  // between the grid's points
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    EXPECT_EQ(c.curvaNS.size(), 2u * (kMeridiani + 1));
    EXPECT_GT(c.curvaNS.size(), static_cast<std::size_t>(v.numMeridiani + 1));
    EXPECT_EQ(c.tipoVerifica, kVerificaRaggio);
    EXPECT_NEAR(c.myR, kMmax, 1e-6);
    // The section by Nrd: one point per meridian.
    EXPECT_EQ(v.curvaNrd.size(), static_cast<std::size_t>(kMeridiani + 1));
}

TEST_F(VistaDominioTest, NothingIsClassifiedWithoutActions) {
    VerificaCombinazione& c = aggiungi(0.0, 0.0, 0.0);
    c.tipoVerifica = 77;
    v.azioniPresenti = 0;
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    EXPECT_EQ(c.tipoVerifica, 77);
    EXPECT_TRUE(c.curvaNS.empty());
    EXPECT_FALSE(v.curvaNrd.empty());  // the Nrd section is still there
}

// Nrd not above pure compression: warning 20134, nothing classified.
TEST_F(VistaDominioTest, NrdBeyondPureCompressionWarns) {
    VerificaCombinazione& c = aggiungi(-2000.0, 5e4, 0.0);
    for (double nrd : {kNc, kNc - 1.0}) {
        r.boxes.clear();
        v.nrd = nrd;
        EXPECT_EQ(v.classificaCombinazioni(), 0);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, VistaDominio::kChiaveNrdOltre);
        EXPECT_EQ(c.tipoVerifica, kVerificaNessuna);
    }
}

// A pure-compression point with N = 0 lies in the plane Mx-My: the axis never
// meets the plane N = Nrd: warning 20133.
TEST_F(VistaDominioTest, AxisParallelToThePlaneWarns) {
    for (auto& riga : w.dominio.grigliaDominio) riga[6 * kPuntiPerCampo] = {1000.0, 0.0, 0.0};
    v.nrd = 10.0;
    EXPECT_EQ(v.classificaCombinazioni(), 0);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, VistaDominio::kChiaveAsseParallelo);
}

// The eccentricity check, only on compressed combinations of type 1 or 8.
TEST_F(VistaDominioTest, EccentricityCheckOnAndOff) {
    v.eccMinMy = 2.0;
    v.eccMinMx = 3.0;
    aggiungi(-2000.0, 2000.0 * 2.5, 2000.0 * 1.5);  // eMy 1.5 < 2
    aggiungi(-2000.0, 2000.0 * 3.5, 2000.0 * 2.5);
    aggiungi(400.0, 10.0, 10.0);
    const VerificaCombinazione& piccola = v.combinazioni[0];
    const VerificaCombinazione& grande = v.combinazioni[1];
    const VerificaCombinazione& tesa = v.combinazioni[2];
    for (int attiva : {0, 1}) {
        v.verificaEccAttiva = static_cast<std::uint8_t>(attiva);
        ASSERT_EQ(v.classificaCombinazioni(), 1);
        EXPECT_EQ(piccola.eccOk, attiva ? 0 : 1) << attiva;
        EXPECT_EQ(grande.eccOk, 1) << attiva;
        EXPECT_EQ(tesa.eccOk, 1) << attiva;
        if (attiva) {
            EXPECT_NEAR(piccola.eccMy, 1.5, 1e-12);
            EXPECT_NEAR(piccola.eccMx, 2.5, 1e-12);
        }
    }
}

// In the centroidal system the actions are turned by the principal angle; the
// eccentricities are those of the principal axes.
TEST_F(VistaDominioTest, AxisSystemsTurnByThePrincipalAngle) {
    v.alfaPrinc = pi / 6.0;
    v.sistemaRiferimento = 1;
    double mx = 3.0, my = 4.0;
    v.inSistemaVista(0.0, mx, my);
    EXPECT_EQ(mx, 3.0);
    EXPECT_EQ(my, 4.0);
    v.sistemaRiferimento = 0;
    v.inSistemaVista(0.0, mx, my);
    EXPECT_NEAR(mx, 3.0 * std::cos(pi / 6) - 4.0 * std::sin(pi / 6), 1e-12);
    EXPECT_NEAR(my, 3.0 * std::sin(pi / 6) + 4.0 * std::cos(pi / 6), 1e-12);
    v.inAssiPrincipali(0.0, mx, my);
    EXPECT_NEAR(mx, 3.0, 1e-12);
    EXPECT_NEAR(my, 4.0, 1e-12);
}

TEST_F(VistaDominioTest, CalcolaEstremiLeavesOutThePureCompressionEnd) {
    // Every meridian ends at a point far away, which must not count.
    for (auto& riga : w.dominio.grigliaDominio) riga[6 * kPuntiPerCampo] = {-9e9, 9e9, -9e9};
    v.limiteM = 50.0;    // t*m
    v.limiteN = 1000.0;  // t
    v.calcolaEstremi();
    // Display values: Mx and N change sign, 1e5 kg*cm = 1 t*m, 1000 kg = 1 t.
    EXPECT_NEAR(v.estremiDominio[0], 1.0, 1e-12);   // largest Mx
    EXPECT_NEAR(v.estremiDominio[1], -1.0, 1e-12);  // smallest Mx
    EXPECT_NEAR(v.estremiDominio[2], std::sin(2 * pi / 8 * 2), 1e-12);
    EXPECT_NEAR(v.estremiDominio[3], -1.0, 1e-12);
    // The largest N shown is 5000 kg of compression less one step of the last field.
    EXPECT_NEAR(v.estremiDominio[4], 4.5, 1e-12);
    EXPECT_NEAR(v.estremiDominio[5], -1.0, 1e-12);
    EXPECT_NEAR(v.estensioneM, 50.0, 1e-12);   // the limit is larger than 1.1
    EXPECT_NEAR(v.estensioneN, 1000.0, 1e-12);
    v.limiteM = 1.0;
    v.limiteN = 2.0;
    v.calcolaEstremi();
    EXPECT_NEAR(v.estensioneM, 1.1, 1e-12);
    EXPECT_NEAR(v.estensioneN, 1.1 * 4.5, 1e-12);
}

TEST_F(VistaDominioTest, EccentricityRectangle) {
    double x = 0, y = 0;
    VistaDominio::puntoRettangoloEcc(0.0, 3.0, 2.0, x, y);
    EXPECT_NEAR(x, 3.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    VistaDominio::puntoRettangoloEcc(pi / 2.0, 3.0, 2.0, x, y);
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, 2.0, 1e-12);
    VistaDominio::puntoRettangoloEcc(pi, 3.0, 2.0, x, y);
    EXPECT_NEAR(x, -3.0, 1e-12);
    VistaDominio::puntoRettangoloEcc(3.0 * pi / 2.0, 3.0, 2.0, x, y);
    EXPECT_NEAR(y, -2.0, 1e-12);
    VistaDominio::puntoRettangoloEcc(pi / 4.0, 3.0, 2.0, x, y);  // through the top side
    EXPECT_NEAR(x, 2.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    x = y = 42.0;
    VistaDominio::puntoRettangoloEcc(-0.5, 3.0, 2.0, x, y);
    EXPECT_EQ(x, 42.0);
}

// The minimum-eccentricity outline at N: the rectangle of N_c e_min, scaled
// onto the plane N = nS along the lines from the origin.
TEST_F(VistaDominioTest, EccentricityOutline) {
    aggiungi(-2000.0, 0.0, 0.0);
    v.eccMinMx = 2.0;
    v.eccMinMy = 3.0;
    v.sistemaRiferimento = 1;
    ASSERT_EQ(v.classificaCombinazioni(), 1);
    std::vector<PuntoDominio> curva;
    ASSERT_EQ(v.calcolaCurvaEcc(v.combinazioni[0].nS, curva), kMeridiani + 1);
    ASSERT_EQ(curva.size(), static_cast<std::size_t>(kMeridiani + 1));
    // theta 0: (Nc * 2, 0) scaled by nS / Nc gives (nS * 2, 0).
    EXPECT_NEAR(curva[0].x, -4000.0, 1e-9);
    EXPECT_NEAR(curva[0].y, 0.0, 1e-9);
    EXPECT_EQ(curva[0].z, -2000.0);
}

// A count of 0 (a damaged settings file read unchecked) never reaches the
// runner: warning 20135 and no division by zero.
TEST_F(VistaDominioTest, ZeroCountsStopTheBuild) {
    for (auto [meridiani, punti] : {std::pair{0, 40}, std::pair{100, 0}}) {
        r.boxes.clear();
        v.numMeridiani = meridiani;
        v.puntiPerCampo = punti;
        v.allocaDominio();
        EXPECT_EQ(v.costruisciDominio(), 0);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, VistaDominio::kChiaveImpossibile);
    }
    v.liberaDominio();
    EXPECT_EQ(w.dominio.righeDominio, -1);
    EXPECT_TRUE(w.dominio.grigliaDominio.empty());
}

}  // namespace
