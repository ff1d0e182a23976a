#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "drawings/EsecSez.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/ControlliCalcolo.h"
#include "frame/Quarvo2Base.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "reports/OutSezRtfS.h"
#include "tests/frame/LavoroRicevuto.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

// Every road of a value meets the bound its window holds it to: a job
// received with rules, loads or bars no window takes opens with one message
// that names them, and a calculation refuses them naming the field, the
// value and the bound; a file a link or a pipe stands for is said as such.

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveFuoriCampo = 29503;
constexpr int kChiaveFuoriLimitiCalcolo = 30540;
constexpr int kChiaveOltreLimitiLettura = 32266;
constexpr int kChiaveTrasversaleCalcolo = 32265;
constexpr int kChiaveMaterialeCalcolo = 32267;
constexpr int kChiaveFileNonRegolare = 29500;
constexpr int kChiaveNonFileAlPosto = 32268;
constexpr int kChiaveRisultatiMancanti = 10343;

struct LettureLimiti : LavoroRicevuto {
    ImpostaUnita unita{kUnitaTecniche};

    // The plain boxes (not questions) shown since the last clear.
    std::vector<RisponditoreTest::Box> avvisi() const {
        std::vector<RisponditoreTest::Box> v;
        for (const auto& b : r.boxes)
            if ((b.flags & Mb::ButtonsMask) == Mb::Ok) v.push_back(b);
        return v;
    }
    // A calculation refused before it ran: 0, no results file, the box's text.
    std::string calcoloRifiutato(int chiave) {
        r.boxes.clear();
        fs::remove(w.cartellaLavoro + "risult.ris");
        EXPECT_EQ(eseguiCalcolo(w), 0);
        EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
        EXPECT_TRUE(r.mostrata(chiave));
        EXPECT_TRUE(r.erroriInterni.empty());
        return testoDi(r, chiave);
    }
};

struct CasoRegola {
    const char* nome;
    std::function<void(ValoriArma&)> guasta;
    const char* letto;    // what the reader's message names
    const char* calcolo;  // what the calculation's refusal names
    std::function<bool(const ValoriArma&)> predefinito;  // the value read is the default
};

const ValoriArma kPredefinite;

// The rules the reviewer sent, each outside the range of the rules window.
const CasoRegola kRegole[] = {
    {"stirrup pitch -25 cm", [](ValoriArma& a) { a.passoStaffe = -25; }, "Staffe: Passo (1 - 99 cm)",
     "Staffe: Passo = -25; valori ammessi da 1 a 99 cm",
     [](const ValoriArma& a) { return a.passoStaffe == kPredefinite.passoStaffe; }},
    {"stirrup pitch 1e-300 cm", [](ValoriArma& a) { a.passoStaffe = 1e-300; }, "Staffe: Passo (1 - 99 cm)",
     "Staffe: Passo = 1e-300;", [](const ValoriArma& a) { return a.passoStaffe == kPredefinite.passoStaffe; }},
    {"stirrup pitch 0.9 cm", [](ValoriArma& a) { a.passoStaffe = 0.9; }, "Staffe: Passo (1 - 99 cm)",
     "Staffe: Passo = 0.9;", [](const ValoriArma& a) { return a.passoStaffe == kPredefinite.passoStaffe; }},
    {"stirrup pitch 0.01 cm", [](ValoriArma& a) { a.passoStaffe = 0.01; }, "Staffe: Passo (1 - 99 cm)",
     "Staffe: Passo = 0.01;", [](const ValoriArma& a) { return a.passoStaffe == kPredefinite.passoStaffe; }},
    {"stirrup pitch 10000.1 cm", [](ValoriArma& a) { a.passoStaffe = 10000.1; }, "Staffe: Passo (1 - 99 cm)",
     "Staffe: Passo = 10000.1;", [](const ValoriArma& a) { return a.passoStaffe == kPredefinite.passoStaffe; }},
    {"bent-bar pitch -25 cm",
     [](ValoriArma& a) {
         a.insPiegati = 1;
         a.percStaffe = 50;
         a.percPiegati = 50;
         a.passoPiegati = -25;
     },
     "Barre piegate: Passo (1 - 99 cm)", "Barre piegate: Passo = -25; valori ammessi da 1 a 99 cm",
     [](const ValoriArma& a) { return a.passoPiegati == kPredefinite.passoPiegati && a.insPiegati == 1; }},
    {"stirrup inclination 0", [](ValoriArma& a) { a.inclinStaffe = 0; }, "Staffe: Inclinaz. (45 - 90 gradi)",
     "Staffe: Inclinaz. = 0; valori ammessi da 45 a 90 gradi",
     [](const ValoriArma& a) { return a.inclinStaffe == kPredefinite.inclinStaffe; }},
    {"stirrup inclination 1", [](ValoriArma& a) { a.inclinStaffe = 1; }, "Staffe: Inclinaz. (45 - 90 gradi)",
     "Staffe: Inclinaz. = 1;", [](const ValoriArma& a) { return a.inclinStaffe == kPredefinite.inclinStaffe; }},
    {"stirrup inclination 200", [](ValoriArma& a) { a.inclinStaffe = 200; }, "Staffe: Inclinaz. (45 - 90 gradi)",
     "Staffe: Inclinaz. = 200;", [](const ValoriArma& a) { return a.inclinStaffe == kPredefinite.inclinStaffe; }},
    {"bent-bar inclination 0", [](ValoriArma& a) { a.inclinPiegati = 0; }, "Barre piegate: Inclinaz. (45 - 90 gradi)",
     "Barre piegate: Inclinaz. = 0;", [](const ValoriArma& a) { return a.inclinPiegati == kPredefinite.inclinPiegati; }},
    {"stirrups' share 150 %", [](ValoriArma& a) { a.percStaffe = 150; }, "Staffe: % (0 - 100 %)",
     "Staffe: % = 150; valori ammessi da 0 a 100 %",
     [](const ValoriArma& a) { return a.percStaffe == kPredefinite.percStaffe; }},
    {"no leg of the bent bars", [](ValoriArma& a) { a.numBracciPiegati = 0; }, "Barre piegate: Nr bracci (1 - 10)",
     "Barre piegate: Nr bracci = 0; valori ammessi da 1 a 10)",
     [](const ValoriArma& a) { return a.numBracciPiegati == kPredefinite.numBracciPiegati; }},
    {"bars 10000.1 cm apart", [](ValoriArma& a) { a.distMinBarreLat = 10000.1; }, "Distanza minima laterale tra le barre (0 - 300 cm)",
     "Distanza minima laterale tra le barre = 10000.1; valori ammessi da 0 a 300 cm",
     [](const ValoriArma& a) { return a.distMinBarreLat == kPredefinite.distMinBarreLat; }},
    {"an available diameter of 100.1 mm", [](ValoriArma& a) { a.diametri[4] = 100.1; },
     "Diametro n.ro 5 (0 - 100 mm)", "Diametro n.ro 5 = 100.1; valori ammessi da 0 a 100 mm",
     [](const ValoriArma& a) { return a.diametri[4] == kPredefinite.diametri[4]; }},
    {"pin holders 0 cm from the bars", [](ValoriArma& a) { a.distMinRSpi = 0; }, "Distanza minima dei reggilegature da altri ferri (1 - 20 cm)",
     "Distanza minima dei reggilegature da altri ferri = 0;", [](const ValoriArma& a) { return a.distMinRSpi == kPredefinite.distMinRSpi; }},
};

// A job received with a rule the rules window refuses opens with that rule's
// default and one message naming the rule and its range; a calculation then
// runs on the default. Before, the reader kept it: a stirrup pitch of -25 cm
// was printed "ogni -25.00 cm => Asw/s=0.00 cm2/m" beside "VERIFICA
// POSITIVA", an inclination of 0 gave "VRcd = inf N" and "VRsd = nan N".
TEST_F(LettureLimiti, ARuleOutOfItsRangeReadFromAJobTakesItsDefaultWithOneMessage) {
    for (const CasoRegola& c : kRegole) {
        SCOPED_TRACE(c.nome);
        const std::string job = salvaCome([&](Quarvo2Base& q) {
            q.sollSlu->ty[0] = 5000.0;
            c.guasta(*q.datiArma);
        });
        r.boxes.clear();
        w.apriLavoro(&job);
        ASSERT_EQ(w.fileLavoro, job);
        const auto mostrati = avvisi();
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].chiave, kChiaveFuoriCampo);
        EXPECT_NE(mostrati[0].testo.find(c.letto), std::string::npos) << mostrati[0].testo;
        EXPECT_NE(mostrati[0].testo.find("dati.qv2"), std::string::npos) << mostrati[0].testo;
        EXPECT_TRUE(c.predefinito(*w.datiArma));
        EXPECT_EQ(regolaFuoriLimite(*w.datiArma), "");
        r.boxes.clear();
        EXPECT_EQ(eseguiCalcolo(w), 1);
        EXPECT_TRUE(r.erroriInterni.empty());
        const std::string relazione = testoRelazione(w.cartellaLavoro + "Relaz.rtf");
        EXPECT_EQ(relazione.find("nan"), std::string::npos);
        EXPECT_EQ(relazione.find("ogni -"), std::string::npos);
    }
}

// The same rules in the job in use (a DOS project, an earlier version of the
// program) stop the calculation, the domain view, the construction drawing
// and the report, naming the rule, its value and its range.
TEST_F(LettureLimiti, ARuleOutOfItsRangeInTheJobInUseStopsTheCalculationNamingItsValueAndRange) {
    ASSERT_EQ(eseguiCalcolo(w), 1);  // results to draw and report
    for (const CasoRegola& c : kRegole) {
        SCOPED_TRACE(c.nome);
        const ValoriArma prima = *w.datiArma;
        c.guasta(*w.datiArma);
        const std::string testo = calcoloRifiutato(kChiaveFuoriLimitiCalcolo);
        EXPECT_NE(testo.find("Calcolo non eseguito: le regole di armatura contengono un valore"), std::string::npos)
            << testo;
        EXPECT_NE(testo.find(c.calcolo), std::string::npos) << testo;
        r.boxes.clear();
        EXPECT_FALSE(w.controllaPrimaDelDominio());
        EXPECT_FALSE(controllaDatiDisegno(w));
        EXPECT_FALSE(controllaDatiRisultati(w));
        EXPECT_EQ(avvisi().size(), 3u);
        static_cast<ValoriArma&>(*w.datiArma) = prima;
    }
    r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_TRUE(avvisi().empty());
}

// Transverse reinforcement the rules window refuses as a whole (none of its
// kinds, or stirrups and bent bars whose shares do not add up to 100 %)
// stops the calculation with the window's own reason; before, 60 % and 30 %
// designed and verified 90 % of the shear.
TEST_F(LettureLimiti, TransverseReinforcementTheRulesWindowRefusesStopsTheCalculation) {
    const std::pair<std::function<void(ValoriArma&)>, const char*> casi[] = {
        {[](ValoriArma& a) { a.insStaffe = 0; },
         "Calcolo non eseguito: Con armatura trasversale, \xE8 necessario selezionare Staffe e/o Barre piegate"},
        {[](ValoriArma& a) {
             a.insPiegati = 1;
             a.percStaffe = 60;
             a.percPiegati = 30;
         },
         "Calcolo non eseguito: La somma delle percentuali di Staffe e Barre piegate deve essere 100"},
    };
    for (const auto& [guasta, atteso] : casi) {
        SCOPED_TRACE(atteso);
        const ValoriArma prima = *w.datiArma;
        guasta(*w.datiArma);
        EXPECT_EQ(calcoloRifiutato(kChiaveTrasversaleCalcolo).rfind(atteso, 0), 0u) << testoDi(r, kChiaveTrasversaleCalcolo);
        static_cast<ValoriArma&>(*w.datiArma) = prima;
    }
    w.datiArma->insPiegati = 1;
    w.datiArma->percStaffe = 70;
    w.datiArma->percPiegati = 30;
    r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveTrasversaleCalcolo));
}

// Loads and bars beyond the bounds of a section have no default: a job that
// holds them opens (so that they can be mended) with one message naming the
// set, the combination and the column, or the bar, with the value and the
// bound; the calculation refuses them the same way. Before, N = 1 000 000 001
// kg of the ultimate and of the rare set, and a bar at x = 10000.1 cm or of
// 1000.1 cm2, opened without a word.
TEST_F(LettureLimiti, LoadsAndBarsBeyondTheBoundsOpenNamedAndStopTheCalculation) {
    struct Caso {
        const char* nome;
        std::function<void(Quarvo2Base&)> guasta;
        std::vector<const char*> letto;  // what the open names
        const char* calcolo;             // what the calculation names first
    };
    const Caso casi[] = {
        {"ultimate and rare N of 1 000 000 001 kg",
         [](Quarvo2Base& q) {
             q.sollSlu->n[0] = 1000000001.0;
             q.sollRare->numComb = 2;
             q.sollRare->mx[1] = -1000000001.0;
         },
         {"Stati limite ultimi: combinazione 1, N = 1000000001 Kg; forze al massimo 10^9 Kg"},
         "Stati limite ultimi: combinazione 1, N = 1000000001 Kg; forze al massimo 10^9 Kg e momenti al massimo "
         "10^9 Kg x m in valore assoluto"},
        {"rare Mx of -1 000 000 001 kg m",
         [](Quarvo2Base& q) {
             q.sollRare->numComb = 2;
             q.sollRare->mx[1] = -1000000001.0;
         },
         {"S.l.e. rare: combinazione 2, Mx = 1000000001 Kg x m"}, "S.l.e. rare: combinazione 2, Mx = 1000000001 Kg x m"},
        {"a bar at x = 10000.1 cm", [](Quarvo2Base& q) { q.ferri->posizioni[2].x = 10000.1; },
         {"barra n. 3 (x = 10000.1 cm, y = -21 cm, area 2.01062 cm\xB2): coordinate e lunghezze al massimo 10000 cm "
          "in valore assoluto"},
         "barra n. 3 (x = 10000.1 cm"},
        {"a bar of 1000.1 cm2", [](Quarvo2Base& q) { q.ferri->aree[0] = 1000.1; },
         {"barra n. 1 (x = -11 cm, y = -21 cm, area 1000.1 cm\xB2): area di ogni barra da 0 a 1000 cm\xB2"},
         "barra n. 1 (x = -11 cm, y = -21 cm, area 1000.1 cm\xB2)"},
        {"a bar and a load",
         [](Quarvo2Base& q) {
             q.ferri->aree[0] = 1000.1;
             q.sollSlu->my[0] = -2e9;
         },
         {"barra n. 1 (", "; Stati limite ultimi: combinazione 1, My = -2000000000 Kg x m"}, "barra n. 1 ("},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string job = salvaCome(c.guasta);
        r.boxes.clear();
        w.apriLavoro(&job);
        ASSERT_EQ(w.fileLavoro, job);
        const auto mostrati = avvisi();
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].chiave, kChiaveOltreLimitiLettura);
        for (const char* parte : c.letto) EXPECT_NE(mostrati[0].testo.find(parte), std::string::npos) << mostrati[0].testo;
        const std::string testo = calcoloRifiutato(kChiaveFuoriLimitiCalcolo);
        EXPECT_NE(testo.find(c.calcolo), std::string::npos) << testo;
    }
    // At the bound the job opens without a word and is calculated.
    const std::string job = salvaCome([](Quarvo2Base& q) {
        q.sollSlu->n[0] = 1e9;
        q.ferri->aree[0] = 10.0;
    });
    r.boxes.clear();
    w.apriLavoro(&job);
    ASSERT_EQ(w.fileLavoro, job);
    EXPECT_TRUE(avvisi().empty());
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiaveFuoriLimitiCalcolo));
}

// A job with several faults says them in one box, each naming the file and
// what is wrong with it: values replaced by their defaults (the options' and
// the rules' together, in one sentence), data beyond the bounds, and what an
// older version lacked. Before, three boxes: 29503 twice, then 31681.
TEST_F(LettureLimiti, AJobWithSeveralFaultsSaysThemInOneBox) {
    const std::string job = salvaCome([](Quarvo2Base& q) {
        q.datiOpzioni->sollNote = 9;
        q.datiArma->passoStaffe = -25;
        q.datiArma->diamMaggiori = 7;
        q.ferri->aree[0] = 1000.1;
    });
    // An older layout: the file ends right after the prices (no material choice).
    const std::string dati = fs::path(job).replace_extension(".lav").string() + "/dati.qv2";
    const auto byte = leggiByteFile(dati);
    const std::size_t coda = 4 * 4 + 4 * 8 + 8 + 4 + 4 + 30;  // reserved words, marker, version, material record
    ASSERT_GT(byte.size(), coda);
    scriviByteFile(dati, std::vector<unsigned char>(byte.begin(), byte.end() - static_cast<std::ptrdiff_t>(coda)));
    r.boxes.clear();
    w.apriLavoro(&job);
    ASSERT_EQ(w.fileLavoro, job);
    const auto mostrati = avvisi();
    ASSERT_EQ(mostrati.size(), 1u);
    const std::string& testo = mostrati[0].testo;
    const std::size_t fuori = testo.find(
        "contiene valori fuori campo (Sistema di riferimento delle azioni sollecitanti; Diametri maggiori, Staffe: "
        "Passo (1 - 99 cm))");
    const std::size_t oltre = testo.find("contiene dati oltre i limiti di una sezione: barra n. 1");
    const std::size_t versione = testo.find("che non conteneva il materiale");
    EXPECT_NE(fuori, std::string::npos) << testo;
    EXPECT_NE(oltre, std::string::npos) << testo;
    EXPECT_NE(versione, std::string::npos) << testo;
    EXPECT_TRUE(fuori < oltre && oltre < versione) << testo;
    // Each names the file.
    std::size_t nominato = 0;
    for (std::size_t p = testo.find(dati); p != std::string::npos; p = testo.find(dati, p + 1)) ++nominato;
    EXPECT_EQ(nominato, 3u) << testo;
}

// The job's material in the archive with a value its window refuses takes
// the value its code gives when the archive is read, in one message naming
// the archive, the material and the fields with their ranges; in the job in
// use, the calculation refuses it naming the field, its value and the range.
// Before, with fcd -14 kg/cm2 (-1.37 N/mm2) the run printed "R/S = 2.6649 > 1
// VERIFICA POSITIVA".
TEST_F(LettureLimiti, AMaterialValueItsWindowRefusesIsReplacedOnReadingAndStopsTheCalculation) {
    struct Caso {
        const char* campo;
        double ValoriMateriale::*membro;
        double valore;
        const char* limite;
    };
    const Caso casi[] = {
        {"Fcd", &ValoriMateriale::fcd, -14.0, "Fcd = -14; valori ammessi da 5 a 10000 Kg/cm\xB2"},
        {"Fcd", &ValoriMateriale::fcd, 1e6, "Fcd = 1e+06; valori ammessi da 5 a 10000 Kg/cm\xB2"},
        {"Fyd", &ValoriMateriale::fyd, 1e9, "Fyd = 1e+09; valori ammessi da 100 a 70000 Kg/cm\xB2"},
        {"Es", &ValoriMateriale::Es, -2e5, "Es = -200000; valori ammessi da 1 a 3e+06 Kg/cm\xB2"},
        {"Fyds", &ValoriMateriale::fyds, -391.0, "Fyds = -391; valori ammessi da 100 a 70000 Kg/cm\xB2"},
        {"Fck", &ValoriMateriale::fck, 1e9, "Fck = 1e+09; valori ammessi da 5 a 10000 Kg/cm\xB2"},
    };
    const std::string archivio = w.percorsoArchivioMateriali();
    const std::string trave = w.fileLavoro;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.limite);
        Materiale& m = *w.materialeLavoro();
        const std::string nome = m.nome;
        const double giusto = m.*c.membro;
        m.*c.membro = c.valore;
        fs::remove(w.cartellaLavoro + "Relaz.rtf");
        EXPECT_EQ(calcoloRifiutato(kChiaveMaterialeCalcolo),
                  "Calcolo non eseguito: il materiale '" + nome + "' contiene un valore che la finestra del "
                  "materiale non accetta (" + c.limite + "). Correggerlo in Dati materiali, Archivio Materiali, "
                  "prima di eseguire i calcoli.");
        EXPECT_FALSE(fs::exists(w.cartellaLavoro + "Relaz.rtf"));
        // Saved so, the archive is read with the code's value in its place.
        ASSERT_EQ(w.materiali->salvaArchivio(archivio), 1);
        r.boxes.clear();
        w.nuovoLavoro();
        const auto mostrati = avvisi();
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].chiave, kChiaveFuoriCampo);
        EXPECT_NE(mostrati[0].testo.find(archivio), std::string::npos) << mostrati[0].testo;
        EXPECT_NE(mostrati[0].testo.find("'" + nome + "': " + c.campo + " ("), std::string::npos)
            << mostrati[0].testo;
        const Materiale* letto = w.materiali->cercaMateriale(nome);
        ASSERT_NE(letto, nullptr);
        EXPECT_EQ(letto->*c.membro, giusto);
        w.apriLavoro(&trave);
        ASSERT_EQ(w.fileLavoro, trave);
    }
}

// A symbolic link or a named pipe in place of a results file or of the
// stamp record is said as such, once, naming it, by every command that reads
// results: the report, the results view, the construction drawing and the
// bar schedule. Before, each said "Risultati mancanti. Eseguire i calcoli."
TEST_F(LettureLimiti, ALinkOrAPipeInPlaceOfTheResultsIsSaidAsSuchByEveryResultsCommand) {
    const auto comandi = comandiRisultati();
    for (const char* nome : {"risult.ris", "risult.imp"})
        for (const char* tipo : {"link", "pipe"}) {
            SCOPED_TRACE(std::string(nome) + " " + tipo);
            ASSERT_EQ(eseguiCalcolo(w), 1);
            const std::string file = w.cartellaLavoro + nome;
            const std::string copia = file + ".vero";
            fs::rename(file, copia);
            if (std::string(tipo) == "link")
                fs::create_symlink(copia, file);  // the same bytes, through a link
            else
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            for (const auto& [comando, esegui] : comandi) {
                SCOPED_TRACE(comando);
                r.boxes.clear();
                EXPECT_EQ(esegui(), 0);
                ASSERT_EQ(r.boxes.size(), 1u);
                EXPECT_EQ(r.boxes[0].chiave, kChiaveFileNonRegolare);
                // What stands there, named.
                const std::string cosa = std::string(tipo) == "link" ? "un collegamento simbolico" : "una pipe";
                EXPECT_NE(r.boxes[0].testo.find(file + " non \xE8 stato letto: al suo posto c'\xE8 " + cosa),
                          std::string::npos)
                    << r.boxes[0].testo;
                EXPECT_FALSE(r.mostrata(kChiaveRisultatiMancanti));
            }
            fs::remove(file);
            fs::remove(copia);
        }
    EXPECT_FALSE(finestraMostrata);
}

// A named pipe or a folder in place of the bar schedule or of the job's
// drawing is said as what it is, naming the file, and stays as it was;
// before, key 10317 blamed an open file, a full disk or the antivirus.
TEST_F(LettureLimiti, APipeOrAFolderInPlaceOfTheScheduleOrTheDrawingIsSaidAsSuch) {
    ASSERT_EQ(eseguiCalcolo(w), 1);
    const std::pair<std::string, std::function<int()>> file[] = {
        {w.cartellaLavoro + "Distinta.rtf", [&] { return w.outSez->outDistinta(); }},
        {w.cartellaLavoro + w.nomeLavoro + ".dxf",
         [&] { return w.esecSez->esegui() == 1 ? w.esecSez->scriviDxf() : -1; }},
    };
    for (const auto& [percorso, scrivi] : file)
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(percorso + (pipe ? " pipe" : " cartella"));
            fs::remove(percorso);
            if (pipe)
                ASSERT_EQ(::mkfifo(percorso.c_str(), 0600), 0);
            else
                ASSERT_TRUE(fs::create_directory(percorso));
            r.boxes.clear();
            EXPECT_EQ(scrivi(), 0);
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].chiave, kChiaveNonFileAlPosto);
            EXPECT_EQ(r.boxes[0].testo, "Il file " + percorso + " non \xE8 stato scritto: al suo posto c'\xE8 " +
                                            (pipe ? "una pipe" : "una cartella") +
                                            ", che il programma non sostituisce. Rimuoverlo o rinominarlo, poi "
                                            "ripetere il comando.");
            EXPECT_TRUE(pipe ? fs::is_fifo(percorso) : fs::is_directory(percorso));
            fs::remove(percorso);
        }
}

// A design whose stirrups come out at a pitch the rules do not take (a shear
// on a section 300 cm wide with stirrups of 4 mm: 0.5 cm) is not adopted: it
// says the pitch and the range, and leaves the job, its bars and the results
// as they were. Before this stop the job took the pitch (a pitch no window
// takes); with the rules' bound alone, the run's own report and drawing then
// refused the job after "Calcoli eseguiti".
TEST_F(LettureLimiti, ADesignedPitchTheRulesDoNotTakeIsNotAdopted) {
    constexpr int kChiavePassoProgettato = 32272;
    constexpr int kChiaveNonConverge = 20126;
    w.formaSez->base = 300.0;
    generaRettangolo(*w.formaSez);
    w.sollSlu->ty[0] = 20000.0;
    w.datiArma->diamStaffe = 4.0;
    ASSERT_EQ(eseguiCalcolo(w), 1);  // the verification of the bars as they stand
    const auto barre = w.ferri->posizioni;
    w.progettoBarre = 1;
    w.progettoStaffe = 1;
    fs::remove(w.cartellaLavoro + "risult.ris");
    r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(w), 1);
    const auto mostrati = avvisi();
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0].chiave, kChiavePassoProgettato);
    EXPECT_NE(mostrati[0].testo.find("(Staffe: Passo = 0.5; valori ammessi da 1 a 99 cm)"), std::string::npos)
        << mostrati[0].testo;
    EXPECT_FALSE(r.mostrata(kChiaveNonConverge));
    EXPECT_EQ(w.datiArma->passoStaffe, 25.0);
    EXPECT_EQ(w.ferri->posizioni, barre);
    EXPECT_FALSE(fs::exists(w.cartellaLavoro + "risult.ris"));
    // Stirrups of 12 mm are laid at a pitch the rules take.
    w.datiArma->diamStaffe = 12.0;
    r.boxes.clear();
    EXPECT_EQ(eseguiCalcolo(w), 1);
    EXPECT_FALSE(r.mostrata(kChiavePassoProgettato));
    EXPECT_GE(w.datiArma->passoStaffe, 1.0);
    EXPECT_TRUE(fs::exists(w.cartellaLavoro + "risult.ris"));
}

}  // namespace
