#include <gtest/gtest.h>

#include <cmath>

#include "engine/CalcSl.h"
#include "engine/CampoDeformazione.h"
#include "engine/LeggeAcciaio.h"
#include "engine/LeggeCls.h"
#include "engine/SezioneStrisce.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/engine/LavoroProva.h"

namespace {

// C25/30 with B450C under NTC 2008 in technical units: f2 = fcd = 0.85 x 249 / 1.5
// = 141.1 kg/cm2; fyd = 450 MPa x 10.1937 / 1.15 = 3988.83 kg/cm2, Es = 2 100 000 kg/cm2,
// epsSu = 0.9 x 7.5 % = 0.0675, K = 1.15; Eh = 0.15 fyd / (10/9 x 0.0675) = 7977.66 kg/cm2.
TEST(CalcSlMateriale, ConstantsOfC25_30WithB450C) {
    LavoroProva job;
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    const double fyd = 450.0 * 10.19367991845056 / 1.15;
    EXPECT_NEAR(job.mat.f2, 141.1, 1e-9);
    EXPECT_NEAR(job.mat.fyd, fyd, 1e-9);
    EXPECT_NEAR(c.epsYd, fyd / 2100000.0, 1e-15);
    EXPECT_NEAR(c.pendenzaIncrudimento, 0.15 * fyd / (10.0 / 9.0 * 0.0675), 1e-9);
    EXPECT_NEAR(c.kParabola, 1000.0, 1e-9);
    EXPECT_NEAR(c.kParabola2, 250.0, 1e-9);
    EXPECT_NEAR(c.rappEps, 1.5 / 3.5, 1e-15);
    EXPECT_DOUBLE_EQ(c.xdLim, 0.45);  // fck 249 kg/cm2 is not above 350
    // D.M. 1996 / NTC 2005 steels have K = 1: elastic-perfectly plastic bars.
    job.materiale(kNormaNTC2005, 300.0, 2530, kB450C);
    job.opzioni.norma = kNormaNTC2005;
    const LavoroCalcolo l1 = job.lavoro();
    CalcSl c1(parametriCalcComm(l1), parametriCalcSl(l1));
    EXPECT_DOUBLE_EQ(c1.pendenzaIncrudimento, 0.0);
}

// The Italian parabola-rectangle: f2 (2 e/e0 + (e/e0)^2) up to e0, then f2; no tension.
TEST(LeggeCls, ParabolaRectangleOnATableOfStrains) {
    LeggeCls l;
    l.fc = 141.1;
    const struct {
        double eps, sigma;
    } casi[] = {
        {0.001, 0.0},
        {0.0, 0.0},
        {-0.0005, 141.1 * (-0.5 + 0.0625)},
        {-0.001, -141.1 * 0.75},
        {-0.002, -141.1},
        {-0.0035, -141.1},
        {-0.01, -141.1},
    };
    for (const auto& k : casi) EXPECT_NEAR(l.tensione(k.eps), k.sigma, 1e-9) << k.eps;
}

// American family: parabola to the peak then fcd, the power law, and the block of
// depth beta1 c (stress only where |e| >= (1 - beta1) ecu).
TEST(LeggeCls, AmericanLaws) {
    LeggeCls l;
    l.fc = 200.0;
    l.epsC0 = 0.002;
    l.epsCu = 0.003;
    l.beta1 = 0.85;
    l.esponente = 2.0;
    l.tipo = LeggeCls::Tipo::ParabolaRettangoloACI;
    EXPECT_NEAR(l.tensione(-0.001), -200.0 * 0.75, 1e-9);
    EXPECT_NEAR(l.tensione(-0.003), -200.0, 1e-9);
    l.tipo = LeggeCls::Tipo::PotenzaACI;
    EXPECT_NEAR(l.tensione(-0.003), -200.0 * 0.75, 1e-9);  // past the peak: 1 - (1 - 1.5)^2
    l.esponente = 1.7;  // no real power of a negative base: the peak stress
    EXPECT_NEAR(l.tensione(-0.003), -200.0, 1e-9);
    EXPECT_TRUE(std::isfinite(l.tensione(-0.0029)));
    l.tipo = LeggeCls::Tipo::BloccoACI;
    EXPECT_DOUBLE_EQ(l.tensione(-0.0004), 0.0);  // (1 - 0.85) x 0.003 = 0.00045
    EXPECT_DOUBLE_EQ(l.tensione(-0.00046), -200.0);
    EXPECT_DOUBLE_EQ(l.tensione(0.001), 0.0);
}

// Bars: elastic within the yield strain, then fyd + Eh eps in both directions.
TEST(LeggeAcciaio, TableOfStrains) {
    const double fyd = 3988.83, es = 2100000.0, eh = 7977.66;
    const LeggeAcciaio l{es, fyd, fyd / es, eh};
    const struct {
        double eps, sigma;
    } casi[] = {
        {0.0, 0.0},
        {0.001, 2100.0},
        {-0.001, -2100.0},
        {fyd / es, fyd + eh * fyd / es},
        {-fyd / es, -fyd - eh * fyd / es},
        {0.0675, fyd + eh * 0.0675},
        {-0.002, -fyd - eh * 0.002},
    };
    for (const auto& k : casi) EXPECT_NEAR(l.tensione(k.eps), k.sigma, 1e-6) << k.eps;
}

// Two strips per cm of depth, at least the minimum.
TEST(SezioneStrisce, StripCounts) {
    EXPECT_EQ(numeroStrisce(10.0, 30.0), 30);
    EXPECT_EQ(numeroStrisce(60.0, 30.0), 120);
    EXPECT_EQ(numeroStrisce(15.7, 30.0), 31);
    EXPECT_EQ(numeroStrisce(60.0, 240.0), 240);
}

// Strip widths of a tee with a rectangular hole, against its dimensions: flange 60 x 10
// on a web 20 x 40 with a 10 x 10 hole in the web; the outline clockwise, the hole
// counter-clockwise along a bridge.
TEST(SezioneStrisce, WidthsOfATeeWithAHole) {
    const std::vector<PuntoSez> tee = {{-10, 0}, {-10, 40}, {-30, 40}, {-30, 50}, {30, 50},
                                       {30, 40}, {10, 40},  {10, 0},   {-10, 0},  {-5, 10},
                                       {5, 10},  {5, 20},   {-5, 20},  {-5, 10},  {-10, 0}};
    SezioneStrisce s;
    s.prepara(tee, {}, {}, 30.0);
    s.completa();
    EXPECT_EQ(s.numStrisce, 100);
    double area = 0.0, momento = 0.0;
    for (int j = 0; j < s.numStrisce; ++j) {
        const double y = s.yStrisce[j];
        const double atteso = y > 40.0 ? 60.0 : (y > 10.0 && y < 20.0 ? 10.0 : 20.0);
        EXPECT_NEAR(s.bStrisce[j], atteso, 1e-9) << y;
        EXPECT_NEAR(s.xcStrisce[j], 0.0, 1e-9) << y;
        area += s.bStrisce[j] * s.passo;
        momento += s.bStrisce[j] * s.passo * y;
    }
    EXPECT_NEAR(area, 600.0 + 800.0 - 100.0, 1e-9);
    EXPECT_NEAR(momento / area, (600.0 * 45.0 + 800.0 * 20.0 - 100.0 * 15.0) / 1300.0, 1e-9);
}

// The widths are worked out only where planes compress the strips, and the
// outlines of other inclinations come and go in between: the resultants and
// the widths are the same, to the last bit, as those of a section laid out
// whole and never turned. Planes: bottom compressed (k > 0), top compressed,
// a band in the middle below the neutral axis of the first, all compressed,
// then the first again.
TEST(SezioneStrisce, WidthsWorkedOutInPiecesAreTheWholeOnes) {
    const std::vector<PuntoSez> tee = {{-10, 0}, {-10, 40}, {-30, 40}, {-30, 50}, {30, 50},
                                       {30, 40}, {10, 40},  {10, 0},   {-10, 0},  {-5, 10},
                                       {5, 10},  {5, 20},   {-5, 20},  {-5, 10},  {-10, 0}};
    std::vector<PuntoSez> girato = tee;
    for (PuntoSez& p : girato) p = {p.y * 0.6 - p.x * 0.8, p.x * 0.6 + p.y * 0.8};
    const std::vector<PuntoSez> ferri = {{-6, 4}, {6, 4}, {-25, 46}, {25, 46}};
    const std::vector<double> aree = {2.0, 2.0, 1.1, 1.1};
    LeggeCls cls;
    cls.fc = 141.0;
    const LeggeAcciaio acciaio{2.0e6, 3913.0, 3913.0 / 2.0e6, 0.0};
    const PianoDeformazione piani[] = {
        {0.0002, -0.0035}, {-0.0001, 0.0012}, {0.0001, -0.0015}, {0.0, -0.001}, {0.0002, -0.0035}};
    SezioneStrisce intera;
    intera.prepara(tee, ferri, aree, 30.0);
    intera.completa();
    SezioneStrisce aPezzi;
    for (const PianoDeformazione& p : piani) {
        aPezzi.prepara(girato, ferri, aree, 30.0);
        aPezzi.integra(p, cls, acciaio);
        aPezzi.prepara(tee, ferri, aree, 30.0);
        const Risultante a = aPezzi.integra(p, cls, acciaio), b = intera.integra(p, cls, acciaio);
        EXPECT_NE(a.n, 0.0);
        EXPECT_EQ(a.n, b.n);
        EXPECT_EQ(a.mx, b.mx);
        EXPECT_EQ(a.my, b.my);
    }
    aPezzi.completa();
    ASSERT_EQ(aPezzi.numStrisce, intera.numStrisce);
    for (int j = 0; j < intera.numStrisce; ++j) {
        EXPECT_EQ(aPezzi.bStrisce[j], intera.bStrisce[j]) << j;
        EXPECT_EQ(aPezzi.xcStrisce[j], intera.xcStrisce[j]) << j;
    }
}

// The resultants of the parabola-rectangle, to the last bit, against a sum
// written here strip by strip and bar by bar in the strips' order with the law
// of each strip's strain. The strain at the peak is 2^-9 and the strips of the
// 30 x 50 are 0.5 cm from y = 0, so planes of slope +-2^-12 put a strip's centre
// exactly at -epsC0 (y = 5.25, strip 10; y = 44.75, strip 89); the parabola's
// constants do not meet the plateau there (-0.9995 fc), so a strip taken on the
// wrong side of it shows. Planes with the plateau below, above, everywhere
// (also exactly at -epsC0), nowhere, with strips in tension, and on a turned tee
// with a hole and bars.
TEST(SezioneStrisce, ResultantsAreTheStripByStripSums) {
    const double k12 = std::ldexp(1.0, -12);
    LeggeCls cls;
    cls.fc = 141.1;
    cls.epsC0 = std::ldexp(1.0, -9);
    cls.kParabola = 1000.0;
    cls.kParabola2 = 250.0;
    const LeggeAcciaio acciaio{2.0e6, 3913.0, 3913.0 / 2.0e6, 7977.0};
    const std::vector<PuntoSez> rettangolo = {{-15, 0}, {-15, 50}, {15, 50}, {15, 0}, {-15, 0}};
    const std::vector<PuntoSez> tee = {{-10, 0}, {-10, 40}, {-30, 40}, {-30, 50}, {30, 50},
                                       {30, 40}, {10, 40},  {10, 0},   {-10, 0},  {-5, 10},
                                       {5, 10},  {5, 20},   {-5, 20},  {-5, 10},  {-10, 0}};
    std::vector<PuntoSez> girato = tee;
    for (PuntoSez& p : girato) p = {p.y * 0.6 - p.x * 0.8, p.x * 0.6 + p.y * 0.8};
    const std::vector<PuntoSez> ferri = {{-12, 4}, {0, 4}, {12, 4}, {-12, 46}, {12, 46}};
    const std::vector<double> aree = {2.0, 2.0, 2.0, 1.1, 1.1};
    const struct {
        const char* nome;
        const std::vector<PuntoSez>* contorno;
        PianoDeformazione piano;
        int alPicco;  // a strip exactly at -epsC0 (-1: none)
    } casi[] = {
        {"plateau below, strip 10 at -epsC0", &rettangolo, {k12, -13.25 * k12}, 10},
        {"plateau above, strip 89 at -epsC0", &rettangolo, {-k12, 36.75 * k12}, 89},
        {"all on the plateau", &rettangolo, {0.0, -0.0035}, -1},
        {"all exactly at -epsC0", &rettangolo, {0.0, -std::ldexp(1.0, -9)}, 0},
        {"all on the parabola", &rettangolo, {0.0, -0.001}, -1},
        {"parabola only, tilted", &rettangolo, {1.0e-5, -0.0018}, -1},
        {"two strips on the plateau", &rettangolo, {k12, -9.0 * k12}, -1},
        {"bottom compressed, turned tee", &girato, {0.0002, -0.0035}, -1},
        {"top compressed, turned tee", &girato, {-0.0001, 0.0012}, -1},
        {"all compressed, turned tee", &girato, {0.00001, -0.0021}, -1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SezioneStrisce s;
        s.prepara(*caso.contorno, ferri, aree, 30.0);
        const Risultante r = s.integra(caso.piano, cls, acciaio);
        s.completa();
        double n = 0.0, mx = 0.0, my = 0.0;
        int plateau = 0, parabola = 0;
        for (int j = 0; j < s.numStrisce; ++j) {
            const double eps = caso.piano.k * s.yStrisce[j] + caso.piano.c;
            if (eps >= 0.0) continue;
            ++(eps <= -cls.epsC0 ? plateau : parabola);
            const double dF = s.bStrisce[j] * cls.tensione(eps) * s.passo;
            n += dF;
            mx += dF * s.yStrisce[j];
            my -= dF * s.xcStrisce[j];
        }
        for (std::size_t j = 0; j < ferri.size(); ++j) {
            const double dF = aree[j] * acciaio.tensione(caso.piano.k * ferri[j].y + caso.piano.c);
            n += dF;
            mx += dF * ferri[j].y;
            my -= dF * ferri[j].x;
        }
        EXPECT_GT(plateau + parabola, 0);
        if (caso.alPicco >= 0) {
            EXPECT_EQ(caso.piano.k * s.yStrisce[caso.alPicco] + caso.piano.c, -cls.epsC0);
        }
        EXPECT_EQ(r.n, n);
        EXPECT_EQ(r.mx, mx);
        EXPECT_EQ(r.my, my);
    }
}

// Consecutive fields meet: the end plane of a field is the start plane of the
// next, and at the end of field 2 the pivot of field 3 is at -epsC0.
TEST(CampoDeformazione, FieldsMeetAtTheirBorders) {
    const LimitiDeformazione l{0.0675, 0.0035, 0.002, 1.5 / 3.5, false};
    const double yMin = -25.0, yMax = 25.0, yFerro = -20.2;
    CampoDeformazione f[4];
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(impostaCampoResistenza(i, l, yMin, yMax, yFerro, 1, f[i]));
    for (int i = 1; i < 3; ++i) {
        const double k = f[i].kFine;
        EXPECT_NEAR(k, f[i + 1].kInizio, 1e-15) << i;
        for (double y : {yMin, yFerro, yMax})
            EXPECT_NEAR(k * y + f[i].c(k), f[i + 1].kInizio * y + f[i + 1].c(f[i + 1].kInizio), 1e-12) << i;
    }
    EXPECT_NEAR(f[1].c(0.0), 0.0675, 1e-15);                              // uniform tension
    EXPECT_NEAR(f[2].kFine * yMin + f[2].c(f[2].kFine), 0.0, 1e-15);      // axis at the bottom fibre
    EXPECT_NEAR(f[3].c(0.0), -0.002, 1e-15);                              // uniform compression
    EXPECT_NEAR(f[1].kFine * yMax + f[1].c(f[1].kFine), -0.0035, 1e-15);  // top at -ecu
    CampoDeformazione invariato = f[1];
    EXPECT_FALSE(impostaCampoResistenza(4, l, yMin, yMax, yFerro, 1, invariato));
    EXPECT_DOUBLE_EQ(invariato.kFine, f[1].kFine);
}

// An unknown field index shows "DOMINIO Di Sicurezza" and keeps the field.
TEST(CampoDeformazione, UnknownFieldIsReported) {
    LavoroProva job;
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    c.impostaCampo(2, -25.0, 25.0, -20.0);
    const double k = c.campo.kInizio;
    c.impostaCampo(7, -25.0, 25.0, -20.0);
    ASSERT_EQ(job.risponditore.boxes.size(), 1u);
    EXPECT_EQ(job.risponditore.boxes[0].testo, "DOMINIO Di Sicurezza");
    EXPECT_EQ(job.risponditore.boxes[0].titolo, "Errore");
    EXPECT_DOUBLE_EQ(c.campo.kInizio, k);
}

}  // namespace

namespace {

// The American family derives its values into the run's own copy of the
// material: fcd = 0.85 f'c, fctm = 0.3 f'c^(2/3) MPa, fyk = fyd, n = 15; the
// archive's material is left as it was.
TEST(CalcSlMateriale, AmericanValuesGoToTheRunsCopy) {
    LavoroProva job;
    job.opzioni.norma = kNormaACI318_08;
    job.mat.fck = 280.0;
    job.mat.alfaRidFc = 0.85;
    job.mat.leggeCls = 1;
    job.mat.beta1 = 0.85;
    job.mat.esponenteParabola = 2.0;
    job.mat.epsCu = 0.003;
    const ValoriMateriale prima = job.mat;
    const LavoroCalcolo l = job.lavoro();
    CalcSl c(parametriCalcComm(l), parametriCalcSl(l));
    ASSERT_NE(c.materiale, &job.mat);
    EXPECT_TRUE(static_cast<const ValoriMateriale&>(job.mat) == prima);
    EXPECT_DOUBLE_EQ(c.materiale->fcd, 0.85 * 280.0);
    EXPECT_DOUBLE_EQ(c.materiale->fyk, job.mat.fyd);
    EXPECT_DOUBLE_EQ(c.materiale->coeN, 15.0);
    EXPECT_NEAR(c.materiale->fctm, 10.0 * 0.3 * std::pow(28.0, 2.0 / 3.0), 1e-9);
    EXPECT_EQ(c.leggeCls.tipo, LeggeCls::Tipo::ParabolaRettangoloACI);
    EXPECT_DOUBLE_EQ(c.leggeCls.fc, 0.85 * 280.0);
    EXPECT_TRUE(c.limiti.ultimoSuEpsCu);  // no pivot at epsC0 in the last field
}

}  // namespace
