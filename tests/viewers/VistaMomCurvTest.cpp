// The moment-curvature viewer without its window: its run on a job opened as
// the user opens it (a curve per combination, ending on the verification's
// constant-N resistance), the panel and summary texts, the diagram, the
// readout, the exports and the report, results that are missing or left by
// another run, and what it shares with the domain viewer: the settings file
// and the report's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CalcSl.h"
#include "frame/Calcoli.h"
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
#include "tests/reports/TokenRtf.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"
#include "viewers/VistaMomCurv.h"
#include "reports/ImmagineRtf.h"
#include "reports/ScritturaPng.h"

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

// Display values of raw ones in technical units (t*m).
double tm(double raw) {
    return raw * 1e-5;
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
        {60000, -12000, 9000}, {900000, 5000, 0}};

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

TEST_F(VistaMomCurvStrada, EveryCurveEndsOnTheConstantNResistanceOfTheRun) {
    VistaMomCurv v(l.contestoVisualizzatori());
    EXPECT_EQ(v.fileImpostazioni, l.cartellaProgramma + "Dati_cfg_dominio.qv2");
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciCurve(), 1);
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

    // The constant-N resistance of every combination, found here by the
    // verification's own search on the same run's calculation object.
    std::vector<std::array<double, 3>> resistenze(std::size(kCarichi), {0.0, 0.0, 0.0});
    ASSERT_EQ(eseguiCalcoloVisualizzatore(l,
                                          [&](CalcSl& c) {
                                              c.preparaMomCurv();
                                              for (std::size_t i = 0; i < resistenze.size(); ++i) {
                                                  double theta = 0.0;
                                                  std::uint8_t trovato = 0;
                                                  c.verificaDominio(static_cast<int>(i), theta, trovato);
                                                  if (trovato != 0 && c.risultati->tipoVerificaComb[i] == 1)
                                                      resistenze[i] = {1.0, c.mxRes, c.myRes};
                                              }
                                              return 1;
                                          }),
              1);
    ASSERT_EQ(v.curve.size(), std::size(kCarichi));
    const EsitoCurva attesi[] = {EsitoCurva::Completa,     EsitoCurva::Completa, EsitoCurva::Completa,
                                 EsitoCurva::Completa,     EsitoCurva::SenzaMomento, EsitoCurva::Completa,
                                 EsitoCurva::OltreLimiteAssiale};
    for (std::size_t i = 0; i < v.curve.size(); ++i) {
        SCOPED_TRACE(i);
        const CurvaMomCurv& c = v.curve[i];
        EXPECT_EQ(c.esito, attesi[i]);
        EXPECT_DOUBLE_EQ(c.n, -kCarichi[i][0]);  // tension positive
        if (!c.completa()) {
            EXPECT_EQ(resistenze[i][0], 0.0);
            continue;
        }
        ASSERT_EQ(resistenze[i][0], 1.0);
        ASSERT_GE(c.punti.size(), 60u);
        ASSERT_GE(c.snervamento, 1);
        const PuntoMomCurv& u = c.punti.back();
        const double m = std::hypot(resistenze[i][1], resistenze[i][2]);
        EXPECT_NEAR(u.mx, resistenze[i][1], m * 1e-6);
        EXPECT_NEAR(u.my, resistenze[i][2], m * 1e-6);
    }

    // Nrd of this run's results file: the axial limit of the section.
    RisulSez2 ris;
    ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult2", "ris"), 1);
    EXPECT_EQ(v.nrd, ris.nLimite);
    EXPECT_LT(v.nrd, 0.0);

    // The panel of combination 2 in t, t*m and 1/m.
    const CurvaMomCurv& c = v.curve[1];
    const PuntoMomCurv& y = c.punti[static_cast<std::size_t>(c.snervamento)];
    const PuntoMomCurv& u = c.punti.back();
    const PannelloCombinazione p = v.pannelloCombinazione(1);
    ASSERT_TRUE(p.mostra);
    EXPECT_EQ(p.tipo, "Tipo: momento-curvatura a N costante");
    EXPECT_EQ(p.nS, "20.00");  // 20 t of compression, as the user typed it
    EXPECT_EQ(p.mxS, formattaC("%.6f", y.chi * 100.0));
    EXPECT_EQ(p.myS, formattaC("%.2f", tm(y.m)));
    EXPECT_EQ(p.nR, formattaC("%.6f", u.chi * 100.0));
    EXPECT_EQ(p.mxR, formattaC("%.2f", tm(u.m)));
    EXPECT_EQ(p.myR, formattaC("%.2f", u.chi / y.chi));
    EXPECT_EQ(p.s, "40.00");  // the acting moment, 40000 kg*m
    // Mu well below MS: the verdict is negative, in red as the domain viewer
    // says it, and the curve is complete all the same.
    EXPECT_EQ(p.rSuS, formattaC("%.4f", (u.m - c.mRiferimento) / c.mSAsse()));
    EXPECT_LT((u.m - c.mRiferimento) / c.mSAsse(), 1.0);
    EXPECT_EQ(p.verifica.testo, "Comb. 2: Verifica Negativa: R/S<1");
    EXPECT_EQ(p.verifica.colore, 0x0000FFu);
    EXPECT_EQ(p.eccentricita2.testo, "Comb. 2: curva completa fino alla rottura");
    EXPECT_EQ(p.eccentricita2.colore, 0x008000u);
    // Combination 5 has no moment and 7 too much compression: no curve, and it is said.
    EXPECT_EQ(v.pannelloCombinazione(4).verifica.testo, leggiMessaggio(VistaMomCurv::kChiaveSenzaMomento, 5));
    EXPECT_EQ(v.pannelloCombinazione(4).nR, "");
    EXPECT_EQ(v.pannelloCombinazione(6).verifica.testo, leggiMessaggio(VistaMomCurv::kChiaveOltreLimite, 7));
    EXPECT_EQ(v.pannelloCombinazione(6).verifica.colore, 0x0000FFu);
    // The summary names the combination with the least R/S first, in red:
    // a negative verdict outweighs the curves that are not complete.
    int peggiore = -1;
    for (int i = 0; i < static_cast<int>(v.curve.size()); ++i)
        if (v.rapportoRS(i) >= 0.0 && (peggiore < 0 || v.rapportoRS(i) < v.rapportoRS(peggiore))) peggiore = i;
    ASSERT_GE(peggiore, 0);
    EXPECT_EQ(v.riepilogo().totali.testo,
              formattaC("Comb. pi\xF9 gravosa: %d;  R/S=%.4f < 1", peggiore + 1, v.rapportoRS(peggiore)));
    EXPECT_EQ(v.riepilogo().totali.colore, 0x0000FFu);
}

// A verdict is one fact: the moment-curvature viewer's panel says of every
// combination what the domain viewer's says, from the same job, with the
// same R/S (the verification's, from the domain's axis point).
TEST_F(VistaMomCurvStrada, EachCombinationsVerdictIsTheDomainViewers) {
    VistaMomCurv v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciCurve(), 1);
    VistaDominio d(l.contestoVisualizzatori());
    d.caricaImpostazioni();
    d.allocaDominio();
    ASSERT_EQ(d.costruisciDominio(), 1);
    int confrontate = 0, negative = 0;
    for (int i = 0; i < static_cast<int>(std::size(kCarichi)); ++i) {
        SCOPED_TRACE(i + 1);
        const VerificaCombinazione& c = d.combinazioni[static_cast<std::size_t>(i)];
        if (c.tipoVerifica != kVerificaRaggio) continue;
        ++confrontate;
        const PannelloCombinazione pd = d.pannelloCombinazione(i), pm = v.pannelloCombinazione(i);
        EXPECT_EQ(pm.verifica.testo, pd.verifica.testo);
        EXPECT_EQ(pm.verifica.colore, pd.verifica.colore);
        EXPECT_NEAR(v.rapportoRS(i), c.resistenza / c.sollecitazione, 1e-4 * c.resistenza / c.sollecitazione);
        if (pd.verifica.colore == 0x0000FFu) ++negative;
    }
    EXPECT_GE(confrontate, 4);
    EXPECT_GE(negative, 1);
}

// A results file left by an earlier run is never taken for this run's: when
// the run does not happen, or its file cannot be written, the viewer says so
// and has nothing to show.
TEST_F(VistaMomCurvStrada, MissingOrStaleResultsShowNothing) {
    VistaMomCurv v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    ASSERT_EQ(v.costruisciCurve(), 1);
    ASSERT_TRUE(fs::exists(v.percorsoRisultati()));

    // The run refused: the job's material is not in the archive.
    l.datiMate->nomeMateriale = "Nessuno";
    r.boxes.clear();
    EXPECT_EQ(v.costruisciCurve(), 0);
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveCalcoloNonEseguito));
    EXPECT_FALSE(fs::exists(v.percorsoRisultati()));
    EXPECT_FALSE(v.risultatiValidi);
    EXPECT_TRUE(v.curve.empty());
    EXPECT_FALSE(v.pannelloCombinazione(0).mostra);
    EXPECT_EQ(v.riepilogo().nrd, "");
    EXPECT_FALSE(v.riepilogo().totaliVisibile);
    EXPECT_TRUE(v.costruisciScena().elementi.empty());
    r.boxes.clear();
    EXPECT_FALSE(v.esportaTesto());
    EXPECT_FALSE(fs::exists(l.cartellaLavoro + std::string(VistaMomCurv::kNomeFile) + ".txt"));

    // The run cannot write its results file (a folder stands in its place).
    l.datiMate->nomeMateriale = w.datiMate->nomeMateriale;
    fs::create_directories(v.percorsoRisultati());
    std::ofstream(v.percorsoRisultati() + "/x") << "x";
    r.boxes.clear();
    EXPECT_EQ(v.costruisciCurve(), 0);
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveRisultatiMancanti));
    EXPECT_FALSE(v.risultatiValidi);
    EXPECT_TRUE(v.curve.empty());
}

// --- the curves of a run, without the engine ------------------------------------

// A curve of straight pieces: (chi, M) in 1/cm and kg*cm, Mx = M, My = -M / 2.
CurvaMomCurv curvaDi(double n, std::initializer_list<std::pair<double, double>> punti, int snervamento,
                     EsitoCurva esito) {
    CurvaMomCurv c;
    c.n = n;
    c.esito = esito;
    c.mxS = 1e6;
    for (const auto& [chi, m] : punti) {
        PuntoMomCurv p;
        p.chi = chi;
        p.m = m;
        p.mx = m;
        p.my = -m / 2.0;
        p.epsC = -chi * 10.0;
        p.epsS = chi * 30.0;
        c.punti.push_back(p);
    }
    c.snervamento = snervamento;
    if (esito == EsitoCurva::Completa) c.ultimo = static_cast<int>(c.punti.size()) - 1;
    if (esito == EsitoCurva::Interrotta) c.chiInterruzione = 3e-4;
    c.snervamentoAcciaio = true;
    return c;
}

struct CurveSintetiche : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    FinestraDominio w;

    void SetUp() override {
        w.cartellaLavoro = t.percorso();
        w.cartellaProgramma = t.percorso();
        w.creaOggettiLavoro();
        w.inizializzaLavoro();
        for (int i = 0; i < 3; ++i) aggiungiCombinazione(*w.sollSlu, 1, 1, 1);
    }
    // Complete (yield at 1e-4 1/cm, 8 t*m; ultimate at 1e-3 1/cm, 10 t*m),
    // without a moment, and interrupted after first yield.
    static std::vector<CurvaMomCurv> curveTre() {
        std::vector<CurvaMomCurv> c;
        c.push_back(curvaDi(-10000.0, {{0.0, 0.0}, {0.5e-4, 4e5}, {1e-4, 8e5}, {5e-4, 9.5e5}, {1e-3, 10e5}}, 2,
                            EsitoCurva::Completa));
        c.push_back(curvaDi(-30000.0, {}, -1, EsitoCurva::SenzaMomento));
        c.push_back(curvaDi(5000.0, {{0.0, 0.0}, {1e-4, 5e5}, {2e-4, 6e5}}, 1, EsitoCurva::Interrotta));
        return c;
    }
    static void prepara(VistaMomCurv& v) {
        v.impostazioniDefault();
        std::snprintf(v.etichettaForza, sizeof v.etichettaForza, "%s", "Ton");
        v.impostaEtichetteAssi();
    }
};

// A complete curve whose ultimate moment is below the acting one (Mu = 10
// t*m, MS = 11.2108 t*m: R/S = 10 / 11.2108 = 0.8920) is a negative verdict
// in the panel and the summary, whatever the curves' state; its MS is drawn
// across the diagram in red, and the report says it. A combination without
// actions (N, Mx and My nil) has no curve to draw and is none of the
// incomplete curves.
TEST_F(CurveSintetiche, ANegativeVerdictIsSaidAndACombinationWithoutActionsIsNoIncompleteCurve) {
    aggiungiCombinazione(*w.sollSlu, 0, 0, 0);
    std::vector<CurvaMomCurv> curve = curveTre();
    curve[0].mxS = 1.121076e6;  // kg*cm
    CurvaMomCurv nulla = curvaDi(0.0, {}, -1, EsitoCurva::SenzaMomento);
    nulla.mxS = 0.0;
    curve.push_back(nulla);
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    ASSERT_TRUE(v.impostaCurve(curve, 0.0, -250000.0));
    PannelloCombinazione p = v.pannelloCombinazione(0);
    EXPECT_EQ(p.rSuS, "0.8920");
    EXPECT_EQ(p.verifica.testo, "Comb. 1: Verifica Negativa: R/S<1");
    EXPECT_EQ(p.verifica.colore, 0x0000FFu);
    EXPECT_EQ(p.eccentricita2.testo, "Comb. 1: curva completa fino alla rottura");
    p = v.pannelloCombinazione(3);
    EXPECT_EQ(p.verifica.testo, "Comb. 4: azioni nulle");
    EXPECT_EQ(p.verifica.colore, 0x008000u);
    EXPECT_EQ(p.rSuS, "--");
    EXPECT_EQ(v.riepilogo().totali.testo, "Comb. pi\xF9 gravosa: 1;  R/S=0.8920 < 1");
    EXPECT_EQ(v.riepilogo().totali.colore, 0x0000FFu);
    // MS of the combination shown across the diagram, in red, at 11.21 t*m.
    v.combCorrente = 0;
    const ScenaDominio s = v.costruisciScena();
    int linee = 0;
    for (const ElementoScena& e : s.elementi)
        if (e.tipo == PrimitivaScena::Linea && e.colore == 0x0000FFu && std::fabs(e.a.y - 11.21076) < 1e-6 &&
            std::fabs(e.b.y - 11.21076) < 1e-6 && e.b.x > e.a.x)
            ++linee;
    EXPECT_EQ(linee, 1);
    Punto3D lo, hi;
    ASSERT_TRUE(v.boxDiagramma(lo, hi));
    EXPECT_GT(hi.y, 11.21076);  // the line lies in the diagram's box
    // The report says the verdict, and counts the curves of the three with actions.
    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::string rel = leggi(v.percorsoRelazione());
    EXPECT_NE(rel.find("Comb. 1: Verifica Negativa: R/S=0.8920 < 1"), std::string::npos);
    EXPECT_NE(rel.find("Curve non complete: 2 combinazioni su 3"), std::string::npos);
    EXPECT_EQ(rel.find("su 4"), std::string::npos);
    // Without a negative verdict, the incomplete curves of those with actions.
    curve[0].mxS = 1e6;
    ASSERT_TRUE(v.impostaCurve(curve, 0.0, -250000.0));
    EXPECT_EQ(v.riepilogo().totali.testo, "Curve non complete: 2 combinazioni su 3");
    curve.erase(curve.begin() + 1, curve.begin() + 3);
    w.sollSlu->numComb = 2;
    ASSERT_TRUE(v.impostaCurve(curve, 0.0, -250000.0));
    EXPECT_EQ(v.riepilogo().totali.testo, "Curve complete: 1 su 1");
    EXPECT_EQ(v.riepilogo().totali.colore, 0x008000u);
}

// Two complete curves of which the calculation reached only the first (its
// loop stopped on the web struts of combination 1): combination 2 shows its
// curve with no verdict (no R/S, S, acting-moment line), the summary and the
// axial check say nothing green of both, and the report names it. Verdicts
// not one per combination are refused.
TEST_F(CurveSintetiche, ACombinationTheCalculationDidNotReachHasNoVerdict) {
    w.sollSlu->numComb = 2;
    std::vector<CurvaMomCurv> curve = curveTre();
    curve[1] = curve[0];
    curve.pop_back();
    curve[0].mxS = curve[1].mxS = 5e5;  // kg*cm: R/S = 2 for both
    std::vector<EsitoCombinazioneSlu> esiti(2);
    esiti[0].raggiunta = true;
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    ASSERT_TRUE(v.impostaCurve(curve, 0.0, -250000.0));
    EXPECT_EQ(v.riepilogo().totali.colore, 0x008000u);  // both reached: green
    ASSERT_TRUE(v.impostaCurve(curve, 0.0, -250000.0, &esiti));
    EXPECT_TRUE(v.raggiunta(0));
    EXPECT_FALSE(v.raggiunta(1));
    EXPECT_EQ(v.pannelloCombinazione(0).rSuS, "2.0000");
    const PannelloCombinazione p = v.pannelloCombinazione(1);
    EXPECT_EQ(p.verifica.testo, "Comb. 2: non verificata, calcolo interrotto prima");
    EXPECT_EQ(p.verifica.colore, 0x0000FFu);
    EXPECT_EQ(p.rSuS + p.s, "----");
    EXPECT_EQ(p.mxR, "10.00");  // its curve's ultimate moment, as its diagram shows it
    EXPECT_EQ(p.eccentricita2.testo, "Comb. 2: curva completa fino alla rottura");
    const RiepilogoDominio r = v.riepilogo();
    EXPECT_EQ(r.totali.testo, "Comb. non tutte verificate: calcolo interrotto");
    EXPECT_EQ(r.totali.colore, 0x0000FFu);
    EXPECT_NE(r.verificaNrd.colore, 0x008000u) << r.verificaNrd.testo;
    // Shown, combination 2 has no acting-moment line or label (combination 1 has).
    v.combCorrente = 0;
    EXPECT_EQ(v.testoMomentoAgente(), "MS = 5.00");
    v.combCorrente = 1;
    EXPECT_EQ(v.testoMomentoAgente(), "");
    const ScenaDominio scena = v.costruisciScena();
    for (std::size_t k = 0; k < scena.elementi.size(); ++k)
        EXPECT_EQ(scena.testo(scena.elementi[k]).rfind("MS =", 0), std::string::npos);
    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::string rel = leggi(v.percorsoRelazione());
    EXPECT_NE(rel.find("Comb. 2: non verificata, calcolo interrotto prima"), std::string::npos);
    EXPECT_NE(rel.find("Comb. non tutte verificate: calcolo interrotto"), std::string::npos);
    esiti.pop_back();
    EXPECT_FALSE(v.impostaCurve(curve, 0.0, -250000.0, &esiti));
}

TEST_F(CurveSintetiche, PanelAndSummaryTexts) {
    VistaMomCurv v(w.contestoVisualizzatori());
    std::snprintf(v.etichettaForza, sizeof v.etichettaForza, "%s", "Ton");
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    PannelloCombinazione p = v.pannelloCombinazione(0);
    ASSERT_TRUE(p.mostra);
    EXPECT_EQ(p.nS, "10.00");
    EXPECT_EQ(p.mxS, "0.010000");  // chi y, 1/m
    EXPECT_EQ(p.myS, "8.00");      // My, t*m
    EXPECT_EQ(p.nR, "0.100000");   // chi u
    EXPECT_EQ(p.mxR, "10.00");     // Mu
    EXPECT_EQ(p.myR, "10.00");     // ductility
    // Mu = MS = 10 t*m: R/S = 1, the verdict positive; the curve complete.
    EXPECT_EQ(p.rSuS, "1.0000");
    EXPECT_EQ(p.verifica.testo, "Comb. 1: Verifica Positiva: R/S=1");
    EXPECT_EQ(p.verifica.colore, 0x008000u);
    EXPECT_EQ(p.eccentricita2.testo, "Comb. 1: curva completa fino alla rottura");
    EXPECT_EQ(p.eccentricita.testo, "Primo snerv.: acciaio");
    // Without a moment nothing is given as a point of a curve.
    p = v.pannelloCombinazione(1);
    EXPECT_EQ(p.mxS + p.myS + p.nR + p.mxR + p.myR, "");
    EXPECT_EQ(p.verifica.testo, leggiMessaggio(VistaMomCurv::kChiaveSenzaMomento, 2));
    // Interrupted: yield given, no ultimate point nor ductility, and it is said in red.
    p = v.pannelloCombinazione(2);
    EXPECT_EQ(p.myS, "5.00");
    EXPECT_EQ(p.nR + p.mxR + p.myR, "");
    EXPECT_EQ(p.verifica.testo, "Comb. 3: curva interrotta a chi = 0.030000 1/m: equilibrio a N costante nel "
                                "piano del momento non trovato");
    EXPECT_EQ(p.verifica.colore, 0x0000FFu);
    EXPECT_FALSE(v.pannelloCombinazione(3).mostra);
    EXPECT_FALSE(v.pannelloCombinazione(-1).mostra);
    // The summary never says complete while a curve is not.
    const RiepilogoDominio r = v.riepilogo();
    EXPECT_EQ(r.totali.testo, "Curve non complete: 2 combinazioni su 3");
    EXPECT_EQ(r.totali.colore, 0x0000FFu);
    EXPECT_EQ(r.nrd, "250.00");
    // Not one curve per combination of the job: nothing is kept.
    std::vector<CurvaMomCurv> due = curveTre();
    due.pop_back();
    EXPECT_FALSE(v.impostaCurve(due, 0.0, -250000.0));
    EXPECT_FALSE(v.risultatiValidi);
}

// The diagram: curvature across (scaled so that the box is about square),
// moment up; the combination shown thicker, yield and ultimate marked, an
// interrupted curve red with its last point crossed.
TEST_F(CurveSintetiche, DiagramOfEveryCurveWithTheShownOneHighlighted) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    v.combCorrente = 0;
    const ScenaDominio s = v.costruisciScena();
    EXPECT_FALSE(s.assi.vediGriglia);  // no 3-D grid: the diagram draws its own
    const double scala = v.scalaChi;
    EXPECT_NEAR(scala, 10.0 / 0.1, 1e-9);  // 10 t*m over 0.1 1/m
    // The steps of the curves, whether a line or a polyline draws them.
    struct Passo {
        Punto3D a, b;
        Colore colore;
    };
    std::vector<Passo> curva1, curva3;
    std::vector<ElementoScena> punti;
    bool nomeChi = false, nomeM = false;
    for (const ElementoScena& e : s.elementi) {
        s.segmenti(e, [&](const Punto3D& a, const Punto3D& b) {
            if (e.spessore == 3) curva1.push_back({a, b, e.colore});
            if (e.colore == 0x0000FFu && e.spessore == 1) curva3.push_back({a, b, e.colore});
        });
        if (e.tipo == PrimitivaScena::Punto) punti.push_back(e);
        nomeChi = nomeChi || s.testo(e) == "chi (1/m)";
        nomeM = nomeM || s.testo(e) == "M (Tonm)";
    }
    EXPECT_TRUE(nomeChi);
    EXPECT_TRUE(nomeM);
    ASSERT_EQ(curva1.size(), 4u);
    EXPECT_EQ(curva1[0].colore, v.coloreCurveNCost);
    EXPECT_NEAR(curva1[1].a.x, 0.005 * scala, 1e-9);  // 0.5e-4 1/cm = 0.005 1/m
    EXPECT_NEAR(curva1[1].a.y, 4.0, 1e-9);
    EXPECT_NEAR(curva1[3].b.x, 0.1 * scala, 1e-9);
    EXPECT_NEAR(curva1[3].b.y, 10.0, 1e-9);
    ASSERT_EQ(curva3.size(), 2u);  // the two pieces of the interrupted curve
    // Yield and ultimate of curve 1, yield of curve 3.
    ASSERT_EQ(punti.size(), 3u);
    int croci = 0;
    for (const ElementoScena& e : s.elementi)
        if (e.tipo == PrimitivaScena::Linea && e.spessore == 2 && e.colore == 0x0000FFu) ++croci;
    EXPECT_EQ(croci, 2);
    Punto3D lo, hi;
    ASSERT_TRUE(v.boxDiagramma(lo, hi));
    EXPECT_NEAR(hi.x, 0.1 * scala * 1.1, 1e-9);
    EXPECT_NEAR(hi.y, 11.0, 1e-9);
    // Another combination shown: it is the thick one.
    v.combCorrente = 2;
    int spesse = 0;
    const ScenaDominio s3 = v.costruisciScena();
    for (const ElementoScena& e : s3.elementi)
        s3.segmenti(e, [&](const Punto3D&, const Punto3D&) { spesse += e.spessore == 3 ? 1 : 0; });
    EXPECT_EQ(spesse, 2);
}

// The diagram goes by layers: every other curve first, then their crosses,
// yield points, ultimate points and texts, and last the curve shown with
// its own marks, so no marked point lies under another curve's line and the
// window draws each layer at once.
TEST_F(CurveSintetiche, MarkedPointsLieOverEveryOtherCurveAndTheShownCurveOverAll) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    std::vector<CurvaMomCurv> curve = curveTre();
    curve.push_back(curve[0]);  // a fourth, complete, after the interrupted one
    curve.push_back(curve[0]);
    for (int i = 0; i < 2; ++i) aggiungiCombinazione(*w.sollSlu, 1, 1, 1);
    for (const int scelta : {0, 3, 4}) {
        SCOPED_TRACE(scelta);
        v.combCorrente = scelta;
        ASSERT_TRUE(v.impostaCurve(curve, 0.0, -250000.0));
        const ScenaDominio s = v.costruisciScena();
        std::vector<std::size_t> altre, puntiAltre, scelte, puntiScelta;
        std::size_t croce = 0;
        for (std::size_t k = 0; k < s.elementi.size(); ++k) {
            const ElementoScena& e = s.elementi[k];
            const bool diScelta = e.spessore == 3 || !scelte.empty();
            if (e.tipo == PrimitivaScena::Polilinea) (e.spessore == 3 ? scelte : altre).push_back(k);
            if (e.tipo == PrimitivaScena::Punto) (diScelta ? puntiScelta : puntiAltre).push_back(k);
            if (e.tipo == PrimitivaScena::Linea && e.spessore == 2) croce = k;
        }
        ASSERT_EQ(altre.size(), 3u);  // the curve of combination 2 has no points
        ASSERT_EQ(scelte.size(), 1u);
        ASSERT_EQ(puntiAltre.size(), 5u);  // yield and ultimate of two, yield of the interrupted one
        ASSERT_EQ(puntiScelta.size(), 2u);
        // Curves, then the cross, then the points, then the curve shown and its points.
        EXPECT_LT(altre.back(), croce);
        EXPECT_LT(croce, puntiAltre.front());
        EXPECT_LT(puntiAltre.back(), scelte.front());
        EXPECT_LT(scelte.front(), puntiScelta.front());
        // Yield points first, then ultimate points: one colour after the other.
        for (std::size_t j = 1; j < puntiAltre.size(); ++j)
            EXPECT_TRUE(s.elementi[puntiAltre[j - 1]].colore == s.elementi[puntiAltre[j]].colore ||
                        s.elementi[puntiAltre[j]].colore == 0x0000FFu)
                << j;
    }
}

// A projection that maps model x, y to pixels 100 to the unit.
bool proiezioneFinta(void*, const Punto3D& p, double& x, double& y) {
    x = p.x * 100.0;
    y = p.y * 100.0;
    return true;
}

TEST_F(CurveSintetiche, ReadoutGivesCurvatureAndMoment) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    // Yield of combination 1: chi 0.01 1/m at x = 0.01 * 100 = 1, M = 8: pixels (100, 800).
    LetturaDominio l = v.leggiPunto(104, 797, proiezioneFinta, nullptr);
    ASSERT_TRUE(l.trovata);
    EXPECT_EQ(l.indice, 0);
    EXPECT_EQ(l.testo, "Comb. 1: chi= 0.010000 1/m, M= 8.00 Tonm");
    EXPECT_FALSE(v.leggiPunto(100, 815, proiezioneFinta, nullptr).trovata);
    // The status bar: the point under the pointer in 1/m and t*m.
    EXPECT_EQ(v.testoCoordinate(2.0, 5.5, 0.0), "chi= 0.020000 1/m, M= 5.50 Tonm");
}

TEST_F(CurveSintetiche, SettingsAreSharedWithTheDomainViewer) {
    VistaDominio d(w.contestoVisualizzatori());
    VistaMomCurv m(w.contestoVisualizzatori());
    ASSERT_FALSE(m.fileImpostazioni.empty());
    EXPECT_EQ(m.fileImpostazioni, d.fileImpostazioni);
    d.caricaImpostazioni();
    d.tipoDominio = 2;
    d.sistemaRiferimento = 0;
    d.vediGriglia = 0;
    d.coloreCurveNCost = 0x123456;
    ASSERT_TRUE(d.scriviImpostazioni());
    m.caricaImpostazioni();
    EXPECT_EQ(m.tipoDominio, 2);
    EXPECT_EQ(m.sistemaRiferimento, 0);
    EXPECT_EQ(m.vediGriglia, 0);
    EXPECT_EQ(m.coloreCurveNCost, 0x123456u);
    // And back.
    m.vediNumeriGriglia = 0;
    ASSERT_TRUE(m.scriviImpostazioni());
    EXPECT_EQ(fs::file_size(m.fileImpostazioni), 146u);
    d.caricaImpostazioni();
    EXPECT_EQ(d.tipoDominio, 2);
    EXPECT_EQ(d.vediNumeriGriglia, 0);
}

// The text table: per combination its header line, the column names with
// their units and one line per point; a curve that is not complete says so.
TEST_F(CurveSintetiche, TextExportOfTheCurves) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    v.sistemaRiferimento = 1;
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    const std::string percorso = w.cartellaLavoro + "Dominio_MomCurv.txt";
    // A table of the domain viewer stays: the diagram is none of its views.
    std::ofstream(w.cartellaLavoro + "Dominio_3D.txt") << "dominio";
    r.rispostaPredefinita = Id::No;
    ASSERT_TRUE(v.esportaTesto());
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveFileCreati));
    EXPECT_EQ(leggi(w.cartellaLavoro + "Dominio_3D.txt"), "dominio");
    std::istringstream righe(leggi(percorso));
    std::vector<std::string> l;
    for (std::string x; std::getline(righe, x);) {
        ASSERT_FALSE(x.empty());
        EXPECT_EQ(x.back(), '\r');
        x.pop_back();
        l.push_back(x);
    }
    ASSERT_EQ(l.size(), 1u + 1 + 5 + 1 + 1 + 1 + 1 + 3 + 1);
    EXPECT_EQ(l[0], "Comb. 1  N = 10.00 Ton");
    std::istringstream intestazione(l[1]);
    std::vector<std::string> nomi;
    for (std::string x; intestazione >> x;) nomi.push_back(x);
    EXPECT_EQ((std::vector<std::string>{"chi(1/m)", "M(Tonm)", "Mxi(Tonm)", "Myi(Tonm)"}), nomi);
    // The yield point: 0.01 1/m, M = 8, Mx = -8 (the display sign of Mx), My = -4 t*m.
    std::istringstream y(l[4]);
    double valori[4] = {};
    for (double& x : valori) y >> x;
    const double attesi[4] = {0.01, 8.0, -8.0, -4.0};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(valori[k], attesi[k], 1e-9) << k;
    EXPECT_EQ(l[7], "Comb. 2  N = 30.00 Ton");
    EXPECT_EQ(l[8], leggiMessaggio(VistaMomCurv::kChiaveSenzaMomento, 2));
    EXPECT_EQ(l[9], "Comb. 3  N = -5.00 Ton");
    EXPECT_EQ(l.back(), v.testoEsito(2).testo);
}

// The spreadsheet: one worksheet per combination with the columns and their
// units, at the path chosen in the save dialog; read back by LibreOffice
// where it is installed.
TEST_F(CurveSintetiche, SpreadsheetHasOneSheetPerCombination) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    v.sistemaRiferimento = 0;  // about the centroid: the moments' names say so
    v.impostaEtichetteAssi();
    ASSERT_TRUE(installaModelloExcelIn(w.cartellaProgramma + VistaDominio::kModelloExcel));
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    w.sceltaSalva = w.cartellaLavoro + "curve.xml";
    ASSERT_TRUE(v.esportaExcel());
    const std::string x = leggi(w.sceltaSalva);
    EXPECT_EQ(x.find("inputdati"), std::string::npos);
    std::size_t fogli = 0;
    for (std::size_t p = x.find("<Worksheet "); p != std::string::npos; p = x.find("<Worksheet ", p + 1)) ++fogli;
    EXPECT_EQ(fogli, 3u);
    for (const char* atteso : {"ss:Name=\"Comb. 1\"", ">chi (1/m)<", ">M (Tonm)<", ">Mxg (Tonm)<", ">Myg (Tonm)<",
                               ">eps c (per mille)<", ">eps s (per mille)<", ">0.01000000<", ">-1.00000<",
                               ">3.00000<", "ss:Name=\"Comb. 3\""})
        EXPECT_NE(x.find(atteso), std::string::npos) << atteso;
    EXPECT_NE(x.find(v.testoEsito(2).testo), std::string::npos);
    if (libreOfficePresente() || inIntegrazioneContinua()) {  // in CI a missing LibreOffice fails
        const std::string html = convertiConLibreOffice(w.sceltaSalva, "html", w.cartellaLavoro + "lo/");
        ASSERT_FALSE(html.empty());
        EXPECT_NE(leggi(html).find("eps s (per mille)"), std::string::npos);
    }
    // Cancel in the dialog: nothing written.
    w.sceltaSalva.clear();
    EXPECT_FALSE(v.esportaExcel());
}

// The report under the domain report's name: the picture, a row of marked
// points per combination, and what became of the curves that are not
// complete; never "complete" while one is not.
TEST_F(CurveSintetiche, ReportOfTheMarkedPoints) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    ImmagineRtf immagine;
    ASSERT_TRUE(immagineDaByte(codificaPng(2, 2, std::vector<std::uint8_t>(12, 0x80)), immagine));
    ASSERT_EQ(v.scriviRelazione(&immagine), 1);
    const std::string percorso = w.cartellaLavoro + "Dominio.rtf";
    EXPECT_EQ(v.percorsoRelazione(), percorso);
    const std::string rtf = leggi(percorso);
    EXPECT_NE(rtf.find("\\pngblip"), std::string::npos);
    std::vector<std::string> celle = celleRtf(rtf);
    auto inizio = std::find(celle.begin(), celle.end(), "cb");
    ASSERT_NE(inizio, celle.end());
    ASSERT_GE(celle.end() - inizio, 8 * 5 + 1);
    EXPECT_EQ((std::vector<std::string>(inizio, inizio + 8)),
              (std::vector<std::string>{"cb", "N", "chi y", "My", "chi u", "Mu", "mu", "curva"}));
    EXPECT_EQ((std::vector<std::string>(inizio + 16, inizio + 24)),
              (std::vector<std::string>{"1", "10.00", "0.010000", "8.00", "0.100000", "10.00", "10.00", "completa"}));
    EXPECT_EQ((std::vector<std::string>(inizio + 24, inizio + 32)),
              (std::vector<std::string>{"2", "30.00", "--", "--", "--", "--", "--", "non calcolata"}));
    EXPECT_EQ(inizio[32 + 7], "interrotta");
    const std::string chiusura = inizio[40];
    EXPECT_EQ(chiusura.rfind("*** Curve non complete: 2 combinazioni su 3", 0), 0u) << chiusura;
    EXPECT_NE(rtf.find("curva interrotta a chi = 0.030000 1/m"), std::string::npos);
    // The legend says what the moments are measured from: the point the job
    // gives its loads about, where the curves are referred to.
    EXPECT_NE(rtf.find("rispetto al punto a cui il lavoro riferisce le azioni"), std::string::npos);
    EXPECT_EQ(rtf.find("misurato dall'asse del dominio"), std::string::npos);
    if (libreOfficePresente() || inIntegrazioneContinua()) {  // in CI a missing LibreOffice fails
        const std::string html = convertiConLibreOffice(percorso, "html", w.cartellaLavoro + "lo/");
        ASSERT_FALSE(html.empty());
        EXPECT_NE(leggi(html).find("chi u"), std::string::npos);
    }
    // Every curve complete.
    std::vector<CurvaMomCurv> complete = curveTre();
    complete[1] = complete[0];
    complete[2] = complete[0];
    ASSERT_TRUE(v.impostaCurve(complete, 0.0, -250000.0));
    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::string senzaImmagine = leggi(percorso);
    EXPECT_EQ(senzaImmagine.find("\\pngblip"), std::string::npos);
    EXPECT_EQ(celleRtf(senzaImmagine).back(), "Curve complete fino alla rottura: 3 su 3");
    // Without results there is no report.
    v.svuota();
    fs::remove(percorso);
    EXPECT_EQ(v.scriviRelazione(), 0);
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveCalcoloNonEseguito));
    EXPECT_FALSE(fs::exists(percorso));
}

// The DXF drawing of the diagram, read back through dxflib's reader.
TEST_F(CurveSintetiche, DxfDrawingOfTheDiagram) {
    VistaMomCurv v(w.contestoVisualizzatori());
    prepara(v);
    ASSERT_TRUE(v.impostaCurve(curveTre(), 0.0, -250000.0));
    std::ofstream(w.cartellaLavoro + "Dominio_3D.dxf") << "dominio";
    r.rispostaPredefinita = Id::No;
    ASSERT_TRUE(v.esportaDxf());
    EXPECT_TRUE(r.mostrata(VistaMomCurv::kChiaveFileCreati));
    EXPECT_EQ(leggi(w.cartellaLavoro + "Dominio_3D.dxf"), "dominio");  // the domain's drawing stays
    LetturaDxf l;
    ASSERT_TRUE(l.leggi(w.cartellaLavoro + "Dominio_MomCurv.dxf"));
    EXPECT_EQ(l.entitaPerLayer["LINE@CURVA_SCELTA"], 4);  // combination 1, shown
    EXPECT_EQ(l.entitaPerLayer["LINE@ROTTURA"], 2 + 2);   // interrupted curve and its cross
    EXPECT_EQ(l.entitaPerLayer["POINT@SNERVAMENTO"], 2);
    EXPECT_EQ(l.entitaPerLayer["POINT@ROTTURA"], 1);
    EXPECT_EQ(l.entitaPerLayer["LINE@ASSI_SISTEMA"], 2 + 2 * 5);  // two axes and their graduations
    EXPECT_GT(l.entitaPerLayer["TEXT@TESTI"], 2);
    // Without results nothing is written.
    v.svuota();
    fs::remove(w.cartellaLavoro + "Dominio_MomCurv.dxf");
    EXPECT_FALSE(v.esportaDxf());
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "Dominio_MomCurv.dxf"));
}

}  // namespace
