#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "drawings/EsecSez.h"
#include "engine/RisulSez2.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/ControlliCalcolo.h"
#include "frame/Quarvo2Base.h"
#include "model/ControlloContorno.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/RisultatiProva.h"
#include "tests/frame/LavoroRicevuto.h"
#include "tests/support/TestEnv.h"

// The geometry of a job on the user's road: outlines and bars that no
// section has are refused where the job is opened, before a calculation or
// a design, and before the construction drawing and the bar schedule of the
// Results menu draw a job whose results are tied to its data.

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveDatiNonValidi = 10400;
constexpr int kChiaveContornoFile = 30784;
constexpr int kChiaveContornoCalcolo = 30785;
constexpr int kChiaveBarreFuoriCalcolo = 30786;
constexpr int kChiaveContornoDisegno = 30794;
constexpr int kChiaveBarreFuoriDisegno = 30795;
constexpr int kChiaveBarreFuoriDistinta = 31995;
constexpr int kChiaveFuoriCampo = 29503;

struct GeometriaLavoro : LavoroRicevuto {};


void generica(FormaSez& f, std::initializer_list<PuntoSez> punti) {
    f.tipoForma = TipoForma::Generica;
    int i = 0;
    for (const PuntoSez& p : punti) f.vertici[std::size_t(i++)] = p;
    f.numVertici = i;
    f.numLati = f.contaLati();
}



// Jobs whose outline no section has, opened through the real open: each is
// refused with a message that names the vertices and what is wrong, and the
// job in use stays. The user then calculates: the job in use is calculated
// and its construction drawing and bar schedule are made, with every length
// a number. Before, they opened, and the calculation's stirrup drawing
// converted NaN to whole numbers (a corner that turns straight back has no
// inside angle to inset; schedule texts "-9223372036854775808").
TEST_F(GeometriaLavoro, AJobWhoseOutlineHasNoAreaOrNoShapeIsRefusedAtOpenNamingTheVertices) {
    struct Caso {
        const char* nome;
        std::function<void(Quarvo2Base&)> cambia;
        const char* testo;
    };
    const Caso casi[] = {
        {"the left side folds back: -15,25 -> -15,10 -> -15,25",
         [](Quarvo2Base& q) {
             generica(*q.formaSez, {{-15, -25}, {-15, 25}, {-15, 10}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}});
         },
         "al vertice 2 il contorno torna indietro lungo il lato da cui arriva (vertici 1, 2, 3"},
        {"two vertices at one point",
         [](Quarvo2Base& q) {
             generica(*q.formaSez, {{-15, -25}, {-15, 25}, {15, 25}, {15, 25}, {15, -25}, {-15, -25}});
         },
         "i vertici 3 e 4 coincidono"},
        {"a rectangle-type outline of three corners",
         [](Quarvo2Base& q) {
             q.formaSez->numVertici = 4;
             q.formaSez->numLati = 3;
             q.formaSez->vertici[3] = q.formaSez->vertici[0];
         },
         "ha 4 vertici e 3 lati, mentre la forma ne genera 5 e 4"},
        {"a vertex beyond the float range", [](Quarvo2Base& q) { q.formaSez->vertici[2].x = 1e39; },
         "la coordinata x del vertice 3"},
    };
    const std::string inUso = w.fileLavoro;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r.boxes.clear();
        const std::string job = salvaCome(c.cambia);
        w.apriLavoro(&job);
        EXPECT_EQ(w.fileLavoro, inUso);
        EXPECT_FALSE(r.mostrata(kChiaveDatiNonValidi));  // the outline said why, in one box
        const std::string testo = testoDi(r, kChiaveContornoFile);
        EXPECT_NE(testo.find(c.testo), std::string::npos) << testo;
        EXPECT_EQ(w.formaSez->tipoForma, TipoForma::Rettangolare);
        EXPECT_EQ(w.formaSez->numVertici, 5);

        fs::remove(w.cartellaLavoro + "risult.ris");
        fs::remove(w.cartellaLavoro + "Distinta.rtf");
        EXPECT_EQ(eseguiCalcolo(w), 1);
        EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
        const std::string distinta = leggiTestoFile(w.cartellaLavoro + "Distinta.rtf");
        EXPECT_NE(distinta.find("Staffe"), std::string::npos) << distinta;
        // What a length that is not a number prints as, or becomes as a whole number.
        static const std::regex rotto(R"((^|[^a-z])-?(nan|inf)([^a-z]|$)|2147483648|9223372036854775808)",
                                      std::regex::icase);
        EXPECT_FALSE(std::regex_search(distinta, rotto)) << distinta;
        EXPECT_TRUE(r.erroriInterni.empty());
    }
}

// The same outlines in the job in use (as a command that bypasses the editor
// could leave them) stop the calculation and the domain viewer.
TEST_F(GeometriaLavoro, ASpikeInTheJobInUseStopsTheCalculation) {
    generica(*w.formaSez, {{-15, -25}, {-15, 25}, {-15, 10}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}});
    EXPECT_EQ(eseguiCalcolo(w), 0);
    EXPECT_NE(testoDi(r, kChiaveContornoCalcolo).find("al vertice 2"), std::string::npos);
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    r.boxes.clear();
    EXPECT_FALSE(w.controllaPrimaDelDominio());
    EXPECT_TRUE(r.mostrata(kChiaveContornoCalcolo));
}

// A 40 x 40 column, designed; then narrowed to 20 cm wide, which leaves the
// side bars in the air. The verification (with or without the stirrup
// design) and the domain viewer stop with the bars by number and position,
// and nothing is calculated; before, the bars in the air were counted, drawn
// and scheduled. A design, which replaces them (with or without the stirrup
// design), lays bars of its own in the 20 cm section, which the
// verification then takes.
TEST_F(GeometriaLavoro, BarsLeftOutsideANarrowedColumnStopTheVerificationNotADesign) {
    FormaSez& f = *w.formaSez;
    f.base = 40;
    f.altezza = 40.000001;  // as the editor stores a square
    ASSERT_EQ(aggiornaForma(f), 1);
    w.ferri->numFerri = 0;
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 20000.0;
    w.sollSlu->mx[0] = 15000.0;
    w.progettoBarre = 1;
    w.progettoStaffe = 1;
    r.risposte = {Id::Yes};  // the bars may be replaced
    ASSERT_EQ(eseguiCalcolo(w), 1);
    ASSERT_FALSE(r.mostrata(kChiaveBarreFuoriCalcolo));
    const int n = w.ferri->numFerri;
    ASSERT_GE(n, 4);

    f.base = 20;
    ASSERT_EQ(aggiornaForma(f), 1);
    fs::remove(w.cartellaLavoro + "risult.ris");
    const std::vector<PuntoSez> posti(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + n);
    for (int staffe : {0, 1}) {
        SCOPED_TRACE(staffe ? "verification with the stirrup design" : "verification");
        r.boxes.clear();
        w.progettoBarre = 0;
        w.progettoStaffe = staffe;
        EXPECT_EQ(eseguiCalcolo(w), 0);
        const std::string testo = testoDi(r, kChiaveBarreFuoriCalcolo);
        EXPECT_NE(testo.find("Calcolo non eseguito"), std::string::npos) << testo;
        // The bars the design laid along the 40 cm faces at x = +-(20 - cover
        // - radius) now lie beyond the faces at x = +-10: each is named with
        // its number and place, and no bar of the middle is.
        int fuori = 0;
        for (int k = 0; k < n; ++k) {
            const PuntoSez& p = w.ferri->posizioni[std::size_t(k)];
            char nome[64];
            std::snprintf(nome, sizeof nome, "n. %d (x = %.1f, y = %.1f)", k + 1, p.x, p.y);
            const bool nominata = testo.find(nome) != std::string::npos;
            if (std::fabs(p.x) > 12.0 && fuori < 12) { EXPECT_TRUE(nominata) << nome << " in " << testo; }
            if (std::fabs(p.x) < 8.0) { EXPECT_FALSE(nominata) << nome << " in " << testo; }
            if (std::fabs(p.x) > 12.0) ++fuori;
        }
        EXPECT_GE(fuori, 4);
        EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
        EXPECT_EQ(w.ferri->numFerri, n) << "the bars stay as they are";
    }
    r.boxes.clear();
    EXPECT_FALSE(w.controllaPrimaDelDominio());
    EXPECT_TRUE(r.mostrata(kChiaveBarreFuoriCalcolo));

    // The design replaces the bars in the air by bars in the 20 cm section,
    // which the verification then takes.
    for (int staffe : {0, 1}) {
        SCOPED_TRACE(staffe ? "design with the stirrup design" : "design");
        w.ferri->numFerri = n;
        std::copy(posti.begin(), posti.end(), w.ferri->posizioni.begin());
        r.boxes.clear();
        w.progettoBarre = 1;
        w.progettoStaffe = staffe;
        ASSERT_EQ(eseguiCalcolo(w), 1);
        EXPECT_FALSE(r.mostrata(kChiaveBarreFuoriCalcolo));
        EXPECT_GE(w.ferri->numFerri, 4);
        EXPECT_TRUE(barreFuoriDalCalcestruzzo(f, *w.ferri).empty());
        EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
    }
    fs::remove(w.cartellaLavoro + "risult.ris");
    r.boxes.clear();
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveBarreFuoriCalcolo));
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
}

// A received job whose results are tied to its data (the stamps match) but
// whose bars lie outside the concrete: it opens, and the Results menu's
// construction drawing and bar schedule refuse it with the bars named, as
// the calculation would; no schedule is written and no drawing made.
TEST_F(GeometriaLavoro, TheResultsMenuDrawsNothingOfAJobTheCalculationWouldRefuse) {
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    ASSERT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
    // The sender moved a bar 40 cm out and tied the results again.
    w.ferri->posizioni[1] = {40.0, -21.0};
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_TRUE(registraRisultatiProva(w));
    FinestraSenzaSchermo l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    ASSERT_EQ(l.ferri->posizioni[1].x, 40.0);
    fs::remove(l.cartellaLavoro + "Distinta.rtf");
    r.boxes.clear();

    EXPECT_EQ(l.esecSez->esegui(), 0);
    const std::string testo = testoDi(r, kChiaveBarreFuoriDisegno);
    EXPECT_NE(testo.find("Disegno non eseguito"), std::string::npos) << testo;
    EXPECT_NE(testo.find("n. 2 (x = 40.0, y = -21.0)"), std::string::npos) << testo;
    // The bar schedule says the schedule was not made, not the drawing
    // (before: "Disegno non eseguito"), once.
    r.boxes.clear();
    EXPECT_EQ(l.outSez->outDistinta(), 0);
    EXPECT_EQ(r.boxes.size(), 1u);
    const std::string distinta = testoDi(r, kChiaveBarreFuoriDistinta);
    EXPECT_NE(distinta.find("Distinta non eseguita: queste barre"), std::string::npos) << distinta;
    EXPECT_NE(distinta.find("n. 2 (x = 40.0, y = -21.0)"), std::string::npos) << distinta;
    EXPECT_FALSE(fs::exists(l.cartellaLavoro + "Distinta.rtf"));

    // Put back inside, the same job draws.
    l.ferri->posizioni[1] = {0.0, -21.0};
    ASSERT_TRUE(registraRisultatiProva(l));
    r.boxes.clear();
    EXPECT_EQ(l.esecSez->esegui(), 1);
    EXPECT_FALSE(r.mostrata(kChiaveBarreFuoriDisegno));
    EXPECT_EQ(l.outSez->outDistinta(), 1);
    EXPECT_TRUE(fs::exists(l.cartellaLavoro + "Distinta.rtf"));
}

// The same received job: the report and the results view read the same
// stored results, and refuse them with the bars named before anything is
// shown or written, as the drawing and the schedule do.
TEST_F(GeometriaLavoro, TheReportAndTheResultsViewShowNothingOfAJobTheCalculationWouldRefuse) {
    constexpr int kChiaveBarreFuoriRisultati = 31857;
    w.progettoBarre = 0;
    w.progettoStaffe = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    w.ferri->posizioni[1] = {40.0, -21.0};
    ASSERT_TRUE(w.salvaLavoro());
    ASSERT_TRUE(registraRisultatiProva(w));
    FinestraSenzaSchermo l;
    ASSERT_EQ(riapriLavoro(w, l), 1);
    l.impostaAmbiente();
    const std::string relazione = l.cartellaLavoro + "Relaz.rtf";
    fs::remove(relazione);
    bool finestraMostrata = false;
    l.outSez->mostraFinestraRisultati = [&] { finestraMostrata = true; };
    r.boxes.clear();

    EXPECT_EQ(l.outSez->outRelazione(0), 0);
    EXPECT_FALSE(fs::exists(relazione));
    const std::string testo = testoDi(r, kChiaveBarreFuoriRisultati);
    EXPECT_NE(testo.find("n. 2 (x = 40.0, y = -21.0)"), std::string::npos) << testo;
    ASSERT_EQ(r.boxes.size(), 1u);  // the refusal alone, no "results missing" after it
    r.boxes.clear();
    EXPECT_EQ(l.outSez->vediRisultati(), 0);
    EXPECT_FALSE(finestraMostrata);
    EXPECT_TRUE(r.mostrata(kChiaveBarreFuoriRisultati));

    // Put back inside, the same job is reported and shown.
    l.ferri->posizioni[1] = {0.0, -21.0};
    ASSERT_TRUE(registraRisultatiProva(l));
    r.boxes.clear();
    EXPECT_EQ(l.outSez->outRelazione(0), 1);
    EXPECT_TRUE(fs::exists(relazione));
    EXPECT_EQ(l.outSez->vediRisultati(), 1);
    EXPECT_TRUE(finestraMostrata);
    EXPECT_FALSE(r.mostrata(kChiaveBarreFuoriRisultati));
}

// An outline the calculation would refuse, in the job in use with results
// tied to it, is refused by the drawing with the vertices named.
TEST_F(GeometriaLavoro, TheDrawingRefusesARectangleOfThreeCornersTiedToItsResults) {
    w.progettoBarre = 0;
    ASSERT_EQ(eseguiCalcolo(w), 1);
    w.impostaAmbiente();
    FormaSez& f = *w.formaSez;
    f.numVertici = 4;
    f.numLati = 3;
    f.vertici[3] = f.vertici[0];
    ASSERT_TRUE(registraRisultatiProva(w));
    r.boxes.clear();
    EXPECT_EQ(w.esecSez->esegui(), 0);
    EXPECT_NE(testoDi(r, kChiaveContornoDisegno).find("mentre la forma ne genera 5 e 4"), std::string::npos);
    EXPECT_TRUE(r.erroriInterni.empty());
}

// Stirrup and tie counts and tie distances beyond what the rules' window
// accepts take their defaults when the job is read, with the message that
// names them: the drawing would lay that many pieces.
TEST_F(GeometriaLavoro, TransverseCountsBeyondTheRulesTakeTheirDefaultsAtOpen) {
    const std::string job = salvaCome([](Quarvo2Base& q) {
        q.datiArma->nSpillBase = 2000000000;
        q.datiArma->nStaffeAlt = -3;
        q.datiArma->distSpillAlt = 1e300;
        q.datiArma->nStaffeBase = 4;
        // More stirrups along a side than the bar design has positions for
        // (it said "piu' di 30 posizioni" as an internal error), more ties than
        // the calculation keeps (it cut them with internal errors, and the
        // schedule counted them all); 25 ties are taken.
        q.datiArma->nStaffeLargAli = 60;
        q.datiArma->nSpillAlt = 40;
        q.datiArma->nSpillSpesAli = 25;
    });
    w.apriLavoro(&job);
    ASSERT_EQ(w.fileLavoro, job);
    const std::string testo = testoDi(r, kChiaveFuoriCampo);
    EXPECT_NE(testo.find("Numero staffe lungo l'altezza dell'anima (0 - 14), Numero staffe lungo la lunghezza "
                         "dell'ala (0 - 14), Numero legature minimo lungo la base dell'anima (0 - 25), Numero "
                         "legature minimo lungo l'altezza dell'anima (0 - 25), Distanza max legature lungo "
                         "l'altezza dell'anima"),
              std::string::npos)
        << testo;
    const ValoriArma predefiniti;
    EXPECT_EQ(w.datiArma->nSpillBase, predefiniti.nSpillBase);
    EXPECT_EQ(w.datiArma->nStaffeAlt, predefiniti.nStaffeAlt);
    EXPECT_EQ(w.datiArma->nStaffeLargAli, predefiniti.nStaffeLargAli);
    EXPECT_EQ(w.datiArma->distSpillAlt, predefiniti.distSpillAlt);
    EXPECT_EQ(w.datiArma->nStaffeBase, 4);
    EXPECT_EQ(w.datiArma->nSpillAlt, predefiniti.nSpillAlt);
    EXPECT_EQ(w.datiArma->nSpillSpesAli, 25);
}

// Ties that no dimension can hold, by the distance rule (a 30 cm base at
// 0.25 cm: trunc((30 - 2 x 2.8) / 0.25) = 97) or by a count a job in use
// carries past the reader, stop the calculation and the domain viewer with
// the rule, the count and the bound; before, the calculation cut them to 50
// with internal-error boxes and the schedule counted them all. At the bound
// the calculation runs and the schedule counts what it placed.
TEST_F(GeometriaLavoro, TiesNoDimensionHoldsStopTheCalculationNamingTheRuleAndTheBound) {
    constexpr int kChiaveLegatureCalcolo = 31971;
    struct Caso {
        const char* nome;
        std::function<void(DatiArma&)> cambia;
        const char* testo;
    };
    const Caso casi[] = {
        {"one tie every 0.25 cm along the base",
         [](DatiArma& a) {
             a.metSpi = 1;
             a.distSpillBase = 0.25;
         },
         "Distanza max legature lungo la base dell'anima\xBB dei dati delle armature (0.25 cm) chiede 97 "
         "legature lungo la base dell'anima"},
        {"40 ties along the height",
         [](DatiArma& a) {
             a.metSpi = 0;
             a.nSpillAlt = 40;
         },
         "Numero legature minimo lungo l'altezza dell'anima\xBB dei dati delle armature (40) chiede 40 legature "
         "lungo l'altezza dell'anima"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const ValoriArma prima = *w.datiArma;
        c.cambia(*w.datiArma);
        w.datiArma->copriferro = 2.8;
        r.boxes.clear();
        fs::remove(w.cartellaLavoro + "risult.ris");
        EXPECT_EQ(eseguiCalcolo(w), 0);
        const std::string testo = testoDi(r, kChiaveLegatureCalcolo);
        EXPECT_NE(testo.find(std::string("Calcolo non eseguito: il campo \xAB") + c.testo), std::string::npos)
            << testo;
        EXPECT_NE(testo.find("delle 25 che una dimensione"), std::string::npos) << testo;
        EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
        r.boxes.clear();
        EXPECT_FALSE(w.controllaPrimaDelDominio());
        EXPECT_TRUE(r.mostrata(kChiaveLegatureCalcolo));
        EXPECT_TRUE(r.erroriInterni.empty());
        static_cast<ValoriArma&>(*w.datiArma) = prima;
    }

    // At the bound the count is taken; the beam's three bars a face then
    // hold no 25 ties of their own, which the run says in its own box (the
    // shear check would count 25 legs the drawing cannot lay).
    constexpr int kChiaveLegatureSenzaBarre = 32460;
    w.datiArma->metSpi = 0;
    w.datiArma->nSpillBase = 25;
    r.boxes.clear();
    fs::remove(w.cartellaLavoro + "risult.ris");
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(r.erroriInterni.empty());
    EXPECT_FALSE(r.mostrata(kChiaveLegatureCalcolo));
    EXPECT_TRUE(r.mostrata(kChiaveLegatureSenzaBarre));
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
}

// The rules window's check (legatureNonPosabili) counts what its own fields
// ask: ties every 0.5 cm along the base of a 700 x 50 column are
// trunc((700 - 2 x 2.8) / 0.5) = trunc(1388.8) = 1388, refused naming the
// field. What the seismic rule of columns asks on its own, one tie every
// 25 cm, trunc(694.4 / 25) = 27 along the base, no field of the window sets:
// the window takes the rules and the run refuses them naming the seismic
// rule. On an outline the run refuses first, the window refuses no ties.
TEST_F(GeometriaLavoro, TheRulesWindowRefusesTheTiesOfItsFieldsAndLeavesTheSeismicRuleToTheRun) {
    constexpr int kChiaveLegatureCalcolo = 31971;
    w.formaSez->base = 700.0;
    w.formaSez->altezza = 50.0;
    generaRettangolo(*w.formaSez);
    w.ferri->numFerri = 0;
    w.datiOpzioni->elemCostr = 0;
    w.datiOpzioni->norma = kNormaNTC2018;
    w.datiOpzioni->normSism = kSismNTC2018;
    w.datiOpzioni->tipoAnalisi = 1;
    ASSERT_EQ(w.datiArma->copriferro, 2.8);
    ASSERT_EQ(w.datiArma->metSpi, 0);
    ASSERT_EQ(w.datiArma->nSpillBase, 0);

    EXPECT_TRUE(legatureNonPosabili(w, *w.datiArma).messaggio.empty());
    EXPECT_FALSE(controllaLegature(w));
    const std::string sisma = testoDi(r, kChiaveLegatureCalcolo);
    EXPECT_NE(
        sisma.find("Calcolo non eseguito: la distanza massima delle legature delle zone sismiche (25 cm) "
                   "chiede 27 legature lungo la base dell'anima, pi\xF9 delle 25"),
        std::string::npos)
        << sisma;

    ValoriArma regole = *w.datiArma;
    regole.metSpi = 1;
    regole.distSpillBase = 0.5;
    const RifiutoLegature rifiuto = legatureNonPosabili(w, regole);
    EXPECT_EQ(rifiuto.campo, 0);
    EXPECT_NE(rifiuto.messaggio.find(
                  "Dati non accettati: il campo \xAB"
                  "Distanza max legature lungo la base dell'anima\xBB dei dati delle "
                  "armature (0.5 cm) chiede 1388 legature lungo la base dell'anima, pi\xF9 delle 25"),
              std::string::npos)
        << rifiuto.messaggio;

    constexpr int kChiaveContornoNonChiuso = 30541;
    const std::size_t ultimo = static_cast<std::size_t>(w.formaSez->numVertici - 1);
    w.formaSez->vertici[ultimo].x += 1.0;  // the outline no longer closes
    r.boxes.clear();
    EXPECT_FALSE(controllaContornoELimiti(w));
    EXPECT_TRUE(r.mostrata(kChiaveContornoNonChiuso));
    EXPECT_TRUE(legatureNonPosabili(w, regole).messaggio.empty());
}

}  // namespace

// A stirrup diameter or a cover no bar has: read from a job, it takes its
// default with the message that names it and its bound; in the job in use (a
// DOS project brings its own), it stops the calculation, the construction
// drawing and the report with the bound. Before, 1e-300 mm passed every check
// and the drawing, the schedule and the report showed internal errors
// ("Atan2 ...") by the dozen.
TEST_F(GeometriaLavoro, AStirrupDiameterOrACoverNoBarHasIsRefusedWithItsBound) {
    const std::string job = salvaCome([](Quarvo2Base& q) {
        q.datiArma->diamStaffe = 1e-300;
        q.datiArma->copriferro = 51.0;
        q.datiArma->diamReggiStaffe = 12.0;
    });
    w.apriLavoro(&job);
    ASSERT_EQ(w.fileLavoro, job);
    const std::string testo = testoDi(r, kChiaveFuoriCampo);
    for (const char* nome : {"Diametro staffe (4 - 100 mm)", "Copriferro (0 - 50 cm)"})
        EXPECT_NE(testo.find(nome), std::string::npos) << testo;
    const ValoriArma predefiniti;
    EXPECT_EQ(w.datiArma->diamStaffe, predefiniti.diamStaffe);
    EXPECT_EQ(w.datiArma->copriferro, predefiniti.copriferro);
    EXPECT_EQ(w.datiArma->diamReggiStaffe, 12.0);
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(r.erroriInterni.empty());

    constexpr int kChiaveFuoriLimitiCalcolo = 30540;
    const std::pair<void (*)(DatiArma&), const char*> casi[] = {
        {+[](DatiArma& a) { a.diamStaffe = 1e-300; }, "Diametro staffe = 1e-300; valori ammessi da 4 a 100 mm"},
        {+[](DatiArma& a) { a.diamStaffe = 3.9; }, "Diametro staffe = 3.9; valori ammessi da 4 a 100 mm"},
        {+[](DatiArma& a) { a.copriferro = -0.1; }, "Copriferro = -0.1; valori ammessi da 0 a 50 cm"},
        {+[](DatiArma& a) { a.copriferro = 50.5; }, "Copriferro = 50.5; valori ammessi da 0 a 50 cm"}};
    for (const auto& [cambia, limite] : casi) {
        const ValoriArma prima = *w.datiArma;
        cambia(*w.datiArma);
        r.boxes.clear();
        EXPECT_EQ(eseguiCalcolo(w), 0);
        EXPECT_NE(testoDi(r, kChiaveFuoriLimitiCalcolo).find(limite), std::string::npos)
            << testoDi(r, kChiaveFuoriLimitiCalcolo);
        EXPECT_TRUE(r.erroriInterni.empty());
        static_cast<ValoriArma&>(*w.datiArma) = prima;
    }
}

// A results file or a stamp record no run writes (60 GB, sparse; the
// record's valid head followed by zeros) is refused from its size, once,
// naming it, by every command that reads results: the report, the results
// view, the construction drawing and the bar schedule. Before, an oversize
// "risult.ris" said "file troppo grande" and then "Risultati mancanti.
// Eseguire i calcoli.", and the record's head was accepted.
TEST_F(GeometriaLavoro, AnOversizeResultsFileIsRefusedOnceNamingIt) {
    constexpr int kChiaveFileTroppoGrande = 30640;
    const auto comandi = comandiRisultati();
    for (const char* nome : {"risult.ris", "risult.imp"}) {
        SCOPED_TRACE(nome);
        ASSERT_EQ(eseguiCalcolo(w), 1);
        const std::string file = w.cartellaLavoro + nome;
        fs::resize_file(file, 60'000'000'000ull);
        for (const auto& [comando, esegui] : comandi) {
            SCOPED_TRACE(comando);
            r.boxes.clear();
            EXPECT_EQ(esegui(), 0);
            EXPECT_EQ(r.boxes.size(), 1u);  // no "results missing" after it
            EXPECT_TRUE(r.mostrata(kChiaveFileTroppoGrande));
            EXPECT_NE(testoDi(r, kChiaveFileTroppoGrande).find(file), std::string::npos);
        }
        fs::remove(file);
    }
    EXPECT_FALSE(finestraMostrata);
}

namespace {

// A received job whose rules its reader corrects (60 stirrups along the
// web's height, 40 ties, a stirrup of 1.36e-312 mm), sent with the results
// of the data as its sender had them: it opens with the box that names the
// rules corrected; then the report, the results view, the construction
// drawing and the bar schedule say that the results in the folder belong to
// the data before the correction. Before, they said "Risultati mancanti.
// Eseguire i calcoli." though risult.ris was there.
TEST_F(GeometriaLavoro, ResultsOfTheDataBeforeTheReadersCorrectionAreSaidSo) {
    constexpr int kChiaveRisultatiMancanti = 10343;
    constexpr int kChiavePrimaDellaCorrezione = 32444;
    FinestraSenzaSchermo altro;
    preparaLavoroTrave(altro, t.file("ricevuti/"));
    altro.sollSlu->numComb = 1;
    altro.sollSlu->mx[0] = -5000.0;
    altro.segnaModificato();
    ASSERT_TRUE(altro.salvaLavoro());
    ASSERT_EQ(eseguiCalcolo(altro), 1);
    ASSERT_TRUE(fs::exists(altro.cartellaLavoro + "risult.ris"));
    // The sender's data as the file holds them, and the results tied to them.
    altro.datiArma->nStaffeAlt = 60;
    altro.datiArma->nSpillAlt = 40;
    altro.datiArma->diamStaffe = 1.36e-312;
    ASSERT_TRUE(altro.salvaLavoro());
    ASSERT_TRUE(registraRisultatiProva(altro));
    const std::string job = altro.fileLavoro;

    r.boxes.clear();
    w.apriLavoro(&job);
    ASSERT_EQ(w.fileLavoro, job);
    EXPECT_TRUE(r.mostrata(kChiaveFuoriCampo));
    for (const auto& [nome, comando] : comandiRisultati()) {
        SCOPED_TRACE(nome);
        r.boxes.clear();
        EXPECT_EQ(comando(), 0);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, kChiavePrimaDellaCorrezione);
        EXPECT_NE(r.boxes[0].testo.find(w.cartellaLavoro + "risult.ris"), std::string::npos) << r.boxes[0].testo;
        EXPECT_FALSE(r.mostrata(kChiaveRisultatiMancanti));
        EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
    }
    // A job read without a correction keeps saying that results are missing.
    fs::remove(w.cartellaLavoro + "risult.ris");
    r.boxes.clear();
    EXPECT_EQ(w.outSez->outRelazione(0), 0);
    EXPECT_TRUE(r.mostrata(kChiaveRisultatiMancanti));
}

}  // namespace
