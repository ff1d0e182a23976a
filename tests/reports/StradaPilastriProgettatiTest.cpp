#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/PuntoSez.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/BarreUguali.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The design of a column that no steel can repair says why: the box that asks
// to resize the section names the check that failed, as the report does. The
// job saved and opened through the job reader, the calculation command with
// the bar design, the boxes it showed and the report it wrote.

namespace {

// A 40 x 40 NTC 2018 column under N (kN), Mx = 150 kN m and My = 80 kN m,
// with the seismic rules of ductility class B or none, with the bars of 20 mm
// given (none by default), saved, opened again in l through the job reader
// and designed by the calculation command (or, with progetto 0, verified with
// its stirrups designed).
void progettaPilastro(const TestCartella& t, double nKN, int tipoAnalisi, Quarvo2Base& l, double mxKN = 150,
                      double myKN = 80, double tyKN = 0, double mtKN = 0, const std::vector<PuntoSez>& barre = {},
                      int progetto = 1) {
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->normSism = 0;
    w.datiOpzioni->tipoAnalisi = tipoAnalisi;
    w.datiOpzioni->classDutt = 1;
    w.datiOpzioni->elemCostr = 0;
    w.formaSez->base = 40;
    w.formaSez->altezza = 40;
    generaRettangolo(*w.formaSez);
    barreDate(w, barre, 20);
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    const double kg = 1000.0 * kKgPerN;  // kN -> kg
    s.n[0] = nKN * kg;
    s.mx[0] = mxKN * kg;
    s.my[0] = myKN * kg;
    s.ty[0] = tyKN * kg;
    s.mt[0] = mtKN * kg;
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.progettoBarre = progetto;
    l.progettoStaffe = 1;
    l.partiRelazione.fill(1);
    EXPECT_EQ(eseguiCalcolo(l), 1);
    metodoCalcolo = metodo;
}

// A 40 x 40 NTC 2018 column under N = 2500 kN, Mx = 150 kN m, My = 80 kN m,
// designed with the seismic rules of ductility class B: nu = NEd / (Ac fcd) =
// 2500 / (1600 x 1.417) = 1.10 > 0.65 (NTC 2018 7.4.4.2.2.1). No shear acts:
// the box names the axial limit, with its 0.65, never shear or torsion; then
// the box says the design was given up. No steel can make the section serve:
// the design has failed, it writes no results and the job keeps the eight
// bars of 20 mm it had, not the last layout the design tried (ten bars, the
// bottom side heavier than the top).
TEST(StradaPilastriProgettati, TheResizeBoxNamesTheSeismicAxialLimit) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    const std::vector<PuntoSez> barre = ottoFerri20Pilastro40();
    ASSERT_NO_FATAL_FAILURE(progettaPilastro(t, 2500, 1, l, 150, 80, 0, 0, barre));
    EXPECT_FALSE(r.mostrata(kChiaveInadattaTaglio));
    ASSERT_TRUE(r.mostrata(kChiaveInadattaSforzoSismico));
    std::string testo;
    for (const auto& b : r.boxes)
        if (b.chiave == kChiaveInadattaSforzoSismico) testo = b.testo;
    EXPECT_NE(testo.find("sforzo normale"), std::string::npos) << testo;
    EXPECT_NE(testo.find("= 0.65"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("taglio"), std::string::npos) << testo;
    EXPECT_TRUE(r.mostrata(kChiaveProgettoAnnullato));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));

    RisulSez2 ris;
    EXPECT_NE(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_TRUE(stesseBarre(*l.ferri, barre, std::vector<double>(8, std::numbers::pi)));
    // Opened again, the job holds the same bars: the design changed nothing
    // that is saved.
    EXPECT_TRUE(l.salvaLavoro());
    Quarvo2Base riaperto;
    ASSERT_EQ(riapriLavoro(l, riaperto), 1);
    EXPECT_EQ(riaperto.ferri->numFerri, 8);
}

// The designs of 40 x 40 columns (NTC 2018) under N of 1500 to 2500 kN
// without seismic rules, and of 1200 kN with those of ductility class B, Mx
// = 150 and My = 80 kN m: each side's corner bars may differ (each side grows
// its own). The bars laid along a side between corners of one diameter
// (within 1 cm of the line through their centres, no larger than either) lie
// on that line; between corners of two diameters, whose line leans, at their
// own cover, their faces on the line of the corners' faces: a bar of 12 mm
// between corners of 12 and 20 mm sits at -20 + 2.8 + 0.6 = -16.60, as the
// 12 mm corner does (at mid-side of the corners' line, -16.40, it stood 0.2
// cm deeper than the bar of its own diameter beside it). The holder bar of the seismic
// ties, 12 mm, lies on its side's row of 12 mm bars at -16.60, not at -16.20
// (the depth of a 20 mm bar, where the ties' positions are worked out). No
// bar's clear cover is below the rules' 2.8 cm.
TEST(StradaPilastriProgettati, TheBarsOfASideLieOnTheRowOfItsCorners) {
    struct Caso {
        double nKN;
        int tipoAnalisi;
    };
    for (const Caso c : {Caso{1500, 0}, Caso{2000, 0}, Caso{2500, 0}, Caso{1200, 1}}) {
        SCOPED_TRACE(c.nKN);
        TestCartella t;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        Quarvo2Base l;
        ASSERT_NO_FATAL_FAILURE(progettaPilastro(t, c.nKN, c.tipoAnalisi, l));
        const Ferri& f = *l.ferri;
        ASSERT_GE(f.numFerri, 4);
        for (int i = 0; i < f.numFerri; ++i) {
            const PuntoSez p = f.posizioni[i];
            const double raggio = std::sqrt(f.aree[i] / std::numbers::pi);
            const double copri = 20 - std::max(std::fabs(p.x), std::fabs(p.y)) - raggio;
            EXPECT_GE(copri, 2.8 - 1e-9) << "bar " << i + 1 << " (" << p.x << ", " << p.y << ")";
            // The least clear distance of the Italian codes: one diameter,
            // 2 cm at least. A tie's position 2 to 4 cm from a bar already
            // laid is held by that bar: the seismic ties (1200 kN) put a
            // 12 mm holder at the middle of the top row, at (0, 16.20), 3.24
            // cm from the centres of the bars beside it, under 2 cm clear.
            for (int j = 0; j < i; ++j) {
                const PuntoSez q = f.posizioni[j];
                const double rj = std::sqrt(f.aree[j] / std::numbers::pi);
                const double netto = std::hypot(p.x - q.x, p.y - q.y) - raggio - rj;
                EXPECT_GE(netto, std::max({2.0, 2 * raggio, 2 * rj}) - 1e-6)
                    << "bars " << j + 1 << " (" << q.x << ", " << q.y << ") and " << i + 1 << " (" << p.x << ", "
                    << p.y << ")";
            }
        }
        const auto vicino = [&](double x, double y) {
            int k = 0;
            for (int i = 1; i < f.numFerri; ++i)
                if (std::hypot(f.posizioni[i].x - x, f.posizioni[i].y - y) <
                    std::hypot(f.posizioni[k].x - x, f.posizioni[k].y - y))
                    k = i;
            return k;
        };
        const double v[5][2] = {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}, {-20, -20}};
        int inRiga = 0;
        for (int lato = 0; lato < 4; ++lato) {
            const int a = vicino(v[lato][0], v[lato][1]), b = vicino(v[lato + 1][0], v[lato + 1][1]);
            const PuntoSez pa = f.posizioni[a], pb = f.posizioni[b];
            const double lung = std::hypot(pb.x - pa.x, pb.y - pa.y);
            const double aMin = std::min(f.aree[a], f.aree[b]);
            for (int i = 0; i < f.numFerri; ++i) {
                if (i == a || i == b || f.aree[i] > aMin + 1e-9) continue;
                const PuntoSez p = f.posizioni[i];
                const double scarto = std::fabs((pb.x - pa.x) * (p.y - pa.y) - (pb.y - pa.y) * (p.x - pa.x)) / lung;
                if (scarto >= 1.0) continue;  // an inner row, or another side's
                ++inRiga;
                if (std::fabs(f.aree[a] - f.aree[b]) < 1e-9) {
                    EXPECT_LT(scarto, 1e-9) << "bar " << i + 1 << " (" << p.x << ", " << p.y << ") side " << lato + 1;
                } else {
                    // The face's distance: the side runs along x = +-20 or y = +-20.
                    const bool verticale = v[lato][0] == v[lato + 1][0];
                    const double copri = 20 - std::fabs(verticale ? p.x : p.y) - std::sqrt(f.aree[i] / std::numbers::pi);
                    EXPECT_NEAR(copri, 2.8, 1e-9) << "bar " << i + 1 << " (" << p.x << ", " << p.y << ") side " << lato + 1;
                }
            }
        }
        EXPECT_GT(inRiga, 0);
    }
}

// The column of the first test with eight bars of 20 mm, under N = 2500 kN
// with Ty = 100 kN and Mt = 10 kN m, verified with its stirrups designed: the
// run stops at the seismic axial limit (nu = 1.10 > 0.65) before any
// combination reaches the shear or the torsion. The report says each of
// them, and their interaction, not performed, once each; the results stored
// carry no shear or torsion combination.
TEST(StradaPilastriProgettati, ShearAndTorsionNotReachedAreSaidNotPerformed) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    ASSERT_NO_FATAL_FAILURE(progettaPilastro(t, 2500, 1, l, 150, 80, 100, 10, ottoFerri20Pilastro40(), 0));
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    ASSERT_EQ(ris.esitoSforzoSismico, 0);
    ASSERT_EQ(ris.combTaglio, 0);
    ASSERT_EQ(ris.combTorsione, 0);
    // The checks of the report, then the summary of the ultimate
    // combinations, which lists the ultimate checks not performed again.
    RelazioneLetta rel;
    rel.leggi(l.cartellaLavoro + "Relaz.rtf");
    const std::size_t riepilogo = rel.testo.find("Fattore di sicurezza SLU per sforzo normale e flessione per tutte");
    ASSERT_NE(riepilogo, std::string::npos) << rel.testo;
    RelazioneLetta verifiche = rel;
    verifiche.testo.resize(riepilogo);
    for (const char* riga : {"SLU Taglio: verifica non eseguita", "Torsione: verifica non eseguita",
                             "SLU Taglio+Tors: verifica non eseguita"}) {
        EXPECT_EQ(verifiche.conta(riga), 1) << riga << "\n" << rel.testo;
        EXPECT_EQ(rel.conta(riga), 2) << riga;
    }
    EXPECT_FALSE(rel.contiene("TUTTE POSITIVE"));
}

// A 40 x 40 NTC 2018 column of ductility class B under N = 1400 kN and Mx =
// My = 180 kN m, designed. The design ends with 16 phi20, four bars to a side
// row between its corner bars' centres 32.4 cm apart (8.1 cm centres, 6.1 cm
// clear), 50.27 cm2, which resist (the review's own integration of these bars
// gives 1.074); never 40 phi12 at 3.32 cm centres, 2.1 cm clear. No two bars of
// the design are closer than the code's clear distance (one diameter, at least
// 2 cm) or the rules' (2 cm), and each lies on its side's row at the cover.
TEST(StradaPilastriProgettati, TheDesignLaysFewerLargerBarsAtTheirClearDistance) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    ASSERT_NO_FATAL_FAILURE(progettaPilastro(t, 1400, 1, l, 180, 180));
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_GE(ris.fattSicurezza, 1.0);
    const Ferri& f = *l.ferri;
    ASSERT_EQ(f.numFerri, 16);
    for (int i = 0; i < f.numFerri; ++i) {
        EXPECT_NEAR(f.aree[i], std::numbers::pi, 1e-9) << i + 1;  // 20 mm
        const PuntoSez p = f.posizioni[i];
        EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.y)), 20 - 2.8 - 1.0, 1e-9) << i + 1;
        for (int j = 0; j < i; ++j) {
            const PuntoSez q = f.posizioni[j];
            EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y) - 2.0, 2.0 - 1e-9) << i + 1 << " " << j + 1;
        }
    }
    const std::string rel = testoRelazione(l.cartellaLavoro + "Relaz.rtf");
    EXPECT_NE(rel.find("Area totale acciaio : Ast = 50.27 cm"), std::string::npos) << rel;
    const std::string distinta = testoRelazione(l.cartellaLavoro + "Distinta.rtf");
    EXPECT_NE(distinta.find("Barre longitudinali:1620"), std::string::npos) << distinta;
}

}  // namespace
