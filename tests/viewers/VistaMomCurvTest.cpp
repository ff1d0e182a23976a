// The moment-curvature viewer without its window: its run on a job opened as
// the user opens it, each combination's factor along its load ray against an
// independent integration of the section (tests/engine/FibreIndipendenti),
// the rays in the viewer's axis system, the panel and summary texts, the
// scene, the readout, results that are missing or left by another run, and
// what it shares with the domain viewer: the settings file and the export
// names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CalcSl.h"
#include "engine/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/drawings/LetturaDxf.h"
#include "tests/engine/FibreIndipendenti.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"
#include "viewers/VistaMomCurv.h"

namespace fs = std::filesystem;

namespace {

constexpr double kTolleranzaRelativa = 1e-3;  // 0.1 %, as the engine's accuracy tests
constexpr double kLatoFibra = 0.5;             // cm

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Display values of raw ones in technical units (t, t*m): N and Mx change sign.
double nT(double raw) {
    return -raw * 0.001;
}
double mxTm(double raw) {
    return -raw * 1e-5;
}

// The "Trave" job (30 x 50, 8 phi16, loads in the reference axes, no
// eccentricity rules) with combinations inside and outside the domain, one
// in tension and one without moments, saved and opened again through the
// job reader.
struct VistaMomCurvStrada : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    Quarvo2Base w;
    FinestraDominio l;

    // kg and kg*m, N positive in compression.
    static constexpr double kCarichi[][3] = {
        {20000, 8000, 0}, {20000, 40000, 0}, {100000, 2000, 3000}, {-10000, 3000, -2000}, {50000, 0, 0},
        {60000, -12000, 9000}};

    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        for (const auto& c : kCarichi) aggiungiCombinazione(*w.sollSlu, c[0], c[1], c[2]);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
    }
};

TEST_F(VistaMomCurvStrada, FactorsAlongTheLoadRaysAgreeWithAnIndependentIntegration) {
    VistaMomCurv v(&l);
    EXPECT_EQ(v.fileImpostazioni, l.cartellaProgramma + "Dati_cfg_dominio.qv2");
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciRaggi(), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ((std::vector<std::string>{"notizia 20137", "nascondi"}), l.registro);
    EXPECT_TRUE(fs::exists(v.percorsoRisultati()));
    // The run writes no domain grid and leaves the point count alone.
    EXPECT_EQ(l.dominio.righeDominio, -1);
    EXPECT_TRUE(l.dominio.grigliaDominio.empty());
    EXPECT_EQ(l.puntiDominio, 0);
    // The loads are back as the user entered them.
    EXPECT_EQ(l.sollSlu->n[1], 20000.0);
    EXPECT_EQ(l.sollSlu->mx[1], 40000.0);

    ASSERT_NE(l.materialeLavoro(), nullptr);
    const FibreIndipendenti fibre(l.formaSez->vertici.data(), l.formaSez->numVertici, l.ferri->posizioni.data(),
                                  l.ferri->aree.data(), l.ferri->numFerri, leggiFibreDi(*l.materialeLavoro()),
                                  kLatoFibra);
    ASSERT_EQ(v.raggi.size(), std::size(kCarichi));
    for (std::size_t i = 0; i < v.raggi.size(); ++i) {
        const RaggioCombinazione& c = v.raggi[i];
        // The action in the engine's convention: tension positive, kg*cm.
        EXPECT_DOUBLE_EQ(c.nS, -kCarichi[i][0]) << i;
        EXPECT_DOUBLE_EQ(c.mxS, kCarichi[i][1] * 100.0) << i;
        EXPECT_DOUBLE_EQ(c.myS, kCarichi[i][2] * 100.0) << i;
        if (kCarichi[i][1] == 0.0 && kCarichi[i][2] == 0.0) {
            EXPECT_EQ(c.esito, CalcSl::kRaggioSenzaMomenti) << i;
            continue;
        }
        ASSERT_EQ(c.esito, CalcSl::kRaggioRisolto) << i;
        const double atteso = fibre.fattore(c.nS, c.mxS, c.myS);
        ASSERT_GT(atteso, 0.0) << i;
        EXPECT_NEAR(c.fattore, atteso, atteso * kTolleranzaRelativa) << "comb " << i + 1;
        // R is the action scaled by the factor.
        EXPECT_DOUBLE_EQ(c.nR, c.fattore * c.nS) << i;
        EXPECT_DOUBLE_EQ(c.mxR, c.fattore * c.mxS) << i;
        EXPECT_DOUBLE_EQ(c.myR, c.fattore * c.myS) << i;
    }
    // The spread has combinations on both sides of the domain.
    EXPECT_GT(v.raggi[0].fattore, 1.0);
    EXPECT_LT(v.raggi[1].fattore, 1.0);

    // Nrd of this run's results file: the axial limit of the section.
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult2", "ris"), 1);
    EXPECT_EQ(v.nrd, ris.nLimite);
    EXPECT_LT(v.nrd, 0.0);

    // The panel of combination 2 in t and t*m, computed here from the rays.
    const RaggioCombinazione& c = v.raggi[1];
    const PannelloCombinazione p = v.pannelloCombinazione(1);
    ASSERT_TRUE(p.mostra);
    EXPECT_EQ(p.tipo, "Tipo verif.: lungo la retta di carico");
    EXPECT_EQ(p.nS, "20.00");  // 20 t of compression, as the user typed it
    EXPECT_EQ(p.mxS, formattaC("%.2f", mxTm(c.mxS)));
    EXPECT_EQ(p.nR, formattaC("%.2f", nT(c.fattore * c.nS)));
    EXPECT_EQ(p.mxR, formattaC("%.2f", mxTm(c.fattore * c.mxS)));
    EXPECT_EQ(p.s, "40.00");  // |Mx| = 40000 kg*m
    EXPECT_EQ(p.rSuS, formattaC("%.4f", c.fattore));
    EXPECT_EQ(p.verifica.testo, "Comb. 2: Verifica Negativa: R/S<1");
    EXPECT_EQ(p.verifica.colore, 0x0000FFu);
    // Combination 5 has no moment: no factor, and it is said.
    const PannelloCombinazione q = v.pannelloCombinazione(4);
    EXPECT_EQ(q.rSuS, "");
    EXPECT_EQ(q.verifica.testo, leggiMessaggio(VistaMomCurv::kChiaveMomentiNulli, 5));
    EXPECT_EQ(q.verifica.colore, 0x0000FFu);
}

// With the additional eccentricity the ray is that of the enlarged moments,
// and the factor is the one of that ray.
TEST_F(VistaMomCurvStrada, TheRayCarriesTheMomentsTheRunCorrected) {
    l.datiOpzioni->flagEccAgg = 1;
    l.sollSlu->numComb = 0;
    aggiungiCombinazione(*l.sollSlu, 100000, 500, 0);  // e = 0.5 cm, below the least eccentricity
    VistaMomCurv v(&l);
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciRaggi(), 1);
    ASSERT_EQ(v.raggi.size(), 1u);
    const RaggioCombinazione& c = v.raggi[0];
    ASSERT_EQ(c.esito, CalcSl::kRaggioRisolto);
    EXPECT_GT(std::fabs(c.mxS), 1.5 * 50000.0);  // enlarged from 500 kg*m
    const FibreIndipendenti fibre(l.formaSez->vertici.data(), l.formaSez->numVertici, l.ferri->posizioni.data(),
                                  l.ferri->aree.data(), l.ferri->numFerri, leggiFibreDi(*l.materialeLavoro()),
                                  kLatoFibra);
    const double atteso = fibre.fattore(c.nS, c.mxS, c.myS);
    EXPECT_NEAR(c.fattore, atteso, atteso * kTolleranzaRelativa);
}

// A results file left by an earlier run is never taken for this run's: when
// the run does not happen, or its file cannot be written, the viewer says so
// and has nothing to show.
TEST_F(VistaMomCurvStrada, MissingOrStaleResultsShowNothing) {
    VistaMomCurv v(&l);
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciRaggi(), 1);
    ASSERT_TRUE(fs::exists(v.percorsoRisultati()));

    // The run refused: the job's material is not in the archive.
    l.datiMate->nomeMateriale = "Nessuno";
    r.boxes.clear();
    EXPECT_EQ(v.costruisciRaggi(), 0);
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveCalcoloNonEseguito));
    EXPECT_FALSE(fs::exists(v.percorsoRisultati()));
    EXPECT_FALSE(v.risultatiValidi);
    EXPECT_TRUE(v.raggi.empty());
    EXPECT_FALSE(v.pannelloCombinazione(0).mostra);
    EXPECT_EQ(v.riepilogo().nrd, "");
    EXPECT_FALSE(v.riepilogo().totaliVisibile);
    const ScenaDominio s = v.costruisciScena();
    EXPECT_TRUE(s.elementi.empty());
    EXPECT_FALSE(s.assi.vediGriglia);
    r.boxes.clear();
    EXPECT_FALSE(v.esportaTesto());
    EXPECT_FALSE(fs::exists(l.cartellaLavoro + "Dominio_3D.txt"));

    // The run cannot write its results file (a folder stands in its place).
    l.datiMate->nomeMateriale = w.datiMate->nomeMateriale;
    fs::create_directories(v.percorsoRisultati());
    std::ofstream(v.percorsoRisultati() + "/x") << "x";
    r.boxes.clear();
    EXPECT_EQ(v.costruisciRaggi(), 0);
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveRisultatiMancanti));
    EXPECT_FALSE(v.risultatiValidi);
    EXPECT_TRUE(v.raggi.empty());
}

// --- the rays of a run, without the engine -------------------------------------

struct RaggiSintetici : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    FinestraDominio w;

    void SetUp() override {
        w.cartellaLavoro = t.percorso();
        w.creaOggettiLavoro();
        w.inizializzaLavoro();
        for (int i = 0; i < 3; ++i) aggiungiCombinazione(*w.sollSlu, 1, 1, 1);
    }
    // Three rays in the principal axes: inside, without moments, outside.
    static std::vector<RaggioCarico> raggiTre() {
        return {{-10000.0, 200000.0, -50000.0, 1.5, CalcSl::kRaggioRisolto},
                {-30000.0, 0.0, 0.0, 0.0, CalcSl::kRaggioSenzaMomenti},
                {5000.0, -400000.0, 100000.0, 0.8, CalcSl::kRaggioRisolto}};
    }
};

TEST_F(RaggiSintetici, RaysAreMovedIntoTheAxisSystemAndScaledByTheirFactor) {
    VistaMomCurv v(&w);
    v.sistemaRiferimento = 0;
    const double alfa = 0.3;
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), alfa, -250000.0));
    ASSERT_EQ(v.raggi.size(), 3u);
    // About the centroid the moments turn by the principal angle.
    const double mx = 200000.0 * std::cos(alfa) + 50000.0 * std::sin(alfa);
    const double my = 200000.0 * std::sin(alfa) - 50000.0 * std::cos(alfa);
    EXPECT_NEAR(v.raggi[0].mxS, mx, 1e-7);
    EXPECT_NEAR(v.raggi[0].myS, my, 1e-7);
    EXPECT_EQ(v.raggi[0].nS, -10000.0);
    EXPECT_NEAR(v.raggi[0].mxR, 1.5 * mx, 1e-7);
    EXPECT_NEAR(v.raggi[0].myR, 1.5 * my, 1e-7);
    EXPECT_EQ(v.raggi[0].nR, -15000.0);
    EXPECT_FALSE(v.raggi[1].risolto());
    // In the principal axes they stay.
    v.sistemaRiferimento = 1;
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), alfa, -250000.0));
    EXPECT_EQ(v.raggi[0].mxS, 200000.0);
    EXPECT_EQ(v.raggi[0].myS, -50000.0);

    // Not one ray per combination of the job: nothing is kept.
    std::vector<RaggioCarico> due = raggiTre();
    due.pop_back();
    EXPECT_FALSE(v.impostaRaggi(due, alfa, -250000.0));
    EXPECT_FALSE(v.risultatiValidi);
    EXPECT_TRUE(v.raggi.empty());
    // A "found" factor that is no positive number gives no resisting point.
    std::vector<RaggioCarico> strani = raggiTre();
    strani[0].fattore = 0.0;
    strani[2].fattore = std::nan("");
    ASSERT_TRUE(v.impostaRaggi(strani, alfa, -250000.0));
    EXPECT_EQ(v.raggi[0].esito, CalcSl::kRaggioNonRisolto);
    EXPECT_EQ(v.raggi[2].esito, CalcSl::kRaggioNonRisolto);
    EXPECT_EQ(v.pannelloCombinazione(0).verifica.testo, leggiMessaggio(VistaMomCurv::kChiaveRaggioNonRisolto, 1));
}

TEST_F(RaggiSintetici, PanelAndSummaryTexts) {
    VistaMomCurv v(&w);
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), 0.0, -250000.0));
    struct Caso {
        int i;
        const char* rSuS;
        const char* verifica;
        std::uint32_t colore;
    };
    const Caso casi[] = {
        {0, "1.5000", "Comb. 1: Verifica Positiva: R/S>1", 0x008000},
        {1, "", "Comb. 2: momenti nulli, fattore lungo la retta di carico non calcolato", 0x0000FF},
        {2, "0.8000", "Comb. 3: Verifica Negativa: R/S<1", 0x0000FF},
    };
    for (const Caso& k : casi) {
        const PannelloCombinazione p = v.pannelloCombinazione(k.i);
        ASSERT_TRUE(p.mostra) << k.i;
        EXPECT_EQ(p.rSuS, k.rSuS) << k.i;
        EXPECT_EQ(p.verifica.testo, k.verifica) << k.i;
        EXPECT_EQ(p.verifica.colore, k.colore) << k.i;
    }
    // S and R: the moment's magnitude along the ray, t*m.
    const PannelloCombinazione p = v.pannelloCombinazione(0);
    const double s = std::hypot(2.0, 0.5);
    EXPECT_EQ(p.s, formattaC("%.2f", s));
    EXPECT_EQ(p.r, formattaC("%.2f", 1.5 * s));
    EXPECT_EQ(p.nR, "15.00");
    EXPECT_EQ(p.mxR, "-3.00");
    EXPECT_EQ(p.myR, "-0.75");
    EXPECT_FALSE(v.pannelloCombinazione(3).mostra);
    EXPECT_FALSE(v.pannelloCombinazione(-1).mostra);

    // One combination without a factor: the summary says so, in red,
    // whatever the others give.
    RiepilogoDominio r = v.riepilogo();
    EXPECT_TRUE(r.totaliVisibile);
    EXPECT_EQ(r.totali.testo, "Fattore non calcolato per 1 combinazioni su 3");
    EXPECT_EQ(r.totali.colore, 0x0000FFu);
    EXPECT_EQ(r.nrd, "250.00");
    // The axial line names the compressed combination with the least Nrd/N.
    EXPECT_EQ(r.verificaNrd.testo, "Comb. pi\xF9 gravosa: 2; Nrd/N=8.33 > 1");

    // Every factor found: the least one is named.
    std::vector<RaggioCarico> tutti = raggiTre();
    tutti[1] = {-30000.0, 1000.0, 0.0, 2.5, CalcSl::kRaggioRisolto};
    ASSERT_TRUE(v.impostaRaggi(tutti, 0.0, -250000.0));
    r = v.riepilogo();
    EXPECT_EQ(r.totali.testo, "Comb. pi\xF9 gravosa: 3;  R/S=0.8000 < 1");
    EXPECT_EQ(r.totali.colore, 0x0000FFu);
    tutti[2].fattore = 1.2;
    ASSERT_TRUE(v.impostaRaggi(tutti, 0.0, -250000.0));
    r = v.riepilogo();
    EXPECT_EQ(r.totali.testo, "Comb. pi\xF9 gravosa: 3;  R/S=1.2000 > 1");
    EXPECT_EQ(r.totali.colore, 0x008000u);
}

TEST_F(RaggiSintetici, SceneDrawsEveryRayFromTheOrigin) {
    VistaMomCurv v(&w);
    v.impostazioniDefault();
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), 0.0, -250000.0));
    const auto linee = [](const ScenaDominio& s) {
        std::vector<ElementoScena> l;
        for (const ElementoScena& e : s.elementi)
            if (e.tipo == PrimitivaScena::Linea) l.push_back(e);
        return l;
    };
    ScenaDominio s = v.costruisciScena();
    ASSERT_FALSE(s.elementi.empty());
    EXPECT_EQ(s.elementi[0].tipo, PrimitivaScena::Assi);
    // Rays to R of combinations 1 and 3, and the part of ray 3 beyond R.
    std::vector<ElementoScena> l = linee(s);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].a.x, 0.0);
    EXPECT_EQ(l[0].colore, v.coloreCurveNCost);
    EXPECT_NEAR(l[0].b.x, -3.0, 1e-12);   // Mx of R, t*m
    EXPECT_NEAR(l[0].b.y, -0.75, 1e-12);  // My of R
    EXPECT_NEAR(l[0].b.z, 15.0 / v.rapportoMN, 1e-12);
    EXPECT_EQ(l[2].colore, 0x0000FFu);
    EXPECT_NEAR(l[2].b.x, 4.0, 1e-12);  // S of combination 3
    // The axes reach past the largest value of the rays.
    EXPECT_EQ(s.assi.limitiAssi[1], v.limiteM);

    // Only the current combination, with its ray drawn thicker.
    v.vediTutteVerifiche = 0;
    v.combCorrente = 2;
    l = linee(v.costruisciScena());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].spessore, 2);
    // The N-Mx view projects the rays on its plane.
    v.tipoDominio = 2;
    l = linee(v.costruisciScena());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].b.y, 0.0);
    EXPECT_NEAR(l[1].b.x, 4.0, 1e-12);
}

// A projection that maps model x, y to pixels 100 to the unit.
bool proiezioneFinta(void*, const Punto3D& p, double& x, double& y) {
    x = p.x * 100.0;
    y = p.y * 100.0;
    return true;
}

TEST_F(RaggiSintetici, ReadoutFindsTheNearestActionOrResistance) {
    VistaMomCurv v(&w);
    v.impostazioniDefault();
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), 0.0, -250000.0));
    v.impostaEtichetteAssi();
    // R of combination 1 at (-3, -0.75) t*m: pixels (-300, -75).
    LetturaDominio l = v.leggiPunto(-305, -70, proiezioneFinta, nullptr);
    ASSERT_TRUE(l.trovata);
    EXPECT_EQ(l.indice, 0);
    EXPECT_EQ(l.testo, "Comb. 1 R; Mxi= -3.00, Myi= -0.75, N= 15.00");
    // S of combination 3 at (4, 1): pixels (400, 100).
    l = v.leggiPunto(400, 108, proiezioneFinta, nullptr);
    ASSERT_TRUE(l.trovata);
    EXPECT_EQ(l.testo, "Comb. 3 S; Mxi= 4.00, Myi= 1.00, N= -5.00");
    // Ten pixels away is too far.
    EXPECT_FALSE(v.leggiPunto(410, 100, proiezioneFinta, nullptr).trovata);
}

// --- what the two viewers share --------------------------------------------------

TEST_F(RaggiSintetici, SettingsAreSharedWithTheDomainViewer) {
    VistaDominio d(&w);
    VistaMomCurv m(&w);
    ASSERT_FALSE(m.fileImpostazioni.empty());
    EXPECT_EQ(m.fileImpostazioni, d.fileImpostazioni);
    d.caricaImpostazioni();
    d.tipoDominio = 2;
    d.sistemaRiferimento = 0;
    d.vediGriglia = 0;
    d.coloreCurveNCost = 0x123456;
    d.rapportoMN = 7.5;
    ASSERT_TRUE(d.scriviImpostazioni());
    m.caricaImpostazioni();
    EXPECT_EQ(m.tipoDominio, 2);
    EXPECT_EQ(m.sistemaRiferimento, 0);
    EXPECT_EQ(m.vediGriglia, 0);
    EXPECT_EQ(m.coloreCurveNCost, 0x123456u);
    EXPECT_EQ(m.rapportoMN, 7.5);
    // And back.
    m.tipoDominio = 3;
    m.vediTutteVerifiche = 0;
    ASSERT_TRUE(m.scriviImpostazioni());
    EXPECT_EQ(fs::file_size(m.fileImpostazioni), 146u);
    d.caricaImpostazioni();
    EXPECT_EQ(d.tipoDominio, 3);
    EXPECT_EQ(d.vediTutteVerifiche, 0);
}

TEST_F(RaggiSintetici, TextExportWritesUnderTheDomainNames) {
    VistaMomCurv v(&w);
    v.impostazioniDefault();
    std::snprintf(v.etichettaForza, sizeof v.etichettaForza, "%s", "Ton");
    v.impostaEtichetteAssi();
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), 0.0, -250000.0));
    // A table the domain viewer wrote is replaced.
    std::ofstream(w.cartellaLavoro + "Dominio_3D.txt") << "dominio";
    r.rispostaPredefinita = Id::No;
    ASSERT_TRUE(v.esportaTesto());
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveFileCreati));
    for (const char* nome : VistaDominio::kNomiFile) EXPECT_TRUE(fs::exists(w.cartellaLavoro + nome + ".txt")) << nome;
    const std::string t = leggi(w.cartellaLavoro + "Dominio_3D.txt");
    EXPECT_EQ(t.find("dominio"), std::string::npos);
    std::istringstream righe(t);
    std::string intestazione, r1, r2, r3;
    std::getline(righe, intestazione);
    std::getline(righe, r1);
    std::getline(righe, r2);
    std::getline(righe, r3);
    EXPECT_NE(intestazione.find("MxiS(Tonm)"), std::string::npos) << intestazione;
    EXPECT_EQ(intestazione.back(), '\r');
    // N, Mx, My of S; R/S; N, Mx, My of R (t and t*m).
    std::istringstream c1(r1);
    int numero = 0;
    double valori[7] = {};
    c1 >> numero;
    for (double& x : valori) c1 >> x;
    EXPECT_EQ(numero, 1);
    const double attesi[7] = {10.0, -2.0, -0.5, 1.5, 15.0, -3.0, -0.75};
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(valori[k], attesi[k], 1e-9) << k;
    // Combination 2 has no factor: dashes, never numbers; no "-0.00".
    std::istringstream c2(r2);
    std::vector<std::string> campi;
    for (std::string x; c2 >> x;) campi.push_back(x);
    EXPECT_EQ((std::vector<std::string>{"2", "30.00", "0.00", "0.00", "-", "-", "-", "-"}), campi) << r2;
}

// The report under the domain report's name: a row per combination, the
// factor, the mark of the failed one, and a verdict that never says "all
// verified" while a combination has no factor.
TEST_F(RaggiSintetici, ReportRowsAndVerdict) {
    VistaMomCurv v(&w);
    v.impostazioniDefault();
    std::snprintf(v.etichettaForza, sizeof v.etichettaForza, "%s", "Ton");
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), 0.0, -250000.0));
    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::string percorso = w.cartellaLavoro + "Dominio.rtf";
    EXPECT_EQ(v.percorsoRelazione(), percorso);
    std::vector<std::string> celle = celleRtf(leggi(percorso));
    auto inizio = std::find(celle.begin(), celle.end(), "cb");
    ASSERT_NE(inizio, celle.end());
    ASSERT_GE(celle.end() - inizio, 9 * 5 + 1);
    EXPECT_EQ((std::vector<std::string>(inizio, inizio + 9)),
              (std::vector<std::string>{"cb", "NSi", "MxiS", "MyiS", "NRi", "MxiR", "MyiR", "sic.", "V"}));
    EXPECT_EQ((std::vector<std::string>(inizio + 18, inizio + 27)),
              (std::vector<std::string>{"1", "10.00", "-2.00", "-0.50", "15.00", "-3.00", "-0.75", "1.5000", ""}));
    EXPECT_EQ((std::vector<std::string>(inizio + 27, inizio + 36)),
              (std::vector<std::string>{"2", "30.00", "0.00", "0.00", "--", "--", "--", "--", "?"}));
    EXPECT_EQ(inizio[36 + 7], "0.8000");
    EXPECT_EQ(inizio[36 + 8], "*");
    EXPECT_EQ(inizio[45], "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU");
    if (libreOfficePresente() || inIntegrazioneContinua()) {  // in CI a missing LibreOffice fails
        const std::string html = convertiConLibreOffice(percorso, "html", w.cartellaLavoro + "lo/");
        ASSERT_FALSE(html.empty());
        EXPECT_NE(leggi(html).find("MxiR"), std::string::npos);
    }

    // Every factor at least 1 but one missing: not "all verified".
    std::vector<RaggioCarico> raggi = raggiTre();
    raggi[2].fattore = 1.1;
    ASSERT_TRUE(v.impostaRaggi(raggi, 0.0, -250000.0));
    ASSERT_EQ(v.scriviRelazione(), 1);
    celle = celleRtf(leggi(percorso));
    EXPECT_EQ(celle.back(), "*** Fattore non calcolato per 1 combinazioni su 3");
    raggi[1] = {-30000.0, 1000.0, 0.0, 2.5, CalcSl::kRaggioRisolto};
    ASSERT_TRUE(v.impostaRaggi(raggi, 0.0, -250000.0));
    ASSERT_EQ(v.scriviRelazione(), 1);
    celle = celleRtf(leggi(percorso));
    EXPECT_EQ(celle.back(), "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU");

    // Without results there is no report.
    v.svuota();
    fs::remove(percorso);
    EXPECT_EQ(v.scriviRelazione(), 0);
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveCalcoloNonEseguito));
    EXPECT_FALSE(fs::exists(percorso));
}

// The DXF drawings under the domain drawings' names: the rays of each view on
// their layers, whatever view is shown, read back through dxflib's reader.
TEST_F(RaggiSintetici, DxfDrawingsOfTheRaysUnderTheDomainNames) {
    VistaMomCurv v(&w);
    v.impostazioniDefault();
    v.tipoDominio = 3;  // the view shown does not choose the files' contents
    ASSERT_TRUE(v.impostaRaggi(raggiTre(), 0.0, -250000.0));
    std::ofstream(w.cartellaLavoro + "Dominio_3D.dxf") << "dominio";
    r.rispostaPredefinita = Id::No;
    ASSERT_TRUE(v.esportaDxf());
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveFileCreati));
    EXPECT_EQ(v.tipoDominio, 3);
    const auto leggiDxf = [&](const char* nome) {
        LetturaDxf l;
        EXPECT_TRUE(l.leggi(w.cartellaLavoro + nome + ".dxf")) << nome;
        return l;
    };
    // Ray 1 (R/S = 1.5): origin to R, R, S green; 2 (no factor): S red;
    // 3 (R/S = 0.8): origin to R, R to S red, R, S red.
    const std::map<std::string, int> raggi{{"LINE@RAGGI", 2}, {"LINE@ROSSO", 1}, {"POINT@RAGGI", 2},
                                           {"POINT@VERDE", 1}, {"POINT@ROSSO", 2}};
    const char* nomi[4] = {"Dominio_3D", "Dominio_MxMy", "Dominio_NMx", "Dominio_NMy"};
    const int assi[4] = {3, 2, 2, 2};
    for (int tipo = 0; tipo < 4; ++tipo) {
        LetturaDxf l = leggiDxf(nomi[tipo]);
        std::map<std::string, int> attese = raggi;
        attese["LINE@ASSI_SISTEMA"] = assi[tipo];
        EXPECT_EQ(attese, l.entitaPerLayer) << nomi[tipo];
        ASSERT_GE(l.linee.size(), static_cast<std::size_t>(assi[tipo]) + 1) << nomi[tipo];
        // The first ray, origin to R = (-3, -0.75, 15 / ratio) in t and t*m, projected.
        const DL_LineData& raggio = l.linee[static_cast<std::size_t>(assi[tipo])];
        const double atteso[4][3] = {{-3.0, -0.75, 3.0}, {-3.0, -0.75, 0.0}, {-3.0, 0.0, 3.0}, {0.0, -0.75, 3.0}};
        EXPECT_EQ(raggio.x1, 0.0);
        EXPECT_NEAR(raggio.x2, atteso[tipo][0], 1e-9) << nomi[tipo];
        EXPECT_NEAR(raggio.y2, atteso[tipo][1], 1e-9) << nomi[tipo];
        EXPECT_NEAR(raggio.z2, atteso[tipo][2], 1e-9) << nomi[tipo];
    }
    // Without results nothing is written.
    v.svuota();
    fs::remove(w.cartellaLavoro + "Dominio_NMx.dxf");
    EXPECT_FALSE(v.esportaDxf());
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "Dominio_NMx.dxf"));
}

}  // namespace
