// Limit-state shear, torsion, their interaction and the stirrups of the
// Italian codes, against hand calculations of the formulas of the codes:
// D.M. 9/1/1996 4.2.2.3 and 4.2.2.4 (codes 0 and 1), NTC 2008 4.1.2.1.3,
// 4.1.2.1.4, 4.1.6.1.1, 7.4.4.1.2.1 and 7.4.6.2 (codes 2 and 3).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/SecondoGrado.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"

namespace {

constexpr double kPi = std::numbers::pi;
// 30 x 50 with 3 + 3 phi16 at 4 cm cover: bar centres 4.8 cm from the faces.
constexpr double kD = 50.0 - 4.8;
constexpr double kBw = 30.0;

class CalcSlTaglioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        job.ferriRettangolo(3, 16.0, 4.0);
        job.opzioni.norma = kNormaNTC2008;
    }
    std::unique_ptr<CalcSl> calcolo() {
        return job.calcoloSl();
    }
    std::unique_ptr<CalcSl> verifica(int progettoStaffe = 0) {
        auto c = calcolo();
        EXPECT_EQ(c->_verificheNew(0, progettoStaffe), 1);
        return c;
    }
    // A circle of radius 30 with 8 phi16 on a radius of 25, in place of the rectangle.
    void cerchioOttoFerri() {
        job.ferri.numFerri = 0;
        job.cerchio(30.0);
        for (int i = 0; i < 8; ++i)
            job.ferro(25.0 * std::cos(i * kPi / 4.0), 25.0 * std::sin(i * kPi / 4.0), 16.0);
    }
    // NTC: K = 0.9 d bw alpha_c f'cd with f'cd = 0.5 fcd (alpha_c = 1 without axial force).
    double kNtc() const { return 0.9 * kD * kBw * 0.5 * job.mat.fcd; }
    LavoroProva job;
    RisulSez2& r = job.risultati;
};

// The roots: both branches of the second degree, the first degree, and the
// equations that have none (which are said).
// The axes of the sides kept by the verification for its combinations: the
// same answer as the search, for the outline asked about now, also when the
// caller changed the points in place, and the direction written as the
// search writes it when no axes are found.
TEST(AssiDeiLati, KeptForOneOutlineWorkedOutAgainForAnother) {
    const auto rettangolo = [](double angolo) {
        const double c = std::cos(angolo), s = std::sin(angolo);
        std::vector<PuntoSez> v;
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 50.0}, {0.0, 50.0}, {0.0, 0.0}})
            v.push_back({x * c - y * s, x * s + y * c});
        return v;
    };
    std::vector<PuntoSez> poligono;
    for (int k = 0; k <= 200; ++k)
        poligono.push_back({30.0 * std::cos(2.0 * kPi * k / 200), 30.0 * std::sin(2.0 * kPi * k / 200)});
    std::vector<PuntoSez> lavoro = rettangolo(0.0);
    taglio::AssiDeiLatiMemo memo;
    struct Caso {
        const char* nome;
        std::vector<PuntoSez> punti;
        bool trovato;
        double asse;  // the direction of the sides, modulo a right angle
    };
    const Caso casi[] = {
        {"rectangle", rettangolo(0.0), true, 0.0},
        {"the same points in place", rettangolo(0.0), true, 0.0},
        {"turned in place", rettangolo(0.3), true, 0.3},
        {"200 sides, no axes", poligono, false, 0.0},
        {"turned again", rettangolo(1.0), true, 1.0},
        {"back to the first", rettangolo(0.0), true, 0.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        lavoro = c.punti;  // the one buffer, as a job's outline
        const int n = static_cast<int>(lavoro.size());
        double atteso = -7.0, avuto = -7.0;
        const bool cerca = taglio::assiDeiLati(lavoro.data(), n, n - 1, atteso);
        ASSERT_EQ(memo(lavoro.data(), n, n - 1, avuto), cerca);
        EXPECT_EQ(cerca, c.trovato);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(avuto), std::bit_cast<std::uint64_t>(atteso));
        if (c.trovato) { EXPECT_NEAR(avuto, c.asse, 1e-12); }
    }
}

TEST(RisolviSecondoGrado, Branches) {
    struct Caso {
        double a, b, c;
        int esito;
        double r1, r2;
        int chiave;  // box shown, 0 none
    };
    const Caso casi[] = {
        {1.0, -3.0, 2.0, 1, 2.0, 1.0, 0},     // two positive roots, the larger first
        {1.0, 1.0, -2.0, 1, 1.0, -2.0, 0},    // the non-negative root first
        {1.0, 3.0, 2.0, 1, -2.0, -1.0, 0},    // both negative: exchanged
        {1.0, 0.0, 1.0, 0, 0.0, 0.0, 10322},  // complex roots
        {0.0, 2.0, -4.0, 1, 2.0, 2.0, 0},     // first degree
        {0.0, 0.0, 5.0, 0, 0.0, 0.0, 10323},  // no x at all: no division by b = 0
        {0.0, 0.0, 0.0, 0, 0.0, 0.0, 10323}, {1e9, 1.0, 1.0, 0, 0.0, 0.0, 0},  // a out of range
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        RisponditoreTest risponditore;
        double r1 = -7.0, r2 = -7.0;
        EXPECT_EQ(risolviSecondoGrado(c.a, c.b, c.c, r1, r2), c.esito);
        EXPECT_DOUBLE_EQ(r1, c.r1);
        EXPECT_DOUBLE_EQ(r2, c.r2);
        EXPECT_TRUE(std::isfinite(r1) && std::isfinite(r2));
        if (c.chiave != 0)
            EXPECT_TRUE(risponditore.mostrata(c.chiave));
        else
            EXPECT_TRUE(risponditore.boxes.empty());
    }
}

// NTC 2008 with vertical stirrups, beam, Mx = 5 t m and a shear Ty:
// - V below VRcd(2.5) = K 2.5 / 7.25: cot theta = 2.5, Asw/s = V / (0.9 d fyd 2.5);
// - V between VRcd(2.5) and VRcd,max = K / 2: cot theta solves K c / (1 + c^2) = V;
// - V above VRcd,max: the strut fails (-3) and the required steel is the sentinel 100;
// - a seismic beam in a critical zone of high ductility: cot theta = 1.
TEST_F(CalcSlTaglioTest, CodesTwoAndThreeAgainstHandValues) {
    const double k = kNtc();
    const double vRcdMax = k / 2.0, vRcd25 = k * 2.5 / 7.25;
    struct Caso {
        const char* nome;
        double v;
        bool sismica;
        double cot;  // expected, 0 for a failed strut
    };
    const double vQuad = 0.5 * (vRcd25 + vRcdMax);
    const double cotQuad = (k + std::sqrt(k * k - 4.0 * vQuad * vQuad)) / (2.0 * vQuad);
    const Caso casi[] = {
        {"cot 2.5", 0.5 * vRcd25, false, 2.5},
        {"quadratic", vQuad, false, cotQuad},
        {"strut fails", 1.05 * vRcdMax, false, 0.0},
        {"seismic critical beam", 0.5 * vRcd25, true, 1.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.combinazione(0.0, 5e5, 0.0, 0.0, c.v, 0.0);
        job.opzioni.tipoAnalisi = c.sismica ? 1 : 0;
        job.opzioni.classDutt = c.sismica ? 0 : 1;
        job.opzioni.posSez = c.sismica ? 1 : 3;
        auto calc = verifica();
        EXPECT_EQ(r.combTaglio, 1);
        EXPECT_NEAR(r.vEd, c.v, 1e-9 * c.v);
        EXPECT_NEAR(r.dTaglio, kD, 1e-9);
        EXPECT_NEAR(r.bw, kBw, 1e-9);
        EXPECT_NEAR(r.vResCls, vRcdMax, 1e-9 * vRcdMax);
        if (c.cot == 0.0) {
            EXPECT_EQ(r.esitoTaglio, -3);
            EXPECT_DOUBLE_EQ(calc->asTaglioRich, 100.0);
            EXPECT_DOUBLE_EQ(calc->asTaglioTot, 100.0);
            EXPECT_EQ(r.passoStaffe, 0.0);  // no stirrups for a failed strut
            continue;
        }
        EXPECT_EQ(r.esitoTaglio, 1);
        EXPECT_NEAR(r.cotTeta, c.cot, 1e-9);
        EXPECT_NEAR(r.cotTetaComb[0], c.cot, 1e-9);
        EXPECT_NEAR(r.vRcd, k * c.cot / (c.cot * c.cot + 1.0), 1e-6 * k);
        const double asw = c.v * 100.0 / (0.9 * kD * job.mat.fyds * c.cot);
        EXPECT_NEAR(r.asStaffeTaglio, asw, 1e-9 * asw);
        EXPECT_NEAR(r.avS, std::max(asw, 0.15 * kBw), 1e-9 * asw);
    }
}

// D.M. 1996, vertical stirrups, N = 0 (delta = 1) and V = 2 Vcd: Vwd = V / 2
// and Ast = Vwd 100 / (0.9 d fyds) + 0.01; the strut limit 0.30 fcd bw d.
TEST_F(CalcSlTaglioTest, CodesZeroAndOneAgainstHandValues) {
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    const double vcd = 0.6 * job.mat.fctd * kBw * kD;
    job.combinazione(0.0, 5e5, 0.0, 0.0, 2.0 * vcd, 0.0);
    verifica();
    EXPECT_DOUBLE_EQ(r.deltaTaglio, 1.0);
    EXPECT_NEAR(r.vResCls, 0.30 * job.mat.fcd * kBw * kD, 1e-6);
    const double ast = vcd * 100.0 / (0.9 * kD * job.mat.fyds) + 0.01;
    EXPECT_NEAR(r.asStaffeTaglio, ast, 1e-9 * ast);
    // Beams: at least 0.1 bw (1 + 0.15 d / bw) cm2/m.
    EXPECT_NEAR(r.avS, std::max(ast, 0.1 * kBw * (1.0 + 0.15 * kD / kBw)), 1e-9);
    EXPECT_EQ(r.esitoTaglio, 1);
}

// delta of codes 0 and 1: compression with a moment below 1.01 kg cm is 2; a
// member without shear reinforcement wholly in tension has delta 0 and fails
// (-3) under a shear above its VRd; in tension with part of it compressed, 1.
TEST_F(CalcSlTaglioTest, DeltaOfTheOlderCodes) {
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    job.arma.nonArmaTg = 1;
    struct Caso {
        double n, mx, v;
        double delta;
        int esito;
    };
    const Caso casi[] = {
        {-20000.0, 0.5, 100.0, 2.0, 1},
        {20000.0, 0.0, 50000.0, 0.0, -3},
        {5000.0, 8e5, 100.0, 1.0, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.combinazione(c.n, c.mx, 0.0, 0.0, c.v, 0.0);
        verifica();
        EXPECT_EQ(r.combTaglio, 1);
        EXPECT_DOUBLE_EQ(r.deltaTaglio, c.delta);
        EXPECT_EQ(r.esitoTaglio, c.esito);
        EXPECT_EQ(r.esitoTaglioSenzaArm, c.v > r.vRd0 ? 0 : 1);
    }
}

// The decompression moment of a 30 x 50 rectangle without bars is N h / 6
// along either axis (the core's edge), whatever the starting moment.
TEST_F(CalcSlTaglioTest, DecompressionMomentIsNhOverSix) {
    job.ferri.numFerri = 0;
    auto c = calcolo();
    const double n = -30000.0;
    EXPECT_NEAR(c->momentoDecompressione(n, 1e5, 0.0, 0.0), 30000.0 * 50.0 / 6.0, 2.0);
    EXPECT_NEAR(c->momentoDecompressione(n, 4e5, 0.0, 0.0), 30000.0 * 50.0 / 6.0, 2.0);
    EXPECT_NEAR(c->momentoDecompressione(n, 0.0, -1e5, 0.0), 30000.0 * 30.0 / 6.0, 2.0);
    double sMin = 0.0, sMax = 0.0;
    ASSERT_TRUE(c->tensioniSezioneIntera(n, 30000.0 * 50.0 / 6.0, 0.0, sMin, sMax));
    EXPECT_NEAR(sMin, 0.0, 1e-9);
    EXPECT_NEAR(sMax, 2.0 * 30000.0 / 1500.0, 1e-9);
}

// A T (flange 80 x 15 over a web 30 x 60): the web width, not the flange's.
TEST_F(CalcSlTaglioTest, WebWidthOfATee) {
    job.forma.tipoForma = TipoForma::Generica;
    const PuntoSez contorno[] = {{-15, 0}, {-15, 60}, {-40, 60}, {-40, 75}, {40, 75},
                                 {40, 60}, {15, 60},  {15, 0},   {-15, 0}};
    int i = 0;
    for (const PuntoSez& p : contorno) job.forma.vertici[static_cast<std::size_t>(i++)] = p;
    job.forma.numVertici = i;
    job.forma.numLati = 8;
    job.ferri.numFerri = 0;
    for (double x : {-10.0, 0.0, 10.0}) job.ferro(x, 4.0, 20.0);
    for (double x : {-35.0, 0.0, 35.0}) job.ferro(x, 71.0, 16.0);
    job.combinazione(0.0, 5e5, 0.0, 0.0, 10000.0, 0.0);
    auto c = verifica();
    EXPECT_EQ(c->numNonRisolte, 0);
    EXPECT_EQ(r.combFless, 1);
    EXPECT_NEAR(r.bw, 30.0, 1e-9);
    EXPECT_NEAR(r.hTaglio, 75.0, 1e-9);
}

// Stirrup legs come from the reinforcement rules: two stirrups across the base
// give four legs; a least thickness beyond the section leaves none, and the
// section is checked as a member without shear reinforcement.
TEST_F(CalcSlTaglioTest, LegsFromTheRules) {
    job.arma.nStaffeBase = 2;
    job.combinazione(0.0, 5e5, 0.0, 0.0, 10000.0, 0.0);
    verifica();
    EXPECT_EQ(r.nBracci, 4);
    EXPECT_EQ(r.vRd0, 0.0);

    r = RisulSez2{};
    job.arma.spessMinStaffe = 40.0;
    auto c = verifica();
    EXPECT_EQ(r.nBracci, 0);
    EXPECT_NE(c->nonArmaTg, 0);
    EXPECT_GT(r.vRd0, 0.0);
    EXPECT_EQ(r.esitoTaglioSenzaArm, 10000.0 > r.vRd0 ? 0 : 1);
}

// D.M. 1996 torsion of the 30 x 50 rectangle with 16 mm bars and 3 cm cover
// (bars along the sides keep the torsion bars within 35 cm):
// c = 3.8, de = 22.4, hs = de / 6, Be = 22.4 x 42.4, ue = 2 (22.4 + 42.4);
// TRcd = 0.5 fcd Be hs, At/s = T 100 / (2 Be fyds), Al = T ue / (2 Be fyd).
// Alone, the torsion sets the pitch of one leg: 100 A1 / (At/s).
TEST_F(CalcSlTaglioTest, TorsionOfTheOlderCodesOnThirtyByFifty) {
    job.ferri.numFerri = 0;
    job.ferriRettangolo(3, 16.0, 3.0);
    job.ferriSuiLati(1, 16.0, 3.0);
    job.arma.copriferro = 3.0;
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    const double t = 250000.0;  // kg cm
    job.combinazione(0.0, 0.0, 0.0, 0.0, 0.0, t);
    verifica();
    const double be = 22.4 * 42.4, ue = 2.0 * (22.4 + 42.4), hs = 22.4 / 6.0;
    EXPECT_EQ(r.combTorsione, 1);
    EXPECT_NEAR(r.deTors, 22.4, 1e-9);
    EXPECT_NEAR(r.hsTors, hs, 1e-9);
    EXPECT_NEAR(r.areaTors, be, 1e-9);
    EXPECT_NEAR(r.perimTors, ue, 1e-9);
    EXPECT_NEAR(r.tRcd, 0.5 * job.mat.fcd * be * hs, 1e-6);
    const double at = t * 100.0 / (2.0 * be * job.mat.fyds);
    EXPECT_NEAR(r.asTorsione, at, 1e-9);
    EXPECT_NEAR(r.alMin, t * ue / (2.0 * be * job.mat.fyd), 1e-9);
    // The pitch of one leg governs the candidates 33.3, 22.3 (0.15 b), 20 and ue / 8 = 16.2.
    const double a1 = areaDaDiametro(job.arma.diamStaffe);
    EXPECT_NEAR(r.passoStaffe, 100.0 * a1 / at, 1e-9);
    EXPECT_LT(r.passoStaffe, ue / 8.0);
    // The struts hold; the torsion's verdict takes the stirrups given too:
    // TRsd = 2 Be (As/s) fyd (cot 1), below TSd exactly when the given pitch
    // is sparser than 100 A1 / (At/s).
    struct Caso {
        double passo;
        int esito;
    };
    const double richiesto = 100.0 * a1 / at;
    for (const Caso& c : {Caso{std::floor(richiesto), 1}, Caso{richiesto + 1.0, RisulSez2::kTorsioneStaffeScarse}}) {
        SCOPED_TRACE(c.passo);
        job.arma.passoStaffe = c.passo;
        verifica();
        EXPECT_EQ(r.esitoTorsione, c.esito);
        const double tRsd = 2.0 * be * (100.0 * a1 / c.passo) * job.mat.fyds * 0.01;
        EXPECT_NEAR(r.resistenzaStaffeTorsione(100.0 * a1 / c.passo, job.mat.fyds), tRsd, 1e-6);
        EXPECT_EQ(tRsd < t, c.esito != 1);
    }
}

// NTC 2008 torsion of the same 30 x 50 without shear: t = A / u = 1500 / 160
// = 9.375 (more than twice the 3.8 cm from the faces to the bar axes), Omega
// of the mean line at t / 2 = (30 - 9.375)(50 - 9.375) = 837.89 cm2 (the line
// through the bars, 22.4 x 42.4 = 949.76, was too large), cot theta from
// c^2 - (Omega t fcd / T) c + 1 = 0 above TRcd(2.5) (about 1.59), At/s per
// leg and the pitch of one leg: about 10.7 cm (15.4 with the larger area),
// where the rule that split one leg's steel over both legs gave about 31 (and
// the 22.3 of the least steel of beams).
TEST_F(CalcSlTaglioTest, TorsionPitchIsThatOfOneLeg) {
    job.ferri.numFerri = 0;
    job.ferriRettangolo(3, 16.0, 3.0);
    job.ferriSuiLati(2, 16.0, 3.0);  // ten bars: the 17.2 cm2 of torsion steel
    job.arma.copriferro = 3.0;
    const double t = 500000.0;
    job.combinazione(0.0, 0.0, 0.0, 0.0, 0.0, t);
    verifica(1);
    const double spessore = 1500.0 / 160.0, omega = (30.0 - spessore) * (50.0 - spessore);
    EXPECT_NEAR(r.tTors, spessore, 1e-9);
    EXPECT_NEAR(r.areaTors, omega, 1e-6);
    EXPECT_NEAR(r.tRcd45, omega * spessore * 0.5 * job.mat.fcd, 1e-6);
    ASSERT_GT(t, omega * spessore * job.mat.fcd * 2.5 / 7.25);
    const double b = omega * spessore * job.mat.fcd / t;
    const double cot = (b + std::sqrt(b * b - 4.0)) / 2.0;
    EXPECT_NEAR(r.cotTetaTors, cot, 1e-9);
    EXPECT_NEAR(r.tRcd, omega * spessore * job.mat.fcd * cot / (1.0 + cot * cot), 1e-6);
    const double at = t * 100.0 / (2.0 * omega * job.mat.fyds * cot);
    EXPECT_NEAR(r.asTorsione, at, 1e-9);
    const double a1 = areaDaDiametro(job.arma.diamStaffe);
    EXPECT_NEAR(r.passoStaffe, 100.0 * a1 / at, 1e-9);
    EXPECT_NEAR(r.passoStaffe, 10.7, 0.1);
    EXPECT_NEAR(r.asStaffe, 2.0 * at, 1e-9);
}

// Interaction: TEd / TRcd + VEd / VRd = 1.0 passes, above 1 fails (-3); the
// stirrups for both count the torsion on every leg.
TEST_F(CalcSlTaglioTest, InteractionOfExactlyOnePasses) {
    job.mat.percTor = 0.0;
    job.combinazione(0.0, 0.0, 0.0, 0.0, 1000.0, 500.0);
    auto c = calcolo();
    c->vTaglio = c->vBielle = 1000.0;  // a shear of one component
    c->vRcd = 2000.0;
    c->tRcd = 1000.0;
    c->atS = 1.5;
    c->nBracciTaglio = 4;
    c->dTaglio = 40.0;
    c->cotThetaMax = 2.0;
    c->progettaTaglioPiuTors(0);
    EXPECT_DOUBLE_EQ(r.rappTaglioTors, 1.0);
    EXPECT_EQ(r.esitoTaglioTorsione, 1);
    EXPECT_EQ(r.combTaglioTorsione, 1);
    const double taglio = 1000.0 * 100.0 / (job.mat.fyds * 0.9 * 40.0 * 2.0);
    EXPECT_NEAR(r.asTaglioTorsione, taglio + 4 * 1.5, 1e-12);
    c->tRcd = 999.0;
    c->progettaTaglioPiuTors(0);
    EXPECT_GT(r.rappTaglioTors, 1.0);
    EXPECT_EQ(r.esitoTaglioTorsione, -3);
}

// The longitudinal torsion steel there is: the bars along the perimeter
// (within the cover of the line through the outer bars' axes), stored for the
// report's TRld = 2 A AL fyd / (um cot theta), and checked against the least
// AL (NTC 2008 4.1.2.1.4) whatever that amount. The 30 x 50 beam, fyd =
// 4587 / 1.15 = 3988.7 kg/cm2 (450 MPa):
//  - 3 + 3 bars of 16 mm and one on each side, centres 4.8 cm inside: all
//    eight count, AL = 8 x 2.011 = 16.08 cm2; t = 9.6 > 9.375, Omega = 20.4 x
//    40.4 = 824.16 cm2, um = 121.6 cm, Mt = 1 t m at cot 2.5 asks 100000 x
//    121.6 x 2.5 / (2 x 824.16 x 3988.7) = 4.62 cm2: satisfied;
//  - the same bars 12 cm inside, far from the perimeter: none counts, AL = 0;
//    t = 24, Omega = 6 x 26 = 156 cm2, um = 64 cm, Mt = 500 kg cm asks 500 x
//    64 x 2.5 / (2 x 156 x 3988.7) = 0.064 cm2, below the 0.1 cm2 the bars'
//    own check starts at, yet more than none: the area falls short (-4).
TEST_F(CalcSlTaglioTest, TheLongitudinalTorsionSteelIsThePerimeterBars) {
    struct Caso {
        const char* nome;
        double copriferro, mt, alPerimetrale, alMin;
        int esito;
    };
    const double a16 = kPi * 1.6 * 1.6 / 4.0;
    const Caso casi[] = {
        {"bars at the perimeter", 4.0, 100000.0, 8 * a16, 4.62, 1},
        {"bars far inside", 11.2, 500.0, 0.0, 0.064, -4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        job.ferri.numFerri = 0;
        job.slu.numComb = 0;
        job.ferriRettangolo(3, 16.0, c.copriferro);
        job.ferriSuiLati(1, 16.0, c.copriferro);
        job.mat.percTor = 0.0;
        job.combinazione(0.0, 0.0, 0.0, 0.0, 0.0, c.mt);
        verifica();
        ASSERT_EQ(r.combTorsione, 1);
        EXPECT_NEAR(r.cotTetaTors, 2.5, 1e-12);
        EXPECT_NEAR(r.alMin, c.alMin, 0.005);
        EXPECT_NEAR(r.alPerimetrale, c.alPerimetrale, 1e-9);
        EXPECT_EQ(r.esitoArmTorsione, c.esito);
    }
}

// A failed interaction designs no stirrups (NTC): the shear alone is at its
// strut (VEd = VRcd at the cot theta it takes), so any torsion fails it.
TEST_F(CalcSlTaglioTest, FailedInteractionDesignsNoStirrups) {
    job.mat.percTor = 0.0;
    const double k = kNtc();
    const double v = 0.5 * (k * 2.5 / 7.25 + k / 2.0);
    job.combinazione(0.0, 5e5, 0.0, 0.0, v, 100000.0);
    verifica(1);
    EXPECT_EQ(r.esitoTaglio, 1);
    // No stirrups were designed: none take the torsion (TRsd = 0 < TEd).
    EXPECT_EQ(r.esitoTorsione, RisulSez2::kTorsioneStaffeScarse);
    EXPECT_GT(r.rappTaglioTors, 1.0);
    EXPECT_EQ(r.esitoTaglioTorsione, -3);
    EXPECT_EQ(r.passoStaffe, 0.0);
    EXPECT_EQ(r.asStaffe, 0.0);
}

// Pitch candidates of codes 2 and 3 (NTC 2008 4.1.6.1.1, 7.4.6.2.1, 7.4.6.2.2).
TEST_F(CalcSlTaglioTest, PitchCandidatesOfBeamsAndColumns) {
    const double a1 = areaDaDiametro(8.0), phi = 1.6;
    struct Caso {
        const char* nome;
        int trave, posSez, tipoAnalisi, classDutt;
        std::array<double, 7> attesi;
    };
    auto c = calcolo();
    c->risultati->lMin = 30.0;
    const double l = 2.0 * 100.0 * a1, m = 2.0 * a1;
    const double bst = 30.0 - 2.0 * c->distanzaAsseBarre();
    const double fcd = job.mat.fcd, fyds = job.mat.fyds;
    const Caso casi[] = {
        {"beam", 1, 3, 0, 1, {1000, 36.0, 33.3, l / 4.5, 1000, 1000, 1000}},
        {"beam, critical zone, high ductility", 1, 1, 1, 0, {1000, 36.0, 33.3, l / 4.5, 6 * phi, 1000, 1000}},
        {"beam, critical zone, low ductility",
         1,
         1,
         1,
         1,
         {1000, 36.0, 33.3, l / 4.5, 45.0 / 4.0, 1000, 1000}},
        {"column", 0, 3, 0, 1, {1000, 25.0, 12 * phi, 1000, 1000, 1000, 1000}},
        {"column, critical zone, high ductility",
         0,
         1,
         1,
         0,
         {1000, 25.0, 12 * phi, 6 * phi, m / (bst * 0.12 * fcd / fyds), 1000, 1000}},
        {"column, critical zone, low ductility",
         0,
         1,
         1,
         1,
         {1000, 25.0, 12 * phi, 8 * phi, m / (bst * 0.08 * fcd / fyds), 1000, 1000}},
        {"column, seismic, high ductility",
         0,
         3,
         1,
         0,
         {1000, 25.0, 12 * phi, m / (bst * 0.08 * fcd / fyds), 1000, 1000, 1000}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        c->risultati->trave = k.trave;
        c->risultati->diamMinLong = phi;
        c->posSez = k.posSez;
        c->tipoAnalisi = k.tipoAnalisi;
        c->classDutt = k.classDutt;
        c->diamStaffe = 8.0;
        std::array<double, 7> s;
        s.fill(1000.0);
        c->passiStaffeNTC(a1, 2, 30.0, 45.0, 0.0, 0.0, s);
        for (std::size_t j = 0; j < s.size(); ++j) EXPECT_NEAR(s[j], k.attesi[j], 1e-9) << j;
    }
}

// Codes 0 and 1, a beam with a small shear: the pitch is the least of 0.8 d,
// 33.3 and that of the required steel; 12 phi in an end zone.
TEST_F(CalcSlTaglioTest, PitchOfTheOlderCodes) {
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    job.combinazione(0.0, 5e5, 0.0, 0.0, 3000.0, 0.0);
    verifica(1);
    const double a1 = areaDaDiametro(8.0);
    const double richiesto = 2.0 * 100.0 * a1 / r.avS;
    EXPECT_NEAR(r.passoStaffe, std::min({0.8 * kD, 33.3, richiesto}), 1e-9);
    EXPECT_NEAR(r.asStaffe, std::max(2.0 * 100.0 * a1 / r.passoStaffe, r.avS), 1e-9);
    r = RisulSez2{};
    job.opzioni.posSez = 1;
    verifica(1);
    EXPECT_NEAR(r.passoStaffe, 12.0 * 1.6, 1e-9);
    // Verifying 25 cm stirrups against an admissible 19.2 cm fails the pitch.
    r = RisulSez2{};
    verifica(0);
    EXPECT_EQ(r.esitoPassoStaffe, 0);
}

// A pitch above 100 cm is reduced to 100.
TEST_F(CalcSlTaglioTest, PitchCapOfOneHundred) {
    RisponditoreTest risponditore;
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    auto c = calcolo();
    r.trave = 2;  // neither beam nor column: only the pitch of the steel stands
    r.nBracci = 2;
    r.combTaglio = 1;
    r.avS = 0.1;
    c->calcStaffe_DM96();
    EXPECT_DOUBLE_EQ(r.passoStaffe, 100.0);
    EXPECT_FALSE(risponditore.erroriInterni.empty());
}

// Seismic beam in a critical zone (NTC 2008, high ductility): shears of
// +25 t and -17 t give zeta = -0.68 < -0.5 and, beyond VR1 = (2 - |zeta|)
// fctd bw d, two layers of diagonal bars of sqrt(2) Vmax / fyd each.
TEST_F(CalcSlTaglioTest, SeismicReversalGivesDiagonalSteel) {
    job.opzioni.tipoAnalisi = 1;
    job.opzioni.classDutt = 0;
    job.opzioni.posSez = 1;
    job.combinazione(0.0, 3e5, 0.0, 0.0, 25000.0, 0.0);
    job.combinazione(0.0, -2e5, 0.0, 0.0, -17000.0, 0.0);
    verifica();
    EXPECT_NEAR(r.vMax, 25000.0, 1e-6);
    EXPECT_NEAR(r.vMin, -17000.0, 1e-6);
    EXPECT_NEAR(r.rappVminVmax, -0.68, 1e-12);
    const double vr1 = (2.0 - 0.68) * job.mat.fctd * kBw * kD;
    EXPECT_NEAR(r.vR1, vr1, 1e-6);
    ASSERT_GT(25000.0, vr1);
    EXPECT_EQ(r.armDiagonale, 1);
    EXPECT_NEAR(r.asDiagonale, std::sqrt(2.0) * 25000.0 / job.mat.fyd, 1e-9);

    // Shears of one sign only: zeta > 0, no diagonal steel.
    r = RisulSez2{};
    job.slu.ty[1] = 17000.0;
    job.slu.mx[1] = 2e5;
    verifica();
    EXPECT_NEAR(r.rappVminVmax, 0.68, 1e-12);
    EXPECT_EQ(r.armDiagonale, 0);
}

// The bent-bar pitch of codes 2 and 3 when the bent bars need no steel (none
// asked of them, or less than none after the extra stirrups): no pitch
// (1e6), never a division by zero or a negative pitch.
TEST_F(CalcSlTaglioTest, BentBarPitchWithoutSteelIsNone) {
    auto c = calcolo();
    c->insStaffe = 0;
    c->insPiegati = 1;
    for (double piegati : {0.0, -2.0, 3.0}) {
        SCOPED_TRACE(piegati);
        r.trave = 1;
        r.nBracci = 2;
        r.combTaglio = 1;
        r.bw = kBw;
        r.dTaglio = kD;
        r.asPiegatiTaglio = piegati;
        c->calcStaffe_NTC();
        if (piegati > 0.0)
            EXPECT_NEAR(r.passoPiegati, c->numBracciPiegati * 100.0 * c->areeFerri[0] / piegati, 1e-9);
        else
            EXPECT_DOUBLE_EQ(r.passoPiegati, 1e6);
    }
}

// Verifying given stirrups under codes 0 and 1 (where no resistance of them
// is computed): the stirrups are checked against the combination that needs
// the most steel, not the first one.
TEST_F(CalcSlTaglioTest, OlderCodesVerifyTheStirrupsAgainstTheLargestShear) {
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    job.combinazione(0.0, 5e5, 0.0, 0.0, 3000.0, 0.0);
    job.combinazione(0.0, 5e5, 0.0, 0.0, 30000.0, 0.0);
    verifica(0);
    EXPECT_EQ(r.combStaffe, 2);
    EXPECT_NEAR(r.vSdStaffe, 30000.0, 1e-9);
    const double a1 = areaDaDiametro(8.0);
    EXPECT_NEAR(r.passoStaffe, 2.0 * 100.0 * a1 / r.avS, 1e-9);
    EXPECT_EQ(r.esitoPassoStaffe, r.passoStaffe < 25.0 ? 0 : 1);
}

// Codes 0 and 1 after the combinations: the least pitch of the candidates
// (D.M. 9/1/1996 5.3.2 and the seismic rules), with a small required steel.
TEST_F(CalcSlTaglioTest, PitchCandidatesOfTheOlderCodes) {
    RisponditoreTest risponditore;
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    const double phi = 1.6;  // cm, the 16 mm bars
    struct Caso {
        const char* nome;
        int trave, posSez, normSism, classDutt;
        double atteso;
    };
    const Caso casi[] = {
        {"beam", 1, 3, 0, 1, 33.3},                              // 0.8 d = 36.2 and 33.3
        {"beam, end zone", 1, 1, 0, 1, 12.0 * phi},              // 12 phi
        {"beam, end zone, seismic", 1, 1, 1, 0, 6.0 * phi},      // min(12 phi, 15, d / 4, 6 phi)
        {"column", 0, 3, 0, 1, 15.0 * phi},                      // min(25, 15 phi)
        {"column, end zone, seismic", 0, 1, 1, 0, 0.25 * 30.0},  // min(12 phi, 15, lMin / 4, 6 phi)
        {"column, seismic, low ductility", 0, 3, 1, 1, 15.0},    // min(25, lMin / 2)
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        job.opzioni.elemCostr = k.trave;
        job.opzioni.posSez = k.posSez;
        job.opzioni.normSism = k.normSism;
        job.opzioni.classDutt = k.classDutt;
        auto c = calcolo();
        r.trave = k.trave;
        r.lMin = 30.0;
        r.nBracci = 2;
        r.combTaglio = 1;
        r.avS = 0.01;
        r.dTaglio = kD;
        r.passoStaffe = 0.0;
        c->calcStaffe_DM96();
        EXPECT_NEAR(r.passoStaffe, k.atteso, 1e-9);
        EXPECT_NEAR(r.passo12Diam, 12.0 * phi, 1e-9);
    }
}

// The shear does not depend on the frame the section is drawn in: the same
// beam turned by 30 degrees, with its loads turned with it, gives the same
// shear, depths, web width, cot theta and stirrups.
TEST_F(CalcSlTaglioTest, TurningTheSectionChangesNothing) {
    const double v = 0.5 * (kNtc() * 2.5 / 7.25 + kNtc() / 2.0);
    job.combinazione(0.0, 5e5, 0.0, 0.0, v, 0.0);
    verifica(1);
    const RisulSez2 diritta = r;
    ASSERT_EQ(diritta.combTaglio, 1);

    const double a = 30.0 * kPi / 180.0;
    job.forma.ruota(30.0);
    job.ferri.ruota(30.0);
    job.slu.mx[0] = 5e5 * std::cos(a);
    job.slu.my[0] = 5e5 * std::sin(a);
    job.slu.tx[0] = -v * std::sin(a);
    job.slu.ty[0] = v * std::cos(a);
    verifica(1);
    EXPECT_NEAR(r.vEd, diritta.vEd, 1e-6);
    // The plane is the constant-N search's, found to its tolerance on the
    // neutral axis: the depths within a tenth of a micron.
    EXPECT_NEAR(r.dTaglio, diritta.dTaglio, 1e-5);
    EXPECT_NEAR(r.hTaglio, diritta.hTaglio, 1e-5);
    EXPECT_NEAR(r.bw, diritta.bw, 1e-6);
    EXPECT_NEAR(r.cotTeta, diritta.cotTeta, 1e-6);
    EXPECT_NEAR(r.passoStaffe, diritta.passoStaffe, 1e-6);
}

// A shear across the plane of the bending runs along the neutral axis: the
// bending compresses neither of the edges it meets more than the other, so
// its effective depth (NTC 2018 4.1.2.3.5) is the larger of the two, as for
// a shear without moment, and the section drawn mirrored (bars and Tx
// mirrored) gets the same check. The 30 x 50 beam bent by Mx = 5 t m, its
// bars phi16 at y = +-20.2 with the left ones at x = -8.0 and the right ones
// at x = +10.2; Tx = 8 t across the plane, Ty = 1 t in it: along x, d = 15 +
// 10.2 = 25.2 cm from the left edge (23.0 from the right one), bw = 50 cm
// (the height, all of it between the extreme bars), and the strut
// VRcd,max = 0.9 d bw 0.5 fcd (cot 90 + 1) / 2 with alpha c = 1 (N = 0).
TEST_F(CalcSlTaglioTest, TheShearAcrossThePlaneTakesTheSameDepthMirrored) {
    job.opzioni.norma = kNormaNTC2018;
    const double dAltra = 15.0 + 10.2, bwAltra = 50.0;
    for (const double segno : {1.0, -1.0}) {
        SCOPED_TRACE(segno > 0.0 ? "as drawn" : "mirrored");
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.ferri.numFerri = 0;
        for (const double y : {-20.2, 20.2})
            for (const double x : {-8.0, 10.2}) job.ferro(segno * x, y, 16.0);
        job.ferro(0.0, -20.2, 16.0);
        job.combinazione(0.0, 5e5, 0.0, segno * 8000.0, 1000.0, 0.0);
        verifica();
        ASSERT_EQ(r.combTaglio, 1);
        EXPECT_NEAR(r.vEd, 8000.0, 1e-6);
        EXPECT_NEAR(r.dTaglio, dAltra, 1e-6);
        EXPECT_NEAR(r.bw, bwAltra, 1e-6);
        EXPECT_NEAR(r.vResCls, 0.9 * dAltra * bwAltra * 0.5 * job.mat.fcd / 2.0, 1e-6);
        // The shear in the plane keeps its own depth from the compressed edge.
        EXPECT_NEAR(r.vTaglioAltra, 1000.0, 1e-6);
        EXPECT_NEAR(r.dTaglioAltra, 50.0 - 4.8, 1e-6);
    }
}

// NTC 2008 4.1.2.1.3.1, a member without shear reinforcement, N = 0, the
// three bars of the tensioned side: rhoL = Asl / (bw d), k = 1 + sqrt(200 / d),
// VRd = max(0.18 k (100 rhoL fck)^(1/3) / gammaC, vmin) bw d, vmin = 0.035
// k^1.5 fck^0.5 (MPa, mm; 1 MPa = 10 kg/cm2 and 1 N = 0.1 kg in these units).
TEST_F(CalcSlTaglioTest, MemberWithoutShearReinforcementOfTheNewerCodes) {
    job.arma.nonArmaTg = 1;
    job.combinazione(0.0, 5e5, 0.0, 0.0, 5000.0, 0.0);
    verifica();
    const double asl = 3.0 * kPi * 1.6 * 1.6 / 4.0;
    EXPECT_NEAR(r.aslTaglio, asl, 1e-9);
    const double rho = asl / (kBw * kD), dmm = 10.0 * kD, bmm = 10.0 * kBw;
    const double k = 1.0 + std::sqrt(200.0 / dmm), fck = job.mat.fck / 10.0;
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double vrd1 = 0.18 * k * std::cbrt(100.0 * rho * fck) / job.mat.gammaC * bmm * dmm / 10.0;
    const double vrd2 = vmin * bmm * dmm / 10.0;
    EXPECT_NEAR(r.rhoL, rho, 1e-12);
    EXPECT_NEAR(r.kTaglio, k, 1e-12);
    EXPECT_NEAR(r.vRd1, vrd1, 1e-6);
    EXPECT_NEAR(r.vRd2, vrd2, 1e-6);
    EXPECT_NEAR(r.vRd0, std::max(vrd1, vrd2), 1e-6);
    EXPECT_EQ(r.esitoTaglioSenzaArm, 5000.0 > r.vRd0 ? 0 : 1);
    EXPECT_EQ(r.passoStaffe, 0.0);  // no stirrups to design
}

// The cap sigma cp <= 0.2 fcd belongs to the member without shear
// reinforcement (NTC 2018 [4.1.23]): under N = -0.5 fcd Ac its VRd2 = (vmin +
// 0.15 x 0.2 fcd) bw d, not 0.15 x 0.5 fcd; with stirrups alpha c takes the
// whole 0.5 fcd ([4.1.22]): 1.25, and VRcd,max = 0.9 d bw 1.25 x 0.5 fcd / 2.
TEST_F(CalcSlTaglioTest, TheCapOfSigmaCpIsOnlyThatOfTheMemberWithoutStirrups) {
    const double fcd = job.mat.fcd;
    const double n = -0.5 * fcd * 1500.0;
    for (int senza : {1, 0}) {
        SCOPED_TRACE(senza ? "without shear reinforcement" : "with stirrups");
        r = RisulSez2{};
        job.slu.numComb = 0;
        job.arma.nonArmaTg = static_cast<unsigned char>(senza);
        job.combinazione(n, 5e5, 0.0, 0.0, 5000.0, 0.0);
        verifica();
        if (senza) {
            EXPECT_NEAR(r.tensMediaCp, 0.2 * fcd, 1e-9);
            const double k = 1.0 + std::sqrt(200.0 / (10.0 * kD)), fck = job.mat.fck / 10.0;
            const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);  // MPa
            // 1 kg/cm2 = 0.0980665 MPa; N to kg as the engine turns them (1 N = 0.1 kg).
            const double vrd2 = (vmin + 0.15 * 0.2 * fcd * 0.0980665) * 10.0 * kBw * 10.0 * kD / 10.0;
            EXPECT_NEAR(r.vRd2, vrd2, 1e-3 * vrd2);  // the uncapped 0.5 fcd gives 70 % more
        } else {
            EXPECT_NEAR(r.tensMediaCp, 0.5 * fcd, 1e-9);
            EXPECT_NEAR(r.alfaC, 1.25, 1e-12);
            EXPECT_NEAR(r.vResCls, 0.9 * kD * kBw * 1.25 * 0.5 * fcd / 2.0, 1e-6);
        }
    }
}

// D.M. 1996 too: the shear across the plane of bending meets the torsion.
// The 30 x 50 beam bent by Mx = 5 t m (neutral axis horizontal) under Ty =
// 1 t in the plane, Tx = 8 t across it and Mt = 1 t m: Tx is checked along
// x with d = 15 + 10.2 = 25.2 cm (bar centres 4.8 cm inside), bw = 50 cm,
// VRdu = 0.30 fcd bw d; the interaction TSdu / TRdu + VSdu / VRdu is that of
// Tx (the larger share), and the stirrups for both, Tx 100 / (0.9 d fyds) +
// 2 At/s, where the torsion met only the 1 t in the plane. The struts of the
// two faces share the web: the torsion meets both components, V* = Tx + Ty
// (bw d)x / (bw d)y = 8000 + 1000 x (50 x 25.2) / (30 x 45.2) = 8929.20 kg
// (d along y = 50 - 4.8 = 45.2 cm), so that V* / VRdu = Tx / VRdu,x + Ty /
// VRdu,y (D.M. 9/1/1996 4.2.2.3.2, VRdu = 0.30 fcd bw d of each face).
TEST_F(CalcSlTaglioTest, TheOlderCodesTorsionMeetsTheShearAcrossThePlane) {
    job.materiale(kNormaDM96, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaDM96;
    job.mat.percTor = 0.0;
    job.combinazione(0.0, 5e5, 0.0, 8000.0, 1000.0, 100000.0);
    verifica(1);
    ASSERT_EQ(r.combTaglioTorsione, 1);
    const double vRdu = 0.30 * job.mat.fcd * 50.0 * 25.2;
    const double vStella = 8000.0 + 1000.0 * (50.0 * 25.2) / (30.0 * 45.2);
    EXPECT_NEAR(vStella, 8929.20, 0.005);
    EXPECT_NEAR(r.vSdTT, vStella, 1e-6);
    EXPECT_NEAR(r.vRdTT, vRdu, 1e-6 * vRdu);
    EXPECT_NEAR(r.rappTaglioTors, 100000.0 / r.tRdTT + vStella / vRdu, 1e-9);
    const double staffe = 8000.0 * 100.0 / (0.9 * 25.2 * job.mat.fyds) + 2.0 * r.asTorsione;
    EXPECT_NEAR(r.asTaglioTorsione, staffe, 1e-9 * staffe);
}

}  // namespace

// The shear and the torsion of a biaxially bent combination read the plane of
// the ultimate state under the acting axial force, whichever search gives the
// bending factor: the verification at constant N and the one at constant M/N
// find other factors and other neutral axes, and the same shear, torsion and
// interaction. A circle of radius 30 with 8 phi16 on a radius of 25 (no sides:
// the shear takes the plane of the bending), NTC 2008, Mt = 2500 kg m.
// TRcd (NTC 2008 [4.1.27], 4.1.2.1.4): the bars 5 cm from the surface, 2c =
// 10 < A / u = R / 2 = 15, so t = 15 cm and the mean line at R - t / 2 =
// 22.5 cm: Omega = pi 22.5^2 = 1590.43 cm2; TRcd = 2 Omega t 0.5 fcd cot /
// (1 + cot2) = 23 856.4 fcd cot / (1 + cot2); at the cot 2.0934 the
// interaction leaves (the shear across the plane on the larger of its two
// depths), 9278.7 fcd = 1 309 240 kg cm with fcd = 141.1.
TEST_F(CalcSlTaglioTest, ShearAndTorsionAreTheSameUnderEitherSearch) {
    cerchioOttoFerri();
    job.mat.percTor = 0.0;
    job.combinazione(-60000.0, 1500000.0, 600000.0, 14000.0, 30000.0, 250000.0);
    struct Letto {
        double fattore, angolo, vEd, cot, cotTors, tRcd, rapporto;
        int esitoTaglio, esitoTorsione, esitoInterazione;
    };
    const auto leggi = [&](int metodo) {
        job.metodoSL = metodo;
        r = RisulSez2();
        verifica();
        return Letto{r.fattSicurezza, r.angoloTaglio,   r.vEd,          r.cotTeta,        r.cotTetaTors,
                     r.tRcd,          r.rappTaglioTors, r.esitoTaglio, r.esitoTorsione, r.esitoTaglioTorsione};
    };
    const Letto n = leggi(0), mn = leggi(1);
    // Two searches indeed: other factors.
    EXPECT_GT(std::fabs(n.fattore - mn.fattore), 0.1);
    EXPECT_NEAR(mn.angolo, n.angolo, 1e-9);
    EXPECT_NEAR(mn.vEd, n.vEd, 1e-6);
    EXPECT_NEAR(mn.cot, n.cot, 1e-9);
    EXPECT_NEAR(mn.cotTors, n.cotTors, 1e-9);
    EXPECT_NEAR(mn.tRcd, n.tRcd, 1e-6);
    EXPECT_NEAR(mn.rapporto, n.rapporto, 1e-9);
    EXPECT_EQ(mn.esitoTaglio, n.esitoTaglio);
    EXPECT_EQ(mn.esitoTorsione, n.esitoTorsione);
    EXPECT_EQ(mn.esitoInterazione, n.esitoInterazione);
    // The torsion takes the cot of the shear, between 1 and 2.5, and its TRcd by hand.
    EXPECT_NEAR(n.cotTors, n.cot, 1e-12);
    EXPECT_GT(n.cot, 1.0);
    EXPECT_LT(n.cot, 2.5);
    const double omega = kPi * 22.5 * 22.5;
    EXPECT_NEAR(n.tRcd, 2.0 * omega * 15.0 * 0.5 * job.mat.fcd * n.cot / (1.0 + n.cot * n.cot), 1e-6 * n.tRcd);
    EXPECT_NEAR(n.tRcd, 1309240.0, 300.0);
}

// A member without shear reinforcement reads the bars in tension of the same
// ultimate state under either search: the circle above under N = -600 kN,
// Mx = 150, My = 60 kN m: at constant N six of the eight phi16 are in tension
// (6 x 2.0106 = 12.064 cm2); the search at constant M/N reaches its ultimate
// state under 1.92 NEd, with four, which the shear does not take. The shear
// across the plane governs, with the larger of its two depths (53.20 cm: the
// circle drawn as a polygon is not quite the same from either side).
TEST_F(CalcSlTaglioTest, AMemberWithoutShearReinforcementReadsTheSameBarsUnderEitherSearch) {
    cerchioOttoFerri();
    job.arma.nonArmaTg = 1;
    job.combinazione(-60000.0, 1500000.0, 600000.0, 4000.0, 8000.0, 0.0);
    const double barra = kPi * 1.6 * 1.6 / 4.0;
    for (const int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        job.metodoSL = metodo;
        r = RisulSez2();
        verifica();
        EXPECT_NEAR(r.aslTaglio, 6.0 * barra, 1e-9);
        EXPECT_NEAR(r.vRd0, 16031.2, 0.1);
        EXPECT_EQ(r.esitoTaglio, 1);
    }
}
