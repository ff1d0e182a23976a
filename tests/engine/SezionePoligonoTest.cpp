// The exact integration over the outline: its tangent stiffness against
// central differences of its own resultants, in the strain at the axis and
// in the inclination of the neutral axis, on a tee with two holes in its web
// (bridge sides, a counter-clockwise hole) and bars, with planes that cross
// the plateau, the parabola and the tension zone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/RoutinePunti.h"
#include "engine/SezionePoligono.h"

namespace {

// Flange 80 x 15 on a web 30 x 60, two 14 x 15 holes in the web reached by
// bridge sides, clockwise; the centroid is near (0, 47).
const std::vector<PuntoSez> kContorno = {
    {-15, 0},  {-15, 60}, {-40, 60}, {-40, 75}, {40, 75},  {40, 60},  {15, 60},  {15, 0},   {-15, 0},
    {-8, 10},  {6, 10},   {6, 25},   {-8, 25},  {-8, 10},  {-15, 0},  {-8, 35},  {6, 35},   {6, 50},
    {-8, 50},  {-8, 35},  {-15, 0}};
const std::vector<PuntoSez> kFerri = {{-11, 4}, {0, 4}, {11, 4}, {-35, 71}, {35, 71}, {-11, 56}, {11, 56}};
const std::vector<double> kAree = {3.14, 3.14, 3.14, 2.01, 2.01, 2.01, 2.01};
constexpr double kXg = 0.0, kYg = 47.0;

LeggeCls calcestruzzo() {
    LeggeCls l;
    l.fc = 141.1;
    l.epsC0 = 0.002;
    l.epsCu = 0.0035;
    l.kParabola = 2.0 / l.epsC0;
    l.kParabola2 = 1.0 / (2.0 * l.epsC0);
    return l;
}

LeggeAcciaio acciaio() {
    return {2100000.0, 3913.0, 3913.0 / 2100000.0, 0.0};
}

// The section turned about (kXg, kYg) by theta.
struct Girata {
    explicit Girata(double theta) {
        const double ct = std::cos(theta), st = std::sin(theta);
        const auto gira = [&](const PuntoSez& p) {
            const double dx = p.x - kXg, dy = p.y - kYg;
            return PuntoSez{dx * ct + dy * st, -dx * st + dy * ct};
        };
        for (const PuntoSez& p : kContorno) contorno.push_back(gira(p));
        for (const PuntoSez& p : kFerri) ferri.push_back(gira(p));
        s.prepara(contorno, ferri, kAree);
    }
    // The moments about the centroid in the unturned axes.
    void fisse(const Risultante& r, double theta, double& mx, double& my) const {
        const double ct = std::cos(theta), st = std::sin(theta);
        mx = r.mx * ct - r.my * st;
        my = r.mx * st + r.my * ct;
    }
    std::vector<PuntoSez> contorno, ferri;
    SezionePoligono s;
};

TEST(SezionePoligono, TangentStiffnessIsTheDerivativeOfTheResultants) {
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    struct Piano {
        double theta, chi, c;
    };
    // From the top in compression to a plane with the plateau over the flange.
    const Piano piani[] = {{0.3, 4e-5, -0.0004}, {0.3, 1.2e-4, 0.0012}, {-1.1, 8e-5, 0.0007}, {2.5, 2e-4, -0.001}};
    for (const Piano& p : piani) {
        SCOPED_TRACE(p.theta);
        const Girata g(p.theta);
        Rigidezza k;
        const Risultante r = g.s.integra({-p.chi, p.c}, cls, st, k);
        ASSERT_LT(r.n, 0.0);

        // In the strain at the axis, the turned frame: N, Mx' = sum F y', My' = -sum F x'.
        const double h = 1e-7;
        Rigidezza scarto;
        const Risultante piu = g.s.integra({-p.chi, p.c + h}, cls, st, scarto);
        const Risultante meno = g.s.integra({-p.chi, p.c - h}, cls, st, scarto);
        EXPECT_NEAR((piu.n - meno.n) / (2 * h), k.e, std::fabs(k.e) * 1e-5);
        EXPECT_NEAR((piu.mx - meno.mx) / (2 * h), k.ey, std::fabs(k.e) * 30 * 1e-5);
        EXPECT_NEAR((piu.my - meno.my) / (2 * h), -k.ex, std::fabs(k.e) * 30 * 1e-5);

        // In the inclination: N and the moments in the unturned axes, whose
        // derivative in the turned frame is chi (E x'y', -E x'^2).
        const double dt = 1e-6;
        const Girata gp(p.theta + dt), gm(p.theta - dt);
        const Risultante rp = gp.s.integra({-p.chi, p.c}, cls, st, scarto);
        const Risultante rm = gm.s.integra({-p.chi, p.c}, cls, st, scarto);
        EXPECT_NEAR((rp.n - rm.n) / (2 * dt), p.chi * k.ex, std::fabs(p.chi * k.e) * 30 * 1e-5);
        double mxp = 0, myp = 0, mxm = 0, mym = 0;
        gp.fisse(rp, p.theta + dt, mxp, myp);
        gm.fisse(rm, p.theta - dt, mxm, mym);
        const double dmx = (mxp - mxm) / (2 * dt), dmy = (myp - mym) / (2 * dt);
        // Back into the turned frame of theta.
        const double ct = std::cos(p.theta), sn = std::sin(p.theta);
        EXPECT_NEAR(dmx * ct + dmy * sn, p.chi * k.exy, std::fabs(p.chi * k.e) * 900 * 1e-5);
        EXPECT_NEAR(-dmx * sn + dmy * ct, -p.chi * k.exx, std::fabs(p.chi * k.e) * 900 * 1e-5);
    }
}

}  // namespace

namespace {

bool stessiBit(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// One object laid out inclination after inclination, as a curve lays it out
// (small steps, a half turn that reverses the order of the vertices, the
// inclinations where ordinates tie), gives what an object laid out afresh
// gives, to the bit; the bands an integration lays out when it first needs
// them are the same whichever planes came before (the fresh object meets the
// planes in the reverse order, so its compressed bands grow the other way);
// and the resultant asked for without the moments of the stiffness, and
// those moments asked for alone, are the same as both asked for together.
TEST(SezionePoligono, LaidOutAfterAnyInclinationAndWithoutTheStiffnessItIsTheSameToTheBit) {
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    const double pi = std::acos(-1.0);
    const double inclinazioni[] = {0.3, 0.3001, 0.31, 0.3 + pi, 0.0, 1e-9, pi / 2.0, -pi / 2.0, 2.5, 2.4, -1.1};
    // Compressed depths from a thin strip at the top to most of the section,
    // either way up, and the plane without curvature.
    const PianoDeformazione piani[] = {{-4e-5, -0.0004}, {-1.2e-4, 0.0012}, {-2e-4, -0.001},
                                       {2e-4, -0.001},   {6e-5, 0.0009},    {0.0, -0.001}};
    constexpr std::size_t kPiani = std::size(piani);
    SezionePoligono tenuta;  // laid out at each inclination in turn
    for (double theta : inclinazioni) {
        SCOPED_TRACE(theta);
        const Girata nuova(theta);  // laid out once
        tenuta.prepara(nuova.contorno, nuova.ferri, kAree);
        ASSERT_TRUE(stessiBit(tenuta.yMin, nuova.s.yMin) && stessiBit(tenuta.yMax, nuova.s.yMax));
        Risultante b[kPiani], c[kPiani];
        Rigidezza kb[kPiani];
        double dn[kPiani];
        for (std::size_t i = kPiani; i-- > 0;) {
            b[i] = nuova.s.integra(piani[i], cls, st, kb[i]);
            c[i] = nuova.s.integra(piani[i], cls, st, dn[i]);
        }
        for (std::size_t i = 0; i < kPiani; ++i) {
            SCOPED_TRACE(i);
            Rigidezza ka, km;
            const Risultante a = tenuta.integra(piani[i], cls, st, ka);
            tenuta.momentiRigidezza(piani[i], cls, st, km);
            for (const auto& [x, y] :
                 {std::pair{a.n, b[i].n}, {a.mx, b[i].mx}, {a.my, b[i].my}, {ka.e, kb[i].e}, {ka.ex, kb[i].ex},
                  {ka.ey, kb[i].ey}, {ka.exx, kb[i].exx}, {ka.exy, kb[i].exy}, {c[i].n, b[i].n},
                  {c[i].mx, b[i].mx}, {c[i].my, b[i].my}, {dn[i], kb[i].e}, {km.ex, kb[i].ex}, {km.ey, kb[i].ey},
                  {km.exx, kb[i].exx}, {km.exy, kb[i].exy}})
                EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
        }
    }
}

// The sums four at a time (AVX2) are the sums two at a time, to the bit: the
// same inclinations and planes, more of them cutting the bands at the peak
// strain and at zero, the plane without curvature and one that is not finite;
// the outline as given (clockwise) and reversed (its sense found by the other
// form's sums too); the resultant alone and the moments of the stiffness
// alone as well (the four-wide form sums each kind on its own).
TEST(SezionePoligono, FourAtATimeItIsTheSameToTheBitAsTwoAtATime) {
    if (!SezionePoligono::largheDisponibili()) GTEST_SKIP() << "this processor has no AVX2: only the two-wide form runs";
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    const double pi = std::acos(-1.0);
    const double inclinazioni[] = {0.3, 0.3001, 0.31, 0.3 + pi, 0.0, 1e-9, pi / 2.0, -pi / 2.0, 2.5, 2.4, -1.1};
    const double infinito = std::numeric_limits<double>::infinity();
    const PianoDeformazione piani[] = {{-4e-5, -0.0004}, {-1.2e-4, 0.0012}, {-2e-4, -0.001}, {2e-4, -0.001},
                                       {6e-5, 0.0009},   {0.0, -0.001},     {0.0, -0.003},   {-3e-5, 0.0},
                                       {-1e-4, 0.004},   {5e-5, -0.0035},   {-2e-6, -0.0019}, {-infinito, 0.0}};
    const bool prima = SezionePoligono::usaLarghe(false);
    for (double theta : inclinazioni) {
        SCOPED_TRACE(theta);
        const Girata girata(theta);
        const std::vector<PuntoSez> rovescio(girata.contorno.rbegin(), girata.contorno.rend());
        for (const std::vector<PuntoSez>* contorno : {&girata.contorno, &rovescio}) {
            SCOPED_TRACE(contorno == &rovescio ? "reversed" : "as given");
            SezionePoligono due, quattro;
            due.prepara(*contorno, girata.ferri, kAree);
            SezionePoligono::usaLarghe(true);
            quattro.prepara(*contorno, girata.ferri, kAree);
            SezionePoligono::usaLarghe(false);
            for (const PianoDeformazione& p : piani) {
                SCOPED_TRACE(p.k);
                SCOPED_TRACE(p.c);
                Rigidezza ka, kb, ma, mb;
                ma.e = mb.e = 7.0;  // the moments alone leave e as it was
                double dna = 0.0, dnb = 0.0;
                const Risultante a = quattro.integra(p, cls, st, ka), b = due.integra(p, cls, st, kb);
                const Risultante ca = quattro.integra(p, cls, st, dna), cb = due.integra(p, cls, st, dnb);
                quattro.momentiRigidezza(p, cls, st, ma);
                due.momentiRigidezza(p, cls, st, mb);
                for (const auto& [x, y] :
                     {std::pair{a.n, b.n}, {a.mx, b.mx}, {a.my, b.my}, {ka.e, kb.e}, {ka.ex, kb.ex}, {ka.ey, kb.ey},
                      {ka.exx, kb.exx}, {ka.exy, kb.exy}, {ca.n, cb.n}, {ca.mx, cb.mx}, {ca.my, cb.my}, {dna, dnb},
                      {ma.ex, kb.ex}, {ma.ey, kb.ey}, {ma.exx, kb.exx}, {ma.exy, kb.exy}, {mb.ex, kb.ex},
                      {mb.ey, kb.ey}, {mb.exx, kb.exx}, {mb.exy, kb.exy}, {ma.e, 7.0}, {mb.e, 7.0}})
                    EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
            }
        }
    }
    SezionePoligono::usaLarghe(prima);
}

// An outline with an ordinate that is not a number is laid out the same way
// whatever inclination the object was laid out at before: after a small step
// (the insertion meets it) and after a half turn (the insertion gives way to
// the sort first, which must not take it), and the sides at that vertex add
// nothing to the bands.
TEST(SezionePoligono, AnOrdinateThatIsNotANumberIsLaidOutTheSameWhateverCameBefore) {
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    const double pi = std::acos(-1.0);
    const PianoDeformazione piano{-1.2e-4, 0.0012};
    for (const std::size_t vertice : {std::size_t{2}, std::size_t{9}, kContorno.size() - 3}) {
        for (const double prima : {0.3001, 0.3 + pi}) {
            SCOPED_TRACE(vertice);
            SCOPED_TRACE(prima);
            Girata guasta(0.3);
            guasta.contorno[vertice].y = std::numeric_limits<double>::quiet_NaN();
            SezionePoligono nuova, tenuta;
            nuova.prepara(guasta.contorno, guasta.ferri, kAree);
            const Girata precedente(prima);
            tenuta.prepara(precedente.contorno, precedente.ferri, kAree);
            tenuta.prepara(guasta.contorno, guasta.ferri, kAree);
            EXPECT_TRUE(stessiBit(tenuta.yMin, nuova.yMin)) << tenuta.yMin << " != " << nuova.yMin;
            EXPECT_TRUE(stessiBit(tenuta.yMax, nuova.yMax)) << tenuta.yMax << " != " << nuova.yMax;
            double dnA = 0.0, dnB = 0.0;
            const Risultante a = tenuta.integra(piano, cls, st, dnA), b = nuova.integra(piano, cls, st, dnB);
            for (const auto& [x, y] : {std::pair{a.n, b.n}, {a.mx, b.mx}, {a.my, b.my}, {dnA, dnB}})
                EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
            // The two sides at that vertex span no band: the others still
            // give a resultant.
            for (const double v : {a.n, a.mx, a.my, dnA}) EXPECT_TRUE(std::isfinite(v)) << v;
        }
    }
}

// The sums asked for in any order at one inclination, the resultant alone
// (its bands laid out without their second moments), the moments of the
// stiffness alone or both together, over compressed depths that grow, shrink
// and move, are what an object laid out afresh gives for each plane with
// both together, to the bit: the second moments laid out later, over the
// bands that lack them, are those laid out with the bands. Both forms of the
// sums; the outline as given and reversed (its sums change sign).
TEST(SezionePoligono, SecondMomentsLaidOutWhenFirstNeededAreThoseLaidOutWithTheBands) {
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    enum Somme { SoloRisultante, Momenti, Tutte };
    struct Passo {
        PianoDeformazione piano;
        Somme somme;
    };
    // Top down: a thin compressed strip, a deeper one, the whole section
    // bar the bottom, and from below; each asked for in a different order.
    const std::vector<std::vector<Passo>> sequenze = {
        {{{-4e-5, -0.0004}, SoloRisultante}, {{-4e-5, -0.0004}, Momenti}, {{-1.2e-4, 0.0012}, Tutte}},
        {{{-1.2e-4, 0.0012}, SoloRisultante}, {{-4e-5, -0.0004}, Momenti}, {{-1.2e-4, 0.0012}, Momenti}},
        {{{-4e-5, -0.0004}, SoloRisultante}, {{-1.2e-4, 0.0012}, SoloRisultante}, {{-2e-4, -0.001}, Tutte},
         {{6e-5, 0.0009}, Momenti}},
        {{{6e-5, 0.0009}, Tutte}, {{2e-4, -0.001}, SoloRisultante}, {{-2e-4, -0.001}, Momenti},
         {{-1e-4, 0.004}, SoloRisultante}, {{-1e-4, 0.004}, Tutte}},
        {{{0.0, -0.001}, SoloRisultante}, {{-3e-5, 0.0}, Momenti}, {{5e-5, -0.0035}, Tutte}},
    };
    const bool prima = SezionePoligono::largheInUso();
    for (const bool larghe : {false, true}) {
        if (larghe && !SezionePoligono::largheDisponibili()) continue;
        SezionePoligono::usaLarghe(larghe);
        SCOPED_TRACE(larghe ? "four at a time" : "two at a time");
        for (const double theta : {0.3, 2.5, -1.1}) {
            SCOPED_TRACE(theta);
            const Girata girata(theta);
            const std::vector<PuntoSez> rovescio(girata.contorno.rbegin(), girata.contorno.rend());
            for (const std::vector<PuntoSez>* contorno : {&girata.contorno, &rovescio}) {
                for (std::size_t n = 0; n < sequenze.size(); ++n) {
                    SCOPED_TRACE(n);
                    SezionePoligono s;
                    s.prepara(*contorno, girata.ferri, kAree);
                    for (const Passo& p : sequenze[n]) {
                        SCOPED_TRACE(p.piano.k);
                        SCOPED_TRACE(p.piano.c);
                        SezionePoligono nuova;
                        nuova.prepara(*contorno, girata.ferri, kAree);
                        Rigidezza atteso;
                        const Risultante r = nuova.integra(p.piano, cls, st, atteso);
                        if (p.somme == Momenti) {
                            Rigidezza k;
                            s.momentiRigidezza(p.piano, cls, st, k);
                            for (const auto& [x, y] : {std::pair{k.ex, atteso.ex}, {k.ey, atteso.ey},
                                                       {k.exx, atteso.exx}, {k.exy, atteso.exy}})
                                EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
                            continue;
                        }
                        Rigidezza k;
                        double dn = 0.0;
                        const Risultante a = p.somme == Tutte ? s.integra(p.piano, cls, st, k)
                                                              : s.integra(p.piano, cls, st, dn);
                        if (p.somme == Tutte) dn = k.e;
                        for (const auto& [x, y] :
                             {std::pair{a.n, r.n}, {a.mx, r.mx}, {a.my, r.my}, {dn, atteso.e}})
                            EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
                        if (p.somme == Tutte) {
                            for (const auto& [x, y] : {std::pair{k.ex, atteso.ex}, {k.ey, atteso.ey},
                                                       {k.exx, atteso.exx}, {k.exy, atteso.exy}})
                                EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
                        }
                    }
                }
            }
        }
    }
    SezionePoligono::usaLarghe(prima);
}

// Ordinates that tie where they did not, or no longer tie, with the
// vertices in the same order, are laid out as an object laid out afresh lays
// them out: the quotes and the ranks follow the ties. The lowest quote is
// the first of three zero ordinates in the order, -0 (the others +0).
TEST(SezionePoligono, TiesMadeAndBrokenInTheSameOrderAreLaidOutAsAfresh) {
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    // The two top vertices (2 and 3) tied at 10, then 8 and 10 high, 9 and 10, tied again.
    const auto trapezio = [](double y2) {
        return std::vector<PuntoSez>{{0, -0.0}, {10, 0.0}, {10, y2}, {0, 10}, {0, 0.0}};
    };
    const std::vector<PuntoSez> ferri = {{5, 1}};
    const std::vector<double> aree = {1.0};
    const PianoDeformazione piani[] = {{-2e-4, 0.0}, {-5e-4, 0.001}, {2e-4, -0.001}};
    SezionePoligono tenuta;
    for (const double y2 : {10.0, 8.0, 9.0, 10.0, 8.0}) {
        SCOPED_TRACE(y2);
        const std::vector<PuntoSez> contorno = trapezio(y2);
        SezionePoligono nuova;
        nuova.prepara(contorno, ferri, aree);
        tenuta.prepara(contorno, ferri, aree);
        EXPECT_TRUE(stessiBit(nuova.yMin, -0.0));
        EXPECT_TRUE(stessiBit(tenuta.yMin, nuova.yMin)) << tenuta.yMin << " != " << nuova.yMin;
        EXPECT_TRUE(stessiBit(tenuta.yMax, nuova.yMax)) << tenuta.yMax << " != " << nuova.yMax;
        for (const PianoDeformazione& p : piani) {
            Rigidezza ka, kb;
            const Risultante a = tenuta.integra(p, cls, st, ka), b = nuova.integra(p, cls, st, kb);
            for (const auto& [x, y] : {std::pair{a.n, b.n}, {a.mx, b.mx}, {a.my, b.my}, {ka.e, kb.e},
                                       {ka.ex, kb.ex}, {ka.ey, kb.ey}, {ka.exx, kb.exx}, {ka.exy, kb.exy}})
                EXPECT_TRUE(stessiBit(x, y)) << x << " != " << y;
        }
    }
}

// The sense an outline is known to have at every inclination is the one each
// inclination's own sums find: laid out with it and without it, the tee (as
// given and reversed) and a 200-sided polygon far from the centre of the turn
// give the same resultants to the bit at inclinations all round, turned as
// the curves turn them. An outline whose area its roundings could reverse (a
// sliver), or that is not finite, has no sense known beforehand.
TEST(SezionePoligono, TheSenseKnownForEveryInclinationIsTheOneEachInclinationFinds) {
    const LeggeCls cls = calcestruzzo();
    const LeggeAcciaio st = acciaio();
    const double pi = std::acos(-1.0);
    std::vector<PuntoSez> poligono;
    for (int k = 0; k <= 200; ++k) {
        const double a = 2.0 * pi * (k % 200) / 200.0;
        poligono.push_back({1.0e5 + 30.0 * std::cos(a), -2.0e5 + 30.0 * std::sin(a)});
    }
    const std::vector<PuntoSez> rovescio(kContorno.rbegin(), kContorno.rend());
    struct Caso {
        const char* nome;
        const std::vector<PuntoSez>* contorno;
        double x0, y0;
        bool antiorario;
    };
    const Caso casi[] = {{"tee", &kContorno, kXg, kYg, false},
                         {"tee reversed", &rovescio, kXg, kYg, true},
                         {"polygon", &poligono, 1.0e5 + 0.3, -2.0e5 - 0.7, true}};
    const PianoDeformazione piani[] = {{-1.2e-4, 0.0012}, {2e-4, -0.001}, {0.0, -0.001}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::optional<bool> senso =
            SezionePoligono::sensoPerOgniGiro(*caso.contorno, caso.x0, caso.y0);
        ASSERT_TRUE(senso.has_value());
        EXPECT_EQ(*senso, caso.antiorario);
        std::vector<PuntoSez> girato(caso.contorno->size()), ferri(kFerri.size());
        for (int passo = 0; passo < 720; ++passo) {
            const double theta = passo == 0 ? 1e-300 : -pi + 2.0 * pi * passo / 720.0 + 1e-3 * std::sin(passo);
            SCOPED_TRACE(theta);
            const double c = std::cos(theta), s = std::sin(theta);
            coordinateRuotateVettore(static_cast<int>(girato.size()), caso.contorno->data(), caso.x0, caso.y0, c, s,
                                     girato.data());
            coordinateRuotateVettore(static_cast<int>(ferri.size()), kFerri.data(), caso.x0, caso.y0, c, s,
                                     ferri.data());
            SezionePoligono dato, trovato;
            dato.prepara(girato, ferri, kAree, senso);
            trovato.prepara(girato, ferri, kAree);
            for (const PianoDeformazione& p : piani) {
                Rigidezza ka, kb;
                const Risultante a = dato.integra(p, cls, st, ka), b = trovato.integra(p, cls, st, kb);
                for (const auto& [x, y] : {std::pair{a.n, b.n}, {a.mx, b.mx}, {a.my, b.my}, {ka.e, kb.e},
                                           {ka.ex, kb.ex}, {ka.exx, kb.exx}})
                    ASSERT_TRUE(stessiBit(x, y)) << x << " != " << y;
            }
        }
    }
    // A sliver whose area is within the roundings of its far points.
    const std::vector<PuntoSez> scheggia = {{0, 0}, {1e8, 1e-8}, {2e8, 0}, {0, 0}};
    EXPECT_FALSE(SezionePoligono::sensoPerOgniGiro(scheggia, 0.0, 0.0).has_value());
    // A flat outline, one with a point that is not a number, one too large
    // for its products, and one with no sides.
    const std::vector<PuntoSez> piatto = {{0, 0}, {1, 1}, {2, 2}, {0, 0}};
    EXPECT_FALSE(SezionePoligono::sensoPerOgniGiro(piatto, 0.0, 0.0).has_value());
    std::vector<PuntoSez> guasto = kContorno;
    guasto[5].x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SezionePoligono::sensoPerOgniGiro(guasto, kXg, kYg).has_value());
    const std::vector<PuntoSez> enorme = {{0, 0}, {0, 1e160}, {1e160, 1e160}, {1e160, 0}, {0, 0}};
    EXPECT_FALSE(SezionePoligono::sensoPerOgniGiro(enorme, 0.0, 0.0).has_value());
    EXPECT_FALSE(SezionePoligono::sensoPerOgniGiro(std::vector<PuntoSez>{{1, 2}}, 0.0, 0.0).has_value());
}
