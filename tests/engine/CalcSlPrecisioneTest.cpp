// Accuracy of the ultimate resistance along the load ray against an
// independent integration (tests/engine/FibreIndipendenti: a fine grid of
// fibres clipped exactly to the outline, the same laws, the farthest crossing
// of the ray with the ultimate planes found by a dense scan and polished on the
// fine grid), and the invariances of the factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/CalcSl.h"
#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/engine/FibreIndipendenti.h"
#include "tests/engine/LavoroProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

using std::numbers::pi;

constexpr double kTolleranzaRelativa = 1e-3;  // 0.1 %
// Fibres of 0.5 cm: the midpoint error of a cell is far below the tolerance.
constexpr double kLatoFibra = 0.5;

LeggiFibre leggiDi(const Materiale& m) {
    return leggiFibreDi(m);
}

FibreIndipendenti fibreDi(LavoroProva& job) {
    return FibreIndipendenti(job.forma.vertici.data(), job.forma.numVertici, job.ferri.posizioni.data(),
                             job.ferri.aree.data(), job.ferri.numFerri, leggiDi(job.mat), kLatoFibra);
}

std::unique_ptr<CalcSl> calcoloDi(LavoroProva& job) {
    return job.calcoloSl();
}

// Random combinations inside the axial limits of the section, with a moment.
void combinazioniCasuali(LavoroProva& job, int numero, std::uint32_t seme, double mMax) {
    auto c = calcoloDi(job);
    double mxT, myT, nT, mxC, myC, nC;
    c->puntiAssiali(mxT, myT, nT, mxC, myC, nC);
    const auto caso = [&seme]() {
        seme = seme * 1664525u + 1013904223u;
        return (seme >> 8) / 16777216.0;
    };
    job.slu.numComb = 0;
    while (job.slu.numComb < numero) {
        // N spread over 90 % of the axial range; the moment of any direction.
        const double n = 0.9 * (nC + (nT - nC) * caso());
        const double a = 2.0 * pi * caso(), m = mMax * (0.05 + caso());
        job.combinazione(n, m * std::cos(a), m * std::sin(a));
    }
}

struct Esito {
    int cercate = 0, perse = 0, lontane = 0;
    double scartoMassimo = 0.0;
};

Esito confronta(LavoroProva& job) {
    const FibreIndipendenti fibre = fibreDi(job);
    auto c = calcoloDi(job);
    Esito e;
    for (int i = 0; i < job.slu.numComb; ++i) {
        const auto k = static_cast<std::size_t>(i);
        double theta = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        const double f = c->calcResistenzaDeviata(i, theta, nulli, trovato);
        ++e.cercate;
        if (trovato == 0 || nulli != 0) {
            ++e.perse;
            ADD_FAILURE() << "combination " << i + 1 << " N " << job.slu.n[k] << " Mx " << job.slu.mx[k]
                          << " My " << job.slu.my[k] << " not found";
            continue;
        }
        double residuo = 0.0;
        const double atteso = fibre.fattore(job.slu.n[k], job.slu.mx[k], job.slu.my[k], &residuo);
        EXPECT_LT(residuo, 1e-5) << "independent search, combination " << i + 1;
        const double scarto = std::fabs(f - atteso) / atteso;
        e.scartoMassimo = std::max(e.scartoMassimo, scarto);
        if (scarto > kTolleranzaRelativa) {
            ++e.lontane;
            ADD_FAILURE() << "combination " << i + 1 << " N " << job.slu.n[k] << " Mx " << job.slu.mx[k]
                          << " My " << job.slu.my[k] << ": factor " << f << ", fibres " << atteso;
        }
    }
    return e;
}

// The tee with two holes of the benchmark: combination 187 of its spread
// (N -99 878 kg, Mx 824 543, My -738 493 kg cm about the centroid)
// used to be left without a resisting point although the ray crosses the
// domain: near one inclination the crossing on the acting side jumps between
// two branches of the boundary. Its factor is about 3.3.
TEST(CalcSlPrecisioneTest, TeeWithHolesCombination187IsFound) {
    LavoroProva job;
    job.sezioneTForata();
    job.combinazione(-99878.377914, -3913873.195648, -738493.204117);
    const FibreIndipendenti fibre = fibreDi(job);
    auto c = calcoloDi(job);
    double theta = 0.0;
    std::uint8_t nulli = 0, trovato = 0;
    const double f = c->calcResistenzaDeviata(0, theta, nulli, trovato);
    ASSERT_EQ(trovato, 1);
    const double atteso = fibre.fattore(job.slu.n[0], job.slu.mx[0], job.slu.my[0]);
    EXPECT_NEAR(atteso, 3.3, 0.1);
    EXPECT_NEAR(f, atteso, atteso * kTolleranzaRelativa);
}

// A job window without a screen.
struct FinestraSenzaSchermo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override {}
};

// The same combination on the road the user takes: the tee saved as a job
// (loads in the reference axes, kg and kg*m, compression positive), opened
// through the job reader, calculated by the calculation command and its
// results files read back: the combination is verified with its factor, no
// "not found" message.
TEST(CalcSlPrecisioneTest, TeeWithHolesCombination187OnTheCalculationCommand) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // do not open the report afterwards
    metodoCalcolo = 1;
    FinestraSenzaSchermo w;
    preparaLavoroTrave(w, t.percorso());
    LavoroProva tee;
    tee.sezioneTForata();
    FormaSez& forma = *w.formaSez;
    forma.tipoForma = TipoForma::Generica;
    forma.numVertici = tee.forma.numVertici;
    forma.numLati = tee.forma.numLati;
    forma.vertici = tee.forma.vertici;
    w.ferri->numFerri = tee.ferri.numFerri;
    w.ferri->posizioni = tee.ferri.posizioni;
    w.ferri->aree = tee.ferri.aree;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 99878.377914;
    s.mx[0] = -39138.73195648;
    s.my[0] = -7384.93204117;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());

    FinestraSenzaSchermo l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.metodoSL = 1;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    EXPECT_FALSE(r.mostrata(kChiaveEquilibrioImpossibile));
    RisulSez2 risultati;
    ASSERT_EQ(risultati.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_TRUE(risultati.leggiVettori(l.cartellaLavoro));

    ASSERT_NE(l.materialeLavoro(), nullptr);
    const FibreIndipendenti fibre(l.formaSez->vertici.data(), l.formaSez->numVertici,
                                  l.ferri->posizioni.data(), l.ferri->aree.data(), l.ferri->numFerri,
                                  leggiDi(*l.materialeLavoro()), kLatoFibra);
    const double atteso = fibre.fattore(-99878.377914, -3913873.195648, -738493.204117);
    EXPECT_NEAR(atteso, 3.3, 0.1);
    EXPECT_NEAR(risultati.sicComb[0], atteso, atteso * kTolleranzaRelativa);
    EXPECT_NEAR(risultati.fattSicurezza, atteso, atteso * kTolleranzaRelativa);
}

struct CasoSezione {
    const char* nome;
    int numero;
    double mMax;
    void (*prepara)(LavoroProva&);
};

void sezioneTForata(LavoroProva& j) {
    j.sezioneTForata();
}

void scatolare(LavoroProva& j) {
    j.rettangoloCavo(60.0, 80.0, 12.0);
    j.ferri.numFerri = 0;
    j.ferriRettangolo(4, 20.0, 3.0);
    j.ferro(-26.0, 0.0, 16.0);
    j.ferro(26.0, 0.0, 16.0);
}

void cerchio(LavoroProva& j) {
    j.cerchio(30.0);
    j.ferri.numFerri = 0;
    for (int k = 0; k < 10; ++k)
        j.ferro(25.0 * std::cos(k * pi / 5.0 + 0.1), 25.0 * std::sin(k * pi / 5.0 + 0.1), 20.0);
}

// An L: legs 80 and 60 cm long, 15 cm thick, bars at the corners and ends.
void formaL(LavoroProva& j) {
    j.forma.tipoForma = TipoForma::Generica;
    const PuntoSez c[] = {{0, 0}, {0, 80}, {15, 80}, {15, 15}, {60, 15}, {60, 0}, {0, 0}};
    int i = 0;
    for (const PuntoSez& p : c) j.forma.vertici[static_cast<std::size_t>(i++)] = p;
    j.forma.numVertici = i;
    j.forma.numLati = 6;
    j.ferri.numFerri = 0;
    j.ferro(4.0, 4.0, 20.0);
    j.ferro(56.0, 4.0, 20.0);
    j.ferro(4.0, 76.0, 20.0);
    j.ferro(11.0, 76.0, 14.0);
    j.ferro(30.0, 11.0, 14.0);
}

// A channel 80 x 60, walls 12, heavy bars in the base and light ones at the tips.
void formaU(LavoroProva& j) {
    j.forma.tipoForma = TipoForma::Generica;
    const PuntoSez c[] = {{0, 0}, {0, 60}, {12, 60}, {12, 12}, {68, 12}, {68, 60}, {80, 60}, {80, 0}, {0, 0}};
    int i = 0;
    for (const PuntoSez& p : c) j.forma.vertici[static_cast<std::size_t>(i++)] = p;
    j.forma.numVertici = i;
    j.forma.numLati = 8;
    j.ferri.numFerri = 0;
    for (double x : {4.0, 40.0, 76.0}) j.ferro(x, 4.0, 24.0);
    j.ferro(6.0, 56.0, 12.0);
    j.ferro(74.0, 56.0, 12.0);
}

int verificaSweep(const CasoSezione* casi, std::size_t numero) {
    int totale = 0;
    for (std::size_t c = 0; c < numero; ++c) {
        const CasoSezione& caso = casi[c];
        SCOPED_TRACE(caso.nome);
        LavoroProva job;
        caso.prepara(job);
        combinazioniCasuali(job, caso.numero, 4242u + static_cast<std::uint32_t>(totale), caso.mMax);
        const Esito e = confronta(job);
        totale += e.cercate;
        EXPECT_EQ(e.perse, 0);
        EXPECT_EQ(e.lontane, 0) << "largest deviation " << e.scartoMassimo;
    }
    return totale;
}

// Random biaxial combinations over a circle: every one is
// found, within 0.1 % of the independent integration (the direction of the
// resisting moment used to be accepted 0.01 rad off, up to 1 % too high, and
// the strips took the width at their centre, 0.2 % off on flanged outlines).
TEST(CalcSlPrecisioneTest, RandomBiaxialSweepOnConvexSectionsMatchesIndependentFibres) {
    const CasoSezione casi[] = {
        {"circle r 30, 10 phi 20", 650, 4.0e6, cerchio},
    };
    EXPECT_EQ(verificaSweep(casi, std::size(casi)), 650);
}

// 2000 random biaxial combinations over the tee with holes, a hollow box and a
// circle: every one found, within 0.1 % of the independent integration. On the
// tee and the box the image of the failure planes folds: the search used to
// stop on a fold inside the domain (a factor a few per cent low) or, near a
// jump between branches, to find nothing.
TEST(CalcSlPrecisioneTest, RandomBiaxialSweepMatchesIndependentFibres) {
    const CasoSezione casi[] = {
        {"tee with holes", 700, 6.0e6, sezioneTForata},
        {"hollow box 60 x 80, walls 12", 650, 6.0e6, scatolare},
        {"circle r 30, 10 phi 20", 650, 4.0e6, cerchio},
    };
    EXPECT_EQ(verificaSweep(casi, std::size(casi)), 2000);
}

// Outlines without any symmetry, or with the steel far from it: an L and a
// channel, 300 random biaxial combinations each, every one found within 0.1 %.
TEST(CalcSlPrecisioneTest, RandomBiaxialSweepOnAnglesAndChannelsMatchesIndependentFibres) {
    const CasoSezione casi[] = {
        {"L 80 x 60, legs 15", 300, 5.0e6, formaL},
        {"channel 80 x 60, walls 12", 300, 6.0e6, formaU},
    };
    EXPECT_EQ(verificaSweep(casi, std::size(casi)), 600);
}

// The factors of every combination of the job, each one found.
std::vector<double> fattori(LavoroProva& job) {
    auto c = calcoloDi(job);
    std::vector<double> f;
    for (int i = 0; i < job.slu.numComb; ++i) {
        double theta = 0.0;
        std::uint8_t nulli = 0, trovato = 0;
        f.push_back(c->calcResistenzaDeviata(i, theta, nulli, trovato));
        EXPECT_EQ(trovato, 1) << "combination " << i + 1;
    }
    return f;
}

void rettangolo30x50(LavoroProva& j) {
    j.rettangolo(30.0, 50.0);
    j.ferri.numFerri = 0;
    for (double y : {-20.2, 20.2})
        for (double x : {-10.2, -3.4, 3.4, 10.2}) j.ferro(x, y, 16.0);
}

// The American family's rectangular stress block: the resultant jumps each
// time a strip enters the block, so the load ray nearly always crosses a
// chord between two planes, and the direction of the resisting moment jumps
// with the inclination. Random combinations on the tee and on a rectangle:
// every one is found with a factor (one used to be left without a point).
TEST(CalcSlPrecisioneTest, AmericanStressBlockFindsEveryCombination) {
    const CasoSezione casi[] = {
        {"tee with holes", 400, 0.0, sezioneTForata},
        {"rectangle 30 x 50, 8 phi 16", 400, 0.0, rettangolo30x50},
    };
    for (const CasoSezione& caso : casi) {
        SCOPED_TRACE(caso.nome);
        LavoroProva job;
        caso.prepara(job);
        job.opzioni.norma = kNormaACI318_08;
        job.mat.fck = 280.0;
        job.mat.alfaRidFc = 0.85;
        job.mat.leggeCls = 0;  // rectangular block
        job.mat.beta1 = 0.85;
        job.mat.epsCu = 0.003;
        job.mat.phiTrazione = 0.9;
        job.mat.phiStaffe = 0.65;
        job.mat.phiSpirale = 0.75;
        job.mat.epsTy = 0.002;
        job.mat.epsTt = 0.005;
        combinazioniCasuali(job, caso.numero, 555u, caso.prepara == sezioneTForata ? 5.0e6 : 2.0e6);
        for (const double f : fattori(job)) EXPECT_GT(f, 0.0);
    }
}

// --- invariances -------------------------------------------------------------

enum class Trasformazione { Azioni, Specchio, Quarto };

struct CasoInvarianza {
    const char* nome;
    Trasformazione t;
    double k;  // factor of the actions
};

// The outline and the bars mirrored about the y axis (x -> -x) or turned by a
// quarter turn anticlockwise ((x, y) -> (-y, x)), exactly.
void trasforma(LavoroProva& job, Trasformazione t) {
    const auto punto = [t](PuntoSez& p) {
        if (t == Trasformazione::Specchio) p.x = -p.x;
        if (t == Trasformazione::Quarto) p = {-p.y, p.x};
    };
    for (int i = 0; i < job.forma.numVertici; ++i) punto(job.forma.vertici[static_cast<std::size_t>(i)]);
    for (int j = 0; j < job.ferri.numFerri; ++j) punto(job.ferri.posizioni[static_cast<std::size_t>(j)]);
}

// Scaling the actions by k divides the factor by k; mirroring the section
// under the mirrored action (My reversed) and turning it by a quarter turn
// with the action (Mx, My) -> (-My, Mx) leave it unchanged: the same
// resistance computed in another frame, to 1e-9. On the tee and the box many
// of these combinations take the search past a fold of the failure planes.
TEST(CalcSlPrecisioneTest, ScalingMirrorAndQuarterTurnKeepTheFactor) {
    const CasoSezione sezioni[] = {
        {"tee with holes", 60, 6.0e6, sezioneTForata},
        {"hollow box 60 x 80, walls 12", 40, 6.0e6, scatolare},
        {"circle r 30, 10 phi 20", 20, 4.0e6, cerchio},
    };
    const CasoInvarianza casi[] = {
        {"actions times 0.5", Trasformazione::Azioni, 0.5},
        {"actions times 3", Trasformazione::Azioni, 3.0},
        {"mirrored about the y axis", Trasformazione::Specchio, 1.0},
        {"turned by a quarter turn", Trasformazione::Quarto, 1.0},
    };
    for (const CasoSezione& sezione : sezioni) {
        SCOPED_TRACE(sezione.nome);
        LavoroProva base;
        sezione.prepara(base);
        combinazioniCasuali(base, sezione.numero, 777u, sezione.mMax);
        const std::vector<double> f0 = fattori(base);
        for (const CasoInvarianza& caso : casi) {
            SCOPED_TRACE(caso.nome);
            LavoroProva job;
            sezione.prepara(job);
            trasforma(job, caso.t);
            job.slu.numComb = 0;
            for (int i = 0; i < base.slu.numComb; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const double n = base.slu.n[k], mx = base.slu.mx[k], my = base.slu.my[k];
                if (caso.t == Trasformazione::Specchio)
                    job.combinazione(n, mx, -my);
                else if (caso.t == Trasformazione::Quarto)
                    job.combinazione(n, -my, mx);
                else
                    job.combinazione(caso.k * n, caso.k * mx, caso.k * my);
            }
            const std::vector<double> f = fattori(job);
            ASSERT_EQ(f.size(), f0.size());
            for (std::size_t i = 0; i < f.size(); ++i)
                EXPECT_NEAR(f[i] * caso.k, f0[i], f0[i] * 1e-9) << "combination " << i + 1;
        }
    }
}

}  // namespace
