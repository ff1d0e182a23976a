#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Globali.h"
#include "foundations/gui/Testo.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/frame/gui/FinestraRisultatiLetta.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The results window lists as satisfied only the checks the run carried
// out, as the report writes them. Found by the consistency sweep
// (tests/rassegna): a beam's window said "Eccentricià M/N" satisfied while
// the minimum eccentricity is checked in columns only (the report has no
// such block); a beam of the 1996 decree under axial force said "Armatura
// longit." while its least steel was not checked; "SLU Taglio+Tors" stood
// green with no combination holding both shear and torsion, or with torsion
// struts that fail alone (the report stops before the interaction); "Duttilità"
// where the report said "Verifica non necessaria" or the section was wholly
// compressed. A beam's bars failing their shearing ("Tranciamento") were
// listed nowhere, under a "VERIFICHE NEGATIVE:" heading left empty; a
// seismic beam short of both edge rules listed its two bars per edge only,
// not its steel ratios, which the verification of given bars did not even
// check (it compared the sides' steel of a designed layout, none there). On the road: the job saved and opened through the real open,
// the calculation from the menu, the results window from its command.

namespace {

const QColor kVerde(0, 128, 0);
const QColor kRosso(255, 0, 0);

struct Letto {
    std::vector<std::pair<std::string, QColor>> finestra;
    std::string relazione;
    RisulSez2 ris;  // risult.ris as the run wrote it
    bool colore(const char* etichetta, QColor c) const {
        return std::any_of(finestra.begin(), finestra.end(),
                           [&](const auto& r) { return r.first == etichetta && r.second == c; });
    }
};

struct Caso {
    const char* nome;
    int norma;
    int elemento;  // 1 beam, 0 column
    std::vector<std::array<double, 6>> carichi;  // N (t, compression positive), Mx, My (t*m), Tx, Ty (t), Mt (t*m)
    const char* etichetta;
    bool verde;        // the window lists it satisfied
    const char* blocco;  // the report's block of that check, when written
    bool rosso = false;  // the window lists it failed, the report's block is negative
    double diametro = 16;  // of the eight bars, mm
    bool sismica = false;
    double diametroSopra = 0;  // of the three top bars, when not 0 (mm)
    const char* altraRossa = nullptr;  // another label the window lists failed
    const char* rigaNegativa = nullptr;  // and the line of the report that says it
    double passoStaffe = 0;  // the stirrups' pitch given, when not 0 (cm; 8 mm bars)
    int esitoTorsione = 0;   // the torsion's outcome in risult.ris, when not 0
    const char* seguito = nullptr;  // what the report writes right after the block's heading
    int metodo = 1;                 // 1 limit states, 0 allowable stresses
};

// Yes to every question (the code's own gammaC kept) but the offer to show
// the results after the run: the test opens them by their command.
struct Risposte : RisponditoreTest {
    int box(const RichiestaBox& b) override {
        const int risposta = RisponditoreTest::box(b);
        return b.chiave == kChiaveVediRisultati ? Id::No : risposta;
    }
};

Letto calcola(const Caso& c) {
    TestCartella t;
    MetodoSalvato m;
    Risposte r;
    r.rispostaPredefinita = Id::Yes;
    std::string percorso;
    {
        Quarvo2Base scritto;
        preparaLavoroTrave(scritto, t.percorso());
        scritto.datiOpzioni->norma = c.norma;
        scritto.datiOpzioni->elemCostr = c.elemento;
        scritto.datiOpzioni->verifEcc = 1;
        scritto.datiOpzioni->verifEccSoloPil = 1;
        for (int i = 0; i < scritto.ferri->numFerri; ++i)
            scritto.ferri->aree[std::size_t(i)] = areaDaDiametro(c.diametro);
        // The bars of preparaLavoroTrave: three at the bottom, three at the top, two at mid-height.
        for (std::size_t i = 3; i < 6 && c.diametroSopra > 0; ++i)
            scritto.ferri->aree[i] = areaDaDiametro(c.diametroSopra);
        scritto.datiOpzioni->tipoAnalisi = c.sismica ? 1 : 0;
        if (c.passoStaffe > 0) scritto.datiArma->passoStaffe = c.passoStaffe;
        for (const auto& k : c.carichi)
            aggiungiCombinazione(*scritto.sollSlu, 1000 * k[0], 1000 * k[1], 1000 * k[2], 1000 * k[3],
                                 1000 * k[4], 1000 * k[5]);
        scritto.segnaModificato();
        EXPECT_TRUE(scritto.salvaLavoro());
        percorso = scritto.fileLavoro;
    }
    FinestraProva w;
    w.calcoloVero = true;
    w.tipoEditor = 0;
    w.percorsoEditor.clear();
    w.avvia();
    w.apriLavoro(&percorso);
    EXPECT_EQ(w.fileLavoro, percorso);
    metodoCalcolo = c.metodo;
    w.metodoSL = c.metodo;
    w.partiRelazione.fill(1);
    w.abilitaComandiMetodo();
    w.premi(c.metodo == 1 ? "MnCalcVerTuttoSl" : "MnCalcVerTuttoTa");
    Letto l;
    l.relazione = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
    EXPECT_EQ(l.ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    w.premi("MnRisulVediRis");
    for (const auto& [testo, colore] : letta.righe) l.finestra.emplace_back(cp(testo), colore);
    return l;
}

}  // namespace

TEST(StradaVerificheNonFatte, TheWindowListsSatisfiedOnlyTheChecksTheRunMade) {
    const Caso casi[] = {
        {"trave: eccentricita' minima dei soli pilastri", kNormaNTC2018, 1, {{20, 8, 0, 0, 0, 0}},
         "Eccentrici\xE0 M/N", false, "Verifiche eccentricit"},
        {"pilastro compresso: eccentricita' verificata", kNormaNTC2018, 0, {{20, 8, 8, 0, 0, 0}},
         "Eccentrici\xE0 M/N", true, "Verifiche eccentricit"},
        // Its heading stood alone, nothing under it: now it says why nothing follows.
        {"pilastro solo teso: nessuna eccentricita' da verificare", kNormaNTC2018, 0, {{-5, 2, 0, 0, 0, 0}},
         "Eccentrici\xE0 M/N", false, "Verifiche eccentricit", false, 16, false, 0, nullptr, nullptr, 0, 0,
         "Nessuna combinazione compressa: l'eccentricit\xE0 M/N non si applica, verifica non eseguita"},
        // A compressed combination the run stopped at an axial limit was never checked for its
        // eccentricity: the section's own limit (30 x 50: fcd Ac + As fyd = 2125 + 629 = 2754 kN < 400 t)
        // beside a combination checked, which listed the check satisfied; the seismic rules' limit
        // (0.65 fcd Ac = 1381 kN < 150 t < 2754 kN), which the report said "Nessuna combinazione compressa".
        {"pilastro oltre il limite della sezione: eccentricita' non verificata in quella combinazione",
         kNormaNTC2018, 0, {{400, 6, 3, 0, 0, 0}, {100, 10, 5, 0, 0, 0}}, "Eccentrici\xE0 M/N", false,
         "Verifiche eccentricit", false, 16, false, 0, nullptr, "comb. 1: sforzo normale oltre il limite assiale", 0,
         0, "comb. 2  eccxi=MyiS/NS: 5.00 cm"},
        {"pilastro sismico oltre il limite assiale: eccentricita' non verificata", kNormaNTC2018, 0,
         {{150, 6, 3, 0, 0, 0}}, "Eccentrici\xE0 M/N", false, "Verifiche eccentricit", false, 16, true, 0, nullptr,
         nullptr, 0, 0, "comb. 1: sforzo normale oltre il limite assiale, il calcolo si \xE8 fermato"},
        {"trave D.M. 1996 pressoinflessa: minimo non verificato", kNormaDM96, 1, {{20, 8, 0, 0, 0, 0}},
         "Armatura longit.", false, "VERIFICA QUANTITA' ARMATURA"},
        {"trave D.M. 1996 inflessa: minimo verificato", kNormaDM96, 1, {{0, 8, 0, 0, 0, 0}}, "Armatura longit.",
         true, "VERIFICA QUANTITA' ARMATURA"},
        {"taglio e torsione in combinazioni diverse", kNormaNTC2018, 1,
         {{0, 5, 0, 0, 5, 0}, {0, 5, 0, 0, 0, 1.5}}, "SLU Taglio+Tors", false, "VERIFICA TAGLIO + TORSIONE"},
        {"taglio e torsione nella stessa combinazione", kNormaNTC2018, 1, {{0, 5, 0, 0, 5, 1.5}},
         "SLU Taglio+Tors", true, "VERIFICA TAGLIO + TORSIONE"},
        {"bielle della torsione non adatte in un'altra combinazione", kNormaNTC2018, 1,
         {{0, 5, 0, 0, 5, 1.5}, {0, 5, 0, 0, 0, 10}}, "SLU Taglio+Tors", false, "VERIFICA TAGLIO + TORSIONE"},
        {"duttilita' non necessaria (D.M. 1996, sezione non prevalentemente inflessa)", kNormaDM96, 0,
         {{20, 8, 0, 0, 0, 0}}, "Duttilit\xE0", false, "VERIFICA DUTTILITA'"},
        {"duttilita' di sezione inflessa (D.M. 1996)", kNormaDM96, 1, {{0, 8, 0, 0, 0, 0}}, "Duttilit\xE0", true,
         "VERIFICA DUTTILITA'"},
        // 30 t over the eight bars of 10 mm: 294.2 kN / 6.28 cm2 = 468 N/mm2 > fyd = 391.3 N/mm2.
        {"tranciamento delle barre di una trave", kNormaNTC2018, 1, {{0, 3, 0, 0, 30, 0}}, "Tranciamento", false,
         "VERIFICA TRANCIAMENTO BARRE", true, 10},
        // A seismic beam, bottom in tension, three bars of 6 mm at the top: no two bars of 14 mm along the
        // top edge, and, by the bars of each edge (NTC 2018 7.4.6.2.1, outside the critical zone), the
        // bottom's rho = 6.03 / 1500 = 0.004021 with rho,comp = 0.85 / 1500 = 0.000565 < 0.25 rho =
        // 0.001005, which the report said satisfied.
        {"trave sismica: barre nei bordi e rapporti d'armatura", kNormaNTC2018, 1, {{0, -8, 0, 0, 0, 0}},
         "Armat. long. minima", false, "VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI", true, 16, true, 6,
         "Almeno 2 Fi >= 14 nei bordi", "rcomp=0.000565 < 0.25\x95r=0.001005"},
        // A seismic beam wholly in tension (N = -40 t, Mx = 3 t m: e = 7.5 cm, every bar stretched): its
        // edges' ratios are read from the bars of each edge, not from the strains of a combination, so
        // each edge in tension in turn holds: rho = 3 x 2.011 / 1500 = 0.004021 > 1.4/450 = 0.003111,
        // rho < rho,comp + 3.5/450 = 0.011799, rho,comp = 0.004021 > 0.25 rho. The strains' reading had
        // no compressed steel (rho,comp = 0) and failed it.
        {"trave sismica tutta tesa: le barre dei bordi", kNormaNTC2018, 1, {{-40, 3, 0, 0, 0, 0}},
         "Armatura longit.", true, "VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI", false, 16, true, 0, nullptr,
         nullptr},
        // Allowable stresses: the torsion of combination 2 beyond tau_c1 stops the report at the torsion;
        // the interaction of combination 1 (a small torsion with its shear) was listed satisfied in the
        // window, which the report never reached.
        {"tensioni ammissibili: torsione oltre tau_c1, interazione non scritta", kNormaDM96, 1,
         {{0, 3, 0, 0, 5, 0.3}, {0, 3, 0, 0, 0, 5}}, "Taglio+Torsione", false, "VERIFICHE TAGLIO + TORSIONE", false,
         16, false, 0, "Tau_Tor > Tau_C1", nullptr, 0, 0, nullptr, 0},
        // Given stirrups of 8 mm at 50 cm short of the torsion while the struts hold: the report's block said
        // "TEd > TRsd ... NEGATIVA", the run, risult.ris and the window the torsion satisfied (the shortfall
        // showed only under "Passo staffe"). NTC 2018 (4.1.27): t = A/u = 1500/160 = 9.375 cm, Omega =
        // (30 - 9.375)(50 - 9.375) = 837.89 cm2, cot 2.5; TRcd = Omega t fcd 2.5/7.25 = 837.89 x 9.375 x
        // 14.11 x 0.3448 = 38.2 kN m > TEd = 19.6 kN m; one leg As/s = 100 x 0.503/50 = 1.005 cm2/m, TRsd =
        // 2 x 837.89 x 1.005 x 391.3 x 2.5 / 1e4 = 16.5 kN m < 19.6.
        {"staffe scarse per la torsione (NTC 2018)", kNormaNTC2018, 1, {{0, 5, 0, 0, 0, 2}}, "Torsione", false,
         "VERIFICA TORSIONE", true, 16, false, 0, "Passo staffe", "Verifica: TEd > TRsd", 50,
         RisulSez2::kTorsioneStaffeScarse},
        // D.M. 1996 4.2.2.4, the decree's section: the bars' axes 4 cm inside the faces, de = 30 - 8 = 22 cm,
        // Be = 22 x 42 = 924 cm2, hs = de/6 = 3.67 cm; TRc = 0.5 fcd Be hs = 0.5 x 15.56 x 924 x 3.67 = 26.4
        // kN m > TSdu = 19.6 kN m; TRsd = 2 Be (As/s) fyd = 2 x 924 x 1.005 x 391.3 / 1e4 = 7.27 kN m < 19.6.
        // The block's one verdict names the stirrups (it said "TSdu < TRc     VERIFICA POSITIVA").
        {"staffe scarse per la torsione (D.M. 1996)", kNormaDM96, 1, {{0, 5, 0, 0, 0, 2}}, "Torsione", false,
         "VERIFICA TORSIONE", true, 16, false, 0, "Passo staffe", "Verifica bielle cls: TSdu < TRc; staffe: TRsd=",
         50, RisulSez2::kTorsioneStaffeScarse},
        // The same stirrups at 10 cm take it: As/s = 5.03 cm2/m, TRsd = 82.5 kN m (NTC 2018).
        {"staffe sufficienti per la torsione (NTC 2018)", kNormaNTC2018, 1, {{0, 5, 0, 0, 0, 2}}, "Torsione", true,
         "VERIFICA TORSIONE", false, 16, false, 0, nullptr, nullptr, 10, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Letto l = calcola(c);
        EXPECT_FALSE(l.finestra.empty());
        EXPECT_FALSE(l.relazione.empty());
        std::string righe;
        for (const auto& [testo, colore] : l.finestra) righe += testo + (colore == kVerde ? " (verde)\n" : "\n");
        EXPECT_EQ(l.colore(c.etichetta, kVerde), c.verde) << righe;
        EXPECT_EQ(l.colore(c.etichetta, kRosso), c.rosso) << righe;
        if (c.altraRossa) {
            EXPECT_TRUE(l.colore(c.altraRossa, kRosso)) << righe;
        }
        if (c.rigaNegativa) {
            EXPECT_NE(l.relazione.find(c.rigaNegativa), std::string::npos) << l.relazione;
        }
        if (c.esitoTorsione != 0) {
            EXPECT_EQ(l.ris.esitoTorsione, c.esitoTorsione);
            // The closing banner follows the one outcome.
            EXPECT_EQ(l.relazione.find("ALCUNE VERIFICHE SONO NEGATIVE") != std::string::npos, c.rosso)
                << l.relazione;
        }
        // The window and the report say the same: a check listed in one is written in the other, or the
        // report says why it was not made.
        if (c.blocco && c.seguito) {
            const auto titolo = l.relazione.find(c.blocco);
            ASSERT_NE(titolo, std::string::npos) << l.relazione;
            const auto riga = l.relazione.find(c.seguito, titolo);
            ASSERT_NE(riga, std::string::npos) << l.relazione;
            // Right below the heading (its "Altezze sezione" closing the heading line).
            EXPECT_EQ(l.relazione.substr(titolo, riga - titolo).find(" comb. "), std::string::npos) << l.relazione;
        } else if (c.blocco) {
            EXPECT_EQ(l.relazione.find(c.blocco) != std::string::npos, c.verde || c.rosso) << l.relazione;
        }
    }
}
