#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ImprontaRisultati.h"
#include "engine/RisulSez2.h"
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
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"

// The bar design of circular and annular columns, on the road: the job saved,
// opened through the job reader and designed by the calculation command; the
// bars it left, risult.ris, the report and the schedule read back.

namespace {

// A column of ductility class B, one combination N, Mx, and what its design
// lays: n bars of d mm on the circle of their centres of radius r.
struct CasoColonna {
    const char* nome;
    int metodo;       // 1 limit states (NTC 2018), 0 allowable stresses (D.M. 1996)
    double raggio;    // cm
    double spessore;  // cm, 0 for a full circle
    double copriferro;
    int tipoAnalisi;
    double nKN, mxKN;
    int n;
    double d, r;
    const char* ast;       // the report's total steel
    const char* distinta;  // the schedule's count and diameter
};

void progettaColonna(const TestCartella& t, const CasoColonna& c, Quarvo2Base& l) {
    Ripristina<int> metodo(metodoCalcolo, c.metodo);
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    DatiOpzioni& o = *w.datiOpzioni;
    o.norma = c.metodo == 1 ? kNormaNTC2018 : kNormaDM96;
    o.normSism = 0;
    o.tipoAnalisi = c.tipoAnalisi;
    o.classDutt = 1;
    o.elemCostr = 0;
    w.datiArma->copriferro = c.copriferro;
    FormaSez& f = *w.formaSez;
    f.base = c.raggio;
    if (c.spessore > 0.0) {
        f.tipoForma = TipoForma::CircolareCava;
        f.spessore = c.spessore;
        ASSERT_EQ(generaCorona(f, false), 1);
    } else {
        f.tipoForma = TipoForma::Circolare;
        generaCerchio(f);
    }
    w.ferri->numFerri = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    s.n[0] = c.nKN * kg;
    s.mx[0] = c.mxKN * kg;
    s.my[0] = 0.0;
    // Allowable stresses check the rare combinations.
    DatiSoll& rare = *w.sollRare;
    rare.numComb = 1;
    rare.n[0] = s.n[0];
    rare.mx[0] = s.mx[0];
    rare.my[0] = 0.0;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_EQ(riapriLavoro(w, l), 1);
    // C25/30 as Rck 300 kg/cm2, whatever the materials archive holds.
    ASSERT_NE(l.materialeLavoro(), nullptr);
    l.materialeLavoro()->Rck = 300.0;
    l.materialeLavoro()->ricalcolaDaNormativa();
    l.progettoBarre = 1;
    l.progettoStaffe = 1;
    l.partiRelazione.fill(1);
    EXPECT_EQ(eseguiCalcolo(l), 1);
}

// Each design ends with its n bars of d mm, every one on the circle of its
// centres at the cover (r = R - c - d / 2), none closer to another (clear,
// straight) than one diameter and 2 cm (NTC 2018 4.1.6.1.4): the least clear
// distance is that of two neighbours, 2 r sin(pi / n) - d. The design
// resists, and the report and the schedule give the steel laid and, for the
// limit states, say it was grown all round the circle. Hand values:
TEST(StradaPilastriTondi, TheDesignLaysTheSmallestDiameterThatStandsItsClearDistance) {
    const std::vector<CasoColonna> casi = {
        // A 40 cm circle, cover 3.1 cm, N 1500 kN, Mx 165 kN m. The steel
        // grows to 35.19 cm2: 32 phi12 would stand on r = 20 - 3.1 - 0.6 =
        // 16.3 at 2 r sin(pi / 32) - 1.2 = 32.6 x 0.09802 - 1.2 = 1.995 cm
        // clear, below 2 cm (the arc, 2 pi 16.3 / 32 - 1.2 = 2.0005 cm,
        // passed them, and the design ended there); so 14 mm: trunc(35.19 /
        // 1.539 - 0.01) + 1 = 23 bars (35.41 cm2), and one quantum more,
        // 36.73 cm2: 24 phi14 = 36.95 cm2, which resist; on r = 16.2 they
        // stand 32.4 sin(7.5 deg) - 1.4 = 2.829 cm apart (arc 2.841).
        {"circle: 24 phi14, not 32 phi12 at 1.995 cm", 1, 20, 0, 3.1, 0, 1500, 165, 24, 14, 16.2, "36.95",
         "Barre longitudinali:2414"},
        // A ring of outer radius 40 cm and wall 12 cm, cover 2.8 cm, N 6000
        // kN alone. Ac = 2563.5 cm2 (pi (40^2 - 28^2) on the outline of 35
        // sides); the seismic detailing's 1 % of it is 25.64 cm2, and the
        // column loaded axially grows by one quantum of 1.131 cm2 at a time:
        // 71 phi12 (80.30 cm2) do not resist; the next quantum asks 25.64 +
        // 49 x 1.131 = 81.05 cm2, 72 phi12, which would stand on r = 40 - 2.8
        // - 0.6 = 36.6 at 73.2 sin(pi / 72) - 1.2 = 1.993 cm clear; so 14 mm:
        // trunc(81.05 / 1.539 - 0.01) + 1 = 53 bars, 81.59 cm2 (below the 4 %
        // of 102.5 cm2), on r = 36.5 at 73.0 sin(pi / 53) - 1.4 = 2.925 cm
        // clear. Before, a quantum on every side of the 35-sided outline added
        // 35 at once (39.6 cm2): 25.64, 65.22, 104.8 cm2, beyond the 4 %, and
        // the design said it found no solution.
        {"ring: one quantum at a time", 1, 40, 12, 2.8, 0, 6000, 0, 53, 14, 36.5, "81.59",
         "Barre longitudinali:5314"},
        // The usual case: a 40 cm circle, cover 3 cm, seismic (class B), N
        // 600 kN, Mx 20 kN m. The 1 % of NTC 2018 7.4.6.2.2, 0.01 x pi 20^2 =
        // 12.57 cm2, is 12 phi12 (13.57 cm2; 11 give 12.44), one at least
        // every 25 cm on r = 16.4 (8.59 cm centres), 32.8 sin(15 deg) - 1.2 =
        // 7.289 cm clear.
        {"circle: 12 phi12", 1, 20, 0, 3.0, 1, 600, 20, 12, 12, 16.4, "13.57", "Barre longitudinali:1212"},
        // The design by allowable stresses (D.M. 1996) lays its circle the
        // same way: the circle of the first case under N 300 kN, Mx 63 kN m
        // ended with 32 phi12 at 1.995 cm clear; its steel of 35.19 cm2 is
        // 23 phi14, which do not pass, then 24 phi14 at 2.829 cm clear.
        {"allowable stresses: 24 phi14", 0, 20, 0, 3.1, 0, 300, 63, 24, 14, 16.2, "36.95",
         "Barre longitudinali:2414"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        // The material's gammaC is the limit states' 1.5: the allowable
        // stresses go on with it (they do not use it).
        if (c.metodo == 0) r.risposte = {Id::Yes};
        Quarvo2Base l;
        ASSERT_NO_FATAL_FAILURE(progettaColonna(t, c, l));
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        RisulSez2 ris;
        // Every case runs whatever the others give.
        EXPECT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        if (c.metodo == 1)
            EXPECT_GE(ris.fattSicurezza, 1.0);
        else
            EXPECT_EQ(ris.esitoTensioni, 1);
        const Ferri& f = *l.ferri;
        EXPECT_EQ(f.numFerri, c.n);
        if (f.numFerri != c.n) continue;
        const double a = std::numbers::pi * c.d * c.d / 400.0;
        double minimo = 1e9;
        for (int i = 0; i < f.numFerri; ++i) {
            const PuntoSez p = f.posizioni[i];
            EXPECT_NEAR(f.aree[i], a, 1e-9) << i + 1;
            EXPECT_NEAR(std::hypot(p.x, p.y), c.r, 1e-9) << i + 1;
            for (int j = 0; j < i; ++j)
                minimo =
                    std::min(minimo, std::hypot(p.x - f.posizioni[j].x, p.y - f.posizioni[j].y) - c.d / 10.0);
        }
        EXPECT_NEAR(minimo, 2.0 * c.r * std::sin(std::numbers::pi / c.n) - c.d / 10.0, 1e-9);
        EXPECT_GE(minimo, std::max(2.0, c.d / 10.0));
        const std::string rel = testoRelazione(l.cartellaLavoro + "Relaz.rtf");
        EXPECT_NE(rel.find(std::string("Area totale acciaio : Ast = ") + c.ast + " cm"), std::string::npos)
            << rel;
        // The rule that laid them: a circle has no sides.
        EXPECT_NE(rel.find(std::string("Armatura longitudinale progettata dal programma: ") +
                           (c.metodo == 1 ? "acciaio accresciuto su tutta la circonferenza"
                                          : "progetto alle tensioni ammissibili")),
                  std::string::npos)
            << rel;
        EXPECT_EQ(rel.find("acciaio sui lati"), std::string::npos);
        EXPECT_EQ(rel.find("su tutti i lati"), std::string::npos);
        // The record of the run keeps it for the readers of the results.
        RisulSez2 letti;
        SceltaCalcolo scelta;
        EXPECT_TRUE(caricaRisultatiLavoro(l.lavoro, letti, &scelta));
        EXPECT_EQ(scelta.regolaBarre,
                  c.metodo == 1 ? SceltaCalcolo::kProgettoCerchio : SceltaCalcolo::kProgettoTensioniAmm);
        const std::string distinta = testoRelazione(l.cartellaLavoro + "Distinta.rtf");
        EXPECT_NE(distinta.find(c.distinta), std::string::npos) << distinta;
    }
}

// A ring of outer radius 30 cm and wall 6 cm, cover 2.8 cm, N 1000 kN, Mx 100
// kN m: the hole's vertices lie at 30 - 6 / cos(pi / 35) = 23.98 cm, and a
// bar of 12 on r = 30 - 2.8 - 0.6 = 26.6 reaches in to 26.0, 2.02 cm from
// the hole (the wall asks 2 x 2.8 + 1.2 = 6.8 cm). Before, the design laid
// its bars of 12 there and said it was done; now it lays none, its box says
// why, and the job keeps the bars it had (none), with no results.
TEST(StradaPilastriTondi, ARingTooThinForTheCoverOnBothFacesIsNotDesigned) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    const CasoColonna c{"", 1, 30, 6, 2.8, 0, 1000, 100, 0, 0, 0, "", ""};
    ASSERT_NO_FATAL_FAILURE(progettaColonna(t, c, l));
    ASSERT_TRUE(r.mostrata(31955));
    std::string testo;
    for (const auto& b : r.boxes)
        if (b.chiave == 31955) testo = b.testo;
    EXPECT_NE(testo.find("la parete \xE8 spessa 6.0 cm"), std::string::npos) << testo;
    EXPECT_NE(testo.find("ne chiede 6.8"), std::string::npos) << testo;
    // That is the reason: no "non converge" after it.
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_EQ(l.ferri->numFerri, 0);
    RisulSez2 letti;
    EXPECT_FALSE(caricaRisultatiLavoro(l.lavoro, letti));
}

}  // namespace
