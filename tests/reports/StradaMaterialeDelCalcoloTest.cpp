// A job's reports shown again say what its own run found, whatever other
// jobs ran since: the material archive is shared by every job, and each run
// sets the values of the job's material for its own code. On the road: two
// jobs of the 30 x 50 beam with the default material, saved in their folders
// and opened through the job reader; the first one verified, the second one
// (another code, the other method) verified and saved, the first one opened
// again and its report, bar schedule and drawing written from its stored
// results, in the same program and after a restart. The material's own
// values changed in the archive make those results stale instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawings/EsecSez.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kTensioniAmmissibili = 0;
constexpr int kStatiLimite = 1;
// The share by which the other job's user changes the archive steel's fyk.
constexpr double kFykCambiato = 1.2;
constexpr int kChiaveMaterialeCambiato = 32697;

struct Caso {
    const char* nome;
    int norma, metodo;            // the job shown again
    int normaAltro, metodoAltro;  // the job that runs in between
    bool sismica = false;         // the job shown again under the seismic rules of beams
};

// What a job's run wrote, or what showing it again writes.
struct Scritti {
    std::string relazione, distinta, dxf;
};

class StradaMaterialeDelCalcolo : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        metodo = metodoCalcolo;
        r.rispostaPredefinita = Id::No;  // no results window afterwards
    }
    void TearDown() override { metodoCalcolo = metodo; }

    // The beam under N = 20 t, Mx = 8 t*m and Ty = 6 t under the code, saved
    // in its own folder.
    static void salva(Quarvo2Base& w, const std::string& cartella, int norma) {
        ASSERT_TRUE(salvaTraveConTaglio(w, cartella, norma));
    }
    // The program's settings the user chose: every report part.
    static void impostazioni(Quarvo2Base& l) {
        l.metodoSL = 1;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        l.partiRelazione.fill(1);
    }
    // The verification command on the job in l under the method.
    void verifica(Quarvo2Base& l, int metodoDelLavoro) {
        metodoCalcolo = metodoDelLavoro;
        impostazioni(l);
        r.boxes.clear();
        // The default material's gammaC is the NTC one: under the D.M. 1996 go on.
        const int norma = l.datiOpzioni->norma;
        r.risposte.clear();
        if (norma == kNormaDM96 || norma == kNormaNTC2005) r.risposte = {Id::Yes};
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_FALSE(r.mostrata(kChiaveNonConverge));
    }
    static Scritti leggi(const Quarvo2Base& l) {
        const auto dxf = leggiByteFile(l.cartellaLavoro + "Trave.dxf");
        return {leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"), leggiTestoFile(l.cartellaLavoro + "Distinta.rtf"),
                std::string(dxf.begin(), dxf.end())};
    }
    // The job in l shown again: the report and the schedule of the Results
    // menu, the construction drawing and its DXF, from the stored results.
    static Scritti mostra(Quarvo2Base& l) {
        for (const char* nome : {"Relaz.rtf", "Distinta.rtf", "Trave.dxf"}) std::remove((l.cartellaLavoro + nome).c_str());
        EXPECT_EQ(l.outSez->outRelazione(0), 1);
        EXPECT_EQ(l.outSez->outDistinta(), 1);
        EXPECT_EQ(l.esecSez->esegui(), 1);
        EXPECT_EQ(l.esecSez->scriviDxf(), 1);
        l.esecSez->cancellaDisegno();
        return leggi(l);
    }
    // The text of a report, line by line.
    static std::string testo(const std::string& rtf) {
        std::string t;
        for (const auto& run : leggiRtf(rtf).run) t += run.testo + "\n";
        return t;
    }
    static void confronta(const Scritti& atteso, const Scritti& letto) {
        ASSERT_FALSE(atteso.relazione.empty());
        ASSERT_FALSE(atteso.distinta.empty());
        ASSERT_FALSE(atteso.dxf.empty());
        EXPECT_EQ(testo(letto.relazione), testo(atteso.relazione));
        EXPECT_EQ(letto.relazione, atteso.relazione);
        EXPECT_EQ(letto.distinta, atteso.distinta);
        EXPECT_EQ(letto.dxf, atteso.dxf);
    }

    // The report of results whose material changed since their run: the
    // message that says so, naming the material, and no report written.
    void nonMostrati(Quarvo2Base& l) {
        std::remove((l.cartellaLavoro + "Relaz.rtf").c_str());
        r.boxes.clear();
        EXPECT_EQ(l.outSez->outRelazione(0), 0);
        ASSERT_TRUE(r.mostrata(kChiaveMaterialeCambiato));
        EXPECT_NE(r.boxes.back().testo.find(l.materialeLavoro()->nome), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + "Relaz.rtf"));
    }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
};

TEST_P(StradaMaterialeDelCalcolo, TheReportsShownAgainAreThoseOfTheJobsOwnRun) {
    const Caso c = GetParam();
    Quarvo2Base lavoro, altro;
    salva(lavoro, t.percorso() + "A/", c.norma);
    salva(altro, t.percorso() + "B/", c.normaAltro);
    if (c.sismica) {
        lavoro.datiOpzioni->tipoAnalisi = 1;
        lavoro.segnaModificato();
        ASSERT_TRUE(lavoro.salvaLavoro());
    }

    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(lavoro, l), 1);
    verifica(l, c.metodo);
    const Scritti delCalcolo = leggi(l);
    // The seismic beam's edges are printed with the steel of the run.
    EXPECT_EQ(testo(delCalcolo.relazione).find("Bordo superiore teso") != std::string::npos, c.sismica);
    // Shown again at once, before anything else ran.
    confronta(delCalcolo, mostra(l));

    // The other job runs and is saved: the archive keeps the values of its code.
    ASSERT_EQ(riapriLavoro(altro, l), 1);
    verifica(l, c.metodoAltro);
    ASSERT_TRUE(l.salvaLavoro());
    if (c.sismica) {
        // The other job's user gives the shared steel another fyk in the
        // archive: the first job's results are of its steel as it was, and
        // its report says so instead of printing the edges' ratios and
        // limits of either steel.
        Materiale* m = l.materialeLavoro();
        ASSERT_NE(m, nullptr);
        m->fyk *= kFykCambiato;
        ASSERT_EQ(l.materiali->salvaArchivio(l.percorsoArchivioMateriali()), 1);
    }

    ASSERT_EQ(riapriLavoro(lavoro, l), 1);
    {
        SCOPED_TRACE("the same program");
        if (c.sismica)
            nonMostrati(l);
        else
            confronta(delCalcolo, mostra(l));
    }
    Quarvo2Base riavviato;
    impostazioni(riavviato);
    ASSERT_EQ(riapriLavoro(lavoro, riavviato), 1);
    {
        SCOPED_TRACE("after a restart");
        if (c.sismica)
            nonMostrati(riavviato);
        else
            confronta(delCalcolo, mostra(riavviato));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StradaMaterialeDelCalcolo,
    ::testing::Values(Caso{"Ntc2018StatiLimiteDopoDm96TensioniAmmissibili", kNormaNTC2018, kStatiLimite,
                           kNormaDM96, kTensioniAmmissibili},
                      Caso{"Dm96TensioniAmmissibiliDopoNtc2018StatiLimite", kNormaDM96, kTensioniAmmissibili,
                           kNormaNTC2018, kStatiLimite},
                      Caso{"Ntc2018TensioniAmmissibiliDopoDm96StatiLimite", kNormaNTC2018, kTensioniAmmissibili,
                           kNormaDM96, kStatiLimite},
                      Caso{"Ntc2008StatiLimiteDopoDm96StatiLimite", kNormaNTC2008, kStatiLimite, kNormaDM96,
                           kStatiLimite},
                      Caso{"TraveSismicaNtc2018DopoDm96StatiLimite", kNormaNTC2018, kStatiLimite, kNormaDM96,
                           kStatiLimite, true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
