#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <vector>

#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/NonDisponibile.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "foundations/Normativa.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// A new job of the built-in 30 x 60 rectangle, calculated for real and
// saved as `lavoro`.
void nuovoLavoro(FinestraProva& w, const std::string& lavoro) {
    w.calcoloVero = true;
    w.percorsoSalva = lavoro;
    w.avvia();
    w.premi("ToolButtonNew");
}

// The design command from its menu by the method: the job's bars replaced
// and, under the 1996 decree, the material's gammaC kept where the code's
// differs.
void progettaDalMenu(FinestraProva& w, RisponditoreTest& r, int metodo, const char* comando) {
    w.metodoSL = 1;
    metodoCalcolo = metodo;
    w.abilitaComandiMetodo();
    r.risposte = {Id::Yes};
    if (w.datiOpzioni->norma == kNormaDM96) r.risposte.push_back(Id::Yes);
    w.premi(comando);
}

// The design command as the user gives it: a new job with the built-in
// 30 x 60 rectangle and no bars, a load, saved, closed and opened again
// through the real open; "Progetta armatura S.L." lays the bars; the results
// file holds the verification of those bars, which pass; the bars go with the
// saved job; a second design asks first and, on No, changes nothing.
TEST(StradaProgetto, DesignFromTheMenuLaysBarsThatAreSavedAndVerified) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;  // no results window at the end
    const std::string lavoro = t.file("Trave.qvo");
    FinestraProva w;
    w.calcoloVero = true;
    w.percorsoSalva = lavoro;
    w.partiRelazione.fill(1);
    w.avvia();
    w.premi("ToolButtonNew");
    ASSERT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
    w.ferri->numFerri = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000.0;  // kg, compression
    s.mx[0] = 15000.0;  // kg*m
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    ASSERT_EQ(w.ferri->numFerri, 0);
    ASSERT_EQ(w.sollSlu->numComb, 1);

    w.metodoSL = 1;
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.premi("MnCalcProgTuttoSl");
    EXPECT_FALSE(r.mostrata(kChiaveNonDisponibile));
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_FALSE(r.mostrata(20128));  // no bars to replace: no question
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    const int n = w.ferri->numFerri;
    ASSERT_GE(n, 4);
    EXPECT_TRUE(w.controllaModificato());
    const std::vector<PuntoSez> posizioni(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + n);
    const std::vector<double> aree(w.ferri->aree.begin(), w.ferri->aree.begin() + n);

    // The verification after the design: every combination passes, and its
    // per-combination vectors were written.
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_EQ(ris.metodo, 1);
    EXPECT_GE(ris.fattSicurezza, 1.0);
    EXPECT_EQ(ris.esitoTensioni, 1);
    ASSERT_TRUE(ris.leggiVettori(w.cartellaLavoro));
    EXPECT_GE(ris.sicComb[0], 1.0);
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "Relaz.rtf"));

    // Saved, closed and opened again: the designed bars.
    w.premi("MnFileSave");
    EXPECT_FALSE(w.controllaModificato());
    w.chiudiLavoro();
    w.apriLavoro(&lavoro);
    ASSERT_EQ(w.ferri->numFerri, n);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(w.ferri->posizioni[k], posizioni[k]);
        EXPECT_EQ(w.ferri->aree[k], aree[k]);
    }

    // A second design would replace these bars: asked, and No runs nothing.
    r.boxes.clear();
    fs::remove(w.cartellaLavoro + "risult.ris");
    w.premi("MnCalcProgTuttoSl");
    EXPECT_TRUE(r.mostrata(20128));
    EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    EXPECT_EQ(w.ferri->numFerri, n);
    EXPECT_FALSE(w.controllaModificato());
}

// A design that would need more longitudinal steel than the code's largest
// amount ends with that reason, not with "Il calcolo non converge": the
// 30 x 60 rectangle of a new job (Ac 1800 cm2, NTC: 4 % = 72 cm2) as a column
// under 800 t, which the concrete alone (0.85 x 25 / 1.5 MPa x 1800 cm2, about
// 255 t) and 72 cm2 at fyd 391 MPa (about 287 t) cannot carry; as a beam
// under 250 t*m, whose tensile steel would be about
// 250e5 / (0.9 x 56 x 3913) = 127 cm2. Under the allowable stresses the
// column's largest steel is 6 % of Ac = 108 cm2 (the decree's ratio for
// columns, CalcTa's kArmMaxPilastro), and 800 t would ask 800000 / (1800 +
// 15 x 108) = 234 kg/cm2 of the concrete even at it, beyond any allowable
// stress: the design gives up the same way, where it laid more than the
// largest steel and wrote its results with that check failed. No results
// file, the job's bars back.
TEST(StradaProgetto, ADesignBeyondTheLargestSteelSaysSo) {
    const struct Caso {
        const char* nome;
        int elemento;
        double n, mx;  // kg, kg*m
        const char* membro;
        int metodo, norma;
        const char* comando;
        const char* massimo;
        const char* quota;
    } casi[] = {
        {"pilastro", 0, 800000.0, 0.0, "del pilastro", 1, kNormaNTC2018, "MnCalcProgTuttoSl", "(72.00 cm", "il 4%"},
        {"trave", 1, 0.0, 250000.0, "della trave", 1, kNormaNTC2018, "MnCalcProgTuttoSl", "(72.00 cm", "il 4%"},
        {"pilastro T.A.", 0, 800000.0, 0.0, "del pilastro", 0, kNormaDM96, "MnCalcProgTuttoTA", "(108.00 cm",
         "il 6%"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        MetodoSalvato m;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        const std::string lavoro = t.file("Sezione.qvo");
        FinestraProva w;
        nuovoLavoro(w, lavoro);
        w.datiOpzioni->elemCostr = c.elemento;
        w.datiOpzioni->norma = c.norma;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = c.n;
        s.mx[0] = c.mx;
        ASSERT_TRUE(w.salvaERiapri(lavoro));
        const int prima = w.ferri->numFerri;
        const std::vector<PuntoSez> posizioni(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + prima);
        progettaDalMenu(w, r, c.metodo, c.comando);
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        ASSERT_TRUE(r.mostrata(32646));
        std::string testo;
        for (const auto& b : r.boxes)
            if (b.testo.find("Progetto non riuscito") != std::string::npos) testo = b.testo;
        EXPECT_NE(testo.find(std::string("longitudinale ") + c.membro + " \xE8 arrivata a"), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.massimo), std::string::npos) << testo;
        EXPECT_NE(testo.find(std::string(c.quota) + " dell'area"), std::string::npos) << testo;
        EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
        ASSERT_EQ(w.ferri->numFerri, prima);
        for (int i = 0; i < prima; ++i) EXPECT_EQ(w.ferri->posizioni[std::size_t(i)], posizioni[std::size_t(i)]);
    }
}

// A section without shear reinforcement ("Sezione senza armature
// trasversali") cannot take a torsion: the closed stirrups it asks are the
// ones the option leaves out, and the design lays none. The design of a new
// job's 30 x 60 column under 20 t, 5 t*m and a torsion of 2 t*m lays its bars,
// writes its results with the torsion failed, and says why before asking to
// show them; the same job verified says nothing of the kind.
TEST(StradaProgetto, ADesignWithoutShearReinforcementSaysWhyItsTorsionFails) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    const std::string lavoro = t.file("Pilastro.qvo");
    FinestraProva w;
    nuovoLavoro(w, lavoro);
    w.datiOpzioni->elemCostr = 0;
    w.datiArma->nonArmaTg = 1;
    w.ferri->numFerri = 0;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000.0;
    s.mx[0] = 5000.0;
    s.mt[0] = 2000.0;
    ASSERT_TRUE(w.salvaERiapri(lavoro));
    ASSERT_EQ(w.datiArma->nonArmaTg, 1);
    w.metodoSL = 1;
    metodoCalcolo = 1;
    w.abilitaComandiMetodo();
    w.premi("MnCalcProgTuttoSl");
    ASSERT_TRUE(r.mostrata(32650));
    std::string testo;
    for (const auto& b : r.boxes)
        if (b.chiave == 32650) testo = b.testo;
    EXPECT_NE(testo.find("verifica a torsione \xE8 negativa"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Sezione senza armature trasversali"), std::string::npos) << testo;
    EXPECT_TRUE(r.mostrata(kChiaveVediRisultati));
    EXPECT_GE(w.ferri->numFerri, 4);
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_TRUE(ris.torsioneStaffeScarse());

    r.boxes.clear();
    w.premi("MnFileSave");
    w.premi("MnCalcVerTuttoSl");
    EXPECT_FALSE(r.mostrata(32650));
    ASSERT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
    EXPECT_TRUE(ris.torsioneStaffeScarse());
}

// The inverted tee a new job takes when its shape is chosen (web 40, height
// 60, foot 25, haunches 10, flanges 10 each side: sub-type 7), designed by
// either method. The foot's closed stirrup has its top ends a cover inside
// the web's faces, so its slanted legs run from the flanges' outer corners
// at a flatter slope than the haunches: across the 16 mm bars the design
// laid at the flanges' upper corners (-26.4; -6.5), (26.4; -6.5), 0.99 cm
// from the leg's axis against 0.8 + 0.4 = 1.2, and the 10 mm holders at the
// web's faces (-16.7; 1.6), (16.7; 1.6), 0.59 cm against 0.9. The
// construction drawing said "una staffa passa attraverso queste barre: n. 2,
// 5, 7, 8" after a design that wrote its results. The design now says which
// designed bars a stirrup would run through, writes no results and leaves
// the job's own bars, as saved and opened again.
TEST(StradaProgetto, ADesignLaysNoBarWhereItsStirrupsPass) {
    const struct Caso {
        const char* nome;
        int metodo, norma;
        const char* comando;
    } casi[] = {
        {"tensioni ammissibili D.M. 1996", 0, kNormaDM96, "MnCalcProgTuttoTA"},
        {"stati limite NTC 2018", 1, kNormaNTC2018, "MnCalcProgTuttoSl"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        MetodoSalvato m;
        RisponditoreTest r;
        r.rispostaPredefinita = Id::No;
        const std::string lavoro = t.file("TRovescia.qvo");
        FinestraProva w;
        w.calcoloVero = true;
        w.partiRelazione.fill(1);
        ASSERT_TRUE(w.nuovoLavoroSalvato(lavoro));
        ASSERT_EQ(impostaTipoForma(*w.formaSez, TipoForma::TRovescia), 1);
        w.datiOpzioni->norma = c.norma;
        ASSERT_TRUE(w.salvaERiapri(lavoro));
        ASSERT_EQ(w.formaSez->sottoTipo, 7);
        const int prima = w.ferri->numFerri;
        const std::vector<PuntoSez> posizioni(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + prima);
        progettaDalMenu(w, r, c.metodo, c.comando);
        std::string testo;
        for (const auto& b : r.boxes)
            if (b.chiave == 32657) testo = b.testo;
        ASSERT_FALSE(testo.empty());
        for (const char* barra : {"(x = -26.4, y = -6.5)", "(x = 26.4, y = -6.5)", "(x = -16.7, y = 1.6)",
                                  "(x = 16.7, y = 1.6)"})
            EXPECT_NE(testo.find(barra), std::string::npos) << testo;
        EXPECT_FALSE(r.mostrata(32627));  // no drawing of bars run through
        EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
        EXPECT_FALSE(r.mostrata(kChiaveVediRisultati));
        EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
        // The job's own bars, in the window and as saved.
        w.chiudiLavoro();
        w.apriLavoro(&lavoro);
        ASSERT_EQ(w.ferri->numFerri, prima);
        for (int i = 0; i < prima; ++i) EXPECT_EQ(w.ferri->posizioni[std::size_t(i)], posizioni[std::size_t(i)]);
    }
}

}  // namespace
