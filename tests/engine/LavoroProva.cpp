/*
 * Builds a small job for the engine's tests: a 30 x 50 rectangle with NTC 2008 material and B450C
 * bars by default, changed by helpers that reshape the outline, place bars, set the material
 * through the code's formulas and add ULS combinations. Then lavoro() gathers pointers to these
 * members into a LavoroCalcolo, and calcoloSl builds the limit-state calculation from it. The
 * object must therefore outlive every job and calculation made from it.
 */
#include "tests/engine/LavoroProva.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/CalcSl.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/SezioneTForata.h"
#include "model/GeneratoriForma.h"

LavoroProva::LavoroProva()
    : forma(&programma, "", ""),
      ferri(&forma, &copriferroRegole, &diamMaggiori, &vedi, &vedi, &vedi),
      slu(&programma, 1, 1),
      rare(&programma, 0, 0),
      freq(&programma, 0, 0),
      qPerm(&programma, 0, 0) {
    programma.cartellaLavoro = cartella.percorso();
    opzioni.normSism = 0;
    opzioni.cir65 = 0;
    opzioni.verifEcc = 0;
    opzioni.verifEccSoloPil = 0;
    rettangolo(30.0, 50.0);
    materiale(kNormaNTC2008, 300.0, 2530, kB450C);
}

void LavoroProva::rettangolo(double b, double h) {
    forma.tipoForma = TipoForma::Rettangolare;
    forma.base = b;
    forma.altezza = h;
    generaRettangolo(forma);
}

void LavoroProva::rettangoloCavo(double b, double h, double spessore) {
    forma.tipoForma = TipoForma::RettangolareCava;
    forma.base = b;
    forma.altezza = h;
    forma.spessore = forma.spessore2 = spessore;
    generaRettangoloCavo(forma);
}

void LavoroProva::cerchio(double raggio) {
    forma.tipoForma = TipoForma::Circolare;
    forma.base = raggio;
    generaCerchio(forma);
}

void LavoroProva::sezioneTForata() {
    // The count is reset so that the section's own bars replace any placed before.
    ferri.numFerri = 0;
    ::sezioneTForata(forma, [this](double x, double y, double d) { ferro(x, y, d); });
}

void LavoroProva::ferro(double x, double y, double diametro) {
    const auto i = static_cast<std::size_t>(ferri.numFerri++);
    ferri.posizioni[i] = {x, y};
    // Diameter in mm, area in cm^2: pi d^2 / 4 in mm^2, divided by 100. For 20 mm this gives 3.14
    // cm^2.
    ferri.aree[i] = std::numbers::pi * diametro * diametro / 400.0;
}

void LavoroProva::ferriRettangolo(int nx, double diametro, double c) {
    // Distance from the edges to the bar centres in cm: cover plus half the diameter in mm over
    // 10. With c = 3 and 20 mm, d = 4.
    const double d = c + diametro / 20.0;
    const double x0 = -forma.base / 2.0 + d, x1 = forma.base / 2.0 - d;
    const double y0 = -forma.altezza / 2.0 + d, y1 = forma.altezza / 2.0 - d;
    for (int i = 0; i < nx; ++i) {
        // Needs nx of at least 2, since nx - 1 divides. With base 30, d = 4 and nx = 3, bars go at
        // x = -11, 0 and 11, each at the bottom and the top.
        const double x = x0 + (x1 - x0) * i / (nx - 1);
        ferro(x, y0, diametro);
        ferro(x, y1, diametro);
    }
}

void LavoroProva::ferriSuiLati(int ny, double diametro, double c) {
    const double d = c + diametro / 20.0;
    const double y0 = -forma.altezza / 2.0 + d, y1 = forma.altezza / 2.0 - d;
    for (int j = 1; j <= ny; ++j) {
        // Dividing by ny + 1 keeps the side bars strictly between the two corner rows. With height
        // 50, d = 4 and ny = 1, the pair sits at y = 0.
        const double y = y0 + (y1 - y0) * j / (ny + 1);
        ferro(-forma.base / 2.0 + d, y, diametro);
        ferro(forma.base / 2.0 - d, y, diametro);
    }
}

void LavoroProva::materiale(int norma, double rck, int classeCls, int acciaio) {
    // Clears every value of an earlier call before the new ones are derived.
    static_cast<ValoriMateriale&>(mat) = ValoriMateriale{};
    mat.Rck = rck;
    mat.classeCls = classeCls;
    mat.tipoAcciaioBarr = acciaio;
    mat.gammaC = 1.5;
    mat.gammaS = 1.15;
    mat.alfaRidFc = 0.85;
    mat.fyk = calcFykDaTipoAcc(acciaio);
    // The allowable-stress outputs are only received here; they do not go into mat.
    double fcm = 0, tensAmmCls = 0, tauC0 = 0, tauC1 = 0, tensAmmAcc = 0, tensAmmStaffe = 0;
    calcolaDaNormativa(norma, rck, 0.0, mat.gammaC, acciaio, mat.fyk, classeCls, mat.alfaRidFc, mat.E,
                       mat.fck, mat.fcd, fcm, mat.fctm, mat.fcfm, mat.fctk, mat.fctd, mat.f2, mat.epsCu,
                       mat.epsC0, mat.fbd, mat.coeN, mat.esponenteParabola, tensAmmCls, tauC0, tauC1,
                       tensAmmAcc);
    mat.fcm = fcm;
    calcolaAcciaioDaNormativa(norma, acciaio, acciaio, mat.gammaS, rck, mat.fyk, mat.fyd, mat.fyks, mat.fyds,
                              mat.Es, mat.epsSu, mat.K, mat.coeN, tensAmmAcc, tensAmmStaffe);
}

// Overwrites only these fields of the current material, and nothing is recomputed from them.
void LavoroProva::materialeAci() {
    opzioni.norma = kNormaACI318_08;
    mat.fck = 280.0;
    mat.fyd = 4200.0;
    mat.alfaRidFc = 0.85;
    mat.leggeCls = 1;
    mat.beta1 = 0.85;
    mat.esponenteParabola = 2.0;
    mat.epsCu = 0.003;
}

void LavoroProva::combinazione(double n, double mx, double my, double tx, double ty, double mt) {
    aggiungiCombinazione(slu, n, mx, my, tx, ty, mt);
}

void LavoroProva::combinazioniSparse(int count, double nMin, double ampiezzaN, double mxMax, double myMax) {
    // A fixed seed gives the same combinations on every run.
    std::uint32_t seme = 12345u;
    const auto caso = [&seme]() {
        seme = seme * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a value in [0, 1).
        return (seme >> 8) / 16777216.0;
    };
    for (int i = 0; i < count; ++i) {
        const double n = nMin + ampiezzaN * caso();
        // Each moment is uniform in [-max, max), drawn after n in every combination.
        const double mx = mxMax * (2.0 * caso() - 1.0);
        const double my = myMax * (2.0 * caso() - 1.0);
        combinazione(n, mx, my);
    }
}

LavoroCalcolo LavoroProva::lavoro() {
    LavoroCalcolo l;
    l.cartellaRisultati = programma.cartellaLavoro;
    l.cartellaProgramma = programma.cartellaProgramma;
    l.risultati = &risultati;
    l.ferri = &ferri;
    l.materiale = &mat;
    l.forma = &forma;
    l.sollSlu = &slu;
    l.sollRare = &rare;
    l.sollFreq = &freq;
    l.sollQPerm = &qPerm;
    l.opzioni = &opzioni;
    l.arma = &arma;
    l.metodoSL = metodoSL;
    return l;
}

std::unique_ptr<CalcSl> LavoroProva::calcoloSl() {
    const LavoroCalcolo l = lavoro();
    return std::make_unique<CalcSl>(parametriCalcComm(l), parametriCalcSl(l));
}

std::unique_ptr<CalcSl> VerificaSlProva::verifica(int atteso) {
    auto c = job.calcoloSl();
    // The calculation is returned so that the caller can inspect its results after the check.
    EXPECT_EQ(c->_verificheNew(0, 0), atteso);
    return c;
}
