/*
 * Checks the RTF text that OutSezRtfS writes for a section report, one part at a time, against
 * values worked out by hand. The fixture builds a small rectangular job in a temporary folder and
 * reaches the protected parts through RelazioneParti. Each part writes into its own FileRtf, and
 * the saved file is parsed back; its text runs are joined with ";" so a whole block can be
 * compared with one string. Tests that change global unit, web-address or bar-system settings put
 * them back afterwards. Two tests run the full report through outRelazione instead of single
 * parts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/DocumentoOspite.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/TestEnv.h"
#include "tests/support/RisultatiProva.h"

namespace {

// Window of the job under test; every request to open a path with the desktop answers true,
// whatever the path.
struct FinestraProva : Quarvo2Base {
    bool apriConDesktop(const std::string&) override { return true; }
};

// Opens the parts of the report to the tests.
struct RelazioneParti : OutSezRtfS {
    // Builds the report the same way the full-report test builds a plain OutSezRtfS: from the
    // window's job, the window itself in two roles, its section executor, view mode and editor
    // type.
    explicit RelazioneParti(FinestraProva& q)
        : OutSezRtfS(q.lavoro, &q, &q, q.esecSez.get(), &q.modoVista, &q.tipoEditor) {}
    using OutSezRtfS::parteCombinazioni;
    using OutSezRtfS::parteDati;
    using OutSezRtfS::parteIntersezioni;
    using OutSezRtfS::parteMasse;
    using OutSezRtfS::parteTitolo;
    using OutSezRtfS::parteVerifiche;
    using OutSezRtfS::tensAmmCompr;
};

// Unit settings of the process, restored after each test.
struct UnitaSalvate {
    // The three globals are read when the fixture is constructed; unita is declared before q and
    // rel, so it is destroyed after them and the values come back only once the report and window
    // are gone.
    int tecniche = unitaTecniche, mpa = etichettaMPa, k = sollecitazioniK;
    ~UnitaSalvate() {
        unitaTecniche = tecniche;
        etichettaMPa = mpa;
        sollecitazioniK = k;
        // Runs after the three values are put back, as impostaUnita does after setting them, so
        // the unit labels match the restored settings.
        impostaEtichetteUnita();
    }
};

// tecniche 1 gives technical units (kg, kg/cm2) and 0 gives SI (N, MPa); k 1 scales forces by a
// thousand (t or kN). etichettaMPa is always set to 1, so SI stresses print in MPa.
void impostaUnita(int tecniche, int k) {
    unitaTecniche = tecniche;
    etichettaMPa = 1;
    sollecitazioniK = k;
    impostaEtichetteUnita();
}

// The small job: a 30x50 rectangle, NTC 2008, two ultimate combinations.
class IntestazioneTest : public ::testing::Test {
  protected:
    // The job objects must exist before the section, options and load sets below are dereferenced,
    // and the report is created only after they hold the job's data.
    void SetUp() override {
        q.cartellaProgramma = cartella.percorso();
        q.creaOggettiLavoro();
        q.cartellaLavoro = cartella.file("lavoro.lav/");
        std::filesystem::create_directories(q.cartellaLavoro);
        q.nomeLavoro = "Pilastro P1";
        FormaSez& s = *q.formaSez;
        s.tipoForma = TipoForma::Rettangolare;
        s.base = 30;
        s.altezza = 50;
        // The fifth vertex repeats the first and closes the outline, so numVertici counts it.
        const Punto2D v[] = {{0, 0}, {0, 50}, {30, 50}, {30, 0}, {0, 0}};  // clockwise, y up
        for (int i = 0; i < 5; ++i) s.vertici[i] = v[i];
        s.numVertici = 5;
        q.datiOpzioni->norma = 2;
        // sollNote selects the axes the actions are given against: 1 prints principal axes, 2 the
        // x and y axes, and 3 the centroidal axes parallel to x and y, as the load-table tests
        // expect.
        q.datiOpzioni->sollNote = 3;
        DatiSoll& slu = *q.sollSlu;
        slu.numComb = 2;
        // Second combination: N = -5000 kg, Mx = -3000 kgm, Vy = 200 kg, Mt = 10 kgm; the
        // load-table test traces these through every unit.
        const double n[] = {10000, -5000}, mx[] = {2000, -3000}, tx[] = {100, 0}, my[] = {500, 0},
                     ty[] = {0, 200}, mt[] = {0, 10};
        for (int i = 0; i < 2; ++i) {
            slu.n[i] = n[i];
            slu.mx[i] = mx[i];
            slu.tx[i] = tx[i];
            slu.my[i] = my[i];
            slu.ty[i] = ty[i];
            slu.mt[i] = mt[i];
        }
        // With no serviceability combinations only the ultimate table is written.
        q.sollRare->numComb = 0;
        q.sollFreq->numComb = 0;
        q.sollQPerm->numComb = 0;
        rel = std::make_unique<RelazioneParti>(q);
        // metodo 1 is the limit-state method, printed as "Stati Limite"; tests that need allowable
        // stresses set 0. Area and centroid are set directly because parteMasse prints them from
        // this record.
        rel->risultati->metodo = 1;
        rel->risultati->areaCls = 1500;
        rel->risultati->xgCls = 15;
        rel->risultati->ygCls = 25;
    }
    // The verification heading of an allowable-stress run, without seismic
    // limits: the reacting section A = 1000 cm2, Sx = 25000 cm3, Sy = 15000
    // cm3 (centroid Sy/A = 15 cm, Sx/A = 25 cm), under N and M.
    std::string intestazioneTensioniAmmissibili(double n, double mx, double my) {
        // caratReagente holds area, Sx, Sy, Jx, Jy and Jxy of the reacting section in the order
        // they are printed.
        RisulSez2& r = *rel->risultati;
        r.metodo = 0;
        r.combFless = 1;
        r.caratReagente = {1000, 25000, 15000, 200000, 80000, 0};
        r.nS = n;
        r.mxiS = mx;
        r.myiS = my;
        // Equal extreme stresses give a uniform plane, so no neutral-axis lines appear.
        rel->tensCMax = rel->tensCMin = 50;
        // tipoAnalisi 0 is a non-seismic analysis, so no dimension-limit lines are added to the
        // heading.
        q.datiOpzioni->normSism = kSismDM96;
        q.datiOpzioni->tipoAnalisi = 0;
        return scrivi([&](FileRtf& f) { rel->parteVerifiche(f); });
    }
    // The text runs written by a part, each ended by ";".
    template <typename F>
    std::string scrivi(F parte) {
        // Only the joined text; use leggi when the runs' formatting is also checked.
        return leggi(parte).second;
    }
    // The runs themselves and their joined text.
    template <typename F>
    std::pair<RtfLetto, std::string> leggi(F parte) {
        // Every call writes the same prova.rtf in the job folder, overwriting the previous one; a
        // test may read it back after scrivi to look at raw RTF.
        const std::string percorso = q.cartellaLavoro + "prova.rtf";
        FileRtf f(&documentoOspite(), percorso, 1, kRigheSenzaPagine, 1, 1, 0, 0, 80, 0);
        parte(f);
        // The part's output is only on disk after salva, which must report 1 before the file is
        // read back.
        EXPECT_EQ(f.salva(), 1);
        const auto b = leggiByteFile(percorso);
        RtfLetto letto = leggiRtf(std::string(b.begin(), b.end()));
        std::string t;
        // Leading spaces are dropped and runs of spaces alone are skipped, while trailing spaces
        // stay: a run "  Acls = " becomes "Acls = ;".
        for (const auto& run : letto.run)
            if (const auto inizio = run.testo.find_first_not_of(' '); inizio != std::string::npos)
                t += run.testo.substr(inizio) + ";";
        return {letto, t};
    }

    // Declared first, so the temporary folder outlives everything that writes into it.
    TestCartella cartella;
    // Records the message boxes and internal errors the report raises, for tests that check them
    // by number or text.
    RisponditoreTest risponditore;
    UnitaSalvate unita;
    FinestraProva q;
    // Destroyed first, before the window it was built from.
    std::unique_ptr<RelazioneParti> rel;
};

}  // namespace

TEST_F(IntestazioneTest, TitleBlockHoldsTheHeaderLinesAndTheJobName) {
    // The third header line is empty.
    q.intestazione = {"Studio Rossi", "Via Roma 1", "", "Progetto"};
    // Empty header lines are left out; the full block ends with the
    // program's web line only when its address is set.
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteTitolo(f); }), "Studio Rossi;Via Roma 1;Progetto;Sezione: Pilastro P1;");
    // The global is restored before the expectation, so a failing check cannot leave the address
    // set for later tests.
    const std::string sito = hostWeb;
    hostWeb = "www.studio-rossi.it";
    const std::string t = scrivi([&](FileRtf& f) { rel->parteTitolo(f); });
    hostWeb = sito;
    EXPECT_EQ(t, "Studio Rossi;Via Roma 1;Progetto;Sezione: Pilastro P1;Software: www.studio-rossi.it ;") << t;
}

TEST_F(IntestazioneTest, GeometryOfTheMassesOfARectangle) {
    // Inertias are not set in SetUp, so they come from the 30x50 shape; the angle's symbol is a
    // run of its own between two texts.
    impostaUnita(0, 0);  // lengths are printed in cm in both unit systems
    // hand calc: 30x50 rectangle, A = 1500 cm2, centroid (15, 25) (from the record);
    // Ix = b h^3 / 12 = 30 * 50^3 / 12 = 312500 cm4, Iy = h b^3 / 12 = 50 * 30^3 / 12 = 112500 cm4,
    // Ixy = 0, principal axes along x and y, angle 0
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteMasse(f); }),
              "GEOMETRIA DELLE MASSE SEZIONE IN CALCESTRUZZO:;"
              "Area: Acls =  1500.00 cm\xB2;  Baricentro: XgCls = 15.00 cm;  YgCls = 25.00 cm;"
              "Momenti d'inerzia: Jx = 312500.00 cm^4;  Jy = 112500.00 cm^4;   Jxy = 0.00 cm^4;;"
              "Momenti principali d'inerzia: Jcsi = 312500.00 cm^4;  Jeta = 112500.00 cm^4;;"
              "Angolo tra l'asse principale d'inerzia csi e l'asse x: ;q;= 0.00 rad;;");
}

// Each case prints the same two combinations: kg and N as whole numbers, t and kN with two
// decimals.
TEST_F(IntestazioneTest, UltimateLoadTableInEveryUnit) {
    struct Caso {
        const char* nome;
        int tecniche, k;
        const char* atteso;
    };
    // N = 10000 kg, Mx = 2000 kgm (printed as -Mx), Tx = 100 kg, My = 500 kgm; SI: x 9.81
    const Caso casi[] = {
        {"kg", 1, 0,
         "(Kg, Kgm).;Combinazioni stati limite ultimi:;comb;N;Mx;Vx;My;Vy;Mt;"
         "1;10000;-2000;100;500;0;0;2;-5000;3000;0;0;200;10;"},
        {"t", 1, 1,
         "(Ton, Tonm).;Combinazioni stati limite ultimi:;comb;N;Mx;Vx;My;Vy;Mt;"
         "1;10.00;-2.00;0.10;0.50;0.00;0.00;2;-5.00;3.00;0.00;0.00;0.20;0.01;"},
        // 10000 * 9.81 = 98100 N, 2000 * 9.81 = 19620 Nm, 100 * 9.81 = 981 N
        {"N", 0, 0,
         "(N, Nm).;Combinazioni stati limite ultimi:;comb;N;Mx;Vx;My;Vy;Mt;"
         "1;98100;-19620;981;4905;0;0;2;-49050;29430;0;0;1962;98;"},
        {"kN", 0, 1,
         "(kN, kNm).;Combinazioni stati limite ultimi:;comb;N;Mx;Vx;My;Vy;Mt;"
         "1;98.10;-19.62;0.98;4.91;0.00;0.00;2;-49.05;29.43;0.00;0.00;1.96;0.10;"},
    };
    // Combination 2's Mx of -3000 kgm prints as 3000, then 3000 x 9.81 = 29430 Nm, then 29.43 kNm.
    for (const auto& c : casi) {
        impostaUnita(c.tecniche, c.k);
        const std::string t = scrivi([&](FileRtf& f) { rel->parteCombinazioni(f); });
        // The header's last run ends with a space and carries the unit label, which is why the
        // cases begin with "(".
        const std::string testa =
            "COMBINAZIONI DI CARICO:;Azione normale (positiva se di compressione).;"
            "Azioni rispetto x e y baricent. paralleli agli assi x e y ";
        EXPECT_EQ(t, testa + c.atteso) << c.nome;
    }
}

TEST_F(IntestazioneTest, LoadTablesByMethodCodeAndServiceabilitySets) {
    // Technical units in kg, so the rare combination prints as given: N = 8000 kg, Mx = 1500 kgm
    // shown as -1500, My = -200 kgm shown unchanged.
    impostaUnita(1, 0);
    DatiSoll& rare = *q.sollRare;
    rare.numComb = 1;
    rare.n[0] = 8000;
    rare.mx[0] = 1500;
    rare.my[0] = -200;
    q.datiOpzioni->sollNote = 1;
    std::string t = scrivi([&](FileRtf& f) { rel->parteCombinazioni(f); });
    EXPECT_NE(t.find("Azioni rispetto agli assi principali (Kg, Kgm).;"), std::string::npos) << t;
    // the rare set alone has a table; the empty frequent and quasi-permanent sets have none
    EXPECT_NE(t.find("Combinazioni rare:;comb;N;Mx;My;1;8000;-1500;-200;"), std::string::npos) << t;
    EXPECT_EQ(t.find("frequenti"), std::string::npos);
    EXPECT_EQ(t.find("quasi permanenti"), std::string::npos);

    // The rare set still holds one combination, yet no serviceability table is written under
    // allowable stresses.
    rel->risultati->metodo = 0;  // allowable stresses: one table, no serviceability sets
    q.datiOpzioni->sollNote = 2;
    t = scrivi([&](FileRtf& f) { rel->parteCombinazioni(f); });
    EXPECT_NE(t.find("Azioni rispetto agli assi x e y (Kg, Kgm).;Combinazioni:;comb;N;"), std::string::npos)
        << t;
    EXPECT_EQ(t.find("rare"), std::string::npos);

    rel->risultati->metodo = 1;  // American family: ultimate column names, no serviceability sets
    // The column names change with the code alone; the load set is the same.
    q.datiOpzioni->norma = 108;
    t = scrivi([&](FileRtf& f) { rel->parteCombinazioni(f); });
    EXPECT_NE(t.find("comb;Nu;Mxu;Vxu;Myu;Vyu;Tu;1;"), std::string::npos) << t;
    EXPECT_EQ(t.find("rare"), std::string::npos);
}

TEST_F(IntestazioneTest, VerificationHeadingLimitStates) {
    RisulSez2& r = *rel->risultati;
    // Combination 2 is the one named in the heading.
    r.combFless = 2;
    r.coeffPiano = {1.0, 1.0, -40.0};
    rel->tensCMax = 0.002;
    rel->tensCMin = -0.01;
    q.datiOpzioni->normSism = kSismDM96;
    q.datiOpzioni->tipoAnalisi = 0;
    // axis angle: (atan2(1, 1) - pi/2) * 180 / pi = 45 - 90 = -45 degrees
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteVerifiche(f); }),
              "VERIFICA PRESSO-TENSOFLESSIONE (comb. di carico N.ro 2):;"
              "Equaz. asse neutro ax+by+c=0 : a=1.000000; b=1.000000; c=-40.000000;"
              "Angolo asse neutro-asse x : ;a;= -45.00000 gradi sessadec. in senso antiorario;");

    // With equal extremes the heading stays but the axis equation and angle go.
    rel->tensCMin = rel->tensCMax;  // a uniform plane has no neutral axis
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteVerifiche(f); }),
              "VERIFICA PRESSO-TENSOFLESSIONE (comb. di carico N.ro 2):;");
    // No flexural combination: the whole heading is omitted.
    r.combFless = 0;
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteVerifiche(f); }), "");
}

TEST_F(IntestazioneTest, VerificationHeadingAllowableStressesShowsTheReactingSection) {
    // eccentricity |(300000, 400000)| / 10000 = 500000 / 10000 = 50 cm
    EXPECT_EQ(intestazioneTensioniAmmissibili(10000, 300000, 400000),
              "VERIFICA PRESSO-TENSOFLESSIONE (comb. di carico N.ro 1):;"
              "Area sezione reagente : Ar =  1000.00 cm\xB2;"
              "Mom. statici della sez. reagente (cm^3) : Sx = 25000.00, Sy = 15000.00;"
              "Mom. d'inerzia sezione reagente (cm^4) : Jx=200000.00  , Jy=80000.00;"
              ": Jxy=    0.00;"
              "Baricentro sezione reagente Br : Xgr =    15.00 cm; Ygr =  25.00 cm;"
              "Eccentricit\xE0 rispetto a Bcls : Ecc =    50.00 cm;");
}

TEST_F(IntestazioneTest, SeismicLimitsOfTheSectionDimensions) {
    struct Caso {
        const char* nome;
        int normSism, tipoAnalisi, cir65, trave;
        const char* atteso;
    };
    // The case strings omit the last negative mark; the loop adds it after any non-empty
    // expectation.
    const char* neg = "*** VERIFICA NEGATIVA ***;";
    const Caso casi[] = {
        {"column, NTC 2008: 25 cm, no side ratio", 2, 1, 0, 0,
         "La dimensione minima della sezione (20.00 cm) < 25 cm: ;"},
        {"column, ordinance: 30 cm and side ratio", 1, 1, 0, 0,
         "La dimensione minima della sezione (20.00 cm) < 30 cm: ;*** VERIFICA NEGATIVA ***;"
         "Rapporto lato minimo/lato massimo (20.00/80.00) < 0.30: ;"},
        {"column, circular 65 under the 1996 rules", 0, 1, 1, 0,
         "La dimensione minima della sezione (20.00 cm) < 30 cm: ;*** VERIFICA NEGATIVA ***;"
         "Rapporto lato minimo/lato massimo (20.00/80.00) < 0.30: ;"},
        {"beam, NTC 2018", 7, 1, 0, 1,
         "Larghezza della trave (15.00 cm) < 20 cm: ;*** VERIFICA NEGATIVA ***;Rapporto b/h (15.00/70.00) < "
         "0.25: ;"},
        {"not seismic", 0, 0, 1, 0, ""},
        {"1996 rules without circular 65", 0, 1, 0, 0, ""},
    };
    // Each iteration sets all the switches it uses, but the state of the last case carries over to
    // the checks after the loop.
    for (const auto& c : casi) {
        RisulSez2& r = *rel->risultati;
        q.datiOpzioni->normSism = c.normSism;
        q.datiOpzioni->tipoAnalisi = c.tipoAnalisi;
        q.datiOpzioni->cir65 = c.cir65;
        r.trave = c.trave;
        // lMin / lMax = 20 / 80 = 0.25, below 0.30; baseTrave / altezzaTrave = 15 / 70 = 0.21,
        // below 0.25.
        r.lMin = 20;
        r.lMax = 80;
        r.baseTrave = 15;
        r.altezzaTrave = 70;
        // An outcome of 0 is a failed check, so every check that applies prints its line followed
        // by the negative mark.
        r.esitoDimPilastro = r.esitoRappLatiPilastro = r.esitoBaseTrave = r.esitoRappTrave = 0;
        const auto [letto, t] = leggi([&](FileRtf& f) { rel->parteVerifiche(f); });
        EXPECT_EQ(t, std::string(c.atteso) + (*c.atteso ? neg : "")) << c.nome;
        // Every run holding the negative mark must have a positive rosso value.
        for (const auto& run : letto.run)
            if (run.testo.find("NEGATIVA") != std::string::npos) {
                EXPECT_GT(run.rosso, 0) << c.nome;
            }
    }
    // a circular column has no side ratio
    q.formaSez->tipoForma = TipoForma::Circolare;
    q.datiOpzioni->normSism = 1;
    rel->risultati->trave = 0;
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteVerifiche(f); }),
              std::string("La dimensione minima della sezione (20.00 cm) < 30 cm: ;") + neg);
    // checks passed: nothing
    rel->risultati->esitoDimPilastro = rel->risultati->esitoRappLatiPilastro = 1;
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteVerifiche(f); }), "");
}

TEST_F(IntestazioneTest, NeutralAxisIntersectionsOnlyWhenTheAxisCrossesTheSection) {
    RisulSez2& r = *rel->risultati;
    r.nPuntiAsse = 2;
    // Coordinates print with two decimals, so 12.345 shows as 12.35.
    r.xPuntiAsse = {0.0, 30.0};
    r.yPuntiAsse = {12.345, 37.5};
    rel->tensCMax = 0.0035;
    rel->tensCMin = -0.01;
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteIntersezioni(f); }),
              "INTERSEZIONI TRA ASSE NEUTRO E PROFILO DELLA SEZIONE:;Ni;X (cm);Y (cm);"
              "1;0.00;12.35;2;30.00;37.50;");
    // A minimum stress of 0 means no tension, so the axis does not cross the section and no table
    // is written.
    rel->tensCMin = 0;  // fully compressed
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteIntersezioni(f); }), "");
    rel->tensCMin = -0.01;
    // A count of 1000 is read as crossings not computed, even with tension present.
    r.nPuntiAsse = 1000;  // crossings not computed
    EXPECT_EQ(scrivi([&](FileRtf& f) { rel->parteIntersezioni(f); }), "");
}

TEST_F(IntestazioneTest, SwitchesTurnThePartsOff) {
    // The full report reads its results from disk, so a minimal record is saved in the job folder
    // first.
    RisulSez2 r;
    r.metodo = 1;
    r.nComb = 1;
    r.areaCls = 1500;
    ASSERT_TRUE(r.salvaDef(q.cartellaLavoro, "risult", "ris"));
    // With every switch off, the mass geometry is still written while the title block and load
    // tables are not.
    q.partiRelazione.fill(0);
    OutSezRtfS vera(q.lavoro, &q, &q, q.esecSez.get(), &q.modoVista, &q.tipoEditor);
    // Called before each run of the full report, which writes Relaz.rtf in the job folder.
    ASSERT_TRUE(registraRisultatiProva(q));
    ASSERT_EQ(vera.outRelazione(0), 1);
    const auto b = leggiByteFile(q.cartellaLavoro + "Relaz.rtf");
    const std::string rtf(b.begin(), b.end());
    EXPECT_NE(rtf.find("GEOMETRIA DELLE MASSE"), std::string::npos);
    EXPECT_EQ(rtf.find("Pilastro P1"), std::string::npos);
    EXPECT_EQ(rtf.find("COMBINAZIONI"), std::string::npos);
    q.partiRelazione.fill(1);
    ASSERT_TRUE(registraRisultatiProva(q));
    ASSERT_EQ(vera.outRelazione(0), 1);
    const auto b2 = leggiByteFile(q.cartellaLavoro + "Relaz.rtf");
    const std::string rtf2(b2.begin(), b2.end());
    EXPECT_NE(rtf2.find("Pilastro P1"), std::string::npos);
    EXPECT_NE(rtf2.find("COMBINAZIONI DI CARICO"), std::string::npos);
}

// The job's material with round values, and the 8 bars of 16 mm.
Materiale& preparaMateriale(FinestraProva& q) {
    // The default material is created and made the job's material by name, then its fields are
    // overwritten; the reference returned is the one the report reads.
    q.materiali->creaMaterialeDefault();
    q.datiMate->nomeMateriale = GestMateriali::nomeMaterialeDefault();
    Materiale& m = *q.materialeLavoro();
    m.Rck = 300;
    m.E = 300000;
    m.gammaC = 1.5;
    m.fck = 250;
    m.fcd = 141.5;
    m.fyk = 4500;
    m.tensAmmCls = 100;
    m.ridTens = 1;
    m.dimTr = 20;
    q.ferri->numFerri = 8;
    // The bar list is grown only when shorter than eight and never shrunk.
    if (q.ferri->aree.size() < 8) q.ferri->aree.resize(8);
    for (int i = 0; i < 8; ++i) q.ferri->aree[i] = 2.0106;  // 16 mm: pi 1.6^2 / 4 = 2.0106 cm2
    return m;
}

bool contiene(const std::string& t, const std::string& parte) {
    return t.find(parte) != std::string::npos;
}

TEST_F(IntestazioneTest, DataOfALimitStateJobInBothUnitSystems) {
    preparaMateriale(q);
    DatiOpzioni& o = *q.datiOpzioni;
    o.elemCostr = 0;
    o.posSez = 1;
    o.carConc = 1;
    o.tipoAnalisi = 1;
    o.normSism = kSismNTC2008;
    o.classDutt = 0;
    impostaUnita(1, 0);
    // Each expected string is one contiguous stretch of runs; its order against the others is not
    // checked.
    std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    for (const char* atteso :
         {"OPZIONI: ;Metodo di calcolo: Stati Limite; Normativa Tecnica: Norme Tecniche per le Costruzioni "
          "2008;;",
          "Sismicit\xE0: edif. in zona sismica;Classe duttilit\xE0: A;;",
          "Elemento costr.: pilastro;Posiz. sezione: in zona critica;Carico conc.: Si;",
          "MATERIALI:;Calcestruzzo: C25/30;  Rck=300.00; Ec= 300000.00; Kg/cm\xB2;  ;g;c: 1.50;",
          "fck=250.00; fcd=141.50;", "Acciaio barre:  B450C;",
          "FORMA DELLA SEZIONE: Rettangolare;Base (cm): B = 30.00 cm;  Altezza (cm): H = 50.00 cm  ;"
          "Rotazione: rot = 0.00 gradi;",
          // 8 x 2.0106 = 16.08 cm2
          "Area totale acciaio : Ast = 16.08 cm\xB2;Copriferro di progetto :   c =  2.80 cm;"
          // The stirrups' own cover: 2.80 - 8 mm = 2.00 cm, and what each is measured to.
          "Copriferro staffe :   cs =  2.00 cm (dal contorno della sezione al bordo esterno delle staffe; "
          "c \xE8 misurato al bordo delle barre longitudinali);"
          "Diametro staffe :  ds =  8 mm;"})
        EXPECT_TRUE(contiene(t, atteso)) << atteso << "\n" << t;
    // The free buckling lengths belong to NTC 2018 only, and this job uses NTC 2008.
    EXPECT_FALSE(contiene(t, "Lunghezza libera")) << "NTC 2018 only";

    // SI: 300 kg/cm2 x 0.0981 = 29.43 MPa; 300000 x 0.0981 = 29430 MPa; 250 x 0.0981 = 24.525
    impostaUnita(0, 0);
    // Only stresses and moduli are converted; lengths and areas keep cm and cm2.
    t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    EXPECT_TRUE(contiene(t, "Calcestruzzo: C25/30;  Rck=29.43; Ec= 29430.00; MPa;")) << t;
    EXPECT_TRUE(contiene(t, "(in MPa)")) << t;
    EXPECT_TRUE(contiene(t, "Area totale acciaio : Ast = 16.08 cm\xB2;")) << "lengths stay in cm";
}

// The allowable stresses of the material, every line of the block against a
// hand calculation (D.M. 1996 5.3.1 and 3.1.3): the reduction for T beams and
// slabs (30 % or 10 %), then the centred compression 0.7 of the reduced value,
// lowered by 3 % per cm of the least dimension below 25 cm.
TEST_F(IntestazioneTest, DataOfAnAllowableStressJob) {
    // compr is the simple-compression allowable the report keeps, always in kg/cm2, even in the SI
    // case.
    struct Caso {
        const char* nome;
        int ridTens;
        double dimTr;
        int tecniche;
        std::vector<std::string> righe;
        double compr;  // kg/cm2
    };
    const Caso casi[] = {
        {"30 %, 20 cm: 100 x 0.7 = 70; (1 - 5 x 0.03) x 0.7 x 70 = 41.65",
         1,
         20,
         1,
         {"Riduzione della tensione del calcestruzzo: 30%;", "Tipo acciaio barre: B450C;", "g;s : 1.15;",
          "Coefficiente di omogeneizzazione Ea/Ec : n = 15.00;",
          "Tensione ammissibile cls : ;s;c amm. = 100.00  Kg/cm\xB2;",
          "Percentuale di riduz. per travi a T o solette:  =    30.00;",
          "Tens. amm. ridotta utilizzata ...: ;s;c amm. =    70.00 Kg/cm\xB2;",
          "Tens. amm. per compres. semplice:   ;s;c rid =    41.65 Kg/cm\xB2;",
          "Tensione ammissibile acciaio : ;s;f amm. =  2600.00 Kg/cm\xB2;",
          "Tensione amm. acciaio staffe : ;s;fs amm.=  2200.00 Kg/cm\xB2;",
          "Dimensione trasversale minima : s =    20.00  cm;",
          "Tensione limite per torsione :;t;=   6.5000 Kg/cm\xB2;"},
         41.65},
        {"10 %, 30 cm: 100 x 0.9 = 90; 0.7 x 90 = 63; in MPa x 0.0981",
         2,
         30,
         0,
         {"Riduzione della tensione del calcestruzzo: 10%;", "Tipo acciaio barre: B450C;", "g;s : 1.15;",
          "Coefficiente di omogeneizzazione Ea/Ec : n = 15.00;",
          "Tensione ammissibile cls : ;s;c amm. = 9.81  MPa;",
          "Percentuale di riduz. per travi a T o solette:  =    10.00;",
          "Tens. amm. ridotta utilizzata ...: ;s;c amm. =     8.83 MPa;",
          "Tens. amm. per compres. semplice:   ;s;c rid =     6.18 MPa;",
          "Tensione ammissibile acciaio : ;s;f amm. =   255.06 MPa;",
          "Tensione amm. acciaio staffe : ;s;fs amm.=   215.82 MPa;",
          "Dimensione trasversale minima : s =    30.00  cm;",
          "Tensione limite per torsione :;t;=   0.6377 MPa;"},
         63.0},
        {"no reduction, 25 cm: 0.7 x 100 = 70",
         0,
         25,
         1,
         {"Riduzione della tensione del calcestruzzo: nessuna;", "Tipo acciaio barre: B450C;", "g;s : 1.15;",
          "Coefficiente di omogeneizzazione Ea/Ec : n = 15.00;",
          "Tensione ammissibile cls : ;s;c amm. = 100.00  Kg/cm\xB2;",
          "Tens. amm. per compres. semplice:   ;s;c rid =    70.00 Kg/cm\xB2;",
          "Tensione ammissibile acciaio : ;s;f amm. =  2600.00 Kg/cm\xB2;",
          "Tensione amm. acciaio staffe : ;s;fs amm.=  2200.00 Kg/cm\xB2;",
          "Dimensione trasversale minima : s =    25.00  cm;",
          "Tensione limite per torsione :;t;=   6.5000 Kg/cm\xB2;"},
         70.0},
    };
    // Values the allowable-stress block prints but preparaMateriale leaves alone.
    Materiale& m = preparaMateriale(q);
    m.gammaS = 1.15;
    m.coeN = 15;
    m.tensAmmAcc = 2600;
    m.tensAmmStaffe = 2200;
    m.tauTorTA = 6.5;
    rel->risultati->metodo = 0;
    q.datiOpzioni->norma = kNormaDM96;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m.ridTens = c.ridTens;
        m.dimTr = c.dimTr;
        // Case 2 runs in SI: 2600 x 0.0981 = 255.06 MPa and 6.5 x 0.0981 = 0.63765, printed
        // 0.6377.
        impostaUnita(c.tecniche, 0);
        const std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
        EXPECT_TRUE(contiene(
            t, "Metodo di calcolo: Tensioni Ammissibili; Normativa Tecnica: Decreto Ministeriale 9/1/1996;"));
        // The reduction line comes before the steel block, so it is checked apart from the ordered
        // block below.
        EXPECT_TRUE(contiene(t, c.righe.front())) << t;
        // The block from the steel to the torsion limit, in order (the last
        // line is three runs: the Greek letter between two texts).
        const auto inizio = t.find("Tipo acciaio barre");
        // The torsion line is three runs, so the end moves over three ";": after the label, after
        // the symbol and after the value.
        auto fine = t.find("Tensione limite per torsione");
        for (int k = 0; k < 3 && fine != std::string::npos; ++k) fine = t.find(';', fine + 1);
        ASSERT_NE(inizio, std::string::npos) << t;
        ASSERT_NE(fine, std::string::npos) << t;
        std::string attese;
        // righe[0] is skipped because it was checked on its own.
        for (std::size_t i = 1; i < c.righe.size(); ++i) attese += c.righe[i];
        EXPECT_EQ(t.substr(inizio, fine + 1 - inizio), attese);
        // 100 x 0.7 = 70, then (1 - (25 - 20) x 0.03) x 0.7 x 70 = 0.85 x 49 = 41.65 for the 20 cm
        // case.
        EXPECT_NEAR(rel->tensAmmCompr, c.compr, 1e-9);
    }
}

TEST_F(IntestazioneTest, DataOfTheAmericanFamilyAndTheFreeLengthsOfNtc2018) {
    preparaMateriale(q);
    impostaUnita(1, 0);
    q.datiOpzioni->norma = kNormaNTC2018;
    q.datiOpzioni->lungLiberaInflessX = 350;
    q.datiOpzioni->lungLiberaInflessY = 420;
    std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    EXPECT_TRUE(contiene(t,
                         "Lunghezza libera di inflessione dir. X (per NTC 2018) HLx (cm): 350.00;"
                         "Lunghezza libera di inflessione dir. Y (per NTC 2018) HLy (cm): 420.00;"))
        << t;
    // Under ACI 318-08 the options line gives only the code, with no method, and the exposure and
    // tension-controlled lines appear.
    q.datiOpzioni->norma = kNormaACI318_08;
    t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    EXPECT_TRUE(contiene(t, "OPZIONI: ;Normativa Tecnica: ACI 318-08 - USA;;")) << t;
    EXPECT_TRUE(contiene(t, "Ambiente: poco aggressivo;")) << t;
    EXPECT_TRUE(contiene(t, "Per sezioni controllate a trazione: ")) << t;
    q.datiOpzioni->norma = 500;  // no such code: the label alone
    t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    EXPECT_TRUE(contiene(t, "OPZIONI: ;Normativa Tecnica: ;;")) << t;
}

TEST_F(IntestazioneTest, ShapeLinesByType) {
    impostaUnita(1, 0);
    FormaSez& s = *q.formaSez;
    struct Caso {
        int tipo;
        const char* atteso;
    };
    // The same dimensions serve every shape; each shape prints only the ones it uses.
    s.base = 30;
    s.altezza = 60;
    s.spessore = 12;
    s.baseSup = 100;
    s.diamInscritto = 25;
    s.rotazione = 90;
    // Each expectation ends at "Area totale", so the shape lines must be followed directly by the
    // steel area; the generic and circular shapes print no rotation line.
    const Caso casi[] = {
        {TipoForma::Generica,
         "FORMA DELLA SEZIONE: Generica;Diam. cerchio inscr.: d = 25.00 cm;;Area totale"},
        {TipoForma::Circolare, "FORMA DELLA SEZIONE: Circolare;Raggio : R =    30.00 cm;Area totale"},
        {TipoForma::SezT,
         "FORMA DELLA SEZIONE: A T;Largh. anima: Ba=30.00 cm; Altezza tot.: H=60.00 cm;"
         "Spessore soletta: Hs=12.00 cm; Base superiore: Bs=100.00 cm;Rotazione: rot = 90.00 gradi;Area "
         "totale"},
    };
    for (const auto& c : casi) {
        s.tipoForma = c.tipo;
        const std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
        EXPECT_TRUE(contiene(t, c.atteso)) << c.atteso << "\n" << t;
    }
}

TEST_F(IntestazioneTest, ThePictureOfTheSectionOpensTheData) {
    impostaUnita(1, 0);
    int chiamate = 0;
    // The callback must run exactly once per data block.
    rel->preparaImmagineSez = [&] {
        ++chiamate;
        return q.cartellaProgramma + "imgSezione.bmp";  // not written: reported, the report goes on
    };
    const std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    EXPECT_EQ(chiamate, 1);
    // Message 10350 reports the missing picture; the data block is still written after it.
    EXPECT_TRUE(risponditore.mostrata(10350));
    EXPECT_TRUE(contiene(t, "FORMA DELLA SEZIONE")) << t;
}

// Regression: a section picture of absurd size (here a 1-bit bitmap of
// 30000 x 30000 pixels, 112 MB on disk) was expanded to 2.7 GB in memory.
// It is refused with a message naming it, and the report goes on without it.
TEST_F(IntestazioneTest, APictureTooLargeIsRefusedAndTheReportGoesOn) {
    impostaUnita(1, 0);
    const std::string immagine = q.cartellaProgramma + "imgSezione.bmp";
    {
        // Rows of a 1-bit bitmap are padded to four bytes: (30000 + 31) / 32 x 4 = 3752 bytes per
        // row, after a 14-byte file header, a 40-byte info header and an 8-byte two-colour
        // palette, 62 bytes in all.
        const std::uint32_t lato = 30000, passo = ((lato + 31) / 32) * 4, inizio = 14 + 40 + 8;
        std::ofstream f(immagine, std::ios::binary);
        auto le = [&f](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) f.put(char(v >> (8 * i)));
        };
        f << "BM";
        // File size 62 + 3752 x 30000 = 112560062 bytes, then the offset of the pixels; the info
        // header gives width, height, one plane and one bit per pixel.
        le(inizio + passo * lato, 4), le(0, 4), le(inizio, 4);
        le(40, 4), le(lato, 4), le(lato, 4), le(1, 2), le(1, 2);
        for (int i = 0; i < 6; ++i) le(0, 4);
        le(0, 4), le(0xFFFFFF, 4);  // palette: black, white
        // Seeking to the last pixel byte and writing it gives the file its full length without
        // writing the pixel rows.
        f.seekp(std::streamoff(inizio) + std::streamoff(passo) * lato - 1);  // a sparse file
        f.put(0);
    }
    rel->preparaImmagineSez = [&] { return immagine; };
    const std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    // Message 29520 refuses the picture and must come instead of the missing-file message 10350.
    ASSERT_TRUE(risponditore.mostrata(29520));
    EXPECT_FALSE(risponditore.mostrata(10350));
    // The refusing message is the last box shown, and it names the picture's path.
    EXPECT_NE(risponditore.boxes.back().testo.find(immagine), std::string::npos);
    EXPECT_NE(risponditore.boxes.back().testo.find("16 milioni"), std::string::npos);
    const auto rtf = leggiByteFile(q.cartellaLavoro + "prova.rtf");
    // No PNG picture group in the RTF means no picture was embedded.
    EXPECT_EQ(std::string(rtf.begin(), rtf.end()).find("pngblip"), std::string::npos) << "no picture";
    EXPECT_TRUE(contiene(t, "FORMA DELLA SEZIONE")) << t;
    std::filesystem::remove(immagine);
}

TEST_F(IntestazioneTest, AReactingSectionOfNoAreaHasItsCentroidAtTheOrigin) {
    RisulSez2& r = *rel->risultati;
    r.metodo = 0;
    r.combFless = 1;
    // Area, static moments and inertias all zero.
    r.caratReagente = {0, 0, 0, 0, 0, 0};
    r.nS = 0;
    rel->tensCMax = rel->tensCMin = 0;
    q.datiOpzioni->normSism = kSismDM96;
    q.datiOpzioni->tipoAnalisi = 0;
    const std::string t = scrivi([&](FileRtf& f) { rel->parteVerifiche(f); });
    // With no area the centroid is printed at the origin, not the result of dividing by zero.
    EXPECT_TRUE(contiene(t, "Xgr =     0.00 cm; Ygr =   0.00 cm;")) << t;
    EXPECT_FALSE(contiene(t, "nan")) << t;
    // With N = 0 there is no eccentricity line at all.
    EXPECT_FALSE(contiene(t, "Ecc")) << "no axial force, no eccentricity";
}

TEST_F(IntestazioneTest, StirrupSizeInTheImperialSystems) {
    impostaUnita(1, 0);
    // The bar system is a global, restored at the end of the test.
    const int sistema = sistemaDiametri;
    q.datiArma->diamStaffe = 9.525;  // #3 bar: 3/8 in = 9.525 mm
    sistemaDiametri = 1;
    std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    EXPECT_TRUE(contiene(t, "Dimensione staffe (Imperial) :       #3    ;")) << t;
    sistemaDiametri = 2;
    t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
    // Under soft metric the same 9.525 mm stirrup is shown as its metric bar number.
    EXPECT_TRUE(contiene(t, "Dimensione staffe (Soft Metric) :       #10   ;")) << t;  // #10: 9.5 mm
    sistemaDiametri = sistema;
}

// The stirrups' cover, the rules' cover less their diameter, only where the
// section has stirrups: 3.00 - 12 mm = 1.80 cm; none without transverse
// reinforcement or with bent bars alone.
TEST_F(IntestazioneTest, TheStirrupsCoverIsGivenOnlyWithStirrups) {
    impostaUnita(1, 0);
    DatiArma& a = *q.datiArma;
    a.copriferro = 3.0;
    a.diamStaffe = 12.0;
    // 3.00 cm less 12 mm gives 1.80 cm.
    const char* riga = "Copriferro staffe :   cs =  1.80 cm";
    struct Caso {
        std::uint8_t nonArmaTg, insStaffe;
        bool attesa;
    } casi[] = {{0, 1, true}, {1, 1, false}, {0, 0, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(int(c.nonArmaTg) * 10 + c.insStaffe);
        a.nonArmaTg = c.nonArmaTg;
        a.insStaffe = c.insStaffe;
        const std::string t = scrivi([&](FileRtf& f) { rel->parteDati(f); });
        EXPECT_TRUE(contiene(t, "Copriferro di progetto :   c =  3.00 cm;")) << t;
        EXPECT_EQ(contiene(t, riga), c.attesa) << t;
    }
}

// A results file holds what it holds: moments beyond what a calculation
// writes (a file's bytes read back, 1.6e265 kg*cm) print their eccentricity
// instead of an internal-error box and an eccentricity of 0.
TEST_F(IntestazioneTest, StoredMomentsBeyondTheBoundOfALengthPrintTheirEccentricity) {
    // |M| / N = 1.61223e265 / 1e250 = 1.61223e15 cm
    const std::string t = intestazioneTensioniAmmissibili(1e250, 800000, -1.61223e265);
    // The streamed message is evaluated only on failure, so front() is called only when an
    // internal error was recorded.
    EXPECT_TRUE(risponditore.erroriInterni.empty()) << risponditore.erroriInterni.front().testo;
    // A prefix of the printed number: 1.61223e15 cm starts with these 14 digits.
    EXPECT_TRUE(contiene(t, "Ecc = 16122300000000")) << t;
}
