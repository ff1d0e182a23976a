// The stored results of a job belong to its material as the run took it. On
// the road: the 30 x 50 beam saved in its folder and opened through the job
// reader, its bars designed by limit states; then the job's material is
// changed in the shared archive through the material window's own steps
// (a weaker steel, a stronger concrete), with the job open or with another
// job open, and saved. Every output of the results (results window, report,
// bar schedule, construction drawing, the viewers' command) says, in one
// message naming the material, that the results are of the material as it
// was, and shows none of them; the same after a restart; a new calculation
// brings them back, of the material as it is. An edit of the material thrown
// away, and a design given up, leave the results as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "drawings/EsecSez.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kChiaveMaterialeCambiato = 32697;
constexpr int kChiaveRisultatiMancanti = 10343;
constexpr int kStatiLimite = 1;
constexpr int kNorma = kNormaNTC2018;
constexpr int kClasseForte = 3545;  // C35/45
// A shear the concrete of the beam cannot carry: a design asks to resize it.
constexpr double kTaglioEccessivo = 500000.0;  // kg

// The material window's steps on a copy of the job's material, then its OK.
enum class Cambio { AcciaioPiuDebole, CalcestruzzoPiuForte };

struct Scritti {
    std::string relazione, distinta, dxf;
};

class StradaMaterialeCambiato : public ::testing::Test {
  protected:
    void SetUp() override { metodo = metodoCalcolo; }
    void TearDown() override { metodoCalcolo = metodo; }

    static void impostazioni(Quarvo2Base& l) {
        l.metodoSL = 1;
        l.progettoBarre = 1;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
    }
    // "Progetto S.L." of the job in l: the design replaces the bars.
    void progetta(Quarvo2Base& l) {
        metodoCalcolo = kStatiLimite;
        impostazioni(l);
        r.boxes.clear();
        r.risposte = {Id::Yes};  // the bars may be replaced
        r.rispostaPredefinita = Id::No;  // no results window afterwards
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_FALSE(r.mostrata(kChiaveNonConverge)) << boxes();
        ASSERT_TRUE(r.mostrata(kChiaveVediRisultati)) << boxes();
    }
    std::string boxes() const {
        std::string s;
        for (const auto& b : r.boxes) s += std::to_string(b.chiave) + " " + b.testo + "; ";
        return s;
    }
    // The material window on the job's material: the change, "Yes" to every
    // question, OK. The job is marked modified by the window.
    void modifica(Quarvo2Base& l, Cambio c) {
        Materiale* m = l.materialeLavoro();
        ASSERT_NE(m, nullptr);
        Materiale copia(l.materiali.get());
        copia.nome = m->nome;
        copia.copiaDatiElemento(*m);
        r.risposte = {Id::Yes, Id::Yes, Id::Yes};
        if (c == Cambio::AcciaioPiuDebole)
            ASSERT_EQ(cambioAcciaio(copia, false, kFeB32k, kNorma, "prova"), Aggiorna::Tutto);
        else
            ASSERT_EQ(cambioClasse(copia, kNorma, posizioneClasse(kNorma, kClasseForte)), Aggiorna::Tutto);
        ASSERT_TRUE(accettaMateriale(copia, *m, kNorma, true));
        r.risposte.clear();
    }
    static Scritti leggi(const Quarvo2Base& l) {
        const auto dxf = leggiByteFile(l.cartellaLavoro + "Trave.dxf");
        return {leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"), leggiTestoFile(l.cartellaLavoro + "Distinta.rtf"),
                std::string(dxf.begin(), dxf.end())};
    }
    static void rimuoviScritti(const Quarvo2Base& l) {
        for (const char* nome : {"Relaz.rtf", "Distinta.rtf", "Trave.dxf"})
            std::remove((l.cartellaLavoro + nome).c_str());
    }
    // The outputs of the Results menu written again from the stored results.
    Scritti mostra(Quarvo2Base& l) {
        rimuoviScritti(l);
        r.boxes.clear();
        EXPECT_EQ(l.outSez->outRelazione(0), 1) << boxes();
        EXPECT_EQ(l.outSez->outDistinta(), 1) << boxes();
        EXPECT_EQ(l.esecSez->esegui(), 1) << boxes();
        EXPECT_EQ(l.esecSez->scriviDxf(), 1);
        l.esecSez->cancellaDisegno();
        EXPECT_FALSE(r.mostrata(kChiaveMaterialeCambiato)) << boxes();
        return leggi(l);
    }
    // Every output says the one message naming the material, and writes
    // and shows nothing.
    void tuttiRifiutano(Quarvo2Base& l, const std::string& materiale) {
        rimuoviScritti(l);
        const std::string atteso = leggiMessaggio(kChiaveMaterialeCambiato, materiale.c_str());
        ASSERT_NE(atteso.find(materiale), std::string::npos);
        const struct {
            const char* nome;
            std::function<int()> comando;
        } uscite[] = {
            {"results window", [&] { return l.outSez->vediRisultati(); }},
            {"report", [&] { return l.outSez->outRelazione(0); }},
            {"bar schedule", [&] { return l.outSez->outDistinta(); }},
            {"construction drawing", [&] { return l.esecSez->esegui(); }},
        };
        for (const auto& u : uscite) {
            SCOPED_TRACE(u.nome);
            r.boxes.clear();
            EXPECT_EQ(u.comando(), 0);
            ASSERT_EQ(r.boxes.size(), 1u) << boxes();
            EXPECT_EQ(r.boxes[0].testo, atteso);
            EXPECT_FALSE(r.mostrata(kChiaveRisultatiMancanti));
        }
        EXPECT_EQ(l.modoVista, 1);
        for (const char* nome : {"Relaz.rtf", "Distinta.rtf", "Trave.dxf"})
            EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + nome)) << nome;
        // The viewers' command says it before they calculate with the
        // material as it is now.
        SCOPED_TRACE("viewers");
        r.boxes.clear();
        EXPECT_TRUE(l.controllaPrimaDelDominio());
        ASSERT_EQ(r.boxes.size(), 1u) << boxes();
        EXPECT_EQ(r.boxes[0].testo, atteso);
    }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
};

struct Caso {
    const char* nome;
    Cambio cambio;
    bool apertoDuranteLaModifica;
};

class StradaMaterialeCambiatoCasi : public StradaMaterialeCambiato, public ::testing::WithParamInterface<Caso> {};

TEST_P(StradaMaterialeCambiatoCasi, EveryOutputSaysTheResultsAreOfTheMaterialAsItWas) {
    const Caso c = GetParam();
    Quarvo2Base lavoro, altro;
    ASSERT_TRUE(salvaTraveConTaglio(lavoro, t.percorso() + "A/", kNorma));
    ASSERT_TRUE(salvaTraveConTaglio(altro, t.percorso() + "B/", kNorma));
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(lavoro, l), 1);
    ASSERT_NO_FATAL_FAILURE(progetta(l));
    ASSERT_TRUE(l.salvaLavoro());
    const Scritti delProgetto = leggi(l);
    ASSERT_FALSE(delProgetto.relazione.empty());
    const std::string materiale = l.materialeLavoro()->nome;

    if (c.apertoDuranteLaModifica) {
        ASSERT_NO_FATAL_FAILURE(modifica(l, c.cambio));
        ASSERT_TRUE(l.salvaLavoro());
        SCOPED_TRACE("the job open during the edit");
        ASSERT_NO_FATAL_FAILURE(tuttiRifiutano(l, materiale));
    } else {
        ASSERT_EQ(riapriLavoro(altro, l), 1);
        ASSERT_NO_FATAL_FAILURE(modifica(l, c.cambio));
        ASSERT_TRUE(l.salvaLavoro());
    }
    ASSERT_EQ(riapriLavoro(lavoro, l), 1);
    {
        SCOPED_TRACE("opened again");
        ASSERT_NO_FATAL_FAILURE(tuttiRifiutano(l, materiale));
    }
    Quarvo2Base riavviato;
    impostazioni(riavviato);
    ASSERT_EQ(riapriLavoro(lavoro, riavviato), 1);
    {
        SCOPED_TRACE("after a restart");
        ASSERT_NO_FATAL_FAILURE(tuttiRifiutano(riavviato, materiale));
    }

    // Calculated again: the outputs are back, of the material as it is.
    ASSERT_NO_FATAL_FAILURE(progetta(riavviato));
    const Scritti nuovo = leggi(riavviato);
    const Scritti mostrato = mostra(riavviato);
    EXPECT_EQ(mostrato.relazione, nuovo.relazione);
    EXPECT_EQ(mostrato.distinta, nuovo.distinta);
    EXPECT_EQ(mostrato.dxf, nuovo.dxf);
    EXPECT_NE(nuovo.relazione, delProgetto.relazione);
    r.boxes.clear();
    EXPECT_TRUE(riavviato.controllaPrimaDelDominio());
    EXPECT_FALSE(r.mostrata(kChiaveMaterialeCambiato)) << boxes();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StradaMaterialeCambiatoCasi,
    ::testing::Values(Caso{"WeakerSteelJobOpen", Cambio::AcciaioPiuDebole, true},
                      Caso{"WeakerSteelJobClosed", Cambio::AcciaioPiuDebole, false},
                      Caso{"StrongerConcreteJobOpen", Cambio::CalcestruzzoPiuForte, true},
                      Caso{"StrongerConcreteJobClosed", Cambio::CalcestruzzoPiuForte, false}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The job's material removed from the archive while another job is open:
// the job opens with the default material in its place, and its results,
// of the material removed, are said as such, naming it.
TEST_F(StradaMaterialeCambiato, TheMaterialRemovedIsNamed) {
    Quarvo2Base lavoro, altro;
    ASSERT_TRUE(salvaTraveConTaglio(lavoro, t.percorso() + "A/", kNorma));
    ASSERT_TRUE(salvaTraveConTaglio(altro, t.percorso() + "B/", kNorma));
    const std::string proprio = "C25_30_TRAVE";
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(lavoro, l), 1);
    {
        Materiale* m = l.materialeLavoro();
        ASSERT_NE(m, nullptr);
        auto* copia = new Materiale(l.materiali.get());
        copia->copiaDatiElemento(*m);
        copia->nome = proprio;
        l.materiali->inserisci(copia);
        l.datiMate->nomeMateriale = proprio;
        l.segnaModificato();
    }
    ASSERT_NO_FATAL_FAILURE(progetta(l));
    ASSERT_TRUE(l.salvaLavoro());

    ASSERT_EQ(riapriLavoro(altro, l), 1);
    ASSERT_TRUE(l.materiali->eliminaPerNome(proprio));
    ASSERT_EQ(l.materiali->cercaPerNome(proprio), nullptr);
    ASSERT_TRUE(l.salvaLavoro());

    Quarvo2Base riavviato;
    impostazioni(riavviato);
    ASSERT_EQ(riapriLavoro(lavoro, riavviato), 1);
    ASSERT_NE(riavviato.datiMate->nomeMateriale, proprio);
    ASSERT_NO_FATAL_FAILURE(tuttiRifiutano(riavviato, proprio));
}

// The job's material edited in the archive with the job open, then the job
// closed answering No to saving: the results of the job as saved are there
// after a restart, and the outputs are those of its run.
TEST_F(StradaMaterialeCambiato, AnEditThrownAwayKeepsTheResults) {
    Quarvo2Base lavoro;
    ASSERT_TRUE(salvaTraveConTaglio(lavoro, t.percorso() + "A/", kNorma));
    Scritti delProgetto;
    {
        Quarvo2Base l;
        ASSERT_EQ(riapriLavoro(lavoro, l), 1);
        ASSERT_NO_FATAL_FAILURE(progetta(l));
        ASSERT_TRUE(l.salvaLavoro());
        delProgetto = leggi(l);
        ASSERT_NO_FATAL_FAILURE(modifica(l, Cambio::AcciaioPiuDebole));
        ASSERT_TRUE(l.controllaModificato());
        // Closed answering No: nothing is saved.
        r.risposte = {Id::No};
        l.chiudiLavoro();
    }
    EXPECT_TRUE(std::filesystem::exists(lavoro.cartellaLavoro + "risult.ris"));
    EXPECT_TRUE(std::filesystem::exists(lavoro.cartellaLavoro + "VettRisult.ris"));
    Quarvo2Base riavviato;
    impostazioni(riavviato);
    ASSERT_EQ(riapriLavoro(lavoro, riavviato), 1);
    const Scritti mostrato = mostra(riavviato);
    EXPECT_FALSE(r.mostrata(kChiaveRisultatiMancanti)) << boxes();
    EXPECT_EQ(mostrato.relazione, delProgetto.relazione);
    EXPECT_EQ(mostrato.distinta, delProgetto.distinta);
    EXPECT_EQ(mostrato.dxf, delProgetto.dxf);
}

// A verification, then a design of the same job given up (the concrete
// cannot carry the shear) with the bars put back: the verification's
// results are still the job's, in the same program and after a restart.
TEST_F(StradaMaterialeCambiato, ADesignGivenUpKeepsTheResults) {
    Quarvo2Base lavoro;
    ASSERT_TRUE(salvaTraveConTaglio(lavoro, t.percorso() + "A/", kNormaNTC2008));
    lavoro.sollSlu->ty[0] = kTaglioEccessivo;
    lavoro.segnaModificato();
    ASSERT_TRUE(lavoro.salvaLavoro());
    Quarvo2Base l;
    ASSERT_EQ(riapriLavoro(lavoro, l), 1);
    metodoCalcolo = kStatiLimite;
    impostazioni(l);
    l.progettoBarre = 0;
    l.progettoStaffe = 0;  // the stirrups as given: the drawing lays them
    r.rispostaPredefinita = Id::No;
    ASSERT_EQ(eseguiCalcolo(l), 1);
    ASSERT_TRUE(r.mostrata(kChiaveVediRisultati)) << boxes();
    const Scritti verifica = mostra(l);
    ASSERT_FALSE(verifica.relazione.empty());

    impostazioni(l);
    r.boxes.clear();
    r.risposte = {Id::Yes};  // the bars may be replaced
    ASSERT_EQ(eseguiCalcolo(l), 1);
    ASSERT_FALSE(r.mostrata(kChiaveVediRisultati)) << boxes();
    ASSERT_FALSE(l.controllaModificato());
    {
        SCOPED_TRACE("the same program");
        const Scritti dopo = mostra(l);
        EXPECT_EQ(dopo.relazione, verifica.relazione);
        EXPECT_EQ(dopo.distinta, verifica.distinta);
    }
    Quarvo2Base riavviato;
    impostazioni(riavviato);
    ASSERT_EQ(riapriLavoro(lavoro, riavviato), 1);
    {
        SCOPED_TRACE("after a restart");
        const Scritti dopo = mostra(riavviato);
        EXPECT_EQ(dopo.relazione, verifica.relazione);
        EXPECT_EQ(dopo.distinta, verifica.distinta);
    }
}

}  // namespace
