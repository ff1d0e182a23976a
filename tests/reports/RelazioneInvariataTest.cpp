// The whole calculation report of a job of many combinations, byte for byte:
// the speed work on the report writer (formatting, tables, the file written
// in pieces) must leave every byte the user gets as it was. The stamps below
// were taken from the reports of this job as the writer made them before
// that work; a change that means to alter the report's text takes new ones.
// Taken again when the torsion check took the code's thin-walled section
// (t = A / u = 9.375 cm, Omega = 20.625 x 40.625 = 837.89 cm2 on its mean
// line, where the line through the bars gave 22.4 x 42.4 = 949.76): TRcd of
// the third combination fell to 38.2 kN m, and its 7.85 kN m is no longer
// below the 20 % share, so the report checks the torsion instead of
// neglecting it; and when the least stirrup steel of beams took the web
// thickness whatever the shear's direction, said under its line; and when
// TRsd took the stirrups given (8 mm at 25 cm, 2.01 cm2/m a leg: 32.96 kN m),
// not the required steel, which gives TEd; and when the shear across the
// normal of the neutral axis was checked too, in its own direction: the
// governing strut check of combination 10 prints its two components (86.36
// and 36.51 kN), and the stirrups are those of such a component of
// combination 34 (98.34 kN, d = 38.19 cm: 2.93 cm2/m, not 2.87); and when
// each check named the combination that governs it with its utilisation
// (strut 10, 0.665; stirrups 34, 0.727; torsion 3, 0.205); and when alpha c
// took the whole mean compression NEd / Ac, not one cut to 0.2 fcd:
// combination 34 (1967 kN on 1500 cm2, sigma cp = 13.1 MPa = 0.93 fcd,
// alpha c = 0.18) crushes its web struts (VRcd = 40.5 kN at 45 degrees), the
// shear check stops the loop there, as a failed strut does, and the closing
// shear line compares the shear and the resistance of the check that
// governs the stirrups; and when the crack spacing took the clear cover of
// the bars as placed (3.20 cm for the 16 mm bars 4 cm from the faces, not
// the rules' 2.80): srm 13.87 and 14.51 cm, wk 0.0555 and 0.1334 mm, the
// legend naming that cover; and when the stop at combination 34 was said
// and no longer ended the limit-state part: the torsion and its interaction
// with the shear, the longitudinal torsion steel and the serviceability
// checks the run made follow the failed struts, then "Calcolo interrotto alla
// comb. n.ro 34 ..." with "Comb. n.ro 35 - 40: verifiche SLU non eseguite",
// the negative verdict and the strain tables; in the summary, combinations
// 35 to 40 show the actions that act on them (comb. 40: NS 251 500 kg = 2 467
// 215 N, MSxi -24 000 kg m = -235 440 N m, MSyi 4 500 kg m = 44 145 N m), no
// resistance, steel or factor ("--") and the verdict "I" named in the legend,
// where they showed rows of zeros with a factor 0.0000, and the stop is said
// again under the table; and when the shear
// components' widths were named: both of combination 34 are chords across
// a corner, "(larghezza minima ortogonale al taglio tra le barre estreme: la
// sezione non ha lati in questa direzione)", 105 bytes each with its space;
// and when a shear oblique to the sides was split along them, each component
// on its own face, with the joint check of the struts both load: combination
// 34 checks 87.80 kN along x (d = 26 cm, bw = 50 cm) and 49.44 kN along y (d
// = 46 cm, bw = 30 cm), V* = 87.80 + 49.44 x (50 x 26) / (30 x 46) = 134.38
// kN against VRcd(45) = 72.93 kN, 1.843 > 1, the struts still crushed; the
// torsion of combination 28 meets V* = 78.97 kN on a 218.50 kN face (0.5668,
// where the chord gave 66.68 on 99.92 kN, 0.8727), its shear line named;
// and when the interaction of shear and torsion printed the inclination of
// its two resistances: combination 28, "; cot(theta)=2.5000" after TRcd,
// that of the torsion block's TRcd, 65 bytes with the Greek letter's run;
// and when the strut line at 45 degrees of combination 34 wrote the alpha c
// its value takes (72 927.56 N = 0.9 d bw alpha c 0.5 fcd (cot 90 + cot 45)
// / (1 + cot2 45)) and its bracket where the formula has it: 56 bytes with
// the Greek letter's run;
// and when each combination was held to its own least tensile steel, with
// the bars on the tension side of the axis through the centroid parallel to
// its neutral axis: the block wrote "Aft=0.00 cm2 > ...=0.00 cm2" of
// combination 27 (bt = 0, no tension zone) and now writes combination 9's
// own numbers, 3 bars of 16 mm, 6.03 cm2 against 2.04 and 1.79 cm2 (bt = 30,
// d = 46 cm), and the line that says what the check holds and that
// combination 9 governs it (278 bytes more);
// and when the summary's closing row, one cell merged over twelve, held its
// verdict alone: the eleven empty paragraphs of the cells merged into it
// (39 bytes each, 429 in all) are gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundations/Globali.h"
#include "foundations/Impronta.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {

std::uint64_t impronta(const std::string& testo) {
    return continuaImpronta(kImprontaVuota, testo);
}

// The 30 x 50 beam under combinations of every kind the summary tells apart:
// compression and tension along the load ray, with and without shear and
// torsion, combinations that fail, one with no actions, and service
// combinations of the three kinds.
void caricaCombinazioni(Quarvo2Base& w) {
    DatiSoll& s = *w.sollSlu;
    constexpr int kUltime = 40;
    for (int i = 0; i < kUltime; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double t = i / double(kUltime);
        s.n[k] = 340000.0 * t - 80000.0;  // kg, compression positive
        s.mx[k] = 30000.0 * ((i * 7 % 11) / 5.0 - 1.0);  // kg*m
        s.my[k] = 9000.0 * ((i * 5 % 9) / 4.0 - 1.0);
        s.tx[k] = i % 3 == 0 ? 4000.0 + 150.0 * i : 0.0;
        s.ty[k] = i % 4 == 1 ? 9000.0 - 120.0 * i : 0.0;
        s.mt[k] = i % 5 == 2 ? 800.0 : 0.0;
    }
    const auto nulla = std::size_t{17};
    s.n[nulla] = s.mx[nulla] = s.my[nulla] = s.tx[nulla] = s.ty[nulla] = s.mt[nulla] = 0.0;
    s.numComb = kUltime;
    int j = 0;
    for (DatiSoll* e : {w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get()}) {
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            e->n[k] = 30000.0 + 10000.0 * i - 5000.0 * j;
            e->mx[k] = 6000.0 - 2500.0 * i + 1000.0 * j;
            e->my[k] = 500.0 * i;
        }
        e->numComb = 3;
        ++j;
    }
}

}  // namespace

// The job saved, opened again through the job reader and verified by the
// calculation command with every report part chosen: the report and the bar
// schedule it writes are the same bytes, run after run.
TEST(RelazioneInvariata, TheWholeReportOfManyCombinationsKeepsEveryByte) {
    struct Atteso {
        const char* file;
        std::size_t byte;
        std::uint64_t impronta;
    };
    const Atteso attesi[] = {
        // The shear checks' governing combinations, the torsion's thin-walled
        // section, min(VRsd, VRcd) with its values in the order it names them,
        // and the torsion's TRld of the perimeter bars there are (16.08 cm2);
        // each steel block's one verdict, no factor for the null combination,
        // the steel law named, the shear components' directions and widths,
        // the joint check of the struts of a split shear; the shear of
        // combination 1, beyond the axial limits and so not checked, said not
        // performed in the checks and under the summary; the interaction's
        // cot theta; the crack blocks' tensile strength, the one the
        // calculation took; alpha c in the strut line at 45 degrees; the least
        // tensile steel of the combination that governs it; the summary's
        // closing row without the empty paragraphs of the cells merged into it;
        // the stirrups' own cover under the rules' cover, 2.80 - 0.8 = 2.00 cm.
        {"Relaz.rtf", 210308, 12961424934504055359ull},
        {"Distinta.rtf", 12157, 11660946113369694825ull},
    };
    const ImpostaUnita unita(kUnitaSI, 0, 0);  // N and N*m, the program's default
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window afterwards
    const int metodo = metodoCalcolo;
    metodoCalcolo = 1;
    Quarvo2Base w;
    preparaLavoroTrave(w, t.percorso());
    caricaCombinazioni(w);
    w.segnaModificato();
    ASSERT_TRUE(w.salvaLavoro());
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.metodoSL = 1;
    l.partiRelazione.fill(1);
    // Twice on the same job: the second run starts from the first one's files.
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        for (const Atteso& a : attesi) {
            SCOPED_TRACE(a.file);
            const std::string testo = leggiTestoFile(l.cartellaLavoro + a.file);
            EXPECT_EQ(testo.size(), a.byte);
            EXPECT_EQ(impronta(testo), a.impronta);
        }
    }
    metodoCalcolo = metodo;
}
