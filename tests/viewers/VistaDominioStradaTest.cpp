// The domain viewer on a job opened as the user opens it: the domain command
// runs the calculation, and every combination's check agrees with the
// engine's own verification of the same combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GrigliaDominio.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/VistaDominio.h"

namespace fs = std::filesystem;

namespace {

using Finestra = FinestraDominio;

// The "Trave" job (30 x 50, 8 phi16) with combinations across the whole
// domain, saved and opened again through the job reader.
struct VistaDominioStrada : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    Quarvo2Base w;
    Finestra l;
    RisulSez2 motore;  // the engine's verification of the same job

    void SetUp() override {
        r.rispostaPredefinita = Id::No;  // do not show the results after the calculation
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        DatiSoll& s = *w.sollSlu;
        // kg and kg*m, N positive in compression.
        aggiungiCombinazione(s, 0, 0, 0);            // null
        aggiungiCombinazione(s, 400000, 0, 0);       // beyond Nrd
        aggiungiCombinazione(s, -90000, 0, 0);       // tension beyond the bars
        aggiungiCombinazione(s, 100000, 0, 0);       // on the axis
        aggiungiCombinazione(s, -20000, 0, 0);       // on the axis, in tension
        // A fixed pseudo-random spread over N and both moments.
        unsigned seme = 12345;
        const auto caso = [&seme] {
            seme = seme * 1103515245u + 12345u;
            return static_cast<double>((seme >> 8) & 0xFFFF) / 65535.0;
        };
        // Drawn one by one: the order in which a call's arguments are
        // evaluated is up to the compiler, and the spread must not be.
        for (int i = 0; i < 120; ++i) {
            const double my = -15000 + 30000 * caso();
            const double mx = -25000 + 50000 * caso();
            const double n = -60000 + 280000 * caso();
            aggiungiCombinazione(s, n, mx, my);
        }
        // Strong tension, 55 to 65 t of the 73 t the bars carry: here the
        // domain's section is not convex between some neighbouring meridians,
        // and the chord between their points passes outside the domain.
        for (const auto& c : kTesi) aggiungiCombinazione(s, c[0], c[1], c[2]);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
    }
    static constexpr double kTesi[][3] = {{-55454.0, 5967.4, -11155.2},
                                          {-56808.6, -4102.7, 13682.5},
                                          {-56973.4, 6172.7, 34710.6},
                                          {-60287.6, 876.9, 10392.6},
                                          {-64322.1, 6886.2, -1203.0}};

    void verificaMotore() {
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_EQ(motore.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        ASSERT_TRUE(motore.leggiVettori(l.cartellaLavoro));
        ASSERT_EQ(motore.nComb, l.sollSlu->numComb);
    }
};

TEST_F(VistaDominioStrada, EveryCombinationAgreesWithTheEngine) {
    ASSERT_NO_FATAL_FAILURE(verificaMotore());

    VistaDominio v(l.contestoVisualizzatori());
    EXPECT_EQ(v.fileImpostazioni, l.cartellaProgramma + "Dati_cfg_dominio.qv2");
    v.caricaImpostazioni();  // no file: 100 meridians, 40 points a field, principal axes
    EXPECT_EQ(fs::file_size(v.fileImpostazioni), 146u);
    v.allocaDominio();
    l.registro.clear();
    r.boxes.clear();
    ASSERT_EQ(v.costruisciDominio(), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ((std::vector<std::string>{"notizia 20137", "nascondi"}), l.registro);
    EXPECT_EQ(l.dominio.righeDominio, 100);
    EXPECT_EQ(l.dominio.colonneDominio, 40);
    EXPECT_EQ(l.puntiDominio, 101 * 241);
    EXPECT_TRUE(fs::exists(l.cartellaLavoro + "risult2.ris"));
    EXPECT_EQ(v.nrd, motore.nLimite);
    EXPECT_NEAR(v.puntoTrazione.z, motore.nRt, 1e-6 * motore.nRt);
    ASSERT_EQ(v.azioniPresenti, 1);
    // The loads are back as the user entered them.
    EXPECT_EQ(l.sollSlu->n[1], 400000.0);

    const int n = l.sollSlu->numComb;
    ASSERT_EQ(static_cast<int>(v.combinazioni.size()), n);
    int dentro = 0, fuori = 0;
    for (int i = 0; i < n; ++i) {
        const VerificaCombinazione& c = v.combinazioni[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(c.tipoVerifica, motore.tipoVerificaComb[k]) << "comb " << i + 1;
        EXPECT_NEAR(c.nS, motore.nSComb[k], 1e-9) << i;
        const double rsVista = c.resistenza / c.sollecitazione;
        const double rsMotore = motore.moduloRComb[k] / motore.moduloSComb[k];
        // One safety factor per combination: the viewer's is the
        // calculation's (the polygons of the grid are only the drawing),
        // also where the section is not convex (the strong tensions at the
        // end) and where a chord of the polygon lies 3 % inside the domain.
        EXPECT_NEAR(rsVista, rsMotore, 1e-6 * rsMotore) << "comb " << i + 1;
        if (c.tipoVerifica == kVerificaRaggio) {
            EXPECT_NEAR(rsVista, motore.sicComb[k], 1e-6 * rsMotore) << "comb " << i + 1;
            EXPECT_NEAR(c.nR, motore.nRComb[k], 1e-6 * std::fabs(motore.nRComb[k]) + 1e-6) << i;
        }
        if (std::fabs(rsMotore - 1.0) > 0.03) ++(rsMotore >= 1.0 ? dentro : fuori);
    }
    // The spread puts combinations on both sides of the domain.
    EXPECT_GT(dentro, 20);
    EXPECT_GT(fuori, 20);
    EXPECT_EQ(v.combinazioni[0].tipoVerifica, kVerificaNulla);
    EXPECT_EQ(v.combinazioni[1].tipoVerifica, kVerificaCompressione);
    EXPECT_EQ(v.combinazioni[2].tipoVerifica, kVerificaTrazione);
    EXPECT_EQ(v.combinazioni[3].tipoVerifica, kVerificaAsse);
    EXPECT_EQ(v.combinazioni[4].tipoVerifica, kVerificaAsse);
}

// The eccentricity check follows the job's options and agrees with the
// engine's on every compressed combination checked on the domain.
TEST_F(VistaDominioStrada, EccentricityCheckFollowsTheOptions) {
    l.datiOpzioni->verifEcc = 1;
    l.datiOpzioni->verifEccSoloPil = 0;
    ASSERT_NO_FATAL_FAILURE(verificaMotore());
    ASSERT_EQ(motore.conVerificaEcc, 1);

    VistaDominio v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    v.allocaDominio();
    ASSERT_EQ(v.costruisciDominio(), 1);
    EXPECT_EQ(v.verificaEccAttiva, 1);
    EXPECT_EQ(v.eccMinMy, motore.eccMinX);
    EXPECT_EQ(v.eccMinMx, motore.eccMinY);
    int falliti = 0, confrontati = 0;
    for (std::size_t k = 0; k < v.combinazioni.size(); ++k) {
        const VerificaCombinazione& c = v.combinazioni[k];
        if ((c.tipoVerifica != kVerificaRaggio && c.tipoVerifica != kVerificaAsse) || c.nS >= 0.0) continue;
        ++confrontati;
        EXPECT_EQ(c.eccOk, motore.eccOkComb[k]) << "comb " << k + 1;
        EXPECT_NEAR(c.eccMy, motore.eccXiComb[k], 1e-9) << k;
        if (c.eccOk == 0) ++falliti;
    }
    EXPECT_GT(confrontati, 20);
    EXPECT_GT(falliti, 0);

    // Columns only, on a beam: no eccentricity check.
    l.datiOpzioni->verifEccSoloPil = 1;
    l.datiOpzioni->elemCostr = 1;
    v.liberaDominio();
    v.allocaDominio();
    ASSERT_EQ(v.costruisciDominio(), 1);
    EXPECT_EQ(v.verificaEccAttiva, 0);
    for (const VerificaCombinazione& c : v.combinazioni) EXPECT_EQ(c.eccOk, 1);
}

// A job whose material is missing from the archive: the runner cannot run and
// the build stops with warning 20135 after the runner's own message.
TEST_F(VistaDominioStrada, RunnerFailureWarns) {
    l.datiMate->nomeMateriale = "Nessuno";
    VistaDominio v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    v.allocaDominio();
    EXPECT_EQ(v.costruisciDominio(), 0);
    EXPECT_TRUE(r.mostrata(VistaDominio::kChiaveImpossibile));
}

// Two settings files that fuzzing made: the copies of the points per field
// and of the scale ratio differ from their fields, and switches hold bytes
// such as 233. Taken as the viewer's own they asked a domain of 255
// meridians with a value text at every point, or of 1537 points a meridian:
// a scene 10 to 100 times the work of the defaults'. They are no file the
// viewer wrote: it opens on the defaults, and computes and draws what the
// defaults ask, point for point.
TEST_F(VistaDominioStrada, ASettingsFileTheViewerDidNotWriteAsksNoMoreThanTheDefaults) {
    const std::string file = l.cartellaProgramma + "Dati_cfg_dominio.qv2";
    const auto lavoro = [&](const std::string& origine) {
        fs::remove(file);
        if (!origine.empty()) {
            fs::copy_file(origine, file);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        VistaDominio v(l.contestoVisualizzatori());
        EXPECT_EQ(v.fileImpostazioni, file);
        v.caricaImpostazioni();
        v.allocaDominio();
        EXPECT_EQ(v.costruisciDominio(), 1);
        const ScenaDominio s = v.costruisciScena(true);
        return std::array<std::size_t, 5>{static_cast<std::size_t>(v.numMeridiani),
                                          static_cast<std::size_t>(v.puntiPerCampo), s.elementi.size(),
                                          s.vertici.size(), s.testi.size()};
    };
    const auto predefinita = lavoro("");
    for (const char* caso : {"impostazioni-estranee-1.qv2", "impostazioni-estranee-2.qv2"}) {
        SCOPED_TRACE(caso);
        r.boxes.clear();
        EXPECT_EQ(lavoro(std::string(QUARVO_DATI_VIEWERS) + caso), predefinita);
        EXPECT_TRUE(r.boxes.empty());
        // Written again as the viewer's own.
        ImpostazioniDominio letta, attesa;
        attesa.impostazioniDefault();
        letta.fileImpostazioni = file;
        EXPECT_EQ(letta.leggiImpostazioni(), 1);
        letta.fileImpostazioni.clear();
        EXPECT_TRUE(letta == attesa);
    }
}

// No ultimate combination: no per-combination checks, the domain and Nrd are there.
TEST_F(VistaDominioStrada, JobWithoutCombinations) {
    l.sollSlu->numComb = 0;
    VistaDominio v(l.contestoVisualizzatori());
    v.caricaImpostazioni();
    v.numMeridiani = 8;
    v.puntiPerCampo = 4;
    v.allocaDominio();
    ASSERT_EQ(v.costruisciDominio(), 1);
    EXPECT_TRUE(v.combinazioni.empty());
    EXPECT_EQ(v.azioniPresenti, 0);
    EXPECT_LT(v.nrd, 0.0);
    EXPECT_EQ(v.curvaNrd.size(), 9u);
}

// One safety factor per combination: with shear acting (the calculation
// raises the moments by the shift of both shears, NTC 2018 4.1.2.3.5.4) and
// by either method of the job, the viewer's R/S and the one its report
// Dominio.rtf prints are the calculation's of risult.ris; the polygons of the
// grid alone gave up to 3 % less (issue: 1.3690 against 1.3849).
TEST_F(VistaDominioStrada, ViewerAndItsReportShowTheCalculationsFactor) {
    DatiSoll& s = *l.sollSlu;
    ASSERT_NE(s.conTaglio, 0);
    for (int i = 5; i < s.numComb; i += 2) {
        const auto k = static_cast<std::size_t>(i);
        // Not on the heaviest compressions: at sigma cp = N / Ac near fcd
        // alpha c leaves the web struts less than these shears (above 180 t,
        // 0.85 fcd on 1500 cm2), a failed strut stops the verification there,
        // and the combinations after it get no factor to compare.
        if (s.n[k] > 180000.0) continue;
        s.tx[k] = 1500.0 + 10.0 * i;  // kg
        s.ty[k] = -4000.0 + 25.0 * i;
    }
    for (const int metodo : {0, 1}) {
        l.metodoSL = metodo;
        ASSERT_NO_FATAL_FAILURE(verificaMotore());
        VistaDominio v(l.contestoVisualizzatori());
        v.caricaImpostazioni();
        v.allocaDominio();
        ASSERT_EQ(v.costruisciDominio(), 1);
        ASSERT_EQ(v.scriviRelazione(), 1);
        const std::string relazione = leggiTestoFile(v.percorsoRelazione());
        std::size_t dove = 0;
        int raggi = 0, spostati = 0;
        for (int i = 0; i < s.numComb; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const VerificaCombinazione& c = v.combinazioni[k];
            if (c.tipoVerifica != kVerificaRaggio) continue;
            ++raggi;
            const double fattore = motore.sicComb[k];
            EXPECT_NEAR(c.resistenza / c.sollecitazione, fattore, 1e-6 * fattore) << metodo << " comb " << i + 1;
            // The report prints the smaller of R/S and the axial check.
            double atteso = fattore;
            if (c.nS < 0.0) atteso = std::min(atteso, std::fabs(v.nrd / c.nS));
            const std::string testo = formattaC(atteso > 99.0 ? "%6.2f" : "%6.4f", atteso);
            const std::size_t trovato = relazione.find(testo, dove);
            ASSERT_NE(trovato, std::string::npos) << metodo << " comb " << i + 1 << " " << testo;
            dove = trovato + testo.size();
            if (s.tx[k] != 0.0) ++spostati;
        }
        EXPECT_GT(raggi, 80) << metodo;
        EXPECT_GT(spostati, 40) << metodo;
    }
}

// A combination without actions has no ratio of resistance to action: it is
// never the one that governs and no factor is printed for it. The beam under
// one null combination and one of 5 t*m (R/S about 2.8, the engine's): the
// summary names the second, the panel of the first says it has no actions,
// and Dominio.rtf prints "--" where the factor stands, without an asterisk.
// The "Trave" job with the given combinations (kg, kg*m, N compression
// positive), saved and opened again, and its domain built by the viewer.
struct DominioTrave : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    Ripristina<int> metodo{metodoCalcolo, 1};
    Quarvo2Base w;
    FinestraDominio l;
    std::unique_ptr<VistaDominio> v;
    std::function<void(Quarvo2Base&)> ritocca;  // what the job changes before it is saved

    void costruisci(std::initializer_list<std::array<double, 3>> combinazioni) {
        r.rispostaPredefinita = Id::No;
        preparaLavoroTrave(w, t.percorso());
        for (const auto& c : combinazioni) aggiungiCombinazione(*w.sollSlu, c[0], c[1], c[2]);
        if (ritocca) ritocca(w);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        v = std::make_unique<VistaDominio>(l.contestoVisualizzatori());
        v->caricaImpostazioni();
        v->allocaDominio();
        ASSERT_EQ(v->costruisciDominio(), 1);
    }
};

TEST_F(DominioTrave, ANullCombinationNeverGovernsAndHasNoFactor) {
    ASSERT_NO_FATAL_FAILURE(costruisci({{0, 0, 0}, {0, 5000, 0}}));
    VistaDominio& v = *this->v;
    ASSERT_EQ(v.combinazioni.size(), 2u);
    ASSERT_EQ(v.combinazioni[0].tipoVerifica, kVerificaNulla);
    const double rs = v.combinazioni[1].resistenza / v.combinazioni[1].sollecitazione;
    ASSERT_GT(rs, 1.5);
    EXPECT_EQ(v.riepilogo().totali.testo, formattaC("Comb. pi\xF9 gravosa: 2;  R/S=%.4f > 1", rs));
    const PannelloCombinazione p = v.pannelloCombinazione(0);
    EXPECT_EQ(p.rSuS, "--");
    EXPECT_EQ(p.verifica.testo, "Comb. 1: azioni nulle");

    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::vector<std::string> celle = celleRtf(leggiTestoFile(v.percorsoRelazione()));
    // The row of combination 1 follows the unit row's last cell.
    const auto riga = std::find(celle.begin(), celle.end(), "1");
    ASSERT_LE(riga + 14, celle.end());
    EXPECT_EQ(*(riga + 11), "--");
    EXPECT_EQ(*(riga + 12), "0");
    EXPECT_EQ(*(riga + 13), "");
    EXPECT_NE(std::find(celle.begin(), celle.end(), "Tutte le combinazioni sono verificate a sforzo normale e flessione SLU"),
              celle.end());
    EXPECT_EQ(std::find(celle.begin(), celle.end(), "1.0000"), celle.end());
}

// A combination after one whose web struts fail is never verified by the
// calculation, and the viewer gives it no verdict of its own: no R/S in its
// panel, "--" and "I" in Dominio.rtf (closed red), and the summary does not
// call the most onerous combination satisfied though combination 1 resists
// its bending. Combination 1: N 190 t, Mx 1 t m, Ty 15 t on the beam under
// NTC 2018: alpha c = 2.5 (1 - 126.67 / 141.1) = 0.2557, VRcd = 0.9 x 46 x 30
// x 0.2557 x 0.5 x 141.1 x 0.5 = 11 204 kg < 15 000 kg (NTC 2018 [4.1.28]).
TEST_F(DominioTrave, ACombinationAfterAStopHasNoVerdictOfTheViewer) {
    ritocca = [](Quarvo2Base& q) {
        q.datiOpzioni->norma = kNormaNTC2018;
        q.datiOpzioni->tipoAnalisi = 0;
        q.sollSlu->ty[0] = 15000;  // kg
    };
    ASSERT_NO_FATAL_FAILURE(costruisci({{190000, 1000, 0}, {10000, 8000, 0}}));
    VistaDominio& v = *this->v;
    ASSERT_EQ(v.combinazioni.size(), 2u);
    ASSERT_EQ(v.combinazioni[0].tipoVerifica, kVerificaRaggio);
    EXPECT_GT(v.combinazioni[0].resistenza / v.combinazioni[0].sollecitazione, 1.0);
    EXPECT_EQ(v.combinazioni[1].tipoVerifica, kVerificaNonRaggiunta);
    EXPECT_FALSE(v.verificata(v.combinazioni[1]));
    const PannelloCombinazione p = v.pannelloCombinazione(1);
    EXPECT_EQ(p.rSuS, "--");
    EXPECT_EQ(p.verifica.testo, "Comb. 2: non verificata, calcolo interrotto prima");
    EXPECT_EQ(v.riepilogo().totali.testo, "Comb. non tutte verificate: calcolo interrotto");

    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::vector<std::string> celle = celleRtf(leggiTestoFile(v.percorsoRelazione()));
    const auto unita = std::find(celle.begin(), celle.end(), "n.ro");
    ASSERT_LE(unita + 14 + 28, celle.end());
    const auto riga2 = unita + 14 + 14;
    EXPECT_EQ(*riga2, "2");
    EXPECT_EQ(*(riga2 + 1), "10.00");  // its N, 10 t
    for (int k = 4; k <= 11; ++k) EXPECT_EQ(*(riga2 + k), "--") << k;
    EXPECT_EQ(*(riga2 + 13), "I");
    EXPECT_NE(std::find(celle.begin(), celle.end(),
                        "*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU"),
              celle.end());
}

// The help page of the domain viewer says what its report holds: the report
// "Dominio.rtf" that the viewer writes has no picture, so the page promises
// none (the moment-curvature viewer's report, which has the diagram's
// picture, is said apart).
TEST_F(DominioTrave, ThePageSaysWhatTheDomainReportHolds) {
    ASSERT_NO_FATAL_FAILURE(costruisci({{0, 5000, 0}}));
    VistaDominio& v = *this->v;
    ASSERT_EQ(v.scriviRelazione(), 1);
    const std::string rtf = leggiTestoFile(v.percorsoRelazione());
    const bool conImmagine = rtf.find("\\pict") != std::string::npos;
    const std::string pagina = leggiTestoFile(std::string(QUARVO_SORGENTI) + "resources/guida/pagine/164.md");
    const auto voce = pagina.find("**Crea e vedi relazione...**");
    ASSERT_NE(voce, std::string::npos);
    const std::string descrizione = pagina.substr(voce, pagina.find(')', voce) - voce);
    EXPECT_NE(descrizione.find("Dominio.rtf"), std::string::npos) << descrizione;
    EXPECT_EQ(descrizione.find("con l'immagine") != std::string::npos, conImmagine) << descrizione;
    EXPECT_EQ(descrizione.find("senza immagine") != std::string::npos, !conImmagine) << descrizione;
}

}  // namespace
